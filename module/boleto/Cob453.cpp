// Bank 453: Rural. The own-number digit weighs 21 digits of agency, contract and own number.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco453 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("BANCO RURAL"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        const int d = digitos::Modulo10Pesos(Z(conta.CodigoAgencia, 4) + Z(conta.TipoContrato, 2) +
                                             Z(conta.NumeroContrato, 7) + Z(conta.DigitoContrato, 1) +
                                             Z(t.NossoNumero, 7));
        return QString(Dig(d == 0 ? 0 : 10 - d));
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        return QLatin1Char('0') + Z(conta.CodigoAgencia, 3) + Z(conta.TipoContrato, 2) + Z(conta.NumeroContrato, 7) +
               Z(conta.DigitoContrato, 1) + Z(t.NossoNumero, 7) + Z(CalcularDigitoNossoNumero(t), 1) +
               QLatin1String("000");
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        TCampoDigitos b;  // the own number's digit covers the four-digit agency
        b.Z(conta.CodigoAgencia, 4).Z(conta.TipoContrato, 2).Z(conta.NumeroContrato, 7).Z(conta.DigitoContrato, 1);
        b.Z(t.NossoNumero, 7);
        const int d = digitos::Modulo10Pesos(b.Dados(), b.Tamanho());
        c.Literal("0").Z(conta.CodigoAgencia, 3).Parte(b, 4, 17).Digito(d == 0 ? 0 : 10 - d).Literal("000");
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + u' ' + Z(conta.TipoConta, 2) + u'.' +
                                Z(conta.NumeroConta, 7) + u'-' + conta.DigitoConta;
        ANossoNumero = Z(t.NossoNumero, 7) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = QStringLiteral("CV");
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Z(conta.UsoBanco, 10);
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("453", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("453", GetNomeBanco()); }
};

}  // namespace

namespace cob {
void RegistrarCob453(const RegistrarBanco& r) { Registrar<TBanco453>(r, "453"); }
}  // namespace cob

}  // namespace boleto
