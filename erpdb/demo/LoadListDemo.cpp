#include "erpdb/demo/LoadListDemo.h"

#include "platform/base/DateTime.h"
#include "platform/base/Variant.h"
#include "platform/db/engine/Session.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace erpdb::demo {

using base::Variant;

namespace {

constexpr int kEmpresa = 2;

Variant text(const QString& s) { return Variant::FromText(s); }
Variant num(double v) { return Variant::FromFloat(v); }

class Step {
public:
    explicit Step(ora::Session& s) : s_(s) {}

    ora::ExecResult exec(const QString& sql, const std::vector<std::pair<QString, Variant>>& values = {}) {
        ora::Binds b;
        for (const auto& [name, v] : values)
            b.set(name, v);
        return s_.execute(sql, b);
    }
    Variant scalar(const QString& sql, const std::vector<std::pair<QString, Variant>>& values = {}) {
        const ora::ExecResult r = exec(sql, values);
        return r.resultSet.rows.empty() ? Variant() : r.resultSet.rows.at(0).at(0);
    }
    // The next free key of a table (the demo takes keys itself; sequences move past them at the end).
    int64_t next(const char* table, const char* column) {
        return scalar(QStringLiteral("SELECT NVL(MAX(%1), 0) + 1 FROM %2").arg(QLatin1String(column), QLatin1String(table))).toInt();
    }
    // Copies the rows of `table` where `column` = `key`, with the values of `changes` (by
    // column name) in place of theirs; `perRow` gives each copy its own values (its key).
    int copy(const QString& table, const QString& column, const Variant& key, const std::map<QString, Variant>& changes,
             const std::function<void(std::map<QString, Variant>&)>& perRow = {}) {
        const ora::ExecResult r =
            exec(QStringLiteral("SELECT * FROM %1 WHERE %2 = :CHAVE ORDER BY 1").arg(table, column), {{QStringLiteral("CHAVE"), key}});
        int n = 0;
        for (const auto& row : r.resultSet.rows) {
            std::map<QString, Variant> values = changes;
            if (perRow) perRow(values);
            QStringList columns, binds;
            std::vector<std::pair<QString, Variant>> bound;
            for (size_t i = 0; i < r.resultSet.columns.size(); ++i) {
                const QString name = r.resultSet.columns[i].name;
                columns << name;
                binds << QLatin1Char(':') + name;
                const auto changed = values.find(name);
                bound.emplace_back(name, changed == values.end() ? row[i] : changed->second);
            }
            exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")), binds.join(QStringLiteral(", "))),
                 bound);
            ++n;
        }
        return n;
    }

private:
    ora::Session& s_;
};

QString Texto(const char* caso) { return QStringLiteral("Demonstração romaneio: ") + QString::fromUtf8(caso); }

}  // namespace

LoadListDemoSummary createLoadListDemo(ora::Session& session) {
    Step st(session);
    LoadListDemoSummary summary;
    const Variant modelo = st.scalar(QStringLiteral(
        "SELECT MIN(P.SEQUENCIAL_PEDIDO) FROM TORQA_VEN.PEDIDO P\n"
        " WHERE P.CODIGO_EMPRESA = 1 AND P.FECHADO = 1 AND P.SITUACAO = 'A' AND P.SEQUENCIAL_ROMANEIO IS NULL\n"
        "   AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"));
    if (modelo.isNull()) return summary;
    const Variant cliente = st.scalar(QStringLiteral("SELECT CODIGO_CLIENTE FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
                                      {{QStringLiteral("P"), modelo}});
    // the team: one the template's representative belongs to
    const Variant representante = st.scalar(QStringLiteral("SELECT CODIGO_REPRESENTANTE FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
                                            {{QStringLiteral("P"), modelo}});
    Variant equipe = st.scalar(QStringLiteral("SELECT MIN(ID_EQUIPE_VENDA) FROM TORQA_VEN.EQUIPE_VENDA_MEMBRO WHERE CODIGO_REPRESENTANTE = :R"),
                               {{QStringLiteral("R"), representante}});
    if (equipe.isNull()) {
        equipe = st.scalar(QStringLiteral("SELECT MIN(ID_EQUIPE_VENDA) FROM TORQA_VEN.EQUIPE_VENDA"));
        st.exec(QStringLiteral("INSERT INTO TORQA_VEN.EQUIPE_VENDA_MEMBRO (ID_EQUIPE_VENDA, CODIGO_REPRESENTANTE) VALUES (:E, :R)"),
                {{QStringLiteral("E"), equipe}, {QStringLiteral("R"), representante}});
    }
    const Variant codigoEquipe = st.scalar(QStringLiteral("SELECT CODIGO_EQUIPE_VENDA FROM TORQA_VEN.EQUIPE_VENDA WHERE ID_EQUIPE_VENDA = :E"),
                                           {{QStringLiteral("E"), equipe}});

    // An order copied from the template with its items; returns its key.
    const auto pedido = [&](const char* caso, std::map<QString, Variant> muda, const Variant& de = Variant()) {
        const Variant origem = de.isNull() ? modelo : de;
        const int64_t chave = st.next("TORQA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO");
        muda[QStringLiteral("SEQUENCIAL_PEDIDO")] = num(double(chave));
        muda[QStringLiteral("NUMERO_PEDIDO")] = num(double(chave));
        muda[QStringLiteral("CODIGO_EMPRESA")] = num(kEmpresa);
        muda[QStringLiteral("OBSERVACAO_PEDIDO")] = text(Texto(caso));
        muda[QStringLiteral("USUARIO_DIGITACAO")] = text(QStringLiteral("VENDAS"));
        if (!muda.count(QStringLiteral("ID_EQUIPE_VENDA"))) {
            muda[QStringLiteral("ID_EQUIPE_VENDA")] = Variant();
            muda[QStringLiteral("CODIGO_EQUIPE_VENDA")] = Variant();
        }
        st.copy(QStringLiteral("TORQA_VEN.PEDIDO"), QStringLiteral("SEQUENCIAL_PEDIDO"), origem, muda);
        std::map<QString, Variant> itens;
        itens[QStringLiteral("SEQUENCIAL_PEDIDO")] = num(double(chave));
        itens[QStringLiteral("SEQUENCIAL_ROMANEIO")] = Variant();
        st.copy(QStringLiteral("TORQA_VEN.ITEM_PEDIDO"), QStringLiteral("SEQUENCIAL_PEDIDO"), origem, itens,
                [&st](std::map<QString, Variant>& v) {
                    v[QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")] = num(double(st.next("TORQA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO")));
                });
        ++summary.orders;
        return chave;
    };
    // An open load list of company 2 with those orders in that loading order.
    const auto romaneio = [&](const char* caso, const std::vector<int64_t>& pedidos) {
        const int64_t chave = st.next("TORQA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO");
        st.exec(QStringLiteral("INSERT INTO TORQA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, USUARIO_VISTO, "
                               "SEQUENCIAL_REGIAO_VENDA, OBSERVACOES)\n"
                               "SELECT :R, :EMPRESA, DATA_EMISSAO, 'VENDAS', SEQUENCIAL_REGIAO_VENDA, :OBS FROM TORQA_VEN.PEDIDO "
                               "WHERE SEQUENCIAL_PEDIDO = :P"),
                {{QStringLiteral("R"), num(double(chave))},
                 {QStringLiteral("EMPRESA"), num(kEmpresa)},
                 {QStringLiteral("OBS"), text(Texto(caso))},
                 {QStringLiteral("P"), modelo}});
        int ordem = 0;
        for (int64_t p : pedidos)
            st.exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :R, ORDEM_CARREGAMENTO = :O WHERE SEQUENCIAL_PEDIDO = :P"),
                    {{QStringLiteral("R"), num(double(chave))}, {QStringLiteral("O"), num(++ordem)}, {QStringLiteral("P"), num(double(p))}});
        ++summary.loadLists;
        return chave;
    };

    // candidates by region (no team) and by team
    for (int i = 0; i < 2; ++i) pedido("candidato por região", {});
    for (int i = 0; i < 2; ++i)
        pedido("candidato por equipe", {{QStringLiteral("ID_EQUIPE_VENDA"), equipe}, {QStringLiteral("CODIGO_EQUIPE_VENDA"), codigoEquipe}});

    // marchant: the customer is his own representative, on a pass-on commission
    const int64_t comissao = st.next("TORQA_FIN.TIPO_COMISSAO", "ID_TIPO_COMISSAO");
    st.exec(QStringLiteral("INSERT INTO TORQA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (:T, 'Repasse (marchant)', 'R')"),
            {{QStringLiteral("T"), num(double(comissao))}});
    // (a representative's code is the CODIGO_ENTIDADE of its entity: the customer's own code)
    const Variant marchant = st.scalar(QStringLiteral("SELECT E.CODIGO_ENTIDADE FROM TORQA_FIN.CLIENTE C, TORQA_VEN.ENTIDADE E "
                                                      "WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND C.CODIGO_CLIENTE = :C"),
                                       {{QStringLiteral("C"), cliente}});
    st.exec(QStringLiteral("INSERT INTO TORQA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTASIA, ATIVO, "
                           "ID_TIPO_COMISSAO)\n"
                           "SELECT :R, C.ID_ENTIDADE, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, 1, :T FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :C"),
            {{QStringLiteral("R"), marchant}, {QStringLiteral("T"), num(double(comissao))}, {QStringLiteral("C"), cliente}});
    // it may sell what the template's representative sells (regions, species, price tables,
    // categories), to this customer
    for (const char* t : {"TORQA_FIN.REGIAO_REPRESENTANTE", "TORQA_FIN.ESPECIE_COBRANCA_REPRES", "TORQA_VEN.TABELA_PRECO_REPRESENTANTE",
                          "TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE"})
        st.copy(QString::fromLatin1(t), QStringLiteral("CODIGO_REPRESENTANTE"), representante, {{QStringLiteral("CODIGO_REPRESENTANTE"), marchant}});
    st.exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_ENTIDADE_CLIENTE) "
                           "VALUES (:C, :R, :C)"),
            {{QStringLiteral("C"), cliente}, {QStringLiteral("R"), marchant}});
    for (int i = 0; i < 2; ++i) pedido("marchant", {{QStringLiteral("CODIGO_REPRESENTANTE"), marchant}});

    // a load list whose items carry lots
    const std::vector<int64_t> comLotes{pedido("com lotes", {}), pedido("com lotes", {})};
    romaneio("com lotes", comLotes);
    for (int64_t p : comLotes) {
        const ora::ExecResult itens = st.exec(
            QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P ORDER BY 1"),
            {{QStringLiteral("P"), num(double(p))}});
        for (const auto& item : itens.resultSet.rows)
            st.exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE, PESO) "
                                   "VALUES (:L, :I, 1, :Q)"),
                    {{QStringLiteral("L"), num(double(st.next("TORQA_VEN.ITEM_PEDIDO_LOTE", "ID_ITEM_PEDIDO_LOTE")))},
                     {QStringLiteral("I"), item.at(0)},
                     {QStringLiteral("Q"), item.at(1)}});
    }

    // a load list sent to the route planner
    const std::vector<int64_t> roteirizados{pedido("roteirizado", {}), pedido("roteirizado", {})};
    romaneio("roteirizado", roteirizados);
    for (int64_t p : roteirizados)
        st.exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, ORIGEM, DATA, "
                               "SITUACAO_INTEGRACAO) VALUES (:I, :P, 'ROTEIRIZADOR', TRUNC(SYSDATE), 'E')"),
                {{QStringLiteral("I"), num(double(st.next("TORQA_VEN.PEDIDO_INTEGRACAO", "ID_PEDIDO_INTEGRACAO")))},
                 {QStringLiteral("P"), num(double(p))}});

    // an overdue customer (another customer's approved order, when there is one): a receivable of
    // company 2 due thirty days ago, unpaid, of a collection species (kept inactive: no new order
    // takes it)
    Variant outro = st.scalar(QStringLiteral(
        "SELECT MIN(P.SEQUENCIAL_PEDIDO) FROM TORQA_VEN.PEDIDO P\n"
        " WHERE P.CODIGO_EMPRESA = 1 AND P.FECHADO = 1 AND P.SITUACAO = 'A' AND P.SEQUENCIAL_ROMANEIO IS NULL\n"
        "   AND P.CODIGO_CLIENTE <> :C\n"
        "   AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"),
        {{QStringLiteral("C"), cliente}});
    if (outro.isNull()) outro = modelo;
    const Variant devedor = st.scalar(QStringLiteral("SELECT CODIGO_CLIENTE FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
                                      {{QStringLiteral("P"), outro}});
    Variant especie = st.scalar(QStringLiteral("SELECT MIN(ID_ESPECIE_COBRANCA) FROM TORQA_FIN.ESPECIE_COBRANCA WHERE TIPO IN ('CO', 'CA')"));
    if (especie.isNull()) {
        especie = num(double(st.next("TORQA_FIN.ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA")));
        st.exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, ATIVA) "
                               "VALUES (:E, 'COBRANÇA EM CARTEIRA', 'CO', 0)"),
                {{QStringLiteral("E"), especie}});
    }
    {
        const int64_t inadimplente = pedido("cliente inadimplente", {}, outro);
        st.exec(QStringLiteral("INSERT INTO TORQA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, "
                               "ID_ESPECIE_COBRANCA, SEQUENCIAL_PEDIDO, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, VALOR_SALDO)\n"
                               "VALUES (:T, :EMPRESA, :C, :E, :P, 'DEMO-' || :P, TRUNC(SYSDATE) - 60, TRUNC(SYSDATE) - 30, 1500, 1500)"),
                {{QStringLiteral("T"), num(double(st.next("TORQA_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER")))},
                 {QStringLiteral("EMPRESA"), num(kEmpresa)},
                 {QStringLiteral("C"), devedor},
                 {QStringLiteral("E"), especie},
                 {QStringLiteral("P"), num(double(inadimplente))}});
        st.exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 1 WHERE CODIGO_EMPRESA = :EMPRESA"),
                {{QStringLiteral("EMPRESA"), num(kEmpresa)}});
    }
    return summary;
}

}  // namespace erpdb::demo
