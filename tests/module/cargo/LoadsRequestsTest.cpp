// Requests of representative ICargas operations: each validated against the service schema,
// with the names, order and nil/value rules that matter checked in the text.
#include "WSCargas.h"
#include "tests/module/cargo/LoadsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace cargo::loads;
using soap::TXSDecimal;

struct Captured {
    QByteArray request;
    QString action;
};

ICargas Capturing(Captured& c) {
    ICargas svc(soap::Endpoint{});
    svc.endpoint().transport = [&c](const QByteArray& rq, const QString& action) {
        c.request = rq;
        c.action = action;
        return QByteArray("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body/></s:Envelope>");
    };
    return svc;
}

std::unique_ptr<Protocolos4> Protocol(int carga) {
    auto p = std::make_unique<Protocolos4>();
    p->setprotocoloIntegracaoCarga(carga);
    return p;
}

TEST(LoadsRequests, RepresentativeOperationsAreValid) {
    const TXSDecimal dec(QStringLiteral("1234.5600"));
    const auto carga = loadstest::PopulatedObject<CargaIntegracao2>();
    ASSERT_TRUE(carga);
    struct Case {
        const char* operation;
        std::function<void(ICargas&)> call;
        std::vector<const char*> fragments;  // in the order they must appear
    };
    const std::vector<Case> cases = {
        {"GerarEncaixeRetira", [](ICargas& s) { s.GerarEncaixeRetira(loadstest::PopulatedObject<Carregamento4>().get()); }, {}},
        {"AtualizarPLPeObejtoPostalCorreios",
         [](ICargas& s) {
             std::vector<std::unique_ptr<PostagemCorreios2>> list;
             list.push_back(loadstest::PopulatedObject<PostagemCorreios2>());
             list.push_back(std::make_unique<PostagemCorreios2>());
             s.AtualizarPLPeObejtoPostalCorreios(list);
         },
         {"<a:postagensCorreios", ":PostagemCorreios>"}},
        {"RecebimentoBooking", [](ICargas& s) { Booking2 b; s.RecebimentoBooking(&b); }, {}},
        {"RecebimentoBooking", [](ICargas& s) { s.RecebimentoBooking(loadstest::PopulatedObject<Booking2>().get()); }, {}},
        {"InformarSeparacaoMercadoria", [](ICargas& s) { s.InformarSeparacaoMercadoria(1, 0, false); },
         {"<a:protocolo>1</a:protocolo>", "<a:percentualSeparacao>0</a:percentualSeparacao>",
          "<a:separacaoMercadoriaConfirmada>false</a:separacaoMercadoriaConfirmada>"}},
        {"BuscarCargasPorTransportador", [](ICargas& s) { s.BuscarCargasPorTransportador(); }, {"<a:BuscarCargasPorTransportador xmlns:a=\"http://tempuri.org/\"/>"}},
        {"BuscarCargasPorTransportadorV2", [](ICargas& s) { s.BuscarCargasPorTransportadorV2(true); },
         {"<a:naoRetornarCargasComplementares>true</a:naoRetornarCargasComplementares>"}},
        {"AverbarCarga", [&](ICargas& s) { s.AverbarCarga(10, 20, QStringLiteral("B1"), 30, QString(), FormaAverbacaoCTE::Provisoria, dec); },
         {"<a:protocoloIntegracaoCarga>10</a:protocoloIntegracaoCarga>", "<a:codigoBooking>20</a:codigoBooking>",
          "<a:numeroBooking>B1</a:numeroBooking>", "<a:codigoOrdemServico>30</a:codigoOrdemServico>", "<a:numeroOrgemServico/>",
          "<a:forma>Provisoria</a:forma>", "<a:novoValorMercadoria>1234.5600</a:novoValorMercadoria>"}},
        {"CriarFaixaTemperatura", [&](ICargas& s) { s.CriarFaixaTemperatura(QStringLiteral("F1"), QStringLiteral("Congelado"), TXSDecimal("-18.0"), TXSDecimal("-12")); },
         {"<a:faixaInicial>-18.0</a:faixaInicial>", "<a:faixaFinal>-12</a:faixaFinal>"}},
        {"AtualizarFaixaTemperatura", [&](ICargas& s) { s.AtualizarFaixaTemperatura(QStringLiteral("F1"), QString(), nullptr, &dec); },
         {"<a:faixaInicial i:nil=\"true\"/>", "<a:faixaFinal>1234.5600</a:faixaFinal>"}},
        {"AgruparCargas", [](ICargas& s) { s.AgruparCargas({7, 8}); },
         {"<a:ProtocoloCargas xmlns:b=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"><b:int>7</b:int><b:int>8</b:int></a:ProtocoloCargas>"}},
        {"AdicionarCarga", [&](ICargas& s) { s.AdicionarCarga(carga.get()); }, {"<a:cargaIntegracao"}},
        {"AdicionarCarga", [](ICargas& s) { s.AdicionarCarga(nullptr); }, {"<a:cargaIntegracao i:nil=\"true\"/>"}},
        {"AtualizarPedido", [&](ICargas& s) { s.AtualizarPedido(carga.get(), 5, 6); },
         {"<a:dadosIntegracao", "</a:dadosIntegracao><a:protocoloCarga>5</a:protocoloCarga><a:protocoloPedido>6</a:protocoloPedido>"}},
        {"AtualizarCarga", [&](ICargas& s) { s.AtualizarCarga(carga.get(), Protocol(3).get()); },
         {"<a:cargaIntegracao", "</a:cargaIntegracao><a:protocolo"}},
        {"BuscarDocumentacao",
         [](ICargas& s) {
             Protocolos3 p;
             p.setProtocolo(5000000000LL);
             s.BuscarDocumentacao(&p);
         },
         {"Dominio.ObjetosDeValor.Embarcador.Documentos", ":Protocolo>5000000000</"}},
        {"VincularCargas",
         [](ICargas& s) {
             std::vector<std::unique_ptr<Protocolos4>> list;
             list.push_back(Protocol(1));
             list.push_back(Protocol(2));
             s.VincularCargas(list);
         },
         {":Protocolos><", ":protocoloIntegracaoCarga>2</"}},
        {"EncerrarCarga", [](ICargas& s) { s.EncerrarCarga(9, QStringLiteral("fim <ok>")); },
         {"<a:ObservacaoEncerramento>fim &lt;ok&gt;</a:ObservacaoEncerramento>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        Captured cap;
        ICargas svc = Capturing(cap);
        c.call(svc);
        EXPECT_EQ(cap.action, QStringLiteral("http://tempuri.org/ICargas/") + QLatin1String(c.operation));
        EXPECT_EQ(loadstest::RequestSchema().ValidateBody(cap.request), QString()) << cap.request.left(3000).toStdString();
        qsizetype at = 0;
        for (const char* f : c.fragments) {
            const qsizetype found = cap.request.indexOf(f, at);
            EXPECT_GE(found, 0) << "missing or out of order: " << f << "\n" << cap.request.left(3000).toStdString();
            if (found >= 0) at = found;
        }
    }
}

TEST(LoadsRequests, PortTypeRecords) {
    const soap::InterfaceInfo& port = ICargas::Port();
    EXPECT_EQ(port.operationCount, 101);
    EXPECT_STREQ(port.ns, "http://tempuri.org/");
    EXPECT_STREQ(port.soapActionTemplate, "http://tempuri.org/ICargas/%operationName%");
    int params = 0;
    for (int i = 0; i < port.operationCount; ++i) {
        const soap::OperationInfo& op = port.operations[i];
        EXPECT_EQ(QByteArray(op.returnName), QByteArray(op.name) + "Result");
        EXPECT_EQ(op.flags, soap::kOptional | soap::kNillable) << op.name;
        EXPECT_EQ(op.soapAction, nullptr) << op.name;  // every action follows the template
        params += op.paramCount;
    }
    EXPECT_GT(params, 0);
}

}  // namespace
