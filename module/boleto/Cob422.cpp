// Bank 422: Safra.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco422 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Banco Safra"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        return Modulo11Alternativo(Z(t.NossoNumero, 8), 9, false);
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        return QLatin1Char('7') + Z(conta.CodigoAgencia, 5) + Z(conta.NumeroConta, 8) +
               Z(t.Cedente.DigitoCodigoCedente, 1) + Z(t.NossoNumero, 8) + Z(CalcularDigitoNossoNumero(t), 1) +
               QLatin1Char('2');
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        c.Literal("7").Z(conta.CodigoAgencia, 5).Z(conta.NumeroConta, 8).Z(t.Cedente.DigitoCodigoCedente, 1);
        c.Z(t.NossoNumero, 8);
        c.Digito(digitos::Modulo11Alternativo(c.Dados() + 15, 8, 9)).Literal("2");
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 5) + u'/' + Z(t.Cedente.CodigoCedente, 8) + u'-' +
                                Z(t.Cedente.DigitoCodigoCedente, 1);
        ANossoNumero = Z(t.NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco.trimmed();
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("422", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("422", GetNomeBanco()); }
};

}  // namespace

namespace cob {
void RegistrarCob422(const RegistrarBanco& r) { Registrar<TBanco422>(r, "422"); }
}  // namespace cob

}  // namespace boleto
