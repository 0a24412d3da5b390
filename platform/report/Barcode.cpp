// Bar codes through zint: the symbol is encoded once and its bars scaled over the box, so
// the bars print as filled rectangles on every output.
#include "platform/base/Exceptions.h"
#include "platform/report/Report.h"

#include <zint.h>

#include <memory>

namespace report {

namespace {

int zintSymbology(TRBarcodeType type) {
    switch (type) {
    case TRBarcodeType::bcInterleaved2of5: return BARCODE_C25INTER;
    case TRBarcodeType::bcCode128: return BARCODE_CODE128;
    case TRBarcodeType::bcCode39: return BARCODE_CODE39;
    case TRBarcodeType::bcEAN13: return BARCODE_EANX;
    }
    return BARCODE_CODE128;
}

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

}  // namespace

std::vector<QRectF> BarcodeBars(TRBarcodeType type, const QString& data, const QRectF& box) {
    // Interleaved 2 of 5 pairs digits: an odd count would get a leading zero from zint and so
    // encode another number; the caller must give an even count.
    if (type == TRBarcodeType::bcInterleaved2of5 && data.size() % 2 != 0)
        throw base::Exception(QStringLiteral("interleaved 2 of 5 needs an even number of digits: %1").arg(data));
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) throw base::Exception(QStringLiteral("bar code: out of memory"));
    symbol->symbology = zintSymbology(type);
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    symbol->whitespace_width = 0;
    symbol->border_width = 0;
    const QByteArray utf8 = data.toUtf8();
    const int rc = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(utf8.constData()),
                                   int(utf8.size()));
    if (rc >= ZINT_ERROR)
        throw base::Exception(QStringLiteral("cannot encode \"%1\": %2").arg(data, QString::fromUtf8(symbol->errtxt)));
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector)
        throw base::Exception(QStringLiteral("cannot draw \"%1\": %2").arg(data, QString::fromUtf8(symbol->errtxt)));
    const zint_vector* v = symbol->vector;
    if (v->width <= 0 || v->height <= 0) return {};
    const double xs = box.width() / v->width;
    const double ys = box.height() / v->height;
    std::vector<QRectF> bars;
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next) {
        if (r->colour > 0 && r->colour != 7) continue;  // only foreground (black) bars
        bars.emplace_back(box.left() + r->x * xs, box.top() + r->y * ys, r->width * xs, r->height * ys);
    }
    return bars;
}

}  // namespace report
