// Rendering: where the ink of a character lands, pitches, underline, shrink to fit, PDF.
#include "platform/print/Renderer.h"
#include "platform/print/TextPrinter.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

using namespace print;

namespace {

constexpr double kDpi = 300;
constexpr double kMm = 1 / 25.4;

struct Ink {
    int left = 0, right = -1, top = 0, bottom = -1;
    int count = 0;
    bool any() const { return count > 0; }
};

bool dark(QRgb c) { return qGray(c) < 128; }

// Dark pixels inside a rectangle and their bounding box.
Ink inkIn(const QImage& img, const QRect& r) {
    Ink ink;
    ink.left = r.right() + 1;
    ink.top = r.bottom() + 1;
    const QRect box = r.intersected(img.rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!dark(img.pixel(x, y))) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

// A 44 x 136 page at 6 lpi / 17 cpi with 10 mm margins, drawn at scale 1.
void designForm(TRDprint& p) {
    p.TamanhoQteLinhas = 44;
    p.TamanhoQteColunas = 136;
    p.TamanhoQteLPP = Seis;
    p.FonteTamanhoPadrao = S17cpp;
    p.Margens = TMargens{10, 10, 10, 10};
    p.ReduzParaCaber = false;
    p.FonteGrafica = QStringLiteral("DejaVu Sans Mono");
}

// The cell of (line, column) at kDpi, from the rendering rules.
QRectF cell(int line, int column, double cpi = 17, double lpi = 6) {
    return QRectF((10 * kMm + (column - 1) / cpi) * kDpi, (10 * kMm + (line - 1) / lpi) * kDpi, kDpi / cpi, kDpi / lpi);
}

}  // namespace

TEST(Render, ACharacterSitsInItsCell) {
    TRDprint p;
    designForm(p);
    p.Abrir();
    p.ImpF(10, 50, QStringLiteral("H"), {comp17});
    p.ImpF(20, 3, QStringLiteral("Ég"), {comp17});  // accent above, descender below: still in the line
    p.Fechar();

    const JobRenderer r(p.RecordedJob());
    EXPECT_EQ(r.fontFamily(), QStringLiteral("DejaVu Sans Mono"));
    const QImage img = r.pageImage(0, kDpi);
    EXPECT_EQ(img.width(), int(std::ceil(210 * kMm * kDpi)));

    const QRect h = cell(10, 50).toAlignedRect();
    const Ink inside = inkIn(img, h);
    EXPECT_GT(inside.count, 50);
    // Nothing of it spills into the neighbouring cells.
    const QRect around = h.adjusted(-h.width(), -h.height(), h.width(), h.height());
    EXPECT_EQ(inkIn(img, around).count, inside.count);
    // An H fills most of its cell's width.
    EXPECT_GT(inside.right - inside.left, h.width() / 2);

    const QRect two = cell(20, 3).united(cell(20, 4)).toAlignedRect();
    const Ink eg = inkIn(img, two);
    EXPECT_GT(eg.count, 50);
    EXPECT_EQ(inkIn(img, two.adjusted(-two.width(), -two.height(), two.width(), two.height())).count, eg.count);
    EXPECT_EQ(inkIn(img, img.rect()).count, inside.count + eg.count);
}

TEST(Render, ThePitchOfTheFontsSetsTheWidthOfTheText) {
    TRDprint p;
    designForm(p);
    p.Abrir();
    const QString ten = QStringLiteral("HHHHHHHHHH");
    p.ImpF(2, 1, ten, {normal});             // 10 cpi: one inch
    p.ImpF(4, 1, ten, {comp17});             // 17 cpi
    p.ImpF(6, 1, ten, {expandido, normal});  // 5 cpi: two inches
    p.Imp(8, 11, ten);                       // default pitch, starting one default column later
    p.Fechar();
    const QImage img = JobRenderer(p.RecordedJob()).pageImage(0, kDpi);

    struct Case {
        int line;
        double startInch, widthInch;
    };
    for (const Case& c : {Case{2, 0, 1.0}, Case{4, 0, 10 / 17.0}, Case{6, 0, 2.0}, Case{8, 10 / 17.0, 10 / 17.0}}) {
        SCOPED_TRACE(c.line);
        const QRectF line = cell(c.line, 1);
        const Ink ink = inkIn(img, QRect(0, int(line.top()), img.width(), int(line.height())));
        ASSERT_TRUE(ink.any());
        const double left = (10 * kMm + c.startInch) * kDpi;
        const double right = left + c.widthInch * kDpi;
        // The ink starts in the first cell and ends in the last one.
        const double cellW = c.widthInch * kDpi / 10;
        EXPECT_GE(ink.left, left - 1);
        EXPECT_LT(ink.left, left + cellW / 2);
        EXPECT_LE(ink.right, right + 1);
        EXPECT_GT(ink.right, right - cellW / 2);
    }
}

TEST(Render, UnderlineRunsUnderTheTextCellsInsideTheLine) {
    TRDprint p;
    designForm(p);
    p.Abrir();
    p.ImpF(5, 20, QStringLiteral("a  b"), {sublinhado, comp17});
    p.ImpF(7, 20, QStringLiteral("a  b"), {comp17});
    p.Fechar();
    const QImage img = JobRenderer(p.RecordedJob()).pageImage(0, kDpi);
    // The blanks in the middle have ink only when underlined.
    const QRect blanks5 = cell(5, 21).united(cell(5, 22)).toAlignedRect().adjusted(2, 0, -2, 0);
    const QRect blanks7 = cell(7, 21).united(cell(7, 22)).toAlignedRect().adjusted(2, 0, -2, 0);
    const Ink rule = inkIn(img, blanks5);
    EXPECT_TRUE(rule.any());
    EXPECT_FALSE(inkIn(img, blanks7).any());
    EXPECT_GT(rule.top, blanks5.top() + blanks5.height() * 3 / 4);
}

TEST(Render, TextsPastThePageAreDrawnWhereTheyFall) {
    TRDprint p;
    designForm(p);
    p.Abrir();
    p.ImpF(50, 10, QStringLiteral("H"), {comp17});  // six lines below the 44th
    p.Fechar();
    const QImage img = JobRenderer(p.RecordedJob()).pageImage(0, kDpi);
    EXPECT_GT(inkIn(img, cell(50, 10).toAlignedRect()).count, 50);
}

TEST(Render, ShrinkToFitKeepsTextsPlacedPastTheGridOnThePaper) {
    // Forms print a few texts beyond the columns they declare (the date's year at column 150
    // of a 136-column form); on a PDF they must not fall off the page.
    TRDprint p;
    designForm(p);
    p.FonteTamanhoPadrao = S10cpp;
    p.ReduzParaCaber = true;
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("H"));
    p.Imp(44, 150, QStringLiteral("2026"));
    p.Fechar();
    const JobRenderer r(p.RecordedJob());
    // The layout places the year at column 150: its first cell ends the form's extent (how
    // long the text runs is data, and counts for nothing); the rest sits in the margin.
    const double expected = (210 * kMm - 20 * kMm) / (150 / 10.0);
    EXPECT_NEAR(r.scale(), expected, 1e-9);
    EXPECT_TRUE(r.paperWarnings().empty());
    const QImage img = r.pageImage(0, kDpi);
    const double x = (10 * kMm + 149 / 10.0 * expected) * kDpi;
    const double y = (10 * kMm + 43 / 6.0 * expected) * kDpi;
    const QRect year(int(x), int(y), int(std::ceil(4 * kDpi / 10 * expected)), int(std::ceil(kDpi / 6 * expected)));
    EXPECT_GT(inkIn(img, year).count, 20);
    EXPECT_LT(year.right(), img.width());
}

TEST(Render, ShrinkToFitScalesTheWholeJobToThePaper) {
    TRDprint p;
    designForm(p);
    p.FonteTamanhoPadrao = S10cpp;  // 136 columns at 10 cpi: 13.6 inches, wider than A4
    p.ReduzParaCaber = true;
    p.Abrir();
    p.Imp(1, 136, QStringLiteral("H"));
    p.Novapagina();
    p.Imp(44, 1, QStringLiteral("H"));
    p.Fechar();

    const JobRenderer r(p.RecordedJob());
    const double expected = (210 * kMm - 20 * kMm) / 13.6;
    EXPECT_NEAR(r.scale(), expected, 1e-9);
    // The last column lands where the scaled grid puts it, inside the paper.
    const QImage img = r.pageImage(0, kDpi);
    const double x = (10 * kMm + 135 / 10.0 * expected) * kDpi;
    const double y = 10 * kMm * kDpi;
    const QRect last(int(x), int(y), int(std::ceil(kDpi / 10 * expected)), int(std::ceil(kDpi / 6 * expected)));
    EXPECT_GT(inkIn(img, last).count, 20);
    EXPECT_EQ(inkIn(img, img.rect()).count, inkIn(img, last).count);

    p.ReduzParaCaber = false;
    p.Abrir();
    p.Imp(1, 136, QStringLiteral("H"));
    p.Fechar();
    EXPECT_DOUBLE_EQ(JobRenderer(p.RecordedJob()).scale(), 1.0);
}

// On a pre-printed form the positions are the product: a long typed text never rescales the
// page; what it runs past the paper is cut at the edge and reported.
TEST(Render, ScaleComesFromTheFormNeverFromTheData) {
    auto job = [](const QString& sender) {
        auto p = std::make_unique<TRDprint>();
        designForm(*p);
        p->ReduzParaCaber = true;
        p->Abrir();
        p->ImpF(5, 10, QStringLiteral("CERTIFICADO"), {comp17});
        p->ImpF(20, 100, sender, {comp17});
        p->ImpF(40, 150, QStringLiteral("2026"), {comp17});  // past the declared columns, on purpose
        p->Fechar();
        return p;
    };
    const auto shortName = job(QStringLiteral("FRIGORIFICO"));
    const auto longName = job(QString(120, QLatin1Char('W')));
    const JobRenderer a(shortName->RecordedJob()), b(longName->RecordedJob());
    EXPECT_NEAR(a.scale(), (190 * kMm) / (150 / 17.0), 1e-9) << "the year's position widens the form";
    EXPECT_DOUBLE_EQ(a.scale(), b.scale());
    EXPECT_TRUE(a.paperWarnings().empty());
    const std::vector<PrintWarning> cut = b.paperWarnings();
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].kind, WarningKind::TextPastPaperEdge);
    EXPECT_EQ(cut[0].line, 20);
    EXPECT_EQ(cut[0].column, 100);
    EXPECT_EQ(cut[0].message(), QStringLiteral("page 1, line 20, column 100: text cut at the edge of the paper"));

    // Every other text has the same ink; the long one ends at the paper's edge.
    const QImage ia = a.pageImage(0, 100), ib = b.pageImage(0, 100);
    const double s = a.scale() * 100;
    const QRect title(int(10 * kMm * 100 + 9 / 17.0 * s), int(10 * kMm * 100 + 4 / 6.0 * s), int(11 / 17.0 * s) + 2,
                      int(s / 6) + 2);
    EXPECT_GT(inkIn(ia, title).count, 20);
    EXPECT_EQ(ia.copy(title), ib.copy(title));
    const QRect rightEdge(ib.width() - 3, int(10 * kMm * 100 + 19 / 6.0 * s), 3, int(s / 6));
    EXPECT_GT(inkIn(ib, rightEdge).count, 0) << "the long text runs to the edge";
}

TEST(Render, LandscapeSwapsThePaper) {
    TRDprint p;
    p.Orientacao = poLandscape;
    p.Abrir();
    p.Fechar();
    const QSizeF paper = JobRenderer(p.RecordedJob()).paperSizeInches();
    EXPECT_NEAR(paper.width(), 297 * kMm, 1e-3);
    EXPECT_NEAR(paper.height(), 210 * kMm, 1e-3);
}

TEST(Pdf, OnePdfPagePerPage) {
    TRDprint p;
    designForm(p);
    p.Titulo = QStringLiteral("Guia de Trânsito");
    p.Abrir();
    for (int page = 1; page <= 3; ++page) {
        if (page > 1) p.Novapagina();
        for (int line = 12; line < 27; ++line) p.ImpF(line, 5, QStringLiteral("ITEM %1 PÁGINA %2").arg(line).arg(page), {comp17});
    }
    p.Fechar();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("job.pdf"));
    EXPECT_EQ(RenderToPdf(p.RecordedJob(), file), 3);

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-1."));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_TRUE(pdf.contains("xref") || pdf.contains("/XRef"));
    const QString text = QString::fromLatin1(pdf);
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), 3);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("/Count\\s+3\\b"))));
    // A4 portrait in points.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]")).match(text);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 595.3, 1.0);
    EXPECT_NEAR(box.captured(2).toDouble(), 841.9, 1.0);
}

TEST(Pdf, FailuresAreReported) {
    TRDprint p;
    EXPECT_THROW(RenderToPdf(p.RecordedJob(), QStringLiteral("/tmp/never.pdf")), base::Exception);  // no page
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("x"));
    p.Fechar();
    EXPECT_THROW(RenderToPdf(p.RecordedJob(), QStringLiteral("/nonexistent-dir/x/job.pdf")), base::Exception);
}

namespace {

QString readPdf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

}  // namespace

// The printer path paints the same pages; a printer writing PDF shows what it got.
TEST(Printer, PrintsEveryPageOnThePaperOfTheJob) {
    TRDprint p;
    designForm(p);
    p.Orientacao = poLandscape;
    p.NumerodeCopias = 2;
    p.Titulo = QStringLiteral("Guia");
    p.Abrir();
    p.ImpF(1, 1, QStringLiteral("um"), {comp17});
    p.Novapagina();
    p.ImpF(1, 1, QStringLiteral("dois"), {comp17});
    p.Fechar();

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    RenderToPrinter(p.RecordedJob(), printer);
    EXPECT_EQ(printer.copyCount(), 2);
    EXPECT_EQ(printer.docName(), QStringLiteral("Guia"));

    const QString pdf = readPdf(dir.filePath(QStringLiteral("printed.pdf")));
    EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), 2);
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]")).match(pdf);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 841.9, 1.0);  // A4 landscape
    EXPECT_NEAR(box.captured(2).toDouble(), 595.3, 1.0);
}

namespace {

// Runs a poppler tool (installed by scripts/install-deps.sh); a missing tool fails the test.
QByteArray runTool(const QString& program, const QStringList& args) {
    const QString path = QStandardPaths::findExecutable(program);
    EXPECT_FALSE(path.isEmpty()) << program.toStdString() << " not found (poppler-utils)";
    if (path.isEmpty()) return {};
    QProcess proc;
    proc.start(path, args);
    EXPECT_TRUE(proc.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(proc.exitCode(), 0) << program.toStdString() << ": " << proc.readAllStandardError().toStdString();
    return proc.readAllStandardOutput();
}

}  // namespace

// The PDF as another program reads it: its pages, its text, and the ink of a character in
// the cell the rendering rules give.
TEST(Pdf, ReadByAnotherProgramPutsTheCharacterInItsCell) {
    TRDprint p;
    designForm(p);
    p.Abrir();
    p.ImpF(10, 50, QStringLiteral("H"), {comp17});
    p.Novapagina();
    p.ImpF(12, 5, QStringLiteral("CARNE BOVINA Nº 7"), {comp17});
    p.ImpF(12, 76, QStringLiteral("      1.234,500"), {comp17});
    p.Fechar();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("job.pdf"));
    ASSERT_EQ(RenderToPdf(p.RecordedJob(), file), 2);

    EXPECT_TRUE(QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {file}))
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
    const QString text = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"),
                                              QStringLiteral("-layout"), file, QStringLiteral("-")}));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("CARNE BOVINA Nº 7 +1\\.234,500")))) << text.toStdString();

    const QString prefix = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(int(kDpi)), QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), file, prefix});
    QImage img(prefix + QStringLiteral("-1.png"));
    ASSERT_FALSE(img.isNull());
    const QRect h = cell(10, 50).toAlignedRect();
    const Ink inside = inkIn(img, h);
    EXPECT_GT(inside.count, 50);
    EXPECT_EQ(inkIn(img, img.rect()).count, inside.count);
}
