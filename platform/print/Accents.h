#pragma once
// Accent handling of the text printer. Printers of the forms are often dot-matrix models
// without the accented letters, so texts are brought to plain ASCII before they are placed.
//
//   ComAcento      the text unchanged.
//   SemAcento      one character for one, so that what follows a text keeps its column:
//                  a letter loses its marks (ç->c, ã->a, É->E); the ordinal signs and the
//                  degree sign print as their letters (º->o, ª->a, °->o); dashes, curly quotes
//                  and the no-break space become their ASCII forms; any other character
//                  outside ASCII prints as "?".
//   Transliterate  every character spelled in plain letters, several where one will not do
//                  (æ->ae, ß->ss, €->EUR, ½->1/2, …->..., ©->(C)); letters lose their marks and
//                  the signs above are as in SemAcento; anything left without a plain spelling
//                  prints as "?".
//
// ASCII text (control characters included) passes through unchanged in every mode; combining
// marks written as separate characters are dropped by SemAcento and Transliterate.
#include "platform/print/TextPrinter.h"

#include <QString>

namespace print {

QString ApplyAccents(const QString& text, TAcentuacao mode);

}  // namespace print
