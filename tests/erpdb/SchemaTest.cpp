// The schema: the statements split right, every table and column the module names exists,
// and the session-private tables are private.
#include "ErpdbFixture.h"

#include "platform/base/Exceptions.h"

using base::Variant;
using erpdb::testing::ErpDatabase;

namespace {

// Works on strings alone, so it is a plain TEST and needs no ErpDatabase session.
TEST(SplitStatements, SplitsAtTheSemicolonsThatEndStatements) {
    // Holds semicolons that must not split: in a line comment, in a quoted default, in a block
    // comment and in a quoted value. The doubled ";;" leaves an empty statement, which must be
    // dropped, and the last INSERT has no terminator but still counts. That makes three
    // statements.
    const QString script = QStringLiteral(
        "-- heading; with a semicolon\n"
        "CREATE TABLE A (X VARCHAR2(10) DEFAULT ';');\n"
        "/* block; comment */\n"
        "INSERT INTO A VALUES ('a;b');;\n"
        "INSERT INTO A VALUES ('c')");
    const QStringList got = erpdb::splitStatements(script);
    // ASSERT, not EXPECT, because the lines below index got[0] to got[2]. On a wrong count the
    // pieces are printed joined by " | ".
    ASSERT_EQ(got.size(), 3) << got.join(QStringLiteral(" | ")).toStdString();
    // The comment ahead of the first statement and the semicolon that ends it are both gone, while
    // the semicolon inside the quoted default is kept.
    EXPECT_EQ(got[0], QStringLiteral("CREATE TABLE A (X VARCHAR2(10) DEFAULT ';')"));
    EXPECT_EQ(got[1], QStringLiteral("INSERT INTO A VALUES ('a;b')"));
    EXPECT_EQ(got[2], QStringLiteral("INSERT INTO A VALUES ('c')"));
    // Text made of comments alone yields no statement at all, not one blank statement.
    EXPECT_TRUE(erpdb::splitStatements(QStringLiteral("-- nothing\n/* at all */")).isEmpty());

    // a trigger's body holds semicolons: it runs to the line that holds only "/"
    const QStringList unit = erpdb::splitStatements(QStringLiteral(
        "CREATE TABLE A (X NUMBER);\n"
        "CREATE OR REPLACE TRIGGER T AFTER INSERT ON A FOR EACH ROW\n"
        "BEGIN\n  IF :NEW.X / 2 > 1 THEN NULL; END IF;\nEND;\n"
        "  /  \n"
        "INSERT INTO A VALUES (1 / 2);"));
    // The "/" that ends the trigger has blanks around it and still counts. The slash in ":NEW.X /
    // 2" shares its line with other text and does not.
    ASSERT_EQ(unit.size(), 3) << unit.join(QStringLiteral(" | ")).toStdString();
    // The trigger keeps the semicolon after its last END, since PL/SQL needs it, whereas a plain
    // statement loses its terminator. The "/" line itself is not part of the statement.
    EXPECT_EQ(unit[1], QStringLiteral("CREATE OR REPLACE TRIGGER T AFTER INSERT ON A FOR EACH ROW\n"
                                      "BEGIN\n  IF :NEW.X / 2 > 1 THEN NULL; END IF;\nEND;"));
    // After the "/" line the semicolon is the terminator again, and a division in plain SQL does
    // not split.
    EXPECT_EQ(unit[2], QStringLiteral("INSERT INTO A VALUES (1 / 2)"));
}

TEST(SchemaScripts, AreBuiltIntoTheLibrary) {
    const auto scripts = erpdb::schemaScripts();
    // Without this check an empty list would skip the loop below and the test would pass having
    // looked at nothing.
    ASSERT_FALSE(scripts.empty());
    for (const auto& s : scripts)
        EXPECT_FALSE(erpdb::splitStatements(s.text).isEmpty()) << s.name.toStdString();
    // The reference data is fetched by its own function, not from the list looped over above, so
    // it is checked separately.
    EXPECT_FALSE(erpdb::splitStatements(erpdb::referenceData().text).isEmpty());
}

// Adds nothing to ErpDatabase. It gives these tests their suite name and access to admin(), open()
// and scalar().
class Schema : public ErpDatabase {};

// Each query has WHERE 1 = 0: it returns no rows, but the server must still resolve the table and
// its columns, so a missing name raises an error even on an empty table.
TEST_F(Schema, HasTheTablesAndColumnsTheModuleNames) {
    struct Table {
        const char* name;
        const char* columns;
    };
    // Upper and lower case are mixed freely. Unquoted Oracle names are folded to upper case, so
    // torqa.torqa_session and TORQA.TORQA_SESSION are the same table.
    const Table tables[] = {
        {"torqa.torqa_session", "NAME, C_VALUE, N_VALUE"},
        {"TORQA.CLAUSULA_IN", "CHAVE, NUMERO, DATA, CARACTER"},
        {"TORQA.CONFIG_TORQA",
         "ativa_log_auditoria, calculo_faturamento, codigo_pais_empresa, controla_numeracao_pedido, "
         "gerar_romaneio_pedido, utiliza_pedido_plataforma, UTILIZA_TABELA_PRECO, MULTI_TABELA_APP_PEDIDO, "
         "valor_unitario_tabela_preco, VERSAO_ESTOQUE_COMERCIAL, utiliza_exportacao, utiliza_comissao_pedido, "
         "utiliza_replicacao_dados, MOEDA_ESTRANGEIRA1"},
        {"TORQA.LOG_TORQA", "USUARIO, DATA, FORM, ACTION, OBSERVACAO"},
        {"TORQA.PREFERENCIA_USUARIO", "ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA"},
        {"TORQA_FIS.EMPRESA", "CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO, CGC, SIF, CIDADE, UF"},
        {"TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO", "CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO"},
        {"TORQA_RH.FUNCIONARIO",
         "USERNAME, ID_ENTIDADE, VISUALIZAR_PEDIDOS, VISUALIZA_PEDIDOS_USUARIO, ALTERAR_PEDIDOS, ALTERA_PEDIDO_APROVADO, "
         "CANCELAR_PEDIDO, VISUALIZAR_REGIOES, PERMITE_REABRIR_PEDIDO, PERMITE_LIBERAR_PRECO_VENDA, "
         "PERMITE_PREC_FORA_FX_LIBERACAO, PERMITE_CLIENTE_DEV_ROMANEIO, PERMITE_GERAR_ROM_TELA_PEDIDO, "
         "PERMITE_ALTERAR_ROM_INTEGRADO, libera_pedido_sem_sintegra, visualiza_frete_pedido, "
         "visualiza_criterio_expedicao, PERMITE_VISUALIZAR_COMISSAO, MODO_ALTERACAO_COMISSAO, PERMITE_DESATIVAR_VALIDACAO"},
        {"torqa_ven.categoria_pedido",
         "sequencial_categoria_pedido, Ativa, DESCRICAO, CATEGORIA_DEFAULT, PERMISSAO_EMPRESA, SUB_OPERACAO, "
         "GERAR_NOTA_REMESSA, CONSULTA_SIT_CLIENTE_SEFAZ, UTILIZA_NUMERACAO_NF_RESERVADA, RETORNO_BENEF_TERCEIRO, "
         "gera_consistencia_entrada, CODIGO_OBJETO_CUSTO"},
        {"torqa_ven.entidade", "id_entidade, ativa, CODIGO_ENTIDADE, NOME, FANTASIA, CPF_CNPJ, CEP, UF, CIDADE, ENDERECO"},
    };
    for (const Table& t : tables) {
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(QString::fromLatin1(t.columns),
                                                                                 QString::fromLatin1(t.name));
        // EXPECT lets the loop go on after a failure, so one run reports each table that lacks
        // something. The SQL is printed because the column list is needed to find the culprit.
        EXPECT_NO_THROW(admin().execute(sql)) << sql.toStdString();
    }
    // Expects the first number of the sequence, so this breaks if the schema or the reference data
    // starts to draw from it.
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT TORQA.SQ_PREFERENCIA_USUARIO.NEXTVAL FROM DUAL")).toInt(), 1);
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA.CONFIG_TORQA")).toInt(), 1);
}

// The stand-in's first names were renamed to the ERP's: the ERP's name is there and the old
// one is gone (no parallel columns).
TEST_F(Schema, ColumnsCarryTheErpsNamesOnly) {
    const struct {
        const char* table;
        const char* erpName;
        const char* oldName;
    } cases[] = {
        {"TORQA_MAT.NOTA_SAIDA", "NOTA_SAIDA", "NUMERO_NOTA"},
        {"TORQA_MAT.NOTA_SAIDA", "SITUACAO", "CANCELADA"},
        {"TORQA_VEN.ROMANEIO", "SEQUENCIAL_REGIAO_VENDA", "SEQUENCIAL_REGIAO"},
        {"TORQA_VEN.ROMANEIO", "PLACA_CARRETA", "PLACA_CARRETA1"},
        {"TORQA_VEN.ROMANEIO", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_TRANSPORTADORA"},
        {"TORQA_VEN.PEDIDO", "DATA_EMISSAO", "DATA_PEDIDO"},
        {"TORQA_VEN.PRODUTO", "CODIGO_UNIDADE_MEDIDA", "UNIDADE"},
        {"TORQA_VEN.PRODUTO", "PESO_LIQUIDO", "PESO_MEDIO_VOLUME"},
    };
    for (const auto& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        EXPECT_NO_THROW(admin().execute(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(QLatin1String(c.erpName), table)))
            << c.table << "." << c.erpName;
        // A try block instead of EXPECT_THROW, because the message matters: ORA-00904 is Oracle's
        // invalid identifier. A missing table raises ORA-00942 and must not pass for a missing
        // column.
        try {
            admin().execute(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(QLatin1String(c.oldName), table));
            ADD_FAILURE() << c.table << "." << c.oldName << " still exists";
        } catch (const base::EDatabaseError& e) {
            EXPECT_TRUE(e.Message().startsWith(QLatin1String("ORA-00904"))) << e.Message().toStdString();
        }
    }
}

// Rows that point to another table need it: the foreign keys hold.
TEST_F(Schema, ForeignKeysHold) {
    // The order of the rows matters, as they run on the same tables. The link between client 1001
    // and species 1 is refused with ORA-02291 (parent key not found), accepted once both parents
    // exist, and then makes the delete of species 1 fail with ORA-02292 (child record found).
    const struct {
        const char* sql;
        const char* error;  // empty: accepted
    } cases[] = {
        {"INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (1001, 1)", "ORA-02291"},
        {"INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'Boleto', 'CO')", ""},
        {"INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (1001, 'Mercado Sul Ltda')", ""},
        {"INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (1001, 1)", ""},
        {"DELETE FROM TORQA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 1", "ORA-02292"},
        {"INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (7, 1, 10)", "ORA-02291"},
        {"INSERT INTO TORQA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (3, 'ADMIN')", "ORA-02291"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that the error of one statement is not taken for that of the
        // next. It stays empty when the statement runs.
        QString error;
        try {
            admin().execute(QString::fromLatin1(c.sql));
        } catch (const base::EDatabaseError& e) {
            error = e.Message();
        }
        if (*c.error == 0)
            EXPECT_TRUE(error.isEmpty()) << c.sql << ": " << error.toStdString();
        else
            EXPECT_TRUE(error.startsWith(QLatin1String(c.error))) << c.sql << ": " << error.toStdString();
    }
}

TEST_F(Schema, SessionTablesArePrivateToEachSession) {
    // Both sessions log in as the same user, which shows that the rows belong to the session and
    // not to the user.
    auto a = open(QStringLiteral("VENDAS"));
    auto b = open(QStringLiteral("VENDAS"));
    a->execute(QStringLiteral("insert into torqa.torqa_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)"));
    a->execute(QStringLiteral("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 42)"));
    // In LIKE only % and _ are wildcards, so the asterisks are matched as plain characters.
    EXPECT_EQ(scalar(*a, QStringLiteral("select count(*) from torqa.torqa_session where name like '*BDE*%'")).toInt(), 1);
    EXPECT_EQ(scalar(*b, QStringLiteral("select count(*) from torqa.torqa_session where name like '*BDE*%'")).toInt(), 0);
    EXPECT_EQ(scalar(*b, QStringLiteral("SELECT COUNT(*) FROM TORQA.CLAUSULA_IN")).toInt(), 0);
    // The rows outlive a commit: the ERP program writes them before the module reads them.
    a->startTransaction();
    a->execute(QStringLiteral("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 43)"));
    a->commit();
    // Counts 42, written before the transaction, and 43, written inside it. A temporary table that
    // empties on commit would give 0.
    EXPECT_EQ(scalar(*a, QStringLiteral("SELECT COUNT(*) FROM TORQA.CLAUSULA_IN WHERE CHAVE = 0")).toInt(), 2);
}

}  // namespace
