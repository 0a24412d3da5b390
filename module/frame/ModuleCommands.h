#pragma once
// The commands the host runs through the module (`erp-host boleto ...`): a constant table by
// name, behind the export named by hostforms::kModuleCommandExport. The host links none of
// their code; it only passes the command line and its output streams.
#include <QStringList>

#include <iosfwd>

namespace frame {

using ModuleCommand = int (*)(const QStringList& args, std::ostream& out, std::ostream& err);

// The command registered under `name`, nullptr when there is none.
ModuleCommand FindModuleCommand(const QString& name);

// Runs the command named by args[0] with the whole list (its name included) and returns its
// exit status; an empty list or an unknown name is status 2 with a message on `err`.
int RunModuleCommand(const QStringList& args, std::ostream& out, std::ostream& err);

}  // namespace frame
