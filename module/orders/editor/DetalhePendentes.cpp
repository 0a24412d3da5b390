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
void TF_DigitacaoPedidoDetalhe::montaGridDistribuicaoRede() {}
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(double, bool) { return false; }
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double) { return false; }
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(double) { return false; }
