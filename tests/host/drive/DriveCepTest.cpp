// The postal-code search driven by erp-host drive against a scripted postal peer over HTTPS
// (the tests' own certificate authority): the search by address fills the grid, the row chosen
// is looked up and its city and CEP written; leaving without OK looks nothing up.
#include "tests/host/drive/DriveFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using nettest::LocalHttpServer;
using nettest::Reply;
using nettest::SeenRequest;

QByteArray Item(const char* cep, const char* endereco) {
    const auto texto = [](const char* nome, const char* valor) {
        return QByteArray("<") + nome + " xsi:type=\"xsd:string\">" + valor + "</" + nome + ">";
    };
    return "<item xsi:type=\"NS2:CepStruct\">" + texto("cod_munic", "4204202") + texto("cep", cep) + texto("endereco", endereco) +
           texto("uf", "SC") + texto("nome_munic", "Chapecó") + texto("bairro", "Centro") + "</item>";
}

// ConsultaEndereco: two streets; ConsultaCep: the one asked.
Reply Responde(const SeenRequest& rq) {
    const QByteArray acao = rq.header("SOAPAction");
    const QByteArray op = acao.mid(acao.indexOf('#') + 1).chopped(1);
    const QByteArray itens = op == "ConsultaEndereco" ? Item("89801001", "Rua Marechal Deodoro") + Item("89801000", "Avenida Getúlio Vargas")
                             : rq.body.contains(">89801000<") ? Item("89801000", "Avenida Getúlio Vargas")
                                                              : QByteArray();
    Reply r;
    r.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    r.body = "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
             "<SOAP-ENV:Body><NS1:" + op + "Response xmlns:NS1=\"urn:U_SDM-ISDMCep\" xmlns:NS2=\"urn:ActionWebService\">"
             "<return xsi:type=\"SOAP-ENC:Array\">" + itens + "</return></NS1:" + op + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return r;
}

class DriveCep : public drivetest::Drive {
protected:
    void SetUp() override {
        Drive::SetUp();
        peer = std::make_unique<LocalHttpServer>(Responde, certs.server());
        base::Settings s(settingsPath);
        s.setValue(QStringLiteral("Services/CepHost"), peer->url(QString()));
        s.setValue(QStringLiteral("Services/CaFile"), certs.caFile());
        s.setValue(QStringLiteral("Services/CepHashAut"), QStringLiteral("valor-da-instalacao"));
    }
    nettest::TestCertificates certs;
    std::unique_ptr<LocalHttpServer> peer;
};

TEST_F(DriveCep, SearchChooseAndLookUp) {
    const drivetest::CommandResult r = drive(QStringLiteral("cep_pesquisa.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    // the grid as shown, the typed texts in upper case
    EXPECT_TRUE(r.out.contains(QStringLiteral("edtEnd\tTEdit\tenabled\tMARECHAL"))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QLatin1String("valor-da-instalacao")));
    ASSERT_GE(peer->requests().size(), 2u);
    EXPECT_TRUE(peer->requests()[0].body.contains("<limit i:type=\"xs:int\">5</limit>")) << peer->requests()[0].body.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT C.CEP, C.LOGRADOURO, D.DESCRICAO, D.UF, D.CODIGO_MUNICIPIO_IBGE FROM TORQA_FIN.CEP C, TORQA_FIN.CIDADE D "
                                  "WHERE D.ID_CIDADE = C.CODIGO_CIDADE AND C.CEP LIKE '89801%'")),
              QStringLiteral("CEP\tLOGRADOURO\tDESCRICAO\tUF\tCODIGO_MUNICIPIO_IBGE\n89801-000\tAvenida Getúlio Vargas\tChapecó\tSC\t4204202\n"));
}

}  // namespace
