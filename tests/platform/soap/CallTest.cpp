// Calls end to end over HTTP on loopback: headers, results, faults and HTTP failures.
#include "WSPedidos.h"
#include "tests/support/LocalHttpServer.h"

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
    LocalHttpServer server([&](const SeenRequest& seen) {
        const QByteArray path = seen.target.left(seen.target.indexOf('?'));
        if (path == "/fault") return Xml(500, fault11);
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

// What a hostile or broken server answers, through the transport hook (status 200): none of it
// is a result of Listar.
TEST(SoapCall, RefusesAnswersOfAnotherBindingOrOperation) {
    const QByteArray result = "<ListarResult><Mensagem>ok</Mensagem></ListarResult>";
    const QByteArray good = Envelope("<ListarResponse xmlns=\"urn:test:pedidos/\">" + result + "</ListarResponse>");
    struct Case {
        const char* what;
        QByteArray answer;
    };
    const Case cases[] = {
        {"envelope in a foreign namespace",
         "<s:Envelope xmlns:s=\"urn:other\"><s:Body><ListarResponse xmlns=\"urn:test:pedidos/\">" + result +
             "</ListarResponse></s:Body></s:Envelope>"},
        {"SOAP 1.2 envelope",
         "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><ListarResponse xmlns=\"urn:test:pedidos/\">" +
             result + "</ListarResponse></e:Body></e:Envelope>"},
        {"no namespaces at all", "<Envelope><Body><ListarResponse>" + result + "</ListarResponse></Body></Envelope>"},
        {"body in a foreign namespace",
         "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><b:Body xmlns:b=\"urn:other\">"
         "<ListarResponse xmlns=\"urn:test:pedidos/\">" + result + "</ListarResponse></b:Body></s:Envelope>"},
        {"response element in a foreign namespace", Envelope("<ListarResponse xmlns=\"urn:other\">" + result + "</ListarResponse>")},
        {"response element without namespace", Envelope("<ListarResponse>" + result + "</ListarResponse>")},
        {"response of another operation", Envelope("<EnviarResponse xmlns=\"urn:test:pedidos/\">" + result + "</EnviarResponse>")},
        {"result element in a foreign namespace",
         Envelope("<ListarResponse xmlns=\"urn:test:pedidos/\"><ListarResult xmlns=\"urn:other\"><Mensagem>ok</Mensagem>"
                  "</ListarResult></ListarResponse>")},
        {"fault in a foreign namespace", Envelope("<f:Fault xmlns:f=\"urn:other\"><faultstring>x</faultstring></f:Fault>")},
        {"two bodies", good.left(good.indexOf("</s:Envelope>")) + "<s:Body/></s:Envelope>"},
        {"an element after the envelope", good + "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"/>"},
        {"text after the envelope", good + "trailing"},
    };
    IPedidos svc(soap::Endpoint{});
    QByteArray answer = good;
    svc.endpoint().transport = [&](const QByteArray&, const QString&) { return answer; };
    ASSERT_TRUE(svc.Listar());
    EXPECT_EQ(svc.Listar()->Mensagem(), QStringLiteral("ok"));
    answer = good + "\n<!-- served by x -->\n";  // whitespace and comments after it are fine
    EXPECT_TRUE(svc.Listar());
    for (const Case& c : cases) {
        answer = c.answer;
        try {
            svc.Listar();
            ADD_FAILURE() << "read as a result: " << c.what;
        } catch (const soap::ESOAPFault& f) {
            ADD_FAILURE() << "read as a fault: " << c.what;
        } catch (const soap::ESOAPError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Unreadable XML"))) << c.what << ": " << e.Message().toStdString();
        }
    }
}

// A status outside 2xx is a failure that names the status and shows the start of the body;
// the fault it carries, when it carries one, is raised as the fault.
TEST(SoapCall, ErrorStatusWithoutFaultIsAnHttpError) {
    const QByteArray normal = Envelope("<ListarResponse xmlns=\"urn:test:pedidos/\"><ListarResult><Mensagem>ok</Mensagem>"
                                       "</ListarResult></ListarResponse>");
    struct Case {
        const char* path;
        Reply reply;
        QString excerpt;
    };
    const Case cases[] = {
        {"/normal500", Xml(500, normal), QString::fromUtf8(normal.left(160)) + QChar(0x2026)},
        {"/html500", Reply{500, {{"Content-Type", "text/html"}}, "<html>\n<body>Internal\tError</body></html>", 0},
         QStringLiteral("<html> <body>Internal Error</body></html>")},
        {"/empty502", Reply{502, {}, "", 0}, QString()},
        {"/long400", Reply{400, {}, QByteArray(5000, 'x'), 0}, QString(160, u'x') + QChar(0x2026)},
    };
    LocalHttpServer server([&](const SeenRequest& seen) {
        for (const Case& c : cases)
            if (seen.target == c.path) return c.reply;
        return Reply{404, {}, "", 0};
    });
    for (const Case& c : cases) {
        IPedidos svc(soap::MakeEndpoint(server.url(QString::fromLatin1(c.path))));
        try {
            svc.Listar();
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const soap::ESOAPHTTPError& e) {
            EXPECT_EQ(e.status(), c.reply.status) << c.path;
            const QString head = QStringLiteral("Listar: HTTP status %1 from %2").arg(c.reply.status).arg(server.url(QString::fromLatin1(c.path)));
            EXPECT_EQ(e.Message(), c.excerpt.isEmpty() ? head : head + QStringLiteral(": ") + c.excerpt) << c.path;
        }
    }
}

TEST(SoapCall, FaultWithoutTextSaysSo) {
    struct Case {
        QByteArray fault;
        QString message;
    };
    const Case cases[] = {
        {"<s:Fault/>", QStringLiteral("SOAP fault without code or fault string")},
        {"<s:Fault><faultcode>s:Server</faultcode><faultstring> </faultstring></s:Fault>",
         QStringLiteral("SOAP fault s:Server without a fault string")},
    };
    for (const Case& c : cases) {
        IPedidos svc(soap::Endpoint{});
        const QByteArray answer = Envelope(c.fault);
        svc.endpoint().transport = [&](const QByteArray&, const QString&) { return answer; };
        try {
            svc.Listar();
            ADD_FAILURE() << "no fault";
        } catch (const soap::ESOAPFault& f) {
            EXPECT_EQ(f.Message(), c.message);
        }
    }
}

// Many empty items are cheap on the wire and dear in memory: a list is bounded by its item
// count, and everything one answer builds by a budget.
TEST(SoapCall, WhatAnAnswerBuildsIsBounded) {
    auto items = [](int n) {
        QByteArray xml;
        for (int i = 0; i < n; ++i) xml += "<Item/>";
        return Envelope("<ListarResponse xmlns=\"urn:test:pedidos/\"><ListarResult><Objeto><Itens>" + xml +
                        "</Itens></Objeto></ListarResult></ListarResponse>");
    };
    struct Case {
        const char* what;
        int items;
        soap::ReadLimits limits;
        bool refused;
    };
    soap::ReadLimits budget;
    budget.maxBuiltBytes = 200 * qint64(sizeof(Item2));
    const Case cases[] = {
        {"within the defaults", 1000, {}, false},
        {"more items than a list may hold", 100001, {}, true},
        {"more than the budget", 300, budget, true},
        {"within the budget", 100, budget, false},
    };
    for (const Case& c : cases) {
        IPedidos svc(soap::Endpoint{});
        svc.endpoint().limits = c.limits;
        const QByteArray answer = items(c.items);
        svc.endpoint().transport = [&](const QByteArray&, const QString&) { return answer; };
        if (c.refused) {
            EXPECT_THROW(svc.Listar(), soap::ESOAPError) << c.what;
        } else {
            const auto r = svc.Listar();
            ASSERT_TRUE(r && r->Objeto()) << c.what;
            EXPECT_EQ(r->Objeto()->Itens().size(), size_t(c.items)) << c.what;
        }
    }
}

}  // namespace
