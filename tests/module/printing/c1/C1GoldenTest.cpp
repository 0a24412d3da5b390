// Golden pages of the six individual layouts of the Tirelo and Norvaka plants: a small load;
// exactly a page of item rows without and with an observation; one row more; two invoices of
// two clients; and per observation mode the cases where the blocks differ.
#include "tests/module/printing/c1/C1Fixture.h"
#include "tests/platform/print/GoldenFile.h"

using printing::testing::C1;
using printing::testing::NotaC1;
using printing::testing::TextoC1;

namespace {

struct Exportacao {
    const char* nome;
    int linhasPorPagina;
};

void PrintTo(const Exportacao& e, std::ostream* os) { *os << e.nome; }

const Exportacao kExportacoes[] = {
    {"ex_impressao_certificado_sanitario_tirelo", 12},    {"ex_impressao_certificado_sanitario_tirelonorte", 12},
    {"ex_impressao_certificado_sanitario_norvaka", 12},   {"ex_impressao_guia_transito_tirelo", 15},
    {"ex_impressao_guia_transito_tirelonorte", 12},       {"ex_impressao_guia_transito_norvakabeef", 15},
};

class GoldenC1 : public C1, public ::testing::WithParamInterface<Exportacao> {
protected:
    void confere(const char* caso, const std::vector<NotaC1>& notas) {
        SCOPED_TRACE(caso);
        carrega(notas);
        const print::Job& job = imprime(GetParam().nome);
        // The Norvaka guide's memo pieces are 126 characters of the normal pitch: wider than
        // the form, as the layout has them; every other case stays inside the page.
        const bool pedacosLargos = QLatin1String(GetParam().nome) == QLatin1String("ex_impressao_guia_transito_norvakabeef") &&
                                   !form->Memo1->Text().isEmpty();
        if (!pedacosLargos) {
            EXPECT_TRUE(job.warnings.empty()) << GetParam().nome << ": " << job.warnings.size() << " warnings";
        }
        EXPECT_TRUE(printtest::MatchesGoldenDump(
            job, QStringLiteral(C1_TEST_DATA "/%1/%2.txt").arg(QLatin1String(GetParam().nome), QLatin1String(caso))));
    }
    int area() const { return GetParam().linhasPorPagina; }
};

TEST_P(GoldenC1, SmallLoad) { confere("pequeno", {{101, 1, 3}}); }
TEST_P(GoldenC1, RowsFillThePage) { confere("pagina_cheia", {{101, 1, area()}}); }
TEST_P(GoldenC1, RowsFillThePageWithObservation) {
    form->Memo1->SetText(QStringLiteral("MANTER RESFRIADO\nENTREGA NO PERIODO DA MANHA"));
    confere("pagina_cheia_com_observacao", {{101, 1, area(), QStringLiteral("I"), QStringLiteral("PEDIDO COM OBSERVACAO")}});
}
TEST_P(GoldenC1, OneRowMore) { confere("uma_linha_a_mais", {{101, 1, area() + 1}}); }
TEST_P(GoldenC1, TwoInvoicesOfTwoClients) { confere("duas_notas", {{101, 1, 2}, {102, 2, 1}}); }
TEST_P(GoldenC1, LongObservation) {
    form->Memo1->SetText(TextoC1(700));
    confere("observacao_longa", {{101, 1, 2, QStringLiteral("I"), TextoC1(130)}});
}

INSTANTIATE_TEST_SUITE_P(C1, GoldenC1, ::testing::ValuesIn(kExportacoes),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
