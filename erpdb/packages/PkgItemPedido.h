#pragma once
// TORQA_VEN.PKG_ITEM_PEDIDO: values of order items.
//
//   CALCULAR_VALOR_TOTAL(p_expedido, p_tipo_unidade_medida, p_quantidade_peso,
//       p_valor_unitario, p_quantidade_expedido, p_quantidade, p_peso_medio_estoque,
//       p_unidade_peso_produto, p_unidade_produto, p_peso_liquido_produto, p_codigo_pais,
//       p_moeda_ou_indice, p_indice, p_decimais) RETURN NUMBER
//       The item's value, rounded to p_decimais (2 when NULL): the priced quantity times the
//       unit price. p_quantidade is units for a unit item (kind "U" or "UN") and kilograms for
//       a weight item. A unit item of a product weighed in kilograms (p_unidade_peso_produto,
//       else p_unidade_produto, is "KG") is priced by weight: the shipped weight once shipped
//       and weighed, else units x average weight (p_peso_medio_estoque, else
//       p_peso_liquido_produto, else 0). Other unit items are priced by the shipped quantity
//       once shipped (when not 0), else by the quantity; weight items by the shipped weight
//       once shipped and weighed (when not 0), else by their kilograms. Prices are in the
//       company's currency: the country, currency and index arguments do not change the value.
//   AGUARDANDO_LIBERACAO_PRECO(p_sequencial_pedido, p_tabela, p_empresa, p_cliente,
//       p_condicao, p_data, p_regiao, p_representante, p_especie, p_secao,
//       p_quantidade_prevista) RETURN NUMBER
//       How many of the order's items wait for a price release: their unit price is below
//       the least price of the table (TORQA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO, a release in
//       force included). Items of products without a price do not count.
//   PESO_MEDIO(p_sequencial_produto, p_codigo_empresa, p_data, p_codigo_almoxarifado)
//       RETURN NUMBER
//       Average weight of one package in stock (TORQA_MAT.SALDO_ESTOQUE of the company, of
//       the warehouse or of all when it is 0 or NULL): total weight / total quantity, rounded
//       to 3 decimals; NULL when nothing is in stock.
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerPkgItemPedido(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
