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
constexpr char kHttpBind[] = "http://schemas.xmlsoap.org/wsdl/http/";
constexpr char kSoapEnc[] = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr char kCodegen[] = "urn:erp-module:soap-codegen";

struct Node {
    QString ns, name;
    QXmlStreamAttributes attrs;
    QHash<QString, QString> prefixes;  // in scope here
    std::vector<std::unique_ptr<Node>> kids;

    QString text;  // character content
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
        } else if (t == QXmlStreamReader::Characters && !stack.empty()) {
            stack.back()->text += r.text();
        }
    }
    if (r.hasError()) Fail(QStringLiteral("%1:%2: %3").arg(path).arg(r.lineNumber()).arg(r.errorString()));
    return root;
}

// `qualifiedDefault`: the schema's elementFormDefault is "qualified".
Element ReadElement(const Node& e, bool qualifiedDefault) {
    Element m;
    m.optional = e.attr("minOccurs") == QLatin1String("0");
    m.nillable = e.attr("nillable") == QLatin1String("true");
    const QString max = e.attr("maxOccurs");
    m.unbounded = !max.isEmpty() && max != QLatin1String("1");
    if (!e.attr("ref").isEmpty()) {
        // Only the XML Schema itself may be referenced: a data set carries its schema.
        const QNameRef ref = e.resolve(e.attr("ref"));
        if (ref.ns != QLatin1String(kXs) || ref.name != QLatin1String("schema"))
            Fail(QStringLiteral("element ref=%1: only a reference to xs:schema is supported").arg(e.attr("ref")));
        m.name = ref.name;
        m.type = ref;
        m.ref = true;
        return m;
    }
    m.name = e.attr("name");
    if (m.name.isEmpty()) Fail(QStringLiteral("element without name"));
    if (e.attr("type").isEmpty()) Fail(QStringLiteral("element %1 without type").arg(m.name));
    m.type = e.resolve(e.attr("type"));
    const QString form = e.attr("form");
    m.unqualified = form.isEmpty() ? !qualifiedDefault : form == QLatin1String("unqualified");
    return m;
}

void ReadParticles(const Node& sequence, const QString& owner, bool qualified, std::vector<Element>& out) {
    for (const auto& e : sequence.kids) {
        if (e->is(kXs, "any") && e->attrNs(kCodegen, "member") == QLatin1String("schema")) {
            // The data set's schema, declared open so that validators need no schema for schemas.
            Element m;
            m.name = QStringLiteral("schema");
            m.type = {QString::fromLatin1(kXs), QStringLiteral("schema")};
            m.ref = true;
            out.push_back(m);
            continue;
        }
        if (e->is(kXs, "annotation") || e->is(kXs, "any")) continue;  // open content is skipped on read
        if (!e->is(kXs, "element")) Fail(QStringLiteral("%1: only elements in a sequence, found %2").arg(owner, e->name));
        out.push_back(ReadElement(*e, qualified));
    }
}

struct Content {
    std::vector<Element> members;
    QNameRef base;
    QNameRef encodedItem;  // soapenc:Array of these
};

Content ReadContent(const Node& complexType, const QString& owner, bool qualified) {
    Content c;
    for (const auto& k : complexType.kids) {
        if (k->is(kXs, "annotation")) continue;
        if (k->is(kXs, "sequence")) {
            ReadParticles(*k, owner, qualified, c.members);
        } else if (k->is(kXs, "complexContent")) {
            for (const auto& d : k->kids) {
                if (d->is(kXs, "extension")) {
                    c.base = d->resolve(d->attr("base"));
                    for (const auto& q : d->kids)
                        if (q->is(kXs, "sequence")) ReadParticles(*q, owner, qualified, c.members);
                } else if (d->is(kXs, "restriction") && d->resolve(d->attr("base")) == QNameRef{kSoapEnc, QStringLiteral("Array")}) {
                    for (const auto& a : d->kids) {
                        const QString arrayType = a->attrNs(kWsdl, "arrayType");
                        if (!a->is(kXs, "attribute") || arrayType.isEmpty()) continue;
                        c.encodedItem = a->resolve(arrayType.left(arrayType.indexOf(QLatin1Char('['))));
                    }
                    if (c.encodedItem.name.isEmpty()) Fail(QStringLiteral("%1: soapenc:Array without wsdl:arrayType").arg(owner));
                } else if (!d->is(kXs, "annotation")) {
                    Fail(QStringLiteral("%1: complexContent holds %2").arg(owner, d->name));
                }
            }
        } else {
            Fail(QStringLiteral("%1: only xs:sequence, extension and soapenc arrays are supported, found %2").arg(owner, k->name));
        }
    }
    return c;
}

struct Loader {
    Service s;
    QSet<QString> loaded;
    int order = 0;
    QHash<QString, QString> elementClasses;  // type key -> element class

    void Schema(const Node& schema, const QString& dir) {
        const QString tns = schema.attr("targetNamespace");
        const bool qualified = schema.attr("elementFormDefault") == QLatin1String("qualified");
        for (const auto& k : schema.kids) {
            if (k->is(kXs, "import") || k->is(kXs, "include")) {
                const QString loc = k->attr("schemaLocation");
                if (!loc.isEmpty()) File(QDir(dir).absoluteFilePath(loc));
            } else if (k->is(kXs, "complexType")) {
                ComplexType t;
                t.id = {tns, k->attr("name")};
                t.cls = k->attrNs(kCodegen, "class");
                if (t.cls.isEmpty()) t.cls = t.id.name;
                t.xmlName = k->attrNs(kCodegen, "name");
                t.arrayClasses = k->attrNs(kCodegen, "classes").split(QLatin1Char(' '), Qt::SkipEmptyParts);
                Content c = ReadContent(*k, t.id.name, qualified);
                t.members = std::move(c.members);
                t.base = c.base;
                if (!c.encodedItem.name.isEmpty()) {
                    Element item;
                    item.name = QStringLiteral("item");
                    item.type = c.encodedItem;
                    item.unbounded = item.optional = item.unqualified = true;
                    t.members = {item};
                    t.encodedArray = true;
                }
                t.isArray = t.members.size() == 1 && t.members[0].unbounded && t.base.name.isEmpty() &&
                            (t.encodedArray || t.id.name.startsWith(QLatin1String("ArrayOf")) || k->attrNs(kCodegen, "array") == QLatin1String("true"));
                t.order = order++;
                s.complexTypes[t.id.key()] = std::move(t);
            } else if (k->is(kXs, "simpleType")) {
                EnumType e;
                e.id = {tns, k->attr("name")};
                e.cls = k->attrNs(kCodegen, "class");
                if (e.cls.isEmpty()) e.cls = e.id.name;
                QNameRef base;
                for (const auto& r : k->kids) {
                    if (!r->is(kXs, "restriction")) continue;
                    if (!r->attr("base").isEmpty()) base = r->resolve(r->attr("base"));
                    for (const auto& v : r->kids)
                        if (v->is(kXs, "enumeration")) e.values << v->attr("value");
                }
                // A named restriction of a built-in without values (a byte stream, a text result)
                // travels as that built-in.
                if (e.values.isEmpty() && base.ns == QLatin1String(kXs)) {
                    s.simpleAliases[e.id.key()] = base;
                    continue;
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
                    s.wrapperElements.insert(QNameRef{tns, name}.key(), ReadContent(*inlineType, name, qualified).members);
                } else if (!k->attr("type").isEmpty()) {
                    const QNameRef type = k->resolve(k->attr("type"));
                    s.globalElements.insert(QNameRef{tns, name}.key(), type);
                    if (!k->attrNs(kCodegen, "class").isEmpty()) {
                        s.globalElementClasses.insert(QNameRef{tns, name}.key(), k->attrNs(kCodegen, "class"));
                        elementClasses.insert(type.key(), k->attrNs(kCodegen, "class"));
                    }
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

    struct Part {
        QString name;
        QNameRef element, type;
    };

    void Wsdl(const Node& defs, const QString& dir) {
        s.ns = defs.attr("targetNamespace");
        QHash<QString, std::vector<Part>> messages;  // message key -> parts
        std::vector<const Node*> portTypes, bindings;
        for (const auto& k : defs.kids) {
            if (k->is(kWsdl, "types")) {
                for (const auto& sc : k->kids)
                    if (sc->is(kXs, "schema")) Schema(*sc, dir);
            } else if (k->is(kWsdl, "message")) {
                auto& parts = messages[QNameRef{s.ns, k->attr("name")}.key()];
                for (const auto& p : k->kids) {
                    if (!p->is(kWsdl, "part")) continue;
                    Part part;
                    part.name = p->attr("name");
                    if (!p->attr("element").isEmpty()) part.element = p->resolve(p->attr("element"));
                    else if (!p->attr("type").isEmpty()) part.type = p->resolve(p->attr("type"));
                    else Fail(QStringLiteral("message %1: a part without element or type").arg(k->attr("name")));
                    parts.push_back(part);
                }
            } else if (k->is(kWsdl, "portType")) {
                portTypes.push_back(k.get());
            } else if (k->is(kWsdl, "binding")) {
                bindings.push_back(k.get());
            }
        }
        if (portTypes.empty()) Fail(QStringLiteral("no port type"));
        for (const Node* pt : portTypes) {
            Port port;
            port.name = pt->attr("name");
            port.ns = s.ns;
            port.noRecords = pt->attrNs(kCodegen, "records") == QLatin1String("none");
            if (!pt->attrNs(kCodegen, "encoding").isEmpty()) port.encoding = pt->attrNs(kCodegen, "encoding");
            port.baseClass = pt->attrNs(kCodegen, "base");
            port.baseHeader = pt->attrNs(kCodegen, "baseHeader");
            const Node* binding = nullptr;
            for (const Node* b : bindings)
                if (b->resolve(b->attr("type")) == QNameRef{s.ns, port.name}) binding = b;
            QHash<QString, QString> actions;
            if (binding) {
                for (const auto& b : binding->kids) {
                    if (b->is(kSoapBind, "binding") && !b->attr("style").isEmpty()) port.style = b->attr("style");
                    if (b->is(kHttpBind, "binding")) port.binding = b->attr("verb").toLower();
                    if (!b->is(kWsdl, "operation")) continue;
                    for (const auto& so : b->kids) {
                        if (so->is(kSoapBind, "operation")) {
                            actions.insert(b->attr("name"), so->attr("soapAction"));
                            if (!so->attr("style").isEmpty()) port.style = so->attr("style");
                        }
                        if (so->is(kWsdl, "input"))
                            for (const auto& body : so->kids)
                                if (body->is(kSoapBind, "body")) {
                                    if (!body->attr("use").isEmpty()) port.use = body->attr("use");
                                    if (!body->attr("namespace").isEmpty()) port.ns = body->attr("namespace");
                                }
                    }
                }
            }
            if (port.binding != QLatin1String("soap") && port.binding != QLatin1String("get") && port.binding != QLatin1String("post"))
                Fail(QStringLiteral("%1: HTTP verb %2 is not supported").arg(port.name, port.binding));
            for (const auto& o : pt->kids) {
                if (!o->is(kWsdl, "operation")) continue;
                Operation op;
                op.name = o->attr("name");
                op.soapAction = actions.value(op.name);
                op.inherited = o->attrNs(kCodegen, "inherited") == QLatin1String("true");
                for (const auto& d : o->kids)
                    if (d->is(kWsdl, "documentation")) op.documentation = d->text.simplified();
                if (op.inherited && port.baseClass.isEmpty()) Fail(QStringLiteral("%1: inherited without cg:base").arg(op.name));
                for (const auto& io : o->kids) {
                    if (!io->is(kWsdl, "input") && !io->is(kWsdl, "output")) continue;
                    const QNameRef msg = io->resolve(io->attr("message"));
                    if (!messages.contains(msg.key())) Fail(QStringLiteral("%1: unknown message %2").arg(op.name, msg.name));
                    const auto& parts = messages.value(msg.key());
                    const bool input = io->is(kWsdl, "input");
                    if (port.style == QLatin1String("document") && port.binding == QLatin1String("soap")) {
                        if (parts.size() != 1 || parts[0].element.name.isEmpty())
                            Fail(QStringLiteral("%1: a document operation takes one element part").arg(op.name));
                        pending.push_back({port.name, op.name, input, parts[0].element});
                    } else if (input) {
                        for (const Part& p : parts) {
                            if (p.type.name.isEmpty()) Fail(QStringLiteral("%1: rpc and HTTP parameters are type parts").arg(op.name));
                            Element e;
                            e.name = p.name;
                            e.type = p.type;
                            e.unqualified = true;
                            op.params.push_back(e);
                        }
                    } else if (port.binding != QLatin1String("soap")) {
                        // The bare result element of the plain HTTP bindings.
                        if (parts.size() > 1 || (parts.size() == 1 && parts[0].element.name.isEmpty()))
                            Fail(QStringLiteral("%1: an HTTP result is one element part").arg(op.name));
                        if (parts.size() == 1) outputElements.push_back({port.name, op.name, true, parts[0].element});
                    } else {
                        // rpc: "return" is the result; a part named like an input is in-out, the rest out.
                        for (const Part& p : parts) {
                            if (p.type.name.isEmpty()) Fail(QStringLiteral("%1: rpc results are type parts").arg(op.name));
                            Element e;
                            e.name = p.name;
                            e.type = p.type;
                            e.unqualified = true;
                            e.optional = e.nillable = true;
                            if (p.name == QLatin1String("return")) {
                                op.hasResult = true;
                                op.result = e;
                                continue;
                            }
                            bool inOut = false;
                            for (Element& in : op.params)
                                if (in.name == p.name) in.direction = 1, inOut = true;
                            if (!inOut) {
                                e.direction = 2;
                                e.optional = e.nillable = false;
                                op.params.push_back(e);
                            }
                        }
                    }
                }
                port.operations.push_back(std::move(op));
            }
            s.ports.push_back(std::move(port));
        }
    }

    struct Pending {
        QString port;
        QString op;
        bool input;
        QNameRef element;
    };
    std::vector<Pending> pending;
    std::vector<Pending> outputElements;

    Operation* Find(const QString& port, const QString& op) {
        for (auto& p : s.ports)
            if (p.name == port)
                for (auto& o : p.operations)
                    if (o.name == op) return &o;
        Fail(QStringLiteral("%1.%2 not found").arg(port, op));
    }

    void Finish() {
        // Wrappers are resolved after every schema is read (imports may come later).
        for (const Pending& p : pending) {
            Operation* op = Find(p.port, p.op);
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
        for (const Pending& p : outputElements) {
            Operation* op = Find(p.port, p.op);
            if (!s.globalElements.contains(p.element.key()))
                Fail(QStringLiteral("%1: result element %2 has no named type").arg(p.op, p.element.name));
            op->hasResult = true;
            op->result.name = p.element.name;
            op->result.type = s.globalElements.value(p.element.key());
            op->result.optional = op->result.nillable = true;
            op->resultElementClass = s.globalElementClasses.value(p.element.key());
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
