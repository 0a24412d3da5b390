// Bank 004: Banco do Nordeste.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco004 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("BANCO DO NORDESTE"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override { return Modulo11(Z(t.NossoNumero, 7), 9, false); }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        return Z(conta.CodigoAgencia, 4) + Z(conta.NumeroConta, 7) + Z(conta.DigitoConta, 1) + Z(t.NossoNumero, 7) +
               Z(CalcularDigitoNossoNumero(t), 1) + Z(t.Carteira, 2) + QLatin1String("000");
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        c.Z(conta.CodigoAgencia, 4).Z(conta.NumeroConta, 7).Z(conta.DigitoConta, 1).Z(t.NossoNumero, 7);
        c.Digito(c.Modulo11(12, 7, 9)).Z(t.Carteira, 2).Literal("000");
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + u'-' + conta.DigitoAgencia + u'/' +
                                Z(t.Cedente.CodigoCedente, 7) + u'-' + t.Cedente.DigitoCodigoCedente;
        ANossoNumero = Z(t.NossoNumero, 7) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco.trimmed();
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("004", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("004", GetNomeBanco()); }
};

}  // namespace

namespace cob {
void RegistrarCob004(const RegistrarBanco& r) { Registrar<TBanco004>(r, "004"); }
}  // namespace cob

}  // namespace boleto
