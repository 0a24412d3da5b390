#pragma once
// The decimal value of a double as the user sees it: the shortest digit string that reads
// back to the same double (std::to_chars). Rounding and formatting work on these digits,
// so 2.675 is the decimal 2.675 and not the binary 2.67499999...
#include <string>

namespace base::detail {

struct DecimalDigits {
    bool negative = false;
    std::string digits;  // significant digits, no leading or trailing zeros; empty means zero
    int point = 0;       // value = 0.<digits> x 10^point

    bool isZero() const { return digits.empty(); }
    // Digit at decimal position `place` (1 = units, 2 = tens, 0 = tenths, -1 = hundredths).
    char digitAtPlace(int place) const;
};

enum class RoundMode { HalfAwayFromZero, HalfEven, TowardZero };

// `value` must be finite.
DecimalDigits ToDecimalDigits(double value);
double ToDouble(const DecimalDigits& d);

// Keeps `decimals` places after the point (negative: tens, hundreds...).
void RoundToDecimals(DecimalDigits& d, int decimals, RoundMode mode);
// Keeps `count` significant digits (count >= 1).
void RoundToSignificant(DecimalDigits& d, int count, RoundMode mode);

}  // namespace base::detail
