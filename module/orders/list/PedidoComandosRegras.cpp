#include "module/orders/list/PedidoComandosRegras.h"

#include "module/orders/list/PedidoComandosMensagens.h"
#include "module/services/CartaoCheckout.h"
#include "platform/base/Exceptions.h"

#include <exception>

namespace pedidos {

QString RecusaMover(const base::Variant& SequencialRomaneio, const QString& CondicaoPedido, double Fechado) {
    if (!SequencialRomaneio.isNull()) return kMsgMoverRomaneio.arg(SequencialRomaneio.toString());
    if (CondicaoPedido == QStringLiteral("CANCELADO")) return kMsgMoverCancelado;
    if (Fechado == 0) return kMsgMoverAberto;
    return QString();
}

namespace {

// One call of the client on a new one; an exception counts as a failure with its text.
QString Chama(const std::function<QString(services::ICartaoCheckout&, QString&)>& operacao, QString& json) {
    try {
        std::unique_ptr<services::ICartaoCheckout> cliente = services::NovoCartaoCheckout();
        return operacao(*cliente, json);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

[[noreturn]] void Falha(const QString& passo, const QString& texto) {
    throw base::Exception(passo + QChar(u'\r') + texto);
}

}  // namespace

TCancelamentoCartao CancelaCartao(const TPedidoCartao& p, const QString& pedido,
                                  const std::function<QString()>& situacaoCartao) {
    if (p.TipoEspecie != QStringLiteral("CT")) return TCancelamentoCartao::Segue;
    if (p.TipoIntegracaoApi.isNull() || p.TipoIntegracaoApi.toFloat() != 1) return TCancelamentoCartao::NaoIntegrada;
    if (p.IdLink.trimmed().isEmpty()) return TCancelamentoCartao::Segue;

    QString orderNumber = p.OrderNumberLink.trimmed();
    if (orderNumber.isEmpty()) {
        QString json;
        const QString r = Chama([&](services::ICartaoCheckout& c, QString& j) { return c.ConsultarPagamentoIDLink(pedido, j); },
                                json);
        // Without the payments the void cannot be decided: a payment made through the link
        // would stay authorised while the order is cancelled.
        if (r != QStringLiteral("OK")) Falha(kErroConsultarPagamento, r);
        QString campo;
        const QString lido = Chama(
            [&](services::ICartaoCheckout& c, QString&) {
                campo = c.getCamposJsonString(json, QStringLiteral("orderNumber"));
                return QStringLiteral("OK");
            },
            json);
        if (lido != QStringLiteral("OK")) Falha(kErroConsultarPagamento, lido);
        orderNumber = campo.trimmed();
    }
    // A void that succeeded before a failed link deletion left the state "C"; the service
    // refuses a second void, so a retry goes straight to the deletion.
    if (!orderNumber.isEmpty() && situacaoCartao() != QStringLiteral("C")) {
        QString json;
        const QString r = Chama([&](services::ICartaoCheckout& c, QString& j) { return c.CancelarTransacao(pedido, j); }, json);
        if (r != QStringLiteral("OK")) Falha(kErroCancelarTransacao, r);
    }
    QString json;
    const QString r = Chama([&](services::ICartaoCheckout& c, QString& j) { return c.ExcluirLinkPagamento(pedido, j); }, json);
    if (r != QStringLiteral("OK")) Falha(kErroExcluirLink, r);
    return TCancelamentoCartao::Segue;
}

}  // namespace pedidos
