#include "module/framework/C_Single_Form5.h"

#include "platform/ui/Application.h"

TF_Single_Form5::TF_Single_Form5(QWidget* owner, const QString& name) : TF_Global_Form5(owner, name) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    KeyPreview = true;

    B_Sair = CriaBotao(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));
    PopupMenu3 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu3"));
    Sair1 = new ui::TMenuItem(PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Sair"), ui::ShortCut(ui::VK_ESCAPE));
    PopupMenu = PopupMenu3;

    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    Sair1->OnClick = [this](ui::TObject* s) { Sair1Click(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnKeyPress = [this](ui::TObject* s, ui::TKeyChar& k) { FormKeyPress(s, k); };
    FormCreate(this);
}

TF_Single_Form5::~TF_Single_Form5() = default;

void TF_Single_Form5::FormCreate(ui::TObject*) { ui::Application()->ProcessMessages(); }

void TF_Single_Form5::FormShow(ui::TObject*) {}

void TF_Single_Form5::FormDestroy(ui::TObject*) {}

void TF_Single_Form5::B_SairClick(ui::TObject*) { Close(); }

void TF_Single_Form5::Sair1Click(ui::TObject*) { B_Sair->Click(); }

void TF_Single_Form5::FormKeyPress(ui::TObject*, ui::TKeyChar& Key) { TeclaEnter(*this, Key); }
