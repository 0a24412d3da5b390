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
// Until the category rules are in, no category asks for the remittance page.
void TF_DigitacaoPedidoDetalhe::ConfiguraAbasCategoria() { tabRemessaContaOrdem->SetTabVisible(false); }
void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos() {}
void TF_DigitacaoPedidoDetalhe::ExibeNumeroReservado() {}
void TF_DigitacaoPedidoDetalhe::ExibeLimitesCliente() {}
void TF_DigitacaoPedidoDetalhe::AbreCreditoCliente() {}
void TF_DigitacaoPedidoDetalhe::AjustaPainelCredito() {}
void TF_DigitacaoPedidoDetalhe::AjustaPaineisCabecalho() {}
void TF_DigitacaoPedidoDetalhe::CarregaModalidadeFretePadrao() {}
void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp(ui::TObject*) {}
double TF_DigitacaoPedidoDetalhe::RetornaEquipeVendaUsuario(double) { return 0; }
void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit(ui::TObject*) {}
void TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick(ui::TObject*) {}
void TF_DigitacaoPedidoDetalhe::check_outroClick(ui::TObject*) {}
void TF_DigitacaoPedidoDetalhe::montaGridDistribuicaoRede() {}
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(double, bool) { return false; }
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double) { return false; }
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(double) { return false; }

// The payment condition is chosen once: an order with items keeps it.
void TF_DigitacaoPedidoDetalhe::HabilitaCondicaoPagamento() {
    const bool semItens = QuantidadeItensPedido(Campo("SEQUENCIAL_PEDIDO").toFloat()) == 0;
    DBEdit6->SetEnabled(semItens);
    B_CondicaoPagamento->SetEnabled(semItens);
    DBEdit6->SetColor(semItens ? ui::clWindow : ui::clMenu);
}
