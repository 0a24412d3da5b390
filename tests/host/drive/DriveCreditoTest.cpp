// The order detail's header fields driven on the demo company: the delivery place and the port
// chosen through their lookups (the port with F3), and the credit refresh button with its
// questions, the replicated credit in use.
#include "DriveFixture.h"

namespace {

using drivetest::CommandResult;
using drivetest::DriveOrderDetail;

class DriveCredito : public DriveOrderDetail {
protected:
    void SetUp() override {
        DriveOrderDetail::SetUp();
        // order 7: an export client on an export category (the export page shows), with a
        // delivery place; the company reads credit from the replicated history
        for (const char* s :
             {"UPDATE TORQA_FIN.CLIENTE SET UF = 'EX' WHERE CODIGO_CLIENTE = (SELECT CODIGO_CLIENTE FROM TORQA_VEN.PEDIDO "
              "WHERE SEQUENCIAL_PEDIDO = 7)",
              "INSERT INTO TORQA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, DESCRICAO, ENDERECO, NUMERO, "
              "BAIRRO, CIDADE, UF, CEP, ATIVO) SELECT (SELECT NVL(MAX(SEQUENCIAL_LOCAL_ENTREGA), 0) + 1 FROM "
              "TORQA_FIN.LOCAL_ENTREGA), P.CODIGO_CLIENTE, 'DEPÓSITO DO TESTE', 'Rua do Teste', '10', 'Centro', "
              "'Cidade do Teste', 'SP', '13000000', 1 FROM TORQA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = 7 AND NOT EXISTS "
              "(SELECT 1 FROM TORQA_FIN.LOCAL_ENTREGA L WHERE L.CODIGO_CLIENTE = P.CODIGO_CLIENTE)",
              "UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = (SELECT "
              "SEQUENCIAL_CATEGORIA_PEDIDO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7)",
              "UPDATE TORQA_VEN.PARAMETROS SET UTILIZA_LIMITE_CREDITO_RPL = 1"})
            ASSERT_EQ(sql(QString::fromUtf8(s)).code, 0) << s;
    }
    int historico() {
        return rows(QStringLiteral("SELECT COUNT(*) N FROM TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL H, TORQA_VEN.PEDIDO P "
                                   "WHERE H.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.SEQUENCIAL_PEDIDO = 7"))
            .section(QLatin1Char('\n'), 1, 1)
            .toInt();
    }
};

TEST_F(DriveCredito, DeliveryPlacePortAndCreditRefresh) {
    const CommandResult r = drive(QStringLiteral("detalhe_entrega_credito.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    // the first place of the client (in key order) was chosen and its texts shown
    const QString cidade = rows(QStringLiteral(
        "SELECT 'Cidade: ' || L.CIDADE C FROM TORQA_FIN.LOCAL_ENTREGA L WHERE L.SEQUENCIAL_LOCAL_ENTREGA = (SELECT "
        "MIN(X.SEQUENCIAL_LOCAL_ENTREGA) FROM TORQA_FIN.LOCAL_ENTREGA X, TORQA_VEN.PEDIDO P WHERE X.CODIGO_CLIENTE = "
        "P.CODIGO_CLIENTE AND P.SEQUENCIAL_PEDIDO = 7)")).section(QLatin1Char('\n'), 1, 1);
    ASSERT_FALSE(cidade.isEmpty());
    EXPECT_TRUE(r.out.contains(QStringLiteral("lb_cidade_local_entrega\tTLabel\tenabled\t") + cidade)) << r.out.toStdString();
    // shown (one refresh), the No (none), the Yes (one more)
    EXPECT_EQ(historico(), 2);
}

}  // namespace
