// The compact engine with its thirteen layouts: the overrides and variants of the footers as one
// table, page ends that keep rows and footers apart (validity lines, the Ovrika footer), the
// Helvorn three-line observation, the Ovrika memo left as the user typed it, the end mark, the
// document-state fields, the batch marks, the edible stop and bad report queries.
#include "module/printing/common/LayoutsCompactos.h"
#include "platform/base/Format.h"
#include "tests/module/printing/compacto/CompactoFixture.h"

#include <functional>

using printing::testing::Carga;
using printing::testing::Compacto;
using printing::testing::Texto;

namespace {

// ---------------------------------------------------------------- footer overrides and variants

struct Sobreposicao {
    const char* nome;
    const char* exportacao;
    std::function<void(Compacto&)> prepara;
    int pagina, linha, coluna;
    std::optional<QString> esperado;  // nullopt: nothing at that cell
    int pedidos = 1;
    int linhas = 3;  // rows of the (last) order
};

void PrintTo(const Sobreposicao& s, std::ostream* os) { *os << s.nome; }

const char* const kWumbrekCertificado = "ex_impressao_certificado_sanitario_wumbrek";
const char* const kWumbrekGuia = "ex_ImpressaoGuiaTransitoWumbrek";
const char* const kXemburoCertificado = "ex_impressao_certificado_sanitario_xemburo";
const char* const kXemburoGuia = "ex_impressao_guia_transito_xemburo";
const char* const kUbrancioCertificado = "ex_impressao_certificado_sanitario_ubrancio";
const char* const kUbrancioGuia = "ex_impressao_guia_transito_ubrancio";
const char* const kHelvornCertificado = "ex_impressao_certificado_sanitario_helvorn";
const char* const kOvrika = "ex_impressao_guia_transito_ovrika";
const char* const kOstreviCertificado = "ex_impressao_certificado_sanitario_ostrevi";
const char* const kOstreviGuia = "ex_impressao_guia_transito_ostrevi";
const char* const kMuxetaFremosta = "ex_impressao_guia_transito_muxeta_fremosta";

void nada(Compacto&) {}
void inedivel(Compacto& t) { t.exec(QStringLiteral("UPDATE TORQA_VEN.PRODUTO SET COMESTIVEL = 0")); }
void metodoC(Compacto& t) { t.setBillingMethod(QStringLiteral("METODO_C")); }
void modelo1(Compacto& t) { t.form->ModeloRodape = 1; }
void semVias(Compacto& t) { t.form->edVias->SetValue(0); }
void desdobramentoVazio(Compacto& t) { t.form->CheckBox2->SetChecked(true); }
void marcaDigitada(Compacto& t) {
    t.form->CheckBox2->SetChecked(true);
    t.form->edtMarca->SetText(QStringLiteral("MARCA DIGITADA"));
}
void consignatarioDigitado(Compacto& t) { t.form->edit_consignatario->SetText(QStringLiteral("CLIENTE DIGITADO")); }
void consignatarioLongo(Compacto& t) { t.form->edit_consignatario->SetText(QString(40, QLatin1Char('C'))); }

const Sobreposicao kSobreposicoes[] = {
    // Wumbrek certificate: edible and inedible cells, items the inedible form leaves out.
    {"wumbrek_comestivel_peso", kWumbrekCertificado, nada, 1, 25, 72, QStringLiteral("      3.007,500")},
    {"wumbrek_inedivel_peso", kWumbrekCertificado, inedivel, 1, 25, 76, QStringLiteral("      3.007,500")},
    {"wumbrek_comestivel_marca", kWumbrekCertificado, nada, 1, 28, 33, QStringLiteral("MARCA BOVINA")},
    {"wumbrek_inedivel_sem_marca", kWumbrekCertificado, inedivel, 1, 28, 33, std::nullopt},
    {"wumbrek_inedivel_sem_vias", kWumbrekCertificado, inedivel, 1, 33, 71, std::nullopt},
    {"wumbrek_comestivel_cidade", kWumbrekCertificado, nada, 1, 35, 62,
     QStringLiteral("            CAMPO GRANDE - MS,")},
    {"wumbrek_inedivel_dia", kWumbrekCertificado, inedivel, 1, 35, 75, QStringLiteral("05")},
    // Quantity totals have three decimals in these footers.
    {"wumbrek_total_quantidade", kWumbrekGuia, nada, 1, 26, 97, QStringLiteral("   36,000")},
    // Xemburo guide, footer models 0 and 1.
    {"xemburo_x0_rodoviario", kXemburoGuia, nada, 1, 30, 30, QStringLiteral("RODOVIARIO")},
    {"xemburo_x0_embarcador", kXemburoGuia, nada, 1, 30, 55, QStringLiteral("EMBARCADOR DA CARGA")},
    {"xemburo_x1_transporte", kXemburoGuia, modelo1, 1, 37, 28, QStringLiteral("RODOVIARIO - QAB1C23")},
    {"xemburo_x1_dia", kXemburoGuia, modelo1, 1, 49, 92, QStringLiteral("05")},
    {"xemburo_x1_natureza", kXemburoGuia, modelo1, 1, 16, 114, QStringLiteral("CAIXA")},
    // Helvorn certificate under "METODO_C": columns ten to the left.
    {"helvorn_descricao", kHelvornCertificado, nada, 1, 12, 20, QStringLiteral("CORTE BOVINO RESFRIADO 1")},
    {"helvorn_descricao_metodo_c", kHelvornCertificado, metodoC, 1, 12, 10, QStringLiteral("CORTE BOVINO RESFRIADO 1")},
    {"helvorn_separador_metodo_c", kHelvornCertificado, metodoC, 1, 15, 5, QString(89, QLatin1Char('*'))},
    {"helvorn_separador", kHelvornCertificado, nada, 1, 15, 15, QString(89, QLatin1Char('*'))},
    {"helvorn_marca", kHelvornCertificado, nada, 1, 21, 140, QStringLiteral("CONTINUA..."), 1, 11},
    {"helvorn_marca_metodo_c", kHelvornCertificado, metodoC, 1, 21, 130, QStringLiteral("CONTINUA..."), 1, 11},
    // Muxeta_Fremosta: copies, SIF list and date lines by billing method.
    {"fremosta_vias", kMuxetaFremosta, nada, 1, 31, 59, QStringLiteral("03")},
    {"fremosta_vias_metodo_c", kMuxetaFremosta, metodoC, 1, 31, 55, QStringLiteral("03")},
    {"fremosta_rotulo_sif", kMuxetaFremosta, nada, 1, 28, 28, QStringLiteral("S.I.F.")},
    {"fremosta_segundo_sif", kMuxetaFremosta, nada, 1, 28, 38, QStringLiteral(" 2345")},
    {"fremosta_sem_rotulo_metodo_c", kMuxetaFremosta, metodoC, 1, 28, 28, std::nullopt},
    {"fremosta_segundo_sif_metodo_c", kMuxetaFremosta, metodoC, 1, 28, 52, QStringLiteral(",2345")},
    {"fremosta_ano", kMuxetaFremosta, nada, 1, 36, 120, QStringLiteral("2027")},
    {"fremosta_ano_metodo_c", kMuxetaFremosta, metodoC, 1, 34, 115, QStringLiteral("27")},
    {"fremosta_sem_origem", kMuxetaFremosta, nada, 1, 28, 22, std::nullopt},
    {"fremosta_origem_metodo_c", kMuxetaFremosta, metodoC, 1, 28, 22, QStringLiteral("MARCA BOVINA - S.I.F 1234")},
    {"ostrevi_sem_origem", kOstreviGuia, nada, 1, 43, 35, std::nullopt},
    // The Ubrancio guide's brand by its source.
    {"ubrancio_marca_da_coluna", kUbrancioGuia, nada, 1, 26, 34, QStringLiteral("MARCA BOVINA")},
    {"ubrancio_marca_digitada", kUbrancioGuia, marcaDigitada, 1, 26, 30, QStringLiteral("MARCA DIGITADA")},
    {"ubrancio_marca_digitada_nao_na_coluna", kUbrancioGuia, marcaDigitada, 1, 26, 34, std::nullopt},
    // Copies: always in the Wumbrek guide, only above zero elsewhere.
    {"wumbrek_guia_vias_zero", kWumbrekGuia, semVias, 1, 34, 70, QStringLiteral("00")},
    {"xemburo_sem_vias", kXemburoCertificado, semVias, 1, 31, 61, std::nullopt},
    // DIVERSOS against a typed consignee (two orders that differ in both).
    {"diversos", kXemburoCertificado, nada, 1, 27, 94, QStringLiteral("DIVERSOS"), 2},
    {"diversos_destino", kXemburoCertificado, nada, 1, 29, 92, QStringLiteral("DIVERSOS"), 2},
    {"consignatario_digitado", kXemburoCertificado, consignatarioDigitado, 1, 27, 94, QStringLiteral("CLIENTE DIGITADO"), 2},
    {"ubrancio_consignatario_34", kUbrancioCertificado, consignatarioLongo, 1, 27, 89, QString(34, QLatin1Char('C'))},
    // The transfer split with its edits empty prints empty texts.
    {"desdobramento_vazio_ponto", kWumbrekCertificado, desdobramentoVazio, 1, 27, 33, QString()},
    {"desdobramento_vazio_origem", kXemburoCertificado, desdobramentoVazio, 1, 28, 28, QString()},
};

class Overrides : public Compacto, public ::testing::WithParamInterface<Sobreposicao> {};

TEST_P(Overrides, FooterCell) {
    const Sobreposicao& s = GetParam();
    // With two orders the first has one row, so the DIVERSOS decision (taken against the second
    // row) sees the second order.
    carrega(s.pedidos == 2 ? std::vector<Carga>{{1}, {s.linhas}} : std::vector<Carga>{{s.linhas}});
    s.prepara(*this);
    const print::Job& job = imprime(s.exportacao);
    EXPECT_EQ(em(job, s.pagina, s.linha, s.coluna), s.esperado) << linha(job, s.pagina, s.linha).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Compactos, Overrides, ::testing::ValuesIn(kSobreposicoes),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------- page ends

// Lines of a page that hold an item row (its description).
std::vector<int> linhasDeItens(const print::Job& job, int pagina) {
    return Compacto::linhasCom(job, pagina, QStringLiteral("CORTE BOVINO"));
}

TEST_F(Compacto, OstreviGuideKeepsEachRowWithItsValidityLineInsideTheArea) {
    form->CheckBox1->SetChecked(true);
    carrega({{12}});
    const print::Job& job = imprime(kOstreviGuia);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(linhasDeItens(job, 1), (std::vector<int>{15, 17, 19, 21, 23, 25, 27, 29, 31, 33}));
    EXPECT_EQ(linhasCom(job, 1, QStringLiteral("PROD 01/03/2026")).back(), 34);
    EXPECT_EQ(em(job, 1, 35, 135), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(linhasDeItens(job, 2), (std::vector<int>{15, 17}));
    // Nothing of the rows reaches the footer lines.
    for (int pagina : {1, 2}) {
        for (const print::Placement& p : job.pages[size_t(pagina - 1)].placements) {
            if (p.line >= 37) {
                EXPECT_FALSE(p.text.contains(QStringLiteral("CORTE BOVINO")) || p.text.startsWith('*'));
            }
        }
    }
    EXPECT_EQ(em(job, 2, 38, 20), QStringLiteral("4701"));
}

TEST_F(Compacto, OstreviCertificateEndsThePageBeforeARowWhoseValidityLineWouldNotFit) {
    form->CheckBox1->SetChecked(true);
    semValidade = 1;
    carrega({{13}});
    const print::Job& job = imprime(kOstreviCertificado);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(linhasDeItens(job, 1), (std::vector<int>{15, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34}));
    EXPECT_EQ(em(job, 1, 35, 135), QStringLiteral("CONTINUA..."));  // beside the last validity line
    EXPECT_EQ(linhasDeItens(job, 2), (std::vector<int>{15, 17}));
    EXPECT_EQ(em(job, 2, 36, 7), QString(150, QLatin1Char('*')));  // filler to the end of the area
    EXPECT_FALSE(em(job, 2, 37, 7));
}

TEST_F(Compacto, OvrikaGuideEndsThePageBeforeItsFooter) {
    carrega({{13}});
    const print::Job& job = imprime(kOvrika);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(linhasDeItens(job, 1).back(), 26);
    EXPECT_EQ(linhasDeItens(job, 2), std::vector<int>{15});
    EXPECT_EQ(em(job, 2, 16, 6), QString(73, QLatin1Char('*')));
    for (int pagina : {1, 2}) EXPECT_EQ(em(job, pagina, 27, 26), QStringLiteral("4701")) << pagina;
}

TEST_F(Compacto, OvrikaGuideMemoLinesContinueOnANewPage) {
    form->Memo1->SetText(QStringLiteral("PRIMEIRA LINHA\nSEGUNDA LINHA"));
    carrega({{11}});
    const print::Job& job = imprime(kOvrika);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(em(job, 1, 26, 6), QString(73, QLatin1Char('*')));
    EXPECT_EQ(linha(job, 2, 15), QStringLiteral("6:OBS : |6:      PRIMEIRA LINHA"));
    EXPECT_EQ(linha(job, 2, 16), QStringLiteral("6:      SEGUNDA LINHA"));
    EXPECT_TRUE(linhasCom(job, 1, QStringLiteral("LINHA")).empty());
}

TEST_F(Compacto, OvrikaGuideLeavesTheUsersMemoAsTyped) {
    const QString memo = QStringLiteral("PRIMEIRA LINHA\nSEGUNDA LINHA");
    form->Memo1->SetText(memo);
    carrega({{3, true, QStringLiteral("OBSERVACAO DO PEDIDO")}});
    const QString primeira = print::CanonicalDump(imprime(kOvrika));
    EXPECT_EQ(form->Memo1->Text(), memo);
    EXPECT_TRUE(primeira.contains(QStringLiteral("SEGUNDA LINHA OBSERVACAO DO PEDIDO"))) << primeira.toStdString();
    abreRelatorio();
    EXPECT_EQ(print::CanonicalDump(imprime(kOvrika)), primeira);
    EXPECT_EQ(form->Memo1->Text(), memo);
}

TEST_F(Compacto, OvrikaGuideThatFailsLeavesTheUsersMemoAsTyped) {
    const QString memo = QStringLiteral("PRIMEIRA LINHA\nSEGUNDA LINHA");
    form->Memo1->SetText(memo);
    carrega({{13, true, QStringLiteral("OBSERVACAO DO PEDIDO")}});
    form->RDprint1->OnNewPage = [](print::TRDprint*, int pagina) {
        if (pagina == 2) throw base::Exception(QStringLiteral("impressora desligada"));
    };
    EXPECT_THROW(imprime(kOvrika), base::Exception);
    EXPECT_EQ(form->Memo1->Text(), memo);
}

// ---------------------------------------------------------------- Helvorn certificate

struct TresLinhas {
    int comprimento;
    int pecas;
};

class HelvornThreeLines : public Compacto, public ::testing::WithParamInterface<TresLinhas> {};

TEST_P(HelvornThreeLines, PiecesOfTheMemo) {
    const QString memo = Texto(GetParam().comprimento);
    form->Memo1->SetText(memo);
    carrega({{3}});
    const print::Job& job = imprime(kHelvornCertificado);
    QStringList pecas;
    for (int l = 16; l <= 18; ++l)
        if (auto t = em(job, 1, l, 15)) pecas << *t;
    ASSERT_EQ(pecas.size(), GetParam().pecas);
    EXPECT_EQ(pecas.join(QString()).remove(QLatin1Char(' ')),
              memo.left(126 * GetParam().pecas).remove(QLatin1Char(' ')));
}

INSTANTIATE_TEST_SUITE_P(Compactos, HelvornThreeLines,
                         ::testing::Values(TresLinhas{1, 0}, TresLinhas{2, 1}, TresLinhas{126, 1}, TresLinhas{127, 2},
                                           TresLinhas{252, 2}, TresLinhas{253, 3}, TresLinhas{254, 3},
                                           TresLinhas{378, 3}));

class HelvornEndMark : public Compacto, public ::testing::WithParamInterface<int> {};

TEST_P(HelvornEndMark, AfterTenRowsOrMore) {
    carrega({{GetParam()}});
    const print::Job& job = imprime(kHelvornCertificado);
    const int ultima = 12 + GetParam() - 1;
    EXPECT_EQ(em(job, 1, ultima, 140),
              GetParam() >= 10 ? std::optional<QString>(QStringLiteral("FINALIZADO   ")) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Compactos, HelvornEndMark, ::testing::Values(9, 10));

TEST_F(Compacto, HelvornCertificateMarksAContinuedPageBesideItsLastRow) {
    setBillingMethod(QStringLiteral("METODO_C"));
    carrega({{11}});
    const print::Job& job = imprime(kHelvornCertificado);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(em(job, 1, 21, 130), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(em(job, 2, 12, 10), QStringLiteral("CORTE BOVINO RESFRIADO 11"));
    EXPECT_EQ(em(job, 2, 12, 130), QStringLiteral("FINALIZADO   "));
}

// ---------------------------------------------------------------- document state, marks, input

TEST_F(Compacto, WritesTheDocumentStateAfterEveryRow) {
    carrega({{3}, {12}});  // 15 rows: the Xemburo certificate's second page holds 5
    const print::Job& job = imprime(kXemburoCertificado);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(form->ConsignatarioDocumento, QStringLiteral("CONSIGNATARIO DO PEDIDO 10"));
    EXPECT_EQ(form->DestinoDocumento, QStringLiteral("DESTINO DO PEDIDO 10"));
    EXPECT_DOUBLE_EQ(form->TotalQuantidade, 18 + 19 + 20 + 21 + 22);  // rows 8..12 of order 11
    EXPECT_DOUBLE_EQ(form->TotalPeso, 1008.5 + 1009.5 + 1010.5 + 1011.5 + 1012.5);
    // Each page's footer shows that page's totals.
    EXPECT_EQ(em(job, 1, 24, 95), QStringLiteral("  134,000"));
    EXPECT_EQ(em(job, 2, 24, 95), QStringLiteral("  100,000"));
    EXPECT_EQ(em(job, 1, 25, 125), QStringLiteral("CONTINUA..."));
}

TEST_F(Compacto, MarksTheDocumentsBatchesOnce) {
    carrega({{2}});
    item(1, 10, 10001);
    batch(1, 1, 10001, QStringLiteral("1234"));
    batch(2, 1, 10001, QStringLiteral("9999"));
    imprime(kOstreviCertificado);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TIPO_DOCUMENTO || NUMERO_DOCUMENTO FROM TORQA_PCP.LOTE_ENTRADA "
                                    "WHERE ID_LOTE_ENTRADA = 1")).toString(),
              QStringLiteral("C555"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT TIPO_DOCUMENTO FROM TORQA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 2")).isNull());
}

TEST_F(Compacto, EdibleCheckStopsBeforeAnythingIsPrintedOrMarked) {
    const char* const comVerificacao[] = {kWumbrekCertificado, kWumbrekGuia, kXemburoCertificado, kUbrancioCertificado};
    carrega({{3}});
    item(1, 10, 10001);
    batch(1, 1, 10001, QStringLiteral("1234"));
    exec(QStringLiteral("DELETE FROM TORQA_VEN.ITEM_SAIDA_PRODUTO"));  // the report query keeps its rows
    for (const char* e : comVerificacao) {
        SCOPED_TRACE(e);
        dialogs.ExpectMessage(QStringLiteral("Não há produtos para imprimir!"));
        EXPECT_THROW(imprime(e), base::EAbort);
        EXPECT_EQ(form->RDprint1->RecordedJob().pages.size(), 1u);
        EXPECT_TRUE(form->RDprint1->RecordedJob().pages[0].placements.empty());
        EXPECT_TRUE(scalar(QStringLiteral("SELECT TIPO_DOCUMENTO FROM TORQA_PCP.LOTE_ENTRADA")).isNull());
    }
}

TEST_F(Compacto, ReportQueryWithoutAColumnIsRefusedNamingIt) {
    carrega({{3}});
    item(1, 10, 10001);
    batch(1, 1, 10001, QStringLiteral("1234"));
    abreRelatorio(relatorio().replace(QStringLiteral("'06:15' HORA_LACRE,"), QString()));
    try {
        imprime("ex_ImpressaoGuiaTransitoMuxeta");
        ADD_FAILURE() << "printed without HORA_LACRE";
    } catch (const base::Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("HORA_LACRE"))) << e.Message().toStdString();
    }
    EXPECT_TRUE(form->RDprint1->RecordedJob().pages.at(0).placements.empty());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT TIPO_DOCUMENTO FROM TORQA_PCP.LOTE_ENTRADA")).isNull());
}

TEST_F(Compacto, NullWeightAndQuantityAddNothing) {
    carrega({{2}});
    exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_SAIDA_PRODUTO SET PESO = NULL, QUANTIDADE = NULL "
                        "WHERE SEQUENCIAL_ITEM_SAIDA = 10001"));
    abreRelatorio();
    const print::Job& job = imprime(kWumbrekGuia);
    EXPECT_EQ(em(job, 1, 26, 77), QStringLiteral("      1.002,500"));
    EXPECT_EQ(em(job, 1, 26, 97), QStringLiteral("   12,000"));
}

TEST_F(Compacto, EmptyReportQueryPrintsTheDocumentWithoutRows) {
    carrega({{3}});
    item(1, 10, 10001);
    batch(1, 1, 10001, QStringLiteral("1234"));
    abreRelatorio(relatorio().replace(QStringLiteral(" ORDER BY"), QStringLiteral(" WHERE 1 = 0 ORDER BY")));
    const print::Job& job = imprime(kOstreviGuia);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(em(job, 1, 15, 7), QString(150, QLatin1Char('*')));
    EXPECT_EQ(em(job, 1, 38, 93), QStringLiteral("          0,000"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT TIPO_DOCUMENTO FROM TORQA_PCP.LOTE_ENTRADA")).isNull());
}

}  // namespace
