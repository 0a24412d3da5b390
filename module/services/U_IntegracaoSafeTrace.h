#pragma once
// The query texts with which the meat-traceability (SafeTrace) export reads the orders of a
// load list: the company's settings, the period to report, the orders, their boxes, the
// animals behind boned boxes, the raw material of a box, slaughter records and the database
// links of the plants the raw material came from. Oracle SELECT statements with named
// parameters; their result column names are the names the export works with.
//
// Fixed formats: dates and times "YYYY-MM-DD HH24:MI:SS UTC", dates "YYYY-MM-DD UTC" (empty
// when the date is null); weights '9G990D000' with "." for decimals and "," for groups,
// trimmed; CNPJ and CPF as digits (TORQA.SO_NUMERO).
//
// SqlAnimaisSafeTrace ends with the condition that the boning weighing has no slaughter record
// and SqlQtdeAbateSafeTrace with "WHERE 1 = 1": callers append " AND ..." conditions whose
// values they bind, never splice. A link name read by SqlDbLinkSafeTrace goes into SQL text
// only after db::CheckIdentifier.
//
// The texts live from load to unload; their storage goes when the module unloads.
#include <QString>

namespace services {

// An empty text.
extern const QString SqlSafeTraceVazio;
// :CODIGO_EMPRESA. The company's traceability settings.
extern const QString SqlParametrosSafeTrace;
// :SEQUENCIAL_ROMANEIO. CODIGO_EMPRESA, DATA_FINAL (exit date - 1) and DATA_INICIAL (the last
// generation day of a sent SafeTrace record of another load list of the company, else
// DATA_FINAL).
extern const QString SqlPeriodoSafeTrace;
// :SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO (0: every order). The orders to report.
extern const QString SqlPedidosSafeTrace;
// :SEQUENCIAL_PEDIDO. The boxes of one invoiced order of a customer under traceability.
extern const QString SqlCaixasSafeTrace;
// A text for the export's own use, empty at load.
extern QString SqlSafeTraceTexto;
// No parameters; callers add conditions. The animals behind boned boxes, per carcass quarter.
extern const QString SqlAnimaisSafeTrace;
// :ID_LOTE_ENTRADA. The slaughter date and SIF of a box's raw material.
extern const QString SqlIntMateriaPrimaSafeTrace;
// No parameters; callers add conditions. The number of slaughter records.
extern const QString SqlQtdeAbateSafeTrace;
// :SEQUENCIAL_PEDIDO. The database links of the plants the order's raw material came from.
extern const QString SqlDbLinkSafeTrace;

}  // namespace services
