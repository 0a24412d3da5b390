#pragma once
// Prepared pages: what a report looks like once laid out, as plain data. A page is a list of
// positioned primitives (text runs, lines, shapes, images, bar codes) in 1/96 inch units from
// the paper's top-left corner. Preview, printer and PDF all paint these same pages, and tests
// read them (texts and positions) without rendering anything.
//
// Text runs are single lines: word wrapping and stretching are decided while the report is
// prepared, so every output breaks lines at the same places.
#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace report {

inline constexpr double kUnitsPerInch = 96.0;
inline constexpr double MmToUnits(double mm) { return mm * kUnitsPerInch / 25.4; }
inline constexpr double UnitsToMm(double units) { return units * 25.4 / kUnitsPerInch; }

enum class TRAlignment { taLeftJustify, taCenter, taRightJustify };

enum class TRPenStyle { psSolid, psDash, psDot, psDashDot, psClear };

struct TRFont {
    QString Name = QStringLiteral("Arial");
    double Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor Color = Qt::black;
    bool operator==(const TRFont&) const = default;
};

enum class TRBarcodeType { bcInterleaved2of5, bcCode128, bcCode39, bcEAN13 };

// One line of text in its box; the alignment places it horizontally, the top of the box is
// the top of the line. Opaque backgrounds are shapes drawn before the text.
struct TextItem {
    QString name;  // the component that printed it
    QRectF box;
    QString text;
    TRFont font;
    TRAlignment alignment = TRAlignment::taLeftJustify;
};

struct LineItem {
    QString name;
    QPointF from, to;
    double width = 1;
    TRPenStyle style = TRPenStyle::psSolid;
    QColor color = Qt::black;
};

enum class TRShapeKind { skRectangle, skRoundRect, skEllipse };

// A closed shape; `fill` invalid = not filled, penStyle psClear = no outline.
struct ShapeItem {
    QString name;
    QRectF box;
    TRShapeKind kind = TRShapeKind::skRectangle;
    double penWidth = 1;
    TRPenStyle penStyle = TRPenStyle::psSolid;
    QColor penColor = Qt::black;
    QColor fill;
};

// A picture drawn into `target` and clipped to `clip` (a picture shown unscaled may be larger
// than its component's box).
struct ImageItem {
    QString name;
    QRectF target;
    QRectF clip;
    QImage image;
};

// A bar code as the bars to fill (absolute positions), with what it encodes for inspection.
struct BarcodeItem {
    QString name;
    QRectF box;
    TRBarcodeType type = TRBarcodeType::bcCode128;
    QString data;
    std::vector<QRectF> bars;
    QColor color = Qt::black;
};

using PageItem = std::variant<TextItem, LineItem, ShapeItem, ImageItem, BarcodeItem>;

struct PreparedPage {
    std::vector<PageItem> items;  // in drawing order

    // Every text run, in drawing order.
    QStringList texts() const;
    // The text runs printed by one component (a memo gives one per line), in order.
    std::vector<const TextItem*> textsOf(const QString& componentName) const;
    // The first text run of a component, or nullptr.
    const TextItem* textOf(const QString& componentName) const;
    // The first text run whose text is exactly `text`, or nullptr.
    const TextItem* findText(const QString& text) const;
    template <class T>
    std::vector<const T*> itemsOf() const {
        std::vector<const T*> r;
        for (const auto& i : items)
            if (auto* p = std::get_if<T>(&i)) r.push_back(p);
        return r;
    }
};

struct PreparedReport {
    QString title;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF paperSize;  // units, in the orientation
    std::vector<PreparedPage> pages;

    int pageCount() const { return int(pages.size()); }
};

// Canonical text of a page, one primitive per line, for diagnosis and golden comparisons:
//   T 38,120 200x16 L "Pedido" Arial 10 b
//   L 0,30 718,30 w1 solid
//   R 0,0 100x20 rect pen1 fill#c0c0c0
//   I 5,5 100x40 clip 5,5 100x40 img 64x32
//   B 0,316 415x49 i2of5 "0123" bars=67
// Positions are rounded to 0.1 unit.
QString DumpPage(const PreparedPage& page);

}  // namespace report
