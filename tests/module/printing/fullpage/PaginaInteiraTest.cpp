// The full-page engine with its ten layouts: the page plan of every layout and kind (item
// area, filler lines, observation bands, continuation pages, footer lines), the footer
// positions that differ per copy and per branch, the content rules of the elements, the
// observation that only the last order carries, the silent abort, the geometry two layouts
// set, and the batch marks.
#include "module/printing/common/TextoImpressao.h"
#include "module/printing/fullpage/ImprimePaginaInteira.h"
#include "module/printing/fullpage/layouts/LayoutsPaginaInteira.h"
#include "platform/base/Format.h"
#include "tests/module/printing/fullpage/FullPageFixture.h"

#include <functional>

using printing::testing::FullPage;
using printing::testing::Observacao;
using printing::testing::Pedido;

namespace {

// ---------------------------------------------------------------- page plans

struct Plano {
    const char* exportacao;
    bool comestivel;
    int primeira;      // first item line
    int linhas;        // item lines per page
    int deslocamento;  // column offset of the kind
    int largura;       // observation and filler width
    int rodapeDe, rodapeAte;  // first and last footer line
    int rodapeAteQuebraObservacao = 0;  // last line of the observation page break, when other
};

void PrintTo(const Plano& p, std::ostream* os) { *os << p.exportacao << (p.comestivel ? " edible" : " inedible"); }

const Plano kPlanos[] = {
    {"ex_impressao_certificado_sanitario_qulmex", true, 16, 18, 0, 120, 35, 50},
    {"ex_impressao_certificado_sanitario_qulmex", false, 19, 14, 0, 120, 34, 49},
    {"ex_impressao_guia_transito_qulmex", true, 17, 18, 0, 120, 36, 51},
    {"ex_impressao_guia_transito_qulmex", false, 17, 17, 0, 120, 35, 50},
    {"ex_impressao_certificado_sanitario_qulmex_dastrel", true, 17, 12, 0, 120, 29, 47},
    {"ex_impressao_certificado_sanitario_qulmex_dastrel", false, 17, 12, 0, 120, 29, 47},
    {"ex_impressao_guia_transito_qulmex_dastrel", true, 17, 12, 0, 120, 29, 47},
    {"ex_impressao_guia_transito_qulmex_dastrel", false, 17, 12, 0, 120, 29, 47},
    {"ex_impressao_certificado_sanitario_qulmex_belkuno", true, 20, 16, 0, 120, 38, 53},
    {"ex_impressao_certificado_sanitario_qulmex_belkuno", false, 20, 16, 0, 120, 38, 53},
    {"ex_ImpressaoCertificadoSanitarioQulmexOvrika", true, 16, 18, 0, 120, 35, 50},
    {"ex_ImpressaoCertificadoSanitarioQulmexOvrika", false, 16, 18, 0, 120, 35, 50},
    {"ex_ImpressaoGuiaTransitoQulmexOvrika", true, 16, 18, 0, 120, 35, 50, 51},
    {"ex_ImpressaoGuiaTransitoQulmexOvrika", false, 16, 18, 0, 120, 35, 50},
    {"ex_impressao_certificado_sanitario_ebrazo", true, 18, 16, 4, 120, 35, 49},
    {"ex_impressao_certificado_sanitario_ebrazo", false, 18, 14, 4, 120, 34, 49},
    {"ex_impressao_certificado_sanitario_wilsuna", true, 20, 16, 0, 120, 37, 53},
    {"ex_impressao_certificado_sanitario_wilsuna", false, 24, 11, 0, 120, 36, 53},
    {"ex_impressao_guia_transito_gorvilo", true, 17, 14, -7, 131, 33, 49},
    {"ex_impressao_guia_transito_gorvilo", false, 17, 14, -7, 131, 33, 49},
};

class PagePlan : public FullPage, public ::testing::WithParamInterface<Plano> {
protected:
    const Plano& P = GetParam();
    int coluna() const { return P.deslocamento + 8; }
    int ultima() const { return P.primeira + P.linhas - 1; }
    QString filler() const { return QString(P.largura, QLatin1Char('x')); }

    // What stands at the description column of an item line: 'R' row, 'x' filler, 'o'
    // observation, '.' nothing.
    QString area(const print::Job& job, int pagina) const {
        QString s;
        for (int l = P.primeira; l <= ultima(); ++l) {
            const auto t = em(job, pagina, l, coluna());
            if (!t) s += QLatin1Char('.');
            else if (*t == filler()) s += QLatin1Char('x');
            else if (t->startsWith(QLatin1String("CORTE BOVINO"))) s += QLatin1Char('R');
            else s += QLatin1Char('o');
        }
        return s;
    }
    QString plano(int r, int x, int o) const {
        return QString(r, QLatin1Char('R')) + QString(x, QLatin1Char('x')) + QString(o, QLatin1Char('o'));
    }

    // Every footer text of a page lies on the footer lines, and both ends are used.
    void rodapeNasLinhas(const print::Job& job, int pagina, bool quebraObservacao = false) const {
        int menor = 1000, maior = 0;
        for (const print::Placement& p : job.pages.at(size_t(pagina - 1)).placements) {
            if (p.line >= P.primeira && p.line <= ultima()) continue;
            menor = std::min(menor, p.line);
            maior = std::max(maior, p.line);
        }
        EXPECT_EQ(menor, P.rodapeDe) << "page " << pagina;
        EXPECT_EQ(maior, quebraObservacao && P.rodapeAteQuebraObservacao ? P.rodapeAteQuebraObservacao : P.rodapeAte)
            << "page " << pagina;
    }
    QString peso(double v) const { return printing::AlinhaDireita(base::FormatFloat(QStringLiteral(",0.000"), v), 15); }
    bool rodapeMostra(const print::Job& job, int pagina, const QString& texto) const {
        for (const print::Placement& p : job.pages.at(size_t(pagina - 1)).placements)
            if (p.line >= P.rodapeDe && p.text == texto) return true;
        return false;
    }
};

TEST_P(PagePlan, FewRowsLeaveFillerLinesDownToTheLastItemLine) {
    carrega({{3, P.comestivel}});
    const print::Job& job = imprime(P.exportacao);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(area(job, 1), plano(3, P.linhas - 3, 0));
    rodapeNasLinhas(job, 1);
    EXPECT_TRUE(rodapeMostra(job, 1, peso(1001.5 + 1002.5 + 1003.5)));
}

TEST_P(PagePlan, ExactlyTheItemLinesFillOnePageWithoutFiller) {
    carrega({{P.linhas, P.comestivel}});
    const print::Job& job = imprime(P.exportacao);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(area(job, 1), plano(P.linhas, 0, 0));
}

TEST_P(PagePlan, OneMoreRowOpensAContinuationPageWithItsOwnTotals) {
    carrega({{P.linhas + 1, P.comestivel}});
    const print::Job& job = imprime(P.exportacao);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(area(job, 1), plano(P.linhas, 0, 0));
    EXPECT_EQ(area(job, 2), plano(1, P.linhas - 1, 0));
    rodapeNasLinhas(job, 1);
    rodapeNasLinhas(job, 2);
    EXPECT_TRUE(rodapeMostra(job, 2, peso(1000.5 + P.linhas + 1)));
    EXPECT_FALSE(rodapeMostra(job, 1, peso(1000.5 + P.linhas + 1)));
}

TEST_P(PagePlan, OneCharacterReservesTheLastItemLine) {
    carrega({{3, P.comestivel, QStringLiteral("A")}});
    const print::Job& job = imprime(P.exportacao);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(area(job, 1), plano(3, P.linhas - 4, 1));
    EXPECT_EQ(em(job, 1, ultima(), coluna()), QStringLiteral("A"));
}

TEST_P(PagePlan, TheLongestBandedObservationEndsOnTheLastItemLine) {
    const QString obs = Observacao(8 * P.largura);
    carrega({{3, P.comestivel, obs}});
    const print::Job& job = imprime(P.exportacao);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(area(job, 1), plano(3, P.linhas - 11, 8));
    EXPECT_EQ(em(job, 1, ultima() - 7, coluna()), printing::Trim(obs.left(P.largura)));
    EXPECT_EQ(em(job, 1, ultima(), coluna()), printing::Trim(obs.right(P.largura)));
}

TEST_P(PagePlan, OneCharacterMoreFollowsTheRowsAndGoesOnToAContinuationPage) {
    const QString obs = Observacao(8 * P.largura + 1);
    carrega({{P.linhas - 2, P.comestivel, obs}});
    const print::Job& job = imprime(P.exportacao);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(area(job, 1), plano(P.linhas - 2, 0, 2));
    // The rest: a filler on the first line, then seven lines of text, then empty lines.
    EXPECT_EQ(area(job, 2), plano(0, 1, P.linhas - 1));
    EXPECT_EQ(em(job, 2, P.primeira + 7, coluna()), printing::Trim(obs.right(1)));
    EXPECT_EQ(em(job, 2, P.primeira + 8, coluna()), QString());
    // The page-break footer of the observation pass closes page 1 with the rows' totals;
    // the final footer shows zero totals.
    rodapeNasLinhas(job, 1, true);
    rodapeNasLinhas(job, 2);
    EXPECT_TRUE(rodapeMostra(job, 2, peso(0)));
}

TEST_P(PagePlan, ObservationOfTheFirstPageIsPrintedAgainUnderTheLastRow) {
    carrega({{P.linhas, P.comestivel, Observacao(100)}});
    const print::Job& job = imprime(P.exportacao);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(area(job, 1), plano(P.linhas - 1, 0, 1));
    EXPECT_EQ(area(job, 2), plano(1, P.linhas - 2, 1));
}

INSTANTIATE_TEST_SUITE_P(Layouts, PagePlan, ::testing::ValuesIn(kPlanos));

// ---------------------------------------------------------------- footer copies and branches

// A document whose three pages close with the three footer copies: R - 2 rows and two
// observation lines on page 1 (roQuebraItens), R rows on page 2 and the observation still to
// print (roQuebraObservacao), the observation on page 3 (roFinal).
struct Variante {
    const char* nome;
    const char* exportacao;
    bool comestivel;
    int linhasItens;
    int imprimeDados;
    std::function<void(FullPage&, hostforms::TF_CertificadoInspecao&)> prepara;
    int pagina;
    int linha;
    int coluna;
    const char* texto;
};

void PrintTo(const Variante& v, std::ostream* os) { *os << v.nome; }

const char* const kGuiaQulmex = "ex_impressao_guia_transito_qulmex";
const char* const kGuiaDastrel = "ex_impressao_guia_transito_qulmex_dastrel";
const char* const kBelkuno = "ex_impressao_certificado_sanitario_qulmex_belkuno";
const char* const kGuiaOvrika = "ex_ImpressaoGuiaTransitoQulmexOvrika";
const char* const kEbrazo = "ex_impressao_certificado_sanitario_ebrazo";
const char* const kWilsuna = "ex_impressao_certificado_sanitario_wilsuna";

const auto nada = [](FullPage&, hostforms::TF_CertificadoInspecao&) {};
const auto destinoDigitado = [](FullPage&, hostforms::TF_CertificadoInspecao& f) {
    f.edit_destino->SetText(QStringLiteral("RIO DE JANEIRO - RJ"));
};
const auto consignatarioDigitado = [](FullPage&, hostforms::TF_CertificadoInspecao& f) {
    f.edit_consignatario->SetText(QStringLiteral("CLIENTE DIGITADO"));
};
const auto diversos = [](FullPage&, hostforms::TF_CertificadoInspecao& f) {
    f.Diversos = true;
    f.DiversosDefinido = true;
};

const Variante kVariantes[] = {
    {"GuiaQulmexYearFinalImprimeDados", kGuiaQulmex, true, 18, 1, nada, 3, 51, 148, "2027"},
    {"GuiaQulmexYearBreakImprimeDados", kGuiaQulmex, true, 18, 1, nada, 1, 51, 150, "2027"},
    {"GuiaQulmexYearObsBreakImprimeDados", kGuiaQulmex, true, 18, 1, nada, 2, 51, 150, "2027"},
    {"GuiaQulmexYearFinalPadrao", kGuiaQulmex, true, 18, 0, nada, 3, 51, 150, "2027"},
    {"GuiaQulmexInedibleYearFinal", kGuiaQulmex, false, 17, 1, nada, 3, 50, 150, "2027"},
    {"GuiaQulmexTransportEdible", kGuiaQulmex, true, 18, 0, nada, 1, 44, 37, "ROD: QAB1C23 RKD4E56"},
    {"GuiaQulmexTransportInedible", kGuiaQulmex, false, 17, 0, nada, 3, 44, 36, "ROD: QAB1C23 RKD4E56"},
    {"GuiaDastrelYearFinalImprimeDados", kGuiaDastrel, true, 12, 1, nada, 3, 47, 148, "2027"},
    {"GuiaDastrelYearBreakImprimeDados", kGuiaDastrel, true, 12, 1, nada, 1, 47, 150, "2027"},
    {"GuiaDastrelTransportInedibleItemBreak", kGuiaDastrel, false, 12, 0, nada, 1, 39, 37, "ROD: QAB1C23"},
    {"GuiaDastrelTransportInedibleObsBreak", kGuiaDastrel, false, 12, 0, nada, 2, 39, 34, "ROD: QAB1C23"},
    {"GuiaDastrelTransportInedibleFinal", kGuiaDastrel, false, 12, 0, nada, 3, 39, 37, "ROD: QAB1C23"},
    {"GuiaDastrelTransportEdibleFinal", kGuiaDastrel, true, 12, 0, nada, 3, 39, 34, "ROD: QAB1C23"},
    {"BelkunoDestinationEdibleFinal", kBelkuno, true, 16, 0, nada, 3, 46, 115, "SAO PAULO - SP"},
    {"BelkunoDestinationEdibleItemBreak", kBelkuno, true, 16, 0, nada, 1, 46, 112, "SAO PAULO - SP"},
    {"BelkunoTypedDestinationEdibleFinal", kBelkuno, true, 16, 0, destinoDigitado, 3, 46, 112, "RIO DE JANEIRO - RJ"},
    {"BelkunoDiversosDestinationEdibleFinal", kBelkuno, true, 16, 0, diversos, 3, 46, 115, "DIVERSOS"},
    {"BelkunoSealEdibleFinal", kBelkuno, true, 16, 0, nada, 3, 48, 115, "L-0042"},
    {"BelkunoSealEdibleObsBreak", kBelkuno, true, 16, 0, nada, 2, 48, 112, "L-0042"},
    {"BelkunoConsigneeInedibleFinal", kBelkuno, false, 16, 0, nada, 3, 42, 115, "CONSIGNATARIO DO PEDIDO 10"},
    {"BelkunoConsigneeInedibleItemBreak", kBelkuno, false, 16, 0, nada, 1, 42, 112, "CONSIGNATARIO DO PEDIDO 10"},
    {"BelkunoTypedConsigneeInedibleFinal", kBelkuno, false, 16, 0, consignatarioDigitado, 3, 42, 112, "CLIENTE DIGITADO"},
    {"BelkunoDiversosConsigneeInedibleFinal", kBelkuno, false, 16, 0, diversos, 3, 42, 115, "DIVERSOS"},
    {"BelkunoDiversosConsigneeEdibleFinal", kBelkuno, true, 16, 0, diversos, 3, 42, 112, "DIVERSOS"},
    {"BelkunoSealInedibleItemBreak", kBelkuno, false, 16, 0, nada, 1, 48, 115, "L-0042"},
    {"BelkunoSealInedibleObsBreak", kBelkuno, false, 16, 0, nada, 2, 48, 112, "L-0042"},
    {"BelkunoSealInedibleFinal", kBelkuno, false, 16, 0, nada, 3, 48, 112, "L-0042"},
    {"GuiaOvrikaCityObsBreakEdible", kGuiaOvrika, true, 18, 0, nada, 2, 51, 64, "             CAMPO GRANDE - MS"},
    {"GuiaOvrikaYearObsBreakEdible", kGuiaOvrika, true, 18, 0, nada, 2, 51, 150, "2027"},
    {"GuiaOvrikaYearItemBreakEdible", kGuiaOvrika, true, 18, 1, nada, 1, 50, 150, "2027"},
    {"GuiaOvrikaYearFinalImprimeDadosEdible", kGuiaOvrika, true, 18, 1, nada, 3, 50, 148, "2027"},
    {"GuiaOvrikaYearObsBreakInedible", kGuiaOvrika, false, 18, 1, nada, 2, 50, 150, "2027"},
    {"EbrazoDatePadraoIsToday", kEbrazo, true, 16, 0, nada, 1, 49, 146, "2027"},
    {"EbrazoDateImprimeDadosIsEmission", kEbrazo, true, 16, 1, nada, 3, 49, 146, "2026"},
    {"EbrazoInedibleDatePadraoIsToday", kEbrazo, false, 14, 0, nada, 3, 49, 154, "2027"},
    {"WilsunaItemBreakPadraoIsToday", kWilsuna, true, 16, 0, nada, 1, 53, 150, "2027"},
    {"WilsunaObsBreakPadraoIsToday", kWilsuna, true, 16, 0, nada, 2, 53, 150, "2027"},
    {"WilsunaFinalPadraoIsEmission", kWilsuna, true, 16, 0, nada, 3, 53, 150, "2026"},
    {"WilsunaItemBreakImprimeDadosIsEmission", kWilsuna, true, 16, 1, nada, 1, 53, 150, "2026"},
    {"WilsunaInedibleItemBreakPadraoIsEmission", kWilsuna, false, 11, 0, nada, 1, 53, 140, "2026"},
};

class FooterVariant : public FullPage, public ::testing::WithParamInterface<Variante> {};

TEST_P(FooterVariant, StandsWhereTheCopyAndBranchPutIt) {
    const Variante& v = GetParam();
    carrega({{2 * v.linhasItens - 2, v.comestivel, Observacao(130)}});
    imprimeDados(v.imprimeDados);
    v.prepara(*this, *form);
    const print::Job& job = imprime(v.exportacao);
    ASSERT_EQ(job.pages.size(), 3u);
    EXPECT_EQ(em(job, v.pagina, v.linha, v.coluna), QString::fromUtf8(v.texto)) << linha(job, v.pagina, v.linha).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Layouts, FooterVariant, ::testing::ValuesIn(kVariantes),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------- element contents

struct Conteudo {
    const char* nome;
    const char* exportacao;
    int empresa;
    std::function<void(FullPage&, hostforms::TF_CertificadoInspecao&)> prepara;
    int linha;
    int coluna;
    const char* texto;  // nullptr: nothing printed there
};

void PrintTo(const Conteudo& c, std::ostream* os) { *os << c.nome; }

const char* const kQulmex = "ex_impressao_certificado_sanitario_qulmex";
const char* const kGorvilo = "ex_impressao_guia_transito_gorvilo";

const Conteudo kConteudos[] = {
    {"BlankConsigneeEditPrintsItsBlanks", kQulmex, 1,
     [](FullPage&, auto& f) { f.edit_consignatario->SetText(QStringLiteral("   ")); }, 39, 106, "   "},
    {"ConsigneeValueWhenNoEdit", kQulmex, 1, nada, 39, 106, "CONSIGNATARIO DO PEDIDO 10"},
    {"DegreesWithEmptyFirstEdit", kQulmex, 1, [](FullPage&, auto& f) { f.edGrau1->SetText(QString()); }, 35, 122,
     " GRAUS"},
    {"DegreesZeroPrintsNothing", kQulmex, 1, [](FullPage&, auto& f) { f.edGrau1->SetText(QStringLiteral("0")); }, 35,
     122, nullptr},
    {"Degrees", kQulmex, 1, nada, 35, 122, "-18 GRAUS"},
    {"SealTime", kQulmex, 1, nada, 45, 49, "14:30:00"},
    {"NoSealTimePrintsNothing", kQulmex, 1, [](FullPage&, auto& f) { f.AdrockDateTimeEdit3->SetTime(0); }, 45, 49,
     nullptr},
    {"BelkunoNoSealTime", kBelkuno, 1, [](FullPage&, auto& f) { f.AdrockDateTimeEdit3->SetTime(0); }, 48, 49, "XXXXXX"},
    {"Copies", kQulmex, 1, [](FullPage&, auto& f) { f.edVias->SetValue(2); }, 47, 99, "02"},
    {"NoCopiesPrintsNothing", kQulmex, 1, [](FullPage&, auto& f) { f.edVias->SetValue(0); }, 47, 99, nullptr},
    {"NotesFromTheReportQuery", kQulmex, 1, nada, 35, 30, "4701"},
    {"TypedNotes", kQulmex, 1, [](FullPage&, auto& f) { f.edit_notas->SetText(QStringLiteral("1 a 3")); }, 35, 30,
     "1 a 3"},
    {"OriginFromTheReportQuery", kQulmex, 1, nada, 41, 49, "FRIGORIFICO EXEMPLO - S.I.F 1234"},
    {"OriginFromTheSifEdit", kQulmex, 1,
     [](FullPage& t, auto& f) {
         t.estabelecimentoOrigem.clear();
         t.abreRelatorio();
         f.EdtSIF->SetText(QStringLiteral("9999"));
     },
     41, 49, "SIF - 9999"},
    {"OriginFromTheSifFieldWhenTheEditIsBlank", kQulmex, 1,
     [](FullPage& t, auto& f) {
         t.estabelecimentoOrigem.clear();
         t.abreRelatorio();
         f.EdtSIF->SetText(QStringLiteral("  "));
     },
     41, 49, "SIF - 1234"},
    {"WilsunaNeverReadsTheSifEdit", kWilsuna, 1,
     [](FullPage& t, auto& f) {
         t.estabelecimentoOrigem.clear();
         t.abreRelatorio();
         f.EdtSIF->SetText(QStringLiteral("9999"));
     },
     43, 49, "SIF - 1234"},
    {"TransferSplitOrigin", kQulmex, 1,
     [](FullPage&, auto& f) {
         f.CheckBox2->SetChecked(true);
         f.edtEstabelecimentoOrigem->SetText(QStringLiteral("ORIGEM TRANSFERENCIA"));
     },
     41, 49, "ORIGEM TRANSFERENCIA"},
    {"TypedSender", kQulmex, 1, [](FullPage&, auto& f) { f.edit_remetente->SetText(QStringLiteral("REM DIGITADO")); },
     37, 106, "REM DIGITADO"},
    {"TransferSplitSender", kWilsuna, 1,
     [](FullPage&, auto& f) {
         f.CheckBox2->SetChecked(true);
         f.edtRemetente->SetText(QStringLiteral("REM TRANSFERENCIA"));
     },
     40, 106, "REM TRANSFERENCIA"},
    {"TransportWithBothPlates", kQulmex, 1, nada, 43, 36, "ROD: QAB1C23 RKD4E56"},
    {"DastrelTransportWithTheTruckPlate", "ex_impressao_certificado_sanitario_qulmex_dastrel", 1, nada, 39, 34,
     "ROD: QAB1C23"},
    {"BelkunoConsigneeCutTo36", kBelkuno, 1,
     [](FullPage&, auto& f) {
         f.edit_consignatario->SetText(QStringLiteral("CONSIGNATARIO COM UM NOME BEM MAIS LONGO QUE O CAMPO"));
     },
     42, 112, "CONSIGNATARIO COM UM NOME BEM MAIS L"},
    {"BelkunoTwoDigitYearOfToday", kBelkuno, 1, nada, 53, 150, "27"},
    {"EbrazoEdibleShipperIgnoresTheCompany", kEbrazo, 2, nada, 41, 110, "EMBARCADOR DA CARGA"},
    {"EbrazoTypedShipperWithoutFixedText", "ex_impressao_certificado_sanitario_ebrazo", 1,
     [](FullPage&, auto& f) { f.edit_embarcador->SetText(QStringLiteral("EMB DIGITADO")); }, 41, 110, "EMB DIGITADO"},
    {"GorviloEmissionFromTheInvoice", kGorvilo, 1, nada, 49, 73, "05"},
    {"GorviloMonthFromTheInvoice", kGorvilo, 1, nada, 49, 83, "Marco"},
    {"GorviloYearFromTheInvoice", kGorvilo, 1, nada, 49, 123, "2026"},
    {"GorviloTypedEmissionDate", kGorvilo, 1,
     [](FullPage&, auto& f) { f.edit_data_emissao->SetDate(base::EncodeDate(2026, 4, 7)); }, 49, 83, "Abril"},
    {"GuiaQulmexEmissionIsToday", kGuiaQulmex, 1, nada, 51, 150, "2027"},
    {"CityRightAligned", kQulmex, 1, nada, 50, 64, "             CAMPO GRANDE - MS"},
};

class ElementContent : public FullPage, public ::testing::WithParamInterface<Conteudo> {};

TEST_P(ElementContent, FollowsTheRule) {
    const Conteudo& c = GetParam();
    carrega({{3, true, QString(), c.empresa}});
    c.prepara(*this, *form);
    const print::Job& job = imprime(c.exportacao);
    ASSERT_EQ(job.pages.size(), 1u);
    const auto t = em(job, 1, c.linha, c.coluna);
    if (c.texto)
        EXPECT_EQ(t, QString::fromUtf8(c.texto)) << linha(job, 1, c.linha).toStdString();
    else
        EXPECT_FALSE(t.has_value()) << t->toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rules, ElementContent, ::testing::ValuesIn(kConteudos),
                         [](const auto& info) { return std::string(info.param.nome); });

// The inedible Ebrazo shipper: a plant's legal name for companies 2 and 6 (installation
// texts), the usual value for any other, the transfer split's edit always.
TEST_F(FullPage, EbrazoInedibleShipperByCompany) {
    struct Caso {
        int empresa;
        bool desdobramento;
        const char* esperado;
    };
    qputenv("ERP_PRINTING_EMBARCADOREBRAZOEMPRESA6", "FRIGORIFICO CONFIGURADO SEIS");
    const Caso casos[] = {
        {2, false, "EBRAZO ALIMENTOS S.A. - UNIDADE 2"},
        {6, false, "FRIGORIFICO CONFIGURADO SEIS"},
        {1, false, "EMB DIGITADO"},
        {2, true, "EMB TRANSFERENCIA"},
    };
    for (const Caso& c : casos) {
        exec(QStringLiteral("DELETE FROM TORQA_VEN.ITEM_SAIDA_PRODUTO"));
        exec(QStringLiteral("DELETE FROM TORQA_MAT.NOTA_SAIDA"));
        exec(QStringLiteral("DELETE FROM TORQA_VEN.PEDIDO"));
        exec(QStringLiteral("DELETE FROM TORQA_VEN.PRODUTO"));
        carrega({{2, false, QString(), c.empresa}});
        form->edit_embarcador->SetText(QStringLiteral("EMB DIGITADO"));
        form->CheckBox2->SetChecked(c.desdobramento);
        form->edtEmbarcador->SetText(QStringLiteral("EMB TRANSFERENCIA"));
        const print::Job& job = imprime(kEbrazo);
        EXPECT_EQ(em(job, 1, 40, 110), QString::fromUtf8(c.esperado)) << c.empresa;
    }
    qunsetenv("ERP_PRINTING_EMBARCADOREBRAZOEMPRESA6");
}

// The memo joins the order's observation with its line break kept (CR LF, two blanks when
// printed) where the layout does not trim it, and trimmed elsewhere.
TEST_F(FullPage, MemoLineBreakCountsUnlessTheLayoutTrimsTheMemo) {
    carrega({{3, true, QStringLiteral("DEF")}});
    form->Memo1->SetText(QStringLiteral("ABC\n"));
    const print::Job& ebrazo = imprime(kEbrazo);
    EXPECT_EQ(em(ebrazo, 1, 33, 12), QStringLiteral("ABC   DEF"));
    const print::Job& qulmex = imprime(kQulmex);
    EXPECT_EQ(em(qulmex, 1, 33, 8), QStringLiteral("ABC DEF"));
}

TEST_F(FullPage, WilsunaSenderIsTheConfiguredLegalName) {
    carrega({{3, true}});
    form->edit_remetente->SetText(QStringLiteral("NAO IMPRESSO"));
    qputenv("ERP_PRINTING_REMETENTEWILSUNA", "WILSUNA CONFIGURADA LTDA");
    const print::Job& job = imprime(kWilsuna);
    qunsetenv("ERP_PRINTING_REMETENTEWILSUNA");
    EXPECT_EQ(em(job, 1, 40, 106), QStringLiteral("WILSUNA CONFIGURADA LTDA"));
}

// ---------------------------------------------------------------- observation of the last order

int linhasCom(const print::Job& job, const QString& inicio) {
    int n = 0;
    for (const print::Page& p : job.pages)
        for (const print::Placement& pl : p.placements)
            if (pl.text.startsWith(inicio)) ++n;
    return n;
}

// The first order has no observation and the last one has: the text's own page loop would
// void page after page forever. The observation gets bands of its own and prints once.
TEST_F(FullPage, ObservationOnlyOnTheLastOrderPrintsOnceAtTheFootOfTheLastPage) {
    carrega({{2, true}, {2, true, Observacao(200)}});
    const print::Job& job = imprime(kGorvilo);
    ASSERT_EQ(job.pages.size(), 1u);
    for (int l = 17; l <= 20; ++l) EXPECT_TRUE(em(job, 1, l, 1)->startsWith(QLatin1String("CORTE"))) << l;
    for (int l = 21; l <= 28; ++l) EXPECT_EQ(em(job, 1, l, 1), QString(131, QLatin1Char('x'))) << l;
    EXPECT_EQ(em(job, 1, 29, 1), Observacao(131));
    EXPECT_EQ(em(job, 1, 30, 1), printing::Trim(Observacao(200).mid(131)));
    EXPECT_EQ(linhasCom(job, QStringLiteral("PRODUTO MANTIDO")), 1);
}

TEST_F(FullPage, ObservationOnlyOnTheLastOrderGoesOnAContinuationPageWhenTheItemLinesRunOut) {
    carrega({{6, true}, {7, true, Observacao(200)}});
    const print::Job& job = imprime(kGorvilo);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(em(job, 1, 30, 1), Observacao(131));
    for (int l = 17; l <= 28; ++l) EXPECT_EQ(em(job, 2, l, 1), QString(131, QLatin1Char('x'))) << l;
    EXPECT_EQ(em(job, 2, 29, 1), printing::Trim(Observacao(200).mid(131)));
    EXPECT_EQ(em(job, 2, 30, 1), QString());
    EXPECT_EQ(linhasCom(job, QStringLiteral("PRODUTO MANTIDO")), 1);
}

TEST_F(FullPage, ObservationOfTheLastOrderReplacesTheFirstOnesAfterTheRows) {
    carrega({{2, true, QStringLiteral("PRIMEIRO PEDIDO")}, {2, true, QStringLiteral("ULTIMO PEDIDO")}});
    const print::Job& job = imprime(kGorvilo);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(em(job, 1, 30, 1), QStringLiteral("ULTIMO PEDIDO"));
    EXPECT_EQ(linhasCom(job, QStringLiteral("PRIMEIRO")), 0);
}

// ---------------------------------------------------------------- abort, geometry, batches

TEST_F(FullPage, NoProductsShowsTheMessageAndAbortsSilently) {
    carrega({{2, true}});
    order(99, 1);
    item(1, 10, 10001);
    batch(1, 1, 10001, QStringLiteral("1234"));
    exec(QStringLiteral("DELETE FROM TORQA_VEN.ITEM_SAIDA_PRODUTO"));
    struct Caso {
        const char* exportacao;
        int linhas;  // RDprint1's lines afterwards: Gorvilo writes its geometry first
        print::TTamanhoLPP lpp;
    };
    for (const Caso& c : {Caso{kQulmex, 44, print::Seis}, Caso{kWilsuna, 44, print::Seis}, Caso{kGorvilo, 48, print::Oito}}) {
        dialogs.ExpectMessage(QStringLiteral("Não há produtos para imprimir!"));
        EXPECT_THROW(imprime(c.exportacao), base::EAbort);
        EXPECT_EQ(form->RDprint1->RecordedJob().placementCount, 0);
        EXPECT_EQ(form->RDprint1->TamanhoQteLinhas, c.linhas) << c.exportacao;
        EXPECT_EQ(form->RDprint1->TamanhoQteLPP, c.lpp) << c.exportacao;
    }
    ASSERT_EQ(dialogs.Messages().size(), 3u);
    EXPECT_EQ(dialogs.Messages()[0].type, ui::mtError);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT TIPO_DOCUMENTO FROM TORQA_PCP.LOTE_ENTRADA")).isNull());
}

TEST_F(FullPage, TwoLayoutsSizeThePageAndLeaveItSized) {
    carrega({{3, true}});
    const print::Job& wilsuna = imprime(kWilsuna);
    EXPECT_EQ(wilsuna.pages.at(0).geometry, (print::PageGeometry{57, 155, print::Oito, print::S20cpp}));
    EXPECT_EQ(form->RDprint1->TamanhoQteColunas, 155);
    const print::Job& gorvilo = imprime(kGorvilo);
    EXPECT_EQ(gorvilo.pages.at(0).geometry, (print::PageGeometry{48, 136, print::Oito, print::S17cpp}));
    // The others print on whatever the host configured.
    const print::Job& qulmex = imprime(kQulmex);
    EXPECT_EQ(qulmex.pages.at(0).geometry, (print::PageGeometry{48, 136, print::Oito, print::S17cpp}));
}

class BatchMarks : public FullPage {
protected:
    void SetUp() override {
        FullPage::SetUp();
        carrega({{3, true}});
        // Each printed product has a batch of the order's plant and one of another plant.
        for (int i = 1; i <= 3; ++i) {
            item(i, 10, 10000 + i);
            batch(10 * i, i, 10000 + i, QStringLiteral("1234"));
            batch(10 * i + 1, i, 10000 + i, QStringLiteral("9999"));
        }
        session().setStatementLog([this](const QString& s) { log << s; });
    }
    void TearDown() override {
        session().setStatementLog({});
        FullPage::TearDown();
    }
    QString marcas() {
        QStringList l;
        for (int id : {10, 11, 20, 21, 30, 31})
            l << scalar(QStringLiteral("SELECT NVL(TIPO_DOCUMENTO, '-') || NVL(TO_CHAR(NUMERO_DOCUMENTO), '') FROM "
                                       "TORQA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = %1")
                            .arg(id))
                     .toString();
        return l.join(QLatin1Char(' '));
    }
    QStringList blocos() const {
        QStringList b;
        for (const QString& s : log)
            if (s.startsWith(QLatin1String("BEGIN")) && s.contains(QLatin1String("LOTE_ENTRADA"))) b << s;
        return b;
    }
    QStringList log;
};

TEST_F(BatchMarks, CertificatesMarkEveryPrintedRow) {
    imprime("ex_ImpressaoCertificadoSanitarioQulmexOvrika");
    EXPECT_EQ(marcas(), QStringLiteral("C555 - C555 - C555 -"));
    const QStringList b = blocos();
    ASSERT_EQ(b.size(), 3);
    const QStringList linhas = b.front().split(QLatin1Char('\n'));
    EXPECT_TRUE(linhas.value(1).contains(QLatin1String("FOR REG IN (SELECT /*PRG# 8274*/ LE.ID_LOTE_ENTRADA")));
    EXPECT_TRUE(linhas.value(15).contains(QLatin1String("UPDATE /*PRG# 8274*/ TORQA_PCP.LOTE_ENTRADA")));
}

TEST_F(BatchMarks, GuidesMarkTheFirstRowOnce) {
    form->AdrockRadioGroup1->SetItemIndex(0);
    imprime(kGuiaOvrika);
    EXPECT_EQ(marcas(), QStringLiteral("G555 - - - - -"));
    const QStringList b = blocos();
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(b.front().count(QLatin1String("/*PRG# 8273*/")), 2);
    EXPECT_TRUE(log.filter(QLatin1String("SELECT /*PRG# 8273*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ")).size() == 1);
}

TEST_F(BatchMarks, TheKindQueryAndTheBlockCarryTheLayoutsTagsOnly) {
    imprime(kQulmex);
    EXPECT_EQ(marcas(), QStringLiteral("C555 - C555 - C555 -"));
    const QStringList b = blocos();
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b.front().count(QLatin1String("/*PRG# 6111*/")), 1);
    EXPECT_EQ(log.filter(QLatin1String("SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ")).size(), 1);
}

}  // namespace
