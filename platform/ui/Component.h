#pragma once
// TComponent and TControl: what every named part of a form shares. A component is a Qt object
// (a widget, or an action for menu items) with a name (objectName) and an owner form that
// finds it by that name. A control is a component that is a widget: position, colours,
// enter/exit and key events.
//
// Controls are the Qt widget itself (TEdit is a QLineEdit), so tests drive them with QTest.
#include "platform/ui/Types.h"

#include <QWidget>

namespace ui {

class TForm;
class TPopupMenu;

class TComponent {
public:
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    // The classic class name ("TSpeedButton"), for code that walks components by class.
    virtual QString ClassName() const = 0;

    QObject* Object() const { return object_; }
    QString Name() const { return object_->objectName(); }
    TForm* Owner() const { return owner_; }

    int Tag = 0;

protected:
    // `self` is this component as a QObject, already parented; the owner is the form found
    // up the parent chain (none for a top-level form).
    TComponent(QObject* self, const QString& name, bool registerWithOwner = true);

private:
    friend class TForm;
    QObject* object_;
    TForm* owner_ = nullptr;
};

// The component behind a Qt object, or nullptr.
TComponent* AsComponent(QObject* object);
// The classic class name of an object: the component's, else the Qt class name.
QString ClassName(QObject* object);
// The form a widget lives in (its window), or nullptr.
TForm* FormOf(const QWidget* widget);

class TControl : public TComponent {
public:
    QWidget* Widget() const { return widget_; }

    // --- events
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    // Calls OnClick as code does (an exception goes on to the caller).
    virtual void Click();

    // --- properties
    bool Enabled() const;
    virtual void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetHeight(int v);
    void SetBounds(int left, int top, int width, int height);
    QString Hint() const;
    void SetHint(const QString& hint);
    bool ShowHint = true;
    TColor Color() const { return color_; }
    virtual void SetColor(TColor color);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const;
    void SetTabStop(bool tabStop);

    // --- focus
    bool CanFocus() const;
    bool Focused() const;
    void SetFocus();

    // Right click shows it; its items' shortcuts work while the focus is in this control
    // (the form's own popup menu: anywhere in the form).
    TPopupMenu* PopupMenu = nullptr;

    // A code field's lookup button: F3 in this control clicks it when it is enabled and
    // visible. The screen sets it.
    TControl* LookupButton = nullptr;

    // Entering and leaving, as the form runs them on focus changes. DoExit writes a
    // data-aware control's value to its field first (UpdateData), then runs OnExit.
    virtual void DoEnter();
    virtual void DoExit();
    // Data-aware controls write their pending value to the field; others do nothing.
    virtual void UpdateData() {}

protected:
    TControl(QWidget* self, const QString& name, TColor defaultColor, bool registerWithOwner = true);
    // Where the colour goes: QPalette::Base for edits, Window for panels.
    virtual void applyColor();

private:
    QWidget* widget_;
    TColor color_;
    TAlign align_ = alNone;
};

// The Qt widget with the control part; each class below passes its classic name.
template <class QtBase>
class TWinControlT : public QtBase, public TControl {
public:
    TWinControlT(QWidget* parent, const QString& name, TColor defaultColor = clBtnFace)
        : QtBase(parent), TControl(this, name, defaultColor) {}
};

// Lays out the aligned children of a container (alTop, alBottom, alLeft, alRight, alClient
// in creation order), as the container's size changes.
void AlignControls(QWidget* container);

}  // namespace ui
