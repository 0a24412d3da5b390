#include "platform/base/Exceptions.h"
#include "platform/base/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <type_traits>

using namespace base;

namespace {

static_assert(!std::is_convertible_v<Secret, QString>, "a secret never becomes text by accident");
static_assert(!std::is_convertible_v<QString, Secret>);

// A temporary settings file named by ERP_SETTINGS_FILE, and the environment put back after.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("conf/settings.ini");
        remember("ERP_SETTINGS_FILE");
        remember("XDG_CONFIG_HOME");
        remember("HOME");
        remember("ERP_DATABASE_ROLEPASSWORD");
        remember("ERP_SERVICE_USER");
        qputenv("ERP_SETTINGS_FILE", path.toUtf8());
        qunsetenv("ERP_DATABASE_ROLEPASSWORD");
        qunsetenv("ERP_SERVICE_USER");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value.isNull()) qunsetenv(name.constData());
            else qputenv(name.constData(), value);
        }
    }
    void remember(const char* name) {
        saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
    }
    void write(const char* text) {
        QDir().mkpath(dir.filePath("conf"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        // Whatever the umask: a file only its owner may change (others are refused).
        ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    QString read() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static int mode(const QString& p) {
        struct stat st {};
        return ::stat(p.toLocal8Bit().constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }

    QTemporaryDir dir;
    QString path;
    std::vector<std::pair<QByteArray, QByteArray>> saved;
};

TEST_F(SettingsFile, ReadsSectionsAndKeysOfTheIniFile) {
    write("; installation settings\n"
          "Top=1\n"
          "[Database]\r\n"
          "RolePassword = s3cr,et=x \n"
          "# a comment\n"
          "Name=\"  padded  \"\n"
          "[Service]\n"
          "User=alice\n");
    const Settings s;
    EXPECT_EQ(s.filePath(), path);
    EXPECT_EQ(s.value("Top"), "1");
    EXPECT_EQ(s.secret("Database/RolePassword").reveal(), "s3cr,et=x");
    EXPECT_EQ(s.value("database/rolepassword"), "s3cr,et=x");  // names ignore case, as INI files do
    EXPECT_EQ(s.value("Database/Name"), "  padded  ");
    EXPECT_EQ(s.value("Service/User"), "alice");
    EXPECT_EQ(s.value("Service/Missing", "def"), "def");
    EXPECT_EQ(s.value("Database/User", "none"), "none");  // a key of another section is not found
    EXPECT_TRUE(s.contains("Service/User"));
    EXPECT_FALSE(s.contains("Service/Missing"));
}

TEST_F(SettingsFile, EnvironmentOverridesTheFile) {
    write("[Database]\nRolePassword=from-file\n[Service]\nUser=alice\n");
    qputenv("ERP_DATABASE_ROLEPASSWORD", "from-env");
    qputenv("ERP_SERVICE_USER", "");
    const Settings s;
    EXPECT_EQ(s.secret("Database/RolePassword").reveal(), "from-env");
    EXPECT_EQ(s.value("Service/User", "def"), "");  // set but empty still overrides
}

TEST_F(SettingsFile, MissingFileIsEmptyAndEnvironmentStillWorks) {
    qputenv("ERP_DATABASE_ROLEPASSWORD", "pw");
    const Settings s;
    EXPECT_EQ(s.value("Service/User", "def"), "def");
    EXPECT_EQ(s.secret("Database/RolePassword").reveal(), "pw");
    EXPECT_TRUE(s.secret("Service/Token").isEmpty());
}

TEST(SettingsNames, EnvironmentNameOfAKey) {
    EXPECT_EQ(Settings::environmentName("Database/RolePassword"), "ERP_DATABASE_ROLEPASSWORD");
    EXPECT_EQ(Settings::environmentName("Cielo/Merchant-Id"), "ERP_CIELO_MERCHANT_ID");
    EXPECT_EQ(Settings::environmentName("Top"), "ERP_TOP");
}

TEST_F(SettingsFile, DefaultPathFollowsTheEnvironment) {
    EXPECT_EQ(Settings::defaultFilePath(), path);
    qunsetenv("ERP_SETTINGS_FILE");
    qputenv("XDG_CONFIG_HOME", "/x/cfg");
    EXPECT_EQ(Settings::defaultFilePath(), "/x/cfg/erp-host/settings.ini");
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", "/home/u");
    EXPECT_EQ(Settings::defaultFilePath(), "/home/u/.config/erp-host/settings.ini");
}

TEST_F(SettingsFile, SetValueCreatesAnOwnerOnlyFileAndReadsBack) {
    Settings s;
    s.setValue("Database/RolePassword", "a,b;c \"q\"");
    s.setValue("Service/User", " spaced ");
    s.setValue("Top", "1");
    EXPECT_EQ(mode(path), 0600);
    EXPECT_EQ(mode(dir.filePath("conf")), 0700);
    const Settings again;
    EXPECT_EQ(again.value("Database/RolePassword"), "a,b;c \"q\"");
    EXPECT_EQ(again.value("Service/User"), " spaced ");
    EXPECT_EQ(again.value("Top"), "1");
    EXPECT_EQ(s.value("Service/User"), " spaced ");  // the writer sees its own change
}

TEST_F(SettingsFile, SetValueKeepsTheRestOfAnExistingFileAndItsMode) {
    write("; keep me\n[Database]\nRolePassword=old\n\n[Service]\nUser=alice\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    Settings s;
    s.setValue("database/rolepassword", "new");
    s.setValue("Database/Name", "erp");
    s.setValue("Other/Flag", "yes");
    EXPECT_EQ(read().toStdString(), "; keep me\n[Database]\nRolePassword=new\nName=erp\n\n[Service]\nUser=alice\n\n[Other]\nFlag=yes\n");
    EXPECT_EQ(mode(path), 0640);
}

// A secret makes the file owner-only, whatever its mode, through a symbolic link too (the link
// stays a link); an ordinary value keeps the mode (see above).
TEST_F(SettingsFile, SetSecretMakesTheFileOwnerOnly) {
    struct Case {
        const char* what;
        int before;
        bool link;
    };
    const Case cases[] = {
        {"readable by all", 0644, false},
        {"readable by the group", 0640, false},
        {"read-only for others, through a link", 0644, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        const QString target = c.link ? dir.filePath("conf/real.ini") : path;
        QFile::remove(target);
        QDir().mkpath(dir.filePath("conf"));
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("[Service]\nUser=alice\n");
        }
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), mode_t(c.before)), 0);
        if (c.link) {
            ASSERT_TRUE(QFile::link(target, path));
        }
        Settings s;
        s.setSecret("Service/Password", Secret("s3cr3t"));
        EXPECT_EQ(mode(target), 0600);
        EXPECT_EQ(QFileInfo(path).isSymLink(), c.link);
        EXPECT_EQ(Settings().value("Service/Password"), "s3cr3t");
        EXPECT_EQ(Settings().value("Service/User"), "alice");
    }
}

// A settings file others may change is refused, as ssh refuses such keys: through a link
// the target's mode counts.
TEST_F(SettingsFile, AFileOthersMayChangeIsRefused) {
    struct Case {
        int mode;
        bool link;
        bool refused;
    };
    const Case cases[] = {
        {0600, false, false}, {0644, false, false}, {0444, false, false}, {0664, false, true},
        {0646, false, true},  {0620, false, true},  {0666, true, true},   {0600, true, false},
    };
    const QString target = dir.filePath("conf/real.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::oct << c.mode << (c.link ? " through a link" : ""));
        QFile::remove(path);
        QFile::remove(target);
        write("[Database]\nHostUser=X\n");
        if (c.link) {
            ASSERT_TRUE(QFile::rename(path, target));
            ASSERT_TRUE(QFile::link(target, path));
        }
        ASSERT_EQ(::chmod(QFile::encodeName(c.link ? target : path).constData(), mode_t(c.mode)), 0);
        if (c.refused) {
            try {
                Settings s;
                ADD_FAILURE() << "read";
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().contains("outros usuários")) << e.Message().toStdString();
            }
        } else {
            EXPECT_EQ(Settings().value("Database/HostUser"), "X");
        }
    }
}

TEST_F(SettingsFile, MultiLineValuesAreRefusedWithoutEchoingThem) {
    Settings s;
    try {
        s.setValue("Database/RolePassword", "abc\nHACK=1");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_FALSE(e.Message().contains("abc")) << e.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Secret, RedactsEveryOccurrenceAndNeverPrints) {
    const Secret secret("p4ss");
    EXPECT_EQ(secret.reveal(), "p4ss");
    EXPECT_EQ(secret.redact("SET ROLE R IDENTIFIED BY p4ss; -- p4ss"), "SET ROLE R IDENTIFIED BY ******; -- ******");
    EXPECT_EQ(Secret().redact("nothing to hide"), "nothing to hide");
    EXPECT_EQ(::testing::PrintToString(secret), "Secret(******)");
}

}  // namespace
