/*
 * Holds the order item's price, permission and quantity decisions as functions of their arguments,
 * returning results for the caller to act on. Prices are tested against floors and then, where the
 * floor result asks for it through validaMaximo, against a ceiling. Separate functions decide
 * whether an order may change and which item commands its state leaves available. Rounding is
 * applied before comparisons and after subtractions, so that binary noise does not decide a case.
 */
#include "module/orders/editor/ItensRegras.h"

#include "platform/base/Format.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/Rounding.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace detalhe {

namespace {
const QString kFaturadoSituacao = QStringLiteral("Faturado");
}

double ArredondaValor(int casas, double valor) { return base::RoundHalfEven(valor, casas); }

double TruncaValor(int casas, double valor) { return base::TruncateDecimals(valor, casas); }

namespace {
// Decimal places of a number's shortest text (at most 15).
int Casas(double v) {
    // The shortest text of a double takes at most 24 characters, so the conversion always fits and
    // its error code needs no check.
    char texto[32];
    const auto r = std::to_chars(texto, texto + sizeof texto, v);
    const std::string_view s(texto, size_t(r.ptr - texto));
    // Exponent text has no countable places, so it takes the maximum; 0.00001 is written "1e-05"
    // and lands here.
    if (s.find('e') != std::string_view::npos) return 15;
    const size_t ponto = s.find('.');
    return ponto == std::string_view::npos ? 0 : int(s.size() - ponto - 1);
}
}  // namespace

// A product of two decimals has at most the sum of their places, so rounding there removes only
// binary noise: 12.345 * 0.1 keeps 3 + 1 places and gives 1.2345.
double Multiplica(double a, double b) { return base::RoundHalfEven(a * b, std::min(15, Casas(a) + Casas(b))); }

// ------------------------------------------------------------------ floors

TResultadoPisos AvaliaPisos(TModoPiso modo, const TLinhaPreco& l, double V, bool fifo) {
    TResultadoPisos r;
    // One floor: refused when the floor at 4 places is above the compared price.
    auto piso = [&](double x, double comparado) {
        // The first refused floor is kept, so the order of the calls decides which price is
        // reported. With fifo no floor refuses, but the other result fields are still filled.
        if (r.pisoRecusado || fifo) return;
        if (R4(x) > comparado) r.pisoRecusado = R4(x);
    };
    const double cortado = R4(T4(V));
    switch (modo) {
    case TModoPiso::AbaixoTabela:
        // This mode tests no floor and only hands back the table minimum.
        r.valorUnitarioTabela = l.precoMinimoTabela;
        return r;
    case TModoPiso::CondicaoAcrescer:
        if (l.precoLiberado <= 0) {
            piso(l.precoAcordo, cortado);
        } else {
            r.copiaPesoMinimo = true;
            piso(l.precoLiberado, cortado);
        }
        // The ceiling is worth checking only once the floor has passed.
        r.validaMaximo = !r.pisoRecusado;
        return r;
    case TModoPiso::TabelaPreco:
        if (l.tabelaPrecoBase != 0) {
            if (!l.temProdutoBase) {
                r.semProdutoBase = true;
                return r;
            }
            // Floors count only below the base price. A released price replaces both the promotion
            // and table floors: with base 12, released 9.5 and V 10, the item passes.
            if (R4(l.precoBase) > cortado) {
                if (l.precoLiberado <= 0) {
                    // The promotion is tested first, so it is the one reported when both refuse.
                    // With V 10, promotion 9 and table 11, the promotion passes and the table
                    // refuses with 11.
                    if (l.precoPromocao > 0) piso(l.precoPromocao, R4(V));
                    piso(l.precoTabela, cortado);
                } else {
                    r.copiaPesoMinimo = true;
                    piso(T4(l.precoLiberado), cortado);
                }
            }
            if (r.pisoRecusado) return r;
            r.copiaPesoMinimo = true;
            r.valorUnitarioTabela = l.precoMinimoTabela;
            r.valorUnitarioMinimo = l.precoMinimo;
        } else {
            piso(l.precoMinimo, R4(V));
            if (r.pisoRecusado) return r;
            r.valorUnitarioTabela = l.precoMinimoTabela;
            r.copiaPesoMinimo = true;
            r.valorUnitarioMinimo = l.precoMinimo;
        }
        r.validaMaximo = true;
        return r;
    case TModoPiso::Nenhum:
        return r;
    }
    return r;
}

bool AbaixoPrecoFifo(double valorUnitario, double precoFifo) {
    return precoFifo > 0 && R4(valorUnitario) < R4(precoFifo);
}

// ------------------------------------------------------------------ ceiling

TResultadoTeto DecideTeto(double V, double liberado, double maximo, bool fifo, bool necessitaAprovacao, bool metodoO) {
    TResultadoTeto r;
    // A released price is looked at only above the maximum, so one lower than the maximum does not
    // tighten the limit.
    if (V == 0 || R4(maximo) >= R4(V) || fifo) return r;
    if (liberado > 0) {
        // With maximum 10 and released 12, a V of 11 passes here, while 13 is judged against a
        // ceiling of 12.
        if (R4(liberado) >= R4(V)) return r;
        r.teto = liberado;
    } else {
        r.teto = maximo;
    }
    r.decisao = necessitaAprovacao && metodoO ? TTeto::AceitoParaAprovacao : TTeto::Recusado;
    return r;
}

QString TextoMoeda4(double valor) {
    return base::DefaultFormatSettings().CurrencyString + QLatin1Char(' ') + base::FormatFloat(QStringLiteral("#,##0.0000"), valor);
}

// ------------------------------------------------------------------ changing the order

bool AlterarPedido(const TEstadoAlteracao& e) {
    if (e.derivado) return false;
    if (e.fechado) return false;
    if (e.situacaoPed == kFaturadoSituacao) return false;
    // Origin BO escapes this refusal only; a FATURADO condition below still blocks it.
    if (e.refaturado && e.origem != QStringLiteral("BO")) return false;
    if (e.condicao == QStringLiteral("FATURADO")) return false;
    if (e.condicao == QStringLiteral("CANCELADO") && !e.possuiPedidosDistribuicao) return false;
    if (e.origem != QStringLiteral("CA") && e.origem != QStringLiteral("BO")) return false;
    if (e.lacrado) return false;
    return true;
}

// ------------------------------------------------------------------ item commands

TAcaoComandos ComandosPorEstado(const TEstadoComandos& e) {
    TAcaoComandos a;
    // Closed or derived orders come first, whatever their billing form or origin.
    if (e.fechado || e.derivado) {
        a.adiciona = false;
        a.exclui = false;
        a.altera = true;
        a.cortes = false;
        a.travaItens = true;
        return a;
    }
    // Leaves the defaults of TAcaoComandos and also skips the mix step at the end.
    if (e.calculoFaturamento == QStringLiteral("METODO_C")) return a;
    const bool faturado = e.situacaoPed == kFaturadoSituacao;
    if (e.formaFaturamento == QStringLiteral("R")) {
        // The second alternative ignores origin and seal, so a BO order with modoEmbarque above 0,
        // neither billed nor rebilled, is handled here and not in the BO branch below.
        if ((!e.lacrado && e.origem == QStringLiteral("CA")) || (e.modoEmbarque > 0 && !faturado && !e.refaturado)) {
            a.adiciona = true;
            // Once something of the item is dispatched it can be changed but not deleted, though
            // new items may still be added.
            if (e.expedidoItem > 0) {
                a.altera = true;
                a.exclui = false;
                a.travaItens = true;
                a.cortes = false;
            } else {
                a.abreItens = true;
            }
        } else if (e.origem == QStringLiteral("BO") && !faturado) {
            a.adiciona = false;
            a.altera = true;
            a.exclui = true;
            a.cortes = false;
            a.abreGrade = true;
        } else {
            a.altera = true;
            a.cortes = true;
        }
    } else if (e.condicao == QStringLiteral("FATURADO") || (e.refaturado && e.origem != QStringLiteral("BO"))) {
        a.adiciona = false;
        a.exclui = false;
        a.cortes = false;
        a.travaItens = true;
    } else if (e.origem == QStringLiteral("BO")) {
        a.adiciona = false;
        a.altera = true;
        a.exclui = true;
        a.cortes = false;
        a.abreGrade = true;
    } else if (e.expedidoItem > 0) {
        a.altera = true;
        a.exclui = false;
        a.cortes = false;
    } else {
        a.abreItens = true;
    }
    // Runs after whichever billing branch was taken, so calcular depends only on whether the mix
    // order has items.
    if (e.mix) a.calcular = e.temItens;
    return a;
}

// ------------------------------------------------------------------ mix orders and quantities

double RestanteMix(double prevista, double totalQuantidadeItem) {
    // The total is rounded to a whole number before subtracting, with halves going to even: 10
    // planned and 8.5 entered leaves 10 - 8 = 2. An overrun gives 0, never a negative remainder.
    return std::max(0.0, base::RoundHalfEven(prevista - base::RoundHalfEven(totalQuantidadeItem, 0), 6));
}

double MaiorQuantidade(double a, double b) { return b > a ? b : a; }

double ValorAcrescido(bool inserindo, double novo, double antigo) {
    // An insertion adds its full value, a change only the difference, which is negative when the
    // value drops: 100 lowered to 80 gives -20. Rounding to 6 places first keeps subtraction noise
    // from tipping R2.
    return R2(inserindo ? novo : base::RoundHalfEven(novo - antigo, 6));
}

}  // namespace detalhe
