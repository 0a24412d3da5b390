#include "erpdb/demo/ReservaDemo.h"

#include "platform/base/Variant.h"
#include "platform/db/engine/Session.h"

#include <vector>

namespace erpdb::demo {

using base::Variant;

namespace {

struct Demo {
    ora::Session& s;
    ora::Rows rows(const QString& sql, const std::vector<std::pair<const char*, Variant>>& binds = {}) {
        ora::Binds b;
        for (const auto& [n, v] : binds) b.set(QString::fromLatin1(n), v);
        return s.execute(sql, b).resultSet.rows;
    }
    double next(const char* column, const char* table) {
        return rows(QStringLiteral("SELECT NVL(MAX(%1), 0) + 1 FROM %2").arg(QLatin1String(column), QLatin1String(table)))
            .at(0)
            .at(0)
            .toFloat();
    }
    void exec(const QString& sql, const std::vector<std::pair<const char*, Variant>>& binds = {}) { rows(sql, binds); }
};

Variant num(double v) { return Variant::FromFloat(v); }
Variant txt(const QString& v) { return Variant::FromText(v); }

}  // namespace

void createReservaDemo(ora::Session& session) {
    Demo d{session};
    const double almoxarifado = d.next("CODIGO_ALMOXARIFADO", "TORQA_MAT.ALMOXARIFADO");
    d.exec(QStringLiteral("INSERT INTO TORQA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) "
                          "VALUES (:A, 1, 'CÂMARAS FRIAS - RESERVAS')"),
           {{"A", num(almoxarifado)}});

    struct Camara {
        const char* codigo;
        const char* descricao;
        int fechada;
        double id = 0;
        std::vector<double> enderecos;
    };
    std::vector<Camara> camaras{{"C01", "CÂMARA 01 - RESFRIADOS", 0, 0, {}},
                                {"C02", "CÂMARA 02 - CONGELADOS", 0, 0, {}},
                                {"SEP", "CÂMARA DE SEPARAÇÃO", 0, 0, {}},
                                {"C09", "CÂMARA 09 - MANUTENÇÃO", 1, 0, {}}};
    for (Camara& c : camaras) {
        c.id = d.next("ID_CAMARA", "TORQA_MAT.CAMARA");
        d.exec(QStringLiteral("INSERT INTO TORQA_MAT.CAMARA (ID_CAMARA, DESCRICAO, CODIGO, NAO_DISPONIVEL_VENDA) "
                              "VALUES (:ID, :D, :C, :F)"),
               {{"ID", num(c.id)}, {"D", txt(QString::fromUtf8(c.descricao))}, {"C", txt(QString::fromLatin1(c.codigo))},
                {"F", num(c.fechada)}});
        for (int rua = 1; rua <= 3; ++rua) {
            const double e = d.next("ID_ENDERECO_ALMOXARIFADO", "TORQA_MAT.ENDERECO_ALMOXARIFADO");
            d.exec(QStringLiteral("INSERT INTO TORQA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, ID_CAMARA, "
                                  "DESCRICAO, CODIGO_ALMOXARIFADO) VALUES (:ID, :C, :D, :A)"),
                   {{"ID", num(e)},
                    {"C", num(c.id)},
                    {"D", txt(QStringLiteral("%1 - RUA %2 - NÍVEL 1").arg(QLatin1String(c.codigo)).arg(rua))},
                    {"A", num(almoxarifado)}});
            c.enderecos.push_back(e);
        }
    }
    d.exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET ID_CAMARA_SEPARACAO = :C WHERE CODIGO_EMPRESA = 1"),
           {{"C", num(camaras[2].id)}});

    const ora::Rows produtos = d.rows(QStringLiteral(
        "SELECT SEQUENCIAL_PRODUTO, CODIGO_PRODUTO FROM TORQA_VEN.PRODUTO WHERE NVL(PRINCIPAL, 1) = 1 "
        "ORDER BY SEQUENCIAL_PRODUTO"));
    const QString palete = QStringLiteral(
        "INSERT INTO TORQA_PCP.PALLET (ID_PALLET, SEQUENCIAL_PRODUTO, ID_ENDERECO_ALMOXARIFADO, QUANTIDADE, SITUACAO) "
        "VALUES (:ID, :P, :E, 6, :S)");
    const QString caixa = QStringLiteral(
        "INSERT INTO TORQA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, DATA_PRODUCAO, "
        "DATA_VALIDADE, PESO_LIQUIDO, TARA, EXPEDIDO, CANCELADO, ID_PALLET, QUANTIDADE) "
        "VALUES (:ID, :P, :N, TO_DATE('01/11/2025', 'DD/MM/YYYY') + :DIA, TO_DATE('01/11/2025', 'DD/MM/YYYY') + :DIA + 120, "
        "20, 0.5, 0, 0, :PALLET, 1)");
    for (const auto& produto : produtos) {
        const Variant sequencial = produto[0];
        const QString codigo = produto[1].toString();
        // three pallets in the two cold rooms (the last in inventory), one in the picking room
        const double enderecos[] = {camaras[0].enderecos[0], camaras[0].enderecos[1], camaras[1].enderecos[0],
                                    camaras[2].enderecos[0]};
        const char* situacoes[] = {"C", "C", "I", "C"};
        for (int n = 0; n < 4; ++n) {
            const double pallet = d.next("ID_PALLET", "TORQA_PCP.PALLET");
            d.exec(palete, {{"ID", num(pallet)}, {"P", sequencial}, {"E", num(enderecos[n])}, {"S", txt(QString::fromLatin1(situacoes[n]))}});
            for (int b = 1; b <= 6; ++b) {
                const double lote = d.next("ID_LOTE_ENTRADA", "TORQA_PCP.LOTE_ENTRADA");
                d.exec(caixa, {{"ID", num(lote)},
                               {"P", sequencial},
                               {"N", txt(QStringLiteral("R%1-%2-%3").arg(codigo).arg(n + 1).arg(b, 2, 10, QLatin1Char('0')))},
                               {"DIA", num(n * 3 + b / 3)},
                               {"PALLET", num(pallet)}});
            }
        }
    }
}

}  // namespace erpdb::demo
