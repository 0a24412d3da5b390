// The store-chain distribution of the order detail: the check box that marks the order as
// distributed, the page "Distribuição Rede" with its "Destinos" button and banded grid (one row
// per item, one quantity column per chosen store), the generation of the missing rows and the
// spreading of the chosen stores to every row, and the checks of the typed quantities.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/DistribuicaoRegras.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/DBGrid.h"

using namespace detalhe;

namespace {

constexpr ui::TColor kCorColunaLoja = 8454143;  // the light yellow of the store columns
// These numbers are the order in which CriaDistribuicao adds the bands. Adding another band before
// them would shift the colouring, the widths and the visibility to the wrong band.
constexpr int kBandaFixa = 0;
constexpr int kBandaLojas = 1;
// The sum of the fixed columns: 61 + 194 + 74 + 78 + 40 + 84 = 531. Changing one of those widths
// means changing this too.
constexpr int kLarguraBandaFixa = 531;

// Columns count from 1 and the array from 0, so QUANTIDADE_1 goes to r[0]. Empty quantities stay
// null, and the rules judge them.
TQuantidadesLoja Quantidades(const db::TQuery& q) {
    TQuantidadesLoja r;
    for (int n = 1; n <= kColunasLoja; ++n) r[size_t(n - 1)] = q.FieldByName(ColunaLoja("QUANTIDADE_", n))->Value();
    return r;
}

}  // namespace

// Finds the column by its field name, so it works whatever the column's position in the grid.
ui::TColumn* TF_DigitacaoPedidoDetalhe::ColunaLojaGrid(int n) const {
    return cxGridDistribuicaoRede->ColumnByFieldName(ColunaLoja("QUANTIDADE_", n));
}

// Affects the store quantities alone; the fixed columns remain read-only from their creation.
void TF_DigitacaoPedidoDetalhe::ColunasLojaEditaveis(bool editaveis) {
    for (int n = 1; n <= kColunasLoja; ++n) ColunaLojaGrid(n)->ReadOnly = !editaveis;
    cxGridDistribuicaoRede->LayoutChanged();
}

// Builds the page once, with all the store columns already present but hidden.
// montaGridDistribuicaoRede later just shows, names and hides them, so their validation is
// attached a single time.
void TF_DigitacaoPedidoDetalhe::CriaDistribuicao() {
    pnlTopDistribuicaoRede = new ui::TPanel(tabDistribuicaoRede, QStringLiteral("pnlTopDistribuicaoRede"));
    pnlTopDistribuicaoRede->SetAlign(ui::alTop);
    pnlTopDistribuicaoRede->SetHeight(41);
    pnlTopDistribuicaoRede->SetBevelOuter(ui::bvNone);
    btnDestinos = new ui::TSpeedButton(pnlTopDistribuicaoRede, QStringLiteral("btnDestinos"), QStringLiteral("Destinos"));
    btnDestinos->SetHint(QStringLiteral("Adicionar Clientes Distribuição"));
    btnDestinos->SetWidth(144);
    btnDestinos->SetHeight(37);
    btnDestinos->SetAlign(ui::alRight);
    cxGridDistribuicaoRede->SetAlign(ui::alClient);
    // A second name for the same grid.
    cxGridDistribuicaoRedeDBBTV = cxGridDistribuicaoRede;

    ui::TDBGrid* g = cxGridDistribuicaoRede;
    g->SetHeaderHeight(32);
    g->ImmediatePost = true;
    const int fixa = g->AddBand(QString());
    g->SetBandFixedKind(fixa, ui::fkLeft);
    g->SetBandWidth(fixa, kLarguraBandaFixa);
    struct Coluna {
        const char* campo;
        const char* legenda;
        int largura;
    };
    // (the unit's 29 of the design clip its bold caption: 40, taken from the description, so
    // that the band keeps its 531)
    const Coluna fixas[] = {{"CODIGO_PRODUTO", "Produto", 61},     {"DESCRICAO", "Descrição", 194},
                            {"QUANTIDADE_ITEM", "Qtde", 74},       {"PESO_ITEM", "Peso", 78},
                            {"TIPO_UNIDADE_MEDIDA", "Und.", 40},   {"TOTAL_DISTRIBUIDO", "Total   Distribuido", 84}};
    for (const Coluna& c : fixas) {
        ui::TColumn* col = g->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.legenda), c.largura);
        col->Band = fixa;
        col->ReadOnly = true;
    }
    const int lojas = g->AddBand(QStringLiteral("Distribuição"));
    // A provisional width; montaGridDistribuicaoRede sets the real one when it shows the band.
    g->SetBandWidth(lojas, 5000);
    // Keeps the row's key available in the grid without displaying it.
    ui::TColumn* id = g->AddColumn(QStringLiteral("ID_PEDIDO_DISTRIBUICAO_REDE"));
    id->Band = lojas;
    id->Visible = false;
    for (int n = 1; n <= kColunasLoja; ++n) {
        ui::TColumn* col = g->AddColumn(ColunaLoja("QUANTIDADE_", n), QString(), 100);
        col->Band = lojas;
        col->Visible = false;
        col->SetAlignment(ui::taCenter);
        // n is captured by value, because the handler runs long after the loop variable is gone.
        col->OnValidate = [this, n](ui::TColumn*, base::Variant& valor, QString& texto, bool& erro) {
            cxGridDistribuicaoRedeDBBTVQUANTIDADE_PropertiesValidate(n, cxGridDistribuicaoRede, valor, texto, erro);
        };
    }
    g->OnGetCellStyle = [](const ui::TGridRow&, const ui::TColumn* c, QColor& fundo, QColor&) {
        // Decided by band, so newly shown store columns are coloured without further work.
        if (c && c->Band == kBandaLojas) fundo = ui::ToQColor(kCorColunaLoja);
    };
    g->SetBandVisible(lojas, false);
    g->LayoutChanged();

    Q_ItemDistribuicaoRede.SQL.SetText(SqlItemDistribuicaoRede());
    // A post stays in the cache until Q_ItemDistribuicaoRedeAfterPost applies it through the
    // update object. Only the modifying statement is given here, as new rows are inserted by
    // geraLinhasDistribuicaoRede and not through the grid.
    Q_ItemDistribuicaoRede.CachedUpdates = true;
    Q_ItemDistribuicaoRede.UpdateObject = &UPD_ItemDistribuicaoRede;
    UPD_ItemDistribuicaoRede.ModifySQL.SetText(SqlAlteraItemDistribuicaoRede());
    Q_LocalizaColuna.SQL.SetText(SqlLocalizaColunas());
    CriaComissao();
}

// Must follow CriaDistribuicao, which creates the "Destinos" button. For a row the sequence is the
// column's validation while typing, BeforePost for the whole row, then AfterPost to write it.
void TF_DigitacaoPedidoDetalhe::LigaEventosDistribuicao() {
    ckbDistribuicaoRede->OnClick = [this](ui::TObject* s) { ckbDistribuicaoRedeClick(s); };
    btnDestinos->OnClick = [this](ui::TObject* s) { btnDestinosClick(s); };
    cxGridDistribuicaoRede->OnExit = [this](ui::TObject* s) { cxGridDistribuicaoRedeExit(s); };
    Q_ItemDistribuicaoRede.AfterOpen = [this](db::TDataSet* d) { Q_ItemDistribuicaoRedeAfterOpen(d); };
    Q_ItemDistribuicaoRede.BeforePost = [this](db::TDataSet* d) { Q_ItemDistribuicaoRedeBeforePost(d); };
    Q_ItemDistribuicaoRede.AfterPost = [this](db::TDataSet* d) { Q_ItemDistribuicaoRedeAfterPost(d); };
    btnHabilitaPedido->OnClick = [this](ui::TObject* s) { btnHabilitaPedidoClick(s); };
    Q_ItemComissao.AfterOpen = [this](db::TDataSet* d) { Q_ItemComissaoAfterOpen(d); };
}

// ------------------------------------------------------------------ the check box and the page

void TF_DigitacaoPedidoDetalhe::ckbDistribuicaoRedeClick(ui::TObject*) {
    // A disabled box was set by code and not by the user, so neither the header nor the page
    // follows it.
    if (!ckbDistribuicaoRede->Enabled()) return;
    const bool marcado = ckbDistribuicaoRede->Checked();
    // The mark is stored only while the header is in edit; when an order is merely being viewed,
    // the click changes just the page.
    if (CabecalhoEmEdicao()) MainTable->FieldByName("DISTRIBUICAO_REDE")->SetAsFloat(marcado ? 1 : 0);
    if (marcado) {
        tabDistribuicaoRede->SetTabVisible(true);
        AbreDistribuicao();
    } else {
        Q_ItemDistribuicaoRede.Close();
        tabDistribuicaoRede->SetTabVisible(false);
    }
}

void TF_DigitacaoPedidoDetalhe::AbreDistribuicao() {
    // Closed first so that the reopening takes the current order number and reads the rows again.
    Q_ItemDistribuicaoRede.Close();
    Q_ItemDistribuicaoRede.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(Campo("SEQUENCIAL_PEDIDO").toFloat());
    Q_ItemDistribuicaoRede.Open();
}

// Saves the header if needed, lets the user choose the stores in the dialog, and rebuilds the grid
// whatever the outcome.
void TF_DigitacaoPedidoDetalhe::btnDestinosClick(ui::TObject*) {
    std::unique_ptr<TF_DigitacaoPedidoDetalhesRedeLojas> dialogo;
    try {
        if (CabecalhoEmEdicao()) {
            // The order is saved before the dialog works on its number, and is then put back in
            // edit so the user can continue where they were.
            Grava();
            PoeEmEdicao();
        }
        dialogo.reset(new TF_DigitacaoPedidoDetalhesRedeLojas(this));
        F_DigitacaoPedidoDetalhesRedeLojas = dialogo.get();
        dialogo->SequencialPedido = Campo("SEQUENCIAL_PEDIDO").toFloat();
        dialogo->ShowModal();
    } catch (...) {
        // Reached by a failed save as well as by a failed dialog. The dialog is destroyed and the
        // global pointer cleared before the grid is rebuilt, and the caller still gets the
        // original exception.
        dialogo.reset();
        F_DigitacaoPedidoDetalhesRedeLojas = nullptr;
        montaGridDistribuicaoRede();
        throw;
    }
    dialogo.reset();
    // The global pointer does not own the dialog, so it must be cleared along with it or it would
    // point to a destroyed object.
    F_DigitacaoPedidoDetalhesRedeLojas = nullptr;
    montaGridDistribuicaoRede();
}

// Every item gets its row; each store column the order uses is filled on every row (an item
// added after the stores were chosen receives them). Quantities are never touched here. The
// whole runs in one transaction, so a failure leaves the rows as they were.
void TF_DigitacaoPedidoDetalhe::geraLinhasDistribuicaoRede() {
    const double pedido = Campo("SEQUENCIAL_PEDIDO").toFloat();
    // Covers the new rows and the spreading together; leaving before the commit at the end gives
    // up both.
    db::TransactionScope transacao(*Q_LocalizaColuna.Database());
    {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlGeraLinhasDistribuicao);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
        q->ExecSQL();
    }
    // Read after the missing rows were generated and inside the same transaction.
    Q_LocalizaColuna.Close();
    Q_LocalizaColuna.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
    Q_LocalizaColuna.Open();
    // With the situation "C" the missing rows are still generated, but the stores are not spread.
    if (Campo("SITUACAO").toString() != QStringLiteral("C")) {
        for (Q_LocalizaColuna.First(); !Q_LocalizaColuna.Eof(); Q_LocalizaColuna.Next()) {
            const int coluna = int(Q_LocalizaColuna.FieldByName("COLUNA")->AsInteger());
            auto q = NovaQuery();
            // A column name cannot be an SQL parameter, so the store's number goes into the text
            // itself, while the client and the order are bound as values. Each column thus has its
            // own statement.
            q->SQL.SetText(kSqlPropagaColunaLoja.arg(ColunaLoja("", coluna)));
            q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(Q_LocalizaColuna.FieldByName("CODIGO_CLIENTE")->AsFloat());
            q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
            q->ExecSQL();
        }
    }
    Q_LocalizaColuna.Close();
    transacao.Commit();
}

// The order of steps matters: the rows are completed, then read, then the columns are set from
// them. All store columns are hidden first, so a store removed in the dialog does not keep its
// column.
void TF_DigitacaoPedidoDetalhe::montaGridDistribuicaoRede() {
    ui::TDBGrid* g = cxGridDistribuicaoRede;
    geraLinhasDistribuicaoRede();
    AbreDistribuicao();
    for (int n = 1; n <= kColunasLoja; ++n) ColunaLojaGrid(n)->Visible = false;
    g->SetBandWidth(kBandaFixa, kLarguraBandaFixa);
    g->SetBandVisible(kBandaLojas, false);
    int colunas = 0;
    // An order without items has no row to read, and the store band stays hidden.
    if (Q_ItemDistribuicaoRede.Active() && !Q_ItemDistribuicaoRede.IsEmpty()) {
        for (int n = 1; n <= kColunasLoja; ++n) {
            // Only the current row, the first after opening, is examined:
            // geraLinhasDistribuicaoRede has given the rows the same stores, so one row tells
            // which columns are used.
            const base::Variant loja = Q_ItemDistribuicaoRede.FieldByName(ColunaLoja("CODIGO_CLIENTE_", n))->Value();
            if (loja.isNull()) continue;
            ui::TColumn* c = ColunaLojaGrid(n);
            c->Caption = LegendaLoja(loja, Q_ItemDistribuicaoRede.FieldByName(ColunaLoja("NOME_FANTASIA_", n))->Value());
            c->Visible = true;
            ++colunas;
        }
    }
    if (colunas > 0) {
        g->SetBandVisible(kBandaLojas, true);
        g->SetAutoWidth(false);
        // 80 pixels for each store shown, so three stores make a band of 240.
        g->SetBandWidth(kBandaLojas, colunas * 80);
    }
    g->LayoutChanged();
}

// ------------------------------------------------------------------ the rows and their checks

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterOpen(db::TDataSet* DataSet) {
    // Set at each opening. The quantity drops a needless decimal, so 10 shows as 10 and 10.5 keeps
    // its fraction, while total and weight always show three.
    DataSet->FieldByName("TOTAL_DISTRIBUIDO")->DisplayFormat = QStringLiteral("###,###0.000");
    DataSet->FieldByName("QUANTIDADE_ITEM")->DisplayFormat = QStringLiteral("###,##0.#");
    DataSet->FieldByName("PESO_ITEM")->DisplayFormat = QStringLiteral("###,###0.000");
}

// Each posted row is written at once, whatever becomes of the order's save.
void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterPost(db::TDataSet*) {
    db::TransactionScope transacao(*Q_ItemDistribuicaoRede.Database());
    Q_ItemDistribuicaoRede.ApplyUpdates();
    transacao.Commit();
    // The cache is cleared only after the commit succeeded; if an error comes earlier, the change
    // is still pending in the dataset.
    Q_ItemDistribuicaoRede.CommitUpdates();
}

// The last check before a row is written. It judges all the quantities together, so it also covers
// values that did not pass through the grid's validation.
void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeBeforePost(db::TDataSet*) {
    const TQuantidadesLoja q = Quantidades(Q_ItemDistribuicaoRede);
    switch (ChecaDistribuicao(q, Q_ItemDistribuicaoRede.FieldByName("QUANTIDADE")->Value())) {
    case TChecaDistribuicao::Aceita:
        // Column 0 replaces no quantity, so the total comes from the row as it stands. Set here,
        // it belongs to the same post.
        Q_ItemDistribuicaoRede.FieldByName("TOTAL_DISTRIBUIDO")->SetAsFloat(TotalDistribuido(q, 0, base::Variant()));
        return;
    case TChecaDistribuicao::Excede:
        Mostra(kMsgDistribuicaoExcede);
        break;
    case TChecaDistribuicao::Negativa:
        Mostra(kMsgDistribuicaoNegativa);
        break;
    }
    // the row stays in edit with what was typed; nothing is written
    throw base::EAbort();
}

double TF_DigitacaoPedidoDetalhe::calculaTotalDistribuido(const base::Variant& novoValor, int coluna) {
    // Without a row there is nothing to add up, and reading the fields would fail. Otherwise
    // novoValor stands in for the quantity of the given column, which gives the total before the
    // value reaches the dataset.
    if (!Q_ItemDistribuicaoRede.Active() || Q_ItemDistribuicaoRede.IsEmpty()) return 0;
    return TotalDistribuido(Quantidades(Q_ItemDistribuicaoRede), coluna, novoValor);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADE_PropertiesValidate(int n, ui::TObject*,
                                                                                       base::Variant& DisplayValue,
                                                                                       QString& ErrorText, bool& Error) {
    // Called for its check of the number and not for its result. It has to come before n - 1 is
    // used as an index.
    ColunaLoja("QUANTIDADE_", n);  // only a store column
    if (!Q_ItemDistribuicaoRede.Active() || Q_ItemDistribuicaoRede.IsEmpty()) return;
    TQuantidadesLoja q = Quantidades(Q_ItemDistribuicaoRede);
    // The typed value is not yet in the dataset, so it replaces the old one in the copy: with 4
    // and 5 stored, typing 7 over the 5 has 4 and 7 judged.
    q[size_t(n - 1)] = DisplayValue;
    // The same rule as in BeforePost, so the cell and the row cannot disagree. Here the message
    // goes back to the grid as text and no exception is thrown.
    switch (ChecaDistribuicao(q, Q_ItemDistribuicaoRede.FieldByName("QUANTIDADE")->Value())) {
    case TChecaDistribuicao::Aceita:
        return;
    case TChecaDistribuicao::Excede:
        ErrorText = kMsgDistribuicaoExcede.texto;
        break;
    case TChecaDistribuicao::Negativa:
        ErrorText = kMsgDistribuicaoNegativa.texto;
        break;
    }
    Error = true;
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeExit(ui::TObject*) {
    // Posts the pending row when the focus leaves the grid, so typed quantities are not left
    // unsaved. A row that breaks the rules is stopped by BeforePost and remains in edit.
    if (Q_ItemDistribuicaoRede.State() == db::TDataSetState::dsEdit) Q_ItemDistribuicaoRede.Post();
}
