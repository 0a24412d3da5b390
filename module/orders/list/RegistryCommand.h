#pragma once
// erp-host registry --db FILE --company N --cnpj CNPJ --uf UF (run through the module's
// command table, on the host's session handed over by DBSync)
//
// Asks the taxpayer registry through TF_SEFAZ for that company's NF-e manager settings and
// prints the result (0, 1, -1, 2), the letter an order would store and what the shipping check
// would show, the reason and the fields read from the answer. The manager's password is never
// printed. Exit status 0 after a lookup (whatever its result), 1 on a database error, 2 for
// bad usage.
#include <QStringList>

#include <iosfwd>

// `args` may start with the subcommand name ("registry").
int runRegistryCommand(const QStringList& args, std::ostream& out, std::ostream& err);
