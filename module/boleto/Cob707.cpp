// Bank 707: Daycoval. Check digit and free field of the 707 family; no files.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco707 : public SemArquivos<TBancoFamilia707> {
public:
    QString GetNomeBanco() const override { return QStringLiteral("DAYCOVAL"); }
    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + u'-' + conta.DigitoAgencia + u'/' +
                                Z(t.Cedente.CodigoCedente, 7) + u'-' + t.Cedente.DigitoCodigoCedente;
        ANossoNumero = Z(conta.CodigoAgencia, 4) + conta.DigitoAgencia + u'/' + Z(t.Carteira, 3) + u'/' +
                       Z(t.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco;
    }
};

}  // namespace

namespace cob {
void RegistrarCob707(const RegistrarBanco& r) { Registrar<TBanco707>(r, "707"); }
}  // namespace cob

}  // namespace boleto
