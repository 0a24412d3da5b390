#include "module/framework/C_Filter.h"

TFilter::TFilter(QWidget* owner, const QString& name) : ui::TForm(owner, name) {
    resize(420, 260);
    KeyPreview = true;
    const TToolBarFrame f = CriaToolBarFrame(this);
    Panel_ToolBar = f.Panel_ToolBar;
    Bevel_Panel = f.Bevel_Panel;
    Panel_TopToolBar = f.Panel_TopToolBar;
    ToolBar1 = f.ToolBar1;
    B_OK = CriaBotao(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), QString());
    B_Cancela = CriaBotao(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString());

    B_OK->OnClick = [this](ui::TObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
    OnKeyPress = [this](ui::TObject* s, ui::TKeyChar& k) { FormKeyPress(s, k); };
}

TFilter::~TFilter() = default;

void TFilter::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        CentralizaForm(*this);
    }
    ui::TForm::showEvent(event);
}

void TFilter::B_OKClick(ui::TObject*) { Close(); }

void TFilter::B_CancelaClick(ui::TObject*) { Close(); }

void TFilter::FormKeyPress(ui::TObject*, ui::TKeyChar& Key) { TeclaEnter(*this, Key); }
