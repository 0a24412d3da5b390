#include "module/printing/fullpage/layouts/LayoutsPaginaInteira.h"

#include "module/printing/fullpage/ImprimePaginaInteira.h"

// The Wilsuna plant's sanitary certificate: it sizes the page itself (57 lines of 155 columns,
// 8 lines and 20 characters per inch) once the kind query found a row, prints the plant's legal
// name as the sender, takes no SIF from the edit, shows the truck plate alone, and in the
// edible page-break footers of the default branch prints the current date.

namespace printing {

namespace {

// Edible line and column, inedible line and column; 0 as the line of the item area.
constexpr TElementoTabela kElementos[] = {
    {ciNotas,                  37,   30,  36,   30},
    {ciSerie,                  37,   60,  36,   60},
    {ciTotalPeso,              37,   80,  36,   78},
    {ciTotalQuantidade,        37,  103,  36,  100},
    {ciGrau,                   37,  122,  39,  120},
    {ciPontoEmbarque,          40,   37,  39,   37},
    {ciRemetente,              40,  106,  39,  106},
    {ciMarca,                  41,   37,  41,   37},
    {ciConsignatario,          41,  110,  41,  106},
    {ciEstabelecimentoOrigem,  43,   49,  43,   49},
    {ciEmbarcador,             43,  110,  43,  106},
    {ciTransporte,             44,   36,  45,   36},
    {ciDestino,                44,  106,  45,  106},
    {ciHoraLacre,              44,   49,  45,   49},
    {ciNumeroLacre,            45,  106,  47,  110},
    {ciVias,                   47,   88,  50,   88},
    {ciCidade,                 53,   64,  53,   52},
    {ciDia,                    53,  101,  53,   86},
    {ciMes,                    53,  115,  53,  105},
    {ciAno,                    53,  150,  53,  140},
    {ciDescricao,               0,    8,   0,    8},
    {ciPeso,                    0,   80,   0,   78},
    {ciQuantidade,              0,  103,   0,  100},
    {ciNaturezaVolume,          0,  122,   0,  119},
    {ciObservacao,              0,    8,   0,    8},
    {ciLinhaInutilizada,        0,    8,   0,    8},
};

// Page breaks: the current date in rdPadrao, the emission date in rdImprimeDados; the final
// footer: the emission date in both branches.
constexpr TDatasBloco kDatasComestivel = {{{dbDataAtual, dbEmissao}, {dbDataAtual, dbEmissao}, {dbEmissao, dbEmissao}}};

}  // namespace

constexpr TLayoutPaginaInteira kLayoutCertificadoSanitarioWilsuna = {
    .DefineGeometria = true,
    .MomentoGeometria = mgAposConsulta,
    .TamanhoQteLinhas = 57,
    .TamanhoQteColunas = 155,
    .TamanhoQteLPP = print::Oito,
    .FonteTamanhoPadrao = print::S20cpp,
    .Comestivel = {
        .PrimeiraLinha = 20,
        .LinhasItens = 16,
        .DataBloco = kDatasComestivel,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::Comestivel),
    },
    .NaoComestivel = {
        .PrimeiraLinha = 24,
        .LinhasItens = 11,
        .Elementos = ElementosDoTipo(kElementos, TTipoProduto::NaoComestivel),
    },
    .ProgramaMarcacaoLote = 8165,
    .CampoPlaca = cpPlacaVeiculo,
    .AparaMemoObservacao = false,
    .OrigemRemetente = orTextoFixo,
    .TextoRemetente = {"Printing/RemetenteWilsuna", "WILSUNA ALIMENTOS LTDA"},
    .UsaEdtSIF = false,
};

void Impressao_Certificado_Sanitario_Wilsuna(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimePaginaInteira(F_CertificadoInspecao, kLayoutCertificadoSanitarioWilsuna);
}

}  // namespace printing
