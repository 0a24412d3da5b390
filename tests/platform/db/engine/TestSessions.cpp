// Sessions on one database: transactions and savepoints, private temporary tables, users and
// the role password, sequences, the statement log.
#include "EngineFixture.h"

#include <QAtomicInt>

#include <sqlite3.h>

using namespace enginetest;
using base::Variant;

namespace {

// Names a fresh in-memory SQLite database on each call. With cache=shared, several connections in
// this process can open the same one by name, and it lives until the last of them closes. The
// counter keeps tests from seeing each other's tables; relaxed ordering is enough because the
// number only has to be unique.
QString sharedName() {
    static QAtomicInt n;
    return QStringLiteral("file:engine_test_%1?mode=memory&cache=shared").arg(n.fetchAndAddRelaxed(1));
}

class Sessions : public EngineTest {
protected:
    // Opens the database itself instead of calling EngineTest::SetUp, because the tests need a
    // name that further sessions can open. The session in db also keeps the in-memory database
    // alive while others come and go.
    void SetUp() override {
        file = sharedName();
        db = openTrusted(file);
        script({
            "CREATE TABLE TORQA.T (ID NUMBER(10) PRIMARY KEY, TXT VARCHAR2(20))",
            "CREATE SEQUENCE TORQA.SQ_T START WITH 10 INCREMENT BY 5",
            "CREATE GLOBAL TEMPORARY TABLE TORQA.CLAUSULA_IN (CHAVE NUMBER(10) NOT NULL, NUMERO NUMBER, DATA DATE, CARACTER VARCHAR2(4000)) ON COMMIT PRESERVE ROWS",
            "CREATE GLOBAL TEMPORARY TABLE TORQA.SCRATCH (X NUMBER)",  // Oracle's default: ON COMMIT DELETE ROWS
        });
    }
    // Counts through the session it is given, so a test can compare what two sessions see. The
    // table name is joined into the text because a bind cannot stand for an identifier.
    QString count(ora::Session& s, const char* table) {
        return render(s.execute(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table)).resultSet);
    }
    QString file;
};

TEST_F(Sessions, OutsideATransactionEachStatementCommits) {
    // Opened before the INSERT, so the count shows that the row reaches a session already
    // connected.
    auto other = openTrusted(file);
    run("INSERT INTO TORQA.T VALUES (1, 'a')");
    EXPECT_EQ(count(*other, "TORQA.T"), "1");
}

TEST_F(Sessions, InsideATransactionNothingCommitsUntilCommit) {
    db->startTransaction();
    run("INSERT INTO TORQA.T VALUES (1, 'a')");
    EXPECT_TRUE(db->inTransaction());
    db->rollback();
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(count(*db, "TORQA.T"), "0");
    db->startTransaction();
    run("INSERT INTO TORQA.T VALUES (2, 'b')");
    db->commit();
    // A second session proves the commit; its count of 1 is row 2 alone, since row 1 was rolled
    // back.
    auto other = openTrusted(file);
    EXPECT_EQ(count(*other, "TORQA.T"), "1");
}

TEST_F(Sessions, AFailedStatementInATransactionIsUndoneAlone) {
    db->startTransaction();
    run("INSERT INTO TORQA.T VALUES (1, 'a')");
    // the second row is written, then the duplicate key fails: the statement is undone as a whole
    EXPECT_TRUE(error("INSERT INTO TORQA.T SELECT 2, 'b' FROM DUAL UNION ALL SELECT 1, 'c' FROM DUAL").startsWith("ORA-00001"));
    // The error ends neither the transaction nor the work done before it: row 1 stays pending and
    // row 3 can still be added.
    EXPECT_TRUE(db->inTransaction());
    run("INSERT INTO TORQA.T VALUES (3, 'c')");
    db->commit();
    EXPECT_EQ(rows("SELECT ID FROM TORQA.T ORDER BY ID"), "1; 3");
}

TEST_F(Sessions, AStatementFailingHalfWayThroughAnUpdateChangesNothing) {
    script({"INSERT INTO TORQA.T VALUES (1, '1')", "INSERT INTO TORQA.T VALUES (2, '2')", "INSERT INTO TORQA.T VALUES (3, 'x')"});
    db->startTransaction();
    run("UPDATE TORQA.T SET TXT = 'novo' WHERE ID = 1");
    // rows 1 and 2 convert, row 3 does not: the whole UPDATE is undone, the first one stays
    EXPECT_TRUE(error("UPDATE TORQA.T SET ID = ID + TO_NUMBER(TXT) * 0 + 10 WHERE ID > 1").startsWith("ORA-01722"));
    // WHERE ID > 1 leaves out row 1. Row 2 works out to 2 + 2 * 0 + 10 = 12, but 'x' in row 3
    // cannot be converted, so row 2 must still have ID 2 after the commit.
    db->commit();
    EXPECT_EQ(rows("SELECT ID, TXT FROM TORQA.T ORDER BY ID"), "1, 'novo'; 2, '2'; 3, 'x'");
}

TEST_F(Sessions, ForEachRowStreamsAQuery) {
    script({"INSERT INTO TORQA.T VALUES (1, 'a')", "INSERT INTO TORQA.T VALUES (2, 'b')"});
    QStringList seen;
    ora::Binds b;
    // The callback gets the rows one at a time, and the column descriptions come back as the
    // return value. The values are rendered inside the callback, so nothing refers to a row after
    // its turn.
    auto cols = db->forEachRow("SELECT ID, TXT FROM TORQA.T ORDER BY ID", b, [&](const std::vector<Variant>& row) {
        seen << render(row[0]) + "=" + render(row[1]);
    });
    EXPECT_EQ(seen, (QStringList{"1='a'", "2='b'"}));
    // An ASSERT, because the next line indexes the second column.
    ASSERT_EQ(cols.size(), 2u);
    EXPECT_EQ(cols[1].name, "TXT");
}

TEST_F(Sessions, CommitAndRollbackStatementsEndTheTransaction) {
    db->startTransaction();
    run("INSERT INTO TORQA.T VALUES (1, 'a')");
    // The SQL words must end the transaction just as the rollback() and commit() methods do,
    // including what inTransaction() reports.
    run("ROLLBACK");
    EXPECT_FALSE(db->inTransaction());
    db->startTransaction();
    run("INSERT INTO TORQA.T VALUES (2, 'b')");
    run("COMMIT");
    EXPECT_FALSE(db->inTransaction());
    run("COMMIT");  // nothing pending: fine
    EXPECT_EQ(rows("SELECT ID FROM TORQA.T"), "2");
}

TEST_F(Sessions, SavepointsNestAndCommitWhenTheOutermostIsReleased) {
    auto other = openTrusted(file);
    // No transaction is open, so this savepoint starts one, and releasing it further down commits.
    db->savepoint("block");
    run("INSERT INTO TORQA.T VALUES (1, 'a')");
    db->savepoint("inner");
    run("INSERT INTO TORQA.T VALUES (2, 'b')");
    db->rollbackToSavepoint("inner");
    // Rolling back to a savepoint undoes the work but keeps the savepoint, so it still has to be
    // released.
    db->releaseSavepoint("inner");
    EXPECT_EQ(count(*db, "TORQA.T"), "1");
    db->releaseSavepoint("block");
    EXPECT_EQ(count(*other, "TORQA.T"), "1");
    // unknown names (dropped by a COMMIT meanwhile) are no-ops
    db->savepoint("x");
    // The commit drops 'x', so the next two calls meet a name that no longer exists and must do
    // nothing.
    db->commit();
    db->rollbackToSavepoint("x");
    db->releaseSavepoint("x");
    // SQL spelling
    db->startTransaction();
    run("SAVEPOINT S1");
    run("INSERT INTO TORQA.T VALUES (3, 'c')");
    run("ROLLBACK TO SAVEPOINT S1");
    db->commit();
    EXPECT_EQ(rows("SELECT ID FROM TORQA.T"), "1");
    // Unlike the rollbackToSavepoint method, the SQL statement reports an unknown name.
    EXPECT_TRUE(error("ROLLBACK TO NUNCA").startsWith("ORA-01086"));
}

TEST_F(Sessions, DdlCommitsWhatIsPending) {
    db->startTransaction();
    run("INSERT INTO TORQA.T VALUES (1, 'a')");
    run("CREATE TABLE TORQA.U (X NUMBER)");
    EXPECT_FALSE(db->inTransaction());
    // The CREATE TABLE has already committed the row, so this rollback finds no transaction and
    // must leave it in place.
    db->rollback();
    EXPECT_EQ(count(*db, "TORQA.T"), "1");
}

TEST_F(Sessions, TemporaryTablesArePrivateToEachSession) {
    auto other = openTrusted(file);
    run("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, 10)");
    other->execute("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, 20)");
    other->execute("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, 30)");
    EXPECT_EQ(rows("SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2"), "10");
    EXPECT_EQ(count(*other, "TORQA.CLAUSULA_IN"), "2");
    // used inside IN clauses of other statements
    run("INSERT INTO TORQA.T VALUES (10, 'dez')");
    // The subquery reads this session's temporary rows: its NUMERO 10 matches ID 10, and the other
    // session's 20 and 30 play no part.
    EXPECT_EQ(rows("SELECT TXT FROM TORQA.T WHERE ID IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2)"), "'dez'");
    // a session opened after the table was created has it too
    auto third = openTrusted(file);
    EXPECT_EQ(count(*third, "TORQA.CLAUSULA_IN"), "0");
}

TEST_F(Sessions, TemporaryRowsOfDeleteRowsTablesEndWithTheTransaction) {
    db->startTransaction();
    run("INSERT INTO TORQA.SCRATCH VALUES (1)");
    // The row must be visible until the commit, which shows that the table does hold it for the
    // length of the transaction.
    EXPECT_EQ(count(*db, "TORQA.SCRATCH"), "1");
    db->commit();
    EXPECT_EQ(count(*db, "TORQA.SCRATCH"), "0");
    run("INSERT INTO TORQA.SCRATCH VALUES (1)");  // commits at once, so the row is gone
    EXPECT_EQ(count(*db, "TORQA.SCRATCH"), "0");
}

TEST_F(Sessions, SequencesCountInAnyCaseAndRollBackWithTheTransaction) {
    // The first NEXTVAL gives the START WITH value, 10, and the increment applies from the second
    // call on.
    EXPECT_EQ(rows("SELECT TORQA.SQ_T.NEXTVAL SEQUENCIAL FROM DUAL"), "10");
    EXPECT_EQ(rows("select torqa.sq_t.nextval from dual"), "15");
    // CURRVAL repeats the last value without advancing, and the name without a schema is found in
    // TORQA.
    EXPECT_EQ(rows("SELECT SQ_T.CURRVAL FROM DUAL"), "15");
    db->startTransaction();
    run("INSERT INTO TORQA.T (ID) VALUES (TORQA.SQ_T.NEXTVAL)");
    db->rollback();
    // The rolled-back INSERT had drawn 20, and the rollback gave it back, so 20 comes again.
    // Oracle itself would not reuse it.
    EXPECT_EQ(rows("SELECT Torqa.Sq_T.NextVal FROM DUAL"), "20");
    auto other = openTrusted(file);
    EXPECT_TRUE(render(other->execute("SELECT 1 FROM DUAL").resultSet) == "1");
    try {
        // CURRVAL belongs to the session: this one has not called NEXTVAL yet, so it gets
        // ORA-08002 although the sequence has advanced elsewhere.
        other->execute("SELECT TORQA.SQ_T.CURRVAL FROM DUAL");
        FAIL() << "CURRVAL before NEXTVAL";
    } catch (const base::EDatabaseError& e) {
        EXPECT_EQ(e.oraCode(), 8002);
    }
    // The counter itself is shared, so this session continues after the 20 drawn by the first.
    EXPECT_EQ(render(other->execute("SELECT TORQA.SQ_T.NEXTVAL FROM DUAL").resultSet), "25");
    // one value per row
    run("INSERT INTO TORQA.T (ID, TXT) SELECT TORQA.SQ_T.NEXTVAL, 'x' FROM TORQA.CLAUSULA_IN");
    run("INSERT INTO TORQA.CLAUSULA_IN (CHAVE) VALUES (1)");
    run("INSERT INTO TORQA.CLAUSULA_IN (CHAVE) VALUES (1)");
    run("INSERT INTO TORQA.T (ID, TXT) SELECT TORQA.SQ_T.NEXTVAL, 'x' FROM TORQA.CLAUSULA_IN");
    EXPECT_EQ(rows("SELECT ID FROM TORQA.T ORDER BY ID"), "30; 35");
}

// Adds named accounts to the Sessions database. JOAO is granted the role and MARIA is not, which
// the role tests rely on.
class Users : public Sessions {
protected:
    void SetUp() override {
        Sessions::SetUp();
        script({"CREATE USER JOAO IDENTIFIED BY segredo1", "CREATE USER MARIA IDENTIFIED BY \"Outra#2\"",
                "CREATE ROLE TORQA_USER IDENTIFIED BY R0LEPASSW0RD", "GRANT TORQA_USER TO JOAO", "GRANT CREATE SESSION TO JOAO"});
    }
    // Opens a session on the same database with a name and password, in contrast to openTrusted. A
    // refused login arrives as an EDatabaseError.
    std::unique_ptr<ora::Session> login(const QString& user, const QString& password) {
        ora::OpenOptions o;
        o.file = file;
        o.user = user;
        o.password = password;
        return ora::Session::open(o);
    }
    // Returns the message of a refused login, or an empty string when it succeeds; the session
    // opened in that case is closed at once.
    QString loginError(const QString& user, const QString& password) {
        try {
            login(user, password);
        } catch (const base::EDatabaseError& e) {
            return e.Message();
        }
        return {};
    }
};

TEST_F(Users, LoginChecksTheSaltedHash) {
    auto joao = login("joao", "segredo1");
    EXPECT_EQ(joao->user(), "JOAO");
    // User numbers start at 100 and follow the order of creation, so MARIA gets 101.
    EXPECT_EQ(render(joao->execute("SELECT USER, UID FROM DUAL").resultSet), "'JOAO', 100");
    EXPECT_EQ(render(login("MARIA", "Outra#2")->execute("SELECT UID FROM DUAL").resultSet), "101");
    EXPECT_EQ(loginError("JOAO", "segredo2"), "ORA-01017: invalid username/password; logon denied");
    EXPECT_EQ(loginError("JOAO", "Outra#2"), "ORA-01017: invalid username/password; logon denied");  // another user's password
    EXPECT_EQ(loginError("NINGUEM", "x"), "ORA-01017: invalid username/password; logon denied");
    // the file keeps a salted hash, never the password; two users with one password differ
    run("CREATE USER ANA IDENTIFIED BY segredo1");
    sqlite3_stmt* st = nullptr;
    // Goes straight to SQLite through the raw handle, because the check concerns the bytes stored
    // and not what the engine's SQL would show.
    ASSERT_EQ(sqlite3_prepare_v2(db->handle(), "SELECT NAME, HASH, SALT FROM \"ORA$USER\" WHERE NAME IN ('JOAO', 'ANA') ORDER BY NAME", -1, &st, nullptr), SQLITE_OK);
    std::vector<QByteArray> hashes;
    while (sqlite3_step(st) == SQLITE_ROW) {
        // The copy is needed: SQLite's blob pointer is valid only until the next step or finalize.
        const QByteArray hash(static_cast<const char*>(sqlite3_column_blob(st, 1)), sqlite3_column_bytes(st, 1));
        EXPECT_EQ(hash.size(), 32);
        EXPECT_FALSE(hash.contains("segredo1"));
        EXPECT_EQ(sqlite3_column_bytes(st, 2), 16);
        hashes.push_back(hash);
    }
    sqlite3_finalize(st);
    ASSERT_EQ(hashes.size(), 2u);
    // Both users have the password 'segredo1', so the difference must come from the salt.
    EXPECT_NE(hashes[0], hashes[1]);
}

TEST_F(Users, PasswordsCanBeChangedByTheirOwner) {
    auto joao = login("JOAO", "segredo1");
    joao->execute("ALTER USER JOAO IDENTIFIED BY novo123");
    EXPECT_FALSE(loginError("JOAO", "novo123").startsWith("ORA"));
    EXPECT_EQ(loginError("JOAO", "segredo1"), "ORA-01017: invalid username/password; logon denied");
    try {
        joao->execute("ALTER USER MARIA IDENTIFIED BY x");
        FAIL();
    } catch (const base::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "ORA-01031: insufficient privileges");
    }
}

TEST_F(Users, OnlyTheTrustedLoginManagesUsersAndSchema) {
    auto joao = login("JOAO", "segredo1");
    for (const char* sql : {"CREATE USER X IDENTIFIED BY y", "CREATE TABLE TORQA.X (A NUMBER)", "DROP TABLE TORQA.T", "GRANT TORQA_USER TO MARIA"}) {
        try {
            joao->execute(sql);
            // ADD_FAILURE rather than FAIL, which would return and leave the remaining statements
            // untried.
            ADD_FAILURE() << sql;
        } catch (const base::EDatabaseError& e) {
            EXPECT_EQ(e.oraCode(), 1031) << sql;
        }
    }
}

TEST_F(Users, SetRoleChecksTheRolePassword) {
    auto joao = login("JOAO", "segredo1");
    joao->execute("SET ROLE TORQA_USER IDENTIFIED BY R0LEPASSW0RD");
    EXPECT_EQ(joao->state().enabledRoles, QStringList{"TORQA_USER"});
    try {
        joao->execute("SET ROLE TORQA_USER IDENTIFIED BY WRONGPASSWORD");
        FAIL();
    } catch (const base::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "ORA-01979: missing or invalid password for role 'TORQA_USER'");
        // The error also carries the statement text, so the password has to be masked there as
        // well as in the message.
        EXPECT_FALSE(e.statement().contains("WRONGPASSWORD"));
        EXPECT_FALSE(e.Message().contains("WRONGPASSWORD"));
    }
    // a role not granted to the user
    auto maria = login("MARIA", "Outra#2");
    try {
        maria->execute("SET ROLE TORQA_USER IDENTIFIED BY R0LEPASSW0RD");
        FAIL();
    } catch (const base::EDatabaseError& e) {
        // The password is right, but the role was not granted to MARIA. The code is the same as
        // for a role that does not exist.
        EXPECT_EQ(e.oraCode(), 1924);
    }
    EXPECT_TRUE(error("SET ROLE NAO_EXISTE IDENTIFIED BY X").startsWith("ORA-01924"));
}

TEST_F(Users, TheStatementLogNeverHoldsASecret) {
    QStringList log;
    db->setStatementLog([&](const QString& s) { log << s; });
    run("SET ROLE TORQA_USER IDENTIFIED BY R0LEPASSW0RD");
    run("CREATE USER PEDRO IDENTIFIED BY \"Senha Com Espaco\"");
    run("ALTER USER PEDRO IDENTIFIED BY 'x1'");
    // The trailing word makes the statement invalid. Masking must not depend on a successful
    // parse, as the failing text is logged too.
    error("SET ROLE TORQA_USER IDENTIFIED BY R0LEPASSW0RD EXTRA");
    // Four statements, four entries: the failing one is logged once like the others.
    ASSERT_EQ(log.size(), 4);
    for (const QString& l : log) {
        EXPECT_FALSE(l.contains("R0LEPASSW0RD") || l.contains("Senha") || l.contains("x1")) << l.toStdString();
        EXPECT_TRUE(l.contains("IDENTIFIED BY ***")) << l.toStdString();
    }
    EXPECT_FALSE(error("SET ROLE TORQA_USER IDENTIFIED BY R0LEPASSW0RD EXTRA").contains("R0LEPASSW0RD"));
}

TEST_F(Sessions, StatementsArePreparedOnceAndTheLogSeesEach) {
    QStringList log;
    db->setStatementLog([&](const QString& s) { log << s; });
    const int before = db->cachedStatements();
    ora::Binds b;
    for (int k = 1; k <= 3; ++k) {
        b.set("ID", Variant::FromInt(k));
        run("INSERT INTO TORQA.T (ID) VALUES (:ID)", b);
    }
    // Three runs of one text with different binds add a single cache entry, while the log below
    // has one entry per run.
    EXPECT_EQ(db->cachedStatements(), before + 1);
    EXPECT_EQ(log.size(), 3);
}

TEST_F(Sessions, FilesThatAreNotDatabasesGiveAClearError) {
    try {
        // The directory does not exist, so SQLite cannot create the file either.
        openTrusted(QStringLiteral("/nonexistent-dir/x.db"));
        FAIL();
    } catch (const base::EDatabaseError& e) {
        EXPECT_TRUE(e.Message().startsWith("ORA-01157")) << e.Message().toStdString();
    }
}

}  // namespace
