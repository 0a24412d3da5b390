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

// ------------------------------------------------------------------ distribution, commission, release
// Statements over the fifty store columns are built from a column number checked to lie in
// 1..50 (ColunaLoja); no other value ever reaches their text.
QString ColunaLoja(const char* prefixo, int coluna);       // "CODIGO_CLIENTE_7"; throws outside 1..50
QString SqlItemDistribuicaoRede();                         // Q_ItemDistribuicaoRede
QString SqlAlteraItemDistribuicaoRede();                   // UPD_ItemDistribuicaoRede (modify only)
QString SqlLocalizaColunas();                              // Q_LocalizaColuna: the order's store columns
QString SqlLocalizaColunaLoja();                           // the dialog's Q_LocalizaColuna: one store
QString SqlRedesLojas();                                   // Q_RedesLojas
extern const QString kSqlGeraLinhasDistribuicao;           // geraLinhasDistribuicaoRede, step 1
extern const QString kSqlPropagaColunaLoja;                // step 3, %1 = a checked column number
extern const QString kSqlCriaLinhasDistribuicao;           // the dialog's MERGE
extern const QString kSqlApagaDistribuicao;                // the dialog confirming no store
extern const QString kSqlLiberaColunaLoja;                 // %1 = a checked column number
extern const QString kSqlOcupaColunaLoja;                  // %1 = a checked column number
extern const QString kSqlItemComissao;                     // Q_ItemComissao
extern const QString kSqlHistoricoTransacaoPagamento;      // TF_HistoricoTransacaoPagamento
extern const QString kSqlPermissaoHabilitaPedido;          // the clicking user
extern const QString kSqlPermissaoHabilitaConfirmado;      // the confirming user
extern const QString kSqlRegistraOcorrenciaCliente;

}  // namespace detalhe
