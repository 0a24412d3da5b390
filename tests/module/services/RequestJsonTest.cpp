// The REST integration connection against the local HTTPS peer: methods and log names, URL
// joins, statuses, the expired-link reply, transport failures, redirects and the log rows.
#include "module/services/VindomarCheckout.API.Conn.h"
#include "tests/module/services/CheckoutFixture.h"

#include <QJsonDocument>

namespace {

using namespace services;
using checkouttest::CheckoutPeer;

QJsonObject Reply(int status, const QString& body = QString()) {
    return QJsonObject{{QStringLiteral("status"), status}, {QStringLiteral("body"), body}};
}

struct Troca {
    QString resultado;
    int status = -1;
    QString retorno;
};

class RequestJson : public CheckoutPeer {
protected:
    Troca Chama(const QString& letra, const QString& parametro = QString(), const QString& sufixo = QString(),
                bool verifica = false, bool vigente = true, const QString& recurso = QStringLiteral("CriarLinkPagamento"),
                int statusInicial = -1) {
        TVindomarCheckoutConn conn;
        conn.Timeout = std::chrono::milliseconds(1500);
        Troca t;
        t.status = statusInicial;
        t.retorno = QStringLiteral("lixo de uma chamada anterior");
        t.resultado = conn.RequestJson(QStringLiteral("1"), letra, conn.RetornaNomeServico(QStringLiteral("1"), recurso), recurso,
                                       QStringLiteral("501"), TJson{{"a", 1}}, parametro, t.status, t.retorno, letra,
                                       TAutenticacao::OAUTH2, verifica, vigente, sufixo);
        return t;
    }
    QString LastLog(const char* column) const {
        return Text(QStringLiteral("SELECT %1 FROM TORQA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_LOG = "
                                   "(SELECT MAX(ID_INTEGRACAO_LOG) FROM TORQA_MAT.INTEGRACAO_LOG)")
                        .arg(QString::fromLatin1(column)));
    }
};

TEST_F(RequestJson, LettersChooseTheMethodAndTheLogName) {
    struct Case {
        const char* letra;
        const char* metodo;
        const char* log;
        bool corpo;
    };
    const Case cases[] = {{"I", "POST", "INCLUSÃO", true},   {"U", "PUT", "ALTERAÇÃO", true},  {"G", "GET", "CONSULTA", false},
                          {"D", "DELETE", "EXCLUSÃO", false}, {"g", "PATCH", "PATCH", true},    {"X", "PATCH", "PATCH", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letra);
        Script({Reply(200, QStringLiteral("{}"))});
        const Troca t = Chama(QString::fromLatin1(c.letra));
        EXPECT_EQ(t.resultado, QStringLiteral("OK"));
        const QJsonObject call = Calls().last().toObject();
        EXPECT_EQ(call[QStringLiteral("method")].toString(), QString::fromLatin1(c.metodo));
        EXPECT_EQ(call[QStringLiteral("auth")].toString(), QStringLiteral("bearer-ok"));
        EXPECT_EQ(call[QStringLiteral("body")].toString(), c.corpo ? QStringLiteral("{\"a\":1}") : QString());
        EXPECT_EQ(call[QStringLiteral("headers")].toObject()[QStringLiteral("Content-Type")].toString(),
                  c.corpo ? QStringLiteral("application/json") : QStringLiteral("application/x-www-form-urlencoded"));
        EXPECT_EQ(LastLog("IDENTIFICADOR"), QString::fromUtf8(c.log));
    }
    EXPECT_EQ(TVindomarCheckoutConn::RetornaOperacao(QStringLiteral("U")), QStringLiteral("update"));
    EXPECT_EQ(TVindomarCheckoutConn::RetornaOperacao(QStringLiteral("P")), QStringLiteral("update"));
    EXPECT_EQ(TVindomarCheckoutConn::RetornaOperacao(QStringLiteral("Delete")), QStringLiteral("delete"));
    EXPECT_EQ(TVindomarCheckoutConn::RetornaOperacao(QStringLiteral("I")), QStringLiteral("insert"));
    EXPECT_EQ(TVindomarCheckoutConn::RetornaHeadJson(QStringLiteral("NF"), QStringLiteral("insert"), QStringLiteral("12")).dump(),
              R"({"documento":"NF","operacao":"insert","id_integracao":12})");
}

TEST_F(RequestJson, TheAddressJoinsBaseServiceAndOneEncodedParameter) {
    struct Case {
        const char* url;
        const char* parametro;
        const char* sufixo;
        const char* caminho;
        const char* consulta;
    };
    const Case cases[] = {
        {"/api/", "", "", "/api/links", ""},
        {"/api", "", "", "/api/links", ""},
        {"/api/", "lnk-1", "", "/api/links/lnk-1", ""},
        {"/api/", "lnk-1", "/payments", "/api/links/lnk-1/payments", ""},
        {"/api/", "ord 1", "/capture?amount=990", "/api/links/ord%201/capture", "amount=990"},
        // A parameter that looks like a path stays one segment.
        {"/api/", "/../token?x=1", "", "/api/links/%2F..%2Ftoken%3Fx%3D1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caminho);
        Exec(QStringLiteral("UPDATE TORQA_MAT.INTEGRACAO_API SET URL = '%1'").arg(PeerUrl(QString::fromLatin1(c.url))));
        Script({Reply(200, QStringLiteral("{}"))});
        EXPECT_EQ(Chama(QStringLiteral("G"), QString::fromLatin1(c.parametro), QString::fromLatin1(c.sufixo)).resultado,
                  QStringLiteral("OK"));
        const QJsonObject call = Calls().last().toObject();
        EXPECT_EQ(call[QStringLiteral("path")].toString(), QString::fromLatin1(c.caminho));  // as sent, still encoded
        EXPECT_EQ(call[QStringLiteral("query")].toString(), QString::fromLatin1(c.consulta));
    }
    // Only fixed words and digits may follow the parameter.
    const int antes = Calls().size();
    const Troca t = Chama(QStringLiteral("G"), QStringLiteral("x"), QStringLiteral("/capture?amount=1&x=2"));
    EXPECT_TRUE(t.resultado.contains(QStringLiteral("Parâmetro de caminho inválido."))) << t.resultado.toStdString();
    EXPECT_EQ(Calls().size(), antes);
}

TEST_F(RequestJson, EachStatusGivesItsResultAndLogRow) {
    struct Case {
        int status;
        const char* corpo;
        bool ok;
        const char* situacao;
        const char* mensagem;
    };
    const Case cases[] = {
        {200, "{\"id\":1}", true, "Integração Concluida", "Integração OK"},
        {201, "{}", true, "Integração Concluida", "Integração OK"},
        {204, "", true, "Integração Concluida", "Integração OK"},
        {400, "{\"message\":\"ruim\"}", false, "Integração Pendente (Cliente)", "Integração com pendências"},
        {401, "", false, "Integração Pendente (Cliente)", "Integração com pendências"},
        {404, "", false, "Integração Pendente (Cliente)", "Integração com pendências"},
        {414, "longo", false, "Integração Pendente (Cliente)", "Integração com pendências"},
        {415, "tipo", false, "ERRO DESCONHECIDO", "Integração com pendências"},
        {500, "{\"message\":\"caiu\"}", false, "Integração Pendente (Servidor)", "Integração com pendências"},
        {503, "", false, "Integração Pendente (Servidor)", "Integração com pendências"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const QString corpo = QString::fromUtf8(c.corpo);
        Script({Reply(c.status, corpo)});
        const Troca t = Chama(QStringLiteral("I"));
        EXPECT_EQ(t.status, c.status);
        EXPECT_EQ(t.retorno, corpo);
        const QString esperado = c.ok ? QStringLiteral("OK") : TextoJsonErro(QStringLiteral("Erro ao executar ") + corpo);
        EXPECT_EQ(t.resultado, esperado);
        EXPECT_EQ(LastLog("SITUACAO"), QString::fromUtf8(c.situacao));
        EXPECT_EQ(LastLog("RESOLVE_INTEGRACAO"), c.ok ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(LastLog("JSON_ENVIO"), QStringLiteral("{\"a\":1}"));
        EXPECT_EQ(LastLog("JSON_RETORNO"), c.ok ? corpo : esperado);
        EXPECT_EQ(LastLog("CHAVE"), QStringLiteral("501"));
        EXPECT_EQ(Text(QStringLiteral("SELECT ULTIMA_MENSAGEM FROM TORQA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 2")),
                  QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(TextoJsonErro(QStringLiteral("x")), QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"x"})"));
}

TEST_F(RequestJson, AnEmpty404OfALapsedLinkIsTheExpiredReply) {
    struct Case {
        const char* corpo;
        bool verifica, vigente;
        bool expirado;
    };
    const Case cases[] = {{"", true, false, true}, {"{}", true, false, false}, {"", true, true, false}, {"", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.corpo) + (c.verifica ? " verifica" : "") + (c.vigente ? " vigente" : ""));
        Script({Reply(404, QString::fromLatin1(c.corpo))});
        const Troca t = Chama(QStringLiteral("G"), QStringLiteral("lnk-1"), QStringLiteral("/payments"), c.verifica, c.vigente);
        if (!c.expirado) {
            EXPECT_NE(t.resultado, QStringLiteral("OK"));
            continue;
        }
        EXPECT_EQ(t.resultado, QStringLiteral("OK"));
        const TJson j = TJson::parse(t.retorno.toStdString());
        EXPECT_EQ(j["orders"][0]["payment"]["status"], "EXPIRED");
        EXPECT_EQ(j["orders"][0]["payment"]["price"], "0");
        EXPECT_EQ(j.begin().key(), "$id");
        EXPECT_EQ(LastLog("SITUACAO"), QStringLiteral("Integração Pendente (Cliente)"));
        EXPECT_EQ(LastLog("JSON_RETORNO"), QString());
    }
}

TEST_F(RequestJson, AnApiWithoutUsableUrlSendsNothing) {
    Exec(QStringLiteral("UPDATE TORQA_MAT.INTEGRACAO_API SET URL = NULL"));
    TVindomarCheckoutConn conn;
    EXPECT_FALSE(conn.RecursoHabilitado(QStringLiteral("1"), QStringLiteral("CriarLinkPagamento")));
    const Troca t = Chama(QStringLiteral("I"));
    EXPECT_EQ(t.resultado, TextoJsonErro(QStringLiteral("URL API não informado.")));
    EXPECT_EQ(t.status, 500);
    EXPECT_EQ(t.retorno, t.resultado);
    EXPECT_EQ(LastLog("SITUACAO"), QStringLiteral("Integração Pendente (Servidor)"));

    // Plain http would carry the credentials in the clear.
    Exec(QStringLiteral("UPDATE TORQA_MAT.INTEGRACAO_API SET URL = 'http://127.0.0.1:%1/api'").arg(Port()));
    EXPECT_TRUE(Chama(QStringLiteral("I")).resultado.contains(QStringLiteral("somente endereços https")));
    EXPECT_EQ(Calls().size(), 0);
}

TEST_F(RequestJson, TransportFailuresKeepTheStatusAndAreLogged) {
    struct Case {
        const char* nome;
        QJsonObject reply;
        const char* situacao;
    };
    const Case cases[] = {
        {"reset", QJsonObject{{QStringLiteral("action"), QStringLiteral("reset")}}, "ERRO DESCONHECIDO"},
        {"timeout", QJsonObject{{QStringLiteral("action"), QStringLiteral("sleep")}, {QStringLiteral("seconds"), 3}}, "ERRO DESCONHECIDO"},
        {"truncated", QJsonObject{{QStringLiteral("action"), QStringLiteral("truncate")}}, "ERRO DESCONHECIDO"},
        {"cross-host redirect",
         QJsonObject{{QStringLiteral("status"), 302}, {QStringLiteral("location"), QStringLiteral("https://localhost:%1/api/links").arg(Port())}},
         "ERRO DESCONHECIDO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        Script({c.reply});
        const int antes = Calls().size();
        const Troca t = Chama(QStringLiteral("I"), {}, {}, false, true, QStringLiteral("CriarLinkPagamento"), 77);
        EXPECT_TRUE(t.resultado.startsWith(QStringLiteral("{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"Erro ao executar ")))
            << t.resultado.toStdString();
        EXPECT_EQ(t.status, 77);
        EXPECT_EQ(t.retorno, QString());
        EXPECT_EQ(LastLog("SITUACAO"), QString::fromUtf8(c.situacao));
        EXPECT_EQ(Calls().size(), antes + 1) << "the bearer token went to another host";
        EXPECT_FALSE(t.resultado.contains(QStringLiteral("tok-inicial")));
    }
    // Nothing listening: the refused connection's row.
    Exec(QStringLiteral("UPDATE TORQA_MAT.INTEGRACAO_API SET URL = 'https://127.0.0.1:1/api'"));
    const Troca t = Chama(QStringLiteral("I"), {}, {}, false, true, QStringLiteral("CriarLinkPagamento"), 77);
    EXPECT_EQ(t.status, 77);
    EXPECT_EQ(LastLog("SITUACAO"), QStringLiteral("Conexão Recusada (Servidor não está online)"));
    EXPECT_EQ(Text(QStringLiteral("SELECT ULTIMA_MENSAGEM FROM TORQA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 2")),
              QStringLiteral("Não Houve Integração"));
}

TEST_F(RequestJson, SameOriginRedirectsAreFollowed) {
    Script({QJsonObject{{QStringLiteral("status"), 307}, {QStringLiteral("location"), QStringLiteral("/api/outro")}},
            Reply(201, QStringLiteral("{\"id\":\"x\"}"))});
    const Troca t = Chama(QStringLiteral("I"));
    EXPECT_EQ(t.resultado, QStringLiteral("OK"));
    EXPECT_EQ(t.status, 201);
    const QJsonArray calls = Calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[1].toObject()[QStringLiteral("path")].toString(), QStringLiteral("/api/outro"));
}

TEST_F(RequestJson, ResourcesWithoutARowAreNotLoggedAndSecretsNeverAre) {
    Script({Reply(200, QStringLiteral("{}"))});
    TVindomarCheckoutConn conn;
    int status = 0;
    QString retorno;
    EXPECT_EQ(conn.RequestJson(QStringLiteral("1"), QStringLiteral("I"), QStringLiteral("links"), QStringLiteral("SemLinha"),
                               QStringLiteral("501"), TJson::object(), QString(), status, retorno, QStringLiteral("I"),
                               TAutenticacao::BASIC, false, true),
              QStringLiteral("OK"));
    EXPECT_EQ(Calls().last().toObject()[QStringLiteral("auth")].toString(), QStringLiteral("basic-ok"));
    EXPECT_EQ(LogRows(), 0);
    EXPECT_EQ(conn.RetornaNomeServico(QStringLiteral("1"), QStringLiteral("SemLinha")), QStringLiteral("SemLinha"));
    EXPECT_THROW(conn.RetornaNomeServico(QStringLiteral("um"), QStringLiteral("Token")), base::Exception);

    for (int s : {200, 401, 500}) {
        Script({Reply(s, QStringLiteral("{}"))});
        Chama(QStringLiteral("I"));
    }
    const QString tudo = Text(QStringLiteral(
        "SELECT LISTAGG(IDENTIFICADOR || CHAVE || SITUACAO || JSON_ENVIO || JSON_RETORNO || MENSAGEM_RETORNO, ';') "
        "WITHIN GROUP (ORDER BY ID_INTEGRACAO_LOG) FROM TORQA_MAT.INTEGRACAO_LOG"));
    EXPECT_FALSE(tudo.isEmpty());
    for (const char* segredo : {"segredo", "tok-inicial", "Bearer", "Basic"})
        EXPECT_FALSE(tudo.contains(QString::fromLatin1(segredo))) << segredo;
}

TEST_F(RequestJson, SequenceNamesAreCheckedBeforeUse) {
    TVindomarCheckoutConn conn;
    EXPECT_GT(conn.ProximoSequencial(QStringLiteral(" torqa_mat.sq_integracao_log ")), 0);
    for (const char* nome : {"torqa_mat.nao_existe", "dual; drop table x", "x.y.z"}) {
        try {
            conn.ProximoSequencial(QString::fromLatin1(nome));
            ADD_FAILURE() << nome;
        } catch (const base::Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Sequence %1 não existe!").arg(QString::fromLatin1(nome)));
        }
    }
}

TEST_F(RequestJson, NoSharedDataModuleNoConnection) {
    dm_.reset();
    TVindomarCheckoutConn conn;
    try {
        conn.Conecta();
        ADD_FAILURE();
    } catch (const base::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi possível conectar ao banco de dados."));
    }
}

}  // namespace
