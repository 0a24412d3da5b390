// The module's statements, as it sends them, and those of the ERP's programs, against the
// database engine on the demo company: each must translate and run (inside a transaction
// that is rolled back); a table, sequence or server routine the database lacks is a failure. Data errors of a run with sample or Null binds (a NOT NULL
// column, no row found, a package's ORA-20xxx, a duplicate key) count as running.
#include "tests/platform/db/corpus/CorpusFile.h"

#include "platform/base/Exceptions.h"
#include "platform/db/engine/Session.h"
#include "erpdb/Credentials.h"
#include "erpdb/Database.h"
#include "erpdb/packages/Packages.h"
#include "platform/base/Settings.h"
#include "platform/db/plsql/Plsql.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>

namespace corpus {
// Failure lines name the entry, not its bytes.
void PrintTo(const Entry& entry, std::ostream* os) { *os << entry.id.toStdString(); }
}  // namespace corpus

namespace {

using corpus::Entry;

QString g_loadError;

std::vector<Entry> loadEntries(const char* file) {
    try {
        return corpus::load(QString::fromUtf8(file));
    } catch (const corpus::FormatError& e) {
        g_loadError += QString::fromUtf8(e.what()) + QLatin1Char('\n');
        return {};
    }
}

// The module's statements.
std::vector<Entry> corpusEntries() {
    static const std::vector<Entry> entries = loadEntries(CORPUS_FILE);
    return entries;
}

// The statements of the ERP's programs that the module's share the database with.
std::vector<Entry> erpEntries() {
    static const std::vector<Entry> entries = loadEntries(ERP_STATEMENTS_FILE);
    return entries;
}

int oraCodeOf(const base::EDatabaseError& e) {
    if (e.oraCode() != 0) return e.oraCode();
    static const QRegularExpression re(QStringLiteral(R"(ORA-(\d{5}))"));
    const auto m = re.match(e.Message());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Errors that a correct statement can give on sample data: they say the statement ran.
bool isDataError(int code) {
    switch (code) {
    case 1:     // unique constraint
    case 1400:  // cannot insert NULL
    case 1403:  // no data found
    case 1407:  // cannot update to NULL
    case 1422:  // exact fetch returns more than one row
    case 1476:  // divisor is equal to zero
    case 2291:  // parent key not found
    case 2292:  // child record found
        return true;
    default:
        return code >= 20000 && code <= 20999;  // raised by a package
    }
}

// Errors that mean an object the statement names is not in the database.
bool isUnknownObject(const base::EDatabaseError& e) {
    const int code = oraCodeOf(e);
    return code == 942 || code == 2289 || code == 904 || code == 4043 || code == 6550 ||
           e.Message().contains(QLatin1String("PLS-00201"));
}

// The role password of the test's installation: the one the sample SET ROLE entries carry.
const char* const kSampleRolePassword = "AUDITROLEPASSWORD0123456789XY";

// The demo database as `erp-host init-db --demo` makes it (schema, role, users, demo company),
// created once per run into a temporary folder with its own settings; every entry runs on a
// copy of it, so that what one entry commits is not seen by the next.
const QString& demoDatabaseFile() {
    static QTemporaryDir dir;
    static const QString file = [] {
        qunsetenv("ERP_DATABASE_ROLEPASSWORD");
        qunsetenv("ERP_DATABASE_HOSTUSER");
        base::Settings settings(dir.filePath(QStringLiteral("settings.ini")));
        settings.setValue(QStringLiteral("Database/RolePassword"), QString::fromLatin1(kSampleRolePassword));
        erpdb::Credentials credentials(settings);
        erpdb::InitOptions options;
        options.demo = true;
        const QString path = dir.filePath(QStringLiteral("demo.db"));
        erpdb::initDatabase(path, options, credentials);
        return path;
    }();
    return file;
}

std::unique_ptr<ora::Session> openDatabase() {
    plsql::install();
    erpdb::registerPackages();
    ora::OpenOptions options;
    options.trusted = true;
    options.user = QStringLiteral("ADMIN");  // the host's own user, as erp-host logs in
    static QTemporaryDir copies;
    static int copy = 0;
    options.file = copies.filePath(QStringLiteral("entry%1.db").arg(++copy));
    if (!QFile::copy(demoDatabaseFile(), options.file))
        throw base::Exception(QStringLiteral("cannot copy the demo database to ") + options.file);
    return ora::Session::open(options);
}

// The objects the statement names that the database lacks, as "table X", "sequence Y",
// "routine Z". Probes run inside the caller's transaction.
QStringList missingObjects(ora::Session& session, const QString& sql) {
    QStringList missing;
    for (const QString& table : corpus::tableNames(sql)) {
        try {
            session.execute(QStringLiteral("SELECT 1 FROM %1 WHERE 1 = 0").arg(table));
        } catch (const base::EDatabaseError& e) {
            missing << (isUnknownObject(e) ? QStringLiteral("table %1").arg(table)
                                           : QStringLiteral("table %1 (probe failed: %2)").arg(table, e.Message()));
        }
    }
    for (const QString& sequence : corpus::sequenceNames(sql)) {
        try {
            session.execute(QStringLiteral("SELECT %1.NEXTVAL FROM DUAL").arg(sequence));
        } catch (const base::EDatabaseError& e) {
            missing << (isUnknownObject(e) ? QStringLiteral("sequence %1").arg(sequence)
                                           : QStringLiteral("sequence %1 (probe failed: %2)").arg(sequence, e.Message()));
        }
    }
    for (const QString& routine : corpus::routineNames(sql))
        if (!ora::ServerRegistry::global().find(routine)) missing << QStringLiteral("routine %1").arg(routine);
    return missing;
}

ora::Binds bindsFor(const Entry& entry) {
    ora::Binds binds;
    for (const QString& name : corpus::bindNames(entry.text)) binds.set(name, base::Variant::Null());
    for (const auto& [name, value] : entry.binds) binds.set(name, value);
    for (const auto& [name, elements] : entry.numberLists) binds.setNumberList(name, elements);
    return binds;
}

class CorpusStatement : public ::testing::TestWithParam<Entry> {};

TEST_P(CorpusStatement, TranslatesAndRuns) {
    const Entry& entry = GetParam();
    SCOPED_TRACE(QStringLiteral("entry %1 (line %2):\n%3").arg(entry.id).arg(entry.line).arg(entry.text).toStdString());

    std::unique_ptr<ora::Session> session;
    try {
        session = openDatabase();
    } catch (const std::exception& e) {
        FAIL() << "[setup] cannot open the database: " << e.what();
    }

    session->startTransaction();
    QStringList missing;
    try {
        missing = missingObjects(*session, entry.text);
    } catch (const std::exception& e) {
        FAIL() << "[setup] probing the statement's objects failed: " << e.what();
    }
    if (session->inTransaction()) session->rollback();

    const QString missingText =
        missing.isEmpty() ? QString() : QStringLiteral(" (the database lacks %1)").arg(missing.join(QStringLiteral(", ")));

    // (a) Translation. An entry waiting for an engine construct is reported as pending while
    // the engine refuses it, and fails once it runs, so that its mark goes.
    try {
        session->check(entry.text);
    } catch (const base::EDatabaseError& e) {
        if (entry.expectedOraCode != 0 && oraCodeOf(e) == entry.expectedOraCode) return;
        if (!entry.pendingEngine.isEmpty())
            GTEST_SKIP() << "[pending engine: " << entry.pendingEngine.toStdString() << "] " << e.Message().toStdString();
        FAIL() << "[translate] " << e.Message().toStdString() << missingText.toStdString();
    } catch (const std::exception& e) {
        FAIL() << "[translate] " << e.what();
    }
    if (!missing.isEmpty()) FAIL() << "[missing]" << missingText.toStdString();
    if (!entry.noRunReason.isEmpty()) return;

    // (b) Run, rolled back.
    ora::Binds binds = bindsFor(entry);
    session->startTransaction();
    bool ran = true;
    try {
        session->execute(entry.text, binds);
        if (entry.expectedOraCode != 0)
            ADD_FAILURE() << "[run] ran; expected ORA-" << QString::number(entry.expectedOraCode).rightJustified(5, QLatin1Char('0')).toStdString();
    } catch (const base::EDatabaseError& e) {
        const int code = oraCodeOf(e);
        if (entry.expectedOraCode != 0 && code == entry.expectedOraCode) {
            // the error the entry expects
        } else if (!entry.pendingEngine.isEmpty()) {
            ran = false;
            std::cout << "  pending engine (" << entry.pendingEngine.toStdString() << "): " << e.Message().toStdString() << "\n";
        } else if (!isDataError(code)) {
            ADD_FAILURE() << "[run] " << e.Message().toStdString();
        } else {
            std::cout << "  ran, with a data error: " << e.Message().toStdString() << "\n";
        }
    } catch (const std::exception& e) {
        ADD_FAILURE() << "[run] " << e.what();
    }
    try {
        if (session->inTransaction()) session->rollback();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "[rollback] " << e.what();
    }
    if (!entry.pendingEngine.isEmpty()) {
        if (ran)
            ADD_FAILURE() << "the engine runs " << entry.pendingEngine.toStdString() << " now: remove the --@engine mark";
        else
            GTEST_SKIP() << "[pending engine: " << entry.pendingEngine.toStdString() << "]";
    }
}

std::string entryName(const ::testing::TestParamInfo<Entry>& info) {
    std::string name = info.param.id.toStdString();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Module, CorpusStatement, ::testing::ValuesIn(corpusEntries()), entryName);
INSTANTIATE_TEST_SUITE_P(ErpPrograms, CorpusStatement, ::testing::ValuesIn(erpEntries()), entryName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorpusStatement);

TEST(CorpusFile, Loads) {
    const auto entries = corpusEntries();
    const auto erp = erpEntries();
    EXPECT_TRUE(g_loadError.isEmpty()) << g_loadError.toStdString();
    EXPECT_FALSE(entries.empty());
    EXPECT_FALSE(erp.empty());
}

TEST(CorpusFile, RejectsMalformedEntries) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"--@ a sql\nSELECT 1 FROM DUAL\n", "lacks --@end"},
        {"--@ a sql\n--@end\n", "has no text"},
        {"--@ a pascal\nx\n--@end\n", "unknown kind"},
        {"--@ a sql\nx\n--@end\n--@ a sql\ny\n--@end\n", "duplicate id"},
        {"--@ a sql\n--@bind :X money 1\nx\n--@end\n", "unknown bind type"},
        {"--@ a sql\n--@bind :X date 31/02/2024\nx\n--@end\n", "bad date value"},
        {"SELECT 1 FROM DUAL\n", "text outside an entry"},
        {"--@ a sql\n--@expect 923\nx\n--@end\n", "--@expect ORA-nnnnn"},
        {"--@ a sql\n--@engine\nx\n--@end\n", "--@engine needs the construct"},
    };
    for (const auto& c : cases) {
        try {
            corpus::parse(QString::fromUtf8(c.text));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const corpus::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST(CorpusFile, KeepsTextExactlyAndReadsBinds) {
    const auto entries = corpus::parse(QString::fromUtf8(
        "-- comment\n"
        "--@ x plsql\n--@bind :Chave int 2\n--@bind :D text a b \n--@norun secret\n"
        "BEGIN \n  NULL;\nEND; \n--@end\n"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, QStringLiteral("BEGIN \n  NULL;\nEND; "));
    ASSERT_EQ(entries[0].binds.size(), 2u);
    EXPECT_EQ(entries[0].binds[0].first, QStringLiteral("CHAVE"));
    EXPECT_EQ(entries[0].binds[0].second, base::Variant::FromInt(2));
    EXPECT_EQ(entries[0].binds[1].second, base::Variant::FromText(QStringLiteral("a b ")));
    EXPECT_EQ(entries[0].noRunReason, QStringLiteral("secret"));
    EXPECT_EQ(entries[0].expectedOraCode, 0);
    EXPECT_TRUE(entries[0].pendingEngine.isEmpty());

    const auto marked = corpus::parse(QString::fromUtf8(
        "--@ y sql\n--@expect ORA-00923\n--@engine (+) outer joins\n SELECT 1\n--@end\n"));
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0].expectedOraCode, 923);
    EXPECT_EQ(marked[0].pendingEngine, QStringLiteral("(+) outer joins"));
    EXPECT_EQ(marked[0].text, QStringLiteral(" SELECT 1"));
}

// The name scanners decide what is probed before a run; a wrong answer hides a failure
// behind a skip, or fails a statement for an object it does not use.
TEST(CorpusFile, ScansNamesOfStatements) {
    const struct {
        const char* sql;
        QStringList tables, sequences, routines, binds;
    } cases[] = {
        {"BEGIN  TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
         {"TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO"}, {}, {"TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"}, {}},
        {"BEGIN TORQA.SET_NLS_PARAMETERS; END;", {}, {}, {"TORQA.SET_NLS_PARAMETERS"}, {}},
        {"SELECT torqa_Ven.sq_item.NEXTVAL S, torqa_ven.peso(:p_1, 0) FROM torqa_ven.produto p, TORQA_FIN.CLIENTE "
         "WHERE x = 'TORQA_X.Y :NAO' /* TORQA_Z.W :NAO */ AND d = TO_CHAR(d, 'HH24:MI') AND y = :Y",
         {"TORQA_VEN.PRODUTO", "TORQA_FIN.CLIENTE"}, {"TORQA_VEN.SQ_ITEM"}, {"TORQA_VEN.PESO"}, {"P_1", "Y"}},
        {"BEGIN\n V ::= TORQA_VEN.PKG_PEDIDO.VALIDAR(:SEQ);\n X := 1;\nEND;", {}, {}, {"TORQA_VEN.PKG_PEDIDO.VALIDAR"}, {"SEQ"}},
        {"SELECT PPL.* FROM TABLE(TORQA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:A)) PPL", {}, {},
         {"TORQA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO"}, {"A"}},
        {"BEGIN\n insert /*PRG# 1*/ into TORQA.LOG_TORQA (USUARIO) values (USER);\n INSERT INTO TORQA.CLAUSULA_IN ( CHAVE , DATA )VALUES ( :CHAVE , :DADOS );\nEND;",
         {"TORQA.LOG_TORQA", "TORQA.CLAUSULA_IN"}, {}, {}, {"CHAVE", "DADOS"}},
        {"SELECT * FROM (\nSELECT C.X \"Código\" FROM TORQA_FIN.CLIENTE C\n)\nWHERE \"Código\" = :1", {"TORQA_FIN.CLIENTE"}, {}, {}, {"1"}},
    };
    for (const auto& c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        EXPECT_EQ(corpus::tableNames(sql), c.tables) << c.sql;
        EXPECT_EQ(corpus::sequenceNames(sql), c.sequences) << c.sql;
        EXPECT_EQ(corpus::routineNames(sql), c.routines) << c.sql;
        EXPECT_EQ(corpus::bindNames(sql), c.binds) << c.sql;
    }
}

}  // namespace
