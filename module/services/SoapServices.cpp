#include "module/services/SoapServices.h"

#include "platform/base/Settings.h"
#include "platform/soap/Registry.h"

#include "ApisulLog.h"
#include "U_AverbacaoSeguroATM.h"
#include "U_RoterizacaoVisilogWS.h"
#include "WSIntegracaoRavex.h"
#include "WSIntegracaoSafeTrace.h"
#include "WS_CEP.h"
#include "WS_MDE.h"
#include "WS_PamCard.h"

#include <QUrl>

namespace services {

namespace {

struct NamespaceSetting {
    const char* declared;  // the unit's own constant for its service namespace
    const char* key;
};

constexpr NamespaceSetting kSettings[] = {
    {pamcard::ns::k0, "Services/PamCardNamespace"},
    {safetrace::ns::k0, "Services/SafeTraceNamespace"},
    {visilog::ns::k0, "Services/VisiLogNamespace"},
    {apisul::ns::k0, "Services/ApisulNamespace"},
    {ravex::ns::k0, "Services/RavexHost"},
};

bool Placeholder(const char* uri) { return QUrl(QString::fromUtf8(uri)).host().endsWith(QLatin1String(".invalid")); }

}  // namespace

QString SoapNamespaceSetting(const QString& key) {
    const QString value = base::Settings().value(key).trimmed();
    if (value.isEmpty() || key != QLatin1String("Services/RavexHost")) return value;
    // The host alone, or with its scheme.
    const QString root = value.contains(QLatin1String("://")) ? value : QStringLiteral("http://") + value;
    return (root.endsWith(QLatin1Char('/')) ? root.chopped(1) : root) + QStringLiteral("/sivirafull/Service.asmx");
}

void RegisterSoapServices() {
    for (const NamespaceSetting& s : kSettings) {
        const QString value = SoapNamespaceSetting(QString::fromLatin1(s.key));
        if (!value.isEmpty() || Placeholder(s.declared))
            soap::Namespaces::Configure(s.declared, value, QString::fromLatin1(s.key));
    }
    pamcard::RegisterWS_PamCard();
    safetrace::RegisterWSIntegracaoSafeTrace();
    mde::RegisterWS_MDE();
    visilog::RegisterU_RoterizacaoVisilogWS();
    atm::RegisterU_AverbacaoSeguroATM();
    apisul::RegisterApisulLog();
    ravex::RegisterWSIntegracaoRavex();
    cep::RegisterWS_CEP();
}

}  // namespace services
