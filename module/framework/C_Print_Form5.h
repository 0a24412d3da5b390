#pragma once
// TF_Print_Form5: the base of the module's print screens. The user sets a report's parameters
// and clicks "&Visualiza" or "&Imprime". Both buttons are guarded: while the click of one
// runs (a preview being prepared or shown), a click on either does nothing. The base also
// previews reports in TF_Preview and exports a data set to a spreadsheet or a report to PDF.
//
// Descendants bind their own handlers to B_Visualiza and B_Imprime in their constructor and
// then call FormCreate (as inherited): it moves whatever is bound behind the guard.
//
// Spreadsheets are XLSX (see U_TORQA_Exportacao.h); written files are opened with the
// desktop's program through the report output services.
#include "module/framework/LangDispatcher.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace db {
class TDataSet;
}
namespace report {
class TReport;
}

class TF_Print_Form5 : public ui::TForm {
public:
    explicit TF_Print_Form5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Print_Form5"));
    ~TF_Print_Form5() override;

    QString ClassName() const override { return QStringLiteral("TF_Print_Form5"); }

    ui::TPanel* Panel_ToolBar;
    ui::TBevel* Bevel_Panel;
    ui::TPanel* Panel_TopToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_Visualiza;
    ui::TSpeedButton* B_Imprime;
    ui::TSpeedButton* B_Exportar;  // hidden
    ui::TSpeedButton* B_Envia;     // hidden
    ui::TSpeedButton* B_Sair;
    TsiLang siLang_F_Print_Form5;

    // For descendants; the base does not use them.
    db::TQuery MainTable;
    report::TReport* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    // Processes pending messages, then puts the handlers bound to B_Visualiza and B_Imprime
    // behind the click guard. Safe to call again after rebinding.
    void FormCreate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);  // a hook: nothing of its own
    void FormKeyPress(ui::TObject* Sender, ui::TKeyChar& Key);
    void B_VisualizaClick(ui::TObject* Sender);  // empty: descendants bind their own
    void B_ImprimeClick(ui::TObject* Sender);    // empty: descendants bind their own
    void B_SairClick(ui::TObject* Sender);
    void ToolButton6Click(ui::TObject* Sender);
    // Lets the user choose the printer and the pages.
    void B_ConfiguraClick(ui::TObject* Sender);

    // A preview or print click is running.
    bool BotaoClicado() const { return botaoClicado_; }

    // Shows the report in a new TF_Preview, released afterwards (also on failure).
    void Preview(ui::TObject* Sender, report::TReport* Report);
    // The first NumeroTotalColunas fields (every field for 0) of the data set as a
    // spreadsheet, after asking before replacing an existing file; "Relatório exportado com
    // sucesso" at the end.
    void exportar_excel(db::TDataSet* Q_Registro, const QString& caminho, int NumeroTotalColunas);
    // Every field of the data set as a spreadsheet with the sheet "Relatório", then offers to
    // open it. A failure is told with a fixed text.
    void exportar_excel2(db::TDataSet* Q_Registro, const QString& caminho);
    // The report as a PDF, after asking before replacing an existing file.
    void exportar_pdf(report::TReport* ppRelatorio, const QString& caminho);
    // The export screen (TF_RelatorioExportar) for the rows and the report, modally.
    void exportar_relatorio(db::TDataSet* Q_Registro, report::TReport* ppRelatorio, int NumeroTotalColunas);

    // The handlers the guards call.
    ui::TNotifyEvent EventoVisualizaFilho;
    ui::TNotifyEvent EventoImprimeFilho;

private:
    struct Guarda {
        TF_Print_Form5* form;
        bool visualiza;
        void operator()(ui::TObject* Sender) const;
    };
    void ExecutaVisualiza(ui::TObject* Sender);
    void ExecutaImprime(ui::TObject* Sender);
    void executaGuardado(ui::TSpeedButton* botao, const ui::TNotifyEvent& evento);
    bool podeSobrescrever(const QString& arquivo);
    void AbrirPlanilha(const QString& Arquivo);

    bool botaoClicado_ = false;
};
