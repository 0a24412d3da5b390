// The item editor's box and pallet reservations driven on the demo company, and screenshots of
// the two selection dialogs reached through the detail and the editor.
#include "DriveFixture.h"

#include <QImage>

namespace {

using drivetest::CommandResult;
using drivetest::DriveOrderDetail;

// The reservations of order 7's items: "box" rows as the box numbers, "pallet" rows as
// pallet's first box number and the quantity reserved.
TEST_F(DriveOrderDetail, BoxesAndPalletsReservedAndRemoved) {
    const CommandResult r = drive(QStringLiteral("item_reservas.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("F_Erro"))) << r.out.toStdString();
    // the second box and the second and third pallets stay, all of the demo's product rows
    EXPECT_EQ(rows(QStringLiteral("SELECT L.NUMERO_CAIXA FROM TORQA_VEN.ITEM_RESERVA_CAIXA R, TORQA_PCP.LOTE_ENTRADA L, "
                                  "TORQA_VEN.ITEM_PEDIDO I WHERE L.ID_LOTE_ENTRADA = R.ID_LOTE_ENTRADA AND "
                                  "I.SEQUENCIAL_ITEM_PEDIDO = R.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = 7")),
              QStringLiteral("NUMERO_CAIXA\nR2003-1-02\n"));
    EXPECT_EQ(rows(QStringLiteral("SELECT (SELECT MIN(L.NUMERO_CAIXA) FROM TORQA_PCP.LOTE_ENTRADA L WHERE L.ID_PALLET = R.ID_PALLET) "
                                  "CAIXA, R.QUANTIDADE_RESERVADA FROM TORQA_VEN.ITEM_RESERVA_PALLET R ORDER BY 1")),
              QStringLiteral("CAIXA\tQUANTIDADE_RESERVADA\nR2003-2-01\t6\nR2003-3-01\t6\n"));
    // the figures after each step: 1110 units, 2 boxes, then 4 + 6 + 6 from the pallets
    for (const char* faltam : {"1110", "1108", "1092", "1093", "1097"})
        EXPECT_TRUE(r.out.contains(QStringLiteral("lblFaltamValor\tTLabel\tenabled\t%1\n").arg(QLatin1String(faltam)))) << faltam;
}

TEST_F(DriveOrderDetail, ScreenshotsOfTheReservationDialogs) {
    const auto screenshot = [this](const QString& wanted, const QString& cliques, const QString& caption) {
        const QString png = dir.filePath(wanted + QStringLiteral(".png"));
        const CommandResult r = host({QStringLiteral("screenshot"), wanted, QStringLiteral("--db"), db, QStringLiteral("--pedido"),
                                      QStringLiteral("7"), QStringLiteral("--clique"), cliques, QStringLiteral("--out"), png});
        const QString& out = r.out;
        EXPECT_EQ(r.code, 0) << r.err.toStdString() << out.toStdString();
        EXPECT_TRUE(out.contains(caption)) << out.toStdString();
        EXPECT_GT(QImage(png).width(), 600);
        if (const QByteArray keep = qgetenv("ERP_KEEP_SCREENSHOTS"); !keep.isEmpty())
            QFile::copy(png, QString::fromLocal8Bit(keep) + QLatin1Char('/') + wanted + QStringLiteral(".png"));
    };
    screenshot(QStringLiteral("TF_DigitacaoPedidoDetalheReservaCaixa"),
               QStringLiteral("B_Altera,TabSheet2,btnReservaCaixa"), QStringLiteral("\"Detalhe - Seleção de Caixas\""));
    screenshot(QStringLiteral("TF_DigitacaoPedidoDetalheReservaPallet"),
               QStringLiteral("B_Altera,TabSheet2,btnReservaPallet"), QStringLiteral("\"Detalhe - Seleção de Pallet\""));
}

}  // namespace
