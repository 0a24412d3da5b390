// "&Novo" on the order list, driven through the real order detail on the demo company: the
// defaults the new order shows, and nothing written when the user leaves without saving.
#include "tests/host/drive/DriveFixture.h"

#include <QDate>

namespace {

using drivetest::CommandResult;

class DriveNovoPedido : public drivetest::DriveOrderDetail {};

TEST_F(DriveNovoPedido, ANewOrderGetsItsDefaultsAndLeavingWritesNothing) {
    const QString antes = rows(QStringLiteral("SELECT COUNT(*) N, MAX(SEQUENCIAL_PEDIDO) + 1 PROXIMO FROM TORQA_VEN.PEDIDO"));
    const QString proximo = antes.section(QLatin1Char('\n'), 1, 1).section(QLatin1Char('\t'), 1, 1);
    ASSERT_FALSE(proximo.isEmpty()) << antes.toStdString();
    const CommandResult r = drive(QStringLiteral("lista_pedidos_novo.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    const QString detalhe = r.out.section(QStringLiteral("modal:\tF_DigitacaoPedidoDetalhe"), 1);
    // the order number from the company's sequence, today's issue date, an agent to choose
    EXPECT_TRUE(detalhe.contains(QStringLiteral("DBText13\tTDBText\tenabled\t") + proximo + QLatin1Char('\n'))) << detalhe.toStdString();
    EXPECT_TRUE(detalhe.contains(QStringLiteral("DBText15\tTDBText\tenabled\t") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))))
        << detalhe.toStdString();
    EXPECT_TRUE(detalhe.contains(QStringLiteral("DBEdit1\tTDBEdit\tenabled\t\n"))) << detalhe.toStdString();
    // nothing saved
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) N, MAX(SEQUENCIAL_PEDIDO) + 1 PROXIMO FROM TORQA_VEN.PEDIDO")), antes);
}

}  // namespace
