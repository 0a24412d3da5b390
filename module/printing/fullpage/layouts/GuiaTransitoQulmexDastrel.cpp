#include "module/printing/fullpage/layouts/LayoutsPaginaInteira.h"

#include "module/printing/fullpage/ImprimePaginaInteira.h"

// The Qulmex Dastrel plant's transit guide: the certificate's page plan with the right-hand
// footer column at 107, the batches marked once for the first row, and the transport and
// the year at other columns in some footer copies.

namespace printing {

namespace {

// Edible line and column, inedible line and column; 0 as the line of the item area.
constexpr TElementoTabela kElementos[] = {
    {ciNotas,                  29,   30,  29,   30},
    {ciSerie,                  29,   60,  29,   60},
    {ciTotalPeso,              29,   85,  29,   85},
    {ciTotalQuantidade,        29,  106,  29,  106},
    {ciGrau,                   29,  132,  29,  132},
    {ciPontoEmbarque,          33,   37,  33,   37},
    {ciRemetente,              33,  107,  33,  107},
    {ciMarca,                  35,   37,  35,   37},
    {ciConsignatario,          35,  107,  35,  107},
    {ciEstabelecimentoOrigem,  37,   40,  37,   40},
    {ciEmbarcador,             37,  107,  37,  107},
    {ciTransporte,             39,   34,  39,   34},
    {ciDestino,                39,  107,  39,  107},
    {ciHoraLacre,              41,   49,  41,   49},
    {ciNumeroLacre,            41,  107,  41,  107},
    {ciVias,                   43,   85,  43,   85},
    {ciCidade,                 47,   64,  47,   64},
    {ciDia,                    47,  101,  47,  101},
    {ciMes,                    47,  117,  47,  117},
    {ciAno,                    47,  150,  47,  150},
    {ciDescricao,               0,    8,   0,    8},
    {ciPeso,                    0,   85,   0,   85},
    {ciQuantidade,              0,  106,   0,  106},
    {ciNaturezaVolume,          0,  130,   0,  130},
    {ciObservacao,              0,    8,   0,    8},
    {ciLinhaInutilizada,        0,    8,   0,    8},
};

constexpr TVariantePosicao kVariantesComestivel[] = {
    {ciAno, Copia(roFinal), Ramo(rdImprimeDados), otQualquer, 47, 148},
};

constexpr TVariantePosicao kVariantesNaoComestivel[] = {
    {ciTransporte, uint8_t(Copia(roQuebraItens) | Copia(roFinal)), kTodosRamos, otQualquer, 39, 37},
};

}  // namespace

constexpr TLayoutPaginaInteira kLayoutGuiaTransitoQulmexDastrel = {
    .Comestivel = {
        .PrimeiraLinha = 17,
        .LinhasItens = 12,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::Comestivel),
        .Variantes = kVariantesComestivel,
    },
    .NaoComestivel = {
        .PrimeiraLinha = 17,
        .LinhasItens = 12,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::NaoComestivel),
        .Variantes = kVariantesNaoComestivel,
    },
    .PadraoDataEmissao = pdDataAtual,
    .MarcacaoLote = mlUnica,
    .CampoPlaca = cpPlacaVeiculo,
};

void Impressao_Guia_Transito_Qulmex_Dastrel(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimePaginaInteira(F_CertificadoInspecao, kLayoutGuiaTransitoQulmexDastrel);
}

}  // namespace printing
