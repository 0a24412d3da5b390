#pragma once
// TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL: the session's pending list of accounting
// inconsistencies.
//
// The accounting routines add what they could not post to the pending list and then raise
// an error whose text holds "CTB_ONLINE". The client then records the list and shows it:
//
//   ADICIONA_INCONSISTENCIA(p_codigo_empresa NUMBER, p_data DATE, p_chave VARCHAR2,
//                           p_especie VARCHAR2, p_documento VARCHAR2, p_descricao_erro VARCHAR2)
//       appends one entry to the session's pending list.
//   GRAVA_INCONSISTENCIA
//       inserts every entry not yet recorded into TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO
//       (USUARIO := USER) and marks it recorded, so a second call adds nothing.
//   ZERA_INCONSISTENCIA
//       empties the pending list (the recorded rows stay in the table).
//
// The pending list is the session-private table TORQA_FIS.INCONSISTENCIA_PENDENTE: each
// session sees only its own entries, and they live until ZERA_INCONSISTENCIA or the end
// of the session. GRAVA_INCONSISTENCIA writes in the caller's transaction.
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerPkgInconsistenciaContabil(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
