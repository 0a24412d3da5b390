// Row triggers. A DML statement on a table with row triggers was translated into a row plan
// (see RowPlan): the session reads the rows the statement touches, and for each row runs the
// BEFORE triggers (which may change :NEW), writes the row, then runs the AFTER triggers. Bodies
// run through the block runner with the row as binds (NEW$X, OLD$X); a failure anywhere undoes
// the whole statement through the statement's savepoint.
//
// Each table with triggers also has SQLite guard triggers, one per event. They stop a write
// that did not come through a row plan: a statement another session translated before the
// triggers existed. The session then translates it again (Session::execute).
#include "platform/db/engine/Internal.h"
#include "platform/db/engine/Lexer.h"

#include <sqlite3.h>

#include <cstring>

namespace ora {

namespace {

QString quoted(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QString literal(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// True when the statement writing the guarded table is a DML statement on that table that
// runs without a row plan. Writes of a row plan, TRUNCATE and cascades of a foreign key (whose
// statement names another table) pass; a cascade fires no triggers here.
void rowGuard(sqlite3_context* c, int, sqlite3_value** argv) {
    const auto* d = static_cast<const Session::Impl*>(sqlite3_user_data(c));
    bool stale = false;
    if (d->plainDml) {
        const QByteArray table = d->plainDml->targetTable.toUtf8();
        stale = sqlite3_value_bytes(argv[0]) == table.size() &&
                memcmp(sqlite3_value_text(argv[0]), table.constData(), size_t(table.size())) == 0;
    }
    sqlite3_result_int(c, stale ? 1 : 0);
}

// Oracle's limit of nested SQL levels: triggers whose DML fires each other stop here.
constexpr int kMaxTriggerDepth = 50;

// One trigger running: its depth, and its table mutating while a multi-row statement runs.
class TriggerScope {
public:
    TriggerScope(Session::Impl* d, const QString& table, bool mutating) : d_(d), table_(table), mutating_(mutating) {
        if (d_->triggerDepth >= kMaxTriggerDepth)
            throwOra(36, QStringLiteral("maximum number of recursive SQL levels (%1) exceeded").arg(kMaxTriggerDepth));
        ++d_->triggerDepth;
        if (mutating_) d_->mutating.insert(table_);
    }
    ~TriggerScope() {
        --d_->triggerDepth;
        if (mutating_) d_->mutating.erase(d_->mutating.find(table_));
    }
    TriggerScope(const TriggerScope&) = delete;
    TriggerScope& operator=(const TriggerScope&) = delete;

private:
    Session::Impl* d_;
    QString table_;
    bool mutating_;
};

struct PlanRow {
    sqlite3_int64 rowid = 0;
    std::vector<Variant> oldValues, newValues;
};

// Runs the triggers of one timing for one row. BEFORE triggers of INSERT and UPDATE hand
// back what they assigned to :NEW.
void fire(Session::Impl* d, const std::vector<TriggerDef>& triggers, bool before, const std::vector<ColumnDef>& columns,
          const RowPlan& plan, const QString& table, PlanRow& row) {
    for (const TriggerDef& trg : triggers) {
        if (trg.before != before) continue;
        if (plan.event == TrgUpdate && !trg.updateColumns.isEmpty()) {
            bool named = false;
            for (const QString& c : trg.updateColumns) named = named || plan.setColumns.contains(c);
            if (!named) continue;
        }
        Binds b;
        for (size_t k = 0; k < columns.size(); ++k) {
            b.set(QStringLiteral("NEW$") + columns[k].name, row.newValues[k]);
            b.set(QStringLiteral("OLD$") + columns[k].name, row.oldValues[k]);
        }
        b.set(QStringLiteral("ORA$TRG_EVENT"), Variant::FromInt(plan.event));
        b.set(QStringLiteral("ORA$TRG_COLUMNS"),
              plan.event == TrgUpdate ? Variant::FromText(QLatin1Char(',') + plan.setColumns.join(QLatin1Char(',')) + QLatin1Char(','))
                                      : Variant());
        b.set(QStringLiteral("ORA$ERROR_LINE"), Variant());
        TriggerScope scope(d, table, !plan.singleRow);
        try {
            if (!trg.whenExpr.isEmpty()) {
                const Variant w = d->self->evaluate(trg.whenExpr, b);
                if (w.isNull() || w.toFloat() == 0) continue;
            }
            const BlockRunner& runner = installedBlockRunner();
            if (!runner) throwOra(6550, QStringLiteral("line 1, column 1:\nPL/SQL is not available (no interpreter installed)"));
            runner(*d->self, trg.block, b, false);
        } catch (const base::EDatabaseError& e) {
            // Oracle's stack: the error, where in the trigger, which trigger
            const Variant line = b.get(QStringLiteral("ORA$ERROR_LINE"));
            QString message = e.Message();
            if (!line.isNull()) message += QStringLiteral("\nORA-06512: at \"%1\", line %2").arg(trg.name).arg(line.toInt());
            message += QStringLiteral("\nORA-04088: error during execution of trigger '%1'").arg(trg.name);
            throw base::EDatabaseError(message, QString(), e.oraCode() ? e.oraCode() : oraCodeOf(e.Message()));
        }
        if (before && plan.event != TrgDelete)
            for (size_t k = 0; k < columns.size(); ++k) row.newValues[k] = b.get(QStringLiteral("NEW$") + columns[k].name);
    }
}

// A value a trigger assigned, as the column stores it (the write applies the other conversions).
Variant storable(const Variant& v, const ColumnDef& c, Session::Impl* d) {
    if (c.kind == Kind::Text && v.type() == Variant::Type::Date)
        return Variant::FromText(formatDate(v.toDate(), d->state.nlsDateFormat, d->nls()));
    return v;
}

}  // namespace

void registerTriggerFunctions(sqlite3* db, Session::Impl* impl) {
    sqlite3_create_function_v2(db, "ora_row_guard", 1, SQLITE_UTF8, impl, rowGuard, nullptr, nullptr, nullptr);
}

std::vector<QString> guardStatements(const QString& table, int events) {
    static const struct {
        int event;
        const char* suffix;
        const char* verb;
    } kinds[] = {{TrgInsert, "I", "INSERT"}, {TrgUpdate, "U", "UPDATE"}, {TrgDelete, "D", "DELETE"}};
    std::vector<QString> out;
    for (const auto& k : kinds) {
        const QString name = quoted(QStringLiteral("ora$guard$%1$%2").arg(table, QLatin1String(k.suffix)));
        out.push_back(QStringLiteral("DROP TRIGGER IF EXISTS main.") + name);
        if (events & k.event)
            out.push_back(QStringLiteral("CREATE TRIGGER main.%1 BEFORE %2 ON %3 FOR EACH ROW WHEN ora_row_guard(%4) BEGIN SELECT RAISE(ABORT, '%5'); END")
                              .arg(name, QLatin1String(k.verb), quoted(table), literal(table), QLatin1String(staleStatementMarker())));
    }
    return out;
}

QString rewriteTriggerText(const QString& text, bool when, const QString& newName, const QString& oldName,
                           std::vector<TriggerColumnRef>* refs) {
    const std::vector<Token> t = tokenize(text);
    auto at = [&](size_t k) -> const Token& { return t[std::min(k, t.size() - 1)]; };
    QString out;
    int cursor = 0;
    auto replace = [&](int from, int to, const QString& with) {
        out += text.mid(cursor, from - cursor);
        out += with;
        cursor = to;
    };
    for (size_t k = 0; k + 1 < t.size(); ++k) {
        const Token& tk = t[k];
        const bool afterDot = k > 0 && at(k - 1).is(".");
        // :NEW.X in the body, NEW.X in the WHEN condition
        if (!afterDot && tk.kind == (when ? TokenKind::Identifier : TokenKind::Bind) && at(k + 1).is(".") &&
            (at(k + 2).kind == TokenKind::Identifier || at(k + 2).kind == TokenKind::QuotedIdentifier)) {
            const QString u = tk.text.toUpper();
            if (u == newName || u == oldName) {
                const Token& col = at(k + 2);
                const QString column = col.kind == TokenKind::Identifier ? col.text.toUpper() : col.text;
                const bool isNew = u == newName;
                replace(tk.pos, col.pos + col.len, QLatin1Char(':') + (isNew ? QStringLiteral("NEW$") : QStringLiteral("OLD$")) + column);
                if (refs) refs->push_back({isNew, column, tk.pos, at(k + 3).is(":=")});
                k += 2;
                continue;
            }
        }
        if (when || afterDot || tk.kind != TokenKind::Identifier || at(k + 1).is(".")) continue;
        const QString u = tk.text.toUpper();
        if (u == QLatin1String("INSERTING")) {
            replace(tk.pos, tk.pos + tk.len, QStringLiteral("(:ORA$TRG_EVENT = %1)").arg(int(TrgInsert)));
        } else if (u == QLatin1String("DELETING")) {
            replace(tk.pos, tk.pos + tk.len, QStringLiteral("(:ORA$TRG_EVENT = %1)").arg(int(TrgDelete)));
        } else if (u == QLatin1String("UPDATING")) {
            if (at(k + 1).is("(") && at(k + 2).kind == TokenKind::String && at(k + 3).is(")")) {
                QString column = at(k + 2).text.toUpper();
                column.replace(QLatin1Char('\''), QLatin1String("''"));
                replace(tk.pos, at(k + 3).pos + 1,
                        QStringLiteral("(:ORA$TRG_EVENT = %1 AND INSTR(:ORA$TRG_COLUMNS, ',%2,') > 0)").arg(int(TrgUpdate)).arg(column));
                k += 3;
            } else {
                replace(tk.pos, tk.pos + tk.len, QStringLiteral("(:ORA$TRG_EVENT = %1)").arg(int(TrgUpdate)));
            }
        }
    }
    out += text.mid(cursor);
    return out;
}

void Session::Impl::checkMutating(const Translation& tr) const {
    for (const QString& t : tr.tables)
        if (mutating.count(t)) throwOra(4091, QStringLiteral("table %1 is mutating, trigger/function may not see it").arg(t));
}

int64_t Session::Impl::runRowPlan(CachedStatement& c, Binds& binds) {
    const Translation& tr = c.tr;
    const RowPlan& plan = *tr.rowPlan;
    // another session may have changed the triggers since this text was translated
    if (catalog->refreshIfChanged()) ensureTemporaryTables();
    // copies: a trigger's own statements may reload the catalog
    std::vector<TriggerDef> triggers;
    for (const TriggerDef* t : catalog->triggersOn(tr.targetTable))
        if (t->enabled && (t->events & plan.event)) triggers.push_back(*t);
    const TableDef* table = catalog->table(tr.targetTable);
    if (!table) throwOra(942, QStringLiteral("table or view does not exist"));
    const std::vector<ColumnDef> columns = table->columns;
    const size_t n = columns.size();

    // the rows, read before any is written (the statement sees the table as it was)
    sqlite3_stmt* source = c.stmts[0];
    const int np = sqlite3_bind_parameter_count(source);
    for (int k = 1; k <= np; ++k) bindParameter(source, k, tr, binds);
    std::vector<PlanRow> rows;
    int rc;
    while ((rc = sqlite3_step(source)) == SQLITE_ROW) {
        PlanRow r;
        r.oldValues.resize(n);
        if (plan.event == TrgInsert) {
            r.newValues.resize(n);
            for (size_t i = 0; i < plan.sourceColumns.size(); ++i) {
                const size_t col = size_t(plan.sourceColumns[i]);
                r.newValues[col] = columnValue(source, int(i), columns[col].kind);
            }
        } else {
            r.rowid = sqlite3_column_int64(source, 0);
            for (size_t k = 0; k < n; ++k) r.oldValues[k] = columnValue(source, int(k + 1), columns[k].kind);
            r.newValues = plan.event == TrgUpdate ? r.oldValues : std::vector<Variant>(n);
            for (size_t i = 0; i < plan.sourceColumns.size(); ++i) {
                const size_t col = size_t(plan.sourceColumns[i]);
                r.newValues[col] = columnValue(source, int(n + 1 + i), columns[col].kind);
            }
        }
        rows.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE) {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_reset(source);
        throw mapSqliteError(this, msg, &tr, QString());
    }
    sqlite3_reset(source);

    sqlite3_stmt* write = c.stmts[1];
    int64_t written = 0;
    for (PlanRow& row : rows) {
        fire(this, triggers, true, columns, plan, tr.targetTable, row);
        if (plan.event == TrgDelete) {
            sqlite3_bind_int64(write, 1, row.rowid);
        } else {
            for (size_t k = 0; k < n; ++k) bindVariant(write, int(k + 1), storable(row.newValues[k], columns[k], this));
            if (plan.event == TrgUpdate) sqlite3_bind_int64(write, int(n + 1), row.rowid);
        }
        rc = sqlite3_step(write);
        if (rc != SQLITE_DONE) {
            const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_reset(write);
            throw mapSqliteError(this, msg, &tr, QString());
        }
        written += sqlite3_changes64(db);
        sqlite3_reset(write);
        fire(this, triggers, false, columns, plan, tr.targetTable, row);
    }
    return written;
}

}  // namespace ora
