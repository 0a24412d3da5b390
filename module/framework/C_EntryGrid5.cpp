#include "module/framework/C_EntryGrid5.h"

#include "module/framework/U_TORQA.h"
#include "module/framework/C_Consult_Form5.h"
#include "module/framework/C_DetailGrid5.h"
#include "module/framework/C_FiltroGlobal2.h"
#include "module/framework/U_Listagem5.h"
#include "module/framework/U_Datamodule_Library.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Services.h"

#include <memory>

namespace {

// Opens the filter builder on MainTable with the kept criteria; true when it ended with OK.
bool AbreFiltro(TF_EntryGrid5& tela) {
    TF_FiltroGlobal2 f(&tela);
    CopiaCriterios(tela.Q_Criterio_Filtro2, f.Q_Criterio);
    f.Filtro(tela.MainTable);
    if (f.OK) CopiaCriterios(f.Q_Criterio, tela.Q_Criterio_Filtro2);
    return f.OK;
}



}  // namespace

void CopiaCriterios(db::TQuery& From, db::TQuery& To) {
    To.Close();
    To.Open();
    if (!From.Active()) return;
    // Grids on either query follow once, when the copy is done, not row by row.
    struct SemControles {
        db::TDataSet& a;
        db::TDataSet& b;
        SemControles(db::TDataSet& x, db::TDataSet& y) : a(x), b(y) {
            a.DisableControls();
            b.DisableControls();
        }
        ~SemControles() {
            b.EnableControls();
            a.EnableControls();
        }
    } semControles(From, To);
    From.First();
    while (!From.Eof()) {
        To.Append();
        const int n = std::min(From.FieldCount(), To.FieldCount());
        for (int i = 0; i < n; ++i) To.Fields(i)->SetValue(From.Fields(i)->Value());
        To.Post();
        From.Next();
    }
    To.First();
}

TF_EntryGrid5::TF_EntryGrid5(QWidget* owner, const QString& name) : ui::TForm(owner, name), siLang_F_EntryGrid5(this) {
    resize(800, 520);
    KeyPreview = false;

    Template_Panel1 = new ui::TPanel(this, QStringLiteral("Template_Panel1"));
    Template_Panel1->SetAlign(ui::alTop);
    Template_Panel1->SetHeight(46);
    Template_Panel1->SetBevelOuter(ui::bvNone);
    const TToolBarFrame f = CriaToolBarFrame(Template_Panel1);
    Panel_ToolBar = f.Panel_ToolBar;
    Panel_ToolBar->SetAlign(ui::alClient);
    Bevel_Panel = f.Bevel_Panel;
    Panel_TopToolBar = f.Panel_TopToolBar;
    ToolBar1 = f.ToolBar1;

    B_Novo = CriaBotao(ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
    B_Altera = CriaBotao(ToolBar1, QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                         QStringLiteral("Altera o registro corrente"));
    B_Exclui = CriaBotao(ToolBar1, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                         QStringLiteral("Exclui o registro corrente"));
    ToolButton1 = ToolBar1->AddSeparator(QStringLiteral("ToolButton1"));
    B_Localiza = CriaBotao(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                           QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal = CriaBotao(ToolBar1, QStringLiteral("B_Pesquisa_Principal"), QStringLiteral("&Pesquisa"),
                                     QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal->Hide();
    B_Filtro = CriaBotao(ToolBar1, QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"));
    B_Print = CriaBotao(ToolBar1, QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                        QStringLiteral("Imprime relatório de conferência"));
    ToolButton2 = ToolBar1->AddSeparator(QStringLiteral("ToolButton2"));
    B_Sair = CriaBotao(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Novo1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), ui::ShortCut(ui::VK_INSERT));
    Altera1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Altera1"), QStringLiteral("&Altera"),
                                ui::ShortCut(ui::VK_RETURN, ui::ssAlt));
    Exclui1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                ui::ShortCut(ui::VK_DELETE, ui::ssCtrl));
    Filtro1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), ui::ShortCut('F', ui::ssCtrl));
    Imprime1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
                                 ui::ShortCut('P', ui::ssCtrl));
    Sair1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), ui::ShortCut(ui::VK_F4, ui::ssAlt));
    PopupMenu = PopupMenu1;

    MainTable.Name = QStringLiteral("MainTable");
    MainTable.DatabaseName = kDataBase;
    MainTable.CachedUpdates = true;
    UPD_MainTable.Name = QStringLiteral("UPD_MainTable");
    MainTable.UpdateObject = &UPD_MainTable;
    DS_MainTable.Name = QStringLiteral("DS_MainTable");

    Q_Criterio_Filtro2.Name = QStringLiteral("Q_Criterio_Filtro2");
    Q_Criterio_Filtro2.DatabaseName = kDataBase;
    Q_Criterio_Filtro2.CachedUpdates = true;
    for (const char* linha : {"select  rpad(' ',2) conector,", "        rpad(' ',30) campo,",
                              "        rpad(' ',15) operador,", "        rpad(' ',40) valor1,",
                              "        rpad(' ',40) valor2", "  from dual", " where 1 = 0"})
        Q_Criterio_Filtro2.SQL.Add(QString::fromLatin1(linha));
    Upd_Criterio.Name = QStringLiteral("Upd_Criterio");
    Upd_Criterio.ModifySQL.Add(QStringLiteral("/* inserido para permitir alterar */"));
    Upd_Criterio.InsertSQL.Add(QStringLiteral("/* inserido para permitir inserir */"));
    Upd_Criterio.DeleteSQL.Add(QStringLiteral("/* inserido para permitir excluir */"));
    Q_Criterio_Filtro2.UpdateObject = &Upd_Criterio;

    auto traduz = [this](const char* comp, const char* pt, const char* es, const char* en) {
        siLang_F_EntryGrid5.AddCaption(QString::fromLatin1(comp),
                                       {QString::fromUtf8(pt), QString::fromUtf8(es), QString::fromUtf8(en)});
    };
    traduz("B_Novo", "&Novo", "&Nuevo", "&New");
    traduz("Novo1", "&Novo", "&Nuevo", "&New");
    traduz("B_Altera", "&Altera", "&Edita", "&Edit");
    traduz("Altera1", "&Altera", "&Edita", "&Edit");
    traduz("B_Exclui", "&Exclui", "&Borra", "&Delete");
    traduz("Exclui1", "&Exclui", "&Borra", "&Delete");
    traduz("B_Filtro", "&Filtro", "&Filtro", "&Filter");
    traduz("Filtro1", "&Filtro", "&Filtro", "&Filter");
    traduz("B_Localiza", "&Localiza", "En&contra", "&Find");
    traduz("B_Print", "&Imprime", "&Imprime", "&Print");
    traduz("Imprime1", "&Imprime", "&Imprime", "&Print");
    traduz("B_Sair", "&Sair", "&Salir", "E&xit");
    traduz("Sair1", "&Sair", "&Salir", "E&xit");
    siLang_F_EntryGrid5.AddMessage(QStringLiteral("IDS_0"),
                                   {QStringLiteral("Listagem "), QStringLiteral("Listado"), QStringLiteral("Report")});
    if (DataModule_Library) siLang_F_EntryGrid5.SetLangDispatcher(DataModule_Library->siLangDispatcher_Main);

    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    B_Localiza->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
    B_Filtro->OnClick = [this](ui::TObject* s) { B_FiltroClick(s); };
    B_Print->OnClick = [this](ui::TObject* s) { B_PrintClick(s); };
    B_Altera->OnClick = [this](ui::TObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](ui::TObject* s) { B_ExcluiClick(s); };
    Novo1->OnClick = [this](ui::TObject* s) { Novo1Click(s); };
    Altera1->OnClick = [this](ui::TObject* s) { Altera1Click(s); };
    Exclui1->OnClick = [this](ui::TObject* s) { Exclui1Click(s); };
    Filtro1->OnClick = [this](ui::TObject* s) { Filtro1Click(s); };
    Imprime1->OnClick = [this](ui::TObject* s) { Imprime1Click(s); };
    Sair1->OnClick = [this](ui::TObject* s) { Sair1Click(s); };
    MainTable.AfterOpen = [this](db::TDataSet* d) { MainTableAfterOpen(d); };
    MainTable.AfterPost = [this](db::TDataSet* d) { MainTableAfterPost(d); };
    MainTable.AfterDelete = [this](db::TDataSet* d) { MainTableAfterDelete(d); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](ui::TObject* s, ui::TKeyChar& k) { FormKeyPress(s, k); };
    FormCreate(this);
}

TF_EntryGrid5::~TF_EntryGrid5() { FormDestroy(this); }

void TF_EntryGrid5::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        CentralizaForm(*this);
    }
    ui::TForm::showEvent(event);
}

// ------------------------------------------------------------------ buttons

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->SetEnabled(!NO_Insert);
    const bool temRegistro = MainTable.Active() && !MainTable.IsEmpty();
    if (B_Altera->Visible()) B_Altera->SetEnabled(temRegistro);
    if (B_Print->Visible()) B_Print->SetEnabled(temRegistro);
    if (B_Exclui->Visible()) B_Exclui->SetEnabled(temRegistro && !NO_Delete);
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    Imprime1->SetEnabled(B_Print->Enabled());
}

// ------------------------------------------------------------------ sorting

void TF_EntryGrid5::CliqueTitulo(ui::TColumn* Column) {
    db::TQuery* q = QueryDaColuna(Column);
    if (!q) return;
    OrdenaQueryPorCampo(*q, Column->FieldName, true);
}

void TF_EntryGrid5::CliqueTituloCxGrid(ui::TDBGrid* pGrid, ui::TColumn*) {
    if (!pGrid) return;
    ui::TColumn* focada = pGrid->SelectedColumn();
    auto* q = dynamic_cast<db::TQuery*>(pGrid->DataSet());
    if (!focada || !q) return;
    const bool desc = focada->SortOrder == ui::soAscending;
    OrdenaQueryPorCampo(*q, focada->FieldName, true, desc ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    for (int i = 0; i < pGrid->ColumnCount(); ++i) pGrid->Columns(i)->SortOrder = ui::soNone;
    focada->SortOrder = desc ? ui::soDescending : ui::soAscending;
    pGrid->LayoutChanged();
}

// ------------------------------------------------------------------ handlers

void TF_EntryGrid5::FormCreate(ui::TObject*) {}

void TF_EntryGrid5::FormShow(ui::TObject*) {
    Q_Criterio_Filtro2.Open();
    ui::Application()->ProcessMessages();
    const TDireitosUsuario d = LeDireitosUsuario();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    MainTable.Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(ui::TObject*, ui::TCloseAction&) { Q_Criterio_Filtro2.Close(); }

void TF_EntryGrid5::FormDestroy(ui::TObject*) { MainTable.Close(); }

void TF_EntryGrid5::FormKeyPress(ui::TObject*, ui::TKeyChar& Key) { TeclaEnter(*this, Key, false); }

void TF_EntryGrid5::B_SairClick(ui::TObject*) { Close(); }

void TF_EntryGrid5::B_LocalizaClick(ui::TObject*) { SetActiveControl(nullptr); }

void TF_EntryGrid5::B_FiltroClick(ui::TObject*) { AbreFiltro(*this); }

void TF_EntryGrid5::B_PrintClick(ui::TObject*) {
    const QString titulo = siLang_F_EntryGrid5.GetTextOrDefault(QStringLiteral("IDS_0")) + Caption();
    if (Grid) ImprimeGrid(Grid, TTipoGrade::tgDBGrid, titulo, this);
    else if (cxGridTV) ImprimeGrid(cxGridTV, TTipoGrade::tgTableView, titulo, this);
    else if (cxGridBandTV) ImprimeGrid(cxGridBandTV, TTipoGrade::tgBandedView, titulo, this);
}

void TF_EntryGrid5::B_AlteraClick(ui::TObject*) {}

void TF_EntryGrid5::B_ExcluiClick(ui::TObject*) {}

void TF_EntryGrid5::MainTableAfterOpen(db::TDataSet*) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost(db::TDataSet*) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete(db::TDataSet*) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::Novo1Click(ui::TObject*) { B_Novo->Click(); }
void TF_EntryGrid5::Altera1Click(ui::TObject*) { B_Altera->Click(); }
void TF_EntryGrid5::Exclui1Click(ui::TObject*) { B_Exclui->Click(); }
void TF_EntryGrid5::Filtro1Click(ui::TObject*) { B_Filtro->Click(); }
void TF_EntryGrid5::Imprime1Click(ui::TObject*) { B_Print->Click(); }
void TF_EntryGrid5::Sair1Click(ui::TObject*) { B_Sair->Click(); }
