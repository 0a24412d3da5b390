/*
 * Decides how an order item's shipping criteria are classified, checked and displayed. Each
 * function works only from its arguments, so the caller supplies the stored totals and the current
 * criterion. Production and validity act as two flags, and lot is what remains when both are off.
 */
#include "module/orders/editor/CriterioRegras.h"

#include "platform/base/Format.h"

#include <cmath>

namespace criterio {

namespace {
// Whole thousandths make sums and comparisons exact, where binary fractions could report a false
// excess.
long long Milesimos(double v) { return std::llround(v * 1000.0); }
}  // namespace

QString TipoCriterio(bool producao, bool validade) {
    // Production wins if both flags are set.
    if (producao) return QStringLiteral("P");
    if (validade) return QStringLiteral("V");
    return QStringLiteral("L");
}

TQuantidadeCriterio ConfereQuantidade(double gravadas, bool alterando, double pesoAnterior, double digitada,
                                      double quantidadePedido) {
    // With 10 stored, a criterion of 4 changed to 4.5 gives 10000 - 4000 + 4500 = 10500, which
    // still fits an item of 10.5. The previous weight is ignored for a new criterion.
    const long long total = Milesimos(gravadas) - (alterando ? Milesimos(pesoAnterior) : 0) + Milesimos(digitada);
    TQuantidadeCriterio r;
    r.total = double(total) / 1000.0;
    r.excede = total > Milesimos(quantidadePedido);
    return r;
}

QString TextoQuantidadeExcedida(double total, double quantidadePedido) {
    return QStringLiteral("Quantidade do critério(") + base::FloatToStr(total) +
           QStringLiteral(") deve ser menor ou igual a quantidade do Pedido(") + base::FloatToStr(quantidadePedido) +
           QStringLiteral(")!!") + QStringLiteral("\n\n") +
           QStringLiteral("Obs: Aqui é considerado a quantidade da composição do produto.");
}

TFalhaDialogo ConfereDialogo(bool painelData, double dataInicial, double dataFinal, bool painelLote,
                             const QString& numeroLote) {
    if (painelData) {
        if (dataInicial == 0) return TFalhaDialogo::DataInicialVazia;
        if (dataFinal == 0) return TFalhaDialogo::DataFinalVazia;
        // Only days are compared, so a range within a single day is accepted.
        if (std::floor(dataFinal) < std::floor(dataInicial)) return TFalhaDialogo::DataFinalAntes;
    } else if (painelLote && numeroLote.trimmed().isEmpty()) {
        return TFalhaDialogo::LoteVazio;
    }
    return TFalhaDialogo::Nenhuma;
}

TRadiosCriterio AjustaRadios(bool temCriterios, const QString& criterioAtual, bool producao, bool validade) {
    if (!temCriterios) return {true, producao, validade};
    // A current criterion of kind "L" leaves both flags off.
    return {false, criterioAtual == QStringLiteral("P"), criterioAtual == QStringLiteral("V")};
}

TColunasCriterio AjustaColunas(bool producao, bool validade) {
    const bool datas = producao || validade;
    return {datas, !datas};
}

}  // namespace criterio
