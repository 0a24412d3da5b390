// The order detail's credit, limit, discount and freight rules without widgets or database.
#include "module/orders/editor/CreditoRegras.h"

#include "platform/base/DateTime.h"

#include <gtest/gtest.h>

using namespace detalhe;

namespace {

// Fills plain input structs and numbers, calls the credit, limit, discount and freight decision
// functions and compares what they return, so no form or query is opened. Most tests walk a table
// whose rows carry a name or code that is printed when a row fails. Several decisions have three
// states: an empty one leaves the control or field as it is, which differs from a written 0 or
// false. That is why some checks compare with a value and others only ask whether there is one. No
// state is shared between the tests.
TEST(CreditoRegras, CreditPassesAtTheAvailableValueAndNotOneCentAbove) {
    struct Caso {
        const char* nome;
        bool cartao, categoria, cliente;
        double disponivel, pendente;
        bool excede;
    };
    // The first five rows compare amounts, so -5 available is exceeded even by 0 pending. The last
    // three each switch off one condition (card, category, client) while 1000 is pending against 0
    // available; any one of them is enough to let the order through.
    const Caso casos[] = {
        {"equal passes", false, true, true, 10, 10, false},
        {"one cent above", false, true, true, 10, 10.01, true},
        {"float noise is not a cent", false, true, true, 0.1 + 0.2, 0.3, false},
        {"nothing available", false, true, true, 0, 0.01, true},
        {"negative available, nothing pending", false, true, true, -5, 0, true},
        {"card payment never", true, true, true, 0, 1000, false},
        {"category does not block", false, false, true, 0, 1000, false},
        {"client not held to its limits", false, true, false, 0, 1000, false},
    };
    for (const Caso& c : casos) {
        TEntradaCredito e;
        e.cartao = c.cartao;
        e.categoriaBloqueia = c.categoria;
        e.clienteBloqueado = c.cliente;
        e.disponivel = c.disponivel;
        e.valorPendente = c.pendente;
        EXPECT_EQ(UltrapassaCredito(e), c.excede) << c.nome;
    }
}

TEST(CreditoRegras, OrderAndDayLimitsFallBackToTheHeadOffice) {
    struct Caso {
        const char* nome;
        double limite, rede, dia, pedido, pendente;
        bool pedidoExcede, diaExcede;
    };
    // An own limit of 0 takes the head office's: 800 + 50 + 60 = 910 goes over 900. An own 500 is
    // used even beside 900: 400 + 50 + 60 = 510 is over it, though 900 would have let it pass. A
    // negative own limit means no limit and does not fall back.
    const Caso casos[] = {
        {"no limits at all", 0, 0, 5000, 5000, 1, false, false},
        {"head office's limit when the own one is 0", 0, 900, 800, 50, 60, false, true},
        {"own limit wins over the head office's", 500, 900, 400, 50, 60, false, true},
        {"negative own limit: none, whatever the head office", -1, 900, 5000, 5000, 1, false, false},
        {"day already above the limit", 100, 0, 120, 0, 1, false, true},
        {"exactly at the limit", 100, 0, 40, 50, 10, false, false},
        {"a cent above the limit", 100, 0, 40, 50, 10.01, false, true},
        {"the order alone above the limit", 100, 0, 0, 95, 5.01, true, true},
        {"the order alone at the limit", 100, 0, 0, 95, 5, false, false},
    };
    for (const Caso& c : casos) {
        // Both functions run on each row, but the order check leaves the day's total out. With 95
        // + 5.01 = 100.01 against 100 both are exceeded, while 40 + 50 + 10.01 exceeds the day
        // alone.
        EXPECT_EQ(UltrapassaLimitePedido(false, c.limite, c.rede, c.pedido, c.pendente), c.pedidoExcede) << c.nome;
        EXPECT_EQ(UltrapassaLimiteDia(c.limite, c.rede, c.dia, c.pedido, c.pendente), c.diaExcede) << c.nome;
    }
    EXPECT_FALSE(UltrapassaLimitePedido(true, 100, 0, 500, 500)) << "card payment";
}

TEST(CreditoRegras, DiscountsFollowTheAgreementsAndSuframa) {
    const base::TDateTime emissao = base::EncodeDate(2026, 3, 16);
    // Each block takes a new input from here, so no permission or value carries over. Emission is
    // at noon, half a day after an expiry stored as midnight of the same date; comparing the raw
    // numbers would call that expiry past.
    const auto base = [&] {
        TEntradaDescontos e;
        e.emissao = emissao + 0.5;  // the time of day does not count
        return e;
    };
    // nothing allowed and nothing granted: the page is hidden and no discount is written
    {
        const TDescontos d = DecideDescontos(base());
        EXPECT_FALSE(d.abaVisivel);
        EXPECT_FALSE(d.promocional.valor);
    }
    {
        TEntradaDescontos e = base();
        e.vazio = true;
        e.repPromocional = 1;  // an empty query reads everything as 0
        EXPECT_FALSE(DecideDescontos(e).abaVisivel);
    }
    // SUFRAMA expiring the day before the emission gives nothing; on the emission day it does
    struct Caso {
        const char* nome;
        int validadeDias;  // expiry relative to the emission date
        bool valida;
    };
    // The three offsets give 15 March, 16 March and 15 April 2026 against an emission on 16 March,
    // so the edge lies between -1 and 0.
    for (const Caso& c : {Caso{"expired the day before", -1, false}, Caso{"expires on the emission day", 0, true},
                          Caso{"valid later", 30, true}}) {
        TEntradaDescontos e = base();
        e.temSuframa = true;
        e.validadeSuframa = emissao + c.validadeDias;
        e.aliquotaSuframa = 7;
        const TDescontos d = DecideDescontos(e);
        EXPECT_EQ(d.suframaValida, c.valida) << c.nome;
        EXPECT_EQ(d.abaVisivel, c.valida) << c.nome;
        if (c.valida) {
            EXPECT_EQ(d.promocional.valor, 7) << c.nome;
            // Compared with false instead of using EXPECT_FALSE, because an empty decision would
            // satisfy that too and would leave the edit enabled or not as it was.
            EXPECT_EQ(d.promocional.edit.habilitado, false) << c.nome;
            EXPECT_EQ(d.notaSuframa, true) << c.nome;
        }
    }
    // the agreement's promotional value overrides the SUFRAMA rate and is shown locked
    {
        TEntradaDescontos e = base();
        e.temSuframa = true;
        e.validadeSuframa = emissao;
        e.aliquotaSuframa = 7;
        // Both sources apply here, since SUFRAMA expires on the emission day. The expected 3 shows
        // that the agreement replaces the 7; the two are neither added nor is the larger one
        // taken.
        e.valorPromocional = 3;
        const TDescontos d = DecideDescontos(e);
        EXPECT_EQ(d.promocional.valor, 3);
        EXPECT_EQ(d.promocional.porcento.visivel, true);
    }
    // without the representative's permission the promotional discount is hidden and zeroed,
    // unless the agreement grants one; the financial and special follow their own permissions
    {
        TEntradaDescontos e = base();
        e.repConcedido = 1;  // the page shows for this one
        const TDescontos d = DecideDescontos(e);
        EXPECT_TRUE(d.abaVisivel);
        EXPECT_EQ(d.promocional.edit.visivel, false);
        // A hidden discount is written as 0 so that a percentage typed earlier does not stay on
        // the order unseen. The visible financial one has no value to write.
        EXPECT_EQ(d.promocional.valor, 0);
        EXPECT_EQ(d.financeiro.edit.visivel, true);
        EXPECT_FALSE(d.financeiro.edit.habilitado) << "left as it is";
        EXPECT_FALSE(d.financeiro.valor) << "a permitted discount keeps what was typed";
        EXPECT_EQ(d.especial.edit.visivel, false);
        EXPECT_EQ(d.especial.valor, 0);
    }
    {
        TEntradaDescontos e = base();
        // The special discount needs the representative's permission and the client's together.
        // Nothing is granted for it, so its value stays as typed, while the financial 2.5 comes
        // from the agreement and is therefore locked.
        e.repEspecial = 1;
        e.clientePermiteEspecial = 1;
        e.valorFinanceiro = 2.5;
        const TDescontos d = DecideDescontos(e);
        EXPECT_TRUE(d.especialPermitido);
        EXPECT_EQ(d.especial.edit.visivel, true);
        EXPECT_FALSE(d.especial.valor);
        EXPECT_EQ(d.financeiro.valor, 2.5);
        EXPECT_EQ(d.financeiro.edit.habilitado, false);
    }
    // an invoiced order shows the same controls but has nothing written
    {
        TEntradaDescontos e = base();
        e.faturado = true;
        e.valorPromocional = 3;
        e.repConcedido = 0;
        const TDescontos d = DecideDescontos(e);
        EXPECT_TRUE(d.abaVisivel);
        EXPECT_EQ(d.promocional.edit.visivel, true);
        // The agreement's 3 makes the page visible, yet no value is written, so an invoiced order
        // keeps the discounts it was billed with.
        EXPECT_FALSE(d.promocional.valor);
        EXPECT_FALSE(d.financeiro.valor);
        EXPECT_FALSE(d.especial.valor);
    }
}

TEST(CreditoRegras, FreightModalityDecidesTheCharge) {
    struct Caso {
        int modalidade;
        bool fechado;
        bool limpa;
        int caixa;  // -1 left, 0 disabled, 1 enabled
    };
    // Modalities 0 and 3 keep the charge; 1, 2, 4 and 9 clear it and disable the box. A closed
    // order leaves the box alone for modality 3, but with 9 it is still cleared and disabled.
    for (const Caso& c : {Caso{0, false, false, 1}, Caso{3, false, false, 1}, Caso{3, true, false, -1},
                          Caso{1, false, true, 0}, Caso{2, false, true, 0}, Caso{4, false, true, 0},
                          Caso{9, true, true, 0}}) {
        const TModalidadeFrete m = DecideModalidadeFrete(c.modalidade, c.fechado);
        EXPECT_EQ(m.limpaCobranca, c.limpa) << c.modalidade;
        // Folds the optional into one number so that a single column of the table can also express
        // "left as it is".
        EXPECT_EQ(m.caixaHabilitada ? int(*m.caixaHabilitada) : -1, c.caixa) << c.modalidade;
    }
    // not charged: read-only and a positive value goes back to 0 only while editing
    EXPECT_TRUE(DecideValorFrete(false, false, true, 50).zeraValor);
    // With the same 50, the value is kept when the third argument says the order is not being
    // edited. In the next check 0 needs no reset, which avoids a pointless write.
    EXPECT_FALSE(DecideValorFrete(false, false, false, 50).zeraValor);
    EXPECT_FALSE(DecideValorFrete(false, false, true, 0).zeraValor);
    EXPECT_EQ(DecideValorFrete(false, false, true, 50).somenteLeitura, true);
    EXPECT_EQ(DecideValorFrete(true, false, true, 50).somenteLeitura, false);
    EXPECT_FALSE(DecideValorFrete(true, true, true, 50).somenteLeitura) << "a closed order stays as it is";
}

}  // namespace
