// The item editor's "Critério Expedição" tab on a fresh ERP database, opened from the order
// detail with scripted dialogs: the quantity check against the item's units (composition
// counted, a changed criterion judged by its exact old quantity), automatic rows and FIFO
// campaign items refused, the dialog's dates and lots, the radio buttons fixed by the first
// criterion, a shipped item, the destination market, and the item saved before its criteria.
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/orders/editor/CriterioRegras.h"
#include "module/orders/editor/ProdutoMensagens.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "module/orders/editor/ExportacaoRegras.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "tests/module/orders/editor/DetalheFixture.h"

#include <QTest>

using base::Variant;
using namespace produto;

namespace {

using TDialogo = TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao;

// Fixture for the criterion tests. A test seeds rows with SQL, opens the editor, scripts the next
// dialog with dialogo and then calls the button handler directly. Results are read back from the
// tables as well as from the form, so a value that only reached the dataset does not pass as
// stored.
class Criterios : public editortest::TelaProduto {
protected:
    // The base SetUp runs first because the statement below needs its database. The clock is
    // pinned to noon of 18/03/2026 (0.5 is half a day), so "today" is the same in each run and the
    // time part would show if it leaked into a stored date. The update grants the right to see the
    // tab to every employee row.
    void SetUp() override {
        TelaProduto::SetUp();
        base::Clock::Pin(base::EncodeDate(2026, 3, 18) + 0.5);
        exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZA_CRITERIO_EXPEDICAO = 1"));
    }
    // The form goes before the base fixture is torn down, and the pointer is cleared so that
    // nothing deletes it twice. The pinned clock is global state and has to be released here, or
    // tests of other fixtures would run on 18/03/2026.
    void TearDown() override {
        delete form;
        form = nullptr;
        base::Clock::Reset();
        TelaProduto::TearDown();
    }

    // Inserts a stored criterion directly, without the dialog and its checks. The period from
    // 01/03 to 10/03/2026 is written for each kind, including "L", so a seeded lot row has dates
    // and no lot number, unlike one saved through the dialog.
    void criterio(int chave, int itemChave, double quantidade, const char* tipo = "P", int automatico = 0) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.CRITERIO_EXPEDICAO (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, "
                            "CRITERIO, DATA_INICIAL, DATA_FINAL, QUANTIDADE, AUTOMATICO) VALUES (%1, %2, '%3', "
                            "TO_DATE('01/03/2026', 'DD/MM/YYYY'), TO_DATE('10/03/2026', 'DD/MM/YYYY'), %4, %5)")
                 .arg(chave)
                 .arg(itemChave)
                 .arg(QString::fromLatin1(tipo))
                 .arg(quantidade)
                 .arg(automatico));
    }

    // The criterion dialog of the next click: `preenche` types into it, then "&Grava"; a
    // refused save leaves the dialog, as the user would, without the row.
    void dialogo(const std::function<void(TF_DigitacaoPedidoDetalheProduto&, TDialogo&)>& preenche,
                 TF_DigitacaoPedidoDetalheProduto& e, bool* gravou = nullptr) {
        // This only registers the script, which runs later when a button handler opens the dialog.
        // By then the std::function made from the caller's lambda is gone, so preenche is captured
        // by copy. The editor and the gravou flag are not copied and must still exist at the
        // click.
        modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao"), [this, &e, preenche, gravou](ui::TForm& f) {
            auto& c = dynamic_cast<TDialogo&>(f);
            EXPECT_EQ(c.Caption(), "Detalhes Critério Expedição");
            preenche(e, c);
            // The refusal is caught here, inside the dialog, so the outer button handler still
            // ends normally. That is why the tests expect true from the outer roda even for a
            // refused save, and read gravou to learn what happened to the row.
            const bool ok = roda([&] { c.B_GravaClick(c.B_Grava); });
            if (gravou) *gravou = ok;
            if (!ok) {
                // Cancel is for a row still being inserted or edited; one already posted is back
                // in dsBrowse and is dropped by CancelUpdates instead. Both are needed before
                // leaving, or the refused quantity would stay in the dataset and count in the next
                // step.
                if (e.Q_CriterioExpedicao.State() != db::TDataSetState::dsBrowse) e.Q_CriterioExpedicao.Cancel();
                e.Q_CriterioExpedicao.CancelUpdates();
                c.B_Sair->Click();
            }
        });
    }
    static void quantidade(TF_DigitacaoPedidoDetalheProduto& e, double q) {
        e.Q_CriterioExpedicao.FieldByName("QUANTIDADE")->SetAsFloat(q);
    }
    // Sums what the table holds, not what the grid shows. NVL turns the sum of no rows into 0, so
    // an item without criteria compares as a number instead of null.
    double soma(int itemChave) {
        return value(QStringLiteral("SELECT NVL(SUM(QUANTIDADE), 0) FROM TORQA_VEN.CRITERIO_EXPEDICAO WHERE "
                                    "SEQUENCIAL_ITEM_PEDIDO = %1").arg(itemChave)).toFloat();
    }
};

// Walks one item through add and change, each once over the limit and once within it. The steps
// build on each other: the stored sum goes 8, 18, 20 and stays at 20 after the last refusal.
TEST_F(Criterios, QuantitiesAgainstTheItemsUnits) {
    item(11, 20);
    criterio(1, 11, 8);
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_TRUE(e.TabSheet2->TabVisible());
        EXPECT_EQ(e.Q_CriterioExpedicao.RecordCount(), 1);
        // 8 + 13 = 21 of 20 units: refused with both numbers
        dialogs.Answer(ui::mrOk, criterio::TextoQuantidadeExcedida(21, 20));
        // Starts at the opposite of the expected result, so a dialog that did not open, and so did
        // not write the flag, fails the check below.
        bool gravou = true;
        dialogo([](auto& e, auto&) { quantidade(e, 13); }, e, &gravou);
        EXPECT_TRUE(roda([&] { e.b_adicionaClick(e.B_Adiciona); }));
        EXPECT_FALSE(gravou);
        EXPECT_DOUBLE_EQ(soma(11), 8);
        // 8 + 10 passes, stored as a production-date criterion of today by this user
        dialogo([](auto& e, auto&) { quantidade(e, 10); }, e, &gravou);
        EXPECT_TRUE(roda([&] { e.b_adicionaClick(e.B_Adiciona); }));
        EXPECT_TRUE(gravou);
        EXPECT_DOUBLE_EQ(e.quantidade_pedido, 20);
        EXPECT_DOUBLE_EQ(soma(11), 18);
        // The test only typed the quantity, so the rest of the row comes from the editor and its
        // dialog. Comparing with a plain date also proves that the pinned noon was not stored as
        // part of DATA_INICIAL.
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.CRITERIO_EXPEDICAO WHERE QUANTIDADE = 10 AND CRITERIO = 'P' "
                                       "AND DATA_INICIAL = TO_DATE('18/03/2026', 'DD/MM/YYYY') "
                                       "AND DATA_FINAL = DATA_INICIAL AND NUMERO_LOTE IS NULL AND USUARIO_CRIACAO = USER")),
                  1);
        // An ASSERT inside the lambda leaves only the lambda. The Pending checks after the editor
        // still run and may then report scripts left over as a consequence.
        ASSERT_EQ(e.Q_CriterioExpedicao.RecordCount(), 2);
        // changing the 10 to 12: 8 + 10 - 10 + 12 = 20 passes; to 13 is refused
        ASSERT_TRUE(e.Q_CriterioExpedicao.Locate(QStringLiteral("QUANTIDADE"), Variant::FromFloat(10)));
        dialogo([](auto& e, auto&) { quantidade(e, 12); }, e, &gravou);
        EXPECT_TRUE(roda([&] { e.b_alteraClick(e.B_Altera); }));
        EXPECT_TRUE(gravou);
        // peso_anterior holds the quantity the row had before the dialog. It is taken off the sum
        // so that the row being changed is not counted twice.
        EXPECT_DOUBLE_EQ(e.peso_anterior, 10);
        EXPECT_DOUBLE_EQ(soma(11), 20);
        ASSERT_TRUE(e.Q_CriterioExpedicao.Locate(QStringLiteral("QUANTIDADE"), Variant::FromFloat(12)));
        // The sum is now 20 with this row at 12, so 20 - 12 + 13 = 21, the same numbers as in the
        // refused insertion.
        dialogs.Answer(ui::mrOk, criterio::TextoQuantidadeExcedida(21, 20));
        dialogo([](auto& e, auto&) { quantidade(e, 13); }, e, &gravou);
        EXPECT_TRUE(roda([&] { e.b_alteraClick(e.B_Altera); }));
        EXPECT_FALSE(gravou);
        EXPECT_DOUBLE_EQ(soma(11), 20);
    });
    // Nothing may be left in either queue: a scripted answer or dialog still pending means that an
    // expected message or form did not appear.
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(modal.Pending(), 0);
}

TEST_F(Criterios, ChangedCriterionIsJudgedByItsExactQuantity) {
    // 2.5 of 3 units: changing it to 3 gives 2.5 - 2.5 + 3 = 3 (an integer 2 would give 3.5)
    item(11, 3);
    criterio(1, 11, 2.5);
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        bool gravou = false;
        // No Locate is needed, since the only criterion is the current row. The new total equals
        // the 3 units exactly, so this also shows that reaching the limit is allowed.
        dialogo([](auto& e, auto&) { quantidade(e, 3); }, e, &gravou);
        EXPECT_TRUE(roda([&] { e.b_alteraClick(e.B_Altera); }));
        EXPECT_TRUE(gravou);
        EXPECT_DOUBLE_EQ(soma(11), 3);
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

// Covers the two ways the limit is derived. With components it is the item's quantity times the
// sum of theirs, 4 x (2 + 3) = 20; for an item of unit type 'P' quantidade_pedido is 0 and no
// limit applies.
TEST_F(Criterios, ComposedProductCountsItsCompositionAndKilogramsSkipTheCheck) {
    // a product of two components, 2 and 3 of each unit: 4 units are 20 for the check
    exec(QStringLiteral("INSERT INTO TORQA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) "
                        "VALUES (1, 2, 2)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) "
                        "VALUES (1, 3, 3)"));
    item(11, 4);
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        bool gravou = false;
        // 20 is exactly the expanded limit. Compared with the bare 4 units it would be refused, so
        // the save proves that the composition was counted.
        dialogo([](auto& e, auto&) { quantidade(e, 20); }, e, &gravou);
        EXPECT_TRUE(roda([&] { e.b_adicionaClick(e.B_Adiciona); }));
        EXPECT_DOUBLE_EQ(e.quantidade_pedido, 20);
        EXPECT_TRUE(gravou);
    });
    // The row of 20 is removed first, so the second half starts from an item without criteria.
    exec(QStringLiteral("DELETE FROM TORQA_VEN.CRITERIO_EXPEDICAO"));
    exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'P', QUANTIDADE = 50"));
    // The item was changed behind the open editor, so the form is thrown away and built again from
    // the new data. Clearing the pointer keeps TearDown from deleting the old form a second time.
    delete form;
    form = nullptr;
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        bool gravou = false;
        // 500 is above the 50 of the item and also above 50 x 5 = 250, so it could not pass under
        // either reading of the limit. It is saved because the check is skipped.
        dialogo([](auto& e, auto&) { quantidade(e, 500); }, e, &gravou);
        EXPECT_TRUE(roda([&] { e.b_adicionaClick(e.B_Adiciona); }));
        EXPECT_DOUBLE_EQ(e.quantidade_pedido, 0);
        EXPECT_TRUE(gravou);
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Criterios, AutomaticRowsAndFifoItemsRefuseManualCriteria) {
    item(11, 20);
    criterio(1, 11, 5, "P", 1);
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        // Answering Yes does not let the change through: the handler still stops, and so does the
        // deletion below. The count of 1 confirms that the automatic row survived both.
        dialogs.Answer(ui::mrYes, kMsgCriterioAutomaticoAlterar.texto);
        EXPECT_FALSE(roda([&] { e.b_alteraClick(e.B_Altera); }));
        dialogs.Answer(ui::mrYes, kMsgCriterioAutomaticoExcluir.texto);
        EXPECT_FALSE(roda([&] { e.B_ExcluiClick(e.B_Exclui); }));
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.CRITERIO_EXPEDICAO")), 1);
    });
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CAMPANHA_FIFO (ID_CAMPANHA_FIFO, CODIGO_EMPRESA, DESCRICAO) "
                        "VALUES (3, 1, 'Giro')"));
    // The refusal now comes from the item's campaign, not from the row. That is why this half
    // tries to add, which the automatic row by itself does not forbid in the first half.
    exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO SET ID_CAMPANHA_FIFO = 3"));
    delete form;
    form = nullptr;
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        dialogs.Answer(ui::mrYes, kMsgCriterioCampanhaFIFO.texto);
        EXPECT_FALSE(roda([&] { e.b_adicionaClick(e.B_Adiciona); }));
    });
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(modal.Pending(), 0);
}

// Follows one item from no criterion, through a refused and a saved one, back to none, watching
// the radio buttons at each stage. The kind is a choice only while the item has no rows.
TEST_F(Criterios, DatesLotsAndTheRadioButtons) {
    item(11, 20);
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        // no criterion: the buttons are free, production date checked, dates shown
        EXPECT_TRUE(e.RBDataProducao->Enabled());
        EXPECT_TRUE(e.RBDataProducao->Checked());
        EXPECT_TRUE(e.DBGrid1->ColumnByFieldName(QStringLiteral("DATA_INICIAL"))->Visible);
        EXPECT_FALSE(e.DBGrid1->ColumnByFieldName(QStringLiteral("QUANTIDADE"))->Visible);
        // a final date one day before the initial one is refused
        dialogs.Answer(ui::mrOk, kMsgCriterioDatas.texto);
        bool gravou = true;
        dialogo([](auto& e, auto&) {
            quantidade(e, 5);
            // Only the final date is typed. The initial one is the dialog's default, the pinned
            // 18/03/2026, so 17/03 is a day too early. The quantity of 5 fits in 20 units, which
            // leaves the dates as the sole reason for refusal.
            e.Q_CriterioExpedicao.FieldByName("DATA_FINAL")->SetValue(Variant::FromDate(base::EncodeDate(2026, 3, 17)));
        }, e, &gravou);
        EXPECT_TRUE(roda([&] { e.b_adicionaClick(e.B_Adiciona); }));
        EXPECT_FALSE(gravou);
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.CRITERIO_EXPEDICAO")), 0);
        // validity dates: the first criterion fixes the kind
        e.RbDataValidade->click();
        EXPECT_TRUE(e.RbDataValidade->Checked());
        dialogo([](auto& e, auto&) { quantidade(e, 5); }, e, &gravou);
        EXPECT_TRUE(roda([&] { e.b_adicionaClick(e.B_Adiciona); }));
        EXPECT_TRUE(gravou);
        // The dialog script typed just a quantity, so the 'V' comes from the radio button clicked
        // before it. Both buttons are then locked with validity still checked, which keeps the
        // item's criteria of one kind.
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.CRITERIO_EXPEDICAO WHERE CRITERIO = 'V'")), 1);
        EXPECT_FALSE(e.RBDataProducao->Enabled());
        EXPECT_FALSE(e.RbDataValidade->Enabled());
        EXPECT_TRUE(e.RbDataValidade->Checked());
        // deleting the last criterion frees them again
        dialogs.Answer(ui::mrYes);
        EXPECT_TRUE(roda([&] { e.B_ExcluiClick(e.B_Exclui); }));
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.CRITERIO_EXPEDICAO")), 0);
        EXPECT_TRUE(e.RBDataProducao->Enabled());
        EXPECT_EQ(e.criterio, 1);
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

// The seeded "L" row decides the kind for the new one: the script does not choose it, yet the
// saved row is also an 'L'. 2 + 3 = 5 of 20 units, so the missing number is what gets the first
// attempt refused.
TEST_F(Criterios, LotCriterionNeedsItsNumber) {
    item(11, 20);
    criterio(1, 11, 2, "L");
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        // a lot criterion leaves both date buttons unchecked and shows the quantity column
        EXPECT_FALSE(e.RBDataProducao->Checked());
        EXPECT_FALSE(e.RbDataValidade->Checked());
        EXPECT_TRUE(e.DBGrid1->ColumnByFieldName(QStringLiteral("QUANTIDADE"))->Visible);
        EXPECT_FALSE(e.DBGrid1->ColumnByFieldName(QStringLiteral("DATA_INICIAL"))->Visible);
        dialogs.Answer(ui::mrOk, kMsgCriterioLote.texto);
        bool gravou = true;
        dialogo([](auto& e, auto& c) {
            // With the lot kind the dialog hides its date panel, so the user cannot see or correct
            // the dates it filled in.
            EXPECT_FALSE(c.pnlData->Visible());
            quantidade(e, 3);
        }, e, &gravou);
        EXPECT_TRUE(roda([&] { e.b_adicionaClick(e.B_Adiciona); }));
        EXPECT_FALSE(gravou);
        dialogo([](auto& e, auto&) {
            quantidade(e, 3);
            e.Q_CriterioExpedicao.FieldByName("NUMERO_LOTE")->SetAsString(QStringLiteral("L-7"));
        }, e, &gravou);
        EXPECT_TRUE(roda([&] { e.b_adicionaClick(e.B_Adiciona); }));
        EXPECT_TRUE(gravou);
    });
    // the dates the dialog defaulted are not kept for a lot
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.CRITERIO_EXPEDICAO WHERE NUMERO_LOTE = 'L-7' AND CRITERIO = 'L' "
                                   "AND DATA_INICIAL IS NULL AND DATA_FINAL IS NULL")),
              1);
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Criterios, ShippedItemKeepsOnlyTheGrid) {
    item(11, 20);
    // A lot row for the item is what marks it as shipped for the editor; here it covers all 20
    // units. It has to exist before the editor opens, because the controls are checked without any
    // further step.
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE) "
                        "VALUES (1, 11, 20)"));
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        // The list type is spelled out so that pointers to the various control classes convert to
        // the common base. The control's name is added to the failure text, since the loop would
        // otherwise not tell which one was left enabled.
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{e.DBCheckBox1, e.DBEdit9, e.b_OrdemVenda,
                                                                    e.dbedtDestinoAbate, e.btnDestinoAbate, e.B_Adiciona,
                                                                    e.B_Altera, e.B_Exclui})
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        EXPECT_TRUE(e.DBGrid1->Enabled());
    });
}

// The two updates make optional parts of the tab appear: the employee's permission shows the panel
// that switches validation off, and the product's classification shows the destination field.
// Without them both are hidden, as the test of the missing right shows.
TEST_F(Criterios, SalesOrderValidationAndDestinationMarket) {
    exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET PERMITE_DESATIVAR_VALIDACAO = 1"));
    exec(QStringLiteral("UPDATE TORQA_VEN.PRODUTO SET TIPO_CLASSIFICACAO = 'CCO' WHERE SEQUENCIAL_PRODUTO = 1"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO) VALUES (5, 'Contrato Sul')"));
    exec(QStringLiteral("INSERT INTO TORQA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO, ATIVO) VALUES (1, 'Europa', 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO, ATIVO) VALUES (2, 'Antigo', 0)"));
    item(11, 20);
    editor(false, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_FALSE(e.pnlDesativarValidacao->isHidden());
        EXPECT_FALSE(e.dbedtDestinoAbate->isHidden());
        // Reads the order detail's dataset anew at each call, so the checks see what the editor
        // wrote into the item row and not the text of a control.
        auto campo = [&](const char* n) { return d.Q_Item_Pedido.FieldByName(n)->Value(); };
        d.Q_Item_Pedido.FieldByName("ID_ORDEM_VENDA")->SetAsFloat(5);
        // Setting the field from code moves no focus, so the exit handler is called by hand. It
        // looks up the description for the key 5.
        e.DBEdit9Exit(e.DBEdit9);
        EXPECT_EQ(campo("DESC_ORDEM_VENDA").toString(), "Contrato Sul");
        // switching the validation off clears the sales order and locks it
        e.DBCheckBox2->SetChecked(true);
        EXPECT_TRUE(campo("ID_ORDEM_VENDA").isNull());
        EXPECT_FALSE(e.DBEdit9->Enabled());
        e.DBCheckBox2->SetChecked(false);
        EXPECT_TRUE(e.DBEdit9->Enabled());
        // an inactive destination is refused and cleared; an active one is named
        d.Q_Item_Pedido.FieldByName("ID_DESTINO_ABATE")->SetAsFloat(2);
        dialogs.Answer(ui::mrOk, kMsgDestinoAbateInvalido.texto);
        // Destination 2 exists but has ATIVO 0, so being found in the table is not enough. The
        // handler also empties the field, and the valid key 1 is then typed into a clean row.
        EXPECT_FALSE(roda([&] { e.dbedtDestinoAbateExit(e.dbedtDestinoAbate); }));
        EXPECT_TRUE(campo("ID_DESTINO_ABATE").isNull());
        d.Q_Item_Pedido.FieldByName("ID_DESTINO_ABATE")->SetAsFloat(1);
        EXPECT_TRUE(roda([&] { e.dbedtDestinoAbateExit(e.dbedtDestinoAbate); }));
        EXPECT_EQ(campo("DESCRICAO_DESTINO_ABATE").toString(), "Europa");
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Criterios, TabHiddenForUsersWithoutTheRight) {
    // Takes back the right that SetUp granted. It must come before the editor opens, which is when
    // the visible tabs are checked.
    exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZA_CRITERIO_EXPEDICAO = 0"));
    item(11, 20);
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_FALSE(e.TabSheet2->TabVisible());
        EXPECT_TRUE(e.TabSheet1->TabVisible());
        EXPECT_TRUE(e.pnlDesativarValidacao->isHidden());
        EXPECT_TRUE(e.dbedtDestinoAbate->isHidden());  // not a slaughter-classified product
    });
}

}  // namespace

namespace {

// A criterion row carries its item's key, so adding one to a new item first saves the item. Here
// nothing is filled in, the save fails, and the click must stop there, leaving both tables empty.
TEST_F(Criterios, NewItemIsSavedBeforeItsCriterion) {
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        // an item that cannot be saved opens no dialog and writes nothing
        dialogs.Answer(ui::mrOk);
        EXPECT_FALSE(roda([&] { e.b_adicionaClick(e.B_Adiciona); }));
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.CRITERIO_EXPEDICAO")), 0);
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO")), 0);
        EXPECT_EQ(modal.Pending(), 0);
        (void)d;
    });
}

}  // namespace

// ------------------------------------------------------------------ the export tab

namespace {

using TDialogoExportacao = TF_DigitacaoPedidoDetalheProdutoExportacao;

// Adds export data on top of the criterion fixture to reuse its form handling and helpers.
// Deriving does not run the Criterios tests again, since TEST_F registers a test only for the
// fixture it names.
class Exportacao : public Criterios {
protected:
    void SetUp() override {
        Criterios::SetUp();
        // The statements run in order, with each invoice before its item. Invoices 2 and 3 each
        // miss one condition, so a lookup that checked only the material or only the operation
        // would accept one of them.
        const char* linhas[] = {
            "UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP', VENDA_EXPORTACAO_INDIRETA = 1",
            "INSERT INTO TORQA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (9, 'Frigorífico Norte')",
            // invoice 1 holds the item's material (50) bought for export; 2 the same material
            // bought otherwise; 3 another material bought for export
            "INSERT INTO TORQA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NOTA_ENTRADA, "
            "SERIE, DATA_ENTRADA) VALUES (1, 1, 9, 4410, '1', TO_DATE('02/03/2026', 'DD/MM/YYYY'))",
            "INSERT INTO TORQA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
            "NATUREZA_OPERACAO, QUANTIDADE) VALUES (1, 1, 50, 1501.01, 500)",
            "INSERT INTO TORQA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NOTA_ENTRADA) "
            "VALUES (2, 1, 9, 4411)",
            "INSERT INTO TORQA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
            "NATUREZA_OPERACAO, QUANTIDADE) VALUES (2, 2, 50, 1102, 500)",
            "INSERT INTO TORQA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NOTA_ENTRADA) "
            "VALUES (3, 1, 9, 4412)",
            "INSERT INTO TORQA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
            "NATUREZA_OPERACAO, QUANTIDADE) VALUES (3, 3, 51, 2501, 500)",
        };
        // The supplier's name has an accented letter, so the literals are read as UTF-8; a Latin-1
        // conversion would store a garbled name and break the later comparison of FORNECEDOR.
        for (const char* l : linhas) exec(QString::fromUtf8(l));
    }
    void referencia(int chave, int itemChave, double quantidade) {
        // Both places of %1 are filled by the same argument, so key 2 gives the number 'RE-2'. The
        // row goes straight to the table with invoice 1 and material 50, without the dialog's
        // checks, and an open dataset does not have it until it is read again.
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, "
                            "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE) "
                            "VALUES (%1, %2, 1, 50, %3, 'RE-%1')")
                 .arg(chave)
                 .arg(itemChave)
                 .arg(quantidade));
    }
    // An item of order 1 sold by kilograms.
    void itemQuilos(int chave, double quantidade) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                            "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE) "
                            "VALUES (%1, 1, 1, %2, 20, 'P', 'B')")
                 .arg(chave)
                 .arg(quantidade));
    }
};

// Three openings with one setting changed each time. The indirect-export flag of the category
// decides the group box inside the tab, while the configuration decides the tab itself.
TEST_F(Exportacao, TabByConfigurationAndCategory) {
    itemQuilos(11, 100);
    referencia(1, 11, 100);
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_TRUE(e.tabExportacao->TabVisible());
        EXPECT_FALSE(e.GroupBoxExp->isHidden());
        EXPECT_EQ(e.Q_ItemPedidoExportacao.RecordCount(), 1);
        EXPECT_EQ(e.AdrockDBRadioGroup2->ItemIndex(), 1);  // indirect exports ship by hand
        EXPECT_FALSE(e.AdrockDBRadioGroup2->Enabled());
        // The labels are filled when the page changes, so the handler is called before they are
        // read.
        e.PageControl1Change(e.PageControl1);
        EXPECT_EQ(e.lblpesoexpr->text(), "Quilos");
        EXPECT_EQ(e.lblQuantExpt->text(), "100");
    });
    exec(QStringLiteral("UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_INDIRETA = 0"));
    delete form;
    form = nullptr;
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_TRUE(e.tabExportacao->TabVisible());
        EXPECT_TRUE(e.GroupBoxExp->isHidden());
    });
    // Going by the checks, a 1 in UTILIZA_EXPORTACAO hides the tab; it is the only setting changed
    // since the previous opening, where the tab was visible.
    exec(QStringLiteral("UPDATE TORQA.CONFIG_TORQA SET UTILIZA_EXPORTACAO = 1"));
    delete form;
    form = nullptr;
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_FALSE(e.tabExportacao->TabVisible());
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Exportacao, ReferencesMustAddUpToTheItemsKilograms) {
    itemQuilos(11, 100);
    referencia(1, 11, 60);
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        // The first argument gives the direction of the difference: -1 when the references fall
        // short, as with 60 of 100, and 1 when they exceed the item, as with 60 + 40.001 = 100.001
        // below. One gram too many is already refused.
        dialogs.Answer(ui::mrOk, exportacao::TextoExportadaDiferente(-1, 60, 100));
        EXPECT_FALSE(roda([&] { e.validaQuantidadeExpIndireta(); }));
        // Inserted while the editor is open and without refreshing it. The next message names
        // 100.001, so the check takes its sum from the table and not from the rows the form has
        // loaded.
        referencia(2, 11, 40.001);
        dialogs.Answer(ui::mrOk, exportacao::TextoExportadaDiferente(1, 100.001, 100));
        EXPECT_FALSE(roda([&] { e.validaQuantidadeExpIndireta(); }));
        // saving is refused the same way
        dialogs.Answer(ui::mrOk, exportacao::TextoExportadaDiferente(1, 100.001, 100));
        EXPECT_FALSE(roda([&] { e.B_GravaClick(e.B_Grava); }));
        exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO_EXPORTACAO SET QUANTIDADE_EXPORTADA = 40 WHERE ID_ITEM_PEDIDO_EXPORTACAO = 2"));
        EXPECT_TRUE(roda([&] { e.validaQuantidadeExpIndireta(); }));
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Exportacao, UnitsWithAFourDecimalAverageWeightCanAddUp) {
    // 2.2 units of 1.234 kg: 2.7148 kg, met by references stored to the gram
    item(11, 2.2, QStringLiteral("PESO_MEDIO_ESTOQUE"), QStringLiteral("1.234"));
    referencia(1, 11, 2.715);
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        // The exact product 2.7148 and the stored 2.715 differ by 0.0002, less than half a gram,
        // so they must count as equal. A plain comparison would refuse an item that no reference
        // in whole grams could ever match.
        EXPECT_TRUE(roda([&] { e.validaQuantidadeExpIndireta(); }));
        e.PageControl1Change(e.PageControl1);
        EXPECT_EQ(e.lblpesoexpr->text(), "Unidade");
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Exportacao, AReferenceNeedsAnExportInvoiceOfTheMaterialAndItsNumber) {
    itemQuilos(11, 100);
    referencia(1, 11, 100);
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalheProdutoExportacao"), [&](ui::TForm& f) {
            auto& c = dynamic_cast<TDialogoExportacao&>(f);
            EXPECT_EQ(c.Caption(), "Detalhe Itens Exportação");
            db::TQuery& q = e.Q_ItemPedidoExportacao;
            // The new row already carries the item's material and key when the dialog opens. The
            // invoice check relies on that material, so it is confirmed before any invoice is
            // tried.
            EXPECT_DOUBLE_EQ(q.FieldByName("CODIGO_MATERIAL")->AsFloat(), 50);
            EXPECT_DOUBLE_EQ(q.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat(), 11);
            // bought otherwise, or another material: refused
            for (int nota : {2, 3}) {
                q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(nota);
                dialogs.Answer(ui::mrOk, kMsgExportacaoNotaInvalida.texto);
                EXPECT_FALSE(roda([&] { c.DBEditnotaExit(c.DBEditnota); })) << nota;
            }
            q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(1);
            // Invoice 1 meets both conditions, and the handler fills in the supplier and the
            // invoice's own number, 4410, which is different from the key 1 that was typed.
            EXPECT_TRUE(roda([&] { c.DBEditnotaExit(c.DBEditnota); }));
            EXPECT_EQ(q.FieldByName("FORNECEDOR")->AsString(), "9 - Frigorífico Norte");
            EXPECT_DOUBLE_EQ(q.FieldByName("NOTA_ENTRADA")->AsFloat(), 4410);
            // no R.E. is refused before the quantity is looked at; then a quantity of 0
            dialogs.Answer(ui::mrOk, kMsgExportacaoSemRE.texto);
            EXPECT_FALSE(roda([&] { c.B_GravaClick(c.B_Grava); }));
            q.FieldByName("NUMERO_RE")->SetAsString(QStringLiteral("RE-9"));
            dialogs.Answer(ui::mrOk, kMsgExportacaoQuantidadeZero.texto);
            EXPECT_FALSE(roda([&] { c.B_GravaClick(c.B_Grava); }));
            // The row still has no quantity, so it is dropped before leaving. The count of 1 after
            // the click is the seeded reference alone.
            q.Cancel();
            q.CancelUpdates();
            c.B_Sair->Click();
        });
        EXPECT_TRUE(roda([&] { e.btnincluiNEEXPClick(e.btnincluiNEEXP); }));
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO_EXPORTACAO")), 1);
    });
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(modal.Pending(), 0);
}

TEST_F(Exportacao, TheEditorActivatedAgainStaysOnTheExportPage) {
    // Back from the reference dialog or a message the editor is activated again and sets the
    // tab up again: the user stays on the page he was on.
    itemQuilos(11, 100);
    referencia(1, 11, 60);
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        e.PageControl1->SetActivePage(e.tabExportacao);
        // Activation is simulated by calling the handler, which sets up the tab anew. The page is
        // selected beforehand, because a setup that reset it would send the user away from the
        // references.
        e.FormActivate(&e);
        EXPECT_EQ(e.PageControl1->ActivePage(), e.tabExportacao);
        EXPECT_FALSE(e.GroupBoxExp->isHidden());
        EXPECT_EQ(e.Q_ItemPedidoExportacao.RecordCount(), 1);
        // The row is added behind the form, so RecordCount reaches 2 only if activation reads the
        // references again. With it 60 + 40 = 100 and the check passes.
        referencia(2, 11, 40);
        e.FormActivate(&e);
        EXPECT_EQ(e.Q_ItemPedidoExportacao.RecordCount(), 2);
        EXPECT_TRUE(roda([&] { e.validaQuantidadeExpIndireta(); }));
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Exportacao, F3InACodeFieldOpensItsLookupOnce) {
    // The field's key handler clicks the lookup button; the form's own F3 for a field with a
    // lookup button must not open the lookup a second time.
    auto* pesquisa = new TF_PesquisaGlobal5();
    ui::Application()->AdoptForm(pesquisa);
    // The lookup form is reached through this global, so the test creates the form itself and
    // keeps a pointer to cancel it with. The pointer is cleared at the end to keep later tests
    // from using this form.
    F_PesquisaGlobal5 = pesquisa;
    itemQuilos(11, 100);
    referencia(1, 11, 100);
    int vezes = 0;
    // Each call scripts exactly one opening, which counts itself and cancels. It is called right
    // before each key press, so a second opening by the same key would find no script waiting for
    // it.
    const auto conta = [&] {
        modal.Expect(QStringLiteral("F_PesquisaGlobal5"), [&](ui::TForm&) {
            ++vezes;
            pesquisa->B_Cancela->Click();
        });
    };
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        e.show();
        // The key has to travel through the real focus handling, so the window must be shown and
        // active first. Calling the key handler directly would miss the form's own F3 handling,
        // the source of a double opening.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
        e.PageControl1->SetActivePage(e.TabSheet2);
        e.DBEdit9->SetFocus();
        conta();
        QTest::keyClick(e.DBEdit9, Qt::Key_F3);
        EXPECT_EQ(vezes, 1) << "sales order";
        modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalheProdutoExportacao"), [&](ui::TForm& f) {
            auto& c = dynamic_cast<TDialogoExportacao&>(f);
            c.show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
            c.DBEditnota->SetFocus();
            conta();
            QTest::keyClick(c.DBEditnota, Qt::Key_F3);
            // The counter is shared by both fields, so 2 means one opening for the sales order and
            // one for the invoice.
            EXPECT_EQ(vezes, 2) << "entry invoice";
            e.Q_ItemPedidoExportacao.Cancel();
            e.Q_ItemPedidoExportacao.CancelUpdates();
            c.B_Sair->Click();
        });
        // The result is ignored on purpose: the row is cancelled inside the dialog, and only the
        // number of lookups matters here.
        roda([&] { e.btnincluiNEEXPClick(e.btnincluiNEEXP); });
        e.hide();
    });
    EXPECT_EQ(modal.Pending(), 0);
    F_PesquisaGlobal5 = nullptr;
}

}  // namespace
