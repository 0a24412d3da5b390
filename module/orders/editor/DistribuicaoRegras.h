#pragma once
// Rules of the store-chain distribution, without widgets: the distributed quantities of an
// item against its ordered quantity, the placement of the chosen stores in the fifty store
// columns, and the caption of a store column.
//
// Quantities are compared in thousandths (the grid's three decimals), so 0.1 + 0.2 on an item
// of 0.3 fits; a negative quantity is refused, as it would let another store take more than
// the item holds.
#include "platform/base/Variant.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace detalhe {

constexpr int kColunasLoja = 50;
using TQuantidadesLoja = std::array<base::Variant, kColunasLoja>;  // QUANTIDADE_1 .. _50; Null = nothing

// A quantity in thousandths, rounded half away from zero; Null and the empty text are 0. Text
// is read with the format settings ("12,5").
int64_t Milesimos(const base::Variant& valor);

// The row's total with column `coluna` (1..50) taken from `novoValor` instead of its stored
// value, at three decimals.
double TotalDistribuido(const TQuantidadesLoja& quantidades, int coluna, const base::Variant& novoValor);

enum class TChecaDistribuicao { Aceita, Excede, Negativa };

// The row as it would be stored: within the ordered quantity and without a negative store.
TChecaDistribuicao ChecaDistribuicao(const TQuantidadesLoja& quantidades, const base::Variant& quantidadeItem);

// A store of the destinations dialog: ticked now, and ticked when the dialog opened.
struct TLojaMarcada {
    double codigo = 0;
    bool selecionado = false;
    bool antes = false;
};

// What confirming the dialog writes: the columns freed (the stores unticked), then each newly
// ticked store in the lowest free column, in the dialog's order.
struct TPlanoLojas {
    std::vector<int> liberar;
    std::vector<std::pair<int, double>> ocupar;  // column, store
};

// `ocupadas`: column -> store of the order as stored. Throws when a new store finds no free
// column.
TPlanoLojas PlanejaLojas(const std::map<int, double>& ocupadas, const std::vector<TLojaMarcada>& lojas);

// The caption of a store column: the store's code, a carriage return, the first eleven
// characters of its trade name.
QString LegendaLoja(const base::Variant& codigo, const base::Variant& nomeFantasia);

}  // namespace detalhe
