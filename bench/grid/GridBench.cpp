// What the order detail's item grid costs while items are appended one by one: 4,000
// appends (Append, three fields, Post) to a data set shown in a grid, against the same
// appends with no grid, alternating in one run. Also onto a data set that already holds
// 100,000 rows, where a grid that read every row again on each post would show it most.
// The target: the grid costs less than the appends themselves (ratio below 2).
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using base::Variant;

constexpr int kAppends = 4000;

// Rows held in memory, as a query's rows are once fetched.
class Itens : public db::TDataSet {
public:
    explicit Itens(int rows) : rows_(rows) {}

protected:
    void InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<Variant>>& rows) override {
        columns = {{QStringLiteral("PRODUTO"), db::TFieldType::ftInteger, 0},
                   {QStringLiteral("DESCRICAO"), db::TFieldType::ftString, 60},
                   {QStringLiteral("VALOR"), db::TFieldType::ftFloat, 0}};
        rows.reserve(size_t(rows_));
        for (int k = 0; k < rows_; ++k)
            rows.push_back({Variant::FromInt(k), Variant::FromText(QStringLiteral("Produto %1").arg(k)),
                            Variant::FromFloat(k * 1.25)});
    }

private:
    int rows_;
};

class ItemForm : public ui::TForm {
public:
    ItemForm() : ui::TForm(nullptr, QStringLiteral("F_Itens")) {
        resize(800, 600);
        Grid = new ui::TDBGrid(this, QStringLiteral("cxGridItens"));
        Grid->SetAlign(ui::alClient);
        Grid->AddColumn(QStringLiteral("PRODUTO"), QStringLiteral("Produto"), 80);
        Grid->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300);
        ui::TColumn* valor = Grid->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100);
        valor->Summary = ui::skSum;
    }
    ui::TDBGrid* Grid;
};

// Seconds for the appends, the data set opened beforehand (and bound to a shown grid).
double appends(int rowsBefore, bool withGrid) {
    Itens itens(rowsBefore);
    db::TDataSource source(&itens);
    std::unique_ptr<ItemForm> form;
    itens.Open();
    if (withGrid) {
        form = std::make_unique<ItemForm>();
        form->Grid->SetDataSource(&source);
        form->show();
        QCoreApplication::processEvents();
    }
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < kAppends; ++k) {
        itens.Append();
        itens.Fields(0)->SetAsInteger(rowsBefore + k);
        itens.Fields(1)->SetAsString(QStringLiteral("Item"));
        itens.Fields(2)->SetAsFloat(k * 0.5);
        itens.Post();
    }
    QCoreApplication::sendPostedEvents();  // what the grid leaves for the event loop is part of it
    const auto t1 = std::chrono::steady_clock::now();
    if (withGrid && form->Grid->RowCount() != rowsBefore + kAppends) std::abort();
    return std::chrono::duration<double>(t1 - t0).count();
}

// The appends with and without the grid, alternating in each iteration; the time reported is
// the grid's, with both and their ratio as counters.
void BM_AppendsGridAgainstNone(benchmark::State& state) {
    const int rowsBefore = int(state.range(0));
    double grid = 0, none = 0;
    for (auto _ : state) {
        const double g = appends(rowsBefore, true);
        none += appends(rowsBefore, false);
        grid += g;
        state.SetIterationTime(g);
    }
    state.counters["grid_ms"] = grid / double(state.iterations()) * 1e3;
    state.counters["sem_grid_ms"] = none / double(state.iterations()) * 1e3;
    state.counters["razao"] = grid / none;
}
BENCHMARK(BM_AppendsGridAgainstNone)->Arg(0)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
