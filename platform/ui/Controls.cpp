#include "platform/ui/Controls.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QButtonGroup>
#include <QChildEvent>
#include <QGridLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBlock>

namespace ui {

namespace {
void clickFromUser(TControl* c) {
    Dispatch(c->Object(), [c] { c->Click(); });
}

// The accelerator text of a caption as a plain label shows it: "&Nome" -> "Nome" (underline
// is Qt's business when a buddy is set), "&&" -> "&".
QString stripAccelerator(const QString& caption) {
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}
}  // namespace

// ------------------------------------------------------------------ buttons

TButton::TButton(QWidget* parent, const QString& name, const QString& caption) : TWinControlT(parent, name) {
    setText(caption);
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { clickFromUser(this); });
}

void TButton::Click() {
    RunWithModalCheck([this] {
        if (ModalResult != mrNone)
            if (TForm* form = FormOf(this)) form->SetModalResult(ModalResult);
        if (OnClick) OnClick(this);
    });
}

TSpeedButton::TSpeedButton(QWidget* parent, const QString& name, const QString& caption) : TWinControlT(parent, name) {
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    QObject::connect(this, &QToolButton::clicked, this, [this] { clickFromUser(this); });
}

void TSpeedButton::SetDown(bool down) {
    setCheckable(true);
    setChecked(down);
}

// ------------------------------------------------------------------ labels

TLabel::TLabel(QWidget* parent, const QString& name, const QString& caption) : TWinControlT(parent, name) {
    SetCaption(caption);
}

void TLabel::SetCaption(const QString& caption) {
    caption_ = caption;
    setText(buddy() ? caption : stripAccelerator(caption));
    if (AutoSize && !wordWrap()) adjustSize();
}

void TLabel::SetFocusControl(QWidget* control) {
    setBuddy(control);
    SetCaption(caption_);
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Qt::Alignment a = Qt::AlignVCenter;
    a |= alignment == taRightJustify ? Qt::AlignRight : alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(a);
}

void TLabel::SetFontColor(TColor color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(p);
}

void TLabel::SetBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
    if (AutoSize && !wordWrap()) adjustSize();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) clickFromUser(this);
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (OnDblClick) Dispatch(this, [this] { OnDblClick(this); });
}

// ------------------------------------------------------------------ edits

TEdit::TEdit(QWidget* parent, const QString& name) : TWinControlT(parent, name, clWindow) {
    QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (CharCase == ecNormal) return;
        QString c = CharCase == ecUpperCase ? t.toUpper() : t.toLower();
        if (c == t) return;
        int pos = cursorPosition();
        setText(c);
        setCursorPosition(pos);
    });
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) Dispatch(this, [this] { OnChange(this); });
    });
}

void TEdit::SetMaxLength(int n) {
    maxLength_ = n;
    setMaxLength(n > 0 ? n : 32767);
}

int TMemoLines::Count() const {
    QString t = edit_->toPlainText();
    return t.isEmpty() ? 0 : edit_->document()->blockCount();
}
QString TMemoLines::Strings(int index) const { return edit_->document()->findBlockByNumber(index).text(); }
void TMemoLines::Add(const QString& line) {
    if (edit_->toPlainText().isEmpty() && edit_->document()->blockCount() <= 1) edit_->setPlainText(line);
    else edit_->appendPlainText(line);
}
void TMemoLines::Clear() { edit_->clear(); }
QString TMemoLines::Text() const {
    QString t = edit_->toPlainText();
    return t.isEmpty() ? t : t + QLatin1Char('\n');
}
void TMemoLines::SetText(const QString& text) {
    QString t = text;
    if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    edit_->setPlainText(t);
}

TMemo::TMemo(QWidget* parent, const QString& name) : TWinControlT(parent, name, clWindow) {
    setTabChangesFocus(true);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (MaxLength > 0 && toPlainText().size() > MaxLength) {
            QString t = toPlainText().left(MaxLength);
            const QSignalBlocker block(this);
            setPlainText(t);
            moveCursor(QTextCursor::End);
        }
        if (OnChange) Dispatch(this, [this] { OnChange(this); });
    });
}

// ------------------------------------------------------------------ choices

TCheckBox::TCheckBox(QWidget* parent, const QString& name, const QString& caption) : TWinControlT(parent, name) {
    setText(caption);
    QObject::connect(this, &QCheckBox::clicked, this, [this] { clickFromUser(this); });
}

void TCheckBox::SetChecked(bool checked) {
    if (checked == isChecked()) return;
    {
        const QSignalBlocker block(this);
        setChecked(checked);
    }
    Click();
}

TRadioGroup::TRadioGroup(QWidget* parent, const QString& name, const QString& caption)
    : TWinControlT(parent, name), group_(new QButtonGroup(this)) {
    setTitle(caption);
    new QGridLayout(this);
    QObject::connect(group_, &QButtonGroup::idClicked, this, [this] { clickFromUser(this); });
}

void TRadioGroup::SetItems(const QStringList& items) {
    items_ = items;
    rebuild();
}

void TRadioGroup::SetColumns(int columns) {
    columns_ = std::max(1, columns);
    rebuild();
}

void TRadioGroup::rebuild() {
    int current = ItemIndex();
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    auto* grid = static_cast<QGridLayout*>(layout());
    int rows = (int(items_.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(items_[i], this);
        group_->addButton(b, i);
        grid->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
    }
    if (current >= 0 && current < items_.size()) group_->button(current)->setChecked(true);
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

QAbstractButton* TRadioGroup::Button(int index) const { return group_->button(index); }

void TRadioGroup::SetItemIndex(int index) {
    if (index == ItemIndex()) return;
    if (index < 0 || index >= items_.size()) {
        group_->setExclusive(false);
        for (QAbstractButton* b : group_->buttons()) b->setChecked(false);
        group_->setExclusive(true);
    } else {
        group_->button(index)->setChecked(true);
    }
    Click();
}

TComboBox::TComboBox(QWidget* parent, const QString& name, TComboBoxStyle style)
    : TWinControlT(parent, name, clWindow), style_(style) {
    SetStyle(style);
    QObject::connect(this, &QComboBox::activated, this, [this] {
        if (OnChange) Dispatch(this, [this] { OnChange(this); });
    });
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    style_ = style;
    setEditable(style == csDropDown);
    if (lineEdit())
        QObject::connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            if (OnChange) Dispatch(this, [this] { OnChange(this); });
        });
}

QStringList TComboBox::Items() const {
    QStringList l;
    for (int i = 0; i < count(); ++i) l << itemText(i);
    return l;
}

void TComboBox::SetItems(const QStringList& items) {
    QString t = currentText();
    clear();
    addItems(items);
    if (style_ == csDropDownList) setCurrentIndex(-1);
    else setEditText(t);
}

void TComboBox::SetItemIndex(int index) { setCurrentIndex(index); }

void TComboBox::SetText(const QString& text) {
    int i = findText(text);
    if (style_ == csDropDown) {
        setCurrentIndex(i);
        setEditText(text);
    } else {
        setCurrentIndex(i);
    }
}

// ------------------------------------------------------------------ dates

namespace {
const QDate kNullDate(1800, 1, 1);
}

TDateEdit::TDateEdit(QWidget* parent, const QString& name) : TWinControlT(parent, name, clWindow) {
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setMinimumDate(kNullDate);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kNullDate);
    QObject::connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!settingByCode_ && OnChange) Dispatch(this, [this] { OnChange(this); });
    });
}

base::TDateTime TDateEdit::Date() const { return IsNull() ? 0 : base::FromQDate(date()); }
bool TDateEdit::IsNull() const { return date() == kNullDate; }

void TDateEdit::SetDate(base::TDateTime d) {
    settingByCode_ = true;
    setDate(d == 0 ? kNullDate : base::ToQDate(d));
    settingByCode_ = false;
}

void TDateEdit::Clear() { SetDate(0); }

TTimeEdit::TTimeEdit(QWidget* parent, const QString& name) : TWinControlT(parent, name, clWindow) {
    setDisplayFormat(QStringLiteral("HH:mm"));
    QObject::connect(this, &QTimeEdit::timeChanged, this, [this] {
        if (!settingByCode_ && OnChange) Dispatch(this, [this] { OnChange(this); });
    });
}

base::TDateTime TTimeEdit::Time() const {
    QTime t = time();
    return base::EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
}

void TTimeEdit::SetTime(base::TDateTime value) {
    int h, m, s, ms;
    base::DecodeTime(value, h, m, s, ms);
    settingByCode_ = true;
    setTime(QTime(h, m, s, ms));
    settingByCode_ = false;
}

// ------------------------------------------------------------------ pages

TPageControl::TPageControl(QWidget* parent, const QString& name) : TWinControlT(parent, name) {
    QObject::connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!settingByCode_ && OnChange) Dispatch(this, [this] { OnChange(this); });
    });
}

TTabSheet* TPageControl::Pages(int index) const { return dynamic_cast<TTabSheet*>(widget(index)); }
TTabSheet* TPageControl::ActivePage() const { return dynamic_cast<TTabSheet*>(currentWidget()); }

void TPageControl::SetActivePage(TTabSheet* page) {
    settingByCode_ = true;
    setCurrentWidget(page);
    settingByCode_ = false;
}

void TPageControl::SetActivePageIndex(int index) {
    settingByCode_ = true;
    setCurrentIndex(index);
    settingByCode_ = false;
}

TTabSheet::TTabSheet(TPageControl* pageControl, const QString& name, const QString& caption)
    : TWinControlT(pageControl, name), pageControl_(pageControl) {
    // Adding the first page makes it current; that is no user's choice, so OnChange stays quiet.
    const QSignalBlocker block(pageControl);
    pageControl->addTab(this, caption);
}

QString TTabSheet::Caption() const { return pageControl_->tabText(PageIndex()); }
void TTabSheet::SetCaption(const QString& caption) { pageControl_->setTabText(PageIndex(), caption); }
bool TTabSheet::TabVisible() const { return pageControl_->isTabVisible(PageIndex()); }
void TTabSheet::SetTabVisible(bool visible) { pageControl_->setTabVisible(PageIndex(), visible); }
int TTabSheet::PageIndex() const { return pageControl_->indexOf(const_cast<TTabSheet*>(this)); }

void TTabSheet::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    AlignControls(this);
}

TGroupBox::TGroupBox(QWidget* parent, const QString& name, const QString& caption) : TWinControlT(parent, name) {
    setTitle(caption);
}

void TGroupBox::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    AlignControls(this);
}

// ------------------------------------------------------------------ panels

TPanel::TPanel(QWidget* parent, const QString& name, const QString& caption)
    : TWinControlT(parent, name), caption_(caption) {
    SetBevelOuter(bvRaised);
}

void TPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
    bevel_ = cut;
    setFrameShape(cut == bvNone ? QFrame::NoFrame : QFrame::Panel);
    setFrameShadow(cut == bvLowered ? QFrame::Sunken : QFrame::Raised);
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter p(this);
    p.drawText(contentsRect(), Qt::AlignCenter, stripAccelerator(caption_));
}

void TPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    AlignControls(this);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) clickFromUser(this);
}

void TPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    QFrame::mouseDoubleClickEvent(event);
    if (OnDblClick) Dispatch(this, [this] { OnDblClick(this); });
}

TBevel::TBevel(QWidget* parent, const QString& name, TBevelShape shape) : TWinControlT(parent, name), shape_(shape) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::SetShape(TBevelShape shape) {
    shape_ = shape;
    update();
}

void TBevel::paintEvent(QPaintEvent*) {
    if (shape_ == bsSpacer) return;
    QPainter p(this);
    QColor dark = ToQColor(clBtnShadow), light = ToQColor(clWhite);
    QRect r = rect().adjusted(0, 0, -1, -1);
    auto hline = [&](int y) { p.setPen(dark); p.drawLine(r.left(), y, r.right(), y); p.setPen(light); p.drawLine(r.left(), y + 1, r.right(), y + 1); };
    auto vline = [&](int x) { p.setPen(dark); p.drawLine(x, r.top(), x, r.bottom()); p.setPen(light); p.drawLine(x + 1, r.top(), x + 1, r.bottom()); };
    switch (shape_) {
    case bsTopLine: hline(r.top()); break;
    case bsBottomLine: hline(r.bottom() - 1); break;
    case bsLeftLine: vline(r.left()); break;
    case bsRightLine: vline(r.right() - 1); break;
    case bsBox:
    case bsFrame: p.setPen(dark); p.drawRect(r); break;
    case bsSpacer: break;
    }
}

// ------------------------------------------------------------------ tool bar

TToolBar::TToolBar(QWidget* parent, const QString& name) : TWinControlT(parent, name) {
    setFocusPolicy(Qt::NoFocus);
    overflow_ = new QToolButton(this);
    overflow_->setObjectName(name + QStringLiteral("_Overflow"));
    overflow_->setText(QStringLiteral("»"));
    overflow_->setToolTip(QStringLiteral("Mais opções"));
    overflow_->setAutoRaise(true);
    overflow_->setFocusPolicy(Qt::NoFocus);
    overflow_->setPopupMode(QToolButton::InstantPopup);
    overflowMenu_ = new QMenu(overflow_);
    overflow_->setMenu(overflowMenu_);
    QObject::connect(overflowMenu_, &QMenu::aboutToShow, this, [this] { fillOverflowMenu(); });
    overflow_->hide();
}

TBevel* TToolBar::AddSeparator(const QString& name, int width) {
    auto* b = new TBevel(this, name, bsLeftLine);
    b->resize(width, height());
    Arrange();
    return b;
}

void TToolBar::Arrange() {
    if (!overflow_ || arranging_) return;
    arranging_ = true;
    struct Item {
        QWidget* widget;
        int width;
        bool divider;
    };
    std::vector<Item> items;
    int total = 0;
    for (QObject* o : children()) {
        if (!o->isWidgetType() || o == overflow_) continue;
        auto* w = static_cast<QWidget*>(o);
        if (w->isHidden() || w->isWindow()) continue;
        const bool divider = dynamic_cast<TBevel*>(w) != nullptr;
        int width = w->width();
        if (!divider) width = ButtonWidth > 0 ? ButtonWidth : std::max(width, w->sizeHint().width());
        items.push_back({w, width, divider});
        total += width;
    }
    const int h = ButtonHeight > 0 ? ButtonHeight : height();
    const bool overflows = total > width();
    const int overflowWidth = std::max(20, overflow_->sizeHint().width());
    const int room = overflows ? width() - overflowWidth : width();
    overflowed_.clear();
    int x = 0;
    for (const Item& item : items) {
        if (overflows && (!overflowed_.empty() || x + item.width > room)) {
            // Out of the bar but not hidden: its own visibility stays the screen's business.
            overflowed_.push_back(item.widget);
            item.widget->setGeometry(width() + x, 0, item.width, item.divider ? height() : h);
        } else {
            item.widget->setGeometry(x, 0, item.width, item.divider ? height() : h);
        }
        x += item.width;
    }
    overflow_->setVisible(overflows);
    if (overflows) {
        overflow_->setGeometry(width() - overflowWidth, 0, overflowWidth, h);
        overflow_->raise();
    }
    arranging_ = false;
}

QMenu* TToolBar::OverflowMenu() {
    fillOverflowMenu();
    return overflowMenu_;
}

void TToolBar::fillOverflowMenu() {
    overflowMenu_->clear();
    QString caption;  // of the label before a combo box
    for (QWidget* w : overflowed_) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            caption = stripAccelerator(label->text());
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            QAction* a = overflowMenu_->addAction(button->text());
            a->setObjectName(w->objectName());
            a->setToolTip(button->toolTip());
            a->setEnabled(button->isEnabled());
            QObject::connect(a, &QAction::triggered, button, [button] { button->click(); });
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QMenu* list = overflowMenu_->addMenu(caption.isEmpty() ? combo->toolTip() : caption);
            list->menuAction()->setObjectName(w->objectName());
            list->setEnabled(combo->isEnabled());
            for (int i = 0; i < combo->count(); ++i) {
                QAction* a = list->addAction(combo->itemText(i));
                a->setCheckable(true);
                a->setChecked(i == combo->currentIndex());
                QObject::connect(a, &QAction::triggered, combo, [combo, i] {
                    // As a user's choice in the list: the combo's OnChange runs.
                    combo->setCurrentIndex(i);
                    emit combo->activated(i);
                });
            }
        } else if (dynamic_cast<TBevel*>(w)) {
            if (!overflowMenu_->isEmpty()) overflowMenu_->addSeparator();
        }
        caption.clear();
    }
}

void TToolBar::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
}

bool TToolBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != overflow_ && watched->parent() == this &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        Arrange();
    return false;
}

void TToolBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

void TToolBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Arrange();
}

// ------------------------------------------------------------------ image

TImage::TImage(QWidget* parent, const QString& name) : TWinControlT(parent, name) {
    setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(const QImage& image) {
    image_ = image;
    setPixmap(QPixmap::fromImage(image));
}

bool TImage::LoadFromFile(const QString& path) {
    QImage img;
    if (!img.load(path)) return false;
    SetPicture(img);
    return true;
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) clickFromUser(this);
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (OnDblClick) Dispatch(this, [this] { OnDblClick(this); });
}

}  // namespace ui
