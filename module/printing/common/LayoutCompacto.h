#pragma once
// The description of one compact guide or certificate layout (one printed line per row of the
// report query, an observation block, a footer) and of the footers nested in those layouts.
// A layout is a constant of this type (LayoutsCompactos.cpp); the one engine, ImprimeCompacto,
// reads it. Nothing here runs code of its own.
//
// Positions are RDprint1's line and column numbers, absolute: the nested footers do not add the
// form's MargemColuna (only the host form's own footer methods do).
#include "platform/print/TextPrinter.h"

#include <cstdint>
#include <span>

namespace hostforms {
class TF_CertificadoInspecao;
}

namespace printing {

// ---------------------------------------------------------------- nested footers

// Every item a nested footer can print, in the order it prints them.
enum TItemRodape : uint8_t {
    irNotas,
    irSerie,
    irTotalPeso,
    irTotalQuantidade,
    irGraus,
    irPontoEmbarque,
    irRemetente,
    irMarca,
    irConsignatario,
    irOrigem,
    irRotuloSIF,     // "S.I.F." before the SIF list
    irListaSIF,      // first SIF number; the next ones 5 columns further each
    irEmbarcador,
    irTransporte,
    irEmbarcadorTransporte,  // the shipper printed on the transport line (Xemburo guide, model 0)
    irDestino,
    irHoraLacre,
    irNumeroLacre,
    irVias,
    irObservacao1,   // the order's certificate observation, first 82 characters
    irObservacao2,   // the next 82
    irCidade,
    irDia,
    irMes,
    irAno,
};

struct TCelula {
    int Linha = 0;  // 0: not printed
    int Coluna = 0;
};

struct TElementoRodape {
    TItemRodape Item;
    TCelula Celula;
};

// When a footer variant replaces an item's cell (a cell with line 0 leaves the item out).
enum TCondicaoRodape : uint8_t {
    crNaoComestivel,   // the edible check found no edible product (Wumbrek certificate)
    crMetodoC,         // the billing method is "METODO_C", read for this decision
    crDesdobramento,   // the transfer split is checked (the brand comes from edtMarca)
};

struct TVarianteRodape {
    TItemRodape Item;
    TCondicaoRodape Condicao;
    TCelula Celula;
};

// Where a text of the footer comes from.
enum TFonteParte : uint8_t { fpRegistroAtual, fpDocumento };  // current report row / routine's document value
enum TRegraOrigem : uint8_t {
    roOrigemOuMarcaSIF,   // ESTABELECIMENTO_ORIGEM, else MARCA " - S.I.F " SIF
    roSomenteMetodoC,     // the same, only under "METODO_C"; otherwise nothing
};
enum TRegraTransporte : uint8_t {
    rtRodoviarioPlaca,    // "RODOVIARIO - " PLACA_VEICULO
    rtRodoviario,         // "RODOVIARIO" (the shipper goes to irEmbarcadorTransporte)
    rtMeioTransporte,     // MEIO_TRANSPORTE
};
enum TRegraVias : uint8_t { rvSempre, rvMaiorQueZero };
enum TRegraCidade : uint8_t {
    rcNenhuma,
    rcEmpresaVirgula30,     // Q_Empresa CIDADE + ",", right-aligned to 30, comp17
    rcRelatorioVirgula24,   // report CIDADE + ",", right-aligned to 24, normal
    rcRelatorio24,          // report CIDADE, right-aligned to 24, normal
};

struct TRodapeCompacto {
    const char* Nome = "";
    std::span<const TElementoRodape> Elementos = {};  // items not listed are not printed
    std::span<const TVarianteRodape> Variantes = {};  // the first that applies wins
    int Passos = 0;                // lines added to LinhaAtual (the continuation mark goes there)
    int PassosNaoComestivel = 0;   // the same in the inedible variant
    TFonteParte Remetente = fpDocumento;
    TFonteParte Embarcador = fpDocumento;
    int CorteConsignatario = 0;    // a typed consignee is cut to this many characters (0: whole)
    TRegraOrigem Origem = roOrigemOuMarcaSIF;
    TRegraTransporte Transporte = rtRodoviarioPlaca;
    TRegraVias Vias = rvMaiorQueZero;
    TRegraCidade Cidade = rcNenhuma;
    bool DataHoje = false;         // today's date; otherwise the routine's DataImpressao
    const char* FormatoAno = "yy";
    const char* FormatoAnoMetodoC = nullptr;  // another year format under "METODO_C"
    const char* MascaraQuantidade = ",0.000";
    bool ReabreSIF = false;        // Q_SIF closed and reopened before the shipper
    bool TotaisDoFormularioMetodoC = false;  // under "METODO_C" the form's TotalQuantidade/TotalPeso
};

// ---------------------------------------------------------------- layouts

// Which of the layout's two geometries prints.
enum TEscolhaGeometria : uint8_t {
    egUnica,          // always the first
    egComestivel,     // the first for an edible document, the second otherwise
    egModeloRodape,   // the first for ModeloRodape = 0, the second otherwise
};

struct TColunasItem {
    int Descricao = 0;
    int Peso = 0;
    int Quantidade = 0;
    int LarguraQuantidade = 9;
    int NaturezaVolume = 0;
};

struct TGeometriaCompacta {
    int LinhaInicial = 0;
    int LinhasPorPagina = 0;             // page area of the item loop
    int LinhasPorPaginaObservacao = 0;   // page area of the observation block and the filler lines
    int LimiteSeparador = 0;             // an empty memo still gets its separator below this many lines
    TColunasItem Colunas;
    const TRodapeCompacto* Rodape = nullptr;  // nested footer; null when the layout uses a host footer
};

// Line of the continuation mark "CONTINUA..." at a page end.
enum TLinhaMarca : uint8_t {
    lmNenhuma,
    lmLinhaAtual,        // the line the page ended on (after a nested footer's steps)
    lmUltimaLinhaItem,   // the last item row printed (its validity line, when it has one)
};

enum TValoresDocumento : uint8_t {
    vdConsignatarioColuna,    // CONSIGNATARIO of the first row
    vdEdicoes,                // trimmed overrides of consignee, sender and shipper; DataImpressao
    vdConsignatarioEdicao,    // trimmed override of the consignee only
    vdConsignatarioAparado,   // the trimmed typed consignee, else CONSIGNATARIO
};

enum TModoObservacao : uint8_t { moBlocoTexto, moLinhasMemo, moTresLinhas };

// The parts joined into the text block.
enum TPartesObservacao : uint8_t { poGeralMemoDatas, poMemo };

// The footer a layout takes from the host form.
using TRodapeHost = void (*)(hostforms::TF_CertificadoInspecao& form);

struct TLayoutCompacto {
    const char* Rotina = "";
    int MarcadorComestivel = 0;          // edible check with this program marker; 0: none
    TEscolhaGeometria Escolha = egUnica;
    TGeometriaCompacta Geometria[2] = {};
    TRodapeHost RodapeHost = nullptr;

    TLinhaMarca MarcaItens = lmNenhuma;       // mark at a page end in the item loop
    TLinhaMarca MarcaObservacao = lmNenhuma;  // ... in the observation block
    int ColunaMarca = 0;
    bool MarcaFinalizado = false;             // "FINALIZADO   " after ten rows or more
    int DeslocamentoMetodoC = 0;              // columns moved under "METODO_C", read once at the start

    TValoresDocumento Valores = vdConsignatarioColuna;
    int CorteConsignatario = 0;               // the document's consignee cut to this many characters
    int MarcadorLotes = 0;                    // program marker of the batch-marking block
    bool LinhaValidade = false;               // producao_validade_produto under a row (CheckBox1)
    int ColunaValidade = 0;
    int LarguraValidade = 0;

    TModoObservacao Modo = moBlocoTexto;
    // text block
    TPartesObservacao Partes = poGeralMemoDatas;
    const char* Juncao = "";
    int LarguraBloco = 0;
    int ColunaBloco = 0;
    // memo lines and three lines
    int LarguraSeparador = 0;
    int ColunaSeparador = 0;
    int ColunaObservacao = 0;
    bool JuntaObservacaoPedido = false;       // memo lines of Memo1 + the order's certificate observation

    std::span<const char* const> Colunas = {};     // report-query columns the layout reads
};

}  // namespace printing
