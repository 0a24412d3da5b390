#pragma once
// The postal-code lookup's statements (each in the statement corpus under the same text).
#include <QString>

namespace cep {

extern const QString kSqlCidade;         // Q_Cidade: :UF, :DESCRICAO
extern const QString kSqlCep;            // Q_CEP: :CEP (with the hyphen)
extern const QString kSqlInsereCidade;   // :ID_CIDADE, :CODIGO, :DESCRICAO, :UF, :CODIGO_MUNICIPIO_IBGE
extern const QString kSqlInsereCep;      // :CEP, :LOGRADOURO, :CODIGO_CIDADE, :BAIRRO
extern const QString kSqlInfoSessao;     // the session's environment for pInfo
extern const QString kSequenciaCidade;   // the sequence of TORQA_FIN.CIDADE

}  // namespace cep
