#pragma once
// erp-host boleto --title FILE.json (run through the module's command table)
//
// Reads one title from a JSON file (the model's published property names, nested as the
// model nests them) and prints, as JSON, the bank's code and name, the own number and its
// check digit, the 44-digit bar code and the typeable line. Bad input gets a message on the
// error stream and exit status 1.
#include <QStringList>

#include <iosfwd>

// `args` may start with the subcommand name ("boleto") or directly with its options.
int runBoletoCommand(const QStringList& args, std::ostream& out, std::ostream& err);
