// Requests of every operation of the four fiscal port types, built from populated arguments and
// validated against the service's schema; the names, order and value rules that matter are
// checked in the text of typed calls.
#include "WSCTe.h"
#include "WSMDFe.h"
#include "WSNFe.h"
#include "ZavirodIrarServices1.h"
#include "platform/soap/Registry.h"
#include "tests/module/cargo/FiscalTestSupport.h"
#include "tests/module/cargo/LoadsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using soap::TXSDateTime;
using soap::TXSDecimal;

struct Captured {
    QByteArray request;
    QString action;
};

soap::Endpoint Capturing(Captured& c) {
    soap::Endpoint e;
    e.transport = [&c](const QByteArray& rq, const QString& action) {
        c.request = rq;
        c.action = action;
        return QByteArray("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body/></s:Envelope>");
    };
    return e;
}

// The fragments must appear in this order.
void ExpectInOrder(const QByteArray& text, const std::vector<const char*>& fragments) {
    qsizetype at = 0;
    for (const char* f : fragments) {
        const qsizetype found = text.indexOf(f, at);
        EXPECT_GE(found, 0) << "missing or out of order: " << f << "\n" << text.toStdString();
        if (found >= 0) at = found + qsizetype(qstrlen(f));
    }
}

TEST(FiscalRequests, EveryOperationOfEveryPortTypeIsValid) {
    for (const fiscaltest::Service& s : fiscaltest::Services()) {
        for (int i = 0; i < s.port.operationCount; ++i) {
            const soap::OperationInfo& op = s.port.operations[i];
            SCOPED_TRACE(std::string(s.stem) + "." + op.name);
            const fiscaltest::Request rq = fiscaltest::PopulatedRequest(s.port, op);
            const QString prefix = QStringLiteral("http://tempuri.org/") +
                                   (s.types ? QString::fromUtf8(s.port.name) + QLatin1Char('/') : QString());
            EXPECT_EQ(rq.action, prefix + QString::fromUtf8(op.name));
            EXPECT_EQ(fiscaltest::RequestSchema(QString::fromUtf8(s.stem)).ValidateBody(rq.xml).toStdString(), "")
                << rq.xml.left(3000).toStdString();
        }
    }
}

TEST(FiscalRequests, NFeNamesOrderAndValues) {
    Captured c;
    cargo::nfe::INFe nfe(Capturing(c));
    const TXSDateTime entrega(QStringLiteral("2024-03-05T10:20:30-03:00"));
    nfe.EnviarImagemCanhoto(QStringLiteral("-23.5"), QStringLiteral("-46.6"), 7, 8, QStringLiteral("tk"), &entrega, QStringLiteral("NFE"), 9, 1,
                            QStringLiteral("123"));
    EXPECT_EQ(c.action, QStringLiteral("http://tempuri.org/INFe/EnviarImagemCanhoto"));
    ExpectInOrder(c.request, {"<a:latitude>-23.5</a:latitude>", "<a:longitude>-46.6</a:longitude>", "<a:usuario>7</a:usuario>",
                              "<a:canhoto>8</a:canhoto>", "<a:tokenImagem>tk</a:tokenImagem>",
                              "<a:dataEntregaNotaCliente>2024-03-05T10:20:30-03:00</a:dataEntregaNotaCliente>", "<a:chaveNFe>NFE</a:chaveNFe>",
                              "<a:numeroNota>9</a:numeroNota>", "<a:serieNota>1</a:serieNota>", "<a:cnpjCpfEmissor>123</a:cnpjCpfEmissor>"});
    // Without a delivery date the element travels nil (the service declares it nillable).
    nfe.EnviarImagemCanhoto(QString(), QString(), 0, 0, QString(), nullptr, QString(), 0, 0, QString());
    EXPECT_TRUE(c.request.contains("<a:dataEntregaNotaCliente i:nil=\"true\"/>")) << c.request.toStdString();

    nfe.EnvioNFeColeta(QStringLiteral("OS1"), QStringLiteral("CONT"), TXSDecimal(QStringLiteral("2150.75")), {QStringLiteral("L1")},
                       {QStringLiteral("K1"), QStringLiteral("K2")});
    ExpectInOrder(c.request, {"<a:taraContainer>2150.75</a:taraContainer>",
                              "<a:listaLacres xmlns:b=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"><b:string>L1</b:string></a:listaLacres>",
                              "<b:string>K1</b:string><b:string>K2</b:string></a:listaChaves>"});

    cargo::loads::Protocolos4 protocolo;
    cargo::nfe::TokenNF2 token;
    token.setToken(QStringLiteral("xml-token"));
    token.setTipoNotaFiscalIntegrada(cargo::nfe::TipoNotaFiscalIntegrada::RemessaPallet);
    std::vector<std::unique_ptr<cargo::nfe::TokenNF2>> tokens;
    tokens.push_back(std::make_unique<cargo::nfe::TokenNF2>());
    nfe.IntegrarNotasFiscaisComAverbacaoeValePedagio(&protocolo, tokens, nullptr, nullptr);
    EXPECT_EQ(c.action, QStringLiteral("http://tempuri.org/INFe/IntegrarNotasFiscaisComAverbacaoeValePedagio"));
    ExpectInOrder(c.request, {"<a:IntegrarNotasFiscaisComAverbacaoeValePedagio", "<a:protocolo", "<a:TokensXMLNotasFiscais", ":TokenNF",
                              "<a:Averbacao i:nil=\"true\"/>", "<a:ValePedagio i:nil=\"true\"/>"});
    nfe.IntegrarNotaFiscalPorPedido(nullptr, &token);
    ExpectInOrder(c.request, {"<a:Pedido i:nil=\"true\"/>", "<a:TokenXMLNotaFiscal", "RemessaPallet", "xml-token"});
    EXPECT_EQ(fiscaltest::RequestSchema(QStringLiteral("NFe")).ValidateBody(c.request).toStdString(), "");
}

TEST(FiscalRequests, AnEmptyByteStreamIsRefusedBeforeSending) {
    Captured c;
    cargo::nfe::INFe nfe(Capturing(c));
    cargo::cte::ICTe cte(Capturing(c));
    cargo::mdfe::IMDFe mdfe(Capturing(c));
    struct Case {
        const char* parameter;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"imagem", [&] { nfe.EnviarStreamImagemCanhoto({}); }},
        {"arquivo", [&] { nfe.EnviarArquivoXMLNFe({}); }},
        {"imagem", [&] { nfe.EnviarStreamImagemOcorrencia({}); }},
        {"arquivo", [&] { nfe.EnviarXMLNotaFiscal({}); }},
        {"arquivo", [&] { mdfe.EnviarArquivoXMLMDFe({}); }},
    };
    for (const Case& k : cases) {
        c.request.clear();
        try {
            k.call();
            ADD_FAILURE() << "an empty stream was sent";
        } catch (const soap::ESOAPError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(k.parameter))) << e.Message().toStdString();
        }
        EXPECT_TRUE(c.request.isEmpty());
    }
    nfe.EnviarArquivoXMLNFe(QByteArray("<NFe/>"));
    EXPECT_TRUE(c.request.contains("<a:arquivo>PE5GZS8+</a:arquivo>")) << c.request.toStdString();
}

TEST(FiscalRequests, CTeAndMDFeNamesOrderAndValues) {
    Captured c;
    cargo::cte::ICTe cte(Capturing(c));
    cte.IntegrarDadosCTesAnteriores(nullptr, {});
    EXPECT_EQ(c.action, QStringLiteral("http://tempuri.org/ICTe/IntegrarDadosCTesAnteriores"));
    ExpectInOrder(c.request, {"<a:protocolo i:nil=\"true\"/>", "<a:Ctes"});
    cte.IntegrarDadosCTeAnteriores(nullptr);
    EXPECT_EQ(c.action, QStringLiteral("http://tempuri.org/ICTe/IntegrarDadosCTeAnteriores"));
    EXPECT_TRUE(c.request.contains("<a:dadosCtes i:nil=\"true\"/>")) << c.request.toStdString();

    cargo::mdfe::IMDFe mdfe(Capturing(c));
    mdfe.AtualizarSituacaoMDFeAquaviario(QStringLiteral("CH"), cargo::loads::StatusMDFe::Autorizado, QStringLiteral("P"),
                                         TXSDateTime(QStringLiteral("2024-01-02T03:04:05Z")), QString(), QStringLiteral("m"));
    ExpectInOrder(c.request, {"<a:chaveMDFe>CH</a:chaveMDFe>", "<a:statusMDFe>Autorizado</a:statusMDFe>", "<a:protocolo>P</a:protocolo>",
                              "<a:dataEvento>2024-01-02T03:04:05Z</a:dataEvento>", "<a:mensagemRetornoSefaz/>", "<a:motivo>m</a:motivo>"});
    mdfe.BuscarMDFesPorPeriodo(QStringLiteral("01/01/2024"), QStringLiteral("31/01/2024"), cargo::cte::TipoDocumentoRetorno::Todos, 0, 50);
    ExpectInOrder(c.request, {"<a:dataInicial>01/01/2024</a:dataInicial>", "<a:tipoDocumentoRetorno>Todos</a:tipoDocumentoRetorno>",
                              "<a:inicio>0</a:inicio>", "<a:limite>50</a:limite>"});
    EXPECT_EQ(fiscaltest::RequestSchema(QStringLiteral("MDFe")).ValidateBody(c.request).toStdString(), "");
}

TEST(FiscalRequests, InvoiceCareSendsEveryParameterAsText) {
    Captured c;
    cargo::invoicecare::ZavirodIrarServicesSoap care(Capturing(c));
    care.ObterListagemNFe(QString(), QString(), 55, QStringLiteral("13/2024"));
    EXPECT_EQ(c.action, QStringLiteral("http://tempuri.org/ObterListagemNFe"));
    ExpectInOrder(c.request, {"<a:userName/>", "<a:Password/>", "<a:tipoNfe>55</a:tipoNfe>", "<a:PeriodoMesAno>13/2024</a:PeriodoMesAno>"});
}

}  // namespace
