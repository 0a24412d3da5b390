#pragma once
// TF_DigitacaoPedidoCancelamento ("Motivo Cancelamento Pedido"): the reason of an order's
// cancellation. "&Confirmar" voids the order's card transaction and deletes its payment link
// (when it has one), then cancels the order on the server with the reason and closes. A
// missing reason, a card species not set up for the checkout, a failure of the card service
// or of the server leave the order as it was and the dialog open.
#include "module/framework/C_Single_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

namespace ui {
class TDBLookupComboBox;
}

class TF_DigitacaoPedidoCancelamento : public TF_Single_Form5 {
public:
    explicit TF_DigitacaoPedidoCancelamento(QWidget* owner = nullptr);
    ~TF_DigitacaoPedidoCancelamento() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoCancelamento"); }

    double pedido = 0;  // the order's key

    ui::TLabel* Label1;
    ui::TDBLookupComboBox* cmbMotivo;
    ui::TSpeedButton* btnConfirmar;
    db::TQuery Q_Motivo;
    db::TDataSource DS_Motivo{&Q_Motivo};
    db::TQuery Q_Pedido;

    // True once the order was cancelled by this dialog.
    bool Cancelado() const { return cancelado_; }

    void FormShow(ui::TObject* Sender);
    void btnConfirmarClick(ui::TObject* Sender);

private:
    // The card side of the cancellation (see pedidos::CancelaCartao); False when the order's
    // card species is not integrated with the checkout and so may not be cancelled here.
    bool CancelaTransacaoCartao(const QString& pedido);
    bool cancelado_ = false;
};

extern TF_DigitacaoPedidoCancelamento* F_DigitacaoPedidoCancelamento;
