#pragma once
// The contract between erp-host and the module across the library boundary: the print forms
// (PrintForms.h) whose members the module reads and writes, and the module's command export.
//
// The two sides are built apart, so the contract carries a version. The module compares the
// version it was built with (kContractVersion) against the running program's
// (HostContractVersion(): the module binds to the program's copy of this function, as it does
// for the rest of the platform) and refuses to load against another one, with a message that
// names both. Raise the number with any change of a print form's members, of their order or
// meaning, or of the command export's signature.
#include <QStringList>

#include <iosfwd>

namespace hostforms {

inline constexpr int kContractVersion = 2;

// The version of the program that is running (the host's own copy when the module runs inside
// it).
int HostContractVersion();

// Throws base::Exception naming both versions when they differ. The module passes its own
// kContractVersion: a check compiled into the host would compare the host with itself.
void CheckContractVersions(int hostVersion, int moduleVersion);

// The module's command table, exported under this name: `erp-host boleto ...` and the other
// commands the host runs through the module call it with the command line after "erp-host"
// (the command's name first) and return its exit status. Output goes to `out`, messages to
// `err`; a name the module does not know is status 2 with a message.
inline constexpr char kModuleCommandExport[] = "ExecutaComandoModulo";
using ModuleCommandFunction = int (*)(const QStringList& args, std::ostream& out, std::ostream& err);

}  // namespace hostforms
