// The built erp-host program printing through the module it loads, as the ERP program does:
// exit status, streams and files as a script sees them.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct ProcessResult {
    int code = -1;
    QString out, err;
};

class PrintProcess : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        ASSERT_TRUE(dir_->isValid());
        const ProcessResult init = run({QStringLiteral("init-db"), db(), QStringLiteral("--demo")});
        ASSERT_EQ(init.code, 0) << init.err.toStdString();
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }

    static QString db() { return dir_->filePath(QStringLiteral("demo.db")); }
    static QString file(const QString& name) { return dir_->filePath(name); }

    static ProcessResult run(const QStringList& args, const QString& modulePath = QStringLiteral(ERP_MODULE_FILE)) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_SETTINGS_FILE"), dir_->filePath(QStringLiteral("settings.ini")));
        env.insert(QStringLiteral("ERP_MODULE_PATH"), modulePath);
        // Qt warns on the error stream without a runtime folder; the folder is private (0700).
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_->path());
        env.remove(QStringLiteral("ERP_DATABASE_ROLEPASSWORD"));
        env.remove(QStringLiteral("ERP_DATABASE_HOSTUSER"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ERP_HOST_PATH), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        ProcessResult r;
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    static QStringList print(const QString& exportName, const QString& orders, const QString& name) {
        return {QStringLiteral("print"), exportName, QStringLiteral("--db"), db(), QStringLiteral("--orders"), orders,
                QStringLiteral("--pdf"), file(name + QStringLiteral(".pdf")), QStringLiteral("--text"),
                file(name + QStringLiteral(".txt"))};
    }

    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QTemporaryDir* dir_;
};

QTemporaryDir* PrintProcess::dir_ = nullptr;

TEST_F(PrintProcess, TheModulesExportPrintsLooseAndFullPageDocuments) {
    struct Case {
        const char* exportName;
        const char* name;
        const char* firstLines;
    };
    const Case cases[] = {
        {"ex_impressao_guia_transito_avulso_norvaka", "guia_avulsa",
         "text-printer dump 1\n"
         "page 1 lines=44 columns=136 lpi=6 cpi=17\n"
         " 12   5 comp17    |MIUDOS BOVINOS CONGELADOS|\n"},
        {"ex_impressao_certificado_sanitario_qulmex", "certificado_qulmex",
         "text-printer dump 1\n"
         "page 1 lines=56 columns=172 lpi=6 cpi=17\n"
         " 16   8 comp17    |CARNE BOVINA CONGELADA - DIANTEIRO COM OSSO|\n"},
    };
    for (const Case& c : cases) {
        const QString name = QLatin1String(c.name);
        const ProcessResult r = run(print(QLatin1String(c.exportName), QStringLiteral("1,2"), name));
        EXPECT_EQ(r.code, 0) << c.exportName << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(read(file(name + QStringLiteral(".pdf"))).startsWith("%PDF")) << c.exportName;
        const QString text = QString::fromUtf8(read(file(name + QStringLiteral(".txt"))));
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.firstLines))) << c.exportName << ":\n"
                                                                       << text.left(300).toStdString();
    }
}

TEST_F(PrintProcess, TheCompactLayoutsPrintTheDemoLoadsOnPagesThatHoldThem) {
    struct Case {
        const char* exportName;
        const char* page;  // the host's page for the export's form
        bool edibleCheck;
    };
    const Case cases[] = {
        {"ex_impressao_certificado_sanitario_wumbrek", "lines=44 columns=136", true},
        {"ex_ImpressaoGuiaTransitoWumbrek", "lines=44 columns=136", true},
        {"ex_impressao_certificado_sanitario_xemburo", "lines=44 columns=138", true},
        {"ex_impressao_guia_transito_xemburo", "lines=50 columns=138", false},
        {"ex_impressao_certificado_sanitario_ubrancio", "lines=44 columns=136", true},
        {"ex_impressao_guia_transito_ubrancio", "lines=44 columns=138", false},
        {"ex_impressao_certificado_sanitario_helvorn", "lines=44 columns=168", false},
        {"ex_impressao_guia_transito_helvorn", "lines=44 columns=142", false},
        {"ex_ImpressaoGuiaTransitoMuxeta", "lines=44 columns=142", false},
        {"ex_impressao_guia_transito_ovrika", "lines=44 columns=148", false},
        {"ex_impressao_certificado_sanitario_ostrevi", "lines=52 columns=160", false},
        {"ex_impressao_guia_transito_ostrevi", "lines=52 columns=160", false},
        {"ex_impressao_guia_transito_muxeta_fremosta", "lines=44 columns=136", false},
    };
    for (const Case& c : cases) {
        for (const char* orders : {"1,2", "3,4", "5"}) {
            const QString name = QStringLiteral("%1_%2").arg(QLatin1String(c.exportName), QLatin1String(orders));
            QStringList args = print(QLatin1String(c.exportName), QLatin1String(orders), name);
            args << QStringLiteral("--set") << QStringLiteral("CheckBox1=1");
            const ProcessResult r = run(args);
            EXPECT_EQ(r.code, 0) << c.exportName << " " << orders << ": " << r.err.toStdString();
            // Every text stands inside the host's page: no warning.
            EXPECT_FALSE(r.err.contains(QStringLiteral("aviso:"))) << c.exportName << " " << orders << ":\n"
                                                                  << r.err.toStdString();
            EXPECT_TRUE(read(file(name + QStringLiteral(".pdf"))).startsWith("%PDF")) << c.exportName;
            const QString text = QString::fromUtf8(read(file(name + QStringLiteral(".txt"))));
            EXPECT_TRUE(text.startsWith(QStringLiteral("text-printer dump 1\npage 1 ") + QLatin1String(c.page)))
                << c.exportName << ":\n" << text.left(200).toStdString();
        }
        // Order 6 has no invoice: the layouts with the edible check stop, the others print the
        // document without rows.
        const QString name = QStringLiteral("%1_6").arg(QLatin1String(c.exportName));
        const ProcessResult r = run(print(QLatin1String(c.exportName), QStringLiteral("6"), name));
        if (c.edibleCheck) {
            EXPECT_EQ(r.code, 1) << c.exportName;
            EXPECT_EQ(r.err, QStringLiteral("Não há produtos para imprimir!\n")) << c.exportName;
            EXPECT_FALSE(QFile::exists(file(name + QStringLiteral(".pdf"))));
            EXPECT_FALSE(QFile::exists(file(name + QStringLiteral(".txt"))));
        } else {
            EXPECT_EQ(r.code, 0) << c.exportName << ": " << r.err.toStdString();
            EXPECT_TRUE(QFile::exists(file(name + QStringLiteral(".pdf")))) << c.exportName;
        }
    }
}

TEST_F(PrintProcess, ARoutinesSilentStopEndsWithItsMessageAndNoFiles) {
    // Order 6 of the demo has no invoice: the full-page layout finds no product kind.
    const ProcessResult r = run(print(QStringLiteral("ex_impressao_certificado_sanitario_qulmex"), QStringLiteral("6"),
                                      QStringLiteral("nada")));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, QStringLiteral("Não há produtos para imprimir!\n"));
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("nada.pdf"))));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("nada.txt"))));
}

TEST_F(PrintProcess, RefusesWhatTheModuleCannotPrint) {
    struct Case {
        const char* exportName;
        QString modulePath;
        const char* message;
    };
    const Case cases[] = {
        {"ex_impressao_guia_transito_avulso_norvaka", file(QStringLiteral("nenhum/M51730_QX27064.so")),
         "erp-host: Não foi possível carregar o módulo "},
        // An entry point of the module that is no print export never gets a form variable.
        {"LibExit", QStringLiteral(ERP_MODULE_FILE), "erp-host: a exportação LibExit não está disponível"},
        {"ex_inexistente", QStringLiteral(ERP_MODULE_FILE), "erp-host: a exportação ex_inexistente não está disponível"},
    };
    for (const Case& c : cases) {
        const ProcessResult r = run(print(QLatin1String(c.exportName), QStringLiteral("1"), QStringLiteral("recusado")),
                                    c.modulePath);
        EXPECT_EQ(r.code, 1) << c.exportName;
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("recusado.pdf"))));
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("recusado.txt"))));
    }
}

}  // namespace
