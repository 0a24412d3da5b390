#pragma once
// The order header's client, category, price table, representative, payment condition and
// species rules over plain values: which category list a filter kind reads, what the client
// exit proposes, what each exit's checks decide and where the header-complete step of the
// client exit sends the focus. The handlers read rows and controls, ask these, and apply.
#include <QString>

namespace detalhe {

// ------------------------------------------------------------------ categories
// The company's category filter (FILTRO_CATEGORIA_PEDIDO): 0 the representative's categories,
// 1 the client's, 2 both with the representative's first, 3 both with the client's first.
// Any other value reads as 0.
enum class TUsoCategoria {
    Proposta,  // the client exit's default: every active category of the list
    Pesquisa,  // the lookup: active and allowed for the header's company
    Conferencia,  // the exit: one code (:PEDIDO), active, the company not considered
};
struct TListaCategorias {
    QString sql;
    bool representante = false;  // binds :REPRESENTANTE
    bool cliente = false;        // binds :CLIENTE
    bool empresa = false;        // binds :CODIGO_EMPRESA
    bool codigo = false;         // binds :PEDIDO
};
TListaCategorias ListaCategorias(int filtro, TUsoCategoria uso);

// The client exit takes the list's first category when it is the only one or marked default,
// and only while inserting or while the header has none.
bool PropoeCategoria(int quantidade, bool primeiraPadrao, bool inserindo, bool semCategoria);

// ------------------------------------------------------------------ price table
// The client exit's default table: the client's own first (locked unless there are two or
// more), else the representative's single one (locked); several of the representative's
// change nothing; none leaves the field open.
enum class TOrigemTabela { Cliente, Representante, Nenhuma };
struct TPropostaTabela {
    TOrigemTabela origem = TOrigemTabela::Nenhuma;
    bool preenche = false;   // the first row fills the header
    bool campoAberto = true; // DBEdit5 and B_TabelaPreco enabled
    bool ok = false;         // TabelaPreco_OK
    bool mexe = true;        // false: the field is left as it is
};
TPropostaTabela PropoeTabela(int tabelasCliente, int tabelasRepresentante);

enum class TResultadoTabela { Aceita, Bloqueada, NaoPertence };
TResultadoTabela AvaliaTabela(bool ultimaOcorrenciaBloqueada, bool pertence);

// The list flags and the item columns that follow a table.
struct TFlagsTabela {
    bool mixProduto = false;    // vExibirQtdeNegociadaMixProduto
    bool porItem = false;       // vQtdeNegociadaPorItem
    bool colunasUnidades = false;  // UNIDADES_VENDIDAS and PRECO_MINIMO shown
};
TFlagsTabela FlagsTabela(const QString& tipoQtdeNegociada, double variacaoUnidadeVendida);

// ------------------------------------------------------------------ payment condition
enum class TResultadoCondicao { Aceita, NaoAutorizada, SemParcelas, ForaDaTabela };
// An unknown code is refused as not authorised; the checks run in the order of the results.
TResultadoCondicao AvaliaCondicao(bool conhecida, bool doCliente, bool temParcelas, bool daTabela);

// ------------------------------------------------------------------ payment species
enum class TResultadoEspecie { Aceita, NaoPermitida, NaoEDoCliente, NaoEDoRepresentante };
struct TEntradaEspecie {
    bool temCondicao = false;        // SEQUENCIAL_CONDICAO_PAGAMENTO > 0
    bool permitida = false;          // ESPECIE_COBRANCA_PERMITIDA gave a row
    int buscaEspecieCobrancaVenda = 0;
    int especiePagamentoCliente = 0; // non-zero: the client's list decides
    bool naListaDoCliente = false;
    bool naListaDoRepresentante = false;
};
TResultadoEspecie AvaliaEspecie(const TEntradaEspecie& e);

// The client exit's species from the permitted list: the single one, else the client's
// default; with several and no default the representative's single one.
struct TPropostaEspecie {
    bool preencheDoCliente = false;
    bool travaCampo = false;        // DBEdit11 and B_EspeciePagamento disabled
    bool ok = false;                // EspeciePagamento_OK
    bool buscaRepresentante = false;
};
TPropostaEspecie PropoeEspecie(int quantidade, int totalPadrao, int buscaEspecieCobrancaVenda);

// The text of the minimum installment: ",0.00" of the value when the species checks it.
QString MinimoParcela(const QString& validaMinimoParcelas, double valorMinimoParcela);

// ------------------------------------------------------------------ header complete
// The header-complete step of the client exit while inserting: every flag set opens the item
// editor; without the agent nothing happens; otherwise the first flag not set sends the focus
// to the control of its row (kept as the screen has it).
enum class TPassoCabecalho {
    Nada, Adiciona, DBEdit1, DBEdit4, DBEdit9, DBEdit3, DBEdit5, DBEdit6, DBEdit11, DBNotaDevolucao,
    edtQuantidadePrevista
};
struct TFlagsCliente {
    bool Agente_OK = false, Cliente_OK = false, Secao_OK = false, Categoria_OK = false, TabelaPreco_OK = false,
         CondicaoPagamento_OK = false, EspeciePagamento_OK = false, NotaDevolucao_Ok = false, DataEntrega_OK = false,
         QuantidadePrevista_OK = false;
};
TPassoCabecalho PassoCabecalhoCliente(bool inserindo, const TFlagsCliente& f);

}  // namespace detalhe
