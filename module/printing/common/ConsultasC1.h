#pragma once
// The queries the individual layouts of the Tirelo and Norvaka plants print from in place of
// the host's report query, and the order selection two of them make first. All read the
// outgoing invoices (situations "G" and "I") of the orders under key 0 of TORQA.CLAUSULA_IN.
//
//   ConsultaPorNota            one record per invoice, product and order, ordered by invoice
//   ConsultaPorNotaObservacao  the same with QTDE_ITEM_NOTA (records of the record's invoice)
//                              and the order's OBSERVACAO_CERTIFICADO
//   ConsultaGuiaFaixaNotas     one record per product and order; NOTAS is the range of invoice
//                              numbers of the whole result ("101 a 105", or one number)
//
// A product with a certificate composition (TORQA_VEN.COMPOSICAO_CERTIFICADO) prints the
// composition's description, its quantity times the composition's factor and its weight times
// the composition's percentage / 100 (a factor or percentage of 0 or null is ignored). None
// of the queries has parameters.
#include "platform/hostforms/PrintForms.h"

#include <QStringList>

namespace printing {

QStringList ConsultaPorNota();
QStringList ConsultaPorNotaObservacao();
QString ConsultaGuiaFaixaNotas();

// Clears the report query's SQL, adds the lines and opens it.
void SubstituiConsulta(db::TQuery& query, const QStringList& linhas);
// Closes the report query, gives it ConsultaGuiaFaixaNotas as one line and opens it.
void PreparaSQLGuiaTirelo(db::TQuery& Q_Relatorio);

// Key 0 of TORQA.CLAUSULA_IN refilled with the orders selected in DBGrid2 (SEQUENCIAL_PEDIDO of
// Q_Pedidos, in the order of the selected-rows list); Q_Pedidos ends where it stood.
void PreencheClausulaInPedidosSelecionados(hostforms::TF_CertificadoInspecao& form);

}  // namespace printing
