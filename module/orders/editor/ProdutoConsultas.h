#pragma once
// Small helpers of the item editor's queries: a statement run once with its bound values.
#include "module/framework/U_TORQA.h"
#include "platform/base/Variant.h"
#include "platform/db/Query.h"

#include <initializer_list>
#include <memory>

namespace produto {

struct Valor {
    const char* nome;
    base::Variant valor;
    Valor(const char* n, const base::Variant& v) : nome(n), valor(v) {}
    Valor(const char* n, double v) : nome(n), valor(base::Variant::FromFloat(v)) {}
};

// A text as a value: Null when empty, as the database keeps it.
inline base::Variant Texto(const QString& s) { return s.isEmpty() ? base::Variant() : base::Variant::FromText(s); }
inline base::Variant Numero(double v) { return base::Variant::FromFloat(v); }

inline std::unique_ptr<db::TQuery> Abre(const QString& sql, std::initializer_list<Valor> valores) {
    auto q = NovaQuery();
    q->SQL.SetText(sql);
    for (const Valor& v : valores) q->ParamByName(QString::fromLatin1(v.nome))->SetValue(v.valor);
    q->Open();
    return q;
}

inline bool Existe(const QString& sql, std::initializer_list<Valor> valores) { return !Abre(sql, valores)->IsEmpty(); }

}  // namespace produto
