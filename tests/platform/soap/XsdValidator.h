#pragma once
// Schema validation with libxml2 for tests: a request's body element (or a whole document)
// against the service's schema set. Network access is off; imports resolve from disk.
#include <QByteArray>
#include <QString>

struct _xmlSchema;

namespace soaptest {

class XsdValidator {
public:
    explicit XsdValidator(const QString& schemaPath);  // throws std::runtime_error
    ~XsdValidator();
    XsdValidator(const XsdValidator&) = delete;
    XsdValidator& operator=(const XsdValidator&) = delete;

    // Empty when the first element inside the SOAP Body is valid; otherwise libxml2's messages.
    QString ValidateBody(const QByteArray& envelope) const;
    QString ValidateDocument(const QByteArray& xml) const;

private:
    _xmlSchema* schema_ = nullptr;
};

}  // namespace soaptest
