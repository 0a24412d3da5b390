#pragma once
// TF_PesquisaGlobal5 ("Pesquisa "): the lookup every search button of the module opens. The
// caller gives a SELECT statement; the user picks a row, optionally after searching in one of
// its columns, and the caller receives one column of the chosen row (Null on cancel). One
// instance, F_PesquisaGlobal5, lives from the module's load to LibExit; each call reuses it.
//
// The search text is bound as a parameter, never put into the SQL text; the searched column
// comes from the query's own fields and is written quoted. A caller may select ROWID to know
// the row: it is neither shown nor offered for searching.
#include "platform/base/Variant.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

#include <QRadioButton>

#include <vector>

enum pgStyle { pgSingle, pgWordSearch };

class TRadioButton : public ui::TWinControlT<QRadioButton> {
public:
    TRadioButton(QWidget* parent, const QString& name, const QString& caption = QString());
    QString ClassName() const override { return QStringLiteral("TRadioButton"); }
    QString Caption() const { return text(); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
};

// The SQL comparison of a search: the operator and the placeholder of the bound text (Sql)
// and the text bound to it, with its "%" signs (Valor).
struct TPredicado {
    QString Sql;
    QString Valor;
};

// Values a caller's SELECT needs, by parameter name (":NAME" in its text), bound and never
// written into the text; a list and the parameters it needs travel together as TSqlPesquisa.
struct TValorPesquisa {
    QString Nome;
    base::Variant Valor;
};
using TValoresPesquisa = std::vector<TValorPesquisa>;
struct TSqlPesquisa {
    QString Sql;
    TValoresPesquisa Parametros;
};

class TF_PesquisaGlobal5 : public ui::TForm {
public:
    explicit TF_PesquisaGlobal5(QWidget* owner = nullptr);
    ~TF_PesquisaGlobal5() override;

    QString ClassName() const override { return QStringLiteral("TF_PesquisaGlobal5"); }

    db::TQuery Query;
    db::TDataSource DataSource1;
    ui::TDBGrid* DBGrid1;

    ui::TPanel* Panel_ToolBar;
    ui::TBevel* Bevel_Panel;
    ui::TPanel* Panel_TopToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;
    ui::TSpeedButton* B_Localiza;  // "&Pesquisar" B_Pesquisa in the older lookup
    ui::TSpeedButton* B_Tabela;

    ui::TPanel* Panel1;
    ui::TComboBox* ComboBox1;  // columns
    ui::TComboBox* ComboBox2;  // operators
    ui::TEdit* Word_Search;
    TRadioButton* RadioMaiuscula;
    TRadioButton* RadioMinuscula;
    TRadioButton* RadioIdentico;

    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* Pesquisar1;
    ui::TMenuItem* OK1;
    ui::TMenuItem* Cancela1;
    ui::TPopupMenu* PopupMenu2;
    ui::TMenuItem* Localizar1;

    // Not used by the dialog; kept for callers that set them.
    int ResultField = 0;
    bool WordSearch = false;
    QWidget* TableForm = nullptr;

    // SQL: any SELECT. ResultField: 1-based column returned. DefaultField, DefaultOperator:
    // 1-based column and operator preselected for searching. OrderField: the column of the
    // initial order (empty for none). Returns the chosen row's column, Null on cancel.
    base::Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                       const QString& OrderField = QString());
    // The same with the values of the SELECT's own parameters, bound on every reading of the
    // list (the first one, each search, each re-sort). A parameter of the text without a value
    // here is Null; a value for a name the text lacks, or for the search's own parameter, is
    // refused before anything is shown.
    base::Variant Open(const TSqlPesquisa& Pesquisa, int ResultField, int DefaultField, int DefaultOperator,
                       pgStyle Style, const QString& OrderField = QString());
    // The comparison for one operator ("Contendo", "Iniciado", "Finalizado", "=", "<", ...).
    TPredicado Predicado(const QString& operador, const QString& valor) const;

    void B_OKClick(ui::TObject* Sender);
    void B_CancelaClick(ui::TObject* Sender);
    void B_LocalizaClick(ui::TObject* Sender);
    void DBGrid1TitleClick(ui::TColumn* Column);
    void DBGrid1DblClick(ui::TObject* Sender);
    void Pesquisar1Click(ui::TObject* Sender);
    void OK1Click(ui::TObject* Sender);
    void Cancela1Click(ui::TObject* Sender);
    void Localizar1Click(ui::TObject* Sender);
    void Word_SearchChange(ui::TObject* Sender);
    void Word_SearchKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void FormShow(ui::TObject* Sender);
    void QueryAfterOpen(db::TDataSet* DataSet);

protected:
    // The older lookup of the same family differs only in these.
    struct Variante {
        QString nomeForm;
        QStringList operadores;
        QString botaoBusca;         // name of the search button
        QString legendaBusca;       // its caption
        bool escondeRowid = true;   // ROWID neither shown nor searchable
        bool escolheUnica = true;   // a search with one row returns it at once
    };
    TF_PesquisaGlobal5(QWidget* owner, const Variante& variante);

private:
    void Monta();
    void LigaParametros();
    Variante variante_;
    TValoresPesquisa parametros_;  // of the list being shown
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
