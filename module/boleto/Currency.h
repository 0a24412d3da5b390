#pragma once
// TCurrency: an amount as a signed count of ten-thousandths (four decimal places), the way
// the boleto model keeps money. Parsing decimal text is exact; nothing passes through a double.
#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>

namespace boleto {

class TCurrency {
public:
    static constexpr std::int64_t kEscala = 10000;

    constexpr TCurrency() = default;

    static constexpr TCurrency FromUnits(std::int64_t decimosDeMilesimo) {
        TCurrency c;
        c.unidades_ = decimosDeMilesimo;
        return c;
    }
    static constexpr TCurrency FromCents(std::int64_t centavos) { return FromUnits(centavos * 100); }

    // Decimal text: optional sign, digits, optionally `separador` and up to four significant
    // decimals ("1500", "-0.5", "12.3400"). Anything else, or a value beyond the range, is an
    // EConvertError naming the text.
    static TCurrency Parse(QStringView texto, QChar separador = QLatin1Char('.'));
    static bool TryParse(QStringView texto, TCurrency& saida, QChar separador = QLatin1Char('.'));

    constexpr std::int64_t Units() const { return unidades_; }
    // Whole cents, a fraction of a cent rounded half away from zero.
    constexpr std::int64_t RoundedCents() const {
        return unidades_ >= 0 ? (unidades_ + 50) / 100 : -((-unidades_ + 50) / 100);
    }
    constexpr bool IsZero() const { return unidades_ == 0; }

    // Plain decimal text with the given separator and at least two decimals ("1234.50",
    // "0.0001"), the form Parse reads back.
    QString ToString(QChar separador = QLatin1Char('.')) const;

    constexpr TCurrency operator-() const { return FromUnits(-unidades_); }
    constexpr TCurrency operator+(TCurrency o) const { return FromUnits(unidades_ + o.unidades_); }
    constexpr TCurrency operator-(TCurrency o) const { return FromUnits(unidades_ - o.unidades_); }
    constexpr TCurrency& operator+=(TCurrency o) { unidades_ += o.unidades_; return *this; }
    constexpr TCurrency& operator-=(TCurrency o) { unidades_ -= o.unidades_; return *this; }
    constexpr auto operator<=>(const TCurrency&) const = default;

private:
    std::int64_t unidades_ = 0;
};

}  // namespace boleto
