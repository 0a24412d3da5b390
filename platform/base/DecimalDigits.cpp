/*
 * Splits a double into sign, decimal digits and a decimal point position, rounds those digits as
 * text, and reads them back into a double. Both rounding calls only work out how many leading
 * digits to keep and leave the rest to roundKeeping. Every change ends in stripTrailingZeros,
 * which keeps the form the other functions count on: no trailing zeros, and zero as an empty,
 * non-negative digit string.
 */
#include "platform/base/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace base::detail {
namespace {

void stripTrailingZeros(DecimalDigits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // A value rounded away to nothing loses its sign too, so no negative zero remains.
    if (d.digits.empty()) {
        d.point = 0;
        d.negative = false;
    }
}

// Keeps the first `keep` digits and rounds on the dropped ones.
void roundKeeping(DecimalDigits& d, long keep, RoundMode mode) {
    const long n = static_cast<long>(d.digits.size());
    // Nothing to drop; the missing places are implied zeros.
    if (keep >= n) return;
    if (keep < 0) {  // every digit lies below the rounding place: less than half a unit
        d.digits.clear();
        stripTrailingZeros(d);
        return;
    }
    // Traced for 2.675 at two places: digits 2675, keep 3, first dropped digit 5, so half away
    // from zero turns 267 into 268.
    const char first = d.digits[static_cast<size_t>(keep)];
    const bool moreAfter = n > keep + 1;  // digits carry no trailing zeros: any later digit is non-zero
    const bool lastKeptOdd = keep > 0 && ((d.digits[static_cast<size_t>(keep - 1)] - '0') % 2 == 1);
    bool up = false;
    switch (mode) {
    case RoundMode::TowardZero: up = false; break;
    case RoundMode::HalfAwayFromZero: up = first >= '5'; break;
    // An exact half goes to the even neighbour: 2.665 becomes 2.66 and 2.675 becomes 2.68, while
    // 2.6651 goes up because more digits follow the 5.
    case RoundMode::HalfEven: up = first > '5' || (first == '5' && (moreAfter || lastKeptOdd)); break;
    }
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        // Carries through trailing nines: 9.995 at two places keeps 999, which turns to 000.
        long i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            // The carry ran off the front, or no digit was kept: 999 becomes 1000 with the point
            // one further right, and 0.5 at zero places becomes 1.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    stripTrailingZeros(d);
}

}  // namespace

char DecimalDigits::digitAtPlace(int place) const {
    // Position in `digits` of the digit worth 10^(place-1).
    const long idx = static_cast<long>(point) - place;
    if (idx < 0 || idx >= static_cast<long>(digits.size())) return '0';
    return digits[static_cast<size_t>(idx)];
}

DecimalDigits ToDecimalDigits(double value) {
    DecimalDigits d;
    // Infinity and NaN would come out as zero here, so they have to be handled before the call.
    if (value == 0 || !std::isfinite(value)) return d;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view s(buf, static_cast<size_t>(res.ptr - buf));  // "-1.2345e+02"
    if (!s.empty() && s.front() == '-') {
        d.negative = true;
        s.remove_prefix(1);
    }
    const size_t e = s.find('e');
    int exponent = 0;
    std::string_view exp = s.substr(e + 1);
    // std::from_chars refuses a leading plus sign.
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    for (char c : s.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    // The text has one digit before its point, the stored form has none: 1.2345e+02 becomes
    // 0.12345 x 10^3.
    d.point = exponent + 1;
    stripTrailingZeros(d);
    return d;
}

double ToDouble(const DecimalDigits& d) {
    if (d.isZero()) return 0.0;
    std::string text = d.negative ? "-0." : "0.";
    text += d.digits;
    text += 'e';
    text += std::to_string(d.point);
    double v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // Rounding up can pass the largest double: about 1.8e308 kept to one digit is 2e308, which
    // returns infinity.
    if (res.ec == std::errc::result_out_of_range)
        return d.negative ? -HUGE_VAL : HUGE_VAL;
    return v;
}

void RoundToDecimals(DecimalDigits& d, int decimals, RoundMode mode) {
    // 1234.5 with -2 decimals keeps 4 - 2 = 2 digits and gives 1200. A negative sum means the
    // value lies wholly below the rounding place.
    roundKeeping(d, static_cast<long>(d.point) + decimals, mode);
}

void RoundToSignificant(DecimalDigits& d, int count, RoundMode mode) {
    // Counts below 1 are treated as 1.
    roundKeeping(d, std::max(count, 1), mode);
}

}  // namespace base::detail
