// The item editor's box and pallet reservations on a fresh ERP database file, opened from the
// order detail with scripted dialogs: what the selection lists (and what it leaves out), the
// search and the ticks, reserving and removing, the pallets' walk over what the item misses,
// a second connection reserving the same box or pallet meanwhile, one transaction per
// confirmation, and a new item saved before its first reservation.
#include "module/orders/editor/ReservaMensagens.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheReservaPallet.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBGrid.h"
#include "tests/module/orders/editor/DetalheFixture.h"

using base::Variant;
using namespace reserva;

namespace {

using TCaixas = TF_DigitacaoPedidoDetalheReservaCaixa;
using TPallets = TF_DigitacaoPedidoDetalheReservaPallet;

class Reservas : public editortest::TelaProduto {
protected:
    void SetUp() override {
        TelaProduto::SetUp();
        base::Clock::Pin(base::EncodeDate(2026, 3, 18) + 0.5);
        exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZA_CRITERIO_EXPEDICAO = 1"));
        // The stock: a cold room open for sale, the company's picking room and a room closed for
        // sale; boxes of product 1 wait 24 hours after production.
        const char* estoque[] = {
            "UPDATE TORQA_VEN.PRODUTO SET TEMPO_INCUBACAO = 24",
            "INSERT INTO TORQA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) VALUES (1, 1, 'Câmaras')",
            "INSERT INTO TORQA_MAT.CAMARA (ID_CAMARA, DESCRICAO, CODIGO, NAO_DISPONIVEL_VENDA) VALUES (1, 'Câmara 01', 'C01', 0)",
            "INSERT INTO TORQA_MAT.CAMARA (ID_CAMARA, DESCRICAO, CODIGO, NAO_DISPONIVEL_VENDA) VALUES (2, 'Separação', 'SEP', 0)",
            "INSERT INTO TORQA_MAT.CAMARA (ID_CAMARA, DESCRICAO, CODIGO, NAO_DISPONIVEL_VENDA) VALUES (3, 'Manutenção', 'C09', 1)",
            "UPDATE TORQA_VEN.PARAMETROS SET ID_CAMARA_SEPARACAO = 2",
            "INSERT INTO TORQA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, ID_CAMARA, DESCRICAO, CODIGO_ALMOXARIFADO) "
            "VALUES (1, 1, 'C01-R1', 1)",
            "INSERT INTO TORQA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, ID_CAMARA, DESCRICAO, CODIGO_ALMOXARIFADO) "
            "VALUES (2, 2, 'SEP-R1', 1)",
            "INSERT INTO TORQA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, ID_CAMARA, DESCRICAO, CODIGO_ALMOXARIFADO) "
            "VALUES (3, 3, 'C09-R1', 1)",
        };
        for (const char* l : estoque) exec(QString::fromUtf8(l));
        pallet(10, 1, "C", 6);  // available
        pallet(20, 1, "I", 6);  // available (in inventory)
        pallet(30, 2, "C", 6);  // in the picking room
        pallet(40, 3, "C", 6);  // in a room closed for sale
        pallet(50, 1, "E", 6);  // shipped
        pallet(60, 1, "C", 2, "SYSDATE - 2 / 24");  // produced two hours ago: still incubating
        pallet(70, 1, "C", 3);  // with an open picking occurrence
        exec(QStringLiteral("INSERT INTO TORQA_VEN.LOTE_SEPARACAO_OCORRENCIA (ID_LOTE_SEPARACAO_OCORRENCIA, ID_PALLET) "
                            "VALUES (1, 70)"));
        // a shipped and a cancelled box on pallet 10
        exec(QStringLiteral("INSERT INTO TORQA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, "
                            "DATA_PRODUCAO, EXPEDIDO, CANCELADO, ID_PALLET) VALUES (1098, 1, 'CX10-8', "
                            "TO_DATE('01/03/2026', 'DD/MM/YYYY'), 1, 0, 10)"));
        exec(QStringLiteral("INSERT INTO TORQA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, "
                            "DATA_PRODUCAO, EXPEDIDO, CANCELADO, ID_PALLET) VALUES (1099, 1, 'CX10-9', "
                            "TO_DATE('01/03/2026', 'DD/MM/YYYY'), 0, 1, 10)"));
    }
    void TearDown() override {
        delete form;
        form = nullptr;
        base::Clock::Reset();
        TelaProduto::TearDown();
    }

    // Pallet `id` at an address with `caixas` boxes of product 1, keyed id * 100 + n and
    // numbered "CX<id>-<n>", produced on the 1st of March (unless `producao` says otherwise).
    void pallet(int id, int endereco, const char* situacao, int caixas,
                const char* producao = "TO_DATE('01/03/2026', 'DD/MM/YYYY')") {
        exec(QStringLiteral("INSERT INTO TORQA_PCP.PALLET (ID_PALLET, SEQUENCIAL_PRODUTO, ID_ENDERECO_ALMOXARIFADO, SITUACAO) "
                            "VALUES (%1, 1, %2, '%3')")
                 .arg(id)
                 .arg(endereco)
                 .arg(QString::fromLatin1(situacao)));
        for (int n = 1; n <= caixas; ++n)
            exec(QStringLiteral("INSERT INTO TORQA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, "
                                "DATA_PRODUCAO, DATA_VALIDADE, EXPEDIDO, CANCELADO, ID_PALLET, QUANTIDADE) VALUES (%1, 1, "
                                "'CX%2-%3', %4, TO_DATE('01/06/2026', 'DD/MM/YYYY'), 0, 0, %2, 1)")
                     .arg(id * 100 + n)
                     .arg(id)
                     .arg(n)
                     .arg(QString::fromLatin1(producao)));
    }

    // The dialog of the next click, played by `tela`.
    template <class D>
    void dialogo(const char* nome, const std::function<void(D&)>& tela) {
        modal.Expect(QString::fromLatin1(nome), [tela](ui::TForm& f) { tela(dynamic_cast<D&>(f)); });
    }
    static void marca(TF_DigitacaoPedidoDetalheReservaSelecao& s, const char* chave, double valor, int marcado = 1) {
        ASSERT_TRUE(s.Q_Selecao.Locate(QString::fromLatin1(chave), Variant::FromFloat(valor))) << valor;
        s.Q_Selecao.Edit();
        s.Q_Selecao.FieldByName("SELECIONADO")->SetAsInteger(marcado);
        s.Q_Selecao.Post();
    }
    static QStringList coluna(const db::TQuery& q, const char* campo) {
        QStringList r;
        for (int row = 1; row <= q.RecordCount(); ++row) r << q.RowValue(row, q.FieldByName(campo)->Index()).toString();
        return r;
    }
    QString reservas(const char* tabela, const char* coluna) {
        QStringList r;
        const ora::ExecResult x = exec(QStringLiteral("SELECT %1 FROM TORQA_VEN.%2 ORDER BY 1")
                                           .arg(QLatin1String(coluna), QLatin1String(tabela)));
        for (const auto& row : x.resultSet.rows) r << row[0].toString();
        return r.join(QLatin1Char(' '));
    }

};

TEST_F(Reservas, TheSelectionListsOnlyAvailableStockAndSearchesByNumber) {
    item(11, 10);
    // a box reserved by another item and a reserved pallet are no longer available
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_RESERVA_CAIXA (ID_ITEM_RESERVA_CAIXA, SEQUENCIAL_ITEM_PEDIDO, "
                        "ID_LOTE_ENTRADA) VALUES (900, 99, 1006)"));
    pallet(80, 1, "C", 2);
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_RESERVA_PALLET (ID_ITEM_RESERVA_PALLET, SEQUENCIAL_ITEM_PEDIDO, "
                        "ID_PALLET, QUANTIDADE_RESERVADA) VALUES (900, 99, 80, 2)"));
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_EQ(e.gbReservas->parentWidget(), e.TabSheet2);
        EXPECT_EQ(e.lblTotalDoITemValor->Caption(), "10");
        EXPECT_EQ(e.lblFaltamValor->Caption(), "10");
        dialogo<TCaixas>("F_DigitacaoPedidoDetalheReservaCaixa", [&](TCaixas& c) {
            EXPECT_EQ(c.Caption(), "Detalhe - Seleção de Caixas");
            EXPECT_TRUE(c.B_Novo->isHidden());
            EXPECT_EQ(c.B_Grava->text(), "&Reservar");
            EXPECT_EQ(c.B_Pesquisa->text(), "&Pesquisar Caixa");
            // pallets 10 (box 6 reserved elsewhere) and 20, by production date then address
            EXPECT_EQ(coluna(c.Q_Selecao, "NUMERO_CAIXA").join(QLatin1Char(' ')),
                      "CX10-1 CX10-2 CX10-3 CX10-4 CX10-5 CX20-1 CX20-2 CX20-3 CX20-4 CX20-5 CX20-6");
            c.Word_Search->SetText(QStringLiteral("X20-"));
            ui::Word enter = ui::VK_RETURN;
            c.Word_SearchKeyDown(c.Word_Search, enter, {});
            EXPECT_EQ(c.Q_Selecao.RecordCount(), 6);
            // a typed quote or percent sign is only text
            c.Word_Search->SetText(QStringLiteral("%' OR '1'='1"));
            c.B_PesquisaClick(c.B_Pesquisa);
            EXPECT_EQ(c.Q_Selecao.RecordCount(), 0);
            c.Word_Search->SetText(QStringLiteral("  "));
            c.B_PesquisaClick(c.B_Pesquisa);
            EXPECT_EQ(c.Q_Selecao.RecordCount(), 11);
            c.b_SelecionarTodosClick(c.b_SelecionarTodos);
            EXPECT_EQ(c.Marcados().size(), 11u);
            c.b_DesmarcarTodosClick(c.b_DesmarcarTodos);
            EXPECT_TRUE(c.Marcados().empty());
            // only the rows the grid shows under its own filter
            c.cxGridSelecao->SetColumnFilter(c.cxGridSelecao->ColumnByFieldName(QStringLiteral("ID_PALLET")),
                                             {QStringLiteral("20")});
            c.b_SelecionarTodosClick(c.b_SelecionarTodos);
            EXPECT_EQ(c.Marcados().size(), 6u);
            c.cxGridSelecao->ClearFilters();
            c.b_DesmarcarTodosClick(c.b_DesmarcarTodos);
            EXPECT_TRUE(c.Marcados().empty());
            // Enter does not move on in this dialog
            ui::TKeyChar k('\r');
            c.FormKeyPress(&c, k);
            c.B_Sair->Click();
        });
        e.btnReservaCaixaClick(e.btnReservaCaixa);
        dialogo<TPallets>("F_DigitacaoPedidoDetalheReservaPallet", [&](TPallets& p) {
            EXPECT_EQ(p.Caption(), "Detalhe - Seleção de Pallet");
            EXPECT_EQ(coluna(p.Q_Selecao, "ID_PALLET").join(QLatin1Char(' ')), "10 20");
            EXPECT_EQ(coluna(p.Q_Selecao, "QUANTIDADE").join(QLatin1Char(' ')), "5 6");
            p.Word_Search->SetText(QStringLiteral("2"));
            p.B_PesquisaClick(p.B_Pesquisa);
            EXPECT_EQ(coluna(p.Q_Selecao, "ID_PALLET").join(QLatin1Char(' ')), "20");
            p.B_Sair->Click();
        });
        e.btnReservaPalletClick(e.btnReservaPallet);
    });
    EXPECT_EQ(modal.Pending(), 0);
}

TEST_F(Reservas, BoxesReservedAndRemovedWithTheFigures) {
    item(11, 10);
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        // No to the confirmation changes nothing
        dialogo<TCaixas>("F_DigitacaoPedidoDetalheReservaCaixa", [&](TCaixas& c) {
            marca(c, "ID_LOTE_ENTRADA", 1001);
            dialogs.Answer(ui::mrNo, kMsgIncluiCaixas.texto);
            c.B_GravaClick(c.B_Grava);
            EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_RESERVA_CAIXA")), 0);
            c.B_Sair->Click();
        });
        e.btnReservaCaixaClick(e.btnReservaCaixa);
        dialogo<TCaixas>("F_DigitacaoPedidoDetalheReservaCaixa", [&](TCaixas& c) {
            marca(c, "ID_LOTE_ENTRADA", 1001);
            marca(c, "ID_LOTE_ENTRADA", 2003);
            dialogs.Answer(ui::mrYes, kMsgIncluiCaixas.texto);
            c.B_GravaClick(c.B_Grava);
            EXPECT_EQ(c.ModalResult(), ui::mrOk);
        });
        e.btnReservaCaixaClick(e.btnReservaCaixa);
        EXPECT_EQ(reservas("ITEM_RESERVA_CAIXA", "ID_LOTE_ENTRADA"), "1001 2003");
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_RESERVA_CAIXA WHERE SEQUENCIAL_ITEM_PEDIDO = 11 AND "
                                       "USUARIO_RESERVA = USER AND DATA_RESERVA BETWEEN SYSDATE - 1 / 24 AND SYSDATE")),
                  2);
        EXPECT_EQ(e.lblFaltamValor->Caption(), "08");
        EXPECT_EQ(coluna(e.Q_ReservaCaixa, "ID_PALLET").join(QLatin1Char(' ')), "10 20");
        EXPECT_EQ(coluna(e.Q_ReservaCaixa, "CAMARA_DESCRICAO").join(QLatin1Char(' ')), "Câmara 01 Câmara 01");
        // boxes beyond the item's quantity: "Faltam:" stops at 0
        dialogo<TCaixas>("F_DigitacaoPedidoDetalheReservaCaixa", [&](TCaixas& c) {
            EXPECT_EQ(c.Q_Selecao.RecordCount(), 10);
            c.b_SelecionarTodosClick(c.b_SelecionarTodos);
            dialogs.Answer(ui::mrYes, kMsgIncluiCaixas.texto);
            c.B_GravaClick(c.B_Grava);
        });
        e.btnReservaCaixaClick(e.btnReservaCaixa);
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_RESERVA_CAIXA")), 12);
        EXPECT_EQ(e.lblFaltamValor->Caption(), "0");
        // removing the current box: No keeps it, Yes removes it
        ASSERT_TRUE(e.Q_ReservaCaixa.Locate(QStringLiteral("ID_LOTE_ENTRADA"), Variant::FromFloat(2003)));
        dialogs.Answer(ui::mrNo, kMsgExcluiCaixa.texto);
        e.btnExcluiReservaCaixaClick(e.btnExcluiReservaCaixa);
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_RESERVA_CAIXA")), 12);
        dialogs.Answer(ui::mrYes, kMsgExcluiCaixa.texto);
        e.btnExcluiReservaCaixaClick(e.btnExcluiReservaCaixa);
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_RESERVA_CAIXA WHERE ID_LOTE_ENTRADA = 2003")), 0);
        EXPECT_EQ(e.Q_ReservaCaixa.RecordCount(), 11);
    });
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(modal.Pending(), 0);
}

TEST_F(Reservas, PalletsOfSixAndSixForTenUnits) {
    item(11, 10);
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        dialogo<TPallets>("F_DigitacaoPedidoDetalheReservaPallet", [&](TPallets& p) {
            EXPECT_EQ(coluna(p.Q_Selecao, "QUANTIDADE").join(QLatin1Char(' ')), "6 6");
            p.b_SelecionarTodosClick(p.b_SelecionarTodos);
            dialogs.Answer(ui::mrYes, kMsgIncluiPallets.texto);
            p.B_GravaClick(p.B_Grava);
        });
        e.btnReservaPalletClick(e.btnReservaPallet);
        EXPECT_EQ(reservas("ITEM_RESERVA_PALLET", "ID_PALLET || ':' || QUANTIDADE_RESERVADA"), "10:6 20:4");
        EXPECT_EQ(e.lblFaltamValor->Caption(), "0");
        // what each pallet holds of the product (its shipped and cancelled boxes counted)
        EXPECT_EQ(coluna(e.Q_ReservaPallet, "QUANTIDADE").join(QLatin1Char(' ')), "8 6");
        EXPECT_EQ(coluna(e.Q_ReservaPallet, "QUANTIDADE_RESERVADA").join(QLatin1Char(' ')), "6 4");
        // with nothing missing, reserving pallets inserts nothing
        pallet(90, 1, "C", 6);
        dialogo<TPallets>("F_DigitacaoPedidoDetalheReservaPallet", [&](TPallets& p) {
            EXPECT_EQ(coluna(p.Q_Selecao, "ID_PALLET").join(QLatin1Char(' ')), "90");
            p.b_SelecionarTodosClick(p.b_SelecionarTodos);
            dialogs.Answer(ui::mrYes, kMsgIncluiPallets.texto);
            p.B_GravaClick(p.B_Grava);
        });
        e.btnReservaPalletClick(e.btnReservaPallet);
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_RESERVA_PALLET")), 2);
        // removing pallet 20 leaves 4 missing
        ASSERT_TRUE(e.Q_ReservaPallet.Locate(QStringLiteral("ID_PALLET"), Variant::FromFloat(20)));
        dialogs.Answer(ui::mrYes, kMsgExcluiPallet.texto);
        e.btnExcluiReservaPalletClick(e.btnExcluiReservaPallet);
        EXPECT_EQ(reservas("ITEM_RESERVA_PALLET", "ID_PALLET"), "10");
        EXPECT_EQ(e.lblFaltamValor->Caption(), "04");
    });
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(modal.Pending(), 0);
}

// Another user, on a connection of their own, reserves a box and a pallet after this user's
// lists were read: this confirmation reserves the rest and names what it refused.
TEST_F(Reservas, ASecondConnectionReservingTheSameStockMeanwhile) {
    item(11, 10);
    item(12, 10);
    std::unique_ptr<ora::Session> outra = erp->open(session->user());
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        dialogo<TCaixas>("F_DigitacaoPedidoDetalheReservaCaixa", [&](TCaixas& c) {
            marca(c, "ID_LOTE_ENTRADA", 1001);
            marca(c, "ID_LOTE_ENTRADA", 1002);
            outra->execute(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_RESERVA_CAIXA (ID_ITEM_RESERVA_CAIXA, "
                                          "SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA) VALUES (900, 12, 1002)"));
            dialogs.Answer(ui::mrYes, kMsgIncluiCaixas.texto);
            dialogs.Answer(ui::mrOk, kMsgCaixasRecusadas.texto.arg(QStringLiteral("CX10-2")));
            c.B_GravaClick(c.B_Grava);
        });
        e.btnReservaCaixaClick(e.btnReservaCaixa);
        EXPECT_EQ(reservas("ITEM_RESERVA_CAIXA", "SEQUENCIAL_ITEM_PEDIDO || ':' || ID_LOTE_ENTRADA"), "11:1001 12:1002");
        EXPECT_EQ(e.lblFaltamValor->Caption(), "09");
        // pallet 20 taken by the other user: pallet 10 gives its 4 free boxes and nothing more
        dialogo<TPallets>("F_DigitacaoPedidoDetalheReservaPallet", [&](TPallets& p) {
            EXPECT_EQ(coluna(p.Q_Selecao, "ID_PALLET").join(QLatin1Char(' ')), "10 20");
            p.b_SelecionarTodosClick(p.b_SelecionarTodos);
            outra->execute(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_RESERVA_PALLET (ID_ITEM_RESERVA_PALLET, "
                                          "SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, QUANTIDADE_RESERVADA) VALUES (900, 12, 20, 6)"));
            dialogs.Answer(ui::mrYes, kMsgIncluiPallets.texto);
            dialogs.Answer(ui::mrOk, kMsgPalletsRecusados.texto.arg(QStringLiteral("20")));
            p.B_GravaClick(p.B_Grava);
        });
        e.btnReservaPalletClick(e.btnReservaPallet);
        EXPECT_EQ(reservas("ITEM_RESERVA_PALLET", "SEQUENCIAL_ITEM_PEDIDO || ':' || ID_PALLET || ':' || QUANTIDADE_RESERVADA"),
                  "11:10:4 12:20:6");
        EXPECT_EQ(e.lblFaltamValor->Caption(), "05");
        // a box of pallet 10 reserved meanwhile changes what the pallet holds: refused
        pallet(90, 1, "C", 6);
        dialogo<TPallets>("F_DigitacaoPedidoDetalheReservaPallet", [&](TPallets& p) {
            marca(p, "ID_PALLET", 90);
            outra->execute(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_RESERVA_CAIXA (ID_ITEM_RESERVA_CAIXA, "
                                          "SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA) VALUES (901, 12, 9001)"));
            dialogs.Answer(ui::mrYes, kMsgIncluiPallets.texto);
            dialogs.Answer(ui::mrOk, kMsgPalletsRecusados.texto.arg(QStringLiteral("90")));
            p.B_GravaClick(p.B_Grava);
        });
        e.btnReservaPalletClick(e.btnReservaPallet);
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_RESERVA_PALLET WHERE ID_PALLET = 90")), 0);
    });
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(modal.Pending(), 0);
}

// A database error on the second box undoes the first: one confirmation, one transaction; the
// box dialog stays open and the error goes on.
TEST_F(Reservas, AFailedInsertUndoesTheWholeConfirmation) {
    item(11, 10);
    exec(QStringLiteral("CREATE OR REPLACE TRIGGER TORQA_VEN.TG_RECUSA_RESERVA BEFORE INSERT ON TORQA_VEN.ITEM_RESERVA_CAIXA "
                        "FOR EACH ROW BEGIN IF :NEW.ID_LOTE_ENTRADA = 1002 THEN "
                        "RAISE_APPLICATION_ERROR(-20001, 'Caixa em inventário'); END IF; END;"));
    editor(false, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        dialogo<TCaixas>("F_DigitacaoPedidoDetalheReservaCaixa", [&](TCaixas& c) {
            marca(c, "ID_LOTE_ENTRADA", 1001);
            marca(c, "ID_LOTE_ENTRADA", 1002);
            dialogs.Answer(ui::mrYes, kMsgIncluiCaixas.texto);
            EXPECT_THROW(c.B_GravaClick(c.B_Grava), base::EDatabaseError);
            EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_RESERVA_CAIXA")), 0);
            EXPECT_EQ(c.ModalResult(), ui::mrNone);
            c.B_Sair->Click();
        });
        e.btnReservaCaixaClick(e.btnReservaCaixa);
        EXPECT_EQ(e.lblFaltamValor->Caption(), "10");
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

// A new item is saved before its first reservation, so leaving the editor without saving again
// leaves no reservation of an item that was never stored; an item that cannot be saved opens
// no dialog and writes nothing.
TEST_F(Reservas, ANewItemIsSavedBeforeItsReservations) {
    editor(true, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        dialogs.Answer(ui::mrOk);
        EXPECT_FALSE(roda([&] { e.btnReservaCaixaClick(e.btnReservaCaixa); }));
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO")), 0);
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_RESERVA_CAIXA")), 0);
        EXPECT_EQ(modal.Pending(), 0);
    });
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        d.Q_Item_Pedido.FieldByName("CODIGO_PRODUTO")->SetAsString(QStringLiteral("1001"));
        ASSERT_TRUE(roda([&] { e.Codigo_ProdutoExit(e.Codigo_Produto); }));
        d.Q_Item_Pedido.FieldByName("QUANTIDADE")->SetAsFloat(10);
        d.Q_Item_Pedido.FieldByName("VALOR_UNITARIO")->SetAsFloat(12.5);
        dialogo<TCaixas>("F_DigitacaoPedidoDetalheReservaCaixa", [&](TCaixas& c) {
            EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO WHERE QUANTIDADE = 10")), 1);
            marca(c, "ID_LOTE_ENTRADA", 1001);
            dialogs.Answer(ui::mrYes, kMsgIncluiCaixas.texto);
            c.B_GravaClick(c.B_Grava);
        });
        EXPECT_TRUE(roda([&] { e.btnReservaCaixaClick(e.btnReservaCaixa); }));
    });
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_RESERVA_CAIXA R WHERE EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I "
                                   "WHERE I.SEQUENCIAL_ITEM_PEDIDO = R.SEQUENCIAL_ITEM_PEDIDO AND I.QUANTIDADE = 10)")),
              1);
    EXPECT_EQ(dialogs.Pending(), 0);
}

}  // namespace
