// Bank 275: Banco Real (old code). Its file messages name code 356, the bank it became.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco275 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Banco Real S.A."); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        return Modulo10(Z(t.NossoNumero, 15) + Z(conta.CodigoAgencia, 4) + Z(conta.NumeroConta, 7));
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        return Z(conta.CodigoAgencia, 4) + Z(conta.NumeroConta, 7) + Z(conta.DigitoConta, 1) + Z(t.NossoNumero, 13);
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        c.Z(conta.CodigoAgencia, 4).Z(conta.NumeroConta, 7).Z(conta.DigitoConta, 1).Z(t.NossoNumero, 13);
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + u'/' + Z(conta.NumeroConta, 7) + u'-' + conta.DigitoConta;
        ANossoNumero = Z(t.NossoNumero, 15) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 1);
        AEspecieDocumento.clear();
        AUsoBanco = conta.UsoBanco.trimmed();
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("356", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("356", GetNomeBanco()); }
};

}  // namespace

namespace cob {
void RegistrarCob275(const RegistrarBanco& r) { Registrar<TBanco275>(r, "275"); }
}  // namespace cob

}  // namespace boleto
