#include "erpdb/packages/Packages.h"

#include "erpdb/packages/PkgErro.h"
#include "erpdb/packages/PkgInconsistenciaContabil.h"
#include "erpdb/packages/PkgRpl.h"
#include "erpdb/packages/PkgTorqa.h"
#include "erpdb/packages/SetNlsParameters.h"

#include <mutex>

namespace erpdb {

void registerPackages() {
    static std::once_flag once;
    std::call_once(once, [] {
        ora::ServerRegistry& r = ora::ServerRegistry::global();
        packages::registerPkgTorqa(r);
        packages::registerSetNlsParameters(r);
        packages::registerPkgErro(r);
        packages::registerPkgInconsistenciaContabil(r);
        packages::registerPkgRpl(r);
    });
}

}  // namespace erpdb
