#pragma once
// TORQA_VEN.PKG_CONDICAO_DESCONTO: the discounts the commercial agreements give an order.
//
// Each function takes (p_codigo_empresa, p_codigo_representante, p_codigo_cliente,
// p_id_especie_cobranca, p_sequencial_condicao_pagamento) and reads the agreement that fits
// best: the TORQA_VEN.CONDICAO_DESCONTO rows whose company, client, representative, species
// and condition are each null or equal to the argument, the most specific first (a set column
// before a null one, in that order of columns), then the highest id.
//
//   DESCONTO_PROMOCIONAL / DESCONTO_ESPECIAL / DESCONTO_FINANCEIRO RETURN NUMBER
//       the agreement's discount in percent; 0 without an agreement or when its _ATE date
//       has passed.
//   DESCONTO_PROMOCIONAL_ATE / DESCONTO_ESPECIAL_ATE / DESCONTO_FINANCEIRO_ATE RETURN DATE
//       the date the discount is valid until; NULL without an agreement.
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerPkgCondicaoDesconto(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
