#pragma once
// TF_PesquisaGlobal: the oldest lookup, kept for callers written against it. The caller
// prepares Query itself, with a text parameter WordSearch, and sets ResultField; Open shows
// the dialog and returns that column of the chosen row (Null on cancel), and GetResults gives
// every column of it. The search text is bound to WordSearch (trimmed, in capitals, with "%"
// as the search mode says); a title click orders by that column, ascending and then
// descending.
#include "platform/base/Variant.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

#include <vector>

class TF_PesquisaGlobal : public ui::TForm {
public:
    explicit TF_PesquisaGlobal(QWidget* owner = nullptr);
    ~TF_PesquisaGlobal() override;

    QString ClassName() const override { return QStringLiteral("TF_PesquisaGlobal"); }

    db::TQuery Query;
    db::TDataSource DataSource1;
    ui::TDBGrid* DBGrid1;
    ui::TPanel* Panel_ToolBar;
    ui::TBevel* Bevel_Panel;
    ui::TPanel* Panel_TopToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;
    ui::TSpeedButton* B_Pesquisa;  // "&Pesquisar"
    ui::TPanel* Panel1;
    ui::TEdit* Edit1;              // the search text
    ui::TRadioGroup* RadioGroup1;  // "Modo de Pesquisa:"
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* OK1;
    ui::TMenuItem* Cancela1;

    int ResultField = 1;
    bool WordSearch = true;

    base::Variant Open();
    // A column (1-based) of the row chosen by the last Open; Null when there is none.
    base::Variant GetResults(int index) const;

    void FormShow(ui::TObject* Sender);
    void B_PesquisaClick(ui::TObject* Sender);
    void B_OKClick(ui::TObject* Sender);
    void B_CancelaClick(ui::TObject* Sender);
    void DBGrid1TitleClick(ui::TColumn* Column);

private:
    void MontaColunas();
    std::vector<base::Variant> resultados_;
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;
