#include "platform/ui/Types.h"

namespace ui {

QColor ToQColor(TColor color) {
    if (color == clNone) return QColor(Qt::transparent);
    if (color & clSystemColor) {
        switch (color) {
        case clWindow: return QColor(0xFF, 0xFF, 0xFF);
        case clMenu:
        case clBtnFace: return QColor(0xF0, 0xF0, 0xF0);
        case clWindowText:
        case clMenuText:
        case clBtnText:
        case clInfoText: return QColor(0, 0, 0);
        case clHighlight: return QColor(0x33, 0x99, 0xFF);
        case clHighlightText: return QColor(0xFF, 0xFF, 0xFF);
        case clBtnShadow: return QColor(0xA0, 0xA0, 0xA0);
        case clGrayText: return QColor(0x6D, 0x6D, 0x6D);
        case clInfoBk: return QColor(0xFF, 0xFF, 0xE1);
        case clWindowFrame: return QColor(0x64, 0x64, 0x64);
        case clActiveCaption: return QColor(0x99, 0xB4, 0xD1);
        case clBackground: return QColor(0, 0, 0);
        case clScrollBar: return QColor(0xC8, 0xC8, 0xC8);
        default: return QColor(0xF0, 0xF0, 0xF0);
        }
    }
    if (color == clDefault) return QColor(0xFF, 0xFF, 0xFF);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

Word VirtualKeyFromQt(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return Word('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return Word('0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return Word(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

int QtKeyFromVirtualKey(Word key) {
    if (key >= 'A' && key <= 'Z') return Qt::Key_A + (key - 'A');
    if (key >= '0' && key <= '9') return Qt::Key_0 + (key - '0');
    if (key >= VK_F1 && key <= VK_F12) return Qt::Key_F1 + (key - VK_F1);
    switch (key) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    default: return 0;
    }
}

TShiftState ShiftFromQt(Qt::KeyboardModifiers m) {
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    return s;
}

}  // namespace ui
