// Bank 001: Banco do Brasil. A 7-character agreement selects the 17-digit own number.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

bool convenio7(const TTitulo& t) { return t.Cedente.CodigoConvenio.size() == 7; }

class TBanco001 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Banco do Brasil SA"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        return Modulo11(Z(t.NossoNumero, convenio7(t) ? 17 : 11), 9, false);
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        if (convenio7(t)) return QLatin1String("000000") + Z(t.NossoNumero, 17) + Z(t.Carteira, 2);
        return Z(t.NossoNumero, 11) + Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Cedente.CodigoCedente, 8) +
               Z(t.Carteira, 2);
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        if (convenio7(t)) c.Literal("000000").Z(t.NossoNumero, 17).Z(t.Carteira, 2);
        else c.Z(t.NossoNumero, 11).Z(t.Cedente.ContaBancaria.CodigoAgencia, 4).Z(t.Cedente.CodigoCedente, 8).Z(t.Carteira, 2);
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + u'-' + conta.DigitoAgencia + u'/' +
                                Z(t.Cedente.CodigoCedente, 8) + u'-' + t.Cedente.DigitoCodigoCedente;
        ANossoNumero = Z(t.NossoNumero, convenio7(t) ? 17 : 11);
        if (conta.ImprimirDigitoBoleto == 1) ANossoNumero += u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco.trimmed();
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("001", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("001", GetNomeBanco()); }
};

}  // namespace

namespace cob {
void RegistrarCob001(const RegistrarBanco& r) { Registrar<TBanco001>(r, "001"); }
}  // namespace cob

}  // namespace boleto
