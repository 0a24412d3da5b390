#pragma once
// Rounding helpers. Money and quantities are rounded on the decimal value the user sees,
// not on the binary double: 0.57 truncated to 4 places stays 0.57, 2.675 to 2 places
// half away from zero is 2.68.
namespace base {

// Half to even ("banker's") at `decimals` places (may be negative: tens, hundreds).
double RoundHalfEven(double value, int decimals);
// Half away from zero at `decimals` places (the database's ROUND).
double RoundHalfAwayFromZero(double value, int decimals);
// Truncation toward zero at `decimals` places (the database's TRUNC).
double TruncateDecimals(double value, int decimals);
// Equality of two amounts at `decimals` places (half away from zero on both).
bool SameValue(double a, double b, int decimals);

}  // namespace base
