#include "module/printing/fullpage/layouts/LayoutsPaginaInteira.h"

#include "module/printing/fullpage/ImprimePaginaInteira.h"

// The Qulmex plant's sanitary certificate: the reference layout of the engine, every option at
// its basic value. The inedible footer stands one line higher than the edible one on most
// lines; the seal and copies lines are the same in both kinds.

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
    {ciCidade,                 50,   64,  49,   62},
    {ciDia,                    50,  101,  49,  101},
    {ciMes,                    50,  115,  49,  115},
    {ciAno,                    50,  150,  49,  150},
    {ciDescricao,               0,    8,   0,    8},
    {ciPeso,                    0,   80,   0,   78},
    {ciQuantidade,              0,  103,   0,  100},
    {ciNaturezaVolume,          0,  122,   0,  119},
    {ciObservacao,              0,    8,   0,    8},
    {ciLinhaInutilizada,        0,    8,   0,    8},
};

}  // namespace

constexpr TLayoutPaginaInteira kLayoutCertificadoSanitarioQulmex = {
    .Comestivel = {
        .PrimeiraLinha = 16,
        .LinhasItens = 18,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::Comestivel),
    },
    .NaoComestivel = {
        .PrimeiraLinha = 19,
        .LinhasItens = 14,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::NaoComestivel),
    },
    .ProgramaMarcacaoLote = 6111,
};

void Impressao_Certificado_Sanitario_Qulmex(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimePaginaInteira(F_CertificadoInspecao, kLayoutCertificadoSanitarioQulmex);
}

}  // namespace printing
