#pragma once
// The block's savepoint: taken when a block starts, so that an exception leaving the block
// undoes the work the block did since it started (or since its last COMMIT/ROLLBACK).
#include "platform/db/engine/Session.h"

#include <QString>

namespace plsql {

class BlockSavepoint {
public:
    explicit BlockSavepoint(ora::Session& session);
    ~BlockSavepoint() = default;
    BlockSavepoint(const BlockSavepoint&) = delete;
    BlockSavepoint& operator=(const BlockSavepoint&) = delete;

    // COMMIT / ROLLBACK inside the block: everything pending on the session, explicit
    // transaction included, then a new savepoint for the rest of the block.
    void commitAll();
    void rollbackAll();
    void release();   // the block finished: its work stays (and commits outside a transaction)
    void rollback();  // an exception leaves the block: its work since the savepoint is undone

private:
    void take();
    ora::Session& session_;
    QString name_;
    bool open_ = false;
};

}  // namespace plsql
