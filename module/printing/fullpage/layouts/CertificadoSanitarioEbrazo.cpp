#include "module/printing/fullpage/layouts/LayoutsPaginaInteira.h"

#include "module/printing/fullpage/ImprimePaginaInteira.h"

// The Ebrazo plant's sanitary certificate: every column shifted by 4, sixteen (edible) or
// fourteen (inedible) item lines from line 18, the memo joined untrimmed, the current date in
// the city/date block unless the certificate data are printed, and in the inedible kind a
// plant's legal name as the shipper for company codes 2 and 6.

namespace printing {

namespace {

// Edible line and column, inedible line and column; 0 as the line of the item area.
constexpr TElementoTabela kElementos[] = {
    {ciNotas,                  35,   30,  34,   30},
    {ciSerie,                  35,   60,  34,   60},
    {ciTotalPeso,              35,   80,  34,   78},
    {ciTotalQuantidade,        35,  103,  34,  100},
    {ciGrau,                   35,  122,  34,  120},
    {ciPontoEmbarque,          37,   37,  36,   37},
    {ciRemetente,              37,  106,  36,  106},
    {ciMarca,                  39,   37,  38,   37},
    {ciConsignatario,          39,  106,  38,  106},
    {ciEstabelecimentoOrigem,  41,   49,  40,   49},
    {ciEmbarcador,             41,  106,  40,  106},
    {ciTransporte,             43,   36,  42,   36},
    {ciDestino,                43,  106,  42,  106},
    {ciHoraLacre,              45,   49,  45,   49},
    {ciNumeroLacre,            45,  106,  45,  106},
    {ciVias,                   47,   99,  47,   95},
    {ciCidade,                 49,   53,  49,   62},
    {ciDia,                    49,   92,  49,  101},
    {ciMes,                    49,  108,  49,  115},
    {ciAno,                    49,  142,  49,  150},
    {ciDescricao,               0,    8,   0,    8},
    {ciPeso,                    0,   80,   0,   78},
    {ciQuantidade,              0,  103,   0,  100},
    {ciNaturezaVolume,          0,  122,   0,  119},
    {ciObservacao,              0,    8,   0,    8},
    {ciLinhaInutilizada,        0,    8,   0,    8},
};

// rdPadrao prints the current date, rdImprimeDados the emission date, in every footer copy.
constexpr TDatasBloco kDatas = {{{dbDataAtual, dbEmissao}, {dbDataAtual, dbEmissao}, {dbDataAtual, dbEmissao}}};

// The plants' legal names printed as the inedible kind's shipper (installation data).
constexpr TEmbarcadorEmpresa kEmbarcadores[] = {
    {2, {"Printing/EmbarcadorEbrazoEmpresa2", "EBRAZO ALIMENTOS S.A. - UNIDADE 2"}},
    {6, {"Printing/EmbarcadorEbrazoEmpresa6", "EBRAZO ALIMENTOS S.A. - UNIDADE 6"}},
};

}  // namespace

constexpr TLayoutPaginaInteira kLayoutCertificadoSanitarioEbrazo = {
    .Comestivel = {
        .PrimeiraLinha = 18,
        .DeslocamentoColuna = 4,
        .LinhasItens = 16,
        .DataBloco = kDatas,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::Comestivel),
    },
    .NaoComestivel = {
        .PrimeiraLinha = 18,
        .DeslocamentoColuna = 4,
        .LinhasItens = 14,
        .EmbarcadorPorEmpresa = kEmbarcadores,
        .DataBloco = kDatas,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::NaoComestivel),
    },
    .ProgramaMarcacaoLote = 8159,
    .AparaMemoObservacao = false,
};

void Impressao_Certificado_Sanitario_Ebrazo(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimePaginaInteira(F_CertificadoInspecao, kLayoutCertificadoSanitarioEbrazo);
}

}  // namespace printing
