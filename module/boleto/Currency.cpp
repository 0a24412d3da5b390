#include "module/boleto/Currency.h"

#include "platform/base/Exceptions.h"

#include <limits>

namespace boleto {

bool TCurrency::TryParse(QStringView texto, TCurrency& saida, QChar separador) {
    QStringView t = texto.trimmed();
    if (t.isEmpty()) return false;
    bool negativo = false;
    if (t.front() == QLatin1Char('-') || t.front() == QLatin1Char('+')) {
        negativo = t.front() == QLatin1Char('-');
        t = t.mid(1);
    }
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t inteiro = 0;
    std::int64_t fracao = 0;
    int casas = 0;
    bool temDigito = false;
    bool depoisDoSeparador = false;
    for (QChar c : t) {
        if (c == separador && !depoisDoSeparador) {
            depoisDoSeparador = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        const int d = c.unicode() - '0';
        temDigito = true;
        if (!depoisDoSeparador) {
            if (inteiro > (kMax / kEscala - 1 - d) / 10) return false;  // would overflow once scaled
            inteiro = inteiro * 10 + d;
        } else if (casas < 4) {
            fracao = fracao * 10 + d;
            ++casas;
        } else if (d != 0) {
            return false;  // more precision than the type holds: never round silently
        }
    }
    if (!temDigito) return false;
    for (; casas < 4; ++casas) fracao *= 10;
    const std::int64_t unidades = inteiro * kEscala + fracao;
    saida = FromUnits(negativo ? -unidades : unidades);
    return true;
}

TCurrency TCurrency::Parse(QStringView texto, QChar separador) {
    TCurrency c;
    if (!TryParse(texto, c, separador))
        throw base::EConvertError(QStringLiteral("'%1' não é um valor monetário válido").arg(texto));
    return c;
}

QString TCurrency::ToString(QChar separador) const {
    const bool negativo = unidades_ < 0;
    // The magnitude as unsigned, so the most negative value prints too.
    const std::uint64_t abs = negativo ? std::uint64_t(0) - std::uint64_t(unidades_) : std::uint64_t(unidades_);
    QString frac = QString::number(abs % kEscala).rightJustified(4, QLatin1Char('0'));
    while (frac.size() > 2 && frac.endsWith(QLatin1Char('0'))) frac.chop(1);
    QString s = QString::number(abs / kEscala) + separador + frac;
    return negativo ? QLatin1Char('-') + s : s;
}

}  // namespace boleto
