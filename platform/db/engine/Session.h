#pragma once
// An ERP database session on the embedded engine: Oracle SQL and PL/SQL in, Oracle's
// results out, on one SQLite file (":memory:" or a named in-memory database for tests).
//
// Ownership: the SQLite connection belongs to the Session. The data-aware layer
// (TDatabase/TQuery) talks to a Session; nothing above it sees SQLite.
#include "platform/base/Exceptions.h"
#include "platform/base/Variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

struct sqlite3;

namespace ora {

using base::Variant;

// Bound values by name (":NAME" without the colon, compared without case; ":1" is "1").
// A text of length zero binds as NULL, as Oracle does. OUT parameters of a PL/SQL block
// are written back into the same map.
class Binds {
public:
    void set(const QString& name, const Variant& value);
    bool has(const QString& name) const;
    Variant get(const QString& name) const;  // Null when absent
    const std::map<QString, Variant>& all() const { return values_; }  // keys upper-case

private:
    std::map<QString, Variant> values_;
};

struct Column {
    QString name;      // as the select list names it, upper-case for unquoted names
    QString declType;  // the column's declared Oracle type when it is a table column ("NUMBER", "DATE", ...), else empty
    Variant::Type type = Variant::Type::Null;  // what the values are (DATE columns give Date, NUMBER gives Float)
};

struct ResultSet {
    std::vector<Column> columns;
    std::vector<std::vector<Variant>> rows;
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
    // args: one per parameter position; OUT/IN OUT entries may be written. The return
    // value of a function (Null for procedures). Errors are thrown as EDatabaseError
    // ("ORA-20001: ...").
    std::function<Variant(Session&, std::vector<Variant>& args)> call;
    // Table functions (used as TABLE(pkg.fn(args))): the rows and their columns.
    std::function<ResultSet(Session&, const std::vector<Variant>& args)> table;
};

class ServerRegistry {
public:
    static ServerRegistry& global();
    void add(const QString& qualifiedName, ServerRoutine routine);
    const ServerRoutine* find(const QString& qualifiedName) const;  // nullptr when unknown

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
};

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

    // Parses and translates a statement or block without running it; throws what execute
    // would throw for a syntax error or an unsupported construct.
    void check(const QString& sql);

    // Explicit transaction; outside one each statement commits by itself.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    QString user() const;
    int64_t uid() const;
    SessionState& state();

    // SYSDATE: the server's clock, pinned by tests (empty function: the real clock).
    void setServerClock(std::function<double()> clock);
    double sysdate() const;

    // Statement log for tests and diagnosis (never contains a password).
    void setStatementLog(std::function<void(const QString&)> log);

    sqlite3* handle() const;

private:
    Session();
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace ora
