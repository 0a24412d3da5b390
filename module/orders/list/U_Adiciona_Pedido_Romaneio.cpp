#include "module/orders/list/U_Adiciona_Pedido_Romaneio.h"

#include "module/framework/C_PesquisaGlobal5.h"
#include "module/framework/U_Datamodule_Library.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/list/RomaneioMensagens.h"
#include "module/orders/list/RomaneioRegras.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "module/orders/list/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "module/orders/list/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/Services.h"

#include <algorithm>

using namespace romaneio;
using base::Variant;

TF_AdicionaPedidoRomaneio* F_AdicionaPedidoRomaneio = nullptr;

namespace {

// OBSERVACOES of TORQA_VEN.ROMANEIO.
constexpr int kLarguraObservacoes = 200;

void Prepara(db::TQuery& q, const QString& nome, const QString& sql) {
    q.Name = nome;
    q.DatabaseName = kDataBase;
    q.SQL.SetText(sql);
}

double Numero(const QString& texto) { return texto.trimmed().isEmpty() ? 0 : texto.trimmed().toDouble(); }

QString TextoNumero(double n) { return QString::number(n, 'f', 0); }

[[noreturn]] void Para(const QString& texto, ui::TMsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    throw base::EAbort();
}

}  // namespace

TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(QWidget* owner)
    : TF_AdicionaPedidoRomaneio(owner, TTela::Romaneio, QStringLiteral("F_AdicionaPedidoRomaneio")) {}

TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(QWidget* owner, TTela tela, const QString& name)
    : TF_Single_Form5(owner, name), tela_(tela) {
    Monta();
    if (tela_ == TTela::Romaneio && !F_AdicionaPedidoRomaneio) F_AdicionaPedidoRomaneio = this;
}

TF_AdicionaPedidoRomaneio::~TF_AdicionaPedidoRomaneio() {
    if (F_AdicionaPedidoRomaneio == this) F_AdicionaPedidoRomaneio = nullptr;
}

void TF_AdicionaPedidoRomaneio::Monta() {
    const bool romaneio = tela_ == TTela::Romaneio;
    SetCaption(romaneio ? QStringLiteral("Adiciona Pedido ao Romaneio") : QStringLiteral("-"));
    resize(1200, 720);
    setWindowState(windowState() | Qt::WindowMaximized);

    b_enviar = CriaBotao(ToolBar1, QStringLiteral("b_enviar"), QStringLiteral("&Enviar Expedição"),
                         QStringLiteral("Enviar Expedição"));
    b_enviar->SetEnabled(false);
    b_Romaneio = CriaBotao(ToolBar1, QStringLiteral("b_Romaneio"), QStringLiteral("Romaneio"), QStringLiteral("Romaneio"));
    b_Romaneio->SetEnabled(false);

    Panel_Topo = new ui::TPanel(this, QStringLiteral("Panel_Topo"));
    Panel_Topo->SetBounds(0, 64, 1200, 70);
    chkMeusPedidos = nullptr;
    if (romaneio) {
        chkMeusPedidos = new ui::TCheckBox(Panel_Topo, QStringLiteral("chkMeusPedidos"),
                                           QStringLiteral("Visualizar Somente  meus Pedidos"));
        chkMeusPedidos->SetBounds(8, 6, 240, 22);
    }
    lbIdentificar = new ui::TLabel(Panel_Topo, QStringLiteral("lbIdentificar"), QStringLiteral("Identificar clientes por"));
    lbIdentificar->SetBounds(256, 8, 140, 20);
    rdgNomeSocialRazaoSocial = new ui::TRadioGroup(Panel_Topo, QStringLiteral("rdgNomeSocialRazaoSocial"));
    rdgNomeSocialRazaoSocial->SetBounds(400, 0, 260, 34);
    rdgNomeSocialRazaoSocial->SetColumns(2);
    rdgNomeSocialRazaoSocial->SetItems({QStringLiteral("Nome Fantasia"), QStringLiteral("Razão Social")});
    rdgNomeSocialRazaoSocial->SetItemIndex(0);
    CHK_FiltroData = new ui::TCheckBox(Panel_Topo, QStringLiteral("CHK_FiltroData"), QStringLiteral("Data Entrega"));
    CHK_FiltroData->SetBounds(8, 40, 110, 22);
    EDT_DataInicial = new ui::TDateEdit(Panel_Topo, QStringLiteral("EDT_DataInicial"));
    EDT_DataInicial->SetBounds(120, 38, 110, 24);
    lbA = new ui::TLabel(Panel_Topo, QStringLiteral("lbA"), QStringLiteral("a"));
    lbA->SetBounds(234, 40, 12, 20);
    EDT_DataFinal = new ui::TDateEdit(Panel_Topo, QStringLiteral("EDT_DataFinal"));
    EDT_DataFinal->SetBounds(250, 38, 110, 24);
    B_Filtrar = new ui::TButton(Panel_Topo, QStringLiteral("B_Filtrar"), QStringLiteral("Filtrar"));
    B_Filtrar->SetBounds(364, 38, 80, 26);
    lbObservacoes = new ui::TLabel(Panel_Topo, QStringLiteral("lbObservacoes"), QStringLiteral("Observações"));
    lbObservacoes->SetBounds(640, 40, 80, 20);
    Edit1 = new ui::TEdit(Panel_Topo, QStringLiteral("Edit1"));
    Edit1->SetBounds(722, 38, 460, 24);
    Edit1->SetMaxLength(kLarguraObservacoes);
    QPalette pal = Edit1->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 204));
    Edit1->setPalette(pal);

    gbPedidos = new ui::TGroupBox(this, QStringLiteral("gbPedidos"), QStringLiteral("Pedidos"));
    gbPedidos->SetBounds(0, 134, 560, 520);
    DBGrid1 = new ui::TDBGrid(gbPedidos, QStringLiteral("DBGrid1"));
    DBGrid1->SetBounds(4, 18, 552, 498);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetMultiSelect(true);
    DBGrid1->SetHint(kMsgSelecione);
    gbRomaneio = new ui::TGroupBox(this, QStringLiteral("gbRomaneio"), kCaptionRomaneio);
    gbRomaneio->SetBounds(620, 134, 540, 520);
    DBGrid2 = new ui::TDBGrid(gbRomaneio, QStringLiteral("DBGrid2"));
    DBGrid2->SetBounds(4, 18, 532, 498);
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetMultiSelect(true);
    auto botao = [this](const char* nome, const char* legenda, int y) {
        auto* b = new ui::TButton(this, QString::fromLatin1(nome), QString::fromUtf8(legenda));
        b->SetBounds(566, y, 48, 28);
        return b;
    };
    b_Adiciona_Todos = botao("b_Adiciona_Todos", ">>", 250);
    b_Adiciona = botao("b_Adiciona", ">", 284);
    b_Remove_Todos = botao("b_Remove_Todos", "<<", 318);
    b_Remove = botao("b_Remove", "<", 352);
    b_Remove_Todos->SetEnabled(!romaneio);
    b_Remove->SetEnabled(!romaneio);
    b_Sobe = new ui::TButton(this, QStringLiteral("b_Sobe"), QStringLiteral("↑"));
    b_Sobe->SetBounds(1164, 284, 32, 28);
    b_Desce = new ui::TButton(this, QStringLiteral("b_Desce"), QStringLiteral("↓"));
    b_Desce->SetBounds(1164, 318, 32, 28);

    Panel_Rodape = new ui::TPanel(this, QStringLiteral("Panel_Rodape"));
    Panel_Rodape->SetBounds(0, 656, 1200, 30);
    lbQuantidade = new ui::TLabel(Panel_Rodape, QStringLiteral("lbQuantidade"), QStringLiteral("Quantidade Pedidos"));
    lbQuantidade->SetBounds(8, 6, 120, 20);
    Label4 = new ui::TLabel(Panel_Rodape, QStringLiteral("Label4"), QStringLiteral("0"));
    Label4->SetBounds(132, 6, 80, 20);
    lbPeso = new ui::TLabel(Panel_Rodape, QStringLiteral("lbPeso"), QStringLiteral("Peso"));
    lbPeso->SetBounds(230, 6, 40, 20);
    Label5 = new ui::TLabel(Panel_Rodape, QStringLiteral("Label5"), QStringLiteral("0.000"));
    Label5->SetBounds(274, 6, 200, 20);

    // --- grid columns (field, title); the twin shows the freight as text and its dates elsewhere
    struct Coluna {
        const char* campo;
        const char* titulo;
    };
    auto colunas = [](ui::TDBGrid* g, std::initializer_list<Coluna> cs) {
        for (const Coluna& c : cs) {
            ui::TColumn* col = g->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo));
            if (col->FieldName == QStringLiteral("VALOR_TOTAL")) col->DisplayFormat = QStringLiteral(",0.00");
            if (col->FieldName == QStringLiteral("PESO_TOTAL_PEDIDO")) col->DisplayFormat = QStringLiteral("###,###0.000");
        }
        g->LayoutChanged();
    };
    if (romaneio) {
        colunas(DBGrid1, {{"NUMERO_PEDIDO", "Pedido"}, {"DATA_EMISSAO", "Emissão"}, {"DATA_ENTREGA", "Entrega"},
                          {"VALOR_TOTAL", "Valor"}, {"CODIGO_CLIENTE", "Código"}, {"FANTASIA", "Nome Fantasia Cliente"},
                          {"LOCAL_ENTREGA", "Local de Entrega"}, {"CODIGO_MODALIDADE_FRETE", "Frete"}, {"CEP", "CEP"},
                          {"CIDADE", "Cidade"}, {"UF", "UF"}, {"BAIRRO", "Bairro"},
                          {"DESCRICAO_COMPOSICAO", "Tipo Comissão"}, {"DATA_ENTREGA", "Previsão Embarque"},
                          {"PESO_TOTAL_PEDIDO", "Peso Pedido"}});
        colunas(DBGrid2, {{"ORDEM_CARREGAMENTO", "Ord."}, {"NUMERO_PEDIDO", "Pedido"}, {"DATA_EMISSAO", "Emissão"},
                          {"VALOR_TOTAL", "Valor"}, {"CODIGO_CLIENTE", "Código"}, {"FANTASIA", "Nome Fantasia Cliente"},
                          {"LOCAL_ENTREGA", "Local de Entrega"}, {"CODIGO_MODALIDADE_FRETE", "Frete"},
                          {"DATA_ENTREGA", "Previsão Embarque"}, {"CIDADE", "Cidade"}, {"UF", "UF"},
                          {"BAIRRO", "Bairro"}, {"PESO_TOTAL_PEDIDO", "Peso Pedido"}});
    } else {
        colunas(DBGrid1, {{"NUMERO_PEDIDO", "Pedido"}, {"DATA_ENTREGA", "Entrega"}, {"DATA_EMISSAO", "Emissão"},
                          {"VALOR_TOTAL", "Valor"}, {"CODIGO_CLIENTE", "Código"}, {"FANTASIA", "Nome Fantasia Cliente"},
                          {"LOCAL_ENTREGA", "Local de Entrega"}, {"FRETE", "Frete"}, {"CEP", "CEP"},
                          {"CIDADE", "Cidade"}, {"UF", "UF"}, {"BAIRRO", "Bairro"},
                          {"DATA_ENTREGA", "Previsão Embarque"}, {"PESO_TOTAL_PEDIDO", "Peso Pedido"}});
        colunas(DBGrid2, {{"ORDEM_CARREGAMENTO", "Ord."}, {"NUMERO_PEDIDO", "Pedido"}, {"DATA_EMISSAO", "Emissão"},
                          {"VALOR_TOTAL", "Valor"}, {"CODIGO_CLIENTE", "Código"}, {"FANTASIA", "Nome Fantasia Cliente"},
                          {"LOCAL_ENTREGA", "Local de Entrega"}, {"FRETE", "Frete"}, {"CIDADE", "Cidade"},
                          {"UF", "UF"}, {"BAIRRO", "Bairro"}, {"DATA_ENTREGA", "Previsão Embarque"},
                          {"PESO_TOTAL_PEDIDO", "Peso Pedido"}});
    }
    DBGrid1->SetDataSource(&DS_Pedidos);
    DBGrid2->SetDataSource(&DS_Pedido_Romaneio);

    // --- queries
    Prepara(Q_Pedidos, QStringLiteral("Q_Pedidos"), QString());
    Prepara(Q_PedidosEquipe, QStringLiteral("Q_PedidosEquipe"), SqlCandidatos(tela_, TModo::Equipe, false));
    Prepara(Q_PedidosRegiao, QStringLiteral("Q_PedidosRegiao"), SqlCandidatos(tela_, TModo::Regiao, false));
    Prepara(Q_PedidoEquipeFiltroData, QStringLiteral("Q_PedidoEquipeFiltroData"), SqlCandidatos(tela_, TModo::Equipe, true));
    Prepara(Q_PedidoRegiaoFiltroData, QStringLiteral("Q_PedidoRegiaoFiltroData"), SqlCandidatos(tela_, TModo::Regiao, true));
    Prepara(Q_Pedido_Romaneio, QStringLiteral("Q_Pedido_Romaneio"), SqlPedidoRomaneio(tela_));
    Prepara(Q_OrdemCarregamento, QStringLiteral("Q_OrdemCarregamento"), kSqlOrdemCarregamento);
    Prepara(Q_Marchant, QStringLiteral("Q_Marchant"), kSqlMarchant);
    Prepara(Q_VerificaRoteirizacao, QStringLiteral("Q_VerificaRoteirizacao"), kSqlVerificaRoteirizacao);
    if (romaneio) Prepara(Q_Inverte_Ordem, QStringLiteral("Q_Inverte_Ordem"), kSqlInverteOrdem);

    // --- bindings
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnCloseQuery = [this](ui::TObject* s, bool& c) { FormCloseQuery(s, c); };
    b_Adiciona_Todos->OnClick = [this](ui::TObject* s) { b_Adiciona_TodosClick(s); };
    b_Adiciona->OnClick = [this](ui::TObject* s) { b_AdicionaClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { b_AdicionaClick(s); };
    b_Remove_Todos->OnClick = [this](ui::TObject* s) { b_Remove_TodosClick(s); };
    b_Remove->OnClick = [this](ui::TObject* s) { b_RemoveClick(s); };
    b_Sobe->OnClick = [this](ui::TObject* s) { b_SobeClick(s); };
    b_Desce->OnClick = [this](ui::TObject* s) { b_DesceClick(s); };
    b_enviar->OnClick = [this](ui::TObject* s) { b_EnviarClick(s); };
    b_Romaneio->OnClick = [this](ui::TObject* s) { b_RomaneioClick(s); };
    if (chkMeusPedidos) chkMeusPedidos->OnClick = [this](ui::TObject* s) { chkMeusPedidosClick(s); };
    rdgNomeSocialRazaoSocial->OnClick = [this](ui::TObject* s) { rdgNomeSocialRazaoSocialPropertiesChange(s); };
    CHK_FiltroData->OnClick = [this](ui::TObject* s) { CHK_FiltroDataClick(s); };
    B_Filtrar->OnClick = [this](ui::TObject* s) { B_FiltrarClick(s); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(DBGrid1, c); };
    if (!romaneio) DBGrid2->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(DBGrid2, c); };
    if (romaneio) Q_Pedidos.BeforeOpen = [this](db::TDataSet* d) { Q_PedidosBeforeOpen(d); };
    Q_Pedidos.AfterOpen = [this](db::TDataSet* d) { Q_PedidosAfterOpen(d); };
    Q_Pedido_Romaneio.AfterOpen = [this](db::TDataSet* d) { Q_Pedido_RomaneioAfterOpen(d); };
    Q_Pedido_Romaneio.AfterScroll = [this](db::TDataSet* d) { Q_Pedido_RomaneioAfterScroll(d); };
}

// ------------------------------------------------------------------ the order list's data

TContextoLista TF_AdicionaPedidoRomaneio::Contexto() const {
    if (LeContexto) return LeContexto();
    TContextoLista c;
    TF_DigitacaoPedido* lista = F_DigitacaoPedido;
    if (!lista) throw base::Exception(QStringLiteral("A lista de pedidos não está aberta."));
    c.CodigoEmpresa = lista->EmpresaEscolhida();
    if (tela_ == TTela::Romaneio && lista->MainTable.Active() && !lista->MainTable.IsEmpty()) {
        c.Data = lista->MainTable.FieldByName("DATA")->AsDateTime();
        c.DataFinal = lista->MainTable.FieldByName("DATA_FINAL")->AsDateTime();
    } else {
        c.Data = lista->Data->Date();
        c.DataFinal = lista->DataFinal->Date();
    }
    c.EqpVenda = lista->EqpVenda();
    c.RegVenda = lista->RegVenda();
    if (!lista->Q_VerificaPermissao.Active()) lista->BuscaPermissaoUsuario();
    if (!lista->Q_VerificaPermissao.IsEmpty()) {
        c.AlterarPedidos = int(lista->Q_VerificaPermissao.FieldByName("ALTERAR_PEDIDOS")->AsInteger());
        c.VisualizaPedidosUsuario = int(lista->Q_VerificaPermissao.FieldByName("VISUALIZA_PEDIDOS_USUARIO")->AsInteger());
    }
    c.ValidaCliente = [lista](double cliente, double empresa, QString& usuario, base::TDateTime& data) {
        const bool ok = lista->validaClienteInadimplenteRomaneio(cliente, empresa);
        usuario = lista->usuarioInclusaoRomaneio;
        data = lista->dataInclusaoRomaneio;
        return ok;
    };
    c.ValidaTipoFrete = [lista](double romaneio) { return lista->ValidaTipoFretePedidoRomaneio(romaneio); };
    return c;
}

// ------------------------------------------------------------------ showing

void TF_AdicionaPedidoRomaneio::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    existe_romaneio = false;
    FIsRegiao = false;
    FIsEquipe = false;
    const TContextoLista c = Contexto();
    if (tela_ == TTela::Romaneio) {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlFiltrarPorPedido);
        q->Open();
        filtrarData_ = !q->IsEmpty() && !q->Fields(0)->IsNull() && q->Fields(0)->AsInteger() == 1 ? 0 : 1;
    }
    Q_Pedidos.Close();
    if (vFiltro_digitacao_pedido != QStringLiteral("R")) {
        FIsEquipe = true;
        modo_ = TModo::Equipe;
        Q_Pedidos.SQL.SetText(Q_PedidosEquipe.SQL.Text());
    } else {
        FIsRegiao = true;
        modo_ = TModo::Regiao;
        Q_Pedidos.SQL.SetText(Q_PedidosRegiao.SQL.Text());
    }
    FSQLRomaneio = Q_Pedidos.SQL.Text();
    if (chkMeusPedidos) {
        chkMeusPedidos->blockSignals(true);
        chkMeusPedidos->setChecked(c.VisualizaPedidosUsuario == 1);
        chkMeusPedidos->blockSignals(false);
        chkMeusPedidos->SetEnabled(c.VisualizaPedidosUsuario != 1);
    }
    AbreCandidatos();
    AtualizaBotaoRomaneio();
    const bool filtro = CHK_FiltroData->Checked();
    EDT_DataInicial->SetEnabled(filtro);
    EDT_DataFinal->SetEnabled(filtro);
    B_Filtrar->SetEnabled(filtro);
    if (tela_ == TTela::Romaneio) rdgNomeSocialRazaoSocialPropertiesChange(this);
}

void TF_AdicionaPedidoRomaneio::AbreCandidatos() {
    const TContextoLista c = Contexto();
    Q_Pedidos.Close();
    auto par = [this](const char* nome) -> db::TParam* {
        const QString n = QString::fromLatin1(nome);
        return Q_Pedidos.Params().FindParam(n);
    };
    if (modo_ == TModo::Equipe) {
        if (db::TParam* p = par("CODIGO_EQUIPE_VENDA")) p->SetAsString(c.EqpVenda.trimmed());
    } else if (db::TParam* p = par("SEQUENCIAL_REGIAO_VENDA")) {
        p->SetAsFloat(base::StrToInt(c.RegVenda.trimmed().isEmpty() ? QStringLiteral("0") : c.RegVenda.trimmed()));
    }
    if (db::TParam* p = par("CODIGO_EMPRESA")) p->SetAsFloat(c.CodigoEmpresa);
    if (db::TParam* p = par("DATA")) p->SetAsDateTime(c.Data);
    if (db::TParam* p = par("DATA_FINAL")) p->SetAsDateTime(c.DataFinal);
    if (db::TParam* p = par("FILTRAR_DATA")) p->SetAsFloat(filtrarData_);
    if (db::TParam* p = par("DATA_INICIAL_FILTRO")) p->SetAsDateTime(EDT_DataInicial->Date());
    if (db::TParam* p = par("DATA_FINAL_FILTRO")) p->SetAsDateTime(EDT_DataFinal->Date());
    Q_Pedidos.Open();
}

void TF_AdicionaPedidoRomaneio::Q_PedidosBeforeOpen(db::TDataSet*) {
    if (db::TParam* p = Q_Pedidos.Params().FindParam(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO")))
        p->SetAsFloat(chkMeusPedidos && chkMeusPedidos->Checked() ? 1 : 0);
}

void TF_AdicionaPedidoRomaneio::Q_PedidosAfterOpen(db::TDataSet*) {
    const bool tem = !Q_Pedidos.IsEmpty();
    b_Adiciona->SetEnabled(tem);
    b_Adiciona_Todos->SetEnabled(tem);
}

void TF_AdicionaPedidoRomaneio::AbreRomaneio() {
    Q_Pedido_Romaneio.Close();
    Q_Pedido_Romaneio.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(Contexto().CodigoEmpresa);
    Q_Pedido_Romaneio.ParamByName(QStringLiteral("ROMANEIO"))->SetAsFloat(Numero(sequencial_romaneio));
    Q_Pedido_Romaneio.Open();
}

void TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterOpen(db::TDataSet*) {
    const bool tem = !Q_Pedido_Romaneio.IsEmpty();
    b_Remove->SetEnabled(tem);
    b_Remove_Todos->SetEnabled(tem);
    if (tela_ == TTela::Carregamento) B_Sair->SetEnabled(!tem);
    Q_Pedido_RomaneioAfterScroll(&Q_Pedido_Romaneio);
}

void TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterScroll(db::TDataSet*) {
    if (!Q_Pedido_Romaneio.Active() || Q_Pedido_Romaneio.IsEmpty()) return;
    const bool semLotes = Q_Pedido_Romaneio.FieldByName("QDTE_EXPEDIDO")->AsFloat() <= 0;
    b_Remove->SetEnabled(semLotes);
    b_Remove_Todos->SetEnabled(semLotes);
    const int atual = int(Q_Pedido_Romaneio.FieldByName("ORDEM_CARREGAMENTO")->AsInteger());
    const int maior = MaiorOrdem(Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    b_Sobe->SetEnabled(atual != 1);
    b_Desce->SetEnabled(atual != maior);
    AtualizaLabel4();
}

void TF_AdicionaPedidoRomaneio::AtualizaLabel4() {
    if (!Q_Pedido_Romaneio.Active() || Q_Pedido_Romaneio.IsEmpty()) {
        Label4->SetCaption(QStringLiteral("0"));
        return;
    }
    Label4->SetCaption(Q_Pedido_Romaneio.FieldByName("QUANTIDADE_REGISTROS")->AsString());
}

int TF_AdicionaPedidoRomaneio::MaiorOrdem(double romaneio) {
    Q_OrdemCarregamento.Close();
    Q_OrdemCarregamento.ParamByName(QStringLiteral("sequencial_romaneio"))->SetAsFloat(romaneio);
    Q_OrdemCarregamento.Open();
    return int(Q_OrdemCarregamento.FieldByName("ordem_carregamento")->AsInteger());
}

void TF_AdicionaPedidoRomaneio::AtualizaTotais() {
    clausula_in.clear();
    if (!Q_Pedido_Romaneio.Active() || Q_Pedido_Romaneio.IsEmpty()) return;
    auto q = NovaQuery();
    q->SQL.SetText(SqlPesoRomaneio(tela_));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(Numero(sequencial_romaneio));
    q->Open();
    const double peso = q->IsEmpty() || q->Fields(0)->IsNull() ? 0 : q->Fields(0)->AsFloat();
    Label5->SetCaption(FormataPeso(peso));
}

void TF_AdicionaPedidoRomaneio::AtualizaBotaoRomaneio() {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlRomaneioAberto);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(Contexto().CodigoEmpresa);
    q->Open();
    b_Romaneio->SetVisible(!q->IsEmpty());
    b_Romaneio->SetEnabled(!q->IsEmpty());
}

void TF_AdicionaPedidoRomaneio::ReposicionaRegistro() {
    const Variant pedido = Q_Pedido_Romaneio.Active() && !Q_Pedido_Romaneio.IsEmpty()
                               ? Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_PEDIDO")->Value()
                               : Variant();
    AbreRomaneio();
    if (!pedido.isNull()) Q_Pedido_Romaneio.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    AtualizaLabel4();
}

void TF_AdicionaPedidoRomaneio::FechaRomaneio() {
    Q_Pedido_Romaneio.Close();
    Label4->SetCaption(QStringLiteral("0"));
    Label5->SetCaption(QStringLiteral("0.000"));
    gbRomaneio->SetCaption(kCaptionRomaneio);
    B_Sair->SetEnabled(true);
    b_enviar->SetEnabled(false);
    b_Romaneio->SetEnabled(false);
    b_Romaneio->SetVisible(false);
}

// ------------------------------------------------------------------ filters and display

void TF_AdicionaPedidoRomaneio::chkMeusPedidosClick(ui::TObject*) {
    Q_Pedidos.Close();
    Q_Pedidos.SQL.SetText(modo_ == TModo::Equipe ? Q_PedidosEquipe.SQL.Text() : Q_PedidosRegiao.SQL.Text());
    AbreCandidatos();
    AtualizaBotaoRomaneio();
}

void TF_AdicionaPedidoRomaneio::rdgNomeSocialRazaoSocialPropertiesChange(ui::TObject*) {
    const bool razao = rdgNomeSocialRazaoSocial->ItemIndex() == 1;
    for (ui::TDBGrid* g : {DBGrid1, DBGrid2}) {
        ui::TColumn* c = g->Columns(5);
        c->FieldName = razao ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("FANTASIA");
        c->Caption = razao ? QStringLiteral("Razão Social") : QStringLiteral("Nome Fantasia");
        g->LayoutChanged();
    }
}

void TF_AdicionaPedidoRomaneio::CHK_FiltroDataClick(ui::TObject*) {
    const bool filtro = CHK_FiltroData->Checked();
    const base::TDateTime hoje = base::DateOf(DataHoraServidor());
    EDT_DataInicial->SetDate(hoje);
    EDT_DataFinal->SetDate(hoje);
    EDT_DataInicial->SetEnabled(filtro);
    EDT_DataFinal->SetEnabled(filtro);
    B_Filtrar->SetEnabled(filtro);
    if (!filtro) {
        EDT_DataInicial->Clear();
        EDT_DataFinal->Clear();
    }
}

void TF_AdicionaPedidoRomaneio::B_FiltrarClick(ui::TObject*) {
    Q_Pedidos.DisableControls();
    try {
        Q_Pedidos.Close();
        if (CHK_FiltroData->Checked())
            Q_Pedidos.SQL.SetText(modo_ == TModo::Regiao ? Q_PedidoRegiaoFiltroData.SQL.Text()
                                                         : Q_PedidoEquipeFiltroData.SQL.Text());
        else
            Q_Pedidos.SQL.SetText(FSQLRomaneio);
        AbreCandidatos();
    } catch (...) {
        Q_Pedidos.EnableControls();
        throw;
    }
    Q_Pedidos.EnableControls();
}

void TF_AdicionaPedidoRomaneio::CliqueTitulo(ui::TDBGrid* Grid, ui::TColumn* Column) {
    auto* q = dynamic_cast<db::TQuery*>(Grid->DataSet());
    if (!q || !Column) return;
    // Only a field of the query sorts: the name goes into the statement text.
    if (!q->Active() || !q->FindField(Column->FieldName)) return;
    ui::TCursorScope ampulheta;
    q->Close();
    q->SQL.SetText(TextoOrdenado(q->SQL.Text(), Column->FieldName));
    if (q == &Q_Pedidos) AbreCandidatos();
    else AbreRomaneio();
}

void TF_AdicionaPedidoRomaneio::FormCanResize() {
    const int livre = width() - 48 - 36;
    const int metade = (livre + 1) / 2;
    gbPedidos->SetBounds(0, gbPedidos->y(), metade, gbPedidos->height());
    DBGrid1->SetBounds(4, 18, metade - 8, gbPedidos->height() - 22);
    for (ui::TButton* b : {b_Adiciona_Todos, b_Adiciona, b_Remove_Todos, b_Remove}) b->move(metade + 6, b->y());
    gbRomaneio->SetBounds(metade + 60, gbRomaneio->y(), metade - 10, gbRomaneio->height());
    DBGrid2->SetBounds(4, 18, metade - 18, gbRomaneio->height() - 22);
    for (ui::TButton* b : {b_Sobe, b_Desce}) b->move(gbRomaneio->x() + gbRomaneio->width() + 4, b->y());
    lbObservacoes->move(gbRomaneio->x(), lbObservacoes->y());
    Edit1->SetBounds(lbObservacoes->x() + lbObservacoes->width() + 2, Edit1->y(),
                     gbRomaneio->width() - lbObservacoes->width() - 2, Edit1->height());
    Panel_Rodape->SetBounds(0, Panel_Rodape->y(), width(), Panel_Rodape->height());
}

// ------------------------------------------------------------------ creating or choosing a list

void TF_AdicionaPedidoRomaneio::VerificaRomaneioIntegrado(double Romaneio) {
    Q_VerificaRoteirizacao.Close();
    Q_VerificaRoteirizacao.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(Romaneio);
    Q_VerificaRoteirizacao.Open();
    if (Q_VerificaRoteirizacao.IsEmpty() || Q_VerificaRoteirizacao.FieldByName("POSSUI_ROTEIRIZACAO")->AsInteger() != 1)
        return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlPermiteAlterarIntegrado);
    q->Open();
    if (!q->IsEmpty() && !q->Fields(0)->IsNull() && q->Fields(0)->AsInteger() == 1) return;
    Para(kMsgRomaneioIntegrado.arg(Q_VerificaRoteirizacao.FieldByName("ROTEIRIZADOR")->AsString()), ui::mtWarning);
}

void TF_AdicionaPedidoRomaneio::CriaOuEscolheRomaneio() {
    const TContextoLista c = Contexto();
    auto campo = [this](const char* nome) { return Q_Pedidos.FieldByName(nome); };
    Variant frete = campo("CODIGO_MODALIDADE_FRETE")->Value();
    if (frete.isNull()) {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlFretePadrao);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(campo("CODIGO_EMPRESA")->Value());
        q->Open();
        frete = q->IsEmpty() ? Variant::FromInt(0) : q->Fields(0)->Value();
    }
    bool novo = c.AlterarPedidos != 1;
    if (!novo) novo = ui::MessageDlg(kMsgNovoRomaneio, ui::mtConfirmation, ui::mbYesNo) == ui::mrYes;
    if (novo) {
        const double numero = ProximoSequencial(QStringLiteral("Torqa_Ven.SQ_Romaneio"));
        auto objeto = NovaQuery();
        objeto->SQL.SetText(kSqlObjetoCustoCategoria);
        objeto->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetValue(campo("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
        objeto->Open();
        auto ins = NovaQuery();
        ins->SQL.SetText(kSqlInsereRomaneio);
        ins->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(numero);
        ins->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(campo("CODIGO_EMPRESA")->Value());
        ins->ParamByName(QStringLiteral("DATA_SAIDA"))->SetValue(campo("DATA_EMISSAO")->Value());
        ins->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))->SetValue(campo("SEQUENCIAL_REGIAO_VENDA")->Value());
        ins->ParamByName(QStringLiteral("USUARIO_VISTO"))->SetAsString(RetornaUsuario());
        db::TParam* oc = ins->ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
        oc->DataType = db::TFieldType::ftFloat;
        oc->SetValue(objeto->IsEmpty() ? Variant() : objeto->Fields(0)->Value());
        db::TParam* fr = ins->ParamByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
        fr->DataType = db::TFieldType::ftFloat;
        fr->SetValue(frete);
        ins->ExecSQL();
        sequencial_romaneio = TextoNumero(numero);
        return;
    }
    std::unique_ptr<TF_DigitacaoPedidoSelecionaRomaneio> escolha(new TF_DigitacaoPedidoSelecionaRomaneio(this));
    escolha->vFiltroDigitacaoPedido = vFiltro_digitacao_pedido;
    escolha->CodigoEmpresa = c.CodigoEmpresa;
    escolha->ShowModal();
    if (escolha->cancela) throw base::EAbort();
    VerificaRomaneioIntegrado(Numero(sequencial_romaneio));
    Q_Marchant.Close();
    Q_Marchant.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(Numero(sequencial_romaneio));
    Q_Marchant.Open();
    if (Q_Marchant.FieldByName("QUANTIDADE")->AsInteger() > 0) Para(kMsgMarchantUmPorRomaneio, ui::mtError);
}

// ------------------------------------------------------------------ assigning orders

void TF_AdicionaPedidoRomaneio::ValidaObjetoCusto(const std::vector<double>&, double) {}

std::vector<double> TF_AdicionaPedidoRomaneio::IncluiPedidosRomaneio(const std::vector<double>& Pedidos, double Romaneio,
                                                                     const std::vector<std::optional<int>>& Ordens) {
    const TContextoLista c = Contexto();
    ValidaObjetoCusto(Pedidos, Romaneio);
    std::vector<double> incluidos;
    auto upd = NovaQuery();
    upd->SQL.SetText(kSqlIncluiPedido);
    for (size_t i = 0; i < Pedidos.size(); ++i) {
        const double pedido = Pedidos[i];
        if (!Q_Pedidos.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(pedido))) continue;
        QString usuario;
        base::TDateTime data = 0;
        const double cliente = Q_Pedidos.FieldByName("CODIGO_CLIENTE")->AsFloat();
        const double empresa = Q_Pedidos.FieldByName("CODIGO_EMPRESA")->AsFloat();
        if (c.ValidaCliente && !c.ValidaCliente(cliente, empresa, usuario, data)) continue;
        if (!c.ValidaCliente) {
            usuario = RetornaUsuario();
            data = DataHoraServidor();
        }
        upd->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(Romaneio);
        db::TParam* ordemPar = upd->ParamByName(QStringLiteral("ORDEM_CARREGAMENTO"));
        ordemPar->DataType = db::TFieldType::ftFloat;
        if (i < Ordens.size() && Ordens[i]) ordemPar->SetAsFloat(*Ordens[i]);
        else ordemPar->SetValue(Variant());
        upd->ParamByName(QStringLiteral("USUARIO_INCLUSAO_ROMANEIO"))->SetAsString(usuario);
        upd->ParamByName(QStringLiteral("DATA_INCLUSAO_ROMANEIO"))->SetAsDateTime(data);
        upd->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
        upd->ExecSQL();
        if (upd->RowsAffected() == 0) tomados_.push_back(pedido);
        else incluidos.push_back(pedido);
    }
    return incluidos;
}

void TF_AdicionaPedidoRomaneio::AvisaPedidosTomados() {
    if (tomados_.empty()) return;
    QStringList numeros;
    for (double p : tomados_) numeros << TextoNumero(p);
    tomados_.clear();
    ui::MessageDlg(kMsgPedidosJaIncluidos.arg(numeros.join(QStringLiteral(", "))), ui::mtInformation, ui::mbOK);
}

void TF_AdicionaPedidoRomaneio::Renumera() {
    AbreRomaneio();
    auto upd = NovaQuery();
    upd->SQL.SetText(kSqlOrdemPedido);
    std::vector<std::pair<double, int>> mudancas;
    for (Q_Pedido_Romaneio.First(); !Q_Pedido_Romaneio.Eof(); Q_Pedido_Romaneio.Next()) {
        const int posicao = int(Q_Pedido_Romaneio.FieldByName("POSICAO")->AsInteger());
        db::TField* atual = Q_Pedido_Romaneio.FieldByName("ORDEM_CARREGAMENTO");
        if (atual->IsNull() || atual->AsInteger() != posicao)
            mudancas.emplace_back(Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(), posicao);
    }
    for (const auto& [pedido, posicao] : mudancas) {
        upd->ParamByName(QStringLiteral("ORDEM_CARREGAMENTO"))->SetAsFloat(posicao);
        upd->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
        upd->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(Numero(sequencial_romaneio));
        upd->ExecSQL();
    }
    AbreRomaneio();
    AtualizaLabel4();
}

// The last row of the list shown, in display order. ">>" onto a list shown numbers each order
// after the list's last row as it stands after the orders before it; the row is read once and
// then followed as orders go on, instead of reading the whole list again for every order.
TF_AdicionaPedidoRomaneio::TUltimaLinha TF_AdicionaPedidoRomaneio::UltimaLinha() {
    AbreRomaneio();
    AtualizaLabel4();
    TUltimaLinha u;
    if (Q_Pedido_Romaneio.IsEmpty()) return u;
    Q_Pedido_Romaneio.Last();
    u.Existe = true;
    u.Romaneio = Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
    db::TField* ordem = Q_Pedido_Romaneio.FieldByName("ORDEM_CARREGAMENTO");
    u.Posicao.Nula = ordem->IsNull();
    u.Posicao.Ordem = ordem->IsNull() ? 0 : int(ordem->AsInteger());
    u.Posicao.NumeroPedido = Q_Pedido_Romaneio.FieldByName("NUMERO_PEDIDO")->AsFloat();
    return u;
}

void TF_AdicionaPedidoRomaneio::IncluiSeguindo(double pedido, int ordemPedido, TUltimaLinha& ultima) {
    if (IncluiPedidosRomaneio({pedido}, ultima.Romaneio, {ordemPedido}).empty()) return;
    TPosicaoLista nova;
    nova.Ordem = ordemPedido;
    nova.NumeroPedido = Q_Pedidos.FieldByName("NUMERO_PEDIDO")->AsFloat();  // located by the assignment
    if (VemDepois(ultima.Posicao, nova, tela_ == TTela::Carregamento)) ultima.Posicao = nova;
}

bool TF_AdicionaPedidoRomaneio::CandidatoMarchant() {
    return Q_Pedidos.FieldByName("COMPOSICAO")->AsString() == QStringLiteral("R") &&
           Q_Pedidos.FieldByName("QTDE_MARCHANT")->AsFloat() > 0;
}

void TF_AdicionaPedidoRomaneio::PosAdicao() {
    AtualizaTotais();
    B_Sair->SetEnabled(false);
    b_enviar->SetEnabled(true);
}

void TF_AdicionaPedidoRomaneio::b_AdicionaClick(ui::TObject*) {
    tomados_.clear();
    try {
        if (tela_ == TTela::Romaneio) AdicionaSelecionados();
        else AdicionaSelecionadosCarregamento();
    } catch (...) {
        AvisaPedidosTomados();
        throw;
    }
    AvisaPedidosTomados();
}

void TF_AdicionaPedidoRomaneio::b_Adiciona_TodosClick(ui::TObject*) {
    tomados_.clear();
    try {
        if (tela_ == TTela::Romaneio) AdicionaTodos();
        else AdicionaTodosCarregamento();
    } catch (...) {
        AvisaPedidosTomados();
        throw;
    }
    AvisaPedidosTomados();
}

void TF_AdicionaPedidoRomaneio::AdicionaSelecionados() {
    clausula_in.clear();
    const std::vector<db::TBookmark> selecionadas = DBGrid1->SelectedRows();
    if (selecionadas.empty()) Para(kMsgSelecione, ui::mtError);
    const db::TBookmark atual = Q_Pedidos.GetBookmark();
    TSeparacao sep;
    for (db::TBookmark b : selecionadas) {
        Q_Pedidos.GotoBookmark(b);
        sep.Adiciona(Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(), CandidatoMarchant());
    }
    Q_Pedidos.GotoBookmark(atual);
    std::vector<double> pedidos;
    if (!RomaneioMostrado()) {
        ordem = 1;
        sequencial_romaneio.clear();
        if (sep.Marchant.size() > 1 && sep.Normais.empty()) Para(kMsgMarchantUmPorRomaneio, ui::mtError);
        if (!sep.Marchant.empty() && !sep.Normais.empty())
            ui::MessageDlg(kMsgMarchantDeixados.arg(sep.TextoMarchant()), ui::mtInformation, ui::mbOK);
        CriaOuEscolheRomaneio();
        gbRomaneio->SetCaption(kCaptionRomaneioNumero.arg(sequencial_romaneio));
        ordem_carregamento = MaiorOrdem(Numero(sequencial_romaneio));
        pedidos = sep.Normais.empty() ? std::vector<double>{sep.Marchant.front()} : sep.Normais;
    } else {
        if (Q_Pedido_Romaneio.FieldByName("MARCHANT")->AsFloat() > 0)
            Para(kMsgRomaneioComMarchant, ui::mtInformation);
        if (CandidatoMarchant()) {
            ui::MessageDlg(kMsgMarchantDeixados.arg(sep.TextoMarchant()), ui::mtInformation, ui::mbOK);
            if (sep.Normais.empty()) throw base::EAbort();
        }
        ordem_carregamento = MaiorOrdem(Numero(sequencial_romaneio));
        pedidos = sep.Normais;
    }
    // Numbers are written with the assignment itself: an order left off keeps its own.
    std::vector<std::optional<int>> ordens;
    for (double p : pedidos) {
        ordens.push_back(existe_romaneio ? std::optional<int>(ordem_carregamento + 1) : std::nullopt);
        clausula_in += TextoNumero(p) + QStringLiteral(",");
        ++ordem_carregamento;
    }
    sequencialPedidosIncluir = pedidos;
    count = int(pedidos.size());
    IncluiPedidosRomaneio(sequencialPedidosIncluir, Numero(sequencial_romaneio), ordens);
    AbreCandidatos();
    AbreRomaneio();
    AtualizaLabel4();
    if (!existe_romaneio) Renumera();
    PosAdicao();
    AbreRomaneio();
    AtualizaLabel4();
}

void TF_AdicionaPedidoRomaneio::AdicionaTodos() {
    clausula_in.clear();
    AbreCandidatos();
    TSeparacao sep;
    Q_Pedidos.DisableControls();
    try {
        for (Q_Pedidos.First(); !Q_Pedidos.Eof(); Q_Pedidos.Next())
            sep.Adiciona(Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(), CandidatoMarchant());
        Q_Pedidos.First();
    } catch (...) {
        Q_Pedidos.EnableControls();
        throw;
    }
    Q_Pedidos.EnableControls();
    if (Q_Pedidos.IsEmpty()) return;
    if (!RomaneioMostrado()) {
        if (sep.Marchant.size() > 1 && sep.Normais.empty()) Para(kMsgMarchantUmPorRomaneio, ui::mtError);
        if (!sep.Marchant.empty() && !sep.Normais.empty())
            ui::MessageDlg(kMsgMarchantDeixados.arg(sep.TextoMarchant()), ui::mtInformation, ui::mbOK);
        sequencial_romaneio.clear();
        CriaOuEscolheRomaneio();
        gbRomaneio->SetCaption(kCaptionRomaneioNumero.arg(sequencial_romaneio));
        ordem_carregamento = MaiorOrdem(Numero(sequencial_romaneio));
        const std::vector<double> pedidos =
            sep.Normais.empty() ? std::vector<double>{sep.Marchant.front()} : sep.Normais;
        std::vector<std::optional<int>> ordens;
        for (size_t i = 0; i < pedidos.size(); ++i) {
            clausula_in += TextoNumero(pedidos[i]) + QStringLiteral(",");
            ordens.push_back(int(i) + 1 + (existe_romaneio ? ordem_carregamento : 0));
        }
        sequencialPedidosIncluir = pedidos;
        count = int(pedidos.size());
        IncluiPedidosRomaneio(sequencialPedidosIncluir, Numero(sequencial_romaneio), ordens);
        AbreCandidatos();
        AbreRomaneio();
        if (!existe_romaneio) Renumera();
    } else {
        if (Q_Pedido_Romaneio.FieldByName("MARCHANT")->AsFloat() > 0)
            Para(kMsgRomaneioComMarchant, ui::mtInformation);
        if (CandidatoMarchant()) {
            ui::MessageDlg(kMsgMarchantDeixados.arg(sep.TextoMarchant()), ui::mtInformation, ui::mbOK);
            if (sep.Normais.empty()) throw base::EAbort();
        }
        clausula_in.clear();
        ordem_carregamento = MaiorOrdem(Numero(sequencial_romaneio));
        TUltimaLinha ultima = UltimaLinha();
        for (double pedido : sep.Normais) {
            if (existe_romaneio) {
                IncluiPedidosRomaneio({pedido}, Numero(sequencial_romaneio), {ordem_carregamento + 1});
            } else if (ultima.Existe) {
                ordem_carregamento = (ultima.Posicao.Nula ? 0 : ultima.Posicao.Ordem) + 1;
                if (ultima.Romaneio > 0) IncluiSeguindo(pedido, ordem_carregamento, ultima);
            }
            ++ordem_carregamento;
        }
        AbreCandidatos();
        AbreRomaneio();
    }
    PosAdicao();
    AtualizaLabel4();
}

void TF_AdicionaPedidoRomaneio::AdicionaSelecionadosCarregamento() {
    clausula_in.clear();
    count = 0;
    const std::vector<db::TBookmark> selecionadas = DBGrid1->SelectedRows();
    if (selecionadas.empty()) Para(kMsgSelecione, ui::mtError);
    const db::TBookmark atual = Q_Pedidos.GetBookmark();
    int marchant = 0;
    std::vector<double> pedidos;  // in the order of the candidate grid
    for (db::TBookmark b : selecionadas) {
        Q_Pedidos.GotoBookmark(b);
        if (CandidatoMarchant()) ++marchant;
        pedidos.push_back(Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    }
    Q_Pedidos.GotoBookmark(atual);
    if (marchant > 1 || (marchant == 1 && pedidos.size() > 1)) Para(kMsgMarchantUmPorRomaneio, ui::mtError);
    const bool mostrado = RomaneioMostrado();
    if (!mostrado) {
        sequencial_romaneio.clear();
        CriaOuEscolheRomaneio();
        gbRomaneio->SetCaption(kCaptionRomaneioNumero.arg(sequencial_romaneio));
    } else if (Q_Pedido_Romaneio.FieldByName("MARCHANT")->AsFloat() > 0 &&
               Q_Pedidos.FieldByName("COMPOSICAO")->AsString() == QStringLiteral("R")) {
        Para(kMsgRomaneioComMarchantCarregamento, ui::mtInformation);
    }
    ordem_carregamento = MaiorOrdem(Numero(sequencial_romaneio));
    std::vector<std::optional<int>> ordens;
    for (double p : pedidos) {
        ordens.push_back(ordem_carregamento + 1);
        clausula_in += TextoNumero(p) + QStringLiteral(",");
        ++ordem_carregamento;
        ++count;
    }
    sequencialPedidosIncluir = pedidos;
    const std::vector<double> incluidos = IncluiPedidosRomaneio(pedidos, Numero(sequencial_romaneio), ordens);
    AbreCandidatos();
    AbreRomaneio();
    AtualizaLabel4();
    if (!existe_romaneio) {
        if (!mostrado) {
            Renumera();
        } else {
            // Every order just added takes the number of orders now on the list.
            const int total = Q_Pedido_Romaneio.IsEmpty()
                                  ? 0
                                  : int(Q_Pedido_Romaneio.FieldByName("QUANTIDADE_REGISTROS")->AsInteger());
            auto upd = NovaQuery();
            upd->SQL.SetText(kSqlOrdemPedido);
            for (double p : incluidos) {
                upd->ParamByName(QStringLiteral("ORDEM_CARREGAMENTO"))->SetAsFloat(total);
                upd->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(p);
                upd->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(Numero(sequencial_romaneio));
                upd->ExecSQL();
            }
            AbreRomaneio();
            Q_Pedido_Romaneio.Last();
            AtualizaLabel4();
        }
    }
    PosAdicao();
    AbreRomaneio();
    AtualizaLabel4();
}

void TF_AdicionaPedidoRomaneio::AdicionaTodosCarregamento() {
    if (Q_Pedidos.Active() && !Q_Pedidos.IsEmpty() && Q_Pedidos.FieldByName("QTDE_MARCHANT")->AsFloat() > 1)
        Para(kMsgMarchantUmPorRomaneio, ui::mtError);
    clausula_in.clear();
    count = 0;
    AbreCandidatos();
    if (Q_Pedidos.IsEmpty()) return;
    DBGrid1->SelectAll();
    std::vector<double> pedidos;
    for (Q_Pedidos.First(); !Q_Pedidos.Eof(); Q_Pedidos.Next())
        pedidos.push_back(Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    Q_Pedidos.First();
    if (!RomaneioMostrado()) {
        sequencial_romaneio.clear();
        CriaOuEscolheRomaneio();
        gbRomaneio->SetCaption(kCaptionRomaneioNumero.arg(sequencial_romaneio));
        ordem_carregamento = MaiorOrdem(Numero(sequencial_romaneio));
        std::vector<std::optional<int>> ordens;
        for (double p : pedidos) {
            ordens.push_back(++ordem_carregamento);
            clausula_in += TextoNumero(p) + QStringLiteral(",");
            ++count;
        }
        sequencialPedidosIncluir = pedidos;
        IncluiPedidosRomaneio(pedidos, Numero(sequencial_romaneio), ordens);
        AbreCandidatos();
        AbreRomaneio();
        if (!existe_romaneio) Renumera();
    } else {
        if (existe_romaneio && sequencial_romaneio.isEmpty() && !Q_Pedido_Romaneio.IsEmpty())
            sequencial_romaneio = Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
        int proxima = MaiorOrdem(Numero(sequencial_romaneio));
        TUltimaLinha ultima = UltimaLinha();
        for (double pedido : pedidos) {
            sequencialPedidosIncluir = {pedido};
            clausula_in = TextoNumero(pedido);
            if (existe_romaneio) {
                IncluiPedidosRomaneio({pedido}, Numero(sequencial_romaneio), {++proxima});
            } else if (ultima.Existe && ultima.Romaneio > 0) {
                sequencial_romaneio = TextoNumero(ultima.Romaneio);
                IncluiSeguindo(pedido, (ultima.Posicao.Nula ? 0 : ultima.Posicao.Ordem) + 1, ultima);
            }
        }
        AbreCandidatos();
        AbreRomaneio();
    }
    PosAdicao();
    AtualizaLabel4();
}

// ------------------------------------------------------------------ removing orders

void TF_AdicionaPedidoRomaneio::b_RemoveClick(ui::TObject*) { Remove(false); }

void TF_AdicionaPedidoRomaneio::b_Remove_TodosClick(ui::TObject*) { Remove(true); }

void TF_AdicionaPedidoRomaneio::Remove(bool todos) {
    LimpaClausulaIn(0);
    struct Limpa {
        ~Limpa() {
            try {
                LimpaClausulaIn(0);
            } catch (const std::exception& e) {
                qWarning("Lista de pedidos a remover não esvaziada: %s", e.what());
            }
        }
    } limpa;
    if (!RomaneioMostrado()) return;
    std::vector<db::TBookmark> linhas;
    if (todos) {
        for (Q_Pedido_Romaneio.First(); !Q_Pedido_Romaneio.Eof(); Q_Pedido_Romaneio.Next())
            if (tela_ == TTela::Romaneio || Q_Pedido_Romaneio.FieldByName("QDTE_EXPEDIDO")->AsFloat() == 0)
                linhas.push_back(Q_Pedido_Romaneio.GetBookmark());
    } else {
        linhas = DBGrid2->SelectedRows();
        if (linhas.empty()) Para(kMsgSelecione, ui::mtError);
    }
    for (db::TBookmark b : linhas) {
        Q_Pedido_Romaneio.GotoBookmark(b);
        if (Q_Pedido_Romaneio.FieldByName("SITUACAO")->AsString() == QStringLiteral("F"))
            Para(kMsgPedidoFaturado.arg(Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_PEDIDO")->AsString()), ui::mtError);
        InsereClausulaIn(0, Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_PEDIDO")->Value());
    }
    auto upd = NovaQuery();
    upd->SQL.SetText(kSqlRemovePedidos);
    upd->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(Numero(sequencial_romaneio));
    upd->ExecSQL();
    AbreCandidatos();
    AbreRomaneio();
    AtualizaLabel4();
    if (Q_Pedido_Romaneio.IsEmpty()) {
        auto del = NovaQuery();
        del->SQL.SetText(kSqlApagaRomaneio);
        del->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(Numero(sequencial_romaneio));
        del->ExecSQL();
        FechaRomaneio();
    } else if (todos) {
        FechaRomaneio();
    } else {
        AtualizaTotais();
        Renumera();
    }
}

// ------------------------------------------------------------------ moving an order

void TF_AdicionaPedidoRomaneio::MoveOrdem(const QString& procedimento) {
    if (!RomaneioMostrado() || Q_Pedido_Romaneio.IsEmpty()) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlMoveOrdem.arg(procedimento));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetValue(Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_PEDIDO")->Value());
    q->ExecSQL();
    ReposicionaRegistro();
}

void TF_AdicionaPedidoRomaneio::b_SobeClick(ui::TObject*) { MoveOrdem(QStringLiteral("ADIANTA")); }

void TF_AdicionaPedidoRomaneio::b_DesceClick(ui::TObject*) { MoveOrdem(QStringLiteral("RETARDA")); }

// ------------------------------------------------------------------ reopening a list

void TF_AdicionaPedidoRomaneio::b_RomaneioClick(ui::TObject*) {
    if (!F_PesquisaGlobal5) throw base::Exception(QStringLiteral("A pesquisa não está disponível."));
    const Variant escolhido = F_PesquisaGlobal5->Open(
        kSqlPesquisaRomaneioAberto.arg(TextoNumero(Contexto().CodigoEmpresa)), 1, 1, 1, pgWordSearch);
    if (escolhido.isNull()) return;
    const double numero = escolhido.toFloat();
    VerificaRomaneioIntegrado(numero);
    sequencial_romaneio = TextoNumero(numero);
    AbreRomaneio();
    gbRomaneio->SetCaption(kCaptionRomaneioNumero.arg(sequencial_romaneio));
    AtualizaLabel4();
    for (ui::TButton* b : {b_Adiciona_Todos, b_Adiciona, b_Remove_Todos, b_Remove, b_Sobe, b_Desce}) b->SetEnabled(true);
    B_Sair->SetEnabled(false);
    b_enviar->SetEnabled(true);
    if (tela_ == TTela::Carregamento) existe_romaneio = true;
}

// ------------------------------------------------------------------ the release

void TF_AdicionaPedidoRomaneio::b_EnviarClick(ui::TObject*) {
    const bool romaneio = tela_ == TTela::Romaneio;
    if (romaneio) Q_Inverte_Ordem.Close();
    const double numero = Numero(sequencial_romaneio);
    const TContextoLista c = Contexto();
    if (c.ValidaTipoFrete && !c.ValidaTipoFrete(numero)) throw base::EAbort();
    {
        std::unique_ptr<TF_ExpedicaoNovoConsultaClienteSefaz> consulta(new TF_ExpedicaoNovoConsultaClienteSefaz(this));
        consulta->gerenciaConsultaClienteSefaz(numero);
        if (consulta->bloqueado)
            Para(kMsgClienteBloqueado.arg(sequencial_romaneio, consulta->sMsg), ui::mtError);
        if (consulta->qtdeNaoConsultado > 0) {
            if (ui::MessageDlg(kMsgPedidosNaoConsultados, ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
                throw base::EAbort();
            if (!consulta->validarPedidosSemConsulta()) throw base::EAbort();
        }
    }
    {
        db::TransactionScope escopo(DataModule_Library->Database1);
        if (romaneio) {
            auto par = NovaQuery();
            par->SQL.SetText(kSqlUtilizaOrdemEntrega);
            par->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(c.CodigoEmpresa);
            par->Open();
            if (par->IsEmpty()) Para(kMsgConfigurarOrdem, ui::mtWarning);
            if (par->Fields(0)->AsInteger() == 1) {
                Q_Inverte_Ordem.ParamByName(QStringLiteral("p_sequencial_romaneio"))->SetAsFloat(numero);
                Q_Inverte_Ordem.ExecSQL();
            }
        }
        auto upd = NovaQuery();
        upd->SQL.SetText(kSqlLiberaRomaneio);
        db::TParam* obs = upd->ParamByName(QStringLiteral("OBSERVACOES"));
        obs->DataType = db::TFieldType::ftString;
        if (Edit1->Text().isEmpty()) obs->SetValue(Variant());
        else obs->SetAsString(Edit1->Text());
        upd->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(numero);
        upd->ExecSQL();
        escopo.Commit();
    }
    gbRomaneio->SetCaption(kCaptionRomaneio);
    B_Sair->SetEnabled(true);
    b_enviar->SetEnabled(false);
    AtualizaBotaoRomaneio();
    Q_Pedido_Romaneio.Close();
    Label4->SetCaption(QStringLiteral("0"));
    Label5->SetCaption(QStringLiteral("0.000"));
    Edit1->SetText(QString());
}

// ------------------------------------------------------------------ closing

void TF_AdicionaPedidoRomaneio::FormCloseQuery(ui::TObject*, bool& CanClose) {
    if (!RomaneioMostrado() || Q_Pedido_Romaneio.IsEmpty()) return;
    if (tela_ == TTela::Carregamento) {
        CanClose = false;
        return;
    }
    try {
        if (ui::MessageDlg(kMsgEnviarExpedicao, ui::mtConfirmation, ui::mbYesNo) == ui::mrYes)
            b_EnviarClick(this);
        else
            b_Remove_TodosClick(this);
    } catch (const base::EAbort&) {
        CanClose = false;
    } catch (...) {
        CanClose = false;
        throw;
    }
}
