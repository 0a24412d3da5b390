// Bound values stored in typed columns, and single-row inserts that fail inside a transaction.
#include "EngineFixture.h"

namespace enginetest {
namespace {

using base::Variant;

class BindStorage : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        script({"CREATE TABLE TORQA.GRUPO (ID NUMBER(3) PRIMARY KEY)", "INSERT INTO TORQA.GRUPO VALUES (1)",
                "CREATE TABLE TORQA.DEST (ID NUMBER(10) PRIMARY KEY, DESCR VARCHAR2(4) NOT NULL, VALOR NUMBER(15,2),"
                " GRUPO NUMBER(3) REFERENCES TORQA.GRUPO)"});
    }
    static constexpr const char* kInsert = "INSERT INTO TORQA.DEST (ID, DESCR, VALOR, GRUPO) VALUES (:ID, :DESCR, :VALOR, :GRUPO)";
    QString insert(const Variant& id, const Variant& descr, const Variant& valor, const Variant& grupo = Variant()) {
        ora::Binds b;
        b.set(QStringLiteral("GRUPO"), grupo);
        b.set(QStringLiteral("ID"), id);
        b.set(QStringLiteral("DESCR"), descr);
        b.set(QStringLiteral("VALOR"), valor);
        return error(QString::fromLatin1(kInsert), b);
    }
};

struct StoredCase {
    const char* name;
    Variant id, descr, valor;
    const char* stored;  // the row read back, or the error's prefix
};

TEST_F(BindStorage, ValuesAreRoundedAndCheckedByTheColumnType) {
    const StoredCase cases[] = {
        {"whole number", Variant::FromInt(7), Variant::FromText(QStringLiteral("abcd")), Variant::FromFloat(1.25), "7, 'abcd', 1.25"},
        {"scale rounds half away", Variant::FromFloat(2.5), Variant::FromText(QStringLiteral("a")), Variant::FromFloat(1.005), "3, 'a', 1.01"},
        {"binary fraction", Variant::FromInt(1), Variant::FromText(QStringLiteral("a")), Variant::FromFloat(0.1 + 0.2), "1, 'a', 0.3"},
        {"many decimals", Variant::FromInt(1), Variant::FromText(QStringLiteral("a")), Variant::FromFloat(-2.675), "1, 'a', -2.68"},
        {"largest id", Variant::FromFloat(9999999999.0), Variant::FromText(QStringLiteral("a")), Variant::FromFloat(9999999999999.99), "9999999999, 'a', 9999999999999.99"},
        {"number as text", Variant::FromText(QStringLiteral("12")), Variant::FromInt(5), Variant::FromText(QStringLiteral("3")), "12, '5', 3"},
        {"accents count as characters", Variant::FromInt(1), Variant::FromText(QStringLiteral("ação")), Variant(), "1, 'ação', null"},
        {"id too large", Variant::FromFloat(10000000000.0), Variant::FromText(QStringLiteral("a")), Variant(), "ORA-01438"},
        {"value too large", Variant::FromInt(1), Variant::FromText(QStringLiteral("a")), Variant::FromFloat(10000000000000.0), "ORA-01438"},
        {"text too long", Variant::FromInt(1), Variant::FromText(QStringLiteral("açãoX")), Variant(),
         "ORA-12899: value too large for column \"DESCR\" (actual: 5, maximum: 4)"},
        // a character outside the basic plane is one character (two UTF-16 units)
        {"characters, not UTF-16 units", Variant::FromInt(1), Variant::FromText(QStringLiteral("a😀🚚b")), Variant(), "1, 'a😀🚚b', null"},
        {"too long in characters", Variant::FromInt(1), Variant::FromText(QStringLiteral("😀😀😀😀😀")), Variant(),
         "ORA-12899: value too large for column \"DESCR\" (actual: 5, maximum: 4)"},
        {"empty text is null", Variant::FromInt(1), Variant::FromText(QString()), Variant(), "ORA-01400"},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        run("DELETE FROM TORQA.DEST");
        const QString err = insert(c.id, c.descr, c.valor);
        if (QString::fromUtf8(c.stored).startsWith(QLatin1String("ORA-"))) {
            EXPECT_TRUE(err.startsWith(QString::fromUtf8(c.stored))) << err.toStdString();
            EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA.DEST"), "0");
        } else {
            EXPECT_EQ(err, QString());
            EXPECT_EQ(rows("SELECT ID, DESCR, VALOR FROM TORQA.DEST"), QString::fromUtf8(c.stored));
        }
    }
}

// A failing single-row insert in the middle of a transaction: the rows before it stay, it
// writes nothing, and the transaction goes on and commits.
TEST_F(BindStorage, AFailedSingleRowInsertLeavesTheTransactionUsable) {
    struct Failure {
        const char* name;
        Variant id, descr, valor, grupo;
        const char* code;
    };
    const Failure failures[] = {
        {"duplicate key", Variant::FromInt(1), Variant::FromText(QStringLiteral("dup")), Variant(), Variant(), "ORA-00001"},
        {"precision", Variant::FromInt(2), Variant::FromText(QStringLiteral("b")), Variant::FromFloat(1e14), Variant(), "ORA-01438"},
        {"length", Variant::FromInt(2), Variant::FromText(QStringLiteral("longo")), Variant(), Variant(), "ORA-12899"},
        {"not null", Variant::FromInt(2), Variant(), Variant(), Variant(), "ORA-01400"},
        {"missing parent", Variant::FromInt(2), Variant::FromText(QStringLiteral("b")), Variant(), Variant::FromInt(9), "ORA-02291"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        run("DELETE FROM TORQA.DEST");
        db->startTransaction();
        EXPECT_EQ(insert(Variant::FromInt(1), Variant::FromText(QStringLiteral("a")), Variant::FromFloat(1.5)), QString());
        const QString err = insert(f.id, f.descr, f.valor, f.grupo);
        EXPECT_TRUE(err.startsWith(QString::fromLatin1(f.code))) << err.toStdString();
        EXPECT_TRUE(db->inTransaction());
        EXPECT_EQ(insert(Variant::FromInt(3), Variant::FromText(QStringLiteral("c")), Variant()), QString());
        db->commit();
        EXPECT_EQ(rows("SELECT ID, DESCR, VALOR FROM TORQA.DEST ORDER BY ID"), "1, 'a', 1.5; 3, 'c', null");
    }
}

}  // namespace
}  // namespace enginetest
