// The library's C entry points, as the host calls them. Each only forwards to the frame
// (ModuleFrame.h); nothing here catches, so failures reach the host as exceptions.
//
// This file belongs to the shared library itself, not to a static library: the load hook
// below must not be dropped by the linker.
#include "module/frame/ModuleCommands.h"
#include "module/frame/ModuleFrame.h"
#include "module/frame/PrintExportList.h"
#include "platform/hostforms/Contract.h"

#include <type_traits>

#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Runs inside the host's dlopen, after the host created its QApplication.
__attribute__((constructor)) void LibraryLoaded() { frame::Load(); }

}  // namespace

// The host's connection is the second argument; the first is not read.
MODULE_EXPORT void DBSync(void* /*reserved*/, ora::Session* Handle) { frame::DBSync(Handle); }

// Only the second argument, the modal flag, is read.
MODULE_EXPORT void Ex_F_DigitacaoPedido(void* /*reserved*/, bool Modal) { frame::Ex_F_DigitacaoPedido(Modal); }

MODULE_EXPORT void LibExit() { frame::LibExit(); }

// FormVariable: the address of the host's variable that holds its print form.
#define M51730_DEFINE_PRINT_EXPORT(name) \
    MODULE_EXPORT void name(void* FormVariable) { frame::PrintExport(#name, FormVariable); }
M51730_PRINT_EXPORTS(M51730_DEFINE_PRINT_EXPORT)

// The module's command table (hostforms::kModuleCommandExport): `erp-host boleto ...` runs here.
MODULE_EXPORT int ExecutaComandoModulo(const QStringList& args, std::ostream& out, std::ostream& err) {
    return frame::RunModuleCommand(args, out, err);
}
static_assert(std::is_same_v<decltype(&ExecutaComandoModulo), hostforms::ModuleCommandFunction>,
              "the command export keeps the contract's signature");
