#include "platform/db/Params.h"

#include "platform/base/Exceptions.h"

namespace db {

void TParam::SetValue(const Variant& v) {
    value_ = v;
    if (DataType == TFieldType::ftUnknown) {
        switch (v.type()) {
        case Variant::Type::Integer: DataType = TFieldType::ftInteger; break;
        case Variant::Type::Float: DataType = TFieldType::ftFloat; break;
        case Variant::Type::Text: DataType = TFieldType::ftString; break;
        case Variant::Type::Date: DataType = TFieldType::ftDateTime; break;
        case Variant::Type::Blob: DataType = TFieldType::ftBlob; break;
        case Variant::Type::Boolean: DataType = TFieldType::ftBoolean; break;
        case Variant::Type::Null: break;
        }
    }
}

Variant TParam::BoundValue() const {
    if (value_.isNull()) return value_;
    switch (DataType) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
        return value_.type() == Variant::Type::Text ? value_ : Variant::FromText(value_.toString());
    case TFieldType::ftInteger: return Variant::FromInt(value_.toInt());
    case TFieldType::ftFloat: return Variant::FromFloat(value_.toFloat());
    case TFieldType::ftDate:
    case TFieldType::ftDateTime: return Variant::FromDate(value_.toDate());
    case TFieldType::ftBlob: return Variant::FromBlob(value_.toBlob());
    case TFieldType::ftBoolean: return Variant::FromInt(value_.toBool() ? 1 : 0);
    case TFieldType::ftUnknown: return value_;
    }
    return value_;
}

TParam* TParams::FindParam(const QString& name) const {
    for (const auto& p : items_)
        if (p->Name.compare(name, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

TParam* TParams::ParamByName(const QString& name) const {
    TParam* p = FindParam(name);
    if (!p) throw base::Exception(QStringLiteral("Parâmetro '%1' não encontrado").arg(name));
    return p;
}

TParam* TParams::CreateParam(TFieldType type, const QString& name, TParamType pt) {
    items_.push_back(std::make_unique<TParam>(name, type, pt));
    return items_.back().get();
}

void TParams::Rebuild(const QStringList& names) {
    std::vector<std::unique_ptr<TParam>> next;
    for (const QString& n : names) {
        bool dup = false;
        for (const auto& p : next)
            if (p->Name.compare(n, Qt::CaseInsensitive) == 0) dup = true;
        if (dup) continue;
        std::unique_ptr<TParam> kept;
        for (auto& p : items_)
            if (p && p->Name.compare(n, Qt::CaseInsensitive) == 0) { kept = std::move(p); break; }
        next.push_back(kept ? std::move(kept) : std::make_unique<TParam>(n));
    }
    items_ = std::move(next);
}

std::vector<Variant> TParams::SaveValues() const {
    std::vector<Variant> out;
    for (const auto& p : items_) out.push_back(p->Value());
    return out;
}

void TParams::RestoreValues(const std::vector<Variant>& values) {
    for (size_t i = 0; i < values.size() && i < items_.size(); ++i) items_[i]->SetValue(values[i]);
}

void TParams::AssignValues(const TParams& other) {
    for (const auto& p : items_)
        if (TParam* o = other.FindParam(p->Name)) {
            p->DataType = o->DataType;
            p->SetValue(o->Value());
        }
}

ParsedSql ParseSqlParams(const QString& sql) {
    ParsedSql out;
    const int n = sql.size();
    out.text.reserve(n);
    int i = 0;
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#'); };
    while (i < n) {
        QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {  // literal or quoted name: copy as is
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            out.text += sql.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            int j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0) j = n;
            out.text += sql.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out.text += sql.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == QLatin1Char(':')) {
            if (i + 1 < n && sql[i + 1] == QLatin1Char(':')) {  // "::" is a literal colon
                out.text += QLatin1Char(':');
                i += 2;
                continue;
            }
            if (i + 1 < n && sql[i + 1] == QLatin1Char('"')) {  // :"Name"
                int j = sql.indexOf(QLatin1Char('"'), i + 2);
                if (j > 0) {
                    out.names << sql.mid(i + 2, j - i - 2);
                    out.text += sql.mid(i, j - i + 1);
                    i = j + 1;
                    continue;
                }
            }
            int j = i + 1;
            while (j < n && isNameChar(sql[j])) ++j;
            if (j > i + 1) {
                out.names << sql.mid(i + 1, j - i - 1);
                out.text += sql.mid(i, j - i);
                i = j;
                continue;
            }
        }
        out.text += c;
        ++i;
    }
    return out;
}

}  // namespace db
