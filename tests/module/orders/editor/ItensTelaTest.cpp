// The order's items on the detail, on a fresh ERP database, opened through the order list with
// scripted dialogs and a recording item editor that plays the user: posting an item through
// the item checks (refusals write nothing and leave the header's total as it was), deleting
// with the header saved in the delete's transaction, the minimum-price column, "&Calcular",
// the commands by the order's state and the "Nº Itens" hint.
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/ItensEditor.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/DBGrid.h"
#include "tests/module/orders/editor/DetalheFixture.h"

#include <QTableView>
#include <QTest>

using base::Variant;
using namespace detalhe;

namespace {

const QString kPerguntaGravar = QStringLiteral("Dados alterados. Deseja gravar o registro?");

// The item editor as the record editor runs it: the user's typing, then the save in one
// transaction (the row goes back to editing when it fails, as the editor keeps it open).
struct EditorGravado {
    std::function<void(db::TQuery&)> digita;   // what the user types into the item
    int criados = 0;
    QStringList focos;                          // controls the checks sent the focus to
    bool falhaAoExcluir = false;                // the delete's commit step fails
    bool falhaAoGravar = false;                 // the save's commit step fails (after the checks)
    double media = 0, mediaQuantidade = 0, mediaPeso = 0, xPeso = 0, quantidadeInicial = 0;
};

class EditorFalso : public TEditorItem {
public:
    explicit EditorFalso(EditorGravado& g) : g_(g) { ++g_.criados; }
    void NovoRegistro(db::TQuery& q) override {
        q.Insert();
        grava(q);
    }
    void AlteraRegistro(db::TQuery& q) override {
        q.Edit();
        grava(q);
    }
    void ExcluiRegistro(db::TQuery& q, bool, int) override {
        try {
            db::TransactionScope t(*q.Database());
            q.Delete();
            q.ApplyUpdates();
            if (g_.falhaAoExcluir) throw base::Exception(QStringLiteral("falha ao gravar"));
            t.Commit();
        } catch (...) {
            q.CancelUpdates();
            throw;
        }
        q.CommitUpdates();
    }
    double Quantidade() const override { return g_.quantidadeInicial; }
    double MediaQuantidade() const override { return g_.mediaQuantidade; }
    double MediaPeso() const override { return g_.mediaPeso; }
    double xPeso() const override { return g_.xPeso; }
    double Media() const override { return g_.media; }
    QString vUnidadeMedida() const override { return QStringLiteral("UN"); }
    int vVisualizaCriterioFat() const override { return 0; }
    double EstoqueDisponivel(bool) const override { return 0; }
    bool Visivel() const override { return true; }
    void validaTabelaPrecoItem() override {}
    void VerificaExpedicao() override {}
    bool ValidaPermissaoUsuario(double) override { return true; }
    void FocaEditAposMensagem(const QString& controle) override { g_.focos << controle; }

private:
    void grava(db::TQuery& q) {
        if (g_.digita) g_.digita(q);
        try {
            db::TransactionScope t(*q.Database());
            q.Post();
            q.ApplyUpdates();
            if (g_.falhaAoGravar) throw base::Exception(QStringLiteral("falha ao gravar"));
            t.Commit();
        } catch (...) {
            // the user gives up: the editor closes without the row
            if (q.State() != db::TDataSetState::dsBrowse) q.Cancel();
            q.CancelUpdates();
            throw;
        }
        q.CommitUpdates();
    }
    EditorGravado& g_;
};

// The detail's registrations, product 1 as a product counted in units and weighed in
// kilograms (2 kg each) with its material and line, and a price of 10 (least 9, most 12) on
// the order's table.
class Itens : public editortest::TelaDetalheCadastro {
protected:
    void SetUp() override {
        TelaDetalheCadastro::SetUp();
        // the orders of these tests carry no freight columns
        for (const char* c : {"CODIGO_MODALIDADE_FRETE", "COBRAR_FRETE_VENDA"}) {
            const qsizetype i = colunasPedido.indexOf(QString::fromLatin1(c));
            colunasPedido.removeAt(i);
            valoresPedido.removeAt(i);
        }
        const char* linhas[] = {
            "INSERT INTO TORQA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA) "
            "VALUES (1, 'Picanha', 'P', 'UN')",
            "UPDATE TORQA_VEN.PRODUTO SET CODIGO_PRODUTO = '101', CODIGO_MATERIAL = 1, SEQUENCIAL_LINHA = 3, "
            "CODIGO_UNIDADE_MEDIDA = 'UN', CODIGO_UNIDADE_PESO = 'KG', QUANTIDADE_EMBALAGEM = 1 WHERE SEQUENCIAL_PRODUTO = 1",
            "INSERT INTO TORQA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE) VALUES (3, 7)",
            "UPDATE TORQA.CONFIG_TORQA SET UTILIZA_TABELA_PRECO = 1",
            // price 10, least 9, most 12
            "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, PRECO, "
            "PRECO_MINIMO, PRECO_MAXIMO) VALUES (4, 1, '101', 10, 9, 12)",
        };
        for (const char* l : linhas) exec(QString::fromUtf8(l));
        abridorAnterior = TF_DigitacaoPedidoDetalhe::CriaEditorItem;
        TF_DigitacaoPedidoDetalhe::CriaEditorItem = [this](TF_DigitacaoPedidoDetalhe&) {
            return std::make_unique<EditorFalso>(editor);
        };
    }
    void TearDown() override {
        TF_DigitacaoPedidoDetalhe::CriaEditorItem = abridorAnterior;
        TelaDetalheCadastro::TearDown();
    }

    // A unit item of product 1 shipped by box, at `preco` the kilogram.
    void item(int chave, int pedidoChave, double quantidade = 10, double preco = 10, const char* extra = "") {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                            "SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE) "
                            "VALUES (%1, %2, 1, %3, %3, %4, 'U', 'B')")
                 .arg(chave)
                 .arg(pedidoChave)
                 .arg(quantidade)
                 .arg(preco));
        if (*extra) exec(QString::fromUtf8(extra));
    }
    int itens(int pedidoChave) {
        return value(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(pedidoChave)).toInt();
    }
    static double totalCabecalho(TF_DigitacaoPedidoDetalhe& d) { return d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(); }
    // The value of `quantidade` units of product 1 at `preco` by the item-total rule the item
    // list reads back: a unit item of a product weighed in kilograms is priced by its weight,
    // units x average weight (here the product's 2 kg) x price.
    double valorItem(double quantidade, double preco) {
        return value(QStringLiteral("SELECT TORQA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(0, 'U', NULL, %1, NULL, %2, NULL, "
                                    "CODIGO_UNIDADE_PESO, CODIGO_UNIDADE_MEDIDA, PESO_LIQUIDO, NULL, NULL, NULL, 2) "
                                    "FROM TORQA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 1")
                         .arg(preco, 0, 'g', 17)
                         .arg(quantidade, 0, 'g', 17))
            .toFloat();
    }
    // The user types a new item of product 101: quantity, price and the value the editor computes.
    std::function<void(db::TQuery&)> digitaItem(double quantidade, double preco) {
        return [quantidade, preco, total = valorItem(quantidade, preco)](db::TQuery& q) {
            q.FieldByName("CODIGO_PRODUTO")->SetAsString(QStringLiteral("101"));
            q.FieldByName("SEQUENCIAL_PRODUTO")->SetAsFloat(1);
            q.FieldByName("QUANTIDADE")->SetAsFloat(quantidade);
            q.FieldByName("VALOR_UNITARIO")->SetAsFloat(preco);
            q.FieldByName("VALOR_TOTAL")->SetAsFloat(total);
        };
    }
    // The user changes the quantity of an item of product 101 at 10.
    std::function<void(db::TQuery&)> mudaQuantidade(double quantidade) {
        return [quantidade, total = valorItem(quantidade, 10)](db::TQuery& q) {
            q.FieldByName("QUANTIDADE")->SetAsFloat(quantidade);
            q.FieldByName("VALOR_TOTAL")->SetAsFloat(total);
        };
    }

    // Leaves the screen without saving the header's in-memory total.
    void saiSemGravar(TF_DigitacaoPedidoDetalhe& d) {
        dialogs.Answer(ui::mrNo, kPerguntaGravar);
        d.Close();
    }

    EditorGravado editor;
    std::function<std::unique_ptr<TEditorItem>(TF_DigitacaoPedidoDetalhe&)> abridorAnterior;
};

TEST_F(Itens, ANewItemPassesTheChecksIsStoredAndRaisesTheHeaderTotalOnce) {
    pedido(1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        const double antes = totalCabecalho(d);
        editor.digita = digitaItem(5, 10.123456);
        d.B_Adiciona->Click();
        EXPECT_EQ(itens(1), 1);
        // cut to four places by the database, the figures of a unit item, stored as "U"
        EXPECT_EQ(value(QStringLiteral("SELECT VALOR_UNITARIO FROM TORQA_VEN.ITEM_PEDIDO")).toFloat(), 10.1234);
        EXPECT_EQ(value(QStringLiteral("SELECT TIPO_UNIDADE_MEDIDA FROM TORQA_VEN.ITEM_PEDIDO")).toString(), "U");
        // the item's table equals the header's: stored as null
        EXPECT_TRUE(value(QStringLiteral("SELECT SEQUENCIAL_TABELA_PRECO FROM TORQA_VEN.ITEM_PEDIDO")).isNull());
        EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT VALOR_UNITARIO_MINIMO FROM TORQA_VEN.ITEM_PEDIDO")).toFloat(), 9);
        // 5 units of 2 kg at 10,123456 the kilogram
        EXPECT_NEAR(totalCabecalho(d), antes + 101.23, 1e-9);
        // an order with items keeps its parties and its payment condition
        EXPECT_FALSE(d.DBEdit4->Enabled());
        EXPECT_FALSE(d.DBEdit6->Enabled());
        EXPECT_EQ(d.realiza_consulta, 0);
        EXPECT_EQ(d.Q_Item_Pedido.RecordCount(), 1);
        saiSemGravar(d);
    });
    EXPECT_EQ(editor.criados, 1);
}

// Every refusal shows its message, sends the focus where the check says, writes no row and
// leaves the header's total as it was, also when it comes after the total was raised.
TEST_F(Itens, RefusedItemPostsWriteNothingAndKeepTheHeaderTotal) {
    const struct {
        const char* caso;
        const char* preparo;   // SQL run before the post, or ""
        double quantidade, preco;
        QString mensagem;
        const char* foco;      // or nullptr
    } casos[] = {
        {"quantity 0", "", 0, 10, QStringLiteral("Valor inválido para o campo quantidade."), nullptr},
        {"a line the agent does not sell", "DELETE FROM TORQA_VEN.LINHA_REPRESENTANTE", 5, 10,
         kMsgLinhaNaoLiberada.texto, nullptr},
        {"below the table price", "", 5, 9.9999, QStringLiteral("Valor unitário não pode ser menor que 10,0000 !"), "DBEdit3"},
        {"above the ceiling", "", 5, 12.0001, QStringLiteral("O valor máximo permitido é de R$ 12,0000"), nullptr},
        {"an invoiced order, after the total was raised", "UPDATE TORQA_VEN.PEDIDO SET SITUACAO = 'F'", 5, 10,
         kMsgPedidoJaFaturado.texto, nullptr},
        {"items per invoice, after the total was raised",
         "INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
         "VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (900, 6, 1, 1, 10, 'U')",
         5, 10, QStringLiteral("Este pedido excedeu o total de 1 itens!"), nullptr},
    };
    int chave = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        pedido(chave);
        if (*c.preparo) exec(QString::fromUtf8(c.preparo));
        altera(chave, [&](TF_DigitacaoPedidoDetalhe& d) {
            if (QString::fromUtf8(c.caso).startsWith(QStringLiteral("items per invoice"))) {
                d.v_codigo_pais_empresa = 5860;
                d.v_total_itens_nota = 1;
            }
            const double antes = totalCabecalho(d);
            const int linhasAntes = itens(chave);
            editor.focos.clear();
            editor.digita = digitaItem(c.quantidade, c.preco);
            dialogs.Answer(ui::mrOk, c.mensagem);
            EXPECT_THROW(d.B_Adiciona->Click(), base::EAbort);
            EXPECT_EQ(itens(chave), linhasAntes);
            EXPECT_DOUBLE_EQ(totalCabecalho(d), antes);
            if (c.foco) {
                EXPECT_TRUE(editor.focos.contains(QString::fromLatin1(c.foco))) << editor.focos.join(',').toStdString();
            }
            // the add command gives its button back
            EXPECT_TRUE(d.B_Adiciona->OnClick);
            d.Close();
        });
        exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO = 'E'"));
        exec(QStringLiteral("INSERT INTO TORQA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE) "
                            "SELECT 3, 7 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM TORQA_VEN.LINHA_REPRESENTANTE)"));
        ++chave;
    }
    EXPECT_EQ(dialogs.Pending(), 0);
}

// A refusal after the header's total was raised, then the corrected item: added once.
TEST_F(Itens, ACorrectedPostAfterARefusalAddsTheItemOnce) {
    pedido(1);
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO = 'F'"));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        const double antes = totalCabecalho(d);
        editor.digita = digitaItem(5, 10);
        dialogs.Answer(ui::mrOk, kMsgPedidoJaFaturado.texto);
        EXPECT_THROW(d.B_Adiciona->Click(), base::EAbort);
        exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO = 'E'"));
        d.B_Adiciona->Click();
        EXPECT_DOUBLE_EQ(totalCabecalho(d), antes + 100);
        saiSemGravar(d);
    });
}

TEST_F(Itens, AFifoItemBelowItsCampaignPriceIsRefusedAndClearsQuantityAndPrice) {
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CAMPANHA_FIFO (ID_CAMPANHA_FIFO, DESCRICAO) VALUES (8, 'Giro')"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CAMPANHA_FIFO_ITEM (ID_CAMPANHA_FIFO, SEQUENCIAL_PRODUTO) VALUES (8, 1)"));
    pedido(1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        double quantidade = -1, preco = -1;
        auto digita = digitaItem(5, 9.9999);
        editor.digita = [&](db::TQuery& q) {
            digita(q);
            q.FieldByName("ID_CAMPANHA_FIFO")->SetAsFloat(8);
            // what the row holds when the check refuses it
            q.BeforeCancel = [&](db::TDataSet*) {
                quantidade = q.FieldByName("QUANTIDADE")->IsNull() ? 0 : 1;
                preco = q.FieldByName("VALOR_UNITARIO")->IsNull() ? 0 : 1;
            };
        };
        dialogs.Answer(ui::mrOk, QStringLiteral("Campanha Fifo (R$ 10,0000 ) !"));
        EXPECT_THROW(d.B_Adiciona->Click(), base::EAbort);
        d.Q_Item_Pedido.BeforeCancel = nullptr;
        EXPECT_EQ(quantidade, 0);
        EXPECT_EQ(preco, 0);
        // at the campaign price: stored, floors and ceiling skipped
        editor.digita = [&](db::TQuery& q) {
            digita(q);
            q.FieldByName("VALOR_UNITARIO")->SetAsFloat(10);
            q.FieldByName("ID_CAMPANHA_FIFO")->SetAsFloat(8);
        };
        d.B_Adiciona->Click();
        EXPECT_EQ(itens(1), 1);
        saiSemGravar(d);
    });
}

TEST_F(Itens, AboveTheCeilingTheCategoryThatNeedsApprovalSendsTheOrderOn) {
    exec(QStringLiteral("UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET NECESSITA_APROVACAO = 'S'"));
    exec(QStringLiteral("UPDATE TORQA.CONFIG_TORQA SET CALCULO_FATURAMENTO = 'METODO_O'"));
    pedido(1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        editor.digita = digitaItem(5, 13);
        dialogs.Answer(ui::mrOk, QStringLiteral("O valor máximo permitido é de R$ 12,0000. O Pedido será enviado para Aprovação!"));
        d.B_Adiciona->Click();
        EXPECT_TRUE(d.necessitaAprovacao);
        EXPECT_EQ(itens(1), 1);
        saiSemGravar(d);
    });
}

// Deleting: the last item unlocks the payment condition; a delete that fails keeps item,
// export data, distribution row and the header's total.
TEST_F(Itens, DeletingAnItemGoesWithItsRowsOrNotAtAll) {
    pedido(1);
    item(11, 1, 10, 10);
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 11)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 11)"));
    auto linhas = [this] {
        return value(QStringLiteral("SELECT (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO) * 100 + "
                                    "(SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO_EXPORTACAO) * 10 + "
                                    "(SELECT COUNT(*) FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE) FROM DUAL"))
            .toInt();
    };
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_FALSE(d.DBEdit6->Enabled());
        const double antes = totalCabecalho(d);
        // 10 units of a product weighed in kilograms (2 kg each) at 10 the kilogram
        EXPECT_DOUBLE_EQ(antes, 200);
        editor.falhaAoExcluir = true;
        EXPECT_THROW(d.B_Exclui->Click(), base::Exception);
        EXPECT_EQ(linhas(), 111);
        EXPECT_DOUBLE_EQ(totalCabecalho(d), antes);
        EXPECT_TRUE(d.B_Exclui->OnClick);
        editor.falhaAoExcluir = false;
        d.AbreItens();
        d.B_Exclui->Click();
        EXPECT_EQ(linhas(), 0);
        EXPECT_DOUBLE_EQ(totalCabecalho(d), 0);
        EXPECT_TRUE(d.DBEdit6->Enabled());
        EXPECT_TRUE(d.B_CondicaoPagamento->Enabled());
        d.Close();
    });
}

TEST_F(Itens, ChangingOnAnEmptyListDoesNothing) {
    pedido(1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        d.B_Altera->Click();
        EXPECT_EQ(editor.criados, 0);
        d.Close();
    });
}

// The minimum-price column: each row's own table and line, a closed order keeps the zero.
TEST_F(Itens, TheMinimumPriceColumnIsFilledFromEachRow) {
    exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, "
                        "DESCRICAO, VARIACAO_UNIDADE_VENDIDA) VALUES (6, 60, 1, 'Outra', 0)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, PRECO_MINIMO) "
                        "VALUES (6, 1, 20, 18.5)"));
    pedido(1);
    item(11, 1, 10, 8);
    item(12, 1, 10, 19, "UPDATE TORQA_VEN.ITEM_PEDIDO SET SEQUENCIAL_TABELA_PRECO = 6 WHERE SEQUENCIAL_ITEM_PEDIDO = 12");
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        ui::TDBGrid* g = d.cxGridItens;
        EXPECT_DOUBLE_EQ(g->RowValue(0, QStringLiteral("PRECO_MINIMO")).toFloat(), 9);
        EXPECT_DOUBLE_EQ(g->RowValue(1, QStringLiteral("PRECO_MINIMO")).toFloat(), 18.5);
        // the item query itself is not edited
        EXPECT_EQ(d.Q_Item_Pedido.State(), db::TDataSetState::dsBrowse);
        EXPECT_FALSE(d.Q_Item_Pedido.UpdatesPending());
        d.Close();
    });
}

TEST_F(Itens, TheHintOverNumberOfItemsIsShownOncePerRow) {
    pedido(1);
    item(11, 1);
    item(12, 1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        ui::TColumn* numero = d.cxGridItens->ColumnByFieldName(QStringLiteral("QUANTIDADE_ITEM_FATOR"));
        ui::TColumn* nome = d.cxGridItens->ColumnByFieldName(QStringLiteral("NOME"));
        d.cxGridItensDBTVMouseMove(0, numero, QPoint(10, 10));
        EXPECT_EQ(d.cxGridItens->HintText(), "Base de calculo para variação de preços por unidade vendida");
        d.cxGridItensDBTVMouseMove(0, nome, QPoint(10, 10));
        EXPECT_TRUE(d.cxGridItens->HintText().isEmpty());
        d.cxGridItensDBTVMouseMove(1, numero, QPoint(10, 30));
        EXPECT_FALSE(d.cxGridItens->HintText().isEmpty());
        d.cxGridItensDBTVMouseLeave(d.cxGridItens);
        EXPECT_TRUE(d.cxGridItens->HintText().isEmpty());
        d.Close();
    });
}

// "&Calcular" on a mix order: every item at its least price for the order's total, in one
// transaction; a failing update leaves every price as it was and the list reloaded.
TEST_F(Itens, CalculatingTheMixPricesIsAllOrNothing) {
    exec(QStringLiteral("UPDATE TORQA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 1, TIPO_QTDE_NEGOCIADA = 'P'"));
    pedido(1, QStringLiteral("QUANTIDADE_PREVISTA"), QStringLiteral("100"));
    item(11, 1, 60, 11);
    item(12, 1, 50, 11);
    auto precos = [this] {
        return value(QStringLiteral("SELECT SUM(VALOR_UNITARIO) FROM TORQA_VEN.ITEM_PEDIDO")).toFloat();
    };
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        ASSERT_TRUE(d.btnCalcular->Enabled());
        // the second item's price row overflows the price column: nothing stays changed
        exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, "
                            "DESCRICAO, VARIACAO_UNIDADE_VENDIDA) VALUES (6, 60, 1, 'Outra', 0)"));
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, PRECO_MINIMO) "
                            "VALUES (6, 1, 9999999999, 9999999999)"));
        exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, "
                            "ACRESCIMO, LIMITE_DESCONTO, PRECISAO) VALUES (6, 3, 50, 0, 2)"));
        exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO SET SEQUENCIAL_TABELA_PRECO = 6 WHERE SEQUENCIAL_ITEM_PEDIDO = 12"));
        d.AbreItens();
        EXPECT_THROW(d.btnCalcularClick(d.btnCalcular), base::Exception);
        EXPECT_DOUBLE_EQ(precos(), 22);
        EXPECT_FALSE(d.Q_Item_Pedido.ControlsDisabled());
        // back on the order's table: both items at its least price (9)
        exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO SET SEQUENCIAL_TABELA_PRECO = NULL"));
        d.AbreItens();
        d.btnCalcularClick(d.btnCalcular);
        EXPECT_DOUBLE_EQ(precos(), 18);
        EXPECT_DOUBLE_EQ(d.Q_Item_Pedido.FieldByName("VALOR_UNITARIO")->AsFloat(), 9);
        d.Close();
    });
}

TEST_F(Itens, ItemCommandsFollowTheOrdersState) {
    pedido(1);
    item(11, 1);
    pedido(2);
    item(21, 2);
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET FECHADO = 1 WHERE SEQUENCIAL_PEDIDO = 2"));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_TRUE(d.B_Adiciona->Enabled());
        EXPECT_TRUE(d.B_Altera->Enabled());
        EXPECT_TRUE(d.B_Exclui->Enabled());
        EXPECT_TRUE(d.alterarPedido());
        d.Close();
    });
    altera(2, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_FALSE(d.B_Adiciona->Enabled());
        EXPECT_TRUE(d.B_Altera->Enabled());
        EXPECT_FALSE(d.B_Exclui->Enabled());
        EXPECT_FALSE(d.alterarPedido());
        d.Close();
    });
}

TEST_F(Itens, AClientBlockedAtTheRegistryGetsNoNewItem) {
    pedido(1, QStringLiteral("SITUACAO_SINTEGRA"), QStringLiteral("'B'"));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        editor.digita = digitaItem(5, 10);
        dialogs.Answer(ui::mrOk, kMsgClienteBloqueadoSefaz.texto);
        EXPECT_THROW(d.B_Adiciona->Click(), base::EAbort);
        EXPECT_EQ(itens(1), 0);
        d.Close();
    });
}

// Re-invoicing: a changed quantity of a unit item carries its shipped figures (the gross
// weight statement runs).
TEST_F(Itens, AReinvoicedQuantityChangeCarriesTheShippedFigures) {
    pedido(1);
    item(11, 1, 10, 10);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        lista().origem = QStringLiteral("BO");
        editor.quantidadeInicial = 10;
        editor.digita = mudaQuantidade(8);
        d.B_Altera->Click();
        EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT QUANTIDADE FROM TORQA_VEN.ITEM_PEDIDO")).toFloat(), 8);
        EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT QUANTIDADE_EXPEDIDO FROM TORQA_VEN.ITEM_PEDIDO")).toFloat(), 8);
        EXPECT_GT(value(QStringLiteral("SELECT QUANTIDADE_PESO_BRUTO FROM TORQA_VEN.ITEM_PEDIDO")).toFloat(), 0);
        lista().origem = QStringLiteral("CA");
        saiSemGravar(d);
    });
}

// A new item of a distributed order gets the stores of the order's existing row.
TEST_F(Itens, ANewItemOfADistributedOrderTakesTheStoresOfItsOrder) {
    pedido(1);
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 1"));
    item(11, 1, 10, 10);
    exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, "
                        "CODIGO_CLIENTE_1, CODIGO_CLIENTE_2) VALUES (90, 11, 501, 502)"));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        editor.digita = digitaItem(5, 10);
        d.B_Adiciona->Click();
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE CODIGO_CLIENTE_1 = 501 "
                                       "AND CODIGO_CLIENTE_2 = 502 AND CODIGO_CLIENTE_3 IS NULL"))
                      .toInt(),
                  2);
        saiSemGravar(d);
    });
}

// The forecast's exit of a mix order: what is left never goes below 0; another order is left alone.
TEST_F(Itens, TheForecastExitKeepsWhatIsLeftOfTheForecast) {
    exec(QStringLiteral("UPDATE TORQA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 1, TIPO_QTDE_NEGOCIADA = 'P'"));
    pedido(1, QStringLiteral("QUANTIDADE_PREVISTA"), QStringLiteral("100"));
    item(11, 1, 120, 10);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat(), 0);
        d.MainTable->FieldByName("QUANTIDADE_PREVISTA")->SetAsFloat(150);
        d.edtQuantidadePrevistaExit(d.edtQuantidadePrevista);
        EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat(), 30);
        EXPECT_TRUE(d.QuantidadePrevista_OK);
        d.MainTable->FieldByName("QUANTIDADE_PREVISTA")->SetAsFloat(100);
        d.edtQuantidadePrevistaExit(d.edtQuantidadePrevista);
        EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat(), 0);
        saiSemGravar(d);
    });
}

// The checks passed and the save failed after them: no row, and the header's total as it was.
TEST_F(Itens, ASaveThatFailsAfterTheChecksLeavesNoRowAndTheHeaderTotal) {
    pedido(1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        const double antes = totalCabecalho(d);
        editor.digita = digitaItem(5, 10);
        editor.falhaAoGravar = true;
        EXPECT_THROW(d.B_Adiciona->Click(), base::Exception);
        EXPECT_EQ(itens(1), 0);
        EXPECT_EQ(d.Q_Item_Pedido.RecordCount(), 0);
        EXPECT_DOUBLE_EQ(totalCabecalho(d), antes);
        editor.falhaAoGravar = false;
        d.B_Adiciona->Click();
        EXPECT_EQ(itens(1), 1);
        EXPECT_DOUBLE_EQ(totalCabecalho(d), antes + 100);
        saiSemGravar(d);
    });
}

// Grouped orders: with platform orders in use, a changed quantity of an order the grouping
// generated is refused; nothing changes. (A platform order already grouped reads "FATURADO" in the
// list and the screen does not let its items change at all.)
TEST_F(Itens, GroupedOrdersRefuseAChangedQuantity) {
    exec(QStringLiteral("UPDATE TORQA.CONFIG_TORQA SET UTILIZA_PEDIDO_PLATAFORMA = 1"));
    const struct {
        const char* caso;
        std::vector<const char*> preparo;
        QString mensagem;
    } casos[] = {
        {"generated by the grouping",
         {"INSERT INTO TORQA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, 1)"},
         kMsgPedidoDoAgrupamento.texto},
    };
    int chave = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        pedido(chave);
        item(chave * 10, chave, 10, 10);
        for (const char* sql : c.preparo) exec(QString::fromUtf8(sql));
        altera(chave, [&](TF_DigitacaoPedidoDetalhe& d) {
            editor.digita = mudaQuantidade(8);
            dialogs.Answer(ui::mrOk, c.mensagem);
            EXPECT_THROW(d.B_Altera->Click(), base::EAbort);
            EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT QUANTIDADE FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = %1")
                                       .arg(chave))
                                 .toFloat(),
                             10);
            d.Close();
        });
        ++chave;
    }
    EXPECT_EQ(dialogs.Pending(), 0);
}

// The item menu's shortcuts on the item grid: Ins adds an item, Ctrl+Enter changes the current
// one ("&Modifica", as "Altera Itens Pedido"), Ctrl+Del deletes it.
TEST_F(Itens, TheItemMenusShortcutsAddChangeAndDelete) {
    pedido(1);
    item(11, 1, 10, 10);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        QTableView* grade = d.cxGridItens->View();
        EXPECT_EQ(d.Adiciona2->Caption(), QStringLiteral("&Adiciona"));
        EXPECT_EQ(d.Exclui2->Caption(), QStringLiteral("Exclui"));
        EXPECT_EQ(d.PopupMenu5->Items(1)->Caption(), QStringLiteral("&Modifica"));

        editor.digita = digitaItem(5, 10);
        QTest::keyClick(grade, Qt::Key_Insert);
        EXPECT_EQ(editor.criados, 1);
        EXPECT_EQ(itens(1), 2);

        ASSERT_TRUE(d.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant::FromFloat(11)));
        editor.digita = [](db::TQuery& q) { q.FieldByName("QUANTIDADE")->SetAsFloat(12); };
        QTest::keyClick(grade, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(editor.criados, 2);
        EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT QUANTIDADE FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 11")).toFloat(),
                         12);

        ASSERT_TRUE(d.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant::FromFloat(11)));
        QTest::keyClick(grade, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(editor.criados, 3);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 11")).toInt(), 0);
        EXPECT_EQ(itens(1), 1);
        // a plain Delete or Enter is no shortcut of the menu
        QTest::keyClick(grade, Qt::Key_Delete);
        QTest::keyClick(grade, Qt::Key_Return);
        EXPECT_EQ(editor.criados, 3);
        d.Close();
    });
}

// The item's dollar total: its dollar unit value less the financial surcharge times the
// quantity; no dollar value, no dollar total.
TEST_F(Itens, TheDollarTotalOfEachItem) {
    pedido(1);
    item(11, 1, 4, 10);
    item(12, 1, 4, 10);
    exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO_US = 250.5, ACRESCIMO_FINANCEIRO = 1.25 "
                        "WHERE SEQUENCIAL_ITEM_PEDIDO = 11"));
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        ASSERT_TRUE(d.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant::FromFloat(11)));
        EXPECT_DOUBLE_EQ(d.Q_Item_Pedido.FieldByName("VALOR_TOTAL_US")->AsFloat(), 245.5);
        ASSERT_TRUE(d.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant::FromFloat(12)));
        EXPECT_TRUE(d.Q_Item_Pedido.FieldByName("VALOR_TOTAL_US")->IsNull());
        d.Close();
    });
}

}  // namespace
