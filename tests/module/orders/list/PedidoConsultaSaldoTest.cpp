// The stock-balance screen on a fresh ERP database: by region, by sales team, neither; the
// region or team the list searches by; a region that is not a number; the report's
// alternating line colour.
#include "module/orders/list/PedidoConsultaSaldoSql.h"
#include "module/orders/list/PedidoListaRegras.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "module/orders/list/U_DigitacaoPedidoConsultaSaldo.h"
#include "platform/base/Exceptions.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "tests/module/framework/ErpFixture.h"

using namespace pedidos;
using base::Variant;

namespace {

TEST(CorLinhaSaldo, GreyAndWhiteAlternateFromWhite) {
    unsigned c = kBrancoSaldo;
    QList<unsigned> cores;
    for (int i = 0; i < 4; ++i) cores << (c = CorLinhaSaldo(c));
    EXPECT_EQ(cores, (QList<unsigned>{kCinzaSaldo, kBrancoSaldo, kCinzaSaldo, kBrancoSaldo}));
    EXPECT_EQ(CorLinhaSaldo(0), kCinzaSaldo);  // any other colour turns grey
}

class ConsultaSaldo : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        const char* const linhas[] = {
            "INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE, VISUALIZAR_PEDIDOS) "
            "VALUES (1, 'Host', USER, 900, 1)",
            "INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')",
            "INSERT INTO TORQA.USUARIO_EMPRESA (CODIGO_EMPRESA, USERNAME) VALUES (1, '*')",
            "INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, FILTRO_DIGITACAO_PEDIDO) VALUES (1, 'R')",
            "INSERT INTO TORQA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (0, 'Sem região')",
            "INSERT INTO TORQA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (5, 'Sul')",
            "INSERT INTO TORQA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (7, 'E1', 'Equipe Sul')",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, '101', 'Picanha')",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, '22', 'Alcatra')",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (3, '3', 'Cupim')",
            "INSERT INTO TORQA_VEN.DISPONIBILIDADE_VENDA (ID_DISPONIBILIDADE_VENDA, CODIGO_EMPRESA, DATA) "
            "VALUES (1, 1, TO_DATE('16/03/2026', 'DD/MM/YYYY'))",
            "INSERT INTO TORQA_VEN.DISPONIBILIDADE_PRODUTO (ID_DISPONIBILIDADE_PRODUTO, ID_DISPONIBILIDADE_VENDA, "
            "SEQUENCIAL_PRODUTO) VALUES (11, 1, 1)",
            "INSERT INTO TORQA_VEN.DISPONIBILIDADE_PRODUTO (ID_DISPONIBILIDADE_PRODUTO, ID_DISPONIBILIDADE_VENDA, "
            "SEQUENCIAL_PRODUTO) VALUES (12, 1, 2)",
            "INSERT INTO TORQA_VEN.DISPONIBILIDADE_PRODUTO (ID_DISPONIBILIDADE_PRODUTO, ID_DISPONIBILIDADE_VENDA, "
            "SEQUENCIAL_PRODUTO) VALUES (13, 1, 3)",
            // region 5: picanha 100 + 20 realocated, 30 sold; alcatra without a reallocation;
            // cupim has only a reallocation (not listed)
            "INSERT INTO TORQA_VEN.DISPONIBILIDADE_REGIAO VALUES (11, 5, 100, 20, 30)",
            "INSERT INTO TORQA_VEN.DISPONIBILIDADE_REGIAO VALUES (12, 5, 50, NULL, NULL)",
            "INSERT INTO TORQA_VEN.DISPONIBILIDADE_REGIAO VALUES (13, 5, NULL, 40, 0)",
            "INSERT INTO TORQA_VEN.DISPONIBILIDADE_REGIAO VALUES (11, 0, 9, 0, 1)",
            "INSERT INTO TORQA_VEN.DISPONIBILIDADE_EQUIPE_VENDA VALUES (11, 7, 70, 5, 10)",
            "INSERT INTO TORQA_VEN.DISPONIBILIDADE_EQUIPE_VENDA VALUES (13, 7, 0, 40, 0)",
        };
        for (const char* l : linhas) exec(QString::fromUtf8(l));
        ui::Application()->OnException = [this](ui::TObject*, const base::Exception& e) { erros << e.Message(); };
    }
    void TearDown() override {
        ui::Application()->OnException = {};
        delete lista;
        ErpTest::TearDown();
    }
    // The screen opened from the list searching by `campo` with `texto`; returns its rows.
    QStringList abre(TCampoPesquisa campo, const QString& texto, QString* filtro = nullptr) {
        if (!lista) {
            lista = new TF_DigitacaoPedido();
            lista->Show();
        }
        lista->Data->SetDate(base::EncodeDate(2026, 3, 16));
        lista->ComboCampo->SetItemIndex(static_cast<int>(campo));
        lista->Word_Search->SetText(texto);
        QStringList linhas;
        modal.Expect(QStringLiteral("F_DigitacaoPedidoConsultaSaldo"), [&](ui::TForm& f) {
            auto& s = static_cast<TF_DigitacaoPedidoConsultaSaldo&>(f);
            if (filtro) *filtro = s.vFiltro_digitacao_pedido;
            db::TDataSet* ds = s.DS_ConsultaEstoque.DataSet();
            if (ds && ds->Active())
                for (ds->First(); !ds->Eof(); ds->Next())
                    linhas << ds->FieldByName("DESCRICAO_PRODUTO")->AsString() + QLatin1Char('|') +
                                  ds->FieldByName("ESTOQUE")->AsString() + QLatin1Char('|') +
                                  ds->FieldByName("VENDIDOS")->AsString() + QLatin1Char('|') +
                                  ds->FieldByName("DISPONIVEL")->AsString();
            // The report: lines alternate grey and white, the first grey.
            s.SpeedButton1->Click();
        });
        if (vFiltroComRelatorio) modal.Expect(QStringLiteral("F_Preview"), [this](ui::TForm&) { ++previews; });
        lista->B_Pesquisa_Principal->Click();
        return linhas;
    }
    TF_DigitacaoPedido* lista = nullptr;
    QStringList erros;
    bool vFiltroComRelatorio = true;  // the screen's "&Imprime" shows a preview
    int previews = 0;
};

TEST_F(ConsultaSaldo, ByRegionByTeamAndNeither) {
    QString filtro;
    EXPECT_EQ(abre(TCampoPesquisa::RegiaoVenda, QStringLiteral("5"), &filtro),
              (QStringList{"000022-Alcatra|50|0|50", "000101-Picanha|120|30|90"}));
    EXPECT_EQ(filtro, "R");
    // Not searching by region: region 0.
    EXPECT_EQ(abre(TCampoPesquisa::NumeroPedido, QString()), (QStringList{"000101-Picanha|9|1|8"}));
    // A region that is not a whole number: the conversion error, an empty grid, no report.
    EXPECT_EQ(abre(TCampoPesquisa::RegiaoVenda, QStringLiteral("5A")), QStringList());
    ASSERT_EQ(erros.size(), 1);

    exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'"));
    EXPECT_EQ(abre(TCampoPesquisa::EquipeVenda, QStringLiteral("E1"), &filtro), (QStringList{"000101-Picanha|75|10|65"}));
    EXPECT_EQ(filtro, "E");
    EXPECT_EQ(abre(TCampoPesquisa::NumeroPedido, QString()), QStringList());  // team "0"

    // Neither: an empty grid and "&Imprime" does nothing.
    exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'X'"));
    vFiltroComRelatorio = false;
    EXPECT_EQ(abre(TCampoPesquisa::RegiaoVenda, QStringLiteral("5"), &filtro), QStringList());
    EXPECT_EQ(filtro, "X");
    EXPECT_EQ(previews, 5);
}

TEST_F(ConsultaSaldo, ReportLinesAlternateFromGrey) {
    lista = new TF_DigitacaoPedido();
    lista->Data->SetDate(base::EncodeDate(2026, 3, 16));
    lista->ComboCampo->SetItemIndex(static_cast<int>(TCampoPesquisa::RegiaoVenda));
    lista->Word_Search->SetText(QStringLiteral("5"));
    TF_DigitacaoPedidoConsultaSaldo s(lista);
    s.Show();
    const report::PreparedReport& r = s.RB_RelatorioR->Prepare();
    ASSERT_EQ(r.pageCount(), 1);
    const QString pagina = report::DumpPage(r.pages[0]);
    EXPECT_EQ(pagina.count(QStringLiteral("fill#dbdbdb")), 1) << pagina.toStdString();
    EXPECT_EQ(pagina.count(QStringLiteral("fill#ffffff")), 1);
    EXPECT_LT(pagina.indexOf(QStringLiteral("fill#dbdbdb")), pagina.indexOf(QStringLiteral("fill#ffffff")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("\"Região de Venda:\"")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("\" 005 - Sul\"")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("\"Torqa - Sistemas Corporativos - RB\"")));
}

}  // namespace
