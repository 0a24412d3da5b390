#include "platform/base/Format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace base;

namespace {

struct DateCase {
    const char* mask;
    const char* expected;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << "FormatDateTime(\"" << c.mask << "\")"; }

// Tuesday, 5 March 2024, 14:07:09.045
TDateTime sample() { return EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45); }

class FormatDateTimeTable : public ::testing::TestWithParam<DateCase> {};

TEST_P(FormatDateTimeTable, FormatsTheSampleMoment) {
    EXPECT_EQ(FormatDateTime(QString::fromUtf8(GetParam().mask), sample()).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Tokens, FormatDateTimeTable, ::testing::Values(
    DateCase{"dd/mm/yyyy hh:nn:ss", "05/03/2024 14:07:09"},
    DateCase{"DD/MM/YYYY", "05/03/2024"},
    DateCase{"d/m/yy", "5/3/24"},
    DateCase{"y", "24"},
    DateCase{"yyy", "2024"},
    DateCase{"ddd", "ter"},
    DateCase{"dddd", "terça-feira"},
    DateCase{"mmm", "mar"},
    DateCase{"mmmm", "março"},
    DateCase{"MMMM", "março"},
    DateCase{"h:n:s", "14:7:9"},
    DateCase{"z", "45"},
    DateCase{"zzz", "045"},
    DateCase{"hh:nn:ss.zzz", "14:07:09.045"},
    DateCase{"yyyy-mm-dd", "2024-03-05"}));

INSTANTIATE_TEST_SUITE_P(MinutesAfterHours, FormatDateTimeTable, ::testing::Values(
    DateCase{"hh:mm", "14:07"},
    DateCase{"hh:mm:ss", "14:07:09"},
    DateCase{"h mm", "14 07"},
    DateCase{"mm hh", "03 14"},
    DateCase{"hh 'x' mm", "14 x 07"},
    DateCase{"hh x mm", "14 x 03"}));  // any letter in between ends the hour context

INSTANTIATE_TEST_SUITE_P(TwelveHourClock, FormatDateTimeTable, ::testing::Values(
    DateCase{"h:nn am/pm", "2:07 pm"},
    DateCase{"h:nn AM/PM", "2:07 PM"},
    DateCase{"hh a/p", "02 p"},
    DateCase{"hh ampm", "02 PM"},
    DateCase{"hh:nn 'am/pm'", "14:07 am/pm"}));

INSTANTIATE_TEST_SUITE_P(FormatsAndLiterals, FormatDateTimeTable, ::testing::Values(
    DateCase{"c", "05/03/2024 14:07:09"},
    DateCase{"", "05/03/2024 14:07:09"},
    DateCase{"ddddd", "05/03/2024"},
    DateCase{"dddddd", "terça-feira, 5 de março de 2024"},
    DateCase{"t", "14:07"},
    DateCase{"tt", "14:07:09"},
    DateCase{"'Hoje é' dddd", "Hoje é terça-feira"},
    DateCase{"\"dia\" dd", "dia 05"},
    DateCase{"'unterminated", "unterminated"}));

TEST(FormatDateTime, NamesEveryMonthAndWeekdayInPortuguese) {
    const char* months[] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho",
                            "agosto", "setembro", "outubro", "novembro", "dezembro"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(FormatDateTime("mmmm", EncodeDate(2023, m, 1)).toStdString(), months[m - 1]);
    // 1 to 7 January 2023: Sunday to Saturday.
    const char* days[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(FormatDateTime("ddd", EncodeDate(2023, 1, d)).toStdString(), days[d - 1]);
}

TEST(FormatDateTime, HoursOnTheTwelveHourClockAroundMidnightAndNoon) {
    EXPECT_EQ(FormatDateTime("h:nn am/pm", EncodeTime(0, 30, 0)), "12:30 am");
    EXPECT_EQ(FormatDateTime("h:nn am/pm", EncodeTime(12, 0, 0)), "12:00 pm");
    EXPECT_EQ(FormatDateTime("h:nn am/pm", EncodeTime(11, 59, 0)), "11:59 am");
}

TEST(FormatDateTime, SeparatorsComeFromTheSettings) {
    FormatSettings fs;
    fs.DateSeparator = QLatin1Char('-');
    fs.TimeSeparator = QLatin1Char('.');
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", sample(), fs), "05-03-2024 14.07");
    EXPECT_EQ(FormatDateTime("dd'/'mm", sample(), fs), "05/03");
}

TEST(FormatDateTime, DateOnlyValuesLeaveTheTimeOutOfC) {
    EXPECT_EQ(FormatDateTime("c", EncodeDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(DateTimeToStr(sample()), "05/03/2024 14:07:09");
    EXPECT_EQ(DateToStr(sample()), "05/03/2024");
    EXPECT_EQ(TimeToStr(sample()), "14:07:09");
    EXPECT_EQ(DateToStr(kNullDate), "30/12/1899");
}

TEST(FormatDateTime, TimeRoundedToTheMillisecondDoesNotShowAsTheDayBefore) {
    // 23:59:59.9999 is closer to midnight of the next day than to any millisecond before it.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss.zzz", EncodeDate(2024, 3, 5) + 0.99999999999),
              "06/03/2024 00:00:00.000");
}

TEST(FormatDateTime, ValuesOutsideTheCalendarDoNotCrash) {
    for (double v : {std::nan(""), 1e300, -1e300}) {
        const QString s = FormatDateTime("dd mmm mmmm ddd dddd yyyy hh:nn", v);
        EXPECT_FALSE(s.isEmpty());
    }
}

}  // namespace
