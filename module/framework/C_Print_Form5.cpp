#include "module/framework/C_Print_Form5.h"

#include "module/framework/U_TORQA.h"
#include "module/framework/C_Global_Form5.h"
#include "module/framework/U_Datamodule_Library.h"
#include "module/framework/U_Preview.h"
#include "module/framework/U_RelatorioExportar.h"
#include "module/framework/U_TORQA_Exportacao.h"
#include "platform/base/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/report/Spreadsheet.h"
#include "platform/report/Xls.h"
#include "platform/ui/Application.h"
#include "platform/ui/Services.h"

#include <QFileInfo>
#include <QPrinter>

#include <algorithm>

namespace {

const QString kExtensaoNaoSuportada = QStringLiteral("Extensão de arquivo não suportada!");

std::vector<report::SpreadsheetColumn> colunasDosCampos(db::TDataSet& dados, int quantidade) {
    if (!dados.Active()) dados.Open();
    const int n = quantidade > 0 ? std::min(quantidade, dados.FieldCount()) : dados.FieldCount();
    std::vector<report::SpreadsheetColumn> colunas;
    for (int i = 0; i < n; ++i) {
        const db::TField* f = dados.Fields(i);
        colunas.push_back({f->FieldName(), f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel, true, {}});
    }
    return colunas;
}

}  // namespace

TF_Print_Form5::TF_Print_Form5(QWidget* owner, const QString& name)
    : ui::TForm(owner, name), siLang_F_Print_Form5(this) {
    SetCaption(QStringLiteral("Relatorio"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(520, 320);
    KeyPreview = true;

    const TToolBarFrame f = CriaToolBarFrame(this);
    Panel_ToolBar = f.Panel_ToolBar;
    Bevel_Panel = f.Bevel_Panel;
    Panel_TopToolBar = f.Panel_TopToolBar;
    ToolBar1 = f.ToolBar1;
    B_Visualiza = CriaBotao(ToolBar1, QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                            QStringLiteral("Exibir o relatório em vídeo"));
    B_Imprime = CriaBotao(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                          QStringLiteral("Imprimir o relatório"));
    B_Exportar = CriaBotao(ToolBar1, QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"), QStringLiteral("Exportar"));
    B_Exportar->Hide();
    B_Envia = CriaBotao(ToolBar1, QStringLiteral("B_Envia"), QStringLiteral("&Envia"), QStringLiteral("Enviar E-mail"));
    B_Envia->Hide();
    B_Sair = CriaBotao(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));

    MainTable.Name = QStringLiteral("MainTable");
    MainTable.DatabaseName = kDataBase;

    siLang_F_Print_Form5.AddCaption({}, {QStringLiteral("Relatorio"), QStringLiteral("Reporte"), QStringLiteral("Report")});
    siLang_F_Print_Form5.AddCaption(QStringLiteral("B_Visualiza"),
                                    {QStringLiteral("&Visualiza"), QStringLiteral("&Ver"), QStringLiteral("&View")});
    siLang_F_Print_Form5.AddCaption(QStringLiteral("B_Imprime"),
                                    {QStringLiteral("&Imprime"), QStringLiteral("&Imprime"), QStringLiteral("&Print")});
    siLang_F_Print_Form5.AddCaption(QStringLiteral("B_Envia"),
                                    {QStringLiteral("&Envia"), QStringLiteral("&Envia"), QStringLiteral("&Send")});
    siLang_F_Print_Form5.AddCaption(QStringLiteral("B_Sair"),
                                    {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")});
    siLang_F_Print_Form5.AddHint(QStringLiteral("B_Visualiza"),
                                 {QStringLiteral("Exibir o relatório em vídeo"), QStringLiteral("Vea el informe en video"),
                                  QStringLiteral("View the report on video")});
    siLang_F_Print_Form5.AddHint(QStringLiteral("B_Imprime"),
                                 {QStringLiteral("Imprimir o relatório"), QStringLiteral("Imprimir el informe"),
                                  QStringLiteral("Print the report")});
    siLang_F_Print_Form5.AddHint(QStringLiteral("B_Envia"), {QStringLiteral("Enviar E-mail"),
                                                              QStringLiteral("Enviar correo"), QStringLiteral("Send E-mail")});
    siLang_F_Print_Form5.AddHint(QStringLiteral("B_Sair"), {QStringLiteral("Fechar a janela"),
                                                             QStringLiteral("Cierre la ventana"), QStringLiteral("Close the window")});
    if (DataModule_Library) siLang_F_Print_Form5.SetLangDispatcher(DataModule_Library->siLangDispatcher_Main);

    B_Visualiza->OnClick = [this](ui::TObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](ui::TObject* s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnKeyPress = [this](ui::TObject* s, ui::TKeyChar& k) { FormKeyPress(s, k); };
    FormCreate(this);
}

TF_Print_Form5::~TF_Print_Form5() = default;

// ---------------------------------------------------------------- the click guard

void TF_Print_Form5::FormCreate(ui::TObject*) {
    ui::Application()->ProcessMessages();
    // A handler already behind the guard stays where it is; anything else bound since is the
    // descendant's and goes behind it.
    if (!B_Visualiza->OnClick.target<Guarda>()) {
        EventoVisualizaFilho = B_Visualiza->OnClick;
        B_Visualiza->OnClick = Guarda{this, true};
    }
    if (!B_Imprime->OnClick.target<Guarda>()) {
        EventoImprimeFilho = B_Imprime->OnClick;
        B_Imprime->OnClick = Guarda{this, false};
    }
}

void TF_Print_Form5::Guarda::operator()(ui::TObject* Sender) const {
    if (visualiza) form->ExecutaVisualiza(Sender);
    else form->ExecutaImprime(Sender);
}

void TF_Print_Form5::ExecutaVisualiza(ui::TObject*) { executaGuardado(B_Visualiza, EventoVisualizaFilho); }

void TF_Print_Form5::ExecutaImprime(ui::TObject*) { executaGuardado(B_Imprime, EventoImprimeFilho); }

void TF_Print_Form5::executaGuardado(ui::TSpeedButton* botao, const ui::TNotifyEvent& evento) {
    SetActiveControl(nullptr);  // the value being typed is posted first
    if (botaoClicado_) return;  // a second click while the first runs is ignored, not queued
    botaoClicado_ = true;
    struct Libera {
        bool& flag;
        ~Libera() { flag = false; }
    } libera{botaoClicado_};
    if (evento) evento(botao);
}

// ---------------------------------------------------------------- handlers

void TF_Print_Form5::FormShow(ui::TObject*) {}

void TF_Print_Form5::FormKeyPress(ui::TObject*, ui::TKeyChar& Key) { TeclaEnter(*this, Key); }

void TF_Print_Form5::B_VisualizaClick(ui::TObject*) {}

void TF_Print_Form5::B_ImprimeClick(ui::TObject*) {}

void TF_Print_Form5::B_SairClick(ui::TObject*) { Close(); }

void TF_Print_Form5::ToolButton6Click(ui::TObject*) { Close(); }

void TF_Print_Form5::B_ConfiguraClick(ui::TObject*) {
    // No report is prepared yet, so any page range may be chosen.
    constexpr int kPaginasQualquer = 9999;
    QPrinter printer;
    int de = 0, ate = 0;
    report::Services().choosePrinter(printer, kPaginasQualquer, de, ate, this);
}

// ---------------------------------------------------------------- preview and exports

void TF_Print_Form5::Preview(ui::TObject*, report::TReport* Report) {
    TF_Preview* preview = ui::Application()->CreateForm<TF_Preview>();
    struct Libera {
        TF_Preview* form;
        ~Libera() { form->Release(); }
    } libera{preview};
    preview->Execute(Report);
}

bool TF_Print_Form5::podeSobrescrever(const QString& arquivo) {
    if (!QFileInfo::exists(arquivo)) return true;
    return ui::MessageDlg(QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?"),
                          ui::mtWarning, ui::mbYesNo) == ui::mrYes;
}

void TF_Print_Form5::exportar_excel(db::TDataSet* Q_Registro, const QString& caminho, int NumeroTotalColunas) {
    if (!Q_Registro) throw base::Exception(QStringLiteral("Não há dados para exportar."));
    if (!podeSobrescrever(caminho)) return;
    {
        ui::TCursorScope cursor(ui::crSQLWait);
        if (ExtensaoXLS(caminho)) report::WriteXls(*Q_Registro, colunasDosCampos(*Q_Registro, NumeroTotalColunas), caminho);
        else report::WriteXlsx(*Q_Registro, colunasDosCampos(*Q_Registro, NumeroTotalColunas), caminho);
    }
    ui::MessageDlg(QStringLiteral("Relatório exportado com sucesso"), ui::mtInformation, ui::mbOK);
}

void TF_Print_Form5::exportar_excel2(db::TDataSet* Q_Registro, const QString& caminho) {
    try {
        if (!Q_Registro) throw base::Exception(QStringLiteral("Não há dados para exportar."));
        if (ExtensaoXLS(caminho))
            report::WriteXls(*Q_Registro, colunasDosCampos(*Q_Registro, 0), caminho, QStringLiteral("Relatório"));
        else
            report::WriteXlsx(*Q_Registro, colunasDosCampos(*Q_Registro, 0), caminho, QStringLiteral("Relatório"));
        if (ui::Application()->MessageBox(QStringLiteral("Exportação concluída! \nDeseja visualizar a planilha?"),
                                          QStringLiteral(".:: Processo Concluído ::."),
                                          ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES)
            AbrirPlanilha(caminho);
    } catch (const base::EAbort&) {
        throw;
    } catch (const std::exception&) {
        ui::MessageDlg(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office "
                                      "ou OpenOffice."),
                       ui::mtInformation, ui::mbOK);
    }
}

void TF_Print_Form5::exportar_pdf(report::TReport* ppRelatorio, const QString& caminho) {
    if (!ppRelatorio) throw base::Exception(QStringLiteral("Não há relatório para exportar."));
    if (!podeSobrescrever(caminho)) return;
    ppRelatorio->ExportToPdf(caminho);
    ui::MessageDlg(QStringLiteral("Relatório exportado com sucesso"), ui::mtInformation, ui::mbOK);
}

void TF_Print_Form5::exportar_relatorio(db::TDataSet* Q_Registro, report::TReport* ppRelatorio, int NumeroTotalColunas) {
    auto exportar = std::make_unique<TF_RelatorioExportar>(this);
    exportar->Q_Registro = Q_Registro;
    exportar->ppRelatorio = ppRelatorio;
    exportar->NumeroTotalColunas = NumeroTotalColunas;
    exportar->ShowModal();
}

void TF_Print_Form5::AbrirPlanilha(const QString& Arquivo) {
    try {
        report::OpenFile(Arquivo);
    } catch (const std::exception&) {
        ui::Application()->MessageBox(QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                                                     "Verifique se algum destes softwares estão instalado!"),
                                      QStringLiteral(".:: Advertência ::."), ui::MB_OK | ui::MB_ICONWARNING);
    }
}
