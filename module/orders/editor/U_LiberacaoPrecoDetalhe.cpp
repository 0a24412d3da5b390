/*
 * Builds the editing form for one price release and fills in the row as codes are typed. The
 * controls are bound to the list's MainTable, and the code here reads and writes that same row
 * through Campo and Define, so the form holds no copy of it. Leaving a box turns its code into a
 * key and a description, and later steps need those keys: representative and client lead to a
 * price table, the table to a payment condition, and these with the product to the previous price.
 * The lookup buttons and the order's record write a field and then call the same exit handler, so
 * one path serves typing, searching and automatic filling. A refused value shows its message and
 * raises EAbort; nothing here posts the row.
 */
#include "module/orders/editor/U_LiberacaoPrecoDetalhe.h"

#include "module/framework/C_PesquisaGlobal5.h"
#include "module/framework/Rotinas.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/LiberacaoMensagens.h"
#include "module/orders/editor/LiberacaoRegras.h"
#include "module/orders/editor/LiberacaoSql.h"
#include "module/orders/editor/U_LiberacaoPreco.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <QPointer>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace liberacao;
using base::Variant;

namespace liberacao {

// Uses the application's search form when there is one, otherwise a temporary one owned by
// propria, which lives until Open has returned its result. Callers take a null result as nothing
// chosen and leave the row alone.
Variant Pesquisa(QWidget* dono, const QString& sql, int resultado, int coluna, int operador) {
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
    if (!p) {
        propria = std::make_unique<TF_PesquisaGlobal5>(dono);
        p = propria.get();
    }
    return p->Open(sql, resultado, coluna, operador, pgWordSearch);
}

}  // namespace liberacao

namespace {

// Operator codes handed on to the search form: the product lookup uses kIniciado, the other four
// lookups kContendo.
constexpr int kIniciado = 1;
constexpr int kContendo = 3;

// Component names are plain Latin-1, but field names are read as UTF-8 because several carry
// accents, such as "Número Tabela".
ui::TDBEdit* Edit(QWidget* pai, db::TDataSource* ds, const char* nome, const char* campo, int x, int y, int w = 90) {
    auto* e = new ui::TDBEdit(pai, QString::fromLatin1(nome));
    e->SetDataSource(ds);
    e->SetDataField(QString::fromUtf8(campo));
    e->SetBounds(x, y, w, 22);
    e->SetColor(ui::clWindow);
    return e;
}

ui::TDBText* Texto(QWidget* pai, db::TDataSource* ds, const char* nome, const char* campo, int x, int y, int w = 260) {
    auto* t = new ui::TDBText(pai, QString::fromLatin1(nome));
    t->SetDataSource(ds);
    t->SetDataField(QString::fromUtf8(campo));
    t->SetBounds(x, y, w, 20);
    return t;
}

ui::TLabel* Rotulo(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int w = 140) {
    auto* l = new ui::TLabel(pai, nome, texto);
    l->SetBounds(x, y, w, 16);
    return l;
}

// The field name is read as Latin-1 here, so pass only unaccented names, as the present callers
// do.
ui::TDBCheckBox* Marca(QWidget* pai, db::TDataSource* ds, const char* nome, const char* campo, const QString& texto, int x,
                       int y, int w = 200) {
    auto* c = new ui::TDBCheckBox(pai, QString::fromLatin1(nome), texto);
    c->SetDataSource(ds);
    c->SetDataField(QString::fromLatin1(campo));
    // The ticked state is stored as 1, which is the value the click handlers and the rest of the
    // form compare with.
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    c->SetBounds(x, y, w, 22);
    return c;
}

// Null and blank text count alike, so a box the user emptied or filled with spaces is treated as
// having no code.
bool Vazio(const Variant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

}  // namespace

// lista must be valid: its data source is taken at once and the pointer is kept, since the row,
// the parameters and the selected company are all read through it later.
TF_LiberacaoPrecoDetalhe::TF_LiberacaoPrecoDetalhe(TF_LiberacaoPreco* lista)
    : TF_DetailGrid5(lista, QStringLiteral("F_LiberacaoPrecoDetalhe")), lista_(lista) {
    SetCaption(QStringLiteral("Detalhes da Liberação de Preço"));
    resize(640, 520);
    db::TDataSource* ds = &lista->DS_MainTable;

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(236);
    Panel1->SetBevelOuter(ui::bvNone);
    QWidget* p = Panel1;
    // Lays out one lookup row and returns its three controls through the reference arguments. The
    // label sits at y, the edit and button 16 lower and the description 18 lower: y = 44 gives 44,
    // 60 and 62. Rows are 40 apart, so controls placed beside them by hand, such as the chain box
    // at 60 and the date at 180, must follow the same sums.
    const auto campo = [&](ui::TDBEdit*& e, ui::TButton*& b, ui::TDBText*& t, const char* nomeEdit, const char* c,
                           const char* nomeBotao, const char* nomeTexto, const char* campoTexto, const QString& legenda,
                           const QString& dica, int y) {
        Rotulo(p, QString::fromLatin1(nomeEdit) + QStringLiteral("_Label"), legenda, 8, y);
        e = Edit(p, ds, nomeEdit, c, 8, y + 16);
        b = new ui::TButton(p, QString::fromLatin1(nomeBotao), QStringLiteral("..."));
        b->SetBounds(100, y + 16, 26, 22);
        b->SetHint(dica);
        e->LookupButton = b;
        t = Texto(p, ds, nomeTexto, campoTexto, 132, y + 18);
    };
    campo(DBEdit3, SpeedButton2, DBText3, "DBEdit3", "CODIGO_ENTIDADE_REPRESENTANTE", "SpeedButton2", "DBText3",
          "Representante", QStringLiteral("Representante"), QStringLiteral("Pesquisa Representantes"), 4);
    campo(DBEdit1, SpeedButton8, DBText1, "DBEdit1", "CODIGO_ENTIDADE_CLIENTE", "SpeedButton8", "DBText1", "Cliente",
          QStringLiteral("Cliente"), QStringLiteral("Pesquisa Clientes"), 44);
    ckhLiberarRede = Marca(p, ds, "ckhLiberarRede", "REDE", QStringLiteral("Liberar Rede"), 420, 60, 140);
    campo(DBEdit5, SpeedButton3, DBText5, "DBEdit5", "Número Tabela", "SpeedButton3", "DBText5", "Tabela Preço",
          QStringLiteral("Tabela de Preço"), QStringLiteral("Pesquisa Tabela de Preços"), 84);
    campo(DBEdit6, SpeedButton4, DBText6, "DBEdit6", "CODIGO_CONDICAO_PAGAMENTO", "SpeedButton4", "DBText6",
          "Condição Pagamento", QStringLiteral("Condição"), QStringLiteral("Pesquisa Condições de Pagamento"), 124);
    campo(DBEdit2, SpeedButton1, DBText2, "DBEdit2", "CODIGO_PRODUTO", "SpeedButton1", "DBText2", "Produto",
          QStringLiteral("Produto"), QStringLiteral("Pesquisa Produtos"), 164);
    Rotulo(p, QStringLiteral("Label_Data"), QStringLiteral("Data"), 420, 164, 80);
    AdrockDBDateTimeEdit1 = new ui::TDBDateEdit(p, QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("Data"));
    AdrockDBDateTimeEdit1->SetBounds(420, 180, 110, 22);

    // The quantity has a panel of its own so that MostraQuantidadePrevista can hide label and box
    // together and let the panel below move up.
    Panel2 = new ui::TPanel(this, QStringLiteral("Panel2"));
    Panel2->SetAlign(ui::alTop);
    Panel2->SetHeight(44);
    Panel2->SetBevelOuter(ui::bvNone);
    Rotulo(Panel2, QStringLiteral("Label_QuantidadePrevista"), QStringLiteral("Quantidade Prevista"), 8, 2);
    DBEdit9 = Edit(Panel2, ds, "DBEdit9", "PESO_MINIMO_LIBERACAO", 8, 18, 110);

    Panel3 = new ui::TPanel(this, QStringLiteral("Panel3"));
    Panel3->SetAlign(ui::alClient);
    Panel3->SetBevelOuter(ui::bvNone);
    QWidget* q = Panel3;
    Rotulo(q, QStringLiteral("Label_PrecoAnterior"), QStringLiteral("Preço Anterior"), 8, 4);
    DBText4 = Texto(q, ds, "DBText4", "Preço Anterior", 8, 20, 110);
    Label_PrecoLiberado = Rotulo(q, QStringLiteral("Label_PrecoLiberado"), QStringLiteral("Preço Liberado"), 140, 4);
    DBEdit4 = Edit(q, ds, "DBEdit4", "Preço Liberado", 140, 20, 110);
    Label_PrecoLiberado->SetFocusControl(DBEdit4);
    DBChk_VendaLiberada = Marca(q, ds, "DBChk_VendaLiberada", "VENDA_LIBERADA", QStringLiteral("Forçar Venda Liberada"), 270, 20);
    DBChk_VendaLiberada->SetHint(QStringLiteral(
        "A venda para o produto ficará liberada, independentemente de estar bloqueada na tabela de preços"));
    Rotulo(q, QStringLiteral("Label_PrecoCustoAnterior"), QStringLiteral("Preço Custo Anterior"), 8, 48);
    DBText8 = Texto(q, ds, "DBText8", "PRECO_CUSTO_ANTERIOR", 8, 64, 110);
    Rotulo(q, QStringLiteral("Label_PrecoCustoLiberado"), QStringLiteral("Preço Custo Liberado"), 140, 48);
    DBEdit8 = Edit(q, ds, "DBEdit8", "PRECO_CUSTO_LIBERADO", 140, 64, 110);
    cxDBCheckBox1 = Marca(q, ds, "cxDBCheckBox1", "ALTERA_PRECO_CUSTO", QStringLiteral("Altera Preço Custo"), 270, 64);
    Rotulo(q, QStringLiteral("Label_Comissao"), QStringLiteral("Comissão"), 140, 92);
    DBEdit7 = Edit(q, ds, "DBEdit7", "COMISSAO", 140, 108, 110);
    AdrockDBCheckBox1 = Marca(q, ds, "AdrockDBCheckBox1", "ALTERA_COMISSAO", QStringLiteral("Altera Comissão"), 270, 108);
    Rotulo(q, QStringLiteral("Label_Usuario"), QStringLiteral("Usuário Liberação"), 8, 136);
    DBText7 = Texto(q, ds, "DBText7", "Usuário Liberação", 8, 152, 200);
    gbAcordoComercial = new ui::TGroupBox(q, QStringLiteral("gbAcordoComercial"), QStringLiteral("Acordo Comercial"));
    gbAcordoComercial->SetBounds(420, 4, 200, 110);
    Rotulo(gbAcordoComercial, QStringLiteral("Label_DescontoFixo"), QStringLiteral("Desconto Fixo"), 8, 20, 90);
    // Not bound to a field: CarregaAcordoComercial sets the caption from the agreement query.
    dblblDescontoFixo = Rotulo(gbAcordoComercial, QStringLiteral("dblblDescontoFixo"), QString(), 100, 20, 60);
    Rotulo(gbAcordoComercial, QStringLiteral("Label_Percentual"), QStringLiteral("%"), 164, 20, 20);
    chkDescontoAcrescido = new ui::TCheckBox(gbAcordoComercial, QStringLiteral("chkDescontoAcrescido"),
                                             QStringLiteral("Desconto Acrescido"));
    chkDescontoAcrescido->SetBounds(8, 44, 180, 22);
    // Only shows a term of the agreement, so the user cannot tick it.
    chkDescontoAcrescido->SetEnabled(false);
    Rotulo(gbAcordoComercial, QStringLiteral("Label_ValorTabela"), QStringLiteral("Valor Tabela"), 8, 72, 90);
    lblVlrValorTabela = Rotulo(gbAcordoComercial, QStringLiteral("lblVlrValorTabela"), QStringLiteral("000,00"), 100, 72, 96);
    // Stays hidden until CarregaAcordoComercial finds an agreement for the representative, client
    // and company.
    gbAcordoComercial->Hide();

    Q_Entidade.Name = QStringLiteral("Q_Entidade");
    Q_Entidade.DatabaseName = kDataBase;
    qryAcordoComercial.Name = QStringLiteral("qryAcordoComercial");
    qryAcordoComercial.DatabaseName = kDataBase;
    // This text is set once and only its parameters change afterwards. Q_Entidade has no text here
    // because the representative and client exits share it and each sets its own before opening.
    qryAcordoComercial.SQL.SetText(kSqlAcordoComercial);

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    SpeedButton8->OnClick = [this](ui::TObject* s) { SpeedButton8Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    DBEdit3->OnExit = [this](ui::TObject* s) { DBEdit3Exit(s); };
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    DBEdit5->OnExit = [this](ui::TObject* s) { DBEdit5Exit(s); };
    DBEdit6->OnExit = [this](ui::TObject* s) { DBEdit6Exit(s); };
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
    AdrockDBDateTimeEdit1->OnExit = [this](ui::TObject* s) { AdrockDBDateTimeEdit1Exit(s); };
    DBEdit9->OnExit = [this](ui::TObject* s) { DBEdit9Exit(s); };
    DBEdit4->OnExit = [this](ui::TObject* s) { DBEdit4Exit(s); };
    AdrockDBCheckBox1->OnClick = [this](ui::TObject* s) { AdrockDBCheckBox1Click(s); };
    cxDBCheckBox1->OnClick = [this](ui::TObject* s) { cxDBCheckBox1Click(s); };
    FirstTabField = DBEdit3;
}

TF_LiberacaoPrecoDetalhe::~TF_LiberacaoPrecoDetalhe() = default;

// ------------------------------------------------------------------ helpers

db::TQuery& TF_LiberacaoPrecoDetalhe::Linha() const { return lista_->MainTable; }

// The two states in which the row accepts values. Handlers test it before optional writes, because
// Define would otherwise switch a browsed row into editing.
bool TF_LiberacaoPrecoDetalhe::EmEdicao() const {
    const db::TDataSetState s = Linha().State();
    return s == db::TDataSetState::dsEdit || s == db::TDataSetState::dsInsert;
}

// A field the row does not have reads as null, just like an empty one.
Variant TF_LiberacaoPrecoDetalhe::Campo(const char* nome) const {
    db::TField* f = Linha().FindField(QString::fromUtf8(nome));
    return f ? f->Value() : Variant();
}

// Puts a browsed row into edit mode before writing, so calling it can change the state of the
// dataset as well as the field.
void TF_LiberacaoPrecoDetalhe::Define(const char* nome, const Variant& valor) {
    if (!EmEdicao()) Linha().Edit();
    Linha().FieldByName(QString::fromUtf8(nome))->SetValue(valor);
}

// Counts as not decentralized while the parameter query is closed or has no row; those tests come
// first because the field can only be read from an open query with a row.
bool TF_LiberacaoPrecoDetalhe::Descentralizada() const {
    db::TQuery& p = lista_->Q_Parametros;
    return p.Active() && !p.IsEmpty() && p.FieldByName("tabela_preco_descentralizada")->AsFloat() == 1;
}

// Does not return: after the message it puts the focus back on the offending box and raises
// EAbort, so code after a call can rely on the value having passed. The focus test matters when
// the box is disabled or its form is not on screen.
void TF_LiberacaoPrecoDetalhe::Recusa(const detalhe::TMensagem& m, ui::TControl* foco) {
    Mostra(m);
    if (foco && foco->CanFocus()) foco->SetFocus();
    throw base::EAbort();
}

// Locking makes the box read-only and grey rather than disabled; unlocking restores both
// properties.
void TF_LiberacaoPrecoDetalhe::TravaCampo(ui::TDBEdit* e, bool trava) {
    e->SetReadOnly(trava);
    e->SetColor(trava ? ui::clBtnFace : ui::clWindow);
}

// ------------------------------------------------------------------ showing and closing

void TF_LiberacaoPrecoDetalhe::FormShow(ui::TObject* Sender) {
    // The same form is shown many times, so each property that an earlier showing may have changed
    // has to be set here for both cases, a stored row and a new one.
    TF_DetailGrid5::FormShow(Sender);
    AplicacaoRecusada = false;
    // A stored release opens in dsEdit and keeps its header: the codes, quantity, date and lookup
    // buttons are locked, and only a new release lets them be filled in.
    const bool alterando = Linha().State() == db::TDataSetState::dsEdit;
    for (ui::TDBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9}) {
        e->SetReadOnly(alterando);
        e->SetColor(alterando ? ui::clMenu : ui::clWindow);
        // Undoes the disabling that AplicaLiberacaoTelaPedido leaves behind; read-only and enabled
        // are separate properties and both need resetting.
        e->SetEnabled(true);
    }
    AdrockDBDateTimeEdit1->SetEnabled(!alterando);
    for (ui::TButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1}) b->SetEnabled(!alterando);
    DBEdit4->SetEnabled(true);
    DBEdit4->SetReadOnly(false);
    DBEdit4->SetColor(ui::clWindow);
    B_Novo->SetEnabled(true);

    // Must come before the two calls below, since both handlers return at once while Ativo is
    // false. They bring the commission and cost boxes into line with the row's flags.
    Ativo = true;
    AdrockDBCheckBox1Click(AdrockDBCheckBox1);
    cxDBCheckBox1Click(cxDBCheckBox1);
    MostraQuantidadePrevista(Campo("VARIACAO_UNIDADE_VENDIDA").toFloat() == 1);

    // The order's record is applied only after the general setup, because it narrows what was just
    // enabled. An empty container means the user opened the editor directly.
    if (!vLiberacaoTelaPedido.empty()) {
        try {
            AplicaLiberacaoTelaPedido();
        } catch (...) {
            // The order's record failed a check (its message was shown): no release is
            // opened on what was half applied.
            // The form closes as soon as its modal loop runs (not from inside its own show).
            AplicacaoRecusada = true;
            // Drops the partly filled row before the exception leaves, so that it cannot be posted
            // later.
            if (EmEdicao()) Linha().Cancel();
            QPointer<TF_LiberacaoPrecoDetalhe> eu(this);
            // The callback runs from the event loop, later than this code. By then the form may be
            // gone, no longer modal or already closed with another result, hence the three tests
            // before mrCancel is set.
            QTimer::singleShot(0, this, [eu] {
                if (eu && eu->Modal() && eu->ModalResult() == ui::mrNone) eu->SetModalResult(ui::mrCancel);
            });
            // Raised again once the cleanup is arranged, which also skips the rest of this method
            // for a row that has been cancelled.
            throw;
        }
    }

    // A release tied to an order item can only be viewed from the browse screen. When the order
    // drives the hidden list, isVisible is false and the panels stay usable.
    const bool doItem = lista_->isVisible() && !Campo("SEQUENCIAL_ITEM_PEDIDO").isNull();
    for (ui::TPanel* painel : {Panel1, Panel2, Panel3}) painel->SetEnabled(!doItem);
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    // The company comes from the list's box, not from the row. A representative or client code of
    // 0 simply leaves the agreement box hidden.
    CarregaAcordoComercial(int(Campo("CODIGO_REPRESENTANTE").toFloat()), int(Campo("CODIGO_CLIENTE").toFloat()),
                           int(lista_->EmpresaSelecionada()));
}

void TF_LiberacaoPrecoDetalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    // With Ativo false, check box events that arrive after closing no longer touch the row; the
    // next FormShow turns them on again.
    TF_DetailGrid5::FormClose(Sender, Action);
    Ativo = false;
}

// ------------------------------------------------------------------ the order's record

void TF_LiberacaoPrecoDetalhe::AplicaLiberacaoTelaPedido() {
    // Needs a non-empty container, which FormShow has checked. The row's state picks the work: an
    // existing release takes only the new released price, a new one takes the whole record, and in
    // either case the controls are then locked. r refers into the container, so it must not change
    // while this runs.
    const TLiberacaoTelaPedido& r = vLiberacaoTelaPedido.front();
    const db::TDataSetState estado = Linha().State();
    if (estado == db::TDataSetState::dsEdit) {
        Define("Preço Liberado", Variant::FromFloat(r.PRECO_LIBERADO));
    } else if (estado == db::TDataSetState::dsInsert) {
        const auto numero = [](double v) { return Variant::FromFloat(v); };
        // Comes first because the price table queries in the exits below filter by the row's
        // company.
        Define("CODIGO_EMPRESA", numero(r.CODIGO_EMPRESA));
        // Each code is written and its exit run before the next code, since the exits store the
        // keys that later queries use. The order matters: client and table must be resolved before
        // the condition can be checked.
        Define("CODIGO_ENTIDADE_REPRESENTANTE", numero(r.CODIGO_REPRESENTANTE));
        DBEdit3Exit(DBEdit3);
        Define("CODIGO_ENTIDADE_CLIENTE", numero(r.CODIGO_CLIENTE));
        DBEdit1Exit(DBEdit1);
        // DBEdit1Exit may just have suggested a table; the order's own table replaces it, and the
        // exit then fetches the matching key and description.
        Define("Número Tabela", Variant::FromText(r.NUMERO_TABELA));
        DBEdit5Exit(DBEdit5);
        // Format 'f' with no decimals keeps long codes intact: 1234567 becomes "1234567", where
        // the default format would give "1.23457e+06".
        Define("CODIGO_PRODUTO", Variant::FromText(QString::number(r.CODIGO_PRODUTO, 'f', 0)));
        DBEdit2Exit(DBEdit2);
        Define("Preço Anterior", numero(r.PRECO_ANTERIOR));
        Define("Preço Liberado", numero(r.PRECO_LIBERADO));
        Define("Data", Variant::FromDate(r.DATA));
        Define("COMISSAO", numero(r.COMISSAO));
        Define("ALTERA_COMISSAO", numero(r.ALTERA_COMISSAO));
        Define("PRECO_CUSTO_ANTERIOR", numero(r.PRECO_CUSTO_ANTERIOR));
        Define("PRECO_CUSTO_LIBERADO", numero(r.PRECO_CUSTO_LIBERADO));
        Define("ALTERA_PRECO_CUSTO", numero(r.ALTERA_PRECO_CUSTO));
        Define("VENDA_LIBERADA", numero(r.VENDA_LIBERADA));
        Define("LIBERADO_PRECO_FORA_ALCADA", numero(r.LIBERADO_PRECO_FORA_ALCADA));
        Define("SEQUENCIAL_ITEM_PEDIDO", numero(r.SEQUENCIAL_ITEM_PEDIDO));
        // DBEdit6 is read-only when the table's exit found that it takes no payment condition; the
        // condition was cleared then and must stay empty.
        if (!DBEdit6->ReadOnly()) {
            Define("SEQUENCIAL_CONDICAO_PAGAMENTO", numero(r.SEQUENCIAL_CONDICAO_PAGAMENTO));
            Define("CODIGO_CONDICAO_PAGAMENTO", Variant::FromText(r.CODIGO_CONDICAO_PAGAMENTO));
            DBEdit6Exit(DBEdit6);
        }
        // The product's exit ran the price lookup before the condition was known, so it is
        // repeated now that the condition is in place.
        AdrockDBDateTimeEdit1Exit(AdrockDBDateTimeEdit1);
        Define("PESO_MINIMO_LIBERACAO", numero(r.PESO_MINIMO_LIBERACAO));
        // Runs the lookup once more, as the previous price can also depend on the minimum quantity
        // just written.
        DBEdit9Exit(DBEdit9);
        // Comes last because it compares the released price with the previous price, and the
        // lookups above may have replaced the latter.
        DBEdit4Exit(DBEdit4);
        B_Novo->SetEnabled(false);
    }
    // From an order only the released price, the forced sale, the cost and commission boxes
    // and the chain flag can be changed.
    for (ui::TDBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, DBEdit4}) {
        e->SetEnabled(false);
        e->SetColor(ui::clBtnFace);
    }
    AdrockDBDateTimeEdit1->SetEnabled(false);
    for (ui::TButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1}) b->SetEnabled(false);
    // The loop above disabled DBEdit4 along with the header boxes; the released price is the one
    // edit of that group opened again.
    DBEdit4->SetEnabled(true);
    DBEdit4->SetColor(ui::clWindow);
    Label_PrecoLiberado->SetEnabled(true);
    DBChk_VendaLiberada->SetEnabled(true);
}

// ------------------------------------------------------------------ exits

void TF_LiberacaoPrecoDetalhe::DBEdit3Exit(ui::TObject*) {
    const Variant codigo = Campo("CODIGO_ENTIDADE_REPRESENTANTE");
    // An empty or zero code, or a row that RegistroAlterado reports as unchanged, skips the query,
    // so merely tabbing through the box costs nothing and refuses nothing.
    if (!codigo.isNull() && codigo.toFloat() != 0 && RegistroAlterado(&Linha())) {
        Q_Entidade.Close();
        Q_Entidade.SQL.SetText(kSqlEntidadeRepresentante);
        Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE"))->SetValue(codigo);
        Q_Entidade.Open();
        // Two cases count as not registered: no entity with that code, and an entity whose row has
        // a null CODIGO, the key the release needs.
        if (Q_Entidade.IsEmpty() || Q_Entidade.FieldByName("CODIGO")->IsNull())
            Recusa(kMsgRepresentanteNaoCadastrado, DBEdit3);
        Define("CODIGO_REPRESENTANTE", Q_Entidade.FieldByName("CODIGO")->Value());
        Define("Representante", Q_Entidade.FieldByName("FANTASIA")->Value());
        // An inactive representative stops the flow with EAbort, so no table or condition is
        // suggested for it.
        if (Q_Entidade.FieldByName("ATIVA")->AsFloat() == 0) {
            Mostra(kMsgAgenteInativo);
            throw base::EAbort();
        }
    }
    // Reached even when the lookup was skipped, so the suggestions and the agreement box always
    // follow the codes now in the row.
    SugereTabelaCondicao();
    CarregaAcordoComercial(int(Campo("CODIGO_REPRESENTANTE").toFloat()), int(Campo("CODIGO_CLIENTE").toFloat()),
                           int(lista_->EmpresaSelecionada()));
}

void TF_LiberacaoPrecoDetalhe::DBEdit1Exit(ui::TObject*) {
    // Takes the same path as the representative's exit with the client query. Whichever of the two
    // boxes is left second finds both codes present, and only then do the suggestions go ahead.
    const Variant codigo = Campo("CODIGO_ENTIDADE_CLIENTE");
    if (!codigo.isNull() && RegistroAlterado(&Linha())) {
        Q_Entidade.Close();
        Q_Entidade.SQL.SetText(kSqlEntidadeCliente);
        Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE"))->SetValue(codigo);
        Q_Entidade.Open();
        if (Q_Entidade.IsEmpty() || Q_Entidade.FieldByName("CODIGO")->IsNull()) Recusa(kMsgClienteNaoCadastrado, DBEdit1);
        Define("CODIGO_CLIENTE", Q_Entidade.FieldByName("CODIGO")->Value());
        Define("Cliente", Q_Entidade.FieldByName("FANTASIA")->Value());
        if (Q_Entidade.FieldByName("ATIVA")->AsFloat() == 0) {
            Mostra(kMsgClienteInativo);
            throw base::EAbort();
        }
    }
    SugereTabelaCondicao();
    CarregaAcordoComercial(int(Campo("CODIGO_REPRESENTANTE").toFloat()), int(Campo("CODIGO_CLIENTE").toFloat()),
                           int(lista_->EmpresaSelecionada()));
}

void TF_LiberacaoPrecoDetalhe::SugereTabelaCondicao() {
    const Variant rep = Campo("CODIGO_ENTIDADE_REPRESENTANTE");
    const Variant cli = Campo("CODIGO_ENTIDADE_CLIENTE");
    // Both codes are needed before anything is suggested. The table comes before the condition
    // because admitted conditions are searched by the table's key.
    if (rep.isNull() || rep.toFloat() == 0 || cli.isNull() || cli.toFloat() == 0) return;
    SugereTabelaPreco();
    SugereCondicaoPagamento();
}

void TF_LiberacaoPrecoDetalhe::SugereTabelaPreco() {
    // Key, number and description are written together, so the row cannot show one table while
    // pointing to another.
    const auto sugere = [this](db::TQuery& q) {
        Define("SEQUENCIAL_TABELA_PRECO", q.FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
        Define("Número Tabela", q.FieldByName("NUMERO_TABELA")->Value());
        Define("Tabela Preço", q.FieldByName("DESCRICAO")->Value());
    };
    auto q = NovaQuery();
    q->SQL.SetText(kSqlTabelasCliente);
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
    q->ParamByName(QStringLiteral("DESCENTRALIZADA"))->SetAsFloat(Descentralizada() ? 1 : 0);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Campo("CODIGO_EMPRESA"));
    q->Open();
    // The first table found for the client wins and replaces one already in the row.
    if (!q->IsEmpty()) sugere(*q);
    // The representative's tables are only a fallback: a number already present, whether just
    // suggested or typed earlier, ends the search here.
    if (!Campo("Número Tabela").isNull() || Campo("CODIGO_REPRESENTANTE").isNull()) return;
    auto r = NovaQuery();
    r->SQL.SetText(kSqlTabelasRepresentante);
    r->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE"))->SetValue(Campo("CODIGO_REPRESENTANTE"));
    r->ParamByName(QStringLiteral("DESCENTRALIZADA"))->SetAsFloat(Descentralizada() ? 1 : 0);
    r->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Campo("CODIGO_EMPRESA"));
    r->Open();
    // A table is suggested only when the representative has exactly one. With a QUANTIDADE of 2
    // the choice is left to the user.
    if (!r->IsEmpty() && r->FieldByName("QUANTIDADE")->AsInteger() == 1) sugere(*r);
}

void TF_LiberacaoPrecoDetalhe::SugereCondicaoPagamento() {
    // Without a table's key there is nothing to search the conditions by.
    if (Campo("SEQUENCIAL_TABELA_PRECO").isNull()) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlCondicoesAdmitidas);
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))->SetValue(Campo("SEQUENCIAL_TABELA_PRECO"));
    q->Open();
    const auto sugere = [this](db::TQuery& c) {
        Define("CODIGO_CONDICAO_PAGAMENTO", c.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->Value());
        Define("Condição Pagamento", c.FieldByName("DESCRICAO")->Value());
        Define("SEQUENCIAL_CONDICAO_PAGAMENTO", c.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
    };
    // A single admitted condition is taken even if it is not marked PRINCIPAL. With several, the
    // first marked one is taken: flags 0, 1, 1 give the second row. If none is marked, the row
    // keeps what it had.
    if (q->RecordCount() == 1) {
        sugere(*q);
        return;
    }
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName("PRINCIPAL")->AsFloat() == 1) {
            sugere(*q);
            return;
        }
}

void TF_LiberacaoPrecoDetalhe::DBEdit5Exit(ui::TObject*) {
    const QString texto = Campo("Número Tabela").toString().trimmed();
    // Blank text and "0" both mean no table, and an unchanged row was resolved before, so none of
    // them is looked up.
    if (texto.isEmpty() || texto == QLatin1String("0") || !RegistroAlterado(&Linha())) return;
    double numero = 0;
    // The conversion is only a test, and its result is not used: "12A" is refused without a query,
    // while the query itself receives the text as typed.
    if (!base::TryStrToFloat(texto, numero)) Recusa(kMsgTabelaNaoCadastrada, DBEdit5);
    auto q = NovaQuery();
    q->SQL.SetText(kSqlTabelaPorNumero);
    q->ParamByName(QStringLiteral("NUMERO_TABELA"))->SetAsString(texto);
    q->ParamByName(QStringLiteral("DESCENTRALIZADA"))->SetAsFloat(Descentralizada() ? 1 : 0);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Campo("CODIGO_EMPRESA"));
    q->Open();
    if (q->IsEmpty()) Recusa(kMsgTabelaNaoCadastrada, DBEdit5);
    Define("SEQUENCIAL_TABELA_PRECO", q->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
    Define("Tabela Preço", q->FieldByName("DESCRICAO")->Value());
    // A table whose TIPO_PRECO is "UN" takes no payment condition, so the box is cleared and
    // locked; any other type opens it again.
    HabilitaCondicao(q->FieldByName("TIPO_PRECO")->AsString() != QLatin1String("UN"));
    MostraQuantidadePrevista(q->FieldByName("VARIACAO_UNIDADE_VENDIDA")->AsFloat() == 1);
}

void TF_LiberacaoPrecoDetalhe::HabilitaCondicao(bool Habilita) {
    // Turning the condition off clears code, description and key together, so no key stays behind
    // with an empty box.
    if (!Habilita) {
        if (!EmEdicao()) Linha().Edit();
        Define("CODIGO_CONDICAO_PAGAMENTO", Variant());
        Define("Condição Pagamento", Variant());
        Define("SEQUENCIAL_CONDICAO_PAGAMENTO", Variant());
    }
    DBEdit6->SetColor(Habilita ? ui::clWindow : ui::clMenu);
    DBEdit6->SetReadOnly(!Habilita);
    // The button must follow the box: its lookup writes the field directly, which the read-only
    // setting of the edit would not prevent.
    SpeedButton4->SetEnabled(Habilita);
    CondicaoAtiva = Habilita;
}

void TF_LiberacaoPrecoDetalhe::DBEdit6Exit(ui::TObject*) {
    // Blank text is stored as null and accepted without the admission check, so a release may go
    // without a condition.
    if (Vazio(Campo("CODIGO_CONDICAO_PAGAMENTO"))) {
        if (EmEdicao()) Define("CODIGO_CONDICAO_PAGAMENTO", Variant());
        return;
    }
    const QString texto = Campo("CODIGO_CONDICAO_PAGAMENTO").toString().trimmed();
    if (texto != QLatin1String("0") && RegistroAlterado(&Linha())) {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlCondicaoPorCodigo);
        q->ParamByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->SetAsString(texto);
        q->Open();
        // An unknown code clears the key and the description instead of refusing at once; the
        // admission check below then decides on the null key.
        Define("SEQUENCIAL_CONDICAO_PAGAMENTO", q->IsEmpty() ? Variant() : q->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
        Define("Condição Pagamento", q->IsEmpty() ? Variant() : q->FieldByName("DESCRICAO")->Value());
    }
    // Checked even when the code was not looked up again, because the client or the table may have
    // changed since it was entered.
    if (!CondicaoAdmitida(Campo("CODIGO_CLIENTE"), Campo("SEQUENCIAL_TABELA_PRECO"), Campo("SEQUENCIAL_CONDICAO_PAGAMENTO"))) {
        Mostra(kMsgCondicaoNaoAdmitida);
        // The refused condition is wiped before aborting, so it does not remain in the row.
        Define("CODIGO_CONDICAO_PAGAMENTO", Variant());
        Define("Condição Pagamento", Variant());
        Define("SEQUENCIAL_CONDICAO_PAGAMENTO", Variant());
        throw base::EAbort();
    }
}

void TF_LiberacaoPrecoDetalhe::MostraQuantidadePrevista(bool Mostra) {
    // The panel follows the flag in any state, but the row is touched only while it is being
    // edited, so browsing does not start an edit.
    Panel2->SetVisible(Mostra);
    if (!EmEdicao()) return;
    // A stored release keeps its minimum: it is what the order detail's search compares, and
    // the header of a stored release is not edited anyway.
    if (!Mostra && Linha().State() == db::TDataSetState::dsInsert && !Campo("PESO_MINIMO_LIBERACAO").isNull())
        Define("PESO_MINIMO_LIBERACAO", Variant());
    // Written only when it differs: a flag of 1 with Mostra true writes nothing, while 1 with
    // Mostra false writes 0.
    if (Campo("VARIACAO_UNIDADE_VENDIDA").toFloat() != (Mostra ? 1 : 0))
        Define("VARIACAO_UNIDADE_VENDIDA", Variant::FromInt(Mostra ? 1 : 0));
}

void TF_LiberacaoPrecoDetalhe::DBEdit2Exit(ui::TObject*) {
    const Variant codigo = Campo("CODIGO_PRODUTO");
    if (!Vazio(codigo)) {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlProdutoPorCodigo);
        q->ParamByName(QStringLiteral("CODIGO_PRODUTO"))->SetAsString(codigo.toString().trimmed());
        q->Open();
        if (q->IsEmpty()) Recusa(kMsgProdutoNaoCadastrado, DBEdit2);
        Define("SEQUENCIAL_PRODUTO", q->FieldByName("SEQUENCIAL_PRODUTO")->Value());
        Define("Produto", q->FieldByName("DESCRICAO")->Value());
    }
    // The product is one of the inputs of the price lookup, so the previous price is fetched again
    // as soon as its key is in the row.
    AdrockDBDateTimeEdit1Exit(AdrockDBDateTimeEdit1);
    // Both tests are needed: CarregaAcordoComercial leaves the query closed when a code is
    // missing, and open but empty when there is no agreement. The value shown is then worked out
    // again from the new previous price.
    if (qryAcordoComercial.Active() && !qryAcordoComercial.IsEmpty())
        MostraValorTabela(qryAcordoComercial.FieldByName("DESCONTO_ACRESCIDO")->AsInteger(),
                          qryAcordoComercial.FieldByName("DESCONTO_FIXO")->AsFloat(), Campo("Preço Anterior").toFloat());
}

void TF_LiberacaoPrecoDetalhe::AdrockDBDateTimeEdit1Exit(ui::TObject*) {
    // This is the form's price lookup, called from the product, quantity and date exits alike. It
    // works on new rows only, so a stored release keeps the prices it was made with.
    if (Linha().State() != db::TDataSetState::dsInsert) return;
    const bool varia = Campo("VARIACAO_UNIDADE_VENDIDA").toFloat() == 1;
    // The quantity counts only when the table varies by quantity sold. With the flag at 0, a
    // leftover quantity of 500 is passed as 0.
    const std::optional<TPrecoTabela> p =
        ConsultaPrecoTabela(Campo("SEQUENCIAL_TABELA_PRECO"), Campo("SEQUENCIAL_PRODUTO"),
                            Campo("SEQUENCIAL_CONDICAO_PAGAMENTO"), varia ? Campo("PESO_MINIMO_LIBERACAO").toFloat() : 0);
    // When no price is found, the previous price, cost and sale flag keep their present values.
    if (!p) return;
    Define("Preço Anterior", Variant::FromFloat(p->preco));
    Define("PRECO_CUSTO_ANTERIOR", Variant::FromFloat(p->precoCusto));
    Define("VENDA_LIBERADA", p->vendaLiberada);
}

// The minimum quantity is an input of the price lookup, so leaving the box repeats it.
void TF_LiberacaoPrecoDetalhe::DBEdit9Exit(ui::TObject* Sender) { AdrockDBDateTimeEdit1Exit(Sender); }

// An early warning of the band check: nothing is refused or marked here, saving decides.
void TF_LiberacaoPrecoDetalhe::DBEdit4Exit(ui::TObject*) {
    const Variant liberadoTexto = Campo("Preço Liberado");
    if (liberadoTexto.isNull()) return;
    const double anterior = Campo("Preço Anterior").toFloat();
    const double liberado = liberadoTexto.toFloat();
    // Both prices are compared as whole ten-thousandths, so noise beyond the fourth decimal does
    // not count as a reduction. A previous 10.00004 against 10.0000 gives 100000 on both sides and
    // stops here; 10.0001 gives 100001 and goes on to the bands.
    if (std::round(anterior * 10000) <= std::round(liberado * 10000)) return;
    // The permission is passed as a function, leaving it to VerificaFaixas whether and when to ask
    // for it.
    const TVerificacaoFaixa v = VerificaFaixas(LeFaixasUsuario(RetornaUsuario(), false), anterior, liberado,
                                               [] { return PermiteForaDaFaixa(RetornaUsuario()); });
    if (v.resultado == TResultadoFaixa::Recusada) ui::MessageDlg(v.mensagem, ui::mtWarning, ui::mbOK);
}

// ------------------------------------------------------------------ check boxes

void TF_LiberacaoPrecoDetalhe::AdrockDBCheckBox1Click(ui::TObject*) {
    // The flag is read from the row, not from the Sender, so FormShow can call this without a
    // click and still get the right state.
    if (!Ativo) return;
    const bool marcado = Campo("ALTERA_COMISSAO").toFloat() == 1;
    DBEdit7->SetEnabled(marcado);
    DBEdit7->SetColor(marcado ? ui::clWindow : ui::clBtnFace);
    if (marcado) {
        if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
    } else if (EmEdicao() && Campo("COMISSAO").toFloat() != 0) {
        // Unticking discards a commission typed earlier. A value already at 0 is not written
        // again, and a browsed row is left alone.
        Define("COMISSAO", Variant::FromInt(0));
    }
}

// Follows the commission's rule for the cost price: the box opens only while the flag is 1, and
// clearing the flag sets PRECO_CUSTO_LIBERADO to 0.
void TF_LiberacaoPrecoDetalhe::cxDBCheckBox1Click(ui::TObject*) {
    if (!Ativo) return;
    const bool marcado = Campo("ALTERA_PRECO_CUSTO").toFloat() == 1;
    DBEdit8->SetEnabled(marcado);
    DBEdit8->SetColor(marcado ? ui::clWindow : ui::clBtnFace);
    if (marcado) {
        if (DBEdit8->CanFocus()) DBEdit8->SetFocus();
    } else if (EmEdicao() && Campo("PRECO_CUSTO_LIBERADO").toFloat() != 0) {
        Define("PRECO_CUSTO_LIBERADO", Variant::FromInt(0));
    }
}

// ------------------------------------------------------------------ the commercial agreement

void TF_LiberacaoPrecoDetalhe::CarregaAcordoComercial(int CodigoRepresentante, int CodigoCliente, int CodigoEmpresa) {
    // Closing and hiding come before any return, so the agreement of an earlier client cannot stay
    // on screen or be used by DBEdit2Exit.
    qryAcordoComercial.Close();
    gbAcordoComercial->Hide();
    if (CodigoRepresentante == 0 || CodigoCliente == 0) return;
    qryAcordoComercial.ParamByName(QStringLiteral("p_codigo_cliente"))->SetAsInteger(CodigoCliente);
    qryAcordoComercial.ParamByName(QStringLiteral("p_codigo_representante"))->SetAsInteger(CodigoRepresentante);
    qryAcordoComercial.ParamByName(QStringLiteral("p_codigo_empresa"))->SetAsInteger(CodigoEmpresa);
    qryAcordoComercial.Open();
    // The group box remains hidden and the query stays open but empty, which is why DBEdit2Exit
    // also tests IsEmpty.
    if (qryAcordoComercial.IsEmpty()) return;
    gbAcordoComercial->Show();
    const double fixo = qryAcordoComercial.FieldByName("DESCONTO_FIXO")->AsFloat();
    const int acrescido = qryAcordoComercial.FieldByName("DESCONTO_ACRESCIDO")->AsInteger();
    dblblDescontoFixo->SetCaption(base::FormatFloat(QStringLiteral("##0.00"), fixo));
    chkDescontoAcrescido->SetChecked(acrescido == 1);
    MostraValorTabela(acrescido, fixo, Campo("Preço Anterior").toFloat());
}

// Only an agreement with DescontoAcrescido equal to 1 changes the figure: a table value of 200
// with a fixed discount of 5 gives 200 - 200 * 5 / 100 = 190. Otherwise the table value is shown
// unchanged. The result goes to the label alone, never to the row.
void TF_LiberacaoPrecoDetalhe::MostraValorTabela(int DescontoAcrescido, double DescontoFixo, double ValorTabela) {
    const double valor =
        DescontoAcrescido == 1 ? ArredondaDecimais(ValorTabela - ValorTabela * DescontoFixo / 100, 2) : ValorTabela;
    lblVlrValorTabela->SetCaption(base::FormatFloat(QStringLiteral("##,###,##0.0000"), valor));
}

// ------------------------------------------------------------------ lookups

void TF_LiberacaoPrecoDetalhe::SpeedButton2Click(ui::TObject*) {
    DBEdit3->SetFocus();
    // The lookups share this pattern: a null result leaves the row untouched, and a chosen value
    // is written and its exit handler called directly, because setting a field does not make the
    // box lose focus.
    const Variant v = Pesquisa(this, kSqlPesquisaRepresentantes, 1, 2, kContendo);
    if (v.isNull()) return;
    Define("CODIGO_ENTIDADE_REPRESENTANTE", v);
    DBEdit3Exit(DBEdit3);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton8Click(ui::TObject*) {
    DBEdit1->SetFocus();
    // The row's representative is placed into the search text. The cast to qint64 writes it as
    // whole digits, with no fraction or exponent in the SQL.
    const Variant v = Pesquisa(this, kSqlPesquisaClientes.arg(qint64(Campo("CODIGO_REPRESENTANTE").toFloat())), 1, 2, kContendo);
    if (v.isNull()) return;
    Define("CODIGO_ENTIDADE_CLIENTE", v);
    DBEdit1Exit(DBEdit1);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton3Click(ui::TObject*) {
    DBEdit5->SetFocus();
    // The company is passed only when price tables are decentralized; 0 goes in its place
    // otherwise. DBEdit5Exit then checks the chosen table under the same setting.
    const qint64 empresa = Descentralizada() ? qint64(Campo("CODIGO_EMPRESA").toFloat()) : 0;
    const Variant v = Pesquisa(
        this, kSqlPesquisaTabelas.arg(qint64(Campo("CODIGO_REPRESENTANTE").toFloat())).arg(empresa), 1, 1, kContendo);
    if (v.isNull()) return;
    Define("Número Tabela", v);
    DBEdit5Exit(DBEdit5);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton4Click(ui::TObject*) {
    DBEdit6->SetFocus();
    // Successive arg calls fill the lowest-numbered placeholder left, so the client must come
    // before the table.
    const Variant v = Pesquisa(this,
                               kSqlPesquisaCondicoes.arg(qint64(Campo("CODIGO_CLIENTE").toFloat()))
                                   .arg(qint64(Campo("SEQUENCIAL_TABELA_PRECO").toFloat())),
                               2, 1, kContendo);
    if (v.isNull()) return;
    Define("CODIGO_CONDICAO_PAGAMENTO", v);
    DBEdit6Exit(DBEdit6);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton1Click(ui::TObject*) {
    DBEdit2->SetFocus();
    // The products searched depend on the table in the row, so the table should be chosen first;
    // the exit then resolves the product and fetches its previous price.
    const Variant v =
        Pesquisa(this, kSqlPesquisaProdutosTabela.arg(qint64(Campo("SEQUENCIAL_TABELA_PRECO").toFloat())), 1, 2, kIniciado);
    if (v.isNull()) return;
    Define("CODIGO_PRODUTO", v);
    DBEdit2Exit(DBEdit2);
}
