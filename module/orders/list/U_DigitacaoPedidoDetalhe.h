#pragma once
// TF_DigitacaoPedidoDetalhe as the order list uses it: the record editor that "&Novo" and
// "&Altera" open on the list's MainTable. This unit holds only the members the list's
// commands touch (the flag realiza_consulta and the controls the list enables, disables or
// focuses); the editor's header and item screens build on it.
#include "module/framework/C_DetailGrid5.h"
#include "platform/ui/Controls.h"

class TF_DigitacaoPedidoDetalhe : public TF_DetailGrid5 {
public:
    explicit TF_DigitacaoPedidoDetalhe(QWidget* owner = nullptr);
    ~TF_DigitacaoPedidoDetalhe() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoDetalhe"); }

    bool realiza_consulta = false;
    ui::TButton* btnHabilitaPedido;
    ui::TCheckBox* CheckBox1;  // "Data Entrega": the delivery date is checked after each post
    ui::TPanel* Panel_AgenteCliente;
    ui::TEdit* DBEdit1;        // agent code
    ui::TEdit* dbEquipeVenda;  // sales team
    ui::TEdit* DBEdit5;        // price-table number
    ui::TButton* B_TabelaPreco;
    ui::TPageControl* PageControl1;
};

extern TF_DigitacaoPedidoDetalhe* F_DigitacaoPedidoDetalhe;
