#pragma once
// erp-host print: prints a guide or certificate of the chosen orders through a print export,
// as the host's print screen does, without windows unless a preview is asked for.
//
//   erp-host print EXPORT --db FILE --orders N[,N...] [--set CONTROL=VALUE ...]
//                  [--pdf FILE] [--text FILE] [--preview] [--module PATH]
//
// As the ERP program does, the host connects, writes the session rows, loads the module
// (--module, else where host/ModuleHost.h looks) and calls DBSync; then it prepares the
// export's print form for the orders (host/printforms), applies the --set values (a control
// of the form by its name, or a document-state field such as NumeroDocumento), opens the job
// on the form's text printers, calls the module's export with the address of its form
// variable and then writes the job of the printer the routine used: a PDF
// (--pdf), the canonical text dump (--text), the preview window (--preview); with none of
// them the dump goes to standard output. Texts placed past the page are listed on the error
// stream as warnings.
//
// --set values are applied in three steps: the controls, as a user types them; then a typed
// consignee or destination (edit_consignatario, edit_destino) becomes the document's own
// (host/printforms TakeTypedDocumentValues); then document-state fields given by name
// (NumeroDocumento, ConsignatarioDocumento, DestinoDocumento, ...), which have the last word.
// Edits take the text; a memo takes the text with "\n" for a line break; check
// boxes 1/0, true/false or S/N; radio groups the item index or the item's caption; numeric
// edits a number; date edits dd/mm/yyyy; time edits hh:mm[:ss].
//
// Exit status: 0 printed; 1 the print failed or was stopped (a routine that finds nothing to
// print shows its message on the error stream; a module that cannot be loaded or lacks the
// export is named), and nothing is written; 2 bad usage.
//
// The module binds to the calling program's copy of the platform, so the program must export
// its symbols (ENABLE_EXPORTS, as erp-host does) and must not link the module's printing code
// itself: the module would run the program's copy instead of its own.
#include "host/HostCommands.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace base {
class Settings;
}
namespace print {
struct Job;
}

namespace host {

// The routine of a print export: called with the address of the host's form variable.
using PrintExportRoutine = void (*)(void* hostFormVariable);
// Finds the routine of an export (nullptr: not available).
using PrintExportResolver = std::function<PrintExportRoutine(const QString& exportName)>;

int runPrintCommand(const QStringList& args);
// Without `resolve` the export is called in the loaded module. With it (tests: routines linked
// in or written for the case) the module is not loaded and the routine it finds is called on
// the host's own connection, the rest of the command unchanged.
int runPrintCommand(const QStringList& args, CommandStreams io, base::Settings& settings,
                    const PrintExportResolver& resolve = {});

// The exports whose routine prints on the loose-document form TF_CertificadoInspecaoAvulsa.
bool usesLooseDocumentForm(const QString& exportName);

// One print on the host's side, for the command and for the host's windows: prepares the
// export's form for the orders on the database "Data_Base", applies the control values (as
// --set), opens the job on the form's printers, calls `callExport` with the address of the
// form variable (e.g. ModuleLibrary::print) and hands `useJob` the job of the printer the
// routine used, while the form still exists. Failures, the routine's EAbort included, leave
// as they were raised; `useJob` is then not called.
void PrintOnHostForm(const QString& exportName, const std::vector<int64_t>& orders,
                     const std::vector<std::pair<QString, QString>>& controlValues,
                     const std::function<void(void* formVariable)>& callExport,
                     const std::function<void(const print::Job& job)>& useJob);

}  // namespace host
