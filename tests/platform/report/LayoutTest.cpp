// Layout of prepared pages, read as data: which band prints where and on which page.
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/report/Fonts.h"
#include "tests/platform/report/ReportFixture.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace report;
using namespace report_test;

namespace {

// A 100 x 100 mm page without margins: 377.95 units high. With 40-unit page header and footer
// the body ends at 337.95.
void smallPage(TReport& r) {
    // The width and height in millimetres go with the custom paper size. Bands of 40 units are
    // used with this page because eight of them take 320 and fit above the footer, while a ninth
    // would end at 360, past 337.95.
    r.Page.PaperSize = TRPaperSize::Custom;
    r.Page.PaperWidth = 100;
    r.Page.PaperHeight = 100;
    r.Page.LeftMargin = r.Page.RightMargin = r.Page.TopMargin = r.Page.BottomMargin = 0;
}

std::vector<std::vector<Variant>> names(int n) {
    std::vector<std::vector<Variant>> rows;
    // All rows share group "A", so a report grouped on GRP sees one group however many rows are
    // asked for. Rows have two values; a data set with more columns has to pad them.
    for (int i = 1; i <= n; ++i) rows.push_back({Variant::FromText(QStringLiteral("r%1").arg(i)), T("A")});
    return rows;
}

TRSysData* pageOfCount(TRBand* band) {
    auto* s = band->Add<TRSysData>(QStringLiteral("PAGE"));
    s->Data = TRSysDataType::sdPageNumberOfCount;
    // The text is a prefix to the page numbers, as in "Pag.: 1 de 2". The total has to be right on
    // the first page too, although that page is laid out before the number of pages is known.
    s->Text = QStringLiteral("Pag.: ");
    s->SetBounds(0, 0, 200, 16);
    return s;
}

TRCalc* counter(TRBand* band, const QString& name, const QString& prefix, bool reset) {
    auto* c = band->Add<TRCalc>(name);
    c->Kind = TRCalcKind::ckCount;
    // Quotes in the mask make the prefix literal text, and the 0 after them is the place of the
    // number: with prefix "n=" the mask is 'n='0 and a count of 2 prints "n=2".
    c->DisplayFormat = QLatin1Char('\'') + prefix + QStringLiteral("'0");
    // With reset the count starts again after each print, as a group footer needs. Without it the
    // count runs on to the end of the report.
    c->ResetAfterPrint = reset;
    c->SetBounds(300, 0, 100, 16);
    return c;
}

// Prefixes a data text so that footers can be told from headers.
TRDBText* taggedText(TRBand* band, const QString& field, const QString& tag) {
    // The tag is part of the component's name as well, so the footer's text does not share the
    // name of a header's text on the same field.
    auto* t = DBText(band, field, tag + field);
    // The tag is captured by value because the event runs during Prepare(), long after this
    // function has returned.
    t->OnPrint = [tag](TRDBText*, QString& v) { v = tag + v; };
    return t;
}

// One layout scenario. The build function gets a report whose data set is already assigned, and
// adds the bands to it. The expected result has one list for each page, holding its texts in print
// order; no lists at all means that no page may be made.
struct LayoutCase {
    const char* name;
    std::vector<std::vector<Variant>> rows;  // NAME, GRP (K2 for nested groups)
    // The data set is passed in so that a band's event can look at the current record.
    std::function<void(TReport&, MemoryDataSet&)> build;
    std::vector<QStringList> pages;
};

}  // namespace

TEST(ReportLayout, BandsGroupsAndPagesAsData) {
    const std::vector<LayoutCase> cases = {
        {"page header, title, column header, details, summary and footer in print order",
         names(3),
         [](TReport& r, MemoryDataSet&) {
             // The bands are added in exactly the reverse of their print order, so the result
             // shows that a band's type decides where it prints, and not the order of the AddBand
             // calls.
             Label(r.AddBand(TRBandType::rbPageFooter, 40, "PF"), "PF");
             Label(r.AddBand(TRBandType::rbSummary, 40), "SUM");
             DBText(r.AddBand(TRBandType::rbDetail, 40), "NAME");
             Label(r.AddBand(TRBandType::rbColumnHeader, 40), "CH");
             Label(r.AddBand(TRBandType::rbTitle, 40), "TITLE");
             Label(r.AddBand(TRBandType::rbPageHeader, 40), "PH");
         },
         {{"PH", "TITLE", "CH", "r1", "r2", "r3", "SUM", "PF"}}},

        {"a full page breaks: headers repeat, the title does not, the page count is known everywhere",
         names(8),
         [](TReport& r, MemoryDataSet&) {
             // On page one the three headers take 120 units, and five details bring that to 320. A
             // sixth would end at 360, past the body's end at 337.95. Page two starts with 80
             // units of headers and has room for the three remaining details and the summary.
             smallPage(r);
             Label(r.AddBand(TRBandType::rbPageHeader, 40), "PH");
             Label(r.AddBand(TRBandType::rbTitle, 40), "TITLE");
             Label(r.AddBand(TRBandType::rbColumnHeader, 40), "CH");
             DBText(r.AddBand(TRBandType::rbDetail, 40), "NAME");
             Label(r.AddBand(TRBandType::rbSummary, 40), "SUM");
             pageOfCount(r.AddBand(TRBandType::rbPageFooter, 40));
         },
         {{"PH", "TITLE", "CH", "r1", "r2", "r3", "r4", "r5", "Pag.: 1 de 2"},
          {"PH", "CH", "r6", "r7", "r8", "SUM", "Pag.: 2 de 2"}}},

        {"the summary that does not fit goes to a page of its own",
         names(8),
         [](TReport& r, MemoryDataSet&) {
             // Eight details fill 320 of the 337.95 units, so the summary would end at 360 and has
             // to open page two. That page gets a footer like any other, and the total becomes 2.
             smallPage(r);
             DBText(r.AddBand(TRBandType::rbDetail, 40), "NAME");
             Label(r.AddBand(TRBandType::rbSummary, 40), "SUM");
             pageOfCount(r.AddBand(TRBandType::rbPageFooter, 40));
         },
         {{"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "Pag.: 1 de 2"}, {"SUM", "Pag.: 2 de 2"}}},

        {"group footers see the last record of their group; totals restart per group",
         {{T("a1"), T("A")}, {T("a2"), T("A")}, {T("b1"), T("B")}},
         [](TReport& r, MemoryDataSet&) {
             // The header's expression names the field to watch; a new group starts when its value
             // changes from one record to the next.
             auto* gh = r.AddBand(TRBandType::rbGroupHeader, 20, "GH");
             gh->Expression = "GRP";
             DBText(gh, "GRP");
             DBText(r.AddBand(TRBandType::rbDetail, 20), "NAME");
             auto* gf = r.AddBand(TRBandType::rbGroupFooter, 20, "GF");
             // The footer belongs to the group through this link. It prints when the group is
             // over, yet it has to show "/A" and not the "B" of the record that ended the group.
             gh->FooterBand = gf;
             taggedText(gf, "GRP", "/");
             // The group count resets after each footer and gives 2 and then 1. The summary's
             // count does not reset and gives 3, so the two counters must keep separate states.
             counter(gf, "GCOUNT", "n=", true);
             counter(r.AddBand(TRBandType::rbSummary, 20), "TOTAL", "total=", false);
         },
         {{"A", "a1", "a2", "/A", "n=2", "B", "b1", "/B", "n=1", "total=3"}}},

        {"nested groups: an outer change closes and reopens the inner group",
         {{T("1"), T("X"), T("A")}, {T("2"), T("X"), T("A")}, {T("3"), T("X"), T("B")}, {T("4"), T("Y"), T("B")}},
         [](TReport& r, MemoryDataSet&) {
             // The header added first is the outer group and the next one the inner group. Footers
             // print the other way round, inner before outer.
             auto* outer = r.AddBand(TRBandType::rbGroupHeader, 20, "G1");
             outer->Expression = "GRP";
             DBText(outer, "GRP");
             auto* inner = r.AddBand(TRBandType::rbGroupHeader, 20, "G2");
             // Between records 3 and 4 only GRP changes, from X to Y, while K2 stays B. The inner
             // group still has to end and start again, which is why "/B", "/X", "Y", "B" appear in
             // a row.
             inner->Expression = "K2";
             DBText(inner, "K2");
             DBText(r.AddBand(TRBandType::rbDetail, 20), "NAME");
             inner->FooterBand = r.AddBand(TRBandType::rbGroupFooter, 20);
             taggedText(inner->FooterBand, "K2", "/");
             outer->FooterBand = r.AddBand(TRBandType::rbGroupFooter, 20);
             taggedText(outer->FooterBand, "GRP", "/");
         },
         {{"X", "A", "1", "2", "/A", "B", "3", "/B", "/X", "Y", "B", "4", "/B", "/Y"}}},

        {"a band hidden by its event and a disabled band take no room; totals skip hidden records",
         names(3),
         [](TReport& r, MemoryDataSet& ds) {
             auto* ch = r.AddBand(TRBandType::rbColumnHeader, 40);
             Label(ch, "CH");
             // The band keeps its label and its height of 40, but while it is disabled neither
             // shows on the page.
             ch->Enabled = false;
             auto* detail = r.AddBand(TRBandType::rbDetail, 40);
             DBText(detail, "NAME");
             // The event runs with the data set on the record about to print, so it can decide
             // record by record. Clearing the flag drops r2 from the page and from the count as
             // well, which leaves a total of 2.
             detail->BeforePrint = [&ds](TRBand*, bool& print) {
                 print = ds.FieldByName("NAME")->AsString() != "r2";
             };
             counter(r.AddBand(TRBandType::rbSummary, 40), "TOTAL", "total=", false);
         },
         {{"r1", "r3", "total=2"}}},

        {"an empty data set still prints headers and summary",
         {},
         [](TReport& r, MemoryDataSet&) {
             // With no records the detail band never runs. The counter in the summary still
             // prints, and starts from zero.
             Label(r.AddBand(TRBandType::rbPageHeader, 40), "PH");
             Label(r.AddBand(TRBandType::rbColumnHeader, 40), "CH");
             DBText(r.AddBand(TRBandType::rbDetail, 40), "NAME");
             counter(r.AddBand(TRBandType::rbSummary, 40), "TOTAL", "total=", false);
         },
         {{"PH", "CH", "total=0"}}},

        {"an empty data set with PrintIfEmpty off gives no page",
         {},
         [](TReport& r, MemoryDataSet&) {
             // The switch wins over the page header, which would otherwise print on an empty page
             // as in the case before.
             r.PrintIfEmpty = false;
             Label(r.AddBand(TRBandType::rbPageHeader, 40), "PH");
         },
         {}},

        {"page header off on the first page, page footer off on the last",
         names(10),
         [](TReport& r, MemoryDataSet&) {
             smallPage(r);
             // Leaving out the header also frees its room: page one takes eight details, 320
             // units, where a reserved header would allow only seven.
             r.PageHeaderOnFirstPage = false;
             // Which page is the last is known only when the records run out, so the footer is
             // kept on page one and dropped on page two.
             r.PageFooterOnLastPage = false;
             Label(r.AddBand(TRBandType::rbPageHeader, 40), "PH");
             DBText(r.AddBand(TRBandType::rbDetail, 40), "NAME");
             Label(r.AddBand(TRBandType::rbPageFooter, 40), "PF");
         },
         {{"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "PF"}, {"PH", "r9", "r10"}}},

        {"a group that continues on the next page repeats its header there",
         names(7),
         [](TReport& r, MemoryDataSet&) {
             smallPage(r);
             Label(r.AddBand(TRBandType::rbPageHeader, 40), "PH");
             auto* gh = r.AddBand(TRBandType::rbGroupHeader, 40);
             gh->Expression = "GRP";
             // The group header is printed again although the group has not changed. Page header,
             // group header and six details fill 320 units, so r7 moves to page two and finds "PH"
             // and "A" above it.
             gh->ReprintOnNewPage = true;
             DBText(gh, "GRP");
             DBText(r.AddBand(TRBandType::rbDetail, 40), "NAME");
             Label(r.AddBand(TRBandType::rbPageFooter, 40), "PF");
         },
         {{"PH", "A", "r1", "r2", "r3", "r4", "r5", "r6", "PF"}, {"PH", "A", "r7", "PF"}}},

        {"a group header that forces a new page starts each later group on a new page",
         {{T("a1"), T("A")}, {T("a2"), T("A")}, {T("b1"), T("B")}},
         [](TReport& r, MemoryDataSet&) {
             Label(r.AddBand(TRBandType::rbPageHeader, 40), "PH");
             auto* gh = r.AddBand(TRBandType::rbGroupHeader, 40);
             gh->Expression = "GRP";
             // The page break applies from the second group on. If the first group forced one too,
             // the report would begin with a page that has no records. Both groups would fit on
             // one page here, so the break comes from this setting alone.
             gh->ForceNewPage = true;
             DBText(gh, "GRP");
             DBText(r.AddBand(TRBandType::rbDetail, 40), "NAME");
             pageOfCount(r.AddBand(TRBandType::rbPageFooter, 40));
         },
         {{"PH", "A", "a1", "a2", "Pag.: 1 de 2"}, {"PH", "B", "b1", "Pag.: 2 de 2"}}},
    };

    for (const auto& c : cases) {
        // The trace adds the case's name to a failure, which is needed because all cases share the
        // one comparison below.
        SCOPED_TRACE(c.name);
        // The cases are const, so the rows are copied before they are padded. The data set has
        // three columns while most rows give fewer values; resize fills the rest with default
        // variants.
        MemoryDataSet ds({{"NAME"}, {"GRP"}, {"K2"}}, [&] {
            auto rows = c.rows;
            for (auto& row : rows) row.resize(3);
            return rows;
        }());
        TReport r;
        r.DataSet = &ds;
        c.build(r, ds);
        // EXPECT is used and not ASSERT, so one failing case does not keep the others from
        // running.
        EXPECT_EQ(PageTexts(r.Prepare()), c.pages);
    }
}

TEST(ReportLayout, WithoutDataSetTheBodyRunsOnceAndSubDetailsPrintOnceEach) {
    TReport r;
    // Neither the report nor its sub-details have a data set, so each enabled band prints once,
    // and sub-details follow each other in the order they were added.
    Label(r.AddBand(TRBandType::rbTitle, 30), "TITLE");
    Label(r.AddBand(TRBandType::rbSubDetail, 30, "S1"), "S1");
    auto* s2 = r.AddBand(TRBandType::rbSubDetail, 30, "S2");
    Label(s2, "S2");
    s2->Enabled = false;  // a disabled part is left out and the next follows directly
    Label(r.AddBand(TRBandType::rbSubDetail, 30, "S3"), "S3");
    Label(r.AddBand(TRBandType::rbSummary, 30), "SUM");
    const auto& p = r.Prepare();
    ASSERT_EQ(p.pageCount(), 1);
    EXPECT_EQ(p.pages[0].texts(), (QStringList{"TITLE", "S1", "S3", "SUM"}));
    // Parts follow each other without gaps from the top margin.
    const double top = MmToUnits(10);
    EXPECT_NEAR(p.pages[0].findText("S1")->box.top(), top + 30, 0.01);
    // This is the place S2 would have had, 60 units below the margin: the disabled band leaves no
    // gap.
    EXPECT_NEAR(p.pages[0].findText("S3")->box.top(), top + 60, 0.01);
    EXPECT_NEAR(p.pages[0].findText("SUM")->box.top(), top + 90, 0.01);
}

TEST(ReportLayout, SubDetailRunsOverItsDataSetForEachMasterRecord) {
    MemoryDataSet master({{"ID", db::TFieldType::ftInteger}, {"NAME"}},
                         {{I(1), T("m1")}, {I(2), T("m2")}, {I(3), T("m3")}});
    MemoryDataSet items({{"MASTER", db::TFieldType::ftInteger}, {"ITEM"}, {"QTY", db::TFieldType::ftFloat}},
                        {{I(1), T("i1"), F(2)}, {I(1), T("i2"), F(3.5)}, {I(2), T("i3"), F(1)}});
    TReport r;
    r.DataSet = &master;
    auto* detail = r.AddBand(TRBandType::rbDetail, 20);
    DBText(detail, "NAME");
    // The filter ties the items to the master record. It is set in the detail's event because that
    // runs after the master has moved and before the sub-detail reads its own data set; set any
    // later, the sub-detail would list the items of the previous master.
    detail->BeforePrint = [&](TRBand*, bool&) {
        items.SetFilter(QStringLiteral("MASTER = %1").arg(master.FieldByName("ID")->AsInteger()));
        items.SetFiltered(true);
    };
    auto* sub = r.AddBand(TRBandType::rbSubDetail, 20, "SUB");
    sub->DataSet = &items;
    DBText(sub, "ITEM");
    // Header and footer surround the items of one master record and depend on there being any: m3
    // has no items, so neither "SH" nor a sum prints for it.
    sub->HeaderBand = r.AddBand(TRBandType::rbSubDetailHeader, 20);
    Label(sub->HeaderBand, "SH");
    sub->FooterBand = r.AddBand(TRBandType::rbSubDetailFooter, 20);
    auto* qty = sub->FooterBand->Add<TRCalc>("QTY_SUM");
    qty->DataField = "QTY";  // read from the sub-detail's data set
    // The dot in the mask marks the place of the decimals, and the output has the decimal comma: 2
    // + 3.5 prints as "sum=5,50".
    qty->DisplayFormat = "'sum='0.00";
    // Without the reset the sum for m2 would carry on from m1 and print 6,50 where 1,00 is
    // expected.
    qty->ResetAfterPrint = true;
    counter(r.AddBand(TRBandType::rbSummary, 20), "MASTERS", "masters=", false);

    EXPECT_EQ(r.Prepare().pages.at(0).texts(),
              (QStringList{"m1", "SH", "i1", "i2", "sum=5,50", "m2", "SH", "i3", "sum=1,00", "m3", "masters=3"}));
}

TEST(ReportLayout, PositionsOfBandsFooterAndComponents) {
    MemoryDataSet ds({{"NAME"}, {"GRP"}}, names(2));
    TReport r;
    r.DataSet = &ds;
    // The three margins set here all differ, and the right one stays at its default of 10 mm, so a
    // mix-up between sides shows in the positions below.
    r.Page.TopMargin = 15;
    r.Page.BottomMargin = 12;
    r.Page.LeftMargin = 20;
    Label(r.AddBand(TRBandType::rbPageHeader, 50), "PH");
    auto* detail = r.AddBand(TRBandType::rbDetail, 25);
    auto* name = DBText(detail, "NAME");
    name->Left = 100;
    name->Top = 4;
    auto* pf = r.AddBand(TRBandType::rbPageFooter, 30);
    auto* foot = Label(pf, "PF");
    foot->Top = 10;
    const auto& page = r.Prepare().pages.at(0);

    // Margins are given in millimetres and positions in units of 1/96 inch, so the expected values
    // convert the margins first and then add band heights and component offsets, which are in
    // units already.
    const double left = MmToUnits(20), top = MmToUnits(15);
    EXPECT_NEAR(page.findText("PH")->box.top(), top, 0.01);
    EXPECT_NEAR(page.findText("r1")->box.left(), left + 100, 0.01);
    // A component's position is relative to its band, and the band's to whatever was printed above
    // it: the top margin, 50 for the page header, then 4 inside the band. The second record adds
    // one band height of 25.
    EXPECT_NEAR(page.findText("r1")->box.top(), top + 50 + 4, 0.01);
    EXPECT_NEAR(page.findText("r2")->box.top(), top + 50 + 25 + 4, 0.01);
    // The page footer sits on the bottom margin, whatever the body's height.
    EXPECT_NEAR(page.findText("PF")->box.top(), MmToUnits(297) - MmToUnits(12) - 30 + 10, 0.01);
    // The width lost is the left margin of 20 mm plus the default right margin of 10 mm.
    EXPECT_NEAR(r.PrintableWidth(), MmToUnits(210 - 30), 0.01);
}

TEST(ReportLayout, LandscapeWidensTheBands) {
    TReport r;
    auto* band = r.AddBand(TRBandType::rbTitle, 20);
    // The 190 mm left between the margins are 190 / 25.4 x 96 = 718.11 units.
    EXPECT_NEAR(band->Width(), 718.11, 0.01);  // A4 less 10 mm each side
    r.Page.Orientation = TROrientation::poLandscape;
    // The same band follows the page when the orientation changes after it was added, so its width
    // is worked out from the page settings and not fixed by AddBand.
    EXPECT_NEAR(band->Width(), MmToUnits(297 - 20), 0.01);
    Label(band, "X");
    const auto& p = r.Prepare();
    EXPECT_EQ(p.orientation, QPageLayout::Landscape);
    // The prepared paper size is already turned: its width is the long side of A4.
    EXPECT_NEAR(p.paperSize.width(), MmToUnits(297), 0.01);
}

TEST(ReportLayout, StretchingMemoGrowsItsBandAndPushesTheNextOnes) {
    const QString longText = QStringLiteral(
        "Carne bovina resfriada em caixas de papelão, entrega na primeira hora da manhã, "
        "descarregar na doca dois");
    MemoryDataSet ds({{"NAME"}, {"OBS"}}, {{T("r1"), Variant::FromText(longText)}, {T("r2"), T("curta")}});
    TReport r;
    r.DataSet = &ds;
    auto* detail = r.AddBand(TRBandType::rbDetail, 20);
    DBText(detail, "NAME")->Width = 50;
    auto* memo = DBText(detail, "OBS");
    memo->SetBounds(60, 2, 150, 16);
    // Wrapping breaks the text at the memo's width of 150, and AutoStretch then lets the lines run
    // past its height of 16. The band needs both to grow with this text.
    memo->WordWrap = true;
    memo->AutoStretch = true;
    const auto& page = r.Prepare().pages.at(0);

    // Each printed line is a text item of its own under the memo's name, and both records are on
    // this page. The last item is therefore the single line of r2 and the ones before it belong to
    // r1.
    const auto lines = page.textsOf("OBS");
    ASSERT_GE(lines.size(), 4u);  // three lines of r1 at least, one of r2
    const double lh = TextMetrics::LineHeight(memo->Font);
    QStringList r1Lines;
    // The bound is written as i + 1 < size to leave out the last item, the line of r2, without
    // subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        r1Lines << lines[i]->text;
        // The first line starts at the memo's offset of 2 in the band, and each further line is
        // one line height lower.
        EXPECT_NEAR(lines[i]->box.top(), page.findText("r1")->box.top() + 2 + i * lh, 0.01);
        EXPECT_LE(TextMetrics::Width(memo->Font, lines[i]->text), 150.01) << lines[i]->text.toStdString();
    }
    EXPECT_EQ(r1Lines.join(' '), longText);  // nothing lost, broken at blanks
    // r2 starts below the stretched band: its top + the memo's lines.
    const double bandTop = page.findText("r1")->box.top();
    // The stretched band ends where its last line ends, with no extra space below. The count less
    // one is the number of lines of r1.
    EXPECT_NEAR(page.findText("r2")->box.top(), bandTop + 2 + (lines.size() - 1) * lh, 0.01);

    // Without stretching, lines below the box are cut off.
    memo->AutoStretch = false;
    // Preparing again builds new pages, so from here on only values copied out of the first run,
    // such as bandTop, are used.
    const auto& fixed = r.Prepare().pages.at(0);
    // A box 16 high has room for one line, which gives one item for each of the two records.
    EXPECT_EQ(fixed.textsOf("OBS").size(), 2u);
    // The band is back at its set height of 20, so the stretching in the first run did not change
    // the band itself.
    EXPECT_NEAR(fixed.findText("r2")->box.top(), bandTop + 20, 0.01);
}

TEST(ReportLayout, StretchedBandThatNoLongerFitsMovesToTheNextPage) {
    // Two records whose memos stretch their bands to a little over 200 units each: the second
    // does not fit under the first on a 378-unit page and moves whole to the next page.
    TRFont font;
    // The line count comes from the font's real metrics, so the height goes just over 200 on any
    // system. With a line height of 16, for example, 200 / 16 = 12.5 gives 13 lines and 208 units.
    // One such band fits on the page and two, at over 400, do not.
    const int n = int(200 / TextMetrics::LineHeight(font)) + 1;
    QStringList lines;
    for (int i = 0; i < n; ++i) lines << QStringLiteral("linha %1").arg(i + 1);
    // The lines are split by line breaks in the text, so the memo needs no word wrap, and the
    // number of printed lines is known beforehand.
    const Variant memoText = Variant::FromText(lines.join('\n'));
    MemoryDataSet ds({{"NAME"}, {"OBS"}}, {{T("r1"), memoText}, {T("r2"), memoText}});
    TReport r;
    smallPage(r);
    r.DataSet = &ds;
    auto* detail = r.AddBand(TRBandType::rbDetail, 40);
    DBText(detail, "NAME");
    auto* memo = DBText(detail, "OBS");
    memo->Left = 100;
    // The band is set to 40 units, and two of those would fit on one page. The break is right only
    // if it is decided on the stretched height.
    memo->AutoStretch = true;
    const auto& p = r.Prepare();
    ASSERT_EQ(p.pageCount(), 2);
    EXPECT_EQ(p.pages[0].texts().first(), "r1");
    EXPECT_EQ(p.pages[0].textsOf("OBS").size(), size_t(n));
    EXPECT_EQ(p.pages[1].texts().first(), "r2");
    // The small page has no margins and this report no page header, so the moved band starts at 0.
    EXPECT_NEAR(p.pages[1].findText("r2")->box.top(), 0, 0.01);
    // The full count on the second page shows that the memo was not split between the pages.
    EXPECT_EQ(p.pages[1].textsOf("OBS").size(), size_t(n));
}

TEST(ReportLayout, TextAlignmentAutoSizeAndOpaqueBackground) {
    TReport r;
    auto* band = r.AddBand(TRBandType::rbTitle, 40);
    auto* right = Label(band, "Título", 100, 300);
    // The box stays as wide as it was set, and the alignment goes along with the item, so placing
    // the text inside the box is left to the painting.
    right->Alignment = TRAlignment::taRightJustify;
    auto* sized = Label(band, "Auto", 100, 300);
    // The item is looked up by component name further down, not by its text.
    sized->Name = "AUTO";
    sized->AutoSize = true;
    sized->Alignment = TRAlignment::taRightJustify;
    auto* opaque = Label(band, "Opaco", 0, 80);
    opaque->Transparent = false;
    opaque->Color = Qt::yellow;
    const auto& page = r.Prepare().pages.at(0);
    const double x = MmToUnits(10);

    const TextItem* t = page.findText("Título");
    EXPECT_EQ(t->alignment, TRAlignment::taRightJustify);
    EXPECT_NEAR(t->box.left(), x + 100, 0.01);
    EXPECT_NEAR(t->box.width(), 300, 0.01);
    // An automatic size keeps the right edge of a right-aligned text.
    const TextItem* a = page.textOf("AUTO");
    // The box was set from 100 to 400. Fitting it to the text moves the left edge and leaves the
    // right one at 400; without alignment to the right the text would jump away from its column.
    EXPECT_NEAR(a->box.right(), x + 400, 0.01);
    EXPECT_NEAR(a->box.width(), TextMetrics::Width(sized->Font, "Auto"), 0.01);
    // The background is a filled shape drawn right before the text.
    const auto shapes = page.itemsOf<ShapeItem>();
    // The other two labels leave Transparent at its default and add no shape, so the one found
    // belongs to the opaque label.
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->fill, QColor(Qt::yellow));
    // The clear pen keeps the background from getting an outline.
    EXPECT_EQ(shapes[0]->penStyle, TRPenStyle::psClear);
}

TEST(ReportLayout, SystemDataTotalsAndFormats) {
    // The clock has to be pinned before Prepare() and stay in scope through it, because the date
    // and time texts are made from the current time.
    base::PinnedClock clock(base::EncodeDate(2024, 3, 5) + base::EncodeTime(14, 7, 9));
    MemoryDataSet ds({{"NAME"}, {"VALOR", db::TFieldType::ftFloat}, {"DATA", db::TFieldType::ftDate}},
                     {{T("a"), F(1234.5), D(base::EncodeDate(2024, 1, 2))},
                      {T("b"), Variant(), D(base::EncodeDate(2024, 1, 3))},
                      {T("c"), F(10), D(base::EncodeDate(2024, 1, 4))}});
    TReport r;
    r.DataSet = &ds;
    r.ReportTitle = "Vendas";
    auto* detail = r.AddBand(TRBandType::rbDetail, 20);
    auto* valor = DBText(detail, "VALOR");
    valor->DisplayFormat = "###,##0.00";
    DBText(detail, "DATA")->DisplayFormat = "dd/mm/yy";
    auto* no = detail->Add<TRSysData>("NO");
    // The record number counts printed details from 1 and gives the third text of each record.
    no->Data = TRSysDataType::sdDetailNo;
    auto* running = detail->Add<TRCalc>("RUN");  // a running total includes its own record
    running->DataField = "VALOR";
    running->DisplayFormat = "#,##0.00";
    auto* summary = r.AddBand(TRBandType::rbSummary, 20);
    struct Calc {
        const char* name;
        TRCalcKind kind;
    };
    // The record with a null VALOR counts for none of these: the average is 1244.5 / 2 = 622.25
    // and not a third of the sum, the minimum is 10 and not 0, and the count is 2. A counter
    // without a DataField, as in the layout cases, counts records.
    for (const Calc& c : {Calc{"SUM", TRCalcKind::ckSum}, Calc{"AVG", TRCalcKind::ckAverage},
                          Calc{"MIN", TRCalcKind::ckMin}, Calc{"MAX", TRCalcKind::ckMax},
                          Calc{"CNT", TRCalcKind::ckCount}}) {
        auto* calc = summary->Add<TRCalc>(c.name);
        calc->Kind = c.kind;
        calc->DataField = "VALOR";
        calc->DisplayFormat = "#,##0.00";
    }
    struct Sys {
        const char* name;
        TRSysDataType type;
        const char* format;
    };
    // In a date mask nn stands for minutes and mm for the month, so "dd/mm/yyyy hh:nn" gives
    // 05/03/2024 14:07.
    for (const Sys& s : {Sys{"DATE", TRSysDataType::sdDate, ""}, Sys{"TIME", TRSysDataType::sdTime, ""},
                         Sys{"DT", TRSysDataType::sdDateTime, "dd/mm/yyyy hh:nn"},
                         Sys{"TITLE", TRSysDataType::sdReportTitle, ""},
                         Sys{"PAGES", TRSysDataType::sdPageCount, ""}}) {
        auto* sd = summary->Add<TRSysData>(s.name);
        sd->Data = s.type;
        sd->DisplayFormat = s.format;
    }
    const auto& page = r.Prepare().pages.at(0);
    // Four components on three records make twelve texts. The null amount still gives an item, and
    // the running total repeats 1.234,50 on that record before it reaches 1.244,50.
    EXPECT_EQ(page.texts().mid(0, 12), (QStringList{"1.234,50", "02/01/24", "1", "1.234,50", "", "03/01/24", "2",
                                                     "1.234,50", "10,00", "04/01/24", "3", "1.244,50"}));
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"SUM", "1.244,50"}, {"AVG", "622,25"}, {"MIN", "10,00"}, {"MAX", "1.234,50"}, {"CNT", "2,00"},
        {"DATE", "05/03/2024"}, {"TIME", "14:07:09"}, {"DT", "05/03/2024 14:07"}, {"TITLE", "Vendas"},
        {"PAGES", "1"}};
    for (const auto& [component, text] : expected) {
        // Without this stop a component that is not on the page would lead to a null pointer in
        // the next line.
        ASSERT_NE(page.textOf(component), nullptr) << component;
        EXPECT_EQ(page.textOf(component)->text, QString::fromUtf8(text)) << component;
    }
}

TEST(ReportLayout, EventsDataSetPositionAndErrors) {
    MemoryDataSet ds({{"NAME"}, {"GRP"}}, names(5));
    ds.Open();
    // The cursor is put in the middle of the data, so that leaving it at either end after the run
    // would be noticed.
    ds.SetRecNo(3);
    TReport r;
    r.DataSet = &ds;
    auto* detail = r.AddBand(TRBandType::rbDetail, 20);
    DBText(detail, "NAME");
    std::vector<int> pagesStarted;
    // Page numbers passed to events start at 1. The event fires once here, as the five details fit
    // on one page.
    r.OnStartPage = [&](TReport* rep) { pagesStarted.push_back(rep->PageNumber()); };

    r.Prepare();
    EXPECT_EQ(ds.RecNo(), 3);  // the caller's record
    // Controls are disabled while the report walks the data and have to be enabled again
    // afterwards, or views bound to the data set would stop following it.
    EXPECT_FALSE(ds.ControlsDisabled());
    EXPECT_EQ(pagesStarted, std::vector<int>{1});

    // The report's BeforePrint may refuse: no pages at all.
    r.BeforePrint = [](TReport*, bool& print) { print = false; };
    EXPECT_EQ(r.Prepare().pageCount(), 0);
    // Each event is cleared before the next step. If the refusal stayed in place, the run below
    // would end early and the failing band event would never be called.
    r.BeforePrint = nullptr;

    // A failing event stops the preparation, leaves no pages and restores the cursor.
    detail->BeforePrint = [](TRBand*, bool&) { throw base::Exception("falhou"); };
    EXPECT_THROW(r.Prepare(), base::Exception);
    // The earlier successful run had made a page, so a count of 0 shows that a failed run does not
    // leave old or partial pages behind.
    EXPECT_EQ(r.PageCount(), 0);
    // Record and controls are restored on the error path too, just as after a normal run.
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_FALSE(ds.ControlsDisabled());
    // Left in place, this event would throw first and hide the error about the missing field.
    detail->BeforePrint = nullptr;

    // A data text on a missing field names the component and the field.
    DBText(detail, "NOPE", "TXT_NOPE");
    try {
        r.Prepare();
        FAIL() << "expected an error";
    } catch (const base::Exception& e) {
        EXPECT_TRUE(e.Message().contains("TXT_NOPE")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("NOPE"));
    }
}

TEST(ReportLayout, ComponentsByNameAndDrawingOrder) {
    TReport r;
    auto* band = r.AddBand(TRBandType::rbTitle, 40, "bandTitulo");
    auto* caption = Label(band, "lblCaption");
    auto* value = Label(band, "txtValue");
    // Bands and components are found without regard to upper and lower case.
    EXPECT_EQ(r.FindBand("BANDTITULO"), band);
    EXPECT_EQ(r.Component<TRLabel>("LBLCAPTION"), caption);
    // Component() throws for an unknown name and for a component of another type, so its result
    // can be used without a check. FindComponent() returns null for an unknown name.
    EXPECT_THROW(r.Component<TRLabel>("missing"), base::Exception);
    EXPECT_THROW(r.Component<TRDBText>("txtValue"), base::Exception);  // wrong kind

    EXPECT_EQ(r.Prepare().pages[0].texts(), (QStringList{"lblCaption", "txtValue"}));
    // Components print in drawing order, so sending one to the back makes it the first text of the
    // band. Bringing it to the front puts it last again.
    band->SendToBack(value);
    EXPECT_EQ(r.Prepare().pages[0].texts(), (QStringList{"txtValue", "lblCaption"}));
    band->BringToFront(value);
    EXPECT_EQ(r.Prepare().pages[0].texts(), (QStringList{"lblCaption", "txtValue"}));
    // The caption is gone from the band and from lookups by name alike, and its pointer is not
    // used after this point.
    band->Remove(caption);
    EXPECT_EQ(r.FindComponent("lblCaption"), nullptr);
    EXPECT_EQ(r.Prepare().pages[0].texts(), (QStringList{"txtValue"}));
}
