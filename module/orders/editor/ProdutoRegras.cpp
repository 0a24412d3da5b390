/*
 * Works out an order item's prices, weights, totals and permissions from the arguments alone; no
 * function here opens a query, touches a control or keeps state between calls. Money and
 * quantities are multiplied through ProdutoExato, so binary noise is removed before a later
 * rounding or comparison can see it. PrecoUnitario picks the price, CalculaMedia gives the weight
 * per unit, and ValorTotalItem combines such figures into the item's total. The remaining
 * functions are small decisions that return a flag, a code or a pair of flags.
 */
#include "module/orders/editor/ProdutoRegras.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheRegras.h"
#include "platform/base/Format.h"
#include "platform/base/Rounding.h"

#include <cmath>

namespace produto {

// ------------------------------------------------------------------ rounding

double ArredondaCasas(int Casas, double Valor) { return base::RoundHalfEven(Valor, Casas); }

double Trunca(double vr) { return base::TruncateDecimals(vr, 3); }

double Truncar(double Valor, bool moedaEstrangeira) {
    // NaN and infinities go back unchanged, because llround has no defined result for them.
    if (!std::isfinite(Valor)) return Valor;
    // The value becomes a whole number of thousandths, so the third decimal can be read with % 10:
    // 12.345 gives 12345 and the digit 5. llround absorbs the noise of multiplying by 1000.
    const long long milesimos = std::llround(base::TruncateDecimals(std::fabs(Valor), 3) * 1000.0);
    const bool sobe = Valor >= 0 && milesimos % 10 >= 5;
    // In foreign currency 1.235 comes back whole, while 1.234 and negative values still go to
    // detalhe::Truncar.
    if (moedaEstrangeira && sobe) return Valor;
    return detalhe::Truncar(Valor);
}

double ProdutoExato(double a, double b) {
    // Money and quantities carry at most 4 and 6 places here; a product of two such values
    // is exact at 10, where the binary noise (1.0049999... for 3 x 0.335) is gone.
    return base::RoundHalfEven(a * b, 10);
}

// ------------------------------------------------------------------ unit price

TPrecoUnitario PrecoUnitario(const TPrecosTabela& p) {
    TPrecoUnitario r;
    r.precoTabela = p.minimo > 0 ? p.minimo : p.tabela;
    const QString tabela = base::FormatFloat(QStringLiteral("###,###,##0.0000"), r.precoTabela);
    bool liberado = false;
    if (p.liberado > 0) {
        r.rotulo = QStringLiteral("(*Preço Liberado*) - Valor Tabela: ") + tabela;
        r.preco = p.liberado;
        liberado = true;
    } else if (p.promocao > 0) {
        r.rotulo = QStringLiteral("(*Preço Promocional*) - Valor Tabela: ") + tabela;
        r.preco = p.promocao;
    }
    // Neither a released nor a promotional price was set, so the table price applies and needs no
    // explaining label.
    if (r.preco == 0) {
        r.preco = r.precoTabela;
        r.rotulo.clear();
    }
    // The agreement replaces a promotion but not a released price: with promotion 9 and agreement
    // 8 the price is 8, but a released 9.5 stays 9.5.
    if (liberado || !(p.acordo > 0)) return r;
    r.rotulo = QStringLiteral("(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: ") + tabela;
    r.preco = p.acordo;
    return r;
}

// Zero, negative and NaN averages become 1, which leaves a multiplied price unchanged.
double FatorMedia(double media) { return media > 0 ? media : 1; }

// ------------------------------------------------------------------ averages

TMedia CalculaMedia(const TEntradaMedia& e) {
    TMedia m;
    m.xPeso = e.pesoExpedido;
    m.MediaPeso = e.pesoExpedido;
    // Both shipped figures must be non-zero, which also protects the division below.
    const bool expedido = e.expedidoItem && e.pesoExpedido != 0 && e.unidadesExpedidas != 0;
    if (expedido) {
        if (!e.porUnidade) {
            m.MediaQuantidade = int(e.unidadesExpedidas);
        } else if (e.unidadeKg) {
            // 100 kg shipped in 8 units gives 12.5 kg per unit.
            m.xPeso = base::RoundHalfEven(e.pesoExpedido / e.unidadesExpedidas, 10);
        }
    } else {
        // Without shipped figures the weight is the net weight or, when reserved stock is used,
        // the stock average if present and non-zero, then the net weight. If none is found, xPeso
        // keeps the shipped weight.
        std::optional<double> w;
        if (!e.usaEstoqueReservado) {
            if (e.pesoLiquido) {
                w = *e.pesoLiquido;
                m.MediaPeso = *w;
            }
        } else if (e.pesoMedio && *e.pesoMedio != 0) {
            w = *e.pesoMedio;
            m.MediaPeso = *w;
        } else if (e.pesoLiquido) {
            w = *e.pesoLiquido;
            m.MediaPeso = ProdutoExato(*w, e.quantidade);
        }
        if (w) m.xPeso = *w;
        if (!e.porUnidade) {
            // A weight or quantity of zero or less gives 0 units and avoids the division.
            // Otherwise the result is at least one: 100 / 12.5 gives 8, while 3 / 12.5 = 0.24
            // still counts as 1.
            if (m.xPeso <= 0 || e.quantidade <= 0)
                m.MediaQuantidade = 0;
            else
                m.MediaQuantidade = std::max(1, ArredondaInteiro(base::RoundHalfEven(e.quantidade / m.xPeso, 4)));
        }
    }
    if (!e.porUnidade) {
        m.legenda = QStringLiteral("Unidade Média :");
        m.valor = m.MediaQuantidade;
        m.texto = base::FormatFloat(QStringLiteral(",0"), m.valor);
    } else {
        m.legenda = QStringLiteral("Peso Médio :");
        // For a unit other than KG the display is zero, although xPeso keeps its value.
        m.valor = e.unidadeKg ? base::RoundHalfAwayFromZero(m.xPeso, 3) : 0;
        m.texto = e.unidadeKg ? base::FormatFloat(QStringLiteral(",0.000"), m.xPeso) : QStringLiteral("0,000");
    }
    return m;
}

// ------------------------------------------------------------------ item total

double ValorTotalItem(const TEntradaTotal& e) {
    double bruto = ProdutoExato(e.unitario, e.quantidade);
    // The price is per kilogram but the quantity counts units, so the weight per unit enters: 10 x
    // 3 x 12.5 = 375, and a 10% discount leaves 337.5.
    if (!e.porQuilos && e.unidadeKg) bruto = ProdutoExato(bruto, e.xPeso);
    const double total = base::RoundHalfEven(bruto - ProdutoExato(e.desconto / 100.0, bruto), 10);
    return e.semArredondar ? total : base::RoundHalfEven(total, 2);
}

// ------------------------------------------------------------------ shipped quantity

bool AbaixoDoExpedido(double quantidade, double expedido, const QString& origem) {
    const double e = base::RoundHalfEven(expedido, 3);
    // Written as a negated comparison so that NaN, like zero, counts as nothing shipped.
    if (!(e > 0) || origem == QStringLiteral("BO")) return false;
    return base::RoundHalfEven(quantidade, 3) < e;
}

// ------------------------------------------------------------------ commission permission

TPermissaoComissao PermissaoComissao(int permiteVisualizarComissao, int modoAlteracaoComissao, double valor,
                                     double oldComissao) {
    // The limits apply only when this flag is 1. Mode 0 then forbids lowering the commission and
    // mode 1 forbids raising it; a value equal at four places passes in both.
    if (permiteVisualizarComissao != 1) return TPermissaoComissao::Permitida;
    const double v = base::RoundHalfEven(valor, 4);
    const double o = base::RoundHalfEven(oldComissao, 4);
    if (modoAlteracaoComissao == 0 && v < o) return TPermissaoComissao::NaoReduz;
    if (modoAlteracaoComissao == 1 && v > o) return TPermissaoComissao::NaoAumenta;
    return TPermissaoComissao::Permitida;
}

// ------------------------------------------------------------------ shipping mode

bool PermiteAlterarFormaExpedicao(int bloqueiaEmpresa, bool usuarioLiberado, double bloqueiaCabecalho) {
    // When the company blocks the change, the user's release decides alone and the header's block
    // is not consulted.
    if (bloqueiaEmpresa == 1) return usuarioLiberado;
    return bloqueiaCabecalho == 0;
}

TModoEmbarque ModoEmbarquePadrao(const QString& tipoMaterial, bool simplificadoManual, bool exportacaoIndireta,
                                 const QString& formaExpedicaoPadrao) {
    // This test comes before the export one, so an indirect export of material "S" still gets the
    // locked radio.
    if (tipoMaterial == QStringLiteral("S") || simplificadoManual) return {QStringLiteral("B"), true};
    if (exportacaoIndireta) return {QStringLiteral("B"), false};
    return {formaExpedicaoPadrao == QStringLiteral("L") ? QStringLiteral("L") : QStringLiteral("B"), false};
}

// ------------------------------------------------------------------ stock boxes

TCaixasEstoque CaixasEstoque(bool inserindo, const QString& modoEmbarque, bool validarCotaEstoqueComercial) {
    // An existing item shows a box only in mode "L", while a new one shows it in any mode. At most
    // one of the two flags is set.
    if (!inserindo && modoEmbarque != QStringLiteral("L")) return {};
    if (validarCotaEstoqueComercial) return {false, true};
    return {true, false};
}

// ------------------------------------------------------------------ repricing

bool ReprecoNaSaidaProduto(const TEntradaRepreco& e) {
    if (e.qtdeNegociadaPorItem) return true;
    if (e.inserindo) return !(e.alteraPreco && !e.condicaoDescontoAcrescer);
    if (e.alterando) {
        // A missing price is taken again only if the user is not free to type it; otherwise a
        // changed product code decides.
        if ((!e.alteraPreco || e.condicaoDescontoAcrescer) && e.valorUnitarioNulo) return true;
        return e.produtoMudou;
    }
    return false;
}

bool ReprecoNaSaidaQuantidade(const TEntradaRepreco& e) {
    if (e.qtdeNegociadaPorItem) return true;
    // The user may type the price freely, so leaving the quantity must not overwrite it.
    const bool livre = e.alteraPreco && !e.condicaoDescontoAcrescer;
    if (e.inserindo) return e.exigeQtdeAuxiliar && !livre;
    if (e.alterando) return !livre && e.valorUnitarioNulo;
    return false;
}

}  // namespace produto
