// The module's entry points called through dlopen/dlsym, as erp-host calls them.
#include "ModuleFixture.h"

#include "module/printing/PrintExports.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Controls.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

using frametest::applicationForm;
using frametest::languageDispatcher;
using frametest::ModuleTest;

namespace {

TEST_F(ModuleTest, DBSyncTakesOverTheHostsSessionAndItsParameters) {
    session->execute("INSERT INTO TORQA.TORQA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('PROGRAMA', 'host', 0)");
    log.clear();
    sync({{"LANGUAGE", "2"}, {"USER NAME", "ABC"}, {"DEFAULT COMPANY", "3"}, {"X*BDE*Y", "dois"}});

    EXPECT_EQ(moduleParams(), (QStringList{"LANGUAGE=2", "USER NAME=ABC", "DEFAULT COMPANY=3", "XY=dois"}));
    EXPECT_EQ(db::TDatabase::FindDatabase("data_base")->Handle(), session.get());
    EXPECT_EQ(count("TORQA.TORQA_SESSION"), 1);  // the host's other rows stay

    // Attaching the host's connection runs none of the module's own connect steps.
    for (const QString& s : log) {
        EXPECT_FALSE(s.contains("SET ROLE", Qt::CaseInsensitive)) << s.toStdString();
        EXPECT_FALSE(s.contains("SET_NLS_PARAMETERS", Qt::CaseInsensitive)) << s.toStdString();
        EXPECT_FALSE(s.contains("SET_EMPRESA", Qt::CaseInsensitive)) << s.toStdString();
    }
    EXPECT_DOUBLE_EQ(session->state().company, 5);

    ASSERT_TRUE(languageDispatcher());
    EXPECT_EQ(languageDispatcher()->property("ActiveLanguage").toInt(), 2);
    ASSERT_TRUE(applicationForm("F_Erro"));
    EXPECT_EQ(applicationForm("F_Erro")->Caption(), "Mensaje");
}

TEST_F(ModuleTest, EachDBSyncReplacesTheParametersAndTheLanguage) {
    struct Case {
        host::SessionParams rows;
        int language;
    };
    const Case cases[] = {
        {{{"LANGUAGE", "3"}}, 3},
        {{}, 1},  // the rows were consumed: an empty list, Portuguese
        {{{"LANGUAGE", "abc"}}, 1},
        {{{"LANGUAGE", " 2 "}}, 2},
        {{{"LANGUAGE", "9"}}, 1},
        {{{"LANGUAGE", ""}}, 1},
    };
    for (const Case& c : cases) {
        sync(c.rows);
        QStringList expected;
        for (const auto& [name, value] : c.rows) expected << name + "=" + value;
        EXPECT_EQ(moduleParams(), expected);
        EXPECT_EQ(languageDispatcher()->property("ActiveLanguage").toInt(), c.language)
            << (c.rows.isEmpty() ? "(none)" : c.rows[0].second.toStdString());
    }
}

// A screen left open (the non-modal list) keeps its queries; a new DBSync must not leave them
// showing rows of the earlier session.
TEST_F(ModuleTest, DBSyncClosesTheDataSetsOpenOnTheEarlierConnection) {
    sync({});
    db::TQuery list;
    list.SQL.SetText(QStringLiteral("SELECT TORQA.PKG_TORQA.GET_EMPRESA EMPRESA FROM DUAL"));
    list.Open();
    EXPECT_EQ(list.Fields(0)->AsInteger(), 5);
    db::TDatabase* database = db::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    ASSERT_TRUE(database);
    ASSERT_EQ(database->DataSetCount(), 1);
    EXPECT_EQ(database->DataSets(0), &list);

    std::unique_ptr<ora::Session> second = erp->open(session->user());
    second->execute(QStringLiteral("BEGIN TORQA.PKG_TORQA.SET_EMPRESA(7); END;"));
    host::writeSessionParams(*second, {});
    module->DBSync(*second);
    EXPECT_FALSE(list.Active()) << "a query of the earlier session stayed open";
    EXPECT_EQ(database->DataSetCount(), 0);
    list.Open();
    EXPECT_EQ(list.Fields(0)->AsInteger(), 7);
    EXPECT_EQ(database->DataSetCount(), 1);
    list.Close();
    EXPECT_EQ(database->DataSetCount(), 0);
    module->DBSync(*session);  // the fixture's session again, before the second one goes
}

TEST_F(ModuleTest, ErrorsOfTheModulesHandlersReachItsErrorDialog) {
    sync({});
    QString shown;
    modal.Expect("F_Erro", [&](ui::TForm& f) { shown = f.Find<ui::TMemo>("Memo1")->Text(); });
    ui::Dispatch(nullptr, [] {
        throw base::EDatabaseError("ORA-00001: unique constraint (TORQA_VEN.UK_ENTIDADE_CODIGO) violated");
    });
    EXPECT_EQ(shown, "Já existe uma entidade com este código.");
}

TEST_F(ModuleTest, TheModalOrderListOpensOnlyWithinThreeHoursOfTheServer) {
    sync({});
    const base::TDateTime local = base::EncodeDate(2024, 3, 10) + base::EncodeTime(12, 0, 0);
    base::Clock::Pin(local);
    const double second = 1.0 / 86400;
    struct Case {
        const char* name;
        double serverOffset;
        bool opens;
    };
    const Case cases[] = {
        {"same time", 0, true},
        {"exactly 3 hours ahead", 0.125, true},
        {"exactly 3 hours behind", -0.125, true},
        {"3 hours and a second ahead", 0.125 + second, false},
        {"3 hours and a second behind", -0.125 - second, false},
        {"a day behind", -1, false},
    };
    for (const Case& c : cases) {
        session->setServerClock([&] { return local + c.serverOffset; });
        if (c.opens) {
            modal.Expect("F_DigitacaoPedido", [](ui::TForm& f) { EXPECT_EQ(f.Caption(), "Digitação Pedido Venda"); });
        } else {
            dialogs.Answer(ui::mrOk, "Data/hora do servidor é muito diferente do computador local.");
        }
        module->Ex_F_DigitacaoPedido(true);
        EXPECT_EQ(modal.Pending(), 0) << c.name;
        EXPECT_EQ(dialogs.Pending(), 0) << c.name;
        EXPECT_FALSE(applicationForm("F_DigitacaoPedido")) << c.name << ": the modal list is freed";
    }
    ASSERT_EQ(dialogs.Messages().size(), 3u);
    EXPECT_EQ(dialogs.Messages()[0].type, ui::mtWarning);
    EXPECT_EQ(dialogs.Messages()[0].buttons, ui::mbOK);
}

TEST_F(ModuleTest, TheNonModalOrderListStaysOpenWithoutAClockCheck) {
    sync({});
    // A server clock far from the machine's: the modal list would be refused; the non-modal
    // one opens (its show reads the server date only for its period).
    session->setServerClock([&] { return 0.0; });
    module->Ex_F_DigitacaoPedido(false);
    ui::TForm* list = applicationForm("F_DigitacaoPedido");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    module->LibExit();
    EXPECT_FALSE(applicationForm("F_DigitacaoPedido"));  // its code goes with the library
}

TEST_F(ModuleTest, EveryEntryPointIsExportedAndAPrintWithoutItsRoutineSaysSo) {
    for (const QString& name : host::allExportNames()) EXPECT_TRUE(module->symbol(name)) << name.toStdString();
    EXPECT_EQ(host::printExportNames().size(), 38);
    sync({});
    // Layouts not in this build yet: the host gets an error that names the export.
    for (const QString& name : host::printExportNames()) {
        if (printing::FindPrintRoutine(name.toLatin1().constData())) continue;
        try {
            module->print(name, nullptr);
            ADD_FAILURE() << name.toStdString() << " returned without a routine";
        } catch (const base::Exception& e) {
            EXPECT_TRUE(e.Message().contains(name)) << e.Message().toStdString();
        }
    }
}

TEST_F(ModuleTest, LibExitTwiceIsHarmlessAndTheNextCallStartsAgain) {
    sync({{"LANGUAGE", "3"}});
    for (const char* lookup : {"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_PesquisaGlobalXE"})
        EXPECT_TRUE(applicationForm(lookup)) << lookup << " is created at load";
    module->LibExit();
    EXPECT_FALSE(applicationForm("F_Erro"));
    for (const char* lookup : {"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_PesquisaGlobalXE"})
        EXPECT_FALSE(applicationForm(lookup)) << lookup << " is freed by LibExit";
    EXPECT_FALSE(languageDispatcher());
    EXPECT_FALSE(db::TDatabase::FindDatabase("Data_Base"));
    module->LibExit();

    // The same mapped library again (a host that reloads it gets this copy back).
    sync({{"LANGUAGE", "2"}});
    EXPECT_TRUE(applicationForm("F_Erro"));
    EXPECT_EQ(languageDispatcher()->property("ActiveLanguage").toInt(), 2);
}

}  // namespace
