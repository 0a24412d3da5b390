#pragma once
// TORQA_VEN.PKG_DISPONIBILIDADE_PRODUTO: what a sales region may still sell.
//
//   ESTOQUE_DISPONIVEL_COTA(p_codigo_empresa, p_sequencial_produto, p_sequencial_regiao_venda,
//       p_sequencial_setor_venda, p_data, p_id_campanha_fifo) RETURN NUMBER
//       The quota the region still has for the product on the date
//       (TORQA_VEN.DISPONIBILIDADE_* : initial + reallocated - sold); without a quota for
//       the region that day, the free stock of the company in every warehouse
//       (TORQA_MAT.SALDO_ESTOQUE quantity less the reserved quantity).
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerPkgDisponibilidadeProduto(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
