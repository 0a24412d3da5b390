#pragma once
// The description of one layout of the Dravena, Yendrav, Praxilo and Lorvasi documents
// (families C2 and C3): its printer and the settings it makes there, its row of the variant
// table, the parties, the observation mode, and the item row and footer as cell tables. The
// engine (ImprimeC23.h) prints any of them.
#include "platform/print/TextPrinter.h"

namespace printing {

// A cell in the printer's default pitch (Imp) instead of a font of its own.
inline constexpr int kPassoPadrao = -1;

enum class DataC23 {
    EdicaoOuEmissao,      // edit date, else DATA_EMISSAO of the first record
    EmissaoSeFaturamento, // DATA_EMISSAO once the billing-date query answers a row; else today
    EdicaoOuFaturamento,  // edit date, else the billing date; today without an answer
};

enum class PartesC23 { CertificadoDravena, GuiaYendrav, GuiaDravena, CertificadoPraxilo, GuiaLorvasi };

enum class ModoObservacaoC23 { PedacosCorridos, TresPedacos, LinhasMemo };

// The footer copy being printed.
enum class RodapeC23 { PaginaCheia, Observacao, AntesTerceiroPedaco, EntreLinhasMemo, Final };

enum class ConteudoC23 {
    Descricao, Peso, Quantidade, NaturezaVolume, NumeroVolumes, Embalagem,  // item row
    Notas, Serie, TotalPeso, TotalQuantidade, Graus, Temperatura,
    Remetente, RemetenteComSif, RemetenteRegistro,
    Embarcador, EmbarcadorComSif, EmbarcadorRegistro, SifEmpresaNomeEmpresa,
    Consignatario, Destino,                      // "DIVERSOS" under the form's flag
    Placa, MeioTransporte, HoraLacre, NumeroLacre, LacreSif,
    Vias, ViasTexto, Dia, Mes, AnoCurto, AnoLongo,
    PontoEmbarque, MarcaFantasia, MarcaYendrav, EstabelecimentoOrigem,
    CidadeEmpresa, Cidade, NomeEmpresa, NomeClienteFixo, NomeClienteSif, SifFixo,
};

// The edit of the transfer split that replaces a cell while CheckBox2 is ticked.
enum class DesdobramentoC23 { Nenhum, Remetente, Embarcador, Marca, Estabelecimento, PontoEmbarque };

enum class CondicaoC23 {
    Sempre,
    SoFinal,
    ViasAcimaDeZero,
    SeLacre,               // only with a NUMERO_LACRE
    ExcetoAntesTerceiro,   // every footer but the one ending a page before the third piece
    SoAntesTerceiro,       // ... only that one, while CheckBox2 is not ticked
    ExcetoEntreLinhasMemo,
    SoEntreLinhasMemo,
};

struct CelulaC23 {
    int Linha;  // 0 in an item row
    int Coluna;
    int Fonte;  // a print::TTipoFonte, or kPassoPadrao
    ConteudoC23 Conteudo;
    CondicaoC23 Condicao = CondicaoC23::Sempre;
    int Largura = 0;  // right alignment
    int Corte = 0;    // the first Corte characters
    DesdobramentoC23 Desdobramento = DesdobramentoC23::Nenhum;
};

struct TabelaC23 {
    const CelulaC23* Celulas;
    int Quantidade;
};

struct TLayoutC23 {
    const char* Rotina;
    bool Certificado;
    bool RDprint1;              // else RDprint2
    int TamanhoQteLinhas;       // settings made on the printer; 0 keeps the host's
    int TamanhoQteColunas;
    bool OitoLpp;
    print::TTamanhoFonte FonteTamanhoPadrao;
    int LinhaInicial;
    int LinhasPorPagina;
    // Continuation mark: column 0 for none; the line is UltimaLinhaItem + DeslocamentoMarca.
    int ColunaMarca;
    int DeslocamentoMarca;
    int FonteMarca;
    DataC23 Data;
    PartesC23 Partes;
    bool DesdobramentoSoPreenchido;  // the split takes only an edit with text
    ModoObservacaoC23 Observacao;
    bool FechamentoPeloTexto;        // closing line when TextoObservacao is not empty (else Memo1's lines)
    int Asteriscos, ColunaFechamento, FonteFechamento;
    // Observation: pieces (width, column, font) or memo lines (label column, line column,
    // font, width, justified or cut).
    int LarguraPedaco, ColunaObservacao, FonteObservacao;
    int ColunaRotulo;
    bool Justifica;
    bool GrausAposTerceiroPedaco;
    int ColunaTemperatura;  // the temperature line after the observation; 0 for none
    bool DobraObservacaoSemTrim;  // the memo's own text is not trimmed before the fold
    TabelaC23 Item;
    TabelaC23 Rodape;
    const char* const* Colunas;
    int QuantidadeColunas;
};

}  // namespace printing
