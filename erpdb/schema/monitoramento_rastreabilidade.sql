-- What the trip-monitoring export of a load list and the meat-traceability (SafeTrace) export
-- of its orders read: the company's settings of both services, the load list's driver and
-- weighing, delivery coordinates, the invoice's exit date and remarks, the products' EAN and
-- bar codes, and the production side of a box: its production order, the product reception it
-- came from, and the animals behind it (slaughter batch, carcass, quarter, boning weighing,
-- the cattle purchase with its rural property, producer invoices and transit guides).

-- Settings of the two services, per company. The passwords are the ERP's own columns.
ALTER TABLE TORQA_VEN.PARAMETROS ADD (
  UTILIZA_MONITORAMENTO_VIAGEM   NUMBER(1) DEFAULT 0,
  WEB_SERVICE_HOST               VARCHAR2(200),
  WEB_SERVICE_URL                VARCHAR2(400),
  WEB_SERVICE_USUARIO            VARCHAR2(100),
  WEB_SERVICE_SENHA              VARCHAR2(200),
  CAMINHO_EXPORTACAO_XML         VARCHAR2(400),
  CODIGO_CANCELAMENTO            VARCHAR2(20),
  TIPO_MONITORAMENTO             NUMBER(2),
  LAYOUT_INTEGRACAO              NUMBER(2),
  ID_CLIENTE_MONITORAMENTO       NUMBER(10),
  ID_COOPERATIVA_MONITORAMENTO   NUMBER(10),
  ID_TRANSP_MONITORAMENTO        NUMBER(10),
  TEMPERATURA_MAXIMA             NUMBER(5,1),
  TEMPERATURA_MINIMA             NUMBER(5,1),
  INTEGRA_SAFE_TRACE             NUMBER(1) DEFAULT 0,
  HOST_SAFE_TRACE                VARCHAR2(200),
  URL_SAFE_TRACE                 VARCHAR2(400),
  USUARIO_SAFE_TRACE             VARCHAR2(100),
  SENHA_SAFE_TRACE               VARCHAR2(200),
  DESTINATARIO_SAFE_TRACE        VARCHAR2(100),
  ID_AUTO_TEXTO_SAFE_TRACE       NUMBER(10)
);

-- The driver of a load list (staff; the phone is on the staff member's entity).
ALTER TABLE TORQA_VEN.ROMANEIO ADD (ID_FUNCIONARIO_MOTORISTA NUMBER(10));

-- Truck weighings of a load list; the latest one is the load's weight.
CREATE TABLE TORQA_VEN.PESAGEM_ROMANEIO (
  ID_PESAGEM_ROMANEIO  NUMBER(10) NOT NULL,
  SEQUENCIAL_ROMANEIO  NUMBER(10) NOT NULL,
  DATA_PESAGEM         DATE,
  PESO_BRUTO           NUMBER(14,3),
  PESO_TARA            NUMBER(14,3),
  PESO_LIQUIDO         NUMBER(14,3),
  CONSTRAINT PK_PESAGEM_ROMANEIO PRIMARY KEY (ID_PESAGEM_ROMANEIO)
);

-- Coordinates of a client and of a delivery place (null when not recorded); the delivery
-- place's own code; a client whose deliveries are reported to SafeTrace.
ALTER TABLE TORQA_FIN.CLIENTE ADD (
  LATITUDE          NUMBER(11,7),
  LONGITUDE         NUMBER(11,7),
  ATIVO_SAFE_TRACE  NUMBER(1) DEFAULT 0
);
ALTER TABLE TORQA_FIN.LOCAL_ENTREGA ADD (
  CODIGO_LOCAL_ENTREGA  VARCHAR2(20),
  LATITUDE              NUMBER(11,7),
  LONGITUDE             NUMBER(11,7)
);

-- The invoice's exit date and the remarks of its body and of its additional data.
ALTER TABLE TORQA_MAT.NOTA_SAIDA ADD (
  DATA_SAIDA            DATE,
  OBSERVACAO_CORPO      VARCHAR2(2000),
  OBSERVACAO_ADICIONAL  VARCHAR2(2000)
);

-- A product's bar code, and its EAN codes by company and standard ("13", "14").
ALTER TABLE TORQA_VEN.PRODUTO ADD (CODIGO_BARRA VARCHAR2(20));
CREATE TABLE TORQA_VEN.PRODUTO_EAN (
  ID_PRODUTO_EAN      NUMBER(10) NOT NULL,
  SEQUENCIAL_PRODUTO  NUMBER(10) NOT NULL,
  CODIGO_EMPRESA      NUMBER(4) NOT NULL,
  PADRAO              VARCHAR2(2) NOT NULL,
  EAN                 VARCHAR2(20) NOT NULL,
  CONSTRAINT PK_PRODUTO_EAN PRIMARY KEY (ID_PRODUTO_EAN)
);

-- Production orders (a boning run): batch, when it ran, the slaughter date and SIF of its raw
-- material.
CREATE TABLE TORQA_PCP.ORDEM_PRODUCAO (
  ID_ORDEM_PRODUCAO  NUMBER(10) NOT NULL,
  CODIGO_EMPRESA     NUMBER(4) NOT NULL,
  LOTE               VARCHAR2(20),
  DATA_PRODUCAO      DATE,
  DATA_ABATE         DATE,
  SIF                NUMBER(6),
  CONSTRAINT PK_ORDEM_PRODUCAO PRIMARY KEY (ID_ORDEM_PRODUCAO)
);

-- Items of product received from another plant, with the slaughter date and SIF they came
-- with; the consistency records say which plant (TORQA.UNIDADE) each came from.
CREATE TABLE TORQA_PCP.ITEM_RECEPCAO_PRODUTO (
  ID_ITEM_RECEPCAO_PRODUTO  NUMBER(10) NOT NULL,
  SEQUENCIAL_PRODUTO        NUMBER(10),
  DATA_RECEPCAO             DATE,
  DATA_ABATE                DATE,
  SIF                       NUMBER(6),
  CONSTRAINT PK_ITEM_RECEPCAO_PRODUTO PRIMARY KEY (ID_ITEM_RECEPCAO_PRODUTO)
);
CREATE TABLE TORQA_PCP.CONSISTENCIA_RECEPCAO_PRODUTO (
  ID_CONSISTENCIA_RECEPCAO  NUMBER(10) NOT NULL,
  ID_ITEM_RECEPCAO_PRODUTO  NUMBER(10) NOT NULL,
  CODIGO_UNIDADE            NUMBER(4) NOT NULL,
  CONSTRAINT PK_CONSISTENCIA_RECEPCAO PRIMARY KEY (ID_CONSISTENCIA_RECEPCAO)
);

-- A box's production order or reception item, its production table, pallet and the gross
-- weight it was shipped with.
ALTER TABLE TORQA_PCP.LOTE_ENTRADA ADD (
  ID_ORDEM_PRODUCAO         NUMBER(10),
  ID_ITEM_RECEPCAO_PRODUTO  NUMBER(10),
  ID_TABELA_PCP             NUMBER(10),
  ID_PALLET                 NUMBER(10),
  PESO_BRUTO_EXPEDICAO      NUMBER(12,3)
);

-- Slaughter records of other plants, reached through the reception of their product.
ALTER TABLE TORQA_PEC.REGISTRO_ABATE ADD (ID_ITEM_RECEPCAO_PRODUTO NUMBER(10));

-- SafeTrace messages: the load list they reported and when they were generated.
ALTER TABLE TORQA_VEN.SAFETRACE ADD (
  SEQUENCIAL_ROMANEIO  NUMBER(10),
  DATA_GERACAO         DATE
);

-- Species groups of cattle purchases (the protein reported to SafeTrace).
CREATE TABLE TORQA_PEC.GRUPO_ESPECIE (
  ID_GRUPO_ESPECIE  NUMBER(6) NOT NULL,
  DESCRICAO         VARCHAR2(60) NOT NULL,
  CONSTRAINT PK_GRUPO_ESPECIE PRIMARY KEY (ID_GRUPO_ESPECIE)
);

-- Rural properties animals are bought from; CNPJ only when the property has one of its own.
CREATE TABLE TORQA_PEC.PROPRIEDADE_RURAL (
  ID_PROPRIEDADE_RURAL  NUMBER(10) NOT NULL,
  CODIGO_PROPRIEDADE    VARCHAR2(20),
  NOME                  VARCHAR2(100) NOT NULL,
  CNPJ                  VARCHAR2(18),
  NIRF                  VARCHAR2(20),
  CAR                   VARCHAR2(60),
  LATITUDE              NUMBER(11,7),
  LONGITUDE             NUMBER(11,7),
  CONSTRAINT PK_PROPRIEDADE_RURAL PRIMARY KEY (ID_PROPRIEDADE_RURAL)
);

-- Cattle purchases: the property, its owner (an entity), the city and the species group; the
-- producer invoices and animal transit guides (GTA) of each.
CREATE TABLE TORQA_PEC.PEDIDO_COMPRA_GADO (
  ID_PEDIDO_COMPRA_GADO  NUMBER(10) NOT NULL,
  CODIGO_EMPRESA         NUMBER(4) NOT NULL,
  ID_PROPRIEDADE_RURAL   NUMBER(10),
  CODIGO_PROPRIETARIO    NUMBER(10),
  ID_CIDADE              NUMBER(10),
  ID_GRUPO_ESPECIE       NUMBER(6),
  DATA_COMPRA            DATE,
  CONSTRAINT PK_PEDIDO_COMPRA_GADO PRIMARY KEY (ID_PEDIDO_COMPRA_GADO)
);
CREATE TABLE TORQA_PEC.NOTA_PRODUTOR (
  ID_NOTA_PRODUTOR       NUMBER(10) NOT NULL,
  ID_PEDIDO_COMPRA_GADO  NUMBER(10) NOT NULL,
  NUMERO_NOTA            NUMBER(10) NOT NULL,
  CONSTRAINT PK_NOTA_PRODUTOR PRIMARY KEY (ID_NOTA_PRODUTOR)
);
CREATE TABLE TORQA_PEC.GTA (
  ID_GTA                 NUMBER(10) NOT NULL,
  ID_PEDIDO_COMPRA_GADO  NUMBER(10) NOT NULL,
  NUMERO_GTA             NUMBER(10) NOT NULL,
  CONSTRAINT PK_GTA PRIMARY KEY (ID_GTA)
);

-- Slaughter batches of a plant (from one purchase), the animals slaughtered in each (order in
-- the batch, sex, teeth), the carcass weighing of each side ("A", "B") with its finish, and
-- the quarters the sides are cut into.
CREATE TABLE TORQA_PEC.LOTE_ABATE (
  ID_LOTE_ABATE          NUMBER(10) NOT NULL,
  CODIGO_EMPRESA         NUMBER(4) NOT NULL,
  NUMERO_LOTE            VARCHAR2(20) NOT NULL,
  DATA_ABATE             DATE NOT NULL,
  ID_PEDIDO_COMPRA_GADO  NUMBER(10),
  CONSTRAINT PK_LOTE_ABATE PRIMARY KEY (ID_LOTE_ABATE)
);
CREATE TABLE TORQA_PEC.ABATE (
  ID_ABATE               NUMBER(10) NOT NULL,
  ID_LOTE_ABATE          NUMBER(10) NOT NULL,
  SEQUENCIAL_ABATE_LOTE  NUMBER(6) NOT NULL,
  SEXO                   VARCHAR2(1),
  QTDE_DENTES            NUMBER(2),
  CONSTRAINT PK_ABATE PRIMARY KEY (ID_ABATE)
);
CREATE TABLE TORQA_PEC.PESAGEM_CARCACA (
  ID_PESAGEM_CARCACA  NUMBER(10) NOT NULL,
  ID_ABATE            NUMBER(10) NOT NULL,
  PESO_BANDA_A        NUMBER(10,3),
  PESO_BANDA_B        NUMBER(10,3),
  ACABAMENTO          VARCHAR2(20),
  CONSTRAINT PK_PESAGEM_CARCACA PRIMARY KEY (ID_PESAGEM_CARCACA)
);
CREATE TABLE TORQA_PEC.QUARTO_CARCACA (
  ID_QUARTO_CARCACA  NUMBER(10) NOT NULL,
  ID_ABATE           NUMBER(10) NOT NULL,
  BANDA              VARCHAR2(1) NOT NULL,
  NOME_QUARTO        VARCHAR2(30) NOT NULL,
  CONSTRAINT PK_QUARTO_CARCACA PRIMARY KEY (ID_QUARTO_CARCACA)
);

-- Boning weighings: a quarter boned into a cut (a box) under a production order. A quarter
-- received from another plant carries its reception item and, when that plant slaughtered
-- it, the slaughter record there.
CREATE TABLE TORQA_PCP.PESAGEM_DESOSSA (
  ID_PESAGEM_DESOSSA        NUMBER(10) NOT NULL,
  ID_QUARTO_CARCACA         NUMBER(10),
  ID_ORDEM_PRODUCAO         NUMBER(10),
  ID_LOTE_ENTRADA           NUMBER(12),
  ID_REGISTRO_ABATE         NUMBER(10),
  ID_ITEM_RECEPCAO_PRODUTO  NUMBER(10),
  DATA_DESOSSA              DATE,
  CONSTRAINT PK_PESAGEM_DESOSSA PRIMARY KEY (ID_PESAGEM_DESOSSA)
);
CREATE INDEX TORQA_PCP.IX_PESAGEM_DESOSSA_LOTE ON TORQA_PCP.PESAGEM_DESOSSA (ID_LOTE_ENTRADA);
CREATE INDEX TORQA_PCP.IX_PESAGEM_DESOSSA_QUARTO ON TORQA_PCP.PESAGEM_DESOSSA (ID_QUARTO_CARCACA);
