// Hostile and careless input at the engine's limits: nesting deep enough to exhaust a
// recursive reader, numbers out of the range a function takes, results longer than Oracle's
// VARCHAR2, text after a statement, a NUL inside a literal. Each gives Oracle's error (or
// Oracle's value), never a crash, a wrong value or memory spent without bound.
#include "EngineFixture.h"

#include "platform/db/plsql/Plsql.h"

#include <QTemporaryDir>
#include <QThread>
#include <sqlite3.h>

#include <functional>

using namespace enginetest;
using base::Variant;

namespace {

QString repeat(const QString& s, int n) {
    QString r;
    r.reserve(s.size() * n);
    for (int k = 0; k < n; ++k) r += s;
    return r;
}

// `open` repeated n times, then `middle`, then `close` n times
QString nested(const QString& open, const QString& middle, const QString& close, int n) {
    return repeat(open, n) + middle + repeat(close, n);
}

class Limits : public EngineTest {
protected:
    void SetUp() override {
        plsql::install();
        EngineTest::SetUp();
    }
    // The ORA number of the error, 0 when the statement runs.
    int code(const QString& sql) {
        try {
            db->execute(sql);
        } catch (const base::EDatabaseError& e) {
            return e.oraCode();
        }
        return 0;
    }
};

// ---------------------------------------------------------------------------------------
// nesting

struct Nest {
    const char* name;
    std::function<QString(int)> sql;
    int expectedCode;  // when too deep
};

TEST_F(Limits, DeepNestingIsRefusedWithAnErrorAndModerateNestingRuns) {
    const Nest cases[] = {
        {"parentheses", [](int n) { return "SELECT " + nested("(", "1", ")", n) + " FROM DUAL"; }, 36},
        {"CASE", [](int n) { return "SELECT " + nested("CASE WHEN 1 = 1 THEN ", "1", " END", n) + " FROM DUAL"; }, 36},
        {"NVL", [](int n) { return "SELECT " + nested("NVL(", "1", ", 2)", n) + " FROM DUAL"; }, 36},
        {"sub-queries", [](int n) { return "SELECT " + nested("(SELECT ", "1", " FROM DUAL)", n) + " FROM DUAL"; }, 36},
        {"derived tables", [](int n) { return "SELECT * FROM " + nested("(SELECT * FROM ", "DUAL", ")", n); }, 36},
        {"NOT", [](int n) { return "SELECT 1 FROM DUAL WHERE " + repeat("NOT ", n) + "1 = 2"; }, 36},
        {"signs", [](int n) { return "SELECT " + repeat("- ", n) + "1 FROM DUAL"; }, 36},
        {"PL/SQL blocks", [](int n) { return nested("BEGIN ", "NULL;", " END;", n); }, 6550},
        {"PL/SQL IF", [](int n) { return "BEGIN " + nested("IF 1 = 1 THEN ", "NULL;", " END IF;", n) + " END;"; }, 6550},
        {"PL/SQL loops", [](int n) { return "BEGIN " + nested("LOOP ", "EXIT;", " EXIT; END LOOP;", n) + " END;"; }, 6550},
        {"PL/SQL parentheses", [](int n) { return "DECLARE x NUMBER; BEGIN x := " + nested("(", "1", ")", n) + "; END;"; }, 6550},
        {"PL/SQL NVL", [](int n) { return "DECLARE x NUMBER; BEGIN x := " + nested("NVL(", "1", ", 2)", n) + "; END;"; }, 6550},
        {"PL/SQL NOT", [](int n) { return "DECLARE b BOOLEAN; BEGIN b := " + repeat("NOT ", n) + "TRUE; END;"; }, 6550},
        {"PL/SQL signs", [](int n) { return "DECLARE x NUMBER; BEGIN x := " + repeat("- ", n) + "1; END;"; }, 6550},
        {"PL/SQL chain", [](int n) { return "DECLARE x NUMBER; BEGIN x := 1" + repeat(" + 1", n) + "; END;"; }, 6550},
        {"PL/SQL powers", [](int n) { return "DECLARE x NUMBER; BEGIN x := 1" + repeat(" ** 1", n) + "; END;"; }, 6550},
    };
    // the same on a thread with a small stack, where even the levels the counts allow do not fit
    std::vector<int> small;
    QThread* worker = QThread::create([&] {
        for (const Nest& c : cases) small.push_back(code(c.sql(1000)));
    });
    worker->setStackSize(512 * 1024);
    worker->start();
    worker->wait();
    delete worker;
    ASSERT_EQ(small.size(), std::size(cases));
    for (size_t k = 0; k < small.size(); ++k) EXPECT_EQ(small[k], cases[k].expectedCode) << cases[k].name << " on a small stack";

    for (const Nest& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(code(c.sql(5)), 0) << error(c.sql(5)).toStdString();
        for (int depth : {1000, 10000}) {
            SCOPED_TRACE(depth);
            const QString msg = error(c.sql(depth));
            EXPECT_EQ(code(c.sql(depth)), c.expectedCode) << msg.left(300).toStdString();
            EXPECT_TRUE(msg.contains(QLatin1String("PLS-00123")) || msg.contains(QLatin1String("recursive SQL levels"))) << msg.left(300).toStdString();
        }
    }
}

// ---------------------------------------------------------------------------------------
// numbers out of the range a function takes

struct Case {
    const char* sql;
    const char* expected;  // rendered rows, or "ORA-nnnnn" of the error
};

// Runs each case; a case whose expected text begins with "ORA-" must fail with that code.
void check(Limits& t, ora::Session& db, const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->sql);
        const QString expected = QString::fromUtf8(c->expected);
        try {
            const QString got = render(db.execute(QString::fromUtf8(c->sql)).resultSet);
            EXPECT_EQ(got, expected);
        } catch (const base::EDatabaseError& e) {
            EXPECT_TRUE(expected.startsWith(QLatin1String("ORA-")) && e.Message().startsWith(expected)) << e.Message().toStdString();
        }
    }
    Q_UNUSED(t);
}

TEST_F(Limits, NumbersOutOfRangeGetOraclesAnswer) {
    const Case cases[] = {
        // places far beyond a double's digits: nothing to round, or nothing left
        {"SELECT TRUNC(123.456, 1e10), ROUND(123.456, 1e10) FROM DUAL", "123.456, 123.456"},
        {"SELECT TRUNC(123.456, -1e10), ROUND(123.456, -1e10) FROM DUAL", "0, 0"},
        {"SELECT TRUNC(123.456, 1), ROUND(123.456, 2) FROM DUAL", "123.4, 123.46"},
        // positions and lengths past any text
        {"SELECT SUBSTR('abc', 1e10), SUBSTR('abc', 2, 1e10), SUBSTR('abc', -1e10) FROM DUAL", "null, 'bc', null"},
        {"SELECT INSTR('abcabc', 'b', 1, 1e10), INSTR('abcabc', 'b', 1e10) FROM DUAL", "0, 0"},
        // characters
        {"SELECT CHR(65), ASCII(CHR(233)) FROM DUAL", "'A', 233"},
        {"SELECT CHR(65601) FROM DUAL", "'\U00010041'"},
        {"SELECT CHR(-1) FROM DUAL", "ORA-01428"},
        {"SELECT CHR(1e20) FROM DUAL", "ORA-01428"},
        {"SELECT CHR(55296) FROM DUAL", "ORA-01428"},
        // dates past the years a DATE holds
        {"SELECT SYSDATE + 1e12 FROM DUAL", "ORA-01841"},
        {"SELECT SYSDATE - 1e12 FROM DUAL", "ORA-01841"},
        {"SELECT 1e12 + SYSDATE FROM DUAL", "ORA-01841"},
        {"SELECT DATE '2024-01-31' + 1, DATE '2024-03-01' - 1 FROM DUAL", "D:2024-02-01, D:2024-02-29"},
        {"SELECT ADD_MONTHS(SYSDATE, 1e10) FROM DUAL", "ORA-01841"},
        {"SELECT ADD_MONTHS(SYSDATE, -1e10) FROM DUAL", "ORA-01841"},
        {"SELECT ADD_MONTHS(DATE '9999-12-01', 1) FROM DUAL", "ORA-01841"},
        {"SELECT ADD_MONTHS(DATE '2024-01-31', 1) FROM DUAL", "D:2024-02-29"},
        // a mask with an empty literal
        {"SELECT TO_DATE('abc', '\"') FROM DUAL", "ORA-01830"},
        {"SELECT TO_DATE('2024-05-06', '\"\"YYYY-MM-DD') FROM DUAL", "D:2024-05-06"},
        {"SELECT - -1 FROM DUAL", "1"},
    };
    // the expected texts above spell characters beyond the BMP as \U escapes
    std::vector<Case> fixed(std::begin(cases), std::end(cases));
    std::vector<QByteArray> keep;
    for (Case& c : fixed) {
        QByteArray e(c.expected);
        if (e.contains("\\U00010041")) {
            const char32_t cp = 0x10041;
            keep.push_back(QByteArray("'") + QString::fromUcs4(&cp, 1).toUtf8() + "'");
            c.expected = keep.back().constData();
        }
    }
    check(*this, *db, fixed.data(), fixed.data() + fixed.size());
}

TEST_F(Limits, PlsqlNumbersOutOfRangeGetOraclesAnswer) {
    ora::Binds b;
    b.set("N", Variant());
    const Case cases[] = {
        {"DECLARE n NUMBER := 0; BEGIN FOR i IN -9e18..9e18 LOOP n := n + 1; END LOOP; END;", "ORA-01426"},
        {"DECLARE n NUMBER := 0; BEGIN FOR i IN 1..1e18 LOOP n := n + 1; END LOOP; END;", "ORA-01426"},
        {"DECLARE n NUMBER := 0; BEGIN FOR i IN 2147483646..2147483647 LOOP n := n + 1; END LOOP; :N := n; END;", ""},
        {"BEGIN RAISE_APPLICATION_ERROR(-1e22, 'x'); END;", "ORA-21000: error number argument to raise_application_error of -1e+22"},
        {"BEGIN RAISE_APPLICATION_ERROR(-19999, 'x'); END;", "ORA-21000"},
        {"BEGIN RAISE_APPLICATION_ERROR(NULL, 'x'); END;", "ORA-21000"},
        {"BEGIN RAISE_APPLICATION_ERROR(-20999, 'x'); END;", "ORA-20999: x"},
        {"DECLARE d DATE; BEGIN d := SYSDATE + 1e12; END;", "ORA-01841"},
        {"DECLARE d DATE; BEGIN d := 1e12 + SYSDATE; END;", "ORA-01841"},
        {"DECLARE d DATE; BEGIN d := SYSDATE - 1e12; END;", "ORA-01841"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const QString expected = QString::fromUtf8(c.expected);
        try {
            db->execute(QString::fromUtf8(c.sql), b);
            EXPECT_TRUE(expected.isEmpty());
        } catch (const base::EDatabaseError& e) {
            EXPECT_TRUE(!expected.isEmpty() && e.Message().startsWith(expected)) << e.Message().toStdString();
        }
    }
    EXPECT_EQ(b.get("N").toInt(), 2);
}

// ---------------------------------------------------------------------------------------
// texts longer than a VARCHAR2

TEST_F(Limits, TextResultsStopAtVarchar2sLimitBeforeTheMemoryIsSpent) {
    const Case cases[] = {
        // LPAD/RPAD give the longest VARCHAR2 (in bytes: fewer characters of two bytes)
        {"SELECT LENGTH(LPAD('x', 1e10, '*')), LENGTH(RPAD('x', 100000, '*')) FROM DUAL", "4000, 4000"},
        {"SELECT LENGTH(RPAD('x', 5000, 'é')) FROM DUAL", "2000"},
        {"SELECT LENGTH(LPAD('x', 4000, '*')), LPAD('x', 3, '*') FROM DUAL", "4000, '**x'"},
        // concatenation and REPLACE beyond it are an error, whatever the memory they would take
        {"SELECT REPLACE(LPAD('a', 100000, 'a'), 'a', LPAD('b', 100000, 'b')) FROM DUAL", "ORA-01489"},
        {"SELECT LPAD('a', 4000, 'a') || 'b' FROM DUAL", "ORA-01489"},
        {"SELECT CONCAT(LPAD('a', 2000, 'a'), LPAD('b', 2001, 'b')) FROM DUAL", "ORA-01489"},
        {"SELECT LENGTH(LPAD('a', 2000, 'a') || LPAD('b', 2000, 'b')) FROM DUAL", "4000"},
        {"SELECT LENGTH(REPLACE(LPAD('a', 2000, 'a'), 'a', 'bb')) FROM DUAL", "4000"},
        {"SELECT REPLACE(LPAD('a', 2001, 'a'), 'a', 'bb') FROM DUAL", "ORA-01489"},
        {"SELECT REGEXP_REPLACE(LPAD('a', 4000, 'a'), 'a', LPAD('b', 4000, 'b')) FROM DUAL", "ORA-01489"},
        {"SELECT LENGTH(REGEXP_REPLACE(LPAD('a', 2000, 'a'), 'a', 'bb')) FROM DUAL", "4000"},
    };
    check(*this, *db, std::begin(cases), std::end(cases));
}

TEST_F(Limits, PlsqlTextsStopAt32767Bytes) {
    struct PlsqlCase {
        const char* block;
        const char* expected;  // the error's beginning, empty when the block runs
        int length;            // then LENGTH of :S
    };
    const PlsqlCase cases[] = {
        // PL/SQL's LPAD gives at most 32,767 bytes; a bind has no declared length to stop it
        {"BEGIN :S := LPAD('x', 40000, 'x'); END;", "", 32767},
        {"BEGIN :S := RPAD('x', 1e10, 'é'); END;", "", 16384},
        {"BEGIN :S := LPAD('x', 32767, 'x') || 'y'; END;", "ORA-06502", 0},
        // :T holds 20,000 characters of two bytes
        {"DECLARE s VARCHAR2(32767); BEGIN s := :T; END;", "ORA-06502", 0},
        {"BEGIN :S := 'x'; LOOP :S := :S || :S; END LOOP; END;", "ORA-06502", 0},
        {"BEGIN :S := REPLACE(LPAD('a', 20000, 'a'), 'a', 'bb'); END;", "ORA-06502", 0},
        {"DECLARE s VARCHAR2(32767); BEGIN s := LPAD('x', 32767, 'x'); :S := s; END;", "", 32767},
    };
    for (const PlsqlCase& c : cases) {
        SCOPED_TRACE(c.block);
        ora::Binds b;
        b.set("S", Variant());
        b.set("T", Variant::FromText(QString(20000, QChar(0xE9))));
        const QString expected = QString::fromUtf8(c.expected);
        try {
            db->execute(QString::fromUtf8(c.block), b);
            EXPECT_TRUE(expected.isEmpty());
            EXPECT_EQ(b.get("S").toString().size(), c.length);
        } catch (const base::EDatabaseError& e) {
            EXPECT_TRUE(!expected.isEmpty() && e.Message().startsWith(expected)) << e.Message().toStdString();
        }
    }
}

// ---------------------------------------------------------------------------------------
// statement text

TEST_F(Limits, TextAfterAStatementIsAnErrorAndNothingOfItRuns) {
    run("CREATE TABLE TORQA.ALVO (ID NUMBER)");
    run("CREATE TABLE TORQA.OUTRA (ID NUMBER)");
    const char* const statements[] = {
        "CREATE USER ZZ IDENTIFIED BY pw ; DROP TABLE TORQA.ALVO",
        "CREATE USER ZZ IDENTIFIED BY pw DEFAULT TABLESPACE USERS; DROP TABLE TORQA.ALVO",
        "COMMENT ON TABLE TORQA.OUTRA IS 'x'; DROP TABLE TORQA.ALVO",
        "LOCK TABLE TORQA.OUTRA IN EXCLUSIVE MODE; DROP TABLE TORQA.ALVO",
        "GRANT SELECT ON TORQA.OUTRA TO PUBLIC; DROP TABLE TORQA.ALVO",
        "GRANT SELECT ON TORQA.OUTRA; DROP TABLE TORQA.ALVO",
        "ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'; DROP TABLE TORQA.ALVO",
        "SELECT 1 FROM DUAL; DROP TABLE TORQA.ALVO",
        "DELETE FROM TORQA.OUTRA; DROP TABLE TORQA.ALVO",
        "CREATE SEQUENCE TORQA.SQ_X; DROP TABLE TORQA.ALVO",
        "BEGIN NULL; END; DROP TABLE TORQA.ALVO",
    };
    for (const char* sql : statements) {
        SCOPED_TRACE(sql);
        const int c = code(QString::fromUtf8(sql));
        EXPECT_TRUE(c == 933 || c == 6550) << c;
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA.ALVO"), "0");
    // one statement with its ';' is still one statement
    EXPECT_EQ(code("SELECT 1 FROM DUAL;"), 0);
    EXPECT_EQ(code("CREATE USER ZZ IDENTIFIED BY pw;"), 0);  // ZZ was not created above
}

TEST_F(Limits, NulInsideALiteralKeepsItsValueAndElsewhereIsRefused) {
    run("CREATE TABLE TORQA.TEXTO (ID NUMBER, T VARCHAR2(20))");
    const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    run("INSERT INTO TORQA.TEXTO VALUES (1, '" + nul + "')");
    auto r = db->execute("SELECT T, LENGTH(T) FROM TORQA.TEXTO WHERE T = '" + nul + "'");
    ASSERT_EQ(r.resultSet.rows.size(), 1u);
    EXPECT_EQ(r.resultSet.rows[0][0].toString(), nul);
    EXPECT_EQ(r.resultSet.rows[0][1].toInt(), 3);
    ora::Binds b;
    b.set("T", Variant());
    run("BEGIN :T := '" + nul + "'; END;", b);
    EXPECT_EQ(b.get("T").toString(), nul);
    EXPECT_EQ(code("SELECT 1 FROM DUAL WHERE 1 = 1 " + QString(QChar(0))), 911);
    EXPECT_EQ(code("SELECT 1 AS \"A" + QString(QChar(0)) + "\" FROM DUAL"), 911);
}

// ---------------------------------------------------------------------------------------
// durability

TEST(Durability, ACommitOnAFileIsSyncedBeforeItReturns) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto s = openTrusted(dir.filePath(QStringLiteral("erp.db")));
    auto pragma = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(s->handle(), sql, -1, &st, nullptr), SQLITE_OK);
        QString v;
        if (sqlite3_step(st) == SQLITE_ROW) v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return v;
    };
    EXPECT_EQ(pragma("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(pragma("PRAGMA synchronous"), "2");  // FULL: the WAL is synced at every commit
}

}  // namespace
