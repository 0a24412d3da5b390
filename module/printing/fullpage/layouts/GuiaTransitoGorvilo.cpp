#include "module/printing/fullpage/layouts/LayoutsPaginaInteira.h"

#include "module/printing/fullpage/ImprimePaginaInteira.h"

// The Gorvilo plant's transit guide: it sizes the page itself before anything else (48 lines
// of 136 columns, 8 lines and 17 characters per inch) and prints every column 7 to the left;
// fourteen item lines from line 17, observation lines of 131 characters, the batches marked
// once for the first row. The city/date line is 49, one past the page it sets, and stays so.

namespace printing {

namespace {

// Edible line and column, inedible line and column; 0 as the line of the item area.
constexpr TElementoTabela kElementos[] = {
    {ciNotas,                  33,   25,  33,   25},
    {ciSerie,                  33,   48,  33,   48},
    {ciTotalPeso,              33,   75,  33,   75},
    {ciTotalQuantidade,        33,   93,  33,   93},
    {ciGrau,                   33,  122,  33,  122},
    {ciPontoEmbarque,          36,   29,  36,   29},
    {ciRemetente,              36,   90,  36,   90},
    {ciMarca,                  38,   29,  38,   29},
    {ciConsignatario,          38,   90,  38,   90},
    {ciEstabelecimentoOrigem,  40,   39,  40,   39},
    {ciEmbarcador,             40,   90,  40,   90},
    {ciTransporte,             42,   32,  42,   32},
    {ciDestino,                42,   90,  42,   90},
    {ciHoraLacre,              44,   49,  44,   49},
    {ciNumeroLacre,            44,   90,  44,   90},
    {ciVias,                   46,   88,  46,   88},
    {ciCidade,                 49,   40,  49,   40},
    {ciDia,                    49,   80,  49,   80},
    {ciMes,                    49,   90,  49,   90},
    {ciAno,                    49,  130,  49,  130},
    {ciDescricao,               0,    8,   0,    8},
    {ciPeso,                    0,   75,   0,   75},
    {ciQuantidade,              0,   93,   0,   93},
    {ciNaturezaVolume,          0,  115,   0,  115},
    {ciObservacao,              0,    8,   0,    8},
    {ciLinhaInutilizada,        0,    8,   0,    8},
};

}  // namespace

constexpr TLayoutPaginaInteira kLayoutGuiaTransitoGorvilo = {
    .DefineGeometria = true,
    .TamanhoQteLinhas = 48,
    .TamanhoQteColunas = 136,
    .TamanhoQteLPP = print::Oito,
    .Comestivel = {
        .PrimeiraLinha = 17,
        .DeslocamentoColuna = -7,
        .LinhasItens = 14,
        .LarguraObservacao = 131,
        .LarguraInutilizacao = 131,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::Comestivel),
    },
    .NaoComestivel = {
        .PrimeiraLinha = 17,
        .DeslocamentoColuna = -7,
        .LinhasItens = 14,
        .LarguraObservacao = 131,
        .LarguraInutilizacao = 131,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::NaoComestivel),
    },
    .MarcacaoLote = mlUnica,
};

void Impressao_Guia_Transito_Gorvilo(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimePaginaInteira(F_CertificadoInspecao, kLayoutGuiaTransitoGorvilo);
}

}  // namespace printing
