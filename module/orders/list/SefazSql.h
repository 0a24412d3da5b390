#pragma once
// The statements of the taxpayer-registry lookup (TF_SEFAZ) and of the customers' registry
// check (the occurrence and block rows). Each one is in the statement corpus.
#include <QString>

namespace sefaz {

extern const QString kSqlParametrosEdoc;
extern const QString kSqlCacheLeitura;
extern const QString kSqlCacheGrava;
extern const QString kSqlCidadeIbge;
extern const QString kSqlInscricaoCliente;
extern const QString kSqlOcorrenciaCliente;
extern const QString kSqlBloqueioCliente;
extern const QString kSqlClienteConsulta;

}  // namespace sefaz
