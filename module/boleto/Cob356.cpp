// Bank 356: Banco Real ABN AMRO. The free field carries the bank's "digitão" over own number, agency and account.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco356 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Banco Real ABN AMRO"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        return Modulo10(Z(t.NossoNumero, 15) + Z(conta.CodigoAgencia, 4) + Z(conta.NumeroConta, 7));
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        const TCampo ag = Z(conta.CodigoAgencia, 4);
        const TCampo cc = Z(conta.NumeroConta, 7);
        const TCampo nn = Z(t.NossoNumero, 13);
        return ag + cc + Modulo10(nn + ag + cc) + nn;
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        TCampoDigitos nn, dv;
        nn.Z(t.NossoNumero, 13);
        c.Z(conta.CodigoAgencia, 4).Z(conta.NumeroConta, 7);
        dv.Parte(nn).Parte(c);
        c.Digito(dv.Modulo10()).Parte(nn);
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        const TCampo ag = Z(conta.CodigoAgencia, 4);
        const TCampo cc = Z(conta.NumeroConta, 7);
        AAgenciaCodigoCedente = ag + u'/' + cc + u'-' + Modulo10(Z(t.NossoNumero, 7) + ag + cc);
        ANossoNumero = Z(t.NossoNumero, 7);
        ACarteira = Z(t.Carteira, 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco.trimmed();
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("356", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("356", GetNomeBanco()); }
};

}  // namespace

namespace cob {
void RegistrarCob356(const RegistrarBanco& r) { Registrar<TBanco356>(r, "356"); }
}  // namespace cob

}  // namespace boleto
