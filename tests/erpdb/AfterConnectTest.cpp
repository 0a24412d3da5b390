// The after-connect sequence of an ERP client: role, national settings, company; the role
// password never shows in the statement log or in an error.
#include "ErpdbFixture.h"

#include "platform/base/Exceptions.h"

using erpdb::testing::ErpDatabase;

namespace {

// Creates the role and the user before each test, since afterConnect has to switch on a role that
// exists and is granted to VENDAS. These statements run on the admin session, so the role password
// in CREATE ROLE cannot reach the log of the session under test.
class AfterConnect : public ErpDatabase {
protected:
    void SetUp() override {
        ErpDatabase::SetUp();
        admin().execute(QStringLiteral("CREATE ROLE TORQA_USER IDENTIFIED BY \"Papel2024X\""));
        admin().execute(QStringLiteral("CREATE USER VENDAS IDENTIFIED BY \"vendas1\""));
        admin().execute(QStringLiteral("GRANT TORQA_USER TO VENDAS"));
    }
};

TEST_F(AfterConnect, PutsTheSessionOnTheErpsSettingsWithoutLoggingTheRolePassword) {
    auto s = open(QStringLiteral("VENDAS"));
    QStringList log;
    s->setStatementLog([&](const QString& statement) { log << statement; });
    // Starts from the opposite of the expected ",.", so the check below passes only if
    // afterConnect really changed the setting.
    s->state().nlsNumericCharacters = QStringLiteral(".,");

    erpdb::afterConnect(*s, base::Secret(QStringLiteral("Papel2024X")), 3);
    EXPECT_EQ(s->state().company, 3);
    EXPECT_EQ(s->state().nlsNumericCharacters, QStringLiteral(",."));
    EXPECT_TRUE(s->state().enabledRoles.contains(QStringLiteral("TORQA_USER"), Qt::CaseInsensitive));
    // An empty log would let the loop below pass without checking a line.
    EXPECT_FALSE(log.isEmpty());
    for (const QString& line : log)
        EXPECT_FALSE(line.contains(QStringLiteral("Papel2024X"))) << line.toStdString();

    auto other = open(QStringLiteral("VENDAS"));
    // Again the opposite value, here to show that a failure at the role step leaves the national
    // settings as they were.
    other->state().nlsNumericCharacters = QStringLiteral(".,");
    try {
        erpdb::afterConnect(*other, base::Secret(QStringLiteral("Errada99")), 1);
        ADD_FAILURE() << "a wrong role password was accepted";
    } catch (const base::EDatabaseError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("ORA-"))) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(QStringLiteral("Errada99")));
        EXPECT_FALSE(e.statement().contains(QStringLiteral("Errada99")));
    }
    EXPECT_EQ(other->state().nlsNumericCharacters, QStringLiteral(".,"));  // the later steps did not run
}

}  // namespace
