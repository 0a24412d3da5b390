#pragma once
// Names that go into SQL text. Values never do (they are binds); a name chosen at run time
// (a table, column, sequence or configuration field from a parameter or a list) is checked
// here first, with one rule.
#include <QString>
#include <QStringView>

namespace db {

// Oracle's unquoted identifier: a letter (A-Z, a-z), then letters, digits, '_', '$' or '#';
// 30 characters at most.
bool IsIdentifier(QStringView text);

// One to `maxParts` identifiers joined by '.': NAME or SCHEMA.NAME by default; 3 for
// SCHEMA.PACKAGE.ROUTINE.
bool IsQualifiedIdentifier(QStringView text, int maxParts = 2);

// Throws base::Exception "Nome inválido para o comando SQL: "TEXT"" unless
// IsQualifiedIdentifier(text, maxParts).
void CheckIdentifier(const QString& text, int maxParts = 2);

// A name written as a quoted identifier, exactly as the data set names it ("Valor" stays
// "Valor"): any text that cannot leave its quotes (not empty, no '"', no control character).
bool CanQuoteIdentifier(QStringView name);
// "NAME" in double quotes; throws base::Exception "Nome inválido para o comando SQL" when
// CanQuoteIdentifier is false.
QString QuoteIdentifier(const QString& name);

}  // namespace db
