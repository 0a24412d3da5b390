#pragma once
// The smaller SOAP services (freight payment, meat traceability, document manager, route
// planning, cargo insurance, risk management, trip monitoring): their port types and types are
// registered when the module loads, each service namespace that an installation sets read from
// the settings first.
//
//   Services/PamCardNamespace    freight payment (WSTransacional), an http URI
//   Services/SafeTraceNamespace  meat traceability (LeitorCarnesWS), an http URI ending in "/"
//   Services/VisiLogNamespace    route planning (VisiLog_Rotas_PRO_WSSoap), default http://tempuri.org/
//   Services/ApisulNamespace     risk management (ISMP), default http://tempuri.org/
//   Services/RavexHost           trip monitoring: the host of http://<host>/sivirafull/Service.asmx
//
// Where the description's default is a placeholder (a host under ".invalid"), a missing setting
// is an error at the first call of the service, naming the setting.
#include <QString>

namespace services {

void RegisterSoapServices();

// The namespace a setting gives (the trip-monitoring host made into its URI); empty for none.
QString SoapNamespaceSetting(const QString& key);

}  // namespace services
