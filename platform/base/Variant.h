#pragma once
// Variant: a database value with an explicit Null. Conversions are explicit and follow the
// module's format settings (decimal ","); a conversion that cannot be made throws EConvertError.
#include "platform/base/DateTime.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <variant>

namespace base {

class Variant {
public:
    enum class Type { Null, Integer, Float, Text, Date, Blob, Boolean };

    Variant() = default;  // Null
    static Variant Null() { return {}; }
    static Variant FromInt(int64_t v) { Variant r; r.type_ = Type::Integer; r.v_ = v; return r; }
    static Variant FromFloat(double v) { Variant r; r.type_ = Type::Float; r.v_ = v; return r; }
    static Variant FromText(const QString& v) { Variant r; r.type_ = Type::Text; r.v_ = v; return r; }
    static Variant FromDate(TDateTime v) { Variant r; r.type_ = Type::Date; r.v_ = v; return r; }
    static Variant FromBlob(const QByteArray& v) { Variant r; r.type_ = Type::Blob; r.v_ = v; return r; }
    static Variant FromBool(bool v) { Variant r; r.type_ = Type::Boolean; r.v_ = v; return r; }

    Type type() const noexcept { return type_; }
    bool isNull() const noexcept { return type_ == Type::Null; }
    bool isNumeric() const noexcept { return type_ == Type::Integer || type_ == Type::Float; }

    // Explicit conversions. Null converts to 0, 0.0, "", false, an empty blob.
    int64_t toInt() const;      // floats truncate toward zero; text parsed with the settings
    double toFloat() const;     // text parsed with the settings' decimal separator
    QString toString() const;   // floats in the shortest exact form with the decimal separator
    TDateTime toDate() const;   // text parsed with the short date format
    bool toBool() const;        // "True"/"False" (any case), numbers non-zero
    QByteArray toBlob() const;  // text as UTF-8

    // Raw access for code that already checked type().
    int64_t rawInt() const { return std::get<int64_t>(v_); }
    double rawFloat() const { return std::get<double>(v_); }
    const QString& rawText() const { return std::get<QString>(v_); }
    const QByteArray& rawBlob() const { return std::get<QByteArray>(v_); }
    bool rawBool() const { return std::get<bool>(v_); }

    // Same type and value (Null equals Null). Integer 1 and Float 1.0 are equal.
    bool operator==(const Variant& other) const;
    bool operator!=(const Variant& other) const { return !(*this == other); }

    // For diagnostics and test messages: "Null", "Integer(3)", "Text('x')" ...
    QString debugString() const;

private:
    Type type_ = Type::Null;
    std::variant<std::monostate, int64_t, double, QString, QByteArray, bool> v_;
};

}  // namespace base
