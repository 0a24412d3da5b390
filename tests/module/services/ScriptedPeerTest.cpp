// The ports the npm SOAP server cannot take (rpc/encoded ISDM and ATMWebSvrPortType, the HTTP POST
// port of the trip monitoring) against a scripted loopback peer: it checks what it receives
// (action, content type, encoding, accessors, form fields) and answers recorded envelopes. And
// `erp-host soap` (the module's command) reaching these ports and a fiscal one.
#include "U_AverbacaoSeguroATM.h"
#include "WSIntegracaoRavex.h"
#include "WS_MDE.h"
#include "ZavirodIrarServices1Register.h"
#include "module/services/ObtemISDMCep.h"
#include "module/services/SoapCommand.h"
#include "WS_CEP.h"
#include "module/services/SoapServices.h"
#include "tests/module/services/SoapTestSupport.h"
#include "tests/support/LocalHttpServer.h"

#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>
#include <nlohmann/json.hpp>

namespace {

using namespace soap;
using nettest::Reply;
using nettest::SeenRequest;

const QByteArray kEncodedOpen =
    "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>";
const QByteArray kEncodedClose = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";

Reply Xml(const QByteArray& body, int status = 200, const QByteArray& type = "text/xml; charset=utf-8") {
    Reply r;
    r.status = status;
    r.headers.append(qMakePair(QByteArray("Content-Type"), type));
    r.body = body;
    return r;
}

const QByteArray kFault = kEncodedOpen + "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Grupo desconhecido</faultstring></SOAP-ENV:Fault>" + kEncodedClose;

TEST(ScriptedPeer, DocumentManagerSpeaksRpcEncoded) {
    nettest::LocalHttpServer server([](const SeenRequest& rq) {
        const QByteArray action = rq.header("SOAPAction");
        if (action == "\"urn:U_SDM-ISDM#ConsultaNotasDestinadas\"")
            return Xml(kEncodedOpen +
                       "<NS1:ConsultaNotasDestinadasResponse xmlns:NS1=\"urn:U_SDM-ISDM\" xmlns:NS2=\"urn:U_SDM\">"
                       "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:NFeStruct[2]\">"
                       "<item xsi:type=\"NS2:NFeStruct\"><chave xsi:type=\"xsd:string\">35240312345678000199550010000001231000001234</chave>"
                       "<situacao xsi:type=\"xsd:string\">Autorizada</situacao><nnf xsi:type=\"xsd:int\">123</nnf><eventos xsi:type=\"xsd:int\">2</eventos></item>"
                       "<NFeStruct xsi:type=\"NS2:NFeStruct\"><nomedestinatario xsi:type=\"xsd:string\">Frigorífico</nomedestinatario></NFeStruct>"
                       "</return></NS1:ConsultaNotasDestinadasResponse>" + kEncodedClose);
        if (action == "\"urn:U_SDM-ISDM#AS_ApplyUpdates\"")
            return Xml(kEncodedOpen +
                       "<NS1:AS_ApplyUpdatesResponse xmlns:NS1=\"urn:U_SDM-ISDM\"><return xsi:type=\"xsd:int\">0</return>"
                       "<OwnerData xsi:type=\"xsd:string\">lote 7</OwnerData><ErrorCount xsi:type=\"xsd:int\">3</ErrorCount>"
                       "</NS1:AS_ApplyUpdatesResponse>" + kEncodedClose);
        if (action == "\"urn:U_SDM-ISDM#AS_GetProviderNames\"")
            return Xml(kEncodedOpen + "<NS1:AS_GetProviderNamesResponse xmlns:NS1=\"urn:U_SDM-ISDM\"><return xsi:type=\"xsd:string\">dspNotas</return>"
                       "</NS1:AS_GetProviderNamesResponse>" + kEncodedClose);
        if (action == "\"urn:U_SDM-ISDM#XmlArmazenado\"")
            return Xml(kEncodedOpen + "<NS1:XmlArmazenadoResponse xmlns:NS1=\"urn:U_SDM-ISDM\"><return xsi:type=\"xsd:unsignedByte\">1</return>"
                       "</NS1:XmlArmazenadoResponse>" + kEncodedClose);
        return Xml(kFault, 500);
    });
    services::mde::ISDM isdm(MakeEndpoint(server.url(QStringLiteral("/soap/ISDM"))));
    const auto notas = isdm.ConsultaNotasDestinadas(QStringLiteral("g1"), QStringLiteral("12345678000199"), QStringLiteral("2024-03-01"),
                                                    QStringLiteral("2024-03-31"), 50, QString());
    ASSERT_EQ(notas.size(), 2u);  // items under any name
    EXPECT_EQ(notas[0]->nnf(), 123);
    EXPECT_EQ(notas[0]->situacao(), QStringLiteral("Autorizada"));
    EXPECT_EQ(notas[1]->nomedestinatario(), QStringLiteral("Frigorífico"));
    const QByteArray sent = server.requests().back().body;
    EXPECT_TRUE(sent.contains("encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"")) << sent.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("<(\\w+):ConsultaNotasDestinadas xmlns:\\1=\"urn:U_SDM-ISDM\">"
                                                  "<grupo i:type=\"xs:string\">g1</grupo>.*<limit i:type=\"xs:int\">50</limit><customwhere i:type=\"xs:string\"/>"))
                    .match(QString::fromUtf8(sent))
                    .hasMatch())
        << sent.toStdString();

    base::Variant owner = base::Variant::FromText(QStringLiteral("lote 6"));
    qint32 errors = -1;
    const base::Variant result = isdm.AS_ApplyUpdates(QStringLiteral("dspNotas"), base::Variant::FromInt(42), -1, owner, errors);
    EXPECT_EQ(result.toInt(), 0);
    EXPECT_EQ(owner.toString(), QStringLiteral("lote 7"));  // in-out, read back
    EXPECT_EQ(errors, 3);                                  // out
    const QByteArray apply = server.requests().back().body;
    EXPECT_TRUE(apply.contains("<Delta i:type=\"xs:long\">42</Delta>")) << apply.toStdString();
    EXPECT_TRUE(apply.contains("<OwnerData i:type=\"xs:string\">lote 6</OwnerData>"));
    EXPECT_FALSE(apply.contains("ErrorCount"));

    EXPECT_EQ(isdm.AS_GetProviderNames().toString(), QStringLiteral("dspNotas"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("<(\\w+):AS_GetProviderNames xmlns:\\1=\"urn:U_SDM-ISDM\"/>"))
                    .match(QString::fromUtf8(server.requests().back().body))
                    .hasMatch());
    EXPECT_EQ(isdm.XmlArmazenado(QStringLiteral("g1"), QStringLiteral("35...")), 1);
    try {
        isdm.AS_DataRequest(QStringLiteral("dspNotas"), base::Variant::Null());
        FAIL() << "no fault";
    } catch (const ESOAPFault& f) {
        EXPECT_EQ(f.FaultString(), QStringLiteral("Grupo desconhecido"));
    }
}

TEST(ScriptedPeer, CargoInsuranceWritesIso88591AndReadsIt) {
    nettest::LocalHttpServer server([](const SeenRequest& rq) {
        if (rq.header("SOAPAction") == "\"urn:ATMWebSvr#averbaCTe\"")
            return Xml("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + kEncodedOpen.mid(21) +
                           "<ns1:averbaCTeResponse xmlns:ns1=\"urn:ATMWebSvr\"><return xsi:type=\"xsd:string\">Averba\xe7\xe3o registrada</return>"
                           "</ns1:averbaCTeResponse>" + kEncodedClose,
                       200, "text/xml; charset=ISO-8859-1");
        if (rq.header("SOAPAction") == "\"urn:ATMWebSvr#listaErros\"")  // no declaration: the header says the charset
            return Xml(kEncodedOpen.mid(21) + "<ns1:listaErrosResponse xmlns:ns1=\"urn:ATMWebSvr\"><return>C\xf3" "digo 1</return></ns1:listaErrosResponse>" +
                           kEncodedClose,
                       200, "text/xml; charset=ISO-8859-1");
        return Xml("indisponível", 503, "text/plain");
    });
    services::atm::ATMWebSvrPortType atm(MakeEndpoint(server.url(QStringLiteral("/atm"))));
    EXPECT_EQ(atm.averbaCTe(QStringLiteral("usuario"), QStringLiteral("senha"), QStringLiteral("1234"), QStringLiteral("<CTe>Ação € 😀</CTe>")),
              QStringLiteral("Averbação registrada"));
    const SeenRequest rq = server.requests().back();
    EXPECT_EQ(rq.header("Content-Type"), QByteArray("text/xml; charset=ISO-8859-1"));
    EXPECT_TRUE(rq.body.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    // Characters beyond ISO-8859-1 as references, never "?".
    EXPECT_TRUE(rq.body.contains("&lt;CTe&gt;A\xe7\xe3o &#8364; &#128512;&lt;/CTe&gt;")) << rq.body.toStdString();
    EXPECT_FALSE(rq.body.contains('?' + QByteArray("&lt;/CTe")));
    EXPECT_EQ(atm.listaErros(), QStringLiteral("Código 1"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("<(\\w+):listaErros xmlns:\\1=\"urn:ATMWebSvr\"/>"))
                    .match(QString::fromLatin1(server.requests().back().body))
                    .hasMatch());
    try {
        atm.averbaNFe(QStringLiteral("usuario"), QStringLiteral("segredo"), QStringLiteral("1"), QStringLiteral("<NFe/>"));
        FAIL() << "no failure";
    } catch (const ESOAPHTTPError& e) {
        EXPECT_EQ(e.status(), 503);
        EXPECT_FALSE(e.Message().contains(QLatin1String("segredo")));
    }
}

TEST(ScriptedPeer, TripMonitoringPostsFormsAndRefusesGet) {
    servicestest::ConfigureNamespaces();
    const QByteArray ns = services::ravex::ns::k0;
    nettest::LocalHttpServer server([&](const SeenRequest& rq) {
        if (rq.target.endsWith("/Autenticar")) return Xml("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Retorno xmlns=\"" + ns + "\"><Id>5</Id><Mensagem>ok</Mensagem></Retorno>");
        if (rq.target.endsWith("/RetornarNFsEntregues"))
            return Xml("<ArrayOfNotaEntregue xmlns=\"" + ns + "\"><NotaEntregue><NotaFiscal>10</NotaFiscal><Serie>1</Serie>"
                       "<InicioEntrega>2024-03-05T08:00:00</InicioEntrega></NotaEntregue><NotaEntregue><NotaFiscal>11</NotaFiscal></NotaEntregue></ArrayOfNotaEntregue>");
        if (rq.target.endsWith("/GravarLog")) return Xml({});
        return Xml("erro", 500, "text/plain");
    });
    services::ravex::SiviraFullWebServiceHttpPost post(MakeEndpoint(server.url(QStringLiteral("/sivirafull/Service.asmx"))));
    const auto r = post.Autenticar(QStringLiteral("usuário"), QStringLiteral("s&nha=1"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Id(), 5);
    const SeenRequest rq = server.requests().back();
    EXPECT_EQ(rq.method, QByteArray("POST"));
    EXPECT_EQ(rq.target, QByteArray("/sivirafull/Service.asmx/Autenticar"));
    EXPECT_EQ(rq.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    EXPECT_EQ(rq.body, QByteArray("Login=usu%C3%A1rio&Senha=s%26nha%3D1"));
    EXPECT_TRUE(rq.header("SOAPAction").isEmpty());

    const auto notas = post.RetornarNFsEntregues(QStringLiteral("u"), QStringLiteral("s"), QStringLiteral("123"), QStringLiteral("true"), QStringLiteral("24"));
    ASSERT_EQ(notas.size(), 2u);
    EXPECT_EQ(notas[0]->Serie(), 1);
    EXPECT_EQ(notas[0]->InicioEntrega().AsText(), QStringLiteral("2024-03-05T08:00:00"));
    EXPECT_EQ(server.requests().back().body, QByteArray("Login=u&Senha=s&CNPJEmissor=123&viagemFechadas=true&periodoHoras=24"));
    post.GravarLog(QStringLiteral("u"), QStringLiteral("s"), QStringLiteral("texto"), QStringLiteral("a.txt"));
    EXPECT_THROW(post.ConsultarPlacaDisponivel(QStringLiteral("u"), QStringLiteral("s"), QStringLiteral("ABC1D23")), ESOAPHTTPError);

    // GET would put Login and Senha in the address: refused, naming the POST port, nothing sent.
    const size_t before = server.requests().size();
    services::ravex::SiviraFullWebServiceHttpGet get(MakeEndpoint(server.url(QStringLiteral("/sivirafull/Service.asmx"))));
    services::RegisterSoapServices();  // the POST port is found through the registry
    servicestest::ConfigureNamespaces();
    try {
        get.Autenticar(QStringLiteral("u"), QStringLiteral("segredo"));
        FAIL() << "sent over GET";
    } catch (const ESOAPError& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("SiviraFullWebServiceHttpPost"))) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(QLatin1String("segredo")));
    }
    EXPECT_EQ(server.requests().size(), before);
}

// erp-host soap, run as the module's command table runs it.
class SoapCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        qputenv("ERP_SETTINGS_FILE", dir_.filePath(QStringLiteral("settings.ini")).toUtf8());  // no installation's settings
        services::RegisterSoapServices();
        cargo::invoicecare::RegisterZavirodIrarServices1();
        servicestest::ConfigureNamespaces();
    }
    void TearDown() override { qunsetenv("ERP_SETTINGS_FILE"); }
    QString ArgsFile(const QByteArray& json) {
        const QString path = dir_.filePath(QStringLiteral("args%1.json").arg(++files_));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
        return path;
    }
    int Run(const QStringList& args, const std::string& input = {}) {
        std::ostringstream out, err;
        std::istringstream in(input);
        const int rc = runSoapCommand(args, out, err, in);
        out_ = out.str();
        err_ = err.str();
        return rc;
    }
    QTemporaryDir dir_;
    int files_ = 0;
    std::string out_, err_;
};

TEST_F(SoapCommand, CallsAnyRegisteredPortTypeFromJson) {
    const QByteArray ns = services::ravex::ns::k0;
    nettest::LocalHttpServer server([&](const SeenRequest& rq) {
        if (rq.target.endsWith("/RetornarAnomalias"))
            return Xml("<ArrayOfAnomalia xmlns=\"" + ns + "\"><Anomalia><TipoRetorno>1</TipoRetorno><Motivo>avaria</Motivo>"
                       "<DevolucaoContabil>true</DevolucaoContabil></Anomalia></ArrayOfAnomalia>");
        if (rq.header("SOAPAction") == "\"http://tempuri.org/ObterDadosNFe\"")
            return Xml(servicestest::Envelope("<ObterDadosNFeResponse xmlns=\"http://tempuri.org/\"><ObterDadosNFeResult>dados da nota</ObterDadosNFeResult></ObterDadosNFeResponse>"));
        if (rq.header("SOAPAction") == "\"urn:U_SDM-ISDM#AS_GetParams\"")
            return Xml(kEncodedOpen + "<NS1:AS_GetParamsResponse xmlns:NS1=\"urn:U_SDM-ISDM\"><return xsi:type=\"xsd:int\">4</return>"
                       "<OwnerData xsi:type=\"xsd:string\">depois</OwnerData></NS1:AS_GetParamsResponse>" + kEncodedClose);
        return Xml("erro", 500, "text/plain");
    });
    // The POST port: every parameter in its XML Schema text form; the credentials from standard input.
    EXPECT_EQ(Run({QStringLiteral("soap"), QStringLiteral("SiviraFullWebServiceHttpPost"), QStringLiteral("RetornarAnomalias"), QStringLiteral("--endpoint"),
                   server.url(QStringLiteral("/ws")), QStringLiteral("--args"),
                   ArgsFile(R"({"CNPJEmissor": "12345678000199", "viagemFechadas": true, "viagensCanceladas": false, "periodoHoras": 24})")},
                  "operador\nsegredo\n"),
              0)
        << err_;
    EXPECT_EQ(server.requests().back().body,
              QByteArray("Login=operador&Senha=segredo&CNPJEmissor=12345678000199&viagemFechadas=true&viagensCanceladas=false&periodoHoras=24"));
    const auto answer = nlohmann::ordered_json::parse(out_);
    EXPECT_EQ(answer["result"][0]["Motivo"], "avaria");
    EXPECT_EQ(answer["result"][0]["TipoRetorno"], 1);
    EXPECT_EQ(answer["result"][0]["DevolucaoContabil"], true);
    EXPECT_EQ(out_.find("segredo"), std::string::npos);

    // A fiscal port of the cargo services.
    EXPECT_EQ(Run({QStringLiteral("soap"), QStringLiteral("ZavirodIrarServicesSoap"), QStringLiteral("ObterDadosNFe"), QStringLiteral("--endpoint"),
                   server.url(QStringLiteral("/nfe")), QStringLiteral("--args"), ArgsFile(R"({"chaveNFe": "3524"})")},
                  "usuario\nsegredo\n"),
              0)
        << err_;
    EXPECT_EQ(nlohmann::ordered_json::parse(out_)["result"], "dados da nota");
    EXPECT_TRUE(server.requests().back().body.contains("<a:chaveNFe>3524</a:chaveNFe>")) << server.requests().back().body.toStdString();

    // An rpc port: the in-out parameter comes back.
    EXPECT_EQ(Run({QStringLiteral("soap"), QStringLiteral("ISDM"), QStringLiteral("AS_GetParams"), QStringLiteral("--endpoint"), server.url(QStringLiteral("/isdm")),
                   QStringLiteral("--args"), ArgsFile(R"({"ProviderName": "dsp", "OwnerData": "antes"})")}),
              0)
        << err_;
    EXPECT_EQ(nlohmann::ordered_json::parse(out_)["OwnerData"], "depois");
    EXPECT_EQ(nlohmann::ordered_json::parse(out_)["result"], "4");
}

TEST_F(SoapCommand, RefusesCredentialsInTheFileAndBadUsage) {
    nettest::LocalHttpServer server([](const SeenRequest&) { return Xml("erro", 500, "text/plain"); });
    const QString url = server.url(QStringLiteral("/ws"));
    EXPECT_EQ(Run({QStringLiteral("soap"), QStringLiteral("ATMWebSvrPortType"), QStringLiteral("listaErros"), QStringLiteral("--endpoint"), url, QStringLiteral("--args"),
                   ArgsFile(R"({"senha": "x"})")}),
              2);
    EXPECT_EQ(Run({QStringLiteral("soap"), QStringLiteral("ATMWebSvrPortType"), QStringLiteral("averbaCTe"), QStringLiteral("--endpoint"), url, QStringLiteral("--args"),
                   ArgsFile(R"({"senha": "x"})")}),
              2);
    EXPECT_NE(err_.find("credencial"), std::string::npos) << err_;
    EXPECT_EQ(Run({QStringLiteral("soap"), QStringLiteral("INexistente"), QStringLiteral("x"), QStringLiteral("--endpoint"), url}), 2);
    EXPECT_EQ(Run({QStringLiteral("soap"), QStringLiteral("ISMP"), QStringLiteral("BuscaListaSMP")}), 2);  // no endpoint
    // A credential that standard input does not give: named, nothing sent.
    EXPECT_EQ(Run({QStringLiteral("soap"), QStringLiteral("ISMP"), QStringLiteral("BuscaListaSMP"), QStringLiteral("--endpoint"), url}), 2);
    EXPECT_NE(err_.find("SoapCredentials/ISMP.token"), std::string::npos) << err_;
    EXPECT_TRUE(server.requests().empty());
    // The service's failure: status 1, the status alone.
    EXPECT_EQ(Run({QStringLiteral("soap"), QStringLiteral("ISMP"), QStringLiteral("BuscaListaSMP"), QStringLiteral("--endpoint"), url}, "12\n"), 1);
    EXPECT_NE(err_.find("HTTP status 500"), std::string::npos) << err_;
}

}  // namespace

namespace {

// The postal-code service: rpc/encoded records, and the data-provider calls it shares with the
// document manager, made on its own namespace and actions.
TEST(ScriptedPeer, PostalCodesAndTheSharedDataProviderCalls) {
    nettest::LocalHttpServer server([](const SeenRequest& rq) {
        const QByteArray action = rq.header("SOAPAction");
        if (action == "\"urn:U_SDM-ISDMCep#ConsultaCep\"" || action == "\"urn:U_SDM-ISDMCep#ConsultaEndereco\"") {
            const QByteArray op = action.mid(19, action.size() - 20);
            return Xml(kEncodedOpen + "<NS1:" + op + "Response xmlns:NS1=\"urn:U_SDM-ISDMCep\" xmlns:NS2=\"urn:ActionWebService\">"
                       "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:CepStruct[1]\"><item xsi:type=\"NS2:CepStruct\">"
                       "<cod_munic xsi:type=\"xsd:string\">4204202</cod_munic><cep xsi:type=\"xsd:string\">89801000</cep>"
                       "<endereco xsi:type=\"xsd:string\">Avenida Getúlio Vargas</endereco><uf xsi:type=\"xsd:string\">SC</uf>"
                       "<nome_munic xsi:type=\"xsd:string\">Chapecó</nome_munic><bairro xsi:type=\"xsd:string\">Centro</bairro></item></return></NS1:" + op +
                       "Response>" + kEncodedClose);
        }
        if (action == "\"urn:U_SDM-ISDMCep#AS_GetParams\"")
            return Xml(kEncodedOpen + "<NS1:AS_GetParamsResponse xmlns:NS1=\"urn:U_SDM-ISDMCep\"><return xsi:type=\"xsd:int\">1</return>"
                       "<OwnerData xsi:type=\"xsd:string\">b</OwnerData></NS1:AS_GetParamsResponse>" + kEncodedClose);
        return Xml(kFault, 500);
    });
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("ERP_SETTINGS_FILE", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
    // Plain http only where the installation allows it.
    EXPECT_THROW(services::ObtemISDMCep(false, server.url(QStringLiteral("/WS/ConsultaCepWS.dll/soap/ISDMCep"))), ESOAPError);
    EXPECT_THROW(services::ObtemISDMCep(), ESOAPError);  // no address configured
    EXPECT_THROW(services::ObtemISDMCep(true), ESOAPError);  // no WSDL at run time
    base::Settings().setValue(QStringLiteral("Services/CepAllowHttp"), QStringLiteral("1"));
    base::Settings().setValue(QStringLiteral("Services/CepHost"), server.url(QString()));
    const auto cep = services::ObtemISDMCep();
    EXPECT_EQ(cep->endpoint().url, server.url(QStringLiteral("/WS/ConsultaCepWS.dll/soap/ISDMCep")));
    const auto records = cep->ConsultaCep(QStringLiteral("hash"), QStringLiteral("89801000"), QStringLiteral("SR:h CL:c"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->nome_munic(), QStringLiteral("Chapecó"));
    EXPECT_EQ(records[0]->cod_munic(), QStringLiteral("4204202"));
    EXPECT_TRUE(server.requests().back().body.contains("<cep i:type=\"xs:string\">89801000</cep>"));
    cep->ConsultaEndereco(QStringLiteral("hash"), QStringLiteral("GETULIO"), {}, QStringLiteral("CHAPECO"), QStringLiteral("SC"), 0, {});
    EXPECT_TRUE(server.requests().back().body.contains("<limit i:type=\"xs:int\">0</limit>"));  // the limit is the service's concern
    base::Variant owner = base::Variant::FromText(QStringLiteral("a"));
    EXPECT_EQ(cep->AS_GetParams(QStringLiteral("p"), owner).toInt(), 1);
    EXPECT_EQ(owner.toString(), QStringLiteral("b"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("<(\\w+):AS_GetParams xmlns:\\1=\"urn:U_SDM-ISDMCep\">"))
                    .match(QString::fromUtf8(server.requests().back().body))
                    .hasMatch());
    qunsetenv("ERP_SETTINGS_FILE");
}

}  // namespace
