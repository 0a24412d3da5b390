// Bank 756: Sicoob. The own-number digit weighs 3, 1, 9, 7 from the left.
#include "module/boleto/CobComum.h"

namespace boleto {

namespace cob756 {
QString CalcularDigitoPesos3197(QStringView agencia, QStringView cliente, QStringView nossoNumero) {
    const QString texto = cob::Z(agencia, 4) + cob::Z(cliente, 10) + cob::Z(nossoNumero, 7);
    static constexpr int kPesos[4] = {3, 1, 9, 7};
    int soma = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) soma += digitos::Valor(texto[i]) * kPesos[i % 4];
    const int d = 11 - soma % 11;
    return QString(cob::Dig(d > 9 ? 0 : d));
}

int DigitoPesos3197(const std::uint8_t* digitos21) {
    static constexpr int kPesos[4] = {3, 1, 9, 7};
    int soma = 0;
    for (int i = 0; i < 21; ++i) soma += digitos21[i] * kPesos[i % 4];
    const int d = 11 - soma % 11;
    return d > 9 ? 0 : d;
}
}  // namespace cob756

namespace {
using namespace cob;

class TBanco756 : public SemArquivos<TBancoClasse> {
public:
    QString GetNomeBanco() const override { return QStringLiteral("SICOOB"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        return cob756::CalcularDigitoPesos3197(Z(t.Cedente.ContaBancaria.CodigoAgencia, 4),
                                               QString(Z(t.Cedente.CodigoCedente, 9) + Z(t.Cedente.DigitoCodigoCedente, 1)),
                                               Z(t.NossoNumero, 7));
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        return Z(t.Carteira, 1) + Z(conta.CodigoAgencia, 4) + Z(t.Carteira, 2) +
               Z(SemZerosAEsquerda(t.Cedente.CodigoCedente), 6) + Z(t.Cedente.DigitoCodigoCedente, 1) +
               Z(t.NossoNumero, 7) + Z(CalcularDigitoNossoNumero(t), 1) + EsqZeros(t.Parcela, 3);
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        const TCedente& ced = t.Cedente;
        TCampoDigitos p;  // agency, client (code and digit), own number: weights 3,1,9,7
        p.Z(conta.CodigoAgencia, 4).Z(ced.CodigoCedente, 9).Z(ced.DigitoCodigoCedente, 1).Z(t.NossoNumero, 7);
        if (!p.Valido()) return false;
        c.Z(t.Carteira, 1).Z(conta.CodigoAgencia, 4).Z(t.Carteira, 2).Z(SemZerosAEsquerdaVista(ced.CodigoCedente), 6);
        c.Z(ced.DigitoCodigoCedente, 1).Z(t.NossoNumero, 7).Digito(cob756::DigitoPesos3197(p.Dados()));
        c.EsqZ(t.Parcela, 3);
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + u'/' + Z(SemZerosAEsquerda(t.Cedente.CodigoCedente), 6) +
                                t.Cedente.DigitoCodigoCedente;
        ANossoNumero = Z(t.NossoNumero, 7);
        if (conta.ImprimirDigitoBoleto == 1) ANossoNumero += u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Z(t.Carteira, 1);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = conta.UsoBanco.trimmed();
    }
};

}  // namespace

namespace cob {
void RegistrarCob756(const RegistrarBanco& r) { Registrar<TBanco756>(r, "756"); }
}  // namespace cob

}  // namespace boleto
