#include "platform/soap/Registry.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <string>

namespace soap {

namespace {

struct Configured {
    const char* value = nullptr;  // into State::values
    QString missingSetting;
};

struct State {
    std::mutex mutex;
    std::vector<const InterfaceInfo*> ports;
    std::vector<const TypeSet*> sets;
    std::mutex nsMutex;
    std::map<const char*, Configured> namespaces;  // by the description's own pointer
    std::list<QByteArray> values;  // never shrinks: a URI handed out stays valid
};

State& S() {
    static State s;
    return s;
}

bool Eq(const QString& a, const char* b) { return a == QLatin1String(b) || a == QString::fromUtf8(b); }

bool EqNs(const QString& a, const char* declared) { return Eq(a, Namespaces::Actual(declared)); }

}  // namespace

void Namespaces::Configure(const char* declared, const QString& value, const QString& setting) {
    std::lock_guard lock(S().nsMutex);
    Configured& c = S().namespaces[declared];
    if (value.isEmpty()) {
        c.value = nullptr;
        c.missingSetting = setting;
    } else {
        S().values.push_back(value.toUtf8());
        c.value = S().values.back().constData();
        c.missingSetting.clear();
    }
}

const char* Namespaces::Actual(const char* declared) {
    std::lock_guard lock(S().nsMutex);
    if (S().namespaces.empty() || !declared) return declared;
    const auto it = S().namespaces.find(declared);
    return it != S().namespaces.end() && it->second.value ? it->second.value : declared;
}

QString Namespaces::MissingSetting(const char* declared) {
    std::lock_guard lock(S().nsMutex);
    const auto it = S().namespaces.find(declared);
    return it == S().namespaces.end() || it->second.value ? QString() : it->second.missingSetting;
}

void InvokeRegistry::RegisterInterface(const InterfaceInfo& port) {
    std::lock_guard lock(S().mutex);
    if (std::find(S().ports.begin(), S().ports.end(), &port) == S().ports.end()) S().ports.push_back(&port);
}

const InterfaceInfo* InvokeRegistry::Find(const QString& name) {
    std::lock_guard lock(S().mutex);
    for (const InterfaceInfo* p : S().ports)
        if (Eq(name, p->name)) return p;
    return nullptr;
}

QStringList InvokeRegistry::PortNames() {
    std::lock_guard lock(S().mutex);
    QStringList names;
    for (const InterfaceInfo* p : S().ports) names << QString::fromUtf8(p->name);
    return names;
}

const OperationInfo* InvokeRegistry::FindOperation(const InterfaceInfo& port, const QString& name) {
    for (int i = 0; i < port.operationCount; ++i)
        if (Eq(name, port.operations[i].name)) return &port.operations[i];
    return nullptr;
}

QString InvokeRegistry::SoapAction(const InterfaceInfo& port, const OperationInfo& op) {
    if (op.soapAction) return QString::fromUtf8(op.soapAction);
    QString action = QString::fromUtf8(port.soapActionTemplate);
    action.replace(QLatin1String("%operationName%"), QString::fromUtf8(op.name));
    // An action built on a configured namespace follows it.
    const char* actual = Namespaces::Actual(port.ns);
    if (actual != port.ns && action.startsWith(QString::fromUtf8(port.ns)))
        action = QString::fromUtf8(actual) + action.mid(qsizetype(std::strlen(port.ns)));
    return action;
}

void RemotableTypeRegistry::RegisterTypes(const TypeSet& set) {
    std::lock_guard lock(S().mutex);
    if (std::find(S().sets.begin(), S().sets.end(), &set) == S().sets.end()) S().sets.push_back(&set);
}

const TypeInfo* RemotableTypeRegistry::URIToClass(const QString& ns, const QString& name) {
    std::lock_guard lock(S().mutex);
    for (const TypeSet* set : S().sets)
        for (int i = 0; i < set->typeCount; ++i)
            if (Eq(name, set->types[i]->name) && EqNs(ns, set->types[i]->ns)) return set->types[i];
    return nullptr;
}

const TypeInfo* RemotableTypeRegistry::FindByClassName(const QString& className) {
    std::lock_guard lock(S().mutex);
    for (const TypeSet* set : S().sets) {
        for (int i = 0; i < set->typeCount; ++i)
            if (Eq(className, set->types[i]->className)) return set->types[i];
        for (int i = 0; i < set->aliasCount; ++i)
            if (Eq(className, set->aliases[i].className)) return set->aliases[i].type;
    }
    return nullptr;
}

const EnumInfo* RemotableTypeRegistry::FindEnum(const QString& ns, const QString& name) {
    std::lock_guard lock(S().mutex);
    for (const TypeSet* set : S().sets)
        for (int i = 0; i < set->enumCount; ++i)
            if (Eq(name, set->enums[i]->name) && EqNs(ns, set->enums[i]->ns)) return set->enums[i];
    return nullptr;
}

const ArrayInfo* RemotableTypeRegistry::FindArray(const QString& ns, const QString& name) {
    std::lock_guard lock(S().mutex);
    for (const TypeSet* set : S().sets)
        for (int i = 0; i < set->arrayCount; ++i)
            if (Eq(name, set->arrays[i].name) && EqNs(ns, set->arrays[i].ns)) return &set->arrays[i];
    return nullptr;
}

int RemotableTypeRegistry::TypeSetCount() {
    std::lock_guard lock(S().mutex);
    return int(S().sets.size());
}

}  // namespace soap
