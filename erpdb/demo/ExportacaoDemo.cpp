#include "erpdb/demo/ExportacaoDemo.h"

#include "platform/base/Variant.h"
#include "platform/db/engine/Session.h"

#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace erpdb::demo {

using base::Variant;

namespace {

constexpr int kEmpresa = 2;

Variant num(double v) { return Variant::FromFloat(v); }
Variant text(const QString& s) { return Variant::FromText(s); }

class Step {
public:
    explicit Step(ora::Session& s) : s_(s) {}
    ora::ExecResult exec(const QString& sql, const std::vector<std::pair<QString, Variant>>& values = {}) {
        ora::Binds b;
        for (const auto& [name, v] : values) b.set(name, v);
        return s_.execute(sql, b);
    }
    Variant scalar(const QString& sql, const std::vector<std::pair<QString, Variant>>& values = {}) {
        const ora::ExecResult r = exec(sql, values);
        return r.resultSet.rows.empty() ? Variant() : r.resultSet.rows.at(0).at(0);
    }
    // The next free key of a table (the demo takes keys itself; sequences move past them at the end).
    double next(const char* table, const char* column) {
        return scalar(QStringLiteral("SELECT NVL(MAX(%1), 0) + 1 FROM %2").arg(QLatin1String(column), QLatin1String(table))).toFloat();
    }
    // Copies the row of `table` where `column` = `key` with the values of `changes` in place of its own.
    void copy(const QString& table, const QString& column, const Variant& key, const std::map<QString, Variant>& changes) {
        const ora::ExecResult r =
            exec(QStringLiteral("SELECT * FROM %1 WHERE %2 = :CHAVE").arg(table, column), {{QStringLiteral("CHAVE"), key}});
        for (const auto& row : r.resultSet.rows) {
            QStringList columns, binds;
            std::vector<std::pair<QString, Variant>> bound;
            for (size_t i = 0; i < r.resultSet.columns.size(); ++i) {
                const QString name = r.resultSet.columns[i].name;
                columns << name;
                binds << QLatin1Char(':') + name;
                const auto changed = changes.find(name);
                bound.emplace_back(name, changed == changes.end() ? row[i] : changed->second);
            }
            exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(table, columns.join(QStringLiteral(", ")), binds.join(QStringLiteral(", "))),
                 bound);
        }
    }

private:
    ora::Session& s_;
};

}  // namespace

ExportacaoDemoSummary createExportacaoDemo(ora::Session& session) {
    Step st(session);
    ExportacaoDemoSummary summary;
    const Variant modelo = st.scalar(QStringLiteral(
        "SELECT MIN(P.SEQUENCIAL_PEDIDO) FROM TORQA_VEN.PEDIDO P\n"
        " WHERE P.CODIGO_EMPRESA = 1 AND P.FECHADO = 0 AND P.SITUACAO <> 'C'\n"
        "   AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I\n"
        "                WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND I.TIPO_UNIDADE_MEDIDA = 'P')"));
    if (modelo.isNull()) return summary;
    const Variant itemModelo = st.scalar(
        QStringLiteral("SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P AND TIPO_UNIDADE_MEDIDA = 'P'"),
        {{QStringLiteral("P"), modelo}});

    // the category, open to the representatives of the template's category
    const double categoria = st.next("TORQA_VEN.CATEGORIA_PEDIDO", "SEQUENCIAL_CATEGORIA_PEDIDO");
    st.exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, CATEGORIA_DEFAULT, "
                           "PERMISSAO_EMPRESA, SUB_OPERACAO, GERAR_NOTA_REMESSA, CONSULTA_SIT_CLIENTE_SEFAZ, VENDA_EXPORTACAO_INDIRETA) "
                           "VALUES (:C, 'Exportação Indireta', 1, 0, 0, 'EXP', 0, 1, 1)"),
            {{QStringLiteral("C"), num(categoria)}});
    st.exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE, "
                           "CATEGORIA_DEFAULT) SELECT :C, R.CODIGO_REPRESENTANTE, 0 FROM TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R, "
                           "TORQA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :P "
                           "AND R.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"),
            {{QStringLiteral("C"), num(categoria)}, {QStringLiteral("P"), modelo}});
    ++summary.categories;

    // the order and its one item
    const double pedido = st.next("TORQA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO");
    st.copy(QStringLiteral("TORQA_VEN.PEDIDO"), QStringLiteral("SEQUENCIAL_PEDIDO"), modelo,
            {{QStringLiteral("SEQUENCIAL_PEDIDO"), num(pedido)},
             {QStringLiteral("NUMERO_PEDIDO"), num(pedido)},
             {QStringLiteral("CODIGO_EMPRESA"), num(kEmpresa)},
             {QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), num(categoria)},
             {QStringLiteral("OBSERVACAO_PEDIDO"), text(QStringLiteral("Demonstração exportação indireta"))},
             {QStringLiteral("FECHADO"), num(0)},
             {QStringLiteral("SITUACAO"), text(QStringLiteral("E"))},
             {QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant()},
             {QStringLiteral("DISTRIBUICAO_REDE"), num(0)}});
    const double item = st.next("TORQA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO");
    st.exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                           "SEQUENCIAL_TABELA_PRECO, QUANTIDADE, QUANTIDADE_ORIGINAL, VALOR_UNITARIO, VALOR_UNITARIO_TABELA, "
                           "VALOR_UNITARIO_MINIMO, PRECO_MINIMO, COMISSAO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, EXPEDIDO)\n"
                           "SELECT :I, :P, SEQUENCIAL_PRODUTO, SEQUENCIAL_TABELA_PRECO, 1000, 1000, VALOR_UNITARIO, "
                           "VALOR_UNITARIO_TABELA, VALOR_UNITARIO_MINIMO, PRECO_MINIMO, COMISSAO, 'P', 'B', 0 "
                           "FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :MODELO"),
            {{QStringLiteral("I"), num(item)}, {QStringLiteral("P"), num(pedido)}, {QStringLiteral("MODELO"), itemModelo}});
    st.exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET VALOR_TOTAL = (SELECT SUM(ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2)) "
                           "FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :P) WHERE SEQUENCIAL_PEDIDO = :P"),
            {{QStringLiteral("P"), num(pedido)}});
    ++summary.orders;

    // the supplier and its entry invoices of the item's material
    const Variant material = st.scalar(QStringLiteral("SELECT PR.CODIGO_MATERIAL FROM TORQA_VEN.PRODUTO PR, TORQA_VEN.ITEM_PEDIDO I "
                                                      "WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_ITEM_PEDIDO = :I"),
                                       {{QStringLiteral("I"), num(item)}});
    const double fornecedor = st.next("TORQA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR");
    st.exec(QStringLiteral("INSERT INTO TORQA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (:F, 'Frigorífico Boa Esperança Ltda')"),
            {{QStringLiteral("F"), num(fornecedor)}});
    struct Nota {
        int numero;
        double natureza;
        double quantidade;
        int dia;
    };
    const Nota notas[] = {{45101, 1501, 600, 4}, {45102, 2501, 800, 6}, {45103, 1102, 500, 8}};
    for (const Nota& n : notas) {
        const double chave = st.next("TORQA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA");
        // the supplier's electronic invoice (kind and series the entry-invoice lookup shows)
        const double eletronica = st.next("TORQA_NFE.NOTA_FISCAL", "ID_NOTA_FISCAL");
        st.exec(QStringLiteral("INSERT INTO TORQA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, CODIGO_EMPRESA, "
                               "ESPECIE, SERIE, NUMERO, SITUACAO, DATA_EMISSAO)\n"
                               "SELECT :NF, :N, 0, :EMPRESA, 'NFE', '1', :NUMERO, 'A', DATA_EMISSAO - :DIAS - 1 "
                               "FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
                {{QStringLiteral("NF"), num(eletronica)},
                 {QStringLiteral("N"), num(chave)},
                 {QStringLiteral("EMPRESA"), num(kEmpresa)},
                 {QStringLiteral("NUMERO"), num(n.numero)},
                 {QStringLiteral("DIAS"), num(n.dia)},
                 {QStringLiteral("P"), num(pedido)}});
        st.exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                               "ID_NOTA_FISCAL, NOTA_ENTRADA, ESPECIE, SERIE, SITUACAO, DATA_EMISSAO, DATA_ENTRADA)\n"
                               "SELECT :N, :EMPRESA, :F, :NF, :NUMERO, 'NFE', '1', 'A', DATA_EMISSAO - :DIAS - 1, "
                               "DATA_EMISSAO - :DIAS FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
                {{QStringLiteral("N"), num(chave)},
                 {QStringLiteral("EMPRESA"), num(kEmpresa)},
                 {QStringLiteral("F"), num(fornecedor)},
                 {QStringLiteral("NF"), num(eletronica)},
                 {QStringLiteral("NUMERO"), num(n.numero)},
                 {QStringLiteral("DIAS"), num(n.dia)},
                 {QStringLiteral("P"), num(pedido)}});
        st.exec(QStringLiteral("INSERT INTO TORQA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
                               "NATUREZA_OPERACAO, QUANTIDADE, CODIGO_UNIDADE_MEDIDA) VALUES (:I, :N, :M, :NAT, :Q, 'KG')"),
                {{QStringLiteral("I"), num(st.next("TORQA_MAT.ITEM_ENTRADA", "SEQUENCIAL_ITEM_ENTRADA"))},
                 {QStringLiteral("N"), num(chave)},
                 {QStringLiteral("M"), material},
                 {QStringLiteral("NAT"), num(n.natureza)},
                 {QStringLiteral("Q"), num(n.quantidade)}});
    }
    return summary;
}

}  // namespace erpdb::demo
