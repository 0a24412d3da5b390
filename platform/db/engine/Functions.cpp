// Oracle's built-in functions as SQLite functions (named ora_*; the translator calls them).
// Oracle rules kept here: '' is NULL in every result, numbers become text with the session's
// decimal character, text becomes a number or date by the session's NLS settings.
#include "platform/db/engine/Internal.h"

#include "platform/base/DateTime.h"
#include "platform/base/Rounding.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUuid>

#include <sqlite3.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace ora {

namespace {

using Impl = Session::Impl;

Impl* implOf(sqlite3_context* c) { return static_cast<Impl*>(sqlite3_user_data(c)); }

bool isNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

QString rawText(sqlite3_value* v) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// Length in characters (code points) of valid UTF-8, or -1 when the bytes are not valid UTF-8
// (those go the slow way, so that they are repaired exactly as before).
int utf8Characters(const unsigned char* p, int n) {
    int characters = 0;
    for (int i = 0; i < n;) {
        const unsigned char b = p[i];
        int len;
        if (b < 0x80) len = 1;
        else if (b >= 0xC2 && b <= 0xDF) len = 2;
        else if (b >= 0xE0 && b <= 0xEF) len = 3;
        else if (b >= 0xF0 && b <= 0xF4) len = 4;
        else return -1;
        if (i + len > n) return -1;
        for (int k = 1; k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return -1;
        if (len == 3) {
            const unsigned char b1 = p[i + 1];
            if ((b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 >= 0xA0)) return -1;  // overlong, surrogate
        } else if (len == 4) {
            const unsigned char b1 = p[i + 1];
            if ((b == 0xF0 && b1 < 0x90) || (b == 0xF4 && b1 >= 0x90)) return -1;  // overlong, > U+10FFFF
        }
        ++characters;
        i += len;
    }
    return characters;
}

// A text argument that would come back byte for byte from a trip through QString: returned
// as it is, with its length in characters. False when it needs the full conversion.
bool plainText(sqlite3_value* v, int* characters) {
    if (sqlite3_value_type(v) != SQLITE_TEXT) return false;
    const int n = sqlite3_value_bytes(v);
    if (n == 0) return false;  // '' is NULL: the slow way says so
    *characters = utf8Characters(sqlite3_value_text(v), n);
    return *characters >= 0;
}

// Oracle's implicit conversions of an argument.
double num(Impl* d, sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return double(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_TEXT: return textToNumber(rawText(v), d->nls());
    default: throwOra(1722, QStringLiteral("invalid number"));
    }
}

QString text(Impl* d, sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return numberToText(double(sqlite3_value_int64(v)), d->nls());
    case SQLITE_FLOAT: return numberToText(sqlite3_value_double(v), d->nls());
    case SQLITE_NULL: return QString();
    default: return rawText(v);
    }
}

double date(Impl* d, sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return double(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_TEXT: return textToDate(rawText(v), d->nls());
    default: throwOra(932, QStringLiteral("inconsistent datatypes: expected DATE got BLOB"));
    }
}

void resultText(sqlite3_context* c, const QString& s) {
    if (s.isEmpty()) { sqlite3_result_null(c); return; }  // '' is NULL
    const QByteArray u = s.toUtf8();
    sqlite3_result_text(c, u.constData(), u.size(), SQLITE_TRANSIENT);
}

// A text result longer than a VARCHAR2 holds: ORA-01489 in SQL, ORA-06502 for the PL/SQL
// interpreter's expressions. Raised before the text is built.
[[noreturn]] void textTooLong(Impl* d) {
    if (d->textLimit > kMaxSqlTextBytes) throwOra(6502, QStringLiteral("PL/SQL: numeric or value error: character string buffer too small"));
    throwOra(1489, QStringLiteral("result of string concatenation is too long"));
}

// UTF-8 length of an argument as text (numbers and dates are short).
qsizetype textBytes(Impl* d, sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return 0;
    case SQLITE_TEXT:
    case SQLITE_BLOB: return sqlite3_value_bytes(v);
    default: return text(d, v).toUtf8().size();
    }
}

// A whole-number argument (truncated) within [lo, hi]: a value outside is clamped there
// while it is still a double, never converted unchecked.
int clampedInt(double v, int lo, int hi) {
    if (std::isnan(v)) throwOra(1722, QStringLiteral("invalid number"));
    const double t = std::trunc(v);
    if (t <= lo) return lo;
    if (t >= hi) return hi;
    return int(t);
}

// Day numbers of DATE values: 0001-01-01 up to the end of 9999-12-31.
double minDateDay() { return base::EncodeDate(1, 1, 1); }
double endDateDay() { return base::EncodeDate(9999, 12, 31) + 1; }
double checkedDate(double day) {
    if (!(day >= minDateDay() && day < endDateDay()))
        throwOra(1841, QStringLiteral("(full) year must be between -4713 and +9999, and not be 0"));
    return day;
}

void resultNumber(sqlite3_context* c, double v) {
    if (std::isnan(v)) { sqlite3_result_null(c); return; }
    if (v == std::floor(v) && std::fabs(v) < 9.0e15) sqlite3_result_int64(c, (sqlite3_int64)v);
    else sqlite3_result_double(c, v);
}

void resultVariant(sqlite3_context* c, const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Null: sqlite3_result_null(c); break;
    case Variant::Type::Integer: sqlite3_result_int64(c, v.rawInt()); break;
    case Variant::Type::Float: resultNumber(c, v.rawFloat()); break;
    case Variant::Type::Date: sqlite3_result_double(c, v.toDate()); break;
    case Variant::Type::Text: resultText(c, v.rawText()); break;
    case Variant::Type::Blob: sqlite3_result_blob(c, v.rawBlob().constData(), v.rawBlob().size(), SQLITE_TRANSIENT); break;
    case Variant::Type::Boolean: sqlite3_result_int(c, v.rawBool() ? 1 : 0); break;
    }
}

Variant valueOf(sqlite3_value* v, char hint = 0) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER:
        return hint == 'D' ? Variant::FromDate(double(sqlite3_value_int64(v))) : Variant::FromFloat(double(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return hint == 'D' ? Variant::FromDate(sqlite3_value_double(v)) : Variant::FromFloat(sqlite3_value_double(v));
    case SQLITE_TEXT: return Variant::FromText(rawText(v));
    default:
        return Variant::FromBlob(QByteArray(reinterpret_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    }
}

// Runs a function body; an exception becomes the statement's error and is rethrown as it
// was once the step returns.
template <typename F>
void guarded(sqlite3_context* c, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        Impl* d = implOf(c);
        if (!d->pendingError) d->pendingError = std::current_exception();
        sqlite3_result_error(c, e.what(), -1);
    }
}

using Fn = void (*)(sqlite3_context*, int, sqlite3_value**);

// A function whose result is Null when any argument is Null (most of Oracle's).
#define NULL_IF_ANY_NULL(n)                                    \
    for (int k_ = 0; k_ < (n); ++k_)                           \
        if (isNull(argv[k_])) { sqlite3_result_null(c); return; }

// ---- conversions and storage ----

void f_num(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) resultNumber(c, num(implOf(c), argv[0]));
        else sqlite3_result_value(c, argv[0]);
    });
}

void f_date(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) sqlite3_result_double(c, date(implOf(c), argv[0]));
        else sqlite3_result_value(c, argv[0]);
    });
}

// value stored in NUMBER(p,s): rounded to s places; too many integer digits is ORA-01438
void f_stn(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        if (sqlite3_value_type(argv[0]) == SQLITE_BLOB) throwOra(932, QStringLiteral("inconsistent datatypes: expected NUMBER got BLOB"));
        double v = num(implOf(c), argv[0]);
        const int p = sqlite3_value_int(argv[1]);
        const int s = sqlite3_value_int(argv[2]);
        if (s != -1 || p > 0) {
            // v already has at most s decimals when v·10^s is whole and divides back to v
            // exactly (v is then the double nearest to that decimal): rounding keeps it
            const int places = s == -1 ? 0 : s;
            static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
            bool exact = false;
            if (places >= 0 && places <= 22 && std::isfinite(v)) {
                const double scaled = v * kPow10[places];
                exact = std::fabs(scaled) < 9007199254740992.0 && scaled == std::trunc(scaled) && scaled / kPow10[places] == v;
            }
            if (!exact) v = base::RoundHalfAwayFromZero(v, places);
        }
        if (p > 0) {
            const int intDigits = p - (s == -1 ? 0 : s);
            if (std::fabs(v) >= std::pow(10.0, intDigits))
                throwOra(1438, QStringLiteral("value larger than specified precision allowed for this column"));
        }
        resultNumber(c, v);
    });
}

void f_std(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        sqlite3_result_double(c, date(implOf(c), argv[0]));
    });
}

void f_sts(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        const int max = sqlite3_value_int(argv[1]);
        int characters = 0;
        if (plainText(argv[0], &characters) && characters <= max) {
            sqlite3_result_value(c, argv[0]);
            return;
        }
        QString t = text(implOf(c), argv[0]);
        if (const int length = characterLength(t); length > max)
            throwOra(12899, QStringLiteral("value too large for column \"%1\" (actual: %2, maximum: %3)").arg(rawText(argv[2])).arg(length).arg(max));
        resultText(c, t);
    });
}

void f_dtext(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) { sqlite3_result_value(c, argv[0]); return; }
        Impl* d = implOf(c);
        resultText(c, formatDate(date(d, argv[0]), d->state.nlsDateFormat, d->nls()));
    });
}

void f_text(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        resultText(c, text(implOf(c), argv[0]));
    });
}

// text of a bound value: a Date bind is written with the session's date format
void f_btext(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        int characters = 0;
        if (plainText(argv[0], &characters)) {  // text is never formatted as a date
            sqlite3_result_value(c, argv[0]);
            return;
        }
        Impl* d = implOf(c);
        if (d->bindValue(rawText(argv[1])).type() == Variant::Type::Date && sqlite3_value_type(argv[0]) != SQLITE_TEXT)
            resultText(c, formatDate(date(d, argv[0]), d->state.nlsDateFormat, d->nls()));
        else
            resultText(c, text(d, argv[0]));
    });
}

void f_concat(sqlite3_context* c, int argc, sqlite3_value** argv) {
    guarded(c, [&] {
        Impl* d = implOf(c);
        qsizetype bytes = 0;
        for (int k = 0; k < argc; ++k) bytes += textBytes(d, argv[k]);
        if (bytes > d->textLimit) textTooLong(d);
        QString out;
        for (int k = 0; k < argc; ++k)
            if (!isNull(argv[k])) out += text(d, argv[k]);  // || ignores NULLs
        resultText(c, out);
    });
}

void f_div(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        const double b = num(d, argv[1]);
        if (b == 0) throwOra(1476, QStringLiteral("divisor is equal to zero"));
        resultNumber(c, num(d, argv[0]) / b);
    });
}

// ---- session values ----

void f_sysdate(sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_double(c, implOf(c)->statementSysdate); }

void f_user(sqlite3_context* c, int, sqlite3_value**) { resultText(c, implOf(c)->user); }

void f_uid(sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_int64(c, implOf(c)->uid); }

void f_nextval(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] { resultNumber(c, implOf(c)->nextval(rawText(argv[0]))); });
}

void f_currval(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        Impl* d = implOf(c);
        const QString name = rawText(argv[0]);
        auto it = d->currval.find(name);
        if (it == d->currval.end())
            throwOra(8002, QStringLiteral("sequence %1.CURRVAL is not yet defined in this session").arg(name.mid(name.indexOf(QLatin1Char('.')) + 1)));
        resultNumber(c, it->second);
    });
}

// ora_call(name, hints, args...): a server function. hints: per argument "D" (a date),
// "@NAME" (a bind: its own type), or empty.
void f_call(sqlite3_context* c, int argc, sqlite3_value** argv) {
    guarded(c, [&] {
        Impl* d = implOf(c);
        const QString name = rawText(argv[0]);
        const QStringList hints = rawText(argv[1]).split(QLatin1Char(','));
        std::vector<Variant> args;
        for (int k = 2; k < argc; ++k) {
            const QString h = k - 2 < hints.size() ? hints[k - 2] : QString();
            if (h.startsWith(QLatin1Char('@')) && !isNull(argv[k])) {
                const Variant b = d->bindValue(h.mid(1));
                args.push_back(b.type() == Variant::Type::Date ? valueOf(argv[k], 'D') : valueOf(argv[k]));
            } else {
                args.push_back(valueOf(argv[k], h == QLatin1String("D") ? 'D' : 0));
            }
        }
        resultVariant(c, d->self->callRoutine(name, args));
    });
}

// ---- numbers ----

// Positions, counts and places: far beyond any text or any double's digits at the ends of
// int's range, so clamping there gives the answer the exact value would.
int intArg(Impl* d, sqlite3_value* v) { return clampedInt(num(d, v), -2147483647, 2147483647); }

void f_trunc(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        resultNumber(c, base::TruncateDecimals(num(d, argv[0]), intArg(d, argv[1])));
    });
}

void f_round(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        resultNumber(c, base::RoundHalfAwayFromZero(num(d, argv[0]), intArg(d, argv[1])));
    });
}

// 15 significant digits: what a NUMBER would hold after decimal arithmetic
double clean(double v) {
    if (v == 0 || !std::isfinite(v)) return v;
    return QString::number(v, 'g', 15).toDouble();
}

template <double (*F)(double)>
void f_unary(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        resultNumber(c, F(num(implOf(c), argv[0])));
    });
}
double absF(double v) { return std::fabs(v); }
double signF(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
double floorF(double v) { return std::floor(v); }
double ceilF(double v) { return std::ceil(v); }
double sqrtF(double v) {
    if (v < 0) throwOra(1428, QStringLiteral("argument '%1' is out of range").arg(v));
    return std::sqrt(v);
}
double expF(double v) { return std::exp(v); }
double lnF(double v) {
    if (v <= 0) throwOra(1428, QStringLiteral("argument '%1' is out of range").arg(v));
    return std::log(v);
}

void f_mod(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        const double m = num(d, argv[0]), n = num(d, argv[1]);
        resultNumber(c, n == 0 ? m : clean(std::fmod(m, n)));  // sign of m, as Oracle
    });
}

void f_remainder(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        const double m = num(d, argv[0]), n = num(d, argv[1]);
        if (n == 0) throwOra(1476, QStringLiteral("divisor is equal to zero"));
        resultNumber(c, clean(m - n * std::nearbyint(m / n)));
    });
}

void f_power(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        const double a = num(d, argv[0]), b = num(d, argv[1]);
        if (a < 0 && b != std::floor(b)) throwOra(1428, QStringLiteral("argument '%1' is out of range").arg(a));
        resultNumber(c, clean(std::pow(a, b)));
    });
}

void f_log(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        const double b = num(d, argv[0]), x = num(d, argv[1]);
        if (b <= 0 || b == 1 || x <= 0) throwOra(1428, QStringLiteral("argument is out of range"));
        resultNumber(c, clean(std::log(x) / std::log(b)));
    });
}

// ---- dates ----

double truncDate(double d, const QString& fmtIn, bool round) {
    const QString f = fmtIn.isEmpty() ? QStringLiteral("DD") : fmtIn.toUpper();
    int y, m, day;
    base::DecodeDate(d, y, m, day);
    const double day0 = std::floor(d);
    if (f == QLatin1String("DD") || f == QLatin1String("DDD") || f == QLatin1String("J")) {
        return round ? std::floor(d + 0.5) : day0;
    }
    if (f == QLatin1String("MM") || f == QLatin1String("MON") || f == QLatin1String("MONTH") || f == QLatin1String("RM")) {
        if (round && day >= 16) return m == 12 ? base::EncodeDate(y + 1, 1, 1) : base::EncodeDate(y, m + 1, 1);
        return base::EncodeDate(y, m, 1);
    }
    if (f == QLatin1String("YYYY") || f == QLatin1String("YEAR") || f == QLatin1String("YY") || f == QLatin1String("Y") ||
        f == QLatin1String("RRRR") || f == QLatin1String("RR") || f == QLatin1String("SYYYY") || f == QLatin1String("YYY")) {
        if (round && m >= 7) return base::EncodeDate(y + 1, 1, 1);
        return base::EncodeDate(y, 1, 1);
    }
    if (f == QLatin1String("Q")) {
        int qm = ((m - 1) / 3) * 3 + 1;
        if (round && (m - qm == 2 || (m - qm == 1 && day >= 16))) {
            qm += 3;
            if (qm > 12) return base::EncodeDate(y + 1, 1, 1);
        }
        return base::EncodeDate(y, qm, 1);
    }
    if (f == QLatin1String("HH") || f == QLatin1String("HH24") || f == QLatin1String("HH12")) {
        double h = (d - day0) * 24.0;
        return day0 + (round ? std::floor(h + 0.5) : std::floor(h + 1e-9)) / 24.0;
    }
    if (f == QLatin1String("MI")) {
        double mi = (d - day0) * 1440.0;
        return day0 + (round ? std::floor(mi + 0.5) : std::floor(mi + 1e-9)) / 1440.0;
    }
    if (f == QLatin1String("D") || f == QLatin1String("DY") || f == QLatin1String("DAY")) {
        // first day of the week: Sunday (Brazilian territory)
        long long n = (long long)day0;
        int w = int(((n % 7) + 7) % 7);  // 0 = Saturday
        int sinceSunday = (w + 6) % 7;
        return day0 - sinceSunday;
    }
    if (f == QLatin1String("IW")) {
        long long n = (long long)day0;
        int w = int(((n % 7) + 7) % 7);
        int sinceMonday = (w + 5) % 7;
        return day0 - sinceMonday;
    }
    if (f == QLatin1String("WW")) {
        double jan1 = base::EncodeDate(y, 1, 1);
        return day0 - std::fmod(day0 - jan1, 7.0);
    }
    throwOra(1898, QStringLiteral("too many precision specifiers"));
}

void f_trunc_date(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        Impl* d = implOf(c);
        sqlite3_result_double(c, truncDate(date(d, argv[0]), isNull(argv[1]) ? QString() : rawText(argv[1]), false));
    });
}

void f_round_date(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        Impl* d = implOf(c);
        sqlite3_result_double(c, truncDate(date(d, argv[0]), isNull(argv[1]) ? QString() : rawText(argv[1]), true));
    });
}

double addMonths(double d, int months) {
    int y, m, day;
    base::DecodeDate(d, y, m, day);
    const bool lastDay = day == QDate(y, m, 1).daysInMonth();
    const double totalMonths = double(y) * 12 + (m - 1) + months;
    if (!(totalMonths >= 12 && totalMonths < 10000.0 * 12))
        throwOra(1841, QStringLiteral("(full) year must be between -4713 and +9999, and not be 0"));
    const int total = int(totalMonths);
    int ny = total / 12, nm = total % 12 + 1;
    int dim = QDate(ny, nm, 1).daysInMonth();
    int nd = lastDay ? dim : std::min(day, dim);
    return base::EncodeDate(ny, nm, nd) + (d - std::floor(d));
}

void f_add_months(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        sqlite3_result_double(c, addMonths(date(d, argv[0]), intArg(d, argv[1])));
    });
}

void f_last_day(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        const double v = date(implOf(c), argv[0]);
        int y, m, day;
        base::DecodeDate(v, y, m, day);
        sqlite3_result_double(c, base::EncodeDate(y, m, QDate(y, m, 1).daysInMonth()) + (v - std::floor(v)));
    });
}

// date + days (sign 1) or date - days (sign -1): a day outside the years DATE holds is an error
void f_dateadd(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        const double day = date(d, argv[0]), n = num(d, argv[1]);
        sqlite3_result_double(c, checkedDate(sqlite3_value_int(argv[2]) < 0 ? day - n : day + n));
    });
}

void f_months_between(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        const double a = date(d, argv[0]), b = date(d, argv[1]);
        int y1, m1, d1, y2, m2, d2;
        base::DecodeDate(a, y1, m1, d1);
        base::DecodeDate(b, y2, m2, d2);
        const bool last1 = d1 == QDate(y1, m1, 1).daysInMonth(), last2 = d2 == QDate(y2, m2, 1).daysInMonth();
        double months = (y1 - y2) * 12.0 + (m1 - m2);
        if (d1 == d2 || (last1 && last2)) { resultNumber(c, months); return; }
        const double frac = ((d1 - d2) + ((a - std::floor(a)) - (b - std::floor(b)))) / 31.0;
        resultNumber(c, clean(months + frac));
    });
}

void f_next_day(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        const double v = date(d, argv[0]);
        const QString want = rawText(argv[1]).toUpper();
        for (int k = 1; k <= 7; ++k) {
            const QString dy = formatDate(v + k, QStringLiteral("DY"), d->nls());
            const QString day = formatDate(v + k, QStringLiteral("FMDAY"), d->nls());
            if (want == dy || want == day) { sqlite3_result_double(c, v + k); return; }
        }
        throwOra(1846, QStringLiteral("not a valid day of the week"));
    });
}

void f_extract(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        const QString part = rawText(argv[0]).toUpper();
        const double v = date(implOf(c), argv[1]);
        int y, m, day, hh, mi, ss, ms;
        base::DecodeDate(v, y, m, day);
        base::DecodeTime(v, hh, mi, ss, ms);
        if (part == QLatin1String("YEAR")) resultNumber(c, y);
        else if (part == QLatin1String("MONTH")) resultNumber(c, m);
        else if (part == QLatin1String("DAY")) resultNumber(c, day);
        else if (part == QLatin1String("HOUR")) resultNumber(c, hh);
        else if (part == QLatin1String("MINUTE")) resultNumber(c, mi);
        else if (part == QLatin1String("SECOND")) resultNumber(c, ss + ms / 1000.0);
        else throwOra(907, QStringLiteral("missing right parenthesis"));
    });
}

// ---- TO_CHAR / TO_DATE / TO_NUMBER ----

bool looksLikeDateMask(const QString& f) {
    const QString u = f.toUpper();
    return u.contains(QLatin1String("YY")) || u.contains(QLatin1String("MM")) || u.contains(QLatin1String("DD")) ||
           u.contains(QLatin1String("HH")) || u.contains(QLatin1String("MI")) || u.contains(QLatin1String("MON")) ||
           u.contains(QLatin1String("DY")) || u.contains(QLatin1String("SS")) || u == QLatin1String("D") || u.contains(QLatin1String("DAY")) ||
           u == QLatin1String("Q") || u.contains(QLatin1String("RR")) || u == QLatin1String("J") || u.contains(QLatin1String("WW"));
}

void toCharNumber(sqlite3_context* c, Impl* d, sqlite3_value* v, sqlite3_value* fmt) {
    const double n = num(d, v);
    if (isNull(fmt)) resultText(c, numberToText(n, d->nls()));
    else resultText(c, formatNumber(n, rawText(fmt), d->nls()));
}

void toCharDate(sqlite3_context* c, Impl* d, sqlite3_value* v, sqlite3_value* fmt) {
    const double t = date(d, v);
    resultText(c, formatDate(t, isNull(fmt) ? d->state.nlsDateFormat : rawText(fmt), d->nls()));
}

void f_to_char_num(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        toCharNumber(c, implOf(c), argv[0], argv[1]);
    });
}

// TO_CHAR(number, mask, nls): NLS_NUMERIC_CHARACTERS in the third argument gives the decimal
// and group characters of this call, whatever the session's; other parameters of the text
// (currency) are accepted and left to the session.
void f_to_char_num_nls(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        Impl* d = implOf(c);
        Nls nls = d->nls();
        if (!isNull(argv[2])) {
            static const QRegularExpression re(QStringLiteral(R"(NLS_NUMERIC_CHARACTERS\s*=\s*'?([^'\s])([^'\s])'?)"),
                                               QRegularExpression::CaseInsensitiveOption);
            const QString param = rawText(argv[2]);
            if (param.contains(QLatin1String("NLS_NUMERIC_CHARACTERS"), Qt::CaseInsensitive)) {
                const auto m = re.match(param);
                if (!m.hasMatch() || m.captured(1) == m.captured(2))
                    throwOra(12702, QStringLiteral("invalid NLS parameter string used in SQL function"));
                nls.decimal = m.captured(1).at(0);
                nls.group = m.captured(2).at(0);
            }
        }
        if (isNull(argv[1])) resultText(c, numberToText(num(d, argv[0]), nls));
        else resultText(c, formatNumber(num(d, argv[0]), rawText(argv[1]), nls));
    });
}

void f_to_char_date(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        toCharDate(c, implOf(c), argv[0], argv[1]);
    });
}

void f_to_char_bind(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        Impl* d = implOf(c);
        const Variant b = d->bindValue(rawText(argv[2]));
        if (b.type() == Variant::Type::Date) toCharDate(c, d, argv[0], argv[1]);
        else if (sqlite3_value_type(argv[0]) == SQLITE_TEXT && isNull(argv[1])) resultText(c, rawText(argv[0]));
        else toCharNumber(c, d, argv[0], argv[1]);
    });
}

// a value of unknown kind: a text stays text; a number is a date when the mask is a date mask
void f_to_char(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        Impl* d = implOf(c);
        if (sqlite3_value_type(argv[0]) == SQLITE_TEXT && isNull(argv[1])) { resultText(c, rawText(argv[0])); return; }
        if (!isNull(argv[1]) && looksLikeDateMask(rawText(argv[1]))) toCharDate(c, d, argv[0], argv[1]);
        else toCharNumber(c, d, argv[0], argv[1]);
    });
}

void f_to_date(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        Impl* d = implOf(c);
        if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
            sqlite3_result_double(c, date(d, argv[0]));
            return;
        }
        const QString t = rawText(argv[0]);
        sqlite3_result_double(c, isNull(argv[1]) ? textToDate(t, d->nls()) : parseDate(t, rawText(argv[1]), d->nls()));
    });
}

void f_to_number(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        Impl* d = implOf(c);
        if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) { resultNumber(c, num(d, argv[0])); return; }
        const QString t = rawText(argv[0]);
        resultNumber(c, isNull(argv[1]) ? textToNumber(t, d->nls()) : parseNumber(t, rawText(argv[1]), d->nls()));
    });
}

// ---- text ----

// SUBSTR and INSTR count characters (code points), as LENGTH does. Where a text has characters
// outside the basic plane, a character position is found in its UTF-16 units by a walk.
qsizetype unitOffset(const QString& s, qsizetype characters) {
    qsizetype u = 0;
    for (; characters > 0 && u < s.size(); --characters)
        u += (s[u].isHighSurrogate() && u + 1 < s.size() && s[u + 1].isLowSurrogate()) ? 2 : 1;
    return u;
}

void f_substr(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        const QString s = text(d, argv[0]);
        int pos = intArg(d, argv[1]);
        const int n = characterLength(s);
        if (pos == 0) pos = 1;
        if (pos < 0) pos = n + pos + 1;
        if (pos < 1 || pos > n) { sqlite3_result_null(c); return; }
        int len = n - pos + 1;
        if (!isNull(argv[2])) {
            const double l = num(d, argv[2]);
            if (l < 1) { sqlite3_result_null(c); return; }
            len = std::min(len, clampedInt(l, 0, 2147483647));
        }
        if (n == s.size()) {
            resultText(c, s.mid(pos - 1, len));
            return;
        }
        const qsizetype from = unitOffset(s, pos - 1);
        resultText(c, s.mid(from, unitOffset(s, pos - 1 + len) - from));
    });
}

void f_instr(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(4);
        Impl* d = implOf(c);
        const QString s = text(d, argv[0]), sub = text(d, argv[1]);
        const int start = intArg(d, argv[2]);
        const int occ = intArg(d, argv[3]);
        if (occ <= 0) throwOra(1428, QStringLiteral("argument '%1' is out of range").arg(occ));
        if (start == 0 || sub.isEmpty()) { sqlite3_result_int(c, 0); return; }
        const int n = characterLength(s);
        auto units = [&](int characters) { return n == s.size() ? qsizetype(characters) : unitOffset(s, characters); };
        auto position = [&](qsizetype p) { return (n == s.size() ? int(p) : characterLength(s.left(p))) + 1; };
        int found = 0;
        if (start > 0) {
            qsizetype p = units(start - 1);
            while ((p = s.indexOf(sub, p)) >= 0) {
                if (++found == occ) { sqlite3_result_int(c, position(p)); return; }
                ++p;
            }
        } else {
            qsizetype p = n + start < 0 ? -1 : units(n + start);  // backwards from this position
            while (p >= 0 && (p = s.lastIndexOf(sub, p)) >= 0) {
                if (++found == occ) { sqlite3_result_int(c, position(p)); return; }
                --p;
            }
        }
        sqlite3_result_int(c, 0);
    });
}

void f_length(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        const QString s = text(implOf(c), argv[0]);
        if (s.isEmpty()) sqlite3_result_null(c);
        else sqlite3_result_int(c, characterLength(s));
    });
}

void pad(sqlite3_context* c, sqlite3_value** argv, bool left) {
    NULL_IF_ANY_NULL(3);
    Impl* d = implOf(c);
    const QString s = text(d, argv[0]);
    const double nf = num(d, argv[1]);
    const QString p = text(d, argv[2]);
    // the result is a VARCHAR2: a longer length gives the longest one, as Oracle's does
    int n = clampedInt(nf, 0, int(d->textLimit));
    if (n < 1 || p.isEmpty()) { sqlite3_result_null(c); return; }
    if (s.size() >= n) { resultText(c, s.left(n)); return; }
    QString fill;
    while (fill.size() < n - s.size()) fill += p;
    fill.truncate(n - s.size());
    QString out = left ? fill + s : s + fill;
    // characters of more than one byte: fewer of them fit
    if (out.size() * 3 > d->textLimit) {
        qsizetype bytes = 0, k = 0;
        for (; k < out.size(); ++k) {
            const char16_t u = out[k].unicode();
            const int w = u < 0x80 ? 1 : u < 0x800 ? 2 : QChar::isHighSurrogate(u) ? 4 : QChar::isLowSurrogate(u) ? 0 : 3;
            if (bytes + w > d->textLimit) break;
            bytes += w;
        }
        if (k > 0 && k < out.size() && out[k - 1].isHighSurrogate()) --k;
        out.truncate(k);
    }
    resultText(c, out);
}

void f_lpad(sqlite3_context* c, int, sqlite3_value** argv) { guarded(c, [&] { pad(c, argv, true); }); }
void f_rpad(sqlite3_context* c, int, sqlite3_value** argv) { guarded(c, [&] { pad(c, argv, false); }); }

void f_upper(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] { NULL_IF_ANY_NULL(1); resultText(c, text(implOf(c), argv[0]).toUpper()); });
}
void f_lower(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] { NULL_IF_ANY_NULL(1); resultText(c, text(implOf(c), argv[0]).toLower()); });
}
void f_initcap(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        QString s = text(implOf(c), argv[0]);
        bool start = true;
        for (auto& ch : s) {
            if (ch.isLetterOrNumber()) {
                ch = start ? ch.toUpper() : ch.toLower();
                start = false;
            } else {
                start = true;
            }
        }
        resultText(c, s);
    });
}

// ora_trim(s, set, mode): mode B (both), L (leading), T (trailing)
void f_trim(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        const QString s = text(d, argv[0]), set = text(d, argv[1]);
        const QString mode = rawText(argv[2]);
        int a = 0, b = s.size();
        if (mode != QLatin1String("T")) while (a < b && set.contains(s[a])) ++a;
        if (mode != QLatin1String("L")) while (b > a && set.contains(s[b - 1])) --b;
        resultText(c, s.mid(a, b - a));
    });
}

void f_replace(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        Impl* d = implOf(c);
        QString s = text(d, argv[0]);
        if (isNull(argv[1])) { resultText(c, s); return; }
        const QString from = text(d, argv[1]);
        const QString to = isNull(argv[2]) ? QString() : text(d, argv[2]);
        // the result's length is known before it is built
        const qsizetype growth = textBytes(d, argv[2]) - textBytes(d, argv[1]);
        if (growth > 0) {
            qsizetype bytes = textBytes(d, argv[0]);
            for (qsizetype at = s.indexOf(from); at >= 0; at = s.indexOf(from, at + from.size()))
                if ((bytes += growth) > d->textLimit) textTooLong(d);
        }
        resultText(c, s.replace(from, to));
    });
}

void f_translate(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(3);
        Impl* d = implOf(c);
        const QString s = text(d, argv[0]), from = text(d, argv[1]), to = text(d, argv[2]);
        QString out;
        for (QChar ch : s) {
            int k = from.indexOf(ch);
            if (k < 0) out += ch;
            else if (k < to.size()) out += to[k];
            // characters of `from` beyond `to` are removed
        }
        resultText(c, out);
    });
}

void f_chr(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        const double v = std::trunc(num(implOf(c), argv[0]));
        // a code is a character, never taken modulo 65,536
        if (!(v >= 0 && v <= 0x10FFFF) || (v >= 0xD800 && v <= 0xDFFF))
            throwOra(1428, QStringLiteral("argument '%1' is out of range").arg(QString::number(v, 'g', 15)));
        const char32_t code = char32_t(v);
        if (code == 0) { resultText(c, QString(QChar(0))); return; }
        // single-byte codes are Latin-1 (WE8MSWIN1252 below 128 is ASCII)
        resultText(c, QString::fromUcs4(&code, 1));
    });
}

void f_ascii(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(1);
        const QString s = text(implOf(c), argv[0]);
        if (s.isEmpty()) sqlite3_result_null(c);
        else sqlite3_result_int(c, s[0].unicode());
    });
}

QRegularExpression regex(const QString& pattern, const QString& flags) {
    QRegularExpression::PatternOptions o = QRegularExpression::NoPatternOption;
    for (QChar f : flags) {
        if (f == QLatin1Char('i')) o |= QRegularExpression::CaseInsensitiveOption;
        else if (f == QLatin1Char('c')) o &= ~QRegularExpression::PatternOptions(QRegularExpression::CaseInsensitiveOption);
        else if (f == QLatin1Char('n')) o |= QRegularExpression::DotMatchesEverythingOption;
        else if (f == QLatin1Char('m')) o |= QRegularExpression::MultilineOption;
        else if (f == QLatin1Char('x')) o |= QRegularExpression::ExtendedPatternSyntaxOption;
        else throwOra(1760, QStringLiteral("illegal argument for function"));
    }
    QRegularExpression re(pattern, o);
    if (!re.isValid()) throwOra(12725, QStringLiteral("unmatched parentheses in regular expression"));
    return re;
}

void f_regexp_like(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        const QRegularExpression re = regex(text(d, argv[1]), isNull(argv[2]) ? QString() : rawText(argv[2]));
        sqlite3_result_int(c, re.match(text(d, argv[0])).hasMatch() ? 1 : 0);
    });
}

void f_regexp_replace(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        if (isNull(argv[0])) { sqlite3_result_null(c); return; }
        Impl* d = implOf(c);
        const QString s = text(d, argv[0]);
        if (isNull(argv[1])) { resultText(c, s); return; }
        const QRegularExpression re = regex(text(d, argv[1]), isNull(argv[5]) ? QString() : rawText(argv[5]));
        const QString rep = isNull(argv[2]) ? QString() : text(d, argv[2]);
        const int pos = std::max(1, intArg(d, argv[3]));
        const int occ = intArg(d, argv[4]);
        QString out = s.left(pos - 1);
        int last = pos - 1, count = 0;
        auto it = re.globalMatch(s, pos - 1);
        while (it.hasNext()) {
            auto m = it.next();
            ++count;
            if (occ != 0 && count != occ) continue;
            out += s.mid(last, m.capturedStart() - last);
            QString r = rep;
            for (int g = 9; g >= 1; --g) r.replace(QStringLiteral("\\%1").arg(g), m.captured(g));
            out += r;
            if (out.size() > d->textLimit) textTooLong(d);  // stops growth on the way
            last = m.capturedEnd();
            if (occ != 0) break;
        }
        out += s.mid(last);
        if (out.size() * 3 > d->textLimit && out.toUtf8().size() > d->textLimit) textTooLong(d);
        resultText(c, out);
    });
}

void f_regexp_substr(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        const QString s = text(d, argv[0]);
        const QRegularExpression re = regex(text(d, argv[1]), isNull(argv[4]) ? QString() : rawText(argv[4]));
        const int pos = std::max(1, intArg(d, argv[2]));
        const int occ = std::max(1, intArg(d, argv[3]));
        auto it = re.globalMatch(s, pos - 1);
        int count = 0;
        while (it.hasNext()) {
            auto m = it.next();
            if (++count == occ) { resultText(c, m.captured(0)); return; }
        }
        sqlite3_result_null(c);
    });
}

void f_sys_guid(sqlite3_context* c, int, sqlite3_value**) {
    const QByteArray b = QUuid::createUuid().toRfc4122();
    sqlite3_result_blob(c, b.constData(), b.size(), SQLITE_TRANSIENT);
}

// ---- SYS_CONTEXT(namespace, parameter [, length]) ----
// USERENV is the session's environment. The engine runs inside the client's process, so the
// client's host and the server's are the same machine, and the database is the file's name.
// A namespace nobody set gives Null, as Oracle's application contexts do.

QString osUser() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString userenv(Impl* d, const QString& parameter) {
    if (parameter == QLatin1String("SESSION_USER")) return d->user;
    if (parameter == QLatin1String("OS_USER")) return osUser();
    if (parameter == QLatin1String("HOST") || parameter == QLatin1String("SERVER_HOST")) return QSysInfo::machineHostName();
    if (parameter == QLatin1String("DB_NAME")) {
        const char* file = sqlite3_db_filename(d->db, "main");
        return file && *file ? QFileInfo(QString::fromUtf8(file)).completeBaseName() : QString();
    }
    throwOra(2003, QStringLiteral("invalid USERENV parameter"));
}

void f_sys_context(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        NULL_IF_ANY_NULL(2);
        Impl* d = implOf(c);
        const QString ns = text(d, argv[0]).trimmed().toUpper();
        if (ns != QLatin1String("USERENV")) { sqlite3_result_null(c); return; }
        QString value = userenv(d, text(d, argv[1]).trimmed().toUpper());
        // the longest value returned: 1 to 4000, 256 when out of range or not given
        const double length = isNull(argv[2]) ? 256 : num(d, argv[2]);
        value.truncate(length >= 1 && length <= 4000 ? int(length) : 256);
        resultText(c, value);
    });
}

// ---- LISTAGG(value, separator) WITHIN GROUP (ORDER BY keys) ----

struct ListAgg {
    struct Row {
        QString value;
        std::vector<Variant> keys;
    };
    std::vector<Row>* rows;
    QString sep;
    QString dirs;
};

int compareValues(const Variant& a, const Variant& b) {
    // NULLs last ascending (Oracle)
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? 1 : -1);
    if (a.isNumeric() && b.isNumeric()) return a.toFloat() < b.toFloat() ? -1 : a.toFloat() > b.toFloat() ? 1 : 0;
    if (a.isNumeric() != b.isNumeric()) return a.isNumeric() ? -1 : 1;
    const QString x = a.toString(), y = b.toString();
    return x < y ? -1 : x > y ? 1 : 0;
}

void listaggStep(sqlite3_context* c, int argc, sqlite3_value** argv) {
    guarded(c, [&] {
        auto* agg = static_cast<ListAgg*>(sqlite3_aggregate_context(c, sizeof(ListAgg)));
        if (!agg) { sqlite3_result_error_nomem(c); return; }
        if (!agg->rows) {
            agg->rows = new std::vector<ListAgg::Row>();
            new (&agg->sep) QString(isNull(argv[1]) ? QString() : text(implOf(c), argv[1]));
            new (&agg->dirs) QString(rawText(argv[2]));
        }
        if (isNull(argv[0])) return;
        ListAgg::Row r;
        r.value = text(implOf(c), argv[0]);
        for (int k = 3; k < argc; ++k) r.keys.push_back(valueOf(argv[k]));
        agg->rows->push_back(std::move(r));
    });
}

void listaggFinal(sqlite3_context* c) {
    auto* agg = static_cast<ListAgg*>(sqlite3_aggregate_context(c, 0));
    if (!agg || !agg->rows) { sqlite3_result_null(c); return; }
    guarded(c, [&] {
        const QString dirs = agg->dirs;
        std::stable_sort(agg->rows->begin(), agg->rows->end(), [&](const ListAgg::Row& a, const ListAgg::Row& b) {
            for (size_t k = 0; k < a.keys.size(); ++k) {
                const bool desc = int(k) < dirs.size() && dirs[int(k)] == QLatin1Char('D');
                int cmp = compareValues(a.keys[k], b.keys[k]);
                if (desc) {
                    // descending puts NULLs first
                    if (a.keys[k].isNull() != b.keys[k].isNull()) cmp = a.keys[k].isNull() ? -1 : 1;
                    else cmp = -cmp;
                }
                if (cmp != 0) return cmp < 0;
            }
            return false;
        });
        QStringList parts;
        for (const auto& r : *agg->rows) parts << r.value;
        resultText(c, parts.join(agg->sep));
    });
    delete agg->rows;
    agg->sep.~QString();
    agg->dirs.~QString();
}

// ---- COUNT/SUM/AVG(DISTINCT x) OVER (...) ----
// SQLite's window functions take no DISTINCT. These keep the distinct values of the frame with
// the number of rows that hold each, so that rows leaving a moving frame (xInverse) take their
// value out again; the result is worked out again only after the set changed.

enum class DistinctOf { Count, Sum, Avg };

struct DistinctKey {
    bool isNumber = true;
    double number = 0;
    QByteArray bytes;  // text and blobs, compared byte by byte
    bool operator<(const DistinctKey& o) const {
        if (isNumber != o.isNumber) return isNumber;
        return isNumber ? number < o.number : bytes < o.bytes;
    }
};

struct DistinctFrame {
    std::map<DistinctKey, int64_t> values;  // value -> rows of the frame holding it
    bool dirty = true;
    double sum = 0;
};

struct DistinctContext {
    DistinctFrame* frame;
};

DistinctFrame* distinctFrame(sqlite3_context* c, bool create) {
    auto* ctx = static_cast<DistinctContext*>(sqlite3_aggregate_context(c, create ? int(sizeof(DistinctContext)) : 0));
    if (!ctx) return nullptr;
    if (!ctx->frame && create) ctx->frame = new DistinctFrame;
    return ctx->frame;
}

template <DistinctOf Of>
DistinctKey distinctKey(sqlite3_context* c, sqlite3_value* v) {
    DistinctKey k;
    const int type = sqlite3_value_type(v);
    if (Of != DistinctOf::Count) {
        k.number = num(implOf(c), v);  // SUM and AVG read text as numbers (ORA-01722 when it is none)
    } else if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        k.number = sqlite3_value_double(v);
    } else {
        k.isNumber = false;
        k.bytes = QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    }
    return k;
}

template <DistinctOf Of>
void distinctStep(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        if (isNull(argv[0])) return;
        DistinctFrame* f = distinctFrame(c, true);
        if (!f) { sqlite3_result_error_nomem(c); return; }
        if (++f->values[distinctKey<Of>(c, argv[0])] == 1) f->dirty = true;
    });
}

template <DistinctOf Of>
void distinctInverse(sqlite3_context* c, int, sqlite3_value** argv) {
    guarded(c, [&] {
        if (isNull(argv[0])) return;
        DistinctFrame* f = distinctFrame(c, false);
        if (!f) return;
        auto it = f->values.find(distinctKey<Of>(c, argv[0]));
        if (it == f->values.end()) return;
        if (--it->second == 0) {
            f->values.erase(it);
            f->dirty = true;
        }
    });
}

template <DistinctOf Of>
void distinctResult(sqlite3_context* c, DistinctFrame* f) {
    const size_t n = f ? f->values.size() : 0;
    if (Of == DistinctOf::Count) { sqlite3_result_int64(c, sqlite3_int64(n)); return; }
    if (n == 0) { sqlite3_result_null(c); return; }
    if (f->dirty) {
        f->sum = 0;
        for (const auto& [k, rows] : f->values) f->sum += k.number;
        f->dirty = false;
    }
    resultNumber(c, Of == DistinctOf::Sum ? f->sum : f->sum / double(n));
}

template <DistinctOf Of>
void distinctValue(sqlite3_context* c) { distinctResult<Of>(c, distinctFrame(c, false)); }

template <DistinctOf Of>
void distinctFinal(sqlite3_context* c) {
    DistinctFrame* f = distinctFrame(c, false);
    distinctResult<Of>(c, f);
    delete f;
}

template <DistinctOf Of>
void addDistinctWindow(sqlite3* db, Impl* impl, const char* name) {
    sqlite3_create_window_function(db, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, impl, distinctStep<Of>, distinctFinal<Of>,
                                   distinctValue<Of>, distinctInverse<Of>, nullptr);
}

void add(sqlite3* db, Impl* impl, const char* name, int argc, Fn fn, bool deterministic = true) {
    int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    sqlite3_create_function_v2(db, name, argc, flags, impl, fn, nullptr, nullptr, nullptr);
}

}  // namespace

int characterLength(const QString& text) {
    int length = int(text.size());
    for (const QChar ch : text)
        if (ch.isLowSurrogate()) --length;
    return length;
}

void registerFunctions(sqlite3* db, Session::Impl* impl) {
    add(db, impl, "ora_num", 1, f_num);
    add(db, impl, "ora_date", 1, f_date);
    add(db, impl, "ora_stn", 3, f_stn);
    add(db, impl, "ora_std", 1, f_std);
    add(db, impl, "ora_sts", 3, f_sts);
    add(db, impl, "ora_dtext", 1, f_dtext);
    add(db, impl, "ora_ntext", 1, f_text);
    add(db, impl, "ora_text", 1, f_text);
    add(db, impl, "ora_btext", 2, f_btext);
    add(db, impl, "ora_concat", -1, f_concat);
    add(db, impl, "ora_div", 2, f_div);
    // constant within a statement: SQLite computes it once per run
    add(db, impl, "ora_sysdate", 0, f_sysdate);
    add(db, impl, "ora_user", 0, f_user);
    add(db, impl, "ora_uid", 0, f_uid);
    add(db, impl, "ora_nextval", 1, f_nextval, false);
    add(db, impl, "ora_currval", 1, f_currval, false);
    add(db, impl, "ora_call", -1, f_call, false);
    add(db, impl, "ora_trunc", 2, f_trunc);
    add(db, impl, "ora_round", 2, f_round);
    add(db, impl, "ora_abs", 1, f_unary<absF>);
    add(db, impl, "ora_sign", 1, f_unary<signF>);
    add(db, impl, "ora_floor", 1, f_unary<floorF>);
    add(db, impl, "ora_ceil", 1, f_unary<ceilF>);
    add(db, impl, "ora_sqrt", 1, f_unary<sqrtF>);
    add(db, impl, "ora_exp", 1, f_unary<expF>);
    add(db, impl, "ora_ln", 1, f_unary<lnF>);
    add(db, impl, "ora_log", 2, f_log);
    add(db, impl, "ora_mod", 2, f_mod);
    add(db, impl, "ora_remainder", 2, f_remainder);
    add(db, impl, "ora_power", 2, f_power);
    add(db, impl, "ora_trunc_date", 2, f_trunc_date);
    add(db, impl, "ora_round_date", 2, f_round_date);
    add(db, impl, "ora_add_months", 2, f_add_months);
    add(db, impl, "ora_dateadd", 3, f_dateadd);
    add(db, impl, "ora_last_day", 1, f_last_day);
    add(db, impl, "ora_months_between", 2, f_months_between);
    add(db, impl, "ora_next_day", 2, f_next_day);
    add(db, impl, "ora_extract", 2, f_extract);
    add(db, impl, "ora_to_char", 2, f_to_char);
    add(db, impl, "ora_to_char_num", 2, f_to_char_num);
    add(db, impl, "ora_to_char_num_nls", 3, f_to_char_num_nls);
    add(db, impl, "ora_to_char_date", 2, f_to_char_date);
    add(db, impl, "ora_to_char_bind", 3, f_to_char_bind);
    add(db, impl, "ora_to_date", 2, f_to_date);
    add(db, impl, "ora_to_number", 2, f_to_number);
    add(db, impl, "ora_substr", 3, f_substr);
    add(db, impl, "ora_instr", 4, f_instr);
    add(db, impl, "ora_length", 1, f_length);
    add(db, impl, "ora_lpad", 3, f_lpad);
    add(db, impl, "ora_rpad", 3, f_rpad);
    add(db, impl, "ora_upper", 1, f_upper);
    add(db, impl, "ora_lower", 1, f_lower);
    add(db, impl, "ora_initcap", 1, f_initcap);
    add(db, impl, "ora_trim", 3, f_trim);
    add(db, impl, "ora_replace", 3, f_replace);
    add(db, impl, "ora_translate", 3, f_translate);
    add(db, impl, "ora_chr", 1, f_chr);
    add(db, impl, "ora_ascii", 1, f_ascii);
    add(db, impl, "ora_regexp_like", 3, f_regexp_like);
    add(db, impl, "ora_regexp_replace", 6, f_regexp_replace);
    add(db, impl, "ora_regexp_substr", 5, f_regexp_substr);
    add(db, impl, "ora_sys_guid", 0, f_sys_guid, false);
    add(db, impl, "ora_sys_context", 3, f_sys_context, false);
    sqlite3_create_function_v2(db, "ora_listagg", -1, SQLITE_UTF8, impl, nullptr, listaggStep, listaggFinal, nullptr);
    addDistinctWindow<DistinctOf::Count>(db, impl, "ora_count_distinct");
    addDistinctWindow<DistinctOf::Sum>(db, impl, "ora_sum_distinct");
    addDistinctWindow<DistinctOf::Avg>(db, impl, "ora_avg_distinct");
}

}  // namespace ora
