#include "erpdb/Database.h"

#include "erpdb/Schema.h"
#include "erpdb/packages/Packages.h"
#include "platform/db/Identifier.h"
#include "platform/base/Exceptions.h"
#include "platform/db/engine/Session.h"
#include "platform/db/plsql/Plsql.h"

#include <QFile>
#include <QFileInfo>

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

    InitReport report;
    try {
        ora::OpenOptions open;
        open.file = file;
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
    } catch (...) {
        QFile::remove(file);
        throw;
    }
    return report;
}

std::unique_ptr<ora::Session> connect(const ConnectOptions& options, const Credentials& credentials) {
    prepareEngine();
    if (!QFileInfo(options.file).isFile())
        throw base::Exception(QStringLiteral("Banco de dados não encontrado: %1").arg(options.file));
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
