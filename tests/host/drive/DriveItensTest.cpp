// The order's items through erp-host drive on the demo company: deleting the only item of an
// open order (the payment condition is unlocked again), and "&Calcular" on an order put on the
// demo's mix price table (forecast taken from the items, every price at its least price).
#include "DriveFixture.h"

#include <gtest/gtest.h>

namespace {

using drivetest::CommandResult;
using drivetest::DriveOrderDetail;

TEST_F(DriveOrderDetail, DeletingTheOnlyItemUnlocksThePaymentCondition) {
    const QString antes = rows(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 28"));
    ASSERT_EQ(antes, "COUNT(*)\n1\n");
    const CommandResult r = drive(QStringLiteral("itens_excluir.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    const QStringList dumps = r.out.split(QStringLiteral("modal:\tF_DigitacaoPedidoDetalhe"));
    ASSERT_EQ(dumps.size(), 3) << r.out.toStdString();
    EXPECT_TRUE(dumps[1].contains(QStringLiteral("DBEdit6\tTDBEdit\tdisabled")));
    EXPECT_TRUE(dumps[2].contains(QStringLiteral("DBEdit6\tTDBEdit\tenabled")));
    EXPECT_TRUE(dumps[2].contains(QStringLiteral("B_CondicaoPagamento\tTButton\tenabled")));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 28")), "COUNT(*)\n0\n");
}

TEST_F(DriveOrderDetail, CalculatingAMixOrderSetsEveryItemToItsLeastPrice) {
    // order 7 on the mix table (102: negotiated per order, prices by units sold), far below its forecast
    for (const char* s : {"UPDATE TORQA_VEN.PEDIDO SET SEQUENCIAL_TABELA_PRECO = (SELECT SEQUENCIAL_TABELA_PRECO FROM "
                          "TORQA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = 102), NUMERO_TABELA = 102, QUANTIDADE_PREVISTA = 100000 "
                          "WHERE SEQUENCIAL_PEDIDO = 7",
                          "UPDATE TORQA_VEN.ITEM_PEDIDO SET SEQUENCIAL_TABELA_PRECO = NULL WHERE SEQUENCIAL_PEDIDO = 7"})
        ASSERT_EQ(sql(QString::fromUtf8(s)).code, 0) << s;
    const CommandResult r = drive(QStringLiteral("itens_calcular.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    const QStringList dumps = r.out.split(QStringLiteral("modal:\tF_DigitacaoPedidoDetalhe"));
    ASSERT_EQ(dumps.size(), 3) << r.out.toStdString();
    EXPECT_TRUE(dumps[1].contains(QStringLiteral("btnCalcular\tTButton\tenabled")));
    EXPECT_TRUE(dumps[2].contains(QStringLiteral("DBText_Restante\tTDBText\tenabled\t0")));
    // the forecast is what the items reach; no item is off its least price any more
    EXPECT_EQ(rows(QStringLiteral("SELECT QUANTIDADE_PREVISTA FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7")),
              "QUANTIDADE_PREVISTA\n350\n");
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 7 "
                                  "AND (VALOR_UNITARIO_MINIMO IS NULL OR VALOR_UNITARIO <> VALOR_UNITARIO_MINIMO)")),
              "COUNT(*)\n0\n");
}

}  // namespace

namespace {

TEST_F(DriveOrderDetail, AnItemPriceUnderTheFloorIsRefusedAndOneOverTheCeilingGoesToApproval) {
    // the first item of order 7 (product 2003 on table 100) has a ceiling of 4,00; the order's
    // category needs approval and the billing method sends such orders to it
    for (const char* s : {"UPDATE TORQA_VEN.ITEM_PRECO SET PRECO_MAXIMO = 4 WHERE SEQUENCIAL_TABELA_PRECO = 1 AND "
                          "SEQUENCIAL_PRODUTO = (SELECT SEQUENCIAL_PRODUTO FROM TORQA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '2003')",
                          "UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET NECESSITA_APROVACAO = 'S' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = "
                          "(SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7)",
                          "UPDATE TORQA.CONFIG_TORQA SET CALCULO_FATURAMENTO = 'METODO_O'",
                          // the commission's rights are the item editor's; not what this script shows
                          "UPDATE TORQA_RH.FUNCIONARIO SET PERMITE_VISUALIZAR_COMISSAO = 0 WHERE USERNAME = USER"})
        ASSERT_EQ(sql(QString::fromUtf8(s)).code, 0) << s;
    const CommandResult r = drive(QStringLiteral("itens_alterar.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Valor unitário não pode ser menor que 3,5000 !")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("O Pedido será enviado para Aprovação!")));
    EXPECT_EQ(rows(QStringLiteral("SELECT I.VALOR_UNITARIO FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = "
                                  "(SELECT MIN(X.SEQUENCIAL_ITEM_PEDIDO) FROM TORQA_VEN.ITEM_PEDIDO X WHERE X.SEQUENCIAL_PEDIDO = 7)")),
              "VALOR_UNITARIO\n4,5\n");
}

}  // namespace

namespace {

TEST_F(DriveOrderDetail, TwoItemsAddedThroughTheItemEditor) {
    const CommandResult r = drive(QStringLiteral("itens_incluir.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("F_Erro")));
    EXPECT_EQ(rows(QStringLiteral("SELECT P.CODIGO_PRODUTO, I.QUANTIDADE, I.VALOR_UNITARIO FROM TORQA_VEN.ITEM_PEDIDO I, "
                                  "TORQA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = 7 "
                                  "AND I.SEQUENCIAL_ITEM_PEDIDO > (SELECT MAX(X.SEQUENCIAL_ITEM_PEDIDO) - 2 FROM "
                                  "TORQA_VEN.ITEM_PEDIDO X) ORDER BY I.SEQUENCIAL_ITEM_PEDIDO")),
              "CODIGO_PRODUTO\tQUANTIDADE\tVALOR_UNITARIO\n1002\t100\t60\n2003\t20\t4\n");
    // both in the item list shown after the editor closed
    const QString grade = r.out.mid(r.out.lastIndexOf(QStringLiteral("grid\tcxGridItens")));
    EXPECT_TRUE(grade.contains(QStringLiteral("60,0000")));
    EXPECT_TRUE(grade.contains(QStringLiteral("4,0000")));
}

}  // namespace

namespace {

// A brand-new order from the order list through its items: the header opens the item editor;
// a price under the floor refused; two items stored (the second on the FIFO campaign at the
// campaign's price); the first changed; both deleted, the payment condition unlocked after the
// last. Every step dumped.
TEST_F(DriveOrderDetail, ANewOrdersItemsTypedFromItsHeaderChangedAndDeleted) {
    const QString campanha = rows(QStringLiteral("SELECT ID_CAMPANHA_FIFO FROM TORQA_VEN.CAMPANHA_FIFO "
                                                 "WHERE DESCRICAO = 'Campanha FIFO Demonstração'"))
                                 .section(QLatin1Char('\n'), 1, 1);
    ASSERT_FALSE(campanha.isEmpty());
    QFile f(QStringLiteral(DRIVE_SCRIPTS_DIR "/itens_pedido_novo.drive"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString cliente = QStringLiteral("(SELECT CODIGO_CLIENTE FROM TORQA_FIN.CLIENTE WHERE RAZAO_SOCIAL = 'Empório da Digitação Ltda')");
    const CommandResult r = drive(QString(), QString::fromUtf8(f.readAll()).replace(QStringLiteral("{CAMPANHA}"), campanha));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    const QStringList dumps = r.out.split(QStringLiteral("form:\tF_DigitacaoPedido\t"));
    ASSERT_EQ(dumps.size(), 9) << r.out.toStdString();
    // the complete header opened the editor on a new row of the saved order
    EXPECT_TRUE(dumps[1].contains(QStringLiteral("modal:\tF_DigitacaoPedidoDetalheProduto\t")));
    EXPECT_TRUE(dumps[1].contains(QStringLiteral("Codigo_Produto\tTDBEdit\tenabled\t\n")));
    // the floor refused once, the typed price kept for correction
    EXPECT_EQ(r.out.count(QStringLiteral("message:\twarning\tAviso\tValor unitário não pode ser menor que 64,9000 !")), 1);
    EXPECT_TRUE(dumps[2].contains(QStringLiteral("DBEdit3\tTDBEdit\tenabled\t40\n")));
    // the FIFO item: the campaign panel and the campaign's price
    EXPECT_TRUE(dumps[4].contains(QStringLiteral("DBText13\tTDBText\tenabled\tCampanha FIFO Demonstração")));
    EXPECT_TRUE(dumps[4].contains(QStringLiteral("DBEdit3\tTDBEdit\tenabled\t21,9000")));
    // both items in the list, the payment condition locked; the unit item priced by its weight
    // (10 x 2,016 kg x 65,00)
    EXPECT_TRUE(dumps[5].contains(QStringLiteral("3001\tHAMBÚRGUER BOVINO 56G - CAIXA 36 UN\t\t10\t20,160\tUN\t65,0000\t1.310,40")));
    EXPECT_TRUE(dumps[5].contains(QStringLiteral("1001\tCARNE BOVINA CONGELADA - DIANTEIRO COM OSSO\t\t10\t10,000\tKG\t21,9000\t219,00")));
    EXPECT_TRUE(dumps[5].contains(QStringLiteral("DBEdit6\tTDBEdit\tdisabled\t14")));
    // the change stored
    EXPECT_TRUE(dumps[6].contains(QStringLiteral("3001\tHAMBÚRGUER BOVINO 56G - CAIXA 36 UN\t\t12\t24,192\tUN\t66,0000\t1.596,67")));
    // after the first delete still locked, after the last unlocked
    EXPECT_TRUE(dumps[7].contains(QStringLiteral("DBEdit6\tTDBEdit\tdisabled\t14")));
    EXPECT_TRUE(dumps[8].contains(QStringLiteral("DBEdit6\tTDBEdit\tenabled\t14")));
    EXPECT_TRUE(dumps[8].contains(QStringLiteral("B_CondicaoPagamento\tTButton\tenabled")));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P WHERE P.CODIGO_CLIENTE = %1").arg(cliente)), "COUNT(*)\n1\n");
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PEDIDO P WHERE "
                                  "P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND P.CODIGO_CLIENTE = %1")
                       .arg(cliente)),
              "COUNT(*)\n0\n");
}

}  // namespace
