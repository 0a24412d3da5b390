// The order list's commands on a fresh ERP database: the card side of a cancellation against a
// scripted card client, the cancellation dialog, the questions of "&Cancela", moving an
// order and the removal routines.
#include "module/orders/list/PedidoComandosMensagens.h"
#include "module/orders/list/PedidoComandosRegras.h"
#include "module/orders/list/PedidoListaRegras.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "module/orders/list/U_DigitacaoPedidoCancelamento.h"
#include "module/orders/list/U_DigitacaoPedidoMover.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DBControls.h"
#include "tests/module/framework/ErpFixture.h"
#include "tests/module/orders/list/CartaoFalso.h"

using namespace pedidos;
using base::Variant;
using pedidostest::FabricaCartaoFalsa;

namespace {

// ------------------------------------------------------------------ the card side, without a screen

TEST(CancelaCartao, CardPathsAgainstTheCallsMade) {
    // Each row describes an order, the scripted answers of the card client and the expected
    // outcome. The order of the calls matters: the payments are queried only when no order number
    // is stored, the void comes next and the link is deleted last, so a refusal stops whatever
    // would follow it.
    struct Caso {
        const char* nome;
        const char* tipo;
        int integracao;        // -1: null
        const char* idLink;
        const char* orderNumber;
        // "A" leads to a void and "C" means it has already been done. In the two retry rows the
        // void is scripted to be refused, so calling it anyway would show up as an error.
        const char* situacao;  // the card state read before the void
        const char* consulta;  // answer of the payments query
        const char* cancela;
        const char* exclui;
        const char* json;
        // Name of the call in which the client throws instead of answering; the exception's text
        // must end up in the same message form as a refusal.
        const char* lancaEm;
        const char* chamadas;
        const char* erro;      // empty: no failure
        // For rows with an error this is the starting value of `resultado`, because CancelaCartao
        // throws and returns nothing.
        TCancelamentoCartao resultado;
    };
    // The order number sits inside an "orders" array here. The dialog test further down uses an
    // object with the number at the top level, so both shapes must be understood.
    const char* pago = R"({"orders":[{"orderNumber":"ord-9","payment":{"status":"Paid"}}]})";
    const Caso casos[] = {
        {"boleto", "BO", -1, "lnk", "", "", "OK", "OK", "OK", "", "", "", "", TCancelamentoCartao::Segue},
        {"card not integrated", "CT", 0, "lnk", "", "", "OK", "OK", "OK", "", "", "", "", TCancelamentoCartao::NaoIntegrada},
        {"card without species setup", "CT", -1, "", "", "", "OK", "OK", "OK", "", "", "", "", TCancelamentoCartao::NaoIntegrada},
        {"no link", "CT", 1, "", "", "", "OK", "OK", "OK", "", "", "", "", TCancelamentoCartao::Segue},
        {"stored order number", "CT", 1, "lnk", "ord-1", "A", "OK", "OK", "OK", "", "",
         "CancelarTransacao,ExcluirLinkPagamento", "", TCancelamentoCartao::Segue},
        {"order number from the payments", "CT", 1, "lnk", "", "A", "OK", "OK", "OK", pago, "",
         "ConsultarPagamentoIDLink,CancelarTransacao,ExcluirLinkPagamento", "", TCancelamentoCartao::Segue},
        {"nothing paid", "CT", 1, "lnk", "", "", "OK", "OK", "OK", R"({"links":[]})", "",
         "ConsultarPagamentoIDLink,ExcluirLinkPagamento", "", TCancelamentoCartao::Segue},
        {"payments query failed", "CT", 1, "lnk", "", "", "Link não encontrado", "OK", "OK", "", "",
         "ConsultarPagamentoIDLink", "Erro cancelamento Cielo (ConsultarPagamentoIDLink) \rLink não encontrado",
         TCancelamentoCartao::Segue},
        {"void refused", "CT", 1, "lnk", "ord-1", "A", "OK", "Transação negada", "OK", "", "", "CancelarTransacao",
         "Erro cancelamento Cielo (CancelarTransacao) \rTransação negada", TCancelamentoCartao::Segue},
        {"link deletion refused", "CT", 1, "lnk", "ord-1", "A", "OK", "OK", "Link em uso", "", "",
         "CancelarTransacao,ExcluirLinkPagamento", "Erro cancelamento Cielo(ExcluirLinkPagamento) \rLink em uso",
         TCancelamentoCartao::Segue},
        {"retry after a void", "CT", 1, "lnk", "ord-1", "C", "OK", "A Transação já está cancelado no sistema Cielo, Verifique.",
         "OK", "", "", "ExcluirLinkPagamento", "", TCancelamentoCartao::Segue},
        {"retry after a void, number from the payments", "CT", 1, "lnk", "", "C", "OK", "recusado", "OK", pago, "",
         "ConsultarPagamentoIDLink,ExcluirLinkPagamento", "", TCancelamentoCartao::Segue},
        {"client throws", "CT", 1, "lnk", "ord-1", "A", "OK", "OK", "OK", "", "CancelarTransacao", "CancelarTransacao",
         "Erro cancelamento Cielo (CancelarTransacao) \rconexão recusada", TCancelamentoCartao::Segue},
    };
    for (const Caso& c : casos) {
        // A new factory for each row, so that calls and clients counted for one case do not add to
        // the next.
        FabricaCartaoFalsa fabrica;
        auto& r = *fabrica.roteiro;
        r.Respostas[QStringLiteral("ConsultarPagamentoIDLink")] = {QString::fromUtf8(c.consulta)};
        r.Respostas[QStringLiteral("CancelarTransacao")] = {QString::fromUtf8(c.cancela)};
        r.Respostas[QStringLiteral("ExcluirLinkPagamento")] = {QString::fromUtf8(c.exclui)};
        r.JsonPagamentos = QString::fromUtf8(c.json);
        r.LancaEm = QString::fromLatin1(c.lancaEm);
        TPedidoCartao p;
        p.TipoEspecie = QString::fromLatin1(c.tipo);
        // Null and 0 are kept apart on the way in, yet for a card both must give NaoIntegrada. A
        // boleto passes with null because its type is not a card.
        p.TipoIntegracaoApi = c.integracao < 0 ? Variant() : Variant::FromInt(c.integracao);
        p.IdLink = QString::fromLatin1(c.idLink);
        p.OrderNumberLink = QString::fromLatin1(c.orderNumber);
        QString erro;
        TCancelamentoCartao resultado = TCancelamentoCartao::Segue;
        try {
            // The card state is passed as a function, not a value, so it can be read when the void
            // is about to happen. An earlier attempt may have changed it since the order was
            // loaded.
            resultado = CancelaCartao(p, QStringLiteral("77"), [&] { return QString::fromLatin1(c.situacao); });
        } catch (const base::Exception& e) {
            erro = e.Message();
        }
        // Comparing the joined names checks which calls were made, how often and in what order,
        // including that none was made when the text is empty.
        EXPECT_EQ(r.Chamadas.join(QLatin1Char(',')), QString::fromLatin1(c.chamadas)) << c.nome;
        EXPECT_EQ(erro, QString::fromUtf8(c.erro)) << c.nome;
        EXPECT_EQ(resultado, c.resultado) << c.nome;
        EXPECT_EQ(r.Vivos, 0) << c.nome;  // every client freed
        // At least as many clients as calls. A case without calls may have created none, so
        // equality with a fixed number is not required.
        EXPECT_EQ(r.Clientes >= r.Chamadas.size(), true) << c.nome;
    }
}

// Each call removes one obstacle from the one before. The first has a load list, is cancelled and
// has 0 as its last argument, and the load list wins; with none left the answer is an empty
// string, which means the order may be moved.
TEST(RecusaMover, LoadListThenCancelledThenOpen) {
    EXPECT_EQ(RecusaMover(Variant::FromInt(40), QStringLiteral("CANCELADO"), 0), kMsgMoverRomaneio.arg(40));
    EXPECT_EQ(RecusaMover(Variant(), QStringLiteral("CANCELADO"), 0), kMsgMoverCancelado);
    EXPECT_EQ(RecusaMover(Variant(), QStringLiteral("ABERTO"), 0), kMsgMoverAberto);
    EXPECT_EQ(RecusaMover(Variant(), QStringLiteral("ABERTO"), 1), QString());
}

// ------------------------------------------------------------------ on the database

class PedidoComandos : public frameworktest::ErpTest {
protected:
    // Seeds the data that the tests share, with fixed keys they refer to directly: companies 1 to
    // 3, reasons 1 and 5 and charge species 1 to 3.
    void SetUp() override {
        ErpTest::SetUp();
        // The row belongs to the connected database user through USER, and its flags allow
        // viewing, changing and cancelling orders, which the list's buttons depend on.
        exec(QStringLiteral("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE, "
                            "VISUALIZAR_PEDIDOS, VISUALIZA_PEDIDOS_USUARIO, ALTERAR_PEDIDOS, CANCELAR_PEDIDO) "
                            "VALUES (1, 'Host', USER, 900, 1, 0, 1, 1)"));
        exec(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, "
                            "PESO_BRUTO) VALUES (1, 'P1', 'Picanha', 2, 2.5)"));
        exec(QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')"));
        exec(QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Filial Sul')"));
        exec(QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Filial Norte')"));
        // '*' grants the company to every user. Company 3 gets no such row, so it must not appear
        // as a destination when an order is moved.
        exec(QStringLiteral("INSERT INTO TORQA.USUARIO_EMPRESA (CODIGO_EMPRESA, USERNAME) VALUES (1, '*')"));
        exec(QStringLiteral("INSERT INTO TORQA.USUARIO_EMPRESA (CODIGO_EMPRESA, USERNAME) VALUES (2, '*')"));
        // Reason 1 is the automatic one, which the dialog must leave out of its list; reason 5 is
        // the one the tests choose.
        exec(QStringLiteral("INSERT INTO TORQA_VEN.MOTIVO_CANCELAMENTO (SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO) "
                            "VALUES (1, 'Automático')"));
        exec(QStringLiteral("INSERT INTO TORQA_VEN.MOTIVO_CANCELAMENTO (SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO) "
                            "VALUES (5, 'Desistência')"));
        // Three species for the card rules: a boleto without integration, a card with integration
        // 1 and a card with integration 0, which must be refused.
        exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
                            "TIPO_INTEGRACAO_API) VALUES (1, 'Boleto', 'BO', NULL)"));
        exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
                            "TIPO_INTEGRACAO_API) VALUES (2, 'Cartão', 'CT', 1)"));
        exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
                            "TIPO_INTEGRACAO_API) VALUES (3, 'Cartão balcão', 'CT', 0)"));
        // Moves the sequence on by 50 values. The tests insert orders with keys 1 to 6 by hand,
        // and an order created by a move must not draw one of those again.
        for (int i = 0; i < 50; ++i) exec(QStringLiteral("SELECT TORQA_VEN.SQ_PEDIDO.NEXTVAL FROM DUAL"));
    }
    void TearDown() override {
        // The form is deleted before the base fixture is torn down, because its tables are open on
        // the database that the fixture provides.
        delete form;
        form = nullptr;
        ErpTest::TearDown();
    }

    // A closed order of company 1 with one item (10 kg at 5).
    void pedido(int chave, const QString& colunas = QString(), const QString& valores = QString()) {
        // Extra columns and values are appended with their own comma. For example
        // "SEQUENCIAL_ROMANEIO" and "40" end the two lists with "SITUACAO, SEQUENCIAL_ROMANEIO"
        // and "'A', 40". Both arguments must be given together and in the same order. The key
        // serves as the order number as well.
        exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
                            "CODIGO_CLIENTE, DATA_EMISSAO, FECHADO, SITUACAO%1) VALUES (%2, %2, 1, 10, "
                            "TO_DATE('16/03/2026', 'DD/MM/YYYY'), 1, 'A'%3)")
                 .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas)
                 .arg(chave)
                 .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
        // The item key is ten times the order key, so order 4 gets item 40 and keys do not clash
        // between orders. Ten units at 5 make the total of 50 that the move dialog shows.
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                            "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (%1, %2, 1, 10, 5, 'K')")
                 .arg(chave * 10)
                 .arg(chave));
    }
    QString situacao(int chave) {
        return value(QStringLiteral("SELECT SITUACAO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(chave)).toString();
    }

    // The list on every order of the period, on the order `chave`.
    TF_DigitacaoPedido& lista(int chave) {
        // The form is created on the first call and reused afterwards. A reference kept from an
        // earlier call stays valid, which is why the tests call lista() again just to move to
        // another order.
        if (!form) {
            form = new TF_DigitacaoPedido();
            form->Show();
            // The period is set by hand to the year 2026, because the orders are dated 16/03/2026
            // and a period relative to today would miss them.
            form->ComboPeriodo->SetItemIndex(static_cast<int>(TPeriodo::Personalizado));
            form->Data->SetDate(base::EncodeDate(2026, 1, 1));
            form->DataFinal->SetDate(base::EncodeDate(2026, 12, 31));
        }
        // Searching again picks up rows changed by direct SQL since the last search. The list's
        // commands act on the current row, so the order must be located before a button is
        // clicked.
        form->B_Localiza->Click();
        EXPECT_TRUE(form->MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(chave)));
        return *form;
    }

    // The cancellation dialog, shown modally: chooses the reason and confirms.
    void cancelaCom(int motivo, bool fechaSozinho = true) {
        // Captured by value, as the script runs when the dialog opens, after this function has
        // returned and its arguments are gone.
        modal.Expect(QStringLiteral("F_DigitacaoPedidoCancelamento"), [=](ui::TForm& f) {
            auto& d = static_cast<TF_DigitacaoPedidoCancelamento&>(f);
            d.cmbMotivo->SetKeyValue(Variant::FromInt(motivo));
            d.btnConfirmar->Click();
            // Confirming must close the dialog with mrOk when `fechaSozinho` is true; with false,
            // the dialog must still be without that result.
            EXPECT_EQ(d.ModalResult() == ui::mrOk, fechaSozinho);
        });
    }

    TF_DigitacaoPedido* form = nullptr;
};

TEST_F(PedidoComandos, ReasonListHasTheBlankRowAndNotTheAutomaticReason) {
    pedido(1);
    TF_DigitacaoPedidoCancelamento d;
    d.pedido = 1;
    d.Show();
    // The dialog opens on the blank row, key 0, so the user has to choose a reason deliberately.
    EXPECT_EQ(d.cmbMotivo->KeyValue().toFloat(), 0);
    QStringList motivos;
    for (d.Q_Motivo.First(); !d.Q_Motivo.Eof(); d.Q_Motivo.Next())
        motivos << d.Q_Motivo.FieldByName("SEQUENCIAL_MOTIVO_CANCELAMENTO")->AsString() + QLatin1Char('=') +
                       d.Q_Motivo.FieldByName("DESCRICAO")->AsString();
    EXPECT_EQ(motivos, (QStringList{"0=", "5=Desistência"}));

    // No reason: the warning, and the order stays.
    dialogs.Answer(ui::mrOk, kMsgInformeMotivo);
    // The click ends in EAbort after the warning, which stops the handler before the order is
    // touched.
    EXPECT_THROW(d.btnConfirmar->Click(), base::EAbort);
    EXPECT_EQ(situacao(1), "A");
}

TEST_F(PedidoComandos, CancellationDialogOnCardOrders) {
    // Must be alive before a dialog confirms a card order, since it supplies the scripted client
    // in place of the real card service.
    FabricaCartaoFalsa fabrica;
    // 2: card order with a link, order number from the payments; 3: species not integrated;
    // 4: link deletion fails after the void, then a retry.
    pedido(2, QStringLiteral("ID_ESPECIE_COBRANCA, ID_LINK"), QStringLiteral("2, 'lnk-2'"));
    pedido(3, QStringLiteral("ID_ESPECIE_COBRANCA, ID_LINK"), QStringLiteral("3, 'lnk-3'"));
    pedido(4, QStringLiteral("ID_ESPECIE_COBRANCA, ID_LINK, ORDER_NUMBER_LINK, CARTAO_SITUACAO"),
           QStringLiteral("2, 'lnk-4', 'ord-4', 'A'"));
    // Order 2 has no stored order number, so it has to be read from this answer before the void
    // can be asked for.
    fabrica.roteiro->JsonPagamentos = QStringLiteral(R"({"orderNumber":"ord-2"})");

    // The dialog is shown without running modally, so the test can click, inspect its state after
    // a failure and click again.
    auto dialogo = [](int chave) {
        auto d = std::make_unique<TF_DigitacaoPedidoCancelamento>();
        d->pedido = chave;
        d->Show();
        d->cmbMotivo->SetKeyValue(Variant::FromInt(5));
        return d;
    };
    {
        auto d = dialogo(2);
        d->btnConfirmar->Click();
        EXPECT_TRUE(d->Cancelado());
        EXPECT_EQ(fabrica.roteiro->Chamadas.join(QLatin1Char(',')),
                  "ConsultarPagamentoIDLink,CancelarTransacao,ExcluirLinkPagamento");
        // The status, the reason and the user are read as one string, so a cancellation that
        // forgets the reason or the user fails as well. The user must be the one of the database
        // connection.
        EXPECT_EQ(value(QStringLiteral("SELECT SITUACAO || '|' || SEQUENCIAL_MOTIVO_CANCELAMENTO || '|' || "
                                       "USUARIO_CANCELAMENTO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2"))
                      .toString(),
                  QStringLiteral("C|5|") + value(QStringLiteral("SELECT USER FROM DUAL")).toString());
    }
    {
        // Not integrated: the warning, no card call, nothing cancelled, the dialog open.
        fabrica.roteiro->Chamadas.clear();
        auto d = dialogo(3);
        dialogs.Answer(ui::mrOk, kMsgEspecieNaoIntegrada);
        // The click is aborted after the warning. The dialog stays visible so that the user is not
        // led to believe the order was cancelled.
        EXPECT_THROW(d->btnConfirmar->Click(), base::EAbort);
        EXPECT_FALSE(d->Cancelado());
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(fabrica.roteiro->Chamadas.isEmpty());
        EXPECT_EQ(situacao(3), "A");
    }
    {
        // The void passes and the deletion fails: the order stays; the service has voided
        // the transaction (state "C"); the retry deletes the link and cancels.
        fabrica.roteiro->Chamadas.clear();
        // One refusal is scripted, for the first deletion; the deletion of the retry is expected
        // to pass.
        fabrica.roteiro->Respostas[QStringLiteral("ExcluirLinkPagamento")] = {QStringLiteral("Tempo esgotado")};
        auto d = dialogo(4);
        try {
            d->btnConfirmar->Click();
            ADD_FAILURE() << "no failure";
        } catch (const base::Exception& e) {
            // The message names the step that failed, followed by the client's own text after a
            // carriage return.
            EXPECT_EQ(e.Message(), kErroExcluirLink + QStringLiteral("\rTempo esgotado"));
        }
        EXPECT_EQ(situacao(4), "A");
        EXPECT_FALSE(d->Cancelado());
        // Stands for what the service records after its void. The dialog is still open with the
        // order loaded before this change, so the retry works only if the state is read afresh.
        exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET CARTAO_SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 4"));
        // If the retry asked for the void again it would be refused with this text and the order
        // could not be cancelled any more.
        fabrica.roteiro->Respostas[QStringLiteral("CancelarTransacao")] = {
            QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique.")};
        d->btnConfirmar->Click();
        // The calls of both attempts are in one list: the void and the failed deletion, then the
        // deletion alone. A second CancelarTransacao would show here.
        EXPECT_EQ(fabrica.roteiro->Chamadas.join(QLatin1Char(',')),
                  "CancelarTransacao,ExcluirLinkPagamento,ExcluirLinkPagamento");
        EXPECT_EQ(situacao(4), "C");
    }
}

// Every path starts with the same confirmation, and what follows depends on the order. The
// scripted answers are matched to their messages, so an additional or missing question is noticed.
TEST_F(PedidoComandos, CancelaQuestions) {
    // 1 open; 2 invoiced with its invoice cancelled; 3 invoiced with a live invoice; 4 tied to
    // an occurrence report; 5 tied to a router.
    for (int k = 1; k <= 5; ++k) pedido(k);
    // The two invoices differ in their status alone: the one of order 2 is cancelled, "C", and the
    // one of order 3 is live, "A".
    exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, "
                        "SEQUENCIAL_PEDIDO, SITUACAO) VALUES (1, 1, 101, 2, 'C')"));
    exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, "
                        "SEQUENCIAL_PEDIDO, SITUACAO) VALUES (2, 1, 102, 3, 'A')"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV) VALUES (88)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO, "
                        "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (1, 88, 4)"));
    // The row's own id is 9 and the router's is 31. Using different numbers shows which of them
    // the question must name.
    exec(QStringLiteral("INSERT INTO TORQA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, "
                        "ID_RETORNO_ROTEIRIZADOR, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (9, 31, 5, 1)"));

    // Open order: one question, then the reason; the list reopens on the order, now cancelled.
    TF_DigitacaoPedido& f = lista(1);
    // Answers and dialog scripts have to be in place before the click, because the questions and
    // the dialog all run inside it.
    dialogs.Answer(ui::mrYes, kMsgConfirmaCancelar);
    cancelaCom(5);
    f.B_Cancela->Click();
    EXPECT_EQ(situacao(1), "C");
    // After the cancellation the list has been read again, so both the position and the displayed
    // condition have to be checked.
    EXPECT_EQ(f.MainTable.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 1);
    EXPECT_EQ(f.MainTable.FieldByName("CONDICAO_PEDIDO")->AsString(), "CANCELADO");

    // No to the first question: nothing.
    lista(2);
    dialogs.Answer(ui::mrNo, kMsgConfirmaCancelar);
    f.B_Cancela->Click();
    EXPECT_EQ(situacao(2), "A");

    // Invoiced, invoices cancelled: two questions.
    lista(2);
    // The order counts as invoiced even though its one invoice is cancelled. That is why it takes
    // the path with a second question instead of that of an open order.
    EXPECT_EQ(f.MainTable.FieldByName("CONDICAO_PEDIDO")->AsString(), "FATURADO");
    dialogs.Answer(ui::mrYes, kMsgConfirmaCancelar).Answer(ui::mrYes, kMsgConfirmaCancelamento);
    cancelaCom(5);
    f.B_Cancela->Click();
    EXPECT_EQ(situacao(2), "C");

    // Invoiced with a live invoice: the warning, no dialog.
    lista(3);
    // The invoice still stands, so a warning replaces the second question and the command returns
    // without an exception.
    dialogs.Answer(ui::mrYes, kMsgConfirmaCancelar).Answer(ui::mrOk, kMsgCancelarNotas);
    f.B_Cancela->Click();
    EXPECT_EQ(situacao(3), "A");

    // Tied to an occurrence report.
    lista(4);
    dialogs.Answer(ui::mrYes, kMsgConfirmaCancelar).Answer(ui::mrOk, kMsgBoletimOcorrencia.arg(4).arg(88));
    // This refusal ends in EAbort, unlike the live invoice above, so the test has to expect the
    // exception.
    EXPECT_THROW(f.B_Cancela->Click(), base::EAbort);
    EXPECT_EQ(situacao(4), "A");

    // A router: a third question; No stops before the dialog.
    lista(5);
    // The question names router 31. Answering No must also end in EAbort and leave the status "A".
    dialogs.Answer(ui::mrYes, kMsgConfirmaCancelar).Answer(ui::mrNo, kMsgRoteirizador.arg(31));
    EXPECT_THROW(f.B_Cancela->Click(), base::EAbort);
    EXPECT_EQ(situacao(5), "A");
    // The cancellation dialog opened for orders 1 and 2 alone. With no answers pending, every
    // scripted question was asked as well.
    EXPECT_EQ(modal.Shown().size(), 2);
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(PedidoComandos, MoveRefusalsAndAConfirmedMoveReopensTheList) {
    // Orders 1 to 3 each have one reason to be refused: load list 40, not closed, cancelled. Order
    // 4 has none and is the one that moves.
    pedido(1, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("40"));
    pedido(2);
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET FECHADO = 0 WHERE SEQUENCIAL_PEDIDO = 2"));
    pedido(3);
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 3"));
    pedido(4);

    TF_DigitacaoPedido& f = lista(1);
    dialogs.Answer(ui::mrOk, kMsgMoverRomaneio.arg(40));
    f.B_MoverPedido->Click();
    lista(2);
    dialogs.Answer(ui::mrOk, kMsgMoverAberto);
    f.B_MoverPedido->Click();
    lista(3);
    dialogs.Answer(ui::mrOk, kMsgMoverCancelado);
    f.B_MoverPedido->Click();
    // The refusals come from the list itself, before the move dialog is created.
    EXPECT_TRUE(modal.Shown().isEmpty());

    // Order 4 to company 2: the dialog offers the other companies the user may use only.
    lista(4);
    // The checks are made while the dialog is open, since its captions and company list are gone
    // once B_MoverPedido returns.
    modal.Expect(QStringLiteral("F_DigitacaoPedidoMover"), [this](ui::TForm& form) {
        auto& d = static_cast<TF_DigitacaoPedidoMover&>(form);
        EXPECT_EQ(d.txtEmpresa->Caption(), QStringLiteral("1 - (01) Frigorífico"));
        EXPECT_EQ(d.txtPedido->Caption(), "4");
        EXPECT_EQ(d.txtTotalPedido->Caption(), "50,00");  // 10 kg at 5
        // Of the three companies, 1 is the order's own and 3 is not granted to the user, which
        // leaves company 2. It is also preselected.
        EXPECT_EQ(d.Q_Empresa.RecordCount(), 1);
        EXPECT_EQ(d.ComboEmpresa->KeyValue().toFloat(), 2);
        // Answers the question raised by the click on the next line, with the order, the source
        // company and the destination in that sequence.
        dialogs.Answer(ui::mrYes, kMsgConfirmaMover.arg(4).arg(1).arg(2));
        d.B_Confirmar->Click();
    });
    f.B_MoverPedido->Click();
    // A move does not change the company of the order: the original is cancelled and a new order
    // is created in company 2. The join counts 1 when there is one new order with its one item.
    EXPECT_EQ(situacao(4), "C");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO P JOIN TORQA_VEN.ITEM_PEDIDO I "
                                   "ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO WHERE P.CODIGO_EMPRESA = 2"))
                  .toInt(),
              1);
    // The list shows the order cancelled: a second move is refused before any dialog.
    EXPECT_EQ(f.MainTable.FieldByName("CONDICAO_PEDIDO")->AsString(), "CANCELADO");
    // The refusal also shows that the list was reopened after the move; a stale row would still
    // say the order can be moved.
    dialogs.Answer(ui::mrOk, kMsgMoverCancelado);
    f.B_MoverPedido->Click();
    EXPECT_EQ(modal.Shown().size(), 1);

    // No destination: a warning, nothing runs.
    TF_DigitacaoPedidoMover d(&f);
    pedido(6);
    lista(6);
    // Shown after the list has been put on order 6, so that the dialog opens for an order that
    // could be moved and the missing destination is the one obstacle.
    d.Show();
    // Company 2 would be preselected, so the choice has to be cleared for the warning to appear.
    d.ComboEmpresa->SetKeyValue(Variant());
    dialogs.Answer(ui::mrOk, kMsgInformeEmpresaDestino);
    EXPECT_THROW(d.B_Confirmar->Click(), base::EAbort);
    EXPECT_EQ(situacao(6), "A");
}

// Besides the routines for a single table, this checks that excluiPedido removes an order together
// with its items and integration rows, or leaves all of them in place.
TEST_F(PedidoComandos, RemovalRoutinesDeleteAllOrNothing) {
    pedido(1);
    pedido(2);
    exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO) VALUES (1, 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO) VALUES (2, 2)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, "
                        "ID_RETORNO_ROTEIRIZADOR, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (9, 31, 1, 1)"));
    TF_DigitacaoPedido& f = lista(1);
    // The result carries two ids: 31 identifies the router and 9 the row tying the order to it.
    // The removal further down is given the 9.
    const TRetornoPedido r = f.verificaPedidoTemRoteirizador(1, 1);
    EXPECT_EQ(r.idRoteirizador, 31);
    EXPECT_EQ(r.idRoteirizadorPedido, 9);
    // An order without a router gives 0 instead of an error.
    EXPECT_EQ(f.verificaPedidoTemRoteirizador(2, 1).idRoteirizador, 0);
    f.excluiPedidoRoteirizador(1, 9);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO")), 0);
    // The order is the second argument here and in excluiPedido: (1, 2) removes what belongs to
    // order 2. Swapped numbers would hit another order without any error.
    f.excluiIntegracao(1, 2);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = 2")), 0);

    // The order's own delete fails: its items and integration rows stay.
    exec(QStringLiteral("CREATE TRIGGER TORQA_VEN.TG_PEDIDO_TRAVA BEFORE DELETE ON TORQA_VEN.PEDIDO FOR EACH ROW\n"
                        "BEGIN\n"
                        "  IF :OLD.SEQUENCIAL_PEDIDO = 1 THEN RAISE_APPLICATION_ERROR(-20001, 'Pedido travado'); END IF;\n"
                        "END;"));
    // The trigger refuses order 1 alone. If the items or integration rows were deleted outside the
    // transaction of the order, they would be missing after the exception.
    EXPECT_THROW(f.excluiPedido(1, 1), base::Exception);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = 1")), 1);
    // The trigger still exists but does not apply to order 2, so the same routine now has to
    // complete.
    f.excluiPedido(1, 2);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2")), 0);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2")), 0);
}

// Here the order is deleted through the editor form. The number reservation tied to it must
// disappear with the order, and must survive if the order does.
TEST_F(PedidoComandos, DeletingAHeaderRowDropsItsReservationInTheSameTransaction) {
    pedido(1);
    pedido(2);
    // Order 1 reserves number 501 and order 2 number 502, each as a range of a single number.
    for (int k : {1, 2})
        exec(QStringLiteral("INSERT INTO TORQA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, "
                            "NUMERO_FINAL, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (%1, '1', %2, %2, %1, 1)")
                 .arg(k)
                 .arg(500 + k));
    exec(QStringLiteral("CREATE TRIGGER TORQA_VEN.TG_PEDIDO_TRAVA BEFORE DELETE ON TORQA_VEN.PEDIDO FOR EACH ROW\n"
                        "BEGIN\n"
                        "  IF :OLD.SEQUENCIAL_PEDIDO = 1 THEN RAISE_APPLICATION_ERROR(-20001, 'Pedido travado'); END IF;\n"
                        "END;"));
    TF_DigitacaoPedido& f = lista(1);
    TF_DigitacaoPedidoDetalhe editor;
    // The editor is used without the list that would normally react to a commit, so an empty
    // handler takes that place.
    editor.OnCommit = [](int) {};
    // The row to delete is the current one of the list's table. The answer mrYes is passed in, so
    // no confirmation has to be scripted.
    EXPECT_THROW(editor.ExcluiRegistro(f.MainTable, false, ui::mrYes), base::Exception);
    EXPECT_EQ(count(QStringLiteral("TORQA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = 1")), 1);
    // Moves the shared table to order 2; without this the next call would try order 1 again and
    // meet the trigger.
    lista(2);
    editor.ExcluiRegistro(f.MainTable, false, ui::mrYes);
    EXPECT_EQ(count(QStringLiteral("TORQA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = 2")), 0);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2")), 0);
}

}  // namespace
