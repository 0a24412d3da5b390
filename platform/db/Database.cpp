#include "platform/db/Database.h"

#include "platform/base/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/engine/Session.h"

#include <algorithm>
#include <vector>

namespace db {
namespace {
std::vector<TDatabase*>& registry() {
    static std::vector<TDatabase*> list;
    return list;
}
}  // namespace

TDatabase::TDatabase() { registry().push_back(this); }

TDatabase::~TDatabase() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void TDatabase::SetDatabaseName(const QString& name) { databaseName_ = name; }

ora::Session* TDatabase::Handle() const { return attached_ ? attached_ : own_.get(); }

void TDatabase::SetHandle(ora::Session* session) {
    own_.reset();
    attached_ = session;
}

void TDatabase::Open() {
    if (Connected()) return;
    ora::OpenOptions o;
    o.file = Params.Values(QStringLiteral("SERVER NAME"));
    o.user = Params.Values(QStringLiteral("USER NAME"));
    o.password = Params.Values(QStringLiteral("PASSWORD"));
    if (o.file.isEmpty())
        throw base::EDatabaseError(QStringLiteral("Database '%1': no server name to connect to").arg(databaseName_));
    own_ = ora::Session::open(o);
    try {
        if (AfterConnect) AfterConnect(this);
    } catch (...) {
        own_.reset();
        throw;
    }
}

void TDatabase::Close() {
    CloseDataSets();
    attached_ = nullptr;
    own_.reset();
}

void TDatabase::CloseDataSets() {
    // Closing a data set takes it off the list; one whose Close fails stays open and on it,
    // and the failure goes to the caller.
    const std::vector<TDataSet*> open = dataSets_;
    for (TDataSet* ds : open) {
        ds->Close();
        UnregisterDataSet(ds);
    }
}

void TDatabase::RegisterDataSet(TDataSet* dataSet) {
    UnregisterDataSet(dataSet);  // a data set belongs to one connection at a time
    dataSets_.push_back(dataSet);
}

void TDatabase::UnregisterDataSet(TDataSet* dataSet) {
    for (TDatabase* d : registry()) d->dataSets_.erase(std::remove(d->dataSets_.begin(), d->dataSets_.end(), dataSet), d->dataSets_.end());
}

static ora::Session* requireSession(const TDatabase* db) {
    ora::Session* s = db->Handle();
    if (!s) throw base::EDatabaseError(QStringLiteral("Database '%1' is not connected").arg(db->DatabaseName()));
    return s;
}

void TDatabase::StartTransaction() { requireSession(this)->startTransaction(); }
void TDatabase::Commit() { requireSession(this)->commit(); }
void TDatabase::Rollback() { requireSession(this)->rollback(); }
bool TDatabase::InTransaction() const { return Handle() && Handle()->inTransaction(); }

TDatabase* TDatabase::FindDatabase(const QString& name) {
    for (TDatabase* d : registry())
        if (d->databaseName_.compare(name, Qt::CaseInsensitive) == 0) return d;
    return nullptr;
}

TDatabase* TDatabase::ConnectedDatabase(const QString& name) {
    TDatabase* d = FindDatabase(name);
    if (!d) throw base::EDatabaseError(QStringLiteral("Database '%1' not found").arg(name));
    requireSession(d);
    return d;
}

}  // namespace db
