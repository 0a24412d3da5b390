// The parser alone: which blocks it accepts, how the SQL inside reaches the engine, and the
// errors that name what is wrong.
#include "platform/base/Exceptions.h"
#include "platform/db/plsql/Parser.h"

#include <gtest/gtest.h>

using namespace plsql;

namespace {

const Stmt& only(const StmtList& l) {
    EXPECT_EQ(l.size(), 1u);
    return *l.at(0);
}

QString errorOf(const QString& text) {
    try {
        parse(text);
    } catch (const base::EDatabaseError& e) {
        EXPECT_EQ(e.oraCode(), 6550) << e.Message().toStdString();
        return e.Message();
    }
    return QStringLiteral("<parsed>");
}

}  // namespace

TEST(PlsqlParser, RecognisesBlocks) {
    EXPECT_TRUE(isBlock(QStringLiteral("  begin null; end;")));
    EXPECT_TRUE(isBlock(QStringLiteral("/* x */ -- y\nDECLARE a NUMBER; BEGIN NULL; END;")));
    EXPECT_FALSE(isBlock(QStringLiteral("1")));
    EXPECT_FALSE(isBlock(QStringLiteral("BEGINNING")));
}

TEST(PlsqlParser, DoubledColonAssignmentIsAnAssignment) {
    auto p = parse(QStringLiteral("DECLARE V_ERRO VARCHAR2(250); BEGIN V_ERRO ::= 'x'; V_ERRO := 'y'; END;"));
    ASSERT_EQ(p->root.body.size(), 2u);
    for (const auto& s : p->root.body) {
        EXPECT_EQ(s->kind, Stmt::Kind::Assign);
        EXPECT_EQ(s->target.kind, Ref::Kind::Var);
    }
}

TEST(PlsqlParser, VariablesAndRecordFieldsBecomeBindsInSql) {
    auto p = parse(QStringLiteral(
        "DECLARE v_tipo VARCHAR2(1) := 'G'; BEGIN\n"
        "FOR REG IN (SELECT /*PRG# 6111*/ LE.ID_LOTE_ENTRADA FROM TORQA_PCP.LOTE_ENTRADA LE WHERE LE.TIPO = v_tipo)\n"
        "LOOP\n"
        "UPDATE TORQA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = v_tipo, NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO\n"
        "WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA AND v_tipo = V_TIPO;\n"
        "END LOOP;\n"
        "END;"));
    const Stmt& loop = only(p->root.body);
    ASSERT_EQ(loop.kind, Stmt::Kind::ForQuery);
    // a column qualified by an alias that happens to be a name is left alone
    EXPECT_EQ(loop.sql.text, QStringLiteral(
        "SELECT /*PRG# 6111*/ LE.ID_LOTE_ENTRADA FROM TORQA_PCP.LOTE_ENTRADA LE WHERE LE.TIPO = :PLSQL_1"));
    const Stmt& upd = only(loop.body);
    ASSERT_EQ(upd.kind, Stmt::Kind::Sql);
    EXPECT_EQ(upd.sql.text, QStringLiteral(
        "UPDATE TORQA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = :PLSQL_1, NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO\n"
        "WHERE ID_LOTE_ENTRADA = :PLSQL_2 AND :PLSQL_1 = :PLSQL_1"));
    ASSERT_EQ(upd.sql.binds.size(), 2u);
    EXPECT_EQ(upd.sql.binds[0].second.kind, Ref::Kind::Var);
    EXPECT_EQ(upd.sql.binds[1].second.kind, Ref::Kind::Field);
    EXPECT_EQ(upd.sql.binds[1].second.name, QStringLiteral("ID_LOTE_ENTRADA"));
}

TEST(PlsqlParser, NamesThatCanOnlyBeColumnsStayColumns) {
    auto p = parse(QStringLiteral(
        "DECLARE form VARCHAR2(10) := 'F'; qtd NUMBER := 1; BEGIN\n"
        "INSERT INTO torqa.pref p (id, form) VALUES (1, form);\n"
        "INSERT INTO pref VALUES (form);\n"
        "UPDATE pref SET form = form, qtd = qtd + 1 WHERE form = qtd;\n"
        "MERGE INTO pref d USING (SELECT form FROM dual) s ON (d.form = s.form)\n"
        " WHEN MATCHED THEN UPDATE SET qtd = qtd WHEN NOT MATCHED THEN INSERT (form) VALUES (form);\n"
        "END;"));
    ASSERT_EQ(p->root.body.size(), 4u);
    EXPECT_EQ(p->root.body[0]->sql.text, QStringLiteral("INSERT INTO torqa.pref p (id, form) VALUES (1, :PLSQL_1)"));
    EXPECT_EQ(p->root.body[1]->sql.text, QStringLiteral("INSERT INTO pref VALUES (:PLSQL_1)"));
    EXPECT_EQ(p->root.body[2]->sql.text,
              QStringLiteral("UPDATE pref SET form = :PLSQL_1, qtd = :PLSQL_2 + 1 WHERE :PLSQL_1 = :PLSQL_2"));
    EXPECT_EQ(p->root.body[3]->sql.text,
              QStringLiteral("MERGE INTO pref d USING (SELECT :PLSQL_1 FROM dual) s ON (d.form = s.form)\n"
                             " WHEN MATCHED THEN UPDATE SET qtd = :PLSQL_2 WHEN NOT MATCHED THEN INSERT (form) VALUES (:PLSQL_1)"));
}

TEST(PlsqlParser, SelectIntoLosesItsIntoClause) {
    auto p = parse(QStringLiteral(
        "DECLARE a NUMBER; b DATE; BEGIN\n"
        "SELECT COUNT(*), MAX(d) INTO a, :OUT_B FROM (SELECT x INTO_X FROM t) WHERE k = a; END;"));
    const Stmt& s = only(p->root.body);
    ASSERT_EQ(s.kind, Stmt::Kind::SelectInto);
    EXPECT_EQ(s.sql.text, QStringLiteral("SELECT COUNT(*), MAX(d) FROM (SELECT x INTO_X FROM t) WHERE k = :PLSQL_1"));
    ASSERT_EQ(s.into.size(), 2u);
    EXPECT_EQ(s.into[0].kind, Ref::Kind::Var);
    EXPECT_EQ(s.into[1].kind, Ref::Kind::Bind);
    EXPECT_EQ(s.into[1].name, QStringLiteral("OUT_B"));
}

TEST(PlsqlParser, InnerDeclarationsShadowOuterOnesOnlyInside) {
    auto p = parse(QStringLiteral(
        "DECLARE x NUMBER := 1; BEGIN DECLARE x VARCHAR2(5); BEGIN x := 'a'; END; x := 2; END;"));
    ASSERT_EQ(p->variables.size(), 2u);
    const Stmt& inner = *p->root.body[0];
    ASSERT_EQ(inner.kind, Stmt::Kind::Block);
    EXPECT_EQ(only(inner.block->body).target.slot, 1);
    EXPECT_EQ(p->root.body[1]->target.slot, 0);
}

TEST(PlsqlParser, HandlersAndExceptionNames) {
    auto p = parse(QStringLiteral(
        "DECLARE e1 EXCEPTION; e2 EXCEPTION; PRAGMA EXCEPTION_INIT(e2, -20001);\n"
        "BEGIN NULL;\n"
        "EXCEPTION WHEN e1 OR NO_DATA_FOUND THEN RAISE; WHEN e2 OR DUP_VAL_ON_INDEX THEN NULL; WHEN OTHERS THEN NULL; END;"));
    ASSERT_EQ(p->root.handlers.size(), 3u);
    EXPECT_EQ(p->root.handlers[0].userExceptions, std::vector<int>{0});
    EXPECT_EQ(p->root.handlers[0].codes, std::vector<int>{1403});
    EXPECT_EQ(p->root.handlers[1].codes, (std::vector<int>{20001, 1}));
    EXPECT_TRUE(p->root.handlers[2].others);
}

TEST(PlsqlParser, ExpressionsTheInterpreterCannotEvaluateGoToTheDatabase) {
    auto p = parse(QStringLiteral(
        "DECLARE d DATE; n NUMBER; BEGIN\n"
        "n := CASE WHEN n > 1 THEN 1 ELSE 0 END;\n"
        "n := CAST(n AS NUMBER);\n"
        "d := SYSDATE;\n"
        "n := TORQA.SQ_PREFERENCIA_USUARIO.NEXTVAL;\n"
        "END;"));
    ASSERT_EQ(p->root.body.size(), 4u);
    EXPECT_EQ(p->root.body[0]->expr->kind, Expr::Kind::Sql);
    EXPECT_EQ(p->root.body[0]->expr->sql.text, QStringLiteral("CASE WHEN :PLSQL_1 > 1 THEN 1 ELSE 0 END"));
    EXPECT_EQ(p->root.body[1]->expr->sql.text, QStringLiteral("CAST(:PLSQL_1 AS NUMBER)"));
    EXPECT_EQ(p->root.body[2]->expr->sql.text, QStringLiteral("SYSDATE"));
    EXPECT_EQ(p->root.body[3]->expr->kind, Expr::Kind::Call);
    EXPECT_EQ(p->root.body[3]->expr->sql.text, QStringLiteral("TORQA.SQ_PREFERENCIA_USUARIO.NEXTVAL"));
}

TEST(PlsqlParser, ErrorsNameWhatIsWrong) {
    struct Case {
        const char* block;
        const char* message;
    };
    const Case cases[] = {
        {"BEGIN EXECUTE IMMEDIATE 'drop table x'; END;", "unsupported PL/SQL construct: EXECUTE IMMEDIATE"},
        {"DECLARE CURSOR c IS SELECT 1 FROM DUAL; BEGIN NULL; END;", "unsupported PL/SQL construct: CURSOR declaration"},
        {"BEGIN <<l>> NULL; END;", "unsupported PL/SQL construct: label"},
        {"BEGIN p(a => 1); END;", "unsupported PL/SQL construct: named parameter notation (=>)"},
        {"BEGIN OPEN c; END;", "unsupported PL/SQL construct: OPEN statement"},
        {"BEGIN ROLLBACK TO SAVEPOINT a; END;", "unsupported PL/SQL construct: ROLLBACK TO SAVEPOINT"},
        {"BEGIN UPDATE t SET a = 1 RETURNING a INTO :x; END;", "unsupported PL/SQL construct: RETURNING INTO"},
        {"BEGIN x := 1; END;", "ORA-06550: line 1, column 7:\nPLS-00201: identifier 'X' must be declared"},
        {"BEGIN\n  IF 1 = 1 THEN NULL; END;\nEND;", "ORA-06550: line 2, column 26:\nPLS-00103: Encountered the symbol \";\""},
        {"BEGIN SELECT 1 FROM DUAL; END;", "PLS-00428: an INTO clause is expected in this SELECT statement"},
        {"BEGIN RAISE; END;", "PLS-00367"},
        {"DECLARE c CONSTANT NUMBER := 1; BEGIN c := 2; END;", "PLS-00363: expression 'C' cannot be used as an assignment target"},
        {"DECLARE c CONSTANT NUMBER; BEGIN NULL; END;", "PLS-00322"},
        {"BEGIN END;", "PLS-00103: Encountered the symbol \"END\""},
        {"BEGIN NULL; EXCEPTION WHEN BOGUS THEN NULL; END;", "PLS-00201: identifier 'BOGUS' must be declared"},
        {"BEGIN EXIT; END;", "PLS-00376"},
        {"DECLARE a NUMBER; a DATE; BEGIN NULL; END;", "PLS-00371"},
        {"DECLARE a NUMBER; BEGIN a; END;", "PLS-00221"},
        {"DECLARE a MYTYPE; BEGIN NULL; END;", "PLS-00201: identifier 'MYTYPE' must be declared"},
        {"BEGIN NULL; END; garbage", "PLS-00103: Encountered the symbol \"garbage\""},
        {"BEGIN NULL;", "PLS-00103: Encountered the symbol \"end-of-file\""},
    };
    for (const Case& c : cases) {
        const QString msg = errorOf(QString::fromUtf8(c.block));
        EXPECT_TRUE(msg.contains(QString::fromUtf8(c.message))) << c.block << "\n  gave: " << msg.toStdString();
    }
}

TEST(PlsqlParser, AcceptsTheBlocksTheModuleRuns) {
    const char* blocks[] = {
        "BEGIN TORQA.SET_NLS_PARAMETERS; END;",
        "BEGIN TORQA.PKG_TORQA.SET_EMPRESA(:empresa); END;",
        "BEGIN  TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
        "BEGIN \n  UPDATE TORQA.PREFERENCIA_USUARIO \n     SET PREFERENCIA = :PREFERENCIA \n   WHERE USERNAME = USER \n"
        "     AND FORM = :FORM; \n IF SQL%NOTFOUND THEN \n   INSERT INTO TORQA.PREFERENCIA_USUARIO ( \n"
        "     ID_PREFERENCIA_USUARIO, \n     USERNAME, \n     FORM, \n     PREFERENCIA) \n   VALUES ( \n"
        "     TORQA.SQ_PREFERENCIA_USUARIO.NEXTVAL, \n     USER, \n     :FORM, \n     :PREFERENCIA \n   ); \n"
        " END IF; \nEND; ",
        "begin /*PRG #0263*/ \n begin\n  insert /*PRG# 0263*/ into TORQA.LOG_TORQA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
        "    values (USER, sysdate, 'F', 'A', 'it''s');\n  commit;\n EXCEPTION WHEN others THEN\n   null;\n end;\nend;",
        "BEGIN\n DECLARE\n   V_ERRO VARCHAR2(250);\n BEGIN\n   V_ERRO ::= TORQA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(:SEQUENCIAL_PEDIDO);\n"
        "   IF NOT V_ERRO IS NULL THEN\n     RAISE_APPLICATION_ERROR(-20001, V_ERRO);\n   ELSE\n"
        "     UPDATE TORQA_VEN.PEDIDO SET FECHADO = 1, REVALIDAR_PEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO; \n"
        "     TORQA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(:SEQUENCIAL_PEDIDO);\n     COMMIT;\n   END IF;\n END;\nEND;",
        " BEGIN /*PRG# 0263*/ \n   torqa_ven.pkg_pedido.cancelar(:sequencial_pedido, :data, :sequencial_motivo ); \n   COMMIT;  \n END;       ",
        "DECLARE i INTEGER := 0; n NUMBER(10,2) DEFAULT 1.5; ok BOOLEAN := TRUE; t torqa.x.y%TYPE; r torqa.x%ROWTYPE;\n"
        "BEGIN FOR k IN REVERSE 1..3 LOOP i := i + k; EXIT WHEN i > 4; END LOOP;\n"
        "WHILE ok LOOP ok := FALSE; END LOOP; LOOP EXIT; END LOOP; SELECT * INTO r FROM t;\n"
        "IF i BETWEEN 1 AND 2 OR i NOT IN (3, 4) AND t LIKE 'a%' THEN RETURN; ELSIF i IS NOT NULL THEN NULL; END IF; END;\n/",
    };
    for (const char* b : blocks) {
        try {
            parse(QString::fromUtf8(b));
        } catch (const base::EDatabaseError& e) {
            ADD_FAILURE() << b << "\n  " << e.Message().toStdString();
        }
    }
}
