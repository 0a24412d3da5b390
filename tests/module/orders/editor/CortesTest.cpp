// Product cuts: the cut's rules, the amounts a recovery brings back, and one item taken through
// cut, recovery, a second cut and discard on a fresh ERP database; each write all-or-nothing
// with replication mode off afterwards.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/CortesRegras.h"
#include "module/orders/editor/CortesSql.h"
#include "module/orders/editor/CortesMensagens.h"
#include "module/orders/editor/U_DigitacaoPedidoCorteProduto.h"
#include "module/orders/editor/U_DigitacaoPedidoListaCortesProdutos.h"
#include "module/framework/NumEdit.h"
#include "platform/ui/Application.h"
#include "platform/db/Query.h"
#include "tests/module/framework/ErpFixture.h"

#include <cmath>

using namespace cortes;

namespace {

// ------------------------------------------------------------------ rules without a database

TEST(CortesRegras, ACutIsCheckedAgainstTheOriginalLessWhatWasAlreadyCut) {
    // The limit for these rows is original less already cut, 10 - 4 = 6. So 6 passes and 7 does
    // not, while 6.0004 becomes 6.000 before the comparison and passes. A justification made only
    // of blanks counts as none.
    const TItemGravado item{/*quantidade*/ 6, /*original*/ 10, /*corte*/ 4, /*resgatada*/ 0, false};
    struct Caso {
        double C;
        const char* justificativa;
        TRecusaCorte esperado;
    } casos[] = {
        {0, "falta", TRecusaCorte::Zero},
        {-1, "falta", TRecusaCorte::Zero},
        {1, "  ", TRecusaCorte::SemJustificativa},
        {6, "falta", TRecusaCorte::Nenhuma},  // O - K exactly
        {7, "falta", TRecusaCorte::MaiorQueOriginal},
        {6.0004, "falta", TRecusaCorte::Nenhuma},  // kept at 3 decimals
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidaCorte(c.C, QString::fromUtf8(c.justificativa), item), c.esperado) << c.C;
}

// The recorded cut grows by the smaller of the requested cut and the quantity present. For {3, 10,
// 2, 1} and a cut of 8, only 3 can leave: the quantity becomes 0 and the cut 2 + 3 = 5, not 10.
// The third result, expedido, turns 1 when the quantity reaches zero. The amount already brought
// back is not part of the result, so applying a cut does not change it.
TEST(CortesRegras, ACutRecordsOnlyWhatLeftTheItemAndKeepsWhatCameBack) {
    struct Caso {
        TItemGravado item;
        double C;
        TItemCortado esperado;
    } casos[] = {
        {{10, 10, 0, 0, false}, 4, {6, 4, 0}},
        {{10, 10, 0, 0, false}, 10, {0, 10, 1}},
        // the quantity was lowered below O - K: only what was there is recorded as cut
        {{3, 10, 2, 1, false}, 8, {0, 5, 1}},
        {{12.5, 20, 0, 0, true}, 2.125, {10.375, 2.125, 0}},
    };
    for (const Caso& c : casos) {
        const TItemCortado r = AplicaCorte(c.item, c.C);
        EXPECT_DOUBLE_EQ(r.quantidade, c.esperado.quantidade) << c.C;
        EXPECT_DOUBLE_EQ(r.corte, c.esperado.corte) << c.C;
        EXPECT_EQ(r.expedido, c.esperado.expedido) << c.C;
    }
}

TEST(CortesRegras, ARecoveryTakesTheSmallerOfWhatRemainsAndTheStockSharedByTheProductsCuts) {
    // The unit price is fixed at 10, so each expected value is ten times the recovered quantity.
    // The product's unit follows from the weight flag, which also selects whether the box stock or
    // the weight stock limits the recovery.
    auto corte = [](double item, double produto, bool peso, double k, double r, double pm, double caixa, double kg) {
        TCorteSelecionado c;
        c.item = item;
        c.produto = produto;
        c.peso = peso;
        c.corte = k;
        c.resgatada = r;
        c.pesoMedio = pm;
        c.valorUnitario = 10;
        c.unidadeProduto = peso ? QStringLiteral("KG") : QStringLiteral("UN");
        c.disponivelCaixa = caixa;
        c.disponivelPeso = kg;
        return c;
    };
    // Each row carries the product's whole stock, so rows of one product must draw on a common
    // balance in list order. Product 100 has 7 units: the first row needs 8 - 3 = 5 and takes
    // them, and the second wants 6 but gets 7 - 5 = 2. Without the shared balance the two rows
    // would bring back 11 units out of 7.
    const std::vector<TResgate> r = CalculaResgates({
        corte(1, 100, false, 8, 3, 2, 7, 14),  // 5 units remain, 7 in stock: all 5
        corte(2, 100, false, 6, 0, 2, 7, 14),  // the same product: only the 2 units left
        corte(3, 200, true, 12.5, 0, 0, 3, 9.25),  // by weight: 9.25 kg of 12.5
        corte(4, 300, false, 4, 0, 1, 0, 0),  // no stock: nothing
        corte(5, 400, false, 2, 2, 1, 9, 9),  // already all back: nothing
    });
    // Five rows go in and three come out, since a cut with nothing to bring back is left out
    // instead of returned with zero. The assertion stops the test here if the size differs,
    // because the lines below index the vector.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].item, 1);
    EXPECT_DOUBLE_EQ(r[0].quantidade, 5);
    EXPECT_DOUBLE_EQ(r[0].valor, 50);
    EXPECT_EQ(r[1].item, 2);
    EXPECT_DOUBLE_EQ(r[1].quantidade, 2);
    EXPECT_EQ(r[2].item, 3);
    EXPECT_DOUBLE_EQ(r[2].quantidade, 9.25);
    EXPECT_DOUBLE_EQ(r[2].valor, 92.5);
}

// The flags say whether the source and then the target is a weight. Units to weight multiplies, 3
// * 2.5 = 7.5; weight to units divides and rounds to whole units, 7.4 / 2.5 = 2.96 giving 3.
TEST(CortesRegras, QuantitiesConvertBetweenUnitsThroughTheAverageWeight) {
    EXPECT_DOUBLE_EQ(ConverteQuantidade(3, false, true, 2.5), 7.5);
    EXPECT_DOUBLE_EQ(ConverteQuantidade(7.4, true, false, 2.5), 3);  // 2.96 rounds up
    // With equal units the average weight is not needed, so zero does no harm. Weight to units
    // with a zero average has no answer and gives NaN, which is tested with isnan because NaN is
    // not equal even to itself.
    EXPECT_DOUBLE_EQ(ConverteQuantidade(5, true, true, 0), 5);
    EXPECT_TRUE(std::isnan(ConverteQuantidade(5, true, false, 0)));
}

// ------------------------------------------------------------------ on the database

class Cortes : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        // Orders 1 and 2 belong to customer 10 and order 3 to customer 20. Item 11 is inserted
        // without QUANTIDADE_CORTE, so that column is null until the first cut. The product codes
        // '10' and '9' sort differently as text and as numbers, which the list test relies on.
        const char* linhas[] = {
            "INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA) "
            "VALUES (1, '10', 'Picanha', 'UN')",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA) "
            "VALUES (2, '9', 'Costela', 'KG')",
            "INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (1, 501, 1, 10)",
            "INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (2, 502, 1, 10)",
            "INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (3, 503, 1, 20)",
            // item 11: 10 units of product 1 at 5,00 on order 1 (2 kg each)
            "INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
            "QUANTIDADE_ORIGINAL, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, PESO_MEDIO_ESTOQUE, MODO_EMBARQUE) "
            "VALUES (11, 1, 1, 10, 10, 5, 'U', 2, 'L')",
            "INSERT INTO TORQA_MAT.SALDO_ESTOQUE (CODIGO_EMPRESA, CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) "
            "VALUES (1, 1, 1, 3, 6)",
        };
        for (const char* l : linhas) exec(QString::fromUtf8(l));
    }

    // Returns quantity, cut, brought back and expedido as one text, such as "4 6 0 0", so a single
    // comparison covers the four columns. Null in the brought-back column reads as 0, but a null
    // cut shows as "null", which tells an item never cut from one cut by zero.
    QString item(int chave) {
        const ora::ExecResult r = exec(QStringLiteral(
            "SELECT QUANTIDADE, QUANTIDADE_CORTE, NVL(QUANTIDADE_RESGATADA, 0), EXPEDIDO FROM TORQA_VEN.ITEM_PEDIDO "
            "WHERE SEQUENCIAL_ITEM_PEDIDO = %1").arg(chave));
        if (r.resultSet.rows.empty()) return QStringLiteral("none");
        QStringList v;
        for (const auto& c : r.resultSet.rows.front()) v << (c.isNull() ? QStringLiteral("null") : c.toString());
        return v.join(QLatin1Char(' '));
    }
    // The pending cuts of customer 10, every order: item and what is to come back in units.
    QString pendentes(int lista = 0, int pedido = 1) {
        db::TQuery q;
        q.DatabaseName = kDataBase;
        q.SQL.SetText(kSqlPendentes);
        q.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(10);
        // With 0 the order parameter has no effect and the cuts of the customer's orders are
        // listed together; with 1 only those of the given order are.
        q.ParamByName(QStringLiteral("LISTA_PEDIDOS"))->SetAsInteger(lista);
        q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
        q.Open();
        QStringList r;
        // Rows are joined in the order the query delivers them, so the expected text checks the
        // sorting as well as the content.
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsString() + QLatin1Char(':') +
                     q.FieldByName("QTDE_CORTE")->AsString();
        return r.join(QLatin1Char(' '));
    }
    int replicacao() { return int(value(QStringLiteral("SELECT TORQA.PKG_RPL.GET_REPLICATION_MODE FROM DUAL")).toInt()); }
    // Recovery runs in a fixed sequence: the item keys are stored as the selection, read back as
    // cuts with their stock, turned into amounts, then written to the target order.
    // LeCortesSelecionados takes no argument, so the selection has to be filled first.
    void recupera(double pedido, QList<double> itens) {
        PreencheChave19(itens);
        GravaResgates(pedido, CalculaResgates(LeCortesSelecionados()));
    }
};

// cut 6, bring back (3 in stock), cut again, bring back the rest, cut, discard: the item's
// columns and the pending list after each step.
TEST_F(Cortes, CutRecoverCutAgainAndDiscardOverOneItem) {
    struct Passo {
        const char* nome;
        std::function<void()> faz;
        const char* item11;
        const char* pendentes;
    };
    // The steps share one item and each starts from the state the previous one left, so their
    // order cannot change. What is pending is the cut less what came back: 6, then 6 - 3 = 3, then
    // 7 - 3 = 4, then 7 - 7 = 0, which drops the item from the list. In the last cut the quantity
    // is 10, but the limit is original less cut, 10 - 7 = 3, so 3 is the most that can be taken.
    const Passo passos[] = {
        {"cut 6", [] { ASSERT_EQ(GravaCorte(11, 6, QStringLiteral("falta")), TResultadoCorte::Gravado); }, "4 6 0 0",
         "11:6"},
        // the recovery goes back into the item's own order (its first item of the product):
        // 3 units of stock
        {"recover", [this] { recupera(1, {11}); }, "7 6 3 0", "11:3"},
        // a second cut keeps what came back: nothing comes back twice
        {"cut 1 more", [] { ASSERT_EQ(GravaCorte(11, 1, QStringLiteral("de novo")), TResultadoCorte::Gravado); },
         "6 7 3 0", "11:4"},
        {"stock again, recover", [this] {
             // Stock is raised above the need so that the 4 units still pending set the amount,
             // not the stock.
             exec(QStringLiteral("UPDATE TORQA_MAT.SALDO_ESTOQUE SET QUANTIDADE = 50, PESO = 100"));
             recupera(1, {11});
         }, "10 7 7 0", ""},
        {"cut all that is left", [] { ASSERT_EQ(GravaCorte(11, 3, QStringLiteral("fim")), TResultadoCorte::Gravado); },
         "7 10 7 0", "11:3"},
        {"discard", [] {
             // DescartaCortes works on the stored selection, so the key is filled first.
             // Discarding takes the item off the pending list and leaves its quantities as they
             // are.
             PreencheChave19({11});
             DescartaCortes();
         }, "7 10 7 0", ""},
    };
    for (const Passo& p : passos) {
        // An ASSERT that fails inside a step leaves only that lambda; the checks below still run
        // and name the step.
        p.faz();
        EXPECT_EQ(item(11), QString::fromLatin1(p.item11)) << p.nome;
        EXPECT_EQ(pendentes(), QString::fromLatin1(p.pendentes)) << p.nome;
        EXPECT_EQ(replicacao(), 0) << p.nome;
    }
    // The discard records the database user, compared with USER of the same session so that the
    // test does not depend on a login name.
    EXPECT_EQ(value(QStringLiteral("SELECT USUARIO_DESCARTE FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 11")),
              value(QStringLiteral("SELECT USER FROM DUAL")));
}

TEST_F(Cortes, ARecoveryIntoAnotherOrderGoesToItsFirstItemOfTheProductInThatItemsUnitOrToANewItem) {
    ASSERT_EQ(GravaCorte(11, 4, QStringLiteral("falta")), TResultadoCorte::Gravado);
    // order 2 has the product twice, the first by weight
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                        "QUANTIDADE, TIPO_UNIDADE_MEDIDA) VALUES (21, 2, 1, 1.5, 'P')"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                        "QUANTIDADE, TIPO_UNIDADE_MEDIDA) VALUES (22, 2, 1, 5, 'U')"));
    // Four units were cut but the stock holds 3, so 3 come back. The first item of the product is
    // kept by weight, so they arrive as 3 * 2 = 6 kg on top of 1.5, giving 7.5. The second item,
    // although in units, must stay at 5.
    recupera(2, {11});
    // 3 units of stock, 2 kg each, on the first item
    EXPECT_EQ(value(QStringLiteral("SELECT QUANTIDADE FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 21")).toFloat(),
              7.5);
    EXPECT_EQ(value(QStringLiteral("SELECT QUANTIDADE FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 22")).toFloat(), 5);
    // The cut item keeps its quantity of 6 because the goods went to another order, yet the 3
    // units are counted as brought back on it. That is what stops them from being recovered a
    // second time.
    EXPECT_EQ(item(11), QStringLiteral("6 4 3 0"));
    // order 3 has none of the product: a new item from the cut item
    exec(QStringLiteral("UPDATE TORQA_MAT.SALDO_ESTOQUE SET QUANTIDADE = 50, PESO = 100"));
    // Only 4 - 3 = 1 unit is still pending, so the plentiful stock brings back just that one.
    recupera(3, {11});
    EXPECT_EQ(exec(QStringLiteral("SELECT QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE FROM TORQA_VEN.ITEM_PEDIDO "
                                  "WHERE SEQUENCIAL_PEDIDO = 3")).resultSet.rows.size(),
              1u);
    // The new item takes price 5, unit U and shipping mode L from item 11, with the recovered
    // quantity of 1.
    EXPECT_EQ(value(QStringLiteral("SELECT QUANTIDADE || '/' || VALOR_UNITARIO || '/' || TIPO_UNIDADE_MEDIDA || '/' || "
                                   "MODO_EMBARQUE FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 3")).toString(),
              QStringLiteral("1/5/U/L"));
    EXPECT_EQ(item(11), QStringLiteral("6 4 4 0"));
}

TEST_F(Cortes, TheCutIsCheckedAgainstTheStoredItemAndAnItemNotStoredIsRefused) {
    // the screen may show an older quantity: the stored original less the stored cut decides
    exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO SET QUANTIDADE_CORTE = 8, QUANTIDADE = 2"));
    // The stored row allows 10 - 8 = 2, so 3 is refused. The next calls fail on their own amount
    // or text, and item 99 fails because it has no row. None of the four may change item 11 or
    // leave replication mode on.
    EXPECT_EQ(GravaCorte(11, 3, QStringLiteral("falta")), TResultadoCorte::MaiorQueOriginal);
    EXPECT_EQ(GravaCorte(11, 0, QStringLiteral("falta")), TResultadoCorte::Zero);
    EXPECT_EQ(GravaCorte(11, 1, QString()), TResultadoCorte::SemJustificativa);
    EXPECT_EQ(GravaCorte(99, 1, QStringLiteral("falta")), TResultadoCorte::ItemNaoGravado);
    EXPECT_EQ(item(11), QStringLiteral("2 8 0 0"));
    EXPECT_EQ(replicacao(), 0);
}

// A trigger refusing the last statement of each write: every table stays as it was and
// replication mode is off.
TEST_F(Cortes, EachWriteIsAllOrNothing) {
    ASSERT_EQ(GravaCorte(11, 6, QStringLiteral("falta")), TResultadoCorte::Gravado);
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                        "QUANTIDADE, QUANTIDADE_ORIGINAL, QUANTIDADE_CORTE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) "
                        "VALUES (12, 2, 1, 2, 4, 2, 5, 'U')"));
    exec(QStringLiteral("UPDATE TORQA_MAT.SALDO_ESTOQUE SET QUANTIDADE = 50, PESO = 100"));
    // The snapshot is taken once both cuts and the larger stock are in place, so it is the state
    // each failed write must return to. The item count is kept too, since a recovery can also
    // insert a row.
    const QString antes = item(11) + QLatin1Char('|') + item(12);
    const int itens = count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO"));
    // The cases aimed at item 12 let the row of item 11 go through first. Oracle undoes only the
    // failing statement by itself, so these cases pass only if the whole write is rolled back,
    // earlier rows included.
    struct Caso {
        const char* nome;
        const char* gatilho;
        std::function<void()> faz;
    } casos[] = {
        {"cut", "UPDATE OF JUSTIFICATIVA_CORTE", [] { GravaCorte(11, 1, QStringLiteral("x")); }},
        {"recovery", "UPDATE OF QUANTIDADE_RESGATADA", [this] { recupera(1, {11, 12}); }},
        {"recovery, second row", "UPDATE OF QUANTIDADE_RESGATADA WHEN (NEW.SEQUENCIAL_ITEM_PEDIDO = 12)",
         [this] { recupera(1, {11, 12}); }},
        {"discard, second row", "UPDATE OF DATA_DESCARTE WHEN (NEW.SEQUENCIAL_ITEM_PEDIDO = 12)", [] {
             PreencheChave19({11, 12});
             DescartaCortes();
         }},
    };
    for (const Caso& c : casos) {
        QString gatilho = QString::fromLatin1(c.gatilho);
        QString quando;
        // Oracle wants the column list before ON but the WHEN condition after FOR EACH ROW, so the
        // text is split in two. "UPDATE OF DATA_DESCARTE WHEN (...)" gives the event for %1 and "
        // WHEN (...)" for %2; without a condition %2 is replaced by nothing.
        const qsizetype w = gatilho.indexOf(QLatin1String(" WHEN"));
        if (w >= 0) {
            quando = gatilho.mid(w);
            gatilho = gatilho.left(w);
        }
        exec(QStringLiteral("CREATE OR REPLACE TRIGGER TORQA_VEN.TG_RECUSA BEFORE %1 ON TORQA_VEN.ITEM_PEDIDO FOR EACH ROW%2\n"
                            "BEGIN RAISE_APPLICATION_ERROR(-20001, 'recusado'); END;")
                 .arg(gatilho, quando));
        // The inputs are valid, for example a cut of 1 where 10 - 6 = 4 is allowed, so the write
        // gets as far as the trigger. The database error must reach the caller as an exception,
        // not as a refusal code.
        EXPECT_ANY_THROW(c.faz()) << c.nome;
        EXPECT_EQ(item(11) + QLatin1Char('|') + item(12), antes) << c.nome;
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO")), itens) << c.nome;
        EXPECT_EQ(replicacao(), 0) << c.nome;
        exec(QStringLiteral("DROP TRIGGER TORQA_VEN.TG_RECUSA"));
    }
}

TEST_F(Cortes, TheListFiltersByOrderAndLeavesDiscardedCutsToTheOtherPage) {
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                        "QUANTIDADE, QUANTIDADE_CORTE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, PESO_MEDIO_ESTOQUE, DATA_CORTE) "
                        "VALUES (13, 2, 2, 1, 5.5, 8, 'P', 2, SYSDATE)"));
    ASSERT_EQ(GravaCorte(11, 2, QStringLiteral("falta")), TResultadoCorte::Gravado);
    // product code 9 before 10 (numeric order); 5.5 kg at 2 kg a unit is 3 units
    EXPECT_EQ(pendentes(0), QStringLiteral("13:3 11:2"));
    // Item 13 belongs to order 2, so filtering by that order drops item 11.
    EXPECT_EQ(pendentes(1, 2), QStringLiteral("13:3"));
    PreencheChave19({13});
    DescartaCortes();
    EXPECT_EQ(pendentes(0), QStringLiteral("11:2"));
    db::TQuery q;
    q.DatabaseName = kDataBase;
    q.SQL.SetText(kSqlDescartados);
    // The discarded list takes the same three parameters as the pending one. With LISTA_PEDIDOS at
    // 0 the order key of 0 filters nothing out.
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(10);
    q.ParamByName(QStringLiteral("LISTA_PEDIDOS"))->SetAsInteger(0);
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(0);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // The weight column shows the 5.5 kg as cut, while the pending list showed the same cut
    // rounded to 3 units.
    EXPECT_DOUBLE_EQ(q.FieldByName("PESO_CORTE")->AsFloat(), 5.5);
}

// The list dialog on its own: marking, a discard answered No then Yes, and a recovery stopped
// by a limit (nothing written, the dialog stays).
TEST_F(Cortes, TheListMarksDiscardsOnConfirmationAndStopsARecoveryOverALimit) {
    ASSERT_EQ(GravaCorte(11, 2, QStringLiteral("falta")), TResultadoCorte::Gravado);
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                        "QUANTIDADE, QUANTIDADE_CORTE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, DATA_CORTE) "
                        "VALUES (14, 2, 1, 1, 3, 5, 'U', SYSDATE)"));
    TContextoListaCortes c;
    c.CodigoCliente = 10;
    c.SequencialPedido = 1;
    double pedido = -1;
    // Returning true reports the limit as exceeded. The value received is kept in a variable that
    // starts at -1, so a callback that was not called would show up in the check further down.
    c.UltrapassouLimiteCredito = [&pedido](double v) {
        pedido = v;
        return true;
    };
    TF_DigitacaoPedidoListaCortesProdutos f(nullptr, c);
    f.Show();
    ASSERT_EQ(f.Q_Pendentes.RecordCount(), 2);
    // Gives one character per pending row, in list order, and moves the dataset's current record
    // as it goes.
    auto marcas = [&f] {
        QString r;
        for (f.Q_Pendentes.First(); !f.Q_Pendentes.Eof(); f.Q_Pendentes.Next()) r += f.Q_Pendentes.FieldByName("FLAG")->AsString();
        return r;
    };
    f.btnSelecionarTodos->Click();
    EXPECT_EQ(marcas(), QStringLiteral("11"));
    f.btnInverterSelecao->Click();
    EXPECT_EQ(marcas(), QStringLiteral("00"));
    // Answers are queued before the click, because the message opens while the click is being
    // handled. Here no row is marked, so the discard only says so.
    dialogs.Answer(ui::mrOk, kMsgDescarteSemItens.texto);
    f.btnDescartar->Click();
    f.btnSelecionarTodos->Click();
    // a limit stops the recovery before anything is written; the value is what would come back
    dialogs.Answer(ui::mrOk, kTxtLimiteCredito);
    ui::Dispatch(f.btnRecuperar, [&f] { f.btnRecuperar->Click(); });
    // The cuts are 2 and 3 units of one product, but the stock of 3 is shared, so the value is 3 *
    // 5 = 15 and not 5 * 5 = 25.
    EXPECT_DOUBLE_EQ(pedido, 15);  // 3 units of stock at 5,00 (shared by both cuts)
    EXPECT_EQ(dialogs.Messages().back().caption, kCaptionAdvertencia);
    EXPECT_EQ(item(11), QStringLiteral("8 2 0 0"));
    // The rows are still marked after the stopped recovery and after the No, so the Yes that
    // follows discards both without marking them again.
    dialogs.Answer(ui::mrNo, kMsgDescarteConfirma.texto);
    f.btnDescartar->Click();
    EXPECT_EQ(f.Q_Pendentes.RecordCount(), 2);
    dialogs.Answer(ui::mrYes, kMsgDescarteConfirma.texto);
    f.btnDescartar->Click();
    EXPECT_EQ(f.Q_Pendentes.RecordCount(), 0);
    EXPECT_EQ(f.Q_Descartados.RecordCount(), 2);
    // With no pending cut left there is nothing to recover, and the button is disabled.
    EXPECT_FALSE(f.btnRecuperar->isEnabled());
    EXPECT_EQ(dialogs.Pending(), 0);
}

// The dialog on an item the screen holds but the database does not: a clear message, the
// dialog stays, nothing is written.
TEST_F(Cortes, AnItemNotYetStoredIsNotCutSilently) {
    db::TQuery itens;
    itens.DatabaseName = kDataBase;
    // The row comes from DUAL, so the dialog sees item 99 with 10 units although the item table
    // has no such key. Cutting 2 of 10 with a justification is otherwise valid, which leaves the
    // missing row as the only reason to refuse.
    itens.SQL.SetText(QStringLiteral("SELECT 99 SEQUENCIAL_ITEM_PEDIDO, 'P1' CODIGO_PRODUTO, 'Picanha' NOME, 10 QUANTIDADE, "
                                     "10 QUANTIDADE_ORIGINAL, 0 QUANTIDADE_CORTE, 5 VALOR_UNITARIO, 'UN' TIPO_UNIDADE_MEDIDA, "
                                     "'UNIDADE' DESC_UNIDADE FROM DUAL"));
    itens.Open();
    db::TDataSource ds(&itens);
    TF_DigitacaoPedidoCorteProduto f(nullptr, ds);
    f.Show();
    f.nedtQtdeCortar->SetValue(2);
    f.mmJustificativa->SetText(QStringLiteral("falta"));
    dialogs.Answer(ui::mrOk, kMsgCorteItemNaoGravado.texto);
    f.btnCortarProduto->Click();
    // mrNone means the dialog was not closed by the refusal, so the user's input stays on screen.
    EXPECT_EQ(f.ModalResult(), ui::mrNone);
    // The null shows that item 11 has not been cut at all, not even by zero. No pending answer
    // means that the expected message did appear.
    EXPECT_EQ(item(11), QStringLiteral("10 null 0 0"));
    EXPECT_EQ(dialogs.Pending(), 0);
}

}  // namespace
