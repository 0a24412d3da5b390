#include "module/framework/DBCtrlGrid.h"

#include "platform/db/DataSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

// ------------------------------------------------------------------ TDBComboBox

TDBComboBox::TDBComboBox(QWidget* parent, const QString& name)
    : TWinControlT(parent, name, ui::clWindow), link_([this] { load(); }, [this] { load(); }) {
    setEditable(false);
    QObject::connect(this, &QComboBox::activated, this, [this](int index) { userSelected(index); });
}

QStringList TDBComboBox::Items() const {
    QStringList l;
    for (int i = 0; i < count(); ++i) l << itemText(i);
    return l;
}

void TDBComboBox::SetItems(const QStringList& items) {
    loading_ = true;
    clear();
    addItems(items);
    loading_ = false;
    load();
}

void TDBComboBox::load() {
    loading_ = true;
    db::TField* f = link_.Field();
    setCurrentIndex(f ? findText(f->AsString()) : -1);
    loading_ = false;
}

void TDBComboBox::userSelected(int index) {
    if (loading_) return;
    bool ok = ui::Dispatch(this, [this, index] {
        db::TField* f = link_.Field();
        if (ReadOnly || !f || index < 0 || !link_.Edit()) throw base::EAbort();
        f->SetAsString(itemText(index));
    });
    if (!ok) {
        load();
        return;
    }
    if (OnChange) ui::Dispatch(this, [this] { OnChange(this); });
}

// ------------------------------------------------------------------ TDBCtrlGrid

TDBCtrlGrid::TDBCtrlGrid(QWidget* parent, const QString& name)
    : TWinControlT(parent, name, ui::clWindow), link_([this] { dataChanged(); }, [this] { dataChanged(); }) {
    panel_ = new QWidget(this);
    panel_->setObjectName(name + QStringLiteral("Panel"));
    panel_->setAutoFillBackground(true);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        if (scrolling_) return;
        top_ = value;
        layoutPanel();
    });
    setFocusPolicy(Qt::ClickFocus);
    dataChanged();
}

void TDBCtrlGrid::SetRowCount(int rows) {
    rowCount_ = std::max(1, rows);
    dataChanged();
}

void TDBCtrlGrid::SetPanelHeight(int height) {
    panelHeight_ = std::max(1, height);
    dataChanged();
}

int TDBCtrlGrid::recordCount() const {
    db::TDataSet* ds = link_.DataSet();
    return ds && ds->Active() ? ds->RecordCount() : 0;
}

int TDBCtrlGrid::currentRecord() const {
    db::TDataSet* ds = link_.DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) return -1;
    return ds->RecNo() - 1;
}

QString TDBCtrlGrid::RowText(int record, const QString& fieldName) const {
    db::TDataSet* ds = link_.DataSet();
    if (!ds || !ds->Active() || record < 0 || record >= ds->RecordCount()) return {};
    db::TField* f = ds->FindField(fieldName);
    if (!f) return {};
    return ds->RowValue(record + 1, f->Index()).toString();
}

void TDBCtrlGrid::dataChanged() {
    // The current record stays in view: the first row follows it.
    const int count = recordCount();
    const int current = currentRecord();
    if (current >= 0) {
        if (current < top_) top_ = current;
        if (current >= top_ + rowCount_) top_ = current - rowCount_ + 1;
    }
    top_ = std::clamp(top_, 0, std::max(0, count - rowCount_));
    scrolling_ = true;
    scroll_->setRange(0, std::max(0, count - rowCount_));
    scroll_->setPageStep(rowCount_);
    scroll_->setValue(top_);
    scrolling_ = false;
    layoutPanel();
}

void TDBCtrlGrid::layoutPanel() {
    const int bar = scroll_->sizeHint().width();
    scroll_->setGeometry(width() - bar, 0, bar, height());
    const int current = currentRecord();
    const int slot = current - top_;
    const bool shown = current >= 0 && slot >= 0 && slot < rowCount_;
    panel_->setGeometry(0, std::max(0, slot) * panelHeight_, width() - bar, panelHeight_);
    if (!shown && panel_->isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
    panel_->setVisible(shown);
    update();
}

void TDBCtrlGrid::resizeEvent(QResizeEvent* event) {
    TWinControlT::resizeEvent(event);
    layoutPanel();
}

void TDBCtrlGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const int count = recordCount();
    const int current = currentRecord();
    p.setPen(palette().color(QPalette::Mid));
    for (int slot = 0; slot < rowCount_; ++slot) {
        const int y = slot * panelHeight_;
        p.drawLine(0, y + panelHeight_ - 1, width(), y + panelHeight_ - 1);
    }
    p.setPen(palette().color(QPalette::Text));
    // The other records: each value where its control stands on the panel.
    for (int slot = 0; slot < rowCount_; ++slot) {
        const int record = top_ + slot;
        if (record >= count || record == current) continue;
        for (QObject* child : panel_->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || !w->isVisibleTo(panel_)) continue;
            QString field;
            if (auto* e = dynamic_cast<ui::TDBEdit*>(w)) field = e->DataField();
            else if (auto* c = dynamic_cast<TDBComboBox*>(w)) field = c->DataField();
            if (field.isEmpty()) continue;
            const QRect r = w->geometry().translated(0, slot * panelHeight_).adjusted(4, 0, -4, 0);
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, RowText(record, field));
        }
    }
}

void TDBCtrlGrid::mousePressEvent(QMouseEvent* event) {
    const int slot = int(event->position().y()) / panelHeight_;
    const int record = top_ + slot;
    db::TDataSet* ds = link_.DataSet();
    if (!ds || slot >= rowCount_ || record >= recordCount()) return;
    ui::Dispatch(this, [ds, record] { ds->SetRecNo(record + 1); });
}

// ------------------------------------------------------------------ TDBNavigator

TDBNavigator::TDBNavigator(QWidget* parent, const QString& name) : TWinControlT(parent, name) {
    BtnInsert = new ui::TSpeedButton(this, name + QStringLiteral("Insert"), QStringLiteral("+"));
    BtnInsert->SetHint(QStringLiteral("Inserir registro"));
    BtnInsert->SetBounds(0, 0, 28, 24);
    BtnDelete = new ui::TSpeedButton(this, name + QStringLiteral("Delete"), QStringLiteral("-"));
    BtnDelete->SetHint(QStringLiteral("Excluir registro"));
    BtnDelete->SetBounds(28, 0, 28, 24);
    // A new record is posted at once with its defaults, so every record is a row of the list
    // that the user then edits in place.
    BtnInsert->OnClick = [this](ui::TObject*) {
        if (!DataSource || !DataSource->DataSet()) return;
        db::TDataSet* ds = DataSource->DataSet();
        ds->Insert();
        ds->Post();
    };
    BtnDelete->OnClick = [this](ui::TObject*) {
        if (!DataSource || !DataSource->DataSet()) return;
        db::TDataSet* ds = DataSource->DataSet();
        if (ds->Active() && !ds->IsEmpty()) ds->Delete();
    };
}
