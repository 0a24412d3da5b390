#pragma once
// TF_Single_Form5: a closable screen. B_Sair ("&Sair") closes it and Esc (Sair1 of the
// form's popup menu PopupMenu3) clicks B_Sair, so a descendant that rebinds B_Sair gets Esc
// for free. Key preview is on: Enter moves to the next control (see TeclaEnter).
//
// The handlers are bound in the constructor; a descendant binds its own to the same events
// and calls these first, as inherited.
#include "module/framework/C_Global_Form5.h"
#include "platform/ui/Menus.h"

class TF_Single_Form5 : public TF_Global_Form5 {
public:
    explicit TF_Single_Form5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Single_Form5"));
    ~TF_Single_Form5() override;

    QString ClassName() const override { return QStringLiteral("TF_Single_Form5"); }

    ui::TSpeedButton* B_Sair;
    ui::TPopupMenu* PopupMenu3;
    ui::TMenuItem* Sair1;

    // Lets pending window messages run before the new screen goes on. Called once by the
    // constructor.
    void FormCreate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);     // a hook: nothing of its own
    void FormDestroy(ui::TObject* Sender);  // a hook: nothing of its own
    void B_SairClick(ui::TObject* Sender);
    void Sair1Click(ui::TObject* Sender);
    void FormKeyPress(ui::TObject* Sender, ui::TKeyChar& Key);
};
