#include "platform/base/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace base;

namespace {

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << "(" << c.value << ", " << c.decimals << ")"; }

class HalfAwayFromZero : public ::testing::TestWithParam<RoundCase> {};
class HalfEven : public ::testing::TestWithParam<RoundCase> {};
class Truncate : public ::testing::TestWithParam<RoundCase> {};

TEST_P(HalfAwayFromZero, RoundsTheDecimalValue) {
    EXPECT_EQ(RoundHalfAwayFromZero(GetParam().value, GetParam().decimals), GetParam().expected);
}
TEST_P(HalfEven, RoundsTheDecimalValue) {
    EXPECT_EQ(RoundHalfEven(GetParam().value, GetParam().decimals), GetParam().expected);
}
TEST_P(Truncate, CutsTheDecimalValue) {
    EXPECT_EQ(TruncateDecimals(GetParam().value, GetParam().decimals), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HalfAwayFromZero, ::testing::Values(
    RoundCase{2.675, 2, 2.68},
    RoundCase{1.005, 2, 1.01},
    RoundCase{-2.675, 2, -2.68},
    RoundCase{0.125, 2, 0.13},
    RoundCase{0.5, 0, 1},
    RoundCase{-0.5, 0, -1},
    RoundCase{1234.5678, 0, 1235},
    RoundCase{9.995, 2, 10},
    RoundCase{0.004, 2, 0},
    RoundCase{1e-20, 2, 0},
    RoundCase{1250, -2, 1300},
    RoundCase{-1250, -2, -1300},
    RoundCase{1249.99, -2, 1200},
    RoundCase{49, -2, 0},
    RoundCase{1.23, 10, 1.23},
    RoundCase{123456789.125, 2, 123456789.13}));

INSTANTIATE_TEST_SUITE_P(Cases, HalfEven, ::testing::Values(
    RoundCase{0.125, 2, 0.12},
    RoundCase{0.135, 2, 0.14},
    RoundCase{0.1251, 2, 0.13},
    RoundCase{2.675, 2, 2.68},
    RoundCase{2.665, 2, 2.66},
    RoundCase{2.5, 0, 2},
    RoundCase{3.5, 0, 4},
    RoundCase{-2.5, 0, -2},
    RoundCase{0.5, 0, 0},
    RoundCase{9.995, 2, 10},
    RoundCase{1250, -2, 1200},
    RoundCase{1350, -2, 1400},
    RoundCase{50, -2, 0},
    RoundCase{51, -2, 100}));

INSTANTIATE_TEST_SUITE_P(Cases, Truncate, ::testing::Values(
    RoundCase{0.57, 4, 0.57},
    RoundCase{0.57, 2, 0.57},
    RoundCase{0.29, 2, 0.29},
    RoundCase{4.35, 2, 4.35},
    RoundCase{4.35, 1, 4.3},
    RoundCase{0.579, 2, 0.57},
    RoundCase{-0.579, 2, -0.57},
    RoundCase{123.456, -1, 120},
    RoundCase{0.009, 2, 0},
    RoundCase{1.9999999, 0, 1}));

TEST(Rounding, NonFiniteValuesPassThrough) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(RoundHalfEven(nan, 2)));
    EXPECT_EQ(RoundHalfAwayFromZero(inf, 2), inf);
    EXPECT_EQ(TruncateDecimals(-inf, 2), -inf);
}

TEST(Rounding, ZeroResultsAreNeverNegative) {
    EXPECT_FALSE(std::signbit(RoundHalfAwayFromZero(-0.001, 2)));
    EXPECT_FALSE(std::signbit(TruncateDecimals(-0.009, 2)));
    EXPECT_FALSE(std::signbit(RoundHalfEven(-0.0, 2)));
}

TEST(Rounding, ExtremeDecimalCountsDoNotBreak) {
    EXPECT_EQ(RoundHalfAwayFromZero(1.5, 100000), 1.5);
    EXPECT_EQ(RoundHalfAwayFromZero(1.5, -100000), 0);
    EXPECT_EQ(TruncateDecimals(5e-324, 323), 0);
    EXPECT_EQ(RoundHalfAwayFromZero(5e-324, 324), 5e-324);
    EXPECT_EQ(RoundHalfEven(1e300, 2), 1e300);
}

TEST(SameValue, ComparesAmountsAtFixedDecimals) {
    struct Case {
        double a, b;
        int decimals;
        bool same;
    } cases[] = {
        {0.1 + 0.2, 0.3, 2, true},
        {1.005, 1.01, 2, true},
        {1.004, 1.01, 2, false},
        {-0.001, 0, 2, true},
        {10.5, 11, 0, true},
        {10.49, 11, 0, false},
        {100, 149, -2, true},
    };
    for (const Case& c : cases) EXPECT_EQ(SameValue(c.a, c.b, c.decimals), c.same) << c.a << " " << c.b;
}

}  // namespace
