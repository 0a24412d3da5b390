#pragma once
// TORQA.SET_NLS_PARAMETERS: puts the session on the ERP's national settings, whatever the
// client's defaults were: decimal ',' and group '.', dates 'DD/MM/YYYY', currency 'R$'.
// Every ERP client runs it right after connecting; conversions of text to numbers and dates
// (TO_NUMBER, TO_DATE, implicit ones) and TO_CHAR follow these settings from then on.
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerSetNlsParameters(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
