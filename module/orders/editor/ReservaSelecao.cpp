/*
 * Builds the dialog from its description and runs the selection behind the grid. Seleciona binds
 * the product, opens the query and shows the form; a search closes the query, rebuilds its
 * statement and opens it again for the same product. Ticks are edits of the SELECIONADO field held
 * in the query's cache, whether they come from the grid or from the two buttons. After a
 * confirmation the derived dialog reads them with Marcados and Valor, writes its reservations and
 * ends with Fecha.
 */
#include "module/orders/editor/ReservaSelecao.h"

#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBGrid.h"

// The description is kept by reference, not copied, and is read again on each search and by
// MarcaTodos, so it must outlive the dialog. Its strings are char pointers: names are read as
// Latin-1, while captions are read as UTF-8 because they can carry accents.
TF_DigitacaoPedidoDetalheReservaSelecao::TF_DigitacaoPedidoDetalheReservaSelecao(TF_DigitacaoPedidoDetalheProduto* Editor,
                                                                                 const TDescricaoReserva& Descricao)
    : TF_DetailGrid5(Editor, QString::fromLatin1(Descricao.nome)), editor_(Editor), descricao_(Descricao) {
    SetCaption(QString::fromUtf8(Descricao.caption));
    resize(850, 480);

    pnlPesquisa = new ui::TPanel(this, QStringLiteral("pnlPesquisa"));
    pnlPesquisa->SetAlign(ui::alTop);
    pnlPesquisa->SetBevelOuter(ui::bvNone);
    pnlPesquisa->setFixedHeight(36);
    lbPesquisa = new ui::TLabel(pnlPesquisa, QStringLiteral("lbPesquisa"), QStringLiteral("Pesquisar"));
    lbPesquisa->SetBounds(8, 10, 60, 16);
    Word_Search = new ui::TEdit(pnlPesquisa, QStringLiteral("Word_Search"));
    Word_Search->SetBounds(70, 6, 160, 22);
    B_Pesquisa = new ui::TButton(pnlPesquisa, QStringLiteral("B_Pesquisa"), QString::fromUtf8(Descricao.pesquisa));
    B_Pesquisa->SetBounds(236, 6, 130, 24);
    b_SelecionarTodos = new ui::TButton(pnlPesquisa, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
    b_SelecionarTodos->SetBounds(380, 6, 130, 24);
    b_DesmarcarTodos = new ui::TButton(pnlPesquisa, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    b_DesmarcarTodos->SetBounds(516, 6, 130, 24);

    cxGridSelecao = new ui::TDBGrid(this, QStringLiteral("cxGridSelecao"));
    cxGridSelecao->SetAlign(ui::alClient);
    cxGridSelecao->ImmediatePost = true;
    ui::TColumn* tick = cxGridSelecao->AddColumn(QStringLiteral("SELECIONADO"), QStringLiteral(" "), 30);
    tick->CheckBox = true;
    tick->ValueChecked = QStringLiteral("1");
    tick->ValueUnchecked = QStringLiteral("0");
    // Only the tick column can be edited; the described columns are for reading.
    for (const TDescricaoReserva::Coluna& c : Descricao.colunas)
        cxGridSelecao->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.legenda), c.largura)->ReadOnly = true;
    cxGridSelecao->LayoutChanged();
    cxGridSelecao->SetDataSource(&DS_Selecao);

    Q_Selecao.Name = QStringLiteral("Q_Selecao");
    Q_Selecao.CachedUpdates = true;  // the ticks are never written

    OnKeyPress = [this](ui::TObject* s, ui::TKeyChar& k) { FormKeyPress(s, k); };
    B_Pesquisa->OnClick = [this](ui::TObject* s) { B_PesquisaClick(s); };
    Word_Search->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { Word_SearchKeyDown(s, k, sh); };
    b_SelecionarTodos->OnClick = [this](ui::TObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](ui::TObject* s) { b_DesmarcarTodosClick(s); };
    // Called directly, once the query and the widgets exist, because it fills in the statement and
    // changes the inherited buttons.
    FormCreate(this);
    FirstTabField = Word_Search;
}

TF_DigitacaoPedidoDetalheReservaSelecao::~TF_DigitacaoPedidoDetalheReservaSelecao() = default;

void TF_DigitacaoPedidoDetalheReservaSelecao::FormCreate(ui::TObject*) {
    // The part before the search condition is kept apart, so that each search starts from it and
    // conditions never pile up. The order is added only when the statement is put together, as it
    // has to follow the condition.
    SQL_Original = *descricao_.sql;
    Q_Selecao.SQL.SetText(SQL_Original + *descricao_.ordem);
    // A plain selection screen: nothing new to type, and saving reserves.
    B_Novo->hide();
    Novo1->setVisible(false);
    B_Grava->setText(QStringLiteral("&Reservar"));
}

// No Enter navigation here.
void TF_DigitacaoPedidoDetalheReservaSelecao::FormKeyPress(ui::TObject*, ui::TKeyChar&) {}

// The product is remembered because a later search has to bind it again. The query is closed
// first, so a dialog shown a second time reads the stock afresh and starts with no ticks.
ui::TModalResult TF_DigitacaoPedidoDetalheReservaSelecao::Seleciona(double Produto) {
    SequencialProduto = Produto;
    Q_Selecao.Close();
    Q_Selecao.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(SequencialProduto);
    Q_Selecao.Open();
    return ShowModal();
}

void TF_DigitacaoPedidoDetalheReservaSelecao::B_PesquisaClick(ui::TObject*) {
    const QString texto = Word_Search->Text().trimmed();
    Q_Selecao.Close();
    // An empty search leaves the condition out and brings back the full list. PESQUISA exists as a
    // parameter only when the condition is in the text, hence the same test before binding it
    // below. Opening again also drops the ticks made so far, since the statement selects
    // SELECIONADO as 0.
    Q_Selecao.SQL.SetText(SQL_Original + (texto.isEmpty() ? QString() : *descricao_.condicao) + *descricao_.ordem);
    // the typed text is a value, never part of the statement
    if (!texto.isEmpty()) Q_Selecao.ParamByName(QStringLiteral("PESQUISA"))->SetAsString(texto);
    Q_Selecao.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(SequencialProduto);
    Q_Selecao.Open();
}

void TF_DigitacaoPedidoDetalheReservaSelecao::Word_SearchKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key == ui::VK_RETURN) B_Pesquisa->Click();
}

void TF_DigitacaoPedidoDetalheReservaSelecao::b_SelecionarTodosClick(ui::TObject*) { MarcaTodos(1); }

void TF_DigitacaoPedidoDetalheReservaSelecao::b_DesmarcarTodosClick(ui::TObject*) { MarcaTodos(0); }

// Every row the grid shows (its own filters applied) is ticked or unticked in the query.
void TF_DigitacaoPedidoDetalheReservaSelecao::MarcaTodos(int Valor) {
    if (!Q_Selecao.Active() || Q_Selecao.IsEmpty()) return;
    const QString chave = QString::fromLatin1(descricao_.chave);
    std::vector<base::Variant> chaves;
    // The keys are gathered before anything is changed, because Locate and Post move the query
    // under the grid and the shown rows could shift during the walk. A key that is no longer found
    // is skipped.
    for (int row : cxGridSelecao->ShownRows()) chaves.push_back(cxGridSelecao->RowValue(row, chave));
    for (const base::Variant& k : chaves) {
        if (!Q_Selecao.Locate(chave, k)) continue;
        Q_Selecao.Edit();
        Q_Selecao.FieldByName("SELECIONADO")->SetAsInteger(Valor);
        Q_Selecao.Post();
    }
    Q_Selecao.First();
}

// Rows are read by number, without moving the query's cursor. The numbers hold only while the
// query stays open with the same rows, so use them with Valor before searching again. A closed
// query gives an empty list.
std::vector<int> TF_DigitacaoPedidoDetalheReservaSelecao::Marcados() const {
    std::vector<int> r;
    if (!Q_Selecao.Active()) return r;
    const int indice = Q_Selecao.FieldByName("SELECIONADO")->Index();
    for (int row = 1; row <= Q_Selecao.RecordCount(); ++row)
        if (Q_Selecao.RowValue(row, indice).toInt() == 1) r.push_back(row);
    return r;
}

base::Variant TF_DigitacaoPedidoDetalheReservaSelecao::Valor(int Row, const char* Campo) const {
    return Q_Selecao.RowValue(Row, Q_Selecao.FieldByName(Campo)->Index());
}

// Shown modally, the form ends by its result: mrOk is what Seleciona then returns. Close alone
// would not report a confirmation, so it serves only the non-modal case.
void TF_DigitacaoPedidoDetalheReservaSelecao::Fecha() {
    if (Modal())
        SetModalResult(ui::mrOk);
    else
        Close();
}
