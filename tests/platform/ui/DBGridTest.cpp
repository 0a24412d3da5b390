// The grid over a data set: columns, formats, footers, check boxes, colours, selection, and
// the current row kept in step with the data set.
#include "MemoryDataSet.h"
#include "UiFixture.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/Screenshot.h"

#include <QHeaderView>

using namespace ui;
using namespace uitest;

namespace {

class GridForm : public TForm {
public:
    explicit GridForm(db::TDataSource* ds) : TForm(nullptr, "F_Grid") {
        resize(500, 300);
        Grid = new TDBGrid(this, "Grid");
        Grid->SetAlign(alClient);
        Grid->SetDataSource(ds);
    }
    TDBGrid* Grid;
};

class DBGridTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        orders.AfterScroll = [this](db::TDataSet*) { ++scrolls; };
        orders.Open();
        orders.FieldByName("VALOR")->DisplayFormat = "###,##0.00";
        form = std::make_unique<GridForm>(&ds);
        grid = form->Grid;
        grid->AddColumn("PEDIDO", "Pedido", 60);
        grid->AddColumn("CLIENTE", "", 150);
        valor = grid->AddColumn("VALOR", "Valor", 90);
        valor->Summary = skSum;
        valor->SummaryFormat = ",0.00";
        impresso = grid->AddColumn("IMPRESSO", "Imp.", 40);
        impresso->CheckBox = true;
        scrolls = 0;
    }
    void TearDown() override {
        form.reset();
        UiTest::TearDown();
    }
    QAbstractItemModel* model() { return grid->View()->model(); }
    int currentViewRow() { return grid->View()->currentIndex().row(); }

    MemoryDataSet orders{{{"PEDIDO", TFieldType::ftInteger},
                          {"CLIENTE", TFieldType::ftString, 40},
                          {"VALOR", TFieldType::ftFloat},
                          {"IMPRESSO", TFieldType::ftInteger}},
                         {{I(101), T("Frigorífico Sul"), F(1500.5), I(0)},
                          {I(102), T("Casa de Carnes"), F(80), I(1)},
                          {I(103), T("Mercado Central"), Variant(), I(0)}}};
    db::TDataSource ds{&orders};
    std::unique_ptr<GridForm> form;
    TDBGrid* grid = nullptr;
    TColumn* valor = nullptr;
    TColumn* impresso = nullptr;
    int scrolls = 0;
};

TEST_F(DBGridTest, ColumnsShowCaptionsFormatsAndFooters) {
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(model()->headerData(0, Qt::Horizontal).toString(), "Pedido");
    EXPECT_EQ(model()->headerData(1, Qt::Horizontal).toString(), "CLIENTE");  // the field's label
    EXPECT_EQ(grid->CellText(0, 2), "1.500,50");
    EXPECT_EQ(grid->CellText(2, 2), "");
    EXPECT_EQ(model()->data(model()->index(1, 3), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(grid->FooterText(2), "1.580,50");

    valor->Summary = skCount;
    valor->SummaryFormat = "Total:,0";
    EXPECT_EQ(grid->FooterText(2), "Total:2");  // null values are not counted

    valor->DisplayFormat = "0.0";  // the column's own format wins over the field's
    EXPECT_EQ(grid->CellText(1, 2), "80,0");

    grid->Columns(1)->Visible = false;
    grid->LayoutChanged();
    EXPECT_EQ(model()->columnCount(), 3);
    EXPECT_EQ(model()->headerData(1, Qt::Horizontal).toString(), "Valor");
}

TEST_F(DBGridTest, CurrentRowFollowsTheDataSetAndTheOtherWayRound) {
    EXPECT_EQ(currentViewRow(), 0);
    orders.Next();
    EXPECT_EQ(currentViewRow(), 1);
    grid->View()->setCurrentIndex(model()->index(2, 0));  // the user clicks the third row
    EXPECT_EQ(orders.RecNo(), 3);
    EXPECT_EQ(orders.FieldByName("PEDIDO")->AsInteger(), 103);
    EXPECT_EQ(scrolls, 2);  // only the real moves; reading the rows scrolls nobody
}

TEST_F(DBGridTest, RowsFollowInsertsEditsDeletesAndClosing) {
    orders.Append();
    orders.FieldByName("PEDIDO")->SetAsInteger(104);
    orders.FieldByName("VALOR")->SetAsFloat(19.5);
    orders.Post();
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->CellText(3, 0), "104");
    QCoreApplication::sendPostedEvents();  // the view's current row follows with the event loop
    EXPECT_EQ(currentViewRow(), 3);
    EXPECT_EQ(grid->FooterText(2), "1.600,00");

    orders.First();
    orders.Edit();
    orders.FieldByName("CLIENTE")->SetAsString("Novo nome");
    EXPECT_EQ(grid->CellText(0, 1), "Novo nome");  // shown while editing
    orders.Post();
    orders.Delete();
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->CellText(0, 0), "102");
    orders.Close();
    EXPECT_EQ(grid->RowCount(), 0);
}

// A posted insert or a delete moves one row of the view, never the whole model: the order
// detail appends and deletes items one by one on large grids.
TEST_F(DBGridTest, APostedInsertOrADeleteMovesOneRowNotTheWholeGrid) {
    QStringList events;
    QObject::connect(model(), &QAbstractItemModel::modelReset, [&] { events << "reset"; });
    QObject::connect(model(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { events << QString("insert %1-%2").arg(first).arg(last); });
    QObject::connect(model(), &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int last) { events << QString("remove %1-%2").arg(first).arg(last); });

    orders.Next();
    orders.Insert();  // before the second row
    orders.FieldByName("PEDIDO")->SetAsInteger(150);
    orders.Post();
    orders.Last();
    orders.Append();
    orders.FieldByName("PEDIDO")->SetAsInteger(199);
    orders.Post();
    orders.First();
    orders.Delete();
    EXPECT_EQ(events, (QStringList{"insert 1-1", "insert 4-4", "remove 0-0"}));
    ASSERT_EQ(grid->RowCount(), 4);
    for (int row = 0; row < 4; ++row)  // the view's rows are the data set's, in order
        EXPECT_EQ(grid->CellText(row, 0), orders.RowValue(row + 1, 0).toString()) << row;
    EXPECT_EQ(grid->CellText(0, 0), "150");
    QCoreApplication::sendPostedEvents();  // the view's current row follows with the event loop
    EXPECT_EQ(currentViewRow(), 0);

    // Changes the grid is not told of one by one still end in the right rows.
    events.clear();
    orders.DisableControls();
    for (int i = 0; i < 3; ++i) {
        orders.Append();
        orders.FieldByName("PEDIDO")->SetAsInteger(300 + i);
        orders.Post();
    }
    orders.EnableControls();
    EXPECT_EQ(events, QStringList{"reset"});
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(grid->CellText(6, 0), "302");
}

// A failing colour callback paints the default colours and reaches the application's handler
// once the paint is over, once for the same error.
TEST_F(DBGridTest, AFailingColourCallbackIsReportedNotSwallowed) {
    grid->OnGetCellStyle = [](const TGridRow&, const TColumn*, QColor&, QColor&) {
        throw base::Exception("Cor inválida");
    };
    EXPECT_FALSE(model()->data(model()->index(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model()->data(model()->index(1, 1), Qt::ForegroundRole).isValid());
    EXPECT_TRUE(raisedMessages().isEmpty()) << "never from inside the paint";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(raisedMessages(), QStringList{"Cor inválida"});
    model()->data(model()->index(2, 0), Qt::BackgroundRole);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(raisedMessages(), QStringList{"Cor inválida"});
}

TEST_F(DBGridTest, CheckBoxColumnPostsAtOnceAndARefusedPostLeavesNothing) {
    int posts = 0;
    orders.AfterPost = [&](db::TDataSet*) { ++posts; };
    EXPECT_TRUE(model()->setData(model()->index(2, 3), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(orders.RecNo(), 3);
    EXPECT_EQ(orders.State(), db::TDataSetState::dsBrowse);
    EXPECT_EQ(orders.FieldByName("IMPRESSO")->AsInteger(), 1);
    EXPECT_EQ(posts, 1);

    orders.BeforePost = [](db::TDataSet*) { throw base::Exception("Pedido cancelado"); };
    EXPECT_FALSE(model()->setData(model()->index(0, 3), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(orders.State(), db::TDataSetState::dsBrowse);
    EXPECT_EQ(orders.FieldByName("IMPRESSO")->AsInteger(), 0);
    EXPECT_EQ(model()->data(model()->index(0, 3), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(raisedMessages(), QStringList{"Pedido cancelado"});

    grid->SetReadOnly(true);
    EXPECT_FALSE(model()->flags(model()->index(1, 3)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model()->flags(model()->index(1, 1)) & Qt::ItemIsEditable);
}

TEST_F(DBGridTest, ColoursComeFromTheCallbackWithTheRowsValues) {
    grid->OnGetCellStyle = [](const TGridRow& row, const TColumn* column, QColor& bg, QColor& text) {
        if (row.Value("VALOR").toFloat() > 1000) bg = ToQColor(clYellow);
        if (column->FieldName == "CLIENTE" && row.Value("IMPRESSO").toInt() == 1) text = ToQColor(clRed);
    };
    EXPECT_EQ(model()->data(model()->index(0, 0), Qt::BackgroundRole).value<QColor>(), ToQColor(clYellow));
    EXPECT_FALSE(model()->data(model()->index(1, 0), Qt::BackgroundRole).isValid());
    EXPECT_EQ(model()->data(model()->index(1, 1), Qt::ForegroundRole).value<QColor>(), ToQColor(clRed));
    EXPECT_FALSE(model()->data(model()->index(1, 0), Qt::ForegroundRole).isValid());
}

TEST_F(DBGridTest, AFieldNoColumnShowsIsReadFromItsRecord) {
    // the rows keep only the columns' fields; the colour callback may read any field
    grid->ColumnByFieldName("CLIENTE")->FieldName = "PEDIDO";
    grid->LayoutChanged();
    grid->OnGetCellStyle = [](const TGridRow& row, const TColumn*, QColor& bg, QColor&) {
        if (row.Value("CLIENTE").toString() == "Casa de Carnes") bg = ToQColor(clYellow);
    };
    EXPECT_EQ(model()->data(model()->index(1, 0), Qt::BackgroundRole).value<QColor>(), ToQColor(clYellow));
    EXPECT_FALSE(model()->data(model()->index(0, 0), Qt::BackgroundRole).isValid());
    // after a delete the rows still match their records
    orders.First();
    orders.Delete();
    EXPECT_EQ(grid->RowValue(0, "CLIENTE").toString(), "Casa de Carnes");
    EXPECT_EQ(grid->RowValue(1, "CLIENTE").toString(), "Mercado Central");
}

TEST_F(DBGridTest, AFilterByColumnValuesHidesTheOtherRowsAndFootersAddUpTheRowsShown) {
    TColumn* cliente = grid->ColumnByFieldName("CLIENTE");
    EXPECT_EQ(grid->ColumnTexts(impresso), QStringList({"0", "1"}));
    grid->SetColumnFilter(impresso, {"0"});
    EXPECT_TRUE(grid->Filtered());
    EXPECT_EQ(grid->ShownRows(), (std::vector<int>{0, 2}));
    EXPECT_FALSE(grid->View()->isRowHidden(0));
    EXPECT_TRUE(grid->View()->isRowHidden(1));
    EXPECT_EQ(grid->FooterText(2), "1.500,50");  // 80 is left out
    // two columns: both must match
    grid->SetColumnFilter(cliente, {"Mercado Central", "Casa de Carnes"});
    EXPECT_EQ(grid->ShownRows(), (std::vector<int>{2}));
    // a row whose value changes follows the filter once posted
    orders.First();
    orders.Edit();
    orders.FieldByName("CLIENTE")->SetAsString("Casa de Carnes");
    orders.Post();
    EXPECT_EQ(grid->ShownRows(), (std::vector<int>{0, 2}));
    EXPECT_FALSE(grid->View()->isRowHidden(0));
    // an empty list removes one column's filter; ClearFilters shows every row again
    grid->SetColumnFilter(cliente, {});
    EXPECT_EQ(grid->ShownRows(), (std::vector<int>{0, 2}));
    grid->ClearFilters();
    EXPECT_EQ(grid->ShownRows().size(), 3u);
    EXPECT_FALSE(grid->View()->isRowHidden(1));
    EXPECT_EQ(grid->FooterText(2), "1.580,50");
}

TEST_F(DBGridTest, ExpandedRowsShowTheirDetailRowsAndKeepThemAcrossARefresh) {
    MemoryDataSet itens{{{"PEDIDO", TFieldType::ftInteger}, {"PRODUTO", TFieldType::ftString, 20}, {"QTDE", TFieldType::ftFloat}},
                        {{I(103), T("Picanha"), F(2.5)}, {I(101), T("Alcatra"), F(10)}, {I(103), T("Cupim"), F(1)}}};
    itens.Open();
    grid->SetDetail(&itens, "PEDIDO", "PEDIDO",
                    {{"PRODUTO", "Produto", 120, {}, false}, {"QTDE", "Quantidade", 80, ",0.000", true}});
    const int linha = grid->View()->verticalHeader()->defaultSectionSize();
    EXPECT_EQ(grid->DetailRowCount(0), 1);
    EXPECT_EQ(grid->DetailRowCount(1), 0);
    EXPECT_EQ(grid->DetailRowCount(2), 2);
    EXPECT_EQ(grid->DetailCellText(2, 1, 0), "Cupim");
    EXPECT_EQ(grid->DetailCellText(2, 0, 1), "2,500");
    grid->SetExpanded(2, true);
    EXPECT_TRUE(grid->Expanded(2));
    EXPECT_FALSE(grid->Expanded(0));
    EXPECT_EQ(grid->View()->rowHeight(2), linha * 5 + 4);  // titles, two items and their sums under the row
    EXPECT_EQ(grid->DetailFooterText(2, 1), "3,500");
    EXPECT_EQ(grid->DetailFooterText(2, 0), "");
    // a click on the row's header collapses it again
    emit grid->View()->verticalHeader()->sectionClicked(2);
    EXPECT_FALSE(grid->Expanded(2));
    EXPECT_EQ(grid->View()->rowHeight(2), linha);

    grid->ExpandAll(true);
    EXPECT_TRUE(grid->Expanded(0) && grid->Expanded(1) && grid->Expanded(2));
    grid->RefreshRows();  // the same records: still expanded
    EXPECT_TRUE(grid->Expanded(2));
    EXPECT_EQ(grid->View()->rowHeight(2), linha * 5 + 4);
    const QImage antes = ui::grabForm(*form);  // the detail is drawn without failing
    EXPECT_FALSE(antes.isNull());
    grid->ExpandAll(false);
    EXPECT_FALSE(grid->Expanded(2));
    EXPECT_EQ(grid->View()->rowHeight(0), linha);
}

TEST_F(DBGridTest, TitleClickSelectionAndCurrentColumn) {
    showActive(*form);
    QStringList clicked;
    grid->OnTitleClick = [&](TColumn* c) { clicked << c->FieldName; };
    QHeaderView* header = grid->View()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 5, 5));
    EXPECT_EQ(clicked, QStringList{"VALOR"});

    grid->SetMultiSelect(true);
    grid->View()->selectionModel()->select(model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->View()->selectionModel()->select(model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    auto selected = grid->SelectedRows();
    ASSERT_EQ(selected.size(), 2u);
    orders.GotoBookmark(selected[1]);
    EXPECT_EQ(orders.FieldByName("PEDIDO")->AsInteger(), 103);

    grid->SetSelectedIndex(3);
    EXPECT_EQ(grid->SelectedColumn(), impresso);
}

TEST_F(DBGridTest, BandsAndAScreenshotOfTheForm) {
    int b = grid->AddBand("Pedido");
    grid->Columns(0)->Band = b;
    grid->Columns(1)->Band = b;
    valor->Band = grid->AddBand("Totais");
    grid->LayoutChanged();
    QImage shot = grabForm(*form);
    EXPECT_EQ(shot.size(), form->size());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(grid->Widget()->geometry(), form->rect());  // alClient fills the form
}

}  // namespace
