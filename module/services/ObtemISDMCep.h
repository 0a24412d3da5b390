#pragma once
// The postal-code service of the ERP's server side (unit WS_CEP): the factory of its proxy.
//
//   Services/CepHost       the server side's host ("erp.example.com", or with scheme and port);
//                          the address is that host with "/WS/ConsultaCepWS.dll/soap/ISDMCep"
//   Services/CepAllowHttp  "1" lets the address be plain http (default: https, verified)
//   Services/CepHashAut    the installation's authentication value (a secret)
//   Services/CaFile        extra CA bundle for the verification
#include "platform/base/Settings.h"
#include "platform/soap/Call.h"

#include <memory>

namespace services {
namespace cep {
class ISDMCep;
}

// Addr empty: the setting's address. HTTPRIO: the endpoint to use (time-outs, a test transport);
// none: a new one. A WSDL is never read at run time: UseWSDL is refused.
std::unique_ptr<cep::ISDMCep> ObtemISDMCep(bool UseWSDL = false, const QString& Addr = {}, const soap::Endpoint* HTTPRIO = nullptr);

// pHashAut of the calls.
base::Secret CepHashAut();

}  // namespace services
