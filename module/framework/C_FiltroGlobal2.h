#pragma once
// TF_FiltroGlobal2 ("Filtro"): narrows a browse screen's main query with a list of criteria
// (field, operator, value, joined by "E" or "OU") without the user writing SQL. `Filtro` runs
// the dialog on the query and, on OK, rewrites the query's filter part between its SQL
// markers, checks the new text against the database and reopens the query.
//
// The values typed by the user never become SQL text: each one is bound as a parameter typed
// after the field it is compared with (text, date, number). The field names come from the
// query's own fields, so only those names reach the SQL text, quoted.
#include "module/framework/DBCtrlGrid.h"
#include "platform/base/Exceptions.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Form.h"

#include <vector>

// One criteria row as the user left it.
struct TCriterioFiltro {
    QString Conector;  // "E" or "OU"; ignored on the first row
    QString Campo;
    QString Operador;  // "IGUAL", "ENTRE", ... (OperadoresFiltro)
    QString Valor1;
    QString Valor2;
};

// A value of the filter, bound as the parameter Nome.
struct TValorFiltro {
    QString Nome;
    db::TFieldType Tipo;
    base::Variant Valor;
};

// The conditions of a filter: one line per criterion ("  \"CAMPO\" = :FILTRO1", the following
// ones beginning with AND or OR) and the values they bind.
struct TFiltroMontado {
    QStringList Condicoes;
    std::vector<TValorFiltro> Valores;
};

// A date value that is not a dd/mm/yyyy date.
class EDataInvalidaFiltro : public base::Exception {
public:
    using Exception::Exception;
};
// A criterion that cannot be compared: an unknown field or operator, a number field with a
// value that is not a number, an empty list.
class ECriterioInvalido : public base::Exception {
public:
    using Exception::Exception;
};

// The operators in the order the operator list shows them (alphabetical).
QStringList OperadoresFiltro();
// The SQL operator of a criteria operator; empty when unknown.
QString SqlDoOperador(const QString& Operador);

// Builds the conditions of `Criterios` for the fields of `Tabela`. Parameters are named
// FILTRO1, FILTRO2, ... skipping the names in `ParametrosOcupados` (the query's own).
// Throws EDataInvalidaFiltro or ECriterioInvalido.
TFiltroMontado MontaFiltro(const std::vector<TCriterioFiltro>& Criterios, const db::TDataSet& Tabela,
                           const QStringList& ParametrosOcupados = {});

// A query's text split at its markers: the base text (without the previous filter, from the
// last "/* Clausula WHERE */" line on) and the sort part (the last "/* Clausula ORDER BY */"
// line and everything after it). A marker on the first line counts as absent.
struct TTextoFiltro {
    QStringList Base;
    QStringList Ordem;
};
TTextoFiltro SeparaTextoFiltro(const QStringList& Sql);

class TF_FiltroGlobal2 : public ui::TForm {
public:
    explicit TF_FiltroGlobal2(QWidget* owner = nullptr);
    ~TF_FiltroGlobal2() override;

    QString ClassName() const override { return QStringLiteral("TF_FiltroGlobal2"); }

    // Tool bar
    ui::TPanel* Panel_ToolBar;
    ui::TBevel* Bevel_Panel;
    ui::TPanel* Panel_TopToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;

    // Criteria
    ui::TLabel* Label_Titulo;  // "Critério de Seleção"
    ui::TLabel* Label_Campo;
    ui::TLabel* Label_Operador;
    ui::TLabel* Label_Valor;
    TDBCtrlGrid* DBCtrlGrid1;
    TDBComboBox* DBComboBox3;  // CONECTOR
    TDBComboBox* DBComboBox1;  // CAMPO
    TDBComboBox* DBComboBox2;  // OPERADOR
    ui::TDBEdit* DBEdit1;      // VALOR1
    ui::TDBEdit* DBEdit2;      // VALOR2
    TDBNavigator* DBNavigator1;

    db::TQuery Q_Criterio;
    db::TUpdateSQL UPD_Criterio;
    db::TDataSource DS_Criterio;
    db::TQuery QryTeste;

    // The filter was applied.
    bool OK = false;

    // Runs the dialog on MTable (open) and, on OK, applies the criteria to it.
    void Filtro(db::TQuery& MTable);
    void Filtro(db::TQuery* MTable) { Filtro(*MTable); }

    void B_OK1Click(ui::TObject* Sender);
    void B_Cancela1Click(ui::TObject* Sender);
    void Q_CriterioAfterInsert(db::TDataSet* DataSet);
    void DBEdit1Click(ui::TObject* Sender);
    void DBEdit2Click(ui::TObject* Sender);
    void DBComboBox2Change(ui::TObject* Sender);

    // The criteria rows, in order.
    std::vector<TCriterioFiltro> Criterios();

private:
    struct ParametroSalvo {
        QString Nome;
        db::TFieldType Tipo;
        base::Variant Valor;
    };
    void Aplica(db::TQuery& MTable);
    static void AtribuiParametros(db::TQuery& Query, const std::vector<ParametroSalvo>& Salvos,
                                  const std::vector<TValorFiltro>& Valores);

    QString CampoDefault;
    std::vector<ParametroSalvo> ParametersValues;
    QStringList SqlOriginal;
};
