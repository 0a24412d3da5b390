#pragma once
// The order detail's screen tests on a fresh ERP database: orders and items written as rows,
// the order list shown on the year of the orders, and the detail opened from it with "&Altera"
// as users open it, the test playing the user inside the detail's scripted modal.
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "tests/module/framework/ErpFixture.h"

#include <functional>

namespace editortest {

class TelaDetalhe : public frameworktest::ErpTest {
protected:
    void TearDown() override {
        delete form;
        form = nullptr;
        ErpTest::TearDown();
    }

    // An order with the default columns below; a column given here replaces its default or
    // is added to them.
    void pedido(int chave, const QString& colunas = QString(), const QString& valores = QString()) {
        QStringList nomes = colunasPedido;
        QStringList dados;
        for (const QString& v : valoresPedido) dados << (v == QLatin1String("%1") ? QString::number(chave) : v);
        const QStringList c = colunas.split(QStringLiteral(", "), Qt::SkipEmptyParts);
        const QStringList v = valores.split(QStringLiteral(", "), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < c.size(); ++i) {
            const qsizetype j = nomes.indexOf(c[i]);
            if (j >= 0) {
                dados[j] = v.value(i);
            } else {
                nomes << c[i];
                dados << v.value(i);
            }
        }
        exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (%1) VALUES (%2)")
                 .arg(nomes.join(QStringLiteral(", ")), dados.join(QStringLiteral(", "))));
    }
    // The default columns of an order and their values ("%1": the order's key): an open order
    // of company 1, client 10 and representative 7, on price table 4, issued on 16/03/2026.
    QStringList colunasPedido{"SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "CODIGO_EMPRESA", "CODIGO_CLIENTE",
                              "CODIGO_ENTIDADE_CLIENTE", "CODIGO_REPRESENTANTE", "CODIGO_ENTIDADE_REPRESENTANTE",
                              "SEQUENCIAL_CATEGORIA_PEDIDO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "SEQUENCIAL_REGIAO_VENDA",
                              "DATA_EMISSAO", "SITUACAO", "FECHADO", "SEQUENCIAL_TABELA_PRECO", "ID_ESPECIE_COBRANCA",
                              "CODIGO_MODALIDADE_FRETE", "COBRAR_FRETE_VENDA", "DISTRIBUICAO_REDE"};
    QStringList valoresPedido{"%1", "%1", "1", "10", "10", "7", "7", "2", "3", "5",
                              "TO_DATE('16/03/2026', 'DD/MM/YYYY')", "'E'", "0", "4", "1", "1", "0", "0"};

    // An item of product 1 sold by units: quantity x price.
    void item(int chave, int pedidoChave, double quantidade = 10, double preco = 5) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                            "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) "
                            "VALUES (%1, %2, 1, %3, %4, 'U')")
                 .arg(chave)
                 .arg(pedidoChave)
                 .arg(quantidade)
                 .arg(preco));
    }
    // Representative 7's minimum order in species 1.
    void minimo(double valor) {
        exec(QStringLiteral("UPDATE TORQA_FIN.ESPECIE_COBRANCA_REPRES SET PEDIDO_MINIMO = %1 "
                            "WHERE CODIGO_REPRESENTANTE = 7 AND ID_ESPECIE_COBRANCA = 1")
                 .arg(valor));
    }
    base::Variant coluna(int chave, const char* c) {
        return value(QStringLiteral("SELECT %1 FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %2")
                         .arg(QString::fromLatin1(c))
                         .arg(chave));
    }

    TF_DigitacaoPedido& lista() {
        if (!form) {
            form = new TF_DigitacaoPedido();
            form->Show();
            form->ComboPeriodo->SetItemIndex(static_cast<int>(pedidos::TPeriodo::Personalizado));
            form->Data->SetDate(base::EncodeDate(2026, 1, 1));
            form->DataFinal->SetDate(base::EncodeDate(2026, 12, 31));
            // The list's header validation has its own tests; these orders carry only what
            // the detail reads.
            form->validarGravacaoPedido = false;
        }
        return *form;
    }
    // Opens the order with "&Altera" and plays the user in `tela`.
    void altera(int chave, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& tela) {
        TF_DigitacaoPedido& f = lista();
        f.B_Localiza->Click();
        ASSERT_TRUE(f.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), base::Variant::FromFloat(chave)));
        bool aberto = false;
        modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalhe"), [&](ui::TForm& form) {
            aberto = true;
            tela(dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form));
        });
        // the handler itself, as the list's button runs it, so that the screen's own buttons
        // close it when they return
        f.B_AlteraClick(f.B_Altera);
        EXPECT_TRUE(aberto);
        EXPECT_FALSE(F_DigitacaoPedidoDetalhe);  // released on every path
    }

    TF_DigitacaoPedido* form = nullptr;
};

// The detail over the registrations an open order reads: its customer, representative,
// region, terms, category, price table and charging species, so that the list's header
// validation passes a save.
class TelaDetalheCadastro : public TelaDetalhe {
protected:
    void SetUp() override {
        TelaDetalhe::SetUp();
        exec(QStringLiteral("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE, "
                            "VISUALIZAR_PEDIDOS, VISUALIZA_PEDIDOS_USUARIO, ALTERAR_PEDIDOS, CANCELAR_PEDIDO, "
                            "PERMITE_REABRIR_PEDIDO, VISUALIZAR_REGIOES) VALUES (1, 'Host', USER, 900, 1, 0, 1, 1, 1, 1)"));
        exec(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, "
                            "PESO_BRUTO) VALUES (1, 'P1', 'Picanha', 2, 2.5)"));
        exec(QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')"));
        exec(QStringLiteral("INSERT INTO TORQA.USUARIO_EMPRESA (CODIGO_EMPRESA, USERNAME) VALUES (1, '*')"));
        exec(QStringLiteral("INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, DIAS_MAXIMO_ENTREGA, "
                            "TIPO_DIAS_MAXIMO_ENTREGA, BUSCA_ESPECIE_COBRANCA_VENDA, FILTRO_DIGITACAO_PEDIDO, "
                            "FILTRO_CATEGORIA_PEDIDO) VALUES (1, 30, 'C', 1, 'R', 0)"));
        exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, "
                            "DESCRICAO, VARIACAO_UNIDADE_VENDIDA, TIPO_PRECO) VALUES (4, 40, 1, 'Tabela', 0, 'UN')"));
        exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
                            "TIPO_INTEGRACAO_API, ATIVA) VALUES (1, 'Boleto', 'BL', 0, 1)"));
        exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
                            "TIPO_INTEGRACAO_API, ATIVA) VALUES (2, 'Cartão', 'CT', 1, 1)"));
        const char* linhas[] = {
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
            "INSERT INTO TORQA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, DIAS) VALUES (3, 1, 30)",
            "INSERT INTO TORQA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 3)",
            "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA) VALUES (7, 1)",
            "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA) VALUES (7, 2)",
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, PERMISSAO_EMPRESA) "
            "VALUES (2, 'Venda', 1, 0)",
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (2, 7)",
            "INSERT INTO TORQA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (4, 7)",
        };
        for (const char* l : linhas) exec(QString::fromUtf8(l));
    }
};

// The item editor over the detail: the registrations above with the products an item is typed
// of (product 1 "1001" at 12,50, least 11,25, and product 2 "1002" of a line the representative
// does not sell, both on a price table whose prices the user may not type; product 3 "1003"
// outside the table), kilograms and boxes of 20 kg, and order 1 on that table.
class TelaProduto : public TelaDetalheCadastro {
protected:
    void SetUp() override {
        TelaDetalheCadastro::SetUp();
        const char* linhas[] = {
            "INSERT INTO TORQA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, TIPO_MATERIAL) VALUES (50, 'Picanha', 'P')",
            "INSERT INTO TORQA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, TIPO_MATERIAL) VALUES (51, 'Alcatra', 'P')",
            "INSERT INTO TORQA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO, FORMA_EXPEDICAO_PADRAO) "
            "VALUES ('KG', 'QUILOGRAMA', 'L')",
            "INSERT INTO TORQA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('CX', 'CAIXA')",
            "INSERT INTO TORQA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_CONVERSAO, "
            "FATOR) VALUES (50, 'KG', 'CX', 20)",
            "UPDATE TORQA_VEN.PRODUTO SET CODIGO_PRODUTO = '1001', CODIGO_MATERIAL = 50, SEQUENCIAL_LINHA = 1, "
            "TIPO_UNIDADE_EXPEDICAO = 'P', CODIGO_UNIDADE_MEDIDA = 'KG' WHERE SEQUENCIAL_PRODUTO = 1",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PESO_BRUTO, "
            "CODIGO_MATERIAL, SEQUENCIAL_LINHA, TIPO_UNIDADE_EXPEDICAO, CODIGO_UNIDADE_MEDIDA) "
            "VALUES (2, '1002', 'Alcatra', 2, 2.5, 51, 2, 'P', 'KG')",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, "
            "SEQUENCIAL_LINHA, CODIGO_UNIDADE_MEDIDA) VALUES (3, '1003', 'Cupim', 2, 1, 'KG')",
            "UPDATE TORQA_VEN.PARAMETROS SET HABILITA_CRITERIO_FATURAMENTO = 1",
            "INSERT INTO TORQA_VEN.TIPO_TABELA (ID_TIPO_TABELA, DESCRICAO, PERMITIR_ALTERAR_PRECO) VALUES (1, 'Fixa', 0)",
            "UPDATE TORQA_VEN.TABELA_PRECO SET ID_TIPO_TABELA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 4",
            "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, PRECO, "
            "PRECO_MINIMO) VALUES (4, 1, '1001', 12.5, 11.25)",
            "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, PRECO) "
            "VALUES (4, 2, '1002', 20)",
            "INSERT INTO TORQA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE) VALUES (1, 7)",
        };
        for (const char* l : linhas) exec(QString::fromUtf8(l));
        pedido(1, QStringLiteral("NUMERO_TABELA"), QStringLiteral("40"));
    }

    // Opens order 1 in the detail, then the editor on its item query: a new item, or the
    // current one changed; `tela` plays the user, who leaves without saving.
    void editor(bool novo, const std::function<void(TF_DigitacaoPedidoDetalhe&, TF_DigitacaoPedidoDetalheProduto&)>& tela) {
        bool aberto = false;
        altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
            preparaDetalhe(d);
            TF_DigitacaoPedidoDetalheProduto e(&d);
            F_DigitacaoPedidoDetalheProduto = &e;
            modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalheProduto"), [&](ui::TForm&) {
                aberto = true;
                tela(d, e);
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
        EXPECT_TRUE(aberto);
        EXPECT_FALSE(F_DigitacaoPedidoDetalheProduto);
    }
    // What a test does to the open detail before the editor opens on it.
    virtual void preparaDetalhe(TF_DigitacaoPedidoDetalhe&) {}

    // An item of order 1 of product 1 sold by units at 20; `extra` names more columns and
    // `valores` their values.
    void item(int chave, double quantidade, const QString& extra = QString(), const QString& valores = QString()) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                            "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE%1) "
                            "VALUES (%2, 1, 1, %3, 20, 'U', 'L'%4)")
                 .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra)
                 .arg(chave)
                 .arg(quantidade)
                 .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }

    // Runs a handler as the dispatcher would: a silent abort is a refusal.
    static bool roda(const std::function<void()>& f) {
        try {
            f();
        } catch (const base::EAbort&) {
            return false;
        }
        return true;
    }
};

}  // namespace editortest
