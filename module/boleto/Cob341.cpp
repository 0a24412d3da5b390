// Bank 341: Itaú. Its CNAB400 remittance and return files come with the file layer.
#include "module/boleto/ArquivoCnab.h"
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco341 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Banco Itaú S.A."); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        return Modulo10(Z(conta.CodigoAgencia, 4) + Z(conta.NumeroConta, 5) + Z(t.Carteira, 3) + Z(t.NossoNumero, 8));
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        const TCampo ag = Z(conta.CodigoAgencia, 4);
        const TCampo cc = Z(conta.NumeroConta, 5);
        const TCampo cart = Z(t.Carteira, 3);
        const TCampo nn = Z(t.NossoNumero, 8);
        return cart + nn + Modulo10(ag + cc + cart + nn) + ag + cc + Modulo10(ag + cc) + QLatin1String("000");
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        TCampoDigitos b;  // agency, account, wallet, own number
        b.Z(conta.CodigoAgencia, 4).Z(conta.NumeroConta, 5).Z(t.Carteira, 3).Z(t.NossoNumero, 8);
        c.Parte(b, 9, 11).Digito(b.Modulo10()).Parte(b, 0, 9).Digito(b.Modulo10(0, 9)).Literal("000");
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente =
            Z(conta.CodigoAgencia, 4) + u'/' + Z(t.Cedente.CodigoCedente, 5) + u'-' + t.Cedente.DigitoCodigoCedente;
        ANossoNumero = Z(t.Carteira, 3) + u'/' + Z(t.NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco.trimmed();
    }

    bool GerarRemessa(TCobranca& c, QStringList& r) const override {
        return cnab::GerarRemessaCnab400Itau("341", GetNomeBanco(), c, r);
    }
    bool LerRetorno(TCobranca& c, const QStringList& r) const override {
        return cnab::LerRetornoCnab400Itau("341", GetNomeBanco(), c, r);
    }
};

}  // namespace

namespace cob {
void RegistrarCob341(const RegistrarBanco& r) { Registrar<TBanco341>(r, "341"); }
}  // namespace cob

}  // namespace boleto
