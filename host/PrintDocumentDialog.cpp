#include "host/PrintDocumentDialog.h"

#include "host/ModuleHost.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace host {

namespace {

const QString kCertificado = QStringLiteral("Certificado sanitário");
const QString kCertificadoAvulso = QStringLiteral("Certificado sanitário avulso");
const QString kGuia = QStringLiteral("Guia de trânsito");
const QString kGuiaAvulsa = QStringLiteral("Guia de trânsito avulsa");

struct Row {
    const char* exportName;
    const QString& document;
    const char* plant;
};

// Every export of ModuleHost's printExportNames(), with the plant it prints for.
const Row kRows[] = {
    {"ex_impressao_certificado_sanitario_avulso_norvaka", kCertificadoAvulso, "Norvaka"},
    {"ex_impressao_certificado_sanitario_tirelo", kCertificado, "Tirelo"},
    {"ex_impressao_certificado_sanitario_tirelonorte", kCertificado, "Tirelo Norte"},
    {"ex_impressao_certificado_sanitario_norvaka", kCertificado, "Norvaka"},
    {"ex_impressao_certificado_sanitario_wumbrek", kCertificado, "Wumbrek"},
    {"ex_impressao_certificado_sanitario_qulmex", kCertificado, "Qulmex"},
    {"ex_impressao_certificado_sanitario_qulmex_dastrel", kCertificado, "Qulmex Dastrel"},
    {"ex_impressao_certificado_sanitario_qulmex_belkuno", kCertificado, "Qulmex Belkuno"},
    {"ex_ImpressaoCertificadoSanitarioQulmexOvrika", kCertificado, "Qulmex Ovrika"},
    {"ex_impressao_certificado_sanitario_dravena", kCertificado, "Dravena"},
    {"ex_impressao_certificado_sanitario_dravena_para", kCertificado, "Dravena Pará"},
    {"ex_impressao_certificado_sanitario_praxilo", kCertificado, "Praxilo"},
    {"ex_impressao_certificado_sanitario_ebrazo", kCertificado, "Ebrazo"},
    {"ex_impressao_certificado_sanitario_ostrevi", kCertificado, "Ostrevi"},
    {"ex_impressao_certificado_sanitario_wilsuna", kCertificado, "Wilsuna"},
    {"ex_impressao_certificado_sanitario_helvorn", kCertificado, "Helvorn"},
    {"ex_impressao_certificado_sanitario_xemburo", kCertificado, "Xemburo"},
    {"ex_impressao_certificado_sanitario_ubrancio", kCertificado, "Ubrancio"},
    {"ex_impressao_guia_transito_avulso_norvaka", kGuiaAvulsa, "Norvaka"},
    {"ex_impressao_guia_transito_tirelo", kGuia, "Tirelo"},
    {"ex_impressao_guia_transito_tirelonorte", kGuia, "Tirelo Norte"},
    {"ex_impressao_guia_transito_gorvilo", kGuia, "Gorvilo"},
    {"ex_impressao_guia_transito_norvakabeef", kGuia, "Norvaka Beef"},
    {"ex_ImpressaoGuiaTransitoWumbrek", kGuia, "Wumbrek"},
    {"ex_impressao_guia_transito_lorvasi", kGuia, "Lorvasi"},
    {"ex_impressao_guia_transito_qulmex", kGuia, "Qulmex"},
    {"ex_impressao_guia_transito_qulmex_dastrel", kGuia, "Qulmex Dastrel"},
    {"ex_ImpressaoGuiaTransitoQulmexOvrika", kGuia, "Qulmex Ovrika"},
    {"ex_impressao_guia_transito_yendrav", kGuia, "Yendrav"},
    {"ex_impressao_guia_transito_dravena", kGuia, "Dravena"},
    {"ex_impressao_guia_transito_dravena_para", kGuia, "Dravena Pará"},
    {"ex_ImpressaoGuiaTransitoMuxeta", kGuia, "Muxeta"},
    {"ex_impressao_guia_transito_muxeta_fremosta", kGuia, "Muxeta Fremosta"},
    {"ex_impressao_guia_transito_ovrika", kGuia, "Ovrika"},
    {"ex_impressao_guia_transito_ostrevi", kGuia, "Ostrevi"},
    {"ex_impressao_guia_transito_helvorn", kGuia, "Helvorn"},
    {"ex_impressao_guia_transito_xemburo", kGuia, "Xemburo"},
    {"ex_impressao_guia_transito_ubrancio", kGuia, "Ubrancio"},
};

}  // namespace

const std::vector<PrintDocument>& PrintDocuments() {
    static const std::vector<PrintDocument> documents = [] {
        std::vector<PrintDocument> d;
        for (const Row& r : kRows)
            d.push_back({QString::fromLatin1(r.exportName), r.document + QStringLiteral(" - ") + QString::fromUtf8(r.plant)});
        std::stable_sort(d.begin(), d.end(), [](const PrintDocument& a, const PrintDocument& b) {
            return QString::localeAwareCompare(a.title, b.title) < 0;
        });
        return d;
    }();
    return documents;
}

QString PrintDocumentTitle(const QString& exportName) {
    for (const PrintDocument& d : PrintDocuments())
        if (d.exportName == exportName) return d.title;
    return exportName;
}

PrintDocumentDialog::PrintDocumentDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Imprimir"));
    auto* layout = new QFormLayout(this);
    documents = new QComboBox(this);
    documents->setObjectName(QStringLiteral("Exportacao"));
    // The module's exports, by the titles users know; one the table lacks keeps its export name.
    for (const QString& name : printExportNames())
        if (PrintDocumentTitle(name) == name) documents->addItem(name, name);
    for (const PrintDocument& d : PrintDocuments()) {
        documents->addItem(d.title, d.exportName);
        documents->setItemData(documents->count() - 1, d.exportName, Qt::ToolTipRole);
    }
    detail = new QLabel(this);
    detail->setObjectName(QStringLiteral("DetalheExportacao"));
    detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    orders = new QLineEdit(this);
    orders->setObjectName(QStringLiteral("Pedidos"));
    // The demonstration database's loads are orders 1 to 6.
    orders->setPlaceholderText(QStringLiteral("ex.: 1, 2, 3"));
    layout->addRow(QStringLiteral("&Documento"), documents);
    layout->addRow(QStringLiteral("Exportação"), detail);
    layout->addRow(QStringLiteral("Pe&didos"), orders);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Visualizar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
    layout->addRow(buttons);
    const auto showDetail = [this] { detail->setText(exportName()); };
    QObject::connect(documents, &QComboBox::currentIndexChanged, this, showDetail);
    showDetail();
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString PrintDocumentDialog::exportName() const { return documents->currentData().toString(); }
QString PrintDocumentDialog::ordersText() const { return orders->text(); }

}  // namespace host
