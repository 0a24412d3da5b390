// erp-host links no module code: the program exports its symbols, so a module function defined
// in the program too would be the one the loaded module runs. The module's commands reach the
// module through its command table instead.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Global symbols defined (not weak) by `file`: with `dynamic`, its dynamic symbol table.
QSet<QString> definedSymbols(const QString& file, bool dynamic) {
    QProcess nm;
    QStringList args{QStringLiteral("--defined-only"), QStringLiteral("--extern-only"), QStringLiteral("-C")};
    if (dynamic) args << QStringLiteral("-D");
    args << file;
    nm.start(QStringLiteral("nm"), args);
    EXPECT_TRUE(nm.waitForFinished(120000)) << "nm " << file.toStdString();
    EXPECT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QSet<QString> symbols;
    for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // "0000000000001234 T name" (an address, the kind, the demangled name)
        const qsizetype kindAt = line.indexOf(QLatin1Char(' '));
        if (kindAt < 0 || kindAt + 3 > line.size()) continue;
        const QChar kind = line.at(kindAt + 1);
        // Weak and unique definitions are the inline functions and templates of shared headers
        // (Qt, the standard library, the platform): the same code wherever it is defined.
        if (kind == QLatin1Char('W') || kind == QLatin1Char('V') || kind == QLatin1Char('u')) continue;
        symbols.insert(line.mid(kindAt + 3));
    }
    return symbols;
}

TEST(ModuleBoundary, TheProgramDefinesNoSymbolOfTheModulesOwnCode) {
    const QSet<QString> program = definedSymbols(QStringLiteral(ERP_HOST_PATH), true);
    ASSERT_FALSE(program.isEmpty());
    QStringList both;
    for (const QString& archive : QStringLiteral(MODULE_ARCHIVES).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QSet<QString> module = definedSymbols(archive, false);
        ASSERT_FALSE(module.isEmpty()) << archive.toStdString();
        for (const QString& name : module)
            if (program.contains(name)) both << name;
    }
    both.sort();
    EXPECT_TRUE(both.isEmpty()) << both.size() << " module symbols defined in erp-host too, first: "
                                << both.mid(0, 20).join(QLatin1String("\n  ")).toStdString();
}

TEST(ModuleBoundary, BoletoRunsInTheLoadedModule) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString title = dir.filePath(QStringLiteral("titulo.json"));
    {
        QFile f(title);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"Cedente": {"ContaBancaria": {"Banco": {"Codigo": "341"}, "CodigoAgencia": "0057",
                                                  "NumeroConta": "12345", "DigitoConta": "7"},
                               "CodigoCedente": "12345"},
                    "NossoNumero": "12345678", "Carteira": "110",
                    "DataVencimento": "2025-06-30", "ValorDocumento": "1234.56"})");
    }
    struct Case {
        const char* what;
        QString modulePath;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {"the built module", QStringLiteral(ERP_MODULE_FILE), 0,
         "\"CodigoBarra\": \"34195112800001234561101234567880057123457000\"", ""},
        {"no module", dir.filePath(QStringLiteral("ausente.so")), 1, "", "Não foi possível carregar o módulo"},
    };
    for (const Case& c : cases) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_MODULE_PATH"), c.modulePath);
        env.insert(QStringLiteral("ERP_SETTINGS_FILE"), dir.filePath(QStringLiteral("settings.ini")));
        env.remove(QStringLiteral("DISPLAY"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ERP_HOST_PATH), {QStringLiteral("boleto"), QStringLiteral("--title"), title});
        ASSERT_TRUE(p.waitForFinished(120000)) << c.what;
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), c.status) << c.what << "\n" << err.toStdString();
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.out))) << c.what << "\n" << out.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.err))) << c.what << "\n" << err.toStdString();
    }
}

}  // namespace

namespace {

// erp-host soap runs in the loaded module: the port types it knows are those the module
// registered when it loaded (the smaller services, the postal codes, the loads and fiscal ones).
TEST(ModuleBoundary, SoapRunsInTheLoadedModule) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ERP_MODULE_PATH"), QStringLiteral(ERP_MODULE_FILE));
    env.insert(QStringLiteral("ERP_SETTINGS_FILE"), dir.filePath(QStringLiteral("settings.ini")));
    env.remove(QStringLiteral("DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ERP_HOST_PATH), {QStringLiteral("soap"), QStringLiteral("Nenhuma"), QStringLiteral("Operacao"), QStringLiteral("--endpoint"),
                                            QStringLiteral("https://127.0.0.1:9/")});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 2) << err.toStdString();
    for (const char* port : {"WSTransacional", "ISDM", "ATMWebSvrPortType", "ISMP", "SiviraFullWebServiceHttpPost", "ISDMCep", "ICargas", "INFe"})
        EXPECT_TRUE(err.contains(QString::fromLatin1(port))) << port << "\n" << err.toStdString();
}

}  // namespace
