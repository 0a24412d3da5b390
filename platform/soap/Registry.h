#pragma once
// The two registries: port types (invocation) and the types they reach (remotable types).
// Service units hand over their constant tables at load; registering the same table again is
// a no-op, and nothing is ever removed, so lookups stay valid while the process runs.
#include "platform/soap/Description.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace soap {

class InvokeRegistry {
public:
    static void RegisterInterface(const InterfaceInfo& port);
    static const InterfaceInfo* Find(const QString& name);
    static QStringList PortNames();  // in the order registered
    static const OperationInfo* FindOperation(const InterfaceInfo& port, const QString& name);
    // The SOAP action of an operation: its own, else the port type's template filled in.
    static QString SoapAction(const InterfaceInfo& port, const OperationInfo& op);
};

// Namespaces that an installation sets (a service that publishes its own): the descriptions keep
// the declared URI, and whatever is written, compared or looked up uses the configured one.
// Keyed by the unit's own constant (ns::kN of its generated header), not by the text, so two
// services that declare the same default keep apart. Configured at load, before any call; a
// configured value stays valid for the process.
class Namespaces {
public:
    // `value` empty: not configured, and `setting` names what must be set; a call of a port type
    // in that namespace then fails before anything is sent.
    static void Configure(const char* declared, const QString& value, const QString& setting);
    static const char* Actual(const char* declared);  // the configured URI, else `declared`
    // The setting to configure when the namespace must be set and is not; empty otherwise.
    static QString MissingSetting(const char* declared);
};

class RemotableTypeRegistry {
public:
    static void RegisterTypes(const TypeSet& set);
    // The first type registered under this identity (a type class before its element class).
    static const TypeInfo* URIToClass(const QString& ns, const QString& name);
    static const TypeInfo* FindByClassName(const QString& className);  // type or element class
    static const EnumInfo* FindEnum(const QString& ns, const QString& name);
    static const ArrayInfo* FindArray(const QString& ns, const QString& name);
    static int TypeSetCount();
};

}  // namespace soap
