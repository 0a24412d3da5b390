#include "erpdb/demo/DemoWriter.h"

#include "platform/base/Exceptions.h"
#include "platform/db/engine/Session.h"

namespace erpdb::demo {

struct SessionWriter::Prepared {
    QString sql;
    std::vector<int> columns;  // the row positions the statement takes, in its order
    QStringList names;         // their bind names
    ora::Binds binds;
    std::vector<base::Variant> held;  // the values the binds hold
    bool bound = false;
};

SessionWriter::SessionWriter(ora::Session& session) : session_(session) {}

SessionWriter::~SessionWriter() = default;

namespace {

// Binds are named by position (":V1", ":V2", ...): short names are found faster than the
// long column names, which share their first letters.
QString bindName(qsizetype i) { return QStringLiteral("V%1").arg(i + 1); }

}  // namespace

uint64_t nullColumns(const DemoTable& table, const std::vector<base::Variant>& row) {
    if (table.columns.size() > 64)
        return 0;
    uint64_t mask = 0;
    for (size_t i = 0; i < row.size(); ++i)
        if (row[i].isNull())
            mask |= uint64_t(1) << i;
    return mask;
}

std::vector<int> presentColumns(const DemoTable& table, uint64_t nulls) {
    std::vector<int> present;
    for (qsizetype i = 0; i < table.columns.size(); ++i)
        if (i >= 64 || !(nulls & (uint64_t(1) << i)))
            present.push_back(int(i));
    return present;
}

QString insertStatement(const DemoTable& table, const std::vector<int>& columns) {
    QStringList names, binds;
    for (size_t k = 0; k < columns.size(); ++k) {
        names << table.columns[columns[k]];
        binds << QLatin1Char(':') + bindName(qsizetype(k));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table.name, names.join(QStringLiteral(", ")), binds.join(QStringLiteral(", ")));
}

void SessionWriter::insert(const DemoTable& table, const std::vector<base::Variant>& row) {
    if (row.size() != size_t(table.columns.size()))
        throw base::Exception(QStringLiteral("Demonstração: %1 valores para %2 colunas de %3")
                                  .arg(row.size())
                                  .arg(table.columns.size())
                                  .arg(table.name));
    // A column left out of the statement is NULL as well as a NULL written into it: each
    // pattern of null columns gets its statement, so that no row binds what it does not have.
    const uint64_t nulls = nullColumns(table, row);
    std::unique_ptr<Prepared>& p = prepared_[{&table, nulls}];
    if (!p) {
        p = std::make_unique<Prepared>();
        p->columns = presentColumns(table, nulls);
        p->sql = insertStatement(table, p->columns);
        for (size_t k = 0; k < p->columns.size(); ++k)
            p->names << bindName(qsizetype(k));
        p->held.resize(p->columns.size());
    }
    // Rows of a table repeat many values (company, flags): a bind keeps its value until a row
    // brings another one.
    for (size_t k = 0; k < p->columns.size(); ++k) {
        const base::Variant& v = row[size_t(p->columns[k])];
        base::Variant& held = p->held[k];
        if (p->bound && held.type() == v.type() && held == v)
            continue;
        held = v;
        p->binds.set(p->names[qsizetype(k)], v);
    }
    p->bound = true;
    session_.execute(p->sql, p->binds);
}

}  // namespace erpdb::demo
