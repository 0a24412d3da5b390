#include "platform/soap/Registry.h"

#include <algorithm>
#include <mutex>

namespace soap {

namespace {

struct State {
    std::mutex mutex;
    std::vector<const InterfaceInfo*> ports;
    std::vector<const TypeSet*> sets;
};

State& S() {
    static State s;
    return s;
}

bool Eq(const QString& a, const char* b) { return a == QLatin1String(b) || a == QString::fromUtf8(b); }

}  // namespace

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

const OperationInfo* InvokeRegistry::FindOperation(const InterfaceInfo& port, const QString& name) {
    for (int i = 0; i < port.operationCount; ++i)
        if (Eq(name, port.operations[i].name)) return &port.operations[i];
    return nullptr;
}

QString InvokeRegistry::SoapAction(const InterfaceInfo& port, const OperationInfo& op) {
    if (op.soapAction) return QString::fromUtf8(op.soapAction);
    QString action = QString::fromUtf8(port.soapActionTemplate);
    action.replace(QLatin1String("%operationName%"), QString::fromUtf8(op.name));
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
            if (Eq(name, set->types[i]->name) && Eq(ns, set->types[i]->ns)) return set->types[i];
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
            if (Eq(name, set->enums[i]->name) && Eq(ns, set->enums[i]->ns)) return set->enums[i];
    return nullptr;
}

const ArrayInfo* RemotableTypeRegistry::FindArray(const QString& ns, const QString& name) {
    std::lock_guard lock(S().mutex);
    for (const TypeSet* set : S().sets)
        for (int i = 0; i < set->arrayCount; ++i)
            if (Eq(name, set->arrays[i].name) && Eq(ns, set->arrays[i].ns)) return &set->arrays[i];
    return nullptr;
}

int RemotableTypeRegistry::TypeSetCount() {
    std::lock_guard lock(S().mutex);
    return int(S().sets.size());
}

}  // namespace soap
