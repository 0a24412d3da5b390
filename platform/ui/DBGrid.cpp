#include "platform/ui/DBGrid.h"

#include "platform/base/Format.h"
#include "platform/ui/Application.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <utility>

namespace ui {

using base::Variant;
using db::TFieldType;

// ------------------------------------------------------------------ model

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(TDBGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    void reset() {
        beginResetModel();
        visible_ = grid_->visibleColumns();
        shown_ = grid_->RowCount();
        endResetModel();
    }
    void rowChanged(int row) {
        if (row >= 0 && row < rowCount()) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    // The grid's rows change inside `change`; the view hears of one row coming or going.
    template <class F>
    void insertRow(int row, F&& change) {
        showAppended();
        beginInsertRows(QModelIndex(), row, row);
        change();
        ++shown_;
        endInsertRows();
    }
    template <class F>
    void removeRow(int row, F&& change) {
        showAppended();
        beginRemoveRows(QModelIndex(), row, row);
        change();
        --shown_;
        endRemoveRows();
    }
    // Rows appended at the end reach the view together, once: telling it row by row costs
    // more than the appends themselves in a loop that fills a grid.
    void showAppended() {
        if (shown_ >= grid_->RowCount()) return;
        beginInsertRows(QModelIndex(), shown_, grid_->RowCount() - 1);
        shown_ = grid_->RowCount();
        endInsertRows();
    }
    int shown() const { return shown_; }
    TColumn* column(int section) const {
        return section >= 0 && section < int(visible_.size()) ? grid_->Columns(visible_[section]) : nullptr;
    }
    int section(const TColumn* c) const {
        for (size_t i = 0; i < visible_.size(); ++i)
            if (grid_->Columns(visible_[i]) == c) return int(i);
        return -1;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : shown_;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(visible_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        TColumn* c = column(index.column());
        if (!c || index.row() >= shown_) return {};
        Variant v = grid_->RowValue(index.row(), c->FieldName);
        switch (role) {
        case Qt::DisplayRole:
            return c->CheckBox ? QVariant() : grid_->formatValue(c, v);
        case Qt::EditRole:
            return v.toString();
        case Qt::CheckStateRole:
            if (!c->CheckBox) return {};
            return isChecked(c, v) ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole: {
            TAlignment a = c->Alignment;
            if (!c->AlignmentSet) {
                db::TField* f = c->Field();
                a = f && (f->DataType() == TFieldType::ftFloat || f->DataType() == TFieldType::ftInteger) ? taRightJustify : taLeftJustify;
            }
            Qt::Alignment h = a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
            // an expanded row keeps its own texts on its first line, above its detail
            return QVariant::fromValue(h | (grid_->Expanded(index.row()) ? Qt::AlignTop : Qt::AlignVCenter));
        }
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            if (!grid_->OnGetCellStyle) return {};
            QColor bg, fg;
            TGridRow row;
            row.grid_ = grid_;
            row.Index = index.row();
            row.Current = grid_->view_->currentIndex().row() == index.row();
            row.Selected = grid_->view_->selectionModel() && grid_->view_->selectionModel()->isRowSelected(index.row(), QModelIndex());
            try {
                grid_->OnGetCellStyle(row, c, bg, fg);
            } catch (...) {
                // Painting goes on in the default colours; the error is reported after it.
                grid_->cellStyleFailed(std::current_exception());
                return {};
            }
            QColor chosen = role == Qt::BackgroundRole ? bg : fg;
            return chosen.isValid() ? QVariant(chosen) : QVariant();
        }
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
        TColumn* c = column(section);
        if (!c) return {};
        if (!c->Caption.isEmpty()) {
            // a carriage return (alone or before a line feed) starts the caption's second line
            QString t = c->Caption;
            t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            return t;
        }
        db::TField* f = c->Field();
        return f ? (f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel) : c->FieldName;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        TColumn* c = column(index.column());
        db::TField* f = c ? c->Field() : nullptr;
        bool editable = c && f && !grid_->ReadOnly() && !c->ReadOnly && !f->ReadOnly;
        if (editable) fl |= c->CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
        return fl;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        TColumn* c = column(index.column());
        db::TDataSet* ds = grid_->DataSet();
        if (!c || !ds || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
        bool ok = Dispatch(grid_, [&] {
            if (ds->RecNo() != index.row() + 1) ds->SetRecNo(index.row() + 1);
            db::TField* f = ds->FieldByName(c->FieldName);
            if (role == Qt::CheckStateRole && c->CheckBox) {
                const Variant antes = f->Value();
                ds->Edit();
                bool checked = value.toInt() == Qt::Checked;
                try {
                    if (f->DataType() == TFieldType::ftBoolean) f->SetAsBoolean(checked);
                    else f->SetAsString((checked ? c->ValueChecked : c->ValueUnchecked).split(QLatin1Char(';')).first());
                    ds->Post();
                } catch (...) {
                    ds->Cancel();
                    throw;
                }
                if (!c->OnChange) return;
                try {
                    c->OnChange(c);
                } catch (...) {
                    // The handler refused the tick: the former value comes back (unless the
                    // handler already put it back) and the refusal goes on.
                    if (ds->Active() && !ds->IsEmpty() && f->Value() != antes) {
                        ds->Edit();
                        f->SetValue(antes);
                        ds->Post();
                    }
                    throw;
                }
            } else if (role == Qt::EditRole) {
                Variant typed = Variant::FromText(value.toString());
                if (c->OnValidate) {
                    QString errorText;
                    bool error = false;
                    c->OnValidate(c, typed, errorText, error);
                    if (error)
                        throw base::Exception(errorText.isEmpty() ? QStringLiteral("Valor inválido.") : errorText);
                }
                const QString t = typed.isNull() ? QString() : typed.toString();
                ds->Edit();
                if (t.isEmpty() && f->DataType() != TFieldType::ftString && f->DataType() != TFieldType::ftMemo) f->Clear();
                else f->SetAsString(t);
                if (grid_->ImmediatePost) ds->Post();
            }
        });
        grid_->patchCurrentRow();
        return ok;
    }

    static bool isChecked(const TColumn* c, const Variant& v) {
        if (v.isNull()) return false;
        if (v.type() == Variant::Type::Boolean) return v.rawBool();
        for (const QString& s : c->ValueChecked.split(QLatin1Char(';')))
            if (s.compare(v.toString(), Qt::CaseInsensitive) == 0) return true;
        return false;
    }

private:
    TDBGrid* grid_;
    std::vector<int> visible_;
    int shown_ = 0;  // rows the view knows of: the grid's, but for appended ones not yet shown
};

// The view with the detail level drawn over the lower part of each expanded row.
// A fixed band's view (`main` set) lies over the main view's viewport at its left or right
// edge and shares its model and selection; it draws the detail level as the main view does at
// that place, so an expanded row looks the same across the edge.
class GridView : public QTableView {
public:
    GridView(TDBGrid* grid, QTableView* main = nullptr)
        : QTableView(main ? static_cast<QWidget*>(main) : grid), grid_(grid), main_(main) {}

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override {
        QTableView::scrollTo(index, hint);
        if (main_ || !index.isValid()) return;
        // a scrolling cell is brought out from under the fixed bands
        const int left = grid_->fixedWidth(fkLeft), right = viewport()->width() - grid_->fixedWidth(fkRight);
        if (grid_->sectionFixed(index.column()) != fkNone) return;
        const QRect r = visualRect(index);
        QScrollBar* h = horizontalScrollBar();
        if (r.left() < left) h->setValue(h->value() - (left - r.left()));
        else if (r.right() > right && r.width() <= right - left) h->setValue(h->value() + (r.right() - right));
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QTableView::paintEvent(e);
        if (!grid_->detail_ || grid_->expanded_.isEmpty()) return;
        QPainter p(viewport());
        if (main_) p.translate(-(geometry().x() - main_->viewport()->geometry().x()), 0);
        grid_->paintDetails(p);
    }
    void resizeEvent(QResizeEvent* e) override {
        QTableView::resizeEvent(e);
        if (main_) return;
        if (grid_->autoWidth_) grid_->applyWidths();
        grid_->layoutFixed();
    }

private:
    TDBGrid* grid_;
    QTableView* main_;
};

// The mouse over the rows and leaving them, for the grid's OnMouseMove and OnMouseLeave.
class GridHover : public QObject {
public:
    GridHover(TDBGrid* grid, QObject* parent) : QObject(parent), grid_(grid) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove && grid_->OnMouseMove) {
            const auto* m = static_cast<QMouseEvent*>(e);
            const QModelIndex at = grid_->view_->indexAt(m->position().toPoint());
            const auto vis = grid_->visibleColumns();
            TColumn* c = at.isValid() && at.column() < int(vis.size()) ? grid_->Columns(vis[size_t(at.column())]) : nullptr;
            const int row = at.isValid() ? at.row() : -1;
            const QPoint global = m->globalPosition().toPoint();
            Dispatch(grid_, [&] { grid_->OnMouseMove(row, c, global); });
        } else if (e->type() == QEvent::Leave && grid_->OnMouseLeave) {
            Dispatch(grid_, [&] { grid_->OnMouseLeave(grid_); });
        }
        return false;
    }

private:
    TDBGrid* grid_;
};

// Cells of an expanded row are drawn on its first line; the detail takes the rest.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(TDBGrid* grid, QTableView* view) : QStyledItemDelegate(view), grid_(grid), view_(view) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!grid_->Expanded(index.row())) return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem first = option;
        first.rect.setHeight(view_->verticalHeader()->defaultSectionSize());
        QStyledItemDelegate::paint(painter, first, index);
    }

private:
    TDBGrid* grid_;
    QTableView* view_;
};

// The band captions above the titles and the footer below the rows: one cell per column
// (footer) or per run of columns of one band, at the header's section positions.
class GridStrip : public QWidget {
public:
    GridStrip(TDBGrid* grid, bool footer) : QWidget(grid), grid_(grid), footer_(footer) {
        setFixedHeight(fontMetrics().height() + 6);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ToQColor(clBtnFace));
        QHeaderView* h = grid_->view_->horizontalHeader();
        int offset = grid_->view_->verticalHeader()->isVisible() ? grid_->view_->verticalHeader()->width() : 0;
        offset += grid_->view_->frameWidth();
        auto vis = grid_->visibleColumns();
        p.setPen(ToQColor(clBtnShadow));
        // the scrolling sections first, then the fixed ones over them
        for (const bool fixed : {false, true}) {
            if (footer_) {
                for (size_t s = 0; s < vis.size(); ++s) {
                    TColumn* c = grid_->Columns(vis[s]);
                    if ((grid_->sectionFixed(int(s)) != fkNone) != fixed) continue;
                    QRect r(offset + grid_->stripX(int(s)), 1, h->sectionSize(int(s)), height() - 2);
                    if (fixed) p.fillRect(r, ToQColor(clBtnFace));
                    if (c->Summary == skNone) continue;
                    p.setPen(ToQColor(clBtnShadow));
                    p.drawRect(r.adjusted(0, 0, -1, -1));
                    p.setPen(ToQColor(clWindowText));
                    p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, grid_->FooterText(vis[s]));
                }
                continue;
            }
            size_t s = 0;
            while (s < vis.size()) {
                int band = grid_->Columns(vis[s])->Band;
                size_t e = s;
                int width = 0;
                while (e < vis.size() && grid_->Columns(vis[e])->Band == band) width += h->sectionSize(int(e++));
                if ((grid_->sectionFixed(int(s)) != fkNone) == fixed) {
                    QRect r(offset + grid_->stripX(int(s)), 0, width, height());
                    if (fixed) p.fillRect(r, ToQColor(clBtnFace));
                    p.setPen(ToQColor(clBtnShadow));
                    p.drawRect(r.adjusted(0, 0, -1, -1));
                    if (band >= 0 && band < grid_->BandCount()) {
                        p.setPen(ToQColor(clWindowText));
                        p.drawText(r, Qt::AlignCenter, grid_->BandCaption(band));
                    }
                }
                s = e;
            }
        }
    }

private:
    TDBGrid* grid_;
    bool footer_;
};

// ------------------------------------------------------------------ columns and rows

int TColumn::Index() const {
    for (int i = 0; i < grid_->ColumnCount(); ++i)
        if (grid_->Columns(i) == this) return i;
    return -1;
}

db::TField* TColumn::Field() const {
    db::TDataSet* ds = grid_ ? grid_->DataSet() : nullptr;
    return ds && ds->Active() ? ds->FindField(FieldName) : nullptr;
}

Variant TGridRow::Value(const QString& fieldName) const { return grid_->RowValue(Index, fieldName); }

// ------------------------------------------------------------------ grid

TDBGrid::TDBGrid(QWidget* parent, const QString& name)
    : TWinControlT(parent, name, clWindow), link_([this] { dataChanged(); }, [this] { stateChanged(); }) {
    link_.SetOnRowChange([this](db::TDataSource::TRowChange change, int recNo, db::TBookmark bookmark) {
        rowCameOrWent(change, recNo, bookmark);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bandBar_ = new GridStrip(this, false);
    view_ = new GridView(this);
    view_->setItemDelegate(new GridDelegate(this, view_));
    footer_ = new GridStrip(this, true);
    layout->addWidget(bandBar_);
    layout->addWidget(view_, 1);
    layout->addWidget(footer_);
    bandBar_->hide();
    footer_->hide();
    model_ = new GridModel(this);
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->horizontalHeader()->setSectionsClickable(true);
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setFocusProxy(view_);
    setFocusPolicy(Qt::StrongFocus);

    QObject::connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        TColumn* c = model_->column(section);
        if (c && OnTitleClick) Dispatch(this, [this, c] { OnTitleClick(c); });
    });
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                     [this](const QModelIndex& now) { viewRowChanged(now.row()); });
    view_->viewport()->setMouseTracking(true);
    view_->viewport()->installEventFilter(new GridHover(this, view_->viewport()));
    QObject::connect(view_, &QTableView::doubleClicked, this, [this] {
        if (OnDblClick) Dispatch(this, [this] { OnDblClick(this); });
    });
    QObject::connect(view_->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) {
        if (detail_) SetExpanded(row, !Expanded(row));
    });
    view_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view_->horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
                     [this](const QPoint& at) { headerMenu(at); });
    auto repaintStrips = [this] { updateStrips(); };
    QObject::connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, repaintStrips);
    QObject::connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaintStrips);
    QObject::connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (fixedLeft_ || fixedRight_) layoutFixed();
    });
}

TDBGrid::~TDBGrid() = default;

TColumn* TDBGrid::AddColumn(const QString& fieldName, const QString& caption, int width) {
    auto c = std::make_unique<TColumn>();
    c->FieldName = fieldName;
    c->Caption = caption;
    c->Width = width;
    c->grid_ = this;
    columns_.push_back(std::move(c));
    LayoutChanged();
    return columns_.back().get();
}

TColumn* TDBGrid::ColumnByFieldName(const QString& fieldName) const {
    for (const auto& c : columns_)
        if (c->FieldName.compare(fieldName, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

int TDBGrid::AddBand(const QString& caption) {
    bands_ << caption;
    bandInfo_.emplace_back();
    LayoutChanged();
    return int(bands_.size()) - 1;
}

void TDBGrid::SetBandFixedKind(int band, TBandFixedKind kind) {
    if (band < 0 || band >= BandCount()) return;
    bandInfo_[size_t(band)].fixed = kind;
    LayoutChanged();
}

TBandFixedKind TDBGrid::BandFixedKind(int band) const {
    return band >= 0 && band < BandCount() ? bandInfo_[size_t(band)].fixed : fkNone;
}

void TDBGrid::SetBandVisible(int band, bool visible) {
    if (band < 0 || band >= BandCount() || bandInfo_[size_t(band)].visible == visible) return;
    bandInfo_[size_t(band)].visible = visible;
    LayoutChanged();
}

bool TDBGrid::BandVisible(int band) const { return band < 0 || band >= BandCount() || bandInfo_[size_t(band)].visible; }

void TDBGrid::SetBandWidth(int band, int width) {
    if (band >= 0 && band < BandCount()) bandInfo_[size_t(band)].width = width;
}

int TDBGrid::BandWidth(int band) const { return band >= 0 && band < BandCount() ? bandInfo_[size_t(band)].width : 0; }

void TDBGrid::SetHeaderHeight(int height) {
    headerHeight_ = height;
    forEachView([height](QTableView* v) {
        // a caption that does not fit its column goes on to the title's next line
        v->horizontalHeader()->setDefaultAlignment(
            Qt::Alignment(QFlag(int(v->horizontalHeader()->defaultAlignment().toInt()) | int(Qt::TextWordWrap))));
        if (height > 0) {
            v->horizontalHeader()->setFixedHeight(height);
        } else {
            v->horizontalHeader()->setMinimumHeight(0);
            v->horizontalHeader()->setMaximumHeight(QWIDGETSIZE_MAX);
        }
    });
    layoutFixed();
}

int TDBGrid::ColumnSection(const TColumn* column) const { return model_->section(column); }

void TDBGrid::SetAutoWidth(bool on) {
    autoWidth_ = on;
    applyWidths();
    layoutFixed();
}

// The columns' own widths, or with automatic width those widths scaled to fill the view.
void TDBGrid::applyWidths() {
    const auto vis = visibleColumns();
    int total = 0;
    for (int c : vis) total += columns_[size_t(c)]->Width;
    const int room = view_->viewport()->width();
    const bool escala = autoWidth_ && total > 0 && room > 0;
    int usado = 0;
    for (size_t s = 0; s < vis.size(); ++s) {
        int w = columns_[size_t(vis[s])]->Width;
        if (escala) w = s + 1 == vis.size() ? std::max(1, room - usado) : std::max(1, w * room / total);
        usado += w;
        view_->setColumnWidth(int(s), w);
    }
}

QTableView* TDBGrid::FixedView(TBandFixedKind side) const {
    return side == fkLeft ? fixedLeft_ : side == fkRight ? fixedRight_ : nullptr;
}

// Shown columns: those of a fixed left band first, then the scrolling ones, then those of a
// fixed right band, each in their own order; a hidden band hides its columns.
std::vector<int> TDBGrid::visibleColumns() const {
    std::vector<int> v;
    for (const TBandFixedKind kind : {fkLeft, fkNone, fkRight})
        for (size_t i = 0; i < columns_.size(); ++i)
            if (columns_[i]->Visible && BandVisible(columns_[i]->Band) && BandFixedKind(columns_[i]->Band) == kind)
                v.push_back(int(i));
    return v;
}

TBandFixedKind TDBGrid::sectionFixed(int section) const {
    TColumn* c = model_->column(section);
    return c ? BandFixedKind(c->Band) : fkNone;
}

int TDBGrid::fixedWidth(TBandFixedKind side) const {
    int w = 0;
    for (int s = 0; s < model_->columnCount(); ++s)
        if (sectionFixed(s) == side) w += view_->horizontalHeader()->sectionSize(s);
    return w;
}

int TDBGrid::stripX(int section) const {
    QHeaderView* h = view_->horizontalHeader();
    switch (sectionFixed(section)) {
    case fkLeft:
        return h->sectionPosition(section);
    case fkRight: {
        int after = 0;  // the fixed right sections from this one to the end
        for (int s = section; s < model_->columnCount(); ++s) after += h->sectionSize(s);
        return std::min(view_->viewport()->width(), h->length()) - after;
    }
    case fkNone:
        break;
    }
    return h->sectionViewportPosition(section);
}

// The fixed views show only their side's sections and lie over the main viewport's edges,
// from the header's top to the viewport's bottom; they scroll vertically with it.
void TDBGrid::layoutFixed() {
    if (!model_) return;
    bool any[3] = {false, false, false};
    for (int b = 0; b < BandCount(); ++b) any[bandInfo_[size_t(b)].fixed] = true;
    for (const TBandFixedKind side : {fkLeft, fkRight}) {
        QTableView*& v = side == fkLeft ? fixedLeft_ : fixedRight_;
        if (!any[side]) {
            if (v) v->hide();
            continue;
        }
        if (!v) {
            v = new GridView(this, view_);
            v->setObjectName(Name() + (side == fkLeft ? QStringLiteral("_FixedLeft") : QStringLiteral("_FixedRight")));
            v->setModel(model_);
            v->setSelectionModel(view_->selectionModel());
            v->setItemDelegate(new GridDelegate(this, v));
            v->setSelectionBehavior(view_->selectionBehavior());
            v->setSelectionMode(view_->selectionMode());
            v->setEditTriggers(view_->editTriggers());
            v->verticalHeader()->hide();
            v->verticalHeader()->setDefaultSectionSize(view_->verticalHeader()->defaultSectionSize());
            v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            v->setFrameShape(QFrame::NoFrame);
            v->setFocusPolicy(Qt::NoFocus);
            v->horizontalHeader()->setSectionsClickable(true);
            QObject::connect(v->verticalScrollBar(), &QScrollBar::valueChanged, view_->verticalScrollBar(),
                             &QScrollBar::setValue);
            QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, v->verticalScrollBar(),
                             &QScrollBar::setValue);
            QObject::connect(v->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
                TColumn* c = model_->column(section);
                if (c && OnTitleClick) Dispatch(this, [this, c] { OnTitleClick(c); });
            });
            QObject::connect(v, &QTableView::doubleClicked, this, [this] {
                if (OnDblClick) Dispatch(this, [this] { OnDblClick(this); });
            });
            if (headerHeight_ > 0) v->horizontalHeader()->setFixedHeight(headerHeight_);
            v->horizontalHeader()->setDefaultAlignment(view_->horizontalHeader()->defaultAlignment());
        }
        int width = 0;
        for (int s = 0; s < model_->columnCount(); ++s) {
            const bool mine = sectionFixed(s) == side;
            v->setColumnHidden(s, !mine);
            if (mine) {
                v->setColumnWidth(s, view_->columnWidth(s));
                width += view_->columnWidth(s);
            }
        }
        v->horizontalHeader()->setFixedHeight(view_->horizontalHeader()->height());
        const QRect port = view_->viewport()->geometry();
        const int room = std::min(port.width(), view_->horizontalHeader()->length());
        const int x = side == fkLeft ? port.x() : port.x() + room - width;
        v->setGeometry(x, view_->frameWidth(), width, port.bottom() - view_->frameWidth() + 1);
        v->verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
        v->setVisible(width > 0);
        v->raise();
    }
    if (fixedLeft_ || fixedRight_) view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

// The fixed views' rows as tall and as hidden as the main view's (expanded rows, a filter).
void TDBGrid::syncFixedRows() {
    if (!fixedLeft_ && !fixedRight_) return;
    for (QTableView* v : {fixedLeft_, fixedRight_}) {
        if (!v) continue;
        QHeaderView* h = v->verticalHeader();
        h->setUpdatesEnabled(false);
        for (int r = 0; r < model_->shown(); ++r) {
            if (h->sectionSize(r) != view_->rowHeight(r)) h->resizeSection(r, view_->rowHeight(r));
            if (v->isRowHidden(r) != view_->isRowHidden(r)) v->setRowHidden(r, view_->isRowHidden(r));
        }
        h->setUpdatesEnabled(true);
        v->verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
    }
}

void TDBGrid::LayoutChanged() {
    int selected = SelectedIndex();
    // A column or footer over a field the rows do not keep yet: read them again.
    db::TDataSet* ds = DataSet();
    if (ds && ds->Active() && ds->State() == db::TDataSetState::dsBrowse) {
        const std::vector<int> antes = slotFields_;
        mapFields();
        if (slotFields_ != antes) rows_ = ReadRows(ds, slotFields_);
    }
    model_->reset();
    auto vis = visibleColumns();
    applyWidths();
    layoutFixed();
    bool anySummary = false, anyBand = !bands_.isEmpty();
    for (const auto& c : columns_) anySummary |= c->Summary != skNone;
    footer_->setVisible(anySummary);
    bandBar_->setVisible(anyBand);
    syncCurrentRow();
    if (selected >= 0) SetSelectedIndex(selected);
    updateStrips();
}

void TDBGrid::SetReadOnly(bool ro) {
    readOnly_ = ro;
    model_->reset();
    layoutFixed();
    syncCurrentRow();
}

void TDBGrid::SetMultiSelect(bool multi) {
    multiSelect_ = multi;
    view_->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

int TDBGrid::SelectedIndex() const {
    QModelIndex i = view_->currentIndex();
    return i.isValid() ? i.column() : (model_->columnCount() > 0 ? 0 : -1);
}

void TDBGrid::SetSelectedIndex(int index) {
    showAllRows();
    int row = std::max(0, view_->currentIndex().row());
    if (index < 0 || index >= model_->columnCount() || row >= model_->rowCount()) return;
    syncing_ = true;
    view_->selectionModel()->setCurrentIndex(model_->index(row, index), QItemSelectionModel::NoUpdate);
    syncing_ = false;
}

TColumn* TDBGrid::SelectedColumn() const { return model_->column(SelectedIndex()); }

std::vector<db::TBookmark> TDBGrid::SelectedRows() const {
    std::vector<db::TBookmark> out;
    for (const QModelIndex& i : view_->selectionModel()->selectedRows())
        if (i.row() < RowCount()) out.push_back(rows_.bookmarks[i.row()]);
    std::sort(out.begin(), out.end());
    return out;
}

void TDBGrid::SelectAll() {
    showAllRows();
    view_->selectAll();
}
void TDBGrid::ClearSelection() { view_->clearSelection(); }

Variant TDBGrid::RowValue(int row, const QString& fieldName) const {
    db::TDataSet* ds = DataSet();
    if (!ds || row < 0 || row >= RowCount()) return {};
    db::TField* f = ds->FindField(fieldName);
    if (!f) return {};
    if (!supplied_.empty()) {
        const auto s = supplied_.find({rows_.bookmarks[size_t(row)], f->Index()});
        if (s != supplied_.end()) return s->second;
    }
    const int slot = f->Index() < int(slotOf_.size()) ? slotOf_[size_t(f->Index())] : -1;
    if (slot >= 0 && slot < int(rows_.values[row].size())) return rows_.values[row][size_t(slot)];
    // A field no column shows: read from the data set while the row is the same record.
    if (ds->Active() && ds->RowBookmark(row + 1) == rows_.bookmarks[size_t(row)]) return ds->RowValue(row + 1, f->Index());
    return {};
}

void TDBGrid::mapFields() {
    db::TDataSet* ds = DataSet();
    slotFields_.clear();
    slotOf_.assign(ds ? size_t(ds->FieldCount()) : 0, -1);
    if (!ds) return;
    auto keep = [&](const QString& name) {
        db::TField* f = name.isEmpty() ? nullptr : ds->FindField(name);
        if (!f || slotOf_[size_t(f->Index())] >= 0) return;
        slotOf_[size_t(f->Index())] = int(slotFields_.size());
        slotFields_.push_back(f->Index());
    };
    for (const auto& c : columns_) {
        keep(c->FieldName);
        keep(c->SummaryField);
    }
}

QString TDBGrid::formatValue(const TColumn* c, const Variant& v) const {
    if (v.isNull()) return {};
    db::TField* f = c->Field();
    QString fmt = c->DisplayFormat.isEmpty() && f ? f->DisplayFormat : c->DisplayFormat;
    TFieldType type = f ? f->DataType() : TFieldType::ftString;
    // A number a screen supplies for a text column takes the column's number format.
    if ((v.type() == Variant::Type::Float || v.type() == Variant::Type::Integer) && !c->DisplayFormat.isEmpty() &&
        (type == TFieldType::ftString || type == TFieldType::ftUnknown))
        return base::FormatFloat(c->DisplayFormat, v.toFloat());
    switch (type) {
    case TFieldType::ftFloat:
    case TFieldType::ftInteger:
        return fmt.isEmpty() ? v.toString() : base::FormatFloat(fmt, v.toFloat());
    case TFieldType::ftDate:
        return base::FormatDateTime(fmt.isEmpty() ? QStringLiteral("dd/mm/yyyy") : fmt, v.toDate());
    case TFieldType::ftDateTime:
        return fmt.isEmpty() ? base::DateTimeToStr(v.toDate()) : base::FormatDateTime(fmt, v.toDate());
    default:
        return v.toString();
    }
}

QString TDBGrid::CellText(int row, int column) const {
    TColumn* c = Columns(column);
    return formatValue(c, RowValue(row, c->FieldName));
}

QString TDBGrid::FooterText(int column) const {
    TColumn* c = Columns(column);
    if (c->Summary == skNone) return {};
    double total = 0, minV = 0, maxV = 0;
    int count = 0;
    for (int r = 0; r < RowCount(); ++r) {
        if (!RowShown(r)) continue;
        Variant v = RowValue(r, c->SummaryField.isEmpty() ? c->FieldName : c->SummaryField);
        if (v.isNull()) continue;
        double x = c->Summary == skCount ? 0 : v.toFloat();
        if (count == 0) minV = maxV = x;
        minV = std::min(minV, x);
        maxV = std::max(maxV, x);
        total += x;
        ++count;
    }
    // the least, greatest or mean of no value is nothing
    if (count == 0 && (c->Summary == skMin || c->Summary == skMax || c->Summary == skAverage)) return {};
    double value = 0;
    switch (c->Summary) {
    case skSum: value = total; break;
    case skCount: value = count; break;
    case skMin: value = minV; break;
    case skMax: value = maxV; break;
    case skAverage: value = count ? total / count : 0; break;
    case skNone: break;
    }
    return c->SummaryFormat.isEmpty() ? base::FloatToStr(value) : base::FormatFloat(c->SummaryFormat, value);
}

void TDBGrid::updateStrips() {
    applyFilter();
    bandBar_->update();
    footer_->update();
}

// ------------------------------------------------------------------ detail level

void TDBGrid::SetDetail(db::TDataSet* detail, const QString& masterKey, const QString& detailKey,
                        std::vector<TDetailColumn> columns) {
    detail_ = detail;
    masterKey_ = masterKey;
    detailKey_ = detailKey;
    detailColumns_ = std::move(columns);
    detailIndexCount_ = -1;
    expanded_.clear();
    layoutExpanded();
}

const std::vector<int>& TDBGrid::detailRows(int row) const {
    static const std::vector<int> none;
    if (!detail_ || !detail_->Active() || row < 0 || row >= RowCount()) return none;
    db::TField* key = detail_->FindField(detailKey_);
    if (!key) return none;
    // Rebuilt when the detail holds other records (record bookmarks are never reused).
    const int n = detail_->RecordCount();
    const std::array<db::TBookmark, 2> marca{detail_->RowBookmark(1), detail_->RowBookmark(n)};
    if (detailIndexCount_ != n || detailIndexMarks_ != marca) {
        detailIndexMarks_ = marca;
        // one pass over the detail's rows, then a look-up per master row
        detailIndex_.clear();
        for (int r = 1, n = detail_->RecordCount(); r <= n; ++r)
            detailIndex_[detail_->RowValue(r, key->Index()).toString()].push_back(r);
        detailIndexCount_ = detail_->RecordCount();
    }
    const auto it = detailIndex_.find(RowValue(row, masterKey_).toString());
    return it == detailIndex_.end() ? none : it->second;
}

int TDBGrid::DetailRowCount(int row) const { return int(detailRows(row).size()); }

QString TDBGrid::DetailCellText(int row, int detailRow, int column) const {
    const std::vector<int>& rows = detailRows(row);
    if (detailRow < 0 || detailRow >= int(rows.size()) || column < 0 || column >= int(detailColumns_.size())) return {};
    const TDetailColumn& c = detailColumns_[size_t(column)];
    db::TField* f = detail_->FindField(c.FieldName);
    if (!f) return {};
    const Variant v = detail_->RowValue(rows[size_t(detailRow)], f->Index());
    if (v.isNull()) return {};
    if (!c.DisplayFormat.isEmpty() && (f->DataType() == TFieldType::ftFloat || f->DataType() == TFieldType::ftInteger))
        return base::FormatFloat(c.DisplayFormat, v.toFloat());
    return v.toString();
}

QString TDBGrid::DetailFooterText(int row, int column) const {
    if (column < 0 || column >= int(detailColumns_.size()) || !detailColumns_[size_t(column)].Sum) return {};
    const TDetailColumn& c = detailColumns_[size_t(column)];
    db::TField* f = detail_ ? detail_->FindField(c.FieldName) : nullptr;
    if (!f) return {};
    double total = 0;
    for (int r : detailRows(row)) total += detail_->RowValue(r, f->Index()).toFloat();
    return c.DisplayFormat.isEmpty() ? base::FloatToStr(total) : base::FormatFloat(c.DisplayFormat, total);
}

int TDBGrid::detailLines(int row) const {
    bool footer = false;
    for (const TDetailColumn& c : detailColumns_) footer |= c.Sum;
    return 1 + DetailRowCount(row) + (footer ? 1 : 0);
}

bool TDBGrid::Expanded(int row) const {
    return !expanded_.isEmpty() && row >= 0 && row < RowCount() && expanded_.contains(rows_.bookmarks[size_t(row)]);
}

void TDBGrid::SetExpanded(int row, bool expanded) {
    if (!detail_ || row < 0 || row >= RowCount() || Expanded(row) == expanded) return;
    if (expanded) expanded_.insert(rows_.bookmarks[size_t(row)]);
    else expanded_.remove(rows_.bookmarks[size_t(row)]);
    model_->showAppended();
    const int linha = view_->verticalHeader()->defaultSectionSize();
    forEachView([&](QTableView* v) { v->verticalHeader()->resizeSection(row, expanded ? linha * (1 + detailLines(row)) + 4 : linha); });
    model_->rowChanged(row);
}

void TDBGrid::ExpandAll(bool expanded) {
    detailIndexCount_ = -1;  // the detail may hold other rows since the last look
    if (!expanded) {
        expanded_.clear();
    } else if (detail_) {
        for (db::TBookmark b : rows_.bookmarks) expanded_.insert(b);
    }
    layoutExpanded();
    view_->viewport()->update();
}

void TDBGrid::layoutExpanded() {
    QHeaderView* h = view_->verticalHeader();
    const int linha = h->defaultSectionSize();
    model_->showAppended();
    // With its updates off the header does not place every resized section on the screen (a
    // walk over all sections per resize): the rows are laid out once, at the end.
    h->setUpdatesEnabled(false);
    for (int r = 0; r < model_->shown(); ++r) {
        const bool e = Expanded(r);
        const int altura = e ? linha * (1 + detailLines(r)) + 4 : linha;
        if (h->sectionSize(r) != altura) h->resizeSection(r, altura);
    }
    h->setUpdatesEnabled(true);
    view_->viewport()->update();
    syncFixedRows();
}

void TDBGrid::paintDetails(QPainter& p) {
    const int linha = view_->verticalHeader()->defaultSectionSize();
    const int first = std::max(0, view_->rowAt(0));
    int last = view_->rowAt(view_->viewport()->height() - 1);
    if (last < 0) last = model_->shown() - 1;
    const int indent = 24;
    QFont bold = p.font();
    bold.setBold(true);
    for (int r = first; r <= last; ++r) {
        if (!Expanded(r) || view_->isRowHidden(r)) continue;
        const int top = view_->rowViewportPosition(r) + linha;
        const int width = view_->viewport()->width();
        const int rows = DetailRowCount(r);
        p.fillRect(QRect(0, top, width, linha * detailLines(r) + 4), Qt::white);
        int x = indent - view_->horizontalScrollBar()->value();
        for (size_t c = 0; c < detailColumns_.size(); ++c) {
            const TDetailColumn& col = detailColumns_[c];
            const QRect title(x, top, col.Width, linha);
            p.fillRect(title, QColor(230, 230, 230));
            p.setPen(QColor(160, 160, 160));
            p.drawRect(title.adjusted(0, 0, -1, -1));
            p.setPen(Qt::black);
            p.setFont(bold);
            p.drawText(title.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, col.Caption);
            p.setFont(view_->font());
            db::TField* f = detail_->FindField(col.FieldName);
            const bool numero = f && (f->DataType() == TFieldType::ftFloat || f->DataType() == TFieldType::ftInteger);
            for (int d = 0; d < rows; ++d) {
                const QRect cell(x, top + linha * (1 + d), col.Width, linha);
                p.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft),
                           DetailCellText(r, d, int(c)));
            }
            if (col.Sum) {
                const QRect soma(x, top + linha * (1 + rows), col.Width, linha);
                p.setFont(bold);
                p.drawText(soma.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight, DetailFooterText(r, int(c)));
                p.setFont(view_->font());
            }
            x += col.Width;
        }
    }
}

db::TBookmark TDBGrid::RowBookmark(int row) const {
    return row >= 0 && row < RowCount() ? rows_.bookmarks[size_t(row)] : 0;
}

bool TDBGrid::RowShown(int row) const {
    if (row < 0 || row >= RowCount()) return false;
    for (const auto& [column, texts] : filters_)
        if (!texts.contains(formatValue(column, RowValue(row, column->FieldName)))) return false;
    return true;
}

std::vector<int> TDBGrid::ShownRows() const {
    std::vector<int> rows;
    for (int r = 0; r < RowCount(); ++r)
        if (RowShown(r)) rows.push_back(r);
    return rows;
}

QStringList TDBGrid::ColumnTexts(TColumn* column) const {
    QSet<QString> seen;
    for (int r = 0; r < RowCount(); ++r) seen.insert(formatValue(column, RowValue(r, column->FieldName)));
    QStringList texts(seen.begin(), seen.end());
    texts.sort();
    return texts;
}

void TDBGrid::SetColumnFilter(TColumn* column, const QStringList& texts) {
    if (!column) return;
    if (texts.isEmpty()) filters_.erase(column);
    else filters_[column] = QSet<QString>(texts.begin(), texts.end());
    updateStrips();
}

void TDBGrid::ClearFilters() {
    filters_.clear();
    updateStrips();
}

// The view hides the rows a filter leaves out; without a filter every row is shown again.
void TDBGrid::applyFilter() {
    if (filters_.empty() && !rowsHidden_) return;
    model_->showAppended();
    for (int r = 0; r < model_->shown(); ++r) {
        const bool hidden = !filters_.empty() && !RowShown(r);
        forEachView([&](QTableView* v) { v->setRowHidden(r, hidden); });
    }
    rowsHidden_ = !filters_.empty();
}

// The header's menu: all rows, or the rows of one of the column's texts.
void TDBGrid::headerMenu(const QPoint& at) {
    TColumn* c = model_->column(view_->horizontalHeader()->logicalIndexAt(at));
    if (!c) return;
    QMenu menu(this);
    QAction* todos = menu.addAction(QStringLiteral("(Todos)"));
    const QStringList texts = ColumnTexts(c);
    for (const QString& t : texts) menu.addAction(t.isEmpty() ? QStringLiteral("(Vazios)") : t)->setData(t);
    QAction* chosen = menu.exec(view_->horizontalHeader()->mapToGlobal(at));
    if (!chosen) return;
    Dispatch(this, [&] { SetColumnFilter(c, chosen == todos ? QStringList() : QStringList{chosen->data().toString()}); });
}

void TDBGrid::RefreshRows() {
    db::TDataSet* ds = DataSet();
    // The grid keeps the fields of its columns and footers; other fields are read from the
    // data set when asked (a wide result would cost its every value per row otherwise).
    if (ds && ds->Active() && ds->State() == db::TDataSetState::dsBrowse) {
        mapFields();
        rows_ = ReadRows(ds, slotFields_);
    } else if (!ds || !ds->Active()) {
        rows_ = {};
        supplied_.clear();
    }
    model_->reset();
    applyWidths();
    if (!expanded_.isEmpty()) layoutExpanded();
    layoutFixed();
    syncFixedRows();
    syncCurrentRow();
    updateStrips();
}

void TDBGrid::patchCurrentRow() {
    db::TDataSet* ds = DataSet();
    // A record being inserted is not among the rows until it is posted: the current row is
    // another one.
    if (!ds || !ds->Active() || ds->State() == db::TDataSetState::dsInsert) return;
    int row = ds->RecNo() - 1;
    if (row < 0 || row >= RowCount() || rows_.values[row].size() != slotFields_.size() ||
        slotOf_.size() != size_t(ds->FieldCount()))
        return;
    if (ds->State() == db::TDataSetState::dsBrowse && rows_.bookmarks[row] != ds->GetBookmark()) return;
    for (size_t k = 0; k < slotFields_.size(); ++k) rows_.values[row][k] = ds->CurrentValue(slotFields_[k]);
    model_->rowChanged(row);
    updateStrips();
}

void TDBGrid::rowCameOrWent(db::TDataSource::TRowChange change, int recNo, db::TBookmark bookmark) {
    db::TDataSet* ds = DataSet();
    const int row = recNo - 1;
    if (!ds || !ds->Active() || ds->State() != db::TDataSetState::dsBrowse) return;  // read when it browses again
    if (change == db::TDataSource::TRowChange::Inserted) {
        // The grid held every other row: the new one goes in alone.
        if (RowCount() + 1 != ds->RecordCount() || row < 0 || row > RowCount() ||
            slotOf_.size() != size_t(ds->FieldCount()))
            return RefreshRows();
        std::vector<Variant> values(slotFields_.size());
        for (size_t k = 0; k < slotFields_.size(); ++k) values[k] = ds->RowValue(recNo, slotFields_[k]);
        if (row == RowCount()) {
            // Appended: the view hears of it with the event loop, with any other appended row.
            rows_.bookmarks.push_back(bookmark);
            rows_.values.push_back(std::move(values));
            scheduleSync();
        } else {
            // The view moves its current row along; that is no user's move of the data set.
            syncing_ = true;
            model_->insertRow(row, [&] {
                rows_.bookmarks.insert(rows_.bookmarks.begin() + row, bookmark);
                rows_.values.insert(rows_.values.begin() + row, std::move(values));
            });
            syncing_ = false;
        }
    } else {
        if (RowCount() != ds->RecordCount() + 1 || row < 0 || row >= RowCount() || rows_.bookmarks[size_t(row)] != bookmark)
            return RefreshRows();
        syncing_ = true;
        model_->removeRow(row, [&] {
            rows_.bookmarks.erase(rows_.bookmarks.begin() + row);
            rows_.values.erase(rows_.values.begin() + row);
        });
        syncing_ = false;
    }
    rowCameOrWent_ = true;
    scheduleSync();  // the footer's sums follow with the view
}

void TDBGrid::scheduleSync() {
    if (syncPending_) return;
    syncPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            syncPending_ = false;
            syncCurrentRow();
            updateStrips();
        },
        Qt::QueuedConnection);
}

void TDBGrid::cellStyleFailed(std::exception_ptr error) {
    // Reported once the paint is over, through the application's handler, and once per
    // distinct text: the next paint would raise it again for every cell.
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const base::EAbort&) {
        return;
    } catch (const base::Exception& e) {
        text = e.Message();
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("Unknown error");
    }
    if (text == lastStyleError_) return;
    lastStyleError_ = text;
    QMetaObject::invokeMethod(
        this, [this, error] { Dispatch(this, [error] { std::rethrow_exception(error); }); }, Qt::QueuedConnection);
}

void TDBGrid::dataChanged() {
    db::TDataSet* ds = DataSet();
    if (!ds || !ds->Active()) {
        if (RowCount() || model_->columnCount() != int(visibleColumns().size())) RefreshRows();
        return;
    }
    if (ds->State() != db::TDataSetState::dsBrowse) {
        patchCurrentRow();  // the record being edited; the rest is read once it is posted
        return;
    }
    int row = ds->RecNo() - 1;
    bool sameRows = RowCount() == ds->RecordCount() && row >= 0 && row < RowCount() && rows_.bookmarks[row] == ds->GetBookmark();
    const bool cameOrWent = std::exchange(rowCameOrWent_, false);
    if (sameRows) {
        if (cameOrWent) {
            // After a posted insert or a delete the row was read as it came and the view's
            // current row follows once the event loop runs: moving the view's selection lays
            // the view out again, which a loop of appends would pay for on every row.
            scheduleSync();
        } else {
            patchCurrentRow();
            syncCurrentRow();
        }
    } else {
        RefreshRows();
    }
}

void TDBGrid::stateChanged() {
    db::TDataSet* ds = DataSet();
    if (!ds || !ds->Active()) RefreshRows();
}

void TDBGrid::showAllRows() {
    if (model_->shown() >= RowCount()) return;
    syncing_ = true;
    model_->showAppended();
    syncing_ = false;
}

void TDBGrid::syncCurrentRow() {
    showAllRows();
    db::TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || RowCount() == 0) return;
    int row = ds->RecNo() - 1;
    if (row < 0 || row >= RowCount()) return;
    int col = std::max(0, view_->currentIndex().column());
    if (col >= model_->columnCount()) col = 0;
    if (model_->columnCount() == 0) return;
    syncing_ = true;
    QItemSelectionModel::SelectionFlags flags = multiSelect_ ? QItemSelectionModel::NoUpdate
                                                             : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    view_->selectionModel()->setCurrentIndex(model_->index(row, col), flags);
    syncing_ = false;
}

void TDBGrid::viewRowChanged(int row) {
    if (syncing_) return;
    db::TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || row < 0 || row >= RowCount()) return;
    if (ds->RecNo() == row + 1) return;
    Dispatch(this, [ds, row] { ds->SetRecNo(row + 1); });
    if (ds->RecNo() != row + 1) syncCurrentRow();  // the move was refused (a post failed)
}

// ------------------------------------------------------------------ supplied values and hints

void TDBGrid::SetSuppliedValue(int recNo, const QString& fieldName, const base::Variant& value) {
    db::TDataSet* ds = DataSet();
    db::TField* f = ds ? ds->FindField(fieldName) : nullptr;
    const db::TBookmark record = ds && ds->Active() ? ds->RowBookmark(recNo) : 0;
    if (!f || record == 0) return;
    supplied_[{record, f->Index()}] = value;
    // The grid's rows follow the data set's order; another order is looked for.
    int row = recNo - 1;
    if (row < 0 || row >= RowCount() || rows_.bookmarks[size_t(row)] != record) {
        row = -1;
        for (int r = 0; r < RowCount() && row < 0; ++r)
            if (rows_.bookmarks[size_t(r)] == record) row = r;
    }
    if (row >= 0) model_->rowChanged(row);
    for (const auto& c : columns_)
        if (c->Summary != skNone && c->FieldName.compare(fieldName, Qt::CaseInsensitive) == 0) updateStrips();
}

void TDBGrid::ClearSuppliedValues() {
    if (supplied_.empty()) return;
    supplied_.clear();
    model_->reset();
    updateStrips();
}

void TDBGrid::ShowHint(const QString& text, QPoint globalPos) {
    hint_ = text;
    QToolTip::showText(globalPos, text, view_->viewport());
}

void TDBGrid::HideHint() {
    hint_.clear();
    QToolTip::hideText();
}

}  // namespace ui
