// The main window's print dialog as a user reads it: documents by name and plant (the export
// as detail), Portuguese buttons, an order suggestion the demonstration database has.
#include "host/ModuleHost.h"
#include "host/PrintDocumentDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace {

TEST(PrintDocumentDialog, EveryExportHasItsOwnTitle) {
    QSet<QString> titles;
    for (const QString& name : host::printExportNames()) {
        const QString title = host::PrintDocumentTitle(name);
        EXPECT_NE(title, name);
        EXPECT_FALSE(titles.contains(title)) << title.toStdString();
        titles.insert(title);
    }
    EXPECT_EQ(host::PrintDocuments().size(), size_t(host::printExportNames().size()));
    struct Case {
        const char* exportName;
        const char* title;
    };
    for (const Case& c : {Case{"ex_impressao_certificado_sanitario_avulso_norvaka", "Certificado sanitário avulso - Norvaka"},
                          Case{"ex_impressao_guia_transito_avulso_norvaka", "Guia de trânsito avulsa - Norvaka"},
                          Case{"ex_ImpressaoGuiaTransitoQulmexOvrika", "Guia de trânsito - Qulmex Ovrika"},
                          Case{"ex_impressao_certificado_sanitario_tirelonorte", "Certificado sanitário - Tirelo Norte"}})
        EXPECT_EQ(host::PrintDocumentTitle(QString::fromLatin1(c.exportName)), QString::fromUtf8(c.title));
}

TEST(PrintDocumentDialog, ListsDocumentsByTitleWithTheExportAsDetail) {
    host::PrintDocumentDialog dialog;
    ASSERT_EQ(dialog.documents->count(), host::printExportNames().size());
    for (int i = 0; i < dialog.documents->count(); ++i)
        EXPECT_FALSE(dialog.documents->itemText(i).startsWith(QLatin1String("ex_"))) << dialog.documents->itemText(i).toStdString();
    const int avulso = dialog.documents->findText(QStringLiteral("Certificado sanitário avulso - Norvaka"));
    ASSERT_GE(avulso, 0);
    dialog.documents->setCurrentIndex(avulso);
    EXPECT_EQ(dialog.exportName(), QStringLiteral("ex_impressao_certificado_sanitario_avulso_norvaka"));
    EXPECT_EQ(dialog.detail->text(), dialog.exportName());
    EXPECT_EQ(dialog.documents->itemData(avulso, Qt::ToolTipRole).toString(), dialog.exportName());

    EXPECT_EQ(dialog.buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&Visualizar"));
    EXPECT_EQ(dialog.buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Cancelar"));
    // The demonstration database's loads are orders 1 to 6.
    EXPECT_EQ(dialog.orders->placeholderText(), QStringLiteral("ex.: 1, 2, 3"));
}

}  // namespace
