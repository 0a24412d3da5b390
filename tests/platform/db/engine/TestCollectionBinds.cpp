// Collections of numbers bound whole and read as TABLE(:NAME): the elements as the session reads
// numbers, empty and Null collections, a large one in one INSERT ... SELECT, and the refusals
// (a collection where a value goes, a value where a collection goes).
#include "EngineFixture.h"

#include "platform/db/plsql/Plsql.h"

using namespace enginetest;
using base::Variant;

namespace {

class CollectionBinds : public EngineTest {
protected:
    void SetUp() override {
        plsql::install();
        EngineTest::SetUp();
        run("CREATE TABLE TORQA.LISTA (CHAVE NUMBER(10) NOT NULL, NUMERO NUMBER)");
    }
    static ora::Binds lista(ora::Binds::NumberList elementos, double chave = 2) {
        ora::Binds b;
        b.set(QStringLiteral("CHAVE"), Variant::FromFloat(chave));
        b.setNumberList(QStringLiteral("NUMEROS"), std::move(elementos));
        return b;
    }
    static constexpr const char* kInsere =
        "INSERT INTO TORQA.LISTA (CHAVE, NUMERO) SELECT :CHAVE, COLUMN_VALUE FROM TABLE(:NUMEROS)";
};

TEST_F(CollectionBinds, ElementsAreReadAsTheSessionReadsNumbers) {
    // numbers as they are, texts with the session's decimal character, '' and Null as NULL
    auto b = lista({Variant::FromFloat(1), Variant(), Variant::FromText(QString()), Variant::FromText(QStringLiteral("1,5")),
                    Variant::FromInt(7), Variant::FromText(QStringLiteral(" -2 "))});
    const auto r = db->execute(QStringLiteral("SELECT COLUMN_VALUE FROM TABLE(:NUMEROS)"), b).resultSet;
    ASSERT_EQ(r.columns.size(), 1u);
    EXPECT_EQ(r.columns[0].name, QStringLiteral("COLUMN_VALUE"));
    EXPECT_EQ(render(r), "1; null; null; 1.5; 7; -2") << "in the collection's order, numbers as Float";

    const QString sql = QStringLiteral("SELECT COLUMN_VALUE FROM TABLE(:NUMEROS)");
    auto ruim = lista({Variant::FromFloat(1), Variant::FromText(QStringLiteral("1.5x"))});
    EXPECT_TRUE(error(sql, ruim).startsWith("ORA-01722")) << error(sql, ruim).toStdString();
    auto data = lista({Variant::FromDate(base::EncodeDate(2024, 1, 1))});
    EXPECT_TRUE(error(sql, data).startsWith("ORA-00932")) << error(sql, data).toStdString();
}

TEST_F(CollectionBinds, EmptyOrNullCollectionGivesNoRows) {
    auto vazia = lista({});
    EXPECT_EQ(db->execute(QString::fromLatin1(kInsere), vazia).rowsAffected, 0);
    ora::Binds nula;
    nula.set(QStringLiteral("CHAVE"), Variant::FromFloat(2));
    nula.set(QStringLiteral("NUMEROS"), Variant());
    EXPECT_EQ(db->execute(QString::fromLatin1(kInsere), nula).rowsAffected, 0) << "a Null in the collection's place is an empty collection";
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA.LISTA"), "0");
}

TEST_F(CollectionBinds, LargeCollectionInOneStatementAllOrNothing) {
    ora::Binds::NumberList muitos;
    for (int i = 1; i <= 100000; ++i) muitos.push_back(Variant::FromFloat(i));
    db->startTransaction();
    run("INSERT INTO TORQA.LISTA (CHAVE, NUMERO) VALUES (1, 0)");
    auto b = lista(muitos);
    EXPECT_EQ(db->execute(QString::fromLatin1(kInsere), b).rowsAffected, 100000);
    EXPECT_EQ(rows("SELECT COUNT(*), SUM(NUMERO), MIN(CHAVE), MAX(CHAVE) FROM TORQA.LISTA WHERE CHAVE = 2"), "100000, 5000050000, 2, 2");
    // the same prepared text again, the last element unreadable: nothing of that run stays
    muitos.back() = Variant::FromText(QStringLiteral("x"));
    auto ruim = lista(muitos, 3);
    EXPECT_TRUE(error(QString::fromLatin1(kInsere), ruim).startsWith("ORA-01722"));
    EXPECT_EQ(rows("SELECT CHAVE, COUNT(*) FROM TORQA.LISTA GROUP BY CHAVE ORDER BY CHAVE"), "1, 1; 2, 100000")
        << "the failed statement is undone alone; the transaction goes on";
    db->commit();
    // joined with a table, by an alias
    auto alguns = lista({Variant::FromFloat(5), Variant::FromFloat(99999), Variant::FromFloat(200000)});
    EXPECT_EQ(rows("SELECT L.NUMERO FROM TORQA.LISTA L, TABLE(:NUMEROS) N WHERE L.NUMERO = N.COLUMN_VALUE AND L.CHAVE = :CHAVE "
                   "ORDER BY 1",
                   alguns),
              "5; 99999");
}

TEST_F(CollectionBinds, CollectionAndValueAreNotMixedUp) {
    auto b = lista({Variant::FromFloat(1)});
    // a collection where a value goes
    for (const char* sql : {"SELECT :NUMEROS FROM DUAL", "INSERT INTO TORQA.LISTA (CHAVE, NUMERO) VALUES (:CHAVE, :NUMEROS)"}) {
        const QString e = error(QString::fromLatin1(sql), b);
        EXPECT_TRUE(e.startsWith("ORA-00932") && e.contains(":NUMEROS")) << sql << ": " << e.toStdString();
    }
    // a value where a collection goes
    ora::Binds valor;
    valor.set(QStringLiteral("NUMEROS"), Variant::FromFloat(1));
    const QString e = error(QStringLiteral("SELECT COLUMN_VALUE FROM TABLE(:NUMEROS)"), valor);
    EXPECT_TRUE(e.startsWith("ORA-22905") && e.contains(":NUMEROS")) << e.toStdString();
    // one name read both ways
    EXPECT_TRUE(error(QStringLiteral("SELECT COLUMN_VALUE FROM TABLE(:NUMEROS) WHERE COLUMN_VALUE <> :NUMEROS"), b).startsWith("ORA-00932"));
    // unbound; a block does not take collections
    ora::Binds nenhum;
    EXPECT_TRUE(error(QStringLiteral("SELECT COLUMN_VALUE FROM TABLE(:NUMEROS)"), nenhum).startsWith("ORA-01008"));
    EXPECT_TRUE(error(QStringLiteral("BEGIN NULL; END;"), b).startsWith("ORA-03001"));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA.LISTA"), "0");
    // the same name set to a value again is a value
    b.set(QStringLiteral("NUMEROS"), Variant::FromFloat(4));
    EXPECT_EQ(rows("SELECT :NUMEROS FROM DUAL", b), "4");
}

TEST_F(CollectionBinds, ArrayExecutionAndTableWithRowTriggers) {
    // the collection shared by every row of an array execution
    auto b = lista({Variant::FromFloat(1), Variant::FromText(QStringLiteral("2,5"))});
    ora::Rows chaves;
    chaves.setWidth(1);
    for (double c : {5.0, 6.0}) chaves.appendValue(Variant::FromFloat(c));
    EXPECT_EQ(db->executeArray(QString::fromLatin1(kInsere), b, {QStringLiteral("CHAVE")}, chaves), 4);
    EXPECT_EQ(rows("SELECT CHAVE, NUMERO FROM TORQA.LISTA ORDER BY CHAVE, NUMERO"), "5, 1; 5, 2.5; 6, 1; 6, 2.5");

    // a table with row triggers reads the rows first, then writes them one by one
    run("CREATE TRIGGER TORQA.TG_LISTA BEFORE INSERT ON TORQA.LISTA FOR EACH ROW\n"
        "BEGIN\n"
        "  :NEW.NUMERO := :NEW.NUMERO * 10;\n"
        "END;");
    EXPECT_EQ(db->execute(QString::fromLatin1(kInsere), b).rowsAffected, 2);
    EXPECT_EQ(rows("SELECT CHAVE, NUMERO FROM TORQA.LISTA WHERE CHAVE = 2 ORDER BY NUMERO"), "2, 10; 2, 25");
}

}  // namespace
