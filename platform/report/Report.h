#pragma once
// The band report engine. A TReport holds a page setup and bands; bands hold components
// (labels, data texts, memos, system data, totals, pictures, shapes, bar codes). Prepare() runs
// through the report's data set and lays the bands out on pages, giving a PreparedReport
// (Pages.h) that the preview, the printer and the PDF writer paint.
//
// Units: every position and size is in 1/96 inch, relative to the top-left corner of the band
// that holds the component; a band spans the page's printable width (paper less the left and
// right margins) and starts at the left margin.
//
// Print order on a page: page header (not on the first page when PageHeaderOnFirstPage is
// off), the title (first page only), the column header, the body bands, and the page footer at
// the bottom of the page (not on the last page when PageFooterOnLastPage is off). Body, per
// record of DataSet: the group headers of the groups that start, the detail band, the
// sub-detail bands (each over its own data set, with its own header and footer, or once when
// it has no data set), then the group footers of the groups that end. The summary follows the
// last record. A report without a data set runs its body once. A band that does not fit above
// the page footer goes to the next page; a band taller than a whole page prints on a page of
// its own and overflows it.
//
// A band or component with Enabled = false is not printed and takes no room. A band's
// BeforePrint may set PrintBand to false to skip it for this occasion; a component's text
// events may change the text it prints.
#include "platform/base/DateTime.h"
#include "platform/base/Variant.h"
#include "platform/report/Pages.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace db {
class TDataSet;
}

namespace report {

class TReport;
class TRBand;
class Engine;

enum class TRPaperSize { A4, Letter, Legal, Custom };
enum class TROrientation { poPortrait, poLandscape };

struct TRPage {
    TRPaperSize PaperSize = TRPaperSize::A4;
    TROrientation Orientation = TROrientation::poPortrait;
    double PaperWidth = 210;   // mm, portrait, Custom only
    double PaperHeight = 297;  // mm, portrait, Custom only
    double LeftMargin = 10;    // mm
    double RightMargin = 10;
    double TopMargin = 10;
    double BottomMargin = 10;

    QPageSize QtPageSize() const;
    QSizeF PaperSizeUnits() const;  // in the orientation
};

// Lines along the edges of a band's or component's box.
struct TRFrame {
    bool DrawTop = false, DrawBottom = false, DrawLeft = false, DrawRight = false;
    double Width = 1;
    TRPenStyle Style = TRPenStyle::psSolid;
    QColor Color = Qt::black;
    bool Any() const { return DrawTop || DrawBottom || DrawLeft || DrawRight; }
    void All(bool on = true) { DrawTop = DrawBottom = DrawLeft = DrawRight = on; }
};

// What a component sees while it prints (valid only during Prepare).
struct PrintContext {
    TReport* report = nullptr;
    PreparedPage* page = nullptr;
    int pageNumber = 0;          // 1-based
    int recordNumber = 0;        // 1-based number of the current detail record, 0 outside
    base::TDateTime now = 0;     // one moment for the whole report
    db::TDataSet* dataSet = nullptr;  // the data set of the printing band
    Engine* engine = nullptr;

    void Add(PageItem item) { page->items.push_back(std::move(item)); }
    // The text run at `itemIndex` of the current page is rewritten once the page count is
    // known.
    void DeferPageCount(size_t itemIndex, std::function<void(TextItem&, int pageCount)> rewrite);
};

class TRComponent {
public:
    explicit TRComponent(TRBand* band);
    virtual ~TRComponent();
    TRComponent(const TRComponent&) = delete;
    TRComponent& operator=(const TRComponent&) = delete;

    TRBand* Band() const { return band_; }
    TReport* Report() const;

    QString Name;
    double Left = 0, Top = 0, Width = 64, Height = 17;
    bool Enabled = true;
    TRFrame Frame;
    int Tag = 0;

    void SetBounds(double left, double top, double width, double height);
    double RightEdge() const { return Left + Width; }

    // The height this component takes in the current record (a stretching memo grows).
    virtual double MeasureHeight(PrintContext& ctx);
    // Adds its primitives; `x`, `y` is the band's top-left corner on the page, `height` the
    // height measured for this occasion.
    virtual void Print(PrintContext& ctx, double x, double y, double height) = 0;

private:
    TRBand* band_;
};

// Base of every component that prints text. Lines break at "\n"; with WordWrap, also where
// the box is too narrow (at blanks, inside a word only when the word alone does not fit).
// AutoSize (without WordWrap) makes the box as wide as the text, keeping the left edge, the
// centre or the right edge by the alignment. AutoStretch grows the box (and its band) to show
// every line; otherwise lines below the box are not printed (the first always is).
class TRCustomText : public TRComponent {
public:
    explicit TRCustomText(TRBand* band);

    TRFont Font;
    TRAlignment Alignment = TRAlignment::taLeftJustify;
    bool AutoSize = false;
    bool WordWrap = false;
    bool AutoStretch = false;
    bool Transparent = true;
    QColor Color = Qt::white;  // background when not transparent

    // The text for the current occasion.
    virtual QString GetText(PrintContext& ctx) = 0;
    // The lines the text takes in the box (after wrapping).
    QStringList Lines(const QString& text) const;

    double MeasureHeight(PrintContext& ctx) override;
    void Print(PrintContext& ctx, double x, double y, double height) override;

protected:
    // Adds the text runs; returns the index of the first one added.
    void emitText(PrintContext& ctx, const QString& text, double x, double y, double height);
};

class TRLabel : public TRCustomText {
public:
    using TRCustomText::TRCustomText;
    QString Caption;
    std::function<void(TRLabel*, QString& value)> OnPrint;
    QString GetText(PrintContext& ctx) override;
};

// A field of a data set (the band's data set when DataSet is not set), as its display text:
// DisplayFormat here, else the field's DisplayFormat, else its plain text. A missing field is
// an error when the report is prepared.
class TRDBText : public TRCustomText {
public:
    using TRCustomText::TRCustomText;
    db::TDataSet* DataSet = nullptr;
    QString DataField;
    QString DisplayFormat;
    std::function<void(TRDBText*, QString& value)> OnPrint;
    QString GetText(PrintContext& ctx) override;
};

// Fixed lines of text, wrapped by default.
class TRMemo : public TRCustomText {
public:
    explicit TRMemo(TRBand* band) : TRCustomText(band) { WordWrap = true; }
    QStringList Lines;
    QString GetText(PrintContext& ctx) override;
};

enum class TRSysDataType {
    sdDate,              // DisplayFormat or "dd/mm/yyyy"
    sdTime,              // DisplayFormat or "hh:nn:ss"
    sdDateTime,          // DisplayFormat or "dd/mm/yyyy hh:nn:ss"
    sdPageNumber,
    sdPageCount,
    sdPageNumberOfCount, // DisplayFormat (%1 page, %2 count) or "%1 de %2"
    sdDetailNo,
    sdReportTitle
};

// System data after the fixed Text: "Pag.: " + "1 de 3". The date and time are the moment the
// report was prepared (base::Clock), the same on every page.
class TRSysData : public TRCustomText {
public:
    using TRCustomText::TRCustomText;
    TRSysDataType Data = TRSysDataType::sdDate;
    QString Text;
    QString DisplayFormat;
    QString GetText(PrintContext& ctx) override;
    void Print(PrintContext& ctx, double x, double y, double height) override;

private:
    QString format(const PrintContext& ctx, int pageCount) const;
};

enum class TRCalcKind { ckSum, ckCount, ckAverage, ckMin, ckMax };

// A running total over the records of its master band: the report's detail band by default,
// or the sub-detail band whose header or footer holds it. With ResetAfterPrint it starts again
// after each time it prints (group totals). Nulls are left out of every kind; Count without a
// DataField counts records.
class TRCalc : public TRCustomText {
public:
    explicit TRCalc(TRBand* band) : TRCustomText(band) { Alignment = TRAlignment::taRightJustify; }
    TRCalcKind Kind = TRCalcKind::ckSum;
    db::TDataSet* DataSet = nullptr;
    QString DataField;
    QString DisplayFormat;  // FormatFloat mask; empty: plain number
    bool ResetAfterPrint = false;
    TRBand* Master = nullptr;

    double Value() const;
    int Count() const { return count_; }
    void Reset();
    void Accumulate(db::TDataSet* dataSet);
    QString GetText(PrintContext& ctx) override;

private:
    double sum_ = 0, min_ = 0, max_ = 0;
    int count_ = 0;
};

// A picture in its box. Without Stretch it is drawn at its own size (one pixel per unit) from
// the box's top-left corner and clipped to the box; Stretch fills the box; KeepRatio (with
// Stretch) fits it inside the box keeping its proportions, centred when Center is set;
// AutoSize makes the box the picture's size.
class TRImage : public TRComponent {
public:
    using TRComponent::TRComponent;
    QImage Picture;
    bool Stretch = false;
    bool KeepRatio = false;
    bool Center = false;
    bool AutoSize = false;
    void Print(PrintContext& ctx, double x, double y, double height) override;
};

enum class TRShapeType {
    stRectangle, stRoundRect, stCircle,
    stHorLine,     // across the middle of the box
    stVertLine,    // down the middle of the box
    stTopLine, stBottomLine, stLeftLine, stRightLine  // along one edge
};

class TRShape : public TRComponent {
public:
    using TRComponent::TRComponent;
    TRShapeType Shape = TRShapeType::stRectangle;
    double PenWidth = 1;
    TRPenStyle PenStyle = TRPenStyle::psSolid;
    QColor PenColor = Qt::black;
    QColor BrushColor;  // invalid: not filled
    void Print(PrintContext& ctx, double x, double y, double height) override;
};

// A bar code drawn by zint and stretched over the box (the bars fill the whole width; with
// ShowText the human-readable text takes the bottom of the box). Text, or the field DataField
// of DataSet (the band's data set when not set). A text the symbology cannot encode is an
// error when the report is prepared.
class TRBarcode : public TRComponent {
public:
    using TRComponent::TRComponent;
    TRBarcodeType BarcodeType = TRBarcodeType::bcCode128;
    QString Text;
    db::TDataSet* DataSet = nullptr;
    QString DataField;
    bool ShowText = false;
    TRFont Font;
    QColor Color = Qt::black;
    void Print(PrintContext& ctx, double x, double y, double height) override;
};

// Encodes `data` and returns the bars scaled into `box` (absolute units). Throws
// base::Exception naming the problem when the data cannot be encoded.
std::vector<QRectF> BarcodeBars(TRBarcodeType type, const QString& data, const QRectF& box);

enum class TRBandType {
    rbTitle, rbPageHeader, rbColumnHeader, rbDetail, rbGroupHeader, rbGroupFooter,
    rbSubDetail, rbSubDetailHeader, rbSubDetailFooter, rbSummary, rbPageFooter
};

class TRBand {
public:
    TRBand(TReport* report, TRBandType type);
    ~TRBand();
    TRBand(const TRBand&) = delete;
    TRBand& operator=(const TRBand&) = delete;

    TReport* Report() const { return report_; }

    QString Name;
    TRBandType BandType;
    double Height = 40;
    bool Enabled = true;
    QColor Color;  // background; invalid: transparent
    TRFrame Frame;
    bool ForceNewPage = false;  // starts a new page unless the page body is still empty

    // Group headers: the key is the values of the fields in Expression (names separated by
    // ';') or, when set, what GroupValue returns. A group ends when the key of the next record
    // differs; FooterBand prints then. ReprintOnNewPage repeats the header on each page the
    // group continues on.
    QString Expression;
    std::function<base::Variant(TRBand*)> GroupValue;
    TRBand* FooterBand = nullptr;
    bool ReprintOnNewPage = false;

    // Sub-detail bands: printed for each record of DataSet (opened when closed, read from its
    // first record), between HeaderBand and FooterBand (bands of the sub-detail header and
    // footer types); once, with no header or footer, when DataSet is not set.
    db::TDataSet* DataSet = nullptr;
    TRBand* HeaderBand = nullptr;

    std::function<void(TRBand*, bool& PrintBand)> BeforePrint;
    std::function<void(TRBand*, bool printed)> AfterPrint;

    double Width() const;  // the page's printable width

    template <class T>
    T* Add(const QString& name = {}) {
        auto c = std::make_unique<T>(this);
        c->Name = name;
        T* raw = c.get();
        components_.push_back(std::move(c));
        return raw;
    }
    void Remove(TRComponent* component);  // destroys it
    int ComponentCount() const { return int(components_.size()); }
    TRComponent* Components(int index) const { return components_.at(size_t(index)).get(); }
    // Drawing order: later components cover earlier ones.
    void BringToFront(TRComponent* component);
    void SendToBack(TRComponent* component);

private:
    TReport* report_;
    std::vector<std::unique_ptr<TRComponent>> components_;
};

class TReport {
public:
    TReport();
    virtual ~TReport();
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    QString Name;
    QString ReportTitle;
    TRPage Page;
    db::TDataSet* DataSet = nullptr;
    bool PrintIfEmpty = true;           // an empty data set still gives the headers and summary
    bool PageHeaderOnFirstPage = true;
    bool PageFooterOnLastPage = true;

    std::function<void(TReport*, bool& PrintReport)> BeforePrint;
    std::function<void(TReport*)> OnStartPage;
    std::function<void(TReport*)> OnEndPage;

    TRBand* AddBand(TRBandType type, double height, const QString& name = {});
    void RemoveBand(TRBand* band);
    int BandCount() const { return int(bands_.size()); }
    TRBand* Bands(int index) const { return bands_.at(size_t(index)).get(); }
    TRBand* FindBand(const QString& name) const;              // no case; nullptr when missing
    TRComponent* FindComponent(const QString& name) const;    // no case; nullptr when missing
    template <class T>
    T* Component(const QString& name) const {
        auto* c = dynamic_cast<T*>(FindComponent(name));
        if (!c) missingComponent(name);
        return c;
    }

    double PrintableWidth() const;
    double PrintableHeight() const;

    // Lays the report out (again) and returns the pages. An exception of an event or a
    // component stops it and leaves no pages. When BeforePrint says no, there are no pages.
    // The data set's position is kept.
    const PreparedReport& Prepare();
    const PreparedReport& Prepared() const { return *prepared_; }
    std::shared_ptr<const PreparedReport> PreparedPages() const { return prepared_; }
    int PageCount() const { return prepared_->pageCount(); }

    // During preparation (events): the page and the detail record being printed.
    int PageNumber() const { return pageNumber_; }
    int RecordNumber() const { return recordNumber_; }

    // Output through the replaceable services (Output.h): each prepares the report first.
    void Preview(QWidget* parent = nullptr);
    // Straight to a printer; with a dialog, the user chooses the printer and the pages first
    // (cancel prints nothing and returns false).
    bool Print(bool showDialog = false, QWidget* parent = nullptr);
    // Writes a PDF; returns the number of pages.
    int ExportToPdf(const QString& fileName);

private:
    friend class Engine;
    [[noreturn]] static void missingComponent(const QString& name);

    std::vector<std::unique_ptr<TRBand>> bands_;
    std::shared_ptr<PreparedReport> prepared_;
    int pageNumber_ = 0;
    int recordNumber_ = 0;
};

}  // namespace report
