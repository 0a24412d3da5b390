// The query texts of the trip-monitoring and traceability exports on the demo company, run as
// the exports run them (parameters bound): the columns the exports read, and the rows the demo
// implies. In the demo, printed load lists 1 and 2 are the transshipment loads of a master load
// list; their issued invoices are those of orders 2 (client 1015, delivery place 18) and 4
// (client 1017, place 21); the boxes of order 2 are ids 10 to 16 (16 received from Anápolis),
// client 1009 (orders 3 and 5) shares client 1015's head office, which is under traceability.
#include "module/services/U_IntegracaoMonitoramento.h"
#include "module/services/U_IntegracaoSafeTrace.h"

#include "erpdb/demo/DemoGenerator.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "tests/support/FreshErpDatabase.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <utility>

namespace {

using base::Variant;

using Binds = std::initializer_list<std::pair<const char*, Variant>>;

Variant num(double v) { return Variant::FromFloat(v); }
Variant text(const char* s) { return Variant::FromText(QString::fromUtf8(s)); }

class ExportQueries : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db_.emplace(testsupport::FreshErpDatabase::InMemory());
        erpdb::demo::generateDemo(db_->session(), {}, QStringLiteral("ADMIN"));
        // The day the exports run: 1 March 2025, 08:00.
        db_->session().setServerClock([] { return base::EncodeDate(2025, 3, 1) + 8.0 / 24; });
        mestre_ = int(db_->scalar(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM TORQA_VEN.ROMANEIO WHERE POSSUI_ROMANEIO_TRANSBORDO = 1")).toInt());
    }
    static void TearDownTestSuite() { db_.reset(); }
    // Changes a test makes to the demo rows are undone after it.
    void SetUp() override { db_->session().startTransaction(); }
    void TearDown() override { db_->session().rollback(); }

    static ora::ResultSet Run(const QString& sql, Binds binds = {}) {
        ora::Binds b;
        for (const auto& [name, v] : binds)
            b.set(QString::fromLatin1(name), v);
        return db_->session().execute(sql, b).resultSet;
    }
    static void Exec(const QString& sql) { db_->session().execute(sql); }
    // A value as the exports read it: text, numbers as the session shows them, dates dd/mm/yyyy.
    static QString At(const ora::ResultSet& r, size_t row, const char* column) {
        const int c = r.columnIndex(QString::fromLatin1(column));
        EXPECT_GE(c, 0) << column;
        if (c < 0 || row >= r.rows.size()) return QStringLiteral("<none>");
        const Variant& v = r.rows.at(row).at(size_t(c));
        if (v.type() == Variant::Type::Date) {
            const double d = v.toDate();
            return base::FormatDateTime(d == int(d) ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yyyy hh:nn:ss"), d);
        }
        if (v.type() == Variant::Type::Float || v.type() == Variant::Type::Integer)
            return QString::number(v.toFloat(), 'g', 12);
        return v.toString();
    }
    static QString Column(const ora::ResultSet& r, const char* column) {
        QStringList values;
        for (size_t i = 0; i < r.rows.size(); ++i)
            values << At(r, i, column);
        return values.join(QLatin1Char(','));
    }

    static inline std::optional<testsupport::FreshErpDatabase> db_;
    static inline int mestre_ = 0;
};

TEST_F(ExportQueries, EachTextSelectsTheColumnsTheExportsRead) {
    EXPECT_TRUE(services::SqlSafeTraceVazio.isEmpty());
    EXPECT_TRUE(services::SqlSafeTraceTexto.isEmpty());
    struct Case {
        const QString* sql;
        Binds binds;
        const char* columns;
    };
    const Case cases[] = {
        {&services::SqlParametrosMonitoramento, {{"codigo_empresa", num(1)}},
         "UTILIZA_MONITORAMENTO_VIAGEM,WEB_SERVICE_HOST,WEB_SERVICE_URL,WEB_SERVICE_USUARIO,WEB_SERVICE_SENHA,CAMINHO_EXPORTACAO_XML,"
         "CODIGO_CANCELAMENTO,TIPO_MONITORAMENTO,LAYOUT_INTEGRACAO"},
        {&services::SqlViagemMonitoramento, {{"sequencial_romaneio", num(1)}},
         "CNPJ_UNIDADE,CODIGO_DESTINO,CODIGO_ORIGEM,CUBAGEM,DESTINO,ESTIMATIVA_FIM,ESTIMATIVA_INICIO,FONE_MOTORISTA,ID_CLIENTE,"
         "ID_COOPERATIVA,ID_EMBARCADOR,IDENTIFICADOR,ID_TRANSPORTADORA,ID_UNIDADE,MOTORISTA,OBSERVACOES,ORIGEM,PESO,PLACA,PRODUTO,"
         "TEMPERATURA_MAXIMA,TEMPERATURA_MINIMA,TIPO,VALOR,VIAGEM_PRIORITARIA"},
        {&services::SqlEntregasMonitoramento, {{"sequencial_romaneio", num(1)}},
         "BAIRRO,CIDADE,CODIGO,CUBAGEM,ENDERECO,ESTIMATIVA_FIM,ESTIMATIVA_INICIO,LATITUDE,LONGITUDE,PESO,SEQUENCIA,REFERENCIA,VALOR,"
         "CODIGO_CLIENTE,SEQUENCIAL_LOCAL_ENTREGA,QTDE_REG"},
        {&services::SqlNotasMonitoramento, {{"sequencial_romaneio", num(1)}, {"sequencial_local_entrega", num(18)}, {"codigo_cliente", num(1015)}},
         "CODIGO_PROMOTOR,CODIGO_SUPERVISOR,CODIGO_VENDEDOR,CUBAGEM,ESTIMATIVA_FIM,ESTIMATIVA_INICIO,NUMERO,OBSERVACOES,PESO,REFERENCIA,"
         "SEQUENCIA,VALOR,CODIGO_GERENTE,EMAIL_GERENTE,EMAIL_PROMOTOR,EMAIL_VENDEDOR,EMAIL_SUPERVISOR,FONE_GERENTE,FONE_PROMOTOR,"
         "FONE_SUPERVISOR,FONE_VENDEDOR,NOME_GERENTE,NOME_PROMOTOR,NOME_SUPERVISOR,NOME_VENDEDOR,PESO_LIQUIDO,TIPO_OPERACAO,SERIE,"
         "DIVISAO_EMPRESARIAL,SEQUENCIAL_NOTA_SAIDA,QTDE_REG"},
        {&services::SqlItensMonitoramento, {{"SEQUENCIAL_NOTA_SAIDA", num(2)}},
         "CODIGO,DESCRICAO,PESO_UNITARIO,QUANTIDADE,SEQUENCIA,UNIDADE,VALOR_UNITARIO,CUBAGEM_UNITARIO,DIAS_VALIDADE,FABRICADO_EM,LOTE,"
         "PESO_LIQUIDO_UNITARIO,PESO_TOTAL_BRUTO,PESO_TOTAL_LIQUIDO,VALIDO_ATE,QTDE_REG"},
        {&services::SqlParametrosSafeTrace, {{"CODIGO_EMPRESA", num(1)}},
         "INTEGRA_SAFE_TRACE,HOST_SAFE_TRACE,URL_SAFE_TRACE,USUARIO_SAFE_TRACE,SENHA_SAFE_TRACE,DESTINATARIO_SAFE_TRACE,ID_AUTO_TEXTO_SAFE_TRACE"},
        {&services::SqlPeriodoSafeTrace, {{"SEQUENCIAL_ROMANEIO", num(2)}}, "CODIGO_EMPRESA,DATA_FINAL,DATA_INICIAL"},
        {&services::SqlPedidosSafeTrace, {{"SEQUENCIAL_ROMANEIO", num(1)}, {"SEQUENCIAL_PEDIDO", num(0)}},
         "SEQUENCIAL_PEDIDO,DESTINATARIO_SAFE_TRACE,SIF,QTDE_REG"},
        {&services::SqlCaixasSafeTrace, {{"SEQUENCIAL_PEDIDO", num(2)}},
         "CODIGO_ARQUIVO,NUMERO_PEDIDO,CODIGO_PRODUTO,NOME_PRODUTO,PESO_LIQUIDO_PRODUTO,ID_CAIXA,DATA_DESOSSA,LOTE_DESOSSA,"
         "ID_LOTE_ENTRADA,INT,SIF_FRIGORIFICO,NUMERO_NOTA,PALETE,CNPJ_DESTINO,ID_TABELA_PCP,QTDE_REG,NUMERO_CAIXA,"
         "SEQUENCIAL_ITEM_PEDIDO,SEQUENCIAL_PRODUTO"},
        {&services::SqlAnimaisSafeTrace, {},
         "CODIGO_ARQUIVO,NUMERO_PEDIDO,DATA_ABATE,LOTE_ABATE,SEQUENCIAL_ABATE_LOTE,SEXO,BANDA,QTDE_DENTES,ACABAMENTO,"
         "PESO_CARCACA_QUENTE,DATA_DESOSSA,LOTE_DESOSSA,NOME_QUARTO,SIF_FRIGORIFICO,RAZAO_SOCIAL_FRIGORIFICO,CNPJ_FRIGORIFICO,"
         "UF_FRIGORIFICO,MUNICIPIO_FRIGORIFICO,NOME_PROPRIEDADE,RAZAO_SOCIAL_PROPRIEDADE,CNPJ_PROPRIEDADE,UF_PROPRIEDADE,"
         "NIRF_PROPRIEDADE,MUNICIPIO_PROPRIEDADE,LATITUDE_PROPRIEDADE,LONGITUDE_PROPRIEDADE,CAR,CODIGO_PROPRIEDADE,NF_PROPRIEDADE,"
         "GTA,SIF_DESOSSA,TIPO_PROTEINA,ID_ITEM_RECEPCAO_PRODUTO"},
        {&services::SqlIntMateriaPrimaSafeTrace, {{"ID_LOTE_ENTRADA", num(10)}}, "INT_MATERIA_PRIMA,SIF"},
        {&services::SqlQtdeAbateSafeTrace, {}, "QTDE"},
        {&services::SqlDbLinkSafeTrace, {{"SEQUENCIAL_PEDIDO", num(2)}}, "DBLINK"},
    };
    for (const Case& c : cases) {
        const ora::ResultSet r = Run(*c.sql, c.binds);
        QStringList names;
        for (const ora::Column& col : r.columns)
            names << col.name.toUpper();
        EXPECT_EQ(names.join(QLatin1Char(',')), QString::fromLatin1(c.columns));
        EXPECT_FALSE(r.rows.empty()) << c.columns;
    }
}

TEST_F(ExportQueries, MonitoringSettingsAreTheCompanys) {
    ora::ResultSet r = Run(services::SqlParametrosMonitoramento, {{"codigo_empresa", num(1)}});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(At(r, 0, "utiliza_monitoramento_viagem"), "1");
    EXPECT_EQ(At(r, 0, "web_service_url"), "https://monitoramento.example/SiviraFull/WebService.asmx");
    EXPECT_EQ(At(r, 0, "tipo_monitoramento"), "2");
    r = Run(services::SqlParametrosMonitoramento, {{"codigo_empresa", num(2)}});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(At(r, 0, "utiliza_monitoramento_viagem"), "0");
    EXPECT_EQ(At(r, 0, "web_service_url"), "");
    EXPECT_TRUE(Run(services::SqlParametrosMonitoramento, {{"codigo_empresa", num(9)}}).rows.empty());
}

TEST_F(ExportQueries, TheTripIsTheLoadListWithItsDriverLatestWeighingAndCompany) {
    const ora::ResultSet r = Run(services::SqlViagemMonitoramento, {{"sequencial_romaneio", num(mestre_)}});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(At(r, 0, "IDENTIFICADOR"), QString::number(mestre_));
    EXPECT_EQ(At(r, 0, "CNPJ_UNIDADE"), "41.720.355/0001-32");
    EXPECT_EQ(At(r, 0, "CODIGO_ORIGEM"), "5002704");  // Campo Grande, by the company's postal code
    EXPECT_EQ(At(r, 0, "MOTORISTA"), "Valdir Rocha");
    EXPECT_EQ(At(r, 0, "FONE_MOTORISTA"), "(67) 99812-4410");
    EXPECT_EQ(At(r, 0, "PESO"), "31480.5");  // the later of the two weighings
    EXPECT_EQ(At(r, 0, "PLACA"), "RKD4F21");
    EXPECT_EQ(At(r, 0, "ESTIMATIVA_INICIO"), "01/03/2025 08:00:00");
    EXPECT_EQ(At(r, 0, "ESTIMATIVA_FIM"), "01/03/2025 08:00:00");
    EXPECT_EQ(At(r, 0, "TIPO"), "2");
    EXPECT_EQ(At(r, 0, "TEMPERATURA_MINIMA"), "-18");
    EXPECT_EQ(At(r, 0, "OBSERVACOES"), " ");
    EXPECT_EQ(At(r, 0, "ID_EMBARCADOR") + At(r, 0, "VALOR") + At(r, 0, "CUBAGEM"), "000");
}

TEST_F(ExportQueries, DeliveriesAreTheIssuedInvoicesOfTheLoadListOrItsTransshipmentLoads) {
    struct Case {
        int romaneio;  // 0: the master
        const char* clientes;
        const char* locais;
        const char* estimativa;
    };
    const Case cases[] = {
        {0, "1015,1017", "18,21", "05/03/2024,05/03/2024"},  // loads 1 and 2; the latest exit date on both rows
        {1, "1015", "18", "04/03/2024"},                     // a load without transshipment: its own
        {2, "1017", "21", "05/03/2024"},
        {3, "", "", ""},                                     // its one invoice is not issued
    };
    for (const Case& c : cases) {
        const ora::ResultSet r = Run(services::SqlEntregasMonitoramento, {{"sequencial_romaneio", num(c.romaneio ? c.romaneio : mestre_)}});
        EXPECT_EQ(Column(r, "CODIGO_CLIENTE"), c.clientes) << c.romaneio;
        EXPECT_EQ(Column(r, "SEQUENCIAL_LOCAL_ENTREGA"), c.locais) << c.romaneio;
        EXPECT_EQ(Column(r, "ESTIMATIVA_INICIO"), c.estimativa) << c.romaneio;
        EXPECT_EQ(Column(r, "ESTIMATIVA_FIM"), c.estimativa) << c.romaneio;
    }
    const ora::ResultSet r = Run(services::SqlEntregasMonitoramento, {{"sequencial_romaneio", num(mestre_)}});
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(At(r, 0, "CODIGO"), "LE00018");
    EXPECT_EQ(At(r, 0, "ENDERECO"), "Rua Barão do Rio Branco, 1759");
    EXPECT_EQ(At(r, 0, "CIDADE"), "Belo Horizonte");
    EXPECT_EQ(At(r, 0, "LATITUDE") + QLatin1Char(' ') + At(r, 0, "LONGITUDE"), "-19.9191 -43.9386");
    EXPECT_EQ(At(r, 0, "REFERENCIA"), "Casa de Carnes Boa Vista Eireli");
    EXPECT_EQ(Column(r, "QTDE_REG"), "2,2");
    EXPECT_EQ(Column(r, "SEQUENCIA"), "2,2");
}

TEST_F(ExportQueries, AnOrderWithoutDeliveryPlaceIsDeliveredToItsCustomer) {
    // Order 4 without its delivery place and with a delivery date of its own.
    Exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = NULL, DATA_ENTREGA = TO_DATE('10/03/2024', 'DD/MM/YYYY') "
                        "WHERE SEQUENCIAL_PEDIDO = 4"));
    const ora::ResultSet r = Run(services::SqlEntregasMonitoramento, {{"sequencial_romaneio", num(mestre_)}});
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(At(r, 1, "CODIGO_CLIENTE"), "1017");
    EXPECT_EQ(At(r, 1, "SEQUENCIAL_LOCAL_ENTREGA"), "0");
    EXPECT_EQ(At(r, 1, "CODIGO"), "16.407.314/0001-43");  // the customer's CNPJ
    EXPECT_EQ(At(r, 1, "LATITUDE") + QLatin1Char(' ') + At(r, 1, "LONGITUDE"), "0 0");  // not recorded
    EXPECT_EQ(Column(r, "ESTIMATIVA_FIM"), "10/03/2024,10/03/2024");

    // Its invoice is found by the customer, and no longer by the place it had.
    const auto notas = [&](int local, int cliente) {
        return Column(Run(services::SqlNotasMonitoramento, {{"sequencial_romaneio", num(mestre_)},
                                                             {"sequencial_local_entrega", num(local)},
                                                             {"codigo_cliente", num(cliente)}}),
                      "NUMERO");
    };
    EXPECT_EQ(notas(0, 1017), "50004");
    EXPECT_EQ(notas(21, 1017), "");
    EXPECT_EQ(notas(0, 1015), "");  // order 2 still goes to its place
    EXPECT_EQ(notas(18, 0), "50002");
}

TEST_F(ExportQueries, InvoicesOfADeliveryPointCarryTheirOrderAndRepresentative) {
    const ora::ResultSet r = Run(services::SqlNotasMonitoramento, {{"sequencial_romaneio", num(mestre_)},
                                                                    {"sequencial_local_entrega", num(18)},
                                                                    {"codigo_cliente", num(1015)}});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(At(r, 0, "NUMERO"), "50002");
    EXPECT_EQ(At(r, 0, "SERIE"), "1");
    EXPECT_EQ(At(r, 0, "sequencial_nota_saida"), "2");
    EXPECT_EQ(At(r, 0, "OBSERVACOES"), "MANTER CONGELADO A -18 C PEDIDO 2");
    EXPECT_EQ(At(r, 0, "VALOR"), "84375.03");  // the order's total
    EXPECT_EQ(At(r, 0, "PESO_LIQUIDO"), "2764.15");  // its items: 1129.65 + 125.25 + 1509.25
    EXPECT_EQ(At(r, 0, "PESO"), "2769.749");        // its 7 boxes (1509.249 for the last item's three) plus 0.8 kg of tare each
    EXPECT_EQ(At(r, 0, "CODIGO_VENDEDOR"), "506");
    EXPECT_EQ(At(r, 0, "NOME_VENDEDOR"), "Cláudia Nogueira Vendas");
    EXPECT_EQ(At(r, 0, "EMAIL_VENDEDOR"), "vendas506@valedocapim.example");
    EXPECT_EQ(At(r, 0, "FONE_VENDEDOR"), "(67) 3301-0506");
    EXPECT_EQ(At(r, 0, "NOME_SUPERVISOR") + At(r, 0, "EMAIL_GERENTE") + At(r, 0, "FONE_PROMOTOR"), "   ");
    EXPECT_EQ(At(r, 0, "TIPO_OPERACAO"), "E");
    EXPECT_EQ(At(r, 0, "ESTIMATIVA_FIM"), "04/03/2024");  // the invoice's exit date: the order has no delivery date
    EXPECT_EQ(At(r, 0, "QTDE_REG"), "1");
}

TEST_F(ExportQueries, InvoiceItemsCarryTheirBoxesDatesAndWeights) {
    ora::ResultSet r = Run(services::SqlItensMonitoramento, {{"SEQUENCIAL_NOTA_SAIDA", num(2)}});
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_EQ(Column(r, "CODIGO"), "1005,1006,1001");
    EXPECT_EQ(Column(r, "SEQUENCIA"), "1,2,3");
    EXPECT_EQ(Column(r, "QTDE_REG"), "3,3,3");
    EXPECT_EQ(Column(r, "QUANTIDADE"), "56,6,31");
    EXPECT_EQ(Column(r, "UNIDADE"), "KG,KG,KG");
    EXPECT_EQ(Column(r, "VALOR_UNITARIO"), "29.8,22.9,31.7");
    // Net weight of the boxes, and net plus 0.8 kg of tare each (2, 2 and 3 boxes).
    EXPECT_EQ(Column(r, "PESO_TOTAL_LIQUIDO"), "1129.65,125.25,1509.249");
    EXPECT_EQ(Column(r, "PESO_TOTAL_BRUTO"), "1131.25,126.85,1511.649");
    EXPECT_EQ(Column(r, "FABRICADO_EM"), "22/02/2024,22/02/2024,19/02/2024");
    EXPECT_EQ(Column(r, "VALIDO_ATE"), "21/02/2025,21/02/2025,18/02/2025");
    EXPECT_EQ(Column(r, "DIAS_VALIDADE"), "-8,-8,-11");  // counted from 1 March 2025
    EXPECT_EQ(Column(r, "LOTE"), " , , ");

    // A box weighed without its net weight counts with the gross weight it was shipped with.
    Exec(QStringLiteral("UPDATE TORQA_PCP.LOTE_ENTRADA SET PESO_LIQUIDO = 0, PESO_BRUTO_EXPEDICAO = 30 WHERE ID_LOTE_ENTRADA = 12"));
    r = Run(services::SqlItensMonitoramento, {{"SEQUENCIAL_NOTA_SAIDA", num(2)}});
    EXPECT_EQ(At(r, 1, "PESO_TOTAL_LIQUIDO"), "62.625");
    EXPECT_EQ(At(r, 1, "PESO_TOTAL_BRUTO"), "93.425");  // 62.625 + 0.8 + 30
}

TEST_F(ExportQueries, TraceabilitySettingsAndPeriod) {
    ora::ResultSet r = Run(services::SqlParametrosSafeTrace, {{"CODIGO_EMPRESA", num(1)}});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(At(r, 0, "INTEGRA_SAFE_TRACE"), "1");
    EXPECT_EQ(At(r, 0, "DESTINATARIO_SAFE_TRACE"), "SAFETRACE-BR");
    EXPECT_EQ(At(r, 0, "SENHA_SAFE_TRACE"), "");

    struct Case {
        int romaneio;
        const char* periodo;
    };
    const Case cases[] = {
        {2, "01/03/2024 04/03/2024"},  // since load list 1's message was sent; to the day before its exit
        {1, "03/03/2024 03/03/2024"},  // its own sent message and load list 2's pending one do not count
    };
    for (const Case& c : cases) {
        r = Run(services::SqlPeriodoSafeTrace, {{"SEQUENCIAL_ROMANEIO", num(c.romaneio)}});
        ASSERT_EQ(r.rows.size(), 1u);
        EXPECT_EQ(At(r, 0, "DATA_INICIAL") + QLatin1Char(' ') + At(r, 0, "DATA_FINAL"), c.periodo) << c.romaneio;
        EXPECT_EQ(At(r, 0, "CODIGO_EMPRESA"), "1");
    }
}

TEST_F(ExportQueries, OrdersToReportAreThoseOfCustomersUnderTraceabilityByHeadOffice) {
    struct Case {
        int romaneio, pedido;
        const char* pedidos;
    };
    const Case cases[] = {
        {1, 0, "2"},  // order 1's customer is not under traceability
        {1, 2, "2"},
        {1, 1, ""},
        {2, 0, "3"},  // client 1009: the head office of client 1015
        {3, 0, "5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Column(Run(services::SqlPedidosSafeTrace, {{"SEQUENCIAL_ROMANEIO", num(c.romaneio)}, {"SEQUENCIAL_PEDIDO", num(c.pedido)}}),
                         "SEQUENCIAL_PEDIDO"),
                  c.pedidos)
            << c.romaneio << " " << c.pedido;
    const ora::ResultSet r = Run(services::SqlPedidosSafeTrace, {{"SEQUENCIAL_ROMANEIO", num(1)}, {"SEQUENCIAL_PEDIDO", num(0)}});
    EXPECT_EQ(At(r, 0, "SIF") + QLatin1Char(' ') + At(r, 0, "DESTINATARIO_SAFE_TRACE") + QLatin1Char(' ') + At(r, 0, "QTDE_REG"),
              "1234 SAFETRACE-BR 1");

    // A company that does not integrate reports nothing.
    Exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 0 WHERE CODIGO_EMPRESA = 1"));
    EXPECT_TRUE(Run(services::SqlPedidosSafeTrace, {{"SEQUENCIAL_ROMANEIO", num(1)}, {"SEQUENCIAL_PEDIDO", num(0)}}).rows.empty());
}

TEST_F(ExportQueries, BoxesOfAnInvoicedOrderInTheFixedFormats) {
    ora::ResultSet r = Run(services::SqlCaixasSafeTrace, {{"SEQUENCIAL_PEDIDO", num(2)}});
    ASSERT_EQ(r.rows.size(), 7u);
    EXPECT_EQ(Column(r, "ID_LOTE_ENTRADA"), "10,11,12,13,14,15,16");
    // Product 5 has an EAN-13 for the company; product 6 only an EAN-14, so its bar code.
    EXPECT_EQ(At(r, 0, "CODIGO_PRODUTO"), "7891234501005");
    EXPECT_EQ(At(r, 2, "CODIGO_PRODUTO"), "7890000001006");
    EXPECT_EQ(At(r, 5, "NOME_PRODUTO"), "CARNE BOVINA CONGELADA - ");  // 25 characters
    EXPECT_EQ(At(r, 0, "PESO_LIQUIDO_PRODUTO"), "564.825");
    EXPECT_EQ(At(r, 0, "DATA_DESOSSA"), "2024-02-26 07:30:00 UTC");
    EXPECT_EQ(At(r, 0, "INT"), "2024-02-24 UTC");
    EXPECT_EQ(At(r, 0, "LOTE_DESOSSA"), "D240226");
    EXPECT_EQ(At(r, 0, "NUMERO_PEDIDO"), "2");
    EXPECT_EQ(At(r, 0, "NUMERO_NOTA"), "50002");
    EXPECT_EQ(At(r, 0, "CNPJ_DESTINO"), "64727286000194");
    EXPECT_EQ(At(r, 0, "CODIGO_ARQUIVO") + QLatin1Char(' ') + At(r, 0, "PALETE") + QLatin1Char(' ') + At(r, 0, "ID_TABELA_PCP"), "2 3101 9001");
    EXPECT_EQ(At(r, 0, "ID_CAIXA"), At(r, 0, "NUMERO_CAIXA"));
    // The box received whole from another plant has no boning here: empty dates.
    EXPECT_EQ(At(r, 6, "DATA_DESOSSA") + At(r, 6, "INT") + At(r, 6, "LOTE_DESOSSA"), "");
    EXPECT_EQ(Column(r, "QTDE_REG"), "7,7,7,7,7,7,7");

    // Order 3's invoice is not issued; order 4's customer is not under traceability.
    EXPECT_TRUE(Run(services::SqlCaixasSafeTrace, {{"SEQUENCIAL_PEDIDO", num(3)}}).rows.empty());
    EXPECT_TRUE(Run(services::SqlCaixasSafeTrace, {{"SEQUENCIAL_PEDIDO", num(4)}}).rows.empty());

    // Weights over a thousand carry the group separator; long box numbers are cut at 15.
    Exec(QStringLiteral("UPDATE TORQA_PCP.LOTE_ENTRADA SET PESO_LIQUIDO = 1234.5, NUMERO_CAIXA = '12345678901234567890' WHERE ID_LOTE_ENTRADA = 10"));
    r = Run(services::SqlCaixasSafeTrace, {{"SEQUENCIAL_PEDIDO", num(2)}});
    EXPECT_EQ(At(r, 0, "PESO_LIQUIDO_PRODUTO"), "1,234.500");
    EXPECT_EQ(At(r, 0, "ID_CAIXA"), "123456789012345");
}

TEST_F(ExportQueries, AnimalsBehindBonedBoxesTakeTheConditionsCallersAdd) {
    // As a caller would, in a fixed order.
    const QString ordem = QStringLiteral(" ORDER BY Q.ID_QUARTO_CARCACA");
    ora::ResultSet r = Run(services::SqlAnimaisSafeTrace + ordem);
    ASSERT_EQ(r.rows.size(), 2u);  // the boning weighing with a slaughter record elsewhere is left out
    EXPECT_EQ(Column(r, "NOME_QUARTO"), "TRASEIRO,DIANTEIRO");
    EXPECT_EQ(Column(r, "PESO_CARCACA_QUENTE"), "142.350,139.875");
    // The forequarter was also boned into a box of order 4: its smallest cut is box 10.
    EXPECT_EQ(Column(r, "NUMERO_PEDIDO"), "9001,9001");
    EXPECT_EQ(Column(r, "DATA_DESOSSA"), "2024-02-26 09:15:00 UTC,2024-02-26 09:40:00 UTC");
    EXPECT_EQ(At(r, 0, "DATA_ABATE"), "2024-02-24 06:30:00 UTC");
    EXPECT_EQ(At(r, 0, "LOTE_ABATE") + QLatin1Char(' ') + At(r, 0, "SEQUENCIAL_ABATE_LOTE") + QLatin1Char(' ') + At(r, 0, "SEXO") +
                  QLatin1Char(' ') + At(r, 0, "QTDE_DENTES") + QLatin1Char(' ') + At(r, 0, "ACABAMENTO"),
              "A240224 17 M 4 MEDIANA");
    EXPECT_EQ(At(r, 0, "CNPJ_FRIGORIFICO"), "41720355000132");
    EXPECT_EQ(At(r, 0, "MUNICIPIO_FRIGORIFICO") + QLatin1Char('/') + At(r, 0, "UF_FRIGORIFICO"), "Campo Grande/MS");
    // The property has no CNPJ of its own: its owner's name and CPF.
    EXPECT_EQ(At(r, 0, "NOME_PROPRIEDADE"), "Fazenda Boa Esperança");
    EXPECT_EQ(At(r, 0, "RAZAO_SOCIAL_PROPRIEDADE"), "Joaquim Ferreira Lopes");
    EXPECT_EQ(At(r, 0, "CNPJ_PROPRIEDADE"), "40211783652");
    EXPECT_EQ(At(r, 0, "MUNICIPIO_PROPRIEDADE") + QLatin1Char('/') + At(r, 0, "UF_PROPRIEDADE"), "Ribas do Rio Pardo/MS");
    EXPECT_EQ(At(r, 0, "NF_PROPRIEDADE") + QLatin1Char(' ') + At(r, 0, "GTA"), "1201 55020");  // the highest of each
    EXPECT_EQ(At(r, 0, "TIPO_PROTEINA"), "BOVINO");
    EXPECT_EQ(At(r, 0, "SIF_DESOSSA"), "1234");

    // Conditions callers add bind their values.
    r = Run(services::SqlAnimaisSafeTrace + QStringLiteral(" AND Q.NOME_QUARTO = :NOME_QUARTO"), {{"NOME_QUARTO", text("DIANTEIRO")}});
    EXPECT_EQ(Column(r, "BANDA"), "B");
    r = Run(services::SqlAnimaisSafeTrace + QStringLiteral(" AND PD.DATA_DESOSSA BETWEEN :INICIO AND :FIM"),
            {{"INICIO", Variant::FromDate(base::EncodeDate(2024, 2, 27))}, {"FIM", Variant::FromDate(base::EncodeDate(2024, 2, 28))}});
    EXPECT_TRUE(r.rows.empty());
    // A property with a CNPJ of its own reports itself.
    Exec(QStringLiteral("UPDATE TORQA_PEC.PROPRIEDADE_RURAL SET CNPJ = '12.345.678/0001-95'"));
    r = Run(services::SqlAnimaisSafeTrace + ordem);
    EXPECT_EQ(At(r, 0, "RAZAO_SOCIAL_PROPRIEDADE") + QLatin1Char(' ') + At(r, 0, "CNPJ_PROPRIEDADE"), "Fazenda Boa Esperança 12345678000195");
}

TEST_F(ExportQueries, RawMaterialSlaughterRecordsAndDatabaseLinks) {
    const int caixaPedido4 = int(db_->scalar(QStringLiteral(
        "SELECT MIN(L.ID_LOTE_ENTRADA) FROM TORQA_PCP.LOTE_ENTRADA L, TORQA_VEN.ITEM_PEDIDO_LOTE IL, TORQA_VEN.ITEM_PEDIDO I "
        "WHERE IL.ID_ITEM_PEDIDO_LOTE = L.ID_ITEM_PEDIDO_LOTE AND I.SEQUENCIAL_ITEM_PEDIDO = IL.SEQUENCIAL_ITEM_PEDIDO "
        "AND I.SEQUENCIAL_PEDIDO = 4")).toInt());
    struct Case {
        int lote;
        const char* materiaPrima;
    };
    const Case cases[] = {
        {10, "2024-02-24 UTC 1234"},  // boned here: its production order
        {16, "2024-02-25 UTC 2345"},  // received: the reception item
        {caixaPedido4, " 1234"},      // a production order without slaughter date: empty
        {999999, ""},
    };
    for (const Case& c : cases) {
        const ora::ResultSet r = Run(services::SqlIntMateriaPrimaSafeTrace, {{"ID_LOTE_ENTRADA", num(c.lote)}});
        EXPECT_EQ(r.rows.empty() ? QString() : At(r, 0, "INT_MATERIA_PRIMA") + QLatin1Char(' ') + At(r, 0, "SIF"), c.materiaPrima) << c.lote;
    }

    EXPECT_EQ(Column(Run(services::SqlQtdeAbateSafeTrace), "QTDE"), "1");
    for (const auto& [empresa, qtde] : {std::pair{2, "1"}, std::pair{1, "0"}})
        EXPECT_EQ(Column(Run(services::SqlQtdeAbateSafeTrace + QStringLiteral(" AND RA.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                             {{"CODIGO_EMPRESA", num(empresa)}}),
                         "QTDE"),
                  qtde);

    // Order 2: a quarter received from Dourados, and one slaughtered in Anápolis; the own plant
    // has no link.
    EXPECT_EQ(Column(Run(services::SqlDbLinkSafeTrace, {{"SEQUENCIAL_PEDIDO", num(2)}}), "dblink"), "FRIG_ANAPOLIS,UNID_DOURADOS");
    EXPECT_EQ(Column(Run(services::SqlDbLinkSafeTrace, {{"SEQUENCIAL_PEDIDO", num(4)}}), "dblink"), "");
}

}  // namespace
