#pragma once
// TORQA_VEN.PKG_TABELA_PRECO and TORQA_VEN.PKG_ITEM_PRECO: prices of price tables.
//
// The table price of a product for a payment condition and a quantity (the ERP's table
// price rule, over TORQA_VEN.V_TABELA_PRECO_VARIACAO and TABELA_PRECO_CONDICAO):
//   base B = PRECO less DESCONTO % when PERMITE_DESCONTO is 1, else PRECO;
//   tables with VARIACAO_UNIDADE_VENDIDA 1: price = B + VLR_DESCONTO_FAIXA(k) of the first rung
//   k (1..5) whose FAIXAk holds the quantity or whose next FAIXA is not set, else
//   B + VLR_DESCONTO_FAIXA6; other tables: price = PRECO;
//   then + ROUND(price x ACRESCIMO / 100, PRECISAO) - ROUND(price x LIMITE_DESCONTO / 100,
//   PRECISAO) of the condition's TABELA_PRECO_CONDICAO row (none: no change); 4 decimals.
// The table's least price is ITEM_PRECO.PRECO_MINIMO with the same condition raise (the
// table price when null). Product line, client and region do not change the price.
//
//   VALOR_UNITARIO_TABELA(tabela, produto, linha, condicao, cliente, regiao) RETURN NUMBER
//       the table price (first rung of a ladder); NULL when the table has no price for the
//       product.
//   PRECO_MINIMO(tabela, produto, empresa, cliente, condicao, data, linha, regiao,
//       representante) RETURN NUMBER
//       the table's least price for the condition (releases are not looked at: the release
//       worksheet asks it for products without one); NULL without a price.
//   PPL_TABELA_PRECO(tabela, produto, empresa, cliente, condicao, data, linha, regiao,
//       representante, especie, secao, peso, quantidade_prevista, item_pedido,
//       campanha_fifo)  table function, one row (none without a price):
//       PRECO_TABELA (the quantity being quantidade_prevista), PRECO_MINIMO_TABELA as above;
//       PRECO_BASE the row's PRECO; PRECO_LIBERADO and PESO_MINIMO_NEGOCIADO of the price release in force
//       (0 when none); VENDA_LIBERADA 0 when that release forbids the sale, else 1;
//       PRECO_MINIMO the least of PRECO_MINIMO_TABELA and a positive PRECO_LIBERADO;
//       PRECO_ACORDO the table price less the client's discount agreement with the
//       representative (the largest TORQA_VEN.CONDICAO_DESCONTO.DESCONTO_INSTRUCAO of the
//       client's agreements that match company, representative, species and condition;
//       0 when none);
//       PRECO_FIFO the table price when the product is in the FIFO campaign given, else 0;
//       PRECO_PROMOCAO 0 (no promotion); PRECO_MAXIMO the row's ITEM_PRECO.PRECO_MAXIMO with
//       the same condition raise, 9999999999.9999 when it has none (no ceiling); TABELA_PRECO_BASE,
//       SEQUENCIAL_PRODUTO_BASE, NUMERO_TABELA_BASE the table and product priced.
//       A price release in force: a TORQA_VEN.LIBERACAO_PRECO row of the product whose
//       company, client, representative and table are null or the given ones, whose
//       condition (null counting as 0) is the given one, and whose validity DATA_VENCIMENTO ..
//       NVL(DATA_VENCIMENTO_FINAL, DATA_VENCIMENTO) holds the date; the latest (highest id)
//       wins.
//   TORQA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(tabela, produto, quantidade) RETURN NUMBER
//       the quantity in the table's unit: quantidade * ITEM_PRECO.FATOR (1 when there is no
//       row or no factor); NULL quantity gives NULL.
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerPkgTabelaPreco(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
