// The order header's client and representative: their lookups, F3 and Esc keys and exits,
// loading a client into the header with its proposals (category, table, condition, species),
// the client and category queries' hooks and the user's sales team. Every header value reaches
// the lists as a bound parameter; the representative's regions go through scratch list 2.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/CabecalhoRegras.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/ui/DBGrid.h"

using namespace detalhe;

namespace {

// A null value reads as an empty string, so callers can trim or compare the result without testing
// for null first.
QString Texto(const base::Variant& v) { return v.isNull() ? QString() : v.toString(); }
// Looks at the text shown in the edit, not at the dataset field behind it; text made only of
// spaces counts as empty.
bool Vazio(const ui::TEdit* e) { return e->Text().trimmed().isEmpty(); }
void Cor(ui::TControl* c, bool habilitado) { c->SetColor(habilitado ? ui::clWindow : ui::clMenu); }
// The focus moves only where it can go; a control that cannot take it is passed over.
bool Foca(ui::TControl* c) {
    // A null pointer is accepted and gives false. Callers use the result to try a second control,
    // such as the panel after an edit that is disabled.
    if (!c || !c->CanFocus()) return false;
    try {
        c->SetFocus();
        return true;
    } catch (const base::Exception&) {
        // Setting the focus can still fail after CanFocus said yes. The failure becomes false, so
        // a focus move never stops the exit or key handler that asked for it.
        return false;
    }
}
// Shows the message and then throws, so no statement after a call to it runs. Header fields
// written before the call keep their new values; nothing is rolled back here.
[[noreturn]] void Recusa(const TMensagem& m, const QString& a1 = QString(), const QString& a2 = QString()) {
    Mostra(m, a1, a2);
    throw base::EAbort();
}
// Zero counts as missing, just like null: a region of 0 gives false, a region of 12 gives true.
// The region and agent tests below depend on this, because an isNull test alone would let 0
// through as a code.
bool Preenchido(const base::Variant& v) { return !v.isNull() && v.toFloat() != 0; }

}  // namespace

// ------------------------------------------------------------------ wiring

void TF_DigitacaoPedidoDetalhe::LigaEventosCabecalhoCliente() {
    // The helper queries take their database name from Q_Cliente, which must already have it when
    // this method runs.
    Q_Entidade.DatabaseName = Q_Cliente.DatabaseName;
    Q_Entidade.SQL.SetText(kSqlEntidade);
    Q_VerificaTabelaPrecoCliente.DatabaseName = Q_Cliente.DatabaseName;
    Q_VerificaTabelaPrecoCliente.SQL.SetText(kSqlVerificaTabelaPrecoCliente);
    Q_Categoria.SQL.SetText(kSqlCategoria);
    // These hooks run inside Open itself, so whatever reopens Q_Cliente also passes through
    // Q_ClienteAfterOpen, before the statement after the Open is reached.
    Q_Cliente.AfterOpen = [this](db::TDataSet* d) { Q_ClienteAfterOpen(d); };
    Q_Categoria.AfterOpen = [this](db::TDataSet* d) { Q_CategoriaAfterOpen(d); };

    // The client and representative handlers ignore their sender. That is why other methods here
    // can call the exits directly, with a control or with nullptr, after they have filled a field
    // by code.
    B_Cliente->OnClick = [this](ui::TObject* s) { B_ClienteClick(s); };
    DBEdit4->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBEdit4KeyDown(s, k, sh); };
    DBEdit4->OnEnter = [this](ui::TObject* s) { DBEdit4Enter(s); };
    DBEdit4->OnExit = [this](ui::TObject* s) { DBEdit4Exit(s); };
    b_representante->OnClick = [this](ui::TObject* s) { b_representanteClick(s); };
    DBEdit1->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    B_Categoria->OnClick = [this](ui::TObject* s) { B_CategoriaClick(s); };
    DBEdit3->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBEdit3KeyDown(s, k, sh); };
    DBEdit3->OnExit = [this](ui::TObject* s) { DBEdit3Exit(s); };
    B_TabelaPreco->OnClick = [this](ui::TObject* s) { B_TabelaPrecoClick(s); };
    DBEdit5->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBEdit5KeyDown(s, k, sh); };
    DBEdit5->OnExit = [this](ui::TObject* s) { DBEdit5Exit(s); };
    B_CondicaoPagamento->OnClick = [this](ui::TObject* s) { B_CondicaoPagamentoClick(s); };
    DBEdit6->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBEdit6KeyDown(s, k, sh); };
    DBEdit6->OnExit = [this](ui::TObject* s) { DBEdit6Exit(s); };
    B_EspeciePagamento->OnClick = [this](ui::TObject* s) { B_EspeciePagamentoClick(s); };
    DBEdit11->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBEdit11KeyDown(s, k, sh); };
    DBEdit11->OnExit = [this](ui::TObject* s) { DBEdit11Exit(s); };
}

// VISUALIZAR_PEDIDOS of the user: not 0 widens the region rules to every region.
bool TF_DigitacaoPedidoDetalhe::VisualizarPedidos() {
    TF_DigitacaoPedido* l = Lista();
    // Without the list form there is nowhere to read the permission from, so the answer is the
    // narrow one.
    if (!l) return false;
    // The permission query is opened on first need and reused while it stays active. A user
    // without a row in it gets false.
    if (!l->Q_VerificaPermissao.Active()) l->BuscaPermissaoUsuario();
    return !l->Q_VerificaPermissao.IsEmpty() && l->Q_VerificaPermissao.FieldByName("VISUALIZAR_PEDIDOS")->AsFloat() != 0;
}

// F3 clicks the field's lookup button while it is enabled; the key is taken either way, so
// nothing else opens the lookup a second time.
bool TF_DigitacaoPedidoDetalhe::TeclaF3Cabecalho(ui::Word& Key, ui::TButton* botao) {
    // False tells the caller that the key is still free, so it can go on to test for Esc.
    if (Key != ui::VK_F3) return false;
    Key = 0;
    if (!botao->Enabled()) return true;
    botao->Click();
    return true;
}

// The lookup with word search and "Contendo"; Null when the user cancels.
base::Variant TF_DigitacaoPedidoDetalhe::PesquisaCliente(const TSqlPesquisa& pesquisa, int resultado, int campo) {
    // A missing search form raises an error instead of returning Null, which callers would take
    // for a cancelled search.
    if (!F_PesquisaGlobal5) throw base::Exception(QStringLiteral("A pesquisa não está disponível."));
    return F_PesquisaGlobal5->Open(pesquisa, resultado, campo, 3, pgWordSearch);
}

// Refills scratch list 2 with the regions of one representative. It must run before a query that
// uses kSqlClientesDasRegioes or kSqlRestricaoRegioes, since those carry no region parameter of
// their own and the list holds whatever was put there last.
void TF_DigitacaoPedidoDetalhe::ClienteDaRegiao(double representante) {
    LimpaClausulaIn(2);
    auto q = NovaQuery();
    q->SQL.SetText(kSqlRegioesRepresentante);
    q->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE"))->SetAsFloat(representante);
    q->Open();
    // A representative without regions leaves the single entry 0 in the list instead of an empty
    // list; the loop below then has no rows to add. With regions 4 and 9 the list holds just 4 and
    // 9.
    if (q->IsEmpty()) InsereClausulaIn(2, base::Variant::FromFloat(0));
    for (q->First(); !q->Eof(); q->Next()) InsereClausulaIn(2, base::Variant::FromFloat(q->Fields(0)->AsFloat()));
}

// ------------------------------------------------------------------ client

void TF_DigitacaoPedidoDetalhe::B_ClienteClick(ui::TObject*) {
    Foca(DBEdit4);
    // In mode "R" the choice is limited by sales region and representative. In other modes only
    // the representative limits it, and only when the header has one.
    const bool porRegiao = vFiltro_digitacao_pedido == QStringLiteral("R");
    const base::Variant representante = Campo("CODIGO_REPRESENTANTE");
    // The SQL has one slot for an extra condition. Filled with an empty string it lists clients
    // without that limit, which is what remains when no representative is known; the branches
    // below rebuild it with a condition and add the matching parameters.
    TSqlPesquisa p{kSqlClientesPesquisa.arg(QString()), {}};
    bool exitDireto = false;
    if (!porRegiao) {
        if (!representante.isNull()) {
            p.Sql = kSqlClientesPesquisa.arg(kSqlClientesDoRepresentante);
            p.Parametros.push_back({QStringLiteral("CODIGO_REPRESENTANTE"), base::Variant::FromInt(qint64(representante.toFloat()))});
        }
    } else if (!Campo("CODIGO_ENTIDADE_REPRESENTANTE").isNull()) {
        // With the agent already known in region mode, the full client exit runs after the choice.
        // Otherwise CarregaDadosCliente runs, which calls the exits itself only when it fills an
        // empty agent.
        exitDireto = true;
        const base::Variant regiao = Campo("SEQUENCIAL_REGIAO_VENDA");
        // A region already in the header narrows the search to that region. With null or 0 the
        // search covers all regions of the representative through list 2.
        if (Preenchido(regiao)) {
            p.Sql = kSqlClientesPesquisa.arg(kSqlClientesDaRegiao);
            p.Parametros.push_back({QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), regiao});
        } else {
            ClienteDaRegiao(representante.toFloat());
            p.Sql = kSqlClientesPesquisa.arg(kSqlClientesDasRegioes);
        }
        // Both region conditions are sent with the representative as well, so this parameter is
        // added after either branch.
        p.Parametros.push_back({QStringLiteral("CODIGO_REPRESENTANTE"), representante});
    }
    const base::Variant escolhido = PesquisaCliente(p, 1, 2);
    // A cancelled search leaves before PoeEmEdicao, so the header is neither put into edit nor
    // changed.
    if (escolhido.isNull()) return;
    PoeEmEdicao();
    Cabecalho().FieldByName("CODIGO_ENTIDADE_CLIENTE")->SetValue(escolhido);
    if (exitDireto) DBEdit4Exit(DBEdit4);
    else CarregaDadosCliente();
}

void TF_DigitacaoPedidoDetalhe::DBEdit4KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (TeclaF3Cabecalho(Key, B_Cliente)) return;
    // Esc goes back to the representative field, or to the panel around both when that field
    // cannot take the focus.
    if (Key == ui::VK_ESCAPE && !Foca(DBEdit1)) Foca(Panel_AgenteCliente);
}

// Keeps the client code as it was on entry. The exit compares it with the code on leaving to
// decide whether the header's region may be kept and whether freight and credit limit must be
// refreshed.
void TF_DigitacaoPedidoDetalhe::DBEdit4Enter(ui::TObject*) { vcodClienteAntigo = Campo("CODIGO_ENTIDADE_CLIENTE").toFloat(); }

// Reopens the entity and client queries for one entity and copies the client's code and name into
// the header. The header must accept writes at this point; both callers test RegistroAlterado
// first.
void TF_DigitacaoPedidoDetalhe::AbreCliente(const base::Variant& entidade) {
    Q_Entidade.Close();
    Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE"))->SetValue(entidade);
    Q_Entidade.Open();
    Q_Cliente.Close();
    // The parameters are looked up by name and skipped when absent, so the client query may
    // declare just some of the three without an error here.
    if (db::TParam* p = Q_Cliente.Params().FindParam(QStringLiteral("CODIGO_ENTIDADE"))) p->SetValue(entidade);
    // the client's code is its entity's code
    if (db::TParam* p = Q_Cliente.Params().FindParam(QStringLiteral("CODIGO_CLIENTE"))) p->SetValue(entidade);
    if (db::TParam* p = Q_Cliente.Params().FindParam(QStringLiteral("CODIGO_EMPRESA"))) p->SetValue(Campo("CODIGO_EMPRESA"));
    // Opening runs Q_ClienteAfterOpen at once, so the section panel and the price table field are
    // set before the header receives the new client's code.
    Q_Cliente.Open();
    db::TQuery& t = Cabecalho();
    // Gives a null value when there is no row or no such column. A client that is not found
    // therefore blanks the code and name of the previous one instead of leaving them in the
    // header.
    auto valor = [this](const char* c) {
        db::TField* f = Q_Cliente.IsEmpty() ? nullptr : Q_Cliente.FindField(QString::fromLatin1(c));
        return f ? f->Value() : base::Variant();
    };
    t.FieldByName("CODIGO_CLIENTE")->SetValue(valor("CODIGO_CLIENTE"));
    t.FieldByName("NOME_CLIENTE")->SetValue(valor("NOME"));
    // Must be set before the exit decides on Tab_Exp, which it shows only for the value "EX".
    v_UF_Cliente = Texto(valor("UF"));
}

void TF_DigitacaoPedidoDetalhe::Q_ClienteAfterOpen(db::TDataSet*) {
    const bool temLinha = !Q_Cliente.IsEmpty();
    db::TField* secao = temLinha ? Q_Cliente.FindField(QStringLiteral("TEM_SECAO")) : nullptr;
    const double temSecao = secao ? secao->AsFloat() : 0;
    // The hook also runs when the client is reopened outside an edit; the panel and the price
    // table field are then left as they are.
    if (MainTable && CabecalhoEmEdicao()) {
        Panel_Secao->SetVisible(temSecao > 0);
        if (MainTable->State() == db::TDataSetState::dsInsert) {
            // A client with sections gets its price table from the section. The client's only
            // table, locked by the client exit, stays locked when the credit refresh reopens the
            // client.
            const bool aberto = temSecao <= 0 && !tabelaTravadaPeloCliente_;
            // The price table field opens only when both conditions hold: TEM_SECAO 0 with no lock
            // gives true, while TEM_SECAO 2, or 0 with the lock set, gives false. In an order that
            // is not being inserted this line is not reached.
            DBEdit5->SetEnabled(aberto);
            B_TabelaPreco->SetEnabled(aberto);
            Cor(DBEdit5, aberto);
        }
    }
    db::TField* exige = temLinha ? Q_Cliente.FindField(QStringLiteral("EXIGE_INF_PEDIDO_COMPRA_XML")) : nullptr;
    // Written outside the edit test, so it follows the client on each open; no row or no column
    // resets it to 0 and does not keep the last client's value.
    vExigeInfPedidoCompraXML = exige ? int(exige->AsFloat()) : 0;
}

// Loads the chosen client, takes over its sales region and looks for the representatives of that
// region. It either returns with the header filled or aborts after a message, so code after a call
// can count on a region and at least one representative.
void TF_DigitacaoPedidoDetalhe::CarregaDadosCliente() {
    db::TQuery& t = Cabecalho();
    const base::Variant entidade = Campo("CODIGO_ENTIDADE_CLIENTE");
    // The client is reloaded only for a changed record and not while sair is set. The lookups
    // below still run in those cases, using the client code already in the header.
    if (!entidade.isNull() && RegistroAlterado(&t) && !sair) AbreCliente(entidade);
    // The search uses CODIGO_CLIENTE, which AbreCliente has just written. Moving this above that
    // call would read the region of the previous client.
    const base::Variant regiao = RetornaCampo(QStringLiteral("TORQA_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                              QStringLiteral("CODIGO_CLIENTE"), QString(), Campo("CODIGO_CLIENTE"));
    // Aborts before the region is written, so the header keeps its earlier region.
    if (regiao.isNull()) Recusa(kMsgClienteSemRegiao);
    t.FieldByName("SEQUENCIAL_REGIAO_VENDA")->SetValue(regiao);
    t.FieldByName("REGIAO_VENDA")->SetAsString(Texto(RetornaCampo(QStringLiteral("TORQA_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                                                                  QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QString(), regiao)));
    auto q = NovaQuery();
    q->SQL.SetText(kSqlRepresentantesCliente);
    q->ParamByName(QStringLiteral("regiao_venda"))->SetValue(regiao);
    q->ParamByName(QStringLiteral("codigo_entidade"))->SetValue(entidade);
    q->Open();
    if (q->IsEmpty()) {
        Mostra(kMsgClienteSemRepresentante);
        // The user is sent back to the client field, since choosing another client is the way on;
        // the panel takes the focus if the field cannot.
        if (!Foca(DBEdit4)) Foca(Panel_AgenteCliente);
        throw base::EAbort();
    }
    // A single representative of the client's region fills an empty agent field; the two exits
    // then run once each (the exit that called this does not repeat its own steps).
    if (q->FieldByName("qtde_agente")->AsFloat() == 1 && Campo("CODIGO_ENTIDADE_REPRESENTANTE").isNull()) {
        t.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetValue(q->FieldByName("ENTIDADE_REPRESENTANTE")->Value());
        // The order of the two exits matters. The agent exit turns the entity into
        // CODIGO_REPRESENTANTE, and the client exit needs that code for its membership test and
        // proposals. As the agent is no longer null, the client exit does not come back into this
        // method.
        DBEdit1Exit(nullptr);
        DBEdit4Exit(nullptr);
    }
}

// Decides where the user goes after the client exit. The flags are copied into a plain structure
// so that PassoCabecalhoCliente can choose without touching the form; this method only carries out
// its answer. It has to run after the proposals, which set most of these flags.
void TF_DigitacaoPedidoDetalhe::PassoCabecalhoDoCliente() {
    TFlagsCliente f;
    f.Agente_OK = Agente_OK;
    f.Cliente_OK = Cliente_OK;
    f.Secao_OK = Secao_OK;
    f.Categoria_OK = Categoria_OK;
    f.TabelaPreco_OK = TabelaPreco_OK;
    f.CondicaoPagamento_OK = CondicaoPagamento_OK;
    f.EspeciePagamento_OK = EspeciePagamento_OK;
    f.NotaDevolucao_Ok = NotaDevolucao_Ok;
    f.DataEntrega_OK = DataEntrega_OK;
    f.QuantidadePrevista_OK = QuantidadePrevista_OK;
    const TPassoCabecalho passo = PassoCabecalhoCliente(MainTable && MainTable->State() == db::TDataSetState::dsInsert, f);
    switch (passo) {
    case TPassoCabecalho::Nada: return;
    case TPassoCabecalho::Adiciona:
        // With nothing left to fill in, the add button is clicked for the user, which moves on
        // from the header to the items.
        B_Adiciona->Click();
        if (Origem() == QStringLiteral("BO")) {
            gbAdicionaItensBO->Show();
            // These menu entries are addressed by position, so inserting or reordering entries in
            // PopupMenu5 changes which ones appear here.
            PopupMenu5->Items(7)->SetVisible(true);
            PopupMenu5->Items(8)->SetVisible(true);
            // The group is shown for every "BO" order reaching this step, but its controls are
            // enabled only while the status is not "Faturado".
            HabilitaControles(gbAdicionaItensBO, Texto(Campo("SITUACAO_PED")) != QStringLiteral("Faturado"));
        }
        return;
    case TPassoCabecalho::DBEdit1: Foca(DBEdit1); return;
    case TPassoCabecalho::DBEdit4: Foca(DBEdit4); return;
    case TPassoCabecalho::DBEdit9: Foca(DBEdit9); return;
    case TPassoCabecalho::DBEdit3: Foca(DBEdit3); return;
    case TPassoCabecalho::DBEdit5: Foca(DBEdit5); return;
    case TPassoCabecalho::DBEdit6: Foca(DBEdit6); return;
    case TPassoCabecalho::DBEdit11: Foca(DBEdit11); return;
    case TPassoCabecalho::DBNotaDevolucao: Foca(DBNotaDevolucao); return;
    case TPassoCabecalho::edtQuantidadePrevista: Foca(edtQuantidadePrevista); return;
    }
}

// Checks and loads the client in numbered steps whose order matters: membership first, then client
// data, region, category, price table, condition and species, each using header values set by the
// ones before. An abort ends the chain where it happens and keeps what was already written. Steps
// 4 to 15 need an agent, a client and a changed record; step 16 onwards runs without them too.
void TF_DigitacaoPedidoDetalhe::DBEdit4Exit(ui::TObject*) {
    db::TQuery& t = Cabecalho();
    // 1. empty field
    if (Vazio(DBEdit4)) {
        // The fields are cleared only while the header is being edited, so passing through an
        // empty field of an order that is only viewed changes nothing.
        if (CabecalhoEmEdicao()) {
            t.FieldByName("CODIGO_CLIENTE")->Clear();
            t.FieldByName("NOME_CLIENTE")->Clear();
            v_UF_Cliente.clear();
        }
        return;
    }
    const bool porRegiao = vFiltro_digitacao_pedido == QStringLiteral("R");
    // 2. the agent from the client (it runs this exit itself when it fills the agent)
    if (Campo("CODIGO_ENTIDADE_REPRESENTANTE").isNull() && !Campo("CODIGO_ENTIDADE_CLIENTE").isNull() &&
        RegistroAlterado(&t)) {
        CarregaDadosCliente();
        // When the region has several representatives the agent stays null and execution goes on.
        // The membership block is then skipped, and only the closing steps run until the user
        // picks an agent.
        if (!Campo("CODIGO_ENTIDADE_REPRESENTANTE").isNull()) return;
    }
    // 3.
    vcodClienteNovo = Campo("CODIGO_ENTIDADE_CLIENTE").toFloat();
    const bool membro = !Campo("CODIGO_ENTIDADE_REPRESENTANTE").isNull() && !Campo("CODIGO_ENTIDADE_CLIENTE").isNull() &&
                        RegistroAlterado(&t);
    if (membro) {
        // 4. membership
        const base::Variant regiao = Campo("SEQUENCIAL_REGIAO_VENDA");
        // The header's region describes the client it was loaded for, so it is used only if the
        // client did not change. With region 12 and client 501 on entry and exit, the test is
        // limited to region 12; if the client is now 640, all regions of the representative are
        // tested.
        const bool mesmaRegiao = Preenchido(regiao) && vcodClienteAntigo == vcodClienteNovo;
        QString restricao;
        if (porRegiao) {
            if (mesmaRegiao) {
                restricao = kSqlRestricaoRegiao;
            } else {
                // The list must be filled before the query below is opened, because the
                // restriction reads it at that moment.
                ClienteDaRegiao(Campo("CODIGO_REPRESENTANTE").toFloat());
                restricao = kSqlRestricaoRegioes;
            }
        }
        auto q = NovaQuery();
        q->SQL.SetText(kSqlClienteDoRepresentante.arg(restricao));
        q->ParamByName(QStringLiteral("REPRESENTANTE"))->SetValue(Campo("CODIGO_REPRESENTANTE"));
        q->ParamByName(QStringLiteral("ENTIDADE_CLIENTE"))->SetValue(Campo("CODIGO_ENTIDADE_CLIENTE"));
        // This parameter belongs to one restriction text only, so it is bound only when that text
        // was put into the SQL.
        if (restricao == kSqlRestricaoRegiao) q->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))->SetValue(regiao);
        q->Open();
        if (q->IsEmpty()) {
            // The two modes refuse differently: outside region mode the rejected client stays in
            // the field to be corrected, while region mode clears it before returning the focus.
            if (!porRegiao) {
                Mostra(kMsgClienteDeOutroRepresentante);
                Foca(DBEdit4);
                throw base::EAbort();
            }
            Mostra(kMsgClienteForaDaRegiao);
            t.FieldByName("CODIGO_ENTIDADE_CLIENTE")->Clear();
            Foca(DBEdit4);
            throw base::EAbort();
        }

        // Taken once here and handed to the category rule, which treats a new order differently
        // from an existing one.
        const bool inserindo = t.State() == db::TDataSetState::dsInsert;
        if (!sair && RegistroAlterado(&t)) {
            // 5. client data
            t.FieldByName("ID_ESPECIE_COBRANCA")->Clear();
            // The lock has to be released before AbreCliente, because the open hook reads it. Left
            // set, it would keep the price table field closed for the new client because of the
            // previous client's only table.
            tabelaTravadaPeloCliente_ = false;
            AbreCliente(Campo("CODIGO_ENTIDADE_CLIENTE"));
            Tab_Exp->SetTabVisible(v_UF_Cliente == QStringLiteral("EX"));
            if (!Q_Cliente.IsEmpty()) {
                ExibeLimitesCliente();
                db::TField* tipo = Q_Cliente.FindField(QStringLiteral("TIPO_LIMITE_PEDIDO"));
                // Only the limit type "D" selects the daily caption; a missing column or another
                // value gives the per-order caption.
                Label20->SetCaption(tipo && tipo->AsString() == QStringLiteral("D") ? kTxtLimiteDia : kTxtLimitePedido);
            }
            Visualiza_Descontos();
            // Read by PassoCabecalhoDoCliente in step 14 and again by the inactive-client test at
            // the end.
            Cliente_OK = true;
            // 6. delivery place
            const bool outroLocal = !Campo("SEQUENCIAL_LOCAL_ENTREGA").isNull();
            Q_LocalEntrega.Close();
            Q_LocalEntrega.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
            Q_LocalEntrega.ParamByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"))->SetAsFloat(0);
            Q_LocalEntrega.ParamByName(QStringLiteral("LOCAL_ENTREGA"))->SetAsFloat(outroLocal ? 1 : 0);
            Q_LocalEntrega.Open();
            if (outroLocal) check_outro->SetChecked(true);
            else check_enderecoprincipal->SetChecked(true);
            // Without a row the four captions become empty, so the address of the previous client
            // does not stay on screen.
            const bool temLocal = !Q_LocalEntrega.IsEmpty();
            auto local = [&](const char* c) { return temLocal ? Q_LocalEntrega.FieldByName(c)->AsString() : QString(); };
            lb_bairro_local_entrega->SetCaption(local("BAIRRO_LOCAL_ENTREGA"));
            lb_cidade_local_entrega->SetCaption(local("CIDADE_LOCAL_ENTREGA"));
            lb_cep_local_entrega->SetCaption(local("CEP_LOCAL_ENTREGA"));
            lb_uf_local_entrega->SetCaption(local("UF_LOCAL_ENTREGA"));
            // 7. sales region
            if (!(Preenchido(Campo("SEQUENCIAL_REGIAO_VENDA")) && vcodClienteAntigo == vcodClienteNovo)) {
                const base::Variant r = RetornaCampo(QStringLiteral("TORQA_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                                     QStringLiteral("CODIGO_CLIENTE"), QString(), Campo("CODIGO_CLIENTE"));
                if (r.isNull()) Recusa(kMsgClienteSemRegiao);
                t.FieldByName("SEQUENCIAL_REGIAO_VENDA")->SetValue(r);
                t.FieldByName("REGIAO_VENDA")->SetAsString(Texto(RetornaCampo(QStringLiteral("TORQA_FIN.REGIAO_VENDA"),
                                                                              QStringLiteral("NOME"),
                                                                              QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QString(), r)));
            }
            // 8. default category
            {
                // The filter decides both the SQL and which parameters it contains. The two flags
                // returned with it say what to bind, so a parameter that is not in the text is
                // never asked for.
                const TListaCategorias l = ListaCategorias(vFiltroCategoriaVenda, TUsoCategoria::Proposta);
                auto c = NovaQuery();
                c->SQL.SetText(l.sql);
                if (l.representante) c->ParamByName(QStringLiteral("REPRESENTANTE"))->SetValue(Campo("CODIGO_REPRESENTANTE"));
                if (l.cliente) c->ParamByName(QStringLiteral("CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
                c->Open();
                // The rule decides from the count, the default mark in the third column, the
                // insert state and whether the category is still empty. The count is read from the
                // first row, hence the test for an empty result before it.
                if (!c->IsEmpty() &&
                    PropoeCategoria(int(c->FieldByName("CATEGORIA_PEDIDO")->AsFloat()), c->Fields(2)->AsFloat() == 1,
                                    inserindo, Campo("SEQUENCIAL_CATEGORIA_PEDIDO").isNull())) {
                    t.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetValue(c->Fields(0)->Value());
                    t.FieldByName("DESCRICAO_CATEGORIA")->SetValue(c->Fields(1)->Value());
                    // The value was set by code and the field never had the focus, so its exit is
                    // called by hand to apply what follows from a category.
                    DBEdit3Exit(DBEdit3);
                }
                // Worked out from the header, not from the proposal, so a category that was
                // already there counts as well.
                Categoria_OK = Campo("SEQUENCIAL_CATEGORIA_PEDIDO").toFloat() != 0;
            }
            // 9. section and default price table
            db::TField* temSecao = Q_Cliente.IsEmpty() ? nullptr : Q_Cliente.FindField(QStringLiteral("TEM_SECAO"));
            // No row, no column and 0 all mean a client without sections. A client with sections
            // skips this block, and Secao_OK and the price table are left for the section to
            // settle.
            if (!temSecao || temSecao->AsFloat() == 0) {
                Secao_OK = true;
                const bool descentralizada = Parametro("tabela_preco_descentralizada").toFloat() == 1;
                const TF_DigitacaoPedido* lista = Lista();
                // The company chosen in the list form decides which tables are offered; without
                // that form the order's own company is used.
                const base::Variant empresaLista =
                    lista ? base::Variant::FromFloat(lista->EmpresaEscolhida()) : Campo("CODIGO_EMPRESA");
                auto tc = NovaQuery();
                tc->SQL.SetText(kSqlTabelasCliente);
                tc->ParamByName(QStringLiteral("CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
                tc->ParamByName(QStringLiteral("DESCENTRALIZADA"))->SetAsFloat(descentralizada ? 1 : 0);
                tc->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresaLista);
                tc->Open();
                auto tr = NovaQuery();
                tr->SQL.SetText(kSqlTabelasRepresentante);
                tr->ParamByName(QStringLiteral("REPRESENTANTE"))->SetValue(Campo("CODIGO_REPRESENTANTE"));
                tr->ParamByName(QStringLiteral("DESCENTRALIZADA"))->SetAsFloat(descentralizada ? 1 : 0);
                tr->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresaLista);
                tr->Open();
                // The rule receives the number of tables the client has and the number the
                // representative has, and returns separate answers: which source to use, whether
                // to fill, whether to change the field's state, whether it stays open and whether
                // the step is complete.
                const TPropostaTabela p =
                    PropoeTabela(tc->RecordCount(), tr->IsEmpty() ? 0 : int(tr->FieldByName("qtde_tabela")->AsFloat()));
                // Both queries are read by column position below, so their first four columns must
                // keep the same order and meaning.
                db::TDataSet* linha = p.origem == TOrigemTabela::Cliente ? tc.get() : tr.get();
                if (p.preenche)
                    AplicaTabela(linha->Fields(0)->Value(), linha->Fields(1)->Value(),
                                 linha->Fields(2)->IsNull() ? QStringLiteral("I") : linha->Fields(2)->AsString(),
                                 linha->Fields(3)->AsFloat());
                if (p.mexe) {
                    // Records the lock for Q_ClienteAfterOpen, which would otherwise reopen the
                    // field the next time the client is opened during the insert.
                    tabelaTravadaPeloCliente_ = !p.campoAberto;
                    DBEdit5->SetEnabled(p.campoAberto);
                    B_TabelaPreco->SetEnabled(p.campoAberto);
                    Cor(DBEdit5, p.campoAberto);
                }
                if (p.ok) TabelaPreco_OK = true;
            }
            // 10. default payment condition
            {
                // Runs after the price table step because NUMERO_TABELA is one of its parameters;
                // run earlier, it would look for conditions of the previous table.
                auto c = NovaQuery();
                c->SQL.SetText(kSqlCondicoesSituacao.arg(QString()));
                c->ParamByName(QStringLiteral("CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
                c->ParamByName(QStringLiteral("NUMERO_TABELA"))->SetValue(Campo("NUMERO_TABELA"));
                c->Open();
                // Copies code and description from the row, then looks up the sequential number by
                // code, because the species query in step 12 is bound to that number.
                auto preenche = [&](db::TDataSet& linha) {
                    t.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->SetValue(linha.Fields(0)->Value());
                    t.FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")->SetValue(linha.Fields(1)->Value());
                    t.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
                        ->SetValue(RetornaCampo(QStringLiteral("TORQA_VEN.CONDICAO_PAGAMENTO"),
                                                QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                                QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), linha.Fields(0)->Value()));
                };
                // A single permitted condition leaves nothing to choose: it is filled in, the
                // panel is hidden and the step is marked done.
                if (c->RecordCount() == 1) {
                    preenche(*c);
                    MostraPainelCondicao(false);
                    CondicaoPagamento_OK = true;
                } else {
                    // With none or several, the main condition is only a suggestion. With three
                    // conditions, one of them main, that one is filled in but the panel stays
                    // visible and CondicaoPagamento_OK is not set here.
                    auto pr = NovaQuery();
                    pr->SQL.SetText(kSqlCondicoesSituacao.arg(QStringLiteral("\n   AND S.PRINCIPAL = 1")));
                    pr->ParamByName(QStringLiteral("CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
                    pr->ParamByName(QStringLiteral("NUMERO_TABELA"))->SetValue(Campo("NUMERO_TABELA"));
                    pr->Open();
                    if (!pr->IsEmpty()) preenche(*pr);
                    MostraPainelCondicao(true);
                }
            }
            // Read once for steps 11 and 12. It decides where to look when the client has no
            // species of its own.
            const int busca = int(Parametro("busca_especie_cobranca_venda").toFloat());
            // 11. species from the registrations
            if (CabecalhoEmEdicao()) {
                auto ec = NovaQuery();
                ec->SQL.SetText(kSqlEspeciesDoCliente);
                ec->ParamByName(QStringLiteral("CLIENTE"))->SetValue(Campo("CODIGO_ENTIDADE_CLIENTE"));
                ec->Open();
                // Fills the only possible species, runs the field's exit for what depends on it,
                // and locks both ways of changing it: typing and the lookup button.
                auto unica = [&](db::TDataSet& l) {
                    t.FieldByName("ID_ESPECIE_COBRANCA")->SetValue(l.Fields(0)->Value());
                    DBEdit11Exit(DBEdit11);
                    DBEdit11->SetReadOnly(true);
                    B_EspeciePagamento->SetEnabled(false);
                };
                // One species for the client is taken. With none, a parameter of 0 asks the
                // representative's registration, also accepting only a single row, and another
                // value derives the species. With several, this step proposes nothing.
                if (ec->RecordCount() == 1) {
                    unica(*ec);
                } else if (ec->IsEmpty() && busca == 0) {
                    auto er = NovaQuery();
                    er->SQL.SetText(kSqlEspeciesDoRepresentante);
                    er->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE"))->SetValue(Campo("CODIGO_REPRESENTANTE"));
                    er->Open();
                    if (er->RecordCount() == 1) unica(*er);
                } else if (ec->IsEmpty()) {
                    EspecieDerivada(true);
                }
            }
            // 12. species from the permitted list
            if (Campo("ID_ESPECIE_COBRANCA").isNull() || RegistroAlterado(&t)) {
                especie_pagamento_cliente_padrao = 0;
                auto ep = NovaQuery();
                ep->SQL.SetText(kSqlEspeciesPermitidasClienteProposta);
                ep->ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->SetValue(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO"));
                ep->ParamByName(QStringLiteral("CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
                ep->Open();
                // The totals are columns of the query and are repeated by no loop here: the first
                // row is enough, and an empty result counts as 0 for both.
                const int quantidade = ep->IsEmpty() ? 0 : int(ep->FieldByName("ESPECIE_COBRANCA")->AsFloat());
                const int padrao = ep->IsEmpty() ? 0 : int(ep->FieldByName("TOTAL_PADRAO")->AsFloat());
                especie_pagamento_cliente = quantidade;
                especie_pagamento_cliente_padrao = padrao;
                const TPropostaEspecie p = PropoeEspecie(quantidade, padrao, busca);
                // The rule works on the totals alone, so the row is tested again before it is
                // read.
                if (p.preencheDoCliente && !ep->IsEmpty()) PreencheEspecie(*ep);
                DBEdit11->SetEnabled(!p.travaCampo);
                B_EspeciePagamento->SetEnabled(!p.travaCampo);
                Cor(DBEdit11, !p.travaCampo);
                // The flag is only raised here. When the rule gives no final answer, it keeps the
                // value it had.
                if (p.ok) EspeciePagamento_OK = true;
                if (p.buscaRepresentante) {
                    auto er = NovaQuery();
                    er->SQL.SetText(kSqlEspeciesPermitidasRepresentante);
                    er->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE"))->SetValue(Campo("CODIGO_REPRESENTANTE"));
                    er->Open();
                    // The representative's species is used only if there is exactly one; with two
                    // or more the choice stays with the user.
                    if (er->RecordCount() == 1) PreencheEspecie(*er);
                }
            }
        }
        // 13. address checks
        if (!Campo("CODIGO_CLIENTE").isNull()) {
            auto e = NovaQuery();
            e->SQL.SetText(kSqlEntidadeEndereco);
            e->ParamByName(QStringLiteral("CODIGO_ENTIDADE"))->SetValue(Campo("CODIGO_CLIENTE"));
            e->Open();
            if (!e->IsEmpty()) {
                // Of several rows only the last one is checked.
                e->Last();
                // The checks go from postal code to city to municipality, because each later
                // message quotes a value that the earlier check has proved to be present.
                if (e->FieldByName("CEP")->IsNull()) Recusa(kMsgCepEntidade);
                if (e->FieldByName("ID_CIDADE")->IsNull()) Recusa(kMsgCidadeCepEntidade, e->FieldByName("CEP")->AsString());
                if (e->FieldByName("CODIGO_MUNICIPIO_IBGE")->IsNull())
                    Recusa(kMsgMunicipioIbge, e->FieldByName("ID_CIDADE")->AsString(), e->FieldByName("DESCRICAO")->AsString());
            }
            // The client's own address passes the same three checks, reached only once the
            // entity's address has passed.
            auto c = NovaQuery();
            c->SQL.SetText(kSqlClienteEndereco);
            c->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
            c->Open();
            if (!c->IsEmpty()) {
                c->Last();
                if (c->FieldByName("CEP")->IsNull()) Recusa(kMsgCepCliente);
                if (c->FieldByName("ID_CIDADE")->IsNull()) Recusa(kMsgCidadeCepCliente, c->FieldByName("CEP")->AsString());
                if (c->FieldByName("CODIGO_MUNICIPIO_IBGE")->IsNull())
                    Recusa(kMsgMunicipioIbge, c->FieldByName("ID_CIDADE")->AsString(), c->FieldByName("DESCRICAO")->AsString());
            }
        }
        // 14. payment situation, credit panel, header complete
        pnlSituacaoPagamento->SetVisible(Texto(Campo("TIPO_ESPECIE_COBRANCA")) == QStringLiteral("CT"));
        AjustaPainelCredito();
        // This can move the focus or click the add button, so it comes after the address checks: a
        // refused address must not lead on to the items.
        PassoCabecalhoDoCliente();
        // 15. the quantity-forecast group of a mix order
        AtualizaQtdeNegociadaMix();
    }
    // 16.
    Visualiza_Descontos();
    // Also reached without an agent. The freight default and the credit limit refresh belong to
    // the client, so they are renewed only when the code differs from the one on entry.
    if (vcodClienteAntigo != vcodClienteNovo) {
        vExecutouAtualizacaoLimiteCredCliente = false;
        CarregaModalidadeFretePadrao();
    }
    // Credit is opened on each exit with a client present, whether or not the client changed.
    if (!Texto(Campo("CODIGO_ENTIDADE_CLIENTE")).trimmed().isEmpty()) AbreCreditoCliente();
    // 17. inactive client
    if (Cliente_OK) {
        const base::Variant id = RetornaCampo(QStringLiteral("TORQA_FIN.CLIENTE"), QStringLiteral("id_entidade"),
                                              QStringLiteral("CODIGO_CLIENTE"), QString(), Campo("CODIGO_CLIENTE"));
        // The client is tested on every exit that reaches this point, after its data is already on
        // screen. The message refuses it by aborting; the header fields are not cleared.
        if (EntidadeAtiva(id.toFloat()) == 0) Recusa(kMsgClienteInativo);
    }
}

// ------------------------------------------------------------------ representative

void TF_DigitacaoPedidoDetalhe::b_representanteClick(ui::TObject*) {
    Foca(DBEdit1);
    TSqlPesquisa p;
    bool exitCliente = true;
    // Outside region mode the search is limited by sales team. A team of "0" means no team, the
    // same as an empty one, and then lists representatives without that limit.
    if (vFiltro_digitacao_pedido != QStringLiteral("R")) {
        const QString equipe = Texto(Campo("CODIGO_EQUIPE_VENDA")).trimmed();
        const bool comEquipe = !equipe.isEmpty() && equipe != QStringLiteral("0");
        p.Sql = kSqlRepresentantesEquipe.arg(comEquipe ? kSqlRestricaoEquipe : QString());
        if (comEquipe) p.Parametros.push_back({QStringLiteral("CODIGO_EQUIPE_VENDA"), base::Variant::FromText(equipe)});
    } else {
        const bool todas = VisualizarPedidos();
        const base::Variant regiao = Campo("SEQUENCIAL_REGIAO_VENDA");
        const base::Variant cliente = Campo("CODIGO_ENTIDADE_CLIENTE");
        // The three conditions are independent, and each may be left out: a user who may see every
        // region drops the first, a header without region or client drops the others. The
        // parameters pushed below must follow the same tests as the SQL text.
        p.Sql = kSqlRepresentantesRegiao.arg(todas ? QString() : kSqlRestricaoRegiaoUsuario,
                                             Preenchido(regiao) ? kSqlRestricaoRegiaoVenda : QString(),
                                             cliente.isNull() ? QString() : kSqlRestricaoClienteLigado);
        if (Preenchido(regiao)) p.Parametros.push_back({QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), regiao});
        if (!cliente.isNull()) p.Parametros.push_back({QStringLiteral("CODIGO_CLIENTE"), cliente});
        // In region mode the client exit follows only if there is a client to check again against
        // the new agent.
        exitCliente = !cliente.isNull();
    }
    const base::Variant escolhido = PesquisaCliente(p, 1, 2);
    if (escolhido.isNull()) return;
    PoeEmEdicao();
    Cabecalho().FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetValue(escolhido);
    // The agent exit comes first because it fills CODIGO_REPRESENTANTE, which the client exit
    // reads. If it refuses the agent, its abort also skips the client exit.
    DBEdit1Exit(DBEdit1);
    if (exitCliente) DBEdit4Exit(DBEdit4);
}

void TF_DigitacaoPedidoDetalhe::DBEdit1KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    TeclaF3Cabecalho(Key, b_representante);
}

// Works in three stages: it checks that the agent fits the region or team, loads the agent's data
// into the header, then tests that the agent is active. The first stage is skipped for an
// unchanged record or while sair is set; the other two still run.
void TF_DigitacaoPedidoDetalhe::DBEdit1Exit(ui::TObject*) {
    db::TQuery& t = Cabecalho();
    const base::Variant agente = Campo("CODIGO_ENTIDADE_REPRESENTANTE");
    if (Preenchido(agente) && RegistroAlterado(&t) && !sair) {
        if (vFiltro_digitacao_pedido == QStringLiteral("R")) {
            const bool todas = VisualizarPedidos();
            const base::Variant regiao = Campo("SEQUENCIAL_REGIAO_VENDA");
            auto q = NovaQuery();
            // The check repeats the limits of the lookup button, so a code typed by hand is held
            // to the same region rules as one picked from the list.
            q->SQL.SetText(kSqlRepresentanteDaRegiao.arg(todas ? QString() : kSqlRestricaoRegiaoUsuario,
                                                         Preenchido(regiao) ? kSqlRestricaoRegiaoVenda : QString()));
            q->ParamByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"))->SetValue(agente);
            if (Preenchido(regiao)) q->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))->SetValue(regiao);
            q->Open();
            if (q->IsEmpty()) {
                // Without a region in the header, the refusal leaves the focus alone. With one,
                // the message depends on whether the user sees all regions, and the focus returns
                // to the agent field.
                if (!Preenchido(regiao)) Recusa(kMsgRepresentanteSemRegiao);
                Mostra(todas ? kMsgRepresentanteRegiaoPermissao : kMsgRepresentanteRegiaoUsuario);
                Foca(DBEdit1);
                throw base::EAbort();
            }
        } else if (vFiltro_digitacao_pedido == QStringLiteral("E")) {
            // Only mode "E" checks the team here, with empty and "0" again meaning no team limit.
            const QString equipe = Texto(Campo("CODIGO_EQUIPE_VENDA")).trimmed();
            const bool comEquipe = !equipe.isEmpty() && equipe != QStringLiteral("0");
            auto q = NovaQuery();
            q->SQL.SetText(kSqlRepresentanteDaEquipe.arg(comEquipe ? kSqlRestricaoEquipe : QString()));
            q->ParamByName(QStringLiteral("codigo_entidade_representante"))->SetValue(agente);
            if (comEquipe) q->ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA"))->SetAsString(equipe);
            q->Open();
            if (q->IsEmpty()) {
                Mostra(kMsgRepresentanteForaDaEquipe);
                // The focus is not pulled back while vRepresentanteDigitando is set; the exit is
                // aborted either way.
                if (!vRepresentanteDigitando) Foca(DBEdit1);
                throw base::EAbort();
            }
        }
    }
    bool achou = false;
    double idEntidade = 0;
    if (Preenchido(agente)) {
        Q_Entidade.Close();
        Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE"))->SetValue(agente);
        Q_Entidade.Open();
        // Two lookups follow the same code: the entity decides whether the agent exists and gives
        // the id for the active test, and the second query supplies the header data.
        achou = !Q_Entidade.IsEmpty();
        idEntidade = achou ? Q_Entidade.Fields(0)->AsFloat() : 0;
        auto q = NovaQuery();
        q->SQL.SetText(kSqlRepresentanteDados);
        q->ParamByName(QStringLiteral("CODIGO_ENTIDADE"))->SetValue(agente);
        q->Open();
        const bool linha = !q->IsEmpty();
        // When no row is found, nulls are written, so the name and code of the previous agent do
        // not stay beside the new entity.
        t.FieldByName("CODIGO_REPRESENTANTE")->SetValue(linha ? q->FieldByName("CODIGO_REPRESENTANTE")->Value() : base::Variant());
        t.FieldByName("NOME_FANTASIA_REPRESENTANTE")->SetValue(linha ? q->FieldByName("FANTASIA")->Value() : base::Variant());
        t.FieldByName("FORMA_PEDIDO")->SetValue(linha ? q->FieldByName("VENDA_PADRAO")->Value() : base::Variant());
        // The team is proposed only in mode "E" and only while empty, so a team already chosen is
        // kept. The lookup uses CODIGO_REPRESENTANTE, which must have been written just above.
        if (Texto(Campo("CODIGO_EQUIPE_VENDA")).trimmed().isEmpty() && vFiltro_digitacao_pedido == QStringLiteral("E")) {
            const QString equipe = RetornaEquipeVendaUsuario(Campo("CODIGO_REPRESENTANTE").toFloat());
            if (!equipe.isEmpty()) t.FieldByName("CODIGO_EQUIPE_VENDA")->SetAsString(equipe);
            // The team's exit is run even if no team was found.
            dbEquipeVendaExit(dbEquipeVenda);
        }
    } else {
        // Fields that are already null are left untouched, so leaving an empty agent field does
        // not write to the header for nothing.
        for (const char* c : {"CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "FORMA_PEDIDO"})
            if (!Campo(c).isNull()) t.FieldByName(c)->Clear();
    }
    Visualiza_Descontos();
    // Null, 0 or a code without an entity all give false, and the active test below is then not
    // made.
    Agente_OK = Preenchido(agente) && achou;
    if (Agente_OK && EntidadeAtiva(idEntidade) == 0) Recusa(kMsgAgenteInativo);
}

// Gives the team only when it is unambiguous: QTDE 1 returns its code, while 0, 3 or no row at all
// returns an empty string, and the caller then leaves the team for the user to choose.
QString TF_DigitacaoPedidoDetalhe::RetornaEquipeVendaUsuario(double CodigoRepresentante) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlEquipeVendaUsuario);
    q->ParamByName(QStringLiteral("codigo_representante"))->SetAsFloat(CodigoRepresentante);
    q->Open();
    if (q->IsEmpty() || q->FieldByName("QTDE")->AsFloat() != 1) return QString();
    return q->FieldByName("CODIGO_EQUIPE_VENDA")->AsString();
}
