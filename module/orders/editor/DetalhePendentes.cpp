// Members of the order detail that the header, item, credit, freight and distribution areas
// fill in. Until then each does nothing and answers neutrally: no limit exceeded, no sales team.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DBGrid.h"

using namespace detalhe;

void TF_DigitacaoPedidoDetalhe::ValidaIndiceDolar() {}
void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos() {}
void TF_DigitacaoPedidoDetalhe::ExibeLimitesCliente() {}
void TF_DigitacaoPedidoDetalhe::AbreCreditoCliente() {}
void TF_DigitacaoPedidoDetalhe::AjustaPainelCredito() {}
void TF_DigitacaoPedidoDetalhe::CarregaModalidadeFretePadrao() {}
void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp(ui::TObject*) {}
void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit(ui::TObject*) {}
void TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick(ui::TObject*) {}
void TF_DigitacaoPedidoDetalhe::check_outroClick(ui::TObject*) {}
void TF_DigitacaoPedidoDetalhe::AtualizaPrecoMinimoItens() {}
void TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit(ui::TObject*) {}
void TF_DigitacaoPedidoDetalhe::montaGridDistribuicaoRede() {}
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(double, bool) { return false; }
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double) { return false; }
void TF_DigitacaoPedidoDetalhe::B_AdicionaClick(ui::TObject*) {}
void TF_DigitacaoPedidoDetalhe::ItemEditorFechado() {}

void TF_DigitacaoPedidoDetalhe::AplicaComandosItem() {
    const auto texto = [](const base::Variant& v) { return v.isNull() ? QString() : v.toString(); };
    TEntradaComandosItem e;
    e.calculoFaturamento = texto(RetornaConfigTorqa(QStringLiteral("CALCULO_FATURAMENTO")));
    e.formaFaturamento = texto(RetornaConfigTorqa(QStringLiteral("forma_faturamento")));
    e.origem = Origem();
    e.situacaoPed = texto(Campo("SITUACAO_PED"));
    e.condicao = texto(Campo("CONDICAO_PEDIDO"));
    e.numeroLacreNulo = Campo("NUMERO_LACRE").isNull();
    e.modoEmbarque = Campo("MODO_EMBARQUE").toFloat();
    e.refaturado = Campo("PEDIDO_REFATURADO").toFloat() == 1;
    e.expedidoItem = Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty() ? Q_Item_Pedido.FieldByName("EXPEDIDO")->AsFloat() : 0;
    const TComandosItem c = ComandosItem(e);
    if (c.adiciona) B_Adiciona->SetEnabled(*c.adiciona);
    if (c.altera) B_Altera->SetEnabled(*c.altera);
    if (c.exclui) B_Exclui->SetEnabled(*c.exclui);
}

// The item commands for the current item: a closed order or one derived from another is only
// browsed.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterScroll(db::TDataSet*) {
    if (!MainTable || !MainTable->Active()) return;
    if (Campo("FECHADO").toFloat() == 1 || !Campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull()) {
        B_Adiciona->SetEnabled(false);
        B_Exclui->SetEnabled(false);
        btnCortarProdutoPedido->SetEnabled(false);
        B_Altera->SetEnabled(true);
        cxGridItens->SetReadOnly(true);
        return;
    }
    AplicaComandosItem();
}
