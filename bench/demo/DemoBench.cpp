// The demo's order step (100,000 orders with their items, load lists, invoices and the rest)
// written through the engine, against the same rows written with raw prepared SQLite
// statements, in the same run: the generator runs once and every row goes to two databases of
// the same kind (in memory, the demo's reference rows already there), one through the engine
// and one raw, each insert timed. Counters:
//   generation_s  the generator alone (the run less both sides' inserts)
//   engine_s      generation and the engine's inserts: the order step as init-db runs it
//                 (the clients' pending totals filled from the orders after the commit included)
//   raw_s         generation and the raw inserts
//   ratio         engine_s / raw_s               (the goal: at most 2)
//   insert_ratio  the engine's inserts / the raw inserts
#include "erpdb/Database.h"
#include "erpdb/Schema.h"
#include "erpdb/demo/DemoGenerator.h"
#include "erpdb/demo/SalesDemo.h"
#include "platform/base/Exceptions.h"
#include "platform/db/engine/Session.h"

#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <map>
#include <memory>

namespace {

using erpdb::demo::DemoTable;
using erpdb::demo::RowWriter;

constexpr uint64_t kSeed = 51730;

// Positional prepared statements on the engine's own SQLite connection; values bound as the
// engine binds them (an empty text is NULL).
class RawWriter : public RowWriter {
public:
    explicit RawWriter(sqlite3* db) : db_(db) {}
    ~RawWriter() override {
        for (auto& [key, st] : statements_)
            sqlite3_finalize(st.stmt);
    }
    void insert(const DemoTable& table, const std::vector<base::Variant>& row) override {
        // the same statements as the engine's writer: the columns the row has values for
        const uint64_t nulls = erpdb::demo::nullColumns(table, row);
        Statement& st = statements_[{&table, nulls}];
        if (!st.stmt) {
            st.columns = erpdb::demo::presentColumns(table, nulls);
            QStringList names, marks;
            for (size_t k = 0; k < st.columns.size(); ++k) {
                names << table.columns[st.columns[k]];
                marks << QStringLiteral("?%1").arg(k + 1);
            }
            const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                    .arg(table.name, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
            if (sqlite3_prepare_v3(db_, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &st.stmt, nullptr) != SQLITE_OK)
                throw base::Exception(QString::fromUtf8(sqlite3_errmsg(db_)));
        }
        for (size_t i = 0; i < st.columns.size(); ++i) {
            const base::Variant& v = row[size_t(st.columns[i])];
            const int k = int(i) + 1;
            switch (v.type()) {
            case base::Variant::Type::Integer: sqlite3_bind_int64(st.stmt, k, v.rawInt()); break;
            case base::Variant::Type::Float: sqlite3_bind_double(st.stmt, k, v.rawFloat()); break;
            case base::Variant::Type::Date: sqlite3_bind_double(st.stmt, k, v.toDate()); break;
            case base::Variant::Type::Text: {
                if (v.rawText().isEmpty()) {
                    sqlite3_bind_null(st.stmt, k);
                    break;
                }
                const QByteArray u = v.rawText().toUtf8();
                sqlite3_bind_text(st.stmt, k, u.constData(), int(u.size()), SQLITE_TRANSIENT);
                break;
            }
            default: sqlite3_bind_null(st.stmt, k); break;
            }
        }
        const int rc = sqlite3_step(st.stmt);
        sqlite3_reset(st.stmt);
        if (rc != SQLITE_DONE)
            throw base::Exception(QString::fromUtf8(sqlite3_errmsg(db_)));
    }

private:
    struct Statement {
        sqlite3_stmt* stmt = nullptr;
        std::vector<int> columns;
    };
    sqlite3* db_;
    std::map<std::pair<const DemoTable*, uint64_t>, Statement> statements_;
};

// Writes every row to both writers, timing each side: both see the same machine load, row by
// row (a loaded machine makes separate runs drift apart).
class TimedTee : public RowWriter {
public:
    TimedTee(RowWriter& engine, RowWriter& raw) : engine_(engine), raw_(raw) {}
    void insert(const DemoTable& table, const std::vector<base::Variant>& row) override {
        using Clock = std::chrono::steady_clock;
        // alternate which side goes first, so that neither always finds the row warm
        RowWriter& first = (rows_ & 1) ? raw_ : engine_;
        RowWriter& second = (rows_ & 1) ? engine_ : raw_;
        const auto t0 = Clock::now();
        first.insert(table, row);
        const auto t1 = Clock::now();
        second.insert(table, row);
        const auto t2 = Clock::now();
        const double a = std::chrono::duration<double>(t1 - t0).count(), b = std::chrono::duration<double>(t2 - t1).count();
        ((rows_ & 1) ? raw : engine) += a;
        ((rows_ & 1) ? engine : raw) += b;
        ++rows_;
    }
    double engine = 0, raw = 0;

private:
    RowWriter& engine_;
    RowWriter& raw_;
    long rows_ = 0;
};

// A database with the demo's reference rows and printed load lists, as a demo with `orders`
// orders has them.
std::unique_ptr<ora::Session> referenceDatabase(const QString& file, int orders, erpdb::demo::DemoSummary& summary) {
    ora::OpenOptions o;
    o.file = file;
    o.user = QStringLiteral("ADMIN");
    o.trusted = true;
    std::unique_ptr<ora::Session> s = ora::Session::open(o);
    erpdb::createSchema(*s);
    erpdb::demo::DemoOptions options;
    options.seed = kSeed;
    options.clients = std::max(options.clients, orders / 40);
    options.orders = 2 * options.loadLists;
    summary = erpdb::demo::generateDemo(*s, options, QStringLiteral("ADMIN"));
    return s;
}

void BM_DemoOrders_EngineVsRawSqlite(benchmark::State& state) {
    erpdb::prepareEngine();
    const int orders = int(state.range(0));
    double engine = 0, raw = 0, total = 0;
    long items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        erpdb::demo::DemoSummary summary;
        QTemporaryDir dir;
        std::unique_ptr<ora::Session> engineDb = referenceDatabase(dir.filePath(QStringLiteral("engine.db")), orders, summary);
        std::unique_ptr<ora::Session> rawDb = referenceDatabase(dir.filePath(QStringLiteral("raw.db")), orders, summary);
        erpdb::demo::SalesCatalog catalog = erpdb::demo::salesCatalog(kSeed, summary.clients, 9, summary.clients + 1);
        erpdb::demo::assignRegions(*engineDb, catalog);
        erpdb::demo::OrderKeys keys = erpdb::demo::readOrderKeys(*engineDb);
        erpdb::demo::SessionWriter engineWriter(*engineDb);
        RawWriter rawWriter(rawDb->handle());
        TimedTee tee(engineWriter, rawWriter);
        // as the demo does: the orders go in without the pending totals' trigger, which is put
        // back (totals filled from the orders) after the commit
        erpdb::OrderTotalsSuspended totals(*engineDb);
        state.ResumeTiming();

        const auto t0 = std::chrono::steady_clock::now();
        engineDb->startTransaction();
        rawDb->startTransaction();
        const erpdb::demo::OrderSummary made = erpdb::demo::generateOrders(tee, catalog, kSeed, orders - summary.orders, keys);
        const auto t1 = std::chrono::steady_clock::now();
        engineDb->commit();
        totals.restore();
        const auto t2 = std::chrono::steady_clock::now();
        rawDb->commit();
        const auto t3 = std::chrono::steady_clock::now();
        // both databases hold the same rows
        for (const char* sql : {"SELECT COUNT(*) FROM TORQA_VEN.PEDIDO", "SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO",
                                "SELECT SUM(VALOR_TOTAL) FROM TORQA_VEN.PEDIDO"}) {
            const QString q = QString::fromLatin1(sql);
            if (!(engineDb->execute(q).resultSet.rows.at(0).at(0) == rawDb->execute(q).resultSet.rows.at(0).at(0)))
                state.SkipWithError(("the two databases differ: " + std::string(sql)).c_str());
        }
        total += std::chrono::duration<double>(t1 - t0).count();
        engine += tee.engine + std::chrono::duration<double>(t2 - t1).count();
        raw += tee.raw + std::chrono::duration<double>(t3 - t2).count();
        total += std::chrono::duration<double>(t3 - t1).count();
        items += made.items;
    }
    const double runs = double(state.iterations());
    const double generation = (total - engine - raw) / runs;
    state.counters["generation_s"] = generation;
    state.counters["engine_s"] = generation + engine / runs;
    state.counters["raw_s"] = generation + raw / runs;
    state.counters["ratio"] = (generation + engine / runs) / (generation + raw / runs);
    state.counters["insert_ratio"] = engine / raw;
    state.counters["items"] = double(items) / runs;
    state.SetItemsProcessed(state.iterations() * orders);
}
BENCHMARK(BM_DemoOrders_EngineVsRawSqlite)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
