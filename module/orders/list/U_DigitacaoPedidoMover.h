#pragma once
// TF_DigitacaoPedidoMover ("Mover Pedido"): moves the list's current order to another
// company the user may work in. Shows the order's origin, offers the other companies and, on
// "&Confirmar" and the user's yes, runs the server's move (copy into the destination and
// cancel the origin, in one transaction) and closes. The list reopens afterwards.
#include "module/framework/C_Single_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

class TF_DigitacaoPedido;
namespace ui {
class TDBLookupComboBox;
}

class TF_DigitacaoPedidoMover : public TF_Single_Form5 {
public:
    explicit TF_DigitacaoPedidoMover(TF_DigitacaoPedido* lista);
    ~TF_DigitacaoPedidoMover() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoMover"); }

    ui::TSpeedButton* B_Confirmar;
    ui::TBevel* ToolButton1;
    ui::TGroupBox* GroupBox1;  // "Pedido Origem"
    ui::TLabel* txtEmpresa;
    ui::TLabel* txtPedido;
    ui::TLabel* txtAgente;
    ui::TLabel* txtCliente;
    ui::TLabel* txtCategoria;
    ui::TLabel* txtTotalPedido;
    ui::TLabel* lbEmpresaDestino;
    ui::TDBLookupComboBox* ComboEmpresa;
    db::TQuery Q_Empresa;
    db::TDataSource DS_Empresa{&Q_Empresa};

    // True once the order was moved by this dialog.
    bool Movido() const { return movido_; }

    void FormShow(ui::TObject* Sender);
    void B_ConfirmarClick(ui::TObject* Sender);

private:
    TF_DigitacaoPedido* lista_;
    bool movido_ = false;
};
