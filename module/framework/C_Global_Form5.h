#pragma once
// TF_Global_Form5: the frame every simple screen of the module shares: a white tool bar panel
// across the top (Panel_ToolBar, its bottom line Bevel_Panel, the thin Panel_TopToolBar and
// the bar ToolBar1). Descendants put their buttons on ToolBar1 and bind their own handlers;
// the bases declare no virtual methods, a descendant calls the base handler it replaces.
//
// The Enter rule of the module's screens lives here too, so every base applies it alike.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ui {
class TDBGrid;
}

class TF_Global_Form5 : public ui::TForm {
public:
    explicit TF_Global_Form5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Global_Form5"));
    ~TF_Global_Form5() override;

    QString ClassName() const override { return QStringLiteral("TF_Global_Form5"); }

    ui::TPanel* Panel_ToolBar;
    ui::TBevel* Bevel_Panel;
    ui::TPanel* Panel_TopToolBar;
    ui::TToolBar* ToolBar1;
    ui::TPanel* Panel_Separator_1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool centred_ = false;
};

// The toolbar frame of the bases, on any form (the record editor and the browse grid are not
// TF_Global_Form5 descendants but look the same), on a form or a panel.
struct TToolBarFrame {
    ui::TPanel* Panel_ToolBar;
    ui::TBevel* Bevel_Panel;
    ui::TPanel* Panel_TopToolBar;
    ui::TToolBar* ToolBar1;
};
TToolBarFrame CriaToolBarFrame(QWidget* parent);

// A tool button of the bases: caption with its "&" letter, hint.
ui::TSpeedButton* CriaBotao(ui::TToolBar* bar, const QString& name, const QString& caption, const QString& hint);

// Enter in a screen with key preview: in a data grid the selected column moves one to the
// right (from the last back to the first) and the key goes on to the grid; in a memo nothing
// happens when MemoRecebeEnter (the memo takes the line break); anywhere else the key is
// swallowed and the focus moves to the next control in tab order.
void TeclaEnter(ui::TForm& Form, ui::TKeyChar& Key, bool MemoRecebeEnter = true);
// The grid's selected column one to the right, wrapping from the last visible to the first.
void ProximaColunaGrid(ui::TDBGrid& Grid);

// Center a form on its screen (or over its parent) the first time it is shown.
void CentralizaForm(ui::TForm& form);
