#include "platform/report/Fonts.h"

#include <QFontMetricsF>
#include <QImage>

#include <map>
#include <memory>
#include <tuple>

namespace report {

namespace {

constexpr double kReferenceDpi = 1200;
constexpr double kToUnits = kUnitsPerInch / kReferenceDpi;

const QImage& referenceDevice() {
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dpm = int(std::lround(kReferenceDpi / 0.0254));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return device;
}

using Key = std::tuple<QString, double, bool, bool, bool, bool>;

// Preparation runs on the GUI thread only; one cache is enough.
QFontMetricsF& metricsFor(const TRFont& f) {
    static std::map<Key, std::unique_ptr<QFontMetricsF>> cache;
    Key key{f.Name, f.Size, f.Bold, f.Italic, f.Underline, f.StrikeOut};
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, std::make_unique<QFontMetricsF>(MakeQFont(f), &referenceDevice())).first;
    return *it->second;
}

}  // namespace

QFont MakeQFont(const TRFont& f) {
    QFont q(f.Name);
    q.setPointSizeF(f.Size > 0 ? f.Size : 1);
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStrikeOut(f.StrikeOut);
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setKerning(false);
    q.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferQuality));
    return q;
}

double TextMetrics::Width(const TRFont& font, const QString& text) {
    return metricsFor(font).horizontalAdvance(text) * kToUnits;
}

double TextMetrics::LineHeight(const TRFont& font) { return metricsFor(font).lineSpacing() * kToUnits; }

double TextMetrics::Ascent(const TRFont& font) { return metricsFor(font).ascent() * kToUnits; }

}  // namespace report
