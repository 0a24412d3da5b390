-- TORQA_PCP: production batches (one row per box produced). A box that went out with an
-- order is linked to the order item through TORQA_VEN.ITEM_PEDIDO_LOTE; CODIGO_SIF is the
-- federal-inspection number of the plant that produced it. The guide or certificate that
-- carried it is recorded in TIPO_DOCUMENTO ("G" guide, "C" certificate) and NUMERO_DOCUMENTO.

CREATE TABLE TORQA_PCP.LOTE_ENTRADA (
  ID_LOTE_ENTRADA      NUMBER(12) NOT NULL,
  ID_ITEM_PEDIDO_LOTE  NUMBER(10),
  SEQUENCIAL_PRODUTO   NUMBER(10) NOT NULL,
  NUMERO_CAIXA         VARCHAR2(20),
  CODIGO_SIF           VARCHAR2(10),
  DATA_PRODUCAO        DATE,
  DATA_VALIDADE        DATE,
  PESO_LIQUIDO         NUMBER(12,3),
  TARA                 NUMBER(12,3),
  EXPEDIDO             NUMBER(1) DEFAULT 0,
  CANCELADO            NUMBER(1) DEFAULT 0,
  TIPO_DOCUMENTO       VARCHAR2(1),
  NUMERO_DOCUMENTO     NUMBER(10),
  CONSTRAINT PK_LOTE_ENTRADA PRIMARY KEY (ID_LOTE_ENTRADA)
);

CREATE SEQUENCE TORQA_PCP.SQ_LOTE_ENTRADA START WITH 1 INCREMENT BY 1;
