// The order printouts printed to PDF files by erp-host drive, as a user prints to a file from the
// print dialog: every layout and page format of the print form reaches a PDF of its pages, and
// printing (unlike previewing or a cancelled printer choice) marks the printed orders.
#include "../HostFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

using host::testing::CommandResult;

class DrivePrintPdf : public host::testing::HostCommand {
protected:
    void SetUp() override {
        HostCommand::SetUp();
        prepare();
    }

    // The demo company with 40 orders in `db`.
    void prepare() {
        ASSERT_EQ(run({"init-db", db, "--demo", "--orders", "40"}).code, 0);
        // the host's user sees every order of the company (not only its own)
        ASSERT_EQ(sql(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZA_PEDIDOS_USUARIO = 0, "
                                     "VISUALIZAR_PEDIDOS = 1 WHERE USERNAME = USER"))
                      .code,
                  0);
    }

    // Runs erp-host drive on a script of this folder, or on `input` when no file is named.
    CommandResult drive(const QString& scriptFile, const QString& input = {}, bool semRastreioTls = false) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_SETTINGS_FILE"), settingsPath);
        env.insert(QStringLiteral("ERP_MODULE_PATH"), QStringLiteral(DRIVE_MODULE_PATH));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        env.remove(QStringLiteral("ERP_DATABASE_HOSTUSER"));
#ifdef __SANITIZE_ADDRESS__
        // The module is loaded with dlopen, so its thread_local data lives in dynamic TLS, which
        // glibc allocates with malloc on a thread's first use. The sanitizer runtime of this
        // compiler (GCC 12's libasan) guesses the bounds of a dynamic TLS block that starts 16
        // bytes into a page from a glibc header it expects in front of it; a block from the
        // sanitizer's own malloc has none, the guess is garbage, and the leak checker's tracer
        // dies of SIGSEGV scanning that range at exit (LSAN_OPTIONS=verbosity=1:log_threads=1
        // shows it as a "DTLS" range with absurd bounds). Where the block lands depends on the
        // run: the host run printing the distribution layouts under TZ=UTC meets it every time.
        // Such a run goes without the runtime's __tls_get_addr tracking; the leak check and the
        // other sanitizers stay on.
        if (semRastreioTls) {
            const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("intercept_tls_get_addr=0"));
        }
#else
        (void)semRastreioTls;
#endif
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());  // where relative paths of `file` go
        p.start(QStringLiteral(ERP_HOST_PATH),
                {QStringLiteral("drive"), QStringLiteral("--db"), db,
                 scriptFile.isEmpty() ? QStringLiteral("-") : QStringLiteral(DRIVE_SCRIPTS_DIR "/") + scriptFile});
        if (scriptFile.isEmpty()) p.write(input.toUtf8());
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(120000));
        CommandResult r;
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    QString printed() { return sql(QStringLiteral("SELECT COUNT(*) N FROM TORQA_VEN.PEDIDO WHERE IMPRESSO = 1")).out; }
};

// Runs a tool of poppler-utils; a missing tool fails the test (never a silent skip).
QString poppler(const QString& program, const QStringList& args) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        ADD_FAILURE() << program.toStdString() << " is not installed (apt package poppler-utils)";
        return {};
    }
    QProcess p;
    p.start(path, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(DrivePrintPdf, EveryLayoutAndFormatPrintsToPdfAndMarksThePrintedOrders) {
    struct Pdf {
        const char* file;
        int pages;
        const char* text;  // on the first page
    };
    struct Caso {
        const char* script;
        const char* printed;  // orders marked printed afterwards
        std::vector<Pdf> pdfs;
        bool semRastreioTls = false;  // see drive()
    };
    const Caso casos[] = {
        // Two ticked orders: continuous, one per page, two per page.
        {"imprime_pdf_venda.drive",
         "N\n2\n",
         {{"venda_continuo.pdf", 1, "Pedidos de Venda"},
          {"venda_um_por_pagina.pdf", 2, "Pedidos de Venda"},
          {"venda_dois_por_pagina.pdf", 1, "Pedidos de Venda"}}},
        // The text layout (33 lines a page for one order per page).
        {"imprime_pdf_matricial.drive",
         "N\n2\n",
         {{"matricial_dois_por_pagina.pdf", 1, "FAVOR CONFERIR A MERCADORIA"},
          {"matricial_um_por_pagina.pdf", 2, "FAVOR CONFERIR A MERCADORIA"}}},
        // Order 5: the unprinted ones, then every one.
        {"imprime_pdf_distribuicao.drive",
         "N\n1\n",
         {{"distribuicao_nao_impressos.pdf", 1, "Qtde. Solicitada"}, {"distribuicao.pdf", 1, "Qtde. Solicitada"}},
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.script);
        if (&c != &casos[0]) {
            db = dir.filePath(QString::fromLatin1(c.script) + QStringLiteral(".db"));
            prepare();
        }
        ASSERT_EQ(printed(), QStringLiteral("N\n0\n"));
        const CommandResult r = drive(QString::fromLatin1(c.script), {}, c.semRastreioTls);
        EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
        EXPECT_FALSE(r.out.contains(QLatin1String("unexpected:"))) << r.out.toStdString();
        for (const Pdf& pdf : c.pdfs) {
            SCOPED_TRACE(pdf.file);
            const QString arquivo = dir.filePath(QString::fromLatin1(pdf.file));
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.read(5), "%PDF-");
            const QString info = poppler(QStringLiteral("pdfinfo"), {arquivo});
            EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pdf.pages)))) << info.toStdString();
            const QString texto = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1"), arquivo, QStringLiteral("-")});
            EXPECT_TRUE(texto.contains(QString::fromUtf8(pdf.text))) << texto.toStdString();
        }
        EXPECT_EQ(printed(), QString::fromLatin1(c.printed));
    }
}

TEST_F(DrivePrintPdf, ACancelledPrinterChoicePrintsAndMarksNothing) {
    const CommandResult r = drive({}, QStringLiteral("open Ex_F_DigitacaoPedido\nset Word_Search 5\nclick B_Localiza\n"
                                                     "click B_Print\nfile cancel\nclick B_Imprime\n"
                                                     "set RadioGroup1 Venda (Matricial)\nfile cancel\nclick B_Imprime\n"
                                                     "click B_Sair\nclick B_Sair\n"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    EXPECT_EQ(printed(), QStringLiteral("N\n0\n"));
}

// A print nobody answers fails the script at its line, prints nothing and marks nothing.
TEST_F(DrivePrintPdf, AnUnansweredPrinterChoiceFailsTheScript) {
    const CommandResult r =
        drive({}, QStringLiteral("open Ex_F_DigitacaoPedido\nset Word_Search 5\nclick B_Localiza\nclick B_Print\nclick B_Imprime\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains(QLatin1String("unexpected:\tprinter"))) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String("linha 5: escolha de impressora sem resposta"))) << r.err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    EXPECT_EQ(printed(), QStringLiteral("N\n0\n"));
}

}  // namespace
