// A listing as the browse screens print it: title, column header, one detail band per record
// with five columns, page footer "Pag.: n de N". Prepared alone, and prepared and written to
// PDF; the baseline is a PDF of as many blank pages, measured in the same run. The "per_page"
// counter is the time of one page (seconds), which should stay flat from 10 to 1,000 rows.
#include "platform/db/DataSet.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using base::Variant;

class Rows : public db::TDataSet {
public:
    explicit Rows(int n) : n_(n) {}

protected:
    void InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<Variant>>& rows) override {
        columns = {{"PEDIDO", db::TFieldType::ftInteger, 0},
                   {"CLIENTE", db::TFieldType::ftString, 60},
                   {"EMISSAO", db::TFieldType::ftDate, 0},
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

struct Listing {
    explicit Listing(int rows) : data(rows) {
        using namespace report;
        r.DataSet = &data;
        r.ReportTitle = QStringLiteral("Pedidos");
        auto* title = r.AddBand(TRBandType::rbTitle, 40);
        auto* t = title->Add<TRLabel>("TITLE");
        t->Caption = QStringLiteral("Relação de pedidos");
        t->SetBounds(0, 0, 718, 24);
        t->Font.Size = 14;
        t->Alignment = TRAlignment::taRightJustify;
        auto* header = r.AddBand(TRBandType::rbColumnHeader, 24);
        header->Color = Qt::lightGray;
        auto* detail = r.AddBand(TRBandType::rbDetail, 18);
        const struct {
            const char* field;
            const char* caption;
            double left, width;
            const char* format;
        } cols[] = {{"PEDIDO", "Pedido", 1, 70, ""},
                    {"CLIENTE", "Cliente", 81, 300, ""},
                    {"EMISSAO", "Emissão", 391, 80, "dd/mm/yyyy"},
                    {"PESO", "Peso", 481, 100, ",0.000"},
                    {"VALOR", "Valor", 591, 120, "###,##0.00"}};
        for (const auto& c : cols) {
            auto* l = header->Add<TRLabel>();
            l->Caption = QString::fromUtf8(c.caption);
            l->SetBounds(c.left, 4, c.width, 16);
            l->Font.Bold = true;
            auto* d = detail->Add<TRDBText>(QString::fromUtf8(c.field));
            d->DataField = QString::fromUtf8(c.field);
            d->DisplayFormat = QString::fromUtf8(c.format);
            d->SetBounds(c.left, 1, c.width, 16);
            if (*c.format && c.format[0] != 'd') d->Alignment = TRAlignment::taRightJustify;
        }
        auto* footer = r.AddBand(TRBandType::rbPageFooter, 24);
        auto* line = footer->Add<TRShape>();
        line->Shape = TRShapeType::stTopLine;
        line->SetBounds(0, 0, 718, 2);
        auto* page = footer->Add<TRSysData>("PAGE");
        page->Data = TRSysDataType::sdPageNumberOfCount;
        page->Text = QStringLiteral("Pag.: ");
        page->SetBounds(518, 4, 200, 16);
        page->Alignment = TRAlignment::taRightJustify;
        auto* date = footer->Add<TRSysData>("DATE");
        date->Data = TRSysDataType::sdDateTime;
        date->Text = QStringLiteral("Emissão: ");
        date->SetBounds(0, 4, 300, 16);
    }
    Rows data;
    report::TReport r;
};

void setCounters(benchmark::State& state, int pages) {
    state.counters["pages"] = pages;
    state.counters["per_page"] = benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate |
                                                                       benchmark::Counter::kInvert);
}

void BM_Prepare(benchmark::State& state) {
    Listing l(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(l.r.Prepare().pageCount());
    setCounters(state, l.r.PageCount());
}

void BM_PrepareAndPdf(benchmark::State& state) {
    Listing l(int(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("listing.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(l.r.ExportToPdf(file));
    setCounters(state, l.r.PageCount());
    if (const char* keep = std::getenv("REPORT_BENCH_KEEP_PDF")) report::WritePdf(l.r.Prepared(), QString::fromUtf8(keep));
}

// Baseline: the PDF of as many blank pages.
void BM_PdfBlankPages(benchmark::State& state) {
    Listing l(int(state.range(0)));
    report::PreparedReport blank = l.r.Prepare();
    for (auto& p : blank.pages) p.items.clear();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("blank.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(report::WritePdf(blank, file));
    setCounters(state, blank.pageCount());
}

BENCHMARK(BM_PdfBlankPages)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Prepare)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareAndPdf)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
