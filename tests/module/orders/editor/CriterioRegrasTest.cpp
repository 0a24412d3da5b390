// The shipping criteria's rules without widgets: the quantity check against the item, the
// dialog's checks in their order, the radio buttons and the grid's columns.
#include "module/orders/editor/CriterioRegras.h"

#include <gtest/gtest.h>

using namespace criterio;

namespace {

// Checks the shipping criteria's rules as plain functions: the quantity check returns a total and
// an excess flag, the dialog check returns the first failure it meets, and the radio and column
// rules return the states to show. The caller passes in everything needed, so the calls are
// independent of each other and may run in any order.
TEST(CriterioQuantidade, StoredLessChangedPlusTypedAgainstTheItem) {
    struct Caso {
        const char* nome;
        double gravadas;
        bool alterando;
        double anterior;
        double digitada;
        double pedido;
        double total;
        bool excede;
    };
    // The total is the stored sum, less the criterion's previous quantity when one is being
    // changed, plus what was typed: 18 - 10 + 12 = 20 fills an item of 20, and 13 gives 21.
    // Without the subtraction a changed criterion would count twice.
    const Caso casos[] = {
        {"new criterion filling the item", 8, false, 0, 12, 20, 20, false},
        {"new criterion one over", 8, false, 0, 13, 20, 21, true},
        {"10 changed to 12 beside 8", 18, true, 10, 12, 20, 20, false},
        {"10 changed to 13 beside 8", 18, true, 10, 13, 20, 21, true},
        // a changed criterion of 2.5 counts as 2.5, not as 2
        {"2.5 changed to 3 on an item of 3", 2.5, true, 2.5, 3, 3, 3, false},
        {"2.5 changed to 3.5 on an item of 3", 2.5, true, 2.5, 3.5, 3, 3.5, true},
        // binary sums compared to the third decimal
        {"0.1 + 0.2 on an item of 0.3", 0.1, false, 0, 0.2, 0.3, 0.3, false},
        {"0.001 over", 0.1, false, 0, 0.201, 0.3, 0.301, true},
    };
    for (const Caso& c : casos) {
        const TQuantidadeCriterio r = ConfereQuantidade(c.gravadas, c.alterando, c.anterior, c.digitada, c.pedido);
        // EXPECT_DOUBLE_EQ forgives the last bits of 0.1 + 0.2, but the flag has to handle them
        // itself: as doubles that sum is slightly above 0.3 and would count as an excess if
        // compared directly.
        EXPECT_DOUBLE_EQ(r.total, c.total) << c.nome;
        EXPECT_EQ(r.excede, c.excede) << c.nome;
    }
}

TEST(CriterioQuantidade, WarningNamesBothNumbers) {
    EXPECT_EQ(TextoQuantidadeExcedida(21, 20),
              QStringLiteral("Quantidade do critério(21) deve ser menor ou igual a quantidade do Pedido(20)!!\n\n"
                             "Obs: Aqui é considerado a quantidade da composição do produto."));
    // A fractional quantity is written with a decimal comma, and the whole numbers above come out
    // without decimals.
    EXPECT_TRUE(TextoQuantidadeExcedida(3.5, 3).startsWith(QStringLiteral("Quantidade do critério(3,5)")));
}

TEST(CriterioDialogo, ChecksInTheirOrder) {
    struct Caso {
        const char* nome;
        bool painelData;
        double inicial;
        double final_;
        bool painelLote;
        const char* lote;
        TFalhaDialogo falha;
    };
    const double dia = 46000;
    // A date of 0 counts as empty. The date rows also have the lot panel on with an empty lot and
    // still pass when the dates are right, so the lot is not asked for while the date panel is in
    // use. Hours are dropped: 18:00 as the initial and 06:00 as the final time of one day are
    // equal dates.
    const Caso casos[] = {
        {"both dates empty: the initial first", true, 0, 0, true, "", TFalhaDialogo::DataInicialVazia},
        {"final empty", true, dia, 0, true, "", TFalhaDialogo::DataFinalVazia},
        {"final one day before", true, dia, dia - 1, true, "", TFalhaDialogo::DataFinalAntes},
        {"equal dates", true, dia, dia, true, "", TFalhaDialogo::Nenhuma},
        {"equal days at different hours", true, dia + 0.75, dia + 0.25, true, "", TFalhaDialogo::Nenhuma},
        {"lot criterion without a lot", false, 0, 0, true, "  ", TFalhaDialogo::LoteVazio},
        {"lot criterion with a lot", false, 0, 0, true, "L-7", TFalhaDialogo::Nenhuma},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ConfereDialogo(c.painelData, c.inicial, c.final_, c.painelLote, QString::fromLatin1(c.lote)), c.falha)
            << c.nome;
}

TEST(CriterioRadios, FreeWithoutCriteriaFixedByTheCurrentOne) {
    EXPECT_EQ(TipoCriterio(true, false), "P");
    EXPECT_EQ(TipoCriterio(false, true), "V");
    EXPECT_EQ(TipoCriterio(false, false), "L");

    // With no criterion yet, the user's choice is handed back unchanged and stays open to change.
    TRadiosCriterio r = AjustaRadios(false, QString(), false, true);
    EXPECT_TRUE(r.habilitados);
    EXPECT_FALSE(r.producao);
    EXPECT_TRUE(r.validade);
    // The stored type wins over the state passed in: production was checked, but a "V" criterion
    // turns it off and checks validity, and the buttons are locked so that one item does not mix
    // types.
    r = AjustaRadios(true, QStringLiteral("V"), true, false);
    EXPECT_FALSE(r.habilitados);
    EXPECT_FALSE(r.producao);
    EXPECT_TRUE(r.validade);
    r = AjustaRadios(true, QStringLiteral("L"), true, false);  // a lot criterion leaves both unchecked
    EXPECT_FALSE(r.producao);
    EXPECT_FALSE(r.validade);

    // In these calls the first argument brings in the date columns and the second takes the
    // quantity column away; with both false the grid shows quantities without dates.
    EXPECT_TRUE(AjustaColunas(true, false).datas);
    EXPECT_FALSE(AjustaColunas(false, true).quantidade);
    EXPECT_FALSE(AjustaColunas(false, false).datas);
    EXPECT_TRUE(AjustaColunas(false, false).quantidade);
}

}  // namespace
