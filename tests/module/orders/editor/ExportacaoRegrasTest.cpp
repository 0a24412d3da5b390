// The export data's rules without widgets: when the tab and the indirect box show, the item's
// kilograms, and the exported quantity against them to the third decimal.
#include "module/orders/editor/ExportacaoRegras.h"

#include <gtest/gtest.h>

using namespace exportacao;

namespace {

// The tab needs both conditions, configuration 0 and category EXP, so each of the first two checks
// breaks just one of them. The last argument has no say in the tab itself, only in the indirect
// box.
TEST(ExportacaoAba, OnlyForExportCategoriesWhileTheConfigurationSaysZero) {
    EXPECT_FALSE(ConfiguraAba(1, QStringLiteral("EXP"), 1).aba);
    EXPECT_FALSE(ConfiguraAba(0, QStringLiteral("VEN"), 1).aba);
    EXPECT_TRUE(ConfiguraAba(0, QStringLiteral("EXP"), 0).aba);
    EXPECT_FALSE(ConfiguraAba(0, QStringLiteral("EXP"), 0).indireta);
    EXPECT_TRUE(ConfiguraAba(0, QStringLiteral("EXP"), 1).indireta);
}

TEST(ExportacaoQuantidade, ExportedAgainstTheItemsKilograms) {
    struct Caso {
        const char* nome;
        bool porQuilos;
        double quantidade, quantidadeItem, pesoMedio, pesoProduto, exportada;
        int esperado;
    };
    // By kilograms the quantity is taken as it is. By units the item's count is multiplied by a
    // weight: 4 x 2.5 = 10 kg, where the product's weight of 9 is ignored; with an average weight
    // of 0 the product's 3 steps in and gives 12 kg.
    const Caso casos[] = {
        {"kilograms, equal", true, 100, 0, 0, 0, 100, 0},
        {"kilograms, 0.001 over", true, 100, 0, 0, 0, 100.001, 1},
        {"kilograms, 0.001 under", true, 100, 0, 0, 0, 99.999, -1},
        {"units by the average weight", false, 0, 4, 2.5, 9, 10, 0},
        {"units without an average weight take the product's", false, 0, 4, 0, 3, 12, 0},
        // a four-decimal average weight: 2 x 1.2346 = 2.4692 kg, stored references to 2.469
        {"units with a four-decimal weight", false, 0, 2, 1.2346, 0, 2.469, 0},
        {"binary sums", true, 0.3, 0, 0, 0, 0.1 + 0.2, 0},
        {"no references", true, 5, 0, 0, 0, 0, -1},
    };
    for (const Caso& c : casos) {
        // PesoPorUnidade asks whether the item goes by units, the opposite of porQuilos, hence the
        // negation.
        const double w = PesoPorUnidade(!c.porQuilos, c.pesoMedio, c.pesoProduto);
        const double q = QuantidadeQuilos(c.porQuilos, c.quantidade, c.quantidadeItem, w);
        // The result is the sign of exported against ordered, 1, 0 or -1, taken at three decimals,
        // so 0.1 + 0.2 equals 0.3 here.
        EXPECT_EQ(ComparaExportada(c.exportada, q), c.esperado) << c.nome;
    }
}

// The sign from ComparaExportada picks the wording, "maior" for 1 and "menor" for -1. Numbers use
// a decimal comma and drop needless zeros, so 100 stays "100".
TEST(ExportacaoQuantidade, RefusalNamesBothNumbers) {
    EXPECT_EQ(TextoExportadaDiferente(1, 100.001, 100),
              QStringLiteral("Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a "
                             "quantidade do item do Pedido! Quantidade exportada:100,001, Quantidade do pedido:100.  Por "
                             "Favor verifique!"));
    EXPECT_TRUE(TextoExportadaDiferente(-1, 0, 2.4692).contains(QStringLiteral("está menor que")));
    // The full stop right after 2,469 is part of the check: it proves that the fourth decimal of
    // 2.4692 is not shown.
    EXPECT_TRUE(TextoExportadaDiferente(-1, 0, 2.4692).contains(QStringLiteral("Quantidade do pedido:2,469.")));
}

}  // namespace
