// The Dravena, Yendrav, Praxilo and Lorvasi layouts: golden pages per export, the footer
// overrides, the three-piece observation at its limits, the date sources and the host memo.
#include "module/printing/common/ImprimeC23.h"
#include "tests/module/printing/c1/C1Fixture.h"
#include "tests/platform/print/GoldenFile.h"

using printing::testing::C1;
using printing::testing::NotaC1;
using printing::testing::SettingC1;
using printing::testing::TextoC1;

namespace {

constexpr const char* kCertDravena = "ex_impressao_certificado_sanitario_dravena";
constexpr const char* kCertPara = "ex_impressao_certificado_sanitario_dravena_para";
constexpr const char* kGuiaYendrav = "ex_impressao_guia_transito_yendrav";
constexpr const char* kGuiaDravena = "ex_impressao_guia_transito_dravena";
constexpr const char* kGuiaPara = "ex_impressao_guia_transito_dravena_para";
constexpr const char* kCertPraxilo = "ex_impressao_certificado_sanitario_praxilo";
constexpr const char* kGuiaLorvasi = "ex_impressao_guia_transito_lorvasi";

class C23 : public C1 {
protected:
    void carregaC23(const std::vector<NotaC1>& notas) {
        carrega(notas);
        relatorioC23();
    }
};

struct Exportacao {
    const char* nome;
    int linhasPorPagina;
};

void PrintTo(const Exportacao& e, std::ostream* os) { *os << e.nome; }

const Exportacao kExportacoes[] = {
    {kCertDravena, 10}, {kCertPara, 14}, {kGuiaYendrav, 10}, {kGuiaDravena, 10},
    {kGuiaPara, 14},    {kCertPraxilo, 10}, {kGuiaLorvasi, 19},
};

class GoldenC23 : public C23, public ::testing::WithParamInterface<Exportacao> {
protected:
    void confere(const char* caso, const std::vector<NotaC1>& notas) {
        SCOPED_TRACE(caso);
        carregaC23(notas);
        form->edit_data_emissao->SetDate(base::EncodeDate(2027, 3, 4));
        const print::Job& job = imprime(GetParam().nome);
        EXPECT_TRUE(printtest::MatchesGoldenDump(
            job, QStringLiteral(C1_TEST_DATA "/%1/%2.txt").arg(QLatin1String(GetParam().nome), QLatin1String(caso))));
    }
    int area() const { return GetParam().linhasPorPagina; }
};

TEST_P(GoldenC23, SmallLoad) { confere("pequeno", {{101, 1, 3}}); }
TEST_P(GoldenC23, RowsFillThePage) { confere("pagina_cheia", {{101, 1, area()}}); }
TEST_P(GoldenC23, RowsFillThePageWithObservation) {
    form->Memo1->SetText(QStringLiteral("MANTER RESFRIADO\nENTREGA NO PERIODO DA MANHA"));
    confere("pagina_cheia_com_observacao", {{101, 1, area(), QStringLiteral("I"), QStringLiteral("PEDIDO COM OBSERVACAO")}});
}
TEST_P(GoldenC23, OneRowMore) { confere("uma_linha_a_mais", {{101, 1, area() + 1}}); }
TEST_P(GoldenC23, LongObservation) {
    form->Memo1->SetText(TextoC1(700));
    confere("observacao_longa", {{101, 1, 2, QStringLiteral("I"), TextoC1(130)}});
}

INSTANTIATE_TEST_SUITE_P(C23, GoldenC23, ::testing::ValuesIn(kExportacoes),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(C23, DravenaCertificatePrintsTotalsInTheFinalFooterOnly) {
    carregaC23({{101, 1, 11}});
    const print::Job& job = imprime(kCertDravena);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_FALSE(em(job, 1, 25, 68).has_value());
    EXPECT_EQ(em(job, 2, 25, 68).value_or(QString()), QStringLiteral("      1.011,500"));
    EXPECT_EQ(em(job, 1, 20 + 4, 124).value_or(QString()), QStringLiteral("CONTINUA..."));
}

TEST_F(C23, DravenaParaCertificateNamesTheCompanyBeforeTheThirdPiece) {
    // Eleven rows, the closing line and two pieces fill the page of fourteen lines.
    carregaC23({{101, 1, 11}});
    form->Memo1->SetText(TextoC1(300));
    const print::Job& job = imprime(kCertPara);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(em(job, 1, 34, 88).value_or(QString()), QStringLiteral("1234 - FRIGORIFICO EXEMPLO S.A."));
    EXPECT_EQ(em(job, 2, 34, 88).value_or(QString()), QStringLiteral("1234 - FRIGORIFICO EXEMPLO S.A."));
    form->CheckBox2->SetChecked(true);
    form->edtEmbarcador->SetText(QStringLiteral("EMBARCADOR DA TRANSFERENCIA"));
    relatorioC23();
    EXPECT_EQ(em(imprime(kCertPara), 1, 34, 88).value_or(QString()), QStringLiteral("EMBARCADOR DA TRANSFERENCIA"));
}

TEST_F(C23, ThreePiecesLoseNoCharacter) {
    struct Caso {
        const char* exportacao;
        int n;
        int linhas;
    };
    const Caso casos[] = {{kCertPraxilo, 172, 2}, {kCertPraxilo, 173, 3}, {kCertPraxilo, 174, 3},
                          {kCertPara, 252, 2},    {kCertPara, 253, 3},    {kCertPara, 254, 3}};
    carregaC23({{101, 1, 1}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.exportacao) + " " + std::to_string(c.n));
        // No blanks, so every piece has text; the last character is the one at risk.
        const QString texto = QString(c.n - 1, QLatin1Char('K')) + QLatin1Char('Z');
        form->Memo1->SetText(texto);
        relatorioC23();
        const bool praxilo = QLatin1String(c.exportacao) == QLatin1String(kCertPraxilo);
        const int primeira = praxilo ? 14 : 17;  // item, closing line, then the pieces
        const print::Job& job = imprime(c.exportacao);
        // After the pieces the Dravena_Para certificate prints its temperature line.
        for (int i = 0; i < 3; ++i) {
            const QString t = em(job, 1, primeira + i, 4).value_or(QString());
            EXPECT_EQ(!t.isEmpty() && !t.startsWith(QLatin1String("Temp.:")), i < c.linhas) << i;
        }
        const int w = praxilo ? 86 : 126;
        if (c.linhas == 3) {
            EXPECT_EQ(em(job, 1, primeira + 2, 4).value(), texto.mid(2 * w));
        }
    }
}

TEST_F(C23, DravenaRunningPiecesStopAtAOneCharacterRest) {
    // Items at 15, closing line at 16, pieces from 17.
    struct Caso {
        int n;
        int linhas;
    };
    carregaC23({{101, 1, 1}});
    for (const Caso& c : {Caso{1, 0}, Caso{126, 1}, Caso{127, 1}, Caso{128, 2}}) {
        SCOPED_TRACE(c.n);
        form->Memo1->SetText(QString(c.n, QLatin1Char('K')));
        relatorioC23();
        const print::Job& job = imprime(kCertDravena);
        for (int i = 0; i < 3; ++i) {
            const QString t = em(job, 1, 17 + i, 6).value_or(QString());
            EXPECT_EQ(!t.isEmpty() && !t.startsWith(QLatin1String("Temp.:")), i < c.linhas) << i;
        }
        EXPECT_EQ(em(job, 1, 17 + c.linhas, 6).value_or(QString()).left(6), QStringLiteral("Temp.:"));
    }
}

TEST_F(C23, YendravSplitTakesOnlyAFilledEdit) {
    SettingC1 marca("Printing/MarcaFixaYendrav", QStringLiteral("MARCA YENDRAV TESTE"));
    carregaC23({{101, 1, 1}});
    form->CheckBox2->SetChecked(true);
    form->edtRemetente->SetText(QStringLiteral("REMETENTE DA TRANSFERENCIA"));
    const print::Job& job = imprime(kGuiaYendrav);
    EXPECT_EQ(em(job, 1, 28, 25).value_or(QString()), QStringLiteral("MARCA YENDRAV TESTE"));
    EXPECT_EQ(em(job, 1, 27, 90).value_or(QString()), QStringLiteral("REMETENTE DA TRANSFERENCIA"));
    EXPECT_EQ(em(job, 1, 29, 90).value_or(QString()), QStringLiteral("FRIGORIFICO EXEMPLO S.A."));
}

TEST_F(C23, DravenaParaGuideMovesInvoiceAndSeriesBetweenMemoLines) {
    carregaC23({{101, 1, 13}});
    form->Memo1->SetText(QStringLiteral("PRIMEIRA LINHA\nSEGUNDA LINHA"));
    relatorioC23();
    const print::Job& job = imprime(kGuiaPara);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(em(job, 1, 30, 27).value_or(QString()), QStringLiteral("101"));
    EXPECT_EQ(em(job, 1, 30, 50).value_or(QString()), QStringLiteral("1"));
    EXPECT_FALSE(em(job, 1, 30, 23).has_value());
    EXPECT_EQ(em(job, 2, 30, 23).value_or(QString()), QStringLiteral("101"));
    EXPECT_EQ(em(job, 2, 15, 4).value_or(QString()), QStringLiteral("OBS:"));
}

TEST_F(C23, LorvasiPrintsTheSealNumberOnlyWithOne) {
    carregaC23({{101, 1, 1}});
    EXPECT_EQ(em(imprime(kGuiaLorvasi), 1, 50, 84).value_or(QString()), QStringLiteral("L-0042 / S.I.F 1234"));
    exec(QStringLiteral("UPDATE TORQA_VEN.ROMANEIO SET NUMERO_LACRE = NULL"));
    relatorioC23();
    form->edVias->SetValue(0);
    const print::Job& job = imprime(kGuiaLorvasi);
    EXPECT_FALSE(em(job, 1, 50, 84).has_value());
    EXPECT_EQ(em(job, 1, 51, 71).value_or(QString()), QStringLiteral("00"));
    EXPECT_EQ(job.pages.at(0).geometry.lpp, print::Oito);
}

TEST_F(C23, PraxiloSetsItsPageAndCutsTheDescription) {
    carregaC23({{101, 1, 1}});
    exec(QStringLiteral("UPDATE TORQA_VEN.PRODUTO SET DESCRICAO_CERTIFICADO = '%1'").arg(TextoC1(60)));
    relatorioC23();
    const print::Job& job = imprime(kCertPraxilo);
    EXPECT_EQ(em(job, 1, 12, 4).value_or(QString()), TextoC1(50));
    EXPECT_EQ(form->RDprint1->TamanhoQteLinhas, 44);
    EXPECT_EQ(form->RDprint1->TamanhoQteColunas, 94);
    EXPECT_EQ(form->RDprint1->FonteTamanhoPadrao, print::S10cpp);
    EXPECT_TRUE(job.warnings.empty());
}

TEST_F(C23, FooterDates) {
    carregaC23({{101, 1, 1}});
    struct Caso {
        const char* exportacao;
        base::TDateTime edicao;
        const char* dia;
        const char* ano;  // at the cell of the year
        int linha, colunaDia, colunaAno;
        int empresa = 1;
    };
    const base::TDateTime edicao = base::EncodeDate(2027, 1, 20);
    const Caso casos[] = {
        {kCertDravena, edicao, "20", "27", 35, 92, 132},
        {kCertDravena, 0, "05", "26", 35, 92, 132},    // the invoice's emission date
        {kGuiaYendrav, edicao, "05", "26", 35, 88, 126},  // never the edit
        {kGuiaYendrav, 0, "05", "27", 35, 88, 126, 99},   // no billing date: the workstation's today
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.exportacao) + (c.edicao > 0 ? " with date" : "") + " company " + std::to_string(c.empresa));
        form->edit_data_emissao->SetDate(c.edicao);
        codigoEmpresaRelatorio = c.empresa;
        relatorioC23();
        const print::Job& job = imprime(c.exportacao);
        EXPECT_EQ(em(job, 1, c.linha, c.colunaDia).value_or(QString()), QString::fromLatin1(c.dia));
        EXPECT_EQ(em(job, 1, c.linha, c.colunaAno).value_or(QString()), QString::fromLatin1(c.ano));
    }
}

TEST_F(C23, PraxiloDateIsTheEditTheBillingDateOrToday) {
    // The database's billing date follows the server's clock; the workstation's is pinned to
    // 05/03/2027.
    carregaC23({{101, 1, 1}});
    const QString faturamento =
        scalar(QStringLiteral("SELECT TO_CHAR(TORQA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(1), 'DD') FROM DUAL")).toString();
    struct Caso {
        const char* caso;
        base::TDateTime edicao;
        int empresa;
        QString dia;
    };
    const Caso casos[] = {
        {"edit date", base::EncodeDate(2027, 1, 20), 1, QStringLiteral("20")},
        {"billing date", 0, 1, faturamento},
        {"billing date query fails", 0, 99, QStringLiteral("05")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        form->edit_data_emissao->SetDate(c.edicao);
        codigoEmpresaRelatorio = c.empresa;
        relatorioC23();
        EXPECT_EQ(em(imprime(kCertPraxilo), 1, 34, 66).value_or(QString()), c.dia);
    }
}

TEST_F(C23, TheHostMemoKeepsWhatTheUserTyped) {
    carregaC23({{101, 1, 2, QStringLiteral("I"), QStringLiteral("OBSERVACAO DO PEDIDO")}});
    const QString typed = QStringLiteral("MANTER RESFRIADO\n");
    form->Memo1->SetText(typed);
    for (const char* e : {kGuiaYendrav, kGuiaDravena, kGuiaPara, kGuiaLorvasi}) {
        SCOPED_TRACE(e);
        relatorioC23();
        const print::Job first = imprime(e);
        EXPECT_EQ(form->Memo1->Text(), typed);
        relatorioC23();
        const print::Job second = imprime(e);
        EXPECT_EQ(print::CanonicalDump(first), print::CanonicalDump(second));
        EXPECT_EQ(linhasCom(second, 1, QStringLiteral("OBSERVACAO")).size(), 1u);
    }
}

}  // namespace
