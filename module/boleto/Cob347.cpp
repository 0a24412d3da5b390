// Bank 347: Sudameris.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

// The document kind codes the bank prints.
QString especie347(TEspecieDocumento e) {
    switch (e) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: return QStringLiteral("01");
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: return QStringLiteral("08");
    case edNotaSeguro: return QStringLiteral("03");
    case edRecibo: return QStringLiteral("05");
    default: return {};
    }
}

class TBanco347 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("SUDAMERIS"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        return Modulo11(Z(t.Carteira, 2) + Z(t.NossoNumero, 6), 9, false);
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TCampo ag = Z(t.Cedente.ContaBancaria.CodigoAgencia, 4);
        const TCampo cod = Z(t.Cedente.CodigoCedente, 7);
        const TCampo nn = Z(t.NossoNumero, 13);
        return ag + cod + Modulo10(nn + ag + cod) + nn;
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        TCampoDigitos nn, dv;
        nn.Z(t.NossoNumero, 13);
        c.Z(t.Cedente.ContaBancaria.CodigoAgencia, 4).Z(t.Cedente.CodigoCedente, 7);
        dv.Parte(nn).Parte(c);
        c.Digito(dv.Modulo10()).Parte(nn);
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        const TCampo ag = Z(conta.CodigoAgencia, 4);
        const TCampo cod = Z(t.Cedente.CodigoCedente, 7);
        AAgenciaCodigoCedente = ag + u'.' + cod + u'.' + Modulo10(Z(t.NossoNumero, 13) + ag + cod);
        ANossoNumero = Z(t.NossoNumero, 13);
        ACarteira = EsqBrancos(t.Carteira, 2);
        AEspecieDocumento = especie347(t.EspecieDocumento);
        AUsoBanco = conta.UsoBanco.trimmed();
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("347", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("347", GetNomeBanco(), true); }
};

}  // namespace

namespace cob {
void RegistrarCob347(const RegistrarBanco& r) { Registrar<TBanco347>(r, "347"); }
}  // namespace cob

}  // namespace boleto
