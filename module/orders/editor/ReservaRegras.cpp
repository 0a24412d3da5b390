/*
 * Works out the reservation figures and shares a missing quantity among pallets; the writing
 * itself comes in as a function.
 */
#include "module/orders/editor/ReservaRegras.h"

#include <QStringList>

namespace reserva {

namespace {
// 5 gives "05", 12 gives "12" and 120 stays "120".
QString DoisDigitos(int n) { return n < 0 ? QString::number(n) : QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
}  // namespace

// With 10 ordered and 7 reserved the texts are "10" and "03"; with 12 reserved the second is a
// bare "0", not padded.
TFigurasReserva FigurasReserva(int quantidadeItem, int totalReserva) {
    const int faltam = quantidadeItem - totalReserva;
    return {DoisDigitos(quantidadeItem), faltam < 1 ? QStringLiteral("0") : DoisDigitos(faltam)};
}

TDistribuicaoPallets DistribuiPallets(int restante, const std::vector<TPalletMarcado>& marcados,
                                      const std::function<bool(double, double)>& reserva) {
    TDistribuicaoPallets r;
    for (const TPalletMarcado& p : marcados) {
        if (restante <= 0) break;
        const double quantidade = p.quantidade <= restante ? p.quantidade : double(restante);
        if (!reserva(p.id, quantidade)) {
            r.recusados.push_back(p.id);
            continue;
        }
        r.reservados.emplace_back(p.id, quantidade);
        // The listed quantity is taken off even when less was reserved: with 10 missing, pallets
        // of 6 and 8 get 6 and 4, and the count ends at -4, which stops the loop.
        restante -= int(p.quantidade);
    }
    return r;
}

QString ListaChaves(const std::vector<QString>& chaves) {
    QStringList l;
    for (const QString& c : chaves) l << c;
    return l.join(QStringLiteral(", "));
}

}  // namespace reserva
