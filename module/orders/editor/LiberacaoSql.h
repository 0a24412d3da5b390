#pragma once
// The statements of the price release screens: the release list and its editor, the
// worksheet, the standard products and the order detail's search for an item's release. Each
// is also in the statement corpus. Values typed by the user are binds; the lookups that the
// lookup dialog runs carry the chosen client and table as numbers (formatted "%1").
#include <QString>

namespace liberacao {

// ------------------------------------------------------------------ the release list
// One row per release of :CODIGO_EMPRESA; "%1" takes kSqlLiberacoesTodas or kSqlLiberacaoUnica.
extern const QString kSqlLiberacoes;
extern const QString kSqlLiberacoesTodas;   // nothing more: every release of the company
extern const QString kSqlLiberacaoUnica;    // only :ID_LIBERACAO_PRECO
extern const QString kSqlLiberacaoInsere;
extern const QString kSqlLiberacaoAltera;
extern const QString kSqlLiberacaoExclui;
extern const QString kSqlEmpresas;          // the companies the session may use
extern const QString kSqlParametrosEmpresa;
extern const QString kSqlPermissaoUsuario;
extern const QString kSqlFaixasUsuario;         // the user's bands, by minimum
extern const QString kSqlFaixasUsuarioAgrupadas; // one range per kind
extern const QString kSqlUltimaLiberacao;        // the newest release of the company (METODO_C)

// ------------------------------------------------------------------ shared rules
extern const QString kSqlPrecoTabela;
extern const QString kSqlCondicaoAdmitida;
extern const QString kSqlTabelaPorNumero;
extern const QString kSqlProdutoPorCodigo;
extern const QString kSqlCondicaoPorCodigo;

// ------------------------------------------------------------------ the editor
extern const QString kSqlTabelasCliente;
extern const QString kSqlTabelasRepresentante;
extern const QString kSqlCondicoesAdmitidas;
extern const QString kSqlAcordoComercial;
extern const QString kSqlEntidadeRepresentante;
extern const QString kSqlEntidadeCliente;
// lookups (the lookup dialog runs them); %1, %2 are numbers
extern const QString kSqlPesquisaRepresentantes;
extern const QString kSqlPesquisaClientes;           // %1 representative
extern const QString kSqlPesquisaTabelas;            // %1 representative, %2 company or 0 for any
extern const QString kSqlPesquisaCondicoes;          // %1 client, %2 table
extern const QString kSqlPesquisaProdutosTabela;     // %1 table

// ------------------------------------------------------------------ the worksheet
extern const QString kSqlEmpresasPlanilha;
extern const QString kSqlProdutos;
extern const QString kSqlAtualiza;
extern const QString kSqlExcluiProduto;
extern const QString kSqlRepresentanteDoCliente;
extern const QString kSqlPrimeiraTabelaRepresentante;
extern const QString kSqlPrimeiraTabelaCliente;
extern const QString kSqlPrimeiraCondicaoCliente;
extern const QString kSqlTabelaEmpresa;
extern const QString kSqlPrecoMinimoProduto;
extern const QString kSqlParametrosPlanilha;
extern const QString kSqlPesquisaRepresentantesCliente;  // %1 client
extern const QString kSqlPesquisaClientesComRepresentante;
extern const QString kSqlPesquisaTabelasEmpresa;          // %1 company, %2 representative
extern const QString kSqlPesquisaProdutosNaoPadrao;

// ------------------------------------------------------------------ standard products
extern const QString kSqlProdutosPadrao;
extern const QString kSqlProdutoPadraoInsere;
extern const QString kSqlProdutoPadraoExclui;

// ------------------------------------------------------------------ the order detail's button
extern const QString kSqlLiberacaoDoItem;

}  // namespace liberacao
