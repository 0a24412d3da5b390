/*
 * Converts between calendar values, Qt date types and a double that counts days from 1899-12-30.
 * Encoding subtracts the epoch's Julian day and adds the time as a fraction of a day. Decoding
 * first rounds the whole value to integer milliseconds in totalMs, then splits that count into day
 * and time, so both halves agree on which day a value near midnight belongs to.
 */
#include "platform/base/DateTime.h"

#include "platform/base/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace base {
namespace {
// Julian day number of 1899-12-30, day zero of TDateTime.
constexpr qint64 kEpochJulianDay = 2415019;
constexpr double kMsPerDay = 86400000.0;
}  // namespace

bool IsValidDate(int year, int month, int day) { return QDate::isValid(year, month, day); }

TDateTime EncodeDate(int year, int month, int day) {
    QDate d(year, month, day);
    // An impossible date such as 30 February throws here; callers that must not throw ask
    // IsValidDate first.
    if (!d.isValid())
        throw EConvertError(QStringLiteral("Data inválida: %1/%2/%3").arg(day).arg(month).arg(year));
    return static_cast<double>(d.toJulianDay() - kEpochJulianDay);
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
        throw EConvertError(QStringLiteral("Hora inválida"));
    // 18:00 gives 64800000 / 86400000 = 0.75.
    return (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / kMsPerDay;
}

static qint64 totalMs(TDateTime value) {
    // Values no calendar reaches (NaN, 1e300) are kept inside the 64-bit millisecond range,
    // so the arithmetic below stays defined; they decode to no meaningful date.
    constexpr double kLimitDays = 1e11;
    // Must come before the clamp, which passes NaN through unchanged.
    if (std::isnan(value)) value = 0;
    // The limit gives 1e11 * 86400000 = 8.64e18 ms, below the 64-bit maximum of about 9.22e18.
    value = std::clamp(value, -kLimitDays, kLimitDays);
    // Round to the millisecond first so 0.99999999 of a day does not show as 23:59:59.999.
    return static_cast<qint64>(std::llround(value * kMsPerDay));
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    qint64 ms = totalMs(value);
    // Rounds toward minus infinity, where plain division would round toward zero: -0.75 is
    // -64800000 ms and belongs to day -1, not day 0.
    qint64 days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
    QDate d = QDate::fromJulianDay(days + kEpochJulianDay);
    year = d.year();
    month = d.month();
    day = d.day();
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec) {
    qint64 ms = totalMs(value);
    qint64 inDay = ms % 86400000;
    // Brings the remainder of a negative value into 0..86399999: -0.75 leaves -64800000, which
    // becomes 21600000, or 06:00 of day -1.
    if (inDay < 0) inDay += 86400000;
    hour = static_cast<int>(inDay / 3600000);
    minute = static_cast<int>(inDay / 60000 % 60);
    second = static_cast<int>(inDay / 1000 % 60);
    msec = static_cast<int>(inDay % 1000);
}

TDateTime DateOf(TDateTime value) {
    qint64 ms = totalMs(value);
    qint64 days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
    return static_cast<double>(days);
}

TDateTime TimeOf(TDateTime value) { return value - DateOf(value); }

TDateTime FromQDate(const QDate& date) {
    // An invalid date becomes 0, the same number as 1899-12-30, so the two can't be told apart
    // afterwards.
    if (!date.isValid()) return kNullDate;
    return static_cast<double>(date.toJulianDay() - kEpochJulianDay);
}

TDateTime FromQDateTime(const QDateTime& dt) {
    if (!dt.isValid()) return kNullDate;
    QTime t = dt.time();
    return FromQDate(dt.date()) + EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
}

QDate ToQDate(TDateTime value) {
    int y, m, d;
    DecodeDate(value, y, m, d);
    return QDate(y, m, d);
}

QDateTime ToQDateTime(TDateTime value) {
    int h, mi, s, ms;
    // Time and date are decoded separately but from the same rounding: 1.9999999999 gives 00:00
    // here and day 2 from ToQDate.
    DecodeTime(value, h, mi, s, ms);
    return QDateTime(ToQDate(value), QTime(h, mi, s, ms));
}

}  // namespace base
