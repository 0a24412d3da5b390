#pragma once
// Fields of a data set: typed access to the current record's values, old values for
// cached updates, display settings for grids and listings.
#include "platform/base/Variant.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace db {

using base::TDateTime;
using base::Variant;

enum class TFieldType { ftUnknown, ftString, ftInteger, ftFloat, ftDateTime, ftDate, ftBlob, ftMemo, ftBoolean };

QString FieldTypeName(TFieldType t);

class TDataSet;

class TField {
public:
    TField(TDataSet* dataSet, QString name, TFieldType type, int size, int index);

    TDataSet* DataSet() const { return dataSet_; }
    const QString& FieldName() const { return name_; }
    TFieldType DataType() const { return type_; }
    int Size() const { return size_; }
    int Index() const { return index_; }

    // The value of the current record (the edit buffer while editing or inserting).
    Variant Value() const;
    // The value as fetched or as of the last applied update (cached updates' :OLD_ values).
    Variant OldValue() const;
    bool IsNull() const;
    QString AsString() const;  // Null gives ""; dates dd/mm/yyyy [hh:nn:ss]; floats with ","
    double AsFloat() const;
    int64_t AsInteger() const;
    TDateTime AsDateTime() const;
    bool AsBoolean() const;
    QByteArray AsBlob() const;
    // DisplayFormat applied (FormatFloat/FormatDateTime mask), else AsString.
    QString DisplayText() const;

    // Writing needs edit or insert state; the value is converted to the field's type
    // (text parsed with the module's format settings). OnValidate runs first (an exception
    // leaves the old value), OnChange after.
    void SetValue(const Variant& v);
    void SetAsString(const QString& v);
    void SetAsFloat(double v) { SetValue(Variant::FromFloat(v)); }
    void SetAsInteger(int64_t v) { SetValue(Variant::FromInt(v)); }
    void SetAsDateTime(TDateTime v) { SetValue(Variant::FromDate(v)); }
    void SetAsBoolean(bool v) { SetValue(Variant::FromBool(v)); }
    void SetAsBlob(const QByteArray& v) { SetValue(Variant::FromBlob(v)); }
    void Clear() { SetValue(Variant()); }

    // BLOB/memo fields: set when written in the current record (in any state).
    bool Modified() const;

    QString DisplayLabel;   // defaults to the field name
    QString DisplayFormat;  // FormatFloat/FormatDateTime mask; empty: AsString
    QString EditMask;
    bool ReadOnly = false;
    bool Visible = true;
    bool Required = false;
    int DisplayWidth = 0;

    std::function<void(TField*)> OnValidate;
    std::function<void(TField*)> OnChange;

    // Conversion of a value to this field's type (used when a value is written).
    Variant Coerce(const Variant& v) const;

private:
    TDataSet* dataSet_;
    QString name_;
    TFieldType type_;
    int size_;
    int index_;
};

// A persistent field definition: the type of a column the database cannot tell
// (expression columns), with its display settings.
struct TFieldDef {
    QString Name;
    TFieldType DataType = TFieldType::ftUnknown;
    int Size = 0;
    QString DisplayLabel;
    QString DisplayFormat;
};

}  // namespace db
