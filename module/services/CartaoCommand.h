#pragma once
// erp-host cartao OPERACAO --pedido N --db FILE (run through the module's command table, on
// the host's session handed over by DBSync)
//
// Runs one operation of the card checkout client (CriarLinkPagamento, AtualizarLinkPagamento,
// ConsultarLinkPagamento, ExcluirLinkPagamento, ConsultarPagamentoIDLink,
// ConsultarPagamentoCheckoutOrderNumber, CapturarTransacao, CancelarTransacao) for the order
// and prints its result, the API's reply, the order's card columns and the card history and
// integration log rows the operation added. Exit status 0 when the result is "OK", 1
// otherwise, 2 for bad usage.
#include <QStringList>

#include <iosfwd>

// `args` may start with the subcommand name ("cartao") or directly with the operation.
int runCartaoCommand(const QStringList& args, std::ostream& out, std::ostream& err);
