#include "module/framework/NumEdit.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/FormatSettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

QChar DecimalSeparator() { return base::DefaultFormatSettings().DecimalSeparator; }

QString Mask(int decimals, bool separators) {
    QString m = separators ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0) m += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return m;
}

Qt::Alignment ToQt(ui::TAlignment a) {
    switch (a) {
    case ui::taLeftJustify: return Qt::AlignLeft | Qt::AlignVCenter;
    case ui::taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case ui::taRightJustify: break;
    }
    return Qt::AlignRight | Qt::AlignVCenter;
}

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Ctrl+C, Ctrl+V and Ctrl+X as key-press characters.
bool IsClipboardChar(QChar c) { return c.unicode() == 3 || c.unicode() == 22 || c.unicode() == 24; }

}  // namespace

TNumEdit::TNumEdit(QWidget* parent, const QString& name) : ui::TEdit(parent, name) {
    setAlignment(ToQt(alignment_));
    SetValue(0);
}

double TNumEdit::Value() const {
    const QString t = text();
    if (t == objectName()) return 0;  // the placeholder a designer shows
    const QChar sep = DecimalSeparator();
    QString number = QStringLiteral("0");
    bool appended = false;
    bool separatorSeen = false;
    for (QChar c : t) {
        if (IsAsciiDigit(c)) {
            number += c;
            appended = true;
        } else if (c == sep && !separatorSeen) {
            number += QLatin1Char('.');
            separatorSeen = true;
            appended = true;
        }
    }
    const double v = number.toDouble();
    if (appended && t.startsWith(QLatin1Char('-')) && v != 0) return -v;
    return v;
}

QString TNumEdit::FixedText(double value) const { return base::FormatFloat(Mask(decimals_, false), value); }

void TNumEdit::SetValue(double value) {
    setText(FixedText(value));
    if (hasFocus()) selectAll();
    update();
}

void TNumEdit::SetDecimals(int decimals) {
    const double v = Value();
    decimals_ = std::clamp(decimals, 0, 18);
    SetValue(v);
}

void TNumEdit::SetAlignment(ui::TAlignment alignment) {
    alignment_ = alignment;
    setAlignment(ToQt(alignment));
    if (hasFocus()) selectAll();
    update();
}

void TNumEdit::SetShowSeparator(bool show) {
    showSeparator_ = show;
    update();
}

QString TNumEdit::DisplayText() const { return base::FormatFloat(Mask(decimals_, showSeparator_), Value()); }

void TNumEdit::DoExit() {
    const double v = Value();
    const bool ranged = MinValue != 0 || MaxValue != 0;
    if (ranged && (v < MinValue || v > MaxValue)) {
        if (OnOutOfRange) OnOutOfRange(this);
        else QApplication::beep();
        selectAll();
        throw base::EAbort();  // the form gives the focus back to this control
    }
    update();
    ui::TEdit::DoExit();
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    ui::TEdit::focusInEvent(event);
    const QString fixed = FixedText(Value());
    if (fixed != text()) setText(fixed);
    selectAll();
    // A click gives the focus before the press reaches the control, which would put the
    // caret where the mouse is.
    clickFocus_ = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    clickFocus_ = false;
    ui::TEdit::focusOutEvent(event);
    update();
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    const bool selectAllNow = clickFocus_ || !hasFocus();
    clickFocus_ = false;
    ui::TEdit::mousePressEvent(event);
    if (selectAllNow) selectAll();  // the click that brings the focus selects everything
}

void TNumEdit::Refuse(QKeyEvent* event) {
    QApplication::beep();
    event->accept();
}

void TNumEdit::TypeChar(QKeyEvent* event, QChar c) {
    if (event->text() == QString(c) || IsClipboardChar(c)) {
        ui::TEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent typed(QEvent::KeyPress, 0, event->modifiers() & ~Qt::KeypadModifier, QString(c));
    ui::TEdit::keyPressEvent(&typed);
    event->accept();
}

void TNumEdit::ToggleSign() {
    const double v = Value();
    if (v == 0) return;
    QString t = text();
    int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    if (v > 0) {
        t.prepend(QLatin1Char('-'));
        ++caret;
    } else {
        t.remove(0, 1);
        caret = std::max(0, caret - 1);
    }
    setText(t);
    setCursorPosition(caret);
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Only characters are filtered; arrows, Home, End and Delete move and edit as usual, and
    // Enter and Esc belong to the form.
    if (typed.size() != 1) {
        ui::TEdit::keyPressEvent(event);
        return;
    }
    QChar c = typed[0];
    const ushort u = c.unicode();
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    if (event->modifiers() & Qt::AltModifier) {
        ui::TEdit::keyPressEvent(event);
        return;
    }
    if (ctrl) {
        // Ctrl+letter arrives as a control character or as the letter itself.
        const ushort letter = u < 0x20 ? ushort(u + 'a' - 1) : c.toLower().unicode();
        if (letter != 'c' && letter != 'v' && letter != 'x') return Refuse(event);
        c = QChar(ushort(letter - 'a' + 1));
    } else if (u == '\r' || u == '\n' || u == 0x1B || u == 0x7F || (u < 0x20 && u != '\b')) {
        ui::TEdit::keyPressEvent(event);
        return;
    }

    const QChar sep = DecimalSeparator();
    if (c == QLatin1Char(',') || c == QLatin1Char('.')) c = sep;
    const bool minus = c == QLatin1Char('-');
    if (!(IsAsciiDigit(c) || c == sep || minus || c == QLatin1Char('\b') || IsClipboardChar(c)))
        return Refuse(event);

    const QString t = text();
    const bool selected = hasSelectedText();
    const int selLength = selected ? selectedText().size() : 0;
    const int caret = selected ? selectionStart() : cursorPosition();
    const bool allSelected = selLength == t.size();

    // Nothing may be typed in front of the sign.
    if (Value() < 0 && caret == 0 && !selected && !minus) return Refuse(event);
    if (c == sep && decimals_ == 0) return Refuse(event);

    if (minus) {
        if (allSelected) return TypeChar(event, c);
        ToggleSign();
        event->accept();
        return;
    }

    if (c == sep) {
        const int at = t.indexOf(sep);
        if (at >= 0 && !allSelected) {
            setCursorPosition(at + 1);
            event->accept();
            return;
        }
        const int after = caret + selLength;
        if (t.size() - after > decimals_) {
            // What follows the caret becomes the decimals: only Decimals characters are kept.
            setText(t.left(caret) + t.mid(after, decimals_));
            setCursorPosition(caret);
        }
        return TypeChar(event, c);
    }

    const int at = t.indexOf(sep);
    if (at >= 0 && caret > at && !selected && t.size() - at - 1 >= decimals_) {
        if (caret < t.size()) {
            // The decimals are full: a new digit pushes the last one out.
            if (IsAsciiDigit(c)) {
                setText(t.left(t.size() - 1));
                setCursorPosition(caret);
            }
        } else if (c != QLatin1Char('\b')) {
            return Refuse(event);
        }
    }
    TypeChar(event, c);
}

void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        ui::TEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins m = textMargins();
    r = r.marginsRemoved(m).adjusted(hasFrame() ? 1 : 2, 0, -1, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.setFont(font());
    p.drawText(r, int(ToQt(alignment_)), DisplayText());
}
