/*
 * Builds and runs the dialog that edits one row of the item editor's Q_CriterioExpedicao: a date
 * range, a lot number and a quantity. The controls are bound to the editor's own data source, so
 * dialog and editor work on the same current row and no values are copied between them. On show, a
 * new row gets its default dates and the date panel follows the editor's two radio buttons. On
 * save, the typed dates and lot are checked first, and the inherited save runs if nothing fails.
 */
#include "module/orders/editor/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"

#include "module/orders/editor/CriterioRegras.h"
#include "module/orders/editor/ProdutoMensagens.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/db/DataSet.h"

using namespace produto;

TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao* F_DigitacaoPedidoDetalheProdutoCriterioExpedicao = nullptr;

namespace {

// Labels are 16 high and sit 18 above their edit: one at y 2 ends at 18, leaving two pixels before
// the edit at 20.
ui::TLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w = 110) {
    auto* l = new ui::TLabel(pai, QString::fromLatin1(nome), texto);
    l->SetBounds(x, y, w, 16);
    return l;
}

}  // namespace

// Editor is both owner and the reference kept in editor_, which the handlers read later, so it
// must outlive the dialog.
TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(
    TF_DigitacaoPedidoDetalheProduto& Editor)
    : TF_DetailGrid5(&Editor, QStringLiteral("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao")), editor_(Editor) {
    SetCaption(QStringLiteral("Detalhes Critério Expedição"));
    resize(420, 230);
    db::TDataSource* ds = &Editor.DS_CriterioExpedicao;
    auto* corpo = new ui::TPanel(this, QStringLiteral("pnlCriterio"));
    corpo->SetAlign(ui::alClient);
    corpo->SetBevelOuter(ui::bvNone);

    // Labels and edits share a panel, so hiding it removes the whole group, and its visibility
    // also goes to the save check.
    pnlData = new ui::TPanel(corpo, QStringLiteral("pnlData"));
    pnlData->SetBounds(4, 4, 400, 48);
    pnlData->SetBevelOuter(ui::bvNone);
    Rotulo(pnlData, "lbDataInicial", QStringLiteral("Data Inicial"), 4, 2);
    edtDataInicial = new ui::TDBDateEdit(pnlData, QStringLiteral("edtDataInicial"));
    edtDataInicial->SetBounds(4, 20, 120, 22);
    edtDataInicial->SetDataSource(ds);
    edtDataInicial->SetDataField(QStringLiteral("DATA_INICIAL"));
    Rotulo(pnlData, "lbDataFinal", QStringLiteral("Data Final"), 140, 2);
    edtDataFinal = new ui::TDBDateEdit(pnlData, QStringLiteral("edtDataFinal"));
    edtDataFinal->SetBounds(140, 20, 120, 22);
    edtDataFinal->SetDataSource(ds);
    edtDataFinal->SetDataField(QStringLiteral("DATA_FINAL"));

    pnlNumeroLote = new ui::TPanel(corpo, QStringLiteral("pnlNumeroLote"));
    pnlNumeroLote->SetBounds(4, 56, 400, 48);
    pnlNumeroLote->SetBevelOuter(ui::bvNone);
    Rotulo(pnlNumeroLote, "lbNumeroLote", QStringLiteral("Número Lote"), 4, 2);
    DBEdit1 = new ui::TDBEdit(pnlNumeroLote, QStringLiteral("DBEdit1"));
    DBEdit1->SetBounds(4, 20, 200, 22);
    DBEdit1->SetDataSource(ds);
    DBEdit1->SetDataField(QStringLiteral("NUMERO_LOTE"));

    Rotulo(corpo, "lbQuantidade", QStringLiteral("Quantidade"), 8, 108);
    DBEdit4 = new ui::TDBEdit(corpo, QStringLiteral("DBEdit4"));
    DBEdit4->SetBounds(8, 126, 120, 22);
    DBEdit4->SetDataSource(ds);
    DBEdit4->SetDataField(QStringLiteral("QUANTIDADE"));
    FirstTabField = edtDataInicial;

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    B_Grava->OnClick = [this](ui::TObject* s) { B_GravaClick(s); };
}

TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::~TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao() {
    // The global is cleared only if it still points here, so destroying one dialog leaves a
    // pointer to another intact.
    if (F_DigitacaoPedidoDetalheProdutoCriterioExpedicao == this) F_DigitacaoPedidoDetalheProdutoCriterioExpedicao = nullptr;
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::FormShow(ui::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    editor_.criterio = 1;
    db::TQuery& q = editor_.Q_CriterioExpedicao;
    // Only a row being inserted gets dates; an existing row keeps its stored ones. Both ends
    // receive today, a one-day range.
    if (q.State() == db::TDataSetState::dsInsert && pnlData->Visible()) {
        const base::TDateTime hoje = base::Clock::Date();
        q.FieldByName("DATA_INICIAL")->SetValue(base::Variant::FromDate(hoje));
        q.FieldByName("DATA_FINAL")->SetValue(base::Variant::FromDate(hoje));
    }
    pnlData->SetVisible(editor_.RBDataProducao->Checked() || editor_.RbDataValidade->Checked());
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::B_GravaClick(ui::TObject* Sender) {
    // Save can be pressed before an edit has handed over its typed text, so the pending input is
    // pushed first.
    for (ui::TDBDateEdit* e : {edtDataInicial, edtDataFinal}) e->UpdateData();
    DBEdit1->UpdateData();
    // An empty date becomes 0.0, so an empty start with a filled end reaches the check as zero and
    // a positive number.
    const auto data = [](ui::TDBDateEdit* e) { return e->IsNull() ? 0.0 : double(e->Date()); };
    switch (criterio::ConfereDialogo(pnlData->Visible(), data(edtDataInicial), data(edtDataFinal),
                                     pnlNumeroLote->Visible(), DBEdit1->Text())) {
    case criterio::TFalhaDialogo::Nenhuma:
        break;
    case criterio::TFalhaDialogo::DataInicialVazia:
        Mostra(kMsgCriterioDataInicial);
        if (edtDataInicial->CanFocus()) edtDataInicial->SetFocus();
        // EAbort leaves the handler before the inherited save, after the message and the focus
        // change.
        throw base::EAbort();
    case criterio::TFalhaDialogo::DataFinalVazia:
        Mostra(kMsgCriterioDataFinal);
        if (edtDataFinal->CanFocus()) edtDataFinal->SetFocus();
        throw base::EAbort();
    case criterio::TFalhaDialogo::DataFinalAntes:
        Mostra(kMsgCriterioDatas);
        // With the dates in the wrong order, focus returns to the start date.
        if (edtDataInicial->CanFocus()) edtDataInicial->SetFocus();
        throw base::EAbort();
    case criterio::TFalhaDialogo::LoteVazio:
        Mostra(kMsgCriterioLote);
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        throw base::EAbort();
    }
    TF_DetailGrid5::B_GravaClick(Sender);
}
