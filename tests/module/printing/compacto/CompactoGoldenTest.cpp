// Golden pages of every compact layout: a small load; rows filling the page area exactly, without
// and with an observation; one row more (mark, footer on both pages, each page's totals); and
// per observation mode and per variant the cases where the layouts differ.
#include "module/printing/common/LayoutsCompactos.h"
#include "tests/module/printing/compacto/CompactoFixture.h"
#include "tests/platform/print/GoldenFile.h"

using printing::testing::Carga;
using printing::testing::Compacto;
using printing::testing::Texto;

namespace {

struct Exportacao {
    const char* nome;
    const printing::TLayoutCompacto* layout;
    int tipoDocumento;  // item of "Documentos": 0 guide, 1 certificate
};

void PrintTo(const Exportacao& e, std::ostream* os) { *os << e.nome; }

const Exportacao kExportacoes[] = {
    {"ex_impressao_certificado_sanitario_wumbrek", &printing::kLayoutCertificadoSanitarioWumbrek, 1},
    {"ex_ImpressaoGuiaTransitoWumbrek", &printing::kLayoutGuiaTransitoWumbrek, 0},
    {"ex_impressao_certificado_sanitario_xemburo", &printing::kLayoutCertificadoSanitarioXemburo, 1},
    {"ex_impressao_guia_transito_xemburo", &printing::kLayoutGuiaTransitoXemburo, 0},
    {"ex_impressao_certificado_sanitario_ubrancio", &printing::kLayoutCertificadoSanitarioUbrancio, 1},
    {"ex_impressao_guia_transito_ubrancio", &printing::kLayoutGuiaTransitoUbrancio, 0},
    {"ex_impressao_certificado_sanitario_helvorn", &printing::kLayoutCertificadoSanitarioHelvorn, 1},
    {"ex_impressao_guia_transito_helvorn", &printing::kLayoutGuiaTransitoHelvorn, 0},
    {"ex_ImpressaoGuiaTransitoMuxeta", &printing::kLayoutGuiaTransitoMuxeta, 0},
    {"ex_impressao_guia_transito_ovrika", &printing::kLayoutGuiaTransitoOvrika, 0},
    {"ex_impressao_certificado_sanitario_ostrevi", &printing::kLayoutCertificadoSanitarioOstrevi, 1},
    {"ex_impressao_guia_transito_ostrevi", &printing::kLayoutGuiaTransitoOstrevi, 0},
    {"ex_impressao_guia_transito_muxeta_fremosta", &printing::kLayoutGuiaTransitoMuxetaFremosta, 0},
};

class GoldenPages : public Compacto, public ::testing::WithParamInterface<Exportacao> {
protected:
    void confere(const char* caso, const std::vector<Carga>& pedidos) {
        SCOPED_TRACE(caso);
        carrega(pedidos);
        form->AdrockRadioGroup1->SetItemIndex(GetParam().tipoDocumento);
        const print::Job& job = imprime(GetParam().nome);
        EXPECT_TRUE(printtest::MatchesGoldenDump(
            job, QStringLiteral(COMPACTO_TEST_DATA "/%1/%2.txt").arg(QLatin1String(GetParam().nome), QLatin1String(caso))));
    }
    const printing::TLayoutCompacto& layout() const { return *GetParam().layout; }
    int area() const { return layout().Geometria[0].LinhasPorPagina; }
    void observacao() {
        form->edObsGeral->SetText(QStringLiteral("CARGA LACRADA"));
        form->Memo1->SetText(QStringLiteral("MANTER RESFRIADO\nENTREGA NO PERIODO DA MANHA"));
    }
};

TEST_P(GoldenPages, SmallLoad) { confere("pequeno", {{3}}); }
TEST_P(GoldenPages, RowsFillTheArea) { confere("area_cheia", {{area()}}); }
TEST_P(GoldenPages, RowsFillTheAreaWithObservation) {
    observacao();
    confere("area_cheia_com_observacao", {{area(), true, QStringLiteral("PEDIDO COM OBSERVACAO")}});
}
TEST_P(GoldenPages, OneRowMore) { confere("uma_linha_a_mais", {{area() + 1}}); }

INSTANTIATE_TEST_SUITE_P(Compactos, GoldenPages, ::testing::ValuesIn(kExportacoes),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---- per observation mode

class GoldenModes : public Compacto {
protected:
    void confere(const char* exportacao, const char* caso, const std::vector<Carga>& pedidos, int tipoDocumento = 0) {
        SCOPED_TRACE(caso);
        carrega(pedidos);
        form->AdrockRadioGroup1->SetItemIndex(tipoDocumento);
        const print::Job& job = imprime(exportacao);
        EXPECT_TRUE(printtest::MatchesGoldenDump(
            job, QStringLiteral(COMPACTO_TEST_DATA "/%1/%2.txt").arg(QLatin1String(exportacao), QLatin1String(caso))));
    }
};

const char* const kWumbrekGuia = "ex_ImpressaoGuiaTransitoWumbrek";
const char* const kMuxeta = "ex_ImpressaoGuiaTransitoMuxeta";
const char* const kHelvornCertificado = "ex_impressao_certificado_sanitario_helvorn";

TEST_F(GoldenModes, TextBlockEmpty) { confere(kWumbrekGuia, "bloco_vazio", {{3}}); }

TEST_F(GoldenModes, TextBlockOfOneLine) {
    form->Memo1->SetText(QStringLiteral("MANTER RESFRIADO"));
    confere(kWumbrekGuia, "bloco_uma_linha", {{3}});
}

TEST_F(GoldenModes, TextBlockRunningPastThePage) {
    form->Memo1->SetText(Texto(400));
    confere(kWumbrekGuia, "bloco_passa_da_pagina", {{8}});
}

TEST_F(GoldenModes, MemoLinesEmptyAfterAFullPage) { confere(kMuxeta, "memo_vazio_pagina_cheia", {{12}}); }

TEST_F(GoldenModes, MemoLinesContinuingOnANewPage) {
    form->Memo1->SetText(QStringLiteral("PRIMEIRA LINHA\nSEGUNDA LINHA\nTERCEIRA LINHA\nQUARTA LINHA"));
    confere(kMuxeta, "memo_continua", {{9}});
}

class GoldenThreeLines : public GoldenModes, public ::testing::WithParamInterface<int> {};

TEST_P(GoldenThreeLines, MemoLength) {
    form->Memo1->SetText(Texto(GetParam()));
    const QByteArray caso = QByteArray("tres_linhas_") + QByteArray::number(GetParam());
    confere(kHelvornCertificado, caso.constData(), {{3}}, 1);
}

INSTANTIATE_TEST_SUITE_P(Helvorn, GoldenThreeLines, ::testing::Values(1, 253, 254));

// ---- variants

TEST_F(GoldenModes, WumbrekCertificateInedible) {
    confere("ex_impressao_certificado_sanitario_wumbrek", "nao_comestivel", {{3, false}}, 1);
}

TEST_F(GoldenModes, XemburoGuideFooterModel1) {
    form->ModeloRodape = 1;
    confere("ex_impressao_guia_transito_xemburo", "modelo_1", {{13}});
}

class GoldenBillingMethodC : public GoldenModes, public ::testing::WithParamInterface<const char*> {};

TEST_P(GoldenBillingMethodC, FooterAndColumns) {
    setBillingMethod(QStringLiteral("METODO_C"));
    form->Memo1->SetText(QStringLiteral("MANTER RESFRIADO"));
    confere(GetParam(), "metodo_c", {{3, true, Texto(120)}}, 0);
}

INSTANTIATE_TEST_SUITE_P(Compactos, GoldenBillingMethodC,
                         ::testing::Values(kHelvornCertificado, "ex_impressao_certificado_sanitario_ostrevi",
                                           "ex_impressao_guia_transito_ostrevi",
                                           "ex_impressao_guia_transito_muxeta_fremosta"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(GoldenModes, OstreviWithValidityLines) {
    form->CheckBox1->SetChecked(true);
    semValidade = 1;
    confere("ex_impressao_certificado_sanitario_ostrevi", "validade", {{4}}, 1);
}

}  // namespace
