// The per-invoice Norvaka sanitary certificate as erp-host prints it: its own query over the
// invoices of the orders in key 0 (composition outer join, items per invoice), the pages
// recorded (one certificate per invoice, the order's observation closing each), then the PDF.
// The small load is 50 items in 5 invoices, the large one 1,000 items in 100 invoices.
//
// "per_page" is the time of one page (seconds). BM_CertificadoNorvakaEscala prints both loads in
// every iteration and reports "ratio": the time per page at 1,000 items over that at 50, in the
// same run; it should stay within 1.5.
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

constexpr int kItensPorNota = 10;

struct Carga {
    int primeiroPedido;
    int notas;
};
constexpr Carga kPequena{100, 5};
constexpr Carga kGrande{1000, 100};

class Fixture {
public:
    Fixture() {
        erpdb::prepareEngine();
        ora::OpenOptions o;
        o.file = QStringLiteral("file:c1_bench?mode=memory&cache=shared");
        o.user = QStringLiteral("ADMIN");
        o.trusted = true;
        session_ = ora::Session::open(o);
        erpdb::createSchema(*session_);
        database_.SetDatabaseName(QStringLiteral("Data_Base"));
        database_.SetHandle(session_.get());
        auto& s = *session_;
        s.execute(QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF, CIDADE, UF) "
                                 "VALUES (1, 'FRIGORIFICO EXEMPLO', 1234, 'CAMPO GRANDE', 'MS')"));
        s.execute(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF) "
                                 "VALUES (1, 'CLIENTE EXEMPLO', 'SAO PAULO', 'SP')"));
        s.execute(QStringLiteral("INSERT INTO TORQA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO) VALUES (1, 'CAMINHAO BAU')"));
        s.execute(QStringLiteral("INSERT INTO TORQA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, CODIGO_VEICULO, "
                                 "PLACA_VEICULO, NUMERO_LACRE) VALUES (1, 1, 1, 'QAB1C23', 'L-0042')"));
        int item = 0;
        for (const Carga& c : {kPequena, kGrande})
            for (int n = 0; n < c.notas; ++n) {
                const int pedido = c.primeiroPedido + n;
                s.execute(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                         "SEQUENCIAL_ROMANEIO, OBSERVACAO_CERTIFICADO) VALUES (%1, 1, 1, 1, "
                                         "'PRODUTO MANTIDO SOB REFRIGERACAO')")
                              .arg(pedido));
                s.execute(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
                                         "SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, NOTA_SAIDA, SERIE, "
                                         "SITUACAO) VALUES (%1, 1, %1, 1, 1, %1, '1', 'I')")
                              .arg(pedido));
                for (int i = 0; i < kItensPorNota; ++i) {
                    ++item;
                    s.execute(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
                                             "DESCRICAO_CERTIFICADO, ESPECIE_VOLUME) VALUES (%1, 'P%1', 'CORTE %1', "
                                             "'CORTE BOVINO RESFRIADO %1', 'CAIXAS')")
                                  .arg(item));
                    if (item % 5 == 0)
                        s.execute(QStringLiteral("INSERT INTO TORQA_VEN.COMPOSICAO_CERTIFICADO (SEQUENCIAL_PRODUTO, "
                                                 "DESCRICAO, QUANTIDADE, PERCENTUAL) VALUES (%1, 'COMPOSTO %1', 2, 90)")
                                      .arg(item));
                    s.execute(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA, "
                                             "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) "
                                             "VALUES (%1, %2, %1, %3, %4)")
                                  .arg(item)
                                  .arg(pedido)
                                  .arg(10 + i % 7)
                                  .arg(1000.5 + i));
                }
            }
        form = std::make_unique<hostforms::TF_CertificadoInspecao>();
        form->Q_Empresa->SQL.SetText(QStringLiteral("SELECT 'CAMPO GRANDE - MS' CIDADE, 'FRIGORIFICO EXEMPLO' NOME_EMPRESA FROM DUAL"));
        form->Q_Empresa->Open();
        form->Memo1->SetText(QStringLiteral("MANTER RESFRIADO"));
        form->edit_data_emissao->SetDate(base::EncodeDate(2027, 3, 5));
        form->RDprint2->TamanhoQteColunas = 136;
        form->RDprint2->FonteTamanhoPadrao = print::S17cpp;
    }
    ~Fixture() {
        form.reset();
        database_.SetHandle(nullptr);
    }

    // The host's part (the orders in key 0) and the print; the pages.
    int print(const Carga& c) {
        static const printing::PrintRoutine certificado =
            printing::FindPrintRoutine("ex_impressao_certificado_sanitario_norvaka");
        session_->execute(QStringLiteral("DELETE FROM TORQA.CLAUSULA_IN WHERE CHAVE = 0"));
        session_->execute(QStringLiteral("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_PEDIDO "
                                         "FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO BETWEEN %1 AND %2")
                              .arg(c.primeiroPedido)
                              .arg(c.primeiroPedido + c.notas - 1));
        form->DiversosDefinido = false;
        form->ConsignatarioDocumento.clear();
        form->DestinoDocumento.clear();
        hostforms::TF_CertificadoInspecao* variable = form.get();
        form->RDprint2->Abrir();
        certificado(&variable);
        form->RDprint2->Fechar();
        return form->RDprint2->PageCount();
    }

    int printAndPdf(const Carga& c, const QString& file) {
        const int pages = print(c);
        benchmark::DoNotOptimize(print::RenderToPdf(form->RDprint2->RecordedJob(), file));
        return pages;
    }

    std::unique_ptr<hostforms::TF_CertificadoInspecao> form;

private:
    std::unique_ptr<ora::Session> session_;
    db::TDatabase database_;
};

Fixture* gFixture = nullptr;

Fixture& fixture() { return *gFixture; }

const Carga& carga(int itens) { return itens == 50 ? kPequena : kGrande; }

void setCounters(benchmark::State& state, int pages) {
    state.counters["pages"] = pages;
    state.counters["per_page"] = benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate |
                                                                       benchmark::Counter::kInvert);
}

void BM_CertificadoNorvakaRecord(benchmark::State& state) {
    Fixture& f = fixture();
    int pages = 0;
    for (auto _ : state) pages = f.print(carga(int(state.range(0))));
    setCounters(state, pages);
}

void BM_CertificadoNorvakaRecordAndPdf(benchmark::State& state) {
    Fixture& f = fixture();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("certificado.pdf"));
    int pages = 0;
    for (auto _ : state) pages = f.printAndPdf(carga(int(state.range(0))), file);
    setCounters(state, pages);
}

void BM_CertificadoNorvakaEscala(benchmark::State& state) {
    Fixture& f = fixture();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("certificado.pdf"));
    double pequena = 0, grande = 0;
    int paginasPequena = 0, paginasGrande = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        paginasPequena = f.printAndPdf(kPequena, file);
        const auto t1 = std::chrono::steady_clock::now();
        paginasGrande = f.printAndPdf(kGrande, file);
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

BENCHMARK(BM_CertificadoNorvakaRecord)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertificadoNorvakaRecordAndPdf)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertificadoNorvakaEscala)->Unit(benchmark::kMillisecond);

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
