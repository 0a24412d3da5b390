/*
 * Chooses which stores of a client's chain receive an order and stores the choice as columns of
 * the order's distribution rows. FormShow loads the stores of SequencialPedido and the current
 * count; each tick is checked against the blocked status and the limit, keeping qtdeAdicionada in
 * step. Confirming compares each store's tick with its state when the list was read, lets
 * PlanejaLojas work out which columns to free and to occupy, and runs the plan in one transaction.
 */
#include "module/orders/editor/U_DigitacaoPedidoDetalhesRedeLojas.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/DistribuicaoRegras.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/DBGrid.h"

using namespace detalhe;

TF_DigitacaoPedidoDetalhesRedeLojas* F_DigitacaoPedidoDetalhesRedeLojas = nullptr;

TF_DigitacaoPedidoDetalhesRedeLojas::TF_DigitacaoPedidoDetalhesRedeLojas(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoDetalhesRedeLojas")) {
    SetCaption(QStringLiteral("Redes Lojas"));
    resize(760, 460);
    // the separator first, "&Confirmar" after it, "&Sair" after that
    ToolButton1 = ToolBar1->AddSeparator(QStringLiteral("ToolButton1"));
    B_Adicionar = CriaBotao(ToolBar1, QStringLiteral("B_Adicionar"), QStringLiteral("&Confirmar"),
                            QStringLiteral("Adicionar Lojas Selecionadas"));
    // Detaching the button and adding it again moves it behind the new ones. Qt hides a widget
    // whose parent changes, hence the show() below.
    B_Sair->setParent(nullptr);
    B_Sair->setParent(ToolBar1);
    B_Sair->show();

    Q_RedesLojas.SQL.SetText(SqlRedesLojas());
    Q_RedesLojas.CachedUpdates = true;  // the ticks stay on the screen; the write-back has its own statements
    Q_LocalizaColuna.SQL.SetText(SqlLocalizaColunaLoja());

    cxGridRedesLojas = new ui::TDBGrid(this, QStringLiteral("cxGridRedesLojas"));
    cxGridRedesLojas->SetAlign(ui::alClient);
    ui::TColumn* tick = cxGridRedesLojas->AddColumn(QStringLiteral("SELECIONADO"), QStringLiteral(" "), 30);
    tick->CheckBox = true;
    struct Coluna {
        const char* campo;
        const char* legenda;
        int largura;
    };
    const Coluna colunas[] = {{"CODIGO_CLIENTE", "Código", 60},
                              {"CGC", "CNPJ", 150},
                              {"NOME_FANTAZIA", "Fantasia", 170},
                              {"RAZAO_SOCIAL", "Razão Social", 200},
                              {"DESCRICAO_SIT_CLIENTE", "Situação", 110}};
    // With these columns read-only, the tick is the one column the user can edit.
    for (const Coluna& c : colunas)
        cxGridRedesLojas->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.legenda), c.largura)->ReadOnly = true;
    cxGridRedesLojas->LayoutChanged();
    cxGridRedesLojas->SetDataSource(&DS_RedesLojas);

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    B_Adicionar->OnClick = [this](ui::TObject* s) { B_AdicionarClick(s); };
    tick->OnChange = [this](ui::TColumn*) { cxGridRedesLojasDBTVSELECIONADOPropertiesChange(cxGridRedesLojas); };
    cxGridRedesLojas->OnGetCellStyle = [this](const ui::TGridRow& r, const ui::TColumn* c, QColor& fundo, QColor& texto) {
        cxGridRedesLojasDBTVCustomDrawCell(r, c, fundo, texto);
    };
}

TF_DigitacaoPedidoDetalhesRedeLojas::~TF_DigitacaoPedidoDetalhesRedeLojas() {
    if (F_DigitacaoPedidoDetalhesRedeLojas == this) F_DigitacaoPedidoDetalhesRedeLojas = nullptr;
}

void TF_DigitacaoPedidoDetalhesRedeLojas::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    Q_RedesLojas.Close();
    // SequencialPedido must already hold the order at this point; the query is closed first so
    // that showing the form again reads the new order.
    Q_RedesLojas.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(SequencialPedido);
    Q_RedesLojas.Open();
    // The count comes from a column of the current row; an empty list has no row to read and
    // starts at 0.
    qtdeAdicionada = Q_RedesLojas.IsEmpty() ? 0 : int(Q_RedesLojas.FieldByName("QTDE_ADICIONADA")->AsInteger());
}

// The tick is already posted. A blocked store or a 51st is refused: only that tick goes back.
void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVSELECIONADOPropertiesChange(ui::TObject*) {
    db::TField* selecionado = Q_RedesLojas.FieldByName("SELECIONADO");
    // desfaz leaves by exception, so the checks below need no return after it, and a refused tick
    // is never added to the count.
    const auto desfaz = [&](const TMensagem& m) {
        Mostra(m);
        Q_RedesLojas.Edit();
        selecionado->SetAsInteger(0);
        Q_RedesLojas.Post();
        throw base::EAbort();
    };
    if (selecionado->AsInteger() != 1) {
        // An untick lowers the count only for an explicit 0; a null was not counted as a tick and
        // changes nothing.
        if (!selecionado->IsNull() && selecionado->AsInteger() == 0) --qtdeAdicionada;
        return;
    }
    if (Q_RedesLojas.FieldByName("SITUACAO_CLIENTE")->AsString() == QStringLiteral("B")) desfaz(kMsgLojaBloqueada);
    // The test looks one ahead: with 49 ticked the next gives 50 and passes, with 50 it gives 51
    // and is refused.
    if (qtdeAdicionada + 1 > kColunasLoja) desfaz(kMsgLimiteLojas);
    ++qtdeAdicionada;
}

void TF_DigitacaoPedidoDetalhesRedeLojas::B_AdicionarClick(ui::TObject*) {
    // The write comes before closing: if it throws, the form stays open with its ticks.
    GravaLojasSelecionadas();
    if (Modal()) SetModalResult(ui::mrOk);
    else Close();
}

void TF_DigitacaoPedidoDetalhesRedeLojas::GravaLojasSelecionadas() {
    std::vector<TLojaMarcada> lojas;
    int marcadas = 0;
    // RowValue numbers the rows from 1, so the loop includes RecordCount.
    for (int r = 1; r <= Q_RedesLojas.RecordCount(); ++r) {
        TLojaMarcada l;
        l.codigo = Q_RedesLojas.RowValue(r, Q_RedesLojas.FieldByName("CODIGO_CLIENTE")->Index()).toFloat();
        l.selecionado = Q_RedesLojas.RowValue(r, Q_RedesLojas.FieldByName("SELECIONADO")->Index()).toInt() == 1;
        // antes is the state when the list was read. Together with selecionado it separates stores
        // to add, stores to remove and stores to leave alone.
        l.antes = Q_RedesLojas.RowValue(r, Q_RedesLojas.FieldByName("OLD_SELECAO")->Index()).toInt() == 1;
        marcadas += l.selecionado ? 1 : 0;
        lojas.push_back(l);
    }
    auto executa = [this](const QString& sql, const base::Variant& loja = base::Variant()) {
        auto q = NovaQuery();
        q->SQL.SetText(sql);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(SequencialPedido);
        // The store parameter is bound only when a store is passed, because the delete, create and
        // free statements are run with the order alone.
        if (!loja.isNull()) q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(loja.toFloat());
        q->ExecSQL();
    };
    db::TransactionScope transacao(*Q_RedesLojas.Database());
    if (marcadas == 0) {
        // No tick at all removes the distribution and ends here, so no column plan is needed.
        executa(kSqlApagaDistribuicao);
        transacao.Commit();
        return;
    }
    // The distribution rows are created before the columns are read and filled, since the later
    // statements work on rows that must exist.
    executa(kSqlCriaLinhasDistribuicao);
    // the columns the order uses, each unticked store's own looked up as well
    std::map<int, double> ocupadas;
    {
        auto q = NovaQuery();
        q->SQL.SetText(SqlLocalizaColunas());
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(SequencialPedido);
        q->Open();
        for (; !q->Eof(); q->Next())
            ocupadas[int(q->FieldByName("COLUNA")->AsInteger())] = q->FieldByName("CODIGO_CLIENTE")->AsFloat();
    }
    for (const TLojaMarcada& l : lojas) {
        // Only a store that was ticked at loading and is not ticked now needs its column looked
        // up.
        if (!l.antes || l.selecionado) continue;
        Q_LocalizaColuna.Close();
        Q_LocalizaColuna.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(SequencialPedido);
        Q_LocalizaColuna.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(l.codigo);
        Q_LocalizaColuna.Open();
        for (; !Q_LocalizaColuna.Eof(); Q_LocalizaColuna.Next())
            ocupadas[int(Q_LocalizaColuna.FieldByName("COLUNA")->AsInteger())] = l.codigo;
        Q_LocalizaColuna.Close();
    }
    // Example: stores 10 and 20 hold columns 1 and 2; unticking 10 and ticking 30 frees column 1
    // and gives it to 30, while 20 stays in column 2.
    const TPlanoLojas plano = PlanejaLojas(ocupadas, lojas);
    // The column name is put into the SQL text because a bind parameter can carry a value but not
    // a name. Freeing runs before occupying: a column may be in both lists, and the reverse order
    // would wipe the new store.
    for (int coluna : plano.liberar) executa(kSqlLiberaColunaLoja.arg(ColunaLoja("", coluna)));
    for (const auto& [coluna, loja] : plano.ocupar)
        executa(kSqlOcupaColunaLoja.arg(ColunaLoja("", coluna)), base::Variant::FromFloat(loja));
    transacao.Commit();
}

void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVCustomDrawCell(const ui::TGridRow& Row, const ui::TColumn*,
                                                                             QColor& Background, QColor& Text) {
    // Blocked stores are red, but the current row is white on dark blue whatever its status; other
    // rows keep the background they came with.
    Text = Row.Value(QStringLiteral("SITUACAO_CLIENTE")).toString() == QStringLiteral("B") ? QColor(Qt::red)
                                                                                           : QColor(Qt::black);
    if (Row.Current) {
        Text = Qt::white;
        Background = QColor(10, 36, 106);
    }
}
