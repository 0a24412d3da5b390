// Bank 604: Industrial do Brasil. The 707 family's digit and free field; files not available.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco604 : public TBancoFamilia707 {
public:
    QString GetNomeBanco() const override { return QStringLiteral("BANCO INDUSTRIAL DO BRASIL"); }
    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + Z(conta.DigitoAgencia, 1) + u'/' +
                                Z(t.Cedente.CodigoCedente, 8) + Z(t.Cedente.DigitoCodigoCedente, 1);
        ANossoNumero = Z(conta.CodigoAgencia, 4) + Z(conta.DigitoAgencia, 1) + u'/' + Z(t.Carteira, 3) + u'/' +
                       Z(t.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco.trimmed();
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("604", GetNomeBanco()); }
    // The bank's reader reports with the word "remessa".
    bool LerRetorno(TCobranca&, const QStringList&) const override {
        RetornoIndisponivel("604", GetNomeBanco(), true);
    }
};

}  // namespace

namespace cob {
void RegistrarCob604(const RegistrarBanco& r) { Registrar<TBanco604>(r, "604"); }
}  // namespace cob

}  // namespace boleto
