#pragma once
// Runs a parsed block on a session. See Plsql.h for the entry point the engine calls.
#include "platform/db/engine/Session.h"
#include "platform/db/plsql/Ast.h"

namespace plsql {

// Runs the block; the block's uncommitted work is undone when an exception leaves it.
// rowsAffected of the result is SQL%ROWCOUNT of the block's last DML (0 when none).
ora::ExecResult run(ora::Session& session, const Program& program, ora::Binds& binds);

// Checks without running: every SQL text translates (Session::check) and every procedure
// called exists with that number of arguments.
void check(ora::Session& session, const Program& program);

}  // namespace plsql
