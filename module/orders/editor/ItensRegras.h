#pragma once
// The rules of the order's items over plain values: rounding of prices and values, the price
// floors and the ceiling of an item, the FIFO minimum, whether the order may still be
// changed, the item commands by the order's state and the figures of a mix order. No widgets
// and no database: the screen reads its rows and asks these.
//
// Money and quantities are rounded on their decimal value (base::RoundHalfEven /
// TruncateDecimals), so 0.57 cut to four places stays 0.57 and a price equal to its floor is
// never refused by a binary residue.
#include <QString>

#include <optional>

namespace detalhe {

// ------------------------------------------------------------------ rounding
// Half to even at `casas` places (the screen only passes 2 and 4).
double ArredondaValor(int casas, double valor);
// Cut toward zero at `casas` places.
double TruncaValor(int casas, double valor);
inline double R4(double x) { return ArredondaValor(4, x); }
inline double R2(double x) { return ArredondaValor(2, x); }
inline double T4(double x) { return TruncaValor(4, x); }
// A product formed exactly: the raw result rounded to its operands' decimal places first, so
// 3 x 0.335 is 1.005 (and 1.00 at two places, half to even), not 1.0050000000000001.
double Multiplica(double a, double b);

// ------------------------------------------------------------------ price row
// The columns of the price row (Q_PPL_TABELA_PRECO) the item checks read; nulls as 0 except
// the base product, whose absence is a refusal of its own.
struct TLinhaPreco {
    double vendaLiberada = 1;
    double precoFifo = 0;
    double precoTabela = 0;
    double precoLiberado = 0;
    double precoAcordo = 0;
    double precoMaximo = 0;
    double precoMinimo = 0;
    double precoMinimoTabela = 0;
    double precoBase = 0;
    double precoPromocao = 0;
    double tabelaPrecoBase = 0;
    bool temProdutoBase = true;  // SEQUENCIAL_PRODUTO_BASE not null
    QString numeroTabelaBase;
    double pesoMinimoNegociado = 0;
};

// Which floors apply, as the order list's parameters and the header say (tried in this order).
enum class TModoPiso {
    AbaixoTabela,      // item_pedido_abaixo_tabela <> 0: no floor
    CondicaoAcrescer,  // header CONDICAO_DESCONTO_ACRESCER = 1
    TabelaPreco,       // the configuration uses price tables
    Nenhum,
};

// What the floors decided for one unit price V.
struct TResultadoPisos {
    std::optional<double> pisoRecusado;   // the floor (4 decimals) V is below: refused
    bool semProdutoBase = false;          // the base table does not carry the product: refused
    bool validaMaximo = false;            // the ceiling is checked next
    bool copiaPesoMinimo = false;         // PESO_MINIMO_NEGOCIADO := the row's
    std::optional<double> valorUnitarioTabela;  // VALOR_UNITARIO_TABELA := this
    std::optional<double> valorUnitarioMinimo;  // VALOR_UNITARIO_MINIMO := this
};
// FIFO items skip every floor (the copies are still made).
TResultadoPisos AvaliaPisos(TModoPiso modo, const TLinhaPreco& linha, double valorUnitario, bool fifo);

// The FIFO campaign's minimum: refused when the price is below the campaign price at 4 places.
bool AbaixoPrecoFifo(double valorUnitario, double precoFifo);

// ------------------------------------------------------------------ ceiling
enum class TTeto { Aceito, Recusado, AceitoParaAprovacao };
struct TResultadoTeto {
    TTeto decisao = TTeto::Aceito;
    double teto = 0;  // the ceiling the message shows
};
// Arguments as the item check passes them (each already at 4 places); necessitaAprovacao and
// metodoO: the category needs approval and the billing method is "METODO_O".
TResultadoTeto DecideTeto(double valorUnitario, double precoLiberado, double precoMaximo, bool fifo,
                          bool necessitaAprovacao, bool metodoO);

// The ceiling as the message shows it: currency with 4 decimals, in the format settings.
QString TextoMoeda4(double valor);

// ------------------------------------------------------------------ changing the order
struct TEstadoAlteracao {
    bool derivado = false;          // SEQUENCIAL_PEDIDO_ORIGEM not null
    bool fechado = false;           // FECHADO = 1
    QString situacaoPed;            // SITUACAO_PED
    bool refaturado = false;        // PEDIDO_REFATURADO = 1
    QString origem;                 // the list's origem
    QString condicao;               // CONDICAO_PEDIDO
    bool possuiPedidosDistribuicao = false;
    bool lacrado = false;           // NUMERO_LACRE not null
};
bool AlterarPedido(const TEstadoAlteracao& e);

// ------------------------------------------------------------------ item commands
struct TEstadoComandos {
    bool fechado = false;
    bool derivado = false;
    QString calculoFaturamento;  // configuration CALCULO_FATURAMENTO
    QString formaFaturamento;    // configuration forma_faturamento
    QString origem;
    QString situacaoPed;
    QString condicao;
    bool lacrado = false;
    double modoEmbarque = 0;     // header MODO_EMBARQUE
    bool refaturado = false;
    double expedidoItem = 0;     // lot rows of the current item
    bool mix = false;            // vExibirQtdeNegociadaMixProduto
    bool temItens = false;
};
// What the item row's scroll hook does; nullopt leaves a control as it is.
struct TAcaoComandos {
    std::optional<bool> adiciona, altera, exclui, cortes;
    bool travaItens = false;        // HabilitaControles(cxGridItens, False)
    bool abreItens = false;         // HabilitaControles on Panel2 and cxGridItens with True
    bool abreGrade = false;         // HabilitaControles on cxGridItens with True
    bool travaPainel = false;       // HabilitaControles(Panel2, False) before the grid lock
    std::optional<bool> calcular;   // btnCalcular
};
TAcaoComandos ComandosPorEstado(const TEstadoComandos& e);

// ------------------------------------------------------------------ mix orders and quantities
// What is left of the forecast: QUANTIDADE_PREVISTA minus the items' sale units to a whole
// number (half to even), never below 0.
double RestanteMix(double prevista, double totalQuantidadeItem);
// The forecast a price lookup uses: the larger of the two, the first on a tie.
double MaiorQuantidade(double a, double b);
// The value an item adds to the order (step of the credit checks): two places, half to even.
double ValorAcrescido(bool inserindo, double valorTotalNovo, double valorTotalAntigo);

}  // namespace detalhe
