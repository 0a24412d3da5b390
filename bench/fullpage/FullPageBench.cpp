// A full-page sanitary certificate of N invoiced items, as erp-host prints it: the report query
// opened on the database, the engine's kind query, one batch-marking block per printed row
// (every item has batches to stamp), the pages recorded, then the PDF. "per_page" is the time
// of one page (seconds); it should stay flat from 20 to 2,000 items. The baseline is the PDF
// of as many blank pages.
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

// One database per size: order 10 with N invoiced products, each with an order item and two
// batches (one of the order's plant, one of another).
class Fixture {
public:
    explicit Fixture(int items) {
        erpdb::prepareEngine();
        ora::OpenOptions o;
        o.file = QStringLiteral("file:fullpage_bench_%1?mode=memory&cache=shared").arg(items);
        o.user = QStringLiteral("ADMIN");
        o.trusted = true;
        session_ = ora::Session::open(o);
        erpdb::createSchema(*session_);
        database_.SetDatabaseName(QStringLiteral("Data_Base"));
        database_.SetHandle(session_.get());
        auto& s = *session_;
        s.execute(QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF, CIDADE, UF) "
                                 "VALUES (1, 'FRIGORIFICO EXEMPLO', 1234, 'CAMPO GRANDE', 'MS')"));
        s.execute(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                 "OBSERVACAO_CERTIFICADO) VALUES (10, 1, 1, 'PRODUTO MANTIDO SOB REFRIGERACAO')"));
        s.execute(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
                                 "SEQUENCIAL_PEDIDO, NOTA_SAIDA, SERIE, DATA_EMISSAO) VALUES (1, 1, 10, 4701, '1', "
                                 "TO_DATE('05/03/2026', 'DD/MM/YYYY'))"));
        for (int i = 1; i <= items; ++i) {
            s.execute(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
                                     "COMESTIVEL, NATUREZA_VOLUME) VALUES (%1, 'P%1', 'CORTE BOVINO RESFRIADO %1', 1, 'CAIXAS')")
                          .arg(i));
            s.execute(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA, "
                                     "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (%1, 1, %1, %2, %3)")
                          .arg(i)
                          .arg(10 + i % 7)
                          .arg(1000.5 + i));
            s.execute(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                                     "SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_PESO) VALUES (%1, 10, %1, 10, 250)")
                          .arg(i));
            for (int k = 0; k < 2; ++k) {
                const int lote = 2 * i + k;
                s.execute(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, "
                                         "SEQUENCIAL_ITEM_PEDIDO) VALUES (%1, %2)")
                              .arg(lote)
                              .arg(i));
                s.execute(QStringLiteral("INSERT INTO TORQA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, "
                                         "SEQUENCIAL_PRODUTO, CODIGO_SIF) VALUES (%1, %1, %2, '%3')")
                              .arg(lote)
                              .arg(i)
                              .arg(k ? QStringLiteral("9999") : QStringLiteral("1234")));
            }
        }
        form = std::make_unique<hostforms::TF_CertificadoInspecao>();
        form->Q_Empresa->SQL.SetText(QStringLiteral("SELECT 'CAMPO GRANDE - MS' CIDADE FROM DUAL"));
        form->Q_Empresa->Open();
        form->Q_Verifica_Imprime_Dados->SQL.SetText(QStringLiteral("SELECT 0 IMPRIME_DADOS_CERTIFICADO FROM DUAL"));
        form->Q_Verifica_Imprime_Dados->Open();
        form->Q_Relatorio->SQL.SetText(QStringLiteral(
            "SELECT NOTA.SEQUENCIAL_PEDIDO, PROD.SEQUENCIAL_PRODUTO, P.CODIGO_EMPRESA, PROD.DESCRICAO, ITEM.PESO,\n"
            "       ITEM.QUANTIDADE, PROD.NATUREZA_VOLUME, '4701' NOTAS, 'CLIENTE EXEMPLO' CONSIGNATARIO,\n"
            "       'FRIGORIFICO EXEMPLO' EMBARCADOR, 'FRIGORIFICO EXEMPLO' REMETENTE, 'SAO PAULO - SP' DESTINO,\n"
            "       NOTA.DATA_EMISSAO, P.OBSERVACAO_CERTIFICADO, 'CAMPO GRANDE - MS' PONTO_EMBARQUE,\n"
            "       'MARCA' MARCA, 'FRIGORIFICO EXEMPLO - S.I.F 1234' ESTABELECIMENTO_ORIGEM, '1234' SIF,\n"
            "       'QAB1C23 RKD4E56' PLACAS, 'QAB1C23' PLACA_VEICULO, 'L-0042' NUMERO_LACRE\n"
            "  FROM TORQA_MAT.NOTA_SAIDA NOTA\n"
            "  JOIN TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM ON ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA\n"
            "  JOIN TORQA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO\n"
            "  JOIN TORQA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NOTA.SEQUENCIAL_PEDIDO\n"
            " ORDER BY ITEM.SEQUENCIAL_ITEM_SAIDA"));
        form->AdrockRadioGroup1->SetItemIndex(1);
        form->NumeroDocumento = 555;
    }
    ~Fixture() {
        form.reset();
        database_.SetHandle(nullptr);
    }

    // Opens the report query (the host does) and prints; returns the pages.
    int print() {
        static const printing::PrintRoutine certificado =
            printing::FindPrintRoutine("ex_impressao_certificado_sanitario_qulmex");
        form->Q_Relatorio->Close();
        form->Q_Relatorio->Open();
        form->DiversosDefinido = false;
        hostforms::TF_CertificadoInspecao* variable = form.get();
        form->RDprint1->Abrir();
        certificado(&variable);
        form->RDprint1->Fechar();
        return form->RDprint1->PageCount();
    }

    std::unique_ptr<hostforms::TF_CertificadoInspecao> form;

private:
    std::unique_ptr<ora::Session> session_;
    db::TDatabase database_;
};

void setCounters(benchmark::State& state, int pages) {
    state.counters["pages"] = pages;
    state.counters["per_page"] = benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate |
                                                                       benchmark::Counter::kInvert);
}

void BM_CertificadoRecord(benchmark::State& state) {
    Fixture f(int(state.range(0)));
    int pages = 0;
    for (auto _ : state) pages = f.print();
    setCounters(state, pages);
}

void BM_CertificadoRecordAndPdf(benchmark::State& state) {
    Fixture f(int(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("certificado.pdf"));
    int pages = 0;
    for (auto _ : state) {
        pages = f.print();
        benchmark::DoNotOptimize(print::RenderToPdf(f.form->RDprint1->RecordedJob(), file));
    }
    setCounters(state, pages);
}

// Baseline: the PDF of as many blank pages as the certificate of that size.
void BM_PdfBlankPages(benchmark::State& state) {
    Fixture f(int(state.range(0)));
    const int pages = f.print();
    print::TRDprint p;
    p.Abrir();
    for (int i = 1; i < pages; ++i) p.Novapagina();
    p.Fechar();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("blank.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(print::RenderToPdf(p.RecordedJob(), file));
    setCounters(state, pages);
}

BENCHMARK(BM_PdfBlankPages)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertificadoRecord)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertificadoRecordAndPdf)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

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
