#pragma once
// The SQL of the order list's commands: cancelling, moving and deleting an order, and the
// queries of their dialogs. Each one is in the statement corpus under the same text.
#include <QString>

namespace pedidos {

extern const QString kSqlRoteirizadorPedido;
extern const QString kSqlExcluiRoteirizadorPedido;
extern const QString kSqlExcluiIntegracao;
extern const QString kSqlExcluiPedido;
extern const QString kSqlCancelaPedido;
extern const QString kSqlMotivoCancelamento;
extern const QString kSqlPedidoCartao;
extern const QString kSqlSituacaoCartao;
extern const QString kSqlMoverPedido;
extern const QString kSqlEmpresaDestino;

}  // namespace pedidos
