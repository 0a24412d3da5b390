// The standard controls: which changes run their events, captions, and automatic layout.
#include "UiFixture.h"

#include "platform/ui/Controls.h"

#include <QMenu>

using namespace ui;
using uitest::UiTest;

namespace {

class ControlsForm : public TForm {
public:
    ControlsForm() : TForm(nullptr, "F_Controls") {
        resize(400, 300);
        Panel_ToolBar = new TPanel(this, "Panel_ToolBar");
        Panel_ToolBar->SetHeight(30);
        Panel_ToolBar->SetAlign(alTop);
        ToolBar1 = new TToolBar(Panel_ToolBar, "ToolBar1");
        ToolBar1->SetAlign(alClient);
        B_Novo = new TSpeedButton(ToolBar1, "B_Novo", "&Novo");
        B_Novo->SetWidth(60);
        B_Pesquisa = new TSpeedButton(ToolBar1, "B_Pesquisa", "&Pesquisa");
        B_Pesquisa->SetWidth(70);
        ToolBar1->AddSeparator("Sep1");
        B_Sair = new TSpeedButton(ToolBar1, "B_Sair", "&Sair");
        B_Sair->SetWidth(60);
        Body = new TPanel(this, "Body");
        Body->SetAlign(alClient);
        Tipo = new TRadioGroup(Body, "Tipo", "Tipo");
        Tipo->SetItems({"Venda", "Bonificação", "Troca"});
        Tipo->SetBounds(10, 10, 150, 100);
        Operador = new TComboBox(Body, "Operador", csDropDownList);
        Operador->SetItems({"Contendo", "Iniciado", "="});
        Operador->SetBounds(170, 10, 120, 24);
        Paginas = new TPageControl(Body, "Paginas");
        Paginas->SetBounds(10, 120, 300, 100);
        Pagina1 = new TTabSheet(Paginas, "Pagina1", "Geral");
        Pagina2 = new TTabSheet(Paginas, "Pagina2", "Itens");
        Rotulo = new TLabel(Body, "Rotulo", "&Nome && Razão");
        Marcado = new TCheckBox(Body, "Marcado", "Marcado");
    }
    TPanel* Panel_ToolBar;
    TToolBar* ToolBar1;
    TSpeedButton *B_Novo, *B_Pesquisa, *B_Sair;
    TPanel* Body;
    TRadioGroup* Tipo;
    TComboBox* Operador;
    TPageControl* Paginas;
    TTabSheet *Pagina1, *Pagina2;
    TLabel* Rotulo;
    TCheckBox* Marcado;
};

using ControlsTest = UiTest;

TEST_F(ControlsTest, ChoicesRunTheirEventsAsTheClassicControlsDo) {
    ControlsForm f;
    QStringList log;
    f.Tipo->OnClick = [&](TObject*) { log << QStringLiteral("tipo %1").arg(f.Tipo->ItemIndex()); };
    f.Operador->OnChange = [&](TObject*) { log << "operador " + f.Operador->Text(); };
    f.Paginas->OnChange = [&](TObject*) { log << QStringLiteral("pagina %1").arg(f.Paginas->ActivePageIndex()); };
    f.Marcado->OnClick = [&](TObject*) { log << QStringLiteral("marcado %1").arg(f.Marcado->Checked()); };

    f.Tipo->SetItemIndex(1);          // by code: runs OnClick
    f.Tipo->Button(2)->click();       // by the user
    f.Operador->SetItemIndex(2);      // by code: no OnChange
    f.Operador->activated(1);         // the user picks
    f.Paginas->SetActivePage(f.Pagina2);  // by code: no OnChange
    f.Paginas->setCurrentIndex(0);    // the user's tab click
    f.Marcado->SetChecked(true);      // by code: runs OnClick
    f.Marcado->SetChecked(true);      // no change, no event
    EXPECT_EQ(log, (QStringList{"tipo 1", "tipo 2", "operador =", "pagina 0", "marcado 1"}));
    EXPECT_EQ(f.Tipo->Items().at(f.Tipo->ItemIndex()), "Troca");
    EXPECT_EQ(f.Pagina2->Caption(), "Itens");
}

TEST_F(ControlsTest, CaptionsKeepTheirAcceleratorsAndLabelsShowThePlainText) {
    ControlsForm f;
    EXPECT_EQ(f.B_Novo->Caption(), "&Novo");
    EXPECT_EQ(f.Rotulo->Caption(), "&Nome && Razão");
    EXPECT_EQ(f.Rotulo->text(), "Nome & Razão");
}

TEST_F(ControlsTest, AltLetterClicksTheButtonOfThatAccelerator) {
    ControlsForm f;
    int clicks = 0;
    f.B_Novo->OnClick = [&](TObject*) { ++clicks; };
    showActive(f);
    QTest::keyClick(&f, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, 2000));  // Qt animates the press first
}

TEST_F(ControlsTest, AlignedPanelsAndTheToolBarLayThemselvesOut) {
    ControlsForm f;
    f.show();
    EXPECT_EQ(f.Panel_ToolBar->Widget()->geometry(), QRect(0, 0, 400, 30));
    EXPECT_EQ(f.Body->Widget()->geometry(), QRect(0, 30, 400, 270));
    EXPECT_EQ(f.B_Novo->Left(), 0);
    EXPECT_EQ(f.B_Pesquisa->Left(), 60);
    EXPECT_EQ(f.B_Sair->Left(), 138);  // after the 8-pixel divider
    f.B_Pesquisa->SetVisible(false);   // hidden buttons take no room
    EXPECT_EQ(f.B_Sair->Left(), 68);
    f.resize(500, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Body->Widget()->geometry(), QRect(0, 30, 500, 370));
    f.hide();
}

// What does not fit goes behind the overflow button, in order, and still works from there.
TEST_F(ControlsTest, AToolBarThatDoesNotFitOffersTheRestBehindAnOverflowButton) {
    ControlsForm f;
    new TLabel(f.ToolBar1, "Label_Zoom", "&Zoom");
    auto* zoom = new TComboBox(f.ToolBar1, "Zoom", csDropDownList);
    zoom->SetItems({"50%", "100%", "150%"});
    zoom->SetItemIndex(1);
    zoom->SetWidth(80);
    QStringList events;
    f.B_Sair->OnClick = [&](TObject*) { events << "Sair"; };
    zoom->OnChange = [&](TObject*) { events << "Zoom " + zoom->Text(); };
    f.show();
    QToolButton* overflow = f.ToolBar1->OverflowButton();
    EXPECT_TRUE(overflow->isHidden()) << "everything fits at 400";
    EXPECT_TRUE(f.ToolBar1->OverflowItems().empty());

    f.resize(140, 300);
    QCoreApplication::processEvents();
    ASSERT_FALSE(overflow->isHidden());
    EXPECT_EQ(overflow->geometry().right(), f.ToolBar1->Widget()->width() - 1);
    // The first button that would cross the overflow button and everything after it leave the bar.
    const std::vector<QWidget*> out = f.ToolBar1->OverflowItems();
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out.front(), f.B_Pesquisa);
    EXPECT_EQ(out.back(), zoom);
    EXPECT_EQ(f.B_Novo->Left(), 0);
    for (QWidget* w : out) EXPECT_GE(w->x(), f.ToolBar1->Widget()->width()) << w->objectName().toStdString();

    QMenu* menu = f.ToolBar1->OverflowMenu();
    QStringList texts;
    for (QAction* a : menu->actions()) texts << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(texts, (QStringList{"&Pesquisa", "-", "&Sair", "Zoom"}));
    menu->actions()[2]->trigger();
    QMenu* list = menu->actions()[3]->menu();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->actions()[1]->isChecked());
    list->actions()[2]->trigger();
    EXPECT_EQ(events, (QStringList{"Sair", "Zoom 150%"}));
    EXPECT_EQ(zoom->ItemIndex(), 2);

    f.B_Novo->SetEnabled(false);
    f.resize(60, 300);  // even the first button leaves; its state goes with it
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.ToolBar1->OverflowMenu()->actions()[0]->isEnabled());

    f.resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_TRUE(overflow->isHidden());
    EXPECT_EQ(f.B_Sair->Left(), 138);
    EXPECT_TRUE(f.B_Sair->Widget()->isVisible());
    f.hide();
}

TEST_F(ControlsTest, TabOrderCanBeChanged) {
    ControlsForm f;
    auto* a = new TEdit(f.Pagina1, "A");
    auto* b = new TEdit(f.Pagina1, "B");
    auto* c = new TEdit(f.Pagina1, "C");
    EXPECT_EQ(a->TabOrder(), 0);
    c->SetTabOrder(0);
    EXPECT_EQ(c->TabOrder(), 0);
    EXPECT_EQ(a->TabOrder(), 1);
    EXPECT_EQ(b->TabOrder(), 2);
    EXPECT_EQ(c->nextInFocusChain(), a);
}

}  // namespace
