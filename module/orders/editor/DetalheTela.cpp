// Building the order detail: the header panels, the pages, the side groups, the observation
// memos and the queries. Positions are free; names, captions and fields are the screen's.
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "platform/ui/DBGrid.h"

using namespace detalhe;

namespace {

// Binds by field name only; the data source is not set here, so the edit shows nothing until it
// gets one. The 90 default width is what CampoComBotao's spacing counts on.
ui::TDBEdit* Edit(QWidget* pai, const char* nome, const char* campo, int x, int y, int w = 90) {
    auto* e = new ui::TDBEdit(pai, QString::fromLatin1(nome));
    e->SetDataField(QString::fromLatin1(campo));
    e->SetBounds(x, y, w, 22);
    e->SetColor(ui::clWindow);
    return e;
}

// Like Edit, this sets the field name but no data source. It is 20 high against the edit's 22,
// which is why callers place it 2 lower to end on the same line.
ui::TDBText* Texto(QWidget* pai, const char* nome, const char* campo, int x, int y, int w = 200) {
    auto* t = new ui::TDBText(pai, QString::fromLatin1(nome));
    t->SetDataField(QString::fromLatin1(campo));
    t->SetBounds(x, y, w, 20);
    return t;
}

// Takes its name as a QString, unlike the other helpers, because CampoComBotao builds the name at
// run time.
ui::TLabel* Rotulo(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int w = 120) {
    auto* l = new ui::TLabel(pai, nome, texto);
    l->SetBounds(x, y, w, 16);
    return l;
}

// The default width of 26 suits the "..." lookup buttons; buttons with words pass their own width.
ui::TButton* Botao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w = 26) {
    auto* b = new ui::TButton(pai, QString::fromLatin1(nome), texto);
    b->SetBounds(x, y, w, 22);
    return b;
}

// A code edit with its lookup button and the name beside them, under a caption.
void CampoComBotao(QWidget* pai, ui::TDBEdit*& edit, ui::TButton*& botao, ui::TDBText*& texto, const char* nomeEdit,
           const char* campo, const char* nomeBotao, const char* nomeTexto, const char* campoTexto,
           const QString& legenda, int x, int y) {
    // The label's name derives from the edit's: DBEdit1 gets DBEdit1_Label. Edit names must
    // therefore stay distinct for the label names to be so too.
    Rotulo(pai, QString::fromLatin1(nomeEdit) + QStringLiteral("_Label"), legenda, x, y);
    edit = Edit(pai, nomeEdit, campo, x, y + 16);
    // The edit is 90 wide, so x + 92 leaves a gap of 2. The button ends at x + 118 and the name
    // starts at x + 122 and runs to x + 322. A group placed at 4 thus ends at 326, clear of a
    // neighbour at 350.
    botao = Botao(pai, nomeBotao, QStringLiteral("..."), x + 92, y + 16);
    // Top y + 18 and height 20 end at y + 38, level with the edit (y + 16 and 22). Any panel
    // holding such a group needs at least that height; the ones here have 44.
    texto = Texto(pai, nomeTexto, campoTexto, x + 122, y + 18, 200);
    // Ties the edit to its button, so it can be done only once both exist. Code that has the edit
    // can reach the lookup through it.
    edit->LookupButton = botao;
}

}  // namespace

// Builds the header from top to bottom: a line of read-only texts, then rows of code edits at 42,
// 88, 134 and 180, 46 apart. Groups that sit in a panel of their own can be hidden or disabled as
// one; the others lie directly on the header. Only field names are set here, so the controls still
// need their data source.
void TF_DigitacaoPedidoDetalhe::CriaCabecalho() {
    Panel_Cabecalho = new ui::TPanel(this, QStringLiteral("Panel_Cabecalho"));
    Panel_Cabecalho->SetAlign(ui::alTop);
    // The last row starts at 180 and is 44 high, ending at 224; a further row would need a taller
    // panel.
    Panel_Cabecalho->SetHeight(230);
    QWidget* p = Panel_Cabecalho;
    Rotulo(p, QStringLiteral("lbPedido"), QStringLiteral("Pedido"), 8, 4, 60);
    DBText13 = Texto(p, "DBText13", "NUMERO_PEDIDO", 8, 20, 90);
    txtSituacaoPedido = Texto(p, "txtSituacaoPedido", "SITUACAO_PED", 104, 20, 130);
    // The situation is a coloured box, so its size must not follow the text. The bounds given on
    // creation are replaced below by a fixed 130 by 22.
    txtSituacaoPedido->AutoSize = false;
    txtSituacaoPedido->SetBounds(104, 18, 130, 22);
    txtSituacaoPedido->SetBold(true);
    txtSituacaoPedido->SetFontColor(ui::clWhite);
    txtSituacaoPedido->SetAlignment(ui::taCenter);
    // Starts in the colour of "Pendente" until the real situation is known. The result of
    // CorSituacao is dereferenced, so the name given must be one it has a colour for.
    txtSituacaoPedido->SetColor(*CorSituacao(QStringLiteral("Pendente")));
    Rotulo(p, QStringLiteral("lbRegiao"), QStringLiteral("Região de Venda"), 244, 4);
    DBText17 = Texto(p, "DBText17", "REGIAO_VENDA", 244, 20, 160);
    Rotulo(p, QStringLiteral("lbEmpresa"), QStringLiteral("Empresa"), 410, 4);
    DBText14 = Texto(p, "DBText14", "RAZAO_SOCIAL", 410, 20, 260);
    Rotulo(p, QStringLiteral("lbData"), QStringLiteral("Data"), 676, 4, 60);
    DBText15 = Texto(p, "DBText15", "DATA_EMISSAO", 676, 20, 90);
    Rotulo(p, QStringLiteral("lbCriacao"), QStringLiteral("Criação"), 772, 4, 60);
    dbCriacao = Texto(p, "dbCriacao", "CRIACAO", 772, 20, 150);

    Panel_AgenteCliente = new ui::TPanel(p, QStringLiteral("Panel_AgenteCliente"));
    // Coordinates inside are relative to the panel. The agent at 4 lands on 8 of the header and
    // the client at 350 on 354, in line with the groups at 8 and 354 in the rows below. Moving the
    // panel breaks that alignment.
    Panel_AgenteCliente->SetBounds(4, 42, 700, 44);
    Panel_AgenteCliente->SetBevelOuter(ui::bvNone);
    CampoComBotao(Panel_AgenteCliente, DBEdit1, b_representante, DBText16, "DBEdit1", "CODIGO_ENTIDADE_REPRESENTANTE",
          "b_representante", "DBText16", "NOME_FANTASIA_REPRESENTANTE", QStringLiteral("Agente"), 4, 0);
    CampoComBotao(Panel_AgenteCliente, DBEdit4, B_Cliente, DBText2, "DBEdit4", "CODIGO_ENTIDADE_CLIENTE", "B_Cliente",
          "DBText2", "NOME_CLIENTE", QStringLiteral("Cliente"), 350, 0);

    Panel_EquipeVenda = new ui::TPanel(p, QStringLiteral("Panel_EquipeVenda"));
    // Starts where the agent and client panel ends (4 + 700) and reaches 1034, the right edge
    // shared with the section and delivery date panels below it.
    Panel_EquipeVenda->SetBounds(704, 42, 330, 44);
    Panel_EquipeVenda->SetBevelOuter(ui::bvNone);
    CampoComBotao(Panel_EquipeVenda, dbEquipeVenda, b_EquipeVenda, DBText31, "dbEquipeVenda", "CODIGO_EQUIPE_VENDA",
          "b_EquipeVenda", "DBText31", "DESCRICAO_EQUIPE_VENDA", QStringLiteral("Equipe de Venda"), 4, 0);

    // Placed on the header itself, so 8 and 354 are used directly instead of a panel offset plus
    // 4.
    CampoComBotao(p, DBEdit3, B_Categoria, DBText1, "DBEdit3", "SEQUENCIAL_CATEGORIA_PEDIDO", "B_Categoria", "DBText1",
          "DESCRICAO_CATEGORIA", QStringLiteral("Categoria"), 8, 88);
    CampoComBotao(p, DBEdit5, B_TabelaPreco, DBText3, "DBEdit5", "NUMERO_TABELA", "B_TabelaPreco", "DBText3",
          "DESCRICAO_TABELA_PRECO", QStringLiteral("Tabela Preço"), 354, 88);
    Panel_Secao = new ui::TPanel(p, QStringLiteral("Panel_Secao"));
    // A panel of its own lets the section disappear with its label, button and name, leaving the
    // category and the price table in the same row untouched.
    Panel_Secao->SetBounds(704, 88, 330, 44);
    Panel_Secao->SetBevelOuter(ui::bvNone);
    CampoComBotao(Panel_Secao, DBEdit9, b_secao, DBText30, "DBEdit9", "ID_SECAO_COMERCIAL", "b_secao", "DBText30",
          "DESCRICAO_SECAO_COMERCIAL", QStringLiteral("Seção"), 4, 0);
    CampoComBotao(p, DBEdit6, B_CondicaoPagamento, DBText4, "DBEdit6", "CODIGO_CONDICAO_PAGAMENTO", "B_CondicaoPagamento",
          "DBText4", "DESCRICAO_CONDICAO_PAGAMENTO", QStringLiteral("Condição Pagamento"), 8, 134);
    CampoComBotao(p, DBEdit11, B_EspeciePagamento, DBText5, "DBEdit11", "ID_ESPECIE_COBRANCA", "B_EspeciePagamento", "DBText5",
          "DESCRICAO_ESPECIE_COBRANCA", QStringLiteral("Espécie Cobrança"), 354, 134);

    pnlNotaDevolucao = new ui::TPanel(p, QStringLiteral("pnlNotaDevolucao"));
    pnlNotaDevolucao->SetBounds(4, 180, 400, 44);
    pnlNotaDevolucao->SetBevelOuter(ui::bvNone);
    CampoComBotao(pnlNotaDevolucao, DBNotaDevolucao, b_nota_dev, DBtDev, "DBNotaDevolucao", "NOTA_DEVOLUCAO", "b_nota_dev",
          "DBtDev", "DESC_ENTRADA_DEV", QStringLiteral("Chave Nota Devolução"), 4, 0);
    // Starts hidden with all its controls; whoever needs the return note has to show the panel,
    // not the single edit.
    pnlNotaDevolucao->Hide();

    pnlDataEntrega = new ui::TPanel(p, QStringLiteral("pnlDataEntrega"));
    pnlDataEntrega->SetBounds(704, 134, 330, 44);
    pnlDataEntrega->SetBevelOuter(ui::bvNone);
    // The check box takes the place of a caption above the date. It is given no data field here,
    // so its state does not come from the order's row by itself.
    CheckBox1 = new ui::TCheckBox(pnlDataEntrega, QStringLiteral("CheckBox1"), QStringLiteral("Data Entrega"));
    CheckBox1->SetBounds(4, 0, 140, 18);
    AdrockDBDateTimeEdit1 = new ui::TDBDateEdit(pnlDataEntrega, QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA_ENTREGA"));
    AdrockDBDateTimeEdit1->SetBounds(4, 18, 120, 22);
}

// Creates the pages in the order their tabs appear, then the item grid's menu. Grids are handed
// the addresses of the screen's own data sources, so those members must outlive the grids. Several
// parts are built hidden and stay so until other code shows them.
void TF_DigitacaoPedidoDetalhe::CriaPaginas() {
    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetBounds(4, 280, 760, 300);

    // Products
    Tab_Produto = new ui::TTabSheet(PageControl1, QStringLiteral("Tab_Produto"), QStringLiteral("&Produtos"));
    gbQtdeNegociadaMixProduto = new ui::TGroupBox(Tab_Produto, QStringLiteral("gbQtdeNegociadaMixProduto"),
                                                  QStringLiteral("Quantidade Negociada Por Pedido (Mix de Produtos)"));
    gbQtdeNegociadaMixProduto->SetBounds(4, 4, 420, 48);
    // Leaving this edit runs the recalculation of the remaining quantity, which the text beside it
    // shows from RESTANTE_MIX_PRODUTO.
    edtQuantidadePrevista = Edit(gbQtdeNegociadaMixProduto, "edtQuantidadePrevista", "QUANTIDADE_PREVISTA", 8, 20);
    DBText_Restante = Texto(gbQtdeNegociadaMixProduto, "DBText_Restante", "RESTANTE_MIX_PRODUTO", 104, 22, 90);
    // Its handler checks Enabled itself, so disabling the button also stops a direct call of the
    // handler.
    btnCalcular = Botao(gbQtdeNegociadaMixProduto, "btnCalcular", QStringLiteral("&Calcular"), 200, 20, 80);
    // Hidden at first because the quantities in it count only when the list works with a
    // negotiated mix quantity; without that option the forecast's exit handler does nothing.
    gbQtdeNegociadaMixProduto->Hide();
    ckbDistribuicaoRede = new ui::TCheckBox(Tab_Produto, QStringLiteral("ckbDistribuicaoRede"),
                                            QStringLiteral("Distribuição Rede"));
    ckbDistribuicaoRede->SetBounds(440, 24, 150, 18);
    Panel2 = new ui::TPanel(Tab_Produto, QStringLiteral("Panel2"));
    Panel2->SetBounds(4, 56, 740, 30);
    // Also pressed from code: leaving the forecast of a new order clicks it once the header checks
    // have passed. The buttons are 70 wide and placed 74 apart, from 4 to 374.
    B_Adiciona = Botao(Panel2, "B_Adiciona", QStringLiteral("Inclui"), 4, 4, 70);
    B_Adiciona->SetHint(QStringLiteral("Inclui Itens Pedido"));
    B_Altera = Botao(Panel2, "B_Altera", QStringLiteral("Altera"), 78, 4, 70);
    B_Altera->SetHint(QStringLiteral("Altera Itens Pedido"));
    B_Exclui = Botao(Panel2, "B_Exclui", QStringLiteral("Exclui"), 152, 4, 70);
    B_Exclui->SetHint(QStringLiteral("Exclui Itens Pedido"));
    btnListaCortesProdutos = Botao(Panel2, "btnListaCortesProdutos", QStringLiteral("Cortes"), 226, 4, 70);
    btnListaCortesProdutos->SetHint(QStringLiteral("Lista de Cortes de Produtos"));
    btnCortarProdutoPedido = Botao(Panel2, "btnCortarProdutoPedido", QStringLiteral("Cortar"), 300, 4, 70);
    btnCortarProdutoPedido->SetHint(QStringLiteral("Cortar Produto do Pedido"));
    btnLiberarPrecoVenda = Botao(Panel2, "btnLiberarPrecoVenda", QStringLiteral("Liberar Preço"), 374, 4, 100);
    btnLiberarPrecoVenda->SetHint(QStringLiteral("Liberar Preço de Venda"));
    cxGridItens = new ui::TDBGrid(Tab_Produto, QStringLiteral("cxGridItens"));
    cxGridItens->SetBounds(4, 90, 740, 150);
    cxGridItens->SetDataSource(&DSQ_Item_Pedido);
    // Cells cannot be typed into. The minimum price still gets in, because
    // AtualizaPrecoMinimoItens supplies it from code.
    cxGridItens->SetReadOnly(true);
    cxGridItens->AddColumn(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"), 70);
    cxGridItens->AddColumn(QStringLiteral("NOME"), QStringLiteral("Descrição"), 200);
    cxGridItens->AddColumn(QStringLiteral("DATA_VALIDADE"), QStringLiteral("Validade"), 80);
    // AddColumn returns the new column, so a single property can be set on the spot. Hiding this
    // one does not affect pricing, which reads QUANTIDADE_ITEM_FATOR from the item query and not
    // from the grid.
    cxGridItens->AddColumn(QStringLiteral("QUANTIDADE_ITEM_FATOR"), QStringLiteral("Nº Itens"), 60)->Visible = false;
    cxGridItens->AddColumn(QStringLiteral("QUANTIDADE_ITEM"), QStringLiteral("Quantidade"), 70);
    cxGridItens->AddColumn(QStringLiteral("PESO_ITEM"), QStringLiteral("Peso"), 70);
    cxGridItens->AddColumn(QStringLiteral("TIPO_UNIDADE_MEDIDA"), QStringLiteral("Und"), 40);
    // Unit prices show four decimals where totals show two, so 12.5 reads with four places here
    // and two in the total column.
    cxGridItens->AddColumn(QStringLiteral("VALOR_UNITARIO"), QStringLiteral("Unitário"), 80)->DisplayFormat =
        QStringLiteral("###,##0.0000");
    // The field name is the key AtualizaPrecoMinimoItens uses to supply the values; rename it in
    // both places or the cells stay unfilled. The column starts hidden and has to be made visible
    // to be of use.
    cxGridItens->AddColumn(QStringLiteral("PRECO_MINIMO"), QStringLiteral("Preço Mínimo"), 80)->Visible = false;
    // Kept in a variable because several properties follow. The footer sum has a format of its
    // own, set to match the cells.
    ui::TColumn* total = cxGridItens->AddColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Total"), 90);
    total->DisplayFormat = QStringLiteral("###,##0.00");
    total->Summary = ui::skSum;
    total->SummaryFormat = QStringLiteral("###,##0.00");
    cxGridItens->AddColumn(QStringLiteral("QUANTIDADE_ORIGINAL"), QStringLiteral("Qtde Original"), 70);
    // This and the two price table columns exist from the start but are hidden, so showing them
    // later needs only their Visible flag, not a rebuilt grid.
    cxGridItens->AddColumn(QStringLiteral("QUANTIDADE_EXPEDIDO"), QStringLiteral("Unidade"), 60)->Visible = false;
    cxGridItens->AddColumn(QStringLiteral("NUMERO_TABELA"), QStringLiteral("Código"), 60)->Visible = false;
    cxGridItens->AddColumn(QStringLiteral("DESCRICAO_TABELA"), QStringLiteral("Tabela de Preço"), 150)->Visible = false;
    gbAdicionaItensBO = new ui::TGroupBox(Tab_Produto, QStringLiteral("gbAdicionaItensBO"),
                                          QStringLiteral("Itens do Boletim de Ocorrência"));
    // The item grid above ends at 240 (90 + 150), so the group fits beneath it without
    // overlapping.
    gbAdicionaItensBO->SetBounds(4, 242, 740, 30);
    btnAdicionaItensBO = Botao(gbAdicionaItensBO, "btnAdicionaItensBO", QStringLiteral("Adicionar"), 8, 4, 90);
    // Hiding the group hides its button too; the menu built at the end of this method has its own
    // entries for occurrence bulletin items.
    gbAdicionaItensBO->Hide();

    // Discounts
    TabSheet1 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("&Descontos"));
    Rotulo(TabSheet1, QStringLiteral("lbDescontoPromocional"), QStringLiteral("Desconto Promocional"), 8, 8, 140);
    // The three discount edits stand 152 apart, each with its label 16 above it, and each writes
    // to a different field of the order.
    DBEdit_DescontoPromocional = Edit(TabSheet1, "DBEdit_DescontoPromocional", "DESCONTO_PROMOCIONAL", 8, 24);
    Rotulo(TabSheet1, QStringLiteral("lbDescontoEspecial"), QStringLiteral("Desconto Especial"), 160, 8, 140);
    DBEdit_DescontoEspecial = Edit(TabSheet1, "DBEdit_DescontoEspecial", "DESCONTO_ESPECIAL", 160, 24);
    Rotulo(TabSheet1, QStringLiteral("lbDescontoFinanceiro"), QStringLiteral("Desconto Financeiro"), 312, 8, 140);
    DBEdit_DescontoDuplicata = Edit(TabSheet1, "DBEdit_DescontoDuplicata", "DESCONTO_DUPLICATA", 312, 24);

    // Delivery
    Tab_LocalEntrega = new ui::TTabSheet(PageControl1, QStringLiteral("Tab_LocalEntrega"), QStringLiteral("&Entrega"));
    // The loading order has its own panel so that it can be hidden with its label without moving
    // the customer's order number beside it.
    pnlOrdem = new ui::TPanel(Tab_LocalEntrega, QStringLiteral("pnlOrdem"));
    pnlOrdem->SetBounds(4, 4, 110, 44);
    pnlOrdem->SetBevelOuter(ui::bvNone);
    Rotulo(pnlOrdem, QStringLiteral("lbOrdem"), QStringLiteral("Ordem"), 4, 0, 60);
    DBEdit10 = Edit(pnlOrdem, "DBEdit10", "ORDEM_CARREGAMENTO", 4, 16);
    Rotulo(Tab_LocalEntrega, QStringLiteral("lbPedidoCliente"), QStringLiteral("Pedido Cliente"), 120, 4);
    DBEdit12 = Edit(Tab_LocalEntrega, "DBEdit12", "PEDIDO_CLIENTE", 120, 20, 130);
    // Typing stops at 15 characters. Widening this means checking that PEDIDO_CLIENTE can hold
    // more.
    DBEdit12->SetMaxLength(15);
    Rotulo(Tab_LocalEntrega, QStringLiteral("lbFilialCliente"), QStringLiteral("Filial Cliente"), 256, 4);
    // The caption speaks of the client's branch, but the value is stored in OBS_CONT; search for
    // that field name when following it.
    DBEdit16 = Edit(Tab_LocalEntrega, "DBEdit16", "OBS_CONT", 256, 20, 130);
    // The reserved number and its series share a panel, so they are shown or hidden together.
    pnlNumeroReservado = new ui::TPanel(Tab_LocalEntrega, QStringLiteral("pnlNumeroReservado"));
    pnlNumeroReservado->SetBounds(392, 4, 240, 44);
    pnlNumeroReservado->SetBevelOuter(ui::bvNone);
    Rotulo(pnlNumeroReservado, QStringLiteral("lbNumeroReservado"), QStringLiteral("Número Nota  Fiscal"), 4, 0);
    DBEdit_NumeroReservado = Edit(pnlNumeroReservado, "DBEdit_NumeroReservado", "NUMERO_RESERVADO_NOTA", 4, 16);
    Rotulo(pnlNumeroReservado, QStringLiteral("lbSerieReservado"), QStringLiteral("Série"), 100, 0, 60);
    DBEdit_SerieReservado = Edit(pnlNumeroReservado, "DBEdit_SerieReservado", "SERIE_RESERVADO_NOTA", 100, 16, 50);
    // A second set of tabs inside the delivery page, which keeps the address and the redelivery
    // history apart.
    PgC_LocalEntrega = new ui::TPageControl(Tab_LocalEntrega, QStringLiteral("PgC_LocalEntrega"));
    PgC_LocalEntrega->SetBounds(4, 52, 740, 200);
    TbS_Local = new ui::TTabSheet(PgC_LocalEntrega, QStringLiteral("TbS_Local"), QStringLiteral("Local"));
    // Neither this box nor check_outro gets a data field here, so nothing in this method ties them
    // to the order or makes them exclude each other.
    check_enderecoprincipal =
        new ui::TCheckBox(TbS_Local, QStringLiteral("check_enderecoprincipal"), QStringLiteral("Endereço Principal"));
    check_enderecoprincipal->SetBounds(8, 8, 160, 18);
    check_outro = new ui::TCheckBox(TbS_Local, QStringLiteral("check_outro"), QStringLiteral("Outro"));
    check_outro->SetBounds(176, 8, 100, 18);
    // The five address labels start empty and are not bound to fields: code must assign their
    // text, and must clear it as well when an address no longer applies. Each spans almost the
    // full page so that long lines fit.
    lb_endereco_local_entrega = Rotulo(TbS_Local, QStringLiteral("lb_endereco_local_entrega"), QString(), 8, 32, 700);
    lb_bairro_local_entrega = Rotulo(TbS_Local, QStringLiteral("lb_bairro_local_entrega"), QString(), 8, 52, 700);
    lb_cidade_local_entrega = Rotulo(TbS_Local, QStringLiteral("lb_cidade_local_entrega"), QString(), 8, 72, 700);
    lb_cep_local_entrega = Rotulo(TbS_Local, QStringLiteral("lb_cep_local_entrega"), QString(), 8, 92, 700);
    lb_uf_local_entrega = Rotulo(TbS_Local, QStringLiteral("lb_uf_local_entrega"), QString(), 8, 112, 700);
    TbS_HistoricoReentrega = new ui::TTabSheet(PgC_LocalEntrega, QStringLiteral("TbS_HistoricoReentrega"),
                                               QStringLiteral("Histórico Reentrega"));
    cxGrid_HistoricoReentrega = new ui::TDBGrid(TbS_HistoricoReentrega, QStringLiteral("cxGrid_HistoricoReentrega"));
    cxGrid_HistoricoReentrega->SetBounds(4, 4, 720, 160);
    cxGrid_HistoricoReentrega->SetDataSource(&DS_HistoricoReentrega);
    cxGrid_HistoricoReentrega->SetReadOnly(true);
    // Column names must match the fields of the data set behind DS_HistoricoReentrega.
    cxGrid_HistoricoReentrega->AddColumn(QStringLiteral("ROMANEIO"), QStringLiteral("Romaneio"), 70);
    cxGrid_HistoricoReentrega->AddColumn(QStringLiteral("MOTIVO_OCORRENCIA"), QStringLiteral("Motivo"), 220);
    cxGrid_HistoricoReentrega->AddColumn(QStringLiteral("OBSERVACAO"), QStringLiteral("Observação"), 200);
    cxGrid_HistoricoReentrega->AddColumn(QStringLiteral("USUARIO"), QStringLiteral("Usuário"), 90);
    cxGrid_HistoricoReentrega->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 90);

    // Freight
    TabFretes = new ui::TTabSheet(PageControl1, QStringLiteral("TabFretes"), QStringLiteral("&Fretes"));
    // This label is kept in a member, unlike most captions, so later code can change or hide it
    // together with the edit.
    lblValorFrete = Rotulo(TabFretes, QStringLiteral("lblValorFrete"), QStringLiteral("Valor do Frete "), 8, 8);
    edtValorFrete = Edit(TabFretes, "edtValorFrete", "VALOR_FRETE", 8, 24);
    Rotulo(TabFretes, QStringLiteral("lbModalidadeFrete"), QStringLiteral("Modalidade Frete"), 120, 8);
    // Only placed here: neither its field nor its list of choices is set, so it stays empty until
    // both are supplied.
    dblkModalidadeFrete = new ui::TDBLookupComboBox(TabFretes, QStringLiteral("dblkModalidadeFrete"));
    dblkModalidadeFrete->SetBounds(120, 24, 260, 22);
    // Unbound as well; its state has to be set and read by code.
    chkCobrarFrete = new ui::TCheckBox(TabFretes, QStringLiteral("chkCobrarFrete"),
                                       QStringLiteral("Cobrar Frete do Cliente"));
    chkCobrarFrete->SetBounds(390, 26, 180, 18);

    // Export
    Tab_Exp = new ui::TTabSheet(PageControl1, QStringLiteral("Tab_Exp"), QStringLiteral("E&xportação"));
    Rotulo(Tab_Exp, QStringLiteral("lbPorto"), QStringLiteral("Porto Origem"), 8, 8);
    DBEdit_Porto = Edit(Tab_Exp, "DBEdit_Porto", "SEQUENCIAL_PORTO", 8, 24);
    // No member keeps this text, so later code can reach it only by searching for its name. The
    // same holds for the client's name on the remittance page.
    Texto(Tab_Exp, "DBText_Porto", "DESCRICAO_PORTO", 104, 26);

    // Remittance on another's account
    tabRemessaContaOrdem = new ui::TTabSheet(PageControl1, QStringLiteral("tabRemessaContaOrdem"),
                                             QStringLiteral("Remessa por Conta e Ordem"));
    Rotulo(tabRemessaContaOrdem, QStringLiteral("lbClienteRemessa"), QStringLiteral("Cliente Nota Remessa"), 8, 8, 160);
    DBEdit_ClienteRemessa = Edit(tabRemessaContaOrdem, "DBEdit_ClienteRemessa", "CODIGO_CLIENTE_REMESSA", 8, 24);
    Texto(tabRemessaContaOrdem, "DBText_ClienteRemessa", "RAZAO_CLIENTE_REMESSA", 104, 26, 300);
    Rotulo(tabRemessaContaOrdem, QStringLiteral("lbObservacaoRemessa"),
           QStringLiteral("Observação Dados Adic. Nota Remessa"), 8, 52, 300);
    // Edits the remittance note's remark, a field separate from the four observations built in
    // CriaObservacoes.
    DBMemo6 = new ui::TDBMemo(tabRemessaContaOrdem, QStringLiteral("DBMemo6"));
    DBMemo6->SetDataField(QStringLiteral("OBSERVACAO_NOTA_REMESSA"));
    DBMemo6->SetBounds(8, 70, 500, 100);

    // Store-chain distribution and commission
    tabDistribuicaoRede = new ui::TTabSheet(PageControl1, QStringLiteral("tabDistribuicaoRede"),
                                            QStringLiteral("Distribuição Rede"));
    cxGridDistribuicaoRede = new ui::TDBGrid(tabDistribuicaoRede, QStringLiteral("cxGridDistribuicaoRede"));
    cxGridDistribuicaoRede->SetBounds(4, 4, 740, 240);
    // No columns are added here, so they must come from elsewhere. Unlike the commission grid,
    // this one is not set read-only.
    cxGridDistribuicaoRede->SetDataSource(&DS_ItemDistribuicaoRede);
    tabComissao = new ui::TTabSheet(PageControl1, QStringLiteral("tabComissao"), QStringLiteral("Comissão"));
    cxGridComissao = new ui::TDBGrid(tabComissao, QStringLiteral("cxGridComissao"));
    cxGridComissao->SetBounds(4, 4, 740, 240);
    cxGridComissao->SetDataSource(&DS_ItemComissao);
    // The commission grid serves for viewing only, and its columns too are not defined here.
    cxGridComissao->SetReadOnly(true);

    PopupMenu5 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu5"));
    // The two arrays run in parallel: entry i of one is the name and entry i of the other the
    // text. A new item needs a place in both, the loop's bound of 9 raised, and the positions used
    // below checked again.
    const char* itens[] = {"Adiciona2", "Modifica2", "Exclui2", "N1", "ListaCortes1", "CortarProduto1", "N2",
                           "AdicionaItensBO1", "ExcluiItensBO1"};
    const char* textos[] = {"&Adiciona", "&Modifica", "&Exclui", "-", "Lista de Cortes de Produtos",
                            "Cortar Produto do Pedido", "-", "Adicionar Itens do Boletim", "Excluir Itens do Boletim"};
    // Names are plain ASCII, but the texts go through fromUtf8 so that accented letters would also
    // come out right. The text "-" makes a separator line.
    for (int i = 0; i < 9; ++i)
        new ui::TMenuItem(PopupMenu5, QString::fromLatin1(itens[i]), QString::fromUtf8(textos[i]));
    // Taken by position: 0 is Adiciona2 and 2 is Exclui2, with Modifica2 at 1 between them. An
    // item inserted ahead of them would silently shift both pointers to the wrong entries.
    Adiciona2 = PopupMenu5->Items(0);
    Exclui2 = PopupMenu5->Items(2);
    // Done last because it needs both the grid and the finished menu.
    cxGridItens->PopupMenu = PopupMenu5;
}

// Fills the column to the right of the pages. The pages end at 764 (4 + 760), the groups start at
// 770 and are 264 wide, so they finish at 1034, flush with the header's right-hand panels.
void TF_DigitacaoPedidoDetalhe::CriaGruposLaterais() {
    gbSituacaoCliente =
        new ui::TGroupBox(this, QStringLiteral("gbSituacaoCliente"), QStringLiteral("Situação do Cliente "));
    gbSituacaoCliente->SetBounds(770, 280, 264, 130);
    Label20 = Rotulo(gbSituacaoCliente, QStringLiteral("Label20"), QStringLiteral("Limite p/ Pedido"), 8, 20);
    B_SolicitaCredito = Botao(gbSituacaoCliente, "B_SolicitaCredito", QStringLiteral("Solicitar &Crédito"), 8, 96, 120);
    // Starts at 134, clear of the credit button, which ends at 128.
    btnAtualizaLimiteCredito = Botao(gbSituacaoCliente, "btnAtualizaLimiteCredito", QStringLiteral("Atualizar"), 134, 96, 90);
    gbConsultaSefaz =
        new ui::TGroupBox(this, QStringLiteral("gbConsultaSefaz"), QStringLiteral("Situação Cliente Sefaz"));
    // Placed 4 below the client's group, which ends at 410 (280 + 130). If that group grows, this
    // one has to move down by as much or they overlap.
    gbConsultaSefaz->SetBounds(770, 414, 264, 76);
    // Shows a prompt to consult until code replaces it with a result; the label is not bound to a
    // field.
    txtSituacaoConsultaSefaz = Rotulo(gbConsultaSefaz, QStringLiteral("txtSituacaoConsultaSefaz"),
                                      QStringLiteral("CONSULTAR SINTEGRA"), 8, 20, 240);
    btnHabilitaPedido = Botao(gbConsultaSefaz, "btnHabilitaPedido", QStringLiteral("&Habilitar Pedido"), 8, 44, 130);
    // part of the client's group, between its figures and its due dates (AjustaPainelCredito)
    pnlSituacaoPagamento =
        new ui::TPanel(gbSituacaoCliente, QStringLiteral("pnlSituacaoPagamento"), QStringLiteral("Situação Pagamento"));
    // Top 132 lies below the group's own height of 130, so the panel is out of sight until the
    // group is made taller. At 60 high it needs the group to be at least 192.
    pnlSituacaoPagamento->SetBounds(4, 132, 256, 60);
    // The text ends at 208 and the button starts at 220, so a longer description would run into it
    // if widened by more than 12.
    DBText_CartaoSituacao = Texto(pnlSituacaoPagamento, "DBText_CartaoSituacao", "DESCRICAO_CARTAO_SITUACAO", 8, 20, 200);
    btnSituacaoPagamento = Botao(pnlSituacaoPagamento, "btnSituacaoPagamento", QStringLiteral("..."), 220, 18);
    btnSituacaoPagamento->SetHint(QStringLiteral("Consultar Histórico das Transações de Pagamento"));
}

// Builds the four observation boxes side by side below the pages. The pages end at 580, so the
// panel starts at 584.
void TF_DigitacaoPedidoDetalhe::CriaObservacoes() {
    pnObervacao = new ui::TPanel(this, QStringLiteral("pnObervacao"));
    pnObervacao->SetBounds(4, 584, 1030, 150);
    pnObervacao->SetBevelOuter(ui::bvNone);
    // Takes the group and memo members by reference and fills them in, so one call creates a box,
    // its memo and the link to its field. Capturing this gives it the panel, which must therefore
    // exist before the first call.
    auto grupo = [this](ui::TGroupBox*& g, ui::TDBMemo*& m, const char* nome, const QString& legenda,
                        const char* memo, const char* campo) {
        g = new ui::TGroupBox(pnObervacao, QString::fromLatin1(nome), legenda);
        // All four dock to the left, so their order on screen follows the order of creation. No
        // width is set here.
        g->SetAlign(ui::alLeft);
        m = new ui::TDBMemo(g, QString::fromLatin1(memo));
        m->SetDataField(QString::fromLatin1(campo));
        // The memo fills its group, so resizing the group is enough to resize the text.
        m->SetAlign(ui::alClient);
    };
    // Memo numbers do not follow the screen's order: DBMemo5 comes first, then 1, 2 and 3. Go by
    // the field name, as it decides where a text is stored.
    grupo(gbObservacaoPedido, DBMemo5, "gbObservacaoPedido", QStringLiteral(" Observações do Pedido "), "DBMemo5",
          "OBSERVACAO_PEDIDO");
    // The shipping remark lives in plain OBSERVACAO, easily mistaken for the order's own
    // OBSERVACAO_PEDIDO.
    grupo(gbObservacaoExpedicao, DBMemo1, "gbObservacaoExpedicao", QStringLiteral(" Observações de Expedição "),
          "DBMemo1", "OBSERVACAO");
    grupo(gbObservacaoCorpoNota, DBMemo2, "gbObservacaoCorpoNota", QStringLiteral(" Observações do Corpo da Nota  "),
          "DBMemo2", "OBSERVACAO_CORPO_NOTA");
    // OBSERVACAO_NOTA is the invoicing remark; the text for the note's body is the separate
    // OBSERVACAO_CORPO_NOTA above.
    grupo(gbObservacaoFaturamento, DBMemo3, "gbObservacaoFaturamento", QStringLiteral(" Observações Faturamento"),
          "DBMemo3", "OBSERVACAO_NOTA");
}

// Gives the queries their statements and links but opens and executes none of them, so it needs no
// order to be loaded. It has to run before any of them is opened.
void TF_DigitacaoPedidoDetalhe::CriaConsultas() {
    Q_Item_Pedido.SQL.SetText(kSqlItemPedido);
    // Changes to items wait in memory until applied. That is what lets btnCalcularClick drop them
    // with CancelUpdates before it reprices the stored rows.
    Q_Item_Pedido.CachedUpdates = true;
    Q_Item_Pedido.UpdateObject = &UpdQ_Item_Pedido;
    // The update object holds one statement for each kind of change. Their parameters have to
    // match the fields of the item query, so a column renamed there must be followed in all three.
    UpdQ_Item_Pedido.InsertSQL.SetText(kSqlInsereItem);
    // This is the modify statement without the commission; kSqlAlteraItemComissao is the one that
    // writes it too.
    UpdQ_Item_Pedido.ModifySQL.SetText(kSqlAlteraItem);
    UpdQ_Item_Pedido.DeleteSQL.SetText(kSqlApagaItem);
    Q_Peso.SQL.SetText(kSqlPeso);
    // The format is applied after each opening, when the field is there to receive it. FindField
    // allows for a result without PESO_BRUTO. Weights show three decimals, so 2.5 reads with three
    // places.
    Q_Peso.AfterOpen = [this](db::TDataSet*) {
        if (db::TField* f = Q_Peso.FindField("PESO_BRUTO")) f->DisplayFormat = QStringLiteral("#,###,###,##0.000");
    };
    Q_Cliente.SQL.SetText(kSqlCliente);
    Q_EspecieCobranca.SQL.SetText(kSqlEspecieCobranca);
    Q_BuscaSituacao.SQL.SetText(kSqlBuscaSituacao);
    Q_HistoricoReentrega.SQL.SetText(kSqlHistoricoReentrega);
    Q_LocalEntrega.SQL.SetText(kSqlLocalEntrega);
    Q_ValidaBotaoSolicitaCredito.SQL.SetText(kSqlValidaBotaoSolicitaCredito);
    // Only the text is set; no order is touched until something executes the query.
    Q_ExcluirPedido.SQL.SetText(kSqlExcluirPedido);
    // The observations this screen edits when the list keeps none of its own.
    observacoesProprias_.SQL.SetText(kSqlObservacoes);
    // Only a modify statement is supplied, so through this object observations can be changed but
    // neither inserted nor deleted.
    observacoesProprias_.UpdateObject = &updObservacoesProprias_;
    updObservacoesProprias_.ModifySQL.SetText(kSqlAlteraObservacoes);
    // Both pointers refer to members of this screen, so they must not be deleted. Switch them
    // together: if only one moved to another source, the code using the query and the memos using
    // the data source would work on different rows.
    Q_Observacoes = &observacoesProprias_;
    DS_Observacoes = &dsObservacoesProprias_;
}
