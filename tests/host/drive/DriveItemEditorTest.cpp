// The item editor driven from the order detail on the demo company, and its screenshot.
#include "DriveFixture.h"

#include <QImage>

namespace {

using drivetest::CommandResult;
using drivetest::DriveOrderDetail;

// The items are read back from ITEM_PEDIDO in key order, so 1003 must have a lower key than 1005.
// A product saved twice would add a row and fail the comparison.
TEST_F(DriveOrderDetail, TwoItemsTypedWithNewAndSave) {
    const CommandResult r = drive(QStringLiteral("item_editor_novo.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    // each item stored once, with what was typed
    EXPECT_EQ(rows(QStringLiteral("SELECT P.CODIGO_PRODUTO, I.QUANTIDADE, I.VALOR_UNITARIO FROM TORQA_VEN.ITEM_PEDIDO I, "
                                  "TORQA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
                                  "AND I.SEQUENCIAL_PEDIDO = 7 AND P.CODIGO_PRODUTO IN ('1003', '1005') "
                                  "ORDER BY I.SEQUENCIAL_ITEM_PEDIDO")),
              QStringLiteral("CODIGO_PRODUTO\tQUANTIDADE\tVALOR_UNITARIO\n1003\t10\t69,9\n1005\t20\t12,9\n"));
}

TEST_F(DriveOrderDetail, ScreenshotOfTheItemEditor) {
    const QString png = dir.filePath(QStringLiteral("editor.png"));
    // No clicks and no company are passed here, unlike the dialog screenshots: the form and order
    // 7 are enough for the host to reach the editor.
    const CommandResult r = host({QStringLiteral("screenshot"), QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), QStringLiteral("--db"),
                                  db, QStringLiteral("--pedido"), QStringLiteral("7"), QStringLiteral("--out"), png});
    const QString& out = r.out;
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Imagem de F_DigitacaoPedidoDetalheProduto (TF_DigitacaoPedidoDetalheProduto) \"Detalhe Itens\"")))
        << out.toStdString();
    // A file that was not written loads as a null image of width 0, so the check covers both a
    // missing picture and one too narrow for the editor.
    EXPECT_GT(QImage(png).width(), 600);
}

}  // namespace
