#include "module/printing/fullpage/layouts/LayoutsPaginaInteira.h"

#include "module/printing/fullpage/ImprimePaginaInteira.h"

// The Qulmex plant's transit guide: the current date when no emission date is typed, the
// batches marked once for the first row, and a right-hand footer column at 107. The edible
// final footer of the certificate-data branch has its year two columns further left.

namespace printing {

namespace {

// Edible line and column, inedible line and column; 0 as the line of the item area.
constexpr TElementoTabela kElementos[] = {
    {ciNotas,                  36,   30,  35,   30},
    {ciSerie,                  36,   60,  35,   60},
    {ciTotalPeso,              36,   80,  35,   80},
    {ciTotalQuantidade,        36,  103,  35,  103},
    {ciGrau,                   36,  122,  35,  122},
    {ciPontoEmbarque,          38,   37,  37,   37},
    {ciRemetente,              38,  107,  37,  107},
    {ciMarca,                  40,   37,  39,   37},
    {ciConsignatario,          40,  107,  39,  107},
    {ciEstabelecimentoOrigem,  42,   49,  42,   49},
    {ciEmbarcador,             42,  107,  42,  107},
    {ciTransporte,             44,   37,  44,   36},
    {ciDestino,                44,  107,  44,  107},
    {ciHoraLacre,              47,   49,  46,   49},
    {ciNumeroLacre,            47,  107,  46,  107},
    {ciVias,                   49,  104,  48,  104},
    {ciCidade,                 51,   64,  50,   64},
    {ciDia,                    51,  101,  50,  101},
    {ciMes,                    51,  115,  50,  115},
    {ciAno,                    51,  150,  50,  150},
    {ciDescricao,               0,    8,   0,    8},
    {ciPeso,                    0,   80,   0,   80},
    {ciQuantidade,              0,  103,   0,  103},
    {ciNaturezaVolume,          0,  122,   0,  122},
    {ciObservacao,              0,    8,   0,    8},
    {ciLinhaInutilizada,        0,    8,   0,    8},
};

constexpr TVariantePosicao kVariantesComestivel[] = {
    {ciAno, Copia(roFinal), Ramo(rdImprimeDados), otQualquer, 51, 148},
};

}  // namespace

constexpr TLayoutPaginaInteira kLayoutGuiaTransitoQulmex = {
    .Comestivel = {
        .PrimeiraLinha = 17,
        .LinhasItens = 18,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::Comestivel),
        .Variantes = kVariantesComestivel,
    },
    .NaoComestivel = {
        .PrimeiraLinha = 17,
        .LinhasItens = 17,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::NaoComestivel),
    },
    .PadraoDataEmissao = pdDataAtual,
    .MarcacaoLote = mlUnica,
};

void Impressao_Guia_Transito_Qulmex(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimePaginaInteira(F_CertificadoInspecao, kLayoutGuiaTransitoQulmex);
}

}  // namespace printing
