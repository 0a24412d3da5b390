// Keys and focus as a user meets them: key preview, menu shortcuts, F3 lookups, Enter and
// Esc, and the order of exits and enters when the focus moves.
#include "UiFixture.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"

using namespace ui;
using uitest::UiTest;

namespace {

class EntryForm : public TForm {
public:
    EntryForm() : TForm(nullptr, QStringLiteral("F_Entry")) {
        resize(400, 300);
        Codigo = new TEdit(this, QStringLiteral("Codigo"));
        Codigo->SetBounds(10, 10, 100, 24);
        B_PesqCodigo = new TSpeedButton(this, QStringLiteral("B_PesqCodigo"), QStringLiteral("..."));
        B_PesqCodigo->SetBounds(115, 10, 24, 24);
        Nome = new TEdit(this, QStringLiteral("Nome"));
        Nome->SetBounds(10, 40, 200, 24);
        Obs = new TMemo(this, QStringLiteral("Obs"));
        Obs->SetBounds(10, 70, 200, 60);
        Cidade = new TEdit(this, QStringLiteral("Cidade"));
        Cidade->SetBounds(10, 140, 200, 24);
        B_Sair = new TSpeedButton(this, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
        B_Sair->SetBounds(10, 200, 80, 24);
        PopupMenu3 = new TPopupMenu(this, QStringLiteral("PopupMenu3"));
        Sair1 = new TMenuItem(PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Sair"), ShortCut(VK_ESCAPE));
        PopupMenu = PopupMenu3;
        Codigo->LookupButton = B_PesqCodigo;
        // The Enter rule of the module's bases: next control, except in a memo.
        KeyPreview = true;
        OnKeyPress = [this](TObject*, TKeyChar& key) {
            if (key == '\r' && !dynamic_cast<TMemo*>(ActiveControl())) {
                key = 0;
                SelectNext(ActiveControl(), true);
            }
        };
        Sair1->OnClick = [this](TObject*) { B_Sair->Click(); };
        B_Sair->OnClick = [this](TObject*) { Close(); };
    }
    TEdit* Codigo;
    TSpeedButton* B_PesqCodigo;
    TEdit* Nome;
    TMemo* Obs;
    TEdit* Cidade;
    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu3;
    TMenuItem* Sair1;
};

class KeysTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        showActive(form);
        form.SetActiveControl(form.Codigo);
    }
    EntryForm form;
};

TEST_F(KeysTest, EnterMovesToTheNextControlExceptInAMemo) {
    QTest::keyClicks(form.Codigo, "12");
    QTest::keyClick(form.Codigo, Qt::Key_Return);
    EXPECT_EQ(form.ActiveControl(), form.Nome);
    QTest::keyClick(form.Nome, Qt::Key_Return);
    EXPECT_EQ(form.ActiveControl(), form.Obs);
    QTest::keyClicks(form.Obs, "a");
    QTest::keyClick(form.Obs, Qt::Key_Return);
    QTest::keyClicks(form.Obs, "b");
    EXPECT_EQ(form.ActiveControl(), form.Obs);
    EXPECT_EQ(form.Obs->Text(), "a\nb");
    EXPECT_EQ(form.Obs->Lines().Count(), 2);
}

TEST_F(KeysTest, PreviewSeesKeysFirstAndMayDropOrReplaceThem) {
    QStringList log;
    form.OnKeyDown = [&](TObject* sender, Word& key, TShiftState shift) {
        log << QStringLiteral("form %1 %2 %3").arg(sender->objectName()).arg(key).arg(shift);
        if (key == VK_DELETE) key = 0;
    };
    form.Nome->OnKeyDown = [&](TObject* sender, Word& key, TShiftState) { log << QStringLiteral("edit %1 %2").arg(sender->objectName()).arg(key); };
    form.Nome->OnKeyPress = [&](TObject*, TKeyChar& key) {
        if (key == 'x') key = 'y';
        if (key == '!') key = 0;
    };
    form.SetActiveControl(form.Nome);
    QTest::keyClicks(form.Nome, "ax!b");
    EXPECT_EQ(form.Nome->Text(), "ayb");
    form.Nome->setCursorPosition(0);
    QTest::keyClick(form.Nome, Qt::Key_Delete);  // dropped by the form: the edit keeps its text
    EXPECT_EQ(form.Nome->Text(), "ayb");
    QTest::keyClick(form.Nome, Qt::Key_A, Qt::ControlModifier);
    ASSERT_GE(log.size(), 4);
    EXPECT_EQ(log[0], "form F_Entry 65 0");
    EXPECT_EQ(log[1], "edit Nome 65");
    EXPECT_TRUE(log.contains("form F_Entry 46 0"));
    EXPECT_FALSE(log.contains("edit Nome 46"));
    EXPECT_EQ(log.last(), "edit Nome 65");
    EXPECT_EQ(log[log.size() - 2], QStringLiteral("form F_Entry 65 %1").arg(ssCtrl));
}

TEST_F(KeysTest, WithoutPreviewTheFormDoesNotSeeTheKeys) {
    int seen = 0;
    form.KeyPreview = false;
    form.OnKeyDown = [&](TObject*, Word&, TShiftState) { ++seen; };
    QTest::keyClicks(form.Codigo, "abc");
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(form.Codigo->Text(), "abc");
}

TEST_F(KeysTest, EscShortcutOfTheFormMenuClosesThroughTheButton) {
    QStringList log;
    form.OnCloseQuery = [&](TObject*, bool&) { log << "closequery"; };
    QTest::keyClick(form.Codigo, Qt::Key_Escape);
    EXPECT_EQ(log, QStringList{"closequery"});
    EXPECT_FALSE(form.isVisible());
}

TEST_F(KeysTest, ControlMenuShortcutWinsOverTheFormsAndDisabledItemsLetTheKeyThrough) {
    auto* searchMenu = new TPopupMenu(&form, "PopupMenuBusca");
    auto* localizar = new TMenuItem(searchMenu, "Localizar1", "Localizar", ShortCut(VK_RETURN));
    auto* ok1 = new TMenuItem(form.PopupMenu3, "OK1", "OK", ShortCut(VK_RETURN));
    form.Nome->PopupMenu = searchMenu;
    QStringList log;
    localizar->OnClick = [&](TObject*) { log << "localizar"; };
    ok1->OnClick = [&](TObject*) { log << "ok"; };

    form.SetActiveControl(form.Nome);
    QTest::keyClick(form.Nome, Qt::Key_Return);
    form.SetActiveControl(form.Cidade);
    QTest::keyClick(form.Cidade, Qt::Key_Return);
    EXPECT_EQ(log, (QStringList{"localizar", "ok"}));

    ok1->SetEnabled(false);  // the key goes on to the form's Enter rule
    QTest::keyClick(form.Cidade, Qt::Key_Return);
    EXPECT_EQ(log.size(), 2);
    EXPECT_EQ(form.ActiveControl(), form.Codigo);  // past the last control: back to the first
}

TEST_F(KeysTest, F3OpensTheLookupOnlyWhenItsButtonIsEnabled) {
    int lookups = 0;
    form.B_PesqCodigo->OnClick = [&](TObject*) {
        ++lookups;
        form.Codigo->SetText("42");
    };
    QTest::keyClick(form.Codigo, Qt::Key_F3);
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(form.Codigo->Text(), "42");
    form.B_PesqCodigo->SetEnabled(false);
    QTest::keyClick(form.Codigo, Qt::Key_F3);
    EXPECT_EQ(lookups, 1);
    QTest::keyClick(form.Nome, Qt::Key_F3);  // no lookup on that field
    EXPECT_EQ(lookups, 1);
}

TEST_F(KeysTest, EscWithoutAnyShortcutClosesTheDialog) {
    form.PopupMenu = nullptr;
    QTest::keyClick(form.Codigo, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

// ------------------------------------------------------------------ focus

class FocusTest : public KeysTest {
protected:
    void SetUp() override {
        KeysTest::SetUp();
        for (TEdit* e : {form.Codigo, form.Nome, form.Cidade}) {
            e->OnEnter = [this](TObject* s) { log << "enter " + s->objectName(); };
            e->OnExit = [this](TObject* s) { log << "exit " + s->objectName(); };
        }
        log.clear();
    }
    QStringList log;
};

TEST_F(FocusTest, TabRunsTheExitOfTheOldControlBeforeTheEnterOfTheNew) {
    QTest::keyClick(form.Codigo, Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), form.Nome);
    form.SetActiveControl(form.Cidade);
    EXPECT_EQ(log, (QStringList{"exit Codigo", "enter Nome", "exit Nome", "enter Cidade"}));
}

TEST_F(FocusTest, RefusedExitKeepsTheFocusAndTheNextEnterDoesNotRun) {
    form.Codigo->OnExit = [this](TObject*) {
        log << "exit Codigo";
        if (form.Codigo->Text().isEmpty()) throw base::EAbort();
    };
    QTest::keyClick(form.Codigo, Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), form.Codigo);
    EXPECT_EQ(QApplication::focusWidget(), form.Codigo);
    QTest::keyClicks(form.Codigo, "7");
    QTest::keyClick(form.Codigo, Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), form.Nome);
    EXPECT_EQ(log, (QStringList{"exit Codigo", "exit Codigo", "enter Nome"}));
    EXPECT_TRUE(raised.empty());  // the silent abort is never shown
}

TEST_F(FocusTest, ExitThatFailsWithAnErrorIsReportedAndKeepsTheFocus) {
    form.Nome->OnExit = [](TObject*) { throw base::Exception("Cliente não encontrado"); };
    form.SetActiveControl(form.Nome);
    QTest::keyClick(form.Nome, Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), form.Nome);
    EXPECT_EQ(raisedMessages(), QStringList{"Cliente não encontrado"});
}

TEST_F(FocusTest, ClearingActiveControlRunsTheExitOnceAndPassesItsErrorToTheCaller) {
    form.SetActiveControl(nullptr);
    EXPECT_EQ(form.ActiveControl(), nullptr);
    form.SetActiveControl(form.Nome);
    EXPECT_EQ(log, (QStringList{"exit Codigo", "enter Nome"}));

    log.clear();
    form.Nome->OnExit = [this](TObject*) {
        log << "exit Nome";
        throw base::Exception("invalid");
    };
    EXPECT_THROW(form.SetActiveControl(nullptr), base::Exception);
    EXPECT_EQ(form.ActiveControl(), form.Nome);
    EXPECT_EQ(log, QStringList{"exit Nome"});
}

TEST_F(FocusTest, SpeedButtonClickLeavesTheFocusWhereItWas) {
    QTest::mouseClick(form.B_Sair, Qt::LeftButton);  // closes: the exit must not run on the way
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(FocusTest, FocusLeavingForAnotherWindowIsNoExit) {
    EntryForm other;
    showActive(other);
    EXPECT_TRUE(log.isEmpty());
    other.hide();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(form.ActiveControl(), form.Codigo);
}

}  // namespace
