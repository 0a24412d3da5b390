#include "erpdb/packages/PkgDisponibilidadeProduto.h"

#include "erpdb/packages/PackageSupport.h"

namespace erpdb::packages {

namespace {

Variant disponivelCota(ora::Session& s, std::vector<Variant>& a) {
    const ora::ResultSet quota = query(
        s,
        QStringLiteral("SELECT SUM(NVL(R.QUANTIDADE_INICIAL, 0) + NVL(R.QUANTIDADE_REALOCADA, 0) - NVL(R.VENDIDO, 0)), COUNT(*) "
                       "FROM TORQA_VEN.DISPONIBILIDADE_VENDA V, TORQA_VEN.DISPONIBILIDADE_PRODUTO P, TORQA_VEN.DISPONIBILIDADE_REGIAO R "
                       "WHERE P.ID_DISPONIBILIDADE_VENDA = V.ID_DISPONIBILIDADE_VENDA "
                       "AND R.ID_DISPONIBILIDADE_PRODUTO = P.ID_DISPONIBILIDADE_PRODUTO "
                       "AND V.CODIGO_EMPRESA = :E AND P.SEQUENCIAL_PRODUTO = :P AND R.SEQUENCIAL_REGIAO_VENDA = :R "
                       "AND TRUNC(V.DATA) = TRUNC(NVL(:D, SYSDATE))"),
        {{"E", arg(a, 0)}, {"P", arg(a, 1)}, {"R", arg(a, 2)}, {"D", arg(a, 4)}});
    if (!quota.rows.empty() && num(quota.rows[0][1]) > 0) return Variant::FromFloat(num(quota.rows[0][0]));
    return Variant::FromFloat(num(scalar(
        s,
        QStringLiteral("SELECT SUM(QUANTIDADE - QUANTIDADE_RESERVADA) FROM TORQA_MAT.SALDO_ESTOQUE "
                       "WHERE CODIGO_EMPRESA = :E AND SEQUENCIAL_PRODUTO = :P"),
        {{"E", arg(a, 0)}, {"P", arg(a, 1)}})));
}

}  // namespace

void registerPkgDisponibilidadeProduto(ora::ServerRegistry& registry) {
    registry.add(QStringLiteral("TORQA_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA"), function(6, disponivelCota));
}

}  // namespace erpdb::packages
