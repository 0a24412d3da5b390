#include "erpdb/packages/PkgFinanceiro.h"

#include "erpdb/packages/PackageSupport.h"

#include <cmath>

namespace erpdb::packages {

namespace {

// 30/12/1899, day 0, was a Saturday.
bool isWeekend(base::TDateTime day) {
    const int64_t d = static_cast<int64_t>(std::floor(day));
    const int64_t w = ((d % 7) + 7) % 7;
    return w == 0 || w == 1;
}

}  // namespace

base::TDateTime businessDayFrom(ora::Session& s, const Variant& company, base::TDateTime date) {
    base::TDateTime day = base::DateOf(date);
    // Holidays can follow one another; a year of them would be a broken calendar.
    for (int guard = 0; guard < 366; ++guard) {
        if (!isWeekend(day)) {
            const Variant holiday = scalar(s,
                                           QStringLiteral("SELECT COUNT(*) FROM TORQA_FIN.FERIADO "
                                                          "WHERE TRUNC(DATA) = :DIA "
                                                          "AND (CODIGO_EMPRESA IS NULL OR CODIGO_EMPRESA = :EMPRESA)"),
                                           {{"DIA", Variant::FromDate(day)}, {"EMPRESA", company}});
            if (num(holiday) == 0) return day;
        }
        day += 1;
    }
    raiseApplicationError(20001, QStringLiteral("Calendário sem dia útil no ano seguinte a esta data."));
}

void registerPkgFinanceiro(ora::ServerRegistry& registry) {
    ora::ServerRoutine r = function(2, [](ora::Session& s, std::vector<Variant>& a) {
        const Variant date = arg(a, 1);
        if (date.isNull()) return Variant();
        return Variant::FromDate(businessDayFrom(s, arg(a, 0), date.toDate()));
    });
    r.returnType = Variant::Type::Date;
    registry.add(QStringLiteral("TORQA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO"), std::move(r));
}

}  // namespace erpdb::packages
