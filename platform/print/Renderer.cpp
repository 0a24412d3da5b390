#include "platform/print/Renderer.h"

#include "platform/base/OutputFile.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace print {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kEmOfLine = 0.8;
constexpr double kBaselineOfLine = 0.78;
constexpr double kUnderlineOffset = 0.1;
constexpr double kUnderlineThickness = 0.05;

bool usableMonospace(const QString& family) {
    if (family.isEmpty()) return false;
    QFont f(family);
    QFontInfo info(f);
    return info.fixedPitch() && QFontDatabase::isFixedPitch(info.family());
}

QString resolveFamily(const QString& wanted) {
    if (QFontDatabase::hasFamily(wanted) && usableMonospace(wanted)) return wanted;
    for (const char* fallback : {"DejaVu Sans Mono", "Liberation Mono"}) {
        const QString name = QLatin1String(fallback);
        if (QFontDatabase::hasFamily(name)) return name;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

QColor colorOf(TColor c) {
    if (c == clNone) return Qt::black;
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The extent of a page in lines and default-pitch columns: the grid the form declares,
// widened to the positions where its layout places texts (forms print a few texts beyond the
// columns they declare, on the printer's wide carriage). A text counts by its first cell only:
// what it holds is data, and the data must never move the form's positions.
struct Extent {
    double columns = 0, lines = 0;
};

Extent extentOf(const Page& page) {
    const PageGeometry& g = page.geometry;
    Extent e{double(g.columns), double(g.lines)};
    for (const Placement& p : page.placements) {
        const double cell = CharactersPerInch(g.pitch) / CharactersPerInch(p.fonts, p.defaultFont, g.pitch);
        e.columns = std::max(e.columns, p.column - 1 + cell);
        e.lines = std::max(e.lines, double(p.line));
    }
    return e;
}

}  // namespace

struct JobRenderer::Impl {
    const Job& job;
    QString family;
    double scale = 1;
    QSizeF paper;  // inches, oriented

    // One face per bold/italic combination, at a reference size; glyph indexes cached per face.
    static constexpr double kRefPixelSize = 1000;
    std::array<QRawFont, 4> faces;
    std::array<QHash<char32_t, quint32>, 4> glyphs;
    std::array<double, 4> advance{};  // of a cell at kRefPixelSize

    explicit Impl(const Job& j) : job(j) {
        family = resolveFamily(job.settings.fontFamily);

        // Millimetres are exact for the ISO sizes; the inch figures are rounded to hundredths.
        const QSizeF portrait = job.settings.paper.size(QPageSize::Millimeter) / kMmPerInch;
        paper = job.settings.orientation == poLandscape ? portrait.transposed() : portrait;

        if (job.settings.shrinkToFit) {
            double width = 0, height = 0;
            for (const Page& page : job.pages) {
                const Extent e = extentOf(page);
                width = std::max(width, e.columns / CharactersPerInch(page.geometry.pitch));
                height = std::max(height, e.lines / LinesPerInch(page.geometry.lpp));
            }
            const TMargens& m = job.settings.margins;
            const double availW = paper.width() - (m.Left + m.Right) / kMmPerInch;
            const double availH = paper.height() - (m.Top + m.Bottom) / kMmPerInch;
            if (width > 0 && height > 0 && availW > 0 && availH > 0)
                scale = std::min({1.0, availW / width, availH / height});
        }
    }

    // Faces are loaded when a text first needs them (most jobs use one).
    const QRawFont& face(int i) {
        QRawFont& raw = faces[size_t(i)];
        if (!raw.isValid()) {
            QFont f(family);
            f.setStyleHint(QFont::Monospace);
            f.setBold(i & 1);
            f.setItalic(i & 2);
            f.setPixelSize(int(kRefPixelSize));
            raw = QRawFont::fromFont(f);
            if (!raw.isValid()) throw base::Exception(QStringLiteral("Font \"%1\" cannot be loaded").arg(family));
            const quint32 zero = glyphOf(i, U'0');
            const QList<QPointF> adv = raw.advancesForGlyphIndexes(QList<quint32>{zero});
            advance[size_t(i)] = adv.isEmpty() || adv[0].x() <= 0 ? kRefPixelSize * 0.6 : adv[0].x();
        }
        return raw;
    }

    quint32 glyphOf(int faceIndex, char32_t cp) {
        auto& cache = glyphs[size_t(faceIndex)];
        auto it = cache.constFind(cp);
        if (it != cache.constEnd()) return *it;
        const QList<quint32> idx = faces[size_t(faceIndex)].glyphIndexesForString(QString::fromUcs4(&cp, 1));
        const quint32 g = idx.isEmpty() ? 0 : idx[0];
        cache.insert(cp, g);
        return g;
    }
};

JobRenderer::JobRenderer(const Job& job) : d_(std::make_unique<Impl>(job)) {}
JobRenderer::~JobRenderer() = default;

int JobRenderer::pageCount() const { return int(d_->job.pages.size()); }
QSizeF JobRenderer::paperSizeInches() const { return d_->paper; }
double JobRenderer::scale() const { return d_->scale; }
QString JobRenderer::fontFamily() const { return d_->family; }

void JobRenderer::paintPage(QPainter& painter, int index, double dpi) const {
    Impl& d = *d_;
    const Page& page = d.job.pages.at(size_t(index));
    const PageGeometry& g = page.geometry;
    const TMargens& m = d.job.settings.margins;
    const double unit = d.scale * dpi;  // device pixels per inch of the grid
    const double left = m.Left / kMmPerInch * dpi;
    const double top = m.Top / kMmPerInch * dpi;
    const double lineH = unit / LinesPerInch(g.lpp);
    const double columnW = unit / CharactersPerInch(g.pitch);
    const double emPx = kEmOfLine * lineH;

    painter.save();
    // What runs past the paper is cut at its edge (PaperWarnings lists it).
    painter.setClipRect(QRectF(0, 0, d.paper.width() * dpi, d.paper.height() * dpi), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    for (const Placement& p : page.placements) {
        const double cellW = unit / CharactersPerInch(p.fonts, p.defaultFont, g.pitch);
        const double x0 = left + (p.column - 1) * columnW;
        const double lineTop = top + (p.line - 1) * lineH;
        const double baseline = lineTop + kBaselineOfLine * lineH;
        const int face = (!p.defaultFont && p.fonts.Contains(negrito) ? 1 : 0) |
                         (!p.defaultFont && p.fonts.Contains(italico) ? 2 : 0);
        const QColor color = colorOf(p.color);

        const QList<uint> cps = p.text.toUcs4();
        const QRawFont& raw = d.face(face);
        QList<quint32> indexes;
        QList<QPointF> positions;
        indexes.reserve(cps.size());
        positions.reserve(cps.size());
        const double refAdvance = d.advance[size_t(face)];
        for (qsizetype i = 0; i < cps.size(); ++i) {
            const char32_t cp = cps[i];
            if (cp < 0x20 || cp == 0x7F || cp == U' ') continue;
            indexes.append(d.glyphOf(face, cp));
            positions.append(QPointF(double(i) * refAdvance, 0));
        }
        if (!indexes.isEmpty()) {
            QGlyphRun run;
            run.setRawFont(raw);
            run.setGlyphIndexes(indexes);
            run.setPositions(positions);
            painter.save();
            painter.translate(x0, baseline);
            // The reference face is kRefPixelSize high; bring its em to the line and its
            // advance to the text's cell.
            painter.scale(cellW / refAdvance, emPx / Impl::kRefPixelSize);
            painter.setPen(color);
            painter.drawGlyphRun(QPointF(0, 0), run);
            painter.restore();
        }
        if (!p.defaultFont && p.fonts.Contains(sublinhado) && !cps.isEmpty()) {
            const double thickness = kUnderlineThickness * lineH;
            painter.fillRect(QRectF(x0, baseline + kUnderlineOffset * lineH, cellW * double(cps.size()), thickness), color);
        }
    }
    painter.restore();
}

std::vector<PrintWarning> JobRenderer::paperWarnings() const {
    const Impl& d = *d_;
    std::vector<PrintWarning> out;
    const TMargens& m = d.job.settings.margins;
    constexpr double kEps = 1e-9;
    for (const Page& page : d.job.pages) {
        const PageGeometry& g = page.geometry;
        const double lineH = d.scale / LinesPerInch(g.lpp);  // inches
        const double columnW = d.scale / CharactersPerInch(g.pitch);
        for (const Placement& p : page.placements) {
            if (CellCount(p.text) == 0) continue;
            const double left = m.Left / kMmPerInch + (p.column - 1) * columnW;
            const double right = left + p.widthInColumns(g.pitch) * columnW;
            const double top = m.Top / kMmPerInch + (p.line - 1) * lineH;
            const bool cut = left < -kEps || top < -kEps || right > d.paper.width() + kEps ||
                             top + lineH > d.paper.height() + kEps;
            if (cut)
                out.push_back(PrintWarning{page.number, p.line, p.column, p.order, WarningKind::TextPastPaperEdge, 0, p.text});
        }
    }
    return out;
}

QImage JobRenderer::pageImage(int index, double dpi) const {
    const QSize size(int(std::ceil(d_->paper.width() * dpi)), int(std::ceil(d_->paper.height() * dpi)));
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, index, dpi);
    painter.end();
    return image;
}

int RenderToPdf(const Job& job, const QString& fileName) {
    base::OutputFile file(fileName);
    const int pages = RenderToPdf(job, file.device(), fileName);
    file.commit();
    return pages;
}

int RenderToPdf(const Job& job, QIODevice& device, const QString& fileName) {
    if (job.pages.empty()) throw base::Exception(QStringLiteral("The print job has no pages"));
    JobRenderer renderer(job);
    QPdfWriter writer(&device);
    writer.setTitle(job.settings.title);
    writer.setCreator(QStringLiteral("erp-host"));
    writer.setPageLayout(QPageLayout(job.settings.paper,
                                     job.settings.orientation == poLandscape ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    const double dpi = writer.resolution();
    QPainter painter;
    if (!painter.begin(&writer))
        throw base::Exception(QStringLiteral("Cannot write the PDF file \"%1\"").arg(fileName));
    for (int i = 0; i < renderer.pageCount(); ++i) {
        if (i > 0) writer.newPage();
        renderer.paintPage(painter, i, dpi);
    }
    if (!painter.end()) throw base::Exception(QStringLiteral("Cannot write the PDF file \"%1\"").arg(fileName));
    return renderer.pageCount();
}

void RenderToPrinter(const Job& job, QPrinter& printer) {
    if (job.pages.empty()) throw base::Exception(QStringLiteral("The print job has no pages"));
    JobRenderer renderer(job);
    printer.setFullPage(true);
    printer.setDocName(job.settings.title);
    printer.setCopyCount(std::max(1, job.settings.copies));
    printer.setPageLayout(QPageLayout(job.settings.paper,
                                      job.settings.orientation == poLandscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&printer)) throw base::Exception(QStringLiteral("Cannot start printing on the printer"));
    const double dpi = printer.resolution();
    for (int i = 0; i < renderer.pageCount(); ++i) {
        if (i > 0 && !printer.newPage()) throw base::Exception(QStringLiteral("The printer refused a new page"));
        renderer.paintPage(painter, i, dpi);
    }
    if (!painter.end()) throw base::Exception(QStringLiteral("Printing failed"));
}

}  // namespace print
