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
// or comments); comments between statements are dropped, empty statements skipped. A
// CREATE [OR REPLACE] TRIGGER (or another PL/SQL unit) runs to a line that holds only "/".
QStringList splitStatements(const QString& script);

// Runs every DDL script, then the reference data. Throws the database's error, with the
// script name in front, on the first statement that fails.
void createSchema(ora::Session& session);

// The running totals the orders keep (TORQA_VEN.PEDIDO_PENDENTE_CLIENTE, by the row trigger
// TORQA_VEN.TG_PEDIDO_PENDENTE_CLIENTE on TORQA_VEN.PEDIDO) taken off for a bulk load of orders,
// which then writes its rows as plain inserts instead of running the trigger for each one. The
// constructor drops the trigger; restore() (or the destructor, on a failure) creates it again
// from the built-in schema and fills the totals again from the orders. Both are DDL and commit:
// not inside a transaction.
class OrderTotalsSuspended {
public:
    explicit OrderTotalsSuspended(ora::Session& session);
    ~OrderTotalsSuspended();
    OrderTotalsSuspended(const OrderTotalsSuspended&) = delete;
    OrderTotalsSuspended& operator=(const OrderTotalsSuspended&) = delete;
    void restore();

private:
    ora::Session& session_;
    bool suspended_ = true;
};

}  // namespace erpdb
