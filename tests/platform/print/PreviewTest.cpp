// The preview window: navigation, zoom and the output buttons.
#include "platform/print/PrintPreview.h"
#include "tests/support/QtPrinters.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace print;

namespace {

Job threePages() {
    TRDprint p;
    p.Titulo = QStringLiteral("Certificado");
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("um"));
    p.Novapagina();
    p.Imp(1, 1, QStringLiteral("dois"));
    p.Novapagina();
    p.Imp(1, 1, QStringLiteral("tres"));
    p.Fechar();
    return p.RecordedJob();
}

QPushButton* buttonOf(QWidget& w, const char* name) {
    auto* b = w.findChild<QPushButton*>(QLatin1String(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
}

}  // namespace

TEST(PrintPreview, NavigatesThePages) {
    PrintPreview preview(threePages());
    auto* label = preview.findChild<QLabel*>(QStringLiteral("pageLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Certificado"));
    EXPECT_EQ(label->text(), QStringLiteral("Página 1 de 3"));
    EXPECT_FALSE(buttonOf(preview, "previousPage")->isEnabled());

    buttonOf(preview, "nextPage")->click();
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_EQ(label->text(), QStringLiteral("Página 2 de 3"));
    buttonOf(preview, "lastPage")->click();
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_FALSE(buttonOf(preview, "nextPage")->isEnabled());
    buttonOf(preview, "previousPage")->click();
    EXPECT_EQ(preview.currentPage(), 1);
    buttonOf(preview, "firstPage")->click();
    EXPECT_EQ(preview.currentPage(), 0);
    preview.setPage(99);
    EXPECT_EQ(preview.currentPage(), 2);
}

TEST(PrintPreview, ZoomChangesTheSizeOfThePage) {
    PrintPreview preview(threePages());
    auto* view = preview.findChild<QLabel*>(QStringLiteral("pageView"));
    ASSERT_NE(view, nullptr);
    preview.setZoom(1.0);
    const int width1 = view->pixmap().width();
    EXPECT_NEAR(width1, 210 / 25.4 * preview.logicalDpiX(), 2);
    preview.setZoom(2.0);
    EXPECT_NEAR(view->pixmap().width(), 2 * width1, 2);
    buttonOf(preview, "zoomOut")->click();
    EXPECT_NEAR(preview.zoom(), 1.6, 1e-9);
    preview.setZoom(100);
    EXPECT_DOUBLE_EQ(preview.zoom(), 8.0);
}

TEST(PrintPreview, OutputButtonsHandTheJobOverAndShowFailures) {
    PrintPreview preview(threePages());
    int pdfPages = 0;
    preview.OnSavePdf = [&](const Job& job) { pdfPages = int(job.pages.size()); };
    preview.OnPrint = [](const Job&) { throw base::Exception(QStringLiteral("Impressora desligada")); };

    buttonOf(preview, "pdfButton")->click();
    EXPECT_EQ(pdfPages, 3);
    buttonOf(preview, "printButton")->click();
    auto* status = preview.findChild<QLabel*>(QStringLiteral("statusLabel"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QStringLiteral("Impressora desligada"));
}

TEST(PrintPreview, AJobWithoutPages) {
    PrintPreview preview(Job{});
    EXPECT_EQ(preview.findChild<QLabel*>(QStringLiteral("pageLabel"))->text(), QStringLiteral("Nenhuma página"));
    EXPECT_FALSE(buttonOf(preview, "nextPage")->isEnabled());
}
