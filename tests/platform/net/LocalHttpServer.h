#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for client tests: one thread, one connection at a
// time, the answer chosen by a handler. Records each request it reads.
#include <QByteArray>
#include <QList>
#include <QPair>

#include <atomic>
#include <functional>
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

class LocalHttpServer {
public:
    using Handler = std::function<Reply(const SeenRequest&)>;
    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();
    int port() const { return port_; }
    QString url(const QString& path = QStringLiteral("/")) const;
    std::vector<SeenRequest> requests() const;

private:
    void Run();
    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<SeenRequest> requests_;
    std::thread thread_;
};

}  // namespace nettest
