#include "module/printing/fullpage/layouts/LayoutsPaginaInteira.h"

#include "module/printing/fullpage/ImprimePaginaInteira.h"

// The Qulmex Dastrel plant's sanitary certificate: twelve item lines from line 17 in both
// kinds, the truck plate alone on the transport line; the kinds differ only in the city.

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
    {ciRemetente,              33,  106,  33,  106},
    {ciMarca,                  35,   37,  35,   37},
    {ciConsignatario,          35,  106,  35,  106},
    {ciEstabelecimentoOrigem,  37,   40,  37,   40},
    {ciEmbarcador,             37,  106,  37,  106},
    {ciTransporte,             39,   34,  39,   34},
    {ciDestino,                39,  106,  39,  106},
    {ciHoraLacre,              41,   49,  41,   49},
    {ciNumeroLacre,            41,  106,  41,  106},
    {ciVias,                   43,   85,  43,   85},
    {ciCidade,                 47,   64,  47,   62},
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

}  // namespace

constexpr TLayoutPaginaInteira kLayoutCertificadoSanitarioQulmexDastrel = {
    .Comestivel = {
        .PrimeiraLinha = 17,
        .LinhasItens = 12,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::Comestivel),
    },
    .NaoComestivel = {
        .PrimeiraLinha = 17,
        .LinhasItens = 12,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::NaoComestivel),
    },
    .PadraoDataEmissao = pdDataAtual,
    .ProgramaMarcacaoLote = 6111,
    .CampoPlaca = cpPlacaVeiculo,
};

void Impressao_Certificado_Sanitario_Qulmex_Dastrel(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimePaginaInteira(F_CertificadoInspecao, kLayoutCertificadoSanitarioQulmexDastrel);
}

}  // namespace printing
