// The contracts and requests of the smaller SOAP services, by their descriptions: every contract
// round-trips fully populated and empty and validates against the checked-in schemas; every
// operation's populated request validates against its service schema, with its SOAP action; the
// members the services' types write always, in order and under their odd spellings.
#include "ApisulLog.h"
#include "U_AverbacaoSeguroATM.h"
#include "U_RoterizacaoVisilogWS.h"
#include "WSIntegracaoRavex.h"
#include "WSIntegracaoSafeTrace.h"
#include "WS_MDE.h"
#include "WS_PamCard.h"
#include "platform/soap/Registry.h"
#include "tests/module/cargo/LoadsTestSupport.h"
#include "tests/module/services/SoapTestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace soap;
using servicestest::Services;

class SoapContracts : public ::testing::Test {
protected:
    void SetUp() override { servicestest::ConfigureNamespaces(); }
};

// The element names directly inside the operation element of a request, in order.
QStringList Accessors(const QByteArray& envelope, const char* operation) {
    Reader r(envelope);
    r.ToRoot();
    QStringList names;
    while (r.NextChild()) {
        if (r.Name() != QLatin1String("Body")) { r.Skip(); continue; }
        while (r.NextChild()) {
            if (r.Name() != QLatin1String(operation)) { r.Skip(); continue; }
            while (r.NextChild()) {
                names << r.Name().toString();
                r.Skip();
            }
        }
    }
    return names;
}

TEST_F(SoapContracts, EveryContractRoundTripsFullyPopulatedAndEmpty) {
    std::set<const TypeInfo*> seen;
    int count = 0;
    for (const servicestest::Service& s : Services()) {
        for (int i = 0; i < s.types.typeCount; ++i) {
            const TypeInfo& t = *s.types.types[i];
            if (!seen.insert(&t).second) continue;
            ++count;
            SCOPED_TRACE(t.className);
            const QByteArray expected = loadstest::Populated(t);
            std::unique_ptr<TRemotable> object = t.create();
            Reader r(expected);
            ASSERT_TRUE(r.ToRoot());
            ReadContents(r, *object, t);
            EXPECT_EQ(WriteObject(*object, t.ns, t.name), expected);
            const QByteArray empty = WriteObject(*t.create(), t.ns, t.name);
            if (QByteArray(t.ns) == "urn:U_SDM" || QByteArray(t.ns) == "urn:ActionWebService") continue;  // SOAP-encoded: no literal schema
            // Its element name is the wrapper of the operation of the same name.
            if (QByteArray(t.name) == "sgrRetornaReservasCliente") continue;
            EXPECT_EQ(servicestest::ContractSchema().ValidateDocument(expected).toStdString(), "") << expected.left(3000).toStdString();
            EXPECT_EQ(servicestest::ContractSchema().ValidateDocument(empty).toStdString(), "") << empty.toStdString();
        }
    }
    // the request model, call arguments and results of the risk management, the trip monitoring's
    // types, the freight payment's two, the document manager's invoice and the postal record
    EXPECT_EQ(count, 44 + 31 + 2 + 1 + 1);
}

TEST_F(SoapContracts, EveryOperationsRequestValidatesWithItsAction) {
    const QString ravex = QString::fromUtf8(services::ravex::ns::k0);
    const std::map<QString, QString> actionPrefix = {
        {QStringLiteral("WSTransacional"), QString()},  // empty actions
        {QStringLiteral("LeitorCarnesWS"), QString()},
        {QStringLiteral("ISDM"), QStringLiteral("urn:U_SDM-ISDM#")},
        {QStringLiteral("ISDMCep"), QStringLiteral("urn:U_SDM-ISDMCep#")},
        {QStringLiteral("VisiLog_Rotas_PRO_WSSoap"), QStringLiteral("http://tempuri.org/")},
        {QStringLiteral("ATMWebSvrPortType"), QStringLiteral("urn:ATMWebSvr#")},
        {QStringLiteral("ISMP"), QStringLiteral("http://tempuri.org/ISMP/")},
        {QStringLiteral("SiviraFullWebServiceSoap"), ravex + QLatin1Char('/')},
    };
    for (const servicestest::Service& s : Services()) {
        if (s.port.binding != Binding::Soap) continue;
        const QString prefix = actionPrefix.at(QString::fromUtf8(s.port.name));
        for (int i = 0; i < s.port.operationCount; ++i) {
            const OperationInfo& op = s.port.operations[i];
            SCOPED_TRACE(std::string(s.port.name) + "." + op.name);
            const servicestest::Request rq = servicestest::PopulatedRequest(s.port, op);
            EXPECT_EQ(rq.action, prefix.isEmpty() ? QString() : prefix + QString::fromUtf8(op.name));
            if (s.requestXsd)
                EXPECT_EQ(servicestest::RequestSchema(s.requestXsd).ValidateBody(rq.xml).toStdString(), "") << rq.xml.left(3000).toStdString();
            else
                EXPECT_TRUE(rq.xml.contains("encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"")) << rq.xml.toStdString();
        }
    }
}

TEST_F(SoapContracts, OperationsSendTheirAccessorsInOrder) {
    const auto op = [](const InterfaceInfo& port, const char* name) { return *InvokeRegistry::FindOperation(port, QString::fromUtf8(name)); };
    // The cargo insurance's 49: login, password and code first.
    const QStringList averba = Accessors(servicestest::PopulatedRequest(services::atm::ATMWebSvrPortType::Port(),
                                                                        op(services::atm::ATMWebSvrPortType::Port(), "averbaATM")).xml, "averbaATM");
    ASSERT_EQ(averba.size(), 49);
    EXPECT_EQ(averba.mid(0, 4), (QStringList{"usuario", "senha", "codatm", "Serie"}));
    EXPECT_EQ(averba.mid(44), (QStringList{"CEPOrigem", "CEPDestino", "CNPJDDR", "MercadoriaNova", "TipoDeViagem"}));
    const auto& isdm = services::mde::ISDM::Port();
    EXPECT_TRUE(Accessors(servicestest::PopulatedRequest(isdm, op(isdm, "AS_GetProviderNames")).xml, "AS_GetProviderNames").isEmpty());
    // Out parameters do not travel; in-out ones do.
    EXPECT_EQ(Accessors(servicestest::PopulatedRequest(isdm, op(isdm, "AS_ApplyUpdates")).xml, "AS_ApplyUpdates"),
              (QStringList{"ProviderName", "Delta", "MaxErrors", "OwnerData"}));
    const auto& ismp = services::apisul::ISMP::Port();
    EXPECT_EQ(Accessors(servicestest::PopulatedRequest(ismp, op(ismp, "BuscaListaSMP")).xml, "BuscaListaSMP"), QStringList{"token"});
    const auto& sivira = services::ravex::SiviraFullWebServiceSoap::Port();
    EXPECT_EQ(Accessors(servicestest::PopulatedRequest(sivira, op(sivira, "Autenticar")).xml, "Autenticar"), (QStringList{"Login", "Senha"}));
}

TEST_F(SoapContracts, PointsTravelAfterTheTokenAsItemsOfTheModelNamespace) {
    services::apisul::ISMP ismp(MakeEndpoint({}));
    QByteArray sent;
    ismp.endpoint().transport = [&](const QByteArray& rq, const QString&) {
        sent = rq;
        return servicestest::Envelope("<InserePontoSMPResponse xmlns=\"http://tempuri.org/\"/>");
    };
    std::vector<std::unique_ptr<services::apisul::SMPPontoModeloIntegracao2>> pontos;
    pontos.push_back(std::make_unique<services::apisul::SMPPontoModeloIntegracao2>());
    pontos.back()->setCidade(QStringLiteral("Chapecó"));
    pontos.push_back(std::make_unique<services::apisul::SMPPontoModeloIntegracao2>());
    EXPECT_FALSE(ismp.InserePontoSMP(7, pontos, 123456789012LL));  // no result element: no result object
    sent.clear();
    ismp.endpoint().transport = [&](const QByteArray&, const QString&) {
        return servicestest::Envelope("<InserePontoSMPResponse xmlns=\"http://tempuri.org/\"><InserePontoSMPResult "
                                      "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:nil=\"true\"/></InserePontoSMPResponse>");
    };
    EXPECT_FALSE(ismp.InserePontoSMP(7, {}, 1));  // a nil result: none either
    ismp.endpoint().transport = [&](const QByteArray& rq, const QString&) {
        sent = rq;
        return servicestest::Envelope("<InserePontoSMPResponse xmlns=\"http://tempuri.org/\"/>");
    };
    ismp.InserePontoSMP(7, pontos, 123456789012LL);
    EXPECT_EQ(Accessors(sent, "InserePontoSMP"), (QStringList{"token", "listPontoSMP", "idSMP"}));
    const QRegularExpression item(QStringLiteral("<(\\w+):listPontoSMP xmlns:(\\w+)=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo\">"
                                                 "<\\2:SMPPontoModeloIntegracao><\\2:Cidade>Chapecó</\\2:Cidade></\\2:SMPPontoModeloIntegracao>"
                                                 "<\\2:SMPPontoModeloIntegracao/></\\1:listPontoSMP>"));
    EXPECT_TRUE(item.match(QString::fromUtf8(sent)).hasMatch()) << sent.toStdString();
    EXPECT_EQ(servicestest::RequestSchema("ApisulLog.xsd").ValidateBody(sent).toStdString(), "");
}

TEST_F(SoapContracts, ExtendedTypesWriteTheInheritedMembersFirst) {
    services::apisul::SMPPontoReprogramacaoModeloIntegracao2 p;
    p.setStatusPonto(2);
    p.setApelido(QStringLiteral("a"));
    p.setTempoPermanencia(30);
    const QByteArray xml = WriteObject(p, p.soapType.ns, p.soapType.name);
    EXPECT_LT(xml.indexOf("Apelido>"), xml.indexOf("TempoPermanencia>"));
    EXPECT_LT(xml.indexOf("TempoPermanencia>"), xml.indexOf("StatusPonto>"));
    EXPECT_EQ(p.soapType.memberCount, 24);
    services::apisul::RetornoInsereSMP2 r;
    QStringList order;
    for (int i = 0; i < r.soapType.memberCount; ++i) order << QString::fromUtf8(r.soapType.members[i].name);
    EXPECT_EQ(order, (QStringList{"MensagensErro", "TransacaoOk", "MensagensAviso", "MensagensSucesso", "AnoSMP", "IdSMP", "NumeroSMP"}));
    // A result without TransacaoOk leaves it false and not specified.
    const auto read = ReadObject<services::apisul::RetornoInsereSMP2>(
        "<RetornoInsereSMP xmlns=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno\">"
        "<MensagensErro xmlns=\"http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno\"><RetornoMensagem><Codigo>4</Codigo></RetornoMensagem></MensagensErro>"
        "<NumeroSMP>77</NumeroSMP></RetornoInsereSMP>");
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->TransacaoOk_Specified());
    EXPECT_EQ(read->NumeroSMP(), 77);
    ASSERT_EQ(read->MensagensErro().size(), 1u);
    EXPECT_EQ(read->MensagensErro()[0]->Codigo(), 4);
}

TEST_F(SoapContracts, MembersWithoutTheOptionalFlagAreAlwaysWritten) {
    using namespace services::ravex;
    struct Case {
        std::unique_ptr<TRemotable> object;
        QStringList always;  // the elements an empty object writes, in order
    };
    Case cases[] = {
        {std::make_unique<Viagem>(),
         {"EstimativaInicio", "EstimativaFim", "IdCliente", "IdEmbarcador", "IdUnidade", "IdCooperativa", "IdTransportadora", "TemperaturaMinima",
          "TemperaturaMaxima", "Peso", "Valor", "Cubagem", "ViagemPrioritaria", "QtdCaixas", "PossuiOrdemEspecial", "InicioCarregamento",
          "FimCarregamento", "InicioPreFrio"}},
        {std::make_unique<Transportadora>(), {"Unidade", "Cooperativa"}},
        {std::make_unique<Cliente>(), {"Latitude", "Longitude"}},
        {std::make_unique<Produto>(), {"Peso", "Cubagem", "Valor", "Status"}},
        {std::make_unique<Pessoa>(), {}},
        {std::make_unique<Motorista>(), {"DataAdmissao", "DataDemissao", "Ativo", "LicencaMotoristaVencimento", "DataLicenca", "TempoServico", "DataValidadeCNH"}},
    };
    for (const Case& c : cases) {
        const TypeInfo& t = c.object->typeInfo();
        SCOPED_TRACE(t.className);
        const QByteArray xml = WriteObject(*c.object, t.ns, t.name);
        Reader r(xml);
        r.ToRoot();
        QStringList names;
        while (r.NextChild()) {
            names << r.Name().toString();
            r.Skip();
        }
        EXPECT_EQ(names, c.always) << xml.toStdString();
        EXPECT_EQ(servicestest::ContractSchema().ValidateDocument(xml).toStdString(), "") << xml.toStdString();
    }
    // integers 0, Booleans false, nillable objects nil
    const QByteArray viagem = WriteObject(Viagem(), Viagem::soapType.ns, "Viagem");
    EXPECT_TRUE(viagem.contains("IdCliente>0</")) << viagem.toStdString();
    EXPECT_TRUE(viagem.contains("PossuiOrdemEspecial>false</"));
    const auto nil = [](const char* member) { return QRegularExpression(QStringLiteral(":%1 [^>]*nil=\"true\"/>").arg(QLatin1String(member))); };
    EXPECT_TRUE(nil("Peso").match(QString::fromUtf8(viagem)).hasMatch());
    // Spellings travel as written.
    EXPECT_TRUE(WriteObject(CoordenadaRoteiro(), CoordenadaRoteiro::soapType.ns, "CoordenadaRoteiro").contains("Orderm>0</"));
    ItemDevolucao d;
    EXPECT_TRUE(nil("CubagemDevolida").match(QString::fromUtf8(WriteObject(d, d.soapType.ns, "ItemDevolucao"))).hasMatch());
}

TEST_F(SoapContracts, ExecuteWritesContextAndFieldsOnlyWhenSet) {
    using namespace services::pamcard;
    WSTransacional ws(MakeEndpoint({}));
    QByteArray sent, reply;
    ws.endpoint().transport = [&](const QByteArray& rq, const QString&) {
        sent = rq;
        return reply;
    };
    const QByteArray ns = services::pamcard::ns::k0;
    reply = servicestest::Envelope("<p:executeResponse xmlns:p=\"" + ns + "\"><return><fields><key>viagem.id</key><value>42</value></fields>"
                                   "<fields><key>mensagem</key><value>ação</value></fields></return></p:executeResponse>");
    requestTO rq;
    auto result = ws.execute(&rq);
    EXPECT_TRUE(sent.contains("<a:execute xmlns:a=\"" + ns + "\"><arg0/></a:execute>")) << sent.toStdString();
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[1]->key(), QStringLiteral("mensagem"));
    EXPECT_EQ(result[1]->value(), QStringLiteral("ação"));

    rq.setcontext(QStringLiteral("FindCard"));
    std::vector<std::unique_ptr<fieldTO>> fields;
    for (const char* k : {"viagem.cartao.numero", "viagem.contratante.documento.numero"}) {
        fields.push_back(std::make_unique<fieldTO>());
        fields.back()->setkey(QString::fromUtf8(k));
        fields.back()->setvalue(QStringLiteral("1"));
    }
    rq.setfields(std::move(fields));
    reply = servicestest::Envelope("<p:executeResponse xmlns:p=\"" + ns + "\"><return/></p:executeResponse>");
    EXPECT_TRUE(ws.execute(&rq).empty());  // a reply without fields: an empty array
    EXPECT_TRUE(sent.contains("<arg0><context>FindCard</context><fields><key>viagem.cartao.numero</key><value>1</value></fields>"
                              "<fields><key>viagem.contratante.documento.numero</key><value>1</value></fields></arg0>"))
        << sent.toStdString();
    EXPECT_EQ(servicestest::RequestSchema("WS_PamCard.xsd").ValidateBody(sent).toStdString(), "");
}

TEST_F(SoapContracts, AChangedNamespaceSettingIsWhatTravels) {
    using namespace services;
    QByteArray sent;
    QString action;
    soap::Endpoint e;
    e.transport = [&](const QByteArray& rq, const QString& a) {
        sent = rq;
        action = a;
        return servicestest::Envelope("<getRotasResponse xmlns=\"http://visilog.example/ws/\"><getRotasResult>ok</getRotasResult></getRotasResponse>");
    };
    visilog::VisiLog_Rotas_PRO_WSSoap v(e);
    Namespaces::Configure(visilog::ns::k0, QStringLiteral("http://visilog.example/ws/"), QStringLiteral("Services/VisiLogNamespace"));
    EXPECT_EQ(v.getRotas(QStringLiteral("chave"), QStringLiteral("12"), {}, {}, QStringLiteral("2024-03-05")), QStringLiteral("ok"));
    EXPECT_EQ(action, QStringLiteral("http://visilog.example/ws/getRotas"));
    EXPECT_TRUE(sent.contains("xmlns:a=\"http://visilog.example/ws/\"")) << sent.toStdString();
    // The risk management declares the same default namespace and does not follow.
    EXPECT_STREQ(Namespaces::Actual(apisul::ns::k0), "http://tempuri.org/");

    // A placeholder namespace without its setting: the first call says which setting is missing.
    Namespaces::Configure(pamcard::ns::k0, {}, QStringLiteral("Services/PamCardNamespace"));
    pamcard::WSTransacional p(e);
    try {
        p.execute(nullptr);
        FAIL() << "sent without a namespace";
    } catch (const ESOAPError& ex) {
        EXPECT_TRUE(ex.Message().contains(QLatin1String("Services/PamCardNamespace"))) << ex.Message().toStdString();
    }
}

TEST_F(SoapContracts, TextThatXmlCannotCarryIsRefusedNamingTheElement) {
    services::safetrace::LeitorCarnesWS ws(MakeEndpoint(QStringLiteral("http://127.0.0.1:9/")));
    try {
        ws.xml(QStringLiteral("<caixas/>"), QStringLiteral("1\x01"), QStringLiteral("s"));
        FAIL() << "sent";
    } catch (const ESOAPError& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("'codigoEmpresa'"))) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(QLatin1String("<caixas/>")));
    }
}

// A reply of BuscaSMP whose point's document nests its own list until the document is `depth`
// elements deep.
QByteArray NestedReply(int depth) {
    const QByteArray m = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo";
    QByteArray open = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><BuscaSMPResponse xmlns=\"http://tempuri.org/\">"
                      "<BuscaSMPResult><SMP xmlns=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno\">"
                      "<m:Pontos xmlns:m=\"" + m + "\"><m:SMPPontoModeloIntegracao><m:Documentos>";
    QByteArray close = "</m:Documentos></m:SMPPontoModeloIntegracao></m:Pontos></SMP></BuscaSMPResult></BuscaSMPResponse></s:Body></s:Envelope>";
    int level = 8;  // Envelope .. Documentos
    bool item = true;
    while (level < depth) {
        const QByteArray name = item ? "m:SMPPontoDocumentoSMPModeloIntegracao" : "m:ListDocumentoSMP";
        open += "<" + name + ">";
        close.prepend("</" + name + ">");
        item = !item;
        ++level;
    }
    return open + close;
}

TEST_F(SoapContracts, NestedDocumentsAreReadToTheDepthLimit) {
    QByteArray reply;
    Endpoint e;
    e.transport = [&reply](const QByteArray&, const QString&) { return reply; };
    services::apisul::ISMP ismp(e);
    const int limit = ismp.endpoint().limits.maxDepth;
    reply = NestedReply(limit);
    const auto r = ismp.BuscaSMP(1, nullptr);
    ASSERT_TRUE(r && r->SMP());
    ASSERT_EQ(r->SMP()->Pontos().size(), 1u);
    int depth = 0;
    const auto* docs = &r->SMP()->Pontos()[0]->Documentos();
    while (!docs->empty()) {
        ++depth;
        docs = &(*docs)[0]->ListDocumentoSMP();
    }
    EXPECT_GT(depth, limit / 2 - 6);
    reply = NestedReply(limit + 1);
    EXPECT_THROW(ismp.BuscaSMP(1, nullptr), ESOAPError);
}

}  // namespace

namespace {

// What a hostile or broken server answers reaches every client as the reader's refusal.
TEST(SoapHostileReplies, EveryClientRefusesThem) {
    servicestest::ConfigureNamespaces();
    const QByteArray attrs = [] {
        QByteArray a;
        for (int i = 0; i < 40; ++i) a += " a" + QByteArray::number(i) + "=\"x\"";
        return a;
    }();
    const QByteArray replies[] = {
        "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY e \"x\">]><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body/></s:Envelope>",
        "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body/></s:Envelope>",
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"" + attrs + "><s:Body/></s:Envelope>",
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><x:Outro xmlns:x=\"urn:outro\"/></s:Body></s:Envelope>",
        "not xml at all",
    };
    for (const servicestest::Service& s : Services()) {
        if (s.port.binding == Binding::HttpGet) continue;  // never sends
        for (int i = 0; i < s.port.operationCount; i += std::max(1, s.port.operationCount - 1)) {  // first and last
            const OperationInfo& op = s.port.operations[i];
            for (const QByteArray& reply : replies) {
                SCOPED_TRACE(std::string(s.port.name) + "." + op.name + ": " + reply.left(60).toStdString());
                Endpoint e;
                e.transport = [&](const QByteArray&, const QString&) { return reply; };
                Call call(s.port, op, &e);
                servicestest::Populator values;
                values.Fill(call, op);
                EXPECT_THROW(call.InvokeXml(), ESOAPError);
            }
        }
    }
}

}  // namespace

namespace {

TEST(SoapRegistration, ElementClassesAndArrayNamesAsTheServicesRegisterThem) {
    servicestest::ConfigureNamespaces();
    services::ravex::RegisterWSIntegracaoRavex();
    const QString ns = QString::fromUtf8(services::ravex::ns::k0);
    // The SOAP port's list class before the HTTP ports' one, both under the same XML name.
    const ArrayInfo* a = RemotableTypeRegistry::FindArray(ns, QStringLiteral("ArrayOfAnomalia"));
    ASSERT_TRUE(a);
    EXPECT_STREQ(a->className, "ArrayOfAnomalia2");
    // The complex-type class first, its element class under the same identity.
    EXPECT_EQ(RemotableTypeRegistry::URIToClass(ns, QStringLiteral("Retorno")), &services::ravex::Retorno2::soapType);
    EXPECT_EQ(RemotableTypeRegistry::FindByClassName(QStringLiteral("Retorno")), &services::ravex::Retorno2::soapType);
    // Two dataset classes with one XML name: the first registered is found.
    EXPECT_EQ(RemotableTypeRegistry::URIToClass(ns, QStringLiteral("ReturnDataset")), &services::ravex::ReturnDataset::soapType);
    EXPECT_STREQ(services::ravex::ReturnDataset2::soapType.name, "ReturnDataset");
    // A kept schema document is shared, not copied.
    auto result = ReadObject<services::ravex::sgrAdicionarProgramacaoResult>(
        "<sgrAdicionarProgramacaoResult xmlns=\"" + ns.toUtf8() + "\"><ReturnID>3</ReturnID><ReturnDataset>"
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" id=\"NewDataSet\"><xs:element name=\"Table\"/></xs:schema>"
        "<diffgr:diffgram xmlns:diffgr=\"urn:schemas-microsoft-com:xml-diffgram-v1\"/></ReturnDataset></sgrAdicionarProgramacaoResult>");
    ASSERT_TRUE(result && result->ReturnDataset());
    const XMLDocumentRef schema = result->ReturnDataset()->schema();
    ASSERT_TRUE(schema);
    EXPECT_EQ(schema->Xml(), QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" id=\"NewDataSet\"><xs:element name=\"Table\"/></xs:schema>"));
    EXPECT_EQ(schema.use_count(), 2);
    result.reset();  // the dataset gives up its reference; the other holder keeps the document
    EXPECT_EQ(schema.use_count(), 1);
    EXPECT_TRUE(schema->Xml().startsWith(QLatin1String("<xs:schema")));
}

}  // namespace
