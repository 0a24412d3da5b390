#pragma once
// erp-host print: prints a guide or certificate of the chosen orders through a print export,
// as the host's print screen does, without windows unless a preview is asked for.
//
//   erp-host print EXPORT --db FILE --orders N[,N...] [--set CONTROL=VALUE ...]
//                  [--pdf FILE] [--text FILE] [--preview]
//
// The host prepares the export's print form for the orders (host/printforms), applies the
// --set values (a control of the form by its name, or a document-state field such as
// NumeroDocumento), opens the job on the form's text printers, calls the export with the
// address of its form variable and then writes the job of the printer the routine used: a PDF
// (--pdf), the canonical text dump (--text), the preview window (--preview); with none of
// them the dump goes to standard output. Texts placed past the page are listed on the error
// stream as warnings.
//
// --set values: edits take the text; a memo takes the text with "\n" for a line break; check
// boxes 1/0, true/false or S/N; radio groups the item index or the item's caption; numeric
// edits a number; date edits dd/mm/yyyy; time edits hh:mm[:ss].
//
// Exit status: 0 printed; 1 the print failed or was stopped (a routine that finds nothing to
// print shows its message on the error stream), and nothing is written; 2 bad usage.
#include "host/HostCommands.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace base {
class Settings;
}

namespace host {

// The routine of a print export: called with the address of the host's form variable.
using PrintExportRoutine = void (*)(void* hostFormVariable);
// Finds the routine of an export (nullptr: not available). The default looks in the module's
// table of print routines.
using PrintExportResolver = std::function<PrintExportRoutine(const QString& exportName)>;

int runPrintCommand(const QStringList& args);
int runPrintCommand(const QStringList& args, CommandStreams io, base::Settings& settings,
                    const PrintExportResolver& resolve = {});

// The exports whose routine prints on the loose-document form TF_CertificadoInspecaoAvulsa.
bool usesLooseDocumentForm(const QString& exportName);

}  // namespace host
