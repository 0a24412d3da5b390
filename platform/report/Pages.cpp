#include "platform/report/Pages.h"

#include <cmath>

namespace report {

QStringList PreparedPage::texts() const {
    QStringList r;
    for (const auto& i : items)
        if (auto* t = std::get_if<TextItem>(&i)) r << t->text;
    return r;
}

std::vector<const TextItem*> PreparedPage::textsOf(const QString& componentName) const {
    std::vector<const TextItem*> r;
    for (const auto& i : items)
        if (auto* t = std::get_if<TextItem>(&i); t && t->name == componentName) r.push_back(t);
    return r;
}

const TextItem* PreparedPage::textOf(const QString& componentName) const {
    for (const auto& i : items)
        if (auto* t = std::get_if<TextItem>(&i); t && t->name == componentName) return t;
    return nullptr;
}

const TextItem* PreparedPage::findText(const QString& text) const {
    for (const auto& i : items)
        if (auto* t = std::get_if<TextItem>(&i); t && t->text == text) return t;
    return nullptr;
}

namespace {

QString num(double v) {
    const double r = std::round(v * 10) / 10;
    return QString::number(r == 0 ? 0.0 : r, 'g', 12);
}

QString pt(QPointF p) { return num(p.x()) + ',' + num(p.y()); }

QString box(const QRectF& r) { return pt(r.topLeft()) + ' ' + num(r.width()) + 'x' + num(r.height()); }

QString style(TRPenStyle s) {
    switch (s) {
    case TRPenStyle::psSolid: return QStringLiteral("solid");
    case TRPenStyle::psDash: return QStringLiteral("dash");
    case TRPenStyle::psDot: return QStringLiteral("dot");
    case TRPenStyle::psDashDot: return QStringLiteral("dashdot");
    case TRPenStyle::psClear: return QStringLiteral("clear");
    }
    return {};
}

QString barcodeName(TRBarcodeType t) {
    switch (t) {
    case TRBarcodeType::bcInterleaved2of5: return QStringLiteral("i2of5");
    case TRBarcodeType::bcCode128: return QStringLiteral("code128");
    case TRBarcodeType::bcCode39: return QStringLiteral("code39");
    case TRBarcodeType::bcEAN13: return QStringLiteral("ean13");
    }
    return {};
}

}  // namespace

QString DumpPage(const PreparedPage& page) {
    QStringList lines;
    for (const auto& item : page.items) {
        if (auto* t = std::get_if<TextItem>(&item)) {
            const char a = t->alignment == TRAlignment::taLeftJustify ? 'L'
                           : t->alignment == TRAlignment::taCenter    ? 'C'
                                                                      : 'R';
            QString f = t->font.Name + ' ' + num(t->font.Size);
            if (t->font.Bold) f += QStringLiteral(" b");
            if (t->font.Italic) f += QStringLiteral(" i");
            if (t->font.Underline) f += QStringLiteral(" u");
            lines << QStringLiteral("T %1 %2 \"%3\" %4").arg(box(t->box)).arg(QChar(a)).arg(t->text, f);
        } else if (auto* l = std::get_if<LineItem>(&item)) {
            lines << QStringLiteral("L %1 %2 w%3 %4").arg(pt(l->from), pt(l->to), num(l->width), style(l->style));
        } else if (auto* s = std::get_if<ShapeItem>(&item)) {
            const QString kind = s->kind == TRShapeKind::skRectangle   ? QStringLiteral("rect")
                                 : s->kind == TRShapeKind::skRoundRect ? QStringLiteral("round")
                                                                       : QStringLiteral("ellipse");
            QString line = QStringLiteral("R %1 %2").arg(box(s->box), kind);
            if (s->penStyle != TRPenStyle::psClear) line += QStringLiteral(" pen") + num(s->penWidth);
            if (s->fill.isValid()) line += QStringLiteral(" fill") + s->fill.name();
            lines << line;
        } else if (auto* i = std::get_if<ImageItem>(&item)) {
            lines << QStringLiteral("I %1 clip %2 img %3x%4")
                         .arg(box(i->target), box(i->clip))
                         .arg(i->image.width())
                         .arg(i->image.height());
        } else if (auto* b = std::get_if<BarcodeItem>(&item)) {
            lines << QStringLiteral("B %1 %2 \"%3\" bars=%4")
                         .arg(box(b->box), barcodeName(b->type), b->data)
                         .arg(b->bars.size());
        }
    }
    return lines.join('\n');
}

}  // namespace report
