// Reading of the WSDL and its schemas into the model: a small tree per file (prefixes resolved
// per element), then the pieces the generator needs.
#include "tools/soapgen/Model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>
#include <stdexcept>

namespace soapgen {

namespace {

constexpr char kXs[] = "http://www.w3.org/2001/XMLSchema";
constexpr char kWsdl[] = "http://schemas.xmlsoap.org/wsdl/";
constexpr char kSoapBind[] = "http://schemas.xmlsoap.org/wsdl/soap/";
constexpr char kCodegen[] = "urn:erp-module:soap-codegen";

struct Node {
    QString ns, name;
    QXmlStreamAttributes attrs;
    QHash<QString, QString> prefixes;  // in scope here
    std::vector<std::unique_ptr<Node>> kids;

    QString attr(const char* local) const { return attrs.value(QString(), QLatin1String(local)).toString(); }
    QString attrNs(const char* ns, const char* local) const {
        return attrs.value(QLatin1String(ns), QLatin1String(local)).toString();
    }
    bool is(const char* n, const char* local) const { return ns == QLatin1String(n) && name == QLatin1String(local); }
    QNameRef resolve(const QString& qname) const {
        const qsizetype colon = qname.indexOf(QLatin1Char(':'));
        const QString prefix = colon >= 0 ? qname.left(colon) : QString();
        const QString local = colon >= 0 ? qname.mid(colon + 1) : qname;
        if (!prefixes.contains(prefix))
            throw std::runtime_error(("unknown prefix in " + qname).toStdString());
        return {prefixes.value(prefix), local};
    }
};

[[noreturn]] void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

std::unique_ptr<Node> Parse(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) Fail(QStringLiteral("cannot open %1").arg(path));
    QXmlStreamReader r(&f);
    std::unique_ptr<Node> root;
    std::vector<Node*> stack;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            auto n = std::make_unique<Node>();
            n->ns = r.namespaceUri().toString();
            n->name = r.name().toString();
            n->attrs = r.attributes();
            if (!stack.empty()) n->prefixes = stack.back()->prefixes;
            for (const auto& d : r.namespaceDeclarations()) n->prefixes.insert(d.prefix().toString(), d.namespaceUri().toString());
            Node* raw = n.get();
            if (stack.empty()) root = std::move(n); else stack.back()->kids.push_back(std::move(n));
            stack.push_back(raw);
        } else if (t == QXmlStreamReader::EndElement) {
            stack.pop_back();
        }
    }
    if (r.hasError()) Fail(QStringLiteral("%1:%2: %3").arg(path).arg(r.lineNumber()).arg(r.errorString()));
    return root;
}

Element ReadElement(const Node& e) {
    Element m;
    m.name = e.attr("name");
    if (m.name.isEmpty()) Fail(QStringLiteral("element without name (ref is not supported)"));
    if (e.attr("type").isEmpty()) Fail(QStringLiteral("element %1 without type").arg(m.name));
    m.type = e.resolve(e.attr("type"));
    m.optional = e.attr("minOccurs") == QLatin1String("0");
    m.nillable = e.attr("nillable") == QLatin1String("true");
    const QString max = e.attr("maxOccurs");
    m.unbounded = !max.isEmpty() && max != QLatin1String("1");
    return m;
}

std::vector<Element> ReadSequence(const Node& complexType, const QString& owner) {
    std::vector<Element> out;
    for (const auto& k : complexType.kids) {
        if (k->is(kXs, "annotation")) continue;
        if (!k->is(kXs, "sequence")) Fail(QStringLiteral("%1: only xs:sequence is supported, found %2").arg(owner, k->name));
        for (const auto& e : k->kids) {
            if (e->is(kXs, "annotation")) continue;
            if (!e->is(kXs, "element")) Fail(QStringLiteral("%1: only elements in a sequence, found %2").arg(owner, e->name));
            out.push_back(ReadElement(*e));
        }
    }
    return out;
}

struct Loader {
    Service s;
    QSet<QString> loaded;
    int order = 0;
    QHash<QString, QString> elementClasses;  // type key -> element class

    void Schema(const Node& schema, const QString& dir) {
        const QString tns = schema.attr("targetNamespace");
        for (const auto& k : schema.kids) {
            if (k->is(kXs, "import") || k->is(kXs, "include")) {
                const QString loc = k->attr("schemaLocation");
                if (!loc.isEmpty()) File(QDir(dir).absoluteFilePath(loc));
            } else if (k->is(kXs, "complexType")) {
                ComplexType t;
                t.id = {tns, k->attr("name")};
                t.cls = k->attrNs(kCodegen, "class");
                if (t.cls.isEmpty()) t.cls = t.id.name;
                t.members = ReadSequence(*k, t.id.name);
                t.isArray = t.members.size() == 1 && t.members[0].unbounded && t.id.name.startsWith(QLatin1String("ArrayOf"));
                t.order = order++;
                s.complexTypes[t.id.key()] = std::move(t);
            } else if (k->is(kXs, "simpleType")) {
                EnumType e;
                e.id = {tns, k->attr("name")};
                e.cls = k->attrNs(kCodegen, "class");
                if (e.cls.isEmpty()) e.cls = e.id.name;
                for (const auto& r : k->kids) {
                    if (!r->is(kXs, "restriction")) continue;
                    for (const auto& v : r->kids)
                        if (v->is(kXs, "enumeration")) e.values << v->attr("value");
                }
                if (e.values.isEmpty()) Fail(QStringLiteral("simple type %1 is not an enumeration").arg(e.id.name));
                e.order = order++;
                s.enums[e.id.key()] = std::move(e);
            } else if (k->is(kXs, "element")) {
                const QString name = k->attr("name");
                const Node* inlineType = nullptr;
                for (const auto& c : k->kids)
                    if (c->is(kXs, "complexType")) inlineType = c.get();
                if (inlineType) {
                    s.wrapperElements.insert(QNameRef{tns, name}.key(), ReadSequence(*inlineType, name));
                } else if (!k->attrNs(kCodegen, "class").isEmpty() && !k->attr("type").isEmpty()) {
                    elementClasses.insert(k->resolve(k->attr("type")).key(), k->attrNs(kCodegen, "class"));
                }
            }
        }
    }

    void File(const QString& path) {
        const QString abs = QFileInfo(path).absoluteFilePath();
        if (loaded.contains(abs)) return;
        loaded.insert(abs);
        s.sources << abs;
        auto root = Parse(abs);
        const QString dir = QFileInfo(abs).absolutePath();
        if (root->is(kXs, "schema")) {
            Schema(*root, dir);
        } else if (root->is(kWsdl, "definitions")) {
            Wsdl(*root, dir);
        } else {
            Fail(QStringLiteral("%1: neither a WSDL nor a schema").arg(path));
        }
    }

    void Wsdl(const Node& defs, const QString& dir) {
        s.ns = defs.attr("targetNamespace");
        QHash<QString, QNameRef> messages;  // message key -> element
        const Node* portType = nullptr;
        const Node* binding = nullptr;
        for (const auto& k : defs.kids) {
            if (k->is(kWsdl, "types")) {
                for (const auto& sc : k->kids)
                    if (sc->is(kXs, "schema")) Schema(*sc, dir);
            } else if (k->is(kWsdl, "message")) {
                for (const auto& p : k->kids)
                    if (p->is(kWsdl, "part")) {
                        if (p->attr("element").isEmpty()) Fail(QStringLiteral("message %1: only element parts are supported").arg(k->attr("name")));
                        messages.insert(QNameRef{s.ns, k->attr("name")}.key(), p->resolve(p->attr("element")));
                    }
            } else if (k->is(kWsdl, "portType")) {
                if (portType) Fail(QStringLiteral("one port type per WSDL"));
                portType = k.get();
            } else if (k->is(kWsdl, "binding")) {
                binding = k.get();
            }
        }
        if (!portType) Fail(QStringLiteral("no port type"));
        s.portType = portType->attr("name");
        QHash<QString, QString> actions;
        if (binding) {
            for (const auto& b : binding->kids) {
                if (b->is(kSoapBind, "binding") && !b->attr("style").isEmpty()) s.style = b->attr("style");
                if (!b->is(kWsdl, "operation")) continue;
                for (const auto& so : b->kids) {
                    if (so->is(kSoapBind, "operation")) actions.insert(b->attr("name"), so->attr("soapAction"));
                    if (so->is(kWsdl, "input"))
                        for (const auto& body : so->kids)
                            if (body->is(kSoapBind, "body") && !body->attr("use").isEmpty()) s.use = body->attr("use");
                }
            }
        }
        for (const auto& o : portType->kids) {
            if (!o->is(kWsdl, "operation")) continue;
            Operation op;
            op.name = o->attr("name");
            op.soapAction = actions.value(op.name);
            for (const auto& io : o->kids) {
                if (!io->is(kWsdl, "input") && !io->is(kWsdl, "output")) continue;
                const QNameRef msg = io->resolve(io->attr("message"));
                if (!messages.contains(msg.key())) Fail(QStringLiteral("%1: unknown message %2").arg(op.name, msg.name));
                const QNameRef el = messages.value(msg.key());
                pending.push_back({op.name, io->is(kWsdl, "input"), el});
            }
            s.operations.push_back(std::move(op));
        }
    }

    struct Pending {
        QString op;
        bool input;
        QNameRef element;
    };
    std::vector<Pending> pending;

    void Finish() {
        // Wrappers are resolved after every schema is read (imports may come later).
        for (const Pending& p : pending) {
            Operation* op = nullptr;
            for (auto& o : s.operations)
                if (o.name == p.op) op = &o;
            if (!s.wrapperElements.contains(p.element.key()))
                Fail(QStringLiteral("%1: wrapper element %2 not found").arg(p.op, p.element.name));
            const auto& seq = s.wrapperElements.value(p.element.key());
            // The runtime knows a response by the operation's name and the port type's namespace.
            if (!p.input && (p.element.name != p.op + QStringLiteral("Response") || p.element.ns != s.ns))
                Fail(QStringLiteral("%1: response element {%2}%3, the runtime expects {%4}%1Response")
                         .arg(p.op, p.element.ns, p.element.name, s.ns));
            if (p.input) {
                op->params = seq;
            } else if (!seq.empty()) {
                if (seq.size() != 1) Fail(QStringLiteral("%1: response with more than one element").arg(p.op));
                op->hasResult = true;
                op->result = seq[0];
            }
        }
        for (auto& [key, t] : s.complexTypes) t.elementCls = elementClasses.value(key);
    }
};

}  // namespace

Service Load(const QString& wsdlPath) {
    Loader l;
    l.File(wsdlPath);
    l.Finish();
    return std::move(l.s);
}

}  // namespace soapgen
