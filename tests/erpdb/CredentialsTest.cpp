// Where passwords come from: configured ones are used, missing ones are generated once and
// kept in a settings file only its owner reads.
#include "erpdb/Credentials.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Gives each test its own temporary directory and clears the three environment variables first,
// because a value set on the machine or left by an earlier test would be taken in place of the
// settings under test. The conf directory inside it does not exist yet, so storing a password has
// to create it.
class Credentials : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qunsetenv("ERP_DATABASE_ROLEPASSWORD");
        qunsetenv("ERP_DATABASE_HOSTUSER");
        qunsetenv("ERP_DATABASEUSERS_VENDAS");
        path = dir.filePath(QStringLiteral("conf/settings.ini"));
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(Credentials, GeneratesMissingPasswordsOnceAndStoresThemPrivately) {
    base::Settings settings(path);
    erpdb::Credentials c(settings);
    EXPECT_TRUE(c.rolePassword().isEmpty());
    const QString role = c.ensureRolePassword().reveal();
    // One letter plus 28 letters or digits makes 29 characters. With no blanks or quotes, the
    // password can stand unquoted in SET ROLE.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z][A-Z0-9]{28}$")).match(role).hasMatch()) << role.toStdString();
    const QString user = c.ensureUserPassword(QStringLiteral("vendas")).reveal();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z][a-z0-9]{15}$")).match(user).hasMatch());

    // Another process reading the same file finds the same passwords.
    base::Settings again(path);
    erpdb::Credentials c2(again);
    EXPECT_EQ(c2.rolePassword().reveal(), role);
    EXPECT_EQ(c2.ensureRolePassword().reveal(), role);
    EXPECT_EQ(c2.userPassword(QStringLiteral("VENDAS")).reveal(), user);

    // Masks out the owner's bits and expects nothing left: a file readable by its group would
    // leave ReadGroup and fail.
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                          QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST_F(Credentials, UsesConfiguredValuesAndRefusesUnusableOnes) {
    base::Settings settings(path);
    settings.setValue(QStringLiteral("Database/HostUser"), QStringLiteral("erp_batch"));
    settings.setValue(QStringLiteral("DatabaseUsers/VENDAS"), QStringLiteral("Segredo1"));
    erpdb::Credentials c(settings);
    EXPECT_EQ(c.hostUser(), QStringLiteral("ERP_BATCH"));
    // The lower-case name finds the key written as VENDAS, and the configured password comes back
    // instead of a generated one.
    EXPECT_EQ(c.ensureUserPassword(QStringLiteral("vendas")).reveal(), QStringLiteral("Segredo1"));

    qputenv("ERP_DATABASE_ROLEPASSWORD", "ROLE2024");
    EXPECT_EQ(c.ensureRolePassword().reveal(), QStringLiteral("ROLE2024"));
    // It would not survive "SET ROLE ... IDENTIFIED BY " + password.
    qputenv("ERP_DATABASE_ROLEPASSWORD", "two words");
    EXPECT_THROW(c.ensureRolePassword(), base::Exception);
    qunsetenv("ERP_DATABASE_ROLEPASSWORD");

    // A double quote would end a quoted password early, as in IDENTIFIED BY "a"b".
    settings.setValue(QStringLiteral("DatabaseUsers/VENDAS"), QStringLiteral("a\"b"));
    EXPECT_THROW(c.ensureUserPassword(QStringLiteral("VENDAS")), base::Exception);
}

}  // namespace
