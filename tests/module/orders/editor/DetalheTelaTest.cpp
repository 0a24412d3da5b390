// The order detail on a fresh ERP database, opened through the order list as users open it,
// with scripted dialogs: showing, saving, leaving, closing and reopening, and the faults the
// screen mends (the wrong order closed, edits lost without the question, a screen that cannot
// be left, a card link left behind, a half-unlocked screen, an invoiced order left editable,
// a deleted order written back).
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "module/services/CartaoCheckout.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DBGrid.h"
#include "tests/module/orders/editor/DetalheFixture.h"

using base::Variant;
using namespace detalhe;

namespace {

const QString kPerguntaGravar = QStringLiteral("Dados alterados. Deseja gravar o registro?");

// Records the card client's calls; a creation may record a payment on the order at once.
struct CartaoGravado {
    QStringList chamadas;
    std::function<void(const QString&)> aoCriar;
};

class CartaoFalso : public services::ICartaoCheckout {
public:
    explicit CartaoFalso(CartaoGravado& g) : g_(g) {}
    QString CriarLinkPagamento(const QString& id, QString&) override {
        g_.chamadas << QStringLiteral("Criar ") + id;
        if (g_.aoCriar) g_.aoCriar(id);
        return QStringLiteral("OK");
    }
    QString ExcluirLinkPagamento(const QString& id, QString&) override {
        g_.chamadas << QStringLiteral("Excluir ") + id;
        return QStringLiteral("OK");
    }
    QString ConsultarPagamentoIDLink(const QString&, QString&) override { return QStringLiteral("OK"); }
    QString CancelarTransacao(const QString&, QString&) override { return QStringLiteral("OK"); }
    QString getCamposJsonString(const QString&, const QString&) override { return QString(); }

private:
    CartaoGravado& g_;
};

class Detalhe : public editortest::TelaDetalheCadastro {
protected:
    void TearDown() override {
        services::DefineFabricaCartaoCheckout({});
        TelaDetalheCadastro::TearDown();
    }
};

TEST_F(Detalhe, ShowsAChangedOrderAndSavesItsObservationAnsweringNo) {
    pedido(1);
    item(11, 1);
    // a representative who may give the financial discount: the discounts page shows
    exec(QStringLiteral("UPDATE TORQA_FIN.REPRESENTANTE SET DESCONTO_CONCEDIDO = 1 WHERE CODIGO_REPRESENTANTE = 7"));
    exec(QStringLiteral("INSERT INTO TORQA_MAT.ESTADO (UF, NOME) VALUES ('SP', 'São Paulo')"));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_EQ(d.Caption(), "Detalhe Pedido");
        EXPECT_EQ(d.B_FecharPedido->text(), "&Fechar");
        EXPECT_EQ(d.DBText13->text(), "1");
        // representative and client of a saved order stay; the open order is otherwise editable
        EXPECT_FALSE(d.DBEdit1->Enabled());
        EXPECT_FALSE(d.DBEdit4->Enabled());
        EXPECT_FALSE(d.DBEdit3->ReadOnly());
        EXPECT_EQ(d.txtSituacaoPedido->Color(), *CorSituacao(QStringLiteral("Incompleto")));
        EXPECT_EQ(d.Q_Item_Pedido.RecordCount(), 1);
        EXPECT_DOUBLE_EQ(d.Q_Item_Pedido.FieldByName("VALOR_TOTAL_GERAL_PEDIDO")->AsFloat(), 50);
        EXPECT_FALSE(d.TabSheet1->TabVisible() == false);  // discounts of a changed order
        d.Q_Observacoes->FieldByName("OBSERVACAO_PEDIDO")->SetAsString(QStringLiteral("Entregar até as 10h"));
        dialogs.Answer(ui::mrNo, kMsgFecharPedido.texto);
        d.B_Grava->Click();
    });
    EXPECT_EQ(coluna(1, "OBSERVACAO_PEDIDO").toString(), "Entregar até as 10h");
    EXPECT_EQ(coluna(1, "FECHADO").toInt(), 0);
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Detalhe, CloseAndReopenKeepTheRightsShowingSet) {
    pedido(1);
    item(11, 1);
    // closing from the button: the database validates, marks the order and the screen closes
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_FALSE(d.B_SolicitaCredito->Enabled());  // no permission row
        d.B_FecharPedido->Click();
        EXPECT_EQ(d.ModalResult(), ui::mrOk);
        EXPECT_EQ(d.B_FecharPedido->text(), "&Reabrir");
    });
    EXPECT_EQ(coluna(1, "FECHADO").toInt(), 1);
    EXPECT_EQ(coluna(1, "REVALIDAR_PEDIDO").toInt(), 0);

    // a closed order is locked but for its items, the payment history and leaving; reopening
    // unlocks the screen and what showing locked stays locked
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_EQ(d.B_FecharPedido->text(), "&Reabrir");
        EXPECT_TRUE(d.DBEdit3->ReadOnly());
        EXPECT_FALSE(d.B_Grava->Enabled());
        EXPECT_TRUE(d.cxGridItens->Enabled());
        EXPECT_TRUE(d.btnSituacaoPagamento->Enabled());
        EXPECT_TRUE(d.B_Sair->Enabled());
        EXPECT_TRUE(d.B_FecharPedido->Enabled());
        d.B_FecharPedido->Click();
        EXPECT_EQ(d.B_FecharPedido->text(), "&Fechar");
        EXPECT_FALSE(d.DBEdit3->ReadOnly());
        EXPECT_TRUE(d.B_Grava->Enabled());
        EXPECT_FALSE(d.DBEdit1->Enabled());
        EXPECT_FALSE(d.b_representante->Enabled());
        EXPECT_FALSE(d.DBEdit4->Enabled());
        EXPECT_FALSE(d.B_Cliente->Enabled());
        EXPECT_FALSE(d.B_SolicitaCredito->Enabled());
        EXPECT_FALSE(d.btnHabilitaPedido->Enabled());
        EXPECT_EQ(coluna(1, "FECHADO").toInt(), 0);
        EXPECT_EQ(coluna(1, "REVALIDAR_PEDIDO").toInt(), 1);
        dialogs.Answer(ui::mrNo, kPerguntaGravar);
        d.B_Sair->Click();
    });
}

TEST_F(Detalhe, ServerRefusalOnClosingReachesTheUserAndTheOrderStaysOpen) {
    pedido(1);
    item(11, 1);
    const QString recusa = QString::fromUtf8("Cliente com títulos vencidos: pedido 1 não pode ser fechado.");
    exec(QStringLiteral("INSERT INTO TORQA_VEN.RECUSA_ROTINA_PEDIDO (ROTINA, SEQUENCIAL_PEDIDO, MENSAGEM) "
                        "VALUES ('VALIDAR_PEDIDO', 1, '%1')")
             .arg(recusa));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        QString erro;
        try {
            d.B_FecharPedido->Click();
        } catch (const base::Exception& e) {
            erro = e.Message();
        }
        EXPECT_TRUE(erro.startsWith(QStringLiteral("ORA-20001: ") + recusa)) << erro.toStdString();
        EXPECT_EQ(d.B_FecharPedido->text(), "&Fechar");
        EXPECT_NE(d.ModalResult(), ui::mrOk);
        EXPECT_EQ(coluna(1, "FECHADO").toInt(), 0);
        // once the server lets it through, the same button closes the order
        exec(QStringLiteral("DELETE FROM TORQA_VEN.RECUSA_ROTINA_PEDIDO"));
        d.B_FecharPedido->Click();
        EXPECT_EQ(d.ModalResult(), ui::mrOk);
    });
    EXPECT_EQ(coluna(1, "FECHADO").toInt(), 1);
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Detalhe, ReopenRefusalsInOrder) {
    struct Caso {
        const char* nome;
        const char* preparo;   // SQL run before opening
        QString mensagem;
    };
    const Caso casos[] = {
        {"no permission, even for a card order", "UPDATE TORQA_RH.FUNCIONARIO SET PERMITE_REABRIR_PEDIDO = 0",
         kMsgSemPermissaoReabrir.texto},
        {"card pre-authorisation sent",
         "UPDATE TORQA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2, CARTAO_SITUACAO = 'P'", kMsgCartaoPreAutorizado.texto},
        {"sealed load list",
         "UPDATE TORQA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 5",
         kMsgRomaneioLacrado.texto.arg(1)},
    };
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, NUMERO_LACRE) "
                        "VALUES (5, 1, 'ABC1D23', 'L-77')"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("DELETE FROM TORQA_VEN.ITEM_PEDIDO"));
        exec(QStringLiteral("DELETE FROM TORQA_VEN.PEDIDO"));
        exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET PERMITE_REABRIR_PEDIDO = 1"));
        pedido(1);
        exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET FECHADO = 1"));
        item(11, 1);
        exec(QString::fromLatin1(c.preparo));
        altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
            dialogs.Answer(ui::mrOk, c.mensagem);
            EXPECT_THROW(d.B_FecharPedido->Click(), base::EAbort);
            EXPECT_EQ(d.B_FecharPedido->text(), "&Reabrir");
        });
        EXPECT_EQ(coluna(1, "FECHADO").toInt(), 1);
    }
    // a plate without a seal number does not stop the reopen
    exec(QStringLiteral("UPDATE TORQA_VEN.ROMANEIO SET NUMERO_LACRE = NULL"));
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 1, CARTAO_SITUACAO = NULL"));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        d.B_FecharPedido->Click();
        EXPECT_EQ(coluna(1, "FECHADO").toInt(), 0);
        // still on its load list: leaving closes it again
        dialogs.Answer(ui::mrNo, kPerguntaGravar);
        d.B_Sair->Click();
    });
    EXPECT_EQ(coluna(1, "FECHADO").toInt(), 1);
}

TEST_F(Detalhe, MinimumValueRefusesSavingAndALaterCloseStillLetsTheScreenGo) {
    pedido(1);
    item(11, 1);  // 50,00
    minimo(1000);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        dialogs.Answer(ui::mrOk, kMsgMinimoAbaixo.texto.arg(QStringLiteral("1.000,00"), QStringLiteral("1")));
        EXPECT_THROW(d.B_Grava->Click(), base::EAbort);
        EXPECT_FALSE(d.permiteFechar);
        // the minimum comes down; closing the order from the button passes no purchase-order
        // check, and the screen must still be allowed to close
        minimo(50);
        d.B_FecharPedido->Click();
        bool pode = false;
        d.FormCloseQuery(&d, pode);
        EXPECT_TRUE(pode);
    });
    EXPECT_EQ(coluna(1, "FECHADO").toInt(), 1);
}

TEST_F(Detalhe, LeavingWithAnUnsavedChangeAsksBeforeAnythingIsLost) {
    pedido(1);
    item(11, 1);
    minimo(10);  // judged and not refused while leaving: nothing saved, so the question comes
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        d.MainTable->FieldByName("PEDIDO_CLIENTE")->SetAsString(QStringLiteral("PO-77"));
        dialogs.Answer(ui::mrYes, kPerguntaGravar);
        d.B_Sair->Click();
    });
    EXPECT_EQ(coluna(1, "PEDIDO_CLIENTE").toString(), "PO-77");
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Detalhe, LeavingBelowTheMinimumOffersToDiscardTheItems) {
    pedido(1);
    item(11, 1);
    minimo(1000);
    const QString texto = kMsgMinimoAbaixoSaindo.texto.arg(QStringLiteral("1.000,00"), QStringLiteral("1"));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        // OK: the user goes on typing
        dialogs.Answer(ui::mrOk, texto);
        d.GravandoPedido = true;
        bool pode = true;
        d.FormCloseQuery(&d, pode);
        EXPECT_FALSE(pode);
        // Cancel: the items go, the screen closes without the save question
        dialogs.Answer(ui::mrCancel, texto);
        d.B_Sair->Click();
    });
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO")), 0);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.PEDIDO")), 1);
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Detalhe, OrderOnALoadListIsClosedOnSavingWithoutTheQuestion) {
    pedido(1, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("5"));
    item(11, 1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) { d.B_Grava->Click(); });
    EXPECT_EQ(coluna(1, "FECHADO").toInt(), 1);
    EXPECT_TRUE(dialogs.Texts().filter(kMsgFecharPedido.texto).isEmpty());
}

TEST_F(Detalhe, AnAbandonedNewOrderClosesNoOtherOrder) {
    pedido(500, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("5"));  // not a number the sequence gives
    item(11, 500);
    TF_DigitacaoPedido& f = lista();
    f.B_Localiza->Click();
    modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalhe"), [&](ui::TForm& form) {
        auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form);
        d.MainTable->FieldByName("PEDIDO_CLIENTE")->SetAsString(QStringLiteral("novo"));
        dialogs.Answer(ui::mrNo, kPerguntaGravar);
        d.B_Sair->Click();
    });
    f.B_NovoClick(f.B_Novo);
    EXPECT_EQ(coluna(500, "FECHADO").toInt(), 0);  // the order the list's cursor fell back on
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.PEDIDO")), 1);
}

TEST_F(Detalhe, ARefusedCloseDeletesTheCardLinkItCreated) {
    CartaoGravado cartao;
    services::DefineFabricaCartaoCheckout([&] { return std::make_unique<CartaoFalso>(cartao); });
    pedido(1);
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2"));
    // no items: the close is refused after the link was made
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        dialogs.Answer(ui::mrOk, kMsgSemItens.texto);
        EXPECT_THROW(d.B_FecharPedido->Click(), base::EAbort);
        EXPECT_EQ(cartao.chamadas, (QStringList{"Criar 1", "Excluir 1"}));

        // a payment recorded on the new link keeps it, says so, and a retry makes no second one
        cartao.chamadas.clear();
        cartao.aoCriar = [&](const QString&) {
            exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET ID_LINK = 'L1', ORDER_NUMBER_LINK = 'N1'"));
        };
        dialogs.Answer(ui::mrOk, kMsgSemItens.texto);
        dialogs.Answer(ui::mrOk, kMsgLinkMantido.texto);
        EXPECT_THROW(d.B_FecharPedido->Click(), base::EAbort);
        dialogs.Answer(ui::mrOk, kMsgSemItens.texto);
        EXPECT_THROW(d.B_FecharPedido->Click(), base::EAbort);
        EXPECT_EQ(cartao.chamadas, (QStringList{"Criar 1"}));
        d.SetModalResult(ui::mrCancel);
    });
    EXPECT_EQ(coluna(1, "FECHADO").toInt(), 0);
}

TEST_F(Detalhe, AFailingEditabilityCheckLeavesTheScreenLocked) {
    pedido(1);
    item(11, 1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_FALSE(d.DBEdit3->ReadOnly());
        // the company's parameters cannot be read any more
        lista().Q_Parametros.Close();
        lista().Q_Parametros.SQL.SetText(QStringLiteral("SELECT NADA FROM TORQA_VEN.PARAMETROS"));
        EXPECT_ANY_THROW(d.HabilitaCamposPedido());
        EXPECT_TRUE(d.DBEdit3->ReadOnly());
        EXPECT_FALSE(d.B_Grava->Enabled());
        EXPECT_FALSE(d.B_FecharPedido->Enabled());
        EXPECT_TRUE(d.B_Sair->Enabled());
        d.SetModalResult(ui::mrCancel);
        d.exibeMensagem = false;
    });
}

// The category says whether saving checks the customer in the taxpayer registry: no category
// yet always does, a category without the setting does, one set to 0 or unknown does not.
TEST_F(Detalhe, TheCategoryDecidesTheRegistryCheck) {
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, "
                        "CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (3, 'Sem consulta', 1, 0)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, "
                        "CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (4, 'Com consulta', 1, 1)"));
    pedido(1);
    pedido(2, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("3"));
    for (int chave : {1, 2}) {
        altera(chave, [&](TF_DigitacaoPedidoDetalhe& d) {
            // the registry panel follows the order's category
            EXPECT_EQ(d.gbConsultaSefaz->Visible(), chave == 1) << chave;
            for (const auto& [categoria, consulta] : {std::pair{0.0, true}, {2.0, true}, {3.0, false}, {4.0, true}, {99.0, false}})
                EXPECT_EQ(d.ativaConsultaSEFAZ(categoria), consulta) << categoria;
            d.B_Sair->Click();
        });
    }
    EXPECT_EQ(dialogs.Pending(), 0);
}

// The card payment's situation is part of the client's group, between the figures and the due
// dates, and the registry group below grows no overlap with it; without a card the due dates
// follow the figures.
TEST_F(Detalhe, ThePaymentSituationSitsInTheClientGroupAboveTheRegistryGroup) {
    pedido(1);
    pedido(2, QStringLiteral("ID_ESPECIE_COBRANCA"), QStringLiteral("2"));  // a card order
    for (int chave : {1, 2}) {
        SCOPED_TRACE(chave);
        const bool cartao = chave == 2;
        altera(chave, [&](TF_DigitacaoPedidoDetalhe& d) {
            QWidget* pagamento = d.pnlSituacaoPagamento;
            EXPECT_EQ(pagamento->parentWidget(), d.gbSituacaoCliente);
            EXPECT_EQ(pagamento->isVisibleTo(&d), cartao);
            const QRect situacao = d.pnlSituacao->geometry();
            const QRect vencimentos = d.pnlVencimentos->geometry();
            if (cartao) {
                EXPECT_EQ(pagamento->y(), situacao.y() + situacao.height());
                EXPECT_EQ(vencimentos.y(), pagamento->y() + pagamento->height());
            } else {
                EXPECT_EQ(vencimentos.y(), situacao.y() + situacao.height());
            }
            // every control of the group in its frame, none over the payment situation
            for (QWidget* w : d.gbSituacaoCliente->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!w->isVisibleTo(&d)) continue;
                EXPECT_LE(w->y() + w->height(), d.gbSituacaoCliente->height()) << w->objectName().toStdString();
                if (cartao && w != pagamento) {
                    EXPECT_FALSE(w->geometry().intersects(pagamento->geometry())) << w->objectName().toStdString();
                }
            }
            EXPECT_GE(d.gbConsultaSefaz->y(), d.gbSituacaoCliente->y() + d.gbSituacaoCliente->height());
            d.B_Sair->Click();
        });
    }
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Detalhe, AnInvoicedOrderNeverClosedIsLockedAsAClosedOne) {
    pedido(1);
    item(11, 1);
    exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, "
                        "CODIGO_CLIENTE, NOTA_SAIDA, SERIE) VALUES (70, 1, 1, 10, 1234, '1')"));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_EQ(d.MainTable->FieldByName("CONDICAO_PEDIDO")->AsString(), "FATURADO");
        EXPECT_TRUE(d.DBEdit3->ReadOnly());
        EXPECT_TRUE(d.DBEdit5->ReadOnly());
        EXPECT_FALSE(d.B_Grava->Enabled());
        EXPECT_FALSE(d.B_FecharPedido->Enabled());
        EXPECT_TRUE(d.cxGridItens->Enabled());
        EXPECT_TRUE(d.btnSituacaoPagamento->Enabled());
        EXPECT_TRUE(d.B_Sair->Enabled());
        d.B_Sair->Click();
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Detalhe, ADeniedInvoiceLeavesTheOrderObservationToCorrect) {
    pedido(1);
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET FECHADO = 1"));
    item(11, 1);
    exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, "
                        "CODIGO_CLIENTE, NOTA_SAIDA, SERIE) VALUES (70, 1, 1, 10, 1234, '1')"));
    exec(QStringLiteral("INSERT INTO TORQA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, "
                        "CODIGO_EMPRESA, SITUACAO) VALUES (1, 70, 1, 1, 'D')"));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_TRUE(d.DBMemo5->Enabled());
        EXPECT_FALSE(d.DBMemo5->ReadOnly());
        EXPECT_TRUE(d.B_Grava->Enabled());
        EXPECT_FALSE(d.DBMemo1->Enabled() && !d.DBMemo1->ReadOnly());
        d.Q_Observacoes->FieldByName("OBSERVACAO_PEDIDO")->SetAsString(QStringLiteral("corrigida"));
        d.B_Grava->Click();
    });
    EXPECT_EQ(coluna(1, "OBSERVACAO_PEDIDO").toString(), "corrigida");
}

TEST_F(Detalhe, ReinvoicingWithAZeroPriceDeletesTheOrderAndWritesNothingBack) {
    pedido(1);
    item(11, 1, 10, 0);
    TF_DigitacaoPedido& f = lista();
    f.origem = QStringLiteral("BO");
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_TRUE(d.gbAdicionaItensBO->isVisibleTo(&d));
        d.MainTable->FieldByName("PEDIDO_CLIENTE")->SetAsString(QStringLiteral("PO-1"));
        dialogs.Answer(ui::mrNo, kMsgPrecoZerado.texto);
        bool pode = true;
        d.FormCloseQuery(&d, pode);
        EXPECT_FALSE(pode);
        dialogs.Answer(ui::mrYes, kMsgPrecoZerado.texto);
        d.B_Sair->Click();
    });
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.PEDIDO")), 0);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO")), 0);
    EXPECT_TRUE(dialogs.Texts().filter(kPerguntaGravar).isEmpty());
}

TEST_F(Detalhe, MixOrderClosesOnlyWhenItsItemsReachTheForecast) {
    exec(QStringLiteral("UPDATE TORQA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 1, TIPO_QTDE_NEGOCIADA = 'P'"));
    pedido(1, QStringLiteral("QUANTIDADE_PREVISTA"), QStringLiteral("100"));
    item(11, 1, 99.5, 5);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_TRUE(d.gbQtdeNegociadaMixProduto->isVisibleTo(&d));
        dialogs.Answer(ui::mrOk, kMsgPrevistaNaoAtingida.texto);
        EXPECT_THROW(d.B_FecharPedido->Click(), base::EAbort);
        EXPECT_EQ(coluna(1, "FECHADO").toInt(), 0);
        exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO SET QUANTIDADE = 100.5"));
        d.AbreItens();
        d.B_FecharPedido->Click();
    });
    EXPECT_EQ(coluna(1, "FECHADO").toInt(), 1);
    EXPECT_DOUBLE_EQ(coluna(1, "QUANTIDADE_PREVISTA").toFloat(), 100);
}

}  // namespace

namespace {

TEST_F(Detalhe, AnObservationTypedAloneIsAskedAboutWhenLeaving) {
    pedido(1);
    item(11, 1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        d.Q_Observacoes->FieldByName("OBSERVACAO")->SetAsString(QStringLiteral("Portão 3"));
        dialogs.Answer(ui::mrYes, kPerguntaGravar);
        d.B_Sair->Click();
    });
    EXPECT_EQ(coluna(1, "OBSERVACAO").toString(), "Portão 3");
    EXPECT_EQ(dialogs.Pending(), 0);
}

}  // namespace

namespace {

TEST_F(Detalhe, TheListsHeaderValidationFindsTheDetailThroughItsInterface) {
    pedido(1);
    item(11, 1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        IDetalhePedidoCabecalho* i = lista().DetalheAberto();
        ASSERT_TRUE(i);
        d.promocional_ate = 7.5;
        d.especie_pagamento_cliente = 2;
        EXPECT_DOUBLE_EQ(i->promocional_ate(), 7.5);
        EXPECT_EQ(i->especie_pagamento_cliente(), 2);
        EXPECT_TRUE(i->TemItens());
        EXPECT_FALSE(i->NumeroReservadoVisivel());
        i->SetCategoria_OK(true);
        EXPECT_TRUE(d.Categoria_OK);
        d.DBEdit11->SetEnabled(false);
        i->Foca(IDetalhePedidoCabecalho::TFoco::EspeciePagamento);
        EXPECT_TRUE(d.DBEdit11->Enabled());
        i->MostraSituacaoSefaz(QStringLiteral("HABILITADO"), true);
        EXPECT_EQ(d.txtSituacaoConsultaSefaz->Caption(), "HABILITADO");
        EXPECT_TRUE(d.btnHabilitaPedido->Enabled());
        EXPECT_FALSE(i->UltrapassouLimiteCredito(1e9, false));  // not built yet: nothing exceeded
        d.B_Sair->Click();
    });
}

}  // namespace

namespace {

TEST_F(Detalhe, ActivationRefusesASpeciesNotAuthorisedForTheClient) {
    exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET BUSCA_ESPECIE_COBRANCA_VENDA = 0"));
    exec(QStringLiteral("DELETE FROM TORQA_FIN.ESPECIE_COBRANCA_REPRES"));
    pedido(1);
    item(11, 1);
    // no species of the client's own, none of the agent's: refused, the species edit opened
    dialogs.Answer(ui::mrOk, kMsgEspecieNaoAutorizada.texto);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_TRUE(d.DBEdit11->Enabled());
        EXPECT_FALSE(d.DBEdit11->ReadOnly());
        EXPECT_TRUE(d.B_EspeciePagamento->Enabled());
        d.B_Sair->Click();
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

}  // namespace
