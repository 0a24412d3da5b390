-- Load lists: the columns the assignment screens, their release and the shipping check read
-- and write beyond the tables above.
--   ROMANEIO.OBSERVACOES: the observation typed at the release.
--   PEDIDO.LOCAL_EXPEDICAO: where an order ships from ('L' local) when its load list ships from
--     several places (ROMANEIO.LOCAL_EXPEDICAO 'M').
--   PEDIDO_INTEGRACAO.SITUACAO_INTEGRACAO: 'P' pending, 'E' sent, 'R' received by the routing system.
--   REPRESENTANTE.ID_TIPO_COMISSAO: the representative's commission type (its COMPOSICAO 'R'
--     is a pass-through representative).
--   CHEQUE_PRE: the local company and the settlement date of a post-dated cheque.
--   PARAMETROS.UTILIZA_ORDEM_ENTREGA: 1 when the loading order is kept in delivery order and is
--     reversed at the release.
ALTER TABLE TORQA_VEN.ROMANEIO ADD (OBSERVACOES VARCHAR2(200));
ALTER TABLE TORQA_VEN.PEDIDO ADD (LOCAL_EXPEDICAO VARCHAR2(1));
ALTER TABLE TORQA_VEN.PEDIDO_INTEGRACAO ADD (SITUACAO_INTEGRACAO VARCHAR2(1));
ALTER TABLE TORQA_FIN.REPRESENTANTE ADD (ID_TIPO_COMISSAO NUMBER(6));
ALTER TABLE TORQA_FIN.CHEQUE_PRE ADD (CODIGO_EMPRESA_LOCAL NUMBER(4));
ALTER TABLE TORQA_FIN.CHEQUE_PRE ADD (DATA_BAIXA DATE DEFAULT NULL);
ALTER TABLE TORQA_VEN.PARAMETROS ADD (UTILIZA_ORDEM_ENTREGA NUMBER(1));
CREATE INDEX TORQA_VEN.IX_PEDIDO_ROMANEIO ON TORQA_VEN.PEDIDO (SEQUENCIAL_ROMANEIO);
-- The candidates count each order's marchant neighbours (same company and emission date, a
-- pass-through representative): without these every candidate would read every order.
CREATE INDEX TORQA_VEN.IX_PEDIDO_EMPRESA_EMISSAO ON TORQA_VEN.PEDIDO (CODIGO_EMPRESA, DATA_EMISSAO);
CREATE INDEX TORQA_VEN.IX_PEDIDO_REPRESENTANTE ON TORQA_VEN.PEDIDO (CODIGO_REPRESENTANTE);
