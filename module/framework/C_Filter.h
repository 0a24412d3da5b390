#pragma once
// TFilter: the module's OK/Cancel dialog. The same white tool bar frame as the other bases
// with B_OK ("&OK") and B_Cancela ("&Cancela"); both close the dialog, and a descendant says
// what OK means (it sets the modal result mrOk in its own B_OKClick, before or instead of
// calling this one: a modal form closed by Close() ends with mrCancel). Key preview is on:
// Enter moves to the next control (see TeclaEnter).
#include "module/framework/C_Global_Form5.h"

class TFilter : public ui::TForm {
public:
    explicit TFilter(QWidget* owner = nullptr, const QString& name = QStringLiteral("Filter"));
    ~TFilter() override;

    QString ClassName() const override { return QStringLiteral("TFilter"); }

    ui::TPanel* Panel_ToolBar;
    ui::TBevel* Bevel_Panel;
    ui::TPanel* Panel_TopToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;

    void B_OKClick(ui::TObject* Sender);
    void B_CancelaClick(ui::TObject* Sender);
    void FormKeyPress(ui::TObject* Sender, ui::TKeyChar& Key);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool centred_ = false;
};
