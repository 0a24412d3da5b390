// The price release from the order detail's item, through the hidden release list and its
// editor, on a fresh ERP database with scripted dialogs: a new release then the same one
// altered, the release tied to the item before a free one, the stops (a mix order below its
// forecast, a company the user may not use, a record that fails a check), the release rules
// on saving and the all-or-nothing of the saves; and the worksheet's writes.
#include "module/orders/editor/LiberacaoMensagens.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_LiberacaoPreco.h"
#include "module/orders/editor/U_LiberacaoPrecoDetalhe.h"
#include "module/orders/editor/U_LiberacaoPrecoProduto.h"
#include "module/orders/editor/U_LiberacaoPrecoProdutoPadrao.h"
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DBGrid.h"
#include "tests/module/orders/editor/DetalheFixture.h"

using base::Variant;
using namespace liberacao;

namespace {

// Sets up one complete sale that a release can be made for and gives the tests their steps. pedido
// and liberacao write rows straight to the database, altera opens the order, libera scripts the
// editor and clicks the button that opens it, and releases reads back what was stored. The tests
// compare stored rows as well as fields, since a save may look right on screen and write something
// else.
class Liberacao : public editortest::TelaDetalhe {
protected:
    void SetUp() override {
        TelaDetalhe::SetUp();
        // The rows depend on each other: client 10 is served by representative 7, who has table 4,
        // which lists condition 3, which the client's situation also lists. Removing one link
        // makes a release stop for a reason other than the one under test. The table price is 10,
        // so 9.5 and 9 fall within the user's 15% and 8 does not.
        const char* linhas[] = {
            "INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE, VISUALIZAR_PEDIDOS, "
            "VISUALIZA_PEDIDOS_USUARIO, ALTERAR_PEDIDOS, PERMITE_LIBERAR_PRECO_VENDA, VISUALIZAR_REGIOES) "
            "VALUES (1, 'Host', USER, 900, 1, 0, 1, 1, 1)",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PESO_BRUTO) "
            "VALUES (1, '101', 'Picanha', 2, 2.5)",
            "INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')",
            "INSERT INTO TORQA.USUARIO_EMPRESA (CODIGO_EMPRESA, USERNAME) VALUES (1, '*')",
            "INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, DIAS_MAXIMO_ENTREGA, TIPO_DIAS_MAXIMO_ENTREGA, "
            "BUSCA_ESPECIE_COBRANCA_VENDA, FILTRO_DIGITACAO_PEDIDO, FILTRO_CATEGORIA_PEDIDO) VALUES (1, 30, 'C', 1, 'R', 0)",
            "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, "
            "VARIACAO_UNIDADE_VENDIDA, TIPO_PRECO) VALUES (4, 40, 1, 'Tabela', 0, 'CA')",
            "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, PRECO, PRECO_CUSTO) "
            "VALUES (4, 1, '101', 10, 6)",
            "INSERT INTO TORQA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (4, 3)",
            "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, TIPO_INTEGRACAO_API, ATIVA) "
            "VALUES (1, 'Boleto', 'BL', 0, 1)",
            "INSERT INTO TORQA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'São Paulo', 'SP', 3550308)",
            "INSERT INTO TORQA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME, SEQUENCIAL_SETOR_VENDA) VALUES (5, 'Sul', 9)",
            "INSERT INTO TORQA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1, 'Normal')",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (100, 10, 'Cliente', "
            "'Açougue', 1)",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (200, 7, 'Agente', "
            "'Agente Sul', 1)",
            "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA, UF, SEQUENCIAL_REGIAO_VENDA, "
            "SEQUENCIAL_SITUACAO_CLIENTE) VALUES (10, 100, 'Cliente', 'J', 'SP', 5, 1)",
            "INSERT INTO TORQA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (7, 200, 'Agente')",
            "INSERT INTO TORQA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_ENTIDADE_CLIENTE) "
            "VALUES (10, 7, 10)",
            "INSERT INTO TORQA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (5, 7)",
            "INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) "
            "VALUES (3, '30', '30 dias')",
            "INSERT INTO TORQA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_CONDICAO_PAGAMENTO, PRINCIPAL) "
            "VALUES (1, 3, 1)",
            "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA) VALUES (7, 1)",
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, PERMISSAO_EMPRESA) "
            "VALUES (2, 'Venda', 1, 0)",
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (2, 7)",
            "INSERT INTO TORQA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (4, 7)",
            // the user releases up to 15% below the table
            "INSERT INTO TORQA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO, TIPO_FAIXA, PERCENTUAL_MINIMO, "
            "PERCENTUAL_MAXIMO) VALUES (1, 'P', 0, 15)",
            "INSERT INTO TORQA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO) VALUES (1, USER)",
        };
        for (const char* l : linhas) exec(QString::fromUtf8(l));
    }
    // An open order of the fixture (company 1, table 40, condition "30", emitted 16/03/2026) with
    // one item of product 101 sold at `preco`.
    void pedido(int chave, double preco = 9.5) {
        // The fixture's order must exist before its item refers to it. The item's key is the
        // order's key times ten plus one, so order 1 has item 11, the number the tests look for.
        TelaDetalhe::pedido(chave);
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                            "QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, SEQUENCIAL_TABELA_PRECO) "
                            "VALUES (%1, %2, 1, 10, %3, 'U', 4)")
                 .arg(chave * 10 + 1)
                 .arg(chave)
                 .arg(preco));
    }
    // Writes a release as another user would have left it: USUARIO is 'OUTRO', so a test can see
    // whether a save replaced it. It is dated on the order's emission day with a previous price of
    // 10. Passing 0 for the item stores NULL, which makes it a free release.
    void liberacao(int id, int item, double liberado, double minimo = 0) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                            "CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, "
                            "PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO, PESO_MINIMO_LIBERACAO, SEQUENCIAL_ITEM_PEDIDO, "
                            "USUARIO) VALUES (%1, 1, 10, 7, 4, 3, 1, 10, %2, TO_DATE('16/03/2026', 'DD/MM/YYYY'), %3, %4, "
                            "'OUTRO')")
                 .arg(id)
                 .arg(liberado)
                 .arg(minimo)
                 .arg(item ? QString::number(item) : QStringLiteral("NULL")));
    }
    // Gives the whole table as one string, fields split by a bar and rows by a semicolon, in key
    // order so that the comparison is stable. A null minimum shows as -1, which keeps it apart
    // from a recorded 0; a null item shows as empty text. Prices read with a decimal comma.
    QString releases() {
        const ora::ExecResult r =
            exec(QStringLiteral("SELECT ID_LIBERACAO_PRECO, PRECO_ANTERIOR, PRECO_LIBERADO, SEQUENCIAL_ITEM_PEDIDO, "
                                "NVL(PESO_MINIMO_LIBERACAO, -1), USUARIO, LIBERADO_PRECO_FORA_ALCADA "
                                "FROM TORQA_VEN.LIBERACAO_PRECO ORDER BY ID_LIBERACAO_PRECO"));
        QStringList linhas;
        for (const auto& row : r.resultSet.rows) {
            QStringList c;
            for (const Variant& v : row) c << v.toString();
            linhas << c.join(QLatin1Char('|'));
        }
        return linhas.join(QLatin1Char(';'));
    }
    // The tests run as whatever account the connection uses, so expected rows are built from its
    // name and not from a fixed one.
    QString usuario() { return value(QStringLiteral("SELECT USER FROM DUAL")).toString(); }

    // Opens the order with "&Altera" and plays the user in `tela`; leaves without saving.
    void altera(int chave, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& tela) {
        TelaDetalhe::altera(chave, [&](TF_DigitacaoPedidoDetalhe& d) {
            tela(d);
            // The exit button is pressed just when the script left the form open; a form that
            // already has a modal result is on its way out and must not get a second click.
            if (d.ModalResult() == ui::mrNone) d.B_Sair->Click();
        });
    }
    // Clicks "Liberar Preço de Venda" with the editor played by `editor`.
    void libera(TF_DigitacaoPedidoDetalhe& d, const std::function<void(TF_LiberacaoPrecoDetalhe&)>& editor) {
        // The expectation has to be set before the click, because the click opens the editor and
        // does not return until it has closed. The cast by reference throws if a different form
        // turns up under that name.
        modal.Expect(QStringLiteral("F_LiberacaoPrecoDetalhe"),
                     [&](ui::TForm& form) { editor(dynamic_cast<TF_LiberacaoPrecoDetalhe&>(form)); });
        d.btnLiberarPrecoVenda->Click();
    }
    static db::TQuery& linha(TF_LiberacaoPrecoDetalhe& e) { return *e.MainTable; }
    // A click as the user makes it: a refusal (the silent abort) ends the click.
    static void clica(ui::TControl* botao) {
        // Just EAbort is swallowed. A database error still comes out of here, which the test of a
        // save refused by the database relies on.
        try {
            botao->Click();
        } catch (const base::EAbort&) {
        }
    }
};

// ------------------------------------------------------------------ from the order's item

TEST_F(Liberacao, AnItemReleasedTwiceInsertsThenAltersTheSameRelease) {
    pedido(1, 9.5);
    // The order stays open across both releases, so the second click runs on a detail that has
    // already made one, as when a user corrects a price.
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
            db::TQuery& l = linha(e);
            // No release exists yet, so the editor starts on a new record, filled from the order:
            // the keys from its header, the previous price from the table (10) and the released
            // price from the item (9.5).
            EXPECT_EQ(l.State(), db::TDataSetState::dsInsert);
            EXPECT_EQ(l.FieldByName("CODIGO_CLIENTE")->AsInteger(), 10);
            EXPECT_EQ(l.FieldByName("CODIGO_REPRESENTANTE")->AsInteger(), 7);
            EXPECT_EQ(l.FieldByName("SEQUENCIAL_TABELA_PRECO")->AsInteger(), 4);
            EXPECT_EQ(l.FieldByName("SEQUENCIAL_PRODUTO")->AsInteger(), 1);
            EXPECT_EQ(l.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsInteger(), 3);
            EXPECT_DOUBLE_EQ(l.FieldByName(QStringLiteral("Preço Anterior"))->AsFloat(), 10);
            EXPECT_DOUBLE_EQ(l.FieldByName(QStringLiteral("Preço Liberado"))->AsFloat(), 9.5);
            // The key of the order item ties the release to it. The second click depends on this
            // link to find the same row again.
            EXPECT_EQ(l.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsInteger(), 11);
            // only the released price, the forced sale, cost, commission and chain stay open
            for (ui::TDBEdit* fechado : {e.DBEdit3, e.DBEdit1, e.DBEdit5, e.DBEdit6, e.DBEdit2, e.DBEdit9})
                EXPECT_FALSE(fechado->Enabled()) << fechado->Name().toStdString();
            EXPECT_FALSE(e.SpeedButton8->Enabled());
            EXPECT_TRUE(e.DBEdit4->Enabled());
            EXPECT_TRUE(e.DBChk_VendaLiberada->Enabled());
            clica(e.B_Grava);
        });
        // the second click finds the release the first one wrote and alters it
        exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 9 WHERE SEQUENCIAL_ITEM_PEDIDO = 11"));
        // The item was changed directly in the database, so the detail must read it again;
        // otherwise the button would take the 9.5 still held in memory.
        d.AbreItens();
        libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
            db::TQuery& l = linha(e);
            // The edit state shows that the stored release was found. Its 9.5 is replaced with the
            // item's current 9 as the editor opens, before the user types anything.
            EXPECT_EQ(l.State(), db::TDataSetState::dsEdit);
            EXPECT_DOUBLE_EQ(l.FieldByName(QStringLiteral("Preço Liberado"))->AsFloat(), 9);
            clica(e.B_Grava);
        });
        // The release must leave the order's items open, since the user goes on working in the
        // same detail.
        EXPECT_TRUE(d.Q_Item_Pedido.Active());
    });
    // one release, written with the releasing user, tied to the item, the minimum recorded
    EXPECT_EQ(releases(), QStringLiteral("1|10|9|11|0|%1|0").arg(usuario()));
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Liberacao, TheReleaseTiedToTheItemComesBeforeAFreeOne) {
    // The order's item is 11, and the four releases below share client, table, condition and
    // product. They differ in the item they are tied to, the minimum and the price, so the key
    // that is opened tells which rule chose it.
    pedido(1, 9.5);
    liberacao(50, 0, 9.8);     // free
    liberacao(51, 11, 9.7);    // tied to this item
    liberacao(52, 99, 9.6);    // tied to another item
    liberacao(53, 0, 9.4, 5);  // another minimum
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
            // Release 50 would also fit this item, being free. The tied one wins although 50 has
            // the lower key, so the choice doesn't come from row order.
            EXPECT_EQ(linha(e).FieldByName("ID_LIBERACAO_PRECO")->AsInteger(), 51);
            clica(e.B_Grava);
        });
    });
    // The item's price of 9.5 replaced the 9.7 stored in the release.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT PRECO_LIBERADO FROM TORQA_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = 51"))
                         .toFloat(),
                     9.5);
    // the update writes the user who altered it
    EXPECT_EQ(value(QStringLiteral("SELECT USUARIO FROM TORQA_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = 51")).toString(),
              usuario());
    // The count is still four: the save altered a row and added none, and the other releases
    // remain.
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO")), 4);
}

TEST_F(Liberacao, StopsWithoutOpeningTheEditor) {
    // A case changes the data at one of two moments. Some stops depend on what the order holds
    // when it is opened, while the company stop needs the permission to be lost after the hidden
    // list has been created.
    struct Caso {
        const char* nome;
        std::function<void()> antes;                             // before the order is opened
        std::function<void(TF_DigitacaoPedidoDetalhe&)> dentro;  // with the detail open
        const char* mensagem;
        bool mostraEditor;
    };
    const auto nada = [](TF_DigitacaoPedidoDetalhe&) {};
    // A forecast of 500 is far above the item's quantity of 10, so a remaining quantity is left
    // and the release stops before the editor.
    const Caso casos[] = {
        {"mix abaixo da previsão", [&] { exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET QUANTIDADE_PREVISTA = 500")); },
         nada, "Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero", false},
        {"empresa não permitida", [] {},
         [&](TF_DigitacaoPedidoDetalhe& d) {
             // The user's company row now names company 2 while the order belongs to company 1.
             exec(QStringLiteral("UPDATE TORQA.USUARIO_EMPRESA SET CODIGO_EMPRESA = 2"));
             auto* l = dynamic_cast<TF_LiberacaoPreco*>(d.F_LiberacaoPreco);
             // A failed assertion here leaves just this lambda; the loop goes on to the click with
             // the company list unchanged.
             ASSERT_TRUE(l);
             // The hidden list read its companies earlier. The query is reopened to see the
             // change, and the lookup is then refreshed because it has a list of its own.
             l->Q_Empresa.Close();
             l->Q_Empresa.Open();
             l->DBLookupComboBox1->RefreshList();
         },
         "A empresa 1 do pedido não está entre as empresas que o usuário pode usar. A liberação de preço não foi aberta.",
         false},
        // the editor is shown, refuses the order's record and closes at once
        {"agente inativo", [&] { exec(QStringLiteral("UPDATE TORQA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 200")); },
         nada, "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", true},
    };
    int chave = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new order for each case keeps the keys from colliding: the items are 11, 21 and 31.
        ++chave;
        pedido(chave, 9.5);
        // This runs after the order is written, since the first case updates PEDIDO and would
        // otherwise find no row to change.
        c.antes();
        altera(chave, [&](TF_DigitacaoPedidoDetalhe& d) {
            c.dentro(d);
            // The answer is queued before the click because the message appears during it. It also
            // carries the expected text, so a stop with another reason does not pass for this one.
            dialogs.Answer(ui::mrOk, QString::fromUtf8(c.mensagem));
            if (c.mostraEditor) {
                libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
                    // The refusal happens while the record is being filled, before the script
                    // runs. The record is back in browse state, so closing has no changes to ask
                    // about.
                    EXPECT_TRUE(e.AplicacaoRecusada);
                    EXPECT_EQ(linha(e).State(), db::TDataSetState::dsBrowse);
                    // The close is queued and not done on the spot, so the modal result is checked
                    // after pending events have run.
                    QCoreApplication::processEvents();  // its modal loop would run now
                    EXPECT_EQ(e.ModalResult(), ui::mrCancel);
                });
            } else {
                d.btnLiberarPrecoVenda->Click();
            }
            EXPECT_EQ(dialogs.Pending(), 0);
        });
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO")), 0);
        // The forecast and the company are put back so that the next case meets just its own stop.
        // The inactive agent isn't restored, as that case is the last.
        exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET QUANTIDADE_PREVISTA = NULL"));
        exec(QStringLiteral("UPDATE TORQA.USUARIO_EMPRESA SET CODIGO_EMPRESA = 1"));
    }
}

// ------------------------------------------------------------------ saving a release

TEST_F(Liberacao, AReductionOutsideTheBandsIsStoppedOrMarkedAndTheOtherRulesStillRun) {
    pedido(1, 8);  // 20% below the table
    // One editor session covers three saves: refused by the band, refused by the condition, then
    // accepted. The record has to survive both refusals for the last one to work.
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        // without the permission: the band refuses, nothing is written, the editor keeps the price
        dialogs.Answer(ui::mrOk, QStringLiteral("Usuário não tem permissão de liberação de preço de 20%"));  // leaving the price
        dialogs.Answer(ui::mrOk, QStringLiteral("Usuário não tem permissão de liberação de preço de 20%"));  // saving
        // Both answers are queued already, because a single click on save raises the message
        // twice: first as the price loses focus, then in the save's own check.
        libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
            clica(e.B_Grava);
            EXPECT_EQ(e.ModalResult(), ui::mrNone);
            EXPECT_DOUBLE_EQ(linha(e).FieldByName(QStringLiteral("Preço Liberado"))->AsFloat(), 8);
            EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO")), 0);
            // with it, the release is marked out of band and the condition rule still runs:
            // the table no longer admits the condition
            exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET PERMITE_PREC_FORA_FX_LIBERACAO = 1"));
            // The permission was granted while the editor was open, so it has to be read again at
            // the save. With the band passed, one dialog is left, the one about the condition.
            exec(QStringLiteral("DELETE FROM TORQA_VEN.TABELA_PRECO_CONDICAO"));
            dialogs.Answer(ui::mrOk, kMsgCondicaoNaoAdmitida.texto);
            clica(e.B_Grava);
            // Passing the band by permission doesn't write anything by itself. A later rule can
            // still refuse, so the row must wait until the rules have all been met.
            EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO")), 0);
            exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, "
                                "SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (4, 3)"));
            clica(e.B_Grava);
        });
    });
    // The last field is 1, the mark of a release outside the bands. Releases within them store 0.
    EXPECT_EQ(releases(), QStringLiteral("1|10|8|11|0|%1|1").arg(usuario()));
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Liberacao, ABandMeasuresFromTheTablePriceTheSaveStores) {
    // the record brings no previous price: the band is measured from the table's 10, not from 0
    exec(QStringLiteral("UPDATE TORQA_VEN.FAIXA_LIBERACAO_PRECO SET PERCENTUAL_MINIMO = 5, PERCENTUAL_MAXIMO = 6"));
    // The band is now 5 to 6%, and 10 to 9.5 is exactly 5%, its lower end. A previous price of 0
    // could not give that measure, so passing shows which price was used.
    pedido(1, 9.5);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
            // Clears what the order filled in, to stand for a record without a previous price. The
            // save puts the table's 10 back, and the stored row shows it.
            linha(e).FieldByName(QStringLiteral("Preço Anterior"))->SetAsFloat(0);
            clica(e.B_Grava);
        });
    });
    EXPECT_EQ(releases(), QStringLiteral("1|10|9,5|11|0|%1|0").arg(usuario()));
}

TEST_F(Liberacao, BadInputIsRefusedWithTheTypedValuesKept) {
    pedido(1, 9.5);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
            // The field's name and the name shown to the user differ, so the case has both: one to
            // set the value, the other to build the message.
            struct Caso {
                const char* campo;
                const char* nome;
            };
            for (const Caso& c : {Caso{"Preço Liberado", "Preço Liberado"}, Caso{"COMISSAO", "Comissão"},
                                  Caso{"PESO_MINIMO_LIBERACAO", "Quantidade Prevista"}}) {
                SCOPED_TRACE(c.campo);
                db::TField* f = linha(e).FieldByName(QString::fromUtf8(c.campo));
                // The earlier value is kept, because a field left at -1 would be refused again in
                // the next round and hide the check on the field under test.
                const Variant antes = f->Value();
                f->SetAsFloat(-1);
                dialogs.Answer(ui::mrOk, kMsgValorInvalido.texto.arg(QString::fromUtf8(c.nome)));
                clica(e.B_Grava);
                // The refused value stays in the record, so the user can correct it and doesn't
                // have to type it again.
                EXPECT_DOUBLE_EQ(linha(e).FieldByName(QString::fromUtf8(c.campo))->AsFloat(), -1);
                EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO")), 0);
                linha(e).FieldByName(QString::fromUtf8(c.campo))->SetValue(antes);
            }
            // Queued last because the editor asks when it closes, after this script ends. The zero
            // count of pending dialogs below proves that the question came.
            dialogs.Answer(ui::mrNo, QStringLiteral("Dados alterados"));  // leaves without saving
        });
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Liberacao, ASaveRefusedByTheDatabaseLeavesNoRow) {
    // The trigger refuses the row inside the database, after the screen's own checks have passed.
    // This tests the path where the save fails late.
    exec(QStringLiteral("CREATE TRIGGER TORQA_VEN.TG_LIBERACAO_RECUSA BEFORE INSERT OR UPDATE ON TORQA_VEN.LIBERACAO_PRECO "
                        "FOR EACH ROW BEGIN RAISE_APPLICATION_ERROR(-20001, 'Liberação recusada'); END;"));
    pedido(1, 9.5);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
            QString erro;
            try {
                // The click helper lets database errors through, so this one is caught here,
                // inside the script. Escaping further, it would end the editor before its state
                // could be checked.
                clica(e.B_Grava);
            } catch (const base::Exception& x) {
                erro = x.Message();
            }
            // The text is searched for and not compared whole, because Oracle puts its error
            // number in front of the message.
            EXPECT_TRUE(erro.contains(QStringLiteral("Liberação recusada"))) << erro.toStdString();
            // the editor stays with what was typed
            EXPECT_EQ(e.ModalResult(), ui::mrNone);
            EXPECT_DOUBLE_EQ(linha(e).FieldByName(QStringLiteral("Preço Liberado"))->AsFloat(), 9.5);
            dialogs.Answer(ui::mrNo, QStringLiteral("Dados alterados"));  // leaves without saving
        });
    });
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO")), 0);
}

// ------------------------------------------------------------------ the list shown

TEST_F(Liberacao, FromTheListAReleaseOfAnOrderItemIsShownButNotChanged) {
    // The order gives item 11 a real row, so release 51 refers to an item that exists.
    pedido(1, 9.5);
    liberacao(50, 0, 9.8);   // free
    liberacao(51, 11, 9.7);  // born from an order item
    TF_LiberacaoPreco lista;
    lista.Show();
    // Both releases must be in the list before the loop locates them; with one missing, the rest
    // would say nothing about how they are shown.
    ASSERT_EQ(lista.MainTable.RecordCount(), 2);
    for (int id : {50, 51}) {
        SCOPED_TRACE(id);
        // The editor opens on the list's current row, so the position decides which release is
        // shown.
        ASSERT_TRUE(lista.MainTable.Locate(QStringLiteral("ID_LIBERACAO_PRECO"), Variant::FromInt(id)));
        modal.Expect(QStringLiteral("F_LiberacaoPrecoDetalhe"), [&](ui::TForm& form) {
            auto& e = dynamic_cast<TF_LiberacaoPrecoDetalhe&>(form);
            // The panels are open for the free release and closed for the one made from an order.
            // That one follows its item and is altered from there.
            for (ui::TPanel* p : {e.Panel1, e.Panel2, e.Panel3}) EXPECT_EQ(p->Enabled(), id == 50);
            // a stored release's keys stay as they are
            EXPECT_TRUE(e.DBEdit1->ReadOnly());
            EXPECT_FALSE(e.SpeedButton8->Enabled());
            clica(e.B_Sair);
        });
        // One handler serves both buttons and tells them apart by the sender: B_Altera opens the
        // current row, B_Novo starts a new record.
        lista.B_NovoClick(lista.B_Altera);
    }
    // Opening and leaving must not write anything. The user is still 'OUTRO' on both rows, which
    // an unwanted save would have replaced.
    EXPECT_EQ(releases(), QStringLiteral("50|10|9,8||0|OUTRO|0;51|10|9,7|11|0|OUTRO|0"));
}

TEST_F(Liberacao, ANewReleaseFromTheListIsFilledByItsExits) {
    // The agreement applies to this client with this representative in this company. The second
    // table is there for its kind, "UN", which takes no condition.
    const char* linhas[] = {
        // a fixed agreement of 10%, added
        "INSERT INTO TORQA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
        "DESCONTO_INSTRUCAO, DESCONTO_INSTRUCAO_ACRESCIDO) VALUES (1, 1, 10, 7, 10, 1)",
        // a table of one price for every condition
        "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, "
        "VARIACAO_UNIDADE_VENDIDA, TIPO_PRECO) VALUES (6, 60, 1, 'Única', 0, 'UN')",
    };
    for (const char* l : linhas) exec(QString::fromUtf8(l));
    TF_LiberacaoPreco lista;
    lista.Show();
    modal.Expect(QStringLiteral("F_LiberacaoPrecoDetalhe"), [&](ui::TForm& form) {
        auto& e = dynamic_cast<TF_LiberacaoPrecoDetalhe&>(form);
        db::TQuery& l = linha(e);
        EXPECT_EQ(l.State(), db::TDataSetState::dsInsert);
        EXPECT_EQ(l.FieldByName(QStringLiteral("Usuário Liberação"))->AsString(), usuario());
        // The exits are called by hand after setting the field, in the order a user would follow.
        // The representative comes first because the proposed table depends on it.
        l.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(7);
        e.DBEdit3Exit(e.DBEdit3);
        l.FieldByName("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(10);
        e.DBEdit1Exit(e.DBEdit1);
        // the representative's only table and the client's only admitted condition are proposed
        EXPECT_EQ(l.FieldByName("CODIGO_CLIENTE")->AsInteger(), 10);
        // Two tables exist by now, but just table 40 is linked to representative 7, so it can be
        // proposed without asking.
        EXPECT_EQ(l.FieldByName(QStringLiteral("Número Tabela"))->AsInteger(), 40);
        EXPECT_EQ(l.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString(), "30");
        // Visibility is asked relative to the form, so the answer depends on the group itself and
        // not on whether the window is on screen.
        EXPECT_TRUE(e.gbAcordoComercial->isVisibleTo(&e));
        EXPECT_EQ(e.dblblDescontoFixo->Caption(), "10,00");
        EXPECT_TRUE(e.chkDescontoAcrescido->Checked());
        // a "UN" table clears and locks the condition; another kind unlocks it, empty
        l.FieldByName(QStringLiteral("Número Tabela"))->SetAsString(QStringLiteral("60"));
        e.DBEdit5Exit(e.DBEdit5);
        // A "UN" table has one price for any condition, so the one proposed earlier must go. Kept,
        // it would be stored with a release it has no meaning for.
        EXPECT_TRUE(l.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->IsNull());
        EXPECT_TRUE(e.DBEdit6->ReadOnly());
        EXPECT_FALSE(e.Panel2->isVisibleTo(&e));  // no quantity forecast
        l.FieldByName(QStringLiteral("Número Tabela"))->SetAsString(QStringLiteral("40"));
        e.DBEdit5Exit(e.DBEdit5);
        EXPECT_FALSE(e.DBEdit6->ReadOnly());
        // Going back to table 40 doesn't bring the old condition back; it must be given again.
        // This is why the next step types "30".
        EXPECT_TRUE(l.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->IsNull());
        l.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->SetAsString(QStringLiteral("30"));
        e.DBEdit6Exit(e.DBEdit6);
        // The user types the code "30", while the release stores the key, 3. The exit turns one
        // into the other.
        EXPECT_EQ(l.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsInteger(), 3);
        // the product brings the table price and the agreement's value of it
        l.FieldByName("CODIGO_PRODUTO")->SetAsString(QStringLiteral("101"));
        e.DBEdit2Exit(e.DBEdit2);
        EXPECT_DOUBLE_EQ(l.FieldByName(QStringLiteral("Preço Anterior"))->AsFloat(), 10);
        EXPECT_DOUBLE_EQ(l.FieldByName("PRECO_CUSTO_ANTERIOR")->AsFloat(), 6);
        // The label shows the table price with the agreement's 10% taken off: 10 less 1 is 9.
        EXPECT_EQ(e.lblVlrValorTabela->Caption(), "9,0000");
        l.FieldByName(QStringLiteral("Preço Liberado"))->SetAsFloat(9.5);
        clica(e.B_Grava);
        // The form closes with the cancel result after a good save too, so this value means that
        // it closed, not that nothing was written. The stored row below is what proves the save.
        EXPECT_EQ(e.ModalResult(), ui::mrCancel);
    });
    lista.B_NovoClick(lista.B_Novo);
    // The item is empty and the minimum is null, shown as -1, because this release came from the
    // list. One made from an order item records 0 here.
    EXPECT_EQ(releases(), QStringLiteral("1|10|9,5||-1|%1|0").arg(usuario()));
    // The list has read the new row without being reopened.
    EXPECT_EQ(lista.MainTable.RecordCount(), 1);
}

TEST_F(Liberacao, TablesOfOneCompanyRefuseAnotherCompanysTable) {
    liberacao(50, 0, 9.8);
    // The table moves to company 2 while the release stays with company 1. Whether that matters
    // depends on the parameter set in the loop.
    exec(QStringLiteral("UPDATE TORQA_VEN.TABELA_PRECO SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_TABELA_PRECO = 4"));
    // The order of the two rounds matters: the refused one comes first and must leave 9.8, then
    // the accepted one writes 9.6. Reversed, the refused round would find 9.6 already stored.
    for (int descentralizada : {1, 0}) {
        SCOPED_TRACE(descentralizada);
        exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET TABELA_PRECO_DESCENTRALIZADA = %1").arg(descentralizada));
        // A new list is made in each round, after the parameter is changed, so it can't work from
        // a setting read earlier.
        TF_LiberacaoPreco lista;
        lista.Show();
        ASSERT_EQ(lista.MainTable.RecordCount(), 1);
        modal.Expect(QStringLiteral("F_LiberacaoPrecoDetalhe"), [&](ui::TForm& form) {
            auto& e = dynamic_cast<TF_LiberacaoPrecoDetalhe&>(form);
            linha(e).FieldByName(QStringLiteral("Preço Liberado"))->SetAsFloat(9.6);
            if (descentralizada) {
                dialogs.Answer(ui::mrOk, kMsgTabelaNaoPermitida.texto);
                clica(e.B_Grava);
                EXPECT_EQ(e.ModalResult(), ui::mrNone);
                // The edit is dropped before leaving; with changes pending, the editor would ask
                // about them and no answer is queued for that.
                linha(e).Cancel();
                clica(e.B_Sair);
            } else {
                clica(e.B_Grava);
            }
        });
        lista.B_NovoClick(lista.B_Altera);
        EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT PRECO_LIBERADO FROM TORQA_VEN.LIBERACAO_PRECO")).toFloat(),
                         descentralizada ? 9.8 : 9.6);
    }
    EXPECT_EQ(dialogs.Pending(), 0);
}

// ------------------------------------------------------------------ the worksheet

class Planilha : public Liberacao {
protected:
    // Product 1 becomes the standard product and has two releases with the same keys and dates,
    // which the worksheet shows as one row. Product 2 has no release and is not standard, so it
    // serves for adding. Its least price, 18, differs from its price, 20, to show which of them is
    // used.
    void SetUp() override {
        Liberacao::SetUp();
        const char* linhas[] = {
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, '102', 'Alcatra')",
            "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, PRECO, "
            "PRECO_MINIMO) VALUES (4, 2, '102', 20, 18)",
            "INSERT INTO TORQA_VEN.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO, SEQUENCIAL_PRODUTO) VALUES (100, 1)",
        };
        for (const char* l : linhas) exec(QString::fromUtf8(l));
        // two releases of the standard product valid over March
        for (int id : {61, 62})
            exec(QStringLiteral("INSERT INTO TORQA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                "CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, "
                                "SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL, "
                                "USUARIO) VALUES (%1, 1, 10, 7, 4, 3, 1, 10, 9.8, TO_DATE('01/03/2026', 'DD/MM/YYYY'), "
                                "TO_DATE('31/03/2026', 'DD/MM/YYYY'), 'OUTRO')")
                     .arg(id));
    }
    // The worksheet on client 10 (representative, table and condition follow), 10 to 20 March.
    std::unique_ptr<TF_LiberacaoPrecoProduto> abre() {
        // Returns the worksheet ready to use, in the order the screen needs: company and period
        // first, then the client, whose exit looks up the rest and fills the rows. The dates from
        // 10 to 20 March lie inside both releases' March range, so both match.
        auto w = std::make_unique<TF_LiberacaoPrecoProduto>();
        w->Show();
        w->dblEmpresa->SetKeyValue(Variant::FromInt(1));
        w->AdrockDateTimeEdit1->SetDate(base::EncodeDate(2026, 3, 10));
        w->AdrockDateTimeEdit2->SetDate(base::EncodeDate(2026, 3, 20));
        w->NumEdit2->SetText(QStringLiteral("10"));
        w->NumEdit2Exit(w->NumEdit2);
        return w;
    }
    // Unlike the release snapshot, this one includes the product and the condition and leaves out
    // the previous price, since a worksheet row can touch several releases. A null condition reads
    // as 0.
    QString precos() {
        const ora::ExecResult r = exec(QStringLiteral(
            "SELECT ID_LIBERACAO_PRECO, SEQUENCIAL_PRODUTO, PRECO_LIBERADO, NVL(SEQUENCIAL_CONDICAO_PAGAMENTO, 0), USUARIO "
            "FROM TORQA_VEN.LIBERACAO_PRECO ORDER BY ID_LIBERACAO_PRECO"));
        QStringList linhas;
        for (const auto& row : r.resultSet.rows) {
            QStringList c;
            for (const Variant& v : row) c << v.toString();
            linhas << c.join(QLatin1Char('|'));
        }
        return linhas.join(QLatin1Char(';'));
    }
    // For posts that the screen refuses with a message and a silent abort. Where a database error
    // is expected, the tests call Post directly so that the error can be seen.
    static void posta(db::TQuery& q) {
        try {
            q.Post();
        } catch (const base::EAbort&) {
        }
    }
};

TEST_F(Planilha, ARowUpdatesEveryMatchingReleaseOrNoneAndANewProductGetsOne) {
    auto w = abre();
    // The client was the one thing typed. These three keys were found from it, and they decide
    // which releases a row stands for.
    EXPECT_EQ(w->v_codigo_representante, 7);
    EXPECT_EQ(w->v_sequencial_tabela_preco, 4);
    EXPECT_EQ(w->v_sequencial_condicao_pagamento, 3);
    db::TQuery& q = w->Q_Produtos;
    ASSERT_EQ(q.RecordCount(), 1);  // the standard product, its two releases as one row
    EXPECT_DOUBLE_EQ(q.FieldByName("PRECO_LIBERADO")->AsFloat(), 9.8);
    EXPECT_FALSE(w->B_Exclui->Enabled());  // a standard product is not deleted here

    // a trigger refusing the second release's update: neither changes, the row stays in edit
    exec(QStringLiteral("CREATE TRIGGER TORQA_VEN.TG_LIBERACAO_RECUSA BEFORE UPDATE OR DELETE ON TORQA_VEN.LIBERACAO_PRECO "
                        "FOR EACH ROW BEGIN IF :OLD.ID_LIBERACAO_PRECO = 62 THEN "
                        "RAISE_APPLICATION_ERROR(-20001, 'Recusada'); END IF; END;"));
    // The trigger objects to release 62 alone, so nothing prevents the change to 61 by itself.
    // That makes 61 the row to watch.
    q.Edit();
    q.FieldByName("PRECO_LIBERADO")->SetAsFloat(9.2);
    EXPECT_THROW(q.Post(), base::EDatabaseError);
    EXPECT_EQ(q.State(), db::TDataSetState::dsEdit);
    // If the two updates were kept separately, 61 would now read 9,2. Both have their old price
    // and user, so the failed one undid the other.
    EXPECT_EQ(precos(), QStringLiteral("61|1|9,8|3|OUTRO;62|1|9,8|3|OUTRO"));
    exec(QStringLiteral("DROP TRIGGER TORQA_VEN.TG_LIBERACAO_RECUSA"));
    // The same edit is posted again with nothing retyped, which works because the failed post left
    // the row in edit state with its value.
    q.Post();
    // Both releases took the new price and the user who changed them.
    EXPECT_EQ(precos(), QStringLiteral("61|1|9,2|3|%1;62|1|9,2|3|%1").arg(usuario()));

    // another product: its least price comes in, and posting inserts one release
    w->B_AdicionaClick(w->B_Adiciona);
    q.FieldByName("CODIGO_PRODUTO")->SetAsString(QStringLiteral("102"));
    EXPECT_EQ(q.FieldByName("DESCRICAO")->AsString(), "Alcatra");
    // The proposed previous price is the product's least price, 18, and not its table price of 20.
    EXPECT_DOUBLE_EQ(q.FieldByName("PRECO_ANTERIOR")->AsFloat(), 18);
    // 17.5 is about 2.8% below 18 and 12.5% below 20. Both lie within the user's 15%, so no band
    // question arises.
    q.FieldByName("PRECO_LIBERADO")->SetAsFloat(17.5);
    q.Post();
    const QString novo = value(QStringLiteral("SELECT ID_LIBERACAO_PRECO || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM') || '-' || "
                                             "TO_CHAR(DATA_VENCIMENTO_FINAL, 'DD/MM') || '|' || PRECO_LIBERADO || '|' || USUARIO "
                                             "FROM TORQA_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_PRODUTO = 2"))
                             .toString();
    // The key is given by the save and isn't known beforehand, so just the rest is compared. The
    // dates are the worksheet's own period, not the whole of March as in the seeded releases.
    EXPECT_TRUE(novo.endsWith(QStringLiteral("|10/03-20/03|17,5|") + usuario())) << novo.toStdString();
}

TEST_F(Planilha, BadInputAndBandsStopAPostWithNothingWritten) {
    auto w = abre();
    db::TQuery& q = w->Q_Produtos;
    // Taken before the first edit and compared after both refusals, to show that neither wrote
    // anything.
    const QString antes = precos();
    // a negative price
    q.Edit();
    q.FieldByName("PRECO_LIBERADO")->SetAsFloat(-1);
    dialogs.Answer(ui::mrOk, kMsgValorInvalido.texto.arg(QStringLiteral("Preço Liberado")));
    // The refusal ends in a silent abort, and the row stays in edit, so the next value can be set
    // without calling Edit again.
    posta(q);
    EXPECT_EQ(q.State(), db::TDataSetState::dsEdit);
    EXPECT_DOUBLE_EQ(q.FieldByName("PRECO_LIBERADO")->AsFloat(), -1);
    // 20% below the table is outside the user's band
    q.FieldByName("PRECO_LIBERADO")->SetAsFloat(8);
    dialogs.Answer(ui::mrOk, QStringLiteral("Usuário não tem permissão de liberação de preço de 20%"));
    posta(q);
    EXPECT_EQ(q.State(), db::TDataSetState::dsEdit);
    // a second kind of band (amounts up to 2.00) lets it pass
    exec(QStringLiteral("INSERT INTO TORQA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO, TIPO_FAIXA, PERCENTUAL_MINIMO, "
                        "PERCENTUAL_MAXIMO) VALUES (2, 'V', 0, 2)"));
    // Until it is linked to the user, the new band has no effect. It is added while the row is
    // being edited, so the post must read the bands afresh.
    exec(QStringLiteral("INSERT INTO TORQA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO) VALUES (2, USER)"));
    EXPECT_EQ(precos(), antes);
    // From 10 to 8 takes off 2.00, the very end of the amount band, which is included. The 20%
    // still exceeds the percentage band, so the amount alone lets the row pass.
    q.Post();
    EXPECT_EQ(precos(), QStringLiteral("61|1|8|3|%1;62|1|8|3|%1").arg(usuario()));
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Planilha, DeletingRemovesEveryMatchingReleaseOrNone) {
    // a product that is not standard, released twice over March
    exec(QStringLiteral("DELETE FROM TORQA_VEN.LIBERACAO_PRECO_PRODUTO"));
    // Opened after the standard list was emptied, so product 1 appears on account of its releases
    // and not as a standard product.
    auto w = abre();
    db::TQuery& q = w->Q_Produtos;
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("PADRAO")->AsInteger(), 0);
    EXPECT_TRUE(w->B_Exclui->Enabled());
    // The trigger refuses to delete 62 and has nothing against 61, so a partial delete would leave
    // a count of one.
    exec(QStringLiteral("CREATE TRIGGER TORQA_VEN.TG_LIBERACAO_RECUSA BEFORE DELETE ON TORQA_VEN.LIBERACAO_PRECO "
                        "FOR EACH ROW BEGIN IF :OLD.ID_LIBERACAO_PRECO = 62 THEN "
                        "RAISE_APPLICATION_ERROR(-20001, 'Recusada'); END IF; END;"));
    // The question comes before the delete is tried. It is asked again on the second attempt, so
    // each attempt has its own answer.
    dialogs.Answer(ui::mrYes, kMsgExcluirRegistro.texto);
    EXPECT_THROW(w->B_ExcluiClick(w->B_Exclui), base::EDatabaseError);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO")), 2);
    exec(QStringLiteral("DROP TRIGGER TORQA_VEN.TG_LIBERACAO_RECUSA"));
    dialogs.Answer(ui::mrYes, kMsgExcluirRegistro.texto);
    w->B_ExcluiClick(w->B_Exclui);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO")), 0);
    // The worksheet's row goes with the releases. Had the product still been standard, it would
    // have stayed, and the button would have been disabled.
    EXPECT_EQ(w->Q_Produtos.RecordCount(), 0);
}

TEST_F(Planilha, AllCompaniesListsTheStandardProductsReadOnly) {
    auto w = abre();
    // Key 0 stands for all companies. The worksheet is run again by its button, because setting
    // the key in code doesn't reload the rows.
    w->dblEmpresa->SetKeyValue(Variant::FromInt(0));
    w->b_executeClick(w->b_execute);
    EXPECT_TRUE(w->DTVProduto->ReadOnly());
    EXPECT_FALSE(w->B_Adiciona->Enabled());
    ASSERT_EQ(w->Q_Produtos.RecordCount(), 1);
    EXPECT_EQ(w->Q_Produtos.FieldByName("PADRAO")->AsInteger(), 1);
    // The price is 0 although both releases hold 9.8: across all companies the row shows the
    // product and not what was released for one of them.
    EXPECT_DOUBLE_EQ(w->Q_Produtos.FieldByName("PRECO_LIBERADO")->AsFloat(), 0);
}

TEST_F(Planilha, TheForcedSaleNoteShowsOnlyOnItsColumn) {
    auto w = abre();
    // The note is chosen by column position, so moving a column of the grid means changing this
    // number. The neighbouring column is tried next, to show that the note goes away again.
    w->DTVProduto->SetSelectedIndex(5);  // "Forçar Venda Liberada"
    EXPECT_EQ(w->Label_Panel1->Caption(), kTxtForcarVendaLiberada);
    w->DTVProduto->SetSelectedIndex(4);
    EXPECT_TRUE(w->Label_Panel1->Caption().isEmpty());
}

TEST_F(Planilha, StandardProductsAreAddedFromTheNonStandardOnesAndDeleted) {
    TF_LiberacaoPrecoProdutoPadrao padrao;
    padrao.Show();
    ASSERT_EQ(padrao.Q_ProdutosPadrao.RecordCount(), 1);
    QStringList oferecidos;
    // The search window opens during the click on add, so its script is set first. It collects the
    // codes on offer before choosing one.
    modal.Expect(QStringLiteral("F_PesquisaGlobal5"), [&](ui::TForm& t) {
        auto& p = dynamic_cast<TF_PesquisaGlobal5&>(t);
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next()) oferecidos << p.Query.Fields(0)->AsString();
        // Reading the codes leaves the query past its last row. It has to go back to the first, or
        // OK would have no current row to take.
        p.Query.First();
        p.B_OK->Click();
    });
    padrao.B_AdicionaClick(padrao.B_Adiciona);
    EXPECT_EQ(oferecidos, QStringList{QStringLiteral("102")});  // product 101 is already standard
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO_PRODUTO")), 2);
    EXPECT_EQ(padrao.Q_ProdutosPadrao.RecordCount(), 2);
    // The delete acts on the current row, so product 101 is located first; the row just added
    // would otherwise be a possible victim.
    ASSERT_TRUE(padrao.Q_ProdutosPadrao.Locate(QStringLiteral("CODIGO_PRODUTO"), Variant::FromText(QStringLiteral("101"))));
    dialogs.Answer(ui::mrYes, kMsgExcluirRegistro.texto);
    padrao.B_ExcluiClick(padrao.B_Exclui);
    // Product 2 is what remains, which shows that the located row was deleted and the new one was
    // stored.
    EXPECT_EQ(value(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM TORQA_VEN.LIBERACAO_PRECO_PRODUTO")).toInt(), 2);
}

TEST_F(Planilha, HeaderEntryRefusesWhatCannotBeReleased) {
    // Client 30 is in region 5, which representative 7 covers, but has no link to a representative
    // of its own. The refusal shows that the region isn't enough.
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) "
                        "VALUES (300, 30, 'Sem agente', 'Sem agente', 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, SEQUENCIAL_REGIAO_VENDA, "
                        "SEQUENCIAL_SITUACAO_CLIENTE) VALUES (30, 300, 'Sem agente', 5, 1)"));
    // Condition 4 exists but situation 1 doesn't list it. That differs from code 99, which names
    // no condition at all, and the two get different messages.
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, "
                        "DESCRICAO) VALUES (4, '60', '60 dias')"));
    auto w = abre();
    // The exits refuse with a message and a silent abort; this keeps the abort from ending the
    // test, while other errors still do.
    const auto sai = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const base::EAbort&) {
        }
    };
    // a client no representative serves
    dialogs.Answer(ui::mrOk, kMsgClienteSemRepresentante.texto);
    w->NumEdit2->SetText(QStringLiteral("30"));
    sai([&] { w->NumEdit2Exit(w->NumEdit2); });
    // a condition code that names none
    w->NumEdit4->SetText(QStringLiteral("99"));
    dialogs.Answer(ui::IDOK, kTxtCondicaoNaoInformada);
    sai([&] { w->NumEdit4Exit(w->NumEdit4); });
    // The worksheet had condition 3 from client 10. A code that names nothing must clear that key,
    // or rows would be released for a condition the screen no longer shows.
    EXPECT_EQ(w->v_sequencial_condicao_pagamento, 0);
    // a condition the client's situation does not list: cleared again
    w->NumEdit4->SetText(QStringLiteral("60"));
    dialogs.Answer(ui::mrOk, kMsgCondicaoNaoAdmitida.texto);
    sai([&] { w->NumEdit4Exit(w->NumEdit4); });
    EXPECT_EQ(w->v_sequencial_condicao_pagamento, 0);
    // Key and text are cleared together, so what the user sees and what a post would store stay
    // the same.
    EXPECT_TRUE(w->NumEdit4->Text().isEmpty());
    EXPECT_EQ(dialogs.Pending(), 0);
}

}  // namespace
