#include "platform/db/plsql/Transactions.h"

#include <atomic>

namespace plsql {

namespace {
// Unique across sessions and nested blocks (a server routine may run a block of its own).
std::atomic<int> g_savepointSerial{0};
}  // namespace

BlockSavepoint::BlockSavepoint(ora::Session& session) : session_(session) { take(); }

void BlockSavepoint::take() {
    name_ = QStringLiteral("PLSQL_BLOCK_%1").arg(++g_savepointSerial);
    session_.savepoint(name_);
    open_ = true;
}

void BlockSavepoint::release() {
    if (!open_) return;
    open_ = false;
    session_.releaseSavepoint(name_);
}

void BlockSavepoint::rollback() {
    if (!open_) return;
    open_ = false;
    session_.rollbackToSavepoint(name_);
    session_.releaseSavepoint(name_);
}

// The session may refuse (COMMIT inside a trigger): the block's savepoint then stays open, so
// that the error leaving the block undoes the block's work.
void BlockSavepoint::commitAll() {
    session_.commit();
    open_ = false;
    take();
}

void BlockSavepoint::rollbackAll() {
    session_.rollback();
    open_ = false;
    take();
}

}  // namespace plsql
