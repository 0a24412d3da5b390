// C++ out of the model: one header with the enumerations, contract classes and the proxy;
// the contract bodies and descriptions spread over a fixed number of sources (so the build
// knows the file names in advance); one source with the invocation tables and registration.
#include "tools/soapgen/Emit.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <stdexcept>

namespace soapgen {

namespace {

constexpr char kXs[] = "http://www.w3.org/2001/XMLSchema";

[[noreturn]] void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

QString Ident(const QString& name) {
    static const QSet<QString> reserved = {
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
        "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
        "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
        "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
        "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
        "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
        "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
        "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
        "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
        // Qt's keyword macros and names of our own that a member must not hide
        "signals", "slots", "emit", "foreach", "forever", "soapType", "soapMembers", "typeInfo", "NULL", "TRUE", "FALSE"};
    QString id = name;
    if (id.isEmpty() || id[0].isDigit()) id.prepend(QLatin1Char('_'));
    if (reserved.contains(id)) id += QLatin1Char('_');
    return id;
}

// A C string literal of the UTF-8 text (sources are UTF-8).
QString Str(const QString& s) {
    QString out = s;
    out.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("\""), QLatin1String("\\\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

struct Builtin {
    const char* xs;
    const char* kind;
    const char* cpp;
    bool byRef;
};
constexpr Builtin kBuiltins[] = {
    {"string", "String", "QString", true},   {"int", "Int", "qint32", false},
    {"long", "Long", "qint64", false},       {"short", "Short", "qint16", false},
    {"unsignedByte", "Byte", "quint8", false}, {"boolean", "Bool", "bool", false},
    {"double", "Double", "double", false},   {"float", "Double", "double", false},
    {"decimal", "Decimal", "soap::TXSDecimal", true}, {"dateTime", "DateTime", "soap::TXSDateTime", true},
    {"anyType", "AnyType", "base::Variant", true},    {"base64Binary", "Base64", "QByteArray", true},
};

const Builtin* FindBuiltin(const QNameRef& t) {
    if (t.ns != QLatin1String(kXs)) return nullptr;
    for (const auto& b : kBuiltins)
        if (t.name == QLatin1String(b.xs)) return &b;
    return nullptr;
}

// How one element (member, parameter or result) maps to C++ and to its description.
struct Mapped {
    QString kind;          // soap::Kind::X
    bool list = false;
    bool object = false;   // contract (single or items)
    bool owned = false;    // single value held by unique_ptr (contract, nillable decimal/date)
    bool byRef = false;    // value passed by const&
    QString value;         // C++ type of one value (item type for lists)
    QString field;         // C++ type of the field
    QString objectInfo = QStringLiteral("nullptr");
    QString enumInfo = QStringLiteral("nullptr");
    QString itemName = QStringLiteral("nullptr");
    QString itemNs = QStringLiteral("nullptr");
    QString typeNs = QStringLiteral("nullptr");  // namespace of the element's type (parameters)
    QString xsdType = QStringLiteral("nullptr");
    bool named = false;    // a named simple type (its namespace goes into the parameter record)
};

class Emitter {
public:
    Emitter(const Service& s, const Options& o) : s_(s), o_(o) {
        const QSet<QString> reach = Reachable(s);
        for (const auto& [k, t] : s.complexTypes)
            if (!t.isArray && reach.contains(k)) types_.push_back(&t);
        std::sort(types_.begin(), types_.end(), [](auto* a, auto* b) { return a->order < b->order; });
        // An extended type's class before the classes derived from it.
        std::vector<const ComplexType*> ordered;
        QSet<QString> placed;
        std::function<void(const ComplexType*)> place = [&](const ComplexType* t) {
            if (placed.contains(t->id.key())) return;
            placed.insert(t->id.key());
            if (!t->base.name.isEmpty() && s.complexTypes.count(t->base.key())) place(&s.complexTypes.at(t->base.key()));
            ordered.push_back(t);
        };
        for (auto* t : types_) place(t);
        types_ = ordered;
        for (const auto& [k, e] : s.enums)
            if (reach.contains(k)) enums_.push_back(&e);
        std::sort(enums_.begin(), enums_.end(), [](auto* a, auto* b) { return a->order < b->order; });
        for (const auto& [k, t] : s.complexTypes)
            if (t.isArray && reach.contains(k)) arrays_.push_back(&t);
        std::sort(arrays_.begin(), arrays_.end(), [](auto* a, auto* b) { return a->order < b->order; });
        Ns(s.ns);
        for (const Port& p : s.ports) Ns(p.ns);
        for (auto* t : types_) Ns(t->id.ns);
        for (auto* e : enums_) Ns(e->id.ns);
        for (auto* a : arrays_) Ns(a->id.ns);
        for (const auto& [k, base] : s.simpleAliases)  // named simple types: byte streams, text results
            if (reach.contains(k)) {
                const qsizetype close = k.indexOf(QLatin1Char('}'));
                named_.push_back({k.mid(1, close - 1), k.mid(close + 1)});
                Ns(named_.back().ns);
            }
    }

    Files Run();

private:
    QString Ns(const QString& uri) {
        if (!nsIndex_.contains(uri)) {
            nsIndex_.insert(uri, int(nsList_.size()));
            nsList_ << uri;
        }
        return QStringLiteral("ns::k%1").arg(nsIndex_.value(uri));
    }
    QString Q(const QString& cls) const { return QStringLiteral("::") + o_.cppNamespace + QStringLiteral("::") + cls; }
    // A type's C++ name, in the unit that generates it.
    QString Q(const QNameRef& id, const QString& cls) const {
        return Own(id) ? Q(cls) : QStringLiteral("::") + o_.external.value(id.key()) + QStringLiteral("::") + cls;
    }
    bool Own(const QNameRef& id) const { return !o_.external.contains(id.key()); }

    Mapped Map(const Element& e, const QString& where) {
        Mapped m;
        const QString key = e.type.key();
        if (e.ref) {
            m.kind = QStringLiteral("soap::Kind::Xml");
            m.value = m.field = QStringLiteral("soap::XMLDocumentRef");
            m.byRef = true;
            return m;
        }
        if (e.unbounded && !(s_.complexTypes.count(key) && s_.complexTypes.at(key).isArray)) {
            // A repeated element without a list type: its items stand in the parent.
            Element one = e;
            one.unbounded = false;
            one.nillable = false;
            Mapped i = Map(one, where);
            if (i.list) Fail(QStringLiteral("%1: lists of lists are not supported").arg(where));
            m = i;
            m.list = true;
            m.owned = false;
            m.itemName = Str(e.name);
            m.itemNs = QStringLiteral("nullptr");
            m.value = i.object ? QStringLiteral("std::unique_ptr<%1>").arg(i.value) : i.value;
            m.field = QStringLiteral("std::vector<%1>").arg(m.value);
            return m;
        }
        if (s_.simpleAliases.count(key)) {
            Element base = e;
            base.type = s_.simpleAliases.at(key);
            m = Map(base, where);
            m.typeNs = Ns(e.type.ns);
            m.named = true;
            return m;
        }
        if (const Builtin* b = FindBuiltin(e.type)) {
            m.kind = QStringLiteral("soap::Kind::") + b->kind;
            m.value = b->cpp;
            m.byRef = b->byRef;
            m.xsdType = Str(b->xs);
            m.field = m.value;
            if ((e.type.name == "decimal" || e.type.name == "dateTime") && e.nillable) {
                m.owned = true;
                m.field = QStringLiteral("std::unique_ptr<%1>").arg(m.value);
            }
            return m;
        }
        if (s_.enums.count(key)) {
            const EnumType& en = s_.enums.at(key);
            m.kind = QStringLiteral("soap::Kind::Enum");
            m.value = Q(en.id, en.cls);
            m.field = m.value;
            m.enumInfo = QStringLiteral("&") + Q(en.id, QStringLiteral("soapEnum_") + en.cls);
            m.typeNs = Ns(en.id.ns);
            return m;
        }
        if (!s_.complexTypes.count(key)) Fail(QStringLiteral("%1: unknown type %2").arg(where, e.type.key()));
        const ComplexType& t = s_.complexTypes.at(key);
        m.typeNs = Ns(t.id.ns);
        if (!t.isArray) {
            m.kind = QStringLiteral("soap::Kind::Object");
            m.object = m.owned = true;
            m.value = Q(t.id, t.cls);
            m.field = QStringLiteral("std::unique_ptr<%1>").arg(m.value);
            m.objectInfo = QStringLiteral("&%1::soapType").arg(m.value);
            return m;
        }
        const Element& item = t.members[0];
        Element itemAsElement = item;
        itemAsElement.nillable = false;  // items of decimals/dates are values
        itemAsElement.unbounded = false;
        Mapped i = Map(itemAsElement, where + QStringLiteral(" item"));
        if (i.list) Fail(QStringLiteral("%1: lists of lists are not supported").arg(where));
        m = i;
        m.list = true;
        m.owned = false;
        m.typeNs = Ns(t.id.ns);
        m.itemName = Str(item.name);
        m.itemNs = item.unqualified ? QStringLiteral("nullptr") : Ns(t.id.ns);
        m.value = i.object ? QStringLiteral("std::unique_ptr<%1>").arg(i.value) : i.value;
        m.field = QStringLiteral("std::vector<%1>").arg(m.value);
        return m;
    }

    static QString Flags(const Element& e) {
        QStringList f;
        if (e.optional) f << "soap::kOptional";
        if (e.unbounded) f << "soap::kUnbounded";
        if (e.nillable) f << "soap::kNillable";
        if (e.unqualified) f << "soap::kUnqualified";
        if (e.ref) f << "soap::kRef";
        return f.isEmpty() ? QStringLiteral("0") : f.join(" | ");
    }

    void Header(QString& h);
    void Chunk(QString& c, int index);
    void RegisterHeader(QString& h);
    void Proxy(QString& c);
    void PortTables(QString& c, const Port& port, int index);
    void PortMethods(QString& c, const Port& port, int index);
    QString ParamInfo(const Element& p, const QString& where);
    QString ResultType(const Operation& op);
    QString ParamType(const Element& p, const QString& where);

    const Service& s_;
    const Options& o_;
    std::vector<const ComplexType*> types_;
    std::vector<const EnumType*> enums_;
    std::vector<const ComplexType*> arrays_;
    std::vector<QNameRef> named_;
    QHash<QString, int> nsIndex_;
    QStringList nsList_;
};

void Emitter::Header(QString& h) {
    h += QStringLiteral("// Generated from %1 by soapgen. Do not edit.\n#pragma once\n\n").arg(o_.sourceName);
    h += "#include \"platform/soap/Call.h\"\n";
    for (const QString& base : o_.baseUnits) h += QStringLiteral("#include \"%1.h\"\n").arg(base);
    for (const Port& port : s_.ports)
        if (!port.baseHeader.isEmpty()) h += QStringLiteral("#include \"%1\"\n").arg(port.baseHeader);
    h += "\n#include <QByteArray>\n#include <QString>\n#include <memory>\n#include <vector>\n\n";
    h += QStringLiteral("namespace %1 {\n\nnamespace ns {\n").arg(o_.cppNamespace);
    for (int i = 0; i < nsList_.size(); ++i) h += QStringLiteral("inline constexpr char k%1[] = %2;\n").arg(i).arg(Str(nsList_[i]));
    h += "}  // namespace ns\n\n// Enumerations: a value is its position; it travels as its name.\n";
    for (auto* e : enums_) {
        if (!Own(e->id)) continue;
        QStringList vals;
        for (const QString& v : e->values) vals << Ident(v);
        h += QStringLiteral("enum class %1 : int { %2 };\nextern const soap::EnumInfo soapEnum_%1;\n").arg(e->cls, vals.join(", "));
    }
    h += "\n";
    for (auto* t : types_)
        if (Own(t->id)) h += QStringLiteral("class %1;\n").arg(t->cls);
    for (auto* t : types_)
        if (Own(t->id) && !t->elementCls.isEmpty()) h += QStringLiteral("class %1;\n").arg(t->elementCls);
    h += "\n";
    for (auto* t : types_) {
        if (!Own(t->id)) continue;
        const QString base = t->base.name.isEmpty() ? QStringLiteral("soap::TRemotable")
                                                    : Q(t->base, s_.complexTypes.at(t->base.key()).cls);
        h += QStringLiteral("// %1 (%2)\nclass %3 : public %4 {\npublic:\n    %3();\n    ~%3() override;\n"
                            "    static const soap::TypeInfo soapType;\n    const soap::TypeInfo& typeInfo() const override { return soapType; }\n")
                 .arg(t->id.name, t->id.ns, t->cls, base);
        QString fields;
        for (const Element& e : t->members) {
            const Mapped m = Map(e, t->id.name + "." + e.name);
            QString g = Ident(e.name);
            if (g == t->cls) g += QLatin1Char('_');
            const QString f = QStringLiteral("F") + e.name;
            const QString mark = e.optional ? QStringLiteral(" F%1_Specified = true;").arg(e.name) : QString();
            h += QStringLiteral("\n");
            if (m.list) {
                h += QStringLiteral("    const %1& %2() const { return %3; }\n    %1& %2() { return %3; }\n").arg(m.field, g, f);
                if (m.object) h += QStringLiteral("    void set%1(%2 v);\n").arg(g, m.field);
                else h += QStringLiteral("    void set%1(%2 v) { %3 = std::move(v);%4 }\n").arg(g, m.field, f, mark);
            } else if (m.object) {
                h += QStringLiteral("    const %1* %2() const { return %3.get(); }\n    %1* %2() { return %3.get(); }\n").arg(m.value, g, f);
                h += QStringLiteral("    // Takes the object; the one held before goes back to the caller.\n");
                h += QStringLiteral("    std::unique_ptr<%1> set%2(std::unique_ptr<%1> v);\n").arg(m.value, g);
            } else if (m.owned) {
                h += QStringLiteral("    const %1* %2() const { return %3.get(); }\n").arg(m.value, g, f);
                h += QStringLiteral("    std::unique_ptr<%1> set%2(std::unique_ptr<%1> v) { %3.swap(v);%4 return v; }\n").arg(m.value, g, f, mark);
            } else if (m.byRef) {
                h += QStringLiteral("    const %1& %2() const { return %3; }\n    void set%2(const %1& v) { %3 = v;%4 }\n").arg(m.value, g, f, mark);
            } else {
                h += QStringLiteral("    %1 %2() const { return %3; }\n    void set%2(%1 v) { %3 = v;%4 }\n").arg(m.value, g, f, mark);
            }
            if (e.optional) h += QStringLiteral("    bool %1_Specified() const { return F%2_Specified; }\n").arg(g, e.name);
            const bool scalar = !m.list && !m.owned && !m.byRef;
            fields += QStringLiteral("    %1 %2%3;\n").arg(m.field, f, scalar ? QStringLiteral("{}") : QString());
            if (e.optional) fields += QStringLiteral("    bool F%1_Specified = false;\n").arg(e.name);
        }
        // Protected: the description of a derived contract binds the members it inherits.
        h += QStringLiteral("\nprivate:\n    static const soap::MemberInfo soapMembers[];\n\nprotected:\n") + fields + "};\n\n";
    }
    h += "// Element classes: the same contracts under their element names.\n";
    for (auto* t : types_)
        if (Own(t->id) && !t->elementCls.isEmpty()) h += QStringLiteral("class %1 : public %2 {};\n").arg(t->elementCls, t->cls);

    for (const Port& port : s_.ports) {
        h += QStringLiteral("\n// The %1 port type: one method per operation; a call blocks until the answer is read.\n"
                            "// Failures (transport, SOAP fault, unreadable answer) are soap::ESOAPError.\n").arg(port.name);
        if (port.baseClass.isEmpty())
            h += QStringLiteral("class %1 {\npublic:\n    explicit %1(soap::Endpoint endpoint) : endpoint_(std::move(endpoint)) {}\n"
                                "    static const soap::InterfaceInfo& Port();\n    const soap::Endpoint& endpoint() const { return endpoint_; }\n"
                                "    soap::Endpoint& endpoint() { return endpoint_; }\n\n")
                     .arg(port.name);
        else  // the base class holds the endpoint and implements the inherited operations
            h += QStringLiteral("class %1 : public %2 {\npublic:\n    explicit %1(soap::Endpoint endpoint) : %2(Port(), std::move(endpoint)) {}\n"
                                "    static const soap::InterfaceInfo& Port();\n\n")
                     .arg(port.name, port.baseClass);
        for (const Operation& op : port.operations) {
            if (op.inherited) continue;
            if (!op.documentation.isEmpty()) h += QStringLiteral("    // %1\n").arg(op.documentation);
            QStringList args;
            for (const Element& p : op.params) args << ParamType(p, op.name + "." + p.name) + QLatin1Char(' ') + Ident(p.name);
            h += QStringLiteral("    %1 %2(%3);\n").arg(ResultType(op), Ident(op.name), args.join(", "));
        }
        h += port.baseClass.isEmpty() ? QStringLiteral("\nprivate:\n    soap::Endpoint endpoint_;\n};\n") : QStringLiteral("};\n");
    }
    h += QStringLiteral("\n// Records the port types and the type set with the SOAP runtime (constant tables; repeat calls are no-ops).\n"
                        "void Register%1();\n// The whole type set, for tools and tests that walk it.\nconst soap::TypeSet& %1TypeSet();\n\n}  // namespace %2\n")
             .arg(o_.unit, o_.cppNamespace);
}

// How a parameter is taken: values by copy or const reference, contracts and nillable
// decimals and dates by pointer (null is nil), out and in-out parameters by reference.
QString Emitter::ParamType(const Element& p, const QString& where) {
    const Mapped m = Map(p, where);
    if (p.direction != 0) return QStringLiteral("%1&").arg(m.list ? m.field : m.object ? QStringLiteral("std::unique_ptr<%1>").arg(m.value) : m.value);
    if (m.list) return QStringLiteral("const %1&").arg(m.field);
    if (m.object || ((m.value == "soap::TXSDecimal" || m.value == "soap::TXSDateTime") && p.nillable)) return QStringLiteral("const %1*").arg(m.value);
    if (m.byRef) return QStringLiteral("const %1&").arg(m.value);
    return m.value;
}

QString Emitter::ResultType(const Operation& op) {
    if (!op.hasResult) return QStringLiteral("void");
    const Mapped m = Map(op.result, op.name + " result");
    // The bare result element of an HTTP port is read into its element class.
    if (m.object && !m.list && !op.resultElementClass.isEmpty()) return QStringLiteral("std::unique_ptr<%1>").arg(Q(op.resultElementClass));
    if (m.object && !m.list) return QStringLiteral("std::unique_ptr<%1>").arg(m.value);
    return m.list ? m.field : m.value;
}

// The registration alone, for code that only registers the service at load (the full header
// is the whole contract set: too large to compile for one call).
void Emitter::RegisterHeader(QString& h) {
    h += QStringLiteral("// Generated from %1 by soapgen. Do not edit.\n#pragma once\n\nnamespace %2 {\n\n"
                        "// Records the port types and the type set with the SOAP runtime (constant tables; repeat calls are no-ops).\n"
                        "void Register%3();\n\n}  // namespace %2\n")
             .arg(o_.sourceName, o_.cppNamespace, o_.unit);
}

void Emitter::Chunk(QString& c, int index) {
    c += QStringLiteral("// Generated from %1 by soapgen. Do not edit.\n#include \"%2.h\"\n\nnamespace %3 {\n\n")
             .arg(o_.sourceName, o_.unit, o_.cppNamespace);
    std::vector<const ComplexType*> own;
    for (auto* t : types_)
        if (Own(t->id)) own.push_back(t);
    for (size_t i = size_t(index); i < own.size(); i += size_t(o_.chunks)) {
        const ComplexType* t = own[i];
        c += QStringLiteral("%1::%1() = default;\n%1::~%1() = default;\n").arg(t->cls);
        QStringList rows;
        for (const Element& e : t->members) {
            const Mapped m = Map(e, t->id.name + "." + e.name);
            QString g = Ident(e.name);
            if (g == t->cls) g += QLatin1Char('_');
            const QString mark = e.optional ? QStringLiteral(" F%1_Specified = true;").arg(e.name) : QString();
            if (m.list && m.object)
                c += QStringLiteral("void %1::set%2(%3 v) { F%4 = std::move(v);%5 }\n").arg(t->cls, g, m.field, e.name, mark);
            else if (m.object)
                c += QStringLiteral("std::unique_ptr<%3> %1::set%2(std::unique_ptr<%3> v) { F%4.swap(v);%5 return v; }\n")
                         .arg(t->cls, g, m.value, e.name, mark);
        }
        // Every member in wire order: those of the extended types first.
        // (an inherited member is in the namespace of the type that declares it).
        std::vector<const ComplexType*> chain;
        for (const ComplexType* k = t; k;
             k = !k->base.name.isEmpty() && s_.complexTypes.count(k->base.key()) ? &s_.complexTypes.at(k->base.key()) : nullptr)
            chain.insert(chain.begin(), k);
        for (const ComplexType* owner : chain) {
            for (const Element& e : owner->members) {
                const Mapped m = Map(e, t->id.name + "." + e.name);
                const QString bind = e.optional ? QStringLiteral("&soap::Bind<&%1::F%2, &%1::F%2_Specified>::ops").arg(t->cls, e.name)
                                                : QStringLiteral("&soap::Bind<&%1::F%2>::ops").arg(t->cls, e.name);
                rows << QStringLiteral("    {%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11},")
                            .arg(Str(e.name), m.kind, m.list ? "true" : "false", Flags(e), m.objectInfo, m.enumInfo, m.itemName, m.itemNs, m.xsdType)
                            .arg(bind, owner == t || owner->id.ns == t->id.ns ? QStringLiteral("nullptr") : Ns(owner->id.ns));
            }
        }
        if (!rows.isEmpty())
            c += QStringLiteral("constinit const soap::MemberInfo %1::soapMembers[] = {\n%2\n};\n").arg(t->cls, rows.join("\n"));
        c += QStringLiteral("constinit const soap::TypeInfo %1::soapType{%2, %3, %4, %5, %6,\n"
                            "    +[]() -> std::unique_ptr<soap::TRemotable> { return std::make_unique<%1>(); }};\n\n")
                 .arg(t->cls, Ns(t->id.ns), Str(t->xmlName.isEmpty() ? t->id.name : t->xmlName), Str(t->cls), rows.isEmpty() ? "nullptr" : t->cls + "::soapMembers")
                 .arg(rows.size());
    }
    c += QStringLiteral("}  // namespace %1\n").arg(o_.cppNamespace);
}

QString Emitter::ParamInfo(const Element& p, const QString& where) {
    const Mapped m = Map(p, where);
    QStringList flags;
    if (p.nillable) flags << "soap::kNillable";
    if (p.unqualified) flags << "soap::kUnqualified";
    static const char* const directions[] = {"soap::Direction::In", "soap::Direction::InOut", "soap::Direction::Out"};
    return QStringLiteral("{%1, %2, %3, %4, %5, %6, %7, %8, %9, %10}")
        .arg(Str(p.name), m.kind, m.list ? "true" : "false", flags.isEmpty() ? QStringLiteral("0") : flags.join(" | "),
             m.list || m.object || m.named || m.kind.endsWith("Enum") ? m.typeNs : QStringLiteral("nullptr"), m.objectInfo, m.enumInfo, m.itemName, m.xsdType)
        .arg(directions[p.direction]);
}

void Emitter::PortTables(QString& c, const Port& port, int index) {
    // The template is the part every action shares before the operation's name; an operation
    // that differs keeps its own action. The plain HTTP bindings have none.
    QString prefix;
    const bool soapBinding = port.binding == QLatin1String("soap");
    if (soapBinding) {
        prefix = port.ns + port.name + QLatin1Char('/');
        if (!port.operations.empty()) {
            const Operation& first = port.operations.front();
            if (first.soapAction.endsWith(first.name)) {
                const QString common = first.soapAction.chopped(first.name.size());
                if (std::all_of(port.operations.begin(), port.operations.end(), [&](const Operation& op) { return op.soapAction == common + op.name; }))
                    prefix = common;
            }
        }
    }
    QStringList ops;
    for (size_t i = 0; i < port.operations.size(); ++i) {
        const Operation& op = port.operations[i];
        QStringList ps;
        for (const Element& p : op.params) ps << QStringLiteral("    ") + ParamInfo(p, op.name + "." + p.name) + ",";
        if (!ps.isEmpty()) c += QStringLiteral("constinit const soap::ParamInfo kParams%1_%2[] = {\n%3\n};\n").arg(index).arg(i).arg(ps.join("\n"));
        const QString result = op.hasResult ? ParamInfo(op.result, op.name + " result")
                                            : QStringLiteral("{nullptr, soap::Kind::String, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr, soap::Direction::Out}");
        const QString action = !soapBinding || op.soapAction == prefix + op.name ? QStringLiteral("nullptr") : Str(op.soapAction);
        // The plain HTTP bindings always know their result element: it is the whole answer.
        const bool named = op.hasResult && (!port.noRecords || !soapBinding);
        QStringList flags;
        if (named && op.result.optional) flags << "soap::kOptional";
        if (named && op.result.nillable) flags << "soap::kNillable";
        if (named && op.result.unqualified) flags << "soap::kUnqualified";
        ops << QStringLiteral("    {%1, %2, %3, %4, %5, %6, %7},")
                   .arg(Str(op.name), named ? Str(op.result.name) : "nullptr", flags.isEmpty() ? QStringLiteral("0") : flags.join(" | "),
                        ps.isEmpty() ? "nullptr" : QStringLiteral("kParams%1_%2").arg(index).arg(i))
                   .arg(op.params.size())
                   .arg(result, action);
    }
    c += QStringLiteral("\nconstinit const soap::OperationInfo kOperations%1[] = {\n%2\n};\n\n").arg(index).arg(ops.join("\n"));
    const QString binding = port.binding == QLatin1String("get") ? "HttpGet" : port.binding == QLatin1String("post") ? "HttpPost" : "Soap";
    c += QStringLiteral("constinit const soap::InterfaceInfo kPort%1{%2, %3, %4, %5, soap::Style::%6, soap::Use::%7, kOperations%1, %8, soap::Binding::%9};\n\n")
             .arg(index)
             .arg(Str(port.name), Ns(port.ns), Str(port.encoding), Str(soapBinding ? prefix + "%operationName%" : QString()),
                  port.style == "rpc" ? "Rpc" : "Document", port.use == "encoded" ? "Encoded" : "Literal")
             .arg(port.operations.size())
             .arg(binding);
}

void Emitter::PortMethods(QString& c, const Port& port, int index) {
    c += QStringLiteral("const soap::InterfaceInfo& %1::Port() { return kPort%2; }\n\n").arg(port.name).arg(index);
    for (size_t i = 0; i < port.operations.size(); ++i) {
        const Operation& op = port.operations[i];
        if (op.inherited) continue;
        QStringList args, calls;
        for (size_t k = 0; k < op.params.size(); ++k) {
            const Element& p = op.params[k];
            args << ParamType(p, op.name + "." + p.name) + QLatin1Char(' ') + Ident(p.name);
            if (p.direction != 2) calls << QStringLiteral(".Arg(%1)").arg(Ident(p.name));
            if (p.direction != 0) calls << QStringLiteral(".Out(%1, %2)").arg(k).arg(Ident(p.name));
        }
        const QString rt = ResultType(op);
        QString ret;
        if (!op.hasResult) ret = QStringLiteral("call.InvokeValue<int>();");
        else if (rt.startsWith("std::unique_ptr<")) ret = QStringLiteral("return call.Invoke<%1>();").arg(rt.mid(16, rt.size() - 17));
        else ret = QStringLiteral("return call.InvokeValue<%1>();").arg(rt);
        QString argLine = calls.isEmpty() ? QString() : QStringLiteral("    call%1;\n").arg(calls.join(QString()));
        // A byte stream parameter is not nillable and the services refuse an empty one: say so
        // before anything is sent.
        for (const Element& p : op.params) {
            const Mapped m = Map(p, op.name + "." + p.name);
            if (m.kind.endsWith("Base64") && !m.list && !p.nillable && p.direction == 0)
                argLine.prepend(QStringLiteral("    if (%1.isEmpty()) throw soap::ESOAPError(QStringLiteral(\"%2: the byte stream %3 is empty; an empty stream cannot be sent\"));\n")
                                    .arg(Ident(p.name), op.name, p.name));
        }
        c += QStringLiteral("%1 %2::%3(%4) {\n    soap::Call call(kPort%5, kOperations%5[%6], &endpoint_);\n%7    %8\n}\n\n")
                 .arg(rt, port.name, Ident(op.name), args.join(", "))
                 .arg(index)
                 .arg(i)
                 .arg(argLine, ret);
    }
}

void Emitter::Proxy(QString& c) {
    c += QStringLiteral("// Generated from %1 by soapgen. Do not edit.\n#include \"%2.h\"\n\n#include \"platform/soap/Registry.h\"\n\n"
                        "namespace %3 {\n\n")
             .arg(o_.sourceName, o_.unit, o_.cppNamespace);
    for (auto* e : enums_) {
        if (!Own(e->id)) continue;
        QStringList vals;
        for (const QString& v : e->values) vals << Str(v);
        c += QStringLiteral("static constexpr const char* soapEnumValues_%1[] = {%2};\n"
                            "constinit const soap::EnumInfo soapEnum_%1{%3, %4, soapEnumValues_%1, %5};\n")
                 .arg(e->cls, vals.join(", "), Ns(e->id.ns), Str(e->id.name))
                 .arg(e->values.size());
    }
    c += "\nnamespace {\n\n";
    for (size_t i = 0; i < s_.ports.size(); ++i) PortTables(c, s_.ports[i], int(i));
    QStringList types, aliases, enums, arrays;
    for (auto* t : types_) {
        // A type another unit generates is that unit's table: one description per XML identity.
        types << QStringLiteral("&%1::soapType").arg(Q(t->id, t->cls));
        if (!t->elementCls.isEmpty()) aliases << QStringLiteral("{%1, &%2::soapType}").arg(Str(t->elementCls), Q(t->id, t->cls));
    }
    for (auto* e : enums_) enums << QStringLiteral("&%1").arg(Q(e->id, QStringLiteral("soapEnum_") + e->cls));
    for (auto* a : arrays_)  // a list type registered under several class names (cg:classes) has a row for each
        for (const QString& cls : a->arrayClasses.isEmpty() ? QStringList{a->cls} : a->arrayClasses)
            arrays << QStringLiteral("{%1, %2, %3, %4}").arg(Str(cls), Ns(a->id.ns), Str(a->id.name), Str(a->members[0].name));
    for (const QNameRef& n : named_)  // registered by name, without items
        arrays << QStringLiteral("{%1, %2, %1, nullptr}").arg(Str(n.name), Ns(n.ns));
    c += types.isEmpty() ? QString() : QStringLiteral("constinit const soap::TypeInfo* const kTypes[] = {\n    %1};\n").arg(types.join(",\n    "));
    c += aliases.isEmpty() ? QString() : QStringLiteral("constinit const soap::AliasInfo kAliases[] = {\n    %1};\n").arg(aliases.join(",\n    "));
    c += enums.isEmpty() ? QString() : QStringLiteral("constinit const soap::EnumInfo* const kEnums[] = {\n    %1};\n").arg(enums.join(",\n    "));
    c += arrays.isEmpty() ? QString() : QStringLiteral("constinit const soap::ArrayInfo kArrays[] = {\n    %1};\n").arg(arrays.join(",\n    "));
    c += QStringLiteral("constinit const soap::TypeSet kTypeSet{%1, %2, %3, %4, %5, %6, %7, %8};\n\n}  // namespace\n\n")
             .arg(types.isEmpty() ? "nullptr" : "kTypes")
             .arg(types.size())
             .arg(aliases.isEmpty() ? "nullptr" : "kAliases")
             .arg(aliases.size())
             .arg(enums.isEmpty() ? "nullptr" : "kEnums")
             .arg(enums.size())
             .arg(arrays.isEmpty() ? "nullptr" : "kArrays")
             .arg(arrays.size());
    for (size_t i = 0; i < s_.ports.size(); ++i) PortMethods(c, s_.ports[i], int(i));
    c += QStringLiteral("const soap::TypeSet& %1TypeSet() { return kTypeSet; }\n\n").arg(o_.unit);
    QString regs;
    for (size_t i = 0; i < s_.ports.size(); ++i) regs += QStringLiteral("    soap::InvokeRegistry::RegisterInterface(kPort%1);\n").arg(i);
    c += QStringLiteral("void Register%1() {\n%2    soap::RemotableTypeRegistry::RegisterTypes(kTypeSet);\n}\n\n").arg(o_.unit, regs);
    c += QStringLiteral("}  // namespace %1\n").arg(o_.cppNamespace);
}

Files Emitter::Run() {
    Files f;
    Header(f[o_.unit + ".h"]);
    RegisterHeader(f[o_.unit + "Register.h"]);
    for (int i = 0; i < o_.chunks; ++i) Chunk(f[QStringLiteral("%1_types%2.cpp").arg(o_.unit).arg(i)], i);
    Proxy(f[o_.unit + ".cpp"]);
    return f;
}

}  // namespace

QSet<QString> Reachable(const Service& service) {
    QSet<QString> seen;
    std::vector<QNameRef> todo;
    for (const Port& port : service.ports)
        for (const Operation& op : port.operations) {
            for (const Element& p : op.params) todo.push_back(p.type);
            if (op.hasResult) todo.push_back(op.result.type);
        }
    while (!todo.empty()) {
        const QNameRef t = todo.back();
        todo.pop_back();
        const QString key = t.key();
        if (seen.contains(key)) continue;
        if (service.enums.count(key) || service.simpleAliases.count(key)) {
            seen.insert(key);
        } else if (service.complexTypes.count(key)) {
            seen.insert(key);
            const ComplexType& c = service.complexTypes.at(key);
            if (!c.base.name.isEmpty()) todo.push_back(c.base);
            for (const Element& m : c.members) todo.push_back(m.type);
        }
    }
    return seen;
}

Files Emit(const Service& service, const Options& options) { return Emitter(service, options).Run(); }

}  // namespace soapgen
