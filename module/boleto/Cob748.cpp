// Bank 748: Sicredi. The cedente code falls back to the account number when it is all zeros.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

QString cedenteOuConta(const TTitulo& t) {
    const TCampo cod = Z(t.Cedente.CodigoCedente, 5);
    return cod == QLatin1String("00000") ? Z(t.Cedente.ContaBancaria.NumeroConta, 5) : cod;
}

class TBanco748 : public SemArquivos<TBancoClasse> {
public:
    QString GetNomeBanco() const override { return QStringLiteral("SICREDI"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        return Modulo11(Z(conta.CodigoAgencia, 4) + Z(conta.PostoAgencia, 2) + cedenteOuConta(t) +
                            Z(t.NossoNumero, 8),
                        9, false);
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        QString r = QLatin1Char(t.CobrancaRegistrada == 1 ? '1' : '3') + Z(t.Carteira, 1) +
                    Z(t.NossoNumero + CalcularDigitoNossoNumero(t), 9) + Z(conta.CodigoAgencia, 4) +
                    Z(conta.PostoAgencia, 2) + cedenteOuConta(t) + QLatin1String("10");
        r += Modulo11(r, 9, false);
        return r;
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        TCampoDigitos cod, dv;
        cod.Z(t.Cedente.CodigoCedente, 5);
        if (cod.Valido() && cod.Zeros()) {
            cod = TCampoDigitos();
            cod.Z(conta.NumeroConta, 5);
        }
        dv.Z(conta.CodigoAgencia, 4).Z(conta.PostoAgencia, 2).Parte(cod).Z(t.NossoNumero, 8);
        if (!dv.Valido()) return false;
        const QChar digito = Dig(dv.Modulo11(9));
        c.Digito(t.CobrancaRegistrada == 1 ? 1 : 3).Z(t.Carteira, 1).Z(t.NossoNumero, QStringView(&digito, 1), 9);
        c.Z(conta.CodigoAgencia, 4).Z(conta.PostoAgencia, 2).Parte(cod).Literal("10");
        c.Digito(c.Modulo11(9));
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente =
            Z(conta.CodigoAgencia, 4) + u'.' + conta.PostoAgencia + u'.' + Z(t.Cedente.CodigoCedente, 5);
        ANossoNumero = Z(t.NossoNumero.left(2), 2) + u'/' + Z(t.NossoNumero.mid(2, 6), 6) + u'-' +
                       CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 3);
        AEspecieDocumento = QStringLiteral("DM");
        UsoBanco7(conta, AUsoBanco);
    }
};

}  // namespace

namespace cob {
void RegistrarCob748(const RegistrarBanco& r) { Registrar<TBanco748>(r, "748"); }
}  // namespace cob

}  // namespace boleto
