// The load-list rules that need no database: the sort a column title asks for, the place of an
// order in a list's display order, the footer's weight and the marchant orders set apart.
#include "module/orders/list/RomaneioRegras.h"
#include "module/orders/list/RomaneioSql.h"

#include <gtest/gtest.h>

using namespace romaneio;

TEST(RomaneioRegras, ATitleSortsByItsFieldOnce) {
    const QString base = SqlCandidatos(TTela::Romaneio, TModo::Equipe, false);
    const QString uma = TextoOrdenado(base, "FANTASIA");
    EXPECT_TRUE(uma.endsWith("/* Clausula ORDER BY */\nORDER BY \"FANTASIA\"")) << uma.right(80).toStdString();
    EXPECT_EQ(uma.count("ORDER BY \"FANTASIA\""), 1);
    EXPECT_EQ(uma.count("/* Clausula ORDER BY */"), 1);
    EXPECT_EQ(TextoOrdenado(uma, "FANTASIA"), uma);  // the same title twice: replaced, not added
    EXPECT_EQ(TextoOrdenado(uma, "CIDADE"), TextoOrdenado(base, "CIDADE"));
    // A text without the markers gets them.
    EXPECT_EQ(TextoOrdenado("SELECT 1 FROM DUAL", "X"),
              "SELECT 1 FROM DUAL\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"X\"");
}

TEST(RomaneioRegras, DisplayOrderOfTheTwoScreens) {
    struct Caso {
        TPosicaoLista a, b;
        bool depoisPlain, depoisTwin;
    };
    const TPosicaoLista nula{true, 0, 5};
    const Caso casos[] = {
        {{false, 3, 10}, {false, 4, 1}, true, true},     // a higher loading order
        {{false, 3, 10}, {false, 3, 11}, true, true},    // the same: by order number
        {{false, 3, 10}, {false, 0, 1}, true, false},    // 0 is 9999 on the plain screen, first on the twin
        {{false, 0, 10}, {false, 1, 1}, false, true},
        {nula, {false, 5, 99}, false, false},           // none sorts last on both
        {{false, 5, 99}, nula, true, true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(VemDepois(c.a, c.b, false), c.depoisPlain) << c.a.Ordem << " " << c.b.Ordem;
        EXPECT_EQ(VemDepois(c.a, c.b, true), c.depoisTwin) << c.a.Ordem << " " << c.b.Ordem;
    }
}

TEST(RomaneioRegras, WeightAndMarchantText) {
    EXPECT_EQ(FormataPeso(1234567.891), "1.234.567,891 KG");
    EXPECT_EQ(FormataPeso(0), "0,000 KG");
    TSeparacao s;
    s.Adiciona(7, true);
    s.Adiciona(8, false);
    s.Adiciona(9, true);
    EXPECT_EQ(s.TextoMarchant(), "7, 9, ");
    EXPECT_EQ(s.Normais, std::vector<double>{8});
}
