// The display lines of a memo's text: line breaks first, then word wrap at 63 characters, a
// longer word cut.
#include "module/printing/common/LinhasMemo.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* nome;
    QString texto;
    QStringList linhas;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

const QString k63 = QString(63, QLatin1Char('A'));

const Caso kCasos[] = {
    {"vazio", QString(), {}},
    {"uma_linha", QStringLiteral("MANTER RESFRIADO"), {QStringLiteral("MANTER RESFRIADO")}},
    {"quebras_de_linha", QStringLiteral("A\r\nB\nC\rD"), {"A", "B", "C", "D"}},
    {"linha_vazia_no_meio", QStringLiteral("A\n\nB"), {"A", "", "B"}},
    {"quebra_no_fim", QStringLiteral("A\n"), {"A", ""}},
    {"exatamente_63", k63, {k63}},
    {"palavra_de_64_cortada", k63 + QLatin1Char('B'), {k63, "B"}},
    {"palavra_de_130_cortada", QString(130, QLatin1Char('X')),
     {QString(63, QLatin1Char('X')), QString(63, QLatin1Char('X')), QString(4, QLatin1Char('X'))}},
    {"quebra_no_branco", QString(60, QLatin1Char('A')) + QStringLiteral(" BBBBB"),
     {QString(60, QLatin1Char('A')), QStringLiteral("BBBBB")}},
    {"branco_na_coluna_64", k63 + QStringLiteral(" C"), {k63, "C"}},
    {"palavras", QStringLiteral("PRODUTO MANTIDO SOB REFRIGERACAO CONFORME INSPECAO FEDERAL LOTE 12345 VALIDADE"),
     {QStringLiteral("PRODUTO MANTIDO SOB REFRIGERACAO CONFORME INSPECAO FEDERAL LOTE"), QStringLiteral("12345 VALIDADE")}},
    {"630_caracteres_em_dez_linhas", QString(630, QLatin1Char('N')), QStringList(10, QString(63, QLatin1Char('N')))},
};

class DisplayLines : public ::testing::TestWithParam<Caso> {};

TEST_P(DisplayLines, OfTheText) { EXPECT_EQ(printing::LinhasExibicaoMemo(GetParam().texto), GetParam().linhas); }

INSTANTIATE_TEST_SUITE_P(Memo, DisplayLines, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
