#include "module/orders/list/RomaneioSql.h"

#include <QStringList>

namespace romaneio {

namespace {

QString Marca(TTela tela) {
    return tela == TTela::Romaneio ? QStringLiteral("/*PRG# 0231*/") : QStringLiteral("/*PRG# 6544*/");
}

// The amount of one item (IT, product PR), rounded to 2 decimals. The plain screen's weight unit
// falls back from CODIGO_UNIDADE_PESO to CODIGO_UNIDADE_MEDIDA; a null QUANTIDADE_EXPEDIDO counts
// 0 in its candidates and adds nothing elsewhere.
QString ValorItem(TTela tela, bool expedidoNuloZero) {
    const QString unidade = tela == TTela::Romaneio ? QStringLiteral("NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)")
                                                    : QStringLiteral("PR.CODIGO_UNIDADE_MEDIDA");
    const QString expedido =
        expedidoNuloZero ? QStringLiteral("NVL(IT.QUANTIDADE_EXPEDIDO, 0)") : QStringLiteral("IT.QUANTIDADE_EXPEDIDO");
    return QStringLiteral(
               "(SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND %1 = 'KG'\n"
               "                            THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO\n"
               "                       WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'\n"
               "                            THEN DECODE(%2, 0, IT.QUANTIDADE, %2) * IT.VALOR_UNITARIO\n"
               "                       ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))\n"
               "           FROM TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR\n"
               "          WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO\n"
               "            AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO)")
        .arg(unidade, expedido);
}

const QString kColunasPedido = QStringLiteral(
    "PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,\n"
    "       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.FECHADO,\n"
    "       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO,\n"
    "       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.USUARIO_DIGITACAO, PEDIDO.SEQUENCIAL_ROMANEIO,\n"
    "       PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO_SINTEGRA,\n"
    "       ENT.CPF_CNPJ CGC_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE, ENT.FANTASIA,\n"
    "       CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,\n"
    "       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,\n"
    "       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,\n"
    "       ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
    "       CAT.DESCRICAO DESCRICAO_CATEGORIA, ENT.CEP, ENT.CIDADE, ENT.UF, ENT.BAIRRO,\n"
    "       DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE,\n"
    "       NVL2(PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE,\n"
    "            ENT.ENDERECO || ' - ' || ENT.NUMERO || ' ,' || ENT.CIDADE) LOCAL_ENTREGA,\n"
    "       TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,\n");

// A marchant order M: its representative is the customer himself and passes the commission on.
const QString kMarchant = QStringLiteral(
    "MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO\n"
    "                    AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE");

// The marchant orders on no list, counted once per company, emission date and what the
// candidate text shares with them (team, or region, and the delivery date where the text says
// so), joined to each candidate by those columns.
QStringList PartilhaMarchant(TTela tela, TModo modo, bool filtroData) {
    QStringList colunas{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DATA_EMISSAO")};
    colunas << (modo == TModo::Equipe ? QStringLiteral("ID_EQUIPE_VENDA") : QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    if (tela == TTela::Romaneio && (modo == TModo::Regiao || filtroData)) colunas << QStringLiteral("DATA_ENTREGA");
    return colunas;
}

QString JuncaoMarchant(TTela tela, TModo modo, bool filtroData) {
    const QStringList colunas = PartilhaMarchant(tela, modo, filtroData);
    QStringList lista, iguais;
    for (const QString& c : colunas) {
        lista << QStringLiteral("M.") + c;
        iguais << QStringLiteral("MQ.%1 = PEDIDO.%1").arg(c);
    }
    return QStringLiteral(
               "          LEFT JOIN (SELECT %1, COUNT(*) QTDE\n"
               "                       FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT,\n"
               "                            TORQA_FIN.CLIENTE MC\n"
               "                      WHERE %2\n"
               "                        AND NVL(M.SITUACAO, 'X') <> 'C' AND M.SEQUENCIAL_ROMANEIO IS NULL\n"
               "                      GROUP BY %1) MQ\n"
               "                 ON %3\n")
        .arg(lista.join(QStringLiteral(", ")), kMarchant, iguais.join(QStringLiteral(" AND ")));
}

}  // namespace

const QString kMarcadorFiltroPedidos = QStringLiteral("/*FILTRO_PEDIDOS*/");
const QString kFiltroPedidosListados = QStringLiteral(
    " AND EXISTS (SELECT 1 FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ");

QString SqlCandidatos(TTela tela, TModo modo, bool filtroData) {
    const bool romaneio = tela == TTela::Romaneio;
    const bool situacaoInterna = !romaneio || modo == TModo::Equipe;
    QString s = QStringLiteral("SELECT %1 X.*\n  FROM (SELECT ").arg(Marca(tela));
    s += kColunasPedido;
    s += QStringLiteral("       ") + ValorItem(tela, romaneio) + QStringLiteral(" VALOR_TOTAL,\n");
    s += QStringLiteral("       NVL(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO, TC.COMPOSICAO,\n");
    if (romaneio)
        s += QStringLiteral("       DECODE(TC.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse', 'M', 'Margem') "
                            "DESCRICAO_COMPOSICAO,\n");
    s += QStringLiteral("       NVL(MQ.QTDE, 0) QTDE_MARCHANT\n");
    s += QStringLiteral(
        "          FROM TORQA_VEN.PEDIDO PEDIDO\n"
        "          JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"
        "          JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE\n"
        "          JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO\n"
        "          JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
        "          JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "          JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA\n"
        "          JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE\n"
        "          JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE\n");
    s += situacaoInterna ? QStringLiteral("          JOIN ") : QStringLiteral("          LEFT JOIN ");
    s += QStringLiteral(
        "TORQA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE\n"
        "          LEFT JOIN TORQA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA\n"
        "          LEFT JOIN TORQA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO\n"
        "          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR ON ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"
        "                                                       AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA\n");
    s += JuncaoMarchant(tela, modo, filtroData);
    if (modo == TModo::Equipe)
        s += QStringLiteral("          LEFT JOIN TORQA_VEN.EQUIPE_VENDA EQP ON EQP.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA\n");
    s += QStringLiteral(
        "         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0\n"
        "           AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL\n"
        "           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "           AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')\n"
        "           AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)\n");
    if (romaneio)
        s += QStringLiteral(
            "           AND PEDIDO.SITUACAO NOT IN ('C', 'R', 'E')\n"
            "           AND PEDIDO.FECHADO = 1\n"
            "           AND PEDIDO.USUARIO_DIGITACAO = DECODE(:VISUALIZA_PEDIDOS_USUARIO, 1, USER, PEDIDO.USUARIO_DIGITACAO)\n");
    else
        s += QStringLiteral("           AND PEDIDO.SITUACAO <> 'C'\n");
    if (modo == TModo::Equipe)
        s += QStringLiteral("           AND (:CODIGO_EQUIPE_VENDA = '0' OR EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)\n");
    else
        s += QStringLiteral(
            "           AND PEDIDO.SEQUENCIAL_REGIAO_VENDA = DECODE(:SEQUENCIAL_REGIAO_VENDA, 0, PEDIDO.SEQUENCIAL_REGIAO_VENDA,\n"
            "                                                       :SEQUENCIAL_REGIAO_VENDA)\n");
    if (filtroData)
        s += QStringLiteral(
            "           AND PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL\n"
            "           AND PEDIDO.DATA_ENTREGA BETWEEN :DATA_INICIAL_FILTRO AND :DATA_FINAL_FILTRO\n");
    else if (romaneio)
        s += QStringLiteral(
            "           AND (:FILTRAR_DATA = 0 OR PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL)\n"
            "           /*FILTRO_PEDIDOS*/\n");
    else
        s += QStringLiteral("           AND PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL\n");
    s += QStringLiteral(
        "       ) X\n"
        " WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO\n"
        "        OR (SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE ECC WHERE ECC.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1)\n"
        "/* Clausula WHERE */\n"
        "/* Clausula ORDER BY */\n"
        " ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA");
    return s;
}

QString SqlPedidoRomaneio(TTela tela) {
    const bool romaneio = tela == TTela::Romaneio;
    QString s = QStringLiteral("SELECT %1 X.*,\n").arg(Marca(tela));
    s += QStringLiteral(
        "       COUNT(*) OVER () QUANTIDADE_REGISTROS,\n"
        "       SUM(X.E_MARCHANT) OVER () MARCHANT,\n");
    s += romaneio ? QStringLiteral("       SUM(X.ITEM_EXPEDIDO) OVER () QDTE_EXPEDIDO,\n")
                  : QStringLiteral("       X.ITEM_EXPEDIDO QDTE_EXPEDIDO,\n");
    const QString ordem =
        romaneio ? QStringLiteral("DECODE(X.ORDEM_CARREGAMENTO, 0, 9999, X.ORDEM_CARREGAMENTO), X.NUMERO_PEDIDO, "
                                  "X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.LOCAL_ENTREGA")
                 : QStringLiteral("X.ORDEM_CARREGAMENTO, X.NUMERO_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, "
                                  "X.FANTASIA, X.LOCAL_ENTREGA");
    s += QStringLiteral("       ROW_NUMBER() OVER (ORDER BY %1) POSICAO\n").arg(ordem);
    s += QStringLiteral("  FROM (SELECT ") + kColunasPedido;
    s += QStringLiteral("       NVL(") + ValorItem(tela, !romaneio) + QStringLiteral(", 0) VALOR_TOTAL,\n");
    s += QStringLiteral(
        "       (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO IL, TORQA_VEN.ITEM_PEDIDO_LOTE L\n"
        "         WHERE IL.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO\n"
        "           AND L.SEQUENCIAL_ITEM_PEDIDO = IL.SEQUENCIAL_ITEM_PEDIDO) ITEM_EXPEDIDO,\n"
        "       (SELECT COUNT(*) FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT,\n"
        "                             TORQA_FIN.CLIENTE MC\n"
        "         WHERE M.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO AND ");
    s += kMarchant;
    s += QStringLiteral(
        ") E_MARCHANT\n"
        "          FROM TORQA_VEN.PEDIDO PEDIDO\n"
        "          JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA\n"
        "          JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE\n"
        "          JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE\n"
        "          LEFT JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"
        "          LEFT JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE\n"
        "          LEFT JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO\n"
        "          LEFT JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
        "          LEFT JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "          LEFT JOIN TORQA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE\n"
        "          LEFT JOIN TORQA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA\n"
        "         WHERE PEDIDO.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
        "           AND PEDIDO.SEQUENCIAL_ROMANEIO > 0\n"
        "           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA) X\n"
        "/* Clausula WHERE */\n"
        "/* Clausula ORDER BY */\n");
    s += QStringLiteral(" ORDER BY ") + ordem;
    return s;
}

QString SqlPesoRomaneio(TTela tela) {
    if (tela == TTela::Romaneio)
        return QStringLiteral(
            "SELECT /*PRG# 0231*/ SUM(TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO)) PESO\n"
            "  FROM TORQA_VEN.PEDIDO P\n"
            " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
            "   AND P.SEQUENCIAL_PEDIDO > 0");
    return QStringLiteral(
        "SELECT /*PRG# 6544*/ SUM(NVL(DECODE(IT.TIPO_UNIDADE_MEDIDA, 'P', IT.QUANTIDADE, PR.PESO_BRUTO * IT.QUANTIDADE), 0)) PESO\n"
        "  FROM TORQA_VEN.PEDIDO P, TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR\n"
        " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "   AND IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "   AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO");
}

const QString kSqlFiltrarPorPedido =
    QStringLiteral("select max(1) filtrar_por_pedido from torqa.clausula_in where chave = 2 ");

const QString kSqlOrdemCarregamento = QStringLiteral(
    "SELECT /*PRG# 0231*/ NVL(MAX(ORDEM_CARREGAMENTO), 0) ordem_carregamento\n"
    "  FROM TORQA_VEN.PEDIDO\n"
    " WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio");

const QString kSqlMarchant = QStringLiteral(
    "SELECT /*PRG# 0231*/ COUNT(*) QUANTIDADE\n"
    "  FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT, TORQA_FIN.CLIENTE MC\n"
    " WHERE M.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO\n"
    "   AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE");

const QString kSqlVerificaRoteirizacao = QStringLiteral(
    "SELECT /*PRG# 0231*/ 1 POSSUI_ROTEIRIZACAO,\n"
    "       MAX(DECODE(PAR.LAYOUT_EXPORTACAO_DADOS, 1, 'Roteirizador', 2, 'Roteirizador Visilog', 3, 'Pathfind')) ROTEIRIZADOR\n"
    "  FROM TORQA_VEN.PEDIDO P\n"
    "  JOIN TORQA_VEN.PEDIDO_INTEGRACAO PI ON PI.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN TORQA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND NVL(PI.SITUACAO_INTEGRACAO, 'P') IN ('E', 'R')\n"
    "HAVING COUNT(*) > 0");

const QString kSqlPermiteAlterarIntegrado = QStringLiteral(
    "SELECT /*PRG# 0231*/ PERMITE_ALTERAR_ROM_INTEGRADO FROM TORQA_RH.FUNCIONARIO WHERE USERNAME = USER");

const QString kSqlInverteOrdem = QStringLiteral(
    "DECLARE\n"
    "  V_ORDEM NUMBER := 0;\n"
    "BEGIN\n"
    "  FOR R IN (SELECT SEQUENCIAL_PEDIDO FROM TORQA_VEN.PEDIDO\n"
    "             WHERE SEQUENCIAL_ROMANEIO = :p_sequencial_romaneio\n"
    "             ORDER BY ORDEM_CARREGAMENTO DESC) LOOP\n"
    "    V_ORDEM := V_ORDEM + 1;\n"
    "    UPDATE TORQA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = V_ORDEM WHERE SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO;\n"
    "  END LOOP;\n"
    "END;");

const QString kSqlRomaneioAberto = QStringLiteral(
    "SELECT /*PRG# 0231*/ 1 FROM torqa_ven.romaneio WHERE usuario_visto = USER AND expedido = 0 "
    "AND codigo_empresa = :CODIGO_EMPRESA");

const QString kSqlPesquisaRomaneioAberto = QStringLiteral(
    "SELECT /*PRG# 0231*/ SEQUENCIAL_ROMANEIO \"Romaneio\", DATA \"Data\" FROM TORQA_VEN.ROMANEIO "
    "WHERE USUARIO_VISTO = USER AND EXPEDIDO = 0 AND CODIGO_EMPRESA = %1");

const QString kSqlFretePadrao = QStringLiteral(
    "SELECT /*PRG# 0231*/ P.FRETE_PADRAO FROM TORQA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");

const QString kSqlObjetoCustoCategoria = QStringLiteral(
    "SELECT /*PRG# 0231*/ CODIGO_OBJETO_CUSTO FROM TORQA_VEN.CATEGORIA_PEDIDO "
    "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO");

const QString kSqlInsereRomaneio = QStringLiteral(
    "INSERT /*PRG# 0231*/ INTO TORQA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,\n"
    "       SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, CODIGO_OBJETO_CUSTO, CODIGO_MODALIDADE_FRETE)\n"
    "VALUES (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, SYSDATE, :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA, :USUARIO_VISTO,\n"
    "        :CODIGO_OBJETO_CUSTO, :CODIGO_MODALIDADE_FRETE)");

// An order goes on a list only while it is on none and not cancelled: a second user who still
// shows it as a candidate gets no row.
const QString kSqlIncluiPedido = QStringLiteral(
    "UPDATE /*PRG# 0231*/ TORQA_VEN.PEDIDO\n"
    "   SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,\n"
    "       ORDEM_CARREGAMENTO = NVL(:ORDEM_CARREGAMENTO, ORDEM_CARREGAMENTO),\n"
    "       USUARIO_INCLUSAO_ROMANEIO = :USUARIO_INCLUSAO_ROMANEIO,\n"
    "       DATA_INCLUSAO_ROMANEIO = :DATA_INCLUSAO_ROMANEIO\n"
    " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND SEQUENCIAL_ROMANEIO IS NULL\n"
    "   AND NVL(SITUACAO, 'X') <> 'C'");

const QString kSqlOrdemPedido = QStringLiteral(
    "UPDATE /*PRG# 0231*/ TORQA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO\n"
    " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");

// Frees the orders under key 0 that are still on this list, not invoiced and without lots.
const QString kSqlRemovePedidos = QStringLiteral(
    "UPDATE /*PRG# 0231*/ TORQA_VEN.PEDIDO PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0\n"
    " WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 0)\n"
    "   AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND NVL(SITUACAO, 'X') <> 'F'\n"
    "   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO IL, TORQA_VEN.ITEM_PEDIDO_LOTE L\n"
    "                    WHERE IL.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO\n"
    "                      AND L.SEQUENCIAL_ITEM_PEDIDO = IL.SEQUENCIAL_ITEM_PEDIDO)");

const QString kSqlApagaRomaneio = QStringLiteral(
    "DELETE /*PRG# 0231*/ FROM TORQA_VEN.ROMANEIO R\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND R.USUARIO_VISTO = USER\n"
    "   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)\n"
    "   AND NOT EXISTS (SELECT 1 FROM torqa_ven.item_romaneio I WHERE I.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)");

const QString kSqlObjetoCustoDiferente = QStringLiteral(
    "SELECT /*PRG# 0231*/ P.SEQUENCIAL_PEDIDO\n"
    "  FROM TORQA_VEN.PEDIDO P, TORQA_VEN.CATEGORIA_PEDIDO C, TORQA_VEN.ROMANEIO R\n"
    " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = :CHAVE)\n"
    "   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND NVL(C.CODIGO_OBJETO_CUSTO, 0) <> NVL(R.CODIGO_OBJETO_CUSTO, 0)\n"
    " ORDER BY P.SEQUENCIAL_PEDIDO");

const QString kSqlUtilizaOrdemEntrega = QStringLiteral(
    "SELECT /*PRG# 0231*/ NVL(utiliza_ordem_entrega, 0) utiliza_ordem_entrega FROM TORQA_VEN.PARAMETROS "
    "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

const QString kSqlLiberaRomaneio = QStringLiteral(
    "UPDATE /*PRG# 0231*/ TORQA_VEN.ROMANEIO SET EXPEDIDO = 1, OBSERVACOES = :OBSERVACOES "
    "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");

const QString kSqlMoveOrdem = QStringLiteral(
    "BEGIN TORQA_VEN.PKG_PEDIDO.%1_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO); COMMIT; END;");

const QString kSqlEscolhaEquipe = QStringLiteral(
    "SELECT DISTINCT /*PRG# 0274*/ R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data\", E.DESCRICAO \"Equipe de Venda\"\n"
    "  FROM TORQA_VEN.ROMANEIO R, TORQA_VEN.PEDIDO P, TORQA_VEN.EQUIPE_VENDA E, TORQA_VEN.EQUIPE_VENDA_USUARIO EU\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "   AND E.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA\n"
    "   AND EU.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA\n"
    "   AND EU.USERNAME = R.USUARIO_VISTO\n"
    "   AND R.NUMERO_LACRE IS NULL\n"
    "   AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90\n"
    "   AND R.CODIGO_EMPRESA = %1");

const QString kSqlEscolhaRegiao = QStringLiteral(
    "SELECT DISTINCT /*PRG# 0274*/ R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data\", RV.NOME \"Região de Venda\"\n"
    "  FROM TORQA_VEN.ROMANEIO R, TORQA_FIN.REGIAO_VENDA RV, TORQA_FIN.REGIAO_USUARIO RU\n"
    " WHERE RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
    "   AND RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA\n"
    "   AND RU.USUARIO = R.USUARIO_VISTO\n"
    "   AND R.NUMERO_LACRE IS NULL\n"
    "   AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90\n"
    "   AND R.CODIGO_EMPRESA = %1");

const QString kSqlEscolhaConfirma =
    QStringLiteral("SELECT * FROM (%1) WHERE \"Romaneio\" = :SEQUENCIAL_ROMANEIO");

const QString kSqlPermiteGerarRomaneio = QStringLiteral("SELECT PERMITE_GERAR_ROM_TELA_PEDIDO   "
                                                        "  FROM TORQA_RH.FUNCIONARIO  "
                                                        " WHERE USERNAME = USER ");

const QString kSqlInsereListados = QStringLiteral(
    "INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) SELECT :CHAVE, COLUMN_VALUE FROM TABLE(:NUMEROS)");

const QString kSqlModalidadesFrete = QStringLiteral(" select p.codigo_modalidade_frete "
                                                    "       ,count(*) over() Registros "
                                                    "   from torqa_ven.pedido p "
                                                    "  where p.sequencial_romaneio = :sequencial_romaneio "
                                                    " group by p.codigo_modalidade_frete ");

const QString kSqlClienteInadimplente = QStringLiteral(
    "SELECT /*PRG# 0263*/ * FROM (\n"
    "SELECT T.CODIGO_CLIENTE, C.RAZAO_SOCIAL, T.NUMERO_TITULO TITULO, T.DATA_VENCIMENTO VENCIMENTO, T.VALOR\n"
    "  FROM TORQA_FIN.TITULO_RECEBER T, TORQA_FIN.CLIENTE C, TORQA_FIN.ESPECIE_COBRANCA E, TORQA_VEN.PARAMETROS PAR\n"
    " WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    "   AND E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
    "   AND E.TIPO IN ('CO', 'CA')\n"
    "   AND T.DATA_BAIXA IS NULL\n"
    "   AND T.DATA_VENCIMENTO < TRUNC(SYSDATE)\n"
    "   AND T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA\n"
    "   AND T.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "   AND PAR.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND PAR.VALIDA_CLIENTE_DEV_ROMANEIO = 1\n"
    "UNION ALL\n"
    "SELECT CH.CODIGO_CLIENTE, C.RAZAO_SOCIAL, TO_CHAR(CH.NUMERO_CHEQUE) TITULO, CH.DATA_VENCIMENTO VENCIMENTO, CH.VALOR\n"
    "  FROM TORQA_FIN.CHEQUE_PRE CH, TORQA_FIN.MOVIMENTO_CHEQUE_PRE M, TORQA_FIN.MOTIVO_DEVOLUCAO MD,\n"
    "       TORQA_FIN.CLIENTE C, TORQA_VEN.PARAMETROS PAR\n"
    " WHERE M.ID_CHEQUE_PRE = CH.ID_CHEQUE_PRE\n"
    "   AND M.TIPO = '2'\n"
    "   AND MD.ID_MOTIVO_DEVOLUCAO = M.ID_MOTIVO_DEVOLUCAO\n"
    "   AND C.CODIGO_CLIENTE = CH.CODIGO_CLIENTE\n"
    "   AND CH.DATA_BAIXA IS NULL\n"
    "   AND CH.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA\n"
    "   AND CH.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "   AND PAR.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND PAR.VALIDA_CLIENTE_DEV_ROMANEIO = 1)\n"
    " ORDER BY VENCIMENTO");

}  // namespace romaneio
