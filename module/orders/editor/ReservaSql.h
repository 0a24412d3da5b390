#pragma once
// The SQL of the box and pallet reservations of an order item: the item editor's lists and
// figures, the two selection dialogs and the writes. The selection statements are kept in
// pieces: the statement up to its conditions (a dialog's SQL_Original), the search condition
// appended when a text is typed, and the grouping and order that close it.
#include <QString>

namespace reserva {

// The item editor (all for :SEQUENCIAL_ITEM_PEDIDO).
extern const QString kSqlReservaCaixa;    // Q_ReservaCaixa: the boxes with pallet, cold room, address
extern const QString kSqlReservaPallet;   // Q_ReservaPallet: the pallets with their quantity (:SEQUENCIAL_PRODUTO)
extern const QString kSqlTotalReserva;    // Q_Reserva: TOTAL_RESERVA
extern const QString kSqlExcluiReservaCaixa;   // :ID_ITEM_RESERVA_CAIXA
extern const QString kSqlExcluiReservaPallet;  // :ID_ITEM_RESERVA_PALLET

// The box dialog's selection (:SEQUENCIAL_PRODUTO; :PESQUISA with the search).
extern const QString kSqlSelecaoCaixas;
extern const QString kSqlPesquisaCaixa;
extern const QString kSqlOrdemCaixas;
// The pallet dialog's selection.
extern const QString kSqlSelecaoPallets;
extern const QString kSqlPesquisaPallet;
extern const QString kSqlOrdemPallets;

// The writes: each inserts its row only while the box (pallet) is still free, so a box another
// user reserved after the list was read inserts nothing.
extern const QString kSqlInsereReservaCaixa;   // :SEQUENCIAL_ITEM_PEDIDO, :ID_LOTE_ENTRADA
// :SEQUENCIAL_ITEM_PEDIDO, :ID_PALLET, :QUANTIDADE_RESERVADA; also while the pallet's free boxes of
// :SEQUENCIAL_PRODUTO still add up to :QUANTIDADE_DISPONIVEL, the quantity the user was shown.
extern const QString kSqlInsereReservaPallet;

}  // namespace reserva
