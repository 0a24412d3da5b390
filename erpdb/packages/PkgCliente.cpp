#include "erpdb/packages/PkgCliente.h"

#include "erpdb/packages/PackageSupport.h"

namespace erpdb::packages {

void registerPkgCliente(ora::ServerRegistry& registry) {
    const QString pkg = QStringLiteral("TORQA_FIN.PKG_CLIENTE.");
    registry.add(pkg + "RETORNA_NOME_CLIENTE", function(2, [](ora::Session& s, std::vector<Variant>& a) {
                     return scalar(s,
                                   QStringLiteral("SELECT CASE WHEN NVL((SELECT P.TIPO_NOME_CLIENTE FROM TORQA_VEN.PARAMETROS P "
                                                  "WHERE P.CODIGO_EMPRESA = :EMPRESA), 'F') = 'R' "
                                                  "THEN NVL(C.RAZAO_SOCIAL, C.NOME_FANTAZIA) ELSE NVL(C.NOME_FANTAZIA, C.RAZAO_SOCIAL) END "
                                                  "FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :CLIENTE"),
                                   {{"EMPRESA", arg(a, 1)}, {"CLIENTE", arg(a, 0)}});
                 }));
    registry.add(pkg + "RETORNA_LOCAL_ENTREGA", function(2, [](ora::Session& s, std::vector<Variant>& a) {
                     return scalar(s,
                                   QStringLiteral("SELECT NVL(DESCRICAO, ENDERECO || ' ' || NUMERO || ' - ' || CIDADE || '/' || UF) "
                                                  "FROM TORQA_FIN.LOCAL_ENTREGA WHERE CODIGO_CLIENTE = :CLIENTE "
                                                  "AND SEQUENCIAL_LOCAL_ENTREGA = :LOCAL"),
                                   {{"CLIENTE", arg(a, 0)}, {"LOCAL", arg(a, 1)}});
                 }));
    registry.add(pkg + "LIMITE_CREDITO", function(1, [](ora::Session& s, std::vector<Variant>& a) {
                     return Variant::FromFloat(num(scalar(
                         s,
                         QStringLiteral("SELECT CASE WHEN DATA_VALIDADE_LIMITE IS NULL OR TRUNC(DATA_VALIDADE_LIMITE) >= TRUNC(SYSDATE) "
                                        "THEN NVL(LIMITE_CREDITO, 0) ELSE 0 END FROM TORQA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE"),
                         {{"CLIENTE", arg(a, 0)}})));
                 }));
    registry.add(pkg + "VALOR_DEBITO", function(1, [](ora::Session& s, std::vector<Variant>& a) {
                     return Variant::FromFloat(num(scalar(
                         s,
                         QStringLiteral("SELECT SUM(NVL(VALOR_SALDO, VALOR)) FROM TORQA_FIN.TITULO_RECEBER "
                                        "WHERE CODIGO_CLIENTE = :CLIENTE AND DATA_BAIXA IS NULL"),
                         {{"CLIENTE", arg(a, 0)}})));
                 }));
    // The client's running total (TORQA_VEN.PEDIDO_PENDENTE_CLIENTE, whole cents, kept by the
    // orders' trigger) less the order left out when it counts: two index lookups however many
    // orders the client has.
    registry.add(pkg + "PEDIDOS_PENDENTES", function(3, [](ora::Session& s, std::vector<Variant>& a) {
                     const double centavos = num(scalar(
                         s,
                         QStringLiteral("SELECT NVL((SELECT SUM(T.VALOR_CENTAVOS) FROM TORQA_VEN.PEDIDO_PENDENTE_CLIENTE T "
                                        "WHERE T.CODIGO_CLIENTE = :CLIENTE AND (NVL(:EMPRESA, 0) = 0 OR T.CODIGO_EMPRESA = :EMPRESA)), 0) "
                                        "- NVL((SELECT SUM(ROUND(NVL(P.VALOR_TOTAL, 0) * 100)) FROM TORQA_VEN.PEDIDO P "
                                        "WHERE P.SEQUENCIAL_PEDIDO = NVL(:PEDIDO, 0) AND P.CODIGO_CLIENTE = :CLIENTE "
                                        "AND NVL(P.SITUACAO, 'E') NOT IN ('F', 'C') "
                                        "AND (NVL(:EMPRESA, 0) = 0 OR P.CODIGO_EMPRESA = :EMPRESA)), 0) FROM DUAL"),
                         {{"CLIENTE", arg(a, 0)}, {"PEDIDO", arg(a, 1)}, {"EMPRESA", arg(a, 2)}}));
                     return Variant::FromFloat(centavos / 100.0);
                 }));
}

}  // namespace erpdb::packages
