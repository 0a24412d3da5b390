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

// ---- header-client: client, category, price table, representative, condition, species
extern const QString kSqlEntidade;                    // Q_Entidade
extern const QString kSqlVerificaTabelaPrecoCliente;  // Q_VerificaTabelaPrecoCliente
extern const QString kSqlTabelasRepresentanteLista;   // alimentaSqlTabelaPreco "L"
extern const QString kSqlTabelasRepresentanteItem;    // alimentaSqlTabelaPreco, other kinds
extern const QString kSqlTabelaDaEmpresa;             // appended when tables are per company
extern const QString kSqlClientesPesquisa;            // B_ClienteClick: %1 the restriction
extern const QString kSqlClientesDoRepresentante;     //   ... of the representative's live links
extern const QString kSqlClientesDaRegiao;            //   ... and of the header's region
extern const QString kSqlClientesDasRegioes;          //   ... and of his regions (scratch list 2)
extern const QString kSqlRegioesRepresentante;
extern const QString kSqlClienteDoRepresentante;      // DBEdit4Exit membership: %1 the region restriction
extern const QString kSqlRestricaoRegiao;
extern const QString kSqlRestricaoRegioes;
extern const QString kSqlTabelasCliente;              // the client exit's default table
extern const QString kSqlTabelasRepresentante;        //   ... else the representative's
extern const QString kSqlCondicoesSituacao;           // the client exit's default condition: %1 principal
extern const QString kSqlSequencialCondicao;
extern const QString kSqlEspecieDados;
extern const QString kSqlEspeciesPermitidasClienteProposta;
extern const QString kSqlEspeciesPermitidasRepresentante;
extern const QString kSqlEntidadeEndereco;
extern const QString kSqlClienteEndereco;
extern const QString kSqlIdEntidadeCliente;
extern const QString kSqlRepresentantesCliente;       // CarregaDadosCliente
extern const QString kSqlCategoriasRepresentante;     // category lists by filter kind: %1 restriction
extern const QString kSqlCategoriasCliente;
extern const QString kSqlCategoriasUniao;             //   %2 the order of the kinds
extern const QString kSqlCategoriaPermitidaEmpresa;
extern const QString kSqlCategoriaCodigo;
extern const QString kSqlCategoriaDescricao;
extern const QString kSqlCategoria;                   // Q_Categoria
extern const QString kSqlRemessaNegativada;
extern const QString kSqlNumeracaoReservada;
extern const QString kSqlEquipeVendaUsuario;          // RetornaEquipeVendaUsuario
extern const QString kSqlTabelaBloqueada;
extern const QString kSqlTabelaPermitida;             // %1 the company restriction, twice
extern const QString kSqlTabelaEmpresa;
extern const QString kSqlTabelaDescricao;
extern const QString kSqlTabelaDescricaoEmpresa;
extern const QString kSqlTabelaIndice;
extern const QString kSqlCondicoesPesquisa;
extern const QString kSqlCondicaoDoCliente;
extern const QString kSqlParcelasCondicao;
extern const QString kSqlCondicaoDaTabela;
extern const QString kSqlEspeciesPesquisaCliente;
extern const QString kSqlEspeciesPesquisaRepresentante;
extern const QString kSqlEspeciePermitida;
extern const QString kSqlEspecieDoClienteLista;
extern const QString kSqlEspecieDoRepresentanteLista;
extern const QString kSqlRepresentantesEquipe;        // b_representanteClick, filter "E": %1 the team
extern const QString kSqlRestricaoEquipe;
extern const QString kSqlRepresentantesRegiao;        // filter "R": %1 user's regions, %2 region, %3 client
extern const QString kSqlRestricaoRegiaoUsuario;
extern const QString kSqlRestricaoRegiaoVenda;
extern const QString kSqlRestricaoClienteLigado;
extern const QString kSqlRepresentanteDaRegiao;       // DBEdit1Exit, filter "R": %1 as above, %2 region
extern const QString kSqlRepresentanteDaEquipe;       // DBEdit1Exit, filter "E": %1 the team
extern const QString kSqlRepresentanteDados;
extern const QString kSqlEspeciesDoRepresentante;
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
extern const QString kSqlCategoriaAprovacao;    // Q_Categoria of the ceiling check

}  // namespace detalhe
