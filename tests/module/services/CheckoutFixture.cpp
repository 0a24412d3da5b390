#include "tests/module/services/CheckoutFixture.h"

#include "erpdb/Credentials.h"
#include "platform/base/Settings.h"
#include "platform/net/HttpClient.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace checkouttest {
namespace {

QString CaFile() { return QStringLiteral(CHECKOUT_PEER_DIR "/certs/ca.pem"); }

net::HttpResponse Control(int port, const QByteArray& method, const QString& path, const QByteArray& body = {}) {
    net::HttpRequest rq;
    rq.method = method;
    rq.url = QStringLiteral("https://127.0.0.1:%1%2").arg(QString::number(port), path);
    rq.body = body;
    rq.caFile = CaFile();
    return net::HttpClient().Send(rq);
}

}  // namespace

void CheckoutPeer::SetUpTestSuite() {
    const QString script = QStringLiteral(CHECKOUT_PEER_DIR "/server.py");
    ASSERT_TRUE(QFileInfo::exists(script));
    process_ = new QProcess;
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(QStringLiteral("python3"), {script});
    ASSERT_TRUE(process_->waitForStarted(10000)) << "python3 did not start";
    QByteArray line;
    while (!line.contains('\n') && process_->waitForReadyRead(20000)) line += process_->readAllStandardOutput();
    ASSERT_TRUE(line.startsWith("listening ")) << line.toStdString();
    port_ = line.mid(10).trimmed().toInt();
}

void CheckoutPeer::TearDownTestSuite() {
    if (process_) {
        process_->kill();
        process_->waitForFinished(5000);
        delete process_;
        process_ = nullptr;
    }
}

QString CheckoutPeer::PeerUrl(const QString& path) { return QStringLiteral("https://127.0.0.1:%1%2").arg(port_).arg(path); }

void CheckoutPeer::Script(const QJsonArray& replies) {
    Control(port_, "POST", QStringLiteral("/__script"), QJsonDocument(replies).toJson(QJsonDocument::Compact));
}

QJsonArray CheckoutPeer::Calls() { return QJsonDocument::fromJson(Control(port_, "GET", QStringLiteral("/__calls")).body).array(); }

void CheckoutPeer::SetUp() {
    ASSERT_NE(port_, 0);
    Control(port_, "POST", QStringLiteral("/__reset"));
    dir_.emplace();
    db_.emplace(testsupport::FreshErpDatabase::OnFile(dir_->path()));
    qputenv("ERP_SERVICES_CAFILE", CaFile().toUtf8());

    // The shared data module with the host's connection parameters, as DBSync leaves them.
    dm_ = std::make_unique<TDataModule_Library>();
    base::Settings settings;
    const erpdb::Credentials credentials(settings);
    dm_->Database1.Params.Clear();
    dm_->Database1.Params.Add(QStringLiteral("SERVER NAME=") + db_->file());
    dm_->Database1.Params.Add(QStringLiteral("USER NAME=") + credentials.hostUser());
    dm_->Database1.Params.Add(QStringLiteral("PASSWORD=") + credentials.userPassword(credentials.hostUser()).reveal());

    Exec(QStringLiteral("INSERT INTO TORQA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, TOKEN, VALIDADE_TOKEN) "
                        "VALUES (1, 'Cielo', '%1/api/', 'cliente', 'segredo', 'tok-inicial', SYSDATE + 1)")
             .arg(PeerUrl()));
    const char* recursos[][2] = {{"Token", "token"},
                                 {"criarlinkpagamento", "links"},  // names compare without case
                                 {"AtualizarLinkPagamento", "links"},
                                 {"ConsultarLinkPagamento", "links"},
                                 {"ExcluirLinkPagamento", "links"},
                                 {"ConsultarPagamentoIDLink", "links"},
                                 {"ConsultarPagamentoCheckoutOrderNumber", "orders"},
                                 {"CapturarTransacao", "orders"},
                                 {"CancelarTransacao", "orders"}};
    int id = 0;
    for (const auto& r : recursos)
        Exec(QStringLiteral("INSERT INTO TORQA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, "
                            "STORED_PROCEDURE) VALUES (%1, 1, '%2', '%3')")
                 .arg(++id)
                 .arg(QString::fromLatin1(r[0]), QString::fromLatin1(r[1])));
    Exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, ID_INTEGRACAO_API, "
                        "TIPO_INTEGRACAO_API) VALUES (90, 'Cartão Cielo', 'CT', 1, 1)"));
    Exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, ID_INTEGRACAO_API, "
                        "TIPO_INTEGRACAO_API) VALUES (91, 'Cartão manual', 'CT', 1, 0)"));
    Exec(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO) "
                        "VALUES (9001, 'P9001', 'PICANHA', 1)"));
    Exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_PEDIDO, "
                        "ID_ESPECIE_COBRANCA, VALOR_TOTAL, PERCENTUAL_PRE_AUTORIZACAO, SITUACAO, DATA_ENTREGA) "
                        "VALUES (%1, 1, 1, 7001, 90, 100.50, 0, 'E', TRUNC(SYSDATE) + 2)")
             .arg(kPedido));
    Exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                        "QUANTIDADE, VALOR_UNITARIO, EXPEDIDO) VALUES (1, %1, 9001, 12.5, 8.04, 0)")
             .arg(kPedido));
}

void CheckoutPeer::TearDown() {
    dm_.reset();
    db_.reset();
    dir_.reset();
    qunsetenv("ERP_SERVICES_CAFILE");
}

void CheckoutPeer::Exec(const QString& sql) const { db_->session().execute(sql); }

base::Variant CheckoutPeer::Scalar(const QString& sql) const { return db_->scalar(sql); }

QString CheckoutPeer::Text(const QString& sql) const { return Scalar(sql).toString(); }

QString CheckoutPeer::Pedido() const {
    return Text(QStringLiteral("SELECT ID_LINK || '|' || URL_LINK || '|' || ORDER_NUMBER_LINK || '|' || SITUACAO || '|' || "
                               "CARTAO_SITUACAO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1")
                    .arg(kPedido));
}

int CheckoutPeer::HistoryRows() const {
    return int(Scalar(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO")).toInt());
}

int CheckoutPeer::LogRows() const {
    return int(Scalar(QStringLiteral("SELECT COUNT(*) FROM TORQA_MAT.INTEGRACAO_LOG")).toInt());
}

}  // namespace checkouttest
