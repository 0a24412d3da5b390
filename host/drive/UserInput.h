#pragma once
// How erp-host drive plays a user's hands: keys typed one by one into the focused control,
// mouse clicks, a choice from a drop-down list, and leaving a control the way Tab does, so that
// the screens' enter and exit rules run through the dispatcher as they do on screen.
#include <QKeyCombination>
#include <QString>

class QAbstractButton;
class QWidget;

namespace ui {
class TForm;
}

namespace host::drive {

// Lets pending events run (focus changes, posted updates).
void WaitForEvents();
// Types text key by key into the widget; characters outside ASCII go as key events that carry
// their text, as an input method delivers them.
void TypeKeys(QWidget* widget, const QString& text);
// "Ctrl+N", "Enter", "F3", "Del", "a": the key and its modifiers. Throws for one it does not know.
QKeyCombination ParseKey(const QString& text);
// Clicks a check box or radio button on its mark (a click on the empty rest of its width does
// nothing).
void ClickMark(QAbstractButton* button);

// Puts TEXT into a control as a user does and then leaves it (Leave): an edit or memo gets its
// text replaced key by key; a check box or radio button takes 0/1; a combo box or radio group
// the item with that text; a date edit dd/mm/yyyy (empty: no date). Throws, touching nothing,
// for a read-only control, an item it lacks or a text it cannot take.
void TypeInto(ui::TForm& form, QWidget& widget, const QString& text);
// Moves the focus from the control to the next one in tab order, so its exit runs; where there
// is no other, the focus goes to the form.
void Leave(ui::TForm& form, QWidget& widget);

}  // namespace host::drive
