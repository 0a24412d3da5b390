-- TORQA_FIS: companies and the accounting's inconsistency list.

CREATE TABLE TORQA_FIS.EMPRESA (
  CODIGO_EMPRESA      NUMBER(4) NOT NULL,
  RAZAO_SOCIAL        VARCHAR2(100) NOT NULL,
  NOME_FANTASIA       VARCHAR2(60),
  CGC                 VARCHAR2(18),
  INSCRICAO_ESTADUAL  VARCHAR2(20),
  SIF                 NUMBER(6),
  ENDERECO            VARCHAR2(100),
  NUMERO              VARCHAR2(10),
  BAIRRO              VARCHAR2(60),
  CIDADE              VARCHAR2(60),
  UF                  VARCHAR2(2),
  CEP                 VARCHAR2(9),
  TELEFONE            VARCHAR2(20),
  LOGOTIPO            BLOB,
  ESTABELECIMENTO_ORIGEM  VARCHAR2(100),
  INCIDE_IPI          NUMBER(1) DEFAULT 0,
  ATIVA               NUMBER(1) DEFAULT 1,
  CONSTRAINT PK_EMPRESA PRIMARY KEY (CODIGO_EMPRESA)
);

-- Inconsistencies of the on-line accounting, recorded for the user to see and print.
CREATE TABLE TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO (
  CODIGO_EMPRESA  NUMBER(4),
  DATA            DATE,
  CHAVE           VARCHAR2(100),
  ESPECIE         VARCHAR2(30),
  DOCUMENTO       VARCHAR2(60),
  DESCRICAO_ERRO  VARCHAR2(4000),
  USUARIO         VARCHAR2(30)
);

-- The session's pending inconsistencies, collected by the accounting routines before they
-- raise their CTB_ONLINE error (see erpdb/packages/PkgInconsistenciaContabil.h).
CREATE GLOBAL TEMPORARY TABLE TORQA_FIS.INCONSISTENCIA_PENDENTE (
  SEQUENCIA       NUMBER(10) NOT NULL,
  CODIGO_EMPRESA  NUMBER(4),
  DATA            DATE,
  CHAVE           VARCHAR2(100),
  ESPECIE         VARCHAR2(30),
  DOCUMENTO       VARCHAR2(60),
  DESCRICAO_ERRO  VARCHAR2(4000),
  GRAVADA         NUMBER(1) DEFAULT 0 NOT NULL
) ON COMMIT PRESERVE ROWS;
