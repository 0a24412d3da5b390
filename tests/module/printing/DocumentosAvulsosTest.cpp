// The loose guide and certificate: golden pages of the cases that decide the layout (page
// breaks, the asterisk line, the observation and its voided area, "CONTINUA..."), and the
// properties behind them checked directly.
#include "module/printing/PrintExports.h"
#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/hostforms/PrintForms.h"
#include "platform/print/Dump.h"
#include "tests/module/printing/PrintingFixture.h"
#include "tests/platform/print/GoldenFile.h"

#include <gtest/gtest.h>

using hostforms::TF_CertificadoInspecaoAvulsa;

namespace {

const char* const kGuia = "ex_impressao_guia_transito_avulso_norvaka";
const char* const kCertificado = "ex_impressao_certificado_sanitario_avulso_norvaka";

class LooseDocument : public printing::testing::PrintingDatabase {
protected:
    void SetUp() override {
        PrintingDatabase::SetUp();
        product(1, QStringLiteral("CARNE BOVINA CONGELADA - DIANTEIRO"), 1);
        product(2, QStringLiteral("MIÚDOS BOVINOS CONGELADOS"), 1);
        form = std::make_unique<TF_CertificadoInspecaoAvulsa>();
        form->Q_Empresa->SQL.SetText(QStringLiteral("SELECT 'CAMPO GRANDE - MS' DESCRICAO_CIDADE FROM DUAL"));
        form->Q_Empresa->Open();
        form->Edit2->SetText(QStringLiteral("CONSIGNATÁRIO EXEMPLO LTDA"));
        form->Edit3->SetText(QStringLiteral("PLACA: ABC1D23"));
        form->Edit4->SetText(QStringLiteral("SÃO PAULO - SP"));
        form->Edit5->SetText(QStringLiteral("14:30:00"));
        form->Edit6->SetText(QStringLiteral("L-0042"));
        form->Edit8->SetText(QStringLiteral("123456"));
        form->Edit12->SetText(QStringLiteral("CAMPO GRANDE"));
        form->Edit13->SetText(QStringLiteral("FRIGORÍFICO EXEMPLO"));
        form->Edit14->SetText(QStringLiteral("SIF 0000"));
        form->Edit15->SetText(QStringLiteral("EMBARCADOR EXEMPLO"));
    }

    // `count` typed products: weights 1000,5 + i and volumes 10 + i.
    void typeProducts(int count) {
        for (int i = 1; i <= count; ++i)
            exec(QStringLiteral("INSERT INTO TORQA_VEN.TEMP_CERTIFICADO_AVULSA (SEQUENCIA, SEQUENCIAL_PRODUTO, PESO, "
                                "VOLUME, NATUREZA) VALUES (%1, %2, %3, %4, 'CAIXAS')")
                     .arg(i)
                     .arg(i % 2 ? 1 : 2)
                     .arg(1000.5 + i)
                     .arg(10 + i));
        form->Q_Certificado_Avulsa->SQL.SetText(QStringLiteral(
            "SELECT P.DESCRICAO, T.PESO, T.VOLUME, T.NATUREZA FROM TORQA_VEN.TEMP_CERTIFICADO_AVULSA T "
            "JOIN TORQA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO ORDER BY T.SEQUENCIA"));
        form->Q_Certificado_Avulsa->Open();
    }

    const print::Job& print(const char* exportName) {
        base::PinnedClock clock(base::EncodeDate(2027, 3, 5) + base::EncodeTime(10, 0, 0));
        printing::PrintRoutine routine = printing::FindPrintRoutine(exportName);
        EXPECT_NE(routine, nullptr);
        TF_CertificadoInspecaoAvulsa* variable = form.get();
        form->RDprint1->Abrir();
        routine(&variable);
        form->RDprint1->Fechar();
        return form->RDprint1->RecordedJob();
    }

    // The texts at one line of one page (1-based), joined by "|" in column order.
    static QString at(const print::Job& job, int page, int line) {
        std::vector<const print::Placement*> found;
        for (const print::Placement& p : job.pages.at(size_t(page - 1)).placements)
            if (p.line == line) found.push_back(&p);
        std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->column < b->column; });
        QStringList texts;
        for (const print::Placement* p : found) texts << QString::number(p->column) + QLatin1Char(':') + p->text;
        return texts.join(QLatin1Char('|'));
    }

    std::unique_ptr<TF_CertificadoInspecaoAvulsa> form;
};

QString golden(const char* name) { return QStringLiteral(PRINTING_TEST_DATA "/") + QLatin1String(name) + ".txt"; }

}  // namespace

struct GoldenCase {
    const char* nome;
    const char* exportName;
    int produtos;
    const char* memo;
};

class LooseGolden : public LooseDocument, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(LooseGolden, MatchesItsGoldenPages) {
    const GoldenCase& c = GetParam();
    typeProducts(c.produtos);
    form->Memo1->SetText(QString::fromUtf8(c.memo));
    const print::Job& job = print(c.exportName);
    EXPECT_TRUE(printtest::MatchesGoldenDump(job, golden(c.nome)));
}

const char* const kObservacao =
    "Produto mantido sob refrigeração durante todo o transporte.\n"
    "Temperatura interna verificada no embarque; lacre conferido pela inspeção local.";

INSTANTIATE_TEST_SUITE_P(
    Pages, LooseGolden,
    ::testing::Values(GoldenCase{"guia_sem_produtos", kGuia, 0, ""},
                      GoldenCase{"guia_15_produtos_com_observacao", kGuia, 15, kObservacao},
                      GoldenCase{"guia_13_produtos", kGuia, 13, kObservacao},
                      GoldenCase{"guia_20_produtos", kGuia, 20, ""},
                      GoldenCase{"certificado_sem_produtos", kCertificado, 0, ""},
                      GoldenCase{"certificado_13_produtos_com_observacao", kCertificado, 13, kObservacao},
                      GoldenCase{"certificado_12_produtos", kCertificado, 12, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(LooseDocument, GuideWithNoProductsVoidsTheObservationArea) {
    typeProducts(0);
    const print::Job& job = print(kGuia);
    ASSERT_EQ(job.pages.size(), 1u);
    for (int line = 12; line <= 25; ++line)
        EXPECT_EQ(at(job, 1, line), QStringLiteral("5:") + QString(126, QLatin1Char('X'))) << "line " << line;
    EXPECT_EQ(at(job, 1, 26), QString());
    EXPECT_EQ(at(job, 1, 27), QStringLiteral("18:123456|58:1|76:          0,000|96:     0,00|122:0 GRAUS"));
    EXPECT_EQ(at(job, 1, 39), QStringLiteral("72:CAMPO GRANDE - MS|98:05|110:Marco|128:2027"));
}

TEST_F(LooseDocument, GuideObservationRunsInPiecesOf126AndKeepsLineBreaksAsBlanks) {
    typeProducts(0);
    QString texto = QStringLiteral("ab\ncd");
    texto += QString(295, QLatin1Char('o'));  // 300 characters with the break as CR LF
    form->Memo1->SetText(texto);
    const print::Job& job = print(kGuia);
    const QString full = QStringLiteral("OBS:ab  cd") + QString(295, QLatin1Char('o'));  // 305
    EXPECT_EQ(at(job, 1, 12), QStringLiteral("5:") + full.left(126));
    EXPECT_EQ(at(job, 1, 13), QStringLiteral("5:") + full.mid(126, 126));
    EXPECT_EQ(at(job, 1, 14), QStringLiteral("5:") + full.mid(252) + QString(126 - 53, QLatin1Char('X')));
    EXPECT_EQ(at(job, 1, 15), QStringLiteral("5:") + QString(126, QLatin1Char('X')));
    EXPECT_EQ(at(job, 1, 25), QStringLiteral("5:") + QString(126, QLatin1Char('X')));
}

TEST_F(LooseDocument, FullGuidePageEndsOnItsOwnFooterUnlessThereIsAnObservation) {
    typeProducts(15);
    EXPECT_EQ(print(kGuia).pages.size(), 1u);

    form->Memo1->SetText(QStringLiteral("texto"));
    const print::Job& job = print(kGuia);
    ASSERT_EQ(job.pages.size(), 2u);
    // Page 1: the footer of its own 15 products; page 2: no asterisk line, the observation at
    // line 12 and totals of zero.
    EXPECT_EQ(at(job, 1, 27).section(QLatin1Char('|'), 2, 3), QStringLiteral("76:     15.127,500|96:   270,00"));
    EXPECT_TRUE(at(job, 2, 12).startsWith(QStringLiteral("5:OBS:textoXXX")));
    EXPECT_EQ(at(job, 2, 27).section(QLatin1Char('|'), 2, 3), QStringLiteral("76:          0,000|96:     0,00"));
}

TEST_F(LooseDocument, ThirteenGuideProductsLeaveNoRoomForTheObservation) {
    typeProducts(13);
    form->Memo1->SetText(QStringLiteral("não cabe"));
    const print::Job& job = print(kGuia);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(at(job, 1, 25), QStringLiteral("5:") + QString(74, QLatin1Char('*')));
    EXPECT_EQ(at(job, 1, 26), QString());
    EXPECT_EQ(job.pages[0].placements.back().line, 39);
}

TEST_F(LooseDocument, CertificatePageBreakMarksTheLastItemLine) {
    typeProducts(13);
    const print::Job& job = print(kCertificado);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_TRUE(at(job, 1, 22).endsWith(QStringLiteral("|124:CONTINUA...")));
    EXPECT_TRUE(at(job, 2, 11).startsWith(QStringLiteral("9:CARNE BOVINA")));
    EXPECT_EQ(at(job, 2, 12), QStringLiteral("9:") + QString(73, QLatin1Char('*')));
    // The year in two digits, and no city and no stamp on the certificate.
    EXPECT_EQ(at(job, 2, 34), QStringLiteral("76:05|86:Marco|126:27"));
    for (const print::Page& page : job.pages)
        for (const print::Placement& p : page.placements)
            EXPECT_NE(p.text, QStringLiteral("CARIMBO OFICIAL"));
}

TEST_F(LooseDocument, CertificateObservationOverAPageWithoutItemsMarksTheLineAfterTheArea) {
    typeProducts(0);
    form->Memo1->SetText(QString(126 * 13, QLatin1Char('o')));
    const print::Job& job = print(kCertificado);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(at(job, 1, 23), QStringLiteral("124:CONTINUA..."));
    EXPECT_EQ(at(job, 2, 11), QStringLiteral("9:") + QString(126, QLatin1Char('o')));
    EXPECT_EQ(at(job, 2, 12), QStringLiteral("9:") + QString(126, QLatin1Char('X')));
}

TEST_F(LooseDocument, ReadsOnlyTheTwoQueriesAndWritesNothing) {
    typeProducts(3);
    const QString before = session().execute(QStringLiteral("SELECT COUNT(*) FROM TORQA_PCP.LOTE_ENTRADA"))
                               .resultSet.rows[0][0].toString();
    print(kCertificado);
    EXPECT_TRUE(form->Q_Certificado_Avulsa->Eof());
    EXPECT_EQ(session().execute(QStringLiteral("SELECT COUNT(*) FROM TORQA_PCP.LOTE_ENTRADA")).resultSet.rows[0][0].toString(),
              before);
}
