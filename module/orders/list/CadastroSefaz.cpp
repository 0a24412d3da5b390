#include "module/orders/list/CadastroSefaz.h"

#include "module/framework/Rotinas.h"

namespace sefaz {

QChar SituacaoDoResultado(int resultado) {
    switch (resultado) {
    case kHabilitado:
    case kSemConsulta: return QLatin1Char('H');
    case kNaoHabilitado: return QLatin1Char('B');
    default: return QLatin1Char('N');
    }
}

const QStringList& UFs() {
    static const QStringList ufs{
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SE"),
        QStringLiteral("SP"), QStringLiteral("TO")};
    return ufs;
}

bool UfValida(const QString& uf) { return UFs().contains(uf); }

QString GetValueTag(const QString& sTag, const QString& sXML) {
    const QString abre = QLatin1Char('<') + sTag + QLatin1Char('>');
    const QString fecha = QStringLiteral("</") + sTag + QLatin1Char('>');
    const qsizetype i = sXML.indexOf(abre);
    const qsizetype f = sXML.indexOf(fecha);
    if (i < 0 || f < 0) return {};
    const qsizetype inicio = i + abre.size();
    return f > inicio ? sXML.mid(inicio, f - inicio) : QString();
}

bool FindString(const QString& sSubString, const QString& sString) { return sString.contains(sSubString); }

QString DecodificaEntidades(const QString& texto) {
    if (!texto.contains(QLatin1Char('&'))) return texto;
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar ch = texto[i];
        const qsizetype fim = ch == QLatin1Char('&') ? texto.indexOf(QLatin1Char(';'), i + 1) : -1;
        if (fim < 0 || fim - i > 12) {
            r += ch;
            continue;
        }
        const QString nome = texto.mid(i + 1, fim - i - 1);
        QString troca;
        if (nome == QLatin1String("amp")) troca = QStringLiteral("&");
        else if (nome == QLatin1String("lt")) troca = QStringLiteral("<");
        else if (nome == QLatin1String("gt")) troca = QStringLiteral(">");
        else if (nome == QLatin1String("quot")) troca = QStringLiteral("\"");
        else if (nome == QLatin1String("apos")) troca = QStringLiteral("'");
        else if (nome.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hexa = nome.size() > 1 && (nome[1] == QLatin1Char('x') || nome[1] == QLatin1Char('X'));
            const uint codigo = hexa ? nome.mid(2).toUInt(&ok, 16) : nome.mid(1).toUInt(&ok, 10);
            // A code point that is not a character (NUL, surrogates, beyond Unicode) stays as written.
            if (ok && codigo > 0 && codigo <= 0x10FFFF && (codigo < 0xD800 || codigo > 0xDFFF)) {
                const char32_t c32 = codigo;
                troca = QString::fromUcs4(&c32, 1);
            }
        }
        if (troca.isNull()) {
            r += ch;
            continue;
        }
        r += troca;
        i = fim;
    }
    return r;
}

bool RespostaDeErro(const QString& xml) {
    return xml.contains(QLatin1String("EXCEPTION")) || xml.contains(QLatin1String("EspdManNFeException"));
}

QString MotivoDeErro(const QString& xml) {
    QString m = xml;
    for (const char* palavra : {"EspdManNFeException", "EXCEPTION", "|", ";"})
        m.remove(QString::fromLatin1(palavra), Qt::CaseInsensitive);
    return m;
}

QString EnderecoBase(const QString& host, const QString& porta) {
    const QString h = host.trimmed();
    const QString sufixo = QLatin1Char(':') + porta;
    if (h.left(4) != QLatin1String("http")) return QStringLiteral("http://") + h + sufixo;
    return h + sufixo;
}

QString CepComHifen(const QString& cep) {
    if (cep.isEmpty()) return cep;
    QString r = cep;
    return r.insert(qMin<qsizetype>(5, r.size()), QLatin1Char('-'));
}

void PreencheBloco(const QString& bloco, TXMLCadastro& c, const BuscaCidade& cidade, bool cepSoNumeros) {
    auto tag = [&bloco](const char* nome) { return GetValueTag(QString::fromLatin1(nome), bloco); };
    auto decodificado = [&tag](const char* nome) { return DecodificaEntidades(tag(nome)); };
    c.SituacaoCadastro = tag("cSit");
    c.Nome = decodificado("xNome");
    c.Fantasia = decodificado("xFant");
    c.CNPJ = tag("CNPJ");
    c.IE = tag("IE");
    c.RegimeApuracao = tag("xRegApur");
    c.CNAE = tag("CNAE");
    c.UF = tag("UF");
    if (!bloco.contains(QLatin1String("<ender>"))) return;
    c.Endereco = decodificado("xLgr");
    const QString complemento = decodificado("xCpl");
    if (!complemento.isEmpty()) c.Endereco += QStringLiteral(", ") + complemento;
    c.Numero = tag("nro");
    c.Bairro = decodificado("xBairro");
    c.Cidade = bloco.contains(QLatin1String("<xMun>")) ? decodificado("xMun") : QString();
    if ((c.Cidade.isEmpty() || c.Cidade == QLatin1String("-")) && bloco.contains(QLatin1String("<cMun>")) && cidade)
        c.Cidade = cidade(tag("cMun"), c.UF);
    c.CEP = CepComHifen(cepSoNumeros ? SomenteNumeros(tag("CEP")) : tag("CEP"));
}

namespace {

// The infCad blocks of an answer, in order.
QStringList Blocos(const QString& xml) {
    static const QString abre = QStringLiteral("<infCad>");
    static const QString fecha = QStringLiteral("</infCad>");
    QStringList blocos;
    qsizetype de = 0;
    for (;;) {
        const qsizetype i = xml.indexOf(abre, de);
        if (i < 0) break;
        const qsizetype f = xml.indexOf(fecha, i);
        if (f < 0) break;
        blocos << xml.mid(i, f + fecha.size() - i);
        de = f + fecha.size();
    }
    return blocos;
}

int PeloCSit(const TXMLCadastro& c) { return c.SituacaoCadastro == QLatin1String("1") ? kHabilitado : kNaoHabilitado; }

}  // namespace

int AvaliaResposta(const QString& xml, TXMLCadastro& c, const BuscaCidade& cidade, const BuscaInscricao& inscricao) {
    const QString cStat = c.SituacaoRetorno;
    if (cStat.isEmpty()) return kNaoConsultado;
    if (cStat != QLatin1String("111") && cStat != QLatin1String("112")) return kSemConsulta;
    const QStringList blocos = Blocos(xml);
    // A registration answer without a registration says nothing about the customer.
    if (blocos.isEmpty()) return kNaoConsultado;
    if (cStat == QLatin1String("111")) {
        PreencheBloco(blocos.front(), c, cidade, true);
        return PeloCSit(c);
    }
    const QString ie = inscricao ? inscricao() : QString();
    if (!ie.isEmpty())
        for (const QString& b : blocos)
            if (SomenteNumeros(GetValueTag(QStringLiteral("IE"), b)) == ie) {
                PreencheBloco(b, c, cidade, false);
                return PeloCSit(c);
            }
    int resultado = kNaoHabilitado;
    for (const QString& b : blocos) {
        PreencheBloco(b, c, cidade, false);
        resultado = PeloCSit(c);
        if (resultado == kHabilitado) break;
    }
    return resultado;
}

}  // namespace sefaz
