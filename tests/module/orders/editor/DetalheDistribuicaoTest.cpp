// The order detail's store-chain distribution, card payment history, commission page and
// supervisor release, on a fresh ERP database through the order list as users open it, with
// scripted dialogs: rows generated and stores spread, the quantities checked as typed and as
// posted, the stores placed in free columns, the history's texts, the net commission, and a
// release that needs a supervisor who may release and leaves nothing behind when it fails.
#include "module/framework/U_Login_Confirmacao.h"
#include "module/framework/U_MotivoSintegra.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "module/orders/editor/U_HistoricoTransacaoPagamento.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DBGrid.h"
#include "tests/module/orders/editor/DetalheFixture.h"

#include <QRandomGenerator>

using base::Variant;
using namespace detalhe;

namespace {

// Seeds stores and distribution rows with plain SQL and reads them back the same way, so a test
// can compare what the grid shows with what is really in the table, whatever state the form's
// datasets are in. Orders, items and the opening of the form come from the base fixture.
class Rede : public editortest::TelaDetalheCadastro {
protected:
    void SetUp() override {
        TelaDetalheCadastro::SetUp();
        // Messages are added in the order they arrive. Several tests compare the whole list, so
        // they clear erros before a step whose own message they want to see.
        ui::Application()->OnException = [this](ui::TObject*, const base::Exception& e) { erros << e.Message(); };
    }
    void TearDown() override {
        // The handler holds this fixture's pointer. It goes before the base teardown, because a
        // handler left behind would write into the erros of a destroyed fixture.
        ui::Application()->OnException = nullptr;
        TelaDetalheCadastro::TearDown();
    }

    // A store of the order client's chain (client 10's registration is the head office's).
    void loja(int codigo, const QString& fantasia, bool bloqueada = false) {
        // The CGC is derived from the code, so it has fourteen digits and differs for each store:
        // 21 gives 90000000000021. The head office number is the same for all of them, which is
        // what makes them one chain. A null fantasia is stored as NULL, for the caption of a store
        // without a trade name.
        exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC, CGC_MATRIZ) "
                            "VALUES (%1, 'Loja %1', %2, '%3', '12345678000195')")
                 .arg(codigo)
                 .arg(fantasia.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(fantasia))
                 .arg(90000000000000LL + codigo));
        // The store's code serves as the id of its block record too, so a store can be blocked
        // once per test without a separate counter.
        if (bloqueada)
            exec(QStringLiteral("INSERT INTO TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
                                "DATA, TIPO) VALUES (%1, %1, SYSDATE, 'B')")
                     .arg(codigo));
    }
    // The distribution row of an item: store per column, quantity per column.
    void distribuicao(int item, std::initializer_list<std::pair<int, int>> lojas,
                      std::initializer_list<std::pair<int, double>> quantidades = {}) {
        // Names and values grow side by side in two lists and must stay in step, so each append
        // below adds to both. The row's id is 900 plus the item, for example 911 for item 11,
        // which keeps ids distinct as long as an item gets one row here.
        QStringList c{"ID_PEDIDO_DISTRIBUICAO_REDE", "SEQUENCIAL_ITEM_PEDIDO"}, v{QString::number(900 + item), QString::number(item)};
        for (const auto& [n, l] : lojas) c << QStringLiteral("CODIGO_CLIENTE_%1").arg(n), v << QString::number(l);
        for (const auto& [n, q] : quantidades) c << QStringLiteral("QUANTIDADE_%1").arg(n), v << QString::number(q);
        exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE (%1) VALUES (%2)")
                 .arg(c.join(QStringLiteral(", ")), v.join(QStringLiteral(", "))));
    }
    // Reads the stored row of the item and not the form's query, so an edit that was not yet
    // posted does not show here. It relies on there being one distribution row per item.
    Variant dist(int item, const QString& coluna) {
        return value(QStringLiteral("SELECT %1 FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = %2")
                         .arg(coluna)
                         .arg(item));
    }
    // The change handler is called by hand, so the page's set-up runs again even when `aba` is
    // already the active page. Tests use this to prove that a second entry is harmless and to pick
    // up data changed by SQL.
    static void abreAba(TF_DigitacaoPedidoDetalhe& d, ui::TTabSheet* aba) {
        d.PageControl1->SetActivePage(aba);
        d.PageControl1Change(d.PageControl1);
    }
    // Types `texto` into store column n of the grid's row, as the cell's editor hands it over.
    static bool digita(TF_DigitacaoPedidoDetalhe& d, int linha, int n, const QString& texto) {
        ui::TDBGrid* g = d.cxGridDistribuicaoRede;
        QAbstractItemModel* m = g->View()->model();
        // A hidden column has no section in the view, so the position is asked from the grid for
        // the column object and not computed from n. With only stores 2 and 5 shown, store column
        // 5 is the second one of its band.
        const int secao = g->ColumnSection(d.ColunaLojaGrid(n));
        EXPECT_GE(secao, 0) << "store column " << n << " is not shown";
        // The result is the grid's verdict: true when the text was taken, false when a check
        // refused it. The message of a refusal goes to erros.
        return m->setData(m->index(linha, secao), texto, Qt::EditRole);
    }
    // The exceptions that reached the application's error handler.
    QStringList erros;
};

// ------------------------------------------------------------------ the distribution page

TEST_F(Rede, ActivatingThePageGeneratesRowsSpreadsStoresAndShowsTheirColumns) {
    // The name is longer than a caption can hold: the heading expected below keeps its first
    // eleven letters. The second store has no name at all and must still get a heading with its
    // code.
    loja(21, QStringLiteral("Supermercado Central"));
    loja(22, QString());
    pedido(1, QStringLiteral("DISTRIBUICAO_REDE"), QStringLiteral("1"));
    item(11, 1, 100);
    item(12, 1, 50);
    // a product without weight sold by weight: the page opens all the same
    exec(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, 'P2', 'Sem peso')"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                        "QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (13, 1, 2, 12.5, 3, 'P')"));
    // Only item 11 has a row. Its stores sit in columns 2 and 5 with gaps around them, so a set-up
    // that packed them to the left would be noticed. Items 12 and 13 have to get their rows from
    // the page.
    distribuicao(11, {{2, 21}, {5, 22}}, {{2, 30}});
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_TRUE(d.tabDistribuicaoRede->TabVisible());
        EXPECT_TRUE(d.ckbDistribuicaoRede->Checked());
        // The second round repeats the entry on rows that already exist: it must find three rows
        // again and neither add to them nor move a store or a quantity.
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            abreAba(d, d.tabDistribuicaoRede);
            // one row per item, the stores of columns 2 and 5 on every row, quantities untouched
            EXPECT_EQ(count(QStringLiteral("TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE")), 3);
            for (int item : {11, 12, 13}) {
                EXPECT_EQ(dist(item, "CODIGO_CLIENTE_2").toInt(), 21) << item;
                EXPECT_EQ(dist(item, "CODIGO_CLIENTE_5").toInt(), 22) << item;
                EXPECT_TRUE(dist(item, "CODIGO_CLIENTE_1").isNull()) << item;
            }
            // The stores are spread to the other items but the quantities are not: 30 belongs to
            // item 11 alone, and item 12 starts empty.
            EXPECT_EQ(dist(11, "QUANTIDADE_2").toInt(), 30);
            EXPECT_TRUE(dist(12, "QUANTIDADE_2").isNull());
        }
        ui::TDBGrid* g = d.cxGridDistribuicaoRede;
        EXPECT_EQ(g->RowCount(), 3);
        // Both sides are truth values, so this checks the shown columns and the hidden ones
        // together: of the fifty, just 2 and 5 may have a section.
        for (int n = 1; n <= 50; ++n) EXPECT_EQ(g->ColumnSection(d.ColunaLojaGrid(n)) >= 0, n == 2 || n == 5) << n;
        EXPECT_TRUE(g->BandVisible(1));
        // The store band is as wide as its shown columns, 80 each: two make 160 here, and three
        // make 240 in the dialog test.
        EXPECT_EQ(g->BandWidth(1), 160);
        EXPECT_EQ(g->BandWidth(0), 531);
        EXPECT_EQ(g->BandFixedKind(0), ui::fkLeft);
        EXPECT_EQ(d.ColunaLojaGrid(2)->Caption, QStringLiteral("21\rSupermercad"));
        EXPECT_EQ(d.ColunaLojaGrid(5)->Caption, QStringLiteral("22\r"));
        EXPECT_EQ(g->CellText(0, g->ColumnByFieldName("TOTAL_DISTRIBUIDO")->Index()), "30,000");
        EXPECT_EQ(g->CellText(0, g->ColumnByFieldName("TIPO_UNIDADE_MEDIDA")->Index()), "UN");
        EXPECT_EQ(g->CellText(2, g->ColumnByFieldName("QUANTIDADE_ITEM")->Index()), "");  // no weight: no count
        // For an item sold by weight the entered 12.5 is itself the weight, so it can be shown
        // although no count can be derived from it.
        EXPECT_EQ(g->CellText(2, g->ColumnByFieldName("PESO_ITEM")->Index()), "12,500");
        EXPECT_EQ(g->CellText(2, g->ColumnByFieldName("TIPO_UNIDADE_MEDIDA")->Index()), "KG");
    });
    // A failure inside the form would end in the application handler and not stop the test, so the
    // empty list has to be checked explicitly.
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QStringLiteral("; ")).toStdString();
}

// Order 1 is cancelled and has one item with a store and one without a row, so it shows that rows
// are still made but the spreading is skipped. Order 2 is open but has no store anywhere, so there
// is nothing to spread or to show.
TEST_F(Rede, ACancelledOrderGetsItsRowsButNoStoresAndAnOrderWithoutStoresOnlyTheFixedBand) {
    loja(21, QStringLiteral("Centro"));
    pedido(1, QStringLiteral("DISTRIBUICAO_REDE, SITUACAO"), QStringLiteral("1, 'C'"));
    item(11, 1);
    item(12, 1);
    distribuicao(11, {{3, 21}});
    pedido(2, QStringLiteral("DISTRIBUICAO_REDE"), QStringLiteral("1"));
    item(21, 2);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        abreAba(d, d.tabDistribuicaoRede);
        // a closed or cancelled distributed order only shows its quantities
        EXPECT_TRUE(d.ColunaLojaGrid(3)->ReadOnly);
    });
    EXPECT_EQ(dist(11, "CODIGO_CLIENTE_3").toInt(), 21);
    // The id proves that the row of item 12 was created; the next check then shows it was left
    // without the store that an open order would have copied from item 11.
    EXPECT_FALSE(dist(12, "ID_PEDIDO_DISTRIBUICAO_REDE").isNull());
    EXPECT_TRUE(dist(12, "CODIGO_CLIENTE_3").isNull());
    altera(2, [&](TF_DigitacaoPedidoDetalhe& d) {
        abreAba(d, d.tabDistribuicaoRede);
        EXPECT_FALSE(d.ColunaLojaGrid(3)->ReadOnly);
        EXPECT_FALSE(d.cxGridDistribuicaoRede->BandVisible(1));
        // Hidden columns do not count in the view's model, so six is the fixed band alone.
        EXPECT_EQ(d.cxGridDistribuicaoRede->View()->model()->columnCount(), 6);
    });
    EXPECT_FALSE(dist(21, "ID_PEDIDO_DISTRIBUICAO_REDE").isNull());
}

// Item 11 has 60 of its 100 given out, which leaves exactly 40 to type. Item 12 has 0.3 so that
// the limit is also met with fractions that binary numbers cannot hold exactly.
TEST_F(Rede, TypedQuantitiesAreCheckedPerCellAndPerRowAndWrittenAtOnce) {
    loja(21, QStringLiteral("Centro"));
    loja(22, QStringLiteral("Norte"));
    pedido(1, QStringLiteral("DISTRIBUICAO_REDE"), QStringLiteral("1"));
    item(11, 1, 100);
    item(12, 1, 0.3);
    distribuicao(11, {{1, 21}, {2, 22}}, {{1, 60}});
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        abreAba(d, d.tabDistribuicaoRede);
        db::TQuery& q = d.Q_ItemDistribuicaoRede;
        ui::TDBGrid* g = d.cxGridDistribuicaoRede;
        // 40 beside 60 fills the item: taken, posted and written at once, the total follows
        EXPECT_TRUE(digita(d, 0, 2, QStringLiteral("40")));
        EXPECT_EQ(dist(11, "QUANTIDADE_2").toInt(), 40);
        // Back in browse state means the row was posted by the typing itself, without leaving the
        // row or the grid.
        EXPECT_EQ(q.State(), db::TDataSetState::dsBrowse);
        EXPECT_EQ(g->CellText(0, g->ColumnByFieldName("TOTAL_DISTRIBUIDO")->Index()), "100,000");
        // 41 is refused by the cell check: the stored 40 stays
        EXPECT_FALSE(digita(d, 0, 2, QStringLiteral("41")));
        // 60 + 41 = 101 is more than 100. The cell check reports through the application handler,
        // with no box to answer, unlike the row check further down.
        EXPECT_EQ(erros, QStringList{kMsgDistribuicaoExcede.texto});
        EXPECT_EQ(dist(11, "QUANTIDADE_2").toInt(), 40);
        // The refused text must not leave the row half edited, or a later post would meet it
        // again.
        EXPECT_EQ(q.State(), db::TDataSetState::dsBrowse);
        // a negative store would let another take more than the item
        erros.clear();
        // With -50 in column 1, column 2 could take 150 and the total would still be 100, so the
        // sign is checked for the cell alone and not through the sum.
        EXPECT_FALSE(digita(d, 0, 1, QStringLiteral("-50")));
        EXPECT_EQ(erros, QStringList{kMsgDistribuicaoNegativa.texto});
        EXPECT_EQ(dist(11, "QUANTIDADE_1").toInt(), 60);
        // clearing a cell counts as 0
        EXPECT_TRUE(digita(d, 0, 1, QString()));
        // The empty cell is stored as NULL and not as 0, so each sum over the columns has to take
        // NULL as nothing.
        EXPECT_TRUE(dist(11, "QUANTIDADE_1").isNull());
        // 0,1 + 0,2 on an item of 0,3
        erros.clear();
        // As doubles 0.1 + 0.2 comes out slightly above 0.3, so a bare comparison with the item's
        // quantity would refuse the second cell although the item is exactly filled.
        EXPECT_TRUE(digita(d, 1, 1, QStringLiteral("0,1")));
        EXPECT_TRUE(digita(d, 1, 2, QStringLiteral("0,2")));
        EXPECT_TRUE(erros.isEmpty()) << erros.join(QStringLiteral("; ")).toStdString();
        EXPECT_DOUBLE_EQ(dist(12, "QUANTIDADE_2").toFloat(), 0.2);
        // The text passed in stands in for the stored value of column 2 and is not added to it:
        // 0,1 from column 1 plus 0,2 gives 0,3. Counting the stored 0,2 as well would give 0,5.
        // The row worked on is the query's current one, item 12 after the typing above.
        EXPECT_DOUBLE_EQ(d.calculaTotalDistribuido(Variant::FromText(QStringLiteral("0,2")), 2), 0.3);

        // the row check on any post: a box, nothing written, the row kept in edit as typed
        q.First();
        // Writing to the field goes around the cell check, so the post is stopped by the row check
        // alone. Column 1 was cleared before, so the 150 in column 2 exceeds the 100 by itself.
        q.Edit();
        q.FieldByName("QUANTIDADE_2")->SetAsFloat(150);
        dialogs.Answer(ui::mrOk, kMsgDistribuicaoExcede.texto);
        // Leaving the grid posts the pending row. The refusal shows its box and then aborts, so
        // whatever was to follow the exit does not run and the user can correct the value that is
        // still there.
        EXPECT_THROW(d.cxGridDistribuicaoRedeExit(g), base::EAbort);
        EXPECT_EQ(q.State(), db::TDataSetState::dsEdit);
        EXPECT_DOUBLE_EQ(q.FieldByName("QUANTIDADE_2")->AsFloat(), 150);
        EXPECT_EQ(dist(11, "QUANTIDADE_2").toInt(), 40);
        // and saving the order stops there too
        dialogs.Answer(ui::mrOk, kMsgDistribuicaoExcede.texto);
        // Saving has to pass the same row check first. The refused row is still pending, so it
        // shows the box a second time, which is why the answer is scripted again.
        EXPECT_THROW(d.B_GravaClick(d.B_Grava), base::EAbort);
        // No new Edit is needed because both refusals left the row in edit state. 100 equals the
        // item's quantity and is accepted: the limit is included.
        q.FieldByName("QUANTIDADE_2")->SetAsFloat(100);
        d.cxGridDistribuicaoRedeExit(g);
        EXPECT_EQ(dist(11, "QUANTIDADE_2").toInt(), 100);
        EXPECT_DOUBLE_EQ(q.FieldByName("TOTAL_DISTRIBUIDO")->AsFloat(), 100);
        // the quantity is lowered below what is distributed: only a cut fits
        exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO SET QUANTIDADE = 80 WHERE SEQUENCIAL_ITEM_PEDIDO = 11"));
        // The item was changed by SQL behind the form, so the page is entered again to make the
        // check work with 80.
        abreAba(d, d.tabDistribuicaoRede);
        erros.clear();
        // 90 is less than the stored 100 but still above 80, so lowering alone is not enough; 80
        // fits exactly. The two attempts therefore leave one error.
        EXPECT_FALSE(digita(d, 0, 2, QStringLiteral("90")));
        EXPECT_TRUE(digita(d, 0, 2, QStringLiteral("80")));
        EXPECT_EQ(erros.size(), 1);
    });
}

// The row with 25 is the witness: turning the distribution off only hides and closes, so turning
// it on again must bring the same quantity back.
TEST_F(Rede, TheCheckBoxShowsAndHidesThePageAndKeepsTheRows) {
    loja(21, QStringLiteral("Centro"));
    pedido(1, QStringLiteral("DISTRIBUICAO_REDE"), QStringLiteral("1"));
    item(11, 1, 100);
    distribuicao(11, {{1, 21}}, {{1, 25}});
    // a client of a chain may distribute its orders
    exec(QStringLiteral("UPDATE TORQA_FIN.CLIENTE SET CGC_MATRIZ = '12345678000195' WHERE CODIGO_CLIENTE = 10"));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        ASSERT_TRUE(d.ckbDistribuicaoRede->Enabled());
        EXPECT_TRUE(d.Q_ItemDistribuicaoRede.Active());  // open while the page shows
        // The box writes its value to the header record, so the header is put in edit state before
        // it is toggled.
        d.MainTable->Edit();
        d.ckbDistribuicaoRede->SetChecked(false);
        EXPECT_FALSE(d.tabDistribuicaoRede->TabVisible());
        // The query follows the page: it closes when the page is hidden and reopens when it is
        // shown, so code that reads it must not assume it is open.
        EXPECT_FALSE(d.Q_ItemDistribuicaoRede.Active());
        EXPECT_EQ(d.MainTable->FieldByName("DISTRIBUICAO_REDE")->AsInteger(), 0);
        d.ckbDistribuicaoRede->SetChecked(true);
        EXPECT_TRUE(d.tabDistribuicaoRede->TabVisible());
        EXPECT_EQ(d.MainTable->FieldByName("DISTRIBUICAO_REDE")->AsInteger(), 1);
        // This is read from the reopened query, so the 25 comes from the table and not from a
        // record kept in memory.
        EXPECT_DOUBLE_EQ(d.Q_ItemDistribuicaoRede.FieldByName("QUANTIDADE_1")->AsFloat(), 25);
    });
    EXPECT_EQ(dist(11, "QUANTIDADE_1").toInt(), 25);
}

// ------------------------------------------------------------------ the destinations dialog

class Lojas : public Rede {
protected:
    // Opens the dialog from "Destinos" and plays the user in it; the grid is set up again after.
    void destinos(TF_DigitacaoPedidoDetalhe& d, const std::function<void(TF_DigitacaoPedidoDetalhesRedeLojas&)>& tela) {
        // The script must be registered before the click, because the click returns only when the
        // modal dialog has closed. `tela` can be captured by reference for the same reason: it is
        // played before this method ends. A form of another type fails at the cast.
        modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalhesRedeLojas"), [&](ui::TForm& f) {
            auto& r = dynamic_cast<TF_DigitacaoPedidoDetalhesRedeLojas&>(f);
            EXPECT_EQ(r.Caption(), "Redes Lojas");
            tela(r);
        });
        d.btnDestinos->Click();
    }
    // Ticks or unticks the store in the dialog's grid, as a click on its box.
    static bool marca(TF_DigitacaoPedidoDetalhesRedeLojas& r, int codigo) {
        // The row is looked up by store code, so the tests do not depend on the order in which the
        // dialog lists the stores.
        ui::TDBGrid* g = r.cxGridRedesLojas;
        for (int row = 0; row < g->RowCount(); ++row) {
            if (g->RowValue(row, QStringLiteral("CODIGO_CLIENTE")).toInt() != codigo) continue;
            QAbstractItemModel* m = g->View()->model();
            const QModelIndex i = m->index(row, g->ColumnSection(g->ColumnByFieldName(QStringLiteral("SELECIONADO"))));
            // The current box decides the new state, so calling this twice for a store ticks and
            // then unticks it. The result is false when the dialog refuses the change.
            const bool marcado = m->data(i, Qt::CheckStateRole).toInt() == Qt::Checked;
            return m->setData(i, marcado ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        // A store that is not listed also gives false, so the failure is recorded here to keep it
        // from passing as an expected refusal.
        ADD_FAILURE() << "store " << codigo << " is not listed";
        return false;
    }
    // Reads the value of the row and not the painted box, so after a refused tick it shows whether
    // the data went back too. A store that is not listed counts as unticked.
    static bool marcado(TF_DigitacaoPedidoDetalhesRedeLojas& r, int codigo) {
        ui::TDBGrid* g = r.cxGridRedesLojas;
        for (int row = 0; row < g->RowCount(); ++row)
            if (g->RowValue(row, QStringLiteral("CODIGO_CLIENTE")).toInt() == codigo)
                return g->RowValue(row, QStringLiteral("SELECIONADO")).toInt() == 1;
        return false;
    }
    // column n -> store, as stored on the item's row
    std::map<int, int> colunas(int item) {
        // Empty columns are left out of the map, so comparing it with a literal also proves that
        // no other of the fifty columns holds a store.
        std::map<int, int> r;
        for (int n = 1; n <= 50; ++n) {
            const Variant v = dist(item, QStringLiteral("CODIGO_CLIENTE_%1").arg(n));
            if (!v.isNull()) r[n] = int(v.toInt());
        }
        return r;
    }
};

// Four visits to the dialog on one open form, each starting from the columns the previous one
// left. The distribution is thus checked after adding, swapping, removing and emptying.
TEST_F(Lojas, StoresTickedTogetherTakeTheirOwnColumnsAndAnUntickedOneFreesItsColumn) {
    for (int c : {21, 22, 23, 24}) loja(c, QStringLiteral("Loja %1").arg(c));
    pedido(1, QStringLiteral("DISTRIBUICAO_REDE"), QStringLiteral("1"));
    item(11, 1, 100);
    item(12, 1, 100);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        // three at once
        destinos(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas& r) {
            EXPECT_EQ(r.cxGridRedesLojas->RowCount(), 4);
            // The counter holds the number of ticked stores, including those that already have a
            // column, and not the number added in this visit. It starts at 0 here and at 3 on the
            // next visit.
            EXPECT_EQ(r.qtdeAdicionada, 0);
            for (int c : {21, 22, 23}) EXPECT_TRUE(marca(r, c));
            EXPECT_EQ(r.qtdeAdicionada, 3);
            r.B_Adicionar->Click();
        });
        // Stores added in one go must see the columns taken by each other, or all three would land
        // in the first free one. Every item of the order gets the same store in the same column.
        for (int item : {11, 12}) EXPECT_EQ(colunas(item), (std::map<int, int>{{1, 21}, {2, 22}, {3, 23}})) << item;
        EXPECT_EQ(d.cxGridDistribuicaoRede->BandWidth(1), 240);
        // These quantities are markers for the next visit: the 10 must vanish with store 21, and
        // the 20 must stay with store 22.
        ASSERT_TRUE(digita(d, 0, 1, QStringLiteral("10")));
        ASSERT_TRUE(digita(d, 0, 2, QStringLiteral("20")));

        // untick 21, tick 24: 24 takes the freed first column with empty quantities; 22 keeps its own
        destinos(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas& r) {
            EXPECT_EQ(r.qtdeAdicionada, 3);
            // The ticks are rebuilt from the stored columns when the dialog opens.
            EXPECT_TRUE(marcado(r, 21) && marcado(r, 22) && marcado(r, 23));
            EXPECT_TRUE(marca(r, 21));
            EXPECT_TRUE(marca(r, 24));
            // One tick less and one more leave the counter at 3 - 1 + 1 = 3.
            EXPECT_EQ(r.qtdeAdicionada, 3);
            r.B_Adicionar->Click();
        });
        EXPECT_EQ(colunas(11), (std::map<int, int>{{1, 24}, {2, 22}, {3, 23}}));
        // The 10 was meant for store 21. Had it stayed in the column, store 24 would have received
        // a quantity that nobody typed for it.
        EXPECT_TRUE(dist(11, "QUANTIDADE_1").isNull());
        EXPECT_EQ(dist(11, "QUANTIDADE_2").toInt(), 20);
        EXPECT_EQ(d.ColunaLojaGrid(1)->Caption, QStringLiteral("24\rLoja 24"));

        // untick without a new store: the column is free, its quantities stay
        ASSERT_TRUE(digita(d, 0, 3, QStringLiteral("5")));
        destinos(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas& r) {
            EXPECT_TRUE(marca(r, 23));
            r.B_Adicionar->Click();
        });
        EXPECT_EQ(colunas(11), (std::map<int, int>{{1, 24}, {2, 22}}));
        // An old quantity is emptied when a new store takes its column, as column 1 showed, and
        // not when the tick goes.
        EXPECT_EQ(dist(11, "QUANTIDADE_3").toInt(), 5);

        // none ticked: the order's distribution rows go
        destinos(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas& r) {
            EXPECT_TRUE(marca(r, 24));
            EXPECT_TRUE(marca(r, 22));
            // Both remaining stores are unticked, so the counter reaches 0, which is the case that
            // deletes the rows instead of updating them.
            EXPECT_EQ(r.qtdeAdicionada, 0);
            r.B_Adicionar->Click();
        });
        // the grid is set up again after the dialog, which makes the rows anew without stores
        for (int item : {11, 12}) {
            EXPECT_TRUE(colunas(item).empty()) << item;
            // The 20 typed earlier is gone, which tells new rows from old ones that merely lost
            // their stores: unticking alone keeps the quantities.
            EXPECT_TRUE(dist(item, "QUANTIDADE_2").isNull()) << item;
        }
        EXPECT_FALSE(d.cxGridDistribuicaoRede->BandVisible(1));
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QStringLiteral("; ")).toStdString();
}

TEST_F(Lojas, ABlockedOrA51stStoreUndoesOnlyItsOwnTick) {
    // Of the stores 101 to 151 only the last is blocked. Store 200 is not blocked, so the limit is
    // the one reason left to refuse it.
    for (int c = 101; c <= 151; ++c) loja(c, QStringLiteral("Filial %1").arg(c), c == 151);
    loja(200, QStringLiteral("Filial 200"));
    pedido(1, QStringLiteral("DISTRIBUICAO_REDE"), QStringLiteral("1"));
    item(11, 1, 100);
    // fifty stores already chosen, 101 .. 150
    {
        QStringList sets;
        // Column n holds store 100 + n, so column 1 has 101 and column 50 has 150.
        for (int n = 1; n <= 50; ++n) sets << QStringLiteral("CODIGO_CLIENTE_%1 = %2").arg(n).arg(100 + n);
        distribuicao(11, {});
        // The row is created empty and filled by one statement. It needs no condition because it
        // is the only distribution row in the table.
        exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE SET ") + sets.join(QStringLiteral(", ")));
    }
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        destinos(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas& r) {
            EXPECT_EQ(r.qtdeAdicionada, 50);
            // a blocked store: refused, its tick alone goes back
            dialogs.Answer(ui::mrOk, kMsgLojaBloqueada.texto);
            // Fifty stores are ticked already, so 151 would also break the limit. The box expected
            // is the one for a blocked store, so the block is checked before the count.
            EXPECT_FALSE(marca(r, 151));
            EXPECT_FALSE(marcado(r, 151));
            // the 51st
            dialogs.Answer(ui::mrOk, kMsgLimiteLojas.texto);
            EXPECT_FALSE(marca(r, 200));
            EXPECT_FALSE(marcado(r, 200));
            // Neither refused tick may leave a trace in the counter, or the room made below would
            // not be enough for store 200.
            EXPECT_EQ(r.qtdeAdicionada, 50);
            EXPECT_TRUE(marcado(r, 101));
            // one less makes room for it
            EXPECT_TRUE(marca(r, 101));
            EXPECT_TRUE(marca(r, 200));
            EXPECT_EQ(r.qtdeAdicionada, 50);
            r.B_Adicionar->Click();
        });
    });
    // Store 200 moves into the column that 101 gave up, and the last column keeps its store, so
    // nothing was shifted to close the gap.
    EXPECT_EQ(dist(11, "CODIGO_CLIENTE_1").toInt(), 200);
    EXPECT_EQ(dist(11, "CODIGO_CLIENTE_50").toInt(), 150);
    // Both scripted answers must have been used, which proves that both boxes really appeared.
    EXPECT_EQ(dialogs.Pending(), 0);
}

// ------------------------------------------------------------------ card history and commission

TEST_F(Rede, TheCardHistoryShowsTheTransactionsInTheirOwnWords) {
    pedido(1);
    pedido(2);
    exec(QStringLiteral("INSERT INTO TORQA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO (ID_MOTIVO_AUTORIZACAO_PAGAMENTO, CODIGO_RESPOSTA, "
                        "SIGNIFICADO) VALUES (1, '51', 'Saldo insuficiente')"));
    // One transaction and the two texts it must show. `status` and `motivo` go into the statement
    // as they are, so NULL and the quoted '51' are SQL literals, while `operacao` gets its quotes
    // from the statement.
    struct Caso {
        const char* operacao;
        const char* status;
        const char* motivo;
        const char* textoOperacao;
        const char* textoStatus;
    };
    // The rows are compared by position, so the grid must list them in the order of this table.
    // The X shows that an unknown operation has no text, while status 8 and a missing status both
    // read as Chargeback.
    const Caso casos[] = {
        {"A", "1", "NULL", "Pré-Autorização Crédito", "Pendente"}, {"C", "2", "NULL", "Cancelamento", "Pago"},
        {"P", "3", "'51'", "Consulta Pré-Autorização", "Negado"},   {"F", "4", "NULL", "Consulta Faturamento", "Expirado"},
        {"V", "5", "NULL", "Captura de Valor", "Cancelado"},         {"V", "6", "NULL", "Captura de Valor", "Não Finalizado"},
        {"V", "7", "NULL", "Captura de Valor", "Autorizado"},        {"X", "8", "NULL", "", "Chargeback"},
        {"A", "NULL", "NULL", "Pré-Autorização Crédito", "Chargeback"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        ++n;
        // DATA moves on one day per case, with 2 March for the first, so the transactions have
        // distinct dates in the order of the table. DATA_EVENTO is the same for all and cannot
        // tell them apart.
        exec(QStringLiteral("INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
                            "OPERACAO, DATA, DATA_EVENTO, VALOR, STATUS, MOTIVO) VALUES (%1, 1, '%2', "
                            "TO_DATE('01/03/2026', 'DD/MM/YYYY') + %1, TO_DATE('01/03/2026', 'DD/MM/YYYY'), 1234.5, %3, %4)")
                 .arg(n)
                 .arg(QString::fromLatin1(c.operacao), QString::fromLatin1(c.status), QString::fromLatin1(c.motivo)));
    }
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        modal.Expect(QStringLiteral("F_HistoricoTransacaoPagamento"), [&](ui::TForm& f) {
            auto& h = dynamic_cast<TF_HistoricoTransacaoPagamento&>(f);
            EXPECT_EQ(h.Caption(), QStringLiteral("Histórico Transação Pagamento"));
            ui::TDBGrid* g = h.cxGridTransacao;
            // The loop below uses the row number as an index into casos, so a different row count
            // has to stop here.
            ASSERT_EQ(g->RowCount(), int(std::size(casos)));
            const int op = g->ColumnByFieldName("OPERACAO")->Index(), st = g->ColumnByFieldName("STATUS")->Index();
            for (int r = 0; r < g->RowCount(); ++r) {
                SCOPED_TRACE(r);
                EXPECT_EQ(g->CellText(r, op), QString::fromUtf8(casos[r].textoOperacao));
                EXPECT_EQ(g->CellText(r, st), QString::fromUtf8(casos[r].textoStatus));
            }
            // The reason is shown by its meaning, looked up from code 51. A transaction without a
            // reason must still be listed, with the cell empty.
            EXPECT_EQ(g->CellText(2, g->ColumnByFieldName("MOTIVO")->Index()), "Saldo insuficiente");
            EXPECT_EQ(g->CellText(0, g->ColumnByFieldName("MOTIVO")->Index()), "");
            EXPECT_EQ(g->CellText(0, g->ColumnByFieldName("VALOR")->Index()), "1.234,50");
        });
        d.btnSituacaoPagamento->Click();
    });
    // an order without transactions: an empty grid
    TF_HistoricoTransacaoPagamento h;
    // The form is not shown here, so its show handler is called by hand, after the order number
    // that it loads by. All the transactions belong to order 1, so an empty grid also proves the
    // filter.
    h.SetSequencialPedido(2);
    h.FormShow(&h);
    EXPECT_EQ(h.cxGridTransacao->RowCount(), 0);
}

TEST_F(Rede, TheCommissionPageShowsTheOrdersEntriesAndItsNetCommission) {
    pedido(1);  // no items: its entries are shown all the same
    pedido(2);
    // OPERACAO gives the direction of an entry in the net commission: C adds and D subtracts.
    exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME, OPERACAO) VALUES (1, 'Venda', 'C')"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME, OPERACAO) VALUES (2, 'Estorno', 'D')"));
    // Each text holds the entry's number, its kind, value, rate and base. The values agree with
    // their rates, for example 2.5% of 400 is 10.
    const char* lancamentos[] = {"1, 1, 10, 2.5, 400", "2, 1, 5, 2.5, 200", "3, 2, 3, 2.5, 120", "4, 1, 1234.5, 2.5, 49380"};
    int n = 0;
    for (const char* l : lancamentos) {
        const QStringList v = QString::fromLatin1(l).split(QStringLiteral(", "));
        // The order number is not part of the text: the first three entries go to order 1 and the
        // fourth to order 2, so each page can show that it leaves out the other order's entries.
        exec(QStringLiteral("INSERT INTO TORQA_FIN.CONTA_CORRENTE_AGENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_ESPECIE_COMISSAO, "
                            "SEQUENCIAL_PEDIDO, VALOR, ALIQUOTA_COMISSAO, VALOR_BASE, DATA_CRIACAO) VALUES (%1, %2, %3, %4, %5, %6, SYSDATE)")
                 .arg(v[0], v[1], ++n == 4 ? QStringLiteral("2") : QStringLiteral("1"), v[2], v[3], v[4]));
    }
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        abreAba(d, d.tabComissao);
        ui::TDBGrid* g = d.cxGridComissao;
        ASSERT_EQ(g->RowCount(), 3);
        const int valor = g->ColumnByFieldName("VALOR_COMISSAO")->Index();
        EXPECT_EQ(g->FooterText(valor), "12,00");  // 10 + 5 - 3
        // The reversal is listed with its positive amount. The sign is applied only in the footer,
        // so adding up the cells as shown would give 18 and not 12.
        EXPECT_EQ(g->CellText(2, valor), "3,00");
        EXPECT_EQ(g->CellText(0, g->ColumnByFieldName("ALIQUOTA_COMISSAO")->Index()), "2,50");
        EXPECT_EQ(g->CellText(0, g->ColumnByFieldName("NOME")->Index()), "Venda");
    });
    altera(2, [&](TF_DigitacaoPedidoDetalhe& d) {
        abreAba(d, d.tabComissao);
        ui::TDBGrid* g = d.cxGridComissao;
        const int valor = g->ColumnByFieldName("VALOR_COMISSAO")->Index();
        EXPECT_EQ(g->CellText(0, valor), "1.234,50");
        // With a single entry the footer equals the cell, which checks that both format the
        // thousands alike.
        EXPECT_EQ(g->FooterText(valor), "1.234,50");
    });
    pedido(3);
    altera(3, [&](TF_DigitacaoPedidoDetalhe& d) {
        abreAba(d, d.tabComissao);
        EXPECT_EQ(d.cxGridComissao->RowCount(), 0);
        // Without entries the footer stays blank and does not show a zero.
        EXPECT_EQ(d.cxGridComissao->FooterText(d.cxGridComissao->ColumnByFieldName("VALOR_COMISSAO")->Index()), "");
    });
}

// ------------------------------------------------------------------ supervisor release

class HabilitaPedido : public Rede {
protected:
    void SetUp() override {
        Rede::SetUp();
        // The connection parameters are replaced as a whole with this test's database file and the
        // ADMIN account. The users created below exist in that same database, so the confirmation
        // can log in with them.
        dm->Database1.Params.Assign({"SERVER NAME=" + file, "USER NAME=ADMIN", "PASSWORD=" + passwordOf("ADMIN")});
        // passwords made for this run only
        for (const char* u : {"SUPERV", "VENDEDOR"}) {
            senhas[QString::fromLatin1(u)] =
                QStringLiteral("s%1").arg(QRandomGenerator::global()->generate64(), 0, 36);
            // The password is quoted because it contains lower-case letters, whose case an
            // unquoted password might not keep.
            exec(QStringLiteral("CREATE USER %1 IDENTIFIED BY \"%2\"").arg(QString::fromLatin1(u), senhas[QString::fromLatin1(u)]));
        }
        // USERNAME ties the employee to the database account, and the flag decides who may
        // release. SUPERV may and VENDEDOR may not, though both can log in.
        exec(QStringLiteral("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, LIBERA_PEDIDO_SEM_SINTEGRA) "
                            "VALUES (2, 'Supervisor', 'SUPERV', 1)"));
        exec(QStringLiteral("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, LIBERA_PEDIDO_SEM_SINTEGRA) "
                            "VALUES (3, 'Vendedor', 'VENDEDOR', 0)"));
        // Employee 1 is the user who clicks the button. The permission is asked of this user first
        // and of the confirming one afterwards, so both need the flag for a release to go through.
        exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET LIBERA_PEDIDO_SEM_SINTEGRA = 1 WHERE ID_FUNCIONARIO = 1"));
        pedido(1, QStringLiteral("SITUACAO_SINTEGRA"), QStringLiteral("'N'"));
        item(11, 1);
    }
    // The supervisor types user and password; with `motivo` set the reason is confirmed.
    void confirma(const QString& usuario, const QString& motivo) {
        // The two dialogs are queued in the order in which the release opens them. The scripts run
        // after this method has returned, at the click, so they capture the user and the reason by
        // value.
        modal.Expect(QStringLiteral("F_Login_Confirmacao"), [this, usuario](ui::TForm& f) {
            auto& l = dynamic_cast<TF_Login_Confirmacao&>(f);
            l.Usuario->SetText(usuario);
            l.Senha->SetText(senhas.value(usuario));
            l.B_OK->Click();
            // The log-in itself has to succeed, so that a later refusal cannot come from a wrong
            // password.
            EXPECT_TRUE(l.conectou);
        });
        modal.Expect(QStringLiteral("F_MotivoSintegra"), [motivo](ui::TForm& f) {
            auto& m = dynamic_cast<TF_MotivoSintegra&>(f);
            // An empty reason stands for the user giving up: SpeedButton1 leaves without one,
            // while B_Sair is the button that confirms the text.
            if (motivo.isEmpty()) {
                m.SpeedButton1->Click();
            } else {
                m.Memo1->SetText(motivo);
                m.B_Sair->Click();
            }
        });
    }
    QMap<QString, QString> senhas;
};

TEST_F(HabilitaPedido, ASupervisorWhoMayReleaseEnablesTheOrderAndTheReasonIsRecorded) {
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        ASSERT_TRUE(d.btnHabilitaPedido->Enabled());
        confirma(QStringLiteral("SUPERV"), QStringLiteral("Cliente conhecido, cadastro em dia"));
        d.btnHabilitaPedido->Click();
        EXPECT_EQ(d.txtSituacaoConsultaSefaz->Caption(), kTxtHabilitadoPeloUsuario);
        EXPECT_FALSE(d.btnHabilitaPedido->Enabled());
        // The release leaves the header in edit state, so the user can go on working on the order.
        EXPECT_TRUE(d.MainTable->State() == db::TDataSetState::dsEdit);
    });
    EXPECT_EQ(coluna(1, "SITUACAO_SINTEGRA").toString(), "F");
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.OCORRENCIA_CLIENTE")), 1);
    // The fields are joined into one text so that a single comparison covers the whole record. The
    // user recorded is SUPERV, who confirmed, and not the one who clicked; 10 is the order's
    // client.
    EXPECT_EQ(value(QStringLiteral("SELECT HISTORICO || '|' || TIPO_CONSULTA || '|' || TIPO_OCORRENCIA || '|' || USUARIO || '|' "
                                   "|| CODIGO_CLIENTE FROM TORQA_FIN.OCORRENCIA_CLIENTE"))
                  .toString(),
              "Cliente conhecido, cadastro em dia|O|0|SUPERV|10");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QStringLiteral("; ")).toStdString();
}

TEST_F(HabilitaPedido, RefusalsAndFailuresLeaveTheOrderAsItWas) {
    struct Caso {
        const char* nome;
        std::function<void(TF_DigitacaoPedidoDetalhe&)> joga;
        bool ocorrencia;
    };
    const Caso casos[] = {
        {"a confirming user without the permission",
         [&](TF_DigitacaoPedidoDetalhe& d) {
             // The script is written out here because `confirma` would also queue the reason
             // dialog. That one must not open for this user, and its leftover script would fail
             // the check for pending dialogs.
             modal.Expect(QStringLiteral("F_Login_Confirmacao"), [&](ui::TForm& f) {
                 auto& l = dynamic_cast<TF_Login_Confirmacao&>(f);
                 l.Usuario->SetText(QStringLiteral("VENDEDOR"));
                 l.Senha->SetText(senhas.value(QStringLiteral("VENDEDOR")));
                 l.B_OK->Click();
             });
             dialogs.Answer(ui::mrOk, kMsgSemPermissaoHabilitar.texto);
             EXPECT_THROW(d.btnHabilitaPedido->Click(), base::EAbort);
         },
         false},
        {"the clicking user without the permission: no login at all",
         [&](TF_DigitacaoPedidoDetalhe& d) {
             // The permission is taken away from the clicking user and given back at the end,
             // since the later cases use the same database and need it.
             exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET LIBERA_PEDIDO_SEM_SINTEGRA = 0 WHERE ID_FUNCIONARIO = 1"));
             dialogs.Answer(ui::mrOk, kMsgSemPermissaoHabilitar.texto);
             EXPECT_THROW(d.btnHabilitaPedido->Click(), base::EAbort);
             exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET LIBERA_PEDIDO_SEM_SINTEGRA = 1 WHERE ID_FUNCIONARIO = 1"));
         },
         false},
        {"the reason dialog cancelled",
         [&](TF_DigitacaoPedidoDetalhe& d) {
             // Giving up is not an error: the click returns normally, with no box and no
             // exception.
             confirma(QStringLiteral("SUPERV"), QString());
             d.btnHabilitaPedido->Click();
         },
         false},
        {"the database refuses the occurrence",
         [&](TF_DigitacaoPedidoDetalhe& d) {
             // The trigger makes the database reject the insert, as a real constraint might. It is
             // dropped again below, or it would also stop the occurrence in the next case.
             exec(QStringLiteral("CREATE TRIGGER TORQA_FIN.TG_OCORRENCIA_RECUSA BEFORE INSERT ON TORQA_FIN.OCORRENCIA_CLIENTE "
                                 "FOR EACH ROW\nBEGIN\n  RAISE_APPLICATION_ERROR(-20005, 'Ocorrência recusada');\nEND;"));
             confirma(QStringLiteral("SUPERV"), QStringLiteral("Motivo"));
             // The exception is caught by hand because its text matters: the database's own
             // message has to reach the user.
             try {
                 d.btnHabilitaPedido->Click();
                 ADD_FAILURE() << "the refusal was not reported";
             } catch (const base::Exception& e) {
                 EXPECT_TRUE(e.Message().contains(QStringLiteral("Ocorrência recusada"))) << e.Message().toStdString();
             }
             exec(QStringLiteral("DROP TRIGGER TORQA_FIN.TG_OCORRENCIA_RECUSA"));
         },
         false},
        {"the save of the header fails after the occurrence",
         [&](TF_DigitacaoPedidoDetalhe& d) {
             // Here the occurrence goes in and the update of the order is what fails. The empty
             // occurrence table checked after the case therefore shows that both belong to one
             // transaction and are undone together.
             exec(QStringLiteral("CREATE TRIGGER TORQA_VEN.TG_PEDIDO_RECUSA BEFORE UPDATE ON TORQA_VEN.PEDIDO "
                                 "FOR EACH ROW\nBEGIN\n  RAISE_APPLICATION_ERROR(-20006, 'Pedido travado');\nEND;"));
             confirma(QStringLiteral("SUPERV"), QStringLiteral("Motivo"));
             EXPECT_THROW(d.btnHabilitaPedido->Click(), base::Exception);
             exec(QStringLiteral("DROP TRIGGER TORQA_VEN.TG_PEDIDO_RECUSA"));
         },
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
            // The label is kept before the attempt, because a failed release must bring back the
            // text that stood there and not just any text.
            const QString rotulo = d.txtSituacaoConsultaSefaz->Caption();
            c.joga(d);
            // The field on the form is checked as well as the table: a rollback in the database
            // alone would leave the screen showing a release that did not happen. With the button
            // still enabled the user can try again.
            EXPECT_EQ(d.MainTable->FieldByName("SITUACAO_SINTEGRA")->AsString(), "N");
            EXPECT_EQ(d.txtSituacaoConsultaSefaz->Caption(), rotulo);
            EXPECT_TRUE(d.btnHabilitaPedido->Enabled());
            // An unused script would mean that a dialog the case counts on did not open.
            EXPECT_EQ(modal.Pending(), 0);
            EXPECT_EQ(dialogs.Pending(), 0);
            // a failed save keeps the user's changes pending, as any failed save does
            if (d.MainTable->UpdatesPending())
                dialogs.Answer(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            // Dropping the changes lets the next case open the order again from its stored state.
            d.MainTable->Cancel();
        });
        EXPECT_EQ(coluna(1, "SITUACAO_SINTEGRA").toString(), "N");
        // The table is counted as a whole, so an occurrence left by one case would also fail the
        // cases after it.
        EXPECT_EQ(count(QStringLiteral("TORQA_FIN.OCORRENCIA_CLIENTE")), 0);
    }
    // an order the registry enabled: the situation message, no login
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO_SINTEGRA = 'H'"));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        // The message is completed with the situation shown on the label, so it is built from the
        // open form. No dialog script is queued, since the click must end at this box, and it does
        // so without an exception.
        dialogs.Answer(ui::mrOk, kMsgHabilitaSituacao.texto.arg(d.txtSituacaoConsultaSefaz->Caption()));
        d.btnHabilitaPedido->Click();
        d.MainTable->Cancel();
    });
}

}  // namespace
