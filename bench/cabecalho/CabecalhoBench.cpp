// The client exit of a new order as users wait for it: the agent typed, then the client (a
// chain client with a head office, the one with the most orders) typed and left, under the
// region filter, with every proposal and address check it runs. Measured on demos of 10,000
// and 100,000 orders in the same run; the larger must stay within 1.3x of the smaller (no
// statement of the exit reads the orders of the company). Counters: saida_ms (one exit),
// razao (on the larger: its time / the smaller's).
#include "erpdb/Database.h"
#include "erpdb/Schema.h"
#include "erpdb/demo/DemoGenerator.h"
#include "module/framework/U_Datamodule_Library.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/db/engine/Session.h"
#include "platform/ui/Scripted.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

namespace {

std::map<int, double> g_saida;  // orders -> seconds per exit

class Demo {
public:
    explicit Demo(int orders) {
        erpdb::prepareEngine();
        ora::OpenOptions o;
        o.file = QStringLiteral("file:cabecalho_bench_%1?mode=memory&cache=shared").arg(orders);
        o.user = QStringLiteral("ADMIN");
        o.trusted = true;
        session_ = ora::Session::open(o);
        erpdb::createSchema(*session_);
        erpdb::demo::DemoOptions d;
        d.orders = orders;
        erpdb::demo::generateDemo(*session_, d, QStringLiteral("ADMIN"));
        auto& s = *session_;
        for (const char* sql :
             {"UPDATE TORQA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R'",
              "INSERT INTO TORQA_FIN.CEP (CEP, CODIGO_CIDADE) SELECT DISTINCT E.CEP, (SELECT MIN(ID_CIDADE) FROM "
              "TORQA_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE IS NOT NULL) FROM TORQA_VEN.ENTIDADE E WHERE E.CEP IS NOT NULL "
              "AND NOT EXISTS (SELECT 1 FROM TORQA_FIN.CEP C WHERE C.CEP = E.CEP)",
              "INSERT INTO TORQA_FIN.CEP (CEP, CODIGO_CIDADE) SELECT DISTINCT L.CEP, (SELECT MIN(ID_CIDADE) FROM "
              "TORQA_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE IS NOT NULL) FROM TORQA_FIN.CLIENTE L WHERE L.CEP IS NOT NULL "
              "AND NOT EXISTS (SELECT 1 FROM TORQA_FIN.CEP C WHERE C.CEP = L.CEP)",
              "UPDATE TORQA_VEN.ENTIDADE SET ATIVA = 1"})
            s.execute(QString::fromLatin1(sql));
        // The chain client with the most orders, and a representative of its own region.
        const ora::ExecResult r = s.execute(QStringLiteral(
            "SELECT C.CODIGO_CLIENTE, ER.CODIGO_ENTIDADE FROM TORQA_FIN.CLIENTE C, TORQA_FIN.CLIENTE_REPRESENTANTE CR, "
            "TORQA_FIN.REPRESENTANTE R, TORQA_VEN.ENTIDADE ER, TORQA_FIN.REGIAO_REPRESENTANTE RR "
            "WHERE C.CGC_MATRIZ IS NOT NULL AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND R.CODIGO_REPRESENTANTE = "
            "CR.CODIGO_REPRESENTANTE AND ER.ID_ENTIDADE = R.ID_ENTIDADE AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE "
            "AND RR.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA AND CR.DATA_EXCLUSAO IS NULL "
            "ORDER BY (SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P WHERE P.CODIGO_CLIENTE = C.CODIGO_CLIENTE) DESC, "
            "C.CODIGO_CLIENTE"));
        if (r.resultSet.rows.empty()) throw base::Exception(QStringLiteral("no chain client in the demo"));
        cliente_ = r.resultSet.rows.front().at(0).toFloat();
        agente_ = r.resultSet.rows.front().at(1).toFloat();
        dm_ = std::make_unique<TDataModule_Library>(nullptr, dir_.path());
        dm_->Database1.SetHandle(session_.get());
        lista_ = std::make_unique<TF_DigitacaoPedido>();
        lista_->Show();
    }
    ~Demo() {
        lista_.reset();
        dm_.reset();
        session_.reset();
    }

    // A new order in the detail; `corpo` runs with the screen open (hidden: no focus moves).
    void novo(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& corpo) {
        ui::ScriptedDialogs dialogs;
        ui::ScriptedModalRunner modal;
        modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalhe"), [&](ui::TForm& form) {
            auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form);
            d.hide();
            corpo(d);
            d.exibeMensagem = false;
            d.MainTable->Cancel();
        });
        lista_->B_NovoClick(lista_->B_Novo);
        if (!dialogs.Failures().isEmpty() || !modal.Failures().isEmpty())
            throw base::Exception(QStringLiteral("unexpected: ") + (dialogs.Failures() + modal.Failures()).join(QStringLiteral("; ")) +
                                  QStringLiteral(" / ") + dialogs.Texts().join(QStringLiteral("; ")));
    }
    // The agent, then the client typed and left.
    void saida(TF_DigitacaoPedidoDetalhe& d) {
        db::TQuery& t = *d.MainTable;
        t.FieldByName("CODIGO_ENTIDADE_CLIENTE")->Clear();
        d.DBEdit4Exit(d.DBEdit4);
        d.vcodClienteAntigo = 0;
        t.FieldByName("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(cliente_);
        d.DBEdit4Exit(d.DBEdit4);
        if (!d.Cliente_OK) throw base::Exception(QStringLiteral("the client did not pass"));
    }
    void agente(TF_DigitacaoPedidoDetalhe& d) {
        d.MainTable->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(agente_);
        d.DBEdit1Exit(d.DBEdit1);
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<ora::Session> session_;
    std::unique_ptr<TDataModule_Library> dm_;
    std::unique_ptr<TF_DigitacaoPedido> lista_;
    double cliente_ = 0, agente_ = 0;
};

void BM_SaidaCliente(benchmark::State& state) {
    const int orders = int(state.range(0));
    Demo demo(orders);
    double total = 0;
    demo.novo([&](TF_DigitacaoPedidoDetalhe& d) {
        demo.agente(d);
        demo.saida(d);  // statements prepared, caches warm
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            demo.saida(d);
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            state.SetIterationTime(s);
            total += s;
        }
    });
    const double saida = total / double(state.iterations());
    g_saida[orders] = saida;
    state.counters["saida_ms"] = saida * 1e3;
    if (g_saida.count(10000) && orders != 10000) state.counters["razao"] = saida / g_saida[10000];
}
BENCHMARK(BM_SaidaCliente)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
