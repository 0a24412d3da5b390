#include "module/framework/C_Global_Form5.h"

#include "platform/ui/DBGrid.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

TToolBarFrame CriaToolBarFrame(QWidget* parent) {
    TToolBarFrame f;
    f.Panel_ToolBar = new ui::TPanel(parent, QStringLiteral("Panel_ToolBar"));
    f.Panel_ToolBar->SetAlign(ui::alTop);
    f.Panel_ToolBar->SetHeight(46);
    f.Panel_ToolBar->SetColor(ui::clWhite);
    f.Panel_ToolBar->SetBevelOuter(ui::bvNone);
    f.Bevel_Panel = new ui::TBevel(f.Panel_ToolBar, QStringLiteral("Bevel_Panel"), ui::bsBottomLine);
    f.Bevel_Panel->SetAlign(ui::alBottom);
    f.Bevel_Panel->SetHeight(2);
    f.Panel_TopToolBar = new ui::TPanel(f.Panel_ToolBar, QStringLiteral("Panel_TopToolBar"));
    f.Panel_TopToolBar->SetAlign(ui::alTop);
    f.Panel_TopToolBar->SetHeight(2);
    f.Panel_TopToolBar->SetColor(ui::clWhite);
    f.Panel_TopToolBar->SetBevelOuter(ui::bvNone);
    f.ToolBar1 = new ui::TToolBar(f.Panel_ToolBar, QStringLiteral("ToolBar1"));
    f.ToolBar1->SetAlign(ui::alClient);
    f.ToolBar1->SetColor(ui::clWhite);
    return f;
}

ui::TSpeedButton* CriaBotao(ui::TToolBar* bar, const QString& name, const QString& caption, const QString& hint) {
    auto* b = new ui::TSpeedButton(bar, name, caption);
    b->SetHint(hint);
    b->SetFlat(true);
    b->setMinimumWidth(64);
    return b;
}

TF_Global_Form5::TF_Global_Form5(QWidget* owner, const QString& name) : ui::TForm(owner, name) {
    SetCaption(QStringLiteral("<Inserir um Título>"));
    resize(640, 420);
    const TToolBarFrame f = CriaToolBarFrame(this);
    Panel_ToolBar = f.Panel_ToolBar;
    Bevel_Panel = f.Bevel_Panel;
    Panel_TopToolBar = f.Panel_TopToolBar;
    ToolBar1 = f.ToolBar1;
    // An empty bottom-aligned panel in the bar: zero width, so it never pushes the buttons.
    Panel_Separator_1 = new ui::TPanel(ToolBar1, QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->SetBevelOuter(ui::bvNone);
    Panel_Separator_1->resize(0, 0);
}

TF_Global_Form5::~TF_Global_Form5() = default;

void TF_Global_Form5::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        CentralizaForm(*this);
    }
    ui::TForm::showEvent(event);
}

void CentralizaForm(ui::TForm& form) {
    QRect area;
    if (QWidget* parent = form.parentWidget()) area = parent->window()->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
    if (area.isEmpty()) return;
    QRect r = form.frameGeometry();
    r.moveCenter(area.center());
    form.move(r.topLeft());
}

void ProximaColunaGrid(ui::TDBGrid& Grid) {
    int visiveis = 0;
    for (int i = 0; i < Grid.ColumnCount(); ++i)
        if (Grid.Columns(i)->Visible) ++visiveis;
    if (visiveis == 0) return;
    const int atual = Grid.SelectedIndex();
    Grid.SetSelectedIndex(atual + 1 < visiveis ? atual + 1 : 0);
}

void TeclaEnter(ui::TForm& Form, ui::TKeyChar& Key, bool MemoRecebeEnter) {
    if (Key != ui::TKeyChar('\r')) return;
    QWidget* ativo = Form.ActiveControl();
    if (auto* grid = dynamic_cast<ui::TDBGrid*>(ativo)) {
        ProximaColunaGrid(*grid);
        return;  // the grid still gets the key
    }
    if (MemoRecebeEnter && dynamic_cast<QPlainTextEdit*>(ativo)) return;
    Key = 0;
    Form.SelectNext(ativo, true);
}
