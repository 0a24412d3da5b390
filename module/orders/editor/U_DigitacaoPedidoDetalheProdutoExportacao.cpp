/*
 * Lets the user link an entry invoice to an order item being exported, by typing the invoice key
 * or picking it from a search. The edits are bound to the editor's DS_ItemPedidoExportacao, so
 * what is typed lands in the row of Q_ItemPedidoExportacao. Both ways end in DBEditnotaExit, which
 * looks the key up and copies the invoice's number, date, series and supplier into the same row,
 * where the read-only texts show them. F3 in the key field takes the path of the "..." button.
 */
#include "module/orders/editor/U_DigitacaoPedidoDetalheProdutoExportacao.h"

#include "module/framework/C_PesquisaGlobal5.h"
#include "module/orders/editor/ProdutoConsultas.h"
#include "module/orders/editor/ProdutoMensagens.h"
#include "module/orders/editor/ProdutoSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/base/Exceptions.h"
#include "platform/db/DataSet.h"

using namespace produto;

TF_DigitacaoPedidoDetalheProdutoExportacao* F_DigitacaoPedidoDetalheProdutoExportacao = nullptr;

namespace {

ui::TLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w = 150) {
    auto* l = new ui::TLabel(pai, QString::fromLatin1(nome), texto);
    l->SetBounds(x, y, w, 16);
    return l;
}

// nome and campo go through fromLatin1, so both must stay plain ASCII; captions with accents are
// passed to Rotulo as QString instead.
ui::TDBEdit* Edit(QWidget* pai, db::TDataSource* ds, const char* nome, const char* campo, int x, int y, int w) {
    auto* e = new ui::TDBEdit(pai, QString::fromLatin1(nome));
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetBounds(x, y, w, 22);
    return e;
}

ui::TDBText* Texto(QWidget* pai, db::TDataSource* ds, const char* nome, const char* campo, int x, int y, int w) {
    auto* t = new ui::TDBText(pai, QString::fromLatin1(nome));
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    t->SetBounds(x, y, w, 20);
    return t;
}

}  // namespace

TF_DigitacaoPedidoDetalheProdutoExportacao::TF_DigitacaoPedidoDetalheProdutoExportacao(TF_DigitacaoPedidoDetalheProduto& Editor)
    : TF_DetailGrid5(&Editor, QStringLiteral("F_DigitacaoPedidoDetalheProdutoExportacao")), editor_(Editor) {
    SetCaption(QStringLiteral("Detalhe Itens Exportação"));
    resize(520, 260);
    // The data source belongs to the editor, so the editor has to outlive this form.
    db::TDataSource* ds = &Editor.DS_ItemPedidoExportacao;
    auto* corpo = new ui::TPanel(this, QStringLiteral("pnlExportacao"));
    corpo->SetAlign(ui::alClient);
    corpo->SetBevelOuter(ui::bvNone);
    Rotulo(corpo, "lbNota", QStringLiteral("Chave Nota de Entrada"), 8, 8);
    DBEditnota = Edit(corpo, ds, "DBEditnota", "SEQUENCIAL_NOTA_ENTRADA", 8, 26, 120);
    btnNE = new ui::TButton(corpo, QStringLiteral("btnNE"), QStringLiteral("..."));
    btnNE->SetBounds(130, 26, 26, 22);
    DBEditnota->LookupButton = btnNE;
    Rotulo(corpo, "lbRE", QStringLiteral("Número R.E."), 170, 8);
    DBEditRE = Edit(corpo, ds, "DBEditRE", "NUMERO_RE", 170, 26, 160);
    Rotulo(corpo, "lbQtd", QStringLiteral("Quantidade Exportada"), 340, 8);
    DBEditqtd = Edit(corpo, ds, "DBEditqtd", "QUANTIDADE_EXPORTADA", 340, 26, 140);
    Rotulo(corpo, "lbNotaEntrada", QStringLiteral("Nota de Entrada"), 8, 60);
    DBTextNota = Texto(corpo, ds, "DBTextNota", "NOTA_ENTRADA", 8, 78, 120);
    Rotulo(corpo, "lbSerie", QStringLiteral("Série"), 140, 60, 60);
    DBTextSerie = Texto(corpo, ds, "DBTextSerie", "SERIE", 140, 78, 60);
    Rotulo(corpo, "lbDataEntrada", QStringLiteral("Data de Entrada"), 210, 60);
    DBTextDataEntrada = Texto(corpo, ds, "DBTextDataEntrada", "DATA_ENTRADA", 210, 78, 120);
    Rotulo(corpo, "lbFornecedor", QStringLiteral("Fornecedor"), 8, 104);
    DBTextFornecedor = Texto(corpo, ds, "DBTextFornecedor", "FORNECEDOR", 8, 122, 480);
    FirstTabField = DBEditnota;

    btnNE->OnClick = [this](ui::TObject* s) { btnNEClick(s); };
    DBEditnota->OnExit = [this](ui::TObject* s) { DBEditnotaExit(s); };
    DBEditnota->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { DBEditnotaKeyDown(s, k, sh); };
}

TF_DigitacaoPedidoDetalheProdutoExportacao::~TF_DigitacaoPedidoDetalheProdutoExportacao() {
    // The global is cleared only if it still points to this instance, so destroying an older form
    // leaves a newer one registered.
    if (F_DigitacaoPedidoDetalheProdutoExportacao == this) F_DigitacaoPedidoDetalheProdutoExportacao = nullptr;
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::btnNEClick(ui::TObject*) {
    const QString produto = editor_.Codigo_Produto->Text().trimmed();
    // Focus goes to the key field before the search opens, so leaving that field afterwards runs
    // DBEditnotaExit again on whatever key it then holds.
    if (DBEditnota->CanFocus()) DBEditnota->SetFocus();
    db::TQuery& q = editor_.Q_ItemPedidoExportacao;
    TSqlPesquisa p;
    p.Sql = kSqlPesquisaNotaEntradaExportacao;
    p.Parametros.push_back({QStringLiteral("CODIGO_PRODUTO"), base::Variant::FromText(produto)});
    // The search is narrowed by the product typed in the editor and by the item of the current
    // export row.
    p.Parametros.push_back({QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), q.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value()});
    const base::Variant nota = F_PesquisaGlobal5->Open(p, 1, 2, 1, pgSingle);
    // A null result means no invoice was picked; the row keeps the key it had.
    if (nota.isNull()) return;
    q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(nota);
    // Setting the field from code is not leaving the edit, so the check is called by hand to
    // validate the key and fill the invoice data at once.
    DBEditnotaExit(DBEditnota);
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::DBEditnotaExit(ui::TObject*) {
    db::TQuery& q = editor_.Q_ItemPedidoExportacao;
    const base::Variant nota = q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    // An empty key is accepted without a lookup, so the user can pass through the field before
    // filling it.
    if (nota.isNull() || nota.toString().trimmed().isEmpty()) return;
    // The material code is part of the lookup: a key that exists but does not match the row's
    // material under this query finds nothing and is refused like an unknown one.
    auto r = Abre(kSqlNotaEntradaExportacao,
                  {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"CODIGO_MATERIAL", q.FieldByName("CODIGO_MATERIAL")->Value()}});
    if (r->IsEmpty()) {
        Mostra(kMsgExportacaoNotaInvalida);
        // EAbort stops the operation that called this after the message is shown; the copy below
        // is not reached, so the invoice fields keep their values.
        throw base::EAbort();
    }
    // The names must exist in both datasets, since one name serves to read the lookup result and
    // to write the row.
    for (const char* c : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR"})
        q.FieldByName(c)->SetValue(r->FieldByName(c)->Value());
}

// F3 is answered here: the key is taken, so that the form does not click the lookup button a
// second time.
void TF_DigitacaoPedidoDetalheProdutoExportacao::DBEditnotaKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key != ui::VK_F3) return;
    Key = 0;
    btnNE->Click();
}
