#include "module/boleto/CobrancaRotinas.h"

#include "platform/base/Exceptions.h"

#include <array>
#include <string_view>

namespace boleto {
namespace {

constexpr base::TDateTime kDataBaseFator = 35710.0;  // 1997-10-07

bool asciiAlfanumerico(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// The characters a bank field may carry as they are.
constexpr std::array<bool, 128> kPermitidos = [] {
    std::array<bool, 128> t{};
    for (char c = '0'; c <= '9'; ++c) t[size_t(c)] = true;
    for (char c = 'A'; c <= 'Z'; ++c) t[size_t(c)] = true;
    for (char c = 'a'; c <= 'z'; ++c) t[size_t(c)] = true;
    for (char c : std::string_view(" `~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>")) t[size_t(c)] = true;
    return t;
}();

// Upper-case Latin-1 letters with accents fold to their base letter; anything else that is
// not permitted becomes a blank.
QChar normalizado(QChar c) {
    const char16_t u = c.unicode();
    if (u < 128) return kPermitidos[u] ? c : QLatin1Char(' ');
    switch (u) {
    case u'À': case u'Á': case u'Â': case u'Ã': case u'Ä': return QLatin1Char('A');
    case u'Ç': return QLatin1Char('C');
    case u'È': case u'É': case u'Ê': case u'Ë': return QLatin1Char('E');
    case u'Ì': case u'Í': case u'Î': case u'Ï': return QLatin1Char('I');
    case u'Ñ': return QLatin1Char('N');
    case u'Ò': case u'Ó': case u'Ô': case u'Õ': case u'Ö': return QLatin1Char('O');
    case u'Ù': case u'Ú': case u'Û': case u'Ü': return QLatin1Char('U');
    default: return QLatin1Char(' ');
    }
}

QStringView aparado(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= ' ') ++b;
    while (e > b && s[e - 1].unicode() <= ' ') --e;
    return s.mid(b, e - b);
}

QChar digitoTexto(int d) { return QChar(char16_t(u'0' + d)); }

}  // namespace

namespace digitos {

void NaoEDigito(QChar c) {
    throw base::EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(c));
}

int Modulo10(QStringView valor) {
    // The digit sum of 2 x d: a product of 14 counts 1 + 4.
    static constexpr int kDobro[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    int soma = 0;
    bool dobra = true;
    for (qsizetype i = valor.size() - 1; i >= 0; --i) {
        const int d = Valor(valor[i]);
        soma += dobra ? kDobro[d] : d;
        dobra = !dobra;
    }
    const int r = 10 - soma % 10;
    return r == 10 ? 0 : r;
}

int SomaModulo11(QStringView valor, int base) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = valor.size() - 1; i >= 0; --i) {
        soma += Valor(valor[i]) * peso;
        peso = peso >= base ? 2 : peso + 1;
    }
    return soma;
}

int Modulo11(QStringView valor, int base) {
    const int r = 11 - SomaModulo11(valor, base) % 11;
    return r <= 9 ? r : 0;
}

int Modulo11Alternativo(QStringView valor, int base) {
    const int m = SomaModulo11(valor, base) % 11;
    return m == 0 ? 1 : m == 1 ? 0 : 11 - m;
}

int Modulo10Pesos(QStringView valor) {
    static constexpr char kPesos[] = "019731973197319731973";
    constexpr qsizetype kMax = sizeof kPesos - 1;
    if (valor.size() > kMax)
        throw base::Exception(
            QStringLiteral("Modulo10Pesos aceita no máximo %1 dígitos: '%2'").arg(kMax).arg(valor));
    int soma = 0;
    for (qsizetype i = 0; i < valor.size(); ++i) soma += Valor(valor[i]) * (kPesos[i] - '0');
    return soma % 10;
}

}  // namespace digitos

void AjustarTextoEm(QStringView Texto, int Tamanho, bool ADireita, QChar Caractere, QChar* destino) {
    if (Tamanho <= 0) return;
    char16_t f = Caractere.unicode();
    if (f >= 'a' && f <= 'z') f -= 32;
    const QChar preenchimento = asciiAlfanumerico(Caractere) ? QChar(f) : QLatin1Char(' ');

    QStringView t = aparado(Texto);
    bool ascii = true;
    for (QChar c : t)
        if (c.unicode() >= 128) {
            ascii = false;
            break;
        }
    // Outside ASCII, upper-case by the full rules first (it may change the length).
    QString maiusculo;
    if (!ascii) {
        maiusculo = t.toString().toUpper();
        t = aparado(maiusculo);
    }

    // Only the characters that end up in the field are normalised, straight into place.
    const qsizetype usar = qMin<qsizetype>(t.size(), Tamanho);
    const QStringView parte = ADireita ? t.left(usar) : t.right(usar);
    QChar* out = destino;
    if (!ADireita)
        for (qsizetype i = usar; i < Tamanho; ++i) *out++ = preenchimento;
    for (QChar c : parte) {
        char16_t u = c.unicode();
        if (u >= 'a' && u <= 'z') u -= 32;
        *out++ = u < 128 ? (kPermitidos[u] ? QChar(u) : QLatin1Char(' ')) : normalizado(QChar(u));
    }
    if (ADireita)
        for (qsizetype i = usar; i < Tamanho; ++i) *out++ = preenchimento;
}

QString AjustarTexto(QStringView Texto, int Tamanho, bool ADireita, QChar Caractere) {
    if (Tamanho <= 0) return {};
    QString r(Tamanho, Qt::Uninitialized);
    AjustarTextoEm(Texto, Tamanho, ADireita, Caractere, r.data());
    return r;
}

QString Modulo10(QStringView Valor) { return QString(digitoTexto(digitos::Modulo10(Valor))); }

QString Modulo11(QStringView Valor, int Base, bool Resto) {
    if (Resto) return QString::number(digitos::SomaModulo11(Valor, Base) % 11);
    return QString(digitoTexto(digitos::Modulo11(Valor, Base)));
}

QString Modulo11Base9(QStringView Valor) { return Modulo11(Valor, 9, false); }

QString Modulo11Alternativo(QStringView Valor, int Base, bool Resto) {
    if (Resto) return QString::number(digitos::SomaModulo11(Valor, Base) % 11);
    return QString(digitoTexto(digitos::Modulo11Alternativo(Valor, Base)));
}

QString Modulo10Pesos(QStringView Valor) { return QString(digitoTexto(digitos::Modulo10Pesos(Valor))); }

long long digitos::FatorVencimento(base::TDateTime data) {
    // The difference of the two date-times, truncated toward zero.
    long long dias = static_cast<long long>(data - kDataBaseFator);
    if (dias > 9999) dias = (dias - 1000) % 9000 + 1000;
    return dias;
}

QString FatorVencimento(base::TDateTime Data) { return QString::number(digitos::FatorVencimento(Data)); }

QString AplicarMascara(QStringView Mascara, QStringView Valor) {
    // Split "body;keep-literals;blank"; a body may hold escaped ";" as "\;".
    QString corpo;
    QChar vazio = QLatin1Char(' ');
    bool manterLiterais = true;
    int campo = 0;
    QString resto[2];
    for (qsizetype i = 0; i < Mascara.size(); ++i) {
        const QChar c = Mascara[i];
        if (campo == 0 && c == QLatin1Char('\\') && i + 1 < Mascara.size()) {
            corpo += c;
            corpo += Mascara[++i];
        } else if (c == QLatin1Char(';') && campo < 2) {
            ++campo;
        } else if (campo == 0) {
            corpo += c;
        } else {
            resto[campo - 1] += c;
        }
    }
    if (campo >= 1) manterLiterais = resto[0] != QLatin1String("0");
    if (campo >= 2 && !resto[1].isEmpty()) vazio = resto[1][0];

    // Positions of the result: a literal, or an input slot (-1).
    struct Posicao { QChar literal; bool entrada; };
    QList<Posicao> posicoes;
    bool reverso = false;
    for (qsizetype i = 0; i < corpo.size(); ++i) {
        const QChar c = corpo[i];
        switch (c.unicode()) {
        case '!': reverso = true; break;
        case '>': case '<': break;  // case directives: our values are digits
        case '\\':
            if (i + 1 < corpo.size()) posicoes.append({corpo[++i], false});
            break;
        case '0': case '9': case '#': case 'L': case 'l': case 'A': case 'a': case 'C': case 'c':
            posicoes.append({QChar(), true});
            break;
        default: posicoes.append({c, false});
        }
    }

    QString r(posicoes.size(), vazio);
    if (manterLiterais) {
        // The value carries the literals itself: it is laid over the positions as it is.
        for (qsizetype i = 0; i < posicoes.size(); ++i)
            r[i] = i < Valor.size() ? Valor[i] : (posicoes[i].entrada ? vazio : posicoes[i].literal);
        return r;
    }
    if (!reverso) {
        qsizetype v = 0;
        for (qsizetype i = 0; i < posicoes.size(); ++i) {
            if (!posicoes[i].entrada) r[i] = posicoes[i].literal;
            else if (v < Valor.size()) r[i] = Valor[v++];
        }
    } else {
        qsizetype v = Valor.size() - 1;
        for (qsizetype i = posicoes.size() - 1; i >= 0; --i) {
            if (!posicoes[i].entrada) r[i] = posicoes[i].literal;
            else if (v >= 0) r[i] = Valor[v--];
        }
    }
    return r;
}

QString SemZerosAEsquerda(QStringView Texto) {
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const char16_t u = Texto[i].unicode();
        if (u == '-' || (u >= '1' && u <= '9')) return Texto.mid(i).toString();
    }
    return {};
}

}  // namespace boleto
