#pragma once
// The SQL of re-invoicing a returned-goods report: the load-list routines and the order
// detail's inclusion of the report's products and of a composed product's components. Every
// statement is in the statement corpus.
#include <QString>

namespace refaturamento {

// The load-list routines.
extern const QString kSqlRomaneioBoletim;
extern const QString kSqlInsereRomaneio;
extern const QString kSqlGravaPedidoRefaturado;
extern const QString kSqlRelacionaPedidoRomaneio;
extern const QString kSqlDesfazPedidoRefaturado;
extern const QString kSqlSituacaoRefaturamento;
// The placement of an order, read back for the header in memory.
extern const QString kSqlPedidoColocado;
// The report screens' holders: the report row.
extern const QString kSqlBoletim;
// The detail's inclusion.
extern const QString kSqlBoletimItens;
extern const QString kSqlPermiteCarregarProducaoDia;
extern const QString kSqlItemDoProduto;
extern const QString kSqlItensRefaturamento;
extern const QString kSqlInsereItemRefaturado;
extern const QString kSqlPedidoExpedido;
extern const QString kProcQuantidadeRefaturar;
// The composition.
extern const QString kSqlComposicao;
extern const QString kSqlPermiteCarregarComponente;
extern const QString kSqlTipoUnidadeItem;
extern const QString kSqlExcluiItemComposto;
extern const QString kSqlInsereComponente;

}  // namespace refaturamento
