#pragma once
// Where the demo generator's rows go. The generator describes each table once (its name and
// the columns it fills, in order) and hands rows as values in that order; a writer turns them
// into inserts. SessionWriter goes through the engine (the Oracle dialect, its checks and its
// statement cache), as every other client of the database does; the benchmark puts a raw
// SQLite writer beside it to measure what the engine costs.
#include "platform/base/Variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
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

// Inserts through ora::Session: "INSERT INTO t (c, ...) VALUES (:V1, ...)" with the columns
// a row has values for (one statement per table and pattern of null columns, prepared once by
// the engine's statement cache), values bound by name.
class SessionWriter : public RowWriter {
public:
    explicit SessionWriter(ora::Session& session);
    ~SessionWriter() override;
    void insert(const DemoTable& table, const std::vector<base::Variant>& row) override;

private:
    struct Prepared;
    ora::Session& session_;
    std::map<std::pair<const DemoTable*, uint64_t>, std::unique_ptr<Prepared>> prepared_;
};

// The null columns of a row as bits (bit i: column i); 0 for a table of more than 64 columns
// (its rows are written whole).
uint64_t nullColumns(const DemoTable& table, const std::vector<base::Variant>& row);

// The positions of the columns that are not in `nulls`, in table order.
std::vector<int> presentColumns(const DemoTable& table, uint64_t nulls);

// The INSERT statement SessionWriter runs for those columns of a table.
QString insertStatement(const DemoTable& table, const std::vector<int>& columns);

}  // namespace erpdb::demo
