// Bank 033: Santander. Own numbers longer than 7 characters take the 12-digit form.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

bool nossoNumeroLongo(const TTitulo& t) { return t.NossoNumero.size() > 7; }

class TBanco033 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Santander"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        return Modulo11(Z(t.NossoNumero, nossoNumeroLongo(t) ? 12 : 7), 9, false);
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        QString r = QLatin1Char('9') + Z(t.Cedente.CodigoCedente, 7);
        if (nossoNumeroLongo(t)) r += Z(t.NossoNumero, 12).view();
        else r += QLatin1String("00000") + Z(t.NossoNumero, 7);
        r += CalcularDigitoNossoNumero(t);
        r += QLatin1Char('0');
        r += Z(t.Carteira, 3).view();
        return r;
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const bool longo = nossoNumeroLongo(t);
        c.Literal("9").Z(t.Cedente.CodigoCedente, 7);
        if (longo) c.Z(t.NossoNumero, 12);
        else c.Literal("00000").Z(t.NossoNumero, 7);
        c.Digito(longo ? c.Modulo11(8, 12, 9) : c.Modulo11(13, 7, 9)).Literal("0").Z(t.Carteira, 3);
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        const QString& cod = t.Cedente.CodigoCedente;
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + u'/' + Z(cod, cod.size() > 7 ? 9 : 7);
        ANossoNumero = Z(t.NossoNumero, nossoNumeroLongo(t) ? 12 : 7) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco.trimmed();
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("033", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("033", GetNomeBanco()); }
};

}  // namespace

namespace cob {
void RegistrarCob033(const RegistrarBanco& r) { Registrar<TBanco033>(r, "033"); }
}  // namespace cob

}  // namespace boleto
