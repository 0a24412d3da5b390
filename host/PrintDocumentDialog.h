#pragma once
// The main window's print dialog: the documents the module prints, named for users (document
// and plant, "Certificado sanitário avulso - Norvaka", with the export name as detail), and
// the orders to print.
#include <QDialog>
#include <QString>

#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace host {

struct PrintDocument {
    QString exportName;
    QString title;  // document - plant
};

// Every print export of the module with its title, sorted by title.
const std::vector<PrintDocument>& PrintDocuments();
// The title of an export; the export name itself for one the table does not know.
QString PrintDocumentTitle(const QString& exportName);

class PrintDocumentDialog : public QDialog {
public:
    explicit PrintDocumentDialog(QWidget* parent = nullptr);

    QString exportName() const;
    QString ordersText() const;

    QComboBox* documents;    // "Documento"
    QLabel* detail;          // the export of the chosen document
    QLineEdit* orders;       // "Pedidos"
    QDialogButtonBox* buttons;
};

}  // namespace host
