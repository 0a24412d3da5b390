#include "platform/net/HttpClient.h"

#include <QUrl>
#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace net {

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Exchange {
    HttpResponse response;
    qint64 limit = 0;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    const size_t n = size * count;
    if (ex->response.body.size() + qint64(n) > ex->limit) {
        ex->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    ex->response.body.append(data, qsizetype(n));
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    const size_t n = size * count;
    QByteArray line(data, qsizetype(n));
    line = line.trimmed();
    if (line.startsWith("HTTP/")) {
        ex->response.headers.clear();  // a new response (100 Continue, redirect) starts over
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        ex->response.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return n;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// One exchange without following redirects.
HttpResponse Perform(const HttpRequest& rq, const QString& url, const QByteArray& method, const QByteArray& body) {
    GlobalInit();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) throw EHttpError(EHttpError::Kind::Transport, QStringLiteral("HTTP client unavailable"));
    CURL* c = curl.get();

    Exchange ex;
    ex.limit = rq.maxResponseBytes;
    const QByteArray urlBytes = url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray caFile = rq.caFile.toLocal8Bit();
    if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(rq.connectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(rq.timeout.count()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &ex);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &ex);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");  // whatever curl can decode

    if (method == "GET") {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else {
        if (method != "POST") curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.constData());
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    }

    std::unique_ptr<curl_slist, SlistDeleter> list;
    auto add = [&list](const QByteArray& line) {
        curl_slist* next = curl_slist_append(list.get(), line.constData());
        if (!next) throw EHttpError(EHttpError::Kind::Transport, QStringLiteral("out of memory"));
        (void)list.release();
        list.reset(next);
    };
    add("Expect:");  // no 100-continue round trip
    for (const auto& [name, value] : rq.headers) add(name + ": " + value);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());

    char errbuf[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        const QString where = RedactUrl(url);
        if (ex.tooLarge)
            throw EHttpError(EHttpError::Kind::TooLarge,
                             QStringLiteral("Response of %1 exceeds %2 bytes").arg(where).arg(rq.maxResponseBytes));
        const QString detail = errbuf[0] ? QString::fromUtf8(errbuf) : QString::fromUtf8(curl_easy_strerror(rc));
        const auto kind = rc == CURLE_OPERATION_TIMEDOUT ? EHttpError::Kind::Timeout
                          : rc == CURLE_COULDNT_CONNECT  ? EHttpError::Kind::Refused
                                                         : EHttpError::Kind::Transport;
        throw EHttpError(kind, QStringLiteral("HTTP request to %1 failed: %2").arg(where, detail));
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &ex.response.status);
    ex.response.url = url;
    return std::move(ex.response);
}

int DefaultPort(const QString& scheme) {
    if (scheme == QLatin1String("https")) return 443;
    if (scheme == QLatin1String("http")) return 80;
    return -1;
}

}  // namespace

QByteArray HttpResponse::header(const QByteArray& name) const {
    for (const auto& [n, v] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return v;
    return {};
}

QString RedactUrl(const QString& url) {
    QUrl u(url);
    u.setUserInfo({});
    u.setQuery(QString());
    u.setFragment(QString());
    return u.toString();
}

bool SameOrigin(const QString& a, const QString& b) {
    const QUrl ua(a), ub(b);
    const QString sa = ua.scheme().toLower(), sb = ub.scheme().toLower();
    return sa == sb && ua.host().compare(ub.host(), Qt::CaseInsensitive) == 0 &&
           ua.port(DefaultPort(sa)) == ub.port(DefaultPort(sb));
}

HttpResponse HttpClient::Send(const HttpRequest& request) const {
    QString url = request.url;
    QByteArray method = request.method.toUpper();
    QByteArray body = request.body;
    for (int hop = 0;; ++hop) {
        HttpResponse r = Perform(request, url, method, body);
        const bool redirect = r.status == 301 || r.status == 302 || r.status == 303 || r.status == 307 || r.status == 308;
        const QByteArray location = r.header("Location");
        if (!redirect || location.isEmpty()) return r;
        if (hop >= request.maxRedirects)
            throw EHttpError(EHttpError::Kind::Redirect, QStringLiteral("Too many redirects from %1").arg(RedactUrl(request.url)));
        const QString next = QUrl(url).resolved(QUrl(QString::fromUtf8(location))).toString();
        // Headers may carry credentials: they go only where the caller sent them.
        if (!SameOrigin(url, next))
            throw EHttpError(EHttpError::Kind::Redirect, QStringLiteral("Redirect from %1 to another host (%2) refused")
                                                             .arg(RedactUrl(url), RedactUrl(next)));
        if (r.status == 303) {
            method = "GET";
            body.clear();
        }
        url = next;
    }
}

HttpResponse HttpClient::Get(const QString& url, const Headers& headers) const {
    HttpRequest rq;
    rq.method = "GET";
    rq.url = url;
    rq.headers = headers;
    return Send(rq);
}

HttpResponse HttpClient::Post(const QString& url, const QByteArray& body, const Headers& headers) const {
    HttpRequest rq;
    rq.method = "POST";
    rq.url = url;
    rq.headers = headers;
    rq.body = body;
    return Send(rq);
}

}  // namespace net
