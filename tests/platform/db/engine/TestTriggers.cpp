// Row triggers: definitions in the file's catalog, :NEW/:OLD, BEFORE triggers changing the
// row written, statement atomicity when a trigger raises, the mutating-table and recursion
// limits, and sessions seeing each other's triggers.
#include "EngineFixture.h"

#include "platform/db/plsql/Plsql.h"

#include <QAtomicInt>

using namespace enginetest;
using base::Variant;

namespace {

// Names a separate shared in-memory database per test, as the session tests do. The prefix is
// different, so the two counters cannot produce the same name within one process.
QString sharedName() {
    static QAtomicInt n;
    return QStringLiteral("file:trigger_test_%1?mode=memory&cache=shared").arg(n.fetchAndAddRelaxed(1));
}

const char* const kValidaPedido =
    "CREATE OR REPLACE TRIGGER TORQA_VEN.TG_PEDIDO_VALIDA\n"
    "BEFORE INSERT OR UPDATE ON TORQA_VEN.PEDIDO\n"
    "FOR EACH ROW\n"
    "BEGIN\n"
    "  IF :NEW.VALOR_TOTAL < 0 THEN\n"
    "    RAISE_APPLICATION_ERROR(-20001, 'Valor do pedido não pode ser negativo');\n"
    "  END IF;\n"
    "  :NEW.DATA_ALTERACAO := SYSDATE;\n"
    "END;";

class Triggers : public EngineTest {
protected:
    // Installs the PL/SQL interpreter before any statement runs, since trigger bodies and BEGIN
    // blocks need it. The database is opened by name, without EngineTest::SetUp, so that a test
    // can attach further sessions to it.
    void SetUp() override {
        plsql::install();
        file = sharedName();
        db = openTrusted(file);
        script({
            "CREATE TABLE TORQA_VEN.PEDIDO (NUMERO_PEDIDO NUMBER(10) NOT NULL PRIMARY KEY, CLIENTE VARCHAR2(40),"
            " VALOR_TOTAL NUMBER(15,2), SITUACAO VARCHAR2(1) DEFAULT 'A', DATA_ALTERACAO DATE)",
            "CREATE SEQUENCE TORQA_VEN.SQ_PEDIDO START WITH 100",
            "CREATE TABLE TORQA_VEN.PEDIDO_LOG (EVENTO VARCHAR2(10), NUMERO_PEDIDO NUMBER(10), VALOR_ANTIGO NUMBER(15,2),"
            " VALOR_NOVO NUMBER(15,2), OBS VARCHAR2(60))",
        });
    }
    QString file;
};

TEST_F(Triggers, ABeforeTriggerStampsTheRowAndRejectsBadRowsWithOraclesErrorStack) {
    run(kValidaPedido);
    run("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, CLIENTE, VALOR_TOTAL) VALUES (1, 'Açougue', 10)");
    // The INSERT names neither SITUACAO nor DATA_ALTERACAO: 'A' is the column default, and the
    // date is the fixture's fixed clock, read through SYSDATE in the trigger.
    EXPECT_EQ(rows("SELECT VALOR_TOTAL, SITUACAO, DATA_ALTERACAO FROM TORQA_VEN.PEDIDO"), "10, 'A', D:2024-03-15 10:30:00")
        << "the assignment to :NEW reaches the row, and the constant default is kept";

    try {
        db->execute("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = -5 WHERE NUMERO_PEDIDO = 1");
        FAIL() << "the trigger must reject the row";
    } catch (const base::EDatabaseError& e) {
        const QStringList lines = e.Message().split(QLatin1Char('\n'));
        // The stack has three lines, innermost first: the error raised, the place in the trigger,
        // and the trigger that failed. An ASSERT, because the lines are indexed next.
        ASSERT_EQ(lines.size(), 3) << e.Message().toStdString();
        EXPECT_EQ(lines[0], QString::fromUtf8("ORA-20001: Valor do pedido não pode ser negativo"));
        EXPECT_EQ(lines[1], "ORA-06512: at \"TORQA_VEN.TG_PEDIDO_VALIDA\", line 3");
        EXPECT_EQ(lines[2], "ORA-04088: error during execution of trigger 'TORQA_VEN.TG_PEDIDO_VALIDA'");
        // The code is that of the first line, so callers see the application's own error and not
        // the ORA-04088 that ends the stack.
        EXPECT_EQ(e.oraCode(), 20001);
        // The error names the statement the caller ran, not something from the trigger body.
        EXPECT_TRUE(e.statement().startsWith("UPDATE TORQA_VEN.PEDIDO")) << e.statement().toStdString();
    }
    EXPECT_EQ(rows("SELECT VALOR_TOTAL FROM TORQA_VEN.PEDIDO"), "10");
    EXPECT_TRUE(error("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, VALOR_TOTAL) VALUES (2, -1)").startsWith("ORA-20001: "));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO"), "1");
}

TEST_F(Triggers, AFailingRowUndoesTheWholeStatementAndTheTransactionStaysUsable) {
    run(kValidaPedido);
    run("CREATE TRIGGER TORQA_VEN.TG_PEDIDO_LOG AFTER UPDATE ON TORQA_VEN.PEDIDO FOR EACH ROW\n"
        "BEGIN INSERT INTO TORQA_VEN.PEDIDO_LOG (EVENTO, NUMERO_PEDIDO) VALUES ('U', :NEW.NUMERO_PEDIDO); END;");
    script({"INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, VALOR_TOTAL) VALUES (1, 10)",
            "INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, VALOR_TOTAL) VALUES (2, 3)"});
    db->startTransaction();
    // Pending work from before the failure. It must survive, which separates undoing the statement
    // from undoing the transaction.
    run("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, VALOR_TOTAL) VALUES (3, 1)");
    // row 1 is written (and logged) before row 2 fails
    EXPECT_TRUE(error("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = VALOR_TOTAL - 5 WHERE NUMERO_PEDIDO < 3").startsWith("ORA-20001: "));
    // Row 1 would go from 10 to 5, which is allowed, but row 2 would go from 3 to -2 and is
    // rejected. Both keep their old values, and row 3 is still there.
    EXPECT_EQ(rows("SELECT NUMERO_PEDIDO, VALOR_TOTAL FROM TORQA_VEN.PEDIDO ORDER BY 1"), "1, 10; 2, 3; 3, 1");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO_LOG"), "0") << "the AFTER trigger's write went with the statement";
    ASSERT_TRUE(db->inTransaction());
    // All three rows now pass. The count covers the rows of PEDIDO and leaves out the three log
    // rows written by the AFTER trigger.
    EXPECT_EQ(db->execute("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = VALOR_TOTAL + 1").rowsAffected, 3);
    db->commit();
    EXPECT_EQ(rows("SELECT NUMERO_PEDIDO, VALOR_TOTAL FROM TORQA_VEN.PEDIDO ORDER BY 1"), "1, 11; 2, 4; 3, 2");
    EXPECT_EQ(rows("SELECT EVENTO, NUMERO_PEDIDO FROM TORQA_VEN.PEDIDO_LOG ORDER BY 2"), "'U', 1; 'U', 2; 'U', 3");
}

TEST_F(Triggers, NewAndOldFollowTheEventAndThePredicatesTellItApart) {
    // UPDATING('valor_total') is tested before the plain UPDATING, which is true for any UPDATE
    // and would hide it. The column name is in lower case to show that case does not matter there.
    run("CREATE TRIGGER TORQA_VEN.TG_PEDIDO_AUDITA AFTER INSERT OR UPDATE OR DELETE ON TORQA_VEN.PEDIDO FOR EACH ROW\n"
        "DECLARE\n"
        "  V_EVENTO VARCHAR2(10);\n"
        "BEGIN\n"
        "  IF INSERTING THEN V_EVENTO := 'I';\n"
        "  ELSIF UPDATING('valor_total') THEN V_EVENTO := 'U-VALOR';\n"
        "  ELSIF UPDATING THEN V_EVENTO := 'U';\n"
        "  ELSIF DELETING THEN V_EVENTO := 'D';\n"
        "  END IF;\n"
        "  INSERT INTO TORQA_VEN.PEDIDO_LOG (EVENTO, NUMERO_PEDIDO, VALOR_ANTIGO, VALOR_NOVO, OBS)\n"
        "  VALUES (V_EVENTO, NVL(:NEW.NUMERO_PEDIDO, :OLD.NUMERO_PEDIDO), :OLD.VALOR_TOTAL, :NEW.VALOR_TOTAL,\n"
        "          :OLD.CLIENTE || '>' || :NEW.CLIENTE);\n"
        "END;");
    run("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, CLIENTE, VALOR_TOTAL) VALUES (1, 'A', 10)");
    run("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = 12 WHERE NUMERO_PEDIDO = 1");
    run("UPDATE TORQA_VEN.PEDIDO SET CLIENTE = 'B' WHERE NUMERO_PEDIDO = 1");
    run("DELETE FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 1");
    // :OLD is null on INSERT and :NEW is null on DELETE, so NVL takes the key from whichever side
    // exists. Null counts as empty text in a concatenation, hence '>A' and 'B>'. ROWID order is
    // the order in which the events were logged.
    EXPECT_EQ(rows("SELECT EVENTO, NUMERO_PEDIDO, VALOR_ANTIGO, VALOR_NOVO, OBS FROM TORQA_VEN.PEDIDO_LOG ORDER BY ROWID"),
              "'I', 1, null, 10, '>A'; "
              "'U-VALOR', 1, 10, 12, 'A>A'; "
              "'U', 1, 12, 12, 'A>B'; "
              "'D', 1, 12, null, 'B>'");
}

TEST_F(Triggers, KeysFromASequenceFillEveryRowOfAnInsertSelect) {
    // Draws a key only when the INSERT gave none, so explicit keys are kept and use up no sequence
    // value.
    run("CREATE TRIGGER TORQA_VEN.TG_PEDIDO_CHAVE BEFORE INSERT ON TORQA_VEN.PEDIDO FOR EACH ROW\n"
        "BEGIN\n"
        "  IF :NEW.NUMERO_PEDIDO IS NULL THEN\n"
        "    SELECT TORQA_VEN.SQ_PEDIDO.NEXTVAL INTO :NEW.NUMERO_PEDIDO FROM DUAL;\n"
        "  END IF;\n"
        "  :NEW.CLIENTE := UPPER(:NEW.CLIENTE);\n"
        "END;");
    // NUMERO_PEDIDO is NOT NULL: the row is complete only after the trigger ran
    EXPECT_EQ(db->execute("INSERT INTO TORQA_VEN.PEDIDO (CLIENTE) VALUES ('açougue')").rowsAffected, 1);
    // Key 7 is given, so the sequence stays at 100 for the copies that follow.
    run("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, CLIENTE) VALUES (7, 'dado')");
    // Reads the table it writes. It must copy the two rows that were there at the start, not its
    // own new ones; they take 101 and 102.
    EXPECT_EQ(db->execute("INSERT INTO TORQA_VEN.PEDIDO (CLIENTE, VALOR_TOTAL) "
                          "SELECT CLIENTE || '-copia', 1 FROM TORQA_VEN.PEDIDO").rowsAffected, 2);
    // The upper case covers letters outside ASCII too: 'açougue' becomes 'AÇOUGUE'.
    EXPECT_EQ(rows("SELECT NUMERO_PEDIDO, CLIENTE FROM TORQA_VEN.PEDIDO ORDER BY 1"),
              QString::fromUtf8("7, 'DADO'; 100, 'AÇOUGUE'; 101, 'AÇOUGUE-COPIA'; 102, 'DADO-COPIA'"));
}

TEST_F(Triggers, WhenConditionsUpdateOfColumnsAndDisabledTriggersDecideWhatFires) {
    // REFERENCING renames both records. The new names are written without a colon in the WHEN
    // condition and with one in the body, as Oracle requires.
    run("CREATE TRIGGER TORQA_VEN.TG_PEDIDO_ALTA AFTER UPDATE OF VALOR_TOTAL ON TORQA_VEN.PEDIDO\n"
        "REFERENCING NEW AS NOVO OLD AS ANTIGO FOR EACH ROW\n"
        "WHEN (NOVO.VALOR_TOTAL > ANTIGO.VALOR_TOTAL)\n"
        "BEGIN INSERT INTO TORQA_VEN.PEDIDO_LOG (EVENTO, NUMERO_PEDIDO, VALOR_NOVO) VALUES ('ALTA', :NOVO.NUMERO_PEDIDO, :NOVO.VALOR_TOTAL); END;");
    run("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, CLIENTE, VALOR_TOTAL) VALUES (1, 'A', 10)");
    // Each case gives a statement and the whole log expected after it. The cases build on one
    // another, so their order matters: the total goes 10, 5, 8, 9, 20, 30, and the log keeps what
    // earlier cases wrote.
    struct Case {
        const char* sql;
        const char* log;
    } cases[] = {
        {"UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = 5", ""},                     // WHEN false
        {"UPDATE TORQA_VEN.PEDIDO SET CLIENTE = 'B'", ""},                       // not OF VALOR_TOTAL
        {"UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = 8, CLIENTE = 'C'", "'ALTA', 8"},
        {"ALTER TRIGGER TORQA_VEN.TG_PEDIDO_ALTA DISABLE", "'ALTA', 8"},
        {"UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = 9", "'ALTA', 8"},
        {"ALTER TRIGGER TORQA_VEN.TG_PEDIDO_ALTA ENABLE", "'ALTA', 8"},
        {"UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = 20", "'ALTA', 8; 'ALTA', 20"},
        {"DROP TRIGGER TORQA_VEN.TG_PEDIDO_ALTA", "'ALTA', 8; 'ALTA', 20"},
        {"UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = 30", "'ALTA', 8; 'ALTA', 20"},
    };
    for (const Case& c : cases) {
        run(c.sql);
        // While the trigger is disabled, the step from 8 to 9 is a rise that logs nothing; once it
        // is enabled, the step to 20 is logged again.
        EXPECT_EQ(rows("SELECT EVENTO, VALOR_NOVO FROM TORQA_VEN.PEDIDO_LOG ORDER BY ROWID"), c.log) << c.sql;
    }
    EXPECT_EQ(rows("SELECT VALOR_TOTAL FROM TORQA_VEN.PEDIDO"), "30");
    // translate returns the SQL meant for SQLite. This is checked after the DROP, since triggers
    // on a table change the form its UPDATE takes.
    EXPECT_TRUE(db->translate("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = 1").startsWith("UPDATE "))
        << "without triggers the statement is a plain UPDATE again";
}

TEST_F(Triggers, ATriggerMayNotSeeItsTableWhileAStatementChangesSeveralRows) {
    // a single-row INSERT ... VALUES may read its table (numbering from MAX + 1)
    run("CREATE TRIGGER TORQA_VEN.TG_PEDIDO_NUMERA BEFORE INSERT ON TORQA_VEN.PEDIDO FOR EACH ROW\n"
        "BEGIN SELECT NVL(MAX(NUMERO_PEDIDO), 0) + 1 INTO :NEW.NUMERO_PEDIDO FROM TORQA_VEN.PEDIDO; END;");
    // The 0 is overwritten by the trigger. On the empty table MAX is null, so the first key is 0 +
    // 1 = 1 and the next is 2.
    run("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, CLIENTE) VALUES (0, 'A')");
    run("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, CLIENTE) VALUES (0, 'B')");
    EXPECT_EQ(rows("SELECT NUMERO_PEDIDO, CLIENTE FROM TORQA_VEN.PEDIDO ORDER BY 1"), "1, 'A'; 2, 'B'");
    // Same trigger and same table, but INSERT ... SELECT counts as a change of several rows, so
    // the trigger's read of PEDIDO is refused.
    const QString multi = error("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, CLIENTE) SELECT 0, CLIENTE FROM TORQA_VEN.PEDIDO");
    EXPECT_TRUE(multi.startsWith("ORA-04091: table TORQA_VEN.PEDIDO is mutating, trigger/function may not see it\n")) << multi.toStdString();
    EXPECT_TRUE(multi.endsWith("ORA-04088: error during execution of trigger 'TORQA_VEN.TG_PEDIDO_NUMERA'")) << multi.toStdString();

    run("CREATE TRIGGER TORQA_VEN.TG_PEDIDO_PROPAGA AFTER UPDATE ON TORQA_VEN.PEDIDO FOR EACH ROW\n"
        "BEGIN UPDATE TORQA_VEN.PEDIDO SET CLIENTE = :NEW.CLIENTE WHERE NUMERO_PEDIDO <> :NEW.NUMERO_PEDIDO; END;");
    // The WHERE picks a single row, yet the table is still mutating: only INSERT ... VALUES has
    // the exception.
    EXPECT_TRUE(error("UPDATE TORQA_VEN.PEDIDO SET CLIENTE = 'X' WHERE NUMERO_PEDIDO = 1").startsWith("ORA-04091: "));
    // The outer UPDATE was undone as well, so row 1 is 'A' again and not 'X'.
    EXPECT_EQ(rows("SELECT CLIENTE FROM TORQA_VEN.PEDIDO ORDER BY 1"), "'A'; 'B'");
}

TEST_F(Triggers, TriggersThatFireEachOtherStopAtTheRecursionLimit) {
    // Every insert fires another with the next key, so without a limit the chain would never end.
    run("CREATE TRIGGER TORQA_VEN.TG_PEDIDO_ECO AFTER INSERT ON TORQA_VEN.PEDIDO FOR EACH ROW\n"
        "BEGIN INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO) VALUES (:NEW.NUMERO_PEDIDO + 1); END;");
    const QString e = error("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO) VALUES (1)");
    EXPECT_TRUE(e.startsWith("ORA-00036: maximum number of recursive SQL levels (50) exceeded\n")) << e.left(200).toStdString();
    // The limit error passes through all the levels and undoes the whole chain, the first row
    // included.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO"), "0");
    run("INSERT INTO TORQA_VEN.PEDIDO_LOG (EVENTO) VALUES ('ok')");  // the session goes on
}

TEST_F(Triggers, TriggersRunForBlocksAndRoutinesAndCannotCommit) {
    ora::ServerRoutine registra;
    registra.params = {ora::ParamMode::In, ora::ParamMode::In};
    // Runs a nested statement on the session that fired the trigger, so the log row belongs to the
    // same transaction as the insert that caused it.
    registra.call = [](ora::Session& s, std::vector<Variant>& a) {
        ora::Binds b;
        b.set("N", a[0]);
        b.set("O", a[1]);
        s.execute("INSERT INTO TORQA_VEN.PEDIDO_LOG (EVENTO, NUMERO_PEDIDO, OBS) VALUES ('ROTINA', :N, :O)", b);
        return Variant();
    };
    ora::ServerRegistry::global().add("TORQA_VEN.PKG_TESTE_TRG.REGISTRA", registra);
    run("CREATE TRIGGER TORQA_VEN.TG_PEDIDO_ROTINA AFTER INSERT ON TORQA_VEN.PEDIDO FOR EACH ROW\n"
        "BEGIN TORQA_VEN.PKG_TESTE_TRG.REGISTRA(:NEW.NUMERO_PEDIDO, :NEW.CLIENTE); END;");
    // The loop runs two inserts from a PL/SQL block, and each fires the trigger, which in turn
    // calls the registered C++ routine.
    run("BEGIN\n"
        "  FOR I IN 1..2 LOOP\n"
        "    INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, CLIENTE) VALUES (I, 'bloco');\n"
        "  END LOOP;\n"
        "END;");
    EXPECT_EQ(rows("SELECT EVENTO, NUMERO_PEDIDO, OBS FROM TORQA_VEN.PEDIDO_LOG ORDER BY 2"), "'ROTINA', 1, 'bloco'; 'ROTINA', 2, 'bloco'");

    // The definition is accepted; the COMMIT is refused only when the trigger runs.
    run("CREATE TRIGGER TORQA_VEN.TG_PEDIDO_COMMIT BEFORE DELETE ON TORQA_VEN.PEDIDO FOR EACH ROW BEGIN COMMIT; END;");
    db->startTransaction();
    run("INSERT INTO TORQA_VEN.PEDIDO_LOG (EVENTO) VALUES ('pendente')");
    EXPECT_TRUE(error("DELETE FROM TORQA_VEN.PEDIDO").startsWith("ORA-04092: cannot COMMIT in a trigger\n"));
    EXPECT_TRUE(db->inTransaction()) << "nothing was committed";
    // The rollback is the real proof: had the trigger's COMMIT taken effect, the 'pendente' row
    // would survive it.
    db->rollback();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO_LOG WHERE EVENTO = 'pendente'"), "0");
    // The DELETE failed as a whole, and the two rows had been committed before the transaction
    // began, so both remain.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO"), "2");
}

TEST_F(Triggers, EverySessionOfTheFileSeesTheTriggersAsTheyChange) {
    auto other = openTrusted(file);
    // the other session has its INSERT translated and cached before the trigger exists
    other->execute("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, VALOR_TOTAL) VALUES (1, 1)");
    run(kValidaPedido);
    // Called on the spot to turn the outcome into text: the error message, or an empty string if
    // the INSERT went through. Key 1 already exists, so a duplicate-key error shows that the
    // statement got as far as the table.
    const QString e = [&] {
        try {
            other->execute("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, VALOR_TOTAL) VALUES (1, 1)");
        } catch (const base::EDatabaseError& x) {
            return x.Message();
        }
        return QString();
    }();
    EXPECT_TRUE(e.startsWith("ORA-00001: ")) << "the cached statement still writes, " << e.toStdString();
    other->execute("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, VALOR_TOTAL) VALUES (2, 1)");
    EXPECT_EQ(render(other->execute("SELECT DATA_ALTERACAO FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 2").resultSet),
              "D:2024-03-15 10:30:00") << "and now fires the trigger";
    EXPECT_THROW(other->execute("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = -1"), base::EDatabaseError);

    // Issued in one session and obeyed by another: the negative total now passes for both rows,
    // which the same statement was refused just before.
    run("ALTER TABLE TORQA_VEN.PEDIDO DISABLE ALL TRIGGERS");
    EXPECT_EQ(other->execute("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = -1").rowsAffected, 2);

    // a fresh session reads the definitions from the file
    auto third = openTrusted(file);
    // This session was opened after the trigger was created, so it can only know the name from the
    // file. Enabling it here must take effect in the other session as well.
    third->execute("ALTER TRIGGER TORQA_VEN.TG_PEDIDO_VALIDA ENABLE");
    EXPECT_THROW(other->execute("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = -2"), base::EDatabaseError);
    // the triggers go with their table
    run("DROP TABLE TORQA_VEN.PEDIDO");
    run("CREATE TABLE TORQA_VEN.PEDIDO (NUMERO_PEDIDO NUMBER(10), VALOR_TOTAL NUMBER(15,2), DATA_ALTERACAO DATE)");
    // A negative total is accepted, so the old trigger did not attach itself to the new table of
    // the same name.
    EXPECT_EQ(third->execute("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, VALOR_TOTAL) VALUES (1, -1)").rowsAffected, 1);
    // The trigger can be defined again because the new table has the two columns its body uses.
    run(kValidaPedido);
}

TEST_F(Triggers, ValuesAssignedToNewAreStoredAsTheColumnsTypeWants) {
    // Assigns values of the wrong type on purpose. '12,345' is read with the comma as decimal sign
    // and rounded to two places, 12.35; the number 2.5 becomes the text '2,5' for the VARCHAR2
    // column.
    run("CREATE TRIGGER TORQA_VEN.TG_PEDIDO_CONVERTE BEFORE INSERT ON TORQA_VEN.PEDIDO FOR EACH ROW\n"
        "BEGIN\n"
        "  :NEW.VALOR_TOTAL := '12,345';\n"  // text in the session's NLS, rounded to NUMBER(15,2)
        "  :NEW.CLIENTE := 2.5;\n"
        "  :NEW.SITUACAO := NULL;\n"       // the constant default was in :NEW and is taken away
        "END;");
    run("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO) VALUES (1)");
    EXPECT_EQ(rows("SELECT VALOR_TOTAL, CLIENTE, SITUACAO FROM TORQA_VEN.PEDIDO"), "12.35, '2,5', null");
    // One character more than CLIENTE's 40: the length limit applies to what the trigger assigns,
    // not just to what the statement supplies.
    run("CREATE OR REPLACE TRIGGER TORQA_VEN.TG_PEDIDO_CONVERTE BEFORE INSERT ON TORQA_VEN.PEDIDO FOR EACH ROW\n"
        "BEGIN :NEW.CLIENTE := RPAD('X', 41, 'X'); END;");
    EXPECT_TRUE(error("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO) VALUES (2)").startsWith("ORA-12899: value too large for column"));
}

TEST_F(Triggers, TruncateAndForeignKeyCascadesWriteATableWithTriggers) {
    // The item trigger writes ITEM into the log's NUMERO_PEDIDO column, so the log queries below
    // look for item numbers 10, 20 and 30.
    script({"CREATE TABLE TORQA_VEN.PEDIDO_ITEM (NUMERO_PEDIDO NUMBER(10) REFERENCES TORQA_VEN.PEDIDO ON DELETE CASCADE, ITEM NUMBER(3))",
            "CREATE TRIGGER TORQA_VEN.TG_ITEM_LOG AFTER INSERT OR DELETE ON TORQA_VEN.PEDIDO_ITEM FOR EACH ROW\n"
            "BEGIN INSERT INTO TORQA_VEN.PEDIDO_LOG (EVENTO, NUMERO_PEDIDO) VALUES ('ITEM', NVL(:NEW.ITEM, :OLD.ITEM)); END;",
            "INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO) VALUES (1)",
            "INSERT INTO TORQA_VEN.PEDIDO_ITEM VALUES (1, 10)",
            "INSERT INTO TORQA_VEN.PEDIDO_ITEM VALUES (1, 20)"});
    EXPECT_EQ(rows("SELECT NUMERO_PEDIDO FROM TORQA_VEN.PEDIDO_LOG ORDER BY 1"), "10; 20");
    // The count is the one parent row; the two items removed by the cascade are not included.
    EXPECT_EQ(db->execute("DELETE FROM TORQA_VEN.PEDIDO").rowsAffected, 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO_ITEM"), "0");
    run("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO) VALUES (2)");
    run("INSERT INTO TORQA_VEN.PEDIDO_ITEM VALUES (2, 30)");
    run("TRUNCATE TABLE TORQA_VEN.PEDIDO_ITEM");  // fires no DELETE trigger, as in Oracle
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO_ITEM"), "0");
    // The single entry comes from the INSERT. A DELETE trigger fired by the TRUNCATE would have
    // added a second one for item 30.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO_LOG WHERE NUMERO_PEDIDO = 30"), "1");
}

TEST_F(Triggers, DefinitionsOracleWouldNotCompileAreRefused) {
    struct Case {
        const char* sql;
        const char* error;  // beginning of the message
    } cases[] = {
        {"CREATE TRIGGER TORQA_VEN.T1 BEFORE INSERT ON TORQA_VEN.PEDIDO BEGIN NULL; END;",
         "ORA-00900: invalid SQL statement: a statement-level trigger"},
        {"CREATE TRIGGER TORQA_VEN.T1 BEFORE INSERT ON TORQA_VEN.PEDIDO FOR EACH ROW\nBEGIN\n  :NEW.NADA := 1;\nEND;",
         "ORA-06550: line 2, column 3:\nPLS-00049: bad bind variable 'NEW.NADA'"},
        {"CREATE TRIGGER TORQA_VEN.T1 AFTER INSERT ON TORQA_VEN.PEDIDO FOR EACH ROW BEGIN :NEW.CLIENTE := 'X'; END;",
         "ORA-04084: cannot change NEW values for this trigger type"},
        {"CREATE TRIGGER TORQA_VEN.T1 BEFORE UPDATE ON TORQA_VEN.PEDIDO FOR EACH ROW BEGIN :OLD.CLIENTE := 'X'; END;",
         "ORA-04085: cannot change the value of an OLD reference variable"},
        {"CREATE TRIGGER TORQA_VEN.T1 BEFORE INSERT ON TORQA_VEN.PEDIDO FOR EACH ROW BEGIN INSERT INTO TORQA_VEN.NADA VALUES (1); END;",
         "ORA-00942: table or view does not exist"},
        {"CREATE TRIGGER TORQA_VEN.T1 BEFORE UPDATE OF NADA ON TORQA_VEN.PEDIDO FOR EACH ROW BEGIN NULL; END;",
         "ORA-00904: \"NADA\": invalid identifier"},
        {"CREATE TRIGGER TORQA_VEN.T1 INSTEAD OF INSERT ON TORQA_VEN.PEDIDO FOR EACH ROW BEGIN NULL; END;",
         "ORA-00900: invalid SQL statement: an INSTEAD OF trigger"},
        {"DROP TRIGGER TORQA_VEN.NADA", "ORA-04080: trigger 'NADA' does not exist"},
    };
    for (const Case& c : cases) {
        const QString e = error(c.sql);
        EXPECT_TRUE(e.startsWith(QString::fromUtf8(c.error))) << c.sql << "\n got: " << e.toStdString();
    }
    // nothing refused was stored
    run("CREATE TRIGGER TORQA_VEN.T1 BEFORE INSERT ON TORQA_VEN.PEDIDO FOR EACH ROW BEGIN :NEW.CLIENTE := 'T1'; END;");
    // The plain CREATE above succeeded under a name that the refused cases had used; repeating it
    // fails, so replacing a trigger takes OR REPLACE.
    EXPECT_EQ(error("CREATE TRIGGER TORQA_VEN.T1 BEFORE INSERT ON TORQA_VEN.PEDIDO FOR EACH ROW BEGIN NULL; END;"),
              "ORA-04081: trigger 'T1' already exists");
    run("CREATE OR REPLACE TRIGGER TORQA_VEN.T1 BEFORE INSERT ON TORQA_VEN.PEDIDO FOR EACH ROW BEGIN :NEW.CLIENTE := 'T1b'; END;");
    run("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO) VALUES (1)");
    // The replacement's body is the one that ran, under the same trigger name.
    EXPECT_EQ(rows("SELECT CLIENTE FROM TORQA_VEN.PEDIDO"), "'T1b'");
}

}  // namespace
