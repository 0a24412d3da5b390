#pragma once
// TF_PesquisaGlobalXE: the lookup of TF_PesquisaGlobal5 under the name of the unit that read
// through another data-access layer. Here there is one data layer, so it is the same dialog.
#include "module/framework/C_PesquisaGlobal5.h"

class TF_PesquisaGlobalXE : public TF_PesquisaGlobal5 {
public:
    explicit TF_PesquisaGlobalXE(QWidget* owner = nullptr);
    ~TF_PesquisaGlobalXE() override;

    QString ClassName() const override { return QStringLiteral("TF_PesquisaGlobalXE"); }
};

extern TF_PesquisaGlobalXE* F_PesquisaGlobalXE;
