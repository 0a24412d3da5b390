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
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DBGrid.h"
#include "tests/module/framework/ErpFixture.h"

using base::Variant;
using namespace liberacao;

namespace {

class Liberacao : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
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
    void TearDown() override {
        delete lista_;
        lista_ = nullptr;
        ErpTest::TearDown();
    }

    // An open order of company 1 on table 40, condition "30", emitted 16/03/2026, with one item
    // of product 101 sold at `preco`.
    void pedido(int chave, double preco = 9.5, const QString& extra = QString()) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                            "CODIGO_ENTIDADE_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_ENTIDADE_REPRESENTANTE, "
                            "SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_REGIAO_VENDA, DATA_EMISSAO, "
                            "SITUACAO, FECHADO, SEQUENCIAL_TABELA_PRECO, ID_ESPECIE_COBRANCA, CODIGO_MODALIDADE_FRETE, "
                            "COBRAR_FRETE_VENDA, DISTRIBUICAO_REDE%2) VALUES (%1, %1, 1, 10, 10, 7, 7, 2, 3, 5, "
                            "TO_DATE('16/03/2026', 'DD/MM/YYYY'), 'E', 0, 4, 1, 1, 0, 0%3)")
                 .arg(chave)
                 .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra.section(QLatin1Char('='), 0, 0))
                 .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra.section(QLatin1Char('='), 1)));
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                            "QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, SEQUENCIAL_TABELA_PRECO) "
                            "VALUES (%1, %2, 1, 10, %3, 'U', 4)")
                 .arg(chave * 10 + 1)
                 .arg(chave)
                 .arg(preco));
    }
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
    QString usuario() { return value(QStringLiteral("SELECT USER FROM DUAL")).toString(); }

    TF_DigitacaoPedido& lista() {
        if (!lista_) {
            lista_ = new TF_DigitacaoPedido();
            lista_->Show();
            lista_->ComboPeriodo->SetItemIndex(static_cast<int>(pedidos::TPeriodo::Personalizado));
            lista_->Data->SetDate(base::EncodeDate(2026, 1, 1));
            lista_->DataFinal->SetDate(base::EncodeDate(2026, 12, 31));
            lista_->validarGravacaoPedido = false;
        }
        return *lista_;
    }
    // Opens the order with "&Altera" and plays the user in `tela`; leaves without saving.
    void altera(int chave, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& tela) {
        TF_DigitacaoPedido& f = lista();
        f.B_Localiza->Click();
        ASSERT_TRUE(f.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(chave)));
        modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalhe"), [&](ui::TForm& form) {
            auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form);
            tela(d);
            if (d.ModalResult() == ui::mrNone) d.B_Sair->Click();
        });
        f.B_AlteraClick(f.B_Altera);
    }
    // Clicks "Liberar Preço de Venda" with the editor played by `editor`.
    void libera(TF_DigitacaoPedidoDetalhe& d, const std::function<void(TF_LiberacaoPrecoDetalhe&)>& editor) {
        modal.Expect(QStringLiteral("F_LiberacaoPrecoDetalhe"),
                     [&](ui::TForm& form) { editor(dynamic_cast<TF_LiberacaoPrecoDetalhe&>(form)); });
        d.btnLiberarPrecoVenda->Click();
    }
    static db::TQuery& linha(TF_LiberacaoPrecoDetalhe& e) { return *e.MainTable; }
    // A click as the user makes it: a refusal (the silent abort) ends the click.
    static void clica(ui::TControl* botao) {
        try {
            botao->Click();
        } catch (const base::EAbort&) {
        }
    }

    TF_DigitacaoPedido* lista_ = nullptr;
};


// ------------------------------------------------------------------ from the order's item

TEST_F(Liberacao, AnItemReleasedTwiceInsertsThenAltersTheSameRelease) {
    pedido(1, 9.5);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
            db::TQuery& l = linha(e);
            EXPECT_EQ(l.State(), db::TDataSetState::dsInsert);
            EXPECT_EQ(l.FieldByName("CODIGO_CLIENTE")->AsInteger(), 10);
            EXPECT_EQ(l.FieldByName("CODIGO_REPRESENTANTE")->AsInteger(), 7);
            EXPECT_EQ(l.FieldByName("SEQUENCIAL_TABELA_PRECO")->AsInteger(), 4);
            EXPECT_EQ(l.FieldByName("SEQUENCIAL_PRODUTO")->AsInteger(), 1);
            EXPECT_EQ(l.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsInteger(), 3);
            EXPECT_DOUBLE_EQ(l.FieldByName(QStringLiteral("Preço Anterior"))->AsFloat(), 10);
            EXPECT_DOUBLE_EQ(l.FieldByName(QStringLiteral("Preço Liberado"))->AsFloat(), 9.5);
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
        d.AbreItens();
        libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
            db::TQuery& l = linha(e);
            EXPECT_EQ(l.State(), db::TDataSetState::dsEdit);
            EXPECT_DOUBLE_EQ(l.FieldByName(QStringLiteral("Preço Liberado"))->AsFloat(), 9);
            clica(e.B_Grava);
        });
        EXPECT_TRUE(d.Q_Item_Pedido.Active());
    });
    // one release, written with the releasing user, tied to the item, the minimum recorded
    EXPECT_EQ(releases(), QStringLiteral("1|10|9|11|0|%1|0").arg(usuario()));
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Liberacao, TheReleaseTiedToTheItemComesBeforeAFreeOne) {
    pedido(1, 9.5);
    liberacao(50, 0, 9.8);     // free
    liberacao(51, 11, 9.7);    // tied to this item
    liberacao(52, 99, 9.6);    // tied to another item
    liberacao(53, 0, 9.4, 5);  // another minimum
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
            EXPECT_EQ(linha(e).FieldByName("ID_LIBERACAO_PRECO")->AsInteger(), 51);
            clica(e.B_Grava);
        });
    });
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT PRECO_LIBERADO FROM TORQA_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = 51"))
                         .toFloat(),
                     9.5);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO")), 4);
}

TEST_F(Liberacao, StopsWithoutOpeningTheEditor) {
    struct Caso {
        const char* nome;
        std::function<void()> antes;                             // before the order is opened
        std::function<void(TF_DigitacaoPedidoDetalhe&)> dentro;  // with the detail open
        const char* mensagem;
        bool mostraEditor;
    };
    const auto nada = [](TF_DigitacaoPedidoDetalhe&) {};
    const Caso casos[] = {
        {"mix abaixo da previsão", [&] { exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET QUANTIDADE_PREVISTA = 500")); },
         nada, "Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero", false},
        {"empresa não permitida", [] {},
         [&](TF_DigitacaoPedidoDetalhe& d) {
             exec(QStringLiteral("UPDATE TORQA.USUARIO_EMPRESA SET CODIGO_EMPRESA = 2"));
             auto* l = dynamic_cast<TF_LiberacaoPreco*>(d.F_LiberacaoPreco);
             ASSERT_TRUE(l);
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
        ++chave;
        pedido(chave, 9.5);
        c.antes();
        altera(chave, [&](TF_DigitacaoPedidoDetalhe& d) {
            c.dentro(d);
            dialogs.Answer(ui::mrOk, QString::fromUtf8(c.mensagem));
            if (c.mostraEditor) {
                libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
                    EXPECT_TRUE(e.AplicacaoRecusada);
                    EXPECT_EQ(e.ModalResult(), ui::mrCancel);
                });
            } else {
                d.btnLiberarPrecoVenda->Click();
            }
            EXPECT_EQ(dialogs.Pending(), 0);
        });
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO")), 0);
        exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET QUANTIDADE_PREVISTA = NULL"));
        exec(QStringLiteral("UPDATE TORQA.USUARIO_EMPRESA SET CODIGO_EMPRESA = 1"));
    }
}

// ------------------------------------------------------------------ saving a release

TEST_F(Liberacao, AReductionOutsideTheBandsIsStoppedOrMarkedAndTheOtherRulesStillRun) {
    pedido(1, 8);  // 20% below the table
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        // without the permission: the band refuses, nothing is written, the editor keeps the price
        dialogs.Answer(ui::mrOk, QStringLiteral("Usuário não tem permissão de liberação de preço de 20%"));  // leaving the price
        dialogs.Answer(ui::mrOk, QStringLiteral("Usuário não tem permissão de liberação de preço de 20%"));  // saving
        libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
            clica(e.B_Grava);
            EXPECT_EQ(e.ModalResult(), ui::mrNone);
            EXPECT_DOUBLE_EQ(linha(e).FieldByName(QStringLiteral("Preço Liberado"))->AsFloat(), 8);
            EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO")), 0);
            // with it, the release is marked out of band and the condition rule still runs:
            // the table no longer admits the condition
            exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET PERMITE_PREC_FORA_FX_LIBERACAO = 1"));
            exec(QStringLiteral("DELETE FROM TORQA_VEN.TABELA_PRECO_CONDICAO"));
            dialogs.Answer(ui::mrOk, kMsgCondicaoNaoAdmitida.texto);
            clica(e.B_Grava);
            EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO")), 0);
            exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, "
                                "SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (4, 3)"));
            clica(e.B_Grava);
        });
    });
    EXPECT_EQ(releases(), QStringLiteral("1|10|8|11|0|%1|1").arg(usuario()));
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Liberacao, ABandMeasuresFromTheTablePriceTheSaveStores) {
    // the record brings no previous price: the band is measured from the table's 10, not from 0
    exec(QStringLiteral("UPDATE TORQA_VEN.FAIXA_LIBERACAO_PRECO SET PERCENTUAL_MINIMO = 5, PERCENTUAL_MAXIMO = 6"));
    pedido(1, 9.5);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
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
            struct Caso {
                const char* campo;
                const char* nome;
            };
            for (const Caso& c : {Caso{"Preço Liberado", "Preço Liberado"}, Caso{"COMISSAO", "Comissão"},
                                  Caso{"PESO_MINIMO_LIBERACAO", "Quantidade Prevista"}}) {
                SCOPED_TRACE(c.campo);
                db::TField* f = linha(e).FieldByName(QString::fromUtf8(c.campo));
                const Variant antes = f->Value();
                f->SetAsFloat(-1);
                dialogs.Answer(ui::mrOk, kMsgValorInvalido.texto.arg(QString::fromUtf8(c.nome)));
                clica(e.B_Grava);
                EXPECT_DOUBLE_EQ(linha(e).FieldByName(QString::fromUtf8(c.campo))->AsFloat(), -1);
                EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO")), 0);
                linha(e).FieldByName(QString::fromUtf8(c.campo))->SetValue(antes);
            }
        });
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Liberacao, ASaveRefusedByTheDatabaseLeavesNoRow) {
    exec(QStringLiteral("CREATE TRIGGER TORQA_VEN.TG_LIBERACAO_RECUSA BEFORE INSERT OR UPDATE ON TORQA_VEN.LIBERACAO_PRECO "
                        "FOR EACH ROW BEGIN RAISE_APPLICATION_ERROR(-20001, 'Liberação recusada'); END;"));
    pedido(1, 9.5);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        libera(d, [&](TF_LiberacaoPrecoDetalhe& e) {
            QString erro;
            try {
                clica(e.B_Grava);
            } catch (const base::Exception& x) {
                erro = x.Message();
            }
            EXPECT_TRUE(erro.contains(QStringLiteral("Liberação recusada"))) << erro.toStdString();
            // the editor stays with what was typed
            EXPECT_EQ(e.ModalResult(), ui::mrNone);
            EXPECT_DOUBLE_EQ(linha(e).FieldByName(QStringLiteral("Preço Liberado"))->AsFloat(), 9.5);
        });
    });
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.LIBERACAO_PRECO")), 0);
}

}  // namespace
