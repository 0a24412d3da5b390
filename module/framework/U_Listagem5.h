#pragma once
// TF_Listagem5: the listing of a grid, built at run time. Each grid column becomes a bold
// caption in the column header band and a data text in the detail band, side by side with
// 10 units between them. The first column that does not fit a portrait page turns the page to
// landscape (and moves the footer's date and page items to the wider band); a column that
// does not fit even then is left out, and the next, narrower ones may still fit after the last
// column kept.
#include "module/framework/U_Relatorio_Default5.h"

#include <QString>

class QWidget;

namespace ui {
class TColumn;
class TDBGrid;
}  // namespace ui

// Which kind of grid the screen shows: the columns listed and their alignment differ.
//   tgDBGrid       every column; numbers right-aligned
//   tgTableView    every column, hidden ones included; numbers, texts and date-times right-aligned
//   tgBandedView   the visible columns only; alignment as tgTableView
enum class TTipoGrade { tgDBGrid, tgTableView, tgBandedView };

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();
    ~TF_Listagem5() override;

    report::TRBand* ColumnHeaderBand1;
    report::TRBand* DetailBand1;

    // How far right the footer's date and page items move when the page turns to landscape.
    static constexpr double DeslocamentoRodape = 328;
    // The room between two columns, and the left edge of the first.
    static constexpr double EspacoColunas = 10;
    static constexpr double MargemPrimeiraColuna = 1;

    // Fills the listing from the grid: its data set and one column per grid column. A grid
    // without a data set or without columns leaves the listing empty.
    void CriaRelatorio(ui::TDBGrid* Grid, TTipoGrade Tipo = TTipoGrade::tgDBGrid);

private:
    void AdicionaColuna(const ui::TColumn* Coluna, TTipoGrade Tipo);
    double BordaDireitaCabecalho() const;
};

// The browse screens' print button: a listing of `Grid` titled `Titulo`, previewed (report
// preview service), then freed. A grid without a data set shows nothing.
void ImprimeGrid(ui::TDBGrid* Grid, TTipoGrade Tipo, const QString& Titulo, QWidget* Parent = nullptr);
