#include "module/framework/C_DetailGrid5.h"

#include "module/framework/C_Consult_Form5.h"
#include "module/framework/U_Datamodule_Library.h"
#include "module/framework/U_TORQA.h"
#include "platform/base/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Services.h"

namespace {

const QString kSpeedButton = QStringLiteral("TSpeedButton");
const QString kMenuItem = QStringLiteral("TMenuItem");
const QString kDBGrid = QStringLiteral("TDBGrid");

bool EmEdicao(const db::TQuery* q) {
    return q && (q->State() == db::TDataSetState::dsEdit || q->State() == db::TDataSetState::dsInsert);
}

}  // namespace

TDireitosUsuario LeDireitosUsuario() {
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("SELECT NVL(torqa.pkg_torqa.get_NO_INSERT,0) NO_INSERT, "
                             "NVL(torqa.pkg_torqa.get_NO_UPDATE,0) NO_UPDATE, "
                             "NVL(torqa.pkg_torqa.get_NO_DELETE,0) NO_DELETE from DUAL"));
    q->Open();
    TDireitosUsuario d;
    d.NO_Insert = q->FieldByName("NO_INSERT")->AsInteger() == 1;
    d.NO_Update = q->FieldByName("NO_UPDATE")->AsInteger() == 1;
    d.NO_Delete = q->FieldByName("NO_DELETE")->AsInteger() == 1;
    return d;
}

TF_DetailGrid5::TF_DetailGrid5(QWidget* owner, const QString& name)
    : ui::TForm(owner, name), siLang_F_DetailGrid5(this) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(640, 460);
    KeyPreview = true;

    const TToolBarFrame f = CriaToolBarFrame(this);
    Panel_ToolBar = f.Panel_ToolBar;
    Bevel_Panel = f.Bevel_Panel;
    Panel_TopToolBar = f.Panel_TopToolBar;
    ToolBar1 = f.ToolBar1;
    B_Novo = CriaBotao(ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                       QStringLiteral("Gravar e inserir um registro"));
    B_Grava = CriaBotao(ToolBar1, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                        QStringLiteral("Gravar e fechar a tela"));
    ToolButton1 = ToolBar1->AddSeparator(QStringLiteral("ToolButton1"));
    B_Sair = CriaBotao(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Novo1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), ui::ShortCut(ui::VK_INSERT));
    Grava1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                               ui::ShortCut('S', ui::ssCtrl));
    Sair1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), ui::ShortCut(ui::VK_ESCAPE));
    PopupMenu = PopupMenu1;

    PopupMenu2 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu2"));
    Adiciona1 = new ui::TMenuItem(PopupMenu2, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                                  ui::ShortCut(ui::VK_INSERT));
    Modifica1 = new ui::TMenuItem(PopupMenu2, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                                  ui::ShortCut(ui::VK_RETURN));
    Exclui1 = new ui::TMenuItem(PopupMenu2, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                ui::ShortCut(ui::VK_DELETE, ui::ssCtrl));

    siLang_F_DetailGrid5.AddCaption(QStringLiteral("B_Novo"), {QStringLiteral("&Novo"), QStringLiteral("&Nuevo"), QStringLiteral("&New")});
    siLang_F_DetailGrid5.AddCaption(QStringLiteral("Novo1"), {QStringLiteral("&Novo"), QStringLiteral("&Nuevo"), QStringLiteral("&New")});
    siLang_F_DetailGrid5.AddCaption(QStringLiteral("B_Sair"), {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")});
    siLang_F_DetailGrid5.AddCaption(QStringLiteral("Sair1"), {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")});
    siLang_F_DetailGrid5.AddCaption(QStringLiteral("Adiciona1"),
                                    {QStringLiteral("&Adiciona"), QStringLiteral("&Añade"), QStringLiteral("&Adds")});
    siLang_F_DetailGrid5.AddCaption(QStringLiteral("Exclui1"),
                                    {QStringLiteral("&Exclui"), QStringLiteral("&Borra"), QStringLiteral("&Delete")});
    siLang_F_DetailGrid5.AddMessage(QStringLiteral("IDS_0"), {QStringLiteral("Deseja excluir registro?"),
                                                             QStringLiteral("Desea borrar el registro?"),
                                                             QStringLiteral("Do you delete record?")});
    siLang_F_DetailGrid5.AddMessage(QStringLiteral("IDS_1"), {QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                                             QStringLiteral("Desea gravar el registro?"),
                                                             QStringLiteral("Do you save record?")});
    if (DataModule_Library) siLang_F_DetailGrid5.SetLangDispatcher(DataModule_Library->siLangDispatcher_Main);

    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    B_Grava->OnClick = [this](ui::TObject* s) { B_GravaClick(s); };
    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](ui::TObject* s) { Novo1Click(s); };
    Grava1->OnClick = [this](ui::TObject* s) { Grava1Click(s); };
    Sair1->OnClick = [this](ui::TObject* s) { Sair1Click(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnActivate = [this](ui::TObject* s) { FormActivate(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](ui::TObject* s, ui::TKeyChar& k) { FormKeyPress(s, k); };
    FormCreate(this);
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        CentralizaForm(*this);
    }
    ui::TForm::showEvent(event);
}

// ------------------------------------------------------------------ handlers

void TF_DetailGrid5::FormCreate(ui::TObject*) {
    OnCommit = [](int) {};
    OnCancel = [] {};
    FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormShow(ui::TObject*) {
    if (!FirstTabField) return;
    ui::TControl* c = ControlOf(FirstTabField);
    if (c ? c->CanFocus() : (FirstTabField->isEnabled() && FirstTabField->isVisible())) SetActiveControl(FirstTabField);
}

void TF_DetailGrid5::FormActivate(ui::TObject*) {
    if (SaveObjectsNow) EntraSomenteLeitura();
}

void TF_DetailGrid5::FormKeyPress(ui::TObject*, ui::TKeyChar& Key) { TeclaEnter(*this, Key); }

void TF_DetailGrid5::FormClose(ui::TObject*, ui::TCloseAction& Action) {
    if (!MainTable || NO_Update) return;
    try {
        if (EmEdicao(MainTable)) ExecutaOnExit();
        if (MainTable->CachedUpdates && (MainTable->UpdatesPending() || RegistroAlterado(MainTable))) {
            const int resposta = ui::MessageDlg(siLang_F_DetailGrid5.GetTextOrDefault(QStringLiteral("IDS_1")),
                                                ui::mtConfirmation, ui::mbYesNoCancel);
            if (resposta == ui::mrYes)
                Grava();
            else if (resposta == ui::mrNo)
                Cancela();
            else
                Action = ui::caNone;
        }
    } catch (...) {
        // The form stays open with what the user typed; the error goes on to be shown.
        Action = ui::caNone;
        SetModalResult(ui::mrNone);
        throw;
    }
}

void TF_DetailGrid5::B_NovoClick(ui::TObject* Sender) {
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) OnShow(Sender);
}

void TF_DetailGrid5::B_GravaClick(ui::TObject*) {
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::B_SairClick(ui::TObject*) { Close(); }

void TF_DetailGrid5::Novo1Click(ui::TObject*) { B_Novo->Click(); }
void TF_DetailGrid5::Grava1Click(ui::TObject*) { B_Grava->Click(); }
void TF_DetailGrid5::Sair1Click(ui::TObject*) { B_Sair->Click(); }

// ------------------------------------------------------------------ entry points

void TF_DetailGrid5::LeDireitos(db::TQuery& MTable) {
    MainTable = &MTable;
    const TDireitosUsuario d = LeDireitosUsuario();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void TF_DetailGrid5::CancelaEdicaoPendente() {
    if (EmEdicao(MainTable)) MainTable->Cancel();
}

void TF_DetailGrid5::NovoRegistro(db::TQuery& MTable) {
    LeDireitos(MTable);
    DesfazSomenteLeitura();
    Novo();
    try {
        ShowModal();
    } catch (...) {
        CancelaEdicaoPendente();
        throw;
    }
    CancelaEdicaoPendente();
}

void TF_DetailGrid5::AlteraRegistro(db::TQuery& MTable) {
    LeDireitos(MTable);
    if (!OnShow && SavedObjectsCount > 0) OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    try {
        ShowModal();
    } catch (...) {
        CancelaEdicaoPendente();
        throw;
    }
    CancelaEdicaoPendente();
}

void TF_DetailGrid5::ConsultaRegistro(db::TQuery& MTable) {
    MainTable = &MTable;
    ui::TControl* botoes[] = {B_Grava, B_Novo};
    ui::TMenuItem* itens[] = {Grava1, Novo1};
    const bool estadoBotoes[] = {B_Grava->Enabled(), B_Novo->Enabled()};
    const bool estadoItens[] = {Grava1->Enabled(), Novo1->Enabled()};
    for (auto* b : botoes) b->SetEnabled(false);
    for (auto* i : itens) i->SetEnabled(false);
    auto devolve = [&] {
        for (int i = 0; i < 2; ++i) {
            botoes[i]->SetEnabled(estadoBotoes[i]);
            itens[i]->SetEnabled(estadoItens[i]);
        }
    };
    try {
        ShowModal();
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

void TF_DetailGrid5::ExcluiRegistro(db::TQuery& MTable, bool Pergunta, int Retorno) {
    if (Pergunta)
        Retorno = ui::MessageDlg(siLang_F_DetailGrid5.GetTextOrDefault(QStringLiteral("IDS_0")), ui::mtConfirmation,
                                 ui::mbYes | ui::mbNo);
    if (Retorno != ui::mrYes) return;
    MainTable = &MTable;
    try {
        db::TransactionScope transacao(*MainTable->Database());
        MainTable->Delete();
        MainTable->ApplyUpdates();
        OnCommit(1);
        transacao.Commit();
    } catch (...) {
        Cancela();
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::Novo() { MainTable->Insert(); }

void TF_DetailGrid5::Altera() { MainTable->Edit(); }

void TF_DetailGrid5::Cancela() { MainTable->CancelUpdates(); }

void TF_DetailGrid5::Grava() {
    try {
        db::TransactionScope transacao(*MainTable->Database());
        MainTable->Post();
        MainTable->ApplyUpdates();
        OnCommit(0);
        transacao.Commit();
    } catch (...) {
        // Back to editing what the user typed; the save's own error is the one to show.
        if (MainTable->State() == db::TDataSetState::dsBrowse && !MainTable->IsEmpty()) {
            try {
                MainTable->Edit();
            } catch (const base::Exception&) {
                // A BeforeEdit refusal here would hide the save's error; the record stays
                // in browse state with its changes pending.
            }
        }
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::ExecutaOnExit() {
    QWidget* ativo = ActiveControl();
    auto* edit = dynamic_cast<ui::TDBEdit*>(ativo);
    ui::TNotifyEvent handler;
    if (edit) {
        handler = std::move(edit->OnExit);
        edit->OnExit = nullptr;
    }
    auto devolve = [&] {
        if (edit) edit->OnExit = handler;
        if (!ativo) return;
        ui::TControl* c = ControlOf(ativo);
        if (c && c->CanFocus()) SetActiveControl(ativo);
    };
    try {
        SetActiveControl(nullptr);
        if (handler) handler(edit);
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

void TF_DetailGrid5::CliqueTitulo(ui::TColumn* Column) {
    db::TQuery* q = QueryDaColuna(Column);
    if (!q) return;
    OrdenaQueryPorCampo(*q, Column->FieldName, false);
}

// ------------------------------------------------------------------ read-only mode

void TF_DetailGrid5::DesfazSomenteLeitura() {
    if (SavedObjectsCount > 0) {
        OnShow = SavedObjects[0].OnShow;
        for (int i = 1; i < SavedObjectsCount; ++i) {
            TSavedObject& s = SavedObjects[size_t(i)];
            if (s.SavedClass == kSpeedButton) {
                static_cast<ui::TSpeedButton*>(s.SavedObject)->SetEnabled(s.Enabled);
            } else if (s.SavedClass == kMenuItem) {
                static_cast<ui::TMenuItem*>(s.SavedObject)->SetEnabled(s.Enabled);
            } else if (s.SavedClass == kDBGrid) {
                static_cast<ui::TDBGrid*>(s.SavedObject)->SetReadOnly(s.ReadOnly);
            }
            s.SavedObject = nullptr;
        }
    }
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
}

void TF_DetailGrid5::EntraSomenteLeitura() {
    // A read-only mode still in force (a second AlteraRegistro without NovoRegistro between)
    // is undone first, so the table keeps the states from before the first one.
    if (SavedObjectsCount > 0) DesfazSomenteLeitura();

    auto entra = [this](ui::TComponent* c) {
        const QString classe = c->ClassName();
        if (classe == kSpeedButton) return c != B_Sair;
        if (classe == kMenuItem) return c != Sair1;
        return classe == kDBGrid;
    };
    int total = 0;
    for (int i = 0; i < ComponentCount(); ++i)
        if (entra(Components(i))) ++total;
    if (total > int(SavedObjects.size()) - 1)
        throw base::Exception(QStringLiteral("%1: componentes demais para o modo somente leitura (%2, no máximo %3)")
                                  .arg(Name())
                                  .arg(total)
                                  .arg(SavedObjects.size() - 1));

    SavedObjects[0] = TSavedObject{};
    SavedObjects[0].OnShow = std::move(OnShow);
    OnShow = nullptr;
    SavedObjectsCount = 1;
    for (int i = 0; i < ComponentCount(); ++i) {
        ui::TComponent* c = Components(i);
        if (!entra(c)) continue;
        TSavedObject& s = SavedObjects[size_t(SavedObjectsCount++)];
        s.SavedObject = c;
        s.SavedClass = c->ClassName();
        if (s.SavedClass == kSpeedButton) {
            auto* b = static_cast<ui::TSpeedButton*>(c);
            s.Enabled = b->Enabled();
            b->SetEnabled(false);
        } else if (s.SavedClass == kMenuItem) {
            auto* m = static_cast<ui::TMenuItem*>(c);
            s.Enabled = m->Enabled();
            m->SetEnabled(false);
        } else {
            auto* g = static_cast<ui::TDBGrid*>(c);
            s.ReadOnly = g->ReadOnly();
            g->SetReadOnly(true);
        }
    }
    SaveObjectsNow = false;
}
