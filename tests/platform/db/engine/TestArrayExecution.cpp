// Array execution: one DML text run for many bound rows, with and without row triggers (the
// direct path and the statement-by-statement one must give the same rows and the same
// all-or-nothing outcome).
#include "EngineFixture.h"

#include "platform/db/plsql/Plsql.h"

using namespace enginetest;
using base::Variant;

namespace {

const char* const kInsere = "INSERT INTO TORQA.ITEM (ID, GRUPO, NOME, VALOR) VALUES (:ID, :GRUPO, :NOME, :VALOR)";

class ArrayExecution : public EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        plsql::install();
        EngineTest::SetUp();
        // the same rule as a check (direct path) or as a row trigger (row by row)
        run(QStringLiteral("CREATE TABLE TORQA.ITEM (ID NUMBER(10) NOT NULL PRIMARY KEY, GRUPO NUMBER(5), NOME VARCHAR2(10), "
                           "VALOR NUMBER(15,2)%1)")
                .arg(GetParam() ? "" : ", CONSTRAINT CK_ITEM_VALOR CHECK (VALOR >= 0)"));
        if (GetParam())
            run("CREATE TRIGGER TORQA.TG_ITEM BEFORE INSERT OR UPDATE ON TORQA.ITEM FOR EACH ROW\n"
                "BEGIN\n"
                "  IF :NEW.VALOR < 0 THEN RAISE_APPLICATION_ERROR(-20001, 'Valor negativo'); END IF;\n"
                "END;");
        fixos.set(QStringLiteral("GRUPO"), Variant::FromFloat(7));
    }
    // ID, NOME, VALOR per row
    static ora::Rows linhas(std::initializer_list<std::vector<Variant>> rs) {
        ora::Rows r;
        r.setWidth(3);
        for (const auto& l : rs) r.push_back(l);
        return r;
    }
    int64_t insere(const ora::Rows& r) {
        return db->executeArray(QString::fromLatin1(kInsere), fixos, {QStringLiteral("id"), QStringLiteral("NOME"), QStringLiteral("VALOR")}, r);
    }
    ora::Binds fixos;
};

TEST_P(ArrayExecution, EveryRowWithTheSharedBindsAndNullForEmptyText) {
    const auto r = linhas({{Variant::FromFloat(1), Variant::FromText(QStringLiteral("a")), Variant::FromFloat(1.005)},
                           {Variant::FromFloat(2), Variant::FromText(QString()), Variant::FromFloat(2)},
                           {Variant::FromFloat(3), Variant(), Variant::FromText(QStringLiteral("3,5"))}});
    EXPECT_EQ(insere(r), 3);
    EXPECT_EQ(rows("SELECT ID, GRUPO, NOME, VALOR FROM TORQA.ITEM ORDER BY ID"),
              "1, 7, 'a', 1.01; 2, 7, null, 2; 3, 7, null, 3.5");

    ora::Binds b;
    b.set(QStringLiteral("NOVO"), Variant::FromFloat(9));
    ora::Rows ids;
    ids.setWidth(1);
    for (double id : {1.0, 3.0, 4.0}) ids.appendValue(Variant::FromFloat(id));
    EXPECT_EQ(db->executeArray(QStringLiteral("UPDATE TORQA.ITEM SET VALOR = :NOVO WHERE ID = :ID"), b, {QStringLiteral("ID")}, ids), 2)
        << "rows affected summed over the rows (the third matches none)";
    EXPECT_EQ(rows("SELECT ID, VALOR FROM TORQA.ITEM ORDER BY ID"), "1, 9; 2, 2; 3, 9");
}

TEST_P(ArrayExecution, AFailingRowUndoesTheWholeArrayAndTheTransactionGoesOn) {
    db->startTransaction();
    run("INSERT INTO TORQA.ITEM (ID, VALOR) VALUES (100, 1)");
    struct Caso {
        const char* nome;
        ora::Rows rows;
    } casos[] = {
        {"a rejected value in the middle",
         linhas({{Variant::FromFloat(1), Variant(), Variant::FromFloat(1)},
                 {Variant::FromFloat(2), Variant(), Variant::FromFloat(-1)},
                 {Variant::FromFloat(3), Variant(), Variant::FromFloat(1)}})},
        {"a repeated key at the end",
         linhas({{Variant::FromFloat(1), Variant(), Variant::FromFloat(1)},
                 {Variant::FromFloat(1), Variant(), Variant::FromFloat(1)}})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_THROW(insere(c.rows), base::EDatabaseError);
        EXPECT_EQ(rows("SELECT ID FROM TORQA.ITEM ORDER BY ID"), "100");
    }
    EXPECT_EQ(insere(linhas({{Variant::FromFloat(5), Variant(), Variant::FromFloat(5)}})), 1);
    db->commit();
    EXPECT_EQ(rows("SELECT ID FROM TORQA.ITEM ORDER BY ID"), "5; 100");
}

TEST_P(ArrayExecution, RefusesWhatIsNotOneBoundDmlStatement) {
    const auto r = linhas({{Variant::FromFloat(1), Variant(), Variant::FromFloat(1)}});
    ora::Binds vazio;
    auto erro = [&](const QString& sql, const ora::Binds& b) -> QString {
        try {
            db->executeArray(sql, b, {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("VALOR")}, r);
        } catch (const base::EDatabaseError& e) {
            return e.Message().left(9);
        }
        return {};
    };
    EXPECT_EQ(erro(QString::fromLatin1(kInsere), vazio), "ORA-01008") << ":GRUPO is bound nowhere";
    EXPECT_EQ(erro(QStringLiteral("SELECT :ID, :NOME, :VALOR FROM DUAL"), vazio), "ORA-00900");
    EXPECT_EQ(erro(QStringLiteral("BEGIN NULL; END;"), vazio), "ORA-00900");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA.ITEM"), "0");
}

INSTANTIATE_TEST_SUITE_P(Paths, ArrayExecution, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "RowTriggers" : "Direct"; });

}  // namespace
