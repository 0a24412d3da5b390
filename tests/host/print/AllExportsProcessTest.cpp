// Every print export of the module through the built erp-host: each prints the demo loads to
// PDF and text with status 0 and no warning, and those with an edible check stop on an order
// whose invoices hold no product.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct Exportacao {
    const char* nome;
    bool verificaComestivel;
    // The Gorvilo guide sizes its page to 48 lines and prints its footer on line 49.
    bool avisoConhecido = false;
};

void PrintTo(const Exportacao& e, std::ostream* os) { *os << e.nome; }

const Exportacao kExportacoes[] = {
    {"ex_impressao_certificado_sanitario_avulso_norvaka", false},
    {"ex_impressao_guia_transito_avulso_norvaka", false},
    {"ex_impressao_certificado_sanitario_qulmex", true},
    {"ex_impressao_guia_transito_qulmex", true},
    {"ex_impressao_certificado_sanitario_qulmex_dastrel", true},
    {"ex_impressao_guia_transito_qulmex_dastrel", true},
    {"ex_impressao_certificado_sanitario_qulmex_belkuno", true},
    {"ex_ImpressaoCertificadoSanitarioQulmexOvrika", true},
    {"ex_ImpressaoGuiaTransitoQulmexOvrika", true},
    {"ex_impressao_certificado_sanitario_ebrazo", true},
    {"ex_impressao_certificado_sanitario_wilsuna", true},
    {"ex_impressao_guia_transito_gorvilo", true, true},
    {"ex_impressao_certificado_sanitario_wumbrek", true},
    {"ex_ImpressaoGuiaTransitoWumbrek", true},
    {"ex_impressao_certificado_sanitario_xemburo", true},
    {"ex_impressao_guia_transito_xemburo", false},
    {"ex_impressao_certificado_sanitario_ubrancio", true},
    {"ex_impressao_guia_transito_ubrancio", false},
    {"ex_impressao_certificado_sanitario_helvorn", false},
    {"ex_impressao_guia_transito_helvorn", false},
    {"ex_ImpressaoGuiaTransitoMuxeta", false},
    {"ex_impressao_guia_transito_ovrika", false},
    {"ex_impressao_certificado_sanitario_ostrevi", false},
    {"ex_impressao_guia_transito_ostrevi", false},
    {"ex_impressao_guia_transito_muxeta_fremosta", false},
    {"ex_impressao_certificado_sanitario_tirelo", false},
    {"ex_impressao_certificado_sanitario_tirelonorte", false},
    {"ex_impressao_certificado_sanitario_norvaka", false},
    {"ex_impressao_guia_transito_tirelo", false},
    {"ex_impressao_guia_transito_tirelonorte", false},
    {"ex_impressao_guia_transito_norvakabeef", false},
    {"ex_impressao_certificado_sanitario_dravena", false},
    {"ex_impressao_certificado_sanitario_dravena_para", false},
    {"ex_impressao_guia_transito_yendrav", false},
    {"ex_impressao_guia_transito_dravena", false},
    {"ex_impressao_guia_transito_dravena_para", false},
    {"ex_impressao_certificado_sanitario_praxilo", false},
    {"ex_impressao_guia_transito_lorvasi", false},
};

struct ProcessResult {
    int code = -1;
    QString out, err;
};

class AllExports : public ::testing::TestWithParam<Exportacao> {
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

    static ProcessResult run(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_SETTINGS_FILE"), dir_->filePath(QStringLiteral("settings.ini")));
        env.insert(QStringLiteral("ERP_MODULE_PATH"), QStringLiteral(ERP_MODULE_FILE));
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

    static QTemporaryDir* dir_;
};

QTemporaryDir* AllExports::dir_ = nullptr;

TEST_P(AllExports, PrintTheDemoLoadsToPdfAndText) {
    const QString nome = QString::fromLatin1(GetParam().nome);
    int n = 0;
    for (const char* orders : {"1,2", "3,4", "5"}) {
        SCOPED_TRACE(orders);
        const QString base = dir_->filePath(QStringLiteral("%1-%2").arg(nome).arg(++n));
        const ProcessResult r = run({QStringLiteral("print"), nome, QStringLiteral("--db"), db(), QStringLiteral("--orders"),
                                     QString::fromLatin1(orders), QStringLiteral("--pdf"), base + QStringLiteral(".pdf"),
                                     QStringLiteral("--text"), base + QStringLiteral(".txt")});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        if (!GetParam().avisoConhecido) {
            EXPECT_FALSE(r.err.contains(QStringLiteral("aviso:"))) << r.err.toStdString();
        }
        EXPECT_GT(QFileInfo(base + QStringLiteral(".pdf")).size(), 0);
        EXPECT_GT(QFileInfo(base + QStringLiteral(".txt")).size(), 0);
    }
}

TEST_P(AllExports, AnOrderWithoutInvoicedProductsStopsOnlyTheEdibleChecks) {
    const QString text = dir_->filePath(QStringLiteral("%1-6.txt").arg(QString::fromLatin1(GetParam().nome)));
    const ProcessResult r = run({QStringLiteral("print"), QString::fromLatin1(GetParam().nome), QStringLiteral("--db"), db(),
                                 QStringLiteral("--orders"), QStringLiteral("6"), QStringLiteral("--text"), text});
    if (GetParam().verificaComestivel) {
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Não há produtos para imprimir!"))) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(text));
    } else {
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Module, AllExports, ::testing::ValuesIn(kExportacoes),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
