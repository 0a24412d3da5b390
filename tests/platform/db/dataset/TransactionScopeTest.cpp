// TransactionScope: owns a transaction when none is open, joins the caller's otherwise, and
// never commits or rolls back what it did not start.
#include "tests/platform/db/dataset/DbFixture.h"

#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"

#include <stdexcept>

namespace {

class TransactionScopeTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE T_ESCOPO (ID NUMBER PRIMARY KEY)"));
    }
    void insert(int id) { exec(QStringLiteral("INSERT INTO T_ESCOPO (ID) VALUES (%1)").arg(id)); }
    QString ids() {
        QStringList l;
        for (const auto& row : session->execute(QStringLiteral("SELECT ID FROM T_ESCOPO ORDER BY ID")).resultSet.rows)
            l << row[0].toString();
        return l.join(QLatin1Char(','));
    }
};

TEST_F(TransactionScopeTest, AnOwnScopeCommitsOrRollsBackAllItsWork) {
    {
        db::TransactionScope scope(database);
        EXPECT_TRUE(scope.Owns());
        EXPECT_TRUE(database.InTransaction());
        insert(1);
        insert(2);
        scope.Commit();
    }
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(ids(), "1,2");

    // A failing statement: the scope's earlier row goes too, and no transaction stays open.
    EXPECT_THROW(
        {
            db::TransactionScope scope(database);
            insert(3);
            insert(1);  // duplicate key
            scope.Commit();
        },
        base::EDatabaseError);
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(ids(), "1,2");

    // Leaving without Commit (an early return) is a rollback as well.
    {
        db::TransactionScope scope(database);
        insert(4);
    }
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(ids(), "1,2");
}

TEST_F(TransactionScopeTest, AJoinedScopeNeverEndsTheCallersTransaction) {
    database.StartTransaction();
    insert(1);

    // A failing statement inside the joined scope: the caller's transaction stays open with
    // its earlier row; only the scope's own row is undone.
    EXPECT_THROW(
        {
            db::TransactionScope scope(database);
            EXPECT_FALSE(scope.Owns());
            insert(2);
            insert(1);  // duplicate key
            scope.Commit();
        },
        base::EDatabaseError);
    EXPECT_TRUE(database.InTransaction());
    EXPECT_EQ(ids(), "1");

    // A committed joined scope leaves the decision to the caller: still one open transaction,
    // which the caller may roll back as a whole.
    {
        db::TransactionScope scope(database);
        insert(3);
        scope.Commit();
    }
    EXPECT_TRUE(database.InTransaction());
    EXPECT_EQ(ids(), "1,3");
    database.Rollback();
    EXPECT_EQ(ids(), "");

    // Nested joined scopes: the inner one's failure undoes only the inner one's work.
    database.StartTransaction();
    insert(1);
    {
        db::TransactionScope outer(database);
        insert(2);
        try {
            db::TransactionScope inner(database);
            insert(3);
            throw std::runtime_error("stop");
        } catch (const std::runtime_error&) {
        }
        outer.Commit();
    }
    database.Commit();
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(ids(), "1,2");
}

TEST_F(TransactionScopeTest, ADatabaseWithoutConnectionIsAnError) {
    db::TDatabase closed;
    closed.SetDatabaseName(QStringLiteral("Fechado"));
    EXPECT_THROW(db::TransactionScope{closed}, base::EDatabaseError);
}

}  // namespace
