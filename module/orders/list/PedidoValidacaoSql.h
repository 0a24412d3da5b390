#pragma once
// The statements of the order header's validation before posting (MainTableBeforePost) and of
// the list's Q_EspecieCobranca and Q_AcordoComercial. Each one is in the statement corpus.
#include <QString>

namespace pedidos {

extern const QString kSqlValGrupoIcms;
extern const QString kSqlValCepEntidade;
extern const QString kSqlValCepCliente;
extern const QString kSqlValRegiaoExiste;
extern const QString kSqlValRegiaoDoUsuario;
extern const QString kSqlValEquipe;
extern const QString kSqlValRepresentanteDaEquipe;
extern const QString kSqlValPedidoDuplicado;
extern const QString kSqlValUltimoBloqueio;
extern const QString kSqlValClienteDoRepresentante;
extern const QString kSqlValTabelaPreco;
extern const QString kSqlValTabelaBloqueada;
extern const QString kSqlValTabelaDoRepresentante;
extern const QString kSqlValCondicaoDaSituacao;
extern const QString kSqlValParcelas;
extern const QString kSqlValCondicaoDaTabela;
extern const QString kSqlValEspecieDoCliente;
extern const QString kSqlValEspecieDoRepresentante;
extern const QString kSqlEspecieCobranca;
extern const QString kSqlValAgenteDaRegiao;
extern const QString kSqlValAgenteDaRegiaoDoUsuario;
extern const QString kSqlValFiltroCategoria;
extern const QString kSqlValCategoriaDoAgente;
extern const QString kSqlValCategoriaDoCliente;
extern const QString kSqlValCategoriaDeAmbos;
extern const QString kSqlValClienteDoAgente;
extern const QString kSqlValAlmoxarifadoTerceiro;
extern const QString kSqlValConsistenciaCategorias;
extern const QString kSqlValSecoesDoCliente;
extern const QString kSqlValCategoria;
extern const QString kSqlValSuframa;
extern const QString kSqlValPedidoAgrupado;
extern const QString kSqlValPedidoFaturado;
extern const QString kSqlValPorto;
extern const QString kSqlAcordoComercialValidacao;
extern const QString kSqlValSetorDaRegiao;
extern const QString kSqlValItensDoPedido;
extern const QString kSqlValApagaDistribuicaoRede;
extern const QString kSqlValBloqueioSefazRemessa;

}  // namespace pedidos
