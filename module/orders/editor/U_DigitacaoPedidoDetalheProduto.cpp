/*
 * Builds the order item entry form in code: queries receive their SQL, tabs receive data-bound
 * controls at fixed positions, and events are routed to member handlers. The item row belongs to
 * the detail form's Q_Item_Pedido, reached through detalhe_, so edits made here change that shared
 * row directly. Construction runs in a fixed order, because controls must exist before they are
 * bound to a source and before handlers are attached. The small accessors at the end read and
 * write item and header fields by name; they differ in whether a missing order raises an exception
 * or just gives an empty value.
 */
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/editor/ProdutoSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"

using namespace produto;

// Null until an instance is assigned to it; the destructor resets it only while it still points at
// the form being destroyed.
TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto = nullptr;

namespace {

// Sets only the field name; the data source is filled in later by the loop in CriaControles. Both
// names go through fromLatin1, so they must stay plain ASCII. The height of 22 matches Botao,
// which lets an edit and its lookup button line up on the same y.
ui::TDBEdit* Edit(QWidget* pai, const char* nome, const char* campo, int x, int y, int w = 90) {
    auto* e = new ui::TDBEdit(pai, QString::fromLatin1(nome));
    e->SetDataField(QString::fromLatin1(campo));
    e->SetBounds(x, y, w, 22);
    e->SetColor(ui::clWindow);
    return e;
}

// Display text bound to a field. The component loop in CriaControles does not match this type, so
// each new text must also be added to one of the lists there or it has no data source.
ui::TDBText* Texto(QWidget* pai, const char* nome, const char* campo, int x, int y, int w = 200) {
    auto* t = new ui::TDBText(pai, QString::fromLatin1(nome));
    t->SetDataField(QString::fromLatin1(campo));
    t->SetBounds(x, y, w, 20);
    return t;
}

// The caption arrives as a QString, not a char pointer, so accented text such as "Comissão" does
// not pass through the Latin-1 conversion used for the name.
ui::TLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w = 110) {
    auto* l = new ui::TLabel(pai, QString::fromLatin1(nome), texto);
    l->SetBounds(x, y, w, 16);
    return l;
}

ui::TButton* Botao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w = 26) {
    auto* b = new ui::TButton(pai, QString::fromLatin1(nome), texto);
    b->SetBounds(x, y, w, 22);
    return b;
}

// With no bevel the panel is an invisible container whose purpose is to show or hide a group of
// controls together. Children use coordinates relative to the panel, not to the tab.
ui::TPanel* Painel(QWidget* pai, const char* nome, int x, int y, int w, int h) {
    auto* p = new ui::TPanel(pai, QString::fromLatin1(nome));
    p->SetBounds(x, y, w, h);
    p->SetBevelOuter(ui::bvNone);
    return p;
}

}  // namespace

// The detail form is both the parent and the source of the item row; the pointer is kept without
// taking ownership. A null detalhe is tolerated while binding, but Item() and Cabecalho() will
// then throw.
TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(TF_DigitacaoPedidoDetalhe* detalhe)
    : TF_DetailGrid5(detalhe, QStringLiteral("F_DigitacaoPedidoDetalheProduto")), detalhe_(detalhe) {
    SetCaption(QStringLiteral("Detalhe Itens"));
    resize(820, 600);
    // Order matters: LigaEventos dereferences the controls that CriaControles creates, and
    // FormCreate runs once both are finished.
    CriaConsultas();
    CriaControles();
    LigaEventos();
    FormCreate(this);
    // Copies the pointer, so it has to come after CriaControles has created the product edit.
    FirstTabField = Codigo_Produto;
    // These two steps run after the binding loop in CriaControles, so a data control created in
    // them is not picked up by that loop and needs its own SetDataSource.
    CriaCriterioExpedicao();
    CriaReservas();
}

TF_DigitacaoPedidoDetalheProduto::~TF_DigitacaoPedidoDetalheProduto() {
    // Runs first, while the members and the controls are still alive.
    FormDestroy(this);
    // The comparison keeps the destruction of one instance from clearing a global that already
    // refers to another.
    if (F_DigitacaoPedidoDetalheProduto == this) F_DigitacaoPedidoDetalheProduto = nullptr;
}

// ------------------------------------------------------------------ controls

void TF_DigitacaoPedidoDetalheProduto::CriaControles() {
    // Creates the tabs, fills them, then binds everything in one pass at the end. Binding must
    // stay last, since the lists below read member pointers that CriaGeral and CriaFaturamento
    // assign.
    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    TabSheet1 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Geral"));
    TabSheet2 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Critério Expedição"));
    TabSheet3 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("Critério Faturamento"));
    TabSheet4 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("Observação"));
    tabExportacao = new ui::TTabSheet(PageControl1, QStringLiteral("tabExportacao"), QStringLiteral("Exportação"));
    CriaGeral();
    CriaFaturamento();
    DBMemo1 = new ui::TDBMemo(TabSheet4, QStringLiteral("DBMemo1"));
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetAlign(ui::alClient);
    pnlBotoesExportacao = Painel(tabExportacao, "pnlBotoesExportacao", 4, 4, 780, 40);

    // Every data-aware control edits the detail's item row.
    db::TDataSource* ds = detalhe_ ? &detalhe_->DSQ_Item_Pedido : nullptr;
    // Only edits, memos and radio groups are matched, and all of them get the item row, whatever
    // source they had before. An edit meant for another data set must therefore be rebound after
    // this loop. When detalhe_ is null, ds is null and the controls are left unbound.
    for (int i = 0; i < ComponentCount(); ++i) {
        ui::TComponent* c = Components(i);
        if (auto* e = dynamic_cast<ui::TDBEdit*>(c)) e->SetDataSource(ds);
        else if (auto* m = dynamic_cast<ui::TDBMemo*>(c)) m->SetDataSource(ds);
        else if (auto* r = dynamic_cast<TDBRadioGroup*>(c)) r->SetDataSource(ds);
    }
    // Texts are bound by name because they do not share one source: these nine follow the item
    // row, while the six stock texts below follow two separate queries.
    for (ui::TDBText* t : {DBText1, DBText5, DBText12, DBText3, DBText4, DBText13, DBText6, DBText7, DBText8})
        t->SetDataSource(ds);
    // The stock figures come from the form's own queries, so they are bound even when there is no
    // detail form.
    for (ui::TDBText* t : {DBTextEstoqueCaixa, DBTextEstoquePeso, DBTextEstoqueUnidade}) t->SetDataSource(&DSQ_Estoque_venda);
    for (ui::TDBText* t : {DBTextCotaCaixa, DBTextCotaPeso, DBTextCotaUnidade}) t->SetDataSource(&DSQ_Disponibilidade);
    // The combo has two sources: this one holds the chosen key in the item row, while the list
    // source set in CriaGeral supplies the options.
    cmbTabelaPreco->SetDataSource(ds);
}

void TF_DigitacaoPedidoDetalheProduto::CriaGeral() {
    // Lays out the general tab with absolute coordinates and assigns the member pointers used
    // later for binding and events. Optional groups are created hidden, so code that needs one has
    // to show it explicitly.
    QWidget* p = TabSheet1;
    Rotulo(p, "lbProduto", QStringLiteral("Produto"), 8, 4);
    Codigo_Produto = Edit(p, "Codigo_Produto", "CODIGO_PRODUTO", 8, 20, 100);
    B_Produto = Botao(p, "B_Produto", QStringLiteral("..."), 110, 20);
    Codigo_Produto->LookupButton = B_Produto;
    DBText1 = Texto(p, "DBText1", "NOME", 140, 22, 420);

    pnlTabelaPreco = Painel(p, "pnlTabelaPreco", 570, 2, 230, 44);
    Rotulo(pnlTabelaPreco, "lbTabelaPreco", QStringLiteral("Tabela de Preço"), 4, 2);
    cmbTabelaPreco = new ui::TDBLookupComboBox(pnlTabelaPreco, QStringLiteral("cmbTabelaPreco"));
    cmbTabelaPreco->SetBounds(4, 18, 220, 22);
    // Data field and key field carry the same name but belong to different data sets: choosing a
    // row by its DESCRICAO puts that row's key into the item's column.
    cmbTabelaPreco->SetDataField(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    cmbTabelaPreco->SetListSource(&DSQ_TabelaPreco);
    cmbTabelaPreco->SetKeyField(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    cmbTabelaPreco->SetListField(QStringLiteral("DESCRICAO"));
    // Hiding the panel hides its children too, so showing the panel alone brings back both the
    // caption and the combo.
    pnlTabelaPreco->Hide();

    Rotulo(p, "lbQuantidade", QStringLiteral("Quantidade"), 8, 48);
    DBEdit2 = Edit(p, "DBEdit2", "QUANTIDADE", 8, 64, 100);
    dbRgTipoUnidadeMedida = new TDBRadioGroup(p, QStringLiteral("dbRgTipoUnidadeMedida"));
    dbRgTipoUnidadeMedida->SetItems({QStringLiteral("Unidade"), QStringLiteral("Quilos")});
    // Values runs parallel to the items by position: "Unidade" is stored as U and "Quilos" as P.
    // Reordering one list without the other would change the meaning of saved rows.
    dbRgTipoUnidadeMedida->Values = {QStringLiteral("U"), QStringLiteral("P")};
    dbRgTipoUnidadeMedida->SetColumns(2);
    dbRgTipoUnidadeMedida->SetDataField(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    dbRgTipoUnidadeMedida->SetBounds(114, 40, 170, 50);
    AdrockDBRadioGroup2 = new TDBRadioGroup(p, QStringLiteral("AdrockDBRadioGroup2"), QStringLiteral("Forma de Expedição"));
    AdrockDBRadioGroup2->SetItems({QStringLiteral("Leitor"), QStringLiteral("Manual")});
    // Same positional pairing as above: "Leitor" is stored as L and "Manual" as B, so the stored
    // letter does not follow the caption.
    AdrockDBRadioGroup2->Values = {QStringLiteral("L"), QStringLiteral("B")};
    AdrockDBRadioGroup2->SetColumns(2);
    AdrockDBRadioGroup2->SetDataField(QStringLiteral("MODO_EMBARQUE"));
    AdrockDBRadioGroup2->SetBounds(290, 40, 170, 50);
    DBText5 = Texto(p, "DBText5", "DESC_UNIDADE", 466, 66, 100);

    pnlRefaturamento = Painel(p, "pnlRefaturamento", 570, 48, 230, 44);
    Rotulo(pnlRefaturamento, "lbQtdeExpedido", QStringLiteral("Qtde. Expedida"), 4, 0);
    edtQtdeExpedido = Edit(pnlRefaturamento, "edtQtdeExpedido", "QUANTIDADE_EXPEDIDO", 4, 16, 100);
    pnlRefaturamento->Hide();

    pnlItemPedidoQtdeAuxiliar = Painel(p, "pnlItemPedidoQtdeAuxiliar", 4, 92, 300, 44);
    Rotulo(pnlItemPedidoQtdeAuxiliar, "lbQtdeAuxiliar", QStringLiteral("Qtde. Auxiliar"), 4, 0);
    DBEdit10 = Edit(pnlItemPedidoQtdeAuxiliar, "DBEdit10", "QUANTIDADE_AUXILIAR", 4, 16, 100);
    DBText12 = Texto(pnlItemPedidoQtdeAuxiliar, "DBText12", "DESC_UNIDADE_PRODUTO", 110, 18, 180);
    pnlItemPedidoQtdeAuxiliar->Hide();

    lbDescMedia = Rotulo(p, "lbDescMedia", QStringLiteral("Peso Médio :"), 310, 96, 110);
    lbMedia = Rotulo(p, "lbMedia", QStringLiteral("0,000"), 420, 96, 100);

    Rotulo(p, "lbUnitario", QStringLiteral("Unitário"), 8, 140);
    DBEdit3 = Edit(p, "DBEdit3", "VALOR_UNITARIO", 8, 156, 100);
    lb_descricao_preco = Rotulo(p, "lb_descricao_preco", QString(), 114, 158, 450);
    lbDesconto = Rotulo(p, "lbDesconto", QStringLiteral("Desconto"), 8, 174, 60);
    DBEdit5 = Edit(p, "DBEdit5", "DESCONTO", 70, 174, 60);
    lbDescontoPerc = Rotulo(p, "lbDescontoPerc", QStringLiteral("%"), 134, 178, 14);
    // These three sit directly on the tab without a panel, so they must be shown and hidden
    // together. The explicit list type is needed because labels and edits are different pointer
    // types.
    for (QWidget* w : std::initializer_list<QWidget*>{lbDesconto, DBEdit5, lbDescontoPerc}) w->hide();
    Label9 = Rotulo(p, "Label9", QStringLiteral("Comissão"), 8, 178, 60);
    DBEdit1 = Edit(p, "DBEdit1", "COMISSAO", 70, 174, 60);
    Label12 = Rotulo(p, "Label12", QStringLiteral("%"), 134, 178, 14);
    // The commission edit occupies exactly the same rectangle as the discount edit (x 70, y 174,
    // width 60), so the two groups are alternatives and should not be visible at once.
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, DBEdit1, Label12}) w->hide();

    Rotulo(p, "lbTotalItem", QStringLiteral("Total do Item"), 8, 226);
    DBText3 = Texto(p, "DBText3", "VALOR_TOTAL", 8, 242, 140);
    Rotulo(p, "lbTotalPedido", QStringLiteral("Total do Pedido"), 160, 226);
    DBText4 = Texto(p, "DBText4", "VALOR_TOTAL_GERAL_PEDIDO", 160, 242, 140);

    PnlItemPedidoCampanhaFIFO = Painel(p, "PnlItemPedidoCampanhaFIFO", 310, 216, 490, 44);
    Rotulo(PnlItemPedidoCampanhaFIFO, "lbCampanha", QStringLiteral("Campanha FIFO"), 4, 0);
    edtI_CamanhaFIFO = Edit(PnlItemPedidoCampanhaFIFO, "edtI_CamanhaFIFO", "ID_CAMPANHA_FIFO", 4, 16, 80);
    B_Campanha = Botao(PnlItemPedidoCampanhaFIFO, "B_Campanha", QStringLiteral("..."), 86, 16);
    edtI_CamanhaFIFO->LookupButton = B_Campanha;
    DBText13 = Texto(PnlItemPedidoCampanhaFIFO, "DBText13", "DESCRICAO_CAMPANHA", 116, 18, 360);

    pnlProdutoCliente = Painel(p, "pnlProdutoCliente", 4, 266, 500, 44);
    Rotulo(pnlProdutoCliente, "lbItemPedidoCliente", QStringLiteral("Item Pedido Cliente"), 4, 0, 130);
    edtItemPedidoCliente = Edit(pnlProdutoCliente, "edtItemPedidoCliente", "CODIGO_ITEM_PEDIDO_CLIENTE", 4, 16, 120);
    Rotulo(pnlProdutoCliente, "lbCodigoProdutoCliente", QStringLiteral("Código Produto Cliente"), 140, 0, 150);
    edtCodigoProdutoCliente = Edit(pnlProdutoCliente, "edtCodigoProdutoCliente", "CODIGO_PRODUTO_CLIENTE", 140, 16, 150);
    pnlProdutoCliente->Hide();

    // Builds one stock box. The pointer parameters are references to members, so the lambda
    // assigns the form's fields directly. Only the volume field varies between boxes; weight and
    // unit use the same column names in both queries.
    auto estoque = [p](ui::TGroupBox*& g, const char* nome, const QString& legenda, int x, ui::TDBText*& caixa,
                       const char* nCaixa, const char* fCaixa, ui::TDBText*& peso, const char* nPeso, ui::TDBText*& un,
                       const char* nUn, ui::TButton*& botao, const char* nBotao) {
        g = new ui::TGroupBox(p, QString::fromLatin1(nome), legenda);
        g->SetBounds(x, 316, 260, 90);
        // Derives a distinct label name from the box, for example gbEstoqueVirtualVolumes. The
        // temporary QByteArray lives until the call ends, and Rotulo converts the name to a
        // QString within it, so the pointer does not dangle.
        Rotulo(g, (QByteArray(nome) + "Volumes").constData(), QStringLiteral("Volumes"), 8, 18, 70);
        caixa = Texto(g, nCaixa, fCaixa, 84, 18, 100);
        Rotulo(g, (QByteArray(nome) + "Quantidade").constData(), QStringLiteral("Quantidade"), 8, 40, 70);
        peso = Texto(g, nPeso, "DISPONIVEL_PESO", 84, 40, 100);
        un = Texto(g, nUn, "UNIDADE_MEDIDA", 190, 40, 40);
        botao = Botao(g, nBotao, QStringLiteral("Atualizar"), 84, 62, 90);
    };
    // The boxes are 260 wide, so the first spans x 4 to 264 and the second starts at 270. This one
    // reads volumes from DISPONIVEL_CAIXA, the other from DISPONIVEL.
    estoque(gbEstoqueVirtual, "gbEstoqueVirtual", QStringLiteral("Estoque Comercial"), 4, DBTextEstoqueCaixa,
            "DBTextEstoqueCaixa", "DISPONIVEL_CAIXA", DBTextEstoquePeso, "DBTextEstoquePeso", DBTextEstoqueUnidade,
            "DBTextEstoqueUnidade", btnAtualizaEstoque, "btnAtualizaEstoque");
    estoque(gbEstoqueDisponibilidade, "gbEstoqueDisponibilidade", QStringLiteral("Estoque Vendas (Cota)"), 270,
            DBTextCotaCaixa, "DBTextCotaCaixa", "DISPONIVEL", DBTextCotaPeso, "DBTextCotaPeso", DBTextCotaUnidade,
            "DBTextCotaUnidade", SpeedButton1, "SpeedButton1");
}

void TF_DigitacaoPedidoDetalheProduto::CriaFaturamento() {
    // Fills the billing tab. Its product, unit, quantity and price use separate _FATURAMENTO or
    // _FAT columns of the same item row, so they can differ from the values on the general tab.
    QWidget* p = TabSheet3;
    Rotulo(p, "lbProdutoFaturamento", QStringLiteral("Produto"), 8, 4);
    DBEdit4 = Edit(p, "DBEdit4", "CODIGO_PRODUTO_FATURAMENTO", 8, 20, 100);
    b_DescFaturamento = Botao(p, "b_DescFaturamento", QStringLiteral("..."), 110, 20);
    DBEdit4->LookupButton = b_DescFaturamento;
    DBText6 = Texto(p, "DBText6", "NOME_PRODUTO_FATURAMENTO", 140, 22, 420);
    Rotulo(p, "lbUnidadeFaturamento", QStringLiteral("Unidade"), 8, 48);
    DBEdit6 = Edit(p, "DBEdit6", "UNIDADE_MEDIDA_FATURAMENTO", 8, 64, 60);
    // Unit codes are forced to upper case as they are typed, so kg is entered as KG.
    DBEdit6->CharCase = ui::ecUpperCase;
    btnUnidade = Botao(p, "btnUnidade", QStringLiteral("..."), 70, 64);
    DBEdit6->LookupButton = btnUnidade;
    DBText7 = Texto(p, "DBText7", "DESC_UNIDADE_MEDIDA_FAT", 100, 66, 300);
    Rotulo(p, "lbQuantidadeFaturamento", QStringLiteral("Quantidade"), 8, 92);
    DBEdit7 = Edit(p, "DBEdit7", "QUANTIDADE_FATURAMENTO", 8, 108, 100);
    Rotulo(p, "lbUnitarioFaturamento", QStringLiteral("Unitário"), 120, 92);
    DBEdit8 = Edit(p, "DBEdit8", "VALOR_UNITARIO_FATURAMENTO", 120, 108, 100);
    Rotulo(p, "lbTotalFaturamento", QStringLiteral("Total"), 232, 92);
    DBText8 = Texto(p, "DBText8", "VALOR_TOTAL_FATURAMENTO", 232, 110, 140);
}

void TF_DigitacaoPedidoDetalheProduto::CriaConsultas() {
    // Only prepares the queries; nothing is opened here. Q_Estoque_venda receives just its
    // AfterOpen handler, while the others get their SQL text at this point.
    Q_Estoque_venda.AfterOpen = [this](db::TDataSet* d) { Q_Estoque_vendaAfterOpen(d); };
    Q_Disponibilidade.SQL.SetText(kSqlDisponibilidade);
    Q_Disponibilidade.AfterOpen = [this](db::TDataSet* d) { Q_DisponibilidadeAfterOpen(d); };
    Q_Comissao.SQL.SetText(kSqlComissao);
    Q_Parametro_Funcionario.SQL.SetText(kSqlParametroFuncionario);
    Q_Verifica.SQL.SetText(kSqlVerifica);
    Q_Linha.SQL.SetText(kSqlLinha);
    Q_CodigoProdutoClienteAnterior.SQL.SetText(kSqlCodigoProdutoClienteAnterior);
    Q_PrecoItem.SQL.SetText(kSqlPrecoItem);
}

void TF_DigitacaoPedidoDetalheProduto::LigaEventos() {
    // Each lambda captures this and forwards to a member handler. The controls are dereferenced
    // without checks, so any control wired here must already have been created.
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnActivate = [this](ui::TObject* s) { FormActivate(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](ui::TObject* s, ui::TKeyChar& k) { FormKeyPress(s, k); };
    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    B_Grava->OnClick = [this](ui::TObject* s) { B_GravaClick(s); };
    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](ui::TObject* s) { Novo1Click(s); };
    Grava1->OnClick = [this](ui::TObject* s) { Grava1Click(s); };
    Codigo_Produto->OnEnter = [this](ui::TObject* s) { Codigo_ProdutoEnter(s); };
    Codigo_Produto->OnExit = [this](ui::TObject* s) { Codigo_ProdutoExit(s); };
    Codigo_Produto->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { Codigo_ProdutoKeyDown(s, k, sh); };
    B_Produto->OnClick = [this](ui::TObject* s) { B_ProdutoClick(s); };
    DBEdit3->OnExit = [this](ui::TObject* s) { DBEdit3Exit(s); };
    DBEdit5->OnExit = [this](ui::TObject* s) { DBEdit5Exit(s); };
    DBEdit5->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBEdit5KeyDown(s, k, sh); };
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    // The handler named for the list closing is attached to OnClick, so it runs on the combo's
    // click event.
    cmbTabelaPreco->OnClick = [this](ui::TObject* s) { cmbTabelaPrecoCloseUp(s); };
    cmbTabelaPreco->OnExit = [this](ui::TObject* s) { cmbTabelaPrecoExit(s); };
    b_DescFaturamento->OnClick = [this](ui::TObject* s) { b_DescFaturamentoClick(s); };
    DBEdit4->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBEdit4KeyDown(s, k, sh); };
    DBEdit4->OnExit = [this](ui::TObject* s) { DBEdit4Exit(s); };
    btnUnidade->OnClick = [this](ui::TObject* s) { btnUnidadeClick(s); };
    DBEdit6->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBEdit6KeyDown(s, k, sh); };
    DBEdit6->OnExit = [this](ui::TObject* s) { DBEdit6Exit(s); };
    DBEdit7->OnExit = [this](ui::TObject* s) { DBEdit7Exit(s); };
    DBEdit8->OnExit = [this](ui::TObject* s) { DBEdit8Exit(s); };
    // The three quantity edits share one pair of handlers; the sender argument is what tells them
    // apart.
    for (ui::TDBEdit* e : {DBEdit2, edtQtdeExpedido, DBEdit10}) {
        e->OnEnter = [this](ui::TObject* s) { DBEdit2Enter(s); };
        e->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
    }
    // Both radio groups attach their Click handlers to OnChange, so what triggers them is a change
    // of value.
    dbRgTipoUnidadeMedida->OnChange = [this](ui::TObject* s) { dbRgTipoUnidadeMedidaClick(s); };
    dbRgTipoUnidadeMedida->OnExit = [this](ui::TObject* s) { dbRgTipoUnidadeMedidaExit(s); };
    AdrockDBRadioGroup2->OnChange = [this](ui::TObject* s) { AdrockDBRadioGroup2Click(s); };
    btnAtualizaEstoque->OnClick = [this](ui::TObject* s) { btnAtualizaEstoqueClick(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    B_Campanha->OnClick = [this](ui::TObject* s) { B_CampanhaClick(s); };
    edtI_CamanhaFIFO->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { edtI_CamanhaFIFOKeyDown(s, k, sh); };
    edtI_CamanhaFIFO->OnExit = [this](ui::TObject* s) { edtI_CamanhaFIFOExit(s); };
}

// ------------------------------------------------------------------ helpers

TF_DigitacaoPedido* TF_DigitacaoPedidoDetalheProduto::Lista() const {
    // Prefers the list form that is the parent of this detail, and falls back to the global one
    // when there is no detail or its parent is of another type. The result can still be null, so
    // callers must check it.
    if (detalhe_)
        if (auto* l = dynamic_cast<TF_DigitacaoPedido*>(detalhe_->parentWidget())) return l;
    return F_DigitacaoPedido;
}

db::TQuery& TF_DigitacaoPedidoDetalheProduto::Item() const {
    // Throws instead of returning a null, so callers can use the reference directly. It does not
    // check that the query is open. The reference is writable even though the method is const,
    // because the query belongs to the detail form.
    if (!detalhe_) throw base::Exception(QStringLiteral("Nenhum pedido aberto no detalhe."));
    return detalhe_->Q_Item_Pedido;
}

db::TQuery& TF_DigitacaoPedidoDetalheProduto::Cabecalho() const {
    // Stricter than CampoCabecalho: a missing detail form or main table raises an exception here,
    // whereas that method returns an empty value.
    if (!detalhe_ || !detalhe_->MainTable) throw base::Exception(QStringLiteral("Nenhum pedido aberto no detalhe."));
    return *detalhe_->MainTable;
}

base::Variant TF_DigitacaoPedidoDetalheProduto::CampoItem(const char* nome) const {
    // A closed query or an unknown column gives an empty Variant, but a missing detail form still
    // throws through Item().
    db::TQuery& q = Item();
    if (!q.Active()) return base::Variant();
    db::TField* f = q.FindField(nome);
    return f ? f->Value() : base::Variant();
}

base::Variant TF_DigitacaoPedidoDetalheProduto::CampoCabecalho(const char* nome) const {
    // Does not go through Cabecalho(), so it can be called with no order open: a missing form,
    // missing table, closed table or unknown column all give an empty Variant.
    if (!detalhe_ || !detalhe_->MainTable || !detalhe_->MainTable->Active()) return base::Variant();
    db::TField* f = detalhe_->MainTable->FindField(nome);
    return f ? f->Value() : base::Variant();
}

void TF_DigitacaoPedidoDetalheProduto::SetCampoItem(const char* nome, const base::Variant& valor) {
    // The field is looked up before the row enters edit mode, so a name that is not found leaves
    // the row's state untouched.
    db::TField* f = Item().FindField(nome);
    if (!f) return;  // a column the item row does not carry yet
    PoeItemEmEdicao();
    f->SetValue(valor);
}

bool TF_DigitacaoPedidoDetalheProduto::Inserindo() const {
    // Not the opposite of Alterando: both are false while the row is merely being browsed or when
    // there is no detail form.
    return detalhe_ && detalhe_->Q_Item_Pedido.State() == db::TDataSetState::dsInsert;
}

bool TF_DigitacaoPedidoDetalheProduto::Alterando() const {
    return detalhe_ && detalhe_->Q_Item_Pedido.State() == db::TDataSetState::dsEdit;
}

void TF_DigitacaoPedidoDetalheProduto::PoeItemEmEdicao() {
    db::TQuery& q = Item();
    // Acts only from dsBrowse, so a row already being inserted or edited keeps its state and
    // pending values. An empty data set is left alone because there is no row to edit.
    if (q.State() == db::TDataSetState::dsBrowse && !q.IsEmpty()) q.Edit();
}

QString TF_DigitacaoPedidoDetalheProduto::Origem() const {
    // With no list form the origin is an empty string, so callers need no null check of their own.
    const TF_DigitacaoPedido* l = Lista();
    return l ? l->origem : QString();
}

bool TF_DigitacaoPedidoDetalheProduto::SimplificadoManual() const {
    const TF_DigitacaoPedido* l = Lista();
    // A missing list form counts as false, meaning the simplified process is treated as off.
    return l && l->ProcessoSimplificadoExpedicaoManual;
}

// The company code is returned as a double. With no open order the conversion is applied to an
// empty Variant instead of raising an exception.
double TF_DigitacaoPedidoDetalheProduto::EmpresaCabecalho() const { return CampoCabecalho("CODIGO_EMPRESA").toFloat(); }
