#include "erpdb/demo/DemoWriter.h"

#include "platform/base/Exceptions.h"
#include "platform/db/engine/Session.h"

#include <memory>

namespace erpdb::demo {

struct SessionWriter::Prepared {
    QString sql;
    ora::Binds binds;
};

SessionWriter::SessionWriter(ora::Session& session) : session_(session) {}

SessionWriter::~SessionWriter() = default;

QString insertStatement(const DemoTable& table) {
    QString sql = QStringLiteral("INSERT INTO ") + table.name + QStringLiteral(" (") + table.columns.join(QStringLiteral(", ")) +
                  QStringLiteral(") VALUES (");
    for (qsizetype i = 0; i < table.columns.size(); ++i)
        sql += (i ? QStringLiteral(", :") : QStringLiteral(":")) + table.columns[i];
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
    }
    for (qsizetype i = 0; i < table.columns.size(); ++i)
        p->binds.set(table.columns[i], row[size_t(i)]);
    session_.execute(p->sql, p->binds);
}

}  // namespace erpdb::demo
