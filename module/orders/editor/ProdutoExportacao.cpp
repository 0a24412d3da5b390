// The item editor's "Exportação" tab: the drawback number and, for indirect exports, the entry
// invoices the item's kilograms refer to, which must add up to them before the item is saved,
// followed by a new one or the editor closed.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/ExportacaoRegras.h"
#include "module/orders/editor/ProdutoConsultas.h"
#include "module/orders/editor/ProdutoMensagens.h"
#include "module/orders/editor/ProdutoSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/db/DataSet.h"

using namespace produto;

namespace {

// Runs a change of the references through their dialog and reads them again, whatever came of it.
template <class F>
void ReabreDepois(db::TQuery& q, F&& alteracao) {
    // A cancelled dialog may leave with EAbort, so the rows are read again on that path too and
    // the exception is then passed on. Without this the grid could keep showing a half-entered
    // reference.
    try {
        alteracao();
    } catch (...) {
        q.Close();
        q.Open();
        throw;
    }
    q.Close();
    q.Open();
}

ui::TLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w = 110) {
    auto* l = new ui::TLabel(pai, QString::fromLatin1(nome), texto);
    l->SetBounds(x, y, w, 16);
    return l;
}

ui::TButton* Botao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w) {
    auto* b = new ui::TButton(pai, QString::fromLatin1(nome), texto);
    b->SetBounds(x, y, w, 22);
    return b;
}

}  // namespace

// ------------------------------------------------------------------ creation (the editor's FormCreate)

void TF_DigitacaoPedidoDetalheProduto::CriaDialogoExportacao() {
    // The tab's controls and query come first, because the dialog takes the editor by reference
    // and must find them in place.
    CriaExportacao();
    F_DigitacaoPedidoDetalheProdutoExportacao = new TF_DigitacaoPedidoDetalheProdutoExportacao(*this);
}

void TF_DigitacaoPedidoDetalheProduto::LiberaDialogoExportacao() {
    delete F_DigitacaoPedidoDetalheProdutoExportacao;
    // The pointer is cleared because the BeforePost check tests it before moving the focus into
    // the dialog.
    F_DigitacaoPedidoDetalheProdutoExportacao = nullptr;
}

void TF_DigitacaoPedidoDetalheProduto::CriaExportacao() {
    // Without the order detail form there is no data source, and the product name and drawback
    // fields stay unbound.
    db::TDataSource* ds = detalhe_ ? &detalhe_->DSQ_Item_Pedido : nullptr;
    QWidget* p = tabExportacao;
    Rotulo(p, "lbProdutoExp", QStringLiteral("Produto"), 8, 8, 70);
    DBTextProdutoExp = new ui::TDBText(p, QStringLiteral("DBTextProdutoExp"));
    DBTextProdutoExp->SetDataSource(ds);
    DBTextProdutoExp->SetDataField(QStringLiteral("NOME"));
    DBTextProdutoExp->SetBounds(90, 8, 420, 18);
    Rotulo(p, "lbQuantidadeExp", QStringLiteral("Quantidade"), 8, 32, 70);
    // This label and the next start empty; PageControl1Change fills them with the quantity and its
    // unit.
    lblQuantExpt = Rotulo(p, "lblQuantExpt", QString(), 90, 32, 120);
    lblpesoexpr = Rotulo(p, "lblpesoexpr", QString(), 214, 32, 80);
    Rotulo(p, "lbDrawnback", QStringLiteral("Drawnback"), 8, 58, 70);
    DBEditdrAWN = new ui::TDBEdit(p, QStringLiteral("DBEditdrAWN"));
    DBEditdrAWN->SetDataSource(ds);
    DBEditdrAWN->SetDataField(QStringLiteral("NUMERO_DRAWNBACK"));
    DBEditdrAWN->SetBounds(90, 56, 200, 22);

    GroupBoxExp = new ui::TGroupBox(p, QStringLiteral("GroupBoxExp"),
                                    QStringLiteral("Nota Entrada Referenciada (Exportação Indireta)"));
    GroupBoxExp->SetBounds(4, 86, 790, 320);
    // The buttons panel the opening enables by the order's state.
    pnlBotoesExportacao->setParent(GroupBoxExp);
    pnlBotoesExportacao->SetBounds(6, 18, 776, 28);
    // Qt hides a widget when its parent changes, so the panel has to be shown again after the move
    // into the box.
    pnlBotoesExportacao->show();
    btnincluiNEEXP = Botao(pnlBotoesExportacao, "btnincluiNEEXP", QStringLiteral("Inclui Nota Referenciada"), 0, 2, 180);
    btnAlteraItemExp = Botao(pnlBotoesExportacao, "btnAlteraItemExp", QStringLiteral("Altera Nota Relacionada de exportação"),
                             184, 2, 250);
    btnexcluiItemExp = Botao(pnlBotoesExportacao, "btnexcluiItemExp", QStringLiteral("Exclui Nota Relacionada de Exportação"),
                             438, 2, 250);
    DBGridExp = new ui::TDBGrid(GroupBoxExp, QStringLiteral("DBGridExp"));
    DBGridExp->SetBounds(6, 50, 776, 262);
    DBGridExp->SetDataSource(&DS_ItemPedidoExportacao);
    // The grid only displays. References change through the three buttons, which save the item
    // first and read the rows again afterwards.
    DBGridExp->SetReadOnly(true);
    struct Coluna {
        const char* campo;
        const char* legenda;
        int largura;
    };
    // widths that keep every column, the R.E. too, in the grid's view
    const Coluna colunas[] = {{"ESPECIE", "Espécie", 58},         {"SERIE", "Série", 42},
                              {"NOTA_ENTRADA", "Documento", 82},  {"FORNECEDOR", "Fornecedor", 185},
                              {"DATA_ENTRADA", "Emissão", 78},    {"QUANTIDADE", "Qtd. Compra", 90},
                              {"QUANTIDADE_EXPORTADA", "Qtd. Exportada", 105}, {"NUMERO_RE", "Nro. RE", 115}};
    // The captions carry accents and are read as UTF-8, while the field names are plain ASCII.
    for (const Coluna& c : colunas)
        DBGridExp->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.legenda), c.largura);

    Q_ItemPedidoExportacao.Name = QStringLiteral("Q_ItemPedidoExportacao");
    Q_ItemPedidoExportacao.SQL.SetText(kSqlItemPedidoExportacao);
    // With cached updates a posted row is held back until the updates are applied, and the update
    // object supplies the insert, change and delete statements for it.
    Q_ItemPedidoExportacao.CachedUpdates = true;
    Q_ItemPedidoExportacao.UpdateObject = &Upd_ItemPedidoExportacao;
    Upd_ItemPedidoExportacao.InsertSQL.SetText(kSqlInsereItemPedidoExportacao);
    Upd_ItemPedidoExportacao.ModifySQL.SetText(kSqlAlteraItemPedidoExportacao);
    Upd_ItemPedidoExportacao.DeleteSQL.SetText(kSqlExcluiItemPedidoExportacao);

    PageControl1->OnChange = [this](ui::TObject* s) { PageControl1Change(s); };
    btnincluiNEEXP->OnClick = [this](ui::TObject* s) { btnincluiNEEXPClick(s); };
    btnAlteraItemExp->OnClick = [this](ui::TObject* s) { btnAlteraItemExpClick(s); };
    btnexcluiItemExp->OnClick = [this](ui::TObject* s) { btnexcluiItemExpClick(s); };
    // These hooks belong to the query, so they act whichever dialog call inserts or posts a row:
    // ids are filled on insert and the entry is checked before the post.
    Q_ItemPedidoExportacao.AfterInsert = [this](db::TDataSet* d) { Q_ItemPedidoExportacaoAfterInsert(d); };
    Q_ItemPedidoExportacao.AfterOpen = [this](db::TDataSet* d) { Q_ItemPedidoExportacaoAfterOpen(d); };
    Q_ItemPedidoExportacao.BeforePost = [this](db::TDataSet* d) { Q_ItemPedidoExportacaoBeforePost(d); };
}

// ------------------------------------------------------------------ set-up (opening and activation)

void TF_DigitacaoPedidoDetalheProduto::PreparaAbaExportacao() { ConfiguraExportacao(); }

void TF_DigitacaoPedidoDetalheProduto::ConfiguraExportacao() {
    exportacao::TAbaExportacao aba;
    // The order category is looked up only when this setting is 0. With another value, or a
    // category without a row, aba keeps its initial values.
    const int utiliza = RetornaConfigTorqa(QStringLiteral("UTILIZA_EXPORTACAO")).toFloat();
    if (utiliza == 0) {
        auto q = Abre(kSqlCategoriaExportacao, {{"SEQUENCIAL_CATEGORIA_PEDIDO", CampoCabecalho("SEQUENCIAL_CATEGORIA_PEDIDO")}});
        if (!q->IsEmpty())
            aba = exportacao::ConfiguraAba(utiliza, q->FieldByName("SUB_OPERACAO")->AsString(),
                                           q->FieldByName("VENDA_EXPORTACAO_INDIRETA")->AsInteger());
    }
    // Tab and box are set once: this runs at every activation of the editor (back from the
    // reference dialog, a message), and hiding the page the user is on, even for a moment,
    // would move him to the next page.
    tabExportacao->SetTabVisible(aba.aba);
    GroupBoxExp->SetVisible(aba.indireta);
    // For other orders the references stay unopened and the shipping mode is left alone.
    if (!aba.indireta) return;
    Q_ItemPedidoExportacao.Close();
    Q_ItemPedidoExportacao.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetValue(CampoItem("SEQUENCIAL_ITEM_PEDIDO"));
    Q_ItemPedidoExportacao.Open();
    // An indirect export is held to the second shipping mode. The value is set only while the item
    // is being inserted or changed, and only if it differs, so merely viewing an item does not
    // alter it; the choice is locked in each case.
    if (AdrockDBRadioGroup2->ItemIndex() != 1 && (Inserindo() || Alterando())) AdrockDBRadioGroup2->SetItemIndex(1);
    AdrockDBRadioGroup2->SetEnabled(false);
}

bool TF_DigitacaoPedidoDetalheProduto::ExportacaoIndiretaVisivel() const {
    // isHidden tells whether the box itself was hidden. isVisible would also be false while
    // another tab is in front, and the quantity check would then be skipped for an indirect
    // export.
    return tabExportacao->TabVisible() && !GroupBoxExp->isHidden();
}

// ------------------------------------------------------------------ the quantity check

double TF_DigitacaoPedidoDetalheProduto::PesoExportacao() {
    auto q = Abre(kSqlPesoExportacao, {{"SEQUENCIAL_ITEM_PEDIDO", CampoItem("SEQUENCIAL_ITEM_PEDIDO")}});
    return q->IsEmpty() ? 0 : q->Fields(0)->AsFloat();
}

void TF_DigitacaoPedidoDetalheProduto::VerificaQuantidadesExportadas() { validaQuantidadeExpIndireta(); }

void TF_DigitacaoPedidoDetalheProduto::validaQuantidadeExpIndireta() {
    // Closed orders and items that are not indirect exports pass without a check.
    if (!ExportacaoIndiretaVisivel() || CampoCabecalho("FECHADO").toFloat() != 0) return;
    const QString tipo = CampoItem("TIPO_UNIDADE_MEDIDA").toString();
    const bool porUnidade = tipo == QStringLiteral("U") || tipo == QStringLiteral("UN");
    const double pesoMedio = CampoItem("PESO_MEDIO").toFloat();
    // The stored average weight goes first. Only an item counted in units whose average is 0 costs
    // the extra query; the others pass 0 as the fallback.
    const double peso = exportacao::PesoPorUnidade(porUnidade, pesoMedio, porUnidade && pesoMedio == 0 ? PesoExportacao() : 0);
    // Index 1 of the unit choice means that the quantity is already in kilograms. Both quantities
    // are handed over with the weight, and the rule picks between them.
    const double q = exportacao::QuantidadeQuilos(dbRgTipoUnidadeMedida->ItemIndex() == 1, CampoItem("QUANTIDADE").toFloat(),
                                                  CampoItem("QUANTIDADE_ITEM").toFloat(), peso);
    auto s = Abre(kSqlSomaExportada, {{"SEQUENCIAL_ITEM_PEDIDO", CampoItem("SEQUENCIAL_ITEM_PEDIDO")}});
    const double e = s->IsEmpty() ? 0 : s->Fields(0)->AsFloat();
    const int c = exportacao::ComparaExportada(e, q);
    // Zero means that the referenced quantity matches the item's. A difference either way is
    // reported with both figures, and EAbort keeps the caller from saving, starting a new item or
    // closing.
    if (c == 0) return;
    Mostra(kMsgExportacaoDiferente, exportacao::TextoExportadaDiferente(c, e, q));
    FocaEditAposMensagem();
    throw base::EAbort();
}

// ------------------------------------------------------------------ tab change

void TF_DigitacaoPedidoDetalheProduto::PageControl1Change(ui::TObject*) {
    // An item in kilograms shows its quantity unchanged and needs no weight.
    if (dbRgTipoUnidadeMedida->ItemIndex() == 1) {
        lblpesoexpr->SetCaption(QStringLiteral("Quilos"));
        lblQuantExpt->SetCaption(base::FloatToStr(CampoItem("QUANTIDADE").toFloat()));
        return;
    }
    const QString tipo = CampoItem("TIPO_UNIDADE_MEDIDA").toString();
    double peso = CampoItem("PESO_MEDIO").toFloat();
    if ((tipo == QStringLiteral("UN") || tipo == QStringLiteral("U")) && peso == 0) {
        // PesoExportacao looks the weight up by the item's sequence, so the item is saved before
        // the query runs. Merely opening the tab can therefore write the item.
        GravaItemAntesDosCriterios();
        SetCampoItem("TIPO_UNIDADE_MEDIDA", QStringLiteral("U"));
        peso = PesoExportacao();
    }
    lblpesoexpr->SetCaption(QStringLiteral("Unidade"));
    // The figure shown is units times weight: 10 units at 12.5 give 125.
    lblQuantExpt->SetCaption(base::FloatToStr(CampoItem("QUANTIDADE_ITEM").toFloat() * peso));
}

// ------------------------------------------------------------------ references

void TF_DigitacaoPedidoDetalheProduto::btnincluiNEEXPClick(ui::TObject*) {
    // The new reference carries the item's sequence, so the item has to be saved before the
    // reference is added.
    GravaItemAntesDosCriterios();
    ReabreDepois(Q_ItemPedidoExportacao,
                 [&] { F_DigitacaoPedidoDetalheProdutoExportacao->NovoRegistro(Q_ItemPedidoExportacao); });
}

void TF_DigitacaoPedidoDetalheProduto::btnAlteraItemExpClick(ui::TObject*) {
    if (!Q_ItemPedidoExportacao.Active() || Q_ItemPedidoExportacao.IsEmpty()) return;
    // The key is kept because saving the item may move the cursor or reload the rows. The Locate
    // after it returns to the row the user picked; without it the dialog could open on another
    // one.
    const base::Variant chave = Q_ItemPedidoExportacao.FieldByName("ID_ITEM_PEDIDO_EXPORTACAO")->Value();
    GravaItemAntesDosCriterios();
    Q_ItemPedidoExportacao.Locate(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO"), chave);
    ReabreDepois(Q_ItemPedidoExportacao,
                 [&] { F_DigitacaoPedidoDetalheProdutoExportacao->AlteraRegistro(Q_ItemPedidoExportacao); });
}

void TF_DigitacaoPedidoDetalheProduto::btnexcluiItemExpClick(ui::TObject*) {
    if (!Q_ItemPedidoExportacao.Active() || Q_ItemPedidoExportacao.IsEmpty()) return;
    // The chosen row is remembered across the save here too, where a lost position would mean
    // deleting another reference.
    const base::Variant chave = Q_ItemPedidoExportacao.FieldByName("ID_ITEM_PEDIDO_EXPORTACAO")->Value();
    GravaItemAntesDosCriterios();
    Q_ItemPedidoExportacao.Locate(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO"), chave);
    ReabreDepois(Q_ItemPedidoExportacao,
                 [&] { F_DigitacaoPedidoDetalheProdutoExportacao->ExcluiRegistro(Q_ItemPedidoExportacao, true, 0); });
}

void TF_DigitacaoPedidoDetalheProduto::Q_ItemPedidoExportacaoAfterInsert(db::TDataSet* DataSet) {
    // The id is drawn from the database sequence as soon as the row is inserted, so it is known
    // before the row is written.
    DataSet->FieldByName("ID_ITEM_PEDIDO_EXPORTACAO")
        ->SetAsFloat(ProximoSequencial(QStringLiteral("torqa_Ven.sq_item_pedido_exportacao")));
    DataSet->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->SetValue(CampoItem("SEQUENCIAL_ITEM_PEDIDO"));
    auto q = Abre(kSqlMaterialProduto, {{"CODIGO_PRODUTO", CampoItem("CODIGO_PRODUTO")}});
    // The material comes from the item's current product and stays null if the product is not
    // found.
    DataSet->FieldByName("CODIGO_MATERIAL")->SetValue(q->IsEmpty() ? base::Variant() : q->Fields(0)->Value());
}

void TF_DigitacaoPedidoDetalheProduto::Q_ItemPedidoExportacaoAfterOpen(db::TDataSet* DataSet) {
    // This changes the display only, to three decimals. Columns the query does not return are
    // skipped.
    for (const char* c : {"QUANTIDADE_EXPORTADA", "QUANTIDADE"})
        if (db::TField* f = DataSet->FindField(c)) f->DisplayFormat = QStringLiteral("###,###0.000");
}

void TF_DigitacaoPedidoDetalheProduto::Q_ItemPedidoExportacaoBeforePost(db::TDataSet* DataSet) {
    // The dialog may not exist when a row is posted, so the pointer is tested before a field of it
    // gets the focus.
    auto* d = F_DigitacaoPedidoDetalheProdutoExportacao;
    // A number made up only of spaces counts as empty. EAbort inside this event cancels the post,
    // so the row stays open for correction.
    if (DataSet->FieldByName("NUMERO_RE")->AsString().trimmed().isEmpty()) {
        Mostra(kMsgExportacaoSemRE);
        if (d && d->DBEditRE->CanFocus()) d->DBEditRE->SetFocus();
        throw base::EAbort();
    }
    // Negative quantities are refused along with zero, since either would distort the sum that
    // validaQuantidadeExpIndireta compares with the item's kilograms.
    if (DataSet->FieldByName("QUANTIDADE_EXPORTADA")->AsFloat() <= 0) {
        Mostra(kMsgExportacaoQuantidadeZero);
        if (d && d->DBEditqtd->CanFocus()) d->DBEditqtd->SetFocus();
        throw base::EAbort();
    }
}
