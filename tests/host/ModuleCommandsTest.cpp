// The commands that load the module, run in-process as main() runs them (the test program
// exports its symbols as erp-host does).
#include "HostFixture.h"

#include "host/ModuleHost.h"

#include <QFileInfo>
#include <QImage>

namespace host::testing {
namespace {

class ModuleCommand : public HostCommand {
protected:
    void SetUp() override {
        HostCommand::SetUp();
        const CommandResult init = run({"init-db", db});
        ASSERT_EQ(init.code, 0) << init.err.toStdString();
    }
    QStringList lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }
};

TEST_F(ModuleCommand, SessionShowsWhatTheModuleTookOverWithSecretsMasked) {
    const CommandResult r = run({"session", "--db", db, "--param", "LANGUAGE=3", "--param", "senha banco=s3gr3d0"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList out = lines(r.out);
    EXPECT_TRUE(out.contains("  SERVER NAME=" + QFileInfo(db).absoluteFilePath())) << r.out.toStdString();
    EXPECT_TRUE(out.contains("  USER NAME=ADMIN"));
    EXPECT_TRUE(out.contains("  PASSWORD=******"));
    EXPECT_TRUE(out.contains("  SENHA BANCO=******"));
    EXPECT_TRUE(out.contains("  DEFAULT COMPANY=1"));
    EXPECT_TRUE(out.contains("  LANGUAGE=3"));
    EXPECT_TRUE(out.contains("Idioma ativo: 3 (English)"));
    EXPECT_EQ(out.last(), "LibExit: concluído");
    EXPECT_FALSE(r.out.contains(passwordOf("ADMIN")));
    EXPECT_FALSE(r.out.contains("s3gr3d0"));

    EXPECT_EQ(run({"session", "--db", db, "--param", "SEM_IGUAL"}).code, 1);
    EXPECT_EQ(run({"session"}).code, 2);
}

// The card client runs in the module on a second connection that logs in with the password row
// the host hands over; it prints the result and the order's card columns, never the password.
TEST_F(ModuleCommand, CartaoRunsOneCardOperationThroughTheModule) {
    // The module reads its settings (the role password) where erp-host's own come from.
    qputenv("ERP_SETTINGS_FILE", settingsPath.toUtf8());
    const CommandResult r = run({"cartao", "ConsultarLinkPagamento", "--pedido", "999", "--db", db});
    EXPECT_EQ(r.code, 1) << r.err.toStdString();
    const QStringList out = lines(r.out);
    ASSERT_GE(out.size(), 3) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(out[0], "Resultado: Pedido não foi encontrado, Verifique.");
    EXPECT_EQ(out[1], "AJsonRetorno: ");
    EXPECT_EQ(out[2], "Pedido:");
    EXPECT_FALSE(r.out.contains(passwordOf("ADMIN")) || r.err.contains(passwordOf("ADMIN")));

    EXPECT_EQ(run({"cartao", "Inventada", "--pedido", "1", "--db", db}).code, 2);
    EXPECT_EQ(run({"cartao", "CriarLinkPagamento", "--db", db}).code, 2);
    EXPECT_EQ(run({"cartao", "CriarLinkPagamento", "--pedido", "1"}).code, 2);
    qunsetenv("ERP_SETTINGS_FILE");
}

TEST_F(ModuleCommand, ExportsListsTheContract) {
    const CommandResult r = run({"exports"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList out = lines(r.out);
    EXPECT_EQ(out.mid(0, 41), host::allExportNames());
    EXPECT_TRUE(out.last().startsWith("41 de 41 exportações encontradas em "));

    const CommandResult missing = run({"exports", "--module", dir.filePath("nada.so")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains("nada.so")) << missing.err.toStdString();
}

TEST_F(ModuleCommand, OrdersOffscreenReportsTheListInsteadOfWaiting) {
    const CommandResult list = run({"orders", "--db", db, "--offscreen"});
    ASSERT_EQ(list.code, 0) << list.err.toStdString();
    EXPECT_EQ(list.out, "Formulário aberto: F_DigitacaoPedido (TF_DigitacaoPedido) \"Digitação Pedido Venda\"\n");

    const CommandResult modal = run({"orders", "--db", db, "--modal", "--offscreen", "--param", "LANGUAGE=2"});
    ASSERT_EQ(modal.code, 0) << modal.err.toStdString();
    EXPECT_EQ(modal.out, "Formulário modal: F_DigitacaoPedido (TF_DigitacaoPedido) \"Digitación Pedido de Venta\"\n");
}

TEST_F(ModuleCommand, ScreenshotRendersAModuleForm) {
    // With --db: DBSync first (in one process a loaded module only starts again through an
    // entry point after an earlier command's LibExit).
    const QString png = dir.filePath("lista.png");
    const CommandResult list = run({"screenshot", "F_DigitacaoPedido", "--db", db, "--out", png});
    ASSERT_EQ(list.code, 0) << list.err.toStdString();
    const QImage image(png);
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 100);

    const CommandResult unknown = run({"screenshot", "TF_Nada", "--db", db, "--out", dir.filePath("x.png")});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_TRUE(unknown.err.contains("F_Erro (TF_Erro)")) << unknown.err.toStdString();
    EXPECT_EQ(run({"screenshot", "TF_Erro"}).code, 2);
}

}  // namespace
}  // namespace host::testing
