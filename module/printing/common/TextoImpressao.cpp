#include "module/printing/common/TextoImpressao.h"

namespace printing {

QString Trim(const QString& texto) {
    qsizetype end = texto.size();
    while (end > 0 && texto[end - 1].unicode() <= 32)
        --end;
    qsizetype start = 0;
    while (start < end && texto[start].unicode() <= 32)
        ++start;
    return texto.mid(start, end - start);
}

}  // namespace printing
