/*
 * Runs a spreadsheet-like form that lists products for a chosen company, client, representative,
 * price table, payment condition and period, and records the prices released for them. Leaving a
 * header field turns the typed code into a key kept in a v_ member, and a client code cascades to
 * representative, table and condition. Opening Q_Produtos copies those keys into its parameters
 * and then sets what may be edited. Field change handlers fetch prices while a row is edited, and
 * posting validates the row and writes it with a separate statement, so pending rows are posted
 * before the list is reopened.
 */
#include "module/orders/editor/U_LiberacaoPrecoProduto.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/editor/LiberacaoMensagens.h"
#include "module/orders/editor/LiberacaoRegras.h"
#include "module/orders/editor/LiberacaoSql.h"
#include "module/orders/editor/U_LiberacaoPrecoDetalhe.h"
#include "module/orders/editor/U_LiberacaoPrecoProdutoPadrao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/db/Database.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/Application.h"
#include "platform/ui/Services.h"

#include <QItemSelectionModel>
#include <QTableView>

#include <cmath>
#include <memory>

using namespace liberacao;
using base::Variant;

namespace {

// Search operators passed as the last argument of Pesquisa: the product lookup uses this one, the
// four header lookups use kContendo.
constexpr int kIniciado = 1;
constexpr int kContendo = 3;

// Callers keep the returned pointer only for labels whose caption changes later, such as the names
// found beside the header fields. The height is fixed and the default width of 120 suits the short
// titles.
ui::TLabel* Rotulo(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int w = 120) {
    auto* l = new ui::TLabel(pai, nome, texto);
    l->SetBounds(x, y, w, 16);
    return l;
}

// The button is placed two pixels after its field: an edit at x 8 with width 80 ends at 88, so its
// button goes at 90.
ui::TSpeedButton* BotaoPesquisa(QWidget* pai, const char* nome, int x, int y) {
    auto* b = new ui::TSpeedButton(pai, QString::fromLatin1(nome), QStringLiteral("..."));
    b->SetBounds(x, y, 24, 22);
    return b;
}

}  // namespace

// Controls are built first, then the queries, then the handlers. FormCreate is called last, so the
// base's creation step runs with all of them in place.
TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_LiberacaoPrecoProduto")) {
    SetCaption(QStringLiteral("Planilha de Liberação"));
    resize(980, 600);

    PanelCabecalho = new ui::TPanel(this, QStringLiteral("PanelCabecalho"));
    PanelCabecalho->SetAlign(ui::alTop);
    PanelCabecalho->SetHeight(150);
    PanelCabecalho->SetBevelOuter(ui::bvNone);
    QWidget* p = PanelCabecalho;
    Rotulo(p, QStringLiteral("Label_Empresa"), QStringLiteral("Empresa"), 8, 4);
    dblEmpresa = new ui::TDBLookupComboBox(p, QStringLiteral("dblEmpresa"));
    dblEmpresa->SetBounds(8, 20, 360, 22);
    dblEmpresa->SetListSource(&DSEmpresa);
    dblEmpresa->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    dblEmpresa->SetListField(QStringLiteral("RAZAO_SOCIAL"));

    Rotulo(p, QStringLiteral("Label_Cliente"), QStringLiteral("Cliente"), 8, 46);
    NumEdit2 = new TNumEdit(p, QStringLiteral("NumEdit2"));
    NumEdit2->SetBounds(8, 62, 80, 22);
    SpeedButton8 = BotaoPesquisa(p, "SpeedButton8", 90, 62);
    // Label5, like Label2, Label6 and Label9 further down, starts blank and is filled with the
    // name or description once the code beside it is resolved.
    Label5 = Rotulo(p, QStringLiteral("Label5"), QString(), 118, 66, 250);
    Rotulo(p, QStringLiteral("Label_Representante"), QStringLiteral("Representante"), 380, 46);
    NumEdit1 = new TNumEdit(p, QStringLiteral("NumEdit1"));
    NumEdit1->SetBounds(380, 62, 80, 22);
    SpeedButton2 = BotaoPesquisa(p, "SpeedButton2", 462, 62);
    Label2 = Rotulo(p, QStringLiteral("Label2"), QString(), 490, 66, 250);
    Rotulo(p, QStringLiteral("Label_Tabela"), QStringLiteral("Tabela de Preço"), 8, 88);
    NumEdit3 = new ui::TEdit(p, QStringLiteral("NumEdit3"));
    NumEdit3->SetBounds(8, 104, 80, 22);
    SpeedButton3 = BotaoPesquisa(p, "SpeedButton3", 90, 104);
    Label6 = Rotulo(p, QStringLiteral("Label6"), QString(), 118, 108, 250);
    Rotulo(p, QStringLiteral("Label_Condicao"), QStringLiteral("Condição"), 380, 88);
    NumEdit4 = new ui::TEdit(p, QStringLiteral("NumEdit4"));
    NumEdit4->SetBounds(380, 104, 80, 22);
    SpeedButton4 = BotaoPesquisa(p, "SpeedButton4", 462, 104);
    Label9 = Rotulo(p, QStringLiteral("Label9"), QString(), 490, 108, 250);
    // Client and representative codes are whole numbers, so 1234 must show without decimals or a
    // thousands separator. Table and condition use plain text edits because their codes go to the
    // queries as strings.
    for (TNumEdit* n : {NumEdit2, NumEdit1}) {
        n->SetDecimals(0);
        n->SetShowSeparator(false);
    }
    NumEdit2->LookupButton = SpeedButton8;
    NumEdit1->LookupButton = SpeedButton2;
    NumEdit3->LookupButton = SpeedButton3;
    NumEdit4->LookupButton = SpeedButton4;
    CheckBox1 = new ui::TCheckBox(p, QStringLiteral("CheckBox1"), QStringLiteral("Rede"));
    CheckBox1->SetBounds(760, 20, 80, 22);
    Rotulo(p, QStringLiteral("Label_Periodo"), QStringLiteral("Período"), 760, 46);
    AdrockDateTimeEdit1 = new ui::TDateEdit(p, QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1->SetBounds(760, 62, 110, 22);
    AdrockDateTimeEdit2 = new ui::TDateEdit(p, QStringLiteral("AdrockDateTimeEdit2"));
    AdrockDateTimeEdit2->SetBounds(760, 88, 110, 22);
    b_execute = new ui::TButton(p, QStringLiteral("b_execute"), QStringLiteral("Execute"));
    b_execute->SetBounds(760, 116, 110, 26);
    // F9 runs the same handler as the button, so both post a pending row before reloading.
    Execute1 = new ui::TMenuItem(PopupMenu3, QStringLiteral("Execute1"), QStringLiteral("Execute"), ui::ShortCut(ui::VK_F9));

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alBottom);
    Panel1->SetHeight(24);
    Panel1->SetBevelOuter(ui::bvNone);
    Label_Panel1 = Rotulo(Panel1, QStringLiteral("Label_Panel1"), QString(), 8, 4, 900);

    auto* lateral = new ui::TPanel(this, QStringLiteral("PanelBotoes"));
    lateral->SetAlign(ui::alRight);
    lateral->SetWidth(140);
    lateral->SetBevelOuter(ui::bvNone);
    B_Adiciona = new ui::TButton(lateral, QStringLiteral("B_Adiciona"), QStringLiteral("&Incluir"));
    B_Adiciona->SetBounds(8, 8, 124, 26);
    B_Exclui = new ui::TButton(lateral, QStringLiteral("B_Exclui"), QStringLiteral("&Excluir"));
    B_Exclui->SetBounds(8, 40, 124, 26);
    // Stays off until a list is open and its current row is one that may be deleted;
    // Q_ProdutosAfterOpen and Q_ProdutosAfterScroll decide that.
    B_Exclui->SetEnabled(false);
    b_produtos = new ui::TButton(lateral, QStringLiteral("b_produtos"), QStringLiteral("Produtos Padrão"));
    b_produtos->SetBounds(8, 72, 124, 26);

    DTVProduto = new ui::TDBGrid(this, QStringLiteral("DTVProduto"));
    DTVProduto->SetAlign(ui::alClient);
    DTVProduto->SetDataSource(&DS_Produtos);
    // A second name for the same grid, not another control.
    cxGrid3 = DTVProduto;
    DTVProduto->AddColumn(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Código"), 70);
    // Description and table price are read-only because CarregaPrecoMinimo fills them from the
    // product code.
    DTVProduto->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 260)->ReadOnly = true;
    ui::TColumn* peso = DTVProduto->AddColumn(QStringLiteral("PESO_MINIMO_LIBERACAO"), QStringLiteral("Peso Mínimo"), 90);
    peso->DisplayFormat = QStringLiteral("###,##0.000");
    DTVProduto->AddColumn(QStringLiteral("PRECO_ANTERIOR"), QStringLiteral("Preço Tabela"), 90)->ReadOnly = true;
    DTVProduto->AddColumn(QStringLiteral("PRECO_LIBERADO"), QStringLiteral("Preço Liberado"), 90);
    ui::TColumn* venda = DTVProduto->AddColumn(QStringLiteral("VENDA_LIBERADA"), QStringLiteral("Forçar Venda Liberada"), 90);
    venda->CheckBox = true;
    ui::TColumn* altera = DTVProduto->AddColumn(QStringLiteral("ALTERA_COMISSAO"), QStringLiteral(" "), 30);
    altera->CheckBox = true;
    DTVProduto->AddColumn(QStringLiteral("COMISSAO"), QStringLiteral("Comissão"), 80);
    // Tints the columns the user is expected to fill in. QColor's lighter(190) multiplies the
    // brightness by 1.9, so the teal's 128 becomes about 243 and the cell shows a bright cyan. The
    // null check covers a call without a column.
    DTVProduto->OnGetCellStyle = [](const ui::TGridRow&, const ui::TColumn* c, QColor& fundo, QColor&) {
        if (!c) return;
        if (c->FieldName == QLatin1String("PRECO_LIBERADO") || c->FieldName == QLatin1String("PESO_MINIMO_LIBERACAO") ||
            c->FieldName == QLatin1String("VENDA_LIBERADA"))
            fundo = QColor(0, 128, 128).lighter(190);
        else if (c->FieldName == QLatin1String("ALTERA_COMISSAO") || c->FieldName == QLatin1String("COMISSAO"))
            fundo = QColor(255, 255, 200);
    };

    QEmpresa.Name = QStringLiteral("QEmpresa");
    QEmpresa.DatabaseName = kDataBase;
    QEmpresa.SQL.SetText(kSqlEmpresasPlanilha);
    Q_Produtos.Name = QStringLiteral("Q_Produtos");
    Q_Produtos.DatabaseName = kDataBase;
    Q_Produtos.SQL.SetText(kSqlProdutos);
    // The rows are edited in the cache only. The database is changed by Q_ProdutosBeforePost and
    // B_ExcluiClick, which run their own statements.
    Q_Produtos.CachedUpdates = true;
    // Rows are written by kSqlAtualiza as they are posted; the update object writes nothing.
    UPD_Produtos.InsertSQL.SetText(QStringLiteral("/* gravado pela planilha */"));
    UPD_Produtos.ModifySQL.SetText(QStringLiteral("/* gravado pela planilha */"));
    UPD_Produtos.DeleteSQL.SetText(QStringLiteral("/* gravado pela planilha */"));
    Q_Produtos.UpdateObject = &UPD_Produtos;
    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    Q_Parametros.DatabaseName = kDataBase;
    Q_Parametros.SQL.SetText(kSqlParametrosPlanilha);
    Q_Entidade.Name = QStringLiteral("Q_Entidade");
    Q_Entidade.DatabaseName = kDataBase;

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    SpeedButton8->OnClick = [this](ui::TObject* s) { SpeedButton8Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };
    NumEdit1->OnExit = [this](ui::TObject* s) { NumEdit1Exit(s); };
    NumEdit2->OnExit = [this](ui::TObject* s) { NumEdit2Exit(s); };
    NumEdit3->OnExit = [this](ui::TObject* s) { NumEdit3Exit(s); };
    NumEdit4->OnExit = [this](ui::TObject* s) { NumEdit4Exit(s); };
    b_execute->OnClick = [this](ui::TObject* s) { b_executeClick(s); };
    Execute1->OnClick = [this](ui::TObject* s) { b_executeClick(s); };
    b_produtos->OnClick = [this](ui::TObject* s) { b_produtosClick(s); };
    AdrockDateTimeEdit2->OnExit = [this](ui::TObject* s) { AdrockDateTimeEdit2Exit(s); };
    dblEmpresa->OnClick = [this](ui::TObject* s) { dblEmpresaClick(s); };
    CheckBox1->OnClick = [this](ui::TObject* s) { CheckBox1Click(s); };
    B_Adiciona->OnClick = [this](ui::TObject* s) { B_AdicionaClick(s); };
    B_Exclui->OnClick = [this](ui::TObject* s) { B_ExcluiClick(s); };
    DTVProduto->OnDblClick = [this](ui::TObject* s) { SpeedButton8Click(s); };
    DTVProduto->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DTVProdutoKeyDown(s, k, sh); };
    // A view has a selection model only once it has a model, hence the test. The signal also fires
    // when the current cell moves sideways within a row, which AfterScroll would not report.
    if (QItemSelectionModel* selecao = DTVProduto->View()->selectionModel())
        QObject::connect(selecao, &QItemSelectionModel::currentChanged, this, [this] { DTVProdutoFocusedItemChanged(); });
    // This is the one place where the parameters of Q_Produtos are set, so callers reload the list
    // with just Close and Open.
    Q_Produtos.BeforeOpen = [this](db::TDataSet* d) { Q_ProdutosBeforeOpen(d); };
    Q_Produtos.AfterOpen = [this](db::TDataSet* d) { Q_ProdutosAfterOpen(d); };
    Q_Produtos.AfterScroll = [this](db::TDataSet* d) { Q_ProdutosAfterScroll(d); };
    Q_Produtos.AfterInsert = [this](db::TDataSet* d) { Q_ProdutosAfterInsert(d); };
    Q_Produtos.AfterDelete = [this](db::TDataSet* d) { Q_ProdutosAfterDelete(d); };
    Q_Produtos.BeforePost = [this](db::TDataSet* d) { Q_ProdutosBeforePost(d); };
    FormCreate(this);
}

TF_LiberacaoPrecoProduto::~TF_LiberacaoPrecoProduto() = default;

// ------------------------------------------------------------------ helpers

double TF_LiberacaoPrecoProduto::Empresa() const {
    // With no company selected the key is Null and becomes 0, the value the rest of the form
    // treats as "all companies" and refuses to write for.
    const Variant k = dblEmpresa->KeyValue();
    return k.isNull() ? 0 : k.toFloat();
}

// The payment condition is left out because 0 is a valid state for it, as with tables priced by
// "UN". The company is not covered either, so code that writes also tests Empresa().
bool TF_LiberacaoPrecoProduto::Escolhidos() const {
    return v_codigo_representante != 0 && v_codigo_cliente != 0 && v_sequencial_tabela_preco != 0;
}

// Answers for the company that was selected at the last opening of the list, when
// Q_ProdutosBeforeOpen reloaded Q_Parametros. Before that it is false.
bool TF_LiberacaoPrecoProduto::ParametroAcordo() const {
    return Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
           Q_Parametros.FieldByName("LIBERAR_PRECO_ACORDO_QTDE_NEG")->AsFloat() == 1;
}

// Post runs Q_ProdutosBeforePost, which throws EAbort when it refuses the row. Callers rely on
// this: the exception stops them before they close the query, and the row stays on screen to be
// corrected.
void TF_LiberacaoPrecoProduto::PostaPendente() {
    if (Q_Produtos.Active() &&
        (Q_Produtos.State() == db::TDataSetState::dsEdit || Q_Produtos.State() == db::TDataSetState::dsInsert))
        Q_Produtos.Post();
}

// The weight column: editable without "Rede" when the company releases by the negotiated
// quantity, or for tables that vary by sold unit (then titled "Qtde Prevista").
void TF_LiberacaoPrecoProduto::AjustaColunaPeso() {
    ui::TColumn* peso = DTVProduto->ColumnByFieldName(QStringLiteral("PESO_MINIMO_LIBERACAO"));
    const bool acordo = ParametroAcordo();
    // For example, with "Rede" ticked and a variation of 0 the column is locked, while with "Rede"
    // ticked and a variation of 1 it stays open, because the quantity then decides the price.
    peso->ReadOnly = !((!CheckBox1->Checked() && acordo) || v_variacao_unidade_vendida != 0);
    if (v_variacao_unidade_vendida == 1) {
        // Sold units are shown whole, so 12 appears without decimals, while the weight format
        // below shows three of them.
        peso->Caption = QStringLiteral("Qtde Prevista");
        peso->DisplayFormat = QStringLiteral(",0");
    } else if (!CheckBox1->Checked() && acordo) {
        peso->Caption = QStringLiteral("Peso Mínimo");
        peso->DisplayFormat = QStringLiteral(",0.000");
    }
    DTVProduto->LayoutChanged();
}

// ------------------------------------------------------------------ opening and leaving

void TF_LiberacaoPrecoProduto::FormCreate(ui::TObject* Sender) { TF_Single_Form5::FormCreate(Sender); }

// Company and period must be set before Q_Produtos opens, since Q_ProdutosBeforeOpen reads them
// from the controls.
void TF_LiberacaoPrecoProduto::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    v_codigo_empresa = RetornaEmpresa().toFloat();
    // The whole part of a date-time is the day and the fraction is the time, so 45000.75 becomes
    // 45000 and both ends of the period start as today without a time.
    const double hoje = std::floor(DataHoraServidor());
    AdrockDateTimeEdit1->SetDate(hoje);
    AdrockDateTimeEdit2->SetDate(hoje);
    QEmpresa.Close();
    QEmpresa.Open();
    // The companies are loaded before the key is set, so that the combo has a row to match it
    // with.
    dblEmpresa->RefreshList();
    dblEmpresa->SetKeyValue(Variant::FromFloat(v_codigo_empresa));
    Q_Produtos.Close();
    Q_Produtos.Open();
    if (dblEmpresa->CanFocus()) dblEmpresa->SetFocus();
    // Opening the list can move the current cell and fill in the forced sale note, so it is
    // blanked at the end.
    Label_Panel1->SetCaption(QString());
}

// If the pending row is refused, the exception leaves this handler before the base closes the
// form, so the entry is not lost.
void TF_LiberacaoPrecoProduto::B_SairClick(ui::TObject* Sender) {
    PostaPendente();
    TF_Single_Form5::B_SairClick(Sender);
}

// ------------------------------------------------------------------ header entry

void TF_LiberacaoPrecoProduto::NumEdit1Exit(ui::TObject*) {
    // The key is cleared before anything is looked up. Each early return therefore leaves "no
    // representative", and Escolhidos() answers false.
    v_codigo_representante = 0;
    Label2->SetCaption(QString());
    if (NumEdit1->Text().trimmed().isEmpty()) return;
    Q_Entidade.Close();
    Q_Entidade.SQL.SetText(kSqlEntidadeRepresentante);
    // The user types the entity code. The CODIGO that comes back is a different number, and it is
    // the one used as representative key by the other queries.
    Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE"))->SetAsFloat(NumEdit1->Value());
    Q_Entidade.Open();
    // An unknown code is not reported: the label stays blank and the key stays 0.
    if (Q_Entidade.IsEmpty() || Q_Entidade.FieldByName("CODIGO")->IsNull()) return;
    if (Q_Entidade.FieldByName("ATIVA")->AsFloat() == 0) {
        Mostra(kMsgAgenteInativo);
        NumEdit1->SetText(QString());
        // The abort matters to callers too: when NumEdit2Exit filled in this representative, it
        // stops there and does not go on to suggest a table.
        throw base::EAbort();
    }
    v_codigo_representante = Q_Entidade.FieldByName("CODIGO")->AsFloat();
    Label2->SetCaption(Q_Entidade.FieldByName("FANTASIA")->AsString());
}

// Resolves the client and then fills in representative and table as if the user had typed them,
// calling each exit handler in turn. An abort in one of them ends the whole cascade.
void TF_LiberacaoPrecoProduto::NumEdit2Exit(ui::TObject*) {
    v_codigo_cliente = 0;
    Label5->SetCaption(QString());
    if (NumEdit2->Text().trimmed().isEmpty()) return;
    Q_Entidade.Close();
    Q_Entidade.SQL.SetText(kSqlEntidadeCliente);
    Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE"))->SetAsFloat(NumEdit2->Value());
    Q_Entidade.Open();
    if (!Q_Entidade.IsEmpty() && !Q_Entidade.FieldByName("CODIGO")->IsNull()) {
        // The inactive client is rejected before its key is stored, so v_codigo_cliente remains 0
        // and the grid cannot be written to.
        if (Q_Entidade.FieldByName("ATIVA")->AsFloat() == 0) {
            Mostra(kMsgClienteInativo);
            NumEdit2->SetText(QString());
            throw base::EAbort();
        }
        v_codigo_cliente = Q_Entidade.FieldByName("CODIGO")->AsFloat();
        Label5->SetCaption(Q_Entidade.FieldByName("FANTASIA")->AsString());
    }
    // the client's representative (the highest entity code among its own)
    auto r = NovaQuery();
    r->SQL.SetText(kSqlRepresentanteDoCliente);
    r->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(v_codigo_cliente);
    r->Open();
    if (r->FieldByName("CODIGO_ENTIDADE")->IsNull()) {
        Mostra(kMsgClienteSemRepresentante);
        throw base::EAbort();
    }
    // Setting the value from code does not leave the field, so the exit handler is called by hand.
    // It must run before the table query below, which needs the v_codigo_representante it sets.
    NumEdit1->SetValue(r->FieldByName("CODIGO_ENTIDADE")->AsFloat());
    NumEdit1Exit(NumEdit1);
    // the representative's first table in the company
    auto t = NovaQuery();
    t->SQL.SetText(kSqlPrimeiraTabelaRepresentante);
    t->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE"))->SetAsFloat(v_codigo_representante);
    t->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(Empresa());
    t->Open();
    // When the representative has no table in this company the text is emptied, which sends
    // NumEdit3Exit to its fallback, the client's first table.
    NumEdit3->SetText(t->IsEmpty() ? QString() : t->FieldByName("NUMERO_TABELA")->AsString());
    NumEdit3Exit(NumEdit3);
}

void TF_LiberacaoPrecoProduto::NumEdit3Exit(ui::TObject*) {
    // Until a table is found the key is 0, so a failed search cannot leave the previous table in
    // use.
    v_sequencial_tabela_preco = 0;
    double numero = 0;
    const QString texto = NumEdit3->Text().trimmed();
    auto q = NovaQuery();
    // The conversion only tests whether the text is a number. The query receives the text itself,
    // so "012" is searched as "012" and not as 12.
    if (base::TryStrToFloat(texto, numero)) {
        q->SQL.SetText(kSqlTabelaEmpresa);
        q->ParamByName(QStringLiteral("NUMERO_TABELA"))->SetAsString(texto);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(Empresa());
        q->Open();
    }
    // Text that is not a number leaves the query unopened, so Active is tested before IsEmpty.
    if (q->Active() && !q->IsEmpty()) {
        v_sequencial_tabela_preco = q->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat();
        Label6->SetCaption(q->FieldByName("DESCRICAO")->AsString());
        // Any value other than 0 makes the weight column editable and lets the typed quantity look
        // up the price; 1 also retitles the column as a quantity.
        v_variacao_unidade_vendida = q->FieldByName("VARIACAO_UNIDADE_VENDIDA")->AsFloat();
        // Tables priced by "UN" take no payment condition: the key goes to 0 and the field is
        // locked. The others unlock the field and suggest the client's first condition.
        if (q->FieldByName("TIPO_PRECO")->AsString() != QLatin1String("UN")) {
            NumEdit4->SetEnabled(true);
            SpeedButton4->SetEnabled(true);
            auto c = NovaQuery();
            c->SQL.SetText(kSqlPrimeiraCondicaoCliente);
            c->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(v_codigo_cliente);
            c->Open();
            NumEdit4->SetText(c->IsEmpty() ? QString() : c->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString());
            // An accepted condition also reloads the list. With a blank condition, or on the "UN"
            // branch, the list keeps its contents until something else reopens it, such as
            // Execute.
            NumEdit4Exit(NumEdit4);
        } else {
            NumEdit4->SetText(QString());
            v_sequencial_condicao_pagamento = 0;
            Label9->SetCaption(QString());
            NumEdit4->SetEnabled(false);
            SpeedButton4->SetEnabled(false);
        }
        return;
    }
    // no table of that number: the client's first table
    auto c = NovaQuery();
    c->SQL.SetText(kSqlPrimeiraTabelaCliente);
    c->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(v_codigo_cliente);
    c->Open();
    // Without any table the key stays 0, so the next opening of the list leaves the grid
    // read-only.
    if (c->IsEmpty()) {
        Label6->SetCaption(QString());
        return;
    }
    v_sequencial_tabela_preco = c->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat();
    v_variacao_unidade_vendida = c->FieldByName("VARIACAO_UNIDADE_VENDIDA")->AsFloat();
    NumEdit3->SetText(c->FieldByName("NUMERO_TABELA")->AsString());
    Label6->SetCaption(c->FieldByName("DESCRICAO")->AsString());
}

void TF_LiberacaoPrecoProduto::NumEdit4Exit(ui::TObject*) {
    v_sequencial_condicao_pagamento = 0;
    const QString texto = NumEdit4->Text().trimmed();
    // A blank condition is accepted as "none", with key 0, and is neither reported nor followed by
    // a reload.
    if (texto.isEmpty()) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlCondicaoPorCodigo);
    q->ParamByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->SetAsString(texto);
    q->Open();
    // An unknown code stays in the field so that it can be corrected, unlike a known one that is
    // not allowed, which is erased below.
    if (q->IsEmpty()) {
        ui::Application()->MessageBox(kTxtCondicaoNaoInformada, kTxtAtencao, ui::MB_OK | ui::MB_ICONWARNING);
        if (NumEdit4->CanFocus()) NumEdit4->SetFocus();
        throw base::EAbort();
    }
    v_sequencial_condicao_pagamento = q->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat();
    // Existing is not enough: the condition must also be allowed for this client with this table.
    // Both keys must therefore be resolved before this handler runs.
    if (CondicaoAdmitida(Variant::FromFloat(v_codigo_cliente), Variant::FromFloat(v_sequencial_tabela_preco),
                         Variant::FromFloat(v_sequencial_condicao_pagamento))) {
        Label9->SetCaption(q->FieldByName("DESCRICAO")->AsString());
        // Goes through the button, so the accepted condition takes the same path as a click: post
        // the pending row, then reopen.
        b_execute->Click();
        return;
    }
    Mostra(kMsgCondicaoNaoAdmitida);
    // The refused key was already stored for the test above. It is put back to 0 so that later
    // openings and posts do not use it.
    v_sequencial_condicao_pagamento = 0;
    NumEdit4->SetText(QString());
    Label9->SetCaption(QString());
    if (NumEdit4->CanFocus()) NumEdit4->SetFocus();
    throw base::EAbort();
}

void TF_LiberacaoPrecoProduto::b_executeClick(ui::TObject*) {
    // Must come before Close, which would drop a row still being edited.
    PostaPendente();
    Q_Produtos.Close();
    Q_Produtos.Open();
}

// Leaving the final date reloads the list. The initial date has no such handler, so changing it
// alone takes effect at the next opening.
void TF_LiberacaoPrecoProduto::AdrockDateTimeEdit2Exit(ui::TObject* Sender) { b_executeClick(Sender); }
void TF_LiberacaoPrecoProduto::dblEmpresaClick(ui::TObject* Sender) { b_executeClick(Sender); }

// Ticking the box does not reload the list. Besides this column, its state matters when a row is
// posted, where it is sent as REDE.
void TF_LiberacaoPrecoProduto::CheckBox1Click(ui::TObject*) {
    ui::TColumn* peso = DTVProduto->ColumnByFieldName(QStringLiteral("PESO_MINIMO_LIBERACAO"));
    peso->ReadOnly = CheckBox1->Checked() || !ParametroAcordo();
    DTVProduto->LayoutChanged();
}

// ------------------------------------------------------------------ lookups

void TF_LiberacaoPrecoProduto::SpeedButton2Click(ui::TObject*) {
    const Variant v = Pesquisa(this, kSqlPesquisaRepresentantesCliente.arg(qint64(v_codigo_cliente)), 1, 2, kContendo);
    // Null means the lookup was cancelled, and the field, key and label stay as they were.
    // Otherwise the chosen code goes through the exit handler, with the same checks as a typed
    // one.
    if (v.isNull()) return;
    NumEdit1->SetText(v.toString());
    NumEdit1Exit(NumEdit1);
}

void TF_LiberacaoPrecoProduto::SpeedButton8Click(ui::TObject*) {
    const Variant v = Pesquisa(this, kSqlPesquisaClientesComRepresentante, 1, 2, kContendo);
    if (v.isNull()) return;
    NumEdit2->SetText(v.toString());
    NumEdit2Exit(NumEdit2);
}

void TF_LiberacaoPrecoProduto::SpeedButton3Click(ui::TObject*) {
    // The keys are doubles and are cast before they enter the SQL text, because QString::arg
    // writes a large double in exponent form: 1234567 would come out as 1.23457e+06.
    const Variant v =
        Pesquisa(this, kSqlPesquisaTabelasEmpresa.arg(qint64(Empresa())).arg(qint64(v_codigo_representante)), 1, 1, kContendo);
    if (v.isNull()) return;
    NumEdit3->SetText(v.toString());
    NumEdit3Exit(NumEdit3);
}

void TF_LiberacaoPrecoProduto::SpeedButton4Click(ui::TObject*) {
    // The column order differs from the client lookup: here the value returned is in column 2 and
    // the search runs on column 1.
    const Variant v = Pesquisa(
        this, kSqlPesquisaCondicoes.arg(qint64(v_codigo_cliente)).arg(qint64(v_sequencial_tabela_preco)), 2, 1, kContendo);
    if (v.isNull()) return;
    NumEdit4->SetText(v.toString());
    NumEdit4Exit(NumEdit4);
}

void TF_LiberacaoPrecoProduto::DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(ui::TObject*) {
    const Variant v = Pesquisa(this, kSqlPesquisaProdutosNaoPadrao, 1, 2, kIniciado);
    if (v.isNull()) return;
    // A field can be changed only in edit or insert state. A row already being inserted is left in
    // that state.
    if (Q_Produtos.State() == db::TDataSetState::dsBrowse) Q_Produtos.Edit();
    Q_Produtos.FieldByName("CODIGO_PRODUTO")->SetValue(v);  // its validation loads the price
}

// ------------------------------------------------------------------ the grid

void TF_LiberacaoPrecoProduto::Q_ProdutosBeforeOpen(db::TDataSet*) {
    // Keys not chosen yet are sent as 0 rather than Null, so the SQL sees them as ordinary
    // numbers.
    const auto num = [this](const char* nome, double v) {
        Q_Produtos.ParamByName(QString::fromLatin1(nome))->SetAsFloat(v);
    };
    num("EMPRESA", Empresa());
    num("REPRESENTANTE", v_codigo_representante);
    num("CLIENTE", v_codigo_cliente);
    num("TABELA_PRECO", v_sequencial_tabela_preco);
    num("CONDICAO_PAGAMENTO", v_sequencial_condicao_pagamento);
    Q_Produtos.ParamByName(QStringLiteral("DATA_VENCIMENTO"))->SetAsDate(AdrockDateTimeEdit1->Date());
    Q_Produtos.ParamByName(QStringLiteral("DATA_VENCIMENTO_FINAL"))->SetAsDate(AdrockDateTimeEdit2->Date());
    // The company's parameters are reloaded together with the list, so AjustaColunaPeso, called
    // after opening, judges by the same company.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(Empresa());
    Q_Parametros.Open();
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen(db::TDataSet*) {
    // "<Todas>" lists the standard products only to look at: nothing is written for it.
    const bool todas = Empresa() == 0;
    // For example, company 0 gives a grid that can be browsed but not changed, company 5 without a
    // client gives a disabled grid, and company 5 with client, representative and table gives an
    // editable one.
    DTVProduto->SetReadOnly(todas || !Escolhidos());
    DTVProduto->SetEnabled(Escolhidos() || todas);
    B_Adiciona->SetEnabled(Escolhidos() && !todas);
    // Rows with PADRAO other than 0 are standard products and cannot be deleted from here. IsEmpty
    // is tested first because an empty list has no row to read it from.
    B_Exclui->SetEnabled(Escolhidos() && !todas && !Q_Produtos.IsEmpty() &&
                         Q_Produtos.FieldByName("PADRAO")->AsFloat() == 0);
    for (const char* c : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "COMISSAO"})
        Q_Produtos.FieldByName(QString::fromLatin1(c))->DisplayFormat = QStringLiteral(",0.00");
    Q_Produtos.FieldByName("PESO_MINIMO_LIBERACAO")->DisplayFormat = QStringLiteral(",0.000");
    // The change handlers are attached after opening, when the fields exist and the rows have been
    // read.
    Q_Produtos.FieldByName("CODIGO_PRODUTO")->OnChange = [this](db::TField* f) { DTVProdutoCODIGO_PRODUTOPropertiesValidate(f); };
    Q_Produtos.FieldByName("PESO_MINIMO_LIBERACAO")->OnChange = [this](db::TField* f) {
        DTVProdutoPESO_MINIMOPropertiesValidate(f);
    };
    AjustaColunaPeso();
}

// Repeats the delete rule for the row that just became current, since standard and added products
// are mixed in one list.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterScroll(db::TDataSet*) {
    if (!Q_Produtos.Active()) return;
    B_Exclui->SetEnabled(Escolhidos() && Empresa() != 0 && !Q_Produtos.IsEmpty() &&
                         Q_Produtos.FieldByName("PADRAO")->AsFloat() == 0);
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterInsert(db::TDataSet*) {
    // PADRAO 0 marks the new row as not standard, so it can be deleted later. The two check boxes
    // start unticked instead of Null.
    for (const char* c : {"PADRAO", "ALTERA_COMISSAO", "VENDA_LIBERADA"})
        Q_Produtos.FieldByName(QString::fromLatin1(c))->SetValue(Variant::FromInt(0));
}

// Nothing to do here: B_ExcluiClick deletes through its own statement and reopens the list.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterDelete(db::TDataSet*) {}

void TF_LiberacaoPrecoProduto::DTVProdutoCODIGO_PRODUTOPropertiesValidate(db::TField*) {
    // Without this test, CarregaPrecoMinimo would call itself again when it clears an unknown
    // product code.
    if (carregando_) return;
    CarregaPrecoMinimo();
}

// Replaces what the row knew about its product: finds the typed code with the current header keys
// and fills in description, product key and minimum price.
void TF_LiberacaoPrecoProduto::CarregaPrecoMinimo() {
    carregando_ = true;
    // Resets the flag however the method ends. An exception is a normal way out here: for an
    // unknown product, the Post below reaches Q_ProdutosBeforePost, which cancels the row and
    // throws EAbort.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{carregando_};
    const QString codigo = Q_Produtos.FieldByName("CODIGO_PRODUTO")->AsString().trimmed();
    auto q = NovaQuery();
    q->SQL.SetText(kSqlPrecoMinimoProduto);
    q->ParamByName(QStringLiteral("TABELA_PRECO"))->SetAsFloat(v_sequencial_tabela_preco);
    q->ParamByName(QStringLiteral("EMPRESA"))->SetAsFloat(Empresa());
    q->ParamByName(QStringLiteral("CLIENTE"))->SetAsFloat(v_codigo_cliente);
    q->ParamByName(QStringLiteral("CONDICAO_PAGAMENTO"))->SetAsFloat(v_sequencial_condicao_pagamento);
    // Only the start of the period is used to find the price, not its end.
    q->ParamByName(QStringLiteral("DATA_VENCIMENTO"))->SetAsDate(AdrockDateTimeEdit1->Date());
    q->ParamByName(QStringLiteral("REPRESENTANTE"))->SetAsFloat(v_codigo_representante);
    q->ParamByName(QStringLiteral("CODIGO_PRODUTO"))->SetAsString(codigo);
    q->Open();
    if (q->IsEmpty()) {
        Mostra(kMsgProdutoNaoEncontrado);
        Q_Produtos.FieldByName("CODIGO_PRODUTO")->Clear();
        Q_Produtos.Post();  // without a code the post cancels the row
        return;
    }
    Q_Produtos.FieldByName("DESCRICAO")->SetValue(q->FieldByName("DESCRICAO")->Value());
    Q_Produtos.FieldByName("SEQUENCIAL_PRODUTO")->SetValue(q->FieldByName("SEQUENCIAL_PRODUTO")->Value());
    // The minimum price becomes the row's table price, the figure Q_ProdutosBeforePost later
    // compares with the released price.
    Q_Produtos.FieldByName("PRECO_ANTERIOR")->SetValue(q->FieldByName("PRECO_MINIMO")->Value());
    // Values typed for the previous product must not carry over: a row changed from a product
    // released at 9.50 starts again at 0, with no commission.
    for (const char* c : {"PRECO_LIBERADO", "COMISSAO", "ALTERA_COMISSAO"})
        Q_Produtos.FieldByName(QString::fromLatin1(c))->SetValue(Variant::FromInt(0));
}

// The typed quantity of a table that varies by sold unit takes that rung's price.
void TF_LiberacaoPrecoProduto::DTVProdutoPESO_MINIMOPropertiesValidate(db::TField* Sender) {
    // With a variation of 0 the quantity has no influence on the price, so nothing is looked up.
    if (carregando_ || v_variacao_unidade_vendida == 0) return;
    if (Q_Produtos.State() != db::TDataSetState::dsEdit && Q_Produtos.State() != db::TDataSetState::dsInsert) return;
    double quantidade = 0;
    // Blank or unreadable text counts as a quantity of 0.
    if (!base::TryStrToFloat(Sender->AsString(), quantidade)) quantidade = 0;
    const std::optional<TPrecoTabela> p =
        ConsultaPrecoTabela(Variant::FromFloat(v_sequencial_tabela_preco), Q_Produtos.FieldByName("SEQUENCIAL_PRODUTO")->Value(),
                            Variant::FromFloat(v_sequencial_condicao_pagamento), quantidade);
    // If the table has no price for this quantity, the row keeps its earlier price and the value
    // just typed.
    if (!p) return;
    // The handler writes to the very field whose change called it. The flag makes that nested call
    // return at once instead of looping.
    carregando_ = true;
    Q_Produtos.FieldByName("PRECO_ANTERIOR")->SetValue(Variant::FromFloat(p->preco));
    Q_Produtos.FieldByName("PESO_MINIMO_LIBERACAO")->SetValue(Variant::FromFloat(quantidade));
    carregando_ = false;
}

// F3 in the code column opens the product lookup; Tab or Enter in the commission of a row being
// inserted posts it and starts the next one.
void TF_LiberacaoPrecoProduto::DTVProdutoKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    ui::TColumn* coluna = DTVProduto->SelectedColumn();
    if (!coluna) return;
    if (Key == ui::VK_F3 && coluna->FieldName == QLatin1String("CODIGO_PRODUTO") && !DTVProduto->ReadOnly()) {
        // Zeroing the key marks it as handled, so the grid does not act on F3 as well.
        Key = 0;
        DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(DTVProduto);
    } else if ((Key == ui::VK_TAB || Key == ui::VK_RETURN) && coluna->FieldName == QLatin1String("COMISSAO") &&
               Q_Produtos.State() == db::TDataSetState::dsInsert) {
        // Done before Post, which may throw: if the row is refused, Tab or Enter is still consumed
        // and the cursor stays on the commission.
        Key = 0;
        Q_Produtos.Post();
        Q_Produtos.Append();
        // Column 0 is the product code, so the next row can be typed without touching the mouse.
        DTVProduto->SetSelectedIndex(0);
    }
}

// The note of the forced sale, only while its column is focused.
void TF_LiberacaoPrecoProduto::DTVProdutoFocusedItemChanged() {
    ui::TColumn* coluna = DTVProduto->SelectedColumn();
    Label_Panel1->SetCaption(coluna && coluna->FieldName == QLatin1String("VENDA_LIBERADA") ? kTxtForcarVendaLiberada : QString());
}

void TF_LiberacaoPrecoProduto::B_AdicionaClick(ui::TObject*) {
    // If the pending row is refused, the exception prevents a second row from being started.
    PostaPendente();
    Q_Produtos.Append();
    if (DTVProduto->CanFocus()) DTVProduto->SetFocus();
}

void TF_LiberacaoPrecoProduto::B_ExcluiClick(ui::TObject*) {
    // Repeats the rule that enables the button, so a standard product is not deleted even if the
    // handler is called in another way.
    if (Q_Produtos.IsEmpty() || Q_Produtos.FieldByName("PADRAO")->AsFloat() != 0) return;
    if (Mostra(kMsgExcluirRegistro) != ui::mrYes) return;
    if (Q_Produtos.State() == db::TDataSetState::dsInsert) Q_Produtos.Cancel();
    else if (Q_Produtos.State() == db::TDataSetState::dsEdit) Q_Produtos.Post();
    auto q = NovaQuery();
    q->SQL.SetText(kSqlExcluiProduto);
    q->ParamByName(QStringLiteral("EMPRESA"))->SetAsFloat(Empresa());
    q->ParamByName(QStringLiteral("CLIENTE"))->SetAsFloat(v_codigo_cliente);
    q->ParamByName(QStringLiteral("REPRESENTANTE"))->SetAsFloat(v_codigo_representante);
    q->ParamByName(QStringLiteral("TABELA_PRECO"))->SetAsFloat(v_sequencial_tabela_preco);
    q->ParamByName(QStringLiteral("CONDICAO_PAGAMENTO"))->SetAsFloat(v_sequencial_condicao_pagamento);
    q->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetValue(Q_Produtos.FieldByName("SEQUENCIAL_PRODUTO")->Value());
    // Both ends of the period go to the statement, so the deletion is bounded by the dates shown
    // in the header and by the header keys, not by a single release number.
    q->ParamByName(QStringLiteral("DATA_VENCIMENTO"))->SetAsDate(AdrockDateTimeEdit1->Date());
    q->ParamByName(QStringLiteral("DATA_VENCIMENTO_FINAL"))->SetAsDate(AdrockDateTimeEdit2->Date());
    {
        // The block ends the transaction before the list is read again. If ExecSQL throws, Commit
        // is not reached and the list is not reopened.
        db::TransactionScope transacao(*q->Database());
        q->ExecSQL();
        transacao.Commit();
    }
    // The deletion went around the data set, which still holds the row, so the list must be read
    // again.
    Q_Produtos.Close();
    Q_Produtos.Open();
}

void TF_LiberacaoPrecoProduto::b_produtosClick(ui::TObject*) {
    // The list is reopened after the dialog, so a row still being edited has to be written first.
    PostaPendente();
    auto padrao = std::make_unique<TF_LiberacaoPrecoProdutoPadrao>(this);
    padrao->ShowModal();
    // Destroys the dialog before the reload. The unique_ptr would also free it if ShowModal threw.
    padrao.reset();
    Q_Produtos.Close();
    Q_Produtos.Open();
}

// Posting a row writes it: every matching release of the period, or a new one, in one
// transaction; a refused row stays in edit.
void TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost(db::TDataSet* DataSet) {
    db::TQuery& q = Q_Produtos;
    // A row without a product code is dropped without a message, which is how an untouched new row
    // disappears. The abort then stops the Post itself.
    if (q.FieldByName("CODIGO_PRODUTO")->AsString().trimmed().isEmpty()) {
        DataSet->Cancel();
        throw base::EAbort();
    }
    // Last barrier for the states in which the grid is only for viewing: without a company or one
    // of the three required keys nothing is written.
    if (Empresa() == 0 || !Escolhidos()) throw base::EAbort();
    // Pairs each field with the title shown to the user, so that the refusal message can say which
    // value is wrong.
    const std::pair<const char*, const char*> valores[] = {{"PRECO_LIBERADO", "Preço Liberado"},
                                                           {"PESO_MINIMO_LIBERACAO", "Peso Mínimo"},
                                                           {"COMISSAO", "Comissão"}};
    for (const auto& [campo, nome] : valores)
        if (!ValorNaoNegativo(q.FieldByName(QString::fromLatin1(campo))->Value())) {
            Mostra(kMsgValorInvalido, QString::fromUtf8(nome));
            throw base::EAbort();
        }
    // A price of 0 means no price was released, so a commission has nothing to apply to: a row
    // with price 0, commission 2.5 and the flag at 1 is saved with both at 0.
    if (q.FieldByName("PRECO_LIBERADO")->AsFloat() == 0) {
        q.FieldByName("COMISSAO")->SetValue(Variant::FromInt(0));
        q.FieldByName("ALTERA_COMISSAO")->SetValue(Variant::FromInt(0));
    }
    // The condition was checked when entered, but client or table may have been changed since, so
    // the combination is tested again. Key 0 means no condition and passes.
    if (v_sequencial_condicao_pagamento != 0 &&
        !CondicaoAdmitida(Variant::FromFloat(v_codigo_cliente), Variant::FromFloat(v_sequencial_tabela_preco),
                          Variant::FromFloat(v_sequencial_condicao_pagamento))) {
        Mostra(kMsgCondicaoNaoAdmitida);
        throw base::EAbort();
    }
    int foraDaAlcada = 0;
    const double anterior = q.FieldByName("PRECO_ANTERIOR")->AsFloat();
    const double liberado = q.FieldByName("PRECO_LIBERADO")->AsFloat();
    // Compares to four decimals so that floating-point residue does not count as a discount:
    // 10.00004 against 10 gives 100000 on both sides and passes, while 10.0001 gives 100001 and is
    // checked. A release at or above the table price needs no range check.
    if (std::round(anterior * 10000) > std::round(liberado * 10000)) {
        // The permission is passed as a function rather than a value, so VerificaFaixas decides
        // whether it needs to ask for it.
        const TVerificacaoFaixa v = VerificaFaixas(LeFaixasUsuario(RetornaUsuario(), true), anterior, liberado,
                                                   [] { return PermiteForaDaFaixa(RetornaUsuario()); });
        if (v.resultado == TResultadoFaixa::Recusada) {
            ui::MessageDlg(v.mensagem, ui::mtWarning, ui::mbOK);
            throw base::EAbort();
        }
        // Being beyond the user's range does not block the row by itself: it is saved with
        // LIBERADO_PRECO_FORA_ALCADA at 1. Only the refused result above stops it.
        if (v.resultado == TResultadoFaixa::ForaDaAlcada) foraDaAlcada = 1;
    }
    auto a = NovaQuery();
    a->SQL.SetText(kSqlAtualiza);
    const auto num = [&](const char* nome, double v) { a->ParamByName(QString::fromLatin1(nome))->SetAsFloat(v); };
    const auto campo = [&](const char* nome) { a->ParamByName(QString::fromLatin1(nome))->SetValue(q.FieldByName(QString::fromLatin1(nome))->Value()); };
    // The number is drawn before it is known whether the statement adds a release or changes
    // existing ones, so numbers can go unused and gaps in the sequence are normal.
    num("ID_LIBERACAO_PRECO", ProximoSequencial(QStringLiteral("TORQA_VEN.SQ_LIBERACAO_PRECO")));
    num("CODIGO_EMPRESA", Empresa());
    num("CODIGO_CLIENTE", v_codigo_cliente);
    num("CODIGO_REPRESENTANTE", v_codigo_representante);
    num("SEQUENCIAL_TABELA_PRECO", v_sequencial_tabela_preco);
    num("SEQUENCIAL_CONDICAO_PAGAMENTO", v_sequencial_condicao_pagamento);
    // These names are both the row's fields and the statement's parameters, so a column added here
    // needs the same name in both.
    for (const char* c : {"SEQUENCIAL_PRODUTO", "PRECO_ANTERIOR", "PRECO_LIBERADO", "PESO_MINIMO_LIBERACAO", "COMISSAO",
                          "ALTERA_COMISSAO", "VENDA_LIBERADA"})
        campo(c);
    a->ParamByName(QStringLiteral("DATA_VENCIMENTO"))->SetAsDate(AdrockDateTimeEdit1->Date());
    a->ParamByName(QStringLiteral("DATA_VENCIMENTO_FINAL"))->SetAsDate(AdrockDateTimeEdit2->Date());
    num("REDE", CheckBox1->Checked() ? 1 : 0);
    num("LIBERADO_PRECO_FORA_ALCADA", foraDaAlcada);
    a->ParamByName(QStringLiteral("USUARIO"))->SetAsString(RetornaUsuario());
    // The transaction opens only after all checks and dialogs, so it is never held while the user
    // reads a message. If ExecSQL fails, the exception leaves before Commit and also stops the
    // Post, so the row on screen does not pass for saved.
    db::TransactionScope transacao(*a->Database());
    a->ExecSQL();
    transacao.Commit();
}
