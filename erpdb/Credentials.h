#pragma once
// Where the ERP database's passwords come from: the installation's settings (file or
// environment, see base::Settings), never the source.
//
//   Database/RolePassword        the password of the role TORQA_USER (env ERP_DATABASE_ROLEPASSWORD)
//   Database/HostUser            the database user erp-host logs in as (default ADMIN)
//   DatabaseUsers/<USER>         the password of a database user that init-db creates
//                                (env ERP_DATABASEUSERS_<USER>)
//
// When a database is created and a password is not configured, a random one is generated
// and written to the settings file (created readable by its owner only), so that later
// connections find it. Role passwords are 29 capitals and digits, an Oracle identifier, since
// clients put the role password into "SET ROLE ... IDENTIFIED BY" as it is; user passwords
// are lower case letters and digits, since the login confirmation sends what is typed in
// lower case.
#include "platform/base/Settings.h"

#include <QString>

namespace erpdb {

class Credentials {
public:
    explicit Credentials(base::Settings& settings) : settings_(settings) {}

    QString hostUser() const;

    // The configured role password; empty when there is none.
    base::Secret rolePassword() const;
    // The configured one, or a new one stored in the settings. Throws for a configured
    // password that is not an identifier (it would not survive SET ROLE).
    base::Secret ensureRolePassword();

    base::Secret userPassword(const QString& user) const;
    // The configured one, or a new one stored in the settings. Throws for a password with a
    // double quote (it cannot be written in CREATE USER).
    base::Secret ensureUserPassword(const QString& user);

    static QString generateRolePassword();
    static QString generateUserPassword();

    static QString userKey(const QString& user);

private:
    base::Settings& settings_;
};

}  // namespace erpdb
