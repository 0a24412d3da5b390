// The item editor's rules without widgets: the unit price's precedence, the averages, the
// decimal-exact rounding and total, the commission permission, the shipped quantity and the
// small decisions of opening.
#include "module/orders/editor/ProdutoRegras.h"

#include "platform/base/Rounding.h"

#include <gtest/gtest.h>

using namespace produto;

namespace {

// The four-place cut the price checks apply before the editor rounds.
double base_trunc4(double v) { return base::TruncateDecimals(v, 4); }

// Five prices go in and one comes out; a price of 0 counts as absent, so the choice falls through
// to the next rank. For {10, 12, 0, 8, 7.5} there is no released price, and the agreement's 7.5 is
// taken although the promotion's 8 is also set.
TEST(ProdutoPreco, PrecedenceReleasedAgreementPromotionMinimumTable) {
    struct Caso {
        // The initialisers list the prices as minimum, table, released, promotion, agreement,
        // which is not their order of precedence. Swapping two columns still compiles and silently
        // tests another rule.
        TPrecosTabela precos;
        double preco;
        // The reference price shown in the label, chosen apart from the price charged: the minimum
        // when there is one, otherwise the table price. {10, 12, 9, 8, 7} gives 10, while {0, 12,
        // 0, 0, 11} gives 12.
        double precoTabela;
        const char* rotulo;
    };
    const Caso casos[] = {
        // released wins over everything, the agreement included
        {{10, 12, 9, 8, 7}, 9, 10, "(*Preço Liberado*) - Valor Tabela: 10,0000"},
        // the agreement wins over promotion, minimum and table
        {{10, 12, 0, 8, 7.5}, 7.5, 10, "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 10,0000"},
        {{0, 12, 0, 0, 11}, 11, 12, "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 12,0000"},
        // promotion over the minimum
        {{10, 12, 0, 8, 0}, 8, 10, "(*Preço Promocional*) - Valor Tabela: 10,0000"},
        // the minimum over the table, no label
        {{10, 12, 0, 0, 0}, 10, 10, ""},
        {{0, 12, 0, 0, 0}, 12, 12, ""},
        // nothing at all: 0 and an empty label
        {{0, 0, 0, 0, 0}, 0, 0, ""},
        // a thousands separator in the label's table price
        {{1234.5, 0, 1000, 0, 0}, 1000, 1234.5, "(*Preço Liberado*) - Valor Tabela: 1.234,5000"},
    };
    for (const Caso& c : casos) {
        const TPrecoUnitario r = PrecoUnitario(c.precos);
        EXPECT_DOUBLE_EQ(r.preco, c.preco) << c.rotulo;
        EXPECT_DOUBLE_EQ(r.precoTabela, c.precoTabela) << c.rotulo;
        // The expected labels hold accented letters, so they are decoded as UTF-8 before the
        // comparison.
        EXPECT_EQ(r.rotulo, QString::fromUtf8(c.rotulo));
    }
}

TEST(ProdutoPreco, FactorIsTheAverageShownAsANumber) {
    // an average of 1.234,500 kg is a factor of 1234.5, never 1 from a failed text conversion
    TEntradaMedia e;
    e.porUnidade = true;
    e.unidadeKg = true;
    e.pesoLiquido = 1234.5;
    const TMedia m = CalculaMedia(e);
    EXPECT_EQ(m.texto, "1.234,500");
    // The factor is taken from the numeric valor, not from texto, whose dot groups thousands and
    // whose comma marks the decimals.
    EXPECT_DOUBLE_EQ(FatorMedia(m.valor), 1234.5);
    // Zero and negative averages fall back to 1, which leaves a price unchanged when multiplied by
    // the factor.
    EXPECT_DOUBLE_EQ(FatorMedia(0), 1);
    EXPECT_DOUBLE_EQ(FatorMedia(-2), 1);
}

TEST(ProdutoMedia, Averages) {
    struct Caso {
        const char* nome;
        TEntradaMedia e;
        const char* legenda;
        const char* texto;
        // Equals mediaPeso in most rows but is a separate result. Ten kilos shipped in 4 units
        // give xPeso 2.5 and mediaPeso 10; reserved stock without an average gives 2 and 20.
        double xPeso;
        int mediaQuantidade;
        double mediaPeso;
    };
    // The weight is optional because an unknown product (nullopt) and a product weighing 0 are
    // different inputs, even though both end in zeros here.
    auto porQuilos = [](double quantidade, std::optional<double> liquido) {
        TEntradaMedia e;
        e.quantidade = quantidade;
        e.pesoLiquido = liquido;
        return e;
    };
    // The quantity of 4 is there to show that it does not enter the result: the average weight
    // stays 2.25, not 9, and the unit count stays 0.
    auto porUnidade = [](bool kg, std::optional<double> liquido) {
        TEntradaMedia e;
        e.porUnidade = true;
        e.unidadeKg = kg;
        e.quantidade = 4;
        e.pesoLiquido = liquido;
        return e;
    };
    // The shipped figures must win over the product's weight: 100 / 2 would give 50 units, but the
    // 41 units really shipped are expected.
    TEntradaMedia expedidoQuilos = porQuilos(100, 2);
    expedidoQuilos.expedidoItem = true;
    expedidoQuilos.pesoExpedido = 98.4;
    expedidoQuilos.unidadesExpedidas = 41;
    // Here the average comes from the shipment, 10 / 4 = 2.5, and not from the net weight of 2.
    TEntradaMedia expedidoUnidades = porUnidade(true, 2);
    expedidoUnidades.expedidoItem = true;
    expedidoUnidades.pesoExpedido = 10;
    expedidoUnidades.unidadesExpedidas = 4;
    // The stock's average weight replaces the net weight: 10 / 2.5 = 4 units, where the net weight
    // would give 5.
    TEntradaMedia reservado = porQuilos(10, 2);
    reservado.usaEstoqueReservado = true;
    reservado.pesoMedio = 2.5;
    // pesoMedio is left unset, so the net weight is used again: 10 / 2 = 5 units, and a weight of
    // 2 x 10 = 20.
    TEntradaMedia reservadoSemMedia = porQuilos(10, 2);
    reservadoSemMedia.usaEstoqueReservado = true;
    const Caso casos[] = {
        {"kg: units from quantity / weight, half up", porQuilos(25, 2), "Unidade Média :", "13", 2, 13, 2},
        {"kg: product weighing 0 shows 0", porQuilos(25, 0), "Unidade Média :", "0", 0, 0, 0},
        {"kg: less than one unit's weight shows 1", porQuilos(0.5, 2), "Unidade Média :", "1", 2, 1, 2},
        {"kg: no quantity shows 0", porQuilos(0, 2), "Unidade Média :", "0", 2, 0, 2},
        {"units of a KG product: the weight", porUnidade(true, 2.25), "Peso Médio :", "2,250", 2.25, 0, 2.25},
        {"units of a non-KG product: 0,000", porUnidade(false, 2.25), "Peso Médio :", "0,000", 2.25, 0, 2.25},
        {"shipped by kg: shipped units", expedidoQuilos, "Unidade Média :", "41", 98.4, 41, 98.4},
        {"shipped by units: weight per shipped unit", expedidoUnidades, "Peso Médio :", "2,500", 2.5, 0, 10},
        {"reserved stock: its average", reservado, "Unidade Média :", "4", 2.5, 4, 2.5},
        {"reserved stock without average: net weight x quantity", reservadoSemMedia, "Unidade Média :", "5", 2, 5, 20},
        {"unknown product keeps the shipped figures", porQuilos(10, std::nullopt), "Unidade Média :", "0", 0, 0, 0},
    };
    for (const Caso& c : casos) {
        const TMedia m = CalculaMedia(c.e);
        EXPECT_EQ(m.legenda, QString::fromUtf8(c.legenda)) << c.nome;
        EXPECT_EQ(m.texto, QString::fromUtf8(c.texto)) << c.nome;
        EXPECT_DOUBLE_EQ(m.xPeso, c.xPeso) << c.nome;
        EXPECT_EQ(m.MediaQuantidade, c.mediaQuantidade) << c.nome;
        EXPECT_DOUBLE_EQ(m.MediaPeso, c.mediaPeso) << c.nome;
    }
}

// Cuts and roundings must act on the decimal number the user sees, not on its binary form. 0.57 is
// stored slightly below 0.57, so multiplying by 10000 and cutting would give 0.5699; 2.675 is also
// stored low and would round to 2.67 instead of 2.68.
TEST(ProdutoDecimais, RoundingOnTheDecimalValue) {
    struct Caso {
        const char* nome;
        double obtido;
        double esperado;
    };
    // Three rules meet in this table. ArredondaCasas sends a half to the even digit (0.125 to
    // 0.12), Truncar sends it up (1.125 to 1.13), and the four-place cut drops the rest. Order
    // matters too: 1.23456 cut first gives 1.2345, while rounding it directly would give 1.2346.
    const Caso casos[] = {
        {"T4 keeps 0.57", base_trunc4(0.57), 0.57},
        {"T4 keeps 1.13", base_trunc4(1.13), 1.13},
        {"T4 keeps 2.51", base_trunc4(2.51), 2.51},
        {"T4 of 12.34567", base_trunc4(12.34567), 12.3456},
        {"T4 then R4 of 1.23456", ArredondaCasas(4, base_trunc4(1.23456)), 1.2345},
        {"R4 half to even", ArredondaCasas(4, 1.00005), 1.0},
        {"R2 of 0.125", ArredondaCasas(2, 0.125), 0.12},
        {"R2 of 2.675", ArredondaCasas(2, 2.675), 2.68},
        {"Trunca to three places", Trunca(1.23489), 1.234},
        {"Trunca keeps 0.57", Trunca(0.57), 0.57},
        {"Truncar: third digit 5 rounds up", Truncar(1.125, false), 1.13},
        {"Truncar: third digit 4 cuts", Truncar(1.1249, false), 1.12},
        {"Truncar keeps 0.57", Truncar(0.57, false), 0.57},
        {"Truncar in foreign currency keeps the value", Truncar(1.125, true), 1.125},
        {"Truncar in foreign currency cuts below five", Truncar(1.1249, true), 1.12},
        {"3 x 0.335", ValorTotalItem({0.335, 3, 0, true, false, 0, false}), 1.00},
    };
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(c.obtido, c.esperado) << c.nome;
}

// The total is price x quantity, times the average weight only when a KG product is sold by units,
// less the discount percent, then rounded to cents unless the currency is foreign. So 12.5 x 4 x
// 2.25 = 112.5, and 10 x 3 less 10% = 27.
TEST(ProdutoDecimais, ItemTotal) {
    struct Caso {
        const char* nome;
        TEntradaTotal e;
        double total;
    };
    // Each entry reads price, quantity, average weight, sold by kg, KG product, discount percent,
    // foreign currency. The first row carries a weight of 2 to show that a sale by kg ignores it.
    const Caso casos[] = {
        {"by kg: price x quantity", {12.5, 10.4, 2, true, true, 0, false}, 130},
        {"by units of a KG product: x average weight", {12.5, 4, 2.25, false, true, 0, false}, 112.5},
        {"by units of another product: no weight", {12.5, 4, 2.25, false, false, 0, false}, 50},
        {"discount percent off the gross", {10, 3, 0, true, false, 10, false}, 27},
        {"cents half to even", {0.125, 1, 0, true, false, 0, false}, 0.12},
        {"foreign currency keeps every decimal", {0.125, 1, 0, true, false, 0, true}, 0.125},
    };
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(ValorTotalItem(c.e), c.total) << c.nome;
}

// The comparison has to tolerate binary noise: 0.1 + 0.2 is stored slightly above 0.3, so a plain
// less-than would refuse an equal quantity. The tolerance must still be finer than a thousandth,
// since 0.299 is refused.
TEST(ProdutoExpedicao, QuantityAgainstTheShippedAmount) {
    struct Caso {
        const char* nome;
        double quantidade, expedido;
        const char* origem;
        bool recusa;
    };
    const Caso casos[] = {
        {"equal is accepted", 10, 10, "", false},
        {"one unit less is refused", 9, 10, "", true},
        {"equal to a shipped 0.1 + 0.2", 0.3, 0.1 + 0.2, "", false},
        {"a thousandth less is refused", 0.299, 0.1 + 0.2, "", true},
        {"origin BO takes any quantity", 1, 10, "BO", false},
        {"nothing shipped", 0, 0, "", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AbaixoDoExpedido(c.quantidade, c.expedido, QString::fromLatin1(c.origem)), c.recusa) << c.nome;
}

// Mode 0 refuses a lower commission, mode 1 a higher one and mode 2 neither. The limit is the
// previous value, and keeping that value is accepted.
TEST(ProdutoComissao, PermissionByMode) {
    struct Caso {
        int visualiza, modo;
        double valor, anterior;
        TPermissaoComissao esperado;
    };
    // The first row lowers 5 to 1 in mode 0, which would be refused if visualiza were 1, so it
    // proves that this flag is tested before the mode.
    const Caso casos[] = {
        {0, 0, 1, 5, TPermissaoComissao::Permitida},  // a user who does not see commissions
        {1, 0, 4.99, 5, TPermissaoComissao::NaoReduz},
        {1, 0, 5.01, 5, TPermissaoComissao::Permitida},
        {1, 0, 5, 5, TPermissaoComissao::Permitida},
        {1, 1, 5.01, 5, TPermissaoComissao::NaoAumenta},
        {1, 1, 4, 5, TPermissaoComissao::Permitida},
        {1, 2, 0, 5, TPermissaoComissao::Permitida},
        {1, 2, 9, 5, TPermissaoComissao::Permitida},
        // the same value formed in binary noise is no change
        {1, 0, 0.1 + 0.2, 0.3, TPermissaoComissao::Permitida},
    };
    // These rows have no name, so a failure prints the inputs that identify the case.
    for (const Caso& c : casos)
        EXPECT_EQ(PermissaoComissao(c.visualiza, c.modo, c.valor, c.anterior), c.esperado)
            << c.visualiza << " " << c.modo << " " << c.valor;
}

TEST(ProdutoAbertura, ShippingModeAndStockBoxes) {
    // With a first argument of 1 the change is allowed when the other two are set; with 0 the
    // result is reversed. The last two arguments change together in these calls, so neither is
    // tested alone.
    EXPECT_TRUE(PermiteAlterarFormaExpedicao(1, true, 1));
    EXPECT_FALSE(PermiteAlterarFormaExpedicao(1, false, 0));
    EXPECT_TRUE(PermiteAlterarFormaExpedicao(0, false, 0));
    EXPECT_FALSE(PermiteAlterarFormaExpedicao(0, true, 1));

    // "S" overrides the "L" passed last and yields a locked "B". With "P", the second argument
    // locks the radio, the third forces "B", and with both false the last argument is returned as
    // it came.
    EXPECT_EQ(ModoEmbarquePadrao("S", false, false, "L").modo, "B");
    EXPECT_TRUE(ModoEmbarquePadrao("S", false, false, "L").travaRadio);
    EXPECT_TRUE(ModoEmbarquePadrao("P", true, false, "L").travaRadio);
    EXPECT_EQ(ModoEmbarquePadrao("P", false, true, "L").modo, "B");
    EXPECT_EQ(ModoEmbarquePadrao("P", false, false, "L").modo, "L");
    EXPECT_EQ(ModoEmbarquePadrao("P", false, false, "B").modo, "B");

    // The two boxes are decided separately: turning the first argument on is enough to show cota,
    // with the other arguments unchanged.
    EXPECT_FALSE(CaixasEstoque(false, "B", true).comercial);
    EXPECT_FALSE(CaixasEstoque(false, "B", true).cota);
    EXPECT_TRUE(CaixasEstoque(true, "B", true).cota);
    EXPECT_TRUE(CaixasEstoque(false, "L", false).comercial);
}

TEST(ProdutoAbertura, WhenThePriceIsTakenAgain) {
    TEntradaRepreco novo;
    // The same struct is changed step by step, so every check builds on the flags set before it.
    // The last one still has alteraPreco on, which proves that condicaoDescontoAcrescer overrides
    // it.
    novo.inserindo = true;
    EXPECT_TRUE(ReprecoNaSaidaProduto(novo));
    novo.alteraPreco = true;  // the user types the price
    EXPECT_FALSE(ReprecoNaSaidaProduto(novo));
    novo.condicaoDescontoAcrescer = true;
    EXPECT_TRUE(ReprecoNaSaidaProduto(novo));

    TEntradaRepreco alterado;
    alterado.alterando = true;
    alterado.alteraPreco = true;
    EXPECT_FALSE(ReprecoNaSaidaProduto(alterado));
    // A changed product forces a new price even though alteraPreco is still set, since the typed
    // price belonged to the previous product.
    alterado.produtoMudou = true;
    EXPECT_TRUE(ReprecoNaSaidaProduto(alterado));

    // the quantity exit of a new item prices only when the auxiliary quantity is asked
    TEntradaRepreco quantidade;
    quantidade.inserindo = true;
    EXPECT_FALSE(ReprecoNaSaidaQuantidade(quantidade));
    quantidade.exigeQtdeAuxiliar = true;
    EXPECT_TRUE(ReprecoNaSaidaQuantidade(quantidade));
    // An existing item with no unit price is priced on leaving the quantity, without the auxiliary
    // quantity being required.
    TEntradaRepreco semPreco;
    semPreco.alterando = true;
    semPreco.valorUnitarioNulo = true;
    EXPECT_TRUE(ReprecoNaSaidaQuantidade(semPreco));
}

}  // namespace
