// The schema: the statements split right, every table and column the module names exists,
// and the session-private tables are private.
#include "ErpdbFixture.h"

#include "platform/base/Exceptions.h"

using base::Variant;
using erpdb::testing::ErpDatabase;

namespace {

TEST(SplitStatements, SplitsAtTheSemicolonsThatEndStatements) {
    const QString script = QStringLiteral(
        "-- heading; with a semicolon\n"
        "CREATE TABLE A (X VARCHAR2(10) DEFAULT ';');\n"
        "/* block; comment */\n"
        "INSERT INTO A VALUES ('a;b');;\n"
        "INSERT INTO A VALUES ('c')");
    const QStringList got = erpdb::splitStatements(script);
    ASSERT_EQ(got.size(), 3) << got.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(got[0], QStringLiteral("CREATE TABLE A (X VARCHAR2(10) DEFAULT ';')"));
    EXPECT_EQ(got[1], QStringLiteral("INSERT INTO A VALUES ('a;b')"));
    EXPECT_EQ(got[2], QStringLiteral("INSERT INTO A VALUES ('c')"));
    EXPECT_TRUE(erpdb::splitStatements(QStringLiteral("-- nothing\n/* at all */")).isEmpty());
}

TEST(SchemaScripts, AreBuiltIntoTheLibrary) {
    const auto scripts = erpdb::schemaScripts();
    ASSERT_FALSE(scripts.empty());
    for (const auto& s : scripts)
        EXPECT_FALSE(erpdb::splitStatements(s.text).isEmpty()) << s.name.toStdString();
    EXPECT_FALSE(erpdb::splitStatements(erpdb::referenceData().text).isEmpty());
}

class Schema : public ErpDatabase {};

TEST_F(Schema, HasTheTablesAndColumnsTheModuleNames) {
    struct Table {
        const char* name;
        const char* columns;
    };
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
        EXPECT_NO_THROW(admin().execute(sql)) << sql.toStdString();
    }
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT TORQA.SQ_PREFERENCIA_USUARIO.NEXTVAL FROM DUAL")).toInt(), 1);
    EXPECT_EQ(scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM TORQA.CONFIG_TORQA")).toInt(), 1);
}

TEST_F(Schema, SessionTablesArePrivateToEachSession) {
    auto a = open(QStringLiteral("VENDAS"));
    auto b = open(QStringLiteral("VENDAS"));
    a->execute(QStringLiteral("insert into torqa.torqa_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)"));
    a->execute(QStringLiteral("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 42)"));
    EXPECT_EQ(scalar(*a, QStringLiteral("select count(*) from torqa.torqa_session where name like '*BDE*%'")).toInt(), 1);
    EXPECT_EQ(scalar(*b, QStringLiteral("select count(*) from torqa.torqa_session where name like '*BDE*%'")).toInt(), 0);
    EXPECT_EQ(scalar(*b, QStringLiteral("SELECT COUNT(*) FROM TORQA.CLAUSULA_IN")).toInt(), 0);
    // The rows outlive a commit: the ERP program writes them before the module reads them.
    a->startTransaction();
    a->execute(QStringLiteral("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 43)"));
    a->commit();
    EXPECT_EQ(scalar(*a, QStringLiteral("SELECT COUNT(*) FROM TORQA.CLAUSULA_IN WHERE CHAVE = 0")).toInt(), 2);
}

}  // namespace
