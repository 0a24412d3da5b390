// TABLE(:NAME) over a collection of numbers bound whole (Binds::setNumberList): the eponymous
// virtual table "ora$numbers" with the column COLUMN_VALUE and one hidden column, the
// collection, passed as a pointer bind (nothing is copied). The elements are read where they
// lie; a text is read as a number with the session's NLS settings when its row is read.
#include "platform/db/engine/Internal.h"

#include <sqlite3.h>

namespace ora {

namespace {

// The pointer type of the bind: SQLite hands the pointer only to a reader asking for it.
constexpr const char* kPointerType = "ora$numbers";

struct VTab {
    sqlite3_vtab base{};
    Session::Impl* d = nullptr;
};

struct Cursor {
    sqlite3_vtab_cursor base{};
    const Binds::NumberList* list = nullptr;
    size_t row = 0;
    Nls nls;
};

int xConnect(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** out, char**) {
    const int rc = sqlite3_declare_vtab(db, "CREATE TABLE x(\"COLUMN_VALUE\" NUMBER, \"list$\" HIDDEN)");
    if (rc != SQLITE_OK) return rc;
    auto* v = new VTab();
    v->d = static_cast<Session::Impl*>(aux);
    *out = &v->base;
    return SQLITE_OK;
}

int xDisconnect(sqlite3_vtab* v) {
    delete reinterpret_cast<VTab*>(v);
    return SQLITE_OK;
}

// The collection is an equality constraint on the hidden column (the call's argument); a plan
// without it is not one SQLite may choose.
int xBestIndex(sqlite3_vtab*, sqlite3_index_info* info) {
    bool found = false;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        if (c.iColumn != 1) continue;
        if (!c.usable || c.op != SQLITE_INDEX_CONSTRAINT_EQ) return SQLITE_CONSTRAINT;
        info->aConstraintUsage[i].argvIndex = 1;
        info->aConstraintUsage[i].omit = 1;
        found = true;
    }
    if (!found) return SQLITE_CONSTRAINT;
    info->idxNum = 1;
    info->estimatedCost = 100;
    info->estimatedRows = 100;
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

int xFilter(sqlite3_vtab_cursor* cur, int, const char*, int argc, sqlite3_value** argv) {
    auto* c = reinterpret_cast<Cursor*>(cur);
    // a NULL (a Null bound in the collection's place) is an empty collection
    c->list = argc > 0 ? static_cast<const Binds::NumberList*>(sqlite3_value_pointer(argv[0], kPointerType)) : nullptr;
    c->row = 0;
    if (c->list) c->nls = reinterpret_cast<VTab*>(cur->pVtab)->d->nls();
    return SQLITE_OK;
}

int xNext(sqlite3_vtab_cursor* cur) {
    ++reinterpret_cast<Cursor*>(cur)->row;
    return SQLITE_OK;
}

int xEof(sqlite3_vtab_cursor* cur) {
    auto* c = reinterpret_cast<Cursor*>(cur);
    return !c->list || c->row >= c->list->size();
}

int xColumn(sqlite3_vtab_cursor* cur, sqlite3_context* ctx, int i) {
    auto* c = reinterpret_cast<Cursor*>(cur);
    if (i != 0) {
        sqlite3_result_null(ctx);
        return SQLITE_OK;
    }
    const Variant& v = (*c->list)[c->row];
    switch (v.type()) {
    case Variant::Type::Null: sqlite3_result_null(ctx); return SQLITE_OK;
    case Variant::Type::Float: sqlite3_result_double(ctx, v.rawFloat()); return SQLITE_OK;
    case Variant::Type::Integer: sqlite3_result_int64(ctx, v.rawInt()); return SQLITE_OK;
    case Variant::Type::Boolean: sqlite3_result_int(ctx, v.rawBool() ? 1 : 0); return SQLITE_OK;
    case Variant::Type::Text:
        if (v.rawText().isEmpty()) {
            sqlite3_result_null(ctx);
            return SQLITE_OK;
        }
        try {
            sqlite3_result_double(ctx, textToNumber(v.rawText(), c->nls));
            return SQLITE_OK;
        } catch (const std::exception& e) {
            Session::Impl* d = reinterpret_cast<VTab*>(cur->pVtab)->d;
            if (!d->pendingError) d->pendingError = std::current_exception();
            sqlite3_result_error(ctx, e.what(), -1);
            return SQLITE_ERROR;
        }
    case Variant::Type::Date:
    case Variant::Type::Blob: {
        const QString got = v.type() == Variant::Type::Date ? QStringLiteral("DATE") : QStringLiteral("BLOB");
        Session::Impl* d = reinterpret_cast<VTab*>(cur->pVtab)->d;
        try {
            throwOra(932, QStringLiteral("inconsistent datatypes: expected NUMBER got %1 (element %2 of the collection)").arg(got).arg(c->row + 1));
        } catch (const std::exception& e) {
            if (!d->pendingError) d->pendingError = std::current_exception();
            sqlite3_result_error(ctx, e.what(), -1);
        }
        return SQLITE_ERROR;
    }
    }
    sqlite3_result_null(ctx);
    return SQLITE_OK;
}

int xRowid(sqlite3_vtab_cursor* cur, sqlite3_int64* rowid) {
    *rowid = sqlite3_int64(reinterpret_cast<Cursor*>(cur)->row);
    return SQLITE_OK;
}

sqlite3_module numberListModule() {
    sqlite3_module m{};
    m.iVersion = 0;
    m.xCreate = nullptr;  // eponymous only
    m.xConnect = xConnect;
    m.xBestIndex = xBestIndex;
    m.xDisconnect = xDisconnect;
    m.xDestroy = xDisconnect;
    m.xOpen = xOpen;
    m.xClose = xClose;
    m.xFilter = xFilter;
    m.xNext = xNext;
    m.xEof = xEof;
    m.xColumn = xColumn;
    m.xRowid = xRowid;
    return m;
}

}  // namespace

QString numberListModuleName() { return QString::fromLatin1(kPointerType); }

void registerNumberListModule(sqlite3* db, Session::Impl* impl) {
    static const sqlite3_module module = numberListModule();
    sqlite3_create_module(db, kPointerType, &module, impl);
}

void bindNumberList(sqlite3_stmt* st, int index, const Binds::NumberList* list) {
    sqlite3_bind_pointer(st, index, const_cast<Binds::NumberList*>(list), kPointerType, nullptr);
}

}  // namespace ora
