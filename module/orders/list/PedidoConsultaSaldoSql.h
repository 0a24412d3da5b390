#pragma once
// The stock-balance screen's queries (each in the statement corpus under the same text).
#include <QString>

namespace pedidos {

extern const QString kSqlConsultaEstoqueR;  // by sales region: :CODIGO_EMPRESA, :DATA, :REGIAO_VENDA
extern const QString kSqlConsultaEstoqueE;  // by sales team: :CODIGO_EMPRESA, :DATA, :CODIGO_EQUIPE_VENDA

// The background of a report line after `atual` (the grey 14408667 and white alternate; the
// first line of a screen is grey).
unsigned CorLinhaSaldo(unsigned atual);
inline constexpr unsigned kCinzaSaldo = 14408667;
inline constexpr unsigned kBrancoSaldo = 16777215;

}  // namespace pedidos
