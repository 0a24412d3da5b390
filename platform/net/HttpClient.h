#pragma once
// HTTP client over libcurl for the outside services. TLS peers are always verified; a redirect
// is followed only within the same origin (scheme, host and port), so credentials in the
// headers never reach another host; bodies are never logged.
#include "platform/base/Exceptions.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <chrono>

namespace net {

using Headers = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method = "GET";  // GET or POST (or any verb the peer accepts)
    QString url;
    Headers headers;
    QByteArray body;
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds timeout{60000};  // whole exchange
    qint64 maxResponseBytes = 64 * 1024 * 1024;
    int maxRedirects = 5;
    QString caFile;  // extra CA bundle (tests, private CAs); verification stays on
};

struct HttpResponse {
    long status = 0;
    Headers headers;  // of the final response, names as sent
    QByteArray body;
    QString url;  // the address that answered (after same-origin redirects)

    // First header of that name, compared without case; empty when absent.
    QByteArray header(const QByteArray& name) const;
};

// A failure to exchange the message at all (resolve, connect, TLS, time-out, size limit,
// a redirect to another origin). The text names the address without its credentials.
class EHttpError : public base::Exception {
public:
    // Refused: nothing listens at the address (the connection was refused).
    enum class Kind { Transport, Timeout, TooLarge, Redirect, Refused };
    EHttpError(Kind kind, QString message) : base::Exception(std::move(message)), kind_(kind) {}
    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

class HttpClient {
public:
    // Sends the request and returns whatever status the peer answered (4xx/5xx included);
    // throws EHttpError when no answer could be had.
    HttpResponse Send(const HttpRequest& request) const;

    HttpResponse Get(const QString& url, const Headers& headers = {}) const;
    HttpResponse Post(const QString& url, const QByteArray& body, const Headers& headers = {}) const;
};

// The address without user, password and query, for error texts and logs.
QString RedactUrl(const QString& url);

// Same scheme, host and port (default ports made explicit).
bool SameOrigin(const QString& a, const QString& b);

}  // namespace net
