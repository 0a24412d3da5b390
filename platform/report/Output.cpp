#include "platform/report/Output.h"

#include "platform/base/Exceptions.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/ui/Services.h"

#include <QDesktopServices>
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace report {

OutputServices DefaultOutputServices() {
    OutputServices s;
    s.choosePrinter = [](QPrinter& printer, int pageCount, int& fromPage, int& toPage, QWidget* parent) {
        // A program that plays the user (erp-host drive) answers the choice itself.
        if (ui::PrinterDialogService* service = ui::PrinterDialogs())
            return service->Choose(printer, pageCount, fromPage, toPage, parent);
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, pageCount);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (dialog.exec() != QDialog::Accepted) return false;
        fromPage = printer.printRange() == QPrinter::PageRange ? printer.fromPage() : 0;
        toPage = printer.printRange() == QPrinter::PageRange ? printer.toPage() : 0;
        return true;
    };
    s.print = [](const PreparedReport& report, QPrinter& printer, int fromPage, int toPage) {
        PrintPages(report, printer, fromPage, toPage);
    };
    s.openFile = [](const QString& fileName) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(fileName)))
            throw base::Exception(QStringLiteral("No program could open %1").arg(fileName));
    };
    s.runPreview = [](QDialog& preview) { preview.exec(); };
    s.askPdfFile = [](QWidget* parent, const QString& suggested) {
        ui::FileDialogRequest request;
        request.Title = QStringLiteral("Salvar PDF");
        request.NameFilters << QStringLiteral("PDF (*.pdf)");
        request.Suffixes << QStringLiteral("pdf");
        request.FileName = suggested;
        return ui::FileDialogs().Choose(parent, request);
    };
    return s;
}

OutputServices& Services() {
    static OutputServices services = DefaultOutputServices();
    return services;
}

ScopedOutputServices::ScopedOutputServices(const OutputServices& replacement) : saved_(Services()) {
    OutputServices& s = Services();
    if (replacement.choosePrinter) s.choosePrinter = replacement.choosePrinter;
    if (replacement.print) s.print = replacement.print;
    if (replacement.openFile) s.openFile = replacement.openFile;
    if (replacement.runPreview) s.runPreview = replacement.runPreview;
    if (replacement.askPdfFile) s.askPdfFile = replacement.askPdfFile;
}

ScopedOutputServices::~ScopedOutputServices() { Services() = saved_; }

void OpenFile(const QString& fileName) { Services().openFile(fileName); }

bool PrintReport(const PreparedReport& report, bool showDialog, QWidget* parent) {
    if (report.pages.empty()) throw base::Exception(QStringLiteral("The report has no page to print"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.title);
    printer.setPageLayout(QPageLayout(report.pageSize, report.orientation, QMarginsF(0, 0, 0, 0)));
    int fromPage = 0, toPage = 0;
    if (showDialog && !Services().choosePrinter(printer, report.pageCount(), fromPage, toPage, parent)) return false;
    Services().print(report, printer, fromPage, toPage);
    return true;
}

// ---------------------------------------------------------------- TReport outputs

void TReport::Preview(QWidget* parent) {
    Prepare();
    if (PageCount() == 0) return;  // nothing to show (an empty report that does not print)
    TReportPreview preview(PreparedPages(), parent);
    Services().runPreview(preview);
}

bool TReport::Print(bool showDialog, QWidget* parent) {
    Prepare();
    if (PageCount() == 0) return false;
    return PrintReport(Prepared(), showDialog, parent);
}

int TReport::ExportToPdf(const QString& fileName) {
    Prepare();
    return WritePdf(Prepared(), fileName);
}

}  // namespace report
