#pragma once
// What the generator reads out of a WSDL and its schemas: contracts, lists, enumerations and
// the port types with their operations and bindings.
#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

namespace soapgen {

struct QNameRef {
    QString ns, name;
    QString key() const { return QLatin1Char('{') + ns + QLatin1Char('}') + name; }
    bool operator==(const QNameRef&) const = default;
};

struct Element {
    QString name;
    QNameRef type;
    bool optional = false;   // minOccurs="0"
    bool nillable = false;
    bool unbounded = false;  // maxOccurs other than 1
    bool unqualified = false;  // a local element of a schema that does not qualify them
    bool ref = false;          // a reference to xs:schema (a kept document)
    int direction = 0;         // parameters: 0 in, 1 in-out, 2 out (rpc)
};

struct ComplexType {
    QNameRef id;
    QString cls;         // native class name
    QString elementCls;  // element class name (empty: none)
    QString xmlName;     // registered XML name where it differs from the schema's (cg:name)
    QStringList arrayClasses;  // list types: every class name registered for it (cg:classes), in order
    QNameRef base;       // the extended type (empty name: none); members are the added ones
    std::vector<Element> members;
    bool isArray = false;  // ArrayOfX (or cg:array): one repeated element
    bool encodedArray = false;  // a soapenc:Array restriction
    int order = 0;         // document order, for stable output
};

struct EnumType {
    QNameRef id;
    QString cls;
    QStringList values;
    int order = 0;
};

struct Operation {
    QString name;
    QString soapAction;
    std::vector<Element> params;
    bool hasResult = false;
    Element result;
    QString resultElementClass;  // HTTP ports: the element class of the bare result element
    bool inherited = false;      // implemented by the port's base class
    QString documentation;       // wsdl:documentation, written above the proxy's method
};

struct Port {
    QString name;
    QString ns;  // of the operation elements: the WSDL's target namespace, or rpc's body namespace
    bool noRecords = false;  // cg:records="none" on the port type: no result name is registered
    QString style = QStringLiteral("document");
    QString use = QStringLiteral("literal");
    QString binding = QStringLiteral("soap");  // soap, get or post
    QString encoding = QStringLiteral("utf-8");  // cg:encoding on the port type
    // cg:base and cg:baseHeader on the port type: a hand-written proxy base class that implements
    // the operations marked cg:inherited (the same calls shared by several port types).
    QString baseClass, baseHeader;
    std::vector<Operation> operations;
};

struct Service {
    QString ns;  // target namespace of the WSDL
    QStringList sources;  // every file read
    std::vector<Port> ports;
    std::map<QString, ComplexType> complexTypes;  // by QNameRef::key()
    std::map<QString, EnumType> enums;
    QHash<QString, std::vector<Element>> wrapperElements;  // global elements with inline sequences
    std::map<QString, QNameRef> simpleAliases;  // named simple types restricting a built-in (no values)
    QHash<QString, QNameRef> globalElements;     // global elements with a named type
    QHash<QString, QString> globalElementClasses;  // their cg:class (element classes)

    // Every member of a contract, the extended types' first.
    std::vector<Element> AllMembers(const ComplexType& t) const {
        std::vector<Element> out;
        if (!t.base.name.isEmpty() && complexTypes.count(t.base.key())) out = AllMembers(complexTypes.at(t.base.key()));
        out.insert(out.end(), t.members.begin(), t.members.end());
        return out;
    }
};

// Reads the WSDL and every schema it imports (transitively). Throws std::runtime_error.
Service Load(const QString& wsdlPath);

}  // namespace soapgen
