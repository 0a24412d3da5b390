// Calls end to end over HTTP on loopback: headers, results, faults and HTTP failures.
#include "WSPedidos.h"
#include "tests/platform/net/LocalHttpServer.h"

#include <gtest/gtest.h>

namespace {

using namespace soaptest;
using nettest::LocalHttpServer;
using nettest::Reply;
using nettest::SeenRequest;

QByteArray Envelope(const QByteArray& body) {
    return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Header><x/></s:Header><s:Body>" +
           body + "</s:Body></s:Envelope>";
}

Reply Xml(int status, const QByteArray& body) { return Reply{status, {{"Content-Type", "text/xml; charset=utf-8"}}, body, 0}; }

TEST(SoapCall, PostsWithActionAndReadsTheResult) {
    LocalHttpServer server([](const SeenRequest&) {
        return Xml(200, Envelope("<ListarResponse xmlns=\"urn:test:pedidos/\"><Extra/><ListarResult xmlns:a=\"urn:x\">"
                                 "<a:Mensagem>ok</a:Mensagem><a:Objeto><a:Numero>5</a:Numero></a:Objeto></ListarResult></ListarResponse>"));
    });
    IPedidos svc(soap::MakeEndpoint(server.url("/Pedidos.svc"), {{"Authorization", "Bearer t0k3n"}}));
    const auto r = svc.Listar();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem(), QStringLiteral("ok"));
    ASSERT_TRUE(r->Objeto());
    EXPECT_EQ(r->Objeto()->Numero(), 5);
    ASSERT_EQ(server.requests().size(), 1u);
    const SeenRequest rq = server.requests()[0];
    EXPECT_EQ(rq.method, "POST");
    EXPECT_EQ(rq.header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(rq.header("SOAPAction"), "\"urn:test:pedidos/IPedidos/Listar\"");
    EXPECT_EQ(rq.header("Authorization"), "Bearer t0k3n");
}

TEST(SoapCall, MissingOrNilResultIsNoObject) {
    const QByteArray answers[] = {
        Envelope("<ListarResponse xmlns=\"urn:test:pedidos/\"/>"),
        Envelope("<ListarResponse xmlns=\"urn:test:pedidos/\"><ListarResult i:nil=\"true\"/></ListarResponse>"),
    };
    for (const QByteArray& answer : answers) {
        IPedidos svc(soap::Endpoint{});
        svc.endpoint().transport = [&](const QByteArray&, const QString&) { return answer; };
        EXPECT_EQ(svc.Listar(), nullptr) << answer.toStdString();
    }
}

TEST(SoapCall, FaultsAndFailuresBecomeErrors) {
    const QByteArray fault11 = Envelope(
        "<s:Fault><faultcode xmlns:a=\"urn:x\">a:InternalServiceFault</faultcode><faultstring xml:lang=\"pt-BR\">Carga não encontrada</faultstring>"
        "<detail><ExceptionDetail xmlns=\"urn:d\"><Message>protocolo 7</Message></ExceptionDetail></detail></s:Fault>");
    const QByteArray fault12 =
        "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><e:Fault><e:Code><e:Value>e:Sender</e:Value></e:Code>"
        "<e:Reason><e:Text xml:lang=\"en\">bad</e:Text></e:Reason></e:Fault></e:Body></e:Envelope>";
    LocalHttpServer server([&](const SeenRequest& seen) {
        const QByteArray path = seen.target.left(seen.target.indexOf('?'));
        if (path == "/fault") return Xml(500, fault11);
        if (path == "/fault12") return Xml(500, fault12);
        if (path == "/fault200") return Xml(200, fault11);
        if (path == "/down") return Reply{503, {{"Content-Type", "text/html"}}, "<html>Service Unavailable</html>x", 0};
        if (path == "/html") return Reply{200, {{"Content-Type", "text/html"}}, "<html><body>login</body></html>", 0};
        return Reply{404, {}, "not here", 0};
    });
    auto call = [&](const char* path) {
        IPedidos svc(soap::MakeEndpoint(server.url(QString::fromLatin1(path) + QStringLiteral("?key=s3cr3t"))));
        return svc.Listar();
    };
    for (const char* path : {"/fault", "/fault200"}) {
        try {
            call(path);
            ADD_FAILURE() << "no fault for " << path;
        } catch (const soap::ESOAPFault& f) {
            EXPECT_EQ(f.FaultCode(), QStringLiteral("a:InternalServiceFault"));
            EXPECT_EQ(f.FaultString(), QStringLiteral("Carga não encontrada"));
            EXPECT_TRUE(f.Detail().contains(QStringLiteral("protocolo 7"))) << f.Detail().toStdString();
            EXPECT_EQ(f.Message(), QStringLiteral("Carga não encontrada"));
        }
    }
    try {
        call("/fault12");
        ADD_FAILURE() << "no fault";
    } catch (const soap::ESOAPFault& f) {
        EXPECT_EQ(f.FaultCode(), QStringLiteral("e:Sender"));
        EXPECT_EQ(f.FaultString(), QStringLiteral("bad"));
    }
    for (const char* path : {"/down", "/missing"}) {
        try {
            call(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const soap::ESOAPHTTPError& e) {
            EXPECT_EQ(e.status(), QByteArray(path) == "/down" ? 503 : 404);
            EXPECT_FALSE(e.Message().contains(QStringLiteral("s3cr3t"))) << e.Message().toStdString();
        }
    }
    EXPECT_THROW(call("/html"), soap::ESOAPError);  // not an envelope

    IPedidos nowhere(soap::Endpoint{});
    EXPECT_THROW(nowhere.Listar(), soap::ESOAPError);  // no address given
}

}  // namespace
