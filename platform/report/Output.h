#pragma once
// The desktop services of the report outputs, replaceable as a whole (tests install recording
// ones): choosing a printer, printing, opening a written file with the desktop's program, running
// a preview window and asking for a PDF file name.
#include "platform/report/Pages.h"

#include <QString>

#include <functional>

class QDialog;
class QPrinter;
class QWidget;

namespace report {

struct OutputServices {
    // Lets the user choose the printer and the pages (1-based, 0 = all); false: cancelled.
    // Default: Qt's print dialog.
    std::function<bool(QPrinter& printer, int pageCount, int& fromPage, int& toPage, QWidget* parent)> choosePrinter;
    // Prints pages on a chosen printer. Default: PrintPages (Render.h).
    std::function<void(const PreparedReport& report, QPrinter& printer, int fromPage, int toPage)> print;
    // Opens a written file (spreadsheet, PDF) with the desktop's program. Default: the desktop
    // services (xdg-open on Linux).
    std::function<void(const QString& fileName)> openFile;
    // Shows a preview window until the user closes it. Default: exec().
    std::function<void(QDialog& preview)> runPreview;
    // Asks where to save a PDF; empty: cancelled. Default: a save-file dialog.
    std::function<QString(QWidget* parent, const QString& suggestedName)> askPdfFile;
};

OutputServices DefaultOutputServices();
OutputServices& Services();

// Installs services for one scope, restoring the previous ones after it. Slots left empty
// keep the current service.
class ScopedOutputServices {
public:
    explicit ScopedOutputServices(const OutputServices& replacement);
    ~ScopedOutputServices();
    ScopedOutputServices(const ScopedOutputServices&) = delete;
    ScopedOutputServices& operator=(const ScopedOutputServices&) = delete;

private:
    OutputServices saved_;
};

// Opens a file through the opener service.
void OpenFile(const QString& fileName);
// Prints through the services: with a dialog the user picks printer and pages (cancel: false).
bool PrintReport(const PreparedReport& report, bool showDialog, QWidget* parent = nullptr);

}  // namespace report
