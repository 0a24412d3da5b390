// The order detail's cuts and re-invoicing, opened through the order list as users open it on
// a fresh ERP database with scripted dialogs: the check before a cut, the cut dialog, the
// inclusion of a returned-goods report's products and of a composed product's components,
// with the faults they mend (a refused save or item shown, an order with stored items never
// removed by an undo, components without the report's list).
#include "module/orders/editor/CortesMensagens.h"
#include "module/orders/editor/Refaturamento.h"
#include "module/orders/editor/U_DigitacaoPedidoCorteProduto.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoListaCortesProdutos.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "module/framework/NumEdit.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"
#include "tests/module/orders/editor/DetalheFixture.h"

using base::Variant;
using namespace cortes;

namespace {

// Drives the real order form on a test database. Each test inserts its orders and items, queues
// the answers and modal handlers, clicks inside altera, and then reads the tables back as text
// through linhas. Answers must be queued before the click that asks for them, because the dialogs
// appear during the click. Exceptions that reach the application are collected in erros, so a test
// can require none or an exact number. The derived fixture adds a returned-goods report and opens
// it as the current context, which the common TearDown closes.
class DetalheCortes : public editortest::TelaDetalheCadastro {
protected:
    // The base SetUp goes first because the update below works on the database it prepares.
    void SetUp() override {
        TelaDetalheCadastro::SetUp();
        exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET CORTE_AUTOMATICO_PEDIDO = 1"));
        // The handler captures this fixture, so it must not stay installed once the test is over;
        // TearDown removes it before anything else.
        ui::Application()->OnException = [this](ui::TObject*, const base::Exception& e) { erros << e.Message(); };
    }
    void TearDown() override {
        ui::Application()->OnException = nullptr;
        // Runs for plain cut tests too, where no report was opened. The context lives outside the
        // fixture, so leaving it open would carry report 7 into the next test.
        FechaContextoBoletim();
        TelaDetalheCadastro::TearDown();
    }
    // Flattens a result for comparison: fields are joined by a space, rows by " | ", and NULL is
    // written as null. No rows give an empty string. Values are not quoted, so a text with spaces,
    // such as "sem estoque", looks like two fields.
    QString linhas(const QString& sql) {
        QStringList out;
        for (const auto& row : exec(sql).resultSet.rows) {
            QStringList v;
            for (const auto& c : row) v << (c.isNull() ? QStringLiteral("null") : c.toString());
            out << v.join(QLatin1Char(' '));
        }
        return out.join(QLatin1String(" | "));
    }
    QStringList erros;
};

TEST_F(DetalheCortes, AnItemInExpeditionIsNotCutAndAnotherIsCutThroughTheDialog) {
    pedido(1);
    item(11, 1);
    item(12, 1, 8);
    // The cut is measured against the original quantity, so it is filled in here; item 12 then has
    // 8 as its upper bound.
    exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO SET QUANTIDADE_ORIGINAL = QUANTIDADE"));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        ASSERT_TRUE(d.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant::FromFloat(11)));
        ASSERT_TRUE(d.btnCortarProdutoPedido->isEnabled());
        // the item went into expedition after the screen read it
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE) "
                            "VALUES (1, 11, 1)"));
        // The button was enabled from what the screen had read, so this refusal has to come from a
        // new look at the database during the click. No handler for the cut dialog is queued yet,
        // since it is not meant to open.
        dialogs.Answer(ui::mrOk, QStringLiteral("ATENÇÃO: O produto P1 - Picanha encontra-se em expedição!"));
        ui::Dispatch(d.btnCortarProdutoPedido, [&] { d.btnCortarProdutoPedido->Click(); });
        // The button acts on the current row, so the cursor has to move to item 12 before the
        // second click.
        ASSERT_TRUE(d.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant::FromFloat(12)));
        ASSERT_TRUE(d.btnCortarProdutoPedido->isEnabled());
        // Registers what happens once the cut dialog opens; the body does not run until the click
        // after this block.
        modal.Expect(QStringLiteral("F_DigitacaoPedidoCorteProduto"), [&](ui::TForm& f) {
            auto& c = static_cast<TF_DigitacaoPedidoCorteProduto&>(f);
            EXPECT_EQ(c.lblQuantidade->Caption(), QStringLiteral("8"));
            EXPECT_EQ(c.nedtQtdeCortar->Decimals(), 0);
            // bad input keeps the dialog open and writes nothing
            dialogs.Answer(ui::mrOk, kMsgCorteZero.texto);
            ui::Dispatch(c.btnCortarProduto, [&] { c.btnCortarProduto->Click(); });
            // Each attempt repairs one fault and meets the next: first no quantity, then 3 without
            // a justification, then 9 with one but above the original 8. The order of the messages
            // is thereby fixed as well.
            c.nedtQtdeCortar->SetValue(3);
            dialogs.Answer(ui::mrOk, kMsgCorteJustificativa.texto);
            ui::Dispatch(c.btnCortarProduto, [&] { c.btnCortarProduto->Click(); });
            c.nedtQtdeCortar->SetValue(9);
            c.mmJustificativa->SetText(QStringLiteral("sem estoque"));
            dialogs.Answer(ui::mrOk, kMsgCorteMaiorOriginal.texto);
            ui::Dispatch(c.btnCortarProduto, [&] { c.btnCortarProduto->Click(); });
            // Read while the dialog is still open, to show that the three refusals left 8 in the
            // item and nothing cut.
            EXPECT_EQ(linhas(QStringLiteral("SELECT QUANTIDADE, NVL(QUANTIDADE_CORTE, 0) FROM TORQA_VEN.ITEM_PEDIDO "
                                            "WHERE SEQUENCIAL_ITEM_PEDIDO = 12")),
                      QStringLiteral("8 0"));
            c.nedtQtdeCortar->SetValue(3);
            ui::Dispatch(c.btnCortarProduto, [&] { c.btnCortarProduto->Click(); });
            EXPECT_EQ(c.ModalResult(), ui::mrOk);
        });
        ui::Dispatch(d.btnCortarProdutoPedido, [&] { d.btnCortarProdutoPedido->Click(); });
        // the items were read again
        ASSERT_TRUE(d.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant::FromFloat(12)));
        // 8 - 3 = 5 is already in the form's own dataset, so the user sees the new quantity
        // without reopening the order.
        EXPECT_DOUBLE_EQ(d.Q_Item_Pedido.FieldByName("QUANTIDADE")->AsFloat(), 5);
    });
    EXPECT_EQ(linhas(QStringLiteral("SELECT QUANTIDADE, QUANTIDADE_CORTE, JUSTIFICATIVA_CORTE, EXPEDIDO FROM TORQA_VEN.ITEM_PEDIDO "
                                    "WHERE SEQUENCIAL_ITEM_PEDIDO = 12")),
              QStringLiteral("5 3 sem estoque 0"));
    // An answer left in the queue would mean that an expected message was not shown.
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

// A returned-goods report of client 10: product 1 (sold on item 91, traced again), product 2
// (no sold item) and product 3 for another client.
class DetalheRefaturamento : public DetalheCortes {
protected:
    // The report gives product 1 a price of 5, while the item it was sold on has 6, so the tests
    // can tell which of the two an included item takes. The context is opened last, when the
    // report and the first sale are already stored.
    void SetUp() override {
        DetalheCortes::SetUp();
        const char* l[] = {
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PESO_BRUTO) "
            "VALUES (2, 'P2', 'Alcatra', 1, 1)",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PESO_BRUTO) "
            "VALUES (3, 'P3', 'Fraldinha', 1, 1)",
            "UPDATE TORQA_VEN.PARAMETROS SET RASTREABILIDADE_REFATURAMENTO = 1",
            "INSERT INTO TORQA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, CODIGO_EMPRESA, CODIGO_CLIENTE, "
            "REFATURAMENTO, PENDENTE_REFATURAMENTO) VALUES (7, 1, 10, 1, 1)",
            "INSERT INTO TORQA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV, "
            "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, SEQUENCIAL_ITEM_PEDIDO, VALOR_UNITARIO) VALUES (1, 7, 1, 4, 10, 91, 5)",
            "INSERT INTO TORQA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV, "
            "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA) VALUES (2, 7, 2, 3, 6, 2, 'CX')",
            "INSERT INTO TORQA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV, "
            "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, CLIENTE_DESTINO_REFATURAMENTO) VALUES (3, 7, 3, 1, 1, 99)",
        };
        for (const char* s : l) exec(QString::fromUtf8(s));
        // the order the goods were first sold on
        pedido(90);
        // Item 91 is what report row 1 points to. Its price, unit and loading mode are what the
        // new item should repeat; its billing quantity of 4 is not, because the report's weight
        // replaces it.
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                            "QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_TABELA, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, "
                            "QUANTIDADE_FATURAMENTO) VALUES (91, 90, 1, 10, 6, 6.5, 'U', 'L', 4)"));
        AbreContextoBoletim(7);
    }
    // Sorted by product so that the text does not depend on the order of insertion. A missing
    // billing quantity shows as -1, other empty columns as null.
    QString itens(int pedidoChave) {
        return linhas(QStringLiteral("SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, "
                                     "TRAVA_QTDE_ITEM_REFATURADO, QUANTIDADE_EXPEDIDO, NVL(QUANTIDADE_FATURAMENTO, -1) "
                                     "FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = %1 ORDER BY SEQUENCIAL_PRODUTO")
                          .arg(pedidoChave));
    }
};

TEST_F(DetalheRefaturamento, TheReportsProductsForTheOrdersClientAreIncludedAndTheOrderPlaced) {
    pedido(1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        ui::Dispatch(d.B_AdicionaItens, [&] { d.B_AdicionaItens->Click(); });
        // Two of the report's three products come in; the third is destined for client 99 and the
        // order belongs to client 10.
        EXPECT_EQ(d.Q_Item_Pedido.RecordCount(), 2);
        // the total goes up by what was written: 4 x 6 (product 2 has no sold item, so no price)
        EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 24);
        // Leaving asks about unsaved changes and the answer is No, so what is read afterwards is
        // what the inclusion itself had already stored.
        dialogs.Answer(ui::mrNo, QStringLiteral("Dados alterados"));
    });
    // both traced (loaded again, quantity locked); product 1 as sold, its billing quantity the
    // report's weight (no unit on the report: "KG"); product 2 by weight
    EXPECT_EQ(itens(1), QStringLiteral("1 4 6 U L 1 0 10 | 2 6 null P L 1 0 -1"));
    // The shipment's key is generated, so DECODE reduces it to with or without. The order is
    // closed and in a shipment but not marked as shipped, because its goods are traced and have to
    // be loaded again.
    EXPECT_EQ(linhas(QStringLiteral("SELECT FECHADO, ORDEM_CARREGAMENTO, NVL(EXPEDIDO, 0), "
                                    "DECODE(SEQUENCIAL_ROMANEIO, NULL, 'sem', 'com') FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")),
              QStringLiteral("1 0 0 com"));
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.BOLETIM_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = 1")), 1);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DetalheRefaturamento, ARefusedItemIsShownLeavesNoRowNoTotalAndTheOrderNotShipped) {
    // With tracing off a successful inclusion marks the order as shipped, as the next test shows.
    // The 0 expected at the end therefore comes from the refusal and not from this setting.
    exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET RASTREABILIDADE_REFATURAMENTO = 0"));
    exec(QStringLiteral("CREATE TRIGGER TORQA_VEN.TG_RECUSA BEFORE INSERT ON TORQA_VEN.ITEM_PEDIDO FOR EACH ROW "
                        "WHEN (NEW.SEQUENCIAL_PRODUTO = 1)\nBEGIN RAISE_APPLICATION_ERROR(-20001, 'item recusado'); END;"));
    pedido(1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        // The text raised by the trigger is expected in the message, so the database's own reason
        // has to reach the user.
        dialogs.Answer(ui::mrOk, QStringLiteral("item recusado"));
        ui::Dispatch(d.B_AdicionaItens, [&] { d.B_AdicionaItens->Click(); });
        // the refused row (4 x 6) does not count and the walk stops there
        EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 0);
        EXPECT_EQ(d.Q_IncluirItemRefaturamento.RecordCount(), 0);
        // the header took the placement
        EXPECT_EQ(d.MainTable->FieldByName("ORDEM_CARREGAMENTO")->AsInteger(), 0);
        EXPECT_FALSE(d.MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull());
        dialogs.Answer(ui::mrNo, QStringLiteral("Dados alterados"));
    });
    // Empty means no rows at all: product 2 is missing too, although the trigger would have
    // accepted it, because the inclusion ended at product 1.
    EXPECT_EQ(itens(1), QString());
    EXPECT_EQ(linhas(QStringLiteral("SELECT NVL(EXPEDIDO, 0) FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")),
              QStringLiteral("0"));
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(DetalheRefaturamento, AReportWhoseProductsAreAllItemsAddsNothingAndUntracedMarksTheOrderShipped) {
    exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET RASTREABILIDADE_REFATURAMENTO = 0"));
    pedido(1);
    // This item is product 1 and the one inserted next is product 2, which together cover all that
    // the report has for client 10.
    item(11, 1);
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                        "QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (12, 1, 2, 1, 1, 'U')"));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        ui::Dispatch(d.B_AdicionaItens, [&] { d.B_AdicionaItens->Click(); });
        EXPECT_EQ(d.Q_Item_Pedido.RecordCount(), 2);
        dialogs.Answer(ui::mrNo, QStringLiteral("Dados alterados"));
    });
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")), 2);
    // The order is marked as shipped even though the click added nothing, since placement does not
    // depend on how many products were new.
    EXPECT_EQ(linhas(QStringLiteral("SELECT EXPEDIDO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")), QStringLiteral("1"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DetalheRefaturamento, AFailedPlacementRemovesOnlyAnOrderThatHadNoStoredItems) {
    // Makes every shipment insert fail, so the order cannot be placed whatever items it has.
    exec(QStringLiteral("CREATE TRIGGER TORQA_VEN.TG_RECUSA BEFORE INSERT ON TORQA_VEN.ROMANEIO FOR EACH ROW\n"
                        "BEGIN RAISE_APPLICATION_ERROR(-20001, 'sem romaneio'); END;"));
    pedido(1);
    item(11, 1);
    pedido(2);
    // The same failure hits both orders. Order 1 has a stored item and order 2 has none, and that
    // is the one difference that decides whether the undo removes the order.
    for (int chave : {1, 2}) {
        altera(chave, [&](TF_DigitacaoPedidoDetalhe& d) {
            dialogs.Answer(ui::mrOk, QStringLiteral("Não foi possível incluir o pedido. \rProblemas ao Gerar o Romaneio! \r"));
            ui::Dispatch(d.B_AdicionaItens, [&] { d.B_AdicionaItens->Click(); });
            });
    }
    // Both keys are asked for and a single row comes back: order 2 is gone, and order 1 is still
    // there and open again.
    EXPECT_EQ(linhas(QStringLiteral("SELECT SEQUENCIAL_PEDIDO, FECHADO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (1, 2)")),
              QStringLiteral("1 0"));
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")), 1);
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(DetalheRefaturamento, AComposedItemIsReplacedByItsComponentsAllOrNothing) {
    exec(QStringLiteral("INSERT INTO TORQA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) "
                        "VALUES (1, 2, 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) "
                        "VALUES (1, 3, 2)"));
    // Set on product 3 alone, so that the two components can be told apart when the flag is copied
    // to their items.
    exec(QStringLiteral("UPDATE TORQA_VEN.PRODUTO SET PERMITE_CARREGAR_PRODUCAO_DIA = 1 WHERE SEQUENCIAL_PRODUTO = 3"));
    pedido(1);
    item(11, 1);
    exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'P' WHERE SEQUENCIAL_ITEM_PEDIDO = 11"));
    // the last component refused: the composed item stays
    exec(QStringLiteral("CREATE TRIGGER TORQA_VEN.TG_RECUSA BEFORE INSERT ON TORQA_VEN.ITEM_PEDIDO FOR EACH ROW "
                        "WHEN (NEW.SEQUENCIAL_PRODUTO = 3)\nBEGIN RAISE_APPLICATION_ERROR(-20001, 'recusado'); END;"));
    // Product 2 would be accepted before product 3 is refused, so its row has to be taken back
    // together with the removal of the composed item.
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        ui::Dispatch(d.b_Composicao, [&] { d.b_Composicao->Click(); });
    });
    EXPECT_EQ(itens(1), QStringLiteral("1 10 5 P null 0 null -1"));
    // This refusal arrives through the application's handler and not as a scripted dialog. The
    // list is cleared afterwards so that the last check covers the later steps alone.
    ASSERT_EQ(erros.size(), 1);
    erros.clear();
    exec(QStringLiteral("DROP TRIGGER TORQA_VEN.TG_RECUSA"));
    // without the report's list the components take the composed item's unit
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        ui::Dispatch(d.b_Composicao, [&] { d.b_Composicao->Click(); });
        EXPECT_EQ(d.Q_Item_Pedido.RecordCount(), 2);
    });
    // Quantity and price start at 0; the composition's amounts of 1 and 2 are not carried over.
    // The unit P comes from the replaced item.
    EXPECT_EQ(linhas(QStringLiteral("SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, "
                                    "PERMITE_CARREGAR_PRODUCAO_DIA FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1 "
                                    "ORDER BY 1")),
              QStringLiteral("2 0 0 P B 0 | 3 0 0 P B 1"));
    // a product without composition
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        // The order now holds components that have no composition of their own, so the same button
        // just warns and the two items stay.
        dialogs.Answer(ui::mrOk, kMsgSemComposicao.texto);
        ui::Dispatch(d.b_Composicao, [&] { d.b_Composicao->Click(); });
    });
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")), 2);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
