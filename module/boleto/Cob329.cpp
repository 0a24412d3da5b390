// Bank 329: QI SCD. Bradesco's layout (wallet, own number, account) and rule P; no files.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco329 : public SemArquivos<TBancoClasse> {
public:
    QString GetNomeBanco() const override { return QStringLiteral("QI SCD"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        return RegraP(Z(t.Carteira, 2) + Z(t.NossoNumero, 11));
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        return Z(conta.CodigoAgencia, 4) + Z(t.Carteira, 2) + Z(t.NossoNumero, 11) + Z(conta.NumeroConta, 7) +
               QLatin1Char('0');
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        c.Z(conta.CodigoAgencia, 4).Z(t.Carteira, 2).Z(t.NossoNumero, 11).Z(conta.NumeroConta, 7).Literal("0");
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        const QString& cod = t.Cedente.CodigoCedente;
        AAgenciaCodigoCedente =
            Z(conta.CodigoAgencia, 4) + u'/' + Z(cod, LarguraCedente(cod)) + u'-' + t.Cedente.DigitoCodigoCedente;
        ANossoNumero = Z(t.NossoNumero.left(11), 11) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 3);
        AEspecieDocumento = QStringLiteral("DM");
        UsoBanco7(conta, AUsoBanco);
    }
};

}  // namespace

namespace cob {
void RegistrarCob329(const RegistrarBanco& r) { Registrar<TBanco329>(r, "329"); }
}  // namespace cob

}  // namespace boleto
