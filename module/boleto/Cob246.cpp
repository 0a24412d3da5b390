// Bank 246: ABC do Brasil. The 707 family's digit and free field; files not available.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco246 : public TBancoFamilia707 {
public:
    QString GetNomeBanco() const override { return QStringLiteral("ABC do Brasil"); }
    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente =
            Z(conta.CodigoAgencia, 5) + u'/' + Z(t.Cedente.CodigoCedente, 8) + t.Cedente.DigitoCodigoCedente;
        ANossoNumero = Z(conta.CodigoAgencia, 4) + Z(conta.DigitoAgencia, 1) + u'/' + Z(t.Carteira, 3) + u'/' +
                       Z(t.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco.trimmed();
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("246", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("246", GetNomeBanco()); }
};

}  // namespace

namespace cob {
void RegistrarCob246(const RegistrarBanco& r) { Registrar<TBanco246>(r, "246"); }
}  // namespace cob

}  // namespace boleto
