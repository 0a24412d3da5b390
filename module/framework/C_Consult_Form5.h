#pragma once
// TF_Consult_Form5: a consult screen: locate, detail, print and chart buttons, and sorting of
// a grid's query by a clicked column title. Descendants bind the buttons; B_LocalizaClick
// posts the value being typed first, so descendants call it before they search.
#include "module/framework/C_Single_Form5.h"

namespace db {
class TQuery;
}
namespace ui {
class TColumn;
}

class TF_Consult_Form5 : public TF_Single_Form5 {
public:
    explicit TF_Consult_Form5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Consult_Form5"));
    ~TF_Consult_Form5() override;

    QString ClassName() const override { return QStringLiteral("TF_Consult_Form5"); }

    ui::TBevel* ToolButton1;  // the divider before the consult buttons
    ui::TSpeedButton* B_Localiza;
    ui::TSpeedButton* b_detalhe;
    ui::TSpeedButton* b_imprime;
    ui::TSpeedButton* b_grafico;  // hidden unless a descendant shows it

    void B_LocalizaClick(ui::TObject* Sender);
    // Sorts the query behind the column's grid by the column's field.
    void CliqueTitulo(ui::TColumn* Column);
};

// Re-sorts a query by one of its fields, rewriting the tail of its SQL text:
// the last line holding "/* Clausula ORDER BY */" (when not the first line) and every line
// after it are dropped, then "/* Clausula ORDER BY */" and ORDER BY "FIELD" [direction] are
// added and the query opened again.
//   WhereSeFaltar false: "/* Clausula WHERE */" is added whenever no sort line was dropped
//                        (the consult and record-editor screens);
//   WhereSeFaltar true:  it is added only when the whole text lacks it (the browse grid).
// The field must be one of the query's fields (it goes into the text as a quoted name).
void OrdenaQueryPorCampo(db::TQuery& Query, const QString& Campo, bool WhereSeFaltar,
                         const QString& Direcao = QString());
// The query behind a grid column, or nullptr when the grid shows no query.
db::TQuery* QueryDaColuna(const ui::TColumn* Column);
