// Typing a new order's header on the demo company through erp-host drive: under the region
// filter and under the team filter until the header is complete, and the header's refusals.
// The rows of the header's demo step are found by their texts in the scripts (the client by its
// name in the client lookup, the tables by theirs in the price-table lookup).
#include "DriveFixture.h"

namespace drivetest {
namespace {

class DriveCabecalho : public DriveOrderDetail {
protected:
    CommandResult digita(const char* filtro, const QString& script) {
        EXPECT_EQ(sql(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = '%1'")
                          .arg(QString::fromLatin1(filtro)))
                      .code,
                  0);
        return drive(script);
    }
};

TEST_F(DriveCabecalho, ANewOrdersHeaderIsCompletedUnderTheRegionAndTheTeamFilters) {
    const QString cliente = QStringLiteral("(SELECT CODIGO_CLIENTE FROM TORQA_FIN.CLIENTE WHERE RAZAO_SOCIAL = "
                                           "'Empório da Digitação Ltda')");
    struct Caso {
        const char* filtro;
        const char* script;
    };
    for (const Caso& c : {Caso{"R", "cabecalho_novo_regiao.drive"}, Caso{"E", "cabecalho_novo_equipe.drive"}}) {
        SCOPED_TRACE(c.script);
        const CommandResult r = digita(c.filtro, QString::fromLatin1(c.script));
        EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
        EXPECT_FALSE(r.out.contains(QLatin1String("message:"))) << r.out.toStdString();
        // the complete header opened the item editor, which saves the header first
        EXPECT_TRUE(r.out.contains(QLatin1String("modal:\tF_DigitacaoPedidoDetalheProduto"))) << r.out.toStdString();
        const QString salvo = rows(QStringLiteral("SELECT P.SEQUENCIAL_CATEGORIA_PEDIDO, T.DESCRICAO, C.CODIGO_CONDICAO_PAGAMENTO, "
                                                  "P.ID_ESPECIE_COBRANCA FROM TORQA_VEN.PEDIDO P, "
                                                  "TORQA_VEN.TABELA_PRECO T, TORQA_VEN.CONDICAO_PAGAMENTO C "
                                                  "WHERE P.CODIGO_CLIENTE = %1 AND T.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO "
                                                  "AND C.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO "
                                                  "ORDER BY P.SEQUENCIAL_PEDIDO DESC")
                                       .arg(cliente));
        EXPECT_TRUE(salvo.section(QLatin1Char('\n'), 1, 1)
                        .startsWith(QStringLiteral("1\tTABELA ÚNICA DIGITAÇÃO\t14\t1")))
            << salvo.toStdString();
    }
}

TEST_F(DriveCabecalho, TheHeadersRefusalsComeOnceEachAndTheCorrectedValuesPass) {
    const CommandResult r = digita("R", QStringLiteral("cabecalho_recusas.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    const QStringList esperadas{
        QStringLiteral("message:\twarning\tAviso\tEste Cliente não é deste Representante ou o Cliente não pertence a "
                       "Região de Venda informada!"),
        QStringLiteral("message:\twarning\tAviso\tNão é possível realizar esta operação com uma Tabela Bloqueada!"),
        QStringLiteral("message:\twarning\tAviso\tEsta Condição de Pagamento não está cadastrada para a tabela de preço "
                       "informada !"),
        QStringLiteral("message:\twarning\tAviso\tEssa Espécie Cobrança não é autorizada para este Cliente!"),
    };
    QStringList vistas;
    for (const QString& l : r.out.split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("message:"))) vistas << l;
    EXPECT_EQ(vistas, esperadas);
}

}  // namespace
}  // namespace drivetest
