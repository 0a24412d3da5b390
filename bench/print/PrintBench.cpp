// A print job as the guides make it: one line per item, 60 item lines a page, a footer on
// every page. Recorded alone, and recorded and written to PDF; the baseline is a PDF of the
// same number of blank pages, measured in the same run. The "per_page" counter is the time
// of one page (seconds), which should stay flat from 10 to 1,000 items.
#include "platform/print/Dump.h"
#include "platform/print/Renderer.h"
#include "platform/print/TextPrinter.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kItemsPerPage = 60;
constexpr int kFirstItemLine = 3;

int pagesFor(int items) { return items == 0 ? 1 : (items + kItemsPerPage - 1) / kItemsPerPage; }

void footer(print::TRDprint& p, double pageWeight) {
    using namespace print;
    p.ImpF(64, 5, QStringLiteral("NOTA 000123 SERIE 1"), {comp17});
    p.ImpF(64, 76, QStringLiteral("%1").arg(pageWeight, 15, 'f', 3), {comp17});
    p.ImpF(65, 5, QStringLiteral("CONSIGNATARIO: FRIGORIFICO DE TESTE LTDA"), {comp17});
    p.ImpF(65, 84, QStringLiteral("DESTINO: CIDADE DE TESTE - SP"), {comp17});
    p.ImpF(66, 98, QStringLiteral("07"), {normal});
    p.ImpF(66, 110, QStringLiteral("marco"), {normal});
    p.ImpF(66, 128, QStringLiteral("2025"), {normal});
}

void recordJob(print::TRDprint& p, int items) {
    using namespace print;
    p.TamanhoQteLinhas = 66;
    p.TamanhoQteColunas = 136;
    p.FonteTamanhoPadrao = S17cpp;
    p.Acentuacao = SemAcento;
    p.Abrir();
    int line = kFirstItemLine;
    double weight = 0;
    for (int i = 0; i < items; ++i) {
        if (line - kFirstItemLine == kItemsPerPage) {
            footer(p, weight);
            p.Novapagina();
            line = kFirstItemLine;
            weight = 0;
        }
        p.ImpF(line, 5, QStringLiteral("PRODUTO %1 CARNE BOVINA CONGELADA - CORTE Nº %2").arg(i).arg(i % 37), {comp17});
        p.ImpF(line, 76, QStringLiteral("%1").arg(1234.5 + i, 15, 'f', 3), {comp17});
        p.ImpF(line, 96, QStringLiteral("%1").arg(double(10 + i % 5), 9, 'f', 2), {comp17});
        p.ImpF(line, 115, QStringLiteral("CAIXAS"), {comp17});
        weight += 1234.5 + i;
        ++line;
    }
    footer(p, weight);
    p.Fechar();
}

void setCounters(benchmark::State& state, int pages) {
    state.counters["pages"] = pages;
    state.counters["per_page"] = benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate |
                                                                       benchmark::Counter::kInvert);
}

void BM_Record(benchmark::State& state) {
    const int items = int(state.range(0));
    for (auto _ : state) {
        print::TRDprint p;
        recordJob(p, items);
        benchmark::DoNotOptimize(p.PageCount());
    }
    setCounters(state, pagesFor(items));
}

void BM_RecordAndDump(benchmark::State& state) {
    const int items = int(state.range(0));
    for (auto _ : state) {
        print::TRDprint p;
        recordJob(p, items);
        benchmark::DoNotOptimize(print::CanonicalDump(p.RecordedJob()).size());
    }
    setCounters(state, pagesFor(items));
}

void BM_RecordAndPdf(benchmark::State& state) {
    const int items = int(state.range(0));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("job.pdf"));
    for (auto _ : state) {
        print::TRDprint p;
        recordJob(p, items);
        benchmark::DoNotOptimize(print::RenderToPdf(p.RecordedJob(), file));
    }
    setCounters(state, pagesFor(items));
}

// Baseline: the PDF of as many blank pages.
void BM_PdfBlankPages(benchmark::State& state) {
    const int pages = pagesFor(int(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("blank.pdf"));
    print::TRDprint p;
    p.Abrir();
    for (int i = 1; i < pages; ++i) p.Novapagina();
    p.Fechar();
    for (auto _ : state) benchmark::DoNotOptimize(print::RenderToPdf(p.RecordedJob(), file));
    setCounters(state, pages);
}

BENCHMARK(BM_PdfBlankPages)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Record)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordAndDump)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordAndPdf)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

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
