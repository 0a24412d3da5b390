// ICargas against a real SOAP server on loopback (the npm "soap" package serving the checked-in
// WSDL, tests/peers/soap): what it parsed out of our requests, and how we read its answers,
// its faults and HTTP failures.
#include "WSCargas.h"
#include "platform/net/HttpClient.h"
#include "tests/module/cargo/LoadsTestSupport.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using namespace cargo::loads;

class LoadsPeer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const QString peer = QStringLiteral(SOAP_PEER_DIR);
        ASSERT_TRUE(QFileInfo::exists(peer + QStringLiteral("/node_modules/soap")))
            << "the SOAP test peer is not installed: run scripts/install-deps.sh";
        process_ = new QProcess;
        process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_->start(QStringLiteral("node"), {peer + QStringLiteral("/server.js"), QStringLiteral("--wsdl"),
                                                 loadstest::WsdlDir() + QStringLiteral("/Cargas.wsdl"), QStringLiteral("--fixtures"),
                                                 QStringLiteral(LOADS_TEST_DATA) + QStringLiteral("/peer-fixtures.json"),
                                                 QStringLiteral("--path"), QStringLiteral("/Cargas.svc")});
        ASSERT_TRUE(process_->waitForStarted(10000)) << "node did not start";
        QByteArray line;
        while (!line.contains('\n') && process_->waitForReadyRead(20000)) line += process_->readAllStandardOutput();
        ASSERT_TRUE(line.startsWith("listening ")) << line.toStdString();
        base_ = QStringLiteral("http://127.0.0.1:%1").arg(line.mid(10).trimmed().toInt());
    }
    static void TearDownTestSuite() {
        if (process_) {
            process_->kill();
            process_->waitForFinished(5000);
            delete process_;
            process_ = nullptr;
        }
    }
    void SetUp() override {
        ASSERT_FALSE(base_.isEmpty());
        net::HttpClient().Post(base_ + QStringLiteral("/__reset"), {});
    }
    static ICargas Service(const QString& path = QStringLiteral("/Cargas.svc")) { return ICargas(soap::MakeEndpoint(base_ + path)); }
    static QJsonArray Calls() {
        return QJsonDocument::fromJson(net::HttpClient().Get(base_ + QStringLiteral("/__calls")).body).array();
    }

    static inline QProcess* process_ = nullptr;
    static inline QString base_;
};

TEST_F(LoadsPeer, TheServerParsesOurRequests) {
    ICargas svc = Service();
    Protocolos4 p;
    p.setprotocoloIntegracaoCarga(1234);
    auto remetente = std::make_unique<Pessoa2>();
    remetente->setCPFCNPJ(QStringLiteral("12345678000190"));
    p.setRemetente(std::move(remetente));
    svc.ConfirmarFrete(&p);
    svc.CriarFaixaTemperatura(QStringLiteral("F-01"), QStringLiteral("Resfriado"), soap::TXSDecimal("0.50"), soap::TXSDecimal("7"));
    svc.AgruparCargas({3, 4});
    svc.BuscarCargasPorTransportador();

    const QJsonArray calls = Calls();
    ASSERT_EQ(calls.size(), 4);
    const QJsonObject frete = calls[0].toObject();
    EXPECT_EQ(frete["operation"].toString(), QStringLiteral("ConfirmarFrete"));
    EXPECT_EQ(frete["soapAction"].toString(), QStringLiteral("\"http://tempuri.org/ICargas/ConfirmarFrete\""));
    const QJsonObject protocolo = frete["args"].toObject()["protocolo"].toObject();
    EXPECT_EQ(protocolo["protocoloIntegracaoCarga"].toVariant().toInt(), 1234);
    EXPECT_EQ(protocolo["Remetente"].toObject()["CPFCNPJ"].toString(), QStringLiteral("12345678000190"));

    const QJsonObject faixa = calls[1].toObject()["args"].toObject();
    EXPECT_EQ(faixa["codigoIntegracao"].toString(), QStringLiteral("F-01"));
    EXPECT_DOUBLE_EQ(faixa["faixaInicial"].toVariant().toDouble(), 0.5);  // the peer parses decimals into numbers
    EXPECT_DOUBLE_EQ(faixa["faixaFinal"].toVariant().toDouble(), 7);

    const QJsonValue ints = calls[2].toObject()["args"].toObject()["ProtocoloCargas"].toObject()["int"];
    EXPECT_EQ(QJsonDocument(ints.toArray()).toJson(QJsonDocument::Compact), QByteArray("[\"3\",\"4\"]"));
    EXPECT_EQ(calls[3].toObject()["operation"].toString(), QStringLiteral("BuscarCargasPorTransportador"));
}

TEST_F(LoadsPeer, WeReadItsAnswers) {
    ICargas svc = Service();
    Protocolos4 p;
    const auto frete = svc.ConfirmarFrete(&p);
    ASSERT_TRUE(frete);
    EXPECT_TRUE(frete->Status());
    EXPECT_TRUE(frete->Objeto());
    EXPECT_EQ(frete->CodigoMensagem(), 200);
    EXPECT_EQ(frete->Mensagem(), QStringLiteral("Frete confirmado"));
    EXPECT_EQ(frete->DataRetorno(), QStringLiteral("05/03/2024 10:20:30"));  // text, never parsed

    const auto page = svc.BuscarCargasAguardandoConfirmacaoCancelamento(0, 50);
    ASSERT_TRUE(page && page->Objeto());
    EXPECT_EQ(page->Objeto()->Itens(), (std::vector<qint32>{11, 12, 13}));
    EXPECT_EQ(page->Objeto()->NumeroTotalDeRegistro(), 40);

    const auto cancel = svc.SolicitarCancelamentoDaCarga(9, QStringLiteral("motivo"), QStringLiteral("erp"));
    ASSERT_TRUE(cancel);
    EXPECT_FALSE(cancel->Status());  // a refusal inside the envelope is an ordinary result
    EXPECT_TRUE(cancel->Status_Specified());
    EXPECT_EQ(cancel->Objeto(), RetornoSolicitacaoCancelamento::EmCancelamento);

    // An operation without fixture answers only Status: the rest reads as not present.
    const auto only = svc.FecharCarga(1);
    ASSERT_TRUE(only);
    EXPECT_TRUE(only->Status());
    EXPECT_FALSE(only->Objeto_Specified());
    EXPECT_FALSE(only->Mensagem_Specified());
}

TEST_F(LoadsPeer, EnumerationNamesAreExact) {
    const auto answer = [](const char* objeto) {
        return QByteArray(R"({"SolicitarCancelamentoDaCarga": {"SolicitarCancelamentoDaCargaResult": {"Objeto": ")") + objeto +
               R"(", "Status": false}}})";
    };
    ICargas svc = Service();
    for (const char* wrong : {"EMCANCELAMENTO", "emcancelamento"}) {
        net::HttpClient().Post(base_ + QStringLiteral("/__fixtures"), answer(wrong));
        EXPECT_THROW(svc.SolicitarCancelamentoDaCarga(9, QStringLiteral("motivo"), QStringLiteral("erp")), soap::ESOAPError) << wrong;
    }
    net::HttpClient().Post(base_ + QStringLiteral("/__fixtures"), answer("EmCancelamento"));
    const auto cancel = svc.SolicitarCancelamentoDaCarga(9, QStringLiteral("motivo"), QStringLiteral("erp"));
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->Objeto(), RetornoSolicitacaoCancelamento::EmCancelamento);
}

TEST_F(LoadsPeer, FaultsAndHttpFailures) {
    ICargas svc = Service();
    Protocolos4 p;
    try {
        svc.RemoverPedido(&p);
        ADD_FAILURE() << "no fault";
    } catch (const soap::ESOAPFault& f) {
        EXPECT_TRUE(f.FaultCode().endsWith(QStringLiteral("InternalServiceFault"))) << f.FaultCode().toStdString();
        EXPECT_EQ(f.FaultString(), QStringLiteral("Pedido não encontrado"));
        EXPECT_TRUE(f.Detail().contains(QStringLiteral("77"))) << f.Detail().toStdString();
    }
    for (int status : {401, 503}) {
        ICargas failing = Service(QStringLiteral("/__status/%1").arg(status));
        try {
            failing.FecharCarga(1);
            ADD_FAILURE() << "no error for " << status;
        } catch (const soap::ESOAPHTTPError& e) {
            EXPECT_EQ(e.status(), status);
        }
    }
}

}  // namespace
