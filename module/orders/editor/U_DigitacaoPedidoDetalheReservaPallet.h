#pragma once
// TF_DigitacaoPedidoDetalheReservaPallet ("Detalhe - Seleção de Pallet"): the pallets holding
// available boxes of the item's product, with the quantity available on each; "&Reservar"
// reserves the ticked pallets for what the item still misses (the last one only in part), all
// in one transaction. A pallet reserved by another user, or whose free boxes changed, after the
// list was read is not reserved: the user is told which, and the next ticked pallet takes its
// place.
#include "module/orders/editor/ReservaSelecao.h"

class TF_DigitacaoPedidoDetalheReservaPallet : public TF_DigitacaoPedidoDetalheReservaSelecao {
public:
    explicit TF_DigitacaoPedidoDetalheReservaPallet(TF_DigitacaoPedidoDetalheProduto* Editor);
    ~TF_DigitacaoPedidoDetalheReservaPallet() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoDetalheReservaPallet"); }

    void B_GravaClick(ui::TObject* Sender);
    // Enter clicks the search button while it is enabled (no control of the form uses it).
    void edtPesquisaKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
};

extern TF_DigitacaoPedidoDetalheReservaPallet* F_DigitacaoPedidoDetalheReservaPallet;
