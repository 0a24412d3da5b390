#pragma once
#include "tools/soapgen/Model.h"

#include <map>

namespace soapgen {

struct Options {
    QString unit;          // file stem and registration function: Register<unit>()
    QString cppNamespace;  // e.g. cargo::loads
    QString sourceName;    // for the banner
    int chunks = 8;        // number of <unit>_types<N>.cpp files (also written: <unit>.h, <unit>Register.h, <unit>.cpp)
};

using Files = std::map<QString, QString>;  // file name -> content

Files Emit(const Service& service, const Options& options);

}  // namespace soapgen
