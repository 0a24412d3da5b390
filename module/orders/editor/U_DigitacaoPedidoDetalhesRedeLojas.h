#pragma once
// TF_DigitacaoPedidoDetalhesRedeLojas ("Redes Lojas"): the stores of the order client's chain,
// of which at most fifty are ticked as the order's destinations. Confirming writes the choice
// to the order's distribution rows in one transaction: the unticked stores' columns are freed
// first, then each newly ticked store takes the lowest free column with empty quantities; with
// no store ticked the order's distribution rows are deleted.
#include "module/framework/C_Single_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

namespace ui {
class TDBGrid;
class TGridRow;
class TColumn;
}

class TF_DigitacaoPedidoDetalhesRedeLojas : public TF_Single_Form5 {
public:
    explicit TF_DigitacaoPedidoDetalhesRedeLojas(QWidget* owner = nullptr);
    ~TF_DigitacaoPedidoDetalhesRedeLojas() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoDetalhesRedeLojas"); }

    ui::TBevel* ToolButton1;
    ui::TSpeedButton* B_Adicionar;
    ui::TDBGrid* cxGridRedesLojas;
    db::TQuery Q_RedesLojas;
    db::TDataSource DS_RedesLojas{&Q_RedesLojas};
    db::TQuery Q_LocalizaColuna;  // the column of one store of the order

    double SequencialPedido = 0;  // the order, set by the detail before showing
    int qtdeAdicionada = 0;       // stores ticked now

    void FormShow(ui::TObject* Sender);
    void cxGridRedesLojasDBTVSELECIONADOPropertiesChange(ui::TObject* Sender);
    void B_AdicionarClick(ui::TObject* Sender);
    void GravaLojasSelecionadas();
    void cxGridRedesLojasDBTVCustomDrawCell(const ui::TGridRow& Row, const ui::TColumn* Column, QColor& Background,
                                            QColor& Text);
};

extern TF_DigitacaoPedidoDetalhesRedeLojas* F_DigitacaoPedidoDetalhesRedeLojas;
