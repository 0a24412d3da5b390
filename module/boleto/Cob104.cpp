// Bank 104: Caixa Econômica Federal. Its CNAB240 and CNAB400 files come with the file layer.
#include "module/boleto/ArquivoCnab.h"
#include "module/boleto/CobComum.h"

namespace boleto {
namespace {
using namespace cob;

// The document kinds the bank prints.
QString especie104(TEspecieDocumento e, const QString& padrao) {
    switch (e) {
    case edApoliceSeguro: return QStringLiteral("AP");
    case edCheque: return QStringLiteral("CH");
    case edDuplicataMercantil: return QStringLiteral("DM");
    case edDuplicataMercantialIndicacao: return QStringLiteral("DMI");
    case edDuplicataRural: return QStringLiteral("DR");
    case edDuplicataServico: return QStringLiteral("DS");
    case edDuplicataServicoIndicacao: return QStringLiteral("DSI");
    case edFatura: return QStringLiteral("FAT");
    case edLetraCambio: return QStringLiteral("LC");
    case edMensalidadeEscolar: return QStringLiteral("ME");
    case edNotaCreditoComercial: return QStringLiteral("NCC");
    case edNotaCreditoExportacao: return QStringLiteral("NCE");
    case edNotaCreditoIndustrial: return QStringLiteral("NCI");
    case edNotaCreditoRural: return QStringLiteral("NCR");
    case edNotaDebito: return QStringLiteral("ND");
    case edNotaPromissoria: return QStringLiteral("NP");
    case edNotaPromissoriaRural: return QStringLiteral("NPR");
    case edNotaSeguro: return QStringLiteral("NS");
    case edParcelaConsorcio: return QStringLiteral("PC");
    case edRecibo: return QStringLiteral("RC");
    case edTriplicataMercantil: return QStringLiteral("TM");
    case edTriplicataServico: return QStringLiteral("TS");
    case edAluguel:
    case edContrato:
    case edContribuicaoConfederativa:
    case edCosseguros:
    case edDividaAtivaEstado:
    case edDividaAtivaMunicipio:
    case edDividaAtivaUniao:
    case edOutros:
    case edWarrant: return {};
    }
    return padrao;
}

class TBanco104 : public TBancoClasse {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Caixa Econ. Federal"); }

    QString CalcularDigitoNossoNumero(const TTitulo& t) const override {
        return Modulo11(Z(t.NossoNumero, 17), 9, false);
    }

    QString GetCampoLivreCodigoBarra(const TTitulo& t) const override {
        const TCedente& c = t.Cedente;
        const TCampo n = Z(t.NossoNumero, 17);
        QString r = c.Cedente7posicoes ? Z(c.CodigoCedente, 7).toString()
                                      : QString(Z(c.CodigoCedente, 6) + Z(c.DigitoCodigoCedente, 1));
        // The own number's two leading constants (kind of collection, issuer) sit between its parts.
        r += QStringView(n).mid(2, 3);
        r += n[0];
        r += QStringView(n).mid(5, 3);
        r += n[1];
        r += QStringView(n).mid(8, 9);
        r += Modulo11(r, 9, false);
        return r;
    }

    bool CampoLivreDigitos(const TTitulo& t, TCampoDigitos& c) const override {
        const TCedente& ce = t.Cedente;
        if (ce.Cedente7posicoes) c.Z(ce.CodigoCedente, 7);
        else c.Z(ce.CodigoCedente, 6).Z(ce.DigitoCodigoCedente, 1);
        TCampoDigitos n;
        n.Z(t.NossoNumero, 17);
        c.Parte(n, 2, 3).Parte(n, 0, 1).Parte(n, 5, 3).Parte(n, 1, 1).Parte(n, 8, 9);
        c.Digito(c.Modulo11(9));
        return true;
    }

    void FormatarBoleto(const TTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TContaBancaria& conta = t.Cedente.ContaBancaria;
        AAgenciaCodigoCedente = Z(conta.CodigoAgencia, 4) + u'/' +
                                Z(t.Cedente.CodigoCedente, t.Cedente.Cedente7posicoes ? 7 : 6) + u'-' +
                                t.Cedente.DigitoCodigoCedente;
        ANossoNumero = Z(t.NossoNumero, 17) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = EsqBrancos(t.Carteira, 2);
        AEspecieDocumento = especie104(t.EspecieDocumento, AEspecieDocumento);
        AUsoBanco = conta.UsoBanco.trimmed();
    }

    bool GerarRemessa(TCobranca& c, QStringList& r) const override { return cnab::b104::GerarRemessa(c, r); }
    bool LerRetorno(TCobranca& c, const QStringList& r) const override { return cnab::b104::LerRetorno(c, r); }
};

}  // namespace

namespace cob {
void RegistrarCob104(const RegistrarBanco& r) { Registrar<TBanco104>(r, "104"); }
}  // namespace cob

}  // namespace boleto
