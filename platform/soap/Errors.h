#pragma once
// Errors of a SOAP call. ESOAPFault carries what the service reported (code, string, detail);
// ESOAPError covers everything else the runtime refuses: an unreadable or unsafe response, a
// value that cannot travel, an HTTP status other than a fault's.
#include "platform/base/Exceptions.h"

namespace soap {

class ESOAPError : public base::Exception {
public:
    using base::Exception::Exception;
};

class ESOAPHTTPError : public ESOAPError {
public:
    ESOAPHTTPError(long status, QString message) : ESOAPError(std::move(message)), status_(status) {}
    long status() const noexcept { return status_; }

private:
    long status_;
};

class ESOAPFault : public ESOAPError {
public:
    ESOAPFault(QString code, QString string, QString detail)
        : ESOAPError(Text(code, string)), code_(std::move(code)), string_(std::move(string)), detail_(std::move(detail)) {}
    const QString& FaultCode() const noexcept { return code_; }
    const QString& FaultString() const noexcept { return string_; }
    const QString& Detail() const noexcept { return detail_; }  // the detail element's XML content

private:
    // The service's text; a fault without one still says what it is.
    static QString Text(const QString& code, const QString& string) {
        if (!string.trimmed().isEmpty()) return string;
        if (!code.isEmpty()) return QStringLiteral("SOAP fault %1 without a fault string").arg(code);
        return QStringLiteral("SOAP fault without code or fault string");
    }

    QString code_, string_, detail_;
};

}  // namespace soap
