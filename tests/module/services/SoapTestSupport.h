#pragma once
// Shared by the tests of the smaller SOAP services: the nine port types with their type sets and
// checked-in schemas, contracts and requests built from populated arguments through the same
// call object the proxies use, and the namespaces configured as the module does at load.
#include "platform/soap/Call.h"
#include "tests/platform/soap/XsdValidator.h"

#include <QString>
#include <memory>
#include <vector>

namespace servicestest {

struct Service {
    const char* stem;  // wsdl/<stem>.wsdl
    const soap::InterfaceInfo& port;
    const soap::TypeSet& types;
    const char* requestXsd;  // the schema of the operation wrappers; null for rpc/encoded and HTTP ports
};
const std::vector<Service>& Services();
QString WsdlDir();
const soaptest::XsdValidator& RequestSchema(const char* xsd);
// Every data-contract schema of the services (the document manager's encoded types aside).
const soaptest::XsdValidator& ContractSchema();

// The namespace settings as an installation would give them: each placeholder as itself (the
// value the checked-in descriptions and the test peer use).
void ConfigureNamespaces();

// A contract with every member written (lists of two items, nested two levels deep).
std::unique_ptr<soap::TRemotable> Populated(const soap::TypeInfo& type);

struct Request {
    QByteArray xml;
    QString action;
};
// Every input parameter given a value: contracts fully populated, lists of two items. The
// values live as long as the populator.
class Populator {
public:
    void Fill(soap::Call& call, const soap::OperationInfo& op);

private:
    std::vector<std::unique_ptr<soap::TRemotable>> objects_;
    std::vector<std::vector<std::unique_ptr<soap::TRemotable>>> lists_;
    soap::TXSDateTime when_{QStringLiteral("2024-02-29T23:59:59-03:00")};
};
Request PopulatedRequest(const soap::InterfaceInfo& port, const soap::OperationInfo& op);

// A SOAP 1.1 envelope around a body.
QByteArray Envelope(const QByteArray& body);

}  // namespace servicestest
