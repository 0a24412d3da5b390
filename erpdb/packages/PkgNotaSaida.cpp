#include "erpdb/packages/PkgNotaSaida.h"

#include "erpdb/packages/PackageSupport.h"
#include "erpdb/packages/PkgFinanceiro.h"

namespace erpdb::packages {

void registerPkgNotaSaida(ora::ServerRegistry& registry) {
    ora::ServerRoutine r = function(1, [](ora::Session& s, std::vector<Variant>& a) {
        const Variant empresa = arg(a, 0);
        const ora::ResultSet rs = query(
            s,
            QStringLiteral("SELECT SYSDATE, P.HORA_LIMITE_FATURAMENTO, TO_CHAR(SYSDATE, 'HH24:MI') FROM TORQA_FIS.EMPRESA E "
                           "LEFT JOIN TORQA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA "
                           "WHERE E.CODIGO_EMPRESA = :EMPRESA"),
            {{"EMPRESA", empresa}});
        if (rs.rows.empty())
            raiseApplicationError(20001, QStringLiteral("Empresa %1 não cadastrada.").arg(empresa.isNull() ? QString() : empresa.toString()));
        base::TDateTime day = base::DateOf(rs.rows[0][0].toDate());
        const Variant limit = rs.rows[0][1];
        if (!limit.isNull() && rs.rows[0][2].toString() > limit.toString().trimmed()) day += 1;
        return Variant::FromDate(businessDayFrom(s, empresa, day));
    });
    r.returnType = Variant::Type::Date;
    registry.add(QStringLiteral("TORQA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO"), std::move(r));
}

}  // namespace erpdb::packages
