#include "module/framework/U_ProcessarContabilizacaoInconsistencia.h"

#include "module/framework/U_Datamodule_Library.h"
#include "module/framework/U_TORQA.h"
#include "platform/base/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Services.h"

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

const TsiTexts kImpressaoPendente{
    QStringLiteral("A impressão da relação de inconsistências ainda não está disponível nesta versão do módulo. "
                   "Consulte as inconsistências na tela."),
    QStringLiteral("La impresión de la relación de inconsistencias aún no está disponible en esta versión del "
                   "módulo. Consulte las inconsistencias en la pantalla."),
    QStringLiteral("Printing the list of inconsistencies is not available in this version of the module yet. "
                   "Please check them on the screen.")};

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_ProcessarContabilizacaoInconsistencia")), siLang(this) {
    SetCaption(QStringLiteral("Inconsistências Contábeis"));
    resize(860, 480);
    KeyPreview = true;

    Panel_ToolBar = new ui::TPanel(this, QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->SetAlign(ui::alTop);
    Panel_ToolBar->SetHeight(44);
    Panel_ToolBar->SetColor(ui::clWhite);
    Panel_ToolBar->SetBevelOuter(ui::bvNone);
    ToolBar1 = new ui::TToolBar(Panel_ToolBar, QStringLiteral("ToolBar1"));
    ToolBar1->SetAlign(ui::alClient);
    ToolBar1->ButtonWidth = 72;
    B_Imprime = new ui::TSpeedButton(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"));
    B_Sair = new ui::TSpeedButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    B_Sair->SetHint(QStringLiteral("Fechar a tela"));

    cxGrid1 = new ui::TDBGrid(this, QStringLiteral("cxGrid1"));
    cxGrid1->SetAlign(ui::alClient);
    cxGrid1->SetReadOnly(true);
    ui::TColumn* empresa = cxGrid1->AddColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 70);
    empresa->Summary = ui::skCount;
    empresa->SummaryFormat = QStringLiteral("Total:,0");
    cxGrid1->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 80);
    cxGrid1->AddColumn(QStringLiteral("CHAVE"), QStringLiteral("Chave"), 110);
    cxGrid1->AddColumn(QStringLiteral("ESPECIE"), QStringLiteral("Espécie"), 80);
    cxGrid1->AddColumn(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 100);
    cxGrid1->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 380);
    cxGrid1->SetDataSource(&DS_Inconsistencia);

    PopupMenu3 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu3"));
    Sair1 = new ui::TMenuItem(PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Sair"), ui::ShortCut(ui::VK_ESCAPE));
    PopupMenu = PopupMenu3;

    Q_Inconsistencia.Name = QStringLiteral("Q_Inconsistencia");
    Q_Inconsistencia.DatabaseName = QStringLiteral("Data_Base");
    Q_Inconsistencia.SQL.Add(QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao"));
    Q_Inconsistencia.SQL.Add(QStringLiteral("  from torqa_fis.inconsistencia_contabilizacao i"));
    Q_Inconsistencia.SQL.Add(QStringLiteral(" order by i.data, i.especie"));

    B_Imprime->OnClick = [this](ui::TObject* s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    Sair1->OnClick = [this](ui::TObject* s) { Sair1Click(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };

    siLang.AddCaption({}, {QStringLiteral("Inconsistências Contábeis"), QStringLiteral("Inconsistencias Contables"),
                           QStringLiteral("Accounting Inconsistencies")});
    siLang.AddCaption(QStringLiteral("B_Imprime"),
                      {QStringLiteral("&Imprime"), QStringLiteral("&Imprime"), QStringLiteral("&Print")});
    siLang.AddCaption(QStringLiteral("B_Sair"), {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")});
    siLang.AddMessage(QStringLiteral("ImpressaoPendente"), kImpressaoPendente);
    if (DataModule_Library) siLang.SetLangDispatcher(DataModule_Library->siLangDispatcher_Main);

    FormCreate(this);
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    if (F_ProcessarContabilizacaoInconsistencia == this) F_ProcessarContabilizacaoInconsistencia = nullptr;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(ui::TObject*) {
    sEmpresaContabil = RetornaNomeEmpresa(RetornaEmpresa().toFloat());
    const QString hoje = base::FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataHoraServidor());
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(ui::TObject*) {}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(ui::TObject*) {
    // The report's "Empresa:" and "Período:" lines take sEmpresaContabil and sPeriodoContabil
    // once the printed list exists.
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(ui::TObject*) {
    ui::MessageDlg(siLang.GetTextOrDefault(QStringLiteral("ImpressaoPendente")), ui::mtInformation, ui::mbOK);
}

void TF_ProcessarContabilizacaoInconsistencia::B_SairClick(ui::TObject*) { Close(); }

void TF_ProcessarContabilizacaoInconsistencia::Sair1Click(ui::TObject*) { B_Sair->Click(); }
