// The server routines of the order, price, credit, stock and invoice packages, through SQL and
// PL/SQL as the module calls them, on rows set up per test.
#include "ErpdbFixture.h"

#include "platform/base/Exceptions.h"

#include <QStringList>

using base::Variant;
using erpdb::testing::ErpDatabase;

namespace {

// Fixture for the routine tests: its helpers turn query results and errors into plain strings, so
// that an expectation fits on one line. The tests reuse the same keys (product 1, order 1, client
// 1001), so they count on starting without the rows of another test.
class ServerRoutines : public ErpDatabase {
protected:
    // Runs on the fixture's admin session, as rows() does, so what is written here can be read
    // there even from session-private tables. A database error is not caught and fails the test.
    void run(const QString& sql) { admin().execute(sql); }
    // Runs the statements in the order given and stops at the first that fails, so parent rows
    // have to come before the rows that point to them. The text is read as UTF-8 because names
    // such as 'Frigorífico' carry accents.
    void run(std::initializer_list<const char*> statements) {
        for (const char* sql : statements) run(QString::fromUtf8(sql));
    }

    // Every row of a query, columns joined by "|", rows by ";", NULL as "-".
    QString rows(const QString& sql) {
        const ora::ExecResult r = admin().execute(sql);
        QStringList out;
        // Floats are written with up to 15 significant digits and no trailing zeros, so 415 prints
        // as "415" and small binary noise disappears. The other types use their own text form.
        for (const auto& row : r.resultSet.rows) {
            QStringList cells;
            for (const Variant& v : row)
                cells << (v.isNull()                          ? QStringLiteral("-")
                          : v.type() == Variant::Type::Float ? QString::number(v.toFloat(), 'g', 15)
                                                              : v.toString());
            out << cells.join(QLatin1Char('|'));
        }
        // A query without rows gives an empty string, while one row holding a single NULL gives
        // "-". The tests rely on that difference, for example to tell "no price row" from "no
        // price".
        return out.join(QLatin1Char(';'));
    }

    // The error text a statement fails with; empty when it runs.
    QString errorOf(const QString& sql) {
        // Catches database errors only. Another kind of exception passes through and fails the
        // test instead of being compared as text.
        try {
            run(sql);
        } catch (const base::EDatabaseError& e) {
            return e.Message();
        }
        // A null QString compares equal to an empty one, so callers test for success with
        // QString().
        return QString();
    }

    // Registers companies 1 and 2. Tests that need an unknown company use another number, such as
    // 3, 7 or 9.
    void companies() {
        run({"INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Matriz')",
             "INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Frigorífico Filial')"});
    }
};

// ---------------------------------------------------------------- schema-level functions

TEST_F(ServerRoutines, SoNumeroKeepsTheDigits) {
    // The arguments are SQL text with their own quotes, which lets the last case pass the keyword
    // NULL. Text without digits comes back as "-", that is NULL, because Oracle treats an empty
    // string as NULL.
    const struct {
        const char* argument;
        const char* expected;
    } cases[] = {
        {"'12.345.678/0001-95'", "12345678000195"},
        {"'SP 110.042.490.114'", "110042490114"},
        {"'sem dígitos'", "-"},
        {"NULL", "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows(QStringLiteral("SELECT TORQA.SO_NUMERO(%1) FROM DUAL").arg(QLatin1String(c.argument))),
                  QString::fromUtf8(c.expected))
            << c.argument;
}

TEST_F(ServerRoutines, GrossWeightAddsThePackageTareAndTheExtraTare) {
    // The package tare is the gross weight less the net weight. Product 1 has 20.75 - 20 = 0.75,
    // product 2 has no gross weight, and product 3 would come to 9 - 10 = -1.
    run({"INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PESO_BRUTO) "
         "VALUES (1, '1', 'Picanha', 20, 20.75)",
         "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO) VALUES (2, '2', 'Miúdos', 10)",
         "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PESO_BRUTO) "
         "VALUES (3, '3', 'Erro de cadastro', 10, 9)"});
    // The arguments are product, net weight, extra tare and number of packages. The second case is
    // 400 + 20 x 0.75 + 2.5 = 417.5. The third is 400.1234 + 0.75 = 400.8734, rounded to three
    // decimals. A NULL net weight gives NULL even though the tare is known.
    const struct {
        const char* args;
        const char* expected;
    } cases[] = {
        {"1, 400, 0, 20", "415"},      // 20 boxes of 0.75 kg tare
        {"1, 400, 2.5, 20", "417.5"},  // and a pallet
        {"1, 400.1234, 0, 1", "400.873"},
        {"2, 100, 0, 10", "100"},      // no gross weight: no package tare
        {"3, 100, 0, 10", "100"},      // a negative tare counts 0
        {"99, 100, 1, 10", "101"},     // unknown product
        {"1, NULL, 0, 20", "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows(QStringLiteral("SELECT TORQA_VEN.PESO_BRUTO_PRODUTO(%1) FROM DUAL").arg(QLatin1String(c.args))),
                  QString::fromUtf8(c.expected))
            << c.args;
}

TEST_F(ServerRoutines, OrderWeightUsesTheWeighedQuantityElseTheAverageWeight) {
    // One item for each source of weight: item 1 has a weighed quantity of 183.5, item 2 has its
    // own average of 20 that goes before the product's 18, and item 3 has neither and falls back
    // to the product. The sum is 183.5 + 2 x 20 + 1 x 18 = 241.5.
    run({"INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO) VALUES (1, '1', 'Alcatra', 18)",
         "INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (1, 1, 1001)",
         "INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_PESO) "
         "VALUES (1, 1, 1, 10, 183.5)",
         "INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO_MEDIO) "
         "VALUES (2, 1, 1, 2, 20)",
         "INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (3, 1, 1, 1)"});
    // Order 2 does not exist and gives 0, not NULL, so a caller can add the result without a
    // guard.
    EXPECT_EQ(rows(QStringLiteral("SELECT TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(1), TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(2) FROM DUAL")),
              QStringLiteral("241.5|0"));
}

TEST_F(ServerRoutines, EquipmentDescriptionAndCompanyPermission) {
    companies();
    // The user name '*' grants a company to all users. Company 3 is granted to OUTRO without being
    // registered in EMPRESA, which the view checks below make use of.
    run({"INSERT INTO TORQA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO) VALUES (7, 'CAMINHÃO BAÚ FRIGORÍFICO')",
         "INSERT INTO TORQA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('ADMIN', 1)",
         "INSERT INTO TORQA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('*', 2)",
         "INSERT INTO TORQA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('OUTRO', 3)"});
    // An unknown equipment code gives NULL and raises no error.
    EXPECT_EQ(rows(QStringLiteral("SELECT TORQA_FRO.DESCRICAO_EQUIPAMENTO(7), TORQA_FRO.DESCRICAO_EQUIPAMENTO(8) FROM DUAL")),
              QStringLiteral("CAMINHÃO BAÚ FRIGORÍFICO|-"));
    // The function judges the user of the session, here ADMIN: company 1 by its own row, 2 by the
    // '*' row, and 3 refused because its row names OUTRO.
    EXPECT_EQ(rows(QStringLiteral("SELECT TORQA.PERMISSAO_EMPRESA(1), TORQA.PERMISSAO_EMPRESA(2), TORQA.PERMISSAO_EMPRESA(3) FROM DUAL")),
              QStringLiteral("1|1|0"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO_EMPRESA FROM TORQA.EMPRESAS_PERMITIDAS ORDER BY 1")), QStringLiteral("1;2"));
    auto other = open(QStringLiteral("OUTRO"));
    // Executed directly because rows() is tied to the admin session, and the point here is what
    // another user sees.
    const ora::ExecResult r = other->execute(QStringLiteral("SELECT CODIGO_EMPRESA FROM TORQA.EMPRESAS_PERMITIDAS ORDER BY 1"));
    // ASSERT because the next line reads the first row, which would be out of range on an empty
    // result.
    ASSERT_EQ(r.resultSet.rows.size(), 1u);  // company 3 is not registered; 2 is everyone's
    EXPECT_EQ(r.resultSet.rows[0][0].toString(), QStringLiteral("2"));
}

// ---------------------------------------------------------------- TORQA_FIN

TEST_F(ServerRoutines, BusinessDaySkipsWeekendsAndTheCompanysHolidays) {
    // A holiday without a company counts for all of them. 08/03/2024 is a Friday and 11/03/2024
    // the Monday after it, so together with the weekend they form one long gap for company 1.
    run({"INSERT INTO TORQA_FIN.FERIADO (DATA, CODIGO_EMPRESA) VALUES (TO_DATE('08/03/2024', 'DD/MM/YYYY'), 1)",
         "INSERT INTO TORQA_FIN.FERIADO (DATA, CODIGO_EMPRESA) VALUES (TO_DATE('11/03/2024', 'DD/MM/YYYY'), NULL)",
         "INSERT INTO TORQA_FIN.FERIADO (DATA, CODIGO_EMPRESA) VALUES (TO_DATE('12/03/2024', 'DD/MM/YYYY'), 2)"});
    // For company 1, Friday the 8th moves over its own holiday, the weekend and the general
    // holiday on Monday to Tuesday the 12th, which is a holiday of company 2 alone. For company 2,
    // Saturday the 9th passes the Sunday, the general holiday and its own holiday on the 12th, and
    // ends on the 13th.
    const struct {
        int company;
        const char* date;
        const char* expected;
    } cases[] = {
        {1, "06/03/2024 14:30", "06/03/2024"},  // a Wednesday; the time goes
        {1, "08/03/2024 00:00", "12/03/2024"},  // own holiday, weekend, everyone's holiday
        {2, "08/03/2024 00:00", "08/03/2024"},  // another company's holiday
        {2, "09/03/2024 00:00", "13/03/2024"},
        {1, "10/03/2024 00:00", "12/03/2024"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows(QStringLiteral("SELECT TO_CHAR(TORQA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(%1, "
                                      "TO_DATE('%2', 'DD/MM/YYYY HH24:MI')), 'DD/MM/YYYY') FROM DUAL")
                           .arg(c.company)
                           .arg(QLatin1String(c.date))),
                  QString::fromUtf8(c.expected))
            << c.company << " " << c.date;
    // A missing date stays NULL and does not become today.
    EXPECT_EQ(rows(QStringLiteral("SELECT TORQA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(1, NULL) FROM DUAL")), QStringLiteral("-"));
}

TEST_F(ServerRoutines, SpeciesPermittedByTheCondition) {
    // Species 1 and 3 leave ATIVA out and are expected to be permitted, so the column must default
    // to active. Condition 20 lists species 1 alone, and condition 10 has no list.
    run({"INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'Boleto', 'BO')",
         "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, ATIVA) VALUES (2, 'Cheque', 'CO', 0)",
         "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (3, 'Cartão', 'CA')",
         "INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) "
         "VALUES (10, '28', '28 dias')",
         "INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) "
         "VALUES (20, 'AV', 'À vista')",
         "INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO_ESPECIE (SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA) VALUES (20, 1)"});
    // The inactive species is tried with the condition that has no list, so its refusal can come
    // from nothing but the ATIVA flag.
    const struct {
        int species, condition, expected;
    } cases[] = {
        {1, 10, 1}, {3, 10, 1},  // a condition without a list admits every species
        {2, 10, 0},              // inactive
        {1, 20, 1}, {3, 20, 0},  // the list decides
        {99, 10, 0},             // unknown species
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows(QStringLiteral("SELECT TORQA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(%1, %2) FROM DUAL")
                           .arg(c.species)
                           .arg(c.condition)),
                  QString::number(c.expected))
            << c.species << " " << c.condition;
}

TEST_F(ServerRoutines, ClientNameDeliveryPlaceAndCredit) {
    companies();
    // Company 1 shows clients by legal name ('R') and company 2 by trade name ('F'). The titles
    // give a debit of 400 + 250 = 650: the balance counts where there is one, else the full value,
    // and the title with a settlement date is left out. Of the four orders, those in 'E' and 'A'
    // are pending, while 'F' and 'C' are not.
    run({"INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, TIPO_NOME_CLIENTE) VALUES (1, 'R')",
         "INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, TIPO_NOME_CLIENTE) VALUES (2, 'F')",
         "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, LIMITE_CREDITO) "
         "VALUES (1001, 'Mercado Sul Ltda', 'Mercado Sul', 50000)",
         "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, LIMITE_CREDITO, DATA_VALIDADE_LIMITE) "
         "VALUES (1002, 'Açougue Norte ME', 8000, TO_DATE('01/01/2000', 'DD/MM/YYYY'))",
         "INSERT INTO TORQA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, DESCRICAO) VALUES (1, 1001, 'Depósito')",
         "INSERT INTO TORQA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, NUMERO, CIDADE, UF) "
         "VALUES (2, 1001, 'Rua A', '10', 'Campinas', 'SP')",
         "INSERT INTO TORQA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, VALOR, VALOR_SALDO) "
         "VALUES (1, 1, 1001, 1000, 400)",
         "INSERT INTO TORQA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, VALOR) "
         "VALUES (2, 1, 1001, 250)",
         "INSERT INTO TORQA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, VALOR, DATA_BAIXA) "
         "VALUES (3, 1, 1001, 9999, SYSDATE)",
         "INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, VALOR_TOTAL) VALUES (1, 1, 1001, 'E', 100)",
         "INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, VALOR_TOTAL) VALUES (2, 2, 1001, 'A', 200)",
         "INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, VALOR_TOTAL) VALUES (3, 1, 1001, 'F', 400)",
         "INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, VALOR_TOTAL) VALUES (4, 1, 1001, 'C', 800)"});
    // The pending orders are 100 (order 1, company 1) and 200 (order 2, company 2), 300 together.
    // A 1 as second argument leaves the 200, and a 1 as third argument leaves the 100. Client 1001
    // has no validity date on its limit and keeps it, while that of 1002 ended in 2000 and counts
    // as 0.
    const struct {
        const char* call;
        const char* expected;
    } cases[] = {
        {"RETORNA_NOME_CLIENTE(1001, 1)", "Mercado Sul Ltda"},
        {"RETORNA_NOME_CLIENTE(1001, 2)", "Mercado Sul"},
        {"RETORNA_NOME_CLIENTE(1002, 2)", "Açougue Norte ME"},  // no trade name: the legal one
        {"RETORNA_NOME_CLIENTE(9999, 1)", "-"},
        {"RETORNA_LOCAL_ENTREGA(1001, 1)", "Depósito"},
        {"RETORNA_LOCAL_ENTREGA(1001, 2)", "Rua A 10 - Campinas/SP"},
        {"RETORNA_LOCAL_ENTREGA(1002, 1)", "-"},  // another client's place
        {"RETORNA_LOCAL_ENTREGA(1001, 0)", "-"},
        {"LIMITE_CREDITO(1001)", "50000"},
        {"LIMITE_CREDITO(1002)", "0"},  // expired
        {"VALOR_DEBITO(1001)", "650"},
        {"VALOR_DEBITO(1002)", "0"},
        {"PEDIDOS_PENDENTES(1001, 0, 0)", "300"},
        {"PEDIDOS_PENDENTES(1001, 1, 0)", "200"},
        {"PEDIDOS_PENDENTES(1001, 0, 1)", "100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows(QStringLiteral("SELECT TORQA_FIN.PKG_CLIENTE.%1 FROM DUAL").arg(QLatin1String(c.call))),
                  QString::fromUtf8(c.expected))
            << c.call;

    // The credit history the order screen refreshes before it reads it: P_ATUALIZOU (IN OUT)
    // says whether it did.
    const ora::ServerRoutine* refresh =
        ora::ServerRegistry::global().find(QStringLiteral("TORQA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE"));
    // The pointer is used below, so a routine missing from the registry has to end the test here.
    ASSERT_NE(refresh, nullptr);
    // The routine is called from C++ with a vector, because it hands its answer back by writing
    // into args[1]. The flag goes in as 0, so a 1 afterwards must come from the routine.
    std::vector<Variant> args = {Variant::FromInt(1001), Variant::FromInt(0), Variant::FromInt(1)};
    refresh->call(admin(), args);
    EXPECT_EQ(args[1].toInt(), 1);
    // The whole vector is set again, since the call before has changed it. Client 4242 does not
    // exist: the flag stays 0 and no error is raised.
    args = {Variant::FromInt(4242), Variant::FromInt(0), Variant::FromInt(1)};
    refresh->call(admin(), args);
    EXPECT_EQ(args[1].toInt(), 0);
    // A single row shows that the call for client 4242 recorded nothing. The pending value is 100
    // and not 300, the same figure that PEDIDOS_PENDENTES gives above with 1 as its third
    // argument. The totals checked next follow from this row: 650 + 100 = 750 of debit, and 50000
    // - 750 = 49250 available.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO_CLIENTE, LIMITE_CREDITO, VALOR_DEBITO, PEDIDOS_PENDENTES "
                                  "FROM TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL")),
              QStringLiteral("1001|50000|650|100"));
    // the figures the order screen reads of the latest row: total debit and what is available
    EXPECT_EQ(rows(QStringLiteral("SELECT VALOR_CREDITO_TOTAL, VALOR_DEBITO_TOTAL, VALOR_DISPONIVEL, SITUACAO_ATUALIZACAO "
                                  "FROM TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL")),
              QStringLiteral("50000|750|49250|1"));
    // a failure row: the first two calls of the session raise its text and record nothing
    run({"INSERT INTO TORQA_VEN.FALHA_HIST_CREDITO_CLIENTE (CODIGO_CLIENTE, FALHAS, MENSAGEM) VALUES (1001, 2, 'ocupado')"});
    // Two rounds, to match FALHAS = 2 in the row just inserted.
    for (int falha = 0; falha < 2; ++falha) {
        // Built afresh in each round, so that nothing a failed call may have left in the vector
        // reaches the next one.
        args = {Variant::FromInt(1001), Variant::FromInt(0), Variant::FromInt(1)};
        try {
            refresh->call(admin(), args);
            ADD_FAILURE() << "call " << falha << " did not fail";
        } catch (const base::EDatabaseError& e) {
            // Compares the whole message, where the tests that go through PL/SQL blocks compare
            // just its beginning.
            EXPECT_EQ(e.Message(), QStringLiteral("ORA-20001: ocupado"));
        }
    }
    args = {Variant::FromInt(1001), Variant::FromInt(0), Variant::FromInt(1)};
    // The third call succeeds although the failure row is still in the table, so the limit is on
    // the number of failed calls and not on the row being removed.
    refresh->call(admin(), args);
    EXPECT_EQ(args[1].toInt(), 1);
    // One row from the first refresh and one from this last call. The two failed calls and the
    // unknown client added none.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL")), QStringLiteral("2"));
}

TEST_F(ServerRoutines, AgreementDiscountsTakeTheMostSpecificRow) {
    // A column left NULL in an agreement matches any value: row 1 names just the company, row 2
    // adds client and representative, and row 3 has client and payment condition but no company.
    run({// any client of company 1: 2 % promotional until far ahead
         "INSERT INTO TORQA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, DESCONTO_PROMOCIONAL, DESCONTO_PROMOCIONAL_ATE) "
         "VALUES (1, 1, 2, TO_DATE('31/12/2999', 'DD/MM/YYYY'))",
         // client 1001 with representative 10: 5 %, and a special discount that has expired
         "INSERT INTO TORQA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
         "DESCONTO_PROMOCIONAL, DESCONTO_ESPECIAL, DESCONTO_ESPECIAL_ATE) VALUES (2, 1, 1001, 10, 5, 7, TO_DATE('01/01/2000', 'DD/MM/YYYY'))",
         // the same client with payment condition 28: 3 % financial
         "INSERT INTO TORQA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_CLIENTE, SEQUENCIAL_CONDICAO_PAGAMENTO, DESCONTO_FINANCEIRO) "
         "VALUES (3, 1001, 28, 3)"});
    // Company, representative and client come first in the arguments, and the payment condition
    // last. Row 3 also matches the first two cases, yet they give 5 and 2, so a row without the
    // discount asked for does not hide one that has it. The date function still returns the end
    // date of an expired discount, although the discount itself counts as 0.
    const struct {
        const char* call;
        const char* expected;
    } cases[] = {
        {"DESCONTO_PROMOCIONAL(1, 10, 1001, 1, 28)", "5"},
        {"DESCONTO_PROMOCIONAL(1, 11, 1001, 1, 28)", "2"},   // another representative: the company's row
        {"DESCONTO_PROMOCIONAL(2, 10, 1001, 1, 28)", "0"},   // row 3 matches but has no promotional discount
        {"TO_CHAR(DESCONTO_PROMOCIONAL_ATE(1, 11, 1002, 1, 1), 'DD/MM/YYYY')", "31/12/2999"},
        {"DESCONTO_ESPECIAL(1, 10, 1001, 1, 28)", "0"},      // expired
        {"TO_CHAR(DESCONTO_ESPECIAL_ATE(1, 10, 1001, 1, 28), 'DD/MM/YYYY')", "01/01/2000"},
        {"DESCONTO_FINANCEIRO(2, 10, 1001, 1, 28)", "3"},
        {"DESCONTO_FINANCEIRO_ATE(3, 10, 1002, 1, 28)", "-"},
    };
    for (const auto& c : cases) {
        QString call = QString::fromUtf8(c.call);
        // Puts the package name in front of the function, also where the call sits inside TO_CHAR.
        // The replacement does not look again at the text it has just inserted, so the "DESCONTO"
        // in the package name does no harm.
        call.replace(QStringLiteral("DESCONTO_"), QStringLiteral("TORQA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_"));
        EXPECT_EQ(rows(QStringLiteral("SELECT %1 FROM DUAL").arg(call)), QString::fromUtf8(c.expected)) << c.call;
    }
}

// ---------------------------------------------------------------- TORQA_VEN.PKG_NOTA_SAIDA

TEST_F(ServerRoutines, BillingDateIsABusinessDayAndAnUnknownCompanyRaises) {
    companies();
    // The expected date is computed by the server from SYSDATE, so the test holds on weekends too.
    // Company 1 has no PARAMETROS row here and therefore no billing hour.
    const QString today = rows(QStringLiteral(
        "SELECT TO_CHAR(TORQA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(1, SYSDATE), 'DD/MM/YYYY') FROM DUAL"));
    EXPECT_EQ(rows(QStringLiteral("SELECT TO_CHAR(TORQA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(1), 'DD/MM/YYYY') FROM DUAL")), today);
    // Past the company's billing hour the date moves to the next business day.
    run({"INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, HORA_LIMITE_FATURAMENTO) VALUES (2, '00:00')"});
    // The billing hour of company 2 is 00:00, so practically any time of day is past it. The
    // expected date is tomorrow, moved on to a business day if needed.
    const QString next = rows(QStringLiteral(
        "SELECT TO_CHAR(TORQA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(2, TRUNC(SYSDATE) + 1), 'DD/MM/YYYY') FROM DUAL"));
    // During the minute 00:00 the limit has not been passed yet and the date would still be
    // today's, so the check is left out then.
    if (rows(QStringLiteral("SELECT TO_CHAR(SYSDATE, 'HH24:MI') FROM DUAL")) != QLatin1String("00:00")) {
        EXPECT_EQ(rows(QStringLiteral("SELECT TO_CHAR(TORQA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(2), 'DD/MM/YYYY') FROM DUAL")), next);
    }
    // Company 9 is not registered. The routine must raise an error that names it, not fall back to
    // a default date.
    EXPECT_TRUE(errorOf(QStringLiteral("SELECT TORQA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(9) FROM DUAL"))
                    .startsWith(QString::fromUtf8("ORA-20001: Empresa 9 não cadastrada.")));
}

// ---------------------------------------------------------------- prices

class Prices : public ServerRoutines {
protected:
    // The base SetUp comes first, because the inserts go through the session of the fixture. The
    // numbers chosen here are the source of the expected prices in all the tests of this class, so
    // a change to one of them has to be carried through those tests.
    void SetUp() override {
        ServerRoutines::SetUp();
        // Condition 28 raises the prices of table 1 by 10 % with two decimals, and condition 30
        // lowers them by 5 % with one. In table 2 the base is 20 less 10 %, that is 18, and the
        // rung amounts are added to it: 2 up to 10 units, 1 up to 50, and 0.5 for a third rung
        // whose limit FAIXA3 is not set.
        run({"INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, TIPO_PRECO) VALUES (1, 501, 'Varejo', 'CA')",
             "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, PRECO_MINIMO, FATOR) "
             "VALUES (1, 1, 10, 9, 2.5)",
             "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (1, 2, 33.3333)",
             "INSERT INTO TORQA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, ACRESCIMO, PRECISAO) "
             "VALUES (1, 28, 10, 2)",
             "INSERT INTO TORQA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, LIMITE_DESCONTO, PRECISAO) "
             "VALUES (1, 30, 5, 1)",
             // A table priced by a quantity ladder, with a 10 % discount on its base price.
             "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA) "
             "VALUES (2, 502, 'Atacado', 'UN', 1)",
             "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, DESCONTO, PERMITE_DESCONTO, "
             "FAIXA1, FAIXA2, VLR_DESCONTO_FAIXA, VLR_DESCONTO_FAIXA2, VLR_DESCONTO_FAIXA3) VALUES (2, 1, 20, 10, 1, 10, 50, 2, 1, 0.5)"});
    }
};

TEST_F(Prices, TablePriceTakesTheConditionsRaiseOrDiscount) {
    // In the fourth case 10 % of 33.3333 is 3.33333, rounded to 3.33 and added to the unrounded
    // price: 36.6633. Rounding the sum instead would give 36.67. A missing product and a missing
    // table both give NULL, not 0, so "no price" cannot be taken for "free".
    const struct {
        const char* args;  // tabela, produto, linha, condicao, cliente, regiao
        const char* expected;
    } cases[] = {
        {"1, 1, 0, 0, 1001, 0", "10"},         // a condition the table does not list
        {"1, 1, 0, 28, 1001, 3", "11"},        // + 10 %
        {"1, 1, 0, 30, 1001, 3", "9.5"},       // - 5 %, one decimal
        {"1, 2, 0, 28, 1001, 0", "36.6633"},   // the raise is rounded to the condition's 2 decimals
        {"1, 3, 0, 0, 1001, 0", "-"},          // no price for the product
        {"9, 1, 0, 0, 1001, 0", "-"},
        {"2, 1, 0, 0, 1001, 0", "20"},         // ladder, first rung: 18 + 2
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows(QStringLiteral("SELECT TORQA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(%1) FROM DUAL").arg(QLatin1String(c.args))),
                  QString::fromUtf8(c.expected))
            << c.args;
}

TEST_F(Prices, LadderRungFollowsTheExpectedQuantity) {
    // The quantity is the 13th argument of the call below. The limits belong to the lower rung: 10
    // units still cost 18 + 2 = 20, and 50 still cost 18 + 1 = 19. The third amount, 0.5, would
    // give 18.5 and is not reached at 80 units.
    const struct {
        const char* quantity;
        const char* expected;
    } cases[] = {
        {"5", "20"}, {"10", "20"},  // up to FAIXA1
        {"30", "19"}, {"50", "19"}, // up to FAIXA2
        {"80", "19"},               // FAIXA3 not set: the second rung goes on
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows(QStringLiteral("SELECT PRECO_TABELA FROM TABLE(TORQA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO("
                                      "2, 1, 1, 1001, 0, SYSDATE, 0, 0, 10, 1, 0, 0, %1, 0, 0))")
                           .arg(QLatin1String(c.quantity))),
                  QString::fromUtf8(c.expected))
            << c.quantity;
}

TEST_F(Prices, FactorTurnsTheQuantityIntoTheTablesUnit) {
    // The arguments are table, product and quantity. Product 1 has the factor 2.5, so 4 becomes
    // 10. Without a factor or a price row the quantity passes through unchanged, and a NULL
    // quantity stays NULL.
    const struct {
        const char* args;
        const char* expected;
    } cases[] = {
        {"1, 1, 4", "10"},
        {"1, 2, 4", "4"},  // no factor
        {"9, 9, 4", "4"},  // no price row
        {"1, 1, NULL", "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows(QStringLiteral("SELECT TORQA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(%1) FROM DUAL").arg(QLatin1String(c.args))),
                  QString::fromUtf8(c.expected))
            << c.args;
}

TEST_F(Prices, PriceRowCarriesTheReleaseInForce) {
    // The product is left open as %1. The date is fixed at 05/03/2024, so the periods of the
    // releases inserted below do not depend on the day the test runs.
    const QString ppl = QStringLiteral(
        "SELECT VENDA_LIBERADA, PRECO_TABELA, PRECO_MINIMO_TABELA, PRECO_LIBERADO, PRECO_MINIMO, PRECO_BASE, "
        "NUMERO_TABELA_BASE, PESO_MINIMO_NEGOCIADO FROM TABLE(TORQA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO("
        "1, %1, 1, 1001, 28, TO_DATE('05/03/2024', 'DD/MM/YYYY'), 0, 0, 10, 1, 0, 0, 0, 0, 0))");
    // Condition 28 raises both the price and the least price by 10 %: 10 becomes 11 and 9 becomes
    // 9.9, while PRECO_BASE keeps the 10. Without a release PRECO_LIBERADO is 0, and the least
    // price is that of the table.
    EXPECT_EQ(rows(ppl.arg(1)), QStringLiteral("1|11|9.9|0|9.9|10|501|0"));
    EXPECT_EQ(rows(ppl.arg(3)), QString());  // no price: no row

    // A release for the client, representative and condition, in force on the date, lowers the
    // least price.
    run({"INSERT INTO TORQA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
         "SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_LIBERADO, PESO_MINIMO_LIBERACAO, "
         "DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL) VALUES (1, 1, 1001, 10, 1, 28, 1, 8.5, 100, "
         "TO_DATE('01/03/2024', 'DD/MM/YYYY'), TO_DATE('31/03/2024', 'DD/MM/YYYY'))",
         // another client's release, and one of another condition, change nothing
         "INSERT INTO TORQA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, "
         "PRECO_LIBERADO, VENDA_LIBERADA, DATA_VENCIMENTO) VALUES (2, 1002, 28, 1, 1, 0, TO_DATE('05/03/2024', 'DD/MM/YYYY'))",
         "INSERT INTO TORQA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, SEQUENCIAL_PRODUTO, PRECO_LIBERADO, "
         "DATA_VENCIMENTO) VALUES (3, 1001, 1, 2, TO_DATE('05/03/2024', 'DD/MM/YYYY'))"});
    // Release 1 replaces the least price of 9.9 with 8.5 and brings its minimum weight of 100,
    // while PRECO_MINIMO_TABELA still shows 9.9. If release 2 were taken, the sale would be
    // blocked by its VENDA_LIBERADA of 0, and release 3 would show a price of 2.
    EXPECT_EQ(rows(ppl.arg(1)), QStringLiteral("1|11|9.9|8.5|8.5|10|501|100"));
    // The worksheet's least price is the table's, whatever the releases.
    EXPECT_EQ(rows(QStringLiteral("SELECT TORQA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(1, 1, 1, 1001, 28, "
                                  "TO_DATE('05/03/2024', 'DD/MM/YYYY'), 0, 0, 10) FROM DUAL")),
              QStringLiteral("9.9"));
    // Out of its period the release is not in force; a release of one day holds on that day.
    const QString at = QStringLiteral(
        "SELECT PRECO_LIBERADO, PRECO_MINIMO FROM TABLE(TORQA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO("
        "1, 1, 1, 1001, %1, TO_DATE('%2', 'DD/MM/YYYY'), 0, 0, 10, 1, 0, 0, 0, 0, 0))");
    // Release 1 ends on 31/03/2024, so in April the row is back to no release and the table's 9.9.
    EXPECT_EQ(rows(at.arg(QStringLiteral("28"), QStringLiteral("05/04/2024"))), QStringLiteral("0|9.9"));
    // Release 3 names no condition and applies to condition 0, though it was passed over for
    // condition 28 above.
    EXPECT_EQ(rows(at.arg(QStringLiteral("0"), QStringLiteral("05/03/2024"))), QStringLiteral("2|2"));
    // Release 3 has no final date and so is in force on its first day alone. The least price is 9
    // here and not 9.9, because condition 0 brings no raise.
    EXPECT_EQ(rows(at.arg(QStringLiteral("0"), QStringLiteral("06/03/2024"))), QStringLiteral("0|9"));
}

TEST_F(Prices, ItemValueByUnitOrByWeight) {
    // First case: 4 units x 18.5 kg x 12.5 = 925. Without an average on the item the product's 0.5
    // kg is used: 151 x 0.5 x 22.9 = 1728.95, and with neither weight the value is 0. The first
    // unit argument decides between weight and units, and the second one steps in when the first
    // is NULL. With nothing shipped yet, the ordered quantity is used. Results are rounded, 75.333
    // x 10 to 753.33, and a NULL number of decimals gives the same as 2.
    const struct {
        const char* args;  // expedido, tipo, qtde_peso, valor, qtde_expedido, qtde, peso_medio, ..., peso_liquido, ..., decimais
        const char* expected;
    } cases[] = {
        // A unit item of a product weighed in kilograms is priced by weight: units x average
        // weight (the item's, else the product's net weight), the shipped weight once weighed.
        {"0, 'U', 0, 12.5, 0, 4, 18.5, 'KG', 'UN', 20, '1058', 0, NULL, 2", "925"},
        {"0, 'U', 0, 22.9, 0, 151, NULL, 'KG', 'UN', 0.5, '1058', 0, NULL, 2", "1728.95"},
        {"0, 'U', 0, 22.9, 0, 151, NULL, NULL, 'KG', 0.5, '1058', 0, NULL, 2", "1728.95"},
        {"0, 'U', 0, 12.5, 0, 4, NULL, 'KG', 'UN', NULL, '1058', 0, NULL, 2", "0"},
        {"1, 'UN', 75.333, 10, 4, 4, 18.5, 'KG', 'UN', 20, '1058', 0, NULL, 2", "753.33"},
        {"1, 'UN', 0, 10, 4, 4, 18.5, 'KG', 'UN', 20, '1058', 0, NULL, 2", "740"},
        // other unit items by units: the shipped ones once shipped
        {"0, 'U', 0, 12.5, 0, 4, 18.5, 'CX', 'UN', 20, '1058', 0, NULL, 2", "50"},
        {"0, 'U', 0, 12.5, 0, 4, 18.5, NULL, 'UN', 20, '1058', 0, NULL, 2", "50"},
        {"1, 'UN', 0, 12.5, 3, 4, 0, 'UN', 'UN', 20, '1058', 0, NULL, 2", "37.5"},
        {"1, 'UN', 0, 12.5, 0, 4, 0, 'UN', 'UN', 20, '1058', 0, NULL, 2", "50"},
        // A weight item's quantity is kilograms: never multiplied by the average weight
        // (1,510 kg at 54,90 is 82.899,00, not 1.510 x 22 kg x 54,90).
        {"0, 'KG', 0, 10, 0, 4, 18.5, 'KG', 'CX', 20, '1058', 0, NULL, 2", "40"},
        {"0, 'P', 0, 54.9, 0, 1510, 22, 'KG', 'UN', 22, '1058', 0, NULL, 2", "82899"},
        {"1, 'P', 0, 10, 0, 4, 18.5, 'KG', 'CX', 20, '1058', 0, NULL, 2", "40"},
        {"1, 'KG', 75.333, 10, 4, 4, 18.5, 'KG', 'CX', 20, '1058', 0, NULL, 2", "753.33"},
        {"1, 'KG', 75.333, 10, 4, 4, 18.5, 'KG', 'CX', 20, '1058', 0, NULL, NULL", "753.33"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows(QStringLiteral("SELECT TORQA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(%1) FROM DUAL").arg(QLatin1String(c.args))),
                  QString::fromUtf8(c.expected))
            << c.args;
}

// ---------------------------------------------------------------- TORQA_VEN.PKG_PEDIDO

class Orders : public ServerRoutines {
protected:
    // Companies and products are there before a test adds its orders. Each of the 300 selects
    // draws one number from both sequences, which keeps generated ids clear of the highest one
    // written by hand, item 201. A test that uses higher ids by hand needs more draws.
    void SetUp() override {
        ServerRoutines::SetUp();
        companies();
        run({"INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, '1', 'Picanha')",
             "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, '2', 'Maminha')"});
        // The orders below are numbered by hand; the sequences start past them.
        for (int i = 0; i < 300; ++i)
            run(QStringLiteral("SELECT TORQA_VEN.SQ_PEDIDO.NEXTVAL, TORQA_VEN.SQ_ITEM_PEDIDO.NEXTVAL FROM DUAL"));
    }
    // Inserts an order without items and without setting FECHADO, so it starts open. The id also
    // serves as order number, since %1 stands twice in the text and one arg() fills both places.
    // Client 1001, representative 10 and the date 05/03/2024 are fixed, and the tests expect them
    // back in copied orders.
    void order(int id, const char* situacao, int company = 1) {
        run(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
                           "CODIGO_REPRESENTANTE, DATA_EMISSAO) VALUES (%1, %1, %2, 1001, '%3', 10, TO_DATE('05/03/2024', 'DD/MM/YYYY'))")
                .arg(id)
                .arg(company)
                .arg(QLatin1String(situacao)));
    }
    // The order and the product must have been inserted first. The quantity is text that goes into
    // the SQL as it stands, so the caller can write "0" or a decimal. The unit price is 10 for
    // each item.
    void item(int id, int orderId, int product, const char* quantity) {
        run(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                           "VALOR_UNITARIO) VALUES (%1, %2, %3, %4, 10)")
                .arg(id)
                .arg(orderId)
                .arg(product)
                .arg(QLatin1String(quantity)));
    }
};

TEST_F(Orders, ValidationGivesTheReasonOrNull) {
    // One order for each outcome. Orders 3 and 5 have a valid item, so that their state alone
    // explains the refusal. Order 4 has a good item next to the one with quantity 0, which shows
    // that one bad item is enough.
    order(1, "E");
    item(11, 1, 1, "2");
    order(2, "E");
    order(3, "C");
    item(31, 3, 1, "2");
    order(4, "A");
    item(41, 4, 1, "2");
    item(42, 4, 2, "0");
    order(5, "F");
    item(51, 5, 1, "2");
    const struct {
        int order;
        const char* expected;
    } cases[] = {
        {1, "-"},
        {2, "O pedido 2 não possui itens."},
        {3, "O pedido 3 está cancelado."},
        {4, "O pedido 4 possui item sem quantidade."},
        {5, "O pedido 5 já foi faturado."},
        {99, "Pedido 99 não encontrado."},
    };
    // The function returns the reason as its value and does not raise it, so it can be read with a
    // plain SELECT. NULL means that the order is valid.
    for (const auto& c : cases)
        EXPECT_EQ(rows(QStringLiteral("SELECT TORQA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(%1) FROM DUAL").arg(c.order)),
                  QString::fromUtf8(c.expected))
            << c.order;

    // The closing block raises the reason as the application error.
    const QString close = QStringLiteral(
        "BEGIN DECLARE V_ERRO VARCHAR2(250); BEGIN V_ERRO := TORQA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(%1); "
        "IF NOT V_ERRO IS NULL THEN RAISE_APPLICATION_ERROR(-20001, V_ERRO); ELSE "
        "UPDATE TORQA_VEN.PEDIDO SET FECHADO = 1 WHERE SEQUENCIAL_PEDIDO = %1; END IF; END; END;");
    // Both places of %1 in the block are filled by the one arg() call. Only the start of the
    // message is compared, as an error raised in PL/SQL can carry further lines about where it
    // came from.
    EXPECT_TRUE(errorOf(close.arg(2)).startsWith(QString::fromUtf8("ORA-20001: O pedido 2 não possui itens.")));
    EXPECT_EQ(errorOf(close.arg(1)), QString());
    // Sorted by FECHADO and not by order id, so "0;1" says that one of the two orders is closed.
    // Which one follows from the two checks above: the block failed for order 2 and ran for order
    // 1.
    EXPECT_EQ(rows(QStringLiteral("SELECT FECHADO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (1, 2) ORDER BY 1")), QStringLiteral("0;1"));
}

TEST_F(Orders, DistributionOverTheStoresIsGeneratedOnceAndUndone) {
    // Item 101 goes to stores 2001 and 2002, and item 102 to 2002 alone. Each store receives the
    // full quantity of the item: 2001 gets one item with 5, and 2002 gets two items with 5 + 3 =
    // 8.
    order(10, "E");
    item(101, 10, 1, "5");
    item(102, 10, 2, "3");
    run({"INSERT INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_1, "
         "CODIGO_CLIENTE_2) VALUES (1, 101, 2001, 2002)",
         "INSERT INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_2) "
         "VALUES (2, 102, 2002)"});
    // The LEFT JOIN keeps a store order visible even if it was generated without items. With an
    // inner join such an order would drop out of the result unnoticed.
    const QString stores = QStringLiteral(
        "SELECT P.CODIGO_CLIENTE, P.CODIGO_EMPRESA, P.FECHADO, P.REVALIDAR_PEDIDO, COUNT(I.SEQUENCIAL_ITEM_PEDIDO), SUM(I.QUANTIDADE) "
        "FROM TORQA_VEN.PEDIDO P LEFT JOIN TORQA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
        "WHERE P.SEQUENCIAL_PEDIDO_ORIGEM = 10 GROUP BY P.CODIGO_CLIENTE, P.CODIGO_EMPRESA, P.FECHADO, P.REVALIDAR_PEDIDO "
        "ORDER BY P.CODIGO_CLIENTE");
    run(QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(10); END;"));
    // The store orders take the company of order 10 and are created closed (FECHADO 1), with no
    // revalidation pending.
    EXPECT_EQ(rows(stores), QStringLiteral("2001|1|1|0|1|5;2002|1|1|0|2|8"));
    // The flag on the source order is set together with the store orders, and the undo below has
    // to reset it.
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTRIBUICAO_REDE FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 10")), QStringLiteral("1"));
    run(QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(10); END;"));
    EXPECT_EQ(rows(stores), QStringLiteral("2001|1|1|0|1|5;2002|1|1|0|2|8"));  // not twice

    run(QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(10); END;"));
    // No store order is left, so the query has no rows and the text is empty.
    EXPECT_EQ(rows(stores), QString());
    // The outer query has no WHERE, so its single row also shows that order 10 is the one order
    // left. The item count of 2 shows that the items of the store orders went with them.
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTRIBUICAO_REDE, (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO) FROM TORQA_VEN.PEDIDO")),
              QStringLiteral("0|2"));

    // An invoiced store order cannot be undone; nothing of the block stays.
    run(QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(10); END;"));
    run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO = 'F' WHERE CODIGO_CLIENTE = 2002"));
    // The id comes from the sequence, so it is read back and not assumed. The error text is
    // expected to name it.
    const QString storeOrder = rows(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM TORQA_VEN.PEDIDO WHERE CODIGO_CLIENTE = 2002"));
    EXPECT_TRUE(errorOf(QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(10); END;"))
                    .startsWith(QStringLiteral("ORA-20001: O pedido de distribuição %1 já foi faturado.").arg(storeOrder)));
    // The order of store 2001 is not invoiced and could have been removed by itself. That both are
    // still there shows that the undo works for all store orders or for none.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = 10")), QStringLiteral("2"));

    // Nothing ticked: nothing generated.
    order(20, "E");
    item(201, 20, 1, "1");
    // Order 20 has an item but no PEDIDO_DISTRIBUICAO_REDE row. The call must run without an error
    // and leave the flag at 0.
    run(QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(20); END;"));
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTRIBUICAO_REDE, (SELECT COUNT(*) FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = 20) "
                                  "FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 20")),
              QStringLiteral("0|0"));
}

TEST_F(Orders, ARefusalRowMakesTheRoutineRefuseThatOrderFirst) {
    order(10, "E");
    item(101, 10, 1, "5");
    // One item for one store, so a generated distribution shows as "1|1" in the state query below
    // and an undone one as "0|0".
    run("INSERT INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_1) "
        "VALUES (1, 101, 2001)");
    order(2, "E");  // no items: refused by the routine's own rule too
    // The control order: it has a valid item and gets no refusal row, so each of the routines must
    // accept it.
    order(11, "E");
    item(111, 11, 1, "1");
    // The block throws away the value the function returns. An ordinary reason such as "não possui
    // itens" would therefore pass in silence, and an error from this block can come from nothing
    // but the refusal row.
    const QString validar = QStringLiteral(
        "BEGIN DECLARE V_ERRO VARCHAR2(250); BEGIN V_ERRO := TORQA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(%1); END; END;");
    const QString gera = QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(%1); END;");
    const QString desfaz = QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(%1); END;");
    // The flag of order 10 and the number of its store orders, read together, so that a call that
    // changed just one of them shows up. NVL makes an unset flag read as 0.
    const QString state = QStringLiteral(
        "SELECT NVL(DISTRIBUICAO_REDE, 0), (SELECT COUNT(*) FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = 10) "
        "FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 10");
    // The member call is a reference on purpose: further down its address is compared with those
    // of validar, gera and desfaz to leave out the routine under test. With a copy the addresses
    // would differ, and the refused routine would be run as one of the others.
    const struct {
        const char* rotina;
        const QString& call;
        int order;
        bool generatedBefore;  // the store orders exist when the routine is called
        const char* stateAfter;  // of order 10: unchanged by the refused call
    } cases[] = {
        {"VALIDAR_PEDIDO", validar, 10, false, "0|0"},
        {"VALIDAR_PEDIDO", validar, 2, false, "0|0"},  // the row's text, not "não possui itens"
        {"GERA_PEDIDO_DISTRIBUICAO_REDE", gera, 10, false, "0|0"},
        {"DESFAZ_PEDIDO_DISTRIB_REDE", desfaz, 10, true, "1|1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.rotina)).arg(c.order).toStdString());
        // Brings order 10 back to an undistributed state, since the case before may have left
        // store orders. It has to run before the refusal row is inserted, or the undo would itself
        // be refused in the last case.
        run(QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(10); END;"));
        if (c.generatedBefore) run(gera.arg(10));
        // The text carries the order and the routine, so a message taken from the wrong row would
        // not match.
        const QString message = QString::fromUtf8("Pedido %1 bloqueado pelo crédito (%2).").arg(c.order).arg(QLatin1String(c.rotina));
        run(QStringLiteral("INSERT INTO TORQA_VEN.RECUSA_ROTINA_PEDIDO (ROTINA, SEQUENCIAL_PEDIDO, MENSAGEM) VALUES ('%1', %2, '%3')")
                .arg(QLatin1String(c.rotina))
                .arg(c.order)
                .arg(message));
        const QString error = errorOf(c.call.arg(c.order));
        EXPECT_TRUE(error.startsWith(QStringLiteral("ORA-20001: ") + message)) << error.toStdString();
        // Read before the other routines run below, because those succeed and change the state of
        // order 10.
        EXPECT_EQ(rows(state), QLatin1String(c.stateAfter));
        // another order, and the other routines on this order, are not refused
        EXPECT_EQ(errorOf(c.call.arg(11)), QString());
        // Runs the two other routines on order 10 while the refusal row is still in place, which
        // shows that the row is matched by routine and not by order alone. The case for order 2
        // skips this.
        for (const QString* other : {&validar, &gera, &desfaz})
            if (other != &c.call && c.order == 10) {
                EXPECT_EQ(errorOf(other->arg(10)), QString()) << other->toStdString();
            }
        // Each case must see its own refusal row and no other, and the checks after the loop
        // expect the table to be empty.
        run(QStringLiteral("DELETE FROM TORQA_VEN.RECUSA_ROTINA_PEDIDO"));
    }

    // Without rows the routines' own rules hold.
    EXPECT_EQ(rows(QStringLiteral("SELECT TORQA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(2) FROM DUAL")),
              QString::fromUtf8("O pedido 2 não possui itens."));
    // The last case leaves order 10 with its store order, so this call finds it already
    // distributed. It has to run without an error and still leave one store order, not two.
    run(gera.arg(10));
    EXPECT_EQ(rows(state), QStringLiteral("1|1"));
}

TEST_F(Orders, CancelAndMoveRefusals) {
    // Order 1 is the one that can be moved. Each of the others has one thing that stands in the
    // way: 2 is invoiced, 3 cancelled, 5 still open and 6 on a load list.
    order(1, "E");
    item(11, 1, 1, "2");
    item(12, 1, 2, "3");
    order(2, "F");
    order(3, "C");
    order(5, "E");  // open
    order(6, "E");  // on a load list
    // Order 5 is left out of the closing, so that its refusal is about being open. The user may
    // work with companies 1 ('*') and 2 (own row), so company 7 is the one refused for lack of
    // permission.
    run({"UPDATE TORQA_VEN.PEDIDO SET FECHADO = 1 WHERE SEQUENCIAL_PEDIDO IN (1, 2, 3, 6)",
         "UPDATE TORQA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 40 WHERE SEQUENCIAL_PEDIDO = 6",
         "INSERT INTO TORQA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('*', 1)",
         "INSERT INTO TORQA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES (USER, 2)"});
    // Orders 2, 3 and 6 are closed, so their move refusals cannot be the "está aberto" one. The
    // last three rows use order 1, which is fit to be moved, so the target company alone is at
    // fault.
    const struct {
        const char* block;
        const char* error;  // empty: runs
    } cases[] = {
        {"TORQA_VEN.PKG_PEDIDO.CANCELAR(3, SYSDATE, 1)", "ORA-20001: O pedido 3 já está cancelado."},
        {"TORQA_VEN.PKG_PEDIDO.CANCELAR(9, SYSDATE, 1)", "ORA-20001: Pedido 9 não encontrado."},
        {"TORQA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(2, 2)", "ORA-20001: O pedido 2 já foi faturado."},
        {"TORQA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(3, 2)", "ORA-20001: O pedido 3 já está cancelado."},
        {"TORQA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(5, 2)", "ORA-20001: O pedido 5 está aberto."},
        {"TORQA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(6, 2)", "ORA-20001: O pedido 6 está no romaneio 40."},
        {"TORQA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(1, 1)", "ORA-20001: A empresa destino é a empresa do pedido."},
        {"TORQA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(1, NULL)", "ORA-20001: Empresa destino não informada."},
        {"TORQA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(1, 7)", "ORA-20001: Empresa destino 7 não permitida ao usuário."},
    };
    // The text after << is evaluated just when the check fails, so the block runs a second time
    // only then, to show the message it really gave.
    for (const auto& c : cases)
        EXPECT_TRUE(errorOf(QStringLiteral("BEGIN %1; END;").arg(QLatin1String(c.block))).startsWith(QString::fromUtf8(c.error)))
            << c.block << ": " << errorOf(QStringLiteral("BEGIN %1; END;").arg(QLatin1String(c.block))).toStdString();
    // Nothing of a refused move stays.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO")), QStringLiteral("5"));

    // The move cancels order 1 and creates a copy in company 2, so the counts and states checked
    // before this line no longer hold after it.
    run(QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(1, 2); END;"));
    // The source order records where it went and who moved it. ADMIN is the user of the fixture's
    // session.
    EXPECT_EQ(rows(QStringLiteral("SELECT SITUACAO, CODIGO_EMPRESA_DESTINO, USUARIO_DESTINO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")),
              QStringLiteral("C|2|ADMIN"));
    // Finds the copy without knowing its id. Orders 5 and 6 also have ids above 3, but they have
    // no items and the inner join drops them. The copy keeps client, representative and issue
    // date, carries both items (2 + 3 = 5), and is open again although the source was closed.
    EXPECT_EQ(rows(QStringLiteral("SELECT P.CODIGO_EMPRESA, P.CODIGO_CLIENTE, P.SITUACAO, P.FECHADO, P.CODIGO_REPRESENTANTE, "
                                  "TO_CHAR(P.DATA_EMISSAO, 'DD/MM/YYYY'), COUNT(*), SUM(I.QUANTIDADE) FROM TORQA_VEN.PEDIDO P "
                                  "JOIN TORQA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO WHERE P.SEQUENCIAL_PEDIDO > 3 "
                                  "GROUP BY P.CODIGO_EMPRESA, P.CODIGO_CLIENTE, P.SITUACAO, P.FECHADO, P.CODIGO_REPRESENTANTE, P.DATA_EMISSAO")),
              QStringLiteral("2|1001|E|0|10|05/03/2024|2|5"));

    // The list lets an invoiced order through once its invoices are cancelled.
    run(QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.CANCELAR(2, SYSDATE, 1); END;"));
    // CANCELAR accepts a state of 'F', while MOVER_PEDIDO_EMPRESA refused this same order above.
    EXPECT_EQ(rows(QStringLiteral("SELECT SITUACAO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2")), QStringLiteral("C"));

    // Inserted this late because the count of five orders and the search for ids above 3 come
    // earlier in the test.
    order(4, "A");
    run(QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.CANCELAR(4, TO_DATE('06/03/2024', 'DD/MM/YYYY'), 7); END;"));
    // The date and the reason are those passed to the call, not today's date or a default, while
    // the user is taken from the session.
    EXPECT_EQ(rows(QStringLiteral("SELECT SITUACAO, TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY'), SEQUENCIAL_MOTIVO_CANCELAMENTO, "
                                  "USUARIO_CANCELAMENTO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 4")),
              QStringLiteral("C|06/03/2024|7|ADMIN"));
}

TEST_F(Orders, CardPreAuthorizationAndDueDates) {
    order(1, "E");
    // The percentage is kept per company and copied to the order by the routine called next.
    // Condition 5 has instalments after 7 and 14 days, so 05/03/2024 gives 12/03 and 19/03.
    // Condition 6 has no instalments, and its list of due dates is NULL.
    run({"UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = 1000 WHERE SEQUENCIAL_PEDIDO = 1",
         "INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, PERCENTUAL_PRE_AUTORIZACAO) VALUES (1, 12.5)",
         "INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) "
         "VALUES (5, '7/14', '7 e 14 dias')",
         "INSERT INTO TORQA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, DIAS) VALUES (5, 1, 7)",
         "INSERT INTO TORQA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, DIAS) VALUES (5, 2, 14)"});
    run(QStringLiteral("BEGIN torqa_ven.pkg_pedido.atualiza_perc_pre_autorizacao(1); END;"));
    // The amount to authorize is the order's total plus the percentage: 1000 + 12.5 % = 1125.
    EXPECT_EQ(rows(QStringLiteral("SELECT PERCENTUAL_PRE_AUTORIZACAO, TORQA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(1) "
                                  "FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")),
              QStringLiteral("12.5|1125"));
    EXPECT_TRUE(errorOf(QStringLiteral("BEGIN torqa_ven.pkg_pedido.atualiza_perc_pre_autorizacao(8); END;"))
                    .startsWith(QString::fromUtf8("ORA-20001: Pedido 8 não encontrado.")));
    // 05/03/2024 + 7 is a Tuesday; + 14 a Tuesday again; from a Friday both fall on Mondays.
    EXPECT_EQ(rows(QStringLiteral("SELECT TORQA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS(TO_DATE('05/03/2024', 'DD/MM/YYYY'), 5, 1), "
                                  "TORQA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS(TO_DATE('01/03/2024', 'DD/MM/YYYY'), 5, 1), "
                                  "TORQA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS(TO_DATE('01/03/2024', 'DD/MM/YYYY'), 6, 1) FROM DUAL")),
              QStringLiteral("12/03/2024, 19/03/2024|08/03/2024, 15/03/2024|-"));
}

TEST_F(Orders, LoadingOrderMovesOnePlace) {
    run({"INSERT INTO TORQA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (1, 1)"});
    for (int id = 1; id <= 3; ++id) {
        order(id, "A");
        // Places the orders 1, 2 and 3 in the sequence of their ids. One arg() fills both the
        // place and the id.
        run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 1, ORDEM_CARREGAMENTO = %1 WHERE SEQUENCIAL_PEDIDO = %1").arg(id));
    }
    // The result lists the order ids by loading place, so "1;3;2" means that order 3 is loaded
    // second.
    const QString sequence = QStringLiteral(
        "SELECT SEQUENCIAL_PEDIDO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 1 ORDER BY ORDEM_CARREGAMENTO");
    // Order 3 changes places with its neighbour, order 2, and order 1 is not touched.
    run(QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO(1, 3); END;"));
    EXPECT_EQ(rows(sequence), QStringLiteral("1;3;2"));
    // Moving the first order forward must leave the sequence alone and raise no error, so the
    // caller needs no check of its own.
    run(QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO(1, 1); END;"));  // first already
    EXPECT_EQ(rows(sequence), QStringLiteral("1;3;2"));
    // Order 1 goes back one place and order 3 becomes the first. This starts from the sequence
    // left by the calls above, so the steps cannot be reordered.
    run(QStringLiteral("BEGIN TORQA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO(1, 1); END;"));
    EXPECT_EQ(rows(sequence), QStringLiteral("3;1;2"));
}

// ---------------------------------------------------------------- stock and re-invoicing

TEST_F(ServerRoutines, StockAvailableAndRegionQuota) {
    // Product 1 lies in two warehouses. In the first 100 - 30 = 70 units and 2000 - 600 = 1400 kg
    // are free. In the second nothing is set as reserved, and the whole 10 units and 210 kg count
    // as free.
    run({"INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) VALUES (1, '1', 'Picanha', 500)",
         "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) VALUES (2, '2', 'Maminha', 600)",
         "INSERT INTO TORQA_MAT.SALDO_ESTOQUE (CODIGO_EMPRESA, CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, "
         "QUANTIDADE_RESERVADA, PESO_RESERVADO) VALUES (1, 1, 1, 100, 2000, 30, 600)",
         "INSERT INTO TORQA_MAT.SALDO_ESTOQUE (CODIGO_EMPRESA, CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) "
         "VALUES (1, 2, 1, 10, 210)",
         "INSERT INTO TORQA_MAT.SALDO_ESTOQUE (CODIGO_EMPRESA, CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) "
         "VALUES (1, 1, 2, 5, 50)"});
    // The first open argument is the warehouse, where 0 takes all of them together. The second is
    // the material, where NULL takes all, and 500 is the material of product 1.
    const QString saldo = QStringLiteral(
        "SELECT SEQUENCIAL_PRODUTO, QTDE_DISPONIVEL_PRODUCAO, PESO_DISPONIVEL_PRODUCAO "
        "FROM TABLE(TORQA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(1, %1, %2, TRUNC(SYSDATE), SYSDATE))");
    // Both warehouses added up: 70 + 10 = 80 units and 1400 + 210 = 1610 kg, in one row for the
    // product.
    EXPECT_EQ(rows(saldo.arg(QStringLiteral("0"), QStringLiteral("500"))), QStringLiteral("1|80|1610"));
    EXPECT_EQ(rows(saldo.arg(QStringLiteral("2"), QStringLiteral("500"))), QStringLiteral("1|10|210"));
    EXPECT_EQ(rows(saldo.arg(QStringLiteral("1"), QStringLiteral("NULL"))), QStringLiteral("1|70|1400;2|5|50"));
    // The average is taken over the whole stock, reserved part included: 2210 kg / 110 units =
    // 20.091. The free stock alone would give 1610 / 80 = 20.125. Warehouse 2 gives 210 / 10 = 21,
    // and product 3 has no stock and gives NULL, so there is no division by zero.
    EXPECT_EQ(rows(QStringLiteral("SELECT TORQA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO(1, 1, SYSDATE, 0), "
                                  "TORQA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO(1, 1, SYSDATE, 2), "
                                  "TORQA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO(3, 1, SYSDATE, 0) FROM DUAL")),
              QStringLiteral("20.091|21|-"));

    // The third argument, left open, is the sales region. The date matches that of the quota
    // inserted below.
    const QString cota = QStringLiteral(
        "SELECT TORQA_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA(1, 1, %1, 0, TO_DATE('05/03/2024', 'DD/MM/YYYY'), 0) FROM DUAL");
    EXPECT_EQ(rows(cota.arg(3)), QStringLiteral("80"));  // no quota: the free stock
    run({"INSERT INTO TORQA_VEN.DISPONIBILIDADE_VENDA (ID_DISPONIBILIDADE_VENDA, CODIGO_EMPRESA, DATA) "
         "VALUES (1, 1, TO_DATE('05/03/2024', 'DD/MM/YYYY'))",
         "INSERT INTO TORQA_VEN.DISPONIBILIDADE_PRODUTO (ID_DISPONIBILIDADE_PRODUTO, ID_DISPONIBILIDADE_VENDA, SEQUENCIAL_PRODUTO) "
         "VALUES (1, 1, 1)",
         "INSERT INTO TORQA_VEN.DISPONIBILIDADE_REGIAO (ID_DISPONIBILIDADE_PRODUTO, SEQUENCIAL_REGIAO_VENDA, QUANTIDADE_INICIAL, "
         "QUANTIDADE_REALOCADA, VENDIDO) VALUES (1, 3, 40, -5, 12)"});
    // The quota of region 3 is 40 - 5 reallocated - 12 sold = 23, which now takes the place of the
    // 80 units in free stock.
    EXPECT_EQ(rows(cota.arg(3)), QStringLiteral("23"));
    // Region 4 has no quota row. The quota of another region for the same product and day does not
    // limit it, so the free stock still applies.
    EXPECT_EQ(rows(cota.arg(4)), QStringLiteral("80"));
}

TEST_F(ServerRoutines, ReinvoicingLeavesOutWhatOtherOrdersCarry) {
    // The return is of 10 units and 200 kg, and order 7 already carries 4 units and 80 kg of it.
    // The product's tare is 21 - 20 = 1 kg per unit, which gives the gross weight.
    run({"INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PESO_BRUTO) "
         "VALUES (1, '1', 'Picanha', 20, 21)",
         "INSERT INTO TORQA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, REFATURAMENTO) VALUES (1, 1)",
         "INSERT INTO TORQA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV, "
         "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (1, 1, 1, 10, 200)",
         "INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (7, 1, 1001)",
         "INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_PESO) "
         "VALUES (70, 7, 1, 4, 80)",
         "INSERT INTO TORQA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) "
         "VALUES (1, 1, 7)"});
    // The routine answers through three OUT parameters, which a SELECT cannot read, so the block
    // stores them in the session's CLAUSULA_IN under key 9. The DELETE comes first because rows of
    // an earlier run stay in that table and would show up as a second result.
    const QString block = QStringLiteral(
        "DECLARE Q NUMBER; P NUMBER; B NUMBER; BEGIN "
        "TORQA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO(1, 1, %1, 1001, Q, P, B); "
        "DELETE TORQA.CLAUSULA_IN WHERE CHAVE = 9; "
        "INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES (9, Q, TO_CHAR(P) || '|' || TO_CHAR(B)); END;");
    const QString result = QStringLiteral("SELECT NUMERO, CARACTER FROM TORQA.CLAUSULA_IN WHERE CHAVE = 9");
    // With 0 no order is excluded, so what order 7 carries is taken off: 10 - 4 = 6 units, 200 -
    // 80 = 120 kg net and 120 + 6 x 1 = 126 kg gross.
    run(block.arg(0));
    EXPECT_EQ(rows(result), QStringLiteral("6|120|126"));
    run(block.arg(7));  // the order being re-invoiced does not count against itself
    // The full return is available again: 10 units, 200 kg net and 200 + 10 x 1 = 210 kg gross. A
    // single row also shows that the result of the first run was cleared.
    EXPECT_EQ(rows(result), QStringLiteral("10|200|210"));
}

}  // namespace
