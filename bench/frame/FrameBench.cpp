// What the host waits for when it loads the module: dlopen through the end of the module's
// load-time work, and DBSync, against loading an empty shared library in the same run. Each
// load runs in a fresh process (bench_frame_loader), since a loaded module stays mapped; the
// time is measured inside that process, so process start-up is not counted. DBSync runs on a
// small and a large demo database: its time must not grow with the data.
#include "erpdb/Credentials.h"
#include "erpdb/Database.h"
#include "platform/base/Settings.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

QTemporaryDir& workDir() {
    static QTemporaryDir dir;
    return dir;
}

// A demo ERP database for DBSync, made once per run and size: DBSync reads the session's
// parameters and attaches the connection, so the size of the data must not show.
QString database(int clients, int loadLists, int orders) {
    const QString settingsPath = workDir().filePath(QStringLiteral("settings.ini"));
    qputenv("ERP_SETTINGS_FILE", settingsPath.toUtf8());
    base::Settings settings(settingsPath);
    erpdb::Credentials credentials(settings);
    const QString f = workDir().filePath(QStringLiteral("demo_%1_%2_%3.db").arg(clients).arg(loadLists).arg(orders));
    if (!QFile::exists(f)) {
        erpdb::InitOptions options;
        options.demo = true;
        options.demoOptions.clients = clients;
        options.demoOptions.loadLists = loadLists;
        options.demoOptions.orders = orders;
        erpdb::initDatabase(f, options, credentials);
    }
    return f;
}

// The demo as init-db --demo makes it, and one with a hundred times its clients, load lists and
// orders.
const QString& smallDemo() {
    static const QString f = database(24, 3, 120);
    return f;
}
const QString& largeDemo() {
    static const QString f = database(2400, 300, 12000);
    return f;
}

// Runs the loader once; the value of `key` it printed, in seconds (negative on failure).
double measure(const QString& library, const QString& db, const char* key, bool warm) {
    QProcess p;
    QStringList args{library};
    if (!db.isEmpty()) args << QStringLiteral("--dbsync") << db;
    if (warm) args << QStringLiteral("--warm");
    p.start(QStringLiteral(BENCH_LOADER), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2 && parts[0] == key) return parts[1].toDouble() / 1e9;
    }
    return -1;
}

void run(benchmark::State& state, const QString& library, const QString& db, const char* key, bool warm = true) {
    for (auto _ : state) {
        const double seconds = measure(library, db, key, warm);
        if (seconds < 0) {
            state.SkipWithError("the loader failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_LoadEmptyLibrary(benchmark::State& state) {
    run(state, QStringLiteral(BENCH_EMPTY_LIBRARY), {}, "load_ns");
}

// The host's windows are up (Qt's style and fonts are ready), as when a user opens the module.
void BM_LoadModule(benchmark::State& state) { run(state, QStringLiteral(BENCH_MODULE), {}, "load_ns"); }

// The module is the first thing to build a widget in the process: Qt's one-time set-up counts.
void BM_LoadModuleFirstWidgets(benchmark::State& state) {
    run(state, QStringLiteral(BENCH_MODULE), {}, "load_ns", false);
}

void BM_DBSync_SmallDemo(benchmark::State& state) {
    run(state, QStringLiteral(BENCH_MODULE), smallDemo(), "dbsync_ns");
    state.counters["db_kib"] = double(QFileInfo(smallDemo()).size()) / 1024;
}

void BM_DBSync_LargeDemo(benchmark::State& state) {
    run(state, QStringLiteral(BENCH_MODULE), largeDemo(), "dbsync_ns");
    state.counters["db_kib"] = double(QFileInfo(largeDemo()).size()) / 1024;
}

BENCHMARK(BM_LoadEmptyLibrary)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadModule)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadModuleFirstWidgets)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DBSync_SmallDemo)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DBSync_LargeDemo)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
