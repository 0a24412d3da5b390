#pragma once
// TF_Relatorio_Default5: the base of the module's listings. A4 portrait with 10 mm margins,
// a page header with the company logo and the listing's title, and a page footer with the
// product's name, the moment of printing and the page number. Descendants add their column
// header and detail bands.
//
// The report object is the "form": its bands and components are members under the names the
// listings use (QRBand2, QRLabel1, ...), so descendants and callers set them directly.
#include "platform/report/Report.h"

class TF_Relatorio_Default5 : public report::TReport {
public:
    TF_Relatorio_Default5();
    ~TF_Relatorio_Default5() override;

    // Page header.
    report::TRBand* QRBand2;
    report::TRImage* QRImage1;  // the company logo, loaded once per report (Tag)
    report::TRLabel* QRLabel1;  // the title, against the band's right edge
    report::TRShape* QRShape2;

    // Page footer.
    report::TRBand* QRBand4;
    report::TRLabel* QRLabel4;      // the product's name (setting "Printing/NomeProduto")
    report::TRLabel* QRLabel5;      // "Emissão:"
    report::TRSysData* QRSysData1;  // date and time of printing
    report::TRLabel* QRLabel6;      // "Página:"
    report::TRSysData* QRSysData2;  // page number, against the band's right edge
    report::TRShape* ShapeRodape;

    void QuickRepBeforePrint(report::TReport* Sender, bool& PrintReport);
    void QRBand2BeforePrint(report::TRBand* Sender, bool& PrintBand);

    // The product's name printed in the footer of the module's reports.
    static QString NomeProduto();

protected:
    void CarregaLogotipo();
    // The components the layout keeps against the right edge of their band, and the lines
    // that span it: placed for the current orientation before each preparation.
    void AlinhaNaBanda();
};
