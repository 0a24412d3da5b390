#pragma once
// The commands of erp-host that run without windows, callable in-process (tests call them
// the way main() does).
//
//   erp-host init-db FILE [--demo] [--seed N] [--clients N]
//   erp-host sql --db FILE [--user U --password P|-] [--company N] STATEMENT|-
//
// Exit status: 0 done, 1 the command failed (the reason on the error stream), 2 bad usage.
#include "platform/base/Variant.h"
#include "platform/db/engine/Session.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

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
