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

// ---- header credit, delivery and discounts
extern const QString kSqlCreditoCliente;        // Q_CreditoCliente (figures from the packages)
extern const QString kSqlCreditoClienteRPL;     // Q_CreditoClienteRPL (figures from the replicated history)
extern const QString kSqlLogoAnaliseCredito;    // Q_LogoAnaliseCredito
extern const QString kSqlAtualizaHistCredito;   // prcAtualizaHistCreditoCliente
extern const QString kSqlCategoriaBloqueioLimite;
extern const QString kSqlPedidosDia;            // Q_Pedidos_Dia
extern const QString kSqlModalidadePadrao;      // Q_ModalidadePadrao
extern const QString kSqlPesquisaLocalEntrega;
extern const QString kSqlPesquisaSecao;
extern const QString kSqlPesquisaEquipeVenda;
extern const QString kSqlPesquisaPorto;
extern const QString kSqlPesquisaClienteRemessa;
extern const QString kSqlPesquisaClienteRemessaRepresentante;
extern const QString kSqlPesquisaNotaDevolucao;
extern const QString kSqlSecaoCliente;          // DBEdit9Exit
extern const QString kSqlEquipeVendaCodigo;     // dbEquipeVendaExit
extern const QString kSqlClienteRemessa;        // DBEdit15Exit
extern const QString kSqlNotaDevolucao;         // DBNotaDevolucaoExit
extern const QString kSqlDescontos;             // Visualiza_Descontos
extern const QString kSqlIndiceDolar;           // ValidaIndiceDolar
extern const QString kSqlEspecieCobrancaCliente;     // buscaEspecieCobrancaPadrao, first query
extern const QString kSqlEspecieCobrancaUltimoPedido;  // buscaEspecieCobrancaPadrao, second query

}  // namespace detalhe
