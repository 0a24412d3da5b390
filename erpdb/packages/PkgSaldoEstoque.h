#pragma once
// TORQA_MAT.PKG_SALDO_ESTOQUE: what is free in the warehouses.
//
//   PPL_SALDO_DISPONIVEL(p_codigo_empresa, p_codigo_almoxarifado, p_codigo_material, p_data,
//       p_data_expedicao)  table function
//       One row per product of the material (every product when NULL) with stock in the
//       company (in the warehouse, or in all when it is 0 or NULL): SEQUENCIAL_PRODUTO,
//       QTDE_DISPONIVEL_PRODUCAO (quantity less the reserved quantity) and
//       PESO_DISPONIVEL_PRODUCAO (weight less the reserved weight), from
//       TORQA_MAT.SALDO_ESTOQUE. The dates do not change the balance: it is today's.
//   PPL_SALDO_COMERCIAL_DISPONIVEL(p_codigo_almoxarifado, p_codigo_material, p_data,
//       p_data_expedicao)  table function
//       The same balance by warehouse alone (all when 0 or NULL): SEQUENCIAL_PRODUTO,
//       QUANTIDADE_DISPONIVEL and PESO_DISPONIVEL.
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerPkgSaldoEstoque(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
