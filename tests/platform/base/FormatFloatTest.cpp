#include "platform/base/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace base;

namespace {

struct FloatCase {
    const char* mask;
    double value;
    const char* expected;
};

void PrintTo(const FloatCase& c, std::ostream* os) { *os << "FormatFloat(\"" << c.mask << "\", " << c.value << ")"; }

class FormatFloatTable : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloatTable, FormatsWithPtBrSettings) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(MasksFromTheScreens, FormatFloatTable, ::testing::Values(
    FloatCase{"###,##0.00", 1234.5, "1.234,50"},
    FloatCase{",0.000", 2, "2,000"},
    FloatCase{",0.00", 1234567.891, "1.234.567,89"},
    FloatCase{"00", 7, "07"},
    FloatCase{"00", 123, "123"},
    FloatCase{"#,##0.00", -1234567.891, "-1.234.567,89"},
    FloatCase{"#,##0.00", 0.5, "0,50"},
    FloatCase{"#,##0", 1e15, "1.000.000.000.000.000"},
    FloatCase{"#,##0", 999, "999"},
    FloatCase{"0", 1234567, "1234567"}));

INSTANTIATE_TEST_SUITE_P(RoundingOfShownDigits, FormatFloatTable, ::testing::Values(
    FloatCase{"0.00", 2.675, "2,68"},
    FloatCase{"0.00", 1.005, "1,01"},
    FloatCase{"0.00", 0.125, "0,13"},
    FloatCase{"0.00", -0.005, "-0,01"},
    FloatCase{"0", 2.5, "3"},
    FloatCase{"0", -2.5, "-3"},
    FloatCase{"0", 0.49, "0"},
    FloatCase{",0.00", 999.995, "1.000,00"},
    FloatCase{"0.0000000000", 0.1, "0,1000000000"},
    FloatCase{"0.00", -0.004, "0,00"},
    FloatCase{"0", -0.4, "0"},
    FloatCase{"0.00", -0.0, "0,00"}));

INSTANTIATE_TEST_SUITE_P(OptionalDigitsAndLiterals, FormatFloatTable, ::testing::Values(
    FloatCase{"0.##", 5, "5"},
    FloatCase{"0.##", 5.1, "5,1"},
    FloatCase{"0.0#", 5, "5,0"},
    FloatCase{"#.##", 0.5, ",5"},
    FloatCase{"#0.###", 0.12345, "0,123"},
    FloatCase{".00", 12.5, "12,50"},
    FloatCase{"0.00,", 1234.5, "1234,50"},
    FloatCase{"00-00", 1234, "12-34"},
    FloatCase{"00-00", 123456, "1234-56"},
    FloatCase{"'R$ '#,##0.00", 1234.5, "R$ 1.234,50"},
    FloatCase{"\"R$ \"0.00", -5, "-R$ 5,00"},
    FloatCase{"0 'kg.'", 5, "5 kg."},
    FloatCase{"0 kg", 5, "5 kg"},
    FloatCase{"'#,0.;'0", 5, "#,0.;5"},
    FloatCase{"", 1.5, "1,5"},
    FloatCase{"", -3, "-3"}));

INSTANTIATE_TEST_SUITE_P(Sections, FormatFloatTable, ::testing::Values(
    FloatCase{"0.00;(0.00)", -5, "(5,00)"},
    FloatCase{"0.00;(0.00)", 5, "5,00"},
    FloatCase{"0.00;(0.00)", 0, "0,00"},
    FloatCase{"0.00;(0.00);'zero'", 0, "zero"},
    FloatCase{"0.00;(0.00);'zero'", -0.001, "zero"},
    FloatCase{"0.00;(0.00)", -0.001, "0,00"},
    FloatCase{"0.00;;'zero'", -5, "-5,00"},
    FloatCase{"0.00;;'zero'", 0, "zero"},
    FloatCase{"#,##0.00;-#,##0.00;-", 0, "-"}));

INSTANTIATE_TEST_SUITE_P(Scientific, FormatFloatTable, ::testing::Values(
    FloatCase{"0.00E+00", 1234.5, "1,23E+03"},
    FloatCase{"0.00E+00", 0.00012345, "1,23E-04"},
    FloatCase{"0.00E-00", 1234.5, "1,23E03"},
    FloatCase{"0.00e-0", 0.015, "1,50e-2"},
    FloatCase{"0.###E+0", 1500, "1,5E+3"},
    FloatCase{"0.00E+00", 0, "0,00E+00"},
    FloatCase{"0.00E+00", 9.995, "1,00E+01"},
    FloatCase{"0.0E+0", -1234, "-1,2E+3"},
    FloatCase{"00.0E+0", 1, "10,0E-1"}));

TEST(FormatFloat, UsesTheSeparatorsOfTheSettingsObject) {
    FormatSettings us;
    us.DecimalSeparator = QLatin1Char('.');
    us.ThousandSeparator = QLatin1Char(',');
    EXPECT_EQ(FormatFloat("#,##0.00", 1234567.5, us), "1,234,567.50");
    EXPECT_EQ(FormatFloat("", 0.25, us), "0.25");
    // The process settings are not touched by a settings object.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
}

TEST(FormatFloat, FollowsChangesOfTheProcessSettings) {
    DefaultFormatSettings().ThousandSeparator = QLatin1Char(' ');
    const QString s = FormatFloat("#,##0", 1234567);
    ResetDefaultFormatSettings();
    EXPECT_EQ(s, "1 234 567");
}

TEST(FormatFloat, NonFiniteValuesDoNotReachTheMask) {
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<double>::infinity()), "-INF");
}

TEST(FloatToStr, ShortestExactText) {
    EXPECT_EQ(FloatToStr(1.5), "1,5");
    EXPECT_EQ(FloatToStr(3), "3");
    EXPECT_EQ(FloatToStr(-0.0), "0");
    EXPECT_EQ(FloatToStr(0.1), "0,1");
    EXPECT_EQ(StrToFloat(FloatToStr(0.1 + 0.2)), 0.1 + 0.2);
    EXPECT_EQ(FloatToStr(1e300), "1E+300");
}

}  // namespace
