#pragma once
// How the base screens rewrite a query's SQL: the filter builder, the lookups and the title
// sort replace the part of the statement after a marker line, never text found by searching
// the SQL for keywords.
//
//   SELECT ...                 the base: the screen's own statement
//   /* Clausula WHERE */       the filter: this marker and the conditions after it
//   WHERE ...
//   /* Clausula ORDER BY */    the order: this marker and the ORDER BY after it
//   ORDER BY ...
//
// The last line that holds a marker counts; a marker on the first line counts as absent (the
// statement starts there). Field names go into the text only after CampoCitado.
#include <QString>
#include <QStringList>

namespace db {
class TDataSet;
}

extern const QString kMarcaWhere;    // "/* Clausula WHERE */"
extern const QString kMarcaOrderBy;  // "/* Clausula ORDER BY */"

// The index of the last line holding `marca`, -1 when there is none (or only on line 0).
int LinhaDaMarca(const QStringList& Sql, const QString& Marca);

struct TClausulasSql {
    QStringList Base;    // up to the filter (or the order, without a filter)
    QStringList Filtro;  // from the WHERE marker up to the order part; empty without one
    QStringList Ordem;   // from the ORDER BY marker on; empty without one
};
// Splits at the markers; a WHERE marker after the ORDER BY marker belongs to the order part.
TClausulasSql SeparaClausulas(const QStringList& Sql);

// Where the statement's own ORDER BY starts in a text without markers: the last ORDER BY
// outside parentheses, quotes and comments; -1 when it has none.
qsizetype InicioOrdemDoComando(const QString& Sql);

// A field name quoted for the SQL text (db::QuoteIdentifier), when it can be quoted and, with
// the data set open, names one of its fields; an empty text otherwise. Each screen reacts to
// the empty text in its own way.
QString CampoCitado(const db::TDataSet& DataSet, const QString& Campo);
