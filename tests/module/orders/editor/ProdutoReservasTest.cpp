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
#include "tests/module/framework/ErpFixture.h"

using base::Variant;
using namespace reserva;

namespace {

using TCaixas = TF_DigitacaoPedidoDetalheReservaCaixa;
using TPallets = TF_DigitacaoPedidoDetalheReservaPallet;

class Reservas : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        base::Clock::Pin(base::EncodeDate(2026, 3, 18) + 0.5);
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
        ErpTest::TearDown();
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

    // An item of order 1 sold by units.
    void item(int chave, double quantidade) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                            "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE) "
                            "VALUES (%1, 1, 1, %2, 20, 'U', 'L')")
                 .arg(chave)
                 .arg(quantidade));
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
        form->B_AlteraClick(form->B_Altera);
        EXPECT_TRUE(aberto);
    }

    static bool roda(const std::function<void()>& f) {
        try {
            f();
        } catch (const base::EAbort&) {
            return false;
        }
        return true;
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

    TF_DigitacaoPedido* form = nullptr;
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
