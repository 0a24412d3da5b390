#pragma once
// TF_DigitacaoPedidoParametroRelatorio ("Impressão de Pedidos"): prints the orders of key 2
// of TORQA.CLAUSULA_IN (filled by the list's "&Imprime") in one of four layouts: the sales
// report, the model "B" sales report (forced by the current order's MODELO_IMPRESSAO_PEDIDO),
// the distribution report and the text layout "Venda (Matricial)" for continuous paper. Each
// is previewed ("&Visualiza") or printed ("&Imprime"); what is printed (not only previewed)
// is marked IMPRESSO = 1.
#include "module/framework/C_Print_Form5.h"
#include "module/orders/list/PedidoImpressaoRegras.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

#include <functional>
#include <memory>

class TF_DigitacaoPedido;
namespace report {
class TReport;
class TRBand;
class TRLabel;
class TRDBText;
class TRImage;
}  // namespace report

class TF_DigitacaoPedidoParametroRelatorio : public TF_Print_Form5 {
public:
    explicit TF_DigitacaoPedidoParametroRelatorio(TF_DigitacaoPedido* lista);
    ~TF_DigitacaoPedidoParametroRelatorio() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoParametroRelatorio"); }

    ui::TLabel* Label1;  // "Empresa"
    ui::TLabel* Label2;  // the company's name
    ui::TRadioGroup* RadioGroup1;  // layout
    ui::TRadioGroup* RadioGroup2;  // page format
    ui::TCheckBox* CheckBox2;      // "Somente Pedidos não Impressos"

    int vQtdePedidos = 0;
    QString Sql_Relatorio;
    QString SQL_Impressos;
    QString codigo_representante;
    QString modeloImpressao;  // MODELO_IMPRESSAO_PEDIDO of the list's current order, read when shown
    // "B" forces the model B report, one order per page, and locks both choices.
    void DefineModelo(const QString& modelo);

    db::TQuery Q_Pedidos;
    db::TQuery Q_ItemPedido;
    db::TQuery Q_Pedido_Impresso;

    std::unique_ptr<report::TReport> Report1;     // "Venda"
    std::unique_ptr<report::TReport> RepModeloB;  // model "B"
    std::unique_ptr<report::TReport> Report2;     // "Distribuição"
    print::TRDprint RDprint1;                     // "Venda (Matricial)"

    // What a text job becomes: the preview (visualiza) or the printer. Replaceable (tests).
    // Returns whether the job went to the printer.
    std::function<bool(const print::Job& job, bool visualiza)> SaidaMatricial;

    void FormShow(ui::TObject* Sender);
    void B_ImprimeClick(ui::TObject* Sender);  // both "&Visualiza" and "&Imprime"
    void RadioGroup1Click(ui::TObject* Sender);
    void RadioGroup2Click(ui::TObject* Sender);
    void Report1BeforePrint(report::TReport* Report);
    void Report2BeforePrint(report::TReport* Report);
    void RepModeloBBeforePrint(report::TReport* Report);
    void ppGroupHeaderBand1AfterPrint();
    void ppGroupHeaderBand2AfterPrint();
    void ppDBText1Print(QString& Text);
    void ppDBText20Print(QString& Text);
    void ppDetailBand4BeforePrint();
    // After each page header. Marks nothing: the printed mark is set once, for the whole
    // print, when the output went to the printer (MarcaImpressos).
    void ppHeaderBand1AfterPrint();
    // Closes every open report preview of the application.
    static void QRDestroi();

    pedidos::TFormatoPagina Formato() const;

private:
    void MontaRelatorios();
    void AntesDoRelatorio(report::TReport* Report);
    void AbreItens(const base::Variant& pedido);
    void ImprimeMatricial(bool visualiza);
    void MarcaImpressos();
    TF_DigitacaoPedido* lista_;
    bool logoCarregado_ = false;
    bool somenteNaoImpressos_ = false;
    int itemModeloB_ = 0;
    report::TRDBText* valorUnitario_ = nullptr;
    std::vector<report::TRLabel*> avisos_;   // the master-data warning of each report
    std::vector<report::TRImage*> logos_;
};

extern TF_DigitacaoPedidoParametroRelatorio* F_DigitacaoPedidoParametroRelatorio;
