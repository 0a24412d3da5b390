/*
 * Builds the Oracle SQL texts for the order detail editor; nothing here runs or binds them. Most
 * are constants, while the texts that repeat for the 50 numbered store columns of
 * PEDIDO_DISTRIBUICAO_REDE come from functions that share PorColuna. Item rows are read first and
 * then written back through an OLD_ key bind. For distribution, an item needs its line before a
 * store can take a column, and a store needs a column before its quantities mean anything. Blocks
 * with their own COMMIT also commit whatever the session had pending; the other statements leave
 * the transaction to the caller.
 */
#include "module/orders/editor/DetalheSql.h"

#include "platform/base/Exceptions.h"

#include <QStringList>

namespace detalhe {

// ------------------------------------------------------------------ items and weight

// The items of one order with their values; the two totals are over the items that are not
// cancelled ("CANCELADO" label).
const QString kSqlItemPedido = QStringLiteral(
    "SELECT Q.*,\n"
    "       SUM(DECODE(Q.ROTULO, 'CANCELADO', 0, Q.VALOR_TOTAL)) OVER () VALOR_TOTAL_GERAL_PEDIDO,\n"
    "       SUM(DECODE(Q.ROTULO, 'CANCELADO', 0, Q.QUANTIDADE_ITEM_FATOR)) OVER () TOTAL_QUANTIDADE_ITEM,\n"
    "       ROW_NUMBER() OVER (ORDER BY Q.SEQUENCIAL_ITEM_PEDIDO) - 1 NUM_LINHA\n"
    "  FROM (SELECT /*PRG#270*/ I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO,\n"
    "               ROUND(I.QUANTIDADE, 3) QUANTIDADE, ROUND(I.QUANTIDADE_ORIGINAL, 3) QUANTIDADE_ORIGINAL,\n"
    "               I.VALOR_UNITARIO, I.VALOR_UNITARIO_TABELA, I.VALOR_UNITARIO_MINIMO, I.ACRESCIMO_FINANCEIRO, I.DESCONTO,\n"
    "               DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'KG') TIPO_UNIDADE_MEDIDA,\n"
    "               DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UNIDADE', 'QUILOS') DESC_UNIDADE,\n"
    "               I.DATA_VALIDADE, I.MODO_EMBARQUE, I.PRECO_CUSTO, I.EXPEDIDO EXPEDIDO_ITEM,\n"
    "               (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO_LOTE L\n"
    "                 WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) EXPEDIDO,\n"
    "               I.PESO_MINIMO_EXPEDICAO, I.COMISSAO, I.PERMITE_CARREGAR_PRODUCAO_DIA,\n"
    "               DECODE(I.PERMITE_CARREGAR_PRODUCAO_DIA, 1, 'Sim', 'Não') SITUACAO_PERMITE_CARREGAR,\n"
    "               DECODE(NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA), 'KG', PR.PESO_LIQUIDO,\n"
    "                      PR.PESO_LIQUIDO / NULLIF(PR.QUANTIDADE_EMBALAGEM, 0)) PESO_BRUTO,\n"
    "               I.SEQUENCIAL_PRODUTO_FATURAMENTO, I.UNIDADE_MEDIDA_FATURAMENTO, I.QUANTIDADE_FATURAMENTO,\n"
    "               I.VALOR_UNITARIO_FATURAMENTO,\n"
    "               NVL(I.QUANTIDADE_FATURAMENTO, 0) * NVL(I.VALOR_UNITARIO_FATURAMENTO, 0) VALOR_TOTAL_FATURAMENTO,\n"
    "               I.DESATIVAR_CONTRATO, I.ID_ORDEM_VENDA, I.LIMITE_CREDITO_CLIENTE, I.ID_DESTINO_ABATE,\n"
    "               I.QUANTIDADE_PESO_BRUTO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO, I.PESO_MINIMO_NEGOCIADO,\n"
    "               I.CODIGO_ITEM_PEDIDO_CLIENTE, I.CODIGO_PRODUTO_CLIENTE, I.QUANTIDADE_AUXILIAR, I.OBSERVACAO,\n"
    "               I.PESO_MEDIO_ESTOQUE, I.NUMERO_DRAWNBACK, NVL(I.ID_CAMPANHA_FIFO, 0) ID_CAMPANHA_FIFO,\n"
    "               I.SEQUENCIAL_TABELA_PRECO, NVL(I.QUANTIDADE_CORTE, 0) QUANTIDADE_CORTE, I.ROTULO,\n"
    "               PR.CODIGO_PRODUTO, PR.DESCRICAO NOME, PR.SEQUENCIAL_LINHA, PR.TIPO_CLASSIFICACAO,\n"
    "               PR.QUANTIDADE_EMBALAGEM, NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n"
    "               NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO) PESO_MEDIO,\n"
    "               TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA,\n"
    "               TO_CHAR(0, 'FM9999990D0000') PRECO_MINIMO,\n"
    "               TORQA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(I.EXPEDIDO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE_PESO,\n"
    "                   I.VALOR_UNITARIO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE, I.PESO_MEDIO_ESTOQUE,\n"
    "                   NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA), PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO,\n"
    "                   (SELECT C.CODIGO_PAIS_EMPRESA FROM TORQA.CONFIG_TORQA C),\n"
    "                   (SELECT C.MOEDA_ESTRANGEIRA1 FROM TORQA.CONFIG_TORQA C), :V_INDICE_DOLAR, 2) VALOR_TOTAL,\n"
    "               CASE WHEN I.EXPEDIDO = 1 AND NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO\n"
    "                    WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO)\n"
    "                    ELSE I.QUANTIDADE END PESO_ITEM,\n"
    "               CASE WHEN I.EXPEDIDO = 1 THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_EXPEDIDO)\n"
    "                    WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 1)\n"
    "                    WHEN I.QUANTIDADE / NVL(NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0), 1) < 1 THEN 1\n"
    "                    ELSE ROUND(I.QUANTIDADE / NVL(NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0), 1)) END QUANTIDADE_ITEM,\n"
    "               TORQA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(NVL(I.SEQUENCIAL_TABELA_PRECO, P.SEQUENCIAL_TABELA_PRECO),\n"
    "                   I.SEQUENCIAL_PRODUTO,\n"
    "                   CASE WHEN I.EXPEDIDO = 1 THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_EXPEDIDO)\n"
    "                        WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE\n"
    "                        ELSE I.QUANTIDADE / NVL(NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0), 1) END)\n"
    "                 QUANTIDADE_ITEM_FATOR\n"
    "          FROM TORQA_VEN.ITEM_PEDIDO I\n"
    "          JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "          JOIN TORQA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    "          LEFT JOIN TORQA_VEN.TABELA_PRECO TP\n"
    "            ON TP.SEQUENCIAL_TABELA_PRECO = NVL(I.SEQUENCIAL_TABELA_PRECO, P.SEQUENCIAL_TABELA_PRECO)\n"
    "         WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "           AND I.SEQUENCIAL_ITEM_PEDIDO > 0) Q\n"
    " ORDER BY Q.SEQUENCIAL_ITEM_PEDIDO");

// The :QUANTIDADE bind is used twice, so a new item starts with QUANTIDADE_ORIGINAL equal to
// QUANTIDADE; the updates below leave QUANTIDADE_ORIGINAL alone, which keeps the first quantity on
// record. The key comes in as a bind and must be obtained before the insert. Shipped quantities,
// weights and DATA_VALIDADE are not in the list and can only arrive through a later update.
// TIPO_UNIDADE_MEDIDA is stored as bound, so it must be the stored code ('U' for pieces) and not
// the 'UN' or 'KG' that kSqlItemPedido returns.
const QString kSqlInsereItem = QStringLiteral(
    "INSERT /*PRG#270*/ INTO TORQA_VEN.ITEM_PEDIDO\n"
    "  (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL,\n"
    "   VALOR_UNITARIO, VALOR_UNITARIO_TABELA, VALOR_UNITARIO_MINIMO, ACRESCIMO_FINANCEIRO, DESCONTO,\n"
    "   TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PRECO_CUSTO, EXPEDIDO, PESO_MINIMO_EXPEDICAO, COMISSAO,\n"
    "   PERMITE_CARREGAR_PRODUCAO_DIA, PESO_BRUTO, SEQUENCIAL_PRODUTO_FATURAMENTO, UNIDADE_MEDIDA_FATURAMENTO,\n"
    "   QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, DESATIVAR_CONTRATO, ID_ORDEM_VENDA,\n"
    "   LIMITE_CREDITO_CLIENTE, ID_DESTINO_ABATE, PESO_MINIMO_NEGOCIADO, CODIGO_ITEM_PEDIDO_CLIENTE,\n"
    "   CODIGO_PRODUTO_CLIENTE, QUANTIDADE_AUXILIAR, OBSERVACAO, PESO_MEDIO_ESTOQUE, NUMERO_DRAWNBACK,\n"
    "   ID_CAMPANHA_FIFO, SEQUENCIAL_TABELA_PRECO)\n"
    "VALUES\n"
    "  (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :QUANTIDADE,\n"
    "   :VALOR_UNITARIO, :VALOR_UNITARIO_TABELA, :VALOR_UNITARIO_MINIMO, NVL(:ACRESCIMO_FINANCEIRO, 0), :DESCONTO,\n"
    "   :TIPO_UNIDADE_MEDIDA, :MODO_EMBARQUE, :PRECO_CUSTO, :EXPEDIDO_ITEM, :PESO_MINIMO_EXPEDICAO, :COMISSAO,\n"
    "   :PERMITE_CARREGAR_PRODUCAO_DIA, :PESO_BRUTO, :SEQUENCIAL_PRODUTO_FATURAMENTO, :UNIDADE_MEDIDA_FATURAMENTO,\n"
    "   :QUANTIDADE_FATURAMENTO, :VALOR_UNITARIO_FATURAMENTO, NVL(:DESATIVAR_CONTRATO, 0), :ID_ORDEM_VENDA,\n"
    "   :LIMITE_CREDITO_CLIENTE, :ID_DESTINO_ABATE, :PESO_MINIMO_NEGOCIADO, :CODIGO_ITEM_PEDIDO_CLIENTE,\n"
    "   :CODIGO_PRODUTO_CLIENTE, :QUANTIDADE_AUXILIAR, :OBSERVACAO, :PESO_MEDIO_ESTOQUE, :NUMERO_DRAWNBACK,\n"
    "   :ID_CAMPANHA_FIFO, :SEQUENCIAL_TABELA_PRECO)");

// SET list shared by the two item updates, so that a column added here reaches both. It has to be
// a macro of plain literals because QStringLiteral needs one literal at compile time, which
// adjacent strings form. It ends without comma or line break: each user adds its own continuation.
// SEQUENCIAL_PEDIDO, QUANTIDADE_ORIGINAL and ID_CAMPANHA_FIFO are left out on purpose of the
// statement's scope: an update neither moves an item to another order nor changes those values.
#define DETALHE_ALTERA_ITEM_COLUNAS                                                                       \
    "   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,\n"                        \
    "       VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,\n"          \
    "       VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO, ACRESCIMO_FINANCEIRO = NVL(:ACRESCIMO_FINANCEIRO, 0),\n" \
    "       DESCONTO = :DESCONTO, TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, DATA_VALIDADE = :DATA_VALIDADE,\n" \
    "       MODO_EMBARQUE = :MODO_EMBARQUE, PRECO_CUSTO = :PRECO_CUSTO, EXPEDIDO = :EXPEDIDO_ITEM,\n"     \
    "       PESO_MINIMO_EXPEDICAO = :PESO_MINIMO_EXPEDICAO, PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA,\n" \
    "       PESO_BRUTO = :PESO_BRUTO, SEQUENCIAL_PRODUTO_FATURAMENTO = :SEQUENCIAL_PRODUTO_FATURAMENTO,\n" \
    "       UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO,\n" \
    "       VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO, DESATIVAR_CONTRATO = NVL(:DESATIVAR_CONTRATO, 0),\n" \
    "       ID_ORDEM_VENDA = :ID_ORDEM_VENDA, LIMITE_CREDITO_CLIENTE = :LIMITE_CREDITO_CLIENTE,\n"         \
    "       ID_DESTINO_ABATE = :ID_DESTINO_ABATE, QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,\n"       \
    "       QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"             \
    "       PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO, CODIGO_ITEM_PEDIDO_CLIENTE = :CODIGO_ITEM_PEDIDO_CLIENTE,\n" \
    "       CODIGO_PRODUTO_CLIENTE = :CODIGO_PRODUTO_CLIENTE, QUANTIDADE_AUXILIAR = :QUANTIDADE_AUXILIAR,\n" \
    "       OBSERVACAO = :OBSERVACAO, PESO_MEDIO_ESTOQUE = :PESO_MEDIO_ESTOQUE, NUMERO_DRAWNBACK = :NUMERO_DRAWNBACK,\n" \
    "       SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO"

// Leaves COMISSAO as it is in the table. The row is found by the key it was loaded with, and a key
// that no longer exists updates no row without raising an error. Every column of the list is
// written each time, so a bind left null clears its column, except ACRESCIMO_FINANCEIRO and
// DESATIVAR_CONTRATO, which fall back to 0.
const QString kSqlAlteraItem = QStringLiteral(
    "UPDATE /*PRG#270*/ TORQA_VEN.ITEM_PEDIDO\n" DETALHE_ALTERA_ITEM_COLUNAS "\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");

// Same update, but it also overwrites the commission. The comma after the macro is what joins
// COMISSAO to the shared list. Use it only when the bound commission is meant to replace the
// stored one, since a null bind would clear it.
const QString kSqlAlteraItemComissao = QStringLiteral(
    "UPDATE /*PRG#270*/ TORQA_VEN.ITEM_PEDIDO\n" DETALHE_ALTERA_ITEM_COLUNAS ",\n"
    "       COMISSAO = :COMISSAO\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");

#undef DETALHE_ALTERA_ITEM_COLUNAS

// Removes one item by its loaded key. Distribution lines of that item are not touched here.
const QString kSqlApagaItem = QStringLiteral(
    "DELETE /*PRG#270*/ FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");

// Weight of an order without its cancelled items. A quantity of type 'P' already is a weight; a
// piece quantity is multiplied by the net weight, which is first divided by the packaging quantity
// when the product is not measured in KG. For example, 10 pieces with net weight 12 and packaging
// 6 give 10 * 12 / 6 = 20. A packaging of 0 turns into null and SUM skips that item instead of
// failing on a division by zero. NVL on ROTULO keeps unlabelled items, because null <> 'CANCELADO'
// is not true in SQL. An order without items gives one row with 0.
const QString kSqlPeso = QStringLiteral(
    "SELECT /*PRG#270*/ NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE\n"
    "                               WHEN NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
    "                               THEN I.QUANTIDADE * PR.PESO_LIQUIDO\n"
    "                               ELSE I.QUANTIDADE * PR.PESO_LIQUIDO / NULLIF(PR.QUANTIDADE_EMBALAGEM, 0) END), 0) PESO_BRUTO\n"
    "  FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PRODUTO PR\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND NVL(I.ROTULO, 'X') <> 'CANCELADO'");

// Counts cancelled items too, unlike kSqlPeso, so an order can have items here and still weigh 0.
// It returns one row even for an unknown order, with 0.
const QString kSqlQuantidadeItens = QStringLiteral(
    "select /*PRG#4189*/ count(1) QTD_ITENS\n"
    "from TORQA_VEN.ITEM_PEDIDO\n"
    "where  SEQUENCIAL_PEDIDO = :PEDIDO");

// ------------------------------------------------------------------ observations

// One row for any key: an order not saved yet gets empty texts and its key.
const QString kSqlObservacoes = QStringLiteral(
    "SELECT /*PRG# 0263*/ MAX(P.OBSERVACAO) OBSERVACAO, MAX(P.OBSERVACAO_NOTA) OBSERVACAO_NOTA,\n"
    "       MAX(P.OBSERVACAO_CORPO_NOTA) OBSERVACAO_CORPO_NOTA, MAX(P.OBSERVACAO_CERTIFICADO) OBSERVACAO_CERTIFICADO,\n"
    "       MAX(P.OBSERVACAO_FRETE) OBSERVACAO_FRETE, MAX(P.OBSERVACAO_PEDIDO) OBSERVACAO_PEDIDO,\n"
    "       MAX(P.OBSERVACAO_NOTA_REMESSA) OBSERVACAO_NOTA_REMESSA, :SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO\n"
    "  FROM TORQA_VEN.PEDIDO P\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");

// Writes all seven texts at once, so the binds must carry the loaded values of the texts the user
// did not change. For an order not saved yet the query above still returns a row, but this update
// finds nothing and changes no row; the order has to be inserted first.
const QString kSqlAlteraObservacoes = QStringLiteral(
    "UPDATE /*PRG# 0263*/ TORQA_VEN.PEDIDO\n"
    "   SET OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA,\n"
    "       OBSERVACAO_CORPO_NOTA = :OBSERVACAO_CORPO_NOTA, OBSERVACAO_CERTIFICADO = :OBSERVACAO_CERTIFICADO,\n"
    "       OBSERVACAO_FRETE = :OBSERVACAO_FRETE, OBSERVACAO_PEDIDO = :OBSERVACAO_PEDIDO,\n"
    "       OBSERVACAO_NOTA_REMESSA = :OBSERVACAO_NOTA_REMESSA\n"
    " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");

// ------------------------------------------------------------------ showing

const QString kSqlUfCliente = QStringLiteral(
    "Select c.uf from torqa_fin.cliente c\n"
    "where c.codigo_cliente = :p_codigo_cliente");

// Gives no row for an unknown client, so the caller must check for that before it reads the
// fields.
const QString kSqlCliente = QStringLiteral(
    "SELECT /*PRG#270*/ C.CODIGO_CLIENTE, C.CGC_MATRIZ, C.TIPO_LIMITE_PEDIDO, C.EXIGE_INF_PEDIDO_COMPRA_XML, C.UF\n"
    "  FROM TORQA_FIN.CLIENTE C\n"
    " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE");

// Address lines ready to show, each with its label. DECODE treats null as equal to null, so a
// missing field gives null and not a lone label such as 'Cep: '. :LOCAL_ENTREGA = 0 blanks the
// delivery address columns but leaves the client's own address and the description.
// :SEQUENCIAL_LOCAL_ENTREGA = 0 joins all delivery places of the client, so several rows may come
// back; the left join still keeps the client when there is none.
const QString kSqlLocalEntrega = QStringLiteral(
    "SELECT /*PRG#270*/ DECODE(C.ENDERECO, NULL, NULL, 'Endereço: ' || C.ENDERECO || ', ' || C.NUMERO) ENDERECO_CLIENTE,\n"
    "       DECODE(C.BAIRRO, NULL, NULL, 'Bairro: ' || C.BAIRRO) BAIRRO_CLIENTE,\n"
    "       DECODE(C.CIDADE, NULL, NULL, 'Cidade: ' || C.CIDADE) CIDADE_CLIENTE,\n"
    "       DECODE(C.CEP, NULL, NULL, 'Cep: ' || C.CEP) CEP_CLIENTE,\n"
    "       DECODE(C.UF, NULL, NULL, 'UF: ' || C.UF) UF_CLIENTE,\n"
    "       DECODE(:LOCAL_ENTREGA, 0, NULL,\n"
    "              DECODE(L.ENDERECO, NULL, NULL, 'Endereço: ' || L.ENDERECO || ', ' || L.NUMERO)) ENDERECO_LOCAL_ENTREGA,\n"
    "       DECODE(:LOCAL_ENTREGA, 0, NULL, DECODE(L.BAIRRO, NULL, NULL, 'Bairro: ' || L.BAIRRO)) BAIRRO_LOCAL_ENTREGA,\n"
    "       DECODE(:LOCAL_ENTREGA, 0, NULL, DECODE(L.CIDADE, NULL, NULL, 'Cidade: ' || L.CIDADE)) CIDADE_LOCAL_ENTREGA,\n"
    "       DECODE(:LOCAL_ENTREGA, 0, NULL, DECODE(L.CEP, NULL, NULL, 'Cep: ' || L.CEP)) CEP_LOCAL_ENTREGA,\n"
    "       DECODE(:LOCAL_ENTREGA, 0, NULL, DECODE(L.UF, NULL, NULL, 'UF: ' || L.UF)) UF_LOCAL_ENTREGA,\n"
    "       TORQA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA(:CODIGO_CLIENTE, :SEQUENCIAL_LOCAL_ENTREGA) DESCRICAO_LOCAL_ENTREGA\n"
    "  FROM TORQA_FIN.CLIENTE C\n"
    "  LEFT JOIN TORQA_FIN.LOCAL_ENTREGA L\n"
    "    ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "   AND (:SEQUENCIAL_LOCAL_ENTREGA = 0 OR L.SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA)\n"
    " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE");

// Collection kinds linked to the client that the package function also accepts for the payment
// condition. The analytic count puts the number of distinct kinds on each row, so the first row is
// enough to tell a single choice from several. When nothing is permitted there is no row at all,
// so a count of 0 is never returned.
const QString kSqlEspeciesPermitidasCliente = QStringLiteral(
    "SELECT /*PRG#270*/ COUNT(DISTINCT(E.ID_ESPECIE_COBRANCA)) OVER() ESPECIE_COBRANCA, \n"
    "       E.ID_ESPECIE_COBRANCA, E.DESCRICAO   \n"
    "  FROM TORQA_FIN.ESPECIE_COBRANCA E \n"
    "     , TORQA_FIN.ESPECIE_COBRANCA_CLIENTE EC \n"
    " WHERE EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA \n"
    "   AND TORQA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, "
    ":SEQUENCIAL_CONDICAO_PAGAMENTO) = 1\n"
    "   AND EC.CODIGO_CLIENTE = :CLIENTE");

// USER is the account of the database session, so the result depends on who is connected and needs
// no bind. The inner joins give no row for a user who has no employee record or whose entity is
// not a representative.
const QString kSqlRepresentanteUsuario = QStringLiteral(
    "SELECT /*PRG#270*/ E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.TIPO_AGENTE, E.FANTASIA, R.VENDA_PADRAO\n"
    "  FROM TORQA_FIN.REPRESENTANTE R, TORQA_VEN.ENTIDADE E, TORQA_RH.FUNCIONARIO F\n"
    " WHERE R.ID_ENTIDADE = E.ID_ENTIDADE\n"
    "   AND E.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "   AND F.USERNAME = USER");

// A null flag counts as 0, but a user without an employee record gives no row, so the caller has
// two distinct outcomes to handle.
const QString kSqlVisualizaFrete = QStringLiteral(
    "SELECT /*PRG#270*/ NVL(F.VISUALIZA_FRETE_PEDIDO, 0) VISUALIZA_FRETE_PEDIDO\n"
    "  FROM TORQA_RH.FUNCIONARIO F\n"
    " WHERE F.USERNAME = USER");

// Takes the user as a bind instead of USER, so it can ask about someone other than the connected
// account. The name is compared as given, without trimming or a change of case.
const QString kSqlPermiteLiberarPreco = QStringLiteral(
    "SELECT /*PRG#270*/ NVL(PERMITE_LIBERAR_PRECO_VENDA,0) PERMITE_LIBERAR_PRECO_VENDA\n"
    "  FROM TORQA_RH.FUNCIONARIO\n"
    " WHERE USERNAME = :USUARIO");

// Returns a row only when the company has parameters and the connected user has a credit
// permission entry for that same company; otherwise the result is empty. Both flags are returned
// as stored and may be null.
const QString kSqlValidaBotaoSolicitaCredito = QStringLiteral(
    "SELECT /*PRG#270*/ P.ATIVAR_CONTROLE_ANALI_CREDITO, AC.SOLICITAR_CREDITO\n"
    "  FROM TORQA_VEN.PARAMETROS P, TORQA_VEN.PERMISSAO_ANALISE_CREDITO AC\n"
    " WHERE AC.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND AC.USUARIO = USER");

// A category asks for the registry check unless it says otherwise.
const QString kSqlCategoriaConsultaSefaz = QStringLiteral(
    "SELECT /*PRG#270*/ 1 FROM TORQA_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
    " AND NVL(C.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1");

// Redelivery occurrences of the order, operation 'R' only, by descending date; the occurrence id
// settles equal dates so that the order of rows is stable between them. The inner joins leave out
// an occurrence without a reason or without a delivery control entry, and repeat one that has
// several control entries. MOTIVO_OCORRENCIA joins code and text, as in '5 - text'.
const QString kSqlHistoricoReentrega = QStringLiteral(
    "SELECT /*PRG#270*/ B.SEQUENCIAL_PEDIDO, C.SEQUENCIAL_ROMANEIO ROMANEIO, B.ID_BOLETIM_OCORRENCIA_DEV,\n"
    "       B.ID_MOTIVO_DEVOLUCAO_VENDA, M.DESCRICAO DESCRICAO_MOTIVO,\n"
    "       B.ID_MOTIVO_DEVOLUCAO_VENDA || ' - ' || M.DESCRICAO MOTIVO_OCORRENCIA,\n"
    "       B.OBSERVACAO, C.USUARIO, C.DATA\n"
    "  FROM TORQA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
    "  JOIN TORQA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.ID_MOTIVO_DEVOLUCAO_VENDA = B.ID_MOTIVO_DEVOLUCAO_VENDA\n"
    "  JOIN TORQA_VEN.CONTROLE_PEDIDO_ENTREGAS C ON C.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
    " WHERE B.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    "   AND B.OPERACAO = 'R'\n"
    " ORDER BY C.DATA DESC, B.ID_BOLETIM_OCORRENCIA_DEV");

// Touches a single column, so it can be run without loading or rewriting the rest of the order.
const QString kSqlAtualizaPedidoCliente = QStringLiteral(
    "UPDATE /*PRG#270*/ TORQA_VEN.PEDIDO SET PEDIDO_CLIENTE = :PEDIDO_CLIENTE WHERE sequencial_pedido = :sequencial_pedido");

// ------------------------------------------------------------------ activation

const QString kSqlEspeciesDoCliente = QStringLiteral(
    "SELECT ID_ESPECIE_COBRANCA FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE\n"
    "WHERE CODIGO_CLIENTE = :CLIENTE");

// A row means that the representative may work with this collection kind. All columns are selected
// because the row also carries values such as PEDIDO_MINIMO, the minimum that kSqlBuscaSituacao
// compares the order total with.
const QString kSqlEspecieDoRepresentante = QStringLiteral(
    "SELECT /*PRG# 0263*/ * FROM TORQA_FIN.ESPECIE_COBRANCA_REPRES\n"
    " WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA\n"
    "   AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE");

// Only the existence of a row matters: it says that the kind is linked to the client. It does not
// look at the payment condition, which kSqlEspeciesPermitidasCliente does.
const QString kSqlEspecieDoClienteAutorizada = QStringLiteral(
    "SELECT /*PRG#270*/ 1 FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE\n"
    " WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA\n"
    "   AND CODIGO_CLIENTE = :CODIGO_CLIENTE");

// ------------------------------------------------------------------ minimum value and leaving

const QString kSqlItensExpedidosSemQuantidade = QStringLiteral(
    "SELECT COUNT(*)QTD_ITEM_EXPEDIDO\n"
    "  FROM TORQA_VEN.ITEM_PEDIDO\n"
    " WHERE EXPEDIDO = 1\n"
    "   AND QUANTIDADE_EXPEDIDO = 0\n"
    "   AND SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");

// A second name for the same text. It must stay below the definition of
// kSqlEspecieDoRepresentante, because objects of one source file are initialised from top to
// bottom and a copy made earlier could be taken from an empty string.
const QString kSqlEspecieRepresentante = kSqlEspecieDoRepresentante;

// Removes the items and keeps the PEDIDO row itself. The COMMIT inside the block makes this final,
// so the caller can't undo it with a rollback.
const QString kSqlExcluirPedido = QStringLiteral(
    "BEGIN\n"
    "  DELETE TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
    "  COMMIT;\n"
    "END;");

// Removes the order together with its items and its reinvoicing links. The rows that hold the
// order's key go first and the order last, the sequence that foreign keys to PEDIDO would demand.
// The single commit comes after the three deletes; an error in one of them leaves the block before
// it, so a partly deleted order is not committed.
const QString kSqlExcluiPedidoRefaturado = QStringLiteral(
    "begin \n"
    "delete /*PRG# 8339*/ from torqa_ven.boletim_pedido_refaturado \n"
    " where sequencial_pedido = :sequencial_pedido; \n"
    " DELETE TORQA_VEN.ITEM_PEDIDO \n"
    "  WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO; \n"
    "delete from TORQA_VEN.PEDIDO \n"
    "where  SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO; \n"
    "commit;\n"
    "end;");

// ------------------------------------------------------------------ closing and reopening

const QString kSqlEspecieCobranca = QStringLiteral(
    "SELECT /*PRG#270*/ E.TIPO, E.ID_INTEGRACAO_API, E.TIPO_INTEGRACAO_API, E.ID_AUTO_TEXTO_INTEGRACAO\n"
    "  FROM TORQA_FIN.ESPECIE_COBRANCA E\n"
    " WHERE E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA");

// Validation and closing in one round trip. VALIDAR_PEDIDO returns null for a valid order;
// otherwise its text is raised as error -20001 and reaches the caller as a database exception,
// with the order still open. A text that does not fit the 250 of V_ERRO also ends the block with
// an error. On success the closed flag, the reset of REVALIDAR_PEDIDO and the generation of the
// network distribution are committed together, so a failure in the distribution doesn't leave the
// order closed without it.
const QString kSqlFechaPedido = QStringLiteral(
    "BEGIN\n"
    " DECLARE\n"
    "   V_ERRO VARCHAR2(250);\n"
    " BEGIN\n"
    "   V_ERRO ::= TORQA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(:SEQUENCIAL_PEDIDO);\n"
    "   IF NOT V_ERRO IS NULL THEN\n"
    "     RAISE_APPLICATION_ERROR(-20001, V_ERRO);\n"
    "   ELSE\n"
    "     UPDATE TORQA_VEN.PEDIDO SET FECHADO = 1, REVALIDAR_PEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO; \n"
    "     TORQA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(:SEQUENCIAL_PEDIDO);\n"
    "     COMMIT;\n"
    "   END IF;\n"
    " END;\n"
    "END;");

// Marks the newest occurrence linked to the order as pending reinvoicing, and only if the order
// has at least one item with shipping mode 'B'. The join with the items repeats the occurrence for
// each such item, which MAX absorbs. When nothing matches, MAX returns one null, IN (null) is not
// true for any row, and the update changes nothing.
const QString kSqlBoletimPendente = QStringLiteral(
    "update torqa_ven.boletim_ocorrencia_dev  \n"
    "   set pendente_refaturamento = 1        \n"
    " WHERE id_boletim_ocorrencia_Dev IN(     \n"
    "    SELECT max(t.id_boletim_ocorrencia_Dev)   \n"
    "      FROM torqa_Ven.BOLETIM_PEDIDO_REFATURADO t,    \n"
    "           torqa_ven.item_pedido i                   \n"
    "     WHERE t.sequencial_pedido = :sequencial_pedido  \n"
    "       AND i.sequencial_pedido = t.sequencial_pedido \n"
    "       AND i.modo_embarque = 'B')                  ");

// Both columns come back as stored: a null closed flag has to be read as open, as
// kSqlBuscaSituacao does with NVL, and a null SEQUENCIAL_ROMANEIO means that the order is in no
// load.
const QString kSqlFechadoERomaneio = QStringLiteral(
    "select fechado, sequencial_romaneio \n"
    "  from torqa_Ven.pedido \n"
    " where sequencial_pedido = :sequencial_pedido ");

// The flag has no NVL here, so the caller may meet a null as well as an empty result for a user
// without an employee record.
const QString kSqlPermiteReabrir = QStringLiteral(
    "SELECT PERMITE_REABRIR_PEDIDO   \n"
    "  FROM TORQA_RH.FUNCIONARIO  \n"
    " WHERE USERNAME = USER ");

// Vehicle plate and seal number of the load that carries the order. An order without a load drops
// out of the join, so no row means there is no load, while a row with a null NUMERO_LACRE means a
// load without a seal number.
const QString kSqlRomaneioLacrado = QStringLiteral(
    "SELECT /*PRG#270*/ R.PLACA_VEICULO, R.NUMERO_LACRE\n"
    "  FROM TORQA_VEN.ROMANEIO R, TORQA_VEN.PEDIDO P\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");

// Reopens the order and also takes back a cancellation: the situation returns to 'A' and the
// cancellation date and reason are cleared, since they would contradict it. The package call then
// undoes the network distribution made on closing, and one commit covers both steps. Use
// kSqlReabrePedido when the situation must stay as it is.
const QString kSqlReabrePedidoDistribuido = QStringLiteral(
    "begin \n"
    " UPDATE TORQA_VEN.PEDIDO PE \n"
    "    SET SITUACAO = 'A',\n"
    "        DATA_CANCELAMENTO = NULL, \n"
    "        SEQUENCIAL_MOTIVO_CANCELAMENTO = NULL, \n"
    "        FECHADO = 0 \n"
    "  WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;  \n"
    "  TORQA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(:SEQUENCIAL_PEDIDO);\n"
    "commit;\n"
    "end;");

// Only lowers the closed flag; situation, cancellation data and distribution stay. Like the block
// above, it commits by itself.
const QString kSqlReabrePedido = QStringLiteral(
    "begin \n"
    " UPDATE TORQA_VEN.PEDIDO PE \n"
    "    SET FECHADO = 0 \n"
    "  WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;  \n"
    "commit;\n"
    "end;");

// Asks for a new validation of the order. kSqlFechaPedido sets the flag back to 0 once the order
// has passed validation.
const QString kSqlRevalidaPedido = QStringLiteral(
    " UPDATE TORQA_VEN.PEDIDO                SET REVALIDAR_PEDIDO = 1          WHERE SEQUENCIAL_PEDIDO = :PEDIDO ");

// ------------------------------------------------------------------ editability and situation

// The situation of one order as the list computes it; an order without a price table gives
// no row.
const QString kSqlBuscaSituacao = QStringLiteral(
    "SELECT /*PRG#270*/\n"
    "       CASE WHEN A.FECHADO = 1 AND A.SITUACAO = 'E' AND A.QUANTIA_ITENS > 0\n"
    "             AND (A.PEDIDO_MIX = 0 OR (A.PEDIDO_MIX = 1 AND A.FECHADO = 1))\n"
    "             AND (A.VALOR_TOTAL >= A.PEDIDO_MINIMO OR A.CORTE_AUTOMATICO_PEDIDO = 1) THEN 'Pendente'\n"
    "            WHEN A.SITUACAO <> 'C'\n"
    "             AND (A.FECHADO = 0 OR A.QUANTIA_ITENS = 0\n"
    "                  OR (A.VALOR_TOTAL < A.PEDIDO_MINIMO AND A.CORTE_AUTOMATICO_PEDIDO = 0)\n"
    "                  OR A.SITUACAO_SINTEGRA = 'N') THEN 'Incompleto'\n"
    "            WHEN A.SITUACAO = 'A' AND (A.QUANTIDADE_EXPEDIDO <> 0 OR A.QUANTIDADE_PESO <> 0)\n"
    "             AND A.QUANTIA_ITENS = A.COUNT_EXPEDIDO AND A.VALOR_TOTAL >= A.PEDIDO_MINIMO THEN 'Em Expedição'\n"
    "            WHEN A.SITUACAO = 'A' AND A.QUANTIA_ITENS = A.COUNT_EXPEDIDO\n"
    "             AND A.VALOR_TOTAL >= A.PEDIDO_MINIMO THEN 'Expedido'\n"
    "            WHEN A.SITUACAO = 'A' THEN 'Aprovado'\n"
    "            WHEN A.SITUACAO = 'C' THEN 'Cancelado'\n"
    "            WHEN A.SITUACAO = 'F' THEN 'Faturado'\n"
    "            WHEN A.SITUACAO = 'R' THEN 'Reprovado' END SITUACAO_PED,\n"
    "       CASE WHEN A.SITUACAO = 'C' THEN 'CA'\n"
    "            WHEN A.QUANTIA_ITENS > 0 AND A.VALOR_TOTAL >= A.PEDIDO_MINIMO THEN 'C'\n"
    "            ELSE 'E' END SITUACAO_PEDIDO,\n"
    "       CASE WHEN A.SITUACAO = 'C' THEN 'CANCELADO'\n"
    "            WHEN A.NOTA_SAIDA > 0 OR A.V_PEDIDO_PLATAFORMA = 1\n"
    "              OR (A.DESCONTO_ESPECIAL = 100 AND A.SITUACAO = 'F') THEN 'FATURADO'\n"
    "            WHEN A.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO'\n"
    "            ELSE 'EXPEDIDO' END CONDICAO_PEDIDO\n"
    "  FROM (SELECT P.SITUACAO, NVL(P.FECHADO, 0) FECHADO, P.SITUACAO_SINTEGRA, P.SEQUENCIAL_ROMANEIO,\n"
    "               P.DESCONTO_ESPECIAL,\n"
    "               (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO I\n"
    "                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,\n"
    "               (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO I\n"
    "                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND I.EXPEDIDO = 1) COUNT_EXPEDIDO,\n"
    "               (SELECT NVL(SUM(I.QUANTIDADE_PESO), 0) FROM TORQA_VEN.ITEM_PEDIDO I\n"
    "                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIDADE_PESO,\n"
    "               (SELECT NVL(SUM(I.QUANTIDADE_EXPEDIDO), 0) FROM TORQA_VEN.ITEM_PEDIDO I\n"
    "                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIDADE_EXPEDIDO,\n"
    "               (SELECT COUNT(*) FROM TORQA_MAT.NOTA_SAIDA NS\n"
    "                 WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) NOTA_SAIDA,\n"
    "               CASE WHEN P.PEDIDO_PLATAFORMA = 1\n"
    "                     AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_DISTRIBUICAO_PEDIDO IDP\n"
    "                                  WHERE IDP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) THEN 1 ELSE 0 END\n"
    "                 V_PEDIDO_PLATAFORMA,\n"
    "               NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR\n"
    "                     WHERE ECR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "                       AND ECR.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,\n"
    "               NVL(PAR.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,\n"
    "               CASE WHEN TP.VARIACAO_UNIDADE_VENDIDA = 0 THEN 0\n"
    "                    WHEN TP.VARIACAO_UNIDADE_VENDIDA = 1 AND NVL(TP.TIPO_QTDE_NEGOCIADA, 'X') <> 'P' THEN 0\n"
    "                    WHEN TP.VARIACAO_UNIDADE_VENDIDA = 1 THEN 1 END PEDIDO_MIX,\n"
    "               (SELECT NVL(SUM(ROUND(I.VALOR_UNITARIO *\n"
    "                         CASE WHEN I.EXPEDIDO = 1 AND I.TIPO_UNIDADE_MEDIDA = 'U'\n"
    "                                   AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
    "                              THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0,\n"
    "                                          I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)),\n"
    "                                          I.QUANTIDADE_PESO)\n"
    "                              WHEN I.EXPEDIDO = 1 AND I.TIPO_UNIDADE_MEDIDA = 'U'\n"
    "                              THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_EXPEDIDO)\n"
    "                              WHEN I.EXPEDIDO = 1\n"
    "                              THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_PESO)\n"
    "                              WHEN I.TIPO_UNIDADE_MEDIDA = 'U'\n"
    "                                   AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
    "                              THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))\n"
    "                              ELSE NVL(I.QUANTIDADE, 0) END, 2)), 0)\n"
    "                  FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PRODUTO PR\n"
    "                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "                   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) VALOR_TOTAL\n"
    "          FROM TORQA_VEN.PEDIDO P\n"
    "          JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO\n"
    "          LEFT JOIN TORQA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "         WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) A");

// The order leads to its outgoing notes and these to the electronic notes by the same key. A row
// stands for each note in situation 'D', so the caller only has to test whether there is one.
const QString kSqlNotaDenegada = QStringLiteral(
    "SELECT /*PRG#270*/ 1 NOTA_DENEGADA\n"
    "  FROM TORQA_MAT.NOTA_SAIDA NS, TORQA_NFE.NOTA_FISCAL N\n"
    " WHERE NS.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    "   AND N.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND N.SITUACAO = 'D'");

// Existence test: a row comes back for each transfer order that refers to this order, and none
// otherwise.
const QString kSqlOrdemTransferencia = QStringLiteral(
    " select 1 existe \n"
    "   from torqa_pcp.ordem_transferencia o \n"
    "  where o.transf_sequencial_pedido = :sequencial_pedido");

// Looks from the origin to the orders created out of it: one row for each order that names this
// one as its origin. kSqlDistribuicaoOrigem reads the flag of the order itself.
const QString kSqlPedidosDistribuicao = QStringLiteral(
    "SELECT 1 FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :SEQUENCIAL_PEDIDO");

// NVL makes an unset flag read as 0. An unknown order still gives no row.
const QString kSqlDistribuicaoOrigem = QStringLiteral(
    "SELECT NVL(DISTRIBUICAO_REDE,0) DISTRIBUICAO_REDE \n"
    "  FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");

// Works on the key of the note, not of the order. Both the document type and the situation 'A'
// must match, so a note in another state gives no row.
const QString kSqlNotaAutorizada = QStringLiteral(
    "select 1 nota \n"
    "  from torqa_nfe.nota_fiscal n \n"
    " where n.sequencial_nota = :sequencial_nota \n"
    "   and n.tipo_documento = 1   \n"
    "   and n.situacao = 'A'     ");

// ------------------------------------------------------------------ distribution, commission, release

QString ColunaLoja(const char* prefixo, int coluna) {
    // A column name can't be a bind and is spliced into the SQL text, so the number is checked
    // before it becomes part of one. The range must stay equal to the loop in PorColuna: 0 and 51
    // are refused, 1 and 50 pass.
    if (coluna < 1 || coluna > 50)
        throw base::Exception(QStringLiteral("Coluna de loja inválida: %1.").arg(coluna));
    // The number is added without padding, to match the generated names: prefix "QUANTIDADE_" and
    // column 7 give "QUANTIDADE_7", never "QUANTIDADE_07".
    return QString::fromLatin1(prefixo) + QString::number(coluna);
}

namespace {

// One line per store column: `linha` with %1 = the column number.
QString PorColuna(const char* linha, const char* separador) {
    // One finished piece for each column, kept apart until the join so that no piece needs to know
    // whether it is the last.
    QStringList partes;
    // arg() replaces each occurrence of %1 in the line, which lets a piece name its column several
    // times: "QUANTIDADE_%1 = :QUANTIDADE_%1" becomes "QUANTIDADE_3 = :QUANTIDADE_3" for n = 3.
    // The line must hold no other numbered marker, as only one value is supplied.
    for (int n = 1; n <= 50; ++n) partes << QString::fromLatin1(linha).arg(n);
    // The separator goes only between pieces: 50 pieces, 49 separators. A caller that continues
    // the list after it must add the next comma itself.
    return partes.join(QString::fromLatin1(separador));
}

}  // namespace

// One row for each item of the order with its 50 store codes, quantities and store names, the
// total handed out, and the item's own weight and count to compare it with. The left join keeps an
// item that has no distribution line yet: its store fields are null, its total is 0 and its
// ID_PEDIDO_DISTRIBUICAO_REDE is null.
QString SqlItemDistribuicaoRede() {
    // The select list is put together from four runs of 50 pieces. In the total each quantity
    // needs its NVL, since a single empty store would otherwise make the whole sum null.
    // QUANTIDADE_ITEM turns a weight into pieces without rounding: 45 at an average weight of 15
    // gives 3, 40 gives about 2.67, and 10 is raised to 1. An average weight of 0 or null gives
    // null and avoids the division. Shipped items use the shipped values, or the ordered quantity
    // when those are 0 or null.
    return QStringLiteral("SELECT D.ID_PEDIDO_DISTRIBUICAO_REDE,\n") +
           PorColuna("       D.CODIGO_CLIENTE_%1", ",\n") + QStringLiteral(",\n") +
           PorColuna("       D.QUANTIDADE_%1", ",\n") + QStringLiteral(",\n") +
           PorColuna("       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_%1) NOME_FANTASIA_%1",
                     ",\n") +
           QStringLiteral(",\n       ") + PorColuna("NVL(D.QUANTIDADE_%1, 0)", " + ") +
           QStringLiteral(
               " TOTAL_DISTRIBUIDO,\n"
               "       P.CODIGO_PRODUTO,\n"
               "       P.DESCRICAO,\n"
               "       CASE WHEN I.EXPEDIDO = 1 THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_PESO)\n"
               "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(P.PESO_LIQUIDO, 0))\n"
               "            ELSE NVL(I.QUANTIDADE, 0) END PESO_ITEM,\n"
               "       CASE WHEN I.EXPEDIDO = 1 THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_EXPEDIDO)\n"
               "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 1)\n"
               "            WHEN NVL(NVL(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO), 0) = 0 THEN NULL\n"
               "            WHEN I.QUANTIDADE / NVL(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO) >= 1\n"
               "            THEN I.QUANTIDADE / NVL(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO)\n"
               "            ELSE 1 END QUANTIDADE_ITEM,\n"
               "       I.QUANTIDADE,\n"
               "       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P', 'KG') TIPO_UNIDADE_MEDIDA\n"
               "  FROM TORQA_VEN.ITEM_PEDIDO I\n"
               "  JOIN TORQA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               "  LEFT JOIN TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D ON D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
               " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
               " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");
}

// Writes the 50 quantities of one distribution line and leaves its store codes alone; those change
// only through the column statements further down.
QString SqlAlteraItemDistribuicaoRede() {
    // The bind names follow the column names, so ColunaLoja with "QUANTIDADE_" yields the name to
    // bind for a given store. All 50 are assigned, and one left null empties that store's
    // quantity. An item without a distribution line has a null id, which equals nothing, so its
    // update changes no row: the lines have to be created first.
    return QStringLiteral("UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE\n   SET ") +
           PorColuna("QUANTIDADE_%1 = :QUANTIDADE_%1", ",\n       ") +
           QStringLiteral("\n WHERE ID_PEDIDO_DISTRIBUICAO_REDE = :OLD_ID_PEDIDO_DISTRIBUICAO_REDE");
}

namespace {

// The store of column n: the first distribution row of the order that has one there.
QString UniaoColunas() {
    // One branch per column, joined by UNION ALL; for column 7 it reads CODIGO_CLIENTE_7 and
    // returns the constant 7 as COLUNA. ROWNUM = 1 sits inside each branch's own subquery, so it
    // limits that branch and not the whole union, and a column without a store adds no row. Taking
    // just one line works because the statements that place or free a store write its column on
    // all distribution lines of the order. A store found in two columns appears twice.
    return PorColuna("SELECT * FROM (SELECT D.CODIGO_CLIENTE_%1 CODIGO_CLIENTE, %1 COLUNA\n"
                     "                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I\n"
                     "                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO\n"
                     "                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                     "                   AND D.CODIGO_CLIENTE_%1 IS NOT NULL\n"
                     "                   AND ROWNUM = 1)",
                     "\nUNION ALL\n");
}

}  // namespace

// Map of the occupied columns of an order, at most 50 rows. A number that is absent from the
// result is a free column.
QString SqlLocalizaColunas() {
    // The union has no order of its own, so the sort is what lets the caller walk the columns
    // upwards and spot the first gap.
    return QStringLiteral("SELECT L.CODIGO_CLIENTE, L.COLUNA\n  FROM (") + UniaoColunas() +
           QStringLiteral(") L\n ORDER BY L.COLUNA");
}

// Same map narrowed to one store: no row means that the store has no column in this order yet.
QString SqlLocalizaColunaLoja() {
    // The filter is applied outside the union, so the client is bound in one place only. Should a
    // store hold several columns, the lowest comes first.
    return QStringLiteral("SELECT L.CODIGO_CLIENTE, L.COLUNA\n  FROM (") + UniaoColunas() +
           QStringLiteral(") L\n WHERE L.CODIGO_CLIENTE = :CODIGO_CLIENTE\n ORDER BY L.COLUNA");
}

// Stores that can be chosen for the order: the clients with the same head office number as the
// order's client, marked when they already hold a column. If the client has no CGC_MATRIZ, its own
// CGC serves as the head office number.
QString SqlRedesLojas() {
    // SELECIONADO and OLD_SELECAO start with the same value, so a later difference between them
    // shows what the user changed. QTDE_ADICIONADA counts the non-null columns over the whole
    // result and repeats on each row. The block state comes from the history entry with the latest
    // date, and from the highest id among entries of that date; a client without history counts as
    // 'D', and whatever is not 'B' shows as 'Desbloqueado'. The 9999 in the sort puts stores
    // without a column after columns 1 to 50.
    return QStringLiteral(
               "SELECT R.*,\n"
               "       DECODE(R.SITUACAO_CLIENTE, 'B', 'Bloqueado', 'Desbloqueado') DESCRICAO_SIT_CLIENTE\n"
               "  FROM (SELECT DECODE(L.COLUNA, NULL, 0, 1) SELECIONADO,\n"
               "               DECODE(L.COLUNA, NULL, 0, 1) OLD_SELECAO,\n"
               "               COUNT(L.COLUNA) OVER () QTDE_ADICIONADA,\n"
               "               L.COLUNA,\n"
               "               C.CODIGO_CLIENTE,\n"
               "               C.CGC,\n"
               "               C.NOME_FANTAZIA,\n"
               "               C.RAZAO_SOCIAL,\n"
               "               NVL((SELECT H.TIPO\n"
               "                      FROM TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
               "                     WHERE H.ID_HISTORICO_BLOQUEIO =\n"
               "                           (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO)\n"
               "                              FROM TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2\n"
               "                             WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
               "                               AND H2.DATA = (SELECT MAX(H3.DATA)\n"
               "                                                FROM TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE H3\n"
               "                                               WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE))), 'D') SITUACAO_CLIENTE\n"
               "          FROM TORQA_VEN.PEDIDO P\n"
               "          JOIN TORQA_FIN.CLIENTE O ON O.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
               "          JOIN TORQA_FIN.CLIENTE C ON C.CGC_MATRIZ = NVL(O.CGC_MATRIZ, O.CGC)\n"
               "          LEFT JOIN (") +
           UniaoColunas() +
           QStringLiteral(
               ") L ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
               "         WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) R\n"
               " ORDER BY NVL(R.COLUNA, 9999), R.RAZAO_SOCIAL, R.CODIGO_CLIENTE");
}

// Creates the missing distribution line of each item. NOT EXISTS makes it repeatable: with 5 items
// of which 3 have a line, it adds 2, and a second run adds none. New lines have no store codes, so
// the stores already chosen for the order must then be copied to them with kSqlPropagaColunaLoja.
// There is no COMMIT in the block.
const QString kSqlGeraLinhasDistribuicao = QStringLiteral(
    "BEGIN\n"
    "  INSERT INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)\n"
    "  SELECT TORQA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, I.SEQUENCIAL_ITEM_PEDIDO\n"
    "    FROM TORQA_VEN.ITEM_PEDIDO I\n"
    "   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "     AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D\n"
    "                      WHERE D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO);\n"
    "END;");

// The %1 is part of a column name and must be replaced with a number from 1 to 50 before the text
// is prepared. It writes the store on all lines of the order and keeps the quantities, which makes
// it fit for lines added after the store was chosen; kSqlOcupaColunaLoja empties the quantities as
// well.
const QString kSqlPropagaColunaLoja = QStringLiteral(
    "UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE\n"
    "   SET CODIGO_CLIENTE_%1 = :CODIGO_CLIENTE\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO I\n"
    "                                   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)");

// Reaches the same result as kSqlGeraLinhasDistribuicao with a single MERGE. It has no WHEN
// MATCHED part, so existing lines keep their stores and quantities.
const QString kSqlCriaLinhasDistribuicao = QStringLiteral(
    "MERGE INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D\n"
    "USING (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO I\n"
    "        WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) I\n"
    "   ON (D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)\n"
    " WHEN NOT MATCHED THEN\n"
    "   INSERT (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)\n"
    "   VALUES (TORQA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, I.SEQUENCIAL_ITEM_PEDIDO)");

// Finds the lines through the items of the order, so it has to run before those items are deleted;
// afterwards the subquery is empty and nothing is removed.
const QString kSqlApagaDistribuicao = QStringLiteral(
    "DELETE FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO I\n"
    "                                   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)");

// Takes the store out of one column on all lines of the order, after which SqlLocalizaColunas no
// longer lists that column and it can be given to another store. The quantities stay in place
// until kSqlOcupaColunaLoja clears them. The %1 needs the column number first, as above.
const QString kSqlLiberaColunaLoja = QStringLiteral(
    "UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE\n"
    "   SET CODIGO_CLIENTE_%1 = NULL\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO I\n"
    "                                   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)");

// A store placed in a column starts with empty quantities there: what another store left in
// the column is not handed on.
const QString kSqlOcupaColunaLoja = QStringLiteral(
    "UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE\n"
    "   SET CODIGO_CLIENTE_%1 = :CODIGO_CLIENTE,\n"
    "       QUANTIDADE_%1 = NULL\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO I\n"
    "                                   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)");

// Commission entries of the order. Each VALOR_COMISSAO is shown as stored, without a sign; only
// the total tells the operations apart, adding 'C' and subtracting anything else. A 'C' of 100 and
// another operation of 30 give a total of 70, repeated on both rows. No order of rows is promised.
const QString kSqlItemComissao = QStringLiteral(
    "select cca.data_criacao,\n"
    "cca.data data_liberacao,\n"
    "ec.nome,\n"
    "ec.operacao,\n"
    "cca.documento,\n"
    "cca.sequencial_titulo_liberacao,\n"
    "cca.valor_base,\n"
    "cca.aliquota_comissao,\n"
    "cca.valor valor_comissao,\n"
    "sum(decode(ec.operacao,'C',cca.valor,cca.valor * -1)) over() valor_comissao_total\n"
    "from torqa_fin.conta_corrente_agente cca,\n"
    "torqa_fin.especie_comissao ec\n"
    "where cca.sequencial_especie_comissao = ec.sequencial_especie_comissao\n"
    "and cca.sequencial_pedido = :sequencial_pedido");

// Card transactions of the order in order of time, with codes turned into text. The last value of
// the STATUS DECODE is its default, so a status outside 1 to 7, null included, reads 'Chargeback';
// the OPERACAO list has no default, so an unknown operation gives null. The (+) keeps a
// transaction whose reason code has no entry, with a null MOTIVO.
const QString kSqlHistoricoTransacaoPagamento = QStringLiteral(
    "SELECT DECODE(HTC.OPERACAO, 'A', 'Pré-Autorização Crédito',\n"
    "                            'C', 'Cancelamento',\n"
    "                            'P', 'Consulta Pré-Autorização',\n"
    "                            'F', 'Consulta Faturamento',\n"
    "                            'V', 'Captura de Valor') OPERACAO,\n"
    "       HTC.DATA,\n"
    "       HTC.DATA_EVENTO,\n"
    "       HTC.VIGENCIA_AUTORIZACAO,\n"
    "       HTC.VALOR,\n"
    "       DECODE(HTC.STATUS, 1, 'Pendente',\n"
    "                          2, 'Pago',\n"
    "                          3, 'Negado',\n"
    "                          4, 'Expirado',\n"
    "                          5, 'Cancelado',\n"
    "                          6, 'Não Finalizado',\n"
    "                          7, 'Autorizado',\n"
    "                             'Chargeback') STATUS,\n"
    "       M.SIGNIFICADO MOTIVO\n"
    "  FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO HTC, TORQA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO M\n"
    " WHERE HTC.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND HTC.MOTIVO = M.CODIGO_RESPOSTA(+)\n"
    " ORDER BY HTC.DATA, HTC.DATA_EVENTO");

// Permission of the connected user to release an order without the registry check. The flag comes
// as stored, so null is possible, and the user name is returned next to it.
const QString kSqlPermissaoHabilitaPedido = QStringLiteral(
    " SELECT f.libera_pedido_sem_sintegra, f.username \n"
    "   FROM torqa_rh.funcionario f       \n"
    "  WHERE username =  trim(user)         ");

// Same question for a name passed in, for a confirmation by a user other than the connected one.
// Blanks around the name are removed, but the case must match the stored user name; an empty name
// becomes null in Oracle and finds no row.
const QString kSqlPermissaoHabilitaConfirmado = QStringLiteral(
    " SELECT f.libera_pedido_sem_sintegra, f.username \n"
    "   FROM torqa_rh.funcionario f       \n"
    "  WHERE username = trim(:USUARIO)    ");

// The caller supplies only the client, the text and the user. The key comes from the sequence,
// both dates from the database clock, and the two type columns are fixed. USUARIO is a bind and
// not USER, so the entry can name the person who confirmed the operation.
const QString kSqlRegistraOcorrenciaCliente = QStringLiteral(
    "INSERT INTO TORQA_FIN.OCORRENCIA_CLIENTE (\n"
    " SEQUENCIAL_OCORRENCIA_CLIENTE, \n"
    " CODIGO_CLIENTE, \n"
    " DATA, \n"
    " TIPO_CONSULTA, \n"
    " TIPO_OCORRENCIA, \n"
    " HISTORICO,  \n"
    " DATA_CRIACAO, \n"
    " USUARIO) \n"
    " VALUES ( \n"
    " TORQA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, \n"
    " :CODIGO_CLIENTE, \n"
    " SYSDATE, \n"
    " 'O', \n"
    " 0, \n"
    " :HISTORICO,  \n"
    " SYSDATE, \n"
    " :USUARIO) ");

}  // namespace detalhe
