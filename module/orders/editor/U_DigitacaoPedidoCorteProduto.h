#pragma once
// TF_DigitacaoPedidoCorteProduto ("Cortar Produto do Pedido"): cuts part of the quantity of the
// order detail's current item. The item is shown from the detail's item data source; the cut
// is checked again against the item as stored and written there (CortesRegras::GravaCorte).
#include "module/framework/C_Single_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Menus.h"

class TNumEdit;

class TF_DigitacaoPedidoCorteProduto : public TF_Single_Form5 {
public:
    // Itens: the detail's item data source (DSQ_Item_Pedido), positioned on the item to cut.
    TF_DigitacaoPedidoCorteProduto(QWidget* owner, db::TDataSource& Itens);
    ~TF_DigitacaoPedidoCorteProduto() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoCorteProduto"); }

    ui::TDBText* DBText_CodigoProduto;   // CODIGO_PRODUTO
    ui::TDBText* DBText_Produto;         // NOME
    ui::TLabel* lblQuantidade;           // QUANTIDADE
    ui::TDBText* DBText_ValorUnitario;   // VALOR_UNITARIO
    ui::TLabel* lblQuantidadeOriginal;   // QUANTIDADE_ORIGINAL
    ui::TLabel* lblQuantidadeCortada;    // QUANTIDADE_CORTE
    TNumEdit* nedtQtdeCortar;
    ui::TMemo* mmJustificativa;
    ui::TSpeedButton* btnCortarProduto;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* CortarProduto1;

    void FormShow(ui::TObject* Sender);
    void btnCortarProdutoClick(ui::TObject* Sender);
    void FormKeyUp(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);

private:
    db::TDataSource& itens_;
};

extern TF_DigitacaoPedidoCorteProduto* F_DigitacaoPedidoCorteProduto;
