// Golden pages of every full-page layout: a small load, the load that fills the last item
// line, one row more, observations of one character, of the longest banded length and of one
// character more, and the inedible kind with an observation, on one page and continued.
#include "module/printing/fullpage/layouts/LayoutsPaginaInteira.h"
#include "tests/module/printing/fullpage/FullPageFixture.h"
#include "tests/platform/print/GoldenFile.h"

using printing::testing::FullPage;
using printing::testing::Observacao;
using printing::testing::Pedido;

namespace {

struct Exportacao {
    const char* nome;
    const printing::TLayoutPaginaInteira* layout;
    int tipoDocumento;  // item of "Documentos": 0 guide, 1 certificate
};

void PrintTo(const Exportacao& e, std::ostream* os) { *os << e.nome; }

const Exportacao kExportacoes[] = {
    {"ex_impressao_certificado_sanitario_qulmex", &printing::kLayoutCertificadoSanitarioQulmex, 1},
    {"ex_impressao_guia_transito_qulmex", &printing::kLayoutGuiaTransitoQulmex, 0},
    {"ex_impressao_certificado_sanitario_qulmex_dastrel", &printing::kLayoutCertificadoSanitarioQulmexDastrel, 1},
    {"ex_impressao_guia_transito_qulmex_dastrel", &printing::kLayoutGuiaTransitoQulmexDastrel, 0},
    {"ex_impressao_certificado_sanitario_qulmex_belkuno", &printing::kLayoutCertificadoSanitarioQulmexBelkuno, 1},
    {"ex_ImpressaoCertificadoSanitarioQulmexOvrika", &printing::kLayoutCertificadoSanitarioQulmexOvrika, 1},
    {"ex_ImpressaoGuiaTransitoQulmexOvrika", &printing::kLayoutGuiaTransitoQulmexOvrika, 0},
    {"ex_impressao_certificado_sanitario_ebrazo", &printing::kLayoutCertificadoSanitarioEbrazo, 1},
    {"ex_impressao_certificado_sanitario_wilsuna", &printing::kLayoutCertificadoSanitarioWilsuna, 1},
    {"ex_impressao_guia_transito_gorvilo", &printing::kLayoutGuiaTransitoGorvilo, 0},
};

class GoldenPages : public FullPage, public ::testing::WithParamInterface<Exportacao> {
protected:
    void confere(const char* caso, const std::vector<Pedido>& pedidos) {
        SCOPED_TRACE(caso);
        carrega(pedidos);
        form->AdrockRadioGroup1->SetItemIndex(GetParam().tipoDocumento);
        const print::Job& job = imprime(GetParam().nome);
        EXPECT_TRUE(printtest::MatchesGoldenDump(
            job, QStringLiteral(FULLPAGE_TEST_DATA "/%1/%2.txt").arg(QLatin1String(GetParam().nome), QLatin1String(caso))));
    }
    const printing::TLayoutTipoProduto& comestivel() const { return GetParam().layout->Comestivel; }
    const printing::TLayoutTipoProduto& naoComestivel() const { return GetParam().layout->NaoComestivel; }
};

TEST_P(GoldenPages, SmallLoad) { confere("pequeno", {{3, true}}); }
TEST_P(GoldenPages, LastItemLine) { confere("ultima_linha", {{comestivel().LinhasItens, true}}); }
TEST_P(GoldenPages, Continuation) { confere("continuacao", {{comestivel().LinhasItens + 1, true}}); }
TEST_P(GoldenPages, OneCharacterObservation) { confere("observacao_1", {{3, true, QStringLiteral("A")}}); }
TEST_P(GoldenPages, LongestBandedObservation) {
    confere("observacao_maxima", {{3, true, Observacao(8 * comestivel().LarguraObservacao)}});
}
TEST_P(GoldenPages, LongestBandedObservationPlusOne) {
    confere("observacao_maxima_mais_1",
            {{comestivel().LinhasItens - 2, true, Observacao(8 * comestivel().LarguraObservacao + 1)}});
}
TEST_P(GoldenPages, Inedible) { confere("nao_comestivel", {{3, false, Observacao(130)}}); }
TEST_P(GoldenPages, InedibleContinuation) {
    confere("nao_comestivel_continuacao", {{naoComestivel().LinhasItens + 1, false, Observacao(130)}});
}

INSTANTIATE_TEST_SUITE_P(Layouts, GoldenPages, ::testing::ValuesIn(kExportacoes),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
