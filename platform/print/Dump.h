#pragma once
// Text views of a recorded job.
//
// Canonical dump (golden files, `erp-host print --text`). UTF-8, lines ending in "\n":
//
//   text-printer dump 1
//   page 1 lines=44 columns=136 lpi=6 cpi=17
//    12   5 comp17    |CARNE BOVINA CONGELADA|
//    12  76 comp17    |       1.234,000|
//    39  98 normal    |07|
//   page 2 lines=44 columns=136 lpi=6 cpi=17
//   warnings
//   page 1, line 34, column 150: column past the last column (136)
//
// - The first line names the format and its version; a change of format changes the number.
// - One "page" line per page, in page order, with the geometry the page was printed in, then
//   its placements sorted by line, column and call order: line and column right-aligned in
//   three characters (wider numbers and negatives as they are), the font set, the text
//   between bars exactly as printed (blanks kept).
// - Font set: members joined by "+" in bit order (negrito, italico, sublinhado, expandido,
//   normal, comp12, comp17, comp20, comp15), padded to 9 characters; "-" for Imp and for an
//   empty set (both print in the default pitch). A colour other than clNone follows as
//   "@RRGGBB".
// - Inside the bars a backslash is written "\\" and a control character "\xHH" (two hex digits,
//   upper case); everything else as it is, "|" included (the text ends at the last bar).
// - The call order itself is not written: it only decides the order of placements that share a
//   cell, and leaving it out keeps golden files stable when an earlier text is added.
// - A "warnings" line and one line per warning (PrintWarning::message) follow the pages when
//   there is any.
//
// Character grid (for eyeballing, not for golden files): per page a header, a ruler of
// column numbers, then one row per line ("NNN|" and the characters at their columns, trailing
// blanks trimmed). Every character takes one column whatever its font; a later text
// overwrites an earlier one; control characters show as blanks. Lines past the page's last
// line follow a "----" row; texts in columns below 1 widen the grid to the left.
#include "platform/print/TextPrinter.h"

#include <QString>

namespace print {

QString CanonicalDump(const Job& job);
QString CharacterGrid(const Job& job);

}  // namespace print
