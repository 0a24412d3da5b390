#include "module/framework/U_Listagem5.h"

#include "platform/db/DataSet.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBGrid.h"

#include <algorithm>
#include <memory>

using namespace report;

TF_Listagem5::TF_Listagem5() {
    QRBand2->Height = 64;
    QRShape2->Enabled = false;
    ShapeRodape->Enabled = false;

    ColumnHeaderBand1 = AddBand(TRBandType::rbColumnHeader, 22, QStringLiteral("ColumnHeaderBand1"));
    ColumnHeaderBand1->Color = QColor(0xC0, 0xC0, 0xC0);
    DetailBand1 = AddBand(TRBandType::rbDetail, 18, QStringLiteral("DetailBand1"));
    DetailBand1->Color = Qt::white;
}

TF_Listagem5::~TF_Listagem5() = default;

void TF_Listagem5::CriaRelatorio(ui::TDBGrid* Grid, TTipoGrade Tipo) {
    if (!Grid) return;
    DataSet = Grid->DataSet();
    if (!DataSet || Grid->ColumnCount() == 0) return;
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        const ui::TColumn* coluna = Grid->Columns(i);
        if (Tipo == TTipoGrade::tgBandedView && !coluna->Visible) continue;
        AdicionaColuna(coluna, Tipo);
    }
}

double TF_Listagem5::BordaDireitaCabecalho() const {
    double borda = -1;
    for (int i = 0; i < ColumnHeaderBand1->ComponentCount(); ++i)
        borda = std::max(borda, ColumnHeaderBand1->Components(i)->RightEdge());
    return borda;
}

namespace {

bool alinhaDireita(const db::TField* campo, TTipoGrade tipo) {
    if (!campo) return false;
    switch (campo->DataType()) {
    case db::TFieldType::ftInteger:
    case db::TFieldType::ftFloat: return true;
    // The grid pack's views also right-align texts and date-times.
    case db::TFieldType::ftString:
    case db::TFieldType::ftDateTime: return tipo != TTipoGrade::tgDBGrid;
    default: return false;
    }
}

}  // namespace

void TF_Listagem5::AdicionaColuna(const ui::TColumn* Coluna, TTipoGrade Tipo) {
    const db::TField* campo = DataSet->FindField(Coluna->FieldName);
    const TRAlignment alinhamento =
        alinhaDireita(campo, Tipo) ? TRAlignment::taRightJustify : TRAlignment::taLeftJustify;

    QString titulo = Coluna->Caption;
    if (titulo.isEmpty() && campo) titulo = campo->DisplayLabel.isEmpty() ? campo->FieldName() : campo->DisplayLabel;
    if (titulo.isEmpty()) titulo = Coluna->FieldName;

    const double borda = BordaDireitaCabecalho();
    const double esquerda = borda < 0 ? MargemPrimeiraColuna : borda + EspacoColunas;

    auto* rotulo = ColumnHeaderBand1->Add<TRLabel>(QStringLiteral("QRLabel_") + Coluna->FieldName);
    rotulo->AutoSize = false;
    rotulo->Caption = titulo;
    rotulo->SetBounds(esquerda, 3, Coluna->Width, 16);
    rotulo->Font.Bold = true;
    rotulo->Transparent = true;
    rotulo->Alignment = alinhamento;

    auto* texto = DetailBand1->Add<TRDBText>(QStringLiteral("QRDBText_") + Coluna->FieldName);
    texto->AutoSize = false;
    texto->DataSet = DataSet;
    texto->DataField = Coluna->FieldName;
    texto->DisplayFormat = Coluna->DisplayFormat;
    texto->SetBounds(rotulo->Left, 1, rotulo->Width, 16);
    texto->Alignment = alinhamento;

    if (texto->RightEdge() > DetailBand1->Width() && Page.Orientation == TROrientation::poPortrait) {
        Page.Orientation = TROrientation::poLandscape;
        for (TRComponent* c : {static_cast<TRComponent*>(QRLabel5), static_cast<TRComponent*>(QRSysData1),
                               static_cast<TRComponent*>(QRLabel6), static_cast<TRComponent*>(QRSysData2)})
            c->Left += DeslocamentoRodape;
    }
    if (texto->RightEdge() > DetailBand1->Width()) {
        ColumnHeaderBand1->Remove(rotulo);
        DetailBand1->Remove(texto);
    }
}

void ImprimeGrid(ui::TDBGrid* Grid, TTipoGrade Tipo, const QString& Titulo, QWidget* Parent) {
    auto listagem = std::make_unique<TF_Listagem5>();
    listagem->CriaRelatorio(Grid, Tipo);
    if (!listagem->DataSet) return;
    listagem->QRLabel1->Caption = Titulo;
    listagem->Preview(Parent);
}
