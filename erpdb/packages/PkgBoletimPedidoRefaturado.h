#pragma once
// TORQA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO: re-invoicing what a return report sent back.
//
//   QUANTIDADEREFATURAMENTO(p_id_boletim_ocorrencia IN, p_sequencial_produto IN,
//       p_sequencial_pedido_refatura IN, p_cliente_destino IN, p_quantidade_refaturar OUT,
//       p_peso_refaturar OUT, p_qtde_peso_bruto_refatura OUT)
//       What of the product is still to re-invoice: the report's quantity and weight of the
//       product (TORQA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM) less what the report's other
//       re-invoicing orders (TORQA_VEN.BOLETIM_PEDIDO_REFATURADO, the order
//       p_sequencial_pedido_refatura left out) already carry of it (their items' QUANTIDADE
//       and QUANTIDADE_PESO), never below 0; the gross weight as
//       TORQA_VEN.PESO_BRUTO_PRODUTO gives it for that weight and quantity. The destination
//       client does not change the amounts.
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerPkgBoletimPedidoRefaturado(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
