#pragma once
// TF_RelatorioExportar: saves rows as a spreadsheet or a report as a PDF, to a path the user
// types or picks. Opened modally by TF_Print_Form5::exportar_relatorio, which fills the three
// public fields; it stays open after an export so the user may save again.
//
// "PDF" appends ".pdf" to the path as typed (a path picked in the dialog ends in ".xlsx", so it
// becomes "name.xlsx.pdf", as it always did).
#include "module/framework/C_Consult_Form5.h"

#include <memory>

class TF_Print_Form5;

namespace db {
class TDataSet;
}
namespace report {
class TReport;
}

class TF_RelatorioExportar : public TF_Consult_Form5 {
public:
    explicit TF_RelatorioExportar(QWidget* owner = nullptr);
    ~TF_RelatorioExportar() override;

    QString ClassName() const override { return QStringLiteral("TF_RelatorioExportar"); }

    ui::TLabel* Label_Formato;
    ui::TComboBox* cxComboFormaExportar;  // "Excel", "PDF"
    ui::TLabel* Label_Caminho;
    ui::TEdit* caminho;
    ui::TSpeedButton* b_arquivo;

    // Set by the creator.
    db::TDataSet* Q_Registro = nullptr;   // the rows of the spreadsheet
    report::TReport* ppRelatorio = nullptr;  // the report of the PDF
    int NumeroTotalColunas = 0;           // carried, not used here

    // The print base whose exports this screen runs.
    std::unique_ptr<TF_Print_Form5> F_Print_Form5;

    void FormCreate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
    void FormDestroy(ui::TObject* Sender);
    void b_arquivoClick(ui::TObject* Sender);
    void B_LocalizaClick(ui::TObject* Sender);
};
