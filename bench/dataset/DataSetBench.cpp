// What users wait for in the data-set layer, against raw SQLite on the same connection and
// data, interleaved in one run: walking 100,000 rows with First/Next/FieldByName()->AsFloat,
// and applying 10,000 cached inserts in one transaction. The engine runs the same work on
// ora::Session alone: the floor under the data set, so a figure shows how much is the
// layer's own.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/engine/Session.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

constexpr int kRows = 100000;
constexpr int kInserts = 10000;

struct Fixture {
    std::unique_ptr<ora::Session> session;
    db::TDatabase database;
    Fixture() {
        ora::OpenOptions o;
        o.file = QStringLiteral(":memory:");
        o.user = QStringLiteral("TORQA");
        o.trusted = true;
        session = ora::Session::open(o);
        database.SetDatabaseName(QStringLiteral("Data_Base"));
        database.SetHandle(session.get());
        session->execute("CREATE TABLE TORQA_VEN.ITEM (ID NUMBER(10) PRIMARY KEY, DESCRICAO VARCHAR2(60), VALOR NUMBER(15,2))");
        session->execute("CREATE TABLE TORQA_VEN.DESTINO (ID NUMBER(10) PRIMARY KEY, DESCRICAO VARCHAR2(60), VALOR NUMBER(15,2))");
        session->startTransaction();
        ora::Binds b;
        for (int k = 1; k <= kRows; ++k) {
            b.set("ID", base::Variant::FromInt(k));
            b.set("D", base::Variant::FromText(QStringLiteral("Produto %1").arg(k)));
            b.set("V", base::Variant::FromFloat(k * 1.25));
            session->execute("INSERT INTO TORQA_VEN.ITEM (ID, DESCRICAO, VALOR) VALUES (:ID, :D, :V)", b);
        }
        session->commit();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// ---- walking rows

// Not inlined, so a profiler can count each side alone (valgrind --toggle-collect).
[[gnu::noinline]] double walkRaw() {
    sqlite3* db = fixture().session->handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT ID, DESCRICAO, VALOR FROM \"TORQA_VEN.ITEM\" ORDER BY ID", -1, &st, nullptr);
    double sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        // what a screen keeps of each row: the number and the text
        QString d = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), sqlite3_column_bytes(st, 1));
        sum += sqlite3_column_double(st, 2) + d.size();
    }
    sqlite3_finalize(st);
    return sum;
}

[[gnu::noinline]] double walkQuery() {
    db::TQuery q;
    q.SQL.SetText("SELECT ID, DESCRICAO, VALOR FROM TORQA_VEN.ITEM ORDER BY ID");
    q.Open();
    double sum = 0;
    for (q.First(); !q.Eof(); q.Next())
        sum += q.FieldByName("VALOR")->AsFloat() + q.FieldByName("DESCRICAO")->AsString().size();
    return sum;
}

[[gnu::noinline]] double walkEngine() {
    ora::Binds none;
    double sum = 0;
    fixture().session->forEachRow(QStringLiteral("SELECT ID, DESCRICAO, VALOR FROM TORQA_VEN.ITEM ORDER BY ID"), none,
                                  [&](const std::vector<base::Variant>& row) {
                                      QString d = row[1].toString();
                                      sum += row[2].toFloat() + d.size();
                                  });
    return sum;
}

// ---- cached inserts

void clearDestino() { fixture().session->execute("DELETE FROM TORQA_VEN.DESTINO"); }

[[gnu::noinline]] void insertRaw() {
    sqlite3* db = fixture().session->handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO \"TORQA_VEN.DESTINO\" (ID, DESCRICAO, VALOR) VALUES (?1, ?2, ?3)", -1, &st, nullptr);
    for (int k = 1; k <= kInserts; ++k) {
        QByteArray d = QStringLiteral("Produto %1").arg(k).toUtf8();
        sqlite3_bind_int64(st, 1, k);
        sqlite3_bind_text(st, 2, d.constData(), d.size(), SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 3, k * 1.25);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

[[gnu::noinline]] void insertCached() {
    db::TQuery q;
    db::TUpdateSQL upd;
    upd.InsertSQL.SetText("INSERT INTO TORQA_VEN.DESTINO (ID, DESCRICAO, VALOR) VALUES (:ID, :DESCRICAO, :VALOR)");
    q.SQL.SetText("SELECT ID, DESCRICAO, VALOR FROM TORQA_VEN.DESTINO WHERE 1 = 0");
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    q.Open();
    for (int k = 1; k <= kInserts; ++k) {
        q.Append();
        q.FieldByName("ID")->SetAsInteger(k);
        q.FieldByName("DESCRICAO")->SetAsString(QStringLiteral("Produto %1").arg(k));
        q.FieldByName("VALOR")->SetAsFloat(k * 1.25);
        q.Post();
    }
    fixture().database.StartTransaction();
    q.ApplyUpdates();
    fixture().database.Commit();
    q.CommitUpdates();
}

[[gnu::noinline]] void insertEngine() {
    ora::Session& s = *fixture().session;
    const QString sql = QStringLiteral("INSERT INTO TORQA_VEN.DESTINO (ID, DESCRICAO, VALOR) VALUES (:ID, :DESCRICAO, :VALOR)");
    s.startTransaction();
    ora::Binds b;
    for (int k = 1; k <= kInserts; ++k) {
        b.set(QStringLiteral("ID"), base::Variant::FromInt(k));
        b.set(QStringLiteral("DESCRICAO"), base::Variant::FromText(QStringLiteral("Produto %1").arg(k)));
        b.set(QStringLiteral("VALOR"), base::Variant::FromFloat(k * 1.25));
        s.execute(sql, b);
    }
    s.commit();
}

// ---- the three sides in one run

// Each iteration runs raw SQLite, the engine and the data set one after the other on the same
// connection and data, so the machine's state (caches, clock, other load) is the same for
// all three; the time reported is the data set's, the three and the ratios are counters.
template <class Raw, class Engine, class Ours>
void interleaved(benchmark::State& state, int items, Raw raw, Engine engine, Ours ours,
                 const std::function<void()>& between = {}) {
    fixture();
    using Clock = std::chrono::steady_clock;
    double tRaw = 0, tEngine = 0, tOurs = 0;
    auto timed = [&](auto&& work, double& total) {
        if (between) between();
        const auto t0 = Clock::now();
        work();
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        total += s;
        return s;
    };
    for (auto _ : state) {
        timed(raw, tRaw);
        timed(engine, tEngine);
        state.SetIterationTime(timed(ours, tOurs));
    }
    const double n = double(state.iterations());
    state.counters["raw_ms"] = tRaw / n * 1e3;
    state.counters["engine_ms"] = tEngine / n * 1e3;
    state.counters["ours_ms"] = tOurs / n * 1e3;
    state.counters["ours_raw"] = tOurs / tRaw;
    state.counters["engine_raw"] = tEngine / tRaw;
    state.SetItemsProcessed(state.iterations() * items);
}

void BM_Walk(benchmark::State& state) {
    interleaved(
        state, kRows, [] { benchmark::DoNotOptimize(walkRaw()); }, [] { benchmark::DoNotOptimize(walkEngine()); },
        [] { benchmark::DoNotOptimize(walkQuery()); });
}
BENCHMARK(BM_Walk)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Insert(benchmark::State& state) {
    interleaved(state, kInserts, insertRaw, insertEngine, insertCached, clearDestino);
}
BENCHMARK(BM_Insert)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
