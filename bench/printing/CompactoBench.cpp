// A compact transit guide (the Xemburo guide: nine rows a page, text-block observation, filler
// lines, its own footer) as erp-host prints it: the report query opened on the database, the
// document's batches marked once, the pages recorded, then the PDF. Order 10 has 50 invoiced
// products, order 11 has 1,000, each with two batches (one of the order's plant).
//
// "per_page" is the time of one page (seconds). BM_GuiaCompactaEscala prints both documents in
// every iteration and reports "ratio": the time per page at 1,000 rows over that at 50 rows,
// measured in the same run; it should stay within 1.5.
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

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

class Fixture {
public:
    Fixture() {
        erpdb::prepareEngine();
        ora::OpenOptions o;
        o.file = QStringLiteral("file:compacto_bench?mode=memory&cache=shared");
        o.user = QStringLiteral("ADMIN");
        o.trusted = true;
        session_ = ora::Session::open(o);
        erpdb::createSchema(*session_);
        database_.SetDatabaseName(QStringLiteral("Data_Base"));
        database_.SetHandle(session_.get());
        auto& s = *session_;
        s.execute(QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF, CIDADE, UF) "
                                 "VALUES (1, 'FRIGORIFICO EXEMPLO', 1234, 'CAMPO GRANDE', 'MS')"));
        int item = 0;
        for (const auto& [pedido, itens] : {std::pair{10, 50}, std::pair{11, 1000}}) {
            s.execute(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                     "OBSERVACAO_CERTIFICADO) VALUES (%1, 1, 1, 'PRODUTO MANTIDO SOB REFRIGERACAO')")
                          .arg(pedido));
            s.execute(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
                                     "SEQUENCIAL_PEDIDO, NOTA_SAIDA, SERIE, DATA_EMISSAO) VALUES (%1, 1, %1, %2, '1', "
                                     "TO_DATE('05/03/2026', 'DD/MM/YYYY'))")
                          .arg(pedido)
                          .arg(4700 + pedido));
            for (int i = 1; i <= itens; ++i) {
                ++item;
                s.execute(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
                                         "COMESTIVEL, NATUREZA_VOLUME) VALUES (%1, 'P%1', 'CORTE BOVINO RESFRIADO %1', 1, "
                                         "'CAIXAS')")
                              .arg(item));
                s.execute(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA, "
                                         "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) "
                                         "VALUES (%1, %2, %1, %3, %4)")
                              .arg(item)
                              .arg(pedido)
                              .arg(10 + i % 7)
                              .arg(1000.5 + i));
                s.execute(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                                         "SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_PESO) VALUES (%1, %2, %1, 10, 250)")
                              .arg(item)
                              .arg(pedido));
                for (int k = 0; k < 2; ++k) {
                    const int lote = 2 * item + k;
                    s.execute(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, "
                                             "SEQUENCIAL_ITEM_PEDIDO) VALUES (%1, %2)")
                                  .arg(lote)
                                  .arg(item));
                    s.execute(QStringLiteral("INSERT INTO TORQA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, "
                                             "SEQUENCIAL_PRODUTO, CODIGO_SIF) VALUES (%1, %1, %2, '%3')")
                                  .arg(lote)
                                  .arg(item)
                                  .arg(k ? QStringLiteral("9999") : QStringLiteral("1234")));
                }
            }
        }
        form = std::make_unique<hostforms::TF_CertificadoInspecao>();
        form->Q_Empresa->SQL.SetText(QStringLiteral("SELECT 'CAMPO GRANDE - MS' CIDADE FROM DUAL"));
        form->Q_Empresa->Open();
        form->Q_SIF->SQL.SetText(QStringLiteral("SELECT '1234' SIF FROM DUAL"));
        form->Q_Relatorio->SQL.SetText(QStringLiteral(
            "SELECT PROD.DESCRICAO, ITEM.PESO, ITEM.QUANTIDADE, PROD.NATUREZA_VOLUME, '4711' NOTAS,\n"
            "       'CLIENTE EXEMPLO' CONSIGNATARIO, 'SAO PAULO - SP' DESTINO, 'FRIGORIFICO EXEMPLO' EMBARCADOR,\n"
            "       'FRIGORIFICO EXEMPLO' REMETENTE, 'CAMPO GRANDE - MS' PONTO_EMBARQUE, 'MARCA' MARCA,\n"
            "       '' ESTABELECIMENTO_ORIGEM, '1234' SIF, 'QAB1C23' PLACA_VEICULO, 'L-0042' NUMERO_LACRE,\n"
            "       'CAMPO GRANDE' CIDADE\n"
            "  FROM TORQA_MAT.NOTA_SAIDA NOTA\n"
            "  JOIN TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM ON ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA\n"
            "  JOIN TORQA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO\n"
            " WHERE NOTA.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 0)\n"
            " ORDER BY ITEM.SEQUENCIAL_ITEM_SAIDA"));
        form->Memo1->SetText(QStringLiteral("MANTER RESFRIADO"));
        form->AdrockRadioGroup1->SetItemIndex(0);
        form->NumeroDocumento = 555;
    }
    ~Fixture() {
        form.reset();
        database_.SetHandle(nullptr);
    }

    // The host's part (the order in key 0, the report query opened) and the print; the pages.
    int print(int pedido) {
        static const printing::PrintRoutine guia = printing::FindPrintRoutine("ex_impressao_guia_transito_xemburo");
        session_->execute(QStringLiteral("DELETE FROM TORQA.CLAUSULA_IN WHERE CHAVE = 0"));
        session_->execute(QStringLiteral("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(pedido));
        form->Q_Relatorio->Close();
        form->Q_Relatorio->Open();
        form->DiversosDefinido = false;
        hostforms::TF_CertificadoInspecao* variable = form.get();
        form->RDprint1->Abrir();
        guia(&variable);
        form->RDprint1->Fechar();
        return form->RDprint1->PageCount();
    }

    int printAndPdf(int pedido, const QString& file) {
        const int pages = print(pedido);
        benchmark::DoNotOptimize(print::RenderToPdf(form->RDprint1->RecordedJob(), file));
        return pages;
    }

    std::unique_ptr<hostforms::TF_CertificadoInspecao> form;

private:
    std::unique_ptr<ora::Session> session_;
    db::TDatabase database_;
};

// Built in main, after the application object, and gone before it.
Fixture* gFixture = nullptr;

Fixture& fixture() { return *gFixture; }

void setCounters(benchmark::State& state, int pages) {
    state.counters["pages"] = pages;
    state.counters["per_page"] = benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate |
                                                                       benchmark::Counter::kInvert);
}

int pedidoDe(int rows) { return rows == 50 ? 10 : 11; }

void BM_GuiaCompactaRecord(benchmark::State& state) {
    Fixture& f = fixture();
    int pages = 0;
    for (auto _ : state) pages = f.print(pedidoDe(int(state.range(0))));
    setCounters(state, pages);
}

void BM_GuiaCompactaRecordAndPdf(benchmark::State& state) {
    Fixture& f = fixture();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("guia.pdf"));
    int pages = 0;
    for (auto _ : state) pages = f.printAndPdf(pedidoDe(int(state.range(0))), file);
    setCounters(state, pages);
}

// Both sizes in each iteration, recorded and written to PDF: the time per page of each and
// their ratio (1,000 rows over 50 rows).
void BM_GuiaCompactaEscala(benchmark::State& state) {
    Fixture& f = fixture();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("guia.pdf"));
    double pequena = 0, grande = 0;
    int paginasPequena = 0, paginasGrande = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        paginasPequena = f.printAndPdf(10, file);
        const auto t1 = std::chrono::steady_clock::now();
        paginasGrande = f.printAndPdf(11, file);
        const auto t2 = std::chrono::steady_clock::now();
        pequena += std::chrono::duration<double>(t1 - t0).count();
        grande += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    const double porPaginaPequena = pequena / n / paginasPequena;
    const double porPaginaGrande = grande / n / paginasGrande;
    state.counters["pages_50"] = paginasPequena;
    state.counters["pages_1000"] = paginasGrande;
    state.counters["per_page_50"] = porPaginaPequena;
    state.counters["per_page_1000"] = porPaginaGrande;
    state.counters["ratio"] = porPaginaGrande / porPaginaPequena;
}

BENCHMARK(BM_GuiaCompactaRecord)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuiaCompactaRecordAndPdf)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuiaCompactaEscala)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    auto f = std::make_unique<Fixture>();
    gFixture = f.get();
    benchmark::RunSpecifiedBenchmarks();
    gFixture = nullptr;
    f.reset();
    benchmark::Shutdown();
    return 0;
}
