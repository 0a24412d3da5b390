// One cold load, timed in a fresh process as the host does it (a library that was loaded
// once stays mapped, so each measurement needs its own process):
//
//   bench_frame_loader LIBRARY.so [--dbsync DBFILE] [--warm]
//
// --warm: the program builds a widget first, as a host with its windows up has done, so
// Qt's one-time style and font set-up is not counted in the load.
//
// Prints "load_ns <n>" (dlopen, which includes the library's load-time work) and, with
// --dbsync, "dbsync_ns <n>" (the session rows written by the host are not counted).
#include "erpdb/Credentials.h"
#include "erpdb/Database.h"
#include "host/ModuleHost.h"
#include "platform/base/Settings.h"

#include <QApplication>
#include <QLabel>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString library = QString::fromLocal8Bit(argv[1]);
    QString db;
    bool warm = false;
    for (int i = 2; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--dbsync" && i + 1 < argc) db = QString::fromLocal8Bit(argv[++i]);
        if (QByteArray(argv[i]) == "--warm") warm = true;
    }
    if (warm) {
        QLabel label(QStringLiteral("janela do ERP"));
        label.show();
        (void)label.sizeHint();
        label.hide();
    }
    try {
        std::unique_ptr<ora::Session> session;
        if (!db.isEmpty()) {
            base::Settings settings;
            erpdb::Credentials credentials(settings);
            erpdb::ConnectOptions connect;
            connect.file = db;
            session = erpdb::connect(connect, credentials);
            host::ModuleSessionOptions options;
            options.db = db;
            host::writeSessionParams(*session, host::standardSessionParams(options, session->user()));
        }
        using Clock = std::chrono::steady_clock;
        const auto t0 = Clock::now();
        auto module = host::ModuleLibrary::load(library);
        const auto t1 = Clock::now();
        std::printf("load_ns %lld\n", static_cast<long long>(std::chrono::nanoseconds(t1 - t0).count()));
        if (session) {
            const auto t2 = Clock::now();
            module->DBSync(*session);
            const auto t3 = Clock::now();
            std::printf("dbsync_ns %lld\n", static_cast<long long>(std::chrono::nanoseconds(t3 - t2).count()));
            module->LibExit();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
