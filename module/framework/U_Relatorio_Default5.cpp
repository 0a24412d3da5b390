#include "module/framework/U_Relatorio_Default5.h"

#include "module/framework/U_TORQA.h"
#include "platform/base/Settings.h"

using namespace report;

TF_Relatorio_Default5::TF_Relatorio_Default5() {
    Name = QStringLiteral("QuickRep");
    ReportTitle = QStringLiteral("Visualização");
    Page.PaperSize = TRPaperSize::A4;
    Page.Orientation = TROrientation::poPortrait;
    Page.LeftMargin = Page.RightMargin = Page.TopMargin = Page.BottomMargin = 10;
    PageHeaderOnFirstPage = true;
    PageFooterOnLastPage = true;
    PrintIfEmpty = true;

    const double largura = PrintableWidth();

    QRBand2 = AddBand(TRBandType::rbPageHeader, 56, QStringLiteral("QRBand2"));
    QRImage1 = QRBand2->Add<TRImage>(QStringLiteral("QRImage1"));
    QRImage1->SetBounds(0, 0, 120, 48);
    QRImage1->Stretch = true;
    QRLabel1 = QRBand2->Add<TRLabel>(QStringLiteral("QRLabel1"));
    QRLabel1->Caption = QStringLiteral("Título do Relatório");
    QRLabel1->SetBounds(largura - 480, 14, 480, 24);
    QRLabel1->Alignment = TRAlignment::taRightJustify;
    QRLabel1->Font.Size = 14;
    QRLabel1->Font.Bold = true;
    QRShape2 = QRBand2->Add<TRShape>(QStringLiteral("QRShape2"));
    QRShape2->Shape = TRShapeType::stHorLine;
    QRShape2->SetBounds(0, 50, largura, 4);

    QRBand4 = AddBand(TRBandType::rbPageFooter, 24, QStringLiteral("QRBand4"));
    ShapeRodape = QRBand4->Add<TRShape>(QStringLiteral("ShapeRodape"));
    ShapeRodape->Shape = TRShapeType::stTopLine;
    ShapeRodape->SetBounds(0, 0, largura, 2);
    QRLabel4 = QRBand4->Add<TRLabel>(QStringLiteral("QRLabel4"));
    QRLabel4->Caption = NomeProduto();
    QRLabel4->SetBounds(0, 5, 300, 16);
    QRLabel4->Font.Size = 8;
    QRLabel5 = QRBand4->Add<TRLabel>(QStringLiteral("QRLabel5"));
    QRLabel5->Caption = QStringLiteral("Emissão:");
    QRLabel5->SetBounds(400, 5, 52, 16);
    QRLabel5->Font.Size = 8;
    QRSysData1 = QRBand4->Add<TRSysData>(QStringLiteral("QRSysData1"));
    QRSysData1->Data = TRSysDataType::sdDateTime;
    QRSysData1->SetBounds(452, 5, 120, 16);
    QRSysData1->Font.Size = 8;
    QRLabel6 = QRBand4->Add<TRLabel>(QStringLiteral("QRLabel6"));
    QRLabel6->Caption = QStringLiteral("Página:");
    QRLabel6->SetBounds(600, 5, 50, 16);
    QRLabel6->Font.Size = 8;
    QRSysData2 = QRBand4->Add<TRSysData>(QStringLiteral("QRSysData2"));
    QRSysData2->Data = TRSysDataType::sdPageNumber;
    QRSysData2->Alignment = TRAlignment::taRightJustify;
    QRSysData2->SetBounds(largura - 68, 5, 68, 16);
    QRSysData2->Font.Size = 8;

    BeforePrint = [this](TReport* r, bool& print) { QuickRepBeforePrint(r, print); };
    QRBand2->BeforePrint = [this](TRBand* b, bool& print) { QRBand2BeforePrint(b, print); };
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

QString TF_Relatorio_Default5::NomeProduto() {
    return base::Settings().value(QStringLiteral("Printing/NomeProduto"), QStringLiteral("ERP"));
}

void TF_Relatorio_Default5::QuickRepBeforePrint(TReport*, bool&) {
    AlinhaNaBanda();
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint(TRBand*, bool&) { CarregaLogotipo(); }

void TF_Relatorio_Default5::CarregaLogotipo() {
    if (!QRImage1->Enabled || QRImage1->Tag != 0) return;
    QRImage1->Tag = 1;
    // A missing or broken logo prints the report without it.
    if (auto logo = RetornaLogotipoEmpresa()) QRImage1->Picture = *logo;
    else QRImage1->Picture = QImage();
}

void TF_Relatorio_Default5::AlinhaNaBanda() {
    QRLabel1->Left = QRBand2->Width() - QRLabel1->Width;
    QRSysData2->Left = QRBand4->Width() - QRSysData2->Width;
    QRShape2->Width = QRBand2->Width();
    ShapeRodape->Width = QRBand4->Width();
}
