#pragma once
// Painting of prepared pages with QPainter. The preview, the printer and the PDF writer all
// go through PaintPage, so what is previewed is what is printed.
#include "platform/report/Pages.h"

#include <QImage>
#include <QString>

class QPainter;
class QPrinter;

namespace report {

// Paints one page; the painter's coordinates are device pixels at `dpi` with the origin at the
// paper's top-left corner.
void PaintPage(QPainter& painter, const PreparedPage& page, double dpi);

// The page on white paper at `dpi` (preview, slip pictures, tests).
QImage PageImage(const PreparedReport& report, int index, double dpi);

// Writes the report as a PDF, one PDF page per page, in the report's paper size and
// orientation; returns the number of pages. Throws base::Exception when there is no page or
// the file cannot be written.
int WritePdf(const PreparedReport& report, const QString& fileName);

// Prints pages [fromPage, toPage] (1-based, 0 = from the first / to the last) on a configured
// printer, full page, in the report's paper size and orientation.
void PrintPages(const PreparedReport& report, QPrinter& printer, int fromPage = 0, int toPage = 0);

}  // namespace report
