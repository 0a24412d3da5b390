#pragma once
// The SQL of the shipping check of a load list's customers and of its login.
#include <QString>

namespace expedicao {

extern const QString kSqlSomaConsulta;
extern const QString kSqlClientesRomaneio;
extern const QString kSqlUltimoBloqueio;
extern const QString kSqlSituacaoPedido;
extern const QString kSqlLiberaSemSintegra;
extern const QString kSqlUsuarioConectado;

}  // namespace expedicao
