#pragma once
// The order list's SQL: the list statement (the template every search starts from), the
// supporting queries of the screen, the header row's update statements and the statements of
// its commands. Each one is in the statement corpus under the same text.
#include <QString>

namespace pedidos {

extern const QString kSqlLista;
extern const QString kSqlItemPedido;
extern const QString kSqlEmpresa;
extern const QString kSqlParametros;
extern const QString kSqlVerificaPermissao;
extern const QString kSqlFuncionario;
extern const QString kSqlNotaSaida;
extern const QString kSqlVerificaBoletimOcorrencia;
extern const QString kSqlAcordoComercial;
extern const QString kSqlConfiguracao;
extern const QString kSqlEquipeDoUsuario;
extern const QString kSqlDescricaoEquipe;
extern const QString kSqlNomeRegiao;
extern const QString kSqlSequenciaPedido;
extern const QString kSqlOcorrenciaPedido;
extern const QString kSqlDiaUtil;
extern const QString kSqlApagaNumeroReservado;
extern const QString kSqlNumeroReservadoOutro;
extern const QString kSqlInsereNumeroReservado;
extern const QString kSqlAuditoria;
extern const QString kSqlPedidosPendentes;
extern const QString kSqlEntregasFuturas;
extern const QString kSqlInsereCabecalho;
extern const QString kSqlAlteraCabecalho;
extern const QString kSqlApagaCabecalho;
extern const QString kSqlObservacoes;
extern const QString kSqlAlteraObservacoes;
extern const QString kSqlPesquisaClienteFantasia;
extern const QString kSqlPesquisaClienteRazao;
extern const QString kSqlPesquisaEquipe;
extern const QString kSqlPesquisaRegiaoTodas;
extern const QString kSqlPesquisaRegiaoUsuario;

}  // namespace pedidos
