// Bank 457: UY3. Bradesco's layout (wallet, own number, account) and rule P; no files.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco457 : public SemArquivos<TBancoClasse> {
public:
    QString GetNomeBanco() const override { return QStringLiteral("UY3"); }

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
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + u'-' + conta.DigitoAgencia + u'/' +
                                Z(cod, LarguraCedente(cod)) + u'-' + t.Cedente.DigitoCodigoCedente;
        ANossoNumero = Z(t.Carteira, 2) + u'/' + Z(t.NossoNumero, 11) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco;
    }
};

}  // namespace

namespace cob {
void RegistrarCob457(const RegistrarBanco& r) { Registrar<TBanco457>(r, "457"); }
}  // namespace cob

}  // namespace boleto
