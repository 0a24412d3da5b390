#include "erpdb/demo/ItensDigitacaoDemo.h"

#include "platform/db/engine/Session.h"

namespace erpdb::demo {

void createItensDigitacaoDemo(ora::Session& s) {
    const QString tabela = QStringLiteral(
        "SELECT D.SEQUENCIAL_TABELA_PRECO FROM TORQA_VEN.TABELA_PRECO D "
        "WHERE D.DESCRICAO = 'TABELA ÚNICA DIGITAÇÃO' AND D.CODIGO_EMPRESA = 1");
    s.execute(QStringLiteral(
                  "INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, PRECO, "
                  "PRECO_MINIMO, PRECO_MAXIMO, FATOR) "
                  "SELECT D.SEQUENCIAL_TABELA_PRECO, I.SEQUENCIAL_PRODUTO, I.CODIGO_PRODUTO, I.PRECO, I.PRECO_MINIMO, "
                  "I.PRECO_MAXIMO, I.FATOR FROM TORQA_VEN.ITEM_PRECO I, TORQA_VEN.TABELA_PRECO V, (%1) D "
                  "WHERE V.SEQUENCIAL_TABELA_PRECO = I.SEQUENCIAL_TABELA_PRECO AND V.NUMERO_TABELA = 100 "
                  "AND V.CODIGO_EMPRESA = 1 AND I.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL "
                  "AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PRECO X WHERE X.SEQUENCIAL_TABELA_PRECO = D.SEQUENCIAL_TABELA_PRECO "
                  "AND X.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)")
                  .arg(tabela));
    s.execute(QStringLiteral(
                  "INSERT INTO TORQA_VEN.CAMPANHA_FIFO_TABELA_PRECO (ID_CAMPANHA_FIFO, SEQUENCIAL_TABELA_PRECO) "
                  "SELECT C.ID_CAMPANHA_FIFO, D.SEQUENCIAL_TABELA_PRECO FROM TORQA_VEN.CAMPANHA_FIFO C, (%1) D "
                  "WHERE C.DESCRICAO = 'Campanha FIFO Demonstração' AND NOT EXISTS (SELECT 1 FROM "
                  "TORQA_VEN.CAMPANHA_FIFO_TABELA_PRECO X WHERE X.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO "
                  "AND X.SEQUENCIAL_TABELA_PRECO = D.SEQUENCIAL_TABELA_PRECO)")
                  .arg(tabela));
    // how each product is sold, which the item editor gives a new item: by the unit ("U") the
    // products counted in units, by weight ("P") the others
    s.execute(QStringLiteral("UPDATE TORQA_VEN.PRODUTO SET TIPO_UNIDADE_EXPEDICAO = DECODE(CODIGO_UNIDADE_MEDIDA, 'UN', 'U', 'P') "
                             "WHERE TIPO_UNIDADE_EXPEDICAO IS NULL"));
    s.execute(QStringLiteral(
        "UPDATE TORQA_VEN.ITEM_PRECO I SET PRECO_MINIMO = NULL "
        "WHERE EXISTS (SELECT 1 FROM TORQA_VEN.CAMPANHA_FIFO_ITEM C, TORQA_VEN.CAMPANHA_FIFO_TABELA_PRECO T "
        "WHERE T.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO AND C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
        "AND T.SEQUENCIAL_TABELA_PRECO = I.SEQUENCIAL_TABELA_PRECO)"));
}

}  // namespace erpdb::demo
