#include "erpdb/demo/MonitoramentoDemo.h"

#include "platform/base/DateTime.h"
#include "platform/base/Variant.h"
#include "platform/db/engine/Session.h"

#include <QString>

#include <utility>
#include <vector>

namespace erpdb::demo {

using base::Variant;

namespace {

Variant text(const QString& s) { return Variant::FromText(s); }
Variant num(double v) { return Variant::FromFloat(v); }
Variant day(int y, int m, int d, int h = 0, int mi = 0) {
    return Variant::FromDate(base::EncodeDate(y, m, d) + (h * 60 + mi) / 1440.0);
}

class Step {
public:
    explicit Step(ora::Session& s) : s_(s) {}

    ora::ExecResult exec(const QString& sql, const std::vector<std::pair<const char*, Variant>>& values = {}) {
        ora::Binds b;
        for (const auto& [name, v] : values)
            b.set(QString::fromLatin1(name), v);
        return s_.execute(sql, b);
    }
    Variant scalar(const QString& sql, const std::vector<std::pair<const char*, Variant>>& values = {}) {
        const ora::ExecResult r = exec(sql, values);
        return r.resultSet.rows.empty() ? Variant() : r.resultSet.rows.at(0).at(0);
    }
    // The next free key of a table (the demo takes keys itself; sequences move past them at the end).
    int next(const char* table, const char* column) {
        return int(scalar(QStringLiteral("SELECT NVL(MAX(%1), 0) + 1 FROM %2").arg(QLatin1String(column), QLatin1String(table))).toInt());
    }
    std::vector<int> keys(const QString& sql, const std::vector<std::pair<const char*, Variant>>& values = {}) {
        std::vector<int> out;
        for (const auto& row : exec(sql, values).resultSet.rows)
            out.push_back(int(row.at(0).toInt()));
        return out;
    }

private:
    ora::Session& s_;
};

// The boxes of an order, in key order.
const QString kBoxesOfOrder = QStringLiteral(
    "SELECT L.ID_LOTE_ENTRADA FROM TORQA_PCP.LOTE_ENTRADA L, TORQA_VEN.ITEM_PEDIDO_LOTE IL, TORQA_VEN.ITEM_PEDIDO I "
    "WHERE IL.ID_ITEM_PEDIDO_LOTE = L.ID_ITEM_PEDIDO_LOTE AND I.SEQUENCIAL_ITEM_PEDIDO = IL.SEQUENCIAL_ITEM_PEDIDO "
    "AND I.SEQUENCIAL_PEDIDO = :PEDIDO ORDER BY L.ID_LOTE_ENTRADA");

}  // namespace

int createMonitoramentoDemo(ora::Session& session) {
    Step s(session);
    // Orders 2 and 4 are the issued invoices of the printed load lists 1 and 2.
    if (s.scalar(QStringLiteral("SELECT COUNT(*) FROM TORQA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO IN (2, 4) AND SITUACAO = 'I'"))
            .toInt() != 2)
        return 0;
    const std::vector<int> boxes2 = s.keys(kBoxesOfOrder, {{"PEDIDO", num(2)}});
    const std::vector<int> boxes4 = s.keys(kBoxesOfOrder, {{"PEDIDO", num(4)}});
    if (boxes2.size() < 2 || boxes4.empty())
        return 0;

    // The company's settings of both services (no service password in the demo).
    s.exec(QStringLiteral(
        "UPDATE TORQA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, WEB_SERVICE_HOST = 'monitoramento.example', "
        "WEB_SERVICE_URL = 'https://monitoramento.example/SiviraFull/WebService.asmx', WEB_SERVICE_USUARIO = 'valedocapim', "
        "CAMINHO_EXPORTACAO_XML = '/var/lib/erp/monitoramento', CODIGO_CANCELAMENTO = '99', TIPO_MONITORAMENTO = 2, "
        "LAYOUT_INTEGRACAO = 1, ID_CLIENTE_MONITORAMENTO = 5173, ID_COOPERATIVA_MONITORAMENTO = 12, ID_TRANSP_MONITORAMENTO = 88, "
        "TEMPERATURA_MAXIMA = -12, TEMPERATURA_MINIMA = -18, INTEGRA_SAFE_TRACE = 1, HOST_SAFE_TRACE = 'safetrace.example', "
        "URL_SAFE_TRACE = 'https://safetrace.example/LeitorCarnesWS', USUARIO_SAFE_TRACE = 'valedocapim', "
        "DESTINATARIO_SAFE_TRACE = 'SAFETRACE-BR', ID_AUTO_TEXTO_SAFE_TRACE = 3 WHERE CODIGO_EMPRESA = 1"));

    // Cities and the postal codes of the two plants.
    const int cidade = s.next("TORQA_FIN.CIDADE", "ID_CIDADE");
    const struct {
        const char* nome;
        const char* uf;
        int ibge;
    } cities[] = {{"Campo Grande", "MS", 5002704}, {"Anápolis", "GO", 5201108}, {"Ribas do Rio Pardo", "MS", 5007208}};
    for (int i = 0; i < 3; ++i)
        s.exec(QStringLiteral("INSERT INTO TORQA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (:ID, :NOME, :UF, :IBGE)"),
               {{"ID", num(cidade + i)}, {"NOME", text(QString::fromUtf8(cities[i].nome))}, {"UF", text(QString::fromLatin1(cities[i].uf))},
                {"IBGE", num(cities[i].ibge)}});
    for (int empresa : {1, 2})
        s.exec(QStringLiteral("INSERT INTO TORQA_FIN.CEP (CEP, CODIGO_CIDADE, LOGRADOURO, BAIRRO) SELECT E.CEP, :CIDADE, E.ENDERECO, E.BAIRRO "
                              "FROM TORQA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :EMPRESA AND E.CEP IS NOT NULL AND NOT EXISTS "
                              "(SELECT 1 FROM TORQA_FIN.CEP C WHERE C.CEP = E.CEP)"),
               {{"CIDADE", num(cidade + empresa - 1)}, {"EMPRESA", num(empresa)}});

    // The driver (staff, with the phone on the entity) and the cattle owner.
    const int entidade = s.next("TORQA_VEN.ENTIDADE", "ID_ENTIDADE");
    const int codigo = s.next("TORQA_VEN.ENTIDADE", "CODIGO_ENTIDADE");
    const QString insertEntity = QStringLiteral(
        "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, CIDADE, UF, TELEFONE, ATIVA, DATA_CADASTRO) "
        "VALUES (:ID, :CODIGO, :NOME, 'F', :CPF, :CIDADE, 'MS', :FONE, 1, :DATA)");
    s.exec(insertEntity, {{"ID", num(entidade)}, {"CODIGO", num(codigo)}, {"NOME", text(QStringLiteral("Valdir Rocha"))},
                          {"CPF", text(QStringLiteral("318.224.509-10"))}, {"CIDADE", text(QStringLiteral("Campo Grande"))},
                          {"FONE", text(QStringLiteral("(67) 99812-4410"))}, {"DATA", day(2020, 5, 11)}});
    s.exec(insertEntity, {{"ID", num(entidade + 1)}, {"CODIGO", num(codigo + 1)}, {"NOME", text(QStringLiteral("Joaquim Ferreira Lopes"))},
                          {"CPF", text(QStringLiteral("402.117.836-52"))}, {"CIDADE", text(QStringLiteral("Ribas do Rio Pardo"))},
                          {"FONE", text(QStringLiteral("(67) 3238-1190"))}, {"DATA", day(2018, 9, 3)}});
    const int motorista = s.next("TORQA_RH.FUNCIONARIO", "ID_FUNCIONARIO");
    s.exec(QStringLiteral("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, ID_ENTIDADE, ATIVO) VALUES (:ID, 'Valdir Rocha', :ENTIDADE, 1)"),
           {{"ID", num(motorista)}, {"ENTIDADE", num(entidade)}});

    // The master load list: its cargo went on load lists 1 and 2 (transshipment loads).
    const int mestre = s.next("TORQA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO");
    s.exec(QStringLiteral(
               "INSERT INTO TORQA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, PLACA_VEICULO, UF_PLACA, MOTORISTA, "
               "ID_FUNCIONARIO_MOTORISTA, SEQUENCIAL_REGIAO_VENDA, POSSUI_ROMANEIO_TRANSBORDO, TRANSBORDO_CARGA, LIBERADO, EXPEDIDO) "
               "VALUES (:ID, 1, :DATA, :SAIDA, 'RKD4F21', 'MS', 'Valdir Rocha', :MOTORISTA, "
               "(SELECT MIN(SEQUENCIAL_REGIAO_VENDA) FROM TORQA_FIN.REGIAO_VENDA), 1, 0, 1, 1)"),
           {{"ID", num(mestre)}, {"DATA", day(2024, 3, 3)}, {"SAIDA", day(2024, 3, 4)}, {"MOTORISTA", num(motorista)}});
    s.exec(QStringLiteral("UPDATE TORQA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO_MESTRE = :MESTRE, TRANSBORDO_CARGA = 1 "
                          "WHERE SEQUENCIAL_ROMANEIO IN (1, 2)"),
           {{"MESTRE", num(mestre)}});
    const int pesagem = s.next("TORQA_VEN.PESAGEM_ROMANEIO", "ID_PESAGEM_ROMANEIO");
    const QString insertWeighing = QStringLiteral(
        "INSERT INTO TORQA_VEN.PESAGEM_ROMANEIO (ID_PESAGEM_ROMANEIO, SEQUENCIAL_ROMANEIO, DATA_PESAGEM, PESO_BRUTO, PESO_TARA, PESO_LIQUIDO) "
        "VALUES (:ID, :ROMANEIO, :DATA, :BRUTO, 14200, :BRUTO - 14200)");
    s.exec(insertWeighing, {{"ID", num(pesagem)}, {"ROMANEIO", num(mestre)}, {"DATA", day(2024, 3, 4, 5, 40)}, {"BRUTO", num(31250)}});
    s.exec(insertWeighing, {{"ID", num(pesagem + 1)}, {"ROMANEIO", num(mestre)}, {"DATA", day(2024, 3, 4, 6, 5)}, {"BRUTO", num(31480.5)}});

    // Invoices leave on their load list's day, with remarks; delivery places carry a code;
    // the two clients of the issued invoices and their delivery places carry coordinates.
    s.exec(QStringLiteral("UPDATE TORQA_MAT.NOTA_SAIDA N SET DATA_SAIDA = (SELECT R.DATA_SAIDA FROM TORQA_VEN.ROMANEIO R "
                          "WHERE R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO), OBSERVACAO_CORPO = 'MANTER CONGELADO A -18 C', "
                          "OBSERVACAO_ADICIONAL = 'PEDIDO ' || N.SEQUENCIAL_PEDIDO WHERE N.SEQUENCIAL_PEDIDO <= 6"));
    // The printed invoices' totals and unit prices, from their orders and boxes.
    s.exec(QStringLiteral(
        "UPDATE TORQA_MAT.NOTA_SAIDA N SET VALOR_TOTAL = (SELECT P.VALOR_TOTAL FROM TORQA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO), "
        "PESO_LIQUIDO = (SELECT SUM(I.PESO) FROM TORQA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA), "
        "PESO_BRUTO = (SELECT SUM(L.PESO_LIQUIDO + NVL(L.TARA, 0)) FROM TORQA_VEN.ITEM_PEDIDO IP, TORQA_VEN.ITEM_PEDIDO_LOTE IL, "
        "TORQA_PCP.LOTE_ENTRADA L WHERE IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO "
        "AND L.ID_ITEM_PEDIDO_LOTE = IL.ID_ITEM_PEDIDO_LOTE) "
        "WHERE N.SEQUENCIAL_PEDIDO <= 6 AND N.SITUACAO <> 'C' AND N.VALOR_TOTAL IS NULL"));
    s.exec(QStringLiteral(
        "UPDATE TORQA_VEN.ITEM_SAIDA_PRODUTO I SET VALOR_UNITARIO = (SELECT MIN(IP.VALOR_UNITARIO) FROM TORQA_MAT.NOTA_SAIDA N, "
        "TORQA_VEN.ITEM_PEDIDO IP WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO "
        "AND IP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) WHERE I.VALOR_UNITARIO IS NULL AND I.SEQUENCIAL_NOTA_SAIDA IN "
        "(SELECT SEQUENCIAL_NOTA_SAIDA FROM TORQA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO <= 6)"));
    s.exec(QStringLiteral("UPDATE TORQA_FIN.LOCAL_ENTREGA SET CODIGO_LOCAL_ENTREGA = 'LE' || LPAD(SEQUENCIAL_LOCAL_ENTREGA, 5, '0')"));
    s.exec(QStringLiteral("UPDATE TORQA_FIN.CLIENTE SET LATITUDE = -20.4697, LONGITUDE = -54.6201 WHERE CODIGO_CLIENTE = "
                          "(SELECT CODIGO_CLIENTE FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2)"));
    const QString placeOf = QStringLiteral(
        "UPDATE TORQA_FIN.LOCAL_ENTREGA SET LATITUDE = :LATITUDE, LONGITUDE = :LONGITUDE WHERE SEQUENCIAL_LOCAL_ENTREGA = "
        "(SELECT SEQUENCIAL_LOCAL_ENTREGA FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO)");
    s.exec(placeOf, {{"LATITUDE", num(-19.9191)}, {"LONGITUDE", num(-43.9386)}, {"PEDIDO", num(2)}});
    s.exec(placeOf, {{"LATITUDE", num(-22.221)}, {"LONGITUDE", num(-54.8056)}, {"PEDIDO", num(4)}});
    // The representatives' e-mail and phone, on their entities.
    s.exec(QStringLiteral("UPDATE TORQA_VEN.ENTIDADE SET EMAIL = 'vendas' || CODIGO_ENTIDADE || '@valedocapim.example', "
                          "TELEFONE = '(67) 3301-' || LPAD(CODIGO_ENTIDADE, 4, '0') WHERE EMAIL IS NULL AND ID_ENTIDADE IN "
                          "(SELECT ID_ENTIDADE FROM TORQA_FIN.REPRESENTANTE)"));
    // Only the client of order 2 is under traceability.
    s.exec(QStringLiteral("UPDATE TORQA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1 WHERE CODIGO_CLIENTE = "
                          "(SELECT CODIGO_CLIENTE FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2)"));

    // Bar codes of the printed products; the odd ones have an EAN-13 for company 1 (the even
    // ones an EAN-14, which the traceability file does not take).
    s.exec(QStringLiteral("UPDATE TORQA_VEN.PRODUTO SET CODIGO_BARRA = '789000' || LPAD(CODIGO_PRODUTO, 7, '0') WHERE SEQUENCIAL_PRODUTO <= 9"));
    const int ean = s.next("TORQA_VEN.PRODUTO_EAN", "ID_PRODUTO_EAN");
    s.exec(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO_EAN (ID_PRODUTO_EAN, SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, PADRAO, EAN) "
                          "SELECT :BASE + SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO, 1, DECODE(MOD(SEQUENCIAL_PRODUTO, 2), 1, '13', '14'), "
                          "DECODE(MOD(SEQUENCIAL_PRODUTO, 2), 1, '78912345', '178912345') || LPAD(CODIGO_PRODUTO, 5, '0') "
                          "FROM TORQA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO <= 9"),
           {{"BASE", num(ean - 1)}});

    // Plants of the group with the database links of the other two.
    const int unidade = s.next("TORQA.UNIDADE", "CODIGO_UNIDADE");
    const QString insertPlant = QStringLiteral(
        "INSERT INTO TORQA.UNIDADE (CODIGO_UNIDADE, DESCRICAO, CODIGO_EMPRESA, DBLINK) VALUES (:ID, :NOME, :EMPRESA, :LINK)");
    s.exec(insertPlant, {{"ID", num(unidade)}, {"NOME", text(QStringLiteral("Campo Grande"))}, {"EMPRESA", num(1)}, {"LINK", Variant()}});
    s.exec(insertPlant, {{"ID", num(unidade + 1)}, {"NOME", text(QStringLiteral("Anápolis"))}, {"EMPRESA", num(2)}, {"LINK", text(QStringLiteral("FRIG_ANAPOLIS"))}});
    s.exec(insertPlant, {{"ID", num(unidade + 2)}, {"NOME", text(QStringLiteral("Dourados"))}, {"EMPRESA", Variant()}, {"LINK", text(QStringLiteral("UNID_DOURADOS"))}});

    // Production orders of the boxes of orders 2 and 4; the last box of order 2 was received
    // whole from Anápolis; a quarter boned here came from Dourados.
    const int ordem = s.next("TORQA_PCP.ORDEM_PRODUCAO", "ID_ORDEM_PRODUCAO");
    const QString insertOrder = QStringLiteral(
        "INSERT INTO TORQA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, CODIGO_EMPRESA, LOTE, DATA_PRODUCAO, DATA_ABATE, SIF) "
        "VALUES (:ID, 1, :LOTE, :PRODUCAO, :ABATE, 1234)");
    s.exec(insertOrder, {{"ID", num(ordem)}, {"LOTE", text(QStringLiteral("D240226"))}, {"PRODUCAO", day(2024, 2, 26, 7, 30)}, {"ABATE", day(2024, 2, 24)}});
    s.exec(insertOrder, {{"ID", num(ordem + 1)}, {"LOTE", text(QStringLiteral("D240227"))}, {"PRODUCAO", day(2024, 2, 27, 8, 0)}, {"ABATE", Variant()}});
    const int recepcao = s.next("TORQA_PCP.ITEM_RECEPCAO_PRODUTO", "ID_ITEM_RECEPCAO_PRODUTO");
    const QString insertReception = QStringLiteral(
        "INSERT INTO TORQA_PCP.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, DATA_RECEPCAO, DATA_ABATE, SIF) "
        "VALUES (:ID, (SELECT SEQUENCIAL_PRODUTO FROM TORQA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = :LOTE), :RECEPCAO, :ABATE, :SIF)");
    s.exec(insertReception, {{"ID", num(recepcao)}, {"LOTE", num(boxes2.back())}, {"RECEPCAO", day(2024, 2, 28)}, {"ABATE", day(2024, 2, 25)}, {"SIF", num(2345)}});
    s.exec(insertReception, {{"ID", num(recepcao + 1)}, {"LOTE", num(boxes2.front())}, {"RECEPCAO", day(2024, 2, 25)}, {"ABATE", day(2024, 2, 22)}, {"SIF", num(3456)}});
    const int consistencia = s.next("TORQA_PCP.CONSISTENCIA_RECEPCAO_PRODUTO", "ID_CONSISTENCIA_RECEPCAO");
    const QString insertConsistency = QStringLiteral(
        "INSERT INTO TORQA_PCP.CONSISTENCIA_RECEPCAO_PRODUTO (ID_CONSISTENCIA_RECEPCAO, ID_ITEM_RECEPCAO_PRODUTO, CODIGO_UNIDADE) VALUES (:ID, :ITEM, :UNIDADE)");
    s.exec(insertConsistency, {{"ID", num(consistencia)}, {"ITEM", num(recepcao)}, {"UNIDADE", num(unidade + 1)}});
    s.exec(insertConsistency, {{"ID", num(consistencia + 1)}, {"ITEM", num(recepcao + 1)}, {"UNIDADE", num(unidade + 2)}});
    s.exec(insertConsistency, {{"ID", num(consistencia + 2)}, {"ITEM", num(recepcao + 1)}, {"UNIDADE", num(unidade)}});

    const QString updateBox = QStringLiteral(
        "UPDATE TORQA_PCP.LOTE_ENTRADA SET ID_ORDEM_PRODUCAO = :ORDEM, ID_ITEM_RECEPCAO_PRODUTO = :RECEPCAO, ID_TABELA_PCP = :TABELA, "
        "ID_PALLET = :PALLET, PESO_BRUTO_EXPEDICAO = PESO_LIQUIDO + NVL(TARA, 0) WHERE ID_LOTE_ENTRADA = :ID");
    int tabela = 9000;
    for (size_t i = 0; i < boxes2.size(); ++i) {
        const bool received = i + 1 == boxes2.size();
        s.exec(updateBox, {{"ORDEM", received ? Variant() : num(ordem)}, {"RECEPCAO", received ? num(recepcao) : Variant()},
                           {"TABELA", num(++tabela)}, {"PALLET", num(3101)}, {"ID", num(boxes2[i])}});
    }
    for (int box : boxes4)
        s.exec(updateBox, {{"ORDEM", num(ordem + 1)}, {"RECEPCAO", Variant()}, {"TABELA", num(++tabela)}, {"PALLET", num(3102)}, {"ID", num(box)}});

    // One animal of a cattle purchase, slaughtered in company 1, its two sides weighed; the
    // hindquarter of side A and the forequarter of side B were boned into the first box of
    // order 2 (the forequarter also into the first box of order 4).
    const int grupo = s.next("TORQA_PEC.GRUPO_ESPECIE", "ID_GRUPO_ESPECIE");
    s.exec(QStringLiteral("INSERT INTO TORQA_PEC.GRUPO_ESPECIE (ID_GRUPO_ESPECIE, DESCRICAO) VALUES (:ID, 'BOVINO')"), {{"ID", num(grupo)}});
    const int propriedade = s.next("TORQA_PEC.PROPRIEDADE_RURAL", "ID_PROPRIEDADE_RURAL");
    s.exec(QStringLiteral("INSERT INTO TORQA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_PROPRIEDADE, NOME, CNPJ, NIRF, CAR, LATITUDE, LONGITUDE) "
                          "VALUES (:ID, 'P-0042', :NOME, NULL, '41227659', 'MS-5007208-7F3A1C9E24B84D6A', -20.4432, -53.7589)"),
           {{"ID", num(propriedade)}, {"NOME", text(QStringLiteral("Fazenda Boa Esperança"))}});
    const int compra = s.next("TORQA_PEC.PEDIDO_COMPRA_GADO", "ID_PEDIDO_COMPRA_GADO");
    s.exec(QStringLiteral("INSERT INTO TORQA_PEC.PEDIDO_COMPRA_GADO (ID_PEDIDO_COMPRA_GADO, CODIGO_EMPRESA, ID_PROPRIEDADE_RURAL, "
                          "CODIGO_PROPRIETARIO, ID_CIDADE, ID_GRUPO_ESPECIE, DATA_COMPRA) VALUES (:ID, 1, :PROPRIEDADE, :DONO, :CIDADE, :GRUPO, :DATA)"),
           {{"ID", num(compra)}, {"PROPRIEDADE", num(propriedade)}, {"DONO", num(codigo + 1)}, {"CIDADE", num(cidade + 2)},
            {"GRUPO", num(grupo)}, {"DATA", day(2024, 2, 20)}});
    const int nota = s.next("TORQA_PEC.NOTA_PRODUTOR", "ID_NOTA_PRODUTOR");
    const int gta = s.next("TORQA_PEC.GTA", "ID_GTA");
    for (int i = 0; i < 2; ++i) {
        s.exec(QStringLiteral("INSERT INTO TORQA_PEC.NOTA_PRODUTOR (ID_NOTA_PRODUTOR, ID_PEDIDO_COMPRA_GADO, NUMERO_NOTA) VALUES (:ID, :COMPRA, :NUMERO)"),
               {{"ID", num(nota + i)}, {"COMPRA", num(compra)}, {"NUMERO", num(i ? 1187 : 1201)}});
        s.exec(QStringLiteral("INSERT INTO TORQA_PEC.GTA (ID_GTA, ID_PEDIDO_COMPRA_GADO, NUMERO_GTA) VALUES (:ID, :COMPRA, :NUMERO)"),
               {{"ID", num(gta + i)}, {"COMPRA", num(compra)}, {"NUMERO", num(i ? 55020 : 55012)}});
    }
    const int lote = s.next("TORQA_PEC.LOTE_ABATE", "ID_LOTE_ABATE");
    s.exec(QStringLiteral("INSERT INTO TORQA_PEC.LOTE_ABATE (ID_LOTE_ABATE, CODIGO_EMPRESA, NUMERO_LOTE, DATA_ABATE, ID_PEDIDO_COMPRA_GADO) "
                          "VALUES (:ID, 1, 'A240224', :DATA, :COMPRA)"),
           {{"ID", num(lote)}, {"DATA", day(2024, 2, 24, 6, 30)}, {"COMPRA", num(compra)}});
    const int abate = s.next("TORQA_PEC.ABATE", "ID_ABATE");
    s.exec(QStringLiteral("INSERT INTO TORQA_PEC.ABATE (ID_ABATE, ID_LOTE_ABATE, SEQUENCIAL_ABATE_LOTE, SEXO, QTDE_DENTES) VALUES (:ID, :LOTE, 17, 'M', 4)"),
           {{"ID", num(abate)}, {"LOTE", num(lote)}});
    s.exec(QStringLiteral("INSERT INTO TORQA_PEC.PESAGEM_CARCACA (ID_PESAGEM_CARCACA, ID_ABATE, PESO_BANDA_A, PESO_BANDA_B, ACABAMENTO) "
                          "VALUES (:ID, :ABATE, 142.35, 139.875, 'MEDIANA')"),
           {{"ID", num(s.next("TORQA_PEC.PESAGEM_CARCACA", "ID_PESAGEM_CARCACA"))}, {"ABATE", num(abate)}});
    const int quarto = s.next("TORQA_PEC.QUARTO_CARCACA", "ID_QUARTO_CARCACA");
    const QString insertQuarter = QStringLiteral(
        "INSERT INTO TORQA_PEC.QUARTO_CARCACA (ID_QUARTO_CARCACA, ID_ABATE, BANDA, NOME_QUARTO) VALUES (:ID, :ABATE, :BANDA, :NOME)");
    s.exec(insertQuarter, {{"ID", num(quarto)}, {"ABATE", num(abate)}, {"BANDA", text(QStringLiteral("A"))}, {"NOME", text(QStringLiteral("TRASEIRO"))}});
    s.exec(insertQuarter, {{"ID", num(quarto + 1)}, {"ABATE", num(abate)}, {"BANDA", text(QStringLiteral("B"))}, {"NOME", text(QStringLiteral("DIANTEIRO"))}});

    // A slaughter record of Anápolis, behind a quarter received from there.
    const int registro = s.next("TORQA_PEC.REGISTRO_ABATE", "ID_REGISTRO_ABATE");
    s.exec(QStringLiteral("INSERT INTO TORQA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, CODIGO_EMPRESA, DATA_ABATE, ID_ITEM_RECEPCAO_PRODUTO) "
                          "VALUES (:ID, 2, :DATA, :RECEPCAO)"),
           {{"ID", num(registro)}, {"DATA", day(2024, 2, 23)}, {"RECEPCAO", num(recepcao)}});

    const int desossa = s.next("TORQA_PCP.PESAGEM_DESOSSA", "ID_PESAGEM_DESOSSA");
    const QString insertBoning = QStringLiteral(
        "INSERT INTO TORQA_PCP.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_QUARTO_CARCACA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, ID_REGISTRO_ABATE, "
        "ID_ITEM_RECEPCAO_PRODUTO, DATA_DESOSSA) VALUES (:ID, :QUARTO, :ORDEM, :LOTE, :REGISTRO, :RECEPCAO, :DATA)");
    s.exec(insertBoning, {{"ID", num(desossa)}, {"QUARTO", num(quarto)}, {"ORDEM", num(ordem)}, {"LOTE", num(boxes2.front())},
                          {"REGISTRO", Variant()}, {"RECEPCAO", Variant()}, {"DATA", day(2024, 2, 26, 9, 15)}});
    s.exec(insertBoning, {{"ID", num(desossa + 1)}, {"QUARTO", num(quarto + 1)}, {"ORDEM", num(ordem)}, {"LOTE", num(boxes2.front())},
                          {"REGISTRO", Variant()}, {"RECEPCAO", num(recepcao + 1)}, {"DATA", day(2024, 2, 26, 9, 40)}});
    s.exec(insertBoning, {{"ID", num(desossa + 2)}, {"QUARTO", num(quarto + 1)}, {"ORDEM", num(ordem + 1)}, {"LOTE", num(boxes4.front())},
                          {"REGISTRO", Variant()}, {"RECEPCAO", Variant()}, {"DATA", day(2024, 2, 27, 10, 0)}});
    s.exec(insertBoning, {{"ID", num(desossa + 3)}, {"QUARTO", Variant()}, {"ORDEM", num(ordem)}, {"LOTE", num(boxes2.front())},
                          {"REGISTRO", num(registro)}, {"RECEPCAO", num(recepcao)}, {"DATA", day(2024, 2, 26, 11, 5)}});

    // SafeTrace messages: load list 1's was sent, load list 2's is pending.
    const int safetrace = s.next("TORQA_VEN.SAFETRACE", "ID_SAFETRACE");
    const QString insertMessage = QStringLiteral(
        "INSERT INTO TORQA_VEN.SAFETRACE (ID_SAFETRACE, SITUACAO, DATA, SEQUENCIAL_ROMANEIO, DATA_GERACAO) VALUES (:ID, :SITUACAO, :DATA, :ROMANEIO, :DATA)");
    s.exec(insertMessage, {{"ID", num(safetrace)}, {"SITUACAO", text(QStringLiteral("E"))}, {"DATA", day(2024, 3, 1, 15, 20)}, {"ROMANEIO", num(1)}});
    s.exec(insertMessage, {{"ID", num(safetrace + 1)}, {"SITUACAO", text(QStringLiteral("P"))}, {"DATA", day(2024, 3, 6, 10, 0)}, {"ROMANEIO", num(2)}});
    return mestre;
}

}  // namespace erpdb::demo
