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

void BlockSavepoint::commitAll() {
    open_ = false;
    session_.commit();
    take();
}

void BlockSavepoint::rollbackAll() {
    open_ = false;
    session_.rollback();
    take();
}

}  // namespace plsql
