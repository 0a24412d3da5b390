#pragma once
// TORQA_FIN.PKG_FINANCEIRO: business days of the finance calendar.
//
//   VENCIMENTO_PRORROGADO(p_codigo_empresa, p_data) RETURN DATE
//       p_data (its date part) when it is a business day, else the next one. Saturdays,
//       Sundays and the holidays of TORQA_FIN.FERIADO (rows of the company or with no
//       company) are not business days. NULL date gives NULL.
#include "platform/base/DateTime.h"
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

// The business day rule above, for the other packages.
base::TDateTime businessDayFrom(ora::Session& s, const base::Variant& company, base::TDateTime date);

void registerPkgFinanceiro(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
