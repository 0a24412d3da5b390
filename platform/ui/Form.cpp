#include "platform/ui/Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

namespace ui {

namespace detail {
bool DeferModalCheck(TForm* form);
}

TForm::TForm(QWidget* owner, const QString& name) : QDialog(owner), TControl(this, name, clBtnFace, false) {
    Application();  // the key and focus routing must be in place before the first key
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

TForm::~TForm() {
    destroying_ = true;
    for (TComponent* c : components_) c->owner_ = nullptr;
    components_.clear();
    current_ = nullptr;
    if (Application()->MainForm == this) Application()->MainForm = nullptr;
}

// ------------------------------------------------------------------ components

void TForm::registerComponent(TComponent* c) { components_.push_back(c); }

void TForm::unregisterComponent(TComponent* c) {
    components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
    if (current_ == c) current_ = nullptr;
}

TComponent* TForm::FindComponent(const QString& name) const {
    for (TComponent* c : components_)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

// ------------------------------------------------------------------ showing and closing

void TForm::Show() {
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();  // offscreen has no stacking
    activateWindow();
}

TModalResult TForm::ShowModal() {
    if (modal_) throw base::Exception(QStringLiteral("Cannot make a visible window modal"));
    modalResult_ = mrNone;
    modal_ = true;
    freeAfterModal_ = false;
    TModalResult result = mrNone;
    try {
        // The form's own loop: a result set by a handler inside it closes the form when that
        // handler returns, not when the handler that showed the form (still running) does.
        const detail::ModalLoopCheck loop;
        result = ui::Modal().Run(*this);
    } catch (...) {
        modal_ = false;
        if (isVisible()) QDialog::hide();
        throw;
    }
    modal_ = false;
    if (isVisible()) QDialog::hide();
    if (freeAfterModal_) Release();
    return result;
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (!modal_ || result == mrNone) return;
    if (detail::DeferModalCheck(this)) return;
    CheckModalClose();
}

void TForm::CheckModalClose() {
    if (!modal_ || modalResult_ == mrNone) return;
    TModalResult result = modalResult_;
    bool canClose = false;
    try {
        canClose = CloseQuery();
    } catch (...) {
        modalResult_ = mrNone;
        throw;
    }
    if (!canClose) {
        modalResult_ = mrNone;
        return;
    }
    TCloseAction action = caHide;
    if (OnClose) {
        try {
            OnClose(this, action);
        } catch (...) {
            // The form stays open (a failed save on closing): no stale result may close it later.
            modalResult_ = mrNone;
            throw;
        }
    }
    if (action == caNone) {
        modalResult_ = mrNone;
        return;
    }
    if (action == caFree) freeAfterModal_ = true;
    modalResult_ = result;
    QDialog::done(result);
}

bool TForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::Close() {
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    closeHidden(action);
}

void TForm::closeHidden(TCloseAction action) {
    switch (action) {
    case caNone: break;
    case caHide: QDialog::hide(); break;
    case caFree: Release(); break;
    case caMinimize: showMinimized(); break;
    }
}

void TForm::Release() {
    QDialog::hide();
    deleteLater();
}

void TForm::reject() {
    Dispatch(this, [this] { Close(); });
}

void TForm::closeEvent(QCloseEvent* event) {
    // The window's close box and Alt+F4: the same road as Close(); it hides the form itself.
    event->ignore();
    Dispatch(this, [this] { Close(); });
}

void TForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    AlignControls(this);
    if (!event->spontaneous() && OnShow) Dispatch(this, [this] { OnShow(this); });
}

void TForm::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    activated_ = false;
    if (!event->spontaneous() && OnHide) Dispatch(this, [this] { OnHide(this); });
}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        if (OnActivate) Dispatch(this, [this] { OnActivate(this); });
    } else if (event->type() == QEvent::WindowDeactivate && activated_) {
        activated_ = false;
        if (OnDeactivate) Dispatch(this, [this] { OnDeactivate(this); });
    }
    return QDialog::event(event);
}

void TForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    AlignControls(this);
}

void TForm::applyColor() {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(Color()));
    setPalette(p);
    setAutoFillBackground(true);
}

// ------------------------------------------------------------------ keys

static QKeySequence sequenceOf(const QKeyEvent* event) {
    int key = event->key();
    if (key == Qt::Key_Enter) key = Qt::Key_Return;
    Qt::KeyboardModifiers m = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeySequence(QKeyCombination(m, Qt::Key(key)));
}

bool TForm::tryShortCut(QWidget* target, QKeyEvent* event) {
    QKeySequence seq = sequenceOf(event);
    auto fire = [this](TMenuItem* item) {
        Dispatch(item, [item] { item->Click(); });
        (void)this;
        return true;
    };
    for (QWidget* w = target; w; w = w->parentWidget()) {
        if (auto* c = dynamic_cast<TControl*>(w); c && c->PopupMenu)
            if (TMenuItem* item = c->PopupMenu->FindShortCut(seq)) return fire(item);
        if (w == this) break;
    }
    return false;
}

TControl* TForm::ControlOf(QWidget* widget) const {
    for (QWidget* w = widget; w && w != this; w = w->parentWidget()) {
        if (w->isWindow()) return nullptr;
        if (auto* c = dynamic_cast<TControl*>(w)) return c;
    }
    return nullptr;
}

// A character the classic key-press event gets: printable ones, Enter, Esc, Backspace and
// Ctrl+letter.
static bool isKeyPressChar(QChar c, Qt::KeyboardModifiers m) {
    ushort u = c.unicode();
    if (u == '\r' || u == 0x1B || u == '\b') return true;
    if (u < 0x20) return (m & Qt::ControlModifier) != 0;
    return u != 0x7F;
}

bool TForm::HandleKey(QWidget* target, QKeyEvent* event) {
    static QKeyEvent* resent = nullptr;
    if (event == resent) return false;
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;

    if (tryShortCut(target, event)) return true;

    TControl* control = ControlOf(target);
    QObject* sender = control ? control->Object() : target;
    Word key = VirtualKeyFromQt(event->key());
    TShiftState shift = ShiftFromQt(event->modifiers());
    if (key) {
        Word k = key;
        if (KeyPreview && OnKeyDown) {
            Dispatch(this, [&] { OnKeyDown(this, k, shift); });
            if (k == 0) return true;
        }
        if (control && control->OnKeyDown) {
            Dispatch(sender, [&] { control->OnKeyDown(sender, k, shift); });
            if (k == 0) return true;
        }
        if (k == VK_F3 && shift == 0 && control && control->LookupButton) {
            TControl* button = control->LookupButton;
            if (button->Enabled() && button->Visible()) Dispatch(button->Object(), [button] { button->Click(); });
            return true;
        }
    }

    QString text = event->text();
    if (text.size() != 1 || !isKeyPressChar(text[0], event->modifiers())) return false;
    TKeyChar original = text[0];
    TKeyChar c = original;
    if (KeyPreview && OnKeyPress) {
        Dispatch(this, [&] { OnKeyPress(this, c); });
        if (c.isNull()) return true;
    }
    if (control && control->OnKeyPress) {
        Dispatch(sender, [&] { control->OnKeyPress(sender, c); });
        if (c.isNull()) return true;
    }
    if (c == original) return false;
    // A handler replaced the character: the control gets the new one instead.
    QKeyEvent replaced(QEvent::KeyPress, c == '\r' ? int(Qt::Key_Return) : 0, event->modifiers(), QString(c.toQChar()));
    QKeyEvent* previous = resent;
    resent = &replaced;
    QCoreApplication::sendEvent(target, &replaced);
    resent = previous;
    return true;
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // Keys no control took.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            for (TComponent* c : components_)
                if (auto* b = dynamic_cast<TButton*>(c); b && b->Default() && b->isVisible() && b->isEnabled()) {
                    Dispatch(b, [b] { b->Click(); });
                    break;
                }
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            for (TComponent* c : components_)
                if (auto* b = dynamic_cast<TButton*>(c); b && b->Cancel && b->isVisible() && b->isEnabled()) {
                    Dispatch(b, [b] { b->Click(); });
                    event->accept();
                    return;
                }
            Dispatch(this, [this] { Close(); });
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// ------------------------------------------------------------------ focus

QWidget* TForm::ActiveControl() const {
    if (current_) return current_->Widget();
    TControl* c = ControlOf(focusWidget());
    return c ? c->Widget() : nullptr;
}

void TForm::SetActiveControl(QWidget* control) {
    if (!control) {
        TControl* old = current_ ? current_ : ControlOf(focusWidget());
        if (old) {
            inFocusChange_ = true;
            try {
                old->DoExit();
            } catch (...) {
                inFocusChange_ = false;
                throw;
            }
            current_ = nullptr;
            // The focus goes to the form itself, so the control's exit does not run again.
            setFocus(Qt::OtherFocusReason);
            inFocusChange_ = false;
        }
        return;
    }
    control->setFocus(Qt::OtherFocusReason);
}

void TForm::FocusMovedTo(QWidget* widget) {
    if (inFocusChange_ || destroying_) return;
    TControl* target = ControlOf(widget);
    if (target == current_) return;
    inFocusChange_ = true;
    TControl* old = current_;
    if (old) {
        QPointer<QObject> guard(old->Object());
        bool ok = Dispatch(old->Object(), [old] { old->DoExit(); });
        QWidget* now = QApplication::focusWidget();
        if (!ok && guard) {
            // A refused exit keeps the focus in the control, unless its handler moved it
            // somewhere else itself.
            if (now == widget || !now || FormOf(now) != this) {
                old->Widget()->setFocus(Qt::OtherFocusReason);
                inFocusChange_ = false;
                return;
            }
        }
        if (now && FormOf(now) == this) target = ControlOf(now);
    }
    current_ = target;
    if (target) Dispatch(target->Object(), [target] { target->DoEnter(); });
    inFocusChange_ = false;
}

void TForm::SelectNext(QWidget* current, bool forward) {
    if (!current) current = focusWidget();
    if (!current) current = this;
    TControl* from = ControlOf(current);
    QWidget* w = current;
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == current) return;
        if (w->window() != this || w == this) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(this)) continue;
        if (w->focusProxy()) continue;
        TControl* c = ControlOf(w);
        if (from && c == from) continue;
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

}  // namespace ui
