#include "module/framework/U_Preview.h"

#include "platform/base/Format.h"
#include "platform/report/Report.h"

#include <QVBoxLayout>

#include <iterator>

TF_Preview* F_Preview = nullptr;

namespace {

struct Zoom {
    const char* item;
    report::TZoomSetting setting;
    int percent;
};

const Zoom kZoom[] = {
    {"Largura da Página", report::TZoomSetting::zsPageWidth, 0},
    {"Página Inteira", report::TZoomSetting::zsWholePage, 0},
    {"Tamanho Normal", report::TZoomSetting::zsPercentage, 100},
    {"10%", report::TZoomSetting::zsPercentage, 10},
    {"25%", report::TZoomSetting::zsPercentage, 25},
    {"50%", report::TZoomSetting::zsPercentage, 50},
    {"75%", report::TZoomSetting::zsPercentage, 75},
    {"100%", report::TZoomSetting::zsPercentage, 100},
    {"150%", report::TZoomSetting::zsPercentage, 150},
};

constexpr int kPassosPagina = 10;

}  // namespace

TF_Preview::TF_Preview(QWidget* owner) : ui::TForm(owner, QStringLiteral("F_Preview")) {
    F_Preview = this;
    SetCaption(QStringLiteral("Visualização"));
    resize(1000, 760);
    setWindowState(windowState() | Qt::WindowMaximized);

    Panel_ToolBar = new ui::TPanel(this, QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->SetAlign(ui::alTop);
    Panel_ToolBar->SetHeight(40);
    Panel_ToolBar->SetColor(ui::clWhite);
    Panel_ToolBar->SetBevelOuter(ui::bvNone);
    ToolBar1 = new ui::TToolBar(Panel_ToolBar, QStringLiteral("ToolBar1"));
    ToolBar1->SetAlign(ui::alClient);

    B_Sair = new ui::TSpeedButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    B_Sair->SetHint(QStringLiteral("Fechar a janela"));
    B_Imprime = new ui::TSpeedButton(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"));
    B_Imprime->SetHint(QStringLiteral("Imprimir o relatório"));
    ToolBar1->AddSeparator(QStringLiteral("ToolButton1"), 12);
    SpeedButton3 = new ui::TSpeedButton(ToolBar1, QStringLiteral("SpeedButton3"), QStringLiteral("|<"));
    SpeedButton3->SetHint(QStringLiteral("Primeira página"));
    SpeedButton4 = new ui::TSpeedButton(ToolBar1, QStringLiteral("SpeedButton4"), QStringLiteral("<"));
    SpeedButton4->SetHint(QStringLiteral("Página anterior"));
    Label_Paginacao = new ui::TLabel(ToolBar1, QStringLiteral("Label_Paginacao"), QStringLiteral("Paginação"));
    NumEdit1 = new TNumEdit(ToolBar1, QStringLiteral("NumEdit1"));
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(false);
    NumEdit1->SetAlignment(ui::taCenter);
    NumEdit1->SetWidth(56);
    NumEdit1->SetHint(QStringLiteral("Ir para a página ..."));
    SpeedButton5 = new ui::TSpeedButton(ToolBar1, QStringLiteral("SpeedButton5"), QStringLiteral(">"));
    SpeedButton5->SetHint(QStringLiteral("Próxima página"));
    SpeedButton6 = new ui::TSpeedButton(ToolBar1, QStringLiteral("SpeedButton6"), QStringLiteral(">|"));
    SpeedButton6->SetHint(QStringLiteral("Última página"));
    ToolBar1->AddSeparator(QStringLiteral("ToolButton2"), 12);
    Label_Zoom = new ui::TLabel(ToolBar1, QStringLiteral("Label_Zoom"), QStringLiteral("Zoom"));
    AdrockComboBox1 = new ui::TComboBox(ToolBar1, QStringLiteral("AdrockComboBox1"), ui::csDropDownList);
    for (const Zoom& z : kZoom) AdrockComboBox1->AddItem(QString::fromUtf8(z.item));
    AdrockComboBox1->SetWidth(140);

    L_Status = new ui::TLabel(this, QStringLiteral("L_Status"));
    L_Status->SetAlign(ui::alBottom);
    L_Status->SetHeight(20);

    Panel_Viewer = new ui::TPanel(this, QStringLiteral("Panel_Viewer"));
    Panel_Viewer->SetAlign(ui::alClient);
    Panel_Viewer->SetBevelOuter(ui::bvNone);
    ppViewer1 = new report::TReportViewer(Panel_Viewer);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    auto* layout = new QVBoxLayout(Panel_Viewer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ppViewer1);

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Imprime1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("Imprime"),
                                 ui::ShortCut('P', ui::ssCtrl));
    Irparapgina1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."),
                                     ui::ShortCut('G', ui::ssCtrl));
    Zoom1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Zoom1"), QStringLiteral("Zoom"), ui::ShortCut('Z', ui::ssCtrl));
    Sair1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("Sair"), ui::ShortCut(ui::VK_ESCAPE));
    PopupMenu = PopupMenu1;

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    B_Imprime->OnClick = [this](ui::TObject* s) { B_ImprimeClick(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](ui::TObject* s) { SpeedButton5Click(s); };
    SpeedButton6->OnClick = [this](ui::TObject* s) { SpeedButton6Click(s); };
    NumEdit1->OnEnter = [this](ui::TObject* s) { NumEdit1Enter(s); };
    NumEdit1->OnExit = [this](ui::TObject* s) { NumEdit1Exit(s); };
    NumEdit1->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { NumEdit1KeyDown(s, k, sh); };
    AdrockComboBox1->OnChange = [this](ui::TObject* s) { AdrockComboBox1Change(s); };
    Imprime1->OnClick = [this](ui::TObject* s) { Imprime1Click(s); };
    Irparapgina1->OnClick = [this](ui::TObject* s) { Irparapgina1Click(s); };
    Zoom1->OnClick = [this](ui::TObject* s) { Zoom1Click(s); };
    Sair1->OnClick = [this](ui::TObject* s) { Sair1Click(s); };
    QObject::connect(ppViewer1, &report::TReportViewer::PageChanged, this, [this](int p) { ppViewer1PageChange(p); });
    QObject::connect(ppViewer1, &report::TReportViewer::StatusChanged, this,
                     [this](const QString& s) { ppViewer1StatusChange(s); });

    SetActiveControl(NumEdit1);
}

TF_Preview::~TF_Preview() {
    if (F_Preview == this) F_Preview = nullptr;
}

void TF_Preview::Execute(report::TReport* Report) {
    report_ = Report;
    ShowModal();
}

void TF_Preview::FormShow(ui::TObject*) {
    executed_ = false;
    AdrockComboBox1->SetItemIndex(0);
    ppViewer1->SetZoomSetting(report::TZoomSetting::zsPageWidth);
    // The page number is where the window starts; its first entry prepares the report, which
    // is not left waiting on a focus change that may come late.
    Gera();
}

void TF_Preview::Gera() {
    if (executed_ || !report_) return;
    executed_ = true;  // a report that fails to prepare is told once, not on every entry
    report_->Prepare();
    ppViewer1->SetReport(report_->PreparedPages());
}

void TF_Preview::NumEdit1Enter(ui::TObject*) { Gera(); }

void TF_Preview::NumEdit1Exit(ui::TObject*) { vaiParaPaginaDigitada(); }

void TF_Preview::vaiParaPaginaDigitada() { ppViewer1->GotoPage(base::StrToInt(NumEdit1->Text())); }

void TF_Preview::NumEdit1KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState Shift) {
    const bool soCtrl = Shift == ui::ssCtrl;
    switch (Key) {
    case ui::VK_RETURN: vaiParaPaginaDigitada(); break;
    case ui::VK_PRIOR:
        if (ppViewer1->AtTop() && ppViewer1->PageNo() > 1) {
            ppViewer1->PriorPage();
            ppViewer1->ScrollToBottom();
        } else {
            ppViewer1->ScrollSteps(-kPassosPagina);
        }
        break;
    case ui::VK_NEXT:
        if (ppViewer1->AtBottom() && ppViewer1->PageNo() < ppViewer1->PageCount()) {
            ppViewer1->NextPage();
            ppViewer1->ScrollToTop();
        } else {
            ppViewer1->ScrollSteps(kPassosPagina);
        }
        break;
    case ui::VK_HOME:
        if (soCtrl) ppViewer1->FirstPage();
        ppViewer1->ScrollToTop();
        break;
    case ui::VK_END:
        if (soCtrl) ppViewer1->LastPage();
        ppViewer1->ScrollToBottom();
        break;
    case ui::VK_UP: ppViewer1->ScrollSteps(-1); break;
    case ui::VK_DOWN: ppViewer1->ScrollSteps(1); break;
    default: return;
    }
    Key = 0;
}

void TF_Preview::ppViewer1PageChange(int PageNo) { NumEdit1->SetText(PageNo > 0 ? QString::number(PageNo) : QString()); }

void TF_Preview::ppViewer1StatusChange(const QString& Status) { L_Status->SetCaption(Status); }

void TF_Preview::AdrockComboBox1Change(ui::TObject*) {
    const int i = AdrockComboBox1->ItemIndex();
    if (i >= 0 && i < int(std::size(kZoom))) {
        if (kZoom[i].setting == report::TZoomSetting::zsPercentage) ppViewer1->SetZoomPercentage(kZoom[i].percent);
        else ppViewer1->SetZoomSetting(kZoom[i].setting);
    }
    NumEdit1->SetFocus();
}

void TF_Preview::B_ImprimeClick(ui::TObject*) { ppViewer1->Print(true); }
void TF_Preview::B_SairClick(ui::TObject*) { Close(); }
void TF_Preview::SpeedButton3Click(ui::TObject*) { ppViewer1->FirstPage(); }
void TF_Preview::SpeedButton4Click(ui::TObject*) { ppViewer1->PriorPage(); }
void TF_Preview::SpeedButton5Click(ui::TObject*) { ppViewer1->NextPage(); }
void TF_Preview::SpeedButton6Click(ui::TObject*) { ppViewer1->LastPage(); }
void TF_Preview::Imprime1Click(ui::TObject* Sender) { B_ImprimeClick(Sender); }
void TF_Preview::Irparapgina1Click(ui::TObject*) { NumEdit1->SetFocus(); }
void TF_Preview::Zoom1Click(ui::TObject*) { AdrockComboBox1->SetFocus(); }
void TF_Preview::Sair1Click(ui::TObject*) { Close(); }
