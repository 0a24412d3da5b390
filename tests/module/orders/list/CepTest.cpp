// The postal-code lookup against a scripted loopback peer over HTTPS (the tests' own certificate
// authority): the records it answers, what reaches TORQA_FIN.CIDADE and TORQA_FIN.CEP, every way
// the service can fail, the search by address and the registry dialog's factory.
#include "module/orders/list/ConsultaCEP.h"
#include "module/orders/list/U_CEP.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DBGrid.h"
#include "tests/module/framework/ErpFixture.h"
#include "tests/support/LocalHttpServer.h"

#include <QRegularExpression>

using base::Variant;
using nettest::LocalHttpServer;
using nettest::Reply;
using nettest::SeenRequest;

namespace {

// The envelope is kept in two halves so that an answer and a fault can share it: Resposta and
// Falha each put their own body between kAbre and kFecha.
const QByteArray kAbre =
    "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>";
const QByteArray kFecha = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
// SetUp stores this value in the settings. The tests expect it in the request's pHashAut and
// expect it to be absent from error messages.
const QString kHash = QStringLiteral("h4sh-da-instalacao");

struct Registro {
    const char *cod_munic, *cep, *endereco, *uf, *nome_munic, *bairro;
};

// Two streets of the same city with different CEPs. Sending both shows whether the lookup stores
// more than the first record, since the second would leave a row 89801-001.
const Registro kChapeco{"4204202", "89801000", "Avenida Getúlio Vargas", "SC", "Chapecó", "Centro"};
const Registro kChapeco2{"4204202", "89801001", "Rua Marechal Deodoro", "SC", "Chapecó", "Centro"};

// The value goes in unescaped, so a record containing '<' or '&' would make the answer invalid XML
// and test something else.
QByteArray Texto(const char* nome, const char* valor) {
    return QByteArray("<") + nome + " xsi:type=\"xsd:string\">" + valor + "</" + nome + ">";
}

// The operation's answer: an rpc/encoded array of CepStruct.
QByteArray Resposta(const QByteArray& operacao, const std::vector<Registro>& registros) {
    QByteArray itens;
    for (const Registro& r : registros)
        itens += "<item xsi:type=\"NS2:CepStruct\">" + Texto("cod_munic", r.cod_munic) + Texto("cep", r.cep) + Texto("endereco", r.endereco) +
                 Texto("uf", r.uf) + Texto("nome_munic", r.nome_munic) + Texto("bairro", r.bairro) + "</item>";
    // The response element takes its name from the operation asked for, so the same function
    // answers both ConsultaCep and ConsultaEndereco. The arrayType states the number of items: two
    // records give "CepStruct[2]", none gives "CepStruct[0]" with an empty return element.
    return kAbre + "<NS1:" + operacao + "Response xmlns:NS1=\"urn:U_SDM-ISDMCep\" xmlns:NS2=\"urn:ActionWebService\">" +
           "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:CepStruct[" + QByteArray::number(qsizetype(registros.size())) + "]\">" +
           itens + "</return></NS1:" + operacao + "Response>" + kFecha;
}

// The status is a parameter because the failure cases pair a body with an HTTP error, such as a
// fault with 500.
Reply Xml(const QByteArray& corpo, int status = 200) {
    Reply r;
    r.status = status;
    r.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    r.body = corpo;
    return r;
}

QByteArray Falha(const QString& texto) {
    return kAbre + "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>" + texto.toUtf8() + "</faultstring></SOAP-ENV:Fault>" +
           kFecha;
}

// The operation a request asks for (ConsultaCep, ConsultaEndereco).
QByteArray Operacao(const SeenRequest& rq) {
    // The header value is quoted and ends with the operation after '#'. The length leaves out the
    // closing quote: for "u#Abc" with its quotes, size is 7 and '#' is at 2, so three characters
    // are taken from position 3, giving Abc.
    const QByteArray a = rq.header("SOAPAction");
    const int i = a.indexOf('#');
    return i < 0 ? QByteArray() : a.mid(i + 1, a.size() - i - 2);
}

// Reads the text of the first element with this name, whatever attributes its opening tag has. A
// missing element gives an empty string, just as an empty one does, and XML entities are not
// decoded.
QString Elemento(const QByteArray& corpo, const char* nome) {
    const QRegularExpression re(QStringLiteral("<%1[^>]*>([^<]*)</%1>").arg(QString::fromLatin1(nome)));
    return re.match(QString::fromUtf8(corpo)).captured(1);
}

// Each test gets a peer of its own on the loopback address, and the lookup finds it through the
// settings file. SetUp writes what stays the same for a whole test; peer() writes the address, and
// can be called again to replace the peer.
class Cep : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        base::Settings s(settingsPath);
        // The peer's certificate is signed by the tests' own authority, which the client must be
        // told to accept or every HTTPS call would fail.
        s.setValue(QStringLiteral("Services/CaFile"), certs.caFile());
        s.setValue(QStringLiteral("Services/CepHashAut"), kHash);
    }
    // The peer answering with `handler`, the settings pointing at it.
    void peer(LocalHttpServer::Handler handler, bool confiavel = true) {
        // With `confiavel` false the peer shows a self-signed certificate that the configured
        // authority did not issue. Each call makes a new server, so its list of requests starts
        // empty and the counts in a test refer to the latest peer.
        server = std::make_unique<LocalHttpServer>(std::move(handler), confiavel ? certs.server() : certs.selfSigned());
        // The address comes from the server object, so the setting can be written only once the
        // server exists.
        base::Settings(settingsPath).setValue(QStringLiteral("Services/CepHost"), server->url(QString()));
    }
    void responde(std::vector<Registro> registros) {
        // The records are captured by copy because the handler runs on later requests, after this
        // function has returned.
        peer([registros](const SeenRequest& rq) { return Xml(Resposta(Operacao(rq), registros)); });
    }
    // Turns a result into one string to compare: '|' between columns, a line break between rows
    // and "null" for a null. An extra row therefore makes the comparison fail too. No order is
    // added, so a select with several rows needs its own ORDER BY.
    QString linhas(const QString& select) {
        QStringList out;
        for (const auto& row : exec(select).resultSet.rows) {
            QStringList cols;
            for (const Variant& v : row) cols << (v.isNull() ? QStringLiteral("null") : v.toString());
            out << cols.join(QLatin1Char('|'));
        }
        return out.join(QLatin1Char('\n'));
    }
    double cidadeChapeco() {
        return value(QStringLiteral("SELECT ID_CIDADE FROM TORQA_FIN.CIDADE WHERE DESCRICAO = 'Chapecó'")).toFloat();
    }

    nettest::TestCertificates certs;
    std::unique_ptr<LocalHttpServer> server;
};

// One lookup is followed from the request to the two tables, over the combinations of known and
// unknown city and CEP. The rule is to add what is missing and leave existing rows alone.
TEST_F(Cep, ACepFoundCompletesTheCityAndCepTables) {
    struct Caso {
        const char* nome;
        const char* pedido;      // as typed
        bool cidadeConhecida;    // "Chapecó"/SC already a city
        bool cepConhecido;       // 89801-000 already a CEP (with another street)
    } casos[] = {
        {"new city, with hyphen", "89801-000", false, false},
        {"new city, without hyphen", "89801000", false, false},
        {"known city", "89801-000", true, false},
        {"known CEP", "89801000", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so the rows of the previous round must go first. The CEP
        // rows are deleted before the city because they hold its id in CODIGO_CIDADE.
        exec(QStringLiteral("DELETE FROM TORQA_FIN.CEP WHERE CEP LIKE '89801%'"));
        exec(QStringLiteral("DELETE FROM TORQA_FIN.CIDADE WHERE DESCRICAO = 'Chapecó'"));
        if (c.cidadeConhecida)
            exec(QStringLiteral("INSERT INTO TORQA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (777, 'Chapecó', 'SC', 4204202)"));
        if (c.cepConhecido)
            exec(QStringLiteral("INSERT INTO TORQA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('89801-000', 'Rua Antiga', 777, 'Velho')"));
        // Counted after the case's own inserts, so a known city must leave the number as it is and
        // a new one must raise it by exactly one.
        const int cidades = count(QStringLiteral("TORQA_FIN.CIDADE"));
        responde({kChapeco, kChapeco2});

        TF_CEP f;
        EXPECT_EQ(f.Consulta(QString::fromLatin1(c.pedido)), cep::kEncontrado);
        // the service is asked for the eight digits, with the installation's value and pInfo
        ASSERT_EQ(server->requests().size(), 1u);
        // The case "89801-000" and the case "89801000" must both arrive as the same eight digits.
        const QByteArray corpo = server->requests().front().body;
        EXPECT_EQ(Elemento(corpo, "cep"), QStringLiteral("89801000"));
        EXPECT_EQ(Elemento(corpo, "pHashAut"), kHash);
        // The first four parts of pInfo may be empty in a test environment, but UC must have at
        // least one character and no blanks, and must close the text.
        EXPECT_TRUE(Elemento(corpo, "pInfo").contains(QRegularExpression(QStringLiteral("^SR:.* CL:.* DB:.* U:.* UC:\\S+$"))))
            << Elemento(corpo, "pInfo").toStdString();
        // the first record, the CEP hyphenated
        EXPECT_EQ(f.Dados.CEP, QStringLiteral("89801-000"));
        EXPECT_EQ(f.Dados.Endereco, QStringLiteral("Avenida Getúlio Vargas"));
        EXPECT_EQ(f.Dados.Municipio, QStringLiteral("Chapecó"));
        EXPECT_EQ(f.Dados.CodigoMunicipio, QStringLiteral("4204202"));

        // The id is read back from the table and compared with the one in Dados, so the caller is
        // known to receive the id of the stored city. A known city must keep its 777.
        const double id = cidadeChapeco();
        EXPECT_EQ(f.Dados.IDCidade, id);
        if (c.cidadeConhecida) {
            EXPECT_EQ(id, 777);
            EXPECT_EQ(count(QStringLiteral("TORQA_FIN.CIDADE")), cidades);
        } else {
            EXPECT_EQ(count(QStringLiteral("TORQA_FIN.CIDADE")), cidades + 1);
            // CODIGO and ID_CIDADE of a new city must be equal. Their difference is checked
            // because the generated number itself is not known beforehand, and 0 proves both at
            // once.
            EXPECT_EQ(linhas(QStringLiteral("SELECT CODIGO - ID_CIDADE, UF, CODIGO_MUNICIPIO_IBGE FROM TORQA_FIN.CIDADE WHERE DESCRICAO = 'Chapecó'")),
                      QStringLiteral("0|SC|4204202"));
        }
        // only the first record is written; a known CEP is left as it is
        EXPECT_EQ(linhas(QStringLiteral("SELECT CEP, LOGRADOURO, BAIRRO, CODIGO_CIDADE FROM TORQA_FIN.CEP WHERE CEP LIKE '89801%'")),
                  c.cepConhecido ? QStringLiteral("89801-000|Rua Antiga|Velho|777")
                                 : QStringLiteral("89801-000|Avenida Getúlio Vargas|Centro|%1").arg(id));
    }
}

// Whatever goes wrong, Consulta reports kErro instead of throwing, clears Dados and leaves both
// tables with the same number of rows. The first three answers are well-formed XML and fail on the
// record's content; the rest fail in the service or the connection.
TEST_F(Cep, FailuresAnswerNineAndWriteNothing) {
    const Registro semUf{"4204202", "89801000", "Avenida Getúlio Vargas", "XX", "Chapecó", "Centro"};
    const Registro cepCurto{"4204202", "8980100", "Avenida Getúlio Vargas", "SC", "Chapecó", "Centro"};
    const Registro municipioVazio{"4204202", "89801000", "Avenida Getúlio Vargas", "SC", "", "Centro"};
    struct Caso {
        const char* nome;
        LocalHttpServer::Handler handler;
        bool confiavel = true;
        const char* timeoutMs = "";  // Services/CepTimeoutMs
    };
    // Builds a handler that holds its own copy of the records, since the table of cases outlives
    // this call's argument.
    const auto registros = [](std::vector<Registro> r) {
        return [r](const SeenRequest& rq) { return Xml(Resposta(Operacao(rq), r)); };
    };
    const Caso casos[] = {
        {"unknown state", registros({semUf})},
        {"CEP of seven digits", registros({cepCurto})},
        {"empty city name", registros({municipioVazio})},
        {"fault", [](const SeenRequest&) { return Xml(Falha(QStringLiteral("Hash inválido")), 500); }},
        {"not XML", [](const SeenRequest&) { return Xml("<html>erro</html>", 502); }},
        {"stall past the time-out",
         [](const SeenRequest& rq) {
             // The record itself is sound and would be stored if it were accepted. The delay of
             // 5000 ms against a time-out of 1000 ms is what makes the case fail.
             Reply r = Xml(Resposta(Operacao(rq), {kChapeco}));
             r.delayMs = 5000;
             return r;
         },
         true, "1000"},
        {"unknown certificate", registros({kChapeco}), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        peer(c.handler, c.confiavel);
        // Written in every round, so the short time-out of the stall case does not carry over to
        // the certificate case after it.
        base::Settings(settingsPath).setValue(QStringLiteral("Services/CepTimeoutMs"), QString::fromLatin1(c.timeoutMs));
        const int cidades = count(QStringLiteral("TORQA_FIN.CIDADE"));
        const int ceps = count(QStringLiteral("TORQA_FIN.CEP"));
        TF_CEP f;
        f.Dados.CEP = QStringLiteral("00000-000");  // nothing of an earlier answer is kept
        EXPECT_EQ(f.Consulta(QStringLiteral("89801-000")), cep::kErro);
        EXPECT_EQ(f.Dados.CEP, QString());
        // A city id left over here could be saved by a caller as if the lookup had succeeded.
        EXPECT_EQ(f.Dados.IDCidade, 0);
        EXPECT_EQ(count(QStringLiteral("TORQA_FIN.CIDADE")), cidades);
        EXPECT_EQ(count(QStringLiteral("TORQA_FIN.CEP")), ceps);
        if (!c.confiavel) {
            EXPECT_TRUE(server->requests().empty());  // refused before anything was sent
        }
        server.reset();
    }
}

TEST_F(Cep, NotFoundAndCepsThatAreNotAsked) {
    // A valid answer with no records means "not found", which is a different result from the
    // failures above.
    responde({});
    TF_CEP f;
    EXPECT_EQ(f.Consulta(QStringLiteral("89801-000")), cep::kNaoEncontrado);
    EXPECT_EQ(server->requests().size(), 1u);
    // Text that does not come down to eight digits gives the same result as an unknown CEP, but
    // without a call. The request count staying at 1 is what tells the two apart.
    for (const char* ruim : {"8980-1000x", "8980100", "", "89801-0000"}) {
        EXPECT_EQ(f.Consulta(QString::fromLatin1(ruim)), cep::kNaoEncontrado) << ruim;
    }
    EXPECT_EQ(server->requests().size(), 1u);  // none of them asked
}

// A failure of the CEP's row after the city's: neither stays.
TEST_F(Cep, TheCityAndTheCepAreWrittenTogether) {
    // The trigger refuses the CEP row after the city has been inserted, which is the point where a
    // half-finished write would show. Both inserts must share one transaction for the city count
    // to stay unchanged.
    exec(QStringLiteral("CREATE TRIGGER TORQA_FIN.TG_CEP_RECUSA BEFORE INSERT ON TORQA_FIN.CEP FOR EACH ROW\n"
                        "BEGIN\n  RAISE_APPLICATION_ERROR(-20001, 'CEP recusado');\nEND;"));
    responde({kChapeco});
    const int cidades = count(QStringLiteral("TORQA_FIN.CIDADE"));
    TF_CEP f;
    EXPECT_EQ(f.Consulta(QStringLiteral("89801000")), cep::kErro);
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.CIDADE")), cidades);
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.CEP WHERE CEP = '89801-000'")), 0);
    // the connection is not left inside a transaction: a later write commits as usual
    exec(QStringLiteral("DROP TRIGGER TORQA_FIN.TG_CEP_RECUSA"));
    // The same form is used again. This lookup has to insert the city as well, because the first
    // attempt's city was rolled back.
    EXPECT_EQ(f.Consulta(QStringLiteral("89801000")), cep::kEncontrado);
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.CEP WHERE CEP = '89801-000'")), 1);
}

TEST_F(Cep, TheSearchFillsTheGridAndTheChoiceIsLookedUp) {
    // The two operations get different answers: the search by address returns two rows, and the
    // lookup that follows returns just the chosen one.
    peer([](const SeenRequest& rq) {
        return Xml(Resposta(Operacao(rq), Operacao(rq) == "ConsultaEndereco" ? std::vector<Registro>{kChapeco2, kChapeco} : std::vector<Registro>{kChapeco2}));
    });
    TF_CEP f;
    // The script is registered before Pesquisa because the form opens modally inside that call,
    // and the steps run while it is open.
    modal.Expect(QStringLiteral("F_CEP"), [this](ui::TForm& form) {
        auto& cepForm = static_cast<TF_CEP&>(form);
        cepForm.edtEnd->SetText(QStringLiteral("MARECHAL"));
        cepForm.edtMunic->SetText(QStringLiteral("CHAPECO"));
        cepForm.edtUf->SetText(QStringLiteral("SC"));
        cepForm.spnLimite->SetValue(5);
        cepForm.Pesquisar1->Click();
        // Taken straight after the click, so the last request is the search; the lookup of the
        // choice comes later, when the form has closed.
        const SeenRequest rq = server->requests().back();
        EXPECT_EQ(Operacao(rq), QByteArray("ConsultaEndereco"));
        EXPECT_EQ(Elemento(rq.body, "endereco"), QStringLiteral("MARECHAL"));
        EXPECT_EQ(Elemento(rq.body, "nome_munic"), QStringLiteral("CHAPECO"));
        EXPECT_EQ(Elemento(rq.body, "limit"), QStringLiteral("5"));
        ASSERT_EQ(cepForm.cxGrid1->RowCount(), 2);
        // The grid keeps the order of the answer, so kChapeco2 is row 0. The CEP is shown with its
        // hyphen although the service sent "89801001".
        EXPECT_EQ(cepForm.cxGrid1->CellText(0, 0), QStringLiteral("89801-001"));
        EXPECT_EQ(cepForm.cxGrid1->CellText(1, 1), QStringLiteral("Avenida Getúlio Vargas"));
        EXPECT_EQ(cepForm.cxGrid1->CellText(0, 3), QStringLiteral("Chapecó"));
        cepForm.cxGrid1DBTableView1DblClick(cepForm.cxGrid1);  // the first row, as the OK button
    });
    // Choosing a row does not store the search's record directly. Pesquisa asks the service again
    // for that CEP, which is why the last request carries "89801001" and the CEP table gains its
    // row.
    EXPECT_EQ(f.Pesquisa(), cep::kEncontrado);
    EXPECT_EQ(f.Dados.CEP, QStringLiteral("89801-001"));
    EXPECT_EQ(Elemento(server->requests().back().body, "cep"), QStringLiteral("89801001"));
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.CEP WHERE CEP = '89801-001'")), 1);

    // left without OK: -2, nothing asked
    const size_t pedidos = server->requests().size();
    // After a cancel there must be no second lookup, so the request count is compared with the one
    // taken just before.
    modal.Expect(QStringLiteral("F_CEP"), [](ui::TForm& form) { static_cast<TF_CEP&>(form).Cancela1->Click(); });
    EXPECT_EQ(f.Pesquisa(), -2);
    EXPECT_EQ(server->requests().size(), pedidos);
}

// The search's failures reach the error dialog without the installation's value.
TEST_F(Cep, SearchErrorsNeverShowTheAuthenticationValue) {
    // The peer repeats the authentication value inside its own fault text. The value must be taken
    // out of the message while the useful word "recusado" stays.
    peer([](const SeenRequest&) { return Xml(Falha(QStringLiteral("Hash ") + kHash + QStringLiteral(" recusado")), 500); });
    TF_CEP f;
    try {
        // The handler is called directly so that its exception reaches the test rather than an
        // error dialog.
        f.B_LocalizaClick(nullptr);
        FAIL() << "no error";
    } catch (const base::Exception& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("recusado"))) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(kHash)) << e.Message().toStdString();
    }
}

TEST_F(Cep, TheRegistryDialogGetsThePostalForm) {
    responde({kChapeco});
    // The factory is shared by the whole process. The previous one is kept and put back at the
    // end, so later tests are not affected by this one.
    const FabricaConsultaCEP anterior = DefineFabricaConsultaCEP({});
    // Without a factory, NovaConsultaCEP still returns an object, whose lookup answers kErro. The
    // caller needs no null check.
    EXPECT_EQ(NovaConsultaCEP()->Consulta(QStringLiteral("89801000")), cep::kErro);  // none registered
    RegistraConsultaCEP();
    const auto consulta = NovaConsultaCEP();
    EXPECT_EQ(consulta->Consulta(QStringLiteral("89801000")), cep::kEncontrado);
    EXPECT_EQ(consulta->Dados().Bairro, QStringLiteral("Centro"));
    // Through the interface, too, the id must be that of the city row just written.
    EXPECT_EQ(consulta->Dados().IDCidade, cidadeChapeco());
    DefineFabricaConsultaCEP(anterior);
}

}  // namespace
