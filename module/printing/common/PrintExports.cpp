#include "module/printing/PrintExports.h"

#include <cstring>

namespace printing {
namespace {

struct Entry {
    const char* name;
    PrintRoutine routine;
};

// One row per export whose layout is built; a constant table, so nothing runs at load.
constexpr Entry kRoutines[] = {
    {nullptr, nullptr},
};

}  // namespace

PrintRoutine FindPrintRoutine(const char* exportName) {
    if (!exportName) return nullptr;
    for (const Entry& e : kRoutines)
        if (e.name && std::strcmp(e.name, exportName) == 0) return e.routine;
    return nullptr;
}

}  // namespace printing
