#pragma once
// Where the demo generator's rows go. The generator describes each table once (its name and
// the columns it fills, in order) and hands rows as values in that order; a writer turns them
// into inserts. SessionWriter goes through the engine (the Oracle dialect, its checks and its
// statement cache), as every other client of the database does; the benchmark puts a raw
// SQLite writer beside it to measure what the engine costs.
#include "platform/base/Variant.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

namespace ora {
class Session;
class Binds;
}  // namespace ora

namespace erpdb::demo {

struct DemoTable {
    QString name;         // "TORQA_VEN.PEDIDO"
    QStringList columns;  // upper-case, in the order rows give their values
};

class RowWriter {
public:
    virtual ~RowWriter() = default;
    // One row of `table`: exactly one value per column, in the table's column order.
    virtual void insert(const DemoTable& table, const std::vector<base::Variant>& row) = 0;
};

// Inserts through ora::Session: one "INSERT INTO t (c, ...) VALUES (:V1, ...)" per table,
// prepared once by the engine's statement cache, values bound by name.
class SessionWriter : public RowWriter {
public:
    explicit SessionWriter(ora::Session& session);
    ~SessionWriter() override;
    void insert(const DemoTable& table, const std::vector<base::Variant>& row) override;

private:
    struct Prepared;
    ora::Session& session_;
    std::map<const DemoTable*, std::unique_ptr<Prepared>> prepared_;
};

// The INSERT statement SessionWriter runs for a table.
QString insertStatement(const DemoTable& table);

}  // namespace erpdb::demo
