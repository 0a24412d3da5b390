#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for client tests: one thread, one connection at a
// time, the answer chosen by a handler. Records each request it reads. Given a TLS identity
// it speaks HTTPS (OpenSSL); TestCertificates makes throwaway identities for it, so no key is
// kept in the repository.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace nettest {

struct SeenRequest {
    QByteArray method, target, body;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray header(const QByteArray& name) const;
};

struct Reply {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0;  // wait before answering
};

// A certificate with its private key, both PEM.
struct TlsIdentity {
    QByteArray certificatePem;
    QByteArray keyPem;
};

// A throwaway certificate authority made when the object is created: `server()` is a
// certificate for 127.0.0.1 signed by it, `selfSigned()` one for the same address signed by
// nobody a client trusts, and `caFile()` the authority's certificate written to a temporary
// file, for a client's extra CA setting.
class TestCertificates {
public:
    TestCertificates();
    const TlsIdentity& server() const { return server_; }
    const TlsIdentity& selfSigned() const { return selfSigned_; }
    QString caFile() const;

private:
    QTemporaryDir dir_;
    TlsIdentity ca_, server_, selfSigned_;
};

class LocalHttpServer {
public:
    using Handler = std::function<Reply(const SeenRequest&)>;
    explicit LocalHttpServer(Handler handler);
    // HTTPS with that identity.
    LocalHttpServer(Handler handler, const TlsIdentity& tls);
    ~LocalHttpServer();
    int port() const { return port_; }
    // "http://127.0.0.1:port/path", or https with a TLS identity.
    QString url(const QString& path = QStringLiteral("/")) const;
    std::vector<SeenRequest> requests() const;
    // Connections whose TLS handshake failed (the client refused the certificate).
    int failedHandshakes() const { return failedHandshakes_; }

private:
    struct Tls;
    void Start();
    void Run();
    Handler handler_;
    std::unique_ptr<Tls> tls_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> failedHandshakes_{0};
    mutable std::mutex mutex_;
    std::vector<SeenRequest> requests_;
    std::thread thread_;
};

}  // namespace nettest
