#include "erpdb/packages/PkgItemPedido.h"

#include "erpdb/packages/PackageSupport.h"

#include "platform/base/Rounding.h"

#include <cmath>

namespace erpdb::packages {

namespace {

Variant calcularValorTotal(ora::Session&, std::vector<Variant>& a) {
    const bool shipped = num(arg(a, 0)) == 1;
    const QString unit = arg(a, 1).isNull() ? QString() : arg(a, 1).toString().trimmed().toUpper();
    const bool byUnit = unit == QLatin1String("U") || unit == QLatin1String("UN");
    const double weighed = num(arg(a, 2));
    const double price = num(arg(a, 3));
    const double shippedUnits = num(arg(a, 4));
    const double quantity = num(arg(a, 5));
    // The product's weight unit (its unit when it has none): a unit item of a product weighed in
    // kilograms is priced by its weight, units x average weight (the item's average stock
    // weight, else the product's net weight), or by the shipped weight once weighed.
    const Variant& weightUnit = arg(a, 7).isNull() ? arg(a, 8) : arg(a, 7);
    const bool kg = !weightUnit.isNull() && weightUnit.toString().trimmed().toUpper() == QLatin1String("KG");
    const double average = !arg(a, 6).isNull() ? num(arg(a, 6)) : num(arg(a, 9));
    // QUANTIDADE is units for a unit item and kilograms for a weight item: a weight item is
    // priced by its kilograms (the shipped weight once weighed), never by units x average.
    double priced = quantity;
    if (byUnit && kg)
        priced = shipped && weighed != 0 ? weighed : quantity * average;
    else if (byUnit)
        priced = shipped && shippedUnits != 0 ? shippedUnits : quantity;
    else
        priced = shipped && weighed != 0 ? weighed : quantity;
    const int decimals = arg(a, 13).isNull() ? 2 : static_cast<int>(num(arg(a, 13)));
    return Variant::FromFloat(base::RoundHalfAwayFromZero(priced * price, decimals));
}

Variant aguardandoLiberacao(ora::Session& s, std::vector<Variant>& a) {
    const ora::ResultSet items = query(
        s,
        QStringLiteral("SELECT I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO, P.SEQUENCIAL_LINHA FROM TORQA_VEN.ITEM_PEDIDO I "
                       "LEFT JOIN TORQA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO WHERE I.SEQUENCIAL_PEDIDO = :P"),
        {{"P", arg(a, 0)}});
    const ora::ServerRoutine* least = ora::ServerRegistry::global().find(QStringLiteral("TORQA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO"));
    int waiting = 0;
    for (const auto& item : items.rows) {
        std::vector<Variant> args = {arg(a, 1), item[0], arg(a, 2), arg(a, 3), arg(a, 4), arg(a, 5), item[2], arg(a, 6)};
        const Variant minimum = least ? least->call(s, args) : Variant();
        if (!minimum.isNull() && num(item[1]) < num(minimum)) ++waiting;
    }
    return Variant::FromInt(waiting);
}

Variant pesoMedio(ora::Session& s, std::vector<Variant>& a) {
    const ora::ResultSet r = query(
        s,
        QStringLiteral("SELECT SUM(QUANTIDADE), SUM(PESO) FROM TORQA_MAT.SALDO_ESTOQUE WHERE SEQUENCIAL_PRODUTO = :P "
                       "AND CODIGO_EMPRESA = :E AND (NVL(:A, 0) = 0 OR CODIGO_ALMOXARIFADO = :A)"),
        {{"P", arg(a, 0)}, {"E", arg(a, 1)}, {"A", arg(a, 3)}});
    if (r.rows.empty() || num(r.rows[0][0]) <= 0) return Variant();
    return Variant::FromFloat(std::round(num(r.rows[0][1]) / num(r.rows[0][0]) * 1000.0) / 1000.0);
}

}  // namespace

void registerPkgItemPedido(ora::ServerRegistry& registry) {
    const QString pkg = QStringLiteral("TORQA_VEN.PKG_ITEM_PEDIDO.");
    registry.add(pkg + "CALCULAR_VALOR_TOTAL", function(14, calcularValorTotal));
    registry.add(pkg + "AGUARDANDO_LIBERACAO_PRECO", function(11, aguardandoLiberacao));
    registry.add(pkg + "PESO_MEDIO", function(4, pesoMedio));
}

}  // namespace erpdb::packages
