// The canonical dump (the golden-file format) and the character grid.
#include "platform/print/Dump.h"
#include "platform/print/TextPrinter.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace print;

TEST(CanonicalDump, SortsByPageLineColumnAndCallOrderAndKeepsTextsExact) {
    TRDprint p;
    p.TamanhoQteLinhas = 44;
    p.TamanhoQteColunas = 136;
    p.FonteTamanhoPadrao = S17cpp;
    p.Abrir();
    p.ImpF(27, 96, QStringLiteral("     12,00"), {comp17});
    p.ImpF(12, 76, QStringLiteral("      1.234,000"), {comp17});
    p.ImpF(12, 5, QStringLiteral("CARNE  "), {comp17});
    p.ImpF(12, 5, QStringLiteral("SOBRE"), {negrito, sublinhado, comp17});  // same cell, later call
    p.Imp(3, 1, QStringLiteral("C:\\dir|x\r\n"));
    p.ImpF(9, -2, QStringLiteral("neg"), {}, 0x00FF8000);
    p.ImpF(1, 1000, QStringLiteral("far"), {expandido});
    p.Novapagina();
    p.TamanhoQteLPP = Oito;
    p.Novapagina();
    p.ImpF(1, 1, QStringLiteral("último"), {normal});
    p.Fechar();

    const QString expected = QStringLiteral(
        "text-printer dump 1\n"
        "page 1 lines=44 columns=136 lpi=6 cpi=17\n"
        "  1 1000 expandido |far|\n"
        "  3   1 -         |C:\\\\dir|x\\x0D\\x0A|\n"
        "  9  -2 -@0080FF  |neg|\n"
        " 12   5 comp17    |CARNE  |\n"
        " 12   5 negrito+sublinhado+comp17 |SOBRE|\n"
        " 12  76 comp17    |      1.234,000|\n"
        " 27  96 comp17    |     12,00|\n"
        "page 2 lines=44 columns=136 lpi=6 cpi=17\n"
        "page 3 lines=44 columns=136 lpi=8 cpi=17\n"
        "  1   1 normal    |último|\n"
        "warnings\n"
        "page 1, line 9, column -2: column before the first column\n"
        "page 1, line 1, column 1000: column past the last column (136)\n");
    EXPECT_EQ(CanonicalDump(p.RecordedJob()), expected);
}

TEST(CanonicalDump, EmptyJob) {
    EXPECT_EQ(CanonicalDump(Job{}), QStringLiteral("text-printer dump 1\n"));
}

TEST(CharacterGrid, ShowsEachPageAsLinesOfCharacters) {
    TRDprint p;
    p.TamanhoQteLinhas = 4;
    p.TamanhoQteColunas = 12;
    p.Abrir();
    p.Imp(2, 3, QStringLiteral("ABCDEF"));
    p.Imp(2, 5, QStringLiteral("xy"));        // later text overwrites
    p.ImpF(4, 10, QStringLiteral("OVER"), {comp17});  // runs past column 12
    p.Imp(6, 1, QStringLiteral("a\tb"));     // past the last line
    p.Novapagina();
    p.Fechar();

    const QString expected = QStringLiteral(
        "page 1 of 2: 4 lines x 12 columns\n"
        "             1\n"
        "    1234567890123\n"
        "  1|\n"
        "  2|  ABxyEF\n"
        "  3|\n"
        "  4|         OVER\n"
        "----\n"
        "  5|\n"
        "  6|a b\n"
        "page 2 of 2: 4 lines x 12 columns\n"
        "             1\n"
        "    123456789012\n"
        "  1|\n"
        "  2|\n"
        "  3|\n"
        "  4|\n");
    EXPECT_EQ(CharacterGrid(p.RecordedJob()), expected);
}
