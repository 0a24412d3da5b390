// Bank 643: Pine. The 707 family's digit and free field; files not available.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco643 : public TBancoFamilia707 {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Banco Pine S/A"); }
    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + u'/' + Z(t.Cedente.CodigoCedente, 7);
        // The bank prints its digit right after the own number, with no hyphen.
        ANossoNumero = Z(conta.CodigoAgencia, 4) + u'/' + Z(t.Carteira, 3) + u'/' + Z(t.NossoNumero, 10) +
                       CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco;
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("643", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("643", GetNomeBanco()); }
};

}  // namespace

namespace cob {
void RegistrarCob643(const RegistrarBanco& r) { Registrar<TBanco643>(r, "643"); }
}  // namespace cob

}  // namespace boleto
