// The distribution rules without widgets: the typed quantities of an item against its ordered
// quantity (at three decimals, no negative store), the placement of the chosen stores in the
// fifty store columns, and the store column's caption.
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/DistribuicaoRegras.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

using base::Variant;
using namespace detalhe;

namespace {

// Numbers stand for values already stored, text for what a user types with a decimal comma, so one
// row can mix both kinds and the rules have to read either.
Variant F(double v) { return Variant::FromFloat(v); }
Variant T(const char* v) { return Variant::FromText(QString::fromUtf8(v)); }

// Builds a row from pairs of column number and value. Columns count from 1 and the array from 0,
// hence the n - 1; a column 0 would wrap to a huge index. Columns not listed keep their default
// value, which the cases rely on to count as nothing.
TQuantidadesLoja Linha(std::initializer_list<std::pair<int, Variant>> colunas) {
    TQuantidadesLoja q;
    for (const auto& [n, v] : colunas) q[size_t(n - 1)] = v;
    return q;
}

// The typed value replaces its cell before the sum is taken: with 60 and 50 stored and column 2
// cleared, the total is 60 and not 110. Equality with the ordered quantity passes, so 60 + 40 fits
// 100 while 60 + 41 = 101 does not.
TEST(DistribuicaoRegras, QuantidadesContraOPedido) {
    struct Caso {
        const char* nome;
        TQuantidadesLoja linha;
        int coluna;        // the cell being typed, 0: the row as it stands
        Variant digitado;  // what is typed there
        Variant pedido;
        TChecaDistribuicao esperado;
        double total;
    };
    // In the negative case 150 - 50 gives exactly the ordered 100, so the total alone would pass;
    // the answer is still Negativa because the sign is judged as well. The 0,1 + 0,2 case would
    // exceed 0,3 if the sum were compared in plain binary.
    const Caso casos[] = {
        {"40 beside 60 fills 100 exactly", Linha({{1, F(60)}}), 2, T("40"), F(100), TChecaDistribuicao::Aceita, 100},
        {"41 beside 60 exceeds 100", Linha({{1, F(60)}}), 2, T("41"), F(100), TChecaDistribuicao::Excede, 101},
        {"a cleared cell counts as 0", Linha({{1, F(60)}, {2, F(50)}}), 2, T(""), F(100), TChecaDistribuicao::Aceita, 60},
        {"a cleared cell to Null", Linha({{1, F(60)}, {2, F(50)}}), 2, Variant(), F(100), TChecaDistribuicao::Aceita, 60},
        {"a quantity lowered below the total: only a cut fits",
         Linha({{1, F(60)}, {2, F(40)}}), 2, T("30"), F(80), TChecaDistribuicao::Excede, 90},
        {"... and bringing it down to the quantity passes",
         Linha({{1, F(60)}, {2, F(40)}}), 2, T("20"), F(80), TChecaDistribuicao::Aceita, 80},
        {"0,1 + 0,2 on an item of 0,3", Linha({{1, F(0.1)}}), 2, T("0,2"), F(0.3), TChecaDistribuicao::Aceita, 0.3},
        {"thirds at three decimals", Linha({{1, F(0.333)}, {2, F(0.333)}}), 3, T("0,334"), F(1),
         TChecaDistribuicao::Aceita, 1},
        {"one thousandth too much", Linha({{1, F(0.5)}}), 50, T("0,501"), F(1), TChecaDistribuicao::Excede, 1.001},
        {"a negative store lets no other take more", Linha({{1, F(150)}}), 2, T("-50"), F(100),
         TChecaDistribuicao::Negativa, 100},
        {"an item without quantity takes nothing", Linha({}), 1, T("1"), Variant(), TChecaDistribuicao::Excede, 1},
        {"nothing typed anywhere", Linha({}), 0, Variant(), F(0), TChecaDistribuicao::Aceita, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TQuantidadesLoja linha = c.linha;
        // ChecaDistribuicao takes the row with the typed cell already in place, whereas
        // TotalDistribuido gets the untouched row and does the replacement itself. Column 0 means
        // nothing is typed and must skip this line, as it would index before the first cell.
        if (c.coluna) linha[size_t(c.coluna - 1)] = c.digitado;
        EXPECT_EQ(ChecaDistribuicao(linha, c.pedido), c.esperado);
        EXPECT_DOUBLE_EQ(TotalDistribuido(c.linha, c.coluna, c.digitado), c.total);
    }
    // An empty cell counts as 0, but text that is no number raises an exception instead of passing
    // silently as 0.
    EXPECT_THROW(Milesimos(T("quarenta")), base::Exception);
}

// Occupied columns map a column number to the store code in it. The plan comes back as two lists,
// columns to free and column and store pairs to fill, and leaves out whatever stays as it is.
TEST(DistribuicaoRegras, LojasNasColunasLivres) {
    using Ocupadas = std::map<int, double>;
    using Ocupar = std::vector<std::pair<int, double>>;
    struct Caso {
        const char* nome;
        Ocupadas ocupadas;
        // Each entry gives the store code, whether it is ticked now and whether it already holds a
        // column. A store missing from the list keeps its column: with 21 and 23 placed and only
        // 24 listed, nothing is freed and 24 takes column 2.
        std::vector<TLojaMarcada> lojas;
        std::vector<int> liberar;
        Ocupar ocupar;
    };
    // In the untick and tick case column 1 stands in both lists, freed from store 21 and given to
    // 23. Whoever applies the plan has to free first and fill afterwards, or the new store would
    // be wiped.
    const Caso casos[] = {
        {"three ticked at once go to three columns", {}, {{21, true, false}, {22, true, false}, {23, true, false}}, {},
         {{1, 21}, {2, 22}, {3, 23}}},
        {"a store already there keeps its column", {{1, 21}}, {{21, true, true}, {22, true, false}}, {}, {{2, 22}}},
        {"untick then tick: the freed column is reused", {{1, 21}, {2, 22}},
         {{21, false, true}, {22, true, true}, {23, true, false}}, {1}, {{1, 23}}},
        {"the lowest free column, not the last", {{1, 21}, {3, 23}}, {{24, true, false}}, {}, {{2, 24}}},
        {"none ticked frees everything", {{1, 21}, {2, 22}}, {{21, false, true}, {22, false, true}}, {1, 2}, {}},
        {"nothing changed, nothing written", {{4, 21}}, {{21, true, true}, {22, false, false}}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TPlanoLojas p = PlanejaLojas(c.ocupadas, c.lojas);
        EXPECT_EQ(p.liberar, c.liberar);
        EXPECT_EQ(p.ocupar, c.ocupar);
    }
    // a 51st store finds no column
    Ocupadas cheias;
    // Codes 101 to 150 take all fifty columns, so 999 is a new store and has nowhere to go.
    for (int n = 1; n <= 50; ++n) cheias[n] = 100 + n;
    // Caught by hand because the message text is checked too, not just the exception type.
    try {
        PlanejaLojas(cheias, {{999, true, false}});
        ADD_FAILURE() << "a 51st store was placed";
    } catch (const base::Exception& e) {
        EXPECT_EQ(e.Message(), kMsgLimiteLojas.texto);
    }
}

// The caption is the store code, a carriage return and at most 11 characters of the name, so
// "Supermercado" loses its last letter. A Null name still leaves the carriage return.
TEST(DistribuicaoRegras, LegendaEColunasDeLoja) {
    EXPECT_EQ(LegendaLoja(F(21), T("Supermercado Central")), "21\rSupermercad");
    EXPECT_EQ(LegendaLoja(F(22), Variant()), "22\r");
    EXPECT_EQ(LegendaLoja(F(23), T("Loja")), "23\rLoja");
    EXPECT_EQ(ColunaLoja("CODIGO_CLIENTE_", 1), "CODIGO_CLIENTE_1");
    EXPECT_EQ(ColunaLoja("QUANTIDADE_", 50), "QUANTIDADE_50");
    // Column numbers run from 1 to 50; the values just outside both ends must throw rather than
    // name a column that lies beyond the store columns.
    for (int fora : {0, 51, -1}) EXPECT_THROW(ColunaLoja("CODIGO_CLIENTE_", fora), base::Exception) << fora;
}

}  // namespace
