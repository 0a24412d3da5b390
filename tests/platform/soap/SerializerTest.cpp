// Writing and reading contracts through their generated descriptions (a small order service
// of our own, tests/platform/soap/data), checked against the schema with libxml2.
#include "WSPedidos.h"
#include "platform/soap/Registry.h"
#include "tests/platform/soap/XsdValidator.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace soaptest;
using soap::TXSDateTime;
using soap::TXSDecimal;

const QString kData = QStringLiteral(SOAP_TEST_DATA);

// The message without its XML declaration, namespaces shortened for reading.
QString Short(QByteArray xml) {
    QString s = QString::fromUtf8(xml);
    s.remove(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    s.replace(QStringLiteral("http://schemas.datacontract.org/2004/07/Teste.Pedidos"), QStringLiteral("PED"));
    s.replace(QStringLiteral("http://schemas.datacontract.org/2004/07/Teste.Pessoas"), QStringLiteral("PES"));
    s.replace(QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays"), QStringLiteral("ARR"));
    s.replace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("XSI"));
    s.replace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("XS"));
    return s;
}

QString Write(const soap::TRemotable& o) { return Short(soap::WriteObject(o, o.typeInfo().ns, o.typeInfo().name)); }

std::unique_ptr<Pessoa2> Person(const QString& name) {
    auto p = std::make_unique<Pessoa2>();
    p->setNome(name);
    return p;
}

// Every member of an order set, nested person with a bank account whose holder is a person.
std::unique_ptr<Pedido2> FullOrder() {
    auto o = std::make_unique<Pedido2>();
    o->setAnexo(QByteArray("\x00\x01\xfe<&>", 6));
    auto client = Person(QStringLiteral("José & Filhos <Ltda> \"ç\" 😀"));
    client->setDocumento(QStringLiteral("12.345.678/0001-90"));
    auto account = std::make_unique<DadosBancarios2>();
    account->setBanco(341);
    account->setPortador(Person(QStringLiteral("Maria")));
    client->setConta(std::move(account));
    o->setCliente(std::move(client));
    o->setDataEmissao(TXSDateTime(QStringLiteral("2024-02-29T23:59:59.1234567-03:00")));
    o->setDataEntrega(std::make_unique<TXSDateTime>(QStringLiteral("2024-03-01T08:00:00Z")));
    o->setDias({DiaSemana::Domingo, DiaSemana::Terca});
    o->setExtra(base::Variant::FromText(QStringLiteral("livre")));
    std::vector<std::unique_ptr<Item2>> items;
    for (int i = 0; i < 3; ++i) {
        auto it = std::make_unique<Item2>();
        it->setCodigo(QStringLiteral("P%1").arg(i));
        it->setPeso(0.1 * (i + 1));
        it->setPreco(std::make_unique<TXSDecimal>(QStringLiteral("1234567890123.4567")));
        it->setQuantidade(TXSDecimal(QStringLiteral("-0.500")));
        items.push_back(std::move(it));
    }
    o->setItens(std::move(items));
    o->setNumero(LLONG_MAX);
    o->setObservacoes({QStringLiteral("a\r\nb"), QString(), QStringLiteral("  espaços  ")});
    o->setProtocolos({INT_MIN, 0, INT_MAX});
    o->setQuantidade(-7);
    o->setSituacao(SituacaoPedido::Poupança);
    o->setUrgente(true);
    o->setValor(TXSDecimal(QStringLiteral("123456789012345678.000100")));
    return o;
}

TEST(SoapWrite, OptionalMembersTravelOnlyWhenSpecified) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<soap::TRemotable>()> build;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing specified", [] { return std::make_unique<Pedido2>(); }, R"(<a:Pedido xmlns:a="PED"/>)"},
        {"zero, false and empty are values",
         [] {
             auto o = std::make_unique<Pedido2>();
             o->setUrgente(false);
             o->setQuantidade(0);
             o->setObservacoes({});
             o->setCliente(Person(QString()));
             return o;
         },
         R"(<a:Pedido xmlns:a="PED"><a:Cliente xmlns:b="PES"><b:Nome/></a:Cliente><a:Observacoes xmlns:c="ARR"/><a:Quantidade>0</a:Quantidade><a:Urgente>false</a:Urgente></a:Pedido>)"},
        {"no object is nil; declaration order whatever the order of setting",
         [] {
             auto o = std::make_unique<Pedido2>();
             o->setValor(TXSDecimal(QStringLiteral("10.10")));
             o->setDataEntrega(nullptr);
             o->setCliente(nullptr);
             o->setExtra(base::Variant::Null());
             return o;
         },
         R"(<a:Pedido xmlns:a="PED"><a:Cliente xmlns:i="XSI" i:nil="true"/><a:DataEntrega xmlns:i="XSI" i:nil="true"/><a:Extra xmlns:i="XSI" i:nil="true"/><a:Valor>10.10</a:Valor></a:Pedido>)"},
        {"required members always, non-nillable ones with their value",
         [] { return std::make_unique<Reserva2>(); },
         R"(<a:Reserva xmlns:a="PED"><a:Codigo/><a:Data>0001-01-01T00:00:00</a:Data><a:Valor>0</a:Valor><a:Quantidade>0</a:Quantidade><a:Titular xmlns:i="XSI" i:nil="true"/></a:Reserva>)"},
        {"lists with wrapper and item names in the list's namespace; nil items",
         [] {
             auto o = std::make_unique<Pedido2>();
             o->setDias({DiaSemana::Segunda});
             std::vector<std::unique_ptr<Item2>> items;
             items.push_back(nullptr);
             o->setItens(std::move(items));
             o->setProtocolos({5});
             return o;
         },
         R"(<a:Pedido xmlns:a="PED"><a:Dias><a:DiaSemana>Segunda</a:DiaSemana></a:Dias><a:Itens><a:Item xmlns:i="XSI" i:nil="true"/></a:Itens><a:Protocolos xmlns:b="ARR"><b:int>5</b:int></a:Protocolos></a:Pedido>)"},
        {"anyType carries its xsi:type",
         [] {
             auto o = std::make_unique<Pedido2>();
             o->setExtra(base::Variant::FromInt(5));
             return o;
         },
         R"(<a:Pedido xmlns:a="PED"><a:Extra xmlns:i="XSI" xmlns:xs="XS" i:type="xs:long">5</a:Extra></a:Pedido>)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Write(*c.build()), QString::fromUtf8(c.expected)) << c.what;
}

TEST(SoapWrite, ValuesAreExactAndLocaleFree) {
    const QString xml = Write(*FullOrder());
    for (const char* part : {"<a:Numero>9223372036854775807</a:Numero>", "<a:Valor>123456789012345678.000100</a:Valor>",
                             "<a:DataEmissao>2024-02-29T23:59:59.1234567-03:00</a:DataEmissao>",
                             "<a:Peso>0.30000000000000004</a:Peso>", "<a:Quantidade>-0.500</a:Quantidade>",
                             "<a:Situacao>Poupança</a:Situacao>", "<a:Anexo>AAH+PCY+</a:Anexo>",
                             "José &amp; Filhos &lt;Ltda&gt; \"ç\" 😀", "a&#13;\nb", "<c:int>-2147483648</c:int>"})
        EXPECT_TRUE(xml.contains(QString::fromUtf8(part))) << part << "\n" << xml.toStdString();
}

TEST(SoapWrite, RefusesValuesThatCannotTravel) {
    Pedido2 o;
    o.setSituacao(static_cast<SituacaoPedido>(9));
    EXPECT_THROW(soap::WriteObject(o, Pedido2::soapType.ns, "Pedido"), soap::ESOAPError);
    Pessoa2 p;
    p.setNome(QStringLiteral("bell\x07"));
    EXPECT_THROW(soap::WriteObject(p, Pedido2::soapType.ns, "Pessoa"), soap::ESOAPError);
}

TEST(SoapWrite, RequestsAreValidAgainstTheSchema) {
    const XsdValidator xsd(kData + QStringLiteral("/Pedidos.xsd"));
    IPedidos svc(soap::Endpoint{});
    QByteArray sent;
    QString action;
    svc.endpoint().transport = [&](const QByteArray& rq, const QString& a) {
        sent = rq;
        action = a;
        return QByteArray("<s:Envelope xmlns:s='http://schemas.xmlsoap.org/soap/envelope/'><s:Body/></s:Envelope>");
    };
    auto order = FullOrder();
    svc.Enviar(order.get());
    EXPECT_EQ(xsd.ValidateBody(sent), QString()) << sent.toStdString();
    EXPECT_EQ(action, QStringLiteral("urn:test:pedidos/IPedidos/Enviar"));

    svc.Enviar(nullptr);
    EXPECT_EQ(xsd.ValidateBody(sent), QString());
    EXPECT_TRUE(sent.contains("<a:pedido i:nil=\"true\"/>")) << sent.toStdString();

    Reserva2 r;
    r.setTitular(Person(QStringLiteral("Ana")));
    svc.Reservar(&r, 3, TXSDecimal(QStringLiteral("9.99")), nullptr, SituacaoPedido::Aberto);
    EXPECT_EQ(xsd.ValidateBody(sent), QString()) << sent.toStdString();
    const TXSDecimal limit(QStringLiteral("100"));
    svc.Reservar(&r, 3, TXSDecimal(QStringLiteral("9.99")), &limit, SituacaoPedido::Fechado);
    EXPECT_EQ(xsd.ValidateBody(sent), QString()) << sent.toStdString();

    svc.Listar();
    EXPECT_EQ(xsd.ValidateBody(sent), QString());
    EXPECT_TRUE(sent.contains("<a:Listar xmlns:a=\"urn:test:pedidos/\"/>")) << sent.toStdString();

    std::vector<std::unique_ptr<Item2>> items;
    items.push_back(std::make_unique<Item2>());
    svc.Agrupar({1, 2}, items);
    EXPECT_EQ(xsd.ValidateBody(sent), QString()) << sent.toStdString();
    EXPECT_EQ(action, QStringLiteral("urn:test:pedidos/Agrupar"));  // an action of its own
}

TEST(SoapRead, ByLocalNameInAnyOrderUnknownIgnored) {
    const QByteArray xml = R"(<r:RetornoOfPedido xmlns:r="urn:any" xmlns:i="http://www.w3.org/2001/XMLSchema-instance">
        <r:Status>true</r:Status>
        <r:Novidade><r:Status>false</r:Status><x/></r:Novidade>
        <r:Objeto>
          <Situacao> Fechado </Situacao>
          <Numero>1</Numero><Numero>2</Numero>
          <Itens><Item><Quantidade>2.50</Quantidade></Item><Outro/><Item i:nil="true"/></Itens>
          <Protocolos xmlns:a="http://schemas.microsoft.com/2003/10/Serialization/Arrays"><a:int>7</a:int></Protocolos>
          <Cliente i:nil="true"/>
          <Extra xmlns:xs="http://www.w3.org/2001/XMLSchema" i:type="xs:int">42</Extra>
          <Dias><DiaSemana>Domingo</DiaSemana></Dias>
        </r:Objeto>
      </r:RetornoOfPedido>)";
    const auto r = soap::ReadObject<RetornoOfPedido2>(xml);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Status());
    EXPECT_TRUE(r->Status_Specified());
    EXPECT_FALSE(r->Mensagem_Specified());
    EXPECT_FALSE(r->CodigoMensagem_Specified());
    EXPECT_EQ(r->Mensagem(), QString());
    const Pedido2* o = r->Objeto();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Situacao(), SituacaoPedido::Fechado);
    EXPECT_EQ(o->Numero(), 1);  // the first occurrence is taken
    ASSERT_EQ(o->Itens().size(), 2u);
    EXPECT_EQ(o->Itens()[0]->Quantidade(), TXSDecimal(QStringLiteral("2.5")));
    EXPECT_EQ(o->Itens()[1], nullptr);
    EXPECT_EQ(o->Protocolos(), std::vector<qint32>{7});
    EXPECT_TRUE(o->Cliente_Specified());
    EXPECT_EQ(o->Cliente(), nullptr);
    EXPECT_EQ(o->Extra(), base::Variant::FromInt(42));
    EXPECT_EQ(o->Dias(), std::vector<DiaSemana>{DiaSemana::Domingo});
    EXPECT_FALSE(o->Valor_Specified());
}

TEST(SoapRead, WholeObjectRoundTrip) {
    const auto order = FullOrder();
    const QByteArray first = soap::WriteObject(*order, Pedido2::soapType.ns, "Pedido");
    const auto back = soap::ReadObject<Pedido2>(first);
    ASSERT_TRUE(back);
    EXPECT_EQ(soap::WriteObject(*back, Pedido2::soapType.ns, "Pedido"), first);
    EXPECT_EQ(back->Cliente()->Conta()->Portador()->Nome(), QStringLiteral("Maria"));
    EXPECT_EQ(back->Observacoes()[0], QStringLiteral("a\r\nb"));
    EXPECT_EQ(back->Anexo(), QByteArray("\x00\x01\xfe<&>", 6));
}

TEST(SoapRead, RefusesUnsafeOrMalformedInput) {
    struct Case {
        const char* what;
        QByteArray xml;
        soap::ReadLimits limits;
    };
    QByteArray manyAttributes;
    for (int i = 0; i < 1000; ++i) manyAttributes += " a" + QByteArray::number(i) + "=\"\"";
    QByteArray ints, strings;
    for (int i = 0; i < 11; ++i) {
        ints += "<int>1</int>";
        strings += "<string>s</string>";
    }
    soap::ReadLimits fewItems;
    fewItems.maxListItems = 10;
    soap::ReadLimits smallBudget;
    smallBudget.maxBuiltBytes = 1000;
    QByteArray deep = "<r>";
    for (int i = 0; i < 200; ++i) deep += "<Objeto>";
    const Case cases[] = {
        {"document type", R"(<!DOCTYPE r [<!ENTITY a "aaaaaaaa"><!ENTITY b "&a;&a;&a;&a;">]><r><Mensagem>&b;</Mensagem></r>)", {}},
        {"external entity", R"(<!DOCTYPE r [<!ENTITY x SYSTEM "file:///etc/passwd">]><r><Mensagem>&x;</Mensagem></r>)", {}},
        {"undeclared entity", "<r><Mensagem>&x;</Mensagem></r>", {}},
        {"too deep", deep, {}},
        {"too large", "<r><Mensagem>" + QByteArray(2000, 'x') + "</Mensagem></r>", {1000, 96}},
        {"bad number", "<r><CodigoMensagem>12a</CodigoMensagem></r>", {}},
        {"number out of range", "<r><CodigoMensagem>2147483648</CodigoMensagem></r>", {}},
        {"bad boolean", "<r><Status>yes</Status></r>", {}},
        {"unknown enumeration value", "<r><Objeto><Situacao>Outro</Situacao></Objeto></r>", {}},
        {"enumeration name in other case", "<r><Objeto><Situacao>FECHADO</Situacao></Objeto></r>", {}},
        {"enumeration name in lower case", "<r><Objeto><Dias><DiaSemana>domingo</DiaSemana></Dias></Objeto></r>", {}},
        {"too many attributes", "<r><Mensagem" + manyAttributes + ">x</Mensagem></r>", {}},
        {"too many list items", "<r><Objeto><Protocolos>" + ints + "</Protocolos></Objeto></r>", fewItems},
        {"too many texts in a list", "<r><Objeto><Observacoes>" + strings + "</Observacoes></Objeto></r>", fewItems},
        {"texts beyond the budget", "<r><Mensagem>" + QByteArray(600, 'x') + "</Mensagem></r>", smallBudget},
        {"element where text belongs", "<r><Mensagem><b/></Mensagem></r>", {}},
        {"truncated", "<r><Mensagem>x", {}},
    };
    for (const Case& c : cases) EXPECT_THROW(soap::ReadObject<RetornoOfPedido2>(c.xml, c.limits), soap::ESOAPError) << c.what;
}

// Attributes are counted before parsing; quoted '=' and '>' and non-element markup do not count.
TEST(SoapRead, AttributeLimitCountsOnlyAttributes) {
    soap::ReadLimits two;
    two.maxAttributes = 2;
    const QByteArray accepted =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><?note a=\"1\" b=\"2\" c=\"3\"?><!-- x=1 y=2 z=3 --><r a='x=y>z' xmlns:i=\"urn:a=b\">"
        "<Mensagem>a=b=c=d</Mensagem><![CDATA[<x a=1 b=2 c=3>]]></r>";
    const auto r = soap::ReadObject<RetornoOfPedido2>(accepted, two);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem(), QStringLiteral("a=b=c=d"));
    EXPECT_THROW(soap::ReadObject<RetornoOfPedido2>("<r><Mensagem a='1' b='2' c='3'>x</Mensagem></r>", two), soap::ESOAPError);
}

TEST(SoapRegistry, IdentitiesAndActions) {
    RegisterWSPedidos();
    RegisterWSPedidos();  // again: no effect
    EXPECT_EQ(soap::RemotableTypeRegistry::URIToClass(QString::fromUtf8(Pedido2::soapType.ns), QStringLiteral("Pedido")), &Pedido2::soapType);
    EXPECT_EQ(soap::RemotableTypeRegistry::FindByClassName(QStringLiteral("Pedido")), &Pedido2::soapType);  // element class
    const soap::EnumInfo* e = soap::RemotableTypeRegistry::FindEnum(QString::fromUtf8(Pedido2::soapType.ns), QStringLiteral("SituacaoPedido"));
    ASSERT_TRUE(e);
    EXPECT_EQ(soap::EnumIndex(*e, u"Poupança"), 3);
    EXPECT_EQ(soap::EnumIndex(*e, u"poupança"), -1);  // names are exact
    EXPECT_EQ(soap::EnumIndex(*e, u"POUPANÇA"), -1);
    const soap::InterfaceInfo* port = soap::InvokeRegistry::Find(QStringLiteral("IPedidos"));
    ASSERT_EQ(port, &IPedidos::Port());
    EXPECT_EQ(soap::InvokeRegistry::SoapAction(*port, *soap::InvokeRegistry::FindOperation(*port, QStringLiteral("Listar"))),
              QStringLiteral("urn:test:pedidos/IPedidos/Listar"));
    const auto* arr = soap::RemotableTypeRegistry::FindArray(QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays"), QStringLiteral("ArrayOfint"));
    ASSERT_TRUE(arr);
    EXPECT_STREQ(arr->itemName, "int");
}

TEST(SoapWrite, RpcEncodedCarriesTypes) {
    soap::InterfaceInfo rpc = IPedidos::Port();
    rpc.style = soap::Style::Rpc;
    rpc.use = soap::Use::Encoded;
    soap::Call call(rpc, *soap::InvokeRegistry::FindOperation(rpc, QStringLiteral("Agrupar")), nullptr);
    std::vector<std::unique_ptr<Item2>> items;
    items.push_back(std::make_unique<Item2>());
    items.back()->setCodigo(QStringLiteral("X"));
    call.Arg(std::vector<qint32>{4, 5}).Arg(items);
    const QString xml = Short(call.RequestXml());
    for (const char* part : {"s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"",
                             "<Protocolos i:type=\"enc:Array\" enc:arrayType=\"xs:int[2]\"><int i:type=\"xs:int\">4</int>",
                             "<Item i:type=\"b:Item\"><Codigo i:type=\"xs:string\">X</Codigo></Item>"})
        EXPECT_TRUE(xml.contains(QString::fromUtf8(part))) << part << "\n" << xml.toStdString();
}

}  // namespace
