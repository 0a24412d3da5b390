// The demo company's card order played through erp-host drive against the local HTTPS peer of
// the card checkout (tests/peers/checkout), the company's checkout settings pointed at it:
// closing the order in its detail creates its payment link; cancelling it from the order list
// voids the payment and deletes the link, and a cancellation the checkout fails leaves the order
// and its link as they were. The peer's recorded calls, the order's card columns,
// its card history and the integration log show what each script did.
#include "../HostFixture.h"

#include "platform/net/HttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

using host::testing::CommandResult;

const QString kCaFile = QStringLiteral(CHECKOUT_PEER_DIR "/certs/ca.pem");
const QString kSenha = QStringLiteral("segredo-do-checkout");

// Demo order 28: open, card species integrated with the checkout, 3.457,90.
class DriveCardOrder : public host::testing::HostCommand {
protected:
    void SetUp() override {
        HostCommand::SetUp();
        peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer.start(QStringLiteral("python3"), {QStringLiteral(CHECKOUT_PEER_DIR "/server.py"), QStringLiteral("--password"), kSenha});
        ASSERT_TRUE(peer.waitForStarted(10000)) << "python3 did not start";
        QByteArray line;
        while (!line.contains('\n') && peer.waitForReadyRead(20000)) line += peer.readAllStandardOutput();
        ASSERT_TRUE(line.startsWith("listening ")) << line.toStdString();
        port = line.mid(10).trimmed().toInt();

        ASSERT_EQ(run({"init-db", db, "--demo", "--orders", "40"}).code, 0);
        // The host's user sees every order (no sales team in the way); the company's checkout
        // is the peer.
        for (const QString& s : {
                 QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZA_PEDIDOS_USUARIO = 0, VISUALIZAR_PEDIDOS = 1 "
                                "WHERE USERNAME = USER"),
                 QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET ID_EQUIPE_VENDA = NULL, CODIGO_EQUIPE_VENDA = NULL"),
                 QStringLiteral("UPDATE TORQA_MAT.INTEGRACAO_API SET URL = 'https://127.0.0.1:%1/api', USUARIO = 'cliente', "
                                "SENHA = '%2'")
                     .arg(port)
                     .arg(kSenha),
             })
            ASSERT_EQ(sql(s).code, 0) << s.toStdString();
    }

    void TearDown() override {
        peer.kill();
        peer.waitForFinished(5000);
    }

    CommandResult drive(const QString& script) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_SETTINGS_FILE"), settingsPath);
        env.insert(QStringLiteral("ERP_MODULE_PATH"), QStringLiteral(DRIVE_MODULE_PATH));
        env.insert(QStringLiteral("ERP_SERVICES_CAFILE"), kCaFile);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        env.remove(QStringLiteral("ERP_DATABASE_HOSTUSER"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(ERP_HOST_PATH),
                {QStringLiteral("drive"), QStringLiteral("--db"), db, QStringLiteral(DRIVE_SCRIPTS_DIR "/") + script});
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(120000));
        CommandResult r;
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // The peer's requests so far, one "METHOD path" each, and what they carried.
    QJsonArray calls() {
        net::HttpRequest rq;
        rq.url = QStringLiteral("https://127.0.0.1:%1/__calls").arg(port);
        rq.caFile = kCaFile;
        return QJsonDocument::fromJson(net::HttpClient().Send(rq).body).array();
    }
    // The replies the peer gives to its next requests, in turn.
    void script(const QString& replies) {
        net::HttpRequest rq;
        rq.method = "POST";
        rq.url = QStringLiteral("https://127.0.0.1:%1/__script").arg(port);
        rq.body = replies.toUtf8();
        rq.caFile = kCaFile;
        ASSERT_EQ(net::HttpClient().Send(rq).status, 204);
    }
    static QStringList requests(const QJsonArray& seen) {
        QStringList r;
        for (const QJsonValue& c : seen)
            r << c[QLatin1String("method")].toString() + QLatin1Char(' ') + c[QLatin1String("path")].toString();
        return r;
    }

    QString rows(const QString& select) { return sql(select).out; }
    QString pedido() {
        return rows(QStringLiteral("SELECT FECHADO, SITUACAO, SEQUENCIAL_MOTIVO_CANCELAMENTO MOTIVO, ID_LINK, URL_LINK, "
                                   "ORDER_NUMBER_LINK, CARTAO_SITUACAO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 28"));
    }
    QString historico() {
        return rows(QStringLiteral("SELECT OPERACAO, VALOR, STATUS, LINK_PREAUTORIZACAO FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO "
                                   "WHERE SEQUENCIAL_PEDIDO = 28 ORDER BY ID_HISTORICO_TRANSACAO_CARTAO"));
    }
    QString log() {
        return rows(QStringLiteral("SELECT R.NOME_RECURSO, L.IDENTIFICADOR, L.CHAVE, L.SITUACAO FROM TORQA_MAT.INTEGRACAO_LOG L, "
                                   "TORQA_MAT.INTEGRACAO_RECURSO R WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO "
                                   "ORDER BY L.ID_INTEGRACAO_LOG"));
    }

    QProcess peer;
    int port = 0;
};

TEST_F(DriveCardOrder, ClosingCreatesTheLinkAndCancellingVoidsAndDeletesItAfterARefusal) {
    ASSERT_EQ(pedido(), QStringLiteral("FECHADO\tSITUACAO\tMOTIVO\tID_LINK\tURL_LINK\tORDER_NUMBER_LINK\tCARTAO_SITUACAO\n"
                                       "0\tE\t\t\t\t\t\n"));

    const CommandResult fechar = drive(QStringLiteral("cartao_fechar.drive"));
    ASSERT_EQ(fechar.code, 0) << fechar.err.toStdString() << fechar.out.toStdString();
    EXPECT_FALSE(fechar.out.contains(QLatin1String("unexpected:"))) << fechar.out.toStdString();
    // Reopened: closed, waiting on the link.
    EXPECT_TRUE(fechar.out.contains(QStringLiteral("DBText_CartaoSituacao\tTDBText\tenabled\tAguardando Aprovação Financeira\n")))
        << fechar.out.toStdString();
    const QJsonArray criacao = calls();
    ASSERT_EQ(requests(criacao), (QStringList{QStringLiteral("POST /api/token"), QStringLiteral("POST /api/links")}));
    // The token with the company's credentials; the link for the order's total, in cents.
    EXPECT_EQ(criacao[0][QLatin1String("auth")].toString(), QStringLiteral("basic-ok"));
    const QString corpo = criacao[1][QLatin1String("body")].toString();
    const QJsonObject link = QJsonDocument::fromJson(corpo.toUtf8()).object();
    EXPECT_EQ(link[QLatin1String("name")].toString(), QStringLiteral("Pedido (28)")) << corpo.toStdString();
    EXPECT_EQ(link[QLatin1String("price")].toString(), QStringLiteral("172895")) << corpo.toStdString();
    EXPECT_EQ(pedido(), QStringLiteral("FECHADO\tSITUACAO\tMOTIVO\tID_LINK\tURL_LINK\tORDER_NUMBER_LINK\tCARTAO_SITUACAO\n"
                                       "1\tE\t\tlnk-2\thttps://cielo.test/lnk-2\t\tP\n"));
    EXPECT_EQ(historico(), QStringLiteral("OPERACAO\tVALOR\tSTATUS\tLINK_PREAUTORIZACAO\nA\t1728,95\t1\thttps://cielo.test/lnk-2\n"));
    EXPECT_EQ(log(), QStringLiteral("NOME_RECURSO\tIDENTIFICADOR\tCHAVE\tSITUACAO\n"
                                    "CriarLinkPagamento\tINCLUSÃO\t28\tIntegração Concluida\n"));

    // The checkout fails on the link's payments: nothing is voided, the order stays closed
    // with its link, the failure is in the log; the cancellation can be tried again.
    script(QStringLiteral(R"([{"status": 500, "body": {"message": "Servico indisponivel"}}])"));
    const CommandResult recusa = drive(QStringLiteral("cartao_cancelar_recusa.drive"));
    ASSERT_EQ(recusa.code, 0) << recusa.err.toStdString() << recusa.out.toStdString();
    EXPECT_TRUE(recusa.out.contains(QStringLiteral("Memo1\tTMemo\tenabled\tErro cancelamento Cielo (ConsultarPagamentoIDLink) \\n")))
        << recusa.out.toStdString();
    EXPECT_EQ(recusa.out.count(QStringLiteral("\t28\tPendente\t")), 2) << recusa.out.toStdString();
    EXPECT_EQ(requests(calls()).mid(2), QStringList{QStringLiteral("GET /api/links/lnk-2/payments")});
    EXPECT_EQ(pedido(), QStringLiteral("FECHADO\tSITUACAO\tMOTIVO\tID_LINK\tURL_LINK\tORDER_NUMBER_LINK\tCARTAO_SITUACAO\n"
                                       "1\tE\t\tlnk-2\thttps://cielo.test/lnk-2\t\tP\n"));
    EXPECT_EQ(historico(), QStringLiteral("OPERACAO\tVALOR\tSTATUS\tLINK_PREAUTORIZACAO\nA\t1728,95\t1\thttps://cielo.test/lnk-2\n"));
    EXPECT_EQ(log(), QStringLiteral("NOME_RECURSO\tIDENTIFICADOR\tCHAVE\tSITUACAO\n"
                                    "CriarLinkPagamento\tINCLUSÃO\t28\tIntegração Concluida\n"
                                    "ConsultarPagamentoIDLink\tCONSULTA\t28\tIntegração Pendente (Servidor)\n"));

    const CommandResult cancelar = drive(QStringLiteral("cartao_cancelar.drive"));
    ASSERT_EQ(cancelar.code, 0) << cancelar.err.toStdString() << cancelar.out.toStdString();
    EXPECT_FALSE(cancelar.out.contains(QLatin1String("unexpected:"))) << cancelar.out.toStdString();
    EXPECT_TRUE(cancelar.out.contains(QStringLiteral("\t28\tCancelado\t"))) << cancelar.out.toStdString();
    // The payment made through the link (the peer has one on every link), its void, the link's
    // deletion; the token of the close is still valid.
    EXPECT_EQ(requests(calls()).mid(3), (QStringList{QStringLiteral("GET /api/links/lnk-2/payments"),
                                                     QStringLiteral("PUT /api/orders/ord-lnk-2/void"),
                                                     QStringLiteral("DELETE /api/links/lnk-2")}));
    EXPECT_EQ(pedido(), QStringLiteral("FECHADO\tSITUACAO\tMOTIVO\tID_LINK\tURL_LINK\tORDER_NUMBER_LINK\tCARTAO_SITUACAO\n"
                                       "1\tC\t2\t\t\tord-lnk-2\tC\n"));
    EXPECT_EQ(historico(), QStringLiteral("OPERACAO\tVALOR\tSTATUS\tLINK_PREAUTORIZACAO\nA\t1728,95\t1\thttps://cielo.test/lnk-2\n"
                                          "P\t1728,95\t7\t\nC\t1728,95\t5\t\nC\t\t5\t\n"));
    EXPECT_EQ(log(), QStringLiteral("NOME_RECURSO\tIDENTIFICADOR\tCHAVE\tSITUACAO\n"
                                    "CriarLinkPagamento\tINCLUSÃO\t28\tIntegração Concluida\n"
                                    "ConsultarPagamentoIDLink\tCONSULTA\t28\tIntegração Pendente (Servidor)\n"
                                    "ConsultarPagamentoIDLink\tCONSULTA\t28\tIntegração Concluida\n"
                                    "CancelarTransacao\tALTERAÇÃO\t28\tIntegração Concluida\n"
                                    "ExcluirLinkPagamento\tEXCLUSÃO\t28\tIntegração Concluida\n"));
    // The checkout's password never reaches the output.
    for (const CommandResult* r : {&fechar, &recusa, &cancelar})
        EXPECT_FALSE(r->out.contains(kSenha) || r->err.contains(kSenha));
}

}  // namespace
