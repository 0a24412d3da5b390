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
#include "tests/module/framework/ErpFixture.h"

#include <QTest>

using base::Variant;
using namespace produto;

namespace {

class Editor : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        const char* linhas[] = {
            "INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE, VISUALIZAR_PEDIDOS, "
            "VISUALIZA_PEDIDOS_USUARIO, ALTERAR_PEDIDOS, CANCELAR_PEDIDO, PERMITE_REABRIR_PEDIDO, VISUALIZAR_REGIOES) "
            "VALUES (1, 'Host', USER, 900, 1, 0, 1, 1, 1, 1)",
            "INSERT INTO TORQA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, TIPO_MATERIAL) VALUES (50, 'Picanha', 'P')",
            "INSERT INTO TORQA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, TIPO_MATERIAL) VALUES (51, 'Alcatra', 'P')",
            "INSERT INTO TORQA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO, FORMA_EXPEDICAO_PADRAO) "
            "VALUES ('KG', 'QUILOGRAMA', 'L')",
            "INSERT INTO TORQA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('CX', 'CAIXA')",
            "INSERT INTO TORQA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_CONVERSAO, "
            "FATOR) VALUES (50, 'KG', 'CX', 20)",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PESO_BRUTO, "
            "CODIGO_MATERIAL, SEQUENCIAL_LINHA, TIPO_UNIDADE_EXPEDICAO, CODIGO_UNIDADE_MEDIDA) "
            "VALUES (1, '1001', 'Picanha', 2, 2.5, 50, 1, 'P', 'KG')",
            // a product of a line the representative does not sell
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PESO_BRUTO, "
            "CODIGO_MATERIAL, SEQUENCIAL_LINHA, TIPO_UNIDADE_EXPEDICAO, CODIGO_UNIDADE_MEDIDA) "
            "VALUES (2, '1002', 'Alcatra', 2, 2.5, 51, 2, 'P', 'KG')",
            // a product outside the price table
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, "
            "SEQUENCIAL_LINHA, CODIGO_UNIDADE_MEDIDA) VALUES (3, '1003', 'Cupim', 2, 1, 'KG')",
            "INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')",
            "INSERT INTO TORQA.USUARIO_EMPRESA (CODIGO_EMPRESA, USERNAME) VALUES (1, '*')",
            "INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, DIAS_MAXIMO_ENTREGA, TIPO_DIAS_MAXIMO_ENTREGA, "
            "BUSCA_ESPECIE_COBRANCA_VENDA, FILTRO_DIGITACAO_PEDIDO, FILTRO_CATEGORIA_PEDIDO, HABILITA_CRITERIO_FATURAMENTO) "
            "VALUES (1, 30, 'C', 1, 'R', 0, 1)",
            // a table whose prices the user may not type: the editor prices every new item
            "INSERT INTO TORQA_VEN.TIPO_TABELA (ID_TIPO_TABELA, DESCRICAO, PERMITIR_ALTERAR_PRECO) VALUES (1, 'Fixa', 0)",
            "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, "
            "VARIACAO_UNIDADE_VENDIDA, TIPO_PRECO, ID_TIPO_TABELA) VALUES (4, 40, 1, 'Tabela', 0, 'UN', 1)",
            "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, PRECO, "
            "PRECO_MINIMO) VALUES (4, 1, '1001', 12.5, 11.25)",
            "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, PRECO) "
            "VALUES (4, 2, '1002', 20)",
            "INSERT INTO TORQA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE) VALUES (1, 7)",
            "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, TIPO_INTEGRACAO_API, ATIVA) "
            "VALUES (1, 'Boleto', 'BL', 0, 1)",
            "INSERT INTO TORQA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'São Paulo', 'SP', 3550308)",
            "INSERT INTO TORQA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('01001000', 1)",
            "INSERT INTO TORQA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME, SEQUENCIAL_SETOR_VENDA) VALUES (5, 'Sul', 9)",
            "INSERT INTO TORQA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1, 'Normal')",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CEP, ATIVA) VALUES (100, 10, 'Cliente', '01001000', 1)",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (200, 7, 'Agente', 1)",
            "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL, UF, "
            "CEP, SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (10, 100, 'Cliente', 'J', '12345678000195', "
            "'111222333', 'SP', '01001000', 5, 1)",
            "INSERT INTO TORQA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (7, 200, 'Agente')",
            "INSERT INTO TORQA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_ENTIDADE_CLIENTE) "
            "VALUES (10, 7, 10)",
            "INSERT INTO TORQA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (5, 7)",
            "INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) "
            "VALUES (3, '30', '30 dias')",
            "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA) VALUES (7, 1)",
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, PERMISSAO_EMPRESA) "
            "VALUES (2, 'Venda', 1, 0)",
            "INSERT INTO TORQA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (4, 7)",
            "INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
            "CODIGO_ENTIDADE_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_ENTIDADE_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO, "
            "SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_REGIAO_VENDA, DATA_EMISSAO, SITUACAO, FECHADO, "
            "SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, ID_ESPECIE_COBRANCA, CODIGO_MODALIDADE_FRETE, COBRAR_FRETE_VENDA, "
            "DISTRIBUICAO_REDE) VALUES (1, 1, 1, 10, 10, 7, 7, 2, 3, 5, TO_DATE('16/03/2026', 'DD/MM/YYYY'), 'E', 0, 4, "
            "40, 1, 1, 0, 0)",
        };
        for (const char* l : linhas) exec(QString::fromUtf8(l));
    }
    void TearDown() override {
        delete form;
        form = nullptr;
        ErpTest::TearDown();
    }

    // An item of order 1 sold by kilograms.
    void item(int chave, double quantidade, double preco, const QString& extra = QString(),
              const QString& valores = QString()) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                            "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE%1) "
                            "VALUES (%2, 1, 1, %3, %4, 'P', 'L'%5)")
                 .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra)
                 .arg(chave)
                 .arg(quantidade)
                 .arg(preco)
                 .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }

    // Opens order 1 in the detail, then the editor on its item query: a new item, or the
    // current one changed; `tela` plays the user.
    void editor(bool novo, const std::function<void(TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto&)>& tela) {
        form = new TF_DigitacaoPedido();
        form->Show();
        form->ComboPeriodo->SetItemIndex(static_cast<int>(pedidos::TPeriodo::Personalizado));
        form->Data->SetDate(base::EncodeDate(2026, 1, 1));
        form->DataFinal->SetDate(base::EncodeDate(2026, 12, 31));
        form->validarGravacaoPedido = false;
        form->B_Localiza->Click();
        ASSERT_TRUE(form->MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(1)));
        bool aberto = false;
        modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalhe"), [&](ui::TForm& f) {
            auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
            colunasDoEditor(d);
            TF_DigitacaoPedidoDetalheProduto e(&d);
            F_DigitacaoPedidoDetalheProduto = &e;
            modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalheProduto"), [&](ui::TForm&) {
                aberto = true;
                tela(d, e);
                // leaves without saving
                if (d.Q_Item_Pedido.State() != db::TDataSetState::dsBrowse) d.Q_Item_Pedido.Cancel();
                d.Q_Item_Pedido.CancelUpdates();
                e.B_Sair->Click();
            });
            if (novo)
                e.NovoRegistro(d.Q_Item_Pedido);
            else
                e.AlteraRegistro(d.Q_Item_Pedido);
            d.B_Sair->Click();
        });
        form->B_AlteraClick(form->B_Altera);
        EXPECT_TRUE(aberto);
        EXPECT_FALSE(F_DigitacaoPedidoDetalheProduto);
    }

    // The item row's columns the editor writes that the detail's item query may not carry yet
    // (the campaign's and the billing product's names), as empty columns of the same query.
    static void colunasDoEditor(TF_DigitacaoPedidoDetalhe& d) {
        QStringList extras;
        for (const char* c : {"DESCRICAO_CAMPANHA", "CODIGO_PRODUTO_FATURAMENTO", "NOME_PRODUTO_FATURAMENTO",
                              "DESC_UNIDADE_MEDIDA_FAT"})
            if (!d.Q_Item_Pedido.FindField(c)) extras << QStringLiteral("CAST(NULL AS VARCHAR2(100)) ") + QString::fromLatin1(c);
        if (extras.isEmpty()) return;
        const Variant pedido = d.Q_Item_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value();
        const Variant indice = d.Q_Item_Pedido.ParamByName(QStringLiteral("V_INDICE_DOLAR"))->Value();
        QString sql = d.Q_Item_Pedido.SQL.Text();
        sql.replace(QStringLiteral("SELECT Q.*,"), QStringLiteral("SELECT Q.*, ") + extras.join(QStringLiteral(", ")) + QStringLiteral(","));
        d.Q_Item_Pedido.Close();
        d.Q_Item_Pedido.SQL.SetText(sql);
        d.Q_Item_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(pedido);
        d.Q_Item_Pedido.ParamByName(QStringLiteral("V_INDICE_DOLAR"))->SetValue(indice);
        d.Q_Item_Pedido.Open();
    }

    // Types a product code and leaves the edit as the user would; the exit's silent abort is
    // what the dispatcher would swallow.
    static bool digitaProduto(TF_DigitacaoPedidoDetalheProduto& e, const QString& codigo) {
        F_DigitacaoPedidoDetalhe->Q_Item_Pedido.FieldByName("CODIGO_PRODUTO")->SetAsString(codigo);
        try {
            e.Codigo_ProdutoExit(e.Codigo_Produto);
        } catch (const base::EAbort&) {
            return false;
        }
        return true;
    }

    Variant campo(TF_DigitacaoPedidoDetalhe& d, const char* nome) { return d.Q_Item_Pedido.FieldByName(nome)->Value(); }

    TF_DigitacaoPedido* form = nullptr;
};

TEST_F(Editor, NewItemTakesTheProductsDefaultsAndTheTablesLeastPrice) {
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_EQ(e.Caption(), "Detalhe Itens");
        EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet1);
        EXPECT_TRUE(e.TabSheet3->TabVisible());  // the company shows the billing criteria
        EXPECT_TRUE(e.Codigo_Produto->Enabled());
        EXPECT_DOUBLE_EQ(e.vSequencialTabelaPreco, 4);
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        EXPECT_EQ(campo(d, "NOME").toString(), "Picanha");
        EXPECT_EQ(campo(d, "TIPO_UNIDADE_MEDIDA").toString(), "P");
        EXPECT_EQ(campo(d, "MODO_EMBARQUE").toString(), "L");  // the unit's default shipping form
        EXPECT_DOUBLE_EQ(campo(d, "VALOR_UNITARIO").toFloat(), 11.25);
        EXPECT_DOUBLE_EQ(e.v_preco_tabela, 11.25);
        EXPECT_TRUE(e.lb_descricao_preco->text().isEmpty());
        EXPECT_DOUBLE_EQ(d.sequencial_linha, 1);
        // the total: kilograms x price, to the cent
        d.Q_Item_Pedido.FieldByName("QUANTIDADE")->SetAsFloat(10.4);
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
        EXPECT_FALSE(digitaProduto(e, QStringLiteral("1003")));
        EXPECT_TRUE(campo(d, "CODIGO_PRODUTO").isNull());
        EXPECT_TRUE(campo(d, "NOME").isNull());
        // a line the representative does not sell: emptied, and the exit ends without abort
        dialogs.Answer(ui::mrOk, kMsgLinhaNaoLiberada.texto);
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1002")));
        EXPECT_TRUE(campo(d, "CODIGO_PRODUTO").isNull());
        EXPECT_TRUE(campo(d, "VALOR_UNITARIO").isNull());
        // a blocked material
        exec(QStringLiteral("INSERT INTO TORQA_MAT.HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL, "
                            "CODIGO_MATERIAL, DATA, TIPO) VALUES (1, 50, TO_DATE('01/03/2026', 'DD/MM/YYYY'), 'B')"));
        dialogs.Answer(ui::IDOK, kTxtMaterialBloqueado);
        EXPECT_FALSE(digitaProduto(e, QStringLiteral("1001")));
        // released again by a later entry
        exec(QStringLiteral("INSERT INTO TORQA_MAT.HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL, "
                            "CODIGO_MATERIAL, DATA, TIPO) VALUES (2, 50, TO_DATE('02/03/2026', 'DD/MM/YYYY'), 'D')"));
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        EXPECT_DOUBLE_EQ(campo(d, "VALOR_UNITARIO").toFloat(), 11.25);
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, CommissionOfANewItemMayNotBeLowered) {
    exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET PERMITE_VISUALIZAR_COMISSAO = 1, MODO_ALTERACAO_COMISSAO = 0"));
    exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET ALTERA_COMISSAO_ITEM_PEDIDO = 1"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.COMISSAO_ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, "
                        "PERCENTUAL) VALUES (4, 1, 3.5)"));
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        d.Q_Item_Pedido.FieldByName("SEQUENCIAL_TABELA_PRECO")->SetAsFloat(4);
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        EXPECT_DOUBLE_EQ(campo(d, "COMISSAO").toFloat(), 3.5);
        EXPECT_DOUBLE_EQ(e.OldComissao, 3.5);
        EXPECT_FALSE(e.DBEdit1->isHidden());
        // the item checks ask the editor for a new item too
        dialogs.Answer(ui::mrOk, kMsgNaoReduzComissao.texto);
        EXPECT_FALSE(e.ValidaPermissaoUsuario(3));
        EXPECT_TRUE(e.ValidaPermissaoUsuario(4));
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, QuantityBelowTheShippedAmountIsRefused) {
    item(11, 0.3, 10, QStringLiteral("QUANTIDADE_PESO"), QStringLiteral("0.3"));
    editor(false, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        // the same quantity as the shipped one passes
        EXPECT_NO_THROW(e.VerificaExpedicao());
        d.Q_Item_Pedido.FieldByName("QUANTIDADE")->SetAsFloat(0.299);
        try {
            e.VerificaExpedicao();
            ADD_FAILURE() << "a quantity below the shipped one passed";
        } catch (const base::EAbort&) {
            ADD_FAILURE() << "refused silently";
        } catch (const base::Exception& x) {
            EXPECT_EQ(x.Message(), kTxtItemExpedido.arg(QStringLiteral("0,300")));
        }
    });
}

TEST_F(Editor, FifoCampaignExitChecksTheCampaign) {
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CAMPANHA_FIFO (ID_CAMPANHA_FIFO, CODIGO_EMPRESA, DESCRICAO, "
                        "DATA_VIGENCIA_INICIAL, DATA_VIGENCIA_FINAL) VALUES (8, 1, 'Queima de estoque', "
                        "TO_DATE('01/03/2026', 'DD/MM/YYYY'), TO_DATE('31/03/2026', 'DD/MM/YYYY'))"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CAMPANHA_FIFO (ID_CAMPANHA_FIFO, CODIGO_EMPRESA, DESCRICAO, "
                        "DATA_VIGENCIA_INICIAL, DATA_VIGENCIA_FINAL) VALUES (9, 1, 'Vencida', "
                        "TO_DATE('01/01/2026', 'DD/MM/YYYY'), TO_DATE('31/01/2026', 'DD/MM/YYYY'))"));
    for (int c : {8, 9})
        exec(QStringLiteral("INSERT INTO TORQA_VEN.CAMPANHA_FIFO_ITEM (ID_CAMPANHA_FIFO, SEQUENCIAL_PRODUTO) VALUES (%1, 1)")
                 .arg(c));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CAMPANHA_FIFO_REPRESENTANTE (ID_CAMPANHA_FIFO, CODIGO_REPRESENTANTE) VALUES (8, 7)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CAMPANHA_FIFO_TABELA_PRECO (ID_CAMPANHA_FIFO, SEQUENCIAL_TABELA_PRECO) VALUES (8, 4)"));
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        EXPECT_FALSE(e.PnlItemPedidoCampanhaFIFO->isHidden());  // a campaign applies
        auto sai = [&](double id) {
            d.Q_Item_Pedido.FieldByName("ID_CAMPANHA_FIFO")->SetAsFloat(id);
            try {
                e.edtI_CamanhaFIFOExit(e.edtI_CamanhaFIFO);
            } catch (const base::EAbort&) {
                return false;
            }
            return true;
        };
        dialogs.Answer(ui::mrOk, kMsgCampanhaForaDaData.texto.arg(QStringLiteral("9")));
        EXPECT_FALSE(sai(9));
        dialogs.Answer(ui::mrOk, kMsgCampanhaNaoLocalizada.texto);
        EXPECT_FALSE(sai(77));
        EXPECT_TRUE(campo(d, "DESCRICAO_CAMPANHA").isNull());
        EXPECT_TRUE(sai(8));
        EXPECT_EQ(campo(d, "DESCRICAO_CAMPANHA").toString(), "Queima de estoque");
        EXPECT_DOUBLE_EQ(campo(d, "VALOR_UNITARIO").toFloat(), 11.25);
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, BillingProductAndUnitAreChecked) {
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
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
        EXPECT_TRUE(sai("CODIGO_PRODUTO_FATURAMENTO", QStringLiteral("1001"), &TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit));
        EXPECT_EQ(campo(d, "NOME_PRODUTO_FATURAMENTO").toString(), "Picanha");
        // the unit must be a conversion unit of the billing product's material
        dialogs.Answer(ui::mrOk, kMsgUnidadeNaoPermitida.texto);
        EXPECT_FALSE(sai("UNIDADE_MEDIDA_FATURAMENTO", QStringLiteral("PC"), &TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit));
        EXPECT_TRUE(sai("UNIDADE_MEDIDA_FATURAMENTO", QStringLiteral("CX"), &TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit));
        EXPECT_EQ(campo(d, "DESC_UNIDADE_MEDIDA_FAT").toString(), "CAIXA");
        // billing total: quantity x unit value, exact
        d.Q_Item_Pedido.FieldByName("QUANTIDADE_FATURAMENTO")->SetAsFloat(3);
        d.Q_Item_Pedido.FieldByName("VALOR_UNITARIO_FATURAMENTO")->SetAsFloat(0.1);
        e.CalculaValorFaturamento();
        EXPECT_DOUBLE_EQ(campo(d, "VALOR_TOTAL_FATURAMENTO").toFloat(), 0.3);
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, NewSwallowsOnlyARefusedChecksSilentAbort) {
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        e.Codigo_Produto->Reset();
        d.Q_Item_Pedido.FieldByName("QUANTIDADE")->SetAsFloat(10);
        // a check that refused (its message already shown) leaves the editor on the item
        d.Q_Item_Pedido.BeforePost = [](db::TDataSet*) { throw base::EAbort(); };
        EXPECT_NO_THROW(e.B_NovoClick(e.B_Novo));
        EXPECT_FALSE(e.Gravou);
        EXPECT_EQ(d.Q_Item_Pedido.State(), db::TDataSetState::dsInsert);
        // a database error reaches the error dialog, after the same clean-up
        d.Q_Item_Pedido.BeforePost = nullptr;
        d.Q_Item_Pedido.FieldByName("SEQUENCIAL_PEDIDO")->SetAsFloat(1);  // no item key: the insert fails
        EXPECT_THROW(e.B_NovoClick(e.B_Novo), base::EDatabaseError);
        EXPECT_FALSE(e.Gravou);
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO")), 0);
    });
}

TEST_F(Editor, SaveWithoutProductAsksForTheData) {
    editor(true, [&](TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto& e) {
        dialogs.Answer(ui::mrOk, kMsgInformeDados.texto);
        EXPECT_THROW(e.B_GravaClick(e.B_Grava), base::EAbort);
        // a second save while one runs does nothing
        e.Gravou = true;
        EXPECT_NO_THROW(e.B_GravaClick(e.B_Grava));
        e.Gravou = false;
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, PriceTablePerItemIsCheckedWhenChosen) {
    exec(QStringLiteral("UPDATE TORQA.CONFIG_TORQA SET MULTI_TABELA_APP_PEDIDO = 1"));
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
        EXPECT_TRUE(campo(d, "CODIGO_PRODUTO").isNull());
        // the order's payment condition must be registered for the table
        dialogs.Answer(ui::mrOk, kMsgCondicaoForaDaTabela.texto);
        EXPECT_FALSE(escolhe(6));
        // a blocked table is refused with its message
        exec(QStringLiteral("INSERT INTO TORQA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO, "
                            "SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DATA, SITUACAO) VALUES (1, 4, 40, "
                            "TO_DATE('01/03/2026', 'DD/MM/YYYY'), 'B')"));
        dialogs.Answer(ui::mrOk, kMsgTabelaBloqueada.texto);
        EXPECT_FALSE(escolhe(4));
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, LeavingAndAnsweringCancelKeepsWhatWasTyped) {
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        EXPECT_TRUE(digitaProduto(e, QStringLiteral("1001")));
        dialogs.Answer(ui::mrCancel, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        e.B_SairClick(e.B_Sair);
        EXPECT_EQ(d.Q_Item_Pedido.State(), db::TDataSetState::dsInsert);
        EXPECT_EQ(campo(d, "CODIGO_PRODUTO").toString(), "1001");
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, LookupsListWithBoundValues) {
    auto* pesquisa = new TF_PesquisaGlobal5();
    ui::Application()->AdoptForm(pesquisa);
    F_PesquisaGlobal5 = pesquisa;
    editor(true, [&](TF_DigitacaoPedidoDetalhe& d, TF_DigitacaoPedidoDetalheProduto& e) {
        // the products of the item's table whose line the representative sells
        QStringList vistos;
        modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
            for (pesquisa->Query.First(); !pesquisa->Query.Eof(); pesquisa->Query.Next())
                vistos << pesquisa->Query.FieldByName(QStringLiteral("Código"))->AsString();
            pesquisa->Query.First();
            pesquisa->B_OK->Click();
        });
        e.B_ProdutoClick(e.B_Produto);
        EXPECT_EQ(vistos, QStringList{QStringLiteral("1001")});
        EXPECT_EQ(campo(d, "CODIGO_PRODUTO").toString(), "1001");
        EXPECT_EQ(campo(d, "NOME").toString(), "Picanha");  // the product exit ran
        // a typed billing product code is a value, never SQL text
        d.Q_Item_Pedido.FieldByName("CODIGO_PRODUTO_FATURAMENTO")->SetAsString(QStringLiteral("1' OR '1'='1"));
        int linhas = -1;
        modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
            linhas = pesquisa->Query.RecordCount();
            pesquisa->B_Cancela->Click();
        });
        e.btnUnidadeClick(e.btnUnidade);
        EXPECT_EQ(linhas, 0);
        EXPECT_TRUE(campo(d, "UNIDADE_MEDIDA_FATURAMENTO").isNull());
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Editor, AChangedItemsCommissionIsJudgedAgainstItsOwn) {
    exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET PERMITE_VISUALIZAR_COMISSAO = 1, MODO_ALTERACAO_COMISSAO = 1"));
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
        e.PnlItemPedidoCampanhaFIFO->Show();
        e.show();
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
            e.PageControl1->SetActivePage(c.aba);
            c.campo->SetFocus();
            int vezes = 0;
            modal.Expect(QStringLiteral("F_PesquisaGlobal5"), [&](ui::TForm&) {
                ++vezes;
                pesquisa->B_Cancela->Click();
            });
            QTest::keyClick(c.campo, Qt::Key_F3);
            EXPECT_EQ(vezes, 1) << c.nome;
            EXPECT_EQ(modal.Pending(), 0) << c.nome;
        }
        e.hide();
    });
    EXPECT_EQ(dialogs.Pending(), 0);
    F_PesquisaGlobal5 = nullptr;
}

}  // namespace
