// What users wait for on the load-list screens, on demo companies of 10,000 and 100,000 orders
// (made once per run; every order is given a typist and no sales team, so the plain screen
// offers the closed ones):
//   BM_Candidatos/<modo>    opening the candidates of the plain screen by team (0) and by region
//                           (1) over the whole period on both companies; counters: rows of each,
//                           us per row of each, and per_row_ratio (100,000 / 10,000; goal <= 1.5)
//   BM_AdicionaTodos/<lista> ">>" of 200 and of 2,000 handed-over candidates onto a new list (0)
//                           and onto a list shown (1), each run undone; counters: us per order of
//                           each and per_order_ratio (2,000 / 200; goal <= 1.5)
//   BM_GerarRomaneio        the order list's hand-over of 100,000 listed orders to key 2 against
//                           one INSERT ... SELECT of the same keys; counter ratio (goal <= 2);
//                           walk_s: the walk over the list alone, nothing written
#include "erpdb/Credentials.h"
#include "erpdb/Database.h"
#include "module/framework/U_Datamodule_Library.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/list/RomaneioSql.h"
#include "module/orders/list/U_Adiciona_Pedido_Romaneio.h"
#include "platform/base/Settings.h"
#include "platform/db/Query.h"
#include "platform/db/engine/Session.h"
#include "platform/ui/Scripted.h"

#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

QTemporaryDir& workDir() {
    static QTemporaryDir dir;
    return dir;
}

// One demo company per size, opened on the host's user; the one shared data module is put on
// the company in use.
struct Empresa {
    std::unique_ptr<ora::Session> session;
};

TDataModule_Library& modulo() {
    static TDataModule_Library dm(nullptr, workDir().path());
    return dm;
}

Empresa& empresa(int orders) {
    static std::map<int, Empresa> empresas;
    Empresa& e = empresas[orders];
    if (e.session) {
        modulo().Database1.SetHandle(e.session.get());
        return e;
    }
    const QString settingsPath = workDir().filePath(QStringLiteral("settings.ini"));
    qputenv("ERP_SETTINGS_FILE", settingsPath.toUtf8());
    base::Settings settings(settingsPath);
    erpdb::Credentials credentials(settings);
    const QString f = workDir().filePath(QStringLiteral("demo_%1.db").arg(orders));
    erpdb::InitOptions options;
    options.demo = true;
    options.demoOptions.orders = orders;
    erpdb::initDatabase(f, options, credentials);
    erpdb::ConnectOptions c;
    c.file = f;
    e.session = erpdb::connect(c, credentials);
    e.session->execute(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET ID_EQUIPE_VENDA = NULL, USUARIO_DIGITACAO = 'VENDAS'"));
    e.session->execute(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 0 WHERE USERNAME = USER"));
    modulo().Database1.SetHandle(e.session.get());
    return e;
}

TContextoLista contexto() {
    TContextoLista c;
    c.CodigoEmpresa = 1;
    c.Data = base::EncodeDate(2000, 1, 1);
    c.DataFinal = base::EncodeDate(2100, 12, 31);
    return c;
}

// Seconds to open the candidates, and their rows.
std::pair<double, int> abreCandidatos(int orders, romaneio::TModo modo) {
    empresa(orders);
    db::TQuery q;
    q.SQL.SetText(romaneio::SqlCandidatos(romaneio::TTela::Romaneio, modo, false));
    if (auto* p = q.Params().FindParam(QStringLiteral("CODIGO_EQUIPE_VENDA"))) p->SetAsString(QStringLiteral("0"));
    if (auto* p = q.Params().FindParam(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))) p->SetAsFloat(0);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(1);
    q.ParamByName(QStringLiteral("DATA"))->SetAsDateTime(base::EncodeDate(2000, 1, 1));
    q.ParamByName(QStringLiteral("DATA_FINAL"))->SetAsDateTime(base::EncodeDate(2100, 12, 31));
    q.ParamByName(QStringLiteral("FILTRAR_DATA"))->SetAsFloat(1);
    q.ParamByName(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO"))->SetAsFloat(0);
    const auto t = Clock::now();
    q.Open();
    q.Last();
    return {since(t), int(q.RecordCount())};
}

void BM_Candidatos(benchmark::State& state) {
    const auto modo = state.range(0) == 0 ? romaneio::TModo::Equipe : romaneio::TModo::Regiao;
    double pequeno = 0, grande = 0;
    int linhasPequeno = 0, linhasGrande = 0;
    for (auto _ : state) {
        const auto [tp, lp] = abreCandidatos(10000, modo);
        const auto [tg, lg] = abreCandidatos(100000, modo);
        pequeno += tp;
        grande += tg;
        linhasPequeno = lp;
        linhasGrande = lg;
        state.SetIterationTime(tp + tg);
    }
    const double n = double(state.iterations());
    state.counters["rows_10k"] = linhasPequeno;
    state.counters["rows_100k"] = linhasGrande;
    state.counters["us_per_row_10k"] = pequeno / n / std::max(1, linhasPequeno) * 1e6;
    state.counters["us_per_row_100k"] = grande / n / std::max(1, linhasGrande) * 1e6;
    state.counters["per_row_ratio"] = (grande / std::max(1, linhasGrande)) / (pequeno / std::max(1, linhasPequeno));
}

// Seconds of ">>" of `quantos` handed-over candidates on the 100,000-order company, onto a new
// list or (mostrada) onto a list that already shows one of them; undone afterwards.
double adicionaTodos(int quantos, bool mostrada) {
    Empresa& e = empresa(100000);
    LimpaClausulaIn(2);
    e.session->execute(QStringLiteral(
        "INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 2, SEQUENCIAL_PEDIDO FROM (SELECT SEQUENCIAL_PEDIDO "
        "FROM TORQA_VEN.PEDIDO WHERE FECHADO = 1 AND SITUACAO NOT IN ('C', 'R', 'E') AND SEQUENCIAL_ROMANEIO IS NULL "
        "AND NVL(SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B') ORDER BY SEQUENCIAL_PEDIDO) WHERE ROWNUM <= %1")
                               .arg(quantos + (mostrada ? 1 : 0)));
    TF_AdicionaPedidoRomaneio f;
    f.LeContexto = [] { return contexto(); };
    f.vFiltro_digitacao_pedido = QStringLiteral("R");
    SubstituiTextoSQL(f.Q_PedidosRegiao, romaneio::kMarcadorFiltroPedidos, romaneio::kFiltroPedidosListados);
    f.FormShow(&f);
    if (mostrada) {
        f.DBGrid1->View()->selectionModel()->select(f.DBGrid1->View()->model()->index(0, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        f.b_Adiciona->Click();
    }
    const auto t = Clock::now();
    f.b_Adiciona_Todos->Click();
    const double s = since(t);
    e.session->execute(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0 "
                                      "WHERE SEQUENCIAL_ROMANEIO = %1")
                           .arg(f.sequencial_romaneio));
    e.session->execute(QStringLiteral("DELETE FROM TORQA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1").arg(f.sequencial_romaneio));
    return s;
}

void BM_AdicionaTodos(benchmark::State& state) {
    const bool mostrada = state.range(0) == 1;
    double poucos = 0, muitos = 0;
    for (auto _ : state) {
        const double p = adicionaTodos(200, mostrada);
        const double m = adicionaTodos(2000, mostrada);
        poucos += p;
        muitos += m;
        state.SetIterationTime(p + m);
    }
    const double n = double(state.iterations());
    state.counters["us_per_order_200"] = poucos / n / 200 * 1e6;
    state.counters["us_per_order_2000"] = muitos / n / 2000 * 1e6;
    state.counters["per_order_ratio"] = (muitos / 2000) / (poucos / 200);
}

void BM_GerarRomaneio(benchmark::State& state) {
    Empresa& e = empresa(100000);
    db::TQuery lista;
    lista.SQL.SetText(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM TORQA_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO"));
    lista.Open();
    lista.Last();
    double modulo = 0, conjunto = 0, percurso = 0;
    int linhas = 0;
    for (auto _ : state) {
        LimpaClausulaIn(2);
        auto t = Clock::now();
        linhas = romaneio::InsereListados(lista, 2);
        const double m = since(t);
        LimpaClausulaIn(2);
        t = Clock::now();
        e.session->execute(QStringLiteral(
            "INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 2, SEQUENCIAL_PEDIDO FROM TORQA_VEN.PEDIDO"));
        const double c = since(t);
        // the walk alone: the list's rows read as the hand-over reads them, nothing written
        t = Clock::now();
        lista.DisableControls();
        double soma = 0;
        for (lista.First(); !lista.Eof(); lista.Next()) soma += lista.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
        lista.EnableControls();
        benchmark::DoNotOptimize(soma);
        percurso += since(t);
        modulo += m;
        conjunto += c;
        state.SetIterationTime(m + c);
    }
    state.counters["walk_s"] = percurso / double(state.iterations());
    state.counters["orders"] = linhas;
    state.counters["module_s"] = modulo / double(state.iterations());
    state.counters["insert_select_s"] = conjunto / double(state.iterations());
    state.counters["ratio"] = modulo / conjunto;
}

}  // namespace

BENCHMARK(BM_Candidatos)->Arg(0)->Arg(1)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdicionaTodos)->Arg(0)->Arg(1)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GerarRomaneio)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ScriptedDialogs dialogs;  // the steps ask nothing; a message would be answered OK
    ui::ScriptedModalRunner modal;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
