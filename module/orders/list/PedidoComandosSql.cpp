#include "module/orders/list/PedidoComandosSql.h"

namespace pedidos {

const QString kSqlRoteirizadorPedido = QStringLiteral(
    "SELECT W.ID_RETORNO_ROTEIRIZADOR,            \n"
    "       W.ID_RETORNO_ROTEIRIZADOR_PEDIDO      \n"
    " FROM TORQA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO W\n"
    "WHERE W.SEQUENCIAL_PEDIDO =:SEQUENCIAL_PEDIDO\n"
    "  AND W.CODIGO_EMPRESA =:CODIGO_EMPRESA      ");

// The removal blocks commit nothing themselves: the caller's transaction scope does, so the
// rows of one call go together or not at all.
const QString kSqlExcluiRoteirizadorPedido = QStringLiteral(
    "BEGIN /*PRG# 0263*/\n"
    "  DELETE FROM TORQA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\n"
    "   WHERE ID_RETORNO_ROTEIRIZADOR_PEDIDO = :ID_RETORNO_ROTEIRIZADOR_PEDIDO\n"
    "     AND CODIGO_EMPRESA = :CODIGO_EMPRESA;\n"
    "END;");

const QString kSqlExcluiIntegracao = QStringLiteral(
    "BEGIN /*PRG# 0263*/\n"
    "  DELETE FROM TORQA_VEN.PEDIDO_INTEGRACAO\n"
    "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
    "END;");

const QString kSqlExcluiPedido = QStringLiteral(
    "BEGIN /*PRG# 0263*/\n"
    "  DELETE FROM TORQA_VEN.ITEM_PEDIDO\n"
    "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
    "  DELETE FROM TORQA_VEN.PEDIDO_INTEGRACAO\n"
    "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
    "  DELETE FROM TORQA_VEN.PEDIDO\n"
    "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "     AND CODIGO_EMPRESA = :CODIGO_EMPRESA;\n"
    "END;");

const QString kSqlCancelaPedido = QStringLiteral(
    " BEGIN /*PRG# 0263*/ \n"
    "   torqa_ven.pkg_pedido.cancelar(:sequencial_pedido, :data, :sequencial_motivo ); \n"
    "   COMMIT;  \n"
    " END;       ");

const QString kSqlMotivoCancelamento = QStringLiteral(
    "SELECT /*PRG# 0263*/ SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO\n"
    "  FROM (SELECT 0 SEQUENCIAL_MOTIVO_CANCELAMENTO, NULL DESCRICAO FROM DUAL\n"
    "        UNION ALL\n"
    "        SELECT M.SEQUENCIAL_MOTIVO_CANCELAMENTO, M.DESCRICAO\n"
    "          FROM TORQA_VEN.MOTIVO_CANCELAMENTO M\n"
    "         WHERE M.SEQUENCIAL_MOTIVO_CANCELAMENTO <> 1)\n"
    " ORDER BY SEQUENCIAL_MOTIVO_CANCELAMENTO");

const QString kSqlPedidoCartao = QStringLiteral(
    "SELECT /*PRG# 0263*/ P.ID_LINK, P.ORDER_NUMBER_LINK, E.TIPO, E.TIPO_INTEGRACAO_API\n"
    "  FROM TORQA_VEN.PEDIDO P\n"
    "  LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");

const QString kSqlSituacaoCartao = QStringLiteral(
    "SELECT /*PRG# 0263*/ CARTAO_SITUACAO\n"
    "  FROM TORQA_VEN.PEDIDO\n"
    " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");

const QString kSqlMoverPedido = QStringLiteral(
    " BEGIN \n"
    "   TORQA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(:SEQUENCIAL_PEDIDO_ORIGEM, :CODIGO_EMPRESA_DESTINO); \n"
    "   COMMIT;  \n"
    " END;       ");

const QString kSqlEmpresaDestino = QStringLiteral(
    "SELECT /*PRG# 0263*/ CODIGO_EMPRESA,\n"
    "       '(' || LPAD(CODIGO_EMPRESA, 2, '0') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL\n"
    "  FROM TORQA.EMPRESAS_PERMITIDAS\n"
    " WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA_ORIGEM\n"
    " ORDER BY 2");

}  // namespace pedidos
