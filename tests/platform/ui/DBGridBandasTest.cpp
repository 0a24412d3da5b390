// The grid's editing hooks and band layout: a column's validation before a typed value is
// taken, the immediate post of an edited cell, a check-box change that refuses the tick, fixed
// bands that stay in place while the rest scrolls, hidden bands and two-line captions.
#include "MemoryDataSet.h"
#include "UiFixture.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/Screenshot.h"

#include <QHeaderView>
#include <QScrollBar>

using namespace ui;
using namespace uitest;

namespace {

class GridForm : public TForm {
public:
    explicit GridForm(db::TDataSource* ds) : TForm(nullptr, "F_Grid") {
        resize(420, 260);
        Grid = new TDBGrid(this, "Grid");
        Grid->SetAlign(alClient);
        Grid->SetDataSource(ds);
    }
    TDBGrid* Grid;
};

class GridEdicao : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        lojas.Open();
        form = std::make_unique<GridForm>(&ds);
        grid = form->Grid;
    }
    void TearDown() override {
        form.reset();
        UiTest::TearDown();
    }
    QAbstractItemModel* model() { return grid->View()->model(); }

    MemoryDataSet lojas{{{"ITEM", TFieldType::ftInteger},
                         {"DESCRICAO", TFieldType::ftString, 40},
                         {"Q1", TFieldType::ftFloat},
                         {"Q2", TFieldType::ftFloat},
                         {"Q3", TFieldType::ftFloat},
                         {"Q4", TFieldType::ftFloat},
                         {"TICK", TFieldType::ftInteger}},
                        {{I(1), T("Picanha"), F(10), Variant(), F(1), F(2), I(0)},
                         {I(2), T("Alcatra"), F(5), F(5), F(3), F(4), I(0)}}};
    db::TDataSource ds{&lojas};
    std::unique_ptr<GridForm> form;
    TDBGrid* grid = nullptr;
};

TEST_F(GridEdicao, ValidationSeesTheTypedValueAndARefusalKeepsTheStoredOne) {
    TColumn* q2 = grid->AddColumn("Q2", "Loja 2", 80);
    std::vector<QString> vistos;
    q2->OnValidate = [&](TColumn* c, Variant& valor, QString& texto, bool& erro) {
        EXPECT_EQ(c, q2);
        vistos.push_back(valor.toString());
        if (valor.toString() == "41") {
            texto = "Total acima do pedido";
            erro = true;
        } else if (valor.toString() == "dobro") {
            valor = Variant::FromText("8");  // the handler may change what is taken
        }
    };
    int posts = 0;
    lojas.AfterPost = [&](db::TDataSet*) { ++posts; };

    // refused: nothing taken, nothing put in edit, the text reaches the exception handler
    EXPECT_FALSE(model()->setData(model()->index(0, 0), "41", Qt::EditRole));
    EXPECT_TRUE(lojas.FieldByName("Q2")->IsNull());
    EXPECT_EQ(lojas.State(), db::TDataSetState::dsBrowse);
    EXPECT_EQ(raisedMessages(), QStringList{"Total acima do pedido"});

    // accepted without immediate post: the record stays in edit with the value
    EXPECT_TRUE(model()->setData(model()->index(0, 0), "40", Qt::EditRole));
    EXPECT_EQ(lojas.State(), db::TDataSetState::dsEdit);
    EXPECT_DOUBLE_EQ(lojas.FieldByName("Q2")->AsFloat(), 40);
    lojas.Cancel();

    // immediate post: posted at once, with the value the handler chose
    grid->ImmediatePost = true;
    EXPECT_TRUE(model()->setData(model()->index(1, 0), "dobro", Qt::EditRole));
    EXPECT_EQ(lojas.State(), db::TDataSetState::dsBrowse);
    EXPECT_EQ(lojas.RecNo(), 2);
    EXPECT_DOUBLE_EQ(lojas.FieldByName("Q2")->AsFloat(), 8);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(grid->CellText(1, 0), "8");
    EXPECT_EQ(vistos, (std::vector<QString>{"41", "40", "dobro"}));

    // a refused post keeps the typed value in edit; the refusal is the data set's
    lojas.BeforePost = [](db::TDataSet*) { throw base::EAbort(); };
    EXPECT_FALSE(model()->setData(model()->index(1, 0), "6", Qt::EditRole));
    EXPECT_EQ(lojas.State(), db::TDataSetState::dsEdit);
    EXPECT_DOUBLE_EQ(lojas.FieldByName("Q2")->AsFloat(), 6);
    EXPECT_EQ(posts, 1);
}

TEST_F(GridEdicao, ACheckBoxChangeThatRaisesUndoesOnlyThatTick) {
    TColumn* tick = grid->AddColumn("TICK", "", 30);
    tick->CheckBox = true;
    int chamadas = 0;
    tick->OnChange = [&](TColumn*) {
        ++chamadas;
        // the tick is already written and posted when the handler runs
        EXPECT_EQ(lojas.State(), db::TDataSetState::dsBrowse);
        if (lojas.FieldByName("ITEM")->AsInteger() == 2 && lojas.FieldByName("TICK")->AsInteger() == 1)
            throw base::Exception("Cliente bloqueado");
    };
    EXPECT_TRUE(model()->setData(model()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(model()->setData(model()->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(chamadas, 2);
    EXPECT_EQ(lojas.RowValue(1, lojas.FieldByName("TICK")->Index()).toInt(), 1);
    EXPECT_EQ(lojas.RowValue(2, lojas.FieldByName("TICK")->Index()).toInt(), 0);
    EXPECT_EQ(lojas.State(), db::TDataSetState::dsBrowse);
    EXPECT_EQ(model()->data(model()->index(1, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(raisedMessages(), QStringList{"Cliente bloqueado"});
    // an abort undoes the tick quietly
    tick->OnChange = [](TColumn*) { throw base::EAbort(); };
    EXPECT_FALSE(model()->setData(model()->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(lojas.RowValue(2, lojas.FieldByName("TICK")->Index()).toInt(), 0);
    EXPECT_EQ(raisedMessages().size(), 1);
}

// Fixed bands on both sides over four wide scrolling columns: after scrolling to the far right
// the fixed bands look exactly as before while the scrolling part changed.
TEST_F(GridEdicao, FixedBandsStayInPlaceWhileTheRestScrolls) {
    const int esquerda = grid->AddBand("");
    const int meio = grid->AddBand("Lojas");
    const int direita = grid->AddBand("");
    auto coluna = [&](const char* campo, const char* legenda, int largura, int banda) {
        TColumn* c = grid->AddColumn(campo, legenda, largura);
        c->Band = banda;
        return c;
    };
    // added out of order: a fixed band's columns are shown at its edge all the same
    coluna("TICK", "Imp.", 40, direita)->CheckBox = true;
    for (const char* q : {"Q1", "Q2", "Q3", "Q4"}) coluna(q, q, 150, meio);
    coluna("ITEM", "Item", 50, esquerda);
    coluna("DESCRICAO", "Descrição", 80, esquerda);
    grid->SetBandFixedKind(esquerda, fkLeft);
    grid->SetBandFixedKind(direita, fkRight);
    grid->LayoutChanged();
    form->Show();
    QCoreApplication::processEvents();

    QTableView* v = grid->View();
    QTableView* fixaEsq = grid->FixedView(fkLeft);
    QTableView* fixaDir = grid->FixedView(fkRight);
    ASSERT_TRUE(fixaEsq && fixaDir);
    EXPECT_TRUE(fixaEsq->isVisible());
    EXPECT_EQ(fixaEsq->width(), 130);
    EXPECT_EQ(fixaDir->width(), 40);
    EXPECT_EQ(fixaDir->geometry().right(), v->viewport()->geometry().right());
    // shown order: left band, scrolling columns, right band
    EXPECT_EQ(model()->headerData(0, Qt::Horizontal).toString(), "Item");
    EXPECT_EQ(model()->headerData(2, Qt::Horizontal).toString(), "Q1");
    EXPECT_EQ(model()->headerData(6, Qt::Horizontal).toString(), "Imp.");

    const QRect esq = fixaEsq->geometry().translated(v->geometry().topLeft());
    const QRect dir = fixaDir->geometry().translated(v->geometry().topLeft());
    const QImage antes = grid->Widget()->grab().toImage();
    ASSERT_GT(v->horizontalScrollBar()->maximum(), 0);
    v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QImage depois = grid->Widget()->grab().toImage();
    EXPECT_EQ(antes.copy(esq), depois.copy(esq));
    EXPECT_EQ(antes.copy(dir), depois.copy(dir));
    const QRect meioArea(esq.right() + 1, esq.top(), dir.left() - esq.right() - 1, esq.height());
    EXPECT_NE(antes.copy(meioArea), depois.copy(meioArea));

    // the last scrolling column can be seen whole beside the right band
    const int q4 = 5;
    EXPECT_LE(v->columnViewportPosition(q4) + v->columnWidth(q4), fixaDir->x() - v->viewport()->x());
    // and a ticked row in the right band is the data set's
    EXPECT_TRUE(fixaDir->model()->setData(fixaDir->model()->index(1, 6), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(lojas.RowValue(2, lojas.FieldByName("TICK")->Index()).toInt(), 1);
}

// An expanded row of a grid with a detail level is as tall in the fixed band as elsewhere, and a
// filter hides the same rows there.
TEST_F(GridEdicao, TheFixedBandFollowsExpandedAndFilteredRows) {
    MemoryDataSet itens{{{"ITEM", TFieldType::ftInteger}, {"CORTE", TFieldType::ftString, 20}},
                        {{I(1), T("Picanha")}, {I(1), T("Maminha")}, {I(2), T("Alcatra")}}};
    itens.Open();
    const int fixa = grid->AddBand("");
    grid->AddColumn("ITEM", "Item", 50)->Band = fixa;
    grid->AddColumn("DESCRICAO", "Descrição", 300)->Band = grid->AddBand("Produto");
    grid->SetBandFixedKind(fixa, fkLeft);
    grid->SetDetail(&itens, "ITEM", "ITEM", {{"CORTE", "Corte", 120, QString(), false}});
    grid->LayoutChanged();
    form->Show();
    QCoreApplication::processEvents();
    QTableView* v = grid->View();
    QTableView* f = grid->FixedView(fkLeft);
    ASSERT_TRUE(f);
    grid->SetExpanded(0, true);
    EXPECT_GT(v->rowHeight(0), v->rowHeight(1));
    EXPECT_EQ(f->rowHeight(0), v->rowHeight(0));
    grid->ExpandAll(false);
    EXPECT_EQ(f->rowHeight(0), v->rowHeight(0));
    grid->SetColumnFilter(grid->ColumnByFieldName("DESCRICAO"), {"Alcatra"});
    EXPECT_TRUE(v->isRowHidden(0));
    EXPECT_TRUE(f->isRowHidden(0));
    EXPECT_FALSE(f->isRowHidden(1));
}

TEST_F(GridEdicao, HiddenBandsWidthsAndTwoLineCaptions) {
    const int fixa = grid->AddBand("");
    const int lojasBanda = grid->AddBand("Distribuição");
    TColumn* item = grid->AddColumn("ITEM", "Item", 50);
    item->Band = fixa;
    TColumn* q1 = grid->AddColumn("Q1", "21\rLoja Centro", 100);
    q1->Band = lojasBanda;
    grid->SetHeaderHeight(32);
    grid->SetBandWidth(lojasBanda, 160);
    grid->SetBandVisible(lojasBanda, false);
    grid->LayoutChanged();
    EXPECT_EQ(model()->columnCount(), 1);
    EXPECT_FALSE(grid->BandVisible(lojasBanda));
    grid->SetBandVisible(lojasBanda, true);
    EXPECT_EQ(model()->columnCount(), 2);
    EXPECT_EQ(grid->BandWidth(lojasBanda), 160);
    EXPECT_EQ(model()->headerData(1, Qt::Horizontal).toString(), "21\nLoja Centro");
    form->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->View()->horizontalHeader()->height(), 32);
}

TEST_F(GridEdicao, AutomaticWidthFillsTheViewInProportion) {
    grid->AddColumn("ITEM", "Item", 100);
    grid->AddColumn("DESCRICAO", "Descrição", 300);
    grid->SetAutoWidth(true);
    grid->LayoutChanged();
    form->Show();
    QCoreApplication::processEvents();
    QTableView* v = grid->View();
    EXPECT_EQ(v->columnWidth(0) + v->columnWidth(1), v->viewport()->width());
    EXPECT_NEAR(v->columnWidth(1), 3 * v->columnWidth(0), 3);
    form->resize(620, 260);
    QCoreApplication::processEvents();
    EXPECT_EQ(v->columnWidth(0) + v->columnWidth(1), v->viewport()->width());
    grid->SetAutoWidth(false);
    EXPECT_EQ(v->columnWidth(0), 100);
}

TEST_F(GridEdicao, MinimumOfNoRowsIsEmpty) {
    TColumn* q = grid->AddColumn("Q3", "Q3", 60);
    q->Summary = skMin;
    q->SummaryFormat = "###,##0.00";
    grid->LayoutChanged();
    EXPECT_EQ(grid->FooterText(0), "1,00");
    lojas.First();
    lojas.Delete();
    lojas.Delete();
    EXPECT_EQ(grid->FooterText(0), "");
}

}  // namespace
