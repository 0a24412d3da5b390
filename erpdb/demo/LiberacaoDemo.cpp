#include "erpdb/demo/LiberacaoDemo.h"

#include "platform/base/Variant.h"
#include "platform/db/engine/Session.h"

namespace erpdb::demo {

using base::Variant;

namespace {

Variant scalar(ora::Session& s, const QString& sql, ora::Binds& b) {
    const ora::ExecResult r = s.execute(sql, b);
    return r.resultSet.rows.empty() ? Variant() : r.resultSet.rows.at(0).at(0);
}

int next(ora::Session& s, const char* table, const char* column) {
    ora::Binds b;
    return int(scalar(s, QStringLiteral("SELECT NVL(MAX(%1), 0) + 1 FROM %2").arg(QLatin1String(column), QLatin1String(table)), b)
                   .toInt());
}

// The first item of the newest open orders of company 1 whose item has no release yet, with
// what a release of it needs.
const QString kItensAbertos = QStringLiteral(
    "SELECT * FROM (SELECT I.SEQUENCIAL_ITEM_PEDIDO, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE, P.SEQUENCIAL_TABELA_PRECO, "
    "P.SEQUENCIAL_CONDICAO_PAGAMENTO, I.SEQUENCIAL_PRODUTO, NVL((SELECT IP.PRECO FROM TORQA_VEN.ITEM_PRECO IP "
    "WHERE IP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO AND IP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), "
    "I.VALOR_UNITARIO) PRECO_TABELA, I.VALOR_UNITARIO, "
    "TRUNC(P.DATA_EMISSAO) EMISSAO "
    "FROM TORQA_VEN.PEDIDO P, TORQA_VEN.ITEM_PEDIDO I "
    "WHERE P.CODIGO_EMPRESA = 1 AND NVL(P.FECHADO, 0) = 0 AND P.SITUACAO = 'E' AND P.SEQUENCIAL_PEDIDO_ORIGEM IS NULL "
    "AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
    "AND I.SEQUENCIAL_ITEM_PEDIDO = (SELECT MIN(X.SEQUENCIAL_ITEM_PEDIDO) FROM TORQA_VEN.ITEM_PEDIDO X "
    "WHERE X.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) "
    "AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.LIBERACAO_PRECO L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) "
    "ORDER BY P.SEQUENCIAL_PEDIDO DESC) WHERE ROWNUM <= 3");

const QString kInsereLiberacao = QStringLiteral(
    "INSERT INTO TORQA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
    "SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, "
    "DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL, VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA, PESO_MINIMO_LIBERACAO, REDE, "
    "SEQUENCIAL_ITEM_PEDIDO, USUARIO, COMISSAO, ALTERA_COMISSAO, ALTERA_PRECO_CUSTO) "
    "VALUES (:ID, 1, :CLIENTE, :REPRESENTANTE, :TABELA, :CONDICAO, :PRODUTO, :ANTERIOR, :LIBERADO, :DATA, :DATA_FINAL, 0, "
    "0, 0, 0, :ITEM, 'SUPERVISOR', 0, 0, 0)");

}  // namespace

int createLiberacaoDemo(ora::Session& s, const QString& hostUser) {
    // the amount band, beside the percentage ones
    const int faixa = next(s, "TORQA_VEN.FAIXA_LIBERACAO_PRECO", "ID_FAIXA_LIBERACAO_PRECO");
    ora::Binds b;
    b.set(QStringLiteral("ID"), Variant::FromInt(faixa));
    s.execute(QStringLiteral("INSERT INTO TORQA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO, TIPO_FAIXA, "
                             "PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO) VALUES (:ID, 'V', 0, 1)"),
              b);
    for (const QString& usuario : {QStringLiteral("SUPERVISOR"), hostUser.toUpper()}) {
        ora::Binds u;
        u.set(QStringLiteral("ID"), Variant::FromInt(faixa));
        u.set(QStringLiteral("USUARIO"), Variant::FromText(usuario));
        s.execute(QStringLiteral("INSERT INTO TORQA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO) "
                                 "SELECT :ID, :USUARIO FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM "
                                 "TORQA_VEN.FAIXA_LIBERACAO_PRECO_USER WHERE ID_FAIXA_LIBERACAO_PRECO = :ID AND USUARIO = :USUARIO)"),
                  u);
    }

    ora::Binds nenhum;
    const ora::ExecResult itens = s.execute(kItensAbertos, nenhum);
    if (itens.resultSet.rows.empty()) return 0;
    const auto& primeiro = itens.resultSet.rows.front();
    // two standard products: the first two products priced in the first order's table
    ora::Binds t;
    t.set(QStringLiteral("TABELA"), primeiro.at(3));
    const ora::ExecResult produtos = s.execute(
        QStringLiteral("SELECT * FROM (SELECT SEQUENCIAL_PRODUTO, PRECO FROM TORQA_VEN.ITEM_PRECO "
                       "WHERE SEQUENCIAL_TABELA_PRECO = :TABELA ORDER BY SEQUENCIAL_PRODUTO) WHERE ROWNUM <= 2"),
        t);
    int padrao = next(s, "TORQA_VEN.LIBERACAO_PRECO_PRODUTO", "ID_LIBERACAO_PRECO_PRODUTO");
    for (const auto& p : produtos.resultSet.rows) {
        ora::Binds pb;
        pb.set(QStringLiteral("ID"), Variant::FromInt(padrao++));
        pb.set(QStringLiteral("PRODUTO"), p.at(0));
        s.execute(QStringLiteral("INSERT INTO TORQA_VEN.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO, SEQUENCIAL_PRODUTO) "
                                 "SELECT :ID, :PRODUTO FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM "
                                 "TORQA_VEN.LIBERACAO_PRECO_PRODUTO WHERE SEQUENCIAL_PRODUTO = :PRODUTO)"),
                  pb);
    }

    int id = next(s, "TORQA_VEN.LIBERACAO_PRECO", "ID_LIBERACAO_PRECO");
    int escritas = 0;
    const auto insere = [&](const std::vector<Variant>& r, const Variant& produto, const Variant& anterior,
                            const Variant& liberado, const Variant& item, const Variant& dataFinal) {
        ora::Binds l;
        l.set(QStringLiteral("ID"), Variant::FromInt(id++));
        l.set(QStringLiteral("CLIENTE"), r.at(1));
        l.set(QStringLiteral("REPRESENTANTE"), r.at(2));
        l.set(QStringLiteral("TABELA"), r.at(3));
        l.set(QStringLiteral("CONDICAO"), r.at(4));
        l.set(QStringLiteral("PRODUTO"), produto);
        l.set(QStringLiteral("ANTERIOR"), anterior);
        l.set(QStringLiteral("LIBERADO"), liberado);
        l.set(QStringLiteral("DATA"), r.at(8));
        l.set(QStringLiteral("DATA_FINAL"), dataFinal);
        l.set(QStringLiteral("ITEM"), item);
        s.execute(kInsereLiberacao, l);
        ++escritas;
    };
    for (const auto& r : itens.resultSet.rows) insere(r, r.at(5), r.at(6), r.at(7), r.at(0), Variant());
    // a worksheet release of the first standard product, valid for thirty days
    if (!produtos.resultSet.rows.empty()) {
        const auto& p = produtos.resultSet.rows.front();
        const double preco = p.at(1).toFloat();
        insere(primeiro, p.at(0), p.at(1), Variant::FromFloat(double(qRound64(preco * 97)) / 100), Variant(),
               Variant::FromDate(primeiro.at(8).toDate() + 30));
    }
    return escritas;
}

}  // namespace erpdb::demo
