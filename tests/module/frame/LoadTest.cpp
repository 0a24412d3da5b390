// What loading the library does by itself, in a process that has not loaded it before (this
// program holds this one test only).
#include "ModuleFixture.h"

#include "platform/base/FormatSettings.h"
#include "platform/soap/Registry.h"

using frametest::applicationForm;
using frametest::languageDispatcher;

namespace {

TEST(ModuleLoad, LoadingBuildsTheFrameAndLibExitTakesItDown) {
    base::DefaultFormatSettings().ShortDateFormat = "yyyy-mm-dd";
    ASSERT_FALSE(applicationForm("F_Erro"));
    ASSERT_FALSE(soap::InvokeRegistry::Find("ICargas"));

    auto module = host::ModuleLibrary::load(QStringLiteral(MODULE_PATH));

    ui::TForm* erro = applicationForm("F_Erro");
    ASSERT_TRUE(erro);
    EXPECT_FALSE(erro->isVisible());
    EXPECT_EQ(erro->Caption(), "Mensagem");
    ASSERT_TRUE(languageDispatcher());
    EXPECT_EQ(languageDispatcher()->property("ActiveLanguage").toInt(), 1);
    const db::TDatabase* database = db::TDatabase::FindDatabase("Data_Base");
    ASSERT_TRUE(database);
    EXPECT_FALSE(database->Connected());  // until DBSync
    EXPECT_TRUE(soap::InvokeRegistry::Find("ICargas"));
    EXPECT_EQ(base::DefaultFormatSettings().ShortDateFormat, "dd/mm/yyyy");
    EXPECT_FALSE(ui::Application()->OnException);  // installed by DBSync, not by the load

    module->LibExit();
    EXPECT_FALSE(applicationForm("F_Erro"));
    EXPECT_FALSE(languageDispatcher());
    EXPECT_FALSE(db::TDatabase::FindDatabase("Data_Base"));
    module->LibExit();  // nothing left to free
    EXPECT_FALSE(applicationForm("F_Erro"));
}

}  // namespace
