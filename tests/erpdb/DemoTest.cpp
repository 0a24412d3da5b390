// The demo generator: the same seed gives the same database; the rows make sense.
#include "ErpdbFixture.h"

#include "erpdb/demo/DemoGenerator.h"

using base::Variant;
using erpdb::testing::ErpDatabase;

namespace {

TEST(DemoTaxIds, CarryValidCheckDigits) {
    EXPECT_EQ(erpdb::demo::formatCnpj(QStringLiteral("112223330001")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(erpdb::demo::formatCnpj(QStringLiteral("000000000001")), QStringLiteral("00.000.000/0001-91"));
    EXPECT_EQ(erpdb::demo::formatCpf(QStringLiteral("111444777")), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(erpdb::demo::formatCpf(QStringLiteral("529982247")), QStringLiteral("529.982.247-25"));
}

TEST(DemoRandom, IsTheSameSequenceForTheSameSeed) {
    erpdb::demo::DemoRandom a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint64_t x = a.next();
        EXPECT_EQ(x, b.next());
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
}

class Demo : public ErpDatabase {
protected:
    // Every client row as text, in code order.
    static QString clients(ora::Session& s) {
        const ora::ExecResult r = s.execute(QStringLiteral(
            "SELECT CODIGO_ENTIDADE, NOME, FANTASIA, TIPO_PESSOA, CPF_CNPJ, CIDADE, UF, CEP, ATIVA, DATA_CADASTRO "
            "FROM TORQA_VEN.ENTIDADE ORDER BY CODIGO_ENTIDADE"));
        QString out;
        for (const auto& row : r.resultSet.rows) {
            for (const Variant& v : row)
                out += v.toString() + QLatin1Char('|');
            out += QLatin1Char('\n');
        }
        return out;
    }
};

TEST_F(Demo, SameSeedSameRowsOtherSeedOtherRows) {
    erpdb::demo::DemoOptions options;
    options.seed = 99;
    options.clients = 15;
    const auto summary = erpdb::demo::generateDemo(admin(), options, QStringLiteral("ADMIN"));
    EXPECT_EQ(summary.clients, 15);
    const QString first = clients(admin());

    // A second database with the same seed.
    auto other = [&](uint64_t seed) {
        ora::OpenOptions o;
        static int n = 0;
        o.file = QStringLiteral("file:erpdb_demo_other_%1?mode=memory&cache=shared").arg(++n);
        o.user = QStringLiteral("ADMIN");
        o.trusted = true;
        auto s = ora::Session::open(o);
        erpdb::createSchema(*s);
        erpdb::demo::DemoOptions opt = options;
        opt.seed = seed;
        erpdb::demo::generateDemo(*s, opt, QStringLiteral("ADMIN"));
        return clients(*s);
    };
    EXPECT_EQ(other(99), first);
    EXPECT_NE(other(100), first);
}

TEST_F(Demo, HasTwoCompaniesStaffForEveryLoginAndSomethingInactive) {
    const auto summary = erpdb::demo::generateDemo(admin(), {}, QStringLiteral("ADMIN"));
    EXPECT_EQ(summary.companies, 2);
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_FIS.EMPRESA WHERE CODIGO_EMPRESA IN (1, 2)")).toInt(), 2);
    const Variant logo = scalar(admin(), QStringLiteral("SELECT LOGOTIPO FROM TORQA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    ASSERT_EQ(logo.type(), Variant::Type::Blob);
    EXPECT_TRUE(logo.rawBlob().startsWith("BM"));

    // The host's user and every demo login have a staff row; the host's has every permission.
    QStringList logins{QStringLiteral("ADMIN")};
    for (const auto& u : erpdb::demo::demoUsers())
        logins << u.username;
    for (const QString& login : logins)
        EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_RH.FUNCIONARIO WHERE USERNAME = '%1'").arg(login)).toInt(), 1)
            << login.toStdString();
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT PERMITE_REABRIR_PEDIDO + CANCELAR_PEDIDO FROM TORQA_RH.FUNCIONARIO "
                                             "WHERE USERNAME = 'ADMIN'")).toInt(), 2);
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT PERMITE_REABRIR_PEDIDO FROM TORQA_RH.FUNCIONARIO "
                                             "WHERE USERNAME = 'VENDAS'")).toInt(), 0);

    EXPECT_GT(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ENTIDADE WHERE ATIVA = 0")).toInt(), 0);
    EXPECT_GT(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.CATEGORIA_PEDIDO WHERE ATIVA = 0")).toInt(), 0);
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.CATEGORIA_PEDIDO WHERE CATEGORIA_DEFAULT = 1")).toInt(), 1);
}

}  // namespace
