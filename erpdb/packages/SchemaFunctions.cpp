/*
 * Implements the schema-level routines: digit extraction, weight calculation, a company permission
 * test, an equipment lookup and the recording of a client's credit. The first four kinds only
 * compute or read, while the credit procedure inserts a history row, reports through its second
 * argument and keeps a failure count in the session. The registration binds each one to its full
 * SQL name and argument count, and the bodies rely on that argument order.
 */
#include "erpdb/packages/SchemaFunctions.h"

#include "erpdb/packages/PackageSupport.h"

#include <cmath>

namespace erpdb::packages {

namespace {

// The result is text, so leading zeros survive: "012.345-6" gives "0123456". Only the ASCII digits
// 0 to 9 count, and signs and separators are dropped.
Variant soNumero(ora::Session&, std::vector<Variant>& a) {
    const Variant text = arg(a, 0);
    if (text.isNull()) return Variant();
    QString digits;
    for (const QChar c : text.toString())
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
    return digits.isEmpty() ? Variant() : Variant::FromText(digits);
}

Variant pesoBrutoProduto(ora::Session& s, std::vector<Variant>& a) {
    const Variant peso = arg(a, 1);
    if (peso.isNull()) return Variant();
    const ora::ResultSet r = query(
        s, QStringLiteral("SELECT PESO_BRUTO, PESO_LIQUIDO FROM TORQA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :P"),
        {{"P", arg(a, 0)}});
    double tarePerPackage = 0;
    if (!r.rows.empty() && !r.rows[0][0].isNull() && !r.rows[0][1].isNull())
        tarePerPackage = std::max(0.0, num(r.rows[0][0]) - num(r.rows[0][1]));
    // Argument 3 is the number of packages and argument 2 the extra tare, which is added once. For
    // 100 net, 10 packages of 5.2 gross and 5 net, and a tare of 2, the gross weight is 100 + 2 +
    // 2 = 104.
    const double gross = num(peso) + num(arg(a, 3)) * tarePerPackage + num(arg(a, 2));
    return Variant::FromFloat(std::round(gross * 1000.0) / 1000.0);
}

// The choice between real and estimated weight is made per item, so one order can mix both: an
// item with weight 12 and another of 10 units averaging 2.5 give 37. The outer join keeps items
// whose product is not found.
Variant calculaPesoItensPedido(ora::Session& s, std::vector<Variant>& a) {
    return Variant::FromFloat(num(scalar(
        s,
        QStringLiteral("SELECT SUM(CASE WHEN NVL(I.QUANTIDADE_PESO, 0) > 0 THEN I.QUANTIDADE_PESO "
                       "ELSE NVL(I.QUANTIDADE, 0) * NVL(I.PESO_MEDIO, NVL(P.PESO_LIQUIDO, 0)) END) "
                       "FROM TORQA_VEN.ITEM_PEDIDO I LEFT JOIN TORQA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
                       "WHERE I.SEQUENCIAL_PEDIDO = :P"),
        {{"P", arg(a, 0)}})));
}

// Works in a fixed order: clear the outcome, raise a configured failure if one is due, check that
// the client exists, insert the row, and only then report success.
void atualizaHistCreditoCliente(ora::Session& s, std::vector<Variant>& a) {
    const Variant cliente = arg(a, 0), empresa = arg(a, 2);
    // Makes sure that position 1 exists before it is written. The client and company were copied
    // out beforehand and do not depend on the resized list.
    a.resize(3);
    a[1] = Variant::FromInt(0);
    // failures set up for the client: the first FALHAS calls of the session raise
    const ora::ResultSet falha = query(
        s, QStringLiteral("SELECT FALHAS, MENSAGEM FROM TORQA_VEN.FALHA_HIST_CREDITO_CLIENTE WHERE CODIGO_CLIENTE = :C"),
        {{"C", cliente}});
    if (!falha.rows.empty()) {
        // The index operator creates the counter on first use, and the reference lets the line
        // below update it in place. The key ends in the client's code without decimals or
        // exponent, so each client has its own count.
        Variant& feitas = s.state().packageVars[QStringLiteral("ATUALIZA_HIST_CREDITO_CLIENTE.FALHAS.") +
                                                QString::number(num(cliente), 'f', 0)];
        if (num(feitas) < num(falha.rows[0][0])) {
            // Counted before the error is raised, because nothing after the raise runs. With
            // FALHAS 2 the first two calls fail and the third goes on; without the count all calls
            // would fail.
            feitas = Variant::FromFloat(num(feitas) + 1);
            const QString texto = falha.rows[0][1].isNull() ? QStringLiteral("Falha ao atualizar o histórico de crédito")
                                                            : falha.rows[0][1].toString();
            raiseApplicationError(20001, texto);
        }
    }
    if (num(scalar(s, QStringLiteral("SELECT COUNT(*) FROM TORQA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"), {{"C", cliente}})) == 0)
        return;
    // The inner query names limit, debit and pending orders once as L, D and P so that several
    // columns can use the same figures. With 1000, 300 and 250 the total debit is 550 and the
    // available amount 450.
    execute(s,
            QStringLiteral("INSERT INTO TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL (ID_HISTORICO_LIMITE_CREDITO, CODIGO_CLIENTE, DATA, "
                           "LIMITE_CREDITO, VALOR_DEBITO, PEDIDOS_PENDENTES, USUARIO, DATA_ATUALIZACAO, VALOR_CREDITO_TOTAL, "
                           "VALOR_DEBITO_FINANCEIRO, VALOR_DEBITO_PEDIDOS_PENDENTES, VALOR_DEBITO_TOTAL, VALOR_DISPONIVEL, "
                           "OBSERVACAO, SITUACAO_ATUALIZACAO) "
                           "SELECT TORQA_VEN.SQ_HISTORICO_LIMITE_CREDITO.NEXTVAL, :C, SYSDATE, L, D, P, USER, SYSDATE, L, D, P, "
                           "D + P, L - D - P, 'ATUALIZADO EM ' || TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI'), 1 "
                           "FROM (SELECT TORQA_FIN.PKG_CLIENTE.LIMITE_CREDITO(:C) L, TORQA_FIN.PKG_CLIENTE.VALOR_DEBITO(:C) D, "
                           "TORQA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(:C, 0, NVL(:E, 0)) P FROM DUAL)"),
            {{"C", cliente}, {"E", empresa}});
    a[1] = Variant::FromInt(1);
}

}  // namespace

void registerSchemaFunctions(ora::ServerRegistry& registry) {
    registry.add(QStringLiteral("TORQA.SO_NUMERO"), function(1, soNumero));
    registry.add(QStringLiteral("TORQA.PERMISSAO_EMPRESA"), function(1, [](ora::Session& s, std::vector<Variant>& a) {
                     const Variant n = scalar(s,
                                              QStringLiteral("SELECT COUNT(*) FROM TORQA.USUARIO_EMPRESA WHERE CODIGO_EMPRESA = :E "
                                                             "AND UPPER(USERNAME) IN (UPPER(:U), '*')"),
                                              {{"E", arg(a, 0)}, {"U", Variant::FromText(s.user())}});
                     // The user and '*' may both have a row for the company, so the count can
                     // exceed 1 and is reduced to 1 or 0.
                     return Variant::FromInt(num(n) > 0 ? 1 : 0);
                 }));
    registry.add(QStringLiteral("TORQA_VEN.PESO_BRUTO_PRODUTO"), function(4, pesoBrutoProduto));
    registry.add(QStringLiteral("TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO"), function(1, calculaPesoItensPedido));
    // The second parameter must stay InOut, since the procedure hands its outcome back through it.
    registry.add(QStringLiteral("TORQA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE"),
                 procedure({ora::ParamMode::In, ora::ParamMode::InOut, ora::ParamMode::In}, atualizaHistCreditoCliente));
    registry.add(QStringLiteral("TORQA_FRO.DESCRICAO_EQUIPAMENTO"), function(1, [](ora::Session& s, std::vector<Variant>& a) {
                     return scalar(s, QStringLiteral("SELECT DESCRICAO FROM TORQA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :C"),
                                   {{"C", arg(a, 0)}});
                 }));
}

}  // namespace erpdb::packages
