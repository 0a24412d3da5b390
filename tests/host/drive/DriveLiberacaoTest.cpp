// The price release from outside: erp-host drive plays the order detail's "Liberar Preço de
// Venda" twice on one item, and the release list opened by name with its worksheet; erp-host
// sql shows the rows the scripts left.
#include "DriveFixture.h"

namespace {

using drivetest::DriveOrderDetail;
using host::testing::CommandResult;

// The first item of demo order 7.
const char* const kItem = "(SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 7)";

TEST_F(DriveOrderDetail, AnItemsPriceReleasedTwiceIsOneReleaseAltered) {
    const CommandResult r = drive(QStringLiteral("liberacao_preco.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QLatin1String("unexpected:"))) << r.out.toStdString();
    // the first editor: a new release, the order's keys locked, the price open
    const QStringList dumps = r.out.split(QStringLiteral("modal:\tF_LiberacaoPrecoDetalhe"));
    ASSERT_EQ(dumps.size(), 3) << r.out.toStdString();
    EXPECT_TRUE(dumps[1].contains(QStringLiteral("DBEdit1\tTDBEdit\tdisabled\t1014")));
    EXPECT_TRUE(dumps[1].contains(QStringLiteral("DBEdit4\tTDBEdit\tenabled\t3,5000")));
    EXPECT_TRUE(dumps[1].contains(QStringLiteral("B_Novo\tTSpeedButton\tdisabled")));
    EXPECT_TRUE(dumps[2].contains(QStringLiteral("DBEdit4\tTDBEdit\tenabled\t3,2000")));
    // one release of the item, altered to the second price, by the host's user, with the
    // item's sale units as minimum (a table negotiated per item)
    const QString linhas = rows(QStringLiteral("SELECT COUNT(*) N, MAX(PRECO_LIBERADO) PRECO, MAX(USUARIO) USUARIO, "
                                               "MAX(PESO_MINIMO_LIBERACAO) MINIMO FROM TORQA_VEN.LIBERACAO_PRECO "
                                               "WHERE SEQUENCIAL_ITEM_PEDIDO = %1")
                                    .arg(QLatin1String(kItem)));
    EXPECT_EQ(linhas, QStringLiteral("N\tPRECO\tUSUARIO\tMINIMO\n1\t3,2\t%1\t37\n").arg(rows(QStringLiteral("SELECT USER U FROM DUAL")).section(QLatin1Char('\n'), 1, 1)));
}

TEST_F(DriveOrderDetail, TheReleaseListOpensByNameAndItsWorksheetWritesARow) {
    const CommandResult r = drive(QStringLiteral("liberacao_planilha.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QLatin1String("unexpected:"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("form:\tF_LiberacaoPreco\tTF_LiberacaoPreco\tLiberação de Preço")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("modal:\tF_LiberacaoPrecoProduto\tTF_LiberacaoPrecoProduto\tPlanilha de Liberação")));
    // a worksheet release: the client's, valid over the server's day, no order item
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) N, MAX(PRECO_LIBERADO) PRECO FROM TORQA_VEN.LIBERACAO_PRECO L, "
                                  "TORQA_FIN.CLIENTE C, TORQA_VEN.ENTIDADE E WHERE C.CODIGO_CLIENTE = L.CODIGO_CLIENTE "
                                  "AND E.ID_ENTIDADE = C.ID_ENTIDADE AND E.CODIGO_ENTIDADE = 1014 "
                                  "AND L.SEQUENCIAL_ITEM_PEDIDO IS NULL AND L.DATA_VENCIMENTO_FINAL IS NOT NULL")),
              QStringLiteral("N\tPRECO\n1\t20\n"));
}

}  // namespace
