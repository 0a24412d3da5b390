#pragma once
// An ERP database session on the embedded engine: Oracle SQL and PL/SQL in, Oracle's
// results out, on one SQLite file (":memory:" or a named in-memory database for tests).
//
// Ownership: the SQLite connection belongs to the Session. The data-aware layer
// (TDatabase/TQuery) talks to a Session; nothing above it sees SQLite.
//
// The dialect, in short (details in docs/architecture.md):
// - Names: a table SCHEMA.NAME is the SQLite table "SCHEMA.NAME"; an unqualified name looks
//   in the user's schema, then TORQA, then the other ERP schemas. Sequences, non-constant
//   column defaults, constraint names, global temporary tables, users and roles live in the
//   engine's ORA$ tables of the same file.
// - Values: numbers are SQLite numbers and come back as Float; DATE is a day number (days
//   since 1899-12-30, the fraction is the time) and comes back as Date; '' is NULL. Result
//   types come from the declared column types and the static type of each select-list
//   expression (a bind's own type for :X, :X + 1, TRUNC(:X)).
// - Conversions: text bound or written where a NUMBER/DATE is compared or stored is read with
//   the session's NLS settings (SessionState); NUMBER(p,s) rounds to s places on store.
// - Global temporary tables: each connection has its own TEMP copy (its own rows).
// - Row triggers (CREATE TRIGGER ... FOR EACH ROW, kept in ORA$TRIGGER): DML on a table that
//   has them runs row by row, BEFORE triggers may change :NEW, and an error in a trigger undoes
//   the whole statement ("ORA-20001: text" then ORA-06512/ORA-04088 lines). Statement-level
//   triggers and MERGE into a table with triggers are refused.
// - Limits: nesting beyond 200 levels (ORA-00036), texts beyond 4,000 bytes in SQL (ORA-01489;
//   32,767 and ORA-06502 for the PL/SQL interpreter's expressions), text after a statement
//   (ORA-00933); see docs/architecture.md.
// - Files run in WAL mode with synchronous = FULL: a commit is on disk when it returns.
// - Errors: EDatabaseError with "ORA-nnnnn: text" and oraCode(); statement texts in errors and
//   in the log have passwords replaced by ***.
// - Oracle's forms run as written: (+) outer joins (the refused forms give Oracle's errors),
//   COUNT/SUM/AVG(DISTINCT ...) OVER (PARTITION BY ...), SYS_CONTEXT('USERENV', ...).
// - A collection of numbers bound whole (Binds::setNumberList) is read as TABLE(:NAME).
// - Not supported (clear ORA-00900 errors): CONNECT BY, ROWNUM in a grouped query.
#include "platform/base/Exceptions.h"
#include "platform/base/Variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace ora {

using base::Variant;

// Bound values by name (":NAME" without the colon, compared without case; ":1" is "1").
// A text of length zero binds as NULL, as Oracle does. OUT parameters of a PL/SQL block
// are written back into the same map.
//
// A collection of numbers is bound whole, as an Oracle client binds a SYS.ODCINUMBERLIST: SQL
// reads it as a table, TABLE(:NAME), one row per element in the column COLUMN_VALUE (NUMBER).
// Elements: numbers; texts are read with the session's NLS settings (ORA-01722 when not a
// number) and '' is NULL; Null is NULL. A Null bound in its place is an empty collection. A
// collection where a value is expected is refused (ORA-00932), and so is a value other than
// Null where a collection is expected (ORA-22905).
class Binds {
public:
    using NumberList = std::vector<Variant>;
    void set(const QString& name, const Variant& value);  // replaces a collection of the name
    void setNumberList(const QString& name, NumberList values);  // replaces a value of the name
    bool has(const QString& name) const;
    Variant get(const QString& name) const;  // Null when absent (and for a collection)
    // The collection bound under the name; nullptr when none is.
    const NumberList* numberList(const QString& name) const;
    bool hasNumberLists() const { return !lists_.empty(); }
    // Keys upper-case; a collection's name is there too, with Null.
    const std::map<QString, Variant>& all() const { return values_; }

private:
    std::map<QString, Variant> values_;
    std::map<QString, std::shared_ptr<const NumberList>> lists_;  // shared by copies of the binds
};

struct Column {
    QString name;      // as the select list names it, upper-case for unquoted names
    QString declType;  // the column's declared Oracle type when it is a table column ("NUMBER", "DATE", ...), else empty
    Variant::Type type = Variant::Type::Null;  // what the values are (DATE columns give Date, NUMBER gives Float)
};

// The rows of a result: all values in one block, row after row, so that a large result costs
// a few allocations instead of one per row. Used like a vector of rows: rows[i][j], rows.at(i),
// size(), range-for; a row is a view of width() values (convertible to std::vector<Variant>).
// push_back takes a row's values: the first row sets the width (unless setWidth() did); a
// shorter row is completed with Nulls, a longer one throws std::length_error.
class Rows {
public:
    template <typename V>
    class RowView {
    public:
        RowView(V* values, size_t width) : p_(values), n_(width) {}
        size_t size() const { return n_; }
        bool empty() const { return n_ == 0; }
        V& operator[](size_t k) const { return p_[k]; }
        V& at(size_t k) const {
            if (k >= n_) throw std::out_of_range("ora::Rows: column index out of range");
            return p_[k];
        }
        V& front() const { return p_[0]; }
        V& back() const { return p_[n_ - 1]; }
        V* begin() const { return p_; }
        V* end() const { return p_ + n_; }
        std::vector<Variant> toVector() const { return std::vector<Variant>(p_, p_ + n_); }
        operator std::vector<Variant>() const { return toVector(); }
        operator RowView<const Variant>() const { return {p_, n_}; }

    private:
        V* p_;
        size_t n_;
    };
    using Row = RowView<Variant>;
    using ConstRow = RowView<const Variant>;

    template <typename Owner, typename R>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = R;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = R;
        Iterator(Owner* rows, size_t index) : rows_(rows), i_(index) {}
        R operator*() const { return (*rows_)[i_]; }
        Iterator& operator++() { ++i_; return *this; }
        Iterator operator++(int) { Iterator t = *this; ++i_; return t; }
        bool operator==(const Iterator& o) const { return i_ == o.i_; }
        bool operator!=(const Iterator& o) const { return i_ != o.i_; }

    private:
        Owner* rows_;
        size_t i_;
    };
    using iterator = Iterator<Rows, Row>;
    using const_iterator = Iterator<const Rows, ConstRow>;

    size_t size() const { return width_ == 0 ? count_ : values_.size() / width_; }
    bool empty() const { return size() == 0; }
    size_t width() const { return width_; }
    void setWidth(size_t width) { if (empty()) width_ = width; }
    void reserve(size_t rows) { values_.reserve(rows * width_); }
    void clear() { values_.clear(); count_ = 0; }

    Row operator[](size_t i) { return {values_.data() + i * width_, width_}; }
    ConstRow operator[](size_t i) const { return {values_.data() + i * width_, width_}; }
    Row at(size_t i) {
        if (i >= size()) throw std::out_of_range("ora::Rows: row index out of range");
        return (*this)[i];
    }
    ConstRow at(size_t i) const {
        if (i >= size()) throw std::out_of_range("ora::Rows: row index out of range");
        return (*this)[i];
    }
    Row front() { return at(0); }
    ConstRow front() const { return at(0); }
    Row back() { return at(size() - 1); }
    ConstRow back() const { return at(size() - 1); }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(std::vector<Variant>&& row) { append(std::make_move_iterator(row.begin()), row.size()); }
    void push_back(const std::vector<Variant>& row) { append(row.begin(), row.size()); }
    void push_back(std::initializer_list<Variant> row) { append(row.begin(), row.size()); }
    // One value of the row being built (after setWidth): rows grow by width() values.
    void appendValue(Variant&& v) { values_.push_back(std::move(v)); }

    // The rows as separate vectors (moved out); this becomes empty.
    std::vector<std::vector<Variant>> takeVectors();

private:
    template <typename It>
    void append(It first, size_t n) {
        if (width_ == 0 && values_.empty()) width_ = n;
        if (width_ == 0) { ++count_; return; }  // rows of no columns
        if (n > width_) throw std::length_error("ora::Rows: a row longer than the result's columns");
        for (size_t k = 0; k < n; ++k, ++first) values_.push_back(*first);
        for (size_t k = n; k < width_; ++k) values_.emplace_back();
    }
    std::vector<Variant> values_;
    size_t width_ = 0;
    size_t count_ = 0;  // rows of no columns
};

struct ResultSet {
    std::vector<Column> columns;
    Rows rows;
    int columnIndex(const QString& name) const;  // -1 when absent; no case
};

struct ExecResult {
    bool isQuery = false;     // a SELECT (or WITH) statement: rows are in resultSet
    ResultSet resultSet;
    int64_t rowsAffected = 0; // DML; also SQL%ROWCOUNT of the last DML in a block
};

// Per-session state that the server packages keep (current company, replication mode,
// NLS characters, package variables).
struct SessionState {
    double company = 1;
    bool replicationMode = false;
    QString nlsNumericCharacters = QStringLiteral(",.");  // decimal, group
    QString nlsDateFormat = QStringLiteral("DD/MM/YYYY");
    QString nlsCurrency = QStringLiteral("R$");
    // Month and day names of TO_CHAR/TO_DATE ('MONTH', 'MON', 'DAY', 'DY'): "BRAZILIAN PORTUGUESE"
    // or "AMERICAN"/"ENGLISH". 'D' counts the week from Sunday (1) as the Brazilian territory does.
    QString nlsDateLanguage = QStringLiteral("BRAZILIAN PORTUGUESE");
    QStringList enabledRoles;
    std::map<QString, Variant> packageVars;  // free-form state of server packages, key "PKG.VAR"
};

class Session;

// Server-side routines (the ERP's packages), implemented in C++ and registered by name
// ("TORQA.PKG_TORQA.GET_EMPRESA", "TORQA.SET_NLS_PARAMETERS"), compared without case.
enum class ParamMode { In, Out, InOut };

struct ServerRoutine {
    std::vector<ParamMode> params;  // modes by position; size is the arity (functions: IN only)
    bool isFunction = false;
    bool isTableFunction = false;
    // Static type of a function's value when it is not a number or text the engine can tell
    // by itself: Date makes SQL see a date (so TO_CHAR, date arithmetic and the result column
    // are dates). Null: unknown (numbers come back as Float, texts as Text).
    Variant::Type returnType = Variant::Type::Null;
    // args: one per parameter position; OUT/IN OUT entries may be written. The return
    // value of a function (Null for procedures). Errors are thrown as EDatabaseError
    // ("ORA-20001: ...").
    std::function<Variant(Session&, std::vector<Variant>& args)> call;
    // Table functions (used as TABLE(pkg.fn(args))): the rows and their columns.
    std::function<ResultSet(Session&, const std::vector<Variant>& args)> table;
    // Columns of a table function (name and declType are used). When empty, the engine asks
    // `table` once with every argument Null to learn them.
    std::vector<Column> tableColumns;
};

class ServerRegistry {
public:
    static ServerRegistry& global();
    void add(const QString& qualifiedName, ServerRoutine routine);
    const ServerRoutine* find(const QString& qualifiedName) const;  // nullptr when unknown
    // The name as written, or with the default schema TORQA in front; nullptr when unknown.
    const ServerRoutine* resolve(const QString& name, QString* qualifiedName = nullptr) const;

private:
    std::map<QString, ServerRoutine> routines_;  // keys upper-case
};

// Runs a PL/SQL block (installed by the PL/SQL interpreter; see platform/db/plsql). With
// checkOnly the block is parsed and its SQL translated, but nothing runs.
using BlockRunner = std::function<ExecResult(Session&, const QString& block, Binds& binds, bool checkOnly)>;
void setBlockRunner(BlockRunner runner);

struct OpenOptions {
    QString file;                 // path, ":memory:", or "file:NAME?mode=memory&cache=shared"
    QString user;                 // database user (upper-cased)
    QString password;             // checked against the users table unless trusted
    bool trusted = false;         // the host's own login: no password check
    // Trusted sessions may also run CREATE USER / CREATE ROLE / GRANT / ALTER USER of another
    // user; ordinary users get ORA-01031. An empty user of a trusted session is "TORQA".
};

// Builds an Oracle error: "ORA-01722: invalid number" with oraCode 1722 (text is what follows
// the colon). `statement` is kept for diagnosis (pass it without secrets).
base::EDatabaseError oraError(int code, const QString& text, const QString& statement = {});

// Length of a text in characters (code points), as Oracle counts VARCHAR2 lengths with
// character semantics: a character outside the basic plane (two UTF-16 units) counts one.
int characterLength(const QString& text);

// The statement text with secrets removed ("IDENTIFIED BY x" -> "IDENTIFIED BY ***"), as
// logs and error texts show it.
QString redactSecrets(const QString& sql);

class Session {
public:
    // Opens a session. Throws EDatabaseError ("ORA-01017: invalid username/password; logon denied")
    // for a wrong user or password, and a clear error for a file that cannot be opened.
    static std::unique_ptr<Session> open(const OpenOptions& options);
    ~Session();

    // Runs one Oracle SQL statement or PL/SQL block. Errors: EDatabaseError with the Oracle
    // text ("ORA-00942: table or view does not exist", "ORA-20001: ...").
    ExecResult execute(const QString& sql, Binds& binds);
    ExecResult execute(const QString& sql) { Binds b; return execute(sql, b); }

    // Runs a query and hands each row to `row` as it is read, without keeping the result (large
    // scans: exports, generators). The vector is reused from row to row. Returns the columns.
    std::vector<Column> forEachRow(const QString& sql, Binds& binds, const std::function<void(const std::vector<Variant>&)>& row);

    // Array DML: one INSERT/UPDATE/DELETE/MERGE run once for each row of `rows`, the names in
    // `names` bound to that row's values (rows.width() == names.size()), every other name from
    // `binds`. The text is translated and prepared once and the rows run as one statement: all
    // of them or, on an error, none (the transaction stays usable). Returns the rows affected.
    // Throws ORA-01008 for a name bound nowhere, ORA-00900 for a query, block or DDL.
    int64_t executeArray(const QString& sql, const Binds& binds, const QStringList& names, const Rows& rows);

    // Parses and translates a statement or block without running it; throws what execute
    // would throw for a syntax error or an unsupported construct.
    void check(const QString& sql);

    // Evaluates one expression as "SELECT <expression> FROM DUAL" (through the statement
    // cache, so a repeated expression is prepared once) and returns its value with the
    // expression's static type (a date expression gives Date, numbers Float). For the
    // PL/SQL interpreter: pass its variables as binds.
    Variant evaluate(const QString& expression, Binds& binds);

    // Calls a server routine (ServerRegistry) by name as written ("TORQA.PKG_TORQA.SET_EMPRESA",
    // any case; a name without schema is tried under TORQA too). OUT/IN OUT arguments are
    // written back into args. Unknown: ORA-06550 (PLS-00201); wrong argument count:
    // ORA-06550 (PLS-00306). Returns the function's value, Null for a procedure.
    Variant callRoutine(const QString& name, std::vector<Variant>& args);
    const ServerRoutine* findRoutine(const QString& name) const;

    // Explicit transaction; outside one each statement commits by itself. A statement that
    // fails inside a transaction (or inside a savepoint) is undone alone; the transaction
    // stays usable. The SQL statements COMMIT and ROLLBACK do the same as commit()/rollback().
    // DDL (CREATE/DROP/ALTER/GRANT) commits what is pending first, as Oracle does.
    void startTransaction();
    void commit();    // commits whatever is pending, drops every savepoint; no-op when nothing is
    void rollback();  // undoes whatever is pending, drops every savepoint
    bool inTransaction() const;  // an explicit transaction is open

    // Nestable savepoints (the PL/SQL interpreter's block atomicity). A savepoint taken
    // outside any transaction opens an implicit one: statements run while a savepoint is open
    // do not commit by themselves; releasing the outermost one commits (unless an explicit
    // transaction is open). An unknown name (dropped by COMMIT/ROLLBACK meanwhile) is a no-op.
    void savepoint(const QString& name);
    void rollbackToSavepoint(const QString& name);  // undoes the work since; it stays open
    void releaseSavepoint(const QString& name);

    QString user() const;
    int64_t uid() const;
    SessionState& state();

    // SYSDATE: the server's clock, pinned by tests (empty function: the real clock).
    void setServerClock(std::function<double()> clock);
    double sysdate() const;

    // Statement log for tests and diagnosis (never contains a password): every text given to
    // execute(), redacted.
    void setStatementLog(std::function<void(const QString&)> log);

    // The SQLite text a statement translates to (diagnosis and tests); throws like check().
    QString translate(const QString& sql);
    // The bind names (upper case) of that text's parameters ?1 .. ?n, in order.
    QStringList translatedBinds(const QString& sql);

    // Number of prepared statements held in the cache (diagnosis and tests).
    int cachedStatements() const;

    sqlite3* handle() const;

    struct Impl;  // engine-internal
    Impl& impl() { return *d; }

private:
    Session();
    ExecResult run(const QString& sql, Binds& binds, const std::function<void(const std::vector<Variant>&)>* sink);
    std::unique_ptr<Impl> d;
};

}  // namespace ora
