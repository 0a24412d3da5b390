#pragma once
// TCieloCheckout: the card checkout API's client for one sales order at a time. Creates,
// updates, reads and deletes the order's payment link, reads the payments made through it,
// captures and voids the card transaction, and keeps the order's card columns
// (TORQA_VEN.PEDIDO) and its card history (TORQA_VEN.HISTORICO_TRANSACAO_CARTAO) in step with
// the API's replies.
//
// Every operation takes the order's SEQUENCIAL_PEDIDO as text, fills AJsonRetorno with the
// API's reply and returns "OK" or the error text; none throws. Each one runs on a fresh
// TVindomarCheckoutConn (its own connection), and each recording step writes the order and
// its history row in one transaction: both or neither.
#include "module/services/VindomarCheckout.API.Conn.h"

#include <QString>
#include <chrono>
#include <memory>

namespace services {

class TCieloCheckout {
public:
    TCieloCheckout();
    ~TCieloCheckout();

    QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno);
    QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno);
    QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno);

    // The text of the first pair named `value` (blanks trimmed, no case) in the JSON object
    // `json`, searched depth first (an array through its first element); empty when there is
    // none or the text is not such an object.
    static QString getCamposJsonString(const QString& json, const QString& value);
    // The API's payment status text as a code: 1 pending ... 8 chargeback, 0 unknown.
    static int RetornaStatusPagamento(const QString& AStatus);

    // Limits of each exchange, handed to the connection of every operation.
    std::chrono::milliseconds ConnectTimeout{10000};
    std::chrono::milliseconds Timeout{60000};

    struct Operacao;  // one row of the operations table

private:
    struct Pedido;
    QString Executa(const Operacao& op, const QString& AIdPedido, QString& AJsonRetorno);
    std::unique_ptr<TVindomarCheckoutConn> NovaConexao() const;
    static Pedido AbrePedido(TVindomarCheckoutConn& conn, const QString& AIdPedido);
    static void AtualizaPercentualPreAutorizacao(TVindomarCheckoutConn& conn, const QString& AIdPedido);
    void RenovaToken(TVindomarCheckoutConn& conn, const QString& AIdPedido, const QString& AIdAPI) const;
    static bool AutorizacaoVigente(TVindomarCheckoutConn& conn, const QString& AIdPedido);
    static void GravaRetornoLink(TVindomarCheckoutConn& conn, const Pedido& p, QChar ALetra, const QString& AJsonRetorno);
    static void GravaRetornoPagamentoLink(TVindomarCheckoutConn& conn, const Pedido& p, const QString& AJsonRetorno);
    static void GravaRetornoPagamentoOrderNumber(TVindomarCheckoutConn& conn, const Pedido& p, const QString& AJsonRetorno);
    static void GravaRetornoTransacao(TVindomarCheckoutConn& conn, const Pedido& p, bool ACaptura, const QString& AJsonRetorno);
};

}  // namespace services
