#include "platform/base/Variant.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <cmath>

namespace base {
namespace {

// Truncation toward zero, refused outside the 64-bit range (the cast would be undefined).
int64_t truncToInt(double d, const Variant& v) {
    const double t = std::trunc(d);
    if (!std::isfinite(t) || t < -9223372036854775808.0 || t >= 9223372036854775808.0)
        throw EConvertError(QStringLiteral("Não é possível converter %1 em inteiro").arg(v.debugString()));
    return static_cast<int64_t>(t);
}

}  // namespace

int64_t Variant::toInt() const {
    switch (type_) {
    case Type::Null: return 0;
    case Type::Integer: return rawInt();
    case Type::Float:
    case Type::Date: return truncToInt(std::get<double>(v_), *this);
    case Type::Boolean: return rawBool() ? 1 : 0;
    case Type::Text: {
        int64_t v = 0;
        if (TryStrToInt64(rawText(), v)) return v;
        return truncToInt(StrToFloat(rawText()), *this);
    }
    case Type::Blob: break;
    }
    throw EConvertError(QStringLiteral("Não é possível converter %1 em inteiro").arg(debugString()));
}

double Variant::toFloat() const {
    switch (type_) {
    case Type::Null: return 0.0;
    case Type::Integer: return static_cast<double>(rawInt());
    case Type::Float:
    case Type::Date: return std::get<double>(v_);
    case Type::Boolean: return rawBool() ? 1.0 : 0.0;
    case Type::Text: return StrToFloat(rawText());
    case Type::Blob: break;
    }
    throw EConvertError(QStringLiteral("Não é possível converter %1 em número").arg(debugString()));
}

QString Variant::toString() const {
    switch (type_) {
    case Type::Null: return {};
    case Type::Integer: return QString::number(rawInt());
    case Type::Float: return FloatToStr(rawFloat());
    case Type::Date: return DateTimeToStr(std::get<double>(v_));
    case Type::Text: return rawText();
    case Type::Blob: return QString::fromUtf8(rawBlob());
    case Type::Boolean: return rawBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

TDateTime Variant::toDate() const {
    switch (type_) {
    case Type::Null: return kNullDate;
    case Type::Integer: return static_cast<double>(rawInt());
    case Type::Float:
    case Type::Date: return std::get<double>(v_);
    case Type::Text: return StrToDateTime(rawText());
    case Type::Boolean:
    case Type::Blob: break;
    }
    throw EConvertError(QStringLiteral("Não é possível converter %1 em data").arg(debugString()));
}

bool Variant::toBool() const {
    switch (type_) {
    case Type::Null: return false;
    case Type::Integer: return rawInt() != 0;
    case Type::Float:
    case Type::Date: return std::get<double>(v_) != 0.0;
    case Type::Boolean: return rawBool();
    case Type::Text: {
        const QString t = rawText().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
        return StrToFloat(t) != 0.0;
    }
    case Type::Blob: break;
    }
    throw EConvertError(QStringLiteral("Não é possível converter %1 em lógico").arg(debugString()));
}

QByteArray Variant::toBlob() const {
    switch (type_) {
    case Type::Null: return {};
    case Type::Blob: return rawBlob();
    default: return toString().toUtf8();
    }
}

bool Variant::operator==(const Variant& other) const {
    if (isNumeric() && other.isNumeric()) {
        if (type_ == Type::Integer && other.type_ == Type::Integer) return rawInt() == other.rawInt();
        return toFloat() == other.toFloat();
    }
    if (type_ != other.type_) return false;
    return v_ == other.v_;
}

QString Variant::debugString() const {
    switch (type_) {
    case Type::Null: return QStringLiteral("Null");
    case Type::Integer: return QStringLiteral("Integer(%1)").arg(rawInt());
    case Type::Float: return QStringLiteral("Float(%1)").arg(rawFloat(), 0, 'g', 17);
    case Type::Text: return QStringLiteral("Text('%1')").arg(rawText());
    case Type::Date: return QStringLiteral("Date(%1)").arg(std::get<double>(v_), 0, 'g', 17);
    case Type::Blob: return QStringLiteral("Blob(%1 bytes)").arg(rawBlob().size());
    case Type::Boolean: return rawBool() ? QStringLiteral("Boolean(True)") : QStringLiteral("Boolean(False)");
    }
    return {};
}

}  // namespace base
