#pragma once
// TransactionScope: the one way a routine makes its writes atomic.
//
//     db::TransactionScope scope(*query.Database());
//     ... writes ...
//     scope.Commit();
//
// When no transaction is open the scope starts one and owns it: Commit() commits it, and
// leaving the scope without Commit() (an exception, an early return) rolls it back. When the
// caller already has a transaction open the scope joins it: it never commits or rolls back the
// caller's transaction; it marks a savepoint instead, Commit() releases it (the caller commits
// the whole later), and leaving without Commit() undoes only the scope's own work, so the
// caller's earlier writes stay in place and its transaction stays open.
#include <QString>

namespace ora {
class Session;
}

namespace db {

class TDatabase;

class TransactionScope {
public:
    // Throws EDatabaseError when the database is not connected.
    explicit TransactionScope(TDatabase& database);
    explicit TransactionScope(ora::Session& session);
    // Not committed: rolls back what the scope started (see above). Never throws; a failure
    // of that rollback is written to the log.
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    // Own transaction: commits it. Joined: the scope's work becomes part of the caller's
    // transaction. Calling it twice is an error.
    void Commit();

    // True when the scope started the transaction (false: it joined the caller's).
    bool Owns() const { return savepoint_.isEmpty(); }
    bool Committed() const { return committed_; }

private:
    ora::Session& session_;
    QString savepoint_;  // empty for an own transaction
    bool committed_ = false;
};

}  // namespace db
