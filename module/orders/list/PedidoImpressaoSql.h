#pragma once
// The SQL of the order printouts: the orders of key 2 (built from the list statement, so the
// printout sees exactly the orders the list may show), their items with the printed columns,
// and the "printed" mark.
#include <QString>

namespace pedidos {

// The print statement of the orders for the list statement `lista` (the list's template):
// the list's branches and visibility rules without company, date or situation conditions,
// limited to the orders of key 2 of TORQA.CLAUSULA_IN, one row per order in key order, with
// the printed texts. Throws base::Exception when `lista` lacks a part it needs (the list
// statement changed shape): a printout must never show orders the list would not.
QString SqlPedidosImpressao(const QString& lista);

extern const QString kSqlPedidosImpressao;   // the outer select; %1 is the list part
extern const QString kSqlItensImpressao;     // :sequencial_pedido
extern const QString kSqlMarcaImpresso;      // :SOMENTE_NAO_IMPRESSOS

}  // namespace pedidos
