// erp-host print in-process against a demo database: the loose documents end to end, control
// values, the host's preparation of the main form, and a routine's silent stop reaching the
// host. The routines are linked in here (the module is loaded by the program itself, see
// PrintProcessTest.cpp), so these cases test the host's side of the command.
#include "host/HostCommands.h"
#include "host/print/PrintCommand.h"
#include "module/printing/PrintExports.h"
#include "module/printing/common/RegrasImpressao.h"
#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/base/Settings.h"
#include "platform/hostforms/PrintForms.h"
#include "tests/platform/print/GoldenFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

struct Result {
    int code = -1;
    QString out;
    QString err;
};

class PrintCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        for (const char* v : {"ERP_DATABASE_ROLEPASSWORD", "ERP_DATABASE_HOSTUSER", "ERP_SETTINGS_FILE"})
            qunsetenv(v);
        base::Settings settings(dir_->filePath(QStringLiteral("settings.ini")));
        QString out, err;
        QTextStream o(&out), e(&err);
        const int code = host::runCommand({QStringLiteral("init-db"), db(), QStringLiteral("--demo")},
                                          host::CommandStreams{o, e, nullptr}, settings);
        ASSERT_EQ(code, 0) << err.toStdString();
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }

    static QString db() { return dir_->filePath(QStringLiteral("erp.db")); }
    static QString file(const QString& name) { return dir_->filePath(name); }

    // The module's routines, linked into the test.
    static host::PrintExportRoutine linked(const QString& name) {
        return printing::FindPrintRoutine(name.toUtf8().constData());
    }

    Result print(const QStringList& args, const host::PrintExportResolver& resolve = linked) {
        base::PinnedClock clock(base::EncodeDate(2024, 3, 4) + base::EncodeTime(9, 0, 0));
        base::Settings settings(dir_->filePath(QStringLiteral("settings.ini")));
        Result r;
        QTextStream out(&r.out), err(&r.err);
        r.code = host::runPrintCommand(args, host::CommandStreams{out, err, nullptr}, settings, resolve);
        out.flush();
        err.flush();
        return r;
    }

    QStringList base(const QString& exportName, const QString& orders) {
        return {exportName, QStringLiteral("--db"), db(), QStringLiteral("--orders"), orders};
    }

    static QString read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static QTemporaryDir* dir_;
};

QTemporaryDir* PrintCommand::dir_ = nullptr;

const QString kGuia = QStringLiteral("ex_impressao_guia_transito_avulso_norvaka");
const QString kCertificado = QStringLiteral("ex_impressao_certificado_sanitario_avulso_norvaka");

QString golden(const char* name) { return QStringLiteral(HOST_PRINT_TEST_DATA "/") + QLatin1String(name); }

}  // namespace

TEST_F(PrintCommand, LooseDocumentsOfADemoLoadListGoToPdfAndText) {
    for (const auto& [exportName, name] : {std::pair{kGuia, "guia_avulsa_romaneio_1"},
                                           std::pair{kCertificado, "certificado_avulso_romaneio_1"}}) {
        const QString pdf = file(QLatin1String(name) + QStringLiteral(".pdf"));
        const QString text = file(QLatin1String(name) + QStringLiteral(".txt"));
        const Result r = print(base(exportName, QStringLiteral("1,2")) +
                               QStringList{QStringLiteral("--pdf"), pdf, QStringLiteral("--text"), text});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(read(pdf).startsWith(QStringLiteral("%PDF")));
        EXPECT_TRUE(printtest::MatchesGoldenFile(read(text), golden(name) + QStringLiteral(".txt")));
    }
}

TEST_F(PrintCommand, ControlValuesOverrideWhatTheHostFilled) {
    const Result r = print(base(kGuia, QStringLiteral("3")) +
                           QStringList{QStringLiteral("--set"), QStringLiteral("Edit2=CONSIGNATARIO DIGITADO"),
                                       QStringLiteral("--set"), QStringLiteral("Memo1=primeira\\nsegunda"),
                                       QStringLiteral("--set"), QStringLiteral("Edit7=05")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("text-printer dump 1\n"))) << "no output file: the dump goes to stdout";
    EXPECT_TRUE(r.out.contains(QStringLiteral(" 31  84 comp17    |CONSIGNATARIO DIGITADO|")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("|OBS:primeira  segundaXXX")));
    EXPECT_TRUE(r.out.contains(QStringLiteral(" 37  74 comp17    |05|")));
}

TEST_F(PrintCommand, HostPreparesTheMainFormForTheChosenOrders) {
    struct Seen {
        int rows = -1, quantidade = -1, numero = -1, sifs = -1, pedidos = -1, selecionados = -1;
        QString consignatario, primeiraNota;
    };
    static Seen seen;
    seen = {};
    auto inspect = [](void* variable) {
        auto* f = *static_cast<hostforms::TF_CertificadoInspecao**>(variable);
        seen.rows = f->Q_Relatorio->RecordCount();
        seen.quantidade = f->QuantidadeRegistros;
        seen.numero = f->NumeroDocumento;
        seen.sifs = f->Q_SIF->RecordCount();
        seen.pedidos = f->Q_Pedidos->RecordCount();
        seen.selecionados = f->DBGrid2->SelectedCount();
        seen.consignatario = f->ConsignatarioInicial;
        seen.primeiraNota = f->Q_Relatorio->FieldByName(QStringLiteral("NOTAS"))->AsString();
        f->RDprint1->ImpF(1, 1, f->Q_Empresa->FieldByName(QStringLiteral("NOME_EMPRESA"))->AsString(), print::comp17);
    };
    const Result r = print(base(QStringLiteral("ex_teste"), QStringLiteral("1,2")),
                           [&](const QString&) -> host::PrintExportRoutine { return inspect; });
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_GT(seen.rows, 2);
    EXPECT_EQ(seen.quantidade, seen.rows);
    EXPECT_EQ(seen.numero, 1) << "the first order's load list";
    EXPECT_GE(seen.sifs, 1);
    EXPECT_EQ(seen.pedidos, 2);
    EXPECT_EQ(seen.selecionados, 2);
    EXPECT_FALSE(seen.consignatario.isEmpty());
    EXPECT_EQ(seen.primeiraNota, QStringLiteral("50001 a 50002"));
    EXPECT_TRUE(r.out.contains(QStringLiteral("|Frigorifico Vale do Capim S.A.|")));
}

TEST_F(PrintCommand, ARoutineThatFindsNothingToPrintEndsWithItsMessageAndWritesNothing) {
    // Order 6 of the demo has no invoice: the edible check stops the print.
    auto stops = [](void* variable) {
        auto* f = *static_cast<hostforms::TF_CertificadoInspecao**>(variable);
        f->RDprint1->ImpF(5, 5, QStringLiteral("antes"), print::comp17);
        printing::VerificaComestivel(*f, printing::EscopoComestivel::Documento, 8641);
        f->RDprint1->ImpF(6, 5, QStringLiteral("depois"), print::comp17);
    };
    const QString pdf = file(QStringLiteral("nada.pdf")), text = file(QStringLiteral("nada.txt"));
    const Result r = print(base(QStringLiteral("ex_teste"), QStringLiteral("6")) +
                               QStringList{QStringLiteral("--pdf"), pdf, QStringLiteral("--text"), text},
                           [&](const QString&) -> host::PrintExportRoutine { return stops; });
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, QStringLiteral("Não há produtos para imprimir!\n"));
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(text));
}

TEST_F(PrintCommand, RefusesWhatItCannotPrint) {
    struct Case {
        QStringList args;
        int code;
        const char* message;
    };
    const QString text = file(QStringLiteral("recusado.txt"));
    const Case cases[] = {
        {base(QStringLiteral("ex_inexistente"), QStringLiteral("1")), 1, "não está disponível"},
        {base(kGuia, QStringLiteral("999")), 1, "Pedido 999 não encontrado."},
        {base(kGuia, QStringLiteral("1")) + QStringList{QStringLiteral("--set"), QStringLiteral("EditX=1"),
                                                        QStringLiteral("--text"), text},
         1, "não tem o controle EditX"},
        {{kGuia, QStringLiteral("--db"), db()}, 2, "--orders"},
        {base(kGuia, QStringLiteral("1,x")), 2, "pedido inválido"},
        {base(kGuia, QStringLiteral("1")) + QStringList{QStringLiteral("--set"), QStringLiteral("semvalor")}, 2,
         "CONTROLE=VALOR"},
        {base(kGuia, QStringLiteral("1")) + QStringList{QStringLiteral("--pdf"), QStringLiteral("/nao/existe/x.pdf")}, 1,
         "x.pdf"},
    };
    for (const Case& c : cases) {
        const Result r = print(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(text));
}

// A full disk (the /dev/full device) fails the command with the system's error; the former
// files stay as they were, and the device is written in place, never replaced by a file.
TEST_F(PrintCommand, AFailedWriteFailsTheCommandAndKeepsTheFormerFiles) {
    const QString full = QStringLiteral("/dev/full");
    ASSERT_TRUE(QFileInfo::exists(full) && !QFileInfo(full).isFile()) << "the test needs the /dev/full device";
    const QString pdf = file(QStringLiteral("anterior.pdf"));
    const QString text = file(QStringLiteral("anterior.txt"));
    const QString pdfOpt = QStringLiteral("--pdf"), textOpt = QStringLiteral("--text");
    struct Case {
        const char* what;
        QStringList files;
    };
    const Case cases[] = {
        {"text on a full disk", {textOpt, full}},
        {"PDF on a full disk", {pdfOpt, full}},
        {"PDF beside a text on a full disk", {pdfOpt, pdf, textOpt, full}},
        {"text beside a PDF on a full disk", {pdfOpt, full, textOpt, text}},
    };
    for (const Case& c : cases) {
        for (const QString& f : {pdf, text}) {
            QFile former(f);
            ASSERT_TRUE(former.open(QIODevice::WriteOnly) && former.write("former") == 6);
        }
        const Result r = print(base(kGuia, QStringLiteral("1")) + c.files);
        EXPECT_EQ(r.code, 1) << c.what;
        EXPECT_TRUE(r.err.contains(QStringLiteral("No space left on device"))) << c.what << ": " << r.err.toStdString();
        EXPECT_EQ(read(pdf), QStringLiteral("former")) << c.what;
        EXPECT_EQ(read(text), QStringLiteral("former")) << c.what;
        EXPECT_FALSE(QFileInfo(full).isFile()) << c.what;
    }

    // Standard output on a full disk.
    QFile device(full);
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    QString err;
    QTextStream out(&device), errStream(&err);
    base::PinnedClock clock(base::EncodeDate(2024, 3, 4) + base::EncodeTime(9, 0, 0));
    base::Settings settings(dir_->filePath(QStringLiteral("settings.ini")));
    const int code = host::runPrintCommand(base(kGuia, QStringLiteral("1")), host::CommandStreams{out, errStream, nullptr},
                                           settings, linked);
    errStream.flush();
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(err.contains(QStringLiteral("No space left on device"))) << err.toStdString();
}

namespace {

// The ten full-page layouts, which leave the document's consignee and destination to the host.
const char* const kPaginaInteira[] = {
    "ex_impressao_certificado_sanitario_qulmex",        "ex_impressao_guia_transito_qulmex",
    "ex_impressao_certificado_sanitario_qulmex_dastrel", "ex_impressao_guia_transito_qulmex_dastrel",
    "ex_impressao_certificado_sanitario_qulmex_belkuno", "ex_ImpressaoCertificadoSanitarioQulmexOvrika",
    "ex_ImpressaoGuiaTransitoQulmexOvrika",              "ex_impressao_certificado_sanitario_ebrazo",
    "ex_impressao_certificado_sanitario_wilsuna",        "ex_impressao_guia_transito_gorvilo",
};

// A copy of the demo database under the billing method "METODO_C", where order 1 (client
// Maria Souza Oliveira, São Paulo) has one product, so the row after its first is another
// client's; orders 3 and 5 are both of one client.
class PrintMetodoC : public PrintCommand {
protected:
    static void SetUpTestSuite() {
        PrintCommand::SetUpTestSuite();  // its own demo database
        ASSERT_TRUE(QFile::copy(db(), metodoC()));
        for (const char* sql :
             {"UPDATE TORQA.CONFIG_TORQA SET CALCULO_FATURAMENTO = 'METODO_C'",
              "DELETE FROM TORQA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA IN (SELECT SEQUENCIAL_NOTA_SAIDA "
              "FROM TORQA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 1) AND SEQUENCIAL_PRODUTO > (SELECT "
              "MIN(I.SEQUENCIAL_PRODUTO) FROM TORQA_VEN.ITEM_SAIDA_PRODUTO I JOIN TORQA_MAT.NOTA_SAIDA N ON "
              "N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA WHERE N.SEQUENCIAL_PEDIDO = 1)"}) {
            base::Settings settings(dir_->filePath(QStringLiteral("settings.ini")));
            QString out, err;
            QTextStream o(&out), e(&err);
            ASSERT_EQ(host::runCommand({QStringLiteral("sql"), QStringLiteral("--db"), metodoC(), QString::fromUtf8(sql)},
                                       host::CommandStreams{o, e, nullptr}, settings),
                      0)
                << err.toStdString();
        }
    }
    static QString metodoC() { return dir_->filePath(QStringLiteral("metodo_c.db")); }
    QStringList args(const char* exportName, const char* orders) {
        return {QString::fromLatin1(exportName), QStringLiteral("--db"), metodoC(), QStringLiteral("--orders"),
                QString::fromLatin1(orders)};
    }
};

TEST_F(PrintMetodoC, FullPageLayoutsPrintDiversosOnlyForSeveralClients) {
    struct Caso {
        const char* orders;
        QStringList sets;
        bool diversos;
        QStringList shown;
    };
    const Caso casos[] = {
        // One client over several rows: its own consignee and destination.
        {"3,5", {}, false, {QStringLiteral("Churrascaria Pantanal Eireli")}},
        // The row after the first is another client's, elsewhere.
        {"1,2", {}, true, {}},
        // Typed overrides print as typed.
        {"1,2", {QStringLiteral("edit_consignatario=CONSIGNATARIO DIGITADO"), QStringLiteral("edit_destino=DESTINO DIGITADO")},
         false, {QStringLiteral("CONSIGNATARIO DIGITADO"), QStringLiteral("DESTINO DIGITADO")}},
        // The document's own consignee and destination, given by name, decide as the host's would.
        {"3,5", {QStringLiteral("ConsignatarioDocumento=OUTRO CLIENTE"), QStringLiteral("DestinoDocumento=OUTRA CIDADE")},
         true, {}},
    };
    for (const char* exportName : kPaginaInteira) {
        for (const Caso& c : casos) {
            QStringList a = args(exportName, c.orders);
            for (const QString& s : c.sets) a << QStringLiteral("--set") << s;
            const Result r = print(a);
            const std::string what = std::string(exportName) + " " + c.orders + " " + c.sets.join(' ').toStdString();
            ASSERT_EQ(r.code, 0) << what << ": " << r.err.toStdString();
            EXPECT_EQ(r.out.contains(QStringLiteral("|DIVERSOS|")), c.diversos) << what;
            for (const QString& text : c.shown) EXPECT_TRUE(r.out.contains(text)) << what << ": " << text.toStdString();
        }
    }
}

// The words of a PDF with their boxes, as another program reads them.
QStringList wordsOfPdf(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QStringList words;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (auto m = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        words << QStringLiteral("%1 @ %2,%3")
                     .arg(w.captured(3), QString::number(w.captured(1).toDouble(), 'f', 2),
                          QString::number(w.captured(2).toDouble(), 'f', 2));
    }
    return words;
}

// On a pre-printed form the positions are the product: a long typed text must not move any
// other text of the page; what runs past the paper is cut there and reported.
TEST_F(PrintMetodoC, ALongTypedTextMovesNoOtherTextOfThePdf) {
    const QString curto = file(QStringLiteral("curto.pdf")), longo = file(QStringLiteral("longo.pdf"));
    const QString remetente = QStringLiteral("FRIGOVALE");
    QString comprido = remetente;
    for (int i = 0; i < 12; ++i) comprido += QStringLiteral(" ALONGADO");
    for (const char* exportName : {"ex_impressao_certificado_sanitario_qulmex", "ex_impressao_guia_transito_gorvilo"}) {
        const Result a = print(args(exportName, "3") + QStringList{QStringLiteral("--set"),
                                                                   QStringLiteral("edit_remetente=") + remetente,
                                                                   QStringLiteral("--pdf"), curto});
        const Result b = print(args(exportName, "3") + QStringList{QStringLiteral("--set"),
                                                                   QStringLiteral("edit_remetente=") + comprido,
                                                                   QStringLiteral("--pdf"), longo});
        ASSERT_EQ(a.code, 0) << a.err.toStdString();
        ASSERT_EQ(b.code, 0) << b.err.toStdString();
        EXPECT_FALSE(a.err.contains(QStringLiteral("edge of the paper"))) << a.err.toStdString();
        EXPECT_TRUE(b.err.contains(QStringLiteral("text cut at the edge of the paper"))) << b.err.toStdString();

        // Every word but the typed sender's (the last one may be cut at the paper's edge).
        auto others = [&](QStringList words) {
            words.removeIf([&](const QString& w) {
                const QString text = w.section(QStringLiteral(" @ "), 0, 0);
                return text == remetente || (!text.isEmpty() && QStringLiteral("ALONGADO").startsWith(text));
            });
            return words.join(QLatin1Char('\n')).toStdString();
        };
        const QStringList wa = wordsOfPdf(curto), wb = wordsOfPdf(longo);
        ASSERT_GT(wa.size(), 40) << exportName;
        EXPECT_TRUE(std::any_of(wa.begin(), wa.end(), [&](const QString& w) { return w.startsWith(remetente + ' '); }))
            << exportName << ": the typed sender is printed";
        EXPECT_EQ(others(wa), others(wb)) << exportName;
    }
}

}  // namespace
