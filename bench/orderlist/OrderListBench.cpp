// The order list's search on the demo company, through the screen (TF_DigitacaoPedido's
// "&Localiza": list statement, key-2 fill of TORQA.CLAUSULA_IN, item statement, data sets and
// grid), against a baseline measured in the same run: the same statements in the SQLite text
// the engine produces, prepared and stepped to the last row through SQLite's C API (the key-2
// fill as one prepared insert per order in one transaction).
//
//   BM_Search/<orders>/<all>  all=1: every order (custom period over all dates, every
//                             situation); all=0: one order by its number ("=" with the text)
//     screen_s    the search through the screen
//     baseline_s  the raw statements
//     ratio       screen_s / baseline_s            (the goal: at most 1.5)
//     rows        rows listed
//
//   BM_GridFill/<orders>, BM_SelectAll/<orders>, BM_ExpandAll/<orders>   per_row_s: the grid's
//     fill after the search (a refresh of every row), "Selecionar Todos" and "Expandir Ítens"
//     divided by the rows; the 100,000-row figure should stay within 1.2x of the 10,000-row one.
#include "erpdb/Credentials.h"
#include "erpdb/Database.h"
#include "module/framework/U_Datamodule_Library.h"
#include "module/orders/list/PedidoListaRegras.h"
#include "module/orders/list/PedidoListaSql.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Settings.h"
#include "platform/db/engine/Session.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

using base::Variant;
using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// One demo database of `orders` orders, the host's session on it with the data module, and
// the order list open. Made once per size; the former size is released first.
struct Demo {
    QTemporaryDir dir;
    std::unique_ptr<ora::Session> session;
    std::unique_ptr<TDataModule_Library> dm;
    TF_DigitacaoPedido* form = nullptr;
    int orders = 0;

    explicit Demo(int n) : orders(n) {
        const QString settingsPath = dir.filePath(QStringLiteral("settings.ini"));
        qputenv("ERP_SETTINGS_FILE", settingsPath.toUtf8());
        base::Settings settings(settingsPath);
        erpdb::Credentials credentials(settings);
        const QString file = dir.filePath(QStringLiteral("demo.db"));
        erpdb::InitOptions options;
        options.demo = true;
        options.demoOptions.orders = n;
        erpdb::initDatabase(file, options, credentials);
        erpdb::ConnectOptions c;
        c.file = file;
        session = erpdb::connect(c, credentials);
        // the host's user sees every order of the company
        session->execute(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZA_PEDIDOS_USUARIO = 0, "
                                        "VISUALIZAR_PEDIDOS = 1 WHERE USERNAME = USER"));
        session->execute(QStringLiteral("UPDATE TORQA_VEN.EQUIPE_VENDA_USUARIO SET VISUALIZA_PEDIDO_EQUIPE = 1 "
                                        "WHERE USERNAME = USER"));
        dm = std::make_unique<TDataModule_Library>(nullptr, dir.path());
        dm->Database1.SetHandle(session.get());
        form = new TF_DigitacaoPedido();
        form->Show();
    }
    ~Demo() {
        ui::Application()->FreeForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dm.reset();
        session.reset();
    }
};

Demo& demo(int orders) {
    static std::unique_ptr<Demo> current;
    if (!current || current->orders != orders) {
        current.reset();
        current = std::make_unique<Demo>(orders);
    }
    return *current;
}

// The screen set for a search of every order, or of one order number.
pedidos::TPesquisa prepareScreen(TF_DigitacaoPedido& f, const QString& numero) {
    f.ComboCampo->SetItemIndex(static_cast<int>(pedidos::TCampoPesquisa::NumeroPedido));
    f.ComboOperador->SetItemIndex(static_cast<int>(pedidos::TOperador::Igual));
    f.Word_Search->SetText(numero);
    f.ComboPeriodo->SetItemIndex(static_cast<int>(pedidos::TPeriodo::Personalizado));
    f.Data->SetDate(base::EncodeDate(2000, 1, 1));
    f.DataFinal->SetDate(base::EncodeDate(2040, 12, 31));
    f.cbSituacoes->setChecked(true);
    f.cbSituacoesClick(f.cbSituacoes);
    return f.PesquisaDosControles();
}

// A prepared statement of the engine's text for `sql`, bound from `binds` by name.
class Raw {
public:
    Raw(ora::Session& s, const QString& sql, const std::map<QString, Variant>& binds) : db_(s.handle()) {
        const QByteArray text = s.translate(sql).toUtf8();
        if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &st_, nullptr) != SQLITE_OK)
            throw base::Exception(QString::fromUtf8(sqlite3_errmsg(db_)));
        names_ = s.translatedBinds(sql);
        rebind(binds);
    }
    ~Raw() { sqlite3_finalize(st_); }
    void rebind(const std::map<QString, Variant>& binds) {
        sqlite3_reset(st_);
        for (int k = 0; k < names_.size(); ++k) {
            const auto it = binds.find(names_[k]);
            const Variant v = it == binds.end() ? Variant() : it->second;
            switch (v.type()) {
            case Variant::Type::Integer: sqlite3_bind_int64(st_, k + 1, v.rawInt()); break;
            case Variant::Type::Float: sqlite3_bind_double(st_, k + 1, v.rawFloat()); break;
            case Variant::Type::Date: sqlite3_bind_double(st_, k + 1, v.toDate()); break;
            case Variant::Type::Text: {
                const QByteArray u = v.rawText().toUtf8();
                if (u.isEmpty()) sqlite3_bind_null(st_, k + 1);
                else sqlite3_bind_text(st_, k + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
                break;
            }
            default: sqlite3_bind_null(st_, k + 1); break;
            }
        }
    }
    // Steps to the last row; calls `row` on each. Returns the rows.
    template <typename F>
    int64_t run(F&& row) {
        int64_t n = 0;
        int rc;
        while ((rc = sqlite3_step(st_)) == SQLITE_ROW) {
            row(st_);
            ++n;
        }
        if (rc != SQLITE_DONE) throw base::Exception(QString::fromUtf8(sqlite3_errmsg(db_)));
        sqlite3_reset(st_);
        return n;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    QStringList names_;
};

void exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        const QString m = QString::fromUtf8(err);
        sqlite3_free(err);
        throw base::Exception(m);
    }
}

// The search's statements in the engine's SQLite text through the C API.
double baseline(ora::Session& s, const pedidos::TPesquisa& pesquisa, double empresa) {
    const pedidos::TComandoPesquisa comando = pedidos::MontaPesquisa(pedidos::kSqlLista, pesquisa);
    std::map<QString, Variant> binds;
    for (const auto& p : comando.Parametros) binds[p.Nome.toUpper()] = p.Valor;
    binds[QStringLiteral("CODIGO_EMPRESA")] = Variant::FromFloat(empresa);
    for (const char* zero : {"CONSULTA", "SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA"})
        binds[QString::fromLatin1(zero)] = Variant::FromFloat(0);
    QString itens = pedidos::kSqlItemPedido;
    itens.replace(QStringLiteral("/*FILTRO*/"),
                  QStringLiteral(" AND IT.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2) "));
    const QString insere = QStringLiteral("INSERT INTO TORQA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )");
    const QString limpa = QStringLiteral("DELETE TORQA.CLAUSULA_IN WHERE CHAVE = :Chave");

    Raw lista(s, comando.Sql, binds);
    Raw apaga(s, limpa, {{QStringLiteral("CHAVE"), Variant::FromFloat(2)}});
    Raw grava(s, insere, {});
    std::map<QString, Variant> itemBinds{{QStringLiteral("CODIGO_EMPRESA"), Variant::FromFloat(empresa)},
                                         {QStringLiteral("CODIGO_INDICE"), Variant()},
                                         {QStringLiteral("SEQUENCIAL_PEDIDO"), Variant()}};
    Raw item(s, itens, itemBinds);

    const auto t0 = Clock::now();
    std::vector<double> pedidos;
    lista.run([&](sqlite3_stmt* st) {
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(sqlite3_column_value(st, i));
        pedidos.push_back(sqlite3_column_double(st, 0));  // SEQUENCIAL_PEDIDO comes first
    });
    exec(s.handle(), "SAVEPOINT BENCH");
    apaga.run([](sqlite3_stmt*) {});
    double anterior = -1;
    for (double p : pedidos) {
        if (p == anterior) continue;
        anterior = p;
        grava.rebind({{QStringLiteral("CHAVE"), Variant::FromFloat(2)}, {QStringLiteral("DADOS"), Variant::FromFloat(p)}});
        grava.run([](sqlite3_stmt*) {});
    }
    exec(s.handle(), "RELEASE BENCH");
    item.run([](sqlite3_stmt* st) {
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(sqlite3_column_value(st, i));
    });
    return seconds(t0, Clock::now());
}

QString umPedido(Demo& d) {
    return d.session->execute(QStringLiteral("SELECT MAX(NUMERO_PEDIDO) FROM TORQA_VEN.PEDIDO WHERE CODIGO_EMPRESA = 1"))
        .resultSet.rows.front()
        .front()
        .toString();
}

void BM_Search(benchmark::State& state) {
    Demo& d = demo(int(state.range(0)));
    const bool todos = state.range(1) != 0;
    const pedidos::TPesquisa p = prepareScreen(*d.form, todos ? QString() : umPedido(d));
    d.form->B_Localiza->Click();  // the list the search replaces is of the same kind
    double tela = 0, base = 0;
    int64_t linhas = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        d.form->B_Localiza->Click();
        tela += seconds(t0, Clock::now());
        linhas = d.form->MainTable.RecordCount();
        base += baseline(*d.session, p, d.form->EmpresaEscolhida());
    }
    state.counters["screen_s"] = tela / double(state.iterations());
    state.counters["baseline_s"] = base / double(state.iterations());
    state.counters["ratio"] = base > 0 ? tela / base : 0;
    state.counters["rows"] = double(linhas);
}

void BM_GridFill(benchmark::State& state) {
    Demo& d = demo(int(state.range(0)));
    prepareScreen(*d.form, QString());
    d.form->B_Localiza->Click();
    const double rows = d.form->MainTable.RecordCount();
    double t = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        d.form->grd_Pedido->RefreshRows();
        t += seconds(t0, Clock::now());
    }
    state.counters["per_row_s"] = t / double(state.iterations()) / rows;
    state.counters["rows"] = rows;
}

void BM_SelectAll(benchmark::State& state) {
    Demo& d = demo(int(state.range(0)));
    prepareScreen(*d.form, QString());
    d.form->B_Localiza->Click();
    const double rows = d.form->MainTable.RecordCount();
    double t = 0;
    for (auto _ : state) {
        d.form->b_DesmarcarTodos->Click();
        const auto t0 = Clock::now();
        d.form->b_SelecionarTodos->Click();
        t += seconds(t0, Clock::now());
    }
    state.counters["per_row_s"] = t / double(state.iterations()) / rows;
    state.counters["rows"] = rows;
}

void BM_ExpandAll(benchmark::State& state) {
    Demo& d = demo(int(state.range(0)));
    prepareScreen(*d.form, QString());
    d.form->B_Localiza->Click();
    const double rows = d.form->MainTable.RecordCount();
    double t = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        d.form->b_Expandir->Click();
        t += seconds(t0, Clock::now());
        d.form->b_Retrair->Click();
    }
    state.counters["per_row_s"] = t / double(state.iterations()) / rows;
    state.counters["rows"] = rows;
}

BENCHMARK(BM_Search)->Args({100000, 1})->Args({100000, 0})->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_GridFill)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SelectAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExpandAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    erpdb::prepareEngine();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
