// Bank 021: Banestes. The free field is the ASBACE key, kept on the title as ChaveASBACE.
#include "module/boleto/CobComum.h"

namespace boleto {

namespace cob021 {
int PrimeiroDigitoChaveASBACE(QStringView texto) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        int p = digitos::Valor(texto[i]) * peso;
        if (p > 9) p -= 9;
        soma += p;
        peso = 3 - peso;
    }
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

int SegundoDigitoChaveASBACE(QStringView texto, int& d1) {
    // d1 sits at weight 2, so each new d1 changes the remainder; ten rounds bound the walk.
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        const QString comD1 = texto.toString() + cob::Dig(d1);
        const int r = digitos::SomaModulo11(comD1, 7) % 11;
        if (r != 1) return r == 0 ? 0 : 11 - r;
        d1 = (d1 + 1) % 10;
    }
    throw base::Exception(QStringLiteral("Dígitos da chave ASBACE não convergem para %1").arg(texto));
}

bool DigitosChaveASBACE(const std::uint8_t* digitos23, int& d1, int& d2) {
    std::uint8_t comD1[24];
    std::copy_n(digitos23, 23, comD1);
    d1 = digitos::Modulo10(digitos23, 23);  // weights 2,1 with products' digits summed
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        comD1[23] = std::uint8_t(d1);
        const int r = digitos::SomaModulo11(comD1, 24, 7) % 11;
        if (r != 1) {
            d2 = r == 0 ? 0 : 11 - r;
            return true;
        }
        d1 = (d1 + 1) % 10;
    }
    return false;
}

QString DigitosChaveASBACE(QStringView texto) {
    int d1 = PrimeiroDigitoChaveASBACE(texto);
    const int d2 = SegundoDigitoChaveASBACE(texto, d1);
    return QString(cob::Dig(d1)) + cob::Dig(d2);
}
}  // namespace cob021

namespace {
using namespace cob;

class TBanco021 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("BANESTES"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        const TCampo nn = Z(t.NossoNumero, 8);
        const QChar d1 = Dig(digitos::Modulo11(nn, 9));
        return QString(d1) + Dig(digitos::Modulo11(nn + d1, 10));
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        QString r = Z(t.NossoNumero, 8) + Z(QString(conta.NumeroConta + conta.DigitoConta).left(11), 11) +
                    QLatin1String("4021");
        r += cob021::DigitosChaveASBACE(r);
        return r;
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        // The first 11 characters of account and digit joined, then fitted.
        QChar conta11[11];
        const qsizetype n1 = qMin<qsizetype>(conta.NumeroConta.size(), 11);
        const qsizetype n2 = qMin<qsizetype>(conta.DigitoConta.size(), 11 - n1);
        std::copy_n(conta.NumeroConta.constData(), n1, conta11);
        std::copy_n(conta.DigitoConta.constData(), n2, conta11 + n1);
        c.Z(t.NossoNumero, 8).Z(QStringView(conta11, n1 + n2), 11).Literal("4021");
        if (!c.Valido()) return false;
        int d1 = 0, d2 = 0;
        if (!cob021::DigitosChaveASBACE(c.Dados(), d1, d2)) return false;
        c.Digito(d1).Digito(d2);
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente =
            Z(conta.CodigoAgencia, 4) + u'/' + Z(t.Cedente.CodigoCedente, 11) + u'-' + t.Cedente.DigitoCodigoCedente;
        ANossoNumero = Z(t.NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco.trimmed();
    }
    bool GerarRemessa(TCobranca&, QStringList&) const override { RemessaIndisponivel("021", GetNomeBanco()); }
    bool LerRetorno(TCobranca&, const QStringList&) const override { RetornoIndisponivel("021", GetNomeBanco()); }
};

}  // namespace

namespace cob {
void RegistrarCob021(const RegistrarBanco& r) { Registrar<TBanco021>(r, "021"); }
}  // namespace cob

}  // namespace boleto
