#pragma once
// The one serializer: writes and reads any contract through its description. Document/literal
// writes each element in its contract's namespace; rpc/encoded writes unqualified elements with
// xsi:type. Reading goes by local name, in any order; unknown elements are skipped.
//
// Generated classes bind each member with soap::Bind<&Class::FValue, &Class::FValue_Specified>
// (or without the flag for a required member); the templates here only dispatch on the C++
// type of the field, all the work is in the non-template functions.
#include "platform/base/Variant.h"
#include "platform/soap/Description.h"
#include "platform/soap/Reader.h"
#include "platform/soap/Values.h"
#include "platform/soap/Writer.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace soap {

// One element to write or read: its qualified name and what its value needs.
struct Slot {
    const char* ns;
    const char* name;
    std::uint8_t flags;
    const TypeInfo* object;
    const EnumInfo* enumeration;
    const char* itemName;
    const char* itemNs;
    const char* xsdType;
};

void WriteContents(Writer& w, const TRemotable& object, const TypeInfo& type);
void ReadContents(Reader& r, TRemotable& object, const TypeInfo& type);

// Whole-object helpers (tests, diagnostics): the object as the single element `name`.
QByteArray WriteObject(const TRemotable& object, const char* ns, const char* name, Use use = Use::Literal);
template <class T>
std::unique_ptr<T> ReadObject(const QByteArray& xml, const ReadLimits& limits = {});

// Name comparison without allocation: an element's local name against a UTF-8 table name.
bool SameName(QStringView name, const char* utf8);
// Enumeration value by its exact name; -1 when unknown.
int EnumIndex(const EnumInfo& e, QStringView name);

namespace detail {

Slot MemberSlot(const MemberInfo& m, const TypeInfo& owner, Use use);
Slot ItemSlot(const Slot& list, Use use);

void Put(Writer& w, const Slot& s, const QString& v);
void Put(Writer& w, const Slot& s, qint32 v);
void Put(Writer& w, const Slot& s, qint16 v);
void Put(Writer& w, const Slot& s, quint8 v);
void Put(Writer& w, const Slot& s, qint64 v);
void Put(Writer& w, const Slot& s, bool v);
void Put(Writer& w, const Slot& s, double v);
void Put(Writer& w, const Slot& s, const TXSDecimal& v);
void Put(Writer& w, const Slot& s, const TXSDateTime& v);
void Put(Writer& w, const Slot& s, const base::Variant& v);
void Put(Writer& w, const Slot& s, const QByteArray& v);  // base64
void Put(Writer& w, const Slot& s, const TRemotable* v);  // contract; null is nil
void Put(Writer& w, const Slot& s, const XMLDocumentRef& v);  // a kept element; none writes nothing
void PutNil(Writer& w, const Slot& s);
void PutEnum(Writer& w, const Slot& s, int v);
void StartList(Writer& w, const Slot& s, qsizetype count);

void Get(Reader& r, const Slot& s, QString& v);
void Get(Reader& r, const Slot& s, qint32& v);
void Get(Reader& r, const Slot& s, qint16& v);
void Get(Reader& r, const Slot& s, quint8& v);
void Get(Reader& r, const Slot& s, qint64& v);
void Get(Reader& r, const Slot& s, bool& v);
void Get(Reader& r, const Slot& s, double& v);
void Get(Reader& r, const Slot& s, TXSDecimal& v);
void Get(Reader& r, const Slot& s, TXSDateTime& v);
void Get(Reader& r, const Slot& s, base::Variant& v);
void Get(Reader& r, const Slot& s, QByteArray& v);
void Get(Reader& r, const Slot& s, XMLDocumentRef& v);
int GetEnum(Reader& r, const Slot& s);

template <class T> struct IsUniquePtr : std::false_type {};
template <class T> struct IsUniquePtr<std::unique_ptr<T>> : std::true_type { using type = T; };
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type { using type = T; };

template <class V>
void WriteValue(Writer& w, const Slot& s, const V& v);

template <class V>
void WriteItem(Writer& w, const Slot& item, const V& v) {
    if constexpr (std::is_enum_v<V>) PutEnum(w, item, static_cast<int>(v));
    else if constexpr (IsUniquePtr<V>::value) {
        if (v) WriteItem(w, item, *v); else PutNil(w, item);
    } else if constexpr (std::is_base_of_v<TRemotable, V>) Put(w, item, static_cast<const TRemotable*>(&v));
    else Put(w, item, v);
}

template <class V>
void WriteValue(Writer& w, const Slot& s, const V& v) {
    if constexpr (IsVector<V>::value) {
        if (s.flags & kUnbounded) {
            for (const auto& item : v) WriteItem(w, s, item);
        } else {
            StartList(w, s, qsizetype(v.size()));
            const Slot item = ItemSlot(s, w.use());
            for (const auto& x : v) WriteItem(w, item, x);
            w.End();
        }
    } else {
        WriteItem(w, s, v);
    }
}

template <class V>
void ReadItem(Reader& r, const Slot& s, V& v) {
    if constexpr (std::is_enum_v<V>) {
        if (r.IsNil()) r.Skip(); else v = static_cast<V>(GetEnum(r, s));
    } else if constexpr (IsUniquePtr<V>::value) {
        using T = typename IsUniquePtr<V>::type;
        if (r.IsNil()) {
            v.reset();
            r.Skip();
            return;
        }
        r.Charge(qint64(sizeof(T)));
        auto x = std::make_unique<T>();
        if constexpr (std::is_base_of_v<TRemotable, T>) ReadContents(r, *x, *s.object);
        else Get(r, s, *x);
        v = std::move(x);
    } else if constexpr (std::is_base_of_v<TRemotable, V>) {
        ReadContents(r, v, *s.object);
    } else {
        Get(r, s, v);
    }
}

template <class V>
void ReadValue(Reader& r, const Slot& s, V& v) {
    if constexpr (IsVector<V>::value) {
        using Item = typename IsVector<V>::type;
        if (s.flags & kUnbounded) {
            r.CheckListItems(qint64(v.size()) + 1, s.name);
            r.Charge(qint64(sizeof(Item)));
            Item x{};
            ReadItem(r, s, x);
            v.push_back(std::move(x));
            return;
        }
        v.clear();
        if (r.IsNil()) {
            r.Skip();
            return;
        }
        // A SOAP-encoded array names its items as the sender likes.
        const bool anyName = r.IsSoapArray();
        while (r.NextChild()) {
            if (!anyName && !SameName(r.Name(), s.itemName)) {
                r.Skip();
                continue;
            }
            r.CheckListItems(qint64(v.size()) + 1, s.name);
            r.Charge(qint64(sizeof(Item)));
            Item x{};
            ReadItem(r, s, x);
            v.push_back(std::move(x));
        }
    } else {
        ReadItem(r, s, v);
    }
}

template <class T> struct MemberOf;
template <class C, class V> struct MemberOf<V C::*> {
    using Class = C;
    using Value = V;
};

}  // namespace detail

// The serializer's access to one member of a generated class.
template <auto Field, auto Specified = nullptr>
struct Bind {
    using C = typename detail::MemberOf<decltype(Field)>::Class;
    static constexpr bool kRequired = std::is_same_v<decltype(Specified), std::nullptr_t>;

    static bool IsSpecified(const TRemotable& o) {
        if constexpr (kRequired) return true;
        else return static_cast<const C&>(o).*Specified;
    }
    static void Write(const TRemotable& o, const MemberInfo& m, const TypeInfo& owner, Writer& w) {
        detail::WriteValue(w, detail::MemberSlot(m, owner, w.use()), static_cast<const C&>(o).*Field);
    }
    static void Read(TRemotable& o, const MemberInfo& m, Reader& r) {
        C& c = static_cast<C&>(o);
        detail::ReadValue(r, detail::MemberSlot(m, c.typeInfo(), Use::Literal), c.*Field);
        if constexpr (!kRequired) c.*Specified = true;
    }
    static constexpr FieldOps ops{kRequired ? nullptr : &IsSpecified, &Write, &Read};
};

template <class T>
std::unique_ptr<T> ReadObject(const QByteArray& xml, const ReadLimits& limits) {
    Reader r(xml, limits);
    if (!r.ToRoot()) r.Fail(QStringLiteral("no document element"));
    if (r.IsNil()) return nullptr;
    r.Charge(qint64(sizeof(T)));
    auto object = std::make_unique<T>();
    ReadContents(r, *object, object->typeInfo());
    return object;
}

}  // namespace soap
