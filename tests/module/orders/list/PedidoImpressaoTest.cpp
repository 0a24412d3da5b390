// The order printouts: page breaks, the text layout as canonical dumps, and the print form
// on a fresh ERP database (golden pages of the three reports, what is marked printed, the
// distribution filter of one print only).
#include "module/framework/U_Preview.h"
#include "module/orders/list/PedidoImpressaoRegras.h"
#include "module/orders/list/PedidoImpressaoSql.h"
#include "module/orders/list/PedidoListaRegras.h"
#include "module/orders/list/PedidoListaSql.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "module/orders/list/U_DigitacaoPedidoParametroRelatorio.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/print/Dump.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"

#include <QPointer>
#include "tests/module/framework/ErpFixture.h"

#include <QFile>

using namespace pedidos;
using base::Variant;

namespace {

// PEDIDOS_GRAVAR_GOLDEN=1 rewrites the golden files from what the code gives (review the diff).
QString golden(const QString& nome, const QString& atual) {
    QFile f(QStringLiteral(PEDIDOS_GOLDEN_DIR "/") + nome);
    if (qEnvironmentVariableIsSet("PEDIDOS_GRAVAR_GOLDEN")) {
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(atual.toUtf8());
        return atual;
    }
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return QString::fromUtf8(f.readAll());
}

TEST(QuebraAntesDoPedido, OneTwoOrNoOrdersPerPage) {
    struct Caso {
        TFormatoPagina formato;
        const char* quebras;  // for six orders, "1" where one starts a page
    };
    const Caso casos[] = {{TFormatoPagina::Continuo, "000000"},
                          {TFormatoPagina::UmPorPagina, "011111"},
                          {TFormatoPagina::DoisPorPagina, "001010"}};
    for (const Caso& c : casos) {
        int v = 1;
        QString quebras;
        for (int i = 0; i < 6; ++i) {
            quebras += QuebraAntesDoPedido(c.formato, i == 0, v) ? u'1' : u'0';
            ++v;  // the header's after-print
        }
        EXPECT_EQ(quebras, QLatin1String(c.quebras)) << int(c.formato);
    }
    EXPECT_EQ(MascaraValorUnitario(2), "#,0.00");
    EXPECT_EQ(MascaraValorUnitario(3), "#,0.0000");
}

TPedidoMatricial pedidoMatricial(int numero, int itens, int decimais = 2) {
    TPedidoMatricial o;
    o.Numero = QString::number(numero);
    o.Emissao = base::EncodeDate(2026, 3, 16);
    o.CodigoCliente = QStringLiteral("1017");
    o.NomeCliente = QStringLiteral("Empório Santa Luzia Comércio de Carnes e Derivados Ltda");
    o.Vendedor = QStringLiteral("Ricardo Almeida Representações Comerciais do Centro-Oeste");
    o.Endereco = QStringLiteral("Rua das Palmeiras, 120");
    o.Bairro = QStringLiteral("Centro");
    o.Cidade = QStringLiteral("Dourados");
    o.Uf = QStringLiteral("MS");
    o.Fone = QStringLiteral("(67) 3421-0000");
    o.CondicaoPagamento = QStringLiteral("30/60/90 DIAS");
    o.Especie = QStringLiteral("BOLETO BANCÁRIO");
    o.QtdeDecimal = decimais;
    for (int i = 1; i <= itens; ++i)
        o.Itens.push_back({QStringLiteral("%1").arg(100 + i), QStringLiteral("Picanha bovina resfriada embalada a vácuo peça %1").arg(i),
                           QStringLiteral("KG"), 10.5 * i, decimais >= 3 ? 35.1234 : 35.9});
    return o;
}

QString dumpMatricial(const std::vector<TPedidoMatricial>& pedidos, TFormatoPagina formato) {
    print::TRDprint p;
    ConfiguraMatricial(p, formato);
    p.Abrir();
    ImprimeMatricial(p, pedidos, formato);
    p.Fechar();
    return print::CanonicalDump(p.RecordedJob());
}

TEST(ImprimeMatricial, TwoPerPageOnePerPageAndContinuations) {
    // Orders 1 and 2 on page 1 (lines 1 and 35), order 3 on page 2.
    const QString dois =
        dumpMatricial({pedidoMatricial(1, 2), pedidoMatricial(2, 1, 4), pedidoMatricial(3, 1)}, TFormatoPagina::DoisPorPagina);
    EXPECT_EQ(dois, golden(QStringLiteral("matricial-dois-por-pagina.txt"), dois));
    const QString um = dumpMatricial({pedidoMatricial(1, 1), pedidoMatricial(2, 1)}, TFormatoPagina::UmPorPagina);
    EXPECT_EQ(um, golden(QStringLiteral("matricial-um-por-pagina.txt"), um));
    // 20 items each: the first continues from L = 1 ("**Continua**" on line 27), the second
    // from L = 35 (on line 61, not over the first order).
    const QString continua = dumpMatricial({pedidoMatricial(1, 20), pedidoMatricial(2, 20)}, TFormatoPagina::DoisPorPagina);
    EXPECT_EQ(continua, golden(QStringLiteral("matricial-continua.txt"), continua));
    EXPECT_TRUE(continua.contains(QStringLiteral(" 27  69 -         |**Continua**|")));
    EXPECT_TRUE(continua.contains(QStringLiteral(" 61  69 -         |**Continua**|")));
}

TEST(QRDestroi, ReleasesEveryOpenReportPreviewOnly) {
    QPointer<TF_Preview> a = ui::Application()->CreateForm<TF_Preview>();
    QPointer<TF_Preview> b = ui::Application()->CreateForm<TF_Preview>();
    QPointer<ui::TForm> outro = ui::Application()->CreateForm<ui::TForm>(nullptr, QStringLiteral("F_Outro"));
    TF_DigitacaoPedidoParametroRelatorio::QRDestroi();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    ASSERT_FALSE(outro.isNull());
    delete outro.data();
}

TEST(SqlPedidosImpressao, RefusesAListStatementWithoutItsMarkers) {
    EXPECT_NO_THROW(SqlPedidosImpressao(kSqlLista));
    QString semMarca = kSqlLista;
    semMarca.replace(QStringLiteral("/*FILTRO_PEDIDO*/"), QString());
    EXPECT_THROW(SqlPedidosImpressao(semMarca), base::Exception);
    const QString sql = SqlPedidosImpressao(kSqlLista);
    EXPECT_FALSE(sql.contains(QStringLiteral(":CODIGO_EMPRESA")));
    EXPECT_EQ(sql.count(QStringLiteral("CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO")), 2);
}

// ------------------------------------------------------------------ on the database

class PedidoImpressao : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        const char* const linhas[] = {
            "INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE, VISUALIZAR_PEDIDOS, "
            "VISUALIZA_PEDIDOS_USUARIO, ALTERAR_PEDIDOS, CANCELAR_PEDIDO) VALUES (1, 'Host', USER, 900, 1, 0, 1, 1)",
            "INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Frigorífico Vale', '12345678000190')",
            "INSERT INTO TORQA.USUARIO_EMPRESA (CODIGO_EMPRESA, USERNAME) VALUES (1, '*')",
            "INSERT INTO TORQA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('MS', 'MATO GROSSO DO SUL', 'CO')",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, CPF_CNPJ, ENDERECO, NUMERO, BAIRRO, "
            "CIDADE, UF, CEP, TELEFONE, ATIVA) VALUES (10, 10, 'Empório Santa Luzia Ltda', 'Empório', '16407314000143', "
            "'Rua das Palmeiras', '120', 'Centro', 'Dourados', 'MS', '79800-668', '(67) 3421-0000', 1)",
            "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (10, 10, 'Empório Santa Luzia Ltda')",
            "INSERT INTO TORQA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESCRICAO) VALUES (1, 'Carnes')",
            "INSERT INTO TORQA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, ALIQUOTA) "
            "VALUES (1, 3, 'CO', 12)",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PESO_BRUTO, "
            "SEQUENCIAL_GRUPO_ICMS, CODIGO_UNIDADE_PESO) VALUES (1, '101', 'Picanha', 1, 1.1, 1, 'KG')",
            "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PESO_BRUTO, "
            "TIPO_CLASSIFICACAO) VALUES (2, '202', 'Costela caixa', 20, 21, 'CXA')",
        };
        for (const char* l : linhas) exec(QString::fromUtf8(l));
    }
    void TearDown() override {
        delete lista;
        lista = nullptr;
        ErpTest::TearDown();
    }
    void pedido(int chave, const QString& obs = QString()) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                            "DATA_EMISSAO, DATA_ENTREGA, FECHADO, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO, OBSERVACAO, "
                            "OBSERVACAO_NOTA, USUARIO_DIGITACAO) VALUES (%1, %1, 1, 10, TO_DATE('16/03/2026', 'DD/MM/YYYY'), "
                            "TO_DATE('18/03/2026', 'DD/MM/YYYY'), 1, 'A', 3, %2, 'Entregar nota com boleto', 'VENDAS')")
                 .arg(chave)
                 .arg(obs.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + obs + QLatin1Char('\'')));
    }
    void item(int chave, int pedidoChave, int produto, const char* quantidade, const char* preco) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                            "QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (%1, %2, %3, %4, %5, '%6')")
                 .arg(chave)
                 .arg(pedidoChave)
                 .arg(produto)
                 .arg(QLatin1String(quantidade), QLatin1String(preco))
                 .arg(produto == 2 ? QStringLiteral("U") : QStringLiteral("K")));
    }
    TF_DigitacaoPedido& tela() {
        if (!lista) {
            lista = new TF_DigitacaoPedido();
            lista->Show();
            lista->ComboPeriodo->SetItemIndex(static_cast<int>(TPeriodo::Personalizado));
            lista->Data->SetDate(base::EncodeDate(2026, 1, 1));
            lista->DataFinal->SetDate(base::EncodeDate(2026, 12, 31));
        }
        lista->B_Localiza->Click();
        return *lista;
    }
    void marca(int chave) {
        ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(chave)));
        lista->MainTable.Edit();
        lista->MainTable.FieldByName("SELECIONA")->SetAsInteger(1);
        lista->MainTable.Post();
    }
    // Opens the print form from the list and runs `passo` on it.
    void imprime(const std::function<void(TF_DigitacaoPedidoParametroRelatorio&)>& passo) {
        modal.Expect(QStringLiteral("F_DigitacaoPedidoParametroRelatorio"), [&](ui::TForm& f) {
            passo(static_cast<TF_DigitacaoPedidoParametroRelatorio&>(f));
        });
        lista->B_Print->Click();
    }
    // "&Imprime" with a printer that records the pages.
    QString paginasImpressas(TF_DigitacaoPedidoParametroRelatorio& f) {
        QStringList paginas;
        report::OutputServices s;
        s.choosePrinter = [](QPrinter&, int, int&, int&, QWidget*) { return true; };
        s.print = [&](const report::PreparedReport& r, QPrinter&, int, int) {
            for (const auto& p : r.pages) paginas << report::DumpPage(p);
        };
        report::ScopedOutputServices servicos(s);
        f.B_Imprime->Click();
        return paginas.join(QStringLiteral("\n----\n"));
    }
    QString impressos() {
        return value(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PEDIDO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) "
                                    "FROM TORQA_VEN.PEDIDO WHERE IMPRESSO = 1"))
            .toString();
    }
    TF_DigitacaoPedido* lista = nullptr;
    base::PinnedClock relogio{base::EncodeDate(2026, 3, 16) + 0.5};
};

TEST_F(PedidoImpressao, SalesReportOfTheCurrentOrderAndTheTickedOnes) {
    pedido(1, QStringLiteral("Cliente retira"));
    item(11, 1, 1, "12.5", "39.9");
    item(12, 1, 2, "3", "120.1234");  // 4 decimals; no ICMS rule: the warning
    pedido(2);
    item(21, 2, 1, "8", "41");
    pedido(3);
    item(31, 3, 1, "1", "40");
    TF_DigitacaoPedido& l = tela();
    // No tick: the current order only.
    ASSERT_TRUE(l.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(1)));
    QString paginas;
    imprime([&](TF_DigitacaoPedidoParametroRelatorio& f) {
        EXPECT_EQ(f.Label2->Caption(), l.ComboEmpresa->Text());
        EXPECT_FALSE(f.CheckBox2->Enabled());
        paginas = paginasImpressas(f);
    });
    EXPECT_EQ(paginas, golden(QStringLiteral("venda-um-pedido.txt"), paginas));
    EXPECT_TRUE(paginas.contains(QStringLiteral("120,1234")));
    EXPECT_TRUE(paginas.contains(QStringLiteral("12.345.678/0001-90")));
    EXPECT_TRUE(paginas.contains(QStringLiteral("* Divergência")));
    EXPECT_EQ(impressos(), "1");

    // Ticked 2 and 3, one per page; the warning follows the first order's items (none here).
    marca(2);
    marca(3);
    imprime([&](TF_DigitacaoPedidoParametroRelatorio& f) {
        f.RadioGroup2->SetItemIndex(static_cast<int>(TFormatoPagina::UmPorPagina));
        paginas = paginasImpressas(f);
    });
    EXPECT_EQ(paginas.count(QStringLiteral("\n----\n")), 1);
    EXPECT_EQ(paginas, golden(QStringLiteral("venda-um-por-pagina.txt"), paginas));
    EXPECT_FALSE(paginas.contains(QStringLiteral("* Divergência")));
    EXPECT_EQ(impressos(), "1,2,3");

    // Two per page: orders 1 and 2 on page 1, order 3 on page 2.
    marca(1);
    imprime([&](TF_DigitacaoPedidoParametroRelatorio& f) {
        f.RadioGroup2->SetItemIndex(static_cast<int>(TFormatoPagina::DoisPorPagina));
        paginas = paginasImpressas(f);
    });
    const QStringList folhas = paginas.split(QStringLiteral("\n----\n"));
    ASSERT_EQ(folhas.size(), 2);
    EXPECT_EQ(folhas[0].count(QStringLiteral("\"Número Pedido:\"")), 2);
    EXPECT_EQ(folhas[1].count(QStringLiteral("\"Número Pedido:\"")), 1);

    // A ticked row the data set's filter hides is not printed.
    l.MainTable.SetFilter(QStringLiteral("NUMERO_PEDIDO <> 3"));
    l.MainTable.SetFiltered(true);
    imprime([&](TF_DigitacaoPedidoParametroRelatorio& f) { paginas = paginasImpressas(f); });
    EXPECT_EQ(paginas.count(QStringLiteral("\"Número Pedido:\"")), 2);
    EXPECT_FALSE(paginas.contains(QStringLiteral("L \"3\" Arial")));
}

TEST_F(PedidoImpressao, ModelBForcedAndDistributionOfUnprintedOrdersOnly) {
    for (int k = 1; k <= 3; ++k) {
        pedido(k);
        item(k * 10 + 1, k, 1, "10", "39.9");
    }
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET IMPRESSO = 1 WHERE SEQUENCIAL_PEDIDO = 2"));
    TF_DigitacaoPedido& l = tela();
    for (int k = 1; k <= 3; ++k) marca(k);
    QString paginas;
    imprime([&](TF_DigitacaoPedidoParametroRelatorio& f) {
        // Model B forced: layout and format fixed.
        f.DefineModelo(QStringLiteral("B"));
        EXPECT_FALSE(f.RadioGroup1->Enabled());
        EXPECT_EQ(f.Formato(), TFormatoPagina::UmPorPagina);
        paginas = paginasImpressas(f);
        EXPECT_EQ(paginas.count(QStringLiteral("\n----\n")), 2);
        EXPECT_EQ(paginas, golden(QStringLiteral("modelo-b.txt"), paginas));
        EXPECT_TRUE(paginas.contains(QStringLiteral("\"VENDAS\"")));
        for (const char* legenda : {"\"Tabela de Preço:\"", "\"Ordem Entrega:\"", "\"Emissão:\""})
            EXPECT_TRUE(paginas.contains(QString::fromUtf8(legenda))) << legenda;
        f.DefineModelo(QString());
        // The model B print marked all three; 1 and 3 become unprinted again.
        exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET IMPRESSO = 0 WHERE SEQUENCIAL_PEDIDO IN (1, 3)"));
        f.RadioGroup1->SetItemIndex(2);
        EXPECT_TRUE(f.CheckBox2->Enabled());
        f.CheckBox2->SetChecked(true);
        f.RadioGroup2->SetItemIndex(static_cast<int>(TFormatoPagina::DoisPorPagina));
        paginas = paginasImpressas(f);
        EXPECT_EQ(paginas, golden(QStringLiteral("distribuicao-nao-impressos.txt"), paginas));
        EXPECT_FALSE(paginas.contains(QStringLiteral("L \"2\" Arial")));
        // Every order printed: the distribution of the unprinted ones prints nothing at all.
        exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET IMPRESSO = 1"));
        EXPECT_EQ(paginasImpressas(f), QString());
        // A later sales print from the same form shows every order again.
        f.RadioGroup1->SetItemIndex(0);
        paginas = paginasImpressas(f);
        for (const char* n : {"\"1\"", "\"2\"", "\"3\""}) EXPECT_TRUE(paginas.contains(QLatin1String(n))) << n;
    });
    (void)l;
    EXPECT_EQ(impressos(), "1,2,3");
}

TEST_F(PedidoImpressao, TextLayoutPreviewMarksNothingAndPrintMarksTheOrders) {
    pedido(1);
    item(11, 1, 1, "12.5", "39.9");
    TF_DigitacaoPedido& l = tela();
    (void)l;
    QString dump;
    imprime([&](TF_DigitacaoPedidoParametroRelatorio& f) {
        f.RadioGroup1->SetItemIndex(1);
        EXPECT_EQ(f.Formato(), TFormatoPagina::DoisPorPagina);
        dialogs.Answer(ui::mrOk, QStringLiteral("Opção não permitida para \"Venda (Matricial)\""));
        f.RadioGroup2->SetItemIndex(0);
        EXPECT_EQ(f.Formato(), TFormatoPagina::DoisPorPagina);
        bool imprimir = false;
        f.SaidaMatricial = [&](const print::Job& job, bool visualiza) {
            dump = print::CanonicalDump(job);
            EXPECT_EQ(visualiza, !imprimir);
            return imprimir;
        };
        f.B_Visualiza->Click();
        EXPECT_EQ(impressos(), "");
        imprimir = true;
        f.B_Imprime->Click();
    });
    EXPECT_TRUE(dump.contains(QStringLiteral("|PEDIDO 1|")));
    EXPECT_TRUE(dump.contains(QStringLiteral("|ENDERECO   Rua das Palmeiras, 120|")));
    EXPECT_EQ(impressos(), "1");
}

}  // namespace
