// The header rules of the client, table, condition and species fields over plain values: the
// client exit's proposals, each exit's outcome and the focus table of the client exit's
// header-complete step.
#include "module/orders/editor/CabecalhoRegras.h"

#include <gtest/gtest.h>

using namespace detalhe;

namespace {

// The table below is also the order of precedence. Each round clears one flag on a copy where the
// others are set, checks the step, then clears the flags of the later rows too and expects the
// same step.
TEST(CabecalhoRegras, TheClientExitsFocusGoesToTheFieldOfItsTableRow) {
    TFlagsCliente todas;
    todas.Agente_OK = todas.Cliente_OK = todas.Secao_OK = todas.Categoria_OK = todas.TabelaPreco_OK =
        todas.CondicaoPagamento_OK = todas.EspeciePagamento_OK = todas.NotaDevolucao_Ok = todas.DataEntrega_OK =
            todas.QuantidadePrevista_OK = true;
    EXPECT_EQ(PassoCabecalhoCliente(true, todas), TPassoCabecalho::Adiciona);
    // Adiciona needs both the first argument and the flags. With the first argument false the
    // answer is Nada although the flags are set.
    EXPECT_EQ(PassoCabecalhoCliente(false, todas), TPassoCabecalho::Nada);
    struct Caso {
        // A pointer to member lets one loop clear a different flag for each row.
        bool TFlagsCliente::*flag;
        TPassoCabecalho passo;
    };
    // Row order matters, because the inner loop takes later rows as lower in precedence. Agente_OK
    // comes first and gives Nada, so while it is not set no field gets the focus, even if
    // Cliente_OK is missing as well.
    const Caso casos[] = {
        {&TFlagsCliente::Agente_OK, TPassoCabecalho::Nada},
        {&TFlagsCliente::Cliente_OK, TPassoCabecalho::DBEdit1},
        {&TFlagsCliente::Secao_OK, TPassoCabecalho::DBEdit4},
        {&TFlagsCliente::Categoria_OK, TPassoCabecalho::DBEdit9},
        {&TFlagsCliente::TabelaPreco_OK, TPassoCabecalho::DBEdit3},
        {&TFlagsCliente::CondicaoPagamento_OK, TPassoCabecalho::DBEdit5},
        {&TFlagsCliente::EspeciePagamento_OK, TPassoCabecalho::DBEdit6},
        {&TFlagsCliente::NotaDevolucao_Ok, TPassoCabecalho::DBEdit11},
        {&TFlagsCliente::DataEntrega_OK, TPassoCabecalho::DBNotaDevolucao},
        {&TFlagsCliente::QuantidadePrevista_OK, TPassoCabecalho::edtQuantidadePrevista},
    };
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(i);
        // A fresh copy for each row keeps flags cleared in earlier rounds from deciding this one.
        TFlagsCliente f = todas;
        f.*casos[i].flag = false;
        EXPECT_EQ(PassoCabecalhoCliente(true, f), casos[i].passo);
        // the first flag not set decides, whatever follows
        for (size_t j = i + 1; j < std::size(casos); ++j) f.*casos[j].flag = false;
        // For Secao_OK (i = 2) the flags of rows 3 to 9 are now cleared too, and the step must
        // still be DBEdit4. On the last row the inner loop has nothing to clear.
        EXPECT_EQ(PassoCabecalhoCliente(true, f), casos[i].passo);
    }
}

TEST(CabecalhoRegras, TheDefaultTableComesFromTheClientElseFromTheRepresentativesOnlyOne) {
    struct Caso {
        int cliente, representante;
        TOrigemTabela origem;
        bool preenche, aberto, ok, mexe;
    };
    // A nonzero client value wins: {2, 5} still gives Cliente, but leaves the field open where {1,
    // 0} closes it. The representative's table is filled in only for the value 1. With {0, 3}
    // nothing is filled and mexe is false, while {0, 0} also fills nothing but has mexe true.
    const Caso casos[] = {
        {1, 0, TOrigemTabela::Cliente, true, false, true, true},
        {2, 5, TOrigemTabela::Cliente, true, true, true, true},
        {0, 1, TOrigemTabela::Representante, true, false, true, true},
        {0, 3, TOrigemTabela::Representante, false, true, false, false},
        {0, 0, TOrigemTabela::Nenhuma, false, true, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.cliente << " " << c.representante);
        const TPropostaTabela p = PropoeTabela(c.cliente, c.representante);
        EXPECT_EQ(p.origem, c.origem);
        EXPECT_EQ(p.preenche, c.preenche);
        EXPECT_EQ(p.campoAberto, c.aberto);
        EXPECT_EQ(p.ok, c.ok);
        EXPECT_EQ(p.mexe, c.mexe);
    }
}

TEST(CabecalhoRegras, TheDefaultSpeciesIsTheOnlyOneOrTheClientsDefault) {
    struct Caso {
        int quantidade, padrao, busca;
        bool preenche, trava, ok, representante;
    };
    // Only the single species sets ok. A default among two is filled in but leaves ok false, even
    // when busca locks the field. The representative is consulted for three without a default, not
    // for zero.
    const Caso casos[] = {
        {1, 0, 0, true, true, true, false},
        {2, 1, 0, true, false, false, false},   // the default, field open
        {2, 1, 1, true, true, false, false},    // derived species: field locked
        {3, 0, 0, false, false, false, true},   // several without default: the representative's
        {0, 0, 0, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.quantidade << " " << c.padrao << " " << c.busca);
        const TPropostaEspecie p = PropoeEspecie(c.quantidade, c.padrao, c.busca);
        EXPECT_EQ(p.preencheDoCliente, c.preenche);
        EXPECT_EQ(p.travaCampo, c.trava);
        EXPECT_EQ(p.ok, c.ok);
        EXPECT_EQ(p.buscaRepresentante, c.representante);
    }
}

TEST(CabecalhoRegras, EachExitRefusesInTheOrderOfItsChecks) {
    // Being blocked outranks belonging: the second argument is true here and the table is still
    // refused.
    EXPECT_EQ(AvaliaTabela(true, true), TResultadoTabela::Bloqueada);
    EXPECT_EQ(AvaliaTabela(false, false), TResultadoTabela::NaoPertence);
    EXPECT_EQ(AvaliaTabela(false, true), TResultadoTabela::Aceita);

    // The first two arguments lead to the same refusal, and either one is enough. The later
    // arguments are true in the first call and false in the second, so they have no say once
    // authorization fails.
    EXPECT_EQ(AvaliaCondicao(false, true, true, true), TResultadoCondicao::NaoAutorizada);
    EXPECT_EQ(AvaliaCondicao(true, false, false, false), TResultadoCondicao::NaoAutorizada);
    EXPECT_EQ(AvaliaCondicao(true, true, false, false), TResultadoCondicao::SemParcelas);
    EXPECT_EQ(AvaliaCondicao(true, true, true, false), TResultadoCondicao::ForaDaTabela);
    EXPECT_EQ(AvaliaCondicao(true, true, true, true), TResultadoCondicao::Aceita);

    struct Caso {
        TEntradaEspecie e;
        TResultadoEspecie r;
    };
    // The third and fifth rows differ only in the fourth value. With 1 the fifth value decides and
    // the species is accepted; with 0 the sixth decides and, being false, refuses it. In the
    // second row the first value is false, so the false after it does not produce NaoPermitida.
    const Caso casos[] = {
        {{true, false, 0, 1, true, true}, TResultadoEspecie::NaoPermitida},
        {{false, false, 0, 1, false, true}, TResultadoEspecie::NaoEDoCliente},  // no condition: lists only
        {{true, true, 0, 0, true, false}, TResultadoEspecie::NaoEDoRepresentante},
        {{true, true, 1, 0, false, false}, TResultadoEspecie::Aceita},           // derived: no list check
        {{true, true, 0, 1, true, false}, TResultadoEspecie::Aceita},
    };
    for (const Caso& c : casos) EXPECT_EQ(AvaliaEspecie(c.e), c.r);
}

TEST(CabecalhoRegras, TableFlagsAndTheMinimumInstallmentText) {
    EXPECT_TRUE(FlagsTabela(QStringLiteral("P"), 1).mixProduto);
    EXPECT_FALSE(FlagsTabela(QStringLiteral("P"), 1).porItem);
    EXPECT_TRUE(FlagsTabela(QStringLiteral("I"), 1).porItem);
    // A second argument of 0 switches off flags that the same letter gets with 1 or 2.
    EXPECT_FALSE(FlagsTabela(QStringLiteral("P"), 0).mixProduto);
    EXPECT_FALSE(FlagsTabela(QStringLiteral("I"), 0).colunasUnidades);
    EXPECT_TRUE(FlagsTabela(QStringLiteral("I"), 2).colunasUnidades);
    // The first argument decides whether there is a minimum at all: "0" and a null string both
    // give the "none" text although 150 is passed. Otherwise the amount is written with a point
    // for thousands and a comma before two decimals.
    EXPECT_EQ(MinimoParcela(QStringLiteral("0"), 150), "Não há");
    EXPECT_EQ(MinimoParcela(QString(), 150), "Não há");
    EXPECT_EQ(MinimoParcela(QStringLiteral("1"), 1500), "1.500,00");
    // With 1 the proposal passes although the second argument is false; with 3 that same false
    // refuses it, even though the last two are true.
    EXPECT_TRUE(PropoeCategoria(1, false, true, false));
    EXPECT_TRUE(PropoeCategoria(3, true, false, true));
    EXPECT_FALSE(PropoeCategoria(3, false, true, true));
    EXPECT_FALSE(PropoeCategoria(1, true, false, false));  // editing with a category keeps it
}

}  // namespace
