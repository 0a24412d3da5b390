#include "platform/ui/Component.h"

#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPalette>

#include <algorithm>

namespace ui {

// ------------------------------------------------------------------ TComponent

static TForm* findOwnerForm(QObject* self) {
    for (QObject* p = self->parent(); p; p = p->parent())
        if (auto* form = dynamic_cast<TForm*>(p)) return form;
    return nullptr;
}

TComponent::TComponent(QObject* self, const QString& name, bool registerWithOwner) : object_(self) {
    if (!name.isEmpty()) self->setObjectName(name);
    if (registerWithOwner) {
        owner_ = findOwnerForm(self);
        if (owner_) owner_->registerComponent(this);
    }
}

TComponent::~TComponent() {
    if (owner_) owner_->unregisterComponent(this);
}

TComponent* AsComponent(QObject* object) { return dynamic_cast<TComponent*>(object); }

QString ClassName(QObject* object) {
    if (!object) return {};
    if (TComponent* c = AsComponent(object)) return c->ClassName();
    return QString::fromLatin1(object->metaObject()->className());
}

TForm* FormOf(const QWidget* widget) {
    if (!widget) return nullptr;
    return dynamic_cast<TForm*>(widget->window());
}

// ------------------------------------------------------------------ TControl

TControl::TControl(QWidget* self, const QString& name, TColor defaultColor, bool registerWithOwner)
    : TComponent(self, name, registerWithOwner), widget_(self), color_(defaultColor) {}

void TControl::Click() {
    if (OnClick) RunWithModalCheck([this] { OnClick(Object()); });
}

// The control's own flag, as set; a disabled parent does not change it.
bool TControl::Enabled() const { return !widget_->testAttribute(Qt::WA_ForceDisabled); }
void TControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
bool TControl::Visible() const { return !widget_->isHidden(); }
void TControl::SetVisible(bool visible) {
    widget_->setVisible(visible);
    if (align_ != alNone && widget_->parentWidget()) AlignControls(widget_->parentWidget());
}
int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }
void TControl::SetLeft(int v) { widget_->move(v, widget_->y()); }
void TControl::SetTop(int v) { widget_->move(widget_->x(), v); }
void TControl::SetWidth(int v) { widget_->resize(v, widget_->height()); }
void TControl::SetHeight(int v) { widget_->resize(widget_->width(), v); }
void TControl::SetBounds(int left, int top, int width, int height) { widget_->setGeometry(left, top, width, height); }
QString TControl::Hint() const { return widget_->toolTip(); }
void TControl::SetHint(const QString& hint) { widget_->setToolTip(hint); }

void TControl::SetColor(TColor color) {
    color_ = color;
    applyColor();
}

void TControl::applyColor() {
    QPalette p = widget_->palette();
    p.setColor(QPalette::Window, ToQColor(color_));
    p.setColor(QPalette::Base, ToQColor(color_));
    widget_->setPalette(p);
    widget_->setAutoFillBackground(true);
}

bool TControl::TabStop() const { return widget_->focusPolicy() & Qt::TabFocus; }
void TControl::SetTabStop(bool tabStop) {
    if (tabStop) widget_->setFocusPolicy(Qt::StrongFocus);
    else if (widget_->focusPolicy() != Qt::NoFocus) widget_->setFocusPolicy(Qt::ClickFocus);
}

// Sibling controls in their tab order: the order of creation unless set.
static std::vector<QWidget*> tabSiblings(QWidget* parent) {
    std::vector<QWidget*> list;
    for (QObject* o : parent->children())
        if (o->isWidgetType() && dynamic_cast<TControl*>(o) && !static_cast<QWidget*>(o)->isWindow())
            list.push_back(static_cast<QWidget*>(o));
    std::stable_sort(list.begin(), list.end(), [](QWidget* a, QWidget* b) {
        return a->property("_uiTabOrder").toInt() < b->property("_uiTabOrder").toInt();
    });
    return list;
}

int TControl::TabOrder() const {
    QWidget* parent = widget_->parentWidget();
    if (!parent) return -1;
    auto list = tabSiblings(parent);
    return int(std::find(list.begin(), list.end(), widget_) - list.begin());
}

void TControl::SetTabOrder(int order) {
    QWidget* parent = widget_->parentWidget();
    if (!parent) return;
    auto list = tabSiblings(parent);
    list.erase(std::remove(list.begin(), list.end(), widget_), list.end());
    order = std::clamp(order, 0, int(list.size()));
    list.insert(list.begin() + order, widget_);
    for (size_t i = 0; i < list.size(); ++i) list[i]->setProperty("_uiTabOrder", int(i));
    for (size_t i = 1; i < list.size(); ++i) QWidget::setTabOrder(list[i - 1], list[i]);
}

bool TControl::CanFocus() const {
    QWidget* window = widget_->window();
    return widget_->focusPolicy() != Qt::NoFocus && widget_->isVisibleTo(window) && widget_->isEnabled();
}

bool TControl::Focused() const { return widget_->hasFocus() || widget_->isAncestorOf(QApplication::focusWidget()); }

void TControl::SetFocus() {
    if (!widget_->isVisibleTo(widget_->window()) || !widget_->isEnabled())
        throw base::Exception(QStringLiteral("Cannot focus a disabled or invisible window"));
    if (TForm* form = FormOf(widget_)) form->SetActiveControl(widget_);
    else widget_->setFocus(Qt::OtherFocusReason);
}

void TControl::DoEnter() {
    if (OnEnter) OnEnter(Object());
}

void TControl::DoExit() {
    UpdateData();
    if (OnExit) OnExit(Object());
}

// ------------------------------------------------------------------ alignment

namespace {
class AlignWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            AlignControls(static_cast<QWidget*>(watched));
        return false;
    }
};
AlignWatcher* alignWatcher() {
    static auto* w = new AlignWatcher;
    return w;
}
}  // namespace

void TControl::SetAlign(TAlign align) {
    align_ = align;
    QWidget* parent = widget_->parentWidget();
    if (!parent) return;
    if (!parent->property("_uiAlignWatched").toBool() && !dynamic_cast<TForm*>(parent)) {
        parent->installEventFilter(alignWatcher());
        parent->setProperty("_uiAlignWatched", true);
    }
    AlignControls(parent);
}

void AlignControls(QWidget* container) {
    QRect r = container->contentsRect();
    if (auto* box = qobject_cast<QGroupBox*>(container)) r.setTop(r.top() + box->fontMetrics().height() + 2);
    std::vector<TControl*> clients;
    for (QObject* o : container->children()) {
        auto* c = dynamic_cast<TControl*>(o);
        if (!c || !o->isWidgetType() || c->Align() == alNone || !c->Visible()) continue;
        QWidget* w = c->Widget();
        switch (c->Align()) {
        case alTop:
            w->setGeometry(r.left(), r.top(), r.width(), w->height());
            r.setTop(r.top() + w->height());
            break;
        case alBottom:
            w->setGeometry(r.left(), r.bottom() - w->height() + 1, r.width(), w->height());
            r.setBottom(r.bottom() - w->height());
            break;
        case alLeft:
            w->setGeometry(r.left(), r.top(), w->width(), r.height());
            r.setLeft(r.left() + w->width());
            break;
        case alRight:
            w->setGeometry(r.right() - w->width() + 1, r.top(), w->width(), r.height());
            r.setRight(r.right() - w->width());
            break;
        case alClient: clients.push_back(c); break;
        case alNone: break;
        }
    }
    for (TControl* c : clients) c->Widget()->setGeometry(r);
}

}  // namespace ui
