#pragma once
// TORQA.PKG_RPL: the session's replication mode. Writes made in replication mode are the
// replication's own (cut quantities, card payment states) and are not replicated again;
// table triggers that replicate read the mode from the session.
//
//   ENABLE_REPLICATION_MODE            switches the mode on for this session
//   DISABLE_REPLICATION_MODE           switches it off (also when it was off)
//   GET_REPLICATION_MODE RETURN NUMBER 1 while on, 0 while off (the start of every session)
//
// The mode belongs to the session only; it is not undone by ROLLBACK.
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerPkgRpl(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
