/*
 * Paints the items of a prepared page with QPainter and sends pages to an image, a PDF file or a
 * printer. PaintPage derives one factor, device pixels per report unit, and hands each item to the
 * paintItem overload for its type; the overloads scale the coordinates themselves, so the painter
 * needs no transformation. The three outputs set up their device, move it from page to page and
 * call PaintPage for the drawing. A device that cannot start or take another page ends the job
 * with base::Exception.
 */
#include "platform/report/Render.h"

#include "platform/base/Exceptions.h"
#include "platform/report/Fonts.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

Qt::PenStyle qtStyle(TRPenStyle s) {
    switch (s) {
    case TRPenStyle::psSolid: return Qt::SolidLine;
    case TRPenStyle::psDash: return Qt::DashLine;
    case TRPenStyle::psDot: return Qt::DotLine;
    case TRPenStyle::psDashDot: return Qt::DashDotLine;
    case TRPenStyle::psClear: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

QPen makePen(const QColor& color, double widthUnits, TRPenStyle style, double k) {
    QPen pen(color);
    pen.setWidthF(std::max(widthUnits * k, 0.0));  // 0: the device's thinnest line
    pen.setStyle(qtStyle(style));
    // A flat cap stops the line at its end points; Qt's default square cap would lengthen it by
    // half the pen width at each end.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QRectF scaled(const QRectF& r, double k) { return {r.x() * k, r.y() * k, r.width() * k, r.height() * k}; }

int qtAlign(TRAlignment a) {
    switch (a) {
    case TRAlignment::taLeftJustify: return Qt::AlignLeft;
    case TRAlignment::taCenter: return Qt::AlignHCenter;
    case TRAlignment::taRightJustify: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void paintItem(QPainter& p, const TextItem& t, double k) {
    const QRectF r = scaled(t.box, k);
    p.setFont(MakeQFont(t.font));
    p.setPen(t.font.Color);
    // TextSingleLine turns line breaks into spaces, so wrapping must be done before the item is
    // made. Without TextDontClip, text that leaves the box is cut at its edge.
    p.drawText(r, qtAlign(t.alignment) | Qt::AlignTop | Qt::TextSingleLine, t.text);
}

void paintItem(QPainter& p, const LineItem& l, double k) {
    if (l.style == TRPenStyle::psClear) return;
    p.setPen(makePen(l.color, l.width, l.style, k));
    p.drawLine(QPointF(l.from.x() * k, l.from.y() * k), QPointF(l.to.x() * k, l.to.y() * k));
}

void paintItem(QPainter& p, const ShapeItem& s, double k) {
    // A clear outline cannot end the painting early as it does for a line: the shape may still
    // have a fill, as band backgrounds do.
    p.setPen(makePen(s.penColor, s.penWidth, s.penStyle, k));
    p.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
    const QRectF r = scaled(s.box, k);
    switch (s.kind) {
    case TRShapeKind::skRectangle: p.drawRect(r); break;
    // The corner radius is scaled too, so it keeps its size on paper: 20 pixels at 192 dpi.
    case TRShapeKind::skRoundRect: p.drawRoundedRect(r, 10 * k, 10 * k); break;
    case TRShapeKind::skEllipse: p.drawEllipse(r); break;
    }
    p.setBrush(Qt::NoBrush);
}

void paintItem(QPainter& p, const ImageItem& i, double k) {
    if (i.image.isNull()) return;
    // The clip set below would also cut the items that follow if the painter's state were not
    // restored.
    p.save();
    p.setClipRect(scaled(i.clip, k), Qt::IntersectClip);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(scaled(i.target, k), i.image);
    p.restore();
}

void paintItem(QPainter& p, const BarcodeItem& b, double k) {
    // Bars keep sharp edges: no antialiasing, so narrow and wide bars keep their ratio.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QRectF& bar : b.bars) p.fillRect(scaled(bar, k), b.color);
    p.restore();
}

}  // namespace

void PaintPage(QPainter& painter, const PreparedPage& page, double dpi) {
    // A unit is 1/96 inch, so at 1200 dpi k is 12.5 and a box 96 units wide covers 1200 pixels.
    const double k = dpi / kUnitsPerInch;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Items are painted in list order, later ones over earlier ones. A new item type needs its own
    // paintItem overload, or this call does not compile.
    for (const auto& item : page.items) std::visit([&](const auto& it) { paintItem(painter, it, k); }, item);
    painter.restore();
}

QImage PageImage(const PreparedReport& report, int index, double dpi) {
    if (index < 0 || index >= report.pageCount())
        throw base::Exception(QStringLiteral("Page %1 does not exist").arg(index + 1));
    const double k = dpi / kUnitsPerInch;
    // Rounding up keeps the last partial pixel: A4 is about 793.7 units wide and gives 794 pixels
    // at 96 dpi.
    QImage img(int(std::ceil(report.paperSize.width() * k)), int(std::ceil(report.paperSize.height() * k)),
               QImage::Format_RGB32);
    const int dpm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);  // fonts are sized in points against the image's resolution
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    PaintPage(p, report.pages[size_t(index)], dpi);
    return img;
}

int WritePdf(const PreparedReport& report, const QString& fileName) {
    if (report.pages.empty()) throw base::Exception(QStringLiteral("The report has no page to write"));
    QPdfWriter writer(fileName);
    writer.setResolution(1200);
    writer.setTitle(report.title);
    writer.setCreator(QStringLiteral("erp-host"));
    // The margins are zero because item positions count from the paper's corner and already
    // contain the report's margins.
    writer.setPageLayout(QPageLayout(report.pageSize, report.orientation, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&writer)) throw base::Exception(QStringLiteral("Cannot write the file %1").arg(fileName));
    for (size_t i = 0; i < report.pages.size(); ++i) {
        // Beginning the painter opens the first page, so a new one is asked for from the second
        // page on.
        if (i > 0 && !writer.newPage()) throw base::Exception(QStringLiteral("Cannot write the file %1").arg(fileName));
        PaintPage(p, report.pages[i], writer.resolution());
    }
    if (!p.end() || !QFileInfo(fileName).exists())
        throw base::Exception(QStringLiteral("Cannot write the file %1").arg(fileName));
    return report.pageCount();
}

void PrintPages(const PreparedReport& report, QPrinter& printer, int fromPage, int toPage) {
    if (report.pages.empty()) throw base::Exception(QStringLiteral("The report has no page to print"));
    const int first = std::max(fromPage, 1);
    // Pages 2 to 9 of a five-page report become 2 to 5; a range that starts after the last page
    // prints nothing and raises no error.
    const int last = toPage <= 0 ? report.pageCount() : std::min(toPage, report.pageCount());
    if (first > last) return;
    printer.setFullPage(true);
    printer.setDocName(report.title);
    printer.setPageLayout(QPageLayout(report.pageSize, report.orientation, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&printer)) throw base::Exception(QStringLiteral("The printer could not be started"));
    for (int n = first; n <= last; ++n) {
        // The test is against first, not 1: when pages 3 to 5 are printed, page 3 goes on the
        // sheet that is already open.
        if (n > first && !printer.newPage()) throw base::Exception(QStringLiteral("The printer refused a new page"));
        PaintPage(p, report.pages[size_t(n - 1)], printer.resolution());
    }
    p.end();
}

}  // namespace report
