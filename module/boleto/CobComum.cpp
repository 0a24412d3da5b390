#include "module/boleto/CobComum.h"

#include "platform/base/Clock.h"

namespace boleto::cob {

QString RegraP(QStringView texto) {
    const int r = digitos::SomaModulo11(texto, 7) % 11;
    if (r == 0) return QStringLiteral("0");
    if (r == 1) return QStringLiteral("P");
    return QString(Dig(11 - r));
}

QString AnoCorrente2() {
    int ano, mes, dia;
    base::DecodeDate(base::Clock::Date(), ano, mes, dia);
    return QString::number(ano % 100).rightJustified(2, QLatin1Char('0'));
}

void RemessaIndisponivel(const char* codigo, const QString& nome) {
    throw base::Exception(QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
                              .arg(QLatin1String(codigo), nome));
}

void RetornoIndisponivel(const char* codigo, const QString& nome, bool textoRemessa) {
    const QString msg = textoRemessa
                            ? QStringLiteral("Processamento de arquivo remessa não está disponível para o banco %1 - %2")
                            : QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2");
    throw base::Exception(msg.arg(QLatin1String(codigo), nome));
}

QString TBancoFamilia707::CalcularDigitoNossoNumero(const TTitulo& t) const {
    const TContaBancaria& conta = t.Cedente.ContaBancaria;
    return Modulo10(Z(conta.CodigoAgencia, 4) + Z(t.Carteira, 3) + Z(t.NossoNumero, 10));
}

QString TBancoFamilia707::GetCampoLivreCodigoBarra(const TTitulo& t) const {
    const TContaBancaria& conta = t.Cedente.ContaBancaria;
    const QString agCart = Z(conta.CodigoAgencia, 4) + Z(t.Carteira, 3);
    const TCampo nn = Z(t.NossoNumero, 10);
    return agCart + Z(t.Cedente.CodigoConvenio, 7) + nn + Modulo10(agCart + nn);
}

bool TBancoFamilia707::CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const {
    const TContaBancaria& conta = t.Cedente.ContaBancaria;
    c.Z(conta.CodigoAgencia, 4).Z(t.Carteira, 3).Z(t.Cedente.CodigoConvenio, 7).Z(t.NossoNumero, 10);
    TCampoDigitos dv;  // agency, wallet and own number
    dv.Parte(c, 0, 7).Parte(c, 14, 10);
    c.Digito(dv.Modulo10());
    return true;
}

}  // namespace boleto::cob
