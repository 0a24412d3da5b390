// Oracle's number and date format models (TO_CHAR, TO_DATE, TO_NUMBER) and the implicit
// conversions, with the session's NLS characters.
#include "platform/db/engine/Internal.h"

#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/base/Rounding.h"

#include <cmath>
#include <cstdio>

namespace ora {

Nls nlsOf(const SessionState& s) {
    Nls n;
    if (s.nlsNumericCharacters.size() >= 2) {
        n.decimal = s.nlsNumericCharacters[0];
        n.group = s.nlsNumericCharacters[1];
    }
    n.dateFormat = s.nlsDateFormat;
    n.currency = s.nlsCurrency;
    n.portuguese = !(s.nlsDateLanguage.compare(QLatin1String("AMERICAN"), Qt::CaseInsensitive) == 0 ||
                     s.nlsDateLanguage.compare(QLatin1String("ENGLISH"), Qt::CaseInsensitive) == 0);
    return n;
}

namespace {

// Digits of |v| with 15 significant digits (NUMBER is decimal; a double's tail is noise),
// as integer-part and fraction-part texts.
void decimalParts(double v, QString& intPart, QString& fracPart) {
    v = std::fabs(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    // d.dddddddddddddde[+-]xx
    QString s = QString::fromLatin1(buf);
    int e = s.indexOf(QLatin1Char('e'));
    QString mant = s.left(e);
    int exp = s.mid(e + 1).toInt();
    mant.remove(QLatin1Char('.'));
    while (mant.size() > 1 && mant.endsWith(QLatin1Char('0'))) mant.chop(1);
    // value = 0.mant * 10^(exp+1)
    int pointPos = exp + 1;
    if (pointPos <= 0) {
        intPart = QStringLiteral("0");
        fracPart = QString(-pointPos, QLatin1Char('0')) + mant;
    } else if (pointPos >= mant.size()) {
        intPart = mant + QString(pointPos - mant.size(), QLatin1Char('0'));
        fracPart.clear();
    } else {
        intPart = mant.left(pointPos);
        fracPart = mant.mid(pointPos);
    }
    if (v == 0) { intPart = QStringLiteral("0"); fracPart.clear(); }
}

[[noreturn]] void badNumberFormat() { throwOra(1481, QStringLiteral("invalid number format model")); }

struct NameTable {
    const char* const* months;
    const char* const* shortMonths;
    const char* const* days;
    const char* const* shortDays;
};

const char* const ptMonths[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
const char* const ptShortMonths[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
const char* const ptDays[] = {"DOMINGO", "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA", "QUINTA-FEIRA", "SEXTA-FEIRA", "SÁBADO"};
const char* const ptShortDays[] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"};
const char* const enMonths[] = {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
const char* const enShortMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const enDays[] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};
const char* const enShortDays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

NameTable names(const Nls& nls) {
    if (nls.portuguese) return {ptMonths, ptShortMonths, ptDays, ptShortDays};
    return {enMonths, enShortMonths, enDays, enShortDays};
}

int maxLen(const char* const* list, int n) {
    int m = 0;
    for (int k = 0; k < n; ++k) m = std::max(m, int(QString::fromUtf8(list[k]).size()));
    return m;
}

// The case of a name element follows the mask: MONTH, Month, month.
QString applyCase(const QString& upperName, const QString& element) {
    if (element.size() >= 2 && element[0].isUpper() && element[1].isLower()) {
        return upperName.left(1) + upperName.mid(1).toLower();
    }
    if (element[0].isLower()) return upperName.toLower();
    return upperName;
}

QString pad2(int v, bool fm) { return fm ? QString::number(v) : QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

}  // namespace

QString numberToText(double v, const Nls& nls) {
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("~") : QStringLiteral("-~");
    QString ip, fp;
    decimalParts(v, ip, fp);
    QString out;
    if (v < 0 && (ip != QLatin1String("0") || !fp.isEmpty())) out += QLatin1Char('-');
    if (ip != QLatin1String("0") || fp.isEmpty()) out += ip;  // Oracle writes ,5 for 0,5
    if (!fp.isEmpty()) out += nls.decimal + fp;
    return out;
}

double textToNumber(const QString& textIn, const Nls& nls) {
    const QString text = textIn.trimmed();
    auto bad = []() -> double { throwOra(1722, QStringLiteral("invalid number")); };
    if (text.isEmpty()) bad();
    QString c;
    c.reserve(text.size());
    int k = 0;
    if (text[k] == QLatin1Char('+') || text[k] == QLatin1Char('-')) c += text[k++];
    bool digits = false, point = false, exp = false;
    for (; k < text.size(); ++k) {
        const QChar ch = text[k];
        if (ch.isDigit()) { c += ch; digits = true; continue; }
        if (ch == nls.decimal && !point && !exp) { c += QLatin1Char('.'); point = true; continue; }
        if ((ch == QLatin1Char('e') || ch == QLatin1Char('E')) && digits && !exp) {
            c += QLatin1Char('e');
            exp = true;
            if (k + 1 < text.size() && (text[k + 1] == QLatin1Char('+') || text[k + 1] == QLatin1Char('-'))) c += text[++k];
            if (k + 1 >= text.size() || !text[k + 1].isDigit()) bad();
            continue;
        }
        bad();
    }
    if (!digits) bad();
    bool ok = false;
    double v = c.toDouble(&ok);
    if (!ok) bad();
    return v;
}

QString formatNumber(double v, const QString& maskIn, const Nls& nls) {
    QString mask = maskIn;
    bool fm = false;
    if (mask.startsWith(QLatin1String("FM"), Qt::CaseInsensitive)) { fm = true; mask = mask.mid(2); }
    const QString um = mask.toUpper();
    if (um == QLatin1String("TM") || um == QLatin1String("TM9") || um == QLatin1String("TME")) return numberToText(v, nls);
    if (um.contains(QLatin1String("EEEE")) || um.contains(QLatin1String("RN"))) badNumberFormat();
    bool hex = um.contains(QLatin1Char('X'));
    if (hex) {
        if (v < 0) return QString(mask.size() + 1, QLatin1Char('#'));
        qulonglong n = qulonglong(base::RoundHalfAwayFromZero(v, 0));
        QString h = QString::number(n, 16);
        if (mask[0].isUpper()) h = h.toUpper();
        int width = um.count(QLatin1Char('X')) + um.count(QLatin1Char('0'));
        if (h.size() > width) return QString(mask.size() + 1, QLatin1Char('#'));
        if (um.startsWith(QLatin1Char('0'))) h = h.rightJustified(width, QLatin1Char('0'));
        return fm ? h : h.rightJustified(width + 1, QLatin1Char(' '));
    }
    // prefix/suffix elements
    QString prefix;  // currency
    bool leadingS = false, trailingS = false, trailingMI = false, pr = false, blankZero = false;
    int p = 0;
    QString body;
    // scan
    while (p < um.size()) {
        if (um.mid(p, 2) == QLatin1String("FM")) { fm = true; p += 2; continue; }
        const QChar c = um[p];
        if (c == QLatin1Char('L') || c == QLatin1Char('C') || c == QLatin1Char('U')) {
            prefix = c == QLatin1Char('L') || c == QLatin1Char('U') ? nls.currency : QStringLiteral("BRL");
            ++p;
            continue;
        }
        if (c == QLatin1Char('$')) { prefix = QStringLiteral("$"); ++p; continue; }
        if (c == QLatin1Char('B')) { blankZero = true; ++p; continue; }
        if (c == QLatin1Char('S')) { if (body.isEmpty()) leadingS = true; else trailingS = true; ++p; continue; }
        if (um.mid(p, 2) == QLatin1String("MI")) { trailingMI = true; p += 2; continue; }
        if (um.mid(p, 2) == QLatin1String("PR")) { pr = true; p += 2; continue; }
        if (c == QLatin1Char('9') || c == QLatin1Char('0') || c == QLatin1Char('G') || c == QLatin1Char('D') ||
            c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char('V')) {
            body += c;
            ++p;
            continue;
        }
        badNumberFormat();
    }
    int dpos = -1;
    for (int k = 0; k < body.size(); ++k)
        if (body[k] == QLatin1Char('D') || body[k] == QLatin1Char('.')) { dpos = k; break; }
    const QString intMask = dpos < 0 ? body : body.left(dpos);
    const QString fracMask = dpos < 0 ? QString() : body.mid(dpos + 1);
    int decimals = 0;
    for (QChar c : fracMask) if (c == QLatin1Char('9') || c == QLatin1Char('0')) ++decimals;
    const double r = base::RoundHalfAwayFromZero(v, decimals);
    const bool negative = r < 0;
    QString ip, fp;
    decimalParts(r, ip, fp);
    fp = fp.leftJustified(decimals, QLatin1Char('0'), true);
    int intPositions = 0;
    for (QChar c : intMask) if (c == QLatin1Char('9') || c == QLatin1Char('0')) ++intPositions;
    const bool zeroInt = ip == QLatin1String("0");
    QString digits = zeroInt ? QString() : ip;
    if (zeroInt && (decimals == 0 || intMask.contains(QLatin1Char('0')))) digits = QStringLiteral("0");
    if (zeroInt && decimals == 0 && intPositions == 0) digits.clear();
    if (digits.size() > intPositions) return QString(body.size() + 1 + (prefix.isEmpty() ? 0 : 1), QLatin1Char('#'));
    if (blankZero && r == 0) return QString(fm ? 0 : body.size() + 1, QLatin1Char(' '));
    // integer part, right to left
    QString intOut;
    int di = digits.size() - 1;
    int firstZero = intMask.indexOf(QLatin1Char('0'));
    for (int k = intMask.size() - 1; k >= 0; --k) {
        const QChar c = intMask[k];
        if (c == QLatin1Char('9') || c == QLatin1Char('0')) {
            if (di >= 0) intOut.prepend(digits[di--]);
            else if (firstZero >= 0 && k >= firstZero) intOut.prepend(QLatin1Char('0'));
            else intOut.prepend(QLatin1Char(' '));
        } else {  // group
            const QChar g = c == QLatin1Char('G') ? nls.group : QLatin1Char(',');
            // a separator only between printed digits
            bool leftHasDigit = false;
            if (di >= 0) leftHasDigit = true;
            else if (firstZero >= 0 && k > firstZero) leftHasDigit = true;
            intOut.prepend(leftHasDigit ? g : QLatin1Char(' '));
        }
    }
    QString frac;
    if (dpos >= 0) {
        frac += body[dpos] == QLatin1Char('D') ? nls.decimal : QLatin1Char('.');
        int fi = 0;
        for (QChar c : fracMask) {
            if (c == QLatin1Char('9') || c == QLatin1Char('0')) frac += fp[fi++];
            else if (c == QLatin1Char('G')) frac += nls.group;
            else if (c == QLatin1Char(',')) frac += QLatin1Char(',');
        }
        if (fm) {
            // FM drops the trailing zeros that stand on 9 positions
            int k = fracMask.size() - 1;
            while (k >= 0 && frac.size() > 1 && fracMask[k] == QLatin1Char('9') && frac.endsWith(QLatin1Char('0'))) {
                frac.chop(1);
                --k;
            }
        }
    }
    QString number = intOut.trimmed() + frac;
    const int width = intOut.size() + frac.size();
    QString signed_;
    if (leadingS) signed_ = QString(negative ? QLatin1Char('-') : QLatin1Char('+')) + prefix + number;
    else if (trailingS) signed_ = prefix + number + (negative ? QLatin1Char('-') : QLatin1Char('+'));
    else if (trailingMI) signed_ = prefix + number + (negative ? QLatin1Char('-') : (fm ? QString() : QStringLiteral(" ")).at(0));
    else if (pr) signed_ = negative ? QLatin1Char('<') + prefix + number + QLatin1Char('>') : prefix + number + (fm ? QString() : QStringLiteral(" "));
    else signed_ = (negative ? QStringLiteral("-") : QString()) + prefix + number;
    if (trailingMI && !negative && fm) signed_ = prefix + number;
    if (fm) return signed_;
    int total = width + 1 + (prefix.isEmpty() ? 0 : (prefix == QLatin1String("$") ? 1 : 10));
    if (trailingS || trailingMI || pr) total = width + 1 + (prefix.isEmpty() ? 0 : (prefix == QLatin1String("$") ? 1 : 10)) + (pr ? 1 : 0);
    return signed_.rightJustified(total, QLatin1Char(' '));
}

double parseNumber(const QString& textIn, const QString& maskIn, const Nls& nls) {
    QString text = textIn.trimmed();
    QString mask = maskIn.toUpper();
    if (mask.startsWith(QLatin1String("FM"))) mask = mask.mid(2);
    if (mask.contains(QLatin1Char('X'))) {
        bool ok = false;
        qulonglong v = text.toULongLong(&ok, 16);
        if (!ok) throwOra(1722, QStringLiteral("invalid number"));
        return double(v);
    }
    if (!nls.currency.isEmpty()) text.remove(nls.currency);
    text.remove(QLatin1Char('$'));
    bool negative = false;
    if (text.startsWith(QLatin1Char('<')) && text.endsWith(QLatin1Char('>'))) { negative = true; text = text.mid(1, text.size() - 2); }
    if (text.endsWith(QLatin1Char('-'))) { negative = true; text.chop(1); }
    else if (text.endsWith(QLatin1Char('+'))) text.chop(1);
    text = text.trimmed();
    // group separators are dropped; the decimal mark is the mask's (D: NLS, '.': period)
    const bool periodDecimal = mask.contains(QLatin1Char('.'));
    const QChar groupChar = mask.contains(QLatin1Char('G')) ? nls.group : QLatin1Char(',');
    const QChar decimalChar = periodDecimal ? QLatin1Char('.') : nls.decimal;
    QString c;
    for (QChar ch : text) {
        if (ch == groupChar && ch != decimalChar) continue;
        if (ch == decimalChar) { c += nls.decimal; continue; }
        c += ch;
    }
    double v = textToNumber(c, nls);
    return negative ? -v : v;
}

// ---------------------------------------------------------------------------------------
// dates

namespace {

struct DateElem {
    QString token;  // upper-case element ("YYYY", "MONTH", ...) or literal text
    QString raw;    // as written (case of names)
    bool literal = false;
};

std::vector<DateElem> splitDateMask(const QString& mask) {
    static const char* const elems[] = {
        "SYYYY", "YYYY", "RRRR", "IYYY", "YYY", "YY", "RR", "Y,YYY", "Y", "MONTH", "MON", "MM", "DDD", "DD", "DAY", "DY", "D",
        "HH24", "HH12", "HH", "MI", "SSSSS", "SS", "AM", "PM", "A.M.", "P.M.", "Q", "WW", "IW", "W", "J", "FM", "FX", "FF", "TH", "SP"};
    std::vector<DateElem> out;
    int i = 0;
    const QString um = mask.toUpper();
    while (i < mask.size()) {
        if (mask[i] == QLatin1Char('"')) {
            int end = mask.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0) end = mask.size();
            out.push_back({mask.mid(i + 1, end - i - 1), mask.mid(i + 1, end - i - 1), true});
            i = end + 1;
            continue;
        }
        bool matched = false;
        for (const char* e : elems) {
            const QString el = QString::fromLatin1(e);
            if (um.mid(i, el.size()) == el) {
                QString token = el;
                if (el == QLatin1String("FF")) {
                    int j = i + 2;
                    while (j < mask.size() && mask[j].isDigit()) ++j;
                    out.push_back({QStringLiteral("FF"), mask.mid(i, j - i), false});
                    i = j;
                    matched = true;
                    break;
                }
                out.push_back({token, mask.mid(i, el.size()), false});
                i += el.size();
                matched = true;
                break;
            }
        }
        if (matched) continue;
        const QChar c = mask[i];
        if (c.isLetterOrNumber()) throwOra(1821, QStringLiteral("date format not recognized"));
        out.push_back({QString(c), QString(c), true});
        ++i;
    }
    return out;
}

int dayOfWeekSunday1(double d) {
    // 1899-12-30 was a Saturday
    long long n = (long long)std::floor(d);
    int w = int(((n % 7) + 7) % 7);  // 0 = Saturday
    return ((w + 6) % 7) + 1;        // Sunday = 1
}

}  // namespace

QString formatDate(double d, const QString& mask, const Nls& nls) {
    int y, m, day, hh, mi, ss, ms;
    base::DecodeDate(d, y, m, day);
    base::DecodeTime(d, hh, mi, ss, ms);
    if (ms >= 500) {
        // DATE has whole seconds
        double r = std::floor(d) + (std::round((d - std::floor(d)) * 86400.0)) / 86400.0;
        base::DecodeDate(r, y, m, day);
        base::DecodeTime(r, hh, mi, ss, ms);
    }
    const NameTable nt = names(nls);
    bool fm = false;
    QString out;
    for (const DateElem& e : splitDateMask(mask)) {
        if (e.literal) { out += e.token; continue; }
        const QString& t = e.token;
        if (t == QLatin1String("FM")) { fm = !fm; continue; }
        if (t == QLatin1String("FX") || t == QLatin1String("TH") || t == QLatin1String("SP")) continue;
        if (t == QLatin1String("YYYY") || t == QLatin1String("RRRR") || t == QLatin1String("SYYYY") || t == QLatin1String("IYYY"))
            out += fm ? QString::number(y) : QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0'));
        else if (t == QLatin1String("Y,YYY")) out += QStringLiteral("%1,%2").arg(y / 1000).arg(y % 1000, 3, 10, QLatin1Char('0'));
        else if (t == QLatin1String("YYY")) out += QStringLiteral("%1").arg(y % 1000, 3, 10, QLatin1Char('0'));
        else if (t == QLatin1String("YY") || t == QLatin1String("RR")) out += QStringLiteral("%1").arg(y % 100, 2, 10, QLatin1Char('0'));
        else if (t == QLatin1String("Y")) out += QString::number(y % 10);
        else if (t == QLatin1String("MM")) out += pad2(m, fm);
        else if (t == QLatin1String("MONTH")) {
            QString n = applyCase(QString::fromUtf8(nt.months[m - 1]), e.raw);
            out += fm ? n : n.leftJustified(maxLen(nt.months, 12));
        } else if (t == QLatin1String("MON")) out += applyCase(QString::fromUtf8(nt.shortMonths[m - 1]), e.raw);
        else if (t == QLatin1String("DD")) out += pad2(day, fm);
        else if (t == QLatin1String("DDD")) {
            int doy = int(std::floor(d) - base::EncodeDate(y, 1, 1)) + 1;
            out += fm ? QString::number(doy) : QStringLiteral("%1").arg(doy, 3, 10, QLatin1Char('0'));
        } else if (t == QLatin1String("D")) out += QString::number(dayOfWeekSunday1(d));
        else if (t == QLatin1String("DAY")) {
            QString n = applyCase(QString::fromUtf8(nt.days[dayOfWeekSunday1(d) - 1]), e.raw);
            out += fm ? n : n.leftJustified(maxLen(nt.days, 7));
        } else if (t == QLatin1String("DY")) out += applyCase(QString::fromUtf8(nt.shortDays[dayOfWeekSunday1(d) - 1]), e.raw);
        else if (t == QLatin1String("HH24")) out += pad2(hh, fm);
        else if (t == QLatin1String("HH") || t == QLatin1String("HH12")) out += pad2(hh % 12 == 0 ? 12 : hh % 12, fm);
        else if (t == QLatin1String("MI")) out += pad2(mi, fm);
        else if (t == QLatin1String("SS")) out += pad2(ss, fm);
        else if (t == QLatin1String("SSSSS")) out += QString::number(hh * 3600 + mi * 60 + ss);
        else if (t == QLatin1String("AM") || t == QLatin1String("PM")) out += hh < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
        else if (t == QLatin1String("A.M.") || t == QLatin1String("P.M.")) out += hh < 12 ? QStringLiteral("A.M.") : QStringLiteral("P.M.");
        else if (t == QLatin1String("Q")) out += QString::number((m - 1) / 3 + 1);
        else if (t == QLatin1String("WW")) out += pad2(int(std::floor(d) - base::EncodeDate(y, 1, 1)) / 7 + 1, fm);
        else if (t == QLatin1String("W")) out += QString::number((day - 1) / 7 + 1);
        else if (t == QLatin1String("IW")) out += pad2(base::ToQDate(std::floor(d)).weekNumber(), fm);
        else if (t == QLatin1String("J")) out += QString::number((long long)(std::floor(d) + 2415019));
        else if (t == QLatin1String("FF")) out += QStringLiteral("%1").arg(ms, 3, 10, QLatin1Char('0'));
        else throwOra(1821, QStringLiteral("date format not recognized"));
    }
    return out;
}

double parseDate(const QString& text, const QString& mask, const Nls& nls) {
    const std::vector<DateElem> elems = splitDateMask(mask);
    const NameTable nt = names(nls);
    const double now = base::Clock::Now();
    int cy, cm, cd;
    base::DecodeDate(now, cy, cm, cd);
    int y = cy, m = cm, day = 1, hh = 0, mi = 0, ss = 0;
    bool pm = false, ampm = false;
    int p = 0;
    const int n = text.size();
    auto skipBlanks = [&]() { while (p < n && text[p].isSpace()) ++p; };
    auto readInt = [&](int maxDigits) -> int {
        skipBlanks();
        bool neg = false;
        if (p < n && text[p] == QLatin1Char('-') && maxDigits >= 4) { neg = true; ++p; }
        int start = p, v = 0;
        while (p < n && p - start < maxDigits && text[p].isDigit()) v = v * 10 + text[p++].digitValue();
        if (p == start) throwOra(1858, QStringLiteral("a non-numeric character was found where a numeric was expected"));
        return neg ? -v : v;
    };
    auto readName = [&](const char* const* list, int count, bool allowEnglish, const char* const* english) -> int {
        skipBlanks();
        const QString rest = text.mid(p).toUpper();
        int best = -1, bestLen = 0;
        for (int k = 0; k < count; ++k) {
            QString nm = QString::fromUtf8(list[k]);
            if (rest.startsWith(nm) && nm.size() > bestLen) { best = k; bestLen = nm.size(); }
            if (allowEnglish) {
                QString en = QString::fromUtf8(english[k]);
                if (rest.startsWith(en) && en.size() > bestLen) { best = k; bestLen = en.size(); }
            }
        }
        if (best < 0) return -1;
        p += bestLen;
        return best;
    };
    for (const DateElem& e : elems) {
        if (p >= n) break;  // fewer fields than the mask: the rest keep their defaults
        if (e.literal) {
            if (e.token.isEmpty()) continue;  // "" in the mask: nothing to match
            // any punctuation or blank in the text matches a literal of the mask
            if (text[p] == e.token[0] || (!text[p].isLetterOrNumber())) { ++p; continue; }
            if (e.token[0].isSpace()) continue;
            throwOra(1861, QStringLiteral("literal does not match format string"));
        }
        const QString& t = e.token;
        if (t == QLatin1String("FM") || t == QLatin1String("FX") || t == QLatin1String("TH") || t == QLatin1String("SP")) continue;
        if (t == QLatin1String("YYYY") || t == QLatin1String("SYYYY") || t == QLatin1String("IYYY")) y = readInt(4);
        else if (t == QLatin1String("RRRR")) {
            int start = p;
            y = readInt(4);
            if (p - start <= 2) y = y < 50 ? 2000 + y : 1900 + y;
        } else if (t == QLatin1String("YYY")) y = (cy / 1000) * 1000 + readInt(3);
        else if (t == QLatin1String("YY")) y = (cy / 100) * 100 + readInt(2);
        else if (t == QLatin1String("RR")) {
            int start = p;
            int v = readInt(4);
            if (p - start <= 2) {
                // RR: the century that puts the year nearest to the current one
                int c = cy / 100, yy = cy % 100;
                if (v < 50) y = (yy < 50 ? c : c + 1) * 100 + v;
                else y = (yy < 50 ? c - 1 : c) * 100 + v;
            } else y = v;
        } else if (t == QLatin1String("Y")) y = (cy / 10) * 10 + readInt(1);
        else if (t == QLatin1String("MM")) m = readInt(2);
        else if (t == QLatin1String("MON") || t == QLatin1String("MONTH")) {
            int k = readName(nt.months, 12, true, enMonths);
            if (k < 0) k = readName(nt.shortMonths, 12, true, enShortMonths);
            if (k < 0) throwOra(1843, QStringLiteral("not a valid month"));
            m = k + 1;
        } else if (t == QLatin1String("DD")) day = readInt(2);
        else if (t == QLatin1String("DDD")) {
            int doy = readInt(3);
            double base = base::EncodeDate(y, 1, 1) + doy - 1;
            base::DecodeDate(base, y, m, day);
        } else if (t == QLatin1String("D")) readInt(1);
        else if (t == QLatin1String("DY") || t == QLatin1String("DAY")) {
            int k = readName(nt.days, 7, true, enDays);
            if (k < 0) k = readName(nt.shortDays, 7, true, enShortDays);
            if (k < 0) throwOra(1846, QStringLiteral("not a valid day of the week"));
        } else if (t == QLatin1String("HH24")) hh = readInt(2);
        else if (t == QLatin1String("HH") || t == QLatin1String("HH12")) { hh = readInt(2); ampm = true; if (hh < 1 || hh > 12) throwOra(1849, QStringLiteral("hour must be between 1 and 12")); }
        else if (t == QLatin1String("MI")) mi = readInt(2);
        else if (t == QLatin1String("SS")) ss = readInt(2);
        else if (t == QLatin1String("SSSSS")) { int v = readInt(5); hh = v / 3600; mi = (v / 60) % 60; ss = v % 60; }
        else if (t == QLatin1String("AM") || t == QLatin1String("PM") || t == QLatin1String("A.M.") || t == QLatin1String("P.M.")) {
            skipBlanks();
            const QString rest = text.mid(p).toUpper();
            if (rest.startsWith(QLatin1String("PM")) || rest.startsWith(QLatin1String("P.M."))) pm = true;
            else if (!(rest.startsWith(QLatin1String("AM")) || rest.startsWith(QLatin1String("A.M.")))) throwOra(1855, QStringLiteral("AM/A.M. or PM/P.M. required"));
            p += rest.startsWith(QLatin1String("A.M.")) || rest.startsWith(QLatin1String("P.M.")) ? 4 : 2;
            ampm = true;
        } else if (t == QLatin1String("J")) {
            double jd = readInt(7) - 2415019;
            base::DecodeDate(jd, y, m, day);
        } else if (t == QLatin1String("FF")) readInt(9);
        else throwOra(1821, QStringLiteral("date format not recognized"));
    }
    skipBlanks();
    if (p < n) throwOra(1830, QStringLiteral("date format picture ends before converting entire input string"));
    if (ampm) { if (pm && hh < 12) hh += 12; if (!pm && hh == 12) hh = 0; }
    if (y == 0 || y < -4712 || y > 9999) throwOra(1841, QStringLiteral("(full) year must be between -4713 and +9999, and not be 0"));
    if (m < 1 || m > 12) throwOra(1843, QStringLiteral("not a valid month"));
    if (day < 1 || day > QDate(y, m, 1).daysInMonth()) throwOra(1847, QStringLiteral("day of month must be between 1 and last day of month"));
    if (hh < 0 || hh > 23) throwOra(1850, QStringLiteral("hour must be between 0 and 23"));
    if (mi < 0 || mi > 59) throwOra(1851, QStringLiteral("minutes must be between 0 and 59"));
    if (ss < 0 || ss > 59) throwOra(1852, QStringLiteral("seconds must be between 0 and 59"));
    double d = base::EncodeDate(y, m, day);
    double frac = (hh * 3600.0 + mi * 60.0 + ss) / 86400.0;
    return d >= 0 ? d + frac : d - frac;
}

double textToDate(const QString& text, const Nls& nls) {
    try {
        return parseDate(text, nls.dateFormat, nls);
    } catch (const base::EDatabaseError& e) {
        // The session's format without a time still reads "dd/mm/yyyy hh:mi:ss" (the module
        // sends dates with their time as text).
        if (e.oraCode() != 1830 || nls.dateFormat.contains(QLatin1String("HH"), Qt::CaseInsensitive)) throw;
        return parseDate(text, nls.dateFormat + QStringLiteral(" HH24:MI:SS"), nls);
    }
}

}  // namespace ora
