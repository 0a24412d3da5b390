#pragma once
// Engine internals shared by the translator, the SQL functions and the session. Nothing
// outside platform/db/engine includes this file.
#include "platform/db/engine/Session.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_context;
struct sqlite3_value;

namespace ora {

// Static kind of an expression. Bind: the kind of a bound value, known only when it runs.
enum class Kind : unsigned char { Unknown, Number, Text, Date, Blob, Bind };

struct Ty {
    Kind kind = Kind::Unknown;
    QString bind;  // Kind::Bind: the bind's name (upper-case)
    static Ty of(Kind k) { Ty t; t.kind = k; return t; }
    static Ty ofBind(const QString& name) { Ty t; t.kind = Kind::Bind; t.bind = name; return t; }
    bool known() const { return kind != Kind::Unknown; }
};

// The kind of a declared Oracle column type ("NUMBER(10,2)" -> Number, "VARCHAR2(30)" -> Text).
Kind kindOfDeclType(const QString& declType);

// The ERP's schemas; names of tables are "SCHEMA.NAME" in the SQLite file.
const QStringList& knownSchemas();

struct ColumnDef {
    QString name;      // upper-case (quoted names as written)
    QString declType;  // Oracle type as declared
    Kind kind = Kind::Unknown;
    int length = -1;    // VARCHAR2/CHAR length
    int precision = -1; // NUMBER precision
    int scale = -1;     // NUMBER scale
    bool notNull = false;
    QString defaultSql;  // Oracle text of a default that is not a constant (SYSDATE, USER, ...)
};

struct TableDef {
    enum class Type { Table, View, Temporary };
    QString qualified;  // "SCHEMA.NAME"
    QString schema, name;
    Type type = Type::Table;
    bool deleteRowsOnCommit = false;  // global temporary table ON COMMIT DELETE ROWS
    bool columnsLoaded = false;
    std::vector<ColumnDef> columns;
    const ColumnDef* column(const QString& upperName) const;
};

// Names and column types of the objects in the file, read lazily from SQLite's own catalog
// and the engine's tables; reloaded when the schema version changes.
class Catalog {
public:
    explicit Catalog(sqlite3* db) : db_(db) {}
    void invalidate() { loaded_ = false; }
    // Reloads when another connection (or this one) changed the schema.
    bool refreshIfChanged();  // true when it reloaded

    // "SCHEMA.NAME" of a table or view; empty when unknown. An empty schema looks in
    // `defaultSchema` first, then in TORQA, then in the other schemas in their fixed order.
    QString resolveTable(const QString& schema, const QString& name, const QString& defaultSchema);
    const TableDef* table(const QString& qualified);  // nullptr when unknown
    QString resolveSequence(const QString& schema, const QString& name, const QString& defaultSchema);
    bool isSchema(const QString& upperName);
    // Constraint or unique index name that covers exactly these columns of a table.
    QString constraintFor(const QString& qualifiedTable, const QStringList& columns, const QString& type);
    // Names of the global temporary tables, with the SQLite DDL of their private copy.
    std::vector<std::pair<QString, QString>> temporaryTables();

private:
    void load();
    void loadColumns(TableDef& t);
    sqlite3* db_;
    bool loaded_ = false;
    int schemaVersion_ = -1;
    std::map<QString, TableDef> tables_;
    std::set<QString> sequences_;
    std::set<QString> schemas_;
};

// Result of translating one Oracle statement.
struct Translation {
    enum class Kind { Query, Dml, Ddl, Command };
    enum class Command {
        None, Commit, Rollback, Savepoint, RollbackTo, SetRole, CreateUser, AlterUser, DropUser,
        CreateRole, DropRole, Grant, AlterSession, NoOp
    };
    Kind kind = Kind::Query;
    Command command = Command::None;
    QStringList args;               // command arguments (names, passwords)
    std::vector<QString> sql;       // SQLite statements, run in order as one unit
    std::vector<QString> bindNames; // ?1 .. ?n
    std::vector<Ty> columnTypes;    // queries: static kind of each result column (empty: unknown)
    QString dmlVerb;                // INSERT / UPDATE / DELETE / MERGE (for error texts)
    QString targetTable;            // DML: "SCHEMA.NAME"
    bool touchesTemporary = false;  // uses a global temporary table with ON COMMIT DELETE ROWS
    bool mayWrite = true;           // queries calling server routines or NEXTVAL may write
    bool usesSysdate = false;       // reads the server clock (taken once per run)
};

struct TranslateContext {
    Catalog* catalog = nullptr;
    QString user;           // session user (default schema when it is one)
    bool trusted = false;
    // TABLE(routine(...)): the SQLite module serving the routine, and its columns.
    std::function<QString(const QString& routine, std::vector<Column>* columns)> tableFunction;
};

Translation translateStatement(const QString& sql, TranslateContext& ctx);

// Value helpers shared by functions and the session.
struct Nls {
    QChar decimal = QLatin1Char(',');
    QChar group = QLatin1Char('.');
    QString dateFormat = QStringLiteral("DD/MM/YYYY");
    QString currency = QStringLiteral("R$");
    bool portuguese = true;
};
Nls nlsOf(const SessionState& s);

// Oracle's text of a number (TO_CHAR without mask): "12,5", ",5", "-3".
QString numberToText(double v, const Nls& nls);
// Implicit or mask-less TO_NUMBER; throws ORA-01722.
double textToNumber(const QString& text, const Nls& nls);
// TO_CHAR(number, mask); throws ORA-01481 for a bad mask.
QString formatNumber(double v, const QString& mask, const Nls& nls);
// TO_NUMBER(text, mask).
double parseNumber(const QString& text, const QString& mask, const Nls& nls);
// TO_CHAR(date, mask).
QString formatDate(double d, const QString& mask, const Nls& nls);
// TO_DATE(text, mask); throws ORA-01843/01858/01861/01830...
double parseDate(const QString& text, const QString& mask, const Nls& nls);
// Implicit text-to-date conversion (the session's date format; a time after it is accepted).
double textToDate(const QString& text, const Nls& nls);

// Password hashing (PBKDF2-HMAC-SHA256).
struct PasswordHash {
    QByteArray salt, hash;
    int iterations = 0;
};
PasswordHash hashPassword(const QString& password);
bool verifyPassword(const QString& password, const PasswordHash& stored);

struct CachedStatement {
    Translation tr;
    std::vector<sqlite3_stmt*> stmts;
    std::vector<Column> columns;     // names and declared types (queries)
    std::vector<Kind> kinds;         // static kind per column (queries)
    std::vector<QString> bindKinds;  // per column: bind name whose runtime type decides
    bool hasBindKinds = false;
    size_t lastRowCount = 0;
    bool inUse = false;
    ~CachedStatement();
};

struct Session::Impl {
    Session* self = nullptr;
    sqlite3* db = nullptr;
    QString user;
    int64_t uid = 0;
    bool trusted = false;
    SessionState state;
    std::function<double()> clock;
    std::function<void(const QString&)> log;
    std::unique_ptr<Catalog> catalog;
    QHash<QString, std::shared_ptr<CachedStatement>> cache;

    bool explicitTx = false;
    int generation = 0;                // bumped by every commit/rollback (statement savepoints die with it)
    std::map<QString, std::vector<Column>> tableFunctions;  // registered TABLE() modules
    std::vector<QString> savepoints;  // open user savepoints, outermost first
    int statementDepth = 0;            // nesting of execute() calls (statement savepoint names)
    double statementSysdate = 0;       // SYSDATE of the running statement
    std::vector<Binds*> bindStack;     // binds of the running statements (innermost last)
    std::exception_ptr pendingError;   // thrown inside a SQL function; rethrown after the step
    std::map<QString, double> currval; // sequence -> last NEXTVAL of this session
    std::set<QString> deleteRowsTables; // GTTs with ON COMMIT DELETE ROWS touched since commit

    // helpers
    Nls nls() const { return nlsOf(state); }
    Variant bindValue(const QString& name) const;  // innermost running binds
    void exec(const char* sql);                  // runs internal SQL, throws on error
    void execCached(const QString& sql);         // the same, prepared once (savepoints)
    sqlite3_stmt* prepareInternal(const QString& sql);  // cached internal statements
    QHash<QString, sqlite3_stmt*> internal;
    double nextval(const QString& sequence);
    void afterCommit();
    void ensureTemporaryTables();
    void runCommand(const Translation& tr);
};

void registerFunctions(sqlite3* db, Session::Impl* impl);
void registerTableFunctionModule(sqlite3* db, Session::Impl* impl);
// Name of the eponymous virtual table that serves TABLE(routine(...)); registers it on first use.
QString tableFunctionModule(Session::Impl* impl, const QString& routine, std::vector<Column>* columns);

// Errors
[[noreturn]] void throwOra(int code, const QString& text);
int oraCodeOf(const QString& message);

}  // namespace ora
