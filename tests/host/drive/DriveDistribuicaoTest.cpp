// The order detail's store-chain distribution, card history, commission page and supervisor
// release driven from outside on the demo company. Rows of the demo's own step (card events,
// commission entries) are found by their contents and their order's number is put into the
// script.
#include "DriveFixture.h"

#include <QFile>

namespace {

using drivetest::CommandResult;
using drivetest::DriveOrderDetail;

class DriveDistribuicao : public DriveOrderDetail {
protected:
    // The script with @PEDIDO@ replaced by the order number.
    CommandResult driveOrder(const char* script, const QString& numero) {
        QFile f(QStringLiteral(DRIVE_SCRIPTS_DIR "/") + QString::fromLatin1(script));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return drive(QString(), QString::fromUtf8(f.readAll()).replace(QStringLiteral("@PEDIDO@"), numero));
    }
    // The only value of a one-column, one-row select.
    QString valor(const QString& select) { return rows(select).section(QLatin1Char('\n'), 1, 1); }
    void prepara(const QStringList& statements) {
        for (const QString& s : statements) ASSERT_EQ(sql(s).code, 0) << s.toStdString();
    }
};

TEST_F(DriveDistribuicao, ThreeStoresQuantitiesAndARefusedTotal) {
    // order 28's client joins the demo chain, so that the order may be distributed
    prepara({QStringLiteral("UPDATE TORQA_FIN.CLIENTE SET CGC_MATRIZ = (SELECT MIN(CGC_MATRIZ) FROM TORQA_FIN.CLIENTE) "
                            "WHERE CODIGO_CLIENTE = (SELECT CODIGO_CLIENTE FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 28)")});
    const CommandResult r = drive(QStringLiteral("detalhe_distribuicao.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Operação não permitida! A quantidade total distribuída não pode ultrapassar")));
    EXPECT_EQ(pedido(28, "DISTRIBUICAO_REDE"), "DISTRIBUICAO_REDE\n1\n");
    // the three stores in columns 1 to 3; 100 + 51 of the item's 151, the refused 60 not written
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(CODIGO_CLIENTE_1) A, COUNT(CODIGO_CLIENTE_2) B, COUNT(CODIGO_CLIENTE_3) C, "
                                  "COUNT(CODIGO_CLIENTE_4) D, SUM(QUANTIDADE_1) Q1, SUM(QUANTIDADE_2) Q2 "
                                  "FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I "
                                  "WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = 28"))
                  .toStdString(),
              "A\tB\tC\tD\tQ1\tQ2\n1\t1\t1\t0\t100\t51\n");
}

TEST_F(DriveDistribuicao, TheCardHistoryOfTheOrderWithCardEvents) {
    const QString numero = valor(QStringLiteral(
        "SELECT P.NUMERO_PEDIDO FROM TORQA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = (SELECT MIN(SEQUENCIAL_PEDIDO) FROM "
        "TORQA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE OPERACAO = 'P' AND STATUS = 3)"));
    ASSERT_FALSE(numero.isEmpty());
    const CommandResult r = driveOrder("detalhe_historico_cartao.drive", numero);
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Histórico Transação Pagamento")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Consulta Pré-Autorização\t")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Negado\tTransação não autorizada pelo emissor")));
}

TEST_F(DriveDistribuicao, TheCommissionPageOfAnOrderWithAReversal) {
    const QString chave = valor(QStringLiteral(
        "SELECT MIN(SEQUENCIAL_PEDIDO) FROM TORQA_FIN.CONTA_CORRENTE_AGENTE C, TORQA_FIN.ESPECIE_COMISSAO E "
        "WHERE E.SEQUENCIAL_ESPECIE_COMISSAO = C.SEQUENCIAL_ESPECIE_COMISSAO AND E.OPERACAO = 'D'"));
    ASSERT_FALSE(chave.isEmpty());
    const QString numero = valor(QStringLiteral("SELECT NUMERO_PEDIDO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + chave);
    // the net commission: credits less reversals, as the footer must show it
    const QString liquido = valor(QStringLiteral(
        "SELECT TO_CHAR(SUM(DECODE(E.OPERACAO, 'C', C.VALOR, -C.VALOR)), 'FM999G990D00') FROM TORQA_FIN.CONTA_CORRENTE_AGENTE C, "
        "TORQA_FIN.ESPECIE_COMISSAO E WHERE E.SEQUENCIAL_ESPECIE_COMISSAO = C.SEQUENCIAL_ESPECIE_COMISSAO AND C.SEQUENCIAL_PEDIDO = ") +
                                  chave);
    const CommandResult r = driveOrder("detalhe_comissao.drive", numero);
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Estorno de comissão\tD")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("footer\t\t\t\t\t\t\t\t\t") + liquido + QLatin1Char('\n')))
        << liquido.toStdString() << "\n" << r.out.toStdString();
}

TEST_F(DriveDistribuicao, ASupervisorReleasesAnOrderTheRegistryCouldNotConfirm) {
    // the second person, whose password the drive takes from its settings
    prepara({QStringLiteral("CREATE USER %1 IDENTIFIED BY \"%2\"").arg(drivetest::kConferente, drivetest::kConferenteSenha),
             QStringLiteral("GRANT TORQA_USER TO %1").arg(drivetest::kConferente),
             QStringLiteral("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, LIBERA_PEDIDO_SEM_SINTEGRA) "
                            "VALUES (990, 'Conferente', 'CONFERENTE', 1)"),
             QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET LIBERA_PEDIDO_SEM_SINTEGRA = 1 WHERE USERNAME = USER")});
    const CommandResult r = drive(QStringLiteral("detalhe_habilita_pedido.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_EQ(pedido(28, "SITUACAO_SINTEGRA"), "SITUACAO_SINTEGRA\nF\n");
    EXPECT_EQ(rows(QStringLiteral("SELECT HISTORICO, USUARIO, TIPO_CONSULTA FROM TORQA_FIN.OCORRENCIA_CLIENTE")).toStdString(),
              "HISTORICO\tUSUARIO\tTIPO_CONSULTA\nCliente conhecido, cadastro conferido por telefone\tCONFERENTE\tO\n");
}

}  // namespace
