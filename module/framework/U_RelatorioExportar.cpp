#include "module/framework/U_RelatorioExportar.h"

#include "module/framework/C_Print_Form5.h"
#include "module/framework/U_TORQA_Exportacao.h"
#include "platform/ui/Services.h"

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* owner) : TF_Consult_Form5(owner, QStringLiteral("F_RelatorioExportar")) {
    SetCaption(QStringLiteral("Exportar"));
    resize(560, 170);
    B_Localiza->SetCaption(QStringLiteral("&Salvar"));
    B_Localiza->SetHint(QStringLiteral("Salvar"));
    b_detalhe->Hide();
    b_imprime->Hide();

    Label_Formato = new ui::TLabel(this, QStringLiteral("Label_Formato"), QStringLiteral("Formato"));
    Label_Formato->SetBounds(12, 62, 80, 16);
    cxComboFormaExportar = new ui::TComboBox(this, QStringLiteral("cxComboFormaExportar"), ui::csDropDownList);
    cxComboFormaExportar->SetItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    cxComboFormaExportar->SetBounds(12, 80, 120, 24);
    Label_Caminho = new ui::TLabel(this, QStringLiteral("Label_Caminho"), QStringLiteral("Caminho"));
    Label_Caminho->SetBounds(144, 62, 80, 16);
    caminho = new ui::TEdit(this, QStringLiteral("caminho"));
    caminho->SetBounds(144, 80, 360, 24);
    b_arquivo = new ui::TSpeedButton(this, QStringLiteral("b_arquivo"), QStringLiteral("..."));
    b_arquivo->SetBounds(508, 80, 32, 24);
    Label_Formato->SetFocusControl(cxComboFormaExportar);
    Label_Caminho->SetFocusControl(caminho);

    B_Localiza->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
    b_arquivo->OnClick = [this](ui::TObject* s) { b_arquivoClick(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    FormCreate(this);
}

TF_RelatorioExportar::~TF_RelatorioExportar() { FormDestroy(this); }

void TF_RelatorioExportar::FormCreate(ui::TObject*) {
    // The base's step ran in its constructor.
    F_Print_Form5 = std::make_unique<TF_Print_Form5>();
}

void TF_RelatorioExportar::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    cxComboFormaExportar->SetItemIndex(0);
}

void TF_RelatorioExportar::FormDestroy(ui::TObject* Sender) {
    F_Print_Form5.reset();
    TF_Single_Form5::FormDestroy(Sender);
}

void TF_RelatorioExportar::b_arquivoClick(ui::TObject*) {
    TSaveDialogRequest pedido;
    pedido.Title = QStringLiteral("Salvar");
    pedido.DefaultExt = QStringLiteral("xlsx");
    pedido.FileName = caminho->Text();
    const QString arquivo = ExecutaSaveDialog(this, pedido);
    if (!arquivo.isEmpty()) caminho->SetText(arquivo);
}

void TF_RelatorioExportar::B_LocalizaClick(ui::TObject* Sender) {
    TF_Consult_Form5::B_LocalizaClick(Sender);
    if (caminho->Text().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
                       ui::mtInformation, ui::mbOK);
        caminho->SetFocus();
        return;
    }
    const QString forma = cxComboFormaExportar->Text();
    if (forma == QLatin1String("Excel")) F_Print_Form5->exportar_excel2(Q_Registro, caminho->Text());
    else if (forma == QLatin1String("PDF")) F_Print_Form5->exportar_pdf(ppRelatorio, caminho->Text() + QStringLiteral(".pdf"));
}
