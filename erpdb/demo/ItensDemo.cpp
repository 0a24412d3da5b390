#include "erpdb/demo/ItensDemo.h"

#include "platform/db/engine/Session.h"

namespace erpdb::demo {

int createItensDemo(ora::Session& session) {
    const ora::ExecResult r = session.execute(QStringLiteral(
        "INSERT INTO TORQA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE) "
        "SELECT L.SEQUENCIAL_LINHA, R.CODIGO_REPRESENTANTE "
        "FROM (SELECT DISTINCT SEQUENCIAL_LINHA FROM TORQA_VEN.PRODUTO WHERE SEQUENCIAL_LINHA IS NOT NULL) L, "
        "TORQA_FIN.REPRESENTANTE R "
        "WHERE NOT EXISTS (SELECT 1 FROM TORQA_VEN.LINHA_REPRESENTANTE X WHERE X.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA "
        "AND X.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE)"));
    return int(r.rowsAffected);
}

}  // namespace erpdb::demo
