#pragma once
// TORQA_FIN.PKG_ESPECIE_COBRANCA: which payment species a payment condition admits.
//
//   ESPECIE_COBRANCA_PERMITIDA(p_id_especie_cobranca, p_sequencial_condicao_pagamento)
//       RETURN NUMBER
//       1 when the species exists, is active (ATIVA not 0) and the condition admits it: the
//       condition lists the species in TORQA_VEN.CONDICAO_PAGAMENTO_ESPECIE, or lists no
//       species at all (then it admits every one); else 0.
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerPkgEspecieCobranca(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
