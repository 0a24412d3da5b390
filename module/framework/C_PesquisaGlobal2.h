#pragma once
// TF_PesquisaGlobal2: the older lookup of the same family as TF_PesquisaGlobal5, kept for
// callers written against it: no initial order, ROWID treated like any column, the operators
// listed from "Contendo", the search button "&Pesquisar" (B_Pesquisa), and a search never
// picks a single row by itself.
#include "module/framework/C_PesquisaGlobal5.h"

class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5 {
public:
    explicit TF_PesquisaGlobal2(QWidget* owner = nullptr);
    ~TF_PesquisaGlobal2() override;

    QString ClassName() const override { return QStringLiteral("TF_PesquisaGlobal2"); }

    ui::TSpeedButton* B_Pesquisa;  // the search button

    base::Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style) {
        return TF_PesquisaGlobal5::Open(SQL, ResultField, DefaultField, DefaultOperator, Style);
    }
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
