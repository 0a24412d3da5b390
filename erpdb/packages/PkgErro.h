#pragma once
// TORQA.PKG_ERRO: the user's wording of a database error.
//
//   MENSAGEM_ERRO(p_texto IN VARCHAR2) RETURN VARCHAR2
//
// p_texto is the raw text of the error as the client got it (it may carry a client prefix
// line and the ORA- lines of the call stack). The answer, in this order:
//   1. NULL for a NULL or blank text.
//   2. A row of TORQA.MENSAGEM_ERRO, taken by ID_MENSAGEM_ERRO ascending:
//      a. first a row with a PADRAO that occurs in the text (without case) and whose
//         CODIGO_ORA is NULL or equals the error's code;
//      b. else a row without PADRAO whose CODIGO_ORA equals the error's code.
//      The error's code is the number of the first "ORA-nnnnn" in the text (0 when none).
//      Its MENSAGEM is the answer.
//   3. Otherwise the text itself, cleaned (fallbackErrorMessage): from the first line that
//      holds "ORA-nnnnn: " (not counting the call-stack lines ORA-06512 and ORA-04088), what
//      follows that prefix (and any further "ORA-nnnnn: " directly after it) up to the line
//      break; a text without such a line loses its lines that begin with "ORA-" and is
//      trimmed.
#include "platform/db/engine/Session.h"

#include <QString>

namespace erpdb::packages {

void registerPkgErro(ora::ServerRegistry& registry);

// The number of the first "ORA-nnnnn" in the text, 0 when there is none.
int oraCodeOf(const QString& rawText);

// Step 3 above.
QString fallbackErrorMessage(const QString& rawText);

// The whole rule on a given set of message rows (used by the package on its table's rows).
struct ErrorMessageRow {
    int codigoOra = 0;  // 0: NULL
    QString padrao;     // empty: NULL
    QString mensagem;
};
QString mensagemErro(const QString& rawText, const std::vector<ErrorMessageRow>& rowsById);

}  // namespace erpdb::packages
