#include "module/printing/common/TextoImpressao.h"

namespace printing {

QString RemoveEspacos(const QString& texto) {
    qsizetype end = texto.size();
    while (end > 0 && texto[end - 1] == QLatin1Char(' '))
        --end;
    qsizetype start = 0;
    while (start < end && texto[start] == QLatin1Char(' '))
        ++start;
    return texto.mid(start, end - start);
}

QString Trim(const QString& texto) {
    qsizetype end = texto.size();
    while (end > 0 && texto[end - 1].unicode() <= 32)
        --end;
    qsizetype start = 0;
    while (start < end && texto[start].unicode() <= 32)
        ++start;
    return texto.mid(start, end - start);
}

QString AlinhaDireita(const QString& texto, int tamanho) {
    const int blanks = tamanho - int(texto.size());
    return ReplicaCaracter(QLatin1Char(' '), blanks) + RemoveEspacos(texto);
}

QString ReplicaCaracter(QChar caracter, int quantidade) {
    return quantidade > 0 ? QString(quantidade, caracter) : QString();
}

QString ReplicaTexto(const QString& texto, int quantidade) {
    return quantidade > 0 ? texto.repeated(quantidade) : QString();
}

QString NomeMes(int mes) {
    static const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                         "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    return mes >= 1 && mes <= 12 ? QString::fromUtf8(kMeses[mes - 1]) : QString();
}

TPartesDataHora DecompoeDataHora(base::TDateTime data) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    base::DecodeDate(data, y, mo, d);
    base::DecodeTime(data, h, mi, s, ms);
    TPartesDataHora p;
    p.Ano = uint16_t(y);
    p.Mes = uint16_t(mo);
    p.Dia = uint16_t(d);
    p.Hora = uint16_t(h);
    p.Minuto = uint16_t(mi);
    p.Segundo = uint16_t(s);
    p.Milissegundo = uint16_t(ms);
    return p;
}

}  // namespace printing
