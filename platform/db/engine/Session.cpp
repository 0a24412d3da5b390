/*
 * Runs Oracle-style SQL on a SQLite connection and gives results and failures an Oracle shape. An
 * executed text is logged with passwords masked and goes to the block runner if it is a PL/SQL
 * block; otherwise it is translated, prepared, cached by its text and stepped with values from
 * Binds. Session::Impl holds the shared state: handle, caches, bind stack, statement depth,
 * savepoints and a generation counter that changes when a transaction ends. Statements can nest,
 * so the names of statement savepoints go by depth. Blocks run only after setBlockRunner has
 * installed a runner.
 */
#include "platform/db/engine/Session.h"

#include "platform/db/engine/Internal.h"
#include "platform/db/engine/Lexer.h"

#include "platform/base/DateTime.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace ora {

// ---------------------------------------------------------------------------------------
// small public types

void Binds::set(const QString& name, const Variant& value) {
    // Names are stored in upper case, so lookups ignore case. A plain value also drops a list held
    // under the same name; otherwise bindParameter would still find the old list.
    const QString n = name.toUpper();
    values_[n] = value;
    if (!lists_.empty()) lists_.erase(n);
}
void Binds::setNumberList(const QString& name, NumberList values) {
    const QString n = name.toUpper();
    // The Null placeholder makes has() and the bound check in bindParameter succeed for a name
    // whose real content is the list.
    values_[n] = Variant();
    // The list is constant and held by a shared pointer, so copies of a Binds, such as those
    // executeArray makes, share it instead of duplicating the numbers.
    lists_[n] = std::make_shared<const NumberList>(std::move(values));
}
// The result is null for an unknown name and for one bound to a plain value. A returned pointer is
// borrowed and must not outlive the binding.
const Binds::NumberList* Binds::numberList(const QString& name) const {
    if (lists_.empty()) return nullptr;
    auto it = lists_.find(name.toUpper());
    return it == lists_.end() ? nullptr : it->second.get();
}
bool Binds::has(const QString& name) const { return values_.count(name.toUpper()) > 0; }
// A missing name reads as Null, just like a name bound to Null; has() tells the two apart.
Variant Binds::get(const QString& name) const {
    auto it = values_.find(name.toUpper());
    return it == values_.end() ? Variant() : it->second;
}

// Moves the values out row by row and then clears the container, so that nobody reads the
// moved-from values afterwards.
std::vector<std::vector<Variant>> Rows::takeVectors() {
    std::vector<std::vector<Variant>> out;
    const size_t n = size();
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        Row r = (*this)[i];
        out.emplace_back(std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
    }
    clear();
    return out;
}

// With duplicate column names the first match wins; -1 means that there is no such column.
int ResultSet::columnIndex(const QString& name) const {
    for (size_t k = 0; k < columns.size(); ++k)
        if (columns[k].name.compare(name, Qt::CaseInsensitive) == 0) return int(k);
    return -1;
}

// Built on first use and shared by the sessions of the process; findRoutine and callRoutine both
// look here.
ServerRegistry& ServerRegistry::global() {
    static ServerRegistry r;
    return r;
}

// Registering a name again, in any letter case, replaces the earlier routine.
void ServerRegistry::add(const QString& qualifiedName, ServerRoutine routine) { routines_[qualifiedName.toUpper()] = std::move(routine); }

const ServerRoutine* ServerRegistry::find(const QString& qualifiedName) const {
    auto it = routines_.find(qualifiedName.toUpper());
    return it == routines_.end() ? nullptr : &it->second;
}

// Strips double quotes, then tries the name as given and after that with the TORQA. prefix, so an
// exact registration wins. For example "pkg"."run" becomes PKG.RUN and, if that is not registered,
// TORQA.PKG.RUN. qualifiedName is written only on success.
const ServerRoutine* ServerRegistry::resolve(const QString& name, QString* qualifiedName) const {
    QString u = name.toUpper();
    u.remove(QLatin1Char('"'));
    if (const ServerRoutine* r = find(u)) {
        if (qualifiedName) *qualifiedName = u;
        return r;
    }
    const QString t = QStringLiteral("TORQA.") + u;
    if (const ServerRoutine* r = find(t)) {
        if (qualifiedName) *qualifiedName = t;
        return r;
    }
    return nullptr;
}

namespace {
// A function-local static is built on the first call, so a runner can be installed even during
// static initialisation. Callers test it for an empty value before they call it.
BlockRunner& blockRunner() {
    static BlockRunner r;
    return r;
}
}  // namespace

void setBlockRunner(BlockRunner runner) { blockRunner() = std::move(runner); }
const BlockRunner& installedBlockRunner() { return blockRunner(); }

// Pads the code to five digits, so 942 becomes ORA-00942; oraCodeOf reads the number back from
// that form. The error is returned, not thrown.
base::EDatabaseError oraError(int code, const QString& text, const QString& statement) {
    return base::EDatabaseError(QStringLiteral("ORA-%1: %2").arg(code, 5, 10, QLatin1Char('0')).arg(text), statement, code);
}

void throwOra(int code, const QString& text) { throw oraError(code, text); }

// Accepts a code only at the very start of the message: "ORA-00942: ..." gives 942, and other
// texts give 0.
int oraCodeOf(const QString& message) {
    static const QRegularExpression re(QStringLiteral("^ORA-(\\d{5})"));
    auto m = re.match(message);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString redactSecrets(const QString& sql) {
    // The password may be double-quoted, single-quoted or bare. The closing quote is optional so
    // that an unterminated password is masked as well, and a bare one ends at white space or a
    // semicolon: IDENTIFIED BY abc; becomes IDENTIFIED BY ***;
    static const QRegularExpression re(QStringLiteral("(IDENTIFIED\\s+BY\\s+)(\"[^\"]*\"?|'[^']*'?|[^\\s;]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    // A cheap test that spares statements without the keyword the regular expression.
    if (!sql.contains(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive)) return sql;
    QString s = sql;
    s.replace(re, QStringLiteral("\\1***"));
    return s;
}

CachedStatement::~CachedStatement() {
    // The object owns its prepared handles. ~Session clears the cache before it closes the
    // connection, so these calls still have a live one.
    for (sqlite3_stmt* s : stmts) sqlite3_finalize(s);
}

// ---------------------------------------------------------------------------------------
// Impl helpers

Variant Session::Impl::bindValue(const QString& name) const {
    // Only the binds of the innermost running statement are visible. With none running, or with a
    // null entry on top, the value is Null.
    if (bindStack.empty() || !bindStack.back()) return {};
    return bindStack.back()->get(name);
}

void Session::Impl::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        QString msg = err ? QString::fromUtf8(err) : QStringLiteral("unknown error");
        // SQLite allocates the message, so it is copied first and freed before the throw leaves
        // this scope.
        sqlite3_free(err);
        throwOra(604, QStringLiteral("error occurred at recursive SQL level 1 (%1)").arg(msg));
    }
}

sqlite3_stmt* Session::Impl::prepareInternal(const QString& sql) {
    // Statements are kept by their exact text until the session closes. A reset keeps old
    // bindings, so callers must bind each parameter again. Nobody may ask for a text that is still
    // being stepped, because the reset would restart it.
    auto it = internal.find(sql);
    if (it != internal.end()) {
        sqlite3_reset(it.value());
        return it.value();
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
        throwOra(604, QStringLiteral("error occurred at recursive SQL level 1 (%1)").arg(msg));
    }
    internal.insert(sql, st);
    return st;
}

const Session::Impl::SavepointSql& Session::Impl::statementSavepoint(int depth) {
    // Fills the list up to depth and prepares three statements per level, once. Depth 2 on an
    // empty list creates "ora$stmt0", "ora$stmt1" and "ora$stmt2" and returns the last. Distinct
    // names keep a nested statement from rolling back to the savepoint of the one around it.
    while (int(statementSavepoints.size()) <= depth) {
        const QString name = QStringLiteral("\"ora$stmt%1\"").arg(statementSavepoints.size());
        statementSavepoints.push_back({prepareInternal(QStringLiteral("SAVEPOINT ") + name),
                                       prepareInternal(QStringLiteral("RELEASE ") + name),
                                       prepareInternal(QStringLiteral("ROLLBACK TO ") + name)});
    }
    return statementSavepoints[size_t(depth)];
}

void Session::Impl::execCached(const QString& sql) { execPrepared(prepareInternal(sql)); }

void Session::Impl::execPrepared(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    // Only SQLITE_DONE counts as success, so this suits statements that return no rows.
    const QString msg = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) throwOra(604, QStringLiteral("error occurred at recursive SQL level 1 (%1)").arg(msg));
}

double Session::Impl::nextval(const QString& sequence) {
    // A sequence not used before gives START_WITH. With VALUE 10, INCREMENT 1 and MAX_VALUE 10,
    // the next value is MIN_VALUE (or 1 if there is none) when CYCLE is 1; otherwise it is 11,
    // which the limit check below rejects. One UPDATE with RETURNING leaves no gap between reading
    // and writing in which another connection could take the same value.
    sqlite3_stmt* st = prepareInternal(QStringLiteral(
        "UPDATE \"ORA$SEQUENCE\" SET VALUE = CASE WHEN VALUE IS NULL THEN START_WITH "
        "WHEN MAX_VALUE IS NOT NULL AND INCREMENT > 0 AND VALUE + INCREMENT > MAX_VALUE AND CYCLE = 1 THEN coalesce(MIN_VALUE, 1) "
        "ELSE VALUE + INCREMENT END WHERE NAME = ?1 RETURNING VALUE, MAX_VALUE, MIN_VALUE, INCREMENT"));
    const QByteArray n = sequence.toUtf8();
    sqlite3_bind_text(st, 1, n.constData(), n.size(), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) {
        QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_reset(st);
        // SQLITE_DONE without a row means that the WHERE clause matched no sequence; other codes
        // are failures of the statement itself.
        if (rc == SQLITE_DONE) throwOra(2289, QStringLiteral("sequence does not exist"));
        throwOra(604, QStringLiteral("error occurred at recursive SQL level 1 (%1)").arg(msg));
    }
    const double v = sqlite3_column_double(st, 0);
    const bool hasMax = sqlite3_column_type(st, 1) != SQLITE_NULL;
    const double maxV = sqlite3_column_double(st, 1);
    const bool hasMin = sqlite3_column_type(st, 2) != SQLITE_NULL;
    const double minV = sqlite3_column_double(st, 2);
    const double inc = sqlite3_column_double(st, 3);
    // The columns are read before this loop because the next step invalidates the current row.
    // Stepping to the end lets the UPDATE finish.
    while (sqlite3_step(st) == SQLITE_ROW) {}
    sqlite3_reset(st);
    // An ascending sequence is checked against its maximum only, a descending one against its
    // minimum only. The message shows the part after the first dot, so APP.SEQ1 is reported as
    // SEQ1, and a name without a dot is shown whole.
    if ((hasMax && inc > 0 && v > maxV) || (hasMin && inc < 0 && v < minV))
        throwOra(8004, QStringLiteral("sequence %1.NEXTVAL exceeds MAXVALUE and cannot be instantiated").arg(sequence.mid(sequence.indexOf(QLatin1Char('.')) + 1)));
    // Recorded after the limit check, so a rejected value does not become the session's current
    // value.
    currval[sequence] = v;
    return v;
}

void Session::Impl::afterCommit() {
    // run and executeArray fill this set when a statement touches a temporary table; while it is
    // empty, a commit has nothing to do here.
    if (deleteRowsTables.empty()) return;
    // ON COMMIT DELETE ROWS
    for (const auto& [name, ddl] : catalog->temporaryTables()) {
        Q_UNUSED(ddl);
        const TableDef* t = catalog->table(name);
        // The set only signals that there is work: each temporary table defined with delete on
        // commit is emptied, whether or not it is in the set.
        if (t && t->deleteRowsOnCommit) {
            QString n = name;
            // A double quote inside the name is doubled so that it cannot end the quoted
            // identifier early.
            n.replace(QLatin1Char('"'), QLatin1String("\"\""));
            exec((QStringLiteral("DELETE FROM temp.\"") + n + QLatin1Char('"')).toUtf8().constData());
        }
    }
    // Cleared last, so if a DELETE throws, the set stays filled and the next commit tries again.
    deleteRowsTables.clear();
}

void Session::Impl::ensureTemporaryTables() {
    // SQLite temporary tables belong to one connection, so each session creates its own from the
    // catalog's DDL. IF NOT EXISTS makes repeated calls harmless, and there are several: on open,
    // after a catalog change and after DDL.
    for (const auto& [name, ddl] : catalog->temporaryTables()) {
        QString n = name;
        n.replace(QLatin1Char('"'), QLatin1String("\"\""));
        exec((QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS \"") + n + QStringLiteral("\" ") + ddl).toUtf8().constData());
    }
}

// ---------------------------------------------------------------------------------------
// errors from SQLite

namespace {

QString quotedParts(const QString& qualifiedColumn) {
    // "SCHEMA.TABLE.COL" -> "SCHEMA"."TABLE"."COL"
    QStringList p = qualifiedColumn.split(QLatin1Char('.'));
    return QLatin1Char('"') + p.join(QStringLiteral("\".\"")) + QLatin1Char('"');
}

}  // namespace

// Matches the text of a SQLite message against known forms; the first match wins, and an unknown
// text becomes ORA-00604 with the message inside. The error is returned for the caller to throw.
// tr may be null, as it is for COMMIT, and then verb and target table are empty.
base::EDatabaseError mapSqliteError(Session::Impl* d, const QString& msgIn, const Translation* tr, const QString& statement) {
    const QString msg = msgIn;
    // A message that already carries an ORA- code passes through with its text and number intact.
    if (msg.startsWith(QLatin1String("ORA-"))) return base::EDatabaseError(msg, statement, oraCodeOf(msg));
    // Code -1 marks a translation that is out of date; execute looks for it in order to translate
    // and run the text again.
    if (msg == QLatin1String(staleStatementMarker())) return base::EDatabaseError(msg, statement, -1);
    const QString verb = tr ? tr->dmlVerb : QString();
    auto e = [&](int code, const QString& text) { return oraError(code, text, statement); };
    if (msg.startsWith(QLatin1String("UNIQUE constraint failed: "))) {
        // The rest of the message lists columns, for example "APP.T.A, APP.T.B". The last dot
        // splits each item, which gives table APP.T and columns A and B for the catalog lookup. If
        // no constraint is found, the table name is reported instead.
        const QStringList items = msg.mid(26).split(QStringLiteral(", "));
        QString table;
        QStringList cols;
        for (const auto& it : items) {
            const int dot = it.lastIndexOf(QLatin1Char('.'));
            table = it.left(dot);
            cols << it.mid(dot + 1);
        }
        QString name = d->catalog->constraintFor(table, cols, QStringLiteral("PU"));
        if (name.isEmpty()) name = table;
        return e(1, QStringLiteral("unique constraint (%1) violated").arg(name));
    }
    if (msg.startsWith(QLatin1String("NOT NULL constraint failed: "))) {
        const QString col = msg.mid(28);
        // Oracle has two codes for this one SQLite failure, so the verb decides: 1407 for UPDATE,
        // 1400 otherwise.
        if (verb == QLatin1String("UPDATE"))
            return e(1407, QStringLiteral("cannot update (%1) to NULL").arg(quotedParts(col)));
        return e(1400, QStringLiteral("cannot insert NULL into (%1)").arg(quotedParts(col)));
    }
    if (msg.startsWith(QLatin1String("FOREIGN KEY constraint failed"))) {
        const QString table = tr ? tr->targetTable : QString();
        // SQLite's message does not say which key failed. A failed DELETE is reported as having
        // child rows, other verbs as missing a parent; for those the catalog is asked for a
        // constraint name of the target table.
        if (verb == QLatin1String("DELETE")) {
            return e(2292, QStringLiteral("integrity constraint (%1) violated - child record found").arg(table));
        }
        QString name = table.isEmpty() ? QString() : d->catalog->constraintFor(table, {}, QStringLiteral("R"));
        if (name.isEmpty()) name = table;
        return e(2291, QStringLiteral("integrity constraint (%1) violated - parent key not found").arg(name));
    }
    if (msg.startsWith(QLatin1String("CHECK constraint failed: ")))
        return e(2290, QStringLiteral("check constraint (%1) violated").arg(msg.mid(25)));
    if (msg.startsWith(QLatin1String("no such table"))) return e(942, QStringLiteral("table or view does not exist"));
    if (msg.startsWith(QLatin1String("no such column: "))) {
        QString c = msg.mid(16);
        return e(904, QStringLiteral("%1: invalid identifier").arg(quotedParts(c.toUpper())));
    }
    if (msg.startsWith(QLatin1String("no such function: "))) return e(904, QStringLiteral("\"%1\": invalid identifier").arg(msg.mid(18).toUpper()));
    if (msg.startsWith(QLatin1String("ambiguous column name"))) return e(918, QStringLiteral("column ambiguously defined"));
    if (msg.contains(QLatin1String("misuse of aggregate")) || msg.contains(QLatin1String("misuse of window function")))
        return e(934, QStringLiteral("group function is not allowed here"));
    if (msg.contains(QLatin1String("DISTINCT is not supported for window functions")))
        return e(900, QStringLiteral("invalid SQL statement: an aggregate with DISTINCT cannot be a window function here; use a sub-select"));
    if (msg.contains(QLatin1String("do not have the same number of result columns")))
        return e(1789, QStringLiteral("query block has incorrect number of result columns"));
    if (msg.startsWith(QLatin1String("sub-select returns"))) return e(913, QStringLiteral("too many values"));
    if (msg.contains(QLatin1String("parser stack overflow")) || msg.startsWith(QLatin1String("Expression tree is too large")))
        return e(36, QStringLiteral("maximum number of recursive SQL levels exceeded: the statement nests too deeply"));
    if (msg.contains(QLatin1String("syntax error")) || msg.contains(QLatin1String("incomplete input")))
        return e(933, QStringLiteral("SQL command not properly ended"));
    if (msg.contains(QLatin1String("datatype mismatch"))) return e(932, QStringLiteral("inconsistent datatypes"));
    if (msg.contains(QLatin1String("locked")) || msg.contains(QLatin1String("busy")))
        return e(54, QStringLiteral("resource busy and acquire with NOWAIT specified or timeout expired"));
    if (msg.contains(QLatin1String("row value misused"))) return e(920, QStringLiteral("invalid relational operator"));
    return e(604, QStringLiteral("error occurred at recursive SQL level 1 (%1)").arg(msg));
}

// Binds by the variant's own type. Dates travel as doubles, and columnValue turns them back when
// the column's kind is Date. SQLITE_TRANSIENT makes SQLite copy text and bytes, because their
// buffers may be gone before the statement is stepped.
void bindVariant(sqlite3_stmt* st, int index, const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Null: sqlite3_bind_null(st, index); break;
    case Variant::Type::Integer: sqlite3_bind_int64(st, index, v.rawInt()); break;
    case Variant::Type::Float: sqlite3_bind_double(st, index, v.rawFloat()); break;
    case Variant::Type::Date: sqlite3_bind_double(st, index, v.toDate()); break;
    case Variant::Type::Boolean: sqlite3_bind_int(st, index, v.rawBool() ? 1 : 0); break;
    case Variant::Type::Text: {
        const QString& t = v.rawText();
        if (t.isEmpty()) { sqlite3_bind_null(st, index); break; }  // '' is NULL
        const QByteArray u = t.toUtf8();
        sqlite3_bind_text(st, index, u.constData(), u.size(), SQLITE_TRANSIENT);
        break;
    }
    case Variant::Type::Blob: {
        const QByteArray& b = v.rawBlob();
        // A blob of length zero stays distinct from NULL, unlike the empty text above.
        if (b.isEmpty()) sqlite3_bind_zeroblob(st, index, 0);
        else sqlite3_bind_blob(st, index, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    }
}

void bindParameter(sqlite3_stmt* st, int index, const Translation& tr, const Binds& binds) {
    // SQLite numbers parameters from 1, so parameter 1 takes bindNames[0].
    const QString& name = tr.bindNames[size_t(index - 1)];
    const auto& all = binds.all();
    auto it = all.find(name);
    // A name that was not set at all is an error, while a name set to Null goes on and is bound as
    // NULL.
    if (it == all.end()) throwOra(1008, QStringLiteral("not all variables bound"));
    const Binds::NumberList* list = binds.numberList(name);
    // The translation names the binds it uses as collections. Those accept a number list, Null or
    // empty text; the other binds refuse a list. So neither form is silently taken for the other.
    const bool wanted = !tr.collectionBinds.empty() &&
                        std::find(tr.collectionBinds.begin(), tr.collectionBinds.end(), name) != tr.collectionBinds.end();
    if (wanted) {
        if (list) bindNumberList(st, index, list);
        else if (it->second.isNull() || (it->second.type() == Variant::Type::Text && it->second.rawText().isEmpty())) sqlite3_bind_null(st, index);  // no elements
        else throwOra(22905, QStringLiteral("cannot access rows from a non-nested table item (:%1 is bound to a value, not a collection)").arg(name));
        return;
    }
    if (list) throwOra(932, QStringLiteral("inconsistent datatypes: expected a value, got the collection :%1").arg(name));
    bindVariant(st, index, it->second);
}

namespace {

Kind kindOfVariant(const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Date: return Kind::Date;
    case Variant::Type::Integer:
    case Variant::Type::Float:
    // Boolean counts as a number because bindVariant passes it to SQLite as 0 or 1.
    case Variant::Type::Boolean: return Kind::Number;
    case Variant::Type::Text: return Kind::Text;
    case Variant::Type::Blob: return Kind::Blob;
    default: return Kind::Unknown;
    }
}

Variant::Type variantTypeOf(Kind k) {
    switch (k) {
    case Kind::Date: return Variant::Type::Date;
    // Numbers are announced as Float because columnValue returns numeric values as doubles.
    case Kind::Number: return Variant::Type::Float;
    case Kind::Text: return Variant::Type::Text;
    case Kind::Blob: return Variant::Type::Blob;
    default: return Variant::Type::Null;
    }
}

}  // namespace

Variant columnValue(sqlite3_stmt* st, int i, Kind k) {
    // one column call per value; the value accessors are cheaper than the column ones
    sqlite3_value* v = sqlite3_column_value(st, i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        // Integers are read as doubles too, so a numeric column gives one type whichever storage
        // class a row has. Dates are stored as plain numbers, and only the kind passed in tells
        // them apart.
        const double d = sqlite3_value_double(v);
        return k == Kind::Date ? Variant::FromDate(d) : Variant::FromFloat(d);
    }
    case SQLITE_TEXT: {
        const char* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const int n = sqlite3_value_bytes(v);
        // Empty text becomes Null, as in bindVariant, so '' and NULL mean the same in both
        // directions.
        if (n == 0) return {};
        return Variant::FromText(QString::fromUtf8(t, n));
    }
    default: {
        const char* b = static_cast<const char*>(sqlite3_value_blob(v));
        return Variant::FromBlob(QByteArray(b, sqlite3_value_bytes(v)));
    }
    }
}

namespace {

// word must be in upper case, since only s is folded. The last test asks for the end of a word:
// BEGIN matches "begin x" but not "BEGINNING" or "BEGIN_1".
bool startsWithWord(const QString& s, int from, const char* word) {
    const int n = int(qstrlen(word));
    if (s.size() - from < n) return false;
    for (int k = 0; k < n; ++k)
        if (s[from + k].toUpper() != QLatin1Char(word[k])) return false;
    return s.size() - from == n || !(s[from + n].isLetterOrNumber() || s[from + n] == QLatin1Char('_'));
}

bool isBlock(const QString& sql) {
    int p = 0;
    const int n = sql.size();
    for (;;) {
        while (p < n && sql[p].isSpace()) ++p;
        if (p + 1 < n && sql[p] == QLatin1Char('-') && sql[p + 1] == QLatin1Char('-')) {
            while (p < n && sql[p] != QLatin1Char('\n')) ++p;
            continue;
        }
        if (p + 1 < n && sql[p] == QLatin1Char('/') && sql[p + 1] == QLatin1Char('*')) {
            int e = sql.indexOf(QLatin1String("*/"), p + 2);
            if (e < 0) return false;
            p = e + 2;
            continue;
        }
        break;
    }
    return startsWithWord(sql, p, "BEGIN") || startsWithWord(sql, p, "DECLARE");
}

double realServerClock() {
    return base::FromQDateTime(QDateTime::currentDateTime());
}

// DATE has whole seconds
double wholeSeconds(double t) {
    // Rounds the time of day to the nearest second. For 100.25001 the fraction is 0.25001 * 86400
    // = 21600.864 seconds, so the result is 100 + 21601 / 86400.
    const double day = std::floor(t);
    return day + std::round((t - day) * 86400.0) / 86400.0;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Session

Session::Session() : d(std::make_unique<Impl>()) { d->self = this; }

Session::~Session() {
    // Cached and internal statements are finalized, and the catalog built on this handle is
    // dropped, before the connection closes. The same path cleans up when open throws halfway,
    // because a unique_ptr already owns the session there.
    d->cache.clear();
    for (sqlite3_stmt* s : d->internal) sqlite3_finalize(s);
    d->internal.clear();
    d->catalog.reset();
    if (d->db) sqlite3_close_v2(d->db);
}

std::unique_ptr<Session> Session::open(const OpenOptions& options) {
    std::unique_ptr<Session> s(new Session());
    Impl& d = *s->d;
    const QByteArray file = options.file.toUtf8();
    // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use one
    // session at the same time. URI allows file names with parameters such as mode=memory.
    const int rc = sqlite3_open_v2(file.constData(), &d.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can return a handle even when opening fails. It holds the message, and ~Session
        // closes it.
        const QString msg = d.db ? QString::fromUtf8(sqlite3_errmsg(d.db)) : QStringLiteral("out of memory");
        throw oraError(1157, QStringLiteral("cannot identify/lock data file - cannot open \"%1\": %2").arg(options.file, msg));
    }
    sqlite3_extended_result_codes(d.db, 0);
    // With this setting on, SQLite may take an unknown name in double quotes for a string literal,
    // and a misspelt column would go unnoticed.
    sqlite3_db_config(d.db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(d.db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // SQLite waits up to 5 seconds for a lock held by another connection before it reports the
    // failure, which mapSqliteError turns into ORA-00054.
    sqlite3_busy_timeout(d.db, 5000);
    d.catalog = std::make_unique<Catalog>(d.db);
    try {
        // Both settings belong to the connection and not to the file, so each open sets them
        // again. LIKE then tells upper from lower case, as in Oracle.
        d.exec("PRAGMA foreign_keys = ON; PRAGMA case_sensitive_like = ON;");
        // An empty file name counts as memory too, because SQLite then opens a private temporary
        // database that is gone after closing.
        const bool memory = options.file == QLatin1String(":memory:") || options.file.contains(QLatin1String("mode=memory")) ||
                            options.file.isEmpty();
        // WAL with a sync at every commit: a committed order survives a power failure
        if (!memory) d.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;");
        // These tables keep sequences, temporary table DDL, users, roles, triggers and other
        // definitions inside the database file. IF NOT EXISTS lets the same script run on new and
        // existing files. SQLite reads a file only when it is first used, so one that is no
        // database fails inside this try block and not at the open call.
        d.exec("CREATE TABLE IF NOT EXISTS \"ORA$SEQUENCE\" (NAME TEXT PRIMARY KEY, VALUE NUMERIC, INCREMENT NUMERIC NOT NULL,"
               " START_WITH NUMERIC NOT NULL, MIN_VALUE NUMERIC, MAX_VALUE NUMERIC, CYCLE INTEGER NOT NULL DEFAULT 0);"
               "CREATE TABLE IF NOT EXISTS \"ORA$GTT\" (NAME TEXT PRIMARY KEY, DDL TEXT NOT NULL, DELETE_ROWS INTEGER NOT NULL);"
               "CREATE TABLE IF NOT EXISTS \"ORA$DEFAULT\" (TABLE_NAME TEXT NOT NULL, COLUMN_NAME TEXT NOT NULL, EXPR TEXT NOT NULL);"
               "CREATE TABLE IF NOT EXISTS \"ORA$COLTYPE\" (TABLE_NAME TEXT NOT NULL, COLUMN_NAME TEXT NOT NULL, DECL TEXT NOT NULL);"
               "CREATE TABLE IF NOT EXISTS \"ORA$CONSTRAINT\" (NAME TEXT NOT NULL, TABLE_NAME TEXT NOT NULL, TYPE TEXT NOT NULL, COLUMNS TEXT);"
               "CREATE TABLE IF NOT EXISTS \"ORA$USER\" (USER_ID INTEGER PRIMARY KEY, NAME TEXT NOT NULL UNIQUE, SALT BLOB, HASH BLOB,"
               " ITERATIONS INTEGER);"
               "CREATE TABLE IF NOT EXISTS \"ORA$ROLE\" (NAME TEXT PRIMARY KEY, SALT BLOB, HASH BLOB, ITERATIONS INTEGER);"
               "CREATE TABLE IF NOT EXISTS \"ORA$ROLE_GRANT\" (ROLE TEXT NOT NULL, GRANTEE TEXT NOT NULL, PRIMARY KEY (ROLE, GRANTEE));"
               "CREATE TABLE IF NOT EXISTS \"ORA$TRIGGER\" (NAME TEXT PRIMARY KEY, TABLE_NAME TEXT NOT NULL, BEFORE_ROW INTEGER NOT NULL,"
               " EVENTS INTEGER NOT NULL, UPDATE_COLUMNS TEXT, NEW_NAME TEXT NOT NULL, OLD_NAME TEXT NOT NULL, WHEN_TEXT TEXT,"
               " BODY TEXT NOT NULL, ENABLED INTEGER NOT NULL DEFAULT 1);");
    } catch (const base::EDatabaseError& e) {
        throw oraError(1157, QStringLiteral("cannot identify/lock data file - \"%1\" is not a usable database (%2)").arg(options.file, e.Message()));
    }
    // Functions and modules receive the address of Impl, so it must stay in place for as long as
    // the connection lives.
    registerFunctions(d.db, &d);
    registerTableFunctionModule(d.db, &d);
    registerNumberListModule(d.db, &d);
    registerTriggerFunctions(d.db, &d);

    // the user
    d.trusted = options.trusted;
    // Names are compared in upper case, which is how CreateUser stores them. A trusted open
    // without a name works as TORQA.
    QString user = options.user.trimmed().toUpper();
    if (user.isEmpty() && options.trusted) user = QStringLiteral("TORQA");
    bool known = false;
    PasswordHash stored;
    {
        sqlite3_stmt* st = d.prepareInternal(QStringLiteral("SELECT USER_ID, SALT, HASH, ITERATIONS FROM \"ORA$USER\" WHERE NAME = ?1"));
        const QByteArray u = user.toUtf8();
        sqlite3_bind_text(st, 1, u.constData(), u.size(), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            known = true;
            d.uid = sqlite3_column_int64(st, 0);
            // The bytes are copied because the reset below invalidates the column pointers. A user
            // row without a hash leaves stored.hash empty, which verifyPassword refuses.
            stored.salt = QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 1)), sqlite3_column_bytes(st, 1));
            stored.hash = QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 2)), sqlite3_column_bytes(st, 2));
            stored.iterations = sqlite3_column_int(st, 3);
        }
        sqlite3_reset(st);
    }
    // An unknown name and a wrong password end in the same message.
    if (!options.trusted && (!known || !verifyPassword(options.password, stored)))
        throw oraError(1017, QStringLiteral("invalid username/password; logon denied"));
    d.user = user;
    // The temporary tables are created from the catalog, so it must be up to date first.
    d.catalog->refreshIfChanged();
    d.ensureTemporaryTables();
    return s;
}

sqlite3* Session::handle() const { return d->db; }
QString Session::user() const { return d->user; }
int64_t Session::uid() const { return d->uid; }
SessionState& Session::state() { return d->state; }
void Session::setServerClock(std::function<double()> clock) { d->clock = std::move(clock); }
// An installed clock replaces the machine's time; either way the result is rounded to whole
// seconds.
double Session::sysdate() const { return wholeSeconds(d->clock ? d->clock() : realServerClock()); }
void Session::setStatementLog(std::function<void(const QString&)> log) { d->log = std::move(log); }
int Session::cachedStatements() const { return int(d->cache.size()); }

const ServerRoutine* Session::findRoutine(const QString& name) const { return ServerRegistry::global().resolve(name); }

Variant Session::callRoutine(const QString& name, std::vector<Variant>& args) {
    QString qualified;
    const ServerRoutine* r = ServerRegistry::global().resolve(name, &qualified);
    // An entry registered without a callable is reported as undeclared, like a missing one.
    if (!r || !r->call)
        throwOra(6550, QStringLiteral("line 1, column 7:\nPLS-00201: identifier '%1' must be declared").arg(name.toUpper()));
    if (args.size() > r->params.size())
        throwOra(6550, QStringLiteral("line 1, column 7:\nPLS-00306: wrong number or types of arguments in call to '%1'")
                           .arg(qualified.mid(qualified.lastIndexOf(QLatin1Char('.')) + 1)));
    // The routine gets one slot per declared parameter, and args shrinks back to the caller's
    // count afterwards. With three parameters and one argument, the routine sees three values and
    // the caller keeps one.
    const size_t given = args.size();
    args.resize(r->params.size());  // missing trailing arguments are Null
    Variant v = r->call(*this, args);
    args.resize(given);
    return v;
}

namespace {

// Prepares each translated step and, for a query, works out names and types of its columns. If a
// step fails, the handles already stored in c are released by its destructor.
void prepareAll(Session::Impl* d, CachedStatement& c, const QString& original) {
    // DDL steps depend on each other (DROP VIEW then CREATE VIEW): prepared as they run
    if (c.tr.kind == Translation::Kind::Ddl) return;
    for (const QString& sql : c.tr.sql) {
        sqlite3_stmt* st = nullptr;
        const QByteArray u = sql.toUtf8();
        // The PERSISTENT flag tells SQLite that the handle will be kept and reused for long, as
        // the cache does.
        if (sqlite3_prepare_v3(d->db, u.constData(), u.size(), SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
            const QString msg = QString::fromUtf8(sqlite3_errmsg(d->db));
            sqlite3_finalize(st);
            // An exception held in pendingError is thrown in place of the one built from SQLite's
            // message. It is cleared first, or a later, unrelated failure would report it again.
            if (d->pendingError) {
                auto p = d->pendingError;
                d->pendingError = nullptr;
                std::rethrow_exception(p);
            }
            throw mapSqliteError(d, msg, &c.tr, redactSecrets(original));
        }
        c.stmts.push_back(st);
    }
    if (c.tr.kind == Translation::Kind::Query && !c.stmts.empty()) {
        sqlite3_stmt* st = c.stmts.front();
        const int n = sqlite3_column_count(st);
        // The translator's types are matched to columns by position, so they are used only if
        // their number equals SQLite's column count. Otherwise, or when a type is not known, the
        // declared type of the column decides, and an expression without one stays Unknown.
        const bool staticKnown = int(c.tr.columnTypes.size()) == n;
        for (int i = 0; i < n; ++i) {
            Column col;
            col.name = QString::fromUtf8(sqlite3_column_name(st, i));
            const char* decl = sqlite3_column_decltype(st, i);
            col.declType = decl ? QString::fromUtf8(decl) : QString();
            Kind k = Kind::Unknown;
            QString bind;
            if (staticKnown && c.tr.columnTypes[size_t(i)].known()) {
                k = c.tr.columnTypes[size_t(i)].kind;
                bind = c.tr.columnTypes[size_t(i)].bind;
            } else if (!col.declType.isEmpty()) {
                k = kindOfDeclType(col.declType);
            }
            // Kind::Bind means that the column's type follows the value of a bind variable. That
            // value is not known at this point, so run fills in the type at each execution, using
            // bindKinds.
            if (k == Kind::Bind) col.type = Variant::Type::Null;
            else col.type = variantTypeOf(k);
            c.columns.push_back(col);
            c.kinds.push_back(k);
            c.bindKinds.push_back(bind);
            if (k == Kind::Bind) c.hasBindKinds = true;
        }
    }
}

}  // namespace

// Translation and preparation of one text; commands and DDL are not kept.
static std::shared_ptr<CachedStatement> statementFor(Session::Impl* d, const QString& sql, bool* cached) {
    // A cached entry that is running cannot be stepped by a second user at the same time. A nested
    // run of the same text therefore falls through and prepares its own copy.
    if (auto it = d->cache.find(sql); it != d->cache.end()) {
        std::shared_ptr<CachedStatement> c = it.value();
        if (!c->inUse) {
            *cached = true;
            return c;
        }
    }
    // Changed definitions may invalidate the cached translations, so the whole cache goes.
    // Statements that are running survive, because run and executeArray hold a shared_ptr to
    // theirs.
    if (d->catalog->refreshIfChanged()) {
        d->ensureTemporaryTables();
        d->cache.clear();
    }
    TranslateContext ctx;
    ctx.catalog = d->catalog.get();
    ctx.user = d->user;
    ctx.trusted = d->trusted;
    ctx.tableFunction = [d](const QString& routine, std::vector<Column>* cols) { return tableFunctionModule(d, routine, cols); };
    auto c = std::make_shared<CachedStatement>();
    try {
        c->tr = translateStatement(sql, ctx);
    } catch (const base::EDatabaseError& e) {
        QString msg = e.Message();
        // a syntax error next to a password must not show it
        if (sql.contains(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive)) {
            const int near = msg.indexOf(QLatin1String(" (near"));
            if (near > 0) msg = msg.left(near);
        }
        throw base::EDatabaseError(msg, redactSecrets(sql), e.oraCode());
    }
    prepareAll(d, *c, sql);
    const bool keep = c->tr.kind == Translation::Kind::Query || c->tr.kind == Translation::Kind::Dml;
    *cached = false;
    // The key can still be taken by a running entry with the same text; that entry stays and the
    // new copy lives only as long as its caller holds it. At 2000 entries the idle ones are
    // dropped together.
    if (keep && !d->cache.contains(sql)) {
        if (d->cache.size() >= 2000) {
            // a module that builds texts on the fly must not grow the cache without end
            for (auto it = d->cache.begin(); it != d->cache.end();) it = it.value()->inUse ? std::next(it) : d->cache.erase(it);
        }
        d->cache.insert(sql, c);
        *cached = true;
    }
    return c;
}

// Nothing is run, but the text is translated and prepared and may enter the cache, so errors of
// those steps surface here as well.
QString Session::translate(const QString& sql) {
    bool cached = false;
    auto c = statementFor(d.get(), sql, &cached);
    QStringList parts;
    for (const auto& s : c->tr.sql) parts << s;
    return parts.join(QStringLiteral(";\n"));
}

QStringList Session::translatedBinds(const QString& sql) {
    bool cached = false;
    auto c = statementFor(d.get(), sql, &cached);
    QStringList names;
    for (const auto& n : c->tr.bindNames) names << n;
    return names;
}

void Session::check(const QString& sql) {
    if (isBlock(sql)) {
        if (!blockRunner()) throwOra(6550, QStringLiteral("line 1, column 1:\nPL/SQL is not available (no interpreter installed)"));
        Binds b;
        // The last argument separates checking a block (true) from running it (false, as in
        // execute).
        blockRunner()(*this, sql, b, true);
        return;
    }
    bool cached = false;
    // Translating and preparing is the whole check. The steps of a DDL statement are translated
    // but not prepared, so errors that SQLite would find in them do not show up here.
    statementFor(d.get(), sql, &cached);
}

namespace {

// Marks a statement as running and undoes that in the destructor, also when an exception passes
// through. While it lives, the cache does not hand out this entry, bindValue reads these binds,
// and the raised depth selects the savepoint name. The statement and the binds must outlive it, so
// it is declared after the shared_ptr that holds the statement.
struct StatementScope {
    Session::Impl* d;
    CachedStatement* c;
    const Translation* outerDml;
    StatementScope(Session::Impl* dd, CachedStatement* cc, Binds* b) : d(dd), c(cc), outerDml(dd->plainDml) {
        c->inUse = true;
        d->bindStack.push_back(b);
        ++d->statementDepth;
        // what the guard triggers compare with (TRUNCATE's DELETE is DDL: no triggers fire)
        d->plainDml = c->tr.kind == Translation::Kind::Dml && !c->tr.rowPlan ? &c->tr : nullptr;
    }
    ~StatementScope() {
        // The handles are reset before inUse is cleared, so the next user of the cache entry finds
        // them at their start.
        for (sqlite3_stmt* s : c->stmts) sqlite3_reset(s);
        c->inUse = false;
        d->bindStack.pop_back();
        --d->statementDepth;
        // Hands plainDml back to the statement around this one, which goes on running.
        d->plainDml = outerDml;
    }
};

}  // namespace

ExecResult Session::execute(const QString& sql, Binds& binds) {
    if (d->log) d->log(redactSecrets(sql));
    if (isBlock(sql)) {
        if (!blockRunner()) throwOra(6550, QStringLiteral("line 1, column 1:\nPL/SQL is not available (no interpreter installed)"));
        if (binds.hasNumberLists()) throwOra(3001, QStringLiteral("unimplemented feature: a collection bound to a PL/SQL block"));
        return blockRunner()(*this, sql, binds, false);
    }
    try {
        return run(sql, binds, nullptr);
    } catch (const base::EDatabaseError& e) {
        // Only the marker for an outdated translation leads to a second run; other errors reach
        // the caller unchanged.
        if (e.oraCode() != -1 || e.Message() != QLatin1String(staleStatementMarker())) throw;
    }
    // Another session gave the table row triggers after this text was translated: the guard
    // stopped it (and the statement was undone); translate again and run it once more.
    d->catalog->invalidate();
    // Idle translations are dropped, or the second run would find the same outdated one in the
    // cache. Entries in use belong to statements further out and must stay.
    for (auto it = d->cache.begin(); it != d->cache.end();) it = it.value()->inUse ? std::next(it) : d->cache.erase(it);
    try {
        return run(sql, binds, nullptr);
    } catch (const base::EDatabaseError& e) {
        // A second marker means that translating again did not help. It becomes ORA-04098 instead
        // of another attempt.
        if (e.oraCode() != -1) throw;
        throw oraError(4098, QStringLiteral("trigger definitions of the table are inconsistent; statement cannot run"), redactSecrets(sql));
    }
}

std::vector<Column> Session::forEachRow(const QString& sql, Binds& binds, const std::function<void(const std::vector<Variant>&)>& row) {
    if (d->log) d->log(redactSecrets(sql));
    if (isBlock(sql)) throwOra(900, QStringLiteral("invalid SQL statement: forEachRow takes a query"));
    // run hands each row to the callback in a buffer that it reuses, so the callback must copy
    // what it wants to keep. The result then carries the columns but no rows.
    ExecResult r = run(sql, binds, &row);
    if (!r.isQuery) throwOra(900, QStringLiteral("invalid SQL statement: forEachRow takes a query"));
    return std::move(r.resultSet.columns);
}

// The common path of execute and forEachRow. If sink is not null, it receives the rows and the
// result set stays without them.
ExecResult Session::run(const QString& sql, Binds& binds, const std::function<void(const std::vector<Variant>&)>* sink) {
    bool cached = false;
    // The holder keeps the statement alive when nested work clears the cache while this one is
    // still running.
    std::shared_ptr<CachedStatement> holder = statementFor(d.get(), sql, &cached);
    CachedStatement& c = *holder;
    const Translation& tr = c.tr;
    ExecResult result;
    if (!d->mutating.empty()) d->checkMutating(tr);

    // Commands such as COMMIT or SAVEPOINT act on the transaction itself, so they are done before
    // any statement savepoint is taken.
    if (tr.kind == Translation::Kind::Command) {
        d->runCommand(tr);
        return result;
    }
    if (tr.kind == Translation::Kind::Ddl) {
        // DDL commits the open transaction, which a trigger must not do to the statement that
        // fired it.
        if (d->triggerDepth > 0) throwOra(4092, QStringLiteral("cannot COMMIT in a trigger"));
        if (!tr.checkBlock.isEmpty()) {
            // a trigger's body compiles when it is created: a missing table fails the CREATE
            if (!blockRunner()) throwOra(6550, QStringLiteral("line 1, column 1:\nPL/SQL is not available (no interpreter installed)"));
            Binds none;
            blockRunner()(*this, tr.checkBlock, none, true);
        }
        // DDL commits what is pending first, as Oracle does
        if (!sqlite3_get_autocommit(d->db)) commit();
    }

    StatementScope scope(d.get(), &c, &binds);
    // The clock is read once, so the whole statement works with a single SYSDATE. A nested
    // statement may set its own, which is why the outer value is saved here and restored on
    // success and on failure.
    const double savedSysdate = d->statementSysdate;
    if (tr.usesSysdate) d->statementSysdate = sysdate();
    // Statement atomicity: SQLite gives it to a single statement that commits by itself;
    // inside a transaction, for several steps, or when routines may write, a savepoint does.
    // (A query inside a transaction writes nothing, so it needs none; nor does a plain
    // single-row INSERT ... VALUES: every check that fails it runs before its one write, and
    // SQLite undoes a failed statement by itself, leaving the transaction open.)
    const bool needSavepoint = c.stmts.size() > 1 || tr.mayWrite || tr.kind == Translation::Kind::Ddl ||
                               (tr.advancesSequence && sqlite3_get_autocommit(d->db)) ||
                               (tr.kind == Translation::Kind::Dml && !tr.singleRowInsert && !sqlite3_get_autocommit(d->db));
    // StatementScope has already raised the depth, so an outermost statement uses level 1 and one
    // nested in it level 2. Outside a transaction SAVEPOINT opens one, and releasing that
    // savepoint commits it.
    const Session::Impl::SavepointSql* sp = needSavepoint ? &d->statementSavepoint(d->statementDepth) : nullptr;
    if (sp) d->execPrepared(sp->begin);
    // commit and rollback raise this counter. If it has changed by the end, the savepoint vanished
    // together with its transaction and must be neither released nor rolled back to.
    const int generation = d->generation;
    try {
        if (tr.kind == Translation::Kind::Ddl) {
            // prepareAll left c.stmts empty for DDL, so the steps run here one after the other,
            // and the loop over prepared statements further down has nothing to do.
            for (const QString& step : tr.sql) {
                char* err = nullptr;
                if (sqlite3_exec(d->db, step.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
                    const QString msg = err ? QString::fromUtf8(err) : QString();
                    sqlite3_free(err);
                    throw mapSqliteError(d.get(), msg, &tr, redactSecrets(sql));
                }
            }
        }
        if (tr.rowPlan) result.rowsAffected = d->runRowPlan(c, binds);
        else for (sqlite3_stmt* st : c.stmts) {
            const int np = sqlite3_bind_parameter_count(st);
            for (int k = 1; k <= np; ++k) bindParameter(st, k, tr, binds);
            if (tr.kind == Translation::Kind::Query) {
                const int n = int(c.columns.size());
                result.isQuery = true;
                result.resultSet.columns = c.columns;
                const std::vector<Kind>* kindsP = &c.kinds;
                std::vector<Kind> resolved;
                // These columns take their type from the value bound in this run. The change is
                // made in copies, because the cached entry serves later runs too, where the same
                // name may hold a date one time and text the next.
                if (c.hasBindKinds) {
                    resolved = c.kinds;
                    for (int i = 0; i < n; ++i) {
                        if (resolved[size_t(i)] == Kind::Bind) {
                            resolved[size_t(i)] = kindOfVariant(binds.get(c.bindKinds[size_t(i)]));
                            result.resultSet.columns[size_t(i)].type = variantTypeOf(resolved[size_t(i)]);
                        }
                    }
                    kindsP = &resolved;
                }
                const std::vector<Kind>& kinds = *kindsP;
                int rc;
                if (sink) {
                    // streaming: one row buffer, reused
                    std::vector<Variant> row;
                    row.resize(size_t(n));
                    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                        for (int i = 0; i < n; ++i) row[size_t(i)] = columnValue(st, i, kinds[size_t(i)]);
                        (*sink)(row);
                    }
                } else {
                    // the values go straight into the result's one block, reserved for as
                    // many rows as the last run had: no allocation per row, no regrowth
                    Rows& rows = result.resultSet.rows;
                    rows.setWidth(size_t(n));
                    // Only a hint from the previous run, so a larger result still fits and a
                    // smaller one just leaves room unused. The first run has no history to go by.
                    rows.reserve(c.lastRowCount);
                    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
                        for (int i = 0; i < n; ++i) rows.appendValue(columnValue(st, i, kinds[size_t(i)]));
                    c.lastRowCount = rows.size();
                }
                if (rc != SQLITE_DONE) throw mapSqliteError(d.get(), QString::fromUtf8(sqlite3_errmsg(d->db)), &tr, redactSecrets(sql));
            } else {
                int rc;
                // Rows that a step returns are read and dropped; what counts is that the statement
                // runs to its end.
                while ((rc = sqlite3_step(st)) == SQLITE_ROW) {}
                if (rc != SQLITE_DONE) throw mapSqliteError(d.get(), QString::fromUtf8(sqlite3_errmsg(d->db)), &tr, redactSecrets(sql));
                // sqlite3_changes64 reports the last statement alone, so a translation in several
                // steps adds the counts up: 3 rows and then 2 rows give 5.
                if (tr.kind == Translation::Kind::Dml) result.rowsAffected += sqlite3_changes64(d->db);
            }
            sqlite3_reset(st);
        }
        if (sp && generation == d->generation) d->execPrepared(sp->release);
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        // As in prepareAll, a held exception takes the place of the current one and is cleared.
        if (d->pendingError) {
            error = d->pendingError;
            d->pendingError = nullptr;
        }
        // Cursors are closed before the savepoint is rolled back, so none stays open on data that
        // is being undone.
        for (sqlite3_stmt* s : c.stmts) sqlite3_reset(s);
        // SQLite rolls back the whole transaction by itself on some errors, such as a full disk.
        // Autocommit is then on again and no savepoint is left to return to.
        if (sp && generation == d->generation && !sqlite3_get_autocommit(d->db)) {
            // the failed statement is undone alone; the transaction stays usable
            try {
                // ROLLBACK TO undoes the changes but leaves the savepoint in place, so it has to
                // be released as well. If the savepoint had opened the transaction, the release
                // also ends it.
                d->execPrepared(sp->rollback);
                d->execPrepared(sp->release);
            } catch (const base::EDatabaseError&) {
                // the connection lost the savepoint with the failure; the original error is what counts
            }
        }
        d->statementSysdate = savedSysdate;
        try {
            std::rethrow_exception(error);
        } catch (const base::EDatabaseError& e) {
            // Errors raised further down without a statement text get it here, with passwords
            // masked. A code of 0 is replaced by the one read from the message.
            if (e.statement().isEmpty()) throw base::EDatabaseError(e.Message(), redactSecrets(sql), e.oraCode() ? e.oraCode() : oraCodeOf(e.Message()));
            throw;
        }
    }
    d->statementSysdate = savedSysdate;
    // Reached only after success. The next commit then empties the tables that are defined with
    // delete on commit.
    if (tr.touchesTemporary) d->deleteRowsTables.insert(tr.targetTable);
    // With autocommit on, no transaction is left open, so the work due at commit is done now and
    // does not wait for a call of commit().
    if (sqlite3_get_autocommit(d->db)) d->afterCommit();
    if (tr.kind == Translation::Kind::Ddl) {
        // The catalog is reloaded before the temporary tables are created from it, and idle
        // translations made from the old definitions are dropped. Entries in use stay for the
        // statements that are running them.
        d->catalog->invalidate();
        d->catalog->refreshIfChanged();
        d->ensureTemporaryTables();
        for (auto it = d->cache.begin(); it != d->cache.end();) it = it.value()->inUse ? std::next(it) : d->cache.erase(it);
    }
    return result;
}

int64_t Session::executeArray(const QString& sql, const Binds& binds, const QStringList& names, const Rows& rows) {
    // A wrong width is a mistake in the calling code, hence std::invalid_argument and no ORA
    // error. Without rows the width is not checked, and the result is 0 further down.
    if (rows.width() != size_t(names.size()) && !rows.empty())
        throw std::invalid_argument("ora::Session::executeArray: rows wider or narrower than the names");
    if (isBlock(sql)) throwOra(900, QStringLiteral("invalid SQL statement: array execution takes one DML statement"));
    if (rows.empty()) return 0;
    bool cached = false;
    std::shared_ptr<CachedStatement> holder = statementFor(d.get(), sql, &cached);
    CachedStatement& c = *holder;
    const Translation& tr = c.tr;
    if (tr.kind != Translation::Kind::Dml) throwOra(900, QStringLiteral("invalid SQL statement: array execution takes one DML statement"));
    if (tr.rowPlan || c.stmts.size() != 1 || tr.usesSysdate) {
        // row triggers, several steps or the clock per run: statement by statement, under one
        // savepoint so that the rows still go in together or not at all
        Binds each = binds;
        // No StatementScope covers this loop, so the depth is raised by hand and must be lowered
        // on both ways out. The statements that execute runs then work a level deeper and use
        // other savepoint names.
        ++d->statementDepth;
        const Session::Impl::SavepointSql& sp = d->statementSavepoint(d->statementDepth);
        int64_t total = 0;
        try {
            d->execPrepared(sp.begin);
            const int generation = d->generation;
            try {
                for (const auto row : rows) {
                    for (qsizetype k = 0; k < names.size(); ++k) each.set(names[k], row[size_t(k)]);
                    // Going through execute means that each row is logged, gets its own SYSDATE
                    // and can be translated again if its translation is outdated.
                    total += execute(sql, each).rowsAffected;
                }
                if (generation == d->generation) d->execPrepared(sp.release);
            } catch (...) {
                if (generation == d->generation && !sqlite3_get_autocommit(d->db)) {
                    try {
                        d->execPrepared(sp.rollback);
                        d->execPrepared(sp.release);
                    } catch (const base::EDatabaseError&) {
                    }
                }
                throw;
            }
        } catch (...) {
            --d->statementDepth;
            throw;
        }
        --d->statementDepth;
        if (sqlite3_get_autocommit(d->db)) d->afterCommit();
        return total;
    }
    if (d->log) d->log(redactSecrets(sql));
    if (!d->mutating.empty()) d->checkMutating(tr);
    sqlite3_stmt* st = c.stmts.front();
    // where each parameter's value comes from: a column of the row (>= 0) or `binds` (-1)
    const int np = sqlite3_bind_parameter_count(st);
    // Worked out once, so the loop over the rows looks up no names. With parameters A, B, C and
    // row names C, A the result is {1, -1, 0}. A name found in both places takes the row's value.
    std::vector<int> fromRow(size_t(np), -1);
    for (int k = 1; k <= np; ++k) {
        const QString& name = tr.bindNames[size_t(k - 1)];
        for (qsizetype j = 0; j < names.size(); ++j)
            if (names[j].compare(name, Qt::CaseInsensitive) == 0) { fromRow[size_t(k - 1)] = int(j); break; }
        if (fromRow[size_t(k - 1)] >= 0) {
            // A row holds plain values, so none of its columns can stand in for a collection.
            if (std::find(tr.collectionBinds.begin(), tr.collectionBinds.end(), name) != tr.collectionBinds.end())
                throwOra(22905, QStringLiteral("cannot access rows from a non-nested table item (:%1 is bound to a value, not a collection)").arg(name));
            continue;
        }
        // Checked before the savepoint is taken, so a missing bind fails before any row is
        // written.
        if (!binds.has(name)) throwOra(1008, QStringLiteral("not all variables bound"));
    }
    Binds view = binds;  // what nested work (guard triggers, routines) sees of this statement
    StatementScope scope(d.get(), &c, &view);
    const Session::Impl::SavepointSql& sp = d->statementSavepoint(d->statementDepth);
    d->execPrepared(sp.begin);
    const int generation = d->generation;
    int64_t total = 0;
    try {
        // Bound once before the loop: sqlite3_reset keeps bindings, so these values hold for each
        // row and only the row's own values are bound again.
        for (int k = 1; k <= np; ++k)
            if (fromRow[size_t(k - 1)] < 0) bindParameter(st, k, tr, view);
        for (const auto row : rows) {
            for (int k = 1; k <= np; ++k)
                if (fromRow[size_t(k - 1)] >= 0) bindVariant(st, k, row[size_t(fromRow[size_t(k - 1)])]);
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {}
            if (rc != SQLITE_DONE) throw mapSqliteError(d.get(), QString::fromUtf8(sqlite3_errmsg(d->db)), &tr, redactSecrets(sql));
            total += sqlite3_changes64(d->db);
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // this must come before the next row.
            sqlite3_reset(st);
        }
        if (generation == d->generation) d->execPrepared(sp.release);
    } catch (...) {
        // Same steps as in run, but the savepoint covers the whole array: if the third of five
        // rows fails, the first two are undone with it.
        std::exception_ptr error = std::current_exception();
        if (d->pendingError) {
            error = d->pendingError;
            d->pendingError = nullptr;
        }
        sqlite3_reset(st);
        if (generation == d->generation && !sqlite3_get_autocommit(d->db)) {
            try {
                d->execPrepared(sp.rollback);
                d->execPrepared(sp.release);
            } catch (const base::EDatabaseError&) {
            }
        }
        try {
            std::rethrow_exception(error);
        } catch (const base::EDatabaseError& e) {
            if (e.statement().isEmpty()) throw base::EDatabaseError(e.Message(), redactSecrets(sql), e.oraCode() ? e.oraCode() : oraCodeOf(e.Message()));
            throw;
        }
    }
    // Noted once for the whole array and before the autocommit test, because afterCommit returns
    // early while the set is empty.
    if (tr.touchesTemporary) d->deleteRowsTables.insert(tr.targetTable);
    if (sqlite3_get_autocommit(d->db)) d->afterCommit();
    return total;
}

Variant Session::evaluate(const QString& expression, Binds& binds) {
    // The log is set aside so that evaluated expressions do not show up in it. It is restored
    // together with the text limit on success and on failure.
    auto log = std::move(d->log);
    d->log = nullptr;
    const qsizetype textLimit = d->textLimit;
    d->textLimit = kMaxPlsqlTextBytes;  // the interpreter's texts are PL/SQL VARCHAR2s
    ExecResult r;
    try {
        r = execute(QStringLiteral("SELECT ") + expression + QStringLiteral(" FROM DUAL"), binds);
    } catch (...) {
        d->log = std::move(log);
        d->textLimit = textLimit;
        throw;
    }
    d->log = std::move(log);
    d->textLimit = textLimit;
    // A query without a row or a column reads as Null.
    if (r.resultSet.rows.empty() || r.resultSet.rows[0].empty()) return {};
    return r.resultSet.rows[0][0];
}

// ---------------------------------------------------------------------------------------
// transactions

void Session::startTransaction() {
    // explicitTx records that the caller began a transaction. Autocommit alone cannot tell,
    // because an open savepoint switches it off as well. In that case no BEGIN is sent, as SQLite
    // does not nest transactions.
    if (d->explicitTx) throw base::EDatabaseError(QStringLiteral("A transaction is already active"));
    if (sqlite3_get_autocommit(d->db)) d->exec("BEGIN");
    d->explicitTx = true;
}

void Session::commit() {
    if (d->triggerDepth > 0) throwOra(4092, QStringLiteral("cannot COMMIT in a trigger"));
    if (!sqlite3_get_autocommit(d->db)) {
        char* err = nullptr;
        // If COMMIT fails, the throw comes before the state below is touched, so explicitTx and
        // the savepoint list still describe the open transaction.
        if (sqlite3_exec(d->db, "COMMIT", nullptr, nullptr, &err) != SQLITE_OK) {
            QString msg = err ? QString::fromUtf8(err) : QString();
            sqlite3_free(err);
            throw mapSqliteError(d.get(), msg, nullptr, QStringLiteral("COMMIT"));
        }
    }
    d->explicitTx = false;
    d->savepoints.clear();
    // Tells running statements that their savepoints are gone. afterCommit follows COMMIT, so a
    // commit that fails leaves the rows of the temporary tables in place.
    ++d->generation;
    d->afterCommit();
}

void Session::rollback() {
    if (d->triggerDepth > 0) throwOra(4092, QStringLiteral("cannot ROLLBACK in a trigger"));
    if (!sqlite3_get_autocommit(d->db)) sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
    d->explicitTx = false;
    d->savepoints.clear();
    ++d->generation;
    // Nothing was committed, so no rows have to be deleted; with the set empty, afterCommit
    // returns at once.
    d->deleteRowsTables.clear();
    d->afterCommit();
}

// Reports only a transaction begun with startTransaction, not one that was opened by a savepoint
// or by a statement.
bool Session::inTransaction() const { return d->explicitTx; }

namespace {
// SQLite names of user savepoints go by depth, so that the few statements that take and
// release them are prepared once whatever names the caller uses.
QString savepointAt(size_t depth) { return QStringLiteral("\"user$%1\"").arg(depth); }
}  // namespace

void Session::savepoint(const QString& name) {
    // The size of the list is the number of the new savepoint. The name is added only after SQLite
    // has accepted the savepoint, so list and connection stay in step.
    d->execCached(QStringLiteral("SAVEPOINT ") + savepointAt(d->savepoints.size()));
    d->savepoints.push_back(name.toUpper());
}

void Session::rollbackToSavepoint(const QString& name) {
    const QString n = name.toUpper();
    // Searches from the newest entry, so a name used twice means the later savepoint. For B in [A,
    // B, C], it.base() points at C, the distance is 2 and the depth is 1, which is "user$1".
    auto it = std::find(d->savepoints.rbegin(), d->savepoints.rend(), n);
    // An unknown name is ignored here; the ROLLBACK TO command tests for it beforehand and raises
    // ORA-01086.
    if (it == d->savepoints.rend()) return;
    const size_t depth = size_t(std::distance(d->savepoints.begin(), it.base()) - 1);
    d->execCached(QStringLiteral("ROLLBACK TO ") + savepointAt(depth));
    d->savepoints.resize(depth + 1);  // the nested ones are gone, this one stays
}

void Session::releaseSavepoint(const QString& name) {
    const QString n = name.toUpper();
    auto it = std::find(d->savepoints.rbegin(), d->savepoints.rend(), n);
    if (it == d->savepoints.rend()) return;
    const size_t depth = size_t(std::distance(d->savepoints.begin(), it.base()) - 1);
    d->execCached(QStringLiteral("RELEASE ") + savepointAt(depth));
    // A release removes the savepoint itself as well as those nested in it: releasing B from [A,
    // B, C] leaves [A].
    d->savepoints.resize(depth);
    // Releasing the outermost savepoint commits if no BEGIN came before it. The counter and the
    // temporary tables are then handled as in commit().
    if (sqlite3_get_autocommit(d->db)) {
        ++d->generation;
        d->afterCommit();
    }
}

// ---------------------------------------------------------------------------------------
// commands

void Session::Impl::runCommand(const Translation& tr) {
    using C = Translation::Command;
    // Runs one internal statement with args bound in order as ?1, ?2 and so on. The rows are
    // copied into QVariants, because the reset at the end invalidates SQLite's column pointers.
    // Callers read an empty result as "not found".
    auto one = [&](const QString& sql, const QList<QVariant>& args) {
        sqlite3_stmt* st = prepareInternal(sql);
        int k = 1;
        for (const QVariant& a : args) {
            if (a.typeId() == QMetaType::QByteArray) {
                const QByteArray b = a.toByteArray();
                sqlite3_bind_blob(st, k, b.constData(), b.size(), SQLITE_TRANSIENT);
            } else if (a.typeId() == QMetaType::Int || a.typeId() == QMetaType::LongLong) {
                sqlite3_bind_int64(st, k, a.toLongLong());
            } else if (a.isNull()) {
                sqlite3_bind_null(st, k);
            } else {
                const QByteArray u = a.toString().toUtf8();
                sqlite3_bind_text(st, k, u.constData(), u.size(), SQLITE_TRANSIENT);
            }
            ++k;
        }
        std::vector<std::vector<QVariant>> rows;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::vector<QVariant> row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER: row.emplace_back(qlonglong(sqlite3_column_int64(st, i))); break;
                case SQLITE_BLOB:
                    row.emplace_back(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i)));
                    break;
                case SQLITE_NULL: row.emplace_back(); break;
                default:
                    row.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
                }
            }
            rows.push_back(row);
        }
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) throw mapSqliteError(this, msg, nullptr, QString());
        return rows;
    };
    auto isUser = [&](const QString& u) { return !one(QStringLiteral("SELECT 1 FROM \"ORA$USER\" WHERE NAME = ?1"), {u}).empty(); };
    auto isRole = [&](const QString& r) { return !one(QStringLiteral("SELECT 1 FROM \"ORA$ROLE\" WHERE NAME = ?1"), {r}).empty(); };
    // Commands on users, roles and grants commit pending work first, as DDL does in run. Since
    // this goes through commit(), it raises ORA-04092 inside a trigger if a transaction is open.
    auto ddlCommit = [&]() {
        if (!sqlite3_get_autocommit(db)) self->commit();
    };
    switch (tr.command) {
    case C::None:
    case C::NoOp: return;
    case C::Commit: self->commit(); return;
    case C::Rollback: self->rollback(); return;
    case C::Savepoint: self->savepoint(tr.args[0]); return;
    case C::RollbackTo: {
        if (std::find(savepoints.begin(), savepoints.end(), tr.args[0].toUpper()) == savepoints.end())
            throwOra(1086, QStringLiteral("savepoint '%1' never established in this session or is invalid").arg(tr.args[0].toUpper()));
        self->rollbackToSavepoint(tr.args[0]);
        return;
    }
    case C::SetRole: {
        // Without a role name the command switches the enabled roles off.
        if (tr.args.isEmpty()) { state.enabledRoles.clear(); return; }
        const QString role = tr.args[0].toUpper();
        auto rows = one(QStringLiteral("SELECT SALT, HASH, ITERATIONS FROM \"ORA$ROLE\" WHERE NAME = ?1"), {role});
        if (rows.empty()) throwOra(1924, QStringLiteral("role '%1' not granted or does not exist").arg(role));
        if (isUser(user) && one(QStringLiteral("SELECT 1 FROM \"ORA$ROLE_GRANT\" WHERE ROLE = ?1 AND GRANTEE = ?2"), {role, user}).empty())
            throwOra(1924, QStringLiteral("role '%1' not granted or does not exist").arg(role));
        PasswordHash h;
        h.salt = rows[0][0].toByteArray();
        h.hash = rows[0][1].toByteArray();
        h.iterations = rows[0][2].toInt();
        // A role created without a password has no hash, and the check is skipped. Otherwise
        // args[1] must be "1" and args[2] must match the hash.
        if (!h.hash.isEmpty()) {
            if (tr.args[1] != QLatin1String("1") || !verifyPassword(tr.args[2], h))
                throwOra(1979, QStringLiteral("missing or invalid password for role '%1'").arg(role));
        }
        // The new role replaces the roles enabled before; it is not added to them.
        state.enabledRoles = QStringList{role};
        return;
    }
    case C::CreateUser: {
        ddlCommit();
        const QString u = tr.args[0].toUpper();
        // Users and roles share one set of names, since a grant refers to either by name alone.
        // CreateRole makes the same test.
        if (isUser(u) || isRole(u)) throwOra(1920, QStringLiteral("user name '%1' conflicts with another user or role name").arg(u));
        const PasswordHash h = hashPassword(tr.args[1]);
        // The id follows the highest one in the table: an empty table gives 99 + 1 = 100, and a
        // highest id of 104 gives 105.
        one(QStringLiteral("INSERT INTO \"ORA$USER\" (USER_ID, NAME, SALT, HASH, ITERATIONS) "
                           "VALUES ((SELECT coalesce(max(USER_ID), 99) + 1 FROM \"ORA$USER\"), ?1, ?2, ?3, ?4)"),
            {u, h.salt, h.hash, h.iterations});
        catalog->invalidate();
        return;
    }
    case C::AlterUser: {
        ddlCommit();
        const QString u = tr.args[0].toUpper();
        // In a session that is not trusted, users can change only their own password.
        if (!trusted && u != user) throwOra(1031, QStringLiteral("insufficient privileges"));
        if (!isUser(u)) throwOra(1918, QStringLiteral("user '%1' does not exist").arg(u));
        const PasswordHash h = hashPassword(tr.args[1]);
        one(QStringLiteral("UPDATE \"ORA$USER\" SET SALT = ?2, HASH = ?3, ITERATIONS = ?4 WHERE NAME = ?1"), {u, h.salt, h.hash, h.iterations});
        return;
    }
    case C::DropUser: {
        ddlCommit();
        const QString u = tr.args[0].toUpper();
        if (!isUser(u)) throwOra(1918, QStringLiteral("user '%1' does not exist").arg(u));
        one(QStringLiteral("DELETE FROM \"ORA$USER\" WHERE NAME = ?1"), {u});
        // Grants are stored by name, so a later user with the same name would inherit them if they
        // stayed.
        one(QStringLiteral("DELETE FROM \"ORA$ROLE_GRANT\" WHERE GRANTEE = ?1"), {u});
        catalog->invalidate();
        return;
    }
    case C::CreateRole: {
        ddlCommit();
        const QString r = tr.args[0].toUpper();
        if (isUser(r) || isRole(r)) throwOra(1921, QStringLiteral("role name '%1' conflicts with another user or role name").arg(r));
        // The hash columns stay NULL here, which SetRole reads as a role that needs no password.
        if (tr.args[1].isEmpty()) {
            one(QStringLiteral("INSERT INTO \"ORA$ROLE\" (NAME) VALUES (?1)"), {r});
        } else {
            const PasswordHash h = hashPassword(tr.args[1]);
            one(QStringLiteral("INSERT INTO \"ORA$ROLE\" (NAME, SALT, HASH, ITERATIONS) VALUES (?1, ?2, ?3, ?4)"), {r, h.salt, h.hash, h.iterations});
        }
        return;
    }
    case C::DropRole: {
        ddlCommit();
        const QString r = tr.args[0].toUpper();
        if (!isRole(r)) throwOra(1919, QStringLiteral("role '%1' does not exist").arg(r));
        one(QStringLiteral("DELETE FROM \"ORA$ROLE\" WHERE NAME = ?1"), {r});
        // Without this, a role created later under the same name would already be granted to the
        // old grantees.
        one(QStringLiteral("DELETE FROM \"ORA$ROLE_GRANT\" WHERE ROLE = ?1"), {r});
        return;
    }
    case C::Grant: {
        ddlCommit();
        const QStringList what = tr.args[0].split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QStringList grantees = tr.args[1].split(QLatin1Char(','), Qt::SkipEmptyParts);
        // The grantees are checked before the first insert, so an unknown name among them leaves
        // nothing granted.
        for (const QString& g : grantees)
            if (g != QLatin1String("PUBLIC") && !isUser(g) && !isRole(g))
                throwOra(1917, QStringLiteral("user or role '%1' does not exist").arg(g));
        static const QStringList systemRoles = {QStringLiteral("CONNECT"), QStringLiteral("RESOURCE"), QStringLiteral("DBA")};
        for (const QString& w : what) {
            // A role found in the table gets one record per grantee, and OR IGNORE makes a
            // repeated grant harmless. A word without a space that is neither such a role nor one
            // of the three system roles is an error.
            if (isRole(w)) {
                for (const QString& g : grantees)
                    one(QStringLiteral("INSERT OR IGNORE INTO \"ORA$ROLE_GRANT\" (ROLE, GRANTEE) VALUES (?1, ?2)"), {w, g});
            } else if (!w.contains(QLatin1Char(' ')) && !systemRoles.contains(w)) {
                throwOra(1919, QStringLiteral("role '%1' does not exist").arg(w));
            }
            // system privileges (CREATE SESSION, ...) need no record: every user may connect
        }
        return;
    }
    case C::AlterSession: {
        // args holds a name, its value, the next name and so on. The test on k + 1 keeps the loop
        // from reading past the end if the last name has no value.
        for (int k = 0; k + 1 < tr.args.size(); k += 2) {
            const QString p = tr.args[k].toUpper();
            const QString v = tr.args[k + 1];
            if (p == QLatin1String("NLS_DATE_FORMAT")) {
                formatDate(0, v, nls());  // a bad mask is an error of this statement
                state.nlsDateFormat = v;
            } else if (p == QLatin1String("NLS_NUMERIC_CHARACTERS")) {
                // Two different characters are required, such as ",.", since one character could
                // not serve both purposes when a number is read.
                if (v.size() != 2 || v[0] == v[1]) throwOra(12705, QStringLiteral("Cannot access NLS data files or invalid environment specified"));
                state.nlsNumericCharacters = v;
            } else if (p == QLatin1String("NLS_CURRENCY")) {
                state.nlsCurrency = v;
            } else if (p == QLatin1String("NLS_DATE_LANGUAGE") || p == QLatin1String("NLS_LANGUAGE")) {
                state.nlsDateLanguage = v.toUpper();
            } else if (p == QLatin1String("NLS_TERRITORY") || p == QLatin1String("NLS_SORT") || p == QLatin1String("NLS_COMP")) {
                // binary comparison and the Brazilian week are fixed here
            } else {
                throwOra(2248, QStringLiteral("invalid option for ALTER SESSION"));
            }
        }
        return;
    }
    }
}

}  // namespace ora
