// The item rules without widgets: decimal-exact rounding, the price floors, the FIFO minimum,
// the ceiling, whether the order may change, the commands by the order's state and the figures
// of a mix order.
#include "module/orders/editor/ItensRegras.h"

#include <gtest/gtest.h>

using namespace detalhe;

namespace {

// Rounding on the decimal value: no binary residue turns a price into the one below it.
TEST(ItensRegras, RoundingIsDecimalExact) {
    // T4 cuts at four places while R4 and R2 round, with exact halves going to the even digit:
    // 0.125 becomes 0.12, 2.675 becomes 2.68, and 3 x 0.335 = 1.005 becomes 1.00. The halves are
    // those of the decimal value; 2.675 is stored slightly lower in binary and would otherwise
    // round down to 2.67.
    const struct {
        const char* caso;
        double obtido;
        double esperado;
    } casos[] = {
        {"T4 keeps 0.57", T4(0.57), 0.57},
        {"T4 keeps 1.13", T4(1.13), 1.13},
        {"T4 keeps 2.51", T4(2.51), 2.51},
        {"T4 cuts 12.34567", T4(12.34567), 12.3456},
        {"T4 then R4 of 1.23456", R4(T4(1.23456)), 1.2345},
        {"R2 of 0.125 to even", R2(0.125), 0.12},
        {"R2 of 2.675", R2(2.675), 2.68},
        {"3 x 0.335", R2(Multiplica(3, 0.335)), 1.00},
        {"1.2 x 0.3", Multiplica(1.2, 0.3), 0.36},
        {"0.1 + 0.2 at 4 places", R4(0.1 + 0.2), 0.3},
    };
    // Compared with plain equality on purpose: a tolerant comparison would hide the very residue
    // these functions must remove.
    for (const auto& c : casos) EXPECT_EQ(c.obtido, c.esperado) << c.caso;
}

TEST(ItensRegras, APriceEqualToItsFloorFifoPriceOrCeilingPassesOneTenThousandthBeyondDoesNot) {
    TLinhaPreco l;
    l.precoMinimo = 0.57;
    l.precoMinimoTabela = 0.57;
    // floor: 0.57 against its own floor 0.57 passes (a binary cut gave 0.5699)
    EXPECT_FALSE(AvaliaPisos(TModoPiso::TabelaPreco, l, 0.57, false).pisoRecusado);
    // A refusal returns the floor that was broken, not the typed price; an empty result means the
    // price passed.
    EXPECT_EQ(AvaliaPisos(TModoPiso::TabelaPreco, l, 0.5699, false).pisoRecusado, 0.57);
    // FIFO price
    EXPECT_FALSE(AbaixoPrecoFifo(1.13, 1.13));
    // Both limits are strict: a price is refused only when it lies under the floor or FIFO price,
    // or over the ceiling, and equality passes each time.
    EXPECT_TRUE(AbaixoPrecoFifo(1.1299, 1.13));
    // ceiling
    EXPECT_EQ(DecideTeto(2.51, 0, 2.51, false, false, false).decisao, TTeto::Aceito);
    // The arguments are the price, the released price, the maximum, and the FIFO, approval and
    // METODO_O flags. A released price of 0 means there is none, so 2.51 is the ceiling here.
    EXPECT_EQ(DecideTeto(2.5101, 0, 2.51, false, false, false).decisao, TTeto::Recusado);
}

// The four ways the floors apply, and what they copy into the item.
TEST(ItensRegras, FloorsByMode) {
    // The shared price row. Each case below overrides the base table, the released, the promotion
    // and the base prices, and leaves the agreement price 9, the table price 10 and the least
    // price 8 as set here.
    TLinhaPreco l;
    l.precoAcordo = 9;
    l.precoLiberado = 0;
    l.precoTabela = 10;
    l.precoMinimo = 8;
    l.precoMinimoTabela = 8.5;
    l.precoBase = 10;
    l.pesoMinimoNegociado = 3;
    const struct {
        const char* caso;
        TModoPiso modo;
        // A base table of 0 means none is set, and a released or promotion price of 0 likewise
        // does not count.
        double tabelaBase, liberado, promocao, base;
        double V;
        bool fifo;
        // The floor the price broke, empty when it passed.
        std::optional<double> recusado;
        // Whether the ceiling is still to be checked. It is true when a price passes under
        // CondicaoAcrescer or TabelaPreco, or through FIFO, and false after a refusal and in the
        // modes AbaixoTabela and Nenhum.
        bool validaMaximo;
    } casos[] = {
        {"a: below the table allowed", TModoPiso::AbaixoTabela, 0, 0, 0, 10, 1, false, std::nullopt, false},
        {"b: agreement price is the floor", TModoPiso::CondicaoAcrescer, 0, 0, 0, 10, 8.9999, false, 9.0, false},
        {"b: at the agreement price", TModoPiso::CondicaoAcrescer, 0, 0, 0, 10, 9, false, std::nullopt, true},
        {"b: a released price replaces it", TModoPiso::CondicaoAcrescer, 0, 7, 0, 10, 7.5, false, std::nullopt, true},
        {"c: no base table, least price", TModoPiso::TabelaPreco, 0, 0, 0, 10, 7.9999, false, 8.0, false},
        {"c: base table, below base, table price", TModoPiso::TabelaPreco, 1, 0, 0, 10, 9.5, false, 10.0, false},
        {"c: base table, above base: no floor", TModoPiso::TabelaPreco, 1, 0, 0, 10, 10.5, false, std::nullopt, true},
        {"c: promotion above the table price, price between", TModoPiso::TabelaPreco, 1, 0, 11, 12, 10.5, false, 11.0, false},
        {"c: promotion above the table price, price below both", TModoPiso::TabelaPreco, 1, 0, 11, 12, 9, false, 11.0, false},
        {"c: base table, released price", TModoPiso::TabelaPreco, 1, 9.12345, 0, 10, 9.1234, false, std::nullopt, true},
        {"c: base table, below the released price", TModoPiso::TabelaPreco, 1, 9.2, 0, 10, 9.1, false, 9.2, false},
        {"d: no floor", TModoPiso::Nenhum, 0, 0, 0, 10, 0.01, false, std::nullopt, false},
        {"FIFO skips every floor", TModoPiso::TabelaPreco, 0, 0, 0, 10, 1, true, std::nullopt, true},
    };
    // With a base table the price is first held against the base price: 10.5 over a base of 10
    // passes without a floor. Below the base, the higher of table and promotion price is the
    // floor, so 10.5 with table 10, promotion 11 and base 12 is refused at 11. A released price
    // takes over as the floor: 9.1 is refused at 9.2.
    for (const auto& c : casos) {
        // A fresh copy for each case, so that no override leaks into the next one or into the
        // checks after the loop.
        TLinhaPreco x = l;
        x.tabelaPrecoBase = c.tabelaBase;
        x.precoLiberado = c.liberado;
        x.precoPromocao = c.promocao;
        x.precoBase = c.base;
        const TResultadoPisos r = AvaliaPisos(c.modo, x, c.V, c.fifo);
        EXPECT_EQ(r.pisoRecusado, c.recusado) << c.caso;
        EXPECT_EQ(r.validaMaximo, c.validaMaximo) << c.caso;
    }
    // what an accepted price copies
    TResultadoPisos r = AvaliaPisos(TModoPiso::TabelaPreco, l, 8, false);
    // The price 8 sits exactly on the least price and is accepted, although it is under the
    // table's minimum of 8.5; that value is only copied into the item and is no floor in this
    // mode.
    EXPECT_EQ(r.valorUnitarioTabela, 8.5);
    EXPECT_EQ(r.valorUnitarioMinimo, 8.0);
    EXPECT_TRUE(r.copiaPesoMinimo);
    r = AvaliaPisos(TModoPiso::AbaixoTabela, l, 1, false);
    EXPECT_EQ(r.valorUnitarioTabela, 8.5);
    // Below the table there is no least price to enforce, so that field stays empty while the
    // table value is still copied.
    EXPECT_FALSE(r.valorUnitarioMinimo);
    // a base table without the product is its own refusal
    TLinhaPreco semBase = l;
    semBase.tabelaPrecoBase = 1;
    semBase.temProdutoBase = false;
    // The price 20 is above every price in the row, so this refusal can only come from the product
    // missing in the base table.
    EXPECT_TRUE(AvaliaPisos(TModoPiso::TabelaPreco, semBase, 20, false).semProdutoBase);
}

// The ceiling: maximum 10.50, released 12.00.
TEST(ItensRegras, Ceiling) {
    // A released price replaces the maximum as the limit, so 11 passes with 10.5 and 12, and 12.01
    // is refused against 12. Going over the limit turns into acceptance for approval only when the
    // approval flag and METODO_O are both set.
    const struct {
        const char* caso;
        double V, liberado, maximo;
        bool fifo, aprovacao, metodoO;
        TTeto decisao;
        // The limit that was exceeded, also reported when the price goes on to approval; 0 when
        // the price is accepted outright.
        double teto;
    } casos[] = {
        {"price 0 is accepted", 0, 0, 10.5, false, false, false, TTeto::Aceito, 0},
        {"equal to the maximum", 10.5, 0, 10.5, false, false, false, TTeto::Aceito, 0},
        {"above the maximum", 10.51, 0, 10.5, false, false, false, TTeto::Recusado, 10.5},
        {"above, approval under METODO_O", 10.51, 0, 10.5, false, true, true, TTeto::AceitoParaAprovacao, 10.5},
        {"approval under another method", 10.51, 0, 10.5, false, true, false, TTeto::Recusado, 10.5},
        {"between maximum and released", 11, 12, 10.5, false, false, false, TTeto::Aceito, 0},
        {"above the released price", 12.01, 12, 10.5, false, false, false, TTeto::Recusado, 12},
        {"FIFO above both", 20, 12, 10.5, true, false, false, TTeto::Aceito, 0},
    };
    for (const auto& c : casos) {
        const TResultadoTeto r = DecideTeto(c.V, c.liberado, c.maximo, c.fifo, c.aprovacao, c.metodoO);
        EXPECT_EQ(r.decisao, c.decisao) << c.caso;
        EXPECT_EQ(r.teto, c.teto) << c.caso;
    }
    // Prices are shown with four decimals even when they are whole, matching the precision at
    // which they are compared.
    EXPECT_EQ(TextoMoeda4(12), "R$ 12,0000");
}

TEST(ItensRegras, WhetherTheOrderMayChange) {
    // The starting state may be changed, as the first case proves, so a refusal in a later case
    // comes from what that case sets.
    auto aberto = [] {
        TEstadoAlteracao e;
        e.origem = QStringLiteral("CA");
        e.condicao = QStringLiteral("ABERTO");
        return e;
    };
    const struct {
        const char* caso;
        // Each case alters the open state through its own function, which lets a row set one field
        // or several.
        std::function<void(TEstadoAlteracao&)> muda;
        bool esperado;
    } casos[] = {
        {"open, origin CA", [](TEstadoAlteracao&) {}, true},
        {"sealed", [](TEstadoAlteracao& e) { e.lacrado = true; }, false},
        {"derived", [](TEstadoAlteracao& e) { e.derivado = true; }, false},
        {"closed", [](TEstadoAlteracao& e) { e.fechado = true; }, false},
        {"invoiced situation", [](TEstadoAlteracao& e) { e.situacaoPed = QStringLiteral("Faturado"); }, false},
        {"re-invoiced from CA", [](TEstadoAlteracao& e) { e.refaturado = true; }, false},
        {"re-invoiced from BO",
         [](TEstadoAlteracao& e) {
             // Re-invoicing blocks an order of origin CA but not one of origin BO, so the flag and
             // the origin have to be judged together.
             e.refaturado = true;
             e.origem = QStringLiteral("BO");
         },
         true},
        {"condition FATURADO", [](TEstadoAlteracao& e) { e.condicao = QStringLiteral("FATURADO"); }, false},
        {"cancelled without child orders", [](TEstadoAlteracao& e) { e.condicao = QStringLiteral("CANCELADO"); }, false},
        {"cancelled distribution parent",
         [](TEstadoAlteracao& e) {
             // Cancelling normally blocks changes; having distribution orders lifts that block.
             e.condicao = QStringLiteral("CANCELADO");
             e.possuiPedidosDistribuicao = true;
         },
         true},
        {"another origin", [](TEstadoAlteracao& e) { e.origem = QStringLiteral("XX"); }, false},
    };
    for (const auto& c : casos) {
        // The state is rebuilt for every case, since the change is made in place and would
        // otherwise pile up.
        TEstadoAlteracao e = aberto();
        c.muda(e);
        EXPECT_EQ(AlterarPedido(e), c.esperado) << c.caso;
    }
}

// The item commands by the order's state, tried in order.
TEST(ItensRegras, CommandsByTheOrdersState) {
    // An open order of origin CA without a billing form. Each block sets only the fields that lead
    // to its own rule, and since the rules are tried in order, an earlier match hides the later
    // ones.
    auto base = [] {
        TEstadoComandos e;
        e.origem = QStringLiteral("CA");
        e.condicao = QStringLiteral("ABERTO");
        return e;
    };
    {  // closed: only the change command, whatever the billing
        TEstadoComandos e = base();
        e.fechado = true;
        // Billing R has rules of its own and would allow adding, as the shipped item block shows;
        // setting it here proves that the closed state is judged first.
        e.formaFaturamento = QStringLiteral("R");
        const TAcaoComandos a = ComandosPorEstado(e);
        EXPECT_EQ(a.adiciona, false);
        EXPECT_EQ(a.exclui, false);
        EXPECT_EQ(a.altera, true);
        EXPECT_TRUE(a.travaItens);
    }
    {  // METODO_C: nothing
        TEstadoComandos e = base();
        e.calculoFaturamento = QStringLiteral("METODO_C");
        const TAcaoComandos a = ComandosPorEstado(e);
        // Neither the three commands nor the locking or opening of the items may be switched on by
        // this calculation method.
        EXPECT_FALSE(a.adiciona || a.altera || a.exclui || a.travaItens || a.abreItens);
    }
    {  // R, open order, shipped item: change only
        TEstadoComandos e = base();
        e.formaFaturamento = QStringLiteral("R");
        // A shipped quantity on the item takes away the delete and locks the items, while adding
        // another item to the order stays possible.
        e.expedidoItem = 2;
        const TAcaoComandos a = ComandosPorEstado(e);
        EXPECT_EQ(a.adiciona, true);
        EXPECT_EQ(a.exclui, false);
        EXPECT_TRUE(a.travaItens);
    }
    {  // R, sealed order of origin CA without shipping mode: change and cuts
        TEstadoComandos e = base();
        e.formaFaturamento = QStringLiteral("R");
        // Sealing stops new items, yet existing ones can still be changed and cut.
        e.lacrado = true;
        const TAcaoComandos a = ComandosPorEstado(e);
        EXPECT_FALSE(a.adiciona);
        EXPECT_EQ(a.altera, true);
        EXPECT_EQ(a.cortes, true);
    }
    {  // other billing: invoiced order locked
        TEstadoComandos e = base();
        // The billing form is not R here, so the order's condition alone decides: FATURADO stops
        // adding and locks the items.
        e.condicao = QStringLiteral("FATURADO");
        const TAcaoComandos a = ComandosPorEstado(e);
        EXPECT_EQ(a.adiciona, false);
        EXPECT_TRUE(a.travaItens);
    }
    {  // re-invoicing: no add, change and delete
        TEstadoComandos e = base();
        e.origem = QStringLiteral("BO");
        // Needs the origin BO beside the flag, the same pair that lets a re-invoiced order be
        // changed in AlterarPedido.
        e.refaturado = true;
        const TAcaoComandos a = ComandosPorEstado(e);
        EXPECT_EQ(a.adiciona, false);
        EXPECT_EQ(a.exclui, true);
        EXPECT_TRUE(a.abreGrade);
    }
    {  // open, not shipped: the items open; a mix order's "&Calcular" follows the items
        TEstadoComandos e = base();
        e.mix = true;
        // The order accepts items but has none yet, so there is nothing to calculate and the
        // command stays off even though the items are open.
        e.temItens = false;
        const TAcaoComandos a = ComandosPorEstado(e);
        EXPECT_TRUE(a.abreItens);
        EXPECT_EQ(a.calcular, false);
    }
}

TEST(ItensRegras, MixFigures) {
    // The second figure is rounded to a whole number before it is subtracted from the forecast,
    // and the result stops at 0: 100 - 120 gives 0, not -20.
    EXPECT_EQ(RestanteMix(100, 120), 0);     // never negative
    EXPECT_EQ(RestanteMix(100, 0), 100);     // no items: the forecast
    EXPECT_EQ(RestanteMix(100, 99.5), 0);    // 99.5 is 100 half to even
    EXPECT_EQ(RestanteMix(100, 98.5), 2);    // 98.5 is 98
    EXPECT_EQ(MaiorQuantidade(100, 120), 120);
    // The order of the arguments does not matter; the larger one comes back.
    EXPECT_EQ(MaiorQuantidade(120, 100), 120);
    // the value a change adds: the difference at two places; a new row adds its whole value
    EXPECT_EQ(ValorAcrescido(false, 10.3, 10.1), 0.2);
    // The flag marks a new row. 10.345 is an exact half at two places and goes to the even 10.34,
    // where rounding halves up would give 10.35.
    EXPECT_EQ(ValorAcrescido(true, 10.345, 0), 10.34);
    // Unlike the remaining quantity of a mix, this difference may be negative: lowering a value
    // from 10 to 9 has to take 1 away from the order.
    EXPECT_LT(ValorAcrescido(false, 9, 10), 0);
}

}  // namespace
