// The footer methods of the host form: golden blocks of each footer in both billing methods,
// and the rules behind them (SIF list and MargemColuna, overrides, the observation cut, years,
// copies).
#include "module/printing/common/RodapesHostForm.h"
#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/hostforms/PrintForms.h"
#include "tests/module/printing/PrintingFixture.h"
#include "tests/platform/print/GoldenFile.h"

#include <gtest/gtest.h>

using hostforms::TF_CertificadoInspecao;

namespace {

using Footer = void (TF_CertificadoInspecao::*)();

class HostFooter : public printing::testing::PrintingDatabase {
protected:
    void SetUp() override {
        PrintingDatabase::SetUp();
        form = std::make_unique<TF_CertificadoInspecao>();
        report(QString(60, QLatin1Char('o')));
        sifs({QStringLiteral("1234"), QStringLiteral("2345")});
        form->Q_Empresa->SQL.SetText(QStringLiteral(
            "SELECT 'CAMPO GRANDE - MS' CIDADE, 'FRIGORIFICO EXEMPLO S.A.' NOME_EMPRESA FROM DUAL"));
        form->Q_Empresa->Open();
        printData(1);
        form->ConsignatarioInicial = QStringLiteral("CONSIGNATARIO INICIAL");
        form->TotalQuantidadeRodape = 120;
        form->TotalPesoRodape = 2450.5;
        form->TotalQuantidade = 40;
        form->TotalPeso = 810.25;
        form->edSerie->SetText(QStringLiteral("1"));
        form->edVias->SetValue(3);
        form->AdrockDateTimeEdit3->SetTime(base::EncodeTime(14, 30, 0));
        form->edObsGeral->SetText(QStringLiteral("OBSERVACAO GERAL"));
    }

    void report(const QString& observacao) {
        form->Q_Relatorio->Close();
        form->Q_Relatorio->SQL.SetText(QStringLiteral(
            "SELECT '50001 a 50003' NOTAS, 'PONTO EMBARQUE' PONTO_EMBARQUE, 'REMETENTE S.A.' REMETENTE, "
            "'MARCA' MARCA, '' ESTABELECIMENTO_ORIGEM, '1234' SIF, 'EMBARCADOR S.A.' EMBARCADOR, "
            "'PLACA ABC1D23' MEIO_TRANSPORTE, 'SAO PAULO - SP' DESTINO, 'LC-42' NUMERO_LACRE, '06:15' HORA_LACRE, "
            "'CAMPO GRANDE' CIDADE, TO_DATE('05/03/2027', 'DD/MM/YYYY') DATA_EMISSAO, :OBS OBSERVACAO_CERTIFICADO "
            "FROM DUAL"));
        form->Q_Relatorio->ParamByName(QStringLiteral("OBS"))->SetAsString(observacao);
        form->Q_Relatorio->Open();
    }

    void sifs(const QStringList& numbers) {
        QStringList parts;
        for (const QString& n : numbers) parts << QStringLiteral("SELECT '%1' SIF FROM DUAL").arg(n);
        form->Q_SIF->SQL.SetText(numbers.isEmpty() ? QStringLiteral("SELECT '1' SIF FROM DUAL WHERE 1 = 0")
                                                   : parts.join(QStringLiteral(" UNION ALL ")));
    }

    void printData(int imprime) {
        form->Q_Verifica_Imprime_Dados->Close();
        form->Q_Verifica_Imprime_Dados->SQL.SetText(
            QStringLiteral("SELECT %1 IMPRIME_DADOS_CERTIFICADO, 0 SOMA_FRETE_NOTA FROM DUAL").arg(imprime));
        form->Q_Verifica_Imprime_Dados->Open();
    }

    const print::Job& run(Footer footer, base::TDateTime today = base::EncodeDate(2027, 3, 5)) {
        base::PinnedClock clock(today);
        form->RDprint1->Abrir();
        (form.get()->*footer)();
        form->RDprint1->Fechar();
        return form->RDprint1->RecordedJob();
    }

    QString at(int line, int column) {
        for (const print::Placement& p : form->RDprint1->RecordedJob().pages.at(0).placements)
            if (p.line == line && p.column == column) return p.text;
        return QStringLiteral("<none>");
    }

    std::unique_ptr<TF_CertificadoInspecao> form;
};

struct FooterCase {
    const char* nome;
    Footer footer;
    bool metodoC;
    int imprimeDados;
};

class FooterGolden : public HostFooter, public ::testing::WithParamInterface<FooterCase> {};

}  // namespace

TEST_P(FooterGolden, MatchesItsGoldenBlock) {
    const FooterCase& c = GetParam();
    setBillingMethod(c.metodoC ? QStringLiteral("METODO_C") : QStringLiteral("METODO_O"));
    printData(c.imprimeDados);
    const print::Job& job = run(c.footer);
    EXPECT_TRUE(printtest::MatchesGoldenDump(job, QStringLiteral(PRINTING_TEST_DATA "/rodape_") +
                                                      QLatin1String(c.nome) + QStringLiteral(".txt")));
    EXPECT_EQ(form->MargemColuna, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Footers, FooterGolden,
    ::testing::Values(
        FooterCase{"guia_muxeta", &TF_CertificadoInspecao::ImprimeRodapeGuiaMuxeta, false, 1},
        FooterCase{"guia_muxeta_metodo_c", &TF_CertificadoInspecao::ImprimeRodapeGuiaMuxeta, true, 1},
        FooterCase{"guia_helvorn", &TF_CertificadoInspecao::ImprimeRodapeGuiaHelvorn, false, 1},
        FooterCase{"guia_helvorn_metodo_c", &TF_CertificadoInspecao::ImprimeRodapeGuiaHelvorn, true, 1},
        FooterCase{"certificado_helvorn", &TF_CertificadoInspecao::ImprimeRodapeCertificadoHelvorn, false, 1},
        FooterCase{"certificado_helvorn_sem_dados", &TF_CertificadoInspecao::ImprimeRodapeCertificadoHelvorn, false, 0},
        FooterCase{"certificado_helvorn_metodo_c", &TF_CertificadoInspecao::ImprimeRodapeCertificadoHelvorn, true, 1},
        FooterCase{"certificado_helvorn_metodo_c_sem_dados", &TF_CertificadoInspecao::ImprimeRodapeCertificadoHelvorn,
                   true, 0},
        FooterCase{"lacre_helvorn", &TF_CertificadoInspecao::ImprimeRodapeGuiaLacreHelvorn, false, 1},
        FooterCase{"lacre_ovrika", &TF_CertificadoInspecao::ImprimeRodapeGuiaLacreOvrika, false, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(HostFooter, SifListUnderMetodoCStandsFiveColumnsApartAndRestoresTheMargin) {
    setBillingMethod(QStringLiteral("METODO_C"));
    sifs({QStringLiteral("1111"), QStringLiteral("2222"), QStringLiteral("3333")});
    run(&TF_CertificadoInspecao::ImprimeRodapeGuiaMuxeta);
    EXPECT_EQ(at(26, 52), QStringLiteral(",1111"));
    EXPECT_EQ(at(26, 57), QStringLiteral(",2222"));
    EXPECT_EQ(at(26, 62), QStringLiteral(",3333"));
    EXPECT_EQ(form->MargemColuna, 0);
    // The page totals of the layout replace the host's under "METODO_C".
    EXPECT_EQ(form->TotalPesoRodape, 810.25);
    EXPECT_EQ(at(23, 71), QStringLiteral("        810,250"));
}

TEST_F(HostFooter, MarginShiftsEveryTextAndComesBackAfterTheList) {
    setBillingMethod(QStringLiteral("METODO_O"));
    sifs({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    form->MargemColuna = 3;
    run(&TF_CertificadoInspecao::ImprimeRodapeGuiaHelvorn);
    EXPECT_EQ(at(23, 28), QStringLiteral("50001 a 50003"));
    EXPECT_EQ(at(28, 55), QStringLiteral("S.I.F."));
    EXPECT_EQ(at(28, 61), QStringLiteral(" 1"));
    EXPECT_EQ(at(28, 76), QStringLiteral(" 4"));
    EXPECT_EQ(form->MargemColuna, 3);
}

TEST_F(HostFooter, EmptySifListPrintsOnlyTheLabelOutsideMetodoC) {
    sifs({});
    setBillingMethod(QStringLiteral("METODO_C"));
    run(&TF_CertificadoInspecao::ImprimeRodapeGuiaMuxeta);
    EXPECT_EQ(at(26, 52), QStringLiteral("<none>"));
    EXPECT_EQ(at(26, 45), QStringLiteral("<none>"));
    setBillingMethod(QStringLiteral("METODO_O"));
    run(&TF_CertificadoInspecao::ImprimeRodapeGuiaMuxeta);
    EXPECT_EQ(at(26, 45), QStringLiteral("S.I.F."));
    EXPECT_EQ(at(26, 50), QStringLiteral("<none>"));
}

TEST_F(HostFooter, ObservationUnderMetodoCTakesTwoLinesOf82) {
    setBillingMethod(QStringLiteral("METODO_C"));
    QString obs;
    for (int i = 0; i < 200; ++i) obs += QChar(u'a' + i % 26);
    report(obs);
    run(&TF_CertificadoInspecao::ImprimeRodapeGuiaMuxeta);
    EXPECT_EQ(at(30, 15), obs.left(82));
    EXPECT_EQ(at(31, 15), obs.mid(82, 82));
}

TEST_F(HostFooter, OverridesAndDiversos) {
    setBillingMethod(QStringLiteral("METODO_O"));
    form->Diversos = true;
    run(&TF_CertificadoInspecao::ImprimeRodapeGuiaLacreHelvorn);
    EXPECT_EQ(at(26, 95), QStringLiteral("DIVERSOS"));
    EXPECT_EQ(at(29, 95), QStringLiteral("DIVERSOS"));
    form->edit_consignatario->SetText(QStringLiteral("  "));
    form->edit_notas->SetText(QStringLiteral("777"));
    form->CheckBox2->SetChecked(true);
    form->edtMarca->SetText(QString());
    run(&TF_CertificadoInspecao::ImprimeRodapeGuiaMuxeta);
    EXPECT_EQ(at(25, 98), QStringLiteral("  ")) << "blanks typed count as an override";
    EXPECT_EQ(at(23, 25), QStringLiteral("777"));
    EXPECT_EQ(at(25, 28), QString()) << "the split prints its empty edit, not MARCA";
}

TEST_F(HostFooter, YearsCopiesAndSealTime) {
    setBillingMethod(QStringLiteral("METODO_O"));
    run(&TF_CertificadoInspecao::ImprimeRodapeGuiaLacreHelvorn, base::EncodeDate(2005, 7, 1));
    EXPECT_EQ(at(36, 134), QStringLiteral("05"));
    EXPECT_EQ(at(36, 104), QStringLiteral("Julho"));
    run(&TF_CertificadoInspecao::ImprimeRodapeGuiaHelvorn, base::EncodeDate(2027, 7, 1));
    EXPECT_EQ(at(34, 125), QStringLiteral("2027"));

    form->edVias->SetValue(0);
    form->AdrockDateTimeEdit3->SetTime(0);
    run(&TF_CertificadoInspecao::ImprimeRodapeGuiaLacreOvrika);
    EXPECT_EQ(at(34, 89), QStringLiteral("00"));
    EXPECT_EQ(at(34, 49), QStringLiteral("<none>"));
    run(&TF_CertificadoInspecao::ImprimeRodapeCertificadoHelvorn);
    EXPECT_EQ(at(31, 87), QStringLiteral("<none>"));
}

TEST_F(HostFooter, MarcaFixaHelvornIsASetting) {
    setBillingMethod(QStringLiteral("METODO_O"));
    qputenv("ERP_PRINTING_MARCAFIXAHELVORN", "MARCA DA PLANTA");
    run(&TF_CertificadoInspecao::ImprimeRodapeGuiaLacreHelvorn);
    qunsetenv("ERP_PRINTING_MARCAFIXAHELVORN");
    EXPECT_EQ(at(26, 31), QStringLiteral("MARCA DA PLANTA"));
    EXPECT_EQ(at(28, 31), QStringLiteral("MARCA DA PLANTA - S.I.F 1234"));
}
