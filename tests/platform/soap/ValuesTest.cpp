#include "platform/base/Exceptions.h"
#include "platform/soap/Values.h"

#include <gtest/gtest.h>

namespace {

using soap::TXSDateTime;
using soap::TXSDecimal;

TEST(TXSDecimal, KeepsTheExactTextAndRefusesOtherForms) {
    for (const char* ok : {"0", "-12.50", "+3", ".5", "7.", "123456789012345678901234567890.000000001"})
        EXPECT_EQ(TXSDecimal(QString::fromLatin1(ok)).AsText(), QString::fromLatin1(ok)) << ok;
    for (const char* bad : {"", "1,5", "1e3", "NaN", "INF", "--1", ".", "1.2.3", "١"})
        EXPECT_THROW(TXSDecimal(QString::fromUtf8(bad)), base::EConvertError) << bad;
    EXPECT_EQ(TXSDecimal("1.50"), TXSDecimal("1.5"));
    EXPECT_EQ(TXSDecimal("-0.0"), TXSDecimal("0"));
    EXPECT_FALSE(TXSDecimal("1.05") == TXSDecimal("1.5"));
    // Money held as double: rounded half away from zero at the given decimals, never "2,35".
    EXPECT_EQ(TXSDecimal::FromDouble(2.345, 2).AsText(), QStringLiteral("2.35"));
    EXPECT_EQ(TXSDecimal::FromDouble(-2.5, 0).AsText(), QStringLiteral("-3"));
}

TEST(TXSDateTime, ParsesAndWritesFractionAndZoneAsSent) {
    struct Case {
        const char* text;
        int offset;  // INT32_MIN: no zone
        const char* fraction;
    };
    const Case cases[] = {
        {"2024-02-29T23:59:59.1234567-03:00", -180, "1234567"},
        {"2024-01-05T10:20:30Z", 0, ""},
        {"2024-01-05T10:20:30", INT32_MIN, ""},
        {"1999-12-31T00:00:00.5+05:30", 330, "5"},
    };
    for (const Case& c : cases) {
        const TXSDateTime d{QString::fromLatin1(c.text)};
        EXPECT_EQ(d.AsText(), QString::fromLatin1(c.text));
        EXPECT_EQ(d.FractionDigits(), QString::fromLatin1(c.fraction));
        EXPECT_EQ(d.OffsetMinutes().value_or(INT32_MIN), c.offset) << c.text;
    }
    for (const char* bad : {"2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01", "2024-01-01T25:00:00",
                            "2024-01-01T10:00:00+3:00", "2024-01-01T10:00:00.Z", "24-01-01T10:00:00"})
        EXPECT_THROW(TXSDateTime(QString::fromLatin1(bad)), base::EConvertError) << bad;

    const base::TDateTime t = base::EncodeDate(2024, 3, 5) + base::EncodeTime(14, 7, 9, 250);
    EXPECT_EQ(TXSDateTime::FromDateTime(t).AsText(), QStringLiteral("2024-03-05T14:07:09.250"));
    EXPECT_EQ(TXSDateTime::FromDateTime(t, -180).AsText(), QStringLiteral("2024-03-05T14:07:09.250-03:00"));
    EXPECT_DOUBLE_EQ(TXSDateTime(QStringLiteral("2024-03-05T14:07:09.25Z")).AsDateTime(), t);
}

}  // namespace
