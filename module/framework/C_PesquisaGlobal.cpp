#include "module/framework/C_PesquisaGlobal.h"

#include "module/framework/C_Global_Form5.h"
#include "module/framework/ClausulasSql.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Services.h"

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {
const QString kAsc = QStringLiteral(" ASC /* ORDER ASC */");
const QString kDesc = QStringLiteral(" DESC /* ORDER DESC */");
}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* owner) : ui::TForm(owner, QStringLiteral("F_PesquisaGlobal")) {
    SetCaption(QStringLiteral("Pesquisa"));
    resize(600, 420);
    const TToolBarFrame f = CriaToolBarFrame(this);
    Panel_ToolBar = f.Panel_ToolBar;
    Bevel_Panel = f.Bevel_Panel;
    Panel_TopToolBar = f.Panel_TopToolBar;
    ToolBar1 = f.ToolBar1;
    B_OK = CriaBotao(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), QString());
    B_Cancela = CriaBotao(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString());
    B_Pesquisa = CriaBotao(ToolBar1, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), QString());

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(64);
    Panel1->SetBevelOuter(ui::bvNone);
    Edit1 = new ui::TEdit(Panel1, QStringLiteral("Edit1"));
    Edit1->SetBounds(8, 20, 260, 24);
    RadioGroup1 = new ui::TRadioGroup(Panel1, QStringLiteral("RadioGroup1"), QStringLiteral("Modo de Pesquisa:"));
    RadioGroup1->SetItems({QStringLiteral("Conteúdo"), QStringLiteral("Iniciado por"), QStringLiteral("Finalizado por")});
    RadioGroup1->SetColumns(3);
    RadioGroup1->SetBounds(276, 4, 316, 54);
    RadioGroup1->SetItemIndex(0);

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetReadOnly(true);
    Query.Name = QStringLiteral("Query");
    DataSource1.SetDataSet(&Query);
    DBGrid1->SetDataSource(&DataSource1);

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    OK1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), ui::ShortCut(ui::VK_RETURN));
    Cancela1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"), ui::ShortCut(ui::VK_ESCAPE));
    DBGrid1->PopupMenu = PopupMenu1;
    PopupMenu = PopupMenu1;

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    B_Pesquisa->OnClick = [this](ui::TObject* s) { B_PesquisaClick(s); };
    B_OK->OnClick = [this](ui::TObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
    OK1->OnClick = [this](ui::TObject* s) { B_OKClick(s); };
    Cancela1->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* c) { DBGrid1TitleClick(c); };
    Query.AfterOpen = [this](db::TDataSet*) { MontaColunas(); };

    if (!F_PesquisaGlobal) F_PesquisaGlobal = this;
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() {
    if (F_PesquisaGlobal == this) F_PesquisaGlobal = nullptr;
    DataSource1.SetDataSet(nullptr);
}

base::Variant TF_PesquisaGlobal::Open() {
    resultados_.clear();
    base::Variant resultado;
    if (ShowModal() == ui::mrOk && Query.Active() && !Query.IsEmpty()) {
        for (int i = 0; i < Query.FieldCount(); ++i) resultados_.push_back(Query.Fields(i)->Value());
        if (ResultField >= 1 && ResultField <= Query.FieldCount()) resultado = resultados_[ResultField - 1];
    }
    return resultado;
}

base::Variant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > int(resultados_.size())) return {};
    return resultados_[index - 1];
}

void TF_PesquisaGlobal::FormShow(ui::TObject* Sender) {
    B_PesquisaClick(Sender);
    Edit1->SetFocus();
}

void TF_PesquisaGlobal::B_PesquisaClick(ui::TObject*) {
    ui::TCursorScope ampulheta(ui::crHourGlass);
    const QString texto = Edit1->Text().trimmed().toUpper();
    QString valor;
    switch (RadioGroup1->ItemIndex()) {
    case 1: valor = texto + QLatin1Char('%'); break;
    case 2: valor = QLatin1Char('%') + texto; break;
    default: valor = QLatin1Char('%') + texto + QLatin1Char('%'); break;
    }
    Query.Close();
    if (db::TParam* p = Query.Params().FindParam(QStringLiteral("WordSearch"))) p->SetAsString(valor);
    Query.Open();
}

void TF_PesquisaGlobal::B_OKClick(ui::TObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal::B_CancelaClick(ui::TObject*) { SetModalResult(ui::mrCancel); }

void TF_PesquisaGlobal::DBGrid1TitleClick(ui::TColumn* Column) {
    // A column the query has, whose name can be quoted; any other title does not sort.
    const QString campo = Column ? CampoCitado(Query, Column->FieldName) : QString();
    if (campo.isEmpty()) return;
    ui::TCursorScope ampulheta(ui::crHourGlass);
    const QString anterior = Query.SQL.Text();
    // The caller's SQL has no markers: the order clause is the statement's own ORDER BY.
    const qsizetype order = InicioOrdemDoComando(anterior);
    const QString base = order >= 0 ? anterior.left(order) : anterior + QLatin1Char('\n');
    const QString ordemAtual = order >= 0 ? anterior.mid(order) : QString();
    const QString coluna = QStringLiteral("ORDER BY ") + campo;
    const QString ordem = coluna + (ordemAtual == coluna + kAsc ? kDesc : kAsc);

    const std::vector<base::Variant> valores = Query.Params().SaveValues();
    Query.Close();
    Query.SQL.SetText(base + ordem);
    Query.Params().RestoreValues(valores);
    try {
        Query.Open();
    } catch (const base::Exception&) {
        Query.Close();
        Query.SQL.SetText(anterior);
        Query.Params().RestoreValues(valores);
        ui::MessageDlg(QStringLiteral("Erro no filtro!"), ui::mtError, ui::mbOK);
        Query.Open();
    }
}

void TF_PesquisaGlobal::MontaColunas() {
    for (int i = 0; i < Query.FieldCount(); ++i) {
        const QString nome = Query.Fields(i)->FieldName();
        ui::TColumn* c = i < DBGrid1->ColumnCount() ? DBGrid1->Columns(i) : DBGrid1->AddColumn(nome);
        c->FieldName = nome;
        c->Caption = Query.Fields(i)->DisplayLabel;
        c->Visible = true;
    }
    for (int i = Query.FieldCount(); i < DBGrid1->ColumnCount(); ++i) DBGrid1->Columns(i)->Visible = false;
    DBGrid1->LayoutChanged();
}
