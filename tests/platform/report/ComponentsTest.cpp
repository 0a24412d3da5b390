// Shapes, frames, pictures and bar codes as they land on the page.
#include "platform/base/Exceptions.h"
#include "platform/report/Render.h"
#include "tests/platform/report/ReportFixture.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace report;
using namespace report_test;

namespace {

// Band at the top-left corner of the paper, so positions read as given.
TRBand* cornerBand(TReport& r, double height = 400) {
    // Only the left and top margins are cleared. The right margin keeps its default, so a band is
    // still PrintableWidth() wide and does not reach the paper's right edge.
    r.Page.LeftMargin = r.Page.TopMargin = 0;
    return r.AddBand(TRBandType::rbTitle, height, "B");
}

QString line(const LineItem& l) {
    return QStringLiteral("%1,%2-%3,%4").arg(l.from.x()).arg(l.from.y()).arg(l.to.x()).arg(l.to.y());
}

}  // namespace

// A line shape is reduced to one line derived from its box. With the box at 10,20 and 100 x 10 in
// size, the horizontal line runs at y = 20 + 10 / 2 = 25, the vertical one at x = 10 + 100 / 2 =
// 60, and the edge lines use x = 10 or 110 and y = 20 or 30.
TEST(ReportComponents, ShapesDrawAlongTheirBoxes) {
    struct Case {
        TRShapeType shape;
        const char* expected;  // line from-to, or the shape box
    };
    const Case cases[] = {
        {TRShapeType::stHorLine, "10,25-110,25"},    {TRShapeType::stVertLine, "60,20-60,30"},
        {TRShapeType::stTopLine, "10,20-110,20"},    {TRShapeType::stBottomLine, "10,30-110,30"},
        {TRShapeType::stLeftLine, "10,20-10,30"},    {TRShapeType::stRightLine, "110,20-110,30"},
    };
    for (const Case& c : cases) {
        // Each case gets its own report, so the single line expected below cannot come from an
        // earlier shape.
        TReport r;
        auto* s = cornerBand(r)->Add<TRShape>("S");
        s->SetBounds(10, 20, 100, 10);
        s->Shape = c.shape;
        s->PenStyle = TRPenStyle::psDot;
        // The items are pointers that are read after this statement ends. They point into pages
        // the report holds, so the report has to outlive them.
        const auto lines = r.Prepare().pages[0].itemsOf<LineItem>();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(line(*lines[0]), QString::fromUtf8(c.expected));
        EXPECT_EQ(lines[0]->style, TRPenStyle::psDot);
    }
    TReport r;
    auto* band = cornerBand(r);
    // The shape type is left at its default here, which has to give a filled box item and not a
    // line.
    auto* rect = band->Add<TRShape>("R");
    rect->SetBounds(5, 6, 70, 40);
    rect->BrushColor = Qt::gray;
    auto* circle = band->Add<TRShape>("C");
    circle->Shape = TRShapeType::stCircle;
    circle->SetBounds(1, 2, 3, 4);
    const auto shapes = r.Prepare().pages[0].itemsOf<ShapeItem>();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0]->box, QRectF(5, 6, 70, 40));
    EXPECT_EQ(shapes[0]->fill, QColor(Qt::gray));
    // A circle in a box that is not square, here 3 x 4, is drawn as an ellipse.
    EXPECT_EQ(shapes[1]->kind, TRShapeKind::skEllipse);
}

TEST(ReportComponents, FramesOfComponentsAndBands) {
    TReport r;
    auto* band = cornerBand(r, 50);
    // The band's frame line spans the printable width at the band's bottom edge, y = 50, and comes
    // after the lines of the components inside the band.
    band->Frame.DrawBottom = true;
    auto* l = Label(band, "X", 10, 100);
    l->Top = 5;
    // The label starts at 10,5 and is 100 wide and 16 high, so its side lines stand at x = 10 and
    // x = 110 and run from y = 5 to y = 21. The left line comes first.
    l->Frame.DrawLeft = l->Frame.DrawRight = true;
    QStringList got;
    for (const auto* li : r.Prepare().pages[0].itemsOf<LineItem>()) got << line(*li);
    EXPECT_EQ(got, (QStringList{"10,5-10,21", "110,5-110,21", QStringLiteral("0,50-%1,50").arg(r.PrintableWidth())}));
}

TEST(ReportComponents, PicturesStretchKeepRatioOrShowAsIs) {
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    struct Case {
        const char* name;
        bool stretch, keepRatio, center, autoSize;
        // The target is where the whole picture is scaled to, and the clip is the part of it that
        // may show. They differ when the picture is larger or smaller than its box.
        QRectF target, clip;
    };
    // The picture is 200 x 100 and the box 50 x 80. Keeping the ratio takes the smaller of 50 /
    // 200 = 0.25 and 80 / 100 = 0.8, which gives 50 x 25. Centring then moves it down by (80 - 25)
    // / 2 = 27.5, from 10 to 37.5. Auto size replaces the box itself, so the clip grows with the
    // target.
    const Case cases[] = {
        {"as is: own size from the corner, clipped to the box", false, false, false, false, {10, 10, 200, 100}, {10, 10, 50, 80}},
        {"stretch fills the box", true, false, false, false, {10, 10, 50, 80}, {10, 10, 50, 80}},
        {"keep ratio fits inside", true, true, false, false, {10, 10, 50, 25}, {10, 10, 50, 80}},
        {"keep ratio centred", true, true, true, false, {10, 37.5, 50, 25}, {10, 10, 50, 80}},
        {"auto size takes the picture's size", false, false, false, true, {10, 10, 200, 100}, {10, 10, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TReport r;
        auto* img = cornerBand(r)->Add<TRImage>("LOGO");
        img->SetBounds(10, 10, 50, 80);
        img->Picture = picture;
        img->Stretch = c.stretch;
        img->KeepRatio = c.keepRatio;
        img->Center = c.center;
        img->AutoSize = c.autoSize;
        const auto images = r.Prepare().pages[0].itemsOf<ImageItem>();
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0]->target, c.target);
        EXPECT_EQ(images[0]->clip, c.clip);
    }
    // An empty picture prints nothing (a logo that could not be read).
    TReport r;
    cornerBand(r)->Add<TRImage>("EMPTY");
    EXPECT_TRUE(r.Prepare().pages[0].items.empty());
}

TEST(ReportComponents, BarcodesFillTheirBoxWithBars) {
    // The 44 digits of a slip's bar code: interleaved 2 of 5 gives start (2 bars), 22 pairs of
    // 5 bars and stop (2 bars), narrow and wide bars 1:3.
    const QString code = QStringLiteral("23797976800000123450000000123456789012345678");
    TReport r;
    auto* b = cornerBand(r)->Add<TRBarcode>("imgCodigoBarras3");
    b->SetBounds(0, 316, 415, 49);
    b->BarcodeType = TRBarcodeType::bcInterleaved2of5;
    b->Text = code;
    auto bars = r.Prepare().pages[0].itemsOf<BarcodeItem>();
    ASSERT_EQ(bars.size(), 1u);
    const BarcodeItem& item = *bars[0];
    EXPECT_EQ(item.data, code);
    // A digit pair puts one digit in the bars and the other in the spaces between them, so 44
    // digits need 22 x 5 = 110 bars, 114 with start and stop.
    ASSERT_EQ(item.bars.size(), 2u + 22 * 5 + 2);
    // The first and last bars touch the edges of the box: no quiet zone is taken out of its width.
    EXPECT_NEAR(item.bars.front().left(), 0, 0.01);
    EXPECT_NEAR(item.bars.back().right(), 415, 0.01);
    std::set<long> widths;
    for (const QRectF& bar : item.bars) {
        EXPECT_NEAR(bar.top(), 316, 0.01);
        EXPECT_NEAR(bar.height(), 49, 0.01);
        // Widths are rounded to thousandths of a unit, so that floating-point noise does not split
        // one width into several set entries. The symbol is 4 + 22 x 18 + 5 = 405 narrow widths
        // across 415 units, so a narrow bar is about 1.025 and a wide one about 3.074.
        widths.insert(std::lround(bar.width() * 1000));
    }
    ASSERT_EQ(widths.size(), 2u);
    // The set is sorted, so its first entry is the narrow width and its last the wide one.
    EXPECT_NEAR(double(*widths.rbegin()) / *widths.begin(), 3.0, 0.01);

    // Code 128 from a field, with its text under the bars.
    MemoryDataSet ds({{"CODE"}}, {{T("PED-000123")}});
    TReport r2;
    r2.DataSet = &ds;
    // No bar code type is set, so this also pins Code 128 as the default.
    auto* c128 = cornerBand(r2)->Add<TRBarcode>("BC");
    c128->SetBounds(10, 10, 200, 60);
    c128->DataField = "CODE";
    c128->ShowText = true;
    const auto& page = r2.Prepare().pages[0];
    ASSERT_EQ(page.itemsOf<BarcodeItem>().size(), 1u);
    EXPECT_EQ(page.itemsOf<BarcodeItem>()[0]->type, TRBarcodeType::bcCode128);
    EXPECT_FALSE(page.itemsOf<BarcodeItem>()[0]->bars.empty());
    ASSERT_NE(page.findText("PED-000123"), nullptr);
    // The box ends at 10 + 60 = 70. The text takes the bottom of the box and the bars are
    // shortened to make room, so the component does not grow.
    EXPECT_NEAR(page.findText("PED-000123")->box.bottom(), 70, 0.01);
    EXPECT_LT(page.itemsOf<BarcodeItem>()[0]->bars[0].bottom(), 70);
}

TEST(ReportComponents, DataABarcodeCannotEncodeIsAnErrorNamingTheComponent) {
    struct Case {
        TRBarcodeType type;
        const char* data;
    };
    // Interleaved 2 of 5 takes digits only and in pairs, so a letter and an odd count of digits
    // both fail. EAN-13 is numeric too.
    for (const Case& c : {Case{TRBarcodeType::bcInterleaved2of5, "12A4"}, Case{TRBarcodeType::bcInterleaved2of5, "123"},
                          Case{TRBarcodeType::bcEAN13, "ABC"}}) {
        SCOPED_TRACE(c.data);
        TReport r;
        auto* b = cornerBand(r)->Add<TRBarcode>("BAR");
        b->BarcodeType = c.type;
        b->Text = QString::fromUtf8(c.data);
        // A try block is used in place of EXPECT_THROW because the message matters: it has to
        // begin with the component's name, so that a user can tell which bar code holds the bad
        // data.
        try {
            r.Prepare();
            FAIL() << "expected an error";
        } catch (const base::Exception& e) {
            EXPECT_TRUE(e.Message().startsWith("BAR:")) << e.Message().toStdString();
        }
    }
}

TEST(ReportComponents, RenderedPagePaintsTextsBarsAndPictures) {
    TReport r;
    auto* band = cornerBand(r);
    auto* b = band->Add<TRBarcode>("BAR");
    b->SetBounds(10, 10, 200, 50);
    b->BarcodeType = TRBarcodeType::bcInterleaved2of5;
    b->Text = "1234567890";
    QImage blue(10, 10, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    auto* img = band->Add<TRImage>("IMG");
    img->SetBounds(300, 10, 40, 40);
    img->Picture = blue;
    img->Stretch = true;
    auto* l = Label(band, "MMMM", 10, 200);
    l->Top = 100;
    l->Font.Size = 20;
    r.Prepare();
    // At 96 dpi one report unit is one pixel, and the band starts at the paper's corner, so the
    // pixels probed below can be read straight from the bounds set above. A4 gives 210 / 25.4 x 96
    // = 793.7, rounded to 794.
    const QImage page = PageImage(r.Prepared(), 0, 96);
    EXPECT_EQ(page.size(), QSize(794, 1123));  // A4 at 96 dpi
    // Ten digits make 4 + 5 x 18 + 5 = 99 narrow widths in 200 units, so the first bar covers
    // about 10 to 12 and pixel 11 lies wholly inside it.
    EXPECT_EQ(QColor(page.pixel(11, 30)), QColor(Qt::black));   // first bar
    // Unstretched, the 10-pixel picture would end at x = 310, so blue at 320 shows that it was
    // scaled.
    EXPECT_EQ(QColor(page.pixel(320, 30)), QColor(Qt::blue));   // stretched picture
    EXPECT_EQ(QColor(page.pixel(5, 300)), QColor(Qt::white));   // paper
    // Glyph shapes depend on the font at hand, so dark pixels in the text's area are counted and
    // no single pixel is compared.
    int dark = 0;
    for (int x = 10; x < 200; ++x)
        for (int y = 100; y < 130; ++y) dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 100);  // the text is there
    // Page indexes start at 0 and this report has one page, so index 1 has to throw.
    EXPECT_THROW(PageImage(r.Prepared(), 1, 96), base::Exception);
}

TEST(ReportComponents, CanonicalDumpOfAPage) {
    // The dump is what golden files of printed layouts compare, so its form is pinned here.
    PreparedPage page;
    // Only the weight is set, so "Arial 10" in the dump comes from the font's defaults.
    TRFont bold;
    bold.Bold = true;
    page.items.push_back(TextItem{"L", QRectF(38, 120.04, 200, 16), "Pedido", bold, TRAlignment::taRightJustify});
    page.items.push_back(LineItem{"S", QPointF(0, 30), QPointF(718.11, 30), 1, TRPenStyle::psDot, Qt::black});
    page.items.push_back(ShapeItem{"R", QRectF(0, 0, 100, 20), TRShapeKind::skRectangle, 0, TRPenStyle::psClear,
                                   Qt::black, QColor(192, 192, 192)});
    // The image is never filled. The dump gives its pixel size and not its content, so the unset
    // pixels do no harm.
    page.items.push_back(ImageItem{"I", QRectF(5, 5, 100, 40), QRectF(5, 5, 50, 40), QImage(64, 32, QImage::Format_RGB32)});
    page.items.push_back(BarcodeItem{"B", QRectF(0, 316, 415, 49), TRBarcodeType::bcInterleaved2of5, "0123",
                                     {QRectF(0, 316, 1, 49), QRectF(2, 316, 3, 49)}, Qt::black});
    // Coordinates are cut to one decimal and a trailing zero is dropped: 120.04 reads 120 and
    // 718.11 reads 718.1. A shape with a clear pen shows its fill alone, and bars are given as a
    // count, so a change in their positions does not show in the dump.
    EXPECT_EQ(DumpPage(page), QStringLiteral("T 38,120 200x16 R \"Pedido\" Arial 10 b\n"
                                             "L 0,30 718.1,30 w1 dot\n"
                                             "R 0,0 100x20 rect fill#c0c0c0\n"
                                             "I 5,5 100x40 clip 5,5 50x40 img 64x32\n"
                                             "B 0,316 415x49 i2of5 \"0123\" bars=2"));
}
