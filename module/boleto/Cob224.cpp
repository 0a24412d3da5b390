// Bank 224: Fibra. The 707 family's digit and free field; no files.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco224 : public SemArquivos<TBancoFamilia707> {
public:
    QString GetNomeBanco() const override { return QStringLiteral("BANCO FIBRA"); }
    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente =
            Z(conta.CodigoAgencia, 4) + u'/' + Z(t.Cedente.CodigoCedente, 9) + t.Cedente.DigitoCodigoCedente;
        ANossoNumero = Z(conta.CodigoAgencia, 4) + u'/' + Z(t.Carteira, 3) + u'/' + Z(t.NossoNumero, 10) + u'-' +
                       CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco;
    }
};

}  // namespace

namespace cob {
void RegistrarCob224(const RegistrarBanco& r) { Registrar<TBanco224>(r, "224"); }
}  // namespace cob

}  // namespace boleto
