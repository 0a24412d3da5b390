/*
 * Serves two table functions that sum the unreserved stock per product at the time of the call.
 * Each pairs a column list with a query function; the query's rows are passed on by position, so
 * its select list must keep the order of the column list. The registration uses the same column
 * list to declare the result, which keeps declaration and data in step.
 */
#include "erpdb/packages/PkgSaldoEstoque.h"

#include "erpdb/packages/PackageSupport.h"

namespace erpdb::packages {

namespace {

// The sums in the query carry no alias: the names a caller sees come from here.
std::vector<ora::Column> saldoColumns() {
    return {{QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("NUMBER"), Variant::Type::Float},
            {QStringLiteral("QTDE_DISPONIVEL_PRODUCAO"), QStringLiteral("NUMBER"), Variant::Type::Float},
            {QStringLiteral("PESO_DISPONIVEL_PRODUCAO"), QStringLiteral("NUMBER"), Variant::Type::Float}};
}

ora::ResultSet saldoDisponivel(ora::Session& s, const std::vector<Variant>& a) {
    ora::ResultSet rs;
    rs.columns = saldoColumns();
    // A null company could match no row, since an equality test with NULL is not true, so the
    // query is skipped. The columns are already set, and the caller gets an empty but described
    // result.
    if (arg(a, 0).isNull()) return rs;
    // Rows of one product in several warehouses are added up: 100 with 30 reserved and 50 with
    // none reserved give 120. A product whose stock is fully reserved still returns a row, with 0.
    // The join supplies the material for the filter and drops balances without a product row.
    rs.rows = query(s,
                    QStringLiteral("SELECT S.SEQUENCIAL_PRODUTO, SUM(S.QUANTIDADE - S.QUANTIDADE_RESERVADA), "
                                   "SUM(S.PESO - S.PESO_RESERVADO) FROM TORQA_MAT.SALDO_ESTOQUE S "
                                   "JOIN TORQA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO "
                                   "WHERE S.CODIGO_EMPRESA = :E AND (NVL(:A, 0) = 0 OR S.CODIGO_ALMOXARIFADO = :A) "
                                   "AND (:M IS NULL OR P.CODIGO_MATERIAL = :M) "
                                   "GROUP BY S.SEQUENCIAL_PRODUTO ORDER BY S.SEQUENCIAL_PRODUTO"),
                    {{"E", arg(a, 0)}, {"A", arg(a, 1)}, {"M", arg(a, 2)}})
                  .rows;
    return rs;
}

std::vector<ora::Column> comercialColumns() {
    return {{QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("NUMBER"), Variant::Type::Float},
            {QStringLiteral("QUANTIDADE_DISPONIVEL"), QStringLiteral("NUMBER"), Variant::Type::Float},
            {QStringLiteral("PESO_DISPONIVEL"), QStringLiteral("NUMBER"), Variant::Type::Float}};
}

// The same balance by warehouse alone (every company's stock in it).
ora::ResultSet saldoComercial(ora::Session& s, const std::vector<Variant>& a) {
    ora::ResultSet rs;
    rs.columns = comercialColumns();
    // Without a company the arguments move up one place: warehouse is 0 and material is 1. Both
    // filters are optional, so no argument needs a null check first.
    rs.rows = query(s,
                    QStringLiteral("SELECT S.SEQUENCIAL_PRODUTO, SUM(S.QUANTIDADE - S.QUANTIDADE_RESERVADA), "
                                   "SUM(S.PESO - S.PESO_RESERVADO) FROM TORQA_MAT.SALDO_ESTOQUE S "
                                   "JOIN TORQA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO "
                                   "WHERE (NVL(:A, 0) = 0 OR S.CODIGO_ALMOXARIFADO = :A) "
                                   "AND (:M IS NULL OR P.CODIGO_MATERIAL = :M) "
                                   "GROUP BY S.SEQUENCIAL_PRODUTO ORDER BY S.SEQUENCIAL_PRODUTO"),
                    {{"A", arg(a, 0)}, {"M", arg(a, 1)}})
                  .rows;
    return rs;
}

}  // namespace

void registerPkgSaldoEstoque(ora::ServerRegistry& registry) {
    ora::ServerRoutine ppl;
    ppl.isFunction = true;
    ppl.isTableFunction = true;
    // The two dates count here although the query function reads only the first three arguments.
    ppl.params.assign(5, ora::ParamMode::In);
    ppl.tableColumns = saldoColumns();
    ppl.table = saldoDisponivel;
    registry.add(QStringLiteral("TORQA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL"), std::move(ppl));
    ora::ServerRoutine comercial;
    comercial.isFunction = true;
    comercial.isTableFunction = true;
    comercial.params.assign(4, ora::ParamMode::In);
    comercial.tableColumns = comercialColumns();
    comercial.table = saldoComercial;
    registry.add(QStringLiteral("TORQA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL"), std::move(comercial));
}

}  // namespace erpdb::packages
