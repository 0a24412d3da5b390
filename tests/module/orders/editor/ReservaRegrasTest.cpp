// The reservations' rules without widgets: the figures of the editor's group and the walk of
// the ticked pallets over what the item still misses.
#include "module/orders/editor/ReservaRegras.h"

#include <gtest/gtest.h>

#include <set>

using namespace reserva;

namespace {

TEST(ReservaFiguras, TotalAndMissingAsTheGroupShowsThem) {
    struct Caso {
        int quantidade, reservado;
        const char* total;
        const char* faltam;
    };
    const Caso casos[] = {
        {10, 0, "10", "10"},  {10, 4, "10", "06"},   {10, 10, "10", "0"},
        {10, 12, "10", "0"},  // boxes beyond the item's quantity
        {5, 0, "05", "05"},   {120, 1, "120", "119"}, {0, 0, "00", "0"},
    };
    for (const Caso& c : casos) {
        const TFigurasReserva f = FigurasReserva(c.quantidade, c.reservado);
        EXPECT_EQ(f.total, QString::fromLatin1(c.total)) << c.quantidade << " " << c.reservado;
        EXPECT_EQ(f.faltam, QString::fromLatin1(c.faltam)) << c.quantidade << " " << c.reservado;
    }
}

TEST(ReservaPallets, TickedPalletsTakeWhatIsMissing) {
    using Reservas = std::vector<std::pair<double, double>>;
    struct Caso {
        const char* nome;
        int restante;
        std::vector<TPalletMarcado> marcados;
        std::set<double> recusar;  // pallets the write refuses (reserved meanwhile)
        Reservas reservados;
        std::vector<double> recusados;
    };
    const Caso casos[] = {
        {"6 + 6 for 10 units", 10, {{1, 6}, {2, 6}}, {}, {{1, 6}, {2, 4}}, {}},
        {"nothing missing inserts nothing", 0, {{1, 6}}, {}, {}, {}},
        {"more missing than ticked", 20, {{1, 6}, {2, 6}}, {}, {{1, 6}, {2, 6}}, {}},
        {"the walk stops once nothing is missing", 6, {{1, 6}, {2, 6}, {3, 6}}, {}, {{1, 6}}, {}},
        {"a refused pallet leaves its place to the next", 10, {{1, 6}, {2, 6}, {3, 6}}, {1}, {{2, 6}, {3, 4}}, {1}},
        {"every pallet refused", 10, {{1, 6}, {2, 6}}, {1, 2}, {}, {1, 2}},
        {"fractional quantity counts its whole part", 5, {{1, 2.5}, {2, 6}}, {}, {{1, 2.5}, {2, 3}}, {}},
    };
    for (const Caso& c : casos) {
        Reservas escritos;
        const TDistribuicaoPallets r = DistribuiPallets(c.restante, c.marcados, [&](double id, double q) {
            if (c.recusar.count(id)) return false;
            escritos.emplace_back(id, q);
            return true;
        });
        EXPECT_EQ(r.reservados, c.reservados) << c.nome;
        EXPECT_EQ(escritos, c.reservados) << c.nome;
        EXPECT_EQ(r.recusados, c.recusados) << c.nome;
    }
}

}  // namespace
