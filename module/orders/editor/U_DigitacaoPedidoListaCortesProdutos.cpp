/*
 * Lists product cuts in two tabs, pending and discarded, and lets the user mark pending ones to
 * recover into the current order or to discard. Both queries take their parameters in BeforeOpen
 * from contexto_ and the filter, so AbreConsultas is enough to reload them. Marks live in FLAG of
 * the cached pending rows; Marcados turns them into item keys, which PreencheChave19 passes on to
 * the statements that follow. Recovering also puts the total value through the limit checks
 * supplied by the caller before anything is written, and closes the form with mrOk.
 */
#include "module/orders/editor/U_DigitacaoPedidoListaCortesProdutos.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/editor/CortesMensagens.h"
#include "module/orders/editor/CortesRegras.h"
#include "module/orders/editor/CortesSql.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"

#include <cmath>

using namespace cortes;

TF_DigitacaoPedidoListaCortesProdutos* F_DigitacaoPedidoListaCortesProdutos = nullptr;

namespace {

// Adds a column and, if asked, a footer sum. banda is an index returned by AddBand, or -1 for a
// column outside the bands; a summed column without a format of its own gets \",0\" for the sum
// only.
ui::TColumn* Coluna(ui::TDBGrid* g, const char* campo, const QString& titulo, int largura, int banda = -1,
                    const QString& formato = QString(), bool soma = false) {
    ui::TColumn* c = g->AddColumn(QString::fromLatin1(campo), titulo, largura);
    c->Band = banda;
    c->DisplayFormat = formato;
    if (soma) {
        c->Summary = ui::skSum;
        c->SummaryFormat = formato.isEmpty() ? QStringLiteral(",0") : formato;
    }
    return c;
}

// Resumes the grid's display updates on every path.
struct ControlesDesligados {
    // Held by reference: the dataset must outlive the guard. A guard placed in an inner block
    // decides where the display resumes.
    db::TDataSet& ds;
    explicit ControlesDesligados(db::TDataSet& d) : ds(d) { ds.DisableControls(); }
    ~ControlesDesligados() { ds.EnableControls(); }
};

}  // namespace

// Contexto is moved into contexto_, so the body and the handlers must read the member, not the
// parameter.
TF_DigitacaoPedidoListaCortesProdutos::TF_DigitacaoPedidoListaCortesProdutos(QWidget* owner, TContextoListaCortes Contexto)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoListaCortesProdutos")), contexto_(std::move(Contexto)) {
    SetCaption(kCaptionLista);
    resize(980, 520);
    btnRecuperar = CriaBotao(ToolBar1, QStringLiteral("btnRecuperar"), QStringLiteral("&Recuperar"),
                             QStringLiteral("Recuperar os cortes marcados para o pedido"));
    btnDescartar = CriaBotao(ToolBar1, QStringLiteral("btnDescartar"), QStringLiteral("&Descartar"),
                             QStringLiteral("Descartar os cortes marcados"));

    auto* topo = new ui::TPanel(this, QStringLiteral("pnlFiltro"));
    topo->SetAlign(ui::alTop);
    topo->SetHeight(56);
    rdgTipoFiltro = new ui::TRadioGroup(topo, QStringLiteral("rdgTipoFiltro"), QStringLiteral("Filtro"));
    rdgTipoFiltro->SetBounds(8, 4, 260, 46);
    rdgTipoFiltro->SetColumns(2);
    rdgTipoFiltro->SetItems({QStringLiteral("Todos"), QStringLiteral("Meu Pedido")});
    rdgTipoFiltro->SetItemIndex(0);

    pgCtlListaCortesProdutos = new ui::TPageControl(this, QStringLiteral("pgCtlListaCortesProdutos"));
    pgCtlListaCortesProdutos->SetAlign(ui::alClient);
    tbsPendentes = new ui::TTabSheet(pgCtlListaCortesProdutos, QStringLiteral("tbsPendentes"), QStringLiteral("Pendentes"));
    tbsDescartados =
        new ui::TTabSheet(pgCtlListaCortesProdutos, QStringLiteral("tbsDescartados"), QStringLiteral("Descartados"));

    pnlBotoes = new ui::TPanel(tbsPendentes, QStringLiteral("pnlBotoes"));
    pnlBotoes->SetAlign(ui::alTop);
    pnlBotoes->SetHeight(32);
    btnSelecionarTodos = new ui::TButton(pnlBotoes, QStringLiteral("btnSelecionarTodos"), QStringLiteral("Selecionar Todos"));
    btnSelecionarTodos->SetBounds(4, 4, 120, 24);
    btnDesmarcarTodos = new ui::TButton(pnlBotoes, QStringLiteral("btnDesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    btnDesmarcarTodos->SetBounds(128, 4, 120, 24);
    btnInverterSelecao = new ui::TButton(pnlBotoes, QStringLiteral("btnInverterSelecao"), QStringLiteral("Inverter Seleção"));
    btnInverterSelecao->SetBounds(252, 4, 120, 24);

    grdPendentes = new ui::TDBGrid(tbsPendentes, QStringLiteral("grdPendentes"));
    grdPendentes->SetAlign(ui::alClient);
    grdPendentes->SetDataSource(&DS_Pendentes);
    const int corte = grdPendentes->AddBand(QStringLiteral("Corte"));
    const int estoque = grdPendentes->AddBand(QStringLiteral("Estoque Diponível"));
    // FLAG is the one visible column left editable; the others are set read-only one by one,
    // because the grid as a whole must accept the ticks.
    ui::TColumn* flag = Coluna(grdPendentes, "FLAG", QString(), 30);
    flag->CheckBox = true;
    Coluna(grdPendentes, "CODIGO_PRODUTO", QStringLiteral("Código"), 60)->ReadOnly = true;
    Coluna(grdPendentes, "DESCRICAO_PRODUTO", QStringLiteral("Descrição"), 200)->ReadOnly = true;
    Coluna(grdPendentes, "NUMERO_PEDIDO", QStringLiteral("Pedido"), 70)->ReadOnly = true;
    Coluna(grdPendentes, "QTDE_CORTE", QStringLiteral("Qtde"), 60, corte, QStringLiteral(",0"), true)->ReadOnly = true;
    Coluna(grdPendentes, "PESO_CORTE", QStringLiteral("KG"), 80, corte, QStringLiteral("###,##0.000"), true)->ReadOnly = true;
    Coluna(grdPendentes, "CODIGO_UNIDADE_MEDIDO", QStringLiteral("Unid."), 40, corte)->ReadOnly = true;
    Coluna(grdPendentes, "VALOR_UNITARIO", QStringLiteral("Vlr. Unit."), 80, corte, QStringLiteral("###,##0.0000"))->ReadOnly = true;
    Coluna(grdPendentes, "VALOR_TOTAL_ITEM", QStringLiteral("Vlr. Total Item"), 90, corte, QStringLiteral("###,##0.00"), true)
        ->ReadOnly = true;
    Coluna(grdPendentes, "DISPONIVEL_CAIXA", QStringLiteral("Qtde"), 60, estoque, QStringLiteral(",0"), true)->ReadOnly = true;
    Coluna(grdPendentes, "DISPONIVEL_PESO", QStringLiteral("KG"), 80, estoque, QStringLiteral("###,##0.000"), true)->ReadOnly = true;
    Coluna(grdPendentes, "DATA_CORTE", QStringLiteral("Data Corte"), 110)->ReadOnly = true;
    Coluna(grdPendentes, "USUARIO_CORTE", QStringLiteral("Usuário Corte"), 90)->ReadOnly = true;
    // Hidden, yet needed: Marca reads the item key of each shown row through this grid column, so
    // removing it would break the three marking buttons.
    Coluna(grdPendentes, "SEQUENCIAL_ITEM_PEDIDO", QStringLiteral("Item"), 60)->Visible = false;
    Coluna(grdPendentes, "JUSTIFICATIVA_CORTE", QStringLiteral("Justificativa Corte"), 200)->ReadOnly = true;

    grdDescartados = new ui::TDBGrid(tbsDescartados, QStringLiteral("grdDescartados"));
    grdDescartados->SetAlign(ui::alClient);
    grdDescartados->SetDataSource(&DS_Descartados);
    // Nothing is marked in this tab, so the grid is read-only as a whole and its columns need no
    // flag.
    grdDescartados->SetReadOnly(true);
    const int corteD = grdDescartados->AddBand(QStringLiteral("Corte"));
    Coluna(grdDescartados, "CODIGO_PRODUTO", QStringLiteral("Código"), 60);
    Coluna(grdDescartados, "DESCRICAO_PRODUTO", QStringLiteral("Descrição"), 200);
    Coluna(grdDescartados, "NUMERO_PEDIDO", QStringLiteral("Pedido"), 70);
    Coluna(grdDescartados, "QTDE_CORTE", QStringLiteral("Qtde"), 60, corteD, QStringLiteral(",0"), true);
    Coluna(grdDescartados, "PESO_CORTE", QStringLiteral("KG"), 80, corteD, QStringLiteral("###,##0.000"), true);
    Coluna(grdDescartados, "CODIGO_UNIDADE_MEDIDO", QStringLiteral("Unid."), 40, corteD);
    Coluna(grdDescartados, "VALOR_UNITARIO", QStringLiteral("Vlr. Unit."), 80, corteD, QStringLiteral("###,##0.0000"));
    Coluna(grdDescartados, "DATA_DESCARTE", QStringLiteral("Data Descarte"), 110);
    Coluna(grdDescartados, "USUARIO_DESCARTE", QStringLiteral("Usuário Descarte"), 90);

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Recuperar1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Recuperar1"), QStringLiteral("Recuperar "));
    Descartar1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Descartar1"), QStringLiteral("Descartar"));
    grdPendentes->PopupMenu = PopupMenu1;

    Q_Pendentes.DatabaseName = kDataBase;
    Q_Pendentes.SQL.SetText(kSqlPendentes);
    // Cached updates let the marks be posted to the rows in memory, with no statement sent for
    // each tick.
    Q_Pendentes.CachedUpdates = true;
    Q_Pendentes.LocalFields = {QStringLiteral("FLAG")};
    Q_Pendentes.UpdateObject = &UpdQ_Pendentes;
    Q_Descartados.DatabaseName = kDataBase;
    Q_Descartados.SQL.SetText(kSqlDescartados);

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    // The dataset handlers are connected before FormShow first opens the queries; without
    // BeforeOpen they would run with unset parameters.
    Q_Pendentes.BeforeOpen = [this](db::TDataSet* d) { Q_PendentesBeforeOpen(d); };
    Q_Pendentes.AfterOpen = [this](db::TDataSet* d) { Q_PendentesAfterOpen(d); };
    Q_Descartados.BeforeOpen = [this](db::TDataSet* d) { Q_DescartadosBeforeOpen(d); };
    Q_Descartados.AfterOpen = [this](db::TDataSet* d) { Q_DescartadosAfterOpen(d); };
    rdgTipoFiltro->OnClick = [this](ui::TObject* s) { rdgTipoFiltroClick(s); };
    btnSelecionarTodos->OnClick = [this](ui::TObject* s) { btnSelecionarTodosClick(s); };
    btnDesmarcarTodos->OnClick = [this](ui::TObject* s) { btnDesmarcarTodosClick(s); };
    btnInverterSelecao->OnClick = [this](ui::TObject* s) { btnInverterSelecaoClick(s); };
    btnDescartar->OnClick = [this](ui::TObject* s) { btnDescartarClick(s); };
    btnRecuperar->OnClick = [this](ui::TObject* s) { btnRecuperarClick(s); };
    // The popup entries share the handlers of the toolbar buttons, so both routes go through the
    // same checks.
    Recuperar1->OnClick = [this](ui::TObject* s) { btnRecuperarClick(s); };
    Descartar1->OnClick = [this](ui::TObject* s) { btnDescartarClick(s); };
}

TF_DigitacaoPedidoListaCortesProdutos::~TF_DigitacaoPedidoListaCortesProdutos() {
    if (F_DigitacaoPedidoListaCortesProdutos == this) F_DigitacaoPedidoListaCortesProdutos = nullptr;
}

void TF_DigitacaoPedidoListaCortesProdutos::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    pgCtlListaCortesProdutos->SetActivePageIndex(0);
    AbreConsultas();
}

void TF_DigitacaoPedidoListaCortesProdutos::AbreConsultas() {
    // Closing first forces a new read with the current parameters and drops the marks held in the
    // cached rows.
    Q_Pendentes.Close();
    Q_Pendentes.Open();
    Q_Descartados.Close();
    Q_Descartados.Open();
}

void TF_DigitacaoPedidoListaCortesProdutos::ParametrosConsulta(db::TQuery& q) {
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(contexto_.CodigoCliente);
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(contexto_.SequencialPedido);
    q.ParamByName(QStringLiteral("LISTA_PEDIDOS"))->SetAsInteger(std::max(rdgTipoFiltro->ItemIndex(), 0));
}

void TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesBeforeOpen(db::TDataSet*) { ParametrosConsulta(Q_Pendentes); }

void TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesAfterOpen(db::TDataSet*) {
    const bool temLinhas = !Q_Pendentes.IsEmpty();
    // Without pending rows there is nothing to mark, recover or discard. The state is set again
    // after each open, so a reload that brings rows enables the controls once more.
    for (QWidget* b : std::initializer_list<QWidget*>{btnRecuperar, btnDescartar, btnSelecionarTodos, btnDesmarcarTodos,
                                                      btnInverterSelecao})
        b->setEnabled(temLinhas);
    Recuperar1->SetEnabled(temLinhas);
    Descartar1->SetEnabled(temLinhas);
    // These formats belong to the dataset's fields and repeat those of the grid columns; change
    // both together.
    Q_Pendentes.FieldByName("VALOR_UNITARIO")->DisplayFormat = QStringLiteral("###,##0.0000");
    Q_Pendentes.FieldByName("VALOR_TOTAL_ITEM")->DisplayFormat = QStringLiteral("###,##0.00");
    Q_Pendentes.FieldByName("PESO_CORTE")->DisplayFormat = QStringLiteral("###,##0.000");
    Q_Pendentes.FieldByName("DISPONIVEL_PESO")->DisplayFormat = QStringLiteral("###,##0.000");
}

void TF_DigitacaoPedidoListaCortesProdutos::Q_DescartadosBeforeOpen(db::TDataSet*) { ParametrosConsulta(Q_Descartados); }

void TF_DigitacaoPedidoListaCortesProdutos::Q_DescartadosAfterOpen(db::TDataSet*) {
    Q_Descartados.FieldByName("VALOR_UNITARIO")->DisplayFormat = QStringLiteral("###,##0.0000");
    Q_Descartados.FieldByName("PESO_CORTE")->DisplayFormat = QStringLiteral("###,##0.000");
}

void TF_DigitacaoPedidoListaCortesProdutos::rdgTipoFiltroClick(ui::TObject*) {
    // Before the form is shown neither query is active, and a change of filter then only waits to
    // be read by the first open.
    if (Q_Pendentes.Active() || Q_Descartados.Active()) AbreConsultas();
}

// Marks the rows the grid shows, in its order; the marks are posted to the cached rows only.
void TF_DigitacaoPedidoListaCortesProdutos::Marca(TMarca marca) {
    if (!Q_Pendentes.Active()) return;
    // Collapsed groups are opened first so that their rows count as shown and are marked too.
    grdPendentes->ExpandAll(true);
    // The keys are collected before any row is edited, so the loop does not depend on the grid's
    // rows while the dataset moves and changes.
    QList<double> itens;
    for (int linha : grdPendentes->ShownRows())
        itens << grdPendentes->RowValue(linha, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).toFloat();
    // Locate moves the current row, so its place is kept and restored before the guard turns the
    // display on again.
    const db::TBookmark atual = Q_Pendentes.GetBookmark();
    {
        ControlesDesligados desligados(Q_Pendentes);
        for (double item : itens) {
            // A key no longer found in the dataset is skipped and the rest are still marked.
            if (!Q_Pendentes.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant::FromFloat(item))) continue;
            const bool marcado = Q_Pendentes.FieldByName("FLAG")->AsInteger() == 1;
            // Inverte turns a FLAG of 1 into 0 and anything else into 1; the other two modes
            // ignore the present value.
            const bool novo = marca == TMarca::Marca ? true : marca == TMarca::Desmarca ? false : !marcado;
            Q_Pendentes.Edit();
            Q_Pendentes.FieldByName("FLAG")->SetAsInteger(novo ? 1 : 0);
            Q_Pendentes.Post();
        }
        if (atual) Q_Pendentes.GotoBookmark(atual);
    }
}

void TF_DigitacaoPedidoListaCortesProdutos::btnSelecionarTodosClick(ui::TObject*) { Marca(TMarca::Marca); }
void TF_DigitacaoPedidoListaCortesProdutos::btnDesmarcarTodosClick(ui::TObject*) { Marca(TMarca::Desmarca); }
void TF_DigitacaoPedidoListaCortesProdutos::btnInverterSelecaoClick(ui::TObject*) { Marca(TMarca::Inverte); }

// The marked rows' items (with stock only, when asked) and how many rows are marked; the
// current row stays.
QList<double> TF_DigitacaoPedidoListaCortesProdutos::Marcados(bool comEstoque, int& contados) {
    QList<double> itens;
    contados = 0;
    if (!Q_Pendentes.Active()) return itens;
    const db::TBookmark atual = Q_Pendentes.GetBookmark();
    // The guard is released on return, after the bookmark has been restored, so the grid does not
    // follow the scan.
    ControlesDesligados desligados(Q_Pendentes);
    for (Q_Pendentes.First(); !Q_Pendentes.Eof(); Q_Pendentes.Next()) {
        if (Q_Pendentes.FieldByName("FLAG")->AsInteger() != 1) continue;
        // Counted before the stock test: with three rows marked and one lacking stock, contados is
        // 3 while itens holds 2. Callers can thus tell \"nothing marked\" from \"nothing
        // available\".
        ++contados;
        // Both weight and boxes must be above zero; a row with 12.5 kg but 0 boxes is left out.
        if (comEstoque && !(Q_Pendentes.FieldByName("DISPONIVEL_PESO")->AsFloat() > 0 &&
                            Q_Pendentes.FieldByName("DISPONIVEL_CAIXA")->AsFloat() > 0))
            continue;
        itens << Q_Pendentes.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
    }
    if (atual) Q_Pendentes.GotoBookmark(atual);
    return itens;
}

void TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick(ui::TObject*) {
    // The button's state is tested here because the popup entry calls this handler directly.
    if (!btnDescartar->isEnabled()) return;
    int contados = 0;
    // Discarding needs no stock, so each marked row is taken.
    const QList<double> itens = Marcados(false, contados);
    // DescartaCortes gets no list as argument; the selection reaches it through this call, which
    // therefore has to come first.
    PreencheChave19(itens);
    if (contados == 0) {
        Mostra(kMsgDescarteSemItens);
        return;
    }
    if (Mostra(kMsgDescarteConfirma) != ui::mrYes) return;
    DescartaCortes();
    // Both lists are read again, since the discarded cuts leave one and appear in the other.
    AbreConsultas();
}

void TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick(ui::TObject*) {
    if (!btnRecuperar->isEnabled()) return;
    int contados = 0;
    const QList<double> itens = Marcados(true, contados);
    // As with discarding, LeCortesSelecionados takes no argument and relies on the keys passed
    // here; only marked rows with stock are among them.
    PreencheChave19(itens);
    const std::vector<TResgate> resgates = CalculaResgates(LeCortesSelecionados());
    double valor = 0;
    for (const TResgate& g : resgates) valor += g.valor;
    // The sum is rounded to cents before it is compared with the limits: 1234.5678 becomes
    // 1234.57.
    valor = std::round(valor * 100.0) / 100.0;
    // The callback is optional; without it the type is an empty string and the order limit below
    // applies.
    const QString tipoLimite = contexto_.ReabreCliente ? contexto_.ReabreCliente() : QString();
    // A limit without a callback, or one that is not exceeded, lets the flow go on. Otherwise the
    // warning is shown and EAbort ends the handler before GravaResgates, so nothing is recovered.
    auto excede = [&](const std::function<bool(double)>& limite, const QString& texto) {
        if (!limite || !limite(valor)) return;
        ui::Application()->MessageBox(texto, kCaptionAdvertencia, ui::MB_OK | ui::MB_ICONWARNING);
        throw base::EAbort();
    };
    excede(contexto_.UltrapassouLimiteCredito, kTxtLimiteCredito);
    // The credit limit is tested in both cases; then comes just one of the other two, the day
    // limit for type \"D\" and the order limit for any other type.
    if (tipoLimite != QStringLiteral("D"))
        excede(contexto_.UltrapassouLimitePedido, kTxtLimitePedido);
    else
        excede(contexto_.UltrapassouLimiteDia, kTxtLimiteDia);
    // contados includes marked rows without stock, so this message is for no marks at all.
    if (contados == 0) {
        Mostra(kMsgRecuperarSemItens);
        return;
    }
    // An empty list skips the write, but the pending cuts are still reloaded and the form still
    // closes.
    if (!resgates.empty()) GravaResgates(contexto_.SequencialPedido, resgates);
    Q_Pendentes.Close();
    Q_Pendentes.Open();
    // Set last, so the caller sees mrOk only if the write and the reload went through without an
    // exception.
    SetModalResult(ui::mrOk);
}
