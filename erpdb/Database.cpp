#include "erpdb/Database.h"

#include "erpdb/Schema.h"
#include "erpdb/packages/Packages.h"
#include "platform/db/Identifier.h"
#include "platform/base/Exceptions.h"
#include "platform/db/engine/Session.h"
#include "platform/db/plsql/Plsql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace erpdb {

namespace {

const QString kRole = QStringLiteral("TORQA_USER");

// Passwords go into DDL as quoted identifiers, so that any letter case and character but '"'
// survives; Credentials refuses a password with '"'.
QString quoted(const base::Secret& s) { return QLatin1Char('"') + s.reveal() + QLatin1Char('"'); }

// Runs a statement that holds a password; an error leaves with the password masked.
void executeWithSecret(ora::Session& session, const QString& sql, const base::Secret& secret) {
    try {
        session.execute(sql);
    } catch (const base::EDatabaseError& e) {
        throw base::EDatabaseError(secret.redact(e.Message()), secret.redact(e.statement()), e.oraCode());
    }
}

void createUser(ora::Session& session, const QString& user, const base::Secret& password) {
    executeWithSecret(session, QStringLiteral("CREATE USER %1 IDENTIFIED BY %2").arg(user, quoted(password)), password);
    session.execute(QStringLiteral("GRANT %1 TO %2").arg(kRole, user));
}

// Read-only look at a file: SQLite's header, the engine's user and role tables and the ERP's
// role, which init-db creates before it puts the file in place. Nothing is written to it.
bool looksLikeErpDatabase(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArray("SQLite format 3", 16)) return false;
    f.close();
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(file);
    bool ok = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_stmt* st = nullptr;
        ok = sqlite3_prepare_v2(db,
                                "SELECT (SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                                "('ORA$USER', 'ORA$ROLE', 'ORA$ROLE_GRANT')) = 3 AND "
                                "EXISTS (SELECT 1 FROM \"ORA$ROLE\" WHERE NAME = 'TORQA_USER')",
                                -1, &st, nullptr) == SQLITE_OK &&
             sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == 1;
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return ok;
}

// Makes a rename or link durable: the directory entry itself is synced.
void syncDirectory(const QString& dir) {
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void removeDatabaseFiles(const QString& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) QFile::remove(file + QLatin1String(suffix));
}

}  // namespace

void prepareEngine() {
    registerPackages();
    plsql::install();
}

InitReport initDatabase(const QString& file, const InitOptions& options, Credentials& credentials) {
    prepareEngine();
    if (QFileInfo::exists(file))
        throw base::Exception(QStringLiteral("O arquivo %1 já existe; o banco de dados não foi criado.").arg(file));
    const QString hostUser = credentials.hostUser();
    if (!db::IsIdentifier(hostUser))
        throw base::Exception(QStringLiteral("Usuário do erp-host inválido (Database/HostUser): %1").arg(hostUser));

    // Built in a temporary file beside the target (owner-only, as the database holds business
    // data and password hashes) and put in place only when complete: an interrupted init-db
    // leaves no half-made database under the target's name.
    const QFileInfo target(file);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    temporary.setAutoRemove(false);
    if (!temporary.open())
        throw base::Exception(QStringLiteral("Não foi possível criar o banco de dados %1: %2").arg(file, temporary.errorString()));
    const QString building = temporary.fileName();
    temporary.close();

    InitReport report;
    try {
        ora::OpenOptions open;
        open.file = building;
        open.user = hostUser;
        open.trusted = true;
        std::unique_ptr<ora::Session> session = ora::Session::open(open);
        createSchema(*session);
        const base::Secret rolePassword = credentials.ensureRolePassword();
        executeWithSecret(*session, QStringLiteral("CREATE ROLE %1 IDENTIFIED BY %2").arg(kRole, quoted(rolePassword)),
                          rolePassword);

        QStringList users{hostUser};
        if (options.demo)
            for (const demo::DemoUser& u : demo::demoUsers())
                if (!users.contains(u.username, Qt::CaseInsensitive))
                    users << u.username.toUpper();
        for (const QString& u : users)
            createUser(*session, u, credentials.ensureUserPassword(u));
        report.users = users;

        if (options.demo)
            report.demo = demo::generateDemo(*session, options.demoOptions, hostUser);
        session.reset();  // the last connection: its log goes into the file
        if (QFileInfo::exists(building + QStringLiteral("-wal")))
            throw base::Exception(QStringLiteral("O banco de dados %1 não foi concluído: o registro de transações ficou aberto.").arg(file));
        // link() refuses a target that appeared meanwhile, where rename() would replace it.
        if (::link(QFile::encodeName(building).constData(), QFile::encodeName(file).constData()) != 0) {
            const int error = errno;
            throw base::Exception(error == EEXIST
                                      ? QStringLiteral("O arquivo %1 já existe; o banco de dados não foi criado.").arg(file)
                                      : QStringLiteral("Não foi possível criar o banco de dados %1: %2")
                                            .arg(file, QString::fromLocal8Bit(std::strerror(error))));
        }
    } catch (...) {
        removeDatabaseFiles(building);
        throw;
    }
    QFile::remove(building);
    syncDirectory(target.absolutePath());
    return report;
}

std::unique_ptr<ora::Session> connect(const ConnectOptions& options, const Credentials& credentials) {
    prepareEngine();
    if (!QFileInfo(options.file).isFile())
        throw base::Exception(QStringLiteral("Banco de dados não encontrado: %1").arg(options.file));
    // Opening a session writes (journal mode, the engine's tables): only to an ERP database.
    if (!looksLikeErpDatabase(options.file))
        throw base::Exception(QStringLiteral("O arquivo %1 não é um banco de dados do ERP; nada foi gravado nele.").arg(options.file));
    const base::Secret rolePassword = credentials.rolePassword();
    if (rolePassword.isEmpty())
        throw base::Exception(QStringLiteral(
            "A senha do papel TORQA_USER não está configurada (Database/RolePassword ou ERP_DATABASE_ROLEPASSWORD)."));

    ora::OpenOptions open;
    open.file = options.file;
    if (options.user.trimmed().isEmpty()) {
        open.user = credentials.hostUser();
        open.trusted = true;
    } else {
        open.user = options.user.trimmed().toUpper();
        open.password = options.password.reveal();
    }
    std::unique_ptr<ora::Session> session = ora::Session::open(open);
    afterConnect(*session, rolePassword, options.company);
    return session;
}

void afterConnect(ora::Session& session, const base::Secret& rolePassword, double company) {
    executeWithSecret(session, QStringLiteral("SET ROLE TORQA_USER IDENTIFIED BY ") + rolePassword.reveal(), rolePassword);
    session.execute(QStringLiteral("BEGIN TORQA.SET_NLS_PARAMETERS; END;"));
    ora::Binds binds;
    binds.set(QStringLiteral("empresa"), base::Variant::FromFloat(company));
    session.execute(QStringLiteral("BEGIN TORQA.PKG_TORQA.SET_EMPRESA(:empresa); END;"), binds);
}

}  // namespace erpdb
