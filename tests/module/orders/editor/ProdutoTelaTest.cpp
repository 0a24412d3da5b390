// The item editor on a fresh ERP database, opened from the order detail with scripted
// dialogs: the product code's checks in their order, the unit price, the commission the user
// may not lower, the shipped quantity, FIFO campaigns, the billing product, and "&Novo"
// telling a refused check from a database error.
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/orders/editor/ProdutoMensagens.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "tests/module/orders/editor/DetalheFixture.h"

#include <QTest>

using base::Variant;
using namespace produto;

namespace {

// Drives the item editor through its own event handlers and reads the results back from the
// detail's item query. A test first seeds extra rows, then calls editor() with true for a new item
// or false for a stored one, and works inside the lambda that receives the detail form and the
// editor. Expected messages are queued in dialogs, and expected lookup windows in modal, before
// the call that opens them. Detail form, editor and tests share one record, Q_Item_Pedido, so a
// value written to a field is what the next handler sees.
class Editor : public editortest::TelaProduto {
protected:
    // An item of order 1 sold by kilograms.
    void item(int chave, double quantidade, double preco, const QString& extra = QString(),
              const QString& valores = QString()) {
        // The optional column and its value go in as two separate strings, each with its own
        // leading comma, so both must be given together and hold the same number of entries. With
        // "QUANTIDADE_PESO" and "0.3" the column list ends in ", QUANTIDADE_PESO" and the values
        // in ", 0.3". The numbered arg() without an L flag writes doubles with a decimal point,
        // which the SQL needs; 12.5 must not become 12,5.
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                            "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE%1) "
                            "VALUES (%2, 1, 1, %3, %4, 'P', 'L'%5)")
                 .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra)
                 .arg(chave)
                 .arg(quantidade)
                 .arg(preco)
                 .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }

    // The item row's columns the editor writes that the detail's item query may not carry yet
    // (the campaign's and the billing product's names), as empty columns of the same query.
    void preparaDetalhe(TF_DigitacaoPedidoDetalhe& d) override {
        // Collects just the columns that the open query lacks, because adding one that it already
        // has would put the same name in the result twice.
        QStringList extras;
        for (const char* c : {"DESCRICAO_CAMPANHA", "CODIGO_PRODUTO_FATURAMENTO", "NOME_PRODUTO_FATURAMENTO",
                              "DESC_UNIDADE_MEDIDA_FAT"})
            if (!d.Q_Item_Pedido.FindField(c)) extras << QStringLiteral("CAST(NULL AS VARCHAR2(100)) ") + QString::fromLatin1(c);
        // With nothing to add, the query stays open and untouched.
        if (extras.isEmpty()) return;
        // Both parameter values are read before the SQL text is replaced and set again afterwards,
        // so the reopened query selects the same order at the same dollar index without relying on
        // parameters surviving the new text.
        const Variant pedido = d.Q_Item_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value();
        const Variant indice = d.Q_Item_Pedido.ParamByName(QStringLiteral("V_INDICE_DOLAR"))->Value();
        QString sql = d.Q_Item_Pedido.SQL.Text();
        // The new columns go right behind "SELECT Q.*,", and the closing comma joins them to the
        // rest of the list: "SELECT Q.*, CAST(NULL AS VARCHAR2(100)) DESCRICAO_CAMPANHA, ...". The
        // match is literal, so if the detail's query spells this start differently, nothing is
        // replaced and the columns stay absent.
        sql.replace(QStringLiteral("SELECT Q.*,"), QStringLiteral("SELECT Q.*, ") + extras.join(QStringLiteral(", ")) + QStringLiteral(","));
        // Close, new text, parameters, Open: the order matters, since Open runs the statement with
        // whatever text and values are set by then.
        d.Q_Item_Pedido.Close();
        d.Q_Item_Pedido.SQL.SetText(sql);
        d.Q_Item_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(pedido);
        d.Q_Item_Pedido.ParamByName(QStringLiteral("V_INDICE_DOLAR"))->SetValue(indice);
        d.Q_Item_Pedido.Open();
    }

    // Types a product code and leaves the edit as the user would; the exit's silent abort is
    // what the dispatcher would swallow.
    static bool digitaProduto(TF_DigitacaoPedidoDetalheProduto& e, const QString& codigo) {
        // The helper is static and is not handed the detail form, so it reaches the record through
        // the global form pointer. The code is written to the field rather than typed, and the
        // exit handler is then called directly, so no focus change is needed. False means that the
        // exit aborted.
        F_DigitacaoPedidoDetalhe->Q_Item_Pedido.FieldByName("CODIGO_PRODUTO")->SetAsString(codigo);
        return roda([&] { e.Codigo_ProdutoExit(e.Codigo_Produto); });
    }

    // Returns the Variant itself so that a test can tell a cleared field (null) from an empty text
    // or a zero.
    Variant campo(TF_DigitacaoPedidoDetalhe& d, const char* nome) { return d.Q_Item_Pedido.FieldByName(nome)->Value(); }

};

TEST_F(Editor, NewItemTakesTheProductsDefaultsAndTheTablesLeastPrice) {
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_EQ(e.Caption(), "Detalhe Itens");
        EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet1);
        EXPECT_TRUE(e.TabSheet3->TabVisible());  // the company shows the billing criteria
        EXPECT_TRUE(e.Codigo_Produto->Enabled());
        // Table 4 is in force before any product is entered; the price expected below depends on
        // it.
        EXPECT_DOUBLE_EQ(e.vSequencialTabelaPreco, 4);
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        EXPECT_EQ(campo(d, "NOME").toString(), "Picanha");
        EXPECT_EQ(campo(d, "TIPO_UNIDADE_MEDIDA").toString(), "P");
        EXPECT_EQ(campo(d, "MODO_EMBARQUE").toString(), "L");  // the unit's default shipping form
        EXPECT_DOUBLE_EQ(campo(d, "VALOR_UNITARIO").toFloat(), 11.25);
        // The table price is also kept in the editor, apart from the item's VALOR_UNITARIO, which
        // the user can edit.
        EXPECT_DOUBLE_EQ(e.v_preco_tabela, 11.25);
        EXPECT_TRUE(e.lb_descricao_preco->text().isEmpty());
        EXPECT_DOUBLE_EQ(d.sequencial_linha, 1);
        // the total: kilograms x price, to the cent
        d.Q_Item_Pedido.FieldByName("QUANTIDADE")->SetAsFloat(10.4);
        // 10.4 kg x 11.25 = 117.00.
        e.Valor_Total();
        EXPECT_DOUBLE_EQ(campo(d, "VALOR_TOTAL").toFloat(), 117);
        EXPECT_EQ(e.lbDescMedia->text(), QStringLiteral("Unidade Média :"));
        EXPECT_EQ(e.lbMedia->text(), "5");
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, ProductChecksRefuseInTheirOrder) {
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        // outside the table: refused before anything else, the code cleared
        dialogs.Answer(ui::mrOk, kMsgProdutoForaDaTabela.texto);
        // False shows the abort; the null code and name that follow show that the refused product
        // was also removed from the record.
        EXPECT_FALSE(digitaProduto(e, QStringLiteral("1003")));
        EXPECT_TRUE(campo(d, "CODIGO_PRODUTO").isNull());
        EXPECT_TRUE(campo(d, "NOME").isNull());
        // a line the representative does not sell: emptied, and the exit ends without abort
        dialogs.Answer(ui::mrOk, kMsgLinhaNaoLiberada.texto);
        // True means here that no abort was raised, not that the product was accepted. The refusal
        // shows in the queued message and in the fields left null.
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1002")));
        EXPECT_TRUE(campo(d, "CODIGO_PRODUTO").isNull());
        EXPECT_TRUE(campo(d, "VALOR_UNITARIO").isNull());
        // a blocked material
        exec(QStringLiteral("INSERT INTO TORQA_MAT.HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL, "
                            "CODIGO_MATERIAL, DATA, TIPO) VALUES (1, 50, TO_DATE('01/03/2026', 'DD/MM/YYYY'), 'B')"));
        // The answer has to be queued before the exit runs, as the handler shows its message
        // during the call.
        dialogs.Answer(ui::IDOK, kTxtMaterialBloqueado);
        // This is the same code that passes a few lines further down, so the block entry alone
        // makes the difference.
        EXPECT_FALSE(digitaProduto(e, QStringLiteral("1001")));
        // released again by a later entry
        exec(QStringLiteral("INSERT INTO TORQA_MAT.HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL, "
                            "CODIGO_MATERIAL, DATA, TIPO) VALUES (2, 50, TO_DATE('02/03/2026', 'DD/MM/YYYY'), 'D')"));
        // The 'B' entry is still in the history; the 'D' entry outdates it. It is later both in
        // date and in key, so this case does not settle which of the two decides.
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        EXPECT_DOUBLE_EQ(campo(d, "VALOR_UNITARIO").toFloat(), 11.25);
    });
    // No scripted answer may be left over: a message that never appeared would leave its answer
    // pending, even if every value above matched.
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, CommissionOfANewItemMayNotBeLowered) {
    // The update has no WHERE clause, so whichever employee the editor looks up has these
    // settings. Mode 0 is the one under which a lower commission is refused; the test for a
    // changed item uses mode 1, where a higher one is.
    exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET PERMITE_VISUALIZAR_COMISSAO = 1, MODO_ALTERACAO_COMISSAO = 0"));
    exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET ALTERA_COMISSAO_ITEM_PEDIDO = 1"));
    // The commission belongs to a pair of price table and product: table 4 and product 1, which is
    // code 1001.
    exec(QStringLiteral("INSERT INTO TORQA_VEN.COMISSAO_ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, "
                        "PERCENTUAL) VALUES (4, 1, 3.5)"));
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        // The item has to carry its price table before the product exit runs, because the 3.5 is
        // registered under table 4.
        d.Q_Item_Pedido.FieldByName("SEQUENCIAL_TABELA_PRECO")->SetAsFloat(4);
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        EXPECT_DOUBLE_EQ(campo(d, "COMISSAO").toFloat(), 3.5);
        // The commission just loaded is kept as the baseline for the permission check: 3 is below
        // 3.5 and refused with a message, 4 is above it and passes without one.
        EXPECT_DOUBLE_EQ(e.OldComissao, 3.5);
        // isHidden() asks about the widget's own hidden state. isVisible() would also need the
        // parent window to be on screen, and this test does not call show().
        EXPECT_FALSE(e.DBEdit1->isHidden());
        // the item checks ask the editor for a new item too
        dialogs.Answer(ui::mrOk, kMsgNaoReduzComissao.texto);
        EXPECT_FALSE(e.ValidaPermissaoUsuario(3));
        EXPECT_TRUE(e.ValidaPermissaoUsuario(4));
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, QuantityBelowTheShippedAmountIsRefused) {
    // Ordered and shipped quantity are both 0.3, which puts the item exactly on the limit.
    item(11, 0.3, 10, QStringLiteral("QUANTIDADE_PESO"), QStringLiteral("0.3"));
    editor(false, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        // the same quantity as the shipped one passes
        EXPECT_NO_THROW(e.VerificaExpedicao());
        // One thousandth below the shipped 0.3. Compared at two decimals it would round to 0.30
        // and pass, so the check has to keep three.
        d.Q_Item_Pedido.FieldByName("QUANTIDADE")->SetAsFloat(0.299);
        // The handler for the silent abort stands before the general one, so that a refusal
        // without a text is reported as a failure of its own instead of being compared with the
        // expected message.
        try {
            e.VerificaExpedicao();
            ADD_FAILURE() << "a quantity below the shipped one passed";
        } catch (const base::EAbort&) {
            ADD_FAILURE() << "refused silently";
        } catch (const base::Exception& x) {
            // The quantity appears in the message with three decimals and a decimal comma.
            EXPECT_EQ(x.Message(), kTxtItemExpedido.arg(QStringLiteral("0,300")));
        }
    });
}

TEST_F(Editor, FifoCampaignExitChecksTheCampaign) {
    // Campaign 8 covers March and campaign 9 ended in January, so the results below hold only
    // while the day the editor compares with lies in that March.
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CAMPANHA_FIFO (ID_CAMPANHA_FIFO, CODIGO_EMPRESA, DESCRICAO, "
                        "DATA_VIGENCIA_INICIAL, DATA_VIGENCIA_FINAL) VALUES (8, 1, 'Queima de estoque', "
                        "TO_DATE('01/03/2026', 'DD/MM/YYYY'), TO_DATE('31/03/2026', 'DD/MM/YYYY'))"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CAMPANHA_FIFO (ID_CAMPANHA_FIFO, CODIGO_EMPRESA, DESCRICAO, "
                        "DATA_VIGENCIA_INICIAL, DATA_VIGENCIA_FINAL) VALUES (9, 1, 'Vencida', "
                        "TO_DATE('01/01/2026', 'DD/MM/YYYY'), TO_DATE('31/01/2026', 'DD/MM/YYYY'))"));
    // Both campaigns contain the product, but only 8 is given a representative and a price table
    // below. Campaign 9 is still expected to fail with the message about its dates, so that check
    // has to report before those links do.
    for (int c : {8, 9})
        exec(QStringLiteral("INSERT INTO TORQA_VEN.CAMPANHA_FIFO_ITEM (ID_CAMPANHA_FIFO, SEQUENCIAL_PRODUTO) VALUES (%1, 1)")
                 .arg(c));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CAMPANHA_FIFO_REPRESENTANTE (ID_CAMPANHA_FIFO, CODIGO_REPRESENTANTE) VALUES (8, 7)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CAMPANHA_FIFO_TABELA_PRECO (ID_CAMPANHA_FIFO, SEQUENCIAL_TABELA_PRECO) VALUES (8, 4)"));
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        EXPECT_FALSE(e.PnlItemPedidoCampanhaFIFO->isHidden());  // a campaign applies
        // Enters a campaign and runs its exit. Only the silent abort becomes false; any other
        // exception leaves the lambda and fails the test.
        auto sai = [&](double id) {
            d.Q_Item_Pedido.FieldByName("ID_CAMPANHA_FIFO")->SetAsFloat(id);
            try {
                e.edtI_CamanhaFIFOExit(e.edtI_CamanhaFIFO);
            } catch (const base::EAbort&) {
                return false;
            }
            return true;
        };
        // The message text has a placeholder for the campaign number, so the expected text must be
        // filled in with the same 9.
        dialogs.Answer(ui::mrOk, kMsgCampanhaForaDaData.texto.arg(QStringLiteral("9")));
        EXPECT_FALSE(sai(9));
        dialogs.Answer(ui::mrOk, kMsgCampanhaNaoLocalizada.texto);
        // No campaign 77 was inserted, which leads to the "not found" message instead of the one
        // about dates.
        EXPECT_FALSE(sai(77));
        EXPECT_TRUE(campo(d, "DESCRICAO_CAMPANHA").isNull());
        EXPECT_TRUE(sai(8));
        EXPECT_EQ(campo(d, "DESCRICAO_CAMPANHA").toString(), "Queima de estoque");
        // Accepting the campaign leaves the table price of 11.25 in place.
        EXPECT_DOUBLE_EQ(campo(d, "VALOR_UNITARIO").toFloat(), 11.25);
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, BillingProductAndUnitAreChecked) {
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        // Takes the exit handler as a member pointer, so one helper serves both billing fields.
        // The handlers get a null sender here and therefore must not depend on it.
        auto sai = [&](const char* campoNome, const QString& valor, void (TF_DigitacaoPedidoDetalheProduto::*h)(ui::TObject*)) {
            d.Q_Item_Pedido.FieldByName(campoNome)->SetAsString(valor);
            try {
                (e.*h)(nullptr);
            } catch (const base::EAbort&) {
                return false;
            }
            return true;
        };
        // a code that names no product is refused at its exit, the code kept
        dialogs.Answer(ui::mrOk, kMsgProdutoFaturamentoInexistente.texto.arg(QStringLiteral("9999")));
        EXPECT_FALSE(sai("CODIGO_PRODUTO_FATURAMENTO", QStringLiteral("9999"), &TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit));
        EXPECT_EQ(campo(d, "CODIGO_PRODUTO_FATURAMENTO").toString(), "9999");
        // The accepted code also matters for the unit checks that follow, since they look at the
        // material of this billing product.
        EXPECT_TRUE(sai("CODIGO_PRODUTO_FATURAMENTO", QStringLiteral("1001"), &TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit));
        EXPECT_EQ(campo(d, "NOME_PRODUTO_FATURAMENTO").toString(), "Picanha");
        // the unit must be a conversion unit of the billing product's material
        dialogs.Answer(ui::mrOk, kMsgUnidadeNaoPermitida.texto);
        // PC is refused and CX accepted for the same product; only the accepted unit has its
        // description checked.
        EXPECT_FALSE(sai("UNIDADE_MEDIDA_FATURAMENTO", QStringLiteral("PC"), &TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit));
        EXPECT_TRUE(sai("UNIDADE_MEDIDA_FATURAMENTO", QStringLiteral("CX"), &TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit));
        EXPECT_EQ(campo(d, "DESC_UNIDADE_MEDIDA_FAT").toString(), "CAIXA");
        // billing total: quantity x unit value, exact
        d.Q_Item_Pedido.FieldByName("QUANTIDADE_FATURAMENTO")->SetAsFloat(3);
        // 3 x 0.1 has to come out as 0.3.
        d.Q_Item_Pedido.FieldByName("VALOR_UNITARIO_FATURAMENTO")->SetAsFloat(0.1);
        e.CalculaValorFaturamento();
        EXPECT_DOUBLE_EQ(campo(d, "VALOR_TOTAL_FATURAMENTO").toFloat(), 0.3);
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, NewSwallowsOnlyARefusedChecksSilentAbort) {
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        // The item needs a product first, so that saving gets past the request for missing data
        // and reaches the post.
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        e.Codigo_Produto->Reset();
        d.Q_Item_Pedido.FieldByName("QUANTIDADE")->SetAsFloat(10);
        // a check that refused (its message already shown) leaves the editor on the item
        d.Q_Item_Pedido.BeforePost = [](db::TDataSet*) { throw base::EAbort(); };
        // The hook throws while the record is being posted, which is where a refused check would
        // abort. B_NovoClick has to absorb it, and no new message is queued.
        EXPECT_NO_THROW(e.B_NovoClick(e.B_Novo));
        // Gravou marks a save in progress. Left true after a refusal, it would make the next click
        // on save do nothing.
        EXPECT_FALSE(e.Gravou);
        // Still in insert state: the record was neither posted nor replaced by a new one.
        EXPECT_EQ(d.Q_Item_Pedido.State(), db::TDataSetState::dsInsert);
        // a database error reaches the error dialog, after the same clean-up
        d.Q_Item_Pedido.BeforePost = nullptr;
        d.Q_Item_Pedido.FieldByName("SEQUENCIAL_PEDIDO")->SetAsFloat(1);  // no item key: the insert fails
        // The database error must not be caught together with the silent abort, or the user would
        // never learn that the item was not stored.
        EXPECT_THROW(e.B_NovoClick(e.B_Novo), base::EDatabaseError);
        EXPECT_FALSE(e.Gravou);
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO")), 0);
    });
}

TEST_F(Editor, SaveWithoutProductAsksForTheData) {
    editor(true, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        dialogs.Answer(ui::mrOk, kMsgInformeDados.texto);
        // The message comes first and the abort then ends the save, so the caller does not go on
        // as if the item had been stored.
        EXPECT_THROW(e.B_GravaClick(e.B_Grava), base::EAbort);
        // a second save while one runs does nothing
        e.Gravou = true;
        // The flag is set by hand to imitate a running save. No second answer is queued, so the
        // click has to return before the check for missing data.
        EXPECT_NO_THROW(e.B_GravaClick(e.B_Grava));
        // Put back so that the editor is not left believing that a save is still running when it
        // is closed.
        e.Gravou = false;
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, PriceTablePerItemIsCheckedWhenChosen) {
    // Switches on the choice of a price table per item; the panel and combo box checked below
    // belong to it.
    exec(QStringLiteral("UPDATE TORQA.CONFIG_TORQA SET MULTI_TABELA_APP_PEDIDO = 1"));
    // Table 5 is the one that should pass, so it also gets the link to representative 7. Table 6
    // gets the same link, which leaves its payment condition as the reason for refusal.
    exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, "
                        "VARIACAO_UNIDADE_VENDIDA, TIPO_PRECO, ID_TIPO_TABELA) VALUES (5, 50, 1, 'Atacado', 0, 'UN', 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) "
                        "VALUES (5, 7)"));
    // a table priced per payment condition that does not list the order's condition
    exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, "
                        "VARIACAO_UNIDADE_VENDIDA, TIPO_PRECO, ID_TIPO_TABELA) VALUES (6, 60, 1, 'Prazo', 0, 'CA', 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) "
                        "VALUES (6, 7)"));
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        // a new item starts on the header's table
        EXPECT_FALSE(e.pnlTabelaPreco->isHidden());
        EXPECT_TRUE(e.cmbTabelaPreco->Enabled());
        EXPECT_DOUBLE_EQ(e.vSequencialTabelaPreco, 4);
        EXPECT_DOUBLE_EQ(campo(d, "SEQUENCIAL_TABELA_PRECO").toFloat(), 4);
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        // Sets the combo's key and then calls the close-up handler, where the checks run; an abort
        // is returned as false.
        auto escolhe = [&](double tabela) {
            e.cmbTabelaPreco->SetKeyValue(Variant::FromFloat(tabela));
            try {
                e.cmbTabelaPrecoCloseUp(e.cmbTabelaPreco);
            } catch (const base::EAbort&) {
                return false;
            }
            return true;
        };
        // another table clears the product and passes condition, block and ownership
        EXPECT_TRUE(escolhe(5));
        EXPECT_DOUBLE_EQ(e.vSequencialTabelaPreco, 5);
        // Product 1001 was entered under table 4, and a price taken from there would not belong to
        // table 5, so the product has to be entered again.
        EXPECT_TRUE(campo(d, "CODIGO_PRODUTO").isNull());
        // the order's payment condition must be registered for the table
        dialogs.Answer(ui::mrOk, kMsgCondicaoForaDaTabela.texto);
        EXPECT_FALSE(escolhe(6));
        // a blocked table is refused with its message
        exec(QStringLiteral("INSERT INTO TORQA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO, "
                            "SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DATA, SITUACAO) VALUES (1, 4, 40, "
                            "TO_DATE('01/03/2026', 'DD/MM/YYYY'), 'B')"));
        dialogs.Answer(ui::mrOk, kMsgTabelaBloqueada.texto);
        // The block is inserted while the editor is open, and table 4 was in use at the start. The
        // check therefore has to read the database at the moment of choice, not a state remembered
        // from opening.
        EXPECT_FALSE(escolhe(4));
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, LeavingAndAnsweringCancelKeepsWhatWasTyped) {
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        // Cancel answers the question whether to save, and means neither saving nor discarding:
        // the editor stays on the item.
        dialogs.Answer(ui::mrCancel, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        e.B_SairClick(e.B_Sair);
        // Insert state together with the kept code shows that the record was neither posted nor
        // cancelled.
        EXPECT_EQ(d.Q_Item_Pedido.State(), db::TDataSetState::dsInsert);
        EXPECT_EQ(campo(d, "CODIGO_PRODUTO").toString(), "1001");
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, LookupsListWithBoundValues) {
    // The editor's lookup buttons work with the global search form, so it has to exist before one
    // is clicked.
    auto* pesquisa = new TF_PesquisaGlobal5();
    ui::Application()->AdoptForm(pesquisa);
    F_PesquisaGlobal5 = pesquisa;
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        // the products of the item's table whose line the representative sells
        QStringList vistos;
        // The callback runs while the lookup window is open, so it has to be registered before the
        // click on the button. It stands in for the user: it reads the rows and then closes the
        // window.
        modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
            for (pesquisa->Query.First(); !pesquisa->Query.Eof(); pesquisa->Query.Next())
                vistos << pesquisa->Query.FieldByName(QStringLiteral("Código"))->AsString();
            // The loop ends behind the last row; going back to the first makes OK take a real
            // record.
            pesquisa->Query.First();
            pesquisa->B_OK->Click();
        });
        e.B_ProdutoClick(e.B_Produto);
        // 1002 and 1003 must be missing here, just as the product exit refuses them: one for its
        // line, the other for not being in the table.
        EXPECT_EQ(vistos, QStringList{QStringLiteral("1001")});
        EXPECT_EQ(campo(d, "CODIGO_PRODUTO").toString(), "1001");
        EXPECT_EQ(campo(d, "NOME").toString(), "Picanha");  // the product exit ran
        // a typed billing product code is a value, never SQL text
        d.Q_Item_Pedido.FieldByName("CODIGO_PRODUTO_FATURAMENTO")->SetAsString(QStringLiteral("1' OR '1'='1"));
        // Starts at -1 so that the expected 0 can come only from the callback, not from a window
        // that never opened.
        int linhas = -1;
        modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
            linhas = pesquisa->Query.RecordCount();
            pesquisa->B_Cancela->Click();
        });
        e.btnUnidadeClick(e.btnUnidade);
        // Joined into the statement, the text would end in a condition that is true for each row.
        // Bound as a value, it is merely a code that no product has, so the list is empty.
        EXPECT_EQ(linhas, 0);
        // Closing with cancel must not write a unit to the item.
        EXPECT_TRUE(campo(d, "UNIDADE_MEDIDA_FATURAMENTO").isNull());
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, AChangedItemsCommissionIsJudgedAgainstItsOwn) {
    // Under mode 1 an increase is what gets refused, the reverse of the test for a new item.
    exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET PERMITE_VISUALIZAR_COMISSAO = 1, MODO_ALTERACAO_COMISSAO = 1"));
    // The stored commission of 2 is the baseline here, in place of one loaded from the price
    // table: 2 equals it and passes without a message, 2.5 exceeds it and is refused.
    item(11, 10, 12.5, QStringLiteral("COMISSAO"), QStringLiteral("2"));
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_TRUE(e.ValidaPermissaoUsuario(2));  // untouched: never refused
        dialogs.Answer(ui::mrOk, kMsgNaoAumentaComissao.texto);
        EXPECT_FALSE(e.ValidaPermissaoUsuario(2.5));
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, F3InALookupFieldOpensItsLookupOnce) {
    // Each field's key handler clicks its lookup button; the form's own F3 for a field with a
    // lookup button must not open the lookup a second time.
    auto* pesquisa = new TF_PesquisaGlobal5();
    ui::Application()->AdoptForm(pesquisa);
    F_PesquisaGlobal5 = pesquisa;
    editor(true, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        // This test creates no campaign, so the panel is shown by hand; a field in a hidden panel
        // could not take the focus.
        e.PnlItemPedidoCampanhaFIFO->Show();
        e.show();
        // Focus and key events need an active window. If it never becomes active, ASSERT_TRUE
        // leaves just this lambda, and the lines after editor() still run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
        const struct {
            const char* nome;
            ui::TTabSheet* aba;
            ui::TDBEdit* campo;
        } casos[] = {
            {"product", e.TabSheet1, e.Codigo_Produto},
            {"FIFO campaign", e.TabSheet1, e.edtI_CamanhaFIFO},
            {"billing product", e.TabSheet3, e.DBEdit4},
            {"billing unit", e.TabSheet3, e.DBEdit6},
        };
        for (const auto& c : casos) {
            // The page has to be brought to the front first, because a field on a page that is not
            // showing cannot take the focus.
            e.PageControl1->SetActivePage(c.aba);
            c.campo->SetFocus();
            int vezes = 0;
            // One opening is announced per field and the count starts again at zero. Cancelling
            // closes the window without changing the item, so the next field starts from the same
            // record.
            modal.Expect(QStringLiteral("F_PesquisaGlobal5"), [&](ui::TForm&) {
                ++vezes;
                pesquisa->B_Cancela->Click();
            });
            QTest::keyClick(c.campo, Qt::Key_F3);
            // Zero would mean that the key did not reach the lookup, two that both the field and
            // the form handled it. The field's name is added to tell which case failed.
            EXPECT_EQ(vezes, 1) << c.nome;
            EXPECT_EQ(modal.Pending(), 0) << c.nome;
        }
        e.hide();
    });
    EXPECT_EQ(dialogs.Pending(), 0);
    // Clears the global pointer so that code running later does not find this test's search form
    // through it.
    F_PesquisaGlobal5 = nullptr;
}

}  // namespace
