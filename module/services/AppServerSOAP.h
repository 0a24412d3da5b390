#pragma once
// The data-provider calls of a remote data module (AS_ApplyUpdates ... AS_Execute), which the
// document manager (ISDM) and the postal-code service (ISDMCep) both declare: one implementation,
// the base of both generated proxies, each call described by the port type it is made on.
//
// The module calls none of them. CommandText of AS_GetRecords and AS_Execute is SQL that the
// remote server runs: it is never built from typed input.
#include "platform/base/Variant.h"
#include "platform/soap/Call.h"

namespace services {

class IAppServerSOAP {
public:
    IAppServerSOAP(const IAppServerSOAP&) = delete;
    IAppServerSOAP& operator=(const IAppServerSOAP&) = delete;
    virtual ~IAppServerSOAP() = default;

    const soap::Endpoint& endpoint() const { return endpoint_; }
    soap::Endpoint& endpoint() { return endpoint_; }

    base::Variant AS_ApplyUpdates(const QString& ProviderName, const base::Variant& Delta, qint32 MaxErrors, base::Variant& OwnerData, qint32& ErrorCount);
    base::Variant AS_GetRecords(const QString& ProviderName, qint32 Count, qint32 Options, const QString& CommandText, base::Variant& Params,
                                base::Variant& OwnerData, qint32& RecsOut);
    base::Variant AS_DataRequest(const QString& ProviderName, const base::Variant& Data);
    base::Variant AS_GetProviderNames();
    base::Variant AS_GetParams(const QString& ProviderName, base::Variant& OwnerData);
    base::Variant AS_RowRequest(const QString& ProviderName, const base::Variant& Row, qint32 RequestType, base::Variant& OwnerData);
    void AS_Execute(const QString& ProviderName, const QString& CommandText, base::Variant& Params, base::Variant& OwnerData);

protected:
    IAppServerSOAP(const soap::InterfaceInfo& port, soap::Endpoint endpoint) : endpoint_(std::move(endpoint)), port_(port) {}

    soap::Endpoint endpoint_;

private:
    soap::Call Start(const char* operation);
    const soap::InterfaceInfo& port_;
};

}  // namespace services
