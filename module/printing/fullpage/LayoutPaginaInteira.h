#pragma once
// The description of one full-page guide or certificate layout: where each text goes on the
// plant's pre-printed form and the few rules in which the plants' forms differ. A layout is a
// constant of this type (module/printing/fullpage/layouts); the one engine,
// ImprimePaginaInteira, reads it. Nothing here runs code of its own. The member defaults below
// are the basic form; a layout names only what its form does differently.
//
// Positions are the text printer's line and column numbers. Every column of a kind is that
// kind's DeslocamentoColuna plus the element's column. The elements of the item area
// (item rows, observation lines, filler lines) print on the current item line; their Linha is
// not read.
#include "platform/print/TextPrinter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace printing {

// Every text the engine places, in the order of the footer block first, then the item area.
enum TCampoImpresso : uint8_t {
    ciNotas,
    ciSerie,
    ciTotalPeso,
    ciTotalQuantidade,
    ciGrau,
    ciPontoEmbarque,
    ciRemetente,
    ciMarca,
    ciConsignatario,
    ciEstabelecimentoOrigem,
    ciEmbarcador,
    ciTransporte,
    ciDestino,
    ciHoraLacre,
    ciNumeroLacre,
    ciVias,
    ciCidade,
    ciDia,
    ciMes,
    ciAno,
    ciDescricao,
    ciPeso,
    ciQuantidade,
    ciNaturezaVolume,
    ciObservacao,
    ciLinhaInutilizada,
};
inline constexpr std::size_t kCamposImpressos = std::size_t(ciLinhaInutilizada) + 1;

// The three footer copies: the page break between item rows, the page break inside the
// observation pass after the rows, and the last footer of the document.
enum TRodape : uint8_t { roQuebraItens, roQuebraObservacao, roFinal };
// The branches of the city/date block: IMPRIME_DADOS_CERTIFICADO other than 1, and 1.
enum TRamoDados : uint8_t { rdPadrao, rdImprimeDados };
// The date the city/date block prints.
enum TDataBloco : uint8_t { dbEmissao, dbDataAtual };
enum TMomentoGeometria : uint8_t { mgAntesConsulta, mgAposConsulta };
enum TPadraoDataEmissao : uint8_t { pdCampoDataEmissao, pdDataAtual };
enum TMarcacaoLote : uint8_t { mlPorItem, mlUnica };
enum TOrigemRemetente : uint8_t { orValor, orTextoFixo };
// The report-query field printed after "ROD: ".
enum TCampoPlaca : uint8_t { cpPlacas, cpPlacaVeiculo };

// A text of the installation (a plant's legal name printed as fixed text): read from the
// settings under Chave when the print runs, Padrao when the settings do not have it.
struct TTextoConfiguravel {
    const char* Chave = nullptr;
    const char* Padrao = "";
};

struct TPosicaoCampo {
    int Linha = 0;
    int Coluna = 0;
    print::TFontes Fonte = print::comp17;
};

// Which texts of an element a position variant moves. Most variants move the element
// whatever it prints; some forms have the computed texts (DIVERSOS, the report query's value)
// at another column than the text the user typed into the element's edit.
enum TOrigemTexto : uint8_t { otQualquer, otSemEdicao };

// Bit sets of footer copies and branches.
inline constexpr uint8_t Copia(TRodape r) { return uint8_t(1u << r); }
inline constexpr uint8_t Ramo(TRamoDados r) { return uint8_t(1u << r); }
inline constexpr uint8_t kTodasCopias = 0b111;
inline constexpr uint8_t kTodosRamos = 0b11;

// A footer element at another place in some footer copies and/or branches. The first variant
// that matches wins; Coluna is a layout column (the kind's offset is added).
struct TVariantePosicao {
    TCampoImpresso Campo;
    uint8_t Copias = kTodasCopias;
    uint8_t Ramos = kTodosRamos;
    TOrigemTexto Origem = otQualquer;
    int Linha = 0;
    int Coluna = 0;
};

// A fixed shipper text for a company code (CODIGO_EMPRESA of the report query's first row).
struct TEmbarcadorEmpresa {
    int CodigoEmpresa = 0;
    TTextoConfiguravel Texto = {};
};

using TElementos = std::array<TPosicaoCampo, kCamposImpressos>;
// DataBloco[copy][branch].
using TDatasBloco = std::array<std::array<TDataBloco, 2>, 3>;

inline constexpr TDatasBloco kSempreEmissao = {{{dbEmissao, dbEmissao}, {dbEmissao, dbEmissao}, {dbEmissao, dbEmissao}}};

struct TLayoutTipoProduto {
    int PrimeiraLinha = 0;
    int DeslocamentoColuna = 0;
    int LinhasItens = 0;  // item rows, observation lines and filler lines share these lines
    int LarguraObservacao = 120;
    int MaxLinhasObservacao = 8;
    char CaracterInutilizacao = 'x';
    int LarguraInutilizacao = 120;
    std::span<const TEmbarcadorEmpresa> EmbarcadorPorEmpresa = {};
    TDatasBloco DataBloco = kSempreEmissao;
    TElementos Elementos{};
    std::span<const TVariantePosicao> Variantes = {};
};

struct TLayoutPaginaInteira {
    bool DefineGeometria = false;
    TMomentoGeometria MomentoGeometria = mgAntesConsulta;
    int TamanhoQteLinhas = 0;
    int TamanhoQteColunas = 0;
    print::TTamanhoLPP TamanhoQteLPP = print::Seis;
    print::TTamanhoFonte FonteTamanhoPadrao = print::S17cpp;

    TLayoutTipoProduto Comestivel;
    TLayoutTipoProduto NaoComestivel;

    TPadraoDataEmissao PadraoDataEmissao = pdCampoDataEmissao;
    const char* FormatoAno = "YYYY";  // "YYYY" or "YY"
    int ProgramaConsultaTipo = 0;
    TMarcacaoLote MarcacaoLote = mlPorItem;
    int ProgramaMarcacaoLote = 0;
    bool MarcaProgramaUpdate = false;
    TCampoPlaca CampoPlaca = cpPlacas;
    bool AparaMemoObservacao = true;
    int TamanhoConsignatario = 0;
    const char* TextoSemHoraLacre = "";
    TOrigemRemetente OrigemRemetente = orValor;
    TTextoConfiguravel TextoRemetente = {};
    bool UsaEdtSIF = true;
};

// ---- Building the element tables ------------------------------------------------------------

// One row of a layout's element table as the forms are measured: the edible kind's line and
// column and the inedible kind's. Lines of item-area elements are 0.
struct TElementoTabela {
    TCampoImpresso Campo;
    int LinhaComestivel, ColunaComestivel;
    int LinhaNaoComestivel, ColunaNaoComestivel;
};

enum class TTipoProduto : uint8_t { Comestivel, NaoComestivel };

// The element array of one kind. Every element must be in the table exactly once; a missing
// or repeated element stops the compilation of a constant layout.
template <std::size_t N>
constexpr TElementos ElementosDoTipo(const TElementoTabela (&tabela)[N], TTipoProduto tipo,
                                     print::TFontes fonte = print::comp17) {
    TElementos e{};
    std::array<bool, kCamposImpressos> visto{};
    for (const TElementoTabela& t : tabela) {
        if (visto[t.Campo])
            throw "element listed twice";
        visto[t.Campo] = true;
        e[t.Campo] = tipo == TTipoProduto::Comestivel ? TPosicaoCampo{t.LinhaComestivel, t.ColunaComestivel, fonte}
                                                      : TPosicaoCampo{t.LinhaNaoComestivel, t.ColunaNaoComestivel, fonte};
    }
    for (bool v : visto)
        if (!v)
            throw "element missing";
    return e;
}

}  // namespace printing
