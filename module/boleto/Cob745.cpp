// Bank 745: Citibank.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco745 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("CITIBANK"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override { return Modulo11Base9(Z(t.NossoNumero, 11)); }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TCampo nn = Z(t.NossoNumero, 11);
        return QLatin1Char('3') + Z(t.Carteira, 3) + Z(t.Cedente.CodigoConvenio.trimmed(), 9) + nn + Modulo11Base9(nn);
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        c.Literal("3").Z(t.Carteira, 3).Z(QStringView(t.Cedente.CodigoConvenio).trimmed(), 9).Z(t.NossoNumero, 11);
        c.Digito(c.Modulo11(13, 11, 9));
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& /*ACarteira: the default stays*/,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + u'/' + Z(t.Cedente.CodigoConvenio.trimmed(), 9);
        ANossoNumero = Z(t.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(t);
        if (t.EspecieDocumento == edDuplicataMercantil) AEspecieDocumento = QStringLiteral("DM");
        else if (t.EspecieDocumento == edDuplicataMercantialIndicacao) AEspecieDocumento = QStringLiteral("DMI");
        AUsoBanco = conta.UsoBanco.trimmed();
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("745", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("745", GetNomeBanco()); }
};

}  // namespace

namespace cob {
void RegistrarCob745(const RegistrarBanco& r) { Registrar<TBanco745>(r, "745"); }
}  // namespace cob

}  // namespace boleto
