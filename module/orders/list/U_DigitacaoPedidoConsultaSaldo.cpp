#include "module/orders/list/U_DigitacaoPedidoConsultaSaldo.h"

#include "module/framework/U_Preview.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/list/PedidoConsultaSaldoSql.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"

using namespace pedidos;
using namespace report;

TF_DigitacaoPedidoConsultaSaldo* F_DigitacaoPedidoConsultaSaldo = nullptr;

namespace {

// A Windows colour value (0x00BBGGRR).
QColor CorWindows(unsigned c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

TRLabel* Rotulo(TRBand* b, const QString& nome, const QString& texto, double x, double y, double w, double tamanho = 9,
                bool negrito = false, TRAlignment al = TRAlignment::taLeftJustify) {
    auto* l = b->Add<TRLabel>(nome);
    l->Caption = texto;
    l->SetBounds(x, y, w, tamanho * 2);
    l->Font.Size = tamanho;
    l->Font.Bold = negrito;
    l->Alignment = al;
    return l;
}

TRDBText* Campo(TRBand* b, const QString& nome, db::TDataSet* ds, const QString& campo, double x, double y, double w,
                const QString& mascara = {}, bool direita = false) {
    auto* t = b->Add<TRDBText>(nome);
    t->DataSet = ds;
    t->DataField = campo;
    t->SetBounds(x, y, w, 16);
    t->Font.Size = 8;
    t->DisplayFormat = mascara;
    if (direita) t->Alignment = TRAlignment::taRightJustify;
    return t;
}

void Linha(TRBand* b, const QString& nome, double y, double w) {
    auto* s = b->Add<TRShape>(nome);
    s->Shape = TRShapeType::stHorLine;
    s->SetBounds(0, y, w, 2);
}

}  // namespace

TF_DigitacaoPedidoConsultaSaldo::TF_DigitacaoPedidoConsultaSaldo(TF_DigitacaoPedido* lista)
    : TF_Single_Form5(lista, QStringLiteral("F_DigitacaoPedidoConsultaSaldo")), lista_(lista), corLinha_(kBrancoSaldo) {
    SetCaption(QStringLiteral("Consulta Saldo Estoque"));
    resize(800, 520);
    ToolButton1 = ToolBar1->AddSeparator(QStringLiteral("ToolButton1"));
    SpeedButton1 = CriaBotao(ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Imprime"), QStringLiteral("Imprime"));
    for (db::TQuery* q : {&Q_ConsultaEstoqueR, &Q_ConsultaEstoqueE}) q->DatabaseName = kDataBase;
    Q_ConsultaEstoqueR.SQL.SetText(kSqlConsultaEstoqueR);
    Q_ConsultaEstoqueE.SQL.SetText(kSqlConsultaEstoqueE);

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->AddColumn(QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("Descrição Produto"), 500);
    DBGrid1->AddColumn(QStringLiteral("ESTOQUE"), QStringLiteral("Alocado "));
    DBGrid1->AddColumn(QStringLiteral("VENDIDOS"), QStringLiteral("Vendidos"), 58);
    DBGrid1->AddColumn(QStringLiteral("DISPONIVEL"), QStringLiteral("Saldo p/ Venda"), 94);
    for (int i = 0; i < 4; ++i) DBGrid1->Columns(i)->ReadOnly = true;
    DBGrid1->LayoutChanged();
    DBGrid1->OnGetCellStyle = [](const ui::TGridRow&, const ui::TColumn* c, QColor& fundo, QColor&) {
        if (c && c->FieldName == QLatin1String("DISPONIVEL")) fundo = CorWindows(14606014);
    };
    DBGrid1->SetDataSource(&DS_ConsultaEstoque);

    RB_RelatorioR = MontaRelatorio(Q_ConsultaEstoqueR, true);
    RB_RelatorioE = MontaRelatorio(Q_ConsultaEstoqueE, false);

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
}

TF_DigitacaoPedidoConsultaSaldo::~TF_DigitacaoPedidoConsultaSaldo() {
    if (F_DigitacaoPedidoConsultaSaldo == this) F_DigitacaoPedidoConsultaSaldo = nullptr;
}

std::unique_ptr<TReport> TF_DigitacaoPedidoConsultaSaldo::MontaRelatorio(db::TQuery& q, bool regiao) {
    auto r = std::make_unique<TReport>();
    r->Name = regiao ? QStringLiteral("RB_RelatorioR") : QStringLiteral("RB_RelatorioE");
    r->ReportTitle = QStringLiteral("Saldo Estoque");
    r->DataSet = &q;
    r->Page.LeftMargin = r->Page.RightMargin = r->Page.TopMargin = r->Page.BottomMargin = 6.35;
    const double w = r->PrintableWidth();
    const QString pre = r->Name + QLatin1Char('_');

    TRBand* topo = r->AddBand(TRBandType::rbPageHeader, 120, pre + QStringLiteral("ppHeaderBand1"));
    auto* logo = topo->Add<TRImage>(pre + QStringLiteral("ppImage1"));
    logo->SetBounds(0, 0, 120, 50);
    logo->Stretch = true;
    logo->KeepRatio = true;
    logos_.push_back(logo);
    Rotulo(topo, pre + QStringLiteral("Titulo"), QStringLiteral("Saldo Estoque"), 130, 8, w - 260, 20, true, TRAlignment::taCenter);
    Rotulo(topo, pre + QStringLiteral("LbGrupo"), regiao ? QStringLiteral("Região de Venda:") : QStringLiteral("Equipe de Venda:"),
           0, 58, 100, 9, true);
    Campo(topo, pre + (regiao ? QStringLiteral("REGIAO_VENDA") : QStringLiteral("EQUIPE_VENDA")), &q,
          regiao ? QStringLiteral("REGIAO_VENDA") : QStringLiteral("EQUIPE_VENDA"), 104, 58, 400);
    Rotulo(topo, pre + QStringLiteral("LbData"), QStringLiteral("Data:"), w - 160, 58, 40, 9, true);
    Campo(topo, pre + QStringLiteral("DATA"), &q, QStringLiteral("DATA"), w - 118, 58, 118, QStringLiteral("dd/mm/yyyy"));
    Linha(topo, pre + QStringLiteral("Linha1"), 80, w);
    Rotulo(topo, pre + QStringLiteral("ColProduto"), QStringLiteral("Produto"), 0, 86, 380, 9, true);
    Rotulo(topo, pre + QStringLiteral("ColAlocado"), QStringLiteral("Alocado"), 390, 86, 100, 9, true, TRAlignment::taRightJustify);
    Rotulo(topo, pre + QStringLiteral("ColVendido"), QStringLiteral("Vendido"), 500, 86, 100, 9, true, TRAlignment::taRightJustify);
    Rotulo(topo, pre + QStringLiteral("ColSaldo"), QStringLiteral("Saldo para Venda"), w - 130, 86, 130, 9, true,
           TRAlignment::taRightJustify);
    Linha(topo, pre + QStringLiteral("Linha2"), 106, w);

    TRBand* detalhe = r->AddBand(TRBandType::rbDetail, 16, pre + (regiao ? QStringLiteral("ppDetailBand1") : QStringLiteral("ppDetailBand2")));
    auto* fundo = detalhe->Add<TRShape>(pre + QStringLiteral("ppShape1"));
    fundo->SetBounds(0, 0, w, 16);
    fundo->PenStyle = TRPenStyle::psClear;
    fundo->BrushColor = CorWindows(kBrancoSaldo);
    fundos_.push_back(fundo);
    Campo(detalhe, pre + QStringLiteral("DESCRICAO_PRODUTO"), &q, QStringLiteral("DESCRICAO_PRODUTO"), 0, 1, 380);
    Campo(detalhe, pre + QStringLiteral("ESTOQUE"), &q, QStringLiteral("ESTOQUE"), 390, 1, 100, QStringLiteral(",0.000"), true);
    Campo(detalhe, pre + QStringLiteral("VENDIDOS"), &q, QStringLiteral("VENDIDOS"), 500, 1, 100, QStringLiteral(",0.000"), true);
    Campo(detalhe, pre + QStringLiteral("DISPONIVEL"), &q, QStringLiteral("DISPONIVEL"), w - 130, 1, 130, QStringLiteral(",0.000"),
          true);
    if (regiao) detalhe->BeforePrint = [this](TRBand*, bool&) { ppDetailBand1BeforePrint(); };
    else detalhe->BeforePrint = [this](TRBand*, bool&) { ppDetailBand2BeforePrint(); };

    TRBand* rodape = r->AddBand(TRBandType::rbPageFooter, 40, pre + QStringLiteral("ppFooterBand1"));
    Rotulo(rodape, pre + QStringLiteral("Marca"), QStringLiteral("Torqa - Sistemas Corporativos - RB"), 0, 2, 300, 7);
    Linha(rodape, pre + QStringLiteral("Linha3"), 16, w);
    auto* emissao = rodape->Add<TRSysData>(pre + QStringLiteral("Emissao"));
    emissao->Data = TRSysDataType::sdDate;
    emissao->Text = QStringLiteral("Emissão: ");
    emissao->SetBounds(0, 22, 160, 14);
    emissao->Font.Size = 7;
    auto* pagina = rodape->Add<TRSysData>(pre + QStringLiteral("Pagina"));
    pagina->Data = TRSysDataType::sdPageNumber;
    pagina->Text = QStringLiteral("Pag.: ");
    pagina->SetBounds(w / 2 - 40, 22, 80, 14);
    pagina->Font.Size = 7;
    Rotulo(rodape, pre + QStringLiteral("LbUsuario"), QStringLiteral("Usuário:"), w - 200, 22, 50, 7);
    auto* usuario = Campo(rodape, pre + QStringLiteral("USUARIO"), &q, QStringLiteral("USUARIO"), w - 148, 22, 148);
    usuario->Font.Size = 7;
    if (regiao) r->BeforePrint = [this](TReport* x, bool&) { RB_RelatorioRBeforePrint(x); };
    else r->BeforePrint = [this](TReport* x, bool&) { RB_RelatorioEBeforePrint(x); };
    return r;
}

void TF_DigitacaoPedidoConsultaSaldo::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    // A failure (a region that is not a whole number, the database) goes to the error dialog;
    // the screen stays open with an empty grid.
    try {
        const double empresa = lista_->EmpresaEscolhida();
        const base::Variant filtro = RetornaCampo(QStringLiteral("TORQA_VEN.PARAMETROS"), QStringLiteral("FILTRO_DIGITACAO_PEDIDO"),
                                                  QStringLiteral("CODIGO_EMPRESA"), QString(), base::Variant::FromFloat(empresa));
        vFiltro_digitacao_pedido = filtro.isNull() ? QString() : filtro.toString();
        db::TQuery* q = nullptr;
        if (vFiltro_digitacao_pedido == QStringLiteral("R")) q = &Q_ConsultaEstoqueR;
        else if (vFiltro_digitacao_pedido == QStringLiteral("E")) q = &Q_ConsultaEstoqueE;
        if (!q) return;
        DS_ConsultaEstoque.SetDataSet(q);
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(empresa);
        q->ParamByName(QStringLiteral("DATA"))->SetAsDateTime(lista_->Data->Date());
        if (q == &Q_ConsultaEstoqueR)
            q->ParamByName(QStringLiteral("REGIAO_VENDA"))->SetAsFloat(base::StrToInt(lista_->RegVenda()));
        else
            q->ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA"))->SetAsString(lista_->EqpVenda().trimmed());
        q->Open();
    } catch (const base::EAbort&) {
    } catch (const base::Exception& e) {
        ui::Application()->HandleException(this, e);
    }
}

void TF_DigitacaoPedidoConsultaSaldo::SpeedButton1Click(ui::TObject*) {
    TReport* r = vFiltro_digitacao_pedido == QStringLiteral("R")   ? RB_RelatorioR.get()
                 : vFiltro_digitacao_pedido == QStringLiteral("E") ? RB_RelatorioE.get()
                                                                   : nullptr;
    if (!r) return;
    std::unique_ptr<TF_Preview> preview(new TF_Preview(this));
    preview->Execute(r);
}

void TF_DigitacaoPedidoConsultaSaldo::CarregaLogo() {
    if (logoCarregado_) return;
    logoCarregado_ = true;
    try {
        std::unique_ptr<QImage> logo = RetornaLogotipoEmpresa();
        if (logo)
            for (TRImage* i : logos_) i->Picture = *logo;
    } catch (const std::exception&) {
        // The report prints without the logo.
    }
}

void TF_DigitacaoPedidoConsultaSaldo::RB_RelatorioRBeforePrint(TReport*) { CarregaLogo(); }
void TF_DigitacaoPedidoConsultaSaldo::RB_RelatorioEBeforePrint(TReport*) { CarregaLogo(); }

void TF_DigitacaoPedidoConsultaSaldo::ppDetailBand1BeforePrint() {
    corLinha_ = CorLinhaSaldo(corLinha_);
    fundos_[0]->BrushColor = CorWindows(corLinha_);
}

void TF_DigitacaoPedidoConsultaSaldo::ppDetailBand2BeforePrint() {
    corLinha_ = CorLinhaSaldo(corLinha_);
    fundos_[1]->BrushColor = CorWindows(corLinha_);
}
