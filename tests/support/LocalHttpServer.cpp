#include "tests/support/LocalHttpServer.h"

#include <QFile>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <stdexcept>

namespace nettest {

QByteArray SeenRequest::header(const QByteArray& name) const {
    for (const auto& [n, v] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return v;
    return {};
}

// ------------------------------------------------------------------ throwaway certificates

namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using Cert = std::unique_ptr<X509, X509Free>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

Pkey NewKey() {
    Pkey key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key");
    return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A certificate for `subject`'s key, issued by `issuer` (itself when null) and signed with
// `signer`.
Cert NewCertificate(EVP_PKEY* subject, const char* commonName, bool ca, X509* issuer, EVP_PKEY* signer, long serial) {
    Cert cert(X509_new());
    Check(cert != nullptr, "certificate");
    X509* x = cert.get();
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 7 * 86400);
    X509_set_pubkey(x, subject);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("erp tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : name);
    X509* iss = issuer ? issuer : x;
    AddExtension(x, iss, NID_subject_key_identifier, "hash");
    AddExtension(x, iss, NID_authority_key_identifier, "keyid:always");
    if (ca) {
        AddExtension(x, iss, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(x, iss, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(x, iss, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(x, iss, NID_key_usage, "critical,digitalSignature");
        AddExtension(x, iss, NID_ext_key_usage, "serverAuth");
        AddExtension(x, iss, NID_subject_alt_name, "IP:127.0.0.1");
    }
    Check(X509_sign(x, signer, EVP_sha256()) > 0, "sign");
    return cert;
}

QByteArray Pem(X509* cert) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, qsizetype(n));
}

QByteArray Pem(EVP_PKEY* key) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, qsizetype(n));
}

}  // namespace

TestCertificates::TestCertificates() {
    Check(dir_.isValid(), "folder");
    const Pkey caKey = NewKey();
    const Cert ca = NewCertificate(caKey.get(), "erp test CA", true, nullptr, caKey.get(), 1);
    ca_ = {Pem(ca.get()), Pem(caKey.get())};

    const Pkey serverKey = NewKey();
    const Cert server = NewCertificate(serverKey.get(), "127.0.0.1", false, ca.get(), caKey.get(), 2);
    server_ = {Pem(server.get()), Pem(serverKey.get())};

    const Pkey lonelyKey = NewKey();
    const Cert lonely = NewCertificate(lonelyKey.get(), "127.0.0.1", false, nullptr, lonelyKey.get(), 3);
    selfSigned_ = {Pem(lonely.get()), Pem(lonelyKey.get())};

    QFile f(caFile());
    Check(f.open(QIODevice::WriteOnly) && f.write(ca_.certificatePem) == ca_.certificatePem.size(), "CA file");
}

QString TestCertificates::caFile() const { return dir_.filePath(QStringLiteral("ca.pem")); }

// ------------------------------------------------------------------ the server

struct LocalHttpServer::Tls {
    SSL_CTX* ctx = nullptr;
    ~Tls() { SSL_CTX_free(ctx); }
};

LocalHttpServer::LocalHttpServer(Handler handler) : handler_(std::move(handler)) { Start(); }

LocalHttpServer::LocalHttpServer(Handler handler, const TlsIdentity& identity)
    : handler_(std::move(handler)), tls_(std::make_unique<Tls>()) {
    tls_->ctx = SSL_CTX_new(TLS_server_method());
    Check(tls_->ctx != nullptr, "context");
    SSL_CTX_set_min_proto_version(tls_->ctx, TLS1_2_VERSION);
    std::unique_ptr<BIO, BioFree> certBio(BIO_new_mem_buf(identity.certificatePem.constData(), int(identity.certificatePem.size())));
    const Cert cert(PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr));
    std::unique_ptr<BIO, BioFree> keyBio(BIO_new_mem_buf(identity.keyPem.constData(), int(identity.keyPem.size())));
    const Pkey key(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr));
    Check(cert && key && SSL_CTX_use_certificate(tls_->ctx, cert.get()) == 1 &&
              SSL_CTX_use_PrivateKey(tls_->ctx, key.get()) == 1,
          "server identity");
    Start();
}

void LocalHttpServer::Start() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket");
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 8) != 0)
        throw std::runtime_error("bind/listen");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listenFd_);
}

QString LocalHttpServer::url(const QString& path) const {
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(tls_ ? QStringLiteral("https") : QStringLiteral("http")).arg(port_).arg(path);
}

std::vector<SeenRequest> LocalHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

namespace {

// One accepted connection, plain or TLS.
struct Connection {
    int fd;
    SSL* ssl = nullptr;
    long Recv(char* buf, int size) {
        if (ssl) return SSL_read(ssl, buf, size);
        return long(::recv(fd, buf, size_t(size), 0));
    }
    long Send(const char* buf, int size) {
        if (ssl) return SSL_write(ssl, buf, size);
        return long(::send(fd, buf, size_t(size), MSG_NOSIGNAL));
    }
};

bool ReadRequest(Connection& c, SeenRequest& rq) {
    QByteArray buf;
    char chunk[4096];
    qsizetype headerEnd = -1;
    while ((headerEnd = buf.indexOf("\r\n\r\n")) < 0) {
        const long n = c.Recv(chunk, sizeof chunk);
        if (n <= 0) return false;
        buf.append(chunk, n);
    }
    const QList<QByteArray> lines = buf.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    rq.method = first.value(0);
    rq.target = first.value(1);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) continue;
        rq.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        if (line.left(colon).trimmed().compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = line.mid(colon + 1).trimmed().toLongLong();
    }
    rq.body = buf.mid(headerEnd + 4);
    while (rq.body.size() < length) {
        const long n = c.Recv(chunk, sizeof chunk);
        if (n <= 0) return false;
        rq.body.append(chunk, n);
    }
    return true;
}

void SendAll(Connection& c, const QByteArray& data) {
    qsizetype sent = 0;
    while (sent < data.size()) {
        const long n = c.Send(data.constData() + sent, int(data.size() - sent));
        if (n <= 0) return;
        sent += n;
    }
}

}  // namespace

void LocalHttpServer::Run() {
    // A client that gave up makes the answer's write fail with EPIPE, not end the process.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        // A client that stops talking never holds the server past the test.
        timeval tv{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        Connection c{fd};
        if (tls_) {
            c.ssl = SSL_new(tls_->ctx);
            SSL_set_fd(c.ssl, fd);
            if (SSL_accept(c.ssl) != 1) {
                ERR_clear_error();
                ++failedHandshakes_;
                SSL_free(c.ssl);
                ::close(fd);
                continue;
            }
        }
        SeenRequest rq;
        if (ReadRequest(c, rq)) {
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(rq);
            }
            const Reply reply = handler_(rq);
            for (int waited = 0; waited < reply.delayMs && !stop_; waited += 10) ::usleep(10000);
            QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\n";
            for (const auto& [n, v] : reply.headers) out += n + ": " + v + "\r\n";
            out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
            out += reply.body;
            SendAll(c, out);
        }
        if (c.ssl) {
            SSL_shutdown(c.ssl);
            SSL_free(c.ssl);
        }
        ::close(fd);
    }
}

}  // namespace nettest
