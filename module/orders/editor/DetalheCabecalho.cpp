// The detail as the list's header validation sees it (IDetalhePedidoCabecalho): its fields,
// the states of a few controls, the focus after a refusal and the registry situation.
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"

const TF_DigitacaoPedidoDetalhe& TCabecalhoDoDetalhe::d() const { return static_cast<const TF_DigitacaoPedidoDetalhe&>(*this); }
TF_DigitacaoPedidoDetalhe& TCabecalhoDoDetalhe::d() { return static_cast<TF_DigitacaoPedidoDetalhe&>(*this); }

double TCabecalhoDoDetalhe::promocional_ate() const { return d().promocional_ate; }
double TCabecalhoDoDetalhe::especial_ate() const { return d().especial_ate; }
double TCabecalhoDoDetalhe::financeiro_ate() const { return d().financeiro_ate; }
int TCabecalhoDoDetalhe::especie_pagamento_cliente() const { return d().especie_pagamento_cliente; }
bool TCabecalhoDoDetalhe::modifica_item() const { return d().modifica_item; }
void TCabecalhoDoDetalhe::SetCategoria_OK(bool ok) { d().Categoria_OK = ok; }
bool TCabecalhoDoDetalhe::NumeroReservadoVisivel() const { return d().pnlNumeroReservado->Visible(); }
bool TCabecalhoDoDetalhe::TabelaPrecoHabilitada() const { return d().B_TabelaPreco->Enabled(); }
// No delivery-place lookup on the screen yet: no place chosen there.
base::Variant TCabecalhoDoDetalhe::LocalEntregaEscolhido() const { return base::Variant(); }
bool TCabecalhoDoDetalhe::ExportacaoVisivel() const { return d().Tab_Exp->TabVisible(); }
bool TCabecalhoDoDetalhe::TemItens() const { return d().Q_Item_Pedido.Active() && !d().Q_Item_Pedido.IsEmpty(); }
bool TCabecalhoDoDetalhe::NotaDevolucaoVisivel() const { return d().pnlNotaDevolucao->Visible(); }

void TCabecalhoDoDetalhe::Foca(TFoco foco) {
    TF_DigitacaoPedidoDetalhe& t = d();
    auto foca = [](ui::TControl* c) {
        if (c->CanFocus()) {
            c->SetFocus();
            return true;
        }
        return false;
    };
    switch (foco) {
    case TFoco::Categoria: foca(t.DBEdit3); break;
    case TFoco::EquipeVenda: foca(t.dbEquipeVenda); break;
    case TFoco::Representante:
        if (!foca(t.DBEdit1)) foca(t.PageControl1);
        break;
    case TFoco::EspeciePagamento:
        t.DBEdit11->SetEnabled(true);
        t.DBEdit11->SetColor(ui::clWindow);
        foca(t.DBEdit11);
        break;
    case TFoco::PortoOrigem:
        if (t.PageControl1->PageCount() > 5) t.PageControl1->SetActivePageIndex(5);
        foca(t.DBEdit14);
        break;
    case TFoco::NotaDevolucao: foca(t.DBNotaDevolucao); break;
    case TFoco::DataEntrega:
        t.CheckBox1->SetChecked(true);
        foca(t.AdrockDBDateTimeEdit1);
        break;
    }
}

void TCabecalhoDoDetalhe::MostraSituacaoSefaz(const QString& texto, bool habilitaPedido) {
    d().txtSituacaoConsultaSefaz->SetCaption(texto);
    d().btnHabilitaPedido->SetEnabled(habilitaPedido);
}

void TCabecalhoDoDetalhe::MostraRemessaNegativada(bool visivel) { d().tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(visivel); }
