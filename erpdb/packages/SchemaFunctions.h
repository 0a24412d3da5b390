#pragma once
// Functions and procedures of the ERP's schemas that belong to no package.
//
//   TORQA.SO_NUMERO(p_texto) RETURN VARCHAR2
//       The digits of the text, in order (NULL when it has none or is NULL).
//   TORQA.PERMISSAO_EMPRESA(p_codigo_empresa) RETURN NUMBER
//       1 when USER may work in the company (a TORQA.USUARIO_EMPRESA row of the user, or of
//       '*', for the company), else 0.
//   TORQA_VEN.PESO_BRUTO_PRODUTO(p_sequencial_produto, p_peso, p_tara, p_quantidade)
//       RETURN NUMBER
//       Gross weight of p_quantidade packages of the product weighing p_peso net: p_peso +
//       p_quantidade x (the product's PESO_BRUTO - PESO_LIQUIDO per package, 0 when either is
//       missing or the difference is negative) + p_tara, rounded to 3 decimals. NULL p_peso
//       gives NULL; an unknown product adds no package tare.
//   TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(p_sequencial_pedido) RETURN NUMBER
//       Weight in kilograms of the order's items: per item its QUANTIDADE_PESO when above 0,
//       else QUANTIDADE x its PESO_MEDIO (else the product's PESO_LIQUIDO, else 0); 0 without
//       items.
//   TORQA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE(p_codigo_cliente IN, p_atualizou IN OUT,
//       p_empresa_local IN)
//       Records the client's credit as TORQA_FIN.PKG_CLIENTE gives it (limit, debit, pending
//       orders of the local company) in TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL and sets
//       p_atualizou := 1; an unknown client records nothing and leaves 0. The row also carries
//       the figures the order screen reads of the latest history (DATA_ATUALIZACAO,
//       VALOR_CREDITO_TOTAL, VALOR_DEBITO_FINANCEIRO, VALOR_DEBITO_PEDIDOS_PENDENTES,
//       VALOR_DEBITO_TOTAL = debit + pending, VALOR_DISPONIVEL = limit - debit - pending,
//       OBSERVACAO, SITUACAO_ATUALIZACAO 1). A TORQA_VEN.FALHA_HIST_CREDITO_CLIENTE row of the
//       client makes its first FALHAS calls of a session raise ORA-20001 with MENSAGEM.
//   TORQA_FRO.DESCRICAO_EQUIPAMENTO(p_codigo_equipamento) RETURN VARCHAR2
//       The DESCRICAO of the fleet equipment (TORQA_FRO.EQUIPAMENTO); NULL when unknown.
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerSchemaFunctions(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
