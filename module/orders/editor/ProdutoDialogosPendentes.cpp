// The item editor's share of the shipping criteria, the export data and the box and pallet
// reservations. Their dialogs come later; until then each of these does nothing, so opening,
// saving and closing run as they would for an item without those data.
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"

void TF_DigitacaoPedidoDetalheProduto::CriaDialogoExportacao() {}
void TF_DigitacaoPedidoDetalheProduto::LiberaDialogoExportacao() {}
void TF_DigitacaoPedidoDetalheProduto::PreparaAbaExportacao() {}
void TF_DigitacaoPedidoDetalheProduto::VerificaQuantidadesExportadas() {}
bool TF_DigitacaoPedidoDetalheProduto::ExportacaoIndiretaVisivel() const { return false; }
void TF_DigitacaoPedidoDetalheProduto::AtualizaDadosReserva() {}
void TF_DigitacaoPedidoDetalheProduto::validaQuantidadeExpIndireta() {}
