#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace base;

namespace {

TEST(DateTime, DayNumbersCountFromThe30thOfDecember1899) {
    struct Case {
        int y, m, d;
        double day;
    } cases[] = {
        {1899, 12, 30, 0}, {1899, 12, 29, -1}, {1900, 1, 1, 2}, {2000, 2, 29, 36585}, {2024, 3, 5, 45356},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.day) << c.y << "-" << c.m << "-" << c.d;
        int y, m, d;
        DecodeDate(c.day, y, m, d);
        EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d) << c.day;
        EXPECT_EQ(ToQDate(c.day), QDate(c.y, c.m, c.d));
        EXPECT_EQ(FromQDate(QDate(c.y, c.m, c.d)), c.day);
    }
}

TEST(DateTime, TimeIsTheFractionRoundedToTheMillisecond) {
    const TDateTime t = EncodeTime(18, 30, 15, 250);
    EXPECT_DOUBLE_EQ(t, (18 * 3600 + 30 * 60 + 15.25) / 86400.0);
    int h, mi, s, ms;
    DecodeTime(45356 + t, h, mi, s, ms);
    EXPECT_EQ((std::vector<int>{h, mi, s, ms}), (std::vector<int>{18, 30, 15, 250}));
    // One tenth of a millisecond short of midnight belongs to the next day.
    DecodeTime(45356.999999999, h, mi, s, ms);
    EXPECT_EQ(h * 3600000 + mi * 60000 + s * 1000 + ms, 0);
    EXPECT_EQ(DateOf(45356.999999999), 45357);
    EXPECT_EQ(DateOf(45356.75), 45356);
    EXPECT_DOUBLE_EQ(TimeOf(45356.75), 0.75);
}

TEST(DateTime, DateArithmeticIsDayArithmetic) {
    EXPECT_EQ(EncodeDate(2024, 3, 1) - 1, EncodeDate(2024, 2, 29));
    EXPECT_EQ(EncodeDate(2025, 1, 1) - EncodeDate(2024, 1, 1), 366);
}

TEST(DateTime, InvalidPartsThrow) {
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(2024, 13, 1), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(10, 60, 0), EConvertError);
    EXPECT_THROW(EncodeTime(10, 0, 0, 1000), EConvertError);
    EXPECT_FALSE(IsValidDate(2023, 2, 29));
}

TEST(DateTime, QtConversionsKeepTheWallClock) {
    const QDateTime qdt(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
    const TDateTime t = FromQDateTime(qdt);
    EXPECT_EQ(ToQDateTime(t), qdt);
    EXPECT_EQ(FromQDate(QDate()), kNullDate);
}

TEST(Clock, PinnedClockGivesTheFixedMomentAndRestoresTheRealOne) {
    const TDateTime fixed = EncodeDate(2020, 1, 2) + EncodeTime(3, 4, 5);
    {
        PinnedClock pin(fixed);
        EXPECT_EQ(Clock::Now(), fixed);
        EXPECT_EQ(Clock::Date(), EncodeDate(2020, 1, 2));
    }
    const TDateTime real = FromQDateTime(QDateTime::currentDateTime());
    EXPECT_LT(std::abs(Clock::Now() - real), 1.0 / 86400);  // within a second of the machine clock
}

TEST(Clock, SourceFunctionLetsATestMoveTimeOn) {
    TDateTime now = EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 0);
    Clock::SetSource([&now] { return now; });
    EXPECT_EQ(Clock::Date(), EncodeDate(2024, 12, 31));
    now += EncodeTime(0, 2, 0);
    EXPECT_EQ(Clock::Date(), EncodeDate(2025, 1, 1));
    Clock::Reset();
    EXPECT_LT(std::abs(Clock::Now() - FromQDateTime(QDateTime::currentDateTime())), 1.0 / 86400);
}

}  // namespace
