/*
 * Turns numbers, dates and times into text and back according to a settings object. Overloads
 * without settings pass the process-wide object to their fuller twin. Parsing runs through a few
 * private parsers that return false on bad text and write their result only on success; the Try,
 * default-value and throwing forms differ just in what they do with that false. Floating-point
 * text goes through std::to_chars and std::from_chars with the decimal separator swapped, so the C
 * locale plays no part. Missing or shortened years are completed from Clock, so a pinned clock
 * changes what such dates mean.
 */
#include "platform/base/Format.h"

#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace base {

// Built on the first call and handed out by reference: a change made through it affects every
// later call that passes no settings.
FormatSettings& DefaultFormatSettings() {
    static FormatSettings settings;
    return settings;
}

// Assigns into the existing object, so references obtained earlier stay valid and see the restored
// defaults.
void ResetDefaultFormatSettings() { DefaultFormatSettings() = FormatSettings{}; }

// ---- numbers ----------------------------------------------------------------------------

QString FloatToStr(double value) { return FloatToStr(value, DefaultFormatSettings()); }

QString FloatToStr(double value, const FormatSettings& fs) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Catches negative zero as well, which would otherwise print as "-0".
    if (value == 0) return QStringLiteral("0");
    char buf[64];
    // Without a precision argument, std::to_chars writes the fewest digits that read back to the
    // same double.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    QString s = res.ec == std::errc() ? QString::fromLatin1(buf, int(res.ptr - buf)) : QString::number(value, 'g', 17);
    // The limit counts all characters, sign and point included: 1e19 has 20 and stays in full,
    // 1e20 has 21 and becomes "1E+20".
    if (s.size() > 20) {  // very large or tiny values: scientific, as the classic routine does
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
        s = QString::fromLatin1(buf, int(res.ptr - buf)).toUpper();
    }
    // Done last, since both notations above are written with a point.
    s.replace(QLatin1Char('.'), fs.DecimalSeparator);
    return s;
}

namespace {

// Narrower than QChar::isDigit, which also accepts digits of other scripts; the toLatin1 calls in
// parseFloat depend on this.
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool allDigits(QStringView s) {
    // Empty text is not a number; this is what refuses the blank field in "10//2024" or a lone
    // sign in TryStrToInt64.
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!isAsciiDigit(c)) return false;
    return true;
}

// [sign] digits [sep digits] [e [sign] digits], with the settings' decimal separator only.
bool parseFloat(QStringView text, const FormatSettings& fs, double& out) {
    const QStringView t = text.trimmed();
    // The input is rebuilt in the plain form std::from_chars reads, with a point for the settings'
    // separator.
    std::string ascii;
    ascii.reserve(static_cast<size_t>(t.size()));
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        // Only the minus is copied, because std::from_chars refuses a leading plus.
        if (t[i] == QLatin1Char('-')) ascii.push_back('-');
        ++i;
    }
    // Counts digits on both sides of the separator, so ",5" and "5," are accepted with a comma
    // separator but "," alone is not.
    int mantissaDigits = 0;
    while (i < t.size() && isAsciiDigit(t[i])) {
        ascii.push_back(t[i++].toLatin1());
        ++mantissaDigits;
    }
    if (i < t.size() && t[i] == fs.DecimalSeparator) {
        ascii.push_back('.');
        ++i;
        while (i < t.size() && isAsciiDigit(t[i])) {
            ascii.push_back(t[i++].toLatin1());
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return false;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ascii.push_back('e');
        ++i;
        // Here either sign can be copied, as std::from_chars accepts a plus in the exponent.
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ascii.push_back(t[i++].toLatin1());
        int expDigits = 0;
        while (i < t.size() && isAsciiDigit(t[i])) {
            ascii.push_back(t[i++].toLatin1());
            ++expDigits;
        }
        // An "e" without digits, as in "1e", makes the whole text invalid.
        if (expDigits == 0) return false;
    }
    // Leftover characters refuse the text. With a comma as separator, "1.234,5" stops at the point
    // and fails rather than being read as 1.
    if (i != t.size()) return false;
    double v = 0;
    auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    // Also catches values out of range, such as "1e999", which std::from_chars reports as an
    // error.
    if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size()) return false;
    out = v;
    return true;
}

QString notANumber(const QString& text) {
    return QStringLiteral("'%1' não é um valor numérico válido").arg(text);
}

}  // namespace

bool TryStrToFloat(const QString& text, double& out) { return parseFloat(text, DefaultFormatSettings(), out); }

bool TryStrToFloat(const QString& text, double& out, const FormatSettings& fs) { return parseFloat(text, fs, out); }

double StrToFloat(const QString& text) { return StrToFloat(text, DefaultFormatSettings()); }

double StrToFloat(const QString& text, const FormatSettings& fs) {
    double v = 0;
    if (!parseFloat(text, fs, v)) throw EConvertError(notANumber(text));
    return v;
}

double StrToFloatDef(const QString& text, double def) { return StrToFloatDef(text, def, DefaultFormatSettings()); }

double StrToFloatDef(const QString& text, double def, const FormatSettings& fs) {
    double v = 0;
    return parseFloat(text, fs, v) ? v : def;
}

bool TryStrToInt64(const QString& text, int64_t& out) {
    const QString t = text.trimmed();
    // Skips one sign at most, so the digit check below refuses "+-5" and a sign with nothing after
    // it.
    qsizetype i = (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) ? 1 : 0;
    if (!allDigits(QStringView(t).mid(i))) return false;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    // The text is all digits by now, so this failure means overflow, as with 9223372036854775808.
    if (!ok) return false;
    out = v;
    return true;
}

bool TryStrToInt(const QString& text, int& out) {
    int64_t v = 0;
    // Parsing in 64 bits first lets 2147483648 be read exactly and then refused by range, not
    // wrapped to a negative int.
    if (!TryStrToInt64(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(v);
    return true;
}

int StrToInt(const QString& text) {
    int v = 0;
    // Malformed text and numbers too large for an int raise the same message.
    if (!TryStrToInt(text, v)) throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
    return v;
}

int StrToIntDef(const QString& text, int def) {
    int v = 0;
    return TryStrToInt(text, v) ? v : def;
}

// ---- dates ------------------------------------------------------------------------------

namespace {

enum class DateOrder { DMY, MDY, YMD };

// The order of day, month and year in the short date format (the first of them decides).
DateOrder dateOrder(const QString& format) {
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i].toLower();
        // Quoted text is skipped so that its letters don't decide the order. The search uses the
        // opening character, so a double quote inside single quotes doesn't end the literal; an
        // unclosed quote ends the scan with the day-first default.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = format.indexOf(format[i], i + 1);
            if (end < 0) break;
            i = end;
        } else if (c == QLatin1Char('d')) {
            return DateOrder::DMY;
        } else if (c == QLatin1Char('m')) {
            return DateOrder::MDY;
        } else if (c == QLatin1Char('y')) {
            return DateOrder::YMD;
        }
    }
    return DateOrder::DMY;
}

int currentYear() {
    int y, m, d;
    DecodeDate(Clock::Now(), y, m, d);
    return y;
}

// A year typed with one or two digits, placed in the settings' century window.
int expandYear(int y, const FormatSettings& fs) {
    // With the year 2024 and a window of 50 the pivot is 1974: 74 becomes 1974, while 73 becomes
    // 1973, falls below the pivot and moves to 2073. A window of 0 keeps the year in the current
    // century.
    int pivot = currentYear() - fs.TwoDigitYearCenturyWindow;
    y += pivot / 100 * 100;
    if (fs.TwoDigitYearCenturyWindow > 0 && y < pivot) y += 100;
    return y;
}

bool parseDatePart(QStringView text, const FormatSettings& fs, TDateTime& out) {
    const QList<QStringView> parts = text.split(fs.DateSeparator);
    if (parts.size() != 2 && parts.size() != 3) return false;
    // The four-digit limit also keeps the toInt calls below from overflowing.
    for (QStringView p : parts)
        if (!allDigits(p) || p.size() > 4) return false;
    const DateOrder order = dateOrder(fs.ShortDateFormat);
    QStringView dayText, monthText, yearText;
    if (parts.size() == 2) {  // day and month of the current year
        // Without a year, only the day-first order puts the day first; month-first and year-first
        // formats both read month, then day.
        const bool dayFirst = order == DateOrder::DMY;
        dayText = parts[dayFirst ? 0 : 1];
        monthText = parts[dayFirst ? 1 : 0];
    } else if (order == DateOrder::DMY) {
        dayText = parts[0], monthText = parts[1], yearText = parts[2];
    } else if (order == DateOrder::MDY) {
        monthText = parts[0], dayText = parts[1], yearText = parts[2];
    } else {
        yearText = parts[0], monthText = parts[1], dayText = parts[2];
    }
    if (dayText.size() > 2 || monthText.size() > 2) return false;
    const int day = dayText.toInt(), month = monthText.toInt();
    int year = yearText.isEmpty() ? currentYear() : yearText.toInt();
    // The typed length decides, not the value: "05" goes through the century window, while "0005"
    // means the year 5.
    if (!yearText.isEmpty() && yearText.size() <= 2) year = expandYear(year, fs);
    // EncodeDate throws on an impossible date, so it is checked first; the Try functions rely on
    // getting false here.
    if (year < 1 || year > 9999 || !IsValidDate(year, month, day)) return false;
    out = EncodeDate(year, month, day);
    return true;
}

bool endsWithCI(QStringView s, const QString& suffix) {
    // Any string ends with the empty string, so an unset marker would otherwise match every time.
    return !suffix.isEmpty() && s.endsWith(suffix, Qt::CaseInsensitive);
}

// h:n[:s[.z]] with the time separator; an AM/PM marker at the end turns on the 12-hour clock.
bool parseTimePart(QStringView text, const FormatSettings& fs, TDateTime& out) {
    QStringView t = text.trimmed();
    int half = 0;  // 1 = am, 2 = pm
    // The settings' own markers are tried before the English ones. Even positions mean morning and
    // odd ones afternoon, which the loop relies on, so keep the pairs in order.
    const QString markers[] = {fs.TimeAMString, fs.TimePMString, QStringLiteral("AM"), QStringLiteral("PM")};
    for (int k = 0; k < 4 && half == 0; ++k) {
        if (endsWithCI(t, markers[k])) {
            half = k % 2 == 0 ? 1 : 2;
            t = t.chopped(markers[k].size()).trimmed();
        }
    }
    QList<QStringView> parts = t.split(fs.TimeSeparator);
    // A lone hour needs a marker: "3 PM" is a time, "3" is not.
    if (parts.size() > 3 || (parts.size() < 2 && half == 0)) return false;
    QStringView msText;
    if (parts.size() == 3) {
        // A reference into the list, so cutting off the fraction also changes the seconds field
        // that the digit check below sees.
        QStringView& sec = parts[2];
        qsizetype dot = sec.indexOf(fs.DecimalSeparator);
        // A point is accepted for the fraction even when the settings use another separator.
        if (dot < 0) dot = sec.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            msText = sec.mid(dot + 1);
            sec = sec.left(dot);
            // A separator with nothing after it, as in "10:20:30,", is refused here too.
            if (!allDigits(msText) || msText.size() > 3) return false;
        }
    }
    // Fields left out stay zero, so "10:30" has zero seconds.
    int v[3] = {0, 0, 0};
    for (qsizetype k = 0; k < parts.size(); ++k) {
        if (!allDigits(parts[k]) || parts[k].size() > 2) return false;
        v[k] = parts[k].toInt();
    }
    int hour = v[0];
    if (half != 0) {
        // The 12-hour clock has no hour 0 or 13. 12 AM becomes 0, 12 PM stays 12, and 3 PM becomes
        // 15.
        if (hour < 1 || hour > 12) return false;
        if (half == 1 && hour == 12) hour = 0;
        if (half == 2 && hour < 12) hour += 12;
    }
    int ms = 0;
    // The digits are a decimal fraction of a second, so they are padded on the right: "5" means
    // 500 ms and "05" means 50 ms.
    if (!msText.isEmpty()) ms = msText.toString().leftJustified(3, QLatin1Char('0')).toInt();
    // Checked before EncodeTime, which would throw where the Try functions must return false.
    if (hour > 23 || v[1] > 59 || v[2] > 59) return false;
    out = EncodeTime(hour, v[1], v[2], ms);
    return true;
}

bool parseDateTime(const QString& text, const FormatSettings& fs, TDateTime& out) {
    const QStringView t = QStringView(text).trimmed();
    const qsizetype sp = t.indexOf(QLatin1Char(' '));
    // Both halves are parsed into locals, so the caller's value stays untouched if the second one
    // fails.
    TDateTime date = 0, time = 0;
    if (sp < 0) {
        // Without a space the text is tried as a date first, then as a time. A time alone yields
        // just the fraction, which falls on day zero.
        if (parseDatePart(t, fs, date)) {
            out = date;
            return true;
        }
        if (parseTimePart(t, fs, time)) {
            out = time;
            return true;
        }
        return false;
    }
    // Only the first space splits, and the part before it must be a date. The time may hold spaces
    // of its own: "01/02/2024 3 PM" passes "3 PM" on to parseTimePart.
    if (!parseDatePart(t.left(sp), fs, date) || !parseTimePart(t.mid(sp + 1), fs, time)) return false;
    // Whole days plus a fraction of a day: noon adds 0.5.
    out = date + time;
    return true;
}

QString notADate(const QString& text) { return QStringLiteral("'%1' não é uma data válida").arg(text); }

}  // namespace

bool TryStrToDate(const QString& text, TDateTime& out) { return TryStrToDate(text, out, DefaultFormatSettings()); }

bool TryStrToDate(const QString& text, TDateTime& out, const FormatSettings& fs) {
    // Accepts a date alone; with a time behind it, the last field is no longer all digits and
    // parsing fails.
    return parseDatePart(QStringView(text).trimmed(), fs, out);
}

TDateTime StrToDate(const QString& text) { return StrToDate(text, DefaultFormatSettings()); }

TDateTime StrToDate(const QString& text, const FormatSettings& fs) {
    TDateTime v = 0;
    // The message quotes the text as passed in, before any trimming.
    if (!TryStrToDate(text, v, fs)) throw EConvertError(notADate(text));
    return v;
}

bool TryStrToDateTime(const QString& text, TDateTime& out) {
    return TryStrToDateTime(text, out, DefaultFormatSettings());
}

bool TryStrToDateTime(const QString& text, TDateTime& out, const FormatSettings& fs) {
    return parseDateTime(text, fs, out);
}

TDateTime StrToDateTime(const QString& text) { return StrToDateTime(text, DefaultFormatSettings()); }

TDateTime StrToDateTime(const QString& text, const FormatSettings& fs) {
    TDateTime v = 0;
    if (!parseDateTime(text, fs, v)) throw EConvertError(notADate(text));
    return v;
}

bool TryStrToTime(const QString& text, TDateTime& out) { return TryStrToTime(text, out, DefaultFormatSettings()); }

bool TryStrToTime(const QString& text, TDateTime& out, const FormatSettings& fs) {
    // Yields a fraction from 0 up to but not including 1, with no day part.
    return parseTimePart(text, fs, out);
}

TDateTime StrToTime(const QString& text) { return StrToTime(text, DefaultFormatSettings()); }

TDateTime StrToTime(const QString& text, const FormatSettings& fs) {
    TDateTime v = 0;
    if (!parseTimePart(text, fs, v)) throw EConvertError(QStringLiteral("'%1' não é uma hora válida").arg(text));
    return v;
}

QString DateToStr(TDateTime value) { return DateToStr(value, DefaultFormatSettings()); }

// The same settings supply both the mask and the separators, so text written with a custom object
// should be parsed with that object.
QString DateToStr(TDateTime value, const FormatSettings& fs) { return FormatDateTime(fs.ShortDateFormat, value, fs); }

QString TimeToStr(TDateTime value) { return TimeToStr(value, DefaultFormatSettings()); }

QString TimeToStr(TDateTime value, const FormatSettings& fs) { return FormatDateTime(fs.LongTimeFormat, value, fs); }

QString DateTimeToStr(TDateTime value) { return DateTimeToStr(value, DefaultFormatSettings()); }

QString DateTimeToStr(TDateTime value, const FormatSettings& fs) {
    // Leaves the layout, including whether a time is shown, to the "c" mask.
    return FormatDateTime(QStringLiteral("c"), value, fs);
}

}  // namespace base
