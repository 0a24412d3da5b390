// Bank 104's remittance and return files, CNAB240 and CNAB400.
#include "module/boleto/ArquivoCnab.h"

#include "module/boleto/CobrancaRotinas.h"
#include "platform/base/Exceptions.h"

namespace boleto::cnab::b104 {
namespace {

using F = TFormaEscrita;
using L = TFormaLeitura;
using C = TContextoEscrita;

const QString kNome = QStringLiteral("Caixa Econ. Federal");

const TContaBancaria& conta(const C& c) { return c.Titulo.Cedente.ContaBancaria; }

QString tipo1(TTipoInscricao t, char outro) {
    switch (t) {
    case tiPessoaFisica: return QStringLiteral("1");
    case tiPessoaJuridica: return QStringLiteral("2");
    case tiOutro: break;
    }
    return QString(QLatin1Char(outro));
}

QString digitoAgenciaConta(const C& c) {
    return Modulo11(AjustarTexto(conta(c).CodigoAgencia, 5, false, QLatin1Char('0')) +
                        AjustarTexto(conta(c).NumeroConta, 12, false, QLatin1Char('0')),
                    9, false);
}

constexpr TCodigoOcorrencia kMovimentos[] = {
    {toRemessaRegistrar, "01"},
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaConcederDesconto, "07"},
    {toRemessaCancelarDesconto, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "10"},
    {toRemessaDispensarJuros, "31"},
    {toRemessaAlterarNomeEnderecoSacado, "31"},
};

// The CNAB400 layout carries no movement code: it registers titles, nothing else.
constexpr TCodigoOcorrencia kMovimentosCnab400[] = {
    {toRemessaRegistrar, "01"},
};

QString emissao(TEmissaoBoleto e) { return QLatin1String(Emissao(e)); }

struct TEspecieCodigo {
    TEspecieDocumento Especie;
    const char* Codigo;
};
constexpr TEspecieCodigo kEspecies[] = {
    {edCheque, "01"},
    {edDuplicataMercantil, "02"},
    {edDuplicataMercantialIndicacao, "03"},
    {edDuplicataServico, "04"},
    {edDuplicataServicoIndicacao, "05"},
    {edDuplicataRural, "06"},
    {edLetraCambio, "07"},
    {edNotaCreditoComercial, "08"},
    {edNotaCreditoExportacao, "09"},
    {edNotaCreditoIndustrial, "10"},
    {edNotaCreditoRural, "11"},
    {edNotaPromissoria, "12"},
    {edNotaPromissoriaRural, "13"},
    {edTriplicataMercantil, "14"},
    {edTriplicataServico, "15"},
    {edNotaSeguro, "16"},
    {edRecibo, "17"},
    {edFatura, "18"},
    {edNotaDebito, "19"},
    {edApoliceSeguro, "20"},
    {edMensalidadeEscolar, "21"},
    {edParcelaConsorcio, "22"},
};

QString especie(TEspecieDocumento e) { return QLatin1String(Especie(e)); }

// Whole days from the due date to a later date; 0 when the later date is not later.
int diasApos(TDateTime vencimento, TDateTime data) {
    const TDateTime v = base::DateOf(vencimento), d = base::DateOf(data);
    return v >= d ? 0 : int(d - v);
}

constexpr TFaixaOcorrencia kOcorrencias240[] = {
    {2, 2, toRetornoRegistroConfirmado},
    {3, 3, toRetornoRegistroRecusado},
    {30, 30, toRetornoRegistroRecusado},
    {6, 6, toRetornoLiquidado},
    {17, 17, toRetornoLiquidado},
    {9, 9, toRetornoBaixado},
    {12, 12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, 13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, 14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {19, 19, toRetornoRecebimentoInstrucaoProtestar},
    {20, 20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, 23, toRetornoEncaminhadoACartorio},
    {24, 24, toRetornoRetiradoDeCartorio},
    {25, 25, toRetornoProtestado},
    {26, 26, toRetornoComandoRecusado},
    {27, 27, toRetornoRecebimentoInstrucaoAlterarDados},
    {28, 28, toRetornoDebitoTarifas},
    {36, 36, toRetornoRecebimentoInstrucaoConcederDesconto},
    {37, 37, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {43, 43, toRetornoProtestoOuSustacaoEstornado},
    {44, 44, toRetornoBaixaOuLiquidacaoEstornada},
    {45, 45, toRetornoDadosAlterados},
};

constexpr TFaixaOcorrencia kOcorrencias400[] = {
    {1, 1, toRetornoRegistroConfirmado},
    {2, 2, toRetornoBaixado},
    {23, 24, toRetornoBaixado},
    {3, 3, toRetornoAbatimentoConcedido},
    {4, 4, toRetornoAbatimentoCancelado},
    {5, 5, toRetornoVencimentoAlterado},
    {6, 12, toRetornoDadosAlterados},
    {30, 30, toRetornoDadosAlterados},
    {20, 20, toRetornoTituloEmSer},
    {21, 22, toRetornoLiquidado},
    {25, 25, toRetornoProtestado},
    {26, 26, toRetornoEncaminhadoACartorio},
    {27, 27, toRetornoProtestoSustado},
    {28, 29, toRetornoProtestoOuSustacaoEstornado},
    {31, 32, toRetornoDebitoTarifas},
    {33, 33, toRetornoBaixaOuLiquidacaoEstornada},
    {99, 99, toRetornoRegistroRecusado},
};

TValor seq(const C& c) { return QString::number(c.Sequencia); }

// ---- CNAB240 remittance ---------------------------------------------------------------------

constexpr TCampoEscrita kHeader240[] = {
    {1, 3, F::Literal, "104"},
    {4, 4, F::Literal, "0000"},
    {8, 1, F::Literal, "0"},
    {9, 9, F::Brancos},
    {18, 1, F::Texto, nullptr, [](const C& c) -> TValor { return tipo1(c.Titulo.Cedente.TipoInscricao, '3'); }, "Cedente.TipoInscricao"},
    {19, 14, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.Cedente.NumeroCPFCGC; }, "Cedente.NumeroCPFCGC"},
    {33, 16, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.Cedente.CodigoCedente; }, "CodigoCedente"},
    {49, 4, F::Brancos},
    {53, 5, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).CodigoAgencia; }, "CodigoAgencia"},
    {58, 1, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).DigitoAgencia; }, "DigitoAgencia"},
    {59, 12, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).NumeroConta; }, "NumeroConta"},
    {71, 1, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).DigitoConta; }, "DigitoConta"},
    {72, 1, F::Texto, nullptr, [](const C& c) -> TValor { return digitoAgenciaConta(c); }, "DigitoAgenciaConta"},
    {73, 30, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.Cedente.Nome; }, "Cedente.Nome"},
    {103, 30, F::Literal, "CAIXA ECONOMICA FEDERAL"},
    {133, 10, F::Brancos},
    {143, 1, F::Literal, "1"},
    {144, 8, F::Data8, nullptr, [](const C& c) -> TValor { return c.Cobranca.DataArquivo; }, "DataArquivo"},
    {152, 6, F::Hora6, nullptr, [](const C& c) -> TValor { return c.Cobranca.DataArquivo; }, "DataArquivo"},
    {158, 6, F::Numero, nullptr, [](const C& c) -> TValor { return QString::number(c.Cobranca.NumeroArquivo); }, "NumeroArquivo"},
    {164, 3, F::Literal, "030"},
    {167, 5, F::Zeros},
    {172, 20, F::Brancos},
    {192, 20, F::Texto, nullptr, [](const C& c) -> TValor {
         return c.Cobranca.TipoMovimento == tmRemessaTeste ? QStringLiteral("REMESSA-TESTE") : QString();
     }, "TipoMovimento"},
    {212, 29, F::Brancos},
};

constexpr TCampoEscrita kLote240[] = {
    {1, 3, F::Literal, "104"},
    {4, 4, F::Literal, "0001"},
    {8, 1, F::Literal, "1"},
    {9, 1, F::Literal, "R"},
    {10, 2, F::Literal, "01"},
    {12, 2, F::Literal, "00"},
    {14, 3, F::Literal, "020"},
    {17, 1, F::Brancos},
    {18, 1, F::Texto, nullptr, [](const C& c) -> TValor { return tipo1(c.Titulo.Cedente.TipoInscricao, '3'); }, "Cedente.TipoInscricao"},
    {19, 15, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.Cedente.NumeroCPFCGC; }, "Cedente.NumeroCPFCGC"},
    {34, 16, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.Cedente.CodigoCedente; }, "CodigoCedente"},
    {50, 4, F::Brancos},
    {54, 5, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).CodigoAgencia; }, "CodigoAgencia"},
    {59, 1, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).DigitoAgencia; }, "DigitoAgencia"},
    {60, 12, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).NumeroConta; }, "NumeroConta"},
    {72, 1, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).DigitoConta; }, "DigitoConta"},
    {73, 1, F::Texto, nullptr, [](const C& c) -> TValor { return digitoAgenciaConta(c); }, "DigitoAgenciaConta"},
    {74, 30, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.Cedente.Nome; }, "Cedente.Nome"},
    {104, 80, F::Brancos},
    {184, 8, F::Numero, nullptr, [](const C& c) -> TValor { return QString::number(c.Cobranca.NumeroArquivo); }, "NumeroArquivo"},
    {192, 8, F::Data8, nullptr, [](const C& c) -> TValor { return c.Cobranca.DataArquivo; }, "DataArquivo"},
    {200, 41, F::Brancos},
};

constexpr TCampoEscrita kSegmentoP[] = {
    {1, 3, F::Literal, "104"},
    {4, 4, F::Literal, "0001"},
    {8, 1, F::Literal, "3"},
    {9, 5, F::Numero, nullptr, seq, "Sequencia", true},
    {14, 1, F::Literal, "P"},
    {15, 1, F::Brancos},
    {16, 2, F::Texto, nullptr, [](const C& c) -> TValor { return CodigoRemessa(kMovimentos, c.Titulo); }, "TipoOcorrencia"},
    {18, 5, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).CodigoAgencia; }, "CodigoAgencia"},
    {23, 1, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).DigitoAgencia; }, "DigitoAgencia"},
    {24, 12, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).NumeroConta; }, "NumeroConta"},
    {36, 1, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).DigitoConta; }, "DigitoConta"},
    {37, 1, F::Texto, nullptr, [](const C& c) -> TValor { return digitoAgenciaConta(c); }, "DigitoAgenciaConta"},
    {38, 9, F::Brancos},
    {47, 11, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.NossoNumero; }, "NossoNumero", true},
    {58, 3, F::Literal, "111"},
    {61, 2, F::Texto, nullptr, [](const C& c) -> TValor { return emissao(c.Titulo.EmissaoBoleto); }, "EmissaoBoleto"},
    {63, 11, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.SeuNumero; }, "SeuNumero"},
    {74, 4, F::Brancos},
    {78, 8, F::Data8, nullptr, [](const C& c) -> TValor { return c.Titulo.DataVencimento; }, "DataVencimento"},
    {86, 15, F::Valor, nullptr, [](const C& c) -> TValor { return c.Titulo.ValorDocumento; }, "ValorDocumento"},
    {101, 5, F::Zeros},
    {106, 1, F::Brancos},
    {107, 2, F::Texto, nullptr, [](const C& c) -> TValor { return especie(c.Titulo.EspecieDocumento); }, "EspecieDocumento"},
    {109, 1, F::Texto, nullptr, [](const C& c) -> TValor { return QString(c.Titulo.AceiteDocumento == adSim ? u'A' : u'N'); }, "AceiteDocumento"},
    {110, 8, F::Data8, nullptr, [](const C& c) -> TValor { return c.Titulo.DataDocumento; }, "DataDocumento"},
    // Interest: "1", date, amount when there is interest; "4" and zeros otherwise.
    {118, 1, F::Texto, nullptr, [](const C& c) -> TValor { return QString(c.Titulo.ValorMoraJuros > TCurrency() ? u'1' : u'4'); }, "ValorMoraJuros"},
    {119, 8, F::Data8Zero, nullptr, [](const C& c) -> TValor { return c.Titulo.ValorMoraJuros > TCurrency() ? c.Titulo.DataMoraJuros : 0.0; }, "DataMoraJuros"},
    {127, 15, F::Valor, nullptr, [](const C& c) -> TValor { return c.Titulo.ValorMoraJuros > TCurrency() ? c.Titulo.ValorMoraJuros : TCurrency(); }, "ValorMoraJuros"},
    // Discount: "1", date, amount when there is one; "0" and zeros otherwise.
    {142, 1, F::Texto, nullptr, [](const C& c) -> TValor { return QString(c.Titulo.ValorDesconto > TCurrency() ? u'1' : u'0'); }, "ValorDesconto"},
    {143, 8, F::Data8Zero, nullptr, [](const C& c) -> TValor { return c.Titulo.ValorDesconto > TCurrency() ? c.Titulo.DataDesconto : 0.0; }, "DataDesconto"},
    {151, 15, F::Valor, nullptr, [](const C& c) -> TValor { return c.Titulo.ValorDesconto > TCurrency() ? c.Titulo.ValorDesconto : TCurrency(); }, "ValorDesconto"},
    {166, 15, F::Valor, nullptr, [](const C& c) -> TValor { return c.Titulo.ValorIOF; }, "ValorIOF"},
    {181, 15, F::Valor, nullptr, [](const C& c) -> TValor { return c.Titulo.ValorAbatimento; }, "ValorAbatimento"},
    {196, 25, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.SeuNumero; }, "SeuNumero"},
    // Protest: "300" without one, else "1" and the days after the due date.
    {221, 1, F::Texto, nullptr, [](const C& c) -> TValor { return QString(diasApos(c.Titulo.DataVencimento, c.Titulo.DataProtesto) > 0 ? u'1' : u'3'); }, "DataProtesto"},
    {222, 2, F::Numero, nullptr, [](const C& c) -> TValor { return QString::number(diasApos(c.Titulo.DataVencimento, c.Titulo.DataProtesto)); }, "DataProtesto (dias)", true},
    // Write-off: "2000" without one, else "1" and the days after the due date.
    {224, 1, F::Texto, nullptr, [](const C& c) -> TValor { return QString(diasApos(c.Titulo.DataVencimento, c.Titulo.DataBaixa) > 0 ? u'1' : u'2'); }, "DataBaixa"},
    {225, 3, F::Numero, nullptr, [](const C& c) -> TValor { return QString::number(diasApos(c.Titulo.DataVencimento, c.Titulo.DataBaixa)); }, "DataBaixa (dias)", true},
    {228, 2, F::Literal, "09"},
    {230, 11, F::Brancos},
};

constexpr TCampoEscrita kSegmentoQ[] = {
    {1, 3, F::Literal, "104"},
    {4, 4, F::Literal, "0001"},
    {8, 1, F::Literal, "3"},
    {9, 5, F::Numero, nullptr, seq, "Sequencia", true},
    {14, 1, F::Literal, "Q"},
    {15, 1, F::Brancos},
    {16, 2, F::Texto, nullptr, [](const C& c) -> TValor { return CodigoRemessa(kMovimentos, c.Titulo); }, "TipoOcorrencia"},
    {18, 1, F::Texto, nullptr, [](const C& c) -> TValor { return tipo1(c.Titulo.Sacado.TipoInscricao, '9'); }, "Sacado.TipoInscricao"},
    {19, 15, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.NumeroCPFCGC; }, "Sacado.NumeroCPFCGC"},
    {34, 40, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Nome; }, "Sacado.Nome"},
    {74, 40, F::Texto, nullptr, [](const C& c) -> TValor { return EnderecoLinha(c.Titulo.Sacado.Endereco); }, "Sacado.Endereco"},
    {114, 15, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Endereco.Bairro; }, "Sacado.Bairro"},
    {129, 8, F::TextoZeros, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Endereco.CEP(); }, "Sacado.CEP"},
    {137, 15, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Endereco.Cidade; }, "Sacado.Cidade"},
    {152, 2, F::TextoDireita, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Endereco.Estado(); }, "Sacado.Estado"},
    {154, 1, F::Literal, "0"},
    {155, 15, F::Zeros},
    {170, 71, F::Brancos},
};

constexpr TCampoEscrita kTrailerLote240[] = {
    {1, 3, F::Literal, "104"},
    {4, 4, F::Literal, "0001"},
    {8, 1, F::Literal, "5"},
    {9, 9, F::Brancos},
    {18, 6, F::Numero, nullptr, seq, "QuantidadeRegistros", true},
    {24, 6, F::Zeros},
    {30, 17, F::Zeros},
    {47, 23, F::Brancos},
    {70, 6, F::Zeros},
    {76, 17, F::Zeros},
    {93, 31, F::Brancos},
    {124, 117, F::Brancos},
};

constexpr TCampoEscrita kTrailer240[] = {
    {1, 3, F::Literal, "104"},
    {4, 4, F::Literal, "9999"},
    {8, 1, F::Literal, "9"},
    {9, 9, F::Brancos},
    {18, 6, F::Literal, "000001"},
    {24, 6, F::Numero, nullptr, seq, "QuantidadeRegistros", true},
    {30, 6, F::Brancos},
    {36, 205, F::Brancos},
};

// ---- CNAB400 remittance ---------------------------------------------------------------------

constexpr TCampoEscrita kHeader400[] = {
    {1, 11, F::Literal, "01REMESSA01"},
    {12, 15, F::Literal, "COBRANCA"},
    {27, 4, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).CodigoAgencia; }, "CodigoAgencia"},
    {31, 11, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).NumeroConta; }, "NumeroConta"},
    {42, 1, F::Texto, nullptr, [](const C& c) -> TValor { return conta(c).DigitoConta; }, "DigitoConta"},
    {43, 4, F::Brancos},
    {47, 30, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.Cedente.Nome; }, "Cedente.Nome"},
    {77, 3, F::Literal, "104"},
    {80, 15, F::Literal, "C ECON FEDERAL"},
    {95, 6, F::Data6, nullptr, [](const C& c) -> TValor { return c.Cobranca.DataArquivo; }, "DataArquivo"},
    {101, 289, F::Brancos},
    {390, 5, F::Numero, nullptr, [](const C& c) -> TValor { return QString::number(c.Cobranca.NumeroArquivo); }, "NumeroArquivo"},
    {395, 6, F::Literal, "000001"},
};

constexpr TCampoEscrita kDetalhe400[] = {
    {1, 1, F::Literal, "1"},
    {2, 2, F::Texto, nullptr, [](const C& c) -> TValor { return TipoInscricao2(c.Titulo.Cedente.TipoInscricao); }, "Cedente.TipoInscricao"},
    {4, 14, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.Cedente.NumeroCPFCGC; }, "Cedente.NumeroCPFCGC"},
    {18, 4, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).CodigoAgencia; }, "CodigoAgencia"},
    {22, 11, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).NumeroConta; }, "NumeroConta"},
    {33, 1, F::Texto, nullptr, [](const C& c) -> TValor { return conta(c).DigitoConta; }, "DigitoConta"},
    {34, 2, F::Brancos},
    {36, 2, F::Literal, "00"},
    {38, 25, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.SeuNumero; }, "SeuNumero"},
    {63, 10, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.NossoNumero; }, "NossoNumero", true},
    {73, 1, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.CalcularDigitoNossoNumero(); }, "DigitoNossoNumero"},
    {74, 3, F::Brancos},
    {77, 30, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.Instrucoes.join(u' '); }, "Instrucoes"},
    {107, 2, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.Carteira; }, "Carteira"},
    {109, 2, F::Texto, nullptr, [](const C& c) -> TValor { return CodigoRemessa(kMovimentosCnab400, c.Titulo); }, "TipoOcorrencia"},
    {111, 10, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.SeuNumero; }, "SeuNumero"},
    {121, 6, F::Data6, nullptr, [](const C& c) -> TValor { return c.Titulo.DataVencimento; }, "DataVencimento"},
    {127, 13, F::Valor, nullptr, [](const C& c) -> TValor { return c.Titulo.ValorDocumento; }, "ValorDocumento"},
    {140, 3, F::Literal, "104"},
    {143, 5, F::Zeros},
    {148, 2, F::Literal, "09"},
    {150, 1, F::Literal, "N"},
    {151, 6, F::Data6, nullptr, [](const C& c) -> TValor { return c.Titulo.DataDocumento; }, "DataDocumento"},
    {157, 4, F::Brancos},
    {161, 58, F::Zeros},
    {219, 2, F::Texto, nullptr, [](const C& c) -> TValor { return TipoInscricao2(c.Titulo.Sacado.TipoInscricao); }, "Sacado.TipoInscricao"},
    {221, 14, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.NumeroCPFCGC; }, "Sacado.NumeroCPFCGC"},
    {235, 40, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Nome; }, "Sacado.Nome"},
    {275, 40, F::Texto, nullptr, [](const C& c) -> TValor { return EnderecoLinha(c.Titulo.Sacado.Endereco); }, "Sacado.Endereco"},
    {315, 12, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Endereco.Bairro; }, "Sacado.Bairro"},
    {327, 8, F::TextoZeros, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Endereco.CEP(); }, "Sacado.CEP"},
    {335, 15, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Endereco.Cidade; }, "Sacado.Cidade"},
    {350, 2, F::TextoDireita, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Endereco.Estado(); }, "Sacado.Estado"},
    {352, 16, F::Zeros},
    {368, 22, F::Brancos},
    {390, 4, F::Literal, "0000"},
    {394, 1, F::Literal, "1"},
    {395, 6, F::Numero, nullptr, seq, "Sequencia", true},
};

constexpr TCampoEscrita kTrailer400[] = {
    {1, 1, F::Literal, "9"},
    {2, 393, F::Brancos},
    {395, 6, F::Numero, nullptr, seq, "Sequencia", true},
};

// ---- returns ------------------------------------------------------------------------------

TCedente& cedente(TDestino& d) { return d.Titulo.Cedente; }

constexpr TCampoLeitura kRetornoHeader240[] = {
    {18, 1, L::Texto, [](TDestino& d, const TLido& v) { cedente(d).TipoInscricao = TipoInscricaoDe(v.Texto); }, "Cedente.TipoInscricao"},
    {19, 14, L::Texto, [](TDestino& d, const TLido& v) { cedente(d).NumeroCPFCGC = v.Texto.toString(); }, "Cedente.NumeroCPFCGC"},
    {33, 16, L::Texto, [](TDestino& d, const TLido& v) { cedente(d).CodigoCedente = v.Texto.toString(); }, "CodigoCedente"},
    {53, 5, L::Texto, [](TDestino& d, const TLido& v) { cedente(d).ContaBancaria.CodigoAgencia = v.Texto.toString(); }, "CodigoAgencia"},
    {58, 1, L::Texto, [](TDestino& d, const TLido& v) { cedente(d).ContaBancaria.DigitoAgencia = v.Texto.toString(); }, "DigitoAgencia"},
    {59, 12, L::Texto, [](TDestino& d, const TLido& v) { cedente(d).ContaBancaria.NumeroConta = v.Texto.toString(); }, "NumeroConta"},
    {71, 1, L::Texto, [](TDestino& d, const TLido& v) { cedente(d).ContaBancaria.DigitoConta = v.Texto.toString(); }, "DigitoConta"},
    {73, 30, L::Aparado, [](TDestino& d, const TLido& v) { cedente(d).Nome = v.Texto.toString(); }, "Cedente.Nome"},
};

constexpr TCampoLeitura kRetornoLote240[] = {
    {184, 8, L::Inteiro, [](TDestino& d, const TLido& v) { d.Cobranca.NumeroArquivo = int(v.Inteiro); }, "NumeroArquivo"},
    {192, 8, L::Data8, [](TDestino& d, const TLido& v) { d.Cobranca.DataArquivo = v.Data; }, "DataArquivo"},
};

constexpr TCampoLeitura kSegmentoT[] = {
    {16, 2, L::Inteiro, [](TDestino& d, const TLido& v) {
         d.Titulo.TipoOcorrencia = OcorrenciaDe(kOcorrencias240, v.Inteiro, toRetornoOutrasOcorrencias);
     }, "TipoOcorrencia"},
    {47, 10, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.NossoNumero = v.Texto.toString(); }, "NossoNumero"},
    {59, 11, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.SeuNumero = v.Texto.toString(); }, "SeuNumero"},
    {74, 8, L::Data8, [](TDestino& d, const TLido& v) { d.Titulo.DataVencimento = v.Data; }, "DataVencimento"},
    {82, 15, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorDocumento = v.Valor; }, "ValorDocumento"},
    {133, 1, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.Sacado.TipoInscricao = TipoInscricaoDe(v.Texto); }, "Sacado.TipoInscricao"},
    {134, 15, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.Sacado.NumeroCPFCGC = v.Texto.toString(); }, "Sacado.NumeroCPFCGC"},
    {149, 40, L::Aparado, [](TDestino& d, const TLido& v) { d.Titulo.Sacado.Nome = v.Texto.toString(); }, "Sacado.Nome"},
    {199, 15, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorDespesaCobranca = v.Valor; }, "ValorDespesaCobranca"},
    {214, 10, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.MotivoRejeicaoComando = v.Texto.toString(); }, "MotivoRejeicaoComando"},
};

constexpr TCampoLeitura kSegmentoU[] = {
    {18, 15, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorMoraJuros = v.Valor; }, "ValorMoraJuros"},
    {33, 15, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorDesconto = v.Valor; }, "ValorDesconto"},
    {48, 15, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorAbatimento = v.Valor; }, "ValorAbatimento"},
    {63, 15, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorIOF = v.Valor; }, "ValorIOF"},
    {108, 15, L::ValorAparado, [](TDestino& d, const TLido& v) { d.Titulo.ValorOutrasDespesas = v.Valor; }, "ValorOutrasDespesas"},
    {123, 15, L::ValorAparado, [](TDestino& d, const TLido& v) { d.Titulo.ValorOutrosCreditos = v.Valor; }, "ValorOutrosCreditos"},
    {146, 8, L::Data8, [](TDestino& d, const TLido& v) { d.Titulo.DataCredito = v.Data; }, "DataCredito"},
};

constexpr TCampoLeitura kRetornoHeader400[] = {
    {47, 30, L::Aparado, [](TDestino& d, const TLido& v) { cedente(d).Nome = v.Texto.toString(); }, "Cedente.Nome"},
    {95, 6, L::Data6, [](TDestino& d, const TLido& v) { d.Cobranca.DataArquivo = v.Data; }, "DataArquivo"},
    {390, 5, L::Inteiro, [](TDestino& d, const TLido& v) { d.Cobranca.NumeroArquivo = int(v.Inteiro); }, "NumeroArquivo"},
};

// The occurrence is at 109-110; 80-82 hold the rejection reason (blank or "000" when accepted).
constexpr TCampoLeitura kRetornoDetalhe400[] = {
    {2, 2, L::Texto, [](TDestino& d, const TLido& v) { cedente(d).TipoInscricao = TipoInscricaoDe(v.Texto); }, "Cedente.TipoInscricao"},
    {4, 14, L::Texto, [](TDestino& d, const TLido& v) { cedente(d).NumeroCPFCGC = v.Texto.toString(); }, "Cedente.NumeroCPFCGC"},
    {18, 4, L::Texto, [](TDestino& d, const TLido& v) { cedente(d).ContaBancaria.CodigoAgencia = v.Texto.toString(); }, "CodigoAgencia"},
    {22, 11, L::Texto, [](TDestino& d, const TLido& v) { cedente(d).ContaBancaria.NumeroConta = v.Texto.toString(); }, "NumeroConta"},
    {33, 1, L::Texto, [](TDestino& d, const TLido& v) { cedente(d).ContaBancaria.DigitoConta = v.Texto.toString(); }, "DigitoConta"},
    {38, 25, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.SeuNumero = v.Texto.toString(); }, "SeuNumero"},
    {63, 10, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.NossoNumero = v.Texto.toString(); }, "NossoNumero"},
    {80, 3, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.MotivoRejeicaoComando = v.Texto.toString(); }, "MotivoRejeicaoComando"},
    {107, 2, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.Carteira = v.Texto.toString(); }, "Carteira"},
    {109, 2, L::Inteiro, [](TDestino& d, const TLido& v) {
         d.Titulo.TipoOcorrencia = OcorrenciaDe(kOcorrencias400, v.Inteiro, toRetornoOutrasOcorrencias);
     }, "TipoOcorrencia"},
    {153, 13, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorDocumento = v.Valor; }, "ValorDocumento"},
    {176, 13, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorDespesaCobranca = v.Valor; }, "ValorDespesaCobranca"},
    {215, 13, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorIOF = v.Valor; }, "ValorIOF"},
    {228, 13, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorAbatimento = v.Valor; }, "ValorAbatimento"},
    {241, 13, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorDesconto = v.Valor; }, "ValorDesconto"},
    {267, 13, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorMoraJuros = v.Valor; }, "ValorMoraJuros"},
    {280, 13, L::ValorAparado, [](TDestino& d, const TLido& v) { d.Titulo.ValorOutrosCreditos = v.Valor; }, "ValorOutrosCreditos"},
    {294, 6, L::Data6, [](TDestino& d, const TLido& v) { d.Titulo.DataCredito = v.Data; }, "DataCredito"},
    {325, 30, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.Sacado.Nome = v.Texto.toString(); }, "Sacado.Nome"},
};

void checarBanco240(const TTitulo& t) {
    if (AjustarTexto(t.Banco().Codigo(), 3, false, QLatin1Char('0')) != QLatin1String("104"))
        throw base::Exception(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                                  .arg(t.NossoNumero, QStringLiteral("104"), kNome));
}

[[noreturn]] void naoEDe104() {
    throw base::Exception(
        QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(QStringLiteral("104"), kNome));
}

void checarTamanhoLeitor(TCobranca& c, const QStringList& r, int tamanho) {
    if (r.front().size() != tamanho) {
        c.LayoutArquivo = laOutro;
        throw base::Exception(QStringLiteral("Tamanho de registro diferente de %1 bytes. Tamanho = %2 bytes")
                                  .arg(tamanho)
                                  .arg(r.front().size()));
    }
    for (qsizetype i = 0; i < r.size(); ++i) ChecarTamanho(r[i], int(i + 1), tamanho);
}

bool segmento(const QString& linha, char16_t letra) { return linha.size() >= 14 && linha[13] == letra; }

}  // namespace

const char* Movimento(TTipoOcorrencia t) {
    for (const auto& k : kMovimentos)
        if (k.Tipo == t) return k.Codigo;
    return nullptr;
}

const char* Emissao(TEmissaoBoleto e) {
    switch (e) {
    case ebBancoEmite: return "11";
    case ebClienteEmite: return "22";
    case ebBancoReemite: return "41";
    case ebBancoNaoReemite: return "52";
    }
    return "22";
}

const char* Especie(TEspecieDocumento e) {
    for (const auto& k : kEspecies)
        if (k.Especie == e) return k.Codigo;
    return "99";
}

bool GerarRemessa(TCobranca& c, QStringList& remessa) {
    switch (c.LayoutArquivo) {
    case laCNAB240: return GerarRemessaCNAB240(c, remessa);
    case laCNAB400: return GerarRemessaCNAB400(c, remessa);
    case laOutro: break;
    }
    return false;
}

bool GerarRemessaCNAB240(TCobranca& c, QStringList& remessa) {
    remessa.clear();
    const int n = c.Titulos.Count();
    if (n == 0) throw base::Exception(QStringLiteral("Não há títulos para gerar remessa"));
    const TTitulo& primeiro = c.Titulos[0];
    checarBanco240(primeiro);
    remessa.reserve(2 * n + 4);
    remessa << EscreverRegistro(kHeader240, 240, C{c, primeiro, 1, n});
    remessa << EscreverRegistro(kLote240, 240, C{c, primeiro, 2, n});
    for (int i = 0; i < n; ++i) {
        const TTitulo& t = c.Titulos[i];
        checarBanco240(t);
        remessa << EscreverRegistro(kSegmentoP, 240, C{c, t, 2 * i + 1, n});
        remessa << EscreverRegistro(kSegmentoQ, 240, C{c, t, 2 * i + 2, n});
    }
    remessa << EscreverRegistro(kTrailerLote240, 240, C{c, primeiro, int(remessa.size()), n});
    remessa << EscreverRegistro(kTrailer240, 240, C{c, primeiro, int(remessa.size()) + 1, n});
    return true;
}

bool GerarRemessaCNAB400(TCobranca& c, QStringList& remessa) {
    remessa.clear();
    const int n = c.Titulos.Count();
    if (n == 0) throw base::Exception(QStringLiteral("Não há títulos para gerar remessa"));
    remessa.reserve(n + 2);
    remessa << EscreverRegistro(kHeader400, 400, C{c, c.Titulos[0], 1, n});
    for (int i = 0; i < n; ++i) {
        const TTitulo& t = c.Titulos[i];
        if (AjustarTexto(t.Banco().Codigo(), 3, false, QLatin1Char('0')) != QLatin1String("104"))
            throw base::Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(QStringLiteral("104"), kNome));
        remessa << EscreverRegistro(kDetalhe400, 400, C{c, t, i + 2, n});
    }
    remessa << EscreverRegistro(kTrailer400, 400, C{c, c.Titulos[0], n + 2, n});
    return true;
}

bool LerRetorno(TCobranca& c, const QStringList& retorno) {
    c.Titulos.Clear();
    if (retorno.isEmpty()) throw base::Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    const qsizetype tamanho = retorno.front().size();
    if (tamanho == 240) {
        c.LayoutArquivo = laCNAB240;
        return LerRetornoCNAB240(c, retorno);
    }
    if (tamanho == 400) {
        c.LayoutArquivo = laCNAB400;
        return LerRetornoCNAB400(c, retorno);
    }
    c.LayoutArquivo = laOutro;
    throw base::Exception(QStringLiteral("Tamanho de registro inválido: %1").arg(tamanho));
}

bool LerRetornoCNAB240(TCobranca& c, const QStringList& retorno) {
    c.Titulos.Clear();
    if (retorno.isEmpty()) throw base::Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    checarTamanhoLeitor(c, retorno, 240);
    const QString& header = retorno.front();
    if (header[142] != u'2')
        throw base::Exception(c.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    if (!header.startsWith(QLatin1String("104"))) naoEDe104();
    if (header[7] != u'0')
        throw base::Exception(QStringLiteral(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
    if (retorno.size() < 2 || QStringView(retorno[1]).sliced(8, 3) != u"T01")
        throw base::Exception(QStringLiteral("Este não é um lote de retorno de cobrança"));

    TTitulo modelo;
    modelo.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("104"));
    TDestino cabecalho{c, modelo};
    LerRegistro(kRetornoHeader240, header, 1, cabecalho);
    LerRegistro(kRetornoLote240, retorno[1], 2, cabecalho);

    // Each title starts afresh from the header's values: its segment T, then the segment U
    // right after it when there is one. A U anywhere else belongs to no title.
    const qsizetype fim = retorno.size() - 2;
    for (qsizetype i = 2; i < fim;) {
        if (segmento(retorno[i], u'T')) {
            TTitulo titulo(modelo);
            TDestino d{c, titulo};
            LerRegistro(kSegmentoT, retorno[i], int(i + 1), d);
            ++i;
            if (i < fim && segmento(retorno[i], u'U')) {
                LerRegistro(kSegmentoU, retorno[i], int(i + 1), d);
                ++i;
            }
            c.Titulos.Add(titulo);
        } else if (segmento(retorno[i], u'U')) {
            throw base::Exception(
                QStringLiteral("Linha %1: segmento U sem o segmento T do seu título logo antes dele").arg(i + 1));
        } else {
            ++i;
        }
    }
    return true;
}

bool LerRetornoCNAB400(TCobranca& c, const QStringList& retorno) {
    c.Titulos.Clear();
    if (retorno.isEmpty()) throw base::Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    checarTamanhoLeitor(c, retorno, 400);
    const QString& header = retorno.front();
    if (!header.startsWith(QLatin1String(kRetornoCnab400)))
        throw base::Exception(c.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
    if (QStringView(header).sliced(76, 3) != u"104") naoEDe104();

    TTitulo modelo;
    modelo.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("104"));
    TDestino cabecalho{c, modelo};
    LerRegistro(kRetornoHeader400, header, 1, cabecalho);
    for (qsizetype i = 1; i + 1 < retorno.size(); ++i) {
        if (!retorno[i].startsWith(u'1')) continue;
        TTitulo titulo(modelo);
        TDestino d{c, titulo};
        LerRegistro(kRetornoDetalhe400, retorno[i], int(i + 1), d);
        c.Titulos.Add(titulo);
    }
    return true;
}

}  // namespace boleto::cnab::b104
