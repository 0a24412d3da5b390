// The per-day order limit as the item checks ask it: UltrapassouLimiteDia for an order of a
// chain branch (the day's other orders of the whole chain summed) on the order detail opened
// from the order list, on demos of 10,000 and 100,000 orders in the same run. The larger must
// stay within 1.3x of the smaller (indexes on client and emission date, no scan of every order).
// Counters: chamada_ms (one check), razao (on the larger: its time / the smaller's).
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

// Filled by each run under its order count and read by a later one, so the smaller size has to run
// first for the ratio to be reported.
std::map<int, double> g_chamada;  // orders -> seconds per check

// Owns one in-memory database of generated orders, the data module bound to it and the order list,
// already positioned on the chain-branch order that the checks run against.
class Demo {
public:
    explicit Demo(int orders) {
        erpdb::prepareEngine();
        ora::OpenOptions o;
        // The order count is part of the name, so the 10,000 and 100,000 demos get separate shared
        // in-memory databases instead of opening the same one.
        o.file = QStringLiteral("file:limite_dia_bench_%1?mode=memory&cache=shared").arg(orders);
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
        // NOT EXISTS adds only the regions the session user lacks, so the user ends up with all of
        // them and no pair is inserted twice.
        s.execute(QStringLiteral("INSERT INTO TORQA_FIN.REGIAO_USUARIO (USUARIO, SEQUENCIAL_REGIAO_VENDA) SELECT USER, "
                                 "R.SEQUENCIAL_REGIAO_VENDA FROM TORQA_FIN.REGIAO_VENDA R WHERE NOT EXISTS (SELECT 1 FROM "
                                 "TORQA_FIN.REGIAO_USUARIO U WHERE U.USUARIO = USER AND U.SEQUENCIAL_REGIAO_VENDA = "
                                 "R.SEQUENCIAL_REGIAO_VENDA)"));
        // An order of a chain branch (the demo's head office limits the chain's orders).
        const ora::ExecResult r = s.execute(QStringLiteral(
            "SELECT MIN(P.NUMERO_PEDIDO) FROM TORQA_VEN.PEDIDO P, TORQA_FIN.CLIENTE C "
            "WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND C.CGC_MATRIZ IS NOT NULL AND C.CGC <> C.CGC_MATRIZ "
            "AND P.CODIGO_EMPRESA = 1 AND P.FECHADO = 0 AND P.SEQUENCIAL_ROMANEIO IS NULL AND EXISTS (SELECT 1 FROM "
            "TORQA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND NVL(E.ATIVA, 1) = 1)"));
        // MIN without GROUP BY returns one row even when nothing matches, so there is a first row
        // to read.
        pedido_ = r.resultSet.rows.front().front().toFloat();
        if (pedido_ == 0) throw base::Exception(QStringLiteral("no order of a chain branch"));
        s.execute(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET ID_EQUIPE_VENDA = NULL, CODIGO_EQUIPE_VENDA = NULL "
                                 "WHERE NUMERO_PEDIDO = %1")
                      .arg(pedido_));
        dm_ = std::make_unique<TDataModule_Library>(nullptr, dir_.path());
        // The module gets a raw pointer while session_ keeps ownership, so the session must
        // outlive dm_.
        dm_->Database1.SetHandle(session_.get());
        lista_ = std::make_unique<TF_DigitacaoPedido>();
        lista_->Show();
        // The custom period with bounds from 2000 to 2100 keeps the emission date from hiding the
        // order, whatever date the demo gave it.
        lista_->ComboPeriodo->SetItemIndex(static_cast<int>(pedidos::TPeriodo::Personalizado));
        lista_->Data->SetDate(base::EncodeDate(2000, 1, 1));
        lista_->DataFinal->SetDate(base::EncodeDate(2100, 12, 31));
        // Format 'f' with no decimals writes plain digits: 1234567 stays 1234567, where the
        // default format would give 1.23457e+06.
        lista_->Word_Search->SetText(QString::number(pedido_, 'f', 0));
        lista_->B_LocalizaClick(lista_.get());
        if (lista_->MainTable.RecordCount() < 1)
            throw base::Exception(QStringLiteral("order %1 not listed").arg(pedido_));
        // The search may list more than one order, so the cursor is moved to the exact number;
        // naTela hands this same table to AlteraRegistro.
        lista_->MainTable.Locate(QStringLiteral("NUMERO_PEDIDO"), base::Variant::FromFloat(pedido_));
    }
    // The list goes first, then the data module, and the session last because the module still
    // points at it. The temporary directory outlives all three, as members are destroyed after
    // this body.
    ~Demo() {
        lista_.reset();
        dm_.reset();
        session_.reset();
    }

    // Opens the order's detail and runs `corpo` on it; leaves it unchanged.
    void naTela(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& corpo) {
        ui::ScriptedDialogs dialogs;
        ui::ScriptedModalRunner modal;
        // The handler holds `corpo` by reference and runs when the detail is shown modally, inside
        // the AlteraRegistro call below.
        modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalhe"), [&](ui::TForm& form) {
            auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form);
            corpo(d);
            // A pending insert or edit is cancelled before the exit click, so the screen closes
            // from browse state.
            if (d.MainTable->State() != db::TDataSetState::dsBrowse) d.MainTable->Cancel();
            d.B_Sair->Click();
        });
        auto d = std::make_unique<TF_DigitacaoPedidoDetalhe>(lista_.get());
        // The global points at this local form only while it is open, and is cleared before `d` is
        // destroyed.
        F_DigitacaoPedidoDetalhe = d.get();
        d->AlteraRegistro(lista_->MainTable);
        F_DigitacaoPedidoDetalhe = nullptr;
        // An unexpected dialog or form becomes an exception, so a run that was interrupted by one
        // does not pass as a valid measurement.
        if (!dialogs.Failures().isEmpty() || !modal.Failures().isEmpty())
            throw base::Exception(QStringLiteral("unexpected: ") + (dialogs.Failures() + modal.Failures()).join(QStringLiteral("; ")));
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<ora::Session> session_;
    std::unique_ptr<TDataModule_Library> dm_;
    std::unique_ptr<TF_DigitacaoPedido> lista_;
    double pedido_ = 0;  // NUMERO_PEDIDO
};

// The library may call this more than once while it settles the iteration count, and each call
// builds its own Demo. That setup stays out of the result because only the times passed to
// SetIterationTime count.
void BM_UltrapassouLimiteDia(benchmark::State& state) {
    const int orders = int(state.range(0));
    Demo demo(orders);
    double total = 0;
    demo.naTela([&](TF_DigitacaoPedidoDetalhe& d) {
        d.UltrapassouLimiteDia(0);  // statements prepared, caches warm
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            // DoNotOptimize keeps the call's result in use, so the compiler cannot drop it.
            benchmark::DoNotOptimize(d.UltrapassouLimiteDia(1));
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            state.SetIterationTime(s);
            total += s;
        }
    });
    const double chamada = total / double(state.iterations());
    g_chamada[orders] = chamada;
    state.counters["chamada_ms"] = chamada * 1e3;
    // The count test keeps operator[] from inserting a zero and dividing by it when the smaller
    // size has not run. For example, 2.0 ms at 10,000 orders and 2.4 ms at 100,000 give 1.2,
    // within the 1.3 target.
    if (g_chamada.count(10000) && orders != 10000) state.counters["razao"] = chamada / g_chamada[10000];
}
// Sizes run in the order given, which puts the 10,000 baseline before the run that divides by it.
BENCHMARK(BM_UltrapassouLimiteDia)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is built, which picks the platform then; the last argument 1
    // replaces a value already in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
