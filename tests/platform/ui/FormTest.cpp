// Events, the dispatcher, forms, modal results, close queries and the scripted services.
#include "UiFixture.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"

#include <QPointer>
#include <QTimer>

#include <functional>

using namespace ui;
using uitest::UiTest;

namespace {

class SampleForm : public TForm {
public:
    SampleForm() : TForm(nullptr, QStringLiteral("F_Sample")) {
        resize(400, 300);
        SetCaption(QStringLiteral("Sample"));
        Edit1 = new TEdit(this, QStringLiteral("Edit1"));
        Edit1->SetBounds(10, 10, 120, 24);
        Panel1 = new TPanel(this, QStringLiteral("Panel1"));
        Panel1->SetBounds(10, 40, 300, 100);
        Edit2 = new TEdit(Panel1, QStringLiteral("Edit2"));
        Edit2->SetBounds(10, 10, 120, 24);
        Edit3 = new TEdit(Panel1, QStringLiteral("Edit3"));
        Edit3->SetBounds(10, 40, 120, 24);
        B_OK = new TButton(this, QStringLiteral("B_OK"), QStringLiteral("&OK"));
        B_OK->SetBounds(10, 200, 80, 26);
        B_OK->ModalResult = mrOk;
        B_Sair = new TSpeedButton(this, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
        B_Sair->SetBounds(100, 200, 80, 26);
    }
    TEdit* Edit1;
    TPanel* Panel1;
    TEdit* Edit2;
    TEdit* Edit3;
    TButton* B_OK;
    TSpeedButton* B_Sair;
};

using FormTest = UiTest;

TEST_F(FormTest, ComponentsAreFoundByNameWithoutCaseInCreationOrder) {
    SampleForm f;
    QStringList names;
    for (int i = 0; i < f.ComponentCount(); ++i) names << f.Components(i)->Name();
    EXPECT_EQ(names, (QStringList{"Edit1", "Panel1", "Edit2", "Edit3", "B_OK", "B_Sair"}));
    EXPECT_EQ(f.FindComponent("edit2"), f.Edit2);
    EXPECT_EQ(f.Find<TSpeedButton>("B_SAIR"), f.B_Sair);
    EXPECT_EQ(f.Find<TButton>("B_Sair"), nullptr);  // there, but of another class
    EXPECT_EQ(f.FindComponent("Nada"), nullptr);
    EXPECT_EQ(ClassName(f.Components(5)->Object()), "TSpeedButton");
    EXPECT_EQ(f.Edit2->Owner(), &f);

    delete f.Edit2;
    EXPECT_EQ(f.FindComponent("Edit2"), nullptr);
    EXPECT_EQ(f.ComponentCount(), 5);
}

TEST_F(FormTest, HandlersCanBeReadDetachedReattachedAndCalledWithASender) {
    SampleForm f;
    QStringList calls;
    f.B_Sair->OnClick = [&](TObject* sender) { calls << sender->objectName(); };

    TNotifyEvent saved = f.B_Sair->OnClick;
    f.B_Sair->OnClick = nullptr;
    f.B_Sair->Click();
    EXPECT_TRUE(calls.isEmpty());

    saved(f.Edit1);  // called directly with another sender
    f.B_Sair->OnClick = saved;
    f.B_Sair->Click();
    f.B_Sair->click();  // as the user clicks
    EXPECT_EQ(calls, (QStringList{"Edit1", "B_Sair", "B_Sair"}));
}

TEST_F(FormTest, DispatcherKeepsExceptionsInsideAndHandsThemToTheApplication) {
    SampleForm f;
    f.B_Sair->OnClick = [](TObject*) { throw base::EDatabaseError("ORA-20001: Cliente bloqueado"); };
    f.B_Sair->click();  // a user's click: nothing leaves the event
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].sender, f.B_Sair);
    EXPECT_EQ(raised[0].message, "ORA-20001: Cliente bloqueado");

    f.B_Sair->OnClick = [](TObject*) { throw base::EAbort(); };
    f.B_Sair->click();
    f.B_Sair->OnClick = [](TObject*) { throw std::runtime_error("disk full"); };
    f.B_Sair->click();
    EXPECT_EQ(raisedMessages(), (QStringList{"ORA-20001: Cliente bloqueado", "disk full"}));

    // Code that clicks gets the exception itself, so what was to follow does not happen.
    f.B_Sair->OnClick = [](TObject*) { throw base::Exception("refused"); };
    EXPECT_THROW(f.B_Sair->Click(), base::Exception);
}

TEST_F(FormTest, FailingExceptionHandlerDoesNotEscapeAndTheDefaultPrints) {
    SampleForm f;
    Application()->OnException = [](TObject*, const base::Exception&) { throw std::runtime_error("no connection"); };
    f.B_Sair->OnClick = [](TObject*) { throw base::Exception("first"); };
    testing::internal::CaptureStderr();
    f.B_Sair->click();
    Application()->OnException = nullptr;
    f.B_Sair->click();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no connection"), std::string::npos);
    EXPECT_NE(err.find("Exception: first"), std::string::npos);
}

TEST_F(FormTest, ModalButtonClosesAfterItsHandlerAndNotWhenTheHandlerRaised) {
    SampleForm f;
    QStringList log;
    f.OnCloseQuery = [&](TObject*, bool&) { log << "closequery"; };
    f.B_OK->OnClick = [&](TObject*) { log << (f.isVisible() ? "click while shown" : "click after close"); };
    modal.Expect("F_Sample", [](TForm& form) { static_cast<SampleForm&>(form).B_OK->click(); });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(log, (QStringList{"click while shown", "closequery"}));
    EXPECT_FALSE(f.isVisible());

    // A handler that raises keeps the form open; the same handler clearing the result too.
    log.clear();
    int attempts = 0;
    f.B_OK->OnClick = [&](TObject*) {
        if (++attempts == 1) throw base::Exception("invalid");
        if (attempts == 2) f.SetModalResult(mrNone);
    };
    modal.Expect([&](TForm&) {
        f.B_OK->click();
        EXPECT_TRUE(f.isVisible());
        f.B_OK->click();
        EXPECT_TRUE(f.isVisible());
        f.B_OK->click();
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(raisedMessages(), QStringList{"invalid"});
}

TEST_F(FormTest, CloseQueryAndCloseActionDecideWhetherTheFormCloses) {
    SampleForm f;
    bool allow = false;
    TCloseAction action = caHide;
    f.OnCloseQuery = [&](TObject*, bool& canClose) { canClose = allow; };
    f.OnClose = [&](TObject*, TCloseAction& a) { a = action; };

    modal.Expect([&](TForm& form) {
        form.Close();  // refused by the query
        EXPECT_EQ(form.ModalResult(), mrNone);
        EXPECT_TRUE(form.isVisible());
        allow = true;
        action = caNone;  // refused by OnClose
        form.Close();
        EXPECT_TRUE(form.isVisible());
        action = caHide;
        form.Close();
    });
    EXPECT_EQ(f.ShowModal(), mrCancel);

    // Not modal: the window's close box goes the same way.
    allow = false;
    f.Show();
    f.close();
    EXPECT_TRUE(f.isVisible());
    allow = true;
    f.close();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FormTest, AClosingStepThatRaisesLeavesTheFormOpenWithoutAResult) {
    SampleForm f;
    int failures = 1;
    f.OnClose = [&](TObject*, TCloseAction&) {
        if (failures-- > 0) throw base::Exception("falha ao gravar");
    };
    modal.Expect([&](TForm& form) {
        EXPECT_THROW(form.Close(), base::Exception);  // e.g. the save on closing failed
        EXPECT_EQ(form.ModalResult(), mrNone) << "no stale result may close the form later";
        EXPECT_TRUE(form.isVisible());
        form.Close();
    });
    EXPECT_EQ(f.ShowModal(), mrCancel);
}

TEST_F(FormTest, CaFreeReleasesTheForm) {
    QPointer<SampleForm> f = new SampleForm;
    f->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
    f->Show();
    f->Close();
    processDeletes();
    EXPECT_TRUE(f.isNull());

    QPointer<SampleForm> g = new SampleForm;
    g->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
    modal.Expect([](TForm& form) { form.SetModalResult(mrYes); });
    EXPECT_EQ(g->ShowModal(), mrYes);
    processDeletes();
    EXPECT_TRUE(g.isNull());
}

TEST_F(FormTest, ShowAndActivateRunOncePerShowing) {
    SampleForm f;
    QStringList log;
    f.OnShow = [&](TObject*) { log << "show"; };
    f.OnActivate = [&](TObject*) { log << "activate"; };
    modal.Expect([&](TForm& form) {
        EXPECT_EQ(log, (QStringList{"show", "activate"}));
        form.SetModalResult(mrOk);
    });
    modal.Expect([&](TForm& form) { form.SetModalResult(mrOk); });
    f.ShowModal();
    f.ShowModal();
    EXPECT_EQ(log, (QStringList{"show", "activate", "show", "activate"}));
}

TEST_F(FormTest, ApplicationOwnsTheFormsItCreates) {
    QPointer<SampleForm> a = Application()->CreateForm<SampleForm>();
    QPointer<SampleForm> b = Application()->CreateForm<SampleForm>();
    EXPECT_EQ(Application()->FormCount(), 2);
    EXPECT_EQ(Application()->Forms(1), b.data());
    delete a.data();  // freed by its user: no longer counted
    EXPECT_EQ(Application()->FormCount(), 1);
    Application()->FreeForms();
    EXPECT_TRUE(b.isNull());
}

// ------------------------------------------------------------------ the real modal loop

// Forms run by the real runner (their own event loop), shown from inside a handler of another
// form: what the user does in the inner form must close it through its close query, whatever
// handler of the outer form (a click, a menu item, a key) showed it.
class RealModalLoopTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        scripted = SetModalRunner(nullptr);
    }
    void TearDown() override {
        SetModalRunner(scripted);
        UiTest::TearDown();
    }

    // Runs `act` inside the form's own loop once it runs; a form still open a while later is
    // ended from outside, so a form that does not close fails the test instead of hanging it.
    static void insideLoop(TForm& form, std::function<void()> act, bool& stuck) {
        QTimer::singleShot(0, &form, std::move(act));
        QTimer::singleShot(3000, &form, [&form, &stuck] {
            if (!form.isVisible()) return;
            stuck = true;
            form.QDialog::done(mrNone);
        });
    }

    ModalRunner* scripted = nullptr;
};

TEST_F(RealModalLoopTest, AModalFormShownByAHandlerClosesFromItsOwnButtonsKeysMenuAndCloseBox) {
    struct InnerAction {
        const char* name;
        TModalResult result;
        std::function<void(SampleForm&)> act;
    };
    const std::vector<InnerAction> actions = {
        {"its button with a modal result", mrOk, [](SampleForm& f) { f.B_OK->click(); }},
        {"a click handler setting the result", mrYes, [](SampleForm& f) { f.B_Sair->click(); }},
        {"the close box", mrCancel, [](SampleForm& f) { f.close(); }},
        {"Esc", mrCancel, [](SampleForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"a menu shortcut", mrRetry, [](SampleForm& f) { QTest::keyClick(f.Edit1, Qt::Key_F2); }},
    };
    enum class Outer { Click, MenuItem, KeyHandler };
    const std::vector<std::pair<Outer, const char*>> outers = {
        {Outer::Click, "a click"}, {Outer::MenuItem, "a menu item"}, {Outer::KeyHandler, "a key handler"}};

    for (const auto& [outerKind, outerName] : outers) {
        for (const InnerAction& a : actions) {
            SCOPED_TRACE(std::string("shown by ") + outerName + ", closed by " + a.name);
            SampleForm outer;
            outer.setObjectName("F_Outer");
            auto* outerMenu = new TPopupMenu(&outer, "PopupMenuOuter");
            auto* abre = new TMenuItem(outerMenu, "Abre1", "Abre");
            showActive(outer);

            SampleForm inner;
            inner.B_Sair->OnClick = [&](TObject*) { inner.SetModalResult(mrYes); };
            auto* innerMenu = new TPopupMenu(&inner, "PopupMenuInner");
            auto* repete = new TMenuItem(innerMenu, "Repete1", "Repete", ShortCut(VK_F2));
            repete->OnClick = [&](TObject*) { inner.SetModalResult(mrRetry); };
            inner.PopupMenu = innerMenu;
            int queries = 0;
            inner.OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++queries > 1; };

            QStringList log;
            bool stuck = false;
            const auto showInner = [&] {
                insideLoop(
                    inner,
                    [&] {
                        a.act(inner);  // refused by the close query: the form stays in its loop
                        log << QStringLiteral("refused %1 %2").arg(inner.isVisible()).arg(inner.ModalResult());
                        a.act(inner);
                    },
                    stuck);
                const TModalResult r = inner.ShowModal();
                log << QStringLiteral("returned %1").arg(r);
            };
            switch (outerKind) {
            case Outer::Click: outer.B_Sair->OnClick = [&](TObject*) { showInner(); }; outer.B_Sair->click(); break;
            case Outer::MenuItem: abre->OnClick = [&](TObject*) { showInner(); }; abre->trigger(); break;
            case Outer::KeyHandler:
                outer.Edit1->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
                    if (key == VK_F5) showInner();
                };
                QTest::keyClick(outer.Edit1, Qt::Key_F5);
                break;
            }

            EXPECT_FALSE(stuck) << "the inner form never closed";
            EXPECT_EQ(queries, 2);
            EXPECT_EQ(log, (QStringList{"refused 1 0", QStringLiteral("returned %1").arg(a.result)}));
            EXPECT_FALSE(inner.isVisible());
            EXPECT_TRUE(outer.isVisible());
            EXPECT_TRUE(raised.empty());
        }
    }
}

TEST_F(RealModalLoopTest, AResultTheOuterHandlerSetBeforeShowingWaitsForThatHandler) {
    SampleForm outer;
    outer.setObjectName("F_Outer");
    SampleForm inner;
    QStringList log;
    bool stuck = false;
    outer.OnCloseQuery = [&](TObject*, bool&) { log << "outer closequery"; };
    inner.OnCloseQuery = [&](TObject*, bool&) { log << "inner closequery"; };
    outer.B_Sair->OnClick = [&](TObject*) {
        outer.SetModalResult(mrYes);  // closes the outer form once this handler returns
        insideLoop(inner, [&] { inner.B_OK->click(); }, stuck);
        log << QStringLiteral("inner returned %1").arg(inner.ShowModal());
        log << QStringLiteral("outer still shown %1").arg(outer.isVisible());
    };
    insideLoop(outer, [&] { outer.B_Sair->click(); }, stuck);
    EXPECT_EQ(outer.ShowModal(), mrYes);
    EXPECT_FALSE(stuck);
    EXPECT_EQ(log, (QStringList{"inner closequery", QStringLiteral("inner returned %1").arg(mrOk), "outer still shown 1",
                                "outer closequery"}));
}

// ------------------------------------------------------------------ scripted services

TEST(ScriptedDialogsTest, RecordsMessagesAndAnswersFromTheQueue) {
    ScriptedDialogs d;
    d.Answer(mrYes, "excluir").Answer(IDNO).ExpectMessage("Gravado");
    EXPECT_EQ(MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo, 0), mrYes);
    EXPECT_EQ(Application()->MessageBox("Continuar?", ".:: Advertência ::.", MB_YESNO | MB_ICONWARNING), IDNO);
    ShowMessage("Gravado com sucesso");

    ASSERT_EQ(d.Messages().size(), 3u);
    const auto& m = d.Messages();
    EXPECT_EQ(m[0].kind, MessageKind::MessageDlg);
    EXPECT_EQ(m[0].caption, "Confirmação");
    EXPECT_EQ(m[0].buttons, mbYes | mbNo);
    EXPECT_EQ(m[1].kind, MessageKind::MessageBox);
    EXPECT_EQ(m[1].caption, ".:: Advertência ::.");
    EXPECT_EQ(m[1].type, mtWarning);
    EXPECT_EQ(m[1].buttons, mbYes | mbNo);
    EXPECT_EQ(m[2].kind, MessageKind::ShowMessage);
    EXPECT_TRUE(d.Failures().isEmpty());
}

TEST(ScriptedDialogsTest, UnexpectedWrongAndMissingMessagesFail) {
    QStringList failures;
    {
        ScriptedDialogs d;
        d.OnFailure = [&](const QString& f) { failures << f; };
        EXPECT_EQ(MessageDlg("Sair?", mtConfirmation, mbYesNoCancel), mrCancel);  // nobody expected it
        d.Answer(mrOk, "Data Inválida");
        ShowMessage("Erro no Critério de Seleção!");
        d.ThrowOnUnexpected = true;
        EXPECT_THROW(ShowMessage("surprise"), base::Exception);
        d.Answer(mrOk, "never shown");
    }
    ASSERT_EQ(failures.size(), 4);
    EXPECT_TRUE(failures[0].startsWith("Unexpected MessageDlg")) << failures[0].toStdString();
    EXPECT_TRUE(failures[1].contains("does not contain 'Data Inválida'"));
    EXPECT_TRUE(failures[2].contains("Unexpected ShowMessage 'ERP': surprise")) << failures[2].toStdString();
    EXPECT_TRUE(failures[3].contains("never shown"));
}

TEST(ScriptedModalRunnerTest, UnexpectedAndWrongFormsFail) {
    QStringList failures;
    SampleForm f;
    {
        ScriptedModalRunner r;
        r.OnFailure = [&](const QString& m) { failures << m; };
        EXPECT_EQ(f.ShowModal(), mrCancel);  // nobody expected it
        r.Expect("F_Other", [](TForm& form) { form.SetModalResult(mrOk); });
        EXPECT_EQ(f.ShowModal(), mrOk);
        r.Expect("F_Never", nullptr);
    }
    ASSERT_EQ(failures.size(), 3);
    EXPECT_TRUE(failures[0].startsWith("Unexpected modal form 'F_Sample'"));
    EXPECT_TRUE(failures[1].contains("'F_Other' was expected"));
    EXPECT_TRUE(failures[2].contains("F_Never"));
}

TEST(ServicesTest, CursorScopeRestoresOnEveryPathAndClipboardIsReplaceable) {
    RecordingCursor cursor;
    try {
        TCursorScope wait(crHourGlass);
        EXPECT_EQ(ScreenCursor().Cursor(), crHourGlass);
        throw base::Exception("fails");
    } catch (const base::Exception&) {
    }
    EXPECT_EQ(ScreenCursor().Cursor(), crDefault);
    EXPECT_EQ(cursor.History(), (std::vector<TCursor>{crHourGlass, crDefault}));

    MemoryClipboard clip;
    Clipboard().SetAsText("linha 1\nlinha 2");
    EXPECT_EQ(clip.AsText(), "linha 1\nlinha 2");
}

TEST(ColorTest, ClassicValuesAndFixedSystemColours) {
    EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(clNavy), QColor(0, 0, 128));
    EXPECT_EQ(ToQColor(clWindow), QColor(255, 255, 255));
    EXPECT_EQ(ToQColor(clMenu), ToQColor(clBtnFace));
    EXPECT_NE(clWindow, clMenu);
}

}  // namespace
