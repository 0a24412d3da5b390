#pragma once
#include "tools/soapgen/Model.h"

#include <QSet>
#include <map>

namespace soapgen {

struct Options {
    QString unit;          // file stem and registration function: Register<unit>()
    QString cppNamespace;  // e.g. cargo::loads
    QString sourceName;    // for the banner
    int chunks = 8;        // number of <unit>_types<N>.cpp files (also written: <unit>.h, <unit>Register.h, <unit>.cpp)
    // Types another unit already generates (keys of QNameRef): referenced from there, not emitted.
    QString baseUnit;       // that unit's header stem
    QString baseNamespace;  // and its C++ namespace
    QSet<QString> external;
};

using Files = std::map<QString, QString>;  // file name -> content

Files Emit(const Service& service, const Options& options);

// The contracts, lists and enumerations that the port type's operations reach (keys of QNameRef):
// a service registers these and no other type of the schemas it imports.
QSet<QString> Reachable(const Service& service);

}  // namespace soapgen
