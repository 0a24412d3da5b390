// The box selection of the item editor's reservations (the dialog's search with no text: the
// available boxes of the item's product, with pallet, cold room and address, each checked for
// reservations of its own and of its pallet and for open picking occurrences) on 500,000 lots,
// of which the product has 30,000 and 20,000 are free (10,000 shipped). The baseline is a plain
// indexed read of that product's 30,000 lots in the same run; the selection must stay within
// 5x of it. Counters: ms (one run), razao (the selection's time / the baseline's).
#include "erpdb/Database.h"
#include "erpdb/Schema.h"
#include "module/framework/U_Datamodule_Library.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "platform/db/Query.h"
#include "platform/db/engine/Session.h"
#include "platform/ui/Scripted.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

double g_base = 0;

class Estoque {
public:
    Estoque() {
        erpdb::prepareEngine();
        ora::OpenOptions o;
        o.file = QStringLiteral("file:reserva_bench?mode=memory");
        o.user = QStringLiteral("ADMIN");
        o.trusted = true;
        session_ = ora::Session::open(o);
        erpdb::createSchema(*session_);
        auto& s = *session_;
        const char* linhas[] = {
            "INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, DIAS_MAXIMO_ENTREGA, TIPO_DIAS_MAXIMO_ENTREGA, "
            "BUSCA_ESPECIE_COBRANCA_VENDA, FILTRO_DIGITACAO_PEDIDO, FILTRO_CATEGORIA_PEDIDO, HABILITA_CRITERIO_FATURAMENTO) "
            "VALUES (1, 30, 'C', 1, 'R', 0, 1)",
            "INSERT INTO TORQA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) VALUES (1, 1, 'Câmaras')",
            "INSERT INTO TORQA_MAT.CAMARA (ID_CAMARA, DESCRICAO, CODIGO, NAO_DISPONIVEL_VENDA) VALUES (1, 'Câmara 01', 'C01', 0)",
            "INSERT INTO TORQA_MAT.CAMARA (ID_CAMARA, DESCRICAO, CODIGO, NAO_DISPONIVEL_VENDA) VALUES (2, 'Separação', 'SEP', 0)",
            "UPDATE TORQA_VEN.PARAMETROS SET ID_CAMARA_SEPARACAO = 2",
            "CREATE TABLE TORQA_PCP.BENCH_DIGITO (N NUMBER(1))",
            "INSERT INTO TORQA_PCP.BENCH_DIGITO (N) SELECT 0 FROM DUAL UNION ALL SELECT 1 FROM DUAL UNION ALL "
            "SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL UNION ALL SELECT 4 FROM DUAL UNION ALL SELECT 5 FROM DUAL "
            "UNION ALL SELECT 6 FROM DUAL UNION ALL SELECT 7 FROM DUAL UNION ALL SELECT 8 FROM DUAL UNION ALL "
            "SELECT 9 FROM DUAL",
            // 100 addresses, 50 products
            "INSERT INTO TORQA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, ID_CAMARA, DESCRICAO, CODIGO_ALMOXARIFADO) "
            "SELECT A.N * 10 + B.N + 1, 1, 'C01-' || (A.N * 10 + B.N + 1), 1 FROM TORQA_PCP.BENCH_DIGITO A, "
            "TORQA_PCP.BENCH_DIGITO B",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
            "SELECT A.N * 10 + B.N + 1, 'P' || (A.N * 10 + B.N + 1), 'Produto ' || (A.N * 10 + B.N + 1) "
            "FROM TORQA_PCP.BENCH_DIGITO A, TORQA_PCP.BENCH_DIGITO B WHERE A.N < 5",
            // 25,000 pallets of 20 boxes
            "INSERT INTO TORQA_PCP.PALLET (ID_PALLET, ID_ENDERECO_ALMOXARIFADO, SITUACAO) "
            "SELECT X.N, MOD(X.N, 100) + 1, 'C' FROM (SELECT A.N * 10000 + B.N * 1000 + C.N * 100 + D.N * 10 + E.N + 1 N "
            "FROM TORQA_PCP.BENCH_DIGITO A, TORQA_PCP.BENCH_DIGITO B, TORQA_PCP.BENCH_DIGITO C, TORQA_PCP.BENCH_DIGITO D, "
            "TORQA_PCP.BENCH_DIGITO E WHERE A.N < 3) X WHERE X.N <= 25000",
            // lots 1..20,000 free boxes of product 1, 20,001..30,000 its shipped ones, the rest
            // of products 2..50
            "INSERT INTO TORQA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, DATA_PRODUCAO, "
            "DATA_VALIDADE, EXPEDIDO, CANCELADO, ID_PALLET, QUANTIDADE) "
            "SELECT X.N, CASE WHEN X.N <= 30000 THEN 1 ELSE MOD(FLOOR((X.N - 1) / 20), 49) + 2 END, 'CX' || X.N, "
            "TO_DATE('01/01/2026', 'DD/MM/YYYY') + MOD(X.N, 60), TO_DATE('01/06/2026', 'DD/MM/YYYY') + MOD(X.N, 60), "
            "CASE WHEN X.N > 20000 AND X.N <= 30000 THEN 1 ELSE 0 END, 0, FLOOR((X.N - 1) / 20) + 1, 1 "
            "FROM (SELECT A.N * 100000 + B.N * 10000 + C.N * 1000 + D.N * 100 + E.N * 10 + F.N + 1 N "
            "FROM TORQA_PCP.BENCH_DIGITO A, TORQA_PCP.BENCH_DIGITO B, TORQA_PCP.BENCH_DIGITO C, TORQA_PCP.BENCH_DIGITO D, "
            "TORQA_PCP.BENCH_DIGITO E, TORQA_PCP.BENCH_DIGITO F WHERE A.N < 5) X",
            // reservations and picking occurrences of other products
            "INSERT INTO TORQA_VEN.ITEM_RESERVA_CAIXA (ID_ITEM_RESERVA_CAIXA, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA) "
            "SELECT ID_LOTE_ENTRADA, 1, ID_LOTE_ENTRADA FROM TORQA_PCP.LOTE_ENTRADA WHERE MOD(ID_LOTE_ENTRADA, 97) = 0 "
            "AND ID_LOTE_ENTRADA > 30000",
            "INSERT INTO TORQA_VEN.ITEM_RESERVA_PALLET (ID_ITEM_RESERVA_PALLET, SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, "
            "QUANTIDADE_RESERVADA) SELECT ID_PALLET, 1, ID_PALLET, 20 FROM TORQA_PCP.PALLET WHERE MOD(ID_PALLET, 31) = 0 "
            "AND ID_PALLET > 1500",
            "INSERT INTO TORQA_VEN.LOTE_SEPARACAO_OCORRENCIA (ID_LOTE_SEPARACAO_OCORRENCIA, ID_PALLET) "
            "SELECT ID_PALLET, ID_PALLET FROM TORQA_PCP.PALLET WHERE MOD(ID_PALLET, 37) = 0 AND ID_PALLET > 1500",
        };
        for (const char* l : linhas) s.execute(QString::fromUtf8(l));
        dm_ = std::make_unique<TDataModule_Library>(nullptr, dir_.path());
        dm_->Database1.SetHandle(session_.get());
        dialogo_ = std::make_unique<TF_DigitacaoPedidoDetalheReservaCaixa>(nullptr);
        dialogo_->SequencialProduto = 1;
        base_.SQL.SetText(QStringLiteral("SELECT L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, L.DATA_PRODUCAO, L.DATA_VALIDADE, "
                                         "L.ID_PALLET, L.EXPEDIDO FROM TORQA_PCP.LOTE_ENTRADA L "
                                         "WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    }
    int seleciona() {
        dialogo_->B_PesquisaClick(dialogo_->B_Pesquisa);
        return dialogo_->Q_Selecao.RecordCount();
    }
    int base() {
        base_.Close();
        base_.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(1);
        base_.Open();
        return base_.RecordCount();
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<ora::Session> session_;
    std::unique_ptr<TDataModule_Library> dm_;
    std::unique_ptr<TF_DigitacaoPedidoDetalheReservaCaixa> dialogo_;
    db::TQuery base_;
};

Estoque& estoque() {
    static Estoque e;
    return e;
}

template <class Medido>
double Mede(benchmark::State& state, int linhas, Medido medido) {
    if (medido() != linhas) throw std::runtime_error("unexpected row count");  // caches warm
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int n = medido();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (n != linhas) throw std::runtime_error("unexpected row count");
        state.SetIterationTime(s);
        total += s;
    }
    const double media = total / double(state.iterations());
    state.counters["ms"] = media * 1e3;
    return media;
}

void BM_LeituraLotesProduto(benchmark::State& state) {
    g_base = Mede(state, 30000, [] { return estoque().base(); });
}
void BM_SelecaoCaixas(benchmark::State& state) {
    const double media = Mede(state, 20000, [] { return estoque().seleciona(); });
    if (g_base > 0) state.counters["razao"] = media / g_base;
}
BENCHMARK(BM_LeituraLotesProduto)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SelecaoCaixas)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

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
