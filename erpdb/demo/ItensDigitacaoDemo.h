#pragma once
// Demo rows for typing a new order's items: the single price table of the typing demo's client
// ("TABELA ÚNICA DIGITAÇÃO") prices the catalogue as the retail table (number 100 of company
// 1) does and takes part in the FIFO campaign ("Campanha FIFO Demonstração"); and a FIFO
// campaign's products are sold on the campaign's tables at no less than the campaign's price
// (their least price there is the table price: ITEM_PRECO.PRECO_MINIMO cleared), so that the
// price the item editor proposes for a campaign item passes the campaign's floor; and every
// product says how it is sold (TIPO_UNIDADE_EXPEDICAO: "U" for products counted in units, "P"
// by weight), which the item editor gives a new item. Runs after
// the order-header demo (which creates that table); rows found by their texts; no keys taken,
// no random source.
namespace ora {
class Session;
}

namespace erpdb::demo {

void createItensDigitacaoDemo(ora::Session& session);

}  // namespace erpdb::demo
