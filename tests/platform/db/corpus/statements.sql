-- Oracle SQL statements and PL/SQL blocks that the module runs on its connection, as it
-- writes them: spacing, case and /*PRG# ...*/ comments are kept. The corpus test reads this
-- file, translates every entry and runs those whose tables exist.
--
-- Format:
--   --@ <id> <kind>            starts an entry; kind is "sql" or "plsql"
--   --@bind <:NAME> <type> <value>
--                              optional, before the text: a sample value for a bind; binds
--                              not listed are Null. Types: int, float, text, date
--                              (dd/mm/yyyy), datetime (dd/mm/yyyy hh:mm:ss), blob (hex bytes),
--                              numbers (a collection of numbers read as TABLE(:NAME), the
--                              elements separated by blanks).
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

--@ order-category-registry-check sql
--@bind :SEQUENCIAL_CATEGORIA_PEDIDO float 1
SELECT /*PRG#270*/ 1 FROM TORQA_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
 AND NVL(C.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1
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

-- Trip-monitoring export of a load list: the company's settings, the trip, its delivery points,
-- the invoices of one delivery point and the items of one invoice.

--@ monitoring-parameters sql
--@bind :codigo_empresa float 1
SELECT utiliza_monitoramento_viagem,
       web_service_host,
       web_service_url,
       web_service_usuario,
       web_service_senha,
       caminho_exportacao_xml,
       codigo_cancelamento,
       tipo_monitoramento,
       layout_integracao
  FROM torqa_ven.parametros
 WHERE codigo_empresa = :codigo_empresa
--@end

--@ monitoring-trip sql
--@bind :sequencial_romaneio float 1
SELECT E.CGC CNPJ_UNIDADE,
       R.SEQUENCIAL_REGIAO_VENDA CODIGO_DESTINO,
       CI.CODIGO_MUNICIPIO_IBGE CODIGO_ORIGEM,
       0 CUBAGEM,
       RV.NOME DESTINO,
       SYSDATE ESTIMATIVA_FIM,
       SYSDATE ESTIMATIVA_INICIO,
       EM.TELEFONE FONE_MOTORISTA,
       PA.ID_CLIENTE_MONITORAMENTO ID_CLIENTE,
       PA.ID_COOPERATIVA_MONITORAMENTO ID_COOPERATIVA,
       0 ID_EMBARCADOR,
       R.SEQUENCIAL_ROMANEIO IDENTIFICADOR,
       PA.ID_TRANSP_MONITORAMENTO ID_TRANSPORTADORA,
       0 ID_UNIDADE,
       F.NOME MOTORISTA,
       ' ' OBSERVACOES,
       ' ' ORIGEM,
       (SELECT PE.PESO_BRUTO
          FROM TORQA_VEN.PESAGEM_ROMANEIO PE
         WHERE PE.ID_PESAGEM_ROMANEIO = (SELECT MAX(PM.ID_PESAGEM_ROMANEIO)
                                           FROM TORQA_VEN.PESAGEM_ROMANEIO PM
                                          WHERE PM.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)) PESO,
       R.PLACA_VEICULO PLACA,
       ' ' PRODUTO,
       PA.TEMPERATURA_MAXIMA,
       PA.TEMPERATURA_MINIMA,
       PA.TIPO_MONITORAMENTO TIPO,
       0 VALOR,
       0 VIAGEM_PRIORITARIA
  FROM TORQA_VEN.ROMANEIO R,
       TORQA_FIS.EMPRESA E,
       TORQA_FIN.CEP CE,
       TORQA_FIN.CIDADE CI,
       TORQA_FIN.REGIAO_VENDA RV,
       TORQA_RH.FUNCIONARIO F,
       TORQA_VEN.ENTIDADE EM,
       TORQA_VEN.PARAMETROS PA
 WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND E.CODIGO_EMPRESA = R.CODIGO_EMPRESA
   AND CE.CEP(+) = E.CEP
   AND CI.ID_CIDADE(+) = CE.CODIGO_CIDADE
   AND RV.SEQUENCIAL_REGIAO_VENDA(+) = R.SEQUENCIAL_REGIAO_VENDA
   AND F.ID_FUNCIONARIO(+) = R.ID_FUNCIONARIO_MOTORISTA
   AND EM.ID_ENTIDADE(+) = F.ID_ENTIDADE
   AND PA.CODIGO_EMPRESA(+) = R.CODIGO_EMPRESA
--@end

--@ monitoring-deliveries sql
--@bind :sequencial_romaneio float 1
SELECT X.BAIRRO,
       X.CIDADE,
       X.CODIGO,
       0 CUBAGEM,
       X.ENDERECO,
       MAX(X.ENTREGA) OVER () ESTIMATIVA_FIM,
       MAX(X.ENTREGA) OVER () ESTIMATIVA_INICIO,
       X.LATITUDE,
       X.LONGITUDE,
       0 PESO,
       X.SEQUENCIA,
       X.REFERENCIA,
       0 VALOR,
       X.CODIGO_CLIENTE,
       X.SEQUENCIAL_LOCAL_ENTREGA,
       COUNT(*) OVER () QTDE_REG
  FROM (SELECT DECODE(P.SEQUENCIAL_LOCAL_ENTREGA, NULL, C.BAIRRO, LE.BAIRRO) BAIRRO,
               DECODE(P.SEQUENCIAL_LOCAL_ENTREGA, NULL, C.CIDADE, LE.CIDADE) CIDADE,
               DECODE(P.SEQUENCIAL_LOCAL_ENTREGA, NULL, C.CGC, LE.CODIGO_LOCAL_ENTREGA) CODIGO,
               DECODE(P.SEQUENCIAL_LOCAL_ENTREGA, NULL, C.ENDERECO || ', ' || C.NUMERO, LE.ENDERECO || ', ' || LE.NUMERO) ENDERECO,
               MAX(NVL(P.DATA_ENTREGA, N.DATA_SAIDA)) ENTREGA,
               NVL(DECODE(P.SEQUENCIAL_LOCAL_ENTREGA, NULL, C.LATITUDE, LE.LATITUDE), 0) LATITUDE,
               NVL(DECODE(P.SEQUENCIAL_LOCAL_ENTREGA, NULL, C.LONGITUDE, LE.LONGITUDE), 0) LONGITUDE,
               MIN(P.ORDEM_CARREGAMENTO) SEQUENCIA,
               C.RAZAO_SOCIAL REFERENCIA,
               P.CODIGO_CLIENTE,
               NVL(P.SEQUENCIAL_LOCAL_ENTREGA, 0) SEQUENCIAL_LOCAL_ENTREGA
          FROM TORQA_MAT.NOTA_SAIDA N,
               TORQA_VEN.PEDIDO P,
               TORQA_FIN.CLIENTE C,
               TORQA_FIN.LOCAL_ENTREGA LE
         WHERE N.SITUACAO = 'I'
           AND N.SEQUENCIAL_ROMANEIO IN (SELECT R.SEQUENCIAL_ROMANEIO
                                           FROM TORQA_VEN.ROMANEIO R
                                          WHERE (R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
                                                 AND NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0)
                                             OR (R.SEQUENCIAL_ROMANEIO_MESTRE = :sequencial_romaneio
                                                 AND R.TRANSBORDO_CARGA = 1))
           AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
           AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
           AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = P.SEQUENCIAL_LOCAL_ENTREGA
         GROUP BY P.CODIGO_CLIENTE, P.SEQUENCIAL_LOCAL_ENTREGA,
                  C.BAIRRO, C.CIDADE, C.CGC, C.ENDERECO, C.NUMERO, C.LATITUDE, C.LONGITUDE, C.RAZAO_SOCIAL,
                  LE.BAIRRO, LE.CIDADE, LE.CODIGO_LOCAL_ENTREGA, LE.ENDERECO, LE.NUMERO, LE.LATITUDE, LE.LONGITUDE) X
 ORDER BY X.SEQUENCIA, X.CODIGO_CLIENTE, X.SEQUENCIAL_LOCAL_ENTREGA
--@end

--@ monitoring-invoices sql
--@bind :sequencial_romaneio float 1
--@bind :sequencial_local_entrega float 0
--@bind :codigo_cliente float 1001
SELECT ' ' CODIGO_PROMOTOR,
       ' ' CODIGO_SUPERVISOR,
       P.CODIGO_REPRESENTANTE CODIGO_VENDEDOR,
       0 CUBAGEM,
       MAX(NVL(P.DATA_ENTREGA, N.DATA_SAIDA)) OVER () ESTIMATIVA_FIM,
       MAX(NVL(P.DATA_ENTREGA, N.DATA_SAIDA)) OVER () ESTIMATIVA_INICIO,
       N.NOTA_SAIDA NUMERO,
       N.OBSERVACAO_CORPO || ' ' || N.OBSERVACAO_ADICIONAL OBSERVACOES,
       N.PESO_BRUTO PESO,
       C.RAZAO_SOCIAL REFERENCIA,
       P.ORDEM_CARREGAMENTO SEQUENCIA,
       N.VALOR_TOTAL VALOR,
       ' ' CODIGO_GERENTE,
       ' ' EMAIL_GERENTE,
       ' ' EMAIL_PROMOTOR,
       EV.EMAIL EMAIL_VENDEDOR,
       ' ' EMAIL_SUPERVISOR,
       ' ' FONE_GERENTE,
       ' ' FONE_PROMOTOR,
       ' ' FONE_SUPERVISOR,
       EV.TELEFONE FONE_VENDEDOR,
       ' ' NOME_GERENTE,
       ' ' NOME_PROMOTOR,
       ' ' NOME_SUPERVISOR,
       RP.RAZAO_SOCIAL NOME_VENDEDOR,
       N.PESO_LIQUIDO,
       'E' TIPO_OPERACAO,
       N.SERIE,
       1 DIVISAO_EMPRESARIAL,
       N.SEQUENCIAL_NOTA_SAIDA sequencial_nota_saida,
       COUNT(*) OVER () QTDE_REG
  FROM TORQA_MAT.NOTA_SAIDA N,
       TORQA_VEN.PEDIDO P,
       TORQA_FIN.CLIENTE C,
       TORQA_FIN.REPRESENTANTE RP,
       TORQA_VEN.ENTIDADE EV
 WHERE N.SITUACAO = 'I'
   AND N.SEQUENCIAL_ROMANEIO IN (SELECT R.SEQUENCIAL_ROMANEIO
                                   FROM TORQA_VEN.ROMANEIO R
                                  WHERE (R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
                                         AND NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0)
                                     OR (R.SEQUENCIAL_ROMANEIO_MESTRE = :sequencial_romaneio
                                         AND R.TRANSBORDO_CARGA = 1))
   AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
   AND NVL(P.SEQUENCIAL_LOCAL_ENTREGA, 0) = :sequencial_local_entrega
   AND (P.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL OR P.CODIGO_CLIENTE = :codigo_cliente)
   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
   AND RP.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE
   AND EV.ID_ENTIDADE(+) = RP.ID_ENTIDADE
 ORDER BY P.ORDEM_CARREGAMENTO, N.NOTA_SAIDA
--@end

--@ monitoring-invoice-items sql
--@bind :SEQUENCIAL_NOTA_SAIDA float 1
SELECT PR.CODIGO_PRODUTO CODIGO,
       PR.DESCRICAO,
       PR.PESO_LIQUIDO PESO_UNITARIO,
       I.QUANTIDADE,
       ROW_NUMBER() OVER (ORDER BY I.SEQUENCIAL_ITEM_SAIDA) SEQUENCIA,
       U.CODIGO_UNIDADE_MEDIDA UNIDADE,
       I.VALOR_UNITARIO,
       0 CUBAGEM_UNITARIO,
       TRUNC(LT.VALIDO_ATE) - TRUNC(SYSDATE) DIAS_VALIDADE,
       LT.FABRICADO_EM,
       ' ' LOTE,
       0 PESO_LIQUIDO_UNITARIO,
       LT.PESO_TOTAL_BRUTO,
       LT.PESO_TOTAL_LIQUIDO,
       LT.VALIDO_ATE,
       COUNT(*) OVER () QTDE_REG
  FROM TORQA_VEN.ITEM_SAIDA_PRODUTO I,
       TORQA_VEN.PRODUTO PR,
       TORQA_MAT.UNIDADE_MEDIDA U,
       (SELECT IP.SEQUENCIAL_PRODUTO,
               MIN(L.DATA_PRODUCAO) FABRICADO_EM,
               MIN(L.DATA_VALIDADE) VALIDO_ATE,
               SUM(DECODE(NVL(L.PESO_LIQUIDO, 0), 0, L.PESO_BRUTO_EXPEDICAO, L.PESO_LIQUIDO + NVL(L.TARA, 0))) PESO_TOTAL_BRUTO,
               SUM(L.PESO_LIQUIDO) PESO_TOTAL_LIQUIDO
          FROM TORQA_MAT.NOTA_SAIDA N,
               TORQA_VEN.ITEM_PEDIDO IP,
               TORQA_VEN.ITEM_PEDIDO_LOTE IL,
               TORQA_PCP.LOTE_ENTRADA L
         WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
           AND IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
           AND IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
           AND L.ID_ITEM_PEDIDO_LOTE = IL.ID_ITEM_PEDIDO_LOTE
           AND NVL(L.CANCELADO, 0) = 0
         GROUP BY IP.SEQUENCIAL_PRODUTO) LT
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND U.CODIGO_UNIDADE_MEDIDA(+) = PR.CODIGO_UNIDADE_MEDIDA
   AND LT.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO
 ORDER BY I.SEQUENCIAL_ITEM_SAIDA
--@end

-- Traceability export of the orders of a load list. The animals and the slaughter count end
-- where callers add their own conditions (as written here, they run without any).

--@ safetrace-parameters sql
--@bind :CODIGO_EMPRESA float 1
SELECT INTEGRA_SAFE_TRACE,
       HOST_SAFE_TRACE,
       URL_SAFE_TRACE,
       USUARIO_SAFE_TRACE,
       SENHA_SAFE_TRACE,
       DESTINATARIO_SAFE_TRACE,
       ID_AUTO_TEXTO_SAFE_TRACE
  FROM TORQA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ safetrace-period sql
--@bind :SEQUENCIAL_ROMANEIO float 1
SELECT R.CODIGO_EMPRESA,
       TRUNC(R.DATA_SAIDA) - 1 DATA_FINAL,
       NVL((SELECT MAX(TRUNC(S.DATA_GERACAO))
              FROM TORQA_VEN.SAFETRACE S,
                   TORQA_VEN.ROMANEIO RS
             WHERE S.SITUACAO = 'E'
               AND RS.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO
               AND RS.CODIGO_EMPRESA = R.CODIGO_EMPRESA
               AND RS.SEQUENCIAL_ROMANEIO <> R.SEQUENCIAL_ROMANEIO), TRUNC(R.DATA_SAIDA) - 1) DATA_INICIAL
  FROM TORQA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
--@end

--@ safetrace-orders sql
--@bind :SEQUENCIAL_ROMANEIO float 1
--@bind :SEQUENCIAL_PEDIDO float 0
SELECT P.SEQUENCIAL_PEDIDO,
       PA.DESTINATARIO_SAFE_TRACE,
       E.SIF,
       COUNT(*) OVER () QTDE_REG
  FROM TORQA_VEN.PEDIDO P,
       TORQA_VEN.PARAMETROS PA,
       TORQA_FIS.EMPRESA E,
       TORQA_FIN.CLIENTE C
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND (P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO OR :SEQUENCIAL_PEDIDO = 0)
   AND PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA
   AND PA.INTEGRA_SAFE_TRACE = 1
   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
   AND EXISTS (SELECT 1
                 FROM TORQA_FIN.CLIENTE CM
                WHERE NVL(CM.CGC_MATRIZ, CM.CGC) = NVL(C.CGC_MATRIZ, C.CGC)
                  AND CM.ATIVO_SAFE_TRACE = 1)
 ORDER BY P.SEQUENCIAL_PEDIDO
--@end

--@ safetrace-boxes sql
--@bind :SEQUENCIAL_PEDIDO float 2
SELECT 2 CODIGO_ARQUIVO,
       SUBSTR(TO_CHAR(P.SEQUENCIAL_PEDIDO), 1, 10) NUMERO_PEDIDO,
       SUBSTR(NVL((SELECT MIN(PE.EAN)
                     FROM TORQA_VEN.PRODUTO_EAN PE
                    WHERE PE.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO
                      AND PE.CODIGO_EMPRESA = P.CODIGO_EMPRESA
                      AND PE.PADRAO = '13'), PR.CODIGO_BARRA), 1, 13) CODIGO_PRODUTO,
       SUBSTR(PR.DESCRICAO, 1, 25) NOME_PRODUTO,
       TRIM(TO_CHAR(L.PESO_LIQUIDO, '9G990D000', 'NLS_NUMERIC_CHARACTERS=''.,''')) PESO_LIQUIDO_PRODUTO,
       SUBSTR(L.NUMERO_CAIXA, 1, 15) ID_CAIXA,
       CASE WHEN OP.DATA_PRODUCAO IS NOT NULL THEN TO_CHAR(OP.DATA_PRODUCAO, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' END DATA_DESOSSA,
       OP.LOTE LOTE_DESOSSA,
       L.ID_LOTE_ENTRADA,
       CASE WHEN OP.DATA_ABATE IS NOT NULL THEN TO_CHAR(OP.DATA_ABATE, 'YYYY-MM-DD') || ' UTC' END "INT",
       L.CODIGO_SIF SIF_FRIGORIFICO,
       N.NOTA_SAIDA NUMERO_NOTA,
       L.ID_PALLET PALETE,
       TORQA.SO_NUMERO(C.CGC) CNPJ_DESTINO,
       L.ID_TABELA_PCP,
       COUNT(*) OVER () QTDE_REG,
       L.NUMERO_CAIXA,
       I.SEQUENCIAL_ITEM_PEDIDO,
       I.SEQUENCIAL_PRODUTO
  FROM TORQA_VEN.PEDIDO P,
       TORQA_MAT.NOTA_SAIDA N,
       TORQA_FIN.CLIENTE C,
       TORQA_VEN.ITEM_PEDIDO I,
       TORQA_VEN.ITEM_PEDIDO_LOTE IL,
       TORQA_PCP.LOTE_ENTRADA L,
       TORQA_VEN.PRODUTO PR,
       TORQA_PCP.ORDEM_PRODUCAO OP
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND N.SITUACAO = 'I'
   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
   AND EXISTS (SELECT 1
                 FROM TORQA_FIN.CLIENTE CM
                WHERE NVL(CM.CGC_MATRIZ, CM.CGC) = NVL(C.CGC_MATRIZ, C.CGC)
                  AND CM.ATIVO_SAFE_TRACE = 1)
   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
   AND L.ID_ITEM_PEDIDO_LOTE = IL.ID_ITEM_PEDIDO_LOTE
   AND NVL(L.CANCELADO, 0) = 0
   AND PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
   AND OP.ID_ORDEM_PRODUCAO(+) = L.ID_ORDEM_PRODUCAO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO, L.ID_LOTE_ENTRADA
--@end

--@ safetrace-animals sql
SELECT 1 CODIGO_ARQUIVO,
       L.ID_TABELA_PCP NUMERO_PEDIDO,
       CASE WHEN LA.DATA_ABATE IS NOT NULL THEN TO_CHAR(LA.DATA_ABATE, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' END DATA_ABATE,
       LA.NUMERO_LOTE LOTE_ABATE,
       A.SEQUENCIAL_ABATE_LOTE,
       A.SEXO,
       Q.BANDA,
       A.QTDE_DENTES,
       PC.ACABAMENTO,
       TRIM(TO_CHAR(DECODE(Q.BANDA, 'A', PC.PESO_BANDA_A, PC.PESO_BANDA_B), '9G990D000', 'NLS_NUMERIC_CHARACTERS=''.,''')) PESO_CARCACA_QUENTE,
       CASE WHEN PD.DATA_DESOSSA IS NOT NULL THEN TO_CHAR(PD.DATA_DESOSSA, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' END DATA_DESOSSA,
       OP.LOTE LOTE_DESOSSA,
       Q.NOME_QUARTO,
       EF.SIF SIF_FRIGORIFICO,
       EF.RAZAO_SOCIAL RAZAO_SOCIAL_FRIGORIFICO,
       TORQA.SO_NUMERO(EF.CGC) CNPJ_FRIGORIFICO,
       EF.UF UF_FRIGORIFICO,
       EF.CIDADE MUNICIPIO_FRIGORIFICO,
       PR.NOME NOME_PROPRIEDADE,
       DECODE(PR.CNPJ, NULL, EP.NOME, PR.NOME) RAZAO_SOCIAL_PROPRIEDADE,
       TORQA.SO_NUMERO(NVL(PR.CNPJ, EP.CPF_CNPJ)) CNPJ_PROPRIEDADE,
       CI.UF UF_PROPRIEDADE,
       PR.NIRF NIRF_PROPRIEDADE,
       CI.DESCRICAO MUNICIPIO_PROPRIEDADE,
       PR.LATITUDE LATITUDE_PROPRIEDADE,
       PR.LONGITUDE LONGITUDE_PROPRIEDADE,
       PR.CAR,
       PR.CODIGO_PROPRIEDADE,
       (SELECT MAX(NP.NUMERO_NOTA)
          FROM TORQA_PEC.NOTA_PRODUTOR NP
         WHERE NP.ID_PEDIDO_COMPRA_GADO = LA.ID_PEDIDO_COMPRA_GADO) NF_PROPRIEDADE,
       (SELECT MAX(G.NUMERO_GTA)
          FROM TORQA_PEC.GTA G
         WHERE G.ID_PEDIDO_COMPRA_GADO = LA.ID_PEDIDO_COMPRA_GADO) GTA,
       ED.SIF SIF_DESOSSA,
       GE.DESCRICAO TIPO_PROTEINA,
       L.ID_ITEM_RECEPCAO_PRODUTO
  FROM TORQA_PEC.QUARTO_CARCACA Q,
       TORQA_PEC.ABATE A,
       TORQA_PEC.LOTE_ABATE LA,
       TORQA_PEC.PESAGEM_CARCACA PC,
       TORQA_PCP.PESAGEM_DESOSSA PD,
       TORQA_PCP.ORDEM_PRODUCAO OP,
       TORQA_PCP.LOTE_ENTRADA L,
       TORQA_FIS.EMPRESA EF,
       TORQA_FIS.EMPRESA ED,
       TORQA_PEC.PEDIDO_COMPRA_GADO PCG,
       TORQA_PEC.PROPRIEDADE_RURAL PR,
       TORQA_VEN.ENTIDADE EP,
       TORQA_FIN.CIDADE CI,
       TORQA_PEC.GRUPO_ESPECIE GE
 WHERE A.ID_ABATE = Q.ID_ABATE
   AND LA.ID_LOTE_ABATE = A.ID_LOTE_ABATE
   AND PC.ID_ABATE = A.ID_ABATE
   AND PD.ID_QUARTO_CARCACA = Q.ID_QUARTO_CARCACA
   AND PD.ID_LOTE_ENTRADA = (SELECT MIN(PM.ID_LOTE_ENTRADA)
                               FROM TORQA_PCP.PESAGEM_DESOSSA PM
                              WHERE PM.ID_QUARTO_CARCACA = Q.ID_QUARTO_CARCACA)
   AND OP.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO
   AND L.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA
   AND EF.CODIGO_EMPRESA = LA.CODIGO_EMPRESA
   AND ED.CODIGO_EMPRESA = OP.CODIGO_EMPRESA
   AND PCG.ID_PEDIDO_COMPRA_GADO(+) = LA.ID_PEDIDO_COMPRA_GADO
   AND PR.ID_PROPRIEDADE_RURAL(+) = PCG.ID_PROPRIEDADE_RURAL
   AND EP.CODIGO_ENTIDADE(+) = PCG.CODIGO_PROPRIETARIO
   AND CI.ID_CIDADE(+) = PCG.ID_CIDADE
   AND GE.ID_GRUPO_ESPECIE(+) = PCG.ID_GRUPO_ESPECIE
   AND PD.ID_REGISTRO_ABATE IS NULL
--@end

--@ safetrace-raw-material sql
--@bind :ID_LOTE_ENTRADA float 1
SELECT CASE WHEN OP.DATA_ABATE IS NOT NULL THEN TO_CHAR(OP.DATA_ABATE, 'YYYY-MM-DD') || ' UTC' END INT_MATERIA_PRIMA,
       OP.SIF
  FROM TORQA_PCP.LOTE_ENTRADA L,
       TORQA_PCP.ORDEM_PRODUCAO OP
 WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA
   AND L.ID_ITEM_RECEPCAO_PRODUTO IS NULL
   AND OP.ID_ORDEM_PRODUCAO = L.ID_ORDEM_PRODUCAO
UNION ALL
SELECT CASE WHEN IR.DATA_ABATE IS NOT NULL THEN TO_CHAR(IR.DATA_ABATE, 'YYYY-MM-DD') || ' UTC' END INT_MATERIA_PRIMA,
       IR.SIF
  FROM TORQA_PCP.LOTE_ENTRADA L,
       TORQA_PCP.ITEM_RECEPCAO_PRODUTO IR
 WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA
   AND IR.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO
--@end

--@ safetrace-slaughter-count sql
SELECT COUNT(*) QTDE
  FROM TORQA_PEC.REGISTRO_ABATE RA
 WHERE 1 = 1
--@end

--@ safetrace-database-links sql
--@bind :SEQUENCIAL_PEDIDO float 2
SELECT U.DBLINK dblink
  FROM TORQA_VEN.ITEM_PEDIDO I,
       TORQA_VEN.ITEM_PEDIDO_LOTE IL,
       TORQA_PCP.LOTE_ENTRADA L,
       TORQA_PCP.PESAGEM_DESOSSA PD,
       TORQA_PCP.CONSISTENCIA_RECEPCAO_PRODUTO CR,
       TORQA.UNIDADE U
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
   AND L.ID_ITEM_PEDIDO_LOTE = IL.ID_ITEM_PEDIDO_LOTE
   AND PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA
   AND PD.ID_REGISTRO_ABATE IS NULL
   AND CR.ID_ITEM_RECEPCAO_PRODUTO = PD.ID_ITEM_RECEPCAO_PRODUTO
   AND U.CODIGO_UNIDADE = CR.CODIGO_UNIDADE
   AND U.DBLINK IS NOT NULL
UNION
SELECT U.DBLINK dblink
  FROM TORQA_VEN.ITEM_PEDIDO I,
       TORQA_VEN.ITEM_PEDIDO_LOTE IL,
       TORQA_PCP.LOTE_ENTRADA L,
       TORQA_PCP.PESAGEM_DESOSSA PD,
       TORQA_PEC.REGISTRO_ABATE RA,
       TORQA_PCP.CONSISTENCIA_RECEPCAO_PRODUTO CR,
       TORQA.UNIDADE U
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
   AND L.ID_ITEM_PEDIDO_LOTE = IL.ID_ITEM_PEDIDO_LOTE
   AND PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA
   AND RA.ID_REGISTRO_ABATE = PD.ID_REGISTRO_ABATE
   AND CR.ID_ITEM_RECEPCAO_PRODUTO = RA.ID_ITEM_RECEPCAO_PRODUTO
   AND U.CODIGO_UNIDADE = CR.CODIGO_UNIDADE
   AND U.DBLINK IS NOT NULL
--@end
-- The taxpayer-registry lookup (TF_SEFAZ) and the customers' registry check.
--@ sefaz-edoc-settings sql
--@bind :CODIGO_EMPRESA float 1
SELECT E.CGC, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA
FROM TORQA_NFE.PARAMETROS P, TORQA_FIS.EMPRESA E
WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ sefaz-cache-read sql
--@bind :pCNPJ text 12345678000195
--@bind :pUF text SP
select xml from TORQA.CACHE_CADASTRO where cnpj = :pCNPJ and uf = :pUF and data >= (sysdate - 1)
--@end

--@ sefaz-cache-store plsql
--@bind :pCNPJ text 12345678000195
--@bind :pUF text SP
--@bind :pXML text <retConsCad><cStat>111</cStat></retConsCad>
BEGIN
  DELETE FROM TORQA.CACHE_CADASTRO WHERE data <= TRUNC(SYSDATE - 2);
  DELETE FROM TORQA.CACHE_CADASTRO WHERE cnpj = :pCNPJ AND uf = :pUF;
  INSERT INTO TORQA.CACHE_CADASTRO (cnpj, uf, xml) VALUES (:pCNPJ, :pUF, :pXML);
END;
--@end

--@ sefaz-city-of-ibge-code sql
--@bind :cMun text 3550308
--@bind :UF text SP
select descricao from TORQA_FIN.CIDADE where codigo_municipio_ibge = :cMun and uf = :UF
--@end

--@ sefaz-customer-registration sql
--@bind :CNPJ text 12345678000195
select torqa.so_numero(inscricao_estadual) inscricao_estadual from TORQA_FIN.CLIENTE
where torqa.so_numero(cgc) = :CNPJ
--@end

--@ sefaz-customer-occurrence sql
--@bind :CODIGO_CLIENTE float 1001
--@bind :HISTORICO text Consulta Automática Sefaz
--@bind :NOME_ARQUIVO text 1234567800019518122026.xml
--@bind :ARQUIVO text <retConsCad/>
INSERT INTO TORQA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA,
  TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)
VALUES (TORQA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, 'Z',
  0, :HISTORICO, SYSDATE, USER, :NOME_ARQUIVO, :ARQUIVO)
--@end

--@ sefaz-customer-block sql
--@bind :CODIGO_CLIENTE float 1001
INSERT INTO TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE,
  USUARIO, TIPO_MOTIVO)
VALUES (TORQA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE.NEXTVAL, SYSDATE, 'NEGATIVADO - INATIVO NA SEFAZ', 'B',
  :CODIGO_CLIENTE, USER, 7)
--@end

--@ sefaz-customer-of-check sql
--@bind :CODIGO_CLIENTE float 1001
SELECT CGC, UF, TIPO_PESSOA FROM TORQA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
--@end

-- The order header's validation before posting.
--@ list-sql-val-grupo-icms sql
SELECT /*PRG# 0263*/ P.CODIGO_PRODUTO, P.DESCRICAO, G.CODIGO_GRUPO_ICMS,
       (SELECT COUNT(*) FROM TORQA_VEN.ITEM_GRUPO_ICMS IG, TORQA_VEN.GRUPO_ICMS G2
         WHERE IG.SEQUENCIAL_GRUPO_ICMS = G2.SEQUENCIAL_GRUPO_ICMS
           AND G2.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
           AND IG.DESTINO = :DESTINO
           AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
           AND IG.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) TEM_GRUPO
  FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PRODUTO P, TORQA_VEN.GRUPO_ICMS G
 WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND P.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS
   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO
--@end

--@ list-sql-val-cep-entidade sql
SELECT /*PRG# 0263*/ E.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE
  FROM TORQA_VEN.ENTIDADE E, TORQA_FIN.CLIENTE CL, TORQA_FIN.CEP CE, TORQA_FIN.CIDADE CI
 WHERE E.ID_ENTIDADE = CL.ID_ENTIDADE
   AND E.CEP = CE.CEP(+)
   AND CE.CODIGO_CIDADE = CI.ID_CIDADE(+)
   AND E.CODIGO_ENTIDADE = :CODIGO_CLIENTE
--@end

--@ list-sql-val-cep-cliente sql
SELECT /*PRG# 0263*/ CL.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE
  FROM TORQA_FIN.CLIENTE CL, TORQA_FIN.CEP CE, TORQA_FIN.CIDADE CI
 WHERE CL.CEP = CE.CEP(+)
   AND CE.CODIGO_CIDADE = CI.ID_CIDADE(+)
   AND CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
--@end

--@ list-sql-val-regiao-existe sql
SELECT /*PRG# 0263*/ 1 FROM TORQA_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
--@end

--@ list-sql-val-regiao-do-usuario sql
SELECT /*PRG# 0263*/ 1 FROM TORQA_FIN.REGIAO_USUARIO
 WHERE SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA AND USUARIO = :USUARIO
--@end

--@ list-sql-val-equipe sql
SELECT /*PRG# 0263*/ EQP.ID_EQUIPE_VENDA, EQP.DESCRICAO
  FROM TORQA_VEN.EQUIPE_VENDA EQP, TORQA_VEN.EQUIPE_VENDA_USUARIO EQP_U
 WHERE EQP.ID_EQUIPE_VENDA = EQP_U.ID_EQUIPE_VENDA
   AND EQP_U.USERNAME = USER
   AND EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA
--@end

--@ list-sql-val-representante-da-equipe sql
SELECT /*PRG# 0263*/ 1
  FROM TORQA_VEN.ENTIDADE E, TORQA_FIN.REPRESENTANTE R, TORQA_VEN.EQUIPE_VENDA_MEMBRO M,
       TORQA_VEN.EQUIPE_VENDA EQP, TORQA_VEN.EQUIPE_VENDA_USUARIO EQP_U
 WHERE E.ID_ENTIDADE = R.ID_ENTIDADE
   AND M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND EQP.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
   AND EQP_U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA
   AND EQP_U.USERNAME = USER
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE
   AND EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA
--@end

--@ list-sql-val-pedido-duplicado sql
SELECT /*PRG# 0263*/ DATA_ENTREGA, NVL(DATA_EMISSAO, DATA_CRIACAO) DATA_DIGITACAO
  FROM TORQA_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO
   AND SITUACAO IN ('E', 'A')
   AND SEQUENCIAL_ROMANEIO IS NULL
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND DATA_ENTREGA = :DATA_ENTREGA
--@end

--@ list-sql-val-ultimo-bloqueio sql
SELECT /*PRG# 0263*/ TIPO, TIPO_MOTIVO FROM TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC
--@end

--@ list-sql-val-cliente-do-representante sql
SELECT /*PRG# 0263*/ 1 FROM TORQA_FIN.CLIENTE_REPRESENTANTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
--@end

--@ list-sql-val-tabela-preco sql
SELECT /*PRG# 0263*/ sequencial_tabela_preco FROM TORQA_VEN.TABELA_PRECO
 WHERE numero_tabela = :NUMERO_TABELA
   AND (:DESCENTRALIZADA = 0 OR codigo_empresa = :CODIGO_EMPRESA)
--@end

--@ list-sql-val-tabela-bloqueada sql
SELECT /*PRG# 0263*/ O.SITUACAO FROM TORQA_VEN.OCORRENCIA_TABELA_PRECO O
 WHERE O.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND O.DATA = (SELECT MAX(O2.DATA) FROM TORQA_VEN.OCORRENCIA_TABELA_PRECO O2
                  WHERE O2.SEQUENCIAL_TABELA_PRECO = O.SEQUENCIAL_TABELA_PRECO)
--@end

--@ list-sql-val-tabela-do-representante sql
SELECT /*PRG# 0263*/ 1 FROM TORQA_VEN.TABELA_PRECO_REPRESENTANTE
 WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
UNION ALL
SELECT 1 FROM TORQA_FIN.CLIENTE_TABELA_PRECO
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
--@end

--@ list-sql-val-condicao-da-situacao sql
SELECT /*PRG# 0263*/ 1 FROM TORQA_FIN.CONDICAO_SITUACAO S, TORQA_FIN.CLIENTE C
 WHERE S.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
   AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND (S.CODIGO_EMPRESA IS NULL OR S.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND EXISTS (SELECT 1 FROM TORQA_VEN.PARCELA_CONDICAO P
                WHERE P.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO)
--@end

--@ list-sql-val-parcelas sql
SELECT /*PRG# 0263*/ 1 FROM TORQA_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
--@end

--@ list-sql-val-condicao-da-tabela sql
SELECT /*PRG# 0263*/ 1 FROM TORQA_VEN.TABELA_PRECO_CONDICAO TC, TORQA_VEN.TABELA_PRECO T
 WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
   AND T.NUMERO_TABELA = :NUMERO_TABELA AND T.TIPO_PRECO = 'CA'
UNION ALL
SELECT 1 FROM TORQA_VEN.ITEM_PRECO IP, TORQA_VEN.TABELA_PRECO T
 WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
   AND T.NUMERO_TABELA = :NUMERO_TABELA AND T.TIPO_PRECO = 'CO'
UNION ALL
SELECT 1 FROM TORQA_VEN.TABELA_PRECO T WHERE T.NUMERO_TABELA = :NUMERO_TABELA AND T.TIPO_PRECO = 'UN'
--@end

--@ list-sql-val-especie-do-cliente sql
SELECT /*PRG# 0263*/ 1 FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA AND CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND TORQA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
--@end

--@ list-sql-val-especie-do-representante sql
SELECT /*PRG# 0263*/ 1 FROM TORQA_FIN.ESPECIE_COBRANCA_REPRES
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND TORQA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
--@end

--@ list-sql-especie-cobranca sql
SELECT /*PRG# 0263*/ id_especie_cobranca FROM torqa_fin.regiao_especie_cobranca
 WHERE sequencial_regiao_venda = :sequencial_regiao_venda
   AND (:id_especie_cobranca = 0 OR id_especie_cobranca = :id_especie_cobranca)
--@end

--@ list-sql-val-agente-da-regiao sql
SELECT /*PRG# 0263*/ 1
  FROM TORQA_FIN.REPRESENTANTE R, TORQA_VEN.ENTIDADE E, TORQA_FIN.REGIAO_REPRESENTANTE RR, TORQA_FIN.REGIAO_VENDA RV
 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE
   AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA
   AND RV.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
--@end

--@ list-sql-val-agente-da-regiao-do-usuario sql
SELECT /*PRG# 0263*/ 1
  FROM TORQA_FIN.REPRESENTANTE R, TORQA_VEN.ENTIDADE E, TORQA_FIN.REGIAO_REPRESENTANTE RR, TORQA_FIN.REGIAO_VENDA RV,
       TORQA_FIN.REGIAO_USUARIO RU
 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE
   AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA
   AND RV.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
   AND RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA
   AND RU.USUARIO = USER
--@end

--@ list-sql-val-filtro-categoria sql
SELECT /*PRG# 0263*/ FILTRO_CATEGORIA_PEDIDO FROM TORQA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ list-sql-val-categoria-do-agente sql
SELECT /*PRG# 0263*/ C.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO, C.RETORNO_BENEF_TERCEIRO
  FROM TORQA_VEN.CATEGORIA_PEDIDO C, TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR
 WHERE CR.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND ((C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM TORQA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
          WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA))
        OR C.PERMISSAO_EMPRESA = 0)
--@end

--@ list-sql-val-categoria-do-cliente sql
SELECT /*PRG# 0263*/ C.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO, C.RETORNO_BENEF_TERCEIRO
  FROM TORQA_VEN.CATEGORIA_PEDIDO C, TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE CC
 WHERE CC.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CC.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND ((C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM TORQA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
          WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA))
        OR C.PERMISSAO_EMPRESA = 0)
--@end

--@ list-sql-val-categoria-de-ambos sql
SELECT /*PRG# 0263*/ C.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO, C.RETORNO_BENEF_TERCEIRO
  FROM TORQA_VEN.CATEGORIA_PEDIDO C, TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR
 WHERE CR.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND ((C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM TORQA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
          WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA))
        OR C.PERMISSAO_EMPRESA = 0)
UNION ALL
SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO, C.RETORNO_BENEF_TERCEIRO
  FROM TORQA_VEN.CATEGORIA_PEDIDO C, TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE CC
 WHERE CC.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CC.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND ((C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM TORQA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
          WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA))
        OR C.PERMISSAO_EMPRESA = 0)
--@end

--@ list-sql-val-cliente-do-agente sql
SELECT /*PRG# 0263*/ E.CODIGO_ENTIDADE, E.NOME
  FROM TORQA_FIN.CLIENTE C, TORQA_FIN.CLIENTE_REPRESENTANTE CR, TORQA_VEN.ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND E.ID_ENTIDADE = C.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_CLIENTE
--@end

--@ list-sql-val-almoxarifado-terceiro sql
SELECT /*PRG# 0263*/ 1 FROM TORQA_MAT.V_ALMOXARIFADO WHERE ID_ENTIDADE_RELACIONADA = :CODIGO_ENTIDADE
--@end

--@ list-sql-val-consistencia-categorias sql
SELECT /*PRG# 0263*/ NVL(A.GERA_CONSISTENCIA_ENTRADA, 0) ANTERIOR, NVL(N.GERA_CONSISTENCIA_ENTRADA, 0) NOVA
  FROM TORQA_VEN.CATEGORIA_PEDIDO A, TORQA_VEN.CATEGORIA_PEDIDO N
 WHERE A.SEQUENCIAL_CATEGORIA_PEDIDO = :ANTERIOR
   AND N.SEQUENCIAL_CATEGORIA_PEDIDO = :NOVA
--@end

--@ list-sql-val-secoes-do-cliente sql
SELECT /*PRG# 0263*/ COUNT(*) QTDE, SUM(CASE WHEN ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL THEN 1 ELSE 0 END) DA_SECAO
  FROM TORQA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
--@end

--@ list-sql-val-categoria sql
SELECT /*PRG# 0263*/ NVL(VALIDA_SUFRAMA, 0) VALIDA_SUFRAMA, NVL(VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA,
       NVL(GERAR_NOTA_REMESSA, 0) GERAR_NOTA_REMESSA
  FROM TORQA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
--@end

--@ list-sql-val-suframa sql
SELECT /*PRG# 0263*/ SUFRAMA, TRUNC(DATA_VALIDADE_SUFRAMA) DATA_VALIDADE_SUFRAMA FROM TORQA_FIN.CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
--@end

--@ list-sql-val-pedido-agrupado sql
SELECT /*PRG# 0263*/ COUNT(*) TEM_DISTRIBUICAO,
       (SELECT COUNT(*) FROM TORQA_VEN.DISTRIBUICAO_PEDIDO D2, TORQA_VEN.ITEM_DISTRIBUICAO_PEDIDO I2,
               TORQA_MAT.NOTA_SAIDA N
         WHERE D2.ID_DISTRIBUICAO_PEDIDO = I2.ID_DISTRIBUICAO_PEDIDO
           AND I2.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND D2.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO(+)
           AND NVL(N.SITUACAO, 'X') <> 'C') TEM_NOTA
  FROM TORQA_VEN.DISTRIBUICAO_PEDIDO D, TORQA_VEN.ITEM_DISTRIBUICAO_PEDIDO I
 WHERE D.ID_DISTRIBUICAO_PEDIDO = I.ID_DISTRIBUICAO_PEDIDO
   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ list-sql-val-pedido-faturado sql
SELECT /*PRG# 0263*/ P.SITUACAO, NF.SITUACAO SITUACAO_NFE
  FROM TORQA_VEN.PEDIDO P, TORQA_MAT.NOTA_SAIDA N, TORQA_NFE.NOTA_FISCAL NF
 WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND NF.SEQUENCIAL_NOTA = N.SEQUENCIAL_NOTA_SAIDA
   AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ list-sql-val-porto sql
SELECT /*PRG# 0263*/ 1 FROM TORQA_VEN.PORTO WHERE SEQUENCIAL_PORTO = :SEQUENCIAL_PORTO
--@end

--@ list-sql-acordo-comercial-validacao sql
SELECT /*PRG# 0263*/ * FROM (
SELECT 0 REDE, CD.CODIGO_EMPRESA, CD.CODIGO_CLIENTE, CD.CODIGO_REPRESENTANTE, CD.ID_ESPECIE_COBRANCA,
       CD.SEQUENCIAL_CONDICAO_PAGAMENTO,
       CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN NVL(CD.DESCONTO_FINANCEIRO, 0) ELSE NVL(CD.DESCONTO_INSTRUCAO, 0) END CONDICAO_DESCONTO_VALOR,
       CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN NVL(CD.DESCONTO_FINANCEIRO_ACRESCIDO, 0) ELSE NVL(CD.DESCONTO_INSTRUCAO_ACRESCIDO, 0) END CONDICAO_DESCONTO_ACRESCER
  FROM torqa_ven.condicao_desconto CD
 WHERE (CD.CODIGO_EMPRESA IS NULL OR CD.CODIGO_EMPRESA = :codigo_empresa)
   AND (CD.CODIGO_CLIENTE IS NULL OR CD.CODIGO_CLIENTE = :codigo_cliente)
   AND (CD.CODIGO_REPRESENTANTE IS NULL OR CD.CODIGO_REPRESENTANTE = :codigo_representante)
   AND (CD.ID_ESPECIE_COBRANCA IS NULL OR CD.ID_ESPECIE_COBRANCA = :seq_especie_cobranca)
   AND (CD.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR CD.SEQUENCIAL_CONDICAO_PAGAMENTO = :seq_condicao_pagamento)
   AND (:id_secao_comercial = 0 OR NVL(CD.ID_SECAO_COMERCIAL, 0) = :id_secao_comercial)
UNION ALL
SELECT 1 REDE, CD.CODIGO_EMPRESA, CD.CODIGO_CLIENTE, CD.CODIGO_REPRESENTANTE, CD.ID_ESPECIE_COBRANCA,
       CD.SEQUENCIAL_CONDICAO_PAGAMENTO,
       CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN NVL(CD.DESCONTO_FINANCEIRO, 0) ELSE NVL(CD.DESCONTO_INSTRUCAO, 0) END CONDICAO_DESCONTO_VALOR,
       CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN NVL(CD.DESCONTO_FINANCEIRO_ACRESCIDO, 0) ELSE NVL(CD.DESCONTO_INSTRUCAO_ACRESCIDO, 0) END CONDICAO_DESCONTO_ACRESCER
  FROM torqa_ven.condicao_desconto CD, TORQA_FIN.CLIENTE MATRIZ, TORQA_FIN.CLIENTE FILIAL
 WHERE NVL(CD.INCLUIR_REDE, 0) = 1
   AND CD.CODIGO_CLIENTE = MATRIZ.CODIGO_CLIENTE
   AND MATRIZ.CGC = FILIAL.CGC_MATRIZ
   AND FILIAL.CODIGO_CLIENTE = :codigo_cliente
   AND (CD.CODIGO_EMPRESA IS NULL OR CD.CODIGO_EMPRESA = :codigo_empresa)
   AND (CD.CODIGO_REPRESENTANTE IS NULL OR CD.CODIGO_REPRESENTANTE = :codigo_representante)
   AND (CD.ID_ESPECIE_COBRANCA IS NULL OR CD.ID_ESPECIE_COBRANCA = :seq_especie_cobranca)
   AND (CD.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR CD.SEQUENCIAL_CONDICAO_PAGAMENTO = :seq_condicao_pagamento)
   AND (:id_secao_comercial = 0 OR NVL(CD.ID_SECAO_COMERCIAL, 0) = :id_secao_comercial)
)
ORDER BY REDE, CODIGO_EMPRESA DESC, CODIGO_CLIENTE DESC, CODIGO_REPRESENTANTE DESC, ID_ESPECIE_COBRANCA DESC,
         SEQUENCIAL_CONDICAO_PAGAMENTO DESC
--@end

--@ list-sql-val-setor-da-regiao sql
SELECT /*PRG# 0263*/ SEQUENCIAL_SETOR_VENDA FROM TORQA_FIN.REGIAO_VENDA
 WHERE SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
--@end

--@ list-sql-val-itens-do-pedido sql
SELECT /*PRG# 0263*/ SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ list-sql-val-apaga-distribuicao-rede sql
DELETE FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ list-sql-val-bloqueio-sefaz-remessa sql
SELECT /*PRG# 0263*/ 1 FROM TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND tipo_motivo = 7
--@end

-- The order list's commands (module/orders/list/PedidoComandosSql.cpp).

--@ order-router-return sql
--@bind :SEQUENCIAL_PEDIDO int 1
--@bind :CODIGO_EMPRESA int 1
SELECT W.ID_RETORNO_ROTEIRIZADOR,            
       W.ID_RETORNO_ROTEIRIZADOR_PEDIDO      
 FROM TORQA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO W
WHERE W.SEQUENCIAL_PEDIDO =:SEQUENCIAL_PEDIDO
  AND W.CODIGO_EMPRESA =:CODIGO_EMPRESA      
--@end

--@ order-router-delete plsql
--@bind :ID_RETORNO_ROTEIRIZADOR_PEDIDO int 1
--@bind :CODIGO_EMPRESA int 1
BEGIN /*PRG# 0263*/
  DELETE FROM TORQA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO
   WHERE ID_RETORNO_ROTEIRIZADOR_PEDIDO = :ID_RETORNO_ROTEIRIZADOR_PEDIDO
     AND CODIGO_EMPRESA = :CODIGO_EMPRESA;
END;
--@end

--@ order-integration-delete plsql
--@bind :SEQUENCIAL_PEDIDO int 1
BEGIN /*PRG# 0263*/
  DELETE FROM TORQA_VEN.PEDIDO_INTEGRACAO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
END;
--@end

--@ order-delete plsql
--@bind :SEQUENCIAL_PEDIDO int -1
--@bind :CODIGO_EMPRESA int 1
BEGIN /*PRG# 0263*/
  DELETE FROM TORQA_VEN.ITEM_PEDIDO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  DELETE FROM TORQA_VEN.PEDIDO_INTEGRACAO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  DELETE FROM TORQA_VEN.PEDIDO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
     AND CODIGO_EMPRESA = :CODIGO_EMPRESA;
END;
--@end

--@ order-cancel-reasons sql
SELECT /*PRG# 0263*/ SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO
  FROM (SELECT 0 SEQUENCIAL_MOTIVO_CANCELAMENTO, NULL DESCRICAO FROM DUAL
        UNION ALL
        SELECT M.SEQUENCIAL_MOTIVO_CANCELAMENTO, M.DESCRICAO
          FROM TORQA_VEN.MOTIVO_CANCELAMENTO M
         WHERE M.SEQUENCIAL_MOTIVO_CANCELAMENTO <> 1)
 ORDER BY SEQUENCIAL_MOTIVO_CANCELAMENTO
--@end

--@ order-cancel-card sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT /*PRG# 0263*/ P.ID_LINK, P.ORDER_NUMBER_LINK, E.TIPO, E.TIPO_INTEGRACAO_API
  FROM TORQA_VEN.PEDIDO P
  LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ order-cancel-card-state sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT /*PRG# 0263*/ CARTAO_SITUACAO
  FROM TORQA_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ order-move-destinations sql
--@bind :CODIGO_EMPRESA_ORIGEM float 1
SELECT /*PRG# 0263*/ CODIGO_EMPRESA,
       '(' || LPAD(CODIGO_EMPRESA, 2, '0') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL
  FROM TORQA.EMPRESAS_PERMITIDAS
 WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA_ORIGEM
 ORDER BY 2
--@end
-- Load lists: the assignment screens, the choice dialog, the release and its shipping check.

--@ load-candidates-romaneio-equipe sql
SELECT /*PRG# 0231*/ X.*
  FROM (SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.FECHADO,
       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO,
       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.USUARIO_DIGITACAO, PEDIDO.SEQUENCIAL_ROMANEIO,
       PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO_SINTEGRA,
       ENT.CPF_CNPJ CGC_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE, ENT.FANTASIA,
       CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       CAT.DESCRICAO DESCRICAO_CATEGORIA, ENT.CEP, ENT.CIDADE, ENT.UF, ENT.BAIRRO,
       DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE,
       NVL2(PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE,
            ENT.ENDERECO || ' - ' || ENT.NUMERO || ' ,' || ENT.CIDADE) LOCAL_ENTREGA,
       TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       (SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                            THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO
                       WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                            THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, NVL(IT.QUANTIDADE_EXPEDIDO, 0)) * IT.VALOR_UNITARIO
                       ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))
           FROM TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR
          WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
            AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) VALOR_TOTAL,
       NVL(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO, TC.COMPOSICAO,
       DECODE(TC.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse', 'M', 'Margem') DESCRICAO_COMPOSICAO,
       NVL(MQ.QTDE, 0) QTDE_MARCHANT
          FROM TORQA_VEN.PEDIDO PEDIDO
          JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
          JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE
          JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
          JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
          JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
          JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
          JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
          JOIN TORQA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN TORQA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
          LEFT JOIN TORQA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO
          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR ON ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
                                                       AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          LEFT JOIN (SELECT M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.ID_EQUIPE_VENDA, COUNT(*) QTDE
                       FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT,
                            TORQA_FIN.CLIENTE MC
                      WHERE MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO
                    AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE
                        AND NVL(M.SITUACAO, 'X') <> 'C' AND M.SEQUENCIAL_ROMANEIO IS NULL
                      GROUP BY M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.ID_EQUIPE_VENDA) MQ
                 ON MQ.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA AND MQ.DATA_EMISSAO = PEDIDO.DATA_EMISSAO AND MQ.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
          LEFT JOIN TORQA_VEN.EQUIPE_VENDA EQP ON EQP.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
           AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL
           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)
           AND PEDIDO.SITUACAO NOT IN ('C', 'R', 'E')
           AND PEDIDO.FECHADO = 1
           AND PEDIDO.USUARIO_DIGITACAO = DECODE(:VISUALIZA_PEDIDOS_USUARIO, 1, USER, PEDIDO.USUARIO_DIGITACAO)
           AND (:CODIGO_EQUIPE_VENDA = '0' OR EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)
           AND (:FILTRAR_DATA = 0 OR PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL)
           /*FILTRO_PEDIDOS*/
       ) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO
        OR (SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE ECC WHERE ECC.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA
--@end

--@ load-candidates-romaneio-equipe-listed sql
SELECT /*PRG# 0231*/ X.*
  FROM (SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.FECHADO,
       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO,
       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.USUARIO_DIGITACAO, PEDIDO.SEQUENCIAL_ROMANEIO,
       PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO_SINTEGRA,
       ENT.CPF_CNPJ CGC_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE, ENT.FANTASIA,
       CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       CAT.DESCRICAO DESCRICAO_CATEGORIA, ENT.CEP, ENT.CIDADE, ENT.UF, ENT.BAIRRO,
       DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE,
       NVL2(PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE,
            ENT.ENDERECO || ' - ' || ENT.NUMERO || ' ,' || ENT.CIDADE) LOCAL_ENTREGA,
       TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       (SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                            THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO
                       WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                            THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, NVL(IT.QUANTIDADE_EXPEDIDO, 0)) * IT.VALOR_UNITARIO
                       ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))
           FROM TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR
          WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
            AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) VALOR_TOTAL,
       NVL(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO, TC.COMPOSICAO,
       DECODE(TC.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse', 'M', 'Margem') DESCRICAO_COMPOSICAO,
       NVL(MQ.QTDE, 0) QTDE_MARCHANT
          FROM TORQA_VEN.PEDIDO PEDIDO
          JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
          JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE
          JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
          JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
          JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
          JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
          JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
          JOIN TORQA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN TORQA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
          LEFT JOIN TORQA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO
          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR ON ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
                                                       AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          LEFT JOIN (SELECT M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.ID_EQUIPE_VENDA, COUNT(*) QTDE
                       FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT,
                            TORQA_FIN.CLIENTE MC
                      WHERE MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO
                    AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE
                        AND NVL(M.SITUACAO, 'X') <> 'C' AND M.SEQUENCIAL_ROMANEIO IS NULL
                      GROUP BY M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.ID_EQUIPE_VENDA) MQ
                 ON MQ.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA AND MQ.DATA_EMISSAO = PEDIDO.DATA_EMISSAO AND MQ.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
          LEFT JOIN TORQA_VEN.EQUIPE_VENDA EQP ON EQP.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
           AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL
           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)
           AND PEDIDO.SITUACAO NOT IN ('C', 'R', 'E')
           AND PEDIDO.FECHADO = 1
           AND PEDIDO.USUARIO_DIGITACAO = DECODE(:VISUALIZA_PEDIDOS_USUARIO, 1, USER, PEDIDO.USUARIO_DIGITACAO)
           AND (:CODIGO_EQUIPE_VENDA = '0' OR EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)
           AND (:FILTRAR_DATA = 0 OR PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL)
            AND EXISTS (SELECT 1 FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) 
       ) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO
        OR (SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE ECC WHERE ECC.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA
--@end

--@ load-candidates-romaneio-equipe-data sql
SELECT /*PRG# 0231*/ X.*
  FROM (SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.FECHADO,
       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO,
       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.USUARIO_DIGITACAO, PEDIDO.SEQUENCIAL_ROMANEIO,
       PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO_SINTEGRA,
       ENT.CPF_CNPJ CGC_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE, ENT.FANTASIA,
       CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       CAT.DESCRICAO DESCRICAO_CATEGORIA, ENT.CEP, ENT.CIDADE, ENT.UF, ENT.BAIRRO,
       DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE,
       NVL2(PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE,
            ENT.ENDERECO || ' - ' || ENT.NUMERO || ' ,' || ENT.CIDADE) LOCAL_ENTREGA,
       TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       (SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                            THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO
                       WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                            THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, NVL(IT.QUANTIDADE_EXPEDIDO, 0)) * IT.VALOR_UNITARIO
                       ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))
           FROM TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR
          WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
            AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) VALOR_TOTAL,
       NVL(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO, TC.COMPOSICAO,
       DECODE(TC.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse', 'M', 'Margem') DESCRICAO_COMPOSICAO,
       NVL(MQ.QTDE, 0) QTDE_MARCHANT
          FROM TORQA_VEN.PEDIDO PEDIDO
          JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
          JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE
          JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
          JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
          JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
          JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
          JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
          JOIN TORQA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN TORQA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
          LEFT JOIN TORQA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO
          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR ON ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
                                                       AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          LEFT JOIN (SELECT M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.ID_EQUIPE_VENDA, M.DATA_ENTREGA, COUNT(*) QTDE
                       FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT,
                            TORQA_FIN.CLIENTE MC
                      WHERE MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO
                    AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE
                        AND NVL(M.SITUACAO, 'X') <> 'C' AND M.SEQUENCIAL_ROMANEIO IS NULL
                      GROUP BY M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.ID_EQUIPE_VENDA, M.DATA_ENTREGA) MQ
                 ON MQ.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA AND MQ.DATA_EMISSAO = PEDIDO.DATA_EMISSAO AND MQ.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA AND MQ.DATA_ENTREGA = PEDIDO.DATA_ENTREGA
          LEFT JOIN TORQA_VEN.EQUIPE_VENDA EQP ON EQP.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
           AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL
           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)
           AND PEDIDO.SITUACAO NOT IN ('C', 'R', 'E')
           AND PEDIDO.FECHADO = 1
           AND PEDIDO.USUARIO_DIGITACAO = DECODE(:VISUALIZA_PEDIDOS_USUARIO, 1, USER, PEDIDO.USUARIO_DIGITACAO)
           AND (:CODIGO_EQUIPE_VENDA = '0' OR EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)
           AND PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL
           AND PEDIDO.DATA_ENTREGA BETWEEN :DATA_INICIAL_FILTRO AND :DATA_FINAL_FILTRO
       ) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO
        OR (SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE ECC WHERE ECC.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA
--@end

--@ load-candidates-romaneio-regiao sql
SELECT /*PRG# 0231*/ X.*
  FROM (SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.FECHADO,
       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO,
       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.USUARIO_DIGITACAO, PEDIDO.SEQUENCIAL_ROMANEIO,
       PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO_SINTEGRA,
       ENT.CPF_CNPJ CGC_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE, ENT.FANTASIA,
       CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       CAT.DESCRICAO DESCRICAO_CATEGORIA, ENT.CEP, ENT.CIDADE, ENT.UF, ENT.BAIRRO,
       DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE,
       NVL2(PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE,
            ENT.ENDERECO || ' - ' || ENT.NUMERO || ' ,' || ENT.CIDADE) LOCAL_ENTREGA,
       TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       (SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                            THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO
                       WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                            THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, NVL(IT.QUANTIDADE_EXPEDIDO, 0)) * IT.VALOR_UNITARIO
                       ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))
           FROM TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR
          WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
            AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) VALOR_TOTAL,
       NVL(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO, TC.COMPOSICAO,
       DECODE(TC.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse', 'M', 'Margem') DESCRICAO_COMPOSICAO,
       NVL(MQ.QTDE, 0) QTDE_MARCHANT
          FROM TORQA_VEN.PEDIDO PEDIDO
          JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
          JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE
          JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
          JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
          JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
          JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
          JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
          LEFT JOIN TORQA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN TORQA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
          LEFT JOIN TORQA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO
          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR ON ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
                                                       AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          LEFT JOIN (SELECT M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.SEQUENCIAL_REGIAO_VENDA, M.DATA_ENTREGA, COUNT(*) QTDE
                       FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT,
                            TORQA_FIN.CLIENTE MC
                      WHERE MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO
                    AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE
                        AND NVL(M.SITUACAO, 'X') <> 'C' AND M.SEQUENCIAL_ROMANEIO IS NULL
                      GROUP BY M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.SEQUENCIAL_REGIAO_VENDA, M.DATA_ENTREGA) MQ
                 ON MQ.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA AND MQ.DATA_EMISSAO = PEDIDO.DATA_EMISSAO AND MQ.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA AND MQ.DATA_ENTREGA = PEDIDO.DATA_ENTREGA
         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
           AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL
           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)
           AND PEDIDO.SITUACAO NOT IN ('C', 'R', 'E')
           AND PEDIDO.FECHADO = 1
           AND PEDIDO.USUARIO_DIGITACAO = DECODE(:VISUALIZA_PEDIDOS_USUARIO, 1, USER, PEDIDO.USUARIO_DIGITACAO)
           AND PEDIDO.SEQUENCIAL_REGIAO_VENDA = DECODE(:SEQUENCIAL_REGIAO_VENDA, 0, PEDIDO.SEQUENCIAL_REGIAO_VENDA,
                                                       :SEQUENCIAL_REGIAO_VENDA)
           AND (:FILTRAR_DATA = 0 OR PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL)
           /*FILTRO_PEDIDOS*/
       ) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO
        OR (SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE ECC WHERE ECC.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA
--@end

--@ load-candidates-romaneio-regiao-listed sql
SELECT /*PRG# 0231*/ X.*
  FROM (SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.FECHADO,
       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO,
       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.USUARIO_DIGITACAO, PEDIDO.SEQUENCIAL_ROMANEIO,
       PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO_SINTEGRA,
       ENT.CPF_CNPJ CGC_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE, ENT.FANTASIA,
       CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       CAT.DESCRICAO DESCRICAO_CATEGORIA, ENT.CEP, ENT.CIDADE, ENT.UF, ENT.BAIRRO,
       DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE,
       NVL2(PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE,
            ENT.ENDERECO || ' - ' || ENT.NUMERO || ' ,' || ENT.CIDADE) LOCAL_ENTREGA,
       TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       (SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                            THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO
                       WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                            THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, NVL(IT.QUANTIDADE_EXPEDIDO, 0)) * IT.VALOR_UNITARIO
                       ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))
           FROM TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR
          WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
            AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) VALOR_TOTAL,
       NVL(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO, TC.COMPOSICAO,
       DECODE(TC.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse', 'M', 'Margem') DESCRICAO_COMPOSICAO,
       NVL(MQ.QTDE, 0) QTDE_MARCHANT
          FROM TORQA_VEN.PEDIDO PEDIDO
          JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
          JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE
          JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
          JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
          JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
          JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
          JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
          LEFT JOIN TORQA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN TORQA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
          LEFT JOIN TORQA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO
          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR ON ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
                                                       AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          LEFT JOIN (SELECT M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.SEQUENCIAL_REGIAO_VENDA, M.DATA_ENTREGA, COUNT(*) QTDE
                       FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT,
                            TORQA_FIN.CLIENTE MC
                      WHERE MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO
                    AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE
                        AND NVL(M.SITUACAO, 'X') <> 'C' AND M.SEQUENCIAL_ROMANEIO IS NULL
                      GROUP BY M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.SEQUENCIAL_REGIAO_VENDA, M.DATA_ENTREGA) MQ
                 ON MQ.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA AND MQ.DATA_EMISSAO = PEDIDO.DATA_EMISSAO AND MQ.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA AND MQ.DATA_ENTREGA = PEDIDO.DATA_ENTREGA
         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
           AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL
           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)
           AND PEDIDO.SITUACAO NOT IN ('C', 'R', 'E')
           AND PEDIDO.FECHADO = 1
           AND PEDIDO.USUARIO_DIGITACAO = DECODE(:VISUALIZA_PEDIDOS_USUARIO, 1, USER, PEDIDO.USUARIO_DIGITACAO)
           AND PEDIDO.SEQUENCIAL_REGIAO_VENDA = DECODE(:SEQUENCIAL_REGIAO_VENDA, 0, PEDIDO.SEQUENCIAL_REGIAO_VENDA,
                                                       :SEQUENCIAL_REGIAO_VENDA)
           AND (:FILTRAR_DATA = 0 OR PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL)
            AND EXISTS (SELECT 1 FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) 
       ) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO
        OR (SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE ECC WHERE ECC.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA
--@end

--@ load-candidates-romaneio-regiao-data sql
SELECT /*PRG# 0231*/ X.*
  FROM (SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.FECHADO,
       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO,
       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.USUARIO_DIGITACAO, PEDIDO.SEQUENCIAL_ROMANEIO,
       PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO_SINTEGRA,
       ENT.CPF_CNPJ CGC_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE, ENT.FANTASIA,
       CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       CAT.DESCRICAO DESCRICAO_CATEGORIA, ENT.CEP, ENT.CIDADE, ENT.UF, ENT.BAIRRO,
       DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE,
       NVL2(PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE,
            ENT.ENDERECO || ' - ' || ENT.NUMERO || ' ,' || ENT.CIDADE) LOCAL_ENTREGA,
       TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       (SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                            THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO
                       WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                            THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, NVL(IT.QUANTIDADE_EXPEDIDO, 0)) * IT.VALOR_UNITARIO
                       ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))
           FROM TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR
          WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
            AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) VALOR_TOTAL,
       NVL(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO, TC.COMPOSICAO,
       DECODE(TC.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse', 'M', 'Margem') DESCRICAO_COMPOSICAO,
       NVL(MQ.QTDE, 0) QTDE_MARCHANT
          FROM TORQA_VEN.PEDIDO PEDIDO
          JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
          JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE
          JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
          JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
          JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
          JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
          JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
          LEFT JOIN TORQA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN TORQA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
          LEFT JOIN TORQA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO
          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR ON ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
                                                       AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          LEFT JOIN (SELECT M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.SEQUENCIAL_REGIAO_VENDA, M.DATA_ENTREGA, COUNT(*) QTDE
                       FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT,
                            TORQA_FIN.CLIENTE MC
                      WHERE MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO
                    AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE
                        AND NVL(M.SITUACAO, 'X') <> 'C' AND M.SEQUENCIAL_ROMANEIO IS NULL
                      GROUP BY M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.SEQUENCIAL_REGIAO_VENDA, M.DATA_ENTREGA) MQ
                 ON MQ.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA AND MQ.DATA_EMISSAO = PEDIDO.DATA_EMISSAO AND MQ.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA AND MQ.DATA_ENTREGA = PEDIDO.DATA_ENTREGA
         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
           AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL
           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)
           AND PEDIDO.SITUACAO NOT IN ('C', 'R', 'E')
           AND PEDIDO.FECHADO = 1
           AND PEDIDO.USUARIO_DIGITACAO = DECODE(:VISUALIZA_PEDIDOS_USUARIO, 1, USER, PEDIDO.USUARIO_DIGITACAO)
           AND PEDIDO.SEQUENCIAL_REGIAO_VENDA = DECODE(:SEQUENCIAL_REGIAO_VENDA, 0, PEDIDO.SEQUENCIAL_REGIAO_VENDA,
                                                       :SEQUENCIAL_REGIAO_VENDA)
           AND PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL
           AND PEDIDO.DATA_ENTREGA BETWEEN :DATA_INICIAL_FILTRO AND :DATA_FINAL_FILTRO
       ) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO
        OR (SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE ECC WHERE ECC.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA
--@end

--@ load-candidates-carregamento-equipe sql
SELECT /*PRG# 6544*/ X.*
  FROM (SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.FECHADO,
       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO,
       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.USUARIO_DIGITACAO, PEDIDO.SEQUENCIAL_ROMANEIO,
       PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO_SINTEGRA,
       ENT.CPF_CNPJ CGC_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE, ENT.FANTASIA,
       CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       CAT.DESCRICAO DESCRICAO_CATEGORIA, ENT.CEP, ENT.CIDADE, ENT.UF, ENT.BAIRRO,
       DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE,
       NVL2(PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE,
            ENT.ENDERECO || ' - ' || ENT.NUMERO || ' ,' || ENT.CIDADE) LOCAL_ENTREGA,
       TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       (SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND PR.CODIGO_UNIDADE_MEDIDA = 'KG'
                            THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO
                       WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                            THEN DECODE(IT.QUANTIDADE_EXPEDIDO, 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO) * IT.VALOR_UNITARIO
                       ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))
           FROM TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR
          WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
            AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) VALOR_TOTAL,
       NVL(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO, TC.COMPOSICAO,
       NVL(MQ.QTDE, 0) QTDE_MARCHANT
          FROM TORQA_VEN.PEDIDO PEDIDO
          JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
          JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE
          JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
          JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
          JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
          JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
          JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
          JOIN TORQA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN TORQA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
          LEFT JOIN TORQA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO
          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR ON ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
                                                       AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          LEFT JOIN (SELECT M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.ID_EQUIPE_VENDA, COUNT(*) QTDE
                       FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT,
                            TORQA_FIN.CLIENTE MC
                      WHERE MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO
                    AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE
                        AND NVL(M.SITUACAO, 'X') <> 'C' AND M.SEQUENCIAL_ROMANEIO IS NULL
                      GROUP BY M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.ID_EQUIPE_VENDA) MQ
                 ON MQ.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA AND MQ.DATA_EMISSAO = PEDIDO.DATA_EMISSAO AND MQ.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
          LEFT JOIN TORQA_VEN.EQUIPE_VENDA EQP ON EQP.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
           AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL
           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)
           AND PEDIDO.SITUACAO <> 'C'
           AND (:CODIGO_EQUIPE_VENDA = '0' OR EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)
           AND PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL
       ) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO
        OR (SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE ECC WHERE ECC.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA
--@end

--@ load-candidates-carregamento-equipe-data sql
SELECT /*PRG# 6544*/ X.*
  FROM (SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.FECHADO,
       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO,
       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.USUARIO_DIGITACAO, PEDIDO.SEQUENCIAL_ROMANEIO,
       PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO_SINTEGRA,
       ENT.CPF_CNPJ CGC_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE, ENT.FANTASIA,
       CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       CAT.DESCRICAO DESCRICAO_CATEGORIA, ENT.CEP, ENT.CIDADE, ENT.UF, ENT.BAIRRO,
       DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE,
       NVL2(PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE,
            ENT.ENDERECO || ' - ' || ENT.NUMERO || ' ,' || ENT.CIDADE) LOCAL_ENTREGA,
       TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       (SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND PR.CODIGO_UNIDADE_MEDIDA = 'KG'
                            THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO
                       WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                            THEN DECODE(IT.QUANTIDADE_EXPEDIDO, 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO) * IT.VALOR_UNITARIO
                       ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))
           FROM TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR
          WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
            AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) VALOR_TOTAL,
       NVL(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO, TC.COMPOSICAO,
       NVL(MQ.QTDE, 0) QTDE_MARCHANT
          FROM TORQA_VEN.PEDIDO PEDIDO
          JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
          JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE
          JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
          JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
          JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
          JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
          JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
          JOIN TORQA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN TORQA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
          LEFT JOIN TORQA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO
          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR ON ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
                                                       AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          LEFT JOIN (SELECT M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.ID_EQUIPE_VENDA, COUNT(*) QTDE
                       FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT,
                            TORQA_FIN.CLIENTE MC
                      WHERE MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO
                    AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE
                        AND NVL(M.SITUACAO, 'X') <> 'C' AND M.SEQUENCIAL_ROMANEIO IS NULL
                      GROUP BY M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.ID_EQUIPE_VENDA) MQ
                 ON MQ.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA AND MQ.DATA_EMISSAO = PEDIDO.DATA_EMISSAO AND MQ.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
          LEFT JOIN TORQA_VEN.EQUIPE_VENDA EQP ON EQP.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
           AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL
           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)
           AND PEDIDO.SITUACAO <> 'C'
           AND (:CODIGO_EQUIPE_VENDA = '0' OR EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)
           AND PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL
           AND PEDIDO.DATA_ENTREGA BETWEEN :DATA_INICIAL_FILTRO AND :DATA_FINAL_FILTRO
       ) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO
        OR (SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE ECC WHERE ECC.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA
--@end

--@ load-candidates-carregamento-regiao sql
SELECT /*PRG# 6544*/ X.*
  FROM (SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.FECHADO,
       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO,
       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.USUARIO_DIGITACAO, PEDIDO.SEQUENCIAL_ROMANEIO,
       PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO_SINTEGRA,
       ENT.CPF_CNPJ CGC_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE, ENT.FANTASIA,
       CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       CAT.DESCRICAO DESCRICAO_CATEGORIA, ENT.CEP, ENT.CIDADE, ENT.UF, ENT.BAIRRO,
       DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE,
       NVL2(PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE,
            ENT.ENDERECO || ' - ' || ENT.NUMERO || ' ,' || ENT.CIDADE) LOCAL_ENTREGA,
       TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       (SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND PR.CODIGO_UNIDADE_MEDIDA = 'KG'
                            THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO
                       WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                            THEN DECODE(IT.QUANTIDADE_EXPEDIDO, 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO) * IT.VALOR_UNITARIO
                       ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))
           FROM TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR
          WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
            AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) VALOR_TOTAL,
       NVL(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO, TC.COMPOSICAO,
       NVL(MQ.QTDE, 0) QTDE_MARCHANT
          FROM TORQA_VEN.PEDIDO PEDIDO
          JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
          JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE
          JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
          JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
          JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
          JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
          JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
          JOIN TORQA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN TORQA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
          LEFT JOIN TORQA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO
          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR ON ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
                                                       AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          LEFT JOIN (SELECT M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.SEQUENCIAL_REGIAO_VENDA, COUNT(*) QTDE
                       FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT,
                            TORQA_FIN.CLIENTE MC
                      WHERE MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO
                    AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE
                        AND NVL(M.SITUACAO, 'X') <> 'C' AND M.SEQUENCIAL_ROMANEIO IS NULL
                      GROUP BY M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.SEQUENCIAL_REGIAO_VENDA) MQ
                 ON MQ.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA AND MQ.DATA_EMISSAO = PEDIDO.DATA_EMISSAO AND MQ.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA
         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
           AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL
           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)
           AND PEDIDO.SITUACAO <> 'C'
           AND PEDIDO.SEQUENCIAL_REGIAO_VENDA = DECODE(:SEQUENCIAL_REGIAO_VENDA, 0, PEDIDO.SEQUENCIAL_REGIAO_VENDA,
                                                       :SEQUENCIAL_REGIAO_VENDA)
           AND PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL
       ) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO
        OR (SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE ECC WHERE ECC.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA
--@end

--@ load-candidates-carregamento-regiao-data sql
SELECT /*PRG# 6544*/ X.*
  FROM (SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.FECHADO,
       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO,
       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.USUARIO_DIGITACAO, PEDIDO.SEQUENCIAL_ROMANEIO,
       PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO_SINTEGRA,
       ENT.CPF_CNPJ CGC_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE, ENT.FANTASIA,
       CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       CAT.DESCRICAO DESCRICAO_CATEGORIA, ENT.CEP, ENT.CIDADE, ENT.UF, ENT.BAIRRO,
       DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE,
       NVL2(PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE,
            ENT.ENDERECO || ' - ' || ENT.NUMERO || ' ,' || ENT.CIDADE) LOCAL_ENTREGA,
       TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       (SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND PR.CODIGO_UNIDADE_MEDIDA = 'KG'
                            THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO
                       WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                            THEN DECODE(IT.QUANTIDADE_EXPEDIDO, 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO) * IT.VALOR_UNITARIO
                       ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))
           FROM TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR
          WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
            AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) VALOR_TOTAL,
       NVL(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO, TC.COMPOSICAO,
       NVL(MQ.QTDE, 0) QTDE_MARCHANT
          FROM TORQA_VEN.PEDIDO PEDIDO
          JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
          JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE
          JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
          JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
          JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
          JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
          JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
          JOIN TORQA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN TORQA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
          LEFT JOIN TORQA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO
          LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR ON ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
                                                       AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          LEFT JOIN (SELECT M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.SEQUENCIAL_REGIAO_VENDA, COUNT(*) QTDE
                       FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT,
                            TORQA_FIN.CLIENTE MC
                      WHERE MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO
                    AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE
                        AND NVL(M.SITUACAO, 'X') <> 'C' AND M.SEQUENCIAL_ROMANEIO IS NULL
                      GROUP BY M.CODIGO_EMPRESA, M.DATA_EMISSAO, M.SEQUENCIAL_REGIAO_VENDA) MQ
                 ON MQ.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA AND MQ.DATA_EMISSAO = PEDIDO.DATA_EMISSAO AND MQ.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA
         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
           AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL
           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)
           AND PEDIDO.SITUACAO <> 'C'
           AND PEDIDO.SEQUENCIAL_REGIAO_VENDA = DECODE(:SEQUENCIAL_REGIAO_VENDA, 0, PEDIDO.SEQUENCIAL_REGIAO_VENDA,
                                                       :SEQUENCIAL_REGIAO_VENDA)
           AND PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL
           AND PEDIDO.DATA_ENTREGA BETWEEN :DATA_INICIAL_FILTRO AND :DATA_FINAL_FILTRO
       ) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO
        OR (SELECT COUNT(*) FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE ECC WHERE ECC.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA
--@end

--@ load-list-orders-romaneio sql
SELECT /*PRG# 0231*/ X.*,
       COUNT(*) OVER () QUANTIDADE_REGISTROS,
       SUM(X.E_MARCHANT) OVER () MARCHANT,
       SUM(X.ITEM_EXPEDIDO) OVER () QDTE_EXPEDIDO,
       ROW_NUMBER() OVER (ORDER BY DECODE(X.ORDEM_CARREGAMENTO, 0, 9999, X.ORDEM_CARREGAMENTO), X.NUMERO_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.LOCAL_ENTREGA) POSICAO
  FROM (SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.FECHADO,
       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO,
       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.USUARIO_DIGITACAO, PEDIDO.SEQUENCIAL_ROMANEIO,
       PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO_SINTEGRA,
       ENT.CPF_CNPJ CGC_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE, ENT.FANTASIA,
       CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       CAT.DESCRICAO DESCRICAO_CATEGORIA, ENT.CEP, ENT.CIDADE, ENT.UF, ENT.BAIRRO,
       DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE,
       NVL2(PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE,
            ENT.ENDERECO || ' - ' || ENT.NUMERO || ' ,' || ENT.CIDADE) LOCAL_ENTREGA,
       TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       NVL((SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                            THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO
                       WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                            THEN DECODE(IT.QUANTIDADE_EXPEDIDO, 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO) * IT.VALOR_UNITARIO
                       ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))
           FROM TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR
          WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
            AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO), 0) VALOR_TOTAL,
       (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO IL, TORQA_VEN.ITEM_PEDIDO_LOTE L
         WHERE IL.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
           AND L.SEQUENCIAL_ITEM_PEDIDO = IL.SEQUENCIAL_ITEM_PEDIDO) ITEM_EXPEDIDO,
       (SELECT COUNT(*) FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT,
                             TORQA_FIN.CLIENTE MC
         WHERE M.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO AND MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO
                    AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE) E_MARCHANT
          FROM TORQA_VEN.PEDIDO PEDIDO
          JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
          JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
          LEFT JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
          LEFT JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE
          LEFT JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
          LEFT JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
          LEFT JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
          LEFT JOIN TORQA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN TORQA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
         WHERE PEDIDO.SEQUENCIAL_ROMANEIO = :ROMANEIO
           AND PEDIDO.SEQUENCIAL_ROMANEIO > 0
           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA) X
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY DECODE(X.ORDEM_CARREGAMENTO, 0, 9999, X.ORDEM_CARREGAMENTO), X.NUMERO_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.LOCAL_ENTREGA
--@end

--@ load-list-orders-carregamento sql
SELECT /*PRG# 6544*/ X.*,
       COUNT(*) OVER () QUANTIDADE_REGISTROS,
       SUM(X.E_MARCHANT) OVER () MARCHANT,
       X.ITEM_EXPEDIDO QDTE_EXPEDIDO,
       ROW_NUMBER() OVER (ORDER BY X.ORDEM_CARREGAMENTO, X.NUMERO_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA) POSICAO
  FROM (SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,
       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.FECHADO,
       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO,
       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.USUARIO_DIGITACAO, PEDIDO.SEQUENCIAL_ROMANEIO,
       PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SITUACAO_SINTEGRA,
       ENT.CPF_CNPJ CGC_CLIENTE, ENT.NOME RAZAO_SOCIAL_CLIENTE, ENT.FANTASIA,
       CLI.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ENTR.NOME RAZAO_SOCIAL_REPRESENTANTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       CAT.DESCRICAO DESCRICAO_CATEGORIA, ENT.CEP, ENT.CIDADE, ENT.UF, ENT.BAIRRO,
       DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE,
       NVL2(PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE,
            ENT.ENDERECO || ' - ' || ENT.NUMERO || ' ,' || ENT.CIDADE) LOCAL_ENTREGA,
       TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       NVL((SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND PR.CODIGO_UNIDADE_MEDIDA = 'KG'
                            THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO
                       WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                            THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, NVL(IT.QUANTIDADE_EXPEDIDO, 0)) * IT.VALOR_UNITARIO
                       ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))
           FROM TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR
          WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
            AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO), 0) VALOR_TOTAL,
       (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO IL, TORQA_VEN.ITEM_PEDIDO_LOTE L
         WHERE IL.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
           AND L.SEQUENCIAL_ITEM_PEDIDO = IL.SEQUENCIAL_ITEM_PEDIDO) ITEM_EXPEDIDO,
       (SELECT COUNT(*) FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT,
                             TORQA_FIN.CLIENTE MC
         WHERE M.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO AND MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO
                    AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE) E_MARCHANT
          FROM TORQA_VEN.PEDIDO PEDIDO
          JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
          JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
          JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
          LEFT JOIN TORQA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
          LEFT JOIN TORQA_VEN.ENTIDADE ENTR ON ENTR.ID_ENTIDADE = REP.ID_ENTIDADE
          LEFT JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
          LEFT JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
          LEFT JOIN TORQA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
          LEFT JOIN TORQA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN TORQA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
         WHERE PEDIDO.SEQUENCIAL_ROMANEIO = :ROMANEIO
           AND PEDIDO.SEQUENCIAL_ROMANEIO > 0
           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA) X
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.ORDEM_CARREGAMENTO, X.NUMERO_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA
--@end

--@ load-list-weight-romaneio sql
SELECT /*PRG# 0231*/ SUM(TORQA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO)) PESO
  FROM TORQA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND P.SEQUENCIAL_PEDIDO > 0
--@end

--@ load-list-weight-carregamento sql
SELECT /*PRG# 6544*/ SUM(NVL(DECODE(IT.TIPO_UNIDADE_MEDIDA, 'P', IT.QUANTIDADE, PR.PESO_BRUTO * IT.QUANTIDADE), 0)) PESO
  FROM TORQA_VEN.PEDIDO P, TORQA_VEN.ITEM_PEDIDO IT, TORQA_VEN.PRODUTO PR
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
--@end

--@ load-list-filter-by-order sql
select max(1) filtrar_por_pedido from torqa.clausula_in where chave = 2 
--@end

--@ load-list-max-order sql
SELECT /*PRG# 0231*/ NVL(MAX(ORDEM_CARREGAMENTO), 0) ordem_carregamento
  FROM TORQA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio
--@end

--@ load-list-marchant sql
SELECT /*PRG# 0231*/ COUNT(*) QUANTIDADE
  FROM TORQA_VEN.PEDIDO M, TORQA_FIN.REPRESENTANTE MR, TORQA_FIN.TIPO_COMISSAO MT, TORQA_FIN.CLIENTE MC
 WHERE M.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE AND MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO
   AND MT.COMPOSICAO = 'R' AND MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE AND MR.ID_ENTIDADE = MC.ID_ENTIDADE
--@end

--@ load-list-routing sql
SELECT /*PRG# 0231*/ 1 POSSUI_ROTEIRIZACAO,
       MAX(DECODE(PAR.LAYOUT_EXPORTACAO_DADOS, 1, 'Roteirizador', 2, 'Roteirizador Visilog', 3, 'Pathfind')) ROTEIRIZADOR
  FROM TORQA_VEN.PEDIDO P
  JOIN TORQA_VEN.PEDIDO_INTEGRACAO PI ON PI.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  LEFT JOIN TORQA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND NVL(PI.SITUACAO_INTEGRACAO, 'P') IN ('E', 'R')
HAVING COUNT(*) > 0
--@end

--@ load-list-routing-permission sql
SELECT /*PRG# 0231*/ PERMITE_ALTERAR_ROM_INTEGRADO FROM TORQA_RH.FUNCIONARIO WHERE USERNAME = USER
--@end

--@ load-list-reverse-order plsql
DECLARE
  V_ORDEM NUMBER := 0;
BEGIN
  FOR R IN (SELECT SEQUENCIAL_PEDIDO FROM TORQA_VEN.PEDIDO
             WHERE SEQUENCIAL_ROMANEIO = :p_sequencial_romaneio
             ORDER BY ORDEM_CARREGAMENTO DESC) LOOP
    V_ORDEM := V_ORDEM + 1;
    UPDATE TORQA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = V_ORDEM WHERE SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO;
  END LOOP;
END;
--@end

--@ load-list-open-for-user-company sql
SELECT /*PRG# 0231*/ 1 FROM torqa_ven.romaneio WHERE usuario_visto = USER AND expedido = 0 AND codigo_empresa = :CODIGO_EMPRESA
--@end

--@ load-list-open-lookup sql
SELECT /*PRG# 0231*/ SEQUENCIAL_ROMANEIO "Romaneio", DATA "Data" FROM TORQA_VEN.ROMANEIO WHERE USUARIO_VISTO = USER AND EXPEDIDO = 0 AND CODIGO_EMPRESA = 1
--@end

--@ load-list-category-cost-object sql
SELECT /*PRG# 0231*/ CODIGO_OBJETO_CUSTO FROM TORQA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
--@end

--@ load-list-insert sql
INSERT /*PRG# 0231*/ INTO TORQA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,
       SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, CODIGO_OBJETO_CUSTO, CODIGO_MODALIDADE_FRETE)
VALUES (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, SYSDATE, :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA, :USUARIO_VISTO,
        :CODIGO_OBJETO_CUSTO, :CODIGO_MODALIDADE_FRETE)
--@end

--@ load-list-assign-order sql
UPDATE /*PRG# 0231*/ TORQA_VEN.PEDIDO
   SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,
       ORDEM_CARREGAMENTO = NVL(:ORDEM_CARREGAMENTO, ORDEM_CARREGAMENTO),
       USUARIO_INCLUSAO_ROMANEIO = :USUARIO_INCLUSAO_ROMANEIO,
       DATA_INCLUSAO_ROMANEIO = :DATA_INCLUSAO_ROMANEIO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND SEQUENCIAL_ROMANEIO IS NULL
   AND NVL(SITUACAO, 'X') <> 'C'
--@end

--@ load-list-order-number sql
UPDATE /*PRG# 0231*/ TORQA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
--@end

--@ load-list-remove-orders sql
UPDATE /*PRG# 0231*/ TORQA_VEN.PEDIDO PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0
 WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 0)
   AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND NVL(SITUACAO, 'X') <> 'F'
   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO IL, TORQA_VEN.ITEM_PEDIDO_LOTE L
                    WHERE IL.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
                      AND L.SEQUENCIAL_ITEM_PEDIDO = IL.SEQUENCIAL_ITEM_PEDIDO)
--@end

--@ load-list-delete-empty sql
DELETE /*PRG# 0231*/ FROM TORQA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND R.USUARIO_VISTO = USER
   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)
   AND NOT EXISTS (SELECT 1 FROM torqa_ven.item_romaneio I WHERE I.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)
--@end

--@ load-list-cost-object-differs sql
SELECT /*PRG# 0231*/ P.SEQUENCIAL_PEDIDO
  FROM TORQA_VEN.PEDIDO P, TORQA_VEN.CATEGORIA_PEDIDO C, TORQA_VEN.ROMANEIO R
 WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = :CHAVE)
   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND NVL(C.CODIGO_OBJETO_CUSTO, 0) <> NVL(R.CODIGO_OBJETO_CUSTO, 0)
 ORDER BY P.SEQUENCIAL_PEDIDO
--@end

--@ load-list-delivery-order sql
SELECT /*PRG# 0231*/ NVL(utiliza_ordem_entrega, 0) utiliza_ordem_entrega FROM TORQA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ load-list-release sql
UPDATE /*PRG# 0231*/ TORQA_VEN.ROMANEIO SET EXPEDIDO = 1, OBSERVACOES = :OBSERVACOES WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
--@end

--@ load-list-move-up plsql
BEGIN TORQA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO); COMMIT; END;
--@end

--@ load-list-move-down plsql
BEGIN TORQA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO); COMMIT; END;
--@end

--@ load-list-choice-team sql
SELECT DISTINCT /*PRG# 0274*/ R.SEQUENCIAL_ROMANEIO "Romaneio", R.DATA "Data", E.DESCRICAO "Equipe de Venda"
  FROM TORQA_VEN.ROMANEIO R, TORQA_VEN.PEDIDO P, TORQA_VEN.EQUIPE_VENDA E, TORQA_VEN.EQUIPE_VENDA_USUARIO EU
 WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND E.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
   AND EU.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
   AND EU.USERNAME = R.USUARIO_VISTO
   AND R.NUMERO_LACRE IS NULL
   AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90
   AND R.CODIGO_EMPRESA = 1
--@end

--@ load-list-choice-region sql
SELECT DISTINCT /*PRG# 0274*/ R.SEQUENCIAL_ROMANEIO "Romaneio", R.DATA "Data", RV.NOME "Região de Venda"
  FROM TORQA_VEN.ROMANEIO R, TORQA_FIN.REGIAO_VENDA RV, TORQA_FIN.REGIAO_USUARIO RU
 WHERE RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA
   AND RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA
   AND RU.USUARIO = R.USUARIO_VISTO
   AND R.NUMERO_LACRE IS NULL
   AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90
   AND R.CODIGO_EMPRESA = 1
--@end

--@ load-list-choice-confirm-team sql
SELECT * FROM (SELECT DISTINCT /*PRG# 0274*/ R.SEQUENCIAL_ROMANEIO "Romaneio", R.DATA "Data", E.DESCRICAO "Equipe de Venda"
  FROM TORQA_VEN.ROMANEIO R, TORQA_VEN.PEDIDO P, TORQA_VEN.EQUIPE_VENDA E, TORQA_VEN.EQUIPE_VENDA_USUARIO EU
 WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND E.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
   AND EU.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
   AND EU.USERNAME = R.USUARIO_VISTO
   AND R.NUMERO_LACRE IS NULL
   AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90
   AND R.CODIGO_EMPRESA = 1) WHERE "Romaneio" = :SEQUENCIAL_ROMANEIO
--@end

--@ load-list-choice-confirm-region sql
SELECT * FROM (SELECT DISTINCT /*PRG# 0274*/ R.SEQUENCIAL_ROMANEIO "Romaneio", R.DATA "Data", RV.NOME "Região de Venda"
  FROM TORQA_VEN.ROMANEIO R, TORQA_FIN.REGIAO_VENDA RV, TORQA_FIN.REGIAO_USUARIO RU
 WHERE RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA
   AND RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA
   AND RU.USUARIO = R.USUARIO_VISTO
   AND R.NUMERO_LACRE IS NULL
   AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90
   AND R.CODIGO_EMPRESA = 1) WHERE "Romaneio" = :SEQUENCIAL_ROMANEIO
--@end

--@ load-list-permission sql
SELECT PERMITE_GERAR_ROM_TELA_PEDIDO     FROM TORQA_RH.FUNCIONARIO   WHERE USERNAME = USER 
--@end

--@ load-list-overdue-customer sql
SELECT /*PRG# 0263*/ * FROM (
SELECT T.CODIGO_CLIENTE, C.RAZAO_SOCIAL, T.NUMERO_TITULO TITULO, T.DATA_VENCIMENTO VENCIMENTO, T.VALOR
  FROM TORQA_FIN.TITULO_RECEBER T, TORQA_FIN.CLIENTE C, TORQA_FIN.ESPECIE_COBRANCA E, TORQA_VEN.PARAMETROS PAR
 WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
   AND E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
   AND E.TIPO IN ('CO', 'CA')
   AND T.DATA_BAIXA IS NULL
   AND T.DATA_VENCIMENTO < TRUNC(SYSDATE)
   AND T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA
   AND T.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND PAR.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND PAR.VALIDA_CLIENTE_DEV_ROMANEIO = 1
UNION ALL
SELECT CH.CODIGO_CLIENTE, C.RAZAO_SOCIAL, TO_CHAR(CH.NUMERO_CHEQUE) TITULO, CH.DATA_VENCIMENTO VENCIMENTO, CH.VALOR
  FROM TORQA_FIN.CHEQUE_PRE CH, TORQA_FIN.MOVIMENTO_CHEQUE_PRE M, TORQA_FIN.MOTIVO_DEVOLUCAO MD,
       TORQA_FIN.CLIENTE C, TORQA_VEN.PARAMETROS PAR
 WHERE M.ID_CHEQUE_PRE = CH.ID_CHEQUE_PRE
   AND M.TIPO = '2'
   AND MD.ID_MOTIVO_DEVOLUCAO = M.ID_MOTIVO_DEVOLUCAO
   AND C.CODIGO_CLIENTE = CH.CODIGO_CLIENTE
   AND CH.DATA_BAIXA IS NULL
   AND CH.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA
   AND CH.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND PAR.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND PAR.VALIDA_CLIENTE_DEV_ROMANEIO = 1)
 ORDER BY VENCIMENTO
--@end

--@ shipping-check-sum sql
SELECT /*PRG #9001*/ SUM(NVL(CAT.CONSULTA_SIT_CLIENTE_SEFAZ, 1)) TOTAL
  FROM TORQA_VEN.PEDIDO P, TORQA_VEN.CATEGORIA_PEDIDO CAT
 WHERE CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
--@end

--@ shipping-check-rows sql
SELECT /*PRG #9001*/ X.*, COUNT(*) OVER () TOTAL
  FROM (SELECT P.SEQUENCIAL_PEDIDO, 1 TIPO_CONSULTA, P.CODIGO_EMPRESA, C.CODIGO_CLIENTE, C.CGC, C.UF,
               RPAD(NVL(C.NOME_FANTAZIA, ' '), 22) NOME_FANTASIA, C.TIPO_PESSOA
          FROM TORQA_FIN.CLIENTE C, TORQA_VEN.PEDIDO P, TORQA_VEN.CATEGORIA_PEDIDO CAT, TORQA_VEN.ROMANEIO R
         WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
           AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
           AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
           AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
           AND (NVL(R.LOCAL_EXPEDICAO, 'X') <> 'M' OR P.LOCAL_EXPEDICAO = 'L')
           AND NVL(CAT.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1
        UNION ALL
        SELECT P.SEQUENCIAL_PEDIDO, 2 TIPO_CONSULTA, P.CODIGO_EMPRESA, C.CODIGO_CLIENTE, C.CGC, C.UF,
               RPAD(NVL(C.NOME_FANTAZIA, ' '), 22) NOME_FANTASIA, C.TIPO_PESSOA
          FROM TORQA_FIN.CLIENTE C, TORQA_VEN.PEDIDO P, TORQA_VEN.CATEGORIA_PEDIDO CAT, TORQA_VEN.ROMANEIO R
         WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE_REMESSA
           AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
           AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
           AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
           AND (NVL(R.LOCAL_EXPEDICAO, 'X') <> 'M' OR P.LOCAL_EXPEDICAO = 'L')
           AND NVL(CAT.GERAR_NOTA_REMESSA, 0) = 1) X
 ORDER BY X.SEQUENCIAL_PEDIDO, X.TIPO_CONSULTA
--@end

--@ shipping-check-last-block sql
SELECT /*PRG #9001*/ TIPO FROM TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC
--@end

--@ shipping-check-order-situation sql
UPDATE /*PRG #9001*/ TORQA_VEN.PEDIDO
   SET SITUACAO_SEFAZ_EXPEDICAO = DECODE(:TIPO_CONSULTA, 1, :SITUACAO, SITUACAO_SEFAZ_EXPEDICAO),
       SITUACAO_SEFAZ_REMESSA = DECODE(:TIPO_CONSULTA, 2, :SITUACAO, SITUACAO_SEFAZ_REMESSA)
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ shipping-check-release-permission sql
SELECT /*PRG #9001*/ libera_pedido_sem_sintegra FROM TORQA_RH.FUNCIONARIO WHERE username = :USUARIO
--@end

--@ shipping-login-user sql
SELECT USER, UID FROM DUAL
--@end

-- The order printouts (module/orders/list/PedidoImpressaoSql.cpp).

--@ order-print-orders sql
--@bind :CONSULTA float 0
--@bind :SOMENTE_AGUARDANDO_LIBERACAO float 0
--@bind :REGIAO_VENDA float 0
--@bind :CODIGO_EQUIPE_VENDA float 0
--@bind :DATA date 16/03/2024
--@bind :DATA_FINAL date 16/03/2024
SELECT /*PRG# 0263*/ L.SEQUENCIAL_PEDIDO, L.NUMERO_PEDIDO, L.CODIGO_EMPRESA, L.CODIGO_CLIENTE,
       L.DATA_EMISSAO, L.DATA_ENTREGA, L.DATA_FATURAMENTO, L.SITUACAO_PED, L.NOME_CLIENTE, L.CGC_CLIENTE,
       L.CLIENTE_CIDADE, L.CLIENTE_UF, L.CLIENTE_CEP, L.ORDEM_CARREGAMENTO, L.SEQUENCIAL_ROMANEIO,
       L.USUARIO_DIGITACAO, L.NOME_FANTASIA_REPRESENTANTE, L.MODELO_IMPRESSAO_PEDIDO, L.SEQUENCIAL_CATEGORIA_PEDIDO,
       L.TIPO_FRETE, L.VALOR_FRETE, L.SELECIONA, NVL(P.IMPRESSO, 0) IMPRESSO,
       L.CODIGO_EMPRESA || ' - ' || EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       EMP.CGC CNPJ_EMPRESA,
       ENT.TELEFONE FONE_CLIENTE,
       ENT.ENDERECO || ', ' || ENT.NUMERO CLIENTE_ENDERECO_NUMERO,
       ENT.BAIRRO CLIENTE_BAIRRO,
       ENT.ENDERECO || ' - ' || ENT.NUMERO || ' - ' || ENT.BAIRRO ENDERECO_CLIENTE,
       TP.NUMERO_TABELA || ' - ' || TP.DESCRICAO
         || DECODE(CFG.CODIGO_PAIS_EMPRESA, '5860', ' - ' || IND.DESCRICAO) DESCRICAO_TABELA_PRECO,
       CP.CODIGO_CONDICAO_PAGAMENTO || ' - ' || CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       CP.DESCRICAO CONDICAO_PAGAMENTO,
       L.CODIGO_ENTIDADE_REPRESENTANTE || ' - ' || L.RAZAO_SOCIAL_REPRESENTANTE RAZAO_SOCIAL_REPRESENTANTE,
       ESP.ID_ESPECIE_COBRANCA || ' - ' || ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       ESP.DESCRICAO ESPECIE_COBRANCA,
       L.SEQUENCIAL_CATEGORIA_PEDIDO || ' - ' || L.DESCRICAO_CATEGORIA DESCRICAO_CATEGORIA,
       LTRIM(DECODE(TRIM(P.OBSERVACAO), NULL, NULL, 'PEDIDO: ' || P.OBSERVACAO)
             || DECODE(TRIM(P.OBSERVACAO_EXPEDICAO), NULL, NULL,
                       CHR(13) || CHR(13) || 'EXPEDIÇÃO: ' || P.OBSERVACAO_EXPEDICAO)
             || DECODE(TRIM(P.OBSERVACAO_NOTA), NULL, NULL,
                       CHR(13) || CHR(13) || 'FATURAMENTO: ' || P.OBSERVACAO_NOTA), CHR(13)) observacoes_concatenadas,
       (SELECT SUM(ROUND(TORQA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(IT.EXPEDIDO, IT.TIPO_UNIDADE_MEDIDA,
                 IT.QUANTIDADE_PESO, IT.VALOR_UNITARIO, IT.QUANTIDADE_EXPEDIDO, IT.QUANTIDADE, IT.PESO_MEDIO_ESTOQUE,
                 PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO, CFG.CODIGO_PAIS_EMPRESA,
                 TP.CODIGO_INDICE, CFG.MOEDA_ESTRANGEIRA1, 2), 2))
          FROM TORQA_VEN.ITEM_PEDIDO IT
          JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
         WHERE IT.SEQUENCIAL_PEDIDO = L.SEQUENCIAL_PEDIDO) VALOR_TOTAL
  FROM (SELECT /*PRG# 0263*/ *
  FROM (SELECT S.*,
               SUM(S.VALOR_TOTAL * S.QTD_PEDIDOS) OVER () VALOR_TOTAL_GERAL,
               SUM(S.PESO * S.QTD_PEDIDOS) OVER () TOTAL_PESO,
               SUM(S.QTD_PEDIDOS) OVER () TOTAL_PEDIDO,
               S.PESO * S.QTD_PEDIDOS RODAPE_PESO,
               S.TOTAL_DESCONTOS * S.QTD_PEDIDOS RODAPE_DESCONTOS,
               S.VALOR_TOTAL * S.QTD_PEDIDOS RODAPE_VALOR
          FROM (SELECT A.*,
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
                               NVL(ITENS.VALOR_ITENS, 0) VALOR_TOTAL,
                               NVL(ITENS.VALOR_ITENS, 0) VALOR_TOTAL_GRID,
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
                               NULL TABELA_CLIENTE, CLI.CGC_MATRIZ, CLI.UF,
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
                               NVL(ITENS.QUANTIA_ITENS, 0) QUANTIA_ITENS,
                               NVL(ITENS.COUNT_EXPEDIDO, 0) COUNT_EXPEDIDO,
                               NVL(ITENS.QUANTIDADE_PESO, 0) QUANTIDADE_PESO,
                               NVL(ITENS.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO,
                               NVL(ITENS.MODO_EMBARQUE, 0) MODO_EMBARQUE,
                               (SELECT COUNT(*) FROM TORQA_MAT.NOTA_SAIDA NS
                                 WHERE NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO) NOTA_SAIDA,
                               NULL MODELO_NF,
                               DECODE(B.SITUACAO_NFE, NULL, NULL, 'G', 'Gerada', 'I', 'Autorizada', 'C', 'Cancelada',
                                      'R', 'Denegada', 'Divergente') SITUACAO_NF,
                               NVL(ITENS.PESO, 0) PESO,
                               NVL(B.QUANTIDADE_PREVISTA, 0) - NVL(ITENS.FATOR_ITENS, 0) RESTANTE_MIX_PRODUTO,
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
                                               NF.SITUACAO SITUACAO_NFE, ROMANEIO.NUMERO_LACRE NUMERO_LACRE, ROMANEIO.EXPEDIDO ROM_EXPEDIDO,
                                               FUNC.PERMITE_LIBERAR_PRECO_VENDA PERMITE_LIBERAR_PRECO_VENDA,
                                               '' CODIGO_EQUIPE_VENDA, '' DESCRICAO_EQUIPE_VENDA
                                          FROM TORQA_VEN.PEDIDO PEDIDO
                                          JOIN TORQA_RH.FUNCIONARIO FUNC ON FUNC.USERNAME = USER
                                          LEFT JOIN TORQA_MAT.NOTA_SAIDA NOTA ON NOTA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
                                          LEFT JOIN TORQA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NOTA.ID_NOTA_FISCAL
                                          LEFT JOIN TORQA_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO
                                         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
                                           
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
                                            AND EXISTS (SELECT 1 FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) 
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
                                               NF.SITUACAO SITUACAO_NFE, ROMANEIO.NUMERO_LACRE NUMERO_LACRE, ROMANEIO.EXPEDIDO ROM_EXPEDIDO,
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
                                           
                                           AND (:CONSULTA = 1 OR NOT EXISTS (SELECT 1 FROM TORQA_VEN.CONTAINER CT
                                                                              WHERE CT.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO))
                                           AND (NVL(EQU.VISUALIZA_PEDIDO_EQUIPE, 0) = 1 OR PEDIDO.USUARIO_DIGITACAO = USER)
                                           /*FILTRO_DATA*/
                                            AND EXISTS (SELECT 1 FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) 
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
                          LEFT JOIN (SELECT IT.SEQUENCIAL_PEDIDO,
                                            COUNT(*) QUANTIA_ITENS,
                                            SUM(CASE WHEN IT.EXPEDIDO = 1 THEN 1 ELSE 0 END) COUNT_EXPEDIDO,
                                            SUM(NVL(IT.QUANTIDADE_PESO, 0)) QUANTIDADE_PESO,
                                            SUM(NVL(IT.QUANTIDADE_EXPEDIDO, 0)) QUANTIDADE_EXPEDIDO,
                                            SUM(CASE WHEN IT.MODO_EMBARQUE = 'B' THEN 1 ELSE 0 END) MODO_EMBARQUE,
                                            SUM(TORQA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(IT.EXPEDIDO,
                                                  IT.TIPO_UNIDADE_MEDIDA, IT.QUANTIDADE_PESO, IT.VALOR_UNITARIO,
                                                  IT.QUANTIDADE_EXPEDIDO, IT.QUANTIDADE, IT.PESO_MEDIO_ESTOQUE,
                                                  PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO,
                                                  CFG2.CODIGO_PAIS_EMPRESA, TP2.CODIGO_INDICE, CFG2.MOEDA_ESTRANGEIRA1,
                                                  2)) VALOR_ITENS,
                                            SUM(CASE WHEN IT.EXPEDIDO = 1 AND IT.QUANTIDADE_PESO > 0 THEN IT.QUANTIDADE_PESO
                                                     WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                                                     THEN IT.QUANTIDADE * NVL(NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)
                                                     ELSE IT.QUANTIDADE END) PESO,
                                            SUM(TORQA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(P2.SEQUENCIAL_TABELA_PRECO,
                                                  IT.SEQUENCIAL_PRODUTO,
                                                  CASE WHEN IT.EXPEDIDO = 1
                                                       THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE,
                                                                   IT.QUANTIDADE_EXPEDIDO)
                                                       WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE
                                                       ELSE IT.QUANTIDADE
                                                            / NULLIF(DECODE(NVL(IT.PESO_MEDIO_ESTOQUE, 0), 0, PR.PESO_LIQUIDO,
                                                                            IT.PESO_MEDIO_ESTOQUE), 0) END)) FATOR_ITENS
                                       FROM TORQA_VEN.ITEM_PEDIDO IT
                                       JOIN TORQA_VEN.PEDIDO P2 ON P2.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO
                                       JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                                       LEFT JOIN TORQA_VEN.TABELA_PRECO TP2
                                              ON TP2.SEQUENCIAL_TABELA_PRECO = P2.SEQUENCIAL_TABELA_PRECO
                                       LEFT JOIN TORQA.CONFIG_TORQA CFG2 ON 1 = 1
                                      WHERE P2.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2)
                                      GROUP BY IT.SEQUENCIAL_PEDIDO) ITENS
                                 ON ITENS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
                       ) A
               ) S
         WHERE (:SOMENTE_AGUARDANDO_LIBERACAO = 0 OR S.QTDE_AGUARDANDO_LIBERACAO > 0)
         /*FILTRO*/
         /*FILTRO_SITUACAO*/
       ) LISTA
) L
  JOIN TORQA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = L.SEQUENCIAL_PEDIDO
  LEFT JOIN TORQA.CONFIG_TORQA CFG ON 1 = 1
  LEFT JOIN TORQA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = L.CODIGO_EMPRESA
  LEFT JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = L.CODIGO_CLIENTE
  LEFT JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
  LEFT JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO
  LEFT JOIN TORQA_FIN.INDICE IND ON IND.CODIGO_INDICE = TP.CODIGO_INDICE
  LEFT JOIN TORQA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
  LEFT JOIN TORQA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
 WHERE L.SELECIONA = 0
   AND L.QTD_PEDIDOS = 1
 ORDER BY L.SEQUENCIAL_PEDIDO
--@end

--@ order-print-items sql
--@bind :sequencial_pedido float 1
SELECT /*PRG# 0263*/ C.*, C.VALOR_TOTAL + C.VALOR_IPI + C.RATEIO_FRETE TOTAL_ITEM
  FROM (SELECT R.*,
               CASE WHEN R.ALIQ_IPI <> 0
                    THEN ROUND(R.VALOR_TOTAL * R.ALIQ_IPI / 100
                               + DECODE(R.TIPO_FRETE, 'C', R.RATEIO_FRETE * R.ALIQ_IPI / 100, 0), 2)
                    ELSE 0 END VALOR_IPI
          FROM (SELECT W.*,
                       CASE WHEN W.TIPO_FRETE = 'C'
                            THEN NVL(ROUND(W.VALOR_FRETE * W.VALOR_TOTAL / NULLIF(W.TOTAL_ITEM_GERAL, 0), 2), 0)
                            ELSE 0 END RATEIO_FRETE
                  FROM (SELECT B.*,
                               SUM(B.VALOR_TOTAL) OVER (PARTITION BY B.SEQUENCIAL_PEDIDO) TOTAL_ITEM_GERAL,
                               MAX(B.CASAS_DECIMAIS) OVER (PARTITION BY B.SEQUENCIAL_PEDIDO) QTDE_DECIMAL
  FROM (SELECT IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PEDIDO, IT.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO,
               PR.DESCRICAO NOME, PR.CODIGO_PRODUTO || ' ' || PR.DESCRICAO COD_NOME_PRODUTO,
               IT.TIPO_UNIDADE_MEDIDA, IT.EXPEDIDO, NVL(IT.QUANTIDADE, 0) QUANTIDADE, IT.VALOR_UNITARIO,
               CASE WHEN NVL(IT.EXPEDIDO, 0) = 0 AND PR.CODIGO_UNIDADE_PESO = 'KG'
                    THEN ROUND(DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', PR.PESO_LIQUIDO * IT.QUANTIDADE, IT.QUANTIDADE)
                               * IT.VALOR_UNITARIO, 2)
                    ELSE ROUND(TORQA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(IT.EXPEDIDO, IT.TIPO_UNIDADE_MEDIDA,
                           IT.QUANTIDADE_PESO, IT.VALOR_UNITARIO, IT.QUANTIDADE_EXPEDIDO, IT.QUANTIDADE,
                           IT.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO,
                           CFG.CODIGO_PAIS_EMPRESA, TP.CODIGO_INDICE, CFG.MOEDA_ESTRANGEIRA1, 2), 2) END VALOR_TOTAL,
               DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', PR.PESO_LIQUIDO * IT.QUANTIDADE, IT.QUANTIDADE) PESO_LIQUIDO,
               DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', PR.PESO_BRUTO * IT.QUANTIDADE,
                      NVL(IT.QUANTIDADE_PESO_BRUTO, IT.QUANTIDADE)) PESO_BRUTO,
               CASE WHEN NVL(IT.TIPO_UNIDADE_MEDIDA, 'K') <> 'U' THEN NVL(PR.CODIGO_UNIDADE_PESO, 'KG')
                    WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 'PC'
                    ELSE 'CX' END TIPO_UNIDADE_MEDIDA_PRODUTO,
               CASE WHEN IT.VALOR_UNITARIO IS NULL OR ROUND(IT.VALOR_UNITARIO, 0) = IT.VALOR_UNITARIO THEN 0
                    WHEN ROUND(IT.VALOR_UNITARIO, 1) = IT.VALOR_UNITARIO THEN 1
                    WHEN ROUND(IT.VALOR_UNITARIO, 2) = IT.VALOR_UNITARIO THEN 2
                    WHEN ROUND(IT.VALOR_UNITARIO, 3) = IT.VALOR_UNITARIO THEN 3
                    ELSE 4 END CASAS_DECIMAIS,
               NVL(ICMS.ALIQUOTA, 0) ALIQ_ICMS,
               DECODE(ICMS.REGRAS, NULL, '*', NULL) PROBLEMA_CADASTRAL,
               CASE WHEN NVL(CFG.RECUPERA_IPI, 0) = 1 AND NVL(EMP.INCIDE_IPI, 0) = 1 THEN NVL(CF.ALIQUOTA_IPI, 0)
                    ELSE 0 END ALIQ_IPI,
               P.TIPO_FRETE, NVL(P.VALOR_FRETE, 0) VALOR_FRETE
          FROM TORQA_VEN.ITEM_PEDIDO IT
          JOIN TORQA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO
          JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
          LEFT JOIN TORQA.CONFIG_TORQA CFG ON 1 = 1
          LEFT JOIN TORQA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = P.CODIGO_EMPRESA
          LEFT JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO
          LEFT JOIN TORQA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PR.ID_CLASSIFICACAO_FISCAL
          LEFT JOIN TORQA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = P.CODIGO_CLIENTE
          LEFT JOIN TORQA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
          LEFT JOIN TORQA_MAT.ESTADO EST ON EST.UF = ENT.UF
          LEFT JOIN (SELECT IG.SEQUENCIAL_GRUPO_ICMS, IG.SEQUENCIAL_CATEGORIA_PEDIDO, IG.DESTINO,
                            MAX(IG.ALIQUOTA) ALIQUOTA, COUNT(*) REGRAS
                       FROM TORQA_VEN.ITEM_GRUPO_ICMS IG
                      GROUP BY IG.SEQUENCIAL_GRUPO_ICMS, IG.SEQUENCIAL_CATEGORIA_PEDIDO, IG.DESTINO) ICMS
                 ON ICMS.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
                AND ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
                AND ICMS.DESTINO = EST.CODIGO_REGIAO_UF
         WHERE IT.SEQUENCIAL_PEDIDO = :sequencial_pedido) B) W) R) C
 ORDER BY C.SEQUENCIAL_ITEM_PEDIDO
--@end

--@ order-print-mark sql
--@bind :SOMENTE_NAO_IMPRESSOS float 1
UPDATE /*PRG# 0263*/ TORQA_VEN.PEDIDO
   SET IMPRESSO = 1
 WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2)
   AND (:SOMENTE_NAO_IMPRESSOS = 0 OR NVL(IMPRESSO, 0) = 0)
--@end

-- The stock-balance screen (module/orders/list/PedidoConsultaSaldoSql.cpp).

--@ stock-balance-region sql
--@bind :CODIGO_EMPRESA float 1
--@bind :DATA date 16/03/2024
--@bind :REGIAO_VENDA float 1
SELECT /*PRG# 0263*/ USER USUARIO, DV.DATA,
       TO_CHAR(DR.SEQUENCIAL_REGIAO_VENDA, '000') ||' - '|| R.NOME REGIAO_VENDA,
       SUBSTR(LPAD(P.CODIGO_PRODUTO, 6, '0') || '-' || SUBSTR(P.DESCRICAO, 1, 200), 1, 210) DESCRICAO_PRODUTO,
       NVL(DR.QUANTIDADE_INICIAL, 0) + NVL(DR.QUANTIDADE_REALOCADA, 0) ESTOQUE,
       NVL(DR.VENDIDO, 0) VENDIDOS,
       NVL(DR.QUANTIDADE_INICIAL, 0) + NVL(DR.QUANTIDADE_REALOCADA, 0) - NVL(DR.VENDIDO, 0) DISPONIVEL
  FROM TORQA_VEN.DISPONIBILIDADE_VENDA DV,
       TORQA_VEN.DISPONIBILIDADE_PRODUTO DP,
       TORQA_VEN.DISPONIBILIDADE_REGIAO DR,
       TORQA_VEN.PRODUTO P,
       TORQA_FIN.REGIAO_VENDA R
 WHERE DV.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND DV.DATA = :DATA
   AND DP.ID_DISPONIBILIDADE_VENDA = DV.ID_DISPONIBILIDADE_VENDA
   AND DR.ID_DISPONIBILIDADE_PRODUTO = DP.ID_DISPONIBILIDADE_PRODUTO
   AND DR.QUANTIDADE_INICIAL > 0
   AND P.SEQUENCIAL_PRODUTO = DP.SEQUENCIAL_PRODUTO
   AND R.SEQUENCIAL_REGIAO_VENDA = DR.SEQUENCIAL_REGIAO_VENDA
   AND DR.SEQUENCIAL_REGIAO_VENDA = :REGIAO_VENDA
 ORDER BY DESCRICAO_PRODUTO
--@end

--@ stock-balance-team sql
--@bind :CODIGO_EMPRESA float 1
--@bind :DATA date 16/03/2024
--@bind :CODIGO_EQUIPE_VENDA text 1
SELECT /*PRG# 0263*/ USER USUARIO, DV.DATA,
       E.CODIGO_EQUIPE_VENDA||' - '|| E.DESCRICAO EQUIPE_VENDA,
       SUBSTR(LPAD(P.CODIGO_PRODUTO, 6, '0') || '-' || SUBSTR(P.DESCRICAO, 1, 200), 1, 210) DESCRICAO_PRODUTO,
       NVL(DE.QUANTIDADE_INICIAL, 0) + NVL(DE.QUANTIDADE_REALOCADA, 0) ESTOQUE,
       NVL(DE.VENDIDO, 0) VENDIDOS,
       NVL(DE.QUANTIDADE_INICIAL, 0) + NVL(DE.QUANTIDADE_REALOCADA, 0) - NVL(DE.VENDIDO, 0) DISPONIVEL
  FROM TORQA_VEN.DISPONIBILIDADE_VENDA DV,
       TORQA_VEN.DISPONIBILIDADE_PRODUTO DP,
       TORQA_VEN.DISPONIBILIDADE_EQUIPE_VENDA DE,
       TORQA_VEN.PRODUTO P,
       TORQA_VEN.EQUIPE_VENDA E
 WHERE DV.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND DV.DATA = :DATA
   AND DP.ID_DISPONIBILIDADE_VENDA = DV.ID_DISPONIBILIDADE_VENDA
   AND DE.ID_DISPONIBILIDADE_PRODUTO = DP.ID_DISPONIBILIDADE_PRODUTO
   AND DE.QUANTIDADE_INICIAL > 0
   AND P.SEQUENCIAL_PRODUTO = DP.SEQUENCIAL_PRODUTO
   AND E.ID_EQUIPE_VENDA = DE.ID_EQUIPE_VENDA
   AND E.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA
 ORDER BY DESCRICAO_PRODUTO
--@end

--@ load-list-listed-orders sql
--@bind :CHAVE float 2
--@bind :NUMEROS numbers 1 2 3
INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) SELECT :CHAVE, COLUMN_VALUE FROM TABLE(:NUMEROS)
--@end

-- The order detail (module/orders/editor/DetalheSql.cpp).

--@ order-detail-items sql
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :V_INDICE_DOLAR float 0
SELECT Q.*,
       SUM(DECODE(Q.ROTULO, 'CANCELADO', 0, Q.VALOR_TOTAL)) OVER () VALOR_TOTAL_GERAL_PEDIDO,
       SUM(DECODE(Q.ROTULO, 'CANCELADO', 0, Q.QUANTIDADE_ITEM_FATOR)) OVER () TOTAL_QUANTIDADE_ITEM,
       ROW_NUMBER() OVER (ORDER BY Q.SEQUENCIAL_ITEM_PEDIDO) - 1 NUM_LINHA
  FROM (SELECT /*PRG#270*/ I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO,
               ROUND(I.QUANTIDADE, 3) QUANTIDADE, ROUND(I.QUANTIDADE_ORIGINAL, 3) QUANTIDADE_ORIGINAL,
               I.VALOR_UNITARIO, I.VALOR_UNITARIO_TABELA, I.VALOR_UNITARIO_MINIMO, I.ACRESCIMO_FINANCEIRO, I.DESCONTO,
               DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'KG') TIPO_UNIDADE_MEDIDA,
               DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UNIDADE', 'QUILOS') DESC_UNIDADE,
               I.DATA_VALIDADE, I.MODO_EMBARQUE, I.PRECO_CUSTO, I.EXPEDIDO EXPEDIDO_ITEM,
               (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO_LOTE L
                 WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) EXPEDIDO,
               I.PESO_MINIMO_EXPEDICAO, I.COMISSAO, I.PERMITE_CARREGAR_PRODUCAO_DIA,
               DECODE(I.PERMITE_CARREGAR_PRODUCAO_DIA, 1, 'Sim', 'Não') SITUACAO_PERMITE_CARREGAR,
               DECODE(NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA), 'KG', PR.PESO_LIQUIDO,
                      PR.PESO_LIQUIDO / NULLIF(PR.QUANTIDADE_EMBALAGEM, 0)) PESO_BRUTO,
               I.SEQUENCIAL_PRODUTO_FATURAMENTO, I.UNIDADE_MEDIDA_FATURAMENTO, I.QUANTIDADE_FATURAMENTO,
               I.VALOR_UNITARIO_FATURAMENTO,
               NVL(I.QUANTIDADE_FATURAMENTO, 0) * NVL(I.VALOR_UNITARIO_FATURAMENTO, 0) VALOR_TOTAL_FATURAMENTO,
               I.DESATIVAR_CONTRATO, I.ID_ORDEM_VENDA, I.LIMITE_CREDITO_CLIENTE, I.ID_DESTINO_ABATE,
               I.QUANTIDADE_PESO_BRUTO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO, I.PESO_MINIMO_NEGOCIADO,
               I.CODIGO_ITEM_PEDIDO_CLIENTE, I.CODIGO_PRODUTO_CLIENTE, I.QUANTIDADE_AUXILIAR, I.OBSERVACAO,
               I.PESO_MEDIO_ESTOQUE, I.NUMERO_DRAWNBACK, NVL(I.ID_CAMPANHA_FIFO, 0) ID_CAMPANHA_FIFO,
               (SELECT PF.CODIGO_PRODUTO FROM TORQA_VEN.PRODUTO PF
                 WHERE PF.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO_FATURAMENTO) CODIGO_PRODUTO_FATURAMENTO,
               (SELECT PF.DESCRICAO FROM TORQA_VEN.PRODUTO PF
                 WHERE PF.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO_FATURAMENTO) NOME_PRODUTO_FATURAMENTO,
               (SELECT CF.DESCRICAO FROM TORQA_VEN.CAMPANHA_FIFO CF
                 WHERE CF.ID_CAMPANHA_FIFO = I.ID_CAMPANHA_FIFO) DESCRICAO_CAMPANHA,
               (SELECT OV.DESCRICAO FROM TORQA_VEN.ORDEM_VENDA OV WHERE OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA) DESC_ORDEM_VENDA,
               (SELECT DA.DESCRICAO FROM TORQA_PEC.DESTINO_ABATE DA
                 WHERE DA.ID_DESTINO_ABATE = I.ID_DESTINO_ABATE) DESCRICAO_DESTINO_ABATE,
               (SELECT UF.DESCRICAO FROM TORQA_MAT.UNIDADE_MEDIDA UF
                 WHERE UF.CODIGO_UNIDADE_MEDIDA = I.UNIDADE_MEDIDA_FATURAMENTO) DESC_UNIDADE_MEDIDA_FAT,
               (SELECT UP.DESC_UNIDADE_PRODUTO FROM TORQA_MAT.UNIDADE_MEDIDA UP
                 WHERE UP.CODIGO_UNIDADE_MEDIDA = PR.CODIGO_UNIDADE_MEDIDA) DESC_UNIDADE_PRODUTO,
               I.SEQUENCIAL_TABELA_PRECO, NVL(I.QUANTIDADE_CORTE, 0) QUANTIDADE_CORTE, I.ROTULO,
               PR.CODIGO_PRODUTO, PR.DESCRICAO NOME, PR.SEQUENCIAL_LINHA, PR.TIPO_CLASSIFICACAO,
               PR.QUANTIDADE_EMBALAGEM, NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,
               NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO) PESO_MEDIO,
               TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA,
               TO_CHAR(0, 'FM9999990D0000') PRECO_MINIMO,
               I.VALOR_UNITARIO_US - I.ACRESCIMO_FINANCEIRO * I.QUANTIDADE VALOR_TOTAL_US,
               TORQA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(I.EXPEDIDO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE_PESO,
                   I.VALOR_UNITARIO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE, I.PESO_MEDIO_ESTOQUE,
                   NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA), PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO,
                   (SELECT C.CODIGO_PAIS_EMPRESA FROM TORQA.CONFIG_TORQA C),
                   (SELECT C.MOEDA_ESTRANGEIRA1 FROM TORQA.CONFIG_TORQA C), :V_INDICE_DOLAR, 2) VALOR_TOTAL,
               CASE WHEN I.EXPEDIDO = 1 AND NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO
                    WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO)
                    ELSE I.QUANTIDADE END PESO_ITEM,
               CASE WHEN I.EXPEDIDO = 1 THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_EXPEDIDO)
                    WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 1)
                    WHEN I.QUANTIDADE / NVL(NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0), 1) < 1 THEN 1
                    ELSE ROUND(I.QUANTIDADE / NVL(NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0), 1)) END QUANTIDADE_ITEM,
               TORQA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(NVL(I.SEQUENCIAL_TABELA_PRECO, P.SEQUENCIAL_TABELA_PRECO),
                   I.SEQUENCIAL_PRODUTO,
                   CASE WHEN I.EXPEDIDO = 1 THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_EXPEDIDO)
                        WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE
                        ELSE I.QUANTIDADE / NVL(NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0), 1) END)
                 QUANTIDADE_ITEM_FATOR
          FROM TORQA_VEN.ITEM_PEDIDO I
          JOIN TORQA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
          JOIN TORQA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
          LEFT JOIN TORQA_VEN.TABELA_PRECO TP
            ON TP.SEQUENCIAL_TABELA_PRECO = NVL(I.SEQUENCIAL_TABELA_PRECO, P.SEQUENCIAL_TABELA_PRECO)
         WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND I.SEQUENCIAL_ITEM_PEDIDO > 0) Q
 ORDER BY Q.SEQUENCIAL_ITEM_PEDIDO
--@end

--@ order-detail-item-insert sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 900001
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :SEQUENCIAL_PRODUTO float 1
--@bind :QUANTIDADE float 10
--@bind :VALOR_UNITARIO float 5
--@bind :TIPO_UNIDADE_MEDIDA text P
--@bind :EXPEDIDO_ITEM float 0
INSERT /*PRG#270*/ INTO TORQA_VEN.ITEM_PEDIDO
  (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL,
   VALOR_UNITARIO, VALOR_UNITARIO_TABELA, VALOR_UNITARIO_MINIMO, ACRESCIMO_FINANCEIRO, DESCONTO,
   TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PRECO_CUSTO, EXPEDIDO, PESO_MINIMO_EXPEDICAO, COMISSAO,
   PERMITE_CARREGAR_PRODUCAO_DIA, PESO_BRUTO, SEQUENCIAL_PRODUTO_FATURAMENTO, UNIDADE_MEDIDA_FATURAMENTO,
   QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, DESATIVAR_CONTRATO, ID_ORDEM_VENDA,
   LIMITE_CREDITO_CLIENTE, ID_DESTINO_ABATE, PESO_MINIMO_NEGOCIADO, CODIGO_ITEM_PEDIDO_CLIENTE,
   CODIGO_PRODUTO_CLIENTE, QUANTIDADE_AUXILIAR, OBSERVACAO, PESO_MEDIO_ESTOQUE, NUMERO_DRAWNBACK,
   ID_CAMPANHA_FIFO, SEQUENCIAL_TABELA_PRECO)
VALUES
  (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :QUANTIDADE,
   :VALOR_UNITARIO, :VALOR_UNITARIO_TABELA, :VALOR_UNITARIO_MINIMO, NVL(:ACRESCIMO_FINANCEIRO, 0), :DESCONTO,
   :TIPO_UNIDADE_MEDIDA, :MODO_EMBARQUE, :PRECO_CUSTO, :EXPEDIDO_ITEM, :PESO_MINIMO_EXPEDICAO, :COMISSAO,
   :PERMITE_CARREGAR_PRODUCAO_DIA, :PESO_BRUTO, :SEQUENCIAL_PRODUTO_FATURAMENTO, :UNIDADE_MEDIDA_FATURAMENTO,
   :QUANTIDADE_FATURAMENTO, :VALOR_UNITARIO_FATURAMENTO, NVL(:DESATIVAR_CONTRATO, 0), :ID_ORDEM_VENDA,
   :LIMITE_CREDITO_CLIENTE, :ID_DESTINO_ABATE, :PESO_MINIMO_NEGOCIADO, :CODIGO_ITEM_PEDIDO_CLIENTE,
   :CODIGO_PRODUTO_CLIENTE, :QUANTIDADE_AUXILIAR, :OBSERVACAO, :PESO_MEDIO_ESTOQUE, :NUMERO_DRAWNBACK,
   :ID_CAMPANHA_FIFO, :SEQUENCIAL_TABELA_PRECO)
--@end

--@ order-detail-item-update sql
--@bind :QUANTIDADE float 10
--@bind :OLD_SEQUENCIAL_ITEM_PEDIDO float 1
UPDATE /*PRG#270*/ TORQA_VEN.ITEM_PEDIDO
   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,
       VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,
       VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO, ACRESCIMO_FINANCEIRO = NVL(:ACRESCIMO_FINANCEIRO, 0),
       DESCONTO = :DESCONTO, TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, DATA_VALIDADE = :DATA_VALIDADE,
       MODO_EMBARQUE = :MODO_EMBARQUE, PRECO_CUSTO = :PRECO_CUSTO, EXPEDIDO = :EXPEDIDO_ITEM,
       PESO_MINIMO_EXPEDICAO = :PESO_MINIMO_EXPEDICAO, PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA,
       PESO_BRUTO = :PESO_BRUTO, SEQUENCIAL_PRODUTO_FATURAMENTO = :SEQUENCIAL_PRODUTO_FATURAMENTO,
       UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO,
       VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO, DESATIVAR_CONTRATO = NVL(:DESATIVAR_CONTRATO, 0),
       ID_ORDEM_VENDA = :ID_ORDEM_VENDA, LIMITE_CREDITO_CLIENTE = :LIMITE_CREDITO_CLIENTE,
       ID_DESTINO_ABATE = :ID_DESTINO_ABATE, QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,
       QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,
       PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO, CODIGO_ITEM_PEDIDO_CLIENTE = :CODIGO_ITEM_PEDIDO_CLIENTE,
       CODIGO_PRODUTO_CLIENTE = :CODIGO_PRODUTO_CLIENTE, QUANTIDADE_AUXILIAR = :QUANTIDADE_AUXILIAR,
       OBSERVACAO = :OBSERVACAO, PESO_MEDIO_ESTOQUE = :PESO_MEDIO_ESTOQUE, NUMERO_DRAWNBACK = :NUMERO_DRAWNBACK,
       SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO
--@end

--@ order-detail-item-update-commission sql
--@bind :QUANTIDADE float 10
--@bind :COMISSAO float 2
--@bind :OLD_SEQUENCIAL_ITEM_PEDIDO float 1
UPDATE /*PRG#270*/ TORQA_VEN.ITEM_PEDIDO
   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,
       VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,
       VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO, ACRESCIMO_FINANCEIRO = NVL(:ACRESCIMO_FINANCEIRO, 0),
       DESCONTO = :DESCONTO, TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, DATA_VALIDADE = :DATA_VALIDADE,
       MODO_EMBARQUE = :MODO_EMBARQUE, PRECO_CUSTO = :PRECO_CUSTO, EXPEDIDO = :EXPEDIDO_ITEM,
       PESO_MINIMO_EXPEDICAO = :PESO_MINIMO_EXPEDICAO, PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA,
       PESO_BRUTO = :PESO_BRUTO, SEQUENCIAL_PRODUTO_FATURAMENTO = :SEQUENCIAL_PRODUTO_FATURAMENTO,
       UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO,
       VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO, DESATIVAR_CONTRATO = NVL(:DESATIVAR_CONTRATO, 0),
       ID_ORDEM_VENDA = :ID_ORDEM_VENDA, LIMITE_CREDITO_CLIENTE = :LIMITE_CREDITO_CLIENTE,
       ID_DESTINO_ABATE = :ID_DESTINO_ABATE, QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,
       QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,
       PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO, CODIGO_ITEM_PEDIDO_CLIENTE = :CODIGO_ITEM_PEDIDO_CLIENTE,
       CODIGO_PRODUTO_CLIENTE = :CODIGO_PRODUTO_CLIENTE, QUANTIDADE_AUXILIAR = :QUANTIDADE_AUXILIAR,
       OBSERVACAO = :OBSERVACAO, PESO_MEDIO_ESTOQUE = :PESO_MEDIO_ESTOQUE, NUMERO_DRAWNBACK = :NUMERO_DRAWNBACK,
       SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,
       COMISSAO = :COMISSAO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO
--@end

--@ order-detail-item-delete sql
--@bind :OLD_SEQUENCIAL_ITEM_PEDIDO float 1
DELETE /*PRG#270*/ FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO
--@end

--@ order-detail-gross-weight sql
--@bind :sequencial_pedido float 1
SELECT /*PRG#270*/ NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE
                               WHEN NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                               THEN I.QUANTIDADE * PR.PESO_LIQUIDO
                               ELSE I.QUANTIDADE * PR.PESO_LIQUIDO / NULLIF(PR.QUANTIDADE_EMBALAGEM, 0) END), 0) PESO_BRUTO
  FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PRODUTO PR
 WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND NVL(I.ROTULO, 'X') <> 'CANCELADO'
--@end

--@ order-detail-observations sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT /*PRG# 0263*/ MAX(P.OBSERVACAO) OBSERVACAO, MAX(P.OBSERVACAO_NOTA) OBSERVACAO_NOTA,
       MAX(P.OBSERVACAO_CORPO_NOTA) OBSERVACAO_CORPO_NOTA, MAX(P.OBSERVACAO_CERTIFICADO) OBSERVACAO_CERTIFICADO,
       MAX(P.OBSERVACAO_FRETE) OBSERVACAO_FRETE, MAX(P.OBSERVACAO_PEDIDO) OBSERVACAO_PEDIDO,
       MAX(P.OBSERVACAO_NOTA_REMESSA) OBSERVACAO_NOTA_REMESSA, :SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO
  FROM TORQA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ order-detail-observations-update sql
--@bind :OBSERVACAO_PEDIDO text Entregar pela manhã
--@bind :OLD_SEQUENCIAL_PEDIDO float 1
UPDATE /*PRG# 0263*/ TORQA_VEN.PEDIDO
   SET OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA,
       OBSERVACAO_CORPO_NOTA = :OBSERVACAO_CORPO_NOTA, OBSERVACAO_CERTIFICADO = :OBSERVACAO_CERTIFICADO,
       OBSERVACAO_FRETE = :OBSERVACAO_FRETE, OBSERVACAO_PEDIDO = :OBSERVACAO_PEDIDO,
       OBSERVACAO_NOTA_REMESSA = :OBSERVACAO_NOTA_REMESSA
 WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO
--@end

--@ order-detail-client sql
--@bind :CODIGO_EMPRESA float 1
--@bind :CODIGO_ENTIDADE float 1
SELECT /*PRG#270*/ E.ID_ENTIDADE, C.CGC_MATRIZ, C.TIPO_LIMITE_PEDIDO, C.CODIGO_CLIENTE, C.UF,
       TORQA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(C.CODIGO_CLIENTE, :CODIGO_EMPRESA) NOME,
       C.EXIGE_INF_PEDIDO_COMPRA_XML,
       (SELECT COUNT(*) FROM TORQA_VEN.SECAO_COMERCIAL_CLIENTE S
         WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO,
       NVL((SELECT MAX(S.IGNORAR_LIMITE_CREDITO_MATRIZ) FROM TORQA_VEN.SECAO_COMERCIAL_CLIENTE S
             WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND S.CODIGO_EMPRESA = :CODIGO_EMPRESA), 0) IGNORAR_LIMITE_CREDITO_MATRIZ
  FROM TORQA_VEN.ENTIDADE E
  LEFT JOIN TORQA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
--@end

--@ order-detail-delivery-place sql
--@bind :CODIGO_CLIENTE float 1
--@bind :SEQUENCIAL_LOCAL_ENTREGA float 0
--@bind :LOCAL_ENTREGA float 1
SELECT /*PRG#270*/ DECODE(C.ENDERECO, NULL, NULL, 'Endereço: ' || C.ENDERECO || ', ' || C.NUMERO) ENDERECO_CLIENTE,
       DECODE(C.BAIRRO, NULL, NULL, 'Bairro: ' || C.BAIRRO) BAIRRO_CLIENTE,
       DECODE(C.CIDADE, NULL, NULL, 'Cidade: ' || C.CIDADE) CIDADE_CLIENTE,
       DECODE(C.CEP, NULL, NULL, 'Cep: ' || C.CEP) CEP_CLIENTE,
       DECODE(C.UF, NULL, NULL, 'UF: ' || C.UF) UF_CLIENTE,
       DECODE(:LOCAL_ENTREGA, 0, NULL,
              DECODE(L.ENDERECO, NULL, NULL, 'Endereço: ' || L.ENDERECO || ', ' || L.NUMERO)) ENDERECO_LOCAL_ENTREGA,
       DECODE(:LOCAL_ENTREGA, 0, NULL, DECODE(L.BAIRRO, NULL, NULL, 'Bairro: ' || L.BAIRRO)) BAIRRO_LOCAL_ENTREGA,
       DECODE(:LOCAL_ENTREGA, 0, NULL, DECODE(L.CIDADE, NULL, NULL, 'Cidade: ' || L.CIDADE)) CIDADE_LOCAL_ENTREGA,
       DECODE(:LOCAL_ENTREGA, 0, NULL, DECODE(L.CEP, NULL, NULL, 'Cep: ' || L.CEP)) CEP_LOCAL_ENTREGA,
       DECODE(:LOCAL_ENTREGA, 0, NULL, DECODE(L.UF, NULL, NULL, 'UF: ' || L.UF)) UF_LOCAL_ENTREGA,
       TORQA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA(:CODIGO_CLIENTE, :SEQUENCIAL_LOCAL_ENTREGA) DESCRICAO_LOCAL_ENTREGA,
       L.SEQUENCIAL_LOCAL_ENTREGA
  FROM TORQA_FIN.CLIENTE C
  LEFT JOIN TORQA_FIN.LOCAL_ENTREGA L
    ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND (:SEQUENCIAL_LOCAL_ENTREGA = 0 OR L.SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA)
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
--@end

--@ order-detail-representative-of-user sql
SELECT /*PRG#270*/ E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.TIPO_AGENTE, E.FANTASIA, R.VENDA_PADRAO
  FROM TORQA_FIN.REPRESENTANTE R, TORQA_VEN.ENTIDADE E, TORQA_RH.FUNCIONARIO F
 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE
   AND E.ID_ENTIDADE = F.ID_ENTIDADE
   AND F.USERNAME = USER
--@end

--@ order-detail-freight-right sql
SELECT /*PRG#270*/ NVL(F.VISUALIZA_FRETE_PEDIDO, 0) VISUALIZA_FRETE_PEDIDO
  FROM TORQA_RH.FUNCIONARIO F
 WHERE F.USERNAME = USER
--@end

--@ order-detail-price-release-right sql
--@bind :USUARIO text HOST
SELECT /*PRG#270*/ NVL(PERMITE_LIBERAR_PRECO_VENDA,0) PERMITE_LIBERAR_PRECO_VENDA
  FROM TORQA_RH.FUNCIONARIO
 WHERE USERNAME = :USUARIO
--@end

--@ order-detail-credit-request-right sql
--@bind :CODIGO_EMPRESA float 1
SELECT /*PRG#270*/ P.ATIVAR_CONTROLE_ANALI_CREDITO, AC.SOLICITAR_CREDITO
  FROM TORQA_VEN.PARAMETROS P, TORQA_VEN.PERMISSAO_ANALISE_CREDITO AC
 WHERE AC.CODIGO_EMPRESA = P.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND AC.USUARIO = USER
--@end

--@ order-detail-redelivery-history sql
--@bind :sequencial_pedido float 1
SELECT /*PRG#270*/ B.SEQUENCIAL_PEDIDO, C.SEQUENCIAL_ROMANEIO ROMANEIO, B.ID_BOLETIM_OCORRENCIA_DEV,
       B.ID_MOTIVO_DEVOLUCAO_VENDA, M.DESCRICAO DESCRICAO_MOTIVO,
       B.ID_MOTIVO_DEVOLUCAO_VENDA || ' - ' || M.DESCRICAO MOTIVO_OCORRENCIA,
       B.OBSERVACAO, C.USUARIO, C.DATA
  FROM TORQA_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN TORQA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.ID_MOTIVO_DEVOLUCAO_VENDA = B.ID_MOTIVO_DEVOLUCAO_VENDA
  JOIN TORQA_VEN.CONTROLE_PEDIDO_ENTREGAS C ON C.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
 WHERE B.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND B.OPERACAO = 'R'
 ORDER BY C.DATA DESC, B.ID_BOLETIM_OCORRENCIA_DEV
--@end

--@ order-detail-customer-po-update sql
--@bind :PEDIDO_CLIENTE text 4500012345
--@bind :sequencial_pedido float 1
UPDATE /*PRG#270*/ TORQA_VEN.PEDIDO SET PEDIDO_CLIENTE = :PEDIDO_CLIENTE WHERE sequencial_pedido = :sequencial_pedido
--@end

--@ order-detail-client-species-allowed sql
--@bind :ID_ESPECIE_COBRANCA float 1
--@bind :CODIGO_CLIENTE float 1
SELECT /*PRG#270*/ 1 FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND CODIGO_CLIENTE = :CODIGO_CLIENTE
--@end

--@ order-detail-items-delete plsql
--@bind :SEQUENCIAL_PEDIDO float 1
BEGIN
  DELETE TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  COMMIT;
END;
--@end

--@ order-detail-payment-species sql
--@bind :ID_ESPECIE_COBRANCA float 1
SELECT /*PRG#270*/ E.TIPO, E.ID_INTEGRACAO_API, E.TIPO_INTEGRACAO_API, E.ID_AUTO_TEXTO_INTEGRACAO
  FROM TORQA_FIN.ESPECIE_COBRANCA E
 WHERE E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
--@end

--@ order-detail-load-list-sealed sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT /*PRG#270*/ R.PLACA_VEICULO, R.NUMERO_LACRE
  FROM TORQA_VEN.ROMANEIO R, TORQA_VEN.PEDIDO P
 WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ order-detail-situation sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT /*PRG#270*/
       CASE WHEN A.FECHADO = 1 AND A.SITUACAO = 'E' AND A.QUANTIA_ITENS > 0
             AND (A.PEDIDO_MIX = 0 OR (A.PEDIDO_MIX = 1 AND A.FECHADO = 1))
             AND (A.VALOR_TOTAL >= A.PEDIDO_MINIMO OR A.CORTE_AUTOMATICO_PEDIDO = 1) THEN 'Pendente'
            WHEN A.SITUACAO <> 'C'
             AND (A.FECHADO = 0 OR A.QUANTIA_ITENS = 0
                  OR (A.VALOR_TOTAL < A.PEDIDO_MINIMO AND A.CORTE_AUTOMATICO_PEDIDO = 0)
                  OR A.SITUACAO_SINTEGRA = 'N') THEN 'Incompleto'
            WHEN A.SITUACAO = 'A' AND (A.QUANTIDADE_EXPEDIDO <> 0 OR A.QUANTIDADE_PESO <> 0)
             AND A.QUANTIA_ITENS = A.COUNT_EXPEDIDO AND A.VALOR_TOTAL >= A.PEDIDO_MINIMO THEN 'Em Expedição'
            WHEN A.SITUACAO = 'A' AND A.QUANTIA_ITENS = A.COUNT_EXPEDIDO
             AND A.VALOR_TOTAL >= A.PEDIDO_MINIMO THEN 'Expedido'
            WHEN A.SITUACAO = 'A' THEN 'Aprovado'
            WHEN A.SITUACAO = 'C' THEN 'Cancelado'
            WHEN A.SITUACAO = 'F' THEN 'Faturado'
            WHEN A.SITUACAO = 'R' THEN 'Reprovado' END SITUACAO_PED,
       CASE WHEN A.SITUACAO = 'C' THEN 'CA'
            WHEN A.QUANTIA_ITENS > 0 AND A.VALOR_TOTAL >= A.PEDIDO_MINIMO THEN 'C'
            ELSE 'E' END SITUACAO_PEDIDO,
       CASE WHEN A.SITUACAO = 'C' THEN 'CANCELADO'
            WHEN A.NOTA_SAIDA > 0 OR A.V_PEDIDO_PLATAFORMA = 1
              OR (A.DESCONTO_ESPECIAL = 100 AND A.SITUACAO = 'F') THEN 'FATURADO'
            WHEN A.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO'
            ELSE 'EXPEDIDO' END CONDICAO_PEDIDO
  FROM (SELECT P.SITUACAO, NVL(P.FECHADO, 0) FECHADO, P.SITUACAO_SINTEGRA, P.SEQUENCIAL_ROMANEIO,
               P.DESCONTO_ESPECIAL,
               (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,
               (SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND I.EXPEDIDO = 1) COUNT_EXPEDIDO,
               (SELECT NVL(SUM(I.QUANTIDADE_PESO), 0) FROM TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIDADE_PESO,
               (SELECT NVL(SUM(I.QUANTIDADE_EXPEDIDO), 0) FROM TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIDADE_EXPEDIDO,
               (SELECT COUNT(*) FROM TORQA_MAT.NOTA_SAIDA NS
                 WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) NOTA_SAIDA,
               CASE WHEN P.PEDIDO_PLATAFORMA = 1
                     AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_DISTRIBUICAO_PEDIDO IDP
                                  WHERE IDP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) THEN 1 ELSE 0 END
                 V_PEDIDO_PLATAFORMA,
               NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM TORQA_FIN.ESPECIE_COBRANCA_REPRES ECR
                     WHERE ECR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
                       AND ECR.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
               NVL(PAR.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,
               CASE WHEN TP.VARIACAO_UNIDADE_VENDIDA = 0 THEN 0
                    WHEN TP.VARIACAO_UNIDADE_VENDIDA = 1 AND NVL(TP.TIPO_QTDE_NEGOCIADA, 'X') <> 'P' THEN 0
                    WHEN TP.VARIACAO_UNIDADE_VENDIDA = 1 THEN 1 END PEDIDO_MIX,
               (SELECT NVL(SUM(ROUND(I.VALOR_UNITARIO *
                         CASE WHEN I.EXPEDIDO = 1 AND I.TIPO_UNIDADE_MEDIDA = 'U'
                                   AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                              THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0,
                                          I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)),
                                          I.QUANTIDADE_PESO)
                              WHEN I.EXPEDIDO = 1 AND I.TIPO_UNIDADE_MEDIDA = 'U'
                              THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_EXPEDIDO)
                              WHEN I.EXPEDIDO = 1
                              THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_PESO)
                              WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                                   AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                              THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))
                              ELSE NVL(I.QUANTIDADE, 0) END, 2)), 0)
                  FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PRODUTO PR
                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) VALOR_TOTAL
          FROM TORQA_VEN.PEDIDO P
          JOIN TORQA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO
          LEFT JOIN TORQA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA
         WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) A
--@end

--@ order-detail-denied-invoice sql
--@bind :sequencial_pedido float 1
SELECT /*PRG#270*/ 1 NOTA_DENEGADA
  FROM TORQA_MAT.NOTA_SAIDA NS, TORQA_NFE.NOTA_FISCAL N
 WHERE NS.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND N.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA
   AND N.SITUACAO = 'D'
--@end

--@ config-value-limite-itens-pedido sql
SELECT limite_itens_pedido FROM TORQA.CONFIG_TORQA
--@end

--@ config-value-utiliza-replicacao-dados sql
SELECT utiliza_replicacao_dados FROM TORQA.CONFIG_TORQA
--@end

--@ config-value-forma-faturamento sql
SELECT forma_faturamento FROM TORQA.CONFIG_TORQA
--@end

--@ config-value-total-itens-nota sql
SELECT total_itens_nota FROM TORQA.CONFIG_TORQA
--@end

--@ field-lookup-order-link-id sql
--@bind :1 text 1
SELECT ID_LINK FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :1
--@end

-- ---- order detail: header credit, delivery and discounts

--@ order-detail-credit-plain sql
--@bind :data_entrega datetime 20/03/2026 00:00:00
--@bind :sequencial_condicao_pagamento float 1
--@bind :codigo_empresa float 1
--@bind :sequencial_categoria_pedido float 1
--@bind :CODIGO_CLIENTE float 1
SELECT /*PRG#270*/ TRIM(UPPER(REPLACE(REPLACE(REPLACE(X.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', ''))) INSCRICAO_ESTADUAL,
       X.UF, X.TIPO_PESSOA, X.CODIGO_CLIENTE, X.FORMA_ANALISE_CREDITO, X.DESCRICAO_SITUACAO, X.BLOQUEIO_LIMITE_CLIENTE,
       X.VALOR_LIMITE_PEDIDO, X.VALOR_LIMITE_PEDIDO_REDE, X.VALOR_CREDITO_TOTAL,
       X.VALOR_CREDITO_TOTAL * X.TOLERANCIA / 100 VALOR_TOLERANCIA_CTG,
       X.VALOR_DEBITO_FINANCEIRO, X.VALOR_DEBITO_PEDIDOS_PENDENTES,
       X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DEBITO_PED_EXIBICAO,
       X.VALOR_DEBITO_FINANCEIRO + X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DEBITO_TOTAL,
       X.VALOR_CREDITO_TOTAL + X.VALOR_CREDITO_TOTAL * X.TOLERANCIA / 100 - X.VALOR_DEBITO_FINANCEIRO
         - X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DISPONIVEL,
       X.VALOR_CREDITO_TOTAL + X.VALOR_CREDITO_TOTAL * X.TOLERANCIA / 100 - X.VALOR_DEBITO_FINANCEIRO
         - X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DISPONIVEL_EXIBICAO,
       SUBSTR(TORQA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS(:data_entrega, :sequencial_condicao_pagamento, :codigo_empresa), 1, 100) VENCIMENTOS,
       ' ' OBSERVACAO_ATUALIZACAO,
       1 SITUACAO_ATUALIZACAO
  FROM (SELECT C.INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA, C.CODIGO_CLIENTE, C.FORMA_ANALISE_CREDITO,
               S.DESCRICAO DESCRICAO_SITUACAO, C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,
               NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,
               NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM TORQA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,
               NVL((SELECT CP.TOLERANCIA FROM TORQA_VEN.CATEGORIA_PEDIDO CP
                     WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :sequencial_categoria_pedido), 0) TOLERANCIA,
               NVL(TORQA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) VALOR_CREDITO_TOTAL,
               NVL(TORQA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE), 0) VALOR_DEBITO_FINANCEIRO,
               NVL(TORQA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0) VALOR_DEBITO_PEDIDOS_PENDENTES
          FROM TORQA_FIN.CLIENTE C
          LEFT JOIN TORQA_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X
--@end

--@ order-detail-credit-replicated sql
--@bind :data_entrega datetime 20/03/2026 00:00:00
--@bind :sequencial_condicao_pagamento float 1
--@bind :codigo_empresa float 1
--@bind :sequencial_categoria_pedido float 1
--@bind :CODIGO_CLIENTE float 1
--@bind :sequencial_pedido float 1
SELECT /*PRG#270*/ TRIM(UPPER(REPLACE(REPLACE(REPLACE(X.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', ''))) INSCRICAO_ESTADUAL,
       X.UF, X.TIPO_PESSOA, X.CODIGO_CLIENTE, X.FORMA_ANALISE_CREDITO, X.DESCRICAO_SITUACAO, X.BLOQUEIO_LIMITE_CLIENTE,
       X.VALOR_LIMITE_PEDIDO, X.VALOR_LIMITE_PEDIDO_REDE,
       NVL(H.VALOR_CREDITO_TOTAL, 0) VALOR_CREDITO_TOTAL,
       NVL(H.VALOR_CREDITO_TOTAL, 0) * X.TOLERANCIA / 100 VALOR_TOLERANCIA_CTG,
       NVL(H.VALOR_DEBITO_FINANCEIRO, 0) VALOR_DEBITO_FINANCEIRO,
       NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PEDIDOS_PENDENTES,
       NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PED_EXIBICAO,
       NVL(H.VALOR_DEBITO_TOTAL, 0) - X.VALOR_PEDIDO VALOR_DEBITO_TOTAL,
       NVL(H.VALOR_DISPONIVEL, 0) + NVL(H.VALOR_CREDITO_TOTAL, 0) * X.TOLERANCIA / 100 VALOR_DISPONIVEL,
       NVL(H.VALOR_DISPONIVEL, 0) + NVL(H.VALOR_CREDITO_TOTAL, 0) * X.TOLERANCIA / 100 VALOR_DISPONIVEL_EXIBICAO,
       SUBSTR(TORQA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS(:data_entrega, :sequencial_condicao_pagamento, :codigo_empresa), 1, 100) VENCIMENTOS,
       NVL(H.OBSERVACAO, 'LIMITE DESATUALIZADO!!!') OBSERVACAO_ATUALIZACAO,
       NVL(H.SITUACAO_ATUALIZACAO, 0) SITUACAO_ATUALIZACAO
  FROM (SELECT C.INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA, C.CODIGO_CLIENTE, C.FORMA_ANALISE_CREDITO,
               S.DESCRICAO DESCRICAO_SITUACAO, C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,
               NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,
               NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM TORQA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,
               NVL((SELECT CP.TOLERANCIA FROM TORQA_VEN.CATEGORIA_PEDIDO CP
                     WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :sequencial_categoria_pedido), 0) TOLERANCIA,
               (SELECT NVL(SUM(CASE WHEN NVL(I.EXPEDIDO, 0) = 1 THEN
                 CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) = 'KG'
                      THEN NVL(NULLIF(I.QUANTIDADE_PESO, 0), I.QUANTIDADE * P.PESO_LIQUIDO)
                      WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(NULLIF(I.QUANTIDADE_EXPEDIDO, 0), I.QUANTIDADE)
                      ELSE NVL(NULLIF(I.QUANTIDADE_PESO, 0), I.QUANTIDADE) END
            ELSE
                 CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) = 'KG'
                      THEN I.QUANTIDADE * P.PESO_LIQUIDO
                      ELSE NVL(I.QUANTIDADE, 0) END
            END * I.VALOR_UNITARIO), 0)
                  FROM TORQA_VEN.ITEM_PEDIDO I
                  JOIN TORQA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                 WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido) VALOR_PEDIDO
          FROM TORQA_FIN.CLIENTE C
          LEFT JOIN TORQA_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X
  LEFT JOIN TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL H
    ON H.CODIGO_CLIENTE = X.CODIGO_CLIENTE
   AND H.ID_HISTORICO_LIMITE_CREDITO =
       (SELECT MAX(H2.ID_HISTORICO_LIMITE_CREDITO) FROM TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL H2
         WHERE H2.CODIGO_CLIENTE = X.CODIGO_CLIENTE
           AND H2.DATA_ATUALIZACAO = (SELECT MAX(H3.DATA_ATUALIZACAO) FROM TORQA_VEN.HISTORICO_LIMITE_CREDITO_RPL H3
                                       WHERE H3.CODIGO_CLIENTE = X.CODIGO_CLIENTE))
--@end

--@ order-detail-credit-logo sql
--@bind :CODIGO_CLIENTE float 1
SELECT /*PRG#270*/ T.SUPPLIER_LOGOTIPO
  FROM TORQA_FIN.TIPO_ANALISE_CREDITO T, TORQA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND T.ID_TIPO_ANALISE_CREDITO = C.FORMA_ANALISE_CREDITO
   AND T.ID_TIPO_ANALISE_CREDITO = 2
--@end

--@ order-detail-credit-history-refresh plsql
--@bind :P_CODIGO_CLIENTE float 1
--@bind :P_ATUALIZOU float 0
--@bind :P_EMPRESA_LOCAL float 1
BEGIN TORQA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE(:P_CODIGO_CLIENTE, :P_ATUALIZOU, :P_EMPRESA_LOCAL); END;
--@end

--@ order-detail-category-limit-block sql
--@bind :SEQUENCIAL_CATEGORIA_PEDIDO float 1
SELECT /*PRG#270*/ NVL(C.BLOQUEIO_POR_LIMITE, 0) BLOQUEIO_POR_LIMITE
  FROM TORQA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
--@end

--@ order-detail-orders-of-day sql
--@bind :P_CODIGO_CLIENTE float 1
--@bind :P_SEQUENCIAL_PEDIDO float 1
--@bind :P_DATA_EMISSAO date 16/03/2026
--@bind :LIMITE_REDE float 100
SELECT /*PRG#270*/ NVL(SUM(ROUND(CASE WHEN NVL(I.EXPEDIDO, 0) = 1 THEN
                 CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) = 'KG'
                      THEN NVL(NULLIF(I.QUANTIDADE_PESO, 0), I.QUANTIDADE * P.PESO_LIQUIDO)
                      WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(NULLIF(I.QUANTIDADE_EXPEDIDO, 0), I.QUANTIDADE)
                      ELSE NVL(NULLIF(I.QUANTIDADE_PESO, 0), I.QUANTIDADE) END
            ELSE
                 CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) = 'KG'
                      THEN I.QUANTIDADE * P.PESO_LIQUIDO
                      ELSE NVL(I.QUANTIDADE, 0) END
            END * I.VALOR_UNITARIO, 2)), 0) VALOR_TOTAL
  FROM (SELECT PD.SEQUENCIAL_PEDIDO
          FROM TORQA_VEN.PEDIDO PD
         WHERE NVL(:LIMITE_REDE, 0) = 0
           AND PD.CODIGO_CLIENTE = :P_CODIGO_CLIENTE
           AND PD.SEQUENCIAL_PEDIDO <> :P_SEQUENCIAL_PEDIDO
           AND PD.DATA_EMISSAO >= TRUNC(:P_DATA_EMISSAO) AND PD.DATA_EMISSAO < TRUNC(:P_DATA_EMISSAO) + 1
           AND PD.SITUACAO <> 'C'
        UNION ALL
        SELECT PD.SEQUENCIAL_PEDIDO
          FROM TORQA_VEN.PEDIDO PD
         WHERE NVL(:LIMITE_REDE, 0) > 0
           AND PD.CODIGO_CLIENTE IN (SELECT R.CODIGO_CLIENTE
                                       FROM TORQA_FIN.CLIENTE R, TORQA_FIN.CLIENTE CL
                                      WHERE CL.CODIGO_CLIENTE = :P_CODIGO_CLIENTE
                                        AND R.CGC_MATRIZ = CL.CGC_MATRIZ AND R.CGC <> CL.CGC_MATRIZ
                                     UNION
                                     SELECT R.CODIGO_CLIENTE
                                       FROM TORQA_FIN.CLIENTE R, TORQA_FIN.CLIENTE CL
                                      WHERE CL.CODIGO_CLIENTE = :P_CODIGO_CLIENTE
                                        AND R.CGC = CL.CGC_MATRIZ)
           AND PD.SEQUENCIAL_PEDIDO <> :P_SEQUENCIAL_PEDIDO
           AND PD.DATA_EMISSAO >= TRUNC(:P_DATA_EMISSAO) AND PD.DATA_EMISSAO < TRUNC(:P_DATA_EMISSAO) + 1
           AND PD.SITUACAO <> 'C') D
  JOIN TORQA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO
  JOIN TORQA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
--@end

--@ order-detail-freight-modalities sql
--@bind :CODIGO_EMPRESA float 1
--@bind :CODIGO_CLIENTE float 1
SELECT /*PRG#270*/ M.CODIGO_MODALIDADE_FRETE,
       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESC_MODALIDADE,
       DECODE(M.CODIGO_MODALIDADE_FRETE,
              (SELECT P.FRETE_PADRAO FROM TORQA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA), 1, 0) PADRAO,
       0 COBRAR_FRETE_VENDA
  FROM TORQA_FIS.MODALIDADE_FRETE_NFE M
 WHERE M.CODIGO_MODALIDADE_FRETE <>
       NVL((SELECT C.CODIGO_MODALIDADE_FRETE FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE), -1)
   AND (M.CODIGO_MODALIDADE_FRETE NOT IN (3, 4) OR SUBSTR(NVL((SELECT N.VERSAO_XML_NFE FROM TORQA_NFE.PARAMETROS N WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA), '0'), 1, 1) NOT IN ('0', '1', '2', '3'))
UNION ALL
SELECT M.CODIGO_MODALIDADE_FRETE,
       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESC_MODALIDADE,
       1 PADRAO,
       NVL(C.COBRAR_FRETE_VENDA, 0) COBRAR_FRETE_VENDA
  FROM TORQA_FIS.MODALIDADE_FRETE_NFE M, TORQA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND M.CODIGO_MODALIDADE_FRETE = C.CODIGO_MODALIDADE_FRETE
   AND (M.CODIGO_MODALIDADE_FRETE NOT IN (3, 4) OR SUBSTR(NVL((SELECT N.VERSAO_XML_NFE FROM TORQA_NFE.PARAMETROS N WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA), '0'), 1, 1) NOT IN ('0', '1', '2', '3'))
 ORDER BY 3 DESC, 1
--@end

--@ order-detail-lookup-delivery-place sql
--@bind :CODIGO_CLIENTE float 1
SELECT /*PRG#270*/ L.SEQUENCIAL_LOCAL_ENTREGA "Local", L.ENDERECO "Endereço", L.NUMERO "Número", L.BAIRRO "Bairro",
       L.CIDADE "Cidade"
  FROM TORQA_FIN.LOCAL_ENTREGA L
  JOIN TORQA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = L.CODIGO_CLIENTE
 WHERE CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
--@end

--@ order-detail-lookup-section sql
--@bind :CODIGO_CLIENTE float 1
SELECT /*PRG#270*/ S.DESCRICAO "Descrição", S.ID_SECAO_COMERCIAL "Código"
  FROM TORQA_VEN.SECAO_COMERCIAL S
 WHERE EXISTS (SELECT 1 FROM TORQA_VEN.SECAO_COMERCIAL_CLIENTE SC
                WHERE SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL AND SC.CODIGO_CLIENTE = :CODIGO_CLIENTE)
--@end

--@ order-detail-lookup-team sql
SELECT /*PRG#270*/ DISTINCT EQP.CODIGO_EQUIPE_VENDA "Código", EQP.DESCRICAO "Descrição"
  FROM TORQA_VEN.EQUIPE_VENDA EQP
  JOIN TORQA_VEN.EQUIPE_VENDA_USUARIO EQP_U ON EQP_U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA
 WHERE EQP_U.USERNAME = USER
 ORDER BY 2
--@end

--@ order-detail-lookup-port sql
SELECT /*PRG#270*/ P.SEQUENCIAL_PORTO "Código", P.DESCRICAO "Descrição", P.UF "UF"
  FROM TORQA_VEN.PORTO P
 ORDER BY P.DESCRICAO
--@end

--@ order-detail-lookup-remittance-client sql
SELECT /*PRG#270*/ DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM TORQA_FIN.CLIENTE C, TORQA_FIN.CLIENTE_REPRESENTANTE CR, TORQA_VEN.ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND E.ID_ENTIDADE = C.ID_ENTIDADE
 ORDER BY 2
--@end

--@ order-detail-lookup-remittance-client-representative sql
--@bind :CODIGO_REPRESENTANTE float 1
SELECT /*PRG#270*/ DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM TORQA_FIN.CLIENTE C, TORQA_FIN.CLIENTE_REPRESENTANTE CR, TORQA_VEN.ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND E.ID_ENTIDADE = C.ID_ENTIDADE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
 ORDER BY 2
--@end

--@ order-detail-lookup-return-invoice sql
--@bind :CODIGO_EMPRESA float 1
SELECT /*PRG#270*/ T.SEQUENCIAL_NOTA_ENTRADA "Chave", T.ESPECIE "Espécie", T.SERIE "Série", T.NOTA_ENTRADA "Documento",
       T.DATA_EMISSAO "Data Emissão", T.DATA_ENTRADA "Data Entrada", CL.CODIGO_CLIENTE "Código Cliente",
       CL.RAZAO_SOCIAL "Razão Social", CL.CGC "CNPJ"
  FROM TORQA_MAT.NOTA_ENTRADA T, TORQA_MAT.CATEGORIA_NOTA_ENTRADA C, TORQA_FIN.CLIENTE CL
 WHERE C.SEQUENCIAL_CATEGORIA_NOTA_ENTRADA = T.SEQUENCIAL_CATEGORIA_NOTA_ENTRADA
   AND CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE
   AND T.SITUACAO NOT IN ('F', 'C')
   AND C.SOLICITAR_BOLETIM_OCORRENCIA = 1
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY T.DATA_ENTRADA DESC
--@end

--@ order-detail-section-exit sql
--@bind :CODIGO_CLIENTE float 1
--@bind :ID_SECAO_COMERCIAL float 1
SELECT /*PRG#270*/ SC.DESCRICAO DESCRICAO_SECAO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA
  FROM TORQA_VEN.SECAO_COMERCIAL SC, TORQA_VEN.SECAO_COMERCIAL_CLIENTE SCC, TORQA_VEN.TABELA_PRECO T
 WHERE SCC.ID_SECAO_COMERCIAL = SC.ID_SECAO_COMERCIAL
   AND T.SEQUENCIAL_TABELA_PRECO = SCC.SEQUENCIAL_TABELA_PRECO
   AND SCC.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND SC.ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL
--@end

--@ order-detail-team-exit sql
--@bind :CODIGO_EQUIPE_VENDA text 1
SELECT /*PRG#270*/ EQP.ID_EQUIPE_VENDA, EQP.DESCRICAO
  FROM TORQA_VEN.EQUIPE_VENDA EQP
  JOIN TORQA_VEN.EQUIPE_VENDA_USUARIO EQP_U ON EQP_U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA
 WHERE EQP_U.USERNAME = USER
   AND EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA
--@end

--@ order-detail-remittance-client-exit sql
--@bind :CODIGO_CLIENTE_REMESSA float 1
--@bind :CODIGO_REPRESENTANTE float 1
SELECT /*PRG#270*/ C.CODIGO_CLIENTE, E.NOME
  FROM TORQA_FIN.CLIENTE C, TORQA_FIN.CLIENTE_REPRESENTANTE CR, TORQA_VEN.ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND E.ID_ENTIDADE = C.ID_ENTIDADE
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE_REMESSA
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
--@end

--@ order-detail-return-invoice-exit sql
--@bind :NOTA_DEVOLUCAO float 1
--@bind :CODIGO_CLIENTE float 1
SELECT /*PRG#270*/ T.NOTA_ENTRADA, 'Nota: ' || T.NOTA_ENTRADA || ' Série: ' || T.SERIE DESC_ENTRADA_DEV
  FROM TORQA_MAT.NOTA_ENTRADA T, TORQA_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA_NOTA_ENTRADA = T.SEQUENCIAL_CATEGORIA_NOTA_ENTRADA
   AND T.SEQUENCIAL_NOTA_ENTRADA = :NOTA_DEVOLUCAO
   AND T.SITUACAO NOT IN ('F', 'C')
   AND C.SOLICITAR_BOLETIM_OCORRENCIA = 1
   AND T.CODIGO_CLIENTE = :CODIGO_CLIENTE
--@end

--@ order-detail-discounts sql
--@bind :codigo_representante float 1
--@bind :codigo_cliente float 1
--@bind :codigo_empresa float 1
--@bind :especie_cobranca float 1
--@bind :condicao_pagamento float 1
--@bind :sequencial_categoria_pedido float 1
select /*PRG#270*/ r.desconto_promocional, r.desconto_concedido, r.desconto_especial,
       c.permitir_desconto_especial cliente_permite_especial,
       torqa_ven.pkg_condicao_desconto.desconto_promocional(:codigo_empresa, :codigo_representante, :codigo_cliente, :especie_cobranca, :condicao_pagamento) valor_desconto_promocional,
       torqa_ven.pkg_condicao_desconto.desconto_promocional_ate(:codigo_empresa, :codigo_representante, :codigo_cliente, :especie_cobranca, :condicao_pagamento) desconto_promocional_ate,
       torqa_ven.pkg_condicao_desconto.desconto_especial(:codigo_empresa, :codigo_representante, :codigo_cliente, :especie_cobranca, :condicao_pagamento) valor_desconto_especial,
       torqa_ven.pkg_condicao_desconto.desconto_especial_ate(:codigo_empresa, :codigo_representante, :codigo_cliente, :especie_cobranca, :condicao_pagamento) desconto_especial_ate,
       torqa_ven.pkg_condicao_desconto.desconto_financeiro(:codigo_empresa, :codigo_representante, :codigo_cliente, :especie_cobranca, :condicao_pagamento) desconto_financeiro,
       torqa_ven.pkg_condicao_desconto.desconto_financeiro_ate(:codigo_empresa, :codigo_representante, :codigo_cliente, :especie_cobranca, :condicao_pagamento) desconto_financeiro_ate,
       c.suframa, c.data_validade_suframa,
       (select max(i.desconto_suframa) from torqa_ven.item_grupo_icms i
         where i.sequencial_categoria_pedido = :sequencial_categoria_pedido
           and i.destino = e.codigo_regiao_uf) aliquota_suframa
  from torqa_fin.representante r, torqa_mat.estado e, torqa_fin.cliente c
 where r.codigo_representante = :codigo_representante
   and c.codigo_cliente = :codigo_cliente
   and c.uf = e.uf
--@end

--@ order-detail-dollar-index sql
--@bind :NUMERO_TABELA text 1
--@bind :CODIGO_EMPRESA text 1
SELECT /*PRG#270*/ I.CODIGO_INDICE, I.DESCRICAO
  FROM TORQA_FIN.INDICE I
  JOIN TORQA_VEN.TABELA_PRECO P ON P.CODIGO_INDICE = I.CODIGO_INDICE
 WHERE P.NUMERO_TABELA = :NUMERO_TABELA
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ order-detail-default-species-client sql
--@bind :CODIGO_CLIENTE float 1
--@bind :SEQUENCIAL_CONDICAO_PAGAMENTO float 1
SELECT /*PRG#270*/ E.ID_ESPECIE_COBRANCA, E.DESCRICAO, EC.PADRAO,
       COUNT(DISTINCT E.ID_ESPECIE_COBRANCA) OVER () QTDE_ESPECIE,
       SUM(NVL(EC.PADRAO, 0)) OVER () QTDE_PADRAO
  FROM TORQA_FIN.ESPECIE_COBRANCA E
  JOIN TORQA_FIN.ESPECIE_COBRANCA_CLIENTE EC ON EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
 WHERE EC.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND TORQA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
 ORDER BY NVL(EC.PADRAO, 0) DESC
--@end

--@ order-detail-default-species-last-order sql
--@bind :CODIGO_CLIENTE float 1
--@bind :SEQUENCIAL_CATEGORIA_PEDIDO float 1
--@bind :CODIGO_EMPRESA float 1
SELECT /*PRG#270*/ P.ID_ESPECIE_COBRANCA
  FROM TORQA_VEN.PEDIDO P
 WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND P.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND P.SITUACAO = 'F'
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.DATA_CRIACAO = (SELECT MAX(P2.DATA_CRIACAO) FROM TORQA_VEN.PEDIDO P2
                          WHERE P2.CODIGO_CLIENTE = :CODIGO_CLIENTE
                            AND P2.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
                            AND P2.SITUACAO = 'F'
                            AND P2.CODIGO_EMPRESA = :CODIGO_EMPRESA)
--@end

-- Price release: the release list and its editor, the worksheet, the standard products and
-- the order detail's search for an item's release.

--@ liberacao-liberacoes-todas sql
--@bind :CODIGO_EMPRESA float 1
SELECT /*PRG#295*/ L.CODIGO_CLIENTE, EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, EC.CPF_CNPJ CGC_CLIENTE,
       EC.FANTASIA "Cliente", EC.NOME RAZAO_SOCIAL_CLIENTE, L.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,
       P.DESCRICAO "Produto", L.CODIGO_REPRESENTANTE, ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,
       ER.NOME RAZAO_SOCIAL_REPRESENTANTE, ER.FANTASIA "Representante", L.DATA_VENCIMENTO "Data",
       L.PRECO_ANTERIOR "Preço Anterior", L.PRECO_LIBERADO "Preço Liberado", L.ID_LIBERACAO_PRECO,
       L.CODIGO_EMPRESA, L.SEQUENCIAL_TABELA_PRECO, L.ALTERA_COMISSAO, T.NUMERO_TABELA "Número Tabela",
       T.DESCRICAO "Tabela Preço", L.SEQUENCIAL_CONDICAO_PAGAMENTO, L.COMISSAO, CP.CODIGO_CONDICAO_PAGAMENTO,
       CP.DESCRICAO "Condição Pagamento", L.USUARIO "Usuário Liberação", L.PRECO_CUSTO_ANTERIOR,
       L.PRECO_CUSTO_LIBERADO, L.ALTERA_PRECO_CUSTO, NVL(L.VENDA_LIBERADA,1) VENDA_LIBERADA,
       L.LIBERADO_PRECO_FORA_ALCADA, L.PESO_MINIMO_LIBERACAO,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA, L.REDE, L.SEQUENCIAL_ITEM_PEDIDO,
       L.PRECO_ANTERIOR, L.PRECO_LIBERADO, L.DATA_VENCIMENTO, L.USUARIO
  FROM TORQA_VEN.LIBERACAO_PRECO L, TORQA_VEN.TABELA_PRECO T, TORQA_FIN.CLIENTE C, TORQA_FIN.REPRESENTANTE R,
       TORQA_VEN.ENTIDADE EC, TORQA_VEN.ENTIDADE ER, TORQA_VEN.PRODUTO P, TORQA_VEN.CONDICAO_PAGAMENTO CP
 WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO
   AND C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
   AND R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE
   AND EC.ID_ENTIDADE = C.ID_ENTIDADE
   AND ER.ID_ENTIDADE = R.ID_ENTIDADE
   AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = L.SEQUENCIAL_CONDICAO_PAGAMENTO
 ORDER BY L.DATA_VENCIMENTO DESC, L.ID_LIBERACAO_PRECO DESC
--@end

--@ liberacao-liberacoes-unica sql
--@bind :CODIGO_EMPRESA float 1
--@bind :ID_LIBERACAO_PRECO float 1
SELECT /*PRG#295*/ L.CODIGO_CLIENTE, EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, EC.CPF_CNPJ CGC_CLIENTE,
       EC.FANTASIA "Cliente", EC.NOME RAZAO_SOCIAL_CLIENTE, L.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,
       P.DESCRICAO "Produto", L.CODIGO_REPRESENTANTE, ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,
       ER.NOME RAZAO_SOCIAL_REPRESENTANTE, ER.FANTASIA "Representante", L.DATA_VENCIMENTO "Data",
       L.PRECO_ANTERIOR "Preço Anterior", L.PRECO_LIBERADO "Preço Liberado", L.ID_LIBERACAO_PRECO,
       L.CODIGO_EMPRESA, L.SEQUENCIAL_TABELA_PRECO, L.ALTERA_COMISSAO, T.NUMERO_TABELA "Número Tabela",
       T.DESCRICAO "Tabela Preço", L.SEQUENCIAL_CONDICAO_PAGAMENTO, L.COMISSAO, CP.CODIGO_CONDICAO_PAGAMENTO,
       CP.DESCRICAO "Condição Pagamento", L.USUARIO "Usuário Liberação", L.PRECO_CUSTO_ANTERIOR,
       L.PRECO_CUSTO_LIBERADO, L.ALTERA_PRECO_CUSTO, NVL(L.VENDA_LIBERADA,1) VENDA_LIBERADA,
       L.LIBERADO_PRECO_FORA_ALCADA, L.PESO_MINIMO_LIBERACAO,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA, L.REDE, L.SEQUENCIAL_ITEM_PEDIDO,
       L.PRECO_ANTERIOR, L.PRECO_LIBERADO, L.DATA_VENCIMENTO, L.USUARIO
  FROM TORQA_VEN.LIBERACAO_PRECO L, TORQA_VEN.TABELA_PRECO T, TORQA_FIN.CLIENTE C, TORQA_FIN.REPRESENTANTE R,
       TORQA_VEN.ENTIDADE EC, TORQA_VEN.ENTIDADE ER, TORQA_VEN.PRODUTO P, TORQA_VEN.CONDICAO_PAGAMENTO CP
 WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO
   AND C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
   AND R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE
   AND EC.ID_ENTIDADE = C.ID_ENTIDADE
   AND ER.ID_ENTIDADE = R.ID_ENTIDADE
   AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = L.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND L.ID_LIBERACAO_PRECO = :ID_LIBERACAO_PRECO
 ORDER BY L.DATA_VENCIMENTO DESC, L.ID_LIBERACAO_PRECO DESC
--@end

--@ liberacao-liberacao-insere sql
INSERT INTO TORQA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_REPRESENTANTE,
       SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO,
       DATA_VENCIMENTO, COMISSAO, ALTERA_COMISSAO, PRECO_CUSTO_ANTERIOR, PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO,
       VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA, PESO_MINIMO_LIBERACAO, REDE, SEQUENCIAL_ITEM_PEDIDO, USUARIO)
VALUES (:ID_LIBERACAO_PRECO, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :CODIGO_REPRESENTANTE,
       :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :SEQUENCIAL_PRODUTO, :PRECO_ANTERIOR,
       :PRECO_LIBERADO, :DATA_VENCIMENTO, :COMISSAO, :ALTERA_COMISSAO, :PRECO_CUSTO_ANTERIOR, :PRECO_CUSTO_LIBERADO,
       :ALTERA_PRECO_CUSTO, :VENDA_LIBERADA, :LIBERADO_PRECO_FORA_ALCADA, :PESO_MINIMO_LIBERACAO, :REDE,
       :SEQUENCIAL_ITEM_PEDIDO, :USUARIO)
--@end

--@ liberacao-liberacao-altera sql
UPDATE TORQA_VEN.LIBERACAO_PRECO
   SET PRECO_LIBERADO = :PRECO_LIBERADO, PRECO_CUSTO_LIBERADO = :PRECO_CUSTO_LIBERADO,
       ALTERA_PRECO_CUSTO = :ALTERA_PRECO_CUSTO, ALTERA_COMISSAO = :ALTERA_COMISSAO, COMISSAO = :COMISSAO,
       VENDA_LIBERADA = :VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA = :LIBERADO_PRECO_FORA_ALCADA,
       PESO_MINIMO_LIBERACAO = :PESO_MINIMO_LIBERACAO, REDE = :REDE, USUARIO = :USUARIO
 WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO
--@end

--@ liberacao-liberacao-exclui sql
DELETE FROM TORQA_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO
--@end

--@ liberacao-empresas sql
SELECT /*PRG#295*/ CODIGO_EMPRESA, '(' || LPAD(CODIGO_EMPRESA, 2, '0') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL
  FROM TORQA.EMPRESAS_PERMITIDAS
 ORDER BY 2
--@end

--@ liberacao-parametros-empresa sql
SELECT /*PRG#295*/ utiliza_ordem_carregamento, consulta_sintegra, consulta_sintegra_marchant, utiliza_frete_pedido,
       dias_maximo_entrega, NVL(tabela_preco_descentralizada, 0) tabela_preco_descentralizada,
       filtro_digitacao_pedido
  FROM TORQA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ liberacao-permissao-usuario sql
SELECT NVL(PERMITE_PREC_FORA_FX_LIBERACAO, 0) PERMITE_PREC_FORA_FX_LIBERACAO
  FROM TORQA_RH.FUNCIONARIO
 WHERE USERNAME = TRIM(:USUARIO)
--@end

--@ liberacao-faixas-usuario sql
SELECT F.ID_FAIXA_LIBERACAO_PRECO, F.PERCENTUAL_MINIMO, F.PERCENTUAL_MAXIMO, F.TIPO_FAIXA
  FROM TORQA_VEN.FAIXA_LIBERACAO_PRECO F, TORQA_VEN.FAIXA_LIBERACAO_PRECO_USER U
 WHERE U.ID_FAIXA_LIBERACAO_PRECO = F.ID_FAIXA_LIBERACAO_PRECO
   AND TRIM(U.USUARIO) = TRIM(:USUARIO)
 ORDER BY F.PERCENTUAL_MINIMO
--@end

--@ liberacao-faixas-usuario-agrupadas sql
SELECT F.TIPO_FAIXA, MIN(F.PERCENTUAL_MINIMO) PERCENTUAL_MINIMO, MAX(F.PERCENTUAL_MAXIMO) PERCENTUAL_MAXIMO
  FROM TORQA_VEN.FAIXA_LIBERACAO_PRECO F, TORQA_VEN.FAIXA_LIBERACAO_PRECO_USER U
 WHERE U.ID_FAIXA_LIBERACAO_PRECO = F.ID_FAIXA_LIBERACAO_PRECO
   AND TRIM(U.USUARIO) = TRIM(:USUARIO)
 GROUP BY F.TIPO_FAIXA
 ORDER BY MIN(F.PERCENTUAL_MINIMO)
--@end

--@ liberacao-ultima-liberacao sql
SELECT L.CODIGO_REPRESENTANTE, L.CODIGO_CLIENTE, L.SEQUENCIAL_TABELA_PRECO, L.SEQUENCIAL_CONDICAO_PAGAMENTO,
       ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE, ER.FANTASIA REPRESENTANTE,
       EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, EC.FANTASIA CLIENTE, T.NUMERO_TABELA, T.DESCRICAO TABELA,
       CP.DESCRICAO CONDICAO, CP.CODIGO_CONDICAO_PAGAMENTO
  FROM TORQA_VEN.LIBERACAO_PRECO L, TORQA_VEN.TABELA_PRECO T, TORQA_FIN.CLIENTE C, TORQA_FIN.REPRESENTANTE R,
       TORQA_VEN.ENTIDADE EC, TORQA_VEN.ENTIDADE ER, TORQA_VEN.CONDICAO_PAGAMENTO CP
 WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO
   AND NVL(T.CANCELADO, 0) <> 1
   AND C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
   AND R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE
   AND EC.ID_ENTIDADE = C.ID_ENTIDADE
   AND ER.ID_ENTIDADE = R.ID_ENTIDADE
   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = L.SEQUENCIAL_CONDICAO_PAGAMENTO
 ORDER BY L.DATA_VENCIMENTO DESC, L.ID_LIBERACAO_PRECO DESC
--@end

--@ liberacao-preco-tabela sql
SELECT X.PRECO_FAIXA
       + CASE WHEN NVL(TC.ACRESCIMO, 0) = 0 THEN 0
              ELSE ROUND(X.PRECO_FAIXA * TC.ACRESCIMO / 100, NVL(TC.PRECISAO, 0)) END
       - CASE WHEN NVL(TC.LIMITE_DESCONTO, 0) = 0 THEN 0
              ELSE ROUND(X.PRECO_FAIXA * TC.LIMITE_DESCONTO / 100, NVL(TC.PRECISAO, 0)) END PRECO,
       X.PRECO_CUSTO, X.VENDA_LIBERADA
  FROM (SELECT V.SEQUENCIAL_TABELA_PRECO,
               CASE WHEN NVL(V.VARIACAO_UNIDADE_VENDIDA, 0) = 1 THEN
                    CASE WHEN NVL(V.PERMITE_DESCONTO, 0) = 1 THEN V.PRECO - V.PRECO * NVL(V.DESCONTO, 0) / 100
                         ELSE V.PRECO END
                    + CASE WHEN :UNIDADE <= V.FAIXA1 OR V.FAIXA2 IS NULL THEN NVL(V.VLR_DESCONTO_FAIXA, 0)
                           WHEN :UNIDADE <= V.FAIXA2 OR V.FAIXA3 IS NULL THEN NVL(V.VLR_DESCONTO_FAIXA2, 0)
                           WHEN :UNIDADE <= V.FAIXA3 OR V.FAIXA4 IS NULL THEN NVL(V.VLR_DESCONTO_FAIXA3, 0)
                           WHEN :UNIDADE <= V.FAIXA4 OR V.FAIXA5 IS NULL THEN NVL(V.VLR_DESCONTO_FAIXA4, 0)
                           WHEN :UNIDADE <= V.FAIXA5 OR V.FAIXA6 IS NULL THEN NVL(V.VLR_DESCONTO_FAIXA5, 0)
                           ELSE NVL(V.VLR_DESCONTO_FAIXA6, 0) END
                    ELSE NVL(V.PRECO, 0) END PRECO_FAIXA,
               NVL(V.PRECO_CUSTO, 0) PRECO_CUSTO, V.VENDA_LIBERADA
          FROM TORQA_VEN.V_TABELA_PRECO_VARIACAO V
         WHERE V.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
           AND V.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO) X,
       TORQA_VEN.TABELA_PRECO_CONDICAO TC
 WHERE TC.SEQUENCIAL_TABELA_PRECO(+) = X.SEQUENCIAL_TABELA_PRECO
   AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = :SEQUENCIAL_CONDICAO_PAGAMENTO
--@end

--@ liberacao-condicao-admitida sql
SELECT COUNT(*) ADMITIDA
  FROM TORQA_VEN.CONDICAO_PAGAMENTO P, TORQA_FIN.CONDICAO_SITUACAO S, TORQA_FIN.CLIENTE C,
       TORQA_VEN.TABELA_PRECO T
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
   AND T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND (T.TIPO_PRECO = 'UN'
        OR (T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM TORQA_VEN.TABELA_PRECO_CONDICAO TC
                                             WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                               AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO))
        OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PRECO I
                                             WHERE I.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                               AND I.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO)))
--@end

--@ liberacao-tabela-por-numero sql
SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO, NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM TORQA_VEN.TABELA_PRECO
 WHERE NUMERO_TABELA = :NUMERO_TABELA
   AND (:DESCENTRALIZADA = 0 OR CODIGO_EMPRESA = :CODIGO_EMPRESA)
--@end

--@ liberacao-produto-por-codigo sql
SELECT SEQUENCIAL_PRODUTO, DESCRICAO FROM TORQA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO
--@end

--@ liberacao-condicao-por-codigo sql
SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO
  FROM TORQA_VEN.CONDICAO_PAGAMENTO
 WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO
--@end

--@ liberacao-tabelas-cliente sql
SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO
  FROM TORQA_FIN.CLIENTE_TABELA_PRECO C, TORQA_VEN.TABELA_PRECO T
 WHERE T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND NVL(T.CANCELADO, 0) = 0
   AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
 ORDER BY NVL(C.PADRAO, 0) DESC
--@end

--@ liberacao-tabelas-representante sql
SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO, COUNT(*) OVER () QUANTIDADE
  FROM TORQA_VEN.TABELA_PRECO_REPRESENTANTE R, TORQA_VEN.TABELA_PRECO T
 WHERE T.SEQUENCIAL_TABELA_PRECO = R.SEQUENCIAL_TABELA_PRECO
   AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND NVL(T.CANCELADO, 0) = 0
   AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
--@end

--@ liberacao-condicoes-admitidas sql
SELECT P.SEQUENCIAL_CONDICAO_PAGAMENTO, P.CODIGO_CONDICAO_PAGAMENTO, P.DESCRICAO, NVL(S.PRINCIPAL, 0) PRINCIPAL
  FROM TORQA_VEN.CONDICAO_PAGAMENTO P, TORQA_FIN.CONDICAO_SITUACAO S, TORQA_FIN.CLIENTE C,
       TORQA_VEN.TABELA_PRECO T
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND (T.TIPO_PRECO = 'UN'
        OR (T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM TORQA_VEN.TABELA_PRECO_CONDICAO TC
                                             WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                               AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO))
        OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PRECO I
                                             WHERE I.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                               AND I.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO)))
 ORDER BY P.DESCRICAO
--@end

--@ liberacao-acordo-comercial sql
SELECT D.DESCONTO_INSTRUCAO DESCONTO_FIXO, D.DESCONTO_INSTRUCAO_ACRESCIDO DESCONTO_ACRESCIDO
  FROM TORQA_VEN.CONDICAO_DESCONTO D
 WHERE D.CODIGO_CLIENTE = :p_codigo_cliente
   AND D.CODIGO_REPRESENTANTE = :p_codigo_representante
   AND D.CODIGO_EMPRESA = :p_codigo_empresa
UNION ALL
SELECT D.DESCONTO_INSTRUCAO DESCONTO_FIXO, D.DESCONTO_INSTRUCAO_ACRESCIDO DESCONTO_ACRESCIDO
  FROM TORQA_VEN.CONDICAO_DESCONTO D, TORQA_FIN.CLIENTE M, TORQA_FIN.CLIENTE C
 WHERE D.CODIGO_REPRESENTANTE = :p_codigo_representante
   AND D.CODIGO_EMPRESA = :p_codigo_empresa
   AND NVL(D.INCLUIR_REDE, 0) = 1
   AND M.CODIGO_CLIENTE = D.CODIGO_CLIENTE
   AND C.CGC_MATRIZ = M.CGC
   AND C.CODIGO_CLIENTE = :p_codigo_cliente
--@end

--@ liberacao-entidade-representante sql
SELECT R.CODIGO_REPRESENTANTE CODIGO, E.FANTASIA, E.ATIVA
  FROM TORQA_VEN.ENTIDADE E, TORQA_FIN.REPRESENTANTE R
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND R.ID_ENTIDADE(+) = E.ID_ENTIDADE
--@end

--@ liberacao-entidade-cliente sql
SELECT C.CODIGO_CLIENTE CODIGO, E.FANTASIA, E.ATIVA, C.SEQUENCIAL_REGIAO_VENDA
  FROM TORQA_VEN.ENTIDADE E, TORQA_FIN.CLIENTE C
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND C.ID_ENTIDADE(+) = E.ID_ENTIDADE
--@end

--@ liberacao-pesquisa-representantes sql
SELECT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Nome Fantasia"
  FROM TORQA_VEN.V_ENTIDADE E, TORQA_FIN.REPRESENTANTE R
 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE
 ORDER BY E.FANTASIA
--@end

--@ liberacao-pesquisa-clientes sql
SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM TORQA_FIN.CLIENTE_REPRESENTANTE CR, TORQA_FIN.CLIENTE C, TORQA_VEN.ENTIDADE E
 WHERE CR.CODIGO_REPRESENTANTE = 1
   AND C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE
   AND E.ID_ENTIDADE = C.ID_ENTIDADE
 ORDER BY E.FANTASIA
--@end

--@ liberacao-pesquisa-tabelas sql
SELECT T.NUMERO_TABELA "Número Tabela", T.DESCRICAO "Descrição"
  FROM TORQA_VEN.TABELA_PRECO_REPRESENTANTE R, TORQA_VEN.TABELA_PRECO T
 WHERE T.SEQUENCIAL_TABELA_PRECO = R.SEQUENCIAL_TABELA_PRECO
   AND R.CODIGO_REPRESENTANTE = 1
   AND NVL(T.CANCELADO, 0) = 0
   AND (1 = 0 OR T.CODIGO_EMPRESA = 1)
 ORDER BY T.NUMERO_TABELA
--@end

--@ liberacao-pesquisa-condicoes sql
SELECT DISTINCT P.DESCRICAO "Descrição", P.CODIGO_CONDICAO_PAGAMENTO "Código"
  FROM TORQA_VEN.CONDICAO_PAGAMENTO P, TORQA_FIN.CONDICAO_SITUACAO S, TORQA_FIN.CLIENTE C,
       TORQA_VEN.TABELA_PRECO T
 WHERE C.CODIGO_CLIENTE = 1
   AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND T.SEQUENCIAL_TABELA_PRECO = 1
   AND (T.TIPO_PRECO = 'UN'
        OR (T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM TORQA_VEN.TABELA_PRECO_CONDICAO TC
                                             WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                               AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO))
        OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PRECO I
                                             WHERE I.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                               AND I.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO)))
--@end

--@ liberacao-pesquisa-produtos-tabela sql
SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição"
  FROM TORQA_VEN.PRODUTO P
 WHERE EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PRECO I
                WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_TABELA_PRECO = 1)
 ORDER BY P.DESCRICAO
--@end

--@ liberacao-empresas-planilha sql
SELECT CODIGO_EMPRESA, '(' || LPAD(CODIGO_EMPRESA, 2, '0') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL
  FROM TORQA.EMPRESAS_PERMITIDAS
UNION ALL
SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL FROM DUAL
 ORDER BY 2
--@end

--@ liberacao-produtos sql
SELECT /*PRG #6575*/ X.*
  FROM (SELECT P.CODIGO_PRODUTO, P.DESCRICAO, L.SEQUENCIAL_PRODUTO,
               NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(L.VENDA_LIBERADA, 0) VENDA_LIBERADA,
               MIN(L.PRECO_ANTERIOR) PRECO_ANTERIOR, MIN(L.PRECO_LIBERADO) PRECO_LIBERADO,
               MAX(L.ALTERA_COMISSAO) ALTERA_COMISSAO, MAX(L.COMISSAO) COMISSAO,
               MAX(L.PESO_MINIMO_LIBERACAO) PESO_MINIMO_LIBERACAO, 1 PADRAO, 1 ORDEM
          FROM TORQA_VEN.LIBERACAO_PRECO L, TORQA_VEN.PRODUTO P
         WHERE P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
           AND EXISTS (SELECT 1 FROM TORQA_VEN.LIBERACAO_PRECO_PRODUTO PP WHERE PP.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO)
           AND L.CODIGO_EMPRESA = :EMPRESA AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE
           AND L.CODIGO_CLIENTE = :CLIENTE AND L.SEQUENCIAL_TABELA_PRECO = :TABELA_PRECO
           AND NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :CONDICAO_PAGAMENTO
           AND :DATA_VENCIMENTO BETWEEN L.DATA_VENCIMENTO AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)
           AND :DATA_VENCIMENTO_FINAL BETWEEN L.DATA_VENCIMENTO AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)
         GROUP BY P.CODIGO_PRODUTO, P.DESCRICAO, L.SEQUENCIAL_PRODUTO, NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0),
                  NVL(L.VENDA_LIBERADA, 0)
        UNION ALL
        SELECT P.CODIGO_PRODUTO, P.DESCRICAO, P.SEQUENCIAL_PRODUTO, :CONDICAO_PAGAMENTO SEQUENCIAL_CONDICAO_PAGAMENTO,
               0 VENDA_LIBERADA,
               TORQA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(:TABELA_PRECO, P.SEQUENCIAL_PRODUTO, :EMPRESA, :CLIENTE,
                   :CONDICAO_PAGAMENTO, :DATA_VENCIMENTO, P.SEQUENCIAL_LINHA,
                   (SELECT MAX(C.SEQUENCIAL_REGIAO_VENDA) FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :CLIENTE),
                   :REPRESENTANTE) PRECO_ANTERIOR,
               0 PRECO_LIBERADO, 0 ALTERA_COMISSAO, 0 COMISSAO, 0 PESO_MINIMO_LIBERACAO, 1 PADRAO, 1 ORDEM
          FROM TORQA_VEN.LIBERACAO_PRECO_PRODUTO PP, TORQA_VEN.PRODUTO P
         WHERE P.SEQUENCIAL_PRODUTO = PP.SEQUENCIAL_PRODUTO
           AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.LIBERACAO_PRECO L
                            WHERE L.SEQUENCIAL_PRODUTO = PP.SEQUENCIAL_PRODUTO
                              AND L.CODIGO_EMPRESA = :EMPRESA AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE
                              AND L.CODIGO_CLIENTE = :CLIENTE AND L.SEQUENCIAL_TABELA_PRECO = :TABELA_PRECO
                              AND NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :CONDICAO_PAGAMENTO
                              AND :DATA_VENCIMENTO BETWEEN L.DATA_VENCIMENTO AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)
                              AND :DATA_VENCIMENTO_FINAL BETWEEN L.DATA_VENCIMENTO
                                                             AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO))
        UNION ALL
        SELECT P.CODIGO_PRODUTO, P.DESCRICAO, L.SEQUENCIAL_PRODUTO,
               NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(L.VENDA_LIBERADA, 0) VENDA_LIBERADA,
               MIN(L.PRECO_ANTERIOR) PRECO_ANTERIOR, MIN(L.PRECO_LIBERADO) PRECO_LIBERADO,
               MAX(L.ALTERA_COMISSAO) ALTERA_COMISSAO, MAX(L.COMISSAO) COMISSAO,
               MAX(L.PESO_MINIMO_LIBERACAO) PESO_MINIMO_LIBERACAO, 0 PADRAO, 2 ORDEM
          FROM TORQA_VEN.LIBERACAO_PRECO L, TORQA_VEN.PRODUTO P
         WHERE P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
           AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.LIBERACAO_PRECO_PRODUTO PP WHERE PP.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO)
           AND L.CODIGO_EMPRESA = :EMPRESA AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE
           AND L.CODIGO_CLIENTE = :CLIENTE AND L.SEQUENCIAL_TABELA_PRECO = :TABELA_PRECO
           AND NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :CONDICAO_PAGAMENTO
           AND :DATA_VENCIMENTO BETWEEN L.DATA_VENCIMENTO AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)
           AND :DATA_VENCIMENTO_FINAL BETWEEN L.DATA_VENCIMENTO AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)
         GROUP BY P.CODIGO_PRODUTO, P.DESCRICAO, L.SEQUENCIAL_PRODUTO, NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0),
                  NVL(L.VENDA_LIBERADA, 0)) X
 ORDER BY X.ORDEM, TO_NUMBER(SUBSTR(TORQA.SO_NUMERO(X.CODIGO_PRODUTO), 1, 50))
--@end

--@ liberacao-atualiza plsql
BEGIN
  IF NVL(:PRECO_LIBERADO, 0) <> 0 THEN
    UPDATE TORQA_VEN.LIBERACAO_PRECO
       SET PRECO_ANTERIOR = :PRECO_ANTERIOR, PRECO_LIBERADO = :PRECO_LIBERADO,
           PESO_MINIMO_LIBERACAO = DECODE(:REDE, 1, NULL, :PESO_MINIMO_LIBERACAO),
           DATA_VENCIMENTO = :DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL = :DATA_VENCIMENTO_FINAL,
           COMISSAO = :COMISSAO, ALTERA_COMISSAO = :ALTERA_COMISSAO, REDE = :REDE,
           VENDA_LIBERADA = :VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA = :LIBERADO_PRECO_FORA_ALCADA,
           USUARIO = :USUARIO
     WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
       AND CODIGO_EMPRESA = :CODIGO_EMPRESA
       AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
       AND CODIGO_CLIENTE = :CODIGO_CLIENTE
       AND SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
       AND NVL(SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :SEQUENCIAL_CONDICAO_PAGAMENTO
       AND :DATA_VENCIMENTO BETWEEN DATA_VENCIMENTO AND NVL(DATA_VENCIMENTO_FINAL, DATA_VENCIMENTO)
       AND :DATA_VENCIMENTO_FINAL BETWEEN DATA_VENCIMENTO AND NVL(DATA_VENCIMENTO_FINAL, DATA_VENCIMENTO);
    IF SQL%NOTFOUND THEN
      INSERT INTO TORQA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,
             SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO,
             PESO_MINIMO_LIBERACAO, DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL, COMISSAO, ALTERA_COMISSAO, REDE,
             VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA, USUARIO)
      VALUES (:ID_LIBERACAO_PRECO, :CODIGO_EMPRESA, :CODIGO_CLIENTE, :CODIGO_REPRESENTANTE,
             :SEQUENCIAL_TABELA_PRECO, DECODE(:SEQUENCIAL_CONDICAO_PAGAMENTO, 0, NULL, :SEQUENCIAL_CONDICAO_PAGAMENTO),
             :SEQUENCIAL_PRODUTO, :PRECO_ANTERIOR, :PRECO_LIBERADO, DECODE(:REDE, 1, NULL, :PESO_MINIMO_LIBERACAO),
             :DATA_VENCIMENTO, :DATA_VENCIMENTO_FINAL, :COMISSAO, :ALTERA_COMISSAO, :REDE,
             :VENDA_LIBERADA, :LIBERADO_PRECO_FORA_ALCADA, :USUARIO);
    END IF;
  END IF;
END;
--@end

--@ liberacao-exclui-produto sql
DELETE FROM TORQA_VEN.LIBERACAO_PRECO
 WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_CLIENTE = :CLIENTE AND CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND SEQUENCIAL_TABELA_PRECO = :TABELA_PRECO AND NVL(SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :CONDICAO_PAGAMENTO
   AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND :DATA_VENCIMENTO BETWEEN DATA_VENCIMENTO AND NVL(DATA_VENCIMENTO_FINAL, DATA_VENCIMENTO)
   AND :DATA_VENCIMENTO_FINAL BETWEEN DATA_VENCIMENTO AND NVL(DATA_VENCIMENTO_FINAL, DATA_VENCIMENTO)
--@end

--@ liberacao-representante-do-cliente sql
SELECT MAX(E.CODIGO_ENTIDADE) CODIGO_ENTIDADE
  FROM TORQA_FIN.CLIENTE_REPRESENTANTE CR, TORQA_FIN.REPRESENTANTE R, TORQA_VEN.ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
   AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
   AND E.ID_ENTIDADE = R.ID_ENTIDADE
--@end

--@ liberacao-primeira-tabela-representante sql
SELECT T.NUMERO_TABELA
  FROM TORQA_VEN.TABELA_PRECO_REPRESENTANTE R, TORQA_VEN.TABELA_PRECO T
 WHERE T.SEQUENCIAL_TABELA_PRECO = R.SEQUENCIAL_TABELA_PRECO
   AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NVL(T.CANCELADO, 0) = 0
 ORDER BY T.NUMERO_TABELA
--@end

--@ liberacao-primeira-tabela-cliente sql
SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM TORQA_FIN.CLIENTE_TABELA_PRECO C, TORQA_VEN.TABELA_PRECO T
 WHERE T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND NVL(T.CANCELADO, 0) = 0
 ORDER BY NVL(C.PADRAO, 0) DESC, T.NUMERO_TABELA
--@end

--@ liberacao-primeira-condicao-cliente sql
SELECT P.CODIGO_CONDICAO_PAGAMENTO
  FROM TORQA_FIN.CLIENTE C, TORQA_FIN.CONDICAO_SITUACAO S, TORQA_VEN.CONDICAO_PAGAMENTO P
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO
 ORDER BY NVL(S.PRINCIPAL, 0) DESC, P.CODIGO_CONDICAO_PAGAMENTO
--@end

--@ liberacao-tabela-empresa sql
SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO, NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM TORQA_VEN.TABELA_PRECO
 WHERE NUMERO_TABELA = :NUMERO_TABELA
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ liberacao-preco-minimo-produto sql
SELECT P.SEQUENCIAL_PRODUTO, P.DESCRICAO,
       TORQA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(:TABELA_PRECO, P.SEQUENCIAL_PRODUTO, :EMPRESA, :CLIENTE,
           :CONDICAO_PAGAMENTO, :DATA_VENCIMENTO, P.SEQUENCIAL_LINHA,
           (SELECT MAX(C.SEQUENCIAL_REGIAO_VENDA) FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :CLIENTE),
           :REPRESENTANTE) PRECO_MINIMO
  FROM TORQA_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
--@end

--@ liberacao-parametros-planilha sql
SELECT NVL(LIBERAR_PRECO_ACORDO_QTDE_NEG, 0) LIBERAR_PRECO_ACORDO_QTDE_NEG
  FROM TORQA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ liberacao-pesquisa-representantes-cliente sql
SELECT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM TORQA_FIN.CLIENTE_REPRESENTANTE CR, TORQA_FIN.REPRESENTANTE R, TORQA_VEN.ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = 1
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
   AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
   AND E.ID_ENTIDADE = R.ID_ENTIDADE
 ORDER BY E.FANTASIA
--@end

--@ liberacao-pesquisa-clientes-com-representante sql
SELECT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM TORQA_FIN.CLIENTE C, TORQA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE = C.ID_ENTIDADE
   AND EXISTS (SELECT 1 FROM TORQA_FIN.CLIENTE_REPRESENTANTE CR
                WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
                  AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL)
 ORDER BY E.FANTASIA
--@end

--@ liberacao-pesquisa-tabelas-empresa sql
SELECT T.NUMERO_TABELA "Número Tabela", T.DESCRICAO "Descrição"
  FROM TORQA_VEN.TABELA_PRECO T
 WHERE T.CODIGO_EMPRESA = 1
   AND NVL(T.CANCELADO, 0) = 0
   AND EXISTS (SELECT 1 FROM TORQA_VEN.TABELA_PRECO_REPRESENTANTE R
                WHERE R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND R.CODIGO_REPRESENTANTE = 1)
 ORDER BY T.NUMERO_TABELA
--@end

--@ liberacao-pesquisa-produtos-nao-padrao sql
SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição"
  FROM TORQA_VEN.PRODUTO P
 WHERE NOT EXISTS (SELECT 1 FROM TORQA_VEN.LIBERACAO_PRECO_PRODUTO PP WHERE PP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)
 ORDER BY P.DESCRICAO
--@end

--@ liberacao-produtos-padrao sql
SELECT P.CODIGO_PRODUTO, P.DESCRICAO, PP.ID_LIBERACAO_PRECO_PRODUTO, PP.SEQUENCIAL_PRODUTO
  FROM TORQA_VEN.LIBERACAO_PRECO_PRODUTO PP, TORQA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = PP.SEQUENCIAL_PRODUTO
 ORDER BY TO_NUMBER(SUBSTR(TORQA.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50))
--@end

--@ liberacao-produto-padrao-insere sql
INSERT INTO TORQA_VEN.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO, SEQUENCIAL_PRODUTO)
SELECT TORQA_VEN.SQ_LIBERACAO_PRECO_PRODUTO.NEXTVAL, P.SEQUENCIAL_PRODUTO
  FROM TORQA_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
--@end

--@ liberacao-produto-padrao-exclui sql
DELETE FROM TORQA_VEN.LIBERACAO_PRECO_PRODUTO WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
--@end

--@ liberacao-liberacao-do-item sql
SELECT ID_LIBERACAO_PRECO
  FROM TORQA_VEN.LIBERACAO_PRECO
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND DATA_VENCIMENTO = :DATA_VENCIMENTO
   AND NVL(PESO_MINIMO_LIBERACAO, 0) = :QUANTIDADE
   AND (SEQUENCIAL_ITEM_PEDIDO IS NULL OR SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)
 ORDER BY SEQUENCIAL_ITEM_PEDIDO
--@end

-- The product cuts (cut dialog, list of cuts, the detail check).

--@ cuts-item-gravado sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
SELECT /*PRG #8960*/ QUANTIDADE, QUANTIDADE_ORIGINAL, QUANTIDADE_CORTE, QUANTIDADE_RESGATADA, TIPO_UNIDADE_MEDIDA,
       PESO_MEDIO_ESTOQUE
  FROM TORQA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ cuts-grava-corte plsql
--@bind :QUANTIDADE float 1
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
--@bind :QUANTIDADE_CORTE float 1
--@bind :JUSTIFICATIVA_CORTE text x
--@bind :EXPEDIDO float 1
BEGIN
  UPDATE /*PRG #8960*/ TORQA_VEN.ITEM_PEDIDO
     SET QUANTIDADE = :QUANTIDADE
   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;
  TORQA.PKG_RPL.ENABLE_REPLICATION_MODE;
  UPDATE /*PRG #8960*/ TORQA_VEN.ITEM_PEDIDO
     SET DATA_CORTE = SYSDATE,
         USUARIO_CORTE = USER,
         QUANTIDADE_CORTE = :QUANTIDADE_CORTE,
         JUSTIFICATIVA_CORTE = :JUSTIFICATIVA_CORTE,
         EXPEDIDO = :EXPEDIDO
   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;
  TORQA.PKG_RPL.DISABLE_REPLICATION_MODE;
END;
--@end

--@ cuts-desliga-replicacao plsql
BEGIN TORQA.PKG_RPL.DISABLE_REPLICATION_MODE; END;
--@end

--@ cuts-pendentes sql
--@bind :CODIGO_CLIENTE float 1
--@bind :LISTA_PEDIDOS float 1
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT Q.*,
       DECODE(Q.UNIDADE_MEDIDA_PRODUTO, 'KG', ROUND(Q.PESO_CORTE * Q.VALOR_UNITARIO, 2),
              ROUND(Q.QTDE_CORTE * Q.VALOR_UNITARIO, 2)) VALOR_TOTAL_ITEM
  FROM (SELECT /*PRG #8959*/ 0 FLAG, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,
               PR.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA_PRODUTO, P.NUMERO_PEDIDO,
               DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0),
                      ROUND((NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0)) * I.PESO_MEDIO_ESTOQUE, 3)) PESO_CORTE,
               DECODE(I.TIPO_UNIDADE_MEDIDA, 'P',
                      ROUND((NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0)) / NULLIF(I.PESO_MEDIO_ESTOQUE, 0) + 0.499),
                      NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0)) QTDE_CORTE,
               DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', 'KG', 'UN') CODIGO_UNIDADE_MEDIDO,
               I.VALOR_UNITARIO,
               NVL((SELECT S.QTDE_DISPONIVEL_PRODUCAO
                      FROM TABLE(TORQA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(P.CODIGO_EMPRESA, 0, PR.CODIGO_MATERIAL, TRUNC(SYSDATE))) S
                     WHERE S.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) DISPONIVEL_CAIXA,
               NVL((SELECT S.PESO_DISPONIVEL_PRODUCAO
                      FROM TABLE(TORQA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(P.CODIGO_EMPRESA, 0, PR.CODIGO_MATERIAL, TRUNC(SYSDATE))) S
                     WHERE S.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) DISPONIVEL_PESO,
               I.DATA_CORTE, I.USUARIO_CORTE, I.JUSTIFICATIVA_CORTE, I.DATA_DESCARTE, I.USUARIO_DESCARTE,
               I.SEQUENCIAL_ITEM_PEDIDO
          FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PEDIDO P, TORQA_VEN.PRODUTO PR
         WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
           AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
           AND (:CODIGO_CLIENTE = 0 OR P.CODIGO_CLIENTE = :CODIGO_CLIENTE)
           AND (:LISTA_PEDIDOS = 0 OR P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
           AND I.DATA_DESCARTE IS NULL
           AND I.USUARIO_DESCARTE IS NULL
           AND NVL(I.QUANTIDADE_CORTE, 0) > 0
           AND ABS(NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0)) > 0) Q
 ORDER BY TO_NUMBER(TORQA.SO_NUMERO(Q.CODIGO_PRODUTO)), Q.DATA_CORTE
--@end

--@ cuts-descartados sql
--@bind :CODIGO_CLIENTE float 1
--@bind :LISTA_PEDIDOS float 1
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT /*PRG #8959*/ PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, P.NUMERO_PEDIDO,
       DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0),
              ROUND((NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0)) * I.PESO_MEDIO_ESTOQUE, 3)) PESO_CORTE,
       DECODE(I.TIPO_UNIDADE_MEDIDA, 'P',
              ROUND((NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0)) / NULLIF(I.PESO_MEDIO_ESTOQUE, 0) + 0.499),
              NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0)) QTDE_CORTE,
       DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', 'KG', 'UN') CODIGO_UNIDADE_MEDIDO,
       I.VALOR_UNITARIO, I.DATA_DESCARTE, I.USUARIO_DESCARTE, I.SEQUENCIAL_ITEM_PEDIDO
  FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PEDIDO P, TORQA_VEN.PRODUTO PR
 WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND (:CODIGO_CLIENTE = 0 OR P.CODIGO_CLIENTE = :CODIGO_CLIENTE)
   AND (:LISTA_PEDIDOS = 0 OR P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
   AND I.DATA_DESCARTE IS NOT NULL
   AND I.USUARIO_DESCARTE IS NOT NULL
 ORDER BY TO_NUMBER(TORQA.SO_NUMERO(PR.CODIGO_PRODUTO)), I.DATA_DESCARTE DESC
--@end

--@ cuts-cortes-selecionados sql
SELECT /*PRG #8959*/ I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.TIPO_UNIDADE_MEDIDA,
       NVL(I.QUANTIDADE_CORTE, 0) QUANTIDADE_CORTE, NVL(I.QUANTIDADE_RESGATADA, 0) QUANTIDADE_RESGATADA,
       I.PESO_MEDIO_ESTOQUE, I.VALOR_UNITARIO, PR.CODIGO_UNIDADE_MEDIDA,
       NVL((SELECT S.QTDE_DISPONIVEL_PRODUCAO
              FROM TABLE(TORQA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(P.CODIGO_EMPRESA, 0, PR.CODIGO_MATERIAL, TRUNC(SYSDATE))) S
             WHERE S.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) DISPONIVEL_CAIXA,
       NVL((SELECT S.PESO_DISPONIVEL_PRODUCAO
              FROM TABLE(TORQA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(P.CODIGO_EMPRESA, 0, PR.CODIGO_MATERIAL, TRUNC(SYSDATE))) S
             WHERE S.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) DISPONIVEL_PESO
  FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PEDIDO P, TORQA_VEN.PRODUTO PR
 WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND I.DATA_DESCARTE IS NULL
   AND I.SEQUENCIAL_ITEM_PEDIDO IN (SELECT C.NUMERO FROM TORQA.CLAUSULA_IN C WHERE C.CHAVE = 19)
 ORDER BY TO_NUMBER(TORQA.SO_NUMERO(PR.CODIGO_PRODUTO)), I.DATA_CORTE, I.SEQUENCIAL_ITEM_PEDIDO
--@end

--@ cuts-descarta-cortes sql
UPDATE /*PRG #8959*/ TORQA_VEN.ITEM_PEDIDO
   SET DATA_DESCARTE = SYSDATE,
       USUARIO_DESCARTE = USER
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT C.NUMERO FROM TORQA.CLAUSULA_IN C WHERE C.CHAVE = 19)
   AND DATA_DESCARTE IS NULL
--@end

--@ cuts-item-do-produto-no-pedido sql
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :SEQUENCIAL_PRODUTO float 1
SELECT /*PRG #8959*/ SEQUENCIAL_ITEM_PEDIDO, TIPO_UNIDADE_MEDIDA, PESO_MEDIO_ESTOQUE
  FROM TORQA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 ORDER BY SEQUENCIAL_ITEM_PEDIDO
--@end

--@ cuts-recebe-corte sql
--@bind :QUANTIDADE float 1
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
UPDATE /*PRG #8959*/ TORQA_VEN.ITEM_PEDIDO
   SET QUANTIDADE = NVL(QUANTIDADE, 0) + :QUANTIDADE,
       EXPEDIDO = DECODE(NVL(QUANTIDADE, 0) + :QUANTIDADE, 0, 1, 0)
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ cuts-insere-item-resgatado sql
--@bind :NOVO_ITEM float 1
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :QUANTIDADE float 1
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
INSERT INTO /*PRG #8959*/ TORQA_VEN.ITEM_PEDIDO
 (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, MODO_EMBARQUE,
  VALOR_UNITARIO_TABELA, TIPO_UNIDADE_MEDIDA)
SELECT :NOVO_ITEM, :SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, :QUANTIDADE, VALOR_UNITARIO, MODO_EMBARQUE,
       VALOR_UNITARIO_TABELA, TIPO_UNIDADE_MEDIDA
  FROM TORQA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ cuts-marca-resgate plsql
--@bind :QUANTIDADE_RESGATADA float 1
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
BEGIN
  TORQA.PKG_RPL.ENABLE_REPLICATION_MODE;
  UPDATE /*PRG #8959*/ TORQA_VEN.ITEM_PEDIDO
     SET QUANTIDADE_RESGATADA = NVL(QUANTIDADE_RESGATADA, 0) + :QUANTIDADE_RESGATADA
   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;
  TORQA.PKG_RPL.DISABLE_REPLICATION_MODE;
END;
--@end

--@ cuts-valida-corte-item sql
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

-- ---- header-client: client, category, price table, representative, condition, species

--@ order-header-entidade sql
SELECT /*PRG#270*/ ID_ENTIDADE FROM TORQA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE
--@end

--@ order-header-verifica-tabela-preco-cliente sql
SELECT /*PRG#270*/ T.descricao "Descrição", T.Numero_Tabela "Número", T.DESCRICAO, T.SEQUENCIAL_TABELA_PRECO,
       T.NUMERO_TABELA, T.VARIACAO_UNIDADE_VENDIDA, T.TIPO_QTDE_NEGOCIADA
  FROM TORQA_VEN.TABELA_PRECO T, TORQA_FIN.CLIENTE_TABELA_PRECO CL
 WHERE CL.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY T.NUMERO_TABELA
--@end

--@ order-header-regioes-representante sql
SELECT /*PRG#270*/ DISTINCT SEQUENCIAL_REGIAO_VENDA FROM TORQA_FIN.REGIAO_REPRESENTANTE
 WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
--@end

--@ order-header-tabelas-cliente sql
SELECT /*PRG#270*/ T.Numero_Tabela, T.Descricao, T.TIPO_QTDE_NEGOCIADA, T.VARIACAO_UNIDADE_VENDIDA
  FROM TORQA_FIN.CLIENTE_TABELA_PRECO C, TORQA_VEN.TABELA_PRECO T
 WHERE C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND C.CODIGO_CLIENTE = :CLIENTE
   AND T.CANCELADO <> 1
   AND (NVL(:DESCENTRALIZADA, 0) <> 1 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
 ORDER BY NVL(C.PADRAO, 0) DESC
--@end

--@ order-header-tabelas-representante sql
SELECT /*PRG#270*/ T.Numero_Tabela, T.Descricao, T.TIPO_QTDE_NEGOCIADA, T.VARIACAO_UNIDADE_VENDIDA,
       COUNT(*) OVER () qtde_tabela
  FROM TORQA_VEN.TABELA_PRECO T, TORQA_VEN.TABELA_PRECO_REPRESENTANTE TP
 WHERE TP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND TP.CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND T.CANCELADO <> 1
   AND (NVL(:DESCENTRALIZADA, 0) <> 1 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
--@end

--@ order-header-sequencial-condicao sql
SELECT /*PRG#270*/ SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM TORQA_VEN.CONDICAO_PAGAMENTO
 WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO
--@end

--@ order-header-especie-dados sql
SELECT /*PRG#270*/ DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA FROM TORQA_FIN.ESPECIE_COBRANCA
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
--@end

--@ order-header-especies-permitidas-cliente-proposta sql
SELECT /*PRG#270*/ COUNT(DISTINCT E.ID_ESPECIE_COBRANCA) OVER () ESPECIE_COBRANCA, E.ID_ESPECIE_COBRANCA,
       E.DESCRICAO, EC.PADRAO, E.TIPO, E.VALIDA_MINIMO_PARCELAS, E.VALOR_MINIMO_PARCELA,
       SUM(NVL(EC.PADRAO, 0)) OVER () TOTAL_PADRAO
  FROM TORQA_FIN.ESPECIE_COBRANCA E, TORQA_FIN.ESPECIE_COBRANCA_CLIENTE EC
 WHERE EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
   AND TORQA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
   AND EC.CODIGO_CLIENTE = :CLIENTE
 ORDER BY NVL(EC.PADRAO, 0) DESC
--@end

--@ order-header-especies-permitidas-representante sql
SELECT /*PRG#270*/ COUNT(DISTINCT E.ID_ESPECIE_COBRANCA) OVER () ESPECIE_COBRANCA, E.ID_ESPECIE_COBRANCA,
       E.DESCRICAO, E.TIPO, E.VALIDA_MINIMO_PARCELAS, E.VALOR_MINIMO_PARCELA
  FROM TORQA_FIN.ESPECIE_COBRANCA E, TORQA_FIN.ESPECIE_COBRANCA_REPRES ER
 WHERE ER.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
   AND ER.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
--@end

--@ order-header-entidade-endereco sql
SELECT /*PRG#270*/ E.CODIGO_ENTIDADE, E.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE
  FROM TORQA_VEN.ENTIDADE E, TORQA_FIN.CLIENTE CL, TORQA_FIN.CEP CE, TORQA_FIN.CIDADE CI
 WHERE CL.ID_ENTIDADE = E.ID_ENTIDADE
   AND E.CEP = CE.CEP(+)
   AND CE.CODIGO_CIDADE = CI.ID_CIDADE(+)
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
--@end

--@ order-header-cliente-endereco sql
SELECT /*PRG#270*/ CL.CODIGO_CLIENTE, CL.RAZAO_SOCIAL, CE.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE
  FROM TORQA_FIN.CLIENTE CL, TORQA_FIN.CEP CE, TORQA_FIN.CIDADE CI
 WHERE CL.CEP = CE.CEP(+)
   AND CE.CODIGO_CIDADE = CI.ID_CIDADE(+)
   AND CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
--@end

--@ order-header-id-entidade-cliente sql
SELECT /*PRG#270*/ id_entidade FROM TORQA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
--@end

--@ order-header-representantes-cliente sql
SELECT /*PRG#270*/ X.*, COUNT(*) OVER (PARTITION BY X.CODIGO_ENTIDADE) qtde_agente
  FROM (SELECT DISTINCT E.CODIGO_ENTIDADE, ER.CODIGO_ENTIDADE ENTIDADE_REPRESENTANTE
          FROM TORQA_VEN.ENTIDADE E, TORQA_FIN.CLIENTE C, TORQA_FIN.CLIENTE_REPRESENTANTE CR,
               TORQA_VEN.ENTIDADE ER, TORQA_FIN.REPRESENTANTE R, TORQA_FIN.REGIAO_REPRESENTANTE RR,
               TORQA_FIN.REGIAO_USUARIO RU, TORQA_FIN.REGIAO_VENDA RV
         WHERE E.ID_ENTIDADE = C.ID_ENTIDADE
           AND C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE
           AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
           AND R.ID_ENTIDADE = ER.ID_ENTIDADE
           AND R.CODIGO_REPRESENTANTE = RR.CODIGO_REPRESENTANTE
           AND RR.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA
           AND RV.SEQUENCIAL_REGIAO_VENDA = RU.SEQUENCIAL_REGIAO_VENDA
           AND RV.SEQUENCIAL_REGIAO_VENDA = :regiao_venda
           AND E.CODIGO_ENTIDADE = :codigo_entidade
           AND CR.DATA_EXCLUSAO IS NULL
           AND CR.USUARIO_EXCLUSAO IS NULL) X
 ORDER BY X.ENTIDADE_REPRESENTANTE
--@end

--@ order-header-categoria-descricao sql
SELECT /*PRG#270*/ DESCRICAO FROM TORQA_VEN.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO AND ativa = 1
--@end

--@ order-header-categoria sql
SELECT /*PRG#270*/ BLOQUEIO_POR_LIMITE, NECESSITA_APROVACAO, SUB_OPERACAO, GERAR_NOTA_REMESSA,
       INFORMAR_QTDE_AUX_MOV_ESTOQUE, UTILIZA_COTA_ESTOQUE
  FROM TORQA_VEN.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
--@end

--@ order-header-remessa-negativada sql
select /*PRG#270*/ 1 from torqa_fin.historico_bloqueio_cliente h
 where h.tipo_motivo = '7' and h.codigo_cliente = :codigo_cliente
--@end

--@ order-header-numeracao-reservada sql
select /*PRG#270*/ nvl(UTILIZA_NUMERACAO_NF_RESERVADA,0) UTILIZA_NUMERACAO_NF_RESERVADA
  from torqa_ven.categoria_pedido where sequencial_categoria_pedido = :sequencial_categoria_pedido
--@end

--@ order-header-equipe-venda-usuario sql
select distinct eqp.id_equipe_venda, eqp.codigo_equipe_venda, eqp.descricao,
       count(distinct eqp.codigo_equipe_venda) over() qtde
  from torqa_ven.equipe_venda eqp, torqa_ven.equipe_venda_membro eqp_membro, torqa_ven.equipe_venda_usuario eqp_usuario
 where eqp.id_equipe_venda = eqp_membro.id_equipe_venda
   and eqp.id_equipe_venda = eqp_usuario.id_equipe_venda
   and eqp_membro.codigo_representante = decode(:codigo_representante, 0, eqp_membro.codigo_representante, :codigo_representante)
   and eqp_usuario.username = USER
--@end

--@ order-header-tabela-bloqueada sql
SELECT /*PRG#270*/ O.SITUACAO
  FROM TORQA_VEN.OCORRENCIA_TABELA_PRECO O, TORQA_VEN.TABELA_PRECO T
 WHERE O.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND T.NUMERO_TABELA = :NUMERO_TABELA
 ORDER BY O.DATA DESC, O.ID_OCORRENCIA_TABELA_PRECO DESC
--@end

--@ order-header-tabela-descricao sql
SELECT /*PRG#270*/ DESCRICAO FROM TORQA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :NUMERO_TABELA
--@end

--@ order-header-tabela-descricao-empresa sql
SELECT /*PRG#270*/ DESCRICAO FROM TORQA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :NUMERO_TABELA
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ order-header-tabela-indice sql
SELECT I.DESCRICAO, I.CODIGO_INDICE, NVL(P.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,
       NVL(P.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM TORQA_VEN.TABELA_PRECO P, TORQA_FIN.INDICE I
WHERE P.NUMERO_TABELA = :NUMERO_TABELA AND p.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.CODIGO_INDICE = I.CODIGO_INDICE
--@end

--@ order-header-condicoes-pesquisa sql
SELECT /*PRG#270*/ DISTINCT P.DESCRICAO "Descrição", P.CODIGO_CONDICAO_PAGAMENTO "Código"
  FROM TORQA_VEN.CONDICAO_PAGAMENTO P, TORQA_FIN.CLIENTE C, TORQA_FIN.CONDICAO_SITUACAO S
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE
   AND S.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND (S.codigo_empresa IS NULL OR S.codigo_empresa = :CODIGO_EMPRESA)
   AND EXISTS (SELECT 1 FROM TORQA_VEN.PARCELA_CONDICAO PC
                WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO)
   AND (EXISTS (SELECT 1 FROM TORQA_VEN.TABELA_PRECO_CONDICAO TC, TORQA_VEN.TABELA_PRECO T
                 WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                   AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
                   AND T.TIPO_PRECO = 'CA' AND T.NUMERO_TABELA = :NUMERO_TABELA)
     OR EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PRECO IP, TORQA_VEN.TABELA_PRECO T
                 WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                   AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
                   AND T.TIPO_PRECO = 'CO' AND T.NUMERO_TABELA = :NUMERO_TABELA)
     OR EXISTS (SELECT 1 FROM TORQA_VEN.TABELA_PRECO T
                 WHERE T.TIPO_PRECO = 'UN' AND T.NUMERO_TABELA = :NUMERO_TABELA))
--@end

--@ order-header-condicao-do-cliente sql
SELECT /*PRG#270*/ 1
  FROM TORQA_FIN.CLIENTE C, TORQA_FIN.CONDICAO_SITUACAO S
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE
   AND S.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
   AND (S.CODIGO_EMPRESA IS NULL OR S.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND EXISTS (SELECT 1 FROM TORQA_VEN.PARCELA_CONDICAO PC
                WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO)
--@end

--@ order-header-parcelas-condicao sql
SELECT /*PRG#270*/ 1 FROM TORQA_VEN.PARCELA_CONDICAO PC, TORQA_VEN.CONDICAO_PAGAMENTO P
 WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND P.CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO
--@end

--@ order-header-condicao-da-tabela sql
SELECT /*PRG#270*/ 1 FROM DUAL
 WHERE EXISTS (SELECT 1 FROM TORQA_VEN.TABELA_PRECO_CONDICAO TC, TORQA_VEN.TABELA_PRECO T
                WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                  AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
                  AND T.TIPO_PRECO = 'CA' AND T.NUMERO_TABELA = :NUMERO_TABELA)
    OR EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PRECO IP, TORQA_VEN.TABELA_PRECO T
                WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                  AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
                  AND T.TIPO_PRECO = 'CO' AND T.NUMERO_TABELA = :NUMERO_TABELA)
    OR EXISTS (SELECT 1 FROM TORQA_VEN.TABELA_PRECO T
                WHERE T.TIPO_PRECO = 'UN' AND T.NUMERO_TABELA = :NUMERO_TABELA)
--@end

--@ order-header-especies-pesquisa-cliente sql
SELECT /*PRG#270*/ DISTINCT E.DESCRICAO "Descrição", E.ID_ESPECIE_COBRANCA "Código",
       DECODE(E.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista',
              'CT', 'Cartão de Crédito', E.TIPO) "Tipo"
  FROM TORQA_FIN.ESPECIE_COBRANCA E, TORQA_FIN.ESPECIE_COBRANCA_CLIENTE EC
 WHERE EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
   AND EC.codigo_cliente = :CODIGO_CLIENTE
   AND TORQA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
--@end

--@ order-header-especies-pesquisa-representante sql
SELECT /*PRG#270*/ DISTINCT E.DESCRICAO "Descrição", E.ID_ESPECIE_COBRANCA "Código",
       DECODE(E.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista',
              'CT', 'Cartão de Crédito', E.TIPO) "Tipo"
  FROM TORQA_FIN.ESPECIE_COBRANCA E, TORQA_FIN.ESPECIE_COBRANCA_REPRES ER
 WHERE ER.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
   AND ER.codigo_representante = :CODIGO_REPRESENTANTE
   AND TORQA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
--@end

--@ order-header-especie-permitida sql
SELECT DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA FROM TORQA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
AND (TORQA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1)
--@end

--@ order-header-especie-do-cliente-lista sql
SELECT /*PRG#270*/ 1 FROM TORQA_FIN.ESPECIE_COBRANCA_CLIENTE
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA AND CODIGO_CLIENTE = :CODIGO_CLIENTE
--@end

--@ order-header-especie-do-representante-lista sql
SELECT /*PRG#270*/ 1 FROM TORQA_FIN.ESPECIE_COBRANCA_REPRES
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
--@end

--@ order-header-representante-dados sql
SELECT /*PRG#270*/ R.CODIGO_REPRESENTANTE, R.VENDA_PADRAO, E.FANTASIA, E.ID_ENTIDADE
  FROM TORQA_VEN.ENTIDADE E, TORQA_FIN.REPRESENTANTE R
 WHERE R.ID_ENTIDADE(+) = E.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
--@end

--@ order-header-especies-do-representante sql
SELECT ID_ESPECIE_COBRANCA FROM TORQA_FIN.ESPECIE_COBRANCA_REPRES
WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
--@end

--@ order-header-verifica-tabela-preco-cliente-upper sql
SELECT /*PRG#270*/ T.DESCRICAO "DESCRIÇÃO", T.NUMERO_TABELA "NÚMERO", T.DESCRICAO, T.SEQUENCIAL_TABELA_PRECO,
       T.NUMERO_TABELA, T.VARIACAO_UNIDADE_VENDIDA, T.TIPO_QTDE_NEGOCIADA
  FROM TORQA_VEN.TABELA_PRECO T, TORQA_FIN.CLIENTE_TABELA_PRECO CL
 WHERE CL.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY T.NUMERO_TABELA
--@end

--@ order-header-tabelas-representante-lista sql
SELECT /*PRG#270*/ T.descricao "Descrição", T.Numero_Tabela "Número" FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = :CODIGO_REPRESENTANTE AND T.Cancelado <> 1
--@end

--@ order-header-tabelas-representante-lista-empresa sql
SELECT /*PRG#270*/ T.descricao "Descrição", T.Numero_Tabela "Número" FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = :CODIGO_REPRESENTANTE AND T.Cancelado <> 1 AND T.Codigo_Empresa = :CODIGO_EMPRESA
--@end

--@ order-header-tabelas-representante-item sql
SELECT  T.descricao , T.numero_tabela, T.sequencial_tabela_preco, T.variacao_unidade_vendida, T.tipo_qtde_negociada  FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = :CODIGO_REPRESENTANTE AND T.Cancelado <> 1
--@end

--@ order-header-tabelas-representante-item-empresa sql
SELECT  T.descricao , T.numero_tabela, T.sequencial_tabela_preco, T.variacao_unidade_vendida, T.tipo_qtde_negociada  FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = :CODIGO_REPRESENTANTE AND T.Cancelado <> 1 AND T.Codigo_Empresa = :CODIGO_EMPRESA
--@end

--@ order-header-clientes-pesquisa-todos sql
SELECT /*PRG#270*/ DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social",
       E.CPF_CNPJ "CNPJ"
  FROM TORQA_FIN.CLIENTE C, TORQA_FIN.CLIENTE_REPRESENTANTE CR, TORQA_VEN.V_ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND C.ID_ENTIDADE = E.ID_ENTIDADE
 ORDER BY E.FANTASIA
--@end

--@ order-header-clientes-pesquisa-representante sql
SELECT /*PRG#270*/ DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social",
       E.CPF_CNPJ "CNPJ"
  FROM TORQA_FIN.CLIENTE C, TORQA_FIN.CLIENTE_REPRESENTANTE CR, TORQA_VEN.V_ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND C.ID_ENTIDADE = E.ID_ENTIDADE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
 ORDER BY E.FANTASIA
--@end

--@ order-header-clientes-pesquisa-regiao sql
SELECT /*PRG#270*/ DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social",
       E.CPF_CNPJ "CNPJ"
  FROM TORQA_FIN.CLIENTE C, TORQA_FIN.CLIENTE_REPRESENTANTE CR, TORQA_VEN.V_ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND C.ID_ENTIDADE = E.ID_ENTIDADE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND C.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
 ORDER BY E.FANTASIA
--@end

--@ order-header-clientes-pesquisa-regioes sql
SELECT /*PRG#270*/ DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social",
       E.CPF_CNPJ "CNPJ"
  FROM TORQA_FIN.CLIENTE C, TORQA_FIN.CLIENTE_REPRESENTANTE CR, TORQA_VEN.V_ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND C.ID_ENTIDADE = E.ID_ENTIDADE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND C.SEQUENCIAL_REGIAO_VENDA IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2)
 ORDER BY E.FANTASIA
--@end

--@ order-header-cliente-do-representante-base sql
SELECT /*PRG#270*/ CR.*
  FROM TORQA_FIN.CLIENTE_REPRESENTANTE CR, TORQA_FIN.CLIENTE C, TORQA_VEN.ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND CR.CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND C.ID_ENTIDADE = E.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :ENTIDADE_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL
   AND CR.USUARIO_EXCLUSAO IS NULL
--@end

--@ order-header-cliente-do-representante-regiao sql
SELECT /*PRG#270*/ CR.*
  FROM TORQA_FIN.CLIENTE_REPRESENTANTE CR, TORQA_FIN.CLIENTE C, TORQA_VEN.ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND CR.CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND C.ID_ENTIDADE = E.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :ENTIDADE_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL
   AND CR.USUARIO_EXCLUSAO IS NULL
   AND C.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
--@end

--@ order-header-cliente-do-representante-regioes sql
SELECT /*PRG#270*/ CR.*
  FROM TORQA_FIN.CLIENTE_REPRESENTANTE CR, TORQA_FIN.CLIENTE C, TORQA_VEN.ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND CR.CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND C.ID_ENTIDADE = E.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :ENTIDADE_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL
   AND CR.USUARIO_EXCLUSAO IS NULL
   AND C.SEQUENCIAL_REGIAO_VENDA IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2)
--@end

--@ order-header-condicoes-situacao sql
SELECT /*PRG#270*/ DISTINCT P.CODIGO_CONDICAO_PAGAMENTO, P.DESCRICAO
  FROM TORQA_VEN.CONDICAO_PAGAMENTO P, TORQA_FIN.CLIENTE C, TORQA_FIN.CONDICAO_SITUACAO S
 WHERE C.CODIGO_CLIENTE = :CLIENTE
   AND C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE
   AND S.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND (EXISTS (SELECT 1 FROM TORQA_VEN.TABELA_PRECO_CONDICAO TC, TORQA_VEN.TABELA_PRECO T
                 WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                   AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
                   AND T.TIPO_PRECO = 'CA' AND T.NUMERO_TABELA = :NUMERO_TABELA)
     OR EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PRECO IP, TORQA_VEN.TABELA_PRECO T
                 WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                   AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
                   AND T.TIPO_PRECO = 'CO' AND T.NUMERO_TABELA = :NUMERO_TABELA)
     OR EXISTS (SELECT 1 FROM TORQA_VEN.TABELA_PRECO T
                 WHERE T.TIPO_PRECO = 'UN' AND T.NUMERO_TABELA = :NUMERO_TABELA))
--@end

--@ order-header-condicoes-situacao-principal sql
SELECT /*PRG#270*/ DISTINCT P.CODIGO_CONDICAO_PAGAMENTO, P.DESCRICAO
  FROM TORQA_VEN.CONDICAO_PAGAMENTO P, TORQA_FIN.CLIENTE C, TORQA_FIN.CONDICAO_SITUACAO S
 WHERE C.CODIGO_CLIENTE = :CLIENTE
   AND C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE
   AND S.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND S.PRINCIPAL = 1
   AND (EXISTS (SELECT 1 FROM TORQA_VEN.TABELA_PRECO_CONDICAO TC, TORQA_VEN.TABELA_PRECO T
                 WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                   AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
                   AND T.TIPO_PRECO = 'CA' AND T.NUMERO_TABELA = :NUMERO_TABELA)
     OR EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PRECO IP, TORQA_VEN.TABELA_PRECO T
                 WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                   AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
                   AND T.TIPO_PRECO = 'CO' AND T.NUMERO_TABELA = :NUMERO_TABELA)
     OR EXISTS (SELECT 1 FROM TORQA_VEN.TABELA_PRECO T
                 WHERE T.TIPO_PRECO = 'UN' AND T.NUMERO_TABELA = :NUMERO_TABELA))
--@end

--@ order-header-categorias-representante-proposta sql
SELECT /*PRG#270*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
       NVL(L.CATEGORIA_DEFAULT, 0) "Padrão",
       COUNT(DISTINCT CP.SEQUENCIAL_CATEGORIA_PEDIDO) OVER () CATEGORIA_PEDIDO, CP.FATURAMENTO_PRODUTO_FALTA
  FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE L
 WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
   AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND CP.ATIVA = 1
 ORDER BY NVL(L.CATEGORIA_DEFAULT, 0) DESC, NVL(CP.CATEGORIA_DEFAULT, 0) DESC
--@end

--@ order-header-categorias-cliente-proposta sql
SELECT /*PRG#270*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
       NVL(L.CATEGORIA_DEFAULT, 0) "Padrão",
       COUNT(DISTINCT CP.SEQUENCIAL_CATEGORIA_PEDIDO) OVER () CATEGORIA_PEDIDO, CP.FATURAMENTO_PRODUTO_FALTA
  FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE L
 WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
   AND L.CODIGO_CLIENTE = :CLIENTE
   AND CP.ATIVA = 1
 ORDER BY NVL(L.CATEGORIA_DEFAULT, 0) DESC, NVL(CP.CATEGORIA_DEFAULT, 0) DESC
--@end

--@ order-header-categorias-uniao-desc-proposta sql
SELECT /*PRG#270*/ U."Código", U."Descrição", U."Padrão", U."Principal", U.TIPO "Tipo",
       COUNT(DISTINCT U."Código") OVER () CATEGORIA_PEDIDO, U.FATURAMENTO_PRODUTO_FALTA
  FROM (SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
               NVL(L.CATEGORIA_DEFAULT, 0) "Padrão", NVL(CP.CATEGORIA_DEFAULT, 0) "Principal", 'R' TIPO,
               CP.FATURAMENTO_PRODUTO_FALTA
          FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE L
         WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
           AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE
           AND CP.ATIVA = 1
        UNION
        SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
               NVL(L.CATEGORIA_DEFAULT, 0) "Padrão", NVL(CP.CATEGORIA_DEFAULT, 0) "Principal", 'C' TIPO,
               CP.FATURAMENTO_PRODUTO_FALTA
          FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE L
         WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
           AND L.CODIGO_CLIENTE = :CLIENTE
           AND CP.ATIVA = 1) U
 ORDER BY U.TIPO DESC, U."Padrão" DESC, U."Principal" DESC
--@end

--@ order-header-categorias-uniao-asc-proposta sql
SELECT /*PRG#270*/ U."Código", U."Descrição", U."Padrão", U."Principal", U.TIPO "Tipo",
       COUNT(DISTINCT U."Código") OVER () CATEGORIA_PEDIDO, U.FATURAMENTO_PRODUTO_FALTA
  FROM (SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
               NVL(L.CATEGORIA_DEFAULT, 0) "Padrão", NVL(CP.CATEGORIA_DEFAULT, 0) "Principal", 'R' TIPO,
               CP.FATURAMENTO_PRODUTO_FALTA
          FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE L
         WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
           AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE
           AND CP.ATIVA = 1
        UNION
        SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
               NVL(L.CATEGORIA_DEFAULT, 0) "Padrão", NVL(CP.CATEGORIA_DEFAULT, 0) "Principal", 'C' TIPO,
               CP.FATURAMENTO_PRODUTO_FALTA
          FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE L
         WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
           AND L.CODIGO_CLIENTE = :CLIENTE
           AND CP.ATIVA = 1) U
 ORDER BY U.TIPO ASC, U."Padrão" DESC, U."Principal" DESC
--@end

--@ order-header-categorias-representante-pesquisa sql
SELECT /*PRG#270*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
       NVL(L.CATEGORIA_DEFAULT, 0) "Padrão",
       COUNT(DISTINCT CP.SEQUENCIAL_CATEGORIA_PEDIDO) OVER () CATEGORIA_PEDIDO, CP.FATURAMENTO_PRODUTO_FALTA
  FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE L
 WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
   AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND CP.ATIVA = 1
   AND (CP.PERMISSAO_EMPRESA = 0 OR (CP.PERMISSAO_EMPRESA = 1 AND EXISTS
        (SELECT 1 FROM TORQA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
          WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
            AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA)))
 ORDER BY NVL(L.CATEGORIA_DEFAULT, 0) DESC, NVL(CP.CATEGORIA_DEFAULT, 0) DESC
--@end

--@ order-header-categorias-cliente-pesquisa sql
SELECT /*PRG#270*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
       NVL(L.CATEGORIA_DEFAULT, 0) "Padrão",
       COUNT(DISTINCT CP.SEQUENCIAL_CATEGORIA_PEDIDO) OVER () CATEGORIA_PEDIDO, CP.FATURAMENTO_PRODUTO_FALTA
  FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE L
 WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
   AND L.CODIGO_CLIENTE = :CLIENTE
   AND CP.ATIVA = 1
   AND (CP.PERMISSAO_EMPRESA = 0 OR (CP.PERMISSAO_EMPRESA = 1 AND EXISTS
        (SELECT 1 FROM TORQA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
          WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
            AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA)))
 ORDER BY NVL(L.CATEGORIA_DEFAULT, 0) DESC, NVL(CP.CATEGORIA_DEFAULT, 0) DESC
--@end

--@ order-header-categorias-uniao-desc-pesquisa sql
SELECT /*PRG#270*/ U."Código", U."Descrição", U."Padrão", U."Principal", U.TIPO "Tipo",
       COUNT(DISTINCT U."Código") OVER () CATEGORIA_PEDIDO, U.FATURAMENTO_PRODUTO_FALTA
  FROM (SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
               NVL(L.CATEGORIA_DEFAULT, 0) "Padrão", NVL(CP.CATEGORIA_DEFAULT, 0) "Principal", 'R' TIPO,
               CP.FATURAMENTO_PRODUTO_FALTA
          FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE L
         WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
           AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE
           AND CP.ATIVA = 1
   AND (CP.PERMISSAO_EMPRESA = 0 OR (CP.PERMISSAO_EMPRESA = 1 AND EXISTS
        (SELECT 1 FROM TORQA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
          WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
            AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA)))
        UNION
        SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
               NVL(L.CATEGORIA_DEFAULT, 0) "Padrão", NVL(CP.CATEGORIA_DEFAULT, 0) "Principal", 'C' TIPO,
               CP.FATURAMENTO_PRODUTO_FALTA
          FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE L
         WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
           AND L.CODIGO_CLIENTE = :CLIENTE
           AND CP.ATIVA = 1
   AND (CP.PERMISSAO_EMPRESA = 0 OR (CP.PERMISSAO_EMPRESA = 1 AND EXISTS
        (SELECT 1 FROM TORQA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
          WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
            AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA)))) U
 ORDER BY U.TIPO DESC, U."Padrão" DESC, U."Principal" DESC
--@end

--@ order-header-categorias-uniao-asc-pesquisa sql
SELECT /*PRG#270*/ U."Código", U."Descrição", U."Padrão", U."Principal", U.TIPO "Tipo",
       COUNT(DISTINCT U."Código") OVER () CATEGORIA_PEDIDO, U.FATURAMENTO_PRODUTO_FALTA
  FROM (SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
               NVL(L.CATEGORIA_DEFAULT, 0) "Padrão", NVL(CP.CATEGORIA_DEFAULT, 0) "Principal", 'R' TIPO,
               CP.FATURAMENTO_PRODUTO_FALTA
          FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE L
         WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
           AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE
           AND CP.ATIVA = 1
   AND (CP.PERMISSAO_EMPRESA = 0 OR (CP.PERMISSAO_EMPRESA = 1 AND EXISTS
        (SELECT 1 FROM TORQA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
          WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
            AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA)))
        UNION
        SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
               NVL(L.CATEGORIA_DEFAULT, 0) "Padrão", NVL(CP.CATEGORIA_DEFAULT, 0) "Principal", 'C' TIPO,
               CP.FATURAMENTO_PRODUTO_FALTA
          FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE L
         WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
           AND L.CODIGO_CLIENTE = :CLIENTE
           AND CP.ATIVA = 1
   AND (CP.PERMISSAO_EMPRESA = 0 OR (CP.PERMISSAO_EMPRESA = 1 AND EXISTS
        (SELECT 1 FROM TORQA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
          WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
            AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA)))) U
 ORDER BY U.TIPO ASC, U."Padrão" DESC, U."Principal" DESC
--@end

--@ order-header-categorias-representante-conferencia sql
SELECT /*PRG#270*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
       NVL(L.CATEGORIA_DEFAULT, 0) "Padrão",
       COUNT(DISTINCT CP.SEQUENCIAL_CATEGORIA_PEDIDO) OVER () CATEGORIA_PEDIDO, CP.FATURAMENTO_PRODUTO_FALTA
  FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE L
 WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
   AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND CP.ATIVA = 1
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = :PEDIDO
 ORDER BY NVL(L.CATEGORIA_DEFAULT, 0) DESC, NVL(CP.CATEGORIA_DEFAULT, 0) DESC
--@end

--@ order-header-categorias-cliente-conferencia sql
SELECT /*PRG#270*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
       NVL(L.CATEGORIA_DEFAULT, 0) "Padrão",
       COUNT(DISTINCT CP.SEQUENCIAL_CATEGORIA_PEDIDO) OVER () CATEGORIA_PEDIDO, CP.FATURAMENTO_PRODUTO_FALTA
  FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE L
 WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
   AND L.CODIGO_CLIENTE = :CLIENTE
   AND CP.ATIVA = 1
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = :PEDIDO
 ORDER BY NVL(L.CATEGORIA_DEFAULT, 0) DESC, NVL(CP.CATEGORIA_DEFAULT, 0) DESC
--@end

--@ order-header-categorias-uniao-desc-conferencia sql
SELECT /*PRG#270*/ U."Código", U."Descrição", U."Padrão", U."Principal", U.TIPO "Tipo",
       COUNT(DISTINCT U."Código") OVER () CATEGORIA_PEDIDO, U.FATURAMENTO_PRODUTO_FALTA
  FROM (SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
               NVL(L.CATEGORIA_DEFAULT, 0) "Padrão", NVL(CP.CATEGORIA_DEFAULT, 0) "Principal", 'R' TIPO,
               CP.FATURAMENTO_PRODUTO_FALTA
          FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE L
         WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
           AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE
           AND CP.ATIVA = 1
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = :PEDIDO
        UNION
        SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
               NVL(L.CATEGORIA_DEFAULT, 0) "Padrão", NVL(CP.CATEGORIA_DEFAULT, 0) "Principal", 'C' TIPO,
               CP.FATURAMENTO_PRODUTO_FALTA
          FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE L
         WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
           AND L.CODIGO_CLIENTE = :CLIENTE
           AND CP.ATIVA = 1
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = :PEDIDO) U
 ORDER BY U.TIPO DESC, U."Padrão" DESC, U."Principal" DESC
--@end

--@ order-header-categorias-uniao-asc-conferencia sql
SELECT /*PRG#270*/ U."Código", U."Descrição", U."Padrão", U."Principal", U.TIPO "Tipo",
       COUNT(DISTINCT U."Código") OVER () CATEGORIA_PEDIDO, U.FATURAMENTO_PRODUTO_FALTA
  FROM (SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
               NVL(L.CATEGORIA_DEFAULT, 0) "Padrão", NVL(CP.CATEGORIA_DEFAULT, 0) "Principal", 'R' TIPO,
               CP.FATURAMENTO_PRODUTO_FALTA
          FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE L
         WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
           AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE
           AND CP.ATIVA = 1
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = :PEDIDO
        UNION
        SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição",
               NVL(L.CATEGORIA_DEFAULT, 0) "Padrão", NVL(CP.CATEGORIA_DEFAULT, 0) "Principal", 'C' TIPO,
               CP.FATURAMENTO_PRODUTO_FALTA
          FROM TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE L
         WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
           AND L.CODIGO_CLIENTE = :CLIENTE
           AND CP.ATIVA = 1
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = :PEDIDO) U
 ORDER BY U.TIPO ASC, U."Padrão" DESC, U."Principal" DESC
--@end

--@ order-header-tabela-permitida sql
SELECT /*PRG#270*/ T.NUMERO_TABELA, T.TIPO_PRECO, NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM TORQA_VEN.TABELA_PRECO T, TORQA_VEN.TABELA_PRECO_REPRESENTANTE TR
 WHERE TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND T.NUMERO_TABELA = :NUMERO_TABELA
   AND NOT EXISTS (SELECT 1 FROM TORQA_FIN.CLIENTE_TABELA_PRECO X WHERE X.CODIGO_CLIENTE = :CODIGO_CLIENTE)
UNION
SELECT T.NUMERO_TABELA, T.TIPO_PRECO, NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM TORQA_VEN.TABELA_PRECO T, TORQA_FIN.CLIENTE_TABELA_PRECO CL
 WHERE CL.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND T.NUMERO_TABELA = :NUMERO_TABELA
--@end

--@ order-header-tabela-permitida-empresa sql
SELECT /*PRG#270*/ T.NUMERO_TABELA, T.TIPO_PRECO, NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM TORQA_VEN.TABELA_PRECO T, TORQA_VEN.TABELA_PRECO_REPRESENTANTE TR
 WHERE TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND T.NUMERO_TABELA = :NUMERO_TABELA
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NOT EXISTS (SELECT 1 FROM TORQA_FIN.CLIENTE_TABELA_PRECO X WHERE X.CODIGO_CLIENTE = :CODIGO_CLIENTE)
UNION
SELECT T.NUMERO_TABELA, T.TIPO_PRECO, NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM TORQA_VEN.TABELA_PRECO T, TORQA_FIN.CLIENTE_TABELA_PRECO CL
 WHERE CL.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND T.NUMERO_TABELA = :NUMERO_TABELA
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ order-header-representantes-equipe sql
select /*PRG#270*/ distinct e.codigo_entidade "Código", r.nome_fantasia "Nome Fantasia", r.razao_social "Razão Social"
  from torqa_ven.entidade e, torqa_fin.representante r, torqa_ven.equipe_venda eqp,
       torqa_ven.equipe_venda_membro eqp_membro, torqa_ven.equipe_venda_usuario eqp_usuario
 where r.id_entidade = e.id_entidade
   and eqp_membro.codigo_representante = r.codigo_representante
   and eqp.id_equipe_venda = eqp_membro.id_equipe_venda
   and eqp.id_equipe_venda = eqp_usuario.id_equipe_venda
   and eqp_usuario.username = USER
--@end

--@ order-header-representantes-equipe-uma sql
select /*PRG#270*/ distinct e.codigo_entidade "Código", r.nome_fantasia "Nome Fantasia", r.razao_social "Razão Social"
  from torqa_ven.entidade e, torqa_fin.representante r, torqa_ven.equipe_venda eqp,
       torqa_ven.equipe_venda_membro eqp_membro, torqa_ven.equipe_venda_usuario eqp_usuario
 where r.id_entidade = e.id_entidade
   and eqp_membro.codigo_representante = r.codigo_representante
   and eqp.id_equipe_venda = eqp_membro.id_equipe_venda
   and eqp.id_equipe_venda = eqp_usuario.id_equipe_venda
   and eqp_usuario.username = USER
   and eqp.codigo_equipe_venda = :CODIGO_EQUIPE_VENDA
--@end

--@ order-header-representantes-regiao-todas sql
SELECT /*PRG#270*/ DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Nome Fantasia"
  FROM TORQA_FIN.REPRESENTANTE R, TORQA_VEN.ENTIDADE E, TORQA_FIN.REGIAO_REPRESENTANTE RR, TORQA_FIN.REGIAO_USUARIO RU
 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE
   AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA
--@end

--@ order-header-representantes-regiao-usuario-regiao-cliente sql
SELECT /*PRG#270*/ DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Nome Fantasia"
  FROM TORQA_FIN.REPRESENTANTE R, TORQA_VEN.ENTIDADE E, TORQA_FIN.REGIAO_REPRESENTANTE RR, TORQA_FIN.REGIAO_USUARIO RU
 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE
   AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA
   AND RU.USUARIO = USER
   AND RR.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
   AND EXISTS (SELECT 1 FROM TORQA_FIN.CLIENTE_REPRESENTANTE CR
                WHERE CR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
                  AND CR.CODIGO_CLIENTE = :CODIGO_CLIENTE
                  AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL)
--@end

--@ order-header-representante-da-regiao sql
SELECT /*PRG#270*/ R.CODIGO_REPRESENTANTE
  FROM TORQA_FIN.REPRESENTANTE R, TORQA_VEN.ENTIDADE E, TORQA_FIN.REGIAO_REPRESENTANTE RR, TORQA_FIN.REGIAO_USUARIO RU
 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE
   AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE
--@end

--@ order-header-representante-da-regiao-usuario-regiao sql
SELECT /*PRG#270*/ R.CODIGO_REPRESENTANTE
  FROM TORQA_FIN.REPRESENTANTE R, TORQA_VEN.ENTIDADE E, TORQA_FIN.REGIAO_REPRESENTANTE RR, TORQA_FIN.REGIAO_USUARIO RU
 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE
   AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE
   AND RU.USUARIO = USER
   AND RR.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
--@end

--@ order-header-representante-da-equipe sql
select /*PRG#270*/ r.codigo_representante, r.razao_social, r.nome_fantasia
  from torqa_ven.entidade e, torqa_fin.representante r, torqa_ven.equipe_venda eqp,
       torqa_ven.equipe_venda_membro eqp_membro, torqa_ven.equipe_venda_usuario eqp_usuario
 where r.id_entidade = e.id_entidade
   and eqp_membro.codigo_representante = r.codigo_representante
   and eqp.id_equipe_venda = eqp_membro.id_equipe_venda
   and eqp.id_equipe_venda = eqp_usuario.id_equipe_venda
   and eqp_usuario.username = USER
   and e.codigo_entidade = :codigo_entidade_representante
--@end

--@ order-header-representante-da-equipe-uma sql
select /*PRG#270*/ r.codigo_representante, r.razao_social, r.nome_fantasia
  from torqa_ven.entidade e, torqa_fin.representante r, torqa_ven.equipe_venda eqp,
       torqa_ven.equipe_venda_membro eqp_membro, torqa_ven.equipe_venda_usuario eqp_usuario
 where r.id_entidade = e.id_entidade
   and eqp_membro.codigo_representante = r.codigo_representante
   and eqp.id_equipe_venda = eqp_membro.id_equipe_venda
   and eqp.id_equipe_venda = eqp_usuario.id_equipe_venda
   and eqp_usuario.username = USER
   and e.codigo_entidade = :codigo_entidade_representante
   and eqp.codigo_equipe_venda = :CODIGO_EQUIPE_VENDA
--@end

-- ---- the order detail's items: item checks, price row, minimum prices, mix quantity

--@ item-calcula-fator sql
SELECT /*PRG#270*/ torqa_ven.pkg_item_preco.calcula_fator(:SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_PRODUTO, :QUANTIDADE) quantidade_fator FROM DUAL
--@end

--@ item-tipo-comissao sql
SELECT /*PRG#270*/ T.composicao FROM TORQA_FIN.TIPO_COMISSAO T, TORQA_FIN.REPRESENTANTE R
 WHERE T.id_tipo_comissao = R.id_tipo_comissao
   AND R.codigo_representante = :CODIGO_REPRESENTANTE
--@end

--@ item-verifica-expedicao sql
SELECT /*PRG#270*/ COUNT(1) QTD FROM TORQA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ item-linha-representante sql
SELECT /*PRG#270*/ COUNT(1) QTD FROM TORQA_VEN.LINHA_REPRESENTANTE L, TORQA_VEN.PRODUTO P
 WHERE L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA
   AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
--@end

--@ item-produto-por-codigo sql
SELECT /*PRG#270*/ P.sequencial_produto SEQUENCIAL, P.PESO_LIQUIDO , M.TIPO_MATERIAL, P.SEQUENCIAL_LINHA
  FROM TORQA_VEN.Produto P, TORQA_MAT.MATERIAL M
 WHERE M.codigo_material = P.codigo_material
   AND P.codigo_produto = :CODIGO_PRODUTO
--@end

--@ item-ppl-tabela-preco sql
--@bind :DATA date 05/04/2024
SELECT PPL.* FROM TABLE(TORQA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO, :SEQ_PRODUTO, :CODIGO_EMPRESA,
       :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, :DATA, :SEQUENCIAL_LINHA, :SEQUENCIAL_REGIAO_VENDA,
       :CODIGO_REPRESENTANTE, :SEQ_ESPECIE_COBRANCA, :ID_SECAO_COMERCIAL, :PESO, :QUANTIDADE_PREVISTA,
       :SEQUENCIAL_ITEM_PEDIDO, :ID_CAMPANHA_FIFO)) PPL
--@end

--@ item-valor-unitario-tabela sql
SELECT /*PRG#270*/ TORQA_VEN.PKG_TABELA_PRECO.valor_unitario_tabela(:SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_PRODUTO,
       :SEQUENCIAL_LINHA, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_CLIENTE, :SEQUENCIAL_REGIAO_VENDA) valor_tabela FROM DUAL
--@end

--@ item-produto-na-tabela sql
SELECT /*PRG#270*/ COUNT(1) QTD FROM torqa_ven.item_preco
 WHERE sequencial_tabela_preco = :SEQUENCIAL_TABELA_PRECO AND sequencial_produto = :SEQUENCIAL_PRODUTO
--@end

--@ item-expedicao-armazenada sql
SELECT /*PRG#270*/ I.expedido, I.quantidade_expedido, I.quantidade_peso,
       (SELECT COUNT(1) FROM TORQA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) LOTES
  FROM TORQA_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ item-trunca-valor-unitario sql
--@bind :valor float 12.34567
select /*PRG#270*/ trunc(:valor,4) valor from dual
--@end

--@ item-conversao-unidade sql
SELECT /*PRG #271 */ COUNT(1) QTD
  FROM TORQA_MAT.UNIDADE_MEDIDA U, TORQA_MAT.CONVERSAO_UNIDADE C, TORQA_VEN.PRODUTO P
 WHERE U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO
   AND C.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND C.UNIDADE_MEDIDA_CONVERSAO = :UNIDADE_MEDIDA
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
--@end

--@ item-pedido-agrupado sql
SELECT /*PRG#270*/ COUNT(1) QTD,
       SUM((SELECT DECODE(COUNT(1), 0, 0, 1) FROM TORQA_MAT.NOTA_SAIDA N
             WHERE N.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO AND NVL(N.SITUACAO, 'X') <> 'C')) FATURADOS
  FROM TORQA_VEN.DISTRIBUICAO_PEDIDO D, TORQA_VEN.ITEM_DISTRIBUICAO_PEDIDO I
 WHERE I.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO
   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ item-pedido-do-agrupamento sql
SELECT /*PRG#270*/ COUNT(1) QTD FROM TORQA_VEN.DISTRIBUICAO_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ item-situacao-pedido sql
SELECT /*PRG#270*/ SITUACAO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ item-peso-bruto-refaturar sql
 SELECT torqa_ven.peso_bruto_produto(:p_sequencial_produto,:p_peso_refaturar,0,:p_quantidade_refaturar) qtde_peso_bruto FROM DUAL
--@end

--@ item-outros-itens-pedido sql
SELECT /*PRG#270*/ COUNT(1) QTD FROM TORQA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_ITEM_PEDIDO <> :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ item-distribuicao-rede plsql
BEGIN
  UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE SET SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO; 
  IF SQL%NOTFOUND THEN
    INSERT INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO,
           CODIGO_CLIENTE_1, CODIGO_CLIENTE_2, CODIGO_CLIENTE_3, CODIGO_CLIENTE_4, CODIGO_CLIENTE_5,
           CODIGO_CLIENTE_6, CODIGO_CLIENTE_7, CODIGO_CLIENTE_8, CODIGO_CLIENTE_9, CODIGO_CLIENTE_10,
           CODIGO_CLIENTE_11, CODIGO_CLIENTE_12, CODIGO_CLIENTE_13, CODIGO_CLIENTE_14,
           CODIGO_CLIENTE_15, CODIGO_CLIENTE_16, CODIGO_CLIENTE_17, CODIGO_CLIENTE_18,
           CODIGO_CLIENTE_19, CODIGO_CLIENTE_20, CODIGO_CLIENTE_21, CODIGO_CLIENTE_22,
           CODIGO_CLIENTE_23, CODIGO_CLIENTE_24, CODIGO_CLIENTE_25, CODIGO_CLIENTE_26,
           CODIGO_CLIENTE_27, CODIGO_CLIENTE_28, CODIGO_CLIENTE_29, CODIGO_CLIENTE_30,
           CODIGO_CLIENTE_31, CODIGO_CLIENTE_32, CODIGO_CLIENTE_33, CODIGO_CLIENTE_34,
           CODIGO_CLIENTE_35, CODIGO_CLIENTE_36, CODIGO_CLIENTE_37, CODIGO_CLIENTE_38,
           CODIGO_CLIENTE_39, CODIGO_CLIENTE_40, CODIGO_CLIENTE_41, CODIGO_CLIENTE_42,
           CODIGO_CLIENTE_43, CODIGO_CLIENTE_44, CODIGO_CLIENTE_45, CODIGO_CLIENTE_46,
           CODIGO_CLIENTE_47, CODIGO_CLIENTE_48, CODIGO_CLIENTE_49, CODIGO_CLIENTE_50)
    SELECT TORQA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO,
           SUM(C1), SUM(C2), SUM(C3), SUM(C4), SUM(C5), SUM(C6), SUM(C7), SUM(C8), SUM(C9), SUM(C10),
           SUM(C11), SUM(C12), SUM(C13), SUM(C14), SUM(C15), SUM(C16), SUM(C17), SUM(C18), SUM(C19),
           SUM(C20), SUM(C21), SUM(C22), SUM(C23), SUM(C24), SUM(C25), SUM(C26), SUM(C27), SUM(C28),
           SUM(C29), SUM(C30), SUM(C31), SUM(C32), SUM(C33), SUM(C34), SUM(C35), SUM(C36), SUM(C37),
           SUM(C38), SUM(C39), SUM(C40), SUM(C41), SUM(C42), SUM(C43), SUM(C44), SUM(C45), SUM(C46),
           SUM(C47), SUM(C48), SUM(C49), SUM(C50)
      FROM (SELECT D.CODIGO_CLIENTE_1 C1, D.CODIGO_CLIENTE_2 C2, D.CODIGO_CLIENTE_3 C3, D.CODIGO_CLIENTE_4 C4,
                   D.CODIGO_CLIENTE_5 C5, D.CODIGO_CLIENTE_6 C6, D.CODIGO_CLIENTE_7 C7, D.CODIGO_CLIENTE_8 C8,
                   D.CODIGO_CLIENTE_9 C9, D.CODIGO_CLIENTE_10 C10, D.CODIGO_CLIENTE_11 C11,
                   D.CODIGO_CLIENTE_12 C12, D.CODIGO_CLIENTE_13 C13, D.CODIGO_CLIENTE_14 C14,
                   D.CODIGO_CLIENTE_15 C15, D.CODIGO_CLIENTE_16 C16, D.CODIGO_CLIENTE_17 C17,
                   D.CODIGO_CLIENTE_18 C18, D.CODIGO_CLIENTE_19 C19, D.CODIGO_CLIENTE_20 C20,
                   D.CODIGO_CLIENTE_21 C21, D.CODIGO_CLIENTE_22 C22, D.CODIGO_CLIENTE_23 C23,
                   D.CODIGO_CLIENTE_24 C24, D.CODIGO_CLIENTE_25 C25, D.CODIGO_CLIENTE_26 C26,
                   D.CODIGO_CLIENTE_27 C27, D.CODIGO_CLIENTE_28 C28, D.CODIGO_CLIENTE_29 C29,
                   D.CODIGO_CLIENTE_30 C30, D.CODIGO_CLIENTE_31 C31, D.CODIGO_CLIENTE_32 C32,
                   D.CODIGO_CLIENTE_33 C33, D.CODIGO_CLIENTE_34 C34, D.CODIGO_CLIENTE_35 C35,
                   D.CODIGO_CLIENTE_36 C36, D.CODIGO_CLIENTE_37 C37, D.CODIGO_CLIENTE_38 C38,
                   D.CODIGO_CLIENTE_39 C39, D.CODIGO_CLIENTE_40 C40, D.CODIGO_CLIENTE_41 C41,
                   D.CODIGO_CLIENTE_42 C42, D.CODIGO_CLIENTE_43 C43, D.CODIGO_CLIENTE_44 C44,
                   D.CODIGO_CLIENTE_45 C45, D.CODIGO_CLIENTE_46 C46, D.CODIGO_CLIENTE_47 C47,
                   D.CODIGO_CLIENTE_48 C48, D.CODIGO_CLIENTE_49 C49, D.CODIGO_CLIENTE_50 C50
              FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D
             WHERE D.ID_PEDIDO_DISTRIBUICAO_REDE = (SELECT MIN(X.ID_PEDIDO_DISTRIBUICAO_REDE)
                                                      FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE X, TORQA_VEN.ITEM_PEDIDO I
                                                     WHERE I.SEQUENCIAL_ITEM_PEDIDO = X.SEQUENCIAL_ITEM_PEDIDO
                                                       AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                                                       AND X.SEQUENCIAL_ITEM_PEDIDO <> :SEQUENCIAL_ITEM_PEDIDO)
            UNION ALL
            SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                   NULL, NULL, NULL, NULL, NULL FROM DUAL);
  END IF;
END;
--@end

--@ item-apaga-exportacao sql
DELETE /*PRG#270*/ FROM torqa_ven.item_pedido_exportacao WHERE sequencial_item_pedido = :sequencial_item_pedido
--@end

--@ item-apaga-distribuicao-rede plsql
BEGIN
  DELETE FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido;
END;
--@end

--@ item-atualiza-preco-mix sql
UPDATE TORQA_VEN.ITEM_PEDIDO 
   SET VALOR_UNITARIO = :VALOR_UNITARIO,
       PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO,
       VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,
       VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ item-tabelas-preco-cliente sql
SELECT T.descricao "Descrição", T.Numero_Tabela "Número", T.DESCRICAO, T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA,
       T.VARIACAO_UNIDADE_VENDIDA, T.TIPO_QTDE_NEGOCIADA
  FROM TORQA_VEN.TABELA_PRECO T, TORQA_FIN.CLIENTE_TABELA_PRECO CL
 WHERE CL.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY T.NUMERO_TABELA
--@end

--@ config-value-valor-unitario-tabela-preco sql
SELECT valor_unitario_tabela_preco FROM TORQA.CONFIG_TORQA
--@end

--@ config-value-moeda-estrangeira1 sql
SELECT MOEDA_ESTRANGEIRA1 FROM TORQA.CONFIG_TORQA
--@end

-- ---- order detail: store-chain distribution, card history, commission, supervisor release

--@ order-detail-distribution-rows sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT D.ID_PEDIDO_DISTRIBUICAO_REDE,
       D.CODIGO_CLIENTE_1,
       D.CODIGO_CLIENTE_2,
       D.CODIGO_CLIENTE_3,
       D.CODIGO_CLIENTE_4,
       D.CODIGO_CLIENTE_5,
       D.CODIGO_CLIENTE_6,
       D.CODIGO_CLIENTE_7,
       D.CODIGO_CLIENTE_8,
       D.CODIGO_CLIENTE_9,
       D.CODIGO_CLIENTE_10,
       D.CODIGO_CLIENTE_11,
       D.CODIGO_CLIENTE_12,
       D.CODIGO_CLIENTE_13,
       D.CODIGO_CLIENTE_14,
       D.CODIGO_CLIENTE_15,
       D.CODIGO_CLIENTE_16,
       D.CODIGO_CLIENTE_17,
       D.CODIGO_CLIENTE_18,
       D.CODIGO_CLIENTE_19,
       D.CODIGO_CLIENTE_20,
       D.CODIGO_CLIENTE_21,
       D.CODIGO_CLIENTE_22,
       D.CODIGO_CLIENTE_23,
       D.CODIGO_CLIENTE_24,
       D.CODIGO_CLIENTE_25,
       D.CODIGO_CLIENTE_26,
       D.CODIGO_CLIENTE_27,
       D.CODIGO_CLIENTE_28,
       D.CODIGO_CLIENTE_29,
       D.CODIGO_CLIENTE_30,
       D.CODIGO_CLIENTE_31,
       D.CODIGO_CLIENTE_32,
       D.CODIGO_CLIENTE_33,
       D.CODIGO_CLIENTE_34,
       D.CODIGO_CLIENTE_35,
       D.CODIGO_CLIENTE_36,
       D.CODIGO_CLIENTE_37,
       D.CODIGO_CLIENTE_38,
       D.CODIGO_CLIENTE_39,
       D.CODIGO_CLIENTE_40,
       D.CODIGO_CLIENTE_41,
       D.CODIGO_CLIENTE_42,
       D.CODIGO_CLIENTE_43,
       D.CODIGO_CLIENTE_44,
       D.CODIGO_CLIENTE_45,
       D.CODIGO_CLIENTE_46,
       D.CODIGO_CLIENTE_47,
       D.CODIGO_CLIENTE_48,
       D.CODIGO_CLIENTE_49,
       D.CODIGO_CLIENTE_50,
       D.QUANTIDADE_1,
       D.QUANTIDADE_2,
       D.QUANTIDADE_3,
       D.QUANTIDADE_4,
       D.QUANTIDADE_5,
       D.QUANTIDADE_6,
       D.QUANTIDADE_7,
       D.QUANTIDADE_8,
       D.QUANTIDADE_9,
       D.QUANTIDADE_10,
       D.QUANTIDADE_11,
       D.QUANTIDADE_12,
       D.QUANTIDADE_13,
       D.QUANTIDADE_14,
       D.QUANTIDADE_15,
       D.QUANTIDADE_16,
       D.QUANTIDADE_17,
       D.QUANTIDADE_18,
       D.QUANTIDADE_19,
       D.QUANTIDADE_20,
       D.QUANTIDADE_21,
       D.QUANTIDADE_22,
       D.QUANTIDADE_23,
       D.QUANTIDADE_24,
       D.QUANTIDADE_25,
       D.QUANTIDADE_26,
       D.QUANTIDADE_27,
       D.QUANTIDADE_28,
       D.QUANTIDADE_29,
       D.QUANTIDADE_30,
       D.QUANTIDADE_31,
       D.QUANTIDADE_32,
       D.QUANTIDADE_33,
       D.QUANTIDADE_34,
       D.QUANTIDADE_35,
       D.QUANTIDADE_36,
       D.QUANTIDADE_37,
       D.QUANTIDADE_38,
       D.QUANTIDADE_39,
       D.QUANTIDADE_40,
       D.QUANTIDADE_41,
       D.QUANTIDADE_42,
       D.QUANTIDADE_43,
       D.QUANTIDADE_44,
       D.QUANTIDADE_45,
       D.QUANTIDADE_46,
       D.QUANTIDADE_47,
       D.QUANTIDADE_48,
       D.QUANTIDADE_49,
       D.QUANTIDADE_50,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_1) NOME_FANTASIA_1,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_2) NOME_FANTASIA_2,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_3) NOME_FANTASIA_3,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_4) NOME_FANTASIA_4,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_5) NOME_FANTASIA_5,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_6) NOME_FANTASIA_6,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_7) NOME_FANTASIA_7,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_8) NOME_FANTASIA_8,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_9) NOME_FANTASIA_9,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_10) NOME_FANTASIA_10,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_11) NOME_FANTASIA_11,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_12) NOME_FANTASIA_12,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_13) NOME_FANTASIA_13,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_14) NOME_FANTASIA_14,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_15) NOME_FANTASIA_15,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_16) NOME_FANTASIA_16,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_17) NOME_FANTASIA_17,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_18) NOME_FANTASIA_18,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_19) NOME_FANTASIA_19,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_20) NOME_FANTASIA_20,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_21) NOME_FANTASIA_21,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_22) NOME_FANTASIA_22,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_23) NOME_FANTASIA_23,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_24) NOME_FANTASIA_24,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_25) NOME_FANTASIA_25,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_26) NOME_FANTASIA_26,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_27) NOME_FANTASIA_27,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_28) NOME_FANTASIA_28,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_29) NOME_FANTASIA_29,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_30) NOME_FANTASIA_30,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_31) NOME_FANTASIA_31,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_32) NOME_FANTASIA_32,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_33) NOME_FANTASIA_33,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_34) NOME_FANTASIA_34,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_35) NOME_FANTASIA_35,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_36) NOME_FANTASIA_36,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_37) NOME_FANTASIA_37,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_38) NOME_FANTASIA_38,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_39) NOME_FANTASIA_39,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_40) NOME_FANTASIA_40,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_41) NOME_FANTASIA_41,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_42) NOME_FANTASIA_42,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_43) NOME_FANTASIA_43,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_44) NOME_FANTASIA_44,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_45) NOME_FANTASIA_45,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_46) NOME_FANTASIA_46,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_47) NOME_FANTASIA_47,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_48) NOME_FANTASIA_48,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_49) NOME_FANTASIA_49,
       (SELECT C.NOME_FANTAZIA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_50) NOME_FANTASIA_50,
       NVL(D.QUANTIDADE_1, 0) + NVL(D.QUANTIDADE_2, 0) + NVL(D.QUANTIDADE_3, 0) + NVL(D.QUANTIDADE_4, 0) + NVL(D.QUANTIDADE_5, 0) + NVL(D.QUANTIDADE_6, 0) + NVL(D.QUANTIDADE_7, 0) + NVL(D.QUANTIDADE_8, 0) + NVL(D.QUANTIDADE_9, 0) + NVL(D.QUANTIDADE_10, 0) + NVL(D.QUANTIDADE_11, 0) + NVL(D.QUANTIDADE_12, 0) + NVL(D.QUANTIDADE_13, 0) + NVL(D.QUANTIDADE_14, 0) + NVL(D.QUANTIDADE_15, 0) + NVL(D.QUANTIDADE_16, 0) + NVL(D.QUANTIDADE_17, 0) + NVL(D.QUANTIDADE_18, 0) + NVL(D.QUANTIDADE_19, 0) + NVL(D.QUANTIDADE_20, 0) + NVL(D.QUANTIDADE_21, 0) + NVL(D.QUANTIDADE_22, 0) + NVL(D.QUANTIDADE_23, 0) + NVL(D.QUANTIDADE_24, 0) + NVL(D.QUANTIDADE_25, 0) + NVL(D.QUANTIDADE_26, 0) + NVL(D.QUANTIDADE_27, 0) + NVL(D.QUANTIDADE_28, 0) + NVL(D.QUANTIDADE_29, 0) + NVL(D.QUANTIDADE_30, 0) + NVL(D.QUANTIDADE_31, 0) + NVL(D.QUANTIDADE_32, 0) + NVL(D.QUANTIDADE_33, 0) + NVL(D.QUANTIDADE_34, 0) + NVL(D.QUANTIDADE_35, 0) + NVL(D.QUANTIDADE_36, 0) + NVL(D.QUANTIDADE_37, 0) + NVL(D.QUANTIDADE_38, 0) + NVL(D.QUANTIDADE_39, 0) + NVL(D.QUANTIDADE_40, 0) + NVL(D.QUANTIDADE_41, 0) + NVL(D.QUANTIDADE_42, 0) + NVL(D.QUANTIDADE_43, 0) + NVL(D.QUANTIDADE_44, 0) + NVL(D.QUANTIDADE_45, 0) + NVL(D.QUANTIDADE_46, 0) + NVL(D.QUANTIDADE_47, 0) + NVL(D.QUANTIDADE_48, 0) + NVL(D.QUANTIDADE_49, 0) + NVL(D.QUANTIDADE_50, 0) TOTAL_DISTRIBUIDO,
       P.CODIGO_PRODUTO,
       P.DESCRICAO,
       CASE WHEN I.EXPEDIDO = 1 THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_PESO)
            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(P.PESO_LIQUIDO, 0))
            ELSE NVL(I.QUANTIDADE, 0) END PESO_ITEM,
       CASE WHEN I.EXPEDIDO = 1 THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_EXPEDIDO)
            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 1)
            WHEN NVL(NVL(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO), 0) = 0 THEN NULL
            WHEN I.QUANTIDADE / NVL(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO) >= 1
            THEN I.QUANTIDADE / NVL(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO)
            ELSE 1 END QUANTIDADE_ITEM,
       I.QUANTIDADE,
       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P', 'KG') TIPO_UNIDADE_MEDIDA
  FROM TORQA_VEN.ITEM_PEDIDO I
  JOIN TORQA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D ON D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO
--@end

--@ order-detail-distribution-update sql
--@bind :QUANTIDADE_1 float 10
--@bind :OLD_ID_PEDIDO_DISTRIBUICAO_REDE float 1
UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE
   SET QUANTIDADE_1 = :QUANTIDADE_1,
       QUANTIDADE_2 = :QUANTIDADE_2,
       QUANTIDADE_3 = :QUANTIDADE_3,
       QUANTIDADE_4 = :QUANTIDADE_4,
       QUANTIDADE_5 = :QUANTIDADE_5,
       QUANTIDADE_6 = :QUANTIDADE_6,
       QUANTIDADE_7 = :QUANTIDADE_7,
       QUANTIDADE_8 = :QUANTIDADE_8,
       QUANTIDADE_9 = :QUANTIDADE_9,
       QUANTIDADE_10 = :QUANTIDADE_10,
       QUANTIDADE_11 = :QUANTIDADE_11,
       QUANTIDADE_12 = :QUANTIDADE_12,
       QUANTIDADE_13 = :QUANTIDADE_13,
       QUANTIDADE_14 = :QUANTIDADE_14,
       QUANTIDADE_15 = :QUANTIDADE_15,
       QUANTIDADE_16 = :QUANTIDADE_16,
       QUANTIDADE_17 = :QUANTIDADE_17,
       QUANTIDADE_18 = :QUANTIDADE_18,
       QUANTIDADE_19 = :QUANTIDADE_19,
       QUANTIDADE_20 = :QUANTIDADE_20,
       QUANTIDADE_21 = :QUANTIDADE_21,
       QUANTIDADE_22 = :QUANTIDADE_22,
       QUANTIDADE_23 = :QUANTIDADE_23,
       QUANTIDADE_24 = :QUANTIDADE_24,
       QUANTIDADE_25 = :QUANTIDADE_25,
       QUANTIDADE_26 = :QUANTIDADE_26,
       QUANTIDADE_27 = :QUANTIDADE_27,
       QUANTIDADE_28 = :QUANTIDADE_28,
       QUANTIDADE_29 = :QUANTIDADE_29,
       QUANTIDADE_30 = :QUANTIDADE_30,
       QUANTIDADE_31 = :QUANTIDADE_31,
       QUANTIDADE_32 = :QUANTIDADE_32,
       QUANTIDADE_33 = :QUANTIDADE_33,
       QUANTIDADE_34 = :QUANTIDADE_34,
       QUANTIDADE_35 = :QUANTIDADE_35,
       QUANTIDADE_36 = :QUANTIDADE_36,
       QUANTIDADE_37 = :QUANTIDADE_37,
       QUANTIDADE_38 = :QUANTIDADE_38,
       QUANTIDADE_39 = :QUANTIDADE_39,
       QUANTIDADE_40 = :QUANTIDADE_40,
       QUANTIDADE_41 = :QUANTIDADE_41,
       QUANTIDADE_42 = :QUANTIDADE_42,
       QUANTIDADE_43 = :QUANTIDADE_43,
       QUANTIDADE_44 = :QUANTIDADE_44,
       QUANTIDADE_45 = :QUANTIDADE_45,
       QUANTIDADE_46 = :QUANTIDADE_46,
       QUANTIDADE_47 = :QUANTIDADE_47,
       QUANTIDADE_48 = :QUANTIDADE_48,
       QUANTIDADE_49 = :QUANTIDADE_49,
       QUANTIDADE_50 = :QUANTIDADE_50
 WHERE ID_PEDIDO_DISTRIBUICAO_REDE = :OLD_ID_PEDIDO_DISTRIBUICAO_REDE
--@end

--@ order-detail-distribution-columns sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT L.CODIGO_CLIENTE, L.COLUNA
  FROM (SELECT * FROM (SELECT D.CODIGO_CLIENTE_1 CODIGO_CLIENTE, 1 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_1 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_2 CODIGO_CLIENTE, 2 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_2 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_3 CODIGO_CLIENTE, 3 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_3 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_4 CODIGO_CLIENTE, 4 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_4 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_5 CODIGO_CLIENTE, 5 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_5 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_6 CODIGO_CLIENTE, 6 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_6 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_7 CODIGO_CLIENTE, 7 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_7 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_8 CODIGO_CLIENTE, 8 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_8 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_9 CODIGO_CLIENTE, 9 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_9 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_10 CODIGO_CLIENTE, 10 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_10 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_11 CODIGO_CLIENTE, 11 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_11 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_12 CODIGO_CLIENTE, 12 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_12 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_13 CODIGO_CLIENTE, 13 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_13 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_14 CODIGO_CLIENTE, 14 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_14 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_15 CODIGO_CLIENTE, 15 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_15 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_16 CODIGO_CLIENTE, 16 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_16 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_17 CODIGO_CLIENTE, 17 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_17 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_18 CODIGO_CLIENTE, 18 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_18 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_19 CODIGO_CLIENTE, 19 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_19 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_20 CODIGO_CLIENTE, 20 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_20 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_21 CODIGO_CLIENTE, 21 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_21 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_22 CODIGO_CLIENTE, 22 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_22 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_23 CODIGO_CLIENTE, 23 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_23 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_24 CODIGO_CLIENTE, 24 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_24 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_25 CODIGO_CLIENTE, 25 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_25 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_26 CODIGO_CLIENTE, 26 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_26 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_27 CODIGO_CLIENTE, 27 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_27 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_28 CODIGO_CLIENTE, 28 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_28 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_29 CODIGO_CLIENTE, 29 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_29 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_30 CODIGO_CLIENTE, 30 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_30 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_31 CODIGO_CLIENTE, 31 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_31 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_32 CODIGO_CLIENTE, 32 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_32 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_33 CODIGO_CLIENTE, 33 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_33 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_34 CODIGO_CLIENTE, 34 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_34 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_35 CODIGO_CLIENTE, 35 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_35 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_36 CODIGO_CLIENTE, 36 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_36 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_37 CODIGO_CLIENTE, 37 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_37 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_38 CODIGO_CLIENTE, 38 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_38 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_39 CODIGO_CLIENTE, 39 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_39 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_40 CODIGO_CLIENTE, 40 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_40 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_41 CODIGO_CLIENTE, 41 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_41 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_42 CODIGO_CLIENTE, 42 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_42 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_43 CODIGO_CLIENTE, 43 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_43 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_44 CODIGO_CLIENTE, 44 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_44 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_45 CODIGO_CLIENTE, 45 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_45 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_46 CODIGO_CLIENTE, 46 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_46 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_47 CODIGO_CLIENTE, 47 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_47 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_48 CODIGO_CLIENTE, 48 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_48 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_49 CODIGO_CLIENTE, 49 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_49 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_50 CODIGO_CLIENTE, 50 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_50 IS NOT NULL
                   AND ROWNUM = 1)) L
 ORDER BY L.COLUNA
--@end

--@ order-detail-distribution-store-column sql
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :CODIGO_CLIENTE float 21
SELECT L.CODIGO_CLIENTE, L.COLUNA
  FROM (SELECT * FROM (SELECT D.CODIGO_CLIENTE_1 CODIGO_CLIENTE, 1 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_1 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_2 CODIGO_CLIENTE, 2 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_2 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_3 CODIGO_CLIENTE, 3 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_3 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_4 CODIGO_CLIENTE, 4 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_4 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_5 CODIGO_CLIENTE, 5 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_5 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_6 CODIGO_CLIENTE, 6 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_6 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_7 CODIGO_CLIENTE, 7 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_7 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_8 CODIGO_CLIENTE, 8 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_8 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_9 CODIGO_CLIENTE, 9 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_9 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_10 CODIGO_CLIENTE, 10 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_10 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_11 CODIGO_CLIENTE, 11 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_11 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_12 CODIGO_CLIENTE, 12 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_12 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_13 CODIGO_CLIENTE, 13 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_13 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_14 CODIGO_CLIENTE, 14 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_14 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_15 CODIGO_CLIENTE, 15 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_15 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_16 CODIGO_CLIENTE, 16 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_16 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_17 CODIGO_CLIENTE, 17 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_17 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_18 CODIGO_CLIENTE, 18 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_18 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_19 CODIGO_CLIENTE, 19 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_19 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_20 CODIGO_CLIENTE, 20 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_20 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_21 CODIGO_CLIENTE, 21 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_21 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_22 CODIGO_CLIENTE, 22 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_22 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_23 CODIGO_CLIENTE, 23 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_23 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_24 CODIGO_CLIENTE, 24 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_24 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_25 CODIGO_CLIENTE, 25 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_25 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_26 CODIGO_CLIENTE, 26 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_26 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_27 CODIGO_CLIENTE, 27 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_27 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_28 CODIGO_CLIENTE, 28 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_28 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_29 CODIGO_CLIENTE, 29 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_29 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_30 CODIGO_CLIENTE, 30 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_30 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_31 CODIGO_CLIENTE, 31 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_31 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_32 CODIGO_CLIENTE, 32 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_32 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_33 CODIGO_CLIENTE, 33 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_33 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_34 CODIGO_CLIENTE, 34 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_34 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_35 CODIGO_CLIENTE, 35 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_35 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_36 CODIGO_CLIENTE, 36 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_36 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_37 CODIGO_CLIENTE, 37 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_37 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_38 CODIGO_CLIENTE, 38 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_38 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_39 CODIGO_CLIENTE, 39 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_39 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_40 CODIGO_CLIENTE, 40 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_40 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_41 CODIGO_CLIENTE, 41 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_41 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_42 CODIGO_CLIENTE, 42 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_42 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_43 CODIGO_CLIENTE, 43 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_43 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_44 CODIGO_CLIENTE, 44 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_44 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_45 CODIGO_CLIENTE, 45 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_45 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_46 CODIGO_CLIENTE, 46 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_46 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_47 CODIGO_CLIENTE, 47 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_47 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_48 CODIGO_CLIENTE, 48 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_48 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_49 CODIGO_CLIENTE, 49 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_49 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_50 CODIGO_CLIENTE, 50 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_50 IS NOT NULL
                   AND ROWNUM = 1)) L
 WHERE L.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY L.COLUNA
--@end

--@ order-detail-chain-stores sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT R.*,
       DECODE(R.SITUACAO_CLIENTE, 'B', 'Bloqueado', 'Desbloqueado') DESCRICAO_SIT_CLIENTE
  FROM (SELECT DECODE(L.COLUNA, NULL, 0, 1) SELECIONADO,
               DECODE(L.COLUNA, NULL, 0, 1) OLD_SELECAO,
               COUNT(L.COLUNA) OVER () QTDE_ADICIONADA,
               L.COLUNA,
               C.CODIGO_CLIENTE,
               C.CGC,
               C.NOME_FANTAZIA,
               C.RAZAO_SOCIAL,
               NVL((SELECT H.TIPO
                      FROM TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
                     WHERE H.ID_HISTORICO_BLOQUEIO =
                           (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO)
                              FROM TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2
                             WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE
                               AND H2.DATA = (SELECT MAX(H3.DATA)
                                                FROM TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE H3
                                               WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE))), 'D') SITUACAO_CLIENTE
          FROM TORQA_VEN.PEDIDO P
          JOIN TORQA_FIN.CLIENTE O ON O.CODIGO_CLIENTE = P.CODIGO_CLIENTE
          JOIN TORQA_FIN.CLIENTE C ON C.CGC_MATRIZ = NVL(O.CGC_MATRIZ, O.CGC)
          LEFT JOIN (SELECT * FROM (SELECT D.CODIGO_CLIENTE_1 CODIGO_CLIENTE, 1 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_1 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_2 CODIGO_CLIENTE, 2 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_2 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_3 CODIGO_CLIENTE, 3 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_3 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_4 CODIGO_CLIENTE, 4 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_4 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_5 CODIGO_CLIENTE, 5 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_5 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_6 CODIGO_CLIENTE, 6 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_6 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_7 CODIGO_CLIENTE, 7 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_7 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_8 CODIGO_CLIENTE, 8 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_8 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_9 CODIGO_CLIENTE, 9 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_9 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_10 CODIGO_CLIENTE, 10 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_10 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_11 CODIGO_CLIENTE, 11 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_11 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_12 CODIGO_CLIENTE, 12 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_12 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_13 CODIGO_CLIENTE, 13 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_13 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_14 CODIGO_CLIENTE, 14 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_14 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_15 CODIGO_CLIENTE, 15 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_15 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_16 CODIGO_CLIENTE, 16 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_16 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_17 CODIGO_CLIENTE, 17 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_17 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_18 CODIGO_CLIENTE, 18 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_18 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_19 CODIGO_CLIENTE, 19 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_19 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_20 CODIGO_CLIENTE, 20 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_20 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_21 CODIGO_CLIENTE, 21 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_21 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_22 CODIGO_CLIENTE, 22 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_22 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_23 CODIGO_CLIENTE, 23 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_23 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_24 CODIGO_CLIENTE, 24 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_24 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_25 CODIGO_CLIENTE, 25 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_25 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_26 CODIGO_CLIENTE, 26 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_26 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_27 CODIGO_CLIENTE, 27 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_27 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_28 CODIGO_CLIENTE, 28 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_28 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_29 CODIGO_CLIENTE, 29 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_29 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_30 CODIGO_CLIENTE, 30 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_30 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_31 CODIGO_CLIENTE, 31 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_31 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_32 CODIGO_CLIENTE, 32 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_32 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_33 CODIGO_CLIENTE, 33 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_33 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_34 CODIGO_CLIENTE, 34 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_34 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_35 CODIGO_CLIENTE, 35 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_35 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_36 CODIGO_CLIENTE, 36 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_36 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_37 CODIGO_CLIENTE, 37 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_37 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_38 CODIGO_CLIENTE, 38 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_38 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_39 CODIGO_CLIENTE, 39 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_39 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_40 CODIGO_CLIENTE, 40 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_40 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_41 CODIGO_CLIENTE, 41 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_41 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_42 CODIGO_CLIENTE, 42 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_42 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_43 CODIGO_CLIENTE, 43 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_43 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_44 CODIGO_CLIENTE, 44 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_44 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_45 CODIGO_CLIENTE, 45 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_45 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_46 CODIGO_CLIENTE, 46 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_46 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_47 CODIGO_CLIENTE, 47 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_47 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_48 CODIGO_CLIENTE, 48 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_48 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_49 CODIGO_CLIENTE, 49 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_49 IS NOT NULL
                   AND ROWNUM = 1)
UNION ALL
SELECT * FROM (SELECT D.CODIGO_CLIENTE_50 CODIGO_CLIENTE, 50 COLUNA
                  FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, TORQA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND D.CODIGO_CLIENTE_50 IS NOT NULL
                   AND ROWNUM = 1)) L ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE
         WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) R
 ORDER BY NVL(R.COLUNA, 9999), R.RAZAO_SOCIAL, R.CODIGO_CLIENTE
--@end

--@ order-detail-distribution-generate plsql
--@bind :SEQUENCIAL_PEDIDO float 1
BEGIN
  INSERT INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)
  SELECT TORQA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, I.SEQUENCIAL_ITEM_PEDIDO
    FROM TORQA_VEN.ITEM_PEDIDO I
   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
     AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D
                      WHERE D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO);
END;
--@end

--@ order-detail-distribution-spread sql
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :CODIGO_CLIENTE float 21
UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE
   SET CODIGO_CLIENTE_7 = :CODIGO_CLIENTE
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO I
                                   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
--@end

--@ order-detail-distribution-merge sql
--@bind :SEQUENCIAL_PEDIDO float 1
MERGE INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D
USING (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO I
        WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) I
   ON (D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)
 WHEN NOT MATCHED THEN
   INSERT (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)
   VALUES (TORQA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, I.SEQUENCIAL_ITEM_PEDIDO)
--@end

--@ order-detail-distribution-delete sql
--@bind :SEQUENCIAL_PEDIDO float 1
DELETE FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO I
                                   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
--@end

--@ order-detail-distribution-free-column sql
--@bind :SEQUENCIAL_PEDIDO float 1
UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE
   SET CODIGO_CLIENTE_3 = NULL
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO I
                                   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
--@end

--@ order-detail-distribution-take-column sql
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :CODIGO_CLIENTE float 21
UPDATE TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE
   SET CODIGO_CLIENTE_3 = :CODIGO_CLIENTE,
       QUANTIDADE_3 = NULL
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO I
                                   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
--@end

--@ order-detail-commission sql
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

--@ order-detail-card-history sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT DECODE(HTC.OPERACAO, 'A', 'Pré-Autorização Crédito',
                            'C', 'Cancelamento',
                            'P', 'Consulta Pré-Autorização',
                            'F', 'Consulta Faturamento',
                            'V', 'Captura de Valor') OPERACAO,
       HTC.DATA,
       HTC.DATA_EVENTO,
       HTC.VIGENCIA_AUTORIZACAO,
       HTC.VALOR,
       DECODE(HTC.STATUS, 1, 'Pendente',
                          2, 'Pago',
                          3, 'Negado',
                          4, 'Expirado',
                          5, 'Cancelado',
                          6, 'Não Finalizado',
                          7, 'Autorizado',
                             'Chargeback') STATUS,
       M.SIGNIFICADO MOTIVO
  FROM TORQA_VEN.HISTORICO_TRANSACAO_CARTAO HTC, TORQA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO M
 WHERE HTC.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND HTC.MOTIVO = M.CODIGO_RESPOSTA(+)
 ORDER BY HTC.DATA, HTC.DATA_EVENTO
--@end

--@ order-detail-release-permission sql
 SELECT f.libera_pedido_sem_sintegra, f.username 
   FROM torqa_rh.funcionario f       
  WHERE username =  trim(user)         
--@end

--@ order-detail-release-permission-confirmed sql
--@bind :USUARIO text SUPERV
 SELECT f.libera_pedido_sem_sintegra, f.username 
   FROM torqa_rh.funcionario f       
  WHERE username = trim(:USUARIO)    
--@end

--@ order-detail-release-occurrence sql
--@bind :CODIGO_CLIENTE float 1
--@bind :HISTORICO text Motivo
--@bind :USUARIO text SUPERV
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
 :USUARIO) 
--@end

--@ postal-city-by-name sql
--@bind :UF text SC
--@bind :DESCRICAO text Chapecó
SELECT ID_CIDADE
  FROM TORQA_FIN.CIDADE
 WHERE UF = :UF
   AND DESCRICAO = :DESCRICAO
--@end

--@ postal-code-known sql
--@bind :CEP text 89801-000
SELECT CEP
  FROM TORQA_FIN.CEP
 WHERE CEP = :CEP
--@end

--@ postal-city-insert sql
--@bind :ID_CIDADE float 990001
--@bind :CODIGO float 990001
--@bind :DESCRICAO text Chapecó
--@bind :UF text SC
--@bind :CODIGO_MUNICIPIO_IBGE float 4204202
INSERT INTO TORQA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)
VALUES (:ID_CIDADE, :CODIGO, :DESCRICAO, :UF, :CODIGO_MUNICIPIO_IBGE)
--@end

--@ postal-code-insert sql
--@bind :CEP text 89801-999
--@bind :LOGRADOURO text Avenida Getúlio Vargas
--@bind :BAIRRO text Centro
INSERT INTO TORQA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO)
VALUES (:CEP, :LOGRADOURO, :CODIGO_CIDADE, :BAIRRO)
--@end

--@ postal-session-info sql
SELECT SYS_CONTEXT('USERENV', 'SERVER_HOST') SERVER_HOST,
       SYS_CONTEXT('USERENV', 'HOST') HOST,
       SYS_CONTEXT('USERENV', 'DB_NAME') DB_NAME,
       SYS_CONTEXT('USERENV', 'OS_USER') OS_USER,
       SYS_CONTEXT('USERENV', 'SESSION_USER') SESSION_USER
  FROM DUAL
--@end

-- Re-invoicing a returned-goods report (load-list routines, the detail's inclusion and composition).

--@ reinvoicing-romaneio-boletim sql
--@bind :ID_BOLETIM_OCORRENCIA_DEV float 1
SELECT /*PRG# 8321*/ BPR.SEQUENCIAL_ROMANEIO
  FROM TORQA_VEN.BOLETIM_PEDIDO_REFATURADO BPR, TORQA_VEN.PEDIDO P
 WHERE BPR.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
   AND BPR.SEQUENCIAL_ROMANEIO IS NOT NULL
   AND P.SEQUENCIAL_PEDIDO = BPR.SEQUENCIAL_PEDIDO
   AND NVL(P.SITUACAO, ' ') <> 'F'
   AND NOT EXISTS (SELECT 1 FROM TORQA_MAT.NOTA_SAIDA NS
                    WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                      AND NS.SITUACAO = 'C')
 ORDER BY BPR.ID_BOLETIM_PEDIDO_REFATURADO
--@end

--@ reinvoicing-insere-romaneio sql
--@bind :SEQUENCIAL_ROMANEIO float 1
--@bind :CODIGO_EMPRESA float 1
--@bind :DATA_SAIDA date 10/03/2026
--@bind :SEQUENCIAL_REGIAO_VENDA float 1
--@bind :UF_PLACA text x
--@bind :CODIGO_VEICULO float 1
--@bind :NUMERO_LACRE text x
--@bind :SEQUENCIAL_TRANSPORTADORA float 1
--@bind :PLACA_VEICULO text x
--@bind :PLACA_CARRETA text x
--@bind :PLACA_CARRETA2 text x
INSERT INTO /*PRG# 8321*/ TORQA_VEN.ROMANEIO
 (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, LIBERADO, EXPEDIDO,
  UF_PLACA, CODIGO_VEICULO, NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, PLACA_CARRETA, PLACA_CARRETA2)
VALUES (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, SYSDATE, :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA, USER, 1, 1,
        :UF_PLACA, :CODIGO_VEICULO, :NUMERO_LACRE, :SEQUENCIAL_TRANSPORTADORA, :PLACA_VEICULO, :PLACA_CARRETA,
        :PLACA_CARRETA2)
--@end

--@ reinvoicing-grava-pedido-refaturado plsql
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :ID_BOLETIM_OCORRENCIA_DEV float 1
--@bind :SEQUENCIAL_ROMANEIO float 1
BEGIN
  UPDATE /*PRG# 8321*/ TORQA_VEN.BOLETIM_PEDIDO_REFATURADO
     SET SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
     AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
     AND SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  IF SQL%NOTFOUND THEN
    INSERT INTO TORQA_VEN.BOLETIM_PEDIDO_REFATURADO
     (ID_BOLETIM_PEDIDO_REFATURADO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO)
    VALUES (TORQA_VEN.SQ_BOLETIM_PEDIDO_REFATURADO.NEXTVAL, :ID_BOLETIM_OCORRENCIA_DEV, :SEQUENCIAL_ROMANEIO,
            :SEQUENCIAL_PEDIDO);
  END IF;
END;
--@end

--@ reinvoicing-relaciona-pedido-romaneio plsql
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :SEQUENCIAL_ROMANEIO float 1
BEGIN
  UPDATE /*PRG# 8321*/ TORQA_VEN.PEDIDO
     SET FECHADO = 1
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  UPDATE /*PRG# 8321*/ TORQA_VEN.PEDIDO
     SET ORDEM_CARREGAMENTO = 0,
         SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
END;
--@end

--@ reinvoicing-desfaz-pedido-refaturado plsql
--@bind :MANTEM_PENDENTE float 1
--@bind :ID_BOLETIM_OCORRENCIA_DEV float 1
--@bind :SEQUENCIAL_PEDIDO float 1
BEGIN
  IF :MANTEM_PENDENTE = 0 THEN
    UPDATE /*PRG# 8321*/ TORQA_VEN.BOLETIM_OCORRENCIA_DEV
       SET PENDENTE_REFATURAMENTO = 0
     WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV;
  END IF;
  DELETE /*PRG# 8321*/ TORQA_VEN.BOLETIM_PEDIDO_REFATURADO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  UPDATE /*PRG# 8321*/ TORQA_VEN.ITEM_PEDIDO
     SET EXPEDIDO = 0,
         QUANTIDADE_EXPEDIDO = 0,
         QUANTIDADE_PESO = 0
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  DELETE /*PRG# 8321*/ TORQA_VEN.ITEM_PEDIDO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  DELETE /*PRG# 8321*/ TORQA_VEN.PEDIDO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
END;
--@end

--@ reinvoicing-situacao-refaturamento sql
--@bind :ID_BOLETIM_OCORRENCIA_DEV float 1
SELECT /*PRG# 8321*/ PENDENTE_REFATURAMENTO,
       DECODE(REFATURAMENTO, 1, DECODE(PENDENTE_REFATURAMENTO, 0, 'SIM', 'NÃO'), 0, 'NÃO', NULL) DESC_RAFATURAMENTO
  FROM TORQA_VEN.BOLETIM_OCORRENCIA_DEV
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
--@end

--@ reinvoicing-boletim sql
--@bind :ID_BOLETIM_OCORRENCIA_DEV float 1
SELECT /*PRG# 8339*/ B.ID_BOLETIM_OCORRENCIA_DEV, B.CODIGO_EMPRESA, B.CODIGO_CLIENTE, B.REFATURAMENTO,
       B.PENDENTE_REFATURAMENTO,
       DECODE(B.REFATURAMENTO, 1, DECODE(B.PENDENTE_REFATURAMENTO, 0, 'SIM', 'NÃO'), 0, 'NÃO', NULL) DESC_RAFATURAMENTO
  FROM TORQA_VEN.BOLETIM_OCORRENCIA_DEV B
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
--@end

--@ reinvoicing-boletim-itens sql
--@bind :ID_BOLETIM_OCORRENCIA_DEV float 1
--@bind :CLIENTE_REFATURAMENTO float 1
SELECT /*PRG# 8339*/ B.ID_BOLETIM_OCORRENCIA_DEV, B.SEQUENCIAL_PRODUTO,
       SUM(B.PESO) PESO_BO, SUM(B.QUANTIDADE) QUANTIDADE_BO, B.VALOR_UNITARIO VALOR_UNITARIO_BO,
       NVL(B.CODIGO_UNIDADE_MEDIDA, 'KG') CODIGO_UNIDADE_MEDIDA_BO,
       NVL(I.TIPO_UNIDADE_MEDIDA, 'P') TIPO_UNIDADE_MEDIDA,
       I.VALOR_UNITARIO, I.VALOR_UNITARIO_TABELA, I.VALOR_UNITARIO_FATURAMENTO, I.QUANTIDADE_FATURAMENTO,
       I.UNIDADE_MEDIDA_FATURAMENTO, I.SEQUENCIAL_PRODUTO_FATURAMENTO, I.MODO_EMBARQUE,
       NVL(PA.RASTREABILIDADE_REFATURAMENTO, 0) RASTREABILIDADE_REFATURAMENTO,
       B.CLIENTE_DESTINO_REFATURAMENTO,
       TORQA_VEN.PESO_BRUTO_PRODUTO(B.SEQUENCIAL_PRODUTO, SUM(B.PESO), 0, SUM(B.QUANTIDADE)) QUANTIDADE_PESO_BRUTO_BO
  FROM TORQA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B
  JOIN TORQA_VEN.BOLETIM_OCORRENCIA_DEV BO ON BO.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
  LEFT JOIN TORQA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = B.SEQUENCIAL_ITEM_PEDIDO
  JOIN TORQA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = NVL(I.SEQUENCIAL_PRODUTO, B.SEQUENCIAL_PRODUTO)
  LEFT JOIN TORQA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.ID_MOTIVO_DEVOLUCAO_VENDA = BO.ID_MOTIVO_DEVOLUCAO_VENDA
  JOIN TORQA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = BO.CODIGO_EMPRESA
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
   AND NVL(B.CLIENTE_DESTINO_REFATURAMENTO, :CLIENTE_REFATURAMENTO) = :CLIENTE_REFATURAMENTO
 GROUP BY B.ID_BOLETIM_OCORRENCIA_DEV, B.SEQUENCIAL_PRODUTO, BO.OPERACAO, B.VALOR_UNITARIO,
       NVL(B.CODIGO_UNIDADE_MEDIDA, 'KG'), NVL(I.TIPO_UNIDADE_MEDIDA, 'P'), I.QUANTIDADE_EXPEDIDO,
       I.UNIDADE_MEDIDA_FATURAMENTO, I.VALOR_UNITARIO, I.PERMITE_CARREGAR_PRODUCAO_DIA, I.QUANTIDADE_FATURAMENTO,
       I.VALOR_UNITARIO_FATURAMENTO, I.VALOR_UNITARIO_TABELA, I.MODO_EMBARQUE, I.SEQUENCIAL_PRODUTO_FATURAMENTO,
       P.PESO_BRUTO, P.QUANTIDADE_EMBALAGEM, P.CODIGO_UNIDADE_MEDIDA, BO.TIPO_REFATURAMENTO,
       NVL(PA.RASTREABILIDADE_REFATURAMENTO, 0), B.CLIENTE_DESTINO_REFATURAMENTO
 ORDER BY B.SEQUENCIAL_PRODUTO
--@end

--@ reinvoicing-permite-carregar-producao-dia sql
--@bind :SEQUENCIAL_PRODUTO float 1
SELECT /*PRG #270*/ PERMITE_CARREGAR_PRODUCAO_DIA FROM TORQA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
--@end

--@ reinvoicing-item-do-produto sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT SEQUENCIAL_ITEM_PEDIDO FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = :1
AND ( SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
--@end

--@ reinvoicing-itens-refaturamento sql
--@bind :P_SEQUENCIAL_PEDIDO float 1
SELECT SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA,
       MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO, UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO,
       QUANTIDADE_FATURAMENTO, SEQUENCIAL_PRODUTO_FATURAMENTO, VALOR_UNITARIO_TABELA, QUANTIDADE_EXPEDIDO,
       QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO, TRAVA_QTDE_ITEM_REFATURADO
  FROM TORQA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :P_SEQUENCIAL_PEDIDO
--@end

--@ reinvoicing-insere-item-refaturado sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :SEQUENCIAL_PRODUTO float 1
--@bind :QUANTIDADE float 1
--@bind :VALOR_UNITARIO float 1
--@bind :TIPO_UNIDADE_MEDIDA text P
--@bind :MODO_EMBARQUE text B
--@bind :PERMITE_CARREGAR_PRODUCAO_DIA float 1
--@bind :UNIDADE_MEDIDA_FATURAMENTO text KG
--@bind :VALOR_UNITARIO_FATURAMENTO float 1
--@bind :QUANTIDADE_FATURAMENTO float 1
--@bind :SEQUENCIAL_PRODUTO_FATURAMENTO float 1
--@bind :VALOR_UNITARIO_TABELA float 1
--@bind :QUANTIDADE_EXPEDIDO float 1
--@bind :QUANTIDADE_PESO float 1
--@bind :QUANTIDADE_PESO_BRUTO float 1
--@bind :TRAVA_QTDE_ITEM_REFATURADO float 1
INSERT INTO TORQA_VEN.ITEM_PEDIDO
 (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO, UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO, SEQUENCIAL_PRODUTO_FATURAMENTO, VALOR_UNITARIO_TABELA, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO, TRAVA_QTDE_ITEM_REFATURADO)
VALUES (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO, :TIPO_UNIDADE_MEDIDA, :MODO_EMBARQUE, :PERMITE_CARREGAR_PRODUCAO_DIA, 1, :UNIDADE_MEDIDA_FATURAMENTO, :VALOR_UNITARIO_FATURAMENTO, :QUANTIDADE_FATURAMENTO, :SEQUENCIAL_PRODUTO_FATURAMENTO, :VALOR_UNITARIO_TABELA, ROUND(ROUND(:QUANTIDADE_EXPEDIDO)+0.499), :QUANTIDADE_PESO, :QUANTIDADE_PESO_BRUTO, :TRAVA_QTDE_ITEM_REFATURADO)
--@end

--@ reinvoicing-pedido-expedido sql
--@bind :SEQUENCIAL_PEDIDO float 1
UPDATE /*PRG #270*/ TORQA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ reinvoicing-composicao sql
--@bind :SEQUENCIAL_PRODUTO float 1
SELECT /*PRG# 8339*/ SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE
  FROM TORQA_VEN.COMPOSICAO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 ORDER BY SEQUENCIAL_PRODUTO_FILHO
--@end

--@ reinvoicing-permite-carregar-componente sql
--@bind :SEQUENCIAL_PRODUTO float 1
 SELECT /*PRG# 8339*/ PERMITE_CARREGAR_PRODUCAO_DIA FROM TORQA_VEN.PRODUTO   WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO 
--@end

--@ reinvoicing-tipo-unidade-item sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
SELECT /*PRG# 8339*/ TIPO_UNIDADE_MEDIDA FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ reinvoicing-exclui-item-composto sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
DELETE /*PRG# 8339*/ FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ reinvoicing-insere-componente sql
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :SEQUENCIAL_PRODUTO float 1
--@bind :TIPO_UNIDADE_MEDIDA text P
--@bind :PERMITE_CARREGAR_PRODUCAO_DIA float 1
 INSERT INTO /*PRG# 8339*/ TORQA_VEN.ITEM_PEDIDO 
 (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)
 VALUES (TORQA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, 0, 0, :TIPO_UNIDADE_MEDIDA, 'B', :PERMITE_CARREGAR_PRODUCAO_DIA)
--@end

-- Credit-limit change requests (list, editor, client situation).

--@ credit-request-solicitacoes sql
--@bind :codigo_cliente float 1
--@bind :DATA_INICIO date 01/03/2026
--@bind :DATA_FINAL date 31/03/2026
SELECT /*PRG# 9086*/ L.ID_LIMITE_SOLICITACAO, L.CODIGO_CLIENTE, L.DATA, L.USUARIO, L.VALOR_SOLICITADO, L.SITUACAO,
       DECODE(L.SITUACAO, 'P', 'Pendente', 'E', 'Em Avaliação', 'A', 'Aprovada', 'C', 'Recusada') INFO_SITUACAO,
       L.DATA_SITUACAO, L.VALOR_ANTERIOR, L.MOTIVO, L.VALOR_APROVADO, L.VALOR_RECOMENDADO, L.OBSERVACAO,
       L.SEQUENCIAL_SITUACAO_CLIENTE, L.SITUACAO_APROVADA, L.DATA_APROVACAO, L.USUARIO_APROVACAO,
       C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, L.ORIGEM,
       DECODE(L.ORIGEM, 'MA', 'Manual', 'TE', 'Telemarketing', 'EN', 'Entidade Novo', 'ES', 'Entidade Solicitação',
              'PD', 'Pedido Desktop', 'PW', 'Pedido Web', 'FC', 'Perfil Cliente') ORIGEM_SOLICITACAO
  FROM TORQA_FIN.LIMITE_SOLICITACAO L
  LEFT JOIN TORQA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
 WHERE (L.CODIGO_CLIENTE = :codigo_cliente OR :codigo_cliente = 0)
   AND L.DATA BETWEEN :DATA_INICIO AND :DATA_FINAL + 1
 ORDER BY L.DATA
--@end

--@ credit-request-insere-solicitacao sql
--@bind :ID_LIMITE_SOLICITACAO float 1
--@bind :CODIGO_CLIENTE float 1
--@bind :DATA datetime 10/03/2026 10:00:00
--@bind :USUARIO text x
--@bind :MOTIVO text x
--@bind :VALOR_SOLICITADO float 1
--@bind :SITUACAO text P
--@bind :ORIGEM text MA
INSERT INTO TORQA_FIN.LIMITE_SOLICITACAO
 (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, MOTIVO, VALOR_SOLICITADO, SITUACAO, ORIGEM)
VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, :MOTIVO, :VALOR_SOLICITADO, :SITUACAO, :ORIGEM)
--@end

--@ credit-request-altera-solicitacao sql
--@bind :MOTIVO text x
--@bind :VALOR_SOLICITADO float 1
--@bind :OLD_ID_LIMITE_SOLICITACAO float 1
UPDATE TORQA_FIN.LIMITE_SOLICITACAO
   SET MOTIVO = :MOTIVO,
       VALOR_SOLICITADO = :VALOR_SOLICITADO
 WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO
--@end

--@ credit-request-exclui-solicitacao sql
--@bind :OLD_ID_LIMITE_SOLICITACAO float 1
DELETE FROM TORQA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO
--@end

--@ credit-request-valida-usuario sql
--@bind :USER text ADMIN
--@bind :CODIGO_EMPRESA float 1
SELECT /*PRG# 9086*/ P.ATIVAR_CONTROLE_ANALI_CREDITO, A.SOLICITAR_CREDITO
  FROM TORQA_VEN.PARAMETROS P
  LEFT JOIN TORQA_VEN.PERMISSAO_ANALISE_CREDITO A
    ON A.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND A.USUARIO = :USER
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ credit-request-razao-cliente sql
--@bind :CODIGO_CLIENTE float 1
SELECT RAZAO_SOCIAL FROM TORQA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
--@end

--@ credit-request-dados-cliente sql
--@bind :CODIGO_CLIENTE float 1
SELECT CODIGO_CLIENTE, CGC, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA
  FROM TORQA_FIN.CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
--@end

--@ credit-request-pesquisa-clientes sql
SELECT /*PRG# 9086*/ CODIGO_CLIENTE "Código", RAZAO_SOCIAL "Razão Social", CGC "CNPJ"
  FROM TORQA_FIN.CLIENTE
 ORDER BY RAZAO_SOCIAL
--@end

--@ credit-request-situacao-cliente sql
--@bind :SEQUENCIAL_CATEGORIA_PEDIDO float 1
--@bind :CODIGO_CLIENTE float 1
SELECT Q.*,
       NVL(Q.VALOR_CREDITO_TOTAL, 0) + Q.VALOR_TOLERANCIA_CTG - NVL(Q.VALOR_DEBITO_FINANCEIRO, 0)
         - NVL(Q.VALOR_DEBITO_PED_EXIBICAO, 0) VALOR_DISPONIVEL_EXIBICAO
  FROM (SELECT /*PRG# 9086*/ C.CODIGO_CLIENTE, C.CGC_MATRIZ,
               NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,
               NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM TORQA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ), 0)
                 VALOR_LIMITE_PEDIDO_REDE,
               TORQA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE) VALOR_CREDITO_TOTAL,
               NVL(TORQA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0)
                 * NVL((SELECT CP.TOLERANCIA / 100 FROM TORQA_VEN.CATEGORIA_PEDIDO CP
                         WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0) VALOR_TOLERANCIA_CTG,
               TORQA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE) VALOR_DEBITO_FINANCEIRO,
               TORQA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0) VALOR_DEBITO_PED_EXIBICAO,
               S.DESCRICAO DESCRICAO_SITUACAO
          FROM TORQA_FIN.CLIENTE C
          LEFT JOIN TORQA_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) Q
--@end

--@ reinvoicing-pedido-colocado sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT /*PRG# 8321*/ ORDEM_CARREGAMENTO, SEQUENCIAL_ROMANEIO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ item-categoria-aprovacao sql
SELECT /*PRG#270*/ NECESSITA_APROVACAO FROM TORQA_VEN.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
--@end

-- the item editor

--@ item-editor-almoxarifado-padrao sql
--@bind :CODIGO_EMPRESA float 1
SELECT /*PRG# 271*/ P.ALMOXARIFADO_PADRAO
  FROM TORQA_VEN.PARAMETROS P
 WHERE P.ALMOXARIFADO_PADRAO IN (SELECT A.CODIGO_ALMOXARIFADO
                                   FROM TORQA_MAT.V_ALMOXARIFADO A
                                  WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA)
--@end

--@ item-editor-permite-alterar-preco sql
--@bind :SEQUENCIAL_TABELA_PRECO float 1
SELECT /*PRG# 271*/ NVL(T.PERMITIR_ALTERAR_PRECO, 1) PERMITIR_ALTERAR_PRECO
  FROM TORQA_VEN.TABELA_PRECO P, TORQA_VEN.TIPO_TABELA T
 WHERE T.ID_TIPO_TABELA(+) = P.ID_TIPO_TABELA
   AND P.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
--@end

--@ item-editor-pedido-refaturado sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT /*PRG# 271*/ 1
  FROM TORQA_VEN.DEVOLUCAO_PEDIDO_REFATURADO R, TORQA_VEN.DEVOLUCAO_PEDIDO D
 WHERE D.ID_DEVOLUCAO_PEDIDO = R.ID_DEVOLUCAO_PEDIDO
   AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
--@end

--@ item-editor-parametro-funcionario sql
SELECT /*PRG# 271*/ NVL(F.PERMITE_VISUALIZAR_COMISSAO, 0) PERMITE_VISUALIZAR_COMISSAO,
       NVL(F.MODO_ALTERACAO_COMISSAO, 0) MODO_ALTERACAO_COMISSAO,
       NVL(F.PERMITE_DESATIVAR_VALIDACAO, 0) PERMITE_DESATIVAR_VALIDACAO
  FROM TORQA_RH.FUNCIONARIO F
 WHERE UPPER(F.USERNAME) = USER
--@end

--@ item-editor-comissao sql
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT /*PRG# 271*/ C.UTILIZA_COMISSAO_PEDIDO, R.ID_TIPO_COMISSAO, T.COMPOSICAO, PA.ALTERA_COMISSAO_ITEM_PEDIDO
  FROM TORQA.CONFIG_TORQA C, TORQA_VEN.PEDIDO P, TORQA_VEN.CATEGORIA_PEDIDO CP, TORQA_VEN.PARAMETROS PA,
       TORQA_FIN.REPRESENTANTE R, TORQA_FIN.TIPO_COMISSAO T
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA
   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
   AND T.ID_TIPO_COMISSAO(+) = R.ID_TIPO_COMISSAO
--@end

--@ item-editor-comissao-produto sql
--@bind :SEQUENCIAL_PEDIDO float 1
--@bind :SEQUENCIAL_TABELA_PRECO float 1
--@bind :CODIGO_PRODUTO text 1001
SELECT /*PRG# 271*/ TORQA_VEN.PKG_PEDIDO.COMISSAO(:SEQUENCIAL_PEDIDO, P.SEQUENCIAL_PRODUTO, :SEQUENCIAL_TABELA_PRECO) COMISSAO
  FROM TORQA_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
--@end

--@ item-editor-criterio-faturamento sql
--@bind :CODIGO_EMPRESA float 1
SELECT /*PRG# 271*/ NVL(P.HABILITA_CRITERIO_FATURAMENTO, 0) HABILITA_CRITERIO_FATURAMENTO
  FROM TORQA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ item-editor-bloqueia-forma-expedicao sql
--@bind :CODIGO_EMPRESA float 1
SELECT /*PRG# 271*/ NVL(P.BLOQUEIA_FORMA_EXPEDICAO, 0) BLOQUEIA_FORMA_EXPEDICAO
  FROM TORQA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
--@end

--@ item-editor-usuario-forma-expedicao sql
--@bind :CODIGO_EMPRESA float 1
SELECT /*PRG# 271*/ 1
  FROM TORQA_VEN.USUARIO_FORMA_EXPEDICAO U
 WHERE U.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND UPPER(U.USUARIO) = UPPER(USER)
--@end

--@ item-editor-produto-na-tabela sql
--@bind :SEQUENCIAL_TABELA_PRECO float 1
--@bind :CODIGO_PRODUTO text 1001
--@bind :TIPO_PRECO text UN
--@bind :SEQUENCIAL_CONDICAO_PAGAMENTO float 1
--@bind :NOTA_DEVOLUCAO float 0
SELECT /*PRG# 271*/ 1
  FROM TORQA_VEN.ITEM_PRECO IP, TORQA_VEN.PRODUTO P
 WHERE IP.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND (NVL(:TIPO_PRECO, ' ') <> 'CO' OR IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)
   AND (NVL(:NOTA_DEVOLUCAO, 0) <= 0
        OR P.CODIGO_MATERIAL IN (SELECT IE.CODIGO_MATERIAL
                                   FROM TORQA_MAT.ITEM_ENTRADA IE, TORQA_MAT.MATERIAL M
                                  WHERE M.CODIGO_MATERIAL = IE.CODIGO_MATERIAL
                                    AND IE.SEQUENCIAL_NOTA_ENTRADA = :NOTA_DEVOLUCAO))
--@end

--@ item-editor-produto sql
--@bind :CODIGO_PRODUTO text 1001
SELECT /*PRG# 271*/ P.SEQUENCIAL_PRODUTO, P.SEQUENCIAL_LINHA, P.CODIGO_MATERIAL, P.DESCRICAO, P.PESO_LIQUIDO,
       P.PERMITE_CARREGAR_PRODUCAO_DIA, P.TIPO_CLASSIFICACAO, P.TIPO_UNIDADE_EXPEDICAO,
       NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,
       U.DESCRICAO DESC_UNIDADE_PRODUTO, U.FORMA_EXPEDICAO_PADRAO, M.TIPO_MATERIAL
  FROM TORQA_VEN.PRODUTO P, TORQA_MAT.UNIDADE_MEDIDA U, TORQA_MAT.MATERIAL M
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND U.CODIGO_UNIDADE_MEDIDA(+) = P.CODIGO_UNIDADE_MEDIDA
   AND M.CODIGO_MATERIAL(+) = P.CODIGO_MATERIAL
--@end

--@ item-editor-linha-representante sql
--@bind :CODIGO_PRODUTO text 1001
--@bind :CODIGO_REPRESENTANTE float 1
SELECT /*PRG# 271*/ NVL(LR.DESCONTO, 0) DESCONTO
  FROM TORQA_VEN.LINHA_REPRESENTANTE LR, TORQA_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND LR.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA
   AND LR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
--@end

--@ item-editor-verifica sql
--@bind :CODIGO_MATERIAL float 1
SELECT /*PRG# 271*/ H.TIPO
  FROM TORQA_MAT.HISTORICO_BLOQUEIO_MATERIAL H
 WHERE H.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND H.DATA = (SELECT MAX(H2.DATA)
                   FROM TORQA_MAT.HISTORICO_BLOQUEIO_MATERIAL H2
                  WHERE H2.CODIGO_MATERIAL = :CODIGO_MATERIAL)
 ORDER BY H.ID_HISTORICO_BLOQUEIO_MATERIAL DESC
--@end

--@ item-editor-linha sql
--@bind :CODIGO_PRODUTO text 1001
SELECT /*PRG# 271*/ P.SEQUENCIAL_LINHA
  FROM TORQA_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
--@end

--@ item-editor-codigo-produto-cliente-anterior sql
--@bind :CODIGO_PRODUTO text 1001
--@bind :CODIGO_CLIENTE float 1
--@bind :CODIGO_EMPRESA float 1
--@bind :SEQUENCIAL_PEDIDO float 1
SELECT /*PRG# 271*/ I.CODIGO_PRODUTO_CLIENTE
  FROM TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PEDIDO P, TORQA_VEN.PRODUTO PR
 WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND P.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SEQUENCIAL_PEDIDO <> NVL(:SEQUENCIAL_PEDIDO, 0)
   AND I.CODIGO_PRODUTO_CLIENTE IS NOT NULL
 ORDER BY P.SEQUENCIAL_PEDIDO DESC, I.SEQUENCIAL_ITEM_PEDIDO DESC
--@end

--@ item-editor-campanha-disponivel sql
--@bind :CODIGO_EMPRESA float 1
--@bind :DATA_EMISSAO date 05/03/2024
--@bind :CODIGO_ENTIDADE_REPRESENTANTE float 1
--@bind :NUMERO_TABELA float 1
--@bind :CODIGO_PRODUTO text 1001
SELECT /*PRG# 271*/ 1
  FROM TORQA_VEN.CAMPANHA_FIFO C
 WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND :DATA_EMISSAO BETWEEN C.DATA_VIGENCIA_INICIAL AND C.DATA_VIGENCIA_FINAL
   AND EXISTS (SELECT 1
                 FROM TORQA_VEN.CAMPANHA_FIFO_REPRESENTANTE CR, TORQA_FIN.REPRESENTANTE R, TORQA_VEN.ENTIDADE E
                WHERE CR.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
                  AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
                  AND E.ID_ENTIDADE = R.ID_ENTIDADE
                  AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE)
   AND EXISTS (SELECT 1
                 FROM TORQA_VEN.CAMPANHA_FIFO_TABELA_PRECO CT, TORQA_VEN.TABELA_PRECO T
                WHERE CT.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
                  AND T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO
                  AND T.NUMERO_TABELA = :NUMERO_TABELA)
   AND EXISTS (SELECT 1
                 FROM TORQA_VEN.CAMPANHA_FIFO_ITEM CI, TORQA_VEN.PRODUTO P
                WHERE CI.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
                  AND P.SEQUENCIAL_PRODUTO = CI.SEQUENCIAL_PRODUTO
                  AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)
--@end

--@ item-editor-campanha-valida sql
--@bind :ID_CAMPANHA_FIFO float 1
--@bind :CODIGO_EMPRESA float 1
--@bind :CODIGO_PRODUTO text 1001
--@bind :DATA_EMISSAO date 05/03/2024
SELECT /*PRG# 271*/ 1
  FROM TORQA_VEN.CAMPANHA_FIFO C, TORQA_VEN.CAMPANHA_FIFO_ITEM CI, TORQA_VEN.PRODUTO P
 WHERE C.ID_CAMPANHA_FIFO = :ID_CAMPANHA_FIFO
   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CI.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
   AND P.SEQUENCIAL_PRODUTO = CI.SEQUENCIAL_PRODUTO
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND :DATA_EMISSAO BETWEEN C.DATA_VIGENCIA_INICIAL AND C.DATA_VIGENCIA_FINAL
--@end

--@ item-editor-pesquisa-campanha sql
--@bind :CODIGO_EMPRESA float 1
--@bind :DATA_EMISSAO date 05/03/2024
--@bind :CODIGO_PRODUTO text 1001
SELECT /*PRG# 271*/ C.ID_CAMPANHA_FIFO "Código", C.DESCRICAO "Descrição",
       C.DATA_VIGENCIA_INICIAL "Vigência Inicial", C.DATA_VIGENCIA_FINAL "Vigência Final"
  FROM TORQA_VEN.CAMPANHA_FIFO C
 WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND :DATA_EMISSAO BETWEEN C.DATA_VIGENCIA_INICIAL AND C.DATA_VIGENCIA_FINAL
   AND EXISTS (SELECT 1
                 FROM TORQA_VEN.CAMPANHA_FIFO_ITEM CI, TORQA_VEN.PRODUTO P
                WHERE CI.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
                  AND P.SEQUENCIAL_PRODUTO = CI.SEQUENCIAL_PRODUTO
                  AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)
 ORDER BY C.DATA_VIGENCIA_INICIAL DESC
--@end

--@ item-editor-pesquisa-produto sql
--@bind :CODIGO_REPRESENTANTE float 1
--@bind :SEQUENCIAL_TABELA_PRECO float 1
--@bind :TIPO_PRECO text UN
--@bind :SEQUENCIAL_CONDICAO_PAGAMENTO float 1
--@bind :NOTA_DEVOLUCAO float 0
SELECT /*PRG# 271*/ SUBSTR(P.DESCRICAO, 1, 70) "Descrição", P.CODIGO_PRODUTO "Código"
  FROM TORQA_VEN.PRODUTO P, TORQA_VEN.ITEM_PRECO IP, TORQA_VEN.LINHA_REPRESENTANTE LR
 WHERE LR.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA
   AND LR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND IP.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND (NVL(:TIPO_PRECO, ' ') <> 'CO' OR IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)
   AND (NVL(:NOTA_DEVOLUCAO, 0) <= 0
        OR P.CODIGO_MATERIAL IN (SELECT IE.CODIGO_MATERIAL
                                   FROM TORQA_MAT.ITEM_ENTRADA IE
                                  WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :NOTA_DEVOLUCAO))
 GROUP BY SUBSTR(P.DESCRICAO, 1, 70), P.CODIGO_PRODUTO
 ORDER BY SUBSTR(P.DESCRICAO, 1, 70)
--@end

--@ item-editor-pesquisa-produto-faturamento sql
SELECT /*PRG# 271*/ P.DESCRICAO "Descrição", P.CODIGO_PRODUTO "Cod. Produto"
  FROM TORQA_VEN.PRODUTO P
 ORDER BY P.DESCRICAO
--@end

--@ item-editor-pesquisa-unidade-faturamento sql
--@bind :CODIGO_PRODUTO text 1001
SELECT /*PRG# 271*/ U.DESCRICAO "Descrição", U.CODIGO_UNIDADE_MEDIDA "Código"
  FROM TORQA_MAT.UNIDADE_MEDIDA U
 WHERE U.CODIGO_UNIDADE_MEDIDA IN (SELECT C.UNIDADE_MEDIDA_CONVERSAO
                                     FROM TORQA_MAT.CONVERSAO_UNIDADE C, TORQA_VEN.PRODUTO P
                                    WHERE C.CODIGO_MATERIAL = P.CODIGO_MATERIAL
                                      AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)
--@end

--@ item-editor-unidade-faturamento sql
--@bind :UNIDADE text CX
--@bind :CODIGO_PRODUTO text 1001
SELECT /*PRG# 271*/ U.DESCRICAO
  FROM TORQA_MAT.UNIDADE_MEDIDA U
 WHERE U.CODIGO_UNIDADE_MEDIDA = :UNIDADE
   AND U.CODIGO_UNIDADE_MEDIDA IN (SELECT C.UNIDADE_MEDIDA_CONVERSAO
                                     FROM TORQA_MAT.CONVERSAO_UNIDADE C, TORQA_VEN.PRODUTO P
                                    WHERE C.CODIGO_MATERIAL = P.CODIGO_MATERIAL
                                      AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)
--@end

--@ item-editor-expedido-item sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
SELECT /*PRG# 271*/ NVL(SUM(NVL(I.QUANTIDADE_PESO, 0)), 0) PESO_EXPEDIDO,
       NVL(SUM(NVL(I.QUANTIDADE_EXPEDIDO, 0)), 0) UNIDADES_EXPEDIDAS
  FROM TORQA_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ item-editor-peso-medio sql
--@bind :CODIGO_EMPRESA float 1
--@bind :CODIGO_ALMOXARIFADO float 0
--@bind :CODIGO_PRODUTO text 1001
SELECT /*PRG# 271*/ TORQA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO(P.SEQUENCIAL_PRODUTO, :CODIGO_EMPRESA, SYSDATE, :CODIGO_ALMOXARIFADO) PESO_MEDIO
  FROM TORQA_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
--@end

--@ item-editor-estoque-venda1 sql
--@bind :CODIGO_EMPRESA float 1
--@bind :CODIGO_ALMOXARIFADO text 0
--@bind :CODIGO_PRODUTO text 1001
--@bind :DATA_EMBARQUE date 05/03/2024
SELECT /*PRG# 271*/ S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA, S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO,
       NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA
  FROM TORQA_VEN.PRODUTO P,
       TABLE(TORQA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(:CODIGO_EMPRESA, :CODIGO_ALMOXARIFADO,
             (SELECT P2.CODIGO_MATERIAL FROM TORQA_VEN.PRODUTO P2 WHERE P2.CODIGO_PRODUTO = :CODIGO_PRODUTO),
             TRUNC(SYSDATE), :DATA_EMBARQUE)) S
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND S.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
--@end

--@ item-editor-estoque-venda2 sql
--@bind :CODIGO_EMPRESA float 1
--@bind :CODIGO_ALMOXARIFADO text 0
--@bind :CODIGO_PRODUTO text 1001
--@bind :DATA_EMBARQUE date 05/03/2024
SELECT /*PRG# 271*/ S.QUANTIDADE_DISPONIVEL DISPONIVEL_CAIXA, S.PESO_DISPONIVEL DISPONIVEL_PESO,
       NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA
  FROM TORQA_VEN.PRODUTO P,
       TABLE(TORQA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL(:CODIGO_ALMOXARIFADO,
             (SELECT P2.CODIGO_MATERIAL FROM TORQA_VEN.PRODUTO P2 WHERE P2.CODIGO_PRODUTO = :CODIGO_PRODUTO),
             TRUNC(SYSDATE), :DATA_EMBARQUE)) S
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND S.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND NVL(:CODIGO_EMPRESA, 0) = NVL(:CODIGO_EMPRESA, 0)
--@end

--@ item-editor-disponibilidade sql
--@bind :p_codigo_empresa float 1
--@bind :p_sequencial_produto float 1
--@bind :p_sequencial_regiao_venda float 1
--@bind :p_sequencial_setor_venda float 1
--@bind :p_data date 05/03/2024
--@bind :p_id_campanha_fifo float 0
SELECT /*PRG# 271*/ Q.DISPONIVEL, Q.DISPONIVEL * NVL(P.PESO_LIQUIDO, 0) DISPONIVEL_PESO,
       NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA
  FROM (SELECT TORQA_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA(:p_codigo_empresa, :p_sequencial_produto,
                   :p_sequencial_regiao_venda, :p_sequencial_setor_venda, :p_data, :p_id_campanha_fifo) DISPONIVEL
          FROM DUAL) Q, TORQA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = :p_sequencial_produto
--@end

--@ item-editor-sequencial-produto sql
--@bind :CODIGO_PRODUTO text 1001
SELECT /*PRG# 271*/ P.SEQUENCIAL_PRODUTO
  FROM TORQA_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
--@end

--@ item-editor-tabela-condicao sql
--@bind :SEQUENCIAL_CONDICAO_PAGAMENTO float 1
--@bind :NUMERO_TABELA float 1
SELECT /*PRG# 271*/ 1
  FROM TORQA_VEN.TABELA_PRECO_CONDICAO TC, TORQA_VEN.TABELA_PRECO T
 WHERE T.SEQUENCIAL_TABELA_PRECO = TC.SEQUENCIAL_TABELA_PRECO
   AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
   AND T.NUMERO_TABELA = :NUMERO_TABELA
   AND T.TIPO_PRECO = 'CA'
UNION ALL
SELECT 1
  FROM TORQA_VEN.ITEM_PRECO IP, TORQA_VEN.TABELA_PRECO T
 WHERE T.SEQUENCIAL_TABELA_PRECO = IP.SEQUENCIAL_TABELA_PRECO
   AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
   AND T.NUMERO_TABELA = :NUMERO_TABELA
   AND T.TIPO_PRECO = 'CO'
UNION ALL
SELECT 1
  FROM TORQA_VEN.TABELA_PRECO T
 WHERE T.NUMERO_TABELA = :NUMERO_TABELA
   AND T.TIPO_PRECO = 'UN'
--@end

--@ item-editor-tabela-bloqueada sql
--@bind :NUMERO_TABELA float 1
SELECT /*PRG# 271*/ O.SITUACAO
  FROM TORQA_VEN.OCORRENCIA_TABELA_PRECO O
 WHERE O.NUMERO_TABELA = :NUMERO_TABELA
   AND O.DATA = (SELECT MAX(O2.DATA)
                   FROM TORQA_VEN.OCORRENCIA_TABELA_PRECO O2
                  WHERE O2.NUMERO_TABELA = :NUMERO_TABELA)
 ORDER BY O.ID_OCORRENCIA_TABELA_PRECO
--@end

--@ item-editor-tabela-do-cliente-ou-representante sql
--@bind :NUMERO_TABELA float 1
--@bind :CODIGO_REPRESENTANTE float 1
--@bind :DESCENTRALIZADA float 0
--@bind :CODIGO_EMPRESA float 1
--@bind :CODIGO_CLIENTE float 1
SELECT /*PRG# 271*/ 1
  FROM TORQA_VEN.TABELA_PRECO_REPRESENTANTE TR, TORQA_VEN.TABELA_PRECO T
 WHERE T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO
   AND T.NUMERO_TABELA = :NUMERO_TABELA
   AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND (NVL(:DESCENTRALIZADA, 0) <> 1 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND NOT EXISTS (SELECT 1 FROM TORQA_FIN.CLIENTE_TABELA_PRECO CT WHERE CT.CODIGO_CLIENTE = :CODIGO_CLIENTE)
UNION ALL
SELECT 1
  FROM TORQA_FIN.CLIENTE_TABELA_PRECO CT, TORQA_VEN.TABELA_PRECO T
 WHERE T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO
   AND T.NUMERO_TABELA = :NUMERO_TABELA
   AND CT.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND (NVL(:DESCENTRALIZADA, 0) <> 1 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
--@end

--@ item-editor-price-tables-of-representative sql
--@bind :VARIACAO_UNIDADE_VENDIDA float 0
--@bind :CODIGO_REPRESENTANTE float 10
SELECT TMP.* FROM (SELECT  T.descricao , T.numero_tabela, T.sequencial_tabela_preco, T.variacao_unidade_vendida, T.tipo_qtde_negociada  FROM TORQA_VEN.Tabela_Preco T, TORQA_VEN.Tabela_Preco_Representante TR WHERE TR.Sequencial_Tabela_preco = T.Sequencial_Tabela_preco   AND TR.Codigo_Representante = :CODIGO_REPRESENTANTE AND T.Cancelado <> 1) TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA
--@end

--@ field-lookup-item-editor-table-number sql
--@bind :1 text 1
SELECT NUMERO_TABELA FROM TORQA_VEN.TABELA_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :1
--@end

-- ---- item editor: shipping criteria

--@ item-editor-criterio-expedicao sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
SELECT /*PRG# 271*/ C.ID_CRITERIO_EXPEDICAO, C.SEQUENCIAL_ITEM_PEDIDO, C.DATA_INICIAL, C.DATA_FINAL,
       C.QUANTIDADE, C.USUARIO_CRIACAO, NVL(C.AUTOMATICO, 0) AUTOMATICO, C.NUMERO_LOTE, C.CRITERIO
  FROM TORQA_VEN.CRITERIO_EXPEDICAO C
 WHERE C.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY C.ID_CRITERIO_EXPEDICAO
--@end

--@ item-editor-insere-criterio-expedicao sql
--@bind :ID_CRITERIO_EXPEDICAO float 900001
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
--@bind :DATA_INICIAL date 01/03/2026
--@bind :DATA_FINAL date 05/03/2026
--@bind :QUANTIDADE float 10
--@bind :USUARIO_CRIACAO text HOST
--@bind :CRITERIO text P
INSERT /*PRG# 271*/ INTO TORQA_VEN.CRITERIO_EXPEDICAO
  (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL, DATA_FINAL, QUANTIDADE, USUARIO_CRIACAO,
   NUMERO_LOTE, CRITERIO)
VALUES
  (:ID_CRITERIO_EXPEDICAO, :SEQUENCIAL_ITEM_PEDIDO, :DATA_INICIAL, :DATA_FINAL, :QUANTIDADE, :USUARIO_CRIACAO,
   :NUMERO_LOTE, :CRITERIO)
--@end

--@ item-editor-altera-criterio-expedicao sql
--@bind :ID_CRITERIO_EXPEDICAO float 900001
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
--@bind :QUANTIDADE float 12
--@bind :NUMERO_LOTE text L-7
--@bind :CRITERIO text L
--@bind :OLD_ID_CRITERIO_EXPEDICAO float 900001
UPDATE /*PRG# 271*/ TORQA_VEN.CRITERIO_EXPEDICAO
   SET ID_CRITERIO_EXPEDICAO = :ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO,
       DATA_INICIAL = :DATA_INICIAL, DATA_FINAL = :DATA_FINAL, QUANTIDADE = :QUANTIDADE,
       USUARIO_CRIACAO = :USUARIO_CRIACAO, NUMERO_LOTE = :NUMERO_LOTE, CRITERIO = :CRITERIO
 WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO
--@end

--@ item-editor-exclui-criterio-expedicao sql
--@bind :OLD_ID_CRITERIO_EXPEDICAO float 900001
DELETE /*PRG# 271*/ FROM TORQA_VEN.CRITERIO_EXPEDICAO WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO
--@end

--@ item-editor-peso-criterio sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
SELECT /*PRG# 271*/ NVL(SUM(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, 0) * NVL(C.QUANTIDADE, 1)), 0) QUANTIDADE
  FROM TORQA_VEN.ITEM_PEDIDO I
  LEFT JOIN TORQA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ item-editor-soma-criterios sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
SELECT /*PRG# 271*/ NVL(SUM(C.QUANTIDADE), 0) QUANTIDADE
  FROM TORQA_VEN.CRITERIO_EXPEDICAO C
 WHERE C.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ item-editor-visualiza-criterio-expedicao sql
SELECT /*PRG# 271*/ F.VISUALIZA_CRITERIO_EXPEDICAO FROM TORQA_RH.FUNCIONARIO F WHERE F.USERNAME = USER
--@end

--@ item-editor-pesquisa-ordem-venda sql
--@bind :SEQUENCIAL_PRODUTO float 1
SELECT /*PRG# 271*/ OV.ID_ORDEM_VENDA "Código", OV.DESCRICAO "Descrição"
  FROM TORQA_VEN.ORDEM_VENDA OV
 WHERE EXISTS (SELECT 1 FROM TORQA_VEN.ORDEM_VENDA_ITEM OVI
                WHERE OVI.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA
                  AND OVI.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
--@end

--@ item-editor-descricao-ordem-venda sql
--@bind :ID_ORDEM_VENDA float 1
SELECT /*PRG# 271*/ OV.DESCRICAO FROM TORQA_VEN.ORDEM_VENDA OV WHERE OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
--@end

--@ item-editor-pesquisa-destino-abate sql
SELECT /*PRG# 271*/ D.ID_DESTINO_ABATE "Código", D.DESCRICAO "Descrição", D.SIGLA "Sigla"
  FROM TORQA_PEC.DESTINO_ABATE D
 WHERE NVL(D.ATIVO, 1) = 1
--@end

--@ item-editor-descricao-destino-abate sql
--@bind :ID_DESTINO_ABATE float 1
SELECT /*PRG# 271*/ D.DESCRICAO FROM TORQA_PEC.DESTINO_ABATE D
 WHERE D.ID_DESTINO_ABATE = :ID_DESTINO_ABATE AND NVL(D.ATIVO, 1) = 1
--@end

-- ---- item editor: export data

--@ item-editor-item-pedido-exportacao sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
SELECT /*PRG# 271*/ E.ID_ITEM_PEDIDO_EXPORTACAO, E.SEQUENCIAL_ITEM_PEDIDO, E.SEQUENCIAL_NOTA_ENTRADA, E.CODIGO_MATERIAL,
       E.QUANTIDADE_EXPORTADA, E.NUMERO_RE, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA,
       F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL FORNECEDOR, IE.QUANTIDADE
  FROM TORQA_VEN.ITEM_PEDIDO_EXPORTACAO E
  LEFT JOIN TORQA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN TORQA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN TORQA_MAT.ITEM_ENTRADA IE
    ON IE.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA AND IE.CODIGO_MATERIAL = E.CODIGO_MATERIAL
 WHERE E.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY E.ID_ITEM_PEDIDO_EXPORTACAO
--@end

--@ item-editor-insere-item-pedido-exportacao sql
--@bind :ID_ITEM_PEDIDO_EXPORTACAO float 900001
--@bind :SEQUENCIAL_NOTA_ENTRADA float 1
--@bind :CODIGO_MATERIAL float 1
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
--@bind :QUANTIDADE_EXPORTADA float 10
--@bind :NUMERO_RE text RE-1
INSERT /*PRG# 271*/ INTO TORQA_VEN.ITEM_PEDIDO_EXPORTACAO
  (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA,
   NUMERO_RE)
VALUES
  (:ID_ITEM_PEDIDO_EXPORTACAO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :SEQUENCIAL_ITEM_PEDIDO, :QUANTIDADE_EXPORTADA,
   :NUMERO_RE)
--@end

--@ item-editor-altera-item-pedido-exportacao sql
--@bind :SEQUENCIAL_NOTA_ENTRADA float 1
--@bind :CODIGO_MATERIAL float 1
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
--@bind :QUANTIDADE_EXPORTADA float 12
--@bind :NUMERO_RE text RE-2
--@bind :OLD_ID_ITEM_PEDIDO_EXPORTACAO float 900001
UPDATE /*PRG# 271*/ TORQA_VEN.ITEM_PEDIDO_EXPORTACAO
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL = :CODIGO_MATERIAL,
       SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA = :QUANTIDADE_EXPORTADA,
       NUMERO_RE = :NUMERO_RE
 WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO
--@end

--@ item-editor-exclui-item-pedido-exportacao sql
--@bind :OLD_ID_ITEM_PEDIDO_EXPORTACAO float 900001
DELETE /*PRG# 271*/ FROM TORQA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO
--@end

--@ item-editor-categoria-exportacao sql
--@bind :SEQUENCIAL_CATEGORIA_PEDIDO float 1
SELECT /*PRG# 271*/ NVL(C.VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA, C.SUB_OPERACAO
  FROM TORQA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
--@end

--@ item-editor-peso-exportacao sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
SELECT /*PRG# 271*/ NVL(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO) PESO
  FROM TORQA_VEN.ITEM_PEDIDO I
  JOIN TORQA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ item-editor-soma-exportada sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
SELECT /*PRG# 271*/ ROUND(NVL(SUM(E.QUANTIDADE_EXPORTADA), 0), 3) QUANTIDADE_EXPORTADA
  FROM TORQA_VEN.ITEM_PEDIDO_EXPORTACAO E
 WHERE E.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
--@end

--@ item-editor-material-produto sql
--@bind :CODIGO_PRODUTO text 1001
SELECT /*PRG# 271*/ P.CODIGO_MATERIAL FROM TORQA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
--@end

--@ item-editor-nota-entrada-exportacao sql
--@bind :SEQUENCIAL_NOTA_ENTRADA float 1
--@bind :CODIGO_MATERIAL float 1
SELECT /*PRG# 271*/ N.NOTA_ENTRADA, N.DATA_ENTRADA, N.SERIE, F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL FORNECEDOR
  FROM TORQA_MAT.NOTA_ENTRADA N
  LEFT JOIN TORQA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND EXISTS (SELECT 1 FROM TORQA_MAT.ITEM_ENTRADA IE
                WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                  AND IE.CODIGO_MATERIAL = :CODIGO_MATERIAL
                  AND TRUNC(IE.NATUREZA_OPERACAO) IN (1501, 2501))
--@end

--@ item-editor-pesquisa-nota-entrada-exportacao sql
--@bind :CODIGO_PRODUTO text 1001
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
SELECT /*PRG# 271*/ T.* FROM (
SELECT N.SEQUENCIAL_NOTA_ENTRADA "Código", N.DATA_ENTRADA "Data Entrada", NF.ESPECIE "Espécie", NF.SERIE "Série",
       N.NOTA_ENTRADA "Documento", F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL "Fornecedor",
       IE.QUANTIDADE "Quantidade Compra", IE.CODIGO_UNIDADE_MEDIDA "Unidade Medida",
       IE.QUANTIDADE
       - NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA)
                FROM TORQA_MAT.ITEM_NOTA_EXPORTACAO X
                JOIN TORQA_MAT.ITEM_NOTA_SERVICO S ON S.SEQUENCIAL_ITEM_NOTA_SERVICO = X.SEQUENCIAL_ITEM_NOTA_SERVICO
                JOIN TORQA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA
               WHERE X.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA
                 AND X.CODIGO_MATERIAL = IE.CODIGO_MATERIAL
                 AND NS.SITUACAO = 'I'), 0)
       - NVL((SELECT SUM(E.QUANTIDADE_EXPORTADA)
                FROM TORQA_VEN.ITEM_PEDIDO_EXPORTACAO E
                JOIN TORQA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = E.SEQUENCIAL_ITEM_PEDIDO
                JOIN TORQA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
               WHERE E.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA
                 AND E.CODIGO_MATERIAL = IE.CODIGO_MATERIAL
                 AND P.SITUACAO <> 'C'), 0) "Saldo"
  FROM TORQA_MAT.ITEM_ENTRADA IE
  JOIN TORQA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA
  JOIN TORQA_VEN.PRODUTO PR ON PR.CODIGO_MATERIAL = IE.CODIGO_MATERIAL
  LEFT JOIN TORQA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  LEFT JOIN TORQA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
 WHERE TRUNC(IE.NATUREZA_OPERACAO) IN (1501, 2501)
   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO_EXPORTACAO E2
                    WHERE E2.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
                      AND E2.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA
                      AND E2.CODIGO_MATERIAL = IE.CODIGO_MATERIAL)) T
 WHERE T."Saldo" > 0
--@end

--@ item-editor-reserva-caixas sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
SELECT /*PRG# 271*/ R.ID_ITEM_RESERVA_CAIXA, R.SEQUENCIAL_ITEM_PEDIDO, R.ID_LOTE_ENTRADA, R.DATA_RESERVA,
       R.USUARIO_RESERVA, R.ID_LOTE_SEPARACAO_LEITURA, R.DATA_CANCELAMENTO, R.USUARIO_CANCELAMENTO,
       L.ID_PALLET, C.DESCRICAO CAMARA_DESCRICAO, E.DESCRICAO ENDERECO_DESCRICAO
  FROM TORQA_VEN.ITEM_RESERVA_CAIXA R
  LEFT JOIN TORQA_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = R.ID_LOTE_ENTRADA
  LEFT JOIN TORQA_PCP.PALLET PA ON PA.ID_PALLET = L.ID_PALLET
  LEFT JOIN TORQA_MAT.ENDERECO_ALMOXARIFADO E
         ON E.ID_ENDERECO_ALMOXARIFADO = NVL(PA.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO)
  LEFT JOIN TORQA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA
 WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY R.ID_ITEM_RESERVA_CAIXA
--@end

--@ item-editor-reserva-pallets sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
--@bind :SEQUENCIAL_PRODUTO float 1
SELECT /*PRG# 271*/ R.ID_ITEM_RESERVA_PALLET, R.SEQUENCIAL_ITEM_PEDIDO, R.ID_PALLET, R.DATA_RESERVA,
       R.USUARIO_RESERVA, R.QUANTIDADE_RESERVADA, R.ID_LOTE_SEPARACAO_LEITURA, R.DATA_CANCELAMENTO,
       R.USUARIO_CANCELAMENTO, C.DESCRICAO CAMARA_DESCRICAO, E.DESCRICAO ENDERECO_DESCRICAO,
       (SELECT SUM(DECODE(P.FORMA_MOVIMENTACAO, 'L', NVL(L.QUANTIDADE, 0), 1))
          FROM TORQA_PCP.LOTE_ENTRADA L, TORQA_VEN.PRODUTO P
         WHERE L.ID_PALLET = R.ID_PALLET
           AND L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
           AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO) QUANTIDADE
  FROM TORQA_VEN.ITEM_RESERVA_PALLET R
  LEFT JOIN TORQA_PCP.PALLET PA ON PA.ID_PALLET = R.ID_PALLET
  LEFT JOIN TORQA_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_ENDERECO_ALMOXARIFADO = PA.ID_ENDERECO_ALMOXARIFADO
  LEFT JOIN TORQA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA
 WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY R.ID_ITEM_RESERVA_PALLET
--@end

--@ item-editor-total-reserva sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
SELECT /*PRG# 271*/ NVL((SELECT SUM(RP.QUANTIDADE_RESERVADA) FROM TORQA_VEN.ITEM_RESERVA_PALLET RP
                         WHERE RP.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO), 0)
     + (SELECT COUNT(*) FROM TORQA_VEN.ITEM_RESERVA_CAIXA RC
         WHERE RC.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO) TOTAL_RESERVA
  FROM DUAL
--@end

--@ item-editor-exclui-reserva-caixa sql
--@bind :ID_ITEM_RESERVA_CAIXA float 1
DELETE /*PRG# 271*/ FROM TORQA_VEN.ITEM_RESERVA_CAIXA WHERE ID_ITEM_RESERVA_CAIXA = :ID_ITEM_RESERVA_CAIXA
--@end

--@ item-editor-exclui-reserva-pallet sql
--@bind :ID_ITEM_RESERVA_PALLET float 1
DELETE /*PRG# 271*/ FROM TORQA_VEN.ITEM_RESERVA_PALLET WHERE ID_ITEM_RESERVA_PALLET = :ID_ITEM_RESERVA_PALLET
--@end

--@ reserva-selecao-caixas sql
--@bind :SEQUENCIAL_PRODUTO float 1
SELECT /*PRG# 271*/ 0 SELECIONADO, L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, P.CODIGO_PRODUTO,
       P.DESCRICAO DESCRICAO_PRODUTO, NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO)) DATA_PRODUCAO,
       L.DATA_VALIDADE, C.CODIGO CODIGO_CAMARA, C.ID_CAMARA, C.DESCRICAO CAMARA_DESCRICAO,
       E.DESCRICAO ENDERECO_DESCRICAO, L.ID_PALLET, E.ID_ENDERECO_ALMOXARIFADO
  FROM TORQA_PCP.LOTE_ENTRADA L, TORQA_PCP.PALLET PA, TORQA_MAT.ENDERECO_ALMOXARIFADO E,
       TORQA_MAT.CAMARA C, TORQA_VEN.PRODUTO P
 WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND L.EXPEDIDO = 0
   AND L.CANCELADO = 0
   AND PA.ID_PALLET = L.ID_PALLET
   AND PA.SITUACAO IN ('C', 'I')
   AND E.ID_ENDERECO_ALMOXARIFADO = NVL(PA.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO)
   AND C.ID_CAMARA = E.ID_CAMARA
   AND E.ID_ENDERECO_ALMOXARIFADO IN (SELECT EV.ID_ENDERECO_ALMOXARIFADO
                                        FROM TORQA_MAT.ENDERECO_ALMOXARIFADO EV, TORQA_MAT.ALMOXARIFADO A,
                                             TORQA_VEN.PARAMETROS PV, TORQA_MAT.CAMARA CV
                                       WHERE A.CODIGO_ALMOXARIFADO = EV.CODIGO_ALMOXARIFADO
                                         AND PV.CODIGO_EMPRESA = A.CODIGO_EMPRESA
                                         AND CV.ID_CAMARA = EV.ID_CAMARA
                                         AND NVL(CV.NAO_DISPONIVEL_VENDA, 0) = 0
                                         AND CV.ID_CAMARA <> NVL(PV.ID_CAMARA_SEPARACAO, -1))
   AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
   AND P.PRINCIPAL = 1
   AND NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO))
       <= (SELECT SYSDATE - NVL(PI.TEMPO_INCUBACAO, 0) / 24 FROM TORQA_VEN.PRODUTO PI
            WHERE PI.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
   AND PA.ID_PALLET NOT IN (SELECT O.ID_PALLET FROM TORQA_VEN.LOTE_SEPARACAO_OCORRENCIA O
                             WHERE O.ID_PALLET IS NOT NULL AND O.DATA_ESTORNO IS NULL)
   AND PA.ID_PALLET NOT IN (SELECT RP.ID_PALLET FROM TORQA_VEN.ITEM_RESERVA_PALLET RP
                             WHERE RP.DATA_CANCELAMENTO IS NULL)
   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_RESERVA_CAIXA RC
                    WHERE RC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND RC.DATA_CANCELAMENTO IS NULL)
 ORDER BY 6, 11, 2
--@end

--@ reserva-selecao-caixas-pesquisa sql
--@bind :SEQUENCIAL_PRODUTO float 1
--@bind :PESQUISA text 12
SELECT /*PRG# 271*/ 0 SELECIONADO, L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, P.CODIGO_PRODUTO,
       P.DESCRICAO DESCRICAO_PRODUTO, NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO)) DATA_PRODUCAO,
       L.DATA_VALIDADE, C.CODIGO CODIGO_CAMARA, C.ID_CAMARA, C.DESCRICAO CAMARA_DESCRICAO,
       E.DESCRICAO ENDERECO_DESCRICAO, L.ID_PALLET, E.ID_ENDERECO_ALMOXARIFADO
  FROM TORQA_PCP.LOTE_ENTRADA L, TORQA_PCP.PALLET PA, TORQA_MAT.ENDERECO_ALMOXARIFADO E,
       TORQA_MAT.CAMARA C, TORQA_VEN.PRODUTO P
 WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND L.EXPEDIDO = 0
   AND L.CANCELADO = 0
   AND PA.ID_PALLET = L.ID_PALLET
   AND PA.SITUACAO IN ('C', 'I')
   AND E.ID_ENDERECO_ALMOXARIFADO = NVL(PA.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO)
   AND C.ID_CAMARA = E.ID_CAMARA
   AND E.ID_ENDERECO_ALMOXARIFADO IN (SELECT EV.ID_ENDERECO_ALMOXARIFADO
                                        FROM TORQA_MAT.ENDERECO_ALMOXARIFADO EV, TORQA_MAT.ALMOXARIFADO A,
                                             TORQA_VEN.PARAMETROS PV, TORQA_MAT.CAMARA CV
                                       WHERE A.CODIGO_ALMOXARIFADO = EV.CODIGO_ALMOXARIFADO
                                         AND PV.CODIGO_EMPRESA = A.CODIGO_EMPRESA
                                         AND CV.ID_CAMARA = EV.ID_CAMARA
                                         AND NVL(CV.NAO_DISPONIVEL_VENDA, 0) = 0
                                         AND CV.ID_CAMARA <> NVL(PV.ID_CAMARA_SEPARACAO, -1))
   AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
   AND P.PRINCIPAL = 1
   AND NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO))
       <= (SELECT SYSDATE - NVL(PI.TEMPO_INCUBACAO, 0) / 24 FROM TORQA_VEN.PRODUTO PI
            WHERE PI.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
   AND PA.ID_PALLET NOT IN (SELECT O.ID_PALLET FROM TORQA_VEN.LOTE_SEPARACAO_OCORRENCIA O
                             WHERE O.ID_PALLET IS NOT NULL AND O.DATA_ESTORNO IS NULL)
   AND PA.ID_PALLET NOT IN (SELECT RP.ID_PALLET FROM TORQA_VEN.ITEM_RESERVA_PALLET RP
                             WHERE RP.DATA_CANCELAMENTO IS NULL)
   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_RESERVA_CAIXA RC
                    WHERE RC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND RC.DATA_CANCELAMENTO IS NULL)
   AND INSTR(L.NUMERO_CAIXA, :PESQUISA) > 0
 ORDER BY 6, 11, 2
--@end

--@ reserva-selecao-pallets sql
--@bind :SEQUENCIAL_PRODUTO float 1
SELECT /*PRG# 271*/ PA.ID_PALLET, 0 SELECIONADO, P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO,
       C.CODIGO CODIGO_CAMARA, C.ID_CAMARA, C.DESCRICAO CAMARA_DESCRICAO, E.ID_ENDERECO_ALMOXARIFADO,
       E.DESCRICAO ENDERECO_DESCRICAO,
       MIN(NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO))) DATA_PRODUCAO,
       MIN(L.DATA_VALIDADE) DATA_VALIDADE,
       SUM(DECODE(P.FORMA_MOVIMENTACAO, 'L', NVL(L.QUANTIDADE, 0), 1)) QUANTIDADE
  FROM TORQA_PCP.LOTE_ENTRADA L, TORQA_PCP.PALLET PA, TORQA_MAT.ENDERECO_ALMOXARIFADO E,
       TORQA_MAT.CAMARA C, TORQA_VEN.PRODUTO P
 WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND L.EXPEDIDO = 0
   AND L.CANCELADO = 0
   AND PA.ID_PALLET = L.ID_PALLET
   AND PA.SITUACAO IN ('C', 'I')
   AND E.ID_ENDERECO_ALMOXARIFADO = NVL(PA.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO)
   AND C.ID_CAMARA = E.ID_CAMARA
   AND E.ID_ENDERECO_ALMOXARIFADO IN (SELECT EV.ID_ENDERECO_ALMOXARIFADO
                                        FROM TORQA_MAT.ENDERECO_ALMOXARIFADO EV, TORQA_MAT.ALMOXARIFADO A,
                                             TORQA_VEN.PARAMETROS PV, TORQA_MAT.CAMARA CV
                                       WHERE A.CODIGO_ALMOXARIFADO = EV.CODIGO_ALMOXARIFADO
                                         AND PV.CODIGO_EMPRESA = A.CODIGO_EMPRESA
                                         AND CV.ID_CAMARA = EV.ID_CAMARA
                                         AND NVL(CV.NAO_DISPONIVEL_VENDA, 0) = 0
                                         AND CV.ID_CAMARA <> NVL(PV.ID_CAMARA_SEPARACAO, -1))
   AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
   AND P.PRINCIPAL = 1
   AND NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO))
       <= (SELECT SYSDATE - NVL(PI.TEMPO_INCUBACAO, 0) / 24 FROM TORQA_VEN.PRODUTO PI
            WHERE PI.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
   AND PA.ID_PALLET NOT IN (SELECT O.ID_PALLET FROM TORQA_VEN.LOTE_SEPARACAO_OCORRENCIA O
                             WHERE O.ID_PALLET IS NOT NULL AND O.DATA_ESTORNO IS NULL)
   AND PA.ID_PALLET NOT IN (SELECT RP.ID_PALLET FROM TORQA_VEN.ITEM_RESERVA_PALLET RP
                             WHERE RP.DATA_CANCELAMENTO IS NULL)
   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_RESERVA_CAIXA RC
                    WHERE RC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND RC.DATA_CANCELAMENTO IS NULL)
 GROUP BY PA.ID_PALLET, P.CODIGO_PRODUTO, P.DESCRICAO, C.CODIGO, C.ID_CAMARA, C.DESCRICAO,
          E.ID_ENDERECO_ALMOXARIFADO, E.DESCRICAO
 ORDER BY 10, 9, 1
--@end

--@ reserva-selecao-pallets-pesquisa sql
--@bind :SEQUENCIAL_PRODUTO float 1
--@bind :PESQUISA text 12
SELECT /*PRG# 271*/ PA.ID_PALLET, 0 SELECIONADO, P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO,
       C.CODIGO CODIGO_CAMARA, C.ID_CAMARA, C.DESCRICAO CAMARA_DESCRICAO, E.ID_ENDERECO_ALMOXARIFADO,
       E.DESCRICAO ENDERECO_DESCRICAO,
       MIN(NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO))) DATA_PRODUCAO,
       MIN(L.DATA_VALIDADE) DATA_VALIDADE,
       SUM(DECODE(P.FORMA_MOVIMENTACAO, 'L', NVL(L.QUANTIDADE, 0), 1)) QUANTIDADE
  FROM TORQA_PCP.LOTE_ENTRADA L, TORQA_PCP.PALLET PA, TORQA_MAT.ENDERECO_ALMOXARIFADO E,
       TORQA_MAT.CAMARA C, TORQA_VEN.PRODUTO P
 WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND L.EXPEDIDO = 0
   AND L.CANCELADO = 0
   AND PA.ID_PALLET = L.ID_PALLET
   AND PA.SITUACAO IN ('C', 'I')
   AND E.ID_ENDERECO_ALMOXARIFADO = NVL(PA.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO)
   AND C.ID_CAMARA = E.ID_CAMARA
   AND E.ID_ENDERECO_ALMOXARIFADO IN (SELECT EV.ID_ENDERECO_ALMOXARIFADO
                                        FROM TORQA_MAT.ENDERECO_ALMOXARIFADO EV, TORQA_MAT.ALMOXARIFADO A,
                                             TORQA_VEN.PARAMETROS PV, TORQA_MAT.CAMARA CV
                                       WHERE A.CODIGO_ALMOXARIFADO = EV.CODIGO_ALMOXARIFADO
                                         AND PV.CODIGO_EMPRESA = A.CODIGO_EMPRESA
                                         AND CV.ID_CAMARA = EV.ID_CAMARA
                                         AND NVL(CV.NAO_DISPONIVEL_VENDA, 0) = 0
                                         AND CV.ID_CAMARA <> NVL(PV.ID_CAMARA_SEPARACAO, -1))
   AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
   AND P.PRINCIPAL = 1
   AND NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO))
       <= (SELECT SYSDATE - NVL(PI.TEMPO_INCUBACAO, 0) / 24 FROM TORQA_VEN.PRODUTO PI
            WHERE PI.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
   AND PA.ID_PALLET NOT IN (SELECT O.ID_PALLET FROM TORQA_VEN.LOTE_SEPARACAO_OCORRENCIA O
                             WHERE O.ID_PALLET IS NOT NULL AND O.DATA_ESTORNO IS NULL)
   AND PA.ID_PALLET NOT IN (SELECT RP.ID_PALLET FROM TORQA_VEN.ITEM_RESERVA_PALLET RP
                             WHERE RP.DATA_CANCELAMENTO IS NULL)
   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_RESERVA_CAIXA RC
                    WHERE RC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND RC.DATA_CANCELAMENTO IS NULL)
   AND INSTR(TO_CHAR(PA.ID_PALLET), :PESQUISA) > 0
 GROUP BY PA.ID_PALLET, P.CODIGO_PRODUTO, P.DESCRICAO, C.CODIGO, C.ID_CAMARA, C.DESCRICAO,
          E.ID_ENDERECO_ALMOXARIFADO, E.DESCRICAO
 ORDER BY 10, 9, 1
--@end

--@ reserva-insere-caixa sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
--@bind :ID_LOTE_ENTRADA float 1
INSERT /*PRG# 271*/ INTO TORQA_VEN.ITEM_RESERVA_CAIXA
       (ID_ITEM_RESERVA_CAIXA, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, DATA_RESERVA, USUARIO_RESERVA)
SELECT TORQA_VEN.SQ_ITEM_RESERVA_CAIXA.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, L.ID_LOTE_ENTRADA, SYSDATE, USER
  FROM TORQA_PCP.LOTE_ENTRADA L
 WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA
   AND L.EXPEDIDO = 0
   AND L.CANCELADO = 0
   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_RESERVA_CAIXA RC
                    WHERE RC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND RC.DATA_CANCELAMENTO IS NULL)
   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_RESERVA_PALLET RP
                    WHERE RP.ID_PALLET = L.ID_PALLET AND RP.DATA_CANCELAMENTO IS NULL)
   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.LOTE_SEPARACAO_OCORRENCIA O
                    WHERE O.ID_PALLET = L.ID_PALLET AND O.DATA_ESTORNO IS NULL)
--@end

--@ reserva-insere-pallet sql
--@bind :SEQUENCIAL_ITEM_PEDIDO float 1
--@bind :ID_PALLET float 1
--@bind :QUANTIDADE_RESERVADA float 6
--@bind :SEQUENCIAL_PRODUTO float 1
--@bind :QUANTIDADE_DISPONIVEL float 6
INSERT /*PRG# 271*/ INTO TORQA_VEN.ITEM_RESERVA_PALLET
       (ID_ITEM_RESERVA_PALLET, SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, DATA_RESERVA, USUARIO_RESERVA,
        QUANTIDADE_RESERVADA)
SELECT TORQA_VEN.SQ_ITEM_RESERVA_PALLET.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, PA.ID_PALLET, SYSDATE, USER,
       :QUANTIDADE_RESERVADA
  FROM TORQA_PCP.PALLET PA
 WHERE PA.ID_PALLET = :ID_PALLET
   AND PA.SITUACAO IN ('C', 'I')
   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_RESERVA_PALLET RP
                    WHERE RP.ID_PALLET = PA.ID_PALLET AND RP.DATA_CANCELAMENTO IS NULL)
   AND (SELECT ROUND(SUM(DECODE(P.FORMA_MOVIMENTACAO, 'L', NVL(L.QUANTIDADE, 0), 1)), 3)
          FROM TORQA_PCP.LOTE_ENTRADA L, TORQA_VEN.PRODUTO P
         WHERE L.ID_PALLET = PA.ID_PALLET
           AND L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
           AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
           AND L.EXPEDIDO = 0
           AND L.CANCELADO = 0
           AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_RESERVA_CAIXA RC
                            WHERE RC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND RC.DATA_CANCELAMENTO IS NULL))
       = ROUND(:QUANTIDADE_DISPONIVEL, 3)
   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.LOTE_SEPARACAO_OCORRENCIA O
                    WHERE O.ID_PALLET = PA.ID_PALLET AND O.DATA_ESTORNO IS NULL)
--@end
