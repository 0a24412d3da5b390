-- Indexes behind the marking of production batches per printed row: each guide or certificate
-- row stamps the batches of one order item, so finding them must not read every item, link and
-- batch of the database.

CREATE INDEX TORQA_VEN.IX_ITEM_PEDIDO_PEDIDO_PRODUTO ON TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO);

CREATE INDEX TORQA_VEN.IX_ITEM_PEDIDO_LOTE_ITEM ON TORQA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO);

CREATE INDEX TORQA_PCP.IX_LOTE_ENTRADA_ITEM_LOTE ON TORQA_PCP.LOTE_ENTRADA (ID_ITEM_PEDIDO_LOTE);
