#include "module/orders/list/U_DigitacaoPedido.h"

#include "module/framework/U_Datamodule_Library.h"
#include "module/framework/U_TORQA.h"
#include "module/framework/U_TORQA_Exportacao.h"
#include "module/orders/list/PedidoListaMensagens.h"
#include "module/orders/list/PedidoListaSql.h"
#include "module/orders/list/PedidoValidacaoSql.h"
#include "module/orders/list/U_SEFAZ.h"
#include "platform/db/TransactionScope.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include <QDebug>
#include "platform/ui/DBGrid.h"
#include "platform/ui/Services.h"

using namespace pedidos;

TF_DigitacaoPedido* F_DigitacaoPedido = nullptr;

namespace {

// The text colour of each situation, in the order of TSituacao.
const std::array<QColor, kSituacoes>& CoresSituacao() {
    static const std::array<QColor, kSituacoes> cores{
        QColor(255, 0, 0),    QColor(30, 144, 255), QColor(0, 128, 0),   QColor(0, 255, 128),
        QColor(0, 0, 255),    QColor(140, 0, 140),  QColor(128, 128, 128), QColor(255, 111, 40)};
    return cores;
}

void AbreCom(db::TQuery& q, const QString& sql) {
    q.DatabaseName = kDataBase;
    q.SQL.SetText(sql);
}

}  // namespace

TF_DigitacaoPedido::TF_DigitacaoPedido(QWidget* owner)
    : TF_EntryGrid5(owner, QStringLiteral("F_DigitacaoPedido")), siLang(this) {
    SetCaption(QStringLiteral("Digitação Pedido Venda"));
    resize(1200, 720);
    siLang.AddCaption({}, {QStringLiteral("Digitação Pedido Venda"), QStringLiteral("Digitación Pedido de Venta"),
                           QStringLiteral("Sales Order Entry")});
    if (DataModule_Library) siLang.SetLangDispatcher(DataModule_Library->siLangDispatcher_Main);

    B_Pesquisa_Principal->SetCaption(QStringLiteral("Est&oque"));
    B_Pesquisa_Principal->SetVisible(true);
    B_Exclui->SetVisible(false);
    Exclui1->SetVisible(false);
    Exclui1->OnClick = [](ui::TObject*) {};
    Altera1->OnClick = [this](ui::TObject*) {
        if (B_Altera->Enabled()) B_Altera->Click();
    };
    Localiza1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Localiza1"), QStringLiteral("Localiza"));
    Localiza1->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
    Estoque1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Estoque1"), QStringLiteral("Estoque"));
    cxButton1 = new ui::TSpeedButton(Panel_TopToolBar, QStringLiteral("cxButton1"));
    cxButton1->SetVisible(false);
    cxButton1->OnClick = [this](ui::TObject* s) { cxButton1Click(s); };

    // --- top panel
    Panel_Topo = new ui::TPanel(this, QStringLiteral("Panel_Topo"));
    Panel_Topo->SetBounds(0, 64, 1200, 120);
    lbEmpresa = new ui::TLabel(Panel_Topo, QStringLiteral("lbEmpresa"), QStringLiteral("Emp&resa"));
    lbEmpresa->SetBounds(8, 8, 60, 20);
    ComboEmpresa = new ui::TComboBox(Panel_Topo, QStringLiteral("ComboEmpresa"), ui::csDropDownList);
    ComboEmpresa->SetBounds(70, 6, 300, 24);
    ComboEmpresa->SetDropDownCount(5);
    ComboEmpresa->OnChange = [this](ui::TObject* s) { ComboEmpresaCloseUp(s); };
    lbPeriodo = new ui::TLabel(Panel_Topo, QStringLiteral("lbPeriodo"), QStringLiteral("Perío&do"));
    lbPeriodo->SetBounds(380, 8, 50, 20);
    ComboPeriodo = new ui::TComboBox(Panel_Topo, QStringLiteral("ComboPeriodo"), ui::csDropDownList);
    ComboPeriodo->SetBounds(432, 6, 160, 24);
    ComboPeriodo->SetItems(ItensPeriodo());
    ComboPeriodo->SetItemIndex(0);
    ComboPeriodo->OnChange = [this](ui::TObject* s) { ComboPeriodoChange(s); };
    pnData = new ui::TPanel(Panel_Topo, QStringLiteral("pnData"));
    pnData->SetBounds(596, 4, 250, 28);
    pnData->SetVisible(false);
    Data = new ui::TDateEdit(pnData, QStringLiteral("Data"));
    Data->SetBounds(2, 2, 110, 24);
    lbA = new ui::TLabel(pnData, QStringLiteral("lbA"), QStringLiteral("a"));
    lbA->SetBounds(116, 4, 12, 20);
    DataFinal = new ui::TDateEdit(pnData, QStringLiteral("DataFinal"));
    DataFinal->SetBounds(132, 2, 110, 24);
    ComboTipoData = new ui::TComboBox(Panel_Topo, QStringLiteral("ComboTipoData"), ui::csDropDownList);
    ComboTipoData->SetBounds(850, 6, 110, 24);
    ComboTipoData->SetItems({QStringLiteral("Emitidos"), QStringLiteral("Faturados")});
    ComboTipoData->SetItemIndex(0);
    lbPesquisa = new ui::TLabel(Panel_Topo, QStringLiteral("lbPesquisa"), QStringLiteral("&Pesquisa"));
    lbPesquisa->SetBounds(8, 40, 60, 20);
    ComboCampo = new ui::TComboBox(Panel_Topo, QStringLiteral("ComboCampo"), ui::csDropDownList);
    ComboCampo->SetBounds(70, 38, 150, 24);
    ComboCampo->SetItems(ItensCampoPesquisa());
    ComboCampo->SetItemIndex(0);
    ComboCampo->OnChange = [this](ui::TObject* s) { ComboCampoCloseUp(s); };
    ComboOperador = new ui::TComboBox(Panel_Topo, QStringLiteral("ComboOperador"), ui::csDropDownList);
    ComboOperador->SetBounds(224, 38, 90, 24);
    ComboOperador->SetItems(ItensOperador());
    ComboOperador->SetItemIndex(static_cast<int>(TOperador::Igual));
    Word_Search = new ui::TEdit(Panel_Topo, QStringLiteral("Word_Search"));
    Word_Search->SetBounds(318, 38, 200, 24);
    Word_Search->CharCase = ui::ecUpperCase;
    Word_Search->OnChange = [this](ui::TObject* s) { Word_SearchChange(s); };
    Word_Search->OnEnter = [this](ui::TObject* s) { Word_SearchEnter(s); };
    Word_Search->OnExit = [this](ui::TObject* s) { Word_SearchExit(s); };
    Word_Search->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { Word_SearchKeyDown(s, k, sh); };
    auto painelBusca = [this](const QString& nome, ui::TButton*& botao, const QString& nomeBotao, const QString& legenda,
                              ui::TLabel*& rotulo, const QString& nomeRotulo) {
        auto* p = new ui::TPanel(Panel_Topo, nome);
        p->SetBounds(522, 36, 420, 28);
        p->SetVisible(false);
        botao = new ui::TButton(p, nomeBotao, legenda);
        botao->SetBounds(2, 2, 200, 24);
        rotulo = new ui::TLabel(p, nomeRotulo);
        rotulo->SetBounds(206, 4, 210, 20);
        return p;
    };
    pnCliente = painelBusca(QStringLiteral("pnCliente"), btnPesquisaCliente, QStringLiteral("btnPesquisaCliente"),
                            QStringLiteral("Pesquisar Cliente"), lbCliente, QStringLiteral("lbCliente"));
    pnEquipeVendas = painelBusca(QStringLiteral("pnEquipeVendas"), btnPesqEquipeVendas,
                                 QStringLiteral("btnPesqEquipeVendas"), QStringLiteral("Pesquisar Equipe de Vendas"),
                                 lbEquipeVendas, QStringLiteral("lbEquipeVendas"));
    pnRegiaoVenda = painelBusca(QStringLiteral("pnRegiaoVenda"), btnPesqRegiaoVenda, QStringLiteral("btnPesqRegiaoVenda"),
                                QStringLiteral("Pesquisar Região de Vendas"), lbRegiaoVenda,
                                QStringLiteral("lbRegiaoVenda"));
    pnl_aguardando_liberacao_preco = new ui::TPanel(Panel_Topo, QStringLiteral("pnl_aguardando_liberacao_preco"));
    pnl_aguardando_liberacao_preco->SetBounds(8, 70, 420, 26);
    cb_somente_aguardando_liberacao =
        new ui::TCheckBox(pnl_aguardando_liberacao_preco, QStringLiteral("cb_somente_aguardando_liberacao"),
                          QStringLiteral("Somente Pedidos aguardando li&beração de preço"));
    cb_somente_aguardando_liberacao->SetBounds(2, 2, 410, 22);
    cb_somente_aguardando_liberacao->OnClick = [this](ui::TObject*) { B_Localiza->Click(); };

    // --- situations
    gbSituacoes = new ui::TGroupBox(this, QStringLiteral("gbSituacoes"));
    gbSituacoes->SetBounds(0, 184, 1200, 44);
    struct Caixa {
        ui::TCheckBox** alvo;
        const char* nome;
        const char* legenda;
        TSituacao situacao;
    };
    const Caixa caixas[] = {
        {&cbIncompletos, "cbIncompletos", " Incompletos", TSituacao::Incompleto},
        {&cbPendentes, "cbPendentes", " Pendentes", TSituacao::Pendente},
        {&cbAprovados, "cbAprovados", " Aprovados", TSituacao::Aprovado},
        {&cbEmExpedicao, "cbEmExpedicao", " Em Expedição", TSituacao::EmExpedicao},
        {&cbFaturados, "cbFaturados", " Faturados", TSituacao::Faturado},
        {&cbCancelados, "cbCancelados", " Cancelados", TSituacao::Cancelado},
        {&cbReprovados, "cbReprovados", " Reprovados", TSituacao::Reprovado},
        {&cbExpedidos, "cbExpedidos", " Expedidos", TSituacao::Expedido},
    };
    int x = 8;
    for (const Caixa& c : caixas) {
        *c.alvo = new ui::TCheckBox(gbSituacoes, QString::fromLatin1(c.nome), QString::fromUtf8(c.legenda));
        (*c.alvo)->SetBounds(x, 14, 120, 22);
        (*c.alvo)->setChecked(true);
        QFont f = (*c.alvo)->font();
        f.setBold(true);
        (*c.alvo)->setFont(f);
        QPalette pal = (*c.alvo)->palette();
        pal.setColor(QPalette::WindowText, CoresSituacao()[static_cast<size_t>(c.situacao)]);
        (*c.alvo)->setPalette(pal);
        (*c.alvo)->OnClick = [this](ui::TObject* s) { SituacaoClick(s); };
        x += 124;
    }
    cbSituacoes = new ui::TCheckBox(gbSituacoes, QStringLiteral("cbSituacoes"), QStringLiteral(" &Todas Situações "));
    cbSituacoes->SetBounds(x, 14, 150, 22);
    cbSituacoes->setChecked(true);
    cbSituacoes->OnClick = [this](ui::TObject* s) { cbSituacoesClick(s); };

    // --- grid: the bands of the master level, in order
    grd_Pedido = new ui::TDBGrid(this, QStringLiteral("grd_Pedido"));
    grd_Pedido->SetBounds(0, 228, 1200, 400);
    struct Coluna {
        const char* campo;
        const char* legenda;
        const char* formato;
    };
    auto banda = [this](const QString& legenda, std::initializer_list<Coluna> colunas) {
        const int b = grd_Pedido->AddBand(legenda);
        for (const Coluna& c : colunas) {
            ui::TColumn* col = grd_Pedido->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.legenda));
            col->Band = b;
            col->ReadOnly = true;
            if (c.formato) col->DisplayFormat = QString::fromLatin1(c.formato);
        }
    };
    banda(QString(), {{"CODIGO_EMPRESA", "Emp.", nullptr}, {"NUMERO_PEDIDO", "Nº Pedido", nullptr},
                      {"SITUACAO_PED", "Situação", nullptr}});
    banda(QStringLiteral("Pedido"),
          {{"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", nullptr}, {"SEQUENCIAL_ROMANEIO", "Romaneio", nullptr},
           {"DATA_ENTREGA", "Data Entrega", "dd/mm/yyyy"}, {"CODIGO_CLIENTE", "Cliente", nullptr},
           {"NOME_CLIENTE", "Nome Fantasia", nullptr}, {"PESO", "Peso Total", ",0.000"},
           {"TOTAL_DESCONTOS", "Desconto", ",0.00"}, {"VALOR_TOTAL_GRID", "Valor Total", ",0.00"}});
    banda(QStringLiteral("Condições Comerciais"),
          {{"CODIGO_REPRESENTANTE", "Agente Vendas", nullptr}, {"NOME_FANTASIA_REPRESENTANTE", "Nome", nullptr},
           {"DESCRICAO_TABELA_PRECO", "Tabela de Preço", nullptr},
           {"DESCRICAO_CONDICAO_PAGAMENTO", "Condição Pagamento", nullptr},
           {"DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", nullptr}});
    banda(QStringLiteral("Cliente"),
          {{"TIPO_PESSOA", "Tipo Pessoa", nullptr}, {"CGC_CLIENTE", "CNPJ/CPF", nullptr},
           {"CLIENTE_CEP", "CEP", nullptr}, {"CLIENTE_CIDADE", "Cidade", nullptr}, {"CLIENTE_UF", "UF", nullptr},
           {"REGIAO_VENDA", "Região de Venda", nullptr}});
    banda(QStringLiteral("Faturamento"),
          {{"MODELO_NF", "Modelo", nullptr}, {"ESPECIE", "Espécie", nullptr}, {"NR_NF", "Nota Fiscal", nullptr},
           {"SERIE", "Série", nullptr}, {"DATA_FATURAMENTO", "Data", "dd/mm/yyyy"},
           {"SITUACAO_NF", "Situação", nullptr}});
    banda(QStringLiteral("Criação"),
          {{"USUARIO_CRIACAO", "Usuário", nullptr}, {"DATA_CRIACAO_TRATADA", "Data", nullptr}});
    banda(QStringLiteral("Alteração"),
          {{"USUARIO_ALTERACAO", "Usuário", nullptr}, {"DATA_ALTERACAO", "Data", "dd/mm/yyyy hh:nn"}});
    banda(QStringLiteral("Cancelamento"),
          {{"USUARIO_CANCELAMENTO", "Usuário", nullptr}, {"DATA_CANCELAMENTO", "Data", nullptr}});
    banda(QString(), {{"SELECIONA", "Imprime", nullptr}});
    ui::TColumn* imprime = grd_Pedido->ColumnByFieldName(QStringLiteral("SELECIONA"));
    imprime->CheckBox = true;
    imprime->ReadOnly = false;
    // The order's number and situation stay on the left and the print tick on the right while
    // the other bands scroll.
    grd_Pedido->SetBandFixedKind(0, ui::fkLeft);
    grd_Pedido->SetBandFixedKind(grd_Pedido->BandCount() - 1, ui::fkRight);
    // Footers: an order with two invoices is two rows but one order, so the sums read columns
    // that hold the value on the order's first row only.
    auto rodape = [this](const char* campo, const char* soma, const char* formato) {
        ui::TColumn* c = grd_Pedido->ColumnByFieldName(QString::fromLatin1(campo));
        c->Summary = ui::skSum;
        c->SummaryField = QString::fromLatin1(soma);
        c->SummaryFormat = QString::fromUtf8(formato);
    };
    rodape("CODIGO_EMPRESA", "QTD_PEDIDOS", "\"Quantidade->\"");
    rodape("NUMERO_PEDIDO", "QTD_PEDIDOS", ",0 Pedidos;-,0 Pedidos;#");
    rodape("PESO", "RODAPE_PESO", ",0.000");
    rodape("TOTAL_DESCONTOS", "RODAPE_DESCONTOS", ",0.00");
    rodape("VALOR_TOTAL_GRID", "RODAPE_VALOR", ",0.00");
    grd_Pedido->LayoutChanged();
    grd_Pedido->SetDataSource(&DS_MainTable);
    grd_Pedido->OnGetCellStyle = [this](const ui::TGridRow& row, const ui::TColumn*, QColor& fundo, QColor& texto) {
        if (row.Index % 2 == 1) fundo = QColor(244, 244, 244);
        view_PedidoCustomDrawCell(row.Value(QStringLiteral("SITUACAO_PED")).toString(), row.Current, fundo, texto);
    };
    grd_Pedido->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
    // A double click on an order row opens it, as "&Altera" does.
    grd_Pedido->OnDblClick = [this](ui::TObject*) {
        if (B_Altera->Enabled()) B_Altera->Click();
    };
    cxGridBandTV = grd_Pedido;
    // the items of an order under its row (view_ItemPedido), with the sums of four columns
    grd_Pedido->SetDetail(&Q_ItemPedido, QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SEQUENCIAL_PEDIDO"),
                          {{QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"), 70, {}, false},
                           {QStringLiteral("NOME"), QStringLiteral("Descrição"), 220, {}, false},
                           {QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 80, QStringLiteral(",0.000"), true},
                           {QStringLiteral("PESO_LIQUIDO"), QStringLiteral("Peso"), 80, QStringLiteral(",0.000"), true},
                           {QStringLiteral("TIPO_UNIDADE"), QStringLiteral("Und."), 45, {}, false},
                           {QStringLiteral("VALOR_UNITARIO"), QStringLiteral("Unitário"), 80, QStringLiteral(",0.00"), false},
                           {QStringLiteral("VALOR_TOTAL"), QStringLiteral("Total"), 90, QStringLiteral(",0.00"), true},
                           {QStringLiteral("QUANTIDADE_ORIGINAL"), QStringLiteral("Qtde Original"), 90, QStringLiteral(",0.000"), true}});

    // --- bottom panels
    Panel_Botoes = new ui::TPanel(this, QStringLiteral("Panel_Botoes"));
    Panel_Botoes->SetBounds(0, 630, 1200, 40);
    B_Carregamento = new ui::TButton(Panel_Botoes, QStringLiteral("B_Carregamento"), QStringLiteral("&Gerar Romaneio"));
    B_Carregamento->SetBounds(8, 6, 140, 28);
    B_Cancela = new ui::TButton(Panel_Botoes, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Cancela->SetBounds(152, 6, 110, 28);
    B_Cancela->SetHint(QStringLiteral("Cancelar Pedido"));
    B_MoverPedido = new ui::TButton(Panel_Botoes, QStringLiteral("B_MoverPedido"), QStringLiteral("&Mover"));
    B_MoverPedido->SetBounds(266, 6, 110, 28);
    B_MoverPedido->SetHint(QStringLiteral("Mover o pedido para outra Empresa"));
    Panel_Selecao = new ui::TPanel(this, QStringLiteral("Panel_Selecao"));
    Panel_Selecao->SetBounds(0, 670, 1200, 40);
    auto botao = [this](const char* nome, const char* legenda, int px) {
        auto* b = new ui::TButton(Panel_Selecao, QString::fromLatin1(nome), QString::fromUtf8(legenda));
        b->SetBounds(px, 6, 140, 28);
        b->SetHint(QString::fromUtf8(legenda));
        return b;
    };
    b_SelecionarTodos = botao("b_SelecionarTodos", "Selecionar Todos", 8);
    b_DesmarcarTodos = botao("b_DesmarcarTodos", "Desmarcar Todos", 152);
    b_InverterSelecao = botao("b_InverterSelecao", "Inverter Seleção", 296);
    btnExportaExcel = botao("btnExportaExcel", "Exportar para Excel", 440);
    b_Expandir = botao("b_Expandir", "Expandir Ítens", 584);
    b_Retrair = botao("b_Retrair", "Retrair Ítens", 728);
    b_SelecionarTodos->OnClick = [this](ui::TObject*) { MarcaImpressao(1); };
    b_DesmarcarTodos->OnClick = [this](ui::TObject*) { MarcaImpressao(0); };
    b_InverterSelecao->OnClick = [this](ui::TObject*) { MarcaImpressao(-1); };
    b_Expandir->OnClick = [this](ui::TObject*) { grd_Pedido->ExpandAll(true); };
    b_Retrair->OnClick = [this](ui::TObject*) { grd_Pedido->ExpandAll(false); };

    // --- data sets
    MainTable.SQL.SetText(kSqlLista);
    UPD_MainTable.InsertSQL.SetText(kSqlInsereCabecalho);
    UPD_MainTable.ModifySQL.SetText(kSqlAlteraCabecalho);
    UPD_MainTable.DeleteSQL.SetText(kSqlApagaCabecalho);
    AbreCom(Q_ItemPedido, kSqlItemPedido);
    Q_ItemPedido.CachedUpdates = true;
    AbreCom(Q_Empresa, kSqlEmpresa);
    AbreCom(Q_Parametros, kSqlParametros);
    AbreCom(Q_VerificaPermissao, kSqlVerificaPermissao);
    AbreCom(Q_Funcionario, kSqlFuncionario);
    AbreCom(Q_Nota_Saida, kSqlNotaSaida);
    AbreCom(Q_VerificaBoletimOcorrencia, kSqlVerificaBoletimOcorrencia);
    AbreCom(Q_AcordoComercial, kSqlAcordoComercialValidacao);
    AbreCom(Q_EspecieCobranca, kSqlEspecieCobranca);
    AbreCom(Q_Observacoes, kSqlObservacoes);
    Q_Observacoes.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->DataType = db::TFieldType::ftFloat;
    Q_Observacoes.CachedUpdates = true;
    UPD_Observacoes.Name = QStringLiteral("UPD_Observacoes");
    UPD_Observacoes.ModifySQL.SetText(kSqlAlteraObservacoes);
    Q_Observacoes.UpdateObject = &UPD_Observacoes;
    Q_Observacoes.AfterPost = [this](db::TDataSet*) {
        Q_Observacoes.ApplyUpdates();
        Q_Observacoes.CommitUpdates();
    };
    MainTable.LocalFields = {QStringLiteral("SELECIONA")};
    MainTable.AfterOpen = [this](db::TDataSet* d) { MainTableAfterOpen(d); };
    MainTable.AfterPost = [this](db::TDataSet* d) { MainTableAfterPost(d); };
    MainTable.BeforePost = [this](db::TDataSet* d) { MainTableBeforePost(d); };
    MainTable.AfterInsert = [this](db::TDataSet* d) { MainTableAfterInsert(d); };
    MainTable.BeforeEdit = [this](db::TDataSet* d) { MainTableBeforeEdit(d); };
    MainTable.AfterCancel = [this](db::TDataSet* d) { MainTableAfterCancel(d); };
    // The grid's focus follows the row only while the controls are enabled: a walk over the
    // rows (key-2 fill, ticks) does not run the focus step for every row.
    MainTable.AfterScroll = [this](db::TDataSet* d) {
        if (!d->ControlsDisabled()) view_PedidoFocusedRecordChanged();
    };

    B_Localiza->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
    B_Altera->OnClick = [this](ui::TObject* s) { B_AlteraClick(s); };
    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    B_Carregamento->OnClick = [this](ui::TObject* s) { B_CarregamentoClick(s); };
    btnExportaExcel->OnClick = [this](ui::TObject* s) { btnExportaExcelClick(s); };
    btnPesquisaCliente->OnClick = [this](ui::TObject* s) { btnPesquisaClienteClick(s); };
    btnPesqEquipeVendas->OnClick = [this](ui::TObject* s) { btnPesqEquipeVendasClick(s); };
    btnPesqRegiaoVenda->OnClick = [this](ui::TObject* s) { btnPesqRegiaoVendaClick(s); };
    MainTable.OnNewRecord = [this](db::TDataSet* d) { MainTableNewRecord(d); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    LigaComandos();
    FormCreate(this);
}

TF_DigitacaoPedido::~TF_DigitacaoPedido() {
    FormDestroy(this);
    if (F_DigitacaoPedido == this) F_DigitacaoPedido = nullptr;
}

std::array<ui::TCheckBox*, kSituacoes> TF_DigitacaoPedido::CaixasSituacao() const {
    // In the order of TSituacao (the order the filter lists them).
    return {cbIncompletos, cbPendentes, cbExpedidos, cbEmExpedicao, cbAprovados, cbCancelados, cbFaturados, cbReprovados};
}

double TF_DigitacaoPedido::EmpresaEscolhida() const {
    const int i = ComboEmpresa->ItemIndex();
    if (i < 0 || !Q_Empresa.Active()) return 0;
    auto& q = const_cast<db::TQuery&>(Q_Empresa);
    if (q.RecNo() != i + 1) q.SetRecNo(i + 1);
    return q.FieldByName("CODIGO_EMPRESA")->AsFloat();
}

// ------------------------------------------------------------------ creation and showing

void TF_DigitacaoPedido::FormCreate(ui::TObject*) {
    TF_EntryGrid5::FormCreate(this);
    SEFAZ = std::make_unique<TF_SEFAZ>();
    SqlItemPedido = Q_ItemPedido.SQL.Text();
    Q_Empresa.Open();
    ComboEmpresa->Clear();
    for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next())
        ComboEmpresa->AddItem(Q_Empresa.FieldByName("RAZAO_SOCIAL")->AsString());
    const Variant empresa = RetornaEmpresa();
    if (!empresa.isNull() && Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), Variant::FromFloat(empresa.toFloat())))
        ComboEmpresa->SetItemIndex(Q_Empresa.RecNo() - 1);
    else if (!Q_Empresa.IsEmpty())
        ComboEmpresa->SetItemIndex(0);
    if (!Q_Empresa.IsEmpty()) {
        const bool razao = Q_Empresa.FieldByName("TIPO_NOME_CLIENTE")->AsString() == QStringLiteral("R");
        grd_Pedido->ColumnByFieldName(QStringLiteral("NOME_CLIENTE"))->Caption =
            razao ? QStringLiteral("Razão Social") : QStringLiteral("Nome Fantasia");
        ProcessoSimplificadoExpedicaoManual = Q_Empresa.FieldByName("EXPEDICAO_MANUAL_SIMPLIFICADA")->AsInteger() == 1;
    }
    MainTableOriginal = MainTable.SQL.Text();
    validarGravacaoPedido = true;
    BuscaPermissaoUsuario();
    B_Cancela->SetEnabled(!Q_VerificaPermissao.IsEmpty() &&
                          Q_VerificaPermissao.FieldByName("CANCELAR_PEDIDO")->AsInteger() == 1);
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(EmpresaEscolhida());
    Q_Parametros.Open();
    vFiltro_digitacao_pedido =
        Q_Parametros.IsEmpty() ? QString() : Q_Parametros.FieldByName("filtro_digitacao_pedido")->AsString();
    const Variant gerar = RetornaConfigTorqa(QStringLiteral("gerar_romaneio_pedido"));
    vGerarRomaneioPedido = gerar.isNull() ? 0 : static_cast<int>(gerar.toInt());
    B_Carregamento->SetVisible(vGerarRomaneioPedido != 0);
}

void TF_DigitacaoPedido::FormShow(ui::TObject* Sender) {
    SqlItemPedido = Q_ItemPedido.SQL.Text();
    origem = QStringLiteral("CA");
    const TDateTime hoje = base::DateOf(DataHoraServidor());
    Data->SetDate(hoje);
    DataFinal->SetDate(hoje);
    MainTable.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Variant());
    TF_EntryGrid5::FormShow(Sender);
    Log.clear();
    MainTable.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(EmpresaEscolhida());
    auto q = NovaQuery();
    q->SQL.SetText(kSqlConfiguracao);
    q->Open();
    if (!q->IsEmpty()) {
        v_controla_numeracao_pedido = static_cast<int>(q->FieldByName("controla_numeracao_pedido")->AsInteger());
        vCalculoFaturamento = q->FieldByName("calculo_faturamento")->AsString();
    }
    Q_Funcionario.Close();
    Q_Funcionario.Open();
    cb_somente_aguardando_liberacao->blockSignals(true);
    cb_somente_aguardando_liberacao->setChecked(false);
    cb_somente_aguardando_liberacao->blockSignals(false);
    pnl_aguardando_liberacao_preco->SetVisible(
        !Q_Funcionario.IsEmpty() && Q_Funcionario.FieldByName("PERMITE_LIBERAR_PRECO_VENDA")->AsInteger() == 1);
    ChamadaTelaDetalhe = false;
    try {
        CarregaPreferenciaUsuario(Name(), gbSituacoes);
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("Preferências da lista de pedidos não carregadas:") << QString::fromUtf8(e.what());
    }
}

void TF_DigitacaoPedido::FormDestroy(ui::TObject*) {
    SEFAZ.reset();
    TF_EntryGrid5::FormDestroy(this);
}

// ------------------------------------------------------------------ public operations

void TF_DigitacaoPedido::BuscaPermissaoUsuario() {
    Q_VerificaPermissao.Close();
    Q_VerificaPermissao.ParamByName(QStringLiteral("USUARIO"))->SetAsString(RetornaUsuario());
    Q_VerificaPermissao.Open();
}

namespace {
bool g_visualizaPedido = false;
}

void TF_DigitacaoPedido::visualizaPedido(bool ativa) { g_visualizaPedido = ativa; }

QString TF_DigitacaoPedido::EqpVenda() const {
    return ComboCampo->ItemIndex() == static_cast<int>(TCampoPesquisa::EquipeVenda) ? Word_Search->Text().trimmed()
                                                                                      : QStringLiteral("0");
}

QString TF_DigitacaoPedido::RegVenda() const {
    const QString t = Word_Search->Text().trimmed();
    return ComboCampo->ItemIndex() == static_cast<int>(TCampoPesquisa::RegiaoVenda) && !t.isEmpty() ? t
                                                                                                     : QStringLiteral("0");
}

void TF_DigitacaoPedido::verificaTodasSituacoes() {
    for (ui::TCheckBox* c : CaixasSituacao())
        if (!c->Checked()) return;
    cbSituacoes->blockSignals(true);
    cbSituacoes->setChecked(true);
    cbSituacoes->blockSignals(false);
}

pedidos::TPesquisa TF_DigitacaoPedido::PesquisaDosControles() const {
    TPesquisa p;
    p.Campo = static_cast<TCampoPesquisa>(std::max(0, ComboCampo->ItemIndex()));
    p.Operador = static_cast<TOperador>(std::max(0, ComboOperador->ItemIndex()));
    p.Texto = Word_Search->Text();
    p.Periodo = static_cast<TPeriodo>(std::max(0, ComboPeriodo->ItemIndex()));
    p.TipoData = std::max(0, ComboTipoData->ItemIndex());
    p.Hoje = base::DateOf(DataHoraServidor());
    p.Data = Data->Date();
    p.DataFinal = DataFinal->Date();
    const auto caixas = CaixasSituacao();
    for (size_t i = 0; i < caixas.size(); ++i) p.Situacoes[i] = caixas[i]->Checked();
    return p;
}

// ------------------------------------------------------------------ the search

void TF_DigitacaoPedido::B_LocalizaClick(ui::TObject* Sender) {
    TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable.Close();
    // The statement is built before the data set is touched: a value the search cannot use
    // leaves the list closed with the message, and nothing else changed.
    const TComandoPesquisa comando = MontaPesquisa(MainTableOriginal, PesquisaDosControles());
    MainTable.SQL.SetText(comando.Sql);
    for (const char* nome : {"CODIGO_EMPRESA", "SOMENTE_AGUARDANDO_LIBERACAO", "CONSULTA", "REGIAO_VENDA",
                             "CODIGO_EQUIPE_VENDA"})
        MainTable.ParamByName(QString::fromLatin1(nome))->DataType = db::TFieldType::ftFloat;
    for (const TParametroPesquisa& p : comando.Parametros) {
        // A parameter keeps its type from search to search: each search types its value afresh
        // (a number for one field, a text for the next).
        db::TParam* parametro = MainTable.ParamByName(p.Nome);
        parametro->DataType = db::TFieldType::ftUnknown;
        parametro->SetValue(p.Valor);
    }
    const bool liberacao = cb_somente_aguardando_liberacao->Enabled() && cb_somente_aguardando_liberacao->Checked() &&
                           pnl_aguardando_liberacao_preco->Visible();
    MainTable.ParamByName(QStringLiteral("SOMENTE_AGUARDANDO_LIBERACAO"))->SetAsFloat(liberacao ? 1 : 0);
    BuscaPermissaoUsuario();
    MainTable.ParamByName(QStringLiteral("CONSULTA"))->SetAsFloat(origem == QStringLiteral("CO") ? 1 : 0);
    MainTable.ParamByName(QStringLiteral("REGIAO_VENDA"))->SetAsFloat(0);
    MainTable.ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA"))->SetAsFloat(0);
    MainTable.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(EmpresaEscolhida());
    MainTable.Open();
    MainTable.First();
    const bool podeCancelar =
        !Q_VerificaPermissao.IsEmpty() && Q_VerificaPermissao.FieldByName("CANCELAR_PEDIDO")->AsInteger() == 1;
    if (MainTable.IsEmpty()) {
        B_Cancela->SetEnabled(false);
    } else {
        const bool cancelado = MainTable.FieldByName("SITUACAO")->AsString() == QStringLiteral("C") &&
                               MainTable.FieldByName("SITUACAO_PEDIDO")->AsString() == QStringLiteral("CA") &&
                               MainTable.FieldByName("CONDICAO_PEDIDO")->AsString() == QStringLiteral("CANCELADO");
        B_Cancela->SetEnabled(!cancelado && podeCancelar);
    }
}

void TF_DigitacaoPedido::MainTableAfterOpen(db::TDataSet* DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    // Editing the print tick (the grid's check box posts at once) marks the post as a tick.
    MainTable.FieldByName("SELECIONA")->OnChange = [this](db::TField*) { vSelecao = true; };
    MainTable.FieldByName("DESCONTO_PROMOCIONAL")->DisplayFormat = QStringLiteral(",0.000000");
    for (const char* campo : {"DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_FRETE"})
        MainTable.FieldByName(campo)->DisplayFormat = QStringLiteral(",0.00");
    Q_ItemPedido.Close();
    if (MainTable.IsEmpty()) return;
    PreencheChave2();
    Q_ItemPedido.SQL.SetText(SqlItemPedido);
    SubstituiTextoSQL(Q_ItemPedido, QStringLiteral("/*FILTRO*/"),
                      QStringLiteral(" AND IT.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 2) "));
    for (const char* nome : {"SEQUENCIAL_PEDIDO", "CODIGO_INDICE", "CODIGO_EMPRESA"})
        Q_ItemPedido.ParamByName(QString::fromLatin1(nome))->DataType = db::TFieldType::ftFloat;
    Q_ItemPedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(Variant());
    Q_ItemPedido.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(MainTable.FieldByName("CODIGO_EMPRESA")->Value());
    Q_ItemPedido.ParamByName(QStringLiteral("CODIGO_INDICE"))->SetValue(MainTable.FieldByName("CODIGO_INDICE")->Value());
    Q_ItemPedido.Open();
}

// Key 2 of TORQA.CLAUSULA_IN: every listed order once (an order with two invoices is two
// rows). A search lists up to every order of the company, so the rows are read in place (the
// cursor stays on the first row) and written by one statement prepared once, in one
// transaction: a failure leaves key 2 as it was.
void TF_DigitacaoPedido::PreencheChave2() {
    auto q = NovaQuery();
    db::TransactionScope escopo(*q->Database());
    LimpaClausulaIn(2);
    q->SQL.Add(QStringLiteral("INSERT INTO TORQA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )"));
    q->ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(2);
    db::TParam* dados = q->ParamByName(QStringLiteral("DADOS"));
    const int campo = MainTable.FieldByName("SEQUENCIAL_PEDIDO")->Index();
    double anterior = -1;
    for (int linha = 1, n = MainTable.RecordCount(); linha <= n; ++linha) {
        const double pedido = MainTable.RowValue(linha, campo).toFloat();
        if (pedido == anterior) continue;
        anterior = pedido;
        dados->SetAsFloat(pedido);
        q->ExecSQL();
    }
    escopo.Commit();
}

// ------------------------------------------------------------------ search field and box

void TF_DigitacaoPedido::HabilitaPeriodoESituacoes() {
    const bool habilita =
        PeriodoESituacoesAplicam(static_cast<TCampoPesquisa>(std::max(0, ComboCampo->ItemIndex())), Word_Search->Text());
    for (QWidget* w : std::initializer_list<QWidget*>{lbPeriodo, ComboPeriodo, ComboTipoData, Data, DataFinal, lbA,
                                                      cb_somente_aguardando_liberacao, gbSituacoes, cbSituacoes})
        w->setEnabled(habilita);
    for (ui::TCheckBox* c : CaixasSituacao()) c->setEnabled(habilita);
}

void TF_DigitacaoPedido::ComboCampoCloseUp(ui::TObject*) {
    Word_Search->SetText(QString());
    lbCliente->SetCaption(QString());
    lbEquipeVendas->SetCaption(QString());
    lbRegiaoVenda->SetCaption(QString());
    const auto campo = static_cast<TCampoPesquisa>(std::max(0, ComboCampo->ItemIndex()));
    pnCliente->SetVisible(campo == TCampoPesquisa::Cliente);
    pnEquipeVendas->SetVisible(campo == TCampoPesquisa::EquipeVenda);
    pnRegiaoVenda->SetVisible(campo == TCampoPesquisa::RegiaoVenda);
    HabilitaPeriodoESituacoes();
    ComboOperador->SetItemIndex(static_cast<int>(TOperador::Igual));
    if (Word_Search->isVisible()) Word_Search->setFocus();
}

void TF_DigitacaoPedido::ComboPeriodoChange(ui::TObject*) {
    const bool personalizado = ComboPeriodo->ItemIndex() == static_cast<int>(TPeriodo::Personalizado);
    pnData->SetVisible(personalizado);
    if (personalizado && Data->isVisible()) Data->setFocus();
}

void TF_DigitacaoPedido::ComboEmpresaCloseUp(ui::TObject*) {
    B_Localiza->Click();
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(EmpresaEscolhida());
    Q_Parametros.Open();
}

void TF_DigitacaoPedido::Word_SearchChange(ui::TObject*) {
    if (Word_Search->Modified()) HabilitaPeriodoESituacoes();
}

void TF_DigitacaoPedido::Word_SearchEnter(ui::TObject*) {
    const auto campo = static_cast<TCampoPesquisa>(std::max(0, ComboCampo->ItemIndex()));
    if (campo == TCampoPesquisa::EquipeVenda || campo == TCampoPesquisa::RegiaoVenda) BuscaPermissaoUsuario();
}

void TF_DigitacaoPedido::Word_SearchExit(ui::TObject*) {
    const auto campo = static_cast<TCampoPesquisa>(std::max(0, ComboCampo->ItemIndex()));
    const QString texto = Word_Search->Text().trimmed();
    if (campo == TCampoPesquisa::Cliente) {
        if (texto.isEmpty()) {
            lbCliente->SetCaption(QString());
            return;
        }
        const bool razao = !Q_Empresa.IsEmpty() &&
                           Q_Empresa.FieldByName("TIPO_NOME_CLIENTE")->AsString() == QStringLiteral("R");
        const Variant nome =
            RetornaCampo(QStringLiteral("TORQA_FIN.CLIENTE"), razao ? QStringLiteral("RAZAO_SOCIAL") : QStringLiteral("NOME_FANTAZIA"),
                         QStringLiteral("CODIGO_CLIENTE"), QString(), Variant::FromText(texto));
        lbCliente->SetCaption(nome.isNull() ? QString() : nome.toString());
    } else if (campo == TCampoPesquisa::EquipeVenda) {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlDescricaoEquipe);
        q->ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA"))->SetAsString(texto);
        q->Open();
        lbEquipeVendas->SetCaption(q->IsEmpty() ? QString() : q->FieldByName("DESCRICAO")->AsString());
    } else if (campo == TCampoPesquisa::RegiaoVenda) {
        if (texto.isEmpty()) {
            lbRegiaoVenda->SetCaption(QString());
            return;
        }
        const int regiao = base::StrToInt(texto);  // a text that is not an integer fails here
        const bool todas = !Q_VerificaPermissao.IsEmpty() &&
                           Q_VerificaPermissao.FieldByName("VISUALIZAR_PEDIDOS")->AsInteger() != 0;
        auto q = NovaQuery();
        q->SQL.SetText(kSqlNomeRegiao);
        q->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))->SetAsFloat(regiao);
        q->ParamByName(QStringLiteral("TODAS"))->SetAsFloat(todas ? 1 : 0);
        q->Open();
        lbRegiaoVenda->SetCaption(q->IsEmpty() ? QString() : q->FieldByName("NOME")->AsString());
    }
}

void TF_DigitacaoPedido::Word_SearchKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key != ui::VK_RETURN && Key != ui::VK_TAB) return;
    if (Word_Search->Text().trimmed().isEmpty()) return;
    B_Localiza->Click();
    if (ChamadaTelaDetalhe) return;
    if (ComboCampo->ItemIndex() == static_cast<int>(TCampoPesquisa::NumeroPedido) &&
        ComboOperador->ItemIndex() == static_cast<int>(TOperador::Igual) && MainTable.Active() &&
        MainTable.RecordCount() == 1)
        B_Altera->Click();
}

// ------------------------------------------------------------------ situations

void TF_DigitacaoPedido::cbSituacoesClick(ui::TObject*) {
    if (mudandoSituacoes_) return;
    mudandoSituacoes_ = true;
    for (ui::TCheckBox* c : CaixasSituacao()) {
        c->blockSignals(true);
        c->setChecked(cbSituacoes->Checked());
        c->blockSignals(false);
    }
    mudandoSituacoes_ = false;
}

void TF_DigitacaoPedido::SituacaoClick(ui::TObject* Sender) {
    auto* caixa = dynamic_cast<ui::TCheckBox*>(Sender);
    if (caixa && !caixa->Checked()) {
        cbSituacoes->blockSignals(true);
        cbSituacoes->setChecked(false);
        cbSituacoes->blockSignals(false);
    }
    verificaTodasSituacoes();
}

void TF_DigitacaoPedido::cxButton1Click(ui::TObject*) {
    if (ui::MessageDlg(kMsgSalvarPreferencias, ui::mtConfirmation, ui::mbYesNo) == ui::mrYes)
        GravaPreferenciaUsuario(Name(), gbSituacoes);
}

// ------------------------------------------------------------------ grid

void TF_DigitacaoPedido::view_PedidoCustomDrawCell(const QString& SituacaoPed, bool Selecionada, QColor& Fundo,
                                                   QColor& Texto) const {
    if (Selecionada) {
        Fundo = QColor(10, 36, 106);
        Texto = QColor(255, 255, 255);
        return;
    }
    const auto& textos = TextosSituacao();
    for (size_t i = 0; i < textos.size(); ++i)
        if (textos[i] == SituacaoPed) Texto = CoresSituacao()[i];
}

void TF_DigitacaoPedido::view_PedidoFocusedRecordChanged() {
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    BuscaPermissaoUsuario();
    const bool cancelado = MainTable.FieldByName("CONDICAO_PEDIDO")->AsString() == QStringLiteral("CANCELADO");
    const bool romaneioExpedido = !MainTable.FieldByName("SEQUENCIAL_ROMANEIO")->IsNull() &&
                                  MainTable.FieldByName("ROM_EXPEDIDO")->AsFloat() != 0;
    B_Carregamento->SetEnabled(!romaneioExpedido && !cancelado);
    const bool podeCancelar =
        !Q_VerificaPermissao.IsEmpty() && Q_VerificaPermissao.FieldByName("CANCELAR_PEDIDO")->AsInteger() == 1;
    B_Cancela->SetEnabled(!cancelado && podeCancelar);
    B_Altera->SetEnabled(MainTable.FieldByName("ID_CONTRATO")->IsNull());
}

void TF_DigitacaoPedido::MarcaImpressao(int Modo) {
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    const db::TBookmark atual = MainTable.GetBookmark();
    MainTable.DisableControls();
    try {
        auto marca = [&] {
            const bool marcada = MainTable.FieldByName("SELECIONA")->AsString() == QStringLiteral("1");
            const bool quer = Modo < 0 ? !marcada : Modo == 1;
            if (quer == marcada) return;
            MainTable.Edit();
            vSelecao = true;
            MainTable.FieldByName("SELECIONA")->SetAsInteger(quer ? 1 : 0);
            MainTable.Post();
        };
        if (grd_Pedido->Filtered()) {
            // only the rows the grid's filter leaves
            std::vector<db::TBookmark> linhas;
            for (int r : grd_Pedido->ShownRows()) linhas.push_back(grd_Pedido->RowBookmark(r));
            for (db::TBookmark b : linhas) {
                MainTable.GotoBookmark(b);
                marca();
            }
        } else {
            for (MainTable.First(); !MainTable.Eof(); MainTable.Next()) marca();
        }
        MainTable.GotoBookmark(atual);
    } catch (...) {
        MainTable.EnableControls();
        vSelecao = false;
        throw;
    }
    MainTable.EnableControls();
    vSelecao = false;
}

// ------------------------------------------------------------------ data-set steps

void TF_DigitacaoPedido::MainTableBeforeEdit(db::TDataSet*) { vSelecao = false; }

void TF_DigitacaoPedido::MainTableAfterCancel(db::TDataSet*) {
    if (Q_Observacoes.Active()) Q_Observacoes.Cancel();
}

void TF_DigitacaoPedido::MainTableAfterPost(db::TDataSet* DataSet) {
    if (vSelecao) {
        vSelecao = false;
        return;
    }
    if (validarGravacaoPedido) {
        TF_EntryGrid5::MainTableAfterPost(DataSet);
        TF_DigitacaoPedidoDetalhe* d = F_DigitacaoPedidoDetalhe;
        if (!d) throw base::Exception(kMsgSemDetalhe);
        d->DBEdit5->SetEnabled(false);
        d->B_TabelaPreco->SetEnabled(false);
        if (d->CheckBox1->Checked()) {
            AbreParametros();
            const int dias = Q_Parametros.IsEmpty() ? 0 : int(Q_Parametros.FieldByName("dias_maximo_entrega")->AsInteger());
            const bool uteis =
                !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("tipo_dias_maximo_entrega")->AsString() == QStringLiteral("U");
            const TDateTime emissao = MainTable.FieldByName("DATA_EMISSAO")->AsDateTime();
            const Variant empresa = MainTable.FieldByName("CODIGO_EMPRESA")->Value();
            const TDateTime limite = LimiteEntrega(emissao, dias, uteis, [&](TDateTime data) {
                auto q = NovaQuery();
                q->SQL.SetText(kSqlDiaUtil);
                q->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(empresa);
                q->ParamByName(QStringLiteral("data"))->SetAsDateTime(data);
                q->Open();
                return q->FieldByName("data")->AsDateTime();
            });
            db::TField* entrega = MainTable.FieldByName("DATA_ENTREGA");
            if (!entrega->IsNull() && EntregaForaDoLimite(emissao, entrega->AsDateTime(), limite)) {
                ui::MessageDlg(kMsgLimiteEntrega.arg(dias).arg(uteis ? QStringLiteral(" úteis") : QString()),
                               ui::mtError, ui::mbOK);
                throw base::EAbort();
            }
        } else {
            QWidget* alvos[] = {d->DBEdit1, d->dbEquipeVenda, d->Panel_AgenteCliente, d->PageControl1};
            for (QWidget* w : alvos)
                if (w->isVisible() && w->isEnabled()) {
                    w->setFocus();
                    break;
                }
        }
    }
    vSelecao = false;
}

void TF_DigitacaoPedido::MainTableAfterInsert(db::TDataSet*) {
    Log.clear();
    auto q = NovaQuery();
    q->SQL.SetText(kSqlSequenciaPedido);
    q->ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(EmpresaEscolhida());
    q->Open();
    const QString sequencia = SequenciaPedido(q->IsEmpty() ? Variant() : q->FieldByName("sq_pedido")->Value());
    vExibirQtdeNegociadaMixProduto = false;
    vQtdeNegociadaPorItem = false;
    const double chave = ProximoSequencial(sequencia);
    auto campo = [this](const char* nome) { return MainTable.FieldByName(nome); };
    campo("SEQUENCIAL_PEDIDO")->SetAsFloat(chave);
    campo("CODIGO_EMPRESA")->SetAsFloat(EmpresaEscolhida());
    campo("USUARIO_DIGITACAO")->SetAsString(RetornaUsuario());
    campo("SEQUENCIAL_REGIAO_VENDA")->SetAsInteger(base::StrToInt(RegVenda()));
    const QString equipe = EqpVenda();
    if (vFiltro_digitacao_pedido == QStringLiteral("E") && !equipe.isEmpty() && equipe != QStringLiteral("0")) {
        campo("CODIGO_EQUIPE_VENDA")->SetAsString(equipe);
        campo("ID_EQUIPE_VENDA")->SetValue(RetornaCampo(QStringLiteral("TORQA_VEN.EQUIPE_VENDA"),
                                                        QStringLiteral("ID_EQUIPE_VENDA"),
                                                        QStringLiteral("CODIGO_EQUIPE_VENDA"), QString(),
                                                        Variant::FromText(equipe)));
        campo("DESCRICAO_EQUIPE_VENDA")->SetAsString(lbEquipeVendas->Caption());
    }
    const TDateTime agora = DataHoraServidor();
    campo("MERCADO")->SetAsString(QStringLiteral("I"));
    campo("SITUACAO")->SetAsString(QStringLiteral("A"));
    campo("DATA_CHEGADA")->SetAsDateTime(base::DateOf(agora));
    campo("CRIACAO")->SetAsString(base::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), agora));
    campo("DATA_EMISSAO")->SetAsDateTime(DataEmissaoNovoPedido(agora, Data->Date()));
    campo("PERCENTUAL_FATURAMENTO")->SetAsFloat(0);
    campo("PERCENTUAL_RECEBIMENTO")->SetAsFloat(0);
    campo("NUMERO_PEDIDO")->SetAsFloat(chave);
    campo("ORDEM_CARREGAMENTO")->SetAsFloat(0);
    campo("REGIAO_VENDA")->SetAsString(lbRegiaoVenda->Caption());
    campo("TIPO_FRETE")->SetAsString(QStringLiteral("C"));
    for (const char* zero : {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "PEDIDO_PLATAFORMA",
                             "VALOR_FRETE", "DISTRIBUICAO_REDE", "FECHADO", "COBRAR_FRETE_VENDA", "REENTREGA"})
        campo(zero)->SetAsFloat(0);
    campo("SITUACAO_PED")->SetAsString(QStringLiteral("Incompleto"));
    if (!Q_Empresa.IsEmpty()) campo("CODIGO_MODALIDADE_FRETE")->SetValue(Q_Empresa.FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
    campo("DESCRICAO_CARTAO_SITUACAO")->SetAsString(QStringLiteral("Aguardando geração do link."));
    if (origem == QStringLiteral("BO")) {
        if (CODIGO_CLIENTE_REFATURAMENTO > 0) campo("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(CODIGO_CLIENTE_REFATURAMENTO);
        campo("ORIGEM")->SetAsString(QStringLiteral("R"));
    }
    if (v_controla_numeracao_pedido == 1) {
        auto ins = NovaQuery();
        ins->SQL.SetText(kSqlOcorrenciaPedido);
        ins->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(chave);
        ins->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(EmpresaEscolhida());
        ins->ExecSQL();
    }
    verificaPedidoPedentes();
    verificaPedidoEntregaFutura();
}

// ------------------------------------------------------------------ changing an order

void TF_DigitacaoPedido::B_AlteraClick(ui::TObject* Sender) {
    TF_EntryGrid5::B_AlteraClick(Sender);
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    auto texto = [this](const char* nome) { return MainTable.FieldByName(nome)->AsString(); };
    Log = QStringLiteral("(Alteração): Pedido: ") + texto("NUMERO_PEDIDO") + QStringLiteral(" - Usuário: ") +
          RetornaUsuario() + QStringLiteral("; Data: ") +
          base::FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataHoraServidor()) + QStringLiteral("; Cliente: ") +
          texto("CODIGO_CLIENTE") + QStringLiteral("-") + texto("NOME_FANTASIA_CLIENTE") + QStringLiteral("; Agente: ") +
          texto("CODIGO_REPRESENTANTE") + QStringLiteral("-") + texto("NOME_FANTASIA_REPRESENTANTE") +
          QStringLiteral("; Valor: ") + texto("VALOR_TOTAL") + QStringLiteral("; Cond Pagto: ") +
          texto("CODIGO_CONDICAO_PAGAMENTO") + QStringLiteral("-") + texto("DESCRICAO_CONDICAO_PAGAMENTO") +
          QStringLiteral("; Peso: ") + texto("PESO") + QStringLiteral("; Qtde Itens: ") + texto("QUANTIA_ITENS") +
          QStringLiteral("; Categoria Pedido: ") + texto("SEQUENCIAL_CATEGORIA_PEDIDO");
    BuscaPermissaoUsuario();
    TPedidoAlterado p;
    p.Origem = origem;
    p.CondicaoPedido = texto("CONDICAO_PEDIDO");
    p.ModoEmbarque = MainTable.FieldByName("MODO_EMBARQUE")->AsFloat();
    p.CatgNecessitaAprovacao = texto("CATG_NECESSITA_APROVACAO");
    p.Situacao = texto("SITUACAO");
    p.SituacaoPed = texto("SITUACAO_PED");
    if (!Q_VerificaPermissao.IsEmpty()) {
        p.AlterarPedidos = static_cast<int>(Q_VerificaPermissao.FieldByName("ALTERAR_PEDIDOS")->AsInteger());
        p.AlteraPedidoAprovado = static_cast<int>(Q_VerificaPermissao.FieldByName("ALTERA_PEDIDO_APROVADO")->AsInteger());
    }
    switch (RecusaAlteracao(p)) {
    case TRecusaAlteracao::PedidoExpedido:
        ui::MessageDlg(kMsgSemPermissaoExpedido, ui::mtWarning, ui::mbOK);
        B_Altera->SetEnabled(false);
        return;
    case TRecusaAlteracao::PedidoAprovado:
        ui::MessageDlg(kMsgSemPermissaoAprovado, ui::mtWarning, ui::mbOK);
        B_Altera->SetEnabled(false);
        return;
    case TRecusaAlteracao::Nenhuma: break;
    }
    altera = true;
    novo = false;
    AbreDetalhe([this](TF_DigitacaoPedidoDetalhe& d) { d.AlteraRegistro(MainTable); });
}

void TF_DigitacaoPedido::B_NovoClick(ui::TObject*) {
    novo = true;
    altera = false;
    AbreDetalhe([this](TF_DigitacaoPedidoDetalhe& d) { d.NovoRegistro(MainTable); });
}

void TF_DigitacaoPedido::AbreDetalhe(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& abre) {
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> detalhe(new TF_DigitacaoPedidoDetalhe(this));
    F_DigitacaoPedidoDetalhe = detalhe.get();
    detalhe->realiza_consulta = true;
    detalhe->btnHabilitaPedido->SetEnabled(false);
    abre(*detalhe);
    const Variant pedido = MainTable.Active() && !MainTable.IsEmpty()
                               ? MainTable.FieldByName("SEQUENCIAL_PEDIDO")->Value()
                               : Variant();
    ChamadaTelaDetalhe = true;
    try {
        B_LocalizaClick(this);
    } catch (...) {
        ChamadaTelaDetalhe = false;
        throw;
    }
    ChamadaTelaDetalhe = false;
    if (!pedido.isNull()) MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
}

void TF_DigitacaoPedido::btnExportaExcelClick(ui::TObject*) {
    if (!MainTableOriginal.isEmpty()) ExportaGridExcel(grd_Pedido, this);
}

void TF_DigitacaoPedido::MainTableNewRecord(db::TDataSet*) {
    if (F_DigitacaoPedidoDetalhe) F_DigitacaoPedidoDetalhe->DBEdit1->SetEnabled(true);
}

void TF_DigitacaoPedido::AbreParametros() {
    if (Q_Parametros.Active()) return;
    Q_Parametros.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(EmpresaEscolhida());
    Q_Parametros.Open();
}

void TF_DigitacaoPedido::verificaPedidoPedentes() {
    AbreParametros();
    if (Q_Parametros.IsEmpty() || Q_Parametros.FieldByName("emitir_alerta_pedido_pendente")->AsInteger() != 1) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlPedidosPendentes);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(EmpresaEscolhida());
    q->Open();
    if (q->IsEmpty()) return;
    if (Q_Parametros.FieldByName("cancelar_aut_pedidos")->AsInteger() != 1)
        ui::MessageDlg(kMsgPedidosPendentes, ui::mtWarning, ui::mbOK);
    else
        ui::MessageDlg(kMsgPedidosPendentesCancelamento.arg(q->FieldByName("DIAS_CANCELAMENTO_AUTOMATICO")->AsString()),
                       ui::mtWarning, ui::mbOK);
}

void TF_DigitacaoPedido::verificaPedidoEntregaFutura() {
    AbreParametros();
    if (Q_Parametros.IsEmpty() || Q_Parametros.FieldByName("emitir_alert_pedido_dt_futura")->AsInteger() != 1) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlEntregasFuturas);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(EmpresaEscolhida());
    q->Open();
    if (!q->IsEmpty()) ui::MessageDlg(kMsgEntregaFutura, ui::mtWarning, ui::mbOK);
}

// ------------------------------------------------------------------ reserved number and audit

void TF_DigitacaoPedido::geraRegistroNumeroReservado() {
    const double pedido = MainTable.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    auto apaga = NovaQuery();
    apaga->SQL.SetText(kSqlApagaNumeroReservado);
    apaga->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(pedido);
    apaga->ExecSQL();
    db::TField* numero = MainTable.FieldByName("NUMERO_RESERVADO_NOTA");
    if (numero->IsNull() || numero->AsFloat() == 0) return;
    auto outro = NovaQuery();
    outro->SQL.SetText(kSqlNumeroReservadoOutro);
    outro->ParamByName(QStringLiteral("serie"))->SetAsString(MainTable.FieldByName("SERIE_RESERVADO_NOTA")->AsString());
    outro->ParamByName(QStringLiteral("numero"))->SetAsFloat(numero->AsFloat());
    outro->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(pedido);
    outro->Open();
    const QString existe = outro->IsEmpty() ? QStringLiteral("0") : outro->FieldByName("existe")->AsString();
    if (existe != QStringLiteral("0")) {
        ui::MessageDlg(kMsgNumeroReservado.arg(existe), ui::mtWarning, ui::mbOK);
        throw base::EAbort();
    }
    auto ins = NovaQuery();
    ins->SQL.SetText(kSqlInsereNumeroReservado);
    ins->ParamByName(QStringLiteral("serie"))->SetAsString(MainTable.FieldByName("SERIE_RESERVADO_NOTA")->AsString());
    ins->ParamByName(QStringLiteral("numero"))->SetAsFloat(numero->AsFloat());
    ins->ParamByName(QStringLiteral("motivo"))
        ->SetAsString(QStringLiteral("Numeração Reservada para o Pedido ") + MainTable.FieldByName("SEQUENCIAL_PEDIDO")->AsString());
    ins->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(MainTable.FieldByName("CODIGO_EMPRESA")->Value());
    ins->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(pedido);
    ins->ExecSQL();
}

void TF_DigitacaoPedido::Registra_Log_Torqa(QString& log, const QString& action, const QString& form) {
    if (!AuditoriaAtiva(RetornaConfigTorqa(QStringLiteral("ativa_log_auditoria")))) return;
    try {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlAuditoria);
        q->ParamByName(QStringLiteral("FORM"))->SetAsString(form);
        q->ParamByName(QStringLiteral("ACTION"))->SetAsString(action);
        q->ParamByName(QStringLiteral("OBSERVACAO"))->SetAsString(log);
        q->ExecSQL();
    } catch (const std::exception& e) {
        // The audit never stops the save it describes; its failure goes to the diagnostic log.
        qWarning().noquote() << QStringLiteral("Registro de auditoria não gravado:") << QString::fromUtf8(e.what());
    }
    log.clear();
}
