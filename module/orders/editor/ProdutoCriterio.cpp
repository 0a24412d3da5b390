// The item editor's "Critério Expedição" tab: the day's production, the sales order and its
// validation, the destination market and the FIFO/FEFO shipping criteria, each criterion
// edited in its own dialog and saved in its own transaction once the item is saved.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/CriterioRegras.h"
#include "module/orders/editor/ProdutoConsultas.h"
#include "module/orders/editor/ProdutoMensagens.h"
#include "module/orders/editor/ProdutoSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "platform/base/Exceptions.h"
#include "platform/db/DataSet.h"

#include <memory>

using namespace produto;

namespace {

ui::TLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w = 110) {
    auto* l = new ui::TLabel(pai, QString::fromLatin1(nome), texto);
    l->SetBounds(x, y, w, 16);
    return l;
}

// ds may be null when the editor has no detail form; it is handed on as it is and the edit is
// still created and placed.
ui::TDBEdit* Edit(QWidget* pai, db::TDataSource* ds, const char* nome, const char* campo, int x, int y, int w) {
    auto* e = new ui::TDBEdit(pai, QString::fromLatin1(nome));
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetBounds(x, y, w, 22);
    e->SetColor(ui::clWindow);
    return e;
}

// Shares its name with produto::Texto, which the using directive also brings in; the seven
// arguments here against the single QString there let the compiler tell them apart.
ui::TDBText* Texto(QWidget* pai, db::TDataSource* ds, const char* nome, const char* campo, int x, int y, int w) {
    auto* t = new ui::TDBText(pai, QString::fromLatin1(nome));
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    t->SetBounds(x, y, w, 20);
    return t;
}

ui::TButton* Botao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w = 26) {
    auto* b = new ui::TButton(pai, QString::fromLatin1(nome), texto);
    b->SetBounds(x, y, w, 22);
    return b;
}

// The dialog of one click, released on every path.
struct DialogoCriterio {
    // Publishes the dialog in the global pointer for as long as this object lives.
    // Q_CriterioExpedicaoBeforePost finds the date edits through that pointer, so the object must
    // stay in scope until the dialog's work on the dataset is over.
    explicit DialogoCriterio(TF_DigitacaoPedidoDetalheProduto& editor)
        : dialogo(std::make_unique<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(editor)) {
        F_DigitacaoPedidoDetalheProdutoCriterioExpedicao = dialogo.get();
    }
    // The destructor body runs before the members are destroyed, so the global is already null
    // when the dialog itself goes away and never points to a deleted form.
    ~DialogoCriterio() { F_DigitacaoPedidoDetalheProdutoCriterioExpedicao = nullptr; }
    std::unique_ptr<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao> dialogo;
};

}  // namespace

// ------------------------------------------------------------------ creation

void TF_DigitacaoPedidoDetalheProduto::CriaCriterioExpedicao() {
    // Every bound control of the tab shares the item's data source; without a detail form they are
    // all built with a null source.
    db::TDataSource* ds = detalhe_ ? &detalhe_->DSQ_Item_Pedido : nullptr;
    QWidget* p = TabSheet2;
    DBCheckBox1 = new ui::TDBCheckBox(p, QStringLiteral("DBCheckBox1"), QStringLiteral("Permite Carregar Produção Dia"));
    DBCheckBox1->SetBounds(8, 6, 260, 20);
    DBCheckBox1->SetDataSource(ds);
    DBCheckBox1->SetDataField(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"));
    DBCheckBox1->ValueChecked = QStringLiteral("1");
    DBCheckBox1->ValueUnchecked = QStringLiteral("0");

    // The check box sits in a panel of its own so that MostraDesativarValidacao can show or hide
    // it by the panel alone.
    pnlDesativarValidacao = new ui::TPanel(p, QStringLiteral("pnlDesativarValidacao"));
    pnlDesativarValidacao->SetBounds(280, 2, 300, 26);
    pnlDesativarValidacao->SetBevelOuter(ui::bvNone);
    DBCheckBox2 = new ui::TDBCheckBox(pnlDesativarValidacao, QStringLiteral("DBCheckBox2"),
                                      QStringLiteral("Desativar Validação da Ordem de Venda"));
    DBCheckBox2->SetBounds(4, 4, 290, 20);
    DBCheckBox2->SetDataSource(ds);
    DBCheckBox2->SetDataField(QStringLiteral("DESATIVAR_CONTRATO"));
    DBCheckBox2->ValueChecked = QStringLiteral("1");
    DBCheckBox2->ValueUnchecked = QStringLiteral("0");

    lbOrdemVenda = Rotulo(p, "lbOrdemVenda", QStringLiteral("Ordem de Venda"), 8, 32);
    DBEdit9 = Edit(p, ds, "DBEdit9", "ID_ORDEM_VENDA", 8, 50, 90);
    b_OrdemVenda = Botao(p, "b_OrdemVenda", QStringLiteral("..."), 100, 50);
    DBEdit9->LookupButton = b_OrdemVenda;
    DBText9 = Texto(p, ds, "DBText9", "DESC_ORDEM_VENDA", 130, 52, 450);

    lbDestinoAbate = Rotulo(p, "lbDestinoAbate", QStringLiteral("Mercado Destino"), 8, 78);
    dbedtDestinoAbate = Edit(p, ds, "dbedtDestinoAbate", "ID_DESTINO_ABATE", 8, 96, 90);
    btnDestinoAbate = Botao(p, "btnDestinoAbate", QStringLiteral("..."), 100, 96);
    dbedtDestinoAbate->LookupButton = btnDestinoAbate;
    dbtxtDestinoAbate = Texto(p, ds, "dbtxtDestinoAbate", "DESCRICAO_DESTINO_ABATE", 130, 98, 450);

    gbCriterioExpedicao = new ui::TGroupBox(p, QStringLiteral("gbCriterioExpedicao"), QStringLiteral(" FIFO / FEFO "));
    gbCriterioExpedicao->SetBounds(4, 126, 790, 280);
    Rotulo(gbCriterioExpedicao, "lbCriterio", QStringLiteral("Critério"), 8, 20, 60);
    RBDataProducao = new TRadioButton(gbCriterioExpedicao, QStringLiteral("RBDataProducao"), QStringLiteral("Data de Produção"));
    RBDataProducao->SetBounds(70, 18, 150, 20);
    RbDataValidade = new TRadioButton(gbCriterioExpedicao, QStringLiteral("RbDataValidade"), QStringLiteral("Data de Validade"));
    RbDataValidade->SetBounds(230, 18, 150, 20);
    // Production date is the starting choice. It is set before the click handlers are assigned
    // further down, so it cannot reach AjustaColunasCriterio, which needs DBGrid1 and its columns,
    // not yet created at this point.
    MarcaCriterio(true, false);
    B_Adiciona = Botao(gbCriterioExpedicao, "B_Adiciona", QStringLiteral("Inclui Itens Pedido"), 400, 16, 120);
    B_Altera = Botao(gbCriterioExpedicao, "B_Altera", QStringLiteral("Altera Itens Pedido"), 524, 16, 120);
    B_Exclui = Botao(gbCriterioExpedicao, "B_Exclui", QStringLiteral("Exclui Itens Pedido"), 648, 16, 120);
    DBGrid1 = new ui::TDBGrid(gbCriterioExpedicao, QStringLiteral("DBGrid1"));
    DBGrid1->SetBounds(8, 46, 770, 224);
    DBGrid1->SetDataSource(&DS_CriterioExpedicao);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("DATA_INICIAL"), QStringLiteral("Data Inicial"), 120);
    DBGrid1->AddColumn(QStringLiteral("DATA_FINAL"), QStringLiteral("Data Final"), 120);
    DBGrid1->AddColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 120);

    Q_CriterioExpedicao.Name = QStringLiteral("Q_CriterioExpedicao");
    Q_CriterioExpedicao.SQL.SetText(kSqlCriterioExpedicao);
    // With cached updates a posted criterion stays in the dataset until the updates are applied;
    // the insert, modify and delete statements of Upd_CriterioExpedicao then write it. Changing a
    // column of the criteria query therefore means checking these three statements as well.
    Q_CriterioExpedicao.CachedUpdates = true;
    Q_CriterioExpedicao.UpdateObject = &Upd_CriterioExpedicao;
    Upd_CriterioExpedicao.InsertSQL.SetText(kSqlInsereCriterioExpedicao);
    Upd_CriterioExpedicao.ModifySQL.SetText(kSqlAlteraCriterioExpedicao);
    Upd_CriterioExpedicao.DeleteSQL.SetText(kSqlExcluiCriterioExpedicao);
    Q_Peso.SQL.SetText(kSqlPesoCriterio);

    B_Adiciona->OnClick = [this](ui::TObject* s) { b_adicionaClick(s); };
    B_Altera->OnClick = [this](ui::TObject* s) { b_alteraClick(s); };
    B_Exclui->OnClick = [this](ui::TObject* s) { B_ExcluiClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { DBGrid1DblClick(s); };
    // The rules of a criterion row hang on the dataset's events rather than on the buttons, so
    // they hold for whatever inserts, posts or deletes a row, the dialog included.
    Q_CriterioExpedicao.AfterInsert = [this](db::TDataSet* d) { Q_CriterioExpedicaoAfterInsert(d); };
    Q_CriterioExpedicao.BeforePost = [this](db::TDataSet* d) { Q_CriterioExpedicaoBeforePost(d); };
    Q_CriterioExpedicao.AfterPost = [this](db::TDataSet* d) { Q_CriterioExpedicaoAfterPost(d); };
    Q_CriterioExpedicao.AfterDelete = [this](db::TDataSet* d) { Q_CriterioExpedicaoAfterDelete(d); };
    Q_CriterioExpedicao.AfterOpen = [this](db::TDataSet* d) { Q_CriterioExpedicaoAfterOpen(d); };
    RBDataProducao->OnClick = [this](ui::TObject* s) { RBDataProducaoClick(s); };
    RbDataValidade->OnClick = [this](ui::TObject* s) { RbDataValidadeClick(s); };
    b_OrdemVenda->OnClick = [this](ui::TObject* s) { b_OrdemVendaClick(s); };
    DBEdit9->OnExit = [this](ui::TObject* s) { DBEdit9Exit(s); };
    DBEdit9->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBEdit9KeyDown(s, k, sh); };
    DBCheckBox2->OnClick = [this](ui::TObject* s) { DBCheckBox2Click(s); };
    btnDestinoAbate->OnClick = [this](ui::TObject* s) { btnDestinoAbateClick(s); };
    dbedtDestinoAbate->OnExit = [this](ui::TObject* s) { dbedtDestinoAbateExit(s); };
    dbedtDestinoAbate->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) {
        dbedtDestinoAbateKeyDown(s, k, sh);
    };
}

// ------------------------------------------------------------------ opening (the editor's FormShow)

void TF_DigitacaoPedidoDetalheProduto::MostraDesativarValidacao(bool Mostra) { pnlDesativarValidacao->SetVisible(Mostra); }

// The criteria tab appears only when the query returns a row whose first column is 1; no row, or
// another value, hides it. The first tab is made visible in either case, so the editor is not left
// without a page.
void TF_DigitacaoPedidoDetalheProduto::MostraAbaCriterioExpedicao() {
    auto q = Abre(kSqlVisualizaCriterioExpedicao, {});
    TabSheet2->SetTabVisible(!q->IsEmpty() && q->Fields(0)->AsInteger() == 1);
    TabSheet1->SetTabVisible(true);
}

void TF_DigitacaoPedidoDetalheProduto::AbreCriteriosExpedicao() { AtualizaCriterios(); }

// The four destination controls go together and are shown only for the classification \"CCO\".
// This decides visibility alone; whether they can be used is settled by
// HabilitaCriteriosPorExpedido.
void TF_DigitacaoPedidoDetalheProduto::MostraDestinoAbate() {
    const bool cco = CampoItem("TIPO_CLASSIFICACAO").toString() == QStringLiteral("CCO");
    for (QWidget* w : std::initializer_list<QWidget*>{lbDestinoAbate, dbedtDestinoAbate, btnDestinoAbate, dbtxtDestinoAbate})
        w->setVisible(cco);
}

bool TF_DigitacaoPedidoDetalheProduto::ItemExpedido() const { return CampoItem("EXPEDIDO").toFloat() > 0; }

// Works in both directions: a shipped item loses its item fields and criterion buttons, an item
// with nothing shipped gets them back. The two criterion radio buttons are left out because
// AjustaCriterio decides their enabling.
void TF_DigitacaoPedidoDetalheProduto::HabilitaCriteriosPorExpedido() {
    const bool livre = !ItemExpedido();
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBCheckBox1, DBEdit9, b_OrdemVenda, DBText9,
                                                                dbedtDestinoAbate, btnDestinoAbate, dbtxtDestinoAbate,
                                                                B_Adiciona, B_Altera, B_Exclui})
        c->SetEnabled(livre);
    lbOrdemVenda->SetEnabled(livre);
    lbDestinoAbate->SetEnabled(livre);
}

// AjustaCriterio comes first because it depends on the criteria already being open. An item not
// shipped skips the second step, so its controls keep the state they had.
void TF_DigitacaoPedidoDetalheProduto::EscolheCriterio() {
    AjustaCriterio();
    // The tab's enabling as a whole must not give a shipped item its controls back.
    if (ItemExpedido()) HabilitaCriteriosPorExpedido();
}

// ------------------------------------------------------------------ the criteria

void TF_DigitacaoPedidoDetalheProduto::AtualizaCriterios() {
    // The query is closed before the key is bound and then opened again, so the rows are read
    // afresh for the current item. The radio buttons are not touched by this, since the AfterOpen
    // handler does nothing; a caller that needs them to follow must go through AjustaCriterio.
    Q_CriterioExpedicao.Close();
    Q_CriterioExpedicao.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetValue(CampoItem("SEQUENCIAL_ITEM_PEDIDO"));
    Q_CriterioExpedicao.Open();
}

// Sets both buttons at once, with production winning: (true, true) checks only production, (false,
// true) only validity, and (false, false) leaves both unchecked.
void TF_DigitacaoPedidoDetalheProduto::MarcaCriterio(bool producao, bool validade) {
    // Both may be unchecked (a lot criterion), which exclusive buttons would not allow.
    RBDataProducao->setAutoExclusive(false);
    // Exclusivity has to be off on both buttons before either is changed and comes back only after
    // both have their final state.
    RbDataValidade->setAutoExclusive(false);
    RBDataProducao->SetChecked(producao);
    RbDataValidade->SetChecked(validade && !producao);
    RBDataProducao->setAutoExclusive(true);
    RbDataValidade->setAutoExclusive(true);
}

// Brings the radio buttons and grid columns into line with the criteria. The current row's
// CRITERIO, or an empty text when the query is closed or has no rows, goes to AjustaRadios
// together with the present choice, and its answer says whether the user may still choose and what
// is checked.
void TF_DigitacaoPedidoDetalheProduto::AjustaCriterio() {
    const bool temCriterios = Q_CriterioExpedicao.Active() && !Q_CriterioExpedicao.IsEmpty();
    const QString atual = temCriterios ? Q_CriterioExpedicao.FieldByName("CRITERIO")->AsString() : QString();
    // The form also has a member called criterio. Before a :: the compiler looks only for
    // namespaces and types, so this still means the namespace.
    const criterio::TRadiosCriterio r =
        criterio::AjustaRadios(temCriterios, atual, RBDataProducao->Checked(), RbDataValidade->Checked());
    RBDataProducao->SetEnabled(r.habilitados);
    RbDataValidade->SetEnabled(r.habilitados);
    MarcaCriterio(r.producao, r.validade);
    AjustaColunasCriterio();
}

// The columns follow the buttons, not the rows, so this must run after each change of the choice.
// LayoutChanged comes last, once all three Visible flags are set, so the grid is laid out once
// with the final set.
void TF_DigitacaoPedidoDetalheProduto::AjustaColunasCriterio() {
    const criterio::TColunasCriterio c = criterio::AjustaColunas(RBDataProducao->Checked(), RbDataValidade->Checked());
    DBGrid1->ColumnByFieldName(QStringLiteral("DATA_INICIAL"))->Visible = c.datas;
    DBGrid1->ColumnByFieldName(QStringLiteral("DATA_FINAL"))->Visible = c.datas;
    DBGrid1->ColumnByFieldName(QStringLiteral("QUANTIDADE"))->Visible = c.quantidade;
    DBGrid1->LayoutChanged();
}

void TF_DigitacaoPedidoDetalheProduto::RBDataProducaoClick(ui::TObject*) { AjustaColunasCriterio(); }
void TF_DigitacaoPedidoDetalheProduto::RbDataValidadeClick(ui::TObject*) { AjustaColunasCriterio(); }

// A criterion row carries the item's key, so pending changes of the item are saved first. When the
// item is being neither inserted nor edited there is nothing to save and its state is left alone;
// otherwise it goes back into edit after Grava, so the user can carry on. A failure in Grava
// leaves through the caller and the criterion is not started.
void TF_DigitacaoPedidoDetalheProduto::GravaItemAntesDosCriterios() {
    if (!Inserindo() && !Alterando()) return;
    Grava();
    PoeItemEmEdicao();
}

void TF_DigitacaoPedidoDetalheProduto::b_adicionaClick(ui::TObject*) {
    // An item with a FIFO campaign takes no criteria by hand. The user has already seen the
    // message, so EAbort ends the click and no dialog is created.
    if (CampoItem("ID_CAMPANHA_FIFO").toFloat() != 0) {
        Mostra(kMsgCriterioCampanhaFIFO);
        throw base::EAbort();
    }
    // Declared outside the try block so that the dialog outlives both the insertion and the
    // refresh that follows, whichever way the block ends.
    DialogoCriterio d(*this);
    try {
        GravaItemAntesDosCriterios();
        // Tells Q_CriterioExpedicaoBeforePost that this is a new row, so peso_anterior, which may
        // still hold the value of an earlier change, is passed on with a false flag.
        situacao_alteracao = 0;
        Q_Peso.Close();
        Q_Peso.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetValue(CampoItem("SEQUENCIAL_ITEM_PEDIDO"));
        Q_Peso.Open();
        // The limit that Q_CriterioExpedicaoBeforePost compares against. It is read after the item
        // is saved, so a quantity just typed counts; with no row the limit is 0.
        quantidade_pedido = Q_Peso.IsEmpty() ? 0 : Q_Peso.Fields(0)->AsFloat();
        d.dialogo->NovoRegistro(Q_CriterioExpedicao);
    } catch (...) {
        // After a failure or an abort the grid is filled again from the database, which drops a
        // row left half entered, and the exception then goes on unchanged.
        AtualizaCriterios();
        throw;
    }
    AtualizaCriterios();
}

// With no criterion to change the click ends silently; a double click on an empty grid arrives
// here too. Criteria marked AUTOMATICO are refused with a message before the item is saved or the
// dialog created.
void TF_DigitacaoPedidoDetalheProduto::b_alteraClick(ui::TObject*) {
    if (!Q_CriterioExpedicao.Active() || Q_CriterioExpedicao.IsEmpty()) return;
    if (Q_CriterioExpedicao.FieldByName("AUTOMATICO")->AsInteger() == 1) {
        Mostra(kMsgCriterioAutomaticoAlterar);
        throw base::EAbort();
    }
    DialogoCriterio d(*this);
    const base::Variant chave = Q_CriterioExpedicao.FieldByName("ID_CRITERIO_EXPEDICAO")->Value();
    GravaItemAntesDosCriterios();
    // Saving the item may have read the criteria again: stay on the chosen one.
    Q_CriterioExpedicao.Locate(QStringLiteral("ID_CRITERIO_EXPEDICAO"), chave);
    // Must follow the Locate, or it could be the quantity of another row. Together with
    // situacao_alteracao = 1 it lets the quantity check in Q_CriterioExpedicaoBeforePost tell the
    // old amount of this row from the new one.
    peso_anterior = Q_CriterioExpedicao.FieldByName("QUANTIDADE")->AsFloat();
    situacao_alteracao = 1;
    Q_Peso.Close();
    Q_Peso.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetValue(CampoItem("SEQUENCIAL_ITEM_PEDIDO"));
    Q_Peso.Open();
    quantidade_pedido = Q_Peso.IsEmpty() ? 0 : Q_Peso.Fields(0)->AsFloat();
    d.dialogo->AlteraRegistro(Q_CriterioExpedicao);
}

// Refuses the same rows as b_alteraClick, but does not save the item first, since the criterion to
// delete already exists.
void TF_DigitacaoPedidoDetalheProduto::B_ExcluiClick(ui::TObject*) {
    if (!Q_CriterioExpedicao.Active() || Q_CriterioExpedicao.IsEmpty()) return;
    if (Q_CriterioExpedicao.FieldByName("AUTOMATICO")->AsInteger() == 1) {
        Mostra(kMsgCriterioAutomaticoExcluir);
        throw base::EAbort();
    }
    DialogoCriterio d(*this);
    try {
        d.dialogo->ExcluiRegistro(Q_CriterioExpedicao, true, 0);
    } catch (...) {
        // Both ways out do the same two steps: the criteria are read again and criterio becomes 1.
        // The flag therefore says that a deletion was attempted, not that it succeeded.
        AtualizaCriterios();
        criterio = 1;
        throw;
    }
    AtualizaCriterios();
    criterio = 1;
}

// Goes through the button so that a double click meets the same refusals as B_Altera, for an empty
// grid and for automatic criteria.
void TF_DigitacaoPedidoDetalheProduto::DBGrid1DblClick(ui::TObject*) { B_Altera->Click(); }

void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoAfterInsert(db::TDataSet* DataSet) {
    // The key is drawn as soon as the row is inserted, before the user has filled in anything, so
    // an insertion that is later given up has still asked for a number.
    DataSet->FieldByName("ID_CRITERIO_EXPEDICAO")->SetAsFloat(ProximoSequencial(QStringLiteral("Torqa_Ven.SQ_Criterio_Expedicao")));
    DataSet->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->SetValue(CampoItem("SEQUENCIAL_ITEM_PEDIDO"));
}

// Completes and checks the row just before it is posted: user, dates, fields that do not belong to
// the criterion, criterion code, then quantity. An exception from here stops the post, so the
// checks can rely on the row not being accepted.
void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoBeforePost(db::TDataSet* DataSet) {
    DataSet->FieldByName("USUARIO_CRIACAO")->SetAsString(RetornaUsuario());
    // The dates are taken from the dialog's edits, an empty edit becoming Null. When no dialog is
    // open the global is null and the row keeps the dates it has.
    if (auto* d = F_DigitacaoPedidoDetalheProdutoCriterioExpedicao) {
        const auto data = [](ui::TDBDateEdit* e) { return e->IsNull() ? base::Variant() : base::Variant::FromDate(e->Date()); };
        DataSet->FieldByName("DATA_INICIAL")->SetValue(data(d->edtDataInicial));
        DataSet->FieldByName("DATA_FINAL")->SetValue(data(d->edtDataFinal));
    }
    const bool producao = RBDataProducao->Checked();
    const bool validade = RbDataValidade->Checked();
    // Date and lot criteria exclude each other, so the fields of the other kind are emptied. This
    // must follow the copying of the dialog's dates: with neither button checked, dates typed as 1
    // and 31 May are first copied and then cleared here, and CRITERIO gets the code for (false,
    // false).
    if (producao || validade) {
        DataSet->FieldByName("NUMERO_LOTE")->Clear();
    } else {
        DataSet->FieldByName("DATA_INICIAL")->Clear();
        DataSet->FieldByName("DATA_FINAL")->Clear();
    }
    DataSet->FieldByName("CRITERIO")->SetAsString(criterio::TipoCriterio(producao, validade));

    // Only items measured in \"U\" have their quantity checked; for other units the row is
    // complete at this point.
    if (CampoItem("TIPO_UNIDADE_MEDIDA").toString() != QStringLiteral("U")) return;
    auto q = Abre(kSqlSomaCriterios, {{"SEQUENCIAL_ITEM_PEDIDO", CampoItem("SEQUENCIAL_ITEM_PEDIDO")}});
    // The sum comes from a statement run now against the database, not from the rows in the grid;
    // no row counts as 0.
    const double gravadas = q->IsEmpty() ? 0 : q->Fields(0)->AsFloat();
    // For an item of 100 with 40 in saved criteria, a new criterion of 70 is passed as 40, false,
    // the unused earlier amount, 70 and 100. When an existing criterion of 30 is changed to 70,
    // the flag is true and the earlier amount is 30.
    const criterio::TQuantidadeCriterio r = criterio::ConfereQuantidade(
        gravadas, situacao_alteracao == 1, peso_anterior, DataSet->FieldByName("QUANTIDADE")->AsFloat(), quantidade_pedido);
    if (r.excede) {
        Mostra(kMsgCriterioQuantidade, criterio::TextoQuantidadeExcedida(r.total, quantidade_pedido));
        throw base::EAbort();
    }
}

// The first criterion posted or the last one deleted changes whether the item has criteria at all,
// and with it the state of the radio buttons, so both events work it out again.
void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoAfterPost(db::TDataSet*) { AjustaCriterio(); }
void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoAfterDelete(db::TDataSet*) { AjustaCriterio(); }
void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoAfterOpen(db::TDataSet*) {}

// ------------------------------------------------------------------ sales order

void TF_DigitacaoPedidoDetalheProduto::b_OrdemVendaClick(ui::TObject*) {
    if (!b_OrdemVenda->Enabled()) return;
    const base::Variant id =
        Pesquisa(kSqlPesquisaOrdemVenda, {{QStringLiteral("SEQUENCIAL_PRODUTO"), Numero(sequencial_produto)}}, 1, 2, 1,
                 pgWordSearch);
    // Null means that nothing was picked in the search; the item keeps its sales order.
    if (id.isNull()) return;
    SetCampoItem("ID_ORDEM_VENDA", id);
    // Writing the field from code does not make the edit lose focus, so the exit handler is called
    // directly to bring in the description of the new order.
    DBEdit9Exit(DBEdit9);
}

// Runs only while the item is being inserted or edited, because it writes to it. An empty or
// unknown order is not refused: the description is simply blanked, as an empty text rather than
// Null.
void TF_DigitacaoPedidoDetalheProduto::DBEdit9Exit(ui::TObject*) {
    if (!Inserindo() && !Alterando()) return;
    const base::Variant id = CampoItem("ID_ORDEM_VENDA");
    base::Variant descricao;
    if (!id.isNull()) {
        auto q = Abre(kSqlDescricaoOrdemVenda, {{"ID_ORDEM_VENDA", id}});
        if (!q->IsEmpty()) descricao = q->Fields(0)->Value();
    }
    SetCampoItem("DESC_ORDEM_VENDA", descricao.isNull() ? base::Variant::FromText(QString()) : descricao);
}

// F3 is answered here: the key is taken, so that the form does not click the field's lookup
// button a second time.
void TF_DigitacaoPedidoDetalheProduto::DBEdit9KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key != ui::VK_F3) return;
    Key = 0;
    if (b_OrdemVenda->Enabled()) b_OrdemVenda->Click();
}

void TF_DigitacaoPedidoDetalheProduto::DBCheckBox2Click(ui::TObject*) {
    // On a shipped item HabilitaCriteriosPorExpedido has the last word, and enabling the sales
    // order fields here would undo it.
    if (CampoItem("EXPEDIDO").toFloat() != 0) return;
    const bool marcado = DBCheckBox2->Checked();
    DBEdit9->SetEnabled(!marcado);
    DBText9->SetEnabled(!marcado);
    b_OrdemVenda->SetEnabled(!marcado);
    DBEdit9->SetColor(marcado ? ui::clMenu : ui::clWindow);
    // The appearance follows the check box in any state, but the order is wiped only during an
    // insertion or edit; merely showing an item whose box is checked must not write to it.
    if (marcado && (Inserindo() || Alterando())) {
        SetCampoItem("ID_ORDEM_VENDA", base::Variant());
        SetCampoItem("DESC_ORDEM_VENDA", base::Variant());
    }
}

// ------------------------------------------------------------------ destination market

void TF_DigitacaoPedidoDetalheProduto::btnDestinoAbateClick(ui::TObject*) {
    if (!btnDestinoAbate->Enabled()) return;
    const base::Variant id = Pesquisa(kSqlPesquisaDestinoAbate, {}, 1, 2, 1, pgWordSearch);
    if (id.isNull()) return;
    SetCampoItem("ID_DESTINO_ABATE", id);
    // As with the sales order, the exit handler is called by hand, here also to validate the
    // chosen id and not just to describe it.
    dbedtDestinoAbateExit(dbedtDestinoAbate);
}

void TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateExit(ui::TObject*) {
    const base::Variant id = CampoItem("ID_DESTINO_ABATE");
    // A blank id, spaces included, is a valid way to have no destination: only the description is
    // cleared and no query runs.
    if (id.isNull() || id.toString().trimmed().isEmpty()) {
        SetCampoItem("DESCRICAO_DESTINO_ABATE", base::Variant());
        return;
    }
    auto q = Abre(kSqlDescricaoDestinoAbate, {{"ID_DESTINO_ABATE", id}});
    if (q->IsEmpty()) {
        Mostra(kMsgDestinoAbateInvalido);
        // An unknown id is taken out of the item before the exception, since nothing after the
        // throw would run.
        SetCampoItem("ID_DESTINO_ABATE", base::Variant());
        throw base::EAbort();
    }
    SetCampoItem("DESCRICAO_DESTINO_ABATE", q->Fields(0)->Value());
}

void TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key != ui::VK_F3) return;
    // The key is taken even when the button is disabled, so F3 in this field goes no further in
    // that case either.
    Key = 0;
    if (btnDestinoAbate->Enabled()) btnDestinoAbate->Click();
}
