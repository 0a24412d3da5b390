#pragma once
// Parameters of a query or stored procedure: named, typed, with direction.
#include "platform/base/Variant.h"
#include "platform/db/Fields.h"

#include <QString>
#include <memory>
#include <vector>

namespace db {

enum class TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

class TParam {
public:
    explicit TParam(QString name, TFieldType type = TFieldType::ftUnknown, TParamType pt = TParamType::ptInput)
        : Name(std::move(name)), DataType(type), ParamType(pt) {}

    QString Name;
    TFieldType DataType;
    TParamType ParamType;

    Variant Value() const { return value_; }
    void SetValue(const Variant& v);
    bool IsNull() const { return value_.isNull(); }
    void Clear() { value_ = Variant(); }

    void SetAsString(const QString& v) { DataType = TFieldType::ftString; value_ = Variant::FromText(v); }
    void SetAsFloat(double v) { DataType = TFieldType::ftFloat; value_ = Variant::FromFloat(v); }
    void SetAsInteger(int64_t v) { DataType = TFieldType::ftInteger; value_ = Variant::FromInt(v); }
    void SetAsDateTime(TDateTime v) { DataType = TFieldType::ftDateTime; value_ = Variant::FromDate(v); }
    void SetAsDate(TDateTime v) { DataType = TFieldType::ftDate; value_ = Variant::FromDate(v); }
    void SetAsBlob(const QByteArray& v) { DataType = TFieldType::ftBlob; value_ = Variant::FromBlob(v); }
    void SetAsBoolean(bool v) { DataType = TFieldType::ftBoolean; value_ = Variant::FromBool(v); }

    QString AsString() const { return value_.toString(); }
    double AsFloat() const { return value_.toFloat(); }
    int64_t AsInteger() const { return value_.toInt(); }
    TDateTime AsDateTime() const { return value_.toDate(); }
    bool AsBoolean() const { return value_.toBool(); }

    // The value as it is bound: converted to DataType when one was set.
    Variant BoundValue() const;

private:
    Variant value_;
};

class TParams {
public:
    int Count() const { return int(items_.size()); }
    TParam* Items(int index) const { return items_.at(index).get(); }
    TParam* operator[](int index) const { return Items(index); }
    // Throws "Parâmetro 'X' não encontrado" when absent (names without case).
    TParam* ParamByName(const QString& name) const;
    TParam* FindParam(const QString& name) const;
    TParam* CreateParam(TFieldType type, const QString& name, TParamType pt);
    void Clear() { items_.clear(); }
    // Rebuilds the list for the given names (in order of first appearance), keeping the
    // values and types of parameters whose names survive.
    void Rebuild(const QStringList& names);
    // Values by position, for saving and restoring around a re-open.
    std::vector<Variant> SaveValues() const;
    void RestoreValues(const std::vector<Variant>& values);
    void AssignValues(const TParams& other);  // by name

private:
    std::vector<std::unique_ptr<TParam>> items_;
};

// Scans SQL text for :NAME parameters (outside literals and comments). "::" stands for a
// literal colon. Returns the names in order of first appearance and the text the engine
// runs (with "::" made ":").
struct ParsedSql {
    QString text;
    QStringList names;
};
ParsedSql ParseSqlParams(const QString& sql);

}  // namespace db
