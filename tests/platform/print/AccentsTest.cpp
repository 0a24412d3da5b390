// Accent handling: keep, take the marks off one for one, spell in plain letters.
#include "platform/print/Accents.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

using namespace print;

TEST(Accents, Table) {
    struct Case {
        QString in;
        QString semAcento;
        QString transliterate;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("AÇÃO ação"), QStringLiteral("ACAO acao"), QStringLiteral("ACAO acao")},
        {QStringLiteral("é É ê õ ü à í ú ñ"), QStringLiteral("e E e o u a i u n"), QStringLiteral("e E e o u a i u n")},
        {QStringLiteral("Nº 12, 1ª via"), QStringLiteral("No 12, 1a via"), QStringLiteral("No 12, 1a via")},
        {QStringLiteral("-18°C"), QStringLiteral("-18oC"), QStringLiteral("-18oC")},
        {QStringLiteral("10 – 20 “x” ‘y’"), QStringLiteral("10 - 20 \"x\" 'y'"), QStringLiteral("10 - 20 \"x\" 'y'")},
        {QStringLiteral("A\u00A0B"), QStringLiteral("A B"), QStringLiteral("A B")},
        {QStringLiteral("Cæsar Straße"), QStringLiteral("C?sar Stra?e"), QStringLiteral("Caesar Strasse")},
        {QStringLiteral("€ 5 ½ kg…"), QStringLiteral("? 5 ? kg?"), QStringLiteral("EUR 5 1/2 kg...")},
        {QStringLiteral("© ® ™ m²"), QStringLiteral("? ? ? m2"), QStringLiteral("(C) (R) TM m2")},
        {QStringLiteral("«a» ×"), QStringLiteral("<a> x"), QStringLiteral("<<a>> x")},
        {QStringLiteral("e\u0301 c\u0327"), QStringLiteral("e c"), QStringLiteral("e c")},  // separate marks
        {QStringLiteral("牛肉"), QStringLiteral("??"), QStringLiteral("??")},
        {QStringLiteral("A\r\nB\t\\|"), QStringLiteral("A\r\nB\t\\|"), QStringLiteral("A\r\nB\t\\|")},
        {QStringLiteral("   "), QStringLiteral("   "), QStringLiteral("   ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(ApplyAccents(c.in, ComAcento), c.in);
        EXPECT_EQ(ApplyAccents(c.in, SemAcento), c.semAcento);
        EXPECT_EQ(ApplyAccents(c.in, Transliterate), c.transliterate);
    }
}

// Whatever follows a text on the same line keeps its column: SemAcento never changes the
// number of characters of a precomposed text, and both modes give ASCII only.
TEST(Accents, SemAcentoIsOneForOneAndBothModesGiveAscii) {
    for (char32_t cp = 0xA0; cp <= 0x24F; ++cp) {
        const QString in = QString::fromUcs4(&cp, 1);
        SCOPED_TRACE(int(cp));
        const QString one = ApplyAccents(in, SemAcento);
        EXPECT_EQ(one.size(), 1);
        const QString plain = ApplyAccents(in, Transliterate);
        EXPECT_FALSE(plain.isEmpty());
        for (QChar c : one + plain) EXPECT_LT(c.unicode(), 0x80);
    }
}
