#pragma once
// The enumerations of the boleto model, in their stored order (0, 1, 2 ...), with the
// names they are published under (the host and the files read and write them by name).
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace boleto {

#define BOLETO_TIPO_INSCRICAO(X) \
    X(tiPessoaFisica) \
    X(tiPessoaJuridica) \
    X(tiOutro)

#define BOLETO_ACEITE_DOCUMENTO(X) \
    X(adSim) \
    X(adNao)

#define BOLETO_IMPRIME_COMPROVANTE_ENTREGA(X) \
    X(aSim) \
    X(aNao)

#define BOLETO_IMPRIME_FICHA_REGISTRO(X) \
    X(tSim) \
    X(tNao)

#define BOLETO_EMISSAO_BOLETO(X) \
    X(ebBancoEmite) \
    X(ebClienteEmite) \
    X(ebBancoReemite) \
    X(ebBancoNaoReemite)

#define BOLETO_LAYOUT_ARQUIVO(X) \
    X(laCNAB240) \
    X(laCNAB400) \
    X(laOutro)

#define BOLETO_TIPO_MOVIMENTO(X) \
    X(tmRemessa) \
    X(tmRetorno) \
    X(tmRemessaTeste) \
    X(tmRetornoTeste) \
    X(tmOutro)

#define BOLETO_ESPECIE_DOCUMENTO(X) \
    X(edAluguel) \
    X(edApoliceSeguro) \
    X(edCheque) \
    X(edContrato) \
    X(edContribuicaoConfederativa) \
    X(edCosseguros) \
    X(edDividaAtivaEstado) \
    X(edDividaAtivaMunicipio) \
    X(edDividaAtivaUniao) \
    X(edDuplicataMercantil) \
    X(edDuplicataMercantialIndicacao) \
    X(edDuplicataRural) \
    X(edDuplicataServico) \
    X(edDuplicataServicoIndicacao) \
    X(edFatura) \
    X(edLetraCambio) \
    X(edMensalidadeEscolar) \
    X(edNotaCreditoComercial) \
    X(edNotaCreditoExportacao) \
    X(edNotaCreditoIndustrial) \
    X(edNotaCreditoRural) \
    X(edNotaDebito) \
    X(edNotaPromissoria) \
    X(edNotaPromissoriaRural) \
    X(edNotaSeguro) \
    X(edOutros) \
    X(edParcelaConsorcio) \
    X(edRecibo) \
    X(edTriplicataMercantil) \
    X(edTriplicataServico) \
    X(edWarrant)

#define BOLETO_TIPO_OCORRENCIA(X) \
    X(toRemessaRegistrar) \
    X(toRemessaBaixar) \
    X(toRemessaDebitarEmConta) \
    X(toRemessaConcederAbatimento) \
    X(toRemessaCancelarAbatimento) \
    X(toRemessaConcederDesconto) \
    X(toRemessaCancelarDesconto) \
    X(toRemessaAlterarVencimento) \
    X(toRemessaProtestar) \
    X(toRemessaCancelarInstrucaoProtesto) \
    X(toRemessaDispensarJuros) \
    X(toRemessaAlterarNomeEnderecoSacado) \
    X(toRemessaAlterarNumeroControle) \
    X(toRemessaOutrasOcorrencias) \
    X(toRetornoRegistroConfirmado) \
    X(toRetornoRegistroRecusado) \
    X(toRetornoComandoRecusado) \
    X(toRetornoLiquidado) \
    X(toRetornoLiquidadoEmCartorio) \
    X(toRetornoLiquidadoParcialmente) \
    X(toRetornoLiquidadoSaldoRestante) \
    X(toRetornoLiquidadoSemRegistro) \
    X(toRetornoLiquidadoPorConta) \
    X(toRetornoBaixaSolicitada) \
    X(toRetornoBaixado) \
    X(toRetornoBaixadoPorDevolucao) \
    X(toRetornoBaixadoFrancoPagamento) \
    X(toRetornoBaixaPorProtesto) \
    X(toRetornoRecebimentoInstrucaoBaixar) \
    X(toRetornoBaixaOuLiquidacaoEstornada) \
    X(toRetornoTituloEmSer) \
    X(toRetornoRecebimentoInstrucaoConcederAbatimento) \
    X(toRetornoAbatimentoConcedido) \
    X(toRetornoRecebimentoInstrucaoCancelarAbatimento) \
    X(toRetornoAbatimentoCancelado) \
    X(toRetornoRecebimentoInstrucaoConcederDesconto) \
    X(toRetornoDescontoConcedido) \
    X(toRetornoRecebimentoInstrucaoCancelarDesconto) \
    X(toRetornoDescontoCancelado) \
    X(toRetornoRecebimentoInstrucaoAlterarDados) \
    X(toRetornoDadosAlterados) \
    X(toRetornoRecebimentoInstrucaoAlterarVencimento) \
    X(toRetornoVencimentoAlterado) \
    X(toRetornoAlteracaoDadosNovaEntrada) \
    X(toRetornoAlteracaoDadosBaixa) \
    X(toRetornoRecebimentoInstrucaoProtestar) \
    X(toRetornoProtestado) \
    X(toRetornoRecebimentoInstrucaoSustarProtesto) \
    X(toRetornoProtestoSustado) \
    X(toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente) \
    X(toRetornoDebitoEmConta) \
    X(toRetornoRecebimentoInstrucaoAlterarNomeSacado) \
    X(toRetornoNomeSacadoAlterado) \
    X(toRetornoRecebimentoInstrucaoAlterarEnderecoSacado) \
    X(toRetornoEnderecoSacadoAlterado) \
    X(toRetornoEncaminhadoACartorio) \
    X(toRetornoRetiradoDeCartorio) \
    X(toRetornoRecebimentoInstrucaoDispensarJuros) \
    X(toRetornoJurosDispensados) \
    X(toRetornoManutencaoTituloVencido) \
    X(toRetornoRecebimentoInstrucaoAlterarTipoCobranca) \
    X(toRetornoTipoCobrancaAlterado) \
    X(toRetornoDespesasProtesto) \
    X(toRetornoDespesasSustacaoProtesto) \
    X(toRetornoDebitoCustasAntecipadas) \
    X(toRetornoCustasCartorioDistribuidor) \
    X(toRetornoCustasEdital) \
    X(toRetornoProtestoOuSustacaoEstornado) \
    X(toRetornoDebitoTarifas) \
    X(toRetornoAcertoDepositaria) \
    X(toRetornoOutrasOcorrencias)

#define BOLETO_ENUM_VALOR(v) v,
#define BOLETO_ENUM_NOME(v) u## #v,

enum TTipoInscricao { BOLETO_TIPO_INSCRICAO(BOLETO_ENUM_VALOR) };
enum TAceiteDocumento { BOLETO_ACEITE_DOCUMENTO(BOLETO_ENUM_VALOR) };
enum TImprimeComprovanteEntrega { BOLETO_IMPRIME_COMPROVANTE_ENTREGA(BOLETO_ENUM_VALOR) };
enum TImprimeFichaRegistro { BOLETO_IMPRIME_FICHA_REGISTRO(BOLETO_ENUM_VALOR) };
enum TEmissaoBoleto { BOLETO_EMISSAO_BOLETO(BOLETO_ENUM_VALOR) };
enum TLayoutArquivo { BOLETO_LAYOUT_ARQUIVO(BOLETO_ENUM_VALOR) };
enum TTipoMovimento { BOLETO_TIPO_MOVIMENTO(BOLETO_ENUM_VALOR) };
enum TEspecieDocumento { BOLETO_ESPECIE_DOCUMENTO(BOLETO_ENUM_VALOR) };
enum TTipoOcorrencia { BOLETO_TIPO_OCORRENCIA(BOLETO_ENUM_VALOR) };

// Published names of each enumeration, indexed by the stored value.
template <class E>
struct NomesEnum;

#define BOLETO_NOMES_ENUM(Tipo, LISTA)                                      \
    template <>                                                             \
    struct NomesEnum<Tipo> {                                                \
        static constexpr const char16_t* nomes[] = {LISTA(BOLETO_ENUM_NOME)}; \
        static constexpr int quantidade = int(std::size(nomes));            \
    };

BOLETO_NOMES_ENUM(TTipoInscricao, BOLETO_TIPO_INSCRICAO)
BOLETO_NOMES_ENUM(TAceiteDocumento, BOLETO_ACEITE_DOCUMENTO)
BOLETO_NOMES_ENUM(TImprimeComprovanteEntrega, BOLETO_IMPRIME_COMPROVANTE_ENTREGA)
BOLETO_NOMES_ENUM(TImprimeFichaRegistro, BOLETO_IMPRIME_FICHA_REGISTRO)
BOLETO_NOMES_ENUM(TEmissaoBoleto, BOLETO_EMISSAO_BOLETO)
BOLETO_NOMES_ENUM(TLayoutArquivo, BOLETO_LAYOUT_ARQUIVO)
BOLETO_NOMES_ENUM(TTipoMovimento, BOLETO_TIPO_MOVIMENTO)
BOLETO_NOMES_ENUM(TEspecieDocumento, BOLETO_ESPECIE_DOCUMENTO)
BOLETO_NOMES_ENUM(TTipoOcorrencia, BOLETO_TIPO_OCORRENCIA)

#undef BOLETO_NOMES_ENUM

// The published name of a value ("edRecibo"); empty for a value outside the enumeration.
template <class E>
QString NomeEnum(E valor) {
    const int i = int(valor);
    if (i < 0 || i >= NomesEnum<E>::quantidade) return {};
    return QString::fromUtf16(NomesEnum<E>::nomes[i]);
}

// The value published under `nome` (exact, case-sensitive), or nothing.
template <class E>
std::optional<E> EnumPorNome(QStringView nome) {
    for (int i = 0; i < NomesEnum<E>::quantidade; ++i)
        if (nome == QStringView(NomesEnum<E>::nomes[i])) return E(i);
    return std::nullopt;
}

}  // namespace boleto
