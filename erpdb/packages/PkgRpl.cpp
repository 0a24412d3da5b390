/*
 * Registers three server routines that switch on, switch off and read one flag kept in the session
 * state, so later calls in the same session see the last value set.
 */
#include "erpdb/packages/PkgRpl.h"

#include "erpdb/packages/PackageSupport.h"

namespace erpdb::packages {

void registerPkgRpl(ora::ServerRegistry& registry) {
    const QString pkg = QStringLiteral("TORQA.PKG_RPL.");
    registry.add(pkg + "ENABLE_REPLICATION_MODE",
                 procedure({}, [](ora::Session& s, std::vector<Variant>&) { s.state().replicationMode = true; }));
    registry.add(pkg + "DISABLE_REPLICATION_MODE",
                 procedure({}, [](ora::Session& s, std::vector<Variant>&) { s.state().replicationMode = false; }));
    registry.add(pkg + "GET_REPLICATION_MODE", function(0, [](ora::Session& s, std::vector<Variant>&) {
                     // SQL receives the flag as a number, not a boolean.
                     return Variant::FromInt(s.state().replicationMode ? 1 : 0);
                 }));
}

}  // namespace erpdb::packages
