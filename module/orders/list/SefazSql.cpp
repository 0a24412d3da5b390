#include "module/orders/list/SefazSql.h"

namespace sefaz {

// The NF-e manager's settings of a company, with the company's CNPJ.
const QString kSqlParametrosEdoc = QStringLiteral(
    "SELECT E.CGC, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA\n"
    "FROM TORQA_NFE.PARAMETROS P, TORQA_FIS.EMPRESA E\n"
    "WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA");

const QString kSqlCacheLeitura = QStringLiteral(
    "select xml from TORQA.CACHE_CADASTRO where cnpj = :pCNPJ and uf = :pUF and data >= (sysdate - 1)");

// No COMMIT: inside a save the rows belong to the save's transaction. DATA is the column's
// default (the server's clock).
const QString kSqlCacheGrava = QStringLiteral(
    "BEGIN\n"
    "  DELETE FROM TORQA.CACHE_CADASTRO WHERE data <= TRUNC(SYSDATE - 2);\n"
    "  DELETE FROM TORQA.CACHE_CADASTRO WHERE cnpj = :pCNPJ AND uf = :pUF;\n"
    "  INSERT INTO TORQA.CACHE_CADASTRO (cnpj, uf, xml) VALUES (:pCNPJ, :pUF, :pXML);\n"
    "END;");

const QString kSqlCidadeIbge = QStringLiteral(
    "select descricao from TORQA_FIN.CIDADE where codigo_municipio_ibge = :cMun and uf = :UF");

const QString kSqlInscricaoCliente = QStringLiteral(
    "select torqa.so_numero(inscricao_estadual) inscricao_estadual from TORQA_FIN.CLIENTE\n"
    "where torqa.so_numero(cgc) = :CNPJ");

const QString kSqlOcorrenciaCliente = QStringLiteral(
    "INSERT INTO TORQA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA,\n"
    "  TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)\n"
    "VALUES (TORQA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, 'Z',\n"
    "  0, :HISTORICO, SYSDATE, USER, :NOME_ARQUIVO, :ARQUIVO)");

const QString kSqlBloqueioCliente = QStringLiteral(
    "INSERT INTO TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE,\n"
    "  USUARIO, TIPO_MOTIVO)\n"
    "VALUES (TORQA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE.NEXTVAL, SYSDATE, 'NEGATIVADO - INATIVO NA SEFAZ', 'B',\n"
    "  :CODIGO_CLIENTE, USER, 7)");

const QString kSqlClienteConsulta = QStringLiteral(
    "SELECT CGC, UF, TIPO_PESSOA FROM TORQA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE");

}  // namespace sefaz
