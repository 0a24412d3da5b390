#include "module/orders/list/CepSql.h"

namespace cep {

const QString kSqlCidade = QStringLiteral(
    "SELECT ID_CIDADE\n"
    "  FROM TORQA_FIN.CIDADE\n"
    " WHERE UF = :UF\n"
    "   AND DESCRICAO = :DESCRICAO");

const QString kSqlCep = QStringLiteral(
    "SELECT CEP\n"
    "  FROM TORQA_FIN.CEP\n"
    " WHERE CEP = :CEP");

const QString kSqlInsereCidade = QStringLiteral(
    "INSERT INTO TORQA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)\n"
    "VALUES (:ID_CIDADE, :CODIGO, :DESCRICAO, :UF, :CODIGO_MUNICIPIO_IBGE)");

const QString kSqlInsereCep = QStringLiteral(
    "INSERT INTO TORQA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO)\n"
    "VALUES (:CEP, :LOGRADOURO, :CODIGO_CIDADE, :BAIRRO)");

const QString kSqlInfoSessao = QStringLiteral(
    "SELECT SYS_CONTEXT('USERENV', 'SERVER_HOST') SERVER_HOST,\n"
    "       SYS_CONTEXT('USERENV', 'HOST') HOST,\n"
    "       SYS_CONTEXT('USERENV', 'DB_NAME') DB_NAME,\n"
    "       SYS_CONTEXT('USERENV', 'OS_USER') OS_USER,\n"
    "       SYS_CONTEXT('USERENV', 'SESSION_USER') SESSION_USER\n"
    "  FROM DUAL");

const QString kSequenciaCidade = QStringLiteral("TORQA_FIN.SQ_CIDADE");

}  // namespace cep
