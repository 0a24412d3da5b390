// TABLE(routine(args)): each table function of the ServerRegistry is served by an eponymous
// SQLite virtual table whose hidden columns are the arguments, so that
// TABLE(TORQA_VEN.PKG.FN(:a, 2)) reads as "ora$tf$TORQA_VEN.PKG.FN"(?1, 2).
#include "platform/db/engine/Internal.h"

#include <sqlite3.h>

namespace ora {

namespace {

struct Module {
    Session::Impl* d = nullptr;
    QString routine;
    std::vector<Column> columns;
    int nargs = 0;
    sqlite3_module module{};
};

struct VTab {
    sqlite3_vtab base{};
    Module* m = nullptr;
};

struct Cursor {
    sqlite3_vtab_cursor base{};
    ResultSet rows;
    std::vector<Variant> args;
    size_t row = 0;
};

int xConnect(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** out, char**) {
    auto* m = static_cast<Module*>(aux);
    QStringList cols;
    for (const auto& c : m->columns) {
        QString n = c.name;
        n.replace(QLatin1Char('"'), QLatin1String("\"\""));
        cols << QStringLiteral("\"%1\" %2").arg(n, c.declType.isEmpty() ? QString() : c.declType);
    }
    for (int k = 0; k < m->nargs; ++k) cols << QStringLiteral("\"arg$%1\" HIDDEN").arg(k);
    const QByteArray ddl = (QStringLiteral("CREATE TABLE x(") + cols.join(QStringLiteral(", ")) + QLatin1Char(')')).toUtf8();
    const int rc = sqlite3_declare_vtab(db, ddl.constData());
    if (rc != SQLITE_OK) return rc;
    auto* v = new VTab();
    v->m = m;
    *out = &v->base;
    return SQLITE_OK;
}

int xDisconnect(sqlite3_vtab* v) {
    delete reinterpret_cast<VTab*>(v);
    return SQLITE_OK;
}

int xBestIndex(sqlite3_vtab* vt, sqlite3_index_info* info) {
    auto* m = reinterpret_cast<VTab*>(vt)->m;
    const int ncols = int(m->columns.size());
    int mask = 0;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        if (c.iColumn < ncols) continue;
        if (!c.usable || c.op != SQLITE_INDEX_CONSTRAINT_EQ) return SQLITE_CONSTRAINT;
        const int arg = c.iColumn - ncols;
        info->aConstraintUsage[i].argvIndex = arg + 1;
        info->aConstraintUsage[i].omit = 1;
        mask |= 1 << arg;
    }
    info->idxNum = mask;
    info->estimatedCost = 10;
    info->estimatedRows = 10;
    return SQLITE_OK;
}

int xOpen(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
    auto* c = new Cursor();
    *out = &c->base;
    return SQLITE_OK;
}

int xClose(sqlite3_vtab_cursor* c) {
    delete reinterpret_cast<Cursor*>(c);
    return SQLITE_OK;
}

Variant valueOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return Variant::FromFloat(double(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return Variant::FromFloat(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return Variant::FromText(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    default: return Variant::FromBlob(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    }
}

int xFilter(sqlite3_vtab_cursor* cur, int idxNum, const char*, int argc, sqlite3_value** argv) {
    auto* c = reinterpret_cast<Cursor*>(cur);
    Module* m = reinterpret_cast<VTab*>(cur->pVtab)->m;
    c->args.assign(size_t(m->nargs), Variant());
    int a = 0;
    for (int k = 0; k < m->nargs && a < argc; ++k)
        if (idxNum & (1 << k)) c->args[size_t(k)] = valueOf(argv[a++]);
    c->row = 0;
    try {
        const ServerRoutine* r = ServerRegistry::global().find(m->routine);
        if (!r || !r->table) throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(m->routine));
        c->rows = r->table(*m->d->self, c->args);
    } catch (const std::exception& e) {
        if (!m->d->pendingError) m->d->pendingError = std::current_exception();
        sqlite3_free(cur->pVtab->zErrMsg);
        cur->pVtab->zErrMsg = sqlite3_mprintf("%s", e.what());
        return SQLITE_ERROR;
    }
    return SQLITE_OK;
}

int xNext(sqlite3_vtab_cursor* cur) {
    ++reinterpret_cast<Cursor*>(cur)->row;
    return SQLITE_OK;
}

int xEof(sqlite3_vtab_cursor* cur) {
    auto* c = reinterpret_cast<Cursor*>(cur);
    return c->row >= c->rows.rows.size();
}

void result(sqlite3_context* ctx, const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Null: sqlite3_result_null(ctx); break;
    case Variant::Type::Integer: sqlite3_result_int64(ctx, v.rawInt()); break;
    case Variant::Type::Float: sqlite3_result_double(ctx, v.rawFloat()); break;
    case Variant::Type::Date: sqlite3_result_double(ctx, v.toDate()); break;
    case Variant::Type::Boolean: sqlite3_result_int(ctx, v.rawBool() ? 1 : 0); break;
    case Variant::Type::Text: {
        if (v.rawText().isEmpty()) { sqlite3_result_null(ctx); break; }
        const QByteArray u = v.rawText().toUtf8();
        sqlite3_result_text(ctx, u.constData(), u.size(), SQLITE_TRANSIENT);
        break;
    }
    case Variant::Type::Blob: sqlite3_result_blob(ctx, v.rawBlob().constData(), v.rawBlob().size(), SQLITE_TRANSIENT); break;
    }
}

int xColumn(sqlite3_vtab_cursor* cur, sqlite3_context* ctx, int i) {
    auto* c = reinterpret_cast<Cursor*>(cur);
    Module* m = reinterpret_cast<VTab*>(cur->pVtab)->m;
    const int ncols = int(m->columns.size());
    if (i >= ncols) {
        result(ctx, c->args[size_t(i - ncols)]);
        return SQLITE_OK;
    }
    // the routine's rows are matched to the declared columns by name
    const auto& rs = c->rows;
    int idx = rs.columnIndex(m->columns[size_t(i)].name);
    if (idx < 0) idx = i;
    const auto& row = rs.rows[c->row];
    result(ctx, size_t(idx) < row.size() ? row[size_t(idx)] : Variant());
    return SQLITE_OK;
}

int xRowid(sqlite3_vtab_cursor* cur, sqlite3_int64* rowid) {
    *rowid = sqlite3_int64(reinterpret_cast<Cursor*>(cur)->row);
    return SQLITE_OK;
}

}  // namespace

void registerTableFunctionModule(sqlite3*, Session::Impl*) {
    // modules are registered per routine on first use (tableFunctionModule)
}

QString tableFunctionModule(Session::Impl* d, const QString& routine, std::vector<Column>* columns) {
    const QString name = QStringLiteral("ora$tf$") + routine;
    if (auto it = d->tableFunctions.find(routine); it != d->tableFunctions.end()) {
        *columns = it->second;
        return name;
    }
    const ServerRoutine* r = ServerRegistry::global().find(routine);
    if (!r || !r->table) throwOra(904, QStringLiteral("\"%1\": invalid identifier").arg(routine));
    std::vector<Column> cols = r->tableColumns;
    if (cols.empty()) {
        // learn the columns from one call with Null arguments
        std::vector<Variant> args(r->params.size());
        cols = r->table(*d->self, args).columns;
    }
    for (auto& c : cols) {
        if (c.declType.isEmpty()) {
            switch (c.type) {
            case Variant::Type::Date: c.declType = QStringLiteral("DATE"); break;
            case Variant::Type::Text: c.declType = QStringLiteral("VARCHAR2(4000)"); break;
            case Variant::Type::Blob: c.declType = QStringLiteral("BLOB"); break;
            case Variant::Type::Integer:
            case Variant::Type::Float: c.declType = QStringLiteral("NUMBER"); break;
            default: break;
            }
        }
    }
    auto* m = new Module();
    m->d = d;
    m->routine = routine;
    m->columns = cols;
    m->nargs = int(r->params.size());
    m->module.iVersion = 0;
    m->module.xCreate = nullptr;  // eponymous only
    m->module.xConnect = xConnect;
    m->module.xBestIndex = xBestIndex;
    m->module.xDisconnect = xDisconnect;
    m->module.xDestroy = xDisconnect;
    m->module.xOpen = xOpen;
    m->module.xClose = xClose;
    m->module.xFilter = xFilter;
    m->module.xNext = xNext;
    m->module.xEof = xEof;
    m->module.xColumn = xColumn;
    m->module.xRowid = xRowid;
    const QByteArray n = name.toUtf8();
    sqlite3_create_module_v2(d->db, n.constData(), &m->module, m, [](void* p) { delete static_cast<Module*>(p); });
    d->tableFunctions[routine] = cols;
    *columns = cols;
    return name;
}

}  // namespace ora
