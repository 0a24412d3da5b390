#pragma once
// TF_DetailGrid5: the base of the module's record editors. A caller hands it a query it
// already holds (often a browse screen's MainTable) and asks it to insert, change, show or
// delete the current record; the editor shows itself modally and saves through the query's
// cached updates in one transaction of its database:
//
//   Grava:          start a transaction when none is active; Post, ApplyUpdates,
//                   OnCommit(0), Commit when a transaction is still active; on any error
//                   Rollback (when active), the record back into edit state, and the error
//                   goes on; on success CommitUpdates.
//   ExcluiRegistro: the same with Delete and OnCommit(1); on an error the cached updates are
//                   cancelled.
//
// A user without update rights (TORQA.PKG_TORQA.GET_NO_UPDATE) gets a read-only view: when the
// form is activated every speed button but B_Sair and every menu item but Sair1 is disabled
// and every data grid made read-only; their states are kept in a fixed table and given back
// by the next NovoRegistro.
//
// Descendants build their controls after this constructor, set FirstTabField (the control
// focused when the form shows) and their own OnCommit, and bind their handlers to the same
// events, calling these as inherited.
#include "module/framework/C_Global_Form5.h"
#include "module/framework/LangDispatcher.h"
#include "platform/ui/Menus.h"

#include <array>
#include <functional>

namespace db {
class TQuery;
}
namespace ui {
class TColumn;
}

// The user's rights on the screen in use, True meaning denied (the package answers for the
// current user and program; 1 denies).
struct TDireitosUsuario {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
TDireitosUsuario LeDireitosUsuario();

// One component's state kept while the editor is read-only (entry 0 keeps the form's OnShow).
struct TSavedObject {
    ui::TComponent* SavedObject = nullptr;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    ui::TNotifyEvent OnShow;
    ui::TNotifyEvent OnEnter;
    ui::TNotifyEvent OnExit;
    ui::TKeyEvent OnKeyDown;
};
using TSavedObjects = std::array<TSavedObject, 513>;

class TF_DetailGrid5 : public ui::TForm {
public:
    explicit TF_DetailGrid5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_DetailGrid5"));
    ~TF_DetailGrid5() override;

    QString ClassName() const override { return QStringLiteral("TF_DetailGrid5"); }

    // --- components
    ui::TPanel* Panel_ToolBar;
    ui::TBevel* Bevel_Panel;
    ui::TPanel* Panel_TopToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_Novo;
    ui::TSpeedButton* B_Grava;
    ui::TBevel* ToolButton1;  // divider
    ui::TSpeedButton* B_Sair;
    ui::TPopupMenu* PopupMenu1;  // the form's
    ui::TMenuItem* Novo1;
    ui::TMenuItem* Grava1;
    ui::TMenuItem* Sair1;
    ui::TPopupMenu* PopupMenu2;  // for the item grids of descendants; no handlers here
    ui::TMenuItem* Adiciona1;
    ui::TMenuItem* Modifica1;
    ui::TMenuItem* Exclui1;
    TsiLang siLang_F_DetailGrid5;

    // --- fields
    db::TQuery* MainTable = nullptr;  // the query being edited (set by the entry methods)
    ui::TModalResult ButtonResult = ui::mrNone;
    QWidget* FirstTabField = nullptr;
    // Inside the save transaction, after the cached updates were applied and before the
    // commit: 0 after a save, 1 after a delete.
    std::function<void(int Operacao)> OnCommit;
    std::function<void()> OnCancel;  // never called by the base
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // --- entry points
    void NovoRegistro(db::TQuery& MTable);
    void AlteraRegistro(db::TQuery& MTable);
    void ConsultaRegistro(db::TQuery& MTable);
    // With Pergunta the user is asked (IDS_0) and the answer replaces Retorno; the record is
    // deleted only when Retorno is 6 (Yes).
    void ExcluiRegistro(db::TQuery& MTable, bool Pergunta, int Retorno);

    void Novo();     // inserts a record into MainTable
    void Altera();   // MainTable into edit state
    void Cancela();  // cancels MainTable's cached updates
    void Grava();
    // Runs the exit handler of the data-aware edit being typed in exactly once (its text is
    // posted with the handler detached, then the handler is called). Its exception goes on
    // to the caller; the handler and the focus are given back on every path.
    void ExecutaOnExit();
    void CliqueTitulo(ui::TColumn* Column);

    // Whether a read-only mode waits for the next activation, and how many entries of the
    // saved-state table are in use (entry 0 included).
    bool ReadOnlyPending() const { return SaveObjectsNow; }
    int SavedCount() const { return SavedObjectsCount; }

    // --- handlers (bound in the constructor)
    void FormCreate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
    void FormActivate(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void FormKeyPress(ui::TObject* Sender, ui::TKeyChar& Key);
    void B_NovoClick(ui::TObject* Sender);
    void B_GravaClick(ui::TObject* Sender);
    void B_SairClick(ui::TObject* Sender);
    void Novo1Click(ui::TObject* Sender);
    void Grava1Click(ui::TObject* Sender);
    void Sair1Click(ui::TObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LeDireitos(db::TQuery& MTable);
    void DesfazSomenteLeitura();
    void EntraSomenteLeitura();
    void CancelaEdicaoPendente();

    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    bool centred_ = false;
};
