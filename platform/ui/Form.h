#pragma once
// TForm: a screen. Keeps its components by name and in creation order, shows itself plainly
// or modally (through the ModalRunner service), closes through the close query, previews keys,
// and runs the enter/exit events of its controls as the focus moves.
#include "platform/ui/Component.h"

#include <QDialog>
#include <QPointer>

#include <vector>

namespace ui {

class TPopupMenu;
class TButton;

class TForm : public QDialog, public TControl {
public:
    explicit TForm(QWidget* owner = nullptr, const QString& name = QString());
    ~TForm() override;

    QString ClassName() const override { return QStringLiteral("TForm"); }

    // --- components, in creation order
    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const { return components_.at(index); }
    // By name, without case; nullptr when there is none.
    TComponent* FindComponent(const QString& name) const;
    template <class T>
    T* Find(const QString& name) const { return dynamic_cast<T*>(FindComponent(name)); }

    // --- caption and look
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // --- events
    TNotifyEvent OnCreate;  // for screens that bind it; the form never calls it by itself
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    // No OnDestroy: a screen's destructor runs its own clean-up (the form part cannot call
    // into a screen that is already destroyed).
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // --- showing and closing
    void Show();
    TModalResult ShowModal();
    bool Modal() const { return modal_; }
    TModalResult ModalResult() const { return modalResult_; }
    // On a modal form a result other than mrNone closes it (through the close query) when
    // the handler that set it returns.
    void SetModalResult(TModalResult result);
    // Close query, OnClose, then hide/free/minimise as OnClose decides. A modal form gets
    // mrCancel.
    void Close();
    bool CloseQuery();
    // Frees the form once the current event is over.
    void Release();

    // --- keys
    // The form's OnKeyDown and OnKeyPress see the keys of its controls first.
    bool KeyPreview = false;

    // --- focus
    // The control that has (or will get) the focus. Setting nullptr moves the focus off the
    // current control, so that its exit runs (a data-aware edit posts its text first); an
    // exception of the exit goes on to the caller and the focus stays.
    QWidget* ActiveControl() const;
    void SetActiveControl(QWidget* control);
    // Moves the focus to the next (or previous) control in tab order from `current`.
    void SelectNext(QWidget* current, bool forward = true);
    // The registered control that holds `widget` (itself or the nearest ancestor).
    TControl* ControlOf(QWidget* widget) const;

    // --- used by the application's key and focus routing
    bool HandleKey(QWidget* target, class QKeyEvent* event);
    void FocusMovedTo(QWidget* widget);
    void CheckModalClose();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void applyColor() override;

public:
    void reject() override;  // Esc from QDialog's own handling goes through Close()

private:
    friend class TComponent;
    void registerComponent(TComponent* c);
    void unregisterComponent(TComponent* c);
    bool tryShortCut(QWidget* target, class QKeyEvent* event);
    void closeHidden(TCloseAction action);

    std::vector<TComponent*> components_;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool freeAfterModal_ = false;
    TControl* current_ = nullptr;   // the control whose enter ran last
    bool inFocusChange_ = false;
    bool activated_ = false;
    bool destroying_ = false;
};

}  // namespace ui
