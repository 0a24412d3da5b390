#pragma once
// Fonts of the report engine. Text is measured on a fixed 1200 dpi reference without hinting,
// and painted without hinting too, so widths scale linearly with the resolution: the line
// breaks and the automatic sizes decided at preparation hold on the screen, the printer and
// the PDF alike.
#include "platform/report/Pages.h"

#include <QFont>
#include <QString>

namespace report {

QFont MakeQFont(const TRFont& font);

// Metrics in 1/96 inch units.
class TextMetrics {
public:
    static double Width(const TRFont& font, const QString& text);
    static double LineHeight(const TRFont& font);  // distance between two lines' tops
    static double Ascent(const TRFont& font);
};

}  // namespace report
