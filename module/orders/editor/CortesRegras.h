#pragma once
// The rules of the product cuts, without widgets: what a cut takes from an item, what a
// recovery brings back, and the writes of the cut, the discard and the recovery, each in one
// transaction (db::TransactionScope). Replication mode is switched off after every cut and
// every recovery, whether it was written or not.
//
// Amounts: an item's QUANTIDADE, QUANTIDADE_CORTE and QUANTIDADE_RESGATADA are all in the
// item's own unit (kilograms when TIPO_UNIDADE_MEDIDA is 'P', units otherwise). What is still
// to come back of a cut is QUANTIDADE_CORTE less QUANTIDADE_RESGATADA; a cut leaves the pending
// list once it is all back.
#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace cortes {

// ------------------------------------------------------------------ the cut
// The item as stored.
struct TItemGravado {
    double quantidade = 0;
    double original = 0;  // QUANTIDADE_ORIGINAL; when null, the quantity before any cut
    double corte = 0;
    double resgatada = 0;
    bool peso = false;  // sold by weight
};

enum class TRecusaCorte { Nenhuma, Zero, SemJustificativa, MaiorQueOriginal };

// Steps 1 to 3 of a cut of C: a positive value, a justification, at most the original
// quantity less what was already cut.
TRecusaCorte ValidaCorte(double C, const QString& justificativa, const TItemGravado& item);

// The item after a cut of C: the quantity goes down by C but not below 0; only what left the
// item is recorded as cut; shipped when nothing is left. What was brought back stays.
struct TItemCortado {
    double quantidade = 0;
    double corte = 0;
    int expedido = 0;
};
TItemCortado AplicaCorte(const TItemGravado& item, double C);

enum class TResultadoCorte { Gravado, ItemNaoGravado, Zero, SemJustificativa, MaiorQueOriginal };
// Reads the stored item, checks again against it and writes the cut in one transaction.
TResultadoCorte GravaCorte(double sequencialItem, double C, const QString& justificativa);

// ------------------------------------------------------------------ bringing cuts back
// A selected cut as stored, with its product's stock for production today.
struct TCorteSelecionado {
    double item = 0;
    double produto = 0;
    bool peso = false;  // the cut item is sold by weight
    double corte = 0;
    double resgatada = 0;
    double pesoMedio = 0;  // PESO_MEDIO_ESTOQUE of the cut item (kg per unit)
    double valorUnitario = 0;
    QString unidadeProduto;  // the product's unit code ("KG" prices by weight)
    double disponivelCaixa = 0;
    double disponivelPeso = 0;
};

// What one cut brings back, in the cut item's unit, and its value.
struct TResgate {
    double item = 0;
    double produto = 0;
    double quantidade = 0;
    double valor = 0;
};

// A quantity in one unit written in the other: kilograms ROUND(q x average weight, 3), units
// ROUND(kg / average weight + 0.499). Without an average weight only the same unit converts
// (NaN otherwise).
double ConverteQuantidade(double quantidade, bool dePeso, bool paraPeso, double pesoMedio);

// Each cut brings back the smaller of what remains and the stock (kg for a weight item, units
// otherwise); the stock one cut takes is not offered to the next cut of the same product. A
// cut with nothing to bring back is left out. The value is the amount at the item's price, in
// kilograms when the product is priced by "KG", else in units, rounded to 2 decimals.
std::vector<TResgate> CalculaResgates(const std::vector<TCorteSelecionado>& cortes);

// Key 19 of TORQA.CLAUSULA_IN: the items given, in one transaction.
void PreencheChave19(const QList<double>& itens);
// The cuts of key 19 as stored (discarded ones left out).
std::vector<TCorteSelecionado> LeCortesSelecionados();
// Discards the cuts of key 19 that are not discarded yet (server date, connected user).
void DescartaCortes();
// Writes the recovery into the order in one transaction: each amount goes to the first item of
// its product in the order, in that item's unit, or to a new item made from the cut item; the
// cut item's QUANTIDADE_RESGATADA goes up by the amount.
void GravaResgates(double sequencialPedido, const std::vector<TResgate>& resgates);

}  // namespace cortes
