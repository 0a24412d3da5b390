#include "module/services/AppServerSOAP.h"

#include "platform/soap/Registry.h"

namespace services {

using base::Variant;

soap::Call IAppServerSOAP::Start(const char* operation) {
    const soap::OperationInfo* op = soap::InvokeRegistry::FindOperation(port_, QString::fromLatin1(operation));
    if (!op) throw soap::ESOAPError(QStringLiteral("%1 does not declare %2").arg(QString::fromUtf8(port_.name), QString::fromLatin1(operation)));
    return soap::Call(port_, *op, &endpoint_);
}

Variant IAppServerSOAP::AS_ApplyUpdates(const QString& ProviderName, const Variant& Delta, qint32 MaxErrors, Variant& OwnerData, qint32& ErrorCount) {
    soap::Call call = Start("AS_ApplyUpdates");
    call.Arg(ProviderName).Arg(Delta).Arg(MaxErrors).Arg(OwnerData).Out(3, OwnerData).Out(4, ErrorCount);
    return call.InvokeValue<Variant>();
}

Variant IAppServerSOAP::AS_GetRecords(const QString& ProviderName, qint32 Count, qint32 Options, const QString& CommandText, Variant& Params,
                                      Variant& OwnerData, qint32& RecsOut) {
    soap::Call call = Start("AS_GetRecords");
    call.Arg(ProviderName).Arg(Count).Arg(Options).Arg(CommandText).Arg(Params).Out(4, Params).Arg(OwnerData).Out(5, OwnerData).Out(6, RecsOut);
    return call.InvokeValue<Variant>();
}

Variant IAppServerSOAP::AS_DataRequest(const QString& ProviderName, const Variant& Data) {
    soap::Call call = Start("AS_DataRequest");
    call.Arg(ProviderName).Arg(Data);
    return call.InvokeValue<Variant>();
}

Variant IAppServerSOAP::AS_GetProviderNames() { return Start("AS_GetProviderNames").InvokeValue<Variant>(); }

Variant IAppServerSOAP::AS_GetParams(const QString& ProviderName, Variant& OwnerData) {
    soap::Call call = Start("AS_GetParams");
    call.Arg(ProviderName).Arg(OwnerData).Out(1, OwnerData);
    return call.InvokeValue<Variant>();
}

Variant IAppServerSOAP::AS_RowRequest(const QString& ProviderName, const Variant& Row, qint32 RequestType, Variant& OwnerData) {
    soap::Call call = Start("AS_RowRequest");
    call.Arg(ProviderName).Arg(Row).Arg(RequestType).Arg(OwnerData).Out(3, OwnerData);
    return call.InvokeValue<Variant>();
}

void IAppServerSOAP::AS_Execute(const QString& ProviderName, const QString& CommandText, Variant& Params, Variant& OwnerData) {
    soap::Call call = Start("AS_Execute");
    call.Arg(ProviderName).Arg(CommandText).Arg(Params).Out(2, Params).Arg(OwnerData).Out(3, OwnerData);
    call.InvokeValue<int>();
}

}  // namespace services
