// Printing N ticked orders (three items each) through the order list's print form, on a fresh
// ERP database: "sales" prepares the sales report to pages (the printer records nothing),
// "text" records the continuous-paper layout; both read the orders and their items as the form
// does. per_order is the time of one order (seconds): the goal is that it stays within 1.2x
// from 100 to 1,000 orders.
#include "module/framework/U_Datamodule_Library.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "module/orders/list/U_DigitacaoPedidoParametroRelatorio.h"
#include "platform/report/Output.h"
#include "platform/report/Pages.h"
#include "platform/ui/Application.h"
#include "tests/support/FreshErpDatabase.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Base {
    explicit Base(int pedidos) : erp(testsupport::FreshErpDatabase::OnFile(dir.path())) {
        session = erp.takeSession();
        dm = std::make_unique<TDataModule_Library>(nullptr, dir.path());
        dm->Database1.SetHandle(session.get());
        const char* const linhas[] = {
            "INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE, VISUALIZAR_PEDIDOS) "
            "VALUES (1, 'Host', USER, 900, 1)",
            "INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Frigorífico', '12345678000190')",
            "INSERT INTO TORQA.USUARIO_EMPRESA (CODIGO_EMPRESA, USERNAME) VALUES (1, '*')",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ENDERECO, NUMERO, BAIRRO, CIDADE, "
            "UF, ATIVA) VALUES (10, 10, 'Empório Santa Luzia Ltda', 'Empório', 'Rua A', '1', 'Centro', 'Dourados', 'MS', 1)",
            "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (10, 10, 'Empório')",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, CODIGO_UNIDADE_PESO) "
            "VALUES (1, '101', 'Picanha', 1, 'KG')",
        };
        for (const char* l : linhas) session->execute(QString::fromUtf8(l));
        session->execute(QStringLiteral("BEGIN NULL; END;"));
        for (int k = 1; k <= pedidos; ++k) {
            session->execute(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
                                            "CODIGO_CLIENTE, DATA_EMISSAO, FECHADO, SITUACAO) VALUES (%1, %1, 1, 10, "
                                            "TO_DATE('16/03/2026', 'DD/MM/YYYY'), 1, 'A')")
                                 .arg(k));
            for (int i = 1; i <= 3; ++i)
                session->execute(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                                                "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) "
                                                "VALUES (%1, %2, 1, %3, 39.9, 'K')")
                                     .arg(k * 10 + i)
                                     .arg(k)
                                     .arg(i * 2.5));
            session->execute(QStringLiteral("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, %1)").arg(k));
        }
        lista = std::make_unique<TF_DigitacaoPedido>();
        form = std::make_unique<TF_DigitacaoPedidoParametroRelatorio>(lista.get());
        form->FormShow(form.get());
    }
    ~Base() {
        form.reset();
        lista.reset();
        dm.reset();
        session.reset();
    }
    QTemporaryDir dir;
    testsupport::FreshErpDatabase erp;
    std::unique_ptr<ora::Session> session;
    std::unique_ptr<TDataModule_Library> dm;
    std::unique_ptr<TF_DigitacaoPedido> lista;
    std::unique_ptr<TF_DigitacaoPedidoParametroRelatorio> form;
};

void Imprime(benchmark::State& state, int layout) {
    const int n = static_cast<int>(state.range(0));
    Base base(n);
    int paginas = 0;
    report::OutputServices s;
    s.choosePrinter = [](QPrinter&, int, int&, int&, QWidget*) { return true; };
    s.print = [&](const report::PreparedReport& r, QPrinter&, int, int) { paginas = r.pageCount(); };
    report::ScopedOutputServices servicos(s);
    base.form->SaidaMatricial = [&](const print::Job& job, bool) {
        paginas = int(job.pages.size());
        return false;
    };
    base.form->RadioGroup1->SetItemIndex(layout);
    base.form->RadioGroup2->SetItemIndex(2);
    for (auto _ : state) base.form->B_Imprime->Click();
    if (paginas == 0) state.SkipWithError("nothing printed");
    state.counters["pages"] = paginas;
    state.counters["per_order"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SalesReport(benchmark::State& state) { Imprime(state, 0); }
void BM_TextLayout(benchmark::State& state) { Imprime(state, 1); }

}  // namespace

BENCHMARK(BM_SalesReport)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextLayout)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ui::Application()->Shutdown();
    return 0;
}
