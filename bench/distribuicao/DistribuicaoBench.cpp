// The store-chain distribution page as users wait for it, on an order with 50 chosen stores:
//   BM_Gera:   activating the page when only the first item has its row (every other row made,
//              the 50 stores spread to all, the rows read, the grid set up and filled);
//   BM_Abre:   activating it again (nothing to make, the stores spread again, read and shown);
//   BM_Digita: a quantity typed in a store cell (checked, posted, written at once).
// Each for 30 and 300 items in the same run; the 30-item case is the baseline and the 300-item
// one must stay within 12x of it (ten times the rows, no statement per row and store).
// Counters: ms (one run), razao (300 items: its time / the 30 items').
#include "erpdb/Database.h"
#include "erpdb/Schema.h"
#include "module/framework/U_Datamodule_Library.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/engine/Session.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Scripted.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

namespace {

std::map<std::pair<std::string, int>, double> g_tempo;  // (benchmark, items) -> seconds

class Pedido {
public:
    explicit Pedido(int itens) : itens_(itens) {
        erpdb::prepareEngine();
        ora::OpenOptions o;
        static int n = 0;
        o.file = QStringLiteral("file:distribuicao_bench_%1?mode=memory&cache=shared").arg(++n);
        o.user = QStringLiteral("ADMIN");
        o.trusted = true;
        session_ = ora::Session::open(o);
        erpdb::createSchema(*session_);
        auto& s = *session_;
        s.execute(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO) "
                                 "VALUES (1, 'P1', 'Picanha', 1.2)"));
        s.execute(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                 "SITUACAO, FECHADO, DISTRIBUICAO_REDE) VALUES (1, 1, 1, 1000, 'E', 0, 1)"));
        s.execute(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC) VALUES (1000, 'Matriz', 'M')"));
        for (int l = 1; l <= 50; ++l)
            s.execute(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC_MATRIZ) "
                                     "VALUES (%1, 'Loja %1', 'Loja de bairro %1', 'M')")
                          .arg(1000 + l));
        for (int i = 1; i <= itens; ++i)
            s.execute(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                                     "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) "
                                     "VALUES (%1, 1, 1, 5000, 10, 'U')")
                          .arg(i));
        QStringList lojas;
        for (int l = 1; l <= 50; ++l) lojas << QStringLiteral("CODIGO_CLIENTE_%1 = %2").arg(l).arg(1000 + l);
        primeira_ = QStringLiteral("UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE SET ") + lojas.join(QStringLiteral(", ")) +
                    QStringLiteral(" WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
        dm_ = std::make_unique<TDataModule_Library>(nullptr, dir_.path());
        dm_->Database1.SetHandle(session_.get());
        cabecalho_.SQL.SetText(QStringLiteral("SELECT * FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"));
        cabecalho_.Open();
        detalhe_ = std::make_unique<TF_DigitacaoPedidoDetalhe>();
        detalhe_->MainTable = &cabecalho_;
        soPrimeira();
    }
    // Only the first item has its row, with the 50 stores.
    void soPrimeira() {
        session_->execute(QStringLiteral("DELETE FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE"));
        session_->execute(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, "
                                         "SEQUENCIAL_ITEM_PEDIDO) VALUES (TORQA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, 1)"));
        session_->execute(primeira_);
    }
    void monta() {
        detalhe_->montaGridDistribuicaoRede();
        if (detalhe_->cxGridDistribuicaoRede->RowCount() != itens_) throw std::runtime_error("rows missing");
    }
    void digita(int vez) {
        QAbstractItemModel* m = detalhe_->cxGridDistribuicaoRede->View()->model();
        const int linha = vez % itens_;
        const int coluna = detalhe_->cxGridDistribuicaoRede->ColumnSection(detalhe_->ColunaLojaGrid(1 + vez % 50));
        if (!m->setData(m->index(linha, coluna), QString::number(vez % 90), Qt::EditRole))
            throw std::runtime_error("typed value refused");
    }

private:
    int itens_;
    QTemporaryDir dir_;
    std::unique_ptr<ora::Session> session_;
    std::unique_ptr<TDataModule_Library> dm_;
    db::TQuery cabecalho_;
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> detalhe_;
    QString primeira_;
};

template <class Preparo, class Medido>
void Mede(benchmark::State& state, const char* nome, Preparo preparo, Medido medido) {
    const int itens = int(state.range(0));
    Pedido p(itens);
    preparo(p, 0);
    medido(p, 0);  // statements prepared, caches warm
    double total = 0;
    int vez = 0;
    for (auto _ : state) {
        preparo(p, ++vez);
        const auto t0 = std::chrono::steady_clock::now();
        medido(p, vez);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        total += s;
    }
    const double media = total / double(state.iterations());
    g_tempo[{nome, itens}] = media;
    state.counters["ms"] = media * 1e3;
    if (itens != 30 && g_tempo.count({nome, 30})) state.counters["razao"] = media / g_tempo[{nome, 30}];
}

void BM_Gera(benchmark::State& state) {
    Mede(state, "gera", [](Pedido& p, int) { p.soPrimeira(); }, [](Pedido& p, int) { p.monta(); });
}
void BM_Abre(benchmark::State& state) {
    Mede(state, "abre", [](Pedido&, int) {}, [](Pedido& p, int) { p.monta(); });
}
void BM_Digita(benchmark::State& state) {
    Mede(state, "digita", [](Pedido& p, int vez) { if (vez == 0) p.monta(); }, [](Pedido& p, int vez) { p.digita(vez); });
}
BENCHMARK(BM_Gera)->Arg(30)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Abre)->Arg(30)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Digita)->Arg(30)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ui::ScriptedDialogs dialogs;  // nothing may ask the user here
    dialogs.OnFailure = [](const QString& m) { throw std::runtime_error(m.toStdString()); };
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
