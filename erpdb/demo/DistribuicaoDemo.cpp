#include "erpdb/demo/DistribuicaoDemo.h"

#include "erpdb/demo/DemoGenerator.h"
#include "platform/base/Variant.h"
#include "platform/db/engine/Session.h"

#include <QString>

#include <cmath>

#include <utility>
#include <vector>

namespace erpdb::demo {

using base::Variant;

namespace {

Variant num(double v) { return Variant::FromFloat(v); }

class Step {
public:
    explicit Step(ora::Session& s) : s_(s) {}
    ora::ExecResult exec(const QString& sql, const std::vector<std::pair<const char*, Variant>>& values = {}) {
        ora::Binds b;
        for (const auto& [name, v] : values) b.set(QString::fromLatin1(name), v);
        return s_.execute(sql, b);
    }
    Variant scalar(const QString& sql, const std::vector<std::pair<const char*, Variant>>& values = {}) {
        const ora::ExecResult r = exec(sql, values);
        return r.resultSet.rows.empty() ? Variant() : r.resultSet.rows.at(0).at(0);
    }
    int next(const char* table, const char* column) {
        return int(scalar(QStringLiteral("SELECT NVL(MAX(%1), 0) + 1 FROM %2").arg(QLatin1String(column), QLatin1String(table))).toInt());
    }

private:
    ora::Session& s_;
};

// Status and response code on the card events; the codes' meanings.
void cartao(Step& s, DemoRandom& rng) {
    s.exec(QStringLiteral("UPDATE TORQA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO SET SIGNIFICADO = MOTIVO WHERE SIGNIFICADO IS NULL"));
    const Variant pedido = s.scalar(QStringLiteral("SELECT MIN(SEQUENCIAL_PEDIDO) FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO"));
    if (pedido.isNull()) return;
    s.exec(QStringLiteral("UPDATE TORQA_VEN.HISTORICO_TRANSACAO_CARTAO SET STATUS = DECODE(OPERACAO, 'A', 7, 'C', 5, 8) "
                          "WHERE STATUS IS NULL AND SEQUENCIAL_PEDIDO = :PEDIDO"),
           {{"PEDIDO", pedido}});
    if (s.scalar(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO WHERE CODIGO_RESPOSTA = '05'")).toInt() == 0)
        s.exec(QStringLiteral("INSERT INTO TORQA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO (ID_MOTIVO_AUTORIZACAO_PAGAMENTO, CODIGO_RESPOSTA, "
                              "MOTIVO, SIGNIFICADO) VALUES (:ID, '05', 'Não autorizada', 'Transação não autorizada pelo emissor')"),
               {{"ID", num(s.next("TORQA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO", "ID_MOTIVO_AUTORIZACAO_PAGAMENTO"))}});
    struct Evento {
        const char* operacao;
        int status;
        const char* motivo;
    };
    const Evento eventos[] = {{"P", 3, "05"}, {"P", 7, nullptr}, {"V", 2, nullptr}, {"F", 2, nullptr}};
    const double valor = 100.0 + rng.below(90000) / 100.0;
    int id = s.next("TORQA_VEN.HISTORICO_TRANSACAO_CARTAO", "ID_HISTORICO_TRANSACAO_CARTAO");
    int dia = 1;
    for (const Evento& e : eventos) {
        s.exec(QStringLiteral("INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
                              "OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, MOTIVO) "
                              "SELECT :ID, :PEDIDO, :OPERACAO, MAX(DATA) + :DIA, MAX(DATA) + :DIA, MAX(DATA) + 7, :VALOR, :STATUS, :MOTIVO "
                              "FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"),
               {{"ID", num(id++)},
                {"PEDIDO", pedido},
                {"OPERACAO", Variant::FromText(QString::fromLatin1(e.operacao))},
                {"DIA", num(dia++)},
                {"VALOR", num(valor)},
                {"STATUS", num(e.status)},
                {"MOTIVO", e.motivo ? Variant::FromText(QString::fromLatin1(e.motivo)) : Variant()}});
    }
}

// Commission entries on the invoiced orders: a credit per order at 2.5 %, a second credit on
// every other one and a reversal on the first. The base is the value of the order's items as
// the item-total routine prices them (a unit item of a product weighed in kilograms by its
// weight, the shipped weight once weighed).
void comissao(Step& s, DemoRandom& rng) {
    int especie = s.next("TORQA_FIN.ESPECIE_COMISSAO", "SEQUENCIAL_ESPECIE_COMISSAO");
    const int venda = especie++;
    const int estorno = especie;
    s.exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME, OPERACAO) "
                          "VALUES (:ID, 'Comissão sobre venda', 'C')"),
           {{"ID", num(venda)}});
    s.exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME, OPERACAO) "
                          "VALUES (:ID, 'Estorno de comissão', 'D')"),
           {{"ID", num(estorno)}});
    const ora::ExecResult pedidos = s.exec(QStringLiteral(
        "SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_REPRESENTANTE, P.DATA_EMISSAO, "
        "       NVL((SELECT SUM(TORQA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(I.EXPEDIDO, I.TIPO_UNIDADE_MEDIDA, "
        "                   I.QUANTIDADE_PESO, I.VALOR_UNITARIO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE, I.PESO_MEDIO_ESTOQUE, "
        "                   PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO, NULL, NULL, NULL, 2)) "
        "              FROM TORQA_VEN.ITEM_PEDIDO I JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
        "             WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) TOTAL "
        "  FROM TORQA_VEN.PEDIDO P WHERE P.SITUACAO = 'F' ORDER BY P.SEQUENCIAL_PEDIDO"));
    int id = s.next("TORQA_FIN.CONTA_CORRENTE_AGENTE", "SEQUENCIAL_CONTA_CORRENTE");
    int n = 0;
    for (const auto& row : pedidos.resultSet.rows) {
        const double base = std::round(row.at(3).toFloat() * 100) / 100;
        auto lanca = [&](int tipo, double aliquota, double valor, const char* documento, double dias) {
            s.exec(QStringLiteral("INSERT INTO TORQA_FIN.CONTA_CORRENTE_AGENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_REPRESENTANTE, "
                                  "SEQUENCIAL_ESPECIE_COMISSAO, SEQUENCIAL_PEDIDO, DOCUMENTO, DATA, DATA_CRIACAO, VALOR_BASE, "
                                  "ALIQUOTA_COMISSAO, VALOR) VALUES (:ID, :REP, :ESPECIE, :PEDIDO, :DOC, :DATA + :DIAS, :DATA + :DIAS, "
                                  ":BASE, :ALIQUOTA, :VALOR)"),
                   {{"ID", num(id++)},
                    {"REP", row.at(1)},
                    {"ESPECIE", num(tipo)},
                    {"PEDIDO", row.at(0)},
                    {"DOC", Variant::FromText(QString::fromLatin1(documento) + QString::number(row.at(0).toInt()))},
                    {"DATA", row.at(2)},
                    {"DIAS", num(dias)},
                    {"BASE", num(base)},
                    {"ALIQUOTA", num(aliquota)},
                    {"VALOR", num(valor)}});
        };
        lanca(venda, 2.5, std::round(base * 2.5) / 100, "NF-", 30);
        if (n % 2 == 1) lanca(venda, 0.5, std::round(base * 0.5) / 100, "BON-", 35);
        if (n == 0) lanca(estorno, 2.5, 1 + rng.below(500) / 100.0, "DEV-", 40);
        ++n;
    }
}

}  // namespace

void createDistribuicaoDemo(ora::Session& session, uint64_t seed) {
    Step s(session);
    DemoRandom rng(seed ^ 0x5245444544454D4FULL);  // a stream of this step's own
    cartao(s, rng);
    comissao(s, rng);
}

}  // namespace erpdb::demo
