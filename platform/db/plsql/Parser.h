#pragma once
// Parses an anonymous PL/SQL block into a Program. Syntax errors and constructs the
// interpreter does not run are EDatabaseError, with Oracle's compile-error frame:
//   "ORA-06550: line 3, column 5:\nPLS-00103: Encountered the symbol ..."
//   "ORA-06550: line 2, column 3:\nunsupported PL/SQL construct: EXECUTE IMMEDIATE"
#include "platform/db/plsql/Ast.h"

#include <QString>
#include <memory>

namespace plsql {

// Oracle's codes of the predefined exceptions (NO_DATA_FOUND is 1403, ...); 0 when the name
// is not one of them.
int predefinedExceptionCode(const QString& upperName);

// True when the text is a PL/SQL block (it begins with DECLARE or BEGIN).
bool isBlock(const QString& text);

std::unique_ptr<Program> parse(const QString& text);

}  // namespace plsql
