// Bank 399: HSBC. Registered collection, and the unregistered one (CNR) keyed by the Julian date.
#include "module/boleto/CobComum.h"

namespace boleto {

namespace cob399 {
int DataJuliano(base::TDateTime DT) {
    const QDate d = base::ToQDate(DT);
    return d.dayOfYear() * 10 + d.year() % 10;
}
}  // namespace cob399

namespace {
using namespace cob;

// The account part of the registered free field (positions 16-22).
QString contaRegistrada(const TContaBancaria& conta) {
    if (conta.BancoCorrespondente == QLatin1String("637")) {
        if (conta.DigitoConta.size() == 1) return Z(conta.NumeroConta, 6) + conta.DigitoConta;
        return Z(conta.NumeroConta, 5) + conta.DigitoConta;
    }
    return Z(conta.NumeroConta, 5) + Z(conta.DigitoConta, 2);
}

class TBanco399 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("HSBC"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        if (t.CobrancaRegistrada != 0) return Modulo11(Z(t.NossoNumero, 10), 7, false);
        return Modulo11(t.NossoNumero, 9, false);
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        if (t.CobrancaRegistrada != 0) {
            const TCampo nn = Z(t.NossoNumero, 10);
            return nn + Modulo11(nn, 7, false) + Z(conta.CodigoAgencia, 4) + contaRegistrada(conta) +
                   QLatin1String("001");
        }
        return Z(t.Cedente.CodigoCedente, 7) + Z(QStringView(t.NossoNumero).chopped(qMin<qsizetype>(3, t.NossoNumero.size())), 13) +
               Z(t.DataJuliana, 4) + QLatin1Char('2');
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        if (t.CobrancaRegistrada != 0) {
            c.Z(t.NossoNumero, 10);
            c.Digito(c.Modulo11(0, 10, 7)).Z(conta.CodigoAgencia, 4);
            if (conta.BancoCorrespondente == QLatin1String("637"))
                c.Z(conta.NumeroConta, conta.DigitoConta.size() == 1 ? 6 : 5).Texto(conta.DigitoConta);
            else
                c.Z(conta.NumeroConta, 5).Z(conta.DigitoConta, 2);
            c.Literal("001");
            return true;
        }
        c.Z(t.Cedente.CodigoCedente, 7);
        c.Z(QStringView(t.NossoNumero).chopped(qMin<qsizetype>(3, t.NossoNumero.size())), 13);
        c.Z(t.DataJuliana, 4).Literal("2");
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& /*ACarteira: the default stays*/,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AEspecieDocumento.clear();
        if (t.CobrancaRegistrada != 1) return;  // the unregistered slip has a form of its own
        if (conta.BancoCorrespondente == QLatin1String("637") && conta.DigitoConta.size() == 1)
            AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + u'/' + Z(conta.NumeroConta, 6) + u'-' + conta.DigitoConta;
        else
            AAgenciaCodigoCedente =
                Z(conta.CodigoAgencia, 4) + u'/' + Z(conta.NumeroConta, 5) + u'-' + Z(conta.DigitoConta, 2);
        ANossoNumero = Z(t.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(t);
        AUsoBanco = conta.UsoBanco.trimmed();
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("399", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("399", GetNomeBanco()); }
};

}  // namespace

namespace cob {
void RegistrarCob399(const RegistrarBanco& r) { Registrar<TBanco399>(r, "399"); }
}  // namespace cob

}  // namespace boleto
