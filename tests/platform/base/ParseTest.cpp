#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <gtest/gtest.h>

using namespace base;

namespace {

// ---- numbers ----------------------------------------------------------------------------

struct NumberCase {
    const char* text;
    double expected;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StrToFloatValid : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StrToFloatValid, ReadsTheNumber) {
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(StrToFloat(text), GetParam().expected);
    double out = -1;
    EXPECT_TRUE(TryStrToFloat(text, out));
    EXPECT_EQ(out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(PtBr, StrToFloatValid, ::testing::Values(
    NumberCase{"1,5", 1.5},
    NumberCase{"  -2,25 ", -2.25},
    NumberCase{"+3", 3},
    NumberCase{"0", 0},
    NumberCase{",5", 0.5},
    NumberCase{"5,", 5},
    NumberCase{"1e3", 1000},
    NumberCase{"1,5E-2", 0.015},
    NumberCase{"0,1", 0.1},
    NumberCase{"123456789012345678", 123456789012345678.0}));

class StrToFloatInvalid : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToFloatInvalid, ThrowsAndTheTryFormSaysNo) {
    const QString text = QString::fromUtf8(GetParam());
    EXPECT_THROW(StrToFloat(text), EConvertError);
    double out = 42;
    EXPECT_FALSE(TryStrToFloat(text, out));
    EXPECT_EQ(out, 42);  // untouched on failure
    EXPECT_EQ(StrToFloatDef(text, -1), -1);
}

INSTANTIATE_TEST_SUITE_P(PtBr, StrToFloatInvalid, ::testing::Values(
    "", "  ", "1.5", "1.234,5", "abc", "1,2,3", "inf", "nan", "1e", "1e+", "--1", "0x10", "1 2", ",", "-", "1,5x",
    "1e999"));

TEST(StrToFloat, RespectsTheSettingsObject) {
    FormatSettings us;
    us.DecimalSeparator = QLatin1Char('.');
    EXPECT_EQ(StrToFloat("1.5", us), 1.5);
    EXPECT_THROW(StrToFloat("1,5", us), EConvertError);
    double out = 0;
    EXPECT_TRUE(TryStrToFloat("-0.25", out, us));
    EXPECT_EQ(out, -0.25);
    EXPECT_EQ(StrToFloatDef("x", 7, us), 7);
}

TEST(StrToFloat, ErrorNamesTheText) {
    try {
        StrToFloat("12a");
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_TRUE(e.Message().contains("'12a'")) << e.Message().toStdString();
    }
}

TEST(StrToInt, AcceptsOnlyWholeNumbersInRange) {
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt(" -7 "), -7);
    EXPECT_EQ(StrToInt("+3"), 3);
    for (const char* bad : {"4,2", "", "99999999999", "1e3", "12 3", "x"}) {
        EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
        EXPECT_EQ(StrToIntDef(bad, -1), -1) << bad;
    }
    int64_t big = 0;
    EXPECT_TRUE(TryStrToInt64("99999999999", big));
    EXPECT_EQ(big, 99999999999LL);
}

// ---- dates ------------------------------------------------------------------------------

class DateParsing : public ::testing::Test {
protected:
    // "Today" is 15 June 2025: two-digit years fall between 1975 and 2074.
    PinnedClock clock{EncodeDate(2025, 6, 15) + EncodeTime(10, 0, 0)};
};

struct DateCase {
    const char* text;
    int y, m, d;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StrToDateValid : public ::testing::WithParamInterface<DateCase>, public DateParsing {};

TEST_P(StrToDateValid, ReadsDayMonthYear) {
    const DateCase& c = GetParam();
    EXPECT_EQ(StrToDate(QString::fromUtf8(c.text)), EncodeDate(c.y, c.m, c.d));
    EXPECT_EQ(StrToDateTime(QString::fromUtf8(c.text)), EncodeDate(c.y, c.m, c.d));
}

INSTANTIATE_TEST_SUITE_P(PtBr, StrToDateValid, ::testing::Values(
    DateCase{"05/03/2024", 2024, 3, 5},
    DateCase{" 5/3/2024 ", 2024, 3, 5},
    DateCase{"29/02/2024", 2024, 2, 29},
    DateCase{"05/03/24", 2024, 3, 5},
    DateCase{"05/03/74", 2074, 3, 5},
    DateCase{"05/03/75", 1975, 3, 5},
    DateCase{"05/03/99", 1999, 3, 5},
    DateCase{"5/3/5", 2005, 3, 5},
    DateCase{"1/1/0", 2000, 1, 1},
    DateCase{"05/03/0024", 24, 3, 5},
    DateCase{"05/03", 2025, 3, 5}));

class StrToDateInvalid : public ::testing::WithParamInterface<const char*>, public DateParsing {};

TEST_P(StrToDateInvalid, ThrowsAndTheTryFormSaysNo) {
    const QString text = QString::fromUtf8(GetParam());
    EXPECT_THROW(StrToDate(text), EConvertError);
    TDateTime out = 42;
    EXPECT_FALSE(TryStrToDate(text, out));
    EXPECT_EQ(out, 42);
}

INSTANTIATE_TEST_SUITE_P(PtBr, StrToDateInvalid, ::testing::Values(
    "", "31/02/2024", "29/02/2023", "32/01/2024", "00/01/2024", "01/13/2024", "2024-03-05", "05/03/2024 10:00",
    "a/b/c", "05//2024", "1/1/0000", "05/03/2024/1", "-5/03/2024", "05/03/12345", "5"));

TEST_F(DateParsing, TimesAloneOrAfterTheDate) {
    const TDateTime day = EncodeDate(2024, 3, 5);
    struct Case {
        const char* text;
        TDateTime expected;
    } cases[] = {
        {"05/03/2024 14:07", day + EncodeTime(14, 7, 0)},
        {"05/03/2024 14:07:09", day + EncodeTime(14, 7, 9)},
        {"05/03/2024   14:07:09,045", day + EncodeTime(14, 7, 9, 45)},
        {"05/03/2024 14:07:09.5", day + EncodeTime(14, 7, 9, 500)},
        {"05/03/2024 2:07 PM", day + EncodeTime(14, 7, 0)},
        {"05/03/2024 12:00 am", day},
        {"05/03/2024 12:30 PM", day + EncodeTime(12, 30, 0)},
        {"05/03/24 0:00:00", day},
        {"14:07", EncodeTime(14, 7, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(StrToDateTime(c.text), c.expected) << c.text;
    EXPECT_EQ(StrToTime("08:30:15"), EncodeTime(8, 30, 15));
}

TEST_F(DateParsing, BadTimesAreRejectedWithoutThrowingFromTheTryForms) {
    for (const char* bad : {"05/03/2024 24:00", "05/03/2024 10:60", "05/03/2024 10:00:60", "05/03/2024 13:00 PM",
                            "05/03/2024 x", "05/03/2024 10", "10:00:00:00", "10:00,5", "05/03/2024 10:00:00,1234",
                            "05/03/2024 -1:00"}) {
        EXPECT_THROW(StrToDateTime(bad), EConvertError) << bad;
        TDateTime out = 0;
        EXPECT_FALSE(TryStrToDateTime(bad, out)) << bad;
    }
    TDateTime out = 0;
    EXPECT_FALSE(TryStrToTime("25:00", out));
    EXPECT_THROW(StrToTime("25:00"), EConvertError);
}

TEST_F(DateParsing, FollowsTheOrderAndSeparatorOfTheSettings) {
    FormatSettings iso;
    iso.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    iso.DateSeparator = QLatin1Char('-');
    EXPECT_EQ(StrToDate("2024-03-05", iso), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDateTime("2024-03-05 14:07", iso), EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 0));
    EXPECT_THROW(StrToDate("05/03/2024", iso), EConvertError);

    FormatSettings us;
    us.ShortDateFormat = QStringLiteral("mm/dd/yyyy");
    EXPECT_EQ(StrToDate("03/05/2024", us), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDate("12/31", us), EncodeDate(2025, 12, 31));

    FormatSettings currentCentury;
    currentCentury.TwoDigitYearCenturyWindow = 0;
    EXPECT_EQ(StrToDate("05/03/99", currentCentury), EncodeDate(2099, 3, 5));
}

TEST_F(DateParsing, DateTextRoundTripsThroughTheFormatter) {
    const TDateTime t = EncodeDate(2031, 12, 31) + EncodeTime(23, 59, 58);
    EXPECT_EQ(StrToDateTime(DateTimeToStr(t)), t);
    EXPECT_EQ(StrToDate(DateToStr(t)), EncodeDate(2031, 12, 31));
}

}  // namespace
