#pragma once
// The display lines of a memo's text, as the print layouts list them: the text is split at its
// line breaks (CR LF, LF or CR), then each line is wrapped at a fixed width of 63 characters,
// breaking after the last blank that keeps the line within the width; a word longer than the
// width is cut. The lines never depend on a widget's size or font, so a document prints the
// same lines on every machine.
//
// An empty text has no lines; a line break at the end gives an empty last line (the memo
// control shows one), and an empty line between two others stays.
#include <QString>
#include <QStringList>

namespace printing {

inline constexpr int kLarguraLinhaMemo = 63;

QStringList LinhasExibicaoMemo(const QString& texto, int largura = kLarguraLinhaMemo);

}  // namespace printing
