#include "erpdb/demo/CortesDemo.h"

#include "platform/base/Variant.h"
#include "platform/db/engine/Session.h"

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
    Variant one(const QString& sql, const std::vector<std::pair<const char*, Variant>>& binds = {}) {
        const auto r = rows(sql, binds);
        return r.empty() || r.front().empty() ? Variant() : r.front().front();
    }
    void exec(const QString& sql, const std::vector<std::pair<const char*, Variant>>& binds = {}) { rows(sql, binds); }
};

}  // namespace

int createCortesDemo(ora::Session& session) {
    Demo d{session};
    // the first open order of company 1 and its first item
    const auto pedido = d.rows(QStringLiteral(
        "SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO "
        "FROM TORQA_VEN.PEDIDO P, TORQA_VEN.ITEM_PEDIDO I "
        "WHERE P.CODIGO_EMPRESA = 1 AND P.SITUACAO = 'E' AND NVL(P.FECHADO, 0) = 0 AND P.SEQUENCIAL_ROMANEIO IS NULL "
        "AND P.SEQUENCIAL_PEDIDO_ORIGEM IS NULL AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
        "AND I.SEQUENCIAL_ITEM_PEDIDO = (SELECT MIN(X.SEQUENCIAL_ITEM_PEDIDO) FROM TORQA_VEN.ITEM_PEDIDO X "
        "WHERE X.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) ORDER BY P.SEQUENCIAL_PEDIDO"));
    if (pedido.empty()) return 0;
    const Variant cliente = pedido.front().at(1);
    const Variant item = pedido.front().at(2);
    const Variant produto = pedido.front().at(3);

    // a pending cut: 1 of the item's quantity left it
    d.exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO SET QUANTIDADE_ORIGINAL = NVL(QUANTIDADE_ORIGINAL, QUANTIDADE + 1), "
                          "QUANTIDADE_CORTE = 1, QUANTIDADE_RESGATADA = 0, USUARIO_CORTE = 'VENDAS', "
                          "DATA_CORTE = (SELECT TRUNC(P.DATA_EMISSAO) + 1 + 10 / 24 FROM TORQA_VEN.PEDIDO P "
                          "WHERE P.SEQUENCIAL_PEDIDO = TORQA_VEN.ITEM_PEDIDO.SEQUENCIAL_PEDIDO), "
                          "JUSTIFICATIVA_CORTE = 'Falta de produto na câmara' WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM"),
           {{"ITEM", item}});
    // a discarded cut on another order of the client
    const Variant outro = d.one(QStringLiteral(
        "SELECT MIN(I.SEQUENCIAL_ITEM_PEDIDO) FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PEDIDO P "
        "WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND P.CODIGO_CLIENTE = :CLIENTE AND P.SEQUENCIAL_PEDIDO <> :PEDIDO"),
        {{"CLIENTE", cliente}, {"PEDIDO", pedido.front().at(0)}});
    if (!outro.isNull())
        d.exec(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO SET QUANTIDADE_CORTE = 2, QUANTIDADE_RESGATADA = 0, "
                              "USUARIO_CORTE = 'VENDAS', JUSTIFICATIVA_CORTE = 'Cliente recusou a troca', USUARIO_DESCARTE = 'VENDAS', "
                              "DATA_CORTE = (SELECT TRUNC(P.DATA_EMISSAO) + 1 + 9 / 24 FROM TORQA_VEN.PEDIDO P "
                              "WHERE P.SEQUENCIAL_PEDIDO = TORQA_VEN.ITEM_PEDIDO.SEQUENCIAL_PEDIDO), "
                              "DATA_DESCARTE = (SELECT TRUNC(P.DATA_EMISSAO) + 4 + 15 / 24 FROM TORQA_VEN.PEDIDO P "
                              "WHERE P.SEQUENCIAL_PEDIDO = TORQA_VEN.ITEM_PEDIDO.SEQUENCIAL_PEDIDO) "
                              "WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM"),
               {{"ITEM", outro}});

    // the item's product composed of the next two products
    const auto componentes = d.rows(QStringLiteral("SELECT * FROM (SELECT SEQUENCIAL_PRODUTO FROM TORQA_VEN.PRODUTO "
                                                   "WHERE SEQUENCIAL_PRODUTO > :PRODUTO ORDER BY SEQUENCIAL_PRODUTO) "
                                                   "WHERE ROWNUM <= 2"),
                                    {{"PRODUTO", produto}});
    for (size_t i = 0; i < componentes.size(); ++i)
        d.exec(QStringLiteral("INSERT INTO TORQA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) "
                              "VALUES (:PRODUTO, :FILHO, :QTDE)"),
               {{"PRODUTO", produto}, {"FILHO", componentes[i].front()}, {"QTDE", Variant::FromFloat(double(i + 1))}});

    // a returned-goods report of the client still to re-invoice: an item of an invoiced order
    // (traced) and one for another client
    const auto vendido = d.rows(QStringLiteral(
        "SELECT * FROM (SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO, P.SEQUENCIAL_PEDIDO "
        "FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
        "AND P.CODIGO_EMPRESA = 1 AND P.SITUACAO = 'F' AND I.SEQUENCIAL_PRODUTO <> :PRODUTO "
        "ORDER BY I.SEQUENCIAL_ITEM_PEDIDO) WHERE ROWNUM <= 1"),
        {{"PRODUTO", produto}});
    const Variant outroCliente = d.one(QStringLiteral("SELECT MIN(CODIGO_CLIENTE) FROM TORQA_FIN.CLIENTE WHERE CODIGO_CLIENTE <> :CLIENTE"),
                                       {{"CLIENTE", cliente}});
    if (vendido.empty() || outroCliente.isNull()) return 0;
    const int boletim = int(d.one(QStringLiteral("SELECT NVL(MAX(ID_BOLETIM_OCORRENCIA_DEV), 0) + 1 FROM "
                                                 "TORQA_VEN.BOLETIM_OCORRENCIA_DEV")).toInt());
    const Variant id = Variant::FromInt(boletim);
    d.exec(QStringLiteral("INSERT INTO TORQA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, CODIGO_EMPRESA, "
                          "CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, ID_MOTIVO_DEVOLUCAO_VENDA, DATA, OBSERVACAO, USUARIO, REFATURAMENTO, "
                          "PENDENTE_REFATURAMENTO) VALUES (:ID, 1, :CLIENTE, :PEDIDO, (SELECT MIN(ID_MOTIVO_DEVOLUCAO_VENDA) FROM "
                          "TORQA_VEN.MOTIVO_DEVOLUCAO_VENDA), (SELECT TRUNC(DATA_EMISSAO) + 5 FROM TORQA_VEN.PEDIDO WHERE "
                          "SEQUENCIAL_PEDIDO = :PEDIDO), 'Devolução para refaturar', 'EXPEDICAO', 1, 1)"),
           {{"ID", id}, {"CLIENTE", cliente}, {"PEDIDO", vendido.front().at(3)}});
    const int itemBoletim = int(d.one(QStringLiteral("SELECT NVL(MAX(ID_BOLETIM_OCORRENCIA_DEV_ITEM), 0) + 1 FROM "
                                                     "TORQA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM")).toInt());
    d.exec(QStringLiteral("INSERT INTO TORQA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
                          "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, SEQUENCIAL_ITEM_PEDIDO, VALOR_UNITARIO) "
                          "VALUES (:ID_ITEM, :ID, :PRODUTO, 2, 20, :ITEM, :VALOR)"),
           {{"ID_ITEM", Variant::FromInt(itemBoletim)}, {"ID", id}, {"PRODUTO", vendido.front().at(1)},
            {"ITEM", vendido.front().at(0)}, {"VALOR", vendido.front().at(2)}});
    d.exec(QStringLiteral("INSERT INTO TORQA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
                          "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA, "
                          "CLIENTE_DESTINO_REFATURAMENTO) VALUES (:ID_ITEM, :ID, :PRODUTO, 1, 5, 10, 'KG', :DESTINO)"),
           {{"ID_ITEM", Variant::FromInt(itemBoletim + 1)}, {"ID", id}, {"PRODUTO", produto}, {"DESTINO", outroCliente}});
    d.exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET RASTREABILIDADE_REFATURAMENTO = 1 WHERE CODIGO_EMPRESA = 1"));
    return boletim;
}

}  // namespace erpdb::demo
