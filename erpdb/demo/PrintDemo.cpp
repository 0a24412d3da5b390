#include "erpdb/demo/PrintDemo.h"

#include "erpdb/demo/DemoGenerator.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/db/engine/Session.h"

#include <QString>

#include <algorithm>
#include <iterator>
#include <vector>

namespace erpdb::demo {

using base::Variant;

namespace {

struct Product {
    const char* codigo;
    const char* descricao;
    int comestivel;
    const char* natureza;
    double pesoVolume;  // kilograms per package
    int diasValidade;
};

const Product kProducts[] = {
    {"1001", "CARNE BOVINA CONGELADA - DIANTEIRO COM OSSO", 1, "PEÇAS", 48.5, 365},
    {"1002", "CONTRAFILÉ BOVINO RESFRIADO EMBALADO A VÁCUO", 1, "CAIXAS", 22.0, 60},
    {"1003", "PICANHA BOVINA RESFRIADA", 1, "CAIXAS", 18.0, 60},
    {"1004", "COSTELA BOVINA CONGELADA", 1, "CAIXAS", 25.0, 365},
    {"1005", "FÍGADO BOVINO CONGELADO", 1, "CAIXAS", 20.0, 365},
    {"1006", "MIÚDOS BOVINOS CONGELADOS", 1, "CAIXAS", 20.0, 365},
    {"2001", "SEBO BOVINO INDUSTRIAL", 0, "SACOS", 50.0, 180},
    {"2002", "FARINHA DE CARNE E OSSOS", 0, "SACOS", 40.0, 180},
    {"2003", "COURO BOVINO SALGADO", 0, "FARDOS", 30.0, 90},
};
constexpr int kEdible = 6;  // the first six are edible

const char* const kPlatePrefixes[] = {"QAB", "RKD", "NXT", "HPM", "OMS"};

Variant text(const QString& s) { return Variant::FromText(s); }
Variant num(double v) { return Variant::FromFloat(v); }

Variant nextval(ora::Session& s, const char* sequence) {
    return s.execute(QStringLiteral("SELECT %1.NEXTVAL FROM DUAL").arg(QLatin1String(sequence))).resultSet.rows.at(0).at(0);
}

void insert(ora::Session& s, const QString& sql, const std::vector<std::pair<const char*, Variant>>& values) {
    ora::Binds b;
    for (const auto& [name, v] : values)
        b.set(QString::fromLatin1(name), v);
    s.execute(sql, b);
}

}  // namespace

PrintDemoSummary createPrintDemo(ora::Session& s, uint64_t seed, int loadLists, int clients) {
    DemoRandom rng(seed ^ 0x5052494E54ull);  // "PRINT": a stream of its own
    PrintDemoSummary summary;

    for (int i = 0; i < int(std::size(kProducts)); ++i) {
        const Product& p = kProducts[i];
        insert(s,
               QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, "
                              "COMESTIVEL, NATUREZA_VOLUME, EMBALAGEM, PESO_LIQUIDO, DIAS_VALIDADE) VALUES "
                              "(TORQA_VEN.SQ_PRODUTO.NEXTVAL, :CODIGO, :DESCRICAO, 'KG', :COMESTIVEL, :NATUREZA, "
                              ":EMBALAGEM, :PESO, :DIAS)"),
               {{"CODIGO", text(QString::fromLatin1(p.codigo))},
                {"DESCRICAO", text(QString::fromUtf8(p.descricao))},
                {"COMESTIVEL", num(p.comestivel)},
                {"NATUREZA", text(QString::fromUtf8(p.natureza))},
                {"EMBALAGEM", text(p.comestivel ? QStringLiteral("CAIXA DE PAPELÃO") : QStringLiteral("SACARIA"))},
                {"PESO", num(p.pesoVolume)},
                {"DIAS", num(p.diasValidade)}});
        ++summary.products;
    }
    for (int empresa : {1, 2})
        insert(s,
               QStringLiteral("INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_DADOS_CERTIFICADO, "
                              "SOMA_FRETE_NOTA) VALUES (:EMPRESA, :IMPRIME, 0)"),
               {{"EMPRESA", num(empresa)}, {"IMPRIME", num(empresa == 1 ? 1 : 0)}});

    // The company whose legal name the special-sender rule of the individual layouts prints
    // (setting Printing/CodigoEmpresaRemetente, 3); not an active plant.
    insert(s,
           QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CIDADE, UF, ATIVA) "
                          "VALUES (3, :RAZAO, :FANTASIA, 'Campo Grande', 'MS', 0)"),
           {{"RAZAO", text(QStringLiteral("Comercial Remetente Exemplo Ltda."))}, {"FANTASIA", text(QStringLiteral("Remetente Exemplo"))}});
    // The certificate composition of the ribs: its own description, the packages as they are
    // and 92% of the weight.
    insert(s,
           QStringLiteral("INSERT INTO TORQA_VEN.COMPOSICAO_CERTIFICADO (SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PERCENTUAL) "
                          "SELECT SEQUENCIAL_PRODUTO, :DESCRICAO, 0, 92 FROM TORQA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '1004'"),
           {{"DESCRICAO", text(QStringLiteral("COSTELA BOVINA CONGELADA (CARNE)"))}});

    const base::TDateTime firstDay = base::EncodeDate(2024, 3, 4);
    int numeroNota = 50000;
    for (int k = 1; k <= loadLists; ++k) {
        const int empresa = 1;
        const int sif = 1234;  // the SIF of company 1 in the company step
        const base::TDateTime saida = firstDay + (k - 1);
        const Variant romaneio = nextval(s, "TORQA_VEN.SQ_ROMANEIO");
        const QString placa = QStringLiteral("%1%2%3%4")
                                  .arg(QLatin1String(rng.pick(kPlatePrefixes)))
                                  .arg(rng.below(10))
                                  .arg(QChar(u'A' + rng.below(26)))
                                  .arg(10 + rng.below(90));
        insert(s,
               QStringLiteral("INSERT INTO TORQA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA_SAIDA, "
                              "PLACA_VEICULO, PLACA_CARRETA, NUMERO_LACRE, HORA_LACRE, MOTORISTA, LIBERADO, EXPEDIDO, "
                              "CODIGO_VEICULO) "
                              "VALUES (:ID, :EMPRESA, :SAIDA, :PLACA, :CARRETA, :LACRE, :HORA, :MOTORISTA, 1, 1, "
                              "1)"),  // the first truck of the fleet (TORQA_FRO.EQUIPAMENTO, sales setup)
               {{"ID", romaneio},
                {"EMPRESA", num(empresa)},
                {"SAIDA", Variant::FromDate(saida)},
                {"PLACA", text(placa)},
                {"CARRETA", k % 2 ? Variant() : text(placa.left(3) + QStringLiteral("9Z99"))},
                {"LACRE", text(QStringLiteral("LC-%1").arg(100000 + rng.below(900000)))},
                {"HORA", text(QStringLiteral("%1:%2").arg(5 + rng.below(14), 2, 10, QLatin1Char('0')).arg(rng.below(4) * 15, 2, 10, QLatin1Char('0')))},
                {"MOTORISTA", text(QStringLiteral("Motorista Exemplo %1").arg(k))}});
        ++summary.loadLists;

        for (int o = 1; o <= 2; ++o) {
            const Variant pedido = nextval(s, "TORQA_VEN.SQ_PEDIDO");
            const int cliente = 1001 + rng.below(clients > 0 ? clients : 1);
            insert(s,
                   QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                  "SEQUENCIAL_CATEGORIA_PEDIDO, DATA_EMISSAO, DATA_SAIDA, SEQUENCIAL_ROMANEIO, "
                                  "ORDEM_CARREGAMENTO, FECHADO, OBSERVACAO_CERTIFICADO) VALUES (:ID, :EMPRESA, :CLIENTE, "
                                  "1, :DATA, :SAIDA, :ROMANEIO, :ORDEM, 1, :OBS)"),
                   {{"ID", pedido},
                    {"EMPRESA", num(empresa)},
                    {"CLIENTE", num(cliente)},
                    {"DATA", Variant::FromDate(saida - 3)},
                    {"SAIDA", Variant::FromDate(saida)},
                    {"ROMANEIO", romaneio},
                    {"ORDEM", num(o)},
                    {"OBS", text(QStringLiteral("PRODUÇÃO DE %1 A %2")
                                     .arg(base::FormatDateTime(QStringLiteral("dd/mm/yyyy"), saida - 10), base::FormatDateTime(QStringLiteral("dd/mm/yyyy"), saida - 5)))}});
            ++summary.orders;

            // The products of the order: edible, inedible or mixed by load list.
            const int items = 2 + rng.below(3);
            std::vector<int> chosen;
            const int all = int(std::size(kProducts));
            const int from = k == 2 ? kEdible : 0;
            const int to = k == 1 ? kEdible : all;
            for (int i = 0; i < items && i < to - from; ++i) {
                int p = from + rng.below(to - from);
                while (std::find(chosen.begin(), chosen.end(), p) != chosen.end())
                    p = from + (p - from + 1) % (to - from);
                chosen.push_back(p);
            }
            const bool invoiced = !(k == loadLists && o == 2);
            Variant nota;
            if (invoiced) {
                nota = nextval(s, "TORQA_MAT.SQ_NOTA_SAIDA");
                insert(s,
                       QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
                                      "SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, NOTA_SAIDA, SERIE, "
                                      "DATA_EMISSAO, SITUACAO) "
                                      "VALUES (:ID, :EMPRESA, :PEDIDO, :CLIENTE, :ROMANEIO, :NUMERO, '1', :DATA, :SITUACAO)"),
                       {{"ID", nota},
                        {"ROMANEIO", romaneio},
                        // The first order of a load list is generated ("G"), the second issued ("I").
                        {"SITUACAO", text(o == 1 ? QStringLiteral("G") : QStringLiteral("I"))},
                        {"EMPRESA", num(empresa)},
                        {"PEDIDO", pedido},
                        {"CLIENTE", num(cliente)},
                        {"NUMERO", num(++numeroNota)},
                        {"DATA", Variant::FromDate(saida)}});
                // An earlier invoice of the load's second order, cancelled before it left:
                // documents leave it out.
                if (k == 1 && o == 2)
                    insert(s,
                           QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
                                          "SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, NOTA_SAIDA, SERIE, "
                                          "DATA_EMISSAO, SITUACAO) VALUES (TORQA_MAT.SQ_NOTA_SAIDA.NEXTVAL, :EMPRESA, "
                                          ":PEDIDO, :CLIENTE, :ROMANEIO, 49999, '1', :DATA, 'C')"),
                           {{"EMPRESA", num(empresa)},
                            {"PEDIDO", pedido},
                            {"CLIENTE", num(cliente)},
                            {"ROMANEIO", romaneio},
                            {"DATA", Variant::FromDate(saida - 1)}});
            }
            for (int p : chosen) {
                const Product& prod = kProducts[p];
                const int volumes = 5 + rng.below(60);
                const double peso = volumes * prod.pesoVolume + rng.below(1000) / 100.0;
                const Variant item = nextval(s, "TORQA_VEN.SQ_ITEM_PEDIDO");
                insert(s,
                       QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                                      "SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL, QUANTIDADE_PESO, "
                                      "VALOR_UNITARIO, EXPEDIDO, QUANTIDADE_EXPEDIDO) VALUES (:ID, :PEDIDO, :PRODUTO, "
                                      ":QTD, :QTD, :PESO, :VALOR, 1, :QTD)"),
                       {{"ID", item},
                        {"PEDIDO", pedido},
                        {"PRODUTO", num(p + 1)},
                        {"QTD", num(volumes)},
                        {"PESO", num(peso)},
                        {"VALOR", num(prod.comestivel ? 18.5 + rng.below(200) / 10.0 : 2.0 + rng.below(30) / 10.0)}});
                if (invoiced)
                    insert(s,
                           QStringLiteral("INSERT INTO TORQA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA, "
                                          "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES "
                                          "(TORQA_VEN.SQ_ITEM_SAIDA_PRODUTO.NEXTVAL, :NOTA, :PRODUTO, :QTD, :PESO)"),
                           {{"NOTA", nota}, {"PRODUTO", num(p + 1)}, {"QTD", num(volumes)}, {"PESO", num(peso)}});
                // One to three batches; now and then one bought from another plant.
                const int batches = 1 + rng.below(3);
                for (int b = 0; b < batches; ++b) {
                    const Variant ipl = nextval(s, "TORQA_VEN.SQ_ITEM_PEDIDO_LOTE");
                    insert(s,
                           QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, "
                                          "SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE, PESO) VALUES (:ID, :ITEM, :QTD, :PESO)"),
                           {{"ID", ipl}, {"ITEM", item}, {"QTD", num(volumes)}, {"PESO", num(peso / batches)}});
                    const bool outside = rng.below(5) == 0;
                    const base::TDateTime producao = saida - 5 - rng.below(10);
                    insert(s,
                           QStringLiteral("INSERT INTO TORQA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, "
                                          "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, CODIGO_SIF, DATA_PRODUCAO, DATA_VALIDADE, "
                                          "PESO_LIQUIDO, TARA, EXPEDIDO, CANCELADO) VALUES (TORQA_PCP.SQ_LOTE_ENTRADA.NEXTVAL, "
                                          ":IPL, :PRODUTO, :CAIXA, :SIF, :PRODUCAO, :VALIDADE, :PESO, 0.8, 1, 0)"),
                           {{"IPL", ipl},
                            {"PRODUTO", num(p + 1)},
                            {"CAIXA", text(QStringLiteral("%1").arg(700000000 + rng.below(99999999)))},
                            {"SIF", text(QString::number(outside ? 4321 : sif))},
                            {"PRODUCAO", Variant::FromDate(producao)},
                            {"VALIDADE", Variant::FromDate(producao + prod.diasValidade)},
                            {"PESO", num(peso / batches)}});
                    ++summary.batches;
                }
            }
        }
    }
    return summary;
}

}  // namespace erpdb::demo
