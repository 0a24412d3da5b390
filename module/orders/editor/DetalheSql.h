#pragma once
// The order detail's SQL: every statement the screen runs, named, each in the statement
// corpus under the same text. Values always reach them as bound parameters.
#include <QString>

namespace detalhe {

// items and weight
extern const QString kSqlItemPedido;        // Q_Item_Pedido
extern const QString kSqlInsereItem;        // UpdQ_Item_Pedido
extern const QString kSqlAlteraItem;
extern const QString kSqlApagaItem;
extern const QString kSqlAlteraItemComissao;  // Q_UpdateItemPedido: the modify statement that also writes the commission
extern const QString kSqlPeso;              // Q_Peso
extern const QString kSqlQuantidadeItens;   // QuantidadeItensPedido
// observations
extern const QString kSqlObservacoes;       // Q_Observacoes
extern const QString kSqlAlteraObservacoes;
// showing
extern const QString kSqlUfCliente;
extern const QString kSqlCliente;           // Q_Cliente
extern const QString kSqlLocalEntrega;      // Q_LocalEntrega
extern const QString kSqlEspeciesPermitidasCliente;
extern const QString kSqlRepresentanteUsuario;
extern const QString kSqlVisualizaFrete;
extern const QString kSqlPermiteLiberarPreco;
extern const QString kSqlValidaBotaoSolicitaCredito;
extern const QString kSqlHistoricoReentrega;
extern const QString kSqlAtualizaPedidoCliente;  // DBEdit12Exit
extern const QString kSqlCategoriaConsultaSefaz;  // ativaConsultaSEFAZ
// activation
extern const QString kSqlEspeciesDoCliente;
extern const QString kSqlEspecieDoRepresentante;
extern const QString kSqlEspecieDoClienteAutorizada;
// minimum value and leaving
extern const QString kSqlItensExpedidosSemQuantidade;
extern const QString kSqlEspecieRepresentante;
extern const QString kSqlExcluirPedido;     // Q_ExcluirPedido
extern const QString kSqlExcluiPedidoRefaturado;
// closing and reopening
extern const QString kSqlEspecieCobranca;   // Q_EspecieCobranca
extern const QString kSqlFechaPedido;
extern const QString kSqlBoletimPendente;
extern const QString kSqlFechadoERomaneio;
extern const QString kSqlPermiteReabrir;
extern const QString kSqlRomaneioLacrado;
extern const QString kSqlReabrePedidoDistribuido;
extern const QString kSqlReabrePedido;
extern const QString kSqlRevalidaPedido;
// editability and situation
extern const QString kSqlBuscaSituacao;     // Q_BuscaSituacao
extern const QString kSqlNotaDenegada;
extern const QString kSqlOrdemTransferencia;
extern const QString kSqlPedidosDistribuicao;
extern const QString kSqlDistribuicaoOrigem;
extern const QString kSqlNotaAutorizada;

// items: the item checks, the price row, the minimum prices and the negotiated mix quantity
extern const QString kSqlCalculaFator;          // Q_CALCULA_FATOR
extern const QString kSqlTipoComissao;          // Q_TipoComissao
extern const QString kSqlVerificaExpedicao;     // Q_VerificaExpedicao
extern const QString kSqlLinhaRepresentante;
extern const QString kSqlProdutoItem;
extern const QString kSqlPplTabelaPreco;        // Q_PPL_TABELA_PRECO
extern const QString kSqlValorUnitarioTabela;
extern const QString kSqlProdutoNaTabela;
extern const QString kSqlExpedicaoItem;
extern const QString kSqlTruncaValorUnitario;
extern const QString kSqlConversaoUnidade;
extern const QString kSqlPedidoAgrupado;
extern const QString kSqlPedidoDoAgrupamento;
extern const QString kSqlSituacaoPedido;
extern const QString kSqlPesoBrutoRefaturar;
extern const QString kSqlOutrosItensPedido;
extern const QString kSqlDistribuicaoItem;      // AfterPost of a distributed order
extern const QString kSqlApagaExportacaoItem;
extern const QString kSqlApagaDistribuicaoItem;
extern const QString kSqlAtualizaPrecoMix;      // btnCalcularClick
extern const QString kSqlVerificaTabelaPrecoCliente;  // Q_VerificaTabelaPrecoCliente
extern const QString kSqlCategoriaAprovacao;    // Q_Categoria of the ceiling check

}  // namespace detalhe
