#pragma once
// TF_DigitacaoPedidoConsultaSaldo ("Consulta Saldo Estoque"): for the company and the date of
// the order list, how much of each product was allotted for sale, how much is sold and what
// is left, by sales region or by sales team as the company's FILTRO_DIGITACAO_PEDIDO says
// ("R" or "E"; anything else: an empty grid and no report). "&Imprime" previews the same.
#include "module/framework/C_Single_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <memory>

class TF_DigitacaoPedido;
namespace ui {
class TDBGrid;
}
namespace report {
class TReport;
class TRShape;
class TRImage;
}  // namespace report

class TF_DigitacaoPedidoConsultaSaldo : public TF_Single_Form5 {
public:
    explicit TF_DigitacaoPedidoConsultaSaldo(TF_DigitacaoPedido* lista);
    ~TF_DigitacaoPedidoConsultaSaldo() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoConsultaSaldo"); }

    QString vFiltro_digitacao_pedido;
    db::TQuery Q_ConsultaEstoqueR;
    db::TQuery Q_ConsultaEstoqueE;
    db::TDataSource DS_ConsultaEstoque;
    ui::TDBGrid* DBGrid1;
    ui::TBevel* ToolButton1;
    ui::TSpeedButton* SpeedButton1;
    std::unique_ptr<report::TReport> RB_RelatorioR;
    std::unique_ptr<report::TReport> RB_RelatorioE;

    void FormShow(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void RB_RelatorioRBeforePrint(report::TReport* Report);
    void RB_RelatorioEBeforePrint(report::TReport* Report);
    void ppDetailBand1BeforePrint();
    void ppDetailBand2BeforePrint();

    // The background of the last report line printed (white when the screen opens).
    unsigned CorLinha() const { return corLinha_; }

private:
    std::unique_ptr<report::TReport> MontaRelatorio(db::TQuery& q, bool regiao);
    void CarregaLogo();
    TF_DigitacaoPedido* lista_;
    unsigned corLinha_;
    bool logoCarregado_ = false;
    std::vector<report::TRShape*> fundos_;
    std::vector<report::TRImage*> logos_;
};

extern TF_DigitacaoPedidoConsultaSaldo* F_DigitacaoPedidoConsultaSaldo;
