// Queries over a small fixture: joins, set operators, grouping, window functions, ROWNUM,
// LISTAGG, NULL ordering, implicit conversions of bound text, MERGE.
#include "EngineFixture.h"

using namespace enginetest;
using base::Variant;

namespace {

class Queries : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        script({
            "CREATE TABLE TORQA_VEN.CLIENTE (CODIGO NUMBER(6) PRIMARY KEY, NOME VARCHAR2(40), UF CHAR(2))",
            "CREATE TABLE TORQA_VEN.PEDIDO (ID NUMBER(10) PRIMARY KEY, CLIENTE NUMBER(6), EMISSAO DATE, VALOR NUMBER(15,2))",
            "INSERT INTO TORQA_VEN.CLIENTE VALUES (1, 'ANA', 'SP')",
            "INSERT INTO TORQA_VEN.CLIENTE VALUES (2, 'bruno', 'RJ')",
            "INSERT INTO TORQA_VEN.CLIENTE VALUES (3, 'Caio', NULL)",
            "INSERT INTO TORQA_VEN.PEDIDO VALUES (10, 1, TO_DATE('01/03/2024', 'DD/MM/YYYY'), 100)",
            "INSERT INTO TORQA_VEN.PEDIDO VALUES (11, 1, TO_DATE('05/03/2024', 'DD/MM/YYYY'), 50.5)",
            "INSERT INTO TORQA_VEN.PEDIDO VALUES (12, 2, TO_DATE('10/03/2024', 'DD/MM/YYYY'), NULL)",
        });
    }
};

struct QueryCase {
    const char* sql;
    const char* expected;
};

class QueryTable : public Queries, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(QueryTable, Rows) {
    const QueryCase& c = GetParam();
    QString got;
    try {
        got = rows(QString::fromUtf8(c.sql));
    } catch (const base::EDatabaseError& e) {
        got = e.Message();
    }
    EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.sql;
}

INSTANTIATE_TEST_SUITE_P(
    Engine, QueryTable,
    ::testing::Values(
        // NULLs last ascending, first descending
        QueryCase{"SELECT UF FROM TORQA_VEN.CLIENTE ORDER BY UF", "'RJ'; 'SP'; null"},
        QueryCase{"SELECT UF FROM TORQA_VEN.CLIENTE ORDER BY UF DESC", "null; 'SP'; 'RJ'"},
        QueryCase{"SELECT UF FROM TORQA_VEN.CLIENTE ORDER BY UF NULLS FIRST", "null; 'RJ'; 'SP'"},
        // binary comparison: upper case sorts before lower case
        QueryCase{"SELECT NOME FROM TORQA_VEN.CLIENTE ORDER BY NOME", "'ANA'; 'Caio'; 'bruno'"},
        QueryCase{"SELECT NOME FROM TORQA_VEN.CLIENTE WHERE NOME LIKE 'b%'", "'bruno'"},
        QueryCase{"SELECT NOME FROM TORQA_VEN.CLIENTE WHERE NOME LIKE 'B%'", ""},
        // ANSI joins
        QueryCase{"SELECT C.NOME, P.ID FROM TORQA_VEN.CLIENTE C LEFT JOIN TORQA_VEN.PEDIDO P ON P.CLIENTE = C.CODIGO ORDER BY C.CODIGO, P.ID",
                  "'ANA', 10; 'ANA', 11; 'bruno', 12; 'Caio', null"},
        QueryCase{"SELECT C.NOME FROM TORQA_VEN.CLIENTE C INNER JOIN TORQA_VEN.PEDIDO P ON P.CLIENTE = C.CODIGO WHERE P.VALOR > 60",
                  "'ANA'"},
        QueryCase{"SELECT COUNT(*) FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P WHERE P.CLIENTE = C.CODIGO", "3"},
        QueryCase{"SELECT C.NOME FROM TORQA_VEN.CLIENTE C RIGHT OUTER JOIN TORQA_VEN.PEDIDO P ON P.CLIENTE = C.CODIGO WHERE P.ID = 12", "'bruno'"},
        // set operators
        QueryCase{"SELECT CODIGO FROM TORQA_VEN.CLIENTE MINUS SELECT CLIENTE FROM TORQA_VEN.PEDIDO", "3"},
        QueryCase{"SELECT CODIGO FROM TORQA_VEN.CLIENTE INTERSECT SELECT CLIENTE FROM TORQA_VEN.PEDIDO ORDER BY 1", "1; 2"},
        QueryCase{"SELECT 1 X FROM DUAL UNION ALL SELECT 1 FROM DUAL UNION SELECT 2 FROM DUAL ORDER BY 1", "1; 2"},
        QueryCase{"(SELECT NOME FROM TORQA_VEN.CLIENTE WHERE CODIGO = 1) UNION (SELECT NOME FROM TORQA_VEN.CLIENTE WHERE CODIGO = 2) ORDER BY 1",
                  "'ANA'; 'bruno'"},
        // grouping and aggregates
        QueryCase{"SELECT CLIENTE, COUNT(*), SUM(VALOR), MAX(EMISSAO) FROM TORQA_VEN.PEDIDO GROUP BY CLIENTE HAVING COUNT(*) > 1",
                  "1, 2, 150.5, D:2024-03-05"},
        QueryCase{"SELECT COUNT(VALOR), COUNT(DISTINCT CLIENTE), AVG(VALOR) FROM TORQA_VEN.PEDIDO", "2, 2, 75.25"},
        // window functions
        QueryCase{"SELECT ID, ROW_NUMBER() OVER (PARTITION BY CLIENTE ORDER BY EMISSAO DESC) RN, COUNT(*) OVER () TOTAL FROM TORQA_VEN.PEDIDO ORDER BY ID",
                  "10, 2, 3; 11, 1, 3; 12, 1, 3"},
        QueryCase{"SELECT ID, SUM(VALOR) OVER (ORDER BY ID) FROM TORQA_VEN.PEDIDO ORDER BY ID", "10, 100; 11, 150.5; 12, 150.5"},
        QueryCase{"SELECT ID, LAG(EMISSAO) OVER (ORDER BY ID) FROM TORQA_VEN.PEDIDO WHERE ID < 12 ORDER BY ID", "10, null; 11, D:2024-03-01"},
        QueryCase{"SELECT MIN(MIN(ID)) OVER (), MAX(MAX(ID)) OVER () FROM TORQA_VEN.PEDIDO GROUP BY CLIENTE", "10, 12; 10, 12"},
        // ROWNUM
        QueryCase{"SELECT ID FROM TORQA_VEN.PEDIDO WHERE ROWNUM <= 2 ORDER BY ID", "10; 11"},
        QueryCase{"SELECT ID FROM TORQA_VEN.PEDIDO WHERE ROWNUM = 1 AND CLIENTE = 2", "12"},
        QueryCase{"SELECT * FROM (SELECT ID FROM TORQA_VEN.PEDIDO ORDER BY ID DESC) WHERE ROWNUM < 3", "12; 11"},
        QueryCase{"SELECT ROWNUM, NOME FROM TORQA_VEN.CLIENTE WHERE CODIGO < 3 ORDER BY CODIGO", "1, 'ANA'; 2, 'bruno'"},
        QueryCase{"SELECT SUM(X) FROM (SELECT CODIGO X FROM TORQA_VEN.CLIENTE WHERE ROWNUM = 1 UNION ALL SELECT 10 FROM DUAL)", "11"},
        QueryCase{"SELECT COUNT(*) FROM TORQA_VEN.PEDIDO WHERE ROWNUM <= 1", "ORA-00900: invalid SQL statement: ROWNUM in the WHERE clause of a grouped query is not supported"},
        // LISTAGG
        QueryCase{"SELECT LISTAGG(NOME, ', ') WITHIN GROUP (ORDER BY CODIGO DESC) FROM TORQA_VEN.CLIENTE", "'Caio, bruno, ANA'"},
        QueryCase{"SELECT CLIENTE, LISTAGG(ID, '/') WITHIN GROUP (ORDER BY ID) FROM TORQA_VEN.PEDIDO GROUP BY CLIENTE ORDER BY 1", "1, '10/11'; 2, '12'"},
        // sub-queries, WITH, EXISTS, IN with row values
        QueryCase{"WITH T AS (SELECT CLIENTE, SUM(VALOR) S FROM TORQA_VEN.PEDIDO GROUP BY CLIENTE) SELECT C.NOME, T.S FROM T JOIN TORQA_VEN.CLIENTE C ON C.CODIGO = T.CLIENTE ORDER BY 1",
                  "'ANA', 150.5; 'bruno', null"},
        QueryCase{"SELECT NOME FROM TORQA_VEN.CLIENTE C WHERE NOT EXISTS (SELECT 1 FROM TORQA_VEN.PEDIDO WHERE CLIENTE = C.CODIGO)", "'Caio'"},
        QueryCase{"SELECT ID FROM TORQA_VEN.PEDIDO WHERE (CLIENTE, ID) IN (SELECT 1, 11 FROM DUAL)", "11"},
        QueryCase{"SELECT (SELECT MAX(EMISSAO) FROM TORQA_VEN.PEDIDO) FROM DUAL", "D:2024-03-10"},
        QueryCase{"SELECT TMP.* FROM (SELECT ID, EMISSAO + 1 PROXIMO FROM TORQA_VEN.PEDIDO WHERE ID = 10) TMP", "10, D:2024-03-02"},
        QueryCase{"SELECT E.* FROM TORQA_VEN.PEDIDO E WHERE ID = 12", "12, 2, D:2024-03-10, null"},
        QueryCase{"SELECT ID FROM TORQA_VEN.PEDIDO WHERE EMISSAO BETWEEN TO_DATE('02/03/2024', 'DD/MM/YYYY') AND SYSDATE", "11; 12"},
        QueryCase{"SELECT ID FROM TORQA_VEN.PEDIDO WHERE EMISSAO >= '05/03/2024' ORDER BY ID", "11; 12"},
        QueryCase{"SELECT ID FROM TORQA_VEN.PEDIDO WHERE VALOR = '50,5'", "11"},
        QueryCase{"SELECT ID FROM TORQA_VEN.PEDIDO WHERE ID IN ('10', '12') ORDER BY ID", "10; 12"},
        QueryCase{"SELECT SYSDATE - EMISSAO FROM TORQA_VEN.PEDIDO WHERE ID = 12", "5.4375"},
        QueryCase{"SELECT TO_CHAR(CODIGO, '000') || ' - ' || NOME FROM TORQA_VEN.CLIENTE WHERE CODIGO = 1", "' 001 - ANA'"},
        QueryCase{"SELECT DISTINCT CLIENTE FROM TORQA_VEN.PEDIDO ORDER BY CLIENTE", "1; 2"},
        QueryCase{"SELECT ID FROM TORQA_VEN.PEDIDO FOR UPDATE NOWAIT", "10; 11; 12"}));

// An aggregate of distinct values over a window: the whole partition, NULLs left out; Oracle
// allows no ORDER BY or frame there.
#define VALUES_1_1_2 "(SELECT 1 V FROM DUAL UNION ALL SELECT 1.0 FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT NULL FROM DUAL)"
INSTANTIATE_TEST_SUITE_P(
    DistinctWindows, QueryTable,
    ::testing::Values(
        QueryCase{"SELECT ID, COUNT(DISTINCT CLIENTE) OVER () FROM TORQA_VEN.PEDIDO ORDER BY ID", "10, 2; 11, 2; 12, 2"},
        QueryCase{"SELECT ID, COUNT(DISTINCT(VALOR)) OVER () N FROM TORQA_VEN.PEDIDO ORDER BY ID", "10, 2; 11, 2; 12, 2"},
        QueryCase{"SELECT ID, COUNT(DISTINCT EMISSAO) OVER (PARTITION BY CLIENTE) FROM TORQA_VEN.PEDIDO ORDER BY ID", "10, 2; 11, 2; 12, 1"},
        QueryCase{"SELECT COUNT(DISTINCT UF) OVER () FROM TORQA_VEN.CLIENTE", "2; 2; 2"},
        QueryCase{"SELECT COUNT(DISTINCT UPPER(NOME)) OVER (), COUNT(DISTINCT NOME) OVER () FROM TORQA_VEN.CLIENTE WHERE CODIGO = 1", "1, 1"},
        QueryCase{"SELECT V, COUNT(DISTINCT V) OVER (), SUM(DISTINCT V) OVER (), AVG(DISTINCT V) OVER (), SUM(V) OVER () FROM " VALUES_1_1_2
                  " ORDER BY V",
                  "1, 2, 3, 1.5, 4; 1, 2, 3, 1.5, 4; 2, 2, 3, 1.5, 4; null, 2, 3, 1.5, 4"},
        QueryCase{"SELECT MIN(DISTINCT V) OVER (), MAX(DISTINCT V) OVER () FROM " VALUES_1_1_2 " WHERE V = 2", "2, 2"},
        QueryCase{"SELECT COUNT(DISTINCT VALOR) OVER (), SUM(DISTINCT VALOR) OVER () FROM TORQA_VEN.PEDIDO WHERE ID = 12", "0, null"},
        QueryCase{"SELECT SUM(DISTINCT V) OVER () FROM (SELECT '1,5' V FROM DUAL UNION ALL SELECT '1,5' FROM DUAL)", "1.5; 1.5"},
        QueryCase{"SELECT COUNT(DISTINCT ID) OVER () FROM TORQA_VEN.PEDIDO WHERE ID > 99", ""},
        // over the groups of a grouped query, and over a join (the shapes the module writes)
        QueryCase{"SELECT CLIENTE, COUNT(DISTINCT MAX(EMISSAO)) OVER () FROM TORQA_VEN.PEDIDO GROUP BY CLIENTE ORDER BY 1", "1, 2; 2, 2"},
        QueryCase{"SELECT COUNT(DISTINCT(C.CODIGO)) OVER() N, P.ID FROM TORQA_VEN.CLIENTE C, TORQA_VEN.PEDIDO P "
                  "WHERE P.CLIENTE = C.CODIGO ORDER BY P.ID",
                  "2, 10; 2, 11; 2, 12"},
        QueryCase{"select distinct c.uf, count(distinct c.uf) over() qtde from torqa_ven.cliente c, torqa_ven.pedido p "
                  "where p.cliente = c.codigo order by 1",
                  "'RJ', 2; 'SP', 2"},
        QueryCase{"SELECT COUNT(DISTINCT CLIENTE) OVER (ORDER BY ID) FROM TORQA_VEN.PEDIDO", "ORA-30487: ORDER BY not allowed here"},
        QueryCase{"SELECT SUM(DISTINCT VALOR) OVER (PARTITION BY CLIENTE ORDER BY ID) FROM TORQA_VEN.PEDIDO",
                  "ORA-30487: ORDER BY not allowed here"},
        QueryCase{"SELECT COUNT(DISTINCT CLIENTE) OVER (ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) FROM TORQA_VEN.PEDIDO",
                  "ORA-30487: ORDER BY not allowed here"}));
#undef VALUES_1_1_2

TEST_F(Queries, TextBindsConvertByTheSessionsNls) {
    ora::Binds b;
    b.set("V", Variant::FromText("50,5"));
    b.set("D", Variant::FromText("05/03/2024"));
    EXPECT_EQ(rows("SELECT ID FROM TORQA_VEN.PEDIDO WHERE VALOR = :V AND EMISSAO = :D", b), "11");
    // stored into NUMBER and DATE columns alike
    b.set("I", Variant::FromText("13"));
    run("INSERT INTO TORQA_VEN.PEDIDO (ID, CLIENTE, EMISSAO, VALOR) VALUES (:I, 1, :D, :V)", b);
    EXPECT_EQ(rows("SELECT ID, EMISSAO, VALOR FROM TORQA_VEN.PEDIDO WHERE ID = 13"), "13, D:2024-03-05, 50.5");
    // a date with its time, as the module sends it
    b.set("D", Variant::FromText("05/03/2024 14:00:00"));
    run("UPDATE TORQA_VEN.PEDIDO SET EMISSAO = :D WHERE ID = :I", b);
    EXPECT_EQ(rows("SELECT EMISSAO FROM TORQA_VEN.PEDIDO WHERE ID = 13"), "D:2024-03-05 14:00:00");
    // another NLS setting reads another text
    db->state().nlsNumericCharacters = ".,";
    b.set("V", Variant::FromText("100.00"));
    EXPECT_EQ(rows("SELECT ID FROM TORQA_VEN.PEDIDO WHERE VALOR = :V", b), "10");
    b.set("V", Variant::FromText("abc"));
    EXPECT_TRUE(error("SELECT ID FROM TORQA_VEN.PEDIDO WHERE VALOR = :V", b).startsWith("ORA-01722"));
}

TEST_F(Queries, NumbersBoundAgainstTextColumnsCompareAsOracleWritesThem) {
    run("CREATE TABLE TORQA.CODIGOS (COD VARCHAR2(10))");
    run("INSERT INTO TORQA.CODIGOS VALUES ('12')");
    run("INSERT INTO TORQA.CODIGOS VALUES ('12,5')");
    ora::Binds b;
    b.set("C", Variant::FromFloat(12));
    EXPECT_EQ(rows("SELECT COD FROM TORQA.CODIGOS WHERE COD = :C", b), "'12'");
    b.set("C", Variant::FromFloat(12.5));
    EXPECT_EQ(rows("SELECT COD FROM TORQA.CODIGOS WHERE COD IN (:C)", b), "'12,5'");
    b.set("C", Variant::FromText("12"));
    EXPECT_EQ(rows("SELECT COD FROM TORQA.CODIGOS WHERE :C = COD", b), "'12'");
}

TEST_F(Queries, EmptyTextIsNullInBindsAndResults) {
    ora::Binds b;
    b.set("N", Variant::FromText(""));
    run("UPDATE TORQA_VEN.CLIENTE SET NOME = :N WHERE CODIGO = 1", b);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA_VEN.CLIENTE WHERE NOME IS NULL"), "1");
    EXPECT_EQ(rows("SELECT SUBSTR(NOME, 10) FROM TORQA_VEN.CLIENTE WHERE CODIGO = 2"), "null");
}

TEST_F(Queries, BindTypesDecideResultTypes) {
    ora::Binds b;
    b.set("D", Variant::FromDate(base::EncodeDate(2024, 1, 31)));
    b.set("N", Variant::FromInt(3));
    EXPECT_EQ(rows("SELECT :D, :D + 1, :N, TO_CHAR(:D, 'DD/MM/YYYY'), TRUNC(:D), 'x' || :D FROM DUAL", b),
              "D:2024-01-31, D:2024-02-01, 3, '31/01/2024', D:2024-01-31, 'x31/01/2024'");
}

TEST_F(Queries, MergeUpdatesMatchedAndInsertsTheRest) {
    ora::Binds b;
    b.set("C", Variant::FromInt(3));
    b.set("N", Variant::FromText("CAIO NOVO"));
    const char* merge =
        "MERGE INTO TORQA_VEN.CLIENTE T USING (SELECT :C CODIGO, :N NOME FROM DUAL) S ON (T.CODIGO = S.CODIGO) "
        "WHEN MATCHED THEN UPDATE SET T.NOME = S.NOME WHEN NOT MATCHED THEN INSERT (CODIGO, NOME) VALUES (S.CODIGO, S.NOME)";
    EXPECT_EQ(db->execute(merge, b).rowsAffected, 1);
    b.set("C", Variant::FromInt(4));
    b.set("N", Variant::FromText("DANI"));
    EXPECT_EQ(db->execute(merge, b).rowsAffected, 1);
    EXPECT_EQ(rows("SELECT CODIGO, NOME FROM TORQA_VEN.CLIENTE WHERE CODIGO >= 3 ORDER BY 1"), "3, 'CAIO NOVO'; 4, 'DANI'");
}

TEST_F(Queries, ViewsKeepTheKindsOfTheirColumns) {
    run("CREATE OR REPLACE VIEW TORQA_VEN.V_PEDIDO AS SELECT ID, EMISSAO + 30 VENCIMENTO, TO_CHAR(ID) TEXTO FROM TORQA_VEN.PEDIDO");
    EXPECT_EQ(rows("SELECT * FROM TORQA_VEN.V_PEDIDO WHERE ID = 10"), "10, D:2024-03-31, '10'");
    run("CREATE OR REPLACE VIEW TORQA_VEN.V_PEDIDO AS SELECT ID FROM TORQA_VEN.PEDIDO WHERE ID = 11");
    EXPECT_EQ(rows("SELECT * FROM V_PEDIDO"), "11");
    run("DROP VIEW TORQA_VEN.V_PEDIDO");
    EXPECT_TRUE(error("SELECT * FROM TORQA_VEN.V_PEDIDO").startsWith("ORA-00942"));
}

TEST_F(Queries, IndexesAndDrops) {
    run("CREATE UNIQUE INDEX TORQA_VEN.UK_CLIENTE_NOME ON TORQA_VEN.CLIENTE (NOME)");
    EXPECT_EQ(error("INSERT INTO TORQA_VEN.CLIENTE (CODIGO, NOME) VALUES (9, 'ANA')"),
              "ORA-00001: unique constraint (TORQA_VEN.UK_CLIENTE_NOME) violated");
    run("CREATE INDEX TORQA_VEN.IX_PEDIDO_CLIENTE ON TORQA_VEN.PEDIDO (CLIENTE, EMISSAO)");
    run("DROP TABLE TORQA_VEN.PEDIDO");
    EXPECT_TRUE(error("SELECT * FROM TORQA_VEN.PEDIDO").startsWith("ORA-00942"));
    EXPECT_EQ(error("CREATE TABLE TORQA_VEN.CLIENTE (X NUMBER)"), "ORA-00955: name is already used by an existing object");
}

}  // namespace
