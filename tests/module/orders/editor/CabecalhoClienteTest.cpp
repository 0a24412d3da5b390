// The order header's client, category, price table, representative, condition and species on
// a new order typed in the detail, opened through the order list on a fresh ERP database with
// scripted dialogs and lookups: the lists by filter, the refusals with their messages, the
// client exit's proposals, and header values that never become SQL text.
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/orders/editor/CabecalhoRegras.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "tests/module/framework/ErpFixture.h"

#include <QTest>

using base::Variant;
using namespace detalhe;

namespace {

// Drives the order header's exit and lookup handlers one at a time, against rows seeded before
// each test. A test changes parameters or registrations by SQL, closes the list's cached queries
// so that the change is read, and then works on a new order through novo(). Values go straight
// into MainTable, the handler of one field is called, and the test reads back the record, the
// handler's _OK flag and the scripted dialogs. The order list is created on first use and kept for
// the whole test, so loops over cases share one list and one database, and each case has to undo
// what the previous one left behind if it matters.
class Cabecalho : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        // The lookup form is a global that the screens reach through F_PesquisaGlobal5, so it must
        // exist before any lookup button is clicked. The fixture keeps its own pointer to read the
        // lookup's query from inside the modal scripts. The form is handed over to the application
        // here, and TearDown does not delete it.
        pesquisa = new TF_PesquisaGlobal5();
        ui::Application()->AdoptForm(pesquisa);
        F_PesquisaGlobal5 = pesquisa;
        // The rows are built in pairs so that each rule has a passing and a failing side:
        // representative 7 with client 10 in region 5, which belongs to the user, against
        // representative 8 with client 11 in region 6, which belongs to OUTRO. Codes and keys
        // differ on purpose where mixing them up would matter: table number 40 has key 4, and
        // condition code '30' has key 3.
        const char* linhas[] = {
            "INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE, VISUALIZAR_PEDIDOS, "
            "VISUALIZA_PEDIDOS_USUARIO, ALTERAR_PEDIDOS, CANCELAR_PEDIDO, PERMITE_REABRIR_PEDIDO, VISUALIZAR_REGIOES) "
            "VALUES (1, 'Host', USER, 900, 0, 0, 1, 1, 1, 1)",
            "INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')",
            "INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Filial')",
            "INSERT INTO TORQA.USUARIO_EMPRESA (CODIGO_EMPRESA, USERNAME) VALUES (1, '*')",
            "INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, DIAS_MAXIMO_ENTREGA, TIPO_DIAS_MAXIMO_ENTREGA, "
            "BUSCA_ESPECIE_COBRANCA_VENDA, FILTRO_DIGITACAO_PEDIDO, FILTRO_CATEGORIA_PEDIDO) VALUES (1, 30, 'C', 0, 'R', 0)",
            "INSERT INTO TORQA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'São Paulo', 'SP', 3550308)",
            "INSERT INTO TORQA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (2, 'Vila Nova', 'SP')",
            "INSERT INTO TORQA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('01001000', 1)",
            "INSERT INTO TORQA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('02002000', 2)",
            "INSERT INTO TORQA_FIN.CEP (CEP) VALUES ('03003000')",
            "INSERT INTO TORQA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME, SEQUENCIAL_SETOR_VENDA) VALUES (5, 'Sul', 9)",
            "INSERT INTO TORQA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME, SEQUENCIAL_SETOR_VENDA) VALUES (6, 'Norte', 9)",
            "INSERT INTO TORQA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (5, USER)",
            "INSERT INTO TORQA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (6, 'OUTRO')",
            "INSERT INTO TORQA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1, 'Normal')",
            // representatives 7 (region 5) and 8 (region 6)
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (200, 7, 'Agente', 'Agente Sul', 1)",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (201, 8, 'Outro', 'Agente Norte', 1)",
            "INSERT INTO TORQA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, VENDA_PADRAO) VALUES (7, 200, 'Agente', 1)",
            "INSERT INTO TORQA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (8, 201, 'Outro')",
            "INSERT INTO TORQA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (5, 7)",
            "INSERT INTO TORQA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (6, 8)",
            // clients 10 (of 7) and 11 (of 8)
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, CEP, ATIVA) VALUES (100, 10, 'Cliente', 'Açougue', '01001000', 1)",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, CEP, ATIVA) VALUES (101, 11, 'Nortista', 'Mercado', '01001000', 1)",
            "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA, UF, CEP, "
            "SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (10, 100, 'Cliente', 'J', 'SP', '01001000', 5, 1)",
            "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA, UF, CEP, "
            "SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (11, 101, 'Nortista', 'J', 'SP', '01001000', 6, 1)",
            "INSERT INTO TORQA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_ENTIDADE_CLIENTE) VALUES (10, 7, 10)",
            "INSERT INTO TORQA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_ENTIDADE_CLIENTE) VALUES (11, 8, 11)",
            // categories: 2 of the representative (default), 3 of the client, 4 inactive
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, PERMISSAO_EMPRESA) VALUES (2, 'Venda', 1, 0)",
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, PERMISSAO_EMPRESA) VALUES (3, 'Bonificação', 1, 1)",
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, PERMISSAO_EMPRESA) VALUES (4, 'Antiga', 0, 0)",
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE, CATEGORIA_DEFAULT) VALUES (2, 7, 1)",
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (4, 7)",
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE) VALUES (3, 10)",
            // tables: 40 and 41 of the representative (41 cancelled), 50 of company 2
            "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, TIPO_PRECO) VALUES (4, 40, 1, 'Tabela Sul', 'UN')",
            "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, TIPO_PRECO, CANCELADO) VALUES (5, 41, 1, 'Cancelada', 'UN', 1)",
            "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, TIPO_PRECO) VALUES (6, 50, 2, 'Filial', 'CA')",
            "INSERT INTO TORQA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (4, 7)",
            "INSERT INTO TORQA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (5, 7)",
            "INSERT INTO TORQA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (6, 7)",
            // conditions: 3 "30" with installments, 9 "SEM" without
            "INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (3, '30', '30 dias')",
            "INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (9, 'SEM', 'Sem parcelas')",
            "INSERT INTO TORQA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, DIAS) VALUES (3, 1, 30)",
            "INSERT INTO TORQA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_CONDICAO_PAGAMENTO, PRINCIPAL) VALUES (1, 3, 1)",
            "INSERT INTO TORQA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 9)",
            // species: 1 boleto, 2 card; the representative has both
            "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA, ATIVA) VALUES (1, 'Boleto', 'CO', 1, 1500, 1)",
            "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, ATIVA) VALUES (2, 'Cartão', 'CT', 1)",
            "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA) VALUES (7, 1)",
            "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA) VALUES (7, 2)",
        };
        // Statements run in array order, so parents such as ENTIDADE and REGIAO_VENDA are there
        // before the rows that refer to them. The literals hold accented text, hence the UTF-8
        // conversion.
        for (const char* l : linhas) exec(QString::fromUtf8(l));
    }
    void TearDown() override {
        // The list goes first, while the database and the application of the base fixture still
        // exist; ErpTest::TearDown comes last. The global lookup pointer is cleared in between so
        // that nothing keeps a pointer from one test to the next.
        delete lista_;
        lista_ = nullptr;
        F_PesquisaGlobal5 = nullptr;
        ErpTest::TearDown();
    }

    // Creates the order list on the first call and returns the same one afterwards. A test can
    // therefore change parameters before its first call, but after that it must close the query
    // concerned to have the new values read. The overload that takes a TSqlPesquisa is unrelated:
    // it runs a query and returns its values.
    TF_DigitacaoPedido& lista() {
        if (!lista_) {
            lista_ = new TF_DigitacaoPedido();
            lista_->Show();
            // Set after Show, so whatever showing the form does to this flag is overridden.
            lista_->validarGravacaoPedido = false;
        }
        return *lista_;
    }
    // A new order typed by the user in `tela`; the screen is left without saving.
    void novo(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& tela) {
        // The list must exist before the script is registered, and the script before the click,
        // because B_NovoClick returns only when the modal screen has closed. The body of the test
        // therefore runs inside that click.
        TF_DigitacaoPedido& f = lista();
        // Proves that the detail screen really opened. Without it, a click that opened nothing
        // would skip the expectations in `tela` and the test would pass.
        bool aberto = false;
        modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalhe"), [&](ui::TForm& form) {
            aberto = true;
            auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form);
            // The handlers alone: a hidden screen moves no focus, so no other field's exit runs
            // in between (the drive scripts type with the focus).
            d.hide();
            tela(d);
            // Cancelling the record drops what was typed, so the next novo() in a loop starts from
            // an empty order. These two lines run after `tela` returns, also when an ASSERT inside
            // it returned early, but not when an exception escapes; a handler that should abort
            // must be wrapped in EXPECT_THROW.
            d.exibeMensagem = false;
            d.MainTable->Cancel();
        });
        f.B_NovoClick(f.B_Novo);
        EXPECT_TRUE(aberto);
    }
    // Writes to the record without going through the edit control, so the field's exit handler has
    // to be called explicitly afterwards. A misspelt field name shows up here at run time, not at
    // compile time.
    static void poe(TF_DigitacaoPedidoDetalhe& d, const char* campo, const Variant& v) {
        d.MainTable->FieldByName(QString::fromLatin1(campo))->SetValue(v);
    }
    static Variant campo(TF_DigitacaoPedidoDetalhe& d, const char* c) {
        return d.MainTable->FieldByName(QString::fromLatin1(c))->Value();
    }
    // Runs a list with its bound values; the first column of every row.
    QList<QString> lista(const TSqlPesquisa& p) {
        auto q = std::make_unique<db::TQuery>();
        q->DatabaseName = QStringLiteral("Data_Base");
        q->SQL.SetText(p.Sql);
        // Every value the builder returned is bound by name. A parameter list that does not match
        // the SQL text shows up here, which makes this helper a check of the pair and not just of
        // the text.
        for (const TValorPesquisa& v : p.Parametros) q->ParamByName(v.Nome)->SetValue(v.Valor);
        q->Open();
        QList<QString> r;
        // In the price table lists, index 1 carries the table number, so the tests compare with
        // 40, 41 and 50 and not with the keys 4, 5 and 6.
        for (q->First(); !q->Eof(); q->Next()) r << q->Fields(1)->AsString();
        return r;
    }

    TF_PesquisaGlobal5* pesquisa = nullptr;
    TF_DigitacaoPedido* lista_ = nullptr;
};

// ------------------------------------------------------------------ the price tables of the order

TEST_F(Cabecalho, PriceTablesAreTheClientsOwnElseTheRepresentativesOfTheCompany) {
    // One order goes through three stages that build on each other: no own tables, then the
    // per-company setting, then own tables with that setting still on. Reordering the blocks
    // changes the expected lists.
    novo([&](TF_DigitacaoPedidoDetalhe& d) {
        poe(d, "CODIGO_CLIENTE", Variant::FromInt(10));
        poe(d, "CODIGO_REPRESENTANTE", Variant::FromInt(7));
        // without own tables: the representative's that are not cancelled, of any company
        TSqlPesquisa p = d.alimentaSqlTabelaPreco(QStringLiteral("L"));
        // The text must hold no literal 7. The following line then shows that the bound value does
        // its work: 41 drops out because it is cancelled, while 50 stays although it belongs to
        // company 2.
        EXPECT_FALSE(p.Sql.contains(QStringLiteral("= 7")));  // the representative is bound
        EXPECT_EQ(lista(p), (QList<QString>{"40", "50"}));
        EXPECT_EQ(lista(d.alimentaSqlTabelaPreco(QStringLiteral("P"))).size(), 2);
        // per company: only the list's company
        exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET TABELA_PRECO_DESCENTRALIZADA = 1"));
        // The list keeps the parameter row it has already read. Closing the query makes the next
        // use read the updated setting; without it the list below would still hold 40 and 50.
        lista().Q_Parametros.Close();
        EXPECT_EQ(lista(d.alimentaSqlTabelaPreco(QStringLiteral("L"))), (QList<QString>{"40"}));
        // with own tables: all of them, cancelled and of other companies too, the client bound
        exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (10, 5)"));
        // Keys 5 and 6 are tables 41 and 50. Table 40 is left out of the client's own list, so its
        // absence from the result shows that own tables replace the representative's and are not
        // added to them.
        exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (10, 6)"));
        p = d.alimentaSqlTabelaPreco(QStringLiteral("L"));
        EXPECT_TRUE(p.Sql.contains(QStringLiteral(":CODIGO_CLIENTE")));
        EXPECT_TRUE(p.Sql.contains(QStringLiteral("\"NÚMERO\"")));
        // The per-company setting is still 1 here, yet 50 of company 2 is listed: the setting
        // narrows the representative's tables but not the client's own. The exit of the field is
        // stricter, and refuses that same table in the price table test below.
        EXPECT_EQ(lista(p), (QList<QString>{"41", "50"}));
        // the item editor wraps the same text and filters on its columns
        TSqlPesquisa item = d.alimentaSqlTabelaPreco(QStringLiteral("P"));
        // The wrapped text works only while the inner query is a plain SELECT that can stand in
        // parentheses and exposes VARIACAO_UNIDADE_VENDIDA as a column. Changing the column list
        // of the "P" variant can break this outer filter even though the inner query still runs.
        item.Sql = QStringLiteral("SELECT TMP.* FROM (") + item.Sql +
                   QStringLiteral(") TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA");
        // The new parameter is appended, since the inner query still needs the ones it came with.
        // Both own tables have the value 0, so the filter keeps two rows.
        item.Parametros.push_back({QStringLiteral("VARIACAO_UNIDADE_VENDIDA"), Variant::FromInt(0)});
        EXPECT_EQ(lista(item).size(), 2);
    });
}

// ------------------------------------------------------------------ categories

TEST_F(Cabecalho, CategoryListsAndExitsByFilterKind) {
    // Category 3 is seeded with PERMISSAO_EMPRESA = 1, so it is given a row for company 1.
    // Category 2 has 0 there and is accepted without one.
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_EMPRESA (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_EMPRESA) VALUES (3, 1)"));
    struct Caso {
        int filtro;
        QList<QString> lista;   // the lookup's codes, in order
        QList<int> aceitas;     // typed by hand: the exit lets these pass
    };
    // Filter 0 takes the representative's categories, 1 the client's, and 2 and 3 take both in
    // opposite orders: 2 then 3, and 3 then 2. The lookup must match the order, while the accepted
    // codes are just a set. Category 4 belongs to representative 7 but is inactive, so no filter
    // offers or accepts it.
    const Caso casos[] = {
        {0, {"2"}, {2}},
        {1, {"3"}, {3}},
        {2, {"2", "3"}, {2, 3}},
        {3, {"3", "2"}, {2, 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = %1").arg(c.filtro));
        lista().Q_Parametros.Close();
        novo([&](TF_DigitacaoPedidoDetalhe& d) {
            poe(d, "CODIGO_REPRESENTANTE", Variant::FromInt(7));
            // Both codes are set for every filter, so the difference between the cases comes from
            // the parameter alone and not from a missing client or representative.
            poe(d, "CODIGO_CLIENTE", Variant::FromInt(10));
            QList<QString> vistos;
            // The rows are read while the lookup is open, because its query belongs to the shared
            // form. Cancelling afterwards lets the test check that a look at the list alone writes
            // nothing to the order.
            modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
                for (pesquisa->Query.First(); !pesquisa->Query.Eof(); pesquisa->Query.Next())
                    vistos << pesquisa->Query.Fields(0)->AsString();
                pesquisa->B_Cancela->Click();
            });
            d.B_CategoriaClick(d.B_Categoria);
            EXPECT_EQ(vistos, c.lista);
            EXPECT_TRUE(campo(d, "SEQUENCIAL_CATEGORIA_PEDIDO").isNull());  // cancelled: nothing written
            // The three codes are typed one after another into the same order, so a refusal must
            // not spoil the next attempt. Category 4 comes last on purpose: the check of the empty
            // description after the loop relies on it.
            for (int categoria : {2, 3, 4}) {
                SCOPED_TRACE(categoria);
                poe(d, "SEQUENCIAL_CATEGORIA_PEDIDO", Variant::FromInt(categoria));
                // Preset to true so that a refusal has something to clear. If the flag started as
                // false, the EXPECT_FALSE below would pass even when the exit left it alone.
                d.Categoria_OK = true;
                if (c.aceitas.contains(categoria)) {
                    d.DBEdit3Exit(d.DBEdit3);
                    EXPECT_TRUE(d.Categoria_OK);
                    EXPECT_FALSE(campo(d, "DESCRICAO_CATEGORIA").isNull());
                } else {
                    // The answer is queued before the call, because the message box opens inside
                    // the exit. The handler shows the message and then raises EAbort, so both the
                    // text and the exception are part of the expected refusal.
                    dialogs.Answer(ui::mrOk, kMsgCategoriaNaoLocalizada.texto);
                    EXPECT_THROW(d.DBEdit3Exit(d.DBEdit3), base::EAbort);
                    EXPECT_FALSE(d.Categoria_OK);
                }
            }
            // an inactive category leaves its description empty before the refusal
            EXPECT_TRUE(campo(d, "DESCRICAO_CATEGORIA").isNull());
        });
    }
    // Each queued answer must have been used up. Without this check, a handler that aborted
    // without showing its message would go unnoticed.
    EXPECT_EQ(dialogs.Pending(), 0);
}

// Category 2 is accepted as usual, but its FATURAMENTO_PRODUTO_FALTA flag makes the exit reveal
// the return invoice panel and leave NotaDevolucao_Ok false, since no invoice has been entered
// yet.
TEST_F(Cabecalho, ACategoryThatBillsMissingProductsAsksForTheReturnInvoice) {
    exec(QStringLiteral("UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET FATURAMENTO_PRODUTO_FALTA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2"));
    novo([&](TF_DigitacaoPedidoDetalhe& d) {
        poe(d, "CODIGO_REPRESENTANTE", Variant::FromInt(7));
        poe(d, "SEQUENCIAL_CATEGORIA_PEDIDO", Variant::FromInt(2));
        d.DBEdit3Exit(d.DBEdit3);
        // isVisibleTo asks whether the panel would be shown if the form were. novo() has hidden
        // the form, so plain isVisible would be false whatever the handler did.
        EXPECT_TRUE(d.pnlNotaDevolucao->isVisibleTo(&d));
        EXPECT_FALSE(d.NotaDevolucao_Ok);
    });
}

// With BUSCA_ESPECIE_COBRANCA_VENDA on, leaving the category field takes the species from the
// client's order history. Order 900 is of category 2 and paid by species 2; order 901 is a day
// later, of category 3, paid by species 1. A search that ignored the category would pick 901 and
// give 1, so the expected 2 proves that the category is part of the condition.
TEST_F(Cabecalho, ADerivedSpeciesFollowsTheCategoryAndLocksTheField) {
    exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET BUSCA_ESPECIE_COBRANCA_VENDA = 1"));
    // the client's last invoiced order of the category in the company paid by card (species 2);
    // one of another category paid by boleto must not count
    exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                        "SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA, SITUACAO, DATA_EMISSAO, DATA_CRIACAO) VALUES "
                        "(900, 900, 1, 10, 2, 2, 'F', TO_DATE('01/02/2026','DD/MM/YYYY'), TO_DATE('01/02/2026','DD/MM/YYYY'))"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                        "SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA, SITUACAO, DATA_EMISSAO, DATA_CRIACAO) VALUES "
                        "(901, 901, 1, 10, 3, 1, 'F', TO_DATE('02/02/2026','DD/MM/YYYY'), TO_DATE('02/02/2026','DD/MM/YYYY'))"));
    lista().Q_Parametros.Close();
    novo([&](TF_DigitacaoPedidoDetalhe& d) {
        poe(d, "CODIGO_REPRESENTANTE", Variant::FromInt(7));
        poe(d, "CODIGO_CLIENTE", Variant::FromInt(10));
        // The client has two codes in the record, the client code and the entity code. Both are
        // filled by hand because the client's own exit does not run in this test.
        poe(d, "CODIGO_ENTIDADE_CLIENTE", Variant::FromInt(10));
        poe(d, "SEQUENCIAL_CATEGORIA_PEDIDO", Variant::FromInt(2));
        d.DBEdit3Exit(d.DBEdit3);
        EXPECT_EQ(campo(d, "ID_ESPECIE_COBRANCA").toInt(), 2);
        EXPECT_EQ(campo(d, "DESCRICAO_ESPECIE_COBRANCA").toString(), QString::fromUtf8("Cartão"));
        // The edit turns read-only and the lookup button is disabled together; leaving either one
        // open would let the user replace the derived species.
        EXPECT_TRUE(d.DBEdit11->ReadOnly());
        EXPECT_FALSE(d.B_EspeciePagamento->Enabled());
    });
}

// ------------------------------------------------------------------ price table

TEST_F(Cabecalho, ThePriceTableMustBeTheOrdersAndNotBlocked) {
    // Each case runs its preparation, types one table number and expects either acceptance or one
    // given message.
    struct Caso {
        const char* nome;
        // Zero or more SQL statements separated by semicolons. They are split on that character,
        // so a semicolon inside a quoted value would cut a statement in two.
        const char* preparo;
        int tabela;
        const TMensagem* recusa;  // nullptr: accepted
    };
    // The latest occurrence is found by DATA and not by its number. In the blocking case,
    // occurrence 1 has the later date with 'B' and occurrence 2 the earlier date with 'A', and the
    // table is refused; the case before it has the dates the other way round and passes. Own table
    // 50 of company 2 is accepted until the per-company setting is turned on.
    const Caso casos[] = {
        {"the representative's table", "", 40, nullptr},
        {"an earlier block does not count",
         "INSERT INTO TORQA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO, SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) "
         "VALUES (1, 4, TO_DATE('01/01/2026','DD/MM/YYYY'), 'B');"
         "INSERT INTO TORQA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO, SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) "
         "VALUES (2, 4, TO_DATE('02/01/2026','DD/MM/YYYY'), 'A')",
         40, nullptr},
        {"the latest occurrence blocks",
         "INSERT INTO TORQA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO, SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) "
         "VALUES (1, 4, TO_DATE('02/01/2026','DD/MM/YYYY'), 'B');"
         "INSERT INTO TORQA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO, SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) "
         "VALUES (2, 4, TO_DATE('01/01/2026','DD/MM/YYYY'), 'A')",
         40, &kMsgTabelaBloqueada},
        {"own tables exclude the representative's",
         "INSERT INTO TORQA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (10, 6)", 40,
         &kMsgTabelaNaoPertence},
        {"an own table of another company", "INSERT INTO TORQA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (10, 6)",
         50, nullptr},
        {"per company, another company's table",
         "INSERT INTO TORQA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (10, 6);"
         "UPDATE TORQA_VEN.PARAMETROS SET TABELA_PRECO_DESCENTRALIZADA = 1",
         50, &kMsgTabelaNaoPertence},
        {"a table of nobody", "", 99, &kMsgTabelaNaoPertence},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so what an earlier case added or switched is taken back
        // first. A new case that touches another table needs its own reset here.
        exec(QStringLiteral("DELETE FROM TORQA_VEN.OCORRENCIA_TABELA_PRECO"));
        exec(QStringLiteral("DELETE FROM TORQA_FIN.CLIENTE_TABELA_PRECO"));
        exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET TABELA_PRECO_DESCENTRALIZADA = 0"));
        // Empty parts are skipped, so an empty preparation runs nothing.
        for (const QString& l : QString::fromLatin1(c.preparo).split(QLatin1Char(';'), Qt::SkipEmptyParts)) exec(l);
        lista().Q_Parametros.Close();
        novo([&](TF_DigitacaoPedidoDetalhe& d) {
            poe(d, "CODIGO_REPRESENTANTE", Variant::FromInt(7));
            poe(d, "CODIGO_CLIENTE", Variant::FromInt(10));
            poe(d, "NUMERO_TABELA", Variant::FromInt(c.tabela));
            if (c.recusa) {
                dialogs.Answer(ui::mrOk, c.recusa->texto);
                EXPECT_THROW(d.DBEdit5Exit(d.DBEdit5), base::EAbort);
                // A refusal leaves the flag false but keeps what was typed, so the user can
                // correct the number instead of typing it again.
                EXPECT_FALSE(d.TabelaPreco_OK);
                EXPECT_EQ(campo(d, "NUMERO_TABELA").toInt(), c.tabela);  // the typed number stays
            } else {
                d.DBEdit5Exit(d.DBEdit5);
                EXPECT_TRUE(d.TabelaPreco_OK);
                // Acceptance also copies the table's price type and description into the order.
                EXPECT_FALSE(campo(d, "TIPO_PRECO").isNull());
                EXPECT_FALSE(campo(d, "DESCRICAO_TABELA_PRECO").isNull());
            }
        });
    }
    EXPECT_EQ(dialogs.Pending(), 0);
}

// ------------------------------------------------------------------ payment condition

TEST_F(Cabecalho, TheConditionMustSuitTheClientTheCompanyAndTheTable) {
    // Same scheme as the price table test, with the table number and the condition code both
    // varying.
    struct Caso {
        const char* nome;
        const char* preparo;
        int tabela;
        const char* condicao;
        const TMensagem* recusa;
    };
    // The client's permission is checked before the table: "SEM" with table 40 gets the client's
    // message. After that the price type decides. 'UN' needs nothing more, 'CA' needs the
    // condition in TABELA_PRECO_CONDICAO, and 'CO' is satisfied by an item priced for condition 3.
    // Table 50 has key 6, which is why the preparations write 6 and the case types 50.
    const Caso casos[] = {
        {"a 'UN' table prices every condition", "", 40, "30", nullptr},
        // the client check already asks for installments
        {"no installments", "", 40, "SEM", &kMsgCondicaoNaoAutorizada},
        {"unknown code", "", 40, "XX", &kMsgCondicaoNaoAutorizada},
        {"allowed only for another company", "UPDATE TORQA_FIN.CONDICAO_SITUACAO SET CODIGO_EMPRESA = 2", 40, "30",
         &kMsgCondicaoNaoAutorizada},
        {"'CA' table without the condition", "", 50, "30", &kMsgCondicaoForaDaTabela},
        {"'CA' table with the condition",
         "INSERT INTO TORQA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (6, 3)",
         50, "30", nullptr},
        {"'CO' table priced by its items",
         "UPDATE TORQA_VEN.TABELA_PRECO SET TIPO_PRECO = 'CO' WHERE SEQUENCIAL_TABELA_PRECO = 6;"
         "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 'P1', 'Picanha');"
         "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, SEQUENCIAL_CONDICAO_PAGAMENTO, PRECO) "
         "VALUES (6, 1, 3, 10)",
         50, "30", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A null company leaves the permission open to company 1 as well, as the accepted cases
        // show. The case that sets it to 2 makes the same condition unavailable there.
        exec(QStringLiteral("UPDATE TORQA_FIN.CONDICAO_SITUACAO SET CODIGO_EMPRESA = NULL"));
        // The 'CO' case changes the type of table 50, so it is put back to 'CA' for the others to
        // mean what their names say.
        exec(QStringLiteral("UPDATE TORQA_VEN.TABELA_PRECO SET TIPO_PRECO = 'CA' WHERE SEQUENCIAL_TABELA_PRECO = 6"));
        exec(QStringLiteral("DELETE FROM TORQA_VEN.TABELA_PRECO_CONDICAO"));
        // Prices are deleted before the products they refer to; the other order would break under
        // a foreign key between them.
        exec(QStringLiteral("DELETE FROM TORQA_VEN.ITEM_PRECO"));
        exec(QStringLiteral("DELETE FROM TORQA_VEN.PRODUTO"));
        for (const QString& l : QString::fromLatin1(c.preparo).split(QLatin1Char(';'), Qt::SkipEmptyParts)) exec(l);
        novo([&](TF_DigitacaoPedidoDetalhe& d) {
            // No representative is entered. The exit of the condition looks at the client, the
            // company and the table, and does not ask who the table belongs to.
            poe(d, "CODIGO_CLIENTE", Variant::FromInt(10));
            poe(d, "NUMERO_TABELA", Variant::FromInt(c.tabela));
            poe(d, "CODIGO_CONDICAO_PAGAMENTO", Variant::FromText(QString::fromLatin1(c.condicao)));
            if (c.recusa) {
                dialogs.Answer(ui::mrOk, c.recusa->texto);
                EXPECT_THROW(d.DBEdit6Exit(d.DBEdit6), base::EAbort);
                EXPECT_FALSE(d.CondicaoPagamento_OK);
            } else {
                d.DBEdit6Exit(d.DBEdit6);
                EXPECT_TRUE(d.CondicaoPagamento_OK);
                // The user types the code "30" and the exit resolves it to the key 3. Every
                // accepted case uses this code, so the expected key and description can be fixed
                // here.
                EXPECT_EQ(campo(d, "SEQUENCIAL_CONDICAO_PAGAMENTO").toInt(), 3);
                EXPECT_EQ(campo(d, "DESCRICAO_CONDICAO_PAGAMENTO").toString(), "30 dias");
            }
        });
    }
    EXPECT_EQ(dialogs.Pending(), 0);
}

// ------------------------------------------------------------------ payment species

TEST_F(Cabecalho, TheSpeciesMustBePermittedAndOnTheClientsOrTheRepresentativesList) {
    // Species 3 is on the client's list but not on the representative's, and 1 and 2 the other way
    // round. That lets each case fail for one reason only.
    exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, ATIVA) VALUES (3, 'Cheque', 'CH', 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (10, 3)"));
    // condition 3 admits species 1 and 2 only
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO_ESPECIE (SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA) VALUES (3, 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO_ESPECIE (SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA) VALUES (3, 2)"));
    struct Caso {
        const char* nome;
        bool comCondicao;
        int daLista;   // especie_pagamento_cliente
        int especie;
        const TMensagem* recusa;
    };
    // Two rules apply. With a condition, the species must be among those it admits: 3 is on the
    // client's list but condition 3 admits only 1 and 2, so it is refused. The species must also
    // be on the list chosen by daLista: 1 is admitted by the condition but missing from the
    // client's list, and 3 is missing from the representative's. Without a condition the first
    // rule falls away, and 3 passes.
    const Caso casos[] = {
        {"permitted and the representative's", true, 0, 1, nullptr},
        {"not permitted for the condition", true, 1, 3, &kMsgEspecieNaoPermitida},
        {"without a condition only the client's list counts", false, 1, 3, nullptr},
        {"not on the client's list", true, 1, 1, &kMsgEspecieNaoEDoCliente},
        {"not on the representative's list", false, 0, 3, &kMsgEspecieNaoEDoRepresentante},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novo([&](TF_DigitacaoPedidoDetalhe& d) {
            poe(d, "CODIGO_CLIENTE", Variant::FromInt(10));
            poe(d, "CODIGO_REPRESENTANTE", Variant::FromInt(7));
            // Leaving the field null is what "without a condition" means to the exit.
            if (c.comCondicao) poe(d, "SEQUENCIAL_CONDICAO_PAGAMENTO", Variant::FromInt(3));
            // Set directly because the client's exit is not run here. The value 1 makes the exit
            // check the client's list and 0 the representative's.
            d.especie_pagamento_cliente = c.daLista;
            poe(d, "ID_ESPECIE_COBRANCA", Variant::FromInt(c.especie));
            if (c.recusa) {
                dialogs.Answer(ui::mrOk, c.recusa->texto);
                EXPECT_THROW(d.DBEdit11Exit(d.DBEdit11), base::EAbort);
                EXPECT_FALSE(d.EspeciePagamento_OK);
            } else {
                d.DBEdit11Exit(d.DBEdit11);
                EXPECT_TRUE(d.EspeciePagamento_OK);
            }
        });
    }
    // a card species shows the payment situation waiting for its link; the minimum installment
    // of a species that checks it is shown as money
    novo([&](TF_DigitacaoPedidoDetalhe& d) {
        // No client is entered, and the species 1 and 2 typed below both belong to representative
        // 7 and are admitted by condition 3, so this order expects no dialog.
        poe(d, "CODIGO_REPRESENTANTE", Variant::FromInt(7));
        poe(d, "SEQUENCIAL_CONDICAO_PAGAMENTO", Variant::FromInt(3));
        poe(d, "ID_ESPECIE_COBRANCA", Variant::FromInt(2));
        d.DBEdit11Exit(d.DBEdit11);
        EXPECT_TRUE(d.pnlSituacaoPagamento->isVisibleTo(&d));
        EXPECT_EQ(campo(d, "DESCRICAO_CARTAO_SITUACAO").toString(), kTxtAguardandoLink);
        // Species 2 was seeded without VALIDA_MINIMO_PARCELAS, so the text says there is no
        // minimum. Species 1 has the check on and the value 1500, which the same field then shows
        // as "1.500,00"; the second exit must replace the first text.
        EXPECT_EQ(campo(d, "DESCR_VALOR_MIN_PARCELA").toString(), "Não há");
        poe(d, "ID_ESPECIE_COBRANCA", Variant::FromInt(1));
        d.DBEdit11Exit(d.DBEdit11);
        EXPECT_EQ(campo(d, "DESCR_VALOR_MIN_PARCELA").toString(), "1.500,00");
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

// ------------------------------------------------------------------ representative

TEST_F(Cabecalho, TheRepresentativeMustServeTheUsersRegionOrTeam) {
    // The user belongs to both teams, with representative 7 in E1 and 8 in E2. A refusal of 8 for
    // an order of team E1 therefore comes from the team in the header and not from a team the user
    // lacks.
    exec(QStringLiteral("INSERT INTO TORQA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (1, 'E1', 'Equipe Sul')"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (2, 'E2', 'Equipe Norte')"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.EQUIPE_VENDA_MEMBRO (ID_EQUIPE_VENDA, CODIGO_REPRESENTANTE) VALUES (1, 7)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.EQUIPE_VENDA_MEMBRO (ID_EQUIPE_VENDA, CODIGO_REPRESENTANTE) VALUES (2, 8)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (1, USER)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (2, USER)"));
    // The header's region and team are optional; a null pointer leaves that field of the order
    // empty, which is a different case from a wrong value.
    struct Caso {
        const char* nome;
        const char* filtro;
        int visualizar;     // VISUALIZAR_PEDIDOS
        const char* regiao; // header region
        const char* equipe; // header team
        int agente;
        const TMensagem* recusa;
    };
    // The user has region 5, not 6. Representative 8 works in region 6, so he is refused when
    // VISUALIZAR_PEDIDOS is 0 and accepted when it is 1. A header region of 5 still rules him out
    // with the setting at 1. A header region of 6 does match him, but then the region itself is
    // not the user's, which has its own message. The quoted team code would be true for every row
    // if pasted into the SQL, and 7 would pass; bound, it matches no team.
    const Caso casos[] = {
        {"region filter, a representative of the user's region", "R", 0, nullptr, nullptr, 7, nullptr},
        {"region filter, no region of the user", "R", 0, nullptr, nullptr, 8, &kMsgRepresentanteSemRegiao},
        {"region filter, any region when the user sees every order", "R", 1, nullptr, nullptr, 8, nullptr},
        {"region filter, another region than the header's", "R", 1, "5", nullptr, 8, &kMsgRepresentanteRegiaoPermissao},
        {"region filter, the header's region not the user's", "R", 0, "6", nullptr, 8, &kMsgRepresentanteRegiaoUsuario},
        {"team filter, a member of the header's team", "E", 0, nullptr, "E1", 7, nullptr},
        {"team filter, a member of another team of the user", "E", 0, nullptr, "E1", 8, &kMsgRepresentanteForaDaEquipe},
        {"team filter, a quote in the team code is only a value", "E", 0, nullptr, "1' OR '1'='1", 7,
         &kMsgRepresentanteForaDaEquipe},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = '%1'").arg(QString::fromLatin1(c.filtro)));
        exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZAR_PEDIDOS = %1").arg(c.visualizar));
        lista().Q_Parametros.Close();
        // VISUALIZAR_PEDIDOS comes from the employee's row, read by a different query than the
        // parameters. Both have to be closed, or a case would run with the permission of the
        // previous one.
        lista().Q_VerificaPermissao.Close();
        novo([&](TF_DigitacaoPedidoDetalhe& d) {
            if (c.regiao) poe(d, "SEQUENCIAL_REGIAO_VENDA", Variant::FromText(QString::fromLatin1(c.regiao)));
            if (c.equipe) poe(d, "CODIGO_EQUIPE_VENDA", Variant::FromText(QString::fromLatin1(c.equipe)));
            // Only the entity code is typed. The exit finds the representative and writes
            // CODIGO_REPRESENTANTE itself; in this data both codes have the same number, so one
            // field of the case serves for both.
            poe(d, "CODIGO_ENTIDADE_REPRESENTANTE", Variant::FromInt(c.agente));
            if (c.recusa) {
                dialogs.Answer(ui::mrOk, c.recusa->texto);
                EXPECT_THROW(d.DBEdit1Exit(d.DBEdit1), base::EAbort);
                // A refused representative must not reach the record, since the price table,
                // category and species rules above work from this code.
                EXPECT_TRUE(campo(d, "CODIGO_REPRESENTANTE").isNull());  // the data step comes after the checks
            } else {
                d.DBEdit1Exit(d.DBEdit1);
                EXPECT_TRUE(d.Agente_OK);
                EXPECT_EQ(campo(d, "CODIGO_REPRESENTANTE").toInt(), c.agente);
            }
        });
    }
    // the representative's lookup under the team filter: the team code is bound, so a quoted
    // text lists nobody
    exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'"));
    lista().Q_Parametros.Close();
    novo([&](TF_DigitacaoPedidoDetalhe& d) {
        poe(d, "CODIGO_EQUIPE_VENDA", Variant::FromText(QStringLiteral("1' OR '1'='1")));
        // Starts at -1 so that a lookup that never opened cannot be mistaken for one that opened
        // and listed nobody.
        int linhas = -1;
        modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
            linhas = pesquisa->Query.RecordCount();
            pesquisa->B_Cancela->Click();
        });
        d.b_representanteClick(d.b_representante);
        EXPECT_EQ(linhas, 0);
        EXPECT_TRUE(campo(d, "CODIGO_ENTIDADE_REPRESENTANTE").isNull());
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

// ------------------------------------------------------------------ client

TEST_F(Cabecalho, TheClientExitFillsTheClientAndProposesWhatItsRegistrationsAllow) {
    // One own table and one own species give the client exit exactly one choice for each field.
    // The conditions stay at two, so there the PRINCIPAL mark has to decide.
    exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (10, 4, 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (10, 1)"));
    novo([&](TF_DigitacaoPedidoDetalhe& d) {
        poe(d, "CODIGO_ENTIDADE_REPRESENTANTE", Variant::FromInt(7));
        // The representative goes first because the client's exit builds on him: the default
        // category proposed later is his. The ASSERT only leaves the lambda, after which novo()
        // still cancels the order.
        d.DBEdit1Exit(d.DBEdit1);
        ASSERT_TRUE(d.Agente_OK);
        poe(d, "CODIGO_ENTIDADE_CLIENTE", Variant::FromInt(10));
        d.DBEdit4Exit(d.DBEdit4);
        EXPECT_EQ(campo(d, "CODIGO_CLIENTE").toInt(), 10);
        EXPECT_EQ(campo(d, "SEQUENCIAL_REGIAO_VENDA").toInt(), 5);
        EXPECT_EQ(campo(d, "REGIAO_VENDA").toString(), "Sul");
        // Category 2 is proposed because its link to representative 7 is marked CATEGORIA_DEFAULT;
        // category 3 of the client is not considered the default.
        EXPECT_EQ(campo(d, "SEQUENCIAL_CATEGORIA_PEDIDO").toInt(), 2);  // the representative's default
        EXPECT_TRUE(d.Categoria_OK);
        EXPECT_EQ(campo(d, "NUMERO_TABELA").toInt(), 40);              // the client's single table, locked
        // With a single own table there is nothing to choose, so the field is disabled and its
        // flag set at once. A proposed value in a field that stays open would need the user to
        // pass through it.
        EXPECT_FALSE(d.DBEdit5->Enabled());
        EXPECT_TRUE(d.TabelaPreco_OK);
        EXPECT_EQ(campo(d, "CODIGO_CONDICAO_PAGAMENTO").toString(), "30");  // the principal of two
        // Condition 3 wins over 9 because it is the principal one, but it is just a proposal: the
        // flag stays false, and the condition still has to go through its own exit.
        EXPECT_FALSE(d.CondicaoPagamento_OK);
        EXPECT_EQ(campo(d, "ID_ESPECIE_COBRANCA").toInt(), 1);        // the client's single species
        EXPECT_TRUE(d.Cliente_OK);
        EXPECT_TRUE(d.Secao_OK);
        // emptying the client clears code and name only
        poe(d, "CODIGO_ENTIDADE_CLIENTE", Variant());
        d.DBEdit4Exit(d.DBEdit4);
        EXPECT_TRUE(campo(d, "CODIGO_CLIENTE").isNull());
        // The region and the table proposed for the old client stay in the order. Code that treats
        // an empty client as an empty header would misread this state.
        EXPECT_EQ(campo(d, "SEQUENCIAL_REGIAO_VENDA").toInt(), 5);
        EXPECT_EQ(campo(d, "NUMERO_TABELA").toInt(), 40);
    });
    EXPECT_EQ(dialogs.Pending(), 0);
}

// Each case makes one thing wrong with the client and expects the exact message, then checks
// whether the typed code survives the refusal.
TEST_F(Cabecalho, TheClientExitRefusesAnotherRepresentativesClientAndAddressesThatCannotBeInvoiced) {
    struct Caso {
        const char* nome;
        const char* filtro;
        const char* preparo;
        int cliente;
        // Held as a finished text and not as a pointer to the message, because two of the messages
        // carry values: the postal code 03003000, and the city's number and name.
        QString mensagem;
        bool limpaCodigo;
    };
    // Client 11 belongs to representative 8. The same client gives different messages under the
    // team and the region filter, and of these cases only the region refusal empties the typed
    // code. The address cases differ in how far the chain from postal code to city to municipality
    // code gets: no postal code, 03003000 without a city, and 02002000 with city 2, which has no
    // municipality code.
    const Caso casos[] = {
        {"team filter: another representative's client", "E", "", 11, kMsgClienteDeOutroRepresentante.texto, false},
        {"region filter: another representative's client", "R", "", 11, kMsgClienteForaDaRegiao.texto, true},
        {"entity without postal code", "R", "UPDATE TORQA_VEN.ENTIDADE SET CEP = NULL WHERE CODIGO_ENTIDADE = 10", 10,
         kMsgCepEntidade.texto, false},
        {"postal code without city", "R", "UPDATE TORQA_VEN.ENTIDADE SET CEP = '03003000' WHERE CODIGO_ENTIDADE = 10", 10,
         kMsgCidadeCepEntidade.texto.arg(QStringLiteral("03003000")), false},
        {"city without its IBGE code", "R", "UPDATE TORQA_VEN.ENTIDADE SET CEP = '02002000' WHERE CODIGO_ENTIDADE = 10", 10,
         kMsgMunicipioIbge.texto.arg(QStringLiteral("2"), QString::fromUtf8("Vila Nova")), false},
        {"client's postal code missing from the postal table", "R",
         "UPDATE TORQA_FIN.CLIENTE SET CEP = '09999999' WHERE CODIGO_CLIENTE = 10", 10, kMsgCepCliente.texto, false},
        {"inactive client", "R", "UPDATE TORQA_VEN.ENTIDADE SET ATIVA = 0 WHERE CODIGO_ENTIDADE = 10", 10,
         kMsgClienteInativo.texto, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Brings client 10 back to a valid address and active state, so that each preparation is
        // the single defect the exit can find.
        exec(QStringLiteral("UPDATE TORQA_VEN.ENTIDADE SET CEP = '01001000', ATIVA = 1 WHERE CODIGO_ENTIDADE = 10"));
        exec(QStringLiteral("UPDATE TORQA_FIN.CLIENTE SET CEP = '01001000' WHERE CODIGO_CLIENTE = 10"));
        exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = '%1'").arg(QString::fromLatin1(c.filtro)));
        // Run as one statement, unlike the preparations that are split on semicolons; a case here
        // can hold just one.
        if (*c.preparo) exec(QString::fromLatin1(c.preparo));
        lista().Q_Parametros.Close();
        novo([&](TF_DigitacaoPedidoDetalhe& d) {
            poe(d, "CODIGO_ENTIDADE_REPRESENTANTE", Variant::FromInt(7));
            poe(d, "CODIGO_REPRESENTANTE", Variant::FromInt(7));
            // Stands in for the representative's exit, which this test does not run. The refusal
            // must then come from the client and not from an unconfirmed representative.
            d.Agente_OK = true;
            poe(d, "CODIGO_ENTIDADE_CLIENTE", Variant::FromInt(c.cliente));
            dialogs.Answer(ui::mrOk, c.mensagem);
            EXPECT_THROW(d.DBEdit4Exit(d.DBEdit4), base::EAbort);
            EXPECT_EQ(campo(d, "CODIGO_ENTIDADE_CLIENTE").isNull(), c.limpaCodigo);
        });
    }
    EXPECT_EQ(dialogs.Pending(), 0);
}

// The lookup joins two conditions: the client must be the representative's and lie in one of his
// regions. Client 10 meets both and is listed; 11 belongs to representative 8.
TEST_F(Cabecalho, TheClientLookupOffersTheRepresentativesClientsOfHisRegions) {
    // a representative without regions gets region 0 only: nobody of region 5 or 6
    struct Caso {
        const char* preparo;
        QList<QString> clientes;
    };
    // The second case deletes the region of representative 7 and nothing puts it back, so it has
    // to stay last. Client 10 is still linked to 7 then, and the empty list shows that this link
    // alone is not enough.
    const Caso casos[] = {
        {"", {"10"}},
        {"DELETE FROM TORQA_FIN.REGIAO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 7", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.preparo);
        if (*c.preparo) exec(QString::fromLatin1(c.preparo));
        novo([&](TF_DigitacaoPedidoDetalhe& d) {
            poe(d, "CODIGO_ENTIDADE_REPRESENTANTE", Variant::FromInt(7));
            poe(d, "CODIGO_REPRESENTANTE", Variant::FromInt(7));
            QList<QString> vistos;
            modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
                for (pesquisa->Query.First(); !pesquisa->Query.Eof(); pesquisa->Query.Next())
                    vistos << pesquisa->Query.Fields(0)->AsString();
                pesquisa->B_Cancela->Click();
            });
            d.B_ClienteClick(d.B_Cliente);
            EXPECT_EQ(vistos, c.clientes);
            EXPECT_TRUE(campo(d, "CODIGO_ENTIDADE_CLIENTE").isNull());
        });
    }
}

}  // namespace

namespace {

// Unlike the tests above, this one goes through real key events, so it needs the screen visible,
// active and with the focus in the client field.
TEST_F(Cabecalho, F3OpensAFieldsLookupOnlyWhileItsButtonIsEnabled) {
    novo([&](TF_DigitacaoPedidoDetalhe& d) {
        // novo() has hidden the form, and a hidden window gets no focus. Waiting for it to become
        // active matters because the window system may do so with a delay; if it fails, the ASSERT
        // leaves before any key is sent.
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        poe(d, "CODIGO_ENTIDADE_REPRESENTANTE", Variant::FromInt(7));
        poe(d, "CODIGO_REPRESENTANTE", Variant::FromInt(7));
        d.DBEdit4->SetFocus();
        int vezes = 0;
        // A single opening is scripted and counted. The first F3 must raise the count to 1, and
        // the second, with the button disabled, must leave it there.
        modal.Expect("F_PesquisaGlobal5", [&](ui::TForm&) {
            ++vezes;
            pesquisa->B_Cancela->Click();
        });
        QTest::keyClick(d.DBEdit4, Qt::Key_F3);
        EXPECT_EQ(vezes, 1);
        d.B_Cliente->SetEnabled(false);
        // The focus is still in the same field, so the disabled button is the only difference from
        // the first key press.
        QTest::keyClick(d.DBEdit4, Qt::Key_F3);
        EXPECT_EQ(vezes, 1);
        EXPECT_TRUE(campo(d, "CODIGO_ENTIDADE_CLIENTE").isNull());
        // Puts the screen back in the hidden state in which novo() ends the other orders, so
        // cancelling the record does not run with a visible, focused field.
        d.hide();
    });
}

}  // namespace
