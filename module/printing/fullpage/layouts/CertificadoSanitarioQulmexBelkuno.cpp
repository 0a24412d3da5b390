#include "module/printing/fullpage/layouts/LayoutsPaginaInteira.h"

#include "module/printing/fullpage/ImprimePaginaInteira.h"

// The Qulmex Belkuno plant's sanitary certificate: sixteen item lines from line 20, the
// consignee cut to 36 characters, "XXXXXX" where no seal time is typed, a two-digit year.
// Some footer copies print the computed consignee or destination (not the typed one) and the
// seal number three columns further right.

namespace printing {

namespace {

// Edible line and column, inedible line and column; 0 as the line of the item area.
constexpr TElementoTabela kElementos[] = {
    {ciNotas,                  38,   30,  38,   30},
    {ciSerie,                  38,   60,  38,   60},
    {ciTotalPeso,              38,   77,  38,   77},
    {ciTotalQuantidade,        38,  100,  38,  100},
    {ciGrau,                   38,  132,  38,  130},
    {ciPontoEmbarque,          40,   37,  40,   37},
    {ciRemetente,              40,  110,  40,  110},
    {ciMarca,                  42,   37,  42,   37},
    {ciConsignatario,          42,  112,  42,  112},
    {ciEstabelecimentoOrigem,  44,   40,  44,   40},
    {ciEmbarcador,             44,  112,  44,  112},
    {ciTransporte,             46,   34,  46,   34},
    {ciDestino,                46,  112,  46,  112},
    {ciHoraLacre,              48,   49,  48,   49},
    {ciNumeroLacre,            48,  112,  48,  112},
    {ciVias,                   50,   90,  50,   90},
    {ciCidade,                 53,   64,  53,   62},
    {ciDia,                    53,  101,  53,  101},
    {ciMes,                    53,  117,  53,  117},
    {ciAno,                    53,  150,  53,  150},
    {ciDescricao,               0,    8,   0,    8},
    {ciPeso,                    0,   77,   0,   77},
    {ciQuantidade,              0,  100,   0,  100},
    {ciNaturezaVolume,          0,  130,   0,  130},
    {ciObservacao,              0,    8,   0,    8},
    {ciLinhaInutilizada,        0,    8,   0,    8},
};

constexpr TVariantePosicao kVariantesComestivel[] = {
    {ciDestino, Copia(roFinal), kTodosRamos, otSemEdicao, 46, 115},
    {ciNumeroLacre, Copia(roFinal), kTodosRamos, otQualquer, 48, 115},
};

constexpr TVariantePosicao kVariantesNaoComestivel[] = {
    {ciConsignatario, Copia(roFinal), kTodosRamos, otSemEdicao, 42, 115},
    {ciNumeroLacre, Copia(roQuebraItens), kTodosRamos, otQualquer, 48, 115},
};

}  // namespace

constexpr TLayoutPaginaInteira kLayoutCertificadoSanitarioQulmexBelkuno = {
    .Comestivel = {
        .PrimeiraLinha = 20,
        .LinhasItens = 16,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::Comestivel),
        .Variantes = kVariantesComestivel,
    },
    .NaoComestivel = {
        .PrimeiraLinha = 20,
        .LinhasItens = 16,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::NaoComestivel),
        .Variantes = kVariantesNaoComestivel,
    },
    .PadraoDataEmissao = pdDataAtual,
    .FormatoAno = "YY",
    .ProgramaMarcacaoLote = 6111,
    .TamanhoConsignatario = 36,
    .TextoSemHoraLacre = "XXXXXX",
};

void Impressao_Certificado_Sanitario_Qulmex_Belkuno(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimePaginaInteira(F_CertificadoInspecao, kLayoutCertificadoSanitarioQulmexBelkuno);
}

}  // namespace printing
