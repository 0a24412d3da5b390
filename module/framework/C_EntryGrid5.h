#pragma once
// TF_EntryGrid5: the base of the module's browse screens. It owns the screen's main query
// MainTable (cached updates, UPD_MainTable, DS_MainTable), reads the user's rights when it
// is shown, keeps the tool bar buttons and their shortcut menu in step with the rights and
// with whether there is a current record, offers the filter dialog (criteria kept while the
// screen is open) and sorts the query by a clicked column title.
//
// Descendants give MainTable its SQL and UPD_MainTable its statements, put their own grid on
// the form (and set Grid to it), bind B_Novo, B_Altera, B_Exclui and B_Localiza, and call the
// handlers here as inherited. B_Altera does not depend on the update right: the record editor
// opened from it turns read-only instead.
#include "module/framework/C_Global_Form5.h"
#include "module/framework/LangDispatcher.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Menus.h"

namespace ui {
class TColumn;
class TDBGrid;
}

class TF_EntryGrid5 : public ui::TForm {
public:
    explicit TF_EntryGrid5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_EntryGrid5"));
    ~TF_EntryGrid5() override;

    QString ClassName() const override { return QStringLiteral("TF_EntryGrid5"); }

    // --- components
    ui::TPanel* Template_Panel1;
    ui::TPanel* Panel_ToolBar;
    ui::TBevel* Bevel_Panel;
    ui::TPanel* Panel_TopToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_Novo;
    ui::TSpeedButton* B_Altera;
    ui::TSpeedButton* B_Exclui;
    ui::TBevel* ToolButton1;
    ui::TSpeedButton* B_Localiza;
    ui::TSpeedButton* B_Pesquisa_Principal;  // hidden; descendants bind and show it
    ui::TSpeedButton* B_Filtro;
    ui::TSpeedButton* B_Print;
    ui::TBevel* ToolButton2;
    ui::TSpeedButton* B_Sair;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* Novo1;
    ui::TMenuItem* Altera1;
    ui::TMenuItem* Exclui1;
    ui::TMenuItem* Filtro1;
    ui::TMenuItem* Imprime1;
    ui::TMenuItem* Sair1;
    TsiLang siLang_F_EntryGrid5;

    db::TQuery MainTable;
    db::TUpdateSQL UPD_MainTable;
    db::TDataSource DS_MainTable{&MainTable};
    // The criteria of the filter dialog, kept from one use to the next while the screen is
    // open (never written to the database).
    db::TQuery Q_Criterio_Filtro2;
    db::TUpdateSQL Upd_Criterio;

    // The descendant's grid (the listing is built from it). The banded and table views of a
    // grid pack are the same TDBGrid here; the three fields are kept for the callers.
    ui::TDBGrid* Grid = nullptr;
    ui::TDBGrid* cxGridTV = nullptr;
    ui::TDBGrid* cxGridBandTV = nullptr;

    bool NoInsert() const { return NO_Insert; }
    bool NoUpdate() const { return NO_Update; }
    bool NoDelete() const { return NO_Delete; }

    // --- methods
    void Ativa_Desativa_Botoes();
    // Sorts MainTable (the query of the clicked grid) by the column's field.
    void CliqueTitulo(ui::TColumn* Column);
    // Sorts the query of pGrid by its focused column, alternating ascending and descending.
    void CliqueTituloCxGrid(ui::TDBGrid* pGrid, ui::TColumn* Column);

    // --- handlers (bound in the constructor)
    void FormCreate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void FormDestroy(ui::TObject* Sender);
    void FormKeyPress(ui::TObject* Sender, ui::TKeyChar& Key);
    void B_SairClick(ui::TObject* Sender);
    void B_LocalizaClick(ui::TObject* Sender);
    void B_FiltroClick(ui::TObject* Sender);
    void B_PrintClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender);
    void B_ExcluiClick(ui::TObject* Sender);
    void MainTableAfterOpen(db::TDataSet* DataSet);
    void MainTableAfterPost(db::TDataSet* DataSet);
    void MainTableAfterDelete(db::TDataSet* DataSet);
    void Novo1Click(ui::TObject* Sender);
    void Altera1Click(ui::TObject* Sender);
    void Exclui1Click(ui::TObject* Sender);
    void Filtro1Click(ui::TObject* Sender);
    void Imprime1Click(ui::TObject* Sender);
    void Sair1Click(ui::TObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    bool centred_ = false;
};

// Copies every row of `From` into `To` (closed and reopened empty first), field by position.
void CopiaCriterios(db::TQuery& From, db::TQuery& To);
