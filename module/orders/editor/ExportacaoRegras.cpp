/*
 * Decides from plain values whether the export controls show, and whether an item's exported
 * quantity matches its kilograms. The unit weight feeds the kilogram figure, which is then
 * compared with the exported one, and the sign of that comparison picks the wording of the
 * message. No state is kept between calls.
 */
#include "module/orders/editor/ExportacaoRegras.h"

#include "platform/base/Format.h"

#include <cmath>

namespace exportacao {

namespace {
long long Milesimos(double v) { return std::llround(v * 1000.0); }
}  // namespace

TAbaExportacao ConfiguraAba(int utilizaExportacao, const QString& subOperacao, int vendaExportacaoIndireta) {
    TAbaExportacao r;
    // Returns with both flags false, so indireta is never true without aba.
    if (utilizaExportacao != 0 || subOperacao != QStringLiteral("EXP")) return r;
    r.aba = true;
    r.indireta = vendaExportacaoIndireta == 1;
    return r;
}

double PesoPorUnidade(bool porUnidade, double pesoMedio, double pesoProduto) {
    return porUnidade && pesoMedio == 0 ? pesoProduto : pesoMedio;
}

double QuantidadeQuilos(bool porQuilos, double quantidade, double quantidadeItem, double peso) {
    return porQuilos ? quantidade : quantidadeItem * peso;
}

int ComparaExportada(double exportada, double quantidade) {
    // Integer thousandths make tiny differences equal: 10.0004 against 10 is 10000 against 10000
    // and gives 0, while 10.001 gives 1.
    const long long e = Milesimos(exportada);
    const long long q = Milesimos(quantidade);
    return e > q ? 1 : e < q ? -1 : 0;
}

QString TextoExportadaDiferente(int comparacao, double exportada, double quantidade) {
    // The message prints the figures as they were compared, not digits the comparison ignored.
    const double e = double(Milesimos(exportada)) / 1000.0;
    const double q = double(Milesimos(quantidade)) / 1000.0;
    return QStringLiteral("Atenção! Na aba exportação, a quantidade informada que será exportada está ") +
           (comparacao > 0 ? QStringLiteral("maior") : QStringLiteral("menor")) +
           QStringLiteral(" que a quantidade do item do Pedido! Quantidade exportada:") + base::FloatToStr(e) +
           QStringLiteral(", Quantidade do pedido:") + base::FloatToStr(q) + QStringLiteral(".  Por Favor verifique!");
}

}  // namespace exportacao
