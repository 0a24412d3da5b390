// Blocks run end to end on an in-memory session: their effects on tables, on the caller's
// binds, and the errors that leave them.
#include "platform/base/Exceptions.h"
#include "platform/db/engine/Session.h"
#include "platform/db/plsql/Plsql.h"

#include <gtest/gtest.h>

// readable failure messages
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using base::EDatabaseError;
using base::Variant;

namespace {

// Server routines the blocks call. Registered once for the process (the registry is global).
void registerRoutines() {
    auto& reg = ora::ServerRegistry::global();
    using M = ora::ParamMode;
    ora::ServerRoutine dobra;  // (IN n, OUT r): r := n * 2
    dobra.params = {M::In, M::Out};
    dobra.call = [](ora::Session&, std::vector<Variant>& a) {
        a[1] = a[0].isNull() ? Variant() : Variant::FromFloat(a[0].toFloat() * 2);
        return Variant();
    };
    reg.add(QStringLiteral("PLSQL_TEST.PKG.DOBRA"), dobra);

    ora::ServerRoutine incrementa;  // (IN OUT n): n := n + 1
    incrementa.params = {M::InOut};
    incrementa.call = [](ora::Session&, std::vector<Variant>& a) {
        a[0] = Variant::FromFloat(a[0].toFloat() + 1);
        return Variant();
    };
    reg.add(QStringLiteral("PLSQL_TEST.PKG.INCREMENTA"), incrementa);

    ora::ServerRoutine grava;  // (IN id): inserts an item, then fails when id is negative
    grava.params = {M::In};
    grava.call = [](ora::Session& s, std::vector<Variant>& a) {
        ora::Binds b;
        b.set(QStringLiteral("ID"), a[0]);
        s.execute(QStringLiteral("INSERT INTO PLT_ITEM (ID, NOME, QTD) VALUES (:ID, 'rotina', 0)"), b);
        if (a[0].toFloat() < 0) throw ora::oraError(20002, QStringLiteral("id negativo"));
        return Variant();
    };
    reg.add(QStringLiteral("PLSQL_TEST.PKG.GRAVA"), grava);

    ora::ServerRoutine validar;  // function (IN id): an error text for a missing item, else Null
    validar.params = {M::In};
    validar.isFunction = true;
    validar.call = [](ora::Session& s, std::vector<Variant>& a) {
        ora::Binds b;
        b.set(QStringLiteral("ID"), a[0]);
        auto r = s.execute(QStringLiteral("SELECT COUNT(*) FROM PLT_ITEM WHERE ID = :ID"), b);
        if (r.resultSet.rows.at(0).at(0).toInt() == 0)
            return Variant::FromText(QStringLiteral("Pedido %1 não existe").arg(a[0].toString()));
        return Variant();
    };
    reg.add(QStringLiteral("PLSQL_TEST.PKG.VALIDAR"), validar);
}

class PlsqlRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        plsql::install();
        plsql::install();  // idempotent
        registerRoutines();
    }

    void SetUp() override {
        ora::OpenOptions o;
        o.file = QStringLiteral(":memory:");
        o.trusted = true;
        db = ora::Session::open(o);
        exec("CREATE TABLE PLT_ITEM (ID NUMBER PRIMARY KEY, NOME VARCHAR2(30), QTD NUMBER)");
        exec("INSERT INTO PLT_ITEM (ID, NOME, QTD) VALUES (1, 'um', 10)");
        exec("INSERT INTO PLT_ITEM (ID, NOME, QTD) VALUES (2, 'dois', 20)");
        exec("INSERT INTO PLT_ITEM (ID, NOME, QTD) VALUES (3, 'três', 30)");
    }

    ora::ExecResult exec(const char* sql) { return db->execute(QString::fromUtf8(sql)); }
    ora::ExecResult exec(const char* sql, ora::Binds& b) { return db->execute(QString::fromUtf8(sql), b); }
    Variant one(const char* sql) {
        auto r = exec(sql);
        EXPECT_EQ(r.resultSet.rows.size(), 1u) << sql;
        return r.resultSet.rows.empty() ? Variant() : r.resultSet.rows[0][0];
    }
    int64_t count(const char* where = "1 = 1") {
        return one(QStringLiteral("SELECT COUNT(*) FROM PLT_ITEM WHERE %1").arg(QString::fromUtf8(where)).toUtf8()).toInt();
    }
    // The error a block raises; an empty message when it ran.
    EDatabaseError errorOf(const char* block, ora::Binds& b) {
        try {
            exec(block, b);
        } catch (const EDatabaseError& e) {
            return e;
        }
        return EDatabaseError(QString());
    }
    EDatabaseError errorOf(const char* block) {
        ora::Binds b;
        return errorOf(block, b);
    }

    std::unique_ptr<ora::Session> db;
};

// ---- values and expressions ----------------------------------------------------------------

TEST_F(PlsqlRun, ExpressionsFollowOracle) {
    struct Case {
        const char* block;  // sets :R
        Variant expected;
    };
    const Case cases[] = {
        {"BEGIN :R := 1 + 2 * 3; END;", Variant::FromInt(7)},
        {"BEGIN :R := 10 / 4; END;", Variant::FromFloat(2.5)},
        {"BEGIN :R := 0.1 + 0.2; END;", Variant::FromFloat(0.3)},
        {"BEGIN :R := 'a' || NULL || 'b'; END;", Variant::FromText(QStringLiteral("ab"))},
        {"BEGIN :R := 'n' || 2; END;", Variant::FromText(QStringLiteral("n2"))},
        {"BEGIN :R := NULL || ''; END;", Variant()},
        {"BEGIN :R := NVL(NULL, 5); END;", Variant::FromInt(5)},
        {"BEGIN :R := UPPER('ação'); END;", Variant::FromText(QStringLiteral("AÇÃO"))},
        {"BEGIN :R := CASE WHEN 1 = 1 THEN 'x' ELSE 'y' END; END;", Variant::FromText(QStringLiteral("x"))},
        {"BEGIN :R := TO_DATE('10/01/2024', 'DD/MM/YYYY') + 1 - TO_DATE('01/01/2024', 'DD/MM/YYYY'); END;", Variant::FromInt(10)},
        // text converts to number by the session's decimal character
        {"DECLARE n NUMBER := '1,5'; BEGIN :R := n * 2; END;", Variant::FromInt(3)},
        {"DECLARE s VARCHAR2(10) := 2.5; BEGIN :R := s; END;", Variant::FromText(QStringLiteral("2,5"))},
        {"DECLARE i INTEGER := 2.5; BEGIN :R := i; END;", Variant::FromInt(3)},
        {"DECLARE n NUMBER(5,2) := 3.14159; BEGIN :R := n; END;", Variant::FromFloat(3.14)},
        // NULL in a condition is not true, and NOT NULL is still not true
        {"BEGIN IF NULL = NULL THEN :R := 'sim'; ELSE :R := 'não'; END IF; END;", Variant::FromText(QStringLiteral("não"))},
        {"BEGIN IF NOT (NULL = 1) THEN :R := 'sim'; ELSE :R := 'não'; END IF; END;", Variant::FromText(QStringLiteral("não"))},
        {"BEGIN IF NULL = 1 OR 1 = 1 THEN :R := 'sim'; END IF; END;", Variant::FromText(QStringLiteral("sim"))},
        {"DECLARE b BOOLEAN := 1 < 2; BEGIN IF b AND NOT FALSE THEN :R := 1; ELSE :R := 0; END IF; END;", Variant::FromInt(1)},
        {"DECLARE b BOOLEAN; BEGIN IF b IS NULL THEN :R := 'nulo'; END IF; END;", Variant::FromText(QStringLiteral("nulo"))},
        {"BEGIN IF 2 BETWEEN 1 AND 3 AND 5 NOT IN (1, 2) AND 'abc' LIKE 'a%' THEN :R := 1; END IF; END;", Variant::FromInt(1)},
        {"BEGIN IF 'b' > 'a' AND 10 > '9' THEN :R := 1; END IF; END;", Variant::FromInt(1)},
        {"DECLARE x NUMBER := 1; BEGIN DECLARE x NUMBER := 2; BEGIN NULL; END; :R := x; END;", Variant::FromInt(1)},
        {"BEGIN :R := SQLCODE; END;", Variant::FromInt(0)},
        // VARCHAR2 lengths count characters: one outside the basic plane counts one
        {"DECLARE s VARCHAR2(3) := 'a😀b'; BEGIN :R := s; END;", Variant::FromText(QStringLiteral("a😀b"))},
    };
    for (const Case& c : cases) {
        ora::Binds b;
        try {
            exec(c.block, b);
        } catch (const EDatabaseError& e) {
            ADD_FAILURE() << c.block << "\n  " << e.Message().toStdString();
            continue;
        }
        EXPECT_EQ(b.get(QStringLiteral("R")), c.expected)
            << c.block << "\n  gave " << b.get(QStringLiteral("R")).debugString().toStdString();
    }
}

TEST_F(PlsqlRun, ValueErrors) {
    struct Case {
        const char* block;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"DECLARE s VARCHAR2(3); BEGIN s := 'abcd'; END;", 6502,
         "ORA-06502: PL/SQL: numeric or value error: character string buffer too small"},
        {"DECLARE s VARCHAR2(3); BEGIN s := '😀😀😀😀'; END;", 6502, "character string buffer too small"},
        {"DECLARE n NUMBER; BEGIN n := 'abc'; END;", 6502, "ORA-06502: PL/SQL: numeric or value error: character to number conversion error"},
        {"DECLARE n NUMBER(3); BEGIN n := 1000; END;", 6502, "number precision too large"},
        {"DECLARE n NUMBER NOT NULL := 1; BEGIN n := NULL; END;", 6502, "ORA-06502"},
        {"DECLARE n NUMBER; BEGIN n := 1 / 0; END;", 1476, "ORA-01476: divisor is equal to zero"},
    };
    for (const Case& c : cases) {
        auto e = errorOf(c.block);
        EXPECT_EQ(e.oraCode(), c.code) << c.block << "\n  " << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.message))) << c.block << "\n  " << e.Message().toStdString();
    }
}

// ---- control flow --------------------------------------------------------------------------

TEST_F(PlsqlRun, Loops) {
    struct Case {
        const char* block;
        Variant expected;
    };
    const Case cases[] = {
        {"DECLARE s NUMBER := 0; BEGIN FOR i IN 1..4 LOOP s := s + i; END LOOP; :R := s; END;", Variant::FromInt(10)},
        {"DECLARE s VARCHAR2(10); BEGIN FOR i IN REVERSE 1..3 LOOP s := s || i; END LOOP; :R := s; END;",
         Variant::FromText(QStringLiteral("321"))},
        {"DECLARE s NUMBER := 0; BEGIN FOR i IN 3..1 LOOP s := 1; END LOOP; :R := s; END;", Variant::FromInt(0)},
        {"DECLARE n NUMBER := 0; BEGIN WHILE n < 5 LOOP n := n + 2; END LOOP; :R := n; END;", Variant::FromInt(6)},
        {"DECLARE n NUMBER := 0; BEGIN LOOP n := n + 1; EXIT WHEN n = 3; END LOOP; :R := n; END;", Variant::FromInt(3)},
        // EXIT inside a nested block leaves the loop; the statement after the loop runs
        {"DECLARE n NUMBER := 0; BEGIN LOOP n := n + 1; BEGIN IF n = 2 THEN EXIT; END IF; END; END LOOP; :R := n; END;",
         Variant::FromInt(2)},
        {"DECLARE n NUMBER := 0; BEGIN FOR i IN 1..5 LOOP CONTINUE WHEN MOD(i, 2) = 0; n := n + i; END LOOP; :R := n; END;",
         Variant::FromInt(9)},
        {"BEGIN :R := 1; IF :R = 1 THEN RETURN; END IF; :R := 2; END;", Variant::FromInt(1)},
        {"DECLARE s VARCHAR2(100); BEGIN FOR rec IN (SELECT ID, NOME FROM PLT_ITEM ORDER BY ID DESC) LOOP "
         "s := s || rec.id || '=' || rec.NOME || ';'; END LOOP; :R := s; END;",
         Variant::FromText(QStringLiteral("3=três;2=dois;1=um;"))},
        {"BEGIN IF 1 = 2 THEN :R := 'a'; ELSIF 2 = 2 THEN :R := 'b'; ELSE :R := 'c'; END IF; END;",
         Variant::FromText(QStringLiteral("b"))},
    };
    for (const Case& c : cases) {
        ora::Binds b;
        try {
            exec(c.block, b);
        } catch (const EDatabaseError& e) {
            ADD_FAILURE() << c.block << "\n  " << e.Message().toStdString();
            continue;
        }
        EXPECT_EQ(b.get(QStringLiteral("R")), c.expected)
            << c.block << "\n  gave " << b.get(QStringLiteral("R")).debugString().toStdString();
    }
}

TEST_F(PlsqlRun, CursorLoopUpdatesEveryRowWithRecordFieldsAsBinds) {
    ora::Binds b;
    b.set(QStringLiteral("TIPO"), Variant::FromText(QStringLiteral("G")));
    b.set(QStringLiteral("MINIMO"), Variant::FromInt(20));
    exec("BEGIN\n"
         "FOR REG IN (SELECT /*PRG# 6111*/ I.ID FROM PLT_ITEM I WHERE I.QTD >= :MINIMO)\n"
         "LOOP\n"
         "UPDATE /*PRG# 8274*/ PLT_ITEM SET NOME = :TIPO, QTD = REG.ID * 100\n"
         " WHERE ID = REG.ID;\n"
         "END LOOP;\n"
         "END;",
         b);
    EXPECT_EQ(count("NOME = 'G'"), 2);
    EXPECT_EQ(one("SELECT QTD FROM PLT_ITEM WHERE ID = 3"), Variant::FromInt(300));
    EXPECT_EQ(one("SELECT NOME FROM PLT_ITEM WHERE ID = 1"), Variant::FromText(QStringLiteral("um")));
}

// ---- SQL inside blocks -------------------------------------------------------------------

TEST_F(PlsqlRun, SelectIntoAndSqlAttributes) {
    struct Case {
        const char* block;
        Variant expected;  // of :R
    };
    const Case cases[] = {
        {"DECLARE n VARCHAR2(30); q NUMBER; BEGIN SELECT NOME, QTD INTO n, q FROM PLT_ITEM WHERE ID = 2; :R := n || q; END;",
         Variant::FromText(QStringLiteral("dois20"))},
        {"BEGIN SELECT NOME INTO :R FROM PLT_ITEM WHERE ID = 3; END;", Variant::FromText(QStringLiteral("três"))},
        {"DECLARE r PLT_ITEM%ROWTYPE; BEGIN SELECT * INTO r FROM PLT_ITEM WHERE ID = 1; :R := r.NOME; END;",
         Variant::FromText(QStringLiteral("um"))},
        {"DECLARE n NUMBER; BEGIN SELECT QTD INTO n FROM PLT_ITEM WHERE ID = 9; :R := 'achou';"
         " EXCEPTION WHEN NO_DATA_FOUND THEN :R := SQLCODE || ' ' || SQLERRM; END;",
         Variant::FromText(QStringLiteral("100 ORA-01403: no data found"))},
        {"DECLARE n NUMBER; BEGIN SELECT QTD INTO n FROM PLT_ITEM; EXCEPTION WHEN TOO_MANY_ROWS THEN :R := SQLCODE; END;",
         Variant::FromInt(-1422)},
        {"BEGIN UPDATE PLT_ITEM SET QTD = QTD + 1 WHERE ID > 1; :R := SQL%ROWCOUNT; END;", Variant::FromInt(2)},
        {"BEGIN UPDATE PLT_ITEM SET QTD = 0 WHERE ID = 99; IF SQL%NOTFOUND THEN :R := 'nada'; END IF; END;",
         Variant::FromText(QStringLiteral("nada"))},
        {"BEGIN IF SQL%FOUND IS NULL THEN :R := 'antes'; END IF; END;", Variant::FromText(QStringLiteral("antes"))},
        {"BEGIN DELETE PLT_ITEM WHERE ID = 1; IF SQL%FOUND THEN :R := SQL%ROWCOUNT; END IF; END;", Variant::FromInt(1)},
    };
    for (const Case& c : cases) {  // in order: the later cases change rows
        ora::Binds b;
        try {
            exec(c.block, b);
        } catch (const EDatabaseError& e) {
            ADD_FAILURE() << c.block << "\n  " << e.Message().toStdString();
            continue;
        }
        EXPECT_EQ(b.get(QStringLiteral("R")), c.expected)
            << c.block << "\n  gave " << b.get(QStringLiteral("R")).debugString().toStdString();
    }
}

TEST_F(PlsqlRun, SelectIntoErrorsLeaveTheBlock) {
    auto none = errorOf("DECLARE n NUMBER; BEGIN SELECT QTD INTO n FROM PLT_ITEM WHERE ID = 9; END;");
    EXPECT_EQ(none.Message(), QStringLiteral("ORA-01403: no data found"));
    EXPECT_EQ(none.oraCode(), 1403);
    auto many = errorOf("DECLARE n NUMBER; BEGIN SELECT QTD INTO n FROM PLT_ITEM; END;");
    EXPECT_EQ(many.Message(), QStringLiteral("ORA-01422: exact fetch returns more than requested number of rows"));
    EXPECT_EQ(many.oraCode(), 1422);
}

TEST_F(PlsqlRun, UpdateOrInsertPreference) {
    exec("CREATE TABLE PLT_PREF (ID NUMBER, USERNAME VARCHAR2(30), FORM VARCHAR2(60), PREFERENCIA BLOB)");
    exec("CREATE SEQUENCE PLT_SQ_PREF");
    const char* block =
        "BEGIN \n  UPDATE PLT_PREF \n     SET PREFERENCIA = :PREFERENCIA \n   WHERE USERNAME = USER \n"
        "     AND FORM = :FORM; \n IF SQL%NOTFOUND THEN \n   INSERT INTO PLT_PREF ( \n     ID, \n     USERNAME, \n"
        "     FORM, \n     PREFERENCIA) \n   VALUES ( \n     PLT_SQ_PREF.NEXTVAL, \n     USER, \n     :FORM, \n"
        "     :PREFERENCIA \n   ); \n END IF; \nEND; ";
    for (const char* bytes : {"[a]\r\nChecked=True\r\n", "[a]\r\nChecked=False\r\n"}) {
        ora::Binds b;
        b.set(QStringLiteral("FORM"), Variant::FromText(QStringLiteral("TF_Lista")));
        b.set(QStringLiteral("PREFERENCIA"), Variant::FromBlob(QByteArray(bytes)));
        exec(block, b);
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM PLT_PREF"), Variant::FromInt(1));
    EXPECT_EQ(one("SELECT PREFERENCIA FROM PLT_PREF").toBlob(), QByteArray("[a]\r\nChecked=False\r\n"));
}

// ---- procedures and functions -------------------------------------------------------------

TEST_F(PlsqlRun, ProcedureArgumentsInOutAndInOut) {
    ora::Binds b;
    b.set(QStringLiteral("N"), Variant::FromInt(21));
    b.set(QStringLiteral("CONTADOR"), Variant::FromInt(5));
    exec("DECLARE v NUMBER; BEGIN PLSQL_TEST.PKG.DOBRA(:N, :DOBRO); plsql_test.pkg.dobra(:N + 1, v); :V := v;"
         " PLSQL_TEST.PKG.INCREMENTA(:CONTADOR); END;",
         b);
    EXPECT_EQ(b.get(QStringLiteral("DOBRO")), Variant::FromInt(42));
    EXPECT_EQ(b.get(QStringLiteral("V")), Variant::FromInt(44));
    EXPECT_EQ(b.get(QStringLiteral("CONTADOR")), Variant::FromInt(6));
}

TEST_F(PlsqlRun, CallErrors) {
    struct Case {
        const char* block;
        const char* message;
    };
    const Case cases[] = {
        {"BEGIN PLSQL_TEST.PKG.NAO_EXISTE(1); END;", "PLS-00201: identifier 'PLSQL_TEST.PKG.NAO_EXISTE' must be declared"},
        {"BEGIN PLSQL_TEST.PKG.DOBRA(1); END;", "PLS-00306: wrong number or types of arguments in call to 'PLSQL_TEST.PKG.DOBRA'"},
        {"BEGIN PLSQL_TEST.PKG.DOBRA(1, 2); END;", "PLS-00363"},
        {"BEGIN PLSQL_TEST.PKG.VALIDAR(1); END;", "PLS-00221"},
        {"BEGIN :R := PLSQL_TEST.PKG.INCREMENTA(1); END;", "PLS-00222"},
    };
    for (const Case& c : cases) {
        auto e = errorOf(c.block);
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.message))) << c.block << "\n  " << e.Message().toStdString();
        EXPECT_EQ(e.oraCode(), 6550) << c.block;
    }
}

TEST_F(PlsqlRun, CloseBlockRaisesTheValidationTextOrUpdatesAndCommits) {
    const char* block =
        "BEGIN\n DECLARE\n   V_ERRO VARCHAR2(250);\n BEGIN\n"
        "   V_ERRO ::= PLSQL_TEST.PKG.VALIDAR(:SEQUENCIAL_PEDIDO);\n"
        "   IF NOT V_ERRO IS NULL THEN\n     RAISE_APPLICATION_ERROR(-20001, V_ERRO);\n   ELSE\n"
        "     UPDATE PLT_ITEM SET QTD = 0 WHERE ID = :SEQUENCIAL_PEDIDO; \n"
        "     COMMIT;\n   END IF;\n END;\nEND;";
    ora::Binds b;
    b.set(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromInt(7));
    auto e = errorOf(block, b);
    EXPECT_EQ(e.Message(), QStringLiteral("ORA-20001: Pedido 7 não existe"));
    EXPECT_EQ(e.oraCode(), 20001);

    b.set(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromInt(2));
    exec(block, b);
    EXPECT_EQ(one("SELECT QTD FROM PLT_ITEM WHERE ID = 2"), Variant::FromInt(0));
}

// ---- exceptions ---------------------------------------------------------------------------

TEST_F(PlsqlRun, ExceptionHandling) {
    struct Case {
        const char* block;
        Variant expected;  // of :R
    };
    const Case cases[] = {
        {"DECLARE e EXCEPTION; BEGIN RAISE e; EXCEPTION WHEN e THEN :R := SQLCODE || ':' || SQLERRM; END;",
         Variant::FromText(QStringLiteral("1:User-Defined Exception"))},
        {"DECLARE e1 EXCEPTION; e2 EXCEPTION; BEGIN RAISE e2; EXCEPTION WHEN e1 OR e2 THEN :R := 'e'; END;",
         Variant::FromText(QStringLiteral("e"))},
        {"BEGIN RAISE_APPLICATION_ERROR(-20005, 'xi'); EXCEPTION WHEN OTHERS THEN :R := SQLCODE || ' ' || SQLERRM; END;",
         Variant::FromText(QStringLiteral("-20005 ORA-20005: xi"))},
        // an error raised by a server routine, named with EXCEPTION_INIT
        {"DECLARE neg EXCEPTION; PRAGMA EXCEPTION_INIT(neg, -20002);\n"
         "BEGIN PLSQL_TEST.PKG.GRAVA(-1); EXCEPTION WHEN neg THEN :R := SQLERRM; END;",
         Variant::FromText(QStringLiteral("ORA-20002: id negativo"))},
        {"BEGIN INSERT INTO PLT_ITEM (ID) VALUES (1); EXCEPTION WHEN DUP_VAL_ON_INDEX THEN :R := 'dup'; END;",
         Variant::FromText(QStringLiteral("dup"))},
        {"DECLARE n NUMBER; BEGIN n := 1 / 0; EXCEPTION WHEN ZERO_DIVIDE THEN :R := 'zero'; END;",
         Variant::FromText(QStringLiteral("zero"))},
        // the inner handler takes it; the outer block goes on
        {"BEGIN BEGIN RAISE NO_DATA_FOUND; EXCEPTION WHEN NO_DATA_FOUND THEN :R := 'a'; END; :R := :R || 'b'; END;",
         Variant::FromText(QStringLiteral("ab"))},
        // RAISE; passes the same error on to the outer handler
        {"BEGIN BEGIN RAISE_APPLICATION_ERROR(-20001, 'x'); EXCEPTION WHEN OTHERS THEN RAISE; END;"
         " EXCEPTION WHEN OTHERS THEN :R := SQLERRM; END;",
         Variant::FromText(QStringLiteral("ORA-20001: x"))},
        // a handler that does not match lets the error through to the next one out
        {"BEGIN BEGIN RAISE TOO_MANY_ROWS; EXCEPTION WHEN NO_DATA_FOUND THEN :R := 'errado'; END;"
         " EXCEPTION WHEN TOO_MANY_ROWS THEN :R := 'certo'; END;",
         Variant::FromText(QStringLiteral("certo"))},
        // an error in a declaration is not handled by the block's own handlers
        {"BEGIN DECLARE s VARCHAR2(1) := 'ab'; BEGIN NULL; EXCEPTION WHEN OTHERS THEN :R := 'dentro'; END;"
         " EXCEPTION WHEN VALUE_ERROR THEN :R := 'fora'; END;",
         Variant::FromText(QStringLiteral("fora"))},
    };
    for (const Case& c : cases) {
        ora::Binds b;
        try {
            exec(c.block, b);
        } catch (const EDatabaseError& e) {
            ADD_FAILURE() << c.block << "\n  " << e.Message().toStdString();
            continue;
        }
        EXPECT_EQ(b.get(QStringLiteral("R")), c.expected)
            << c.block << "\n  gave " << b.get(QStringLiteral("R")).debugString().toStdString();
    }
}

TEST_F(PlsqlRun, UnhandledErrorsReachTheCaller) {
    struct Case {
        const char* block;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"BEGIN RAISE_APPLICATION_ERROR(-20001, 'Cliente bloqueado'); END;", 20001, "ORA-20001: Cliente bloqueado"},
        {"BEGIN RAISE_APPLICATION_ERROR(-1, 'x'); END;", 21000,
         "ORA-21000: error number argument to raise_application_error of -1 is out of range"},
        {"DECLARE e EXCEPTION; BEGIN RAISE e; END;", 6510, "ORA-06510: PL/SQL: unhandled user-defined exception"},
        {"BEGIN RAISE NO_DATA_FOUND; END;", 1403, "ORA-01403: no data found"},
        {"BEGIN NULL; EXCEPTION WHEN OTHERS THEN RAISE; END;", 0, ""},
        {"BEGIN RAISE_APPLICATION_ERROR(-20001, 'a'); EXCEPTION WHEN OTHERS THEN RAISE_APPLICATION_ERROR(-20003, 'b'); END;",
         20003, "ORA-20003: b"},
        {"BEGIN EXECUTE IMMEDIATE 'x'; END;", 6550, "ORA-06550: line 1, column 7:\nunsupported PL/SQL construct: EXECUTE IMMEDIATE"},
    };
    for (const Case& c : cases) {
        auto e = errorOf(c.block);
        EXPECT_EQ(e.oraCode(), c.code) << c.block << "\n  " << e.Message().toStdString();
        EXPECT_EQ(e.Message(), QString::fromUtf8(c.message)) << c.block;
    }
}

// ---- transactions -------------------------------------------------------------------------

TEST_F(PlsqlRun, UnhandledErrorUndoesTheBlocksWork) {
    auto e = errorOf("BEGIN INSERT INTO PLT_ITEM (ID) VALUES (10); PLSQL_TEST.PKG.GRAVA(11);"
                     " UPDATE PLT_ITEM SET QTD = 0; RAISE_APPLICATION_ERROR(-20001, 'x'); END;");
    EXPECT_EQ(e.oraCode(), 20001);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(count("QTD = 0"), 0);
}

TEST_F(PlsqlRun, HandledErrorKeepsTheWorkOutsideTheFailedStatement) {
    // the routine's own insert is not undone when its error is handled (as in Oracle), the
    // failed INSERT is, and what ran before stays
    exec("BEGIN INSERT INTO PLT_ITEM (ID) VALUES (10);\n"
         " BEGIN PLSQL_TEST.PKG.GRAVA(-5); EXCEPTION WHEN OTHERS THEN NULL; END;\n"
         " BEGIN INSERT INTO PLT_ITEM (ID) VALUES (1); EXCEPTION WHEN DUP_VAL_ON_INDEX THEN NULL; END;\n"
         "END;");
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(count("ID IN (10, -5)"), 2);
}

TEST_F(PlsqlRun, CommitInsideTheBlockKeepsWhatCameBeforeIt) {
    auto e = errorOf("BEGIN INSERT INTO PLT_ITEM (ID) VALUES (10); COMMIT;"
                     " INSERT INTO PLT_ITEM (ID) VALUES (11); RAISE NO_DATA_FOUND; END;");
    EXPECT_EQ(e.oraCode(), 1403);
    EXPECT_EQ(count("ID = 10"), 1);
    EXPECT_EQ(count("ID = 11"), 0);
}

TEST_F(PlsqlRun, BlockInsideAnExplicitTransaction) {
    // without COMMIT the block's work belongs to the caller's transaction
    db->startTransaction();
    exec("BEGIN DELETE PLT_ITEM WHERE ID = 1; END;");
    EXPECT_TRUE(db->inTransaction());
    db->rollback();
    EXPECT_EQ(count("ID = 1"), 1);

    // COMMIT in a block commits everything pending and ends the transaction
    db->startTransaction();
    exec("DELETE PLT_ITEM WHERE ID = 1");
    exec("BEGIN DELETE PLT_ITEM WHERE ID = 2; COMMIT; END;");
    EXPECT_FALSE(db->inTransaction());
    db->rollback();
    EXPECT_EQ(count(), 1);

    // ROLLBACK in a block undoes the caller's pending work too
    db->startTransaction();
    exec("DELETE PLT_ITEM WHERE ID = 3");
    exec("BEGIN UPDATE PLT_ITEM SET QTD = 0; ROLLBACK; END;");
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(count("ID = 3 AND QTD = 30"), 1);

    // a failing block inside a transaction undoes only its own work
    db->startTransaction();
    exec("UPDATE PLT_ITEM SET NOME = 'antes'");
    errorOf("BEGIN UPDATE PLT_ITEM SET QTD = -1; RAISE_APPLICATION_ERROR(-20001, 'x'); END;");
    EXPECT_TRUE(db->inTransaction());
    EXPECT_EQ(count("NOME = 'antes' AND QTD = 30"), 1);
    db->commit();
}

TEST_F(PlsqlRun, BlockOutsideATransactionCommitsWhenItEnds) {
    exec("BEGIN UPDATE PLT_ITEM SET QTD = 1 WHERE ID = 1; END;");
    EXPECT_FALSE(db->inTransaction());
    db->rollback();
    EXPECT_EQ(one("SELECT QTD FROM PLT_ITEM WHERE ID = 1"), Variant::FromInt(1));
}

// ---- check without running ----------------------------------------------------------------

TEST_F(PlsqlRun, CheckRunsNothing) {
    db->check(QStringLiteral("DECLARE v NUMBER; BEGIN DELETE PLT_ITEM; SELECT QTD INTO v FROM PLT_ITEM WHERE ID = 1;"
                             " PLSQL_TEST.PKG.GRAVA(99); :R := PLSQL_TEST.PKG.VALIDAR(v); END;"));
    EXPECT_EQ(count(), 3);

    struct Case {
        const char* block;
        const char* message;
    };
    const Case cases[] = {
        {"BEGIN DELETE PLT_NAO_EXISTE; END;", "ORA-00942"},
        {"BEGIN FOR r IN (SELECT X FROM PLT_NAO_EXISTE) LOOP NULL; END LOOP; END;", "ORA-00942"},
        {"BEGIN PLSQL_TEST.PKG.NADA; END;", "PLS-00201"},
        {"BEGIN PLSQL_TEST.PKG.DOBRA(1, 2); END;", "PLS-00363"},
        {"BEGIN IF THEN NULL; END IF; END;", "PLS-00103"},
    };
    for (const Case& c : cases) {
        try {
            db->check(QString::fromUtf8(c.block));
            ADD_FAILURE() << c.block << " passed the check";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.message))) << c.block << "\n  " << e.Message().toStdString();
        }
    }
}

TEST_F(PlsqlRun, WhatCannotCompileFailsTheWholeBlockBeforeItRuns) {
    struct Case {
        const char* block;
        const char* message;
    };
    const Case cases[] = {
        {"BEGIN :R := 'rodou'; INSERT INTO PLT_NAO_EXISTE (ID) VALUES (1); EXCEPTION WHEN OTHERS THEN :R := 'engolido'; END;",
         "ORA-00942"},
        {"BEGIN :R := 'rodou'; IF 1 = 0 THEN PLSQL_TEST.PKG.NADA; END IF; END;", "PLS-00201"},
    };
    for (const Case& c : cases) {
        ora::Binds b;
        auto e = errorOf(c.block, b);
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.message))) << c.block << "\n  " << e.Message().toStdString();
        EXPECT_TRUE(b.get(QStringLiteral("R")).isNull()) << c.block;
    }
}

TEST_F(PlsqlRun, TheSameTextRunsAgainWithNewValues) {
    const char* block = "DECLARE n NUMBER; BEGIN SELECT QTD INTO n FROM PLT_ITEM WHERE ID = :ID; :R := n; END;";
    for (int id : {1, 2, 3}) {
        ora::Binds b;
        b.set(QStringLiteral("ID"), Variant::FromInt(id));
        exec(block, b);
        EXPECT_EQ(b.get(QStringLiteral("R")), Variant::FromInt(id * 10));
    }
}

}  // namespace
