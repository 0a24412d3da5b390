// Bank 237: Bradesco, also serving bank 229. The own number and free field depend on the correspondent bank through which the account issues; no files.
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

// Own number of an account issuing through Safra (422): wallet, the year of issue and the
// own number with its own digit.
QString nossoNumeroSafra(const TTitulo& t) {
    const TCampo nn8 = Z(t.NossoNumero, 8);
    return AnoCorrente2() + nn8 + Dig(digitos::Modulo11Alternativo(nn8, 9));
}

class TBanco237 : public SemArquivos<TBancoClasse> {
public:
    QString GetNomeBanco() const override { return QStringLiteral("BRADESCO S.A."); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        const TCampo cart = Z(t.Carteira, 2);
        if (conta.BancoCorrespondente == QLatin1String("320"))
            return RegraP(cart + Z(conta.CodigoAgenciaCorrespondente, 2) + Z(t.NossoNumero, 9));
        if (conta.BancoCorrespondente == QLatin1String("422")) return RegraP(cart + nossoNumeroSafra(t));
        return RegraP(cart + Z(t.NossoNumero, 11));
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        const QString& corresp = conta.BancoCorrespondente;
        QString r = Z(conta.CodigoAgencia, 4) + Z(t.Carteira, 2);
        if (corresp == QLatin1String("422")) {
            r += nossoNumeroSafra(t);
            r += Z(conta.NumeroConta, 7).view();
        } else if (corresp == QLatin1String("229") || corresp == QLatin1String("707")) {
            r += Z(t.NossoNumero, 11).view();
            r += Z(t.Cedente.CodigoCedente, 7).view();
        } else {
            r += Z(t.NossoNumero, 11).view();
            r += Z(conta.NumeroConta, 7).view();
        }
        r += QLatin1Char('0');
        return r;
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        const QString& corresp = conta.BancoCorrespondente;
        c.Z(conta.CodigoAgencia, 4).Z(t.Carteira, 2);
        if (corresp == QLatin1String("422")) {
            TCampoDigitos nn;
            nn.Z(t.NossoNumero, 8);
            c.Texto(AnoCorrente2()).Parte(nn).Digito(digitos::Modulo11Alternativo(nn.Dados(), nn.Tamanho(), 9));
            c.Z(conta.NumeroConta, 7);
        } else if (corresp == QLatin1String("229") || corresp == QLatin1String("707")) {
            c.Z(t.NossoNumero, 11).Z(t.Cedente.CodigoCedente, 7);
        } else {
            c.Z(t.NossoNumero, 11).Z(conta.NumeroConta, 7);
        }
        c.Literal("0");
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        const QString& cod = t.Cedente.CodigoCedente;
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + u'-' + conta.DigitoAgencia + u'/' +
                                Z(cod, LarguraCedente(cod)) + u'-' + t.Cedente.DigitoCodigoCedente;
        if (conta.BancoCorrespondente.isEmpty() && conta.NossoNumeroRegraPadrao == 1) {
            ANossoNumero = Z(t.Carteira, 3) + u'/' + Z(t.NossoNumero.left(4), 4) + u'/' + Z(t.NossoNumero, 7) + u'-' +
                           CalcularDigitoNossoNumero(t);
            ACarteira = Z(t.Carteira, 3);
            UsoBanco7(conta, AUsoBanco);
        } else if (conta.BancoCorrespondente == QLatin1String("422")) {
            ANossoNumero = Z(t.Carteira, 2) + u'/' + AnoCorrente2() + Z(t.NossoNumero, 8) +
                           Modulo11Alternativo(t.NossoNumero, 9, false) + u'-' + CalcularDigitoNossoNumero(t);
            ACarteira = Z(t.Carteira, 2);
            AUsoBanco = conta.UsoBanco.trimmed();
            if (AUsoBanco.isEmpty()) AUsoBanco = QStringLiteral("CIP130");
        } else {
            ANossoNumero = Z(t.Carteira, 2) + u'/' + Z(t.NossoNumero, 11) + u'-' + CalcularDigitoNossoNumero(t);
            ACarteira = Z(t.Carteira, 2);
            AUsoBanco = conta.UsoBanco;
        }
        AEspecieDocumento = QStringLiteral("DM");
    }
};

}  // namespace

namespace cob {
void RegistrarCob237(const RegistrarBanco& r) { Registrar<TBanco237>(r, "237"); }
}  // namespace cob

}  // namespace boleto
