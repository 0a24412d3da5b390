#include "module/services/ObtemISDMCep.h"

#include "WS_CEP.h"

#include <QUrl>

namespace services {

namespace {

const char kSoapPath[] = "/WS/ConsultaCepWS.dll/soap/ISDMCep";

QString ServiceAddress() {
    const QString host = base::Settings().value(QStringLiteral("Services/CepHost")).trimmed();
    if (host.isEmpty()) throw soap::ESOAPError(QStringLiteral("O endereço do serviço de CEP não está configurado (Services/CepHost)."));
    const QString root = host.contains(QLatin1String("://")) ? host : QStringLiteral("https://") + host;
    return (root.endsWith(QLatin1Char('/')) ? root.chopped(1) : root) + QLatin1String(kSoapPath);
}

bool HttpAllowed() {
    const QString v = base::Settings().value(QStringLiteral("Services/CepAllowHttp")).trimmed().toLower();
    return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("sim");
}

}  // namespace

std::unique_ptr<cep::ISDMCep> ObtemISDMCep(bool UseWSDL, const QString& Addr, const soap::Endpoint* HTTPRIO) {
    if (UseWSDL) throw soap::ESOAPError(QStringLiteral("ISDMCep: the service description is built in; no WSDL is read at run time"));
    soap::Endpoint e = HTTPRIO ? *HTTPRIO : soap::Endpoint{};
    e.url = Addr.isEmpty() ? ServiceAddress() : Addr;
    if (e.caFile.isEmpty()) e.caFile = base::Settings().value(QStringLiteral("Services/CaFile"));
    const QUrl url(e.url);
    // The authentication value travels in every body: only over https, unless allowed.
    if (!e.transport && url.scheme() != QLatin1String("https") && !(url.scheme() == QLatin1String("http") && HttpAllowed()))
        throw soap::ESOAPError(QStringLiteral("O serviço de CEP precisa de um endereço https (%1)").arg(net::RedactUrl(e.url)));
    return std::make_unique<cep::ISDMCep>(std::move(e));
}

base::Secret CepHashAut() { return base::Settings().secret(QStringLiteral("Services/CepHashAut")); }

}  // namespace services
