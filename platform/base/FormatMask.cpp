// FormatFloat and FormatDateTime: the classic mask language.
#include "platform/base/DecimalDigits.h"
#include "platform/base/Format.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace base {
namespace {

bool isQuote(QChar c) { return c == QLatin1Char('\'') || c == QLatin1Char('"'); }

// Index just past the quoted literal that starts at `i` (an unterminated one runs to the end).
qsizetype skipQuoted(const QString& s, qsizetype i) {
    const QChar q = s[i];
    qsizetype j = s.indexOf(q, i + 1);
    return j < 0 ? s.size() : j + 1;
}

// ---- FormatFloat ------------------------------------------------------------------------

QStringList splitSections(const QString& mask) {
    QStringList sections;
    qsizetype start = 0;
    for (qsizetype i = 0; i < mask.size();) {
        if (isQuote(mask[i])) {
            i = skipQuoted(mask, i);
        } else if (mask[i] == QLatin1Char(';')) {
            sections << mask.mid(start, i - start);
            start = ++i;
        } else {
            ++i;
        }
    }
    sections << mask.mid(start);
    return sections;
}

bool isExponentAt(const QString& s, qsizetype i) {
    return (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e')) && i + 1 < s.size() &&
           (s[i + 1] == QLatin1Char('+') || s[i + 1] == QLatin1Char('-'));
}

// What a section asks for, read before any digit is placed.
struct NumberSection {
    QString text;
    int intCount = 0;  // digit placeholders before the decimal point
    int decCount = 0;  // digit placeholders after it
    int minInt = 0;    // integer digits always shown (from the first '0' on)
    int minDec = 0;    // decimals always shown (up to the last '0')
    bool thousands = false;
    bool scientific = false;
};

NumberSection scanSection(const QString& s) {
    NumberSection sec;
    sec.text = s;
    int count = 0, decimalIndex = -1, firstZero = -1, lastZero = -1;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (isQuote(c)) {
            i = skipQuoted(s, i);
            continue;
        }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (c == QLatin1Char('0')) {
                if (firstZero < 0) firstZero = count;
                lastZero = count;
            }
            ++count;
        } else if (c == QLatin1Char('.')) {
            if (decimalIndex < 0) decimalIndex = count;
        } else if (c == QLatin1Char(',')) {
            if (decimalIndex < 0) sec.thousands = true;
        } else if (!sec.scientific && isExponentAt(s, i)) {
            sec.scientific = true;
            i += 2;
            while (i < s.size() && s[i] == QLatin1Char('0')) ++i;  // exponent digits, not placeholders
            continue;
        }
        ++i;
    }
    sec.intCount = decimalIndex < 0 ? count : decimalIndex;
    sec.decCount = count - sec.intCount;
    sec.minInt = (firstZero >= 0 && firstZero < sec.intCount) ? sec.intCount - firstZero : 0;
    sec.minDec = lastZero >= sec.intCount ? lastZero - sec.intCount + 1 : 0;
    return sec;
}

QString renderNumber(const NumberSection& sec, detail::DecimalDigits dd, bool minus, const FormatSettings& fs) {
    std::string intDigits, decDigits;
    int exponent = 0;
    if (sec.scientific) {
        detail::RoundToSignificant(dd, std::max(sec.intCount + sec.decCount, 1), detail::RoundMode::HalfAwayFromZero);
        if (!dd.isZero()) {
            std::string all = dd.digits;
            all.resize(static_cast<size_t>(std::max<int>(sec.intCount + sec.decCount, int(all.size()))), '0');
            intDigits = all.substr(0, static_cast<size_t>(sec.intCount));
            decDigits = all.substr(static_cast<size_t>(sec.intCount), static_cast<size_t>(sec.decCount));
            exponent = dd.point - sec.intCount;
        }
    } else {
        for (int place = dd.point; place >= 1; --place) intDigits.push_back(dd.digitAtPlace(place));
        for (int j = 1; j <= sec.decCount; ++j) decDigits.push_back(dd.digitAtPlace(1 - j));
    }
    while (static_cast<int>(decDigits.size()) > sec.minDec && decDigits.back() == '0') decDigits.pop_back();
    if (static_cast<int>(decDigits.size()) < sec.minDec) decDigits.resize(static_cast<size_t>(sec.minDec), '0');
    if (static_cast<int>(intDigits.size()) < sec.minInt)
        intDigits.insert(0, static_cast<size_t>(sec.minInt) - intDigits.size(), '0');

    QString out;
    if (minus) out += QLatin1Char('-');
    const int intLen = static_cast<int>(intDigits.size());
    auto emitInt = [&](int place) {  // place 1 = units
        out += QLatin1Char(intDigits[static_cast<size_t>(intLen - place)]);
        if (sec.thousands && place > 1 && (place - 1) % 3 == 0) out += fs.ThousandSeparator;
    };
    const QString& s = sec.text;
    int p = 0;
    bool exponentDone = false;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (isQuote(c)) {
            const qsizetype end = skipQuoted(s, i);
            const bool closed = end <= s.size() && s[end - 1] == c && end - 1 > i;
            out += s.mid(i + 1, end - i - (closed ? 2 : 1));
            i = end;
            continue;
        }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            const int place = sec.intCount - p;
            if (p == 0)  // the digits the mask has no room for all go before the first placeholder
                for (int q = intLen; q > std::max(place, 0); --q) emitInt(q);
            if (place >= 1) {
                if (place <= intLen) emitInt(place);
            } else {
                const int j = 1 - place;
                if (j <= static_cast<int>(decDigits.size())) {
                    if (j == 1) out += fs.DecimalSeparator;
                    out += QLatin1Char(decDigits[static_cast<size_t>(j - 1)]);
                }
            }
            ++p;
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            // placed with the digits
        } else if (!exponentDone && sec.scientific && isExponentAt(s, i)) {
            exponentDone = true;
            out += c;
            const bool plus = s[i + 1] == QLatin1Char('+');
            i += 2;
            int width = 0;
            while (i < s.size() && s[i] == QLatin1Char('0')) {
                ++width;
                ++i;
            }
            if (exponent < 0) out += QLatin1Char('-');
            else if (plus) out += QLatin1Char('+');
            out += QString::number(std::abs(exponent)).rightJustified(std::min(width, 4), QLatin1Char('0'));
            continue;
        } else {
            out += c;
        }
        ++i;
    }
    return out;
}

// ---- FormatDateTime ---------------------------------------------------------------------

bool startsWithCI(const QString& s, qsizetype i, QLatin1String what) {
    return QStringView(s).mid(i, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

QString number(int v, int digits) { return QString::number(v).rightJustified(digits, QLatin1Char('0')); }

// A name by 1-based index; a value past the calendar's range has no name rather than a crash.
template <size_t N>
QString nameAt(const std::array<QString, N>& names, int index) {
    return index >= 1 && index <= static_cast<int>(N) ? names[static_cast<size_t>(index - 1)] : QString();
}

class DateFormatter {
public:
    DateFormatter(TDateTime value, const FormatSettings& fs) : fs_(fs) {
        DecodeDate(value, year_, month_, day_);
        DecodeTime(value, hour_, minute_, second_, msec_);
        const QDate date = ToQDate(value);
        dayOfWeek_ = date.isValid() ? date.dayOfWeek() % 7 + 1 : 0;  // Sunday = 1
    }

    void append(QString& out, const QString& fmt, int level) const {
        if (level > 2) return;  // formats that name formats: bounded like the classic routine
        QChar lastToken;
        for (qsizetype i = 0; i < fmt.size();) {
            const QChar c = fmt[i];
            QChar token = c.toUpper();
            const bool letter = token >= QLatin1Char('A') && token <= QLatin1Char('Z');
            if (letter) {
                if (token == QLatin1Char('M') && lastToken == QLatin1Char('H')) token = QLatin1Char('N');
                lastToken = token;
            }
            qsizetype run = 1;
            while (i + run < fmt.size() && fmt[i + run] == c) ++run;
            const int count = static_cast<int>(std::min<qsizetype>(run, 9));
            switch (letter ? token.toLatin1() : c.toLatin1()) {
            case 'Y':
                out += count <= 2 ? number(year_ % 100, 2) : number(year_, 4);
                break;
            case 'M':
                if (count <= 2) out += number(month_, count);
                else out += nameAt(count == 3 ? fs_.ShortMonthNames : fs_.LongMonthNames, month_);
                break;
            case 'D':
                if (count <= 2) out += number(day_, count);
                else if (count == 3) out += nameAt(fs_.ShortDayNames, dayOfWeek_);
                else if (count == 4) out += nameAt(fs_.LongDayNames, dayOfWeek_);
                else append(out, count == 5 ? fs_.ShortDateFormat : fs_.LongDateFormat, level + 1);
                break;
            case 'H': {
                int h = hour_;
                if (twelveHourAhead(fmt, i + run)) {
                    h %= 12;
                    if (h == 0) h = 12;
                }
                out += number(h, std::min(count, 2));
                break;
            }
            case 'N': out += number(minute_, std::min(count, 2)); break;
            case 'S': out += number(second_, std::min(count, 2)); break;
            case 'Z': out += number(msec_, std::min(count, 3)); break;
            case 'T': append(out, count == 1 ? fs_.ShortTimeFormat : fs_.LongTimeFormat, level + 1); break;
            case 'C':
                append(out, fs_.ShortDateFormat, level + 1);
                if (hour_ || minute_ || second_ || msec_) {
                    out += QLatin1Char(' ');
                    append(out, fs_.LongTimeFormat, level + 1);
                }
                break;
            case 'A':
                run = appendAmPm(out, fmt, i);
                break;
            case '/':
                out += fs_.DateSeparator;
                run = 1;
                break;
            case ':':
                out += fs_.TimeSeparator;
                run = 1;
                break;
            case '\'':
            case '"': {
                const qsizetype end = skipQuoted(fmt, i);
                const bool closed = fmt[end - 1] == c && end - 1 > i;
                out += fmt.mid(i + 1, end - i - (closed ? 2 : 1));
                run = end - i;
                break;
            }
            default:
                out += c;
                run = 1;
                break;
            }
            i += run;
        }
    }

private:
    // An hour is on the 12-hour clock when an am/pm marker follows before the next hour.
    static bool twelveHourAhead(const QString& fmt, qsizetype from) {
        for (qsizetype i = from; i < fmt.size();) {
            const QChar c = fmt[i];
            if (isQuote(c)) {
                i = skipQuoted(fmt, i);
                continue;
            }
            if (c == QLatin1Char('h') || c == QLatin1Char('H')) return false;
            if (startsWithCI(fmt, i, QLatin1String("am/pm")) || startsWithCI(fmt, i, QLatin1String("a/p")) ||
                startsWithCI(fmt, i, QLatin1String("ampm")))
                return true;
            ++i;
        }
        return false;
    }

    // Returns how many mask characters were used.
    qsizetype appendAmPm(QString& out, const QString& fmt, qsizetype i) const {
        const bool pm = hour_ >= 12;
        if (startsWithCI(fmt, i, QLatin1String("am/pm"))) {
            out += fmt.mid(pm ? i + 3 : i, 2);  // keeps the mask's letter case
            return 5;
        }
        if (startsWithCI(fmt, i, QLatin1String("a/p"))) {
            out += fmt[pm ? i + 2 : i];
            return 3;
        }
        if (startsWithCI(fmt, i, QLatin1String("ampm"))) {
            out += pm ? fs_.TimePMString : fs_.TimeAMString;
            return 4;
        }
        out += fmt[i];
        return 1;
    }

    const FormatSettings& fs_;
    int year_ = 0, month_ = 0, day_ = 0, hour_ = 0, minute_ = 0, second_ = 0, msec_ = 0;
    int dayOfWeek_ = 0;  // 1 = Sunday; 0 for a value outside the calendar
};

}  // namespace

QString FormatFloat(const QString& mask, double value) { return FormatFloat(mask, value, DefaultFormatSettings()); }

QString FormatFloat(const QString& mask, double value, const FormatSettings& fs) {
    if (mask.isEmpty() || !std::isfinite(value)) return FloatToStr(value, fs);
    const QStringList sections = splitSections(mask);
    auto has = [&](int i) { return i < sections.size() && !sections[i].isEmpty(); };

    detail::DecimalDigits dd = detail::ToDecimalDigits(value);
    int chosen = 0;
    bool minus = false;
    if (dd.isZero()) {
        chosen = has(2) ? 2 : 0;
    } else if (dd.negative) {
        chosen = has(1) ? 1 : 0;
        minus = chosen == 0;  // the negative section writes its own sign
    }
    NumberSection sec = scanSection(sections[chosen]);
    if (!sec.scientific && !dd.isZero()) {
        detail::RoundToDecimals(dd, sec.decCount, detail::RoundMode::HalfAwayFromZero);
        if (dd.isZero()) {  // rounded to zero: the zero section, and never "-0"
            minus = false;
            const int zeroSection = has(2) ? 2 : 0;
            if (zeroSection != chosen) sec = scanSection(sections[zeroSection]);
        }
    }
    if (dd.isZero()) dd.negative = false;
    return renderNumber(sec, dd, minus, fs);
}

QString FormatDateTime(const QString& mask, TDateTime value) {
    return FormatDateTime(mask, value, DefaultFormatSettings());
}

QString FormatDateTime(const QString& mask, TDateTime value, const FormatSettings& fs) {
    QString out;
    DateFormatter(value, fs).append(out, mask.isEmpty() ? QStringLiteral("c") : mask, 0);
    return out;
}

}  // namespace base
