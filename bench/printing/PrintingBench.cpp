// The loose transit guide of N typed products, as erp-host prints it: the products read from
// the database through the form's query, the pages recorded by the routine, then written to
// PDF. The baseline is the PDF of as many blank pages, measured in the same run. "per_page"
// is the time of one page (seconds); it should stay flat from 10 to 1,000 items.
#include "erpdb/Database.h"
#include "erpdb/Schema.h"
#include "module/printing/PrintExports.h"
#include "platform/db/Database.h"
#include "platform/db/engine/Session.h"
#include "platform/hostforms/PrintForms.h"
#include "platform/print/Renderer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// One database for the whole run; each size types its own products.
class Fixture {
public:
    Fixture() {
        erpdb::prepareEngine();
        ora::OpenOptions o;
        o.file = QStringLiteral("file:printing_bench?mode=memory&cache=shared");
        o.user = QStringLiteral("ADMIN");
        o.trusted = true;
        session_ = ora::Session::open(o);
        erpdb::createSchema(*session_);
        database_.SetDatabaseName(QStringLiteral("Data_Base"));
        database_.SetHandle(session_.get());
        session_->execute(QStringLiteral(
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, COMESTIVEL) "
            "VALUES (1, '1001', 'CARNE BOVINA CONGELADA - DIANTEIRO COM OSSO', 1)"));
    }
    ~Fixture() { database_.SetHandle(nullptr); }

    // A form whose query holds `items` typed products.
    std::unique_ptr<hostforms::TF_CertificadoInspecaoAvulsa> form(int items) {
        session_->execute(QStringLiteral("DELETE FROM TORQA_VEN.TEMP_CERTIFICADO_AVULSA"));
        for (int i = 1; i <= items; ++i)
            session_->execute(QStringLiteral("INSERT INTO TORQA_VEN.TEMP_CERTIFICADO_AVULSA (SEQUENCIA, "
                                             "SEQUENCIAL_PRODUTO, PESO, VOLUME, NATUREZA) VALUES (%1, 1, %2, %3, 'CAIXAS')")
                                  .arg(i)
                                  .arg(1000.5 + i)
                                  .arg(10 + i % 7));
        auto f = std::make_unique<hostforms::TF_CertificadoInspecaoAvulsa>();
        f->Q_Certificado_Avulsa->SQL.SetText(QStringLiteral(
            "SELECT P.DESCRICAO, T.PESO, T.VOLUME, T.NATUREZA FROM TORQA_VEN.TEMP_CERTIFICADO_AVULSA T "
            "JOIN TORQA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO ORDER BY T.SEQUENCIA"));
        f->Q_Empresa->SQL.SetText(QStringLiteral("SELECT 'CAMPO GRANDE - MS' DESCRICAO_CIDADE FROM DUAL"));
        f->Q_Empresa->Open();
        f->Memo1->SetText(QStringLiteral("Produto mantido sob refrigeração durante todo o transporte."));
        return f;
    }

private:
    std::unique_ptr<ora::Session> session_;
    db::TDatabase database_;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

const printing::PrintRoutine kGuia = printing::FindPrintRoutine("ex_impressao_guia_transito_avulso_norvaka");

// Opens the query (the host does) and prints; returns the pages.
int printGuide(hostforms::TF_CertificadoInspecaoAvulsa* form) {
    form->Q_Certificado_Avulsa->Close();
    form->Q_Certificado_Avulsa->Open();
    form->RDprint1->Abrir();
    kGuia(&form);
    form->RDprint1->Fechar();
    return form->RDprint1->PageCount();
}

void setCounters(benchmark::State& state, int pages) {
    state.counters["pages"] = pages;
    state.counters["per_page"] = benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate |
                                                                       benchmark::Counter::kInvert);
}

void BM_GuiaAvulsaRecord(benchmark::State& state) {
    auto form = fixture().form(int(state.range(0)));
    int pages = 0;
    for (auto _ : state) pages = printGuide(form.get());
    setCounters(state, pages);
}

void BM_GuiaAvulsaRecordAndPdf(benchmark::State& state) {
    auto form = fixture().form(int(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("guia.pdf"));
    int pages = 0;
    for (auto _ : state) {
        pages = printGuide(form.get());
        benchmark::DoNotOptimize(print::RenderToPdf(form->RDprint1->RecordedJob(), file));
    }
    setCounters(state, pages);
}

// Baseline: the PDF of as many blank pages as the guide of that size.
void BM_PdfBlankPages(benchmark::State& state) {
    auto form = fixture().form(int(state.range(0)));
    const int pages = printGuide(form.get());
    print::TRDprint p;
    p.Abrir();
    for (int i = 1; i < pages; ++i) p.Novapagina();
    p.Fechar();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("blank.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(print::RenderToPdf(p.RecordedJob(), file));
    setCounters(state, pages);
}

BENCHMARK(BM_PdfBlankPages)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuiaAvulsaRecord)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuiaAvulsaRecordAndPdf)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
