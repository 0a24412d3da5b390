// The band engine: bands, the report, and the layout of pages.
#include "platform/report/Report.h"

#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/db/DataSet.h"

#include <algorithm>
#include <map>

namespace report {

// ---------------------------------------------------------------- page setup

QPageSize TRPage::QtPageSize() const {
    switch (PaperSize) {
    case TRPaperSize::A4: return QPageSize(QPageSize::A4);
    case TRPaperSize::Letter: return QPageSize(QPageSize::Letter);
    case TRPaperSize::Legal: return QPageSize(QPageSize::Legal);
    case TRPaperSize::Custom: break;
    }
    // ExactMatch keeps the given millimetres; Qt's default matching could replace them with a
    // standard size that is nearly equal.
    return QPageSize(QSizeF(PaperWidth, PaperHeight), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

QSizeF TRPage::PaperSizeUnits() const {
    const QSizeF mm = QtPageSize().size(QPageSize::Millimeter);
    QSizeF units(MmToUnits(mm.width()), MmToUnits(mm.height()));
    // Landscape swaps the sides: A4 goes from about 793.7 by 1122.5 units to 1122.5 by 793.7.
    return Orientation == TROrientation::poLandscape ? units.transposed() : units;
}

// ---------------------------------------------------------------- bands

TRBand::TRBand(TReport* report, TRBandType type) : BandType(type), report_(report) {}
TRBand::~TRBand() = default;

double TRBand::Width() const { return report_->PrintableWidth(); }

void TRBand::Remove(TRComponent* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == component; });
    // Erasing destroys the component, so the caller's pointer is dead afterwards. A component of
    // another band is not found and nothing happens.
    if (it != components_.end()) components_.erase(it);
}

void TRBand::BringToFront(TRComponent* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == component; });
    // The component moves to the end and the others keep their order: B brought to the front of A
    // B C D gives A C D B.
    if (it != components_.end()) std::rotate(it, it + 1, components_.end());
}

void TRBand::SendToBack(TRComponent* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == component; });
    // The mirror case: C sent to the back of A B C D gives C A B D.
    if (it != components_.end()) std::rotate(components_.begin(), it, it + 1);
}

// ---------------------------------------------------------------- report

TReport::TReport() : prepared_(std::make_shared<PreparedReport>()) {}
TReport::~TReport() = default;

// The report owns the band. The returned pointer stays valid while more bands are added, because
// the list holds pointers and not the bands themselves.
TRBand* TReport::AddBand(TRBandType type, double height, const QString& name) {
    auto band = std::make_unique<TRBand>(this, type);
    band->Height = height;
    band->Name = name;
    bands_.push_back(std::move(band));
    return bands_.back().get();
}

void TReport::RemoveBand(TRBand* band) {
    // Links from other bands are cleared before the band is destroyed, or the next layout would
    // follow a dead header or footer pointer.
    for (auto& b : bands_) {
        if (b->FooterBand == band) b->FooterBand = nullptr;
        if (b->HeaderBand == band) b->HeaderBand = nullptr;
    }
    auto it = std::find_if(bands_.begin(), bands_.end(), [&](const auto& b) { return b.get() == band; });
    if (it != bands_.end()) bands_.erase(it);
}

TRBand* TReport::FindBand(const QString& name) const {
    for (const auto& b : bands_)
        if (b->Name.compare(name, Qt::CaseInsensitive) == 0) return b.get();
    return nullptr;
}

// Searches band by band in the order they were added; when a name occurs twice, the first
// component found wins.
TRComponent* TReport::FindComponent(const QString& name) const {
    for (const auto& b : bands_)
        for (int i = 0; i < b->ComponentCount(); ++i)
            if (b->Components(i)->Name.compare(name, Qt::CaseInsensitive) == 0) return b->Components(i);
    return nullptr;
}

void TReport::missingComponent(const QString& name) {
    throw base::Exception(QStringLiteral("Report component '%1' not found").arg(name));
}

double TReport::PrintableWidth() const {
    // A4 portrait with margins of 10 mm leaves about 793.7 - 75.6 = 718.1 units.
    return Page.PaperSizeUnits().width() - MmToUnits(Page.LeftMargin) - MmToUnits(Page.RightMargin);
}

double TReport::PrintableHeight() const {
    return Page.PaperSizeUnits().height() - MmToUnits(Page.TopMargin) - MmToUnits(Page.BottomMargin);
}

// ---------------------------------------------------------------- layout

struct Deferred {
    // Page and item are kept as indexes because both lists grow during the layout, which can move
    // their elements and would break pointers.
    size_t page;
    size_t item;
    std::function<void(TextItem&, int)> rewrite;
};

// The state of one layout. An Engine serves a single run(), which adds to the group, total and
// deferred lists without emptying them first. Body bands flow down the page through printBody,
// which breaks pages; printAt places bands without checking for room.
class Engine {
public:
    Engine(TReport& report, PreparedReport& out) : r_(report), out_(out) {}

    void run();
    void defer(size_t item, std::function<void(TextItem&, int)> rewrite) {
        // The item index is taken to belong to the page started last, so this must be called while
        // that page is still being filled.
        deferred_.push_back({out_.pages.size() - 1, item, std::move(rewrite)});
    }

private:
    // Bands that exist once per report are looked up here: when several have the same type, the
    // first one added is used and the others do not print.
    TRBand* first(TRBandType type) const {
        for (const auto& b : r_.bands_)
            if (b->BandType == type) return b.get();
        return nullptr;
    }
    db::TDataSet* dataSetOf(TRBand* band) const;
    TRBand* masterOf(TRCalc* calc) const;

    double bottomLimit() const;
    double measure(TRBand* band, db::TDataSet* ds);
    void render(TRBand* band, db::TDataSet* ds, double y, double height);
    // Body band: breaks the page when it does not fit. Returns whether it printed.
    bool printBody(TRBand* band);
    bool printAt(TRBand* band, double y);  // page header/footer, title: fixed places

    void startPage();
    void endPage(bool last);
    void newPage() {
        endPage(false);
        // The flag tells startPage that this is a continuation, so that open groups may repeat
        // their headers; the report's first page is started without it.
        inPageBreak_ = true;
        startPage();
        inPageBreak_ = false;
    }

    std::vector<base::Variant> groupKey(TRBand* header) const;
    void groupHeaders(size_t from);
    void groupFooters(size_t from);
    void subDetails();

    TReport& r_;
    PreparedReport& out_;
    std::vector<Deferred> deferred_;
    PrintContext ctx_;
    db::TDataSet* main_ = nullptr;
    TRBand *pageHeader_ = nullptr, *pageFooter_ = nullptr, *title_ = nullptr, *columnHeader_ = nullptr,
           *detail_ = nullptr, *summary_ = nullptr;
    std::vector<TRBand*> groups_;      // group headers, outermost first
    std::vector<TRBand*> subDetails_;
    std::map<TRBand*, TRBand*> subOwner_;  // sub-detail header/footer -> its sub-detail
    std::vector<TRCalc*> calcs_;
    // Distance from the top of the paper to the next free position, in units.
    double y_ = 0;
    double bodyTop_ = 0;                // where the body of the current page starts
    size_t openGroups_ = 0;             // group levels whose header printed and footer not yet
    bool inPageBreak_ = false;
};

void PrintContext::DeferPageCount(size_t itemIndex, std::function<void(TextItem&, int)> rewrite) {
    engine->defer(itemIndex, std::move(rewrite));
}

// A sub-detail's header and footer read the data set of their sub-detail; other bands read the
// report's. The result may be null.
db::TDataSet* Engine::dataSetOf(TRBand* band) const {
    if (band->BandType == TRBandType::rbSubDetail) return band->DataSet;
    auto it = subOwner_.find(band);
    if (it != subOwner_.end()) return it->second->DataSet;
    return main_;
}

// An explicit Master wins, then the sub-detail the total sits in or belongs to, then the detail
// band. A total in a group footer or the summary therefore counts detail records by default. With
// no detail band the result is null, which matches no band, and the total stays at its reset
// value.
TRBand* Engine::masterOf(TRCalc* calc) const {
    if (calc->Master) return calc->Master;
    TRBand* band = calc->Band();
    if (band->BandType == TRBandType::rbSubDetail) return band;
    auto it = subOwner_.find(band);
    if (it != subOwner_.end()) return it->second;
    return detail_;
}

double Engine::bottomLimit() const {
    const double paperHeight = out_.paperSize.height();
    double limit = paperHeight - MmToUnits(r_.Page.BottomMargin);
    // The footer's set Height is reserved, not a measured one. On A4 portrait with a 10 mm margin
    // and a footer of 40 units, the body ends at about 1122.5 - 37.8 - 40 = 1044.7.
    if (pageFooter_ && pageFooter_->Enabled) limit -= pageFooter_->Height;
    return limit;
}

double Engine::measure(TRBand* band, db::TDataSet* ds) {
    ctx_.dataSet = ds;
    double h = band->Height;
    for (int i = 0; i < band->ComponentCount(); ++i) {
        TRComponent* c = band->Components(i);
        if (!c->Enabled) continue;
        const double need = c->MeasureHeight(ctx_);
        // Only a component that outgrows its own height can stretch the band: with Top 20 and
        // Height 17, a need of 51 makes a band of 40 units 71 high. The band never gets smaller
        // than its Height.
        if (need > c->Height) h = std::max(h, c->Top + need);
    }
    return h;
}

void Engine::render(TRBand* band, db::TDataSet* ds, double y, double height) {
    ctx_.dataSet = ds;
    // The page is looked up again for each band, as adding a page may have moved the earlier ones
    // in memory.
    ctx_.page = &out_.pages.back();
    const double x = MmToUnits(r_.Page.LeftMargin);
    const QRectF area(x, y, band->Width(), height);
    // The background goes in first because items are painted in the order they are added; later it
    // would cover the band's contents.
    if (band->Color.isValid())
        ctx_.Add(ShapeItem{band->Name, area, TRShapeKind::skRectangle, 0, TRPenStyle::psClear, Qt::black, band->Color});
    // Totals whose master is this band take the record first, so a running total printed in
    // the band itself includes it; totals printed here may start again afterwards.
    for (TRCalc* c : calcs_)
        if (masterOf(c) == band) c->Accumulate(dataSetOf(band));
    for (int i = 0; i < band->ComponentCount(); ++i) {
        TRComponent* c = band->Components(i);
        if (!c->Enabled) continue;
        const double need = c->MeasureHeight(ctx_);
        c->Print(ctx_, x, y, need);
    }
    const TRFrame& f = band->Frame;
    if (f.Any()) {
        // Frame lines are added after the components and so lie on top of them.
        auto line = [&](QPointF a, QPointF b) { ctx_.Add(LineItem{band->Name, a, b, f.Width, f.Style, f.Color}); };
        if (f.DrawTop) line(area.topLeft(), area.topRight());
        if (f.DrawBottom) line(area.bottomLeft(), area.bottomRight());
        if (f.DrawLeft) line(area.topLeft(), area.bottomLeft());
        if (f.DrawRight) line(area.topRight(), area.bottomRight());
    }
    // Totals restart only after the whole band has printed. A group footer's total thus starts the
    // next group from nothing, and a disabled total is reset as well.
    for (int i = 0; i < band->ComponentCount(); ++i)
        if (auto* c = dynamic_cast<TRCalc*>(band->Components(i)); c && c->ResetAfterPrint) c->Reset();
}

// A missing or disabled band gets no event at all; one that BeforePrint refuses still gets
// AfterPrint with false.
static bool askBand(TRBand* band) {
    if (!band || !band->Enabled) return false;
    bool print = true;
    if (band->BeforePrint) band->BeforePrint(band, print);
    if (!print && band->AfterPrint) band->AfterPrint(band, false);
    return print;
}

bool Engine::printAt(TRBand* band, double y) {
    if (!askBand(band)) return false;
    const double h = measure(band, dataSetOf(band));
    render(band, dataSetOf(band), y, h);
    // Taking the larger value keeps y_ from moving up when a band is placed above the current
    // position.
    y_ = std::max(y_, y + h);
    if (band->AfterPrint) band->AfterPrint(band, true);
    return true;
}

bool Engine::printBody(TRBand* band) {
    // The band is asked before any page break, so a refused band never causes one and BeforePrint
    // runs once per occasion. The event therefore still sees the old page number when the band
    // then moves to the next page.
    if (!askBand(band)) return false;
    db::TDataSet* ds = dataSetOf(band);
    // On a page whose body is still empty the request is already met; breaking again would leave a
    // blank page.
    if (band->ForceNewPage && y_ > bodyTop_) newPage();
    double h = measure(band, ds);
    // With the limit at 1044.7, a band of 40 units at 1020 would end at 1060 and moves on. The
    // 0.01 absorbs rounding in the sums. The second condition lets a band taller than the page
    // print at the top of the body instead of leaving an empty page before it.
    if (y_ + h > bottomLimit() + 0.01 && y_ > bodyTop_) {
        newPage();
        h = measure(band, ds);  // a page number may have changed what the band shows
    }
    render(band, ds, y_, h);
    y_ += h;
    if (band->AfterPrint) band->AfterPrint(band, true);
    return true;
}

void Engine::startPage() {
    // The page exists and its number is raised before OnStartPage runs, so the event already sees
    // the new page number.
    out_.pages.emplace_back();
    ++r_.pageNumber_;
    ctx_.pageNumber = r_.pageNumber_;
    ctx_.page = &out_.pages.back();
    y_ = MmToUnits(r_.Page.TopMargin);
    if (r_.OnStartPage) r_.OnStartPage(&r_);
    if (pageHeader_ && (r_.pageNumber_ > 1 || r_.PageHeaderOnFirstPage)) printAt(pageHeader_, y_);
    if (r_.pageNumber_ == 1 && title_) printAt(title_, y_);
    if (columnHeader_) printAt(columnHeader_, y_);
    bodyTop_ = y_;
    // Open groups that ask for it show their header again on the new page.
    if (inPageBreak_) {
        // openGroups_ limits this to groups whose header has already printed; a group whose header
        // is itself causing the break is not among them.
        for (size_t i = 0; i < openGroups_ && i < groups_.size(); ++i)
            if (groups_[i]->ReprintOnNewPage) printAt(groups_[i], y_);
        // Repeated headers count as the top of the body, so a tall band that follows them does not
        // break the page once more.
        bodyTop_ = y_;
    }
}

void Engine::endPage(bool last) {
    // bottomLimit keeps the footer's room on every page, including a last page where the footer is
    // then left out.
    if (pageFooter_ && (!last || r_.PageFooterOnLastPage)) {
        // The same sum as in bottomLimit, so an enabled footer starts exactly where the body must
        // end.
        const double top = out_.paperSize.height() - MmToUnits(r_.Page.BottomMargin) - pageFooter_->Height;
        const double keep = y_;
        printAt(pageFooter_, top);
        // The footer is not part of the body, so the position that printAt moved is put back.
        y_ = keep;
    }
    if (r_.OnEndPage) r_.OnEndPage(&r_);
}

// Gives the values that decide whether two records belong to the same group. GroupValue, when set,
// replaces Expression. An Expression of "A; B" reads fields A and B, with blanks trimmed; an empty
// one gives an equal key for every record, so that group ends only with the data or with an outer
// group.
std::vector<base::Variant> Engine::groupKey(TRBand* header) const {
    if (header->GroupValue) return {header->GroupValue(header)};
    std::vector<base::Variant> key;
    if (!main_) return key;
    for (const QString& name : header->Expression.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        db::TField* f = main_->FindField(name.trimmed());
        if (!f) throw base::Exception(QStringLiteral("%1: field '%2' not found").arg(header->Name, name.trimmed()));
        key.push_back(f->Value());
    }
    return key;
}

void Engine::groupHeaders(size_t from) {
    for (size_t i = from; i < groups_.size(); ++i) {
        // While this header prints, only the outer groups count as open. If it causes a page
        // break, startPage repeats those and not this one, which would otherwise appear twice.
        openGroups_ = i;
        printBody(groups_[i]);
        openGroups_ = i + 1;
    }
}

void Engine::groupFooters(size_t from) {
    // Runs from the innermost group outwards; with three groups and from = 1 it takes 2, then 1.
    // Testing before the decrement keeps the unsigned index from passing below zero.
    for (size_t i = groups_.size(); i-- > from;) {
        if (groups_[i]->FooterBand) printBody(groups_[i]->FooterBand);
        // The group is closed only after its footer, so a page break in front of the footer still
        // repeats the group's header.
        openGroups_ = i;
    }
}

void Engine::subDetails() {
    for (TRBand* sub : subDetails_) {
        db::TDataSet* ds = sub->DataSet;
        if (!ds) {
            printBody(sub);
            continue;
        }
        if (!ds->Active()) ds->Open();
        // Each main record reads the sub-detail's data set again from its first record.
        ds->First();
        // A sub-detail without records prints neither its header nor its footer.
        if (ds->Eof()) continue;
        if (sub->HeaderBand) printBody(sub->HeaderBand);
        for (; !ds->Eof(); ds->Next()) printBody(sub);
        if (sub->FooterBand) printBody(sub->FooterBand);
    }
}

void Engine::run() {
    out_.title = r_.ReportTitle;
    out_.pageSize = r_.Page.QtPageSize();
    out_.orientation = r_.Page.Orientation == TROrientation::poLandscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait;
    out_.paperSize = r_.Page.PaperSizeUnits();

    pageHeader_ = first(TRBandType::rbPageHeader);
    pageFooter_ = first(TRBandType::rbPageFooter);
    title_ = first(TRBandType::rbTitle);
    columnHeader_ = first(TRBandType::rbColumnHeader);
    detail_ = first(TRBandType::rbDetail);
    summary_ = first(TRBandType::rbSummary);
    for (const auto& b : r_.bands_) {
        // The order in which group headers were added sets the nesting: the first one is the
        // outermost group.
        if (b->BandType == TRBandType::rbGroupHeader) groups_.push_back(b.get());
        if (b->BandType == TRBandType::rbSubDetail) {
            subDetails_.push_back(b.get());
            // This lets dataSetOf and masterOf find the sub-detail from its header or footer band,
            // which has no link of its own back to it.
            if (b->HeaderBand) subOwner_[b->HeaderBand] = b.get();
            if (b->FooterBand) subOwner_[b->FooterBand] = b.get();
        }
        for (int i = 0; i < b->ComponentCount(); ++i)
            if (auto* c = dynamic_cast<TRCalc*>(b->Components(i))) {
                // Totals keep their values between preparations, so each run must start them from
                // zero.
                c->Reset();
                calcs_.push_back(c);
            }
    }

    ctx_.report = &r_;
    ctx_.engine = this;
    ctx_.now = base::Clock::Now();
    main_ = r_.DataSet;

    bool hasRows = true;
    if (main_) {
        if (!main_->Active()) main_->Open();
        main_->First();
        hasRows = !main_->Eof();
        // Leaving before startPage gives a report with no pages at all. With PrintIfEmpty the run
        // goes on and prints the page bands and the summary, but no body records.
        if (!hasRows && !r_.PrintIfEmpty) return;
    }

    startPage();
    // Without a data set the body runs once as record 1; group headers and footers are not
    // printed.
    if (!main_) {
        ctx_.recordNumber = 1;
        r_.recordNumber_ = 1;
        if (detail_) printBody(detail_);
        subDetails();
    } else if (hasRows) {
        size_t startLevel = 0;
        for (int record = 1;; ++record) {
            ctx_.recordNumber = record;
            r_.recordNumber_ = record;
            groupHeaders(startLevel);
            if (detail_) printBody(detail_);
            subDetails();
            // The keys must be read before Next, while the cursor is still on the record just
            // printed; they are compared with the following record's keys below.
            std::vector<std::vector<base::Variant>> keys;
            for (TRBand* g : groups_) keys.push_back(groupKey(g));
            main_->Next();
            if (main_->Eof()) {
                groupFooters(0);  // the cursor stays on the last record
                break;
            }
            // The number of groups stands for "no group changed": the next groupHeaders call then
            // has nothing to print.
            startLevel = groups_.size();
            for (size_t i = 0; i < groups_.size(); ++i)
                if (groupKey(groups_[i]) != keys[i]) {
                    // The outermost changed level decides, and everything inside it ends too. From
                    // (North, A) to (South, A) the level is 0, so the inner group closes and opens
                    // again although its own key is the same.
                    startLevel = i;
                    break;
                }
            if (startLevel < groups_.size()) {
                // Footers show the last record of their group.
                main_->Prior();
                groupFooters(startLevel);
                // Back to the first record of the new group, which the next turn's group headers
                // and detail band read.
                main_->Next();
            }
        }
    }
    // The summary belongs to no record. All groups are closed by now, so a page break in front of
    // it repeats no group header.
    ctx_.recordNumber = 0;
    r_.recordNumber_ = 0;
    if (summary_) printBody(summary_);
    endPage(true);

    // The page count is final only after the last endPage, so the texts that show it are rewritten
    // here, through the page and item indexes stored earlier.
    const int count = out_.pageCount();
    for (auto& d : deferred_)
        if (auto* t = std::get_if<TextItem>(&out_.pages[d.page].items[d.item])) d.rewrite(*t, count);
}

const PreparedReport& TReport::Prepare() {
    auto out = std::make_shared<PreparedReport>();
    // The pointer is replaced and the old pages are not emptied, so whoever still holds
    // PreparedPages() from an earlier run keeps them intact.
    prepared_ = std::make_shared<PreparedReport>();  // a failed preparation leaves no pages
    pageNumber_ = 0;
    recordNumber_ = 0;
    bool print = true;
    // The event runs before DataSet is read below, so it can still choose the data set. If it
    // refuses, the empty result is published.
    if (BeforePrint) BeforePrint(this, print);
    if (print) {
        // The caller's position is kept, and controls bound to the data set do not follow
        // the report through the records.
        db::TDataSet* ds = DataSet;
        const bool active = ds && ds->Active();
        // Only a data set that was already open has a position to return to; one that run() opens
        // stays open afterwards.
        const db::TBookmark mark = active ? ds->GetBookmark() : 0;
        if (ds) ds->DisableControls();
        struct Restore {
            db::TDataSet* ds;
            bool active;
            db::TBookmark mark;
            // As a destructor this also runs when an event or component throws, so every
            // DisableControls gets its EnableControls.
            ~Restore() {
                if (!ds) return;
                // An exception leaving a destructor while another is in flight would end the
                // program, so a failed move is swallowed.
                try {
                    if (active && mark && ds->Active() && ds->BookmarkValid(mark)) ds->GotoBookmark(mark);
                } catch (const base::Exception&) {
                    // The row went away while printing: the cursor stays where the report left it.
                }
                // Enabled after the cursor is back, so bound controls do not see the report's last
                // position first.
                ds->EnableControls();
            }
        } restore{ds, active, mark};
        Engine engine(*this, *out);
        engine.run();
    }
    pageNumber_ = 0;
    // The pages are published only once the layout has finished; an exception above leaves the
    // empty report set at the start.
    prepared_ = std::move(out);
    return *prepared_;
}

}  // namespace report
