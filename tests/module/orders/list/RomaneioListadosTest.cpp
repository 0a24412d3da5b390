// The order list's hand-over of its orders to key 2 of TORQA.CLAUSULA_IN: every order once (an
// order listed twice, as one with two invoices is, counts once), whatever the list's size.
#include "module/orders/list/RomaneioSql.h"
#include "module/orders/list/U_Adiciona_Pedido_Romaneio.h"
#include "platform/db/Query.h"
#include "tests/module/framework/ErpFixture.h"

#include <algorithm>


namespace {

class RomaneioListados : public frameworktest::ErpTest {
protected:
    // A list of the orders 1..n in order, the orders in `duas` listed twice.
    std::unique_ptr<db::TQuery> lista(int n, std::initializer_list<int> duas = {}) {
        exec(QStringLiteral("DELETE FROM TORQA.CLAUSULA_IN WHERE CHAVE = 7"));
        for (int i = 1; i <= n; ++i) {
            const int vezes = std::count(duas.begin(), duas.end(), i) ? 2 : 1;
            for (int v = 0; v < vezes; ++v)
                exec(QStringLiteral("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES (7, %1, '%2')").arg(i).arg(v));
        }
        auto q = std::make_unique<db::TQuery>();
        q->DatabaseName = db::kDataBase;
        q->SQL.SetText(QStringLiteral("SELECT NUMERO SEQUENCIAL_PEDIDO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 7 ORDER BY NUMERO, CARACTER"));
        q->Open();
        return q;
    }
    QString chave2() {
        return value(QStringLiteral("SELECT COUNT(*) || ' ' || COUNT(DISTINCT NUMERO) || ' ' || MIN(NUMERO) || ' ' || MAX(NUMERO) "
                                    "FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2"))
            .toString();
    }
};

TEST_F(RomaneioListados, EveryOrderOnceWhateverTheListsSize) {
    struct Caso {
        int pedidos;
        std::initializer_list<int> duas;
        const char* chave2;  // rows, distinct, lowest, highest
    } casos[] = {
        {1, {}, "1 1 1 1"},
        {99, {5}, "99 99 1 99"},
        {100, {}, "100 100 1 100"},
        {101, {100, 101}, "101 101 1 101"},
        {250, {1, 150, 250}, "250 250 1 250"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pedidos);
        exec(QStringLiteral("DELETE FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2"));
        auto q = lista(c.pedidos, c.duas);
        EXPECT_EQ(romaneio::InsereListados(*q, 2), c.pedidos);
        EXPECT_EQ(chave2(), QString::fromLatin1(c.chave2));
        EXPECT_EQ(q->RecNo(), 1);  // back on the first row
    }
}

}  // namespace
