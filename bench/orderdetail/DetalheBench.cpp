// The order detail as users wait for it: opening one open order of the demo company from the
// order list's row (the show sequence), typing an observation, saving it answering No to
// closing the order, and leaving (close query and close), with a new detail each time as the
// list creates one. Measured on demos of 10,000 and 100,000 orders in the same run; the larger
// must stay within 1.3x of the smaller (statements prepared once, none reading every order).
// Counters: ciclo_ms (one show-save-leave), razao (on the larger: its time / the smaller's).
#include "erpdb/Database.h"
#include "erpdb/Schema.h"
#include "erpdb/demo/DemoGenerator.h"
#include "module/framework/U_Datamodule_Library.h"
#include "module/orders/editor/DetalheMensagens.h"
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

std::map<int, double> g_ciclo;  // orders -> seconds per cycle

class Demo {
public:
    explicit Demo(int orders) {
        erpdb::prepareEngine();
        ora::OpenOptions o;
        o.file = QStringLiteral("file:detalhe_bench_%1?mode=memory&cache=shared").arg(orders);
        o.user = QStringLiteral("ADMIN");
        o.trusted = true;
        session_ = ora::Session::open(o);
        erpdb::createSchema(*session_);
        erpdb::demo::DemoOptions d;
        d.orders = orders;
        erpdb::demo::generateDemo(*session_, d, QStringLiteral("ADMIN"));
        auto& s = *session_;
        s.execute(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZA_PEDIDOS_USUARIO = 0, VISUALIZAR_PEDIDOS = 1 "
                                 "WHERE USERNAME = USER"));
        // The rows the list's header validation looks for, so that the save goes through.
        for (const char* sql :
             {"INSERT INTO TORQA_FIN.CEP (CEP, CODIGO_CIDADE) SELECT DISTINCT E.CEP, (SELECT MIN(ID_CIDADE) FROM "
              "TORQA_FIN.CIDADE) FROM TORQA_VEN.ENTIDADE E WHERE E.CEP IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
              "TORQA_FIN.CEP C WHERE C.CEP = E.CEP)",
              "INSERT INTO TORQA_FIN.CEP (CEP, CODIGO_CIDADE) SELECT DISTINCT L.CEP, (SELECT MIN(ID_CIDADE) FROM "
              "TORQA_FIN.CIDADE) FROM TORQA_FIN.CLIENTE L WHERE L.CEP IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
              "TORQA_FIN.CEP C WHERE C.CEP = L.CEP)",
              "UPDATE TORQA_VEN.TABELA_PRECO SET TIPO_PRECO = 'UN'",
              "UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = 0",
              "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) "
              "SELECT DISTINCT P.SEQUENCIAL_CATEGORIA_PEDIDO, P.CODIGO_REPRESENTANTE FROM TORQA_VEN.PEDIDO P WHERE "
              "P.SEQUENCIAL_CATEGORIA_PEDIDO IS NOT NULL AND P.CODIGO_REPRESENTANTE IS NOT NULL AND NOT EXISTS (SELECT 1 "
              "FROM TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE X WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = "
              "P.SEQUENCIAL_CATEGORIA_PEDIDO AND X.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE)",
              "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE) SELECT "
              "DISTINCT P.SEQUENCIAL_CATEGORIA_PEDIDO, P.CODIGO_CLIENTE FROM TORQA_VEN.PEDIDO P WHERE "
              "P.SEQUENCIAL_CATEGORIA_PEDIDO IS NOT NULL AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE X "
              "WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO AND X.CODIGO_CLIENTE = P.CODIGO_CLIENTE)"})
            s.execute(QString::fromLatin1(sql));
        // An open order of an active client.
        const ora::ExecResult r = s.execute(QStringLiteral(
            "SELECT MIN(P.SEQUENCIAL_PEDIDO) FROM TORQA_VEN.PEDIDO P WHERE P.FECHADO = 0 AND P.SEQUENCIAL_ROMANEIO IS NULL "
            "AND P.CODIGO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM TORQA_FIN.CLIENTE C, TORQA_VEN.ENTIDADE E "
            "WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE AND NVL(E.ATIVA, 1) = 1)"));
        pedido_ = r.resultSet.rows.front().front().toFloat();
        s.execute(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET ID_EQUIPE_VENDA = NULL, CODIGO_EQUIPE_VENDA = NULL "
                                 "WHERE SEQUENCIAL_PEDIDO = %1")
                      .arg(pedido_));
        dm_ = std::make_unique<TDataModule_Library>(nullptr, dir_.path());
        dm_->Database1.SetHandle(session_.get());
        lista_ = std::make_unique<TF_DigitacaoPedido>();
        lista_->Show();
        lista_->ComboPeriodo->SetItemIndex(static_cast<int>(pedidos::TPeriodo::Personalizado));
        lista_->Data->SetDate(base::EncodeDate(2000, 1, 1));
        lista_->DataFinal->SetDate(base::EncodeDate(2100, 12, 31));
        lista_->Word_Search->SetText(QString::number(pedido_, 'f', 0));
        lista_->B_LocalizaClick(lista_.get());
        if (lista_->MainTable.RecordCount() != 1) throw base::Exception(QStringLiteral("order not listed"));
    }
    ~Demo() {
        lista_.reset();
        dm_.reset();
        session_.reset();
    }

    // One show, save and leave.
    void ciclo(int n) {
        ui::ScriptedDialogs dialogs;
        ui::ScriptedModalRunner modal;
        dialogs.Answer(ui::mrNo, detalhe::kMsgFecharPedido.texto);
        modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalhe"), [&](ui::TForm& form) {
            auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form);
            d.Q_Observacoes->FieldByName("OBSERVACAO_PEDIDO")->SetAsString(QStringLiteral("Entrega %1").arg(n));
            d.B_Grava->Click();
        });
        auto d = std::make_unique<TF_DigitacaoPedidoDetalhe>(lista_.get());
        F_DigitacaoPedidoDetalhe = d.get();
        try {
            d->AlteraRegistro(lista_->MainTable);
        } catch (const base::Exception& e) {
            F_DigitacaoPedidoDetalhe = nullptr;
            throw base::Exception(e.Message() + QStringLiteral(" / ") + dialogs.Texts().join(QStringLiteral("; ")));
        }
        F_DigitacaoPedidoDetalhe = nullptr;
        if (!dialogs.Failures().isEmpty() || !modal.Failures().isEmpty() || dialogs.Pending() != 0)
            throw base::Exception(QStringLiteral("unexpected: ") + (dialogs.Failures() + modal.Failures()).join(QStringLiteral("; ")));
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<ora::Session> session_;
    std::unique_ptr<TDataModule_Library> dm_;
    std::unique_ptr<TF_DigitacaoPedido> lista_;
    double pedido_ = 0;
};

void BM_MostraGravaSai(benchmark::State& state) {
    const int orders = int(state.range(0));
    Demo demo(orders);
    demo.ciclo(0);  // statements prepared, caches warm
    int n = 0;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        demo.ciclo(++n);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        total += s;
    }
    const double ciclo = total / double(state.iterations());
    g_ciclo[orders] = ciclo;
    state.counters["ciclo_ms"] = ciclo * 1e3;
    if (g_ciclo.count(10000) && orders != 10000) state.counters["razao"] = ciclo / g_ciclo[10000];
}
BENCHMARK(BM_MostraGravaSai)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
