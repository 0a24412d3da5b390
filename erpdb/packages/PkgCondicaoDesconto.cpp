#include "erpdb/packages/PkgCondicaoDesconto.h"

#include "erpdb/packages/PackageSupport.h"

namespace erpdb::packages {

namespace {

// The discount column and its date of the best agreement for the arguments.
ora::ResultSet bestAgreement(ora::Session& s, const std::vector<Variant>& a, const QString& column) {
    return query(s,
                 QStringLiteral("SELECT %1, %1_ATE, CASE WHEN %1_ATE IS NULL OR TRUNC(%1_ATE) >= TRUNC(SYSDATE) THEN 1 ELSE 0 END "
                                "FROM TORQA_VEN.CONDICAO_DESCONTO "
                                "WHERE (CODIGO_EMPRESA IS NULL OR CODIGO_EMPRESA = :EMPRESA) "
                                "AND (CODIGO_REPRESENTANTE IS NULL OR CODIGO_REPRESENTANTE = :REPRESENTANTE) "
                                "AND (CODIGO_CLIENTE IS NULL OR CODIGO_CLIENTE = :CLIENTE) "
                                "AND (ID_ESPECIE_COBRANCA IS NULL OR ID_ESPECIE_COBRANCA = :ESPECIE) "
                                "AND (SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO) "
                                "ORDER BY NVL2(CODIGO_EMPRESA, 0, 1), NVL2(CODIGO_CLIENTE, 0, 1), NVL2(CODIGO_REPRESENTANTE, 0, 1), "
                                "NVL2(ID_ESPECIE_COBRANCA, 0, 1), NVL2(SEQUENCIAL_CONDICAO_PAGAMENTO, 0, 1), ID_CONDICAO_DESCONTO DESC")
                     .arg(column),
                 {{"EMPRESA", arg(a, 0)}, {"REPRESENTANTE", arg(a, 1)}, {"CLIENTE", arg(a, 2)}, {"ESPECIE", arg(a, 3)},
                  {"CONDICAO", arg(a, 4)}});
}

}  // namespace

void registerPkgCondicaoDesconto(ora::ServerRegistry& registry) {
    const QString pkg = QStringLiteral("TORQA_VEN.PKG_CONDICAO_DESCONTO.");
    for (const char* kind : {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_FINANCEIRO"}) {
        const QString column = QString::fromLatin1(kind);
        registry.add(pkg + column, function(5, [column](ora::Session& s, std::vector<Variant>& a) {
                         const ora::ResultSet r = bestAgreement(s, a, column);
                         if (r.rows.empty() || num(r.rows[0][2]) == 0) return Variant::FromFloat(0);
                         return Variant::FromFloat(num(r.rows[0][0]));
                     }));
        ora::ServerRoutine until = function(5, [column](ora::Session& s, std::vector<Variant>& a) {
            const ora::ResultSet r = bestAgreement(s, a, column);
            return r.rows.empty() ? Variant() : r.rows[0][1];
        });
        until.returnType = Variant::Type::Date;
        registry.add(pkg + column + QStringLiteral("_ATE"), std::move(until));
    }
}

}  // namespace erpdb::packages
