#pragma once
// The SQL of the load lists: the two assignment screens (the plain one and the one that keeps a
// loading order), the choice dialog, the release and the order list's load-list checks. The
// candidate and load-list statements are assembled from one text per screen and mode; every
// assembled text is in the statement corpus.
#include <QString>

namespace romaneio {

// Which assignment screen: the plain one, or the twin that keeps a loading order.
enum class TTela { Romaneio, Carregamento };
// How the candidates are filtered: by sales team or by sales region.
enum class TModo { Equipe, Regiao };

// The candidate text of a screen and mode, with or without the delivery-date filter. The plain
// screen's texts without the date filter hold the marker "/*FILTRO_PEDIDOS*/".
QString SqlCandidatos(TTela tela, TModo modo, bool filtroData);
// The orders of the load list shown (:CODIGO_EMPRESA, :ROMANEIO).
QString SqlPedidoRomaneio(TTela tela);
// The total weight of a load list (:SEQUENCIAL_ROMANEIO).
QString SqlPesoRomaneio(TTela tela);

extern const QString kMarcadorFiltroPedidos;
extern const QString kFiltroPedidosListados;
extern const QString kSqlFiltrarPorPedido;
extern const QString kSqlOrdemCarregamento;
extern const QString kSqlMarchant;
extern const QString kSqlVerificaRoteirizacao;
extern const QString kSqlPermiteAlterarIntegrado;
extern const QString kSqlInverteOrdem;
extern const QString kSqlRomaneioAberto;
extern const QString kSqlPesquisaRomaneioAberto;  // %1: the company
extern const QString kSqlFretePadrao;
extern const QString kSqlObjetoCustoCategoria;
extern const QString kSqlInsereRomaneio;
extern const QString kSqlIncluiPedido;
extern const QString kSqlOrdemPedido;
extern const QString kSqlRemovePedidos;
extern const QString kSqlApagaRomaneio;
extern const QString kSqlObjetoCustoDiferente;
extern const QString kSqlUtilizaOrdemEntrega;
extern const QString kSqlLiberaRomaneio;
extern const QString kSqlMoveOrdem;  // %1: ADIANTA or RETARDA
// The choice dialog: qualifying load lists by team or by region (%1: the company), and the
// same restricted to :SEQUENCIAL_ROMANEIO.
extern const QString kSqlEscolhaEquipe;
extern const QString kSqlEscolhaRegiao;
extern const QString kSqlEscolhaConfirma;  // %1: one of the two above
// The order list's load-list checks.
extern const QString kSqlPermiteGerarRomaneio;
// :NUMEROS is a collection of numbers (SYS.ODCINUMBERLIST), bound whole.
extern const QString kSqlInsereListados;
extern const QString kSqlModalidadesFrete;
extern const QString kSqlClienteInadimplente;

}  // namespace romaneio
