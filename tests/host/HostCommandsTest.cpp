// erp-host init-db and sql, in-process: what the console prints, and the failures it
// reports instead of crashing.
#include "HostFixture.h"

#include "platform/base/DateTime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <sqlite3.h>
#include <sys/stat.h>

using base::Variant;
using host::testing::HostCommand;

namespace {

TEST(ConsoleFormat, ShowsValuesTheErpWay) {
    struct Case {
        Variant value;
        const char* expected;
    };
    const Case cases[] = {
        {Variant(), ""},
        {Variant::FromFloat(1234.5), "1234,5"},
        {Variant::FromFloat(-0.0), "0"},
        {Variant::FromFloat(0.1), "0,1"},
        {Variant::FromFloat(1e15), "1000000000000000"},
        {Variant::FromFloat(-2.25), "-2,25"},
        {Variant::FromInt(42), "42"},
        {Variant::FromText(QStringLiteral("a\tb\nc\\d")), "a\\tb\\nc\\\\d"},
        {Variant::FromText(QStringLiteral("Açougue")), "Açougue"},
        {Variant::FromDate(base::EncodeDate(2024, 3, 5)), "05/03/2024"},
        {Variant::FromDate(base::EncodeDate(2024, 3, 5) + base::EncodeTime(13, 4, 5)), "05/03/2024 13:04:05"},
        {Variant::FromBlob(QByteArray("abc")), "(BLOB, 3 bytes)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::formatValue(c.value, QLatin1Char(',')), QString::fromUtf8(c.expected))
            << c.value.debugString().toStdString();
    EXPECT_EQ(host::formatValue(Variant::FromFloat(1.5), QLatin1Char('.')), QStringLiteral("1.5"));
}

TEST(ConsoleFormat, DropsOnlyTheSemicolonThatEndsASqlStatement) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"SELECT 1 FROM DUAL;", "SELECT 1 FROM DUAL"},
        {"select 1 from dual ; ", "select 1 from dual"},
        {"SELECT ';' FROM DUAL", "SELECT ';' FROM DUAL"},
        {"SELECT 1 FROM DUAL; -- done", "SELECT 1 FROM DUAL"},
        {"BEGIN NULL; END;", "BEGIN NULL; END;"},
        {" declare x number; begin x := 1; end; ", "declare x number; begin x := 1; end;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::normalizeStatement(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    EXPECT_EQ(host::statementKind(QStringLiteral("/* x */ delete torqa.clausula_in")), host::StatementKind::Dml);
    EXPECT_EQ(host::statementKind(QStringLiteral("(SELECT 1 FROM DUAL)")), host::StatementKind::Query);
    EXPECT_EQ(host::statementKind(QStringLiteral("CREATE TABLE X (A NUMBER)")), host::StatementKind::Other);
}

class InitDb : public HostCommand {};

TEST_F(InitDb, CreatesTheDemoDatabaseAndKeepsThePasswordsOutOfTheOutput) {
    const auto r = run({QStringLiteral("init-db"), db, QStringLiteral("--demo")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(db));
    EXPECT_TRUE(r.out.contains(QStringLiteral("ADMIN, VENDAS, SUPERVISOR, EXPEDICAO"))) << r.out.toStdString();
    const QString role = base::Settings(settingsPath).value(QStringLiteral("Database/RolePassword"));
    EXPECT_FALSE(role.isEmpty());
    for (const QString& secret : {role, passwordOf(QStringLiteral("VENDAS")), passwordOf(QStringLiteral("ADMIN"))}) {
        ASSERT_FALSE(secret.isEmpty());
        EXPECT_FALSE(r.out.contains(secret));
        EXPECT_FALSE(r.err.contains(secret));
    }

    // An existing file is never overwritten.
    const qint64 size = QFileInfo(db).size();
    const auto again = run({QStringLiteral("init-db"), db});
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("já existe"))) << again.err.toStdString();
    EXPECT_EQ(QFileInfo(db).size(), size);
}

TEST_F(InitDb, WithoutDemoHasOnlyTheHostUserAndReferenceRows) {
    ASSERT_EQ(run({QStringLiteral("init-db"), db}).code, 0);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) N FROM TORQA_FIS.EMPRESA")).out, QStringLiteral("N\n0\n"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) N FROM TORQA.CONFIG_TORQA")).out, QStringLiteral("N\n1\n"));
    const auto vendas = sql(QStringLiteral("SELECT 1 FROM DUAL"), {QStringLiteral("--user"), QStringLiteral("VENDAS"),
                                                                   QStringLiteral("--password"), QStringLiteral("x")});
    EXPECT_EQ(vendas.code, 1);
    EXPECT_TRUE(vendas.err.contains(QStringLiteral("ORA-01017"))) << vendas.err.toStdString();
}

TEST_F(InitDb, AFailureLeavesNoHalfMadeFile) {
    // A role password that "SET ROLE ... IDENTIFIED BY" could not take is refused after the
    // file was opened: the file goes away again.
    qputenv("ERP_DATABASE_ROLEPASSWORD", "two words");
    const auto r = run({QStringLiteral("init-db"), db, QStringLiteral("--demo")});
    qunsetenv("ERP_DATABASE_ROLEPASSWORD");
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Database/RolePassword"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("two words")));
    EXPECT_FALSE(QFileInfo::exists(db));

    const auto noDir = run({QStringLiteral("init-db"), dir.filePath(QStringLiteral("nao/existe/erp.db"))});
    EXPECT_EQ(noDir.code, 1);
    EXPECT_FALSE(noDir.err.isEmpty());
}

TEST_F(InitDb, RefusesDemoNumbersItCannotUseAndCreatesNothing) {
    struct Case {
        QStringList args;
        const char* message;
    };
    const Case cases[] = {
        {{"--demo", "--orders", "-1"}, "--orders espera um número inteiro entre 6 e 1000000, não \"-1\""},
        {{"--demo", "--orders", "mil"}, "--orders espera um número inteiro entre 6 e 1000000, não \"mil\""},
        {{"--demo", "--orders", "5"}, "--orders espera um número inteiro entre 6 e 1000000"},
        {{"--demo", "--orders=1000001"}, "--orders espera um número inteiro entre 6 e 1000000"},
        {{"--demo", "--orders", "1e3"}, "--orders espera um número inteiro"},
        {{"--demo", "--seed", "-3"}, "--seed espera um número inteiro entre 0 e"},
        {{"--demo", "--clients", "0"}, "--clients espera um número inteiro entre 1 e 100000"},
        {{"--orders", "100"}, "--orders só vale com --demo"},
        {{"--demo", "--orders"}, "falta o valor de --orders"},
    };
    for (const Case& c : cases) {
        const auto r = run(QStringList{QStringLiteral("init-db"), db} + c.args);
        EXPECT_EQ(r.code, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(db)) << c.args.join(' ').toStdString();
    }
}

TEST_F(InitDb, DemoOrdersAsAsked) {
    const auto r = run({QStringLiteral("init-db"), db, QStringLiteral("--demo"), QStringLiteral("--orders"), QStringLiteral("40"),
                        QStringLiteral("--seed"), QStringLiteral("7")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // the orders asked are the first plant's; the summary counts every order written
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) N FROM TORQA_VEN.PEDIDO WHERE CODIGO_EMPRESA = 1")).out, QStringLiteral("N\n40\n"));
    const QString todos = sql(QStringLiteral("SELECT COUNT(*) N FROM TORQA_VEN.PEDIDO")).out.section(QLatin1Char('\n'), 1, 1);
    EXPECT_TRUE(r.out.contains(QLatin1Char(' ') + todos + QStringLiteral(" pedidos, "))) << r.out.toStdString();
}

int mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(InitDb, TheDatabaseIsOwnerOnlyAndNothingIsLeftBesideIt) {
    ASSERT_EQ(run({QStringLiteral("init-db"), db, QStringLiteral("--demo")}).code, 0);
    EXPECT_EQ(mode(db), 0600);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("erp.db"), QStringLiteral("settings.ini")}));
}

// Generated passwords make the settings file owner-only, a symbolic link's target included.
TEST_F(InitDb, PasswordsWrittenIntoAnExistingSettingsFileMakeItOwnerOnly) {
    for (const bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "through a symbolic link" : "the file itself");
        QFile::remove(db);
        QFile::remove(settingsPath);
        const QString target = throughLink ? dir.filePath(QStringLiteral("real.ini")) : settingsPath;
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("; shared settings\n[Database]\nHostUser=ADMIN\n");
        }
        ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                      QFileDevice::ReadOther));
        if (throughLink) {
            ASSERT_TRUE(QFile::link(target, settingsPath));
        }
        const auto r = run({QStringLiteral("init-db"), db});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(mode(target), 0600);
        EXPECT_EQ(QFileInfo(settingsPath).isSymLink(), throughLink);
        EXPECT_TRUE(contents(target).startsWith("; shared settings\n"));
        EXPECT_FALSE(passwordOf(QStringLiteral("ADMIN")).isEmpty());
    }
}

class Sql : public HostCommand {
protected:
    void SetUp() override {
        HostCommand::SetUp();
        const auto r = run({QStringLiteral("init-db"), db, QStringLiteral("--demo")});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
    }
    QStringList login(const QString& user, const QString& password) {
        return {QStringLiteral("--user"), user, QStringLiteral("--password"), password};
    }
};

TEST_F(Sql, AnswersQueriesAsTabSeparatedRowsWithAHeader) {
    const auto r = sql(QStringLiteral("SELECT CODIGO_EMPRESA, SIF FROM TORQA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA;"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("CODIGO_EMPRESA\tSIF\n1\t1234\n2\t2345\n3\t\n"));
    EXPECT_TRUE(r.err.isEmpty());

    const auto v = sql(QStringLiteral(
        "SELECT NULL N, 1234.5 V, TO_DATE('05/03/2024', 'DD/MM/YYYY') D, "
        "TO_DATE('05/03/2024 13:04:05', 'DD/MM/YYYY HH24:MI:SS') DH, 'x' T FROM DUAL"));
    ASSERT_EQ(v.code, 0) << v.err.toStdString();
    EXPECT_EQ(v.out, QStringLiteral("N\tV\tD\tDH\tT\n\t1234,5\t05/03/2024\t05/03/2024 13:04:05\tx\n"));
}

TEST_F(Sql, RunsTheAfterConnectSequenceOfAnErpClient) {
    const auto host = sql(QStringLiteral("SELECT USER U, TORQA.PKG_TORQA.GET_EMPRESA E, TO_CHAR(1.5) H FROM DUAL"));
    ASSERT_EQ(host.code, 0) << host.err.toStdString();
    EXPECT_EQ(host.out, QStringLiteral("U\tE\tH\nADMIN\t1\t1,5\n"));

    const auto vendas = run({QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("--user"),
                             QStringLiteral("vendas"), QStringLiteral("--password"), passwordOf(QStringLiteral("VENDAS")),
                             QStringLiteral("--company"), QStringLiteral("2"),
                             QStringLiteral("SELECT USER U, TORQA.PKG_TORQA.GET_EMPRESA E FROM DUAL")});
    ASSERT_EQ(vendas.code, 0) << vendas.err.toStdString();
    EXPECT_EQ(vendas.out, QStringLiteral("U\tE\nVENDAS\t2\n"));
}

TEST_F(Sql, CountsTheRowsOfDmlAndReportsBlocks) {
    const auto upd = sql(QStringLiteral("UPDATE TORQA_VEN.ENTIDADE SET ATIVA = 1 WHERE ATIVA = 0"));
    ASSERT_EQ(upd.code, 0) << upd.err.toStdString();
    EXPECT_EQ(upd.out, QStringLiteral("3 linha(s) afetada(s)\n"));  // every tenth of the 24 demo clients, one representative
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) N FROM TORQA_VEN.ENTIDADE WHERE ATIVA = 0")).out,
              QStringLiteral("N\n0\n"));

    const auto block = sql(QStringLiteral("BEGIN TORQA.PKG_RPL.ENABLE_REPLICATION_MODE; END;"));
    ASSERT_EQ(block.code, 0) << block.err.toStdString();
    EXPECT_EQ(block.out, QStringLiteral("Bloco PL/SQL executado.\n"));
}

TEST_F(Sql, RefusesWrongPasswordsIncludingAnotherUsersOne) {
    const QString vendas = passwordOf(QStringLiteral("VENDAS"));
    const QString supervisor = passwordOf(QStringLiteral("SUPERVISOR"));
    ASSERT_NE(vendas, supervisor);
    const QString q = QStringLiteral("SELECT USER FROM DUAL");

    EXPECT_EQ(sql(q, login(QStringLiteral("SUPERVISOR"), supervisor)).code, 0);
    for (const auto& [user, password] : {std::pair{QStringLiteral("VENDAS"), supervisor},
                                         std::pair{QStringLiteral("VENDAS"), vendas.toUpper()},
                                         std::pair{QStringLiteral("VENDAS"), QString()},
                                         std::pair{QStringLiteral("NINGUEM"), vendas}}) {
        const auto r = sql(q, login(user, password));
        EXPECT_EQ(r.code, 1) << user.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("ORA-01017"))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(r.err.contains(supervisor));
    }

    // The password may come from the input instead of the command line.
    const auto fromInput = run({QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("--user"),
                                QStringLiteral("VENDAS"), QStringLiteral("--password"), QStringLiteral("-"), q},
                               vendas + QLatin1Char('\n'));
    EXPECT_EQ(fromInput.code, 0) << fromInput.err.toStdString();
    EXPECT_EQ(fromInput.out, QStringLiteral("USER\nVENDAS\n"));
}

TEST_F(Sql, ReportsBadInputClearly) {
    struct Case {
        QStringList args;
        int code;
        const char* errContains;
    };
    const QString missing = dir.filePath(QStringLiteral("nao-existe.db"));
    const Case cases[] = {
        {{QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("SELEC 1 FROM DUAL")}, 1, "ORA-"},
        {{QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("SELECT X FROM TORQA.NAO_EXISTE")}, 1,
         "ORA-00942"},
        {{QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("SELECT 'aberto FROM DUAL")}, 1, "ORA-01756"},
        {{QStringLiteral("sql"), QStringLiteral("--db"), missing, QStringLiteral("SELECT 1 FROM DUAL")}, 1,
         "não encontrado"},
        {{QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("   ")}, 1, "vazio"},
        {{QStringLiteral("sql"), QStringLiteral("SELECT 1 FROM DUAL")}, 2, "Uso:"},
        {{QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("--user"), QStringLiteral("VENDAS"),
          QStringLiteral("SELECT 1 FROM DUAL")},
         2, "--password"},
        {{QStringLiteral("sql"), QStringLiteral("--db")}, 2, "falta o valor"},
        {{QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("--nada"), QStringLiteral("x")}, 2,
         "desconhecida"},
        {{QStringLiteral("voar")}, 2, "comando desconhecido"},
        {{}, 2, "Uso:"},
    };
    for (const Case& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.errContains)))
            << c.args.join(QLatin1Char(' ')).toStdString() << ": " << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(missing));  // a missing database is not created by asking it
}

}  // namespace

namespace {

// --db on a file that is not an ERP database: refused before anything is written to it.
TEST_F(InitDb, AFileThatIsNotAnErpDatabaseIsLeftUntouched) {
    auto sqliteFile = [](const QString& path, const char* sql) {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &handle), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(handle);
    };
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"an empty file", [](const QString& p) { QFile f(p); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }},
        {"a text file",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("not a database\n");
         }},
        {"another program's SQLite database",
         [&](const QString& p) { sqliteFile(p, "CREATE TABLE NOTAS (ID INTEGER, TEXTO TEXT); INSERT INTO NOTAS VALUES (1, 'x');"); }},
        {"a database with user tables but no ERP role",
         [&](const QString& p) {
             sqliteFile(p, "CREATE TABLE \"ORA$USER\" (NAME TEXT); CREATE TABLE \"ORA$ROLE\" (NAME TEXT); "
                           "CREATE TABLE \"ORA$ROLE_GRANT\" (ROLE TEXT);");
         }},
    };
    ASSERT_EQ(run({QStringLiteral("init-db"), dir.filePath(QStringLiteral("other.db"))}).code, 0);  // settings in place
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(db);
        c.make(db);
        const QByteArray before = contents(db);
        const auto r = sql(QStringLiteral("SELECT 1 FROM DUAL"));
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("não é um banco de dados do ERP"))) << r.err.toStdString();
        EXPECT_EQ(contents(db), before);
        for (const char* suffix : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(QFileInfo::exists(db + QLatin1String(suffix))) << suffix;
    }
}

}  // namespace
