/*
 * Cuts part of the quantity of one order item, read from the data source the caller passes in. The
 * constructor builds and wires the controls; each showing refills the three quantity labels with a
 * mask chosen from the item's unit and empties the quantity box. Button, menu item and the Return
 * or Tab key all end in btnCortarProdutoClick, which checks the input and hands the item key,
 * quantity and justification to GravaCorte. Only the result Gravado sets mrOk; each other result
 * shows a message and leaves the dialog open for correction.
 */
#include "module/orders/editor/U_DigitacaoPedidoCorteProduto.h"

#include "module/framework/NumEdit.h"
#include "module/orders/editor/CortesMensagens.h"
#include "module/orders/editor/CortesRegras.h"
#include "platform/base/Format.h"
#include "platform/db/DataSet.h"

using namespace cortes;

// The constructor does not set this pointer; the destructor clears it when it refers to the dialog
// being destroyed.
TF_DigitacaoPedidoCorteProduto* F_DigitacaoPedidoCorteProduto = nullptr;

namespace {

ui::TLabel* Rotulo(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int w = 150) {
    auto* l = new ui::TLabel(pai, nome, texto);
    l->SetBounds(x, y, w, 18);
    return l;
}

// Bound by field name, so the text comes from the item row itself and FormShow has nothing to fill
// in for it.
ui::TDBText* Texto(QWidget* pai, db::TDataSource& ds, const char* nome, const char* campo, int x, int y, int w) {
    auto* t = new ui::TDBText(pai, QString::fromLatin1(nome));
    t->SetDataSource(&ds);
    t->SetDataField(QString::fromLatin1(campo));
    t->SetBounds(x, y, w, 18);
    return t;
}

}  // namespace

// Only a reference to Itens is kept, so the data source must outlive the dialog.
TF_DigitacaoPedidoCorteProduto::TF_DigitacaoPedidoCorteProduto(QWidget* owner, db::TDataSource& Itens)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoCorteProduto")), itens_(Itens) {
    SetCaption(kCaptionCorte);
    resize(560, 330);
    btnCortarProduto = CriaBotao(ToolBar1, QStringLiteral("btnCortarProduto"), QStringLiteral("&Cortar Produto"),
                                 QStringLiteral("Cortar Produto"));
    auto* corpo = new ui::TPanel(this, QStringLiteral("pnlCorte"));
    corpo->SetAlign(ui::alClient);
    Rotulo(corpo, QStringLiteral("lblProduto"), QStringLiteral("Produto"), 10, 10);
    DBText_CodigoProduto = Texto(corpo, Itens, "DBText_CodigoProduto", "CODIGO_PRODUTO", 170, 10, 80);
    DBText_Produto = Texto(corpo, Itens, "DBText_Produto", "NOME", 256, 10, 290);
    Rotulo(corpo, QStringLiteral("lblQuantidadeTitulo"), QStringLiteral("Quantidade"), 10, 34);
    // Created with an empty caption: the quantity labels need a mask that depends on the item's
    // unit, which FormShow works out.
    lblQuantidade = Rotulo(corpo, QStringLiteral("lblQuantidade"), QString(), 170, 34, 120);
    Texto(corpo, Itens, "DBText_Unidade1", "DESC_UNIDADE", 296, 34, 100);
    Rotulo(corpo, QStringLiteral("lblValorUnitarioTitulo"), QStringLiteral("Valor Unitário"), 10, 58);
    DBText_ValorUnitario = Texto(corpo, Itens, "DBText_ValorUnitario", "VALOR_UNITARIO", 170, 58, 120);
    Rotulo(corpo, QStringLiteral("lblQuantidadeOriginalTitulo"), QStringLiteral("Quantidade Original"), 10, 82);
    lblQuantidadeOriginal = Rotulo(corpo, QStringLiteral("lblQuantidadeOriginal"), QString(), 170, 82, 120);
    Texto(corpo, Itens, "DBText_Unidade2", "DESC_UNIDADE", 296, 82, 100);
    Rotulo(corpo, QStringLiteral("lblQuantidadeCortadaTitulo"), QStringLiteral("Quantidade Já Cortada"), 10, 106);
    lblQuantidadeCortada = Rotulo(corpo, QStringLiteral("lblQuantidadeCortada"), QString(), 170, 106, 120);
    Texto(corpo, Itens, "DBText_Unidade3", "DESC_UNIDADE", 296, 106, 100);
    auto* lq = Rotulo(corpo, QStringLiteral("lblQtdeCortar"), QStringLiteral("Quantidade à Cortar"), 10, 136);
    nedtQtdeCortar = new TNumEdit(corpo, QStringLiteral("nedtQtdeCortar"));
    nedtQtdeCortar->SetBounds(170, 132, 120, 22);
    nedtQtdeCortar->SetAlignment(ui::taRightJustify);
    nedtQtdeCortar->SetShowSeparator(true);
    lq->SetFocusControl(nedtQtdeCortar);
    auto* lj = Rotulo(corpo, QStringLiteral("lblJustificativa"), QStringLiteral("Justificativa"), 10, 164);
    mmJustificativa = new ui::TMemo(corpo, QStringLiteral("mmJustificativa"));
    mmJustificativa->SetBounds(10, 184, 536, 80);
    mmJustificativa->MaxLength = 100;
    lj->SetFocusControl(mmJustificativa);
    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    CortarProduto1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("CortarProduto1"), QStringLiteral("Cortar Produto"));

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    // FormKeyUp runs on key down in spite of its name, so it can take Return or Tab before the
    // focused control acts on it.
    OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { FormKeyUp(s, k, sh); };
    btnCortarProduto->OnClick = [this](ui::TObject* s) { btnCortarProdutoClick(s); };
    // Going through the button's Click keeps a single path, with the same enabled and modal-result
    // checks as a direct click.
    CortarProduto1->OnClick = [this](ui::TObject*) { btnCortarProduto->Click(); };
}

TF_DigitacaoPedidoCorteProduto::~TF_DigitacaoPedidoCorteProduto() {
    if (F_DigitacaoPedidoCorteProduto == this) F_DigitacaoPedidoCorteProduto = nullptr;
}

void TF_DigitacaoPedidoCorteProduto::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    db::TDataSet* q = itens_.DataSet();
    // The tests run left to right, so the unit is read only from an open data set with a row; in
    // any other case the item counts as not sold by weight.
    const bool peso = q && q->Active() && !q->IsEmpty() && q->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == QStringLiteral("KG");
    // A quantity of 1234.25 shows three decimals (1234.250) for a KG item and none (1234) for the
    // others, with thousands grouped.
    const QString mascara = peso ? QStringLiteral("###,##0.000") : QStringLiteral("###,##0");
    // A missing column, a closed data set or an empty one gives an empty caption instead of an
    // error.
    auto mostra = [&](ui::TLabel* l, const char* campo) {
        const db::TField* f = q && q->Active() && !q->IsEmpty() ? q->FindField(campo) : nullptr;
        l->SetCaption(f ? base::FormatFloat(mascara, f->AsFloat()) : QString());
    };
    mostra(lblQuantidade, "QUANTIDADE");
    mostra(lblQuantidadeOriginal, "QUANTIDADE_ORIGINAL");
    mostra(lblQuantidadeCortada, "QUANTIDADE_CORTE");
    nedtQtdeCortar->SetDecimals(peso ? 3 : 0);
    // The value is reset first and the text blanked after it, so the user starts in an empty box
    // and not on a displayed zero.
    nedtQtdeCortar->SetValue(0);
    nedtQtdeCortar->setText(QString());
}

void TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick(ui::TObject*) {
    // one cut per showing: the dialog is closing once its cut was written
    if (!btnCortarProduto->isEnabled() || ModalResult() != ui::mrNone) return;
    const double C = nedtQtdeCortar->Value();
    const QString justificativa = mmJustificativa->Text();
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(C > 0)) {
        Mostra(kMsgCorteZero);
        return;
    }
    // A justification of blanks only counts as empty, but the text passed on to GravaCorte is the
    // untrimmed one.
    if (justificativa.trimmed().isEmpty()) {
        Mostra(kMsgCorteJustificativa);
        SetActiveControl(mmJustificativa);
        return;
    }
    db::TDataSet* q = itens_.DataSet();
    // GravaCorte finds the item by this key, so without a current row, or with a key that is still
    // Null, there is nothing to cut from.
    const db::TField* chave = q && q->Active() && !q->IsEmpty() ? q->FindField("SEQUENCIAL_ITEM_PEDIDO") : nullptr;
    if (!chave || chave->IsNull()) {
        Mostra(kMsgCorteItemNaoGravado);
        return;
    }
    // The same conditions can come back from GravaCorte, because it checks against the stored item
    // and not the one on screen. There is no default branch: a new TResultadoCorte value needs its
    // own case, or the click would end without a message.
    switch (GravaCorte(chave->AsFloat(), C, justificativa)) {
    case TResultadoCorte::Gravado: SetModalResult(ui::mrOk); return;
    case TResultadoCorte::ItemNaoGravado: Mostra(kMsgCorteItemNaoGravado); return;
    case TResultadoCorte::Zero: Mostra(kMsgCorteZero); return;
    case TResultadoCorte::SemJustificativa: Mostra(kMsgCorteJustificativa); return;
    case TResultadoCorte::MaiorQueOriginal: Mostra(kMsgCorteMaiorOriginal); return;
    }
}

void TF_DigitacaoPedidoCorteProduto::FormKeyUp(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    // Both inputs must be filled before the key triggers the cut. With quantity 5 and a blank
    // justification, Tab keeps its normal effect; once a justification is typed, the same key
    // performs the cut.
    if ((Key == ui::VK_RETURN || Key == ui::VK_TAB) && nedtQtdeCortar->Value() > 0 &&
        !mmJustificativa->Text().trimmed().isEmpty()) {
        Key = 0;
        btnCortarProduto->Click();
    }
}
