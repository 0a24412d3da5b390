// The four fiscal port types against a real SOAP server on loopback (the npm "soap" package
// serving the checked-in WSDLs, tests/peers/soap): what it parsed out of every operation's
// request, and how we read its envelopes, pages, absent and nil results, faults and HTTP failures.
#include "WSCTe.h"
#include "WSMDFe.h"
#include "WSNFe.h"
#include "ZavirodIrarServices1.h"
#include "platform/net/HttpClient.h"
#include "platform/soap/Registry.h"
#include "tests/module/cargo/FiscalTestSupport.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>
#include <map>

namespace {

class FiscalPeer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const QString peer = QStringLiteral(SOAP_PEER_DIR);
        ASSERT_TRUE(QFileInfo::exists(peer + QStringLiteral("/node_modules/soap")))
            << "the SOAP test peer is not installed: run scripts/install-deps.sh";
        for (const fiscaltest::Service& s : fiscaltest::Services()) {
            const QString stem = QString::fromUtf8(s.stem);
            auto* p = new QProcess;
            processes_.push_back(p);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QStringLiteral("node"), {peer + QStringLiteral("/server.js"), QStringLiteral("--wsdl"),
                                              fiscaltest::WsdlDir() + QLatin1Char('/') + stem + QStringLiteral(".wsdl"), QStringLiteral("--path"),
                                              QLatin1Char('/') + stem + QStringLiteral(".svc")});
            ASSERT_TRUE(p->waitForStarted(10000)) << "node did not start";
        }
        for (size_t i = 0; i < processes_.size(); ++i) {
            QByteArray line;
            while (!line.contains('\n') && processes_[i]->waitForReadyRead(30000)) line += processes_[i]->readAllStandardOutput();
            ASSERT_TRUE(line.startsWith("listening ")) << line.toStdString();
            base_[fiscaltest::Services()[i].stem] = QStringLiteral("http://127.0.0.1:%1").arg(line.mid(10).trimmed().toInt());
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
        ASSERT_EQ(base_.size(), fiscaltest::Services().size());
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

TEST_F(FiscalPeer, ItParsesEveryOperationOfEveryPortType) {
    Fixture("ZavirodIrarServices", R"({"ObterDadosNFe": {"ObterDadosNFeResult": "dados"}, "ObterListagemNFe": {"ObterListagemNFeResult": "lista"}})");
    for (const fiscaltest::Service& s : fiscaltest::Services()) {
        for (int i = 0; i < s.port.operationCount; ++i) {
            const soap::OperationInfo& op = s.port.operations[i];
            SCOPED_TRACE(std::string(s.stem) + "." + op.name);
            const fiscaltest::Request rq = fiscaltest::PopulatedRequest(s.port, op);
            net::HttpRequest http;
            http.method = "POST";
            http.url = Url(s.stem);
            http.body = rq.xml;
            http.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8")));
            http.headers.append(qMakePair(QByteArray("SOAPAction"), '"' + rq.action.toUtf8() + '"'));
            const net::HttpResponse answer = net::HttpClient().Send(http);
            ASSERT_EQ(answer.status, 200) << answer.body.left(2000).toStdString();
            if (s.types) {
                const auto result = fiscaltest::ReadResult(op, answer.body);
                ASSERT_TRUE(result);
                EXPECT_EQ(&result->typeInfo(), op.result.object);
            }
        }
        const QJsonArray calls = Calls(s.stem);
        ASSERT_EQ(calls.size(), s.port.operationCount) << s.stem;
        for (int i = 0; i < s.port.operationCount; ++i) {
            const QJsonObject c = calls[i].toObject();
            EXPECT_EQ(c["operation"].toString(), QString::fromUtf8(s.port.operations[i].name));
            EXPECT_EQ(c["soapAction"].toString(), '"' + soap::InvokeRegistry::SoapAction(s.port, s.port.operations[i]) + '"');
        }
    }
    // What it made of the values: byte streams as base64, lists of strings, enumerations by name.
    EXPECT_EQ(Args("NFe", "EnviarArquivoXMLNFe")["arquivo"].toString(), QString::fromLatin1(QByteArray("\x00\x01imagem\xff", 10).toBase64()));
    EXPECT_EQ(QJsonDocument(Args("NFe", "EnvioNFeColeta")["listaLacres"].toObject()["string"].toArray()).toJson(QJsonDocument::Compact),
              QByteArray(R"(["um","dois & <três>"])"));
    EXPECT_EQ(Args("CTe", "BuscarCTes")["tipoDocumentoRetorno"].toString(), QStringLiteral("Todos"));
    EXPECT_EQ(Args("MDFe", "AtualizarSituacaoMDFeAquaviario")["statusMDFe"].toString(), QStringLiteral("EventoInclusaoMotoristaEnviado"));
    EXPECT_EQ(Args("ZavirodIrarServices", "ObterListagemNFe")["Password"].toString(), QStringLiteral("texto 1 & <ç>"));
}

TEST_F(FiscalPeer, NilContractsTravelAsNil) {
    cargo::nfe::INFe nfe(soap::MakeEndpoint(Url("NFe")));
    cargo::nfe::TokenNF2 token;
    token.setToken(QStringLiteral("tk"));
    ASSERT_TRUE(nfe.IntegrarNotaFiscalPorPedido(nullptr, &token));
    const QJsonObject args = Args("NFe", "IntegrarNotaFiscalPorPedido");
    // The server reads the nil element as no value at all.
    EXPECT_FALSE(args.contains(QStringLiteral("Pedido"))) << QJsonDocument(args).toJson().toStdString();
    EXPECT_EQ(args["TokenXMLNotaFiscal"].toObject()["Token"].toString(), QStringLiteral("tk"));
}

TEST_F(FiscalPeer, WeReadEnvelopesPagesAbsentAndNilResults) {
    Fixture("NFe", R"({
      "BuscarNotasFiscaisVinculadas": {"BuscarNotasFiscaisVinculadasResult": {"CodigoMensagem": 200, "DataRetorno": "05/03/2024 10:20:30",
         "Mensagem": "ok", "Objeto": {"Itens": {"NotaFiscal": [{"Chave": "K1", "Numero": 10}, {"Chave": "K2"}]}, "NumeroTotalDeRegistro": 40},
         "Status": true}},
      "BuscarCanhoto": {},
      "IntegrarNotaFiscal": {"IntegrarNotaFiscalResult": {"Objeto": 77, "Status": true}}})");
    cargo::nfe::INFe nfe(soap::MakeEndpoint(Url("NFe")));
    const auto page = nfe.BuscarNotasFiscaisVinculadas(1, 2, QStringLiteral("CH"), 0, 10);
    ASSERT_TRUE(page && page->Objeto());
    EXPECT_EQ(page->CodigoMensagem(), 200);
    EXPECT_EQ(page->DataRetorno(), QStringLiteral("05/03/2024 10:20:30"));
    EXPECT_EQ(page->Objeto()->NumeroTotalDeRegistro(), 40);
    ASSERT_EQ(page->Objeto()->Itens().size(), 2u);
    EXPECT_EQ(page->Objeto()->Itens()[0]->Chave(), QStringLiteral("K1"));
    EXPECT_EQ(page->Objeto()->Itens()[0]->Numero(), 10);
    EXPECT_FALSE(page->Objeto()->Itens()[1]->Numero_Specified());
    EXPECT_FALSE(nfe.BuscarCanhoto(5));  // no result element: no envelope
    Fixture("NFe", R"({"BuscarCanhotoPorChaveNFe": {"BuscarCanhotoPorChaveNFeResult": {"attributes": {"xmlns:xsi": "http://www.w3.org/2001/XMLSchema-instance", "xsi:nil": "true"}}}})");
    EXPECT_FALSE(nfe.BuscarCanhotoPorChaveNFe(QStringLiteral("CH")));  // nil: no envelope either
    const auto id = nfe.IntegrarNotaFiscal(nullptr);
    ASSERT_TRUE(id);
    EXPECT_EQ(id->Objeto(), 77);
    EXPECT_FALSE(id->Mensagem_Specified());

    Fixture("MDFe", R"({"ConsultaStatusMDFePorChaveCTe": {"ConsultaStatusMDFePorChaveCTeResult": {"Objeto": "Encerrado", "Status": true}}})");
    cargo::mdfe::IMDFe mdfe(soap::MakeEndpoint(Url("MDFe")));
    const auto status = mdfe.ConsultaStatusMDFePorChaveCTe(QStringLiteral("CH"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->Objeto(), cargo::loads::StatusMDFe::Encerrado);
}

TEST_F(FiscalPeer, FaultsAndHttpFailures) {
    Fixture("CTe", R"({"EnviarCTe": {"fault": {"faultcode": "s:Client", "faultstring": "CT-e recusado", "detail": {"Codigo": 42}}}})");
    cargo::cte::ICTe cte(soap::MakeEndpoint(Url("CTe")));
    try {
        cte.EnviarCTe(nullptr, 1);
        ADD_FAILURE() << "no fault";
    } catch (const soap::ESOAPFault& f) {
        EXPECT_EQ(f.FaultString(), QStringLiteral("CT-e recusado"));
        EXPECT_TRUE(f.Detail().contains(QStringLiteral("42"))) << f.Detail().toStdString();
    }
    for (int status : {401, 500, 503}) {
        cargo::mdfe::IMDFe failing(soap::MakeEndpoint(Url("MDFe", QStringLiteral("/__status/%1").arg(status))));
        try {
            failing.SolicitarEncerramentoMDFePorChaveCTe(QStringLiteral("CH"));
            ADD_FAILURE() << "no error for " << status;
        } catch (const soap::ESOAPHTTPError& e) {
            EXPECT_EQ(e.status(), status);
        }
    }
}

TEST_F(FiscalPeer, InvoiceCareResultIsTheOnlyChildOrTheOneNamedResult) {
    cargo::invoicecare::ZavirodIrarServicesSoap care(soap::MakeEndpoint(Url("ZavirodIrarServices")));
    Fixture("ZavirodIrarServices", R"({"ObterDadosNFe": {"ObterDadosNFeResult": "<nfe>1</nfe>"}})");
    EXPECT_EQ(care.ObterDadosNFe(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("CH")), QStringLiteral("<nfe>1</nfe>"));
    Fixture("ZavirodIrarServices", R"({"ObterDadosNFe": {"Aviso": "x", "Result": "escolhido", "Outro": "y"}})");
    EXPECT_EQ(care.ObterDadosNFe(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("CH")), QStringLiteral("escolhido"));
    Fixture("ZavirodIrarServices", R"({"ObterDadosNFe": {"Aviso": "x", "Outro": "y"}})");
    EXPECT_THROW(care.ObterDadosNFe(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("CH")), soap::ESOAPError);
    Fixture("ZavirodIrarServices", R"({"ObterDadosNFe": {}})");
    EXPECT_THROW(care.ObterDadosNFe(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("CH")), soap::ESOAPError);
}

TEST_F(FiscalPeer, CredentialsNeverReachAnErrorText) {
    const QString user = QStringLiteral("usuario-secreto"), password = QStringLiteral("senha-secreta"), token = QStringLiteral("token-secreto");
    const auto check = [&](const std::function<void()>& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const soap::ESOAPError& e) {
            for (const QString& secret : {user, password, token}) {
                EXPECT_FALSE(e.Message().contains(secret)) << e.Message().toStdString();
                EXPECT_FALSE(QString::fromUtf8(e.what()).contains(secret));
            }
        }
    };
    for (const QString& path : {QStringLiteral("/__status/401"), QStringLiteral("/__status/500")}) {
        cargo::invoicecare::ZavirodIrarServicesSoap care(soap::MakeEndpoint(Url("ZavirodIrarServices", path)));
        check([&] { care.ObterDadosNFe(user, password, QStringLiteral("CH")); });
        cargo::cte::ICTe cte(soap::MakeEndpoint(Url("CTe", path)));
        check([&] { cte.BuscarCTesTk(nullptr, cargo::cte::TipoDocumentoRetorno::XML, token, 0, 10); });
    }
    // Nobody listens there: a transport failure.
    cargo::invoicecare::ZavirodIrarServicesSoap nowhere(soap::MakeEndpoint(QStringLiteral("http://127.0.0.1:1/ZavirodIrarServices.svc")));
    check([&] { nowhere.ObterListagemNFe(user, password, 55, QStringLiteral("01/2024")); });
}

}  // namespace
