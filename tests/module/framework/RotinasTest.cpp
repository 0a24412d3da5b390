// The text, number and date routines that lay out fixed columns on pre-printed forms.
#include "module/framework/Rotinas.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The function pointer lets one table drive several routines with the same signature; the name
// identifies the failing row.
struct TextCase {
    const char* name;
    QString (*fn)(const QString&);
    QString in;
    QString out;
};

TEST(Rotinas, TrimmingAndDigitsTouchOnlyBlanks) {
    const TextCase cases[] = {
        {"left of blanks", RemoveEspacosEsquerda, "   x", "x"},
        {"left keeps tabs", RemoveEspacosEsquerda, "\t x", "\t x"},
        {"right", RemoveEspacosDireita, " a b  ", " a b"},
        {"both", RemoveEspacos, "  a b  ", "a b"},
        {"only blanks", RemoveEspacos, "    ", ""},
        {"tabs are no blanks", RemoveEspacos, "\ta\t", "\ta\t"},
        {"digits", SomenteNumeros, "12.345.678/0001-9x", "123456780001" "9"},
        {"no digits", SomenteNumeros, "abc", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.name;
}

// The padding is the width minus the length before trimming: " 7" in 4 gets 4 - 2 = 2 blanks and
// comes out 3 characters long. "  123  " has 7 characters, so it gets no padding but still loses
// its blanks.
TEST(Rotinas, AlinhaDireitaCountsTheBlanksItRemoves) {
    EXPECT_EQ(AlinhaDireita("12345", 10), "     12345");
    EXPECT_EQ(AlinhaDireita(" 7", 4), "  7");            // the width counted the removed blank
    EXPECT_EQ(AlinhaDireita("1234567", 4), "1234567");   // longer: uncut
    EXPECT_EQ(AlinhaDireita("  123  ", 5), "123");       // longer than 5 with its blanks
    EXPECT_EQ(AlinhaDireita("", 3), "   ");
}

// A count of zero or less gives an empty text, not an error.
TEST(Rotinas, Replication) {
    EXPECT_EQ(ReplicaCaracter('-', 3), "---");
    EXPECT_EQ(ReplicaCaracter('-', 0), "");
    EXPECT_EQ(ReplicaCaracter('-', -2), "");
    EXPECT_EQ(ReplicaTexto("ab", 3), "ababab");
    EXPECT_EQ(ReplicaTexto("ab", -1), "");
}

// Each blank gets one extra from left to right, and what is left goes to the last one. "ab cd ef"
// in 12 lacks 4: one for each of the two gaps, then the other two for the last, giving gaps of 2
// and 4.
TEST(Rotinas, JustificaTextoWidensGapsLeftToRight) {
    struct Case {
        QString in;
        int width;
        QString out;
    };
    const Case cases[] = {
        {"ab cd ef", 12, "ab  cd    ef"},           // the rest falls into the last gap
        {"a b c d", 10, "a  b  c  d"},              // one extra blank per gap
        {"a b c d", 8, "a  b c d"},
        {"abcdef", 10, "abcdef"},                   // no gap: unchanged
        {"ab cd", 5, "ab cd"},                      // already wide enough
        {"ab cd ef", 4, "ab c"},                    // cut
        {"a  b", 6, "a    b"},                      // a run of blanks: both land in it
    };
    for (const auto& c : cases) EXPECT_EQ(JustificaTexto(c.in, c.width), c.out) << c.in.toStdString();
}

// 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 goes to 12 and 37.5 to 38.
TEST(Rotinas, ArredondaDecimaisTiesGoToEven) {
    struct Case {
        double in;
        int places;
        double out;
    };
    const Case cases[] = {
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2},
        {1.23456, 3, 1.235}, {10, 2, 10}, {0.0001, 2, 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ArredondaDecimais(c.in, c.places), c.out) << c.in;
}

TEST(Rotinas, DatesAndMonths) {
    // The last millisecond of a year shows up any rounding, which would carry into 1 January 2020.
    const base::TDateTime d = base::EncodeDate(2019, 12, 31) + base::EncodeTime(23, 59, 59, 999);
    const TDataHoraDecomposta p = DecompoeDataHora(d);
    EXPECT_EQ(p.Ano, 2019);
    EXPECT_EQ(p.Mes, 12);
    EXPECT_EQ(p.Dia, 31);
    EXPECT_EQ(p.Hora, 23);
    EXPECT_EQ(p.Minuto, 59);
    EXPECT_EQ(p.Segundo, 59);
    EXPECT_EQ(p.MiliSegundo, 999);

    // The added 0.73 is a time of day; it must be dropped along with the day of the month.
    EXPECT_EQ(PrimeiroDiaMes(base::EncodeDate(2020, 3, 15) + 0.73), base::EncodeDate(2020, 3, 1));

    EXPECT_EQ(NomeMes(1), "Janeiro");
    EXPECT_EQ(NomeMes(3), "Março");
    EXPECT_EQ(NomeMes(12), "Dezembro");
    // Months outside 1 to 12 give an empty name.
    EXPECT_EQ(NomeMes(0), "");
    EXPECT_EQ(NomeMes(13), "");
}

}  // namespace
