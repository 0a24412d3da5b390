#pragma once
// TORQA_VEN.PKG_PEDIDO: the life of a sales order on the server. Errors leave as
// RAISE_APPLICATION_ERROR(-20001, text) does.
//
// VALIDAR_PEDIDO, GERA_PEDIDO_DISTRIBUICAO_REDE and DESFAZ_PEDIDO_DISTRIB_REDE first look up
// TORQA_VEN.RECUSA_ROTINA_PEDIDO (ROTINA = the routine's name, SEQUENCIAL_PEDIDO, MENSAGEM):
// a row for the routine and the order makes it refuse that order with ORA-20001 and MENSAGEM,
// as the production server does for refusals of its own; their rules below then do not run.
//
//   VALIDAR_PEDIDO(p_sequencial_pedido) RETURN VARCHAR2
//       Why the order cannot be closed, or NULL when it can: the order does not exist, is
//       cancelled ("C") or invoiced ("F"), has no items, or has an item with neither quantity
//       nor weight.
//   GERA_PEDIDO_DISTRIBUICAO_REDE(p_sequencial_pedido)
//       Distributes the order over the stores of its chain: every client code ticked in the
//       order's TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE rows gets one closed order (number from
//       SQ_PEDIDO, SEQUENCIAL_PEDIDO_ORIGEM = the order, header copied) with a copy of each
//       item ticked for it; the order gets DISTRIBUICAO_REDE = 1. Nothing ticked, or store
//       orders already there: nothing happens.
//   DESFAZ_PEDIDO_DISTRIB_REDE(p_sequencial_pedido)
//       Deletes the store orders of the order and their items and sets DISTRIBUICAO_REDE = 0;
//       raises when one of them is invoiced.
//   CANCELAR(p_sequencial_pedido, p_data, p_sequencial_motivo)
//       SITUACAO "C", DATA_CANCELAMENTO, SEQUENCIAL_MOTIVO_CANCELAMENTO, USUARIO_CANCELAMENTO
//       (USER). Raises for an unknown or already cancelled order. An invoiced order may be
//       cancelled: the order list lets it through once its invoices are cancelled.
//   MOVER_PEDIDO_EMPRESA(p_sequencial_pedido, p_codigo_empresa_destino)
//       Copies the order and its items into the destination company (new numbers from
//       SQ_PEDIDO / SQ_ITEM_PEDIDO, open: FECHADO 0, SITUACAO "E") and cancels the order with
//       CODIGO_EMPRESA_DESTINO, DATA_DESTINO, USUARIO_DESTINO, all in one step. Raises for an
//       unknown order, one stored as cancelled or invoiced, an open one (FECHADO 0 or null),
//       one on a load list, a destination that is the order's own company and one the user
//       may not work in (not in TORQA.EMPRESAS_PERMITIDAS).
//   ATUALIZA_PERC_PRE_AUTORIZACAO(p_sequencial_pedido)
//       PERCENTUAL_PRE_AUTORIZACAO of the order := that of its company's
//       TORQA_VEN.PARAMETROS (0 when none): the share above the order's value that a card
//       pre-authorization reserves.
//   BUSCA_VALOR_PRE_AUTORIZACAO(p_sequencial_pedido) RETURN NUMBER
//       VALOR_TOTAL * (1 + PERCENTUAL_PRE_AUTORIZACAO / 100), rounded to cents.
//   INSERIR_NOTIFICACAO_LINK_PGTO(p_sequencial_pedido)
//       Queues a payment-link notification (TORQA_VEN.NOTIFICACAO_LINK_PAGAMENTO).
//   VENCIMENTO_TITULOS(p_data, p_sequencial_condicao_pagamento, p_codigo_empresa)
//       RETURN VARCHAR2
//       The due dates of the condition's instalments (TORQA_VEN.PARCELA_CONDICAO, DIAS after
//       p_data, each moved to a business day as TORQA_FIN.PKG_FINANCEIRO does), "DD/MM/YYYY"
//       joined by ", ". NULL when the condition has no instalment or p_data is NULL.
//   ADIANTA_ORDEM_CARREGAMENTO / RETARDA_ORDEM_CARREGAMENTO(p_sequencial_romaneio,
//       p_sequencial_pedido)
//       Swap the order's ORDEM_CARREGAMENTO with the order loaded just before / after it on
//       the load list; at the first / last place nothing happens.
//   COMISSAO(p_sequencial_pedido, p_sequencial_produto, p_sequencial_tabela_preco) RETURN NUMBER
//       The commission percent of the product in the price table
//       (TORQA_VEN.COMISSAO_ITEM_PRECO), NULL when the table sets none.
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerPkgPedido(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
