// The item editor's quantities, units, averages, stock figures and FIFO campaigns.
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/ProdutoConsultas.h"
#include "module/orders/editor/ProdutoMensagens.h"
#include "module/orders/editor/ProdutoRegras.h"
#include "module/orders/editor/ProdutoSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <cmath>

using namespace produto;

namespace {

// A column that the data set lacks is skipped, so a statement without one of them still opens. The
// format changes only the display: grouped thousands and three decimals.
void FormatoEstoque(db::TDataSet* d, const char* a, const char* b) {
    for (const char* nome : {a, b})
        if (db::TField* f = d->FindField(nome)) f->DisplayFormat = QStringLiteral(",0.000");
}



// Null and values that cannot be converted both become 0, so callers can compare quantities and
// identifiers without handling exceptions. A cleared quantity therefore equals a quantity of 0.
double NumeroDe(const base::Variant& v) {
    try {
        return v.isNull() ? 0 : v.toFloat();
    } catch (const base::Exception&) {
        return 0;
    }
}

}  // namespace

// ------------------------------------------------------------------ shipped quantity

void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao() {
    // The shipped amounts are queried at each check, so the comparison does not rest on figures
    // loaded earlier with the item.
    auto q = Abre(kSqlExpedidoItem, {{"SEQUENCIAL_ITEM_PEDIDO", CampoItem("SEQUENCIAL_ITEM_PEDIDO")}});
    const bool porUnidade = CampoItem("TIPO_UNIDADE_MEDIDA").toString() == QStringLiteral("U");
    // The quantity must be compared in its own measure. With 10 units and 250 kg shipped, an item
    // of type "U" is checked against 10 and one of another type against 250.
    const double expedido = q->FieldByName(porUnidade ? "UNIDADES_EXPEDIDAS" : "PESO_EXPEDIDO")->AsFloat();
    // The rule also depends on Origem(). A refusal is raised with its text, unlike the EAbort used
    // elsewhere after a message has already been shown.
    if (AbaixoDoExpedido(CampoItem("QUANTIDADE").toFloat(), expedido, Origem()))
        throw base::Exception(kTxtItemExpedido.arg(base::FormatFloat(QStringLiteral("###,###,##0.000"), expedido)));
}

// ------------------------------------------------------------------ quantity edits

void TF_DigitacaoPedidoDetalheProduto::DBEdit2Enter(ui::TObject*) {
    // Any type other than "U", including an empty one, is treated as kilos.
    vUnidadeMedida = CampoItem("TIPO_UNIDADE_MEDIDA").toString() != QStringLiteral("U") ? QStringLiteral("KG")
                                                                                       : QStringLiteral("UN");
    if (Codigo_Produto->Text().trimmed().isEmpty() && Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
    // Remembers the quantity on entry. DBEdit2Exit compares against it, so leaving the field
    // unchanged does not reprice the item.
    Old_quantidade = NumeroDe(CampoItem("QUANTIDADE"));
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit(ui::TObject*) {
    // The check is skipped when the form has no active control. When it raises, nothing below runs
    // and the price stays as it was.
    if (ActiveControl()) VerificaExpedicao();
    New_quantidade = NumeroDe(CampoItem("QUANTIDADE"));
    // Going from 10 to 12 while inserting or editing continues to the pricing; 10 to 10, or null
    // to 0, stops here.
    if (!(Inserindo() || Alterando()) || Old_quantidade == New_quantidade) return;
    // The facts are gathered into a plain structure so that the decision itself sits in
    // ReprecoNaSaidaQuantidade. A missing list or detail form makes its flag false.
    TEntradaRepreco r;
    const TF_DigitacaoPedido* lista = Lista();
    r.qtdeNegociadaPorItem = lista && lista->vQtdeNegociadaPorItem;
    r.inserindo = Inserindo();
    r.alterando = Alterando();
    r.exigeQtdeAuxiliar = detalhe_ && detalhe_->vExigeInfQtdeAuxiliar == 1;
    r.alteraPreco = AlteraPreco;
    r.condicaoDescontoAcrescer = CampoCabecalho("CONDICAO_DESCONTO_ACRESCER").toFloat() == 1;
    r.valorUnitarioNulo = CampoItem("VALOR_UNITARIO").isNull();
    const QString codigo = CampoItem("CODIGO_PRODUTO").toString();
    if (ReprecoNaSaidaQuantidade(r)) SetCampoItem("VALOR_UNITARIO", CalculaPrecoUnitario(codigo));
    // An item with a campaign is repriced whatever the rule above decided.
    if (CampoItem("ID_CAMPANHA_FIFO").toFloat() != 0) SetCampoItem("VALOR_UNITARIO", CalculaPrecoUnitario(codigo));
    // Comes after the price writes, so that it runs with the new unit value in place.
    Valor_Total();
}

// ------------------------------------------------------------------ unit type and shipping mode

void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaClick(ui::TObject*) {
    // A number entered in one measure means something else in the other: 5 kilos are not 5 units.
    // The quantity must be entered again.
    SetCampoItem("QUANTIDADE", base::Variant());
}

// Brings the unit description, the average and the product name in line with the chosen type. Item
// fields are written only while inserting or editing; the caption is refreshed in any state.
void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaExit(ui::TObject*) {
    if (Inserindo() || Alterando()) {
        if (db::TField* f = Item().FindField("QUANTIDADE")) f->DisplayFormat = QStringLiteral("###,###,##0.000");
        SetCampoItem("DESC_UNIDADE", CampoItem("TIPO_UNIDADE_MEDIDA").toString() != QStringLiteral("U")
                                         ? QStringLiteral("QUILOS")
                                         : QStringLiteral("UNIDADE"));
        CalculaMedia();
    }
    const base::Variant nome = RetornaCampo(QStringLiteral("TORQA_VEN.PRODUTO"), QStringLiteral("Descricao"),
                                            QStringLiteral("Codigo_Produto"), QString(),
                                            Texto(Codigo_Produto->Text().trimmed()));
    // An unknown product blanks the caption, and the null found also clears NOME when the item is
    // being changed.
    DBText1->SetCaption(nome.isNull() ? QString() : nome.toString());
    if (Inserindo() || Alterando()) SetCampoItem("NOME", nome);
}

// The first option hides the auxiliary quantity panel and the second may show it. Any other index
// leaves the panel alone.
void TF_DigitacaoPedidoDetalheProduto::AdrockDBRadioGroup2Click(ui::TObject*) {
    if (AdrockDBRadioGroup2->ItemIndex() == 0) {
        pnlItemPedidoQtdeAuxiliar->Hide();
    } else if (AdrockDBRadioGroup2->ItemIndex() == 1) {
        // In this case the group is locked and the panel keeps its current visibility.
        if (SimplificadoManual()) {
            AdrockDBRadioGroup2->SetEnabled(false);
            return;
        }
        if (detalhe_ && detalhe_->vExigeInfQtdeAuxiliar == 1) pnlItemPedidoQtdeAuxiliar->Show();
    }
}

// ------------------------------------------------------------------ averages

void TF_DigitacaoPedidoDetalheProduto::CalculaMedia() {
    // Collects the inputs from the shipping query, the item, the list's parameters and the
    // product, then leaves the arithmetic to produto::CalculaMedia and stores its results.
    TEntradaMedia e;
    auto expedido = Abre(kSqlExpedidoItem, {{"SEQUENCIAL_ITEM_PEDIDO", CampoItem("SEQUENCIAL_ITEM_PEDIDO")}});
    e.pesoExpedido = expedido->FieldByName("PESO_EXPEDIDO")->AsFloat();
    e.unidadesExpedidas = expedido->FieldByName("UNIDADES_EXPEDIDAS")->AsFloat();
    e.expedidoItem = CampoItem("EXPEDIDO_ITEM").toFloat() == 1;
    e.porUnidade = CampoItem("TIPO_UNIDADE_MEDIDA").toString() == QStringLiteral("U");
    e.unidadeKg = CampoItem("CODIGO_UNIDADE_MEDIDA").toString() == QStringLiteral("KG");
    e.quantidade = NumeroDe(CampoItem("QUANTIDADE"));
    const TF_DigitacaoPedido* lista = Lista();
    // The list may be absent, or its parameters closed, empty or without this column. In each case
    // the flag keeps the default set in TEntradaMedia.
    if (lista && lista->Q_Parametros.Active() && !lista->Q_Parametros.IsEmpty())
        if (db::TField* f = lista->Q_Parametros.FindField("UTILIZA_ESTOQUE_RESERVADO"))
            e.usaEstoqueReservado = f->AsFloat() == 1;
    const QString codigo = CampoItem("CODIGO_PRODUTO").toString();
    auto produto = Abre(kSqlProduto, {{"CODIGO_PRODUTO", Texto(codigo)}});
    if (!produto->IsEmpty()) {
        e.pesoLiquido = produto->FieldByName("PESO_LIQUIDO")->AsFloat();
        // The average weight is queried only when reserved stock is in use, for the order's
        // company and the current warehouse.
        if (e.usaEstoqueReservado) {
            auto medio = Abre(kSqlPesoMedio, {{"CODIGO_EMPRESA", CampoCabecalho("CODIGO_EMPRESA")},
                                              {"CODIGO_ALMOXARIFADO", Codigo_Almoxarifado},
                                              {"CODIGO_PRODUTO", Texto(codigo)}});
            // A query can return a row whose value is null, so both cases are tested before the
            // default is replaced.
            if (!medio->IsEmpty() && !medio->Fields(0)->IsNull()) e.pesoMedio = medio->Fields(0)->AsFloat();
        }
    }
    // The qualifier is required: without it the name would resolve to this member function. The
    // local variable produto does not interfere, since a name before :: is looked up only among
    // namespaces and types.
    const TMedia m = produto::CalculaMedia(e);
    xPeso = m.xPeso;
    MediaQuantidade = m.MediaQuantidade;
    MediaPeso = m.MediaPeso;
    vMedia = m.valor;
    lbDescMedia->SetCaption(m.legenda);
    lbMedia->SetCaption(m.texto);
}

// ------------------------------------------------------------------ stock

void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas(double Codigo_Produto) {
    // A hidden stock panel means no query at all. The parameter has the same name as the code
    // editor and hides it within this method.
    if (!gbEstoqueVirtual->Visible()) return;
    Q_Estoque_venda.Close();
    // Only a setting of exactly 2 selects the second statement; every other value uses the first.
    // The text is replaced while the query is closed.
    Q_Estoque_venda.SQL.SetText(RetornaConfigTorqa(QStringLiteral("VERSAO_ESTOQUE_COMERCIAL")).toFloat() == 2
                                    ? kSqlEstoqueVenda2
                                    : kSqlEstoqueVenda1);
    // The date is the shipping date, else the delivery date, else today by the server's clock. The
    // floor drops the time of day, so 45000.75 becomes 45000.
    base::Variant data = CampoCabecalho("DATA_EMBARQUE");
    if (data.isNull()) data = CampoCabecalho("DATA_ENTREGA");
    if (data.isNull()) data = base::Variant::FromDate(std::floor(DataHoraServidor()));
    Q_Estoque_venda.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(CampoCabecalho("CODIGO_EMPRESA"));
    // Codes held as floating point are sent as whole digits, so 1234.0 is bound as "1234".
    Q_Estoque_venda.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        ->SetAsString(base::FormatFloat(QStringLiteral("0"), Codigo_Almoxarifado));
    Q_Estoque_venda.ParamByName(QStringLiteral("CODIGO_PRODUTO"))
        ->SetAsString(base::FormatFloat(QStringLiteral("0"), Codigo_Produto));
    Q_Estoque_venda.ParamByName(QStringLiteral("DATA_EMBARQUE"))->SetValue(data);
    Q_Estoque_venda.Open();
}

void TF_DigitacaoPedidoDetalheProduto::btnAtualizaEstoqueClick(ui::TObject*) {
    Q_Estoque_venda.Close();
    if (!Codigo_Produto->Text().trimmed().isEmpty()) Estoque_Vendas(Codigo_Produto->Text().toDouble());
    // Estoque_Vendas may not have run, or may have returned early. The query is then reopened with
    // the statement and values it last had, provided it has a statement.
    if (!Q_Estoque_venda.Active() && !Q_Estoque_venda.SQL.Text().isEmpty()) Q_Estoque_venda.Open();
}

// Shared by the button and by the campaign field's exit. The query is closed first so that opening
// it reads again with the current order and item values.
void TF_DigitacaoPedidoDetalheProduto::AbreDisponibilidade() {
    Q_Disponibilidade.Close();
    auto p = [this](const char* nome, const base::Variant& v) {
        Q_Disponibilidade.ParamByName(QString::fromLatin1(nome))->SetValue(v);
    };
    p("p_codigo_empresa", CampoCabecalho("CODIGO_EMPRESA"));
    // Until the item has its own product sequence, the one held by the form is used.
    p("p_sequencial_produto", CampoItem("SEQUENCIAL_PRODUTO").isNull() ? Numero(sequencial_produto)
                                                                        : CampoItem("SEQUENCIAL_PRODUTO"));
    p("p_sequencial_regiao_venda", CampoCabecalho("SEQUENCIAL_REGIAO_VENDA"));
    p("p_sequencial_setor_venda", CampoCabecalho("SEQUENCIAL_SETOR_VENDA"));
    p("p_data", CampoCabecalho("DATA_EMISSAO"));
    p("p_id_campanha_fifo", CampoItem("ID_CAMPANHA_FIFO"));
    Q_Disponibilidade.Open();
}

void TF_DigitacaoPedidoDetalheProduto::SpeedButton1Click(ui::TObject*) { AbreDisponibilidade(); }

// Formats are applied after each opening because the columns come from the result, and the stock
// statement can change between openings.
void TF_DigitacaoPedidoDetalheProduto::Q_Estoque_vendaAfterOpen(db::TDataSet* DataSet) {
    FormatoEstoque(DataSet, "DISPONIVEL_CAIXA", "DISPONIVEL_PESO");
}

void TF_DigitacaoPedidoDetalheProduto::Q_DisponibilidadeAfterOpen(db::TDataSet* DataSet) {
    FormatoEstoque(DataSet, "DISPONIVEL", "DISPONIVEL_PESO");
}

// ------------------------------------------------------------------ FIFO campaigns

bool TF_DigitacaoPedidoDetalheProduto::CampanhaFIFOValida(const QString& CodigoProduto) {
    // One matching row is enough. The campaign must fit the order's company and issue date as well
    // as the product.
    return !Abre(kSqlCampanhaValida, {{"ID_CAMPANHA_FIFO", CampoItem("ID_CAMPANHA_FIFO")},
                                      {"CODIGO_EMPRESA", CampoCabecalho("CODIGO_EMPRESA")},
                                      {"CODIGO_PRODUTO", Texto(CodigoProduto)},
                                      {"DATA_EMISSAO", CampoCabecalho("DATA_EMISSAO")}})
                ->IsEmpty();
}

// Searches campaigns for the order's company and issue date and the item's product. A null result
// leaves the item unchanged.
void TF_DigitacaoPedidoDetalheProduto::B_CampanhaClick(ui::TObject*) {
    if (edtI_CamanhaFIFO->CanFocus()) edtI_CamanhaFIFO->SetFocus();
    F_PesquisaGlobal5->SetCaption(kTituloPesquisaCampanha);
    base::Variant id;
    try {
        id = Pesquisa(kSqlPesquisaCampanha,
                      {{QStringLiteral("CODIGO_EMPRESA"), CampoCabecalho("CODIGO_EMPRESA")},
                       {QStringLiteral("DATA_EMISSAO"), CampoCabecalho("DATA_EMISSAO")},
                       {QStringLiteral("CODIGO_PRODUTO"), Texto(CampoItem("CODIGO_PRODUTO").toString())}},
                      1, 2, 1, pgWordSearch);
    } catch (...) {
        // The search window is shared, so its title is restored on failure too; otherwise later
        // searches would appear as campaign searches.
        F_PesquisaGlobal5->SetCaption(QStringLiteral("Pesquisa"));
        throw;
    }
    F_PesquisaGlobal5->SetCaption(QStringLiteral("Pesquisa"));
    if (id.isNull()) return;
    SetCampoItem("ID_CAMPANHA_FIFO", id);
    // Gives a chosen campaign the same validation, pricing and availability refresh as a typed
    // one.
    edtI_CamanhaFIFOExit(edtI_CamanhaFIFO);
}

// The key is taken, so that the form does not click the field's lookup button a second time.
void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key != ui::VK_F3) return;
    Key = 0;
    B_Campanha->Click();
}

void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit(ui::TObject*) {
    const base::Variant id = CampoItem("ID_CAMPANHA_FIFO");
    // Null, unreadable and zero identifiers all mean no campaign, and the description is cleared.
    if (NumeroDe(id) != 0) {
        const base::Variant descricao = RetornaCampo(QStringLiteral("TORQA_VEN.CAMPANHA_FIFO"), QStringLiteral("DESCRICAO"),
                                                     QStringLiteral("ID_CAMPANHA_FIFO"), QString(), id);
        if (!descricao.isNull()) {
            // Existence is tested before validity, so the user can tell an unknown campaign from
            // one that does not fit this order. On refusal, focus returns to the field and the
            // abort skips pricing.
            if (!CampanhaFIFOValida(CampoItem("CODIGO_PRODUTO").toString())) {
                Mostra(kMsgCampanhaForaDaData, base::FormatFloat(QStringLiteral("0"), NumeroDe(id)));
                if (edtI_CamanhaFIFO->CanFocus()) edtI_CamanhaFIFO->SetFocus();
                throw base::EAbort();
            }
            SetCampoItem("DESCRICAO_CAMPANHA", descricao);
            // The price is recalculated with the accepted campaign already in the item.
            SetCampoItem("VALOR_UNITARIO", CalculaPrecoUnitario(CampoItem("CODIGO_PRODUTO").toString()));
        } else if (edtI_CamanhaFIFO->CanFocus()) {
            Mostra(kMsgCampanhaNaoLocalizada);
            // The description is cleared before the abort, so that an earlier campaign's text does
            // not remain beside the unknown number.
            SetCampoItem("DESCRICAO_CAMPANHA", base::Variant());
            edtI_CamanhaFIFO->SetFocus();
            throw base::EAbort();
        }
    } else {
        SetCampoItem("DESCRICAO_CAMPANHA", base::Variant());
    }
    // Availability is bound to the campaign, so it is read again after one is accepted or removed,
    // but only for a product that kSqlSequencialProduto finds.
    if (!CampoItem("CODIGO_PRODUTO").isNull() &&
        Existe(kSqlSequencialProduto, {{"CODIGO_PRODUTO", CampoItem("CODIGO_PRODUTO")}}))
        AbreDisponibilidade();
}
