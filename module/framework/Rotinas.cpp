#include "module/framework/Rotinas.h"

#include <cfenv>
#include <cmath>

namespace {

constexpr QChar kBlank = QLatin1Char(' ');

}  // namespace

QString SomenteNumeros(const QString& Texto) {
    QString out;
    out.reserve(Texto.size());
    for (QChar c : Texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) out += c;
    return out;
}

QString RemoveEspacosDireita(const QString& Texto) {
    qsizetype end = Texto.size();
    while (end > 0 && Texto[end - 1] == kBlank) --end;
    return Texto.left(end);
}

QString RemoveEspacosEsquerda(const QString& Texto) {
    qsizetype start = 0;
    while (start < Texto.size() && Texto[start] == kBlank) ++start;
    return Texto.mid(start);
}

QString RemoveEspacos(const QString& Texto) {
    return RemoveEspacosEsquerda(RemoveEspacosDireita(Texto));
}

QString ReplicaCaracter(QChar Caracter, int Quantidade) {
    return Quantidade > 0 ? QString(Quantidade, Caracter) : QString();
}

QString ReplicaTexto(const QString& Texto, int Quantidade) {
    return Quantidade > 0 ? Texto.repeated(Quantidade) : QString();
}

QString AlinhaDireita(const QString& Texto, int Tamanho) {
    return ReplicaCaracter(kBlank, Tamanho - int(Texto.size())) + RemoveEspacos(Texto);
}

QString NomeMes(int Mes) {
    static const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                         "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    if (Mes < 1 || Mes > 12) return {};
    return QString::fromUtf8(kMeses[Mes - 1]);
}

TDataHoraDecomposta DecompoeDataHora(base::TDateTime Data) {
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    base::DecodeDate(Data, y, m, d);
    base::DecodeTime(Data, h, n, s, ms);
    TDataHoraDecomposta r;
    r.Ano = std::uint16_t(y);
    r.Mes = std::uint16_t(m);
    r.Dia = std::uint16_t(d);
    r.Hora = std::uint16_t(h);
    r.Minuto = std::uint16_t(n);
    r.Segundo = std::uint16_t(s);
    r.MiliSegundo = std::uint16_t(ms);
    return r;
}

QString JustificaTexto(const QString& Texto, int Tamanho) {
    if (Texto.size() >= Tamanho) return Texto.left(Tamanho);
    if (!Texto.contains(kBlank)) return Texto;
    QString out = Texto;
    int falta = Tamanho - int(Texto.size());
    qsizetype scan = 0;
    while (falta > 0) {
        const qsizetype blank = out.indexOf(kBlank, scan);
        if (blank < 0) {
            // No gap ahead: the rest all goes here, into the last gap reached.
            out.insert(scan, QString(falta, kBlank));
            break;
        }
        out.insert(blank + 1, kBlank);
        scan = blank + 2;
        --falta;
    }
    return out;
}

double ArredondaDecimais(double Valor, int Casas) {
    const long double escala = std::pow(10.0L, Casas);
    // nearbyint rounds in the current mode, which is to-nearest with ties to even.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double inteiro = std::nearbyint(static_cast<long double>(Valor) * escala);
    std::fesetround(previous);
    return static_cast<double>(inteiro / escala);
}

base::TDateTime PrimeiroDiaMes(base::TDateTime Data) {
    int y = 0, m = 0, d = 0;
    base::DecodeDate(Data, y, m, d);
    return base::EncodeDate(y, m, 1);
}
