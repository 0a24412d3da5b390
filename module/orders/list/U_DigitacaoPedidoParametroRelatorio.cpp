#include "module/orders/list/U_DigitacaoPedidoParametroRelatorio.h"

#include "module/framework/U_Preview.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/list/PedidoComandosMensagens.h"
#include "module/orders/list/PedidoImpressaoSql.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/print/PrintPreview.h"
#include "platform/print/Renderer.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Services.h"

#include <QPrinter>

using namespace pedidos;
using namespace report;

TF_DigitacaoPedidoParametroRelatorio* F_DigitacaoPedidoParametroRelatorio = nullptr;

namespace {

const QString kAviso =
    QStringLiteral("* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)");

// "99.999.999/9999-99": a CNPJ of 14 digits with its separators; anything else as it is.
QString MascaraCnpj(const QString& texto) {
    QString d;
    for (QChar c : texto)
        if (c.isDigit()) d += c;
    if (d.size() != 14) return texto;
    return d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') + d.mid(8, 4) +
           QLatin1Char('-') + d.mid(12, 2);
}

struct TCampoCabecalho {
    const char* legenda;
    const char* campo;
    double x, y, largura;
    const char* mascara;  // display format, "" for none, "CNPJ" for the CNPJ mask
};

struct TColunaItem {
    const char* legenda;
    const char* campo;  // "" for the running item number
    double x, largura;
    const char* mascara;
    bool direita;
    bool total;
};

// Header fields: the sales report; model B changes three captions; the distribution report has
// its own.
const TCampoCabecalho kCabecalhoVenda[] = {
    {"Número Pedido:", "NUMERO_PEDIDO", 0, 0, 120, ""},
    {"Data Emissão:", "DATA_EMISSAO", 380, 0, 120, "dd/mm/yyyy"},
    {"Data Entrega:", "DATA_ENTREGA", 0, 16, 120, "dd/mm/yyyy"},
    {"Situação:", "SITUACAO_PED", 380, 16, 200, ""},
    {"Empresa:", "RAZAO_SOCIAL_EMPRESA", 0, 32, 280, ""},
    {"CNPJ:", "CNPJ_EMPRESA", 380, 32, 200, "CNPJ"},
    {"Cliente:", "NOME_CLIENTE", 0, 48, 280, ""},
    {"CNPJ:", "CGC_CLIENTE", 380, 48, 200, "CNPJ"},
    {"Endereço:", "ENDERECO_CLIENTE", 0, 64, 280, ""},
    {"Cidade:", "CLIENTE_CIDADE", 380, 64, 200, ""},
    {"UF:", "CLIENTE_UF", 0, 80, 60, ""},
    {"CEP:", "CLIENTE_CEP", 380, 80, 120, ""},
    {"Agente:", "RAZAO_SOCIAL_REPRESENTANTE", 0, 96, 280, ""},
    {"Ordem de Entrega:", "ORDEM_CARREGAMENTO", 380, 96, 120, ""},
    {"Romaneio:", "SEQUENCIAL_ROMANEIO", 0, 112, 120, ""},
    {"Categoria:", "DESCRICAO_CATEGORIA", 380, 112, 240, ""},
    {"Tabela Preço:", "DESCRICAO_TABELA_PRECO", 0, 128, 280, ""},
    {"Condição Pgto:", "DESCRICAO_CONDICAO_PAGAMENTO", 380, 128, 240, ""},
    {"Espécie Pgto:", "DESCRICAO_ESPECIE_COBRANCA", 0, 144, 280, ""},
};
const TCampoCabecalho kCabecalhoDistribuicao[] = {
    {"Número Pedido:", "NUMERO_PEDIDO", 0, 0, 120, ""},
    {"Data Emissão:", "DATA_EMISSAO", 380, 0, 120, "dd/mm/yyyy"},
    {"Cliente:", "NOME_CLIENTE", 0, 16, 280, ""},
    {"Cidade:", "CLIENTE_CIDADE", 380, 16, 200, ""},
    {"UF:", "CLIENTE_UF", 0, 32, 60, ""},
    {"CEP:", "CLIENTE_CEP", 380, 32, 120, ""},
    {"Data Entrega:", "DATA_ENTREGA", 0, 48, 120, "dd/mm/yyyy"},
    {"Data Embarque:", "DATA_FATURAMENTO", 380, 48, 120, "dd/mm/yyyy"},
};

const TColunaItem kItensVenda[] = {
    {"Produto", "CODIGO_PRODUTO", 0, 60, "", false, false},
    {"Descrição", "NOME", 62, 250, "", false, false},
    {"Quantidade", "QUANTIDADE", 314, 70, "#,0.000", true, true},
    {"Un.", "TIPO_UNIDADE_MEDIDA_PRODUTO", 388, 30, "", false, false},
    {"Val.Unitário", "VALOR_UNITARIO", 420, 80, "#,0.00", true, false},
    {"Valor Total", "VALOR_TOTAL", 502, 80, "#,0.00", true, true},
    {"Peso", "PESO_LIQUIDO", 584, 80, "#,0.000", true, true},
    {"Div", "PROBLEMA_CADASTRAL", 668, 30, "", false, false},
};
const TColunaItem kItensModeloB[] = {
    {"Item", "", 0, 24, "00", false, false},
    {"Produto", "COD_NOME_PRODUTO", 26, 150, "", false, false},
    {"Quantidade", "QUANTIDADE", 178, 50, "#,0.00", true, false},
    {"Un.", "TIPO_UNIDADE_MEDIDA_PRODUTO", 230, 24, "", false, false},
    {"IPI (%)", "ALIQ_IPI", 256, 36, "#,0.00", true, false},
    {"Valor Un.", "VALOR_UNITARIO", 294, 54, "#,0.00", true, false},
    {"Total Produto", "VALOR_TOTAL", 350, 60, "#,0.00", true, true},
    {"ICMS (%)", "ALIQ_ICMS", 412, 40, "#,0.00", true, false},
    {"Valor IPI", "VALOR_IPI", 454, 50, "#,0.00", true, true},
    {"Total Item", "TOTAL_ITEM", 506, 60, "#,0.00", true, true},
    {"Div", "PROBLEMA_CADASTRAL", 568, 20, "", false, false},
    {"Peso Bruto", "PESO_BRUTO", 590, 60, "#,0.000", true, true},
    {"Peso Líquido", "PESO_LIQUIDO", 652, 62, "#,0.000", true, true},
};
const TColunaItem kItensDistribuicao[] = {
    {"Produto", "CODIGO_PRODUTO", 0, 70, "", false, false},
    {"Descrição", "NOME", 72, 360, "", false, false},
    {"Qtde. Solicitada", "QUANTIDADE", 434, 100, "#,0.000", true, true},
    {"Unid.", "TIPO_UNIDADE_MEDIDA_PRODUTO", 540, 40, "", false, false},
};

TRLabel* Rotulo(TRBand* b, const QString& nome, const QString& texto, double x, double y, double largura,
                bool negrito = false, double tamanho = 8, TRAlignment alinhamento = TRAlignment::taLeftJustify) {
    auto* l = b->Add<TRLabel>(nome);
    l->Caption = texto;
    l->SetBounds(x, y, largura, tamanho * 2);
    l->Font.Size = tamanho;
    l->Font.Bold = negrito;
    l->Alignment = alinhamento;
    return l;
}

TRDBText* Campo(TRBand* b, const QString& nome, db::TDataSet* ds, const QString& campo, double x, double y,
                double largura, const QString& mascara = {}, bool direita = false, double tamanho = 8) {
    auto* t = b->Add<TRDBText>(nome);
    t->DataSet = ds;
    t->DataField = campo;
    t->SetBounds(x, y, largura, tamanho * 2);
    t->Font.Size = tamanho;
    if (mascara == QLatin1String("CNPJ"))
        t->OnPrint = [](TRDBText*, QString& v) { v = MascaraCnpj(v); };
    else
        t->DisplayFormat = mascara;
    if (direita) t->Alignment = TRAlignment::taRightJustify;
    return t;
}

// The preview of a text job as a modal form of the module (so it runs through the modal
// runner like every other screen): the job's pages, "Salvar &PDF" and "&Sair".
class TF_PreviewMatricial : public ui::TForm {
public:
    TF_PreviewMatricial(const print::Job& job, QWidget* owner) : ui::TForm(owner, QStringLiteral("F_PreviewMatricial")) {
        SetCaption(QStringLiteral("Impressão de Pedidos"));
        resize(900, 700);
        auto* barra = new ui::TPanel(this, QStringLiteral("Panel_ToolBar"));
        barra->SetAlign(ui::alTop);
        barra->SetBounds(0, 0, 900, 34);
        B_Pdf = new ui::TSpeedButton(barra, QStringLiteral("B_Pdf"));
        B_Pdf->SetCaption(QStringLiteral("Salvar &PDF"));
        B_Pdf->SetBounds(4, 4, 100, 26);
        B_Sair = new ui::TSpeedButton(barra, QStringLiteral("B_Sair"));
        B_Sair->SetCaption(QStringLiteral("&Sair"));
        B_Sair->SetBounds(108, 4, 80, 26);
        visor = new print::PrintPreview(job, this);
        visor->setWindowFlags(Qt::Widget);
        visor->setGeometry(0, 34, 900, 666);
        B_Pdf->OnClick = [this](ui::TObject*) {
            ui::FileDialogRequest pedido;
            pedido.Title = QStringLiteral("Salvar PDF");
            pedido.NameFilters = {QStringLiteral("PDF (*.pdf)")};
            pedido.DefaultSuffix = QStringLiteral("pdf");
            pedido.FileName = QStringLiteral("pedidos.pdf");
            const QString arquivo = ui::FileDialogs().Choose(this, pedido);
            if (!arquivo.isEmpty()) print::RenderToPdf(visor->job(), arquivo);
        };
        B_Sair->OnClick = [this](ui::TObject*) { Close(); };
    }
    ui::TSpeedButton* B_Pdf;
    ui::TSpeedButton* B_Sair;
    print::PrintPreview* visor;
};

}  // namespace

TF_DigitacaoPedidoParametroRelatorio::TF_DigitacaoPedidoParametroRelatorio(TF_DigitacaoPedido* lista)
    : TF_Print_Form5(lista, QStringLiteral("F_DigitacaoPedidoParametroRelatorio")), lista_(lista) {
    SetCaption(QStringLiteral("Impressão de Pedidos"));
    resize(460, 260);
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"), QStringLiteral("Empresa"));
    Label1->SetBounds(12, 64, 60, 20);
    Label2 = new ui::TLabel(this, QStringLiteral("Label2"));
    Label2->SetBounds(76, 64, 370, 20);
    RadioGroup1 = new ui::TRadioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral("Layout"));
    RadioGroup1->SetBounds(12, 90, 210, 100);
    RadioGroup1->SetItems({QStringLiteral("Venda"), QStringLiteral("Venda (Matricial)"), QStringLiteral("Distribuição")});
    RadioGroup2 = new ui::TRadioGroup(this, QStringLiteral("RadioGroup2"), QStringLiteral("Formato Página"));
    RadioGroup2->SetBounds(236, 90, 210, 100);
    RadioGroup2->SetItems({QStringLiteral("Contínuo"), QStringLiteral("Um por Página"), QStringLiteral("Dois por Página")});
    CheckBox2 = new ui::TCheckBox(this, QStringLiteral("CheckBox2"), QStringLiteral("Somente Pedidos não Impressos"));
    CheckBox2->SetBounds(12, 200, 300, 22);
    RadioGroup1->SetItemIndex(0);
    RadioGroup2->SetItemIndex(0);

    for (db::TQuery* q : {&Q_Pedidos, &Q_ItemPedido, &Q_Pedido_Impresso}) q->DatabaseName = kDataBase;
    Q_Pedidos.SQL.SetText(SqlPedidosImpressao(lista_->MainTableOriginal.isEmpty() ? lista_->MainTable.SQL.Text()
                                                                                  : lista_->MainTableOriginal));
    Q_ItemPedido.SQL.SetText(kSqlItensImpressao);
    Q_Pedido_Impresso.SQL.SetText(kSqlMarcaImpresso);
    MontaRelatorios();

    SaidaMatricial = [this](const print::Job& job, bool visualiza) {
        if (visualiza) {
            std::unique_ptr<TF_PreviewMatricial> preview(new TF_PreviewMatricial(job, this));
            preview->ShowModal();
            return false;
        }
        QPrinter printer(QPrinter::HighResolution);
        int de = 0, ate = 0;
        if (!report::Services().choosePrinter(printer, int(job.pages.size()), de, ate, this)) return false;
        print::RenderToPrinter(job, printer);
        return true;
    };

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    RadioGroup1->OnClick = [this](ui::TObject* s) { RadioGroup1Click(s); };
    RadioGroup2->OnClick = [this](ui::TObject* s) { RadioGroup2Click(s); };
    B_Visualiza->OnClick = [this](ui::TObject* s) { B_ImprimeClick(s); };
    B_Imprime->OnClick = [this](ui::TObject* s) { B_ImprimeClick(s); };
    FormCreate(this);
    if (!F_DigitacaoPedidoParametroRelatorio) F_DigitacaoPedidoParametroRelatorio = this;
}

TF_DigitacaoPedidoParametroRelatorio::~TF_DigitacaoPedidoParametroRelatorio() {
    if (F_DigitacaoPedidoParametroRelatorio == this) F_DigitacaoPedidoParametroRelatorio = nullptr;
}

TFormatoPagina TF_DigitacaoPedidoParametroRelatorio::Formato() const {
    return static_cast<TFormatoPagina>(std::max(0, RadioGroup2->ItemIndex()));
}

// ------------------------------------------------------------------ the reports

void TF_DigitacaoPedidoParametroRelatorio::MontaRelatorios() {
    struct Modelo {
        std::unique_ptr<TReport>* alvo;
        const char* nome;
        const TCampoCabecalho* cabecalho;
        size_t nCabecalho;
        const TColunaItem* itens;
        size_t nItens;
        bool distribuicao;
        bool modeloB;
    };
    const Modelo modelos[] = {
        {&Report1, "Report1", kCabecalhoVenda, std::size(kCabecalhoVenda), kItensVenda, std::size(kItensVenda), false, false},
        {&RepModeloB, "RepModeloB", kCabecalhoVenda, std::size(kCabecalhoVenda), kItensModeloB, std::size(kItensModeloB),
         false, true},
        {&Report2, "Report2", kCabecalhoDistribuicao, std::size(kCabecalhoDistribuicao), kItensDistribuicao,
         std::size(kItensDistribuicao), true, false},
    };
    for (const Modelo& m : modelos) {
        auto r = std::make_unique<TReport>();
        TReport* rel = r.get();
        rel->Name = QString::fromLatin1(m.nome);
        rel->ReportTitle = QStringLiteral("Impressão de Pedidos");
        rel->DataSet = &Q_Pedidos;
        rel->PrintIfEmpty = false;
        const double largura = rel->PrintableWidth();
        const QString pre = rel->Name + QLatin1Char('_');

        TRBand* topo = rel->AddBand(TRBandType::rbPageHeader, 56, pre + QStringLiteral("ppHeaderBand1"));
        topo->AfterPrint = [this](TRBand*, bool) { ppHeaderBand1AfterPrint(); };
        auto* logo = topo->Add<TRImage>(pre + QStringLiteral("ppImage1"));
        logo->SetBounds(0, 0, 120, 48);
        logo->Stretch = true;
        logo->KeepRatio = true;
        logos_.push_back(logo);
        Rotulo(topo, pre + QStringLiteral("Titulo"), QStringLiteral("Pedidos de Venda"), 130, 12, largura - 260, true, 14,
               TRAlignment::taCenter);

        const double alturaCabecalho = m.distribuicao ? 72 : 166;
        TRBand* grupo = rel->AddBand(TRBandType::rbGroupHeader, alturaCabecalho,
                                     pre + (m.distribuicao ? QStringLiteral("ppGroupHeaderBand2") : QStringLiteral("ppGroupHeaderBand1")));
        grupo->Expression = QStringLiteral("NUMERO_PEDIDO");
        grupo->Frame.DrawTop = true;
        for (size_t i = 0; i < m.nCabecalho; ++i) {
            const TCampoCabecalho& c = m.cabecalho[i];
            QString legenda = QString::fromUtf8(c.legenda);
            if (m.modeloB) {
                if (legenda == QStringLiteral("Tabela Preço:")) legenda = QStringLiteral("Tabela de Preço:");
                else if (legenda == QStringLiteral("Ordem de Entrega:")) legenda = QStringLiteral("Ordem Entrega:");
                else if (legenda == QStringLiteral("Data Emissão:")) legenda = QStringLiteral("Emissão:");
            }
            Rotulo(grupo, pre + QStringLiteral("Cab%1").arg(i), legenda, c.x, c.y + 4, 100, true);
            TRDBText* t = Campo(grupo, pre + QString::fromLatin1(c.campo), &Q_Pedidos, QString::fromLatin1(c.campo), c.x + 102,
                                c.y + 4, c.largura, QString::fromLatin1(c.mascara));
            if (QLatin1String(c.campo) == QLatin1String("NUMERO_PEDIDO")) {
                t->Name = pre + (m.distribuicao ? QStringLiteral("ppDBText20") : QStringLiteral("ppDBText1"));
                if (m.distribuicao) t->OnPrint = [this](TRDBText*, QString& v) { ppDBText20Print(v); };
                else t->OnPrint = [this](TRDBText*, QString& v) { ppDBText1Print(v); };
            }
        }
        grupo->BeforePrint = [this, grupo](TRBand*, bool&) {
            grupo->ForceNewPage = QuebraAntesDoPedido(Formato(), false, vQtdePedidos);
        };
        if (m.distribuicao) grupo->AfterPrint = [this](TRBand*, bool) { ppGroupHeaderBand2AfterPrint(); };
        else grupo->AfterPrint = [this](TRBand*, bool) { ppGroupHeaderBand1AfterPrint(); };

        rel->AddBand(TRBandType::rbDetail, 0, pre + QStringLiteral("ppDetailBand1"));

        TRBand* titulos = rel->AddBand(TRBandType::rbSubDetailHeader, 18, pre + QStringLiteral("ppTitulosItens"));
        TRBand* itens = rel->AddBand(TRBandType::rbSubDetail, 16, pre + QStringLiteral("ppDetailBand4"));
        TRBand* totais = rel->AddBand(TRBandType::rbSubDetailFooter, 20, pre + QStringLiteral("ppTotaisItens"));
        itens->DataSet = &Q_ItemPedido;
        itens->HeaderBand = titulos;
        itens->FooterBand = totais;
        titulos->Frame.DrawBottom = true;
        totais->Frame.DrawTop = true;
        const double fonte = m.modeloB ? 7 : 8;
        Rotulo(totais, pre + QStringLiteral("Total"), QStringLiteral("TOTAL"), 0, 3, 60, true, fonte);
        for (size_t i = 0; i < m.nItens; ++i) {
            const TColunaItem& c = m.itens[i];
            const TRAlignment al = c.direita ? TRAlignment::taRightJustify : TRAlignment::taLeftJustify;
            Rotulo(titulos, pre + QStringLiteral("Col%1").arg(i), QString::fromUtf8(c.legenda), c.x, 2, c.largura, true,
                   m.modeloB ? 6 : fonte, al);
            if (!*c.campo) {
                // The running item number of the order.
                auto* n = itens->Add<TRLabel>(pre + QStringLiteral("Item"));
                n->SetBounds(c.x, 1, c.largura, fonte * 2);
                n->Font.Size = fonte;
                n->OnPrint = [this](TRLabel*, QString& v) { v = base::FormatFloat(QStringLiteral("00"), ++itemModeloB_); };
                continue;
            }
            TRDBText* t = Campo(itens, pre + QStringLiteral("I_") + QString::fromLatin1(c.campo), &Q_ItemPedido,
                                QString::fromLatin1(c.campo), c.x, 1, c.largura, QString::fromLatin1(c.mascara), c.direita, fonte);
            if (&m == &modelos[0] && QLatin1String(c.campo) == QLatin1String("VALOR_UNITARIO")) valorUnitario_ = t;
            if (c.total) {
                auto* s = totais->Add<TRCalc>(pre + QStringLiteral("Soma_") + QString::fromLatin1(c.campo));
                s->DataSet = &Q_ItemPedido;
                s->DataField = QString::fromLatin1(c.campo);
                s->DisplayFormat = QString::fromLatin1(c.mascara);
                s->Master = itens;
                s->ResetAfterPrint = true;
                s->SetBounds(c.x, 3, c.largura, fonte * 2);
                s->Font.Size = fonte;
                s->Font.Bold = true;
            }
        }
        if (&m == &modelos[0]) itens->BeforePrint = [this](TRBand*, bool&) { ppDetailBand4BeforePrint(); };

        TRBand* rodapePedido = rel->AddBand(TRBandType::rbGroupFooter, 44, pre + QStringLiteral("ppGroupFooterBand1"));
        grupo->FooterBand = rodapePedido;
        // The warning first: the observations below it may take several lines.
        const double yObs = m.distribuicao ? 4 : 22;
        Rotulo(rodapePedido, pre + QStringLiteral("Obs"), m.distribuicao ? QStringLiteral("Observações:") : QStringLiteral("Observações"),
               0, yObs, 90, true);
        if (!m.distribuicao) {
            auto* obs = Campo(rodapePedido, pre + QStringLiteral("observacoes_concatenadas"), &Q_Pedidos,
                              QStringLiteral("observacoes_concatenadas"), 92, yObs, largura - 92);
            obs->WordWrap = true;
            obs->AutoStretch = true;
            // The parts are separated by carriage returns; the report breaks lines at "\n".
            obs->OnPrint = [](TRDBText*, QString& v) { v.replace(QChar(u'\r'), QChar(u'\n')); };
            auto* aviso = Rotulo(rodapePedido, pre + QStringLiteral("Aviso"), kAviso, 0, 4, largura, true);
            aviso->Font.Color = Qt::red;
            avisos_.push_back(aviso);
        }

        TRBand* rodape = rel->AddBand(TRBandType::rbPageFooter, 20, pre + QStringLiteral("ppFooterBand1"));
        rodape->Frame.DrawTop = true;
        Rotulo(rodape, pre + QStringLiteral("Marca"), QStringLiteral("VINDOMAR Software"), 0, 3, 150, false, 7);
        auto* pagina = rodape->Add<TRSysData>(pre + QStringLiteral("Pagina"));
        pagina->Data = TRSysDataType::sdPageNumberOfCount;
        pagina->Text = QStringLiteral("Página ");
        pagina->SetBounds(m.distribuicao ? largura - 120 : 160, 3, 120, 14);
        pagina->Font.Size = 7;
        auto* data = rodape->Add<TRSysData>(pre + QStringLiteral("Data"));
        data->Data = TRSysDataType::sdDateTime;
        data->SetBounds(m.distribuicao ? 160 : largura - 120, 3, 120, 14);
        data->Font.Size = 7;
        if (!m.distribuicao) data->Alignment = TRAlignment::taRightJustify;
        if (m.modeloB) {
            Rotulo(rodape, pre + QStringLiteral("Usuario"), QStringLiteral("Usuário: "), 300, 3, 50, false, 7);
            Campo(rodape, pre + QStringLiteral("USUARIO_DIGITACAO"), &Q_Pedidos, QStringLiteral("USUARIO_DIGITACAO"), 350, 3,
                  120, {}, false, 7);
        }
        if (m.distribuicao) rel->BeforePrint = [this](TReport* x, bool&) { Report2BeforePrint(x); };
        else if (m.modeloB) rel->BeforePrint = [this](TReport* x, bool&) { RepModeloBBeforePrint(x); };
        else rel->BeforePrint = [this](TReport* x, bool&) { Report1BeforePrint(x); };
        *m.alvo = std::move(r);
    }
}

void TF_DigitacaoPedidoParametroRelatorio::AntesDoRelatorio(TReport*) {
    if (!logoCarregado_) {
        logoCarregado_ = true;
        std::unique_ptr<QImage> logo = RetornaLogotipoEmpresa();
        if (logo)
            for (TRImage* i : logos_) i->Picture = *logo;
    }
    vQtdePedidos = 1;
    itemModeloB_ = 0;
}

void TF_DigitacaoPedidoParametroRelatorio::Report1BeforePrint(TReport* Report) { AntesDoRelatorio(Report); }
void TF_DigitacaoPedidoParametroRelatorio::Report2BeforePrint(TReport* Report) { AntesDoRelatorio(Report); }
void TF_DigitacaoPedidoParametroRelatorio::RepModeloBBeforePrint(TReport* Report) { AntesDoRelatorio(Report); }
void TF_DigitacaoPedidoParametroRelatorio::ppGroupHeaderBand1AfterPrint() { ++vQtdePedidos; }
void TF_DigitacaoPedidoParametroRelatorio::ppGroupHeaderBand2AfterPrint() { ++vQtdePedidos; }

void TF_DigitacaoPedidoParametroRelatorio::ppDBText1Print(QString&) {
    AbreItens(Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO")->Value());
}

void TF_DigitacaoPedidoParametroRelatorio::ppDBText20Print(QString&) {
    AbreItens(Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO")->Value());
}

void TF_DigitacaoPedidoParametroRelatorio::AbreItens(const base::Variant& pedido) {
    if (Q_ItemPedido.Active() && Q_ItemPedido.ParamByName(QStringLiteral("sequencial_pedido"))->Value() == pedido) return;
    Q_ItemPedido.Close();
    Q_ItemPedido.ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(pedido);
    Q_ItemPedido.Open();
    itemModeloB_ = 0;
}

void TF_DigitacaoPedidoParametroRelatorio::ppDetailBand4BeforePrint() {
    if (valorUnitario_)
        valorUnitario_->DisplayFormat =
            MascaraValorUnitario(static_cast<int>(Q_ItemPedido.FieldByName("QTDE_DECIMAL")->AsInteger()));
}

void TF_DigitacaoPedidoParametroRelatorio::ppHeaderBand1AfterPrint() {}

void TF_DigitacaoPedidoParametroRelatorio::QRDestroi() {
    ui::TApplication* app = ui::Application();
    for (int i = app->FormCount() - 1; i >= 0; --i) {
        ui::TForm* f = app->Forms(i);
        if (f && f->ClassName() == QLatin1String("TF_Preview")) f->Release();
    }
}

// ------------------------------------------------------------------ showing and choices

void TF_DigitacaoPedidoParametroRelatorio::FormShow(ui::TObject* Sender) {
    TF_Print_Form5::FormShow(Sender);
    db::TQuery& m = lista_->MainTable;
    DefineModelo(m.Active() && !m.IsEmpty() ? m.FieldByName("MODELO_IMPRESSAO_PEDIDO")->AsString() : QString());
    Label2->SetCaption(lista_->ComboEmpresa->Text());
    codigo_representante = QStringLiteral("0");
    Sql_Relatorio = Q_Pedidos.SQL.Text();
    SQL_Impressos = Q_Pedido_Impresso.SQL.Text();
    CheckBox2->SetEnabled(false);
}

void TF_DigitacaoPedidoParametroRelatorio::DefineModelo(const QString& modelo) {
    modeloImpressao = modelo;
    const bool b = modelo == QStringLiteral("B");
    if (b) {
        RadioGroup1->SetItemIndex(0);
        RadioGroup2->SetItemIndex(static_cast<int>(TFormatoPagina::UmPorPagina));
    }
    RadioGroup1->SetEnabled(!b);
    RadioGroup2->SetEnabled(!b);
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup1Click(ui::TObject*) {
    CheckBox2->SetEnabled(RadioGroup1->ItemIndex() == 2);
    if (RadioGroup1->ItemIndex() == 1) RadioGroup2->SetItemIndex(static_cast<int>(TFormatoPagina::DoisPorPagina));
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup2Click(ui::TObject*) {
    if (RadioGroup1->ItemIndex() == 1 && Formato() == TFormatoPagina::Continuo) {
        ui::MessageDlg(QStringLiteral("Opção não permitida para \"Venda (Matricial)\""), ui::mtInformation, ui::mbOK);
        RadioGroup2->SetItemIndex(static_cast<int>(TFormatoPagina::DoisPorPagina));
    }
}

// ------------------------------------------------------------------ printing

void TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick(ui::TObject* Sender) {
    const bool visualiza = Sender == B_Visualiza;
    // The "not printed" filter belongs to one distribution print only.
    Q_Pedidos.Close();
    Q_Pedidos.SetFiltered(false);
    Q_Pedidos.SetFilter(QString());
    for (const char* nome : {"CONSULTA", "SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA"})
        Q_Pedidos.ParamByName(QString::fromLatin1(nome))->SetAsFloat(0);
    Q_Pedidos.ParamByName(QStringLiteral("CONSULTA"))->SetAsFloat(lista_->origem == QStringLiteral("CO") ? 1 : 0);
    for (const char* nome : {"DATA", "DATA_FINAL"}) Q_Pedidos.ParamByName(QString::fromLatin1(nome))->SetAsDateTime(lista_->Data->Date());
    Q_Pedidos.Open();
    Q_ItemPedido.Close();
    bool divergencia = false;
    if (!Q_Pedidos.IsEmpty()) {
        AbreItens(Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO")->Value());
        for (Q_ItemPedido.First(); !Q_ItemPedido.Eof(); Q_ItemPedido.Next())
            if (Q_ItemPedido.FieldByName("PROBLEMA_CADASTRAL")->AsString() == QStringLiteral("*")) divergencia = true;
    }
    for (TRLabel* a : avisos_) a->Enabled = divergencia;

    TReport* relatorio = nullptr;
    somenteNaoImpressos_ = false;
    if (modeloImpressao == QStringLiteral("B")) {
        relatorio = RepModeloB.get();
    } else {
        switch (RadioGroup1->ItemIndex()) {
        case 1: ImprimeMatricial(visualiza); return;
        case 2:
            relatorio = Report2.get();
            if (CheckBox2->Checked()) {
                somenteNaoImpressos_ = true;
                Q_Pedidos.SetFilter(Q_Pedidos.Filter.isEmpty() ? QStringLiteral(" IMPRESSO = 0 ")
                                                               : Q_Pedidos.Filter + QStringLiteral(" AND IMPRESSO = 0"));
                Q_Pedidos.SetFiltered(true);
            }
            break;
        default: relatorio = Report1.get(); break;
        }
    }
    if (Q_Pedidos.IsEmpty()) return;  // nothing to print
    if (visualiza) {
        Preview(Sender, relatorio);
        return;
    }
    if (relatorio->Print(true, this)) MarcaImpressos();
}

void TF_DigitacaoPedidoParametroRelatorio::ImprimeMatricial(bool visualiza) {
    if (Q_Pedidos.IsEmpty()) return;
    std::vector<TPedidoMatricial> pedidos;
    for (Q_Pedidos.First(); !Q_Pedidos.Eof(); Q_Pedidos.Next()) {
        auto texto = [this](const char* c) { return Q_Pedidos.FieldByName(c)->AsString(); };
        TPedidoMatricial o;
        o.Numero = texto("NUMERO_PEDIDO");
        o.Emissao = Q_Pedidos.FieldByName("DATA_EMISSAO")->AsDateTime();
        o.CodigoCliente = texto("CODIGO_CLIENTE");
        o.NomeCliente = texto("NOME_CLIENTE");
        o.Vendedor = texto("NOME_FANTASIA_REPRESENTANTE");
        o.Endereco = texto("CLIENTE_ENDERECO_NUMERO");
        o.Bairro = texto("CLIENTE_BAIRRO");
        o.Cidade = texto("CLIENTE_CIDADE");
        o.Uf = texto("CLIENTE_UF");
        o.Fone = texto("FONE_CLIENTE");
        o.CondicaoPagamento = texto("CONDICAO_PAGAMENTO");
        o.Especie = texto("ESPECIE_COBRANCA");
        AbreItens(Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO")->Value());
        for (Q_ItemPedido.First(); !Q_ItemPedido.Eof(); Q_ItemPedido.Next()) {
            o.QtdeDecimal = static_cast<int>(Q_ItemPedido.FieldByName("QTDE_DECIMAL")->AsInteger());
            o.Itens.push_back({Q_ItemPedido.FieldByName("CODIGO_PRODUTO")->AsString(), Q_ItemPedido.FieldByName("NOME")->AsString(),
                               Q_ItemPedido.FieldByName("TIPO_UNIDADE_MEDIDA_PRODUTO")->AsString(),
                               Q_ItemPedido.FieldByName("QUANTIDADE")->AsFloat(),
                               Q_ItemPedido.FieldByName("VALOR_UNITARIO")->AsFloat()});
        }
        pedidos.push_back(std::move(o));
    }
    ConfiguraMatricial(RDprint1, Formato());
    RDprint1.OpcoesPreview.Preview = visualiza;
    RDprint1.Abrir();
    try {
        pedidos::ImprimeMatricial(RDprint1, pedidos, Formato());
    } catch (...) {
        RDprint1.Fechar();
        throw;
    }
    RDprint1.Fechar();
    if (SaidaMatricial(RDprint1.RecordedJob(), visualiza)) MarcaImpressos();
}

void TF_DigitacaoPedidoParametroRelatorio::MarcaImpressos() {
    Q_Pedido_Impresso.ParamByName(QStringLiteral("SOMENTE_NAO_IMPRESSOS"))->SetAsFloat(somenteNaoImpressos_ ? 1 : 0);
    Q_Pedido_Impresso.ExecSQL();
}
