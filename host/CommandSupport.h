#pragma once
// What the commands of erp-host share: option parsing, usage errors and failure reports.
#include "host/HostCommands.h"
#include "host/ModuleHost.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <exception>
#include <map>
#include <optional>

namespace host {

struct Args {
    QStringList positional;
    std::map<QString, QString> values;      // option -> value (the last one given)
    std::map<QString, QStringList> lists;   // repeatable option -> every value, in order
    QStringList flags;
    bool has(const QString& option) const { return values.count(option) > 0; }
    QString value(const QString& option) const {
        const auto it = values.find(option);
        return it == values.end() ? QString() : it->second;
    }
};

// Options of the form "--name value" or "--name=value"; a lone "-" is positional. Options in
// `repeatable` may be given more than once.
std::optional<Args> parseArgs(const QStringList& args, const QStringList& valueOptions, const QStringList& flagOptions,
                              QTextStream& err, const QStringList& repeatable = {});

// Prints the usage text on `err`; returns 2.
int usageError(QTextStream& err);

// Failures: the database's own text as it is; anything else with the program's name. Returns 1.
int fail(QTextStream& err, const std::exception& e);

QString readInputLine(CommandStreams& io);
QString readInputAll(CommandStreams& io);

// The login and module options of the commands that load the module (--db, --user,
// --password, --company, --module; --param repeats), and the options they give; nullopt
// after a usage error was reported.
extern const QStringList kLoginOptions;
std::optional<ModuleSessionOptions> sessionOptions(const Args& a, CommandStreams& io, bool needDb);

}  // namespace host
