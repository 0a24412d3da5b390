// The item editor's billing criteria: the product, unit, quantity and unit value the item is
// invoiced with.
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/orders/editor/ProdutoConsultas.h"
#include "module/orders/editor/ProdutoMensagens.h"
#include "module/orders/editor/ProdutoRegras.h"
#include "module/orders/editor/ProdutoSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/base/Exceptions.h"

using namespace produto;

// Runs the billing product lookup. Focus goes to the code field first, a null result leaves the
// item as it was, and a chosen code goes through the same check as a typed one.
void TF_DigitacaoPedidoDetalheProduto::b_DescFaturamentoClick(ui::TObject*) {
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    // Nothing is bound here. Both the column returned and the column searched by default are
    // number 2.
    const base::Variant codigo = Pesquisa(kSqlPesquisaProdutoFaturamento, {}, 2, 2, 1, pgWordSearch);
    if (codigo.isNull()) return;
    SetCampoItem("CODIGO_PRODUTO_FATURAMENTO", codigo.toString());
    // Writing the field from code does not leave the editor, so the exit handler is called
    // directly to fill in the product name.
    DBEdit4Exit(DBEdit4);
}

// F3 here and in the unit: the key is taken, so that the form does not click the field's lookup
// button a second time.
void TF_DigitacaoPedidoDetalheProduto::DBEdit4KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key != ui::VK_F3) return;
    Key = 0;
    b_DescFaturamento->Click();
}

// A code that names no product is refused here, with the code kept for correction.
void TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit(ui::TObject*) {
    // Spaces around the code are ignored, so a field holding only blanks counts as empty. Empty is
    // allowed: the unit check then falls back to the item's own product.
    const QString codigo = CampoItem("CODIGO_PRODUTO_FATURAMENTO").toString().trimmed();
    if (codigo.isEmpty()) {
        SetCampoItem("NOME_PRODUTO_FATURAMENTO", base::Variant());
        return;
    }
    const base::Variant nome = RetornaCampo(QStringLiteral("TORQA_VEN.PRODUTO"), QStringLiteral("descricao"),
                                            QStringLiteral("codigo_produto"), QString(), Texto(codigo));
    if (nome.isNull()) {
        // The name is cleared before the message, so that the name of an earlier product does not
        // stay beside the refused code.
        SetCampoItem("NOME_PRODUTO_FATURAMENTO", base::Variant());
        Mostra(kMsgProdutoFaturamentoInexistente, codigo);
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        // The user has already been told, so this only stops the work in progress, including a
        // lookup click that called this handler.
        throw base::EAbort();
    }
    SetCampoItem("NOME_PRODUTO_FATURAMENTO", nome);
}

// The product whose conversion units the billing unit must be among.
static QString ProdutoDaUnidade(const base::Variant& faturamento, const base::Variant& item) {
    // A billing code of " 120 " gives "120"; a blank one on an item of product 45 gives "45".
    const QString f = faturamento.toString().trimmed();
    return f.isEmpty() ? item.toString() : f;
}

// Offers the units of the billing product, or of the item's product when no billing product is
// set, then validates the choice through DBEdit6Exit.
void TF_DigitacaoPedidoDetalheProduto::btnUnidadeClick(ui::TObject*) {
    if (DBEdit6->CanFocus()) DBEdit6->SetFocus();
    const QString produto = ProdutoDaUnidade(CampoItem("CODIGO_PRODUTO_FATURAMENTO"), CampoItem("CODIGO_PRODUTO"));
    const base::Variant unidade =
        Pesquisa(kSqlPesquisaUnidadeFaturamento, {{QStringLiteral("CODIGO_PRODUTO"), Texto(produto)}}, 2, 1, 1, pgSingle);
    if (unidade.isNull()) return;
    SetCampoItem("UNIDADE_MEDIDA_FATURAMENTO", unidade.toString());
    DBEdit6Exit(DBEdit6);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit6KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key != ui::VK_F3) return;
    Key = 0;
    btnUnidade->Click();
}

// Accepts an empty unit and clears its description; any other unit must be found for the product
// by kSqlUnidadeFaturamento.
void TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit(ui::TObject*) {
    const QString unidade = CampoItem("UNIDADE_MEDIDA_FATURAMENTO").toString().trimmed();
    if (unidade.isEmpty()) {
        SetCampoItem("DESC_UNIDADE_MEDIDA_FAT", base::Variant());
        return;
    }
    const QString produto = ProdutoDaUnidade(CampoItem("CODIGO_PRODUTO_FATURAMENTO"), CampoItem("CODIGO_PRODUTO"));
    // The unit is compared in upper case, so "kg" is looked up as "KG". The product is worked out
    // again because the billing code may have changed since the unit was chosen.
    auto q = Abre(kSqlUnidadeFaturamento, {{"UNIDADE", Texto(unidade.toUpper())}, {"CODIGO_PRODUTO", Texto(produto)}});
    if (q->IsEmpty()) {
        Mostra(kMsgUnidadeNaoPermitida);
        SetCampoItem("DESC_UNIDADE_MEDIDA_FAT", base::Variant());
        throw base::EAbort();
    }
    // The description is the query's first column, so the order of columns in
    // kSqlUnidadeFaturamento matters.
    SetCampoItem("DESC_UNIDADE_MEDIDA_FAT", q->Fields(0)->Value());
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit7Exit(ui::TObject*) { CalculaValorFaturamento(); }

void TF_DigitacaoPedidoDetalheProduto::DBEdit8Exit(ui::TObject*) { CalculaValorFaturamento(); }

// Both DBEdit7Exit and DBEdit8Exit end here, so the total is refreshed whichever of the two fields
// is left last.
void TF_DigitacaoPedidoDetalheProduto::CalculaValorFaturamento() {
    SetCampoItem("VALOR_TOTAL_FATURAMENTO", ProdutoExato(CampoItem("VALOR_UNITARIO_FATURAMENTO").toFloat(),
                                                         CampoItem("QUANTIDADE_FATURAMENTO").toFloat()));
}
