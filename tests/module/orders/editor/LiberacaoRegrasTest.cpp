// The price release rules without a screen: the band check of a reduction (both kinds, the
// edges, no band with and without the permission), the table price ladder with the
// condition's increase, limit and precision, the admission of a condition for a client and
// a table, and the minimum a release from an order item records.
#include "module/orders/editor/LiberacaoRegras.h"
#include "tests/module/framework/ErpFixture.h"

using base::Variant;
using namespace liberacao;

namespace {

// ------------------------------------------------------------------ band check

TEST(LiberacaoFaixas, ABandHoldsAReductionByItsOwnMeasureEndsIncluded) {
    // Both kinds hold here with different limits, so a reduction of 0.50 on a price of 5 fits the
    // amount range (0 to 1) while its 10% lies beyond the percentage range (0 to 5). The second
    // list has the same bands reversed, to show that a failing band doesn't end the search.
    const std::vector<TFaixa> vp{{"V", 0, 1}, {"P", 0, 5}};
    const std::vector<TFaixa> pv{{"P", 0, 5}, {"V", 0, 1}};
    // Measured from a price of 100, the released price gives the percentage directly: 95 is 5% and
    // 85 is 15%, the two ends that must pass, while 96 gives 4% and 84.99 gives 15.01%, just
    // outside them.
    const std::vector<TFaixa> p515{{"P", 5, 15}};
    const std::vector<TFaixa> v01{{"V", 0, 1}};
    const std::vector<TFaixa> ambos{{"V", 0, 0.2}, {"P", 0, 20}};  // one range per kind, as the worksheet groups them
    struct Caso {
        const char* nome;
        const std::vector<TFaixa>* faixas;
        double anterior, liberado;
        bool permissao;
        TResultadoFaixa esperado;
        const char* mensagem;
    };
    const std::vector<TFaixa> nenhuma;
    // A refusal words its message by kind. A percentage band quotes the reduction (15,01%), a lone
    // amount band quotes the released price (R$ 8,9900) and not the 1.01 taken off, and with no
    // band the text has no number. With both kinds the percentage is quoted, as in 2 to 1.50: 0.50
    // exceeds 0.2 and 25% exceeds 20.
    const Caso casos[] = {
        // P = 10, D = 0.50: the amount band holds it whatever the order of the bands
        {"valor antes", &vp, 5, 4.5, false, TResultadoFaixa::DentroDaFaixa, ""},
        {"valor depois", &pv, 5, 4.5, false, TResultadoFaixa::DentroDaFaixa, ""},
        {"no mínimo", &p515, 100, 95, false, TResultadoFaixa::DentroDaFaixa, ""},
        {"no máximo", &p515, 100, 85, false, TResultadoFaixa::DentroDaFaixa, ""},
        {"abaixo do mínimo", &p515, 100, 96, false, TResultadoFaixa::Recusada,
         "Usuário não tem permissão de liberação de preço de 4%"},
        {"acima do máximo", &p515, 100, 84.99, false, TResultadoFaixa::Recusada,
         "Usuário não tem permissão de liberação de preço de 15,01%"},
        {"acima com permissão", &p515, 100, 84.99, true, TResultadoFaixa::ForaDaAlcada, ""},
        {"valor acima", &v01, 10, 8.99, false, TResultadoFaixa::Recusada,
         "Usuário não tem permissão de liberação de preço de R$ 8,9900"},
        {"sem faixa", &nenhuma, 10, 9, false, TResultadoFaixa::Recusada, "Usuário não tem permissão para liberação de preço."},
        {"sem faixa com permissão", &nenhuma, 10, 9, true, TResultadoFaixa::ForaDaAlcada, ""},
        // both kinds: either range holding its measure passes
        {"ambos pelo percentual", &ambos, 10, 9, false, TResultadoFaixa::DentroDaFaixa, ""},
        {"ambos pelo valor", &ambos, 0.5, 0.35, false, TResultadoFaixa::DentroDaFaixa, ""},
        {"ambos fora", &ambos, 2, 1.5, false, TResultadoFaixa::Recusada,
         "Usuário não tem permissão de liberação de preço de 25%"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        int perguntas = 0;
        // The permission goes in as a callback, so the rule decides whether the question is put at
        // all. The counter records how often that happens; the answer alone would not show a
        // needless query.
        const TVerificacaoFaixa v = VerificaFaixas(*c.faixas, c.anterior, c.liberado, [&] {
            ++perguntas;
            return c.permissao;
        });
        // Three outcomes are kept apart: held by a band, refused, and passed by permission alone.
        // ForaDaAlcada carries no message because the release goes on, but the caller can still
        // record that it was outside the bands.
        EXPECT_EQ(v.resultado, c.esperado);
        EXPECT_EQ(v.mensagem.toStdString(), std::string(c.mensagem));
        // the permission is asked only when no band holds the reduction
        EXPECT_EQ(perguntas, c.esperado == TResultadoFaixa::DentroDaFaixa ? 0 : 1);
    }
}

TEST(LiberacaoFaixas, MeasuresRoundHalfToEven) {
    // 2.125 off 10: D 2.12 (half to even), P 21.25
    const TMedidasReducao m = MedidasReducao(10, 7.875);
    // 10 less 7.875 is exactly 2.125 in binary, so this is a true tie: rounding half up would give
    // 2.13. The percentage comes from the unrounded difference, since 2.12 over 10 would give 21.2
    // and not 21.25.
    EXPECT_DOUBLE_EQ(m.valor, 2.12);
    EXPECT_DOUBLE_EQ(m.percentual, 21.25);
}

// ------------------------------------------------------------------ typed values and the item's minimum

TEST(LiberacaoValores, OnlyNumbersOfZeroOrMoreAreAccepted) {
    // An empty value passes: a field left blank is not an error for this check, which judges just
    // what was typed.
    EXPECT_TRUE(ValorNaoNegativo(Variant()));
    EXPECT_TRUE(ValorNaoNegativo(Variant::FromFloat(0)));
    // Typed text is read with a decimal comma, so a value may arrive as text or as a number and
    // meet the same rule.
    EXPECT_TRUE(ValorNaoNegativo(Variant::FromText(QStringLiteral("12,50"))));
    EXPECT_FALSE(ValorNaoNegativo(Variant::FromFloat(-0.01)));
    EXPECT_FALSE(ValorNaoNegativo(Variant::FromText(QStringLiteral("-3"))));
    // Text that isn't a number is refused too. Were it read as zero, it would pass as a valid
    // price.
    EXPECT_FALSE(ValorNaoNegativo(Variant::FromText(QStringLiteral("doze"))));
}

// The first argument picks which of the two numbers becomes the minimum: "P" takes the 500, "I"
// takes the 12. An empty or different code gives 0, which means no minimum and not a missing
// value.
TEST(LiberacaoItem, TheMinimumOfANewReleaseFollowsTheNegotiatedQuantity) {
    EXPECT_DOUBLE_EQ(PesoMinimoDoItem(QStringLiteral("P"), 500, 12), 500);
    EXPECT_DOUBLE_EQ(PesoMinimoDoItem(QStringLiteral("I"), 500, 12), 12);
    EXPECT_DOUBLE_EQ(PesoMinimoDoItem(QString(), 500, 12), 0);
    EXPECT_DOUBLE_EQ(PesoMinimoDoItem(QStringLiteral("N"), 500, 12), 0);
}

// ------------------------------------------------------------------ on the database

class LiberacaoBanco : public frameworktest::ErpTest {
protected:
    // Three tables price the same product at 10 so that the price rules can be told apart. Table 1
    // varies by quantity over six rungs with a 10% discount, table 2 has the discount but does not
    // vary, and table 3 varies with a single rung.
    void SetUp() override {
        ErpTest::SetUp();
        // The rung amounts are added to the discounted base: in table 1, 10 less 10% is 9, and the
        // first rung's 0.5 makes 9.5. Table 2 also has a rung, of 3 up to 5, so a price of 10 from
        // it proves that the rung is ignored.
        const char* linhas[] = {
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, '101', 'Picanha')",
            // a ladder table (discount allowed: base 9) and a plain one
            "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, "
            "TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA) VALUES (1, 10, 1, 'Faixas', 'CA', 1)",
            "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, PRECO_CUSTO, DESCONTO, "
            "PERMITE_DESCONTO, FAIXA1, FAIXA2, FAIXA3, FAIXA4, FAIXA5, FAIXA6, VLR_DESCONTO_FAIXA, VLR_DESCONTO_FAIXA2, "
            "VLR_DESCONTO_FAIXA3, VLR_DESCONTO_FAIXA4, VLR_DESCONTO_FAIXA5, VLR_DESCONTO_FAIXA6) "
            "VALUES (1, 1, 10, 6, 10, 1, 10, 20, 30, 40, 50, 60, 0.5, 0.4, 0.3, 0.2, 0.1, 0.05)",
            "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, "
            "TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA) VALUES (2, 20, 1, 'Simples', 'CA', 0)",
            "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, DESCONTO, PERMITE_DESCONTO, "
            "FAIXA1, VLR_DESCONTO_FAIXA) VALUES (2, 1, 10, 10, 1, 5, 3)",
            "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, "
            "TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA) VALUES (3, 30, 1, 'Um degrau', 'CA', 1)",
            "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, FAIXA1, VLR_DESCONTO_FAIXA) "
            "VALUES (3, 1, 10, 5, 2)",
        };
        for (const char* l : linhas) exec(QString::fromUtf8(l));
    }
    // The three numbers are passed as SQL text so that a test can write NULL for a column, which a
    // numeric parameter could not express.
    void condicao(int tabela, int condicao, const char* acrescimo, const char* limite, const char* precisao) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, "
                            "SEQUENCIAL_CONDICAO_PAGAMENTO, ACRESCIMO, LIMITE_DESCONTO, PRECISAO) VALUES (%1, %2, %3, %4, %5)")
                 .arg(tabela)
                 .arg(condicao)
                 .arg(QString::fromLatin1(acrescimo), QString::fromLatin1(limite), QString::fromLatin1(precisao)));
    }
};

// Conditions 31 to 34 belong to table 2, whose price of 10 doesn't move with the quantity, so the
// increase, limit and precision are seen alone. Condition 35 belongs to table 1 and shows how the
// increase combines with the ladder.
TEST_F(LiberacaoBanco, TablePriceClimbsTheLadderAndTakesTheCondition) {
    condicao(2, 31, "3.33", "NULL", "2");
    // Same increase as condition 31 with no decimals: 10 plus 3.33% is 10.333, which becomes 10.33
    // at precision 2 and 10 at precision 0.
    condicao(2, 32, "3.33", "NULL", "0");
    condicao(2, 33, "NULL", "5", "2");
    // Increase and limit are both taken from the table price: 10 + 1 - 0.5 = 10.5. Applied one
    // after the other they would give 11 less 5%, or 10.45.
    condicao(2, 34, "10", "5", "2");
    condicao(1, 35, "10", "NULL", "2");
    struct Caso {
        const char* nome;
        int tabela, condicao;
        double unidade, preco;
    };
    // A rung's limit belongs to that rung: 10 still takes the first (9 + 0.5) and 10.001 takes the
    // second (9 + 0.4). Beyond the last limit the sixth rung stays in force, so 1000 costs the
    // same as 55. With condition 35, a quantity of 25 gives 9.3 first and then 10% more, 10.23.
    const Caso casos[] = {
        {"faixa 1", 1, 0, 5, 9.5},     {"fim da faixa 1", 1, 0, 10, 9.5}, {"faixa 2", 1, 0, 10.001, 9.4},
        {"faixa 3", 1, 0, 25, 9.3},    {"faixa 4", 1, 0, 35, 9.2},        {"faixa 5", 1, 0, 50, 9.1},
        {"faixa 6", 1, 0, 55, 9.05},   {"além da faixa 6", 1, 0, 1000, 9.05},
        // a ladder of one rung holds every quantity
        {"degrau único", 3, 0, 99, 12},
        // a table that does not vary: the undiscounted price, no ladder
        {"sem variação", 2, 0, 50, 10},
        {"acréscimo", 2, 31, 0, 10.33},  {"acréscimo sem casas", 2, 32, 0, 10}, {"limite", 2, 33, 0, 9.5},
        {"acréscimo e limite", 2, 34, 0, 10.5}, {"faixa com acréscimo", 1, 35, 25, 10.23},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Condition 0 has no row in TABELA_PRECO_CONDICAO, so those cases see the table price
        // unchanged by a condition.
        const std::optional<TPrecoTabela> p =
            ConsultaPrecoTabela(Variant::FromInt(c.tabela), Variant::FromInt(1), Variant::FromInt(c.condicao), c.unidade);
        // An assertion and not an expectation, because the next line dereferences the optional,
        // which is undefined when it is empty.
        ASSERT_TRUE(p.has_value());
        EXPECT_NEAR(p->preco, c.preco, 1e-9);
    }
    // A null condition and a quantity of 0 are accepted, so the cost can be read before a
    // condition has been chosen.
    EXPECT_DOUBLE_EQ(ConsultaPrecoTabela(Variant::FromInt(1), Variant::FromInt(1), Variant(), 0)->precoCusto, 6);
    // Product 2 has no price in table 1. The result is then empty, which a caller can tell from a
    // price of zero.
    EXPECT_FALSE(ConsultaPrecoTabela(Variant::FromInt(1), Variant::FromInt(2), Variant(), 0).has_value());
}

TEST_F(LiberacaoBanco, AConditionIsAdmittedByTheClientsSituationAndTheTablesKind) {
    // Situation 1 lists conditions 3 and 4, and situation 2 lists none. Table 2 lists just
    // condition 3, so condition 4 passes the client's side and fails the table's, which separates
    // the two checks.
    const char* linhas[] = {
        "INSERT INTO TORQA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME, SEQUENCIAL_SETOR_VENDA) VALUES (1, 'Sul', 9)",
        "INSERT INTO TORQA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1, 'Normal')",
        "INSERT INTO TORQA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (2, 'Restrito')",
        "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (100, 10, 'Cliente', 1)",
        "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (101, 11, 'Restrito', 1)",
        "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, SEQUENCIAL_REGIAO_VENDA, "
        "SEQUENCIAL_SITUACAO_CLIENTE) VALUES (10, 100, 'Cliente', 1, 1)",
        "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, SEQUENCIAL_REGIAO_VENDA, "
        "SEQUENCIAL_SITUACAO_CLIENTE) VALUES (11, 101, 'Restrito', 1, 2)",
        "INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) "
        "VALUES (3, '30', '30 dias')",
        "INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) "
        "VALUES (4, '60', '60 dias')",
        "INSERT INTO TORQA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 3)",
        "INSERT INTO TORQA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 4)",
        // "CA" lists condition 3; "CO" prices with condition 3; "UN" admits any of the situation
        "INSERT INTO TORQA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (2, 3)",
        "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, TIPO_PRECO) "
        "VALUES (5, 50, 1, 'Por condição', 'CO')",
        "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, SEQUENCIAL_CONDICAO_PAGAMENTO, PRECO) "
        "VALUES (5, 1, 3, 10)",
        "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, TIPO_PRECO) "
        "VALUES (6, 60, 1, 'Única', 'UN')",
    };
    // The statements hold accented descriptions, so they are decoded as UTF-8 and not as Latin-1.
    for (const char* l : linhas) exec(QString::fromUtf8(l));
    struct Caso {
        const char* nome;
        int cliente, tabela, condicao;
        bool admitida;
    };
    // Both sides must agree. "UN" skips the table's list but not the client's, so condition 5 is
    // refused there; client 11 is refused condition 3 although table 2 lists it, because that
    // client's situation has no conditions.
    const Caso casos[] = {
        {"CA listada", 10, 2, 3, true},      {"CA não listada", 10, 2, 4, false}, {"CO com preço", 10, 5, 3, true},
        {"CO sem preço", 10, 5, 4, false},   {"UN", 10, 6, 4, true},              {"UN fora da situação", 10, 6, 5, false},
        {"situação sem a condição", 11, 2, 3, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(CondicaoAdmitida(Variant::FromInt(c.cliente), Variant::FromInt(c.tabela), Variant::FromInt(c.condicao)),
                  c.admitida);
    }
}

}  // namespace
