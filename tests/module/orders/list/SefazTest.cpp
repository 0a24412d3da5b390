// The taxpayer-registry lookup against a real peer on loopback (plain HTTP and HTTPS with a
// throwaway CA): the result of each kind of answer and failure, what the peer saw, the day
// cache, and the rows the registry check of a customer leaves.
#include "module/orders/list/CadastroSefaz.h"
#include "module/orders/list/SituacaoSefaz.h"
#include "module/orders/list/U_SEFAZ.h"
#include "platform/base/Clock.h"
#include "platform/db/TransactionScope.h"
#include "tests/module/framework/ErpFixture.h"
#include "tests/support/LocalHttpServer.h"

using namespace sefaz;
using base::Variant;
using nettest::LocalHttpServer;
using nettest::Reply;
using nettest::SeenRequest;

namespace {

const QString kCnpj = QStringLiteral("12345678000195");

QString Endereco(const QString& xMun = QStringLiteral("<xMun>SAO PAULO</xMun>"), const QString& cMun = QStringLiteral("3550308")) {
    return QStringLiteral("<ender><xLgr>Rua A</xLgr><nro>10</nro><xCpl>Sala 2</xCpl><xBairro>Centro</xBairro>"
                          "<cMun>%1</cMun>%2<CEP>01001000</CEP></ender>")
        .arg(cMun, xMun);
}

QString Bloco(const QString& ie, const QString& cSit, const QString& ender = Endereco()) {
    return QStringLiteral("<infCad><IE>%1</IE><CNPJ>12345678000195</CNPJ><UF>SP</UF><cSit>%2</cSit>"
                          "<xNome>Nome %1</xNome><xFant>Fantasia</xFant><xRegApur>NORMAL</xRegApur><CNAE>1011201</CNAE>%3"
                          "</infCad>")
        .arg(ie, cSit, ender);
}

QString Resposta(const QString& cStat, const QStringList& blocos = {}) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad><infCons><cStat>%1</cStat>"
                          "<xMotivo>Consulta cadastro processada</xMotivo>%2</infCons></retConsCad>")
        .arg(cStat, blocos.join(QString()));
}

class Sefaz : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        exec(QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) "
                            "VALUES (1, 'Frigorífico', '11.222.333/0001-81')"));
        exec(QStringLiteral("INSERT INTO TORQA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
                            "VALUES (1, 'São Paulo', 'SP', 3550308)"));
        exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, "
                            "INSCRICAO_ESTADUAL, UF) VALUES (10, 'Cliente', 'J', '12.345.678/0001-95', '111.222.333', 'SP')"));
        exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, UF) "
                            "VALUES (11, 'Pessoa', 'F', '123.456.789-09', 'SP')"));
        serverNow = session->sysdate();
        session->setServerClock([this] { return serverNow; });
        sefaz = std::make_unique<TF_SEFAZ>();
    }
    void TearDown() override {
        sefaz.reset();
        ErpTest::TearDown();
    }

    // The company's manager settings pointing at `server`.
    void aponta(const LocalHttpServer& server, bool https = false, const QString& senha = QStringLiteral("s3cr3t!")) {
        exec(QStringLiteral("DELETE FROM TORQA_NFE.PARAMETROS"));
        ora::Binds b;
        b.set(QStringLiteral("HOST"), Variant::FromText(https ? QStringLiteral("https://127.0.0.1") : QStringLiteral("127.0.0.1")));
        b.set(QStringLiteral("PORTA"), Variant::FromInt(server.port()));
        b.set(QStringLiteral("SENHA"), Variant::FromText(senha));
        exec(QStringLiteral("INSERT INTO TORQA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
                            "EDOC_USUARIO, EDOC_SENHA) VALUES (1, :HOST, :PORTA, 'grupo 1&2', 'usuario', :SENHA)"),
             b);
    }
    void setting(const QString& key, const QString& value) { base::Settings(settingsPath).setValue(key, value); }
    int consulta(const QString& cnpj = kCnpj, const QString& uf = QStringLiteral("SP")) {
        return sefaz->ConsultaCNPJ(1, cnpj, uf);
    }

    static LocalHttpServer::Handler responde(const QString& corpo, int status = 200, int atraso = 0) {
        return [corpo, status, atraso](const SeenRequest&) {
            Reply r;
            r.status = status;
            r.body = corpo.toUtf8();
            r.delayMs = atraso;
            r.headers = {{"Content-Type", "application/xml; charset=utf-8"}};
            return r;
        };
    }

    double serverNow = 0;
    std::unique_ptr<TF_SEFAZ> sefaz;
};

TEST_F(Sefaz, ResultOfEachRegistryAnswer) {
    struct Caso {
        const char* nome;
        QString corpo;
        int resultado;
        const char* ie;  // the IE of the block whose fields were taken ("" none)
    };
    const QString meu = QStringLiteral("111222333");
    const Caso casos[] = {
        {"111 enabled", Resposta("111", {Bloco("900", "1")}), kHabilitado, "900"},
        {"111 not enabled", Resposta("111", {Bloco("900", "0")}), kNaoHabilitado, "900"},
        {"111 without a registration", Resposta("111"), kNaoConsultado, ""},
        {"112 own block first", Resposta("112", {Bloco(meu, "0"), Bloco("900", "1")}), kNaoHabilitado, "111222333"},
        {"112 own block last", Resposta("112", {Bloco("900", "0"), Bloco(meu, "1")}), kHabilitado, "111222333"},
        // the customer's own registration decides even after an enabled one
        {"112 own block after an enabled one", Resposta("112", {Bloco("900", "1"), Bloco(meu, "0")}), kNaoHabilitado,
         "111222333"},
        {"112 no own block: first enabled", Resposta("112", {Bloco("900", "0"), Bloco("901", "1"), Bloco("902", "0")}),
         kHabilitado, "901"},
        {"112 no own block, none enabled: last", Resposta("112", {Bloco("900", "0"), Bloco("902", "0")}),
         kNaoHabilitado, "902"},
        {"112 without blocks", Resposta("112"), kNaoConsultado, ""},
        {"another cStat", Resposta("259"), kSemConsulta, ""},
        {"no cStat", QStringLiteral("<retConsCad><xMotivo>?</xMotivo></retConsCad>"), kNaoConsultado, ""},
        {"truncated", Resposta("111", {Bloco("900", "1")}).left(60), kNaoConsultado, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("DELETE FROM TORQA.CACHE_CADASTRO"));
        LocalHttpServer server(responde(c.corpo));
        aponta(server);
        setting(QStringLiteral("Network/AllowBasicOverHttp"), QStringLiteral("1"));
        EXPECT_EQ(consulta(), c.resultado);
        EXPECT_EQ(sefaz->_Resultado, c.resultado);
        EXPECT_EQ(sefaz->XMLCadastro.IE, QString::fromLatin1(c.ie));
        EXPECT_EQ(server.requests().size(), 1u);
        // what gives 2 is never kept
        EXPECT_EQ(count(QStringLiteral("TORQA.CACHE_CADASTRO")), c.resultado == kNaoConsultado ? 0 : 1);
    }
}

TEST_F(Sefaz, FieldsOfAnAnswer) {
    // decoded once, complement after the street, CEP with its hyphen, the city from the IBGE code
    const QString ender = QStringLiteral("<ender><xLgr>Rua &amp;lt;A&amp;gt;</xLgr><nro>10</nro><xCpl>Sala 2</xCpl>"
                                         "<xBairro>Jd. S&#227;o Jos&#xE9;</xBairro><cMun>3550308</cMun>"
                                         "<xMun>-</xMun><CEP>01001-000</CEP></ender>");
    const QString corpo = Resposta("111", {QStringLiteral("<infCad><IE>900</IE><CNPJ>12345678000195</CNPJ><UF>SP</UF>"
                                                          "<cSit>1</cSit><xNome>A &amp; B</xNome><xFant>F</xFant>"
                                                          "<xRegApur>NORMAL</xRegApur><CNAE>1011201</CNAE>") +
                                               ender + QStringLiteral("</infCad>")});
    LocalHttpServer server(responde(corpo));
    aponta(server);
    setting(QStringLiteral("Network/AllowBasicOverHttp"), QStringLiteral("1"));
    ASSERT_EQ(consulta(), kHabilitado);
    const TXMLCadastro& c = sefaz->XMLCadastro;
    EXPECT_EQ(c.Nome, "A & B");
    EXPECT_EQ(c.Endereco, "Rua &lt;A&gt;, Sala 2");
    EXPECT_EQ(c.Bairro, "Jd. São José");
    EXPECT_EQ(c.Cidade, "São Paulo");
    EXPECT_EQ(c.CEP, "01001-000");
    EXPECT_EQ(c.SituacaoRetorno, "111");
    EXPECT_EQ(c.MotivoRetorno, "Consulta cadastro processada");
    EXPECT_EQ(c.RegimeApuracao, "NORMAL");
    EXPECT_EQ(c.CNAE, "1011201");
    EXPECT_EQ(c.XML, corpo);
    EXPECT_EQ(sefaz->L_nome->Caption(), "A & B");
    EXPECT_EQ(sefaz->R_endereco1->text(), "Rua &lt;A&gt;, Sala 2 10 Jd. São José São Paulo-SP");

    // no xMun: the city of the code; an unknown code gives none
    TXMLCadastro semMunicipio;
    const auto cidade = [](const QString& cMun, const QString& uf) {
        return cMun == QLatin1String("3550308") && uf == QLatin1String("SP") ? QStringLiteral("São Paulo") : QString();
    };
    PreencheBloco(Bloco("900", "1", Endereco(QString())), semMunicipio, cidade, true);
    EXPECT_EQ(semMunicipio.Cidade, "São Paulo");
    PreencheBloco(Bloco("900", "1", Endereco(QStringLiteral("<xMun>-</xMun>"), QStringLiteral("1"))), semMunicipio,
                  cidade, true);
    EXPECT_EQ(semMunicipio.Cidade, "");
    EXPECT_EQ(DecodificaEntidades(QStringLiteral("&#0;&#xD800;&bogus;&amp;")), "&#0;&#xD800;&bogus;&");
}

TEST_F(Sefaz, RequestAsThePeerSawIt) {
    LocalHttpServer server(responde(Resposta("111", {Bloco("900", "1")})));
    aponta(server);
    // credentials never go over plain http unless the installation allows it
    EXPECT_EQ(consulta(QStringLiteral("12.345.678/0001-95"), QStringLiteral("sp")), kNaoConsultado);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(sefaz->XMLCadastro.MotivoRetorno.contains(QStringLiteral("Network/AllowBasicOverHttp")));

    setting(QStringLiteral("Network/AllowBasicOverHttp"), QStringLiteral("1"));
    EXPECT_EQ(consulta(QStringLiteral("12.345.678/0001-95"), QStringLiteral("sp")), kHabilitado);
    ASSERT_EQ(server.requests().size(), 1u);
    const SeenRequest rq = server.requests()[0];
    EXPECT_EQ(rq.method, "GET");
    EXPECT_EQ(rq.target, "/ManagerAPIWeb/nfe/conscad?grupo=grupo%201%262&cnpj=11.222.333%2F0001-81"
                         "&CNPJConsCad=12345678000195&UF=SP");
    EXPECT_EQ(rq.header("encode"), "true");
    EXPECT_EQ(rq.header("cnpj"), "11.222.333/0001-81");
    EXPECT_EQ(rq.header("grupo"), "grupo 1&2");
    EXPECT_EQ(rq.header("Authorization"), "Basic " + QByteArray("usuario:s3cr3t!").toBase64());

    // a line break in a header value is refused before anything is sent
    exec(QStringLiteral("UPDATE TORQA_NFE.PARAMETROS SET EDOC_GRUPO = 'a' || CHR(13) || CHR(10) || 'X-Injected: 1'"));
    exec(QStringLiteral("DELETE FROM TORQA.CACHE_CADASTRO"));
    EXPECT_EQ(consulta(), kNaoConsultado);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Sefaz, NothingToAskGivesMinusOneWithoutARequest) {
    LocalHttpServer server(responde(Resposta("111", {Bloco("900", "1")})));
    EXPECT_EQ(consulta(), kSemConsulta);  // no settings for the company
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "Parametros NFE não configurado para a empresa");
    aponta(server);
    setting(QStringLiteral("Network/AllowBasicOverHttp"), QStringLiteral("1"));
    EXPECT_EQ(consulta(QStringLiteral("123.456.789-09")), kSemConsulta);  // not a CNPJ
    EXPECT_EQ(consulta(kCnpj, QStringLiteral("EX")), kSemConsulta);      // foreign
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Sefaz, FailuresToAskGiveTwoWithTheReasonAndNoCacheRow) {
    const QString bom = Resposta("111", {Bloco("900", "1")});
    struct Caso {
        const char* nome;
        LocalHttpServer::Handler handler;
        const char* motivo;  // part of MotivoRetorno
    };
    const Caso casos[] = {
        {"401", responde(QStringLiteral("<html>login</html>"), 401), "HTTP 401"},
        {"500 with a registry-like body", responde(bom, 500), "HTTP 500"},
        {"error answer", responde(QStringLiteral("EspdManNFeException|Falha; no EXCEPTION servidor")), "Falha no  servidor"},
        {"stall past the time-out", responde(bom, 200, 3000), "127.0.0.1"},
        {"oversized", responde(QString(1100 * 1024, QLatin1Char('x'))), "exceeds"},
        {"unknown charset",
         [bom](const SeenRequest&) {
             Reply r;
             r.body = bom.toUtf8();
             r.headers = {{"Content-Type", "text/xml; charset=ebcdic"}};
             return r;
         },
         "ebcdic"},
        {"redirect to another host",
         [](const SeenRequest&) {
             Reply r;
             r.status = 302;
             r.headers = {{"Location", "http://localhost:1/x"}};
             return r;
         },
         "another host"},
    };
    setting(QStringLiteral("Network/AllowBasicOverHttp"), QStringLiteral("1"));
    setting(QStringLiteral("Sefaz/ReadTimeoutMs"), QStringLiteral("500"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        LocalHttpServer server(c.handler);
        aponta(server);
        EXPECT_EQ(consulta(), kNaoConsultado);
        EXPECT_TRUE(sefaz->XMLCadastro.MotivoRetorno.contains(QString::fromUtf8(c.motivo))) << sefaz->XMLCadastro.MotivoRetorno.toStdString();
        EXPECT_FALSE(sefaz->XMLCadastro.MotivoRetorno.contains(QStringLiteral("s3cr3t!")));
        EXPECT_EQ(count(QStringLiteral("TORQA.CACHE_CADASTRO")), 0);
    }
    // nothing listening
    int porta = 0;
    {
        LocalHttpServer server(responde(bom));
        porta = server.port();
        aponta(server);
    }
    EXPECT_EQ(consulta(), kNaoConsultado);
    // the password is never in the reason, even when the peer echoes it
    LocalHttpServer eco(responde(QStringLiteral("EXCEPTION senha s3cr3t! recusada")));
    aponta(eco);
    EXPECT_EQ(consulta(), kNaoConsultado);
    EXPECT_FALSE(sefaz->XMLCadastro.MotivoRetorno.contains(QStringLiteral("s3cr3t!")));
    EXPECT_FALSE(sefaz->XMLCadastro.XML.contains(QStringLiteral("s3cr3t!")));
    (void)porta;
}

TEST_F(Sefaz, TlsPeerIsVerified) {
    const nettest::TestCertificates certs;
    const QString bom = Resposta("111", {Bloco("900", "1")});
    {
        LocalHttpServer proprio(responde(bom), certs.selfSigned());
        aponta(proprio, true);
        setting(QStringLiteral("Network/CaFile"), certs.caFile());
        EXPECT_EQ(consulta(), kNaoConsultado);
        EXPECT_TRUE(proprio.requests().empty());
    }
    LocalHttpServer server(responde(bom), certs.server());
    aponta(server, true);
    setting(QStringLiteral("Network/CaFile"), QString());
    EXPECT_EQ(consulta(), kNaoConsultado);  // the system's CAs do not know the test CA
    setting(QStringLiteral("Network/CaFile"), certs.caFile());
    EXPECT_EQ(consulta(), kHabilitado);  // https: credentials go without the http setting
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].header("Authorization"), "Basic " + QByteArray("usuario:s3cr3t!").toBase64());
}

TEST_F(Sefaz, DayCacheAgedByTheServerClock) {
    const QString bom = Resposta("111", {Bloco("900", "1")});
    LocalHttpServer server(responde(bom));
    aponta(server);
    setting(QStringLiteral("Network/AllowBasicOverHttp"), QStringLiteral("1"));
    ASSERT_EQ(consulta(), kHabilitado);
    ASSERT_EQ(count(QStringLiteral("TORQA.CACHE_CADASTRO WHERE CNPJ = '12345678000195' AND UF = 'SP'")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT DATA FROM TORQA.CACHE_CADASTRO")).toFloat(), serverNow);

    serverNow += 0.9;  // still within the day: answered from the cache, nothing sent
    EXPECT_EQ(consulta(), kHabilitado);
    EXPECT_EQ(sefaz->XMLCadastro.Nome, "Nome 900");
    EXPECT_EQ(server.requests().size(), 1u);

    serverNow += 0.2;  // older than a day: asked again, the row replaced
    EXPECT_EQ(consulta(), kHabilitado);
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(count(QStringLiteral("TORQA.CACHE_CADASTRO")), 1);

    // a cached row without cStat is ignored; a store drops rows from before the day before yesterday
    exec(QStringLiteral("UPDATE TORQA.CACHE_CADASTRO SET XML = '<retConsCad/>'"));
    exec(QStringLiteral("INSERT INTO TORQA.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES ('99999999000199', 'PR', "
                        "'<cStat>111</cStat>', SYSDATE - 3)"));
    EXPECT_EQ(consulta(), kHabilitado);
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(count(QStringLiteral("TORQA.CACHE_CADASTRO")), 1);

    // longer than 4000 characters: evaluated, not kept
    exec(QStringLiteral("DELETE FROM TORQA.CACHE_CADASTRO"));
    LocalHttpServer longo(responde(Resposta("111", {Bloco("900", "0")}) + QString(4000, QLatin1Char(' '))));
    aponta(longo);
    EXPECT_EQ(consulta(), kNaoHabilitado);
    EXPECT_EQ(count(QStringLiteral("TORQA.CACHE_CADASTRO")), 0);
}

TEST_F(Sefaz, CacheStoreJoinsTheCallersTransaction) {
    LocalHttpServer server(responde(Resposta("111", {Bloco("900", "1")})));
    aponta(server);
    setting(QStringLiteral("Network/AllowBasicOverHttp"), QStringLiteral("1"));
    {
        db::TransactionScope salvar(dm->Database1);
        EXPECT_EQ(consulta(), kHabilitado);
        EXPECT_EQ(count(QStringLiteral("TORQA.CACHE_CADASTRO")), 1);
    }  // rolled back
    EXPECT_EQ(count(QStringLiteral("TORQA.CACHE_CADASTRO")), 0);
}

TEST_F(Sefaz, OccurrenceAndBlockRows) {
    base::PinnedClock relogio(base::EncodeDate(2026, 12, 18) + 0.5);
    RegistraConsultaSefaz({10, QStringLiteral("12.345.678/0001-95"), QStringLiteral("<a>\n<b/>\r\n</a>"),
                           kHistoricoConsultaAutomatica, false, true});
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 10 AND TIPO_CONSULTA = 'Z' "
                                   "AND TIPO_OCORRENCIA = 0 AND USUARIO = USER AND DATA = SYSDATE AND DATA_CRIACAO = SYSDATE "
                                   "AND HISTORICO = 'Consulta Automática Sefaz'")),
              1);
    EXPECT_EQ(value(QStringLiteral("SELECT NOME_ARQUIVO FROM TORQA_FIN.OCORRENCIA_CLIENTE")).toString(),
              "12.345.678/0001-9518122026.xml");
    EXPECT_EQ(value(QStringLiteral("SELECT ARQUIVO FROM TORQA_FIN.OCORRENCIA_CLIENTE")).toString(),
              "<a>\r\n<b/>\r\n</a>\r\n");
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = 10 AND TIPO = 'B' "
                                   "AND TIPO_MOTIVO = 7 AND MOTIVO = 'NEGATIVADO - INATIVO NA SEFAZ' AND DATA = SYSDATE "
                                   "AND USUARIO = USER")),
              1);
    // the shipping check's form: no answer, no file
    RegistraConsultaSefaz({10, QStringLiteral("x"), QString(), QStringLiteral("H"), true, false});
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.OCORRENCIA_CLIENTE WHERE NOME_ARQUIVO IS NULL AND ARQUIVO IS NULL")), 1);
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE")), 1);
    // inside a save that rolls back, both go
    {
        db::TransactionScope salvar(dm->Database1);
        RegistraConsultaSefaz({10, QStringLiteral("x"), QStringLiteral("r"), kHistoricoConsultaAutomatica, false, true});
    }
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.OCORRENCIA_CLIENTE")), 2);
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE")), 1);
    EXPECT_EQ(SituacaoDoResultado(kHabilitado), QLatin1Char('H'));
    EXPECT_EQ(SituacaoDoResultado(kSemConsulta), QLatin1Char('H'));
    EXPECT_EQ(SituacaoDoResultado(kNaoHabilitado), QLatin1Char('B'));
    EXPECT_EQ(SituacaoDoResultado(kNaoConsultado), QLatin1Char('N'));
}

}  // namespace
