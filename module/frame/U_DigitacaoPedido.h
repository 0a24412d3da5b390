#pragma once
// TF_DigitacaoPedido: the sales-order list that Ex_F_DigitacaoPedido opens. For now the form
// opens with its caption only; the list itself (filters, grid, commands) comes with the
// order-list screens, which take this unit over.
#include "module/framework/LangDispatcher.h"
#include "platform/ui/Form.h"

class TF_DigitacaoPedido : public ui::TForm {
public:
    explicit TF_DigitacaoPedido(QWidget* owner = nullptr);
    ~TF_DigitacaoPedido() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedido"); }

    TsiLang siLang;
};

extern TF_DigitacaoPedido* F_DigitacaoPedido;
