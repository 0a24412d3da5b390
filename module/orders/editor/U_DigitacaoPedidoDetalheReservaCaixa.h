#pragma once
// TF_DigitacaoPedidoDetalheReservaCaixa ("Detalhe - Seleção de Caixas"): the available boxes of
// the item's product; "&Reservar" reserves the ticked ones for the item, all in one
// transaction. A box that another user reserved (or that left the stock) after the list was read
// is not reserved again: the user is told which.
#include "module/orders/editor/ReservaSelecao.h"

class TF_DigitacaoPedidoDetalheReservaCaixa : public TF_DigitacaoPedidoDetalheReservaSelecao {
public:
    explicit TF_DigitacaoPedidoDetalheReservaCaixa(TF_DigitacaoPedidoDetalheProduto* Editor);
    ~TF_DigitacaoPedidoDetalheReservaCaixa() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoDetalheReservaCaixa"); }

    void B_GravaClick(ui::TObject* Sender);
};

extern TF_DigitacaoPedidoDetalheReservaCaixa* F_DigitacaoPedidoDetalheReservaCaixa;
