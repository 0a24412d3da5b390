#include "erpdb/packages/SetNlsParameters.h"

#include "erpdb/packages/PackageSupport.h"

namespace erpdb::packages {

void registerSetNlsParameters(ora::ServerRegistry& registry) {
    registry.add(QStringLiteral("TORQA.SET_NLS_PARAMETERS"), procedure({}, [](ora::Session& s, std::vector<Variant>&) {
                     ora::SessionState& st = s.state();
                     st.nlsNumericCharacters = QStringLiteral(",.");
                     st.nlsDateFormat = QStringLiteral("DD/MM/YYYY");
                     st.nlsCurrency = QStringLiteral("R$");
                 }));
}

}  // namespace erpdb::packages
