#pragma once
// TORQA_VEN.PKG_NOTA_SAIDA: outgoing invoices.
//
//   DATA_FATURAMENTO(p_codigo_empresa) RETURN DATE
//       The date the company's invoices issued now carry: today, or from tomorrow when the
//       company's TORQA_VEN.PARAMETROS.HORA_LIMITE_FATURAMENTO ("HH24:MI") has passed,
//       moved to a business day as TORQA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO does.
//       An unknown company raises ORA-20001 "Empresa N não cadastrada.".
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerPkgNotaSaida(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
