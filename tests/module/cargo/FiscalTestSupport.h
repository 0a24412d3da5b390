#pragma once
// Shared by the fiscal-service tests: the four port types with their type sets and checked-in
// service schemas, requests built from populated arguments for any operation (through the same
// call object the proxies use), and a reader of any operation's result element.
#include "platform/soap/Call.h"
#include "tests/platform/soap/XsdValidator.h"

#include <QString>
#include <memory>
#include <vector>

namespace fiscaltest {

struct Service {
    const char* stem;  // wsdl/<stem>.wsdl, wsdl/<stem>.xsd
    const soap::InterfaceInfo& port;
    const soap::TypeSet* types;  // null: the invoice-care service registers no contracts
};
const std::vector<Service>& Services();
QString WsdlDir();
// Validates a request's body element against one service's schema.
const soaptest::XsdValidator& RequestSchema(const QString& stem);

struct Request {
    QByteArray xml;
    QString action;
};
// Every parameter given a value: contracts fully populated, lists of two items, the last value
// of an enumeration, a few bytes for a byte stream.
Request PopulatedRequest(const soap::InterfaceInfo& port, const soap::OperationInfo& op);

// Reads the result element of op's response body (null when missing or nil).
std::unique_ptr<soap::TRemotable> ReadResult(const soap::OperationInfo& op, const QByteArray& envelope);

}  // namespace fiscaltest
