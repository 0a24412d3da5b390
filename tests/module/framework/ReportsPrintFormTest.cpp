// The print-screen base: the click guard of "&Visualiza" and "&Imprime", and the preview
// window it opens.
#include "ReportsFixture.h"

#include "module/framework/C_Print_Form5.h"
#include "module/framework/U_Listagem5.h"
#include "module/framework/U_Preview.h"
#include "platform/report/Output.h"
#include "platform/ui/Application.h"
#include "platform/ui/Scripted.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QTest>

using namespace reportstest;

namespace {

// A print screen as the order printouts write one: its own handlers bound in its
// constructor, then the base's creation step.
class TF_ImpressaoTeste : public TF_Print_Form5 {
public:
    // B_Visualiza and B_Imprime come from the base and already exist here, so this constructor
    // only adds its own edit and fills in their handlers.
    TF_ImpressaoTeste() : TF_Print_Form5(nullptr, QStringLiteral("F_ImpressaoTeste")) {
        Filtro = new ui::TEdit(this, QStringLiteral("Filtro"));
        Filtro->SetBounds(10, 60, 120, 24);
        // The counter rises before the optional callback runs, so a click whose callback throws or
        // starts another click is still counted, and an empty callback leaves a plain counted
        // click.
        B_Visualiza->OnClick = [this](ui::TObject* s) {
            ++visualiza;
            if (aoVisualizar) aoVisualizar(s);
        };
        B_Imprime->OnClick = [this](ui::TObject* s) {
            ++imprime;
            if (aoImprimir) aoImprimir(s);
        };
        // FormCreate puts the guard around whatever OnClick holds at that moment, so it has to
        // come after both assignments. A handler bound later needs another FormCreate, as
        // CreatingAgainKeepsOneGuardAndTakesANewHandler shows.
        FormCreate(this);
    }
    ui::TEdit* Filtro;
    int visualiza = 0;
    int imprime = 0;
    std::function<void(ui::TObject*)> aoVisualizar;
    std::function<void(ui::TObject*)> aoImprimir;
};

class PrintForm : public ::testing::Test {
protected:
    // Failures reported by the scripted dialogs and the modal runner become test failures.
    // Exceptions that leave an event handler are collected in errors instead of reaching the
    // application's usual handler, so each test can state which ones it expects.
    void SetUp() override {
        dialogs.OnFailure = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        modal.OnFailure = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        savedHandler = ui::Application()->OnException;
        ui::Application()->OnException = [this](ui::TObject*, const base::Exception& e) { errors << e.Message(); };
        form = std::make_unique<TF_ImpressaoTeste>();
        form->show();
        // The focus test needs a window that is really active. A fatal failure here keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // The form goes first, while the collecting handler is still installed. The handler is then
    // put back because it captures this fixture, which is about to be destroyed.
    void TearDown() override {
        form.reset();
        ui::Application()->OnException = savedHandler;
        ui::Application()->FreeForms();
        // Deferred deletes wait for an event loop, and none runs between tests, so they are
        // delivered by hand to keep objects from leaking into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    ui::ScriptedDialogs dialogs;
    ui::ScriptedModalRunner modal;
    std::unique_ptr<TF_ImpressaoTeste> form;
    QStringList errors;
    ui::TApplication::TExceptionEvent savedHandler;
};

// An order screen with the given number of rows and a listing built from its grid. The columns are
// added before CriaRelatorio because the report is made from the grid as it stands then.
struct Pedidos {
    explicit Pedidos(int linhas) : tela({{"NUMERO", db::TFieldType::ftInteger}, {"CLIENTE"}}, dados(linhas)) {
        tela.grid->AddColumn(QStringLiteral("NUMERO"), QStringLiteral("Pedido"), 70);
        tela.grid->AddColumn(QStringLiteral("CLIENTE"), QStringLiteral("Cliente"), 250);
        listagem.CriaRelatorio(tela.grid);
    }
    // Rows are numbered from 1: dados(2) gives {1, "Cliente 1"} and {2, "Cliente 2"}, and dados(0)
    // gives none.
    static std::vector<std::vector<Variant>> dados(int n) {
        std::vector<std::vector<Variant>> r;
        for (int i = 1; i <= n; ++i) r.push_back({I(i), T(QStringLiteral("Cliente %1").arg(i))});
        return r;
    }
    // Declared before listagem so that it is destroyed after it; the grid outlives the report made
    // from it.
    TelaGrade tela;
    TF_Listagem5 listagem;
};

TEST_F(PrintForm, ClicksWhileAPreviewRunsAreIgnored) {
    Pedidos p(5);
    form->aoVisualizar = [&](ui::TObject* sender) {
        EXPECT_EQ(sender, form->B_Visualiza);
        form->Preview(sender, &p.listagem);
    };
    // The expectation must be in place before the click, since the preview runs modally inside it.
    // This callback is executed while the window is open, with the outer click still on the stack
    // and the guard held.
    modal.Expect("F_Preview", [&](ui::TForm&) {
        EXPECT_TRUE(form->BotaoClicado());
        click(form->B_Imprime);    // print while the preview is open: nothing
        click(form->B_Visualiza);  // a second preview: nothing either
    });
    click(form->B_Visualiza);
    // Nothing pending means the preview did open and the two nested clicks were tried; without
    // this the counters below could match for the wrong reason.
    EXPECT_EQ(modal.Pending(), 0);
    EXPECT_EQ(form->visualiza, 1);
    EXPECT_EQ(form->imprime, 0);
    EXPECT_FALSE(form->BotaoClicado());

    // Once the preview is closed both buttons work again, and the other way round.
    form->aoImprimir = [&](ui::TObject*) { click(form->B_Visualiza); };
    // The print handler now clicks the preview button while the guard is held. The visualiza count
    // stays at 1, so one guard covers both buttons and not just the one clicked.
    click(form->B_Imprime);
    EXPECT_EQ(form->imprime, 1);
    EXPECT_EQ(form->visualiza, 1);
    // The first expectation was used up by the earlier preview, so this one needs its own.
    modal.Expect("F_Preview", [](ui::TForm&) {});
    click(form->B_Visualiza);
    EXPECT_EQ(form->visualiza, 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PrintForm, AFailedClickGoesToTheErrorDialogAndFreesTheGuard) {
    // The exception leaves the click handler and ends in the OnException set by SetUp, which
    // stores its message.
    form->aoImprimir = [](ui::TObject*) { throw base::Exception("impressora desligada"); };
    click(form->B_Imprime);
    EXPECT_EQ(errors, QStringList{"impressora desligada"});
    // The guard has to be released on the exception path too, or both buttons would stay dead
    // after one failure.
    EXPECT_FALSE(form->BotaoClicado());
    form->aoImprimir = nullptr;
    click(form->B_Imprime);
    // Two, because the failed click was counted before it threw and the second one got through.
    EXPECT_EQ(form->imprime, 2);
}

TEST_F(PrintForm, TheGuardPostsTheValueBeingTypedFirst) {
    QStringList ordem;
    form->Filtro->OnExit = [&](ui::TObject*) { ordem << "exit"; };
    form->aoVisualizar = [&](ui::TObject*) { ordem << "visualiza"; };
    // The edit holds the focus and unsaved typing when the button is clicked. Its exit handler
    // must run before the button's, so that a print handler reading the filter sees the finished
    // value.
    form->Filtro->SetFocus();
    QTest::keyClicks(form->Filtro, "123");
    click(form->B_Visualiza);
    EXPECT_EQ(ordem, (QStringList{"exit", "visualiza"}));
}

TEST_F(PrintForm, CreatingAgainKeepsOneGuardAndTakesANewHandler) {
    // A guard wrapped around the existing guard would find the click already taken and swallow it,
    // leaving the count at 0 instead of 1.
    form->FormCreate(form.get());  // nothing new bound: the same handler, guarded once
    click(form->B_Visualiza);
    EXPECT_EQ(form->visualiza, 1);

    int outro = 0;
    // This replaces the guarded handler from the constructor, so imprime stays at 0. The check
    // inside shows that the new handler runs under the guard as well.
    form->B_Imprime->OnClick = [&](ui::TObject*) {
        ++outro;
        EXPECT_TRUE(form->BotaoClicado());
    };
    form->FormCreate(form.get());
    click(form->B_Imprime);
    EXPECT_EQ(outro, 1);
    EXPECT_EQ(form->imprime, 0);
}

// ---------------------------------------------------------------- the preview window

struct Impressora {
    int escolhas = 0;
    int impressoes = 0;
    int paginas = 0;
    // The services capture this object, so it must outlive the scope that installs them. The
    // printer choice returns true without a dialog, and print only records the call and the page
    // count.
    report::OutputServices services() {
        report::OutputServices s;
        s.choosePrinter = [this](QPrinter&, int, int&, int&, QWidget*) {
            ++escolhas;
            return true;
        };
        s.print = [this](const report::PreparedReport& r, QPrinter&, int, int) {
            ++impressoes;
            paginas = r.pageCount();
        };
        return s;
    }
};

TEST_F(PrintForm, ThePreviewNavigatesZoomsAndPrints) {
    // 150 orders are enough for the three pages that the paging steps below need.
    Pedidos p(150);
    Impressora impressora;
    report::ScopedOutputServices servicos(impressora.services());
    int paginas = 0;
    modal.Expect("F_Preview", [&](ui::TForm& f) {
        auto& pv = static_cast<TF_Preview&>(f);
        EXPECT_EQ(pv.Caption(), "Visualização");
        EXPECT_TRUE(pv.Executed());
        paginas = pv.ppViewer1->PageCount();
        // A fatal assertion inside the callback leaves only the callback; the test body goes on
        // and its later checks then fail too.
        ASSERT_GE(paginas, 3);
        EXPECT_EQ(pv.NumEdit1->Text(), "1");
        EXPECT_EQ(pv.L_Status->Caption(), QStringLiteral("Página 1 de %1").arg(paginas));
        EXPECT_EQ(pv.AdrockComboBox1->Text(), "Largura da Página");

        // The page keys are sent to the page number box, so these steps also show that the box
        // passes them on to the viewer.
        QTest::keyClick(pv.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(pv.ppViewer1->PageNo(), paginas);
        EXPECT_EQ(pv.NumEdit1->Text(), QString::number(paginas));
        QTest::keyClick(pv.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(pv.ppViewer1->PageNo(), 1);
        pv.SpeedButton5->Click();
        EXPECT_EQ(pv.ppViewer1->PageNo(), 2);
        pv.SpeedButton4->Click();
        EXPECT_EQ(pv.ppViewer1->PageNo(), 1);

        pv.NumEdit1->SetFocus();
        // Selecting the old number makes the typed digit replace it; otherwise "2" would be added
        // to the "1" already there. The page turns on Return.
        pv.NumEdit1->selectAll();
        QTest::keyClicks(pv.NumEdit1, "2");
        QTest::keyClick(pv.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(pv.ppViewer1->PageNo(), 2);

        // Page Down at the bottom of a page turns to the top of the next one.
        pv.ppViewer1->SetZoomPercentage(150);
        QCoreApplication::processEvents();  // the scroll range follows the new page size
        pv.ppViewer1->ScrollToBottom();
        QTest::keyClick(pv.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(pv.ppViewer1->PageNo(), 3);
        EXPECT_TRUE(pv.ppViewer1->AtTop());
        QTest::keyClick(pv.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(pv.ppViewer1->PageNo(), 2);
        EXPECT_TRUE(pv.ppViewer1->AtBottom());

        pv.AdrockComboBox1->SetItemIndex(5);  // "50%"
        // The change handler is called directly, so the test does not depend on SetItemIndex
        // triggering it.
        pv.AdrockComboBox1Change(pv.AdrockComboBox1);
        EXPECT_EQ(pv.ppViewer1->ZoomSetting(), report::TZoomSetting::zsPercentage);
        EXPECT_EQ(pv.ppViewer1->ZoomPercentage(), 50);

        pv.Imprime1->Click();
        pv.B_Sair->Click();
    });
    form->Preview(form.get(), &p.listagem);
    EXPECT_EQ(modal.Pending(), 0);
    EXPECT_EQ(impressora.escolhas, 1);
    EXPECT_EQ(impressora.impressoes, 1);
    // The printed report has as many pages as the preview showed, whatever page and zoom were
    // current when printing.
    EXPECT_EQ(impressora.paginas, paginas);
    // Released after use.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(F_Preview, nullptr);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PrintForm, AReportThatFailsStillReleasesThePreview) {
    report::TReport quebrado;
    auto* detalhe = quebrado.AddBand(report::TRBandType::rbDetail, 20);
    // The dataset has only NUMERO and CLIENTE, so this field cannot be found when the report runs.
    detalhe->Add<report::TRDBText>("X")->DataField = "NAO_EXISTE";
    Pedidos p(1);
    quebrado.DataSet = &p.tela.dados;
    modal.Expect("F_Preview", [](ui::TForm&) {});
    // The failure reaches the application's handler and not this caller, and the modal run still
    // takes place. The window must be released on this path as well.
    form->Preview(form.get(), &quebrado);
    EXPECT_EQ(errors.size(), 1) << errors.join('\n').toStdString();  // the show handler's failure
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(F_Preview, nullptr);
}

}  // namespace
