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
        : ESOAPError(string.isEmpty() ? code : string), code_(std::move(code)), string_(std::move(string)),
          detail_(std::move(detail)) {}
    const QString& FaultCode() const noexcept { return code_; }
    const QString& FaultString() const noexcept { return string_; }
    const QString& Detail() const noexcept { return detail_; }  // the detail element's XML content

private:
    QString code_, string_, detail_;
};

}  // namespace soap
