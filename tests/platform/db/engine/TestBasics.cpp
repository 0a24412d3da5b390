// Sessions, names, DDL, DML with binds, DUAL/SYSDATE/USER and Oracle's error texts.
#include "EngineFixture.h"

using namespace enginetest;
using base::Variant;

namespace {

class Basics : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        script({
            "CREATE TABLE TORQA_VEN.CLIENTE (CODIGO NUMBER(6) NOT NULL, NOME VARCHAR2(40) NOT NULL, LIMITE NUMBER(12,2) DEFAULT 0,"
            " CADASTRO DATE DEFAULT SYSDATE, CONSTRAINT PK_CLIENTE PRIMARY KEY (CODIGO), CONSTRAINT UK_CLIENTE_NOME UNIQUE (NOME))",
            "CREATE TABLE TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO NUMBER(10) PRIMARY KEY, CODIGO_CLIENTE NUMBER(6) NOT NULL,"
            " DATA_EMISSAO DATE, VALOR NUMBER(15,2), OBS VARCHAR2(10),"
            " CONSTRAINT FK_PEDIDO_CLIENTE FOREIGN KEY (CODIGO_CLIENTE) REFERENCES TORQA_VEN.CLIENTE (CODIGO))",
            "INSERT INTO TORQA_VEN.CLIENTE (CODIGO, NOME, LIMITE) VALUES (1, 'ANA', 100.5)",
            "INSERT INTO torqa_ven.cliente (codigo, nome) VALUES (2, 'BRUNO')",
        });
    }
};

TEST_F(Basics, SelectsByQualifiedOrBareNameInAnyCase) {
    EXPECT_EQ(rows("SELECT NOME FROM TORQA_VEN.CLIENTE WHERE CODIGO = 1"), "'ANA'");
    EXPECT_EQ(rows("select nome from Torqa_Ven.Cliente where codigo = 2"), "'BRUNO'");
    EXPECT_EQ(rows("SELECT NOME FROM CLIENTE ORDER BY CODIGO"), "'ANA'; 'BRUNO'");
    // an unaliased table is reachable by its bare name and by schema.table.column
    EXPECT_EQ(rows("SELECT CLIENTE.NOME, TORQA_VEN.CLIENTE.CODIGO FROM TORQA_VEN.CLIENTE WHERE CLIENTE.CODIGO = 1"), "'ANA', 1");
}

TEST_F(Basics, ResultColumnsAreUpperCaseWithTheirOracleTypes) {
    ora::ResultSet rs = db->execute("select codigo, nome Apelido, cadastro, limite * 2 dobro, \"Misto\".x from "
                                    "(select codigo, nome, cadastro, limite, 1 x from torqa_ven.cliente) \"Misto\" where codigo = 1").resultSet;
    ASSERT_EQ(rs.columns.size(), 5u);
    EXPECT_EQ(rs.columns[0].name, "CODIGO");
    EXPECT_EQ(rs.columns[1].name, "APELIDO");
    EXPECT_EQ(rs.columns[0].declType, "NUMBER(6)");
    EXPECT_EQ(rs.columns[2].type, Variant::Type::Date);
    EXPECT_EQ(rs.columns[3].type, Variant::Type::Float);
    EXPECT_EQ(render(rs), "1, 'ANA', D:2024-03-15 10:30:00, 201, 1");
}

TEST_F(Basics, UnaliasedExpressionsAreNamedByTheirText) {
    ora::ResultSet rs = db->execute("select count(*), nome || 'x', c.codigo, nvl(limite, 0), -limite from torqa_ven.cliente c group by nome, c.codigo, limite").resultSet;
    QStringList names;
    for (const auto& c : rs.columns) names << c.name;
    EXPECT_EQ(names, (QStringList{"COUNT(*)", "NOME||'x'", "CODIGO", "NVL(LIMITE,0)", "-LIMITE"}));
}

TEST_F(Basics, BindsByNameRepeatedNameIsOneValue) {
    ora::Binds b;
    b.set("cod", Variant::FromInt(1));
    EXPECT_EQ(rows("SELECT NOME FROM TORQA_VEN.CLIENTE WHERE CODIGO = :COD OR CODIGO = :cod + 1 ORDER BY 1", b), "'ANA'; 'BRUNO'");
}

TEST_F(Basics, InsertUpdateDeleteReportRowCounts) {
    ora::Binds b;
    b.set("C", Variant::FromInt(3));
    b.set("N", Variant::FromText("CAIO"));
    b.set("L", Variant::FromFloat(10.555));
    EXPECT_EQ(db->execute("INSERT INTO TORQA_VEN.CLIENTE (CODIGO, NOME, LIMITE) VALUES (:C, :N, :L)", b).rowsAffected, 1);
    // NUMBER(12,2) keeps two places, rounded half away from zero
    EXPECT_EQ(rows("SELECT LIMITE FROM TORQA_VEN.CLIENTE WHERE CODIGO = 3"), "10.56");
    EXPECT_EQ(db->execute("UPDATE TORQA_VEN.CLIENTE C SET C.LIMITE = C.LIMITE + 1 WHERE C.CODIGO >= 2").rowsAffected, 2);
    // DELETE without FROM
    EXPECT_EQ(db->execute("DELETE TORQA_VEN.CLIENTE WHERE CODIGO = 3").rowsAffected, 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA_VEN.CLIENTE"), "2");
}

TEST_F(Basics, DefaultsIncludingSysdate) {
    EXPECT_EQ(rows("SELECT LIMITE, CADASTRO FROM TORQA_VEN.CLIENTE WHERE CODIGO = 2"), "0, D:2024-03-15 10:30:00");
}

TEST_F(Basics, DualSysdateUserUid) {
    EXPECT_EQ(rows("SELECT USER FROM DUAL"), "'TORQA'");
    EXPECT_EQ(rows("SELECT SYSDATE DATA FROM DUAL"), "D:2024-03-15 10:30:00");
    EXPECT_EQ(rows("SELECT TRUNC(SYSDATE) + 1, SYSDATE - TRUNC(SYSDATE, 'MM') FROM DUAL"), "D:2024-03-16, 14.4375");
    EXPECT_EQ(rows("SELECT DUMMY FROM DUAL"), "'X'");
    EXPECT_EQ(rows("SELECT * FROM DUAL"), "'X'");
    ora::ResultSet rs = db->execute("SELECT UID CODIGO_USER FROM DUAL").resultSet;
    EXPECT_EQ(rs.columns[0].name, "CODIGO_USER");
    EXPECT_EQ(rs.columns[0].type, Variant::Type::Float);
}

struct ErrorCase {
    const char* sql;
    const char* expected;  // the start of the message
};

class Errors : public Basics, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(Errors, HaveOracleTexts) {
    const ErrorCase& c = GetParam();
    const QString e = error(QString::fromUtf8(c.sql));
    EXPECT_TRUE(e.startsWith(QString::fromUtf8(c.expected))) << c.sql << "\n -> " << e.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Engine, Errors,
    ::testing::Values(
        ErrorCase{"SELECT * FROM TORQA_VEN.NAO_EXISTE", "ORA-00942: table or view does not exist"},
        ErrorCase{"SELECT NAO_EXISTE FROM TORQA_VEN.CLIENTE", "ORA-00904: \"NAO_EXISTE\": invalid identifier"},
        ErrorCase{"SELECT C.NAO_EXISTE FROM TORQA_VEN.CLIENTE C", "ORA-00904: \"C\".\"NAO_EXISTE\": invalid identifier"},
        ErrorCase{"INSERT INTO TORQA_VEN.CLIENTE (CODIGO, NOME) VALUES (1, 'X')", "ORA-00001: unique constraint (TORQA_VEN.PK_CLIENTE) violated"},
        ErrorCase{"INSERT INTO TORQA_VEN.CLIENTE (CODIGO, NOME) VALUES (9, 'ANA')", "ORA-00001: unique constraint (TORQA_VEN.UK_CLIENTE_NOME) violated"},
        ErrorCase{"INSERT INTO TORQA_VEN.CLIENTE (CODIGO, NOME) VALUES (9, '')", "ORA-01400: cannot insert NULL into (\"TORQA_VEN\".\"CLIENTE\".\"NOME\")"},
        ErrorCase{"UPDATE TORQA_VEN.CLIENTE SET NOME = NULL", "ORA-01407: cannot update (\"TORQA_VEN\".\"CLIENTE\".\"NOME\") to NULL"},
        ErrorCase{"INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) VALUES (1, 99)",
                  "ORA-02291: integrity constraint (TORQA_VEN.FK_PEDIDO_CLIENTE) violated - parent key not found"},
        ErrorCase{"SELECT TO_NUMBER('12x') FROM DUAL", "ORA-01722: invalid number"},
        ErrorCase{"SELECT TO_DATE('31/02/2024', 'DD/MM/YYYY') FROM DUAL", "ORA-01847"},
        ErrorCase{"SELECT TO_DATE('xx/02/2024', 'DD/MM/YYYY') FROM DUAL", "ORA-01858"},
        ErrorCase{"SELECT TO_DATE('10/13/2024', 'DD/MM/YYYY') FROM DUAL", "ORA-01843: not a valid month"},
        ErrorCase{"SELECT 1 FROM DUAL WHERE", "ORA-00921"},
        ErrorCase{"SELECT 1 FROM DUAL )", "ORA-00933"},
        ErrorCase{"FOO BAR", "ORA-00900: invalid SQL statement"},
        ErrorCase{"SELECT TORQA.SQ_NAO_EXISTE.NEXTVAL FROM DUAL", "ORA-02289: sequence does not exist"},
        ErrorCase{"SELECT TORQA.PKG_NADA.FUNCAO(1) FROM DUAL", "ORA-00904: \"TORQA\".\"PKG_NADA\".\"FUNCAO\": invalid identifier"},
        ErrorCase{"SELECT TORQA.PKG_NADA.FUNCAO FROM DUAL", "ORA-00904: \"TORQA\".\"PKG_NADA\".\"FUNCAO\": invalid identifier"},
        ErrorCase{"SELECT 1 / 0 FROM DUAL", "ORA-01476: divisor is equal to zero"},
        ErrorCase{"INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, OBS) VALUES (1, 1, 'texto longo demais')",
                  "ORA-12899: value too large for column \"OBS\" (actual: 18, maximum: 10)"},
        ErrorCase{"INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) VALUES (12345678901, 1)",
                  "ORA-01438: value larger than specified precision"},
        ErrorCase{"SELECT NOME FROM TORQA_VEN.CLIENTE CONNECT BY PRIOR CODIGO = LIMITE", "ORA-00900"},
        // a column named twice: refused, not written with the last value
        ErrorCase{"INSERT INTO TORQA_VEN.CLIENTE (CODIGO, NOME, codigo) VALUES (9, 'X', 10)", "ORA-00957: duplicate column name"},
        ErrorCase{"INSERT INTO TORQA_VEN.CLIENTE C (C.NOME, CODIGO, C.NOME) SELECT 'X', 9, 'Y' FROM DUAL",
                  "ORA-00957: duplicate column name"},
        ErrorCase{"UPDATE TORQA_VEN.CLIENTE SET LIMITE = 1, NOME = 'X', LIMITE = 2", "ORA-00957: duplicate column name"},
        ErrorCase{"UPDATE TORQA_VEN.CLIENTE SET (NOME, LIMITE) = (SELECT 'X', 1 FROM DUAL), LIMITE = 2",
                  "ORA-00957: duplicate column name"}));

TEST_F(Basics, ErrorsCarryTheirCodeAndStatement) {
    try {
        db->execute("SELECT * FROM TORQA_VEN.NAO_EXISTE");
        FAIL();
    } catch (const base::EDatabaseError& e) {
        EXPECT_EQ(e.oraCode(), 942);
        EXPECT_EQ(e.statement(), "SELECT * FROM TORQA_VEN.NAO_EXISTE");
    }
}

TEST_F(Basics, DeletingAParentWithChildrenIsRefused) {
    run("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) VALUES (1, 1)");
    EXPECT_TRUE(error("DELETE FROM TORQA_VEN.CLIENTE WHERE CODIGO = 1").startsWith("ORA-02292: integrity constraint"));
}

}  // namespace
