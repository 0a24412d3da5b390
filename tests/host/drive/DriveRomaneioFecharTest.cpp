// The load-list screen driven on the demo company (every order visible to the host's user, with a
// typist and no sales team, as the other load-list scripts have it): its closing question both
// ways, and the demo's load-list rows of the second plant.
#include "tests/host/drive/DriveFixture.h"

namespace {

using drivetest::CommandResult;

class DriveRomaneioFechar : public drivetest::Drive {
protected:
    void SetUp() override {
        HostCommand::SetUp();
        ASSERT_EQ(run({"init-db", db, "--demo", "--orders", "40"}).code, 0);
        for (const char* s : {"UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZA_PEDIDOS_USUARIO = 0, VISUALIZAR_PEDIDOS = 1 "
                              "WHERE USERNAME = USER",
                              "UPDATE TORQA_VEN.PEDIDO SET ID_EQUIPE_VENDA = NULL, USUARIO_DIGITACAO = 'VENDAS'"})
            ASSERT_EQ(sql(QString::fromLatin1(s)).code, 0) << s;
    }
};

TEST_F(DriveRomaneioFechar, NoTakesTheOrdersOffAndYesReleasesTheList) {
    const QString listas = rows(QStringLiteral("SELECT COUNT(*) N FROM TORQA_VEN.ROMANEIO"));
    const QString livres = rows(QStringLiteral("SELECT COUNT(*) N FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NULL"));
    const CommandResult r = drive(QStringLiteral("romaneio_fechar.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    // the registry check's result was shown on the way out
    EXPECT_TRUE(r.out.contains(QStringLiteral("modal:\tF_ExpedicaoNovoConsultaClienteSefaz"))) << r.out.toStdString();
    // "No": the first order free again and its emptied list gone; "Yes": one released list of one order
    const auto numero = [](const QString& rows) { return rows.section(QLatin1Char('\n'), 1, 1).toInt(); };
    EXPECT_EQ(numero(rows(QStringLiteral("SELECT COUNT(*) N FROM TORQA_VEN.ROMANEIO"))), numero(listas) + 1);
    EXPECT_EQ(numero(rows(QStringLiteral("SELECT COUNT(*) N FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NULL"))), numero(livres) - 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) N, MIN(R.EXPEDIDO) E, MIN(P.ORDEM_CARREGAMENTO) O FROM TORQA_VEN.ROMANEIO R, TORQA_VEN.PEDIDO P "
                                  "WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND R.OBSERVACOES = 'Fechada na saída'")),
              QStringLiteral("N\tE\tO\n1\t1\t1\n"));
}

// The demo's second plant: the overdue customer and the marchant orders on the assignment screen.
TEST_F(DriveRomaneioFechar, TheDemoLoadListRowsOfTheSecondPlant) {
    const CommandResult r = drive(QStringLiteral("romaneio_demo.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    // released: the overdue customer's order signed by the supervisor, one marchant order
    EXPECT_EQ(rows(QStringLiteral("SELECT SUBSTR(P.OBSERVACAO_PEDIDO, 24) CASO, P.USUARIO_INCLUSAO_ROMANEIO U, R.EXPEDIDO E "
                                  "FROM TORQA_VEN.PEDIDO P, TORQA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
                                  "AND R.OBSERVACOES = 'Demonstração liberada' ORDER BY 1")),
              QStringLiteral("CASO\tU\tE\ncliente inadimplente\tSUPERVISOR\t1\nmarchant\t%1\t1\n")
                  .arg(rows(QStringLiteral("SELECT USER U FROM DUAL")).section(QLatin1Char('\n'), 1, 1)));
}

}  // namespace
