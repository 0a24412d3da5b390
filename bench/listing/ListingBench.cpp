// The listing a browse screen prints from its grid (TF_Listagem5): five grid columns, built
// from the grid, prepared, and written to PDF. The baseline is a PDF of as many blank pages,
// measured in the same run. "per_page" is the time of one page (seconds), which should stay
// flat from 10 to 1,000 rows.
#include "module/framework/U_Listagem5.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/report/Render.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using base::Variant;

// An in-memory dataset that generates its rows on opening, so the timings include no database
// work.
class Pedidos : public db::TDataSet {
public:
    explicit Pedidos(int n) : n_(n) {}

protected:
    // Each row lists its values in the order of `columns`, and they depend only on the index, so
    // every run prints the same data. Row 98 gets order 100098, client 1 (98 % 97), date 45038 (98
    // % 60 = 38), weight 1332.5 and value 99059.43.
    void InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<Variant>>& rows) override {
        columns = {{"NUMERO_PEDIDO", db::TFieldType::ftInteger, 0},
                   {"NOME_CLIENTE", db::TFieldType::ftString, 60},
                   {"DATA_EMISSAO", db::TFieldType::ftDate, 0},
                   {"PESO", db::TFieldType::ftFloat, 0},
                   {"VALOR", db::TFieldType::ftFloat, 0}};
        for (int i = 0; i < n_; ++i)
            rows.push_back({Variant::FromInt(100000 + i),
                            Variant::FromText(QStringLiteral("FRIGORIFICO CLIENTE %1 LTDA").arg(i % 97)),
                            Variant::FromDate(45000 + i % 60), Variant::FromFloat(1234.5 + i),
                            Variant::FromFloat(98765.43 + i * 3)});
    }

private:
    int n_;
};

// Member order matters: `fonte` takes the address of `dados`, so `dados` is declared before it and
// is destroyed after it.
struct Tela {
    explicit Tela(int rows) : dados(rows), fonte(&dados) {
        dados.Open();
        grid = new ui::TDBGrid(&form, QStringLiteral("Grid"));
        grid->AddColumn(QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("Pedido"), 70);
        grid->AddColumn(QStringLiteral("NOME_CLIENTE"), QStringLiteral("Cliente"), 300);
        grid->AddColumn(QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), 80);
        grid->AddColumn(QStringLiteral("PESO"), QStringLiteral("Peso"), 90)->DisplayFormat = QStringLiteral(",0.000");
        grid->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 110)->DisplayFormat =
            QStringLiteral("###,##0.00");
        grid->SetDataSource(&fonte);
    }
    ui::TForm form;
    Pedidos dados;
    db::TDataSource fonte;
    ui::TDBGrid* grid;
};

// The flags turn the page count into time / (pages x iterations). For example, 10 pages in each of
// 4 iterations taking 2 s in total give 0.05 s per page.
void setCounters(benchmark::State& state, int pages) {
    state.counters["pages"] = pages;
    state.counters["per_page"] = benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate |
                                                                       benchmark::Counter::kInvert);
}

// Building the listing from the grid, preparing it and writing the PDF, as the print button
// and the PDF export do.
void BM_ListingToPdf(benchmark::State& state) {
    // The screen and its rows are built once, outside the loop; each iteration then creates,
    // fills, exports and destroys its own listing, writing over the same file.
    Tela tela(int(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("listagem.pdf"));
    int pages = 0;
    for (auto _ : state) {
        TF_Listagem5 listagem;
        listagem.CriaRelatorio(tela.grid);
        listagem.QRLabel1->Caption = QStringLiteral("Listagem Pedidos");
        pages = listagem.ExportToPdf(file);
    }
    setCounters(state, pages);
    // When the variable is set, its value is the path of an extra PDF, written after the loop and
    // so untimed. The timed file disappears with the temporary directory.
    if (const char* keep = std::getenv("LISTING_BENCH_KEEP_PDF")) {
        TF_Listagem5 listagem;
        listagem.CriaRelatorio(tela.grid);
        listagem.ExportToPdf(QString::fromUtf8(keep));
    }
}

// Times Prepare alone on a listing built once, which separates the layout cost from that of
// building the listing and writing the PDF.
void BM_ListingPrepare(benchmark::State& state) {
    Tela tela(int(state.range(0)));
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(tela.grid);
    for (auto _ : state) benchmark::DoNotOptimize(listagem.Prepare().pageCount());
    setCounters(state, listagem.PageCount());
}

// Baseline: the PDF of as many blank pages.
void BM_PdfBlankPages(benchmark::State& state) {
    Tela tela(int(state.range(0)));
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(tela.grid);
    // Preparing the real listing yields the matching number of pages; emptying their items leaves
    // blank pages to write. This happens before the loop, so only WritePdf is timed.
    report::PreparedReport blank = listagem.Prepare();
    for (auto& p : blank.pages) p.items.clear();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("blank.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(report::WritePdf(blank, file));
    setCounters(state, blank.pageCount());
}

// All three use the same row counts, so each listing time can be set against the blank PDF with
// the same number of pages.
BENCHMARK(BM_ListingToPdf)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListingPrepare)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfBlankPages)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment, so offscreen is only
    // the default here.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows; anything left over ends the program with code 1
    // before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
