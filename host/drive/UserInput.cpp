#include "host/drive/UserInput.h"

#include "host/drive/FormView.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace host::drive {

using base::Exception;

// Types text key by key; characters outside ASCII go as key events carrying their text, as
// an input method delivers them.
void TypeKeys(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80 && c.unicode() >= 0x20) {
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// "Ctrl+N", "Enter", "F3", "a": the key and its modifiers.
QKeyCombination ParseKey(const QString& text) {
    QStringList parts = text.split(QLatin1Char('+'));
    if (text.endsWith(QLatin1String("++"))) {  // "Ctrl++": the plus key
        parts.removeLast();
        parts.last() = QStringLiteral("+");
    }
    Qt::KeyboardModifiers modifiers;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QString m = parts[i].trimmed().toLower();
        if (m == QLatin1String("ctrl")) modifiers |= Qt::ControlModifier;
        else if (m == QLatin1String("shift")) modifiers |= Qt::ShiftModifier;
        else if (m == QLatin1String("alt")) modifiers |= Qt::AltModifier;
        else throw Exception(QStringLiteral("modificador desconhecido: %1").arg(parts[i]));
    }
    const QString name = parts.last().trimmed();
    if (name.compare(QLatin1String("Enter"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Return"), Qt::CaseInsensitive) == 0)
        return QKeyCombination(modifiers, Qt::Key_Return);
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown || sequence[0].keyboardModifiers() != Qt::NoModifier)
        throw Exception(QStringLiteral("tecla desconhecida: %1").arg(text));
    return QKeyCombination(modifiers, sequence[0].key());
}

void WaitForEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); }

// A check box or radio button reacts to a click on its mark or its text, not on the empty
// rest of its width: the click goes to the mark.
void ClickMark(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(qMin(6, button->width() / 2), button->height() / 2));
}

void TypeInto(ui::TForm& form, QWidget& w, const QString& text) {
    ui::TControl* control = form.ControlOf(&w);
    const auto focus = [&] {
        form.SetActiveControl(&w);
        WaitForEvents();
    };
    if (auto* button = qobject_cast<QAbstractButton*>(&w); button && button->isCheckable()) {
        if (text != QLatin1String("0") && text != QLatin1String("1"))
            throw Exception(QStringLiteral("%1 espera 0 ou 1").arg(w.objectName()));
        const bool wanted = text == QLatin1String("1");
        if (button->isChecked() != wanted) {
            if (button->autoExclusive() && !wanted)
                throw Exception(QStringLiteral("%1: um botão de opção se desmarca marcando outro").arg(w.objectName()));
            ClickMark(button);
        } else {
            focus();
        }
    } else if (auto* group = dynamic_cast<ui::TRadioGroup*>(control)) {
        const QStringList items = group->Items();
        int index = -1;
        for (int i = 0; i < items.size(); ++i)
            if (StripAccelerator(items[i]) == text || items[i] == text) index = i;
        if (index < 0)
            throw Exception(QStringLiteral("%1 não tem a opção \"%2\" (tem: %3)").arg(w.objectName(), text, items.join(QStringLiteral(", "))));
        ClickMark(group->Button(index));
    } else if (auto* combo = qobject_cast<QComboBox*>(&w)) {
        const int index = combo->findText(text, Qt::MatchExactly);
        if (index < 0) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
            throw Exception(QStringLiteral("%1 não tem o item \"%2\" (tem: %3)").arg(w.objectName(), text, items.join(QStringLiteral(", "))));
        }
        focus();
        // As a choice from the drop-down list: the current item changes, then the choice is announced.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
    } else if (auto* date = qobject_cast<QDateEdit*>(&w)) {
        if (date->isReadOnly()) throw Exception(QStringLiteral("%1 é somente leitura").arg(w.objectName()));
        QDate value;
        if (text.isEmpty()) {
            if (date->specialValueText().isEmpty()) throw Exception(QStringLiteral("%1 não aceita data vazia").arg(w.objectName()));
            value = date->minimumDate();
        } else {
            value = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
            if (!value.isValid() || value < date->minimumDate() || value > date->maximumDate())
                throw Exception(QStringLiteral("data inválida (dd/mm/aaaa): %1").arg(text));
        }
        focus();
        date->setDate(value);
    } else if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
        if (edit->isReadOnly()) throw Exception(QStringLiteral("%1 é somente leitura").arg(w.objectName()));
        focus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else TypeKeys(edit, text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&w)) {
        if (memo->isReadOnly()) throw Exception(QStringLiteral("%1 é somente leitura").arg(w.objectName()));
        focus();
        memo->selectAll();
        QTest::keyClick(memo->viewport(), Qt::Key_Delete);
        if (memo->textCursor().hasSelection() || !memo->toPlainText().isEmpty()) QTest::keyClick(memo, Qt::Key_Delete);
        TypeKeys(memo, text);
    } else {
        throw Exception(QStringLiteral("não se digita em %1 (%2)").arg(w.objectName(), control ? control->ClassName() : QString()));
    }
    WaitForEvents();
    Leave(form, w);
}

void Leave(ui::TForm& form, QWidget& w) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || (focused != &w && !w.isAncestorOf(focused))) return;  // the control already let go
    // A refused exit moves the focus and brings it back; only a form with no other control to
    // go to leaves it where it was.
    bool moved = false;
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [&moved] { moved = true; });
    form.SelectNext(&w, true);
    WaitForEvents();
    QObject::disconnect(watch);
    if (!moved) {
        // Nowhere else to go: the focus leaves to the form, as a click on it would.
        ui::TControl* control = form.ControlOf(&w);
        ui::Dispatch(control ? control->Object() : &form, [&] { form.SetActiveControl(nullptr); });
    }
}

}  // namespace host::drive
