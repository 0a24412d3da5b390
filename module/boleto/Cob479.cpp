// Bank 479: BankBoston.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco479 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Bank Boston"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override { return Modulo11(Z(t.NossoNumero, 8), 9, false); }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        return Z(t.Cedente.CodigoCedente, 9) + Z(t.NossoNumero, 14) + CalcularDigitoNossoNumero(t) + QLatin1Char('8');
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        // The own number's digit covers its last 8 digits, the tail of the 14 written.
        c.Z(t.Cedente.CodigoCedente, 9).Z(t.NossoNumero, 14);
        c.Digito(c.Modulo11(15, 8, 9)).Literal("8");
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente = conta.CodigoAgencia + u'/' + t.Cedente.CodigoCedente;
        ANossoNumero = Brancos(t.NossoNumero, 14) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = EsqBrancos(t.Carteira, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco.trimmed();
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("479", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("479", GetNomeBanco()); }
};

}  // namespace

namespace cob {
void RegistrarCob479(const RegistrarBanco& r) { Registrar<TBanco479>(r, "479"); }
}  // namespace cob

}  // namespace boleto
