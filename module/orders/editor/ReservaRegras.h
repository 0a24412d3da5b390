#pragma once
// Rules of the box and pallet reservations, without widgets.
#include <QString>

#include <functional>
#include <vector>

namespace reserva {

// The figures of the item editor's reservations group: "Total do Ítem:" and "Faltam:".
struct TFigurasReserva {
    QString total;
    QString faltam;
};
// The item's quantity and the reserved total, both as whole numbers; nothing missing shows "0".
TFigurasReserva FigurasReserva(int quantidadeItem, int totalReserva);

// A ticked pallet of the dialog: its key and the quantity it was listed with.
struct TPalletMarcado {
    double id = 0;
    double quantidade = 0;
};
// What a confirmation of the pallet dialog did.
struct TDistribuicaoPallets {
    std::vector<std::pair<double, double>> reservados;  // pallet, quantity reserved
    std::vector<double> recusados;                      // pallets the write refused
};
// Walks the ticked pallets in order while something is missing (`restante`, whole units): each
// takes its quantity, the last only what is still missing. `reserva` writes one reservation and
// answers whether it was taken; a refused pallet leaves the missing quantity as it was, so the
// next pallet takes its place.
TDistribuicaoPallets DistribuiPallets(int restante, const std::vector<TPalletMarcado>& marcados,
                                      const std::function<bool(double id, double quantidade)>& reserva);

// The keys refused, for a message: "12, 15, 20".
QString ListaChaves(const std::vector<QString>& chaves);

}  // namespace reserva
