#pragma once
// TORQA_FIN.PKG_CLIENTE: a client's name, delivery places and credit.
//
//   RETORNA_NOME_CLIENTE(p_codigo_cliente, p_codigo_empresa) RETURN VARCHAR2
//       The name the company shows its clients by: the legal name (RAZAO_SOCIAL) when the
//       company's TORQA_VEN.PARAMETROS.TIPO_NOME_CLIENTE is "R", else the trade name
//       (NOME_FANTAZIA); the other one when that is null. NULL for an unknown client.
//   RETORNA_LOCAL_ENTREGA(p_codigo_cliente, p_sequencial_local_entrega) RETURN VARCHAR2
//       The delivery place's DESCRICAO, or "address number - city/UF" when it has none; NULL when
//       the place is 0, NULL or not the client's.
//   LIMITE_CREDITO(p_codigo_cliente) RETURN NUMBER
//       The client's LIMITE_CREDITO while DATA_VALIDADE_LIMITE is null or not past; else 0.
//   VALOR_DEBITO(p_codigo_cliente) RETURN NUMBER
//       What the client owes: the balance (VALOR_SALDO, else VALOR) of its open receivables
//       (TORQA_FIN.TITULO_RECEBER with DATA_BAIXA null); 0 when none.
//   PEDIDOS_PENDENTES(p_codigo_cliente, p_sequencial_pedido, p_codigo_empresa) RETURN NUMBER
//       The value (VALOR_TOTAL) of the client's orders not yet invoiced nor cancelled
//       (SITUACAO other than "F" and "C"), leaving out the order p_sequencial_pedido and, when
//       p_codigo_empresa is not 0, other companies' orders; 0 when none. Read from the running
//       total per client and company (TORQA_VEN.PEDIDO_PENDENTE_CLIENTE, whole cents) that the
//       orders' trigger keeps, so the value is exact to the cent and costs the same for any
//       number of orders.
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerPkgCliente(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
