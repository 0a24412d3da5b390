#include "module/framework/U_ProcessarContabilizacaoInconsistencia.h"

#include "module/framework/U_Datamodule_Library.h"
#include "module/framework/U_Relatorio_Default5.h"
#include "module/framework/U_TORQA.h"
#include "platform/base/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Services.h"

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// Columns of the printed list: caption, field, left and width in report units (A4 portrait,
// 718 units between the margins).
struct ColunaRelatorio {
    const char* titulo;
    const char* campo;
    double esquerda;
    double largura;
};
const ColunaRelatorio kColunas[] = {
    {"Empresa", "CODIGO_EMPRESA", 0, 58},   {"Data", "DATA", 62, 70},
    {"Chave", "CHAVE", 136, 106},           {"Espécie", "ESPECIE", 246, 60},
    {"Documento", "DOCUMENTO", 310, 90},    {"Descrição", "DESCRICAO_ERRO", 404, 314},
};

report::TRLabel* rotulo(report::TRBand* banda, const QString& nome, const QString& texto, double esquerda, double topo,
                        double largura) {
    auto* l = banda->Add<report::TRLabel>(nome);
    l->Caption = texto;
    l->SetBounds(esquerda, topo, largura, 16);
    return l;
}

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
    Q_Inconsistencia.DatabaseName = kDataBase;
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
    if (DataModule_Library) siLang.SetLangDispatcher(DataModule_Library->siLangDispatcher_Main);

    criaRelatorio();
    FormCreate(this);
}

void TF_ProcessarContabilizacaoInconsistencia::criaRelatorio() {
    using namespace report;
    Relatorio.Name = QStringLiteral("Relatorio");
    Relatorio.ReportTitle = QStringLiteral("Relação Inconsistências Contabilização");
    Relatorio.DataSet = &Q_Inconsistencia;
    const double largura = Relatorio.PrintableWidth();

    TRBand* cabecalho = Relatorio.AddBand(TRBandType::rbPageHeader, 66, QStringLiteral("ppHeaderBand1"));
    TRLabel* titulo = rotulo(cabecalho, QStringLiteral("ppTitulo"), Relatorio.ReportTitle, 0, 0, largura);
    titulo->Alignment = TRAlignment::taCenter;
    titulo->Font.Size = 12;
    titulo->Font.Bold = true;
    titulo->Height = 22;
    rotulo(cabecalho, QStringLiteral("ppLabelEmpresa"), QStringLiteral("Empresa:"), 0, 28, 66)->Font.Bold = true;
    ppEmpresa = rotulo(cabecalho, QStringLiteral("ppEmpresa"), QString(), 70, 28, 500);
    rotulo(cabecalho, QStringLiteral("ppLabelPeriodo"), QStringLiteral("Período:"), 0, 46, 66)->Font.Bold = true;
    ppPeriodo = rotulo(cabecalho, QStringLiteral("ppPeriodo"), QString(), 70, 46, 500);

    TRBand* colunas = Relatorio.AddBand(TRBandType::rbColumnHeader, 22, QStringLiteral("ppColumnHeaderBand1"));
    colunas->Frame.DrawBottom = true;
    colunas->Frame.DrawTop = true;
    TRBand* detalhe = Relatorio.AddBand(TRBandType::rbDetail, 18, QStringLiteral("ppDetailBand1"));
    for (const ColunaRelatorio& c : kColunas) {
        const QString campo = QString::fromLatin1(c.campo);
        rotulo(colunas, QStringLiteral("ppTitulo_") + campo, QString::fromUtf8(c.titulo), c.esquerda, 3, c.largura)
            ->Font.Bold = true;
        auto* t = detalhe->Add<TRDBText>(QStringLiteral("pp") + campo);
        t->DataField = campo;
        t->SetBounds(c.esquerda, 1, c.largura, 16);
        if (campo == QLatin1String("DATA")) t->DisplayFormat = QStringLiteral("dd/mm/yyyy");
        if (campo == QLatin1String("DESCRICAO_ERRO")) {
            // The whole error text, on as many lines as it takes.
            t->WordWrap = true;
            t->AutoStretch = true;
        }
    }

    TRBand* rodape = Relatorio.AddBand(TRBandType::rbPageFooter, 24, QStringLiteral("ppFooterBand1"));
    auto* linha = rodape->Add<TRShape>(QStringLiteral("ppLinhaRodape"));
    linha->Shape = TRShapeType::stTopLine;
    linha->SetBounds(0, 0, largura, 2);
    rotulo(rodape, QStringLiteral("ppProduto"), TF_Relatorio_Default5::NomeProduto(), 0, 5, 300)->Font.Size = 8;
    rotulo(rodape, QStringLiteral("ppLabelEmissao"), QStringLiteral("Emissão:"), 420, 5, 52)->Font.Size = 8;
    auto* emissao = rodape->Add<TRSysData>(QStringLiteral("ppEmissao"));
    emissao->Data = TRSysDataType::sdDate;
    emissao->SetBounds(472, 5, 80, 16);
    emissao->Font.Size = 8;
    rotulo(rodape, QStringLiteral("ppLabelPagina"), QStringLiteral("Pag.:"), 620, 5, 40)->Font.Size = 8;
    auto* pagina = rodape->Add<TRSysData>(QStringLiteral("ppPagina"));
    pagina->Data = TRSysDataType::sdPageNumber;
    pagina->Alignment = TRAlignment::taRightJustify;
    pagina->SetBounds(largura - 58, 5, 58, 16);
    pagina->Font.Size = 8;

    Relatorio.BeforePrint = [this](TReport*, bool&) { RelatorioBeforePrint(this); };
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
    ppEmpresa->Caption = sEmpresaContabil;
    ppPeriodo->Caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(ui::TObject*) { Relatorio.Print(false, this); }

void TF_ProcessarContabilizacaoInconsistencia::B_SairClick(ui::TObject*) { Close(); }

void TF_ProcessarContabilizacaoInconsistencia::Sair1Click(ui::TObject*) { B_Sair->Click(); }
