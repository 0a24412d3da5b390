// The report components: what each one prints.
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/db/DataSet.h"
#include "platform/report/Fonts.h"
#include "platform/report/Report.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

db::TField* fieldOf(db::TDataSet* own, PrintContext& ctx, const QString& fieldName, const QString& component) {
    db::TDataSet* ds = own ? own : ctx.dataSet;
    if (!ds) throw base::Exception(QStringLiteral("%1: no data set to read the field %2").arg(component, fieldName));
    db::TField* f = ds->FindField(fieldName);
    if (!f) throw base::Exception(QStringLiteral("%1: field '%2' not found").arg(component, fieldName));
    return f;
}

// Greedy line breaking at blanks; a word wider than the line is cut where it stops fitting.
void wrapParagraph(const QString& para, const TRFont& font, double width, QStringList& out) {
    if (para.isEmpty() || TextMetrics::Width(font, para) <= width) {
        out << para;
        return;
    }
    QString line;
    const QStringList words = para.split(QLatin1Char(' '));
    auto flushLongWord = [&](QString word) {
        while (!word.isEmpty()) {
            int n = 1;
            while (n < word.size() && TextMetrics::Width(font, word.left(n + 1)) <= width) ++n;
            if (n == word.size()) {
                line = word;
                return;
            }
            out << word.left(n);
            word = word.mid(n);
        }
    };
    for (const QString& word : words) {
        if (line.isEmpty()) {
            if (TextMetrics::Width(font, word) <= width) line = word;
            else flushLongWord(word);
            continue;
        }
        const QString candidate = line + QLatin1Char(' ') + word;
        if (TextMetrics::Width(font, candidate) <= width) {
            line = candidate;
        } else {
            out << line;
            line.clear();
            if (TextMetrics::Width(font, word) <= width) line = word;
            else flushLongWord(word);
        }
    }
    out << line;
}

void addFrame(PrintContext& ctx, const QString& name, const TRFrame& f, const QRectF& r) {
    if (!f.Any()) return;
    auto line = [&](QPointF a, QPointF b) { ctx.Add(LineItem{name, a, b, f.Width, f.Style, f.Color}); };
    if (f.DrawTop) line(r.topLeft(), r.topRight());
    if (f.DrawBottom) line(r.bottomLeft(), r.bottomRight());
    if (f.DrawLeft) line(r.topLeft(), r.bottomLeft());
    if (f.DrawRight) line(r.topRight(), r.bottomRight());
}

}  // namespace

// ---------------------------------------------------------------- TRComponent

TRComponent::TRComponent(TRBand* band) : band_(band) {}
TRComponent::~TRComponent() = default;

TReport* TRComponent::Report() const { return band_->Report(); }

void TRComponent::SetBounds(double left, double top, double width, double height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

double TRComponent::MeasureHeight(PrintContext&) { return Height; }

// ---------------------------------------------------------------- text

TRCustomText::TRCustomText(TRBand* band) : TRComponent(band) {}

QStringList TRCustomText::Lines(const QString& text) const {
    QString t = text;
    t.remove(QLatin1Char('\r'));
    const QStringList paras = t.split(QLatin1Char('\n'));
    if (!WordWrap || AutoSize) return paras;
    QStringList out;
    for (const QString& p : paras) wrapParagraph(p, Font, Width, out);
    return out;
}

double TRCustomText::MeasureHeight(PrintContext& ctx) {
    if (!AutoStretch) return Height;
    const double h = Lines(GetText(ctx)).size() * TextMetrics::LineHeight(Font);
    return std::max(Height, h);
}

void TRCustomText::Print(PrintContext& ctx, double x, double y, double height) {
    emitText(ctx, GetText(ctx), x, y, height);
}

void TRCustomText::emitText(PrintContext& ctx, const QString& text, double x, double y, double height) {
    const QStringList lines = Lines(text);
    const double lh = TextMetrics::LineHeight(Font);
    double left = x + Left;
    double width = Width;
    if (AutoSize) {
        double w = 0;
        for (const QString& l : lines) w = std::max(w, TextMetrics::Width(Font, l));
        if (Alignment == TRAlignment::taRightJustify) left += Width - w;
        else if (Alignment == TRAlignment::taCenter) left += (Width - w) / 2;
        width = w;
    }
    const QRectF box(left, y + Top, width, height);
    if (!Transparent) ctx.Add(ShapeItem{Name, box, TRShapeKind::skRectangle, 0, TRPenStyle::psClear, Qt::black, Color});
    for (int i = 0; i < lines.size(); ++i) {
        const double top = y + Top + i * lh;
        // Lines that fall below a fixed box are cut off; the first line always shows.
        if (i > 0 && top + lh > y + Top + height + 0.5) break;
        ctx.Add(TextItem{Name, QRectF(left, top, width, lh), lines[i], Font, Alignment});
    }
    addFrame(ctx, Name, Frame, box);
}

QString TRLabel::GetText(PrintContext&) {
    QString v = Caption;
    if (OnPrint) OnPrint(this, v);
    return v;
}

QString TRDBText::GetText(PrintContext& ctx) {
    db::TField* f = fieldOf(DataSet, ctx, DataField, Name);
    QString v;
    const base::Variant value = f->Value();
    if (!value.isNull() && !DisplayFormat.isEmpty()) {
        switch (f->DataType()) {
        case db::TFieldType::ftFloat:
        case db::TFieldType::ftInteger: v = base::FormatFloat(DisplayFormat, value.toFloat()); break;
        case db::TFieldType::ftDate:
        case db::TFieldType::ftDateTime: v = base::FormatDateTime(DisplayFormat, value.toDate()); break;
        default: v = f->DisplayText(); break;
        }
    } else {
        v = f->DisplayText();
    }
    if (OnPrint) OnPrint(this, v);
    return v;
}

QString TRMemo::GetText(PrintContext&) { return Lines.join(QLatin1Char('\n')); }

QString TRSysData::format(const PrintContext& ctx, int pageCount) const {
    QString v;
    switch (Data) {
    case TRSysDataType::sdDate:
        v = base::FormatDateTime(DisplayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy") : DisplayFormat, ctx.now);
        break;
    case TRSysDataType::sdTime:
        v = base::FormatDateTime(DisplayFormat.isEmpty() ? QStringLiteral("hh:nn:ss") : DisplayFormat, ctx.now);
        break;
    case TRSysDataType::sdDateTime:
        v = base::FormatDateTime(DisplayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : DisplayFormat,
                                 ctx.now);
        break;
    case TRSysDataType::sdPageNumber: v = QString::number(ctx.pageNumber); break;
    case TRSysDataType::sdPageCount: v = QString::number(pageCount); break;
    case TRSysDataType::sdPageNumberOfCount:
        v = (DisplayFormat.isEmpty() ? QStringLiteral("%1 de %2") : DisplayFormat)
                .arg(ctx.pageNumber)
                .arg(pageCount);
        break;
    case TRSysDataType::sdDetailNo: v = QString::number(ctx.recordNumber); break;
    case TRSysDataType::sdReportTitle: v = Report()->ReportTitle; break;
    }
    return Text + v;
}

QString TRSysData::GetText(PrintContext& ctx) { return format(ctx, ctx.report->PageCount()); }

void TRSysData::Print(PrintContext& ctx, double x, double y, double height) {
    const bool needsCount = Data == TRSysDataType::sdPageCount || Data == TRSysDataType::sdPageNumberOfCount;
    if (!needsCount) {
        TRCustomText::Print(ctx, x, y, height);
        return;
    }
    // The count is known only at the end: print a stand-in now, rewrite it then (one line).
    const size_t first = ctx.page->items.size();
    emitText(ctx, format(ctx, 0), x, y, height);
    for (size_t i = first; i < ctx.page->items.size(); ++i) {
        if (!std::holds_alternative<TextItem>(ctx.page->items[i])) continue;
        const double boxLeft = x + Left;
        ctx.DeferPageCount(i, [this, copy = ctx, boxLeft](TextItem& item, int count) {
            item.text = format(copy, count);
            if (!AutoSize) return;
            const double w = TextMetrics::Width(Font, item.text);
            double left = boxLeft;
            if (Alignment == TRAlignment::taRightJustify) left += Width - w;
            else if (Alignment == TRAlignment::taCenter) left += (Width - w) / 2;
            item.box.setLeft(left);
            item.box.setWidth(w);
        });
        break;
    }
}

// ---------------------------------------------------------------- totals

double TRCalc::Value() const {
    switch (Kind) {
    case TRCalcKind::ckSum: return sum_;
    case TRCalcKind::ckCount: return count_;
    case TRCalcKind::ckAverage: return count_ ? sum_ / count_ : 0;
    case TRCalcKind::ckMin: return min_;
    case TRCalcKind::ckMax: return max_;
    }
    return 0;
}

void TRCalc::Reset() {
    sum_ = min_ = max_ = 0;
    count_ = 0;
}

void TRCalc::Accumulate(db::TDataSet* dataSet) {
    if (DataField.isEmpty()) {
        if (Kind == TRCalcKind::ckCount) ++count_;
        return;
    }
    db::TDataSet* ds = DataSet ? DataSet : dataSet;
    if (!ds) throw base::Exception(QStringLiteral("%1: no data set to read the field %2").arg(Name, DataField));
    db::TField* f = ds->FindField(DataField);
    if (!f) throw base::Exception(QStringLiteral("%1: field '%2' not found").arg(Name, DataField));
    const base::Variant v = f->Value();
    if (v.isNull()) return;
    const double d = Kind == TRCalcKind::ckCount ? 0 : v.toFloat();
    if (count_ == 0) min_ = max_ = d;
    min_ = std::min(min_, d);
    max_ = std::max(max_, d);
    sum_ += d;
    ++count_;
}

QString TRCalc::GetText(PrintContext&) {
    const double v = Value();
    return DisplayFormat.isEmpty() ? base::FloatToStr(v) : base::FormatFloat(DisplayFormat, v);
}

// ---------------------------------------------------------------- pictures and shapes

void TRImage::Print(PrintContext& ctx, double x, double y, double) {
    if (Picture.isNull()) return;
    if (AutoSize) {
        Width = Picture.width();
        Height = Picture.height();
    }
    const QRectF box(x + Left, y + Top, Width, Height);
    QRectF target(box.topLeft(), QSizeF(Picture.width(), Picture.height()));
    if (Stretch) {
        target = box;
        if (KeepRatio) {
            const QSizeF fitted = QSizeF(Picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
            target = QRectF(box.topLeft(), fitted);
            if (Center) target.moveCenter(box.center());
        }
    } else if (Center) {
        target.moveCenter(box.center());
    }
    ctx.Add(ImageItem{Name, target, box, Picture});
    addFrame(ctx, Name, Frame, box);
}

void TRShape::Print(PrintContext& ctx, double x, double y, double height) {
    const QRectF b(x + Left, y + Top, Width, height);
    auto line = [&](QPointF a, QPointF c) { ctx.Add(LineItem{Name, a, c, PenWidth, PenStyle, PenColor}); };
    switch (Shape) {
    case TRShapeType::stRectangle:
    case TRShapeType::stRoundRect:
    case TRShapeType::stCircle: {
        const TRShapeKind kind = Shape == TRShapeType::stRectangle   ? TRShapeKind::skRectangle
                                 : Shape == TRShapeType::stRoundRect ? TRShapeKind::skRoundRect
                                                                     : TRShapeKind::skEllipse;
        ctx.Add(ShapeItem{Name, b, kind, PenWidth, PenStyle, PenColor, BrushColor});
        break;
    }
    case TRShapeType::stHorLine: line({b.left(), b.center().y()}, {b.right(), b.center().y()}); break;
    case TRShapeType::stVertLine: line({b.center().x(), b.top()}, {b.center().x(), b.bottom()}); break;
    case TRShapeType::stTopLine: line(b.topLeft(), b.topRight()); break;
    case TRShapeType::stBottomLine: line(b.bottomLeft(), b.bottomRight()); break;
    case TRShapeType::stLeftLine: line(b.topLeft(), b.bottomLeft()); break;
    case TRShapeType::stRightLine: line(b.topRight(), b.bottomRight()); break;
    }
    addFrame(ctx, Name, Frame, b);
}

void TRBarcode::Print(PrintContext& ctx, double x, double y, double height) {
    const QString data = DataField.isEmpty() ? Text : fieldOf(DataSet, ctx, DataField, Name)->AsString();
    const QRectF box(x + Left, y + Top, Width, height);
    if (data.isEmpty()) return;  // nothing to encode: an empty box, as with an empty text
    QRectF barsBox = box;
    const double textHeight = ShowText ? TextMetrics::LineHeight(Font) : 0;
    barsBox.setHeight(std::max(1.0, box.height() - textHeight));
    std::vector<QRectF> bars;
    try {
        bars = BarcodeBars(BarcodeType, data, barsBox);
    } catch (const base::Exception& e) {
        throw base::Exception(QStringLiteral("%1: %2").arg(Name, e.Message()));
    }
    ctx.Add(BarcodeItem{Name, box, BarcodeType, data, std::move(bars), Color});
    if (ShowText)
        ctx.Add(TextItem{Name, QRectF(box.left(), barsBox.bottom(), box.width(), textHeight), data, Font,
                         TRAlignment::taCenter});
    addFrame(ctx, Name, Frame, box);
}

}  // namespace report
