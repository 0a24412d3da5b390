// Hostile and careless input at the engine's limits: nesting deep enough to exhaust a
// recursive reader, numbers out of the range a function takes, results longer than Oracle's
// VARCHAR2, text after a statement, a NUL inside a literal. Each gives Oracle's error (or
// Oracle's value), never a crash, a wrong value or memory spent without bound.
#include "EngineFixture.h"

#include "platform/db/plsql/Plsql.h"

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

}  // namespace
