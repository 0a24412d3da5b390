/*
 * Holds the statements that list, total, delete, select and insert the box and pallet reservations
 * of an order item. Each selection comes in pieces, the statement up to its conditions, the search
 * condition and the ordering, which the selection screen joins in that order; the first two end in
 * a line break so that the next can follow. A selection shows only what was available when it was
 * read, so the inserts test availability again and add no row when a test fails. For availability,
 * a reservation counts while its DATA_CANCELAMENTO is null.
 */
#include "module/orders/editor/ReservaSql.h"

namespace reserva {

// The joins are outer so that a reservation is still listed when its box has no pallet or no
// address. The pallet's address wins over the box's own, which is used only when the pallet has
// none. Cancelled reservations are listed too, with their cancellation date and user.
const QString kSqlReservaCaixa = QStringLiteral(
    "SELECT /*PRG# 271*/ R.ID_ITEM_RESERVA_CAIXA, R.SEQUENCIAL_ITEM_PEDIDO, R.ID_LOTE_ENTRADA, R.DATA_RESERVA,\n"
    "       R.USUARIO_RESERVA, R.ID_LOTE_SEPARACAO_LEITURA, R.DATA_CANCELAMENTO, R.USUARIO_CANCELAMENTO,\n"
    "       L.ID_PALLET, C.DESCRICAO CAMARA_DESCRICAO, E.DESCRICAO ENDERECO_DESCRICAO\n"
    "  FROM TORQA_VEN.ITEM_RESERVA_CAIXA R\n"
    "  LEFT JOIN TORQA_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = R.ID_LOTE_ENTRADA\n"
    "  LEFT JOIN TORQA_PCP.PALLET PA ON PA.ID_PALLET = L.ID_PALLET\n"
    "  LEFT JOIN TORQA_MAT.ENDERECO_ALMOXARIFADO E\n"
    "         ON E.ID_ENDERECO_ALMOXARIFADO = NVL(PA.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO)\n"
    "  LEFT JOIN TORQA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA\n"
    " WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
    " ORDER BY R.ID_ITEM_RESERVA_CAIXA");

// QUANTIDADE is what the pallet holds of the item's product, beside the QUANTIDADE_RESERVADA
// stored with the reservation. Products whose FORMA_MOVIMENTACAO is 'L' add up the quantity of
// each box, while others count 1 per box: three boxes of 10 give 30 in the first case and 3 in the
// second. It is null when the pallet holds no box of the product. Both the item and the product
// must be bound.
const QString kSqlReservaPallet = QStringLiteral(
    "SELECT /*PRG# 271*/ R.ID_ITEM_RESERVA_PALLET, R.SEQUENCIAL_ITEM_PEDIDO, R.ID_PALLET, R.DATA_RESERVA,\n"
    "       R.USUARIO_RESERVA, R.QUANTIDADE_RESERVADA, R.ID_LOTE_SEPARACAO_LEITURA, R.DATA_CANCELAMENTO,\n"
    "       R.USUARIO_CANCELAMENTO, C.DESCRICAO CAMARA_DESCRICAO, E.DESCRICAO ENDERECO_DESCRICAO,\n"
    "       (SELECT SUM(DECODE(P.FORMA_MOVIMENTACAO, 'L', NVL(L.QUANTIDADE, 0), 1))\n"
    "          FROM TORQA_PCP.LOTE_ENTRADA L, TORQA_VEN.PRODUTO P\n"
    "         WHERE L.ID_PALLET = R.ID_PALLET\n"
    "           AND L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
    "           AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO) QUANTIDADE\n"
    "  FROM TORQA_VEN.ITEM_RESERVA_PALLET R\n"
    "  LEFT JOIN TORQA_PCP.PALLET PA ON PA.ID_PALLET = R.ID_PALLET\n"
    "  LEFT JOIN TORQA_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_ENDERECO_ALMOXARIFADO = PA.ID_ENDERECO_ALMOXARIFADO\n"
    "  LEFT JOIN TORQA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA\n"
    " WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
    " ORDER BY R.ID_ITEM_RESERVA_PALLET");

// Pallets add their reserved quantity and each box adds 1: pallets of 30 and 12 plus 3 boxes give
// 45. The SUM needs its NVL because it is null over no rows and would turn the whole total null,
// whereas COUNT already gives 0. Selecting from DUAL yields one row even for an item without
// reservations.
const QString kSqlTotalReserva = QStringLiteral(
    "SELECT /*PRG# 271*/ NVL((SELECT SUM(RP.QUANTIDADE_RESERVADA) FROM TORQA_VEN.ITEM_RESERVA_PALLET RP\n"
    "                         WHERE RP.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO), 0)\n"
    "     + (SELECT COUNT(*) FROM TORQA_VEN.ITEM_RESERVA_CAIXA RC\n"
    "         WHERE RC.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO) TOTAL_RESERVA\n"
    "  FROM DUAL");

// The row is deleted, not marked as cancelled. With it gone, the reservation tests of the
// selection and of the inserts no longer find the box.
const QString kSqlExcluiReservaCaixa = QStringLiteral(
    "DELETE /*PRG# 271*/ FROM TORQA_VEN.ITEM_RESERVA_CAIXA WHERE ID_ITEM_RESERVA_CAIXA = :ID_ITEM_RESERVA_CAIXA");

// Deletes the pallet's reservation as a whole, whatever quantity it held.
const QString kSqlExcluiReservaPallet = QStringLiteral(
    "DELETE /*PRG# 271*/ FROM TORQA_VEN.ITEM_RESERVA_PALLET WHERE ID_ITEM_RESERVA_PALLET = :ID_ITEM_RESERVA_PALLET");

// The conditions of an available box (L, its pallet PA, address E, cold room C, product P),
// shared by both selections. The addresses open for sale (a warehouse of a company with sales
// parameters, a room open for sale that is not the company's picking room) and the pallets
// being picked or reserved are each read once per selection, not once per box.
#define RESERVA_DISPONIVEL                                                                                    \
    "  FROM TORQA_PCP.LOTE_ENTRADA L, TORQA_PCP.PALLET PA, TORQA_MAT.ENDERECO_ALMOXARIFADO E,\n"            \
    "       TORQA_MAT.CAMARA C, TORQA_VEN.PRODUTO P\n"                                                          \
    " WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"                                                     \
    "   AND L.EXPEDIDO = 0\n"                                                                                   \
    "   AND L.CANCELADO = 0\n"                                                                                  \
    "   AND PA.ID_PALLET = L.ID_PALLET\n"                                                                       \
    "   AND PA.SITUACAO IN ('C', 'I')\n"                                                                        \
    "   AND E.ID_ENDERECO_ALMOXARIFADO = NVL(PA.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO)\n"        \
    "   AND C.ID_CAMARA = E.ID_CAMARA\n"                                                                        \
    "   AND E.ID_ENDERECO_ALMOXARIFADO IN (SELECT EV.ID_ENDERECO_ALMOXARIFADO\n"                                \
    "                                        FROM TORQA_MAT.ENDERECO_ALMOXARIFADO EV, TORQA_MAT.ALMOXARIFADO A,\n" \
    "                                             TORQA_VEN.PARAMETROS PV, TORQA_MAT.CAMARA CV\n"               \
    "                                       WHERE A.CODIGO_ALMOXARIFADO = EV.CODIGO_ALMOXARIFADO\n"             \
    "                                         AND PV.CODIGO_EMPRESA = A.CODIGO_EMPRESA\n"                       \
    "                                         AND CV.ID_CAMARA = EV.ID_CAMARA\n"                                \
    "                                         AND NVL(CV.NAO_DISPONIVEL_VENDA, 0) = 0\n"                        \
    "                                         AND CV.ID_CAMARA <> NVL(PV.ID_CAMARA_SEPARACAO, -1))\n"           \
    "   AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"                                                      \
    "   AND P.PRINCIPAL = 1\n"                                                                                  \
    "   AND NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO))\n"                                      \
    "       <= (SELECT SYSDATE - NVL(PI.TEMPO_INCUBACAO, 0) / 24 FROM TORQA_VEN.PRODUTO PI\n"                   \
    "            WHERE PI.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)\n"                                          \
    "   AND PA.ID_PALLET NOT IN (SELECT O.ID_PALLET FROM TORQA_VEN.LOTE_SEPARACAO_OCORRENCIA O\n"               \
    "                             WHERE O.ID_PALLET IS NOT NULL AND O.DATA_ESTORNO IS NULL)\n"                 \
    "   AND PA.ID_PALLET NOT IN (SELECT RP.ID_PALLET FROM TORQA_VEN.ITEM_RESERVA_PALLET RP\n"                   \
    "                             WHERE RP.DATA_CANCELAMENTO IS NULL)\n"                                       \
    "   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_RESERVA_CAIXA RC\n"                                        \
    "                    WHERE RC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND RC.DATA_CANCELAMENTO IS NULL)\n"

// One row per available box. A box without a pallet is never offered, since the pallet is joined
// by equality. Its date is the printed one, else the label's, else the production date, and it
// must be at least TEMPO_INCUBACAO hours old: Oracle counts dates in days, so 48 / 24 asks for two
// days, and a null time asks for none. A company without a picking room compares against -1,
// because comparing with null would reject all its rooms. The constant 0 in SELECIONADO is the
// field that the ticks edit.
const QString kSqlSelecaoCaixas = QStringLiteral(
    "SELECT /*PRG# 271*/ 0 SELECIONADO, L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, P.CODIGO_PRODUTO,\n"
    "       P.DESCRICAO DESCRICAO_PRODUTO, NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO)) DATA_PRODUCAO,\n"
    "       L.DATA_VALIDADE, C.CODIGO CODIGO_CAMARA, C.ID_CAMARA, C.DESCRICAO CAMARA_DESCRICAO,\n"
    "       E.DESCRICAO ENDERECO_DESCRICAO, L.ID_PALLET, E.ID_ENDERECO_ALMOXARIFADO\n" RESERVA_DISPONIVEL);

// Matches the text anywhere in the box number, so "23" finds 1234. It begins with AND because it
// continues the WHERE of the shared conditions.
const QString kSqlPesquisaCaixa = QStringLiteral("   AND INSTR(L.NUMERO_CAIXA, :PESQUISA) > 0\n");

// By position in the select list: date, address description, then box key. Moving or adding a
// column there changes what these numbers mean.
const QString kSqlOrdemCaixas = QStringLiteral(" ORDER BY 6, 11, 2");

// The same available boxes, gathered into pallets, so a pallet appears only while it has at least
// one such box. The dates are those of its earliest box. QUANTIDADE covers the available boxes
// only: a pallet of 20 single boxes with one reserved on its own is listed with 19.
const QString kSqlSelecaoPallets = QStringLiteral(
    "SELECT /*PRG# 271*/ PA.ID_PALLET, 0 SELECIONADO, P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO,\n"
    "       C.CODIGO CODIGO_CAMARA, C.ID_CAMARA, C.DESCRICAO CAMARA_DESCRICAO, E.ID_ENDERECO_ALMOXARIFADO,\n"
    "       E.DESCRICAO ENDERECO_DESCRICAO,\n"
    "       MIN(NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO))) DATA_PRODUCAO,\n"
    "       MIN(L.DATA_VALIDADE) DATA_VALIDADE,\n"
    "       SUM(DECODE(P.FORMA_MOVIMENTACAO, 'L', NVL(L.QUANTIDADE, 0), 1)) QUANTIDADE\n" RESERVA_DISPONIVEL);

// The key is turned into text so that part of it can be searched: "15" finds 15, 150 and 2157.
const QString kSqlPesquisaPallet = QStringLiteral("   AND INSTR(TO_CHAR(PA.ID_PALLET), :PESQUISA) > 0\n");

// Grouping sits here, not in the selection, because the search condition belongs to the WHERE and
// must come before it. A plain column added to the select list has to be added to the GROUP BY as
// well. The positions sort by earliest date, address description and pallet key.
const QString kSqlOrdemPallets = QStringLiteral(
    " GROUP BY PA.ID_PALLET, P.CODIGO_PRODUTO, P.DESCRICAO, C.CODIGO, C.ID_CAMARA, C.DESCRICAO,\n"
    "          E.ID_ENDERECO_ALMOXARIFADO, E.DESCRICAO\n"
    " ORDER BY 10, 9, 1");

#undef RESERVA_DISPONIVEL

// Inserting from a SELECT makes the test and the write one statement: a box that was shipped,
// cancelled or reserved since the list was read yields no row, and the insert adds nothing instead
// of raising an error. A live reservation of the box's whole pallet, or an open separation record
// for it, refuses the box too. A box with no pallet passes those two tests, as null equals
// nothing. Address, room and waiting time are not tested again here.
const QString kSqlInsereReservaCaixa = QStringLiteral(
    "INSERT /*PRG# 271*/ INTO TORQA_VEN.ITEM_RESERVA_CAIXA\n"
    "       (ID_ITEM_RESERVA_CAIXA, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, DATA_RESERVA, USUARIO_RESERVA)\n"
    "SELECT TORQA_VEN.SQ_ITEM_RESERVA_CAIXA.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, L.ID_LOTE_ENTRADA, SYSDATE, USER\n"
    "  FROM TORQA_PCP.LOTE_ENTRADA L\n"
    " WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA\n"
    "   AND L.EXPEDIDO = 0\n"
    "   AND L.CANCELADO = 0\n"
    "   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_RESERVA_CAIXA RC\n"
    "                    WHERE RC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND RC.DATA_CANCELAMENTO IS NULL)\n"
    "   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_RESERVA_PALLET RP\n"
    "                    WHERE RP.ID_PALLET = L.ID_PALLET AND RP.DATA_CANCELAMENTO IS NULL)\n"
    "   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.LOTE_SEPARACAO_OCORRENCIA O\n"
    "                    WHERE O.ID_PALLET = L.ID_PALLET AND O.DATA_ESTORNO IS NULL)");

// Takes the pallet only if it still holds what was listed. QUANTIDADE_DISPONIVEL is compared with
// the present sum over the same kinds of box, so a pallet listed with 20 that now has 19 is
// refused. Both sides are rounded to 3 decimals so that tiny differences in a bound floating-point
// value do not refuse it. With no box left the sum is null, the comparison fails and no row is
// added. QUANTIDADE_RESERVADA may be smaller than the listed quantity, yet the selections then
// leave out the whole pallet.
const QString kSqlInsereReservaPallet = QStringLiteral(
    "INSERT /*PRG# 271*/ INTO TORQA_VEN.ITEM_RESERVA_PALLET\n"
    "       (ID_ITEM_RESERVA_PALLET, SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, DATA_RESERVA, USUARIO_RESERVA,\n"
    "        QUANTIDADE_RESERVADA)\n"
    "SELECT TORQA_VEN.SQ_ITEM_RESERVA_PALLET.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, PA.ID_PALLET, SYSDATE, USER,\n"
    "       :QUANTIDADE_RESERVADA\n"
    "  FROM TORQA_PCP.PALLET PA\n"
    " WHERE PA.ID_PALLET = :ID_PALLET\n"
    "   AND PA.SITUACAO IN ('C', 'I')\n"
    "   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_RESERVA_PALLET RP\n"
    "                    WHERE RP.ID_PALLET = PA.ID_PALLET AND RP.DATA_CANCELAMENTO IS NULL)\n"
    "   AND (SELECT ROUND(SUM(DECODE(P.FORMA_MOVIMENTACAO, 'L', NVL(L.QUANTIDADE, 0), 1)), 3)\n"
    "          FROM TORQA_PCP.LOTE_ENTRADA L, TORQA_VEN.PRODUTO P\n"
    "         WHERE L.ID_PALLET = PA.ID_PALLET\n"
    "           AND L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
    "           AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
    "           AND L.EXPEDIDO = 0\n"
    "           AND L.CANCELADO = 0\n"
    "           AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_RESERVA_CAIXA RC\n"
    "                            WHERE RC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND RC.DATA_CANCELAMENTO IS NULL))\n"
    "       = ROUND(:QUANTIDADE_DISPONIVEL, 3)\n"
    "   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.LOTE_SEPARACAO_OCORRENCIA O\n"
    "                    WHERE O.ID_PALLET = PA.ID_PALLET AND O.DATA_ESTORNO IS NULL)");

}  // namespace reserva
