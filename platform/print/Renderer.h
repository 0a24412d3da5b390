#pragma once
// Rendering of a recorded job with QPainter: page images (preview, tests), PDF and printers.
// Every output paints the same pages through JobRenderer::paintPage, so what the preview shows
// is what the PDF and the printer get.
//
// Rendering rules
// - Paper: the job's paper size (A4 unless the component says otherwise) in its orientation.
//   Coordinates start at the paper's top-left corner; nothing of the device's own margins is
//   added (printers are driven in full-page mode).
// - The cell grid starts at the left and top margins (millimetres). Line l has its top at
//   top + (l-1)/lpi inch; column c has its left edge at left + (c-1)/cpi inch, cpi being the
//   page's default pitch. A text starts at its column; its i-th character (0-based, one per
//   code point) stands at that edge + i/pitch, the pitch of the text's fonts (TextPrinter.h).
// - Glyphs: the job's font family when it is installed and monospaced, else DejaVu Sans
//   Mono, else Liberation Mono, else the system's fixed font; bold and italic faces for
//   negrito and italico. The em is 0.8 of the line height; the baseline lies 0.78 of the line
//   height below the line's top, so capitals, accents and descenders stay inside the line.
//   Each glyph is scaled horizontally so that its advance fills exactly one character cell of
//   the text's pitch (condensed text is narrow, expanded wide, as on the forms' printers).
// - sublinhado: a rule under the text's cells, 0.1 line height below the baseline, 0.05 line
//   height thick. Colour: clNone is black, anything else its RGB value.
// - Control characters take their cell and draw nothing.
// - Texts outside the page's lines or columns are drawn where they fall; the paper's edge cuts
//   them, and paperWarnings() lists every text so cut.
// - Shrink to fit (ReduzParaCaber): the scale comes from the form, never from the data. The
//   extent of a page is its declared grid (lines, columns, lines per inch, default pitch),
//   widened to the positions where texts are placed (forms print a few texts beyond the
//   columns they declare, on the wide carriage), each counted by its first cell only: how
//   long a text runs is data. When the largest extent of the job does not fit between the
//   margins, the whole job is scaled down by one factor about the top-left margin corner, so
//   every page keeps the same scale. A long typed text thus never moves the other texts; what
//   it runs past the paper is cut. Without it, scale 1.
#include "platform/print/TextPrinter.h"

#include <QIODevice>
#include <QImage>
#include <QSizeF>

#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace print {

// Paints the pages of one job; the job must outlive it.
class JobRenderer {
public:
    explicit JobRenderer(const Job& job);
    ~JobRenderer();
    JobRenderer(const JobRenderer&) = delete;
    JobRenderer& operator=(const JobRenderer&) = delete;

    int pageCount() const;
    QSizeF paperSizeInches() const;
    double scale() const;
    QString fontFamily() const;  // the family actually used
    // The texts that run past the paper's edge at this scale, and are cut there.
    std::vector<PrintWarning> paperWarnings() const;

    // Paints page `index` (0-based). The painter's coordinates are device pixels at `dpi`,
    // origin at the paper's top-left corner.
    void paintPage(QPainter& painter, int index, double dpi) const;
    // The page on white, at `dpi`.
    QImage pageImage(int index, double dpi) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Writes the job as a PDF, one PDF page per page; returns the number of pages. Throws
// base::Exception when the job has no page or the file cannot be written (a former file of
// that name then stays as it was).
int RenderToPdf(const Job& job, const QString& fileName);
// The same on an open device (the caller checks and commits it); `fileName` names it in errors.
int RenderToPdf(const Job& job, QIODevice& device, const QString& fileName);
// Prints the job on a configured printer (paper, orientation, copies and title from the job).
void RenderToPrinter(const Job& job, QPrinter& printer);

}  // namespace print
