#include "module/boleto/ArquivoCnab.h"

#include "module/boleto/CobrancaRotinas.h"
#include "platform/base/Exceptions.h"

namespace boleto::cnab {
namespace {

QString identificacao(const TTitulo& t) {
    return QStringLiteral("Nosso número: %1 / Seu número: %2").arg(t.NossoNumero, t.SeuNumero);
}

[[noreturn]] void naoCabe(const TCampoEscrita& f, const TContextoEscrita& c, const QString& valor) {
    throw base::Exception(QStringLiteral("O valor \"%1\" não cabe no campo %2 (posições %3-%4, %5 posições) - %6")
                              .arg(valor, QLatin1String(f.Nome ? f.Nome : "?"))
                              .arg(f.Inicio)
                              .arg(f.Inicio + f.Largura - 1)
                              .arg(f.Largura)
                              .arg(identificacao(c.Titulo)));
}

QString digitos(int v, int n) { return QString::number(v).rightJustified(n, QLatin1Char('0')); }

QString data(TDateTime d, bool quatro) {
    int a, m, dia;
    base::DecodeDate(base::DateOf(d), a, m, dia);
    return digitos(dia, 2) + digitos(m, 2) + (quatro ? digitos(a, 4) : digitos(a % 100, 2));
}

// The significant digits of a numeric text (leading zeros dropped).
QStringView significativos(QStringView s) {
    qsizetype i = 0;
    while (i < s.size() && (s[i] == u'0' || s[i] == u' ')) ++i;
    return s.sliced(i);
}

QString valorTexto(const TValor& v) {
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    if (const auto* c = std::get_if<TCurrency>(&v)) return QString::number(c->RoundedCents());
    return QString::number(qint64(std::get<TDateTime>(v)));
}

QString campo(const TCampoEscrita& f, const TContextoEscrita& c) {
    const int n = f.Largura;
    switch (f.Forma) {
    case TFormaEscrita::Literal: return AjustarTexto(QString::fromLatin1(f.Literal), n, true, QLatin1Char(' '));
    case TFormaEscrita::Brancos: return QString(n, QLatin1Char(' '));
    case TFormaEscrita::Zeros: return QString(n, QLatin1Char('0'));
    default: break;
    }
    const TValor v = f.Fonte(c);
    switch (f.Forma) {
    case TFormaEscrita::Numero: {
        const QString s = valorTexto(v);
        if (f.Estrito) {
            const QString inteiro = AjustarTexto(s, int(s.size()), false, QLatin1Char('0'));
            if (significativos(inteiro).size() > n) naoCabe(f, c, s);
        }
        return AjustarTexto(s, n, false, QLatin1Char('0'));
    }
    case TFormaEscrita::Texto: return AjustarTexto(valorTexto(v), n, true, QLatin1Char(' '));
    case TFormaEscrita::TextoDireita: return AjustarTexto(valorTexto(v), n, false, QLatin1Char(' '));
    case TFormaEscrita::TextoZeros: return AjustarTexto(valorTexto(v), n, true, QLatin1Char('0'));
    case TFormaEscrita::Valor: {
        const qint64 centavos = std::get<TCurrency>(v).RoundedCents();
        const QString s = QString::number(centavos);
        if (centavos < 0 || s.size() > n) naoCabe(f, c, std::get<TCurrency>(v).ToString(QLatin1Char(',')));
        return s.rightJustified(n, QLatin1Char('0'));
    }
    case TFormaEscrita::Data6:
    case TFormaEscrita::Data6Zero:
    case TFormaEscrita::Data8:
    case TFormaEscrita::Data8Zero: {
        const TDateTime d = std::get<TDateTime>(v);
        const bool zero = f.Forma == TFormaEscrita::Data6Zero || f.Forma == TFormaEscrita::Data8Zero;
        if (zero && d == 0) return QString(n, QLatin1Char('0'));
        return data(d, f.Forma == TFormaEscrita::Data8 || f.Forma == TFormaEscrita::Data8Zero);
    }
    case TFormaEscrita::Hora6: {
        int h, m, s, ms;
        base::DecodeTime(std::get<TDateTime>(v), h, m, s, ms);
        return digitos(h, 2) + digitos(m, 2) + digitos(s, 2);
    }
    default: break;
    }
    return QString(n, QLatin1Char(' '));
}

QString posicoes(const TCampoLeitura& f) {
    return QStringLiteral("posições %1-%2 (%3)").arg(f.Inicio).arg(f.Inicio + f.Largura - 1).arg(QLatin1String(f.Nome));
}

[[noreturn]] void erroConversao(const TCampoLeitura& f, int linha, QStringView texto, const char* oQue) {
    throw base::EConvertError(QStringLiteral("Linha %1, %2: \"%3\" não é %4")
                                  .arg(linha)
                                  .arg(posicoes(f), texto, QString::fromUtf8(oQue)));
}

bool soDigitos(QStringView s) {
    if (s.isEmpty()) return false;
    for (QChar ch : s)
        if (ch < u'0' || ch > u'9') return false;
    return true;
}

bool vazioOuZeros(QStringView s) {
    for (QChar ch : s)
        if (ch != u'0' && ch != u' ') return false;
    return true;
}

TDateTime lerData(const TCampoLeitura& f, int linha, QStringView s, bool quatro) {
    if (vazioOuZeros(s)) return 0;
    if (!soDigitos(s) || s.size() != (quatro ? 8 : 6)) erroConversao(f, linha, s, "uma data válida");
    const int dia = s.sliced(0, 2).toInt();
    const int mes = s.sliced(2, 2).toInt();
    int ano = s.sliced(4).toInt();
    if (!quatro) ano += ano > 69 ? 1900 : 2000;
    if (!base::IsValidDate(ano, mes, dia)) erroConversao(f, linha, s, "uma data válida");
    return base::EncodeDate(ano, mes, dia);
}

}  // namespace

QString EscreverRegistro(std::span<const TCampoEscrita> campos, int tamanho, const TContextoEscrita& c) {
    QString r;
    r.reserve(tamanho);
    for (const TCampoEscrita& f : campos) {
        if (f.Inicio != r.size() + 1)
            throw std::logic_error("record table out of order at position " + std::to_string(f.Inicio));
        const QString s = campo(f, c);
        if (s.size() != f.Largura)
            throw std::logic_error("field at position " + std::to_string(f.Inicio) + " has the wrong width");
        r += s;
    }
    if (r.size() != tamanho) throw std::logic_error("record table does not fill the record");
    return r;
}

void ChecarTamanho(QStringView linha, int numeroLinha, int tamanho) {
    if (linha.size() != tamanho)
        throw base::Exception(QStringLiteral("Linha %1: registro de %2 bytes, o layout tem registros de %3 bytes")
                                  .arg(numeroLinha)
                                  .arg(linha.size())
                                  .arg(tamanho));
}

void LerRegistro(std::span<const TCampoLeitura> campos, QStringView linha, int numeroLinha, TDestino& d) {
    for (const TCampoLeitura& f : campos) {
        // Never past the record's end: the lines are checked for length first, this is the net.
        if (f.Inicio + f.Largura - 1 > linha.size()) ChecarTamanho(linha, numeroLinha, f.Inicio + f.Largura - 1);
        TLido v;
        v.Texto = linha.sliced(f.Inicio - 1, f.Largura);
        switch (f.Forma) {
        case TFormaLeitura::Texto: break;
        case TFormaLeitura::Aparado: v.Texto = v.Texto.trimmed(); break;
        case TFormaLeitura::Inteiro: {
            const QStringView t = v.Texto.trimmed();
            bool ok = soDigitos(t);
            if (ok) v.Inteiro = t.toLongLong(&ok);
            if (!ok) erroConversao(f, numeroLinha, v.Texto, "um número inteiro válido");
            break;
        }
        case TFormaLeitura::Valor:
        case TFormaLeitura::ValorAparado: {
            const QStringView t = f.Forma == TFormaLeitura::ValorAparado ? v.Texto.trimmed() : v.Texto;
            bool ok = soDigitos(t);
            qint64 centavos = 0;
            if (ok) centavos = t.toLongLong(&ok);
            if (!ok) erroConversao(f, numeroLinha, v.Texto, "um valor válido");
            v.Valor = TCurrency::FromCents(centavos);
            break;
        }
        case TFormaLeitura::Data6: v.Data = lerData(f, numeroLinha, v.Texto, false); break;
        case TFormaLeitura::Data8: v.Data = lerData(f, numeroLinha, v.Texto, true); break;
        }
        f.Alvo(d, v);
    }
}

TTipoOcorrencia OcorrenciaDe(std::span<const TFaixaOcorrencia> tabela, qint64 codigo, TTipoOcorrencia outra) {
    for (const TFaixaOcorrencia& f : tabela)
        if (codigo >= f.De && codigo <= f.Ate) return f.Tipo;
    return outra;
}

void OcorrenciaInvalida(const TTitulo& t) {
    throw base::Exception(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
                              .arg(t.NossoNumero, t.SeuNumero));
}

QString CodigoRemessa(std::span<const TCodigoOcorrencia> tabela, const TTitulo& t) {
    for (const TCodigoOcorrencia& c : tabela)
        if (c.Tipo == t.TipoOcorrencia) return QLatin1String(c.Codigo);
    OcorrenciaInvalida(t);
}

QString TipoInscricao2(TTipoInscricao t) {
    switch (t) {
    case tiPessoaFisica: return QStringLiteral("01");
    case tiPessoaJuridica: return QStringLiteral("02");
    case tiOutro: break;
    }
    return QStringLiteral("03");
}

TTipoInscricao TipoInscricaoDe(QStringView codigo) {
    if (codigo == u"01" || codigo == u"1") return tiPessoaFisica;
    if (codigo == u"02" || codigo == u"2") return tiPessoaJuridica;
    return tiOutro;
}

QString EnderecoLinha(const TEndereco& e) { return e.Rua + u' ' + e.Numero + u' ' + e.Complemento; }

}  // namespace boleto::cnab
