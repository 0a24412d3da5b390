// Bank 653: Indusval - Voiter. Its CNAB400 files (the same as bank 341's) come with the file layer.
#include "module/boleto/ArquivoCnab.h"
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

class TBanco653 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Banco Indusval S. A. - Voiter"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override { return Modulo10(Z(t.NossoNumero, 8)); }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        return QLatin1String("30000") + Z(t.NossoNumero, 8) + Z(t.Cedente.CodigoEmpresaBanco, 8) +
               QLatin1String("0000");
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        c.Literal("30000").Z(t.NossoNumero, 8).Z(t.Cedente.CodigoEmpresaBanco, 8).Literal("0000");
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente =
            Z(conta.CodigoAgencia, 4) + u'/' + Z(t.Cedente.CodigoCedente, 9) + u'-' + t.Cedente.DigitoCodigoCedente;
        ANossoNumero = Z(t.NossoNumero, 8);
        ACarteira = Z(t.Carteira, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco.trimmed();
    }

    bool GerarRemessa(TCobranca& c, QStringList& r) const override {
        return cnab::GerarRemessaCnab400Itau("653", GetNomeBanco(), c, r);
    }
    bool LerRetorno(TCobranca& c, const QStringList& r) const override {
        return cnab::LerRetornoCnab400Itau("653", GetNomeBanco(), c, r);
    }
};

}  // namespace

namespace cob {
void RegistrarCob653(const RegistrarBanco& r) { Registrar<TBanco653>(r, "653"); }
}  // namespace cob

}  // namespace boleto
