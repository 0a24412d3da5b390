#include "erpdb/demo/DemoWriter.h"

#include "platform/base/Exceptions.h"
#include "platform/db/engine/Session.h"

#include <memory>

namespace erpdb::demo {

struct SessionWriter::Prepared {
    QString sql;
    QStringList names;  // the bind names, by column
    ora::Binds binds;
    std::vector<base::Variant> last;  // the values the binds hold
    bool bound = false;
};

SessionWriter::SessionWriter(ora::Session& session) : session_(session) {}

SessionWriter::~SessionWriter() = default;

namespace {

// Binds are named by position (":V1", ":V2", ...): short names are found faster than the
// long column names, which share their first letters.
QString bindName(qsizetype i) { return QStringLiteral("V%1").arg(i + 1); }

}  // namespace

QString insertStatement(const DemoTable& table) {
    QString sql = QStringLiteral("INSERT INTO ") + table.name + QStringLiteral(" (") + table.columns.join(QStringLiteral(", ")) +
                  QStringLiteral(") VALUES (");
    for (qsizetype i = 0; i < table.columns.size(); ++i)
        sql += (i ? QStringLiteral(", :") : QStringLiteral(":")) + bindName(i);
    return sql + QLatin1Char(')');
}

void SessionWriter::insert(const DemoTable& table, const std::vector<base::Variant>& row) {
    if (row.size() != size_t(table.columns.size()))
        throw base::Exception(QStringLiteral("Demonstração: %1 valores para %2 colunas de %3")
                                  .arg(row.size())
                                  .arg(table.columns.size())
                                  .arg(table.name));
    std::unique_ptr<Prepared>& p = prepared_[&table];
    if (!p) {
        p = std::make_unique<Prepared>();
        p->sql = insertStatement(table);
        for (qsizetype i = 0; i < table.columns.size(); ++i)
            p->names << bindName(i);
        p->last.resize(size_t(table.columns.size()));
    }
    // Rows of a table repeat many values (company, flags, nulls): a bind keeps its value until
    // a row brings another one.
    for (qsizetype i = 0; i < p->names.size(); ++i) {
        const base::Variant& v = row[size_t(i)];
        base::Variant& held = p->last[size_t(i)];
        if (p->bound && held.type() == v.type() && held == v)
            continue;
        held = v;
        p->binds.set(p->names[i], v);
    }
    p->bound = true;
    session_.execute(p->sql, p->binds);
}

}  // namespace erpdb::demo
