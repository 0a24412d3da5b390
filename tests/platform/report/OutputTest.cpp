// The outputs of prepared pages: PDF read back with poppler's tools, printing through the
// services, the preview window and the file opener.
#include "platform/base/Exceptions.h"
#include "platform/report/Output.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/Services.h"
#include "tests/platform/report/ReportFixture.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;
using namespace report_test;

namespace {

// Runs a tool of poppler-utils; a missing tool fails the test (never a silent skip).
QString run(const QString& program, const QStringList& args) {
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

// A listing of `rows` records: title, page header, details, page footer "Pag.: n de N".
struct Listing {
    explicit Listing(int rows)
        : ds({{"NOME"}, {"VALOR", db::TFieldType::ftFloat}}, [rows] {
              std::vector<std::vector<Variant>> r;
              for (int i = 1; i <= rows; ++i)
                  r.push_back({Variant::FromText(QStringLiteral("Cliente %1").arg(i)), F(i * 10.5)});
              return r;
          }()) {
        report.DataSet = &ds;
        report.ReportTitle = "Relação de clientes";
        auto* title = report.AddBand(TRBandType::rbTitle, 30);
        Label(title, "Relação Inconsistências Contabilização", 0, 500)->Font.Bold = true;
        auto* header = report.AddBand(TRBandType::rbColumnHeader, 20);
        Label(header, "Cliente", 0, 200);
        Label(header, "Valor", 300, 100)->Alignment = TRAlignment::taRightJustify;
        auto* detail = report.AddBand(TRBandType::rbDetail, 18);
        DBText(detail, "NOME");
        auto* valor = DBText(detail, "VALOR");
        valor->SetBounds(300, 0, 100, 16);
        valor->Alignment = TRAlignment::taRightJustify;
        valor->DisplayFormat = "#,##0.00";
        auto* footer = report.AddBand(TRBandType::rbPageFooter, 20);
        auto* page = footer->Add<TRSysData>("PAGE");
        page->Data = TRSysDataType::sdPageNumberOfCount;
        page->Text = "Pag.: ";
        page->SetBounds(500, 0, 200, 16);
    }
    MemoryDataSet ds;
    TReport report;
};

struct Recorder {
    int chooses = 0;
    int prints = 0;
    int from = -1, to = -1, pages = 0;
    QStringList opened;
    QString pdfAnswer;
    bool accept = true;
    int chooseFrom = 0, chooseTo = 0;
    QDialog* previewShown = nullptr;
    int previewPages = 0;

    OutputServices services() {
        OutputServices s;
        s.choosePrinter = [this](QPrinter&, int, int& from, int& to, QWidget*) {
            ++chooses;
            from = chooseFrom;
            to = chooseTo;
            return accept;
        };
        s.print = [this](const PreparedReport& r, QPrinter&, int f, int t) {
            ++prints;
            from = f;
            to = t;
            pages = r.pageCount();
        };
        s.openFile = [this](const QString& f) { opened << f; };
        s.askPdfFile = [this](QWidget*, const QString&) { return pdfAnswer; };
        s.runPreview = [this](QDialog& d) {
            previewShown = &d;
            if (auto* p = dynamic_cast<TReportPreview*>(&d)) previewPages = p->Viewer()->PageCount();
        };
        return s;
    }
};

}  // namespace

TEST(ReportOutput, PdfHasOnePagePerPageWithTheTexts) {
    Listing l(120);
    QTemporaryDir dir;
    const QString file = dir.filePath("listagem.pdf");
    const int pages = l.report.ExportToPdf(file);
    ASSERT_GE(pages, 3);
    EXPECT_EQ(pages, l.report.PageCount());

    const QString info = run("pdfinfo", {file});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages)))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)"))) << info.toStdString();
    EXPECT_TRUE(info.contains("Relação de clientes")) << info.toStdString();

    const QStringList text = run("pdftotext", {"-layout", file, "-"}).split(QLatin1Char('\f'));
    ASSERT_GE(text.size(), pages);
    EXPECT_TRUE(text[0].contains("Relação Inconsistências Contabilização"));
    EXPECT_TRUE(text[0].contains("Cliente 1 "));
    EXPECT_TRUE(text[0].contains("10,50"));
    EXPECT_TRUE(text[0].contains(QStringLiteral("Pag.: 1 de %1").arg(pages)));
    EXPECT_FALSE(text[1].contains("Relação Inconsistências"));  // the title is on page 1 only
    EXPECT_TRUE(text[pages - 1].contains("Cliente 120"));
    EXPECT_TRUE(text[pages - 1].contains("1.260,00"));
    EXPECT_TRUE(text[pages - 1].contains(QStringLiteral("Pag.: %1 de %1").arg(pages)));

    // The same pages in landscape give a landscape PDF.
    l.report.Page.Orientation = TROrientation::poLandscape;
    l.report.ExportToPdf(file);
    EXPECT_TRUE(run("pdfinfo", {file}).contains(QRegularExpression("Page size:\\s+842(\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)")));
}

TEST(ReportOutput, PdfErrors) {
    Listing l(1);
    EXPECT_THROW(l.report.ExportToPdf("/nonexistent-dir/x.pdf"), base::Exception);
    EXPECT_THROW(WritePdf(PreparedReport{}, QTemporaryDir().filePath("x.pdf")), base::Exception);
}

TEST(ReportOutput, PrintingPagesOnAPdfPrinterHonoursTheRange) {
    Listing l(120);
    l.report.Prepare();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    PrintPages(l.report.Prepared(), printer, 2, 3);
    EXPECT_TRUE(run("pdfinfo", {dir.filePath("printed.pdf")}).contains(QRegularExpression("Pages:\\s+2\\n")));
    const QStringList text = run("pdftotext", {dir.filePath("printed.pdf"), "-"}).split(QLatin1Char('\f'));
    EXPECT_TRUE(text[0].contains(QStringLiteral("Pag.: 2 de %1").arg(l.report.PageCount())));
}

TEST(ReportOutput, PrintGoesThroughTheReplaceableServices) {
    Listing l(120);
    Recorder rec;
    ScopedOutputServices scope(rec.services());

    // Straight to the printer: no dialog, every page.
    EXPECT_TRUE(l.report.Print(false));
    EXPECT_EQ(rec.chooses, 0);
    EXPECT_EQ(rec.prints, 1);
    EXPECT_EQ(rec.from, 0);
    EXPECT_EQ(rec.pages, l.report.PageCount());

    // With the dialog: the chosen range reaches the printer.
    rec.chooseFrom = 2;
    rec.chooseTo = 3;
    EXPECT_TRUE(l.report.Print(true));
    EXPECT_EQ(rec.chooses, 1);
    EXPECT_EQ(rec.prints, 2);
    EXPECT_EQ(rec.from, 2);
    EXPECT_EQ(rec.to, 3);

    // Cancelled: nothing printed.
    rec.accept = false;
    EXPECT_FALSE(l.report.Print(true));
    EXPECT_EQ(rec.prints, 2);

    // A report with no page (empty and not printed when empty) prints nothing and asks nothing.
    l.report.PrintIfEmpty = false;
    l.ds.SetFilter("NOME = 'ninguém'");
    l.ds.SetFiltered(true);
    rec.accept = true;
    EXPECT_FALSE(l.report.Print(true));
    EXPECT_EQ(rec.chooses, 2);
}

// The standard printer choice asks an installed printer-dialog service (a program playing the
// user) instead of running the print dialog: its answer, a PDF file, receives the pages.
TEST(ReportOutput, TheInstalledPrinterChoiceAnswersTheStandardPrintDialog) {
    struct ParaArquivo : ui::PrinterDialogService {
        QString arquivo;  // empty: cancel
        int perguntas = 0;
        int paginas = 0;
        bool Choose(QPrinter& printer, int pageCount, int& from, int& to, QWidget*) override {
            ++perguntas;
            paginas = pageCount;
            if (arquivo.isEmpty()) return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(arquivo);
            from = to = 0;
            return true;
        }
    } servico;
    ui::PrinterDialogService* anterior = ui::SetPrinterDialogs(&servico);
    struct Restaura {
        ui::PrinterDialogService* s;
        ~Restaura() { ui::SetPrinterDialogs(s); }
    } restaura{anterior};
    ScopedOutputServices padrao(DefaultOutputServices());

    Listing l(120);
    QTemporaryDir dir;
    servico.arquivo = dir.filePath("impresso.pdf");
    EXPECT_TRUE(l.report.Print(true));
    EXPECT_EQ(servico.perguntas, 1);
    EXPECT_EQ(servico.paginas, l.report.PageCount());
    QFile pdf(servico.arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.read(5), "%PDF-");
    EXPECT_TRUE(run("pdfinfo", {servico.arquivo}).contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(l.report.PageCount()))));

    // Cancelled: nothing printed.
    servico.arquivo.clear();
    EXPECT_FALSE(l.report.Print(true));
    EXPECT_EQ(servico.perguntas, 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("impresso.pdf")});
}

TEST(ReportOutput, OpenerAndPreviewRunnerAreReplaceable) {
    Recorder outer, inner;
    ScopedOutputServices outerScope(outer.services());
    {
        ScopedOutputServices innerScope(inner.services());
        OpenFile("/tmp/planilha.xlsx");
        Listing l(120);
        l.report.Preview();
        EXPECT_NE(inner.previewShown, nullptr);
        EXPECT_EQ(inner.previewPages, l.report.PageCount());
    }
    EXPECT_EQ(inner.opened, QStringList{"/tmp/planilha.xlsx"});
    // Out of the inner scope the services before it are back.
    OpenFile("/tmp/relatorio.pdf");
    EXPECT_EQ(inner.opened.size(), 1);
    EXPECT_EQ(outer.opened, QStringList{"/tmp/relatorio.pdf"});
}

TEST(ReportOutput, PreviewWindowNavigatesZoomsPrintsAndSaves) {
    Listing l(120);
    l.report.Prepare();
    const int pages = l.report.PageCount();
    ASSERT_GE(pages, 3);
    Recorder rec;
    ScopedOutputServices scope(rec.services());
    TReportPreview preview(l.report.PreparedPages());
    preview.resize(800, 600);
    preview.show();
    auto* viewer = preview.Viewer();
    auto* edit = preview.findChild<QLineEdit*>("pageEdit");
    auto* status = preview.findChild<QLabel*>("statusLabel");
    auto click = [&](const char* name) {
        auto* b = preview.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
    };

    EXPECT_EQ(viewer->PageNo(), 1);
    EXPECT_EQ(edit->text(), "1");
    // The page fits the width of the visible area once the window is laid out.
    QApplication::processEvents();
    EXPECT_EQ(viewer->ZoomSetting(), TZoomSetting::zsPageWidth);
    const int pageWidth = viewer->findChild<QLabel*>("pageView")->pixmap().width();
    const int visible = viewer->ScrollArea()->viewport()->width();
    EXPECT_LE(pageWidth, visible);
    EXPECT_GT(pageWidth, visible * 8 / 10);
    EXPECT_EQ(status->text(), QStringLiteral("Página 1 de %1").arg(pages));
    click("nextPage");
    EXPECT_EQ(viewer->PageNo(), 2);
    EXPECT_EQ(edit->text(), "2");
    click("lastPage");
    EXPECT_EQ(viewer->PageNo(), pages);
    click("nextPage");  // stays on the last page
    EXPECT_EQ(viewer->PageNo(), pages);
    click("priorPage");
    EXPECT_EQ(viewer->PageNo(), pages - 1);
    click("firstPage");
    EXPECT_EQ(viewer->PageNo(), 1);
    edit->setText("3");
    emit edit->returnPressed();
    EXPECT_EQ(viewer->PageNo(), 3);

    auto* zoom = preview.findChild<QComboBox*>("zoomCombo");
    ASSERT_EQ(zoom->count(), 9);
    EXPECT_EQ(zoom->itemText(0), "Largura da Página");
    emit zoom->activated(zoom->findText("50%"));
    EXPECT_EQ(viewer->ZoomSetting(), TZoomSetting::zsPercentage);
    EXPECT_EQ(viewer->ZoomPercentage(), 50);
    emit zoom->activated(zoom->findText("Página Inteira"));
    EXPECT_EQ(viewer->ZoomSetting(), TZoomSetting::zsWholePage);
    EXPECT_LT(viewer->ZoomPercentage(), 100);  // a whole A4 page fits 600 pixels only smaller

    rec.chooseFrom = 3;
    rec.chooseTo = 3;
    click("printButton");
    EXPECT_EQ(rec.prints, 1);
    EXPECT_EQ(rec.from, 3);

    QTemporaryDir dir;
    rec.pdfAnswer = dir.filePath("preview.pdf");
    click("pdfButton");
    EXPECT_TRUE(QFile::exists(rec.pdfAnswer));
    EXPECT_TRUE(status->text().contains("preview.pdf"));

    // A failure shows in the status line; nothing escapes the click.
    rec.pdfAnswer = "/nonexistent-dir/x.pdf";
    click("pdfButton");
    EXPECT_TRUE(status->text().contains("Cannot write")) << status->text().toStdString();
}
