#include "platform/ui/Menus.h"

#include "platform/ui/Application.h"

namespace ui {

QKeySequence ShortCut(Word key, TShiftState shift) {
    int k = QtKeyFromVirtualKey(key);
    if (shift & ssShift) k |= Qt::SHIFT;
    if (shift & ssCtrl) k |= Qt::CTRL;
    if (shift & ssAlt) k |= Qt::ALT;
    return QKeySequence(k);
}

QKeySequence TextToShortCut(const QString& text) {
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

TPopupMenu::TPopupMenu(QWidget* parent, const QString& name) : QMenu(parent), TComponent(this, name) {
    QObject::connect(this, &QMenu::aboutToShow, this, [this] {
        if (OnPopup) Dispatch(this, [this] { OnPopup(this); });
    });
}

int TPopupMenu::Count() const { return int(actions().size()); }

TMenuItem* TPopupMenu::Items(int index) const { return dynamic_cast<TMenuItem*>(actions().at(index)); }

TMenuItem* TPopupMenu::FindShortCut(const QKeySequence& key) const {
    for (QAction* a : actions()) {
        auto* item = dynamic_cast<TMenuItem*>(a);
        if (item && !item->shortcut().isEmpty() && item->shortcut()[0] == key[0] && item->isEnabled()) return item;
    }
    return nullptr;
}

void TPopupMenu::Popup(int x, int y) { popup(QPoint(x, y)); }

TMenuItem::TMenuItem(TPopupMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortCut)
    : QAction(menu), TComponent(this, name) {
    SetCaption(caption);
    // The key is shown in the menu; the form matches it (see the header), Qt never does.
    setShortcutContext(Qt::WidgetShortcut);
    setShortcut(shortCut);
    if (menu) menu->addAction(this);
    QObject::connect(this, &QAction::triggered, this, [this] { Dispatch(this, [this] { Click(); }); });
}

void TMenuItem::SetCaption(const QString& caption) {
    setSeparator(caption == QLatin1String("-"));
    setText(caption);
}

void TMenuItem::SetChecked(bool checked) {
    setCheckable(true);
    setChecked(checked);
}

void TMenuItem::Click() {
    if (!isEnabled()) return;
    if (OnClick) RunWithModalCheck([this] { OnClick(this); });
}

}  // namespace ui
