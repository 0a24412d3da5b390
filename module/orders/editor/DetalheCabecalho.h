#pragma once
// The order detail as the order list's header validation sees it (IDetalhePedidoCabecalho):
// its discount limits, payment-species rule, the states of the controls the validation reads,
// the focus moves after a refusal, the registry situation and the credit and order limits.
#include "module/orders/list/DetalhePedidoCabecalho.h"

class TF_DigitacaoPedidoDetalhe;

// The view of `detalhe` for the validation, made on first use and freed with the screen.
IDetalhePedidoCabecalho& CabecalhoDoDetalhe(TF_DigitacaoPedidoDetalhe& detalhe);
