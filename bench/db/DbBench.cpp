// The dialect layer's cost against raw SQLite on the same connection and data: a point
// select by key through the statement cache, a 100,000-row scan, and (when the PL/SQL
// interpreter is built) a block of three statements against the three run one by one.
// Also the price of durability: one-row commits per second on a file with the engine's
// synchronous = FULL against the same commits at NORMAL, in one run (BENCH_DB_DIR: where the
// files go, a disk that syncs; the current directory by default).
#include "platform/db/engine/Session.h"

#include "platform/base/DateTime.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/db/plsql/Plsql.h"

namespace {

constexpr int kRows = 100000;

struct Fixture {
    std::unique_ptr<ora::Session> session;
    Fixture() {
        ora::OpenOptions o;
        o.file = QStringLiteral(":memory:");
        o.user = QStringLiteral("TORQA");
        o.trusted = true;
        session = ora::Session::open(o);
        session->execute("CREATE TABLE TORQA_VEN.ITEM (ID NUMBER(10) PRIMARY KEY, DESCRICAO VARCHAR2(60), VALOR NUMBER(15,2), DATA DATE)");
        session->execute("CREATE TABLE TORQA_VEN.CONTADOR (ID NUMBER(10) PRIMARY KEY, N NUMBER(10))");
        session->execute("INSERT INTO TORQA_VEN.CONTADOR VALUES (1, 0)");
        session->startTransaction();
        ora::Binds b;
        const double day = base::EncodeDate(2024, 1, 1);
        for (int k = 1; k <= kRows; ++k) {
            b.set("ID", base::Variant::FromInt(k));
            b.set("D", base::Variant::FromText(QStringLiteral("Produto %1").arg(k)));
            b.set("V", base::Variant::FromFloat(k * 1.25));
            b.set("DT", base::Variant::FromDate(day + k % 365));
            session->execute("INSERT INTO TORQA_VEN.ITEM (ID, DESCRICAO, VALOR, DATA) VALUES (:ID, :D, :V, :DT)", b);
        }
        session->commit();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

struct Row {
    double id = 0;
    QString descricao;
    double valor = 0;
    double data = 0;
};

QString columnText(sqlite3_stmt* st, int i) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
}

void BM_PointSelect_RawSqlite(benchmark::State& state) {
    sqlite3* db = fixture().session->handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT DESCRICAO, VALOR, DATA FROM \"TORQA_VEN.ITEM\" WHERE ID = ?1", -1, &st, nullptr);
    int key = 1;
    for (auto _ : state) {
        sqlite3_bind_int64(st, 1, key);
        Row r;
        if (sqlite3_step(st) == SQLITE_ROW) {
            r.descricao = columnText(st, 0);
            r.valor = sqlite3_column_double(st, 1);
            r.data = sqlite3_column_double(st, 2);
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(r);
        key = key % kRows + 7;
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_PointSelect_RawSqlite);

void BM_PointSelect_Session(benchmark::State& state) {
    ora::Session& s = *fixture().session;
    ora::Binds b;
    int key = 1;
    for (auto _ : state) {
        b.set("ID", base::Variant::FromInt(key));
        ora::ExecResult r = s.execute("SELECT DESCRICAO, VALOR, DATA FROM TORQA_VEN.ITEM WHERE ID = :ID", b);
        benchmark::DoNotOptimize(r);
        key = key % kRows + 7;
    }
}
BENCHMARK(BM_PointSelect_Session);

void BM_Scan100k_RawSqlite(benchmark::State& state) {
    sqlite3* db = fixture().session->handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT ID, DESCRICAO, VALOR, DATA FROM \"TORQA_VEN.ITEM\"", -1, &st, nullptr);
    for (auto _ : state) {
        std::vector<Row> rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            Row r;
            r.id = sqlite3_column_double(st, 0);
            r.descricao = columnText(st, 1);
            r.valor = sqlite3_column_double(st, 2);
            r.data = sqlite3_column_double(st, 3);
            rows.push_back(std::move(r));
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_finalize(st);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Scan100k_RawSqlite)->Unit(benchmark::kMillisecond);

void BM_Scan100k_Session(benchmark::State& state) {
    ora::Session& s = *fixture().session;
    for (auto _ : state) {
        ora::ExecResult r = s.execute("SELECT ID, DESCRICAO, VALOR, DATA FROM TORQA_VEN.ITEM");
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Scan100k_Session)->Unit(benchmark::kMillisecond);

// the same scan streamed (Session::forEachRow) into the raw loop's rows
void BM_Scan100k_SessionStreamed(benchmark::State& state) {
    ora::Session& s = *fixture().session;
    ora::Binds b;
    for (auto _ : state) {
        std::vector<Row> rows;
        s.forEachRow("SELECT ID, DESCRICAO, VALOR, DATA FROM TORQA_VEN.ITEM", b, [&](const std::vector<base::Variant>& v) {
            Row r;
            r.id = v[0].rawFloat();
            r.descricao = v[1].rawText();
            r.valor = v[2].rawFloat();
            r.data = v[3].toDate();
            rows.push_back(std::move(r));
        });
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Scan100k_SessionStreamed)->Unit(benchmark::kMillisecond);

// The ratios in one loop: raw and session take turns in small batches, so that both see the
// same machine load (a loaded machine makes separate runs drift apart). Counters: ns per
// operation of each and their ratio.
template <typename Raw, typename Ses>
void interleaved(benchmark::State& state, int batch, Raw raw, Ses ses) {
    using Clock = std::chrono::steady_clock;
    double rawNs = 0, sesNs = 0;
    long ops = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int k = 0; k < batch; ++k) raw();
        auto t1 = Clock::now();
        for (int k = 0; k < batch; ++k) ses();
        auto t2 = Clock::now();
        rawNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        sesNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        ops += batch;
    }
    state.counters["raw_ns"] = rawNs / double(ops);
    state.counters["session_ns"] = sesNs / double(ops);
    state.counters["ratio"] = sesNs / rawNs;
}

void BM_Ratio_PointSelect(benchmark::State& state) {
    sqlite3* db = fixture().session->handle();
    ora::Session& s = *fixture().session;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT DESCRICAO, VALOR, DATA FROM \"TORQA_VEN.ITEM\" WHERE ID = ?1", -1, &st, nullptr);
    int rawKey = 1, sesKey = 1;
    ora::Binds b;
    interleaved(
        state, 200,
        [&] {
            sqlite3_bind_int64(st, 1, rawKey);
            Row r;
            if (sqlite3_step(st) == SQLITE_ROW) {
                r.descricao = columnText(st, 0);
                r.valor = sqlite3_column_double(st, 1);
                r.data = sqlite3_column_double(st, 2);
            }
            sqlite3_reset(st);
            benchmark::DoNotOptimize(r);
            rawKey = rawKey % kRows + 7;
        },
        [&] {
            b.set("ID", base::Variant::FromInt(sesKey));
            ora::ExecResult r = s.execute("SELECT DESCRICAO, VALOR, DATA FROM TORQA_VEN.ITEM WHERE ID = :ID", b);
            benchmark::DoNotOptimize(r);
            sesKey = sesKey % kRows + 7;
        });
    sqlite3_finalize(st);
}
BENCHMARK(BM_Ratio_PointSelect)->MinTime(2);

void rawScan(sqlite3_stmt* st) {
    std::vector<Row> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        Row r;
        r.id = sqlite3_column_double(st, 0);
        r.descricao = columnText(st, 1);
        r.valor = sqlite3_column_double(st, 2);
        r.data = sqlite3_column_double(st, 3);
        rows.push_back(std::move(r));
    }
    sqlite3_reset(st);
    benchmark::DoNotOptimize(rows);
}

void BM_Ratio_Scan100k(benchmark::State& state) {
    sqlite3* db = fixture().session->handle();
    ora::Session& s = *fixture().session;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT ID, DESCRICAO, VALOR, DATA FROM \"TORQA_VEN.ITEM\"", -1, &st, nullptr);
    interleaved(
        state, 1, [&] { rawScan(st); },
        [&] {
            ora::ExecResult r = s.execute("SELECT ID, DESCRICAO, VALOR, DATA FROM TORQA_VEN.ITEM");
            benchmark::DoNotOptimize(r);
        });
    sqlite3_finalize(st);
}
BENCHMARK(BM_Ratio_Scan100k)->MinTime(3)->Unit(benchmark::kMillisecond);

void BM_Ratio_Scan100kStreamed(benchmark::State& state) {
    sqlite3* db = fixture().session->handle();
    ora::Session& s = *fixture().session;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT ID, DESCRICAO, VALOR, DATA FROM \"TORQA_VEN.ITEM\"", -1, &st, nullptr);
    ora::Binds b;
    interleaved(
        state, 1, [&] { rawScan(st); },
        [&] {
            std::vector<Row> rows;
            s.forEachRow("SELECT ID, DESCRICAO, VALOR, DATA FROM TORQA_VEN.ITEM", b, [&](const std::vector<base::Variant>& v) {
                Row r;
                r.id = v[0].rawFloat();
                r.descricao = v[1].rawText();
                r.valor = v[2].rawFloat();
                r.data = v[3].toDate();
                rows.push_back(std::move(r));
            });
            benchmark::DoNotOptimize(rows);
        });
    sqlite3_finalize(st);
}
BENCHMARK(BM_Ratio_Scan100kStreamed)->MinTime(3)->Unit(benchmark::kMillisecond);

// One-row commits: the same INSERT on two files, one as the engine opens it (synchronous =
// FULL: the WAL is synced at every commit) and one switched to NORMAL (synced at checkpoints
// only, so a power failure may lose the last commits). Counters: commits per second of each.
void BM_Ratio_CommitFullVsNormal(benchmark::State& state) {
    const QByteArray where = qgetenv("BENCH_DB_DIR");
    QTemporaryDir dir((where.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(where)) + QStringLiteral("/bench_db_XXXXXX"));
    if (!dir.isValid()) {
        state.SkipWithError("no directory for the database files");
        return;
    }
    auto open = [&](const QString& name) {
        ora::OpenOptions o;
        o.file = dir.filePath(name);
        o.user = QStringLiteral("TORQA");
        o.trusted = true;
        auto s = ora::Session::open(o);
        s->execute("CREATE TABLE TORQA_VEN.PEDIDO_LOG (ID NUMBER(10) PRIMARY KEY, TEXTO VARCHAR2(60))");
        return s;
    };
    auto full = open(QStringLiteral("full.db"));
    auto normal = open(QStringLiteral("normal.db"));
    sqlite3_exec(normal->handle(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    const char* const insert = "INSERT INTO TORQA_VEN.PEDIDO_LOG (ID, TEXTO) VALUES (:ID, 'pedido gravado')";
    ora::Binds fb, nb;
    int fullId = 0, normalId = 0;
    interleaved(
        state, 20,
        [&] {
            nb.set("ID", base::Variant::FromInt(++normalId));
            normal->execute(insert, nb);
        },
        [&] {
            fb.set("ID", base::Variant::FromInt(++fullId));
            full->execute(insert, fb);
        });
    // interleaved() names them raw/session: here NORMAL/FULL
    state.counters["normal_commits_per_s"] = 1e9 / state.counters["raw_ns"];
    state.counters["full_commits_per_s"] = 1e9 / state.counters["session_ns"];
    state.counters["full_over_normal_time"] = state.counters["ratio"];
}
BENCHMARK(BM_Ratio_CommitFullVsNormal)->MinTime(2)->Unit(benchmark::kMicrosecond);

// What a generator does for every row it writes, inside one transaction: the next key from
// a sequence (SELECT ... NEXTVAL FROM DUAL), then the INSERT with it.
// On a file, as init-db writes one.
void BM_NextvalThenInsert_InTransaction(benchmark::State& state) {
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench_db_XXXXXX"));
    ora::OpenOptions o;
    o.file = dir.filePath(QStringLiteral("seq.db"));
    o.user = QStringLiteral("TORQA");
    o.trusted = true;
    auto s = ora::Session::open(o);
    s->execute("CREATE TABLE TORQA_VEN.ITEM_PEDIDO (ID NUMBER(10) PRIMARY KEY, DESCRICAO VARCHAR2(60), VALOR NUMBER(15,2))");
    s->execute("CREATE SEQUENCE TORQA_VEN.SQ_ITEM_PEDIDO");
    ora::Binds b;
    b.set("D", base::Variant::FromText(QStringLiteral("Item do pedido")));
    b.set("V", base::Variant::FromFloat(12.5));
    s->startTransaction();
    for (auto _ : state) {
        const base::Variant id = s->execute("SELECT TORQA_VEN.SQ_ITEM_PEDIDO.NEXTVAL FROM DUAL").resultSet.rows[0][0];
        b.set("ID", id);
        s->execute("INSERT INTO TORQA_VEN.ITEM_PEDIDO (ID, DESCRICAO, VALOR) VALUES (:ID, :D, :V)", b);
    }
    s->commit();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NextvalThenInsert_InTransaction);

// Three statements (read, update, read back) as the module runs them one by one, and as
// one anonymous block.
const char* const kRead = "SELECT VALOR FROM TORQA_VEN.ITEM WHERE ID = :ID";
const char* const kUpdate = "UPDATE TORQA_VEN.CONTADOR SET N = N + 1 WHERE ID = 1";
const char* const kInsertLog = "UPDATE TORQA_VEN.ITEM SET VALOR = VALOR + 0 WHERE ID = :ID";

void BM_ThreeStatements_Direct(benchmark::State& state) {
    ora::Session& s = *fixture().session;
    ora::Binds b;
    b.set("ID", base::Variant::FromInt(10));
    for (auto _ : state) {
        s.execute(kRead, b);
        s.execute(kUpdate, b);
        s.execute(kInsertLog, b);
    }
}
BENCHMARK(BM_ThreeStatements_Direct);

void BM_ThreeStatements_Block(benchmark::State& state) {
    plsql::install();
    ora::Session& s = *fixture().session;
    ora::Binds b;
    b.set("ID", base::Variant::FromInt(10));
    b.set("V", base::Variant());
    const QString block = QStringLiteral(
        "DECLARE V_VALOR NUMBER; BEGIN "
        "SELECT VALOR INTO V_VALOR FROM TORQA_VEN.ITEM WHERE ID = :ID; "
        "UPDATE TORQA_VEN.CONTADOR SET N = N + 1 WHERE ID = 1; "
        "UPDATE TORQA_VEN.ITEM SET VALOR = VALOR + 0 WHERE ID = :ID; "
        "END;");
    for (auto _ : state) s.execute(block, b);
}
BENCHMARK(BM_ThreeStatements_Block);

void BM_Ratio_ThreeStatementsBlock(benchmark::State& state) {
    plsql::install();
    ora::Session& s = *fixture().session;
    ora::Binds b;
    b.set("ID", base::Variant::FromInt(10));
    const QString block = QStringLiteral(
        "DECLARE V_VALOR NUMBER; BEGIN "
        "SELECT VALOR INTO V_VALOR FROM TORQA_VEN.ITEM WHERE ID = :ID; "
        "UPDATE TORQA_VEN.CONTADOR SET N = N + 1 WHERE ID = 1; "
        "UPDATE TORQA_VEN.ITEM SET VALOR = VALOR + 0 WHERE ID = :ID; "
        "END;");
    interleaved(
        state, 50,
        [&] {
            s.execute(kRead, b);
            s.execute(kUpdate, b);
            s.execute(kInsertLog, b);
        },
        [&] { s.execute(block, b); });
}
BENCHMARK(BM_Ratio_ThreeStatementsBlock)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
