#include "platform/net/HttpClient.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using nettest::LocalHttpServer;
using nettest::Reply;
using nettest::SeenRequest;

namespace {

net::EHttpError::Kind FailureOf(const net::HttpRequest& rq, QString* text = nullptr) {
    try {
        net::HttpClient().Send(rq);
    } catch (const net::EHttpError& e) {
        if (text) *text = e.Message();
        return e.kind();
    }
    ADD_FAILURE() << "no error";
    return net::EHttpError::Kind::Transport;
}

TEST(HttpClient, PostsBodyAndHeadersAndReturnsAnyStatus) {
    LocalHttpServer server([](const SeenRequest& rq) {
        Reply r;
        r.status = rq.body == "<ping/>" ? 500 : 200;
        r.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"X-Echo", rq.header("SOAPAction")}};
        r.body = "pong:" + rq.body;
        return r;
    });
    const net::HttpResponse r = net::HttpClient().Post(
        server.url("/svc"), "<ping/>", {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"urn:a/b\""}});
    EXPECT_EQ(r.status, 500);  // an error status is an answer, not a transport failure
    EXPECT_EQ(r.body, "pong:<ping/>");
    EXPECT_EQ(r.header("x-echo"), "\"urn:a/b\"");
    ASSERT_EQ(server.requests().size(), 1u);
    const SeenRequest seen = server.requests()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/svc");
    EXPECT_EQ(seen.header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_TRUE(seen.header("Expect").isEmpty());
}

TEST(HttpClient, FollowsRedirectsOfTheSameOriginOnly) {
    LocalHttpServer other([](const SeenRequest&) { return Reply{200, {}, "other", 0}; });
    LocalHttpServer server([&other](const SeenRequest& rq) {
        if (rq.target == "/keep") return Reply{307, {{"Location", "/final"}}, {}, 0};
        if (rq.target == "/see") return Reply{303, {{"Location", "/final"}}, {}, 0};
        if (rq.target == "/away") return Reply{302, {{"Location", other.url("/steal").toUtf8()}}, {}, 0};
        if (rq.target == "/loop") return Reply{302, {{"Location", "/loop"}}, {}, 0};
        return Reply{200, {}, rq.method + " " + rq.body + " " + rq.header("Authorization"), 0};
    });
    net::HttpRequest rq;
    rq.method = "POST";
    rq.body = "data";
    rq.headers = {{"Authorization", "Basic c2VjcmV0"}};

    rq.url = server.url("/keep");
    EXPECT_EQ(net::HttpClient().Send(rq).body, "POST data Basic c2VjcmV0");
    rq.url = server.url("/see");
    const net::HttpResponse see = net::HttpClient().Send(rq);
    EXPECT_EQ(see.body, "GET  Basic c2VjcmV0");
    EXPECT_EQ(see.url, server.url("/final"));

    rq.url = server.url("/away");
    EXPECT_EQ(FailureOf(rq), net::EHttpError::Kind::Redirect);
    EXPECT_TRUE(other.requests().empty()) << "the credentials went to another host";

    rq.url = server.url("/loop");
    EXPECT_EQ(FailureOf(rq), net::EHttpError::Kind::Redirect);
}

TEST(HttpClient, FailuresAreClearErrorsWithoutCredentials) {
    LocalHttpServer slow([](const SeenRequest&) { return Reply{200, {}, QByteArray(4096, 'x'), 3000}; });
    LocalHttpServer big([](const SeenRequest&) { return Reply{200, {}, QByteArray(100000, 'x'), 0}; });

    net::HttpRequest rq;
    rq.url = slow.url("/");
    rq.timeout = 200ms;
    EXPECT_EQ(FailureOf(rq), net::EHttpError::Kind::Timeout);

    rq = {};
    rq.url = big.url("/");
    rq.maxResponseBytes = 1000;
    EXPECT_EQ(FailureOf(rq), net::EHttpError::Kind::TooLarge);

    // A closed port: refused; the message names the address but neither user, password nor query.
    int closedPort;
    { LocalHttpServer gone([](const SeenRequest&) { return Reply{}; }); closedPort = gone.port(); }
    rq = {};
    rq.url = QStringLiteral("http://user:pa55@127.0.0.1:%1/x?token=s3cr3t").arg(closedPort);
    QString text;
    EXPECT_EQ(FailureOf(rq, &text), net::EHttpError::Kind::Refused);
    EXPECT_TRUE(text.contains(QStringLiteral("127.0.0.1"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("pa55")) || text.contains(QStringLiteral("s3cr3t"))) << text.toStdString();

    // Only http and https are spoken.
    rq.url = QStringLiteral("file:///etc/passwd");
    EXPECT_EQ(FailureOf(rq), net::EHttpError::Kind::Transport);
}

TEST(HttpClient, OriginComparison) {
    EXPECT_TRUE(net::SameOrigin("https://a.example/x", "HTTPS://A.example:443/y"));
    EXPECT_FALSE(net::SameOrigin("https://a.example/x", "http://a.example/x"));
    EXPECT_FALSE(net::SameOrigin("http://a.example/x", "http://a.example:8080/x"));
    EXPECT_FALSE(net::SameOrigin("http://a.example/x", "http://b.example/x"));
}

}  // namespace

namespace {

// TLS against the loopback peer: a certificate nobody vouches for is refused; the same kind
// of certificate issued by a CA the request names is accepted, host name checked.
TEST(HttpClient, VerifiesTheTlsPeer) {
    const nettest::TestCertificates certs;
    const auto ok = [](const SeenRequest&) {
        Reply r;
        r.body = "ok";
        return r;
    };
    {
        LocalHttpServer server(ok, certs.selfSigned());
        net::HttpRequest rq;
        rq.url = server.url("/x");
        rq.caFile = certs.caFile();
        EXPECT_EQ(FailureOf(rq), net::EHttpError::Kind::Transport);
        EXPECT_TRUE(server.requests().empty());
    }
    LocalHttpServer server(ok, certs.server());
    net::HttpRequest rq;
    rq.url = server.url("/x");
    EXPECT_EQ(FailureOf(rq), net::EHttpError::Kind::Transport);  // the system's CAs do not know it
    rq.caFile = certs.caFile();
    EXPECT_EQ(net::HttpClient().Send(rq).body, "ok");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/x");
}

}  // namespace
