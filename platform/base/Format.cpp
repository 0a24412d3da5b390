#include "platform/base/Format.h"

#include "platform/base/Exceptions.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace base {

FormatSettings& DefaultFormatSettings() {
    static FormatSettings settings;
    return settings;
}

void ResetDefaultFormatSettings() { DefaultFormatSettings() = FormatSettings{}; }

QString FloatToStr(double value) { return FloatToStr(value, DefaultFormatSettings()); }

QString FloatToStr(double value, const FormatSettings& fs) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0) return QStringLiteral("0");
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    QString s = res.ec == std::errc() ? QString::fromLatin1(buf, int(res.ptr - buf)) : QString::number(value, 'g', 17);
    if (s.size() > 20) {  // very large or tiny values: scientific, as the classic routine does
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
        s = QString::fromLatin1(buf, int(res.ptr - buf)).toUpper();
    }
    s.replace(QLatin1Char('.'), fs.DecimalSeparator);
    return s;
}

bool TryStrToFloat(const QString& text, double& out) {
    const FormatSettings& fs = DefaultFormatSettings();
    QString t = text.trimmed();
    if (t.isEmpty()) return false;
    if (fs.DecimalSeparator != QLatin1Char('.')) {
        if (t.contains(QLatin1Char('.'))) return false;
        t.replace(fs.DecimalSeparator, QLatin1Char('.'));
    }
    QByteArray b = t.toLatin1();
    const char* first = b.constData();
    if (*first == '+') ++first;
    double v = 0;
    auto res = std::from_chars(first, b.constData() + b.size(), v);
    if (res.ec != std::errc() || res.ptr != b.constData() + b.size()) return false;
    out = v;
    return true;
}

double StrToFloat(const QString& text) { return StrToFloat(text, DefaultFormatSettings()); }

double StrToFloat(const QString& text, const FormatSettings&) {
    double v;
    if (!TryStrToFloat(text, v))
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(text));
    return v;
}

double StrToFloatDef(const QString& text, double def) {
    double v;
    return TryStrToFloat(text, v) ? v : def;
}

int StrToInt(const QString& text) {
    bool ok = false;
    int v = text.trimmed().toInt(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
    return v;
}

int StrToIntDef(const QString& text, int def) {
    bool ok = false;
    int v = text.trimmed().toInt(&ok);
    return ok ? v : def;
}

static bool parseDateTime(const QString& text, TDateTime& out, bool allowTime) {
    QString t = text.trimmed();
    QString timePart;
    int sp = t.indexOf(QLatin1Char(' '));
    if (sp >= 0) {
        if (!allowTime) return false;
        timePart = t.mid(sp + 1).trimmed();
        t = t.left(sp);
    }
    const QStringList parts = t.split(DefaultFormatSettings().DateSeparator);
    if (parts.size() != 3) return false;
    bool ok1, ok2, ok3;
    int d = parts[0].toInt(&ok1), m = parts[1].toInt(&ok2), y = parts[2].toInt(&ok3);
    if (!ok1 || !ok2 || !ok3) return false;
    if (parts[2].size() <= 2) y += (y < 50 ? 2000 : 1900);
    if (!IsValidDate(y, m, d)) return false;
    TDateTime result = EncodeDate(y, m, d);
    if (!timePart.isEmpty()) {
        const QStringList tp = timePart.split(DefaultFormatSettings().TimeSeparator);
        if (tp.size() < 2 || tp.size() > 3) return false;
        bool a, b, c = true;
        int h = tp[0].toInt(&a), mi = tp[1].toInt(&b), s = tp.size() == 3 ? tp[2].toInt(&c) : 0;
        if (!a || !b || !c || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return false;
        result += EncodeTime(h, mi, s);
    }
    out = result;
    return true;
}

bool TryStrToDate(const QString& text, TDateTime& out) { return parseDateTime(text, out, false); }

TDateTime StrToDate(const QString& text) {
    TDateTime v;
    if (!parseDateTime(text, v, false)) throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(text));
    return v;
}

TDateTime StrToDateTime(const QString& text) {
    TDateTime v;
    if (!parseDateTime(text, v, true)) throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(text));
    return v;
}

QString DateToStr(TDateTime value) {
    int y, m, d;
    DecodeDate(value, y, m, d);
    return QStringLiteral("%1/%2/%3").arg(d, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(y, 4, 10, QLatin1Char('0'));
}

QString DateTimeToStr(TDateTime value) {
    QString s = DateToStr(value);
    int h, mi, sec, ms;
    DecodeTime(value, h, mi, sec, ms);
    if (h || mi || sec)
        s += QStringLiteral(" %1:%2:%3").arg(h, 2, 10, QLatin1Char('0')).arg(mi, 2, 10, QLatin1Char('0')).arg(sec, 2, 10, QLatin1Char('0'));
    return s;
}

// FormatFloat / FormatDateTime: the mask language is implemented in FormatMask.cpp.

}  // namespace base
