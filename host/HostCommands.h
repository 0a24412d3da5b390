#pragma once
// The commands of erp-host that run without windows, callable in-process (tests call them
// the way main() does).
//
//   erp-host init-db FILE [--demo [--orders N] [--seed S] [--clients N]]
//   erp-host sql --db FILE [--user U --password P|-] [--company N] STATEMENT|-
//   erp-host exports [--module PATH]
//   erp-host session --db FILE [LOGIN] [--param NAME=VALUE ...] [--module PATH]
//   erp-host orders --db FILE [LOGIN] [--modal] [--offscreen] [--param NAME=VALUE ...] [--module PATH]
//   erp-host screenshot FORM --out FILE.png --db FILE [LOGIN] [--module PATH]
//   erp-host drive --db FILE [LOGIN] [--param NAME=VALUE ...] [--module PATH] SCRIPT|-
//   erp-host cartao OPERATION --pedido N --db FILE [LOGIN] [--module PATH]
//   (LOGIN: [--user U --password P|-] [--company N])
//
// The module commands need the QApplication (the module builds forms when it loads); see
// host/ModuleHost.h for how the module is found and loaded.
//
// Exit status: 0 done, 1 the command failed (the reason on the error stream), 2 bad usage.
#include "platform/base/Variant.h"
#include "platform/db/engine/Session.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <iosfwd>

namespace base {
class Settings;
}

namespace host {

struct CommandStreams {
    QTextStream& out;
    QTextStream& err;
    QTextStream* in = nullptr;  // for "-" arguments (statement or password read from input)
};

// args without the program name: {"sql", "--db", ...}.
int runCommand(const QStringList& args, CommandStreams io, base::Settings& settings);

int initDbCommand(const QStringList& args, CommandStreams io, base::Settings& settings);
int sqlCommand(const QStringList& args, CommandStreams io, base::Settings& settings);

// Loads the module and lists the entry points it exports (status 1 when one is missing).
int exportsCommand(const QStringList& args, CommandStreams io, base::Settings& settings);
// Writes the session rows, loads the module, calls DBSync, shows the module's connection
// parameters (secrets masked) and its language, and calls LibExit.
int sessionCommand(const QStringList& args, CommandStreams io, base::Settings& settings);
// Opens the order list through Ex_F_DigitacaoPedido. With --offscreen nothing waits for a
// user: messages and modal forms are reported on the output and answered with their default.
int ordersCommand(const QStringList& args, CommandStreams io, base::Settings& settings);
// Renders a form of the module to a PNG file (with the session: its show handlers read the
// database). Messages and modal forms are reported and answered with their default.
int screenshotCommand(const QStringList& args, CommandStreams io, base::Settings& settings);
// Runs a line script against the module's screens on the offscreen platform
// (host/drive/DriveScript.h); status 1 when a line failed.
int driveCommand(const QStringList& args, CommandStreams io, base::Settings& settings);

// Commands the module carries (`erp-host boleto ...`): loads the module and runs the command
// through its command table, with the module's own output and exit status.
int moduleCommand(const QStringList& args, std::ostream& out, std::ostream& err);
// `erp-host cartao OPERACAO --pedido N --db FILE [LOGIN]`: one operation of the module's card
// checkout client on a module session (the module's command table does the work).
int cartaoCommand(const QStringList& args, CommandStreams io, base::Settings& settings);
// `erp-host registry --db FILE --company N --cnpj CNPJ --uf UF [LOGIN]`: the taxpayer-registry
// lookup of the module for that company's settings.
int registryCommand(const QStringList& args, CommandStreams io, base::Settings& settings);

// The usage text (also printed for bad usage).
QString usage();

// A value as the console shows it: Null empty, numbers with the given decimal character and
// no grouping, dates dd/mm/yyyy (with hh:mm:ss when there is a time), blobs as their size;
// tab, line breaks and backslash in text escaped (\t \n \r \\) so every row stays one line.
QString formatValue(const base::Variant& value, QChar decimalSeparator);

// The header line and one line per row, tab-separated, each line ended by '\n'.
QString formatResultSet(const ora::ResultSet& rs, QChar decimalSeparator);

// What the console says after a statement that returns no rows.
enum class StatementKind { Query, Dml, Block, Other };
StatementKind statementKind(const QString& sql);

// The statement as the engine takes it: a trailing ';' of a SQL statement (not of a block)
// is dropped, as a console user types it.
QString normalizeStatement(const QString& sql);

}  // namespace host
