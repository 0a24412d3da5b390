#pragma once
// Formatting and parsing in the classic mask language, with the process format settings
// (DefaultFormatSettings()) unless a settings object is passed.
//
//   FormatFloat("###,##0.00", 1234.5)   -> "1.234,50"
//   FormatFloat(",0.000", 2)            -> "2,000"
//   FormatFloat("00", 7)                -> "07"
//   FormatDateTime("dd/mm/yyyy hh:nn:ss", t)
//
// FormatFloat masks: '0' digit, '#' optional digit, the first '.' places the decimal
// separator, a ',' before it asks for thousands separators, "E+00"/"E-00" scientific,
// '...' and "..." literal text, "positive;negative;zero" sections (an empty section falls
// back to the first, which then shows a leading '-'). The shown digits are rounded half away
// from zero on the shortest decimal text of the double ("0.00" of 2.675 is "2,68"); a value
// that rounds to zero never shows a sign. An empty mask formats like FloatToStr.
//
// FormatDateTime masks: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes right after h),
// yy yyyy, h hh, n nn, s ss, z zzz, am/pm a/p ampm, t tt, c, '/' and ':' as the settings'
// separators, quoted literals. Names come from the settings (pt-BR by default).
#include "platform/base/DateTime.h"
#include "platform/base/FormatSettings.h"

#include <QString>

#include <cstdint>

namespace base {

QString FormatFloat(const QString& mask, double value);
QString FormatFloat(const QString& mask, double value, const FormatSettings& fs);
QString FormatDateTime(const QString& mask, TDateTime value);
QString FormatDateTime(const QString& mask, TDateTime value, const FormatSettings& fs);

// Shortest text that reads back to the same double, with the decimal separator ("1,5", "3").
QString FloatToStr(double value);
QString FloatToStr(double value, const FormatSettings& fs);
QString DateToStr(TDateTime value);      // ShortDateFormat
QString DateToStr(TDateTime value, const FormatSettings& fs);
QString TimeToStr(TDateTime value);      // LongTimeFormat
QString TimeToStr(TDateTime value, const FormatSettings& fs);
QString DateTimeToStr(TDateTime value);  // date, and " hh:nn:ss" when there is a time part
QString DateTimeToStr(TDateTime value, const FormatSettings& fs);

// Parsing: leading/trailing blanks allowed; anything else that is not a number or date in
// the settings' format throws EConvertError with a message naming the text. The Try forms
// never throw. Variant's text conversions use these same parsers.
//
// Numbers: [sign] digits [DecimalSeparator digits] [E [sign] digits]; no thousands separators.
double StrToFloat(const QString& text);
double StrToFloat(const QString& text, const FormatSettings& fs);
double StrToFloatDef(const QString& text, double def);
double StrToFloatDef(const QString& text, double def, const FormatSettings& fs);
bool TryStrToFloat(const QString& text, double& out);
bool TryStrToFloat(const QString& text, double& out, const FormatSettings& fs);
int StrToInt(const QString& text);
int StrToIntDef(const QString& text, int def);
bool TryStrToInt(const QString& text, int& out);
bool TryStrToInt64(const QString& text, int64_t& out);

// Dates: day, month and year in the order of ShortDateFormat, separated by DateSeparator;
// "dd/mm" alone is in the current year (Clock); a one- or two-digit year falls in the
// settings' century window. Times: h:n[:s[,zzz]] with TimeSeparator, optionally followed by
// AM/PM. StrToDateTime takes a date, a date and a time, or a time alone.
TDateTime StrToDate(const QString& text);
TDateTime StrToDate(const QString& text, const FormatSettings& fs);
bool TryStrToDate(const QString& text, TDateTime& out);
bool TryStrToDate(const QString& text, TDateTime& out, const FormatSettings& fs);
TDateTime StrToDateTime(const QString& text);
TDateTime StrToDateTime(const QString& text, const FormatSettings& fs);
bool TryStrToDateTime(const QString& text, TDateTime& out);
bool TryStrToDateTime(const QString& text, TDateTime& out, const FormatSettings& fs);
TDateTime StrToTime(const QString& text);
TDateTime StrToTime(const QString& text, const FormatSettings& fs);
bool TryStrToTime(const QString& text, TDateTime& out);
bool TryStrToTime(const QString& text, TDateTime& out, const FormatSettings& fs);

}  // namespace base
