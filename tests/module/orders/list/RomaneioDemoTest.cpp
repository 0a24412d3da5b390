// The demo company's load-list rows (second plant), found by their texts, read through the
// load-list screens' own statements: the candidates by region and by team, the marchant
// orders beside them, the load list whose items carry lots, the routed load list and the
// overdue customer.
#include "erpdb/demo/DemoGenerator.h"
#include "module/orders/list/RomaneioSql.h"
#include "tests/module/framework/ErpFixture.h"

using base::Variant;
using namespace romaneio;

namespace {

class RomaneioDemo : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        erpdb::demo::DemoOptions options;
        options.orders = 40;
        erpdb::demo::generateDemo(*session, options, value(QStringLiteral("SELECT USER FROM DUAL")).toString());
    }
    ora::ExecResult run(const QString& sql, const std::vector<std::pair<const char*, Variant>>& values) {
        ora::Binds b;
        for (const auto& [name, v] : values) b.set(QString::fromLatin1(name), v);
        return exec(sql, b);
    }
    // The texts of the orders a statement lists (by SEQUENCIAL_PEDIDO), "caso" of "Demonstração romaneio: caso".
    QStringList casos(const ora::ExecResult& r) {
        QStringList out;
        const int i = r.resultSet.columnIndex(QStringLiteral("SEQUENCIAL_PEDIDO"));
        for (const auto& row : r.resultSet.rows)
            out << value(QStringLiteral("SELECT SUBSTR(OBSERVACAO_PEDIDO, 24) FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1")
                             .arg(row.at(i).toString()))
                       .toString();
        return out;
    }
    Variant lista(const char* caso) {
        return value(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM TORQA_VEN.ROMANEIO WHERE OBSERVACOES = 'Demonstração romaneio: %1'")
                         .arg(QString::fromUtf8(caso)));
    }
};

TEST_F(RomaneioDemo, CandidatesByRegionAndByTeamBesideTheMarchantOrders) {
    const Variant regiao = value(QStringLiteral("SELECT MIN(SEQUENCIAL_REGIAO_VENDA) FROM TORQA_VEN.PEDIDO "
                                                "WHERE OBSERVACAO_PEDIDO = 'Demonstração romaneio: candidato por região'"));
    const Variant equipe = value(QStringLiteral("SELECT E.CODIGO_EQUIPE_VENDA FROM TORQA_VEN.EQUIPE_VENDA E, TORQA_VEN.PEDIDO P "
                                                "WHERE E.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA AND P.OBSERVACAO_PEDIDO LIKE '%por equipe'"));
    ASSERT_FALSE(regiao.isNull());
    ASSERT_FALSE(equipe.isNull());
    const std::vector<std::pair<const char*, Variant>> comuns{
        {"CODIGO_EMPRESA", Variant::FromInt(2)},       {"VISUALIZA_PEDIDOS_USUARIO", Variant::FromInt(0)},
        {"FILTRAR_DATA", Variant::FromInt(0)},         {"SEQUENCIAL_REGIAO_VENDA", regiao},
        {"CODIGO_EQUIPE_VENDA", equipe},               {"DATA", Variant::FromDate(base::EncodeDate(2000, 1, 1))},
        {"DATA_FINAL", Variant::FromDate(base::EncodeDate(2100, 1, 1))}};
    // by region: every open order of the plant in that region (those of the team too)
    const ora::ExecResult porRegiao = run(SqlCandidatos(TTela::Romaneio, TModo::Regiao, false), comuns);
    const QStringList r = casos(porRegiao);
    for (const char* caso : {"candidato por região", "candidato por equipe", "marchant"})
        EXPECT_EQ(r.count(QString::fromUtf8(caso)), 2) << caso;
    EXPECT_EQ(r.count(QStringLiteral("com lotes")) + r.count(QStringLiteral("roteirizado")), 0);  // on load lists
    // by team: only the team's
    EXPECT_EQ(casos(run(SqlCandidatos(TTela::Romaneio, TModo::Equipe, false), comuns)),
              QStringList({QStringLiteral("candidato por equipe"), QStringLiteral("candidato por equipe")}));
    // the marchant orders of that day and region are counted beside each candidate; theirs is a pass-on commission
    const int marchant = porRegiao.resultSet.columnIndex(QStringLiteral("QTDE_MARCHANT"));
    const int composicao = porRegiao.resultSet.columnIndex(QStringLiteral("COMPOSICAO"));
    const int pedido = porRegiao.resultSet.columnIndex(QStringLiteral("SEQUENCIAL_PEDIDO"));
    for (const auto& row : porRegiao.resultSet.rows) {
        EXPECT_EQ(row.at(marchant).toInt(), 2) << row.at(pedido).toString().toStdString();
        const QString texto =
            value(QStringLiteral("SELECT OBSERVACAO_PEDIDO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(row.at(pedido).toString()))
                .toString();
        const bool eMarchant = texto.endsWith(QLatin1String("marchant"));
        EXPECT_EQ(row.at(composicao).toString() == QLatin1String("R"), eMarchant) << row.at(pedido).toString().toStdString();
    }
}

TEST_F(RomaneioDemo, ListsWithLotsRoutedAndTheOverdueCustomer) {
    const Variant lotes = lista("com lotes");
    const Variant roteirizado = lista("roteirizado");
    ASSERT_FALSE(lotes.isNull());
    ASSERT_FALSE(roteirizado.isNull());
    // the list with lots: its orders counted as weighed, each in its loading order
    const ora::ExecResult comLotes = run(SqlPedidoRomaneio(TTela::Romaneio), {{"ROMANEIO", lotes}, {"CODIGO_EMPRESA", Variant::FromInt(2)}});
    ASSERT_EQ(comLotes.resultSet.rows.size(), 2u);
    EXPECT_GT(comLotes.resultSet.rows.at(0).at(comLotes.resultSet.columnIndex(QStringLiteral("QDTE_EXPEDIDO"))).toInt(), 0);
    EXPECT_EQ(casos(comLotes), QStringList({QStringLiteral("com lotes"), QStringLiteral("com lotes")}));
    // the routed list, and not the other
    EXPECT_EQ(run(kSqlVerificaRoteirizacao, {{"SEQUENCIAL_ROMANEIO", roteirizado}}).resultSet.rows.size(), 1u);
    EXPECT_EQ(run(kSqlVerificaRoteirizacao, {{"SEQUENCIAL_ROMANEIO", lotes}}).resultSet.rows.size(), 0u);
    // the overdue customer, checked by the second plant only
    const Variant cliente = value(QStringLiteral("SELECT CODIGO_CLIENTE FROM TORQA_VEN.PEDIDO "
                                                 "WHERE OBSERVACAO_PEDIDO = 'Demonstração romaneio: cliente inadimplente'"));
    EXPECT_EQ(run(kSqlClienteInadimplente, {{"CODIGO_EMPRESA", Variant::FromInt(2)}, {"CODIGO_CLIENTE", cliente}}).resultSet.rows.size(), 1u);
    EXPECT_EQ(run(kSqlClienteInadimplente, {{"CODIGO_EMPRESA", Variant::FromInt(1)}, {"CODIGO_CLIENTE", cliente}}).resultSet.rows.size(), 0u);
    // only that customer is overdue
    const Variant outro = value(QStringLiteral("SELECT CODIGO_CLIENTE FROM TORQA_VEN.PEDIDO "
                                               "WHERE OBSERVACAO_PEDIDO = 'Demonstração romaneio: marchant'"));
    EXPECT_NE(outro.toString(), cliente.toString());
    EXPECT_EQ(run(kSqlClienteInadimplente, {{"CODIGO_EMPRESA", Variant::FromInt(2)}, {"CODIGO_CLIENTE", outro}}).resultSet.rows.size(), 0u);
}

}  // namespace
