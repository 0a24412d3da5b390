// The order's items on the detail: the item grid (columns, footers, colours, the "Nº Itens"
// hint), the add, change and delete commands, the events of Q_Item_Pedido other than the
// item checks, the commands by the order's state and whether the order may still be changed.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/ItensRegras.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/DBGrid.h"

using namespace detalhe;

namespace {

// A click handler detached for the length of a command (a second click does nothing) and put
// back on every path.
class HandlerSuspenso {
public:
    // The handler is moved out and then set to null as well, because a moved-from callable is not
    // guaranteed to be empty. The control itself stays enabled, so the commands can still test
    // Enabled() after the guard is in place.
    explicit HandlerSuspenso(ui::TControl* c) : c_(c), h_(std::move(c->OnClick)) { c_->OnClick = nullptr; }
    // Whatever OnClick holds at this point is overwritten by the saved handler, so a handler
    // assigned while a command runs is lost. The control has to outlive the guard.
    ~HandlerSuspenso() { c_->OnClick = std::move(h_); }
    HandlerSuspenso(const HandlerSuspenso&) = delete;
    HandlerSuspenso& operator=(const HandlerSuspenso&) = delete;

private:
    ui::TControl* c_;
    ui::TNotifyEvent h_;
};

// True for a changed row as well as for a new one; the grid painter uses it to leave the price
// colouring alone while an item is being typed.
bool EmEdicao(const db::TDataSet& d) {
    return d.State() == db::TDataSetState::dsEdit || d.State() == db::TDataSetState::dsInsert;
}

// Null becomes an empty text, so a comparison with a literal such as "CANCELADO" is simply false
// for a column without a value.
QString Texto(const base::Variant& v) { return v.isNull() ? QString() : v.toString(); }

const QString kHintNumeroItens = QStringLiteral("Base de calculo para variação de preços por unidade vendida");

}  // namespace

// ------------------------------------------------------------------ controls and events

void TF_DigitacaoPedidoDetalhe::CriaControlesItens() {
    // The notice under the grid starts hidden; cxGridItensDBTVCustomDrawCell shows it when it
    // paints a row priced under its minimum.
    pnlMensagemGrid = new ui::TPanel(Tab_Produto, QStringLiteral("pnlMensagemGrid"));
    pnlMensagemGrid->SetBounds(4, 244, 420, 20);
    lblMensagemGrid = new ui::TLabel(pnlMensagemGrid, QStringLiteral("lblMensagemGrid"),
                                     QStringLiteral("* Preço unitário venda menor que o preço mínimo permitido"));
    lblMensagemGrid->SetBounds(4, 2, 410, 16);
    QPalette paleta = lblMensagemGrid->palette();
    paleta.setColor(QPalette::WindowText, Qt::red);
    lblMensagemGrid->setPalette(paleta);
    pnlMensagemGrid->Hide();

    // The grid as the items need it: the minimum price right-aligned, footers, hidden keys.
    if (ui::TColumn* c = cxGridItens->ColumnByFieldName(QStringLiteral("PRECO_MINIMO"))) {
        // Each column is looked up by field name and skipped when the grid does not have it, so a
        // layout without one of them still gets the others set up.
        c->SetAlignment(ui::taRightJustify);
        c->DisplayFormat = QStringLiteral("###,##0.0000");
    }
    if (ui::TColumn* c = cxGridItens->ColumnByFieldName(QStringLiteral("QUANTIDADE_ITEM_FATOR"))) {
        c->Summary = ui::skSum;
        c->SummaryFormat = QStringLiteral(",##0");
    }
    if (ui::TColumn* c = cxGridItens->ColumnByFieldName(QStringLiteral("PESO_ITEM"))) {
        c->DisplayFormat = QStringLiteral("###,###0.000");
        c->Summary = ui::skSum;
        c->SummaryFormat = QStringLiteral("###,##0.000");
    }
    if (ui::TColumn* c = cxGridItens->ColumnByFieldName(QStringLiteral("QUANTIDADE_ORIGINAL"))) {
        c->Summary = ui::skSum;
        c->SummaryFormat = QStringLiteral("###,##0.000");
    }
    if (ui::TColumn* c = cxGridItens->ColumnByFieldName(QStringLiteral("QUANTIDADE_ITEM"))) {
        c->DisplayFormat = QStringLiteral("###,##0.#");
        c->Summary = ui::skSum;
        c->SummaryFormat = QStringLiteral("###,##0");
    }
    // These columns are added invisible. ROTULO, QUANTIDADE and QUANTIDADE_CORTE are what the cell
    // painter reads from the row to choose the text colour, so they stay in this list even though
    // the user does not see them.
    for (const char* campo : {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PRODUTO", "TOTAL_QUANTIDADE_ITEM", "SEQUENCIAL_LINHA",
                              "ID_CAMPANHA_FIFO", "SEQUENCIAL_TABELA_PRECO", "ROTULO", "QUANTIDADE", "QUANTIDADE_CORTE"})
        cxGridItens->AddColumn(QString::fromLatin1(campo), QString(), 60)->Visible = false;
    cxGridItens->LayoutChanged();

    // The price query gets its text here, once, with the controls; the item check later reads its
    // row after ConsultaPrecoTabela.
    Q_PPL_TABELA_PRECO.SQL.SetText(kSqlPplTabelaPreco);
}

void TF_DigitacaoPedidoDetalhe::LigaEventosItens() {
    // The controls come first: the paint handler wired below uses pnlMensagemGrid, which does not
    // exist until CriaControlesItens has run.
    CriaControlesItens();
    B_Altera->OnClick = [this](ui::TObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](ui::TObject* s) { B_ExcluiClick(s); };
    btnCalcular->OnClick = [this](ui::TObject* s) { btnCalcularClick(s); };
    Adiciona2->SetShortCut(ui::TextToShortCut(QStringLiteral("Ins")));
    // Ctrl+Enter: the Enter key (Return) with Ctrl, as the keyboard sends it
    PopupMenu5->Items(1)->SetShortCut(ui::ShortCut(ui::VK_RETURN, ui::ssCtrl));
    Exclui2->SetShortCut(ui::TextToShortCut(QStringLiteral("Ctrl+Del")));
    Exclui2->SetCaption(QStringLiteral("Exclui"));
    // The menu entries call the same methods as the buttons. A shortcut does not pass through the
    // button, so those methods test the button's Enabled() themselves before they touch an item.
    Adiciona2->OnClick = [this](ui::TObject* s) { B_AdicionaClick(s); };
    Exclui2->OnClick = [this](ui::TObject* s) { B_ExcluiClick(s); };
    // "&Modifica" changes the current item, as "Altera Itens Pedido" does
    PopupMenu5->Items(1)->OnClick = [this](ui::TObject* s) { B_AlteraClick(s); };
    cxGridItens->OnDblClick = [this](ui::TObject* s) { cxGridItensDBTVDblClick(s); };
    cxGridItens->OnGetCellStyle = [this](const ui::TGridRow& r, const ui::TColumn* c, QColor& b, QColor& t) {
        cxGridItensDBTVCustomDrawCell(r, c, b, t);
    };
    cxGridItens->OnMouseMove = [this](int r, ui::TColumn* c, QPoint p) { cxGridItensDBTVMouseMove(r, c, p); };
    cxGridItens->OnMouseLeave = [this](ui::TObject* s) { cxGridItensDBTVMouseLeave(s); };
    // The item dataset does much of its work in these events: BeforeOpen binds the query's
    // parameter, AfterInsert fills the defaults, BeforePost runs the item checks, AfterPost writes
    // the row to the database, and the delete pair keeps the header's total and the dependent rows
    // in step.
    Q_Item_Pedido.BeforeOpen = [this](db::TDataSet* d) { Q_Item_PedidoBeforeOpen(d); };
    Q_Item_Pedido.AfterOpen = [this](db::TDataSet* d) { Q_Item_PedidoAfterOpen(d); };
    Q_Item_Pedido.BeforeInsert = [this](db::TDataSet* d) { Q_Item_PedidoBeforeInsert(d); };
    Q_Item_Pedido.AfterInsert = [this](db::TDataSet* d) { Q_Item_PedidoAfterInsert(d); };
    Q_Item_Pedido.BeforePost = [this](db::TDataSet* d) { Q_Item_PedidoBeforePost(d); };
    Q_Item_Pedido.AfterPost = [this](db::TDataSet* d) { Q_Item_PedidoAfterPost(d); };
    Q_Item_Pedido.BeforeDelete = [this](db::TDataSet* d) { Q_Item_PedidoBeforeDelete(d); };
    Q_Item_Pedido.AfterDelete = [this](db::TDataSet* d) { Q_Item_PedidoAfterDelete(d); };
    Q_Peso.AfterOpen = [this](db::TDataSet* d) { Q_PesoAfterOpen(d); };
}

// ------------------------------------------------------------------ commands

void TF_DigitacaoPedidoDetalhe::GravaCabecalhoSeEditando() {
    if (CabecalhoEmEdicao()) GravaCabecalho();
}

void TF_DigitacaoPedidoDetalhe::ReabreItensPedido() { AbreItens(); }

// After the add command: an order with items keeps its parties.
void TF_DigitacaoPedidoDetalhe::TravaClienteRepresentante() {
    // A closed item query counts as an order without items, so the parties are unlocked in that
    // case too.
    const bool temItens = Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty();
    if (temItens) {
        for (ui::TDBEdit* e : {DBEdit1, DBEdit4}) {
            e->SetEnabled(false);
            e->SetColor(ui::clMenu);
        }
        b_representante->SetEnabled(false);
        B_Cliente->SetEnabled(false);
        realiza_consulta = 0;
        return;
    }
    for (ui::TDBEdit* e : {DBEdit1, DBEdit4}) {
        e->SetEnabled(true);
        e->SetColor(ui::clWindow);
    }
    B_Cliente->SetEnabled(true);
    // The agent's button is locked in one case: the filter is "E", vRepresentanteDigitando is set
    // and the type is neither "S" nor "G". With the same filter and type "G" it stays enabled, and
    // so it does with another filter whatever the type.
    const bool digitando = vFiltro_digitacao_pedido == QStringLiteral("E") && vRepresentanteDigitando;
    b_representante->SetEnabled(!digitando || vTipoRepresentante == QStringLiteral("S") ||
                                vTipoRepresentante == QStringLiteral("G"));
}

// An item checked but never stored (its save failed and the editor was left): what it added
// to the header's total goes.
bool TF_DigitacaoPedidoDetalhe::AcrescimoGravado() const {
    // itemAcrescido_ holds the key of a new item and is null for a changed one. For a new item the
    // query serves as an existence test: a row coming back for that key means the item reached the
    // database.
    if (itemAcrescido_.isNull()) return true;  // a changed item counts from its post on
    auto q = NovaQuery();
    q->SQL.SetText(kSqlExpedicaoItem);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetValue(itemAcrescido_);
    q->Open();
    return !q->IsEmpty();
}

void TF_DigitacaoPedidoDetalhe::DescartaAcrescimoPendente() {
    // With a header total of 150.00 and a pending 50.00, a new item that is not in the database
    // brings the total back to 100.00. If its row is found, the total stays at 150.00 and just the
    // marks below are cleared.
    if (valorAcrescidoPendente_ && !AcrescimoGravado() && MainTable && MainTable->FindField("VALOR_TOTAL")) {
        db::TField* total = MainTable->FieldByName("VALOR_TOTAL");
        // The header has to be in edit state before its field is assigned; it may be in browse
        // state after an earlier save.
        PoeEmEdicao();
        total->SetAsFloat(R2(total->AsFloat() - ValorAcrescidoNoCabecalho_));
    }
    // The marks are cleared in both cases, so a second call finds nothing pending and cannot
    // subtract the same amount twice.
    valorAcrescidoPendente_ = false;
    ValorAcrescidoNoCabecalho_ = 0;
    itemAcrescido_ = base::Variant();
}

void TF_DigitacaoPedidoDetalhe::ItemEditorFechado() {
    // The pending amount is settled first, while the marks still describe the item just handled.
    // TravaClienteRepresentante comes last because it decides by the rows of the item query that
    // ReabreItensPedido has just reopened.
    DescartaAcrescimoPendente();
    Q_Peso.Close();
    Q_Peso.Open();
    ReabreItensPedido();
    TravaClienteRepresentante();
}

void TF_DigitacaoPedidoDetalhe::B_AdicionaClick(ui::TObject*) {
    TF_DigitacaoPedido* lista = Lista();
    // The forecast of a mix order is a number of the header, not the edit's text.
    if (lista && lista->vExibirQtdeNegociadaMixProduto && Campo("QUANTIDADE_PREVISTA").toFloat() == 0) {
        // The message has been shown by the time EAbort is thrown; the exception just ends the
        // command. Nothing has been created or saved yet, so there is nothing to undo here.
        Mostra(kMsgInformeQuantidadePrevista);
        throw base::EAbort();
    }
    Visualiza_Descontos();
    HandlerSuspenso suspenso(B_Adiciona);
    std::unique_ptr<TEditorItem> editor = CriaEditorItem(*this);
    if (!editor) throw base::Exception(kTxtEditorItemIndisponivel);
    // A borrowed pointer for the length of the command: the post events of Q_Item_Pedido read the
    // editor's figures and call its checks through it. The unique_ptr above remains the owner.
    EditorItemAtual = editor.get();
    // Declared after the editor and therefore destroyed before it, so on an exception
    // EditorItemAtual is already null when the form goes away.
    struct Libera {
        TF_DigitacaoPedidoDetalhe* d;
        ~Libera() { d->EditorItemAtual = nullptr; }
    } libera{this};
    if (B_Adiciona->Enabled()) {
        // Marks the coming post as that of a new item: the stock notice in Q_Item_PedidoAfterPost
        // then compares with the available stock alone, without adding a former quantity.
        modifica_item = false;
        // The header is saved before the item is started, and cached item changes left from
        // earlier are dropped, so the new item's save does not carry them along.
        GravaCabecalhoSeEditando();
        Q_Item_Pedido.CancelUpdates();
        try {
            editor->NovoRegistro(Q_Item_Pedido);
        } catch (...) {
            // On an exception the normal closing steps below are not reached. The unsaved item's
            // amount is therefore taken off the header here, and the grid is reloaded before the
            // error goes on to the caller.
            DescartaAcrescimoPendente();
            ReabreItensPedido();
            throw;
        }
    }
    // The pointer is cleared and the form destroyed before ItemEditorFechado, so the events fired
    // by reopening the queries run without an editor.
    EditorItemAtual = nullptr;
    editor.reset();
    ItemEditorFechado();
}

void TF_DigitacaoPedidoDetalhe::B_ExcluiClick(ui::TObject*) {
    if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty()) {
        // Without an item to delete realiza_consulta becomes 1; with one it is 0. B_AlteraClick
        // sets it by the same rule after a change.
        realiza_consulta = 1;
        return;
    }
    realiza_consulta = 0;
    HandlerSuspenso suspenso(B_Exclui);
    std::unique_ptr<TEditorItem> editor = CriaEditorItem(*this);
    if (!editor) throw base::Exception(kTxtEditorItemIndisponivel);
    EditorItemAtual = editor.get();
    // Besides the pointer, this resets cabecalhoPendenteExclusao_ on each way out; a value left
    // over from one delete would make the next one restore or commit a header it had not saved.
    struct Fim {
        TF_DigitacaoPedidoDetalhe* d;
        ~Fim() {
            d->EditorItemAtual = nullptr;
            d->cabecalhoPendenteExclusao_ = false;
        }
    } fim{this};
    if (B_Exclui->Enabled()) {
        GravaCabecalhoSeEditando();
        // Read before the delete, because afterwards the current row is another item or none, and
        // the catch below needs the value of the deleted one.
        const double valorItem = Q_Item_Pedido.FieldByName("VALOR_TOTAL")->AsFloat();
        try {
            editor->ExcluiRegistro(Q_Item_Pedido, true, 0);
        } catch (...) {
            // The delete and the header save went back together: the header keeps its total
            // and its changes stay pending for the next save.
            if (cabecalhoPendenteExclusao_ && MainTable) {
                // The save in Q_Item_PedidoBeforeDelete posted the header and left it in browse
                // state, so it has to go back to edit before the total can be corrected. Example:
                // 500.00 with an item of 80.00 was posted as 420.00, and adding 80.00 gives 500.00
                // again.
                if (MainTable->State() == db::TDataSetState::dsBrowse && !MainTable->IsEmpty()) MainTable->Edit();
                if (db::TField* f = MainTable->FindField("VALOR_TOTAL"))
                    f->SetAsFloat(R2(f->AsFloat() + valorItem));
            }
            throw;
        }
        if (cabecalhoPendenteExclusao_ && MainTable) {
            // The header's changes were applied in Q_Item_PedidoBeforeDelete but kept in the
            // cache. With the delete done they are marked as stored, and the header returns to
            // edit state for the user.
            MainTable->CommitUpdates();
            PoeEmEdicao();
        }
        ReabreItensPedido();
    }
    // Closing first makes the weight query run again, so the displayed weight follows the
    // remaining items.
    Q_Peso.Close();
    Q_Peso.Open();
}

void TF_DigitacaoPedidoDetalhe::B_AlteraClick(ui::TObject*) {
    if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty()) return;
    HandlerSuspenso suspenso(B_Altera);
    std::unique_ptr<TEditorItem> editor = CriaEditorItem(*this);
    if (!editor) throw base::Exception(kTxtEditorItemIndisponivel);
    EditorItemAtual = editor.get();
    struct Libera {
        TF_DigitacaoPedidoDetalhe* d;
        ~Libera() { d->EditorItemAtual = nullptr; }
    } libera{this};
    if (B_Altera->Enabled()) {
        // A header being edited is settled before the item opens: saved if the order may still be
        // changed, otherwise its pending edits are cancelled. Either way it is put back into edit
        // state.
        if (CabecalhoEmEdicao()) {
            modifica_item = true;
            if (alterarPedido())
                Grava();
            else
                MainTable->Cancel();
            PoeEmEdicao();
        }
        editor->AlteraRegistro(Q_Item_Pedido);
        // After the editor closes, an amount still pending for a new item that never reached the
        // database is removed; then the grid is reloaded, and realiza_consulta follows whether
        // items remain.
        DescartaAcrescimoPendente();
        ReabreItensPedido();
        realiza_consulta = Q_Item_Pedido.IsEmpty() ? 1 : 0;
    }
    Q_Peso.Close();
    Q_Peso.Open();
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVDblClick(ui::TObject* Sender) { B_AlteraClick(Sender); }

// ------------------------------------------------------------------ whether the order may change

bool TF_DigitacaoPedidoDetalhe::alterarPedido() {
    // This method just gathers the order's facts; the decision itself is AlterarPedido's. The
    // flags count as set when the column equals exactly 1, while the origin order and the seal
    // count by being non-null.
    TEstadoAlteracao e;
    e.derivado = !Campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull();
    e.fechado = Campo("FECHADO").toFloat() == 1;
    e.situacaoPed = Texto(Campo("SITUACAO_PED"));
    e.refaturado = Campo("PEDIDO_REFATURADO").toFloat() == 1;
    e.origem = Origem();
    e.condicao = Texto(Campo("CONDICAO_PEDIDO"));
    e.lacrado = !Campo("NUMERO_LACRE").isNull();
    // Only a cancelled order asks whether it is a distribution parent.
    if (e.condicao == QStringLiteral("CANCELADO")) e.possuiPedidosDistribuicao = PossuiPedidosDistribuicao();
    return AlterarPedido(e);
}

// The detalhe:: qualifier is needed: without it the name would resolve to this member, not to the
// free function. The same holds for TruncaValor.
double TF_DigitacaoPedidoDetalhe::ArredondaValor(int Casas, double Valor) const { return detalhe::ArredondaValor(Casas, Valor); }

double TF_DigitacaoPedidoDetalhe::TruncaValor(int Casas, double Valor) const { return detalhe::TruncaValor(Casas, Valor); }

// ------------------------------------------------------------------ Q_Item_Pedido's events

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeOpen(db::TDataSet*) {
    // The parameter has to be set before the query runs. For country code 5860 it carries
    // vIndiceDolar; for other codes it is sent as null and vIndiceDolar is reset to 0.
    db::TParam* p = Q_Item_Pedido.ParamByName(QStringLiteral("V_INDICE_DOLAR"));
    if (RetornaConfigTorqa(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString() == QStringLiteral("5860")) {
        p->SetAsFloat(vIndiceDolar);
    } else {
        vIndiceDolar = 0;
        p->Clear();
    }
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeInsert(db::TDataSet*) {
    // Aborting in this event refuses the insert before a new row exists, so there is no
    // half-filled item to clean up.
    if (Texto(Campo("SITUACAO_SINTEGRA")) == QStringLiteral("B")) {
        Mostra(kMsgClienteBloqueadoSefaz);
        throw base::EAbort();
    }
    TF_DigitacaoPedido* lista = Lista();
    // The test is <= 0 where the add command tests == 0: a forecast of -1 passes the command and
    // is stopped here, as is an insert that did not come from the command.
    if (lista && lista->vExibirQtdeNegociadaMixProduto && Campo("QUANTIDADE_PREVISTA").toFloat() <= 0) {
        Mostra(kMsgMixSemQuantidadePrevista);
        throw base::EAbort();
    }
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterInsert(db::TDataSet*) {
    // The key is drawn from the sequence at insert time, not at post. The item check relies on
    // this: it stores the key in itemAcrescido_ to ask later whether the row was written.
    Q_Item_Pedido.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(ProximoSequencial(QStringLiteral("torqa_ven.SQ_ITEM_PEDIDO")));
    Q_Item_Pedido.FieldByName("SEQUENCIAL_PEDIDO")->SetValue(Campo("SEQUENCIAL_PEDIDO"));
    Q_Item_Pedido.FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString(QStringLiteral("U"));
    for (const char* campo : {"DESCONTO", "PRECO_CUSTO", "DESATIVAR_CONTRATO"}) Q_Item_Pedido.FieldByName(campo)->SetAsFloat(0);
    TF_DigitacaoPedido* lista = Lista();
    // Items start in mode "B" when the list runs the simplified manual process or the return-note
    // panel is visible, and in mode "L" otherwise. The item check and the stock notice both branch
    // on this value.
    const bool manual = (lista && lista->ProcessoSimplificadoExpedicaoManual) || pnlNotaDevolucao->Visible();
    Q_Item_Pedido.FieldByName("MODO_EMBARQUE")->SetAsString(manual ? QStringLiteral("B") : QStringLiteral("L"));
    Q_Item_Pedido.FieldByName("PERMITE_CARREGAR_PRODUCAO_DIA")
        ->SetAsFloat(Texto(RetornaConfigTorqa(QStringLiteral("CALCULO_FATURAMENTO"))) == QStringLiteral("METODO_J") ? 1 : 0);
    // The credit query is reopened only if it has a text; a query without SQL cannot be opened.
    if (!Q_Credito_Cliente.SQL.Text().trimmed().isEmpty()) {
        Q_Credito_Cliente.Close();
        Q_Credito_Cliente.Open();
    }
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterOpen(db::TDataSet*) {
    // Masks are set after each open, and a field the query does not return is skipped.
    auto formato = [this](const char* campo, const char* mascara) {
        if (db::TField* f = Q_Item_Pedido.FindField(campo)) f->DisplayFormat = QString::fromLatin1(mascara);
    };
    formato("DESCONTO", "#,###,###,##0.00");
    formato("VALOR_UNITARIO", "###,##0.0000");
    formato("VALOR_UNITARIO_FATURAMENTO", "###,##0.0000");
    formato("PRECO_CUSTO", "###,##0.00");
    formato("PESO_MINIMO_EXPEDICAO", "###,##0.00");
    formato("VALOR_TOTAL_FATURAMENTO", "###,##0.00");
    for (const char* campo : {"QUANTIDADE_FATURAMENTO", "QUANTIDADE_AUXILIAR", "QUANTIDADE_EXPEDIDO", "PESO_ITEM"})
        formato(campo, "###,###0.000");
    formato("QUANTIDADE_ITEM", "###,##0.#");
    const base::Variant pais = RetornaConfigTorqa(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    const base::Variant moeda = RetornaConfigTorqa(QStringLiteral("MOEDA_ESTRANGEIRA1"));
    // Three decimals need all of these: country code 5860, a configured MOEDA_ESTRANGEIRA1, and
    // that value equal to vIndiceDolar. If both are 2, a total of 12.5 shows three decimals; if
    // vIndiceDolar is 3, it shows two.
    const bool tresCasas = Texto(pais) == QStringLiteral("5860") && !moeda.isNull() && moeda.toFloat() == vIndiceDolar;
    formato("VALOR_TOTAL", tresCasas ? "###,###0.000" : "#,###,###,##0.00");
    formato("VALOR_TOTAL_GERAL_PEDIDO", tresCasas ? "###,##0.000" : "###,##0.00");
    TF_DigitacaoPedido* lista = Lista();
    if (lista && lista->vExibirQtdeNegociadaMixProduto && MainTable && MainTable->Active() && !MainTable->IsEmpty()) {
        // An order without items counts as a total of 0; otherwise the total is read from the
        // current row's TOTAL_QUANTIDADE_ITEM.
        const double total = Q_Item_Pedido.IsEmpty() ? 0 : Q_Item_Pedido.FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat();
        if (db::TField* f = MainTable->FindField("RESTANTE_MIX_PRODUTO")) {
            // Note the side effect: for a mix order, opening the items puts the header into edit
            // state, because the remaining quantity is a field of the header.
            PoeEmEdicao();
            f->SetAsFloat(RestanteMix(Campo("QUANTIDADE_PREVISTA").toFloat(), total));
        }
    }
    AtualizaPrecoMinimoItens();
}

void TF_DigitacaoPedidoDetalhe::Q_PesoAfterOpen(db::TDataSet*) {
    if (db::TField* f = Q_Peso.FindField("PESO_BRUTO")) f->DisplayFormat = QStringLiteral("#,###,###,##0.000");
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterPost(db::TDataSet*) {
    // Stored at once (the editor's save finds nothing left to apply: applying the same insert
    // twice would write the row twice).
    Q_Item_Pedido.ApplyUpdates();
    // The applied changes are cleared from the cache, which is what leaves the editor's own save
    // without work.
    Q_Item_Pedido.CommitUpdates();
    // A changed item is stored from here on; a new one is known stored once its row is in
    // the database after the editor's save (DescartaAcrescimoPendente asks).
    if (itemAcrescido_.isNull()) {
        valorAcrescidoPendente_ = false;
        ValorAcrescidoNoCabecalho_ = 0;
    }
    Q_Peso.Close();
    Q_Peso.Open();
    // Cleared so that the client's credit figures count as out of date after the item changed
    // them; the credit query is opened again just below.
    vExecutouAtualizacaoLimiteCredCliente = false;
    HabilitaCondicaoPagamento();
    AbreCreditoCliente();
    // Shortfall notice of the automatic cut.
    if (Parametro("corte_automatico_pedido").toFloat() == 1 &&
        Q_Item_Pedido.FieldByName("MODO_EMBARQUE")->AsString() == QStringLiteral("L") && EditorItemAtual) {
        // The first letter is enough here: both "U" and "UN" count as sold by unit, and other
        // types are compared by weight.
        const bool porUnidade = Q_Item_Pedido.FieldByName("TIPO_UNIDADE_MEDIDA")->AsString().startsWith(QLatin1Char('U'));
        double disponivel = EditorItemAtual->EstoqueDisponivel(porUnidade);
        // For a changed item the old quantity is added to the available stock. With 10 available
        // and an old value of 5, a quantity of 12 stays within 15 and shows nothing; a new item of
        // 12 against 10 shows the notice. It is a notice only: the row is already stored.
        if (modifica_item) disponivel += Q_Item_Pedido.FieldByName("QUANTIDADE")->OldValue().toFloat();
        if (Q_Item_Pedido.FieldByName("QUANTIDADE")->AsFloat() > disponivel) Mostra(kMsgEstoqueInsuficienteCorte);
    }
    if (Campo("DISTRIBUICAO_REDE").toFloat() == 1) GravaDistribuicaoItem();
}

void TF_DigitacaoPedidoDetalhe::GravaDistribuicaoItem() {
    // Called after the item has been applied, so its row is in the database when the distribution
    // statement runs for its key.
    auto q = NovaQuery();
    q->SQL.SetText(kSqlDistribuicaoItem);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetValue(Q_Item_Pedido.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value());
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(Campo("SEQUENCIAL_PEDIDO"));
    q->ExecSQL();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeDelete(db::TDataSet*) {
    // Remembers the product of the row about to disappear; after the delete the current row no
    // longer tells it.
    old_sequencial_produto = Q_Item_Pedido.FieldByName("SEQUENCIAL_PRODUTO")->AsFloat();
    if (MainTable && MainTable->Active() && !MainTable->IsEmpty()) {
        if (db::TField* f = MainTable->FindField("VALOR_TOTAL")) {
            PoeEmEdicao();
            // The item's value comes off the header while the row is still there to be read:
            // 500.00 with an item of 80.00 becomes 420.00.
            f->SetAsFloat(R2(f->AsFloat() - Q_Item_Pedido.FieldByName("VALOR_TOTAL")->AsFloat()));
        }
    }
    // The header is saved inside the delete's transaction: applied now, kept pending until
    // the delete is committed, so a refused delete keeps header, item, export data and
    // distribution row as they were.
    if (CabecalhoEmEdicao()) {
        // Post, apply and OnCommit form one unit: if one of them throws, the scope is left without
        // Commit. CommitUpdates is not called here; B_ExcluiClick does that after the delete has
        // succeeded.
        db::TransactionScope transacao(*MainTable->Database());
        MainTable->Post();
        MainTable->ApplyUpdates();
        OnCommit(0);
        transacao.Commit();
        // Set once the header's save went through. B_ExcluiClick reads it to know whether it has a
        // total to restore after a failure or a cache to clear after success.
        cabecalhoPendenteExclusao_ = true;
    }
    // The key is taken once and used to remove the item's export data and distribution row before
    // the item itself goes.
    const base::Variant item = Q_Item_Pedido.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
    for (const QString* sql : {&kSqlApagaExportacaoItem, &kSqlApagaDistribuicaoItem}) {
        auto q = NovaQuery();
        q->SQL.SetText(*sql);
        q->ParamByName(QStringLiteral("sequencial_item_pedido"))->SetValue(item);
        q->ExecSQL();
    }
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterDelete(db::TDataSet*) {
    // The delete may already have been applied by the editor, so it is written here only if
    // changes are still waiting in the cache.
    if (Q_Item_Pedido.UpdatesPending()) Q_Item_Pedido.ApplyUpdates();
    HabilitaCondicaoPagamento();
    vExecutouAtualizacaoLimiteCredCliente = false;
    AbreCreditoCliente();
}

// ------------------------------------------------------------------ commands by the order's state

void TF_DigitacaoPedidoDetalhe::AplicaComandosItem() {
    // Without a header row there is no state to judge, so the controls stay as they are.
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty()) return;
    TEstadoComandos e;
    e.fechado = Campo("FECHADO").toFloat() == 1;
    e.derivado = !Campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull();
    e.calculoFaturamento = Texto(RetornaConfigTorqa(QStringLiteral("CALCULO_FATURAMENTO")));
    e.formaFaturamento = Texto(RetornaConfigTorqa(QStringLiteral("forma_faturamento")));
    e.origem = Origem();
    e.situacaoPed = Texto(Campo("SITUACAO_PED"));
    e.condicao = Texto(Campo("CONDICAO_PEDIDO"));
    e.lacrado = !Campo("NUMERO_LACRE").isNull();
    e.modoEmbarque = Campo("MODO_EMBARQUE").toFloat();
    e.refaturado = Campo("PEDIDO_REFATURADO").toFloat() == 1;
    e.temItens = Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty();
    // The shipped flag is that of the current row, so the permitted commands can differ between
    // items of one order and are worked out again on scroll.
    e.expedidoItem = e.temItens ? Q_Item_Pedido.FieldByName("EXPEDIDO")->AsFloat() : 0;
    TF_DigitacaoPedido* lista = Lista();
    e.mix = lista && lista->vExibirQtdeNegociadaMixProduto;
    const TAcaoComandos a = ComandosPorEstado(e);
    // The order matters because later steps override earlier ones: the panel as a whole first,
    // then the grid, then single buttons, and the item lock near the end, which closes the grid
    // even if it was opened above.
    if (a.travaPainel) HabilitaControles(Panel2, false);
    if (a.abreItens) {
        HabilitaControles(Panel2, true);
        HabilitaControles(cxGridItens, true);
    }
    if (a.abreGrade) HabilitaControles(cxGridItens, true);
    // The test asks whether a decision exists, not what it is: a decision of false disables the
    // button, while no decision leaves it as it was.
    if (a.adiciona) B_Adiciona->SetEnabled(*a.adiciona);
    if (a.altera) B_Altera->SetEnabled(*a.altera);
    if (a.exclui) B_Exclui->SetEnabled(*a.exclui);
    if (a.cortes) {
        btnCortarProdutoPedido->SetEnabled(*a.cortes);
        btnListaCortesProdutos->SetEnabled(*a.cortes);
    }
    if (a.travaItens) HabilitaControles(cxGridItens, false);
    if (a.calcular) btnCalcular->SetEnabled(*a.calcular);
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterScroll(db::TDataSet*) { AplicaComandosItem(); }

// ------------------------------------------------------------------ the grid

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVCustomDrawCell(const ui::TGridRow& Row, const ui::TColumn*,
                                                              QColor& Background, QColor& Text) {
    // The column is not consulted, so the cells of a row share their colours. A cancelled item is
    // red; one with quantity 0 and a cut quantity above 0 is green. Selection then turns the text
    // white, and the price test below can still turn it red.
    Text = Qt::black;
    if (Texto(Row.Value(QStringLiteral("ROTULO"))) == QStringLiteral("CANCELADO"))
        Text = Qt::red;
    else if (Row.Value(QStringLiteral("QUANTIDADE")).toFloat() == 0 && Row.Value(QStringLiteral("QUANTIDADE_CORTE")).toFloat() > 0)
        Text = QColor(0, 128, 0);
    if (Row.Selected) {
        Text = Qt::white;
        Background = QColor(10, 36, 106);
    }
    if (vPERMITE_LIBERAR_PRECO_VENDA && !EmEdicao(Q_Item_Pedido)) {
        // The comparison is left out while an item is being edited. A minimum held as text is
        // skipped; for numeric ones both sides go through the same R4 before they are compared, so
        // they meet on equal terms.
        const base::Variant minimo = Row.Value(QStringLiteral("PRECO_MINIMO"));
        // The query's own text zero is no minimum; the refreshed cells hold numbers.
        if (minimo.type() != base::Variant::Type::Text &&
            R4(Row.Value(QStringLiteral("VALOR_UNITARIO")).toFloat()) < R4(minimo.toFloat())) {
            Text = Qt::red;
            pnlMensagemGrid->Show();
        }
    }
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVMouseMove(int Row, ui::TColumn* Column, QPoint GlobalPos) {
    const bool sobreNumeroItens = Row >= 0 && Column && Column->FieldName == QStringLiteral("QUANTIDADE_ITEM_FATOR");
    if (!sobreNumeroItens) {
        // -1 stands for no hint showing. Row itself is never negative when the pointer is on an
        // item, so the next move onto the column always counts as a new row.
        linhaHintItens_ = -1;
        cxGridItens->HideHint();
        return;
    }
    // Moves within the same cell leave the hint where it is; without this test it would be hidden
    // and shown again at each mouse move.
    if (Row == linhaHintItens_) return;
    linhaHintItens_ = Row;
    cxGridItens->HideHint();
    cxGridItens->ShowHint(kHintNumeroItens, GlobalPos);
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVMouseLeave(ui::TObject*) {
    // Forgetting the row lets the hint appear again when the pointer comes back to the same item.
    linhaHintItens_ = -1;
    cxGridItens->HideHint();
}
