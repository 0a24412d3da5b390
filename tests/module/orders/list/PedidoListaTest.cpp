// The order list on a fresh ERP database: the list statement's situation and derived columns,
// who sees which orders, an order with two invoices counted once, the screen's search and
// ticks, the reservation of an invoice number and the audit row.
#include "module/orders/list/PedidoListaMensagens.h"
#include "module/orders/list/PedidoListaSql.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/framework/ClausulasSql.h"
#include "platform/base/Format.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/DBGrid.h"
#include "tests/module/framework/ErpFixture.h"

#include <QRegularExpression>

using namespace pedidos;
using base::Variant;

namespace {

class PedidoLista : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        usuario = value(QStringLiteral("SELECT USER FROM DUAL")).toString();
        exec(QStringLiteral("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE, "
                            "VISUALIZAR_PEDIDOS, VISUALIZA_PEDIDOS_USUARIO, ALTERAR_PEDIDOS, CANCELAR_PEDIDO) "
                            "VALUES (1, 'Host', USER, 900, 1, 0, 1, 1)"));
        exec(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, "
                            "PESO_BRUTO) VALUES (1, 'P1', 'Picanha', 2, 2.5)"));
    }

    // One order of company 1 with the given columns (text values quoted by the caller).
    void pedido(int chave, const QString& colunas = QString(), const QString& valores = QString()) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
                            "CODIGO_CLIENTE, DATA_EMISSAO%1) VALUES (%2, %2, 1, 10, TO_DATE('16/03/2026', "
                            "'DD/MM/YYYY')%3)")
                 .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas)
                 .arg(chave)
                 .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }
    void item(int chave, int pedidoChave, const QString& colunas = QString(), const QString& valores = QString()) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                            "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA%1) "
                            "VALUES (%2, %3, 1, 10, 5, 'K'%4)")
                 .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas)
                 .arg(chave)
                 .arg(pedidoChave)
                 .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }

    // The list statement for all situations and a period around the orders' date.
    std::unique_ptr<db::TQuery> lista(const QString& sessaoUsuario = QString()) {
        TPesquisa p;
        p.Periodo = TPeriodo::Personalizado;
        p.Data = base::EncodeDate(2026, 1, 1);
        p.DataFinal = base::EncodeDate(2026, 12, 31);
        p.Situacoes.fill(true);
        const TComandoPesquisa c = MontaPesquisa(kSqlLista, p);
        if (!sessaoUsuario.isEmpty()) {
            outra = erp->open(sessaoUsuario);
            dm->Database1.SetHandle(outra.get());
        }
        auto q = std::make_unique<db::TQuery>();
        q->DatabaseName = db::kDataBase;
        q->SQL.SetText(c.Sql);
        for (const auto& par : c.Parametros) q->ParamByName(par.Nome)->SetValue(par.Valor);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(1);
        for (const char* zero : {"CONSULTA", "SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA"})
            q->ParamByName(QString::fromLatin1(zero))->SetAsFloat(0);
        q->Open();
        return q;
    }
    QString linha(db::TQuery& q, int chave, const char* campo) {
        if (!q.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(chave))) return QStringLiteral("<sem linha>");
        return q.FieldByName(campo)->AsString();
    }

    QString usuario;
    std::unique_ptr<ora::Session> outra;
};

TEST_F(PedidoLista, SituationOfEachOrderTakesTheFirstRuleThatHolds) {
    struct Caso {
        int chave;
        const char* colunas;
        const char* valores;
        int itens;  // items of 10 x 5
        const char* esperado;
    };
    const Caso casos[] = {
        {1, "FECHADO, SITUACAO, SEQUENCIAL_TABELA_PRECO", "1, 'E', 4", 1, "Pendente"},
        {14, "FECHADO, SITUACAO", "1, 'E'", 1, ""},  // without a price table the mix rule never holds
        {2, "FECHADO, SITUACAO", "0, 'E'", 1, "Incompleto"},                  // open
        {3, "FECHADO, SITUACAO", "1, 'A'", 0, "Incompleto"},                  // no items
        {4, "FECHADO, SITUACAO, SITUACAO_SINTEGRA", "1, 'A', 'N'", 1, "Incompleto"},
        {5, "FECHADO, SITUACAO", "1, 'A'", 1, "Aprovado"},
        {6, "FECHADO, SITUACAO", "1, 'C'", 0, "Cancelado"},                   // cancelled before incomplete
        {7, "FECHADO, SITUACAO", "1, 'F'", 1, "Faturado"},
        {8, "FECHADO, SITUACAO", "1, 'R'", 1, "Reprovado"},
        {9, "SITUACAO", "'A'", 1, "Incompleto"},                              // FECHADO null reads 0
        {10, "FECHADO, SITUACAO", "1, 'X'", 1, ""},                           // no rule
    };
    exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, "
                        "DESCRICAO, VARIACAO_UNIDADE_VENDIDA) VALUES (4, 40, 1, 'Tabela', 0)"));
    int itemChave = 100;
    for (const Caso& c : casos) {
        pedido(c.chave, QString::fromLatin1(c.colunas), QString::fromLatin1(c.valores));
        for (int i = 0; i < c.itens; ++i) item(++itemChave, c.chave);
    }
    // every item expedited, and weighed quantities
    pedido(11, QStringLiteral("FECHADO, SITUACAO"), QStringLiteral("1, 'A'"));
    item(201, 11, QStringLiteral("EXPEDIDO"), QStringLiteral("1"));
    pedido(12, QStringLiteral("FECHADO, SITUACAO"), QStringLiteral("1, 'A'"));
    item(202, 12, QStringLiteral("EXPEDIDO"), QStringLiteral("1"));
    item(203, 12, QStringLiteral("QUANTIDADE_PESO"), QStringLiteral("4"));
    // a minimum order above the value keeps a closed order incomplete
    exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (1, 'Boleto')"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA, "
                        "PEDIDO_MINIMO) VALUES (7, 1, 1000)"));
    pedido(13, QStringLiteral("FECHADO, SITUACAO, CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA"),
           QStringLiteral("1, 'A', 7, 1"));
    item(204, 13);

    auto q = lista();
    for (const Caso& c : casos) EXPECT_EQ(linha(*q, c.chave, "SITUACAO_PED"), QString::fromUtf8(c.esperado)) << c.chave;
    EXPECT_EQ(linha(*q, 11, "SITUACAO_PED"), "Expedido");
    EXPECT_EQ(linha(*q, 12, "SITUACAO_PED"), "Em Expedição");
    EXPECT_EQ(linha(*q, 13, "SITUACAO_PED"), "Incompleto");
    EXPECT_EQ(linha(*q, 13, "SITUACAO_PEDIDO"), "E");
    EXPECT_EQ(linha(*q, 5, "SITUACAO_PEDIDO"), "C");
    EXPECT_EQ(linha(*q, 6, "SITUACAO_PEDIDO"), "CA");
    EXPECT_EQ(linha(*q, 6, "CONDICAO_PEDIDO"), "CANCELADO");
    EXPECT_EQ(linha(*q, 5, "CONDICAO_PEDIDO"), "ABERTO");
}

TEST_F(PedidoLista, DerivedColumnsOfTheListRow) {
    exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, VALIDA_MINIMO_PARCELAS, "
                        "VALOR_MINIMO_PARCELA) VALUES (1, 'Boleto', 1, 1234.5)"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, VALIDA_MINIMO_PARCELAS) "
                        "VALUES (2, 'Dinheiro', 0)"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (3, 'Dólar', 'US$')"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, "
                        "DESCRICAO, CODIGO_INDICE, VARIACAO_UNIDADE_VENDIDA, TIPO_QTDE_NEGOCIADA) "
                        "VALUES (4, 40, 1, 'Tabela Sul', 3, 1, 'P')"));
    pedido(1, QStringLiteral("ID_ESPECIE_COBRANCA, SEQUENCIAL_TABELA_PRECO, QUANTIDADE_PREVISTA, DESCONTO_PROMOCIONAL, "
                             "DESCONTO_ESPECIAL, CARTAO_SITUACAO, SITUACAO_SINTEGRA"),
           QStringLiteral("1, 4, 100, 1.5, 2, 'A', 'B'"));
    item(11, 1);  // 10 kg at 5: weight 10, value 50
    item(12, 1, QStringLiteral("PESO_MEDIO_ESTOQUE"), QStringLiteral("4"));
    exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE = 3 "
                        "WHERE SEQUENCIAL_ITEM_PEDIDO = 12"));
    item(13, 1, QStringLiteral("EXPEDIDO, QUANTIDADE_PESO"), QStringLiteral("1, 7.5"));
    pedido(2, QStringLiteral("ID_ESPECIE_COBRANCA"), QStringLiteral("2"));
    auto q = lista();
    const struct {
        int chave;
        const char* campo;
        const char* esperado;
    } casos[] = {
        {1, "DESCR_VALOR_MIN_PARCELA", "1.234,50"},
        {2, "DESCR_VALOR_MIN_PARCELA", "Não há"},
        {1, "PESO", "29,5"},             // 10 + 3 x 4 + 7.5
        {2, "PESO", "0"},
        {1, "QUANTIA_ITENS", "3"},
        {1, "COUNT_EXPEDIDO", "1"},
        {1, "TOTAL_DESCONTOS", "3,5"},
        {1, "DESCRICAO_CARTAO_SITUACAO", "Financeiro Aprovado"},
        {1, "DESCRICAO_SITUACAO_SINTEGRA", "NÃO HABILITADO - VENDA BLOQUEADA!"},
        {1, "DESCRICAO_TABELA_PRECO", "Tabela Sul"},
        {1, "CIFRA", "US$"},
        {1, "PEDIDO_MIX", "1"},
        {2, "PEDIDO_MIX", ""},
        {1, "SELECIONA", "0"},
        {1, "QTD_PEDIDOS", "1"},
    };
    for (const auto& c : casos) EXPECT_EQ(linha(*q, c.chave, c.campo), QString::fromUtf8(c.esperado)) << c.campo;
    EXPECT_GT(q->FieldByName("VALOR_TOTAL")->AsFloat(), -1);
    ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(1)));
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR_TOTAL")->AsFloat(), q->FieldByName("VALOR_TOTAL_GRID")->AsFloat());
    // expected 100 less the quantities in the table's unit: 10 / 2, 3, 7.5 (expedited: its quantity 10)
    EXPECT_NEAR(q->FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat(), 100 - (5 + 3 + 10), 1e-9);

    // the country 5860 shows the index with the table
    exec(QStringLiteral("UPDATE TORQA.CONFIG_TORQA SET CODIGO_PAIS_EMPRESA = '5860'"));
    q = lista();
    EXPECT_EQ(linha(*q, 1, "DESCRICAO_TABELA_PRECO"), "Tabela Sul - Dólar");
}

TEST_F(PedidoLista, InvoiceModelAndTheCustomersOwnPriceTable) {
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, MODELO_NF) "
                        "VALUES (7, 'Venda a consumidor', '65')"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TABELA_CLIENTE) VALUES (10, 'Açougue', 4)"));
    for (int chave : {1, 2, 3}) pedido(chave);
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 7 WHERE SEQUENCIAL_PEDIDO IN (1, 2)"));
    exec(QStringLiteral("INSERT INTO TORQA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, MODELO) "
                        "VALUES (90, 1, 1, '55')"));
    exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, "
                        "NOTA_SAIDA, SERIE, ID_NOTA_FISCAL) VALUES (1, 1, 1, 5001, '1', 90)"));
    auto q = lista();
    EXPECT_EQ(linha(*q, 1, "MODELO_NF"), "55");  // the e-invoice's model
    EXPECT_EQ(linha(*q, 2, "MODELO_NF"), "65");  // no e-invoice: the category's
    EXPECT_EQ(linha(*q, 3, "MODELO_NF"), "");
    EXPECT_EQ(linha(*q, 3, "TABELA_CLIENTE"), "4");
}


TEST_F(PedidoLista, AnOrderWithTwoInvoicesIsTwoRowsCountedOnce) {
    pedido(1, QStringLiteral("FECHADO, SITUACAO"), QStringLiteral("1, 'F'"));
    item(11, 1);
    pedido(2, QStringLiteral("FECHADO, SITUACAO"), QStringLiteral("1, 'A'"));
    item(12, 2);
    for (int n : {1, 2})
        exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, "
                            "NOTA_SAIDA, SERIE) VALUES (%1, 1, 1, %2, '1')")
                 .arg(n)
                 .arg(5000 + n));
    auto q = lista();
    EXPECT_EQ(q->RecordCount(), 3);
    double pedidos = 0;
    for (q->First(); !q->Eof(); q->Next()) pedidos += q->FieldByName("QTD_PEDIDOS")->AsFloat();
    EXPECT_EQ(pedidos, 2);
    EXPECT_EQ(q->FieldByName("TOTAL_PEDIDO")->AsFloat(), 2);
    // each order is 10 kg at 5: 50 (the kilograms are not multiplied by the product's
    // weight); the two orders make 100, not 150
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR_TOTAL_GERAL")->AsFloat(), 100);
    EXPECT_DOUBLE_EQ(q->FieldByName("TOTAL_PESO")->AsFloat(), 20);
    EXPECT_EQ(linha(*q, 1, "NOTA_SAIDA"), "2");
    EXPECT_EQ(linha(*q, 1, "CONDICAO_PEDIDO"), "FATURADO");
}

TEST_F(PedidoLista, EachKindOfUserSeesItsOrders) {
    exec(QStringLiteral("INSERT INTO TORQA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (1, 'Norte')"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (2, 'Sul')"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (1, 'REGIAO')"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE) VALUES (7, 50)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) "
                        "VALUES (1, '10', 'Equipe Dez')"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME, VISUALIZA_PEDIDO_EQUIPE) "
                        "VALUES (1, 'EQUIPE', 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME, VISUALIZA_PEDIDO_EQUIPE) "
                        "VALUES (1, 'EQUIPE_PROPRIOS', 0)"));
    // a user name with "_" matches no other user's row (equality, not LIKE)
    const struct {
        int id;
        const char* nome;
        int ver;
        int proprios;
        int entidade;
    } usuarios[] = {{2, "TUDO", 1, 0, 0},     {3, "REGIAO", 0, 0, 0},   {4, "PROPRIOS", 1, 1, 50},
                    {5, "EQUIPE", 0, 0, 0},   {6, "EQUIPE_PROPRIOS", 0, 0, 0}, {7, "EQUIPEXPROPRIOS", 1, 0, 0}};
    for (const auto& u : usuarios)
        exec(QStringLiteral("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_PEDIDOS, "
                            "VISUALIZA_PEDIDOS_USUARIO, ID_ENTIDADE) VALUES (%1, '%2', '%2', %3, %4, %5)")
                 .arg(u.id)
                 .arg(QString::fromLatin1(u.nome))
                 .arg(u.ver)
                 .arg(u.proprios)
                 .arg(u.entidade));
    pedido(1, QStringLiteral("SEQUENCIAL_REGIAO_VENDA, USUARIO_DIGITACAO, CODIGO_REPRESENTANTE"),
           QStringLiteral("1, 'OUTRO', 7"));
    pedido(2, QStringLiteral("SEQUENCIAL_REGIAO_VENDA, USUARIO_DIGITACAO"), QStringLiteral("2, 'PROPRIOS'"));
    pedido(3, QStringLiteral("ID_EQUIPE_VENDA, USUARIO_DIGITACAO"), QStringLiteral("1, 'EQUIPE_PROPRIOS'"));
    pedido(4, QStringLiteral("ID_EQUIPE_VENDA, USUARIO_DIGITACAO"), QStringLiteral("1, 'OUTRO'"));
    const struct {
        const char* usuario;
        const char* pedidos;
    } casos[] = {
        {"TUDO", "1 2"},          {"REGIAO", "1"},  {"PROPRIOS", "1 2"}, {"SEM_LINHA", ""},
        {"EQUIPE", "3 4"},        {"EQUIPE_PROPRIOS", "3"}, {"EQUIPEXPROPRIOS", "1 2"},
    };
    for (const auto& c : casos) {
        auto q = lista(QString::fromLatin1(c.usuario));
        QStringList vistos;
        for (q->First(); !q->Eof(); q->Next()) vistos.prepend(q->FieldByName("SEQUENCIAL_PEDIDO")->AsString());
        EXPECT_EQ(vistos.join(QLatin1Char(' ')), QString::fromLatin1(c.pedidos)) << c.usuario;
        q.reset();
        dm->Database1.SetHandle(session.get());
    }
    // the team's columns come with its orders
    auto q = lista(QStringLiteral("EQUIPE"));
    EXPECT_EQ(linha(*q, 3, "CODIGO_EQUIPE_VENDA"), "10");
    EXPECT_EQ(linha(*q, 3, "DESCRICAO_EQUIPE_VENDA"), "Equipe Dez");
    q.reset();
    dm->Database1.SetHandle(session.get());
}

// ------------------------------------------------------------------ the screen

class PedidoListaTela : public PedidoLista {
protected:
    void SetUp() override {
        PedidoLista::SetUp();
        exec(QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')"));
        exec(QStringLiteral("INSERT INTO TORQA.USUARIO_EMPRESA (CODIGO_EMPRESA, USERNAME) VALUES (1, '*')"));
    }
    void TearDown() override {
        delete form;
        form = nullptr;
        PedidoLista::TearDown();
    }
    TF_DigitacaoPedido& tela() {
        if (!form) {
            form = new TF_DigitacaoPedido();
            form->Show();
            form->ComboPeriodo->SetItemIndex(static_cast<int>(TPeriodo::Personalizado));
            form->Data->SetDate(base::EncodeDate(2026, 1, 1));
            form->DataFinal->SetDate(base::EncodeDate(2026, 12, 31));
        }
        return *form;
    }
    QStringList listados() {
        QStringList r;
        db::TQuery& q = tela().MainTable;
        for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName("NUMERO_PEDIDO")->AsString();
        return r;
    }
    TF_DigitacaoPedido* form = nullptr;
};

TEST_F(PedidoListaTela, SearchByFieldPeriodAndSituations) {
    pedido(1, QStringLiteral("FECHADO, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("1, 'A', 3"));
    item(11, 1);
    pedido(12, QStringLiteral("FECHADO, SITUACAO"), QStringLiteral("0, 'E'"));
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET DATA_EMISSAO = TO_DATE('01/06/2025', 'DD/MM/YYYY') "
                        "WHERE SEQUENCIAL_PEDIDO = 12"));
    TF_DigitacaoPedido& f = tela();
    f.B_Localiza->Click();
    EXPECT_EQ(listados(), (QStringList{"1"}));  // 12 is out of the period
    EXPECT_TRUE(f.B_Cancela->Enabled());

    // an order number searches every period and situation
    f.ComboCampo->SetItemIndex(static_cast<int>(TCampoPesquisa::NumeroPedido));
    f.ComboOperador->SetItemIndex(static_cast<int>(TOperador::Contendo));
    f.Word_Search->SetText(QStringLiteral("1"));
    f.cbAprovados->SetChecked(false);
    EXPECT_FALSE(f.cbSituacoes->Checked());
    f.B_Localiza->Click();
    EXPECT_EQ(listados(), (QStringList{"12", "1"}));

    // with an empty text the period and situations apply: Aprovado is off
    f.Word_Search->SetText(QString());
    f.B_Localiza->Click();
    EXPECT_TRUE(listados().isEmpty());
    EXPECT_FALSE(f.B_Cancela->Enabled());

    // a category compares as a number
    f.cbAprovados->SetChecked(true);
    EXPECT_TRUE(f.cbSituacoes->Checked());
    f.ComboCampo->SetItemIndex(static_cast<int>(TCampoPesquisa::Categoria));
    f.ComboOperador->SetItemIndex(static_cast<int>(TOperador::Igual));
    f.Word_Search->SetText(QStringLiteral("3"));
    f.B_Localiza->Click();
    EXPECT_EQ(listados(), (QStringList{"1"}));

    // after a search by a number, an order number "Contendo" a text
    f.ComboCampo->SetItemIndex(static_cast<int>(TCampoPesquisa::NumeroPedido));
    f.ComboOperador->SetItemIndex(static_cast<int>(TOperador::Contendo));
    f.Word_Search->SetText(QStringLiteral("2"));
    f.B_Localiza->Click();
    EXPECT_EQ(listados(), (QStringList{"12"}));
    f.ComboCampo->SetItemIndex(static_cast<int>(TCampoPesquisa::Categoria));
    f.ComboOperador->SetItemIndex(static_cast<int>(TOperador::Igual));

    // a text that is not a number: a clear error, the list closed
    f.Word_Search->SetText(QStringLiteral("TRES"));
    EXPECT_THROW(f.B_Localiza->Click(), base::EConvertError);
    EXPECT_FALSE(f.MainTable.Active());

    // the items of the listed orders come with them
    f.Word_Search->SetText(QString());
    f.B_Localiza->Click();
    EXPECT_TRUE(f.Q_ItemPedido.Active());
    EXPECT_EQ(f.Q_ItemPedido.RecordCount(), 1);
    // "Expandir Ítens" shows them under their order's row, "Retrair Ítens" hides them
    f.b_Expandir->Click();
    ASSERT_EQ(f.grd_Pedido->RowCount(), 1);
    EXPECT_TRUE(f.grd_Pedido->Expanded(0));
    EXPECT_EQ(f.grd_Pedido->DetailRowCount(0), 1);
    EXPECT_EQ(f.grd_Pedido->DetailCellText(0, 0, 1), "Picanha");
    EXPECT_EQ(f.grd_Pedido->DetailCellText(0, 0, 2), "10,000");
    EXPECT_EQ(f.grd_Pedido->DetailFooterText(0, 6),  // the items' total
              base::FormatFloat(QStringLiteral(",0.00"), f.Q_ItemPedido.FieldByName("VALOR_TOTAL")->AsFloat()));
    EXPECT_EQ(f.grd_Pedido->DetailFooterText(0, 4), "");  // "Und." adds nothing up
    f.b_Retrair->Click();
    EXPECT_FALSE(f.grd_Pedido->Expanded(0));
}

TEST_F(PedidoListaTela, SituationBoxesFollowTodasSituacoes) {
    TF_DigitacaoPedido& f = tela();
    f.cbSituacoes->SetChecked(false);
    EXPECT_FALSE(f.cbPendentes->Checked());
    EXPECT_FALSE(f.cbExpedidos->Checked());
    f.cbSituacoes->SetChecked(true);
    f.cbFaturados->SetChecked(false);
    EXPECT_FALSE(f.cbSituacoes->Checked());
    EXPECT_TRUE(f.cbPendentes->Checked());  // unticking one leaves the others
    f.cbFaturados->SetChecked(true);
    EXPECT_TRUE(f.cbSituacoes->Checked());  // all eight ticked again
}

TEST_F(PedidoListaTela, TicksLeaveNothingForASaveToWrite) {
    for (int p = 1; p <= 4; ++p) pedido(p, QStringLiteral("SITUACAO, FECHADO"), QStringLiteral("'A', 1"));
    TF_DigitacaoPedido& f = tela();
    f.MainTable.BeforePost = nullptr;  // the header's validation has tests of its own
    f.B_Localiza->Click();
    ASSERT_EQ(f.MainTable.RecordCount(), 4);
    // tick three orders, as the grid's check box posts them
    for (int p = 1; p <= 3; ++p) {
        ASSERT_TRUE(f.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(p)));
        f.MainTable.Edit();
        f.vSelecao = true;
        f.MainTable.FieldByName("SELECIONA")->SetAsInteger(1);
        f.MainTable.Post();
    }
    EXPECT_FALSE(f.vSelecao);
    EXPECT_FALSE(f.MainTable.UpdatesPending());
    // another user changes one of them
    auto outro = erp->open(QStringLiteral("OUTRO"));
    outro->execute(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET OBS_CONT = 'mudou' WHERE SEQUENCIAL_PEDIDO = 2"));
    // the fourth is changed and saved, as the order detail saves it
    TF_DigitacaoPedidoDetalhe detalhe(&f);
    F_DigitacaoPedidoDetalhe = &detalhe;
    ASSERT_TRUE(f.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(4)));
    f.MainTable.Edit();
    f.MainTable.FieldByName("PEDIDO_CLIENTE")->SetAsString(QStringLiteral("PC-4"));
    f.MainTable.Post();
    {
        db::TransactionScope scope(dm->Database1);
        f.MainTable.ApplyUpdates();
        scope.Commit();
    }
    f.MainTable.CommitUpdates();
    F_DigitacaoPedidoDetalhe = nullptr;
    EXPECT_EQ(value(QStringLiteral("SELECT OBS_CONT FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2")).toString(), "mudou");
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.PEDIDO WHERE MERCADO IS NULL AND COMISSAO IS NULL")), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT PEDIDO_CLIENTE FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 4")).toString(),
              "PC-4");

    // the buttons walk every row: all, none, inverted
    f.MarcaImpressao(1);
    int marcadas = 0;
    for (f.MainTable.First(); !f.MainTable.Eof(); f.MainTable.Next())
        marcadas += int(f.MainTable.FieldByName("SELECIONA")->AsInteger());
    EXPECT_EQ(marcadas, 4);
    f.MarcaImpressao(0);
    ASSERT_TRUE(f.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(3)));
    f.MainTable.Edit();
    f.vSelecao = true;
    f.MainTable.FieldByName("SELECIONA")->SetAsInteger(1);
    f.MainTable.Post();
    f.MarcaImpressao(-1);
    marcadas = 0;
    for (f.MainTable.First(); !f.MainTable.Eof(); f.MainTable.Next())
        marcadas += int(f.MainTable.FieldByName("SELECIONA")->AsInteger());
    EXPECT_EQ(marcadas, 3);
    EXPECT_FALSE(f.MainTable.UpdatesPending());

    // with the grid filtered by a column's values the buttons walk only the rows it shows
    f.MarcaImpressao(0);
    ui::TColumn* numero = f.grd_Pedido->ColumnByFieldName(QStringLiteral("NUMERO_PEDIDO"));
    f.grd_Pedido->SetColumnFilter(numero, {QStringLiteral("2"), QStringLiteral("4")});
    f.b_SelecionarTodos->Click();
    QStringList marcados;
    for (f.MainTable.First(); !f.MainTable.Eof(); f.MainTable.Next())
        if (f.MainTable.FieldByName("SELECIONA")->AsInteger() == 1) marcados << f.MainTable.FieldByName("NUMERO_PEDIDO")->AsString();
    marcados.sort();
    EXPECT_EQ(marcados, QStringList({"2", "4"}));
    f.grd_Pedido->ClearFilters();
}

TEST_F(PedidoListaTela, ChangeRefusalsDisableAltera) {
    exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 0"));
    pedido(1, QStringLiteral("SITUACAO, FECHADO"), QStringLiteral("'A', 1"));
    item(11, 1, QStringLiteral("MODO_EMBARQUE"), QStringLiteral("'B'"));
    TF_DigitacaoPedido& f = tela();
    f.B_Localiza->Click();
    dialogs.ExpectMessage(kMsgSemPermissaoExpedido);
    f.B_Altera->Click();
    EXPECT_FALSE(f.B_Altera->Enabled());
    EXPECT_TRUE(f.Log.startsWith(QStringLiteral("(Alteração): Pedido: 1 - Usuário: ") + usuario)) << f.Log.toStdString();
}

TEST_F(PedidoListaTela, ReservedInvoiceNumbers) {
    pedido(1, QStringLiteral("NUMERO_RESERVADO_NOTA, SERIE_RESERVADO_NOTA"), QStringLiteral("500, '1'"));
    pedido(2, QStringLiteral("NUMERO_RESERVADO_NOTA, SERIE_RESERVADO_NOTA"), QStringLiteral("500, '1'"));
    TF_DigitacaoPedido& f = tela();
    f.B_Localiza->Click();
    ASSERT_TRUE(f.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(1)));
    f.geraRegistroNumeroReservado();
    f.geraRegistroNumeroReservado();  // its own reservation again: replaced, not refused
    EXPECT_EQ(count(QStringLiteral("TORQA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = 1")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT MOTIVO FROM TORQA_MAT.INUTILIZACAO_NFE")).toString(),
              "Numeração Reservada para o Pedido 1");
    ASSERT_TRUE(f.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(2)));
    dialogs.ExpectMessage(kMsgNumeroReservado.arg(QStringLiteral("Numeração Reservada para o Pedido 1")));
    EXPECT_THROW(f.geraRegistroNumeroReservado(), base::EAbort);
    EXPECT_EQ(count(QStringLiteral("TORQA_MAT.INUTILIZACAO_NFE")), 1);
}

TEST_F(PedidoListaTela, AuditRowOnlyWhenSwitchedOnAndWithoutCommitting) {
    TF_DigitacaoPedido& f = tela();
    QString nota = QStringLiteral("Pedido d'Ávila");
    f.Registra_Log_Torqa(nota, QStringLiteral("Alteração"), QStringLiteral("F_DigitacaoPedido"));
    EXPECT_EQ(count(QStringLiteral("TORQA.LOG_TORQA")), 0);
    EXPECT_FALSE(nota.isEmpty());  // kept when nothing was written
    exec(QStringLiteral("UPDATE TORQA.CONFIG_TORQA SET ATIVA_LOG_AUDITORIA = 1"));
    {
        db::TransactionScope scope(dm->Database1);
        f.Registra_Log_Torqa(nota, QStringLiteral("Alteração"), QStringLiteral("F_DigitacaoPedido"));
        EXPECT_TRUE(nota.isEmpty());
        // leaving without Commit: the row goes with the caller's transaction
    }
    EXPECT_EQ(count(QStringLiteral("TORQA.LOG_TORQA")), 0);
    nota = QStringLiteral("Pedido d'Ávila");
    f.Registra_Log_Torqa(nota, QStringLiteral("Alteração"), QStringLiteral("F_DigitacaoPedido"));
    EXPECT_EQ(value(QStringLiteral("SELECT OBSERVACAO FROM TORQA.LOG_TORQA")).toString(), "Pedido d'Ávila");
}

}  // namespace

namespace {

class PedidoNovo : public PedidoListaTela {
protected:
    void SetUp() override {
        PedidoListaTela::SetUp();
        exec(QStringLiteral("INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, DIAS_MAXIMO_ENTREGA, "
                            "TIPO_DIAS_MAXIMO_ENTREGA) VALUES (1, 0, 'C')"));
    }
};

TEST_F(PedidoNovo, NewRowDefaultsAndTheOccurrenceRowThatStaysWhenAbandoned) {
    exec(QStringLiteral("UPDATE TORQA.CONFIG_TORQA SET CONTROLA_NUMERACAO_PEDIDO = 1"));
    TF_DigitacaoPedido& f = tela();
    f.FormShow(&f);  // reads the configuration again
    f.ComboPeriodo->SetItemIndex(static_cast<int>(TPeriodo::Personalizado));
    f.Data->SetDate(base::EncodeDate(2099, 1, 2));  // a period that starts after today
    f.DataFinal->SetDate(base::EncodeDate(2099, 1, 3));
    f.B_Localiza->Click();
    QStringList vistos;
    modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalhe"), [&](ui::TForm&) {
        ASSERT_TRUE(F_DigitacaoPedidoDetalhe);
        EXPECT_TRUE(F_DigitacaoPedidoDetalhe->realiza_consulta);
        EXPECT_FALSE(F_DigitacaoPedidoDetalhe->btnHabilitaPedido->Enabled());
        db::TQuery& t = f.MainTable;
        for (const char* campo : {"SITUACAO", "MERCADO", "TIPO_FRETE", "SITUACAO_PED", "FECHADO", "ORDEM_CARREGAMENTO",
                                  "VALOR_FRETE", "DESCRICAO_CARTAO_SITUACAO", "USUARIO_DIGITACAO"})
            vistos << QString::fromLatin1(campo) + QLatin1Char('=') + t.FieldByName(campo)->AsString();
        EXPECT_EQ(t.FieldByName("NUMERO_PEDIDO")->AsFloat(), t.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
        EXPECT_EQ(base::ToQDate(t.FieldByName("DATA_EMISSAO")->AsDateTime()), QDate(2099, 1, 2));
        dialogs.Answer(ui::mrNo, QStringLiteral("Dados alterados"));  // leaves without saving
    });
    f.B_Novo->Click();
    EXPECT_EQ(vistos, (QStringList{"SITUACAO=A", "MERCADO=I", "TIPO_FRETE=C", "SITUACAO_PED=Incompleto", "FECHADO=0",
                                   "ORDEM_CARREGAMENTO=0", "VALOR_FRETE=0",
                                   "DESCRICAO_CARTAO_SITUACAO=Aguardando geração do link.",
                                   "USUARIO_DIGITACAO=" + usuario}));
    EXPECT_TRUE(f.novo);
    EXPECT_FALSE(F_DigitacaoPedidoDetalhe);  // released
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.PEDIDO")), 0);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.OCORRENCIA_PEDIDO WHERE CODIGO_EMPRESA = 1 AND STATUS_PEDIDO = 0")), 1);
}

TEST_F(PedidoNovo, ASequenceNameThatIsNoIdentifierGivesNoRow) {
    exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET SQ_PEDIDO = 'X; DROP TABLE Y'"));
    TF_DigitacaoPedido& f = tela();
    f.B_Localiza->Click();
    try {
        f.MainTable.Insert();
        ADD_FAILURE() << "inserted";
    } catch (const base::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Sequence "))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("não existe!"))) << e.Message().toStdString();
    }
    if (f.MainTable.State() == db::TDataSetState::dsInsert) f.MainTable.Cancel();
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.OCORRENCIA_PEDIDO")), 0);
}

TEST_F(PedidoNovo, DeliveryDateLimitAfterEachPost) {
    pedido(1);
    TF_DigitacaoPedido& f = tela();
    f.MainTable.BeforePost = nullptr;  // the header's validation has tests of its own
    f.B_Localiza->Click();
    ASSERT_EQ(f.MainTable.RecordCount(), 1);
    auto posta = [&](int diasDepois) {
        f.MainTable.Edit();
        f.MainTable.FieldByName("DATA_ENTREGA")->SetAsDateTime(base::EncodeDate(2026, 3, 16) + diasDepois);
        f.MainTable.Post();
    };
    // without a detail open the step that needs it says so
    EXPECT_THROW(posta(0), base::Exception);
    f.MainTable.Cancel();

    TF_DigitacaoPedidoDetalhe detalhe(&f);
    F_DigitacaoPedidoDetalhe = &detalhe;
    detalhe.CheckBox1->SetChecked(true);
    posta(0);  // 0 calendar days: the issue date itself passes
    EXPECT_FALSE(detalhe.DBEdit5->Enabled());
    dialogs.ExpectMessage(kMsgLimiteEntrega.arg(0).arg(QString()));
    EXPECT_THROW(posta(1), base::EAbort);
    f.MainTable.Cancel();
    dialogs.ExpectMessage(kMsgLimiteEntrega.arg(0).arg(QString()));
    EXPECT_THROW(posta(-1), base::EAbort);  // before the issue date
    f.MainTable.Cancel();

    // business days: 16/03/2026 is a Monday; two steps reach Wednesday
    exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET DIAS_MAXIMO_ENTREGA = 2, TIPO_DIAS_MAXIMO_ENTREGA = 'U'"));
    f.Q_Parametros.Close();
    posta(2);
    dialogs.ExpectMessage(kMsgLimiteEntrega.arg(2).arg(QStringLiteral(" úteis")));
    EXPECT_THROW(posta(3), base::EAbort);
    f.MainTable.Cancel();
    F_DigitacaoPedidoDetalhe = nullptr;
}

TEST_F(PedidoNovo, PendingOrdersWarnTheirAgent) {
    exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET EMITIR_ALERTA_PEDIDO_PENDENTE = 1, CANCELAR_AUT_PEDIDOS = 1, "
                        "DIAS_CANCELAMENTO_PEDIDO = 3000"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE) VALUES (7, 900)"));
    pedido(1, QStringLiteral("SITUACAO, CODIGO_REPRESENTANTE"), QStringLiteral("'E', 7"));
    TF_DigitacaoPedido& f = tela();
    const double dias =
        value(QStringLiteral("SELECT TO_DATE('16/03/2026', 'DD/MM/YYYY') + 3000 - TRUNC(SYSDATE) FROM DUAL")).toFloat();
    dialogs.ExpectMessage(kMsgPedidosPendentesCancelamento.arg(dias));
    f.verificaPedidoPedentes();
    f.verificaPedidoEntregaFutura();  // switched off: nothing
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = NULL"));
    f.verificaPedidoPedentes();  // another agent's order: nothing
}

}  // namespace

namespace {

// The filter dialog puts its WHERE after the template's marker: the list statement ends in an
// outer select there, so a criterion works on any list column.
TEST_F(PedidoLista, TheFilterBuilderCanAddItsWhereToTheList) {
    pedido(1, QStringLiteral("FECHADO, SITUACAO"), QStringLiteral("1, 'A'"));
    item(11, 1);
    pedido(2, QStringLiteral("FECHADO, SITUACAO"), QStringLiteral("1, 'C'"));
    auto q = lista();
    const TClausulasSql partes = SeparaClausulas(q->SQL.Text().split(QLatin1Char('\n')));
    ASSERT_FALSE(partes.Filtro.isEmpty());
    ASSERT_FALSE(partes.Ordem.isEmpty());
    q->Close();
    q->SQL.SetText((partes.Base + QStringList{kMarcaWhere, QStringLiteral("WHERE SITUACAO_PED = 'Aprovado' AND PESO > 0")} +
                    partes.Ordem)
                       .join(QLatin1Char('\n')));
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 1);
}

}  // namespace

namespace {

TEST_F(PedidoListaTela, FootersCountEachOrderOnceAndColoursFollowTheSituation) {
    pedido(1, QStringLiteral("FECHADO, SITUACAO"), QStringLiteral("1, 'F'"));
    item(11, 1);
    pedido(2, QStringLiteral("FECHADO, SITUACAO, DESCONTO_ESPECIAL"), QStringLiteral("1, 'A', 2.5"));
    item(12, 2);
    for (int n : {1, 2})
        exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, "
                            "NOTA_SAIDA) VALUES (%1, 1, 1, %2)")
                 .arg(n)
                 .arg(5000 + n));
    TF_DigitacaoPedido& f = tela();
    f.B_Localiza->Click();
    ui::TDBGrid& g = *f.grd_Pedido;
    auto rodape = [&](const char* campo) { return g.FooterText(g.ColumnByFieldName(QString::fromLatin1(campo))->Index()); };
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(rodape("CODIGO_EMPRESA"), "Quantidade->");
    EXPECT_EQ(rodape("NUMERO_PEDIDO"), "2 Pedidos");
    EXPECT_EQ(rodape("PESO"), "20,000");
    EXPECT_EQ(rodape("TOTAL_DESCONTOS"), "2,50");
    EXPECT_EQ(rodape("VALOR_TOTAL_GRID"), "100,00");

    QColor fundo, texto;
    f.view_PedidoCustomDrawCell(QStringLiteral("Faturado"), false, fundo, texto);
    EXPECT_EQ(texto, QColor(128, 128, 128));
    f.view_PedidoCustomDrawCell(QStringLiteral("Em Expedição"), false, fundo, texto);
    EXPECT_EQ(texto, QColor(0, 255, 128));
    f.view_PedidoCustomDrawCell(QStringLiteral("Aprovado"), true, fundo, texto);
    EXPECT_EQ(fundo, QColor(10, 36, 106));
    EXPECT_EQ(texto, QColor(255, 255, 255));

    f.ComboCampo->SetItemIndex(static_cast<int>(TCampoPesquisa::Cliente));
    f.Word_Search->SetText(QStringLiteral("999"));
    f.B_Localiza->Click();
    EXPECT_EQ(rodape("NUMERO_PEDIDO"), "");  // empty when no order is listed
}

TEST_F(PedidoListaTela, ObservationsOfAStoredOrderOrBlanksForANewOneAppliedAtEachPost) {
    pedido(1, QStringLiteral("OBSERVACAO, OBSERVACAO_PEDIDO"), QStringLiteral("'Frágil', 'Pela manhã'"));
    TF_DigitacaoPedido& f = tela();
    db::TQuery& o = f.Q_Observacoes;
    o.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(1);
    o.Open();
    ASSERT_EQ(o.RecordCount(), 1);
    EXPECT_EQ(o.FieldByName("OBSERVACAO")->AsString(), "Frágil");
    EXPECT_EQ(o.FieldByName("OBSERVACAO_PEDIDO")->AsString(), "Pela manhã");
    EXPECT_TRUE(o.FieldByName("OBSERVACAO_FRETE")->IsNull());
    o.Edit();
    o.FieldByName("OBSERVACAO_FRETE")->SetAsString("FOB");
    o.FieldByName("OBSERVACAO")->SetAsString("Frágil; 'empilhar 3'");
    o.Post();  // applied at once
    EXPECT_EQ(value(QStringLiteral("SELECT OBSERVACAO_FRETE || '|' || OBSERVACAO FROM TORQA_VEN.PEDIDO "
                                   "WHERE SEQUENCIAL_PEDIDO = 1")).toString(),
              "FOB|Frágil; 'empilhar 3'");
    EXPECT_EQ(o.UpdatesPending(), false);

    // an order not stored yet: one row of blanks under the given key; nothing is inserted
    o.Close();
    o.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(2);
    o.Open();
    ASSERT_EQ(o.RecordCount(), 1);
    EXPECT_EQ(o.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 2);
    EXPECT_EQ(o.FieldByName("OBSERVACAO_NOTA")->AsString(), " ");
    o.Edit();
    o.FieldByName("OBSERVACAO_NOTA")->SetAsString("Nota");
    o.Post();
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2")), 0);

    // cancelling the header cancels an observation being edited
    o.Edit();
    o.FieldByName("OBSERVACAO_NOTA")->SetAsString("Descartada");
    f.MainTableAfterCancel(&f.MainTable);
    EXPECT_EQ(o.State(), db::TDataSetState::dsBrowse);
    EXPECT_EQ(o.FieldByName("OBSERVACAO_NOTA")->AsString(), "Nota");
}

TEST_F(PedidoListaTela, RegionLookupOffersAllOrTheUsersRegionsAndShowsTheChosenName) {
    exec(QStringLiteral("INSERT INTO TORQA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (5, 'Oeste')"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (6, 'Leste')"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.REGIAO_USUARIO (USUARIO, SEQUENCIAL_REGIAO_VENDA) VALUES (USER, 6)"));
    TF_DigitacaoPedido& f = tela();
    f.ComboCampo->SetItemIndex(static_cast<int>(TCampoPesquisa::RegiaoVenda));
    f.ComboCampoCloseUp(f.ComboCampo);
    QStringList oferecidas;
    auto escolhe = [&](int linha) {
        oferecidas.clear();
        modal.Expect("F_PesquisaGlobal5", [&, linha](ui::TForm& t) {
            auto& p = dynamic_cast<TF_PesquisaGlobal5&>(t);
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next()) oferecidas << p.Query.Fields(1)->AsString();
            p.Query.SetRecNo(linha);
            p.B_OK->Click();
        });
    };
    // a user who sees every order: "< Todas >" and every region
    escolhe(2);
    f.btnPesqRegiaoVenda->Click();
    EXPECT_EQ(oferecidas, QStringList({"< Todas >", "Oeste", "Leste"}));
    EXPECT_EQ(f.Word_Search->Text(), "5");
    EXPECT_EQ(f.lbRegiaoVenda->Caption(), "Oeste");
    // a user limited to the regions of his own
    exec(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZAR_PEDIDOS = 0 WHERE USERNAME = USER"));
    escolhe(2);
    f.btnPesqRegiaoVenda->Click();
    EXPECT_EQ(oferecidas, QStringList({"< Todas >", "Leste"}));
    EXPECT_EQ(f.lbRegiaoVenda->Caption(), "Leste");
    // cancelled: the box keeps its text
    modal.Expect("F_PesquisaGlobal5", [](ui::TForm& t) { dynamic_cast<TF_PesquisaGlobal5&>(t).B_Cancela->Click(); });
    f.btnPesqRegiaoVenda->Click();
    EXPECT_EQ(f.Word_Search->Text(), "6");
}

}  // namespace
