#pragma once
// Reader of the statement corpus (statements.sql): entries of Oracle SQL or PL/SQL as the
// module sends them, with sample bind values. The format is described at the top of the file.
#include "platform/base/Variant.h"

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <utility>
#include <vector>

namespace corpus {

struct Entry {
    QString id;
    QString kind;  // "sql" or "plsql"
    QString text;
    std::vector<std::pair<QString, base::Variant>> binds;  // name without the colon, sample value
    // Collections of numbers bound whole (read as TABLE(:NAME)): name, sample elements.
    std::vector<std::pair<QString, std::vector<base::Variant>>> numberLists;
    QString noRunReason;                                   // non-empty: translate only
    int expectedOraCode = 0;   // non-zero: the statement must fail with this ORA code
    QString pendingEngine;     // non-empty: the engine construct it waits for
    int line = 0;                                          // line of the "--@ " header
};

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses the corpus text. Directives before the text: --@bind (type "numbers": a collection of
// numbers, the elements separated by blanks), --@norun <reason>,
// --@expect ORA-nnnnn, --@engine <construct>. Throws FormatError naming the line for a
// malformed entry (unknown directive, bad bind type or value, text outside an entry that is not a comment, missing
// --@end, duplicate id, empty text).
std::vector<Entry> parse(const QString& text);

// Reads and parses a file; throws FormatError when it cannot be read.
std::vector<Entry> load(const QString& path);

// The bind names a statement uses (":NAME", ":1"), upper-case and without the colon, in order
// of first use. Literals, quoted identifiers and comments are skipped, and so are ":=" and
// the "::" escape of the query layer.
QStringList bindNames(const QString& sql);

// Schema-qualified names the statement reads or writes as tables (TORQA_VEN.PEDIDO),
// upper-case, without duplicates. Package routines, functions, sequences and procedure calls
// are not tables.
QStringList tableNames(const QString& sql);

// Sequences used as "schema.sequence.NEXTVAL", upper-case, without duplicates.
QStringList sequenceNames(const QString& sql);

// Server routines the statement calls: "schema.package.routine" and "schema.routine" names
// that are followed by an argument list or stand as a call of their own, upper-case.
QStringList routineNames(const QString& sql);

}  // namespace corpus
