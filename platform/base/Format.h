#pragma once
// Formatting and parsing in the classic mask language, with the process format settings
// (DefaultFormatSettings()) unless a settings object is passed.
//
//   FormatFloat("###,##0.00", 1234.5)   -> "1.234,50"
//   FormatFloat(",0.000", 2)            -> "2,000"
//   FormatFloat("00", 7)                -> "07"
//   FormatDateTime("dd/mm/yyyy hh:nn:ss", t)
#include "platform/base/DateTime.h"
#include "platform/base/FormatSettings.h"

#include <QString>

namespace base {

QString FormatFloat(const QString& mask, double value);
QString FormatFloat(const QString& mask, double value, const FormatSettings& fs);
QString FormatDateTime(const QString& mask, TDateTime value);
QString FormatDateTime(const QString& mask, TDateTime value, const FormatSettings& fs);

// Shortest text that reads back to the same double, with the decimal separator ("1,5", "3").
QString FloatToStr(double value);
QString FloatToStr(double value, const FormatSettings& fs);
QString DateToStr(TDateTime value);      // ShortDateFormat
QString DateTimeToStr(TDateTime value);  // date, and " hh:nn:ss" when there is a time part

// Parsing: leading/trailing blanks allowed; anything else that is not a number or date in
// the settings' format throws EConvertError with a message naming the text.
double StrToFloat(const QString& text);
double StrToFloat(const QString& text, const FormatSettings& fs);
double StrToFloatDef(const QString& text, double def);
bool TryStrToFloat(const QString& text, double& out);
TDateTime StrToDate(const QString& text);
TDateTime StrToDateTime(const QString& text);
bool TryStrToDate(const QString& text, TDateTime& out);
int StrToInt(const QString& text);
int StrToIntDef(const QString& text, int def);

}  // namespace base
