-- Statements and PL/SQL blocks in the form the ERP's programs write them, beside the module's
-- own corpus (statements.sql, same format): each must translate and run on an ERP database
-- with sample rows. Where a program builds a statement from pieces the entry is the assembled
-- text; where it adds a condition to a query of its own the entry is that condition inside a
-- small host query.
--
-- Extra directives of this file:
--   --@expect ORA-nnnnn       the statement must fail with this error, as Oracle's does
--   --@engine <construct>     runs only once the engine supports the construct named; until
--                             then the test reports it as pending (and fails once it runs,
--                             so that the mark is removed)

--@ set-role sql
SET ROLE TORQA_USER IDENTIFIED BY AUDITROLEPASSWORD0123456789XY
--@end

--@ set-nls plsql
BEGIN TORQA.SET_NLS_PARAMETERS; END;
--@end

--@ set-empresa plsql
--@bind :empresa int 1
BEGIN TORQA.PKG_TORQA.SET_EMPRESA(:empresa); END;
--@end

--@ user-rights sql
SELECT NVL(torqa.pkg_torqa.get_NO_INSERT,0) NO_INSERT, NVL(torqa.pkg_torqa.get_NO_UPDATE,0) NO_UPDATE, NVL(torqa.pkg_torqa.get_NO_DELETE,0) NO_DELETE from DUAL
--@end

--@ error-message sql
--@bind :1 text ORA-00001: unique constraint (TORQA_VEN.PK_PEDIDO) violated
select torqa.pkg_erro.mensagem_erro(:1) mensagem from dual
--@end

--@ inconsistency-record plsql
BEGIN  TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;
--@end

--@ inconsistency-clear plsql
BEGIN  TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;
--@end

--@ inconsistency-list sql
select i.*, substr(i.descricao_erro, 1, 250) descricao
  from TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO i
 order by DATA, ESPECIE
--@end

--@ current-user sql
SELECT USER FROM DUAL
--@end

--@ current-uid sql
SELECT UID CODIGO_USER FROM DUAL
--@end

--@ current-company sql
select TORQA.PKG_TORQA.Get_Empresa EMPRESA from dual
--@end

--@ company-name sql
--@bind :empresa int 1
select RAZAO_SOCIAL NOME from TORQA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa
--@end

--@ company-logo sql
SELECT LOGOTIPO FROM TORQA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = TORQA.PKG_TORQA.GET_EMPRESA
--@end

--@ server-date sql
SELECT SYSDATE Data FROM DUAL
--@end

--@ category-active sql
--@bind :sequencial_categoria_pedido int 1
 Select Ativa 
   from torqa_ven.categoria_pedido 
  where sequencial_categoria_pedido = :sequencial_categoria_pedido
--@end

--@ entity-active sql
--@bind :id_entidade int 1
 select ativa 
   from torqa_ven.entidade 
  where id_entidade = :id_entidade 
--@end

--@ value-list-clear sql
--@bind :Chave int 2
DELETE TORQA.CLAUSULA_IN WHERE CHAVE = :Chave
--@end

--@ value-list-insert-number sql
--@bind :CHAVE int 2
--@bind :DADOS text 12345
INSERT INTO TORQA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )
--@end

--@ value-list-insert-date sql
--@bind :CHAVE int 2
--@bind :DADOS text 05/03/2024 14:30:00
INSERT INTO TORQA.CLAUSULA_IN ( CHAVE , DATA )VALUES ( :CHAVE , :DADOS )
--@end

--@ value-list-insert-text sql
--@bind :CHAVE int 2
--@bind :DADOS text ABC
INSERT INTO TORQA.CLAUSULA_IN ( CHAVE , CARACTER ) VALUES ( :CHAVE , :DADOS )
--@end

--@ session-handover-read sql
select * from torqa.torqa_session where name like '*BDE*%' order by n_value
--@end

--@ session-handover-delete sql
delete torqa.torqa_session where name like '*BDE*%'
--@end

--@ preference-save plsql
--@bind :FORM text F_DigitacaoPedido
--@bind :PREFERENCIA blob 
BEGIN 
  UPDATE TORQA.PREFERENCIA_USUARIO 
     SET PREFERENCIA = :PREFERENCIA 
   WHERE USERNAME = USER 
     AND FORM = :FORM; 
 IF SQL%NOTFOUND THEN 
   INSERT INTO TORQA.PREFERENCIA_USUARIO ( 
     ID_PREFERENCIA_USUARIO, 
     USERNAME, 
     FORM, 
     PREFERENCIA) 
   VALUES ( 
     TORQA.SQ_PREFERENCIA_USUARIO.NEXTVAL, 
     USER, 
     :FORM, 
     :PREFERENCIA 
   ); 
 END IF; 
END; 
--@end

--@ preference-load sql
--@bind :FORM text F_DigitacaoPedido
SELECT P.PREFERENCIA 
  FROM TORQA.PREFERENCIA_USUARIO P 
 WHERE P.USERNAME = USER 
   AND P.FORM = :FORM 
--@end

--@ filter-criteria-empty sql
select  rpad(' ',2) conector, rpad(' ',30) campo, rpad(' ',15) operador, rpad(' ',40) valor1, rpad(' ',40) valor2
  from dual
where 1 = 0
--@end

--@ grid-title-sort sql
select /*PRG# 0263*/ controla_numeracao_pedido, calculo_faturamento from torqa.config_torqa
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "CONTROLA_NUMERACAO_PEDIDO" DESC
--@end

--@ filter-check-two-criteria sql
--@bind :P1 int 1
--@bind :P2 text %METODO%
select /*PRG# 0263*/ controla_numeracao_pedido, calculo_faturamento from torqa.config_torqa
/* Clausula WHERE */
WHERE 
  "CONTROLA_NUMERACAO_PEDIDO" = :P1
OR  "CALCULO_FATURAMENTO" LIKE :P2
AND 1 = 0
--@end

--@ filter-check-no-criteria sql
select /*PRG# 0263*/ controla_numeracao_pedido, calculo_faturamento from torqa.config_torqa
WHERE 1 = 0
--@end

--@ filter-apply-between-in-null sql
--@bind :P1 int 0
--@bind :P2 int 1
--@bind :P3 int 0
--@bind :P4 int 1
select /*PRG# 0263*/ controla_numeracao_pedido, calculo_faturamento from torqa.config_torqa
/* Clausula WHERE */
WHERE 
  "CONTROLA_NUMERACAO_PEDIDO" BETWEEN :P1 AND :P2
AND  "CALCULO_FATURAMENTO" IS NULL
OR  "CONTROLA_NUMERACAO_PEDIDO" IN (:P3, :P4)
/* Clausula ORDER BY */
ORDER BY "CALCULO_FATURAMENTO"
--@end

--@ lookup-wrap sql
SELECT * FROM (
SELECT DISTINCT C.CODIGO_CLIENTE "Código",  C.NOME_FANTAZIA "Nome Fantasia"   FROM  TORQA_FIN.CLIENTE C 
)
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "Nome Fantasia"
--@end

--@ lookup-search-upper-like sql
--@bind :VALOR text %MERCADO%
SELECT * FROM (
SELECT DISTINCT C.CODIGO_CLIENTE "Código",  C.NOME_FANTAZIA "Nome Fantasia"   FROM  TORQA_FIN.CLIENTE C 
)
/* Clausula WHERE */
WHERE Upper("Nome Fantasia") LIKE :VALOR
/* Clausula ORDER BY */
ORDER BY "Código"
--@end

--@ login-probe sql
SELECT /*PRG #4760*/ * FROM DUAL
--@end

--@ permission-client-return sql
--@bind :USUARIO text ADMIN
SELECT PERMITE_CLIENTE_DEV_ROMANEIO
  FROM TORQA_RH.FUNCIONARIO
 WHERE USERNAME = :USUARIO
--@end

--@ rc-equipe-venda-id sql
--@bind :1 text 1
SELECT ID_EQUIPE_VENDA FROM TORQA_VEN.EQUIPE_VENDA WHERE CODIGO_EQUIPE_VENDA = :1
--@end

--@ rc-param-filtro-digitacao sql
--@bind :1 text 1
SELECT FILTRO_DIGITACAO_PEDIDO FROM TORQA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :1
--@end

--@ rc-param-filtro-categoria sql
--@bind :1 text 1
SELECT FILTRO_CATEGORIA_PEDIDO FROM TORQA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :1
--@end

--@ rc-param-cota-estoque sql
--@bind :1 text 1
SELECT COTA_ESTOQUE_SEGMENTAR FROM TORQA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :1
--@end

--@ rc-cliente-fantasia sql
--@bind :1 text 1001
SELECT NOME_FANTAZIA FROM TORQA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :1
--@end

--@ rc-cliente-razao sql
--@bind :1 text 1001
SELECT RAZAO_SOCIAL FROM TORQA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :1
--@end

--@ rc-cliente-regiao sql
--@bind :1 text 1001
SELECT SEQUENCIAL_REGIAO_VENDA FROM TORQA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :1
--@end

--@ rc-condicao-pagamento sql
--@bind :1 text 1
SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM TORQA_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = :1
--@end

--@ rr-especie-cobranca sql
--@bind :1 int 1
SELECT DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA FROM TORQA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :1
--@end

--@ rr-especie-cobranca-permitida sql
--@bind :1 int 1
SELECT DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA FROM TORQA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :1
AND (TORQA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(ID_ESPECIE_COBRANCA, 1) = 1)
--@end

--@ rc-produto-sequencial sql
--@bind :1 text 1001
SELECT sequencial_produto FROM torqa_ven.produto WHERE codigo_produto = :1
--@end

--@ rc-produto-descricao sql
--@bind :1 text 1001
SELECT Descricao FROM TORQA_VEN.PRODUTO WHERE Codigo_Produto = :1
--@end

--@ rc-campanha-fifo sql
--@bind :1 text 1
SELECT DESCRICAO FROM TORQA_VEN.CAMPANHA_FIFO WHERE ID_CAMPANHA_FIFO = :1
--@end

--@ rc-ordem-venda sql
--@bind :1 text 1
SELECT DESCRICAO FROM TORQA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :1
--@end

--@ rc-destino-abate sql
--@bind :1 text 1
SELECT descricao FROM torqa_pec.destino_abate WHERE id_destino_abate = :1
AND (NVL(ATIVO,1) = 1 )
--@end

--@ rc-entidade-id sql
--@bind :1 text 1001
SELECT ID_ENTIDADE FROM TORQA_VEN.ENTIDADE WHERE codigo_entidade = :1
--@end

--@ rc-representante sql
--@bind :1 text 1
SELECT CODIGO_REPRESENTANTE FROM TORQA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :1
--@end

--@ rc-order-link sql
--@bind :1 text 1
SELECT ORDER_NUMBER_LINK FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :1
--@end

--@ rc-porto sql
--@bind :1 text 1
SELECT DESCRICAO FROM TORQA_VEN.PORTO WHERE SEQUENCIAL_PORTO = :1
--@end

--@ rc-item-of-product sql
--@bind :1 text 1
SELECT SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = :1
AND ( SEQUENCIAL_PEDIDO = 1)
--@end

--@ cfg-ativa-log-auditoria sql
SELECT ativa_log_auditoria FROM TORQA.CONFIG_TORQA
--@end

--@ cfg-gerar-romaneio-pedido sql
SELECT gerar_romaneio_pedido FROM TORQA.CONFIG_TORQA
--@end

--@ cfg-utiliza-pedido-plataforma sql
SELECT utiliza_pedido_plataforma FROM TORQA.CONFIG_TORQA
--@end

--@ cfg-utiliza-tabela-preco sql
SELECT UTILIZA_TABELA_PRECO FROM TORQA.CONFIG_TORQA
--@end

--@ cfg-multi-tabela-app-pedido sql
SELECT MULTI_TABELA_APP_PEDIDO FROM TORQA.CONFIG_TORQA
--@end

--@ cfg-calculo-faturamento sql
SELECT calculo_faturamento FROM TORQA.CONFIG_TORQA
--@end

--@ cfg-codigo-pais-empresa sql
SELECT codigo_pais_empresa FROM TORQA.CONFIG_TORQA
--@end

--@ seq-pedido sql
SELECT Torqa_Ven.SQ_Pedido.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ seq-romaneio sql
SELECT Torqa_Ven.SQ_Romaneio.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ seq-cidade sql
SELECT TORQA_FIN.SQ_CIDADE.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ seq-item-pedido sql
SELECT torqa_ven.SQ_ITEM_PEDIDO.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ seq-criterio-expedicao sql
SELECT Torqa_Ven.SQ_Criterio_Expedicao.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ seq-item-pedido-exportacao sql
SELECT torqa_Ven.sq_item_pedido_exportacao.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ seq-liberacao-preco sql
SELECT TORQA_VEN.SQ_LIBERACAO_PRECO.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ seq-limite-solicitacao sql
SELECT TORQA_FIN.SQ_LIMITE_SOLICITACAO.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ seq-integracao-log sql
SELECT torqa_mat.sq_integracao_log.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ order-sequence-name sql
--@bind :codigo_empresa int 1
 select /*PRG# 0263*/ sq_pedido from torqa_ven.parametros   where codigo_empresa = :codigo_empresa 
--@end

--@ business-day-after sql
--@bind :codigo_empresa int 1
--@bind :data date 05/03/2024
select torqa_fin.pkg_financeiro.vencimento_prorrogado(:codigo_empresa, :data) data from dual
--@end

--@ reserved-invoice-delete sql
--@bind :sequencial_pedido int 1
 delete from torqa_mat.inutilizacao_nfe        where sequencial_pedido = :sequencial_pedido 
--@end

--@ audit-row plsql
begin /*PRG #0263*/ 
 begin
  insert /*PRG# 0263*/ into TORQA.LOG_TORQA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)
    values (USER, sysdate, 'F_DigitacaoPedido', 'Inclusão', 'Pedido 10 de ''Mercado Sul''');
  commit;
 EXCEPTION WHEN others THEN
   null;
 end;
end;
--@end

--@ router-return sql
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :CODIGO_EMPRESA int 1
SELECT W.ID_RETORNO_ROTEIRIZADOR,            
       W.ID_RETORNO_ROTEIRIZADOR_PEDIDO      
 FROM TORQA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO W
WHERE W.SEQUENCIAL_PEDIDO =:SEQUENCIAL_PEDIDO
  AND W.CODIGO_EMPRESA =:CODIGO_EMPRESA      
--@end

--@ order-cancel plsql
--@bind :sequencial_pedido int 1
--@bind :data datetime 05/03/2024 14:30:00
--@bind :sequencial_motivo int 1
 BEGIN /*PRG# 0263*/ 
   torqa_ven.pkg_pedido.cancelar(:sequencial_pedido, :data, :sequencial_motivo ); 
   COMMIT;  
 END;       
--@end

--@ order-move-company plsql
--@bind :SEQUENCIAL_PEDIDO_ORIGEM int 1
--@bind :CODIGO_EMPRESA_DESTINO int 2
 BEGIN 
   TORQA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(:SEQUENCIAL_PEDIDO_ORIGEM, :CODIGO_EMPRESA_DESTINO); 
   COMMIT;  
 END;       
--@end

--@ frag-orders-of-key2-exists sql
SELECT PEDIDO.SEQUENCIAL_PEDIDO FROM TORQA_VEN.PEDIDO PEDIDO WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
 AND EXISTS (SELECT 1 FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) 
--@end

--@ frag-period sql
--@bind :TIPO_DATA int 0
--@bind :DATA date 05/03/2024
--@bind :DATA_FINAL date 05/03/2024
SELECT PEDIDO.SEQUENCIAL_PEDIDO FROM TORQA_VEN.PEDIDO PEDIDO WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
 AND  DECODE(:TIPO_DATA, 0, TRUNC(PEDIDO.DATA_EMISSAO), TRUNC(PEDIDO.DATA_FATURAMENTO)) BETWEEN TRUNC(:DATA) AND TRUNC(:DATA_FINAL)
--@end

--@ frag-situations sql
SELECT * FROM (SELECT 'Pendente' SITUACAO_PED FROM DUAL) WHERE 1 = 1
 AND (SITUACAO_PED IN ( 'Incompleto','Pendente' ) ) 
--@end

--@ frag-items-of-key2 sql
SELECT IT.SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO IT WHERE 1 = 1
 AND IT.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2) 
--@end

--@ frag-especie-permitida sql
--@bind :SEQUENCIAL_CONDICAO_PAGAMENTO int 1
--@bind :CLIENTE int 1001
SELECT E.ID_ESPECIE_COBRANCA FROM TORQA_FIN.ESPECIE_COBRANCA E, TORQA_FIN.ESPECIE_COBRANCA_CLIENTE EC
 WHERE EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
   AND TORQA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
   AND EC.CODIGO_CLIENTE = :CLIENTE
--@end

--@ frag-category-sefaz sql
SELECT 1 FROM TORQA_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = 1
 AND NVL(C.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1
--@end

--@ frag-price-release-nvl sql
SELECT NVL(L.VENDA_LIBERADA,1) VENDA_LIBERADA, NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM TORQA_VEN.LIBERACAO_PRECO L, TORQA_VEN.TABELA_PRECO T
 WHERE L.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
--@end

--@ permission-generate-load-list sql
SELECT PERMITE_GERAR_ROM_TELA_PEDIDO     FROM TORQA_RH.FUNCIONARIO   WHERE USERNAME = USER 
--@end

--@ load-list-freight-modes sql
--@bind :sequencial_romaneio int 1
 select p.codigo_modalidade_frete        ,count(*) over() Registros    from torqa_ven.pedido p   where p.sequencial_romaneio = :sequencial_romaneio  group by p.codigo_modalidade_frete 
--@end

--@ order-list-configuration sql
select /*PRG# 0263*/ controla_numeracao_pedido, calculo_faturamento from torqa.config_torqa
--@end

--@ sales-team-of-user sql
--@bind :CODIGO_EQUIPE_VENDA text 1
 SELECT /*PRG #0263*/ 1    FROM TORQA_VEN.EQUIPE_VENDA EQP,         TORQA_VEN.EQUIPE_VENDA_USUARIO EQP_U   WHERE EQP.ID_EQUIPE_VENDA = EQP_U.ID_EQUIPE_VENDA     AND EQP_U.USERNAME      = USER     AND EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA 
--@end

--@ customer-lookup-fantasia sql
SELECT DISTINCT C.CODIGO_CLIENTE "Código",  C.NOME_FANTAZIA "Nome Fantasia"   FROM  TORQA_FIN.CLIENTE C 
--@end

--@ customer-lookup-razao sql
SELECT DISTINCT C.CODIGO_CLIENTE "Código",  C.RAZAO_SOCIAL "Razão Social"   FROM  TORQA_FIN.CLIENTE C 
--@end

--@ load-list-orders-handed-over sql
select max(1) filtrar_por_pedido from torqa.clausula_in where chave = 2 
--@end

--@ load-list-open-for-user sql
SELECT /*PRG# 0231*/ 1 FROM torqa_ven.romaneio WHERE usuario_visto = USER AND expedido = 0
--@end

--@ load-list-default-freight sql
--@bind :CODIGO_EMPRESA int 1
SELECT /*PRG# 0231*/ P.FRETE_PADRAO FROM TORQA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ distribution-delete-of-item sql
--@bind :SEQUENCIAL_ITEM_PEDIDO int 1
DELETE FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ registry-cache-read sql
--@bind :pCNPJ text 12345678000195
--@bind :pUF text SP
select xml from TORQA.CACHE_CADASTRO where cnpj = :pCNPJ and uf = :pUF and data >= (sysdate - 1)
--@end

--@ client-state sql
--@bind :p_codigo_cliente int 1001
Select c.uf from torqa_fin.cliente c
where c.codigo_cliente = :p_codigo_cliente
--@end

--@ client-species sql
--@bind :CLIENTE int 1001
SELECT ID_ESPECIE_COBRANCA FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE
WHERE CODIGO_CLIENTE = :CLIENTE
--@end

--@ representative-species sql
--@bind :CODIGO_REPRESENTANTE int 1
SELECT ID_ESPECIE_COBRANCA FROM TORQA_FIN.ESPECIE_COBRANCA_REPRES
WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
--@end

--@ price-table-currency-index sql
--@bind :NUMERO_TABELA int 1
--@bind :CODIGO_EMPRESA int 1
SELECT I.DESCRICAO, I.CODIGO_INDICE, NVL(P.TIPO_QTDE_NEGOCIADA, 'I'), NVL(P.VARIACAO_UNIDADE_VENDIDA, 0)
  FROM TORQA_VEN.TABELA_PRECO P, TORQA_FIN.INDICE I
WHERE P.NUMERO_TABELA = :NUMERO_TABELA AND p.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.CODIGO_INDICE = I.CODIGO_INDICE
--@end

--@ distribution-row-of-item plsql
--@bind :SEQUENCIAL_ITEM_PEDIDO int 1
--@bind :SEQUENCIAL_PEDIDO int 1
BEGIN
  UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE SET SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
  WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO; 
  IF SQL%NOTFOUND THEN
    INSERT INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_1, CODIGO_CLIENTE_2, CODIGO_CLIENTE_3, CODIGO_CLIENTE_4, CODIGO_CLIENTE_5, CODIGO_CLIENTE_6, CODIGO_CLIENTE_7, CODIGO_CLIENTE_8, CODIGO_CLIENTE_9, CODIGO_CLIENTE_10, CODIGO_CLIENTE_11, CODIGO_CLIENTE_12, CODIGO_CLIENTE_13, CODIGO_CLIENTE_14, CODIGO_CLIENTE_15, CODIGO_CLIENTE_16, CODIGO_CLIENTE_17, CODIGO_CLIENTE_18, CODIGO_CLIENTE_19, CODIGO_CLIENTE_20, CODIGO_CLIENTE_21, CODIGO_CLIENTE_22, CODIGO_CLIENTE_23, CODIGO_CLIENTE_24, CODIGO_CLIENTE_25, CODIGO_CLIENTE_26, CODIGO_CLIENTE_27, CODIGO_CLIENTE_28, CODIGO_CLIENTE_29, CODIGO_CLIENTE_30, CODIGO_CLIENTE_31, CODIGO_CLIENTE_32, CODIGO_CLIENTE_33, CODIGO_CLIENTE_34, CODIGO_CLIENTE_35, CODIGO_CLIENTE_36, CODIGO_CLIENTE_37, CODIGO_CLIENTE_38, CODIGO_CLIENTE_39, CODIGO_CLIENTE_40, CODIGO_CLIENTE_41, CODIGO_CLIENTE_42, CODIGO_CLIENTE_43, CODIGO_CLIENTE_44, CODIGO_CLIENTE_45, CODIGO_CLIENTE_46, CODIGO_CLIENTE_47, CODIGO_CLIENTE_48, CODIGO_CLIENTE_49, CODIGO_CLIENTE_50)
    SELECT TORQA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, T.*
      FROM (SELECT SUM(CODIGO_CLIENTE_1), SUM(CODIGO_CLIENTE_2), SUM(CODIGO_CLIENTE_3), SUM(CODIGO_CLIENTE_4), SUM(CODIGO_CLIENTE_5), SUM(CODIGO_CLIENTE_6), SUM(CODIGO_CLIENTE_7), SUM(CODIGO_CLIENTE_8), SUM(CODIGO_CLIENTE_9), SUM(CODIGO_CLIENTE_10), SUM(CODIGO_CLIENTE_11), SUM(CODIGO_CLIENTE_12), SUM(CODIGO_CLIENTE_13), SUM(CODIGO_CLIENTE_14), SUM(CODIGO_CLIENTE_15), SUM(CODIGO_CLIENTE_16), SUM(CODIGO_CLIENTE_17), SUM(CODIGO_CLIENTE_18), SUM(CODIGO_CLIENTE_19), SUM(CODIGO_CLIENTE_20), SUM(CODIGO_CLIENTE_21), SUM(CODIGO_CLIENTE_22), SUM(CODIGO_CLIENTE_23), SUM(CODIGO_CLIENTE_24), SUM(CODIGO_CLIENTE_25), SUM(CODIGO_CLIENTE_26), SUM(CODIGO_CLIENTE_27), SUM(CODIGO_CLIENTE_28), SUM(CODIGO_CLIENTE_29), SUM(CODIGO_CLIENTE_30), SUM(CODIGO_CLIENTE_31), SUM(CODIGO_CLIENTE_32), SUM(CODIGO_CLIENTE_33), SUM(CODIGO_CLIENTE_34), SUM(CODIGO_CLIENTE_35), SUM(CODIGO_CLIENTE_36), SUM(CODIGO_CLIENTE_37), SUM(CODIGO_CLIENTE_38), SUM(CODIGO_CLIENTE_39), SUM(CODIGO_CLIENTE_40), SUM(CODIGO_CLIENTE_41), SUM(CODIGO_CLIENTE_42), SUM(CODIGO_CLIENTE_43), SUM(CODIGO_CLIENTE_44), SUM(CODIGO_CLIENTE_45), SUM(CODIGO_CLIENTE_46), SUM(CODIGO_CLIENTE_47), SUM(CODIGO_CLIENTE_48), SUM(CODIGO_CLIENTE_49), SUM(CODIGO_CLIENTE_50)
              FROM (SELECT CODIGO_CLIENTE_1, CODIGO_CLIENTE_2, CODIGO_CLIENTE_3, CODIGO_CLIENTE_4, CODIGO_CLIENTE_5, CODIGO_CLIENTE_6, CODIGO_CLIENTE_7, CODIGO_CLIENTE_8, CODIGO_CLIENTE_9, CODIGO_CLIENTE_10, CODIGO_CLIENTE_11, CODIGO_CLIENTE_12, CODIGO_CLIENTE_13, CODIGO_CLIENTE_14, CODIGO_CLIENTE_15, CODIGO_CLIENTE_16, CODIGO_CLIENTE_17, CODIGO_CLIENTE_18, CODIGO_CLIENTE_19, CODIGO_CLIENTE_20, CODIGO_CLIENTE_21, CODIGO_CLIENTE_22, CODIGO_CLIENTE_23, CODIGO_CLIENTE_24, CODIGO_CLIENTE_25, CODIGO_CLIENTE_26, CODIGO_CLIENTE_27, CODIGO_CLIENTE_28, CODIGO_CLIENTE_29, CODIGO_CLIENTE_30, CODIGO_CLIENTE_31, CODIGO_CLIENTE_32, CODIGO_CLIENTE_33, CODIGO_CLIENTE_34, CODIGO_CLIENTE_35, CODIGO_CLIENTE_36, CODIGO_CLIENTE_37, CODIGO_CLIENTE_38, CODIGO_CLIENTE_39, CODIGO_CLIENTE_40, CODIGO_CLIENTE_41, CODIGO_CLIENTE_42, CODIGO_CLIENTE_43, CODIGO_CLIENTE_44, CODIGO_CLIENTE_45, CODIGO_CLIENTE_46, CODIGO_CLIENTE_47, CODIGO_CLIENTE_48, CODIGO_CLIENTE_49, CODIGO_CLIENTE_50
                      FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE R
                     WHERE R.SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
                       AND ROWNUM = 1
                    UNION ALL
                    SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM DUAL)) T;
  END IF;
END;
--@end

--@ item-price-row sql
--@bind :SEQ_TABELA_PRECO int 1
--@bind :SEQ_PRODUTO int 1
--@bind :CODIGO_EMPRESA int 1
--@bind :CODIGO_CLIENTE int 1
--@bind :SEQ_CONDICAO_PAGAMENTO int 1
--@bind :SEQUENCIAL_LINHA int 1
--@bind :SEQUENCIAL_REGIAO_VENDA int 1
--@bind :CODIGO_REPRESENTANTE int 1
--@bind :SEQ_ESPECIE_COBRANCA int 1
--@bind :ID_SECAO_COMERCIAL int 1
--@bind :PESO int 1
--@bind :QUANTIDADE_PREVISTA int 1
--@bind :SEQUENCIAL_ITEM_PEDIDO int 1
--@bind :ID_CAMPANHA_FIFO int 1
--@bind :DATA date 05/03/2024
SELECT PPL.*
  FROM TABLE(TORQA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO, :SEQ_PRODUTO, :CODIGO_EMPRESA, :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, :DATA, :SEQUENCIAL_LINHA, :SEQUENCIAL_REGIAO_VENDA, :CODIGO_REPRESENTANTE, :SEQ_ESPECIE_COBRANCA, :ID_SECAO_COMERCIAL, :PESO, :QUANTIDADE_PREVISTA, :SEQUENCIAL_ITEM_PEDIDO, :ID_CAMPANHA_FIFO)) PPL
--@end

--@ item-product-weight sql
--@bind :codigo_produto text 1001
SELECT /*PRG#270*/ P.sequencial_produto SEQUENCIAL, P.PESO_LIQUIDO , M.TIPO_MATERIAL
  FROM TORQA_VEN.Produto P, TORQA_MAT.MATERIAL M
 WHERE P.codigo_material = M.codigo_material
   AND P.codigo_produto = :codigo_produto
--@end

--@ item-factor sql
--@bind :sequencial_tabela_preco int 1
--@bind :sequencial_produto int 1
--@bind :quantidade int 10
select torqa_ven.pkg_item_preco.calcula_fator(:sequencial_tabela_preco, :sequencial_produto, :quantidade) quantidade_fator from dual
--@end

--@ item-table-unit-price sql
--@bind :sequencial_tabela_preco int 1
--@bind :sequencial_produto int 1
--@bind :sequencial_linha int 1
--@bind :sequencial_condicao_pagamento int 1
--@bind :codigo_cliente int 1001
--@bind :sequencial_regiao_venda int 1
select TORQA_VEN.PKG_TABELA_PRECO.valor_unitario_tabela(:sequencial_tabela_preco, :sequencial_produto, :sequencial_linha, :sequencial_condicao_pagamento, :codigo_cliente, :sequencial_regiao_venda) valor_tabela from dual
--@end

--@ item-unit-price-truncated sql
--@bind :valor float 12.34567
select /*PRG#270*/ trunc(:valor,4) valor from dual
--@end

--@ item-gross-weight sql
--@expect ORA-00923
--@bind :p_sequencial_produto int 1
--@bind :p_peso_refaturar int 10
--@bind :p_quantidade_refaturar int 2
 SELECT torqa_ven.peso_bruto_produto(:p_sequencial_produto,:p_peso_refaturar,0,:p_quantidade_refaturar) qtde_peso_bruto 
--@end

--@ item-gross-weight-from-dual sql
--@bind :p_sequencial_produto int 1
--@bind :p_peso_refaturar int 10
--@bind :p_quantidade_refaturar int 2
 SELECT torqa_ven.peso_bruto_produto(:p_sequencial_produto,:p_peso_refaturar,0,:p_quantidade_refaturar) qtde_peso_bruto 
  FROM DUAL
--@end

--@ distribution-delete-of-order sql
--@bind :SEQUENCIAL_PEDIDO int 1
DELETE FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
--@end

--@ distribution-merge sql
--@bind :SEQUENCIAL_PEDIDO int 1
MERGE INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D
USING (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) I
   ON (D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)
 WHEN NOT MATCHED THEN
  INSERT (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)
  VALUES (TORQA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, I.SEQUENCIAL_ITEM_PEDIDO)
--@end

--@ distribution-store-tick sql
--@bind :CODIGO_CLIENTE int 1001
--@bind :SEQUENCIAL_PEDIDO int 1
UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_50 = :CODIGO_CLIENTE WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
--@end

--@ distribution-store-untick sql
--@bind :SEQUENCIAL_PEDIDO int 1
UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_7 = NULL WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
--@end

--@ order-item-count sql
--@bind :PEDIDO int 1
select /*PRG#4189*/ count(1) QTD_ITENS
from TORQA_VEN.ITEM_PEDIDO
where  SEQUENCIAL_PEDIDO = :PEDIDO
--@end

--@ order-items-shipped-without-quantity sql
--@bind :SEQUENCIAL_PEDIDO int 1
SELECT COUNT(*)QTD_ITEM_EXPEDIDO
  FROM TORQA_VEN.ITEM_PEDIDO
 WHERE EXPEDIDO = 1
   AND QUANTIDADE_EXPEDIDO = 0
   AND SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ representative-species-row sql
--@bind :ID_ESPECIE_COBRANCA int 1
--@bind :CODIGO_REPRESENTANTE int 1
SELECT /*PRG# 0263*/ * FROM TORQA_FIN.ESPECIE_COBRANCA_REPRES
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
--@end

--@ order-delete-reinvoiced plsql
--@bind :SEQUENCIAL_PEDIDO int 1
begin 
delete /*PRG# 8339*/ from torqa_ven.boletim_pedido_refaturado 
 where sequencial_pedido = :sequencial_pedido; 
 DELETE TORQA_VEN.ITEM_PEDIDO 
  WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO; 
delete from TORQA_VEN.PEDIDO 
where  SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO; 
commit;
end;
--@end

--@ return-report-pending sql
--@bind :sequencial_pedido int 1
update torqa_ven.boletim_ocorrencia_dev  
   set pendente_refaturamento = 1        
 WHERE id_boletim_ocorrencia_Dev IN(     
    SELECT max(t.id_boletim_ocorrencia_Dev)   
      FROM torqa_Ven.BOLETIM_PEDIDO_REFATURADO t,    
           torqa_ven.item_pedido i                   
     WHERE t.sequencial_pedido = :sequencial_pedido  
       AND i.sequencial_pedido = t.sequencial_pedido 
       AND i.modo_embarque = 'B')                  
--@end

--@ order-close plsql
--@bind :SEQUENCIAL_PEDIDO int 1
BEGIN
 DECLARE
   V_ERRO VARCHAR2(250);
 BEGIN
   V_ERRO ::= TORQA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(:SEQUENCIAL_PEDIDO);
   IF NOT V_ERRO IS NULL THEN
     RAISE_APPLICATION_ERROR(-20001, V_ERRO);
   ELSE
     UPDATE TORQA_VEN.PEDIDO SET FECHADO = 1, REVALIDAR_PEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO; 
     TORQA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(:SEQUENCIAL_PEDIDO);
     COMMIT;
   END IF;
 END;
END;
--@end

--@ order-closed-and-load-list sql
--@bind :sequencial_pedido int 1
select fechado, sequencial_romaneio 
  from torqa_Ven.pedido 
 where sequencial_pedido = :sequencial_pedido 
--@end

--@ permission-reopen sql
SELECT PERMITE_REABRIR_PEDIDO   
  FROM TORQA_RH.FUNCIONARIO  
 WHERE USERNAME = USER 
--@end

--@ order-reopen-distributed plsql
--@bind :SEQUENCIAL_PEDIDO int 1
begin 
 UPDATE TORQA_VEN.PEDIDO PE 
    SET SITUACAO = 'A',
        DATA_CANCELAMENTO = NULL, 
        SEQUENCIAL_MOTIVO_CANCELAMENTO = NULL, 
        FECHADO = 0 
  WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;  
  TORQA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(:SEQUENCIAL_PEDIDO);
commit;
end;
--@end

--@ order-reopen plsql
--@bind :SEQUENCIAL_PEDIDO int 1
begin 
 UPDATE TORQA_VEN.PEDIDO PE 
    SET FECHADO = 0 
  WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;  
commit;
end;
--@end

--@ order-revalidate sql
--@bind :PEDIDO int 1
 UPDATE TORQA_VEN.PEDIDO                SET REVALIDAR_PEDIDO = 1          WHERE SEQUENCIAL_PEDIDO = :PEDIDO 
--@end

--@ client-permitted-species-count sql
--@bind :SEQUENCIAL_CONDICAO_PAGAMENTO int 1
--@bind :CLIENTE int 1001
SELECT /*PRG#270*/ COUNT(DISTINCT(E.ID_ESPECIE_COBRANCA)) OVER() ESPECIE_COBRANCA, 
       E.ID_ESPECIE_COBRANCA, E.DESCRICAO   
  FROM TORQA_FIN.ESPECIE_COBRANCA E 
     , TORQA_FIN.ESPECIE_COBRANCA_CLIENTE EC 
 WHERE EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA 
   AND TORQA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
   AND EC.CODIGO_CLIENTE = :CLIENTE
--@end

--@ order-from-transfer sql
--@bind :sequencial_pedido int 1
 select 1 existe 
   from torqa_pcp.ordem_transferencia o 
  where o.transf_sequencial_pedido = :sequencial_pedido
--@end

--@ order-has-distribution-children sql
--@bind :SEQUENCIAL_PEDIDO int 1
SELECT 1 FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :SEQUENCIAL_PEDIDO
--@end

--@ order-origin-distribution-flag sql
--@bind :SEQUENCIAL_PEDIDO int 1
SELECT NVL(DISTRIBUICAO_REDE,0) DISTRIBUICAO_REDE 
  FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ order-invoice-authorized sql
--@bind :sequencial_nota int 1
select 1 nota 
  from torqa_nfe.nota_fiscal n 
 where n.sequencial_nota = :sequencial_nota 
   and n.tipo_documento = 1   
   and n.situacao = 'A'     
--@end

--@ client-occurrence-insert sql
--@bind :CODIGO_CLIENTE int 1001
--@bind :HISTORICO text Consulta Sintegra: habilitado
INSERT INTO TORQA_FIN.OCORRENCIA_CLIENTE (
 SEQUENCIAL_OCORRENCIA_CLIENTE, 
 CODIGO_CLIENTE, 
 DATA, 
 TIPO_CONSULTA, 
 TIPO_OCORRENCIA, 
 HISTORICO,  
 DATA_CRIACAO, 
 USUARIO) 
 VALUES ( 
 TORQA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, 
 :CODIGO_CLIENTE, 
 SYSDATE, 
 'O', 
 0, 
 :HISTORICO,  
 SYSDATE, 
 USER) 
--@end

--@ permission-enable-without-registry sql
 SELECT f.libera_pedido_sem_sintegra, f.username 
   FROM torqa_rh.funcionario f       
  WHERE username =  trim(user)         
--@end

--@ sales-team-of-representative sql
--@bind :codigo_representante int 0
select distinct eqp.id_equipe_venda, eqp.codigo_equipe_venda, eqp.descricao,
       count(distinct eqp.codigo_equipe_venda) over() qtde
  from torqa_ven.equipe_venda eqp, torqa_ven.equipe_venda_membro eqp_membro, torqa_ven.equipe_venda_usuario eqp_usuario
 where eqp.id_equipe_venda = eqp_membro.id_equipe_venda
   and eqp.id_equipe_venda = eqp_usuario.id_equipe_venda
   and eqp_membro.codigo_representante = decode(:codigo_representante, 0, eqp_membro.codigo_representante, :codigo_representante)
   and eqp_usuario.username = USER
--@end

--@ price-tables-lookup sql
SELECT /*PRG#270*/ T.descricao "Descrição", T.Numero_Tabela "Número" FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = 10 AND T.Cancelado <> 1
--@end

--@ price-tables-lookup-company sql
SELECT /*PRG#270*/ T.descricao "Descrição", T.Numero_Tabela "Número" FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = 10 AND T.Cancelado <> 1 AND T.Codigo_Empresa = 1
--@end

--@ item-price-tables sql
--@bind :VARIACAO_UNIDADE_VENDIDA int 0
SELECT TMP.* FROM (SELECT  T.descricao , T.numero_tabela, T.sequencial_tabela_preco, T.variacao_unidade_vendida, T.tipo_qtde_negociada  FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = 10 AND T.Cancelado <> 1) TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA
--@end

--@ item-price-tables-by-unit-kind sql
--@bind :VARIACAO_UNIDADE_VENDIDA int 1
--@bind :TIPO_QTDE_NEGOCIADA text I
SELECT TMP.* FROM (SELECT  T.descricao , T.numero_tabela, T.sequencial_tabela_preco, T.variacao_unidade_vendida, T.tipo_qtde_negociada  FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = 10 AND T.Cancelado <> 1) TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA AND TMP.TIPO_QTDE_NEGOCIADA = :TIPO_QTDE_NEGOCIADA
--@end

--@ item-price-update sql
--@bind :VALOR_UNITARIO float 10.5
--@bind :PESO_MINIMO_NEGOCIADO int 0
--@bind :VALOR_UNITARIO_TABELA float 10.5
--@bind :VALOR_UNITARIO_MINIMO float 10.5
--@bind :SEQUENCIAL_ITEM_PEDIDO int 1
UPDATE TORQA_VEN.ITEM_PEDIDO 
   SET VALOR_UNITARIO = :VALOR_UNITARIO,
       PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO,
       VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,
       VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ reinvoice-item-insert sql
--@bind :SEQUENCIAL_ITEM_PEDIDO int 9001
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
--@bind :QUANTIDADE int 2
--@bind :VALOR_UNITARIO int 10
--@bind :TIPO_UNIDADE_MEDIDA text P
--@bind :MODO_EMBARQUE text B
--@bind :PERMITE_CARREGAR_PRODUCAO_DIA int 0
--@bind :VALOR_UNITARIO_TABELA int 10
--@bind :QUANTIDADE_EXPEDIDO float 2.5
--@bind :QUANTIDADE_PESO int 0
--@bind :QUANTIDADE_PESO_BRUTO int 0
--@bind :TRAVA_QTDE_ITEM_REFATURADO int 1
INSERT INTO TORQA_VEN.ITEM_PEDIDO
 (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO, UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO, SEQUENCIAL_PRODUTO_FATURAMENTO, VALOR_UNITARIO_TABELA, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO, TRAVA_QTDE_ITEM_REFATURADO)
VALUES (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO, :TIPO_UNIDADE_MEDIDA, :MODO_EMBARQUE, :PERMITE_CARREGAR_PRODUCAO_DIA, 1, :UNIDADE_MEDIDA_FATURAMENTO, :VALOR_UNITARIO_FATURAMENTO, :QUANTIDADE_FATURAMENTO, :SEQUENCIAL_PRODUTO_FATURAMENTO, :VALOR_UNITARIO_TABELA, ROUND(ROUND(:QUANTIDADE_EXPEDIDO)+0.499), :QUANTIDADE_PESO, :QUANTIDADE_PESO_BRUTO, :TRAVA_QTDE_ITEM_REFATURADO)
--@end

--@ reinvoiced-order-shipped sql
--@bind :SEQUENCIAL_PEDIDO int 1
UPDATE /*PRG #270*/ TORQA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ product-loads-daily-production sql
--@bind :SEQUENCIAL_PRODUTO int 1
 SELECT /*PRG# 8339*/ PERMITE_CARREGAR_PRODUCAO_DIA FROM TORQA_VEN.PRODUTO   WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO 
--@end

--@ reinvoice-component-item-insert sql
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
--@bind :TIPO_UNIDADE_MEDIDA text P
--@bind :PERMITE_CARREGAR_PRODUCAO_DIA int 0
 INSERT INTO /*PRG# 8339*/ TORQA_VEN.ITEM_PEDIDO 
 (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)
 VALUES (TORQA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, 0, 0, :TIPO_UNIDADE_MEDIDA, 'B', :PERMITE_CARREGAR_PRODUCAO_DIA)
--@end

--@ item-lots-and-shipping sql
--@bind :sequencial_item_pedido int 1
SELECT ip.expedido, 
       p.codigo_produto || ' - ' || p.descricao descricao, 
       COUNT(ipl.id_item_pedido_lote) tem_item_lote 
  FROM torqa_ven.item_pedido ip, 
       torqa_ven.item_pedido_lote ipl, 
       torqa_ven.produto p 
 WHERE ip.sequencial_item_pedido = ipl.sequencial_item_pedido (+) 
   AND ip.sequencial_produto     = p.sequencial_produto 
   AND ip.sequencial_item_pedido = :sequencial_item_pedido 
 GROUP BY p.codigo_produto || ' - ' || p.descricao, 
       ip.expedido 
--@end

--@ order-commission-entries sql
--@bind :sequencial_pedido int 1
select cca.data_criacao,
cca.data data_liberacao,
ec.nome,
ec.operacao,
cca.documento,
cca.sequencial_titulo_liberacao,
cca.valor_base,
cca.aliquota_comissao,
cca.valor valor_comissao,
sum(decode(ec.operacao,'C',cca.valor,cca.valor * -1)) over() valor_comissao_total
from torqa_fin.conta_corrente_agente cca,
torqa_fin.especie_comissao ec
where cca.sequencial_especie_comissao = ec.sequencial_especie_comissao
and cca.sequencial_pedido = :sequencial_pedido
--@end

--@ batch-mark-document plsql
--@bind :TIPO_DOCUMENTO text G
--@bind :NUMERO_DOCUMENTO int 123
BEGIN
FOR REG IN (SELECT LE.ID_LOTE_ENTRADA
FROM TORQA_FIS.EMPRESA E,
TORQA_VEN.PEDIDO P,
TORQA_VEN.ITEM_PEDIDO IP,
TORQA_VEN.ITEM_PEDIDO_LOTE IPL,
TORQA_PCP.LOTE_ENTRADA LE
WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE
AND TO_CHAR(E.SIF) = LE.CODIGO_SIF
AND IP.SEQUENCIAL_PEDIDO IN (select numero from torqa.clausula_in where chave = 0))
LOOP
UPDATE TORQA_PCP.LOTE_ENTRADA
SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,
NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
END LOOP;
END;
--@end

--@ batch-mark-document-6111 plsql
--@bind :TIPO_DOCUMENTO text G
--@bind :NUMERO_DOCUMENTO int 123
BEGIN
FOR REG IN (SELECT /*PRG# 6111*/ LE.ID_LOTE_ENTRADA
FROM TORQA_FIS.EMPRESA E,
TORQA_VEN.PEDIDO P,
TORQA_VEN.ITEM_PEDIDO IP,
TORQA_VEN.ITEM_PEDIDO_LOTE IPL,
TORQA_PCP.LOTE_ENTRADA LE
WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE
AND TO_CHAR(E.SIF) = LE.CODIGO_SIF
AND IP.SEQUENCIAL_PEDIDO IN (select numero from torqa.clausula_in where chave = 0))
LOOP
UPDATE TORQA_PCP.LOTE_ENTRADA
SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,
NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
END LOOP;
END;
--@end

--@ batch-mark-item plsql
--@bind :TIPO_DOCUMENTO text G
--@bind :NUMERO_DOCUMENTO int 123
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
BEGIN
FOR REG IN (SELECT LE.ID_LOTE_ENTRADA
FROM TORQA_FIS.EMPRESA E,
TORQA_VEN.PEDIDO P,
TORQA_VEN.ITEM_PEDIDO IP,
TORQA_VEN.ITEM_PEDIDO_LOTE IPL,
TORQA_PCP.LOTE_ENTRADA LE
WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE
AND TO_CHAR(E.SIF) = LE.CODIGO_SIF
AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
LOOP
UPDATE TORQA_PCP.LOTE_ENTRADA
SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,
NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
END LOOP;
END;
--@end

--@ edible-check-document-8641 sql
SELECT /*PRG#8641*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL 
  FROM TORQA_MAT.NOTA_SAIDA NOTA 
     , TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM 
     , TORQA_VEN.PRODUTO PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO 
AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE=0)
--@end

--@ edible-check-document-8637 sql
SELECT /*PRG#8637*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL 
  FROM TORQA_MAT.NOTA_SAIDA NOTA 
     , TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM 
     , TORQA_VEN.PRODUTO PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO 
AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE=0)
--@end

--@ edible-check-document-8936 sql
SELECT /*PRG#8936*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL 
  FROM TORQA_MAT.NOTA_SAIDA NOTA 
     , TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM 
     , TORQA_VEN.PRODUTO PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO 
AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE=0)
--@end

--@ edible-check-document-8992 sql
SELECT /*PRG#8992*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL 
  FROM TORQA_MAT.NOTA_SAIDA NOTA 
     , TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM 
     , TORQA_VEN.PRODUTO PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO 
AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE=0)
--@end

--@ edible-check-order-4102 sql
--@bind :SEQUENCIAL_PEDIDO int 1
SELECT DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL 
  FROM TORQA_MAT.NOTA_SAIDA NOTA 
     , TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM 
     , TORQA_VEN.PRODUTO PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO 
AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO
--@end

--@ special-sender-company sql
--@bind :CODIGO_EMPRESA int 3
Select Razao_Social
  from torqa_fis.empresa
 where codigo_empresa = :CODIGO_EMPRESA
--@end

--@ document-items-by-invoice sql
SELECT TMP.*,
       DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,
       DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO,
       DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO
  FROM (
SELECT DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO,
       PROD.ESPECIE_VOLUME NATUREZA_VOLUME,
       EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE,
       EMPRESA.CIDADE CIDADE,
       EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM,
       EMPRESA.RAZAO_SOCIAL REMETENTE,
       MAX(NVL(NOTA.MARCA, ' ')) MARCA,
       MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,
       MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,
       EMPRESA.ESTABELECIMENTO_ORIGEM ESTABELECIMENTO_ORIGEM,
       EMPRESA.RAZAO_SOCIAL EMBARCADOR,
       SUBSTR(TORQA_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE,
       ROMANEIO.PLACA_VEICULO PLACA_VEICULO,
       MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI,
       MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM,
       MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI,
       MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,
       TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE,
       ROMANEIO.NUMERO_LACRE NUMERO_LACRE,
       NOTA.NOTA_SAIDA NOTAS,
       DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) QUANTIDADE,
       DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO,
       COUNT(*) OVER() QUANTIDADE_TOTAL,
       SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL,
       NOTA.DATA_EMISSAO DATA_EMISSAO,
       PROD.SIF SIF,
       PROD.CODIGO_PRODUTO CODIGO_PRODUTO,
       PED.SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO
  FROM TORQA_MAT.NOTA_SAIDA NOTA, TORQA_FIN.CLIENTE, TORQA_FIS.EMPRESA, TORQA_VEN.ROMANEIO,
       TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM, TORQA_VEN.PRODUTO PROD, TORQA_VEN.PEDIDO PED, TORQA_VEN.COMPOSICAO_CERTIFICADO C
 WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
   AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA
   AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
   AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO
   AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
   AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)
   AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE=0)
   AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')
 GROUP BY PROD.DESCRICAO_CERTIFICADO,
          PROD.DESCRICAO_FATURAMENTO,
          PROD.ESPECIE_VOLUME,
          PROD.CODIGO_PRODUTO,
          EMPRESA.CIDADE||' - '||EMPRESA.UF,
          EMPRESA.CIDADE,
          EMPRESA.ENDERECO||' '||EMPRESA.NUMERO,
          EMPRESA.RAZAO_SOCIAL,
          EMPRESA.ESTABELECIMENTO_ORIGEM,
          EMPRESA.RAZAO_SOCIAL,
          ROMANEIO.NUMERO_LACRE,
          ROMANEIO.DATA_SAIDA,
          ROMANEIO.CODIGO_VEICULO,
          ROMANEIO.PLACA_VEICULO,
          NOTA.DATA_EMISSAO,
          NOTA.NOTA_SAIDA,
          PED.SEQUENCIAL_PEDIDO,
          PROD.SIF,
          C.QUANTIDADE,
          C.PERCENTUAL,
          C.DESCRICAO
       ) TMP
ORDER BY NOTAS, CODIGO_PRODUTO
--@end

--@ document-items-by-invoice-observation sql
SELECT TMP.*,
       DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,
       DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO,
       DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO,
       COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA
  FROM (
SELECT DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO,
       PROD.ESPECIE_VOLUME NATUREZA_VOLUME,
       EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE,
       EMPRESA.CIDADE CIDADE,
       EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM,
       EMPRESA.RAZAO_SOCIAL REMETENTE,
       MAX(NVL(NOTA.MARCA, ' ')) MARCA,
       MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,
       MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,
       EMPRESA.ESTABELECIMENTO_ORIGEM ESTABELECIMENTO_ORIGEM,
       EMPRESA.RAZAO_SOCIAL EMBARCADOR,
       SUBSTR(TORQA_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE,
       ROMANEIO.PLACA_VEICULO PLACA_VEICULO,
       MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI,
       MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM,
       MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI,
       MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,
       TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE,
       ROMANEIO.NUMERO_LACRE NUMERO_LACRE,
       NOTA.NOTA_SAIDA NOTAS,
       DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) QUANTIDADE,
       DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO,
       COUNT(*) OVER() QUANTIDADE_TOTAL,
       SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL,
       NOTA.DATA_EMISSAO DATA_EMISSAO,
       PROD.SIF SIF,
       PROD.CODIGO_PRODUTO CODIGO_PRODUTO,
       PED.SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO,
       PED.OBSERVACAO_CERTIFICADO
  FROM TORQA_MAT.NOTA_SAIDA NOTA, TORQA_FIN.CLIENTE, TORQA_FIS.EMPRESA, TORQA_VEN.ROMANEIO,
       TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM, TORQA_VEN.PRODUTO PROD, TORQA_VEN.PEDIDO PED, TORQA_VEN.COMPOSICAO_CERTIFICADO C
 WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
   AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA
   AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
   AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO
   AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
   AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)
   AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE=0)
   AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')
 GROUP BY PROD.DESCRICAO_CERTIFICADO,
          PROD.DESCRICAO_FATURAMENTO,
          PROD.ESPECIE_VOLUME,
          PROD.CODIGO_PRODUTO,
          EMPRESA.CIDADE||' - '||EMPRESA.UF,
          EMPRESA.CIDADE,
          EMPRESA.ENDERECO||' '||EMPRESA.NUMERO,
          EMPRESA.RAZAO_SOCIAL,
          EMPRESA.ESTABELECIMENTO_ORIGEM,
          EMPRESA.RAZAO_SOCIAL,
          ROMANEIO.NUMERO_LACRE,
          ROMANEIO.DATA_SAIDA,
          ROMANEIO.CODIGO_VEICULO,
          ROMANEIO.PLACA_VEICULO,
          NOTA.DATA_EMISSAO,
          NOTA.NOTA_SAIDA,
          PED.SEQUENCIAL_PEDIDO,
          PED.OBSERVACAO_CERTIFICADO,
          PROD.SIF,
          C.QUANTIDADE,
          C.PERCENTUAL,
          C.DESCRICAO
       ) TMP
ORDER BY NOTAS, CODIGO_PRODUTO
--@end

--@ document-items-by-invoice-range sql
SELECT TMP.*,
       DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI||' a '||NOTA_FIM) NOTAS,
       DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,
       DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO,
       DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO
  FROM (
SELECT DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO,
       PROD.ESPECIE_VOLUME NATUREZA_VOLUME,
       EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE,
       EMPRESA.CIDADE CIDADE,
       EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM,
       EMPRESA.RAZAO_SOCIAL REMETENTE,
       MAX(NVL(NOTA.MARCA, ' ')) MARCA,
       MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,
       MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,
       EMPRESA.ESTABELECIMENTO_ORIGEM ESTABELECIMENTO_ORIGEM,
       EMPRESA.RAZAO_SOCIAL EMBARCADOR,
       SUBSTR(TORQA_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE,
       ROMANEIO.PLACA_VEICULO PLACA_VEICULO,
       MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI,
       MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM,
       MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI,
       MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,
       TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE,
       ROMANEIO.NUMERO_LACRE NUMERO_LACRE,
       MIN(MIN(NOTA.NOTA_SAIDA)) OVER() NOTA_INI,
       MAX(MAX(NOTA.NOTA_SAIDA)) OVER() NOTA_FIM,
       DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) QUANTIDADE,
       DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO,
       COUNT(*) OVER() QUANTIDADE_TOTAL,
       SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL,
       NOTA.DATA_EMISSAO DATA_EMISSAO,
       EMPRESA.SIF SIF,
       PROD.SEQUENCIAL_PRODUTO,
       PED.SEQUENCIAL_PEDIDO,
       PROD.CODIGO_PRODUTO
  FROM TORQA_MAT.NOTA_SAIDA NOTA, TORQA_FIN.CLIENTE, TORQA_FIS.EMPRESA, TORQA_VEN.ROMANEIO,
       TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM, TORQA_VEN.PRODUTO PROD, TORQA_VEN.PEDIDO PED, TORQA_VEN.COMPOSICAO_CERTIFICADO C
 WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
   AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA
   AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
   AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO
   AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
   AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)
   AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE=0)
   AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')
 GROUP BY PROD.DESCRICAO_CERTIFICADO,
          PROD.DESCRICAO_FATURAMENTO,
          PROD.ESPECIE_VOLUME,
          PROD.SEQUENCIAL_PRODUTO,
          PROD.CODIGO_PRODUTO,
          EMPRESA.CIDADE||' - '||EMPRESA.UF,
          EMPRESA.CIDADE,
          EMPRESA.ENDERECO||' '||EMPRESA.NUMERO,
          EMPRESA.RAZAO_SOCIAL,
          EMPRESA.ESTABELECIMENTO_ORIGEM,
          EMPRESA.RAZAO_SOCIAL,
          ROMANEIO.NUMERO_LACRE,
          ROMANEIO.DATA_SAIDA,
          ROMANEIO.CODIGO_VEICULO,
          ROMANEIO.PLACA_VEICULO,
          NOTA.DATA_EMISSAO,
          PED.SEQUENCIAL_PEDIDO,
          EMPRESA.SIF,
          C.QUANTIDADE,
          C.PERCENTUAL,
          C.DESCRICAO
       ) TMP
ORDER BY CODIGO_PRODUTO
--@end

--@ document-billing-date sql
--@bind :CODIGO_EMPRESA int 1
SELECT Torqa_ven.pkg_nota_saida.data_faturamento(:CODIGO_EMPRESA) Data_Faturamento   FROM dual 
--@end

--@ edible-check-order sql
--@bind :SEQUENCIAL_PEDIDO int 1
SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL 
  FROM TORQA_MAT.NOTA_SAIDA NOTA 
     , TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM 
     , TORQA_VEN.PRODUTO PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO 
   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO
--@end

--@ edible-check-order-8273 sql
--@bind :SEQUENCIAL_PEDIDO int 1
SELECT /*PRG# 8273*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL 
  FROM TORQA_MAT.NOTA_SAIDA NOTA 
     , TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM 
     , TORQA_VEN.PRODUTO PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO 
   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO
--@end

--@ batch-mark-page plsql
--@bind :TIPO_DOCUMENTO text G
--@bind :NUMERO_DOCUMENTO int 123
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
BEGIN
FOR REG IN (SELECT LE.ID_LOTE_ENTRADA
              FROM TORQA_FIS.EMPRESA E,
                   TORQA_VEN.PEDIDO P,
                   TORQA_VEN.ITEM_PEDIDO IP,
                   TORQA_VEN.ITEM_PEDIDO_LOTE IPL,
                   TORQA_PCP.LOTE_ENTRADA LE
             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE
               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF
               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
 LOOP
   UPDATE TORQA_PCP.LOTE_ENTRADA
      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,
          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
 END LOOP;
END;
--@end

--@ batch-mark-page-6111 plsql
--@bind :TIPO_DOCUMENTO text G
--@bind :NUMERO_DOCUMENTO int 123
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
BEGIN
FOR REG IN (SELECT /*PRG# 6111*/ LE.ID_LOTE_ENTRADA
              FROM TORQA_FIS.EMPRESA E,
                   TORQA_VEN.PEDIDO P,
                   TORQA_VEN.ITEM_PEDIDO IP,
                   TORQA_VEN.ITEM_PEDIDO_LOTE IPL,
                   TORQA_PCP.LOTE_ENTRADA LE
             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE
               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF
               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
 LOOP
   UPDATE TORQA_PCP.LOTE_ENTRADA
      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,
          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
 END LOOP;
END;
--@end

--@ batch-mark-page-8274-both plsql
--@bind :TIPO_DOCUMENTO text G
--@bind :NUMERO_DOCUMENTO int 123
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
BEGIN
FOR REG IN (SELECT /*PRG# 8274*/ LE.ID_LOTE_ENTRADA
              FROM TORQA_FIS.EMPRESA E,
                   TORQA_VEN.PEDIDO P,
                   TORQA_VEN.ITEM_PEDIDO IP,
                   TORQA_VEN.ITEM_PEDIDO_LOTE IPL,
                   TORQA_PCP.LOTE_ENTRADA LE
             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE
               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF
               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
 LOOP
   UPDATE /*PRG# 8274*/ TORQA_PCP.LOTE_ENTRADA
      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,
          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
 END LOOP;
END;
--@end

--@ batch-mark-page-8273-both plsql
--@bind :TIPO_DOCUMENTO text G
--@bind :NUMERO_DOCUMENTO int 123
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
BEGIN
FOR REG IN (SELECT /*PRG# 8273*/ LE.ID_LOTE_ENTRADA
              FROM TORQA_FIS.EMPRESA E,
                   TORQA_VEN.PEDIDO P,
                   TORQA_VEN.ITEM_PEDIDO IP,
                   TORQA_VEN.ITEM_PEDIDO_LOTE IPL,
                   TORQA_PCP.LOTE_ENTRADA LE
             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE
               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF
               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
 LOOP
   UPDATE /*PRG# 8273*/ TORQA_PCP.LOTE_ENTRADA
      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,
          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
 END LOOP;
END;
--@end

--@ batch-mark-page-8159 plsql
--@bind :TIPO_DOCUMENTO text G
--@bind :NUMERO_DOCUMENTO int 123
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
BEGIN
FOR REG IN (SELECT /*PRG# 8159*/ LE.ID_LOTE_ENTRADA
              FROM TORQA_FIS.EMPRESA E,
                   TORQA_VEN.PEDIDO P,
                   TORQA_VEN.ITEM_PEDIDO IP,
                   TORQA_VEN.ITEM_PEDIDO_LOTE IPL,
                   TORQA_PCP.LOTE_ENTRADA LE
             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE
               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF
               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
 LOOP
   UPDATE TORQA_PCP.LOTE_ENTRADA
      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,
          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
 END LOOP;
END;
--@end

--@ batch-mark-page-8165 plsql
--@bind :TIPO_DOCUMENTO text G
--@bind :NUMERO_DOCUMENTO int 123
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
BEGIN
FOR REG IN (SELECT /*PRG# 8165*/ LE.ID_LOTE_ENTRADA
              FROM TORQA_FIS.EMPRESA E,
                   TORQA_VEN.PEDIDO P,
                   TORQA_VEN.ITEM_PEDIDO IP,
                   TORQA_VEN.ITEM_PEDIDO_LOTE IPL,
                   TORQA_PCP.LOTE_ENTRADA LE
             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE
               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF
               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
 LOOP
   UPDATE TORQA_PCP.LOTE_ENTRADA
      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,
          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
 END LOOP;
END;
--@end

--@ rest-set-nls plsql
 BEGIN TORQA.SET_NLS_PARAMETERS; END;
--@end

--@ card-authorization-in-force sql
--@bind :SEQUENCIAL_PEDIDO int 1
SELECT NVL(MAX(TRUNC(H.VIGENCIA_AUTORIZACAO)),P.DATA_ENTREGA) VIGENCIA_AUTORIZACAO
  FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO H, TORQA_VEN.PEDIDO P
 WHERE H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND H.OPERACAO = 'A'
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 GROUP BY P.DATA_ENTREGA
HAVING NVL(MAX(TRUNC(H.VIGENCIA_AUTORIZACAO)),P.DATA_ENTREGA) >= SYSDATE
--@end

--@ card-pre-authorization-percent plsql
--@bind :p_sequencial_pedido int 1
BEGIN
  torqa_ven.pkg_pedido.atualiza_perc_pre_autorizacao(:p_sequencial_pedido);
  COMMIT;
END;
--@end
