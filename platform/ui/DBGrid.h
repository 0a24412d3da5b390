#pragma once
// TDBGrid: the rows of a data set in a table. Columns name their field, caption, width and
// format (the field's display format unless the column has its own); footers sum or count a
// column; check-box columns post at once; a callback colours rows and cells; bands put a
// caption over a group of columns; clicking a title calls OnTitleClick (the screen re-queries).
// The grid's current row follows the data set's and the other way round.
#include "platform/ui/Component.h"
#include "platform/ui/DataLink.h"

#include <QColor>
#include <QTableView>

#include <QSet>

#include <array>
#include <exception>
#include <map>
#include <memory>

class QAbstractTableModel;
class QPainter;

namespace ui {

class TDBGrid;

enum TSummaryKind { skNone, skSum, skCount, skMin, skMax, skAverage };
enum TSortOrder { soNone, soAscending, soDescending };
// A band fixed on the left or right edge stays in place while the other columns scroll.
enum TBandFixedKind { fkNone, fkLeft, fkRight };

class TColumn {
public:
    QString FieldName;
    QString Caption;          // empty: the field's display label
    int Width = 80;
    bool Visible = true;
    bool ReadOnly = false;
    QString DisplayFormat;    // empty: the field's
    TAlignment Alignment = taLeftJustify;
    bool AlignmentSet = false;  // numbers are right-aligned unless set
    // A check box: ticked when the value is one of ValueChecked (";"-separated), and a click
    // writes the first of ValueChecked/ValueUnchecked and posts the record at once.
    bool CheckBox = false;
    QString ValueChecked = QStringLiteral("1");
    QString ValueUnchecked = QStringLiteral("0");
    TSummaryKind Summary = skNone;
    QString SummaryFormat;    // a FormatFloat mask, literal text allowed: "Total:,0"
    QString SummaryField;     // the field the footer adds up; empty: the column's own
    int Band = -1;
    TSortOrder SortOrder = soNone;
    // Asked before an edited cell's value is taken: DisplayValue is the text as typed (the
    // handler may change it); setting Error refuses the value with ErrorText, which reaches the
    // application's exception handler, and the field keeps its stored value.
    std::function<void(TColumn* Sender, base::Variant& DisplayValue, QString& ErrorText, bool& Error)> OnValidate;
    // A check-box column: called after the tick was written and posted. When it raises, the
    // tick is undone (the former value written and posted again) and the exception goes on.
    std::function<void(TColumn* Sender)> OnChange;

    int Index() const;        // position among all columns
    db::TField* Field() const;
    TDBGrid* Grid() const { return grid_; }
    void SetAlignment(TAlignment a) { Alignment = a; AlignmentSet = true; }

private:
    friend class TDBGrid;
    TDBGrid* grid_ = nullptr;
};

// One row as the colour callback sees it.
class TGridRow {
public:
    int Index = 0;            // 0-based row
    bool Current = false;
    bool Selected = false;
    base::Variant Value(const QString& fieldName) const;

private:
    friend class TDBGrid;
    friend class GridModel;
    const TDBGrid* grid_ = nullptr;
};

// A column of a grid's detail level.
struct TDetailColumn {
    QString FieldName;
    QString Caption;
    int Width = 80;
    QString DisplayFormat;  // a FormatFloat mask for numbers; empty: the value as it is
    bool Sum = false;       // a footer line under the detail rows adds the column up
};

class TDBGrid : public TWinControlT<QWidget> {
public:
    TDBGrid(QWidget* parent, const QString& name);
    ~TDBGrid() override;
    QString ClassName() const override { return QStringLiteral("TDBGrid"); }

    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* ds) { link_.SetDataSource(ds); }
    db::TDataSet* DataSet() const { return link_.DataSet(); }

    // --- columns and bands
    TColumn* AddColumn(const QString& fieldName, const QString& caption = QString(), int width = 80);
    int ColumnCount() const { return int(columns_.size()); }
    TColumn* Columns(int index) const { return columns_.at(index).get(); }
    TColumn* ColumnByFieldName(const QString& fieldName) const;
    // Call after changing a column's properties.
    void LayoutChanged();
    int AddBand(const QString& caption);
    int BandCount() const { return int(bands_.size()); }
    QString BandCaption(int band) const { return bands_.at(band); }
    // A fixed band's columns are shown first (left) or last (right), over the scrolling ones.
    void SetBandFixedKind(int band, TBandFixedKind kind);
    TBandFixedKind BandFixedKind(int band) const;
    // A hidden band hides its columns.
    void SetBandVisible(int band, bool visible);
    bool BandVisible(int band) const;
    // The band's width as the screen sets it; its columns' widths draw it (a band never
    // squeezes a column below its width).
    void SetBandWidth(int band, int width);
    int BandWidth(int band) const;
    // The height of the column titles; a caption with a carriage return or a line feed is shown
    // on two lines. 0: the header's own.
    void SetHeaderHeight(int height);
    int HeaderHeight() const { return headerHeight_; }
    // Columns sized to fill the view's width, in proportion to their widths.
    void SetAutoWidth(bool on);
    bool AutoWidth() const { return autoWidth_; }
    // Where a column is shown among the view's columns (fixed bands first or last, hidden ones
    // left out); -1 when it is not shown.
    int ColumnSection(const TColumn* column) const;
    // The view that shows a fixed band's columns (nullptr while no band is fixed on that side).
    QTableView* FixedView(TBandFixedKind side) const;

    // --- behaviour
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool ro);
    bool MultiSelect() const { return multiSelect_; }
    // A changed cell is posted to the data set at once (its BeforePost may refuse: the record
    // then stays in edit with the typed value).
    bool ImmediatePost = false;
    void SetMultiSelect(bool multi);
    // The current column, counted over the visible columns.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    TColumn* SelectedColumn() const;
    // The bookmarks of the selected rows (multi-select), in row order.
    std::vector<db::TBookmark> SelectedRows() const;
    int SelectedCount() const { return int(SelectedRows().size()); }
    void SelectAll();
    void ClearSelection();

    std::function<void(TColumn* Column)> OnTitleClick;
    // Asked while the grid paints. An exception leaves the cell in its default colours and is
    // reported through the application's exception handler once the paint is over, once per
    // distinct text (a failing callback fails again for every cell).
    std::function<void(const TGridRow& Row, const TColumn* Column, QColor& Background, QColor& Text)> OnGetCellStyle;

    // --- contents
    int RowCount() const { return int(rows_.values.size()); }
    base::Variant RowValue(int row, const QString& fieldName) const;
    QString CellText(int row, int column) const;  // column counted over all columns
    QString FooterText(int column) const;          // column counted over all columns
    // Reads every row again (after changes the grid cannot notice, e.g. CancelUpdates).
    void RefreshRows();
    db::TBookmark RowBookmark(int row) const;  // 0 outside the rows

    // --- detail level: the rows of another data set whose key field equals the master row's,
    // drawn under an expanded master row with their own titles. A click on a row's header
    // expands or collapses it; rows stay expanded across a refresh (by their record).
    void SetDetail(db::TDataSet* detail, const QString& masterKey, const QString& detailKey,
                   std::vector<TDetailColumn> columns);
    void SetExpanded(int row, bool expanded);
    bool Expanded(int row) const;
    void ExpandAll(bool expanded);
    int DetailRowCount(int row) const;
    QString DetailCellText(int row, int detailRow, int column) const;
    QString DetailFooterText(int row, int column) const;  // the column's sum, empty unless it sums

    // --- filter by column values (the column's header menu offers its texts)
    // Only rows whose text in `column` (as the cell shows it) is one of `texts` stay shown; an
    // empty list removes that column's filter. Footers add up the rows shown; commands that act
    // on what the user sees walk ShownRows().
    void SetColumnFilter(TColumn* column, const QStringList& texts);
    void ClearFilters();
    bool Filtered() const { return !filters_.empty(); }
    bool RowShown(int row) const;
    std::vector<int> ShownRows() const;
    QStringList ColumnTexts(TColumn* column) const;  // the distinct texts of a column, sorted

    QTableView* View() const { return view_; }

    // --- values a screen supplies: a column's value for one record (the data set's record
    // number) shown in place of the data set's, in the grid's copy of the row only (the data set
    // is not edited). They stay with the record until the data set closes; RowValue and the
    // cells read them.
    void SetSuppliedValue(int recNo, const QString& fieldName, const base::Variant& value);
    void ClearSuppliedValues();

    // --- hover: the mouse over the rows (row and column of the data cell under it, -1 and
    // nullptr elsewhere; the position in screen coordinates) and leaving the grid. ShowHint
    // puts a hint text at a screen position and HideHint takes it away; HintText is the text
    // shown, empty when none.
    std::function<void(int Row, TColumn* Column, QPoint GlobalPos)> OnMouseMove;
    TNotifyEvent OnMouseLeave;
    void ShowHint(const QString& text, QPoint globalPos);
    void HideHint();
    QString HintText() const { return hint_; }

private:
    friend class TColumn;
    friend class TGridRow;
    friend class GridModel;
    friend class GridStrip;
    void dataChanged();
    void stateChanged();
    void rowCameOrWent(db::TDataSource::TRowChange change, int recNo, db::TBookmark bookmark);
    void cellStyleFailed(std::exception_ptr error);
    void scheduleSync();
    void showAllRows();  // appended rows the view has not heard of yet reach it now
    void syncCurrentRow();
    void patchCurrentRow();
    void viewRowChanged(int row);
    QString formatValue(const TColumn* column, const base::Variant& value) const;
    std::vector<int> visibleColumns() const;
    void mapFields();  // the fields the rows keep: those of the columns and footers
    void updateStrips();
    void applyFilter();
    friend class GridView;
    friend class GridDelegate;
    void paintDetails(QPainter& painter);
    const std::vector<int>& detailRows(int row) const;  // the detail's record numbers
    void layoutExpanded();                              // row heights of the expanded rows
    int detailLines(int row) const;                     // titles, detail rows and footer
    void headerMenu(const QPoint& at);

    TFieldDataLink link_;
    std::vector<std::unique_ptr<TColumn>> columns_;
    QStringList bands_;
    DataSetRows rows_;
    std::vector<int> slotFields_;  // data-set field index of each kept value
    std::vector<int> slotOf_;      // by data-set field index: its kept value, or -1
    QTableView* view_;
    QTableView* fixedLeft_ = nullptr;   // created when a band is fixed on that side
    QTableView* fixedRight_ = nullptr;
    struct BandInfo {
        TBandFixedKind fixed = fkNone;
        bool visible = true;
        int width = 0;
    };
    std::vector<BandInfo> bandInfo_;
    int headerHeight_ = 0;
    bool autoWidth_ = false;
    void applyWidths();
    void layoutFixed();                   // which columns the fixed views show and where they sit
    void syncFixedRows();
    int fixedWidth(TBandFixedKind side) const;
    int stripX(int section) const;        // where a section is drawn in the view's viewport
    TBandFixedKind sectionFixed(int section) const;
    template <class F>
    void forEachView(F&& f) const {
        f(view_);
        if (fixedLeft_) f(fixedLeft_);
        if (fixedRight_) f(fixedRight_);
    }
    class GridModel* model_ = nullptr;
    class GridStrip* bandBar_;
    class GridStrip* footer_;
    bool readOnly_ = false;
    bool multiSelect_ = false;
    bool syncing_ = false;
    QString lastStyleError_;
    bool rowCameOrWent_ = false;  // the data change that follows a row's insert or delete
    bool syncPending_ = false;
    std::map<const TColumn*, QSet<QString>> filters_;
    db::TDataSet* detail_ = nullptr;
    QString masterKey_, detailKey_;
    std::vector<TDetailColumn> detailColumns_;
    QSet<db::TBookmark> expanded_;  // master records
    mutable std::map<QString, std::vector<int>> detailIndex_;  // key text -> detail record numbers
    mutable int detailIndexCount_ = -1;                        // the detail's rows when it was built
    mutable std::array<db::TBookmark, 2> detailIndexMarks_{};  // and its first and last record
    bool rowsHidden_ = false;  // the view has rows hidden by a filter
    std::map<std::pair<db::TBookmark, int>, base::Variant> supplied_;  // (record, field index) -> value
    QString hint_;
    friend class GridHover;
};

}  // namespace ui
