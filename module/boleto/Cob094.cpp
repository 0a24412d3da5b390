// Bank 094: Finaxis. Rule P over wallet and own number; no files.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco094 : public SemArquivos<TBancoClasse> {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Banco FINAXIS"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        return RegraP(Z(t.Carteira, 2) + Z(t.NossoNumero, 10));
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        return Z(t.Cedente.CodigoCedente, 12) + Z(t.NossoNumero, 10) + Z(t.Carteira, 2) + QLatin1Char('3');
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        c.Z(t.Cedente.CodigoCedente, 12).Z(t.NossoNumero, 10).Z(t.Carteira, 2).Literal("3");
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        const QString& cod = t.Cedente.CodigoCedente;
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + u'-' + conta.DigitoAgencia + u'/' +
                                Z(cod, LarguraCedente(cod)) + u'-' + t.Cedente.DigitoCodigoCedente;
        ANossoNumero = Z(t.NossoNumero.left(10), 10) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 2);
        AEspecieDocumento = QStringLiteral("DM");
        UsoBanco7(conta, AUsoBanco);
    }
};

}  // namespace

namespace cob {
void RegistrarCob094(const RegistrarBanco& r) { Registrar<TBanco094>(r, "094"); }
}  // namespace cob

}  // namespace boleto
