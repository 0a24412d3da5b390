// Drive scripts of the order detail's cuts and re-invoicing and of the credit-limit request
// list, on the demo company; the rows the scripts write are read back with erp-host sql. Rows
// the cuts' demo step wrote are found by their content, never by key.
#include "tests/host/drive/DriveFixture.h"

#include <QFile>

namespace drivetest {
namespace {

class DriveCortes : public DriveOrderDetail {
protected:
    void SetUp() override {
        DriveOrderDetail::SetUp();
        ASSERT_EQ(sql(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET CORTE_AUTOMATICO_PEDIDO = 1")).code, 0);
        pedido_ = valor(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO "
                                       "WHERE JUSTIFICATIVA_CORTE = 'Falta de produto na câmara'"));
        ASSERT_FALSE(pedido_.isEmpty());
    }
    QString valor(const QString& select) {
        const QStringList linhas = rows(select).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return linhas.size() > 1 ? linhas.at(1) : QString();
    }
    // The script with its keys put in.
    QString script(const QString& arquivo, const QMap<QString, QString>& chaves) {
        QFile f(QStringLiteral(DRIVE_SCRIPTS_DIR "/") + arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QString texto = QString::fromUtf8(f.readAll());
        for (auto it = chaves.begin(); it != chaves.end(); ++it) texto.replace(it.key(), it.value());
        return texto;
    }
    QString pedido_;
};

TEST_F(DriveCortes, ACreditRequestFromTheListOpenedByName) {
    ASSERT_EQ(sql(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1")).code, 0);
    ASSERT_EQ(sql(QStringLiteral("INSERT INTO TORQA_VEN.PERMISSAO_ANALISE_CREDITO (CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO) "
                                 "SELECT CODIGO_EMPRESA, USER, 1 FROM TORQA_VEN.PARAMETROS"))
                  .code,
              0);
    const CommandResult r = drive(QStringLiteral("solicita_credito.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO_CLIENTE, VALOR_SOLICITADO, MOTIVO, SITUACAO, ORIGEM FROM "
                                  "TORQA_FIN.LIMITE_SOLICITACAO WHERE ORIGEM = 'MA'")),
              QStringLiteral("CODIGO_CLIENTE\tVALOR_SOLICITADO\tMOTIVO\tSITUACAO\tORIGEM\n1001\t5000\tAumento de compras\tP\tMA\n"));
}

TEST_F(DriveCortes, ACreditRequestFromTheOrder) {
    ASSERT_EQ(sql(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1")).code, 0);
    ASSERT_EQ(sql(QStringLiteral("INSERT INTO TORQA_VEN.PERMISSAO_ANALISE_CREDITO (CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO) "
                                 "SELECT CODIGO_EMPRESA, USER, 1 FROM TORQA_VEN.PARAMETROS"))
                  .code,
              0);
    const CommandResult r = drive(QStringLiteral("solicita_credito_pedido.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT L.VALOR_SOLICITADO, L.MOTIVO, L.SITUACAO FROM TORQA_FIN.LIMITE_SOLICITACAO L, "
                                  "TORQA_VEN.PEDIDO P WHERE L.ORIGEM = 'PD' AND P.SEQUENCIAL_PEDIDO = 7 "
                                  "AND L.CODIGO_CLIENTE = P.CODIGO_CLIENTE")),
              QStringLiteral("VALOR_SOLICITADO\tMOTIVO\tSITUACAO\n25000\tPedido acima do limite\tP\n"));
}

TEST_F(DriveCortes, ACutBroughtBackAndAnotherDiscarded) {
    const QString item = valor(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO || ' ' || QUANTIDADE FROM TORQA_VEN.ITEM_PEDIDO "
                                              "WHERE JUSTIFICATIVA_CORTE = 'Falta de produto na câmara'"));
    const QString chave = item.section(QLatin1Char(' '), 0, 0);
    const double quantidade = item.section(QLatin1Char(' '), 1, 1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    const CommandResult r = drive(QString(), script(QStringLiteral("cortes.drive"), {{QStringLiteral("{PEDIDO}"), pedido_}}));
    ASSERT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    // the demo's pending 1 and the cut of 10 came back whole; the cut of 5 was discarded
    EXPECT_EQ(rows(QStringLiteral("SELECT QUANTIDADE, QUANTIDADE_CORTE, QUANTIDADE_RESGATADA, EXPEDIDO, JUSTIFICATIVA_CORTE, "
                                  "NVL2(DATA_DESCARTE, 'descartado', '-') DESCARTE FROM TORQA_VEN.ITEM_PEDIDO "
                                  "WHERE SEQUENCIAL_ITEM_PEDIDO = %1")
                       .arg(chave))
                  .toStdString(),
              QStringLiteral("QUANTIDADE\tQUANTIDADE_CORTE\tQUANTIDADE_RESGATADA\tEXPEDIDO\tJUSTIFICATIVA_CORTE\t"
                             "DESCARTE\n%1\t16\t11\t0\tCliente desistiu\tdescartado\n")
                  .arg(QString::number(quantidade - 5 + 1).replace(QLatin1Char('.'), QLatin1Char(',')))
                  .toStdString());
}

TEST_F(DriveCortes, AReinvoicingInclusionAndAComposition) {
    const QString boletim =
        valor(QStringLiteral("SELECT ID_BOLETIM_OCORRENCIA_DEV FROM TORQA_VEN.BOLETIM_OCORRENCIA_DEV "
                             "WHERE OBSERVACAO = 'Devolução para refaturar'"));
    ASSERT_FALSE(boletim.isEmpty());
    const CommandResult r = drive(QString(), script(QStringLiteral("refaturamento.drive"),
                                                    {{QStringLiteral("{PEDIDO}"), pedido_}, {QStringLiteral("{BOLETIM}"), boletim}}));
    ASSERT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    // on a load list of its own, linked to the report; the traced item included locked, the
    // other client's item not offered; the composed item replaced by its two components
    EXPECT_EQ(rows(QStringLiteral("SELECT FECHADO, ORDEM_CARREGAMENTO, NVL2(SEQUENCIAL_ROMANEIO, 'romaneio', '-') ROMANEIO "
                                  "FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(pedido_)).toStdString(),
              QStringLiteral("FECHADO\tORDEM_CARREGAMENTO\tROMANEIO\n1\t0\tromaneio\n").toStdString());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.BOLETIM_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = %1 "
                                   "AND ID_BOLETIM_OCORRENCIA_DEV = %2").arg(pedido_, boletim)),
              QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = %1 "
                                   "AND TRAVA_QTDE_ITEM_REFATURADO = 1 AND MODO_EMBARQUE = 'L'").arg(pedido_)),
              QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.COMPOSICAO C "
                                   "WHERE I.SEQUENCIAL_PEDIDO = %1 AND C.SEQUENCIAL_PRODUTO_FILHO = I.SEQUENCIAL_PRODUTO "
                                   "AND I.QUANTIDADE = 0 AND I.MODO_EMBARQUE = 'B'").arg(pedido_)),
              QStringLiteral("2"));
}

}  // namespace
}  // namespace drivetest
