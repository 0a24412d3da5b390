#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Variant.h"

#include <gtest/gtest.h>

using namespace base;

namespace {

TEST(Variant, NullConvertsToEmptyValuesOfEveryType) {
    const Variant v;
    EXPECT_TRUE(v.isNull());
    EXPECT_EQ(v.toInt(), 0);
    EXPECT_EQ(v.toFloat(), 0.0);
    EXPECT_EQ(v.toString(), "");
    EXPECT_EQ(v.toDate(), kNullDate);
    EXPECT_FALSE(v.toBool());
    EXPECT_TRUE(v.toBlob().isEmpty());
    EXPECT_EQ(v, Variant::Null());
    EXPECT_NE(v, Variant::FromInt(0));
    EXPECT_NE(v, Variant::FromText(""));
}

TEST(Variant, TextConvertsWithTheSameParsersAsStrToFloatAndStrToDate) {
    struct Case {
        const char* text;
        double asFloat;
        int64_t asInt;
    } cases[] = {
        {"1,5", 1.5, 1},
        {" 42 ", 42, 42},
        {"-3,7", -3.7, -3},
        {"1e3", 1000, 1000},
        {"9007199254740993", 9007199254740992.0, 9007199254740993LL},  // integers keep every digit
    };
    for (const Case& c : cases) {
        const Variant v = Variant::FromText(c.text);
        EXPECT_EQ(v.toFloat(), c.asFloat) << c.text;
        EXPECT_EQ(v.toInt(), c.asInt) << c.text;
    }
    EXPECT_EQ(Variant::FromText("05/03/2024 14:07").toDate(), StrToDateTime("05/03/2024 14:07"));
    EXPECT_EQ(Variant::FromText("05/03/2024").toDate(), EncodeDate(2024, 3, 5));
    // The same rules for what is refused: no dot decimals under pt-BR, no thousands separators.
    for (const char* bad : {"1.5", "1.234,5", "abc", ""}) {
        EXPECT_THROW(Variant::FromText(bad).toFloat(), EConvertError) << bad;
        EXPECT_THROW(Variant::FromText(bad).toInt(), EConvertError) << bad;
    }
    EXPECT_THROW(Variant::FromText("31/02/2024").toDate(), EConvertError);
}

TEST(Variant, TextConversionsFollowTheProcessSettings) {
    DefaultFormatSettings().DecimalSeparator = QLatin1Char('.');
    double f = 0;
    QString s;
    try {
        f = Variant::FromText("2.5").toFloat();
        s = Variant::FromFloat(0.25).toString();
    } catch (...) {
        ResetDefaultFormatSettings();
        throw;
    }
    ResetDefaultFormatSettings();
    EXPECT_EQ(f, 2.5);
    EXPECT_EQ(s, "0.25");
}

TEST(Variant, NumbersToText) {
    EXPECT_EQ(Variant::FromFloat(1.5).toString(), "1,5");
    EXPECT_EQ(Variant::FromFloat(0.1 + 0.2).toFloat(), 0.1 + 0.2);
    EXPECT_EQ(Variant::FromInt(-12).toString(), "-12");
    EXPECT_EQ(Variant::FromDate(EncodeDate(2024, 3, 5)).toString(), "05/03/2024");
    EXPECT_EQ(Variant::FromDate(EncodeDate(2024, 3, 5) + EncodeTime(8, 0, 0)).toString(), "05/03/2024 08:00:00");
    EXPECT_EQ(Variant::FromBool(true).toString(), "True");
}

TEST(Variant, FloatsTruncateTowardZeroAndRefuseWhatDoesNotFit) {
    EXPECT_EQ(Variant::FromFloat(2.9).toInt(), 2);
    EXPECT_EQ(Variant::FromFloat(-2.9).toInt(), -2);
    EXPECT_EQ(Variant::FromDate(45356.75).toInt(), 45356);
    EXPECT_THROW(Variant::FromFloat(1e300).toInt(), EConvertError);
    EXPECT_THROW(Variant::FromFloat(std::nan("")).toInt(), EConvertError);
    EXPECT_THROW(Variant::FromText("1e300").toInt(), EConvertError);
}

TEST(Variant, Booleans) {
    EXPECT_TRUE(Variant::FromText("TRUE").toBool());
    EXPECT_FALSE(Variant::FromText(" false ").toBool());
    EXPECT_TRUE(Variant::FromText("2,5").toBool());
    EXPECT_FALSE(Variant::FromText("0").toBool());
    EXPECT_THROW(Variant::FromText("sim").toBool(), EConvertError);
    EXPECT_TRUE(Variant::FromInt(-1).toBool());
}

TEST(Variant, BlobsAreNotNumbersOrDates) {
    const Variant b = Variant::FromBlob(QByteArray("\x01\x02", 2));
    EXPECT_THROW(b.toInt(), EConvertError);
    EXPECT_THROW(b.toFloat(), EConvertError);
    EXPECT_THROW(b.toDate(), EConvertError);
    EXPECT_EQ(b.toBlob().size(), 2);
    EXPECT_EQ(Variant::FromText("ação").toBlob(), QByteArray("ação"));
}

TEST(Variant, EqualityAcrossNumericTypesOnly) {
    EXPECT_EQ(Variant::FromInt(1), Variant::FromFloat(1.0));
    EXPECT_NE(Variant::FromInt(1), Variant::FromText("1"));
    EXPECT_NE(Variant::FromFloat(45356), Variant::FromDate(45356));
    EXPECT_EQ(Variant::FromDate(45356), Variant::FromDate(45356));
    EXPECT_NE(Variant::FromInt(9007199254740993LL), Variant::FromInt(9007199254740992LL));
}

}  // namespace
