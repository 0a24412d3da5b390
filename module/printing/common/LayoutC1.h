#pragma once
// The description of one individual layout of the Tirelo and Norvaka plants (family C1): the
// switches of its row of the variant table, its item row and footer as cell tables, and the
// observation block. The engine (ImprimeC1.h) prints any of them on RDprint2.
#include "platform/print/TextPrinter.h"

namespace printing {

// Where the report query comes from.
enum class FonteDadosC1 {
    Relatorio,                  // as the host prepared it
    PedidosSelecionadosPorNota, // key 0 refilled from DBGrid2, then ConsultaPorNota
    PorNotaObservacao,          // ConsultaPorNotaObservacao
    GuiaFaixaNotas,             // ConsultaGuiaFaixaNotas through PreparaSQLGuiaTirelo
};

enum class MarcaContinuaC1 { Nenhuma, LinhaUltimoItem, LinhaSeguinte };
enum class DataC1 { Hoje, EdicaoOuServidor, EdicaoOuHoje };

// How the sender and shipper are found.
enum class RemetenteC1 {
    DoRegistro,            // no rule: the footer reads REMETENTE / EMBARCADOR of its record
    Regra,                 // the special-sender rule, else the first record
    RegraOuEdicao,         // the rule, else edit_remetente / edit_embarcador, else the first record
};

enum class ModoObservacaoC1 { A, B, C, D, E };

// What a cell prints; read when the footer is printed.
enum class ConteudoC1 {
    Descricao, Peso, Quantidade, NaturezaVolume,  // item row
    Notas,            // NOTAS of the footer's record; FloatToStr(NotaAnterior) at an invoice change
    Serie, TotalPeso, TotalQuantidade, Graus,
    Remetente,        // the resolved sender (edtRemetente when the transfer box counts)
    RemetenteRegistro,
    Consignatario,    // "DIVERSOS" or the resolved consignee
    Embarcador,       // the resolved shipper (edtEmbarcador when the transfer box counts)
    EmbarcadorRegistro,
    NomeEmpresa,      // NOME_EMPRESA of Q_Empresa
    MeioTransporte,
    Destino,          // "DIVERSOS" or DESTINO
    DestinoRegistro,  // DESTINO
    TextoDiversos,    // "DIVERSOS"
    HoraLacre, NumeroLacre, LacreSif, Vias, Dia, Mes, AnoCurto, AnoLongo, Cidade, CarimboOficial,
    PontoEmbarque,          // edtPontoEmbarque when the transfer box counts, else PONTO_EMBARQUE
    EstabelecimentoOuSif,   // edtEstabelecimentoOrigem when the box counts; ESTABELECIMENTO_ORIGEM; "S.I.F " SIF
    EstabelecimentoOrigem,  // ESTABELECIMENTO_ORIGEM
};

// The footer copy being printed.
enum class RodapeC1 { PaginaCheia, FimObservacao, TrocaNota, Final };

// When a cell prints.
enum class CondicaoC1 {
    Sempre,
    SoPaginaCheia,       // only the footer ending a full page of item rows
    ExcetoPaginaCheia,
    SeDiversos, SeNaoDiversos,
    ViasAcimaDeZero,
    SeNaoVazio,          // only when the text is not empty
    SeNaoVazioExcetoPaginaCheia,
};

struct CelulaC1 {
    int Linha;  // 0 in an item row: the current item line
    int Coluna;
    print::TTipoFonte Fonte;
    ConteudoC1 Conteudo;
    CondicaoC1 Condicao = CondicaoC1::Sempre;
    int Largura = 0;  // right alignment of numbers
};

struct TabelaC1 {
    const CelulaC1* Celulas;
    int Quantidade;
};

struct TLayoutC1 {
    const char* Rotina;
    bool Certificado;
    FonteDadosC1 FonteDados;
    int LinhaInicial;
    int LinhasPorPagina;
    bool PorNota;
    MarcaContinuaC1 Marca;
    DataC1 Data;
    RemetenteC1 Remetente;
    bool Transferencia;             // CheckBox2 overrides sender, shipper (and the guide's origin)
    bool ConsignatarioDaEdicao;     // edit_consignatario overrides the first record's
    ModoObservacaoC1 Observacao;
    int Asteriscos;                 // separator
    int ColunaSeparador;
    print::TTipoFonte FonteSeparador;
    int ColunaObservacao;           // lines of modes A, B and C; the memo pieces of mode E
    TabelaC1 Item;
    TabelaC1 Rodape;
    // Columns of the report query the layout reads (checked before anything prints when the
    // query is the host's).
    const char* const* Colunas;
    int QuantidadeColunas;
};

}  // namespace printing
