#pragma once
// Shared by the loads-service tests: where the checked-in description lives, a validator for
// requests (the service schema) and one for single contracts (every namespace's schema).
#include "platform/soap/Serializer.h"
#include "tests/platform/soap/XsdValidator.h"

#include <QString>
#include <memory>

namespace loadstest {

QString WsdlDir();
// Validates a request's body element against the service schema.
const soaptest::XsdValidator& RequestSchema();
// Validates a document whose root is any contract's global element.
const soaptest::XsdValidator& ContractSchema();

// A contract with every member written (lists of two items; contracts nested two levels deep,
// nil below), as the XML of its global element.
QByteArray Populated(const soap::TypeInfo& type);
template <class T>
std::unique_ptr<T> PopulatedObject() {
    return soap::ReadObject<T>(Populated(T::soapType));
}

}  // namespace loadstest
