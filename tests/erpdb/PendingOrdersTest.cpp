// A client's pending orders (TORQA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES) come from the running
// total the orders' trigger keeps per client and company: after every kind of order write the
// routine must give what summing the client's orders gives, to the cent, and the total itself
// must be the orders' sum in whole cents.
#include "ErpdbFixture.h"

#include "erpdb/demo/DemoGenerator.h"
#include "platform/base/Exceptions.h"

#include <QStringList>

#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

using base::Variant;
using erpdb::testing::ErpDatabase;

namespace {

const int kClientes[] = {1001, 1002, 1003};

class PendingOrders : public ErpDatabase {
protected:
    void SetUp() override {
        ErpDatabase::SetUp();
        for (int c : kClientes)
            run(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (%1, 'Cliente %1')").arg(c));
    }

    ora::ExecResult run(const QString& sql, std::initializer_list<std::pair<const char*, Variant>> binds = {}) {
        ora::Binds b;
        for (const auto& [name, value] : binds) b.set(QString::fromLatin1(name), value);
        return admin().execute(sql, b);
    }
    Variant value(const QString& sql, std::initializer_list<std::pair<const char*, Variant>> binds = {}) {
        const ora::ExecResult r = run(sql, binds);
        return r.resultSet.rows.empty() ? Variant() : r.resultSet.rows.front().front();
    }

    double routine(int cliente, int64_t pedido, int empresa) {
        return value(QStringLiteral("SELECT TORQA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(:C, :P, :E) FROM DUAL"),
                     {{"C", Variant::FromInt(cliente)}, {"P", Variant::FromInt(pedido)}, {"E", Variant::FromInt(empresa)}})
            .toFloat();
    }
    // The plain sum over the client's orders.
    double fullSum(int cliente, int64_t pedido, int empresa) {
        const Variant v = value(QStringLiteral("SELECT SUM(NVL(VALOR_TOTAL, 0)) FROM TORQA_VEN.PEDIDO WHERE CODIGO_CLIENTE = :C "
                                               "AND NVL(SITUACAO, 'E') NOT IN ('F', 'C') AND SEQUENCIAL_PEDIDO <> NVL(:P, 0) "
                                               "AND (NVL(:E, 0) = 0 OR CODIGO_EMPRESA = :E)"),
                                {{"C", Variant::FromInt(cliente)}, {"P", Variant::FromInt(pedido)}, {"E", Variant::FromInt(empresa)}});
        return v.isNull() ? 0 : v.toFloat();
    }

    // Every client, company filter and left-out order against the plain sum; the kept totals
    // against the orders' sum in cents. Empty when all agree, else what differs.
    QString disagreements(const std::vector<int64_t>& pedidos) {
        QStringList out;
        std::vector<int64_t> leftOut{0};
        leftOut.insert(leftOut.end(), pedidos.begin(), pedidos.end());
        for (int c : kClientes)
            for (int e : {0, 1, 2})
                for (int64_t p : leftOut) {
                    const double got = routine(c, p, e), want = fullSum(c, p, e);
                    const double cents = std::round(got * 100);
                    if (cents != std::round(want * 100) || got != cents / 100)
                        out << QStringLiteral("PEDIDOS_PENDENTES(%1, %2, %3) = %4, the orders sum %5")
                                   .arg(c).arg(p).arg(e).arg(got, 0, 'g', 17).arg(want, 0, 'g', 17);
                }
        // client/company -> cents, kept and summed; a kept total of 0 may stay behind its last order
        std::map<QString, double> kept, summed;
        for (const auto& row : run(QStringLiteral("SELECT CODIGO_CLIENTE, CODIGO_EMPRESA, VALOR_CENTAVOS "
                                                  "FROM TORQA_VEN.PEDIDO_PENDENTE_CLIENTE WHERE VALOR_CENTAVOS <> 0"))
                                   .resultSet.rows)
            kept[row[0].toString() + QLatin1Char('/') + row[1].toString()] = row[2].toFloat();
        for (const auto& row : run(QStringLiteral("SELECT CODIGO_CLIENTE, CODIGO_EMPRESA, SUM(ROUND(NVL(VALOR_TOTAL, 0) * 100)) "
                                                  "FROM TORQA_VEN.PEDIDO WHERE NVL(SITUACAO, 'E') NOT IN ('F', 'C') "
                                                  "GROUP BY CODIGO_CLIENTE, CODIGO_EMPRESA HAVING SUM(ROUND(NVL(VALOR_TOTAL, 0) * 100)) <> 0"))
                                   .resultSet.rows)
            summed[row[0].toString() + QLatin1Char('/') + row[1].toString()] = row[2].toFloat();
        if (kept != summed) {
            for (const auto& [k, v] : kept) out << QStringLiteral("kept %1: %2").arg(k).arg(v, 0, 'f', 0);
            for (const auto& [k, v] : summed) out << QStringLiteral("summed %1: %2").arg(k).arg(v, 0, 'f', 0);
        }
        return out.join(QLatin1Char('\n'));
    }
};

TEST_F(PendingOrders, TheKeptTotalFollowsEveryOrderWriteToTheCent) {
    std::mt19937 rng(20261218);
    auto below = [&](int n) { return int(rng() % uint32_t(n)); };
    const char* const situacoes[] = {"E", "A", "F", "C", "B", nullptr};
    // cents that add up to binary fractions: 0.1 + 0.2 is not 0.3 in a float sum
    const double valores[] = {0.1, 0.2, 0.29, 0.01, 1234.56, 99999.99, 17.3, 0, -0.1};
    auto valor = [&]() -> Variant {
        const int k = below(12);
        if (k < 9) return Variant::FromFloat(valores[k]);
        if (k == 9) return Variant();
        return Variant::FromFloat(double(below(10000000)) / 100);
    };
    auto situacao = [&]() -> Variant {
        const char* s = situacoes[below(6)];
        return s ? Variant::FromText(QString::fromLatin1(s)) : Variant();
    };
    std::vector<int64_t> pedidos;
    int64_t proximo = 1;
    auto algum = [&]() { return Variant::FromInt(pedidos[size_t(below(int(pedidos.size())))]); };

    for (int passo = 0; passo < 240; ++passo) {
        const int acao = pedidos.size() < 4 ? 0 : below(11);
        QString feito;
        switch (acao) {
        case 0:
        case 1:
            run(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, VALOR_TOTAL) "
                               "VALUES (:P, :E, :C, :S, :V)"),
                {{"P", Variant::FromInt(proximo)}, {"E", Variant::FromInt(1 + below(2))},
                 {"C", Variant::FromInt(kClientes[below(3)])}, {"S", situacao()}, {"V", valor()}});
            pedidos.push_back(proximo++);
            feito = QStringLiteral("insert");
            break;
        case 2:  // the value, by a few cents
            run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = VALOR_TOTAL + :V WHERE SEQUENCIAL_PEDIDO = :P"),
                {{"V", Variant::FromFloat(below(2) ? 0.1 : 0.2)}, {"P", algum()}});
            feito = QStringLiteral("value plus cents");
            break;
        case 3:
            run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = :V WHERE SEQUENCIAL_PEDIDO = :P"), {{"V", valor()}, {"P", algum()}});
            feito = QStringLiteral("value");
            break;
        case 4:
            run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO = :S WHERE SEQUENCIAL_PEDIDO = :P"), {{"S", situacao()}, {"P", algum()}});
            feito = QStringLiteral("situation");
            break;
        case 5:  // another client and company at once
            run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET CODIGO_CLIENTE = :C, CODIGO_EMPRESA = :E, VALOR_TOTAL = :V "
                               "WHERE SEQUENCIAL_PEDIDO = :P"),
                {{"C", Variant::FromInt(kClientes[below(3)])}, {"E", Variant::FromInt(1 + below(2))}, {"V", valor()}, {"P", algum()}});
            feito = QStringLiteral("client and company");
            break;
        case 6: {
            const Variant p = algum();
            run(QStringLiteral("DELETE FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"), {{"P", p}});
            std::erase(pedidos, p.toInt());
            feito = QStringLiteral("delete");
            break;
        }
        case 7:  // many rows in one statement: a client's approved orders invoiced, cancelled ones reopened
            run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO = DECODE(SITUACAO, 'A', 'F', 'C', 'E', SITUACAO) "
                               "WHERE CODIGO_CLIENTE = :C"),
                {{"C", Variant::FromInt(kClientes[below(3)])}});
            feito = QStringLiteral("many situations");
            break;
        case 8: {  // a transaction undone
            admin().startTransaction();
            run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = NVL(VALOR_TOTAL, 0) * 3 + 0.07"));
            run(QStringLiteral("DELETE FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"), {{"P", algum()}});
            admin().rollback();
            feito = QStringLiteral("rolled back");
            break;
        }
        case 9:  // a statement that fails on its last row leaves nothing behind
            EXPECT_THROW(run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = 0.3, "
                                            "SEQUENCIAL_PEDIDO = DECODE(SEQUENCIAL_PEDIDO, :P, :Q, SEQUENCIAL_PEDIDO)"),
                             {{"P", Variant::FromInt(pedidos.back())}, {"Q", Variant::FromInt(pedidos.front())}}),
                         base::EDatabaseError);
            feito = QStringLiteral("failed statement");
            break;
        default:  // columns the total does not read
            run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :P, ORDEM_CARREGAMENTO = 1 WHERE SEQUENCIAL_PEDIDO = :P"),
                {{"P", algum()}});
            feito = QStringLiteral("load list");
            break;
        }
        std::vector<int64_t> amostra;
        for (int k = 0; k < 3 && !pedidos.empty(); ++k) amostra.push_back(algum().toInt());
        const QString d = disagreements(amostra);
        ASSERT_TRUE(d.isEmpty()) << "step " << passo << " (" << feito.toStdString() << "):\n" << d.toStdString();
    }
}

TEST_F(PendingOrders, CentsAddUpExactly) {
    run(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, VALOR_TOTAL) "
                       "VALUES (1, 1, 1001, 'E', 0.1)"));
    run(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, VALOR_TOTAL) "
                       "VALUES (2, 1, 1001, 'A', 0.2)"));
    EXPECT_EQ(routine(1001, 0, 0), 0.3);
    for (int k = 0; k < 1000; ++k)
        run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = VALOR_TOTAL + 0.1 WHERE SEQUENCIAL_PEDIDO = 1"));
    for (int k = 0; k < 1000; ++k)
        run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = VALOR_TOTAL - 0.1 WHERE SEQUENCIAL_PEDIDO = 1"));
    EXPECT_EQ(routine(1001, 0, 0), 0.3);
    EXPECT_EQ(value(QStringLiteral("SELECT VALOR_CENTAVOS FROM TORQA_VEN.PEDIDO_PENDENTE_CLIENTE WHERE CODIGO_CLIENTE = 1001")).toFloat(), 30);
}

TEST_F(PendingOrders, WritesOfOtherColumnsRunNothing) {
    run(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, VALOR_TOTAL) "
                       "VALUES (1, 1, 1001, 'E', 10)"));
    // a total set off by hand stays off while only other columns change
    run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO_PENDENTE_CLIENTE SET VALOR_CENTAVOS = 7"));
    run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 5, ORDEM_CARREGAMENTO = 2, OBSERVACAO_EXPEDICAO = 'x'"));
    EXPECT_EQ(value(QStringLiteral("SELECT VALOR_CENTAVOS FROM TORQA_VEN.PEDIDO_PENDENTE_CLIENTE")).toFloat(), 7);
    run(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = 11"));
    EXPECT_EQ(value(QStringLiteral("SELECT VALOR_CENTAVOS FROM TORQA_VEN.PEDIDO_PENDENTE_CLIENTE")).toFloat(), 107);
}

// The demo writes its orders without the trigger and fills the totals once at the end; the
// trigger is back afterwards, also when the demo fails.
TEST_F(PendingOrders, TheDemoFillsTheTotalsAndLeavesTheTriggerInPlace) {
    run(QStringLiteral("DELETE FROM TORQA_FIN.CLIENTE"));
    erpdb::demo::DemoOptions o;
    o.orders = 400;
    erpdb::demo::generateDemo(admin(), o, QStringLiteral("ADMIN"));
    const ora::ExecResult clientes = run(QStringLiteral(
        "SELECT CODIGO_CLIENTE FROM TORQA_VEN.PEDIDO WHERE NVL(SITUACAO, 'E') NOT IN ('F', 'C') "
        "GROUP BY CODIGO_CLIENTE ORDER BY COUNT(*) DESC"));
    ASSERT_GE(clientes.resultSet.rows.size(), 3u);
    EXPECT_EQ(disagreements({}), QString());
    const int cliente = int(clientes.resultSet.rows.front().front().toInt());
    const double antes = routine(cliente, 0, 0);
    EXPECT_GT(antes, 0);
    run(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, VALOR_TOTAL) "
                       "VALUES (999999, 1, :C, 'E', 12.34)"),
        {{"C", Variant::FromInt(cliente)}});
    EXPECT_EQ(std::round(routine(cliente, 0, 0) * 100), std::round(antes * 100) + 1234);

    // a second demo on the same company fails on its keys: the trigger is put back all the same
    EXPECT_THROW(erpdb::demo::generateDemo(admin(), o, QStringLiteral("ADMIN")), base::Exception);
    run(QStringLiteral("DELETE FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 999999"));
    EXPECT_EQ(std::round(routine(cliente, 0, 0) * 100), std::round(antes * 100));
}

}  // namespace
