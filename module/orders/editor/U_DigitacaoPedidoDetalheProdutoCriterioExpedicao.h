#pragma once
// TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao ("Detalhes Critério Expedição"): one
// shipping criterion of an order item. The item editor creates it for each add, change or
// delete, hands it its Q_CriterioExpedicao and releases it afterwards; its data controls edit
// that query's row through the editor's DS_CriterioExpedicao.
#include "module/framework/C_DetailGrid5.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao : public TF_DetailGrid5 {
public:
    explicit TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(TF_DigitacaoPedidoDetalheProduto& Editor);
    ~TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao"); }

    ui::TPanel* pnlData;
    ui::TDBDateEdit* edtDataInicial;  // DATA_INICIAL ("Data Inicial")
    ui::TDBDateEdit* edtDataFinal;    // DATA_FINAL
    ui::TPanel* pnlNumeroLote;
    ui::TDBEdit* DBEdit1;             // NUMERO_LOTE ("Número Lote")
    ui::TDBEdit* DBEdit4;             // QUANTIDADE

    void FormShow(ui::TObject* Sender);
    void B_GravaClick(ui::TObject* Sender);

private:
    TF_DigitacaoPedidoDetalheProduto& editor_;
};

extern TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao* F_DigitacaoPedidoDetalheProdutoCriterioExpedicao;
