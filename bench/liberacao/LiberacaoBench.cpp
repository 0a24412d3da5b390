// "Liberar Preço de Venda" as users wait for it: on a company with 100,000 price releases, the
// click on an order item whose release exists, until the release editor is shown, against
// opening the editor on that same release through a one-row query of the list, in the same
// run. The button must stay within 3x of the one-row opening (the hidden list reads only the
// release the button needs). For reference, the list read whole for the company.
// Counters: abrir_ms (click or opening to editor shown), razao (the button / the one-row opening),
// linhas (rows the list held).
#include "erpdb/Database.h"
#include "erpdb/Schema.h"
#include "erpdb/demo/DemoGenerator.h"
#include "module/framework/U_Datamodule_Library.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_LiberacaoPreco.h"
#include "module/orders/editor/U_LiberacaoPrecoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/db/engine/Session.h"
#include "platform/ui/Scripted.h"
#include "platform/ui/Services.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

constexpr int kLiberacoes = 100000;
double g_umaLinha = 0;  // seconds: the editor on the release through a one-row query

using Clock = std::chrono::steady_clock;

// Shows the editor (its show handler runs), hands it to `aoMostrar` and returns its result:
// no wait for a window manager's activation, which the offscreen platform may never give.
class Exibidor : public ui::ModalRunner {
public:
    std::function<void(ui::TForm&)> aoMostrar;
    ui::TModalResult Run(ui::TForm& form) override {
        form.show();
        if (aoMostrar) aoMostrar(form);
        if (form.Modal() && form.ModalResult() == ui::mrNone) form.Close();
        return form.ModalResult();
    }
};

class Empresa {
public:
    Empresa() {
        erpdb::prepareEngine();
        ora::OpenOptions o;
        o.file = QStringLiteral("file:liberacao_bench?mode=memory&cache=shared");
        o.user = QStringLiteral("ADMIN");
        o.trusted = true;
        session_ = ora::Session::open(o);
        erpdb::createSchema(*session_);
        erpdb::demo::DemoOptions d;
        d.orders = 200;
        erpdb::demo::generateDemo(*session_, d, QStringLiteral("ADMIN"));
        auto& s = *session_;
        s.execute(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZA_PEDIDOS_USUARIO = 0, VISUALIZAR_PEDIDOS = 1, "
                                 "PERMITE_LIBERAR_PRECO_VENDA = 1 WHERE USERNAME = USER"));
        s.execute(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET ID_EQUIPE_VENDA = NULL, CODIGO_EQUIPE_VENDA = NULL"));
        // An open order of company 1, its first item; the tables negotiate no quantity here, so
        // the item's release records the minimum 0.
        s.execute(QStringLiteral("UPDATE TORQA_VEN.TABELA_PRECO SET TIPO_QTDE_NEGOCIADA = NULL"));
        const ora::ExecResult r = s.execute(QStringLiteral(
            "SELECT MIN(P.SEQUENCIAL_PEDIDO) FROM TORQA_VEN.PEDIDO P WHERE P.FECHADO = 0 "
            "AND P.SITUACAO = 'E' AND P.CODIGO_EMPRESA = 1 AND NVL(P.QUANTIDADE_PREVISTA, 0) = 0 "
            "AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"));
        if (r.resultSet.rows.empty() || r.resultSet.rows.front().front().isNull())
            throw base::Exception(QStringLiteral("no open order to release"));
        pedido_ = r.resultSet.rows.front().front().toFloat();
        // 100,000 releases of the company: the item's own (at its price, so opening it changes
        // nothing) and others of the same client, table and product on earlier dates.
        s.execute(QStringLiteral("DELETE FROM TORQA_VEN.LIBERACAO_PRECO"));
        ora::Binds b;
        b.set(QStringLiteral("PEDIDO"), base::Variant::FromFloat(pedido_));
        const QString insere = QStringLiteral(
            "INSERT INTO TORQA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
            "SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, "
            "DATA_VENCIMENTO, PESO_MINIMO_LIBERACAO, SEQUENCIAL_ITEM_PEDIDO, USUARIO, VENDA_LIBERADA) "
            "SELECT :ID, 1, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE, P.SEQUENCIAL_TABELA_PRECO, "
            "P.SEQUENCIAL_CONDICAO_PAGAMENTO, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO, I.VALOR_UNITARIO, "
            "TRUNC(P.DATA_EMISSAO) - :DIAS, 0, DECODE(:DIAS, 0, I.SEQUENCIAL_ITEM_PEDIDO, NULL), 'SUPERVISOR', 0 "
            "FROM TORQA_VEN.PEDIDO P, TORQA_VEN.ITEM_PEDIDO I WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO "
            "AND I.SEQUENCIAL_ITEM_PEDIDO = (SELECT MIN(X.SEQUENCIAL_ITEM_PEDIDO) FROM TORQA_VEN.ITEM_PEDIDO X "
            "WHERE X.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)");
        s.startTransaction();
        for (int i = 0; i < kLiberacoes; ++i) {
            b.set(QStringLiteral("ID"), base::Variant::FromInt(i + 1));
            b.set(QStringLiteral("DIAS"), base::Variant::FromInt(i == kLiberacoes - 1 ? 0 : 1 + i % 3000));
            s.execute(insere, b);
        }
        s.commit();
        liberacao_ = kLiberacoes;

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
    ~Empresa() {
        lista_.reset();
        dm_.reset();
        session_.reset();
    }

    // Runs `tela` with the order's detail open, as the list's "&Altera" opens it.
    void comDetalhe(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& tela) {
        ui::ScriptedDialogs dialogs;
        ui::ScriptedModalRunner modal;
        modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalhe"), [&](ui::TForm& form) {
            auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form);
            tela(d);
            d.B_Sair->Click();
        });
        auto d = std::make_unique<TF_DigitacaoPedidoDetalhe>(lista_.get());
        F_DigitacaoPedidoDetalhe = d.get();
        d->AlteraRegistro(lista_->MainTable);
        F_DigitacaoPedidoDetalhe = nullptr;
        if (!dialogs.Failures().isEmpty() || !modal.Failures().isEmpty())
            throw base::Exception(QStringLiteral("unexpected: ") + (dialogs.Failures() + modal.Failures()).join(QStringLiteral("; ")));
    }

    // Seconds from `abre` to the editor shown on the item's release; the editor is left as is.
    double abreEditor(const std::function<void()>& abre) {
        Clock::time_point mostrado;
        bool certo = false;
        Exibidor exibidor;
        exibidor.aoMostrar = [&](ui::TForm& form) {
            mostrado = Clock::now();
            auto& e = dynamic_cast<TF_LiberacaoPrecoDetalhe&>(form);
            certo = e.MainTable && e.MainTable->FieldByName(QStringLiteral("ID_LIBERACAO_PRECO"))->AsInteger() == liberacao_;
            e.B_Sair->Click();
        };
        ui::ModalRunner* anterior = ui::SetModalRunner(&exibidor);
        const Clock::time_point t0 = Clock::now();
        try {
            abre();
        } catch (...) {
            ui::SetModalRunner(anterior);
            throw;
        }
        ui::SetModalRunner(anterior);
        if (!certo) throw base::Exception(QStringLiteral("the editor did not open on the item's release"));
        return std::chrono::duration<double>(mostrado - t0).count();
    }

    std::unique_ptr<TF_DigitacaoPedido> lista_;
    int liberacao_ = 0;

private:
    QTemporaryDir dir_;
    std::unique_ptr<ora::Session> session_;
    std::unique_ptr<TDataModule_Library> dm_;
    double pedido_ = 0;
};

std::unique_ptr<Empresa> g_empresa;  // freed before the application

Empresa& empresa() {
    if (!g_empresa) g_empresa = std::make_unique<Empresa>();
    return *g_empresa;
}

void BM_EditorPorUmaLinha(benchmark::State& state) {
    Empresa& e = empresa();
    double total = 0;
    e.comDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
        auto* lista = dynamic_cast<TF_LiberacaoPreco*>(d.F_LiberacaoPreco);
        for (auto _ : state) {
            const double s = e.abreEditor([&] {
                lista->vLiberacaoUnica = base::Variant::FromInt(e.liberacao_);
                lista->B_LocalizaClick(lista->B_Localiza);
                lista->B_NovoClick(lista->B_Altera);
            });
            state.SetIterationTime(s);
            total += s;
        }
        lista->vLiberacaoUnica = base::Variant();
    });
    g_umaLinha = total / double(state.iterations());
    state.counters["abrir_ms"] = g_umaLinha * 1e3;
}
BENCHMARK(BM_EditorPorUmaLinha)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LiberarPrecoDeVenda(benchmark::State& state) {
    Empresa& e = empresa();
    double total = 0;
    e.comDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
        for (auto _ : state) {
            const double s = e.abreEditor([&] { d.btnLiberarPrecoVenda->Click(); });
            state.SetIterationTime(s);
            total += s;
        }
    });
    const double botao = total / double(state.iterations());
    state.counters["abrir_ms"] = botao * 1e3;
    if (g_umaLinha > 0) state.counters["razao"] = botao / g_umaLinha;
}
BENCHMARK(BM_LiberarPrecoDeVenda)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// For reference: the list read whole for the company (what the button avoids).
void BM_ListaInteira(benchmark::State& state) {
    Empresa& e = empresa();
    e.comDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
        auto* lista = dynamic_cast<TF_LiberacaoPreco*>(d.F_LiberacaoPreco);
        for (auto _ : state) {
            const Clock::time_point t0 = Clock::now();
            lista->vLiberacaoUnica = base::Variant();
            lista->B_LocalizaClick(lista->B_Localiza);
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
            state.counters["linhas"] = lista->MainTable.RecordCount();
        }
    });
}
BENCHMARK(BM_ListaInteira)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_empresa.reset();
    return 0;
}
