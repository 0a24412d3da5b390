#pragma once
// The print routines behind the module's print exports. The exported C functions stay thin:
// each passes its export name and the host's form-variable address here, and the routine
// registered under that name prints. A name with no routine is reported to the host as an
// error, never ignored.
namespace printing {

// `hostFormVariable` is the address of the host's form variable (a pointer to its print form).
using PrintRoutine = void (*)(void* hostFormVariable);

// The routine of an export, or nullptr when that layout is not in this build.
PrintRoutine FindPrintRoutine(const char* exportName);

}  // namespace printing
