#include "erpdb/Credentials.h"

#include "platform/db/Identifier.h"
#include "platform/base/Exceptions.h"

#include <QRandomGenerator>

namespace erpdb {

namespace {

const QString kRoleKey = QStringLiteral("Database/RolePassword");
const QString kHostUserKey = QStringLiteral("Database/HostUser");

QString randomText(int length, const char* first, const char* rest) {
    QRandomGenerator* rng = QRandomGenerator::system();
    const QByteArray a(first), b(rest);
    QString out;
    out += QLatin1Char(a[rng->bounded(a.size())]);
    while (out.size() < length)
        out += QLatin1Char(b[rng->bounded(b.size())]);
    return out;
}

}  // namespace

QString Credentials::userKey(const QString& user) {
    return QStringLiteral("DatabaseUsers/") + user.trimmed().toUpper();
}

QString Credentials::hostUser() const {
    const QString u = settings_.value(kHostUserKey).trimmed().toUpper();
    return u.isEmpty() ? QStringLiteral("ADMIN") : u;
}

base::Secret Credentials::rolePassword() const { return settings_.secret(kRoleKey); }

base::Secret Credentials::ensureRolePassword() {
    base::Secret pw = rolePassword();
    if (pw.isEmpty()) {
        pw = base::Secret(generateRolePassword());
        settings_.setSecret(kRoleKey, pw);
    } else if (!db::IsIdentifier(pw.reveal())) {
        throw base::Exception(QStringLiteral(
            "A senha do papel TORQA_USER (Database/RolePassword) deve ser um identificador: uma letra seguida "
            "de até 29 letras, dígitos, _, $ ou #."));
    }
    return pw;
}

base::Secret Credentials::userPassword(const QString& user) const { return settings_.secret(userKey(user)); }

base::Secret Credentials::ensureUserPassword(const QString& user) {
    base::Secret pw = userPassword(user);
    if (pw.isEmpty()) {
        pw = base::Secret(generateUserPassword());
        settings_.setSecret(userKey(user), pw);
    } else if (pw.reveal().contains(QLatin1Char('"'))) {
        throw base::Exception(QStringLiteral("A senha do usuário %1 (%2) não pode conter aspas.")
                                  .arg(user.toUpper(), userKey(user)));
    }
    return pw;
}

QString Credentials::generateRolePassword() {
    return randomText(29, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
}

QString Credentials::generateUserPassword() {
    return randomText(16, "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz0123456789");
}

}  // namespace erpdb
