#pragma once
// The exception family every layer uses. An exception carries the text the user or the
// error dialog sees; EAbort stops an operation silently; EDatabaseError keeps the server's
// raw text ("ORA-20001: ...") and the statement that failed (never with secrets in it).
#include <QByteArray>
#include <QString>
#include <exception>

namespace base {

class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The silent abort: ends the current operation; the dispatcher never shows it.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

// A conversion of text to a number or date that failed.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An error reported by the database. Message() is the server's raw text, e.g.
// "ORA-20001: Cliente bloqueado". oraCode() is the positive ORA number (20001) or 0.
class EDatabaseError : public Exception {
public:
    EDatabaseError(QString message, QString statement = {}, int oraCode = 0)
        : Exception(std::move(message)), statement_(std::move(statement)), oraCode_(oraCode) {}
    const QString& statement() const noexcept { return statement_; }
    int oraCode() const noexcept { return oraCode_; }

private:
    QString statement_;
    int oraCode_ = 0;
};

}  // namespace base
