// Oracle's outer-join operator: column(+) in the WHERE clause makes its table the optional side
// of a join. The cases run on a small fixture and compare the rows (or Oracle's error) with
// what Oracle gives.
#include "EngineFixture.h"

using namespace enginetest;

namespace {

class OuterJoins : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        script({
            "CREATE TABLE TORQA_VEN.CLIENTE (CODIGO NUMBER(6) PRIMARY KEY, NOME VARCHAR2(40), UF CHAR(2))",
            "CREATE TABLE TORQA_VEN.PEDIDO (ID NUMBER(10) PRIMARY KEY, CLIENTE NUMBER(6), SITUACAO CHAR(1), VALOR NUMBER(15,2))",
            "CREATE TABLE TORQA_VEN.ITEM (PEDIDO NUMBER(10), SEQ NUMBER(3), PRODUTO VARCHAR2(10), QTDE NUMBER(9))",
            "CREATE TABLE TORQA_VEN.LOTE (PEDIDO NUMBER(10), SEQ NUMBER(3), LOTE VARCHAR2(10))",
            "INSERT INTO TORQA_VEN.CLIENTE VALUES (1, 'ANA', 'SP')",
            "INSERT INTO TORQA_VEN.CLIENTE VALUES (2, 'bruno', 'RJ')",
            "INSERT INTO TORQA_VEN.CLIENTE VALUES (3, 'Caio', NULL)",
            "INSERT INTO TORQA_VEN.PEDIDO VALUES (10, 1, 'A', 100)",
            "INSERT INTO TORQA_VEN.PEDIDO VALUES (11, 1, 'C', 50.5)",
            "INSERT INTO TORQA_VEN.PEDIDO VALUES (12, 2, 'A', NULL)",
            "INSERT INTO TORQA_VEN.ITEM VALUES (10, 1, 'X', 2)",
            "INSERT INTO TORQA_VEN.ITEM VALUES (10, 2, 'Y', 1)",
            "INSERT INTO TORQA_VEN.ITEM VALUES (12, 1, 'X', 5)",
            // a lot of item 10/1, and one of another item 1 (of order 12): the key has two columns
            "INSERT INTO TORQA_VEN.LOTE VALUES (10, 1, 'L1')",
            "INSERT INTO TORQA_VEN.LOTE VALUES (12, 1, 'L2')",
        });
    }
};

struct JoinCase {
    const char* what;
    const char* sql;
    const char* expected;  // rows, or Oracle's error
};

class OuterJoinTable : public OuterJoins, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(OuterJoinTable, GiveOraclesRows) {
    const JoinCase& c = GetParam();
    QString got;
    try {
        got = rows(QString::fromUtf8(c.sql));
    } catch (const base::EDatabaseError& e) {
        got = e.Message();
    }
    EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.what << "\n" << c.sql;
}

INSTANTIATE_TEST_SUITE_P(
    Engine, OuterJoinTable,
    ::testing::Values(
        JoinCase{"the (+) side is optional",
                 "SELECT C.NOME, P.ID FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P WHERE C.CODIGO = P.CLIENTE(+) ORDER BY C.CODIGO, P.ID",
                 "'ANA', 10; 'ANA', 11; 'bruno', 12; 'Caio', null"},
        JoinCase{"(+) on the left operand, with blanks before it",
                 "SELECT C.NOME, P.ID FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P WHERE P.CLIENTE (+) = C.CODIGO ORDER BY C.CODIGO, P.ID",
                 "'ANA', 10; 'ANA', 11; 'bruno', 12; 'Caio', null"},
        JoinCase{"the optional table written first",
                 "SELECT C.NOME, P.ID FROM TORQA_VEN.PEDIDO P, TORQA_VEN.CLIENTE C WHERE C.CODIGO = P.CLIENTE(+) ORDER BY C.CODIGO, P.ID",
                 "'ANA', 10; 'ANA', 11; 'bruno', 12; 'Caio', null"},
        JoinCase{"* keeps the FROM order of the columns",
                 "SELECT * FROM TORQA_VEN.PEDIDO P, TORQA_VEN.CLIENTE C WHERE P.CLIENTE(+) = C.CODIGO AND C.CODIGO = 3",
                 "null, null, null, null, 3, 'Caio', null"},
        JoinCase{"unqualified columns",
                 "SELECT NOME, ID FROM TORQA_VEN.CLIENTE, TORQA_VEN.PEDIDO WHERE CODIGO = CLIENTE(+) AND CODIGO > 1 ORDER BY CODIGO",
                 "'bruno', 12; 'Caio', null"},
        JoinCase{"a constant comparison with (+) is a condition of the join",
                 "SELECT C.NOME, P.ID FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P "
                 "WHERE C.CODIGO = P.CLIENTE(+) AND P.SITUACAO(+) = 'A' ORDER BY C.CODIGO",
                 "'ANA', 10; 'bruno', 12; 'Caio', null"},
        JoinCase{"the same comparison without (+) is a filter",
                 "SELECT C.NOME, P.ID FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P "
                 "WHERE C.CODIGO = P.CLIENTE(+) AND P.SITUACAO = 'A' ORDER BY C.CODIGO",
                 "'ANA', 10; 'bruno', 12"},
        JoinCase{"a filter on the optional table keeps the rows without a match",
                 "SELECT C.NOME FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P WHERE C.CODIGO = P.CLIENTE(+) AND P.ID IS NULL", "'Caio'"},
        JoinCase{"conditions on the same pair form one join",
                 "SELECT I.PEDIDO, I.SEQ, L.LOTE FROM TORQA_VEN.ITEM I, TORQA_VEN.LOTE L "
                 "WHERE I.PEDIDO = L.PEDIDO(+) AND I.SEQ = L.SEQ(+) ORDER BY 1, 2",
                 "10, 1, 'L1'; 10, 2, null; 12, 1, 'L2'"},
        JoinCase{"a join condition other than equality",
                 "SELECT C.NOME, P.ID FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P "
                 "WHERE C.CODIGO = P.CLIENTE(+) AND P.VALOR(+) > C.CODIGO * 60 ORDER BY C.CODIGO",
                 "'ANA', 10; 'bruno', null; 'Caio', null"},
        JoinCase{"a chain of optional tables",
                 "SELECT C.NOME, P.ID, I.PRODUTO FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P, TORQA_VEN.ITEM I "
                 "WHERE C.CODIGO = P.CLIENTE(+) AND P.ID = I.PEDIDO(+) ORDER BY C.CODIGO, P.ID, I.SEQ",
                 "'ANA', 10, 'X'; 'ANA', 10, 'Y'; 'ANA', 11, null; 'bruno', 12, 'X'; 'Caio', null, null"},
        JoinCase{"an inner join after the outer one",
                 "SELECT C.NOME, P.ID, I.SEQ FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P, TORQA_VEN.ITEM I "
                 "WHERE C.CODIGO = P.CLIENTE(+) AND I.PEDIDO = P.ID ORDER BY P.ID, I.SEQ",
                 "'ANA', 10, 1; 'ANA', 10, 2; 'bruno', 12, 1"},
        JoinCase{"an inner join beside the outer one, optional table in the middle",
                 "SELECT P.ID, I.SEQ FROM TORQA_VEN.PEDIDO P, TORQA_VEN.LOTE L, TORQA_VEN.ITEM I "
                 "WHERE I.PEDIDO = P.ID AND I.PEDIDO = L.PEDIDO(+) AND I.SEQ = L.SEQ(+) AND L.LOTE IS NULL",
                 "10, 2"},
        JoinCase{"counting the optional rows",
                 "SELECT P.ID, COUNT(I.SEQ) FROM TORQA_VEN.PEDIDO P, TORQA_VEN.ITEM I WHERE P.ID = I.PEDIDO (+) GROUP BY P.ID ORDER BY 1",
                 "10, 2; 11, 0; 12, 1"},
        JoinCase{"inside a sub-query",
                 "SELECT COUNT(*) FROM (SELECT C.NOME FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P WHERE C.CODIGO = P.CLIENTE(+))", "4"},
        JoinCase{"a table with only a constant (+) condition",
                 "SELECT P.ID FROM TORQA_VEN.PEDIDO P WHERE P.SITUACAO(+) = 'C'", "11"},

        // refused, with Oracle's errors
        JoinCase{"outer-joined to two tables",
                 "SELECT P.ID FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P, TORQA_VEN.ITEM I "
                 "WHERE P.CLIENTE(+) = C.CODIGO AND P.ID(+) = I.PEDIDO",
                 "ORA-01417: a table may be outer joined to at most one other table"},
        JoinCase{"outer-joined to two tables in one condition",
                 "SELECT P.ID FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P, TORQA_VEN.ITEM I WHERE P.CLIENTE(+) = C.CODIGO + I.QTDE",
                 "ORA-01417: a table may be outer joined to at most one other table"},
        JoinCase{"(+) under OR",
                 "SELECT C.NOME FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P WHERE C.CODIGO = P.CLIENTE(+) OR C.CODIGO = 3",
                 "ORA-01719: outer join operator (+) not allowed in operand of OR or IN"},
        JoinCase{"(+) under a parenthesised OR",
                 "SELECT C.NOME FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P "
                 "WHERE C.CODIGO = P.CLIENTE(+) AND (P.VALOR(+) > 1 OR C.UF = 'SP')",
                 "ORA-01719: outer join operator (+) not allowed in operand of OR or IN"},
        JoinCase{"(+) with IN",
                 "SELECT C.NOME FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P WHERE C.CODIGO = P.CLIENTE(+) AND P.SITUACAO(+) IN ('A', 'C')",
                 "ORA-01719: outer join operator (+) not allowed in operand of OR or IN"},
        JoinCase{"(+) on both sides of a condition",
                 "SELECT C.NOME FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P WHERE C.CODIGO(+) = P.CLIENTE(+)",
                 "ORA-01468: a predicate may reference only one outer-joined table"},
        JoinCase{"two tables outer-joined to each other",
                 "SELECT C.NOME FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P WHERE C.CODIGO = P.CLIENTE(+) AND C.CODIGO(+) = P.ID",
                 "ORA-01416: two tables cannot be outer-joined to each other"},
        JoinCase{"beside an ANSI join",
                 "SELECT P.ID FROM TORQA_VEN.CLIENTE C JOIN TORQA_VEN.PEDIDO P ON P.CLIENTE = C.CODIGO, TORQA_VEN.ITEM I WHERE P.ID = I.PEDIDO(+)",
                 "ORA-25156: old style outer join (+) cannot be used with ANSI joins"},
        JoinCase{"inside an ANSI join's ON",
                 "SELECT P.ID FROM TORQA_VEN.CLIENTE C LEFT JOIN TORQA_VEN.PEDIDO P ON P.CLIENTE(+) = C.CODIGO",
                 "ORA-25156: old style outer join (+) cannot be used with ANSI joins"},
        JoinCase{"in the select list", "SELECT P.ID(+) FROM TORQA_VEN.PEDIDO P",
                 "ORA-30563: outer join operator (+) is not allowed here"},
        JoinCase{"on a column of the outer query",
                 "SELECT C.NOME FROM TORQA_VEN.CLIENTE C WHERE EXISTS (SELECT 1 FROM TORQA_VEN.PEDIDO P WHERE P.CLIENTE = C.CODIGO(+))",
                 "ORA-01705: an outer join cannot be specified on a correlation column"},
        JoinCase{"compared with a sub-query",
                 "SELECT C.NOME FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P "
                 "WHERE C.CODIGO = P.CLIENTE(+) AND P.ID(+) = (SELECT MAX(ID) FROM TORQA_VEN.PEDIDO)",
                 "ORA-01799: a column may not be outer-joined to a subquery"}));

}  // namespace
