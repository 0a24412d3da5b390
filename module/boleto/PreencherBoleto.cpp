// Writing a title into a fresh slip form: every value field of the four parts, the captions
// that depend on the bank, the logo, the typeable line and the bar code.
#include "module/boleto/BancoRegistro.h"
#include "module/boleto/Cobranca.h"
#include "module/boleto/CobrancaRotinas.h"
#include "module/boleto/FormularioBoleto.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

namespace boleto {
namespace {

using namespace report;

// A field's component in each part: delivery receipt, payer's receipt, registration slip,
// compensation slip (nullptr where the part has none).
struct TCampoPartes {
    const char* E;
    const char* R;
    const char* F;
    const char* C;
};

QString dataTexto(TDateTime d) { return base::FormatDateTime(QStringLiteral("dd/mm/yyyy"), d); }
QString valorTexto(TCurrency v, const char* mascara = "#,##0.00") {
    return base::FormatFloat(QString::fromLatin1(mascara), double(v.Units()) / double(TCurrency::kEscala));
}
QString maiusculo(const QString& s) { return s.toUpper(); }

constexpr TCampoPartes kNomeBanco{"txtNomeBancoEntrega", "txtNomeBanco", "txtNomeBanco2", "txtNomeBanco3"};
constexpr TCampoPartes kCodigoBanco{"txtCodigoBancoEntrega", "txtCodigoBanco", "txtCodigoBanco2", "txtCodigoBanco3"};
constexpr TCampoPartes kLblLocal{"lblLocalPagamentoEntrega", "lblLocalPagamento", "lblLocalPagamento2", "lblLocalPagamento3"};
constexpr TCampoPartes kLocal{"txtLocalPagamentoEntrega", "txtLocalPagamento", "txtLocalPagamento2", "txtLocalPagamento3"};
constexpr TCampoPartes kVencimento{"txtDataVencimentoEntrega", "txtDataVencimento", "txtDataVencimento2", "txtDataVencimento3"};
constexpr TCampoPartes kNomeCedente{"txtNomeCedenteEntrega", "txtNomeCedente", "txtNomeCedente2", "txtNomeCedente3"};
constexpr TCampoPartes kEnderecoCedente{nullptr, "txtEnderecoCedente", "txtEnderecoCedente2", "txtEnderecoCedente3"};
constexpr TCampoPartes kLblNomeCedente{nullptr, "lblNomeCedente", "lblNomeCedente2", "lblNomeCedente3"};
constexpr TCampoPartes kAgenciaCodigo{"txtAgenciaCodigoCedenteEntrega", "txtAgenciaCodigoCedente",
                                      "txtAgenciaCodigoCedente2", "txtAgenciaCodigoCedente3"};
constexpr TCampoPartes kLblInstrucoes{nullptr, "lblInstrucoes", "lblInstrucoes2", "lblInstrucoes3"};
constexpr TCampoPartes kDataDocumento{nullptr, "txtDataDocumento", "txtDataDocumento2", "txtDataDocumento3"};
constexpr TCampoPartes kNumeroDocumento{"txtNumeroDocumentoEntrega", "txtNumeroDocumento", "txtNumeroDocumento2",
                                        "txtNumeroDocumento3"};
constexpr TCampoPartes kCIP{nullptr, "txtCIP", "txtCip2", "txtCIP3"};
constexpr TCampoPartes kEspecieDocumento{nullptr, "txtEspecieDocumento", "txtEspecieDocumento2", "txtEspecieDocumento3"};
constexpr TCampoPartes kAceite{nullptr, "txtAceite", "txtAceite2", "txtAceite3"};
constexpr TCampoPartes kDataProcessamento{"txtDataProcessamentoEntrega", "txtDataProcessamento", "txtDataProcessamento2",
                                          "txtDataProcessamento3"};
constexpr TCampoPartes kNossoNumero{"txtNossoNumeroEntrega", "txtNossoNumero", "txtNossoNumero2", "txtNossoNumero3"};
constexpr TCampoPartes kUsoBanco{nullptr, "txtUsoBanco", "txtUsoBanco2", "txtUsoBanco3"};
constexpr TCampoPartes kEspecieMoeda{"txtEspecieMoedaEntrega", "txtEspecieMoeda", "txtEspecieMoeda2", "txtEspecieMoeda3"};
constexpr TCampoPartes kQuantidadeMoeda{nullptr, "txtQuantidadeMoeda", "txtQuantidadeMoeda2", "txtQuantidadeMoeda3"};
constexpr TCampoPartes kValorMoeda{nullptr, "txtValorMoeda", "txtValorMoeda2", "txtValorMoeda3"};
constexpr TCampoPartes kValorDocumento{"txtValorDocumentoEntrega", "txtValorDocumento", "txtValorDocumento2",
                                       "txtValorDocumento3"};
constexpr TCampoPartes kCarteira{nullptr, "txtCarteira", "txtCarteira2", "txtCarteira3"};
constexpr TCampoPartes kDescontoAbatimento{nullptr, "txtValorDescontoAbatimento", "txtValorDescontoAbatimento2",
                                           "txtValorDescontoAbatimento3"};
constexpr TCampoPartes kDescontoAbatimentoB{nullptr, "txtValorDescontoAbatimentoB", "txtValorDescontoAbatimentoB2",
                                            "txtValorDescontoAbatimentoB3"};
constexpr TCampoPartes kMoraMulta{nullptr, "txtValorMoraMulta", "txtValorMoraMulta2", "txtValorMoraMulta3"};
constexpr TCampoPartes kOutrosCreditos{nullptr, "txtValorMoraMultaB", "txtValorMoraMultaB2", "txtValorMoraMultaB3"};
constexpr TCampoPartes kValorCobrado{nullptr, "txtValorCobrado", "txtValorCobrado2", "txtValorCobrado3"};
constexpr TCampoPartes kLblOutrasDeducoes{nullptr, "lblOutrasDeducoes", "lblOutrasDeducoes2", "lblOutrasDeducoes3"};
constexpr TCampoPartes kLblOutrosAcrescimos{nullptr, "lblOutrosAcrescimos", "lblOutrosAcrescimos2", "lblOutrosAcrescimos3"};
constexpr TCampoPartes kSacadoNome{"txtSacadoNomeEntrega", "txtSacadoNome", "txtSacadoNome2", "txtSacadoNome3"};
constexpr TCampoPartes kSacadoCPFCGC{nullptr, "txtSacadoCPFCGC", "txtSacadoCPFCGC2", "txtSacadoCPFCGC3"};
constexpr TCampoPartes kSacadoRua{nullptr, "txtSacadoRuaNumeroComplemento", "txtSacadoRuaNumeroComplemento2",
                                  "txtSacadoRuaNumeroComplemento3"};
constexpr TCampoPartes kSacadoCEP{nullptr, "txtSacadoCEPBairroCidadeEstado", "txtSacadoCEPBairroCidadeEstado2",
                                  "txtSacadoCEPBairroCidadeEstado3"};
constexpr TCampoPartes kCodigoBaixa{nullptr, "txtCodigoBaixa", "txtCodigoBaixa2", "txtCodigoBaixa3"};
constexpr TCampoPartes kLblAvalista{nullptr, "lblSacadoAvalista", nullptr, "lblSacadoAvalista3"};
constexpr TCampoPartes kAvalistaNome{nullptr, "txtSacadoAvalistaNome", nullptr, "txtSacadoAvalistaNome3"};
constexpr TCampoPartes kAvalistaCPFCGC{nullptr, "txtSacadoAvalistaCPFCGC", nullptr, "txtSacadoAvalistaCPFCGC3"};
constexpr TCampoPartes kInstrucoes{nullptr, "txtInstrucoes", "txtInstrucoes2", "txtInstrucoes3"};

// Banks whose logo replaces the name in the header; 399 and 356 keep the name beside it.
bool logoSemNome(const QString& codigo) {
    static const char* const kCodigos[] = {"033", "246", "212", "748", "341", "653", "756", "707",
                                           "224", "643", "329", "604", "457", "094"};
    for (const char* c : kCodigos)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

// What each form does differently from the standard fill.
struct TRegras {
    bool AgenciaSo399;         // code 399: the agency and code is the cedent code alone
    bool Instrucoes329Antes;   // code 329: the title's lines before the standard ones
    bool Linhas320;            // correspondent 320: the fiduciary lines
    bool RegrasDoBanco;        // the per-bank header, code label, captions and exceptions
    bool TemNomeBanco;         // the form has bank-name labels
    bool LegendaLocalFixa;     // payment-place captions always "Local de Pagamento"
    bool LegendaLocalDoForm;   // payment-place captions keep the form's texts
    int FonteLocal;            // payment place's font in R, F, C: 0 by code (7 for 001, else 8), -1 unchanged
    bool NomeCedenteSoNaFicha; // the correspondent rules on the registration slip only
    bool EnderecoNaCompensacao;
    bool ChaveASBACE;
    bool InstrucoesCaixa;      // the bank 104 instruction captions
    bool CIP;
    bool LinhaSempre;          // the typeable line always on the payer's receipt (txtLinhaDigitavel4)
    bool SemRegistro;          // the unregistered form: instalment, address lines, its own header and title
};

const TRegras& regras(TModeloBoleto m) {
    static constexpr TRegras kPadrao{true, true, true, true, true, false, false, 0, false, true, false, false, true, false, false};
    static constexpr TRegras k021{false, false, false, false, false, false, true, 8, true, false, true, false, true, false, false};
    static constexpr TRegras k104{false, false, true, false, true, true, false, -1, false, true, false, true, false, true, false};
    static constexpr TRegras kSemRegistro{false, false, false, true, true, false, false, -1, false, false, false, false, false, false, true};
    return m == TModeloBoleto::Banco021 ? k021
           : m == TModeloBoleto::Banco104 ? k104
           : m == TModeloBoleto::SemRegistro ? kSemRegistro
                                             : kPadrao;
}

}  // namespace

void TTitulo::PreencherBoleto(TBoleto& Boleto) {
    const TRegras& r = regras(Boleto.Modelo);
    const TContaBancaria& conta = Cedente.ContaBancaria;
    const QString codigo = conta.Banco.Codigo();
    const QString correspondente = conta.BancoCorrespondente;

    // 1. Working texts.
    const bool hsbcSemRegistro = r.SemRegistro && codigo == QLatin1String("399") && CobrancaRegistrada == 0;
    QString AAgenciaCodigoCedente = (r.AgenciaSo399 && codigo == QLatin1String("399")) || hsbcSemRegistro
                                        ? Cedente.CodigoCedente
                                        : conta.CodigoAgencia + u'/' + Cedente.CodigoCedente;
    QString ACarteira = Carteira;
    QString AEspecieDocumento;
    QString AUsoBanco;
    const QString CIP = conta.CIP;

    // 2. The own number must be a number other than zero.
    if (NossoNumero.isEmpty() || base::StrToFloat(NossoNumero) == 0)
        throw base::Exception(QStringLiteral("Nosso Número em branco ou Inválido (") + NossoNumero + QStringLiteral(")!"));
    // 3.
    QString ANossoNumero = conta.ImprimirDigitoBoleto == 1 && !hsbcSemRegistro
                               ? NossoNumero + u'-' + CalcularDigitoNossoNumero()
                               : NossoNumero;
    // 4. The bank's own formatting, when it has one.
    FormatarBoletoDoBanco(*this, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento, AUsoBanco);

    // 5. Instruction lines.
    QStringList instrucoes;
    const bool antes = r.Instrucoes329Antes && codigo == QLatin1String("329");
    if (antes) instrucoes << Instrucoes;
    if (GeraObsevacaoPadraoVariaveis == 1) {
        const auto rs = [](TCurrency v) { return valorTexto(v, "R$ #,##0.00"); };
        if (DataProtesto != 0) instrucoes << QStringLiteral("Protestar em ") + dataTexto(DataProtesto);
        if (!ValorAbatimento.IsZero())
            instrucoes << QStringLiteral("Conceder abatimento de ") + rs(ValorAbatimento) +
                              QStringLiteral(" para pagamento até ") +
                              dataTexto(DataAbatimento != 0 ? DataAbatimento : DataVencimento);
        if (!ValorDesconto.IsZero())
            instrucoes << (DataDesconto != 0 ? QString(QStringLiteral("Conceder desconto de ") + rs(ValorDesconto) +
                                                           QStringLiteral(" para pagamento até ") + dataTexto(DataDesconto))
                                             : QString(QStringLiteral("Conceder desconto de ") + rs(ValorDesconto)));
        if (!ValorMoraJuros.IsZero())
            instrucoes << (DataMoraJuros != 0
                               ? QString(QStringLiteral("Cobrar juros de ") + rs(ValorMoraJuros) +
                                         QStringLiteral(" por dia de atraso para pagamento a partir de ") +
                                         dataTexto(DataMoraJuros))
                               : QString(QStringLiteral("Cobrar juros de ") + rs(ValorMoraJuros) +
                                         QStringLiteral(" por dia de atraso")));
    }
    if (!antes) instrucoes << Instrucoes;
    if (r.SemRegistro && correspondente == QLatin1String("320")) {
        const TEndereco& e = Cedente.Endereco;
        instrucoes << Cedente.RazaoSocial + QStringLiteral(" CNPJ: ") + Cedente.NumeroCPFCGC;
        instrucoes << e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral(" - ") + e.CEP() + u' ' + e.Bairro + u' ' +
                          e.Cidade + u' ' + e.Estado();
    }
    if (r.Linhas320 && correspondente == QLatin1String("320")) {
        const TEndereco& e = Cedente.Endereco;
        instrucoes << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") + Cedente.RazaoSocial;
        instrucoes << Cedente.RazaoSocial + QStringLiteral(" CNPJ: ") + Cedente.NumeroCPFCGC;
        instrucoes << e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral(" - ") + e.CEP() + u' ' + e.Bairro + u' ' +
                          e.Cidade + u' ' + e.Estado();
    }

    // 6. Report title.
    Boleto.ReportTitle = r.SemRegistro ? QStringLiteral("Cobrança - ") + NumeroDocumento + QStringLiteral(" - ") +
                                             conta.Banco.Nome() + QStringLiteral(" - Sacado: ") + Sacado.Nome
                                       : QStringLiteral(" Cobrança - ") + NumeroDocumento + QStringLiteral("  ") +
                                             conta.Banco.Nome() + QStringLiteral(" - Sacado: ") + Sacado.Nome;

    // 7-10: which parts print.
    const bool e = ImprimeComprovanteEntrega == aSim;
    const bool fr = ImprimeFichaRegistro == tSim;
    Boleto.QRBandComprovanteEntrega->Enabled = e;
    Boleto.QRFichaRegistro->Enabled = fr;
    const auto escrever = [&](const TCampoPartes& c, const QString& texto, bool entrega = true, bool recibo = true,
                              bool ficha = true, bool compensacao = true) {
        if (entrega && e && c.E) Boleto.Rotulo(QLatin1String(c.E))->Caption = texto;
        if (recibo && c.R) Boleto.Rotulo(QLatin1String(c.R))->Caption = texto;
        if (ficha && fr && c.F) Boleto.Rotulo(QLatin1String(c.F))->Caption = texto;
        if (compensacao && c.C) Boleto.Rotulo(QLatin1String(c.C))->Caption = texto;
    };
    const auto partes = [&](const TCampoPartes& c, auto&& f) {
        if (e && c.E) f(c.E, 'E');
        if (c.R) f(c.R, 'R');
        if (fr && c.F) f(c.F, 'F');
        if (c.C) f(c.C, 'C');
    };

    // Header: bank name and logos, then the bank code.
    if (r.TemNomeBanco) escrever(kNomeBanco, conta.Banco.Nome());
    const bool semNome = r.SemRegistro ? false : r.RegrasDoBanco ? logoSemNome(codigo) : codigo == QLatin1String("104");
    for (TRBand* banda : {Boleto.QRBandComprovanteEntrega, Boleto.QRSubDetail1, Boleto.QRFichaRegistro, Boleto.bandDetalhe}) {
        if (!banda->Enabled) continue;
        TRComponent* mantido = nullptr;
        for (int i = 0; i < banda->ComponentCount(); ++i) {
            TRComponent* c = banda->Components(i);
            const QString banco = Boleto.BancoDoLogo(c);
            if (banco.isEmpty()) continue;
            const bool manter = Boleto.Modelo == TModeloBoleto::Banco021 ||
                                (Boleto.Modelo == TModeloBoleto::Banco104 ? codigo == QLatin1String("104") : banco == codigo);
            if (manter) mantido = c;
            else Boleto.Imagem(c->Name)->Picture = QImage();
        }
        if (mantido) banda->BringToFront(mantido);  // above the bank-name label
    }
    if (r.TemNomeBanco)
        partes(kNomeBanco, [&](const char* nome, char) {
            TRLabel* l = Boleto.Rotulo(QLatin1String(nome));
            if (semNome) l->Caption.clear();
            else if (r.SemRegistro && codigo == QLatin1String("033")) l->Font.Size = 15;
            else if (r.RegrasDoBanco && codigo == QLatin1String("004")) l->Font.Size = 8;
            else if (!r.RegrasDoBanco || (codigo != QLatin1String("399") && codigo != QLatin1String("356"))) l->Font.Size = 10;
        });
    QString codigoBanco;
    if (!r.RegrasDoBanco) codigoBanco = codigo + u'-' + conta.Banco.Digito();
    else if (codigo == QLatin1String("237") && correspondente == QLatin1String("229")) codigoBanco = QStringLiteral("237-2");
    else if (codigo == QLatin1String("094")) codigoBanco = QStringLiteral("094-1");
    else if (codigo == QLatin1String("748")) codigoBanco = QStringLiteral("748-X");
    else if (codigo == QLatin1String("237") && correspondente == QLatin1String("707")) codigoBanco = QStringLiteral("237-4");
    else if (codigo == QLatin1String("329")) codigoBanco = QStringLiteral("329-8");
    else codigoBanco = codigo + u'-' + conta.Banco.Digito();
    escrever(kCodigoBanco, codigoBanco);

    // Payment-place caption, reading the part's bank-name label as the header left it.
    if (!r.LegendaLocalDoForm) partes(kLblLocal, [&](const char* nome, char parte) {
        QString texto;
        if (r.LegendaLocalFixa)
            texto = QStringLiteral("Local de Pagamento");
        else if (codigo == QLatin1String("341"))
            texto = QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
        else if (codigo == QLatin1String("399"))
            texto = QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
        else if (codigo == QLatin1String("409"))
            texto = QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco.");
        else if (codigo == QLatin1String("001") || codigo == QLatin1String("329") ||
                 (codigo == QLatin1String("237") &&
                  (correspondente == QLatin1String("229") || correspondente == QLatin1String("707"))))
            texto = QStringLiteral("Local de Pagamento");
        else {
            const char* nomeBanco = parte == 'E' ? kNomeBanco.E : parte == 'R' ? kNomeBanco.R : parte == 'F' ? kNomeBanco.F : kNomeBanco.C;
            texto = QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") +
                    Boleto.Rotulo(QLatin1String(nomeBanco))->Caption + u')';
        }
        Boleto.Rotulo(QLatin1String(nome))->Caption = texto;
    });

    // The fields.
    escrever(kLocal, r.RegrasDoBanco && codigo == QLatin1String("409") ? LocalPagamento : maiusculo(LocalPagamento));
    if (r.FonteLocal >= 0)
        partes(kLocal, [&](const char* nome, char parte) {
            if (parte != 'E')
                Boleto.Rotulo(QLatin1String(nome))->Font.Size =
                    r.FonteLocal > 0 ? r.FonteLocal : codigo == QLatin1String("001") ? 7 : 8;
        });
    escrever(kVencimento, dataTexto(DataVencimento));
    const QString nomeCedente = maiusculo(Cedente.Nome);
    const QString nomeCorrespondente =
        correspondente == QLatin1String("707") ? nomeCedente + QStringLiteral(" / BANCO DAYCOVAL S.A")
        : correspondente == QLatin1String("637") && !Cedente.NumeroCPFCGC.isEmpty()
            ? QString(nomeCedente + QStringLiteral("      CNPJ: ") + Cedente.NumeroCPFCGC)
            : nomeCedente;
    if (r.SemRegistro) {
        escrever(kNomeCedente, correspondente == QLatin1String("707") ? nomeCorrespondente : nomeCedente, true, false,
                 false, false);
        escrever(kNomeCedente,
                 correspondente == QLatin1String("707") ? nomeCorrespondente
                 : !Cedente.NumeroCPFCGC.isEmpty()      ? QString(nomeCedente + QStringLiteral("      CNPJ: ") + Cedente.NumeroCPFCGC)
                                                        : nomeCedente,
                 false);
        escrever(TCampoPartes{nullptr, "txtParcela", "txtParcela2", "txtParcela3"}, Parcela);
        Boleto.Rotulo(QStringLiteral("txtCedenteRuaNumeroComplementoBairro"))->Caption = Cedente.Endereco.Rua;
        Boleto.Rotulo(QStringLiteral("txtCedenteCEPEstado"))->Caption = Cedente.Endereco.Complemento;
    } else if (r.NomeCedenteSoNaFicha) {
        escrever(kNomeCedente, nomeCedente, true, true, false, true);
        escrever(kNomeCedente, nomeCorrespondente, false, false, true, false);
    } else {
        escrever(kNomeCedente, correspondente == QLatin1String("707") ? nomeCorrespondente : nomeCedente, true, false,
                 false, false);
        escrever(kNomeCedente, nomeCorrespondente, false);
    }
    // Beneficiary's address: beside the name, or the name moves down into the freed line.
    struct Posicoes { int nome, endereco, rotulo, nomeVazio, rotuloVazio; };
    if (!r.SemRegistro) partes(kEnderecoCedente, [&](const char* nome, char parte) {
        const Posicoes p = parte == 'R' ? Posicoes{61, 74, 63, 71, 61}
                           : parte == 'F' ? Posicoes{59, 72, 61, 68, 59}
                                          : Posicoes{63, 76, 65, 72, 61};
        TRLabel* endereco = Boleto.Rotulo(QLatin1String(nome));
        const bool comEndereco = !Cedente.EnderecoCedente.isEmpty() && (parte != 'C' || r.EnderecoNaCompensacao);
        TRLabel* nomeCampo = Boleto.Rotulo(QLatin1String(parte == 'R' ? kNomeCedente.R : parte == 'F' ? kNomeCedente.F : kNomeCedente.C));
        TRLabel* rotulo = Boleto.Rotulo(QLatin1String(parte == 'R' ? kLblNomeCedente.R : parte == 'F' ? kLblNomeCedente.F : kLblNomeCedente.C));
        endereco->Top = p.endereco;
        if (comEndereco) {
            endereco->Caption = Cedente.EnderecoCedente;
            endereco->Enabled = true;
            nomeCampo->Left = 48;
            nomeCampo->Top = p.nome;
            rotulo->Top = p.rotulo;
        } else {
            endereco->Caption.clear();
            endereco->Enabled = false;
            endereco->Band()->SendToBack(endereco);
            nomeCampo->Left = 8;
            nomeCampo->Top = p.nomeVazio;
            rotulo->Top = p.rotuloVazio;
        }
    });
    escrever(kAgenciaCodigo, AAgenciaCodigoCedente);

    // Typeable line or receipt title on the payer's receipt.
    const TCobCodBar codigoBarra = CodigoBarra();
    if (r.SemRegistro) {
        // The payer's receipt of this form has no typeable line.
    } else if (r.LinhaSempre) {
        Boleto.Rotulo(QStringLiteral("txtLinhaDigitavel4"))->Caption = codigoBarra.LinhaDigitavel();
    } else if (Cedente.LinhaDigitavelRecibPagador == QLatin1String("1")) {
        TRLabel* linha = Boleto.Rotulo(QStringLiteral("txtLinhaDigitavel"));
        TRLabel* reciboSacado = Boleto.Rotulo(QStringLiteral("lblReciboSacado"));
        TRLabel* reciboPagador = Boleto.Rotulo(QStringLiteral("lblReciboPagador"));
        linha->Caption = codigoBarra.LinhaDigitavel();
        linha->Enabled = true;
        Boleto.QRSubDetail1->BringToFront(linha);
        reciboSacado->Enabled = false;
        Boleto.QRSubDetail1->SendToBack(reciboSacado);
        reciboPagador->Enabled = true;
        reciboPagador->Caption = QStringLiteral("Recibo Pagador");
    } else {
        TRLabel* linha = Boleto.Rotulo(QStringLiteral("txtLinhaDigitavel"));
        TRLabel* reciboSacado = Boleto.Rotulo(QStringLiteral("lblReciboSacado"));
        TRLabel* reciboPagador = Boleto.Rotulo(QStringLiteral("lblReciboPagador"));
        linha->Caption.clear();
        linha->Enabled = false;
        Boleto.QRSubDetail1->SendToBack(linha);
        reciboSacado->Enabled = true;
        Boleto.QRSubDetail1->BringToFront(reciboSacado);
        reciboPagador->Caption.clear();
        reciboPagador->Enabled = false;
    }

    if (r.InstrucoesCaixa) {
        const bool avalista = conta.BoletoResponsabilidade == QLatin1String("S");
        const QString texto = avalista ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)")
                                       : QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)");
        escrever(kLblInstrucoes, texto, false, true, false, true);
        escrever(kLblInstrucoes,
                 avalista ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)") : texto, false,
                 false, true, false);
    } else escrever(kLblInstrucoes,
             conta.BoletoResponsabilidade == QLatin1String("S")
                 ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                                  "Sacador/Avalista.)")
                 : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                                  "beneficiário.)"));
    escrever(kDataDocumento, dataTexto(DataDocumento));
    escrever(kNumeroDocumento, NumeroDocumento);
    if (r.CIP) escrever(kCIP, CIP);
    escrever(kEspecieDocumento, hsbcSemRegistro ? QString()
                                : r.RegrasDoBanco && codigo == QLatin1String("399") ? QStringLiteral("PD")
                                                                                  : AEspecieDocumento);
    escrever(kAceite, hsbcSemRegistro ? QString() : AceiteDocumento == adSim ? QStringLiteral("S") : QStringLiteral("N"));
    escrever(kDataProcessamento, dataTexto(base::Clock::Date()), true, false, false, false);
    escrever(kDataProcessamento, hsbcSemRegistro ? QString() : dataTexto(base::Clock::Date()), false);
    escrever(kNossoNumero, ANossoNumero);
    escrever(kUsoBanco, AUsoBanco);
    escrever(kEspecieMoeda,
             r.RegrasDoBanco && codigo == QLatin1String("399") ? QStringLiteral("REAL") : QStringLiteral("R$"));
    escrever(kQuantidadeMoeda, QString());
    escrever(kValorMoeda, QString());
    escrever(kValorDocumento, valorTexto(ValorDocumento));
    partes(kInstrucoes, [&](const char* nome, char) { Boleto.Memo(QLatin1String(nome))->Lines = instrucoes; });

    const bool itauSemRegistro =
        r.RegrasDoBanco && !r.SemRegistro && codigo == QLatin1String("341") && CobrancaRegistrada == 0;
    const auto positivo = [](TCurrency v) { return v > TCurrency() ? valorTexto(v) : QString(); };
    if (itauSemRegistro) {
        for (const TCampoPartes* c : {&kCarteira, &kDescontoAbatimento, &kValorCobrado, &kOutrosCreditos,
                                      &kLblOutrasDeducoes, &kLblOutrosAcrescimos})
            escrever(*c, QString());
    } else {
        escrever(kCarteira, r.RegrasDoBanco && codigo == QLatin1String("033") && ACarteira == QLatin1String("101")
                                ? QStringLiteral("RCR")
                                : ACarteira);
        escrever(kDescontoAbatimento, positivo(DescontoAbatimento));
        escrever(kValorCobrado, positivo(ValorCobrado));
        escrever(kOutrosCreditos, positivo(ValorOutrosCreditos));
    }
    escrever(kDescontoAbatimentoB, QString());
    escrever(kMoraMulta, QString());
    escrever(kSacadoNome, maiusculo(Sacado.Nome));
    QString cpfCgc;
    switch (Sacado.TipoInscricao) {
    case tiPessoaFisica: cpfCgc = QStringLiteral("CPF: ") + AplicarMascara(u"!000\\.000\\.000\\-00;0; ", Sacado.NumeroCPFCGC); break;
    case tiPessoaJuridica:
        cpfCgc = QStringLiteral("CNPJ: ") + AplicarMascara(u"!00\\.000\\.000\\/0000\\-00;0; ", Sacado.NumeroCPFCGC);
        break;
    case tiOutro: cpfCgc = Sacado.NumeroCPFCGC; break;
    }
    escrever(kSacadoCPFCGC, cpfCgc);
    const TEndereco& en = Sacado.Endereco;
    escrever(kSacadoRua, maiusculo(en.Rua + QStringLiteral(", ") + en.Numero + QStringLiteral("   ") + en.Complemento));
    escrever(kSacadoCEP, maiusculo(AplicarMascara(u"00000-000;0; ", en.CEP()) + QStringLiteral("    ") + en.Bairro +
                                   QStringLiteral("    ") + en.Cidade + QStringLiteral("    ") + en.Estado()));
    escrever(kCodigoBaixa,
             !r.RegrasDoBanco || codigo != QLatin1String("399") || CobrancaRegistrada != 0 ? ANossoNumero : QString());
    if (!SacadoAvalista.Nome.isEmpty()) {
        escrever(kAvalistaNome, maiusculo(SacadoAvalista.Nome));
        escrever(kAvalistaCPFCGC,
                 QStringLiteral("CNPJ: ") + AplicarMascara(u"!00\\.000\\.000\\/0000\\-00;0; ", SacadoAvalista.NumeroCPFCGC));
    } else {
        escrever(kLblAvalista, QString());
        escrever(kAvalistaNome, QString());
        escrever(kAvalistaCPFCGC, QString());
    }

    if (r.ChaveASBACE) {
        const QString chave = QStringLiteral("CHAVE ASBACE: ") + ChaveASBACE;
        Boleto.Rotulo(QStringLiteral("txtChaveASBACE1"))->Caption = chave;
        if (fr) Boleto.Rotulo(QStringLiteral("txtChaveASBACE2"))->Caption = chave;
        Boleto.Rotulo(QStringLiteral("txtChaveASBACE3"))->Caption = chave;
    }

    // The compensation slip's typeable line and bars.
    Boleto.Rotulo(QStringLiteral("txtLinhaDigitavel3"))->Caption = codigoBarra.LinhaDigitavel();
    Boleto.Barras(QStringLiteral("imgCodigoBarras3"))->Text = codigoBarra.Codigo;
}

}  // namespace boleto
