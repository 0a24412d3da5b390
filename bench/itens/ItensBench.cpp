// Reloading an order's items on the detail as users wait for it after every item command: the
// item query with its totals, the weight and the minimum-price pass over every row, against
// the plain open of the same item query in the same run. Orders of 100 and 1,000 items (ten
// products, one price table). Targets: the reload within 3x the plain open, and 1,000 items
// within 12x 100 items. Counters: recarga_ms, abertura_ms, razao_abertura (reload / plain
// open), razao_100 (on 1,000 items: its reload / the reload of 100).
#include "erpdb/Database.h"
#include "erpdb/Schema.h"
#include "module/framework/U_Datamodule_Library.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "platform/base/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/engine/Session.h"
#include "platform/ui/Scripted.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

namespace {

std::map<int, double> g_recarga;  // items -> seconds per reload

class Pedido {
public:
    explicit Pedido(int itens) {
        erpdb::prepareEngine();
        ora::OpenOptions o;
        o.file = QStringLiteral("file:itens_bench_%1?mode=memory&cache=shared").arg(itens);
        o.user = QStringLiteral("ADMIN");
        o.trusted = true;
        session_ = ora::Session::open(o);
        erpdb::createSchema(*session_);
        auto& s = *session_;
        s.execute(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, "
                                 "DESCRICAO, VARIACAO_UNIDADE_VENDIDA) VALUES (4, 40, 1, 'Tabela', 0)"));
        for (int p = 1; p <= 10; ++p) {
            s.execute(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, "
                                     "CODIGO_UNIDADE_MEDIDA, CODIGO_UNIDADE_PESO, QUANTIDADE_EMBALAGEM, SEQUENCIAL_LINHA) "
                                     "VALUES (%1, '%2', 'Produto %1', 1.5, 'UN', 'KG', 1, 3)")
                          .arg(p)
                          .arg(100 + p));
            s.execute(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, "
                                     "PRECO_MINIMO) VALUES (4, %1, %2, %3)")
                          .arg(p)
                          .arg(10 + p)
                          .arg(9 + p));
        }
        s.execute(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                 "CODIGO_REPRESENTANTE, SEQUENCIAL_CONDICAO_PAGAMENTO, DATA_EMISSAO, FECHADO, "
                                 "SEQUENCIAL_TABELA_PRECO) VALUES (1, 1, 1, 10, 7, 3, SYSDATE, 0, 4)"));
        for (int i = 1; i <= itens; ++i)
            s.execute(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                                     "SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) "
                                     "VALUES (%1, 1, %2, %3, %3, %4, '%5')")
                          .arg(i)
                          .arg(1 + i % 10)
                          .arg(5 + i % 40)
                          .arg(10 + i % 7)
                          .arg(i % 3 ? QStringLiteral("U") : QStringLiteral("P")));
        dm_ = std::make_unique<TDataModule_Library>(nullptr, dir_.path());
        dm_->Database1.SetHandle(session_.get());
        cabecalho_.SQL.SetText(QStringLiteral("SELECT P.*, 0 VARIACAO_UNIDADE_VENDIDA_TABELA FROM TORQA_VEN.PEDIDO P "
                                              "WHERE P.SEQUENCIAL_PEDIDO = 1"));
        cabecalho_.Open();
        detalhe_ = std::make_unique<TF_DigitacaoPedidoDetalhe>();
        detalhe_->MainTable = &cabecalho_;
        plana_.SQL.SetText(detalhe::kSqlItemPedido);
    }
    ~Pedido() {
        detalhe_.reset();
        plana_.Close();
        cabecalho_.Close();
        dm_.reset();
        session_.reset();
    }

    // What the detail does after an item command: the items again, their weight, the
    // minimum-price column.
    void recarga() {
        detalhe_->AbreItens();
        if (detalhe_->Q_Item_Pedido.RecordCount() == 0) throw base::Exception(QStringLiteral("no items"));
    }
    // The same item query opened alone.
    void abertura() {
        plana_.Close();
        plana_.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(1);
        plana_.ParamByName(QStringLiteral("V_INDICE_DOLAR"))->Clear();
        plana_.Open();
        if (plana_.RecordCount() == 0) throw base::Exception(QStringLiteral("no items"));
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<ora::Session> session_;
    std::unique_ptr<TDataModule_Library> dm_;
    db::TQuery cabecalho_;
    db::TQuery plana_;
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> detalhe_;
};

template <class F>
double mede(benchmark::State& state, F&& f) {
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        total += s;
    }
    return total / double(state.iterations());
}

void BM_RecargaItens(benchmark::State& state) {
    const int itens = int(state.range(0));
    Pedido pedido(itens);
    pedido.recarga();
    pedido.abertura();  // statements prepared, caches warm
    // the plain open measured in the same run, outside the timed loop
    double abertura = 0;
    const int vezes = itens >= 1000 ? 5 : 20;
    for (int i = 0; i < vezes; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        pedido.abertura();
        abertura += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    abertura /= vezes;
    const double recarga = mede(state, [&] { pedido.recarga(); });
    g_recarga[itens] = recarga;
    state.counters["recarga_ms"] = recarga * 1e3;
    state.counters["abertura_ms"] = abertura * 1e3;
    state.counters["razao_abertura"] = recarga / abertura;
    if (g_recarga.count(100) && itens != 100) state.counters["razao_100"] = recarga / g_recarga[100];
}
BENCHMARK(BM_RecargaItens)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ui::ScriptedDialogs dialogs;  // nothing may ask anything
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!dialogs.Failures().isEmpty()) return 1;
    return 0;
}
