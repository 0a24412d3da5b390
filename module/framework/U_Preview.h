#pragma once
// TF_Preview: the preview window of the module's printouts. Execute shows a report in the
// viewer, modally: page buttons, a page number that also takes the navigation keys, a zoom
// list, printing, and a status line.
//
// Keys in the page number: Enter goes to the page typed; Page Up / Page Down scroll ten steps
// and, at the top or bottom of a page, turn to the previous or next page; Home / End go to the
// top or bottom of the page, and with Ctrl to the first or last page; the up and down arrows
// scroll one step. A page number that is not a whole number is a conversion error.
#include "module/framework/NumEdit.h"
#include "platform/report/Preview.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace report {
class TReport;
}

class TF_Preview : public ui::TForm {
public:
    explicit TF_Preview(QWidget* owner = nullptr);
    ~TF_Preview() override;

    QString ClassName() const override { return QStringLiteral("TF_Preview"); }

    ui::TPanel* Panel_ToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_Sair;
    ui::TSpeedButton* B_Imprime;
    ui::TSpeedButton* SpeedButton3;  // first page
    ui::TSpeedButton* SpeedButton4;  // previous page
    ui::TLabel* Label_Paginacao;
    TNumEdit* NumEdit1;
    ui::TSpeedButton* SpeedButton5;  // next page
    ui::TSpeedButton* SpeedButton6;  // last page
    ui::TLabel* Label_Zoom;
    ui::TComboBox* AdrockComboBox1;
    ui::TPanel* Panel_Viewer;
    report::TReportViewer* ppViewer1;
    ui::TLabel* L_Status;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* Imprime1;
    ui::TMenuItem* Irparapgina1;
    ui::TMenuItem* Zoom1;
    ui::TMenuItem* Sair1;

    // Shows the report (prepared when the window opens) until the user closes the window.
    void Execute(report::TReport* Report);

    bool Executed() const { return executed_; }

    void FormShow(ui::TObject* Sender);
    void B_ImprimeClick(ui::TObject* Sender);
    void B_SairClick(ui::TObject* Sender);
    void SpeedButton3Click(ui::TObject* Sender);
    void SpeedButton4Click(ui::TObject* Sender);
    void SpeedButton5Click(ui::TObject* Sender);
    void SpeedButton6Click(ui::TObject* Sender);
    void NumEdit1Enter(ui::TObject* Sender);
    void NumEdit1Exit(ui::TObject* Sender);
    void NumEdit1KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void ppViewer1PageChange(int PageNo);
    void ppViewer1StatusChange(const QString& Status);
    void AdrockComboBox1Change(ui::TObject* Sender);
    void Imprime1Click(ui::TObject* Sender);
    void Irparapgina1Click(ui::TObject* Sender);
    void Zoom1Click(ui::TObject* Sender);
    void Sair1Click(ui::TObject* Sender);

private:
    // Prepares the report into the viewer, once per showing.
    void Gera();
    void vaiParaPaginaDigitada();

    report::TReport* report_ = nullptr;
    bool executed_ = false;
};

extern TF_Preview* F_Preview;
