#pragma once
// The item editor's rules, without widgets: the unit price's precedence, the averages between
// units and kilograms, the item total and the rounding helpers (on the decimal value, never on
// the binary double), the commission permission and the small decisions of opening.
#include <QString>

#include <optional>

namespace produto {

// ------------------------------------------------------------------ rounding
// Half to even at `Casas` places (the editor passes 4).
double ArredondaCasas(int Casas, double Valor);
// Three decimals, cut.
double Trunca(double vr);
// Two decimals, the third deciding up (five or more); a company whose header table is in the
// foreign currency keeps the value when the third decimal would round it up.
double Truncar(double Valor, bool moedaEstrangeira);
// The product of two values formed exactly: the binary result rounded to the places the two
// operands can carry together before any rounding of its own.
double ProdutoExato(double a, double b);

// ------------------------------------------------------------------ unit price
// The prices of the table row for the item (each already rounded to four places).
struct TPrecosTabela {
    double minimo = 0;
    double tabela = 0;
    double liberado = 0;
    double promocao = 0;
    double acordo = 0;
};
struct TPrecoUnitario {
    double preco = 0;
    double precoTabela = 0;  // v_preco_tabela: the minimum when above 0, else the table price
    QString rotulo;          // lb_descricao_preco
};
// Released price, then commercial agreement, then promotion, then the minimum, then the table.
TPrecoUnitario PrecoUnitario(const TPrecosTabela& p);
// The price factor: the average the editor shows when above 0, else 1.
double FatorMedia(double media);

// ------------------------------------------------------------------ averages
struct TEntradaMedia {
    bool expedidoItem = false;    // EXPEDIDO_ITEM = 1
    double pesoExpedido = 0;      // shipped weight of the item
    double unidadesExpedidas = 0; // shipped units of the item
    bool porUnidade = false;      // TIPO_UNIDADE_MEDIDA "U"
    bool unidadeKg = false;       // CODIGO_UNIDADE_MEDIDA "KG"
    double quantidade = 0;        // QUANTIDADE
    bool usaEstoqueReservado = false;
    std::optional<double> pesoMedio;    // the stock's average weight of one unit (no row: none)
    std::optional<double> pesoLiquido;  // the product's net weight (no product: none)
};
struct TMedia {
    double xPeso = 0;
    int MediaQuantidade = 0;
    double MediaPeso = 0;
    QString legenda;  // lbDescMedia
    double valor = 0; // the number lbMedia shows
    QString texto;    // lbMedia
};
TMedia CalculaMedia(const TEntradaMedia& e);

// ------------------------------------------------------------------ item total
struct TEntradaTotal {
    double unitario = 0;
    double quantidade = 0;
    double xPeso = 0;
    bool porQuilos = false;       // TIPO_UNIDADE_MEDIDA "P"
    bool unidadeKg = false;       // CODIGO_UNIDADE_MEDIDA "KG"
    double desconto = 0;          // percent
    bool semArredondar = false;   // country 5860 with the header table in foreign currency 1
};
double ValorTotalItem(const TEntradaTotal& e);

// ------------------------------------------------------------------ shipped quantity
// Whether a quantity is below what was already shipped (compared at three places; an order
// of origin "BO" takes any quantity).
bool AbaixoDoExpedido(double quantidade, double expedido, const QString& origem);

// ------------------------------------------------------------------ commission permission
enum class TPermissaoComissao { Permitida, NaoReduz, NaoAumenta };
TPermissaoComissao PermissaoComissao(int permiteVisualizarComissao, int modoAlteracaoComissao, double valor,
                                     double oldComissao);

// ------------------------------------------------------------------ shipping mode
bool PermiteAlterarFormaExpedicao(int bloqueiaEmpresa, bool usuarioLiberado, double bloqueiaCabecalho);
// The shipping mode a new product gives the item, and whether the radio is locked.
struct TModoEmbarque {
    QString modo;
    bool travaRadio = false;
};
TModoEmbarque ModoEmbarquePadrao(const QString& tipoMaterial, bool simplificadoManual, bool exportacaoIndireta,
                                 const QString& formaExpedicaoPadrao);

// ------------------------------------------------------------------ stock boxes
struct TCaixasEstoque {
    bool comercial = false;
    bool cota = false;
};
TCaixasEstoque CaixasEstoque(bool inserindo, const QString& modoEmbarque, bool validarCotaEstoqueComercial);

// ------------------------------------------------------------------ when the price is taken again
struct TEntradaRepreco {
    bool qtdeNegociadaPorItem = false;  // the list's vQtdeNegociadaPorItem
    bool inserindo = false;
    bool alterando = false;
    bool exigeQtdeAuxiliar = false;     // the detail's vExigeInfQtdeAuxiliar = 1
    bool alteraPreco = false;           // AlteraPreco
    bool condicaoDescontoAcrescer = false;  // the header's CONDICAO_DESCONTO_ACRESCER = 1
    bool valorUnitarioNulo = false;
    bool produtoMudou = false;          // product exit: the code differs from the one entered
};
// Product code exit: whether the unit price is taken.
bool ReprecoNaSaidaProduto(const TEntradaRepreco& e);
// Quantity exit (after a change of quantity): whether the unit price is taken, before the
// campaign's own repricing.
bool ReprecoNaSaidaQuantidade(const TEntradaRepreco& e);

}  // namespace produto
