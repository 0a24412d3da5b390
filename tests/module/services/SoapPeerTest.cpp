// The document/literal port types of the smaller services against a real SOAP server on loopback
// (the npm "soap" package serving the checked-in WSDLs, tests/peers/soap): what it parsed out of
// every operation's request, and how we read its answers, absent and nil results, faults and
// HTTP failures, once per client.
#include "ApisulLog.h"
#include "U_RoterizacaoVisilogWS.h"
#include "WSIntegracaoRavex.h"
#include "WSIntegracaoSafeTrace.h"
#include "WS_PamCard.h"
#include "platform/net/HttpClient.h"
#include "platform/soap/Registry.h"
#include "tests/module/services/SoapTestSupport.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace soap;

constexpr const char* kStems[] = {"WS_PamCard", "WSIntegracaoSafeTrace", "U_RoterizacaoVisilogWS", "ApisulLog", "WSIntegracaoRavex"};

class SoapPeer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const QString peer = QStringLiteral(SOAP_PEER_DIR);
        ASSERT_TRUE(QFileInfo::exists(peer + QStringLiteral("/node_modules/soap")))
            << "the SOAP test peer is not installed: run scripts/install-deps.sh";
        for (const char* stem : kStems) {
            auto* p = new QProcess;
            processes_.push_back(p);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QStringLiteral("node"), {peer + QStringLiteral("/server.js"), QStringLiteral("--wsdl"),
                                              servicestest::WsdlDir() + QLatin1Char('/') + QString::fromUtf8(stem) + QStringLiteral(".wsdl"),
                                              QStringLiteral("--path"), QStringLiteral("/%1.svc").arg(QString::fromUtf8(stem))});
            ASSERT_TRUE(p->waitForStarted(10000)) << "node did not start";
        }
        for (size_t i = 0; i < processes_.size(); ++i) {
            QByteArray line;
            while (!line.contains('\n') && processes_[i]->waitForReadyRead(30000)) line += processes_[i]->readAllStandardOutput();
            ASSERT_TRUE(line.startsWith("listening ")) << line.toStdString();
            base_[kStems[i]] = QStringLiteral("http://127.0.0.1:%1").arg(line.mid(10).trimmed().toInt());
        }
    }
    static void TearDownTestSuite() {
        for (QProcess* p : processes_) {
            p->kill();
            p->waitForFinished(5000);
            delete p;
        }
        processes_.clear();
    }
    void SetUp() override {
        ASSERT_EQ(base_.size(), std::size(kStems));
        servicestest::ConfigureNamespaces();
        for (const auto& [stem, url] : base_) net::HttpClient().Post(url + QStringLiteral("/__reset"), {});
    }
    static QString Url(const char* stem, const QString& path = {}) {
        return base_.at(stem) + (path.isEmpty() ? QStringLiteral("/%1.svc").arg(QString::fromUtf8(stem)) : path);
    }
    static void Fixture(const char* stem, const QByteArray& json) { net::HttpClient().Post(base_.at(stem) + QStringLiteral("/__fixtures"), json); }
    static QJsonArray Calls(const char* stem) {
        return QJsonDocument::fromJson(net::HttpClient().Get(base_.at(stem) + QStringLiteral("/__calls")).body).array();
    }
    static QJsonObject Args(const char* stem, const char* operation) {
        for (const QJsonValue& c : Calls(stem))
            if (c.toObject()["operation"].toString() == QLatin1String(operation)) return c.toObject()["args"].toObject();
        return {};
    }

    static inline std::vector<QProcess*> processes_;
    static inline std::map<std::string, QString> base_;
};

TEST_F(SoapPeer, ItParsesEveryOperationAndWeReadItsAnswers) {
    const std::map<std::string, const InterfaceInfo*> ports = {
        {"WS_PamCard", &services::pamcard::WSTransacional::Port()},
        {"WSIntegracaoSafeTrace", &services::safetrace::LeitorCarnesWS::Port()},
        {"U_RoterizacaoVisilogWS", &services::visilog::VisiLog_Rotas_PRO_WSSoap::Port()},
        {"ApisulLog", &services::apisul::ISMP::Port()},
        {"WSIntegracaoRavex", &services::ravex::SiviraFullWebServiceSoap::Port()},
    };
    Fixture("WS_PamCard", R"({"execute": {"return": {"fields": [{"key": "k", "value": "v"}]}}})");
    Fixture("WSIntegracaoSafeTrace", R"({"xml": {"xmlResult": "recebido"}})");
    Fixture("U_RoterizacaoVisilogWS", R"({"getRotas": {"getRotasResult": "r"}, "deletePedidosLote": {"deletePedidosLoteResult": "d"}, "getRotasPer": {"getRotasPerResult": "p"}})");
    for (const char* stem : kStems) {
        const InterfaceInfo& port = *ports.at(stem);
        Endpoint e;
        e.transport = [&](const QByteArray& rq, const QString& action) {
            net::HttpRequest http;
            http.method = "POST";
            http.url = Url(stem);
            http.body = rq;
            http.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8")));
            http.headers.append(qMakePair(QByteArray("SOAPAction"), '"' + action.toUtf8() + '"'));
            const net::HttpResponse answer = net::HttpClient().Send(http);
            EXPECT_EQ(answer.status, 200) << answer.body.left(2000).toStdString();
            return answer.body;
        };
        for (int i = 0; i < port.operationCount; ++i) {
            const OperationInfo& op = port.operations[i];
            SCOPED_TRACE(std::string(stem) + "." + op.name);
            Call call(port, op, &e);
            servicestest::Populator values;
            values.Fill(call, op);
            const QString result = call.InvokeXml();
            // Every answer the peer makes carries a result, except for an operation without one.
            if (op.result.name) {
                EXPECT_FALSE(result.isEmpty());
            }
        }
        const QJsonArray calls = Calls(stem);
        ASSERT_EQ(calls.size(), port.operationCount) << stem;
        for (int i = 0; i < port.operationCount; ++i) {
            const QJsonObject c = calls[i].toObject();
            EXPECT_EQ(c["operation"].toString(), QString::fromUtf8(port.operations[i].name));
            EXPECT_EQ(c["soapAction"].toString(), '"' + InvokeRegistry::SoapAction(port, port.operations[i]) + '"');
        }
    }
    // What it made of the values: unqualified fields, the points of a request, a trip's deliveries.
    const QJsonObject arg0 = Args("WS_PamCard", "execute")["arg0"].toObject();
    EXPECT_EQ(arg0["fields"].toArray().size(), 2) << QJsonDocument(arg0).toJson().toStdString();
    EXPECT_EQ(Args("U_RoterizacaoVisilogWS", "getRotasPer")["dateF"].toString(), QStringLiteral("texto 5 & <ç>"));
    const QJsonObject pontos = Args("ApisulLog", "InserePontoSMP")["listPontoSMP"].toObject();
    EXPECT_EQ(pontos["SMPPontoModeloIntegracao"].toArray().size(), 2) << QJsonDocument(pontos).toJson().toStdString();
    EXPECT_EQ(Args("ApisulLog", "InserePontoSMP")["idSMP"].toDouble(), 9000000002.0);  // read as a number by the peer
    const QJsonObject viagem = Args("WSIntegracaoRavex", "ImportarViagem")["Viagem"].toObject();
    EXPECT_EQ(viagem["Entregas"].toObject()["Entrega"].toArray().size(), 2) << QJsonDocument(viagem).toJson().toStdString();
    EXPECT_EQ(Args("WSIntegracaoRavex", "Autenticar").keys(), (QStringList{"Login", "Senha"}));
}

TEST_F(SoapPeer, WeReadResultsOfEachClient) {
    Fixture("WS_PamCard", R"({"execute": {"return": {"fields": [{"key": "viagem.id", "value": "42"}, {"key": "mensagem", "value": "ação concluída"}]}}})");
    services::pamcard::WSTransacional pamcard(MakeEndpoint(Url("WS_PamCard")));
    services::pamcard::requestTO rq;
    rq.setcontext(QStringLiteral("InsertFreightContract"));
    const auto fields = pamcard.execute(&rq);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1]->value(), QStringLiteral("ação concluída"));

    Fixture("WSIntegracaoSafeTrace", R"({"xml": {"xmlResult": "caixas recebidas"}})");
    services::safetrace::LeitorCarnesWS safetrace(MakeEndpoint(Url("WSIntegracaoSafeTrace")));
    EXPECT_EQ(safetrace.xml(QStringLiteral("<caixas/>"), QStringLiteral("12"), QStringLiteral("segredo")), QStringLiteral("caixas recebidas"));
    EXPECT_EQ(Args("WSIntegracaoSafeTrace", "xml")["xml"].toString(), QStringLiteral("<caixas/>"));

    Fixture("ApisulLog", R"({"InsereSMP": {"InsereSMPResult": {"MensagensErro": {"RetornoMensagem": [{"Codigo": 12, "Mensagem": "placa inválida"}]},
        "TransacaoOk": false, "AnoSMP": 2024, "NumeroSMP": 881}}, "BuscaSMP": {}})");
    services::apisul::ISMP ismp(MakeEndpoint(Url("ApisulLog")));
    services::apisul::SMPModeloIntegracao2 smp;
    smp.setCNPJEmbarcador(QStringLiteral("12345678000199"));
    const auto r = ismp.InsereSMP(5, &smp);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->TransacaoOk_Specified());
    EXPECT_FALSE(r->TransacaoOk());
    EXPECT_EQ(r->NumeroSMP(), 881);
    ASSERT_EQ(r->MensagensErro().size(), 1u);
    EXPECT_EQ(r->MensagensErro()[0]->Mensagem(), QStringLiteral("placa inválida"));
    EXPECT_FALSE(ismp.BuscaSMP(5, nullptr));  // absent result: none
    EXPECT_EQ(Args("ApisulLog", "InsereSMP")["smp"].toObject()["CNPJEmbarcador"].toString(), QStringLiteral("12345678000199"));

    Fixture("WSIntegracaoRavex", R"({"RetornarAnomalias": {"RetornarAnomaliasResult": {"Anomalia": [
        {"TipoRetorno": 1, "Motivo": "avaria", "ItensDevolvidos": {"ItemAnomalia": [{"Codigo": "P1", "QtdeDevolvida": "2.5"}]}}, {"TipoRetorno": 2}]}},
        "GravarLog": {}})");
    services::ravex::SiviraFullWebServiceSoap ravex(MakeEndpoint(Url("WSIntegracaoRavex")));
    const auto anomalias = ravex.RetornarAnomalias(QStringLiteral("u"), QStringLiteral("s"), QStringLiteral("1"), true, false, 24);
    ASSERT_EQ(anomalias.size(), 2u);
    EXPECT_EQ(anomalias[0]->Motivo(), QStringLiteral("avaria"));
    ASSERT_EQ(anomalias[0]->ItensDevolvidos().size(), 1u);
    ASSERT_TRUE(anomalias[0]->ItensDevolvidos()[0]->QtdeDevolvida());
    EXPECT_EQ(*anomalias[0]->ItensDevolvidos()[0]->QtdeDevolvida(), TXSDecimal(QStringLiteral("2.5")));
    EXPECT_EQ(anomalias[1]->TipoRetorno(), 2);
    ravex.GravarLog(QStringLiteral("u"), QStringLiteral("s"), QStringLiteral("texto"), QStringLiteral("arquivo.txt"));  // completes on the answer
    const QJsonObject periodo = Args("WSIntegracaoRavex", "RetornarAnomalias");
    EXPECT_TRUE(periodo["viagemFechadas"].toBool());
    EXPECT_FALSE(periodo["viagensCanceladas"].toBool(true));
    EXPECT_EQ(periodo["periodoHoras"].toInt(), 24);
}

TEST_F(SoapPeer, FaultsAndHttpFailuresOfEachClient) {
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> calls = {
        {"WS_PamCard", [](const QString& url) { services::pamcard::WSTransacional(MakeEndpoint(url)).execute(nullptr); }},
        {"WSIntegracaoSafeTrace", [](const QString& url) { services::safetrace::LeitorCarnesWS(MakeEndpoint(url)).xml({}, {}, QStringLiteral("segredo")); }},
        {"U_RoterizacaoVisilogWS",
         [](const QString& url) { services::visilog::VisiLog_Rotas_PRO_WSSoap(MakeEndpoint(url)).deletePedidosLote(QStringLiteral("segredo"), {}, {}); }},
        {"ApisulLog", [](const QString& url) { services::apisul::ISMP(MakeEndpoint(url)).BuscaListaSMP(77); }},
        {"WSIntegracaoRavex", [](const QString& url) { services::ravex::SiviraFullWebServiceSoap(MakeEndpoint(url)).Autenticar(QStringLiteral("u"), QStringLiteral("segredo")); }},
    };
    const std::map<std::string, const char*> operation = {{"WS_PamCard", "execute"}, {"WSIntegracaoSafeTrace", "xml"},
                                                          {"U_RoterizacaoVisilogWS", "deletePedidosLote"}, {"ApisulLog", "BuscaListaSMP"},
                                                          {"WSIntegracaoRavex", "Autenticar"}};
    for (const auto& [stem, call] : calls) {
        SCOPED_TRACE(stem);
        Fixture(stem, QStringLiteral(R"({"%1": {"fault": {"faultcode": "soap:Server", "faultstring": "acesso negado"}}})")
                          .arg(QLatin1String(operation.at(stem)))
                          .toUtf8());
        try {
            call(Url(stem));
            ADD_FAILURE() << "no fault";
        } catch (const ESOAPFault& f) {
            EXPECT_EQ(f.FaultString(), QStringLiteral("acesso negado"));
        }
        try {
            call(Url(stem, QStringLiteral("/__status/503")));
            ADD_FAILURE() << "no failure";
        } catch (const ESOAPHTTPError& e) {
            EXPECT_EQ(e.status(), 503);
            EXPECT_FALSE(e.Message().contains(QLatin1String("segredo")));
        }
    }
}

}  // namespace
