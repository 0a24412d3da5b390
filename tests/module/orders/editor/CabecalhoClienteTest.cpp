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

using base::Variant;
using namespace detalhe;

namespace {

class Cabecalho : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        pesquisa = new TF_PesquisaGlobal5();
        ui::Application()->AdoptForm(pesquisa);
        F_PesquisaGlobal5 = pesquisa;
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
        for (const char* l : linhas) exec(QString::fromUtf8(l));
    }
    void TearDown() override {
        delete lista_;
        lista_ = nullptr;
        F_PesquisaGlobal5 = nullptr;
        ErpTest::TearDown();
    }

    TF_DigitacaoPedido& lista() {
        if (!lista_) {
            lista_ = new TF_DigitacaoPedido();
            lista_->Show();
            lista_->validarGravacaoPedido = false;
        }
        return *lista_;
    }
    // A new order typed by the user in `tela`; the screen is left without saving.
    void novo(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& tela) {
        TF_DigitacaoPedido& f = lista();
        bool aberto = false;
        modal.Expect(QStringLiteral("F_DigitacaoPedidoDetalhe"), [&](ui::TForm& form) {
            aberto = true;
            auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form);
            tela(d);
            d.exibeMensagem = false;
            d.MainTable->Cancel();
        });
        f.B_NovoClick(f.B_Novo);
        EXPECT_TRUE(aberto);
    }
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
        for (const TValorPesquisa& v : p.Parametros) q->ParamByName(v.Nome)->SetValue(v.Valor);
        q->Open();
        QList<QString> r;
        for (q->First(); !q->Eof(); q->Next()) r << q->Fields(1)->AsString();
        return r;
    }

    TF_PesquisaGlobal5* pesquisa = nullptr;
    TF_DigitacaoPedido* lista_ = nullptr;
};

// ------------------------------------------------------------------ the price tables of the order

TEST_F(Cabecalho, PriceTablesAreTheClientsOwnElseTheRepresentativesOfTheCompany) {
    novo([&](TF_DigitacaoPedidoDetalhe& d) {
        poe(d, "CODIGO_CLIENTE", Variant::FromInt(10));
        poe(d, "CODIGO_REPRESENTANTE", Variant::FromInt(7));
        // without own tables: the representative's that are not cancelled, of any company
        TSqlPesquisa p = d.alimentaSqlTabelaPreco(QStringLiteral("L"));
        EXPECT_FALSE(p.Sql.contains(QStringLiteral("= 7")));  // the representative is bound
        EXPECT_EQ(lista(p), (QList<QString>{"40", "50"}));
        EXPECT_EQ(lista(d.alimentaSqlTabelaPreco(QStringLiteral("P"))).size(), 2);
        // per company: only the list's company
        exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET TABELA_PRECO_DESCENTRALIZADA = 1"));
        lista().Q_Parametros.Close();
        EXPECT_EQ(lista(d.alimentaSqlTabelaPreco(QStringLiteral("L"))), (QList<QString>{"40"}));
        // with own tables: all of them, cancelled and of other companies too, the client bound
        exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (10, 5)"));
        exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (10, 6)"));
        p = d.alimentaSqlTabelaPreco(QStringLiteral("L"));
        EXPECT_TRUE(p.Sql.contains(QStringLiteral(":CODIGO_CLIENTE")));
        EXPECT_TRUE(p.Sql.contains(QStringLiteral("\"NÚMERO\"")));
        EXPECT_EQ(lista(p), (QList<QString>{"41", "50"}));
        // the item editor wraps the same text and filters on its columns
        TSqlPesquisa item = d.alimentaSqlTabelaPreco(QStringLiteral("P"));
        item.Sql = QStringLiteral("SELECT TMP.* FROM (") + item.Sql +
                   QStringLiteral(") TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA");
        item.Parametros.push_back({QStringLiteral("VARIACAO_UNIDADE_VENDIDA"), Variant::FromInt(0)});
        EXPECT_EQ(lista(item).size(), 2);
    });
}

}  // namespace
