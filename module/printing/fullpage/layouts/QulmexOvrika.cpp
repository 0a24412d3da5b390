#include "module/printing/fullpage/layouts/LayoutsPaginaInteira.h"

#include "module/printing/fullpage/ImprimePaginaInteira.h"

// The Qulmex Ovrika plant's sanitary certificate and transit guide. The certificate: one page
// plan for both kinds, the current date when no emission date is typed, program tag 8274 in the
// batch marks' select and update. The guide is the certificate's page plan with the batches
// marked once for the first row and program tag 8273 in the kind query and the batch marks; in
// the edible kind the city/date block of the observation page break stands one line lower, and
// the final footer of the certificate-data branch has its year two columns further left.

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

constexpr TVariantePosicao kVariantesComestivel[] = {
    {ciCidade, Copia(roQuebraObservacao), kTodosRamos, otQualquer, 51, 64},
    {ciDia, Copia(roQuebraObservacao), kTodosRamos, otQualquer, 51, 101},
    {ciMes, Copia(roQuebraObservacao), kTodosRamos, otQualquer, 51, 115},
    {ciAno, Copia(roQuebraObservacao), kTodosRamos, otQualquer, 51, 150},
    {ciAno, Copia(roFinal), Ramo(rdImprimeDados), otQualquer, 50, 148},
};

}  // namespace

constexpr TLayoutPaginaInteira kLayoutCertificadoSanitarioQulmexOvrika = {
    .Comestivel = {
        .PrimeiraLinha = 16,
        .LinhasItens = 18,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::Comestivel),
    },
    .NaoComestivel = {
        .PrimeiraLinha = 16,
        .LinhasItens = 18,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::NaoComestivel),
    },
    .PadraoDataEmissao = pdDataAtual,
    .ProgramaMarcacaoLote = 8274,
    .MarcaProgramaUpdate = true,
};

// The guide differs from the certificate only where the comment above says.
constexpr TLayoutPaginaInteira GuiaDoCertificado(TLayoutPaginaInteira layout) {
    layout.Comestivel.Variantes = kVariantesComestivel;
    layout.ProgramaConsultaTipo = 8273;
    layout.MarcacaoLote = mlUnica;
    layout.ProgramaMarcacaoLote = 8273;
    return layout;
}

constexpr TLayoutPaginaInteira kLayoutGuiaTransitoQulmexOvrika = GuiaDoCertificado(kLayoutCertificadoSanitarioQulmexOvrika);

void ImpressaoCertificadoSanitarioQulmexOvrika(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimePaginaInteira(F_CertificadoInspecao, kLayoutCertificadoSanitarioQulmexOvrika);
}

void ImpressaoGuiaTransitoQulmexOvrika(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimePaginaInteira(F_CertificadoInspecao, kLayoutGuiaTransitoQulmexOvrika);
}

}  // namespace printing
