// The text and check-digit routines, as tables of cases.
#include "TituloFixture.h"
#include "module/boleto/CobrancaRotinas.h"
#include "module/boleto/Currency.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

using namespace boleto;

TEST(AjustarTexto, FitsNormalisesAndFills) {
    struct Caso {
        QString texto;
        int tamanho;
        bool aDireita;
        QChar caractere;
        QString esperado;
    } casos[] = {
        {u"ção"_qs, 5, true, u' ', u"CAO  "_qs},
        {u"12345"_qs, 3, false, u'0', u"345"_qs},
        {u"7"_qs, 3, false, u'-', u"  7"_qs},  // a fill that is not a letter or digit becomes a blank
        {u"a?b"_qs, 3, true, u' ', u"A B"_qs},  // "?" is outside the bank-safe set
        {u"  12  "_qs, 4, false, u'0', u"0012"_qs},
        {u"abcdef"_qs, 3, true, u' ', u"ABC"_qs},
        {u"x"_qs, 3, true, u'z', u"XZZ"_qs},  // the fill is upper-cased too
        {u"ÀÉÎÕÜÑÇ"_qs, 7, true, u' ', u"AEIOUNC"_qs},
        {u"Åx\nyº"_qs, 5, true, u' ', u" X Y "_qs},  // no base letter, a line break inside, a sign
        {u"áàãç"_qs, 4, true, u' ', u"AAAC"_qs},  // lower-case accents arrive upper-cased
        {u"`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>"_qs, 31, true, u' ', u"`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>"_qs},
        {QString(), 2, false, u'0', u"00"_qs},
        {u"123"_qs, 0, false, u'0', QString()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AjustarTexto(c.texto, c.tamanho, c.aDireita, c.caractere), c.esperado) << c.texto.toStdString();
}

TEST(DigitosVerificadores, Modulo10And11Families) {
    struct Caso {
        const char* rotina;
        QString valor;
        QString esperado;
    } casos[] = {
        {"Modulo10", u"0"_qs, u"0"_qs},
        {"Modulo10", u"1"_qs, u"8"_qs},
        {"Modulo10", u"19"_qs, u"0"_qs},
        {"Modulo10", QString(), u"0"_qs},
        // Itau's own example: agency 0057, account 12345, wallet 110, own number 12345678.
        {"Modulo10", u"00571234511012345678"_qs, u"8"_qs},
        {"Modulo11/9", u"1"_qs, u"9"_qs},
        {"Modulo11/9", u"19"_qs, u"1"_qs},  // remainder 10
        {"Modulo11/9", u"0"_qs, u"0"_qs},   // remainder 0
        {"Modulo11/9/resto", u"19"_qs, u"10"_qs},
        {"Modulo11/9/resto", u"0"_qs, u"0"_qs},
        {"Modulo11/7/resto", u"1900000000002"_qs, u"3"_qs},
        {"Modulo11Base9", u"19"_qs, u"1"_qs},
        {"Modulo11Alternativo", u"0"_qs, u"1"_qs},   // remainder 0
        {"Modulo11Alternativo", u"6"_qs, u"0"_qs},   // 6*2 = 12: remainder 1
        {"Modulo11Alternativo", u"1"_qs, u"9"_qs},   // remainder 2
        {"Modulo10Pesos", u"000000000000000000001"_qs, u"3"_qs},
        {"Modulo10Pesos", u"1"_qs, u"0"_qs},         // the first weight is 0
        {"Modulo10Pesos", u"000000000000000000111"_qs, u"9"_qs},  // 1*9 + 1*7 + 1*3 = 19
    };
    for (const Caso& c : casos) {
        const QString r = c.rotina == std::string_view("Modulo10")              ? Modulo10(c.valor)
                          : c.rotina == std::string_view("Modulo11/9")          ? Modulo11(c.valor, 9, false)
                          : c.rotina == std::string_view("Modulo11/9/resto")    ? Modulo11(c.valor, 9, true)
                          : c.rotina == std::string_view("Modulo11/7/resto")    ? Modulo11(c.valor, 7, true)
                          : c.rotina == std::string_view("Modulo11Base9")       ? Modulo11Base9(c.valor)
                          : c.rotina == std::string_view("Modulo11Alternativo") ? Modulo11Alternativo(c.valor, 9, false)
                                                                                : Modulo10Pesos(c.valor);
        EXPECT_EQ(r, c.esperado) << c.rotina << " " << c.valor.toStdString();
    }
}

TEST(DigitosVerificadores, ANonDigitIsAConversionErrorNamingIt) {
    for (auto rotina : {+[](QStringView v) { return Modulo10(v); }, +[](QStringView v) { return Modulo11(v, 9, false); },
                        +[](QStringView v) { return Modulo11Alternativo(v, 9, true); },
                        +[](QStringView v) { return Modulo10Pesos(v); }}) {
        try {
            rotina(u"12A4");
            ADD_FAILURE() << "no error for a letter";
        } catch (const base::EConvertError& e) {
            EXPECT_TRUE(e.Message().contains(u"'A'"_qs)) << e.what();
        }
    }
    EXPECT_THROW(Modulo10(u"1 2"), base::EConvertError);
    EXPECT_THROW(Modulo10Pesos(u"0123456789012345678901"), base::Exception);  // 22 digits: no weight for the last
}

TEST(FatorVencimento, CountsFromTheBaseDateAndRestartsAt1000) {
    struct Caso {
        int a, m, d;
        const char* esperado;
    } casos[] = {
        {1997, 10, 7, "0"},      {2000, 7, 3, "1000"},   {2020, 1, 31, "8151"},
        {2025, 2, 21, "9999"},   {2025, 2, 22, "1000"},  // the interbank rollover, not "0000"
        {2025, 2, 23, "1001"},   {2049, 10, 1, "9987"},  {2049, 10, 13, "9999"},
        {2049, 10, 14, "1000"},  {1997, 10, 6, "-1"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FatorVencimento(base::EncodeDate(c.a, c.m, c.d)), QString::fromLatin1(c.esperado))
            << c.a << "-" << c.m << "-" << c.d;
    EXPECT_EQ(FatorVencimento(base::EncodeDate(2020, 1, 31) + 0.75), u"8151"_qs);  // the time of day is cut
}

TEST(AplicarMascara, LaysDigitsIntoTheMask) {
    struct Caso {
        QString mascara, valor, esperado;
    } casos[] = {
        {u"!00\\.000\\.000\\/0000\\-00;0; "_qs, u"12345678000195"_qs, u"12.345.678/0001-95"_qs},
        {u"!000\\.000\\.000\\-00;0; "_qs, u"12345678909"_qs, u"123.456.789-09"_qs},
        {u"00000-000;0; "_qs, u"29100000"_qs, u"29100-000"_qs},
        {u"00000-000;0; "_qs, u"291"_qs, u"291  -   "_qs},  // missing characters print as blanks
        {u"!000\\.000\\.000\\-00;0; "_qs, u"909"_qs, u"   .   .  9-09"_qs},  // "!" fills from the right
        {u"00000-000;0;_"_qs, u"2910"_qs, u"2910_-___"_qs},
    };
    for (const Caso& c : casos) EXPECT_EQ(AplicarMascara(c.mascara, c.valor), c.esperado) << c.valor.toStdString();
}

TEST(SemZerosAEsquerda, KeepsFromTheFirstSignOrNonzeroDigit) {
    EXPECT_EQ(SemZerosAEsquerda(u"000123"), u"123"_qs);
    EXPECT_EQ(SemZerosAEsquerda(u"0000"), QString());
    EXPECT_EQ(SemZerosAEsquerda(u"00-5"), u"-5"_qs);
    EXPECT_EQ(SemZerosAEsquerda(u"0A0"), QString());
    EXPECT_EQ(SemZerosAEsquerda(u""), QString());
}

TEST(TCurrency, ParsesDecimalTextExactly) {
    struct Caso {
        const char* texto;
        std::int64_t unidades;
    } validos[] = {
        {"0", 0}, {"1234.56", 12345600}, {"-0.5", -5000}, {"+7", 70000}, {"0.0001", 1},
        {"12.340000", 123400}, {" 3.1 ", 31000}, {"922337203685476.5807", 9223372036854765807},
    };
    for (const Caso& c : validos)
        EXPECT_EQ(TCurrency::Parse(QString::fromLatin1(c.texto)).Units(), c.unidades) << c.texto;
    for (const char* invalido : {"", "-", ".", "1.2.3", "1,5", "0.00001", "1e3", "abc", "99999999999999999999"})
        EXPECT_THROW(TCurrency::Parse(QString::fromLatin1(invalido)), base::EConvertError) << invalido;
    EXPECT_EQ(TCurrency::Parse(u"1,5", u',').Units(), 15000);
}

TEST(TCurrency, RoundsToCentsHalfAwayFromZeroAndPrints) {
    EXPECT_EQ(TCurrency::FromUnits(12345).RoundedCents(), 123);   // 1.2345
    EXPECT_EQ(TCurrency::FromUnits(12350).RoundedCents(), 124);   // 1.2350
    EXPECT_EQ(TCurrency::FromUnits(-12350).RoundedCents(), -124);
    EXPECT_EQ(TCurrency::FromUnits(12350).ToString(), u"1.235"_qs);
    EXPECT_EQ(TCurrency::FromCents(-5).ToString(u','), u"-0,05"_qs);
    EXPECT_EQ(TCurrency::FromUnits(10000).ToString(), u"1.00"_qs);
    EXPECT_EQ(TCurrency::Parse(u"-1234.5").ToString(), u"-1234.50"_qs);
}
