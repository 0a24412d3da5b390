#pragma once
// The module's frame: what its C entry points do (module/frame/Exports.cpp only forwards).
//
//   load        the library was loaded: unit registrations, the error form and the shared
//               data module (kept until LibExit), the short date format
//   DBSync      takes over the host's session: error handler, Database1 on the host's
//               handle with the host's connection parameters, the interface language
//   Ex_F_DigitacaoPedido   opens the sales-order list (modal: after the server-clock check)
//   LibExit     frees what the load created
//   print exports          hand the host's print form to the print routine of that export
//
// Entry points catch nothing: failures reach the host.
#include "platform/base/DateTime.h"

#include <QString>

namespace ora {
class Session;
}

namespace frame {

// The load-time work. Never throws (it runs inside the host's dlopen): a failure is kept, and
// the next DBSync or Ex_F_DigitacaoPedido raises it. Without a QApplication nothing is built
// and the same holds.
void Load() noexcept;
// True once the load-time work is done and not undone by LibExit.
bool Loaded();
// Raises a kept load failure; redoes the load-time work after LibExit, since a host that
// unloads and loads the library again may get the same mapped copy back, whose load-time
// code does not run a second time.
void EnsureLoaded();

// Refuses a host built with another version of the host-form contract
// (platform/hostforms/Contract.h), naming both versions. The load and every print export
// check it.
void CheckHostContract();

void DBSync(ora::Session* handle);
void Ex_F_DigitacaoPedido(bool modal);
void LibExit();
// Runs the print routine of `exportName`; an export whose routine is not in this build
// raises an error that names it.
void PrintExport(const char* exportName, void* formVariable);

// The interface language of a "LANGUAGE" parameter: 1 Portuguese, 2 Spanish, 3 English; 1 for
// an empty text, a text that is not a number, or a number of no language.
int LanguageFromParameter(const QString& value);

// The modal order list refuses to open when the server's clock and the local one differ by
// more than 0.125 day (three hours). Compared in whole milliseconds, so a difference of
// exactly three hours still opens it.
bool ClocksDiffer(base::TDateTime server, base::TDateTime local);

}  // namespace frame
