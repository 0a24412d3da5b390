// The order detail's header lookups and field exits: delivery place, commercial section, sales
// team, port of origin, remittance client and return invoice; the freight modality and the
// freight charge; the delivery date; the re-delivery history.
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/CreditoRegras.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

using namespace detalhe;

namespace {
QString Texto(const base::Variant& v) { return v.isNull() ? QString() : v.toString(); }
// Two nulls are equal, and a null differs from every value, 0 included. Other values are compared
// as text, so the number 1 and the text "1" count as the same.
bool Mesmo(const base::Variant& a, const base::Variant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    return a.toString() == b.toString();
}
}  // namespace

// ------------------------------------------------------------------ controls and events

db::TDataSource* TF_DigitacaoPedidoDetalhe::FonteCabecalho() {
    // When the list's own table is the one being edited, its data source is shared. Otherwise the
    // form's own source is pointed at the current MainTable on each call. Either way the caller
    // gets a borrowed pointer and must not delete it.
    TF_DigitacaoPedido* l = Lista();
    if (l && &l->MainTable == MainTable) return &l->DS_MainTable;
    dsCabecalhoProprio_.SetDataSet(MainTable);
    return &dsCabecalhoProprio_;
}

// Builds the controls the pages lack and wires the events. The pages' edits, buttons and tabs used
// here must already exist, because they are dereferenced straight away. The header's data source
// is not attached here; the handlers do that on first use through FonteCabecalho.
void TF_DigitacaoPedidoDetalhe::CriaControlesEntrega() {
    // delivery place: the choice among the client's places, beside the two boxes
    B_Local_Entrega = new ui::TButton(TbS_Local, QStringLiteral("B_Local_Entrega"), QStringLiteral("..."));
    B_Local_Entrega->SetBounds(290, 6, 26, 22);
    // Stays disabled until the main address box is cleared, see check_enderecoprincipalClick.
    B_Local_Entrega->SetEnabled(false);
    DBLookupComboBox2 = new ui::TDBLookupComboBox(TbS_Local, QStringLiteral("DBLookupComboBox2"));
    DBLookupComboBox2->SetBounds(320, 6, 400, 22);
    DBLookupComboBox2->SetDataField(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    DBLookupComboBox2->SetListSource(&DS_LocalEntrega);
    DBLookupComboBox2->SetKeyField(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    DBLookupComboBox2->SetListField(QStringLiteral("ENDERECO_LOCAL_ENTREGA"));
    // check_outroClick is what opens this list, when the other-place box is ticked.
    DBLookupComboBox2->SetEnabled(false);
    // port of origin and remittance client: the pages' edits under their screen names
    DBEdit14 = DBEdit_Porto;
    // No second edit is created: DBEdit14 and DBEdit_Porto point to the same control, so a change
    // through one shows in the other. The same holds for DBEdit15 and DBEdit_ClienteRemessa.
    DBEdit14->setObjectName(QStringLiteral("DBEdit14"));
    b_porto = new ui::TButton(Tab_Exp, QStringLiteral("b_porto"), QStringLiteral("..."));
    b_porto->SetBounds(100, 24, 26, 22);
    DBEdit15 = DBEdit_ClienteRemessa;
    DBEdit15->setObjectName(QStringLiteral("DBEdit15"));
    SpeedButton4 = new ui::TButton(tabRemessaContaOrdem, QStringLiteral("SpeedButton4"), QStringLiteral("..."));
    SpeedButton4->SetBounds(100, 24, 26, 22);
    tabRemessaContaOrdemPanelSituacaoSEFAZ =
        new ui::TPanel(tabRemessaContaOrdem, QStringLiteral("tabRemessaContaOrdemPanelSituacaoSEFAZ"));
    tabRemessaContaOrdemPanelSituacaoSEFAZ->SetBounds(520, 8, 200, 60);
    tabRemessaContaOrdemPanelSituacaoSEFAZ->Hide();
    // Only the statement is set here; CarregaModalidadeFretePadrao binds the client and the
    // company and opens it.
    Q_ModalidadePadrao.SQL.SetText(kSqlModalidadePadrao);
    dblkModalidadeFrete->SetDataField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    dblkModalidadeFrete->SetListSource(&DS_ModalidadePadrao);
    dblkModalidadeFrete->SetKeyField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    dblkModalidadeFrete->SetListField(QStringLiteral("DESC_MODALIDADE"));

    // events: the lookups answer F3 themselves (their buttons' state decides)
    for (ui::TDBEdit* e : {DBEdit9, dbEquipeVenda, DBEdit14, DBEdit15, DBNotaDevolucao}) e->LookupButton = nullptr;
    B_Local_Entrega->OnClick = [this](ui::TObject* s) { B_Local_EntregaClick(s); };
    b_secao->OnClick = [this](ui::TObject* s) { b_secaoClick(s); };
    b_EquipeVenda->OnClick = [this](ui::TObject* s) { b_EquipeVendaClick(s); };
    b_porto->OnClick = [this](ui::TObject* s) { b_portoClick(s); };
    SpeedButton4->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };
    b_nota_dev->OnClick = [this](ui::TObject* s) { b_nota_devClick(s); };
    DBEdit9->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBEdit9KeyDown(s, k, sh); };
    dbEquipeVenda->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { dbEquipeVendaKeyDown(s, k, sh); };
    DBEdit14->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBEdit14KeyDown(s, k, sh); };
    DBEdit15->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBEdit15KeyDown(s, k, sh); };
    DBNotaDevolucao->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBNotaDevolucaoKeyDown(s, k, sh); };
    DBLookupComboBox2->OnExit = [this](ui::TObject* s) { DBLookupComboBox2Exit(s); };
    // Choosing an entry refreshes the place's texts at once instead of waiting for the focus to
    // leave the list.
    DBLookupComboBox2->OnClick = [this](ui::TObject* s) { DBLookupComboBox2CloseUp(s); };
    DBEdit9->OnExit = [this](ui::TObject* s) { DBEdit9Exit(s); };
    DBEdit14->OnExit = [this](ui::TObject* s) { DBEdit14Exit(s); };
    DBEdit15->OnExit = [this](ui::TObject* s) { DBEdit15Exit(s); };
    DBNotaDevolucao->OnExit = [this](ui::TObject* s) { DBNotaDevolucaoExit(s); };
    dblkModalidadeFrete->OnClick = [this](ui::TObject* s) { dblkModalidadeFreteCloseUp(s); };
    chkCobrarFrete->OnClick = [this](ui::TObject* s) {
        // The box writes to the header through this handler, and only while the header can be
        // edited.
        if (CabecalhoEmEdicao()) {
            const base::Variant valor = base::Variant::FromInt(chkCobrarFrete->Checked() ? 1 : 0);
            // An unchanged value is not assigned again. A null field differs from 0, so unticking
            // the box on a null field does store 0.
            if (!Mesmo(Campo("COBRAR_FRETE_VENDA"), valor)) MainTable->FieldByName("COBRAR_FRETE_VENDA")->SetValue(valor);
        }
        // Has to follow the write, because it reads the header's value back and sets the box to
        // it. A click on a header that is not in edit is thereby undone.
        cxDBCheckBox1PropertiesChange(s);
    };
    AdrockDBDateTimeEdit1->OnEnter = [this](ui::TObject* s) { AdrockDBDateTimeEdit1Enter(s); };
    AdrockDBDateTimeEdit1->OnExit = [this](ui::TObject* s) { AdrockDBDateTimeEdit1Exit(s); };
    AdrockDBDateTimeEdit1->OnChange = [this](ui::TObject* s) { AdrockDBDateTimeEdit1PropertiesChange(s); };
    // Binding at open time means each reopening of the history follows the order then current.
    Q_HistoricoReentrega.BeforeOpen = [this](db::TDataSet* d) { Q_HistoricoReentregaBeforeOpen(d); };
}

// ------------------------------------------------------------------ the lookup family

bool TF_DigitacaoPedidoDetalhe::TeclaF3(ui::Word Key, ui::TButton* botao) {
    // Returns true for F3 even when the button is disabled: the key is then used up without a
    // search, so a locked field cannot be changed this way. Other keys return false and go on as
    // usual.
    if (Key != ui::VK_F3) return false;
    if (botao->Enabled()) botao->Click();
    return true;
}

void TF_DigitacaoPedidoDetalhe::DBEdit9KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    // Setting the key to 0 marks it as handled and stops its further processing.
    if (TeclaF3(Key, b_secao)) Key = 0;
}
void TF_DigitacaoPedidoDetalhe::dbEquipeVendaKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (TeclaF3(Key, b_EquipeVenda)) Key = 0;
}
void TF_DigitacaoPedidoDetalhe::DBEdit14KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (TeclaF3(Key, b_porto)) Key = 0;
}
// Like every other field: a locked order's remittance client does not change through F3.
void TF_DigitacaoPedidoDetalhe::DBEdit15KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (TeclaF3(Key, SpeedButton4)) Key = 0;
}
void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (TeclaF3(Key, b_nota_dev)) Key = 0;
}

// The lookup dialog on one of the header's statements with the header's values bound.
base::Variant TF_DigitacaoPedidoDetalhe::PesquisaCabecalho(const QString& sql,
                                                           const std::vector<std::pair<QString, base::Variant>>& binds,
                                                           int resultado, int campo, int operador) {
    // Checked before anything else, so that a missing search form ends in a message rather than a
    // null dereference.
    if (!F_PesquisaGlobal5) throw base::Exception(QStringLiteral("A pesquisa não está disponível."));
    TSqlPesquisa pesquisa{sql, {}};
    // The values travel as parameters beside the statement and are not pasted into its text.
    for (const auto& [nome, valor] : binds) pesquisa.Parametros.push_back({nome, valor});
    // The callers take a null result as nothing chosen and leave the header untouched.
    return F_PesquisaGlobal5->Open(pesquisa, resultado, campo, operador, pgWordSearch);
}

void TF_DigitacaoPedidoDetalhe::B_Local_EntregaClick(ui::TObject* Sender) {
    // The search is bound to the client, so without one it stops here and moves the focus to the
    // client field, or to the panel around it if the field cannot take the focus.
    if (Campo("CODIGO_CLIENTE").isNull()) {
        Mostra(kMsgInformeCliente);
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        else Panel_AgenteCliente->SetFocus();
        // The user has already seen the message; EAbort ends the action without a second one.
        throw base::EAbort();
    }
    if (DBLookupComboBox2->CanFocus()) DBLookupComboBox2->SetFocus();
    const base::Variant local =
        PesquisaCabecalho(kSqlPesquisaLocalEntrega, {{QStringLiteral("CODIGO_CLIENTE"), Campo("CODIGO_CLIENTE")}}, 1, 1, 3);
    if (local.isNull()) return;
    // Edit mode starts only after a choice was made, so a cancelled search does not put the header
    // into edit. The other lookup buttons keep the same order.
    PoeEmEdicao();
    MainTable->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->SetValue(local);
    // The rows must be reopened with the flag 1 before the exit handler runs, since that handler
    // locates the chosen place among them.
    AbreLocalEntrega(local, 1);
    DBLookupComboBox2Exit(Sender);
}

void TF_DigitacaoPedidoDetalhe::b_secaoClick(ui::TObject* Sender) {
    if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
    const base::Variant v =
        PesquisaCabecalho(kSqlPesquisaSecao, {{QStringLiteral("CODIGO_CLIENTE"), Campo("CODIGO_CLIENTE")}}, 2, 1, 3);
    if (v.isNull()) return;
    PoeEmEdicao();
    MainTable->FieldByName("ID_SECAO_COMERCIAL")->SetValue(v);
    // Assigning the field from code does not count as leaving the edit, so the exit is called by
    // hand to fetch the section's description and price table.
    DBEdit9Exit(Sender);
}

void TF_DigitacaoPedidoDetalhe::b_EquipeVendaClick(ui::TObject*) {
    if (dbEquipeVenda->CanFocus()) dbEquipeVenda->SetFocus();
    const base::Variant v = PesquisaCabecalho(kSqlPesquisaEquipeVenda, {}, 1, 2, 1);
    if (v.isNull()) return;
    PoeEmEdicao();
    MainTable->FieldByName("CODIGO_EQUIPE_VENDA")->SetValue(v);
    // Fills in the team's description and ID for the code just chosen.
    dbEquipeVendaExit(nullptr);
}

void TF_DigitacaoPedidoDetalhe::b_portoClick(ui::TObject*) {
    if (DBEdit14->CanFocus()) DBEdit14->SetFocus();
    const base::Variant v = PesquisaCabecalho(kSqlPesquisaPorto, {}, 1, 2, 1);
    if (v.isNull()) return;
    PoeEmEdicao();
    MainTable->FieldByName("SEQUENCIAL_PORTO")->SetValue(v);
    // The exit reads the edit's text rather than the field, so it relies on the edit already
    // showing the port assigned above.
    DBEdit14Exit(nullptr);
}

void TF_DigitacaoPedidoDetalhe::SpeedButton4Click(ui::TObject* Sender) {
    if (DBEdit15->CanFocus()) DBEdit15->SetFocus();
    const base::Variant representante = Campo("CODIGO_REPRESENTANTE");
    base::Variant v;
    // With a representative on the order the search uses the statement limited to that code;
    // without one it uses the general statement and needs no parameter.
    if (representante.isNull()) {
        v = PesquisaCabecalho(kSqlPesquisaClienteRemessa, {}, 1, 2, 3);
    } else {
        bool ok = false;
        // The code is parsed from text and cut to a whole number: " 12.7 " is bound as 12. Text
        // that is not a number is bound as 0.
        const double codigo = Texto(representante).trimmed().toDouble(&ok);
        v = PesquisaCabecalho(kSqlPesquisaClienteRemessaRepresentante,
                              {{QStringLiteral("CODIGO_REPRESENTANTE"), base::Variant::FromFloat(ok ? std::trunc(codigo) : 0)}},
                              1, 2, 3);
    }
    if (v.isNull()) return;
    PoeEmEdicao();
    // the remittance client's entity code is its client code
    MainTable->FieldByName("CODIGO_CLIENTE_REMESSA")->SetValue(v);
    // A chosen client goes through the same check as a typed one, including the lookup of the
    // name.
    DBEdit15Exit(Sender);
}

void TF_DigitacaoPedidoDetalhe::b_nota_devClick(ui::TObject* Sender) {
    if (DBNotaDevolucao->CanFocus()) DBNotaDevolucao->SetFocus();
    // The search is limited to the order's company; whether the invoice suits the client is
    // checked afterwards in DBNotaDevolucaoExit.
    const base::Variant v =
        PesquisaCabecalho(kSqlPesquisaNotaDevolucao, {{QStringLiteral("CODIGO_EMPRESA"), Campo("CODIGO_EMPRESA")}}, 1, 4, 3);
    if (v.isNull()) return;
    PoeEmEdicao();
    MainTable->FieldByName("NOTA_DEVOLUCAO")->SetValue(v);
    DBNotaDevolucaoExit(Sender);
}

// ------------------------------------------------------------------ delivery place

void TF_DigitacaoPedidoDetalhe::AbreLocalEntrega(const base::Variant& local, int localEntrega) {
    // The query is closed first so that opening it runs again with the new parameters.
    Q_LocalEntrega.Close();
    Q_LocalEntrega.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
    // A null place is bound as 0. Choosing place 7 binds 7 with the flag 1, while returning to the
    // main address binds 0 with the flag 0.
    Q_LocalEntrega.ParamByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"))->SetAsFloat(local.isNull() ? 0 : local.toFloat());
    Q_LocalEntrega.ParamByName(QStringLiteral("LOCAL_ENTREGA"))->SetAsFloat(localEntrega);
    Q_LocalEntrega.Open();
}

// The place's texts of the current place; empty without one.
void TF_DigitacaoPedidoDetalhe::MostraLocalEntrega(bool comLinha) {
    // With comLinha false no field is read, so the labels can be emptied even when the query is
    // closed or has no row. With true the caller must have placed the query on the right row.
    const auto texto = [&](const char* c) { return comLinha ? Q_LocalEntrega.FieldByName(c)->AsString() : QString(); };
    lb_bairro_local_entrega->SetCaption(texto("BAIRRO_LOCAL_ENTREGA"));
    lb_cidade_local_entrega->SetCaption(texto("CIDADE_LOCAL_ENTREGA"));
    lb_cep_local_entrega->SetCaption(texto("CEP_LOCAL_ENTREGA"));
    lb_uf_local_entrega->SetCaption(texto("UF_LOCAL_ENTREGA"));
}

void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2Exit(ui::TObject*) {
    // Attached at first use and then kept, because which source applies depends on the table the
    // form is working with.
    if (DBLookupComboBox2->DataSource() == nullptr) DBLookupComboBox2->SetDataSource(FonteCabecalho());
    const base::Variant chave = Campo("SEQUENCIAL_LOCAL_ENTREGA");
    // An order without a place, or a query without rows, gives empty labels rather than those of
    // the previous place.
    if (chave.isNull() || !Q_LocalEntrega.Active() || Q_LocalEntrega.IsEmpty()) {
        MostraLocalEntrega(false);
        return;
    }
    // The labels are taken from the current row, so the query has to move to the order's place
    // first.
    Q_LocalEntrega.Locate(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), chave);
    MostraLocalEntrega(true);
}

void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2CloseUp(ui::TObject* Sender) { DBLookupComboBox2Exit(Sender); }

void TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick(ui::TObject*) {
    if (DBLookupComboBox2->DataSource() == nullptr) DBLookupComboBox2->SetDataSource(FonteCabecalho());
    int localEntrega = 0;
    // The two boxes exclude each other: ticking this one unticks and disables the other, and
    // clearing it ticks and enables the other. One of the two is therefore always set after a
    // click.
    if (check_enderecoprincipal->Checked()) {
        check_outro->SetEnabled(false);
        check_outro->SetChecked(false);
        B_Local_Entrega->SetEnabled(false);
        MostraLocalEntrega(false);
        // the main address: the order names no delivery place
        if (CabecalhoEmEdicao() && !Campo("SEQUENCIAL_LOCAL_ENTREGA").isNull())
            MainTable->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->Clear();
    } else {
        check_outro->SetEnabled(true);
        check_outro->SetChecked(true);
        B_Local_Entrega->SetEnabled(true);
        localEntrega = 1;
    }
    // The list is reopened for the new choice without naming a place, with only the flag telling
    // the two cases apart.
    AbreLocalEntrega(base::Variant(), localEntrega);
    // Without rows the labels are cleared; with rows they are filled again only if the order still
    // names a place.
    if (Q_LocalEntrega.IsEmpty()) MostraLocalEntrega(false);
    else if (!Campo("SEQUENCIAL_LOCAL_ENTREGA").isNull()) DBLookupComboBox2Exit(nullptr);
}

void TF_DigitacaoPedidoDetalhe::check_outroClick(ui::TObject*) {
    if (DBLookupComboBox2->DataSource() == nullptr) DBLookupComboBox2->SetDataSource(FonteCabecalho());
    int localEntrega = 1;
    // Mirrors check_enderecoprincipalClick and also opens or closes the list itself.
    if (check_outro->Checked()) {
        DBLookupComboBox2->SetEnabled(true);
        check_enderecoprincipal->SetEnabled(false);
        check_enderecoprincipal->SetChecked(false);
    } else {
        DBLookupComboBox2->SetEnabled(false);
        check_enderecoprincipal->SetEnabled(true);
        check_enderecoprincipal->SetChecked(true);
        // Going back to the main address: the flag drops to 0, the labels empty and the order's
        // place is cleared if the header is in edit.
        localEntrega = 0;
        MostraLocalEntrega(false);
        if (CabecalhoEmEdicao() && !Campo("SEQUENCIAL_LOCAL_ENTREGA").isNull())
            MainTable->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->Clear();
    }
    AbreLocalEntrega(base::Variant(), localEntrega);
    if (Q_LocalEntrega.IsEmpty()) MostraLocalEntrega(false);
    else if (!Campo("SEQUENCIAL_LOCAL_ENTREGA").isNull()) DBLookupComboBox2Exit(nullptr);
}

// ------------------------------------------------------------------ field exits

void TF_DigitacaoPedidoDetalhe::DBEdit9Exit(ui::TObject*) {
    // Merely passing through the field of an unchanged order does nothing; otherwise the section's
    // price table would replace the order's on every visit.
    if (Campo("ID_SECAO_COMERCIAL").isNull() || !RegistroAlterado(MainTable)) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlSecaoCliente);
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
    q->ParamByName(QStringLiteral("ID_SECAO_COMERCIAL"))->SetValue(Campo("ID_SECAO_COMERCIAL"));
    q->Open();
    // A section the client does not have leaves the header and both flags as they were.
    if (q->IsEmpty()) return;
    PoeEmEdicao();
    MainTable->FieldByName("DESCRICAO_SECAO_COMERCIAL")->SetValue(q->FieldByName("DESCRICAO_SECAO")->Value());
    // The section brings its own price table, which replaces the one on the order. That is why
    // TabelaPreco_OK is set together with Secao_OK.
    MainTable->FieldByName("NUMERO_TABELA")->SetValue(q->FieldByName("NUMERO_TABELA")->Value());
    MainTable->FieldByName("DESCRICAO_TABELA_PRECO")->SetValue(q->FieldByName("DESCRICAO_TABELA")->Value());
    Secao_OK = true;
    TabelaPreco_OK = true;
}

void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit(ui::TObject*) {
    if (Campo("CODIGO_EQUIPE_VENDA").isNull() || !RegistroAlterado(MainTable)) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlEquipeVendaCodigo);
    q->ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA"))->SetAsString(Texto(Campo("CODIGO_EQUIPE_VENDA")));
    q->Open();
    PoeEmEdicao();
    // An unknown code stays as typed, but its description and ID are cleared so that they cannot
    // belong to a different team.
    if (q->IsEmpty()) {
        MainTable->FieldByName("DESCRICAO_EQUIPE_VENDA")->Clear();
        MainTable->FieldByName("ID_EQUIPE_VENDA")->Clear();
        return;
    }
    MainTable->FieldByName("DESCRICAO_EQUIPE_VENDA")->SetValue(q->FieldByName("DESCRICAO")->Value());
    MainTable->FieldByName("ID_EQUIPE_VENDA")->SetValue(q->FieldByName("ID_EQUIPE_VENDA")->Value());
}

void TF_DigitacaoPedidoDetalhe::DBEdit14Exit(ui::TObject*) {
    const QString texto = DBEdit14->Text().trimmed();
    // A blank edit leaves the stored description as it is.
    if (texto.isEmpty()) return;
    const base::Variant d = RetornaCampo(QStringLiteral("TORQA_VEN.PORTO"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("SEQUENCIAL_PORTO"), QString(), base::Variant::FromText(texto));
    PoeEmEdicao();
    // A port that is not found gives a null, which is stored as empty text in place of the old
    // description.
    MainTable->FieldByName("DESCRICAO_PORTO")->SetAsString(Texto(d));
}

void TF_DigitacaoPedidoDetalhe::DBEdit15Exit(ui::TObject*) {
    const base::Variant remessa = Campo("CODIGO_CLIENTE_REMESSA");
    // Without a remittance client there is no situation to show, so the panel goes away and the
    // header is not put into edit.
    if (remessa.isNull()) {
        tabRemessaContaOrdemPanelSituacaoSEFAZ->Hide();
        return;
    }
    auto q = NovaQuery();
    q->SQL.SetText(kSqlClienteRemessa);
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE_REMESSA"))->SetValue(remessa);
    // The representative is bound as well as the client, so the statement can take both into
    // account.
    q->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE"))->SetValue(Campo("CODIGO_REPRESENTANTE"));
    q->Open();
    // Both outcomes below write to the header, so edit mode is needed before they part.
    PoeEmEdicao();
    // A row without a name is treated like no row at all.
    if (!q->IsEmpty() && !q->FieldByName("NOME")->IsNull()) {
        MainTable->FieldByName("RAZAO_CLIENTE_REMESSA")->SetValue(q->FieldByName("NOME")->Value());
        // The query of the client's situation belongs to the list form and is left out when there
        // is none.
        if (TF_DigitacaoPedido* l = Lista()) l->ConsultaClienteNotaRemessaSituacaoSEFAZ();
        return;
    }
    Mostra(kMsgClienteNaoEncontrado);
    // Name and code are cleared together, so a rejected code does not remain on the order.
    MainTable->FieldByName("RAZAO_CLIENTE_REMESSA")->Clear();
    MainTable->FieldByName("CODIGO_CLIENTE_REMESSA")->Clear();
    tabRemessaContaOrdemPanelSituacaoSEFAZ->Hide();
}

// The invoice must be open, of an entry category that asks for an occurrence report, and of
// the order's client.
void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoExit(ui::TObject*) {
    // An order without a return invoice passes unchecked, and so does one that is not being
    // edited, since the results below are written to the header.
    if (Campo("NOTA_DEVOLUCAO").toFloat() == 0 || !CabecalhoEmEdicao()) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlNotaDevolucao);
    q->ParamByName(QStringLiteral("NOTA_DEVOLUCAO"))->SetValue(Campo("NOTA_DEVOLUCAO"));
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
    q->Open();
    if (q->IsEmpty()) {
        // The flag falls before the message and the abort, so the header does not keep an earlier
        // approval. The focus returns to the field for another try.
        NotaDevolucao_Ok = false;
        Mostra(kMsgNotaDevolucao);
        if (DBNotaDevolucao->CanFocus()) DBNotaDevolucao->SetFocus();
        throw base::EAbort();
    }
    MainTable->FieldByName("DESC_ENTRADA_DEV")->SetValue(q->FieldByName("DESC_ENTRADA_DEV")->Value());
    MainTable->FieldByName("NRO_NOTA_DEV")->SetAsString(q->FieldByName("NOTA_ENTRADA")->AsString());
    NotaDevolucao_Ok = true;
    // Comes after the flag is set, so that the evaluation of the header sees the accepted invoice.
    CabecalhoCompleto();
}

// ------------------------------------------------------------------ freight

void TF_DigitacaoPedidoDetalhe::CarregaModalidadeFretePadrao() {
    if (dblkModalidadeFrete->DataSource() == nullptr) dblkModalidadeFrete->SetDataSource(FonteCabecalho());
    Q_ModalidadePadrao.Close();
    Q_ModalidadePadrao.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
    Q_ModalidadePadrao.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Campo("CODIGO_EMPRESA"));
    Q_ModalidadePadrao.Open();
    // The query is opened for every order because it also feeds the lookup list, but its first row
    // is taken as the default only while a new order is being inserted. A saved order keeps its
    // own modality.
    if (Q_ModalidadePadrao.IsEmpty() || !MainTable || MainTable->State() != db::TDataSetState::dsInsert) return;
    Q_ModalidadePadrao.First();
    MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->SetValue(Q_ModalidadePadrao.FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
    // Must run before the next line: it decides from the new modality whether the charge box is
    // enabled.
    dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
    // The default charge is applied only if the modality allows the box to be used. A stored 1
    // ticks it and anything else clears it.
    if (chkCobrarFrete->Enabled()) chkCobrarFrete->SetChecked(Q_ModalidadePadrao.FieldByName("COBRAR_FRETE_VENDA")->AsFloat() == 1);
}

void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp(ui::TObject* Sender) {
    const int modalidade = int(Campo("CODIGO_MODALIDADE_FRETE").toFloat());
    // The decision depends on the modality and on whether the order is closed; its answer is
    // applied in the steps below.
    const TModalidadeFrete m = DecideModalidadeFrete(modalidade, Campo("FECHADO").toFloat() == 1);
    if (m.limpaCobranca) {
        chkCobrarFrete->SetChecked(false);
        // Writes only if something changes: 0 stays alone, while null and 1 both become 0.
        if (CabecalhoEmEdicao() && !Mesmo(Campo("COBRAR_FRETE_VENDA"), base::Variant::FromInt(0)))
            MainTable->FieldByName("COBRAR_FRETE_VENDA")->SetAsFloat(0);
    }
    if (m.caixaHabilitada) chkCobrarFrete->SetEnabled(*m.caixaHabilitada);
    // The freight amount depends on the charge, so it is brought in line after the charge is
    // settled.
    cxDBCheckBox1PropertiesChange(Sender);
}

void TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange(ui::TObject*) {
    // The header's field decides here, not the box, which may have been clicked without the header
    // being in edit.
    const bool cobrar = Campo("COBRAR_FRETE_VENDA").toFloat() == 1;
    const TValorFrete v = DecideValorFrete(cobrar, Campo("FECHADO").toFloat() == 1, CabecalhoEmEdicao(),
                                           Campo("VALOR_FRETE").toFloat());
    // An empty answer leaves the amount's edit as it is; otherwise the background colour follows
    // the read-only state.
    if (v.somenteLeitura) {
        edtValorFrete->SetReadOnly(*v.somenteLeitura);
        edtValorFrete->SetColor(*v.somenteLeitura ? ui::clBtnFace : ui::clWhite);
    }
    if (v.zeraValor) MainTable->FieldByName("VALOR_FRETE")->SetAsFloat(0);
    // the box shows the header's value
    if (chkCobrarFrete->Checked() != cobrar) {
        // The click handler is taken off while the box is set, because it would write to the
        // header and call this method again. The explicit null is needed since a moved-from
        // handler is not guaranteed to be empty.
        const ui::TNotifyEvent clique = std::move(chkCobrarFrete->OnClick);
        chkCobrarFrete->OnClick = nullptr;
        chkCobrarFrete->SetChecked(cobrar);
        // Put back right after the change, so that the user's next click is handled again.
        chkCobrarFrete->OnClick = clique;
    }
}

// ------------------------------------------------------------------ delivery date

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Enter(ui::TObject*) {
    // The box says whether the order has a delivery date. While it is unticked, entering the edit
    // disables it and removes a date still held by a header in edit.
    if (CheckBox1->Checked()) return;
    AdrockDBDateTimeEdit1->SetEnabled(false);
    if (CabecalhoEmEdicao() && !Campo("DATA_ENTREGA").isNull()) MainTable->FieldByName("DATA_ENTREGA")->Clear();
}

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Exit(ui::TObject*) {
    AbreCreditoCliente();
    // The flag is brought up to date before CabecalhoCompleto is called, so that call does not
    // work with the state from before the date was edited.
    DataEntrega_OK = !Campo("DATA_ENTREGA").isNull();
    CabecalhoCompleto();
}

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1PropertiesChange(ui::TObject*) {
    // A new date is saved at once only on an order derived from another one, while its close
    // button is disabled and there are changes to store. In other cases the date waits for the
    // normal save.
    if (!MainTable || Campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull() || B_FecharPedido->Enabled() || !MainTable->Modified())
        return;
    GravaCabecalho();
}

void TF_DigitacaoPedidoDetalhe::Q_HistoricoReentregaBeforeOpen(db::TDataSet*) {
    // The parameter is filled just before opening, so code that opens the history need not bind
    // the order itself.
    Q_HistoricoReentrega.ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(Campo("SEQUENCIAL_PEDIDO"));
}
