#pragma once
// Creating an ERP database and connecting to it the way an ERP client does.
#include "erpdb/Credentials.h"
#include "erpdb/demo/DemoGenerator.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace ora {
class Session;
}

namespace erpdb {

// Registers the ERP's packages and installs the PL/SQL interpreter in the engine (once per
// process; initDatabase and connect call it).
void prepareEngine();

struct InitOptions {
    bool demo = false;
    demo::DemoOptions demoOptions;
};

struct InitReport {
    QStringList users;  // the database users created, the host's own first
    demo::DemoSummary demo;
};

// Creates a new database file: schema, reference data, the role TORQA_USER, the host's
// user and, with demo, the demo's users and rows. Passwords come from the credentials
// (generated and stored when missing). An existing file is refused. The database is built
// in an owner-only temporary file beside `file` and takes that name only when complete, so a
// failure or an interruption never leaves a half-made database under it.
InitReport initDatabase(const QString& file, const InitOptions& options, Credentials& credentials);

struct ConnectOptions {
    QString file;
    QString user;           // empty: the host's own user, trusted (no password)
    base::Secret password;  // checked against the database's users
    double company = 1;     // the company the session starts on
};

// Opens a session on an existing database file and runs the after-connect sequence.
// Throws base::Exception for a missing file, a file that is not an ERP database (checked
// read-only, before anything is written to it) or a missing role password, EDatabaseError for
// a refused login or a failing step.
std::unique_ptr<ora::Session> connect(const ConnectOptions& options, const Credentials& credentials);

// What every ERP client runs on a connection it opens: enable the role with its password,
// put the session on the ERP's national settings and on its company.
void afterConnect(ora::Session& session, const base::Secret& rolePassword, double company);

}  // namespace erpdb
