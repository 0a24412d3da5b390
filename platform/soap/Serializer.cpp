#include "platform/soap/Serializer.h"

#include "platform/base/Exceptions.h"
#include "platform/soap/Errors.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace soap {

bool SameName(QStringView name, const char* utf8) {
    const qsizetype n = name.size();
    const char16_t* p = reinterpret_cast<const char16_t*>(name.data());
    qsizetype i = 0;
    for (; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c == 0) return false;
        if (c >= 0x80) return name == QString::fromUtf8(utf8);  // rare: non-ASCII names
        if (p[i] != c) return false;
    }
    return utf8[i] == 0;
}

int EnumIndex(const EnumInfo& e, QStringView name) {
    for (int i = 0; i < e.count; ++i)
        if (SameName(name, e.values[i])) return i;
    return -1;
}

void WriteContents(Writer& w, const TRemotable& object, const TypeInfo& type) {
    for (int i = 0; i < type.memberCount; ++i) {
        const MemberInfo& m = type.members[i];
        if (m.ops->specified && !m.ops->specified(object)) continue;
        m.ops->write(object, m, type, w);
    }
}

void ReadContents(Reader& r, TRemotable& object, const TypeInfo& type) {
    // Each member is taken once, by local name, wherever it stands; a repeated element is
    // ignored like an unknown one (lists that repeat in place excepted).
    std::array<std::uint64_t, 8> small{};
    std::vector<std::uint64_t> large;
    std::uint64_t* taken = small.data();
    if (type.memberCount > 64 * int(small.size())) {
        large.assign(size_t(type.memberCount / 64 + 1), 0);
        taken = large.data();
    }
    int cursor = 0;
    const int n = type.memberCount;
    while (r.NextChild()) {
        const QStringView name = r.Name();
        int found = -1;
        for (int k = 0; k < n; ++k) {
            const int i = cursor + k < n ? cursor + k : cursor + k - n;
            if ((taken[i / 64] >> (i % 64)) & 1u) continue;
            if (SameName(name, type.members[i].name)) {
                found = i;
                break;
            }
        }
        if (found < 0) {
            r.Skip();
            continue;
        }
        const MemberInfo& m = type.members[found];
        m.ops->read(object, m, r);
        if (!(m.flags & kUnbounded)) {
            taken[found / 64] |= std::uint64_t(1) << (found % 64);
            cursor = found + 1 < n ? found + 1 : 0;
        } else {
            cursor = found;
        }
    }
}

QByteArray WriteObject(const TRemotable& object, const char* ns, const char* name, Use use) {
    Writer w(use);
    const TypeInfo& t = object.typeInfo();
    Slot s{ns, name, 0, &t, nullptr, nullptr, nullptr, nullptr};
    detail::Put(w, s, &object);
    return w.Take();
}

namespace detail {

Slot MemberSlot(const MemberInfo& m, const TypeInfo& owner, Use use) {
    const bool qualified = use == Use::Literal && !(m.flags & kUnqualified);
    return Slot{qualified ? (m.ns ? m.ns : owner.ns) : nullptr, m.name, m.flags, m.object, m.enumeration, m.itemName,
                use == Use::Literal ? m.itemNs : nullptr, m.xsdType};
}

Slot ItemSlot(const Slot& list, Use use) {
    return Slot{use == Use::Literal ? list.itemNs : nullptr, list.itemName, kNillable, list.object, list.enumeration,
                nullptr, nullptr, list.xsdType};
}

namespace {

void Open(Writer& w, const Slot& s, const char* xsdType) {
    w.Start(s.ns, s.name);
    if (w.use() == Use::Encoded && xsdType) w.XsiType(kXsdNs, xsdType);
}

template <class I>
void PutInt(Writer& w, const Slot& s, I v, const char* type) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    Open(w, s, type);
    w.Ascii(buf, res.ptr - buf);
    w.End();
}

QByteArray DoubleText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return QByteArray(buf, res.ptr - buf);
}

[[noreturn]] void BadValue(Reader& r, const Slot& s, const QString& text, const char* what) {
    r.Fail(QStringLiteral("element '%1': '%2' is not %3").arg(QString::fromUtf8(s.name), text.left(64), QLatin1String(what)));
}

template <class I>
void GetInt(Reader& r, const Slot& s, I& v, const char* what) {
    if (r.IsNil()) {
        r.Skip();
        return;
    }
    const QString text = r.ReadText();
    bool ok = false;
    const qint64 x = QStringView(text).trimmed().toLongLong(&ok);
    if (!ok || x < qint64(std::numeric_limits<I>::min()) || x > qint64(std::numeric_limits<I>::max()))
        BadValue(r, s, text, what);
    v = I(x);
}

}  // namespace

void Put(Writer& w, const Slot& s, const QString& v) {
    Open(w, s, "string");
    if (!v.isEmpty()) w.Text(v);
    w.End();
}
void Put(Writer& w, const Slot& s, qint32 v) { PutInt(w, s, v, "int"); }
void Put(Writer& w, const Slot& s, qint16 v) { PutInt(w, s, v, "short"); }
void Put(Writer& w, const Slot& s, quint8 v) { PutInt(w, s, v, "unsignedByte"); }
void Put(Writer& w, const Slot& s, qint64 v) { PutInt(w, s, v, "long"); }

void Put(Writer& w, const Slot& s, bool v) {
    Open(w, s, "boolean");
    if (v) w.Ascii("true", 4); else w.Ascii("false", 5);
    w.End();
}

void Put(Writer& w, const Slot& s, double v) {
    Open(w, s, "double");
    w.Ascii(DoubleText(v));
    w.End();
}

void Put(Writer& w, const Slot& s, const TXSDecimal& v) {
    Open(w, s, "decimal");
    w.Text(v.AsText());
    w.End();
}

void Put(Writer& w, const Slot& s, const TXSDateTime& v) {
    Open(w, s, "dateTime");
    w.Text(v.AsText());
    w.End();
}

void Put(Writer& w, const Slot& s, const QByteArray& v) {
    Open(w, s, "base64Binary");
    w.Ascii(v.toBase64());
    w.End();
}

void Put(Writer& w, const Slot& s, const base::Variant& v) {
    using T = base::Variant::Type;
    w.Start(s.ns, s.name);
    switch (v.type()) {
    case T::Null: w.Nil(); break;
    case T::Integer: w.XsiType(kXsdNs, "long"); w.Ascii(QByteArray::number(v.rawInt())); break;
    case T::Float: w.XsiType(kXsdNs, "double"); w.Ascii(DoubleText(v.rawFloat())); break;
    case T::Text: w.XsiType(kXsdNs, "string"); w.Text(v.rawText()); break;
    case T::Boolean: w.XsiType(kXsdNs, "boolean"); w.Ascii(v.rawBool() ? "true" : "false"); break;
    case T::Blob: w.XsiType(kXsdNs, "base64Binary"); w.Ascii(v.rawBlob().toBase64()); break;
    case T::Date: w.XsiType(kXsdNs, "dateTime"); w.Text(TXSDateTime::FromDateTime(v.toDate()).AsText()); break;
    }
    w.End();
}

void PutNil(Writer& w, const Slot& s) {
    w.Start(s.ns, s.name);
    w.Nil();
    w.End();
}

void Put(Writer& w, const Slot& s, const TRemotable* v) {
    if (!v) {
        PutNil(w, s);
        return;
    }
    const TypeInfo& t = *s.object;
    w.Start(s.ns, s.name);
    if (w.use() == Use::Encoded) w.XsiType(t.ns, t.name);
    else w.Declare(t.ns);  // once here rather than on every child
    WriteContents(w, *v, t);
    w.End();
}

void Put(Writer& w, const Slot&, const XMLDocumentRef& v) {
    if (v) w.Raw(v->Xml());
}

void PutEnum(Writer& w, const Slot& s, int v) {
    const EnumInfo& e = *s.enumeration;
    if (v < 0 || v >= e.count)
        throw ESOAPError(QStringLiteral("Element '%1': %2 is not a value of %3").arg(QString::fromUtf8(s.name)).arg(v).arg(QString::fromUtf8(e.name)));
    w.Start(s.ns, s.name);
    if (w.use() == Use::Encoded) w.XsiType(e.ns, e.name);
    const char* name = e.values[v];
    w.Text(QString::fromUtf8(name));
    w.End();
}

void StartList(Writer& w, const Slot& s, qsizetype count) {
    w.Start(s.ns, s.name);
    if (w.use() == Use::Encoded) {
        w.XsiType(kSoapEncNs, "Array");
        const char* itemNs = s.object ? s.object->ns : s.enumeration ? s.enumeration->ns : kXsdNs;
        const char* itemType = s.object ? s.object->name : s.enumeration ? s.enumeration->name : s.xsdType;
        w.Attribute(kSoapEncNs, "arrayType",
                    w.QName(itemNs, itemType ? itemType : "anyType") + '[' + QByteArray::number(count) + ']');
    } else if (s.itemNs) {
        w.Declare(s.itemNs);
    }
}

void Get(Reader& r, const Slot&, QString& v) {
    if (r.IsNil()) {
        v.clear();
        r.Skip();
        return;
    }
    v = r.ReadText();
    r.Charge(qint64(v.size()) * qint64(sizeof(QChar)));
}
void Get(Reader& r, const Slot& s, qint32& v) { GetInt(r, s, v, "an int"); }
void Get(Reader& r, const Slot& s, qint16& v) { GetInt(r, s, v, "a short"); }
void Get(Reader& r, const Slot& s, quint8& v) { GetInt(r, s, v, "an unsigned byte"); }

void Get(Reader& r, const Slot& s, qint64& v) {
    if (r.IsNil()) {
        r.Skip();
        return;
    }
    const QString text = r.ReadText();
    bool ok = false;
    const qint64 x = QStringView(text).trimmed().toLongLong(&ok);
    if (!ok) BadValue(r, s, text, "a long");
    v = x;
}

void Get(Reader& r, const Slot& s, bool& v) {
    if (r.IsNil()) {
        r.Skip();
        return;
    }
    const QString text = r.ReadText();
    const QStringView t = QStringView(text).trimmed();
    if (t == QLatin1String("true") || t == QLatin1String("1")) v = true;
    else if (t == QLatin1String("false") || t == QLatin1String("0")) v = false;
    else BadValue(r, s, text, "a boolean");
}

void Get(Reader& r, const Slot& s, double& v) {
    if (r.IsNil()) {
        r.Skip();
        return;
    }
    const QString text = r.ReadText();
    const QStringView t = QStringView(text).trimmed();
    if (t == QLatin1String("INF")) v = std::numeric_limits<double>::infinity();
    else if (t == QLatin1String("-INF")) v = -std::numeric_limits<double>::infinity();
    else if (t == QLatin1String("NaN")) v = std::numeric_limits<double>::quiet_NaN();
    else {
        bool ok = false;
        v = t.toDouble(&ok);
        if (!ok) BadValue(r, s, text, "a double");
    }
}

void Get(Reader& r, const Slot& s, TXSDecimal& v) {
    if (r.IsNil()) {
        r.Skip();
        return;
    }
    const QString text = r.ReadText();
    try {
        v = TXSDecimal(text);
    } catch (const base::EConvertError&) {
        BadValue(r, s, text, "a decimal");
    }
}

void Get(Reader& r, const Slot& s, TXSDateTime& v) {
    if (r.IsNil()) {
        r.Skip();
        return;
    }
    const QString text = r.ReadText();
    try {
        v = TXSDateTime(text);
    } catch (const base::EConvertError&) {
        BadValue(r, s, text, "a dateTime");
    }
}

void Get(Reader& r, const Slot& s, QByteArray& v) {
    if (r.IsNil()) {
        v.clear();
        r.Skip();
        return;
    }
    const QString text = r.ReadText();
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) BadValue(r, s, text, "base64");
    v = *decoded;
    r.Charge(v.size());
}

void Get(Reader& r, const Slot& s, base::Variant& v) {
    if (r.IsNil()) {
        v = base::Variant::Null();
        r.Skip();
        return;
    }
    const QString type = r.XsiTypeLocalName();
    Slot typed = s;
    if (type == QLatin1String("int") || type == QLatin1String("long") || type == QLatin1String("short") ||
        type == QLatin1String("byte") || type == QLatin1String("unsignedByte") || type == QLatin1String("integer") ||
        type == QLatin1String("unsignedShort") || type == QLatin1String("unsignedInt")) {
        qint64 x = 0;
        Get(r, typed, x);
        v = base::Variant::FromInt(x);
    } else if (type == QLatin1String("double") || type == QLatin1String("float") || type == QLatin1String("decimal")) {
        double x = 0;
        Get(r, typed, x);
        v = base::Variant::FromFloat(x);
    } else if (type == QLatin1String("boolean")) {
        bool x = false;
        Get(r, typed, x);
        v = base::Variant::FromBool(x);
    } else if (type == QLatin1String("dateTime")) {
        TXSDateTime x;
        Get(r, typed, x);
        v = base::Variant::FromDate(x.AsDateTime());
    } else if (type == QLatin1String("base64Binary")) {
        QByteArray x;
        Get(r, typed, x);
        v = base::Variant::FromBlob(x);
    } else {
        const QString text = r.ReadText();
        r.Charge(qint64(text.size()) * qint64(sizeof(QChar)));
        v = base::Variant::FromText(text);
    }
}

void Get(Reader& r, const Slot&, XMLDocumentRef& v) {
    QString xml = r.ReadOuterXml();
    r.Charge(qint64(xml.size()) * qint64(sizeof(QChar)) + qint64(sizeof(TXMLDocument)));
    v = std::make_shared<const TXMLDocument>(std::move(xml));
}

int GetEnum(Reader& r, const Slot& s) {
    const QString text = r.ReadText();
    const int i = EnumIndex(*s.enumeration, QStringView(text).trimmed());
    if (i < 0) BadValue(r, s, text, s.enumeration->name);
    return i;
}

}  // namespace detail

}  // namespace soap
