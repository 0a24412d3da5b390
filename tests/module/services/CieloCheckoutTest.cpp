// The card checkout client against the local HTTPS peer: preconditions, the token, the
// recording of each reply, and what the order and its history look like afterwards.
#include "module/services/CartaoCheckout.h"
#include "module/services/Cielo.API.Checkout.h"
#include "platform/base/Clock.h"
#include "tests/module/services/CheckoutFixture.h"

#include <QJsonDocument>

namespace {

using namespace services;
using checkouttest::CheckoutPeer;
using checkouttest::kPedido;

using Operacao = QString (TCieloCheckout::*)(const QString&, QString&);

QJsonObject Reply(int status, const QJsonValue& body) {
    return QJsonObject{{QStringLiteral("status"), status}, {QStringLiteral("body"), body}};
}

QJsonObject PagamentosDoLink(const QString& status, const QJsonValue& price = 10050) {
    const QJsonObject pagamento{{QStringLiteral("$id"), QStringLiteral("3")}, {QStringLiteral("price"), price},
                                {QStringLiteral("createdDate"), QStringLiteral("2026-12-17T10:00:00-03:00")},
                                {QStringLiteral("status"), status}};
    const QJsonObject pedido{{QStringLiteral("orderNumber"), QStringLiteral("ord-9")}, {QStringLiteral("payment"), pagamento}};
    return QJsonObject{{QStringLiteral("productId"), QStringLiteral("lnk-1")}, {QStringLiteral("orders"), QJsonArray{pedido}}};
}

class Checkout : public CheckoutPeer {
protected:
    QString Run(Operacao op, QString* retorno = nullptr, const QString& pedido = QString::number(kPedido)) {
        TCieloCheckout cliente;
        cliente.Timeout = std::chrono::milliseconds(3000);
        QString r;
        const QString resultado = (cliente.*op)(pedido, r);
        if (retorno) *retorno = r;
        return resultado;
    }
    void ComLink(const QString& orderNumber = QString(), const QString& cartao = QStringLiteral("P")) {
        Exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET ID_LINK = 'lnk-1', URL_LINK = 'https://cielo.test/lnk-1', "
                            "ORDER_NUMBER_LINK = '%1', CARTAO_SITUACAO = '%2' WHERE SEQUENCIAL_PEDIDO = %3")
                 .arg(orderNumber, cartao)
                 .arg(kPedido));
    }
    // A history row of the amount sent (cents) and the invoice's receivables (cents).
    void Valores(int enviado, std::optional<int> nota) {
        Exec(QStringLiteral("INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
                            "OPERACAO, DATA, VIGENCIA_AUTORIZACAO, VALOR, STATUS) VALUES (TORQA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, "
                            "%1, 'A', SYSDATE, SYSDATE + 10, %2, 1)")
                 .arg(kPedido)
                 .arg(enviado / 100.0, 0, 'f', 2));
        if (nota) {
            Exec(QStringLiteral("INSERT INTO TORQA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, "
                                "SEQUENCIAL_PEDIDO, VALOR) VALUES (801, 1, 1, %1, %2)")
                     .arg(kPedido)
                     .arg(*nota / 100.0, 0, 'f', 2));
            Exec(QStringLiteral("INSERT INTO TORQA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                                "SEQUENCIAL_TITULO_ORIGEM) VALUES (801, 800)"));
        }
    }
    QString LastHistory() const {
        return Text(QStringLiteral(
            "SELECT OPERACAO || '|' || VALOR || '|' || STATUS || '|' || BANDEIRA || '|' || CODIGO_AUTORIZACAO || '|' || "
            "LINK_PREAUTORIZACAO FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE ID_HISTORICO_TRANSACAO_CARTAO = "
            "(SELECT MAX(ID_HISTORICO_TRANSACAO_CARTAO) FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO)"));
    }
    // A fresh database and peer state, for cases that need one each.
    void Reinicia() {
        TearDown();
        CheckoutPeer::SetUp();
    }
    QJsonArray ApiCalls() const {
        QJsonArray r;
        for (const QJsonValue& c : Calls())
            if (!c.toObject()[QStringLiteral("path")].toString().endsWith(QLatin1String("/token"))) r.append(c);
        return r;
    }
};

TEST_F(Checkout, CreatingALinkSendsTheOrderAndRecordsTheLink) {
    QString retorno;
    ASSERT_EQ(Run(&TCieloCheckout::CriarLinkPagamento, &retorno), QStringLiteral("OK"));
    const QJsonObject call = ApiCalls().last().toObject();
    EXPECT_EQ(call[QStringLiteral("method")].toString(), QStringLiteral("POST"));
    EXPECT_EQ(call[QStringLiteral("path")].toString(), QStringLiteral("/api/links"));
    const std::string corpo =
        R"j({"Type":"Asset","name":"Pedido (7001)","description":"PICANHA              -     12,500(KG) -              R$100,50|",)j"
        R"j("showDescription":"true","price":"10050","weight":"12500","shipping":{"type":"Free"},"SoftDescriptor":"Pedido7001"})j";
    EXPECT_EQ(call[QStringLiteral("body")].toString().toStdString(), corpo);
    EXPECT_EQ(Pedido(), QStringLiteral("lnk-1|https://cielo.test/lnk-1||E|P"));
    EXPECT_EQ(LastHistory(), QStringLiteral("A|100,5|1|||https://cielo.test/lnk-1"));
    EXPECT_EQ(Text(QStringLiteral("SELECT TO_CHAR(VIGENCIA_AUTORIZACAO, 'YYYY-MM-DD HH24:MI') FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO")),
              QStringLiteral("2031-05-20 12:00"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.NOTIFICACAO_LINK_PAGAMENTO")).toInt(), 1);

    // Updating sends the body without "showDescription" to the link's own address.
    ASSERT_EQ(Run(&TCieloCheckout::AtualizarLinkPagamento), QStringLiteral("OK"));
    const QJsonObject update = ApiCalls().last().toObject();
    EXPECT_EQ(update[QStringLiteral("method")].toString(), QStringLiteral("PUT"));
    EXPECT_EQ(update[QStringLiteral("path")].toString(), QStringLiteral("/api/links/lnk-1"));
    EXPECT_FALSE(update[QStringLiteral("body")].toString().contains(QStringLiteral("showDescription")));
}

TEST_F(Checkout, PreconditionsRefuseBeforeAnythingIsSent) {
    struct Case {
        const char* nome;
        const char* preparo;  // SQL on the order, or empty
        Operacao op;
        const char* pedido;
        const char* mensagem;
    };
    const Case cases[] = {
        {"unknown order", "", &TCieloCheckout::AtualizarLinkPagamento, "999", "Pedido não foi encontrado, Verifique."},
        {"key not a number", "", &TCieloCheckout::ConsultarLinkPagamento, "501abc", "Pedido não foi encontrado, Verifique."},
        {"species not integrated", "ID_ESPECIE_COBRANCA = 91", &TCieloCheckout::CriarLinkPagamento, "501",
         "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."},
        {"no link to update", "", &TCieloCheckout::AtualizarLinkPagamento, "501", "ID Link Checkout Cielo não localizado, Verifique."},
        {"blank link to read", "ID_LINK = '  '", &TCieloCheckout::ConsultarLinkPagamento, "501",
         "ID Link Checkout Cielo não localizado, Verifique."},
        {"no link to delete", "", &TCieloCheckout::ExcluirLinkPagamento, "501", "ID Link Checkout Cielo não localizado, Verifique."},
        {"no link for payments", "", &TCieloCheckout::ConsultarPagamentoIDLink, "501",
         "ID Link Checkout Cielo não localizado, Verifique."},
        {"no order number", "ID_LINK = 'lnk-1'", &TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, "501",
         "Order Number Link não gerado para o pedido, Verifique."},
        {"already cancelled", "CARTAO_SITUACAO = 'C'", &TCieloCheckout::CancelarTransacao, "501",
         "A Transação já está cancelado no sistema Cielo, Verifique."},
        {"amount beyond the format", "VALOR_TOTAL = 1234567890.5", &TCieloCheckout::CriarLinkPagamento, "501",
         "Valor de VALOR_TOTAL do pedido fora do formato aceito"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        Exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET ID_LINK = NULL, ORDER_NUMBER_LINK = NULL, CARTAO_SITUACAO = 'P', "
                            "ID_ESPECIE_COBRANCA = 90, VALOR_TOTAL = 100.50"));
        if (*c.preparo) Exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET %1").arg(QString::fromUtf8(c.preparo)));
        const QString antes = Pedido();
        const QString r = Run(c.op, nullptr, QString::fromLatin1(c.pedido));
        EXPECT_TRUE(r.startsWith(QString::fromUtf8(c.mensagem))) << r.toStdString();
        EXPECT_EQ(Calls().size(), 0);
        EXPECT_EQ(Pedido(), antes);
        EXPECT_EQ(HistoryRows(), 0);
    }
}

// Without an enabled resource nothing is sent and nothing is recorded: deleting does not clear
// a link the provider still has.
TEST_F(Checkout, ADisabledResourceRecordsNothing) {
    ComLink();
    Exec(QStringLiteral("DELETE TORQA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO IN ('ExcluirLinkPagamento', 'criarlinkpagamento')"));
    for (Operacao op : {&TCieloCheckout::ExcluirLinkPagamento, &TCieloCheckout::CriarLinkPagamento}) {
        EXPECT_EQ(Run(op), QStringLiteral("Retorno da API vazio. Por favor verifique."));
    }
    EXPECT_EQ(Calls().size(), 0);
    EXPECT_EQ(Pedido(), QStringLiteral("lnk-1|https://cielo.test/lnk-1||E|P"));
    EXPECT_EQ(HistoryRows(), 0);
    // Creating still updated the pre-authorisation percentage first.
    Exec(QStringLiteral("INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, PERCENTUAL_PRE_AUTORIZACAO) VALUES (1, 10)"));
    EXPECT_EQ(Run(&TCieloCheckout::CriarLinkPagamento), QStringLiteral("Retorno da API vazio. Por favor verifique."));
    EXPECT_EQ(Text(QStringLiteral("SELECT PERCENTUAL_PRE_AUTORIZACAO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 501")),
              QStringLiteral("10"));
}

TEST_F(Checkout, TheTokenIsRenewedOnlyWhenItHasLapsed) {
    struct Case {
        const char* validade;
        bool renova;
    };
    const Case cases[] = {{"NULL", true}, {"SYSDATE - 1/1440", true}, {"SYSDATE + 1/24", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.validade);
        Reinicia();
        Exec(QStringLiteral("UPDATE TORQA_MAT.INTEGRACAO_API SET TOKEN = 'tok-inicial', VALIDADE_TOKEN = %1")
                 .arg(QString::fromLatin1(c.validade)));
        ASSERT_EQ(Run(&TCieloCheckout::CriarLinkPagamento), QStringLiteral("OK"));
        const QJsonArray calls = Calls();
        ASSERT_EQ(calls.size(), c.renova ? 2 : 1);
        if (c.renova) {
            EXPECT_EQ(calls[0].toObject()[QStringLiteral("path")].toString(), QStringLiteral("/api/token"));
            EXPECT_EQ(calls[0].toObject()[QStringLiteral("auth")].toString(), QStringLiteral("basic-ok"));
            EXPECT_EQ(Text(QStringLiteral("SELECT TOKEN FROM TORQA_MAT.INTEGRACAO_API")), QStringLiteral("tok-1"));
            const auto minutos =
                Scalar(QStringLiteral("SELECT ROUND((VALIDADE_TOKEN - SYSDATE) * 1440) FROM TORQA_MAT.INTEGRACAO_API")).toInt();
            EXPECT_NEAR(minutos, 20, 1);
        }
        EXPECT_EQ(calls.last().toObject()[QStringLiteral("auth")].toString(), QStringLiteral("bearer-ok"));
        // The token exchange is never logged.
        EXPECT_EQ(LogRows(), 1);
    }
}

TEST_F(Checkout, AFailedTokenExchangeStopsTheOperation) {
    const QJsonArray falhas[] = {
        {Reply(401, QStringLiteral("{}"))},
        {Reply(200, QStringLiteral("{\"access_token\":\"t\",\"token_type\":\"Bearer\"}"))},
        {Reply(200, QStringLiteral("{\"access_token\":\"t\",\"token_type\":\"Bearer\",\"expires_in\":\"logo\"}"))},
        {Reply(200, QStringLiteral("nada"))},
    };
    for (const QJsonArray& falha : falhas) {
        Exec(QStringLiteral("UPDATE TORQA_MAT.INTEGRACAO_API SET VALIDADE_TOKEN = NULL"));
        Script(falha);
        EXPECT_EQ(Run(&TCieloCheckout::CriarLinkPagamento), QStringLiteral("Falha ao gerar novo token."));
        EXPECT_EQ(Pedido(), QStringLiteral("|||E|"));
        EXPECT_EQ(Text(QStringLiteral("SELECT TOKEN FROM TORQA_MAT.INTEGRACAO_API")), QStringLiteral("tok-inicial"));
    }
    EXPECT_EQ(ApiCalls().size(), 0);
    Exec(QStringLiteral("DELETE TORQA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'Token'"));
    EXPECT_EQ(Run(&TCieloCheckout::CriarLinkPagamento), QStringLiteral("Falha ao gerar novo token."));
}

TEST_F(Checkout, PaymentsOfALinkAreRecordedByStatus) {
    struct Case {
        const char* status;
        const char* pedido;   // SITUACAO|CARTAO_SITUACAO after
        const char* operacao; // of the history row, empty: nothing written
        int codigo;
    };
    const Case cases[] = {
        {"Denied", "C|R", "C", 3},     {"Expired", "C|C", "C", 4},   {"CANCELADO", "C|C", "C", 5},
        {"Chargeback", "C|C", "C", 8}, {"Paid", "A|A", "P", 2},      {"autorizado", "A|A", "P", 7},
        {"Pending", "E|P", "", 1},     {"Não Finalizado", "E|P", "", 0}, {"NÃO FINALIZADO", "E|P", "", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Exec(QStringLiteral("DELETE TORQA_VEN.HISTORICO_TRANSACAO_CARTAO"));
        Exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO = 'E', ORDER_NUMBER_LINK = NULL"));
        ComLink();
        Script({Reply(200, PagamentosDoLink(QString::fromUtf8(c.status)))});
        EXPECT_EQ(Run(&TCieloCheckout::ConsultarPagamentoIDLink), QStringLiteral("OK"));
        EXPECT_EQ(TCieloCheckout::RetornaStatusPagamento(QString::fromUtf8(c.status)), c.codigo);
        const QString esperado = QStringLiteral("lnk-1|https://cielo.test/lnk-1|%1|%2")
                                     .arg(*c.operacao ? QStringLiteral("ord-9") : QString(), QString::fromLatin1(c.pedido));
        EXPECT_EQ(Pedido(), esperado);
        EXPECT_EQ(HistoryRows(), *c.operacao ? 1 : 0);
        if (*c.operacao) {
            EXPECT_EQ(LastHistory(), QStringLiteral("%1|100,5|%2|||").arg(QString::fromLatin1(c.operacao)).arg(c.codigo));
            // The event's time is the reply's, in UTC.
            EXPECT_EQ(Text(QStringLiteral("SELECT TO_CHAR(DATA_EVENTO, 'YYYY-MM-DD HH24:MI') FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO")),
                      QStringLiteral("2026-12-17 13:00"));
        }
    }
}

// A link whose last valid day has passed and that the API no longer knows is recorded as
// expired; on its last valid day it is still in force, so the same reply is an error.
TEST_F(Checkout, ALapsedLinkIsRecordedAsExpiredOnlyAfterItsLastDay) {
    struct Case {
        const char* vigencia;
        bool expirado;
    };
    const Case cases[] = {{"TRUNC(SYSDATE) - 1 + 0.5", true}, {"TRUNC(SYSDATE) + 0.0001", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vigencia);
        Exec(QStringLiteral("DELETE TORQA_VEN.HISTORICO_TRANSACAO_CARTAO"));
        Exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO = 'E', DATA_ENTREGA = TRUNC(SYSDATE) - 5"));
        ComLink();
        Exec(QStringLiteral("INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
                            "OPERACAO, DATA, VIGENCIA_AUTORIZACAO, VALOR, STATUS) VALUES (TORQA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, 501, 'A', SYSDATE - 10, %1, 100.5, 1)")
                 .arg(QString::fromLatin1(c.vigencia)));
        Script({Reply(404, QString())});
        QString retorno;
        const QString r = Run(&TCieloCheckout::ConsultarPagamentoIDLink, &retorno);
        if (c.expirado) {
            EXPECT_EQ(r, QStringLiteral("OK"));
            EXPECT_EQ(Pedido(), QStringLiteral("lnk-1|https://cielo.test/lnk-1||C|C"));
            EXPECT_EQ(LastHistory(), QStringLiteral("C|0|4|||"));
        } else {
            EXPECT_EQ(r, TextoJsonErro(QStringLiteral("Erro ao executar ")));
            EXPECT_EQ(Pedido(), QStringLiteral("lnk-1|https://cielo.test/lnk-1||E|P"));
            EXPECT_EQ(HistoryRows(), 1);
        }
    }
}

TEST_F(Checkout, APaymentByOrderNumberIsRecordedWithBrandAndCode) {
    ComLink(QStringLiteral("ord 9"));
    ASSERT_EQ(Run(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber), QStringLiteral("OK"));
    EXPECT_EQ(ApiCalls().last().toObject()[QStringLiteral("path")].toString(), QStringLiteral("/api/orders/ord%209"));
    EXPECT_EQ(Pedido(), QStringLiteral("lnk-1|https://cielo.test/lnk-1|ord 9|E|A"));
    EXPECT_EQ(LastHistory(), QStringLiteral("F|150|7|Visa|A1B2C3|"));
    // finishedDate 10:05 at -03:00 is 13:05 UTC; in force 360 hours after it.
    EXPECT_EQ(Text(QStringLiteral("SELECT TO_CHAR(VIGENCIA_AUTORIZACAO, 'YYYY-MM-DD HH24:MI') FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO")),
              QStringLiteral("2027-01-01 13:05"));
}

TEST_F(Checkout, CaptureAndVoidSendTheInvoicedAmount) {
    struct Case {
        int enviado;
        std::optional<int> nota;
        Operacao op;
        const char* caminho;
        const char* consulta;
    };
    const Case cases[] = {
        {10050, std::nullopt, &TCieloCheckout::CapturarTransacao, "/api/orders/ord-9/capture", ""},
        {10050, 10050, &TCieloCheckout::CapturarTransacao, "/api/orders/ord-9/capture", ""},
        {10050, 9990, &TCieloCheckout::CapturarTransacao, "/api/orders/ord-9/capture", "amount=9990"},
        {10050, 9990, &TCieloCheckout::CancelarTransacao, "/api/orders/ord-9/void", "amount=9990"},
        // 100.10 and 100.9 as texts would compare the wrong way round.
        {10090, 10010, &TCieloCheckout::CancelarTransacao, "/api/orders/ord-9/void", "amount=10010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caminho + std::string(c.consulta));
        Reinicia();
        ComLink(QStringLiteral("ord-9"), QStringLiteral("A"));
        Valores(c.enviado, c.nota);
        ASSERT_EQ(Run(c.op), QStringLiteral("OK"));
        const QJsonObject call = ApiCalls().last().toObject();
        EXPECT_EQ(call[QStringLiteral("method")].toString(), QStringLiteral("PUT"));
        EXPECT_EQ(call[QStringLiteral("path")].toString(), QString::fromLatin1(c.caminho));
        EXPECT_EQ(call[QStringLiteral("query")].toString(), QString::fromLatin1(c.consulta));
    }
    Reinicia();
    ComLink(QStringLiteral("ord-9"), QStringLiteral("A"));
    Valores(9990, 10050);
    for (Operacao op : {&TCieloCheckout::CapturarTransacao, &TCieloCheckout::CancelarTransacao})
        EXPECT_EQ(Run(op), QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."));
    EXPECT_EQ(Calls().size(), 0);
}

TEST_F(Checkout, CaptureRecordsOnlyWhatWasCaptured) {
    struct Case {
        int status;
        const char* erro;  // empty: recorded
    };
    const Case cases[] = {{2, ""},
                          {7, ""},
                          {1, "Transação em processamento"},
                          {6, "Transação em processamento"},
                          {3, "Transação não autorizada"},
                          {4, "Transação expirada"},
                          {5, "Transação cancelada pelo logista"},
                          {8, "Transação cancelada pelo cliente"},
                          {9, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Exec(QStringLiteral("DELETE TORQA_VEN.HISTORICO_TRANSACAO_CARTAO"));
        ComLink(QStringLiteral("ord-9"), QStringLiteral("P"));
        Script({Reply(200, QJsonObject{{QStringLiteral("status"), c.status}})});
        const QString r = Run(&TCieloCheckout::CapturarTransacao);
        const bool grava = !*c.erro && c.status <= 8;
        EXPECT_EQ(r, *c.erro ? QStringLiteral("Erro ao capturar a transação: ") + QString::fromUtf8(c.erro) : QStringLiteral("OK"));
        EXPECT_EQ(Pedido().right(1), grava ? QStringLiteral("A") : QStringLiteral("P"));
        EXPECT_EQ(HistoryRows(), grava ? 1 : 0);
        if (grava) {
            EXPECT_EQ(LastHistory(), QStringLiteral("V|0|%1|||").arg(c.status));
        }
    }
    for (int status : {1, 4, 8}) {
        Exec(QStringLiteral("DELETE TORQA_VEN.HISTORICO_TRANSACAO_CARTAO"));
        ComLink(QStringLiteral("ord-9"), QStringLiteral("A"));
        Script({Reply(200, QJsonObject{{QStringLiteral("status"), QString::number(status)}})});
        EXPECT_EQ(Run(&TCieloCheckout::CancelarTransacao), QStringLiteral("OK"));
        EXPECT_EQ(Pedido().right(1), QStringLiteral("C"));
        EXPECT_EQ(LastHistory(), QStringLiteral("C|0|%1|||").arg(status));
    }
}

TEST_F(Checkout, RepliesThatCannotBeReadWriteNothing) {
    struct Case {
        const char* nome;
        Operacao op;
        QJsonValue corpo;
        const char* mensagem;
    };
    const Case cases[] = {
        {"not JSON", &TCieloCheckout::ConsultarLinkPagamento, QStringLiteral("<html>"), "Retorno da API não é um JSON válido."},
        {"an array", &TCieloCheckout::ConsultarLinkPagamento, QStringLiteral("[1]"), "Retorno da API não é um objeto JSON."},
        {"no price", &TCieloCheckout::ConsultarLinkPagamento,
         QJsonObject{{QStringLiteral("id"), QStringLiteral("l")}, {QStringLiteral("shortUrl"), QStringLiteral("u")}},
         "Retorno da API sem o membro \"price\"."},
        {"price with cents", &TCieloCheckout::ConsultarLinkPagamento,
         QJsonObject{{QStringLiteral("id"), QStringLiteral("l")}, {QStringLiteral("shortUrl"), QStringLiteral("u")}, {QStringLiteral("price"), 12.5}},
         "Membro \"price\" do retorno da API não é um número inteiro."},
        {"bad date", &TCieloCheckout::ConsultarLinkPagamento,
         QJsonObject{{QStringLiteral("id"), QStringLiteral("l")}, {QStringLiteral("shortUrl"), QStringLiteral("u")}, {QStringLiteral("price"), 1},
                     {QStringLiteral("expirationDate"), QStringLiteral("amanhã")}},
         "Data inválida no retorno da API"},
        {"empty", &TCieloCheckout::ConsultarLinkPagamento, QString(), "Retorno da API vazio. Por favor verifique."},
        {"status as text", &TCieloCheckout::CancelarTransacao, QJsonObject{{QStringLiteral("status"), QStringLiteral("Voided")}},
         "Membro \"status\" do retorno da API não é um número inteiro."},
        {"payment without price", &TCieloCheckout::ConsultarPagamentoIDLink, PagamentosDoLink(QStringLiteral("Paid"), QJsonValue()),
         "Membro \"price\" do retorno da API não é um número inteiro."},
        {"truncated", &TCieloCheckout::ConsultarLinkPagamento, QStringLiteral("{\"id\": \"l\", \"shortUrl\""),
         "Retorno da API não é um JSON válido."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        ComLink(QStringLiteral("ord-9"), QStringLiteral("P"));
        Script({Reply(200, c.corpo.isString() ? c.corpo : QJsonValue(QString::fromUtf8(QJsonDocument(c.corpo.toObject()).toJson(QJsonDocument::Compact))))});
        const QString r = Run(c.op);
        EXPECT_TRUE(r.startsWith(QString::fromUtf8(c.mensagem))) << r.toStdString();
        EXPECT_EQ(Pedido(), QStringLiteral("lnk-1|https://cielo.test/lnk-1|ord-9|E|P"));
        EXPECT_EQ(HistoryRows(), 0);
    }
}

// The order row and its history row go together: when the history cannot be written, the
// order keeps its columns.
TEST_F(Checkout, ARecordingBlockWritesBothRowsOrNeither) {
    Exec(QStringLiteral("INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
                        "OPERACAO, STATUS) VALUES (1, 1, 'A', 1)"));  // the sequence's next value is taken
    const QString r = Run(&TCieloCheckout::CriarLinkPagamento);
    EXPECT_NE(r, QStringLiteral("OK"));
    EXPECT_EQ(Pedido(), QStringLiteral("|||E|"));
    EXPECT_EQ(HistoryRows(), 1);
}

TEST_F(Checkout, ClosingAndCancellingACardOrderThroughTheFactory) {
    DefineFabricaCartaoCheckout({});
    QString retorno = QStringLiteral("x");
    EXPECT_EQ(NovoCartaoCheckout()->CriarLinkPagamento(QStringLiteral("501"), retorno), QString::fromUtf8(kCartaoIndisponivel));
    EXPECT_EQ(retorno, QString());
    EXPECT_EQ(Calls().size(), 0);

    UsaCieloCheckout();
    // Closing the order creates its link.
    ASSERT_EQ(NovoCartaoCheckout()->CriarLinkPagamento(QStringLiteral("501"), retorno), QStringLiteral("OK"));
    // Cancelling: the payment's order number, the void, the link's deletion.
    ASSERT_EQ(NovoCartaoCheckout()->ConsultarPagamentoIDLink(QStringLiteral("501"), retorno), QStringLiteral("OK"));
    EXPECT_EQ(NovoCartaoCheckout()->getCamposJsonString(retorno, QStringLiteral("orderNumber")), QStringLiteral("ord-lnk-1"));
    EXPECT_EQ(NovoCartaoCheckout()->CancelarTransacao(QStringLiteral("501"), retorno), QStringLiteral("OK"));
    EXPECT_EQ(NovoCartaoCheckout()->ExcluirLinkPagamento(QStringLiteral("501"), retorno), QStringLiteral("OK"));
    DefineFabricaCartaoCheckout({});
    EXPECT_EQ(Pedido(), QStringLiteral("||ord-lnk-1|A|C"));
    QStringList seen;
    for (const QJsonValue& c : ApiCalls())
        seen << c.toObject()[QStringLiteral("method")].toString() + QLatin1Char(' ') + c.toObject()[QStringLiteral("path")].toString();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("POST /api/links"), QStringLiteral("GET /api/links/lnk-1/payments"),
                                 QStringLiteral("PUT /api/orders/ord-lnk-1/void"), QStringLiteral("DELETE /api/links/lnk-1")}));
    EXPECT_EQ(Text(QStringLiteral("SELECT LISTAGG(OPERACAO || STATUS, ',') WITHIN GROUP (ORDER BY ID_HISTORICO_TRANSACAO_CARTAO) "
                                  "FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO")),
              QStringLiteral("A1,P7,C5,C5"));
}

TEST(CamposJson, FirstNonEmptyValueDepthFirst) {
    struct Case {
        const char* json;
        const char* campo;
        const char* valor;
    };
    const Case cases[] = {
        {R"({"productId":"p","orders":[{"orderNumber":"ord-1","payment":{"status":"Paid"}}]})", "orderNumber", "ord-1"},
        {R"({"a":{"X":""},"x":"fora"})", " x ", "fora"},           // an empty match ends only its own object
        {R"({"x":"","a":{"x":"dentro"}})", "x", ""},               // at the top level it ends the search
        {R"({"n":{"valor":12}})", "VALOR", "12"},
        {R"({"orders":[],"orderNumber":"1"})", "orderNumber", ""}, // an empty array fails the search
        {R"({"orders":[1],"orderNumber":"1"})", "orderNumber", ""},
        {R"(["orderNumber"])", "orderNumber", ""},
        {"não é json", "orderNumber", ""},
        {R"({"nome":"São Paulo"})", "nome", "S?o Paulo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(TCieloCheckout::getCamposJsonString(QString::fromUtf8(c.json), QString::fromUtf8(c.campo)), QString::fromUtf8(c.valor));
    }
}

}  // namespace
