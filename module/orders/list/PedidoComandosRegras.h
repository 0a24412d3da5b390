#pragma once
// Rules of the order list's commands that need no screen: which orders may be moved, and the
// card side of a cancellation (void the card transaction, delete the payment link) through the
// card checkout client.
#include "platform/base/Variant.h"

#include <QString>
#include <functional>

namespace pedidos {

// The warning that refuses moving the order, empty when it may be moved. The checks run in
// this order: on a load list, cancelled, open (FECHADO 0).
QString RecusaMover(const base::Variant& SequencialRomaneio, const QString& CondicaoPedido, double Fechado);

// What the cancellation reads of the order and its payment species.
struct TPedidoCartao {
    QString IdLink;
    QString OrderNumberLink;
    QString TipoEspecie;          // "CT" for a card species
    base::Variant TipoIntegracaoApi;
};

enum class TCancelamentoCartao {
    Segue,         // nothing (more) to do on the card side: the order may be cancelled
    NaoIntegrada,  // a card species not integrated with the checkout: the order stays as it is
};

// The card side of cancelling the order `pedido` (its key as text). Each call of the client
// runs on a new one from services::NovoCartaoCheckout(), freed afterwards:
//   - a species other than "CT": Segue; a card species whose TIPO_INTEGRACAO_API is not 1:
//     NaoIntegrada; no payment link: Segue;
//   - without a stored order number, the payments of the link are read first; a result
//     other than "OK" stops with kErroConsultarPagamento; the order number then comes from
//     the reply's "orderNumber";
//   - with an order number, the card transaction is voided, unless the order's card state,
//     read by `situacaoCartao` after the payments query, is already "C" (voided earlier, when
//     the link deletion failed);
//   - the payment link is deleted.
// A failed step (a result other than "OK", or an exception) throws base::Exception with the
// step's text, a carriage return and the failure's text; nothing after it runs.
TCancelamentoCartao CancelaCartao(const TPedidoCartao& p, const QString& pedido,
                                  const std::function<QString()>& situacaoCartao);

}  // namespace pedidos
