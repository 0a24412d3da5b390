// The numeric edit as a user types in it: what it shows with and without the focus, which
// keys it takes and how, and the range that keeps the focus.
#include "module/framework/NumEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Scripted.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Puts the numeric edit beside a plain one on a shown form, so that tests can move the focus in
// and out. Both edits are created under the form and are not deleted here.
class NumEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<ui::TForm>(nullptr, QStringLiteral("F_Numero"));
        form->resize(240, 100);
        edit = new TNumEdit(form.get(), QStringLiteral("NumEdit1"));
        edit->SetBounds(8, 8, 160, 24);
        other = new ui::TEdit(form.get(), QStringLiteral("Edit2"));
        other->SetBounds(8, 40, 160, 24);
        form->Show();
        // Keyboard focus exists only in an active window, and nearly everything tested here
        // depends on it. A fatal failure in SetUp makes GoogleTest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void focusEdit() {
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
    }

    // Types `keys` ('\b' is backspace) into the focused edit.
    void type(const QString& keys) {
        for (QChar c : keys) {
            if (c == QLatin1Char('\b')) QTest::keyClick(edit, Qt::Key_Backspace);
            else QTest::keyClicks(edit, QString(c));
        }
    }

    // Members are destroyed in reverse order, so the scripted dialogs outlive the form and its
    // controls.
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<ui::TForm> form;
    TNumEdit* edit = nullptr;
    ui::TEdit* other = nullptr;
};

TEST_F(NumEditTest, ShowsThePlainNumberWhenFocusedAndSeparatorsOtherwise) {
    struct Case {
        int decimals;
        bool separator;
        double value;
        QString text;   // the stored text, also what the focused control shows
        QString shown;  // painted without the focus
    };
    // The decimals both pad and round: -1234.5 with three becomes -1234,500, and 0.06 with one
    // becomes 0,1. The point between thousands appears only in the painted text, never in the
    // stored one.
    const Case cases[] = {
        {2, true, 1234.5, "1234,50", "1.234,50"},
        {0, true, 1234567, "1234567", "1.234.567"},
        {2, false, 1234.5, "1234,50", "1234,50"},
        {3, true, -1234.5, "-1234,500", "-1.234,500"},
        {2, true, 0, "0,00", "0,00"},
        {1, true, 0.06, "0,1", "0,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The decimals and the separator are set before the value, so the text is formatted by
        // this case's settings and not by those of the previous one.
        edit->SetDecimals(c.decimals);
        edit->SetShowSeparator(c.separator);
        edit->SetValue(c.value);
        EXPECT_EQ(edit->text(), c.text);
        EXPECT_EQ(edit->DisplayText(), c.shown);
    }
}

TEST_F(NumEditTest, GainingTheFocusRewritesTheTextPlainAndSelectsIt) {
    // The focus goes elsewhere first, so that the next step is a real gain of focus. The text
    // 1.234,5 must then lose its point and be filled up to two decimals.
    other->setFocus();
    edit->setText("1.234,5");
    focusEdit();
    EXPECT_EQ(edit->text(), "1234,50");
    EXPECT_EQ(edit->selectedText(), "1234,50");
    other->setFocus();
    EXPECT_EQ(edit->DisplayText(), "1.234,50");

    // A click into the control while it does not have the focus selects everything too.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_TRUE(edit->hasFocus());
    // A mouse press in a line edit normally places the caret and drops the selection, so this
    // checks that the selection made on gaining the focus survives the click.
    EXPECT_EQ(edit->selectedText(), "1234,50");
}

TEST_F(NumEditTest, ReadsTheDigitsAndTheFirstDecimalSeparatorOfTheText) {
    struct Case {
        QString text;
        double value;
    };
    // Points and letters are skipped, and commas after the first are ignored while their digits
    // still count: 1,2,3 reads as 1.23. A minus counts only as the very first character, so " - 7"
    // is 7. NumEdit1 is the control's own name from SetUp and reads as 0, although its digit alone
    // would give 1.
    const Case cases[] = {
        {"1.234,50", 1234.5}, {"12a3,4b5", 123.45}, {"-12,5", -12.5}, {"-", 0},  {"", 0},
        {"1,2,3", 1.23},      {" - 7", 7},          {"abc", 0},        {"R$ -3", 3}, {"NumEdit1", 0},
    };
    for (const Case& c : cases) {
        edit->setText(c.text);
        EXPECT_DOUBLE_EQ(edit->Value(), c.value) << c.text.toStdString();
    }
}

TEST_F(NumEditTest, FiltersAndPlacesTheKeysTyped) {
    struct Case {
        const char* name;
        QString text;
        int selStart;
        int selLength;
        int decimals;
        QString keys;
        QString expected;
        int caret;  // -1: not checked
    };
    // Full decimals keep their length: 7 typed after the comma of 12,50 gives 12,75, the old 0
    // falling off the end. A comma typed into 12345 after the 2 gives 12,34, dropping the 5. A
    // minus keeps the caret at the same digit, so it moves by one with the sign: from 2 to 3, and
    // back.
    const Case cases[] = {
        {"digits and comma", "", 0, 0, 2, "12,5", "12,5", 4},
        {"a point is the decimal comma", "", 0, 0, 2, "12.5", "12,5", 4},
        {"letters and blanks are refused", "12", 2, 0, 2, "a b+", "12", 2},
        {"no separator without decimals", "12", 2, 0, 0, ",.3", "123", 3},
        {"minus in the middle negates", "12,50", 2, 0, 2, "-", "-12,50", 3},
        {"minus again gives the sign back", "-12,50", 3, 0, 2, "-", "12,50", 2},
        {"minus over the whole text is typed", "12,50", 0, 5, 2, "-", "-", 1},
        {"minus on zero does nothing", "0,00", 1, 0, 2, "-", "0,00", 1},
        {"nothing before the sign", "-12,50", 0, 0, 2, "5", "-12,50", 0},
        {"a second separator moves behind the first", "12,50", 1, 0, 2, ",", "12,50", 3},
        {"then a digit pushes the last decimal out", "12,50", 1, 0, 2, ",9", "12,95", 4},
        {"full decimals refuse a digit at the end", "12,50", 5, 0, 2, "7", "12,50", 5},
        {"backspace at the end still works", "12,50", 5, 0, 2, "\b", "12,5", 4},
        {"a digit inside full decimals replaces the last", "12,50", 3, 0, 2, "7", "12,75", 4},
        {"backspace inside full decimals deletes one", "12,50", 4, 0, 2, "\b", "12,0", 3},
        {"separator cuts the digits behind it to the decimals", "12345", 2, 0, 2, ",", "12,34", 3},
        {"separator with few digits behind it", "12345", 4, 0, 2, ",", "1234,5", 5},
        {"separator over the whole text", "12,50", 0, 5, 2, ",", ",", 1},
    };
    // The focus comes before the texts, because gaining it rewrites and selects the content: a
    // starting text of 12 would become 12,00.
    focusEdit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetDecimals(c.decimals);
        edit->setText(c.text);
        // A selection length of 0 means a plain caret. The distinction matters because a key typed
        // over the whole text replaces it, instead of negating the number or moving behind the
        // comma.
        if (c.selLength) edit->setSelection(c.selStart, c.selLength);
        else edit->setCursorPosition(c.selStart);
        type(c.keys);
        EXPECT_EQ(edit->text(), c.expected);
        if (c.caret >= 0) {
            EXPECT_EQ(edit->cursorPosition(), c.caret);
        }
    }
}

TEST_F(NumEditTest, ClipboardKeysPassAndOtherControlKeysAreRefused) {
    focusEdit();
    edit->setText("12,50");
    edit->setSelection(0, 2);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), ",50");
    // The cut took 12 away. If Ctrl+Z got through, the text would return to 12,50, so an unchanged
    // ,50 shows that the key was refused.
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);  // undo is not among the keys taken
    EXPECT_EQ(edit->text(), ",50");
}

// Leaving with 0 in a range of 1 to 10 returns the focus, fires the event once and rewrites the
// text as 0,00, selected for retyping.
TEST_F(NumEditTest, ARangeKeepsTheFocusUntilTheValueFits) {
    edit->MinValue = 1;
    edit->MaxValue = 10;
    int outOfRange = 0;
    edit->OnOutOfRange = [&](ui::TObject*) { ++outOfRange; };
    focusEdit();
    edit->setText("0");
    other->setFocus();
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(outOfRange, 1);
    EXPECT_EQ(edit->selectedText(), "0,00");

    // The edit still has the focus, so the new text can be set directly. The counter staying at 1
    // shows that a value equal to MaxValue raises no event.
    edit->setText("10,00");  // the bounds are inside the range
    other->setFocus();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(outOfRange, 1);
}

// MinValue and MaxValue are left at their defaults, which must mean no limit rather than a range
// that only holds zero.
TEST_F(NumEditTest, WithoutARangeAnyValueLeaves) {
    focusEdit();
    edit->setText("-99999");
    other->setFocus();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(edit->DisplayText(), "-99.999,00");
}

}  // namespace
