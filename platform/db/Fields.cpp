#include "platform/db/Fields.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/db/DataSet.h"

#include <cmath>

namespace db {

QString FieldTypeName(TFieldType t) {
    switch (t) {
    case TFieldType::ftUnknown: return QStringLiteral("Unknown");
    case TFieldType::ftString: return QStringLiteral("String");
    case TFieldType::ftInteger: return QStringLiteral("Integer");
    case TFieldType::ftFloat: return QStringLiteral("Float");
    case TFieldType::ftDateTime: return QStringLiteral("DateTime");
    case TFieldType::ftDate: return QStringLiteral("Date");
    case TFieldType::ftBlob: return QStringLiteral("Blob");
    case TFieldType::ftMemo: return QStringLiteral("Memo");
    case TFieldType::ftBoolean: return QStringLiteral("Boolean");
    }
    return {};
}

TField::TField(TDataSet* dataSet, QString name, TFieldType type, int size, int index)
    : DisplayLabel(name), dataSet_(dataSet), name_(std::move(name)), type_(type), size_(size), index_(index) {}

Variant TField::Value() const { return dataSet_->CurrentValue(index_); }
Variant TField::OldValue() const { return dataSet_->CurrentOldValue(index_); }
bool TField::IsNull() const { return dataSet_->CurrentValueRef(index_).isNull(); }
bool TField::Modified() const { return dataSet_->CurrentBlobModified(index_); }

QString TField::AsString() const {
    const Variant& v = dataSet_->CurrentValueRef(index_);
    if (v.isNull()) return {};
    switch (type_) {
    case TFieldType::ftDate: return base::DateToStr(v.toDate());
    case TFieldType::ftDateTime: return base::DateTimeToStr(v.toDate());
    case TFieldType::ftBoolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.toString();
    }
}

double TField::AsFloat() const {
    const Variant& v = dataSet_->CurrentValueRef(index_);
    return v.type() == Variant::Type::Float ? v.rawFloat() : v.toFloat();
}
int64_t TField::AsInteger() const {
    const Variant& v = dataSet_->CurrentValueRef(index_);
    if (v.type() == Variant::Type::Float) return static_cast<int64_t>(std::llround(v.rawFloat()));
    return v.toInt();
}
TDateTime TField::AsDateTime() const { return dataSet_->CurrentValueRef(index_).toDate(); }
bool TField::AsBoolean() const { return dataSet_->CurrentValueRef(index_).toBool(); }
QByteArray TField::AsBlob() const { return dataSet_->CurrentValueRef(index_).toBlob(); }

QString TField::DisplayText() const {
    const Variant& v = dataSet_->CurrentValueRef(index_);
    if (v.isNull()) return {};
    if (!DisplayFormat.isEmpty()) {
        switch (type_) {
        case TFieldType::ftFloat:
        case TFieldType::ftInteger: return base::FormatFloat(DisplayFormat, v.toFloat());
        case TFieldType::ftDate:
        case TFieldType::ftDateTime: return base::FormatDateTime(DisplayFormat, v.toDate());
        default: break;
        }
    }
    return AsString();
}

Variant TField::Coerce(const Variant& v) const {
    if (v.isNull()) return v;
    if (v.type() == Variant::Type::Text && v.rawText().isEmpty() && type_ != TFieldType::ftString &&
        type_ != TFieldType::ftMemo)
        return Variant();
    switch (type_) {
    case TFieldType::ftString:
    case TFieldType::ftMemo: {
        QString s = v.type() == Variant::Type::Text ? v.rawText() : v.toString();
        return Variant::FromText(s);
    }
    case TFieldType::ftInteger: return Variant::FromInt(v.toInt());
    case TFieldType::ftFloat: return Variant::FromFloat(v.toFloat());
    case TFieldType::ftDate:
    case TFieldType::ftDateTime: return Variant::FromDate(v.toDate());
    case TFieldType::ftBoolean: return Variant::FromBool(v.toBool());
    case TFieldType::ftBlob: return Variant::FromBlob(v.toBlob());
    case TFieldType::ftUnknown: return v;
    }
    return v;
}

void TField::SetAsString(const QString& v) {
    if (v.isEmpty() && type_ != TFieldType::ftString && type_ != TFieldType::ftMemo) {
        SetValue(Variant());
        return;
    }
    SetValue(Variant::FromText(v));
}

void TField::SetValue(const Variant& v) {
    if (ReadOnly) throw base::Exception(QStringLiteral("Field '%1' cannot be modified").arg(name_));
    dataSet_->WriteFieldValue(index_, Coerce(v));
}

}  // namespace db
