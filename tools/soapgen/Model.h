#pragma once
// What the generator reads out of a WSDL and its schemas: contracts, lists, enumerations and
// one port type with its operations.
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
};

struct ComplexType {
    QNameRef id;
    QString cls;         // native class name
    QString elementCls;  // element class name (empty: none)
    std::vector<Element> members;
    bool isArray = false;  // ArrayOfX: one repeated element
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
};

struct Service {
    QString ns;  // target namespace of the WSDL
    QStringList sources;  // every file read
    QString portType;
    bool noRecords = false;  // cg:records="none" on the port type: no result name is registered
    QString style = QStringLiteral("document");
    QString use = QStringLiteral("literal");
    std::vector<Operation> operations;
    std::map<QString, ComplexType> complexTypes;  // by QNameRef::key()
    std::map<QString, EnumType> enums;
    QHash<QString, std::vector<Element>> wrapperElements;  // global elements with inline sequences
    std::map<QString, QNameRef> simpleAliases;  // named simple types restricting a built-in (no values)
};

// Reads the WSDL and every schema it imports (transitively). Throws std::runtime_error.
Service Load(const QString& wsdlPath);

}  // namespace soapgen
