#include "module/printing/fullpage/layouts/LayoutsPaginaInteira.h"

#include "module/printing/fullpage/ImprimePaginaInteira.h"

// The Qulmex Ovrika plant's sanitary certificate: one page plan for both kinds, the current
// date when no emission date is typed, program tag 8274 in the batch marks' select and update.

namespace printing {

namespace {

// Edible line and column, inedible line and column; 0 as the line of the item area.
constexpr TElementoTabela kElementos[] = {
    {ciNotas,                  35,   30,  35,   30},
    {ciSerie,                  35,   60,  35,   60},
    {ciTotalPeso,              35,   80,  35,   80},
    {ciTotalQuantidade,        35,  103,  35,  103},
    {ciGrau,                   35,  122,  35,  122},
    {ciPontoEmbarque,          37,   37,  37,   37},
    {ciRemetente,              37,  106,  37,  106},
    {ciMarca,                  39,   37,  39,   37},
    {ciConsignatario,          39,  106,  39,  106},
    {ciEstabelecimentoOrigem,  41,   49,  41,   49},
    {ciEmbarcador,             41,  106,  41,  106},
    {ciTransporte,             43,   36,  43,   36},
    {ciDestino,                43,  106,  43,  106},
    {ciHoraLacre,              45,   49,  45,   49},
    {ciNumeroLacre,            45,  106,  45,  106},
    {ciVias,                   47,   99,  47,   99},
    {ciCidade,                 50,   64,  50,   64},
    {ciDia,                    50,  101,  50,  101},
    {ciMes,                    50,  115,  50,  115},
    {ciAno,                    50,  150,  50,  150},
    {ciDescricao,               0,    8,   0,    8},
    {ciPeso,                    0,   80,   0,   80},
    {ciQuantidade,              0,  103,   0,  103},
    {ciNaturezaVolume,          0,  122,   0,  122},
    {ciObservacao,              0,    8,   0,    8},
    {ciLinhaInutilizada,        0,    8,   0,    8},
};

}  // namespace

constexpr TLayoutPaginaInteira kLayoutCertificadoSanitarioQulmexOvrika = {
    .DefineGeometria = false,
    .Comestivel = {
        .PrimeiraLinha = 16,
        .DeslocamentoColuna = 0,
        .LinhasItens = 18,
        .LarguraObservacao = 120,
        .MaxLinhasObservacao = 8,
        .CaracterInutilizacao = 'x',
        .LarguraInutilizacao = 120,
        .DataBloco = kSempreEmissao,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::Comestivel),
    },
    .NaoComestivel = {
        .PrimeiraLinha = 16,
        .DeslocamentoColuna = 0,
        .LinhasItens = 18,
        .LarguraObservacao = 120,
        .MaxLinhasObservacao = 8,
        .CaracterInutilizacao = 'x',
        .LarguraInutilizacao = 120,
        .DataBloco = kSempreEmissao,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::NaoComestivel),
    },
    .PadraoDataEmissao = pdDataAtual,
    .FormatoAno = "YYYY",
    .ProgramaConsultaTipo = 0,
    .MarcacaoLote = mlPorItem,
    .ProgramaMarcacaoLote = 8274,
    .MarcaProgramaUpdate = true,
    .CampoPlaca = cpPlacas,
    .AparaMemoObservacao = true,
    .TamanhoConsignatario = 0,
    .TextoSemHoraLacre = "",
    .OrigemRemetente = orValor,
    .UsaEdtSIF = true,
};

void ImpressaoCertificadoSanitarioQulmexOvrika(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimePaginaInteira(F_CertificadoInspecao, kLayoutCertificadoSanitarioQulmexOvrika);
}

}  // namespace printing
