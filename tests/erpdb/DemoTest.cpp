// The demo generator: the same seed gives the same database; the rows make sense.
#include "ErpdbFixture.h"

#include "erpdb/demo/DemoGenerator.h"
#include "erpdb/demo/SalesDemo.h"

#include <set>

using base::Variant;
using erpdb::testing::ErpDatabase;

namespace {

// Both formatters take the number without its check digits, append two and punctuate. For
// 112223330001 the weighted sum is 102, which leaves 3 modulo 11, so the first digit is 11 - 3 =
// 8; with that 8 included the second sum is 120, which leaves 10 and gives 1, hence 81. For the
// CPF 111444777 the sums are 162 and 204, which leave 8 and 6 and give 35. The input is text so
// that leading zeros, as in 000000000001, are kept.
TEST(DemoTaxIds, CarryValidCheckDigits) {
    EXPECT_EQ(erpdb::demo::formatCnpj(QStringLiteral("112223330001")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(erpdb::demo::formatCnpj(QStringLiteral("000000000001")), QStringLiteral("00.000.000/0001-91"));
    EXPECT_EQ(erpdb::demo::formatCpf(QStringLiteral("111444777")), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(erpdb::demo::formatCpf(QStringLiteral("529982247")), QStringLiteral("529.982.247-25"));
}

TEST(DemoRandom, IsTheSameSequenceForTheSameSeed) {
    // The generators a and b share seed 7 and must agree at each of the 100 steps, while c has
    // seed 8 and only has to differ somewhere.
    erpdb::demo::DemoRandom a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint64_t x = a.next();
        EXPECT_EQ(x, b.next());
        // One equal value from two seeds would be no error, so the differences are gathered over
        // the loop. Once differs is true the || no longer calls c.next(); until then c has
        // advanced in step with a.
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
}

// Turns the generated rows into one long text, so that two databases can be compared with a single
// string comparison. The tests on this fixture call generateDemo themselves, with their own
// options, on the schema the base fixture provides.
class Demo : public ErpDatabase {
protected:
    // Every client row as text, in code order.
    static QString clients(ora::Session& s) {
        // The ORDER BY is needed for the comparison: without it the database may return equal rows
        // in another order and two equal databases would seem to differ. The registration date is
        // among the columns, so it has to repeat for a seed as well.
        const ora::ExecResult r = s.execute(QStringLiteral(
            "SELECT CODIGO_ENTIDADE, NOME, FANTASIA, TIPO_PESSOA, CPF_CNPJ, CIDADE, UF, CEP, ATIVA, DATA_CADASTRO "
            "FROM TORQA_VEN.ENTIDADE ORDER BY CODIGO_ENTIDADE"));
        QString out;
        for (const auto& row : r.resultSet.rows) {
            // The bar after each value and the line break after each row keep the borders visible.
            // Without them the values "ab", "c" and "a", "bc" would give the same text.
            for (const Variant& v : row)
                out += v.toString() + QLatin1Char('|');
            out += QLatin1Char('\n');
        }
        return out;
    }
};

// Every row of the tables the order step writes, as text, in key order.
QString orderRows(ora::Session& s) {
    // SELECT * brings a column added later into the comparison without a change here. Each query
    // sorts by its table's key for the same reason as in clients(), and a further table the order
    // step fills needs its own line.
    const char* const queries[] = {
        "SELECT * FROM TORQA_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO",
        "SELECT * FROM TORQA_VEN.ITEM_PEDIDO ORDER BY SEQUENCIAL_ITEM_PEDIDO",
        "SELECT * FROM TORQA_VEN.ROMANEIO ORDER BY SEQUENCIAL_ROMANEIO",
        "SELECT * FROM TORQA_MAT.NOTA_SAIDA ORDER BY SEQUENCIAL_NOTA_SAIDA",
        "SELECT * FROM TORQA_FIN.CLIENTE ORDER BY CODIGO_CLIENTE",
        "SELECT * FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE ORDER BY ID_PEDIDO_DISTRIBUICAO_REDE",
        "SELECT * FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO ORDER BY ID_HISTORICO_TRANSACAO_CARTAO",
    };
    QString out;
    // The loop reads rows straight out of the result of execute(). A result returned by value
    // stays alive for the whole loop because rows is reached through plain data members; a getter
    // in between that returns a reference could leave the loop on destroyed rows.
    for (const char* q : queries)
        for (const auto& row : s.execute(QString::fromLatin1(q)).resultSet.rows) {
            for (const Variant& v : row)
                out += v.toString() + QLatin1Char('|');
            out += QLatin1Char('\n');
        }
    return out;
}

TEST_F(Demo, SameSeedSameRowsOtherSeedOtherRows) {
    // Small counts keep the test quick, as the demo is generated three times: here, and twice more
    // by the lambda below. The lambda copies these options and replaces only the seed, so the seed
    // is the one thing that can make the texts differ.
    erpdb::demo::DemoOptions options;
    options.seed = 99;
    options.clients = 15;
    options.orders = 150;
    const auto summary = erpdb::demo::generateDemo(admin(), options, QStringLiteral("ADMIN"));
    EXPECT_EQ(summary.clients, 15);
    // the options' orders are the first plant's; the load-list step's are the second's
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO WHERE CODIGO_EMPRESA = 1")).toInt(), 150);
    // Client rows first, then order rows, the same order in which the lambda joins them; the two
    // must stay alike for the comparison to mean anything.
    const QString first = clients(admin()) + orderRows(admin());
    // The summary counts the orders of both plants, so it is compared with the whole table and not
    // with the 150 asked for.
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO")).toInt(), summary.orders);

    // A second database with the same seed.
    auto other = [&](uint64_t seed) {
        ora::OpenOptions o;
        // Static, so the number goes on counting between calls and each database gets its own
        // name. With cache=shared, two connections that open the same in-memory name see the same
        // data, and a reused name could meet rows that are already there.
        static int n = 0;
        o.file = QStringLiteral("file:erpdb_demo_other_%1?mode=memory&cache=shared").arg(++n);
        o.user = QStringLiteral("ADMIN");
        o.trusted = true;
        auto s = ora::Session::open(o);
        // A new in-memory database has no tables, so the schema has to be created before the
        // generator can fill it.
        erpdb::createSchema(*s);
        erpdb::demo::DemoOptions opt = options;
        opt.seed = seed;
        erpdb::demo::generateDemo(*s, opt, QStringLiteral("ADMIN"));
        return clients(*s) + orderRows(*s);
    };
    // Compared with == inside EXPECT_TRUE, because EXPECT_EQ would print both full dumps when they
    // differ.
    EXPECT_TRUE(other(99) == first);
    EXPECT_FALSE(other(100) == first);
}

// checkDemoOptions returns a message, and an empty one means the options are accepted. The cases
// sit on both sides of the limits: 1 client passes and 0 does not, 1000000 orders pass and 1000001
// do not. Orders and load lists are judged together: with 3 lists, 6 orders pass and 5 are
// refused, which fits two orders to a list, while 0 lists with 0 orders is fine.
TEST(DemoOptions, RefusesWhatMakesNoCompany) {
    struct Case {
        int clients, loadLists, orders;
        bool ok;
    };
    const Case cases[] = {
        {24, 3, 120, true},   {1, 3, 6, true},     {24, 0, 0, true},       {24, 3, 1000000, true},
        {0, 3, 120, false},   {24, 3, 5, false},   {24, 3, 1000001, false}, {24, -1, 120, false},
        {100001, 3, 120, false},
    };
    for (const Case& c : cases) {
        erpdb::demo::DemoOptions o;
        o.clients = c.clients;
        o.loadLists = c.loadLists;
        o.orders = c.orders;
        // The three numbers are printed with a failure, since the line number is the same for all
        // the cases.
        EXPECT_EQ(erpdb::demo::checkDemoOptions(o).isEmpty(), c.ok) << c.clients << " " << c.loadLists << " " << c.orders;
    }
}

TEST_F(Demo, RefusedOptionsWriteNothing) {
    erpdb::demo::DemoOptions o;
    // Too few orders for the demo. The exception alone would not show that the check comes before
    // the first write, so the company table is counted afterwards.
    o.orders = 3;
    EXPECT_THROW(erpdb::demo::generateDemo(admin(), o, QStringLiteral("ADMIN")), base::Exception);
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_FIS.EMPRESA")).toInt(), 0);

    // Inside a caller's transaction the demo would commit it (its sequences are DDL): refused,
    // and the caller's work stays pending.
    admin().startTransaction();
    // This row stands for the caller's own unfinished work. If the generator had committed before
    // it refused, the rollback below could not remove the row and the count would be 1 instead of
    // 0. inTransaction() shows that the refusal did not roll the work back either.
    admin().execute(QStringLiteral("INSERT INTO TORQA.PERMISSAO_PROGRAMA (USERNAME, PROGRAMA) VALUES ('X', 'Y')"));
    EXPECT_THROW(erpdb::demo::generateDemo(admin(), {}, QStringLiteral("ADMIN")), base::Exception);
    EXPECT_TRUE(admin().inTransaction());
    admin().rollback();
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA.PERMISSAO_PROGRAMA")).toInt(), 0);
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_FIS.EMPRESA")).toInt(), 0);
}

// The default demo, once for the tests that only read it.
class DefaultDemo : public ErpDatabase {
protected:
    // GoogleTest calls SetUp before each test, so every test on this fixture gets a freshly
    // generated demo and may use up sequence numbers without disturbing another. The base SetUp
    // has to run first, because admin() is used right after it.
    void SetUp() override {
        ErpDatabase::SetUp();
        summary = erpdb::demo::generateDemo(admin(), {}, QStringLiteral("ADMIN"));
    }
    // Expects a query that returns a single number, such as SELECT COUNT(*); the tables of cases
    // below are built on that.
    int count(const QString& sql) { return int(scalar(admin(), sql).toInt()); }
    // What generateDemo reported, kept so that a test can compare it with the rows really stored.
    erpdb::demo::DemoSummary summary;
};

TEST_F(DefaultDemo, HasEverySituationTheOrderListShows) {
    // The order list's situation, by its rules, over the stored columns.
    const QString situations = QStringLiteral(R"(
        SELECT DISTINCT
          CASE WHEN FECHADO = 1 AND SITUACAO = 'E' AND ITENS > 0 AND VALOR >= MINIMO THEN 'Pendente'
               WHEN SITUACAO NOT IN ('C', 'F', 'R') AND (FECHADO = 0 OR ITENS = 0 OR (ESPECIES <> 1 AND VALOR < MINIMO)
                    OR SITUACAO_SINTEGRA = 'N') THEN 'Incompleto'
               WHEN SITUACAO = 'A' AND ITENS = EXPEDIDOS THEN 'Expedido'
               WHEN SITUACAO = 'A' AND (QTD_EXPEDIDA <> 0 OR QTD_PESO <> 0) THEN 'Em Expedição'
               WHEN SITUACAO = 'A' THEN 'Aprovado'
               WHEN SITUACAO = 'C' THEN 'Cancelado'
               WHEN SITUACAO = 'F' THEN 'Faturado'
               WHEN SITUACAO = 'R' THEN 'Reprovado' END SITUACAO_PED
          FROM (SELECT P.SITUACAO, NVL(P.FECHADO, 0) FECHADO, P.SITUACAO_SINTEGRA,
                       (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) ITENS,
                       (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                           AND I.EXPEDIDO = 1) EXPEDIDOS,
                       (SELECT NVL(SUM(I.QUANTIDADE_EXPEDIDO), 0) FROM TORQA_VEN.ITEM_PEDIDO I
                         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QTD_EXPEDIDA,
                       (SELECT NVL(SUM(I.QUANTIDADE_PESO), 0) FROM TORQA_VEN.ITEM_PEDIDO I
                         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QTD_PESO,
                       (SELECT NVL(SUM(ROUND(DECODE(I.EXPEDIDO, 1, NVL(I.QUANTIDADE_PESO, I.QUANTIDADE), I.QUANTIDADE)
                                                  * I.VALOR_UNITARIO, 2)), 0)
                          FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR,
                       NVL((SELECT R.PEDIDO_MINIMO FROM TORQA_FIN.ESPECIE_COBRANCA_REPRES R
                             WHERE R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
                               AND R.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) MINIMO,
                       (SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE E
                         WHERE E.CODIGO_CLIENTE = P.CODIGO_CLIENTE) ESPECIES
                  FROM TORQA_VEN.PEDIDO P)
         ORDER BY 1)");
    QStringList found;
    for (const auto& row : admin().execute(situations).resultSet.rows)
        found << row.at(0).toString();
    // Both sides are in the order of ORDER BY 1, so a new situation belongs at its sorted place in
    // this text. The comparison also catches an order that no branch covers: its CASE gives NULL,
    // which DISTINCT keeps as a ninth entry.
    EXPECT_EQ(found.join(QLatin1Char(',')),
              QStringLiteral("Aprovado,Cancelado,Em Expedição,Expedido,Faturado,Incompleto,Pendente,Reprovado"));
}

// Each query describes one business case by the rows that make it up, across all the tables
// involved, and must find at least one. Only presence is asked for, not a number, so the generator
// may change its quantities as long as no case disappears.
TEST_F(DefaultDemo, HasEveryBusinessCaseAndLoadListState) {
    struct Case {
        // Printed when the check fails, to name the missing case.
        const char* what;
        // Must return one number, greater than zero when the case is present.
        const char* sql;
    };
    // Two queries subtract 1 because a single value is not enough for them. For the sales teams,
    // NVL turns "no team" into 0, so orders with no team and orders of team 4 give 2 - 1 = 1,
    // while one value alone gives 0 and fails. For the permitted companies, at least two rows are
    // needed. The invoice the documents print is looked for among orders above 6, since the first
    // six belong to the fixed load lists.
    const Case cases[] = {
        {"waiting for a price release",
         "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P, TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.LIBERACAO_PRECO L "
         "WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO "
         "AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND L.PRECO_LIBERADO = I.VALOR_UNITARIO AND L.VENDA_LIBERADA = 0 "
         "AND I.VALOR_UNITARIO < I.PRECO_MINIMO AND P.SITUACAO = 'E' AND P.FECHADO = 1"},
        {"price released",
         "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P, TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.ITEM_PEDIDO_LOG G, "
         "TORQA_VEN.LIBERACAO_PRECO L WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND G.SEQUENCIAL_ITEM_PEDIDO = "
         "I.SEQUENCIAL_ITEM_PEDIDO AND G.LIBERACAO = 1 AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO "
         "AND L.VENDA_LIBERADA = 1 AND P.SITUACAO = 'A'"},
        {"waiting for a credit release",
         "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P, TORQA_FIN.LIMITE_SOLICITACAO S, TORQA_FIN.CLIENTE C "
         "WHERE S.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND S.SITUACAO = 'P' AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE "
         "AND P.VALOR_TOTAL > 0 AND C.LIMITE_CREDITO < S.VALOR_SOLICITADO AND P.SITUACAO = 'E'"},
        {"distributed over a store chain, store orders generated",
         "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P, TORQA_VEN.PEDIDO L, TORQA_VEN.ITEM_PEDIDO I, "
         "TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D WHERE P.DISTRIBUICAO_REDE = 1 AND L.SEQUENCIAL_PEDIDO_ORIGEM = P.SEQUENCIAL_PEDIDO "
         "AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO "
         "AND D.CODIGO_CLIENTE_1 = L.CODIGO_CLIENTE"},
        {"card payment waiting", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO WHERE CARTAO_SITUACAO = 'P' AND URL_LINK IS NOT NULL"},
        {"card payment approved", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P, TORQA_VEN.HISTORICO_TRANSACAO_CARTAO H "
                                  "WHERE P.CARTAO_SITUACAO = 'A' AND H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND H.OPERACAO = 'C'"},
        {"card payment refused", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P, TORQA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO M "
                                 "WHERE P.CARTAO_SITUACAO = 'R' AND M.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"},
        {"card payment cancelled", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO WHERE CARTAO_SITUACAO = 'C'"},
        {"re-invoiced", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P, TORQA_VEN.BOLETIM_PEDIDO_REFATURADO B, "
                        "TORQA_VEN.BOLETIM_OCORRENCIA_DEV O, TORQA_MAT.NOTA_SAIDA N WHERE B.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
                        "AND O.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV AND N.SEQUENCIAL_PEDIDO = O.SEQUENCIAL_PEDIDO "
                        "AND P.PEDIDO_REFATURADO = 1 AND P.ORIGEM = 'R' AND EXISTS (SELECT 1 FROM TORQA_MAT.NOTA_ENTRADA E "
                        "WHERE E.SEQUENCIAL_NOTA_ENTRADA = P.NOTA_DEVOLUCAO AND E.CODIGO_CLIENTE = P.CODIGO_CLIENTE)"},
        {"cancelled with a reason", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO WHERE SITUACAO = 'C' AND DATA_CANCELAMENTO IS NOT NULL "
                                    "AND SEQUENCIAL_MOTIVO_CANCELAMENTO IS NOT NULL"},
        {"orders of a sales team and outside any", "SELECT COUNT(DISTINCT NVL(ID_EQUIPE_VENDA, 0)) - 1 FROM TORQA_VEN.PEDIDO"},
        {"open load list with orders", "SELECT COUNT(*) FROM TORQA_VEN.ROMANEIO R WHERE LIBERADO = 0 AND EXPEDIDO = 0 AND "
                                       "EXISTS (SELECT 1 FROM TORQA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)"},
        {"open load list in use on a loading screen", "SELECT COUNT(*) FROM TORQA_VEN.ROMANEIO WHERE LIBERADO = 0 AND USUARIO_VISTO IS NOT NULL"},
        {"released load list", "SELECT COUNT(*) FROM TORQA_VEN.ROMANEIO WHERE LIBERADO = 1 AND EXPEDIDO = 0"},
        {"shipped load list", "SELECT COUNT(*) FROM TORQA_VEN.ROMANEIO WHERE EXPEDIDO = 1"},
        {"invoice with its e-invoice", "SELECT COUNT(*) FROM TORQA_MAT.NOTA_SAIDA N, TORQA_NFE.NOTA_FISCAL F "
                                       "WHERE F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND F.SEQUENCIAL_NOTA = N.SEQUENCIAL_NOTA_SAIDA "
                                       "AND LENGTH(F.CHAVE_ACESSO) = 44"},
        {"invoice as the documents print it", "SELECT COUNT(*) FROM TORQA_MAT.NOTA_SAIDA N, TORQA_VEN.ROMANEIO R, "
                                              "TORQA_VEN.ITEM_SAIDA_PRODUTO I, TORQA_VEN.PRODUTO P WHERE R.SEQUENCIAL_ROMANEIO = "
                                              "N.SEQUENCIAL_ROMANEIO AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND "
                                              "P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND P.DESCRICAO_FATURAMENTO IS NOT NULL "
                                              "AND P.ESPECIE_VOLUME IS NOT NULL AND R.EXPEDIDO = 1 AND N.SEQUENCIAL_PEDIDO > 6"},
        {"blocked client", "SELECT COUNT(*) FROM TORQA_FIN.CLIENTE C, TORQA_FIN.SITUACAO_CLIENTE S WHERE "
                           "S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE AND S.BLOQUEIA_PEDIDO = 1"},
        {"client with two delivery places", "SELECT COUNT(*) FROM (SELECT CODIGO_CLIENTE FROM TORQA_FIN.LOCAL_ENTREGA "
                                            "GROUP BY CODIGO_CLIENTE HAVING COUNT(*) = 2)"},
        {"client with one payment species", "SELECT COUNT(*) FROM (SELECT CODIGO_CLIENTE FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE "
                                            "GROUP BY CODIGO_CLIENTE HAVING COUNT(*) = 1)"},
        {"product sold by the unit with its conversion and stock",
         "SELECT COUNT(*) FROM TORQA_VEN.PRODUTO P, TORQA_MAT.CONVERSAO_UNIDADE V, TORQA_MAT.SALDO_ESTOQUE S "
         "WHERE P.CODIGO_UNIDADE_MEDIDA = 'UN' AND V.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND V.CODIGO_UNIDADE_MEDIDA = 'UN' "
         "AND S.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"},
        {"cancelled price table", "SELECT COUNT(*) FROM TORQA_VEN.TABELA_PRECO WHERE CANCELADO = 1"},
        {"companies the users may work in", "SELECT COUNT(*) - 1 FROM TORQA.EMPRESAS_PERMITIDAS"},
    };
    // EXPECT_GT lets the loop go on after a failure, so one run names every missing case.
    // fromLatin1 is exact here because the statements are plain ASCII; accented text in one of
    // them would need another conversion.
    for (const Case& c : cases)
        EXPECT_GT(count(QString::fromLatin1(c.sql)), 0) << c.what;
}

// The counterpart of the test before: there each query must find something, here none may. A query
// over an empty table would also count 0, so this test relies on the other one to prove that the
// rows exist.
TEST_F(DefaultDemo, EveryReferenceLeadsToARow) {
    // Each query counts rows whose reference finds nothing (or contradicts the row it finds).
    struct Case {
        // Names the broken relation in the failure message.
        const char* what;
        // Counts the offending rows, so 0 is the good result.
        const char* sql;
    };
    // References that may be empty, such as the team or the load list, are filtered with IS NOT
    // NULL first, or every order without one would count as broken. The region uses NVL instead,
    // because a comparison with NULL is never true and would hide an order that lacks its region.
    // For order totals, an item of unit type U is priced by average weight: 10 pieces of 2.5 at
    // 8.00 make 200.00. The 0.005 tolerance absorbs floating-point noise but not a wrong cent.
    const Case cases[] = {
        {"item without order", "SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO I WHERE NOT EXISTS "
                               "(SELECT 1 FROM TORQA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO)"},
        {"item of an unknown product", "SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO I WHERE NOT EXISTS "
                                       "(SELECT 1 FROM TORQA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)"},
        {"order without items", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P WHERE NOT EXISTS "
                                "(SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"},
        {"order of an unknown client", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P WHERE NOT EXISTS (SELECT 1 FROM TORQA_FIN.CLIENTE C, "
                                       "TORQA_VEN.ENTIDADE E WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE "
                                       "AND E.CODIGO_ENTIDADE = C.CODIGO_CLIENTE)"},
        {"order of a representative the client does not have",
         "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P WHERE NOT EXISTS (SELECT 1 FROM TORQA_FIN.CLIENTE_REPRESENTANTE R "
         "WHERE R.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE)"},
        {"order in a region other than its client's", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P, TORQA_FIN.CLIENTE C WHERE "
                                                      "C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND NVL(P.SEQUENCIAL_REGIAO_VENDA, 0) <> C.SEQUENCIAL_REGIAO_VENDA"},
        {"order with a price table the representative may not use",
         "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P WHERE NOT EXISTS (SELECT 1 FROM TORQA_VEN.TABELA_PRECO_REPRESENTANTE T "
         "WHERE T.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO AND T.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE)"},
        {"order with a species the client may not pay with",
         "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P WHERE NOT EXISTS (SELECT 1 FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE E "
         "WHERE E.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA)"},
        {"order with an unknown payment condition", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P WHERE NOT EXISTS (SELECT 1 FROM "
                                                    "TORQA_VEN.CONDICAO_PAGAMENTO C WHERE C.SEQUENCIAL_CONDICAO_PAGAMENTO = "
                                                    "P.SEQUENCIAL_CONDICAO_PAGAMENTO AND C.CODIGO_CONDICAO_PAGAMENTO = P.CODIGO_CONDICAO_PAGAMENTO)"},
        {"order delivered to another client's place", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P WHERE NOT EXISTS (SELECT 1 FROM "
                                                      "TORQA_FIN.LOCAL_ENTREGA L WHERE L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA "
                                                      "AND L.CODIGO_CLIENTE = P.CODIGO_CLIENTE)"},
        {"order of a team its representative is not in",
         "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P WHERE P.ID_EQUIPE_VENDA IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
         "TORQA_VEN.EQUIPE_VENDA_MEMBRO M WHERE M.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA AND M.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE)"},
        {"order on an unknown load list", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO IS NOT NULL AND NOT EXISTS "
                                          "(SELECT 1 FROM TORQA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO)"},
        {"shipped order on a load list not shipped", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P, TORQA_VEN.ROMANEIO R WHERE "
                                                     "R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND P.EXPEDIDO = 1 AND R.EXPEDIDO = 0"},
        {"invoice of an order not invoiced", "SELECT COUNT(*) FROM TORQA_MAT.NOTA_SAIDA N, TORQA_VEN.PEDIDO P WHERE "
                                             "P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND (P.SITUACAO <> 'F' OR N.CODIGO_CLIENTE <> P.CODIGO_CLIENTE)"},
        {"invoiced order without invoice", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P WHERE P.SITUACAO = 'F' AND NOT EXISTS "
                                           "(SELECT 1 FROM TORQA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"},
        {"invoice item of an unknown invoice", "SELECT COUNT(*) FROM TORQA_VEN.ITEM_SAIDA_PRODUTO I WHERE NOT EXISTS "
                                               "(SELECT 1 FROM TORQA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA)"},
        {"order total other than its items'", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO > 6 AND "
                                              "ABS(P.VALOR_TOTAL - (SELECT SUM(ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE * I.PESO_MEDIO_ESTOQUE, "
                                              "I.QUANTIDADE) * I.VALOR_UNITARIO, 2)) FROM TORQA_VEN.ITEM_PEDIDO I "
                                              "WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)) > 0.005"},
        {"store order of an unknown distribution", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO L WHERE L.SEQUENCIAL_PEDIDO_ORIGEM IS NOT NULL "
                                                   "AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = "
                                                   "L.SEQUENCIAL_PEDIDO_ORIGEM AND P.DISTRIBUICAO_REDE = 1)"},
        {"store outside the chain", "SELECT COUNT(*) FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I, "
                                    "TORQA_VEN.PEDIDO P, TORQA_FIN.CLIENTE H, TORQA_FIN.CLIENTE S WHERE I.SEQUENCIAL_ITEM_PEDIDO = "
                                    "D.SEQUENCIAL_ITEM_PEDIDO AND P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND H.CODIGO_CLIENTE = "
                                    "P.CODIGO_CLIENTE AND S.CODIGO_CLIENTE = D.CODIGO_CLIENTE_1 AND S.CGC_MATRIZ <> H.CGC"},
        {"price of a product without a table row", "SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PEDIDO P WHERE "
                                                   "P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PEDIDO > 6 AND NOT EXISTS "
                                                   "(SELECT 1 FROM TORQA_VEN.ITEM_PRECO T WHERE T.SEQUENCIAL_TABELA_PRECO = "
                                                   "P.SEQUENCIAL_TABELA_PRECO AND T.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
                                                   "AND T.PRECO = I.VALOR_UNITARIO_TABELA)"},
        {"product without material", "SELECT COUNT(*) FROM TORQA_VEN.PRODUTO P WHERE NOT EXISTS (SELECT 1 FROM TORQA_MAT.MATERIAL M "
                                     "WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL)"},
        {"client without entity", "SELECT COUNT(*) FROM TORQA_FIN.CLIENTE C WHERE NOT EXISTS (SELECT 1 FROM TORQA_VEN.ENTIDADE E "
                                  "WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND E.NOME = C.RAZAO_SOCIAL)"},
        {"representative without entity", "SELECT COUNT(*) FROM TORQA_FIN.REPRESENTANTE R WHERE NOT EXISTS (SELECT 1 FROM "
                                          "TORQA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND E.CODIGO_ENTIDADE = R.CODIGO_REPRESENTANTE)"},
    };
    // As above, the loop goes on after a failure and lists all the broken relations in one run.
    for (const Case& c : cases)
        EXPECT_EQ(count(QString::fromLatin1(c.sql)), 0) << c.what;
}

// The formula pairs orders with lists: orders 1 and 2 give (1+1)/2 = 1 and 1.5 cut to 1, orders 5
// and 6 give 3 and 3.5 cut to 3. The count must be exactly 6, so a missing order fails as well as
// one on the wrong list.
TEST_F(DefaultDemo, KeepsThePrintedLoadListsAndGoesOnFromItsKeys) {
    // Load lists 1 to 3 carry orders 1-2 (edible), 3-4 (inedible) and 5-6 (mixed).
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO <= 6 AND "
                                   "SEQUENCIAL_ROMANEIO = TRUNC((SEQUENCIAL_PEDIDO + 1) / 2)")), 6);
    // Looks for the wrong kind of product and expects none: no inedible item in the orders of list
    // 1, and below no edible one in those of list 2.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PRODUTO P WHERE "
                                   "P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO IN (1, 2) AND P.COMESTIVEL = 0")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PRODUTO P WHERE "
                                   "P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO IN (3, 4) AND P.COMESTIVEL = 1")), 0);
    // 120 is the default number of orders and applies to company 1 alone; the summary on the next
    // line covers both companies.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO WHERE CODIGO_EMPRESA = 1")), 120);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO")), summary.orders);
    // The next keys the sequences give are free.
    const char* const keys[][3] = {
        {"TORQA_VEN.SQ_PEDIDO", "TORQA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO"},
        {"TORQA_VEN.SQ_ITEM_PEDIDO", "TORQA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO"},
        {"TORQA_VEN.SQ_ROMANEIO", "TORQA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO"},
        {"TORQA_MAT.SQ_NOTA_SAIDA", "TORQA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA"},
        {"TORQA_VEN.SQ_ENTIDADE", "TORQA_VEN.ENTIDADE", "ID_ENTIDADE"},
        {"TORQA_VEN.SQ_PRODUTO", "TORQA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO"},
    };
    // The next value must be exactly one above the highest stored key: with 170 as the highest,
    // NEXTVAL gives 171 and the difference is 1. A result of 0 or less would mean a key already
    // passed or in use, and more than 1 a gap. NEXTVAL uses up the number it returns, so each
    // sequence is asked only once. In arg(), %1 is the sequence, %2 the table and %3 the column,
    // although %3 appears before %2 in the statement.
    for (const auto& k : keys)
        EXPECT_EQ(count(QStringLiteral("SELECT %1.NEXTVAL - (SELECT MAX(%3) FROM %2) FROM DUAL").arg(QLatin1String(k[0]), QLatin1String(k[1]), QLatin1String(k[2]))), 1)
            << k[0];
}

// Generates the default demo itself, with ADMIN as the host's user, and checks the master data
// around the orders: companies, logo, staff and inactive entries.
TEST_F(Demo, HasTwoCompaniesStaffForEveryLoginAndSomethingInactive) {
    const auto summary = erpdb::demo::generateDemo(admin(), {}, QStringLiteral("ADMIN"));
    EXPECT_EQ(summary.companies, 2);
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_FIS.EMPRESA WHERE CODIGO_EMPRESA IN (1, 2)")).toInt(), 2);
    const Variant logo = scalar(admin(), QStringLiteral("SELECT LOGOTIPO FROM TORQA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    // ASSERT stops the test here, because reading the value as a blob makes sense only if it is
    // one.
    ASSERT_EQ(logo.type(), Variant::Type::Blob);
    // A Windows bitmap starts with the two bytes "BM", so the stored logo is at least recognisable
    // as an image file.
    EXPECT_TRUE(logo.rawBlob().startsWith("BM"));

    // The host's user and every demo login have a staff row; the host's has every permission.
    QStringList logins{QStringLiteral("ADMIN")};
    // The logins come from the generator's own list, so a demo user added there is checked here
    // without a change.
    for (const auto& u : erpdb::demo::demoUsers())
        logins << u.username;
    // Exactly one staff row for each login: 0 would leave the user without staff data, and 2 would
    // make a lookup by USERNAME ambiguous.
    for (const QString& login : logins)
        EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_RH.FUNCIONARIO WHERE USERNAME = '%1'").arg(login)).toInt(), 1)
            << login.toStdString();
    // Adding the two flags checks both at once, as 1 + 1 = 2 only when each is set. VENDAS below
    // must have 0 for reopening orders, so the demo shows a user with the permission and one
    // without.
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT PERMITE_REABRIR_PEDIDO + CANCELAR_PEDIDO FROM TORQA_RH.FUNCIONARIO "
                                             "WHERE USERNAME = 'ADMIN'")).toInt(), 2);
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT PERMITE_REABRIR_PEDIDO FROM TORQA_RH.FUNCIONARIO "
                                             "WHERE USERNAME = 'VENDAS'")).toInt(), 0);

    EXPECT_GT(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ENTIDADE WHERE ATIVA = 0")).toInt(), 0);
    EXPECT_GT(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.CATEGORIA_PEDIDO WHERE ATIVA = 0")).toInt(), 0);
    // Exactly one category may be the default; with none or several, a new order would have no
    // clear category to start from.
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.CATEGORIA_PEDIDO WHERE CATEGORIA_DEFAULT = 1")).toInt(), 1);
}

}  // namespace
