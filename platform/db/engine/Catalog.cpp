// Names of tables, views, sequences and constraints, read from SQLite's own catalog and the
// engine's ORA$ tables. Tables live in the file as "SCHEMA.NAME"; global temporary tables
// as a private TEMP copy in each connection, defined once in ORA$GTT.
#include "platform/db/engine/Internal.h"

#include <sqlite3.h>

namespace ora {

Kind kindOfDeclType(const QString& declType) {
    const QString t = declType.toUpper();
    if (t.isEmpty()) return Kind::Unknown;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")) ||
        t.startsWith(QLatin1String("LONG")))
        return Kind::Text;
    if (t.startsWith(QLatin1String("DATE")) || t.startsWith(QLatin1String("TIMESTAMP"))) return Kind::Date;
    if (t.contains(QLatin1String("BLOB")) || t.startsWith(QLatin1String("RAW"))) return Kind::Blob;
    return Kind::Number;
}

const QStringList& knownSchemas() {
    static const QStringList s = {
        QStringLiteral("TORQA"),     QStringLiteral("TORQA_VEN"), QStringLiteral("TORQA_FIN"), QStringLiteral("TORQA_MAT"),
        QStringLiteral("TORQA_FIS"), QStringLiteral("TORQA_PCP"), QStringLiteral("TORQA_RH"),  QStringLiteral("TORQA_NFE"),
        QStringLiteral("TORQA_PEC"), QStringLiteral("TORQA_FRO")};
    return s;
}

const ColumnDef* TableDef::column(const QString& upperName) const {
    for (const auto& c : columns)
        if (c.name.compare(upperName, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

namespace {

QString colText(sqlite3_stmt* st, int i) {
    const unsigned char* t = sqlite3_column_text(st, i);
    return t ? QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, i)) : QString();
}

template <typename F>
void query(sqlite3* db, const QString& sql, F&& row) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
        throwOra(604, QStringLiteral("error occurred at recursive SQL level 1 (%1)").arg(msg));
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
    if (rc != SQLITE_DONE) {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
        // another session holds the table (shared in-memory databases lock by table)
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            throwOra(54, QStringLiteral("resource busy and acquire with NOWAIT specified or timeout expired"));
        throwOra(604, QStringLiteral("error occurred at recursive SQL level 1 (%1)").arg(msg));
    }
    sqlite3_finalize(st);
}

int schemaVersion(sqlite3* db) {
    int v = 0;
    query(db, QStringLiteral("PRAGMA main.schema_version"), [&](sqlite3_stmt* st) { v = sqlite3_column_int(st, 0); });
    return v;
}

}  // namespace

bool Catalog::refreshIfChanged() {
    if (loaded_ && schemaVersion(db_) == schemaVersion_) return false;
    load();
    return true;
}

void Catalog::load() {
    tables_.clear();
    sequences_.clear();
    schemas_.clear();
    tableTriggers_.clear();
    triggers_.clear();
    for (const auto& s : knownSchemas()) schemas_.insert(s);
    schemaVersion_ = schemaVersion(db_);
    query(db_, QStringLiteral("SELECT type, name FROM main.sqlite_master WHERE type IN ('table','view') AND name LIKE '%.%'"),
          [&](sqlite3_stmt* st) {
              TableDef t;
              t.qualified = colText(st, 1);
              const int dot = t.qualified.indexOf(QLatin1Char('.'));
              t.schema = t.qualified.left(dot);
              t.name = t.qualified.mid(dot + 1);
              t.type = colText(st, 0) == QLatin1String("view") ? TableDef::Type::View : TableDef::Type::Table;
              tables_[t.qualified] = t;
          });
    query(db_, QStringLiteral("SELECT NAME, DELETE_ROWS FROM \"ORA$GTT\""), [&](sqlite3_stmt* st) {
        TableDef t;
        t.qualified = colText(st, 0);
        const int dot = t.qualified.indexOf(QLatin1Char('.'));
        t.schema = t.qualified.left(dot);
        t.name = t.qualified.mid(dot + 1);
        t.type = TableDef::Type::Temporary;
        t.deleteRowsOnCommit = sqlite3_column_int(st, 1) != 0;
        tables_[t.qualified] = t;
    });
    query(db_, QStringLiteral("SELECT NAME FROM \"ORA$SEQUENCE\""), [&](sqlite3_stmt* st) { sequences_.insert(colText(st, 0)); });
    query(db_, QStringLiteral("SELECT NAME FROM \"ORA$USER\""), [&](sqlite3_stmt* st) { schemas_.insert(colText(st, 0)); });
    // in creation order, which is the order they fire in
    query(db_, QStringLiteral("SELECT NAME, TABLE_NAME, BEFORE_ROW, EVENTS, UPDATE_COLUMNS, NEW_NAME, OLD_NAME, WHEN_TEXT, BODY, ENABLED "
                              "FROM \"ORA$TRIGGER\" ORDER BY rowid"),
          [&](sqlite3_stmt* st) {
              TriggerDef t;
              t.name = colText(st, 0);
              t.table = colText(st, 1);
              t.before = sqlite3_column_int(st, 2) != 0;
              t.events = sqlite3_column_int(st, 3);
              t.updateColumns = colText(st, 4).split(QLatin1Char(','), Qt::SkipEmptyParts);
              t.newName = colText(st, 5);
              t.oldName = colText(st, 6);
              t.whenText = colText(st, 7);
              t.body = colText(st, 8);
              t.enabled = sqlite3_column_int(st, 9) != 0;
              // stored only after it was read once: rewriting cannot fail here
              t.block = rewriteTriggerText(t.body, false, t.newName, t.oldName);
              if (!t.whenText.isEmpty())
                  t.whenExpr = QStringLiteral("CASE WHEN (%1) THEN 1 ELSE 0 END").arg(rewriteTriggerText(t.whenText, true, t.newName, t.oldName));
              const QString name = t.name;
              TriggerDef& stored = triggers_[name];
              stored = std::move(t);
              tableTriggers_[stored.table].push_back(&stored);
          });
    loaded_ = true;
}

void Catalog::loadColumns(TableDef& t) {
    t.columns.clear();
    const QString schemaName = t.type == TableDef::Type::Temporary ? QStringLiteral("temp") : QStringLiteral("main");
    QString q = t.qualified;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    query(db_, QStringLiteral("SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info('%1', '%2')").arg(q, schemaName), [&](sqlite3_stmt* st) {
        ColumnDef c;
        c.name = colText(st, 0);
        c.declType = colText(st, 1);
        c.kind = kindOfDeclType(c.declType);
        c.notNull = sqlite3_column_int(st, 2) != 0;
        c.constDefault = colText(st, 3);
        const int open = c.declType.indexOf(QLatin1Char('('));
        if (open > 0) {
            const QStringList a = c.declType.mid(open + 1, c.declType.indexOf(QLatin1Char(')')) - open - 1).split(QLatin1Char(','));
            if (c.kind == Kind::Text) c.length = a[0].trimmed().toInt();
            if (c.kind == Kind::Number) {
                c.precision = a[0].trimmed().toInt();
                c.scale = a.size() > 1 ? a[1].trimmed().toInt() : 0;
            }
        }
        t.columns.push_back(c);
    });
    query(db_, QStringLiteral("SELECT COLUMN_NAME, EXPR FROM \"ORA$DEFAULT\" WHERE TABLE_NAME = '%1'").arg(q), [&](sqlite3_stmt* st) {
        const QString name = colText(st, 0);
        for (auto& c : t.columns)
            if (c.name == name) c.defaultSql = colText(st, 1);
    });
    if (t.type == TableDef::Type::View) {
        // computed columns of a view keep the kind their expression had
        query(db_, QStringLiteral("SELECT COLUMN_NAME, DECL FROM \"ORA$COLTYPE\" WHERE TABLE_NAME = '%1'").arg(q), [&](sqlite3_stmt* st) {
            const QString name = colText(st, 0);
            for (auto& c : t.columns)
                if (c.name.compare(name, Qt::CaseInsensitive) == 0 && c.declType.isEmpty()) {
                    c.declType = colText(st, 1);
                    c.kind = kindOfDeclType(c.declType);
                }
        });
    }
    t.columnsLoaded = true;
}

QString Catalog::resolveTable(const QString& schema, const QString& name, const QString& defaultSchema) {
    if (!loaded_) load();
    const QString n = name;
    if (!schema.isEmpty()) {
        const QString q = schema.toUpper() + QLatin1Char('.') + n;
        if (tables_.count(q)) return q;
        // quoted names keep their case; unquoted ones were upper-cased by the reader
        return QString();
    }
    const QString first = defaultSchema + QLatin1Char('.') + n;
    if (tables_.count(first)) return first;
    for (const auto& s : knownSchemas()) {
        const QString q = s + QLatin1Char('.') + n;
        if (tables_.count(q)) return q;
    }
    for (const auto& [q, t] : tables_)
        if (t.name == n) return q;
    return QString();
}

const TableDef* Catalog::table(const QString& qualified) {
    if (!loaded_) load();
    auto it = tables_.find(qualified);
    if (it == tables_.end()) return nullptr;
    if (!it->second.columnsLoaded) loadColumns(it->second);
    return &it->second;
}

QString Catalog::resolveSequence(const QString& schema, const QString& name, const QString& defaultSchema) {
    if (!loaded_) load();
    if (!schema.isEmpty()) {
        const QString q = schema.toUpper() + QLatin1Char('.') + name.toUpper();
        return sequences_.count(q) ? q : QString();
    }
    const QString first = defaultSchema + QLatin1Char('.') + name.toUpper();
    if (sequences_.count(first)) return first;
    for (const auto& s : knownSchemas()) {
        const QString q = s + QLatin1Char('.') + name.toUpper();
        if (sequences_.count(q)) return q;
    }
    return QString();
}

bool Catalog::isSchema(const QString& upperName) {
    if (!loaded_) load();
    return schemas_.count(upperName.toUpper()) > 0;
}

QString Catalog::constraintFor(const QString& qualifiedTable, const QStringList& columns, const QString& type) {
    QString found;
    QString t = qualifiedTable;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    QString ty = type;
    query(db_, QStringLiteral("SELECT NAME, COLUMNS, TYPE FROM \"ORA$CONSTRAINT\" WHERE TABLE_NAME = '%1'").arg(t), [&](sqlite3_stmt* st) {
        if (!found.isEmpty()) return;
        const QString kind = colText(st, 2);
        if (!ty.contains(kind)) return;
        QStringList cols = colText(st, 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        QStringList want = columns;
        cols.sort();
        want.sort();
        if (columns.isEmpty() || cols == want) found = colText(st, 0);
    });
    return found;
}

const std::vector<const TriggerDef*>& Catalog::triggersOn(const QString& qualifiedTable) {
    static const std::vector<const TriggerDef*> none;
    if (!loaded_) load();
    auto it = tableTriggers_.find(qualifiedTable);
    return it == tableTriggers_.end() ? none : it->second;
}

bool Catalog::hasTriggers(const QString& qualifiedTable, int event) {
    for (const TriggerDef* t : triggersOn(qualifiedTable))
        if (t->events & event) return true;
    return false;
}

const TriggerDef* Catalog::trigger(const QString& qualifiedName) {
    if (!loaded_) load();
    auto it = triggers_.find(qualifiedName);
    return it == triggers_.end() ? nullptr : &it->second;
}

std::vector<std::pair<QString, QString>> Catalog::temporaryTables() {
    std::vector<std::pair<QString, QString>> out;
    query(db_, QStringLiteral("SELECT NAME, DDL FROM \"ORA$GTT\""), [&](sqlite3_stmt* st) { out.emplace_back(colText(st, 0), colText(st, 1)); });
    return out;
}

}  // namespace ora
