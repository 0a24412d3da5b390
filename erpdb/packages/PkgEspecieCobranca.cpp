#include "erpdb/packages/PkgEspecieCobranca.h"

#include "erpdb/packages/PackageSupport.h"

namespace erpdb::packages {

void registerPkgEspecieCobranca(ora::ServerRegistry& registry) {
    registry.add(QStringLiteral("TORQA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA"),
                 function(2, [](ora::Session& s, std::vector<Variant>& a) {
                     const Variant permitted = scalar(
                         s,
                         QStringLiteral("SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA E "
                                        "WHERE E.ID_ESPECIE_COBRANCA = :ESPECIE AND NVL(E.ATIVA, 1) <> 0 "
                                        "AND (NOT EXISTS (SELECT 1 FROM TORQA_VEN.CONDICAO_PAGAMENTO_ESPECIE C "
                                        "WHERE C.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO) "
                                        "OR EXISTS (SELECT 1 FROM TORQA_VEN.CONDICAO_PAGAMENTO_ESPECIE C "
                                        "WHERE C.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO "
                                        "AND C.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA))"),
                         {{"ESPECIE", arg(a, 0)}, {"CONDICAO", arg(a, 1)}});
                     return Variant::FromInt(num(permitted) > 0 ? 1 : 0);
                 }));
}

}  // namespace erpdb::packages
