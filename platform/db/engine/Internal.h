#pragma once
// Engine internals shared by the translator, the SQL functions and the session. Nothing
// outside platform/db/engine includes this file.
#include "platform/db/engine/Session.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>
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

// Oracle's limits, checked before memory or stack is spent on a value or a statement.
// Nesting: the levels of parentheses, sub-queries, CASE, NOT and signs a statement (or a
// PL/SQL expression or block) may have; deeper input is refused (ORA-00036 / PLS-00123)
// instead of exhausting the stack of the recursive readers.
constexpr int kMaxSqlNesting = 200;
// A VARCHAR2 value computed in SQL holds at most 4,000 bytes (ORA-01489 beyond it);
// a PL/SQL variable at most 32,767 (ORA-06502).
constexpr qsizetype kMaxSqlTextBytes = 4000;
constexpr qsizetype kMaxPlsqlTextBytes = 32767;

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
    QString constDefault;  // SQLite text of a constant default kept in the table's DDL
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

// Row triggers. Events are bits, so a trigger on INSERT OR UPDATE has both.
enum TriggerEvent : int { TrgInsert = 1, TrgUpdate = 2, TrgDelete = 4 };

struct TriggerDef {
    QString name;   // "SCHEMA.NAME"
    QString table;  // "SCHEMA.TABLE"
    bool before = true;
    int events = 0;
    QStringList updateColumns;  // UPDATE OF these columns (empty: any update)
    QString newName = QStringLiteral("NEW"), oldName = QStringLiteral("OLD");  // REFERENCING
    QString whenText;  // the WHEN condition as written (without its parentheses), may be empty
    QString body;      // the PL/SQL block as written
    bool enabled = true;
    // Runnable forms: :NEW.X / NEW.X are the binds NEW$X and OLD$X, INSERTING/UPDATING/DELETING
    // read the bind ORA$TRG_EVENT (1/2/4), UPDATING('X') also ORA$TRG_COLUMNS (",A,B,").
    QString whenExpr;  // "CASE WHEN (...) THEN 1 ELSE 0 END", empty without WHEN
    QString block;
};

// A reference to :NEW.X or :OLD.X found while rewriting a trigger's text.
struct TriggerColumnRef {
    bool isNew = true;
    QString column;   // upper-case
    int pos = 0;      // offset in the text
    bool assigned = false;  // the target of :=
};

// Rewrites a trigger's body (or, with `when`, its WHEN condition, where the names go without
// the colon) into its runnable form; see TriggerDef. Throws for syntax it cannot read.
QString rewriteTriggerText(const QString& text, bool when, const QString& newName, const QString& oldName,
                           std::vector<TriggerColumnRef>* refs = nullptr);

// SQLite statements that keep the guard triggers of a table in step with its row triggers:
// one guard per event that has a row trigger. A guard stops a statement that was translated
// before the table had triggers (another session added them) so that it is translated again.
std::vector<QString> guardStatements(const QString& table, int events);
// The message of the guard (compared by the session).
inline const char* staleStatementMarker() { return "ora$stale-translation"; }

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

    // Row triggers of a table in the order they fire (creation order); disabled ones included.
    const std::vector<const TriggerDef*>& triggersOn(const QString& qualifiedTable);
    // A trigger of the table (enabled or not) fires on this event.
    bool hasTriggers(const QString& qualifiedTable, int event);
    const TriggerDef* trigger(const QString& qualifiedName);  // nullptr when unknown

private:
    void load();
    void loadColumns(TableDef& t);
    sqlite3* db_;
    bool loaded_ = false;
    int schemaVersion_ = -1;
    std::map<QString, TableDef> tables_;
    std::set<QString> sequences_;
    std::set<QString> schemas_;
    std::map<QString, TriggerDef> triggers_;                         // by name
    std::map<QString, std::vector<const TriggerDef*>> tableTriggers_;  // by table
};

// DML on a table with row triggers runs row by row: `source` gives the rows the statement
// touches (UPDATE/DELETE: rowid and the old values of every column; UPDATE then the new values
// of the SET columns; INSERT: the values of `sourceColumns`), and `write` writes one row
// (INSERT/UPDATE: ?1..?n are the table's columns in order, UPDATE's ?n+1 the rowid; DELETE:
// ?1 the rowid). The session fires the triggers around each write.
struct RowPlan {
    int event = 0;
    std::vector<int> sourceColumns;  // INSERT: table column of each source value; UPDATE: of each new value
    QStringList setColumns;          // UPDATE: the SET columns (UPDATE OF, UPDATING('X'))
    bool singleRow = false;          // INSERT ... VALUES: its table is not mutating for its triggers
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
    std::vector<QString> collectionBinds;  // names read as TABLE(:NAME) (never also as values)
    std::vector<Ty> columnTypes;    // queries: static kind of each result column (empty: unknown)
    QString dmlVerb;                // INSERT / UPDATE / DELETE / MERGE (for error texts)
    QString targetTable;            // DML: "SCHEMA.NAME"
    bool touchesTemporary = false;  // uses a global temporary table with ON COMMIT DELETE ROWS
    bool mayWrite = true;           // queries calling server routines may write
    // Uses NEXTVAL. A sequence is not transactional (Oracle keeps its numbers when the
    // statement fails), so inside a transaction this needs no statement savepoint; on its own
    // one savepoint makes the statement and its sequence updates one commit.
    bool advancesSequence = false;
    bool usesSysdate = false;       // reads the server clock (taken once per run)
    std::vector<QString> tables;    // tables and views named (a trigger's mutating-table check)
    std::optional<RowPlan> rowPlan; // DML on a table with row triggers: sql is {source, write}
    bool singleRowInsert = false;   // INSERT ... VALUES without row triggers: one SQLite statement
                                    // that writes one row, after every check that can fail
    QString checkBlock;             // CREATE TRIGGER: the runnable body, checked before it is stored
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
    int triggerDepth = 0;               // row triggers running (nested through their own DML)
    // The longest text a function may return: a SQL VARCHAR2, or a PL/SQL one while the
    // interpreter evaluates its expressions (Session::evaluate).
    qsizetype textLimit = kMaxSqlTextBytes;
    const Translation* plainDml = nullptr;  // the DML running without a row plan (innermost)
    std::multiset<QString> mutating;    // tables whose row triggers run for a multi-row statement

    // helpers
    Nls nls() const { return nlsOf(state); }
    Variant bindValue(const QString& name) const;  // innermost running binds
    void exec(const char* sql);                  // runs internal SQL, throws on error
    void execCached(const QString& sql);         // the same, prepared once (savepoints)
    sqlite3_stmt* prepareInternal(const QString& sql);  // cached internal statements
    QHash<QString, sqlite3_stmt*> internal;
    // The statement savepoint at one nesting depth, prepared once: every DML in a
    // transaction takes one, so its text is not rebuilt nor looked up per statement.
    struct SavepointSql {
        sqlite3_stmt* begin = nullptr;
        sqlite3_stmt* release = nullptr;
        sqlite3_stmt* rollback = nullptr;
    };
    std::deque<SavepointSql> statementSavepoints;  // by depth; stable while nested ones are added
    const SavepointSql& statementSavepoint(int depth);
    void execPrepared(sqlite3_stmt* st);  // steps an internal statement, throws on error
    double nextval(const QString& sequence);
    void afterCommit();
    void ensureTemporaryTables();
    void runCommand(const Translation& tr);
    // Runs a statement with a row plan inside the statement's savepoint; returns rows written.
    int64_t runRowPlan(CachedStatement& c, Binds& binds);
    void checkMutating(const Translation& tr) const;
};

void registerFunctions(sqlite3* db, Session::Impl* impl);
void registerTriggerFunctions(sqlite3* db, Session::Impl* impl);
const BlockRunner& installedBlockRunner();

// Shared by the session and the row path.
base::EDatabaseError mapSqliteError(Session::Impl* d, const QString& msg, const Translation* tr, const QString& statement);
void bindVariant(sqlite3_stmt* st, int index, const Variant& v);
Variant columnValue(sqlite3_stmt* st, int i, Kind k);
// Binds ?index of a translated statement to what `binds` hold under its name: a value, or a
// collection where the text reads TABLE(:NAME). ORA-01008 when the name is bound nowhere,
// ORA-00932 for a collection where a value goes, ORA-22905 for a value where a collection goes.
void bindParameter(sqlite3_stmt* st, int index, const Translation& tr, const Binds& binds);
void registerTableFunctionModule(sqlite3* db, Session::Impl* impl);
// The eponymous virtual table that reads a bound collection of numbers: "ora$numbers"(?n),
// one row per element in COLUMN_VALUE; registered when the session opens.
QString numberListModuleName();
void registerNumberListModule(sqlite3* db, Session::Impl* impl);
// Binds a collection of numbers for that table (pointer passing: nothing is copied; the
// collection must outlive the statement's run).
void bindNumberList(sqlite3_stmt* st, int index, const Binds::NumberList* list);
// Name of the eponymous virtual table that serves TABLE(routine(...)); registers it on first use.
QString tableFunctionModule(Session::Impl* impl, const QString& routine, std::vector<Column>* columns);

// Errors
[[noreturn]] void throwOra(int code, const QString& text);
int oraCodeOf(const QString& message);

}  // namespace ora
