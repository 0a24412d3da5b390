#pragma once
// The SQL of the credit-limit change requests: the request list and its update statements, the
// user's permission, the client lookups and the client's credit situation. Every statement is
// in the statement corpus.
#include <QString>

namespace solicitacao {

extern const QString kSqlSolicitacoes;
extern const QString kSqlInsereSolicitacao;
extern const QString kSqlAlteraSolicitacao;
extern const QString kSqlExcluiSolicitacao;
extern const QString kSqlValidaUsuario;
extern const QString kSqlRazaoCliente;
extern const QString kSqlDadosCliente;
extern const QString kSqlPesquisaClientes;
extern const QString kSqlSituacaoCliente;

}  // namespace solicitacao
