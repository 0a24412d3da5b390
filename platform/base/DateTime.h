#pragma once
// TDateTime: days since 1899-12-30 as a double, the time of day as the fraction.
// The module's date arithmetic (date + 1, date1 - date2, Trunc for the date part) relies on it.
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace base {

using TDateTime = double;

inline constexpr TDateTime kNullDate = 0.0;

// Exact day count of a calendar date (no time).
TDateTime EncodeDate(int year, int month, int day);
// Throws EConvertError for an invalid time.
TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);

TDateTime DateOf(TDateTime value);  // the date part (toward minus infinity, like Trunc for positive days)
TDateTime TimeOf(TDateTime value);  // the fraction

TDateTime FromQDate(const QDate& date);
TDateTime FromQDateTime(const QDateTime& dt);  // local wall clock, no zone conversion
QDate ToQDate(TDateTime value);
QDateTime ToQDateTime(TDateTime value);  // rounded to the millisecond

bool IsValidDate(int year, int month, int day);

}  // namespace base
