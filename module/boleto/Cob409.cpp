// Bank 409: Unibanco. The free field carries the due date.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco409 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("UNIBANCO"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        return Modulo11(Z(t.NossoNumero, 10), 9, false);
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        const TCampo nn = Z(t.NossoNumero, 10);
        const QString d1 = Modulo11(nn, 9, false);
        return QLatin1String("04") + base::ToQDate(t.DataVencimento).toString(QStringLiteral("yyMMdd")) +
               Z(conta.CodigoAgencia, 4) + Z(conta.DigitoAgencia, 1) + nn + d1 +
               Modulo11(QLatin1Char('1') + nn + d1, 9, false);
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        int ano, mes, dia;
        base::DecodeDate(t.DataVencimento, ano, mes, dia);
        if (ano < 1 || ano > 9999) return false;
        c.Literal("04").Digito(ano / 10 % 10).Digito(ano % 10).Digito(mes / 10).Digito(mes % 10);
        c.Digito(dia / 10).Digito(dia % 10).Z(conta.CodigoAgencia, 4).Z(conta.DigitoAgencia, 1).Z(t.NossoNumero, 10);
        c.Digito(c.Modulo11(13, 10, 9));
        TCampoDigitos d2;  // "1", the own number and its digit
        d2.Literal("1").Parte(c, 13, 11);
        c.Digito(d2.Modulo11(9));
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente = Brancos(conta.CodigoAgencia, 4) + u'-' + Z(conta.DigitoAgencia, 1) + u'/' +
                                Z(t.Cedente.CodigoCedente, 6) + u'-' + Z(t.Cedente.DigitoCodigoCedente, 1);
        const QString nnDv = Z(t.NossoNumero, 10) + CalcularDigitoNossoNumero(t);
        ANossoNumero = QLatin1String("1/") + nnDv + u'/' + Modulo11(QLatin1Char('1') + nnDv, 9, false);
        ACarteira = EsqBrancos(t.Carteira, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco.trimmed();
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("409", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("409", GetNomeBanco()); }
};

}  // namespace

namespace cob {
void RegistrarCob409(const RegistrarBanco& r) { Registrar<TBanco409>(r, "409"); }
}  // namespace cob

}  // namespace boleto
