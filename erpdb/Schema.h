#pragma once
// The ERP database's schema as Oracle DDL, one script per schema, built into the library so
// that erp-host needs no source tree. Scripts run in the order schemaScripts() gives.
#include <QString>
#include <QStringList>
#include <vector>

namespace ora {
class Session;
}

namespace erpdb {

struct SchemaScript {
    QString name;  // file name, e.g. "torqa_ven.sql"
    QString text;
};

// The DDL scripts, in the order they must run (a schema's objects before those that use them).
std::vector<SchemaScript> schemaScripts();

// The reference rows every database starts with (configuration row, standard messages).
SchemaScript referenceData();

// Splits a script into its statements at the semicolons that end them (not inside literals
// or comments); comments between statements are dropped, empty statements skipped.
QStringList splitStatements(const QString& script);

// Runs every DDL script, then the reference data. Throws the database's error, with the
// script name in front, on the first statement that fails.
void createSchema(ora::Session& session);

}  // namespace erpdb
