#pragma once
// The value types of the remotable contracts that XML Schema has and C++ lacks: an exact
// decimal (kept as its text, never through a double) and a date-time with its fraction and
// zone as sent.
#include "platform/base/DateTime.h"

#include <QString>
#include <memory>
#include <optional>

namespace soap {

// xs:decimal as exact text: "-12.50" stays "-12.50". Construction checks the lexical form
// and throws base::EConvertError for anything else; no locale is involved.
class TXSDecimal {
public:
    TXSDecimal() : text_(QStringLiteral("0")) {}
    explicit TXSDecimal(const QString& text);
    static TXSDecimal FromInt(qint64 v) { return TXSDecimal(QString::number(v)); }
    // A double at a fixed number of decimals (half away from zero), for callers that hold
    // money as double.
    static TXSDecimal FromDouble(double v, int decimals);

    const QString& AsText() const { return text_; }
    double AsDouble() const;
    static bool IsValid(QStringView text);

    // Numeric equality: "1.50" == "1.5", "-0" == "0".
    bool operator==(const TXSDecimal& other) const;

private:
    QString text_;
};

// xs:dateTime with the fraction kept to its digits and the zone as sent (none, "Z", or an
// offset). Construction from text throws base::EConvertError on a malformed value.
class TXSDateTime {
public:
    TXSDateTime() = default;  // 0001-01-01T00:00:00
    explicit TXSDateTime(const QString& text);
    // A local date-time without zone (TDateTime has none), to the millisecond.
    static TXSDateTime FromDateTime(base::TDateTime value);
    // With an explicit offset from UTC in minutes.
    static TXSDateTime FromDateTime(base::TDateTime value, int offsetMinutes);

    QString AsText() const;
    base::TDateTime AsDateTime() const;  // wall clock as written, zone ignored, to the ms

    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    int Hour() const { return hour_; }
    int Minute() const { return minute_; }
    int Second() const { return second_; }
    const QString& FractionDigits() const { return fraction_; }
    std::optional<int> OffsetMinutes() const { return offset_; }

    bool operator==(const TXSDateTime& other) const = default;

private:
    int year_ = 1, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
    QString fraction_;            // digits after the point, as sent
    std::optional<int> offset_;   // minutes east of UTC; none for a value without zone
};

// A whole element kept as it was read (the XML Schema that describes a returned data set).
// Read-only and shared: every holder sees the same document, which goes with its last holder.
class TXMLDocument {
public:
    explicit TXMLDocument(QString xml) : xml_(std::move(xml)) {}
    const QString& Xml() const { return xml_; }  // the element with its content, as XML text

private:
    QString xml_;
};
using XMLDocumentRef = std::shared_ptr<const TXMLDocument>;

}  // namespace soap
