#include "platform/soap/Values.h"

#include "platform/base/Exceptions.h"

#include <cmath>

namespace soap {

namespace {

// [+-] digits [. digits] with at least one digit.
bool DecimalForm(QStringView t) {
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    int digits = 0;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) { ++i; ++digits; }
    if (i < t.size() && t[i] == u'.') {
        ++i;
        while (i < t.size() && t[i].unicode() >= u'0' && t[i].unicode() <= u'9') { ++i; ++digits; }
    }
    return digits > 0 && i == t.size();
}

// Sign, integer digits without leading zeros, fraction without trailing zeros.
QString Canonical(const QString& text) {
    QString t = text;
    bool negative = false;
    if (t.startsWith(u'+') || t.startsWith(u'-')) {
        negative = t[0] == u'-';
        t.remove(0, 1);
    }
    QString ip = t.section(u'.', 0, 0), fp = t.section(u'.', 1);
    while (ip.size() > 1 && ip[0] == u'0') ip.remove(0, 1);
    if (ip.isEmpty()) ip = QStringLiteral("0");
    while (!fp.isEmpty() && fp.back() == u'0') fp.chop(1);
    if (ip == QLatin1String("0") && fp.isEmpty()) negative = false;
    return (negative ? QStringLiteral("-") : QString()) + ip + (fp.isEmpty() ? QString() : u'.' + fp);
}

int Digits(QStringView t, qsizetype at, int n, bool& ok) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (at + i >= t.size() || t[at + i].unicode() < u'0' || t[at + i].unicode() > u'9') { ok = false; return 0; }
        v = v * 10 + (t[at + i].unicode() - u'0');
    }
    return v;
}

}  // namespace

TXSDecimal::TXSDecimal(const QString& text) : text_(text.trimmed()) {
    if (!DecimalForm(text_)) throw base::EConvertError(QStringLiteral("'%1' is not a valid decimal").arg(text));
}

TXSDecimal TXSDecimal::FromDouble(double v, int decimals) {
    if (!std::isfinite(v)) throw base::EConvertError(QStringLiteral("a decimal must be finite"));
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(v * scale) / scale;  // std::round is half away from zero
    return TXSDecimal(QString::number(r, 'f', decimals));
}

bool TXSDecimal::IsValid(QStringView text) { return DecimalForm(text); }

double TXSDecimal::AsDouble() const { return text_.toDouble(); }

bool TXSDecimal::operator==(const TXSDecimal& other) const { return Canonical(text_) == Canonical(other.text_); }

TXSDateTime::TXSDateTime(const QString& text) {
    const QString t = text.trimmed();
    bool ok = true;
    qsizetype i = 0;
    bool negativeYear = false;
    if (t.startsWith(u'-')) { negativeYear = true; ++i; }
    qsizetype yearEnd = i;
    while (yearEnd < t.size() && t[yearEnd].isDigit()) ++yearEnd;
    if (yearEnd - i < 4) ok = false;
    year_ = Digits(t, i, int(yearEnd - i), ok) * (negativeYear ? -1 : 1);
    i = yearEnd;
    auto expect = [&](QChar c) { if (i >= t.size() || t[i] != c) ok = false; ++i; };
    expect(u'-'); month_ = Digits(t, i, 2, ok); i += 2;
    expect(u'-'); day_ = Digits(t, i, 2, ok); i += 2;
    expect(u'T'); hour_ = Digits(t, i, 2, ok); i += 2;
    expect(u':'); minute_ = Digits(t, i, 2, ok); i += 2;
    expect(u':'); second_ = Digits(t, i, 2, ok); i += 2;
    if (ok && i < t.size() && t[i] == u'.') {
        const qsizetype start = ++i;
        while (i < t.size() && t[i].isDigit()) ++i;
        fraction_ = t.mid(start, i - start);
        if (fraction_.isEmpty()) ok = false;
    }
    if (ok && i < t.size()) {
        if (t[i] == u'Z' && i + 1 == t.size()) {
            offset_ = 0;
            ++i;
        } else if ((t[i] == u'+' || t[i] == u'-') && i + 6 == t.size() && t[i + 3] == u':') {
            const int sign = t[i] == u'-' ? -1 : 1;
            const int h = Digits(t, i + 1, 2, ok), m = Digits(t, i + 4, 2, ok);
            if (h > 14 || m > 59) ok = false;
            offset_ = sign * (h * 60 + m);
            i = t.size();
        } else {
            ok = false;
        }
    }
    const bool endOfDay = hour_ == 24 && minute_ == 0 && second_ == 0 && fraction_.count(u'0') == fraction_.size();
    if (!ok || i != t.size() || month_ < 1 || month_ > 12 || day_ < 1 || day_ > QDate(2000, month_, 1).daysInMonth() ||
        (month_ == 2 && day_ == 29 && !QDate::isLeapYear(year_)) || (hour_ > 23 && !endOfDay) || minute_ > 59 ||
        second_ > 59)
        throw base::EConvertError(QStringLiteral("'%1' is not a valid dateTime").arg(text));
}

TXSDateTime TXSDateTime::FromDateTime(base::TDateTime value) {
    TXSDateTime r;
    int ms = 0;
    base::DecodeDate(value, r.year_, r.month_, r.day_);
    base::DecodeTime(value, r.hour_, r.minute_, r.second_, ms);
    if (ms) r.fraction_ = QStringLiteral("%1").arg(ms, 3, 10, QLatin1Char('0'));
    return r;
}

TXSDateTime TXSDateTime::FromDateTime(base::TDateTime value, int offsetMinutes) {
    TXSDateTime r = FromDateTime(value);
    r.offset_ = offsetMinutes;
    return r;
}

QString TXSDateTime::AsText() const {
    QString s = year_ < 0 ? QStringLiteral("-%1").arg(-year_, 4, 10, QLatin1Char('0'))
                          : QStringLiteral("%1").arg(year_, 4, 10, QLatin1Char('0'));
    s += QStringLiteral("-%1-%2T%3:%4:%5")
             .arg(month_, 2, 10, QLatin1Char('0'))
             .arg(day_, 2, 10, QLatin1Char('0'))
             .arg(hour_, 2, 10, QLatin1Char('0'))
             .arg(minute_, 2, 10, QLatin1Char('0'))
             .arg(second_, 2, 10, QLatin1Char('0'));
    if (!fraction_.isEmpty()) s += u'.' + fraction_;
    if (offset_) {
        if (*offset_ == 0) {
            s += u'Z';
        } else {
            const int a = std::abs(*offset_);
            s += QStringLiteral("%1%2:%3")
                     .arg(QChar(*offset_ < 0 ? u'-' : u'+'))
                     .arg(a / 60, 2, 10, QLatin1Char('0'))
                     .arg(a % 60, 2, 10, QLatin1Char('0'));
        }
    }
    return s;
}

base::TDateTime TXSDateTime::AsDateTime() const {
    const int ms = fraction_.isEmpty() ? 0 : int(std::lround(QStringLiteral("0.%1").arg(fraction_).toDouble() * 1000));
    return base::EncodeDate(year_, month_, day_) +
           (ms >= 1000 ? base::EncodeTime(hour_ % 24, minute_, second_, 999) : base::EncodeTime(hour_ % 24, minute_, second_, ms)) +
           (hour_ == 24 ? 1.0 : 0.0);
}

}  // namespace soap
