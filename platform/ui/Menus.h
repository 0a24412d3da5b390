#pragma once
// Popup menus and their items. An item's shortcut works while its menu is the popup menu of
// the focused control (or of one of its parents, or of the form): the form matches the key
// against the menus itself, the way the classic component set does, so two menus may use the
// same key (Enter in a search edit and Enter in the form).
#include "platform/ui/Component.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace ui {

class TMenuItem;

QKeySequence ShortCut(Word key, TShiftState shift = 0);
QKeySequence TextToShortCut(const QString& text);  // "Ctrl+Del", "Esc", "F3"

class TPopupMenu : public QMenu, public TComponent {
public:
    TPopupMenu(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TPopupMenu"); }

    int Count() const;
    TMenuItem* Items(int index) const;
    // The enabled item whose shortcut is `key`, or nullptr.
    TMenuItem* FindShortCut(const QKeySequence& key) const;
    void Popup(int x, int y);

    TNotifyEvent OnPopup;
};

class TMenuItem : public QAction, public TComponent {
public:
    TMenuItem(TPopupMenu* menu, const QString& name, const QString& caption = QString(),
              const QKeySequence& shortCut = QKeySequence());
    QString ClassName() const override { return QStringLiteral("TMenuItem"); }

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    QKeySequence ShortCut() const { return shortcut(); }
    void SetShortCut(const QKeySequence& key) { setShortcut(key); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible) { setVisible(visible); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    QString Hint() const { return statusTip(); }
    void SetHint(const QString& hint) { setStatusTip(hint); }

    TNotifyEvent OnClick;
    // Runs OnClick when the item is enabled (an exception goes on to the caller).
    void Click();
};

}  // namespace ui
