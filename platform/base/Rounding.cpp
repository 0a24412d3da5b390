#include "platform/base/Rounding.h"

#include "platform/base/DecimalDigits.h"

#include <algorithm>
#include <cmath>

namespace base {
namespace {

double roundDecimal(double value, int decimals, detail::RoundMode mode) {
    if (!std::isfinite(value)) return value;
    if (value == 0) return 0.0;  // no negative zero out of a rounding
    // A double has at most ~770 significant decimal places; beyond that nothing changes.
    decimals = std::clamp(decimals, -400, 400);
    detail::DecimalDigits d = detail::ToDecimalDigits(value);
    detail::RoundToDecimals(d, decimals, mode);
    return detail::ToDouble(d);
}

}  // namespace

double RoundHalfEven(double value, int decimals) {
    return roundDecimal(value, decimals, detail::RoundMode::HalfEven);
}

double RoundHalfAwayFromZero(double value, int decimals) {
    return roundDecimal(value, decimals, detail::RoundMode::HalfAwayFromZero);
}

double TruncateDecimals(double value, int decimals) {
    return roundDecimal(value, decimals, detail::RoundMode::TowardZero);
}

bool SameValue(double a, double b, int decimals) {
    return RoundHalfAwayFromZero(a, decimals) == RoundHalfAwayFromZero(b, decimals);
}

}  // namespace base
