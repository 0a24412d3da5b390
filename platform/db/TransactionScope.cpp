#include "platform/db/TransactionScope.h"

#include "platform/base/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/engine/Session.h"

#include <QtGlobal>

#include <atomic>
#include <exception>

namespace db {
namespace {

ora::Session& connectedSession(TDatabase& database) {
    ora::Session* s = database.Handle();
    if (!s) throw base::EDatabaseError(QStringLiteral("Database '%1' is not connected").arg(database.DatabaseName()));
    return *s;
}

// Each joined scope marks its own savepoint, so nested scopes never undo each other's.
QString nextSavepointName() {
    static std::atomic<unsigned long long> counter{0};
    return QStringLiteral("TRANSACTION_SCOPE_%1").arg(++counter);
}

}  // namespace

TransactionScope::TransactionScope(TDatabase& database) : TransactionScope(connectedSession(database)) {}

TransactionScope::TransactionScope(ora::Session& session) : session_(session) {
    if (session_.inTransaction()) {
        savepoint_ = nextSavepointName();
        session_.savepoint(savepoint_);
    } else {
        session_.startTransaction();
    }
}

TransactionScope::~TransactionScope() {
    if (committed_) return;
    try {
        if (Owns()) {
            if (session_.inTransaction()) session_.rollback();
        } else {
            // Only the scope's own work; the caller's transaction stays open.
            session_.rollbackToSavepoint(savepoint_);
            session_.releaseSavepoint(savepoint_);
        }
    } catch (const std::exception& e) {
        // A destructor may run while an exception is on its way out: the rollback's own
        // failure can only be logged.
        qWarning("TransactionScope: rollback failed: %s", e.what());
    }
}

void TransactionScope::Commit() {
    if (committed_) throw base::Exception(QStringLiteral("TransactionScope: already committed"));
    if (Owns())
        session_.commit();
    else
        session_.releaseSavepoint(savepoint_);
    committed_ = true;
}

}  // namespace db
