// The CNAB400 remittance and return of banks 341 and 653: one format, given the bank's code
// and name.
#include "module/boleto/ArquivoCnab.h"

#include "module/boleto/CobrancaRotinas.h"
#include "platform/base/Exceptions.h"

namespace boleto::cnab {
namespace {

using F = TFormaEscrita;
using L = TFormaLeitura;
using C = TContextoEscrita;

const TContaBancaria& conta(const C& c) { return c.Titulo.Cedente.ContaBancaria; }

constexpr TCodigoOcorrencia kInstrucoes[] = {
    {toRemessaRegistrar, "01"},
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaDispensarJuros, "47"},
};

struct TEspecieCodigo {
    TEspecieDocumento Especie;
    const char* Codigo;
};
constexpr TEspecieCodigo kEspecies[] = {
    {edDuplicataMercantil, "01"}, {edDuplicataMercantialIndicacao, "01"},
    {edNotaPromissoria, "02"},    {edNotaPromissoriaRural, "02"},
    {edNotaSeguro, "03"},         {edMensalidadeEscolar, "04"},
    {edRecibo, "05"},             {edContrato, "06"},
    {edCosseguros, "07"},         {edDuplicataServico, "08"},
    {edDuplicataServicoIndicacao, "08"}, {edLetraCambio, "09"},
    {edNotaDebito, "13"},
};

QString especieCodigo(TEspecieDocumento e) { return QLatin1String(EspecieItau(e)); }

// The first kind written under a code is the one read back; any other code is edOutros.
TEspecieDocumento especieDe(QStringView codigo) {
    for (const auto& k : kEspecies)
        if (codigo == QLatin1String(k.Codigo)) return k.Especie;
    return edOutros;
}

constexpr TFaixaOcorrencia kOcorrencias[] = {
    {2, 2, toRetornoRegistroConfirmado},
    {3, 3, toRetornoRegistroRecusado},
    {6, 6, toRetornoLiquidado},
    {8, 8, toRetornoLiquidado},
    {9, 9, toRetornoBaixado},
    {11, 11, toRetornoTituloEmSer},
    {12, 12, toRetornoAbatimentoConcedido},
    {13, 13, toRetornoAbatimentoCancelado},
    {14, 14, toRetornoVencimentoAlterado},
    {16, 17, toRetornoComandoRecusado},
    {19, 19, toRetornoRecebimentoInstrucaoProtestar},
    {20, 20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, 23, toRetornoEncaminhadoACartorio},
    {32, 32, toRetornoProtestado},
    {34, 34, toRetornoDespesasProtesto},
    {45, 45, toRetornoDespesasProtesto},
    {35, 35, toRetornoDespesasSustacaoProtesto},
    {46, 46, toRetornoDespesasSustacaoProtesto},
    {26, 30, toRetornoDebitoTarifas},
    {33, 33, toRetornoDebitoTarifas},
    {36, 44, toRetornoDebitoTarifas},
    {48, 48, toRetornoDebitoTarifas},
    {51, 56, toRetornoDebitoTarifas},
};

constexpr TCampoEscrita kHeader[] = {
    {1, 11, F::Literal, "01REMESSA01"},
    {12, 15, F::Literal, "COBRANCA"},
    {27, 4, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).CodigoAgencia; }, "CodigoAgencia"},
    {31, 2, F::Literal, "00"},
    {33, 5, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).NumeroConta; }, "NumeroConta"},
    {38, 1, F::Texto, nullptr, [](const C& c) -> TValor { return conta(c).DigitoConta; }, "DigitoConta"},
    {39, 8, F::Brancos},
    {47, 30, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.Cedente.Nome; }, "Cedente.Nome"},
    {77, 3, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).Banco.Codigo(); }, "Banco.Codigo"},
    {80, 15, F::Texto, nullptr, [](const C& c) -> TValor { return conta(c).Banco.Nome(); }, "Banco.Nome"},
    {95, 6, F::Data6, nullptr, [](const C& c) -> TValor { return c.Cobranca.DataArquivo; }, "DataArquivo"},
    {101, 294, F::Brancos},
    {395, 6, F::Literal, "000001"},
};

constexpr TCampoEscrita kDetalhe[] = {
    {1, 1, F::Literal, "1"},
    {2, 2, F::Texto, nullptr, [](const C& c) -> TValor { return TipoInscricao2(c.Titulo.Cedente.TipoInscricao); }, "Cedente.TipoInscricao"},
    {4, 14, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.Cedente.NumeroCPFCGC; }, "Cedente.NumeroCPFCGC"},
    {18, 4, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).CodigoAgencia; }, "CodigoAgencia"},
    {22, 2, F::Literal, "00"},
    {24, 5, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).NumeroConta; }, "NumeroConta"},
    {29, 1, F::Texto, nullptr, [](const C& c) -> TValor { return conta(c).DigitoConta; }, "DigitoConta"},
    {30, 8, F::Brancos},
    {38, 25, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.SeuNumero; }, "SeuNumero"},
    {63, 8, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.NossoNumero; }, "NossoNumero"},
    {71, 13, F::Zeros},
    {84, 3, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.Carteira; }, "Carteira"},
    {87, 21, F::Brancos},
    {108, 1, F::Literal, "I"},
    {109, 2, F::Texto, nullptr, [](const C& c) -> TValor { return CodigoRemessa(kInstrucoes, c.Titulo); }, "TipoOcorrencia"},
    {111, 10, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.NumeroDocumento; }, "NumeroDocumento"},
    {121, 6, F::Data6, nullptr, [](const C& c) -> TValor { return c.Titulo.DataVencimento; }, "DataVencimento"},
    {127, 13, F::Valor, nullptr, [](const C& c) -> TValor { return c.Titulo.ValorDocumento; }, "ValorDocumento"},
    {140, 3, F::Numero, nullptr, [](const C& c) -> TValor { return conta(c).Banco.Codigo(); }, "Banco.Codigo"},
    {143, 5, F::Zeros},
    {148, 2, F::Texto, nullptr, [](const C& c) -> TValor { return especieCodigo(c.Titulo.EspecieDocumento); }, "EspecieDocumento"},
    {150, 1, F::Texto, nullptr, [](const C& c) -> TValor { return QString(c.Titulo.AceiteDocumento == adSim ? u'A' : u'N'); }, "AceiteDocumento"},
    {151, 6, F::Data6, nullptr, [](const C& c) -> TValor { return c.Titulo.DataDocumento; }, "DataDocumento"},
    {157, 4, F::Brancos},
    {161, 13, F::Valor, nullptr, [](const C& c) -> TValor { return c.Titulo.ValorMoraJuros; }, "ValorMoraJuros"},
    {174, 6, F::Data6Zero, nullptr, [](const C& c) -> TValor { return c.Titulo.DataDesconto; }, "DataDesconto"},
    {180, 13, F::Valor, nullptr, [](const C& c) -> TValor { return c.Titulo.ValorDesconto; }, "ValorDesconto"},
    {193, 13, F::Valor, nullptr, [](const C& c) -> TValor { return c.Titulo.ValorIOF; }, "ValorIOF"},
    {206, 13, F::Valor, nullptr, [](const C& c) -> TValor { return c.Titulo.ValorAbatimento; }, "ValorAbatimento"},
    {219, 2, F::Texto, nullptr, [](const C& c) -> TValor { return TipoInscricao2(c.Titulo.Sacado.TipoInscricao); }, "Sacado.TipoInscricao"},
    {221, 14, F::Numero, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.NumeroCPFCGC; }, "Sacado.NumeroCPFCGC"},
    {235, 30, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Nome; }, "Sacado.Nome"},
    {265, 10, F::Brancos},
    {275, 40, F::Texto, nullptr, [](const C& c) -> TValor { return EnderecoLinha(c.Titulo.Sacado.Endereco); }, "Sacado.Endereco"},
    {315, 12, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Endereco.Bairro; }, "Sacado.Bairro"},
    {327, 8, F::TextoZeros, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Endereco.CEP(); }, "Sacado.CEP"},
    {335, 15, F::Texto, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Endereco.Cidade; }, "Sacado.Cidade"},
    {350, 2, F::TextoDireita, nullptr, [](const C& c) -> TValor { return c.Titulo.Sacado.Endereco.Estado(); }, "Sacado.Estado"},
    {352, 43, F::Brancos},
    {395, 6, F::Numero, nullptr, [](const C& c) -> TValor { return QString::number(c.Sequencia); }, "Sequencia", true},
};

constexpr TCampoEscrita kTrailer[] = {
    {1, 1, F::Literal, "9"},
    {2, 393, F::Brancos},
    {395, 6, F::Numero, nullptr, [](const C& c) -> TValor { return QString::number(c.Sequencia); }, "Sequencia", true},
};

// The return header: the cedente's name and the file's date and number.
constexpr TCampoLeitura kRetornoHeader[] = {
    {47, 30, L::Aparado, [](TDestino& d, const TLido& v) { d.Titulo.Cedente.Nome = v.Texto.toString(); }, "Cedente.Nome"},
    {95, 6, L::Data6, [](TDestino& d, const TLido& v) { d.Cobranca.DataArquivo = v.Data; }, "DataArquivo"},
    {109, 5, L::Inteiro, [](TDestino& d, const TLido& v) { d.Cobranca.NumeroArquivo = int(v.Inteiro); }, "NumeroArquivo"},
};

constexpr TCampoLeitura kRetornoDetalhe[] = {
    {2, 2, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.Cedente.TipoInscricao = TipoInscricaoDe(v.Texto); }, "Cedente.TipoInscricao"},
    {4, 14, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.Cedente.NumeroCPFCGC = v.Texto.toString(); }, "Cedente.NumeroCPFCGC"},
    {18, 4, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.Cedente.ContaBancaria.CodigoAgencia = v.Texto.toString(); }, "CodigoAgencia"},
    {24, 5, L::Texto, [](TDestino& d, const TLido& v) {
         d.Titulo.Cedente.ContaBancaria.NumeroConta = v.Texto.toString();
         d.Titulo.Cedente.CodigoCedente = v.Texto.toString();
     }, "NumeroConta"},
    {29, 1, L::Texto, [](TDestino& d, const TLido& v) {
         d.Titulo.Cedente.ContaBancaria.DigitoConta = v.Texto.toString();
         d.Titulo.Cedente.DigitoCodigoCedente = v.Texto.toString();
     }, "DigitoConta"},
    {38, 25, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.SeuNumero = v.Texto.toString(); }, "SeuNumero"},
    {63, 8, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.NossoNumero = v.Texto.toString(); }, "NossoNumero"},
    {83, 3, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.Carteira = v.Texto.toString(); }, "Carteira"},
    {109, 2, L::Inteiro, [](TDestino& d, const TLido& v) {
         d.Titulo.TipoOcorrencia = OcorrenciaDe(kOcorrencias, v.Inteiro, toRetornoOutrasOcorrencias);
     }, "TipoOcorrencia"},
    {153, 13, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorDocumento = v.Valor; }, "ValorDocumento"},
    {174, 2, L::Texto, [](TDestino& d, const TLido& v) { d.Titulo.EspecieDocumento = especieDe(v.Texto); }, "EspecieDocumento"},
    {176, 13, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorDespesaCobranca = v.Valor; }, "ValorDespesaCobranca"},
    {215, 13, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorIOF = v.Valor; }, "ValorIOF"},
    {228, 13, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorAbatimento = v.Valor; }, "ValorAbatimento"},
    {241, 13, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorDesconto = v.Valor; }, "ValorDesconto"},
    {267, 13, L::Valor, [](TDestino& d, const TLido& v) { d.Titulo.ValorMoraJuros = v.Valor; }, "ValorMoraJuros"},
    {280, 13, L::ValorAparado, [](TDestino& d, const TLido& v) { d.Titulo.ValorOutrosCreditos = v.Valor; }, "ValorOutrosCreditos"},
    {296, 6, L::Data6, [](TDestino& d, const TLido& v) { d.Titulo.DataCredito = v.Data; }, "DataCredito"},
    {325, 30, L::Texto, [](TDestino& d, const TLido& v) {
         d.Titulo.Sacado.Nome = v.Texto.toString();
         d.Titulo.Sacado.TipoInscricao = tiOutro;
     }, "Sacado.Nome"},
};

}  // namespace

const char* InstrucaoItau(TTipoOcorrencia t) {
    for (const auto& k : kInstrucoes)
        if (k.Tipo == t) return k.Codigo;
    return nullptr;
}

const char* EspecieItau(TEspecieDocumento e) {
    for (const auto& k : kEspecies)
        if (k.Especie == e) return k.Codigo;
    return "99";
}

bool GerarRemessaCnab400Itau(const char* codigo, const QString& nome, TCobranca& c, QStringList& remessa) {
    remessa.clear();
    const int n = c.Titulos.Count();
    remessa.reserve(n + 2);
    remessa << EscreverRegistro(kHeader, 400, C{c, c.Titulos[0], 1, n});
    for (int i = 0; i < n; ++i) {
        const TTitulo& t = c.Titulos[i];
        if (AjustarTexto(t.Banco().Codigo(), 3, false, QLatin1Char('0')) != QLatin1String(codigo))
            throw base::Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(QLatin1String(codigo), nome));
        remessa << EscreverRegistro(kDetalhe, 400, C{c, t, i + 2, n});
    }
    remessa << EscreverRegistro(kTrailer, 400, C{c, c.Titulos[0], n + 2, n});
    return true;
}

bool LerRetornoCnab400Itau(const char* codigo, const QString& nome, TCobranca& c, const QStringList& retorno) {
    c.Titulos.Clear();
    if (retorno.isEmpty()) throw base::Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    const QString& header = retorno.front();
    ChecarTamanho(header, 1, 400);
    if (!header.startsWith(QLatin1String(kRetornoCnab400)))
        throw base::Exception(c.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
    if (QStringView(header).sliced(76, 3) != QLatin1String(codigo))
        throw base::Exception(
            QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(QLatin1String(codigo), nome));

    // Every title starts from the header's values alone.
    TTitulo modelo;
    modelo.Cedente.ContaBancaria.Banco.SetCodigo(QLatin1String(codigo));
    TDestino cabecalho{c, modelo};
    LerRegistro(kRetornoHeader, header, 1, cabecalho);

    for (qsizetype i = 1; i + 1 < retorno.size(); ++i) {
        const QString& linha = retorno[i];
        ChecarTamanho(linha, int(i + 1), 400);
        if (!linha.startsWith(u'1')) continue;
        TTitulo titulo(modelo);
        TDestino d{c, titulo};
        LerRegistro(kRetornoDetalhe, linha, int(i + 1), d);
        c.Titulos.Add(titulo);
    }
    ChecarTamanho(retorno.back(), int(retorno.size()), 400);
    return true;
}

}  // namespace boleto::cnab
