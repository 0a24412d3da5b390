#pragma once
// The PL/SQL interpreter of the embedded engine. install() hands it to the engine as the
// runner of anonymous blocks (Session::execute of a text that begins with BEGIN or DECLARE).
#include "platform/db/engine/Session.h"

#include <QString>

namespace plsql {

// Installs the interpreter as the engine's block runner; calling it again changes nothing.
void install();

// The runner itself: parses the block (once per text, then from the cache) and runs it, or
// with checkOnly only checks it.
ora::ExecResult runBlock(ora::Session& session, const QString& block, ora::Binds& binds, bool checkOnly);

}  // namespace plsql
