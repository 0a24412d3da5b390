/*
 * Sets up the order detail screen, guards its activation and gives the other handlers their access
 * to the header, the order list and the parameters. The constructor builds queries and controls,
 * wires the events, runs FormCreate and then lets each area attach its own handlers. Activating a
 * saved order checks that its charge species is allowed for the client or the representative. The
 * header row and the parameter query belong to the order list, so the helpers look the list up
 * first and cope with its absence.
 */
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_HistoricoTransacaoPagamento.h"
#include "module/orders/editor/U_LiberacaoPreco.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DBGrid.h"

using namespace detalhe;

TF_DigitacaoPedidoDetalhe* F_DigitacaoPedidoDetalhe = nullptr;

// A replaceable factory: assigning another function, or an empty one, changes what FormCreate
// makes without touching the form.
std::function<ui::TForm*(TF_DigitacaoPedidoDetalhe&)> TF_DigitacaoPedidoDetalhe::CriaLiberacaoPreco =
    [](TF_DigitacaoPedidoDetalhe& d) -> ui::TForm* { return NovaListaLiberacaoPreco(d); };
// The leading :: selects the free function; without it the name would resolve to this static
// member.
std::function<void(TF_DigitacaoPedidoDetalhe&, double)> TF_DigitacaoPedidoDetalhe::AbreHistoricoTransacaoPagamento =
    [](TF_DigitacaoPedidoDetalhe& owner, double pedido) { ::AbreHistoricoTransacaoPagamento(&owner, pedido); };

TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_DigitacaoPedidoDetalhe")) {
    SetCaption(QStringLiteral("Detalhe Pedido"));
    resize(1040, 740);
    B_FecharPedido = CriaBotao(ToolBar1, QStringLiteral("B_FecharPedido"), kTxtFechar, QStringLiteral("Fechar Pedido"));
    QFont fonte = B_FecharPedido->font();
    fonte.setBold(true);
    B_FecharPedido->setFont(fonte);
    QPalette paleta = B_FecharPedido->palette();
    paleta.setColor(QPalette::ButtonText, ui::ToQColor(ui::clNavy));
    B_FecharPedido->setPalette(paleta);

    // These calls must stay ahead of the wiring below, which dereferences the controls they
    // create. Many of those pointers have no initial value in the class.
    CriaConsultas();
    CriaCabecalho();
    CriaPaginas();
    CriaGruposLaterais();
    CriaObservacoes();

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnActivate = [this](ui::TObject* s) { FormActivate(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    OnCloseQuery = [this](ui::TObject* s, bool& c) { FormCloseQuery(s, c); };
    B_Grava->OnClick = [this](ui::TObject* s) { B_GravaClick(s); };
    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    B_FecharPedido->OnClick = [this](ui::TObject* s) { B_FecharPedidoClick(s); };
    PageControl1->OnChange = [this](ui::TObject* s) { PageControl1Change(s); };
    CheckBox1->OnClick = [this](ui::TObject* s) { CheckBox1Click(s); };
    DBEdit12->OnExit = [this](ui::TObject* s) { DBEdit12Exit(s); };
    btnSituacaoPagamento->OnClick = [this](ui::TObject* s) { btnSituacaoPagamentoClick(s); };
    B_Adiciona->OnClick = [this](ui::TObject* s) { B_AdicionaClick(s); };
    edtQuantidadePrevista->OnExit = [this](ui::TObject* s) { edtQuantidadePrevistaExit(s); };
    check_enderecoprincipal->OnClick = [this](ui::TObject* s) { check_enderecoprincipalClick(s); };
    check_outro->OnClick = [this](ui::TObject* s) { check_outroClick(s); };
    dbEquipeVenda->OnExit = [this](ui::TObject* s) { dbEquipeVendaExit(s); };
    Q_Item_Pedido.AfterScroll = [this](db::TDataSet* d) { Q_Item_PedidoAfterScroll(d); };

    // Called directly and not through an event, once the controls exist, because the release list
    // created there receives a reference to this form.
    FormCreate(this);
    FirstTabField = DBEdit1;
    LigaEventosItens();
    LigaEventosCredito();
    CriaDistribuicao();
    LigaEventosDistribuicao();
    LigaEventosLiberacaoPreco();
    LigaEventosCortes();
    LigaEventosCabecalhoCliente();
}

TF_DigitacaoPedidoDetalhe::~TF_DigitacaoPedidoDetalhe() {
    // Runs in the destructor body, while the form's queries and controls are still alive, so the
    // release list goes before the detail it refers to.
    FormDestroy(this);
    if (F_DigitacaoPedidoDetalhe == this) F_DigitacaoPedidoDetalhe = nullptr;
}

// ------------------------------------------------------------------ creation and activation

void TF_DigitacaoPedidoDetalhe::FormCreate(ui::TObject* Sender) {
    v_gerado_automatico_ordem_transferencia = false;
    TF_DetailGrid5::FormCreate(Sender);
    promocional_ate = 0;
    especial_ate = 0;
    financeiro_ate = 0;
    // Calling an empty std::function throws, so an unset factory leaves the pointer null instead.
    F_LiberacaoPreco = CriaLiberacaoPreco ? CriaLiberacaoPreco(*this) : nullptr;
}

void TF_DigitacaoPedidoDetalhe::FormDestroy(ui::TObject*) {
    delete F_LiberacaoPreco;
    // Resetting the pointer makes a second call harmless, since deleting a null pointer does
    // nothing.
    F_LiberacaoPreco = nullptr;
}

// Verifies the typed charge species each time the screen is activated. A refusal shows the
// message, opens the species field for correction and ends the activation with EAbort.
void TF_DigitacaoPedidoDetalhe::FormActivate(ui::TObject* Sender) {
    TF_DetailGrid5::FormActivate(Sender);
    // An order still being inserted is exempt.
    if (!MainTable || MainTable->State() == db::TDataSetState::dsInsert) return;
    // The check applies only while this parameter is 0; with any other value the species is not
    // compared with the authorised ones.
    if (Parametro("busca_especie_cobranca_venda").toFloat() != 0) return;
    // Codes typed in the edits: a text that is no number is a conversion error, as the user
    // would get it, and nothing is written.
    const base::Variant cliente = NumeroDigitado(DBEdit4);
    const base::Variant especie = NumeroDigitado(DBEdit11);
    auto especiesCliente = NovaQuery();
    especiesCliente->SQL.SetText(kSqlEspeciesDoCliente);
    especiesCliente->ParamByName(QStringLiteral("CLIENTE"))->SetValue(cliente);
    especiesCliente->Open();
    auto q = NovaQuery();
    // The client's own species decide when there are any; only a client without them falls back on
    // the representative. DBEdit1 is converted in this branch alone, so an invalid representative
    // code raises no error for a client who has species.
    if (especiesCliente->IsEmpty()) {
        const base::Variant representante = NumeroDigitado(DBEdit1);
        q->SQL.SetText(kSqlEspecieDoRepresentante);
        q->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetValue(especie);
        q->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE"))->SetValue(representante);
    } else {
        q->SQL.SetText(kSqlEspecieDoClienteAutorizada);
        q->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetValue(especie);
        q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(cliente);
    }
    q->Open();
    // One matching row is enough to authorise the species.
    if (!q->IsEmpty()) return;
    Mostra(kMsgEspecieNaoAutorizada);
    // The field and its search button may be locked at this point, so both are released before the
    // focus moves there; otherwise the user could not correct the species.
    DBEdit11->SetReadOnly(false);
    DBEdit11->SetEnabled(true);
    DBEdit11->SetColor(ui::clWhite);
    B_EspeciePagamento->SetEnabled(true);
    if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
    throw base::EAbort();
}

// ------------------------------------------------------------------ helpers

TF_DigitacaoPedido* TF_DigitacaoPedidoDetalhe::Lista() const {
    // The parent is preferred, so a detail opened from a particular list works with that one; the
    // global list is the fallback. The result can be null, and callers have to test it.
    if (auto* l = dynamic_cast<TF_DigitacaoPedido*>(parentWidget())) return l;
    return F_DigitacaoPedido;
}

QString TF_DigitacaoPedidoDetalhe::Origem() const {
    const TF_DigitacaoPedido* l = Lista();
    return l ? l->origem : QString();
}

// Gives callers a reference they can use without a null test, at the price of an exception when no
// order is open.
db::TQuery& TF_DigitacaoPedidoDetalhe::Cabecalho() const {
    if (!MainTable) throw base::Exception(QStringLiteral("Nenhum pedido aberto no detalhe."));
    return *MainTable;
}

bool TF_DigitacaoPedidoDetalhe::CabecalhoEmEdicao() const {
    return MainTable && (MainTable->State() == db::TDataSetState::dsEdit ||
                         MainTable->State() == db::TDataSetState::dsInsert);
}

void TF_DigitacaoPedidoDetalhe::PoeEmEdicao() {
    // Only a browsing table with a row is switched; one already in edit or insert keeps its state
    // and its pending values.
    if (MainTable && MainTable->State() == db::TDataSetState::dsBrowse && !MainTable->IsEmpty()) MainTable->Edit();
}

db::TQuery* TF_DigitacaoPedidoDetalhe::Parametros() const {
    TF_DigitacaoPedido* l = Lista();
    if (!l) return nullptr;
    // Opened on first use. The company comes from the order's row or, when there is none, from the
    // one chosen in the list; it is bound only while the query is closed.
    if (!l->Q_Parametros.Active()) {
        const double empresa = MainTable && MainTable->Active() && !MainTable->IsEmpty()
                                   ? MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat()
                                   : l->EmpresaEscolhida();
        l->Q_Parametros.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(empresa);
        l->Q_Parametros.Open();
    }
    return &l->Q_Parametros;
}

// No list, no parameter row and an unknown column all give an empty Variant, so a caller cannot
// tell these cases apart.
base::Variant TF_DigitacaoPedidoDetalhe::Parametro(const char* coluna) const {
    db::TQuery* p = Parametros();
    if (!p || p->IsEmpty()) return base::Variant();
    db::TField* f = p->FindField(coluna);
    return f ? f->Value() : base::Variant();
}

void TF_DigitacaoPedidoDetalhe::LigaCabecalho() {
    db::TDataSource* ds = nullptr;
    TF_DigitacaoPedido* l = Lista();
    // The addresses are compared because the detail may edit a table other than the list's own.
    // Only the list's own table can use the list's data source; otherwise the form's private
    // source is pointed at MainTable.
    if (l && &l->MainTable == MainTable) {
        ds = &l->DS_MainTable;
    } else {
        dsCabecalhoProprio_.SetDataSet(MainTable);
        ds = &dsCabecalhoProprio_;
    }
    for (int i = 0; i < ComponentCount(); ++i) {
        ui::TComponent* c = Components(i);
        if (auto* e = dynamic_cast<ui::TDBEdit*>(c)) {
            // Controls without a field name are left unbound.
            if (!e->DataField().isEmpty()) e->SetDataSource(ds);
        } else if (auto* t = dynamic_cast<ui::TDBText*>(c)) {
            // DBText14 shows the company's name, which is not a header column, so it is skipped
            // here and bound to DS_Empresa after the loop.
            if (t != DBText14 && !t->DataField().isEmpty()) t->SetDataSource(ds);
        } else if (auto* d = dynamic_cast<ui::TDBDateEdit*>(c)) {
            d->SetDataSource(ds);
        }
    }
    if (l) DBText14->SetDataSource(&l->DS_Empresa);
    // The memos show the observations, which live in their own data set and not in the header row.
    for (ui::TDBMemo* m : {DBMemo1, DBMemo2, DBMemo3, DBMemo5, DBMemo6}) m->SetDataSource(DS_Observacoes);
}
