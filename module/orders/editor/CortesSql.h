#pragma once
// The SQL of the product cuts: the cut dialog, the list of cuts (pending and discarded), the
// discard and the recovery, and the order detail's check before a cut. Every statement is in
// the statement corpus.
#include <QString>

namespace cortes {

// The cut dialog: the item as stored, and the cut itself (the quantity, then the cut columns
// in replication mode).
extern const QString kSqlItemGravado;
extern const QString kSqlGravaCorte;
// Replication mode off: run after every cut or recovery, whatever happened.
extern const QString kSqlDesligaReplicacao;
// The list: pending and discarded cuts of a customer (:CODIGO_CLIENTE, 0 any), of every order
// (:LISTA_PEDIDOS 0) or of :SEQUENCIAL_PEDIDO (1).
extern const QString kSqlPendentes;
extern const QString kSqlDescartados;
// The cuts of key 19, as stored, with the stock of their products.
extern const QString kSqlCortesSelecionados;
extern const QString kSqlDescartaCortes;
// The first item of a product in an order; raising it; a new item from the cut item.
extern const QString kSqlItemDoProdutoNoPedido;
extern const QString kSqlRecebeCorte;
extern const QString kSqlInsereItemResgatado;
// What came back of a cut, in replication mode.
extern const QString kSqlMarcaResgate;
// The detail's check: an item with batches is in expedition.
extern const QString kSqlValidaCorteItem;

}  // namespace cortes
