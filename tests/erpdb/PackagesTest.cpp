// The server packages' rules, on a real database where a rule reads a table.
#include "ErpdbFixture.h"

#include "erpdb/packages/PkgErro.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"

using base::Variant;
using erpdb::testing::ErpDatabase;

namespace {

QString show(const Variant& v) { return v.isNull() ? QStringLiteral("NULL") : v.toString(); }

// ---------------------------------------------------------------- PKG_ERRO (pure rule)

struct FallbackCase {
    const char* raw;
    const char* expected;
};

TEST(PkgErroFallback, KeepsTheMessageOfTheFirstOraLineOnly) {
    const FallbackCase cases[] = {
        {"ORA-20001: Cliente bloqueado\nORA-06512: at line 3", "Cliente bloqueado"},
        {"General SQL error.\r\nORA-20005: Pedido já faturado!\nORA-06512: em \"TORQA_VEN.PKG_PEDIDO\", line 10",
         "Pedido já faturado!"},
        {"ORA-20001: ORA-01403: no data found\nORA-06512: at line 7", "no data found"},
        {"ORA-01017: invalid username/password; logon denied", "invalid username/password; logon denied"},
        {"Tipo de dado inválido!", "Tipo de dado inválido!"},
        {"Falha ao gravar\nORA-06512: at line 1", "Falha ao gravar"},
        {"ORA-20003: Pedido sem itens\nORA-06512: at \"TORQA_VEN.TRG_PEDIDO\", line 5\n"
         "ORA-04088: error during execution of trigger 'TORQA_VEN.TRG_PEDIDO'",
         "Pedido sem itens"},
        {"  ORA-20001:   com espaços  \n", "com espaços"},
        {"ORA-20001: ", ""},
        // A colon-less mention is not a prefix: the text stays as it is.
        {"Erro ORA-20001 sem dois pontos", "Erro ORA-20001 sem dois pontos"},
    };
    for (const FallbackCase& c : cases)
        EXPECT_EQ(erpdb::packages::fallbackErrorMessage(QString::fromUtf8(c.raw)).toStdString(), c.expected) << c.raw;
}

TEST(PkgErroRule, PatternRowsWinOverCodeRowsAndUnknownErrorsFallBack) {
    using Row = erpdb::packages::ErrorMessageRow;
    const std::vector<Row> rows = {
        {1, QString(), QStringLiteral("Registro já cadastrado.")},
        {2292, QString(), QStringLiteral("Existem registros dependentes.")},
        {1, QStringLiteral("UK_ENTIDADE_CODIGO"), QStringLiteral("Já existe uma entidade com este código.")},
        {0, QStringLiteral("CTB_FECHADO"), QStringLiteral("Período contábil fechado.")},
    };
    const FallbackCase cases[] = {
        {"ORA-00001: unique constraint (TORQA_VEN.UK_ENTIDADE_CODIGO) violated",
         "Já existe uma entidade com este código."},
        {"ORA-00001: unique constraint (TORQA.PK_X) violated", "Registro já cadastrado."},
        {"ORA-20010: ctb_fechado em 03/2024", "Período contábil fechado."},
        // The pattern row is for code 1 only: a 2292 naming the same constraint takes the code row.
        {"ORA-02292: integrity constraint (TORQA_VEN.UK_ENTIDADE_CODIGO) violated - child record found",
         "Existem registros dependentes."},
        {"ORA-20001: Cliente bloqueado\nORA-06512: at line 2", "Cliente bloqueado"},
        {"Sem código nenhum", "Sem código nenhum"},
    };
    for (const FallbackCase& c : cases)
        EXPECT_EQ(erpdb::packages::mensagemErro(QString::fromUtf8(c.raw), rows).toStdString(), c.expected) << c.raw;
    EXPECT_EQ(erpdb::packages::oraCodeOf(QStringLiteral("x\nORA-02292: y")), 2292);
    EXPECT_EQ(erpdb::packages::oraCodeOf(QStringLiteral("nada")), 0);
}

// ---------------------------------------------------------------- PKG_ERRO on its table

class PkgErroTable : public ErpDatabase {};

TEST_F(PkgErroTable, TheErrorDialogQueryAnswersFromTheMessagesTable) {
    auto message = [&](const QString& raw) {
        ora::Binds b;
        b.set(QStringLiteral("1"), Variant::FromText(raw));
        const ora::ExecResult r =
            admin().execute(QStringLiteral("select torqa.pkg_erro.mensagem_erro(:1) mensagem from dual"), b);
        EXPECT_EQ(r.resultSet.columns.at(0).name, QStringLiteral("MENSAGEM"));
        return show(r.resultSet.rows.at(0).at(0));
    };
    EXPECT_EQ(message(QStringLiteral("ORA-00001: unique constraint (TORQA_VEN.UK_ENTIDADE_CODIGO) violated")),
              QStringLiteral("Já existe uma entidade com este código."));
    EXPECT_EQ(message(QStringLiteral("ORA-02292: integrity constraint (X) violated - child record found")),
              QStringLiteral("O registro não pode ser excluído: existem registros que dependem dele."));
    EXPECT_EQ(message(QStringLiteral("ORA-20001: Limite de crédito excedido\nORA-06512: at line 4")),
              QStringLiteral("Limite de crédito excedido"));

    // A row added by the site changes the wording at once.
    admin().execute(QStringLiteral("INSERT INTO TORQA.MENSAGEM_ERRO (ID_MENSAGEM_ERRO, CODIGO_ORA, PADRAO, MENSAGEM) "
                                   "VALUES (100, 20001, 'crédito', 'Fale com o financeiro.')"));
    EXPECT_EQ(message(QStringLiteral("ORA-20001: Limite de crédito excedido")), QStringLiteral("Fale com o financeiro."));
    EXPECT_EQ(message(QString()), QStringLiteral("NULL"));
}

// ---------------------------------------------------------------- PKG_TORQA rights

class PkgTorqaRights : public ErpDatabase {};

TEST_F(PkgTorqaRights, TheMostSpecificRowOfUserAndProgramDecides) {
    admin().execute(QStringLiteral(
        "INSERT INTO TORQA.PERMISSAO_PROGRAMA (USERNAME, PROGRAMA, NO_INSERT, NO_UPDATE, NO_DELETE) "
        "SELECT 'VENDAS', '*', 0, 0, 1 FROM DUAL UNION ALL "
        "SELECT 'VENDAS', 'F_PEDIDO', 1, 0, 0 FROM DUAL UNION ALL "
        "SELECT '*', 'F_PEDIDO', 0, 1, 1 FROM DUAL UNION ALL "
        "SELECT '*', 'F_LOTE', 1, 1, 1 FROM DUAL UNION ALL "
        "SELECT 'expedicao', 'f_lote', 0, NULL, 0 FROM DUAL"));

    struct Case {
        const char* user;
        const char* program;  // nullptr: none set
        const char* expected; // NO_INSERT NO_UPDATE NO_DELETE
    };
    const Case cases[] = {
        {"VENDAS", "F_PEDIDO", "1 0 0"},      // user and program
        {"VENDAS", "f_pedido", "1 0 0"},      // without case
        {"VENDAS", "F_OUTRO", "0 0 1"},       // the user's '*' row
        {"VENDAS", nullptr, "0 0 1"},         // no program: only '*' programs
        {"EXPEDICAO", "F_PEDIDO", "0 1 1"},   // everybody on the program
        {"EXPEDICAO", "F_LOTE", "0 NULL 0"},  // stored NULL stays NULL
        {"OUTRO", "F_LOTE", "1 1 1"},
        {"OUTRO", "F_NADA", "0 0 0"},         // no row: allowed
    };
    for (const Case& c : cases) {
        auto s = open(QString::fromLatin1(c.user));
        if (c.program)
            call(*s, QStringLiteral("TORQA.PKG_TORQA.SET_PROGRAMA"), {Variant::FromText(QString::fromLatin1(c.program))});
        const QString got = show(call(*s, QStringLiteral("torqa.pkg_torqa.get_NO_INSERT"))) + QLatin1Char(' ') +
                            show(call(*s, QStringLiteral("torqa.pkg_torqa.get_NO_UPDATE"))) + QLatin1Char(' ') +
                            show(call(*s, QStringLiteral("torqa.pkg_torqa.get_NO_DELETE")));
        EXPECT_EQ(got, QString::fromLatin1(c.expected)) << c.user << " " << (c.program ? c.program : "(none)");
    }
}

TEST_F(PkgTorqaRights, TheScreensRightsQueryReadsThem) {
    admin().execute(QStringLiteral("INSERT INTO TORQA.PERMISSAO_PROGRAMA (USERNAME, PROGRAMA, NO_INSERT, NO_UPDATE, "
                                   "NO_DELETE) VALUES ('VENDAS', '*', 0, NULL, 1)"));
    auto s = open(QStringLiteral("VENDAS"));
    const ora::ExecResult r = s->execute(QStringLiteral(
        "SELECT NVL(torqa.pkg_torqa.get_NO_INSERT,0) NO_INSERT, NVL(torqa.pkg_torqa.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(torqa.pkg_torqa.get_NO_DELETE,0) NO_DELETE from DUAL"));
    ASSERT_EQ(r.resultSet.rows.size(), 1u);
    EXPECT_EQ(r.resultSet.rows[0][0].toInt(), 0);
    EXPECT_EQ(r.resultSet.rows[0][1].toInt(), 0);
    EXPECT_EQ(r.resultSet.rows[0][2].toInt(), 1);
}

// ---------------------------------------------------------------- session state

class SessionPackages : public ErpDatabase {};

TEST_F(SessionPackages, CompanyAndReplicationModeBelongToTheirSession) {
    auto a = open(QStringLiteral("VENDAS"));
    auto b = open(QStringLiteral("VENDAS"));
    EXPECT_EQ(scalar(*a, QStringLiteral("SELECT TORQA.PKG_TORQA.GET_EMPRESA EMPRESA FROM DUAL")).toInt(), 1);
    call(*a, QStringLiteral("TORQA.PKG_TORQA.SET_EMPRESA"), {Variant::FromFloat(3)});
    EXPECT_EQ(scalar(*a, QStringLiteral("SELECT TORQA.PKG_TORQA.GET_EMPRESA EMPRESA FROM DUAL")).toInt(), 3);
    EXPECT_EQ(scalar(*b, QStringLiteral("SELECT TORQA.PKG_TORQA.GET_EMPRESA EMPRESA FROM DUAL")).toInt(), 1);
    try {
        call(*a, QStringLiteral("TORQA.PKG_TORQA.SET_EMPRESA"), {Variant()});
        ADD_FAILURE() << "a NULL company was accepted";
    } catch (const base::EDatabaseError& e) {
        EXPECT_EQ(e.oraCode(), 20000);
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("ORA-20000: "))) << e.Message().toStdString();
    }
    EXPECT_EQ(a->state().company, 3);

    const QString mode = QStringLiteral("SELECT TORQA.PKG_RPL.GET_REPLICATION_MODE FROM DUAL");
    EXPECT_EQ(scalar(*a, mode).toInt(), 0);
    call(*a, QStringLiteral("TORQA.PKG_RPL.ENABLE_REPLICATION_MODE"));
    EXPECT_EQ(scalar(*a, mode).toInt(), 1);
    EXPECT_EQ(scalar(*b, mode).toInt(), 0);
    call(*a, QStringLiteral("TORQA.PKG_RPL.DISABLE_REPLICATION_MODE"));
    call(*a, QStringLiteral("TORQA.PKG_RPL.DISABLE_REPLICATION_MODE"));
    EXPECT_EQ(scalar(*a, mode).toInt(), 0);
}

TEST_F(SessionPackages, NlsParametersPutTheSessionOnTheErpsFormats) {
    auto s = open(QStringLiteral("VENDAS"));
    s->state().nlsNumericCharacters = QStringLiteral(".,");
    s->state().nlsDateFormat = QStringLiteral("YYYY-MM-DD");
    call(*s, QStringLiteral("TORQA.SET_NLS_PARAMETERS"));
    EXPECT_EQ(s->state().nlsNumericCharacters, QStringLiteral(",."));
    EXPECT_EQ(s->state().nlsDateFormat, QStringLiteral("DD/MM/YYYY"));
    EXPECT_EQ(scalar(*s, QStringLiteral("SELECT TO_CHAR(1234.5, 'FM999G999D00') FROM DUAL")).toString(),
              QStringLiteral("1.234,50"));
    EXPECT_EQ(scalar(*s, QStringLiteral("SELECT TO_CHAR(TO_DATE('05/03/2024'), 'YYYY-MM-DD') FROM DUAL")).toString(),
              QStringLiteral("2024-03-05"));
}

// ---------------------------------------------------------------- accounting inconsistencies

class PkgInconsistencia : public ErpDatabase {
protected:
    static void add(ora::Session& s, const QString& chave) {
        call(s, QStringLiteral("TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA"),
             {Variant::FromFloat(1), Variant::FromDate(base::EncodeDate(2024, 3, 5)), Variant::FromText(chave),
              Variant::FromText(QStringLiteral("NF")), Variant::FromText(QStringLiteral("123")),
              Variant::FromText(QStringLiteral("Conta contábil não encontrada"))});
    }
    int recorded() {
        return static_cast<int>(
            scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO")).toInt());
    }
};

TEST_F(PkgInconsistencia, EachSessionRecordsAndClearsOnlyItsOwnPendingList) {
    auto a = open(QStringLiteral("VENDAS"));
    auto b = open(QStringLiteral("EXPEDICAO"));
    add(*a, QStringLiteral("A1"));
    add(*a, QStringLiteral("A2"));
    add(*b, QStringLiteral("B1"));

    const QString grava = QStringLiteral("TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA");
    const QString zera = QStringLiteral("TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA");
    call(*a, grava);
    EXPECT_EQ(recorded(), 2);
    call(*a, grava);  // nothing new to record
    EXPECT_EQ(recorded(), 2);
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO "
                                             "WHERE USUARIO = 'VENDAS' AND CHAVE IN ('A1', 'A2')"))
                  .toInt(),
              2);

    call(*a, zera);
    call(*a, grava);
    EXPECT_EQ(recorded(), 2);  // the recorded rows stay; the list was empty
    call(*b, grava);
    EXPECT_EQ(recorded(), 3);
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT USUARIO FROM TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO "
                                             "WHERE CHAVE = 'B1'"))
                  .toString(),
              QStringLiteral("EXPEDICAO"));
}

}  // namespace
