// The keys a script names and the default answers of messages nobody answered.
#include "host/ConsoleServices.h"
#include "host/drive/UserInput.h"

#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(DriveKeys, NamesBecomeKeysWithTheirModifiers) {
    struct Case {
        const char* text;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier},       {"Esc", Qt::Key_Escape, Qt::NoModifier},
        {"F2", Qt::Key_F2, Qt::NoModifier},              {"F12", Qt::Key_F12, Qt::NoModifier},
        {"Ctrl+N", Qt::Key_N, Qt::ControlModifier},      {"Del", Qt::Key_Delete, Qt::NoModifier},
        {"a", Qt::Key_A, Qt::NoModifier},                {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier},
        {"Ctrl+Shift+Enter", Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier},
        {"Alt+Enter", Qt::Key_Return, Qt::AltModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QKeyCombination k = host::drive::ParseKey(QString::fromLatin1(c.text));
        EXPECT_EQ(k.key(), c.key);
        EXPECT_EQ(k.keyboardModifiers(), c.modifiers);
    }
    for (const char* bad : {"Hiper+A", "NadaDisso", "Ctrl+", ""})
        EXPECT_THROW(host::drive::ParseKey(QString::fromLatin1(bad)), base::Exception) << bad;
}

TEST(ConsoleAnswers, AMessageNobodyAnswersTakesItsDefaultButton) {
    struct Case {
        const char* name;
        ui::MessageKind kind;
        ui::TMsgDlgButtons buttons;
        int flags;
        int answer;
    };
    const Case cases[] = {
        {"ShowMessage", ui::MessageKind::ShowMessage, ui::mbOK, 0, ui::mrOk},
        {"question", ui::MessageKind::MessageDlg, ui::mbYesNo, 0, ui::mrYes},
        {"OK and Cancel", ui::MessageKind::MessageDlg, ui::mbOKCancel, 0, ui::mrOk},
        {"Retry and Cancel", ui::MessageKind::MessageDlg, ui::mbRetry | ui::mbCancel, 0, ui::mrRetry},
        {"box, first button", ui::MessageKind::MessageBox, 0, ui::MB_YESNO, ui::IDYES},
        {"box, second button by default", ui::MessageKind::MessageBox, 0, ui::MB_YESNO | ui::MB_DEFBUTTON2, ui::IDNO},
        {"box, third of three", ui::MessageKind::MessageBox, 0, ui::MB_YESNOCANCEL | ui::MB_DEFBUTTON3, ui::IDCANCEL},
        {"box, OK only", ui::MessageKind::MessageBox, 0, ui::MB_OK | ui::MB_ICONERROR, ui::IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::MessageRequest r;
        r.kind = c.kind;
        r.buttons = c.buttons;
        r.flags = c.flags;
        EXPECT_EQ(host::DefaultAnswer(r), c.answer);
    }
}

}  // namespace
