#pragma once
// Shared helpers of the report tests: an in-memory data set and readable views of pages.
#include "platform/db/DataSet.h"
#include "platform/report/Report.h"

#include <QStringList>

#include <initializer_list>
#include <vector>

namespace report_test {

using base::Variant;

struct Column {
    QString name;
    db::TFieldType type = db::TFieldType::ftString;
};

// Rows given in the test, fetched at Open like a query's.
class MemoryDataSet : public db::TDataSet {
public:
    MemoryDataSet(std::vector<Column> columns, std::vector<std::vector<Variant>> rows)
        : columns_(std::move(columns)), rows_(std::move(rows)) {}
    int opens = 0;

protected:
    void InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<Variant>>& rows) override {
        ++opens;
        for (const auto& c : columns_) columns.push_back({c.name, c.type, 0});
        rows = rows_;
    }

private:
    std::vector<Column> columns_;
    std::vector<std::vector<Variant>> rows_;
};

inline Variant T(const char* s) { return Variant::FromText(QString::fromUtf8(s)); }
inline Variant I(int64_t v) { return Variant::FromInt(v); }
inline Variant F(double v) { return Variant::FromFloat(v); }
inline Variant D(double v) { return Variant::FromDate(v); }

// The texts of each page, in drawing order.
inline std::vector<QStringList> PageTexts(const report::PreparedReport& r) {
    std::vector<QStringList> out;
    for (const auto& p : r.pages) out.push_back(p.texts());
    return out;
}

// A label that shows a fixed text, filling the band's height.
inline report::TRLabel* Label(report::TRBand* band, const QString& text, double left = 0, double width = 200) {
    auto* l = band->Add<report::TRLabel>(text);
    l->Caption = text;
    l->SetBounds(left, 0, width, 16);
    return l;
}

inline report::TRDBText* DBText(report::TRBand* band, const QString& field, const QString& name = {}) {
    auto* t = band->Add<report::TRDBText>(name.isEmpty() ? field : name);
    t->DataField = field;
    t->SetBounds(0, 0, 200, 16);
    return t;
}

}  // namespace report_test
