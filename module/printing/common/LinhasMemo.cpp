#include "module/printing/common/LinhasMemo.h"

namespace printing {

QStringList LinhasExibicaoMemo(const QString& texto, int largura) {
    QStringList linhas;
    if (texto.isEmpty() || largura <= 0) return linhas;
    QString normalizado = texto;
    normalizado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalizado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& paragrafo : normalizado.split(QLatin1Char('\n'))) {
        QStringView resto(paragrafo);
        while (resto.size() > largura) {
            // The last blank among the first largura + 1 characters ends the line; the blank
            // itself is not shown. Without one the word is cut at the width.
            qsizetype quebra = resto.left(largura + 1).lastIndexOf(QLatin1Char(' '));
            if (quebra <= 0) {
                linhas << resto.left(largura).toString();
                resto = resto.mid(largura);
                continue;
            }
            linhas << resto.left(quebra).toString();
            resto = resto.mid(quebra + 1);
        }
        linhas << resto.toString();
    }
    return linhas;
}

}  // namespace printing
