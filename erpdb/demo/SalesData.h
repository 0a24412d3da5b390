#pragma once
// The commercial set-up of the demo company that both of its steps read (the set-up writes it,
// the orders refer to it), and the small helpers they build rows with. Internal to erpdb/demo.
#include "erpdb/demo/DemoWriter.h"
#include "platform/base/DateTime.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <iterator>
#include <vector>

namespace erpdb::demo::sales {

using base::Variant;


inline Variant text(const QString& s) { return Variant::FromText(s); }
inline Variant text(const char* s) { return Variant::FromText(QString::fromUtf8(s)); }
inline Variant num(double v) { return Variant::FromFloat(v); }
inline Variant key(int64_t v) { return Variant::FromInt(v); }
inline Variant date(base::TDateTime d) { return Variant::FromDate(d); }
inline Variant null() { return {}; }
inline double money(double v) { return std::round(v * 100) / 100; }

inline DemoTable table(const char* name, const char* columns) {
    DemoTable t{QString::fromLatin1(name), {}};
    for (const QString& c : QString::fromLatin1(columns).split(QLatin1Char(','), Qt::SkipEmptyParts))
        t.columns << c.trimmed();
    return t;
}

// ---------------------------------------------------------------------------------------
// Reference data

struct Region {
    int seq;
    const char* nome;
    int setor;
};
inline const Region kRegions[] = {
    {1, "MATO GROSSO DO SUL", 1}, {2, "GOIÁS E MATO GROSSO", 1}, {3, "SÃO PAULO CAPITAL", 2},
    {4, "INTERIOR PAULISTA", 2},   {5, "SUL", 3},                 {6, "MINAS GERAIS E RIO DE JANEIRO", 2},
};

inline int regionOf(const QString& uf, const QString& cidade) {
    if (uf == QLatin1String("MS")) return 1;
    if (uf == QLatin1String("GO") || uf == QLatin1String("MT")) return 2;
    if (uf == QLatin1String("SP")) return cidade == QStringLiteral("São Paulo") ? 3 : 4;
    if (uf == QLatin1String("PR") || uf == QLatin1String("RS") || uf == QLatin1String("SC")) return 5;
    return 6;
}

inline const char* const kRepresentatives[] = {
    "Ricardo Almeida Representações", "Fernanda Costa Vendas",    "Marcos Ribeiro Comércio", "Paula Mendes Representações",
    "Jorge Tavares Agenciamento",      "Cláudia Nogueira Vendas",  "Sérgio Batista Comercial", "Antigo Representante (inativo)",
};
constexpr int kReps = int(std::size(kRepresentatives));
// Sales team of each representative (0: outside the teams).
inline const int kRepTeam[kReps] = {1, 1, 1, 2, 2, 2, 0, 0};

struct Species {
    int id;
    const char* descricao;
    const char* tipo;
    int validaMinimo;
    double minimo;
};
inline const Species kSpecies[] = {
    {1, "BOLETO BANCÁRIO", "BO", 0, 0},        {2, "CHEQUE PRÉ-DATADO", "CH", 0, 0}, {3, "DINHEIRO", "DI", 0, 0},
    {4, "CARTÃO DE CRÉDITO", "CT", 1, 500.0}, {5, "DEPÓSITO EM CONTA", "DE", 0, 0},
};
constexpr int kCardSpecies = 4;

struct Condition {
    int seq;
    const char* codigo;
    const char* descricao;
    std::vector<int> dias;
};
inline const Condition kConditions[] = {
    {1, "AV", "À VISTA", {0}},           {2, "07", "7 DIAS", {7}},
    {3, "14", "14 DIAS", {14}},          {4, "2128", "21/28 DIAS", {21, 28}},
    {5, "306090", "30/60/90 DIAS", {30, 60, 90}},
};

struct PriceTable {
    int seq;
    int numero;
    int empresa;
    const char* descricao;
    const char* tipo;
    const char* qtde;  // TIPO_QTDE_NEGOCIADA
    int variacao;
    int cancelado;
    double fator;  // prices of the table against the base price
};
inline const PriceTable kTables[] = {
    {1, 100, 1, "TABELA VAREJO", "VA", "I", 0, 0, 1.00},
    {2, 101, 1, "TABELA ATACADO", "AT", "I", 0, 0, 0.94},
    {3, 102, 1, "TABELA MIX POR PESO", "AT", "P", 1, 0, 0.97},
    {4, 200, 2, "TABELA FILIAL ANÁPOLIS", "VA", "I", 0, 0, 1.02},
    {5, 99, 1, "TABELA 2023 (CANCELADA)", "VA", "I", 0, 1, 0.90},
};

// Products of the print demo (1 .. 9) in its order: sold by weight, price per kilogram.
inline const double kPrintPrices[] = {21.9, 54.9, 69.9, 24.5, 12.9, 9.9, 4.2, 2.8, 3.5};

struct ExtraProduct {
    const char* codigo;
    const char* descricao;
    double pesoUnidade;
    double preco;  // per unit
    int diasValidade;
};
// Products sold by the unit (boxes of a fixed count).
inline const ExtraProduct kExtraProducts[] = {
    {"3001", "HAMBÚRGUER BOVINO 56G - CAIXA 36 UN", 2.016, 64.9, 360},
    {"3002", "ALMÔNDEGA BOVINA CONGELADA - PACOTE 1 KG", 1.0, 27.5, 360},
    {"3003", "CHARQUE BOVINO TRASEIRO - PACOTE 500 G", 0.5, 22.9, 180},
};

inline const char* const kSituacoes[] = {"LIBERADO", "BLOQUEADO POR ATRASO", "EM ANÁLISE DE CRÉDITO", "SOMENTE À VISTA"};

inline const char* const kCancelReasons[] = {"CLIENTE DESISTIU DA COMPRA", "PREÇO NÃO APROVADO", "FALTA DE PRODUTO EM ESTOQUE",
                                      "PAGAMENTO COM CARTÃO NÃO AUTORIZADO"};

inline const char* const kTrucks[] = {"QAB1C23", "RKD4E56", "NXT7F89", "HPM2G34", "OMS5H67", "QAC8J90"};
inline const char* const kDrivers[] = {"Valdir Moreira", "Edson Prado", "Luciano Fagundes", "Reinaldo Souza", "Adão Pires", "Gilmar Rocha"};

// Stores of the chain a distributed order is split over (columns 1 .. kMaxStores).
constexpr int kMaxStores = 4;

// The day the demo company lives on: order dates count back from it.
inline base::TDateTime demoToday() { return base::EncodeDate(2024, 3, 15); }

}  // namespace erpdb::demo::sales
