-- Oracle SQL statements and PL/SQL blocks that the module runs on its connection, as it
-- writes them: spacing, case and /*PRG# ...*/ comments are kept. The corpus test reads this
-- file, translates every entry and runs those whose tables exist.
--
-- Format:
--   --@ <id> <kind>            starts an entry; kind is "sql" or "plsql"
--   --@bind <:NAME> <type> <value>
--                              optional, before the text: a sample value for a bind; binds
--                              not listed are Null. Types: int, float, text, date
--                              (dd/mm/yyyy), datetime (dd/mm/yyyy hh:mm:ss), blob (hex bytes).
--   --@norun <reason>          optional: translate only, never run
--   <the text, one or more lines, exactly as the module sends it>
--   --@end                     ends the entry (the line break before it is not part of the text)
-- Where the module splices a value into the text (a column name, a code), the entry holds a
-- representative value. Lines outside entries are comments.

--@ session-nls-parameters plsql
BEGIN TORQA.SET_NLS_PARAMETERS; END;
--@end

--@ session-set-company plsql
--@bind :empresa float 1
BEGIN TORQA.PKG_TORQA.SET_EMPRESA(:empresa); END;
--@end

--@ session-set-role sql
--@norun the role password is a setting; translation only
SET ROLE TORQA_USER IDENTIFIED BY SAMPLEROLEPASSWORD0123456789X
--@end

--@ rest-session-nls-parameters plsql
 BEGIN TORQA.SET_NLS_PARAMETERS; END;
--@end

--@ error-message-text sql
--@bind :1 text ORA-00001: unique constraint (TORQA_VEN.PK_PEDIDO) violated
select torqa.pkg_erro.mensagem_erro(:1) mensagem from dual
--@end

--@ accounting-inconsistency-record plsql
BEGIN  TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;
--@end

--@ accounting-inconsistency-clear plsql
BEGIN  TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;
--@end

--@ current-company sql
select TORQA.PKG_TORQA.Get_Empresa EMPRESA from dual
--@end

--@ company-name sql
--@bind :empresa float 1
select RAZAO_SOCIAL NOME from TORQA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa
--@end

--@ company-logo sql
SELECT LOGOTIPO FROM TORQA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = TORQA.PKG_TORQA.GET_EMPRESA
--@end

--@ field-lookup-sales-team-id sql
--@bind :1 text 1
SELECT ID_EQUIPE_VENDA FROM TORQA_VEN.EQUIPE_VENDA WHERE CODIGO_EQUIPE_VENDA = :1
--@end

--@ field-lookup-order-filter-mode sql
--@bind :1 text 1
SELECT FILTRO_DIGITACAO_PEDIDO FROM TORQA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :1
--@end

--@ field-lookup-category-filter sql
--@bind :1 text 1
SELECT FILTRO_CATEGORIA_PEDIDO FROM TORQA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :1
--@end

--@ field-lookup-segmented-stock sql
--@bind :1 text 1
SELECT COTA_ESTOQUE_SEGMENTAR FROM TORQA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :1
--@end

--@ field-lookup-client-trade-name sql
--@bind :1 text 1
SELECT NOME_FANTAZIA FROM TORQA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :1
--@end

--@ field-lookup-client-legal-name sql
--@bind :1 text 1
SELECT RAZAO_SOCIAL FROM TORQA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :1
--@end

--@ field-lookup-client-region sql
--@bind :1 text 1
SELECT SEQUENCIAL_REGIAO_VENDA FROM TORQA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :1
--@end

--@ field-lookup-payment-condition sql
--@bind :1 text 1
SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM TORQA_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = :1
--@end

--@ field-lookup-product-key sql
--@bind :1 text 1001
SELECT sequencial_produto FROM torqa_ven.produto WHERE codigo_produto = :1
--@end

--@ field-lookup-product-description sql
--@bind :1 text 1001
SELECT Descricao FROM TORQA_VEN.PRODUTO WHERE Codigo_Produto = :1
--@end

--@ field-lookup-fifo-campaign sql
--@bind :1 text 1
SELECT DESCRICAO FROM TORQA_VEN.CAMPANHA_FIFO WHERE ID_CAMPANHA_FIFO = :1
--@end

--@ field-lookup-sales-order-kind sql
--@bind :1 text 1
SELECT DESCRICAO FROM TORQA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :1
--@end

--@ field-lookup-slaughter-destination sql
--@bind :1 text 1
SELECT descricao FROM torqa_pec.destino_abate WHERE id_destino_abate = :1
AND (NVL(ATIVO,1) = 1 )
--@end

--@ field-lookup-entity-id sql
--@bind :1 text 1
SELECT ID_ENTIDADE FROM TORQA_VEN.ENTIDADE WHERE codigo_entidade = :1
--@end

--@ field-lookup-representative sql
--@bind :1 text 1
SELECT CODIGO_REPRESENTANTE FROM TORQA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :1
--@end

--@ field-lookup-order-payment-link sql
--@bind :1 text 1
SELECT ORDER_NUMBER_LINK FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :1
--@end

--@ field-lookup-port sql
--@bind :1 text 1
SELECT DESCRICAO FROM TORQA_VEN.PORTO WHERE SEQUENCIAL_PORTO = :1
--@end

--@ field-lookup-order-item-of-product sql
--@bind :1 text 1
SELECT SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = :1
AND ( SEQUENCIAL_PEDIDO = 1)
--@end

--@ config-value-ativa-log-auditoria sql
SELECT ativa_log_auditoria FROM TORQA.CONFIG_TORQA
--@end

--@ config-value-gerar-romaneio-pedido sql
SELECT gerar_romaneio_pedido FROM TORQA.CONFIG_TORQA
--@end

--@ config-value-utiliza-pedido-plataforma sql
SELECT utiliza_pedido_plataforma FROM TORQA.CONFIG_TORQA
--@end

--@ config-value-utiliza-tabela-preco sql
SELECT UTILIZA_TABELA_PRECO FROM TORQA.CONFIG_TORQA
--@end

--@ config-value-multi-tabela-app-pedido sql
SELECT MULTI_TABELA_APP_PEDIDO FROM TORQA.CONFIG_TORQA
--@end

--@ config-value-calculo-faturamento sql
SELECT calculo_faturamento FROM TORQA.CONFIG_TORQA
--@end

--@ config-value-codigo-pais-empresa sql
SELECT codigo_pais_empresa FROM TORQA.CONFIG_TORQA
--@end

--@ next-value-sq-pedido sql
SELECT Torqa_Ven.SQ_Pedido.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ next-value-sq-romaneio sql
SELECT Torqa_Ven.SQ_Romaneio.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ next-value-sq-cidade sql
SELECT TORQA_FIN.SQ_CIDADE.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ next-value-sq-item-pedido sql
SELECT torqa_ven.SQ_ITEM_PEDIDO.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ next-value-sq-criterio-expedicao sql
SELECT Torqa_Ven.SQ_Criterio_Expedicao.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ next-value-sq-item-pedido-exportacao sql
SELECT torqa_Ven.sq_item_pedido_exportacao.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ next-value-sq-liberacao-preco sql
SELECT TORQA_VEN.SQ_LIBERACAO_PRECO.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ next-value-sq-limite-solicitacao sql
SELECT TORQA_FIN.SQ_LIMITE_SOLICITACAO.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ next-value-sq-integracao-log sql
SELECT torqa_mat.sq_integracao_log.NEXTVAL SEQUENCIAL FROM DUAL
--@end

--@ order-category-active sql
--@bind :sequencial_categoria_pedido float 1
 Select Ativa 
   from torqa_ven.categoria_pedido 
  where sequencial_categoria_pedido = :sequencial_categoria_pedido
--@end

--@ entity-active sql
--@bind :id_entidade float 1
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

--@ user-preference-save plsql
--@bind :FORM text F_DigitacaoPedido
--@bind :PREFERENCIA blob 0102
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

--@ user-preference-load sql
--@bind :FORM text F_DigitacaoPedido
SELECT P.PREFERENCIA 
  FROM TORQA.PREFERENCIA_USUARIO P 
 WHERE P.USERNAME = USER 
   AND P.FORM = :FORM 
--@end

--@ user-rights sql
SELECT NVL(torqa.pkg_torqa.get_NO_INSERT,0) NO_INSERT, NVL(torqa.pkg_torqa.get_NO_UPDATE,0) NO_UPDATE, NVL(torqa.pkg_torqa.get_NO_DELETE,0) NO_DELETE from DUAL
--@end

--@ login-confirm-probe sql
SELECT /*PRG #4760*/ * FROM DUAL
--@end

--@ permission-return-client-on-load-list sql
--@bind :USUARIO text TORQA
SELECT PERMITE_CLIENTE_DEV_ROMANEIO
  FROM TORQA_RH.FUNCIONARIO
 WHERE USERNAME = :USUARIO
--@end

--@ customer-lookup-trade-name sql
SELECT DISTINCT C.CODIGO_CLIENTE "Código",  C.NOME_FANTAZIA "Nome Fantasia"   FROM  TORQA_FIN.CLIENTE C 
--@end

--@ customer-lookup-legal-name sql
SELECT DISTINCT C.CODIGO_CLIENTE "Código",  C.RAZAO_SOCIAL "Razão Social"   FROM  TORQA_FIN.CLIENTE C 
--@end

--@ customer-lookup-dialog sql
SELECT * FROM (
SELECT DISTINCT C.CODIGO_CLIENTE "Código",  C.NOME_FANTAZIA "Nome Fantasia"   FROM  TORQA_FIN.CLIENTE C 
)
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "Nome Fantasia"
--@end

--@ customer-lookup-dialog-search-contains sql
--@bind :VALOR text %MERCADO%
SELECT * FROM (
SELECT DISTINCT C.CODIGO_CLIENTE "Código",  C.NOME_FANTAZIA "Nome Fantasia"   FROM  TORQA_FIN.CLIENTE C 
)
/* Clausula WHERE */
WHERE Upper("Nome Fantasia") LIKE :VALOR
/* Clausula ORDER BY */
ORDER BY "Código"
--@end

--@ customer-lookup-dialog-search-equal sql
--@bind :VALOR text 10
SELECT * FROM (
SELECT DISTINCT C.CODIGO_CLIENTE "Código",  C.RAZAO_SOCIAL "Razão Social"   FROM  TORQA_FIN.CLIENTE C 
)
/* Clausula WHERE */
WHERE "Código" = :VALOR
/* Clausula ORDER BY */
--@end

--@ filter-builder-check-two-criteria sql
--@bind :P1 float 1
--@bind :P2 text METODO%
select /*PRG# 0263*/ controla_numeracao_pedido, calculo_faturamento from torqa.config_torqa
/* Clausula WHERE */
WHERE 
  "CONTROLA_NUMERACAO_PEDIDO" = :P1
OR  "CALCULO_FATURAMENTO" LIKE :P2
AND 1 = 0
--@end

--@ filter-builder-apply-between-sorted sql
--@bind :P1 float 0
--@bind :P2 float 1
select /*PRG# 0263*/ controla_numeracao_pedido, calculo_faturamento from torqa.config_torqa
/* Clausula WHERE */
WHERE 
  "CONTROLA_NUMERACAO_PEDIDO" BETWEEN :P1 AND :P2
AND  "CALCULO_FATURAMENTO" IS NULL
/* Clausula ORDER BY */
ORDER BY "CALCULO_FATURAMENTO"
--@end

--@ filter-builder-check-no-criteria sql
select /*PRG# 0263*/ controla_numeracao_pedido, calculo_faturamento from torqa.config_torqa
WHERE 1 = 0
--@end

--@ grid-title-sort sql
select /*PRG# 0263*/ controla_numeracao_pedido, calculo_faturamento from torqa.config_torqa
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "CONTROLA_NUMERACAO_PEDIDO" DESC
--@end

--@ order-sequence-name sql
--@bind :codigo_empresa float 1
 select /*PRG# 0263*/ sq_pedido from torqa_ven.parametros   where codigo_empresa = :codigo_empresa 
--@end

--@ business-day-after sql
--@bind :codigo_empresa float 1
--@bind :data date 05/03/2024
select torqa_fin.pkg_financeiro.vencimento_prorrogado(:codigo_empresa, :data) data from dual
--@end

--@ reserved-invoice-number-delete sql
--@bind :sequencial_pedido float 1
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

--@ order-router-return sql
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :CODIGO_EMPRESA int 1
SELECT W.ID_RETORNO_ROTEIRIZADOR,            
       W.ID_RETORNO_ROTEIRIZADOR_PEDIDO      
 FROM TORQA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO W
WHERE W.SEQUENCIAL_PEDIDO =:SEQUENCIAL_PEDIDO
  AND W.CODIGO_EMPRESA =:CODIGO_EMPRESA      
--@end

--@ order-cancel plsql
--@bind :sequencial_pedido float 1
--@bind :data datetime 05/03/2024 10:00:00
--@bind :sequencial_motivo float 1
 BEGIN /*PRG# 0263*/ 
   torqa_ven.pkg_pedido.cancelar(:sequencial_pedido, :data, :sequencial_motivo ); 
   COMMIT;  
 END;       
--@end

--@ order-move-company plsql
--@bind :SEQUENCIAL_PEDIDO_ORIGEM float 1
--@bind :CODIGO_EMPRESA_DESTINO float 2
 BEGIN 
   TORQA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(:SEQUENCIAL_PEDIDO_ORIGEM, :CODIGO_EMPRESA_DESTINO); 
   COMMIT;  
 END;       
--@end

--@ permission-generate-load-list sql
SELECT PERMITE_GERAR_ROM_TELA_PEDIDO     FROM TORQA_RH.FUNCIONARIO   WHERE USERNAME = USER 
--@end

--@ load-list-freight-modes sql
--@bind :sequencial_romaneio float 1
 select p.codigo_modalidade_frete        ,count(*) over() Registros    from torqa_ven.pedido p   where p.sequencial_romaneio = :sequencial_romaneio  group by p.codigo_modalidade_frete 
--@end

--@ order-list-configuration sql
select /*PRG# 0263*/ controla_numeracao_pedido, calculo_faturamento from torqa.config_torqa
--@end

--@ sales-team-of-user sql
--@bind :CODIGO_EQUIPE_VENDA text 1
 SELECT /*PRG #0263*/ 1    FROM TORQA_VEN.EQUIPE_VENDA EQP,         TORQA_VEN.EQUIPE_VENDA_USUARIO EQP_U   WHERE EQP.ID_EQUIPE_VENDA = EQP_U.ID_EQUIPE_VENDA     AND EQP_U.USERNAME      = USER     AND EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA 
--@end

--@ load-list-orders-handed-over sql
select max(1) filtrar_por_pedido from torqa.clausula_in where chave = 2 
--@end

--@ load-list-open-for-user sql
SELECT /*PRG# 0231*/ 1 FROM torqa_ven.romaneio WHERE usuario_visto = USER AND expedido = 0
--@end

--@ load-list-default-freight sql
--@bind :CODIGO_EMPRESA float 1
SELECT /*PRG# 0231*/ P.FRETE_PADRAO FROM TORQA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ registry-cache-read sql
--@bind :pCNPJ text 12345678000195
--@bind :pUF text SP
select xml from TORQA.CACHE_CADASTRO where cnpj = :pCNPJ and uf = :pUF and data >= (sysdate - 1)
--@end

--@ client-state sql
--@bind :p_codigo_cliente float 1
Select c.uf from torqa_fin.cliente c
where c.codigo_cliente = :p_codigo_cliente
--@end

--@ client-payment-species sql
--@bind :CLIENTE float 1
SELECT ID_ESPECIE_COBRANCA FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE
WHERE CODIGO_CLIENTE = :CLIENTE
--@end

--@ representative-payment-species sql
--@bind :CODIGO_REPRESENTANTE float 1
SELECT ID_ESPECIE_COBRANCA FROM TORQA_FIN.ESPECIE_COBRANCA_REPRES
WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
--@end

--@ price-table-currency-index sql
--@bind :NUMERO_TABELA float 1
--@bind :CODIGO_EMPRESA float 1
SELECT I.DESCRICAO, I.CODIGO_INDICE, NVL(P.TIPO_QTDE_NEGOCIADA, 'I'), NVL(P.VARIACAO_UNIDADE_VENDIDA, 0)
  FROM TORQA_VEN.TABELA_PRECO P, TORQA_FIN.INDICE I
WHERE P.NUMERO_TABELA = :NUMERO_TABELA AND p.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.CODIGO_INDICE = I.CODIGO_INDICE
--@end

--@ item-price-row sql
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

--@ item-unit-price-truncated sql
--@bind :valor float 12.34567
select /*PRG#270*/ trunc(:valor,4) valor from dual
--@end

--@ item-gross-weight sql
--@bind :p_sequencial_produto float 1
--@bind :p_peso_refaturar float 10
--@bind :p_quantidade_refaturar float 2
 SELECT torqa_ven.peso_bruto_produto(:p_sequencial_produto,:p_peso_refaturar,0,:p_quantidade_refaturar) qtde_peso_bruto 
  FROM DUAL
--@end

--@ order-item-count sql
--@bind :PEDIDO float 1
select /*PRG#4189*/ count(1) QTD_ITENS
from TORQA_VEN.ITEM_PEDIDO
where  SEQUENCIAL_PEDIDO = :PEDIDO
--@end

--@ order-items-shipped-without-quantity sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT COUNT(*)QTD_ITEM_EXPEDIDO
  FROM TORQA_VEN.ITEM_PEDIDO
 WHERE EXPEDIDO = 1
   AND QUANTIDADE_EXPEDIDO = 0
   AND SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ representative-species-row sql
--@bind :ID_ESPECIE_COBRANCA float 1
--@bind :CODIGO_REPRESENTANTE float 1
SELECT /*PRG# 0263*/ * FROM TORQA_FIN.ESPECIE_COBRANCA_REPRES
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
--@end

--@ price-tables-of-representative-lookup sql
SELECT /*PRG#270*/ T.descricao "Descrição", T.Numero_Tabela "Número" FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = 10 AND T.Cancelado <> 1
--@end

--@ price-tables-of-representative-lookup-dialog sql
SELECT * FROM (
SELECT /*PRG#270*/ T.descricao "Descrição", T.Numero_Tabela "Número" FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = 10 AND T.Cancelado <> 1
)
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "Número"
--@end

--@ price-tables-of-representative-by-company sql
SELECT /*PRG#270*/ T.descricao "Descrição", T.Numero_Tabela "Número" FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = 10 AND T.Cancelado <> 1 AND T.Codigo_Empresa = 1
--@end

--@ item-price-tables sql
--@bind :VARIACAO_UNIDADE_VENDIDA float 0
SELECT TMP.* FROM (SELECT  T.descricao , T.numero_tabela, T.sequencial_tabela_preco, T.variacao_unidade_vendida, T.tipo_qtde_negociada  FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = 10 AND T.Cancelado <> 1) TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA
--@end

--@ item-price-tables-by-unit-kind sql
--@bind :VARIACAO_UNIDADE_VENDIDA float 1
--@bind :TIPO_QTDE_NEGOCIADA text I
SELECT TMP.* FROM (SELECT  T.descricao , T.numero_tabela, T.sequencial_tabela_preco, T.variacao_unidade_vendida, T.tipo_qtde_negociada  FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = 10 AND T.Cancelado <> 1 AND T.Codigo_Empresa = 1) TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA AND TMP.TIPO_QTDE_NEGOCIADA = :TIPO_QTDE_NEGOCIADA
--@end

--@ order-delete-reinvoiced plsql
--@bind :SEQUENCIAL_PEDIDO float 1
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

--@ return-report-pending-reinvoice sql
--@bind :sequencial_pedido float 1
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
--@bind :SEQUENCIAL_PEDIDO float 1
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
--@bind :sequencial_pedido float 1
select fechado, sequencial_romaneio 
  from torqa_Ven.pedido 
 where sequencial_pedido = :sequencial_pedido 
--@end

--@ permission-reopen-order sql
SELECT PERMITE_REABRIR_PEDIDO   
  FROM TORQA_RH.FUNCIONARIO  
 WHERE USERNAME = USER 
--@end

--@ order-reopen-distributed plsql
--@bind :SEQUENCIAL_PEDIDO float 1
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
--@bind :SEQUENCIAL_PEDIDO float 1
begin 
 UPDATE TORQA_VEN.PEDIDO PE 
    SET FECHADO = 0 
  WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;  
commit;
end;
--@end

--@ order-revalidate sql
--@bind :PEDIDO float 1
 UPDATE TORQA_VEN.PEDIDO                SET REVALIDAR_PEDIDO = 1          WHERE SEQUENCIAL_PEDIDO = :PEDIDO 
--@end

--@ client-permitted-species-count sql
--@bind :SEQUENCIAL_CONDICAO_PAGAMENTO float 1
--@bind :CLIENTE float 1
SELECT /*PRG#270*/ COUNT(DISTINCT(E.ID_ESPECIE_COBRANCA)) OVER() ESPECIE_COBRANCA, 
       E.ID_ESPECIE_COBRANCA, E.DESCRICAO   
  FROM TORQA_FIN.ESPECIE_COBRANCA E 
     , TORQA_FIN.ESPECIE_COBRANCA_CLIENTE EC 
 WHERE EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA 
   AND TORQA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
   AND EC.CODIGO_CLIENTE = :CLIENTE
--@end

--@ order-from-transfer sql
--@bind :sequencial_pedido float 1
 select 1 existe 
   from torqa_pcp.ordem_transferencia o 
  where o.transf_sequencial_pedido = :sequencial_pedido
--@end

--@ order-has-distribution-children sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT 1 FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :SEQUENCIAL_PEDIDO
--@end

--@ order-origin-distribution-flag sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT NVL(DISTRIBUICAO_REDE,0) DISTRIBUICAO_REDE 
  FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ order-invoice-authorized sql
--@bind :sequencial_nota float 1
select 1 nota 
  from torqa_nfe.nota_fiscal n 
 where n.sequencial_nota = :sequencial_nota 
   and n.tipo_documento = 1   
   and n.situacao = 'A'     
--@end

--@ client-occurrence-insert sql
--@bind :CODIGO_CLIENTE float 1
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

--@ item-price-update sql
--@bind :VALOR_UNITARIO float 10.5
--@bind :PESO_MINIMO_NEGOCIADO float 0
--@bind :VALOR_UNITARIO_TABELA float 10.5
--@bind :VALOR_UNITARIO_MINIMO float 10.5
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
UPDATE TORQA_VEN.ITEM_PEDIDO 
   SET VALOR_UNITARIO = :VALOR_UNITARIO,
       PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO,
       VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,
       VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ reinvoiced-order-shipped sql
--@bind :SEQUENCIAL_PEDIDO float 1
UPDATE /*PRG #270*/ TORQA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ product-loads-daily-production sql
--@bind :SEQUENCIAL_PRODUTO float 1
 SELECT /*PRG# 8339*/ PERMITE_CARREGAR_PRODUCAO_DIA FROM TORQA_VEN.PRODUTO   WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO 
--@end

--@ reinvoice-component-item-insert sql
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :SEQUENCIAL_PRODUTO float 1
--@bind :TIPO_UNIDADE_MEDIDA text P
--@bind :PERMITE_CARREGAR_PRODUCAO_DIA float 0
 INSERT INTO /*PRG# 8339*/ TORQA_VEN.ITEM_PEDIDO 
 (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)
 VALUES (TORQA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, 0, 0, :TIPO_UNIDADE_MEDIDA, 'B', :PERMITE_CARREGAR_PRODUCAO_DIA)
--@end

--@ item-lots-and-shipping sql
--@bind :sequencial_item_pedido float 1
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
--@bind :sequencial_pedido float 1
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

--@ distribution-rows-delete plsql
--@bind :SEQUENCIAL_PEDIDO float 1
BEGIN
  DELETE FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO);
  COMMIT;
END;
--@end

--@ distribution-rows-merge plsql
--@bind :SEQUENCIAL_PEDIDO float 1
BEGIN
  MERGE INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D
  USING (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) I
     ON (D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)
   WHEN NOT MATCHED THEN
    INSERT (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)
    VALUES (TORQA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, I.SEQUENCIAL_ITEM_PEDIDO);
  COMMIT;
END;
--@end

--@ distribution-store-tick plsql
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :CODIGO_CLIENTE float 1
BEGIN
  UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_50 = :CODIGO_CLIENTE WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO);
  COMMIT;
END;
--@end

--@ distribution-store-untick plsql
--@bind :SEQUENCIAL_PEDIDO float 1
BEGIN
  UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_7 = NULL WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO);
  COMMIT;
END;
--@end

--@ distribution-row-of-item plsql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
--@bind :SEQUENCIAL_PEDIDO float 1
BEGIN
  UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE SET SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
  WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO; 
  IF SQL%NOTFOUND THEN
    INSERT INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_1, CODIGO_CLIENTE_2, CODIGO_CLIENTE_3, CODIGO_CLIENTE_4, CODIGO_CLIENTE_5, CODIGO_CLIENTE_6, CODIGO_CLIENTE_7, CODIGO_CLIENTE_8, CODIGO_CLIENTE_9, CODIGO_CLIENTE_10, CODIGO_CLIENTE_11, CODIGO_CLIENTE_12, CODIGO_CLIENTE_13, CODIGO_CLIENTE_14, CODIGO_CLIENTE_15, CODIGO_CLIENTE_16, CODIGO_CLIENTE_17, CODIGO_CLIENTE_18, CODIGO_CLIENTE_19, CODIGO_CLIENTE_20, CODIGO_CLIENTE_21, CODIGO_CLIENTE_22, CODIGO_CLIENTE_23, CODIGO_CLIENTE_24, CODIGO_CLIENTE_25, CODIGO_CLIENTE_26, CODIGO_CLIENTE_27, CODIGO_CLIENTE_28, CODIGO_CLIENTE_29, CODIGO_CLIENTE_30, CODIGO_CLIENTE_31, CODIGO_CLIENTE_32, CODIGO_CLIENTE_33, CODIGO_CLIENTE_34, CODIGO_CLIENTE_35, CODIGO_CLIENTE_36, CODIGO_CLIENTE_37, CODIGO_CLIENTE_38, CODIGO_CLIENTE_39, CODIGO_CLIENTE_40, CODIGO_CLIENTE_41, CODIGO_CLIENTE_42, CODIGO_CLIENTE_43, CODIGO_CLIENTE_44, CODIGO_CLIENTE_45, CODIGO_CLIENTE_46, CODIGO_CLIENTE_47, CODIGO_CLIENTE_48, CODIGO_CLIENTE_49, CODIGO_CLIENTE_50)
    SELECT TORQA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, T.*
      FROM (SELECT SUM(CODIGO_CLIENTE_1), SUM(CODIGO_CLIENTE_2), SUM(CODIGO_CLIENTE_3), SUM(CODIGO_CLIENTE_4), SUM(CODIGO_CLIENTE_5), SUM(CODIGO_CLIENTE_6), SUM(CODIGO_CLIENTE_7), SUM(CODIGO_CLIENTE_8), SUM(CODIGO_CLIENTE_9), SUM(CODIGO_CLIENTE_10), SUM(CODIGO_CLIENTE_11), SUM(CODIGO_CLIENTE_12), SUM(CODIGO_CLIENTE_13), SUM(CODIGO_CLIENTE_14), SUM(CODIGO_CLIENTE_15), SUM(CODIGO_CLIENTE_16), SUM(CODIGO_CLIENTE_17), SUM(CODIGO_CLIENTE_18), SUM(CODIGO_CLIENTE_19), SUM(CODIGO_CLIENTE_20), SUM(CODIGO_CLIENTE_21), SUM(CODIGO_CLIENTE_22), SUM(CODIGO_CLIENTE_23), SUM(CODIGO_CLIENTE_24), SUM(CODIGO_CLIENTE_25), SUM(CODIGO_CLIENTE_26), SUM(CODIGO_CLIENTE_27), SUM(CODIGO_CLIENTE_28), SUM(CODIGO_CLIENTE_29), SUM(CODIGO_CLIENTE_30), SUM(CODIGO_CLIENTE_31), SUM(CODIGO_CLIENTE_32), SUM(CODIGO_CLIENTE_33), SUM(CODIGO_CLIENTE_34), SUM(CODIGO_CLIENTE_35), SUM(CODIGO_CLIENTE_36), SUM(CODIGO_CLIENTE_37), SUM(CODIGO_CLIENTE_38), SUM(CODIGO_CLIENTE_39), SUM(CODIGO_CLIENTE_40), SUM(CODIGO_CLIENTE_41), SUM(CODIGO_CLIENTE_42), SUM(CODIGO_CLIENTE_43), SUM(CODIGO_CLIENTE_44), SUM(CODIGO_CLIENTE_45), SUM(CODIGO_CLIENTE_46), SUM(CODIGO_CLIENTE_47), SUM(CODIGO_CLIENTE_48), SUM(CODIGO_CLIENTE_49), SUM(CODIGO_CLIENTE_50)
              FROM (SELECT CODIGO_CLIENTE_1, CODIGO_CLIENTE_2, CODIGO_CLIENTE_3, CODIGO_CLIENTE_4, CODIGO_CLIENTE_5, CODIGO_CLIENTE_6, CODIGO_CLIENTE_7, CODIGO_CLIENTE_8, CODIGO_CLIENTE_9, CODIGO_CLIENTE_10, CODIGO_CLIENTE_11, CODIGO_CLIENTE_12, CODIGO_CLIENTE_13, CODIGO_CLIENTE_14, CODIGO_CLIENTE_15, CODIGO_CLIENTE_16, CODIGO_CLIENTE_17, CODIGO_CLIENTE_18, CODIGO_CLIENTE_19, CODIGO_CLIENTE_20, CODIGO_CLIENTE_21, CODIGO_CLIENTE_22, CODIGO_CLIENTE_23, CODIGO_CLIENTE_24, CODIGO_CLIENTE_25, CODIGO_CLIENTE_26, CODIGO_CLIENTE_27, CODIGO_CLIENTE_28, CODIGO_CLIENTE_29, CODIGO_CLIENTE_30, CODIGO_CLIENTE_31, CODIGO_CLIENTE_32, CODIGO_CLIENTE_33, CODIGO_CLIENTE_34, CODIGO_CLIENTE_35, CODIGO_CLIENTE_36, CODIGO_CLIENTE_37, CODIGO_CLIENTE_38, CODIGO_CLIENTE_39, CODIGO_CLIENTE_40, CODIGO_CLIENTE_41, CODIGO_CLIENTE_42, CODIGO_CLIENTE_43, CODIGO_CLIENTE_44, CODIGO_CLIENTE_45, CODIGO_CLIENTE_46, CODIGO_CLIENTE_47, CODIGO_CLIENTE_48, CODIGO_CLIENTE_49, CODIGO_CLIENTE_50
                      FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE R
                     WHERE R.SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO
                                                        WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
                       AND ROWNUM = 1
                    UNION ALL
                    SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM DUAL)) T;
  END IF;
END;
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

--@ batch-mark-document-tagged plsql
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
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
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

--@ batch-mark-item-tagged-both plsql
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
--@bind :TIPO_DOCUMENTO text G
--@bind :NUMERO_DOCUMENTO int 123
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

--@ batch-mark-page plsql
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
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

--@ batch-mark-page-tagged plsql
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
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

--@ batch-mark-page-tagged-both plsql
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
--@bind :TIPO_DOCUMENTO text G
--@bind :NUMERO_DOCUMENTO int 123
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

--@ batch-mark-page-tagged-8159 plsql
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
--@bind :TIPO_DOCUMENTO text G
--@bind :NUMERO_DOCUMENTO int 123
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

--@ batch-mark-page-tagged-8165 plsql
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
--@bind :TIPO_DOCUMENTO text G
--@bind :NUMERO_DOCUMENTO int 123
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

--@ batch-mark-page-tagged-8273-both plsql
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :SEQUENCIAL_PRODUTO int 1
--@bind :TIPO_DOCUMENTO text G
--@bind :NUMERO_DOCUMENTO int 123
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

--@ product-kind-of-order sql
--@bind :SEQUENCIAL_PEDIDO int 1
SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL 
  FROM TORQA_MAT.NOTA_SAIDA NOTA 
     , TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM 
     , TORQA_VEN.PRODUTO PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO 
   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO
--@end

--@ product-kind-of-order-tagged sql
--@bind :SEQUENCIAL_PEDIDO int 1
SELECT /*PRG# 8273*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL 
  FROM TORQA_MAT.NOTA_SAIDA NOTA 
     , TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM 
     , TORQA_VEN.PRODUTO PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO 
   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO
--@end

--@ product-kind-of-document sql
SELECT /*PRG#8641*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL 
  FROM TORQA_MAT.NOTA_SAIDA NOTA 
     , TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM 
     , TORQA_VEN.PRODUTO PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO 
AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE=0)
--@end

--@ product-kind-of-document-order sql
--@bind :SEQUENCIAL_PEDIDO int 1
SELECT /*PRG#8641*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL 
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

--@ document-billing-date sql
--@bind :CODIGO_EMPRESA int 1
SELECT Torqa_ven.pkg_nota_saida.data_faturamento(:CODIGO_EMPRESA) Data_Faturamento   FROM dual 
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

--@ document-items-by-invoice-with-observation sql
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

-- Session lookups, the criteria rows of the filter screens and the accounting
-- inconsistency listing.

--@ current-user sql
SELECT USER FROM DUAL
--@end

--@ current-user-id sql
SELECT UID CODIGO_USER FROM DUAL
--@end

--@ server-clock sql
SELECT SYSDATE Data FROM DUAL
--@end

--@ filter-criteria-rows sql
SELECT 'E' CONECTOR, ' ' CAMPO, ' ' OPERADOR, ' ' VALOR1, ' ' VALOR2
  FROM DUAL
 WHERE 1 = 0
--@end

--@ entry-grid-criteria-rows sql
select  rpad(' ',2) conector,
        rpad(' ',30) campo,
        rpad(' ',15) operador,
        rpad(' ',40) valor1,
        rpad(' ',40) valor2
  from dual
 where 1 = 0
--@end

--@ accounting-inconsistency-list sql
select i.*, substr(i.descricao_erro, 1, 250) descricao
  from torqa_fis.inconsistencia_contabilizacao i
 order by i.data, i.especie
--@end

--@ product-kind-of-document-unmarked sql
SELECT DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL 
FROM TORQA_MAT.NOTA_SAIDA NOTA,
TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM,
TORQA_VEN.PRODUTO PROD
WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO
AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE=0)
--@end

-- The order list (module/orders/list/PedidoListaSql.cpp).

--@ order-list sql
--@bind :CODIGO_EMPRESA float 1
--@bind :CONSULTA float 0
--@bind :SOMENTE_AGUARDANDO_LIBERACAO float 0
--@bind :REGIAO_VENDA float 0
--@bind :CODIGO_EQUIPE_VENDA float 0
SELECT /*PRG# 0263*/ *
  FROM (SELECT S.*,
               SUM(S.VALOR_TOTAL * S.QTD_PEDIDOS) OVER () VALOR_TOTAL_GERAL,
               SUM(S.PESO * S.QTD_PEDIDOS) OVER () TOTAL_PESO,
               SUM(S.QTD_PEDIDOS) OVER () TOTAL_PEDIDO,
               S.PESO * S.QTD_PEDIDOS RODAPE_PESO,
               S.TOTAL_DESCONTOS * S.QTD_PEDIDOS RODAPE_DESCONTOS,
               S.VALOR_TOTAL * S.QTD_PEDIDOS RODAPE_VALOR
          FROM (SELECT A.*,
                       A.VALOR_TOTAL VALOR_TOTAL_GRID,
                       CASE WHEN ROW_NUMBER() OVER (PARTITION BY A.SEQUENCIAL_PEDIDO
                                                    ORDER BY A.NR_NF, A.SERIE) = 1 THEN 1 ELSE 0 END QTD_PEDIDOS,
                       CASE WHEN A.SITUACAO = 'C' THEN 'CA'
                            WHEN A.QUANTIA_ITENS > 0 AND A.VALOR_TOTAL >= A.PEDIDO_MINIMO THEN 'C'
                            ELSE 'E' END SITUACAO_PEDIDO,
                       CASE WHEN A.SITUACAO = 'C' THEN 'CANCELADO'
                            WHEN A.NOTA_SAIDA > 0 OR A.V_PEDIDO_PLATAFORMA = 1
                              OR (A.DESCONTO_ESPECIAL = 100 AND A.SITUACAO = 'F') THEN 'FATURADO'
                            WHEN A.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO'
                            ELSE 'EXPEDIDO' END CONDICAO_PEDIDO,
                       CASE WHEN A.FECHADO = 1 AND A.SITUACAO = 'E' AND A.QUANTIA_ITENS > 0
                             AND (A.PEDIDO_MIX = 0 OR (A.PEDIDO_MIX = 1 AND A.FECHADO = 1))
                             AND (A.VALOR_TOTAL >= A.PEDIDO_MINIMO OR A.CORTE_AUTOMATICO_PEDIDO = 1)
                            THEN 'Pendente'
                            WHEN NVL(A.SITUACAO, 'X') NOT IN ('C', 'F', 'R')
                             AND (A.FECHADO = 0 OR A.QUANTIA_ITENS = 0
                                  OR (A.ESPCOB_CLIENTE <> 1 AND A.VALOR_TOTAL < A.PEDIDO_MINIMO
                                      AND A.CORTE_AUTOMATICO_PEDIDO = 0)
                                  OR A.SITUACAO_SINTEGRA = 'N')
                            THEN 'Incompleto'
                            WHEN A.SITUACAO = 'A' AND A.QUANTIA_ITENS = A.COUNT_EXPEDIDO THEN 'Expedido'
                            WHEN A.SITUACAO = 'A' AND (A.QUANTIDADE_EXPEDIDO <> 0 OR A.QUANTIDADE_PESO <> 0)
                            THEN 'Em Expedição'
                            WHEN A.SITUACAO = 'A' THEN 'Aprovado'
                            WHEN A.SITUACAO = 'C' THEN 'Cancelado'
                            WHEN A.SITUACAO = 'F' THEN 'Faturado'
                            WHEN A.SITUACAO = 'R' THEN 'Reprovado'
                            ELSE NULL END SITUACAO_PED
                  FROM (SELECT B.*,
                               0 SELECIONA,
                               NVL((SELECT SUM(TORQA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(IT.EXPEDIDO, IT.TIPO_UNIDADE_MEDIDA,
                                               IT.QUANTIDADE_PESO, IT.VALOR_UNITARIO, IT.QUANTIDADE_EXPEDIDO, IT.QUANTIDADE,
                                               IT.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO,
                                               CFG.CODIGO_PAIS_EMPRESA, TP.CODIGO_INDICE, CFG.MOEDA_ESTRANGEIRA1, 2))
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,
                               :DATA DATA, :DATA_FINAL DATA_FINAL, :REGIAO_VENDA RE, :CODIGO_EQUIPE_VENDA EV,
                               EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
                               NVL(B.DESCONTO_PROMOCIONAL, 0) + NVL(B.DESCONTO_CONCEDIDO, 0)
                                 + NVL(B.DESCONTO_DUPLICATA, 0) + NVL(B.DESCONTO_ESPECIAL, 0) TOTAL_DESCONTOS,
                               DECODE(B.CARTAO_SITUACAO, 'P', 'Aguardando Aprovação Financeira',
                                                         'A', 'Financeiro Aprovado',
                                                         'R', 'Financeiro Reprovado',
                                                         'C', 'Aprovação Cancelado') DESCRICAO_CARTAO_SITUACAO,
                               NVL(PAR.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,
                               TO_CHAR(NVL(B.DATA_CRIACAO, B.DATA_EMISSAO), 'DD/MM/YYYY HH24:mi:ss') CRIACAO,
                               TO_CHAR(NVL(B.DATA_CRIACAO, B.DATA_EMISSAO), 'DD/MM/YYYY HH24:mi:ss') DATA_CRIACAO_TRATADA,
                               RV.NOME REGIAO_VENDA,
                               ENT.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, ENT.CPF_CNPJ CGC_CLIENTE,
                               ENT.FANTASIA NOME_FANTASIA_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE,
                               ENT.CEP CLIENTE_CEP, ENT.CIDADE CLIENTE_CIDADE, ENT.UF CLIENTE_UF,
                               SUBSTR(TORQA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(B.CODIGO_CLIENTE, B.CODIGO_EMPRESA), 1, 60) NOME_CLIENTE,
                               CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
                               CLI.TABELA_CLIENTE, CLI.CGC_MATRIZ, CLI.UF,
                               CLI.ENDERECO || ' - ' || CLI.NUMERO || ' - ' || CLI.BAIRRO ENDERECO_CLIENTE,
                               DECODE(ENT.TIPO_PESSOA, 'F', 'Física', 'Jurídica') TIPO_PESSOA,
                               TP.NUMERO_TABELA, TP.TIPO_PRECO, TP.TIPO_QTDE_NEGOCIADA, TP.VARIACAO_UNIDADE_VENDIDA,
                               IND.CIFRA,
                               DECODE(CFG.CODIGO_PAIS_EMPRESA, 5860, TP.DESCRICAO || ' - ' || IND.DESCRICAO,
                                      TP.DESCRICAO) DESCRICAO_TABELA_PRECO,
                               CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
                               ENTR.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,
                               ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ENTR.FANTASIA NOME_FANTASIA_REPRESENTANTE,
                               ENTR.CPF_CNPJ CGC_CPF_REPRESENTANTE,
                               ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, ESP.TIPO TIPO_ESPECIE_COBRANCA,
                               ESP.VALIDA_MINIMO_PARCELAS, ESP.VALOR_MINIMO_PARCELA,
                               DECODE(ESP.VALIDA_MINIMO_PARCELAS, 1,
                                      TRIM(TO_CHAR(ESP.VALOR_MINIMO_PARCELA, '999G999G990D00',
                                                   'NLS_NUMERIC_CHARACTERS = '',.''')),
                                      'Não há') DESCR_VALOR_MIN_PARCELA,
                               CAT.DESCRICAO DESCRICAO_CATEGORIA,
                               CAT.SEQUENCIAL_CATEGORIA_PEDIDO || ' - ' || CAT.DESCRICAO DESCRICAO_CATEGORIA_GRID,
                               CAT.TOLERANCIA, CAT.UTILIZA_COTA_ESTOQUE, CAT.BLOQUEIO_POR_LIMITE,
                               CAT.NECESSITA_APROVACAO CATG_NECESSITA_APROVACAO,
                               NVL(CAT.GERAR_NOTA_REMESSA, 0) GERAR_NOTA_REMESSA,
                               0 INFORMAR_QTDE_AUX_MOV_ESTOQUE,
                               NVL(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO,
                               NVL((SELECT COUNT(*)
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) QUANTIA_ITENS,
                               NVL((SELECT SUM(CASE WHEN IT.EXPEDIDO = 1 THEN 1 ELSE 0 END)
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) COUNT_EXPEDIDO,
                               NVL((SELECT SUM(NVL(IT.QUANTIDADE_PESO, 0))
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) QUANTIDADE_PESO,
                               NVL((SELECT SUM(NVL(IT.QUANTIDADE_EXPEDIDO, 0))
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) QUANTIDADE_EXPEDIDO,
                               NVL((SELECT SUM(CASE WHEN IT.MODO_EMBARQUE = 'B' THEN 1 ELSE 0 END)
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) MODO_EMBARQUE,
                               (SELECT COUNT(*) FROM TORQA_MAT.NOTA_SAIDA NS
                                 WHERE NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO) NOTA_SAIDA,
                               NVL(B.MODELO_NFE, CAT.MODELO_NF) MODELO_NF,
                               DECODE(B.SITUACAO_NFE, NULL, NULL, 'G', 'Gerada', 'I', 'Autorizada', 'C', 'Cancelada',
                                      'R', 'Denegada', 'Divergente') SITUACAO_NF,
                               NVL((SELECT SUM(CASE WHEN IT.EXPEDIDO = 1 AND IT.QUANTIDADE_PESO > 0 THEN IT.QUANTIDADE_PESO
                                                WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                                                THEN IT.QUANTIDADE * NVL(NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)
                                                ELSE IT.QUANTIDADE END)
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) PESO,
                               NVL(B.QUANTIDADE_PREVISTA, 0)
                                 - NVL((SELECT SUM(TORQA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(B.SEQUENCIAL_TABELA_PRECO, IT.SEQUENCIAL_PRODUTO,
                                               CASE WHEN IT.EXPEDIDO = 1
                                                    THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO)
                                                    WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE
                                                    ELSE IT.QUANTIDADE
                                                         / NULLIF(DECODE(NVL(IT.PESO_MEDIO_ESTOQUE, 0), 0, PR.PESO_LIQUIDO,
                                                                         IT.PESO_MEDIO_ESTOQUE), 0) END))
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) RESTANTE_MIX_PRODUTO,
                               CASE WHEN B.PEDIDO_PLATAFORMA = 1
                                     AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_DISTRIBUICAO_PEDIDO IDP
                                                  WHERE IDP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO)
                                    THEN 1 ELSE 0 END V_PEDIDO_PLATAFORMA,
                               (SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE ECC
                                 WHERE ECC.CODIGO_CLIENTE = B.CODIGO_CLIENTE) ESPCOB_CLIENTE,
                               SCO.DESCRICAO DESCRICAO_SECAO_COMERCIAL, POR.DESCRICAO DESCRICAO_PORTO,
                               CLR.RAZAO_SOCIAL RAZAO_CLIENTE_REMESSA,
                               CASE WHEN EXISTS (SELECT 1 FROM TORQA_VEN.BOLETIM_PEDIDO_REFATURADO BPR
                                                  WHERE BPR.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
                                                    AND NVL(BPR.ID_BOLETIM_OCORRENCIA_DEV, 0) <> 0)
                                    THEN 1 ELSE 0 END PEDIDO_REFATURADO,
                               NE.NOTA_ENTRADA NRO_NOTA_DEV,
                               DECODE(NE.SEQUENCIAL_NOTA_ENTRADA, NULL, NULL,
                                      'Nota: ' || NE.NOTA_ENTRADA || ' Série: ' || NE.SERIE) DESC_ENTRADA_DEV,
                               EST.CODIGO_REGIAO_UF,
                               CASE WHEN TP.VARIACAO_UNIDADE_VENDIDA = 0 THEN 0
                                    WHEN TP.VARIACAO_UNIDADE_VENDIDA = 1 AND NVL(TP.TIPO_QTDE_NEGOCIADA, 'X') <> 'P' THEN 0
                                    WHEN TP.VARIACAO_UNIDADE_VENDIDA = 1 THEN 1
                                    ELSE NULL END PEDIDO_MIX,
                               RV.SEQUENCIAL_SETOR_VENDA,
                               CASE WHEN :SOMENTE_AGUARDANDO_LIBERACAO = 1 AND B.PERMITE_LIBERAR_PRECO_VENDA = 1
                                    THEN TORQA_VEN.PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO(
                                           B.SEQUENCIAL_PEDIDO, B.SEQUENCIAL_TABELA_PRECO, B.CODIGO_EMPRESA,
                                           B.CODIGO_CLIENTE, B.SEQUENCIAL_CONDICAO_PAGAMENTO, B.DATA_EMISSAO,
                                           B.SEQUENCIAL_REGIAO_VENDA, B.CODIGO_REPRESENTANTE, B.ID_ESPECIE_COBRANCA,
                                           B.ID_SECAO_COMERCIAL, B.QUANTIDADE_PREVISTA)
                                    ELSE 0 END QTDE_AGUARDANDO_LIBERACAO,
                               PAR.BLOQUEIA_FORMA_EXPEDICAO, NULL MODELO_IMPRESSAO_PEDIDO,
                               DECODE(B.SITUACAO_SINTEGRA, 'N', 'Não foi possível consultar...', 'H', 'HABILITADO',
                                      'B', 'NÃO HABILITADO - VENDA BLOQUEADA!', 'F', 'HABILITADO PELO USUÁRIO')
                                 DESCRICAO_SITUACAO_SINTEGRA,
                               DECODE(B.SITUACAO_SEFAZ_REMESSA, 'N', 'Não foi possível consultar...', 'H', 'HABILITADO',
                                      'B', 'NÃO HABILITADO - VENDA BLOQUEADA!', 'F', 'HABILITADO PELO USUÁRIO')
                                 DESCR_SITUACAO_SEFAZ_REMESSA
                          FROM (
                                        SELECT PEDIDO.SEQUENCIAL_PEDIDO,
                                               PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
                                               PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.SEQUENCIAL_REGIAO_VENDA,
                                               PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO, PEDIDO.SEQUENCIAL_TABELA_PRECO,
                                               PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO, PEDIDO.ID_ESPECIE_COBRANCA, PEDIDO.ID_SECAO_COMERCIAL,
                                               PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_PORTO, PEDIDO.CODIGO_CLIENTE_REMESSA,
                                               PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, PEDIDO.NOTA_DEVOLUCAO, PEDIDO.CODIGO_MODALIDADE_FRETE,
                                               PEDIDO.COBRAR_FRETE_VENDA, PEDIDO.VALOR_FRETE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA,
                                               PEDIDO.DATA_FATURAMENTO, PEDIDO.DATA_SAIDA, PEDIDO.DATA_CRIACAO, PEDIDO.DATA_ALTERACAO,
                                               PEDIDO.DATA_APROVACAO, PEDIDO.DATA_CANCELAMENTO, PEDIDO.SEQUENCIAL_MOTIVO_CANCELAMENTO,
                                               PEDIDO.USUARIO_CRIACAO, PEDIDO.USUARIO_ALTERACAO, PEDIDO.USUARIO_APROVACAO,
                                               PEDIDO.USUARIO_CANCELAMENTO, PEDIDO.PEDIDO_CLIENTE, PEDIDO.SEQUENCIAL_ROMANEIO,
                                               PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO, PEDIDO.SITUACAO_SINTEGRA,
                                               PEDIDO.CARTAO_SITUACAO, PEDIDO.EXPEDIDO, PEDIDO.REVALIDAR_PEDIDO,
                                               PEDIDO.SEQUENCIAL_PEDIDO_ORIGEM, PEDIDO.DISTRIBUICAO_REDE, PEDIDO.PEDIDO_PLATAFORMA,
                                               PEDIDO.ORDER_NUMBER_LINK, PEDIDO.ID_LINK, PEDIDO.URL_LINK, PEDIDO.QUANTIDADE_PREVISTA,
                                               PEDIDO.DESCONTO_PROMOCIONAL, PEDIDO.DESCONTO_ESPECIAL, PEDIDO.DESCONTO_DUPLICATA,
                                               PEDIDO.PERCENTUAL_PRE_AUTORIZACAO, PEDIDO.CODIGO_EMPRESA_DESTINO, PEDIDO.DATA_DESTINO,
                                               PEDIDO.USUARIO_DESTINO, PEDIDO.ORIGEM, PEDIDO.FORMA_PEDIDO, PEDIDO.MERCADO,
                                               PEDIDO.TIPO_FRETE, PEDIDO.DATA_CHEGADA, PEDIDO.HORA_CHEGADA, PEDIDO.DATA_EMBARQUE,
                                               PEDIDO.DATA_VENCIMENTO, PEDIDO.DATA_AGENDAMENTO, PEDIDO.USUARIO_AGENDAMENTO,
                                               PEDIDO.MOTIVO_AGENDAMENTO, PEDIDO.HORA_INICIAL, PEDIDO.HORA_FINAL, PEDIDO.USUARIO_DIGITACAO,
                                               PEDIDO.BK_USUARIO_APROVACAO, PEDIDO.BK_USUARIO_CANCELAMENTO, PEDIDO.DESCONTO_CONCEDIDO,
                                               PEDIDO.CONDICAO_DESCONTO_VALOR, PEDIDO.CONDICAO_DESCONTO_ACRESCER, PEDIDO.COMISSAO,
                                               PEDIDO.NUMERO_RESERVADO_NOTA, PEDIDO.SERIE_RESERVADO_NOTA, PEDIDO.OBS_CONT,
                                               PEDIDO.REENTREGA, PEDIDO.SITUACAO_SEFAZ_REMESSA, PEDIDO.SITUACAO_SEFAZ_EXPEDICAO,
                                               PEDIDO.SITUACAO_SEFAZ_FATURAMENTO, PEDIDO.SEQUENCIAL_COTA, PEDIDO.SEQUENCIAL_REDESPACHO,
                                               PEDIDO.SEQUENCIAL_TRANSPORTADORA, PEDIDO.PREFERENCIA_FATURAMENTO,
                                               PEDIDO.CODIGO_NATUREZA_OPERACAO, PEDIDO.CODIGO_NATUREZA_REMESSA, PEDIDO.CODIGO_INDICE,
                                               PEDIDO.CODIGO_EMPRESA_TRANSFERENCIA, PEDIDO.CODIGO_ERRO, PEDIDO.MOTIVO_PENDENCIA,
                                               PEDIDO.VALOR, PEDIDO.VALOR_NEGOCIADO, PEDIDO.VALOR_SEGURO, PEDIDO.DESPESA_ADICIONAL,
                                               PEDIDO.ABATIMENTO_TITULO, PEDIDO.ABATIMENTO_TITULO_DEVOLUCAO, PEDIDO.PERCENTUAL_FATURAMENTO,
                                               PEDIDO.PERCENTUAL_RECEBIMENTO, PEDIDO.PERCENTUAL_FRETE, PEDIDO.MARGEM_PEDIDO,
                                               PEDIDO.SEQUENCIAL_FATURA, PEDIDO.IMPRESSO, PEDIDO.REIMPRIMIR_NOTA,
                                               PEDIDO.DATA_IMPRESSAO_NOTA, PEDIDO.SEQUENCIAL_PEDIDO_PRINCIPAL, PEDIDO.ID_MOVIMENTO_CHEQUE,
                                               PEDIDO.FORMATO_TROCA, PEDIDO.ID_CHEQUE_TROCA, PEDIDO.ID_SAFRA_CULTURA,
                                               PEDIDO.ID_TIPO_FATURAMENTO, PEDIDO.ID_PROPRIEDADE_RURAL, PEDIDO.ID_CONTRATO,
                                               PEDIDO.QUANTIDADE_ITENS, PEDIDO.ENTREGA_IMEDIATA, PEDIDO.ACEITA_PEDIDO_PARCIAL,
                                               PEDIDO.NUMERO_PEDIDO_AFV, PEDIDO.SEQUENCIAL_ROMANEIO_ANTERIOR,
                                               PEDIDO.SEQUENCIAL_ROMANEIO_ANTECIPADO, PEDIDO.USUARIO_INCLUSAO_ROMANEIO,
                                               PEDIDO.DATA_INCLUSAO_ROMANEIO, PEDIDO.CAIXA_POSTAL, PEDIDO.DESTACA_FRETE_SEGURO_NOTA_EXP,
                                               PEDIDO.OBSERVACAO, PEDIDO.OBSERVACAO_NOTA, PEDIDO.OBSERVACAO_CERTIFICADO,
                                               NVL(PEDIDO.FECHADO, 0) FECHADO,
                                               NOTA.NOTA_SAIDA NR_NF, NF.ESPECIE ESPECIE, NOTA.SERIE SERIE, NOTA.ID_NOTA_FISCAL ID_NOTA_FISCAL_SAIDA,
                                               NF.SITUACAO SITUACAO_NFE, NF.MODELO MODELO_NFE, ROMANEIO.NUMERO_LACRE NUMERO_LACRE, ROMANEIO.EXPEDIDO ROM_EXPEDIDO,
                                               FUNC.PERMITE_LIBERAR_PRECO_VENDA PERMITE_LIBERAR_PRECO_VENDA,
                                               '' CODIGO_EQUIPE_VENDA, '' DESCRICAO_EQUIPE_VENDA
                                          FROM TORQA_VEN.PEDIDO PEDIDO
                                          JOIN TORQA_RH.FUNCIONARIO FUNC ON FUNC.USERNAME = USER
                                          LEFT JOIN TORQA_MAT.NOTA_SAIDA NOTA ON NOTA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
                                          LEFT JOIN TORQA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NOTA.ID_NOTA_FISCAL
                                          LEFT JOIN TORQA_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO
                                         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
                                           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                           AND (:CONSULTA = 1 OR NOT EXISTS (SELECT 1 FROM TORQA_VEN.CONTAINER CT
                                                                              WHERE CT.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO))
                                           AND PEDIDO.ID_EQUIPE_VENDA IS NULL
                                           AND (NVL(FUNC.VISUALIZAR_PEDIDOS, 0) = 1
                                                OR EXISTS (SELECT 1 FROM TORQA_FIN.REGIAO_USUARIO RU
                                                            WHERE RU.USUARIO = USER
                                                              AND RU.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA))
                                           AND (NVL(FUNC.VISUALIZA_PEDIDOS_USUARIO, 0) <> 1
                                                OR PEDIDO.USUARIO_DIGITACAO = USER
                                                OR EXISTS (SELECT 1 FROM TORQA_FIN.REPRESENTANTE RP
                                                            WHERE RP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
                                                              AND RP.ID_ENTIDADE = FUNC.ID_ENTIDADE))
                                           /*FILTRO_DATA*/
                                           /*FILTRO_PEDIDO*/
                                           /*FILTRO_ROMANEIO*/
                                        UNION ALL
                                        SELECT PEDIDO.SEQUENCIAL_PEDIDO,
                                               PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
                                               PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.SEQUENCIAL_REGIAO_VENDA,
                                               PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO, PEDIDO.SEQUENCIAL_TABELA_PRECO,
                                               PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO, PEDIDO.ID_ESPECIE_COBRANCA, PEDIDO.ID_SECAO_COMERCIAL,
                                               PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_PORTO, PEDIDO.CODIGO_CLIENTE_REMESSA,
                                               PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, PEDIDO.NOTA_DEVOLUCAO, PEDIDO.CODIGO_MODALIDADE_FRETE,
                                               PEDIDO.COBRAR_FRETE_VENDA, PEDIDO.VALOR_FRETE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA,
                                               PEDIDO.DATA_FATURAMENTO, PEDIDO.DATA_SAIDA, PEDIDO.DATA_CRIACAO, PEDIDO.DATA_ALTERACAO,
                                               PEDIDO.DATA_APROVACAO, PEDIDO.DATA_CANCELAMENTO, PEDIDO.SEQUENCIAL_MOTIVO_CANCELAMENTO,
                                               PEDIDO.USUARIO_CRIACAO, PEDIDO.USUARIO_ALTERACAO, PEDIDO.USUARIO_APROVACAO,
                                               PEDIDO.USUARIO_CANCELAMENTO, PEDIDO.PEDIDO_CLIENTE, PEDIDO.SEQUENCIAL_ROMANEIO,
                                               PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO, PEDIDO.SITUACAO_SINTEGRA,
                                               PEDIDO.CARTAO_SITUACAO, PEDIDO.EXPEDIDO, PEDIDO.REVALIDAR_PEDIDO,
                                               PEDIDO.SEQUENCIAL_PEDIDO_ORIGEM, PEDIDO.DISTRIBUICAO_REDE, PEDIDO.PEDIDO_PLATAFORMA,
                                               PEDIDO.ORDER_NUMBER_LINK, PEDIDO.ID_LINK, PEDIDO.URL_LINK, PEDIDO.QUANTIDADE_PREVISTA,
                                               PEDIDO.DESCONTO_PROMOCIONAL, PEDIDO.DESCONTO_ESPECIAL, PEDIDO.DESCONTO_DUPLICATA,
                                               PEDIDO.PERCENTUAL_PRE_AUTORIZACAO, PEDIDO.CODIGO_EMPRESA_DESTINO, PEDIDO.DATA_DESTINO,
                                               PEDIDO.USUARIO_DESTINO, PEDIDO.ORIGEM, PEDIDO.FORMA_PEDIDO, PEDIDO.MERCADO,
                                               PEDIDO.TIPO_FRETE, PEDIDO.DATA_CHEGADA, PEDIDO.HORA_CHEGADA, PEDIDO.DATA_EMBARQUE,
                                               PEDIDO.DATA_VENCIMENTO, PEDIDO.DATA_AGENDAMENTO, PEDIDO.USUARIO_AGENDAMENTO,
                                               PEDIDO.MOTIVO_AGENDAMENTO, PEDIDO.HORA_INICIAL, PEDIDO.HORA_FINAL, PEDIDO.USUARIO_DIGITACAO,
                                               PEDIDO.BK_USUARIO_APROVACAO, PEDIDO.BK_USUARIO_CANCELAMENTO, PEDIDO.DESCONTO_CONCEDIDO,
                                               PEDIDO.CONDICAO_DESCONTO_VALOR, PEDIDO.CONDICAO_DESCONTO_ACRESCER, PEDIDO.COMISSAO,
                                               PEDIDO.NUMERO_RESERVADO_NOTA, PEDIDO.SERIE_RESERVADO_NOTA, PEDIDO.OBS_CONT,
                                               PEDIDO.REENTREGA, PEDIDO.SITUACAO_SEFAZ_REMESSA, PEDIDO.SITUACAO_SEFAZ_EXPEDICAO,
                                               PEDIDO.SITUACAO_SEFAZ_FATURAMENTO, PEDIDO.SEQUENCIAL_COTA, PEDIDO.SEQUENCIAL_REDESPACHO,
                                               PEDIDO.SEQUENCIAL_TRANSPORTADORA, PEDIDO.PREFERENCIA_FATURAMENTO,
                                               PEDIDO.CODIGO_NATUREZA_OPERACAO, PEDIDO.CODIGO_NATUREZA_REMESSA, PEDIDO.CODIGO_INDICE,
                                               PEDIDO.CODIGO_EMPRESA_TRANSFERENCIA, PEDIDO.CODIGO_ERRO, PEDIDO.MOTIVO_PENDENCIA,
                                               PEDIDO.VALOR, PEDIDO.VALOR_NEGOCIADO, PEDIDO.VALOR_SEGURO, PEDIDO.DESPESA_ADICIONAL,
                                               PEDIDO.ABATIMENTO_TITULO, PEDIDO.ABATIMENTO_TITULO_DEVOLUCAO, PEDIDO.PERCENTUAL_FATURAMENTO,
                                               PEDIDO.PERCENTUAL_RECEBIMENTO, PEDIDO.PERCENTUAL_FRETE, PEDIDO.MARGEM_PEDIDO,
                                               PEDIDO.SEQUENCIAL_FATURA, PEDIDO.IMPRESSO, PEDIDO.REIMPRIMIR_NOTA,
                                               PEDIDO.DATA_IMPRESSAO_NOTA, PEDIDO.SEQUENCIAL_PEDIDO_PRINCIPAL, PEDIDO.ID_MOVIMENTO_CHEQUE,
                                               PEDIDO.FORMATO_TROCA, PEDIDO.ID_CHEQUE_TROCA, PEDIDO.ID_SAFRA_CULTURA,
                                               PEDIDO.ID_TIPO_FATURAMENTO, PEDIDO.ID_PROPRIEDADE_RURAL, PEDIDO.ID_CONTRATO,
                                               PEDIDO.QUANTIDADE_ITENS, PEDIDO.ENTREGA_IMEDIATA, PEDIDO.ACEITA_PEDIDO_PARCIAL,
                                               PEDIDO.NUMERO_PEDIDO_AFV, PEDIDO.SEQUENCIAL_ROMANEIO_ANTERIOR,
                                               PEDIDO.SEQUENCIAL_ROMANEIO_ANTECIPADO, PEDIDO.USUARIO_INCLUSAO_ROMANEIO,
                                               PEDIDO.DATA_INCLUSAO_ROMANEIO, PEDIDO.CAIXA_POSTAL, PEDIDO.DESTACA_FRETE_SEGURO_NOTA_EXP,
                                               PEDIDO.OBSERVACAO, PEDIDO.OBSERVACAO_NOTA, PEDIDO.OBSERVACAO_CERTIFICADO,
                                               NVL(PEDIDO.FECHADO, 0) FECHADO,
                                               NOTA.NOTA_SAIDA NR_NF, NF.ESPECIE ESPECIE, NOTA.SERIE SERIE, NOTA.ID_NOTA_FISCAL ID_NOTA_FISCAL_SAIDA,
                                               NF.SITUACAO SITUACAO_NFE, NF.MODELO MODELO_NFE, ROMANEIO.NUMERO_LACRE NUMERO_LACRE, ROMANEIO.EXPEDIDO ROM_EXPEDIDO,
                                               FUNC.PERMITE_LIBERAR_PRECO_VENDA PERMITE_LIBERAR_PRECO_VENDA,
                                               EQP.CODIGO_EQUIPE_VENDA CODIGO_EQUIPE_VENDA, EQP.DESCRICAO DESCRICAO_EQUIPE_VENDA
                                          FROM TORQA_VEN.PEDIDO PEDIDO
                                          JOIN TORQA_RH.FUNCIONARIO FUNC ON FUNC.USERNAME = USER
                                          JOIN TORQA_VEN.EQUIPE_VENDA EQP ON EQP.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
                                          JOIN TORQA_VEN.EQUIPE_VENDA_USUARIO EQU ON EQU.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
                                                                                AND EQU.USERNAME = USER
                                          LEFT JOIN TORQA_MAT.NOTA_SAIDA NOTA ON NOTA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
                                          LEFT JOIN TORQA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NOTA.ID_NOTA_FISCAL
                                          LEFT JOIN TORQA_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO
                                         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
                                           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                           AND (:CONSULTA = 1 OR NOT EXISTS (SELECT 1 FROM TORQA_VEN.CONTAINER CT
                                                                              WHERE CT.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO))
                                           AND (NVL(EQU.VISUALIZA_PEDIDO_EQUIPE, 0) = 1 OR PEDIDO.USUARIO_DIGITACAO = USER)
                                           /*FILTRO_DATA*/
                                           /*FILTRO_PEDIDO*/
                                           /*FILTRO_ROMANEIO*/
                               ) B
                          LEFT JOIN TORQA.CONFIG_TORQA CFG ON 1 = 1
                          LEFT JOIN TORQA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = B.CODIGO_EMPRESA
                          LEFT JOIN TORQA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = B.CODIGO_EMPRESA
                          LEFT JOIN TORQA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = B.SEQUENCIAL_REGIAO_VENDA
                          LEFT JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = B.CODIGO_CLIENTE
                          LEFT JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
                          LEFT JOIN TORQA_FIN.SITUACAO_CLIENTE SC
                                 ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE
                          LEFT JOIN TORQA_MAT.ESTADO EST ON EST.UF = ENT.UF
                          LEFT JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = B.SEQUENCIAL_TABELA_PRECO
                          LEFT JOIN TORQA_FIN.INDICE IND ON IND.CODIGO_INDICE = TP.CODIGO_INDICE
                          LEFT JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP
                                 ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = B.SEQUENCIAL_CONDICAO_PAGAMENTO
                          LEFT JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = B.CODIGO_REPRESENTANTE
                          LEFT JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE
                          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = B.ID_ESPECIE_COBRANCA
                          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR
                                 ON ECR.CODIGO_REPRESENTANTE = B.CODIGO_REPRESENTANTE
                                AND ECR.ID_ESPECIE_COBRANCA = B.ID_ESPECIE_COBRANCA
                          LEFT JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT
                                 ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = B.SEQUENCIAL_CATEGORIA_PEDIDO
                          LEFT JOIN TORQA_VEN.SECAO_COMERCIAL SCO ON SCO.ID_SECAO_COMERCIAL = B.ID_SECAO_COMERCIAL
                          LEFT JOIN TORQA_VEN.PORTO POR ON POR.SEQUENCIAL_PORTO = B.SEQUENCIAL_PORTO
                          LEFT JOIN TORQA_FIN.CLIENTE CLR ON CLR.CODIGO_CLIENTE = B.CODIGO_CLIENTE_REMESSA
                          LEFT JOIN TORQA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = B.NOTA_DEVOLUCAO
                       ) A
               ) S
         WHERE (:SOMENTE_AGUARDANDO_LIBERACAO = 0 OR S.QTDE_AGUARDANDO_LIBERACAO > 0)
         /*FILTRO*/
         /*FILTRO_SITUACAO*/
       ) LISTA
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY NUMERO_PEDIDO DESC
--@end

--@ order-list-items sql
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :CODIGO_EMPRESA float 1
--@bind :CODIGO_INDICE float 1
SELECT /*PRG# 0263*/ IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PEDIDO, IT.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO,
       PR.DESCRICAO NOME, PR.CODIGO_MATERIAL, 0 COMPOSICAO,
       DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', 0, PR.PESO_BRUTO) FAIXA_LIMITE,
       DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', 'Und', 'Peso') TIPO_UNIDADE, IT.TIPO_UNIDADE_MEDIDA,
       IT.EXPEDIDO, NVL(IT.QUANTIDADE, 0) QUANTIDADE, NVL(IT.QUANTIDADE_ORIGINAL, 0) QUANTIDADE_ORIGINAL,
       NVL(IT.QUANTIDADE_CORTE, 0) QUANTIDADE_CORTE,
       DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', IT.QUANTIDADE,
              IT.QUANTIDADE / NULLIF(PR.PESO_LIQUIDO, 0)) QUANTIDADE_UND_PEDIDO,
       DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', IT.QUANTIDADE * PR.PESO_LIQUIDO, IT.QUANTIDADE) QUANTIDADE_PESO_PEDIDO,
       IT.QUANTIDADE_EXPEDIDO, IT.QUANTIDADE_EXPEDIDO PESADO_UND, IT.QUANTIDADE_PESO PESADO_PESO,
       NVL(CASE WHEN P.SITUACAO = 'F' THEN IT.QUANTIDADE_PESO_BRUTO
                WHEN P.SITUACAO = 'C' THEN NVL(IT.PESO_BRUTO,
                                               DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', PR.PESO_LIQUIDO * IT.QUANTIDADE,
                                                      IT.QUANTIDADE))
                WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                THEN NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO) * IT.QUANTIDADE
                ELSE IT.QUANTIDADE END, IT.QUANTIDADE_PESO) PESO,
       CASE WHEN IT.EXPEDIDO = 1 AND IT.QUANTIDADE_PESO > 0 THEN IT.QUANTIDADE_PESO
            WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
            THEN IT.QUANTIDADE * NVL(NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)
            ELSE IT.QUANTIDADE END PESO_LIQUIDO,
       IT.VALOR_UNITARIO,
       TORQA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(IT.EXPEDIDO, IT.TIPO_UNIDADE_MEDIDA, IT.QUANTIDADE_PESO,
         IT.VALOR_UNITARIO, IT.QUANTIDADE_EXPEDIDO, IT.QUANTIDADE, IT.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO,
         PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO, CFG.CODIGO_PAIS_EMPRESA, :CODIGO_INDICE,
         CFG.MOEDA_ESTRANGEIRA1, 2) VALOR_TOTAL,
       (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO_LOG LG
         WHERE LG.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO AND LG.LIBERACAO = 1) LIBERADO,
       (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO_LOTE LT
         WHERE LT.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO) TEM_ITEM_LOTE,
       0 CAPOTE,
       IT.PESO_MINIMO_EXPEDICAO,
       DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U',
              DECODE(NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA), 'KG', PR.PESO_BRUTO,
                     PR.PESO_BRUTO / NULLIF(PR.QUANTIDADE_EMBALAGEM, 0)) * IT.QUANTIDADE,
              IT.QUANTIDADE) PESO_BRUTO
  FROM TORQA_VEN.ITEM_PEDIDO IT
  JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
  JOIN TORQA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO
  LEFT JOIN TORQA.CONFIG_TORQA CFG ON 1 = 1
 WHERE (IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO OR :SEQUENCIAL_PEDIDO IS NULL)
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   /*FILTRO*/
 ORDER BY IT.SEQUENCIAL_PEDIDO, IT.SEQUENCIAL_ITEM_PEDIDO
--@end

--@ order-list-companies sql
SELECT /*PRG# 0263*/ CODIGO_EMPRESA,
       '(' || LPAD(CODIGO_EMPRESA, 2, '0') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL,
       UTILIZA_PROXY, PROXY, PORTA_INTERNET, USUARIO_SINTEGRA, HOST,
       FRETE_PADRAO CODIGO_MODALIDADE_FRETE, TIPO_NOME_CLIENTE,
       DECODE(TIPO_NOME_CLIENTE, 'R', 'Razão Social', 'Nome Fantasia') DESC_NOME_CLIENTE,
       NVL(EXPEDICAO_MANUAL_SIMPLIFICADA, 0) EXPEDICAO_MANUAL_SIMPLIFICADA
  FROM TORQA.EMPRESAS_PERMITIDAS
 ORDER BY 2
--@end

--@ order-list-parameters sql
--@bind :codigo_empresa float 1
SELECT /*PRG# 0263*/ NVL(utiliza_ordem_carregamento, 0) utiliza_ordem_carregamento,
       NVL(utiliza_limite_credito_rpl, 0) utiliza_limite_credito_rpl, NVL(consulta_sintegra, 0) consulta_sintegra,
       NVL(consulta_sintegra_marchant, 0) consulta_sintegra_marchant, NVL(utiliza_frete_pedido, 0) utiliza_frete_pedido,
       dias_maximo_entrega, NVL(tabela_preco_descentralizada, 0) tabela_preco_descentralizada,
       filtro_digitacao_pedido, NVL(validar_tipo_frete_romaneio, 0) validar_tipo_frete_romaneio,
       NVL(altera_comissao_item_pedido, 0) altera_comissao_item_pedido,
       NVL(corte_automatico_pedido, 0) corte_automatico_pedido, layout_exportacao_dados,
       NVL(emitir_alerta_pedido_pendente, 0) emitir_alerta_pedido_pendente,
       NVL(emitir_alert_pedido_dt_futura, 0) emitir_alert_pedido_dt_futura,
       NVL(cancelar_aut_pedidos, 0) cancelar_aut_pedidos, NVL(busca_especie_cobranca_venda, 0) busca_especie_cobranca_venda,
       id_especie_cobranca_padrao, NVL(item_pedido_abaixo_tabela, 0) item_pedido_abaixo_tabela,
       NVL(tipo_dias_maximo_entrega, 'C') tipo_dias_maximo_entrega, NVL(PED_EXIBIR_OBS_CORPO, 0) PED_EXIBIR_OBS_CORPO,
       NVL(utiliza_estoque_reservado, 0) utiliza_estoque_reservado,
       NVL(PED_EXIBIR_OBS_FATURAMENTO, 0) PED_EXIBIR_OBS_FATURAMENTO,
       NVL(VALIDAR_DUPLICIDADE_PEDIDO, 0) VALIDAR_DUPLICIDADE_PEDIDO
  FROM TORQA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :codigo_empresa
--@end

--@ order-list-permissions sql
--@bind :USUARIO text ADMIN
SELECT /*PRG# 0263*/ VISUALIZAR_PEDIDOS, VISUALIZA_PEDIDOS_USUARIO, ALTERAR_PEDIDOS, ALTERA_PEDIDO_APROVADO,
       CANCELAR_PEDIDO, VISUALIZAR_REGIOES
  FROM TORQA_RH.FUNCIONARIO
 WHERE USERNAME = :USUARIO
--@end

--@ order-list-price-release-right sql
SELECT /*PRG# 0263*/ NVL(PERMITE_LIBERAR_PRECO_VENDA, 0) PERMITE_LIBERAR_PRECO_VENDA
  FROM TORQA_RH.FUNCIONARIO
 WHERE USERNAME = USER
--@end

--@ order-list-invoices-of-order sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT /*PRG# 0263*/ COUNT(*) QUANTIDADE
  FROM TORQA_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NVL(SITUACAO, 'X') <> 'C'
--@end

--@ order-list-reinvoicing-report sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT /*PRG# 0263*/ ID_BOLETIM_OCORRENCIA_DEV
  FROM TORQA_VEN.BOLETIM_PEDIDO_REFATURADO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NVL(ID_BOLETIM_OCORRENCIA_DEV, 0) <> 0
--@end

--@ order-list-commercial-agreement sql
--@bind :CODIGO_EMPRESA float 1
--@bind :CODIGO_CLIENTE float 1
SELECT /*PRG# 0263*/ ID_CONDICAO_DESCONTO, DESCONTO_INSTRUCAO, DESCONTO_INSTRUCAO_ACRESCIDO,
       DESCONTO_FINANCEIRO, DESCONTO_FINANCEIRO_ACRESCIDO, DESCONTO_PROMOCIONAL, DESCONTO_ESPECIAL
  FROM torqa_ven.condicao_desconto
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
   AND NVL(ID_SECAO_COMERCIAL, 0) = NVL(:ID_SECAO_COMERCIAL, 0)
--@end

--@ order-list-sales-team-of-user sql
--@bind :CODIGO_EQUIPE_VENDA text 1
 SELECT /*PRG #0263*/ 1    FROM TORQA_VEN.EQUIPE_VENDA EQP,         TORQA_VEN.EQUIPE_VENDA_USUARIO EQP_U   WHERE EQP.ID_EQUIPE_VENDA = EQP_U.ID_EQUIPE_VENDA     AND EQP_U.USERNAME      = USER     AND EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA 
--@end

--@ order-list-sales-team-description sql
--@bind :CODIGO_EQUIPE_VENDA text 1
SELECT /*PRG# 0263*/ EQP.DESCRICAO
  FROM TORQA_VEN.EQUIPE_VENDA EQP
  JOIN TORQA_VEN.EQUIPE_VENDA_USUARIO EQP_U ON EQP_U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA
 WHERE EQP_U.USERNAME = USER
   AND EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA
--@end

--@ order-list-region-name sql
--@bind :SEQUENCIAL_REGIAO_VENDA float 1
--@bind :TODAS float 1
SELECT /*PRG# 0263*/ RV.NOME
  FROM TORQA_FIN.REGIAO_VENDA RV
 WHERE RV.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
   AND (:TODAS = 1 OR EXISTS (SELECT 1 FROM TORQA_FIN.REGIAO_USUARIO RU
                               WHERE RU.USUARIO = USER
                                 AND RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA))
--@end

--@ order-list-order-sequence-name sql
--@bind :codigo_empresa float 1
 select /*PRG# 0263*/ sq_pedido from torqa_ven.parametros   where codigo_empresa = :codigo_empresa 
--@end

--@ order-list-order-occurrence sql
--@bind :SEQUENCIAL_PEDIDO float 999999
--@bind :CODIGO_EMPRESA float 1
INSERT /*PRG# 0263*/ INTO torqa_ven.ocorrencia_pedido
       (id_ocorrencia_pedido, sequencial_pedido, codigo_empresa, data_ult_alteracao, status_pedido,
        usuario_ult_alt_pedido, status_faturamento, data_pedido)
VALUES (TORQA_VEN.SQ_OCORRENCIA_PEDIDO.NEXTVAL, :SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA, SYSDATE, 0,
        USER, 0, SYSDATE)
--@end

--@ order-list-business-day-after sql
--@bind :codigo_empresa float 1
--@bind :data date 02/01/2026
select torqa_fin.pkg_financeiro.vencimento_prorrogado(:codigo_empresa, :data) data from dual
--@end

--@ order-list-reserved-number-delete sql
--@bind :sequencial_pedido float 999999
 delete from torqa_mat.inutilizacao_nfe        where sequencial_pedido = :sequencial_pedido 
--@end

--@ order-list-reserved-number-holder sql
--@bind :serie text 1
--@bind :numero float 1
--@bind :sequencial_pedido float 999999
SELECT /*PRG# 0263*/ t.motivo existe
  FROM torqa_mat.inutilizacao_nfe t
 WHERE t.serie = :serie
   AND t.numero_inicial = :numero
   AND NVL(t.sequencial_pedido, 0) <> :sequencial_pedido
--@end

--@ order-list-reserved-number-insert sql
--@bind :serie text 1
--@bind :numero float 1
--@bind :motivo text x
--@bind :codigo_empresa float 1
--@bind :sequencial_pedido float 999999
INSERT /*PRG# 0263*/ INTO torqa_mat.inutilizacao_nfe
       (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo, usuario_criacao, data_criacao,
        codigo_empresa, sequencial_pedido)
VALUES (torqa_mat.sq_inutilizacao_nfe.NEXTVAL, :serie, :numero, :numero, :motivo, USER, SYSDATE,
        :codigo_empresa, :sequencial_pedido)
--@end

--@ order-list-audit-row sql
--@bind :FORM text F_DigitacaoPedido
--@bind :ACTION text Alteração
--@bind :OBSERVACAO text it's
INSERT /*PRG# 0263*/ INTO TORQA.LOG_TORQA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)
VALUES (USER, SYSDATE, :FORM, :ACTION, :OBSERVACAO)
--@end

--@ order-list-pending-orders sql
--@bind :CODIGO_EMPRESA float 1
SELECT /*PRG# 0263*/ P.SEQUENCIAL_PEDIDO,
       GREATEST(TRUNC(NVL(P.DATA_ENTREGA, P.DATA_EMISSAO))
                + NVL(NVL(EXC.DIAS_CANCELAMENTO_PEDIDO, PAR.DIAS_CANCELAMENTO_PEDIDO), 0)
                - TRUNC(SYSDATE), 0) DIAS_CANCELAMENTO_AUTOMATICO
  FROM TORQA_VEN.PEDIDO P
  JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  JOIN TORQA_RH.FUNCIONARIO FUNC ON FUNC.USERNAME = USER AND FUNC.ID_ENTIDADE = REP.ID_ENTIDADE
  LEFT JOIN TORQA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN TORQA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN EXC
         ON EXC.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND EXC.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SITUACAO IN ('E', 'A')
   AND P.SEQUENCIAL_ROMANEIO IS NULL
   AND TRUNC(P.DATA_EMISSAO) < TRUNC(SYSDATE)
 ORDER BY P.SEQUENCIAL_PEDIDO
--@end

--@ order-list-future-deliveries sql
--@bind :CODIGO_EMPRESA float 1
SELECT /*PRG# 0263*/ 1
  FROM TORQA_VEN.PEDIDO P
  JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  JOIN TORQA_RH.FUNCIONARIO FUNC ON FUNC.USERNAME = USER AND FUNC.ID_ENTIDADE = REP.ID_ENTIDADE
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SITUACAO IN ('E', 'A')
   AND P.SEQUENCIAL_ROMANEIO IS NULL
   AND TRUNC(P.DATA_CRIACAO) < TRUNC(SYSDATE)
   AND P.DATA_ENTREGA > TRUNC(SYSDATE)
--@end

--@ order-list-header-insert sql
--@norun the insert of the order header is run by the update tests with a full row
INSERT /*PRG# 0263*/ INTO TORQA_VEN.PEDIDO
       (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO, ORIGEM, FECHADO, DATA_EMISSAO,
        SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO,
        CODIGO_REPRESENTANTE, DATA_CHEGADA, DESCONTO_PROMOCIONAL, DESCONTO_CONCEDIDO, DESCONTO_DUPLICATA,
        DESCONTO_ESPECIAL, PEDIDO_CLIENTE, USUARIO_DIGITACAO, FORMA_PEDIDO, ID_ESPECIE_COBRANCA, MERCADO,
        ORDEM_CARREGAMENTO, SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO, DATA_ENTREGA, TIPO_FRETE,
        SEQUENCIAL_LOCAL_ENTREGA, ID_SECAO_COMERCIAL, PEDIDO_PLATAFORMA, ID_EQUIPE_VENDA, VALOR_FRETE,
        SITUACAO_SINTEGRA, SEQUENCIAL_PORTO, CODIGO_CLIENTE_REMESSA, CONDICAO_DESCONTO_VALOR,
        CONDICAO_DESCONTO_ACRESCER, DATA_EMBARQUE, NUMERO_RESERVADO_NOTA, SERIE_RESERVADO_NOTA, NOTA_DEVOLUCAO,
        OBS_CONT, QUANTIDADE_PREVISTA, DISTRIBUICAO_REDE, CODIGO_MODALIDADE_FRETE, COBRAR_FRETE_VENDA, REENTREGA,
        SITUACAO_SEFAZ_REMESSA)
VALUES (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :SITUACAO, :ORIGEM, :FECHADO, :DATA_EMISSAO,
        :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO,
        :CODIGO_REPRESENTANTE, :DATA_CHEGADA, NVL(:DESCONTO_PROMOCIONAL, 0), NVL(:DESCONTO_CONCEDIDO, 0),
        NVL(:DESCONTO_DUPLICATA, 0), NVL(:DESCONTO_ESPECIAL, 0), NVL(:PEDIDO_CLIENTE, 'S/N'), :USUARIO_DIGITACAO,
        :FORMA_PEDIDO, :ID_ESPECIE_COBRANCA, :MERCADO, :ORDEM_CARREGAMENTO, :SEQUENCIAL_REGIAO_VENDA,
        :DATA_CANCELAMENTO, :DATA_ENTREGA, :TIPO_FRETE, :SEQUENCIAL_LOCAL_ENTREGA, :ID_SECAO_COMERCIAL,
        NVL(:PEDIDO_PLATAFORMA, 0), :ID_EQUIPE_VENDA, NVL(:VALOR_FRETE, 0), :SITUACAO_SINTEGRA, :SEQUENCIAL_PORTO,
        :CODIGO_CLIENTE_REMESSA, :CONDICAO_DESCONTO_VALOR, :CONDICAO_DESCONTO_ACRESCER, :DATA_EMBARQUE,
        :NUMERO_RESERVADO_NOTA, :SERIE_RESERVADO_NOTA, :NOTA_DEVOLUCAO, :OBS_CONT, :QUANTIDADE_PREVISTA,
        :DISTRIBUICAO_REDE, :CODIGO_MODALIDADE_FRETE, :COBRAR_FRETE_VENDA, NVL(:REENTREGA, 0),
        :SITUACAO_SEFAZ_REMESSA)
--@end

--@ order-list-header-update sql
UPDATE /*PRG# 0263*/ TORQA_VEN.PEDIDO
   SET DATA_EMISSAO = :DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,
       CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,
       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE,
       DATA_CHEGADA = :DATA_CHEGADA, DESCONTO_PROMOCIONAL = NVL(:DESCONTO_PROMOCIONAL, 0),
       DESCONTO_CONCEDIDO = NVL(:DESCONTO_CONCEDIDO, 0), DESCONTO_DUPLICATA = NVL(:DESCONTO_DUPLICATA, 0),
       DESCONTO_ESPECIAL = NVL(:DESCONTO_ESPECIAL, 0), PEDIDO_CLIENTE = NVL(:PEDIDO_CLIENTE, 'S/N'),
       USUARIO_DIGITACAO = :USUARIO_DIGITACAO, FORMA_PEDIDO = :FORMA_PEDIDO,
       ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA, MERCADO = NVL(:MERCADO, 'I'),
       ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO, SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA,
       DATA_CANCELAMENTO = :DATA_CANCELAMENTO, DATA_ENTREGA = :DATA_ENTREGA, TIPO_FRETE = :TIPO_FRETE,
       SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA, ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL,
       PEDIDO_PLATAFORMA = NVL(:PEDIDO_PLATAFORMA, 0), ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA,
       VALOR_FRETE = :VALOR_FRETE, SITUACAO_SINTEGRA = :SITUACAO_SINTEGRA, SEQUENCIAL_PORTO = :SEQUENCIAL_PORTO,
       CODIGO_CLIENTE_REMESSA = :CODIGO_CLIENTE_REMESSA, CONDICAO_DESCONTO_VALOR = :CONDICAO_DESCONTO_VALOR,
       CONDICAO_DESCONTO_ACRESCER = :CONDICAO_DESCONTO_ACRESCER, DATA_EMBARQUE = :DATA_EMBARQUE,
       NUMERO_RESERVADO_NOTA = :NUMERO_RESERVADO_NOTA, SERIE_RESERVADO_NOTA = :SERIE_RESERVADO_NOTA,
       NOTA_DEVOLUCAO = :NOTA_DEVOLUCAO, OBS_CONT = :OBS_CONT, QUANTIDADE_PREVISTA = :QUANTIDADE_PREVISTA,
       DISTRIBUICAO_REDE = :DISTRIBUICAO_REDE, CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE,
       COBRAR_FRETE_VENDA = :COBRAR_FRETE_VENDA, REENTREGA = NVL(:REENTREGA, 0),
       SITUACAO_SEFAZ_REMESSA = :SITUACAO_SEFAZ_REMESSA, COMISSAO = NVL(:COMISSAO, 0),
       SEQUENCIAL_COTA = :SEQUENCIAL_COTA, SEQUENCIAL_REDESPACHO = :SEQUENCIAL_REDESPACHO,
       PREFERENCIA_FATURAMENTO = :PREFERENCIA_FATURAMENTO, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
       CODIGO_NATUREZA_REMESSA = :CODIGO_NATUREZA_REMESSA
 WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO
--@end

--@ order-list-header-delete sql
DELETE /*PRG# 0263*/ FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO
--@end

--@ order-list-observations sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT /*PRG# 0263*/ OBSERVACAO, OBSERVACAO_NOTA, OBSERVACAO_CORPO_NOTA, OBSERVACAO_CERTIFICADO, OBSERVACAO_FRETE,
       OBSERVACAO_PEDIDO, OBSERVACAO_NOTA_REMESSA, SEQUENCIAL_PEDIDO
  FROM TORQA_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
UNION ALL
SELECT ' ', ' ', ' ', ' ', ' ', ' ', ' ', :SEQUENCIAL_PEDIDO
  FROM DUAL
 WHERE NOT EXISTS (SELECT 1 FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
--@end

--@ order-list-observations-update sql
--@bind :OBSERVACAO text Observação
--@bind :OBSERVACAO_NOTA text Nota
--@bind :OBSERVACAO_CORPO_NOTA text Corpo
--@bind :OBSERVACAO_CERTIFICADO text Certificado
--@bind :OBSERVACAO_FRETE text Frete
--@bind :OBSERVACAO_PEDIDO text Pedido
--@bind :OBSERVACAO_NOTA_REMESSA text Remessa
--@bind :OLD_SEQUENCIAL_PEDIDO float 1
UPDATE /*PRG# 0263*/ TORQA_VEN.PEDIDO
   SET OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA, OBSERVACAO_CORPO_NOTA = :OBSERVACAO_CORPO_NOTA,
       OBSERVACAO_CERTIFICADO = :OBSERVACAO_CERTIFICADO, OBSERVACAO_FRETE = :OBSERVACAO_FRETE,
       OBSERVACAO_PEDIDO = :OBSERVACAO_PEDIDO, OBSERVACAO_NOTA_REMESSA = :OBSERVACAO_NOTA_REMESSA
 WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO
--@end

--@ order-list-lookup-customer-trade-name sql
SELECT DISTINCT C.CODIGO_CLIENTE "Código",  C.NOME_FANTAZIA "Nome Fantasia"   FROM  TORQA_FIN.CLIENTE C
--@end

--@ order-list-lookup-customer-legal-name sql
SELECT DISTINCT C.CODIGO_CLIENTE "Código",  C.RAZAO_SOCIAL "Razão Social"   FROM  TORQA_FIN.CLIENTE C
--@end

--@ order-list-lookup-team sql
SELECT /*PRG# 0263*/ EQP.CODIGO_EQUIPE_VENDA "Código", EQP.DESCRICAO "Descrição"
  FROM TORQA_VEN.EQUIPE_VENDA EQP
  JOIN TORQA_VEN.EQUIPE_VENDA_USUARIO EQP_U ON EQP_U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA
 WHERE EQP_U.USERNAME = USER
 ORDER BY EQP.DESCRICAO
--@end

--@ order-list-lookup-region-all sql
SELECT /*PRG# 0263*/ 0 "Código", '< Todas >' "Nome" FROM DUAL
UNION ALL
SELECT RV.SEQUENCIAL_REGIAO_VENDA, RV.NOME
  FROM TORQA_FIN.REGIAO_VENDA RV
--@end

--@ order-list-lookup-region-own sql
SELECT /*PRG# 0263*/ 0 "Código", '< Todas >' "Nome" FROM DUAL
UNION ALL
SELECT RV.SEQUENCIAL_REGIAO_VENDA, RV.NOME
  FROM TORQA_FIN.REGIAO_VENDA RV
  JOIN TORQA_FIN.REGIAO_USUARIO RU ON RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA
 WHERE RU.USUARIO = USER
--@end

--@ order-list-filled sql
--@bind :CODIGO_EMPRESA float 1
--@bind :CONSULTA float 0
--@bind :SOMENTE_AGUARDANDO_LIBERACAO float 0
--@bind :REGIAO_VENDA float 0
--@bind :CODIGO_EQUIPE_VENDA float 0
--@bind :TIPO_DATA int 0
--@bind :DATA date 01/01/2026
--@bind :DATA_FINAL date 31/12/2026
--@bind :VALOR_PESQUISA text %1%
SELECT /*PRG# 0263*/ *
  FROM (SELECT S.*,
               SUM(S.VALOR_TOTAL * S.QTD_PEDIDOS) OVER () VALOR_TOTAL_GERAL,
               SUM(S.PESO * S.QTD_PEDIDOS) OVER () TOTAL_PESO,
               SUM(S.QTD_PEDIDOS) OVER () TOTAL_PEDIDO,
               S.PESO * S.QTD_PEDIDOS RODAPE_PESO,
               S.TOTAL_DESCONTOS * S.QTD_PEDIDOS RODAPE_DESCONTOS,
               S.VALOR_TOTAL * S.QTD_PEDIDOS RODAPE_VALOR
          FROM (SELECT A.*,
                       A.VALOR_TOTAL VALOR_TOTAL_GRID,
                       CASE WHEN ROW_NUMBER() OVER (PARTITION BY A.SEQUENCIAL_PEDIDO
                                                    ORDER BY A.NR_NF, A.SERIE) = 1 THEN 1 ELSE 0 END QTD_PEDIDOS,
                       CASE WHEN A.SITUACAO = 'C' THEN 'CA'
                            WHEN A.QUANTIA_ITENS > 0 AND A.VALOR_TOTAL >= A.PEDIDO_MINIMO THEN 'C'
                            ELSE 'E' END SITUACAO_PEDIDO,
                       CASE WHEN A.SITUACAO = 'C' THEN 'CANCELADO'
                            WHEN A.NOTA_SAIDA > 0 OR A.V_PEDIDO_PLATAFORMA = 1
                              OR (A.DESCONTO_ESPECIAL = 100 AND A.SITUACAO = 'F') THEN 'FATURADO'
                            WHEN A.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO'
                            ELSE 'EXPEDIDO' END CONDICAO_PEDIDO,
                       CASE WHEN A.FECHADO = 1 AND A.SITUACAO = 'E' AND A.QUANTIA_ITENS > 0
                             AND (A.PEDIDO_MIX = 0 OR (A.PEDIDO_MIX = 1 AND A.FECHADO = 1))
                             AND (A.VALOR_TOTAL >= A.PEDIDO_MINIMO OR A.CORTE_AUTOMATICO_PEDIDO = 1)
                            THEN 'Pendente'
                            WHEN NVL(A.SITUACAO, 'X') NOT IN ('C', 'F', 'R')
                             AND (A.FECHADO = 0 OR A.QUANTIA_ITENS = 0
                                  OR (A.ESPCOB_CLIENTE <> 1 AND A.VALOR_TOTAL < A.PEDIDO_MINIMO
                                      AND A.CORTE_AUTOMATICO_PEDIDO = 0)
                                  OR A.SITUACAO_SINTEGRA = 'N')
                            THEN 'Incompleto'
                            WHEN A.SITUACAO = 'A' AND A.QUANTIA_ITENS = A.COUNT_EXPEDIDO THEN 'Expedido'
                            WHEN A.SITUACAO = 'A' AND (A.QUANTIDADE_EXPEDIDO <> 0 OR A.QUANTIDADE_PESO <> 0)
                            THEN 'Em Expedição'
                            WHEN A.SITUACAO = 'A' THEN 'Aprovado'
                            WHEN A.SITUACAO = 'C' THEN 'Cancelado'
                            WHEN A.SITUACAO = 'F' THEN 'Faturado'
                            WHEN A.SITUACAO = 'R' THEN 'Reprovado'
                            ELSE NULL END SITUACAO_PED
                  FROM (SELECT B.*,
                               0 SELECIONA,
                               NVL((SELECT SUM(TORQA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(IT.EXPEDIDO, IT.TIPO_UNIDADE_MEDIDA,
                                               IT.QUANTIDADE_PESO, IT.VALOR_UNITARIO, IT.QUANTIDADE_EXPEDIDO, IT.QUANTIDADE,
                                               IT.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO,
                                               CFG.CODIGO_PAIS_EMPRESA, TP.CODIGO_INDICE, CFG.MOEDA_ESTRANGEIRA1, 2))
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,
                               :DATA DATA, :DATA_FINAL DATA_FINAL, :REGIAO_VENDA RE, :CODIGO_EQUIPE_VENDA EV,
                               EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
                               NVL(B.DESCONTO_PROMOCIONAL, 0) + NVL(B.DESCONTO_CONCEDIDO, 0)
                                 + NVL(B.DESCONTO_DUPLICATA, 0) + NVL(B.DESCONTO_ESPECIAL, 0) TOTAL_DESCONTOS,
                               DECODE(B.CARTAO_SITUACAO, 'P', 'Aguardando Aprovação Financeira',
                                                         'A', 'Financeiro Aprovado',
                                                         'R', 'Financeiro Reprovado',
                                                         'C', 'Aprovação Cancelado') DESCRICAO_CARTAO_SITUACAO,
                               NVL(PAR.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,
                               TO_CHAR(NVL(B.DATA_CRIACAO, B.DATA_EMISSAO), 'DD/MM/YYYY HH24:mi:ss') CRIACAO,
                               TO_CHAR(NVL(B.DATA_CRIACAO, B.DATA_EMISSAO), 'DD/MM/YYYY HH24:mi:ss') DATA_CRIACAO_TRATADA,
                               RV.NOME REGIAO_VENDA,
                               ENT.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, ENT.CPF_CNPJ CGC_CLIENTE,
                               ENT.FANTASIA NOME_FANTASIA_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE,
                               ENT.CEP CLIENTE_CEP, ENT.CIDADE CLIENTE_CIDADE, ENT.UF CLIENTE_UF,
                               SUBSTR(TORQA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(B.CODIGO_CLIENTE, B.CODIGO_EMPRESA), 1, 60) NOME_CLIENTE,
                               CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
                               CLI.TABELA_CLIENTE, CLI.CGC_MATRIZ, CLI.UF,
                               CLI.ENDERECO || ' - ' || CLI.NUMERO || ' - ' || CLI.BAIRRO ENDERECO_CLIENTE,
                               DECODE(ENT.TIPO_PESSOA, 'F', 'Física', 'Jurídica') TIPO_PESSOA,
                               TP.NUMERO_TABELA, TP.TIPO_PRECO, TP.TIPO_QTDE_NEGOCIADA, TP.VARIACAO_UNIDADE_VENDIDA,
                               IND.CIFRA,
                               DECODE(CFG.CODIGO_PAIS_EMPRESA, 5860, TP.DESCRICAO || ' - ' || IND.DESCRICAO,
                                      TP.DESCRICAO) DESCRICAO_TABELA_PRECO,
                               CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
                               ENTR.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,
                               ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ENTR.FANTASIA NOME_FANTASIA_REPRESENTANTE,
                               ENTR.CPF_CNPJ CGC_CPF_REPRESENTANTE,
                               ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, ESP.TIPO TIPO_ESPECIE_COBRANCA,
                               ESP.VALIDA_MINIMO_PARCELAS, ESP.VALOR_MINIMO_PARCELA,
                               DECODE(ESP.VALIDA_MINIMO_PARCELAS, 1,
                                      TRIM(TO_CHAR(ESP.VALOR_MINIMO_PARCELA, '999G999G990D00',
                                                   'NLS_NUMERIC_CHARACTERS = '',.''')),
                                      'Não há') DESCR_VALOR_MIN_PARCELA,
                               CAT.DESCRICAO DESCRICAO_CATEGORIA,
                               CAT.SEQUENCIAL_CATEGORIA_PEDIDO || ' - ' || CAT.DESCRICAO DESCRICAO_CATEGORIA_GRID,
                               CAT.TOLERANCIA, CAT.UTILIZA_COTA_ESTOQUE, CAT.BLOQUEIO_POR_LIMITE,
                               CAT.NECESSITA_APROVACAO CATG_NECESSITA_APROVACAO,
                               NVL(CAT.GERAR_NOTA_REMESSA, 0) GERAR_NOTA_REMESSA,
                               0 INFORMAR_QTDE_AUX_MOV_ESTOQUE,
                               NVL(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO,
                               NVL((SELECT COUNT(*)
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) QUANTIA_ITENS,
                               NVL((SELECT SUM(CASE WHEN IT.EXPEDIDO = 1 THEN 1 ELSE 0 END)
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) COUNT_EXPEDIDO,
                               NVL((SELECT SUM(NVL(IT.QUANTIDADE_PESO, 0))
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) QUANTIDADE_PESO,
                               NVL((SELECT SUM(NVL(IT.QUANTIDADE_EXPEDIDO, 0))
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) QUANTIDADE_EXPEDIDO,
                               NVL((SELECT SUM(CASE WHEN IT.MODO_EMBARQUE = 'B' THEN 1 ELSE 0 END)
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) MODO_EMBARQUE,
                               (SELECT COUNT(*) FROM TORQA_MAT.NOTA_SAIDA NS
                                 WHERE NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO) NOTA_SAIDA,
                               NVL(B.MODELO_NFE, CAT.MODELO_NF) MODELO_NF,
                               DECODE(B.SITUACAO_NFE, NULL, NULL, 'G', 'Gerada', 'I', 'Autorizada', 'C', 'Cancelada',
                                      'R', 'Denegada', 'Divergente') SITUACAO_NF,
                               NVL((SELECT SUM(CASE WHEN IT.EXPEDIDO = 1 AND IT.QUANTIDADE_PESO > 0 THEN IT.QUANTIDADE_PESO
                                                WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                                                THEN IT.QUANTIDADE * NVL(NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)
                                                ELSE IT.QUANTIDADE END)
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) PESO,
                               NVL(B.QUANTIDADE_PREVISTA, 0)
                                 - NVL((SELECT SUM(TORQA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(B.SEQUENCIAL_TABELA_PRECO, IT.SEQUENCIAL_PRODUTO,
                                               CASE WHEN IT.EXPEDIDO = 1
                                                    THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO)
                                                    WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE
                                                    ELSE IT.QUANTIDADE
                                                         / NULLIF(DECODE(NVL(IT.PESO_MEDIO_ESTOQUE, 0), 0, PR.PESO_LIQUIDO,
                                                                         IT.PESO_MEDIO_ESTOQUE), 0) END))
                                         FROM TORQA_VEN.ITEM_PEDIDO IT
                                         JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                        WHERE IT.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO), 0) RESTANTE_MIX_PRODUTO,
                               CASE WHEN B.PEDIDO_PLATAFORMA = 1
                                     AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_DISTRIBUICAO_PEDIDO IDP
                                                  WHERE IDP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO)
                                    THEN 1 ELSE 0 END V_PEDIDO_PLATAFORMA,
                               (SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE ECC
                                 WHERE ECC.CODIGO_CLIENTE = B.CODIGO_CLIENTE) ESPCOB_CLIENTE,
                               SCO.DESCRICAO DESCRICAO_SECAO_COMERCIAL, POR.DESCRICAO DESCRICAO_PORTO,
                               CLR.RAZAO_SOCIAL RAZAO_CLIENTE_REMESSA,
                               CASE WHEN EXISTS (SELECT 1 FROM TORQA_VEN.BOLETIM_PEDIDO_REFATURADO BPR
                                                  WHERE BPR.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
                                                    AND NVL(BPR.ID_BOLETIM_OCORRENCIA_DEV, 0) <> 0)
                                    THEN 1 ELSE 0 END PEDIDO_REFATURADO,
                               NE.NOTA_ENTRADA NRO_NOTA_DEV,
                               DECODE(NE.SEQUENCIAL_NOTA_ENTRADA, NULL, NULL,
                                      'Nota: ' || NE.NOTA_ENTRADA || ' Série: ' || NE.SERIE) DESC_ENTRADA_DEV,
                               EST.CODIGO_REGIAO_UF,
                               CASE WHEN TP.VARIACAO_UNIDADE_VENDIDA = 0 THEN 0
                                    WHEN TP.VARIACAO_UNIDADE_VENDIDA = 1 AND NVL(TP.TIPO_QTDE_NEGOCIADA, 'X') <> 'P' THEN 0
                                    WHEN TP.VARIACAO_UNIDADE_VENDIDA = 1 THEN 1
                                    ELSE NULL END PEDIDO_MIX,
                               RV.SEQUENCIAL_SETOR_VENDA,
                               CASE WHEN :SOMENTE_AGUARDANDO_LIBERACAO = 1 AND B.PERMITE_LIBERAR_PRECO_VENDA = 1
                                    THEN TORQA_VEN.PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO(
                                           B.SEQUENCIAL_PEDIDO, B.SEQUENCIAL_TABELA_PRECO, B.CODIGO_EMPRESA,
                                           B.CODIGO_CLIENTE, B.SEQUENCIAL_CONDICAO_PAGAMENTO, B.DATA_EMISSAO,
                                           B.SEQUENCIAL_REGIAO_VENDA, B.CODIGO_REPRESENTANTE, B.ID_ESPECIE_COBRANCA,
                                           B.ID_SECAO_COMERCIAL, B.QUANTIDADE_PREVISTA)
                                    ELSE 0 END QTDE_AGUARDANDO_LIBERACAO,
                               PAR.BLOQUEIA_FORMA_EXPEDICAO, NULL MODELO_IMPRESSAO_PEDIDO,
                               DECODE(B.SITUACAO_SINTEGRA, 'N', 'Não foi possível consultar...', 'H', 'HABILITADO',
                                      'B', 'NÃO HABILITADO - VENDA BLOQUEADA!', 'F', 'HABILITADO PELO USUÁRIO')
                                 DESCRICAO_SITUACAO_SINTEGRA,
                               DECODE(B.SITUACAO_SEFAZ_REMESSA, 'N', 'Não foi possível consultar...', 'H', 'HABILITADO',
                                      'B', 'NÃO HABILITADO - VENDA BLOQUEADA!', 'F', 'HABILITADO PELO USUÁRIO')
                                 DESCR_SITUACAO_SEFAZ_REMESSA
                          FROM (
                                        SELECT PEDIDO.SEQUENCIAL_PEDIDO,
                                               PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
                                               PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.SEQUENCIAL_REGIAO_VENDA,
                                               PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO, PEDIDO.SEQUENCIAL_TABELA_PRECO,
                                               PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO, PEDIDO.ID_ESPECIE_COBRANCA, PEDIDO.ID_SECAO_COMERCIAL,
                                               PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_PORTO, PEDIDO.CODIGO_CLIENTE_REMESSA,
                                               PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, PEDIDO.NOTA_DEVOLUCAO, PEDIDO.CODIGO_MODALIDADE_FRETE,
                                               PEDIDO.COBRAR_FRETE_VENDA, PEDIDO.VALOR_FRETE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA,
                                               PEDIDO.DATA_FATURAMENTO, PEDIDO.DATA_SAIDA, PEDIDO.DATA_CRIACAO, PEDIDO.DATA_ALTERACAO,
                                               PEDIDO.DATA_APROVACAO, PEDIDO.DATA_CANCELAMENTO, PEDIDO.SEQUENCIAL_MOTIVO_CANCELAMENTO,
                                               PEDIDO.USUARIO_CRIACAO, PEDIDO.USUARIO_ALTERACAO, PEDIDO.USUARIO_APROVACAO,
                                               PEDIDO.USUARIO_CANCELAMENTO, PEDIDO.PEDIDO_CLIENTE, PEDIDO.SEQUENCIAL_ROMANEIO,
                                               PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO, PEDIDO.SITUACAO_SINTEGRA,
                                               PEDIDO.CARTAO_SITUACAO, PEDIDO.EXPEDIDO, PEDIDO.REVALIDAR_PEDIDO,
                                               PEDIDO.SEQUENCIAL_PEDIDO_ORIGEM, PEDIDO.DISTRIBUICAO_REDE, PEDIDO.PEDIDO_PLATAFORMA,
                                               PEDIDO.ORDER_NUMBER_LINK, PEDIDO.ID_LINK, PEDIDO.URL_LINK, PEDIDO.QUANTIDADE_PREVISTA,
                                               PEDIDO.DESCONTO_PROMOCIONAL, PEDIDO.DESCONTO_ESPECIAL, PEDIDO.DESCONTO_DUPLICATA,
                                               PEDIDO.PERCENTUAL_PRE_AUTORIZACAO, PEDIDO.CODIGO_EMPRESA_DESTINO, PEDIDO.DATA_DESTINO,
                                               PEDIDO.USUARIO_DESTINO, PEDIDO.ORIGEM, PEDIDO.FORMA_PEDIDO, PEDIDO.MERCADO,
                                               PEDIDO.TIPO_FRETE, PEDIDO.DATA_CHEGADA, PEDIDO.HORA_CHEGADA, PEDIDO.DATA_EMBARQUE,
                                               PEDIDO.DATA_VENCIMENTO, PEDIDO.DATA_AGENDAMENTO, PEDIDO.USUARIO_AGENDAMENTO,
                                               PEDIDO.MOTIVO_AGENDAMENTO, PEDIDO.HORA_INICIAL, PEDIDO.HORA_FINAL, PEDIDO.USUARIO_DIGITACAO,
                                               PEDIDO.BK_USUARIO_APROVACAO, PEDIDO.BK_USUARIO_CANCELAMENTO, PEDIDO.DESCONTO_CONCEDIDO,
                                               PEDIDO.CONDICAO_DESCONTO_VALOR, PEDIDO.CONDICAO_DESCONTO_ACRESCER, PEDIDO.COMISSAO,
                                               PEDIDO.NUMERO_RESERVADO_NOTA, PEDIDO.SERIE_RESERVADO_NOTA, PEDIDO.OBS_CONT,
                                               PEDIDO.REENTREGA, PEDIDO.SITUACAO_SEFAZ_REMESSA, PEDIDO.SITUACAO_SEFAZ_EXPEDICAO,
                                               PEDIDO.SITUACAO_SEFAZ_FATURAMENTO, PEDIDO.SEQUENCIAL_COTA, PEDIDO.SEQUENCIAL_REDESPACHO,
                                               PEDIDO.SEQUENCIAL_TRANSPORTADORA, PEDIDO.PREFERENCIA_FATURAMENTO,
                                               PEDIDO.CODIGO_NATUREZA_OPERACAO, PEDIDO.CODIGO_NATUREZA_REMESSA, PEDIDO.CODIGO_INDICE,
                                               PEDIDO.CODIGO_EMPRESA_TRANSFERENCIA, PEDIDO.CODIGO_ERRO, PEDIDO.MOTIVO_PENDENCIA,
                                               PEDIDO.VALOR, PEDIDO.VALOR_NEGOCIADO, PEDIDO.VALOR_SEGURO, PEDIDO.DESPESA_ADICIONAL,
                                               PEDIDO.ABATIMENTO_TITULO, PEDIDO.ABATIMENTO_TITULO_DEVOLUCAO, PEDIDO.PERCENTUAL_FATURAMENTO,
                                               PEDIDO.PERCENTUAL_RECEBIMENTO, PEDIDO.PERCENTUAL_FRETE, PEDIDO.MARGEM_PEDIDO,
                                               PEDIDO.SEQUENCIAL_FATURA, PEDIDO.IMPRESSO, PEDIDO.REIMPRIMIR_NOTA,
                                               PEDIDO.DATA_IMPRESSAO_NOTA, PEDIDO.SEQUENCIAL_PEDIDO_PRINCIPAL, PEDIDO.ID_MOVIMENTO_CHEQUE,
                                               PEDIDO.FORMATO_TROCA, PEDIDO.ID_CHEQUE_TROCA, PEDIDO.ID_SAFRA_CULTURA,
                                               PEDIDO.ID_TIPO_FATURAMENTO, PEDIDO.ID_PROPRIEDADE_RURAL, PEDIDO.ID_CONTRATO,
                                               PEDIDO.QUANTIDADE_ITENS, PEDIDO.ENTREGA_IMEDIATA, PEDIDO.ACEITA_PEDIDO_PARCIAL,
                                               PEDIDO.NUMERO_PEDIDO_AFV, PEDIDO.SEQUENCIAL_ROMANEIO_ANTERIOR,
                                               PEDIDO.SEQUENCIAL_ROMANEIO_ANTECIPADO, PEDIDO.USUARIO_INCLUSAO_ROMANEIO,
                                               PEDIDO.DATA_INCLUSAO_ROMANEIO, PEDIDO.CAIXA_POSTAL, PEDIDO.DESTACA_FRETE_SEGURO_NOTA_EXP,
                                               PEDIDO.OBSERVACAO, PEDIDO.OBSERVACAO_NOTA, PEDIDO.OBSERVACAO_CERTIFICADO,
                                               NVL(PEDIDO.FECHADO, 0) FECHADO,
                                               NOTA.NOTA_SAIDA NR_NF, NF.ESPECIE ESPECIE, NOTA.SERIE SERIE, NOTA.ID_NOTA_FISCAL ID_NOTA_FISCAL_SAIDA,
                                               NF.SITUACAO SITUACAO_NFE, NF.MODELO MODELO_NFE, ROMANEIO.NUMERO_LACRE NUMERO_LACRE, ROMANEIO.EXPEDIDO ROM_EXPEDIDO,
                                               FUNC.PERMITE_LIBERAR_PRECO_VENDA PERMITE_LIBERAR_PRECO_VENDA,
                                               '' CODIGO_EQUIPE_VENDA, '' DESCRICAO_EQUIPE_VENDA
                                          FROM TORQA_VEN.PEDIDO PEDIDO
                                          JOIN TORQA_RH.FUNCIONARIO FUNC ON FUNC.USERNAME = USER
                                          LEFT JOIN TORQA_MAT.NOTA_SAIDA NOTA ON NOTA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
                                          LEFT JOIN TORQA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NOTA.ID_NOTA_FISCAL
                                          LEFT JOIN TORQA_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO
                                         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
                                           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                           AND (:CONSULTA = 1 OR NOT EXISTS (SELECT 1 FROM TORQA_VEN.CONTAINER CT
                                                                              WHERE CT.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO))
                                           AND PEDIDO.ID_EQUIPE_VENDA IS NULL
                                           AND (NVL(FUNC.VISUALIZAR_PEDIDOS, 0) = 1
                                                OR EXISTS (SELECT 1 FROM TORQA_FIN.REGIAO_USUARIO RU
                                                            WHERE RU.USUARIO = USER
                                                              AND RU.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA))
                                           AND (NVL(FUNC.VISUALIZA_PEDIDOS_USUARIO, 0) <> 1
                                                OR PEDIDO.USUARIO_DIGITACAO = USER
                                                OR EXISTS (SELECT 1 FROM TORQA_FIN.REPRESENTANTE RP
                                                            WHERE RP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
                                                              AND RP.ID_ENTIDADE = FUNC.ID_ENTIDADE))
                                            AND  DECODE(:TIPO_DATA, 0, TRUNC(PEDIDO.DATA_EMISSAO), TRUNC(PEDIDO.DATA_FATURAMENTO)) BETWEEN TRUNC(:DATA) AND TRUNC(:DATA_FINAL)
                                            AND PEDIDO.NUMERO_PEDIDO LIKE :VALOR_PESQUISA
                                           /*FILTRO_ROMANEIO*/
                                        UNION ALL
                                        SELECT PEDIDO.SEQUENCIAL_PEDIDO,
                                               PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
                                               PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.SEQUENCIAL_REGIAO_VENDA,
                                               PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO, PEDIDO.SEQUENCIAL_TABELA_PRECO,
                                               PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO, PEDIDO.ID_ESPECIE_COBRANCA, PEDIDO.ID_SECAO_COMERCIAL,
                                               PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_PORTO, PEDIDO.CODIGO_CLIENTE_REMESSA,
                                               PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, PEDIDO.NOTA_DEVOLUCAO, PEDIDO.CODIGO_MODALIDADE_FRETE,
                                               PEDIDO.COBRAR_FRETE_VENDA, PEDIDO.VALOR_FRETE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA,
                                               PEDIDO.DATA_FATURAMENTO, PEDIDO.DATA_SAIDA, PEDIDO.DATA_CRIACAO, PEDIDO.DATA_ALTERACAO,
                                               PEDIDO.DATA_APROVACAO, PEDIDO.DATA_CANCELAMENTO, PEDIDO.SEQUENCIAL_MOTIVO_CANCELAMENTO,
                                               PEDIDO.USUARIO_CRIACAO, PEDIDO.USUARIO_ALTERACAO, PEDIDO.USUARIO_APROVACAO,
                                               PEDIDO.USUARIO_CANCELAMENTO, PEDIDO.PEDIDO_CLIENTE, PEDIDO.SEQUENCIAL_ROMANEIO,
                                               PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO, PEDIDO.SITUACAO_SINTEGRA,
                                               PEDIDO.CARTAO_SITUACAO, PEDIDO.EXPEDIDO, PEDIDO.REVALIDAR_PEDIDO,
                                               PEDIDO.SEQUENCIAL_PEDIDO_ORIGEM, PEDIDO.DISTRIBUICAO_REDE, PEDIDO.PEDIDO_PLATAFORMA,
                                               PEDIDO.ORDER_NUMBER_LINK, PEDIDO.ID_LINK, PEDIDO.URL_LINK, PEDIDO.QUANTIDADE_PREVISTA,
                                               PEDIDO.DESCONTO_PROMOCIONAL, PEDIDO.DESCONTO_ESPECIAL, PEDIDO.DESCONTO_DUPLICATA,
                                               PEDIDO.PERCENTUAL_PRE_AUTORIZACAO, PEDIDO.CODIGO_EMPRESA_DESTINO, PEDIDO.DATA_DESTINO,
                                               PEDIDO.USUARIO_DESTINO, PEDIDO.ORIGEM, PEDIDO.FORMA_PEDIDO, PEDIDO.MERCADO,
                                               PEDIDO.TIPO_FRETE, PEDIDO.DATA_CHEGADA, PEDIDO.HORA_CHEGADA, PEDIDO.DATA_EMBARQUE,
                                               PEDIDO.DATA_VENCIMENTO, PEDIDO.DATA_AGENDAMENTO, PEDIDO.USUARIO_AGENDAMENTO,
                                               PEDIDO.MOTIVO_AGENDAMENTO, PEDIDO.HORA_INICIAL, PEDIDO.HORA_FINAL, PEDIDO.USUARIO_DIGITACAO,
                                               PEDIDO.BK_USUARIO_APROVACAO, PEDIDO.BK_USUARIO_CANCELAMENTO, PEDIDO.DESCONTO_CONCEDIDO,
                                               PEDIDO.CONDICAO_DESCONTO_VALOR, PEDIDO.CONDICAO_DESCONTO_ACRESCER, PEDIDO.COMISSAO,
                                               PEDIDO.NUMERO_RESERVADO_NOTA, PEDIDO.SERIE_RESERVADO_NOTA, PEDIDO.OBS_CONT,
                                               PEDIDO.REENTREGA, PEDIDO.SITUACAO_SEFAZ_REMESSA, PEDIDO.SITUACAO_SEFAZ_EXPEDICAO,
                                               PEDIDO.SITUACAO_SEFAZ_FATURAMENTO, PEDIDO.SEQUENCIAL_COTA, PEDIDO.SEQUENCIAL_REDESPACHO,
                                               PEDIDO.SEQUENCIAL_TRANSPORTADORA, PEDIDO.PREFERENCIA_FATURAMENTO,
                                               PEDIDO.CODIGO_NATUREZA_OPERACAO, PEDIDO.CODIGO_NATUREZA_REMESSA, PEDIDO.CODIGO_INDICE,
                                               PEDIDO.CODIGO_EMPRESA_TRANSFERENCIA, PEDIDO.CODIGO_ERRO, PEDIDO.MOTIVO_PENDENCIA,
                                               PEDIDO.VALOR, PEDIDO.VALOR_NEGOCIADO, PEDIDO.VALOR_SEGURO, PEDIDO.DESPESA_ADICIONAL,
                                               PEDIDO.ABATIMENTO_TITULO, PEDIDO.ABATIMENTO_TITULO_DEVOLUCAO, PEDIDO.PERCENTUAL_FATURAMENTO,
                                               PEDIDO.PERCENTUAL_RECEBIMENTO, PEDIDO.PERCENTUAL_FRETE, PEDIDO.MARGEM_PEDIDO,
                                               PEDIDO.SEQUENCIAL_FATURA, PEDIDO.IMPRESSO, PEDIDO.REIMPRIMIR_NOTA,
                                               PEDIDO.DATA_IMPRESSAO_NOTA, PEDIDO.SEQUENCIAL_PEDIDO_PRINCIPAL, PEDIDO.ID_MOVIMENTO_CHEQUE,
                                               PEDIDO.FORMATO_TROCA, PEDIDO.ID_CHEQUE_TROCA, PEDIDO.ID_SAFRA_CULTURA,
                                               PEDIDO.ID_TIPO_FATURAMENTO, PEDIDO.ID_PROPRIEDADE_RURAL, PEDIDO.ID_CONTRATO,
                                               PEDIDO.QUANTIDADE_ITENS, PEDIDO.ENTREGA_IMEDIATA, PEDIDO.ACEITA_PEDIDO_PARCIAL,
                                               PEDIDO.NUMERO_PEDIDO_AFV, PEDIDO.SEQUENCIAL_ROMANEIO_ANTERIOR,
                                               PEDIDO.SEQUENCIAL_ROMANEIO_ANTECIPADO, PEDIDO.USUARIO_INCLUSAO_ROMANEIO,
                                               PEDIDO.DATA_INCLUSAO_ROMANEIO, PEDIDO.CAIXA_POSTAL, PEDIDO.DESTACA_FRETE_SEGURO_NOTA_EXP,
                                               PEDIDO.OBSERVACAO, PEDIDO.OBSERVACAO_NOTA, PEDIDO.OBSERVACAO_CERTIFICADO,
                                               NVL(PEDIDO.FECHADO, 0) FECHADO,
                                               NOTA.NOTA_SAIDA NR_NF, NF.ESPECIE ESPECIE, NOTA.SERIE SERIE, NOTA.ID_NOTA_FISCAL ID_NOTA_FISCAL_SAIDA,
                                               NF.SITUACAO SITUACAO_NFE, NF.MODELO MODELO_NFE, ROMANEIO.NUMERO_LACRE NUMERO_LACRE, ROMANEIO.EXPEDIDO ROM_EXPEDIDO,
                                               FUNC.PERMITE_LIBERAR_PRECO_VENDA PERMITE_LIBERAR_PRECO_VENDA,
                                               EQP.CODIGO_EQUIPE_VENDA CODIGO_EQUIPE_VENDA, EQP.DESCRICAO DESCRICAO_EQUIPE_VENDA
                                          FROM TORQA_VEN.PEDIDO PEDIDO
                                          JOIN TORQA_RH.FUNCIONARIO FUNC ON FUNC.USERNAME = USER
                                          JOIN TORQA_VEN.EQUIPE_VENDA EQP ON EQP.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
                                          JOIN TORQA_VEN.EQUIPE_VENDA_USUARIO EQU ON EQU.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
                                                                                AND EQU.USERNAME = USER
                                          LEFT JOIN TORQA_MAT.NOTA_SAIDA NOTA ON NOTA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
                                          LEFT JOIN TORQA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NOTA.ID_NOTA_FISCAL
                                          LEFT JOIN TORQA_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO
                                         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
                                           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                           AND (:CONSULTA = 1 OR NOT EXISTS (SELECT 1 FROM TORQA_VEN.CONTAINER CT
                                                                              WHERE CT.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO))
                                           AND (NVL(EQU.VISUALIZA_PEDIDO_EQUIPE, 0) = 1 OR PEDIDO.USUARIO_DIGITACAO = USER)
                                            AND  DECODE(:TIPO_DATA, 0, TRUNC(PEDIDO.DATA_EMISSAO), TRUNC(PEDIDO.DATA_FATURAMENTO)) BETWEEN TRUNC(:DATA) AND TRUNC(:DATA_FINAL)
                                            AND PEDIDO.NUMERO_PEDIDO LIKE :VALOR_PESQUISA
                                           /*FILTRO_ROMANEIO*/
                               ) B
                          LEFT JOIN TORQA.CONFIG_TORQA CFG ON 1 = 1
                          LEFT JOIN TORQA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = B.CODIGO_EMPRESA
                          LEFT JOIN TORQA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = B.CODIGO_EMPRESA
                          LEFT JOIN TORQA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = B.SEQUENCIAL_REGIAO_VENDA
                          LEFT JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = B.CODIGO_CLIENTE
                          LEFT JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
                          LEFT JOIN TORQA_FIN.SITUACAO_CLIENTE SC
                                 ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE
                          LEFT JOIN TORQA_MAT.ESTADO EST ON EST.UF = ENT.UF
                          LEFT JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = B.SEQUENCIAL_TABELA_PRECO
                          LEFT JOIN TORQA_FIN.INDICE IND ON IND.CODIGO_INDICE = TP.CODIGO_INDICE
                          LEFT JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP
                                 ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = B.SEQUENCIAL_CONDICAO_PAGAMENTO
                          LEFT JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = B.CODIGO_REPRESENTANTE
                          LEFT JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE
                          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = B.ID_ESPECIE_COBRANCA
                          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR
                                 ON ECR.CODIGO_REPRESENTANTE = B.CODIGO_REPRESENTANTE
                                AND ECR.ID_ESPECIE_COBRANCA = B.ID_ESPECIE_COBRANCA
                          LEFT JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT
                                 ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = B.SEQUENCIAL_CATEGORIA_PEDIDO
                          LEFT JOIN TORQA_VEN.SECAO_COMERCIAL SCO ON SCO.ID_SECAO_COMERCIAL = B.ID_SECAO_COMERCIAL
                          LEFT JOIN TORQA_VEN.PORTO POR ON POR.SEQUENCIAL_PORTO = B.SEQUENCIAL_PORTO
                          LEFT JOIN TORQA_FIN.CLIENTE CLR ON CLR.CODIGO_CLIENTE = B.CODIGO_CLIENTE_REMESSA
                          LEFT JOIN TORQA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = B.NOTA_DEVOLUCAO
                       ) A
               ) S
         WHERE (:SOMENTE_AGUARDANDO_LIBERACAO = 0 OR S.QTDE_AGUARDANDO_LIBERACAO > 0)
         /*FILTRO*/
          AND (SITUACAO_PED IN ( 'Incompleto','Pendente' ) ) 
       ) LISTA
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY NUMERO_PEDIDO DESC
--@end

-- REST integration connection and card checkout client (TVindomarCheckoutConn, TCieloCheckout,
-- erp-host cartao).

--@ rest-api-row sql
--@bind :id_integracao_api text 1
SELECT id_integracao_api, nome, url, usuario, senha, token FROM torqa_mat.integracao_api WHERE id_integracao_api = :id_integracao_api
--@end

--@ rest-resource-row sql
--@bind :nome_recurso text CriarLinkPagamento
--@bind :id_integracao_api text 1
SELECT id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure, frequencia, id_job, ponteiro_integracao, ultima_mensagem, resolve_automatico FROM torqa_mat.integracao_recurso WHERE UPPER(nome_recurso) = UPPER(:nome_recurso) AND id_integracao_api = :id_integracao_api AND rownum <= 1
--@end

--@ rest-resource-enabled sql
--@bind :nome_recurso text CriarLinkPagamento
--@bind :id_integracao_api text 1
SELECT COUNT(*) QTDE FROM torqa_mat.integracao_recurso r, torqa_mat.integracao_api a WHERE a.id_integracao_api = r.id_integracao_api AND UPPER(r.nome_recurso) = UPPER(:nome_recurso) AND r.id_integracao_api = :id_integracao_api AND a.url IS NOT NULL
--@end

--@ rest-resource-service-path sql
--@bind :nome_recurso text CriarLinkPagamento
--@bind :id_integracao_api text 1
SELECT r.stored_procedure FROM torqa_mat.integracao_recurso r, torqa_mat.integracao_api a WHERE a.id_integracao_api = r.id_integracao_api AND UPPER(r.nome_recurso) = UPPER(:nome_recurso) AND r.id_integracao_api = :id_integracao_api AND a.url IS NOT NULL
--@end

--@ rest-log-insert sql
--@bind :id_integracao_log float 900001
--@bind :id_integracao_recurso float 1
--@bind :timestamp_log datetime 18/12/2026 10:00:00
--@bind :identificador text INCLUSÃO
--@bind :chave text 1
--@bind :situacao text Integração Concluida
--@bind :resolve_integracao int 0
INSERT INTO torqa_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao, resolve_integracao) VALUES (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador, :chave, :situacao, :resolve_integracao)
--@end

--@ rest-log-texts sql
--@bind :json_envio text {}
--@bind :json_retorno text {}
--@bind :mensagem_retorno text {}
--@bind :id_integracao_log float 900001
UPDATE torqa_mat.integracao_log SET json_envio = :json_envio, json_retorno = :json_retorno, mensagem_retorno = :mensagem_retorno WHERE id_integracao_log = :id_integracao_log
--@end

--@ rest-resource-state sql
--@bind :ponteiro_integracao datetime 18/12/2026 10:00:00
--@bind :ultima_mensagem text Integração OK
--@bind :id_integracao_recurso float 1
UPDATE torqa_mat.integracao_recurso SET ponteiro_integracao = :ponteiro_integracao, ultima_mensagem = :ultima_mensagem WHERE id_integracao_recurso = :id_integracao_recurso
--@end

--@ card-order sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT P.NUMERO_PEDIDO,
       P.SEQUENCIAL_PEDIDO,
       P.ID_LINK,
       P.ORDER_NUMBER_LINK,
       P.CARTAO_SITUACAO,
       E.TIPO_INTEGRACAO_API,
       E.ID_INTEGRACAO_API,
       REPLACE(REPLACE(TO_CHAR(NVL(TORQA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(P.SEQUENCIAL_PEDIDO), 0), 'fm999G999G999D00'), '.', ''), ',', '') VALOR_TOTAL,
       REPLACE(REPLACE(TO_CHAR(NVL(H.VALOR, 0), 'fm999G999G999D00'), '.', ''), ',', '') VALOR_ENVIADO,
       REPLACE(REPLACE(TO_CHAR(NVL((SELECT SUM(T.VALOR)
                                      FROM TORQA_FIN.TITULO_RECEBER T
                                      JOIN TORQA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
                                     WHERE T.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), NVL(H.VALOR, 0)), 'fm999G999G999D00'), '.', ''), ',', '') VALOR_TOTAL_NOTA,
       REPLACE(REPLACE(TO_CHAR(NVL((SELECT SUM(CASE WHEN I.EXPEDIDO = 1 THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_PESO)
                                                    WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))
                                                    ELSE I.QUANTIDADE END)
                                      FROM TORQA_VEN.ITEM_PEDIDO I
                                      JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                                     WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0), 'fm999G999G999D000'), '.', ''), ',', '') PESO,
       (SELECT REPLACE(SUBSTR(LISTAGG(RPAD(SUBSTR(PR.DESCRICAO, 1, 20), 20) || ' - ' ||
                                      TO_CHAR(CASE WHEN I.EXPEDIDO = 1 AND PR.EMBALAGEM = 'L' THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_PESO)
                                                   WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))
                                                   ELSE I.QUANTIDADE END, '9G999D000') || '(KG) - ' ||
                                      TO_CHAR(ROUND(CASE WHEN I.EXPEDIDO = 1 AND I.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                                                         THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, NVL(I.QUANTIDADE, 0) * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)), I.QUANTIDADE_PESO)
                                                         WHEN I.EXPEDIDO = 1 AND I.TIPO_UNIDADE_MEDIDA = 'U'
                                                         THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, NVL(I.QUANTIDADE, 0), I.QUANTIDADE_EXPEDIDO)
                                                         WHEN I.EXPEDIDO = 1
                                                         THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, NVL(I.QUANTIDADE, 0), I.QUANTIDADE_PESO)
                                                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                                                         THEN NVL(I.QUANTIDADE, 0) * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))
                                                         ELSE NVL(I.QUANTIDADE, 0) END * NVL(I.VALOR_UNITARIO, 0), 2), 'L999G999D00') || '|', ',')
                                      WITHIN GROUP (ORDER BY I.SEQUENCIAL_ITEM_PEDIDO), 1, 512), '|,', '|')
          FROM TORQA_VEN.ITEM_PEDIDO I
          JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) DESCRICAO_PRODUTOS
  FROM TORQA_VEN.PEDIDO P
  JOIN TORQA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
  LEFT JOIN TORQA_VEN.HISTORICO_TRANSACAO_CARTAO H
    ON H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND H.ID_HISTORICO_TRANSACAO_CARTAO = (SELECT MAX(HM.ID_HISTORICO_TRANSACAO_CARTAO)
                                            FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO HM
                                           WHERE HM.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ card-pre-authorisation-percentage plsql
--@bind :p_sequencial_pedido float 1
BEGIN torqa_ven.pkg_pedido.atualiza_perc_pre_autorizacao(:p_sequencial_pedido); COMMIT; END;
--@end

--@ card-authorisation-in-force sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT NVL(MAX(TRUNC(H.VIGENCIA_AUTORIZACAO)),P.DATA_ENTREGA) VIGENCIA_AUTORIZACAO
  FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO H, TORQA_VEN.PEDIDO P
 WHERE H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND H.OPERACAO = 'A'
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 GROUP BY P.DATA_ENTREGA
HAVING TRUNC(NVL(MAX(TRUNC(H.VIGENCIA_AUTORIZACAO)),P.DATA_ENTREGA)) >= TRUNC(SYSDATE)
--@end

--@ card-api-token-validity sql
--@bind :id_integracao_api text 1
SELECT id_integracao_api, nome, usuario, senha, token, validade_token FROM torqa_mat.integracao_api WHERE id_integracao_api = :id_integracao_api
--@end

--@ card-api-token-save sql
--@bind :token text tok-1
--@bind :validade_token datetime 18/12/2026 10:20:00
--@bind :id_integracao_api text 1
UPDATE torqa_mat.integracao_api SET token = :token, validade_token = :validade_token WHERE id_integracao_api = :id_integracao_api
--@end

--@ card-link-deleted plsql
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :DATA datetime 18/12/2026 10:00:00
BEGIN
  UPDATE TORQA_VEN.PEDIDO SET ID_LINK = NULL, URL_LINK = NULL, CARTAO_SITUACAO = 'C'
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, LINK_PREAUTORIZACAO)
  VALUES (TORQA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, 'C', :DATA, :DATA, NULL, NULL, 5, NULL);
END;
--@end

--@ card-link-recorded plsql
--@bind :ID_LINK text lnk-1
--@bind :URL_LINK text https://cielo.test/lnk-1
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :DATA datetime 18/12/2026 10:00:00
--@bind :VIGENCIA_AUTORIZACAO datetime 02/01/2027 10:00:00
--@bind :VALOR float 150.25
BEGIN
  UPDATE TORQA_VEN.PEDIDO SET ID_LINK = :ID_LINK, URL_LINK = :URL_LINK, SITUACAO = 'E', CARTAO_SITUACAO = 'P'
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, LINK_PREAUTORIZACAO)
  VALUES (TORQA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, 'A', :DATA, :DATA, :VIGENCIA_AUTORIZACAO, :VALOR, 1, :URL_LINK);
  TORQA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(:SEQUENCIAL_PEDIDO);
END;
--@end

--@ card-payment-by-link plsql
--@bind :ORDER_NUMBER_LINK text ord-1
--@bind :SITUACAO text A
--@bind :CARTAO_SITUACAO text A
--@bind :DATA datetime 18/12/2026 10:00:00
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :OPERACAO text P
--@bind :DATA_EVENTO datetime 17/12/2026 10:00:00
--@bind :VIGENCIA_AUTORIZACAO datetime 02/01/2027 10:00:00
--@bind :VALOR float 150.25
--@bind :STATUS float 7
BEGIN
  TORQA.PKG_RPL.ENABLE_REPLICATION_MODE;
  UPDATE TORQA_VEN.PEDIDO SET ORDER_NUMBER_LINK = NVL(:ORDER_NUMBER_LINK, ORDER_NUMBER_LINK), SITUACAO = :SITUACAO, CARTAO_SITUACAO = :CARTAO_SITUACAO, DATA_ALTERACAO = :DATA
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, LINK_PREAUTORIZACAO)
  VALUES (TORQA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, :OPERACAO, :DATA, :DATA_EVENTO, :VIGENCIA_AUTORIZACAO, :VALOR, :STATUS, NULL);
  COMMIT;
  TORQA.PKG_RPL.DISABLE_REPLICATION_MODE;
END;
--@end

--@ card-payment-by-order-number plsql
--@bind :CARTAO_SITUACAO text A
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :OPERACAO text P
--@bind :DATA datetime 18/12/2026 10:00:00
--@bind :DATA_EVENTO datetime 17/12/2026 10:00:00
--@bind :VIGENCIA_AUTORIZACAO datetime 02/01/2027 10:00:00
--@bind :VALOR float 150.25
--@bind :STATUS float 7
--@bind :BANDEIRA text Visa
--@bind :CODIGO_AUTORIZACAO text A1B2C3
BEGIN
  UPDATE TORQA_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NVL(CARTAO_SITUACAO, ' ') <> :CARTAO_SITUACAO;
  INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, BANDEIRA, CODIGO_AUTORIZACAO)
  VALUES (TORQA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, :OPERACAO, :DATA, :DATA_EVENTO, :VIGENCIA_AUTORIZACAO, :VALOR, :STATUS, :BANDEIRA, :CODIGO_AUTORIZACAO);
END;
--@end

--@ card-transaction plsql
--@bind :CARTAO_SITUACAO text A
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :OPERACAO text P
--@bind :DATA datetime 18/12/2026 10:00:00
--@bind :VALOR float 150.25
--@bind :STATUS float 7
BEGIN
  UPDATE TORQA_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  INSERT INTO TORQA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VALOR, STATUS)
  VALUES (TORQA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, :OPERACAO, :DATA, :DATA, :VALOR, :STATUS);
END;
--@end

--@ card-command-last-history sql
SELECT MAX(ID_HISTORICO_TRANSACAO_CARTAO) FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO
--@end

--@ card-command-last-log sql
SELECT MAX(ID_INTEGRACAO_LOG) FROM TORQA_MAT.INTEGRACAO_LOG
--@end

--@ card-command-order sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT ID_LINK, URL_LINK, ORDER_NUMBER_LINK, SITUACAO, CARTAO_SITUACAO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ card-command-history sql
--@bind :ULTIMO float 0
SELECT ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, BANDEIRA, CODIGO_AUTORIZACAO, LINK_PREAUTORIZACAO FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE ID_HISTORICO_TRANSACAO_CARTAO > :ULTIMO ORDER BY ID_HISTORICO_TRANSACAO_CARTAO
--@end

--@ card-command-log sql
--@bind :ULTIMO float 0
SELECT L.ID_INTEGRACAO_LOG, R.NOME_RECURSO, L.IDENTIFICADOR, L.CHAVE, L.SITUACAO, L.RESOLVE_INTEGRACAO FROM TORQA_MAT.INTEGRACAO_LOG L, TORQA_MAT.INTEGRACAO_RECURSO R WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO AND L.ID_INTEGRACAO_LOG > :ULTIMO ORDER BY L.ID_INTEGRACAO_LOG
--@end
