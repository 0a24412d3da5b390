#include "module/orders/list/U_DigitacaoPedidoDetalhe.h"

TF_DigitacaoPedidoDetalhe* F_DigitacaoPedidoDetalhe = nullptr;

TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_DigitacaoPedidoDetalhe")) {
    SetCaption(QStringLiteral("Pedido de Venda"));
    resize(900, 600);
    btnHabilitaPedido = new ui::TButton(this, QStringLiteral("btnHabilitaPedido"), QStringLiteral("Habilita Pedido"));
    btnHabilitaPedido->SetBounds(8, 60, 140, 26);
    CheckBox1 = new ui::TCheckBox(this, QStringLiteral("CheckBox1"), QStringLiteral("Data Entrega"));
    CheckBox1->SetBounds(160, 60, 140, 24);
    Panel_AgenteCliente = new ui::TPanel(this, QStringLiteral("Panel_AgenteCliente"));
    Panel_AgenteCliente->SetBounds(8, 92, 600, 40);
    DBEdit1 = new ui::TEdit(Panel_AgenteCliente, QStringLiteral("DBEdit1"));
    DBEdit1->SetBounds(4, 8, 100, 24);
    dbEquipeVenda = new ui::TEdit(Panel_AgenteCliente, QStringLiteral("dbEquipeVenda"));
    dbEquipeVenda->SetBounds(110, 8, 100, 24);
    DBEdit5 = new ui::TEdit(this, QStringLiteral("DBEdit5"));
    DBEdit5->SetBounds(8, 140, 100, 24);
    B_TabelaPreco = new ui::TButton(this, QStringLiteral("B_TabelaPreco"), QStringLiteral("..."));
    B_TabelaPreco->SetBounds(112, 140, 30, 24);
    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetBounds(8, 172, 880, 400);
    FirstTabField = DBEdit1;
}

TF_DigitacaoPedidoDetalhe::~TF_DigitacaoPedidoDetalhe() {
    if (F_DigitacaoPedidoDetalhe == this) F_DigitacaoPedidoDetalhe = nullptr;
}
