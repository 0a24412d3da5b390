#pragma once
// A data set over rows held in memory, for the controls and the grid (no database needed).
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"

#include <initializer_list>

namespace uitest {

using base::Variant;
using db::TFieldType;

struct Column {
    QString name;
    TFieldType type;
    int size = 0;
};

class MemoryDataSet : public db::TDataSet {
public:
    MemoryDataSet(std::vector<Column> columns, std::vector<std::vector<Variant>> rows)
        : columns_(std::move(columns)), rows_(std::move(rows)) {}
    std::vector<std::vector<Variant>>& Rows() { return rows_; }

protected:
    void InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<Variant>>& rows) override {
        for (const Column& c : columns_) columns.push_back({c.name, c.type, c.size});
        rows = rows_;
    }

private:
    std::vector<Column> columns_;
    std::vector<std::vector<Variant>> rows_;
};

inline Variant I(int64_t v) { return Variant::FromInt(v); }
inline Variant F(double v) { return Variant::FromFloat(v); }
inline Variant T(const char* v) { return Variant::FromText(QString::fromUtf8(v)); }
inline Variant D(base::TDateTime v) { return Variant::FromDate(v); }

}  // namespace uitest
