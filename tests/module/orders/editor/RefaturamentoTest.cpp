// Re-invoicing a returned-goods report: the plates of a new load list, the load-list routines
// (reuse, creation, link, undo) each all-or-nothing, and the rules of the items the order
// detail includes.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/ItensRegras.h"
#include "module/orders/editor/Refaturamento.h"
#include "module/orders/editor/RefaturamentoSql.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"
#include "tests/module/framework/ErpFixture.h"

using base::Variant;

namespace {

TEST(RefaturamentoRegras, PlatesOfSevenCharactersGetTheirBlank) {
    struct Caso {
        Variant placa;
        Variant esperado;
    } casos[] = {
        {Variant::FromText(QStringLiteral("ABC1234")), Variant::FromText(QStringLiteral("ABC 1234"))},
        {Variant::FromText(QStringLiteral("  ABC1D23 ")), Variant::FromText(QStringLiteral("ABC 1D23"))},
        {Variant::FromText(QStringLiteral("ABCD1234")), Variant::FromText(QStringLiteral("ABCD1234"))},
        {Variant::FromText(QStringLiteral("AB123")), Variant::FromText(QStringLiteral("AB123"))},
        {Variant(), Variant()},
    };
    for (const Caso& c : casos) {
        const Variant r = FormataPlaca(c.placa);
        EXPECT_EQ(r.isNull(), c.esperado.isNull());
        if (!r.isNull()) {
            EXPECT_EQ(r.toString(), c.esperado.toString());
        }
    }
}

// An included item's pending value: quantity x price at 2 places, halves to even.
TEST(RefaturamentoRegras, PendingValuesRoundHalvesToEven) {
    EXPECT_DOUBLE_EQ(detalhe::ArredondaValor(2, 1 * 0.125), 0.12);
    EXPECT_DOUBLE_EQ(detalhe::ArredondaValor(2, 0.375), 0.38);
    EXPECT_DOUBLE_EQ(detalhe::ArredondaValor(2, 10 * 2.5), 25);
}

TEST(RefaturamentoRegras, TheNewItemFollowsTraceabilityShippingModeAndTheReportsUnit) {
    const TRestante resta{4, 9.5, 10.1};
    struct Caso {
        const char* nome;
        TLinhaBoletim linha;
        double quantidade;
        const char* modo;
        int trava;
        double expedido;
        double peso;
        Variant faturamento;
    } casos[] = {
        {"traced, loaded again", {"P", "L", 1, Variant::FromFloat(1), "KG", 4, 9.5}, 9.5, "L", 1, 0, 0, Variant::FromFloat(9.5)},
        {"traced but sold by B", {"U", "B", 1, Variant::FromFloat(1), "CX", 4, 9.5}, 4, "B", 0, 4, 9.5, Variant::FromFloat(4)},
        {"not traced", {"U", "L", 0, Variant(), "KG", 4, 9.5}, 4, "B", 0, 4, 9.5, Variant()},
    };
    for (const Caso& c : casos) {
        const TNovoItemRefaturado n = NovoItemRefaturado(c.linha, resta);
        EXPECT_DOUBLE_EQ(n.quantidade, c.quantidade) << c.nome;
        EXPECT_DOUBLE_EQ(n.pesoBruto, 10.1) << c.nome;
        EXPECT_EQ(n.modoEmbarque, QString::fromLatin1(c.modo)) << c.nome;
        EXPECT_EQ(n.trava, c.trava) << c.nome;
        EXPECT_DOUBLE_EQ(n.quantidadeExpedido, c.expedido) << c.nome;
        EXPECT_DOUBLE_EQ(n.quantidadePeso, c.peso) << c.nome;
        EXPECT_EQ(n.quantidadeFaturamento.isNull(), c.faturamento.isNull()) << c.nome;
        if (!c.faturamento.isNull()) {
            EXPECT_DOUBLE_EQ(n.quantidadeFaturamento.toFloat(), c.faturamento.toFloat()) << c.nome;
        }
    }
    EXPECT_FALSE(HaRestante({0, 5, 0}));
    EXPECT_FALSE(HaRestante({3, 0, 0}));
    EXPECT_TRUE(HaRestante({3, 5, 0}));
}

class Refaturamento : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        const char* linhas[] = {
            "INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')",
            "INSERT INTO TORQA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, CODIGO_EMPRESA, CODIGO_CLIENTE, "
            "REFATURAMENTO, PENDENTE_REFATURAMENTO) VALUES (7, 1, 10, 1, 1)",
            "INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO, "
            "SEQUENCIAL_REGIAO_VENDA, FECHADO, ORDEM_CARREGAMENTO) VALUES (1, 501, 1, 10, TO_DATE('10/03/2026', 'DD/MM/YYYY'), 5, 0, 3)",
            "INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO, "
            "SEQUENCIAL_REGIAO_VENDA, FECHADO) VALUES (2, 502, 1, 10, TO_DATE('11/03/2026', 'DD/MM/YYYY'), 5, 0)",
            "INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
            "EXPEDIDO, QUANTIDADE_EXPEDIDO) VALUES (11, 1, 1, 5, 1, 5)",
        };
        for (const char* l : linhas) exec(QString::fromUtf8(l));
        contexto.AbreBoletim(7);
        pedido.DatabaseName = kDataBase;
        pedido.SQL.SetText(QStringLiteral("SELECT * FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"));
        abrePedido(1);
        contexto.Pedido = &pedido;
        contexto.Veiculo.PlacaVeiculo = Variant::FromText(QStringLiteral(" ABC1234 "));
        contexto.Veiculo.PlacaCarreta = Variant::FromText(QStringLiteral("XYZ98765"));
        contexto.Veiculo.CodigoVeiculo = Variant::FromText(QStringLiteral("12"));
        contexto.Veiculo.UfPlaca = Variant::FromText(QStringLiteral("SP"));
    }
    void TearDown() override {
        contexto.MainTable.Close();
        pedido.Close();
        ErpTest::TearDown();
    }
    void abrePedido(int chave) {
        pedido.Close();
        pedido.ParamByName(QStringLiteral("P"))->SetAsFloat(chave);
        pedido.Open();
    }
    QString linha(const QString& sql) {
        const ora::ExecResult r = exec(sql);
        QStringList out;
        for (const auto& row : r.resultSet.rows) {
            QStringList v;
            for (const auto& c : row) v << (c.isNull() ? QStringLiteral("null") : c.toString());
            out << v.join(QLatin1Char(' '));
        }
        return out.join(QLatin1String(" | "));
    }
    QString estado() {
        return linha(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ROMANEIO")) + QLatin1Char('/') +
               linha(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.BOLETIM_PEDIDO_REFATURADO")) + QLatin1Char('/') +
               linha(QStringLiteral("SELECT SEQUENCIAL_PEDIDO, FECHADO, ORDEM_CARREGAMENTO, SEQUENCIAL_ROMANEIO FROM "
                                    "TORQA_VEN.PEDIDO ORDER BY 1")) + QLatin1Char('/') +
               linha(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO")) + QLatin1Char('/') +
               linha(QStringLiteral("SELECT PENDENTE_REFATURAMENTO FROM TORQA_VEN.BOLETIM_OCORRENCIA_DEV"));
    }
    QString erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const base::Exception& e) {
            return e.Message();
        }
        return QString();
    }
    TF_BoletimOcorrenciaDetalhe contexto;
    db::TQuery pedido;
};

TEST_F(Refaturamento, TheFirstOrderCreatesTheLoadListAndTheSecondReusesIt) {
    EXPECT_EQ(RomaneioBoletimRefaturamento(&contexto, 7), 0);
    VinculaPedidoRomaneioBoletim(contexto, 1, 7);
    const double romaneio = value(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM TORQA_VEN.ROMANEIO")).toFloat();
    EXPECT_EQ(linha(QStringLiteral("SELECT CODIGO_EMPRESA, TO_CHAR(DATA_SAIDA, 'DD/MM/YYYY'), SEQUENCIAL_REGIAO_VENDA, "
                                   "LIBERADO, EXPEDIDO, UF_PLACA, CODIGO_VEICULO, PLACA_VEICULO, PLACA_CARRETA, "
                                   "NVL(PLACA_CARRETA2, '-'), USUARIO_VISTO = USER FROM TORQA_VEN.ROMANEIO")),
              QStringLiteral("1 10/03/2026 5 1 1 SP 12 ABC 1234 XYZ98765 - 1"));
    EXPECT_EQ(linha(QStringLiteral("SELECT FECHADO, ORDEM_CARREGAMENTO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")),
              QStringLiteral("1 0"));
    EXPECT_EQ(RomaneioBoletimRefaturamento(&contexto, 7), romaneio);
    abrePedido(2);
    VinculaPedidoRomaneioBoletim(contexto, 2, 7);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ROMANEIO")), 1);
    EXPECT_EQ(linha(QStringLiteral("SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO - %1 FROM TORQA_VEN.BOLETIM_PEDIDO_REFATURADO "
                                   "ORDER BY 1").arg(romaneio)),
              QStringLiteral("1 0 | 2 0"));
    // a load list whose orders are all invoiced or have a cancelled invoice is not reused
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 1"));
    exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO) VALUES (1, 1, 1, 2, 'C')"));
    EXPECT_EQ(RomaneioBoletimRefaturamento(&contexto, 7), 0);
}

TEST_F(Refaturamento, AVehicleCodeThatIsNotANumberWritesNothing) {
    contexto.Veiculo.CodigoVeiculo = Variant::FromText(QStringLiteral("12A"));
    const QString antes = estado();
    const QString e = erro([this] { VinculaPedidoRomaneioBoletim(contexto, 1, 7); });
    EXPECT_TRUE(e.startsWith(QStringLiteral("Problemas ao Gerar o Romaneio! \r"))) << e.toStdString();
    EXPECT_EQ(estado(), antes);
}

TEST_F(Refaturamento, EachWriteIsAllOrNothing) {
    struct Caso {
        const char* nome;
        const char* gatilho;
        const char* mensagem;
        std::function<void()> faz;
    } casos[] = {
        {"placing the order, last statement", "BEFORE UPDATE OF SEQUENCIAL_ROMANEIO ON TORQA_VEN.PEDIDO",
         "Problemas ao Relacionar o Pedido com o Romaneio! \r", [this] { VinculaPedidoRomaneioBoletim(contexto, 1, 7); }},
        {"the link", "BEFORE INSERT ON TORQA_VEN.BOLETIM_PEDIDO_REFATURADO",
         "Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! \r",
         [this] { VinculaPedidoRomaneioBoletim(contexto, 1, 7); }},
        {"undo, last statement", "BEFORE DELETE ON TORQA_VEN.PEDIDO", "recusado",
         [this] { DesfazPedidoRefaturado(contexto, 1); }},
    };
    for (const Caso& c : casos) {
        const QString antes = estado();
        exec(QStringLiteral("CREATE OR REPLACE TRIGGER TORQA_VEN.TG_RECUSA %1 FOR EACH ROW\n"
                            "BEGIN RAISE_APPLICATION_ERROR(-20001, 'recusado'); END;")
                 .arg(QString::fromLatin1(c.gatilho)));
        const QString e = erro(c.faz);
        EXPECT_TRUE(e.contains(QString::fromUtf8(c.mensagem))) << c.nome << ": " << e.toStdString();
        EXPECT_EQ(estado(), antes) << c.nome;
        exec(QStringLiteral("DROP TRIGGER TORQA_VEN.TG_RECUSA"));
    }
}

TEST_F(Refaturamento, TheLinkCommitsOnlyWhenRunAlone) {
    {
        db::TransactionScope chamador(dm->Database1);
        GravaPedidoRefaturadoBoletim(&contexto, 50, 1, 7);
        EXPECT_EQ(count(QStringLiteral("TORQA_VEN.BOLETIM_PEDIDO_REFATURADO")), 1);
    }  // the caller rolls back
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.BOLETIM_PEDIDO_REFATURADO")), 0);
    GravaPedidoRefaturadoBoletim(&contexto, 50, 1, 7);
    GravaPedidoRefaturadoBoletim(&contexto, 50, 1, 7);  // the same link is updated, not doubled
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.BOLETIM_PEDIDO_REFATURADO")), 1);
}

TEST_F(Refaturamento, UndoingRemovesTheOrderItsShippedItemsAndItsLinkAndRefreshesTheReport) {
    VinculaPedidoRomaneioBoletim(contexto, 1, 7);
    contexto.MainTable.Edit();
    DesfazPedidoRefaturado(contexto, 1);
    EXPECT_EQ(linha(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")), QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.ITEM_PEDIDO")), 0);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.BOLETIM_PEDIDO_REFATURADO")), 0);
    EXPECT_EQ(contexto.MainTable.FieldByName("PENDENTE_REFATURAMENTO")->AsInteger(), 0);
    EXPECT_EQ(contexto.MainTable.FieldByName("DESC_RAFATURAMENTO")->AsString(), QStringLiteral("SIM"));
    // the report may stay pending
    exec(QStringLiteral("UPDATE TORQA_VEN.BOLETIM_OCORRENCIA_DEV SET PENDENTE_REFATURAMENTO = 1"));
    contexto.MantemPendente = true;
    DesfazPedidoRefaturado(contexto, 2);
    EXPECT_EQ(contexto.MainTable.FieldByName("DESC_RAFATURAMENTO")->AsString(), QStringLiteral("NÃO"));
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.PEDIDO")), 0);
}

TEST_F(Refaturamento, TheShippedQuantityOfAnIncludedItemIsStoredRounded) {
    db::TQuery q;
    q.DatabaseName = kDataBase;
    q.SQL.SetText(refaturamento::kSqlInsereItemRefaturado);
    for (double v : {2.5, 2.4}) {
        q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetAsFloat(v == 2.5 ? 91 : 92);
        q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(2);
        q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(1);
        q.ParamByName(QStringLiteral("QUANTIDADE_EXPEDIDO"))->SetAsFloat(v);
        q.ExecSQL();
    }
    EXPECT_EQ(linha(QStringLiteral("SELECT QUANTIDADE_EXPEDIDO, EXPEDIDO FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2 "
                                   "ORDER BY 1")),
              QStringLiteral("2 1 | 3 1"));
}

}  // namespace
