// The order detail's credit, limits, delivery fields, freight and discounts on a fresh ERP
// database, the order opened through the order list as users open it, with scripted dialogs:
// the per-day limit over a chain, limits that cannot be read, the credit-history refresh in
// and outside a caller's transaction, the refresh button's questions, the delivery-place
// boxes, the freight modalities and the discounts.
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"
#include "tests/module/orders/editor/DetalheFixture.h"

using base::Variant;
using namespace detalhe;

namespace {

// Opens orders through the list on a database filled with one small chain of clients, and checks
// what the detail form computes, shows and writes. SetUp stores the master data and the default
// order row; each test varies a few columns, opens the order with altera and calls the form's
// methods or handlers directly. Static hooks on the form class stand in for the pause between
// refresh attempts and for the credit request window, and TearDown resets them. The altera here
// drops pending header edits, so a test sees later what the code itself has stored.
class DetalheCredito : public editortest::TelaDetalhe {
protected:
    void SetUp() override {
        TelaDetalhe::SetUp();
        // Branches 10 and 30 name 20 as their head office through CGC_MATRIZ, and client 40 stands
        // outside the chain. Entity 50 exists without a client row, which gives the tests someone
        // with no credit figures. Category 2 blocks by limit with a tolerance of 10 percent, and
        // client 30's link to representative 7 is already excluded. Many expected numbers below
        // come from these rows, so changing one can shift several tests.
        const char* linhas[] = {
            "INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE, VISUALIZAR_PEDIDOS, "
            "VISUALIZA_PEDIDOS_USUARIO, ALTERAR_PEDIDOS, CANCELAR_PEDIDO, PERMITE_REABRIR_PEDIDO, VISUALIZAR_REGIOES) "
            "VALUES (1, 'Host', USER, 900, 1, 0, 1, 1, 1, 1)",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PESO_BRUTO, "
            "CODIGO_UNIDADE_MEDIDA) VALUES (1, 'P1', 'Picanha', 2, 2.5, 'CX')",
            "INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')",
            "INSERT INTO TORQA.USUARIO_EMPRESA (CODIGO_EMPRESA, USERNAME) VALUES (1, '*')",
            "INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, DIAS_MAXIMO_ENTREGA, TIPO_DIAS_MAXIMO_ENTREGA, "
            "BUSCA_ESPECIE_COBRANCA_VENDA, FILTRO_DIGITACAO_PEDIDO, FILTRO_CATEGORIA_PEDIDO, FRETE_PADRAO, "
            "ID_ESPECIE_COBRANCA_PADRAO) VALUES (1, 30, 'C', 0, 'R', 0, 1, 77)",
            "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, "
            "VARIACAO_UNIDADE_VENDIDA, TIPO_PRECO) VALUES (4, 40, 1, 'Tabela', 0, 'UN')",
            "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, TIPO_INTEGRACAO_API, ATIVA) "
            "VALUES (1, 'Boleto', 'BL', 0, 1)",
            "INSERT INTO TORQA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1, 'Normal')",
            "INSERT INTO TORQA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('AM', 'Amazonas', 'N')",
            "INSERT INTO TORQA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('SP', 'São Paulo', 'SE')",
            // a chain: head office 20 and branches 10 (the order's client) and 30
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (100, 10, 'Filial Centro', 1)",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (101, 20, 'Matriz', 1)",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (102, 30, 'Filial Norte', 1)",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (103, 40, 'Avulso', 1)",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (104, 50, 'Sem cadastro', 1)",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (200, 7, 'Agente', 1)",
            "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, CGC_MATRIZ, UF, ENDERECO, NUMERO, "
            "CIDADE, SEQUENCIAL_SITUACAO_CLIENTE, LIMITE_CREDITO, LIMITE_PEDIDO, BLOQUEIO_LIMITE, CODIGO_MODALIDADE_FRETE, "
            "COBRAR_FRETE_VENDA) VALUES (10, 100, 'Filial Centro', '11', '20', 'SP', 'Rua A', '1', 'Campinas', 1, 1000, 0, 1, "
            "NULL, 0)",
            "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, CGC_MATRIZ, UF, LIMITE_PEDIDO) "
            "VALUES (20, 101, 'Matriz', '20', NULL, 'SP', 900)",
            "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, CGC_MATRIZ, UF) "
            "VALUES (30, 102, 'Filial Norte', '31', '20', 'SP')",
            "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF) VALUES (40, 103, 'Avulso', '40', 'SP')",
            "INSERT INTO TORQA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (7, 200, 'Agente')",
            "INSERT INTO TORQA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_ENTIDADE_CLIENTE) "
            "VALUES (10, 7, 10)",
            "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA) VALUES (7, 1)",
            "INSERT INTO TORQA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_ENTIDADE_CLIENTE, "
            "DATA_EXCLUSAO) VALUES (30, 7, 30, SYSDATE)",
            "INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) "
            "VALUES (3, '30', '30 dias')",
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, PERMISSAO_EMPRESA, "
            "BLOQUEIO_POR_LIMITE, TOLERANCIA) VALUES (2, 'Venda', 1, 0, 1, 10)",
            "INSERT INTO TORQA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES (0, 'Emitente')",
            "INSERT INTO TORQA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES (1, 'Destinatário')",
            "INSERT INTO TORQA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES (3, 'Próprio remetente')",
            "INSERT INTO TORQA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES (4, 'Próprio destinatário')",
            "INSERT INTO TORQA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES (9, 'Sem frete')",
        };
        // The literals contain accented letters, which fromUtf8 keeps intact.
        for (const char* l : linhas) exec(QString::fromUtf8(l));
        // the orders of client 10, with their total, issued on 16/03/2026 at 09:30
        colunasPedido = QStringList{"SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "CODIGO_EMPRESA", "CODIGO_CLIENTE",
                                    "CODIGO_ENTIDADE_CLIENTE", "CODIGO_REPRESENTANTE", "CODIGO_ENTIDADE_REPRESENTANTE",
                                    "SEQUENCIAL_CATEGORIA_PEDIDO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "DATA_EMISSAO", "SITUACAO",
                                    "FECHADO", "SEQUENCIAL_TABELA_PRECO", "ID_ESPECIE_COBRANCA", "VALOR_TOTAL"};
        // The values stand in the same positions as the columns above, so both lists have to
        // change together. %1 receives the order's key, used as its number too.
        valoresPedido = QStringList{"%1", "%1", "1", "10", "10", "7", "7", "2", "3",
                                    "TO_DATE('16/03/2026 09:30', 'DD/MM/YYYY HH24:MI')", "'E'", "0", "4", "1", "0"};
    }
    void TearDown() override {
        // The hooks are static and the tests store lambdas that refer to their own local
        // variables, so none may outlive its test. From here on an unexpected pause is reported as
        // a failure instead of really waiting.
        TF_DigitacaoPedidoDetalhe::AbreSolicitacaoCredito = {};
        TF_DigitacaoPedidoDetalhe::EsperaAtualizacaoCredito = [](int) { ADD_FAILURE() << "a real pause"; };
        TelaDetalhe::TearDown();
    }

    // Opens the order with "&Altera" and plays the user in `tela`; leaves dropping the header's changes.
    void altera(int chave, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& tela) {
        // The qualified name calls the base version; without it this method would call itself.
        TelaDetalhe::altera(chave, [&](TF_DigitacaoPedidoDetalhe& d) {
            tela(d);
            // Cancelled before leaving, so that the form has no changed header to ask about and no
            // test needs an answer for that question.
            if (d.MainTable->State() != db::TDataSetState::dsBrowse) d.MainTable->Cancel();
            d.B_Sair->Click();
        });
    }
    // The lookup answers with the row whose first column is `escolha` (none: cancel), and
    // gives what it offered.
    void escolhe(const std::optional<double>& escolha, int coluna = 0) {
        // Shared ownership, because the handler fills the list when the lookup opens, which is
        // after this method has returned.
        auto oferecidos = std::make_shared<QStringList>();
        modal.Expect("F_PesquisaGlobal5", [=](ui::TForm& t) {
            auto& p = dynamic_cast<TF_PesquisaGlobal5&>(t);
            // The whole result is noted before any choice is made, so a cancelled lookup also
            // reports what it offered.
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next()) *oferecidos << p.Query.Fields(coluna)->AsString();
            if (!escolha) {
                p.B_Cancela->Click();
                return;
            }
            // Walks again and stops on the wanted row, since OK takes the current one. Without a
            // match the cursor ends after the last row.
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                if (p.Query.Fields(coluna)->AsFloat() == *escolha) break;
            p.B_OK->Click();
        });
        ofertas_ = oferecidos;
    }
    // Meaningful after the click that opens the lookup; before that the list is still empty.
    QStringList oferecidos() const { return ofertas_ ? *ofertas_ : QStringList(); }

    TF_PesquisaGlobal5 pesquisa;  // F_PesquisaGlobal5 while the test runs
    std::shared_ptr<QStringList> ofertas_;
};

// ------------------------------------------------------------------ limits

TEST_F(DetalheCredito, DayLimitCountsTheChainsOtherOrdersOfTheDay) {
    pedido(1);  // the order typed, worth 50
    // 10 x 5 = 50, the same amount as the header total set next. The day's sum must leave this
    // order out and add it once as the order itself.
    item(11, 1, 10, 5);
    exec("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = 50 WHERE SEQUENCIAL_PEDIDO = 1");
    // the same day: the client 30, the head office 20 and the branch itself 10 (later that day)
    pedido(2, "CODIGO_CLIENTE", "30");
    item(21, 2, 4, 5);  // 20
    pedido(3, "CODIGO_CLIENTE", "20");
    item(31, 3, 2, 10);  // 20
    pedido(4, "DATA_EMISSAO", "TO_DATE('16/03/2026 18:00','DD/MM/YYYY HH24:MI')");
    // 0.333 counts as 0.33, rounded to cents, which makes the day's total 20 + 20 + 0.33 = 40.33.
    item(41, 4, 1, 0.333);  // 0.33
    // not counted: cancelled, another day, a client outside the chain
    pedido(5, "SITUACAO", "'C'");
    item(51, 5, 100, 100);
    pedido(6, "DATA_EMISSAO", "TO_DATE('15/03/2026','DD/MM/YYYY')");
    item(61, 6, 100, 100);
    pedido(7, "CODIGO_CLIENTE", "40");
    item(71, 7, 100, 100);
    struct Caso {
        const char* nome;
        const char* limiteCliente;  // the branch's own LIMITE_PEDIDO
        const char* limiteMatriz;
        double pendente;
        bool excede;
    };
    // day total 40.33 with the chain, 0.33 for the branch alone; this order 50
    const Caso casos[] = {
        {"no limits", "0", "0", 1e6, false},
        {"head office's 900 covers the chain", "0", "900", 809.67, false},
        {"head office's 900, a cent more", "0", "900", 809.68, true},
        {"own 500 still counts the chain", "500", "900", 409.67, false},
        {"own 500, a cent more", "500", "900", 409.68, true},
        {"negative own limit: none", "-1", "900", 1e6, false},
        {"own 100 without a head-office limit: the branch alone", "100", "NULL", 49.67, false},
        {"own 100 without a head-office limit, a cent more", "100", "NULL", 49.68, true},
    };
    // The highest pending value that passes is limit - day - order: 900 - 40.33 - 50 = 809.67 and
    // 500 - 40.33 - 50 = 409.67. Where the head office has no limit, just the branch's own 0.33
    // counts: 100 - 0.33 - 50 = 49.67.
    for (const Caso& c : casos) {
        exec(QStringLiteral("UPDATE TORQA_FIN.CLIENTE SET LIMITE_PEDIDO = %1 WHERE CODIGO_CLIENTE = 10").arg(c.limiteCliente));
        exec(QStringLiteral("UPDATE TORQA_FIN.CLIENTE SET LIMITE_PEDIDO = %1 WHERE CODIGO_CLIENTE = 20").arg(c.limiteMatriz));
        // The order is reopened for each row, so the form starts from the limits just stored.
        altera(1, [&](TF_DigitacaoPedidoDetalhe& d) { EXPECT_EQ(d.UltrapassouLimiteDia(c.pendente), c.excede) << c.nome; });
    }
}

TEST_F(DetalheCredito, LimitsThatCannotBeReadRefuseTheValue) {
    pedido(1);
    // Both limits are 0, so a readable answer is "no limit". The refusals below can then not be
    // mistaken for an ordinary excess.
    exec("UPDATE TORQA_FIN.CLIENTE SET LIMITE_PEDIDO = 0 WHERE CODIGO_CLIENTE = 10");
    exec("UPDATE TORQA_FIN.CLIENTE SET LIMITE_PEDIDO = 0 WHERE CODIGO_CLIENTE = 20");
    // The part before the first placeholder is the fixed text; what follows depends on the detail
    // filled in.
    const QString inicio = kMsgLimitesIndisponiveis.texto.section(QLatin1Char('%'), 0, 0);
    // Expects the call to throw with the fixed beginning and the given detail. Returning at all is
    // the failure, because the caller would go on as if there were no limit.
    const auto recusa = [&](const std::function<void()>& f, const QString& detalhe) {
        try {
            f();
            ADD_FAILURE() << "taken as no limit";
        } catch (const base::Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(inicio)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(detalhe)) << e.Message().toStdString();
        }
    };
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_FALSE(d.UltrapassouLimitePedido(0));  // readable: no limit
        // an entity that is no client: no credit figures
        d.MainTable->Edit();
        d.MainTable->FieldByName("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(50);
        // Closed so that the next check has to read the figures for entity 50 instead of using
        // those of client 10.
        d.Q_Credito_Cliente.Close();
        recusa([&] { d.UltrapassouLimitePedido(0); }, kTxtClienteSemCredito);
        recusa([&] { d.UltrapassouLimiteDia(0); }, kTxtClienteSemCredito);
        recusa([&] { d.UltrapassouLimiteCredito(0, false); }, kTxtClienteSemCredito);
        // a database error while reading them: its detail reaches the user
        d.MainTable->FieldByName("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(10);
        // The names differ by one underscore: Q_CreditoCliente receives the broken statement, and
        // Q_Credito_Cliente is closed below so that the figures are read again. The statement
        // still names all five parameters, so filling them works and the failure is the missing
        // table.
        d.Q_CreditoCliente.SQL.SetText(QStringLiteral(
            "SELECT X FROM TORQA_FIN.TABELA_QUE_NAO_EXISTE WHERE :CODIGO_CLIENTE = 1 AND :data_entrega = 1 "
            "AND :sequencial_condicao_pagamento = 1 AND :codigo_empresa = 1 AND :sequencial_categoria_pedido = 1"));
        d.Q_Credito_Cliente.Close();
        recusa([&] { d.UltrapassouLimitePedido(0); }, QStringLiteral("ORA-00942"));
        recusa([&] { d.UltrapassouLimiteCredito(0, false); }, QStringLiteral("ORA-00942"));
        // a card payment asks nothing
        d.MainTable->FieldByName("TIPO_ESPECIE_COBRANCA")->SetAsString(QStringLiteral("CT"));
        // The broken statement is still in place, so getting an answer instead of an exception
        // shows that card payment is decided before any figures are read.
        EXPECT_FALSE(d.UltrapassouLimitePedido(1e9));
        EXPECT_FALSE(d.UltrapassouLimiteCredito(1e9, false));
    });
}

TEST_F(DetalheCredito, CreditComparesTheAvailableValueInCents) {
    // limit 1000 + 10% tolerance - debit 300 - pending orders (this one, 50) = 750
    exec("INSERT INTO TORQA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, VALOR) "
         "VALUES (1, 1, 10, 300)");
    // The order is stored with its total and no items, and that 50 is already deducted from the
    // available value.
    pedido(1, "VALOR_TOTAL", "50");
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        ASSERT_TRUE(d.Q_Credito_Cliente.Active());
        EXPECT_DOUBLE_EQ(d.Q_Credito_Cliente.FieldByName("VALOR_DISPONIVEL")->AsFloat(), 750);
        EXPECT_EQ(d.dbSaldoC->text(), "750,00");
        // Exactly the available 750 passes and one cent more does not, the same edge that the rule
        // test without a database checks.
        EXPECT_FALSE(d.UltrapassouLimiteCredito(750, false));
        EXPECT_TRUE(d.UltrapassouLimiteCredito(750.01, false));
    });
    // a client not held to its limits never exceeds them
    exec("UPDATE TORQA_FIN.CLIENTE SET BLOQUEIO_LIMITE = 0 WHERE CODIGO_CLIENTE = 10");
    // A million against the same figures, so the client's flag alone makes the difference.
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) { EXPECT_FALSE(d.UltrapassouLimiteCredito(1e6, false)); });
}

// ------------------------------------------------------------------ the replicated history

TEST_F(DetalheCredito, HistoryRefreshCommitsOnlyATransactionItStarted) {
    pedido(1);
    // Makes the first two refreshes for client 10 fail, so the third attempt is the one that
    // succeeds.
    exec("INSERT INTO TORQA_VEN.FALHA_HIST_CREDITO_CLIENTE (CODIGO_CLIENTE, FALHAS, MENSAGEM) VALUES (10, 2, 'ocupado')");
    int pausas = 0;
    // Counts the pauses without waiting, and checks that the form asks for one second each time.
    TF_DigitacaoPedidoDetalhe::EsperaAtualizacaoCredito = [&](int ms) {
        EXPECT_EQ(ms, 1000);
        ++pausas;
    };
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        // the show refreshed through the plain form: nothing yet
        EXPECT_EQ(count("TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL"), 0);
        // Switched on after the form is shown, because opening it used the plain figures. Clearing
        // the flag below lets the refresh run for this order.
        d.vUtilizaLimiteCreditoRpl = Variant::FromInt(1);
        d.vExecutouAtualizacaoLimiteCredCliente = false;
        // inside the caller's transaction: two failures, then a refresh that stays the caller's
        {
            // Nothing commits this scope, so it rolls back at the closing brace, as a caller does
            // when its own work fails.
            db::TransactionScope chamador(dm->Database1);
            d.AbreCreditoCliente();
            EXPECT_EQ(pausas, 2);
            // The two failed attempts must not have ended the caller's transaction either, or its
            // earlier work would be lost or kept without its consent.
            EXPECT_TRUE(session->inTransaction());
            // Seen because it is the same session; the row is not committed yet.
            EXPECT_EQ(count("TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL"), 1);
            EXPECT_TRUE(d.vExecutouAtualizacaoLimiteCredCliente);
            // not committed by the refresh: the caller's rollback takes it away
        }
        // The row went with the caller's rollback. Had the refresh committed, it would still be
        // here together with whatever the caller had written.
        EXPECT_EQ(count("TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL"), 0);
        // without a transaction: the refresh commits its own
        d.vExecutouAtualizacaoLimiteCredCliente = false;
        // The flag had to be cleared first: it was still set from the refresh that was rolled
        // back, and this call would have skipped the work.
        d.AbreCreditoCliente();
        EXPECT_FALSE(session->inTransaction());
        EXPECT_EQ(count("TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL"), 1);
        EXPECT_TRUE(d.btnAtualizaLimiteCredito->Visible());
        EXPECT_EQ(d.Q_Credito_Cliente.FieldByName("SITUACAO_ATUALIZACAO")->AsFloat(), 1);
        // once per change of the order: a second opening does not refresh again
        d.AbreCreditoCliente();
        EXPECT_EQ(count("TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL"), 1);
    });
    // Still two: the second refresh succeeded at its first attempt.
    EXPECT_EQ(pausas, 2);
}

TEST_F(DetalheCredito, HistoryRefreshGivesUpAfterThreeAttempts) {
    pedido(1);
    // Five failures are more than the three attempts, so the refresh cannot succeed within one
    // call.
    exec("INSERT INTO TORQA_VEN.FALHA_HIST_CREDITO_CLIENTE (CODIGO_CLIENTE, FALHAS) VALUES (10, 5)");
    int pausas = 0;
    TF_DigitacaoPedidoDetalhe::EsperaAtualizacaoCredito = [&](int) { ++pausas; };
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        d.vUtilizaLimiteCreditoRpl = Variant::FromInt(1);
        d.vExecutouAtualizacaoLimiteCredCliente = false;
        d.AbreCreditoCliente();
        // One pause for each failed attempt, the last one included.
        EXPECT_EQ(pausas, 3);
        // Giving up also has to end the transaction the refresh started itself.
        EXPECT_FALSE(session->inTransaction());
        EXPECT_EQ(count("TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL"), 0);
        // the figures come from no history: out of date, in red
        EXPECT_EQ(d.Q_Credito_Cliente.FieldByName("OBSERVACAO_ATUALIZACAO")->AsString(), "LIMITE DESATUALIZADO!!!");
        EXPECT_EQ(d.dbObsAtualizacaoLimiteCredito->text(), "LIMITE DESATUALIZADO!!!");
        // Set after a failure as well, so opening the figures again does not repeat three attempts
        // and their pauses.
        EXPECT_TRUE(d.vExecutouAtualizacaoLimiteCredCliente);
    });
}

TEST_F(DetalheCredito, RefreshButtonAsksBeforeRefreshingAgain) {
    pedido(1);
    int pausas = 0;
    TF_DigitacaoPedidoDetalhe::EsperaAtualizacaoCredito = [&](int) { ++pausas; };
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        d.vUtilizaLimiteCreditoRpl = Variant::FromInt(1);
        // Marks the order as not refreshed, so the first Yes needs no second question.
        d.vExecutouAtualizacaoLimiteCredCliente = false;
        // No to the first question: nothing
        dialogs.Answer(ui::mrNo, kTxtSincronizarCredito);
        d.btnAtualizaLimiteCredito->Click();
        EXPECT_EQ(count("TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL"), 0);
        // Yes: refreshed
        dialogs.Answer(ui::mrYes, kTxtSincronizarCredito);
        d.btnAtualizaLimiteCredito->Click();
        EXPECT_EQ(count("TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL"), 1);
        // again: asked whether to refresh once more; No reloads without refreshing
        dialogs.Answer(ui::mrYes, kTxtSincronizarCredito).Answer(ui::mrNo, kTxtAtualizarNovamente);
        d.btnAtualizaLimiteCredito->Click();
        EXPECT_EQ(count("TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL"), 1);
        dialogs.Answer(ui::mrYes, kTxtSincronizarCredito).Answer(ui::mrYes, kTxtAtualizarNovamente);
        d.btnAtualizaLimiteCredito->Click();
        // A second refresh adds a row to the history instead of replacing the first.
        EXPECT_EQ(count("TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL"), 2);
        EXPECT_EQ(dialogs.Pending(), 0);
    });
    // No failures were stored for this client, so no attempt had to wait.
    EXPECT_EQ(pausas, 0);
}

TEST_F(DetalheCredito, CreditRequestChecksTheRightItself) {
    pedido(1);
    int aberturas = 0;
    // Counts the openings in place of showing the request window.
    TF_DigitacaoPedidoDetalhe::AbreSolicitacaoCredito = [&](TF_DigitacaoPedidoDetalhe&) { ++aberturas; };
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        // the button reached while the user has no right (an enabled button is no right)
        d.B_SolicitaCredito->SetEnabled(true);
        dialogs.Answer(ui::mrOk, kTxtSemPermissaoCredito);
        // The handler is called directly so that the abort arrives here. It warns first and then
        // aborts, before the request is opened.
        EXPECT_THROW(d.B_SolicitaCreditoClick(d.B_SolicitaCredito), base::EAbort);
        EXPECT_EQ(aberturas, 0);
        // The right is granted while the form stays open, and the next call accepts it, so it is
        // looked up at each request and not remembered from the opening.
        exec("INSERT INTO TORQA_VEN.PERMISSAO_ANALISE_CREDITO (CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO) "
             "VALUES (1, USER, 1)");
        d.B_SolicitaCreditoClick(d.B_SolicitaCredito);
        EXPECT_EQ(aberturas, 1);
    });
}

// ------------------------------------------------------------------ delivery, lookups, exits

TEST_F(DetalheCredito, DeliveryPlaceBoxesStayExclusive) {
    // Place 5 belongs to the order's client and place 6 below to client 40. The lookup offering
    // just "5" shows that it filters by client.
    exec("INSERT INTO TORQA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, NUMERO, BAIRRO, CIDADE, "
         "CEP, UF) VALUES (5, 10, 'Rua do Depósito', '90', 'Distrito', 'Sumaré', '13170000', 'SP')");
    exec("INSERT INTO TORQA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, NUMERO, BAIRRO, CIDADE, "
         "CEP, UF) VALUES (6, 40, 'Outro cliente', '1', 'X', 'Y', '1', 'SP')");
    pedido(1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_TRUE(d.check_enderecoprincipal->Checked());
        EXPECT_FALSE(d.check_outro->Checked());
        // "Outro": the combo and the lookup become available, the main address box not
        d.check_enderecoprincipal->SetChecked(false);
        // Unchecking one box checks the other through its handler, so there is no moment with
        // neither chosen.
        EXPECT_TRUE(d.check_outro->Checked());
        EXPECT_TRUE(d.B_Local_Entrega->Enabled());
        EXPECT_TRUE(d.DBLookupComboBox2->Enabled());
        // Disabled while the other box is on, so the way back is to uncheck that one, as the end
        // of the test does.
        EXPECT_FALSE(d.check_enderecoprincipal->Enabled());
        // the lookup lists this client's places only; choosing one shows its texts
        escolhe(5);
        d.B_Local_Entrega->Click();
        EXPECT_EQ(oferecidos(), QStringList{"5"});
        EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->AsFloat(), 5);
        EXPECT_EQ(d.lb_cidade_local_entrega->text(), "Cidade: Sumaré");
        EXPECT_EQ(d.lb_uf_local_entrega->text(), "UF: SP");
        // a cancelled lookup changes nothing
        escolhe(std::nullopt);
        // The order keeps place 5 after a cancel, so the field is written on OK and not when the
        // lookup opens.
        d.B_Local_Entrega->Click();
        EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->AsFloat(), 5);
        // back to the main address: no place and no texts
        d.check_outro->SetChecked(false);
        EXPECT_TRUE(d.check_enderecoprincipal->Checked());
        EXPECT_FALSE(d.DBLookupComboBox2->Enabled());
        // The place is cleared as well as hidden; otherwise the order would be saved with a
        // delivery place the screen no longer shows.
        EXPECT_TRUE(d.MainTable->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->IsNull());
        EXPECT_EQ(d.lb_cidade_local_entrega->text(), "");
    });
}

TEST_F(DetalheCredito, DeliveryLookupWithoutClientWarnsAndAborts) {
    pedido(1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        d.Panel_AgenteCliente->SetFocus();  // where the warning sends the user (the client is locked)
        // The field can be changed only in edit state, and an order opened from the list already
        // has its client.
        d.MainTable->Edit();
        d.MainTable->FieldByName("CODIGO_CLIENTE")->Clear();
        dialogs.Answer(ui::mrOk, kMsgInformeCliente.texto);
        // The warning comes before the lookup, so no lookup handler is queued here.
        EXPECT_THROW(d.B_Local_EntregaClick(d.B_Local_Entrega), base::EAbort);
    });
}

TEST_F(DetalheCredito, FieldExitsCheckTheirCodes) {
    exec("INSERT INTO TORQA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (3, '1', 'Equipe Sul')");
    exec("INSERT INTO TORQA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (3, USER)");
    exec("INSERT INTO TORQA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO, UF) VALUES (8, 'Santos', 'SP')");
    exec("INSERT INTO TORQA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_NOTA_ENTRADA, DESCRICAO, "
         "SOLICITAR_BOLETIM_OCORRENCIA) VALUES (1, 'Devolução', 1)");
    // Each text has to end in ", 1)": the loop replaces that ending to append the invoice number
    // 500 and series 1, so "(61, 1, 10, 'A', 1)" becomes "(61, 1, 10, 'A', 1, 500, '1')".
    const char* notas[] = {
        "(61, 1, 10, 'A', 1)",  // open, of the order's client
        "(62, 1, 40, 'A', 1)",  // open, of another client
        "(63, 1, 10, 'F', 1)",  // closed
    };
    for (const char* n : notas)
        exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                            "SITUACAO, SEQUENCIAL_CATEGORIA_NOTA_ENTRADA, NOTA_ENTRADA, SERIE) VALUES %1")
                 .arg(QString::fromLatin1(n))
                 .replace(QStringLiteral(", 1)"), QStringLiteral(", 1, 500, '1')")));
    pedido(1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        d.MainTable->Edit();
        // team: the user's team is found; a code that is text of SQL finds nothing and clears
        struct Equipe {
            const char* codigo;
            const char* descricao;
        };
        // The second code would match a team if it were pasted into the statement. Expecting an
        // empty description shows that it is compared as a value.
        for (const Equipe& e : {Equipe{"1", "Equipe Sul"}, Equipe{"1' OR '1'='1", ""}, Equipe{"9", ""}}) {
            d.MainTable->FieldByName("CODIGO_EQUIPE_VENDA")->SetAsString(QString::fromLatin1(e.codigo));
            d.dbEquipeVendaExit(d.dbEquipeVenda);
            EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_EQUIPE_VENDA")->AsString(), e.descricao) << e.codigo;
        }
        // port: an unknown code stays with an empty description
        d.MainTable->FieldByName("SEQUENCIAL_PORTO")->SetAsFloat(8);
        d.DBEdit14Exit(d.DBEdit14);
        EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_PORTO")->AsString(), "Santos");
        d.MainTable->FieldByName("SEQUENCIAL_PORTO")->SetAsFloat(99);
        d.DBEdit14Exit(d.DBEdit14);
        EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_PORTO")->AsString(), "");
        // Unlike the remittance client below, an unknown port code is left for the user to
        // correct.
        EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_PORTO")->AsFloat(), 99);
        // remittance client: linked to the order's representative, or refused and cleared
        d.MainTable->FieldByName("CODIGO_CLIENTE_REMESSA")->SetAsFloat(10);
        d.DBEdit15Exit(d.DBEdit15);
        EXPECT_EQ(d.MainTable->FieldByName("RAZAO_CLIENTE_REMESSA")->AsString(), "Filial Centro");
        // Client 30 has a link with an exclusion date and client 40 has none. Both are refused
        // with the same message, and code and name are cleared together so that no name stays
        // beside an empty code.
        for (double outro : {30.0, 40.0}) {  // a link excluded, no link
            d.MainTable->FieldByName("CODIGO_CLIENTE_REMESSA")->SetAsFloat(outro);
            dialogs.Answer(ui::mrOk, kMsgClienteNaoEncontrado.texto);
            d.DBEdit15Exit(d.DBEdit15);
            EXPECT_TRUE(d.MainTable->FieldByName("CODIGO_CLIENTE_REMESSA")->IsNull()) << outro;
            EXPECT_TRUE(d.MainTable->FieldByName("RAZAO_CLIENTE_REMESSA")->IsNull()) << outro;
        }
        // return invoice: open and of the order's client
        for (double recusada : {62.0, 63.0}) {
            // Invoice 62 is open but belongs to client 40, and 63 belongs to client 10 but is
            // closed, so each fails one of the two conditions.
            d.MainTable->FieldByName("NOTA_DEVOLUCAO")->SetAsFloat(recusada);
            dialogs.Answer(ui::mrOk, kMsgNotaDevolucao.texto);
            // Aborting keeps the user on the field, and the flag checked next stays false until a
            // valid invoice is given.
            EXPECT_THROW(d.DBNotaDevolucaoExit(d.DBNotaDevolucao), base::EAbort) << recusada;
            EXPECT_FALSE(d.NotaDevolucao_Ok);
        }
        d.MainTable->FieldByName("NOTA_DEVOLUCAO")->SetAsFloat(61);
        d.DBNotaDevolucaoExit(d.DBNotaDevolucao);
        EXPECT_TRUE(d.NotaDevolucao_Ok);
        // Built from the number and series that the loop above appended to the invoice.
        EXPECT_EQ(d.MainTable->FieldByName("DESC_ENTRADA_DEV")->AsString(), "Nota: 500 Série: 1");
        EXPECT_EQ(dialogs.Pending(), 0);
    });
}

TEST_F(DetalheCredito, F3FollowsTheLookupButtonsState) {
    exec("INSERT INTO TORQA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO, UF) VALUES (8, 'Santos', 'SP')");
    pedido(1);
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        d.MainTable->Edit();
        // a disabled button: F3 does nothing (no lookup is expected), also on the remittance client
        for (auto [edit, botao] : {std::pair{d.DBEdit15, d.SpeedButton4}, std::pair{d.DBEdit14, d.b_porto}}) {
            // Disabled by hand, so the outcome does not depend on what the form decided for this
            // order.
            botao->SetEnabled(false);
            // The handler takes the key by reference and sets it to 0 to mark it as handled. It
            // does so even with the button disabled, so F3 is not passed on.
            ui::Word k = ui::VK_F3;
            edit->OnKeyDown(edit, k, 0);
            EXPECT_EQ(k, 0);
        }
        // an enabled one opens the lookup
        d.b_porto->SetEnabled(true);
        escolhe(8);
        ui::Word k = ui::VK_F3;
        d.DBEdit14->OnKeyDown(d.DBEdit14, k, 0);
        // The chosen port reached the header by keyboard just as it would through a click on the
        // button.
        EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_PORTO")->AsFloat(), 8);
    });
}

// ------------------------------------------------------------------ freight

TEST_F(DetalheCredito, FreightModalitiesFollowTheNfeVersion) {
    exec("UPDATE TORQA_FIN.CLIENTE SET CODIGO_MODALIDADE_FRETE = 9, COBRAR_FRETE_VENDA = 1 WHERE CODIGO_CLIENTE = 10");
    // The order has its own modality 0 with the charge on and a freight of 35, unlike the client's
    // 9, so the checks below can show that the order's values are used.
    pedido(1, "CODIGO_MODALIDADE_FRETE, COBRAR_FRETE_VENDA, VALOR_FRETE", "0, 1, 35");
    // Returns the codes in the order in which the list offers them, since that order is part of
    // what is checked.
    const auto modalidades = [](TF_DigitacaoPedidoDetalhe& d) {
        QStringList m;
        for (d.Q_ModalidadePadrao.First(); !d.Q_ModalidadePadrao.Eof(); d.Q_ModalidadePadrao.Next())
            m << d.Q_ModalidadePadrao.FieldByName("CODIGO_MODALIDADE_FRETE")->AsString();
        return m;
    };
    struct Caso {
        const char* versao;  // NULL: no row of NF-e parameters
        QStringList esperadas;
    };
    // the company's default (1) and the client's own (9) first, by code; then the rest
    for (const Caso& c : {Caso{"NULL", {"1", "9", "0"}}, Caso{"'3.10'", {"1", "9", "0"}}, Caso{"'4.00'", {"1", "9", "0", "3", "4"}}}) {
        // Removes the previous round's version, so that "NULL" really means no row. The last round
        // leaves 4.00 in place for the rest of the test.
        exec("DELETE FROM TORQA_NFE.PARAMETROS");
        // Modalities 3 and 4 are offered for 4.00 alone; a missing row gives the same list as
        // 3.10.
        if (QString::fromLatin1(c.versao) != "NULL")
            exec(QStringLiteral("INSERT INTO TORQA_NFE.PARAMETROS (CODIGO_EMPRESA, VERSAO_XML_NFE) VALUES (1, %1)")
                     .arg(QString::fromLatin1(c.versao)));
        altera(1, [&](TF_DigitacaoPedidoDetalhe& d) { EXPECT_EQ(modalidades(d), c.esperadas) << c.versao; });
    }
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        // modality 0 keeps the charge available; 1 clears it and zeroes a positive freight value
        EXPECT_TRUE(d.chkCobrarFrete->Enabled());
        EXPECT_TRUE(d.chkCobrarFrete->Checked());
        EXPECT_FALSE(d.edtValorFrete->ReadOnly());
        EXPECT_EQ(d.dblkModalidadeFrete->Text(), "0 - Emitente");
        // the user chooses modality 1 in the list
        const int destinatario = d.dblkModalidadeFrete->findText(QStringLiteral("1 - Destinatário"));
        ASSERT_GE(destinatario, 0);
        // Setting the index from code does not send activated, which Qt keeps for the user's own
        // choice, so the next line emits it by hand.
        d.dblkModalidadeFrete->setCurrentIndex(destinatario);
        emit d.dblkModalidadeFrete->activated(destinatario);
        EXPECT_EQ(d.MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->AsFloat(), 1);
        EXPECT_FALSE(d.chkCobrarFrete->Enabled());
        EXPECT_FALSE(d.chkCobrarFrete->Checked());
        EXPECT_EQ(d.MainTable->FieldByName("COBRAR_FRETE_VENDA")->AsFloat(), 0);
        // The stored 35 is positive and the order is being edited, which are the two conditions
        // for the reset.
        EXPECT_EQ(d.MainTable->FieldByName("VALOR_FRETE")->AsFloat(), 0);
        EXPECT_TRUE(d.edtValorFrete->ReadOnly());
        d.MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->SetAsFloat(3);
        // Calls the handler directly after writing modality 3. The box is available again; whether
        // to charge is left to the user.
        d.dblkModalidadeFreteCloseUp(d.dblkModalidadeFrete);
        EXPECT_TRUE(d.chkCobrarFrete->Enabled());
    });
}

// ------------------------------------------------------------------ discounts and species

TEST_F(DetalheCredito, DiscountsOfTheAgreementsAndSuframa) {
    // State AM lies in region N, which is the DESTINO of the rate stored below for category 2.
    // Both have to match before the 7 applies.
    exec("UPDATE TORQA_FIN.CLIENTE SET UF = 'AM', SUFRAMA = '123', DATA_VALIDADE_SUFRAMA = TO_DATE('16/03/2026', "
         "'DD/MM/YYYY') WHERE CODIGO_CLIENTE = 10");
    exec("INSERT INTO TORQA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESCRICAO) VALUES (1, 'G')");
    exec("INSERT INTO TORQA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, "
         "DESCONTO_SUFRAMA) VALUES (1, 2, 'N', 7)");
    // This agreement grants a financial discount and no promotional one, so the promotional field
    // is left to SUFRAMA.
    exec("INSERT INTO TORQA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_CLIENTE, DESCONTO_FINANCEIRO) "
         "VALUES (1, 10, 2.5)");
    pedido(1);
    // Order 2 is of the same client and category, so the one thing that sets it apart is being
    // invoiced.
    pedido(2, "SITUACAO, DESCONTO_PROMOCIONAL, DESCONTO_DUPLICATA", "'F', 1, 1");
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_TRUE(d.TabSheet1->TabVisible());
        EXPECT_EQ(d.MainTable->FieldByName("DESCONTO_PROMOCIONAL")->AsFloat(), 7);  // valid on the emission day
        EXPECT_FALSE(d.DBEdit2->Enabled());
        EXPECT_TRUE(d.Label34->Visible());
        EXPECT_EQ(d.MainTable->FieldByName("DESCONTO_DUPLICATA")->AsFloat(), 2.5);
        EXPECT_FALSE(d.DBEdit8->Enabled());
        EXPECT_FALSE(d.DBEdit7->Visible());  // no special discount without both permissions
    });
    // an invoiced order keeps its discounts
    altera(2, [&](TF_DigitacaoPedidoDetalhe& d) {
        EXPECT_TRUE(d.TabSheet1->TabVisible());
        // Neither the 7 nor the 2.5 replaces the stored 1, although both would apply to this
        // client's open orders.
        EXPECT_EQ(d.MainTable->FieldByName("DESCONTO_PROMOCIONAL")->AsFloat(), 1);
        EXPECT_EQ(d.MainTable->FieldByName("DESCONTO_DUPLICATA")->AsFloat(), 1);
    });
    // expired the day before the emission: no SUFRAMA rate
    exec("UPDATE TORQA_FIN.CLIENTE SET DATA_VALIDADE_SUFRAMA = TO_DATE('15/03/2026', 'DD/MM/YYYY') WHERE CODIGO_CLIENTE = 10");
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        // The earlier opening was cancelled, so this 0 is the rule's answer and not a stored 7
        // being taken away.
        EXPECT_EQ(d.MainTable->FieldByName("DESCONTO_PROMOCIONAL")->AsFloat(), 0);
        EXPECT_FALSE(d.Label34->Visible());
    });
}

TEST_F(DetalheCredito, DefaultSpeciesTakesItsArgumentsInOrder) {
    // company 1, client 10, category 2, condition 3: each argument distinct
    exec("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, ATIVA) VALUES (5, 'Depósito', 'DP', 1)");
    exec("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, ATIVA) VALUES (6, 'Cheque', 'CH', 1)");
    pedido(1);
    // Order 2 was created nine days after order 3, so its species 6 is expected before order 3's
    // 1. Order 1 is not invoiced and does not count.
    pedido(2, "SITUACAO, ID_ESPECIE_COBRANCA, DATA_CRIACAO", "'F', 6, TO_DATE('10/03/2026','DD/MM/YYYY')");
    pedido(3, "SITUACAO, ID_ESPECIE_COBRANCA, DATA_CRIACAO", "'F', 1, TO_DATE('01/03/2026','DD/MM/YYYY')");
    altera(1, [&](TF_DigitacaoPedidoDetalhe& d) {
        // no species of the client: the latest invoiced order of the client, company and category
        EXPECT_EQ(d.buscaEspecieCobrancaPadrao(1, 10, 2, 3), 6);
        // another company or category: the company default
        EXPECT_EQ(d.buscaEspecieCobrancaPadrao(2, 10, 2, 3), 77);
        // Category and condition are swapped compared with the first call. If the method mixed
        // them up, this call would find the invoiced orders of category 2 and give 6 instead of
        // the company's 77.
        EXPECT_EQ(d.buscaEspecieCobrancaPadrao(1, 10, 3, 2), 77);
        // the client's own species, its default first
        exec("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, PADRAO) VALUES (10, 1, 0)");
        // Inserted second but marked as the default, so it has to win by its mark and not by its
        // position.
        exec("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, PADRAO) VALUES (10, 5, 1)");
        // The client's own species now come before the invoiced order that gave 6 above. The
        // method queries again at each call, so the new rows count with the form still open.
        EXPECT_EQ(d.buscaEspecieCobrancaPadrao(1, 10, 2, 3), 5);
    });
}

TEST_F(DetalheCredito, DollarIndexOnlyForItsCountry) {
    exec("INSERT INTO TORQA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (3, 'Dólar')");
    // The index belongs to the price table that the test order uses; the country decides whether
    // the form takes it.
    exec("UPDATE TORQA_VEN.TABELA_PRECO SET CODIGO_INDICE = 3 WHERE SEQUENCIAL_TABELA_PRECO = 4");
    pedido(1);
    struct Caso {
        const char* pais;
        double indice;
    };
    for (const Caso& c : {Caso{"1058", 0}, Caso{"5860", 3}}) {
        exec(QStringLiteral("UPDATE TORQA.CONFIG_TORQA SET CODIGO_PAIS_EMPRESA = %1").arg(QString::fromLatin1(c.pais)));
        // The index is set while the order opens, so the form is opened again for each country.
        // With 1058 it stays 0 although the price table has one.
        altera(1, [&](TF_DigitacaoPedidoDetalhe& d) { EXPECT_EQ(d.vIndiceDolar, c.indice) << c.pais; });
    }
}

}  // namespace
