// The item editor's opening, closing, tool bar, Enter key and control states.
#include "module/framework/C_Global_Form5.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/ProdutoConsultas.h"
#include "module/orders/editor/ProdutoMensagens.h"
#include "module/orders/editor/ProdutoRegras.h"
#include "module/orders/editor/ProdutoSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"

using namespace produto;

namespace {


// Puts one state on a whole group of controls. The pointers are used unchecked, so list only
// controls that already exist.
void Habilita(std::initializer_list<ui::TControl*> controles, bool habilita) {
    for (ui::TControl* c : controles) c->SetEnabled(habilita);
}

}  // namespace

// ------------------------------------------------------------------ creation

void TF_DigitacaoPedidoDetalheProduto::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    CriaDialogoExportacao();
    // FormShow shows this panel for an item with a FIFO campaign but has no step that hides it, so
    // it has to start hidden. B_NovoClick hides it again when the current item has no campaign.
    PnlItemPedidoCampanhaFIFO->Hide();
}

void TF_DigitacaoPedidoDetalheProduto::FormDestroy(ui::TObject*) { LiberaDialogoExportacao(); }

// The export tab is prepared on each activation, and once more by FormShow after the item's
// control states are settled.
void TF_DigitacaoPedidoDetalheProduto::FormActivate(ui::TObject* Sender) {
    TF_DetailGrid5::FormActivate(Sender);
    PreparaAbaExportacao();
}

// ------------------------------------------------------------------ opening

void TF_DigitacaoPedidoDetalheProduto::FormShow(ui::TObject* Sender) {
    // This runs more than once in the life of the form: B_NovoClick fires OnShow after each saved
    // item. Every flag, query and control state set below must therefore be given its value again
    // here, not assumed to be as first created.
    TF_DetailGrid5::FormShow(Sender);
    db::TQuery& item = Item();
    const bool inserindo = Inserindo();
    const bool alterando = Alterando();

    // Price table of the item: one per item when the configuration allows it.
    vMultiTabelaAppPedido = RetornaConfigTorqa(QStringLiteral("MULTI_TABELA_APP_PEDIDO")).toFloat() == 1;
    pnlTabelaPreco->SetVisible(vMultiTabelaAppPedido);
    if (vMultiTabelaAppPedido) {
        AbreTabelasPreco();
        if (inserindo) {
            cmbTabelaPreco->SetEnabled(true);
            const base::Variant tabela = CampoCabecalho("SEQUENCIAL_TABELA_PRECO");
            // The result of Locate is not tested. The item takes the table of the row the query
            // stands on afterwards, and the header's table only when the query has no rows.
            Q_TabelaPreco.Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), tabela);
            SetCampoItem("SEQUENCIAL_TABELA_PRECO", Q_TabelaPreco.IsEmpty()
                                                        ? tabela
                                                        : Q_TabelaPreco.FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
            cmbTabelaPreco->RefreshList();
        } else {
            cmbTabelaPreco->SetEnabled(false);
            Q_TabelaPreco.Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), CampoItem("SEQUENCIAL_TABELA_PRECO"));
        }
        const base::Variant linha =
            Q_TabelaPreco.IsEmpty() ? base::Variant() : Q_TabelaPreco.FieldByName("SEQUENCIAL_TABELA_PRECO")->Value();
        // The selected row's table wins and a null falls back to the header's. The value must be
        // settled before PermiteAlterarPreco is asked about it further down.
        vSequencialTabelaPreco = (linha.isNull() ? CampoCabecalho("SEQUENCIAL_TABELA_PRECO") : linha).toFloat();
    } else {
        vSequencialTabelaPreco = CampoCabecalho("SEQUENCIAL_TABELA_PRECO").toFloat();
    }

    // The company's default warehouse.
    {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlAlmoxarifadoPadrao);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(CampoCabecalho("CODIGO_EMPRESA"));
        q->Open();
        // 0 stands for a company without a default warehouse row.
        Codigo_Almoxarifado = q->IsEmpty() ? 0 : q->Fields(0)->AsFloat();
    }
    Old_produto = CampoItem("CODIGO_PRODUTO").toString();
    if (!inserindo) AbreDisponibilidade();
    sequencial_produto = CampoItem("SEQUENCIAL_PRODUTO").toFloat();
    if (detalhe_) detalhe_->old_sequencial_produto = sequencial_produto;
    PageControl1->SetActivePage(TabSheet1);
    AlteraPreco = PermiteAlterarPreco(vSequencialTabelaPreco);
    if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
    // The item rows arrive with the unit type as "UN"/"KG"; the stored codes written back here
    // differ from what the row delivered, so leaving an item opened for a change asks the save
    // question even when nothing was typed (the stored value stays the same either way).
    if (alterando) {
        const QString tipo = CampoItem("TIPO_UNIDADE_MEDIDA").toString();
        if (tipo == QStringLiteral("UN")) SetCampoItem("TIPO_UNIDADE_MEDIDA", QStringLiteral("U"));
        else if (tipo == QStringLiteral("KG")) SetCampoItem("TIPO_UNIDADE_MEDIDA", QStringLiteral("P"));
    }
    CalculaMedia();

    // Control states, first pass.
    const QString tipoUnidade = CampoItem("TIPO_UNIDADE_MEDIDA").toString();
    // The order of the tests matters: a closed or derived order takes the strictest lock even when
    // it also comes from "BO" or was rebilled. The query for a rebilled order runs only if the
    // cheaper tests before it have failed.
    if (CampoCabecalho("FECHADO").toFloat() == 1 || !CampoCabecalho("SEQUENCIAL_PEDIDO_ORIGEM").isNull()) {
        Habilita({Codigo_Produto, dbRgTipoUnidadeMedida, AdrockDBRadioGroup2, B_Produto, DBEdit2, DBEdit3}, false);
        pnlRefaturamento->Hide();
        pnlBotoesExportacao->SetEnabled(false);
    } else if (Origem() == QStringLiteral("BO") ||
               Existe(kSqlPedidoRefaturado, {{"SEQUENCIAL_PEDIDO", CampoCabecalho("SEQUENCIAL_PEDIDO")}})) {
        Habilita({Codigo_Produto, B_Produto, dbRgTipoUnidadeMedida, AdrockDBRadioGroup2}, false);
        // The unit code was read after "KG" was rewritten to "P" above, so this comparison also
        // holds for a changed item that the row delivered as "KG".
        pnlRefaturamento->SetVisible(tipoUnidade == QStringLiteral("P"));
        const bool trava = CampoItem("TRAVA_QTDE_ITEM_REFATURADO").toFloat() == 1;
        DBEdit2->SetEnabled(!trava);
        if (pnlRefaturamento->Visible()) edtQtdeExpedido->SetEnabled(!trava);
    } else {
        Habilita({Codigo_Produto, dbRgTipoUnidadeMedida, B_Produto, DBEdit2}, true);
        AdrockDBRadioGroup2->SetEnabled(!SimplificadoManual());
        pnlRefaturamento->Hide();
        pnlBotoesExportacao->SetEnabled(true);
    }
    if (alterando) Quantidade = CampoItem("QUANTIDADE").toFloat();
    // A changed item's commission is judged against the one it has, until the product's
    // commission step sets another.
    OldComissao = CampoItem("COMISSAO").isNull() ? 0 : CampoItem("COMISSAO").toFloat();

    // Commission controls and the user's permissions.
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, DBEdit1, Label12}) w->hide();
    // Closed before it is opened so that the permissions are read again for each showing. Without
    // an employee row the three values become 0, which leaves the commission hidden and the
    // validation switch off.
    Q_Parametro_Funcionario.Close();
    Q_Parametro_Funcionario.Open();
    const bool temFuncionario = !Q_Parametro_Funcionario.IsEmpty();
    permiteVisualizarComissao_ =
        temFuncionario ? Q_Parametro_Funcionario.FieldByName("PERMITE_VISUALIZAR_COMISSAO")->AsInteger() : 0;
    modoAlteracaoComissao_ =
        temFuncionario ? Q_Parametro_Funcionario.FieldByName("MODO_ALTERACAO_COMISSAO")->AsInteger() : 0;
    permiteDesativarValidacao_ =
        temFuncionario ? Q_Parametro_Funcionario.FieldByName("PERMITE_DESATIVAR_VALIDACAO")->AsInteger() : 0;
    if (alterando) {
        AbreComissao();
        // The commission appears only if both sides agree: the product's commission row allows
        // changing it and the user may see it. The controls were hidden just before, so nothing
        // remains visible from an earlier item.
        if (!Q_Comissao.IsEmpty() && Q_Comissao.FieldByName("ALTERA_COMISSAO_ITEM_PEDIDO")->AsInteger() == 1 &&
            permiteVisualizarComissao_ == 1)
            MostraComissao();
    }
    MostraDesativarValidacao(permiteDesativarValidacao_ == 1);
    MostraAbaCriterioExpedicao();
    AbreCriteriosExpedicao();
    AtualizaDadosReserva();
    situacao_alteracao = 0;
    criterio = 0;

    // Billing criteria.
    {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlCriterioFaturamento);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(CampoCabecalho("CODIGO_EMPRESA"));
        q->Open();
        vVisualizaCriterioFat = q->IsEmpty() ? 0 : q->Fields(0)->AsInteger();
    }
    // Only the value 1 shows the tab; a company without a configuration row was read as 0 and
    // hides it.
    TabSheet3->SetTabVisible(vVisualizaCriterioFat == 1);

    lb_descricao_preco->SetCaption(QString());
    // The comparison expects the stored code. For a changed item delivered as "UN", the rewrite to
    // "U" above must already have happened, or the item would be taken as "KG". A new item starts
    // as "UN" whatever its field holds.
    vUnidadeMedida = inserindo || CampoItem("TIPO_UNIDADE_MEDIDA").toString() == QStringLiteral("U")
                         ? QStringLiteral("UN")
                         : QStringLiteral("KG");

    // Stock boxes.
    const TCaixasEstoque caixas = CaixasEstoque(inserindo, CampoItem("MODO_EMBARQUE").toString(),
                                                detalhe_ && detalhe_->vValidarCotaEstoqueComercial);
    gbEstoqueVirtual->SetVisible(caixas.comercial);
    gbEstoqueDisponibilidade->SetVisible(caixas.cota);
    // A new item has no product to look up yet, and closing the query also drops the stock rows of
    // the item shown before.
    if (inserindo) {
        Q_Estoque_venda.Close();
    } else {
        Estoque_Vendas(CampoItem("CODIGO_PRODUTO").toFloat());
        if (db::TField* f = item.FindField("QUANTIDADE")) f->DisplayFormat = QStringLiteral("###,###,##0.000");
    }
    MostraDestinoAbate();

    // Control states, second pass.
    if (alterando) {
        // This pass overrides the first one for the product and unit controls: a changed item
        // keeps its product whatever the order's state. DBEdit2 and DBEdit3 are in neither list,
        // so the first pass still decides about them here.
        Habilita({AdrockDBRadioGroup2, dbRgTipoUnidadeMedida, Codigo_Produto, B_Produto}, false);
    } else {
        Habilita({dbRgTipoUnidadeMedida, Codigo_Produto, B_Produto}, true);
        AdrockDBRadioGroup2->SetEnabled(!SimplificadoManual());
    }
    HabilitaCriteriosPorExpedido();

    // B_NovoClick sets this flag to true just before it fires OnShow, and B_GravaClick returns at
    // once while it is true. Without the reset the next item could not be saved with that button.
    Gravou = false;
    pnlProdutoCliente->SetVisible(detalhe_ && detalhe_->vExigeInfPedidoCompraXML == 1);
    pnlItemPedidoQtdeAuxiliar->SetVisible(detalhe_ && detalhe_->vExigeInfQtdeAuxiliar == 1 &&
                                          AdrockDBRadioGroup2->ItemIndex() == 1);
    HabilitaAbas();
    EscolheCriterio();
    PreparaAbaExportacao();

    // Applied after HabilitaAbas, which may enable whole tabs, so that the campaign's locks are
    // not undone by it.
    if (CampoItem("ID_CAMPANHA_FIFO").toFloat() > 0) {
        edtI_CamanhaFIFO->SetEnabled(false);
        // The edit was disabled on the line before, so reading its state here disables the button
        // as well; DBEdit2 is locked the same way on a closed order.
        B_Campanha->SetEnabled(edtI_CamanhaFIFO->Enabled());
        DBEdit3->SetEnabled(false);
        if (CampoCabecalho("FECHADO").toFloat() == 1) DBEdit2->SetEnabled(edtI_CamanhaFIFO->Enabled());
        PnlItemPedidoCampanhaFIFO->Show();
    }
    ChkFormaExpedicaoOLD = AdrockDBRadioGroup2;
    // Replaces what both passes set for the shipping mode with the answer of the company's and the
    // order's blocking rules.
    HabilitaFormaExpedicao();
    if (SimplificadoManual()) AdrockDBRadioGroup2->SetEnabled(false);
    // Both earlier steps matter for a changed item: the focus given to Codigo_Produto at the start
    // cannot stay there, because the second pass disables that control.
    if (alterando && DBEdit2->CanFocus()) DBEdit2->SetFocus();
}

// ------------------------------------------------------------------ tabs and shipping mode

void TF_DigitacaoPedidoDetalheProduto::HabilitaAbas() {
    // A "BO" order not yet invoiced lets the current item be saved but no further item be added.
    // Every other order has its tabs and tool bar follow PedidoAlteravel as a whole.
    if (Origem() == QStringLiteral("BO") && CampoCabecalho("SITUACAO_PED").toString() != QStringLiteral("Faturado")) {
        B_Novo->SetEnabled(false);
        B_Grava->SetEnabled(true);
    } else {
        const bool altera = PedidoAlteravel();
        for (QWidget* w : std::initializer_list<QWidget*>{TabSheet2, TabSheet3, Panel_ToolBar, TabSheet4})
            HabilitaControles(w, altera);
    }
    // Set after both branches, so the user can leave the editor even when the tool bar was just
    // locked.
    B_Sair->SetEnabled(true);
    if (detalhe_ && detalhe_->pnlNotaDevolucao->Visible()) AdrockDBRadioGroup2->SetEnabled(false);
}

int TF_DigitacaoPedidoDetalheProduto::BloqueiaFormaExpedicao(double CodigoEmpresa) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlBloqueiaFormaExpedicao);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(CodigoEmpresa);
    q->Open();
    return q->IsEmpty() ? 0 : q->Fields(0)->AsInteger();
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarFormaExpedicao() {
    const double empresa = EmpresaCabecalho();
    const int bloqueia = BloqueiaFormaExpedicao(empresa);
    // The user's own exemption is looked up only when the company blocks the shipping mode; with
    // any other value the query is skipped.
    const bool liberado = bloqueia == 1 && Existe(kSqlUsuarioFormaExpedicao, {{"CODIGO_EMPRESA", empresa}});
    // The namespace must be written out: the bare name would find this member function, which
    // hides the free function holding the rule.
    return produto::PermiteAlterarFormaExpedicao(bloqueia, liberado, CampoCabecalho("BLOQUEIA_FORMA_EXPEDICAO").toFloat());
}

void TF_DigitacaoPedidoDetalheProduto::HabilitaFormaExpedicao() {
    if (SimplificadoManual()) {
        AdrockDBRadioGroup2->SetEnabled(false);
        return;
    }
    AdrockDBRadioGroup2->SetEnabled(PermiteAlterarFormaExpedicao());
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(double SequencialTabela) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlPermiteAlterarPreco);
    q->ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))->SetAsFloat(SequencialTabela);
    q->Open();
    // A table without a row allows the price to be changed; only a row with a value other than 1
    // forbids it.
    return q->IsEmpty() || q->Fields(0)->AsInteger() == 1;
}

// ------------------------------------------------------------------ tool bar

void TF_DigitacaoPedidoDetalheProduto::B_NovoClick(ui::TObject* Sender) {
    // The field exit that "&Novo" runs may itself ask for the next item (AvancaNovoItem): one
    // save at a time.
    if (novoEmCurso_) return;
    // The destructor clears the flag on every way out, including the early return below and an
    // exception. A plain assignment at the end would leave the button dead after the first failed
    // save.
    struct EmCurso {
        bool& f;
        explicit EmCurso(bool& x) : f(x) { f = true; }
        ~EmCurso() { f = false; }
    } emCurso(novoEmCurso_);
    if (Codigo_Produto->Text().trimmed().isEmpty()) {
        if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
        return;
    }
    VerificaQuantidadesExportadas();
    if (!Codigo_Produto->Enabled()) Codigo_Produto->SetEnabled(true);
    Valor_Total();
    if (CampoItem("ID_CAMPANHA_FIFO").toFloat() == 0) PnlItemPedidoCampanhaFIFO->Hide();
    try {
        // Runs the exit handling of the field still being edited, so that its checks and
        // calculations happen before the row is posted. Novo comes only after GravaItem has
        // returned, which means the item was committed.
        ExecutaOnExit();
        GravaItem();
        Novo();
        Gravou = true;
        if (OnShow) OnShow(Sender);
    } catch (...) {
        // The editor stays on the unsaved item. A refused check has shown its message and
        // aborted silently; anything else (a database error) goes on to the error dialog.
        Estoque_Vendas(Codigo_Produto->Text().toDouble());
        Gravou = false;
        try {
            throw;
        } catch (const base::EAbort&) {
        }
    }
}

void TF_DigitacaoPedidoDetalheProduto::B_GravaClick(ui::TObject*) {
    // Moving the focus makes the field being edited finish first. It happens before the Gravou
    // test, so it takes place even when there is nothing left to save.
    if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
    if (Gravou) return;
    if (Codigo_Produto->Text().trimmed().isEmpty()) {
        Mostra(kMsgInformeDados);
        FocaEditAposMensagem();
        // The message has already been shown, so the silent exception just stops the callers
        // without a second dialog.
        throw base::EAbort();
    }
    VerificaQuantidadesExportadas();
    Valor_Total();
    // Set before the save, so a second click raised while the exit handling or the save is running
    // returns at the test above. The handler below puts it back to false, so a failed save can be
    // tried again.
    Gravou = true;
    try {
        ExecutaOnExit();
        GravaItem();
        Close();
    } catch (...) {
        if (!Codigo_Produto->Text().trimmed().isEmpty()) Estoque_Vendas(Codigo_Produto->Text().toDouble());
        Gravou = false;
        throw;
    }
}

void TF_DigitacaoPedidoDetalheProduto::B_SairClick(ui::TObject* Sender) {
    // FormClose sets this flag when the close goes through. It is cleared first because a value
    // left from an earlier close would let CancelUpdates below discard what the user chose to
    // keep.
    fechou_ = false;
    TF_DetailGrid5::B_SairClick(Sender);
    // Cancel in the closing question keeps the editor open with what was typed.
    if (!fechou_) return;
    if (detalhe_) detalhe_->Q_Item_Pedido.CancelUpdates();
    Close();
}

void TF_DigitacaoPedidoDetalheProduto::Novo1Click(ui::TObject* Sender) {
    // The menu entry bypasses the button, so it has to respect the button's state itself;
    // otherwise a locked order could still be given a new item.
    if (B_Novo->Enabled()) TF_DetailGrid5::Novo1Click(Sender);
}

void TF_DigitacaoPedidoDetalheProduto::Grava1Click(ui::TObject* Sender) {
    if (B_Grava->Enabled()) TF_DetailGrid5::Grava1Click(Sender);
}

// ------------------------------------------------------------------ closing

void TF_DigitacaoPedidoDetalheProduto::FormClose(ui::TObject*, ui::TCloseAction& Action) {
    VerificaQuantidadesExportadas();
    // May turn Action into caNone, when the user cancels, or throw when the save fails. Nothing
    // about the detail form may be touched before this has settled.
    FechaComPergunta(Action);
    fechou_ = Action != ui::caNone;
    if (Action == ui::caNone || !detalhe_) return;
    db::TQuery& item = Item();
    if (db::TField* f = item.Active() ? item.FindField("QUANTIDADE") : nullptr)
        f->DisplayFormat = QStringLiteral("###,###,##0.000");
    detalhe_->inseriu = true;
    // Focus returns to the first of these that can take it; the order of the list is the order of
    // preference.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{detalhe_->DBEdit1, detalhe_->dbEquipeVenda,
                                                                 detalhe_->Panel_AgenteCliente, detalhe_->PageControl1})
        if (c->CanFocus()) {
            c->SetFocus();
            break;
        }
    // The rows are read again only when none is being edited, since reopening the query would lose
    // a row still in insert or edit.
    if (item.State() != db::TDataSetState::dsInsert && item.State() != db::TDataSetState::dsEdit) {
        item.Close();
        item.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(CampoCabecalho("SEQUENCIAL_PEDIDO"));
        item.Open();
    }
}

// ------------------------------------------------------------------ keys and focus

void TF_DigitacaoPedidoDetalheProduto::FormKeyPress(ui::TObject*, ui::TKeyChar& Key) {
    // Remembered beforehand because TeclaEnter may change the key; a key of 0 afterwards means it
    // was consumed.
    const bool enter = Key == ui::TKeyChar('\r');
    TeclaEnter(*this, Key);
    if (enter && Key == ui::TKeyChar(0)) {
        // Radio groups are stepped over.
        QWidget* w = ActiveControl();
        // Focus can land on a button inside the group, so the parent is tested as well. The limit
        // of three steps keeps the loop finite when the next controls are all radio groups.
        for (int i = 0; i < 3 && w && (dynamic_cast<ui::TRadioGroup*>(w) || dynamic_cast<ui::TRadioGroup*>(w->parentWidget())); ++i) {
            SelectNext(w, true);
            w = ActiveControl();
        }
    }
    ui::Application()->ProcessMessages();
}

// Goes to the control that can be typed in for the current mode: the product when inserting,
// DBEdit2 when changing, because FormShow disables the product there.
void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem() {
    if (Inserindo()) {
        if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
    } else if (Alterando()) {
        if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    }
}

void TF_DigitacaoPedidoDetalheProduto::AvancaNovoItem(bool Avanca) {
    if (!Avanca) return;
    if (DBEdit3->Text().trimmed().isEmpty()) return;
    // Clicks the button instead of saving here, so the new item passes through all of B_NovoClick,
    // including its guard against a save already in progress.
    if (!Codigo_Produto->Text().trimmed().isEmpty() && Codigo_Produto->Enabled() && Inserindo()) B_Novo->Click();
}

// ------------------------------------------------------------------ saving the item

// The record editor's save for the detail's item row. The detail's after-post writes the
// posted row inside this transaction (its item checks and totals need it written); the
// pending changes are applied here only when no after-post did it, so the row is never
// written twice. A failure rolls back and leaves the item in editing with what was typed.
void TF_DigitacaoPedidoDetalheProduto::GravaItem() {
    db::TQuery& item = Item();
    try {
        db::TransactionScope transacao(*item.Database());
        // Read before Post, because it decides who writes the row. With a handler, applying the
        // updates here as well would write it a second time.
        const bool aplicaAoGravar = static_cast<bool>(item.AfterPost);
        item.Post();
        if (!aplicaAoGravar) item.ApplyUpdates();
        // Called before the commit, so an exception from it still undoes the whole save.
        OnCommit(0);
        transacao.Commit();
    } catch (...) {
        // The scope object belongs to the try block, so it has already been destroyed, and the
        // transaction rolled back, when this runs. Browse state means Post succeeded and a later
        // step failed; a failed Post leaves the row in editing and needs nothing here.
        if (item.State() == db::TDataSetState::dsBrowse && !item.IsEmpty()) {
            try {
                item.Edit();
            } catch (const base::Exception&) {
                // the save's own error is the one to show
            }
        }
        throw;
    }
    // The cached changes are marked as saved only after the database commit. Doing it earlier
    // would lose them if the commit failed.
    item.CommitUpdates();
}

// The record editor's closing question (pending changes: save, drop or stay), saving through
// GravaItem.
void TF_DigitacaoPedidoDetalheProduto::FechaComPergunta(ui::TCloseAction& Action) {
    if (!MainTable || NO_Update) return;
    try {
        // The last field may hold text not yet passed to the row; its exit handling runs first so
        // the test for changes below takes it into account.
        if (MainTable->State() == db::TDataSetState::dsEdit || MainTable->State() == db::TDataSetState::dsInsert)
            ExecutaOnExit();
        if (MainTable->CachedUpdates && (MainTable->UpdatesPending() || RegistroAlterado(MainTable))) {
            const int resposta = ui::MessageDlg(siLang_F_DetailGrid5.GetTextOrDefault(QStringLiteral("IDS_1")),
                                                ui::mtConfirmation, ui::mbYesNoCancel);
            if (resposta == ui::mrYes)
                GravaItem();
            else if (resposta == ui::mrNo)
                Cancela();
            else
                Action = ui::caNone;
        }
    } catch (...) {
        // A failed save must leave the form open with the typed data. Both are needed: Action
        // stops this close, and the modal result is cleared so a modal loop does not end by
        // itself.
        Action = ui::caNone;
        SetModalResult(ui::mrNone);
        throw;
    }
}

