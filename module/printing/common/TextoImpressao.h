#pragma once
// The text and date routines the print layouts place their fields with. They are the module's
// shared routines (module/framework/Rotinas.h), brought into this namespace; only Trim, which
// also drops control characters, is the layouts' own.
#include "module/framework/Rotinas.h"

#include <QString>

namespace printing {

using ::AlinhaDireita;
using ::DecompoeDataHora;
using ::NomeMes;
using ::RemoveEspacos;
using ::ReplicaCaracter;
using ::ReplicaTexto;
using TPartesDataHora = ::TDataHoraDecomposta;

// Texto without blanks and control characters (line breaks, tabs) at either end.
QString Trim(const QString& texto);

}  // namespace printing
