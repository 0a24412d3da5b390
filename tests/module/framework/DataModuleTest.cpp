// The shared data module: its own connection's set-up (role, NLS, company), the company
// switch, the translation file and the language dispatcher.
#include "ErpFixture.h"

#include "module/framework/LangDispatcher.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <QDir>
#include <QFile>

using frameworktest::ErpTest;

namespace {

class DataModule : public ErpTest {
protected:
    // Database1 opening a connection of its own, as a screen's query would make it.
    void openOwn(const QString& company) {
        dm->Database1.SetHandle(nullptr);
        dm->Database1.Params.Assign({"SERVER NAME=" + file, "USER NAME=ADMIN", "PASSWORD=" + passwordOf("ADMIN")});
        if (!company.isNull()) dm->Database1.Params.SetValues("DEFAULT COMPANY", company);
        dm->Database1.Open();
    }
    ora::Session& own() { return *dm->Database1.Handle(); }
};

TEST_F(DataModule, OwnConnectionRunsTheRoleNlsAndCompanySteps) {
    struct Case {
        QString company;
        double expected;
    };
    const Case cases[] = {{"3", 3}, {"", 1}, {"abc", 1}, {QString(), 1}, {"2,0", 2}};
    // The own connection's statements, logged from the moment it exists.
    QStringList ownLog;
    const auto afterConnect = dm->Database1.AfterConnect;
    dm->Database1.AfterConnect = [&](db::TDatabase* d) {
        d->Handle()->setStatementLog([&](const QString& statement) { ownLog << statement.trimmed(); });
        afterConnect(d);
    };
    for (const auto& c : cases) {
        ownLog.clear();
        openOwn(c.company);
        EXPECT_DOUBLE_EQ(own().state().company, c.expected) << c.company.toStdString();
        EXPECT_TRUE(own().state().enabledRoles.contains("TORQA_USER", Qt::CaseInsensitive));
        // The three steps, in this order; the role's statement is logged without its password.
        ASSERT_EQ(ownLog.size(), 3) << ownLog.join(" | ").toStdString();
        EXPECT_TRUE(ownLog[0].startsWith("SET ROLE TORQA_USER IDENTIFIED BY")) << ownLog[0].toStdString();
        EXPECT_EQ(ownLog[1], "BEGIN TORQA.SET_NLS_PARAMETERS; END;");
        EXPECT_EQ(ownLog[2], "BEGIN TORQA.PKG_TORQA.SET_EMPRESA(:empresa); END;");
        dm->Database1.Close();
    }
    dm->Database1.AfterConnect = afterConnect;
}

TEST_F(DataModule, RolePasswordComesFromTheSettingsAndNeverShows) {
    const QString real = base::Settings(settingsPath).value("Database/RolePassword");
    ASSERT_FALSE(real.isEmpty());

    qputenv("ERP_DATABASE_ROLEPASSWORD", "WRONGPASSWORD42");
    try {
        openOwn("1");
        ADD_FAILURE() << "a wrong role password was accepted";
    } catch (const base::EDatabaseError& e) {
        EXPECT_FALSE(e.Message().contains("WRONGPASSWORD42")) << e.Message().toStdString();
        EXPECT_FALSE(e.statement().contains("WRONGPASSWORD42"));
    }
    EXPECT_FALSE(dm->Database1.Connected());  // a failed set-up leaves no connection

    qputenv("ERP_DATABASE_ROLEPASSWORD", "");
    EXPECT_THROW(openOwn("1"), base::Exception);
    qputenv("ERP_DATABASE_ROLEPASSWORD", "X IDENTIFIED BY Y");  // never written into the SQL text
    EXPECT_THROW(openOwn("1"), base::Exception);
    qunsetenv("ERP_DATABASE_ROLEPASSWORD");
    for (const QString& s : log) EXPECT_FALSE(s.contains(real));
}

TEST_F(DataModule, SetEmpresaChangesTheSessionsCompany) {
    dm->SetEmpresa(7);
    EXPECT_DOUBLE_EQ(session->state().company, 7);
}

TEST_F(DataModule, TranslationFileBesideTheProgram) {
    EXPECT_FALSE(dm->cxLocalizer.Active);  // none there: built-in texts

    auto write = [this](const QByteArray& text) {
        QFile f(dm->TranslationFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("; grid texts\n[Portugues]\nsdxGridNoDataInfo=Sem dados\n[Espanol]\nsdxGridNoDataInfo=Sin datos\n"
          "[English]\nsdxGridNoDataInfo=No data\n");
    TDataModule_Library second(nullptr, dir.path());
    EXPECT_TRUE(second.cxLocalizer.Active);
    EXPECT_EQ(second.cxLocalizer.LanguageIndex(), 1);  // the file's second language
    EXPECT_EQ(second.cxLocalizer.Translate("sdxGridNoDataInfo", "<No data>"), "Sin datos");
    EXPECT_EQ(second.cxLocalizer.Translate("sdxOutro", "builtin"), "builtin");

    write("[Portugues]\nsdxGridNoDataInfo=Sem dados\n");
    TDataModule_Library third(nullptr, dir.path());
    EXPECT_EQ(third.cxLocalizer.LanguageIndex(), 0);  // fewer languages: the last one
    EXPECT_EQ(third.cxLocalizer.Translate("sdxGridNoDataInfo", "x"), "Sem dados");

    // A translation file that cannot be read stops the data module.
    QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkdir(TDataModule_Library::TranslationFileName()));
    EXPECT_THROW(TDataModule_Library(nullptr, other.path()), base::Exception);
}

TEST_F(DataModule, DispatcherRelabelsBoundFormsAndTheirMessages) {
    TsiLangDispatcher& dispatcher = *dm->siLangDispatcher_Main;
    ui::TForm form(nullptr, "F_Teste");
    form.SetCaption("Pedido");
    auto* sair = new ui::TSpeedButton(&form, "B_Sair", "&Sair");
    TsiLang lang(&form);
    lang.AddCaption({}, {"Pedido", "Pedido de venta", "Order"});
    lang.AddCaption("B_Sair", {"&Sair", "&Salir", ""});  // no English: Portuguese stays
    lang.AddHint("B_Sair", {"Fechar a tela", "Cerrar la pantalla", "Close the screen"});
    lang.AddMessage("Confirma", {"Confirma?", "¿Confirma?", "Confirm?"});
    lang.SetLangDispatcher(&dispatcher);

    EXPECT_TRUE(dispatcher.SetActiveLanguage(2));
    EXPECT_EQ(form.Caption(), "Pedido de venta");
    EXPECT_EQ(sair->Caption(), "&Salir");
    EXPECT_EQ(sair->Hint(), "Cerrar la pantalla");
    EXPECT_EQ(lang.GetTextOrDefault("Confirma"), "¿Confirma?");

    EXPECT_TRUE(dispatcher.SetActiveLanguage(3));
    EXPECT_EQ(form.Caption(), "Order");
    EXPECT_EQ(sair->Caption(), "&Sair");
    EXPECT_EQ(dispatcher.ActiveLanguageName(), "English");

    EXPECT_FALSE(dispatcher.SetActiveLanguage(4));
    EXPECT_EQ(dispatcher.ActiveLanguage(), 3);
    EXPECT_EQ(dispatcher.property("ActiveLanguage").toInt(), 3);  // what the host reads

    // A form created while another language is active starts in it.
    ui::TForm late(nullptr, "F_Tarde");
    TsiLang lateLang(&late);
    lateLang.AddCaption({}, {"Tarde", "Tarde", "Late"});
    lateLang.SetLangDispatcher(&dispatcher);
    EXPECT_EQ(late.Caption(), "Late");
}

}  // namespace
