#pragma once
#include "tools/soapgen/Model.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <map>

namespace soapgen {

struct Options {
    QString unit;          // file stem and registration function: Register<unit>()
    QString cppNamespace;  // e.g. cargo::loads
    QString sourceName;    // for the banner
    int chunks = 8;        // number of <unit>_types<N>.cpp files (also written: <unit>.h, <unit>Register.h, <unit>.cpp)
    // Units whose types this one uses (header stems, in include order), and for each type they
    // already generate (key of QNameRef) the C++ namespace of its unit: referenced, not emitted.
    QStringList baseUnits;
    QHash<QString, QString> external;
};

using Files = std::map<QString, QString>;  // file name -> content

Files Emit(const Service& service, const Options& options);

// The contracts, lists and enumerations that the port type's operations reach (keys of QNameRef):
// a service registers these and no other type of the schemas it imports.
QSet<QString> Reachable(const Service& service);

}  // namespace soapgen
