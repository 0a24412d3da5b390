// Behaviour of the individual layouts of the Tirelo and Norvaka plants: the footer overrides,
// the sender rule, the observation modes at their limits, the host memo left as typed, the
// parties of each invoice, bad input, and the replacement queries on a small fixture.
#include "module/printing/common/ConsultasC1.h"
#include "module/printing/common/LayoutsC1.h"
#include "tests/module/printing/c1/C1Fixture.h"

using printing::testing::C1;
using printing::testing::NotaC1;
using printing::testing::SettingC1;
using printing::testing::TextoC1;

namespace {

constexpr const char* kCertTirelo = "ex_impressao_certificado_sanitario_tirelo";
constexpr const char* kCertTireloNorte = "ex_impressao_certificado_sanitario_tirelonorte";
constexpr const char* kCertNorvaka = "ex_impressao_certificado_sanitario_norvaka";
constexpr const char* kGuiaTirelo = "ex_impressao_guia_transito_tirelo";
constexpr const char* kGuiaTireloNorte = "ex_impressao_guia_transito_tirelonorte";
constexpr const char* kGuiaNorvaka = "ex_impressao_guia_transito_norvakabeef";

// ---- footer overrides

struct Sobreposicao {
    const char* caso;
    const char* exportacao;
    int produtos;      // one invoice
    int vias;
    int pagina, linha, coluna;
    const char* esperado;  // nullptr: nothing at that cell
};

void PrintTo(const Sobreposicao& s, std::ostream* os) { *os << s.caso; }

const Sobreposicao kSobreposicoes[] = {
    {"TireloNorteCertCompanyAfterFullPage", kCertTireloNorte, 13, 3, 1, 28, 30, "FRIGORIFICO EXEMPLO S.A."},
    {"TireloNorteCertNoCompanyOnLastPage", kCertTireloNorte, 13, 3, 2, 28, 30, nullptr},
    {"TireloNorteCertNoCompanyWhenNotFull", kCertTireloNorte, 3, 3, 1, 28, 30, nullptr},
    {"TireloNorteGuideOriginAt24AfterFullPage", kGuiaTireloNorte, 13, 3, 1, 28, 24, "ESTABELECIMENTO EXEMPLO"},
    {"TireloNorteGuideOriginNotAt30OnFullPage", kGuiaTireloNorte, 13, 3, 1, 28, 30, nullptr},
    {"TireloNorteGuideOriginAt30OnLastPage", kGuiaTireloNorte, 13, 3, 2, 28, 30, "ESTABELECIMENTO EXEMPLO"},
    {"TireloCertContinuesOnLastItemLine", kCertTirelo, 13, 3, 1, 22, 124, "CONTINUA..."},
    {"NorvakaCertContinuesOnTheLineAfter", kCertNorvaka, 13, 3, 1, 23, 124, "CONTINUA..."},
    {"GuidesMarkNoContinuation", kGuiaTireloNorte, 13, 3, 1, 22, 124, nullptr},
    {"TireloGuideNoCopiesAtZero", kGuiaTirelo, 3, 0, 1, 37, 74, nullptr},
    {"TireloGuideCopies", kGuiaTirelo, 3, 2, 1, 37, 74, "02"},
    {"NorvakaGuideCopiesEvenAtZero", kGuiaNorvaka, 3, 0, 1, 37, 74, "00"},
    {"TireloGuideDestinationAt84", kGuiaTirelo, 3, 3, 1, 34, 84, "SAO PAULO - SP"},
    {"TireloGuideRangeOfOneInvoice", kGuiaTirelo, 3, 3, 1, 27, 18, "101"},
    {"TireloCertSealTimeEvenAtZero", kCertTirelo, 1, 3, 1, 30, 30, "00:00:00"},
};

class Overrides : public C1, public ::testing::WithParamInterface<Sobreposicao> {};

TEST_P(Overrides, PrintTheirCellOnlyWhereTheyApply) {
    const Sobreposicao& s = GetParam();
    carrega({{101, 1, s.produtos}});
    form->edVias->SetValue(s.vias);
    if (QLatin1String(s.caso) == QLatin1String("TireloCertSealTimeEvenAtZero")) form->AdrockDateTimeEdit3->SetTime(0);
    const print::Job& job = imprime(s.exportacao);
    const auto texto = em(job, s.pagina, s.linha, s.coluna);
    if (s.esperado)
        EXPECT_EQ(texto.value_or(QStringLiteral("<nada>")), QString::fromUtf8(s.esperado));
    else
        EXPECT_FALSE(texto.has_value()) << texto->toStdString();
}

INSTANTIATE_TEST_SUITE_P(C1, Overrides, ::testing::ValuesIn(kSobreposicoes),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST_F(C1, TireloGuideDiversosStandsTwoColumnsRightOfTheDestination) {
    carrega({{101, 1, 1}, {102, 2, 1}});
    const print::Job& job = imprime(kGuiaTirelo);
    EXPECT_EQ(em(job, 1, 34, 86).value_or(QString()), QStringLiteral("DIVERSOS"));
    EXPECT_EQ(em(job, 1, 31, 84).value_or(QString()), QStringLiteral("DIVERSOS"));
    EXPECT_FALSE(em(job, 1, 34, 84).has_value());
    EXPECT_EQ(em(job, 1, 27, 18).value_or(QString()), QStringLiteral("101 a 102"));
}

TEST_F(C1, TypedConsigneeOverridesWhereTheLayoutReadsTheEdit) {
    carrega({{101, 1, 2}});
    form->edit_consignatario->SetText(QStringLiteral("CONSIGNATARIO DIGITADO"));
    EXPECT_EQ(em(imprime(kGuiaTirelo), 1, 31, 84).value_or(QString()), QStringLiteral("CONSIGNATARIO DIGITADO"));
    abreRelatorio(printing::ConsultaPorNota().join(QLatin1Char('\n')));
    EXPECT_EQ(em(imprime(kCertTirelo), 1, 27, 86).value_or(QString()), QStringLiteral("CLIENTE UM LTDA"));
}

TEST_F(C1, TransferBoxOverridesSenderShipperAndOriginOfTheTireloLayoutsOnly) {
    carrega({{101, 1, 1}});
    form->CheckBox2->SetChecked(true);
    form->edtRemetente->SetText(QStringLiteral("REMETENTE DA TRANSFERENCIA"));
    form->edtEmbarcador->SetText(QStringLiteral("EMBARCADOR DA TRANSFERENCIA"));
    form->edtPontoEmbarque->SetText(QStringLiteral("PONTO DA TRANSFERENCIA"));
    form->edtEstabelecimentoOrigem->SetText(QStringLiteral("ORIGEM DA TRANSFERENCIA"));
    const print::Job& guia = imprime(kGuiaTirelo);
    EXPECT_EQ(em(guia, 1, 29, 84).value_or(QString()), QStringLiteral("REMETENTE DA TRANSFERENCIA"));
    EXPECT_EQ(em(guia, 1, 32, 86).value_or(QString()), QStringLiteral("EMBARCADOR DA TRANSFERENCIA"));
    EXPECT_EQ(em(guia, 1, 29, 28).value_or(QString()), QStringLiteral("PONTO DA TRANSFERENCIA"));
    EXPECT_EQ(em(guia, 1, 32, 35).value_or(QString()), QStringLiteral("ORIGEM DA TRANSFERENCIA"));
    const print::Job& norvaka = imprime(kGuiaNorvaka);
    EXPECT_EQ(em(norvaka, 1, 29, 84).value_or(QString()), QStringLiteral("FRIGORIFICO EXEMPLO S.A."));
    EXPECT_EQ(em(norvaka, 1, 29, 28).value_or(QString()), QStringLiteral("CAMPO GRANDE - MS"));
}

// ---- sender rule

struct Remetente {
    const char* caso;
    const char* exportacao;
    const char* especial;  // Printing/RemetenteEspecial
    bool edicoes;          // edit_remetente / edit_embarcador filled
    bool transferencia;    // CheckBox2 with edtRemetente
    const char* remetente;
    const char* embarcador;
};

void PrintTo(const Remetente& r, std::ostream* os) { *os << r.caso; }

const Remetente kRemetentes[] = {
    {"MatchPrintsCompanyThreeAndTheSpecialShipper", kCertNorvaka, "FRIGORIFICO EXEMPLO S.A.", true, false,
     "COMERCIAL REMETENTE EXEMPLO LTDA", "EMBARCADOR ESPECIAL TESTE"},
    {"NoMatchWithEdits", kCertNorvaka, "OUTRO REMETENTE", true, false, "REMETENTE DIGITADO", "EMBARCADOR DIGITADO"},
    {"NoMatchWithoutEdits", kCertNorvaka, "OUTRO REMETENTE", false, false, "FRIGORIFICO EXEMPLO S.A.",
     "FRIGORIFICO EXEMPLO S.A."},
    {"TransferOverridesTheRule", kCertTirelo, "FRIGORIFICO EXEMPLO S.A.", false, true, "REMETENTE DA TRANSFERENCIA",
     "EMBARCADOR ESPECIAL TESTE"},
    {"RuleWithoutEditsInTheLayout", kGuiaNorvaka, "FRIGORIFICO EXEMPLO S.A.", true, false,
     "COMERCIAL REMETENTE EXEMPLO LTDA", "EMBARCADOR ESPECIAL TESTE"},
    {"NorvakaGuideIgnoresEdits", kGuiaNorvaka, "OUTRO REMETENTE", true, false, "FRIGORIFICO EXEMPLO S.A.",
     "FRIGORIFICO EXEMPLO S.A."},
};

class SenderRule : public C1, public ::testing::WithParamInterface<Remetente> {};

TEST_P(SenderRule, ChoosesSenderAndShipper) {
    const Remetente& r = GetParam();
    SettingC1 especial("Printing/RemetenteEspecial", QString::fromUtf8(r.especial));
    SettingC1 embarcador("Printing/EmbarcadorEspecial", QStringLiteral("EMBARCADOR ESPECIAL TESTE"));
    carrega({{101, 1, 1}});
    if (r.edicoes) {
        form->edit_remetente->SetText(QStringLiteral("REMETENTE DIGITADO"));
        form->edit_embarcador->SetText(QStringLiteral("EMBARCADOR DIGITADO"));
    }
    if (r.transferencia) {
        form->CheckBox2->SetChecked(true);
        form->edtRemetente->SetText(QStringLiteral("REMETENTE DA TRANSFERENCIA"));
    }
    const bool guia = QLatin1String(r.exportacao).contains(QLatin1String("guia"));
    const print::Job& job = imprime(r.exportacao);
    EXPECT_EQ(em(job, 1, guia ? 29 : 26, guia ? 84 : 86).value_or(QString()), QString::fromUtf8(r.remetente));
    if (r.transferencia) return;  // the shipper of the transfer box is empty here
    EXPECT_EQ(em(job, 1, guia ? 32 : 28, 86).value_or(QString()), QString::fromUtf8(r.embarcador));
}

INSTANTIATE_TEST_SUITE_P(C1, SenderRule, ::testing::ValuesIn(kRemetentes),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST_F(C1, AnEmptySpecialSenderSwitchesTheRuleOffEvenForAnEmptySender) {
    SettingC1 especial("Printing/RemetenteEspecial", QString());
    carrega({{101, 1, 1}});
    abreRelatorio(QStringLiteral("SELECT 'CORTE' DESCRICAO, 1 PESO, 1 QUANTIDADE, 'CX' NATUREZA_VOLUME, '101' NOTAS, "
                                 "'C' CONSIGNATARIO, 'D' DESTINO, '' REMETENTE, 'EMB' EMBARCADOR, 'M' MEIO_TRANSPORTE, "
                                 "'L' NUMERO_LACRE FROM DUAL"));
    const print::Job& job = imprime(kCertTirelo);
    EXPECT_FALSE(em(job, 1, 26, 86).has_value());
    EXPECT_EQ(em(job, 1, 28, 86).value_or(QString()), QStringLiteral("EMB"));
}

TEST_F(C1, ABadSenderCompanyIsRefusedBeforeAnythingPrints) {
    carrega({{101, 1, 1}});
    SettingC1 especial("Printing/RemetenteEspecial", QStringLiteral("FRIGORIFICO EXEMPLO S.A."));
    {
        SettingC1 codigo("Printing/CodigoEmpresaRemetente", QStringLiteral("3; DROP"));
        EXPECT_THROW(imprime(kCertTirelo), base::Exception);
        EXPECT_TRUE(form->RDprint2->RecordedJob().pages.at(0).placements.empty());
    }
    SettingC1 codigo("Printing/CodigoEmpresaRemetente", QStringLiteral("99"));
    try {
        imprime(kGuiaNorvaka);
        ADD_FAILURE() << "printed with a missing company";
    } catch (const base::Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("99"))) << e.Message().toStdString();
    }
    EXPECT_TRUE(form->RDprint2->RecordedJob().pages.at(0).placements.empty());
}

// ---- observation modes

TEST_F(C1, ModeAPrintsUpToThreePiecesWithoutLosingACharacter) {
    struct Caso {
        int n;
        int linhas;
        QString ultima;  // the last observation line's text
    };
    const QString texto = TextoC1(400);
    const std::vector<Caso> casos = {{1, 0, {}},
                                     {2, 1, texto.left(2)},
                                     {252, 2, texto.mid(126, 126).trimmed()},
                                     {253, 3, texto.mid(252, 1)},
                                     {254, 3, texto.mid(252, 2)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        carrega({{101, 1, 1}});
        form->Memo1->SetText(texto.left(c.n));
        const print::Job& job = imprime(kCertTirelo);
        // Item at 11, separator at 12, the observation from 13.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(em(job, 1, 13 + i, 9).has_value(), i < c.linhas) << i;
        if (c.linhas) {
            EXPECT_EQ(em(job, 1, 12 + c.linhas, 9).value(), c.ultima.trimmed());
        }
        exec(QStringLiteral("DELETE FROM TORQA_VEN.ITEM_SAIDA_PRODUTO"));
        exec(QStringLiteral("DELETE FROM TORQA_VEN.PRODUTO"));
        exec(QStringLiteral("DELETE FROM TORQA_MAT.NOTA_SAIDA"));
        exec(QStringLiteral("DELETE FROM TORQA_VEN.PEDIDO"));
        exec(QStringLiteral("DELETE FROM TORQA.CLAUSULA_IN"));
    }
}

TEST_F(C1, ModeBEndsThePageBeforeAnObservationRunsOntoTheFooter) {
    // One item, then an observation of thirteen lines: eleven fit below the item.
    carrega({{101, 1, 1, QStringLiteral("I"), TextoC1(1500)}});
    const print::Job& job = imprime(kCertNorvaka);
    ASSERT_EQ(job.pages.size(), 2u);
    for (const print::Placement& pl : job.pages[0].placements)
        EXPECT_FALSE(pl.column == 9 && pl.line > 22) << "line " << pl.line << ": " << pl.text.toStdString();
    EXPECT_EQ(em(job, 1, 23, 124).value_or(QString()), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(em(job, 1, 24, 22).value_or(QString()), QStringLiteral("101"));
    EXPECT_EQ(em(job, 2, 11, 9).value_or(QString()), TextoC1(1500).mid(11 * 126 - 130, 126).trimmed());
    EXPECT_TRUE(job.warnings.empty());
}

TEST_F(C1, ModeBFillsThePageExactlyWithXLines) {
    carrega({{101, 1, 3, QStringLiteral("I"), QStringLiteral("CURTA")}});
    const print::Job& job = imprime(kCertNorvaka);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(em(job, 1, 15, 9).value_or(QString()).left(9), QStringLiteral("Obs:CURTA"));
    EXPECT_EQ(em(job, 1, 22, 9).value_or(QString()), QString(126, QLatin1Char('X')));
    EXPECT_FALSE(em(job, 1, 23, 9).has_value());
}

TEST_F(C1, ModeCCountsOneCharacterAsTwoLinesPrintedInsideTheLoop) {
    carrega({{101, 1, 13}});
    form->Memo1->SetText(QStringLiteral("Z"));
    const print::Job& job = imprime(kGuiaTirelo);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(em(job, 1, 25, 5).value_or(QString()).left(5), QStringLiteral("*****"));
    EXPECT_EQ(em(job, 1, 26, 5).value_or(QString()).left(6), QStringLiteral("Obs:ZX"));
}

TEST_F(C1, ModeDPrintsEightFillerLinesForAnEmptyMemo) {
    carrega({{101, 1, 2}});
    const print::Job& job = imprime(kGuiaTireloNorte);
    EXPECT_EQ(em(job, 1, 13, 9).value_or(QString()), QString(74, QLatin1Char('*')));
    EXPECT_EQ(linhasCom(job, 1, QStringLiteral("OBS:")), std::vector<int>({14}));
    // Lines 14 to 21: the first holds the label and the filler, the rest filler only (a page
    // of 12 lines from line 11 ends at 22).
    for (int l = 14; l <= 21; ++l) EXPECT_TRUE(em(job, 1, l, 9).has_value()) << l;
    EXPECT_FALSE(em(job, 1, 22, 9).has_value());
}

TEST_F(C1, ModeEPrintsAtMostFivePiecesOfTenMemoLines) {
    carrega({{101, 1, 1}});
    form->Memo1->SetText(TextoC1(2000));
    const print::Job& job = imprime(kGuiaNorvaka);
    // Item at 12, separator at 13, ten memo lines from 14 (the page has 15 lines: to 26).
    int pedacos = 0;
    int total = 0;
    for (int l = 14; l <= 26; ++l)
        if (auto t = em(job, 1, l, 9)) {
            ++pedacos;
            total += int(t->size());
        }
    EXPECT_EQ(pedacos, 5);
    EXPECT_LE(total, 630);
    EXPECT_EQ(em(job, 1, 14, 5).value_or(QString()), QStringLiteral("OBS:"));
}

TEST_F(C1, TheHostMemoKeepsWhatTheUserTypedOnEveryPrint) {
    carrega({{101, 1, 2}});
    const QString typed = QStringLiteral("MANTER RESFRIADO\nENTREGA PELA MANHA");
    form->Memo1->SetText(typed);
    for (const char* e : {kGuiaTireloNorte, kGuiaNorvaka}) {
        SCOPED_TRACE(e);
        const print::Job first = imprime(e);
        EXPECT_EQ(form->Memo1->Text(), typed);
        const print::Job second = imprime(e);
        EXPECT_EQ(print::CanonicalDump(first), print::CanonicalDump(second));
    }
    const print::Job& cert = imprime(kCertTirelo);
    EXPECT_EQ(linhasCom(cert, 1, QStringLiteral(" X X")), std::vector<int>());
}

// ---- parties of each invoice

TEST_F(C1, EachInvoiceCarriesItsOwnParties) {
    carrega({{101, 1, 1}, {102, 2, 1}});
    for (const char* e : {kCertTireloNorte, kCertNorvaka, kGuiaNorvaka}) {
        SCOPED_TRACE(e);
        const bool guia = QLatin1String(e).contains(QLatin1String("guia"));
        const int linhaConsignatario = guia ? 31 : 27, colunaConsignatario = guia ? 84 : 86;
        const int linhaDestino = guia ? 34 : 29, colunaDestino = guia ? 84 : 86;
        const int linhaNota = guia ? 27 : 24, colunaNota = guia ? 18 : 22;
        const print::Job& job = imprime(e);
        ASSERT_EQ(job.pages.size(), 2u);
        EXPECT_EQ(em(job, 1, linhaNota, colunaNota).value_or(QString()), QStringLiteral("101"));
        EXPECT_EQ(em(job, 1, linhaConsignatario, colunaConsignatario).value_or(QString()), QStringLiteral("CLIENTE UM LTDA"));
        EXPECT_EQ(em(job, 1, linhaDestino, colunaDestino).value_or(QString()), QStringLiteral("SAO PAULO - SP"));
        EXPECT_EQ(em(job, 2, linhaNota, colunaNota).value_or(QString()), QStringLiteral("102"));
        EXPECT_EQ(em(job, 2, linhaConsignatario, colunaConsignatario).value_or(QString()), QStringLiteral("CLIENTE DOIS S.A."));
        EXPECT_EQ(em(job, 2, linhaDestino, colunaDestino).value_or(QString()), QStringLiteral("CURITIBA - PR"));
    }
}

TEST_F(C1, UnderMetodoCAOneClientLoadIsNeverDiversos) {
    setBillingMethod(QStringLiteral("METODO_C"));
    carrega({{101, 1, 3}});
    form->ConsignatarioDocumento.clear();
    form->DestinoDocumento.clear();
    for (const char* e : {kCertTirelo, kGuiaTireloNorte}) {
        SCOPED_TRACE(e);
        form->DiversosDefinido = false;
        const print::Job& job = imprime(e);
        EXPECT_TRUE(linhasCom(job, 1, QStringLiteral("DIVERSOS")).empty());
    }
}

// ---- bad input

TEST_F(C1, AHostQueryWithoutAColumnTheLayoutReadsIsRefusedNamingIt) {
    carrega({{101, 1, 1}});
    abreRelatorio(QStringLiteral("SELECT 'CORTE' DESCRICAO, 1 PESO, 1 QUANTIDADE, 'CX' NATUREZA_VOLUME, '101' NOTAS, "
                                 "'C' CONSIGNATARIO, 'D' DESTINO, 'R' REMETENTE, 'E' EMBARCADOR, 'M' MEIO_TRANSPORTE, "
                                 "'L' NUMERO_LACRE FROM DUAL"));
    try {
        imprime(kGuiaTireloNorte);
        ADD_FAILURE() << "printed without PONTO_EMBARQUE";
    } catch (const base::Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("PONTO_EMBARQUE"))) << e.Message().toStdString();
    }
    EXPECT_TRUE(form->RDprint2->RecordedJob().pages.at(0).placements.empty());
}

TEST_F(C1, NullWeightsAddZeroAndAnEmptyResultPrintsTheFooter) {
    carrega({{101, 1, 1}});
    abreRelatorio(QStringLiteral("SELECT 'CORTE' DESCRICAO, NULL PESO, NULL QUANTIDADE, 'CX' NATUREZA_VOLUME, '101' NOTAS, "
                                 "'C' CONSIGNATARIO, 'D' DESTINO, 'R' REMETENTE, 'E' EMBARCADOR, 'M' MEIO_TRANSPORTE, "
                                 "'L' NUMERO_LACRE FROM DUAL"));
    const print::Job& job = imprime(kCertTirelo);
    EXPECT_EQ(em(job, 1, 24, 76).value_or(QString()), QStringLiteral("          0,000"));

    exec(QStringLiteral("DELETE FROM TORQA.CLAUSULA_IN"));
    form->DBGrid2->ClearSelection();
    const print::Job& vazio = imprime(kCertTireloNorte);
    ASSERT_EQ(vazio.pages.size(), 1u);
    EXPECT_EQ(em(vazio, 1, 24, 76).value_or(QString()), QStringLiteral("          0,000"));
    EXPECT_FALSE(em(vazio, 1, 11, 9).has_value());
}

// ---- queries

class Queries : public C1 {
protected:
    std::vector<QStringList> linhas(const QString& sql, const QStringList& colunas) {
        db::TQuery& q = *form->Q_Relatorio;
        q.Close();
        q.SQL.SetText(sql);
        q.Open();
        std::vector<QStringList> out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (const QString& c : colunas) l << q.FieldByName(c)->AsString();
            out.push_back(l);
        }
        return out;
    }
};

TEST_F(Queries, CompositionFactorAndPercentage) {
    carrega({{101, 1, 4}});
    // Product 1001: factor 2 and 50%; 1002: factor 0 and null percentage (ignored);
    // 1003: a description only; 1004: weight 0 stays 0.
    exec(QStringLiteral("INSERT INTO TORQA_VEN.COMPOSICAO_CERTIFICADO VALUES (1001, 'COMPOSTO UM', 2, 50)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.COMPOSICAO_CERTIFICADO VALUES (1002, NULL, 0, NULL)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.COMPOSICAO_CERTIFICADO VALUES (1003, 'COMPOSTO TRES', NULL, 0)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.COMPOSICAO_CERTIFICADO VALUES (1004, NULL, 3, 10)"));
    exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_SAIDA_PRODUTO SET PESO = 0 WHERE SEQUENCIAL_PRODUTO = 1004"));
    const auto r = linhas(printing::ConsultaPorNota().join(QLatin1Char('\n')), {"DESCRICAO", "QUANTIDADE", "PESO"});
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], QStringList({"COMPOSTO UM", "22", "500,75"}));
    EXPECT_EQ(r[1], QStringList({"CORTE BOVINO 2 DA NOTA 101", "12", "1002,5"}));
    EXPECT_EQ(r[2], QStringList({"COMPOSTO TRES", "13", "1003,5"}));
    EXPECT_EQ(r[3], QStringList({"CORTE BOVINO 4 DA NOTA 101", "42", "0"}));
}

TEST_F(Queries, OnlyGeneratedAndIssuedInvoicesCount) {
    carrega({{101, 1, 1, QStringLiteral("G")}, {102, 1, 1, QStringLiteral("C")}, {103, 2, 1, QStringLiteral("I")}});
    const auto r = linhas(printing::ConsultaPorNotaObservacao().join(QLatin1Char('\n')), {"NOTAS", "QTDE_ITEM_NOTA"});
    EXPECT_EQ(r, (std::vector<QStringList>{{"101", "1"}, {"103", "1"}}));
}

TEST_F(Queries, ItemsPerInvoiceAndTheRangeOfInvoiceNumbers) {
    carrega({{101, 1, 2}, {105, 1, 1}});
    EXPECT_EQ(linhas(printing::ConsultaPorNotaObservacao().join(QLatin1Char('\n')), {"NOTAS", "QTDE_ITEM_NOTA"}),
              (std::vector<QStringList>{{"101", "2"}, {"101", "2"}, {"105", "1"}}));
    const auto faixa = linhas(printing::ConsultaGuiaFaixaNotas(), {"NOTAS", "SIF"});
    ASSERT_EQ(faixa.size(), 3u);
    for (const QStringList& l : faixa) EXPECT_EQ(l, QStringList({"101 a 105", "1234"}));
    exec(QStringLiteral("DELETE FROM TORQA.CLAUSULA_IN WHERE NUMERO = 11"));
    EXPECT_EQ(linhas(printing::ConsultaGuiaFaixaNotas(), {"NOTAS"}).front(), QStringList({"101"}));
}

TEST_F(Queries, TheRefillKeepsExactlyTheSelectedOrders) {
    carrega({{101, 1, 1}, {102, 1, 1}, {103, 1, 1}});
    db::TQuery& pedidos = *form->Q_Pedidos;
    pedidos.Close();
    pedidos.SQL.SetText(QStringLiteral(
        "SELECT SEQUENCIAL_PEDIDO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO <> 11 ORDER BY SEQUENCIAL_PEDIDO"));
    pedidos.Open();
    form->DBGrid2->SelectAll();
    pedidos.Last();
    printing::PreencheClausulaInPedidosSelecionados(*form);
    EXPECT_EQ(pedidos.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 12);
    const auto r = linhas(QStringLiteral("SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY NUMERO"), {"NUMERO"});
    EXPECT_EQ(r, (std::vector<QStringList>{{"10"}, {"12"}}));
}

}  // namespace
