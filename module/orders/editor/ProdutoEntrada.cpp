// The item editor's product side: the product code with its checks, the product lookup, the
// price table of the item, the unit price, the item total and the commission.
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
#include "platform/ui/Application.h"

using namespace produto;

namespace {



}  // namespace

// ------------------------------------------------------------------ product code

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoEnter(ui::TObject*) {
    // Codigo_ProdutoExit compares the code it finds with this one to tell a changed product from
    // one merely passed through. The note must therefore be taken before the code is edited or
    // replaced.
    Old_produto = CampoItem("CODIGO_PRODUTO").toString();
    DBEdit3->SetEnabled(true);
}

// F3 is answered here: the key is taken, so that the form does not click the field's lookup
// button a second time.
void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) {
        Key = 0;
        B_Produto->Click();
    } else if (Key == ui::VK_RETURN && Codigo_Produto->Text().trimmed().isEmpty()) {
        // Enter in an empty code field means that no further item is wanted, so it presses the
        // exit button. KeyPreview is dropped first, and from then on the form no longer sees keys
        // ahead of its controls.
        KeyPreview = false;
        B_Sair->Click();
    }
}

// Besides leaving the field, B_ProdutoClick and TrocaTabelaPreco call this directly. The checks
// run first, then the fields that depend on the product, and the price last. A refusal ends either
// in EAbort, which also stops the caller, or in a plain return, after which the caller goes on.
// With an empty code the whole product block is skipped, but the commission, the campaign panel
// and the dispatch form are still brought up to date.
void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit(ui::TObject*) {
    Q_Disponibilidade.Close();
    // The code comes from the item's field, while the tests for an empty code look at the edit's
    // text. The copy is taken here because the refusals below clear the field.
    const QString codigo = CampoItem("CODIGO_PRODUTO").toString();
    if (!Codigo_Produto->Text().trimmed().isEmpty()) {
        New_produto = codigo;
        // The product must be in the item's price table.
        {
            // The table is the one held in vSequencialTabelaPreco, which TrocaTabelaPreco changes.
            // The lookup in B_ProdutoClick passes the same four criteria, so keep both parameter
            // lists in step.
            auto q = Abre(kSqlProdutoNaTabela, {{"SEQUENCIAL_TABELA_PRECO", vSequencialTabelaPreco},
                                                {"CODIGO_PRODUTO", Texto(codigo)},
                                                {"TIPO_PRECO", CampoCabecalho("TIPO_PRECO")},
                                                {"SEQUENCIAL_CONDICAO_PAGAMENTO", CampoCabecalho("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                                {"NOTA_DEVOLUCAO", CampoCabecalho("NOTA_DEVOLUCAO")}});
            if (q->IsEmpty()) {
                // Code and name are cleared together so that the item does not keep a name without
                // its code. Focus goes back before the message, and EAbort then ends the exit
                // without a second error box.
                SetCampoItem("CODIGO_PRODUTO", base::Variant());
                SetCampoItem("NOME", base::Variant());
                if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
                Mostra(kMsgProdutoForaDaTabela);
                throw base::EAbort();
            }
        }
        auto produto = Abre(kSqlProduto, {{"CODIGO_PRODUTO", Texto(codigo)}});
        // When the product query has no row, this gives a null value instead of reading a field,
        // so the assignments below then clear their targets.
        auto campoProduto = [&](const char* nome) {
            return produto->IsEmpty() ? base::Variant() : produto->FieldByName(QString::fromLatin1(nome))->Value();
        };
        // Defaults of a new product on a new item.
        if (Inserindo() && New_produto != Old_produto && CampoCabecalho("NOTA_DEVOLUCAO").isNull()) {
            // These defaults are for an insert with a changed code and no return note in the
            // header. On an existing item, or when the user only passes through the field, the
            // values already entered stay.
            const TModoEmbarque modo = ModoEmbarquePadrao(
                campoProduto("TIPO_MATERIAL").toString(), SimplificadoManual(), ExportacaoIndiretaVisivel(),
                campoProduto("FORMA_EXPEDICAO_PADRAO").toString());
            if (modo.travaRadio) AdrockDBRadioGroup2->SetEnabled(false);
            SetCampoItem("MODO_EMBARQUE", modo.modo);
            SetCampoItem("DESC_UNIDADE_PRODUTO", campoProduto("DESC_UNIDADE_PRODUTO"));
            // This type steers later arithmetic: with "P" CalculaPrecoUnitario takes the quantity
            // itself as the weight, and Valor_Total sets porQuilos.
            SetCampoItem("TIPO_UNIDADE_MEDIDA", campoProduto("TIPO_UNIDADE_EXPEDICAO"));
            SetCampoItem("CODIGO_UNIDADE_MEDIDA", campoProduto("CODIGO_UNIDADE_MEDIDA"));
        }
        // The product's line must be released to the representative.
        auto linha = Abre(kSqlLinhaRepresentante,
                          {{"CODIGO_PRODUTO", Texto(codigo)}, {"CODIGO_REPRESENTANTE", CampoCabecalho("CODIGO_REPRESENTANTE")}});
        // Unlike the price table check, this one returns normally. Commission, campaign and price
        // are skipped, but a caller such as TrocaTabelaPreco carries on with its next step.
        if (linha->IsEmpty()) {
            Mostra(kMsgLinhaNaoLiberada);
            SetCampoItem("CODIGO_PRODUTO", base::Variant());
            Codigo_Produto->Reset();
            if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
            return;
        }
        // The slaughter destination is kept only for classification "CCO"; for another one, or an
        // empty one, its id and description are cleared together. MostraDestinoAbate comes after
        // that, so it works on the new values.
        if (codigo != Old_produto) {
            SetCampoItem("PERMITE_CARREGAR_PRODUCAO_DIA", campoProduto("PERMITE_CARREGAR_PRODUCAO_DIA"));
            if (campoProduto("TIPO_CLASSIFICACAO").toString() != QStringLiteral("CCO")) {
                SetCampoItem("ID_DESTINO_ABATE", base::Variant());
                SetCampoItem("DESCRICAO_DESTINO_ABATE", base::Variant());
            }
            MostraDestinoAbate();
        }
        SetCampoItem("NOME", RetornaCampo(QStringLiteral("TORQA_VEN.PRODUTO"), QStringLiteral("Descricao"),
                                          QStringLiteral("Codigo_Produto"), QString(), Texto(codigo)));
        // A blocked material stops here.
        Q_Verifica.Close();
        Q_Verifica.ParamByName(QStringLiteral("CODIGO_MATERIAL"))->SetValue(campoProduto("CODIGO_MATERIAL"));
        Q_Verifica.Open();
        // Only type "B" stops the item; no row or another type lets it pass. EAbort comes before
        // the price is worked out, so a blocked material gets no new unit price here.
        if (!Q_Verifica.IsEmpty() && Q_Verifica.FieldByName("TIPO")->AsString() == QStringLiteral("B")) {
            ui::Application()->MessageBox(kTxtMaterialBloqueado, kTituloMaterialBloqueado,
                                          ui::MB_OK | ui::MB_ICONWARNING);
            if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
            throw base::EAbort();
        }
        // linha has a row at this point, because the empty case returned above. A discount of zero
        // in it greys and disables DBEdit5; another value opens the field.
        const bool desconto = linha->FieldByName("DESCONTO")->AsFloat() != 0;
        DBEdit5->SetEnabled(desconto);
        DBEdit5->SetColor(desconto ? ui::clWindow : ui::clSilver);
        Q_Linha.Close();
        Q_Linha.ParamByName(QStringLiteral("CODIGO_PRODUTO"))->SetValue(Texto(codigo));
        Q_Linha.Open();
        // The line is shared with the order detail form when there is one, and 0 stands for no
        // line found. CalculaPrecoUnitario writes the same member again from the product record.
        if (detalhe_) detalhe_->sequencial_linha = Q_Linha.IsEmpty() ? 0 : Q_Linha.Fields(0)->AsFloat();
        base::Variant unidade;
        if (!CampoItem("CODIGO_PRODUTO").isNull()) {
            unidade = campoProduto("CODIGO_UNIDADE_MEDIDA");
            // CalculaPrecoUnitario sends sequencial_produto to the price query, so it has to be
            // set before the price step below. Otherwise the new code would be priced with the
            // previous product's sequence.
            sequencial_produto = campoProduto("SEQUENCIAL_PRODUTO").toFloat();
            if (!produto->IsEmpty()) AbreDisponibilidade();
        }
        // The unit price.
        TEntradaRepreco r;
        // The state of item, header and order list is gathered into r, and ReprecoNaSaidaProduto
        // decides from it alone whether the unit price is replaced. lista may be null, and the
        // negotiated quantity option then counts as off.
        const TF_DigitacaoPedido* lista = Lista();
        r.qtdeNegociadaPorItem = lista && lista->vQtdeNegociadaPorItem;
        r.inserindo = Inserindo();
        r.alterando = Alterando();
        r.alteraPreco = AlteraPreco;
        r.condicaoDescontoAcrescer = CampoCabecalho("CONDICAO_DESCONTO_ACRESCER").toFloat() == 1;
        r.valorUnitarioNulo = CampoItem("VALOR_UNITARIO").isNull();
        r.produtoMudou = codigo != Old_produto;
        // This repeats the unit given among the defaults, but without asking whether the product
        // changed or a return note exists. With vExigeInfQtdeAuxiliar at 1, a new item thus takes
        // the product's unit at each exit that gets this far.
        if (r.inserindo && detalhe_ && detalhe_->vExigeInfQtdeAuxiliar == 1) SetCampoItem("CODIGO_UNIDADE_MEDIDA", unidade);
        if (ReprecoNaSaidaProduto(r)) SetCampoItem("VALOR_UNITARIO", CalculaPrecoUnitario(codigo));
    }
    Comissao();
    if (!Codigo_Produto->Text().trimmed().isEmpty()) Estoque_Vendas(Codigo_Produto->Text().toDouble());
    // The customer's own code of the product, as used before.
    if (detalhe_ && detalhe_->vExigeInfPedidoCompraXML == 1 && !Codigo_Produto->Text().trimmed().isEmpty() &&
        edtCodigoProdutoCliente->Text().trimmed().isEmpty()) {
        // The query runs only while the customer's code is still empty, so a code typed by the
        // user is not overwritten. Without an earlier one the field stays as it is.
        Q_CodigoProdutoClienteAnterior.Close();
        Q_CodigoProdutoClienteAnterior.ParamByName(QStringLiteral("CODIGO_PRODUTO"))->SetValue(Texto(codigo));
        Q_CodigoProdutoClienteAnterior.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(CampoCabecalho("CODIGO_CLIENTE"));
        Q_CodigoProdutoClienteAnterior.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(CampoCabecalho("CODIGO_EMPRESA"));
        Q_CodigoProdutoClienteAnterior.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(CampoCabecalho("SEQUENCIAL_PEDIDO"));
        Q_CodigoProdutoClienteAnterior.Open();
        if (!Q_CodigoProdutoClienteAnterior.IsEmpty())
            SetCampoItem("CODIGO_PRODUTO_CLIENTE", Q_CodigoProdutoClienteAnterior.Fields(0)->Value());
    }
    // FIFO campaign.
    if (CampoItem("CODIGO_PRODUTO").isNull()) {
        // The item's field is tested here, not the edit's text, so the panel also goes away when
        // the code was cleared by a change of price table.
        PnlItemPedidoCampanhaFIFO->Hide();
    } else {
        auto c = Abre(kSqlCampanhaDisponivel,
                      {{"CODIGO_EMPRESA", CampoCabecalho("CODIGO_EMPRESA")},
                       {"DATA_EMISSAO", CampoCabecalho("DATA_EMISSAO")},
                       {"CODIGO_ENTIDADE_REPRESENTANTE", CampoCabecalho("CODIGO_ENTIDADE_REPRESENTANTE")},
                       {"NUMERO_TABELA", CampoCabecalho("NUMERO_TABELA")},
                       {"CODIGO_PRODUTO", Texto(codigo)}});
        if (!c->IsEmpty()) {
            PnlItemPedidoCampanhaFIFO->Show();
            if (edtI_CamanhaFIFO->CanFocus()) edtI_CamanhaFIFO->SetFocus();
        } else {
            PnlItemPedidoCampanhaFIFO->Hide();
            // A campaign left over from another product is removed, because CalculaPrecoUnitario
            // passes this field to the price query and a later calculation would still use it.
            if (CampoItem("ID_CAMPANHA_FIFO").toFloat() != 0) SetCampoItem("ID_CAMPANHA_FIFO", base::Variant());
        }
    }
    HabilitaFormaExpedicao();
    // Pending messages, such as repaints and focus changes, are handled before returning. Other
    // handlers of the form can therefore run inside this call, so nothing that relies on unchanged
    // state should follow it.
    ui::Application()->ProcessMessages();
}

void TF_DigitacaoPedidoDetalheProduto::B_ProdutoClick(ui::TObject*) {
    // The F3 handler reaches this through Click, so the disabled state is tested here as well.
    if (!B_Produto->Enabled()) return;
    // Focus goes to the code field first, so that its enter handler can note the current code in
    // Old_produto. If that happened after the chosen code was stored, the exit would see no change
    // and skip the new product's defaults.
    if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
    const base::Variant codigo =
        Pesquisa(kSqlPesquisaProduto,
                 {{QStringLiteral("CODIGO_REPRESENTANTE"), CampoCabecalho("CODIGO_REPRESENTANTE")},
                  {QStringLiteral("SEQUENCIAL_TABELA_PRECO"), Numero(vSequencialTabelaPreco)},
                  {QStringLiteral("TIPO_PRECO"), CampoCabecalho("TIPO_PRECO")},
                  {QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), CampoCabecalho("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                  {QStringLiteral("NOTA_DEVOLUCAO"), CampoCabecalho("NOTA_DEVOLUCAO")}},
                 2, 1, 1, pgWordSearch);
    // A null result means nothing was chosen, and the item stays as it was. A chosen code goes
    // through the same exit routine as a typed one and so meets the same checks.
    if (codigo.isNull()) return;
    SetCampoItem("CODIGO_PRODUTO", codigo.toString());
    Codigo_ProdutoExit(Codigo_Produto);
}

// ------------------------------------------------------------------ price table

void TF_DigitacaoPedidoDetalheProduto::AbreTabelasPreco() {
    // The statement wraps the text of TabelasPrecoDoItem as a subquery and filters it by the
    // header's unit variation. The query is closed first because its text is about to change, and
    // the combo is refreshed last, once the new rows are open.
    Q_TabelaPreco.Close();
    const bool porUnidade = CampoCabecalho("VARIACAO_UNIDADE_VENDIDA").toFloat() == 1;
    QString sql = QStringLiteral("SELECT TMP.* FROM (") + TabelasPrecoDoItem() +
                  QStringLiteral(") TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA");
    // This second filter, and the parameter it brings, exist only when the header's variation is
    // 1. The same test therefore guards the binding further down.
    if (porUnidade) sql += QStringLiteral(" AND TMP.TIPO_QTDE_NEGOCIADA = :TIPO_QTDE_NEGOCIADA");
    Q_TabelaPreco.SQL.SetText(sql);
    // The parameters come from the SQL text, so they are bound after SetText: first those of the
    // inner statement, then those added by the outer filter.
    LigaParametrosTabelasPreco();
    Q_TabelaPreco.ParamByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA"))->SetValue(CampoCabecalho("VARIACAO_UNIDADE_VENDIDA"));
    if (porUnidade)
        Q_TabelaPreco.ParamByName(QStringLiteral("TIPO_QTDE_NEGOCIADA"))->SetValue(CampoCabecalho("TIPO_QTDE_NEGOCIADA"));
    Q_TabelaPreco.Open();
    cmbTabelaPreco->RefreshList();
}

void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoCloseUp(ui::TObject*) { TrocaTabelaPreco(true); }

void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoExit(ui::TObject*) { TrocaTabelaPreco(false); }

// Both closing the list and leaving the combo end here. The first call stores the chosen table, so
// the one that follows finds the same value and returns at once. For example, with table 7 stored
// and 9 chosen, closing the list does the work and the exit then sees 9 equal to 9.
void TF_DigitacaoPedidoDetalheProduto::TrocaTabelaPreco(bool fechando) {
    const base::Variant escolhida = cmbTabelaPreco->KeyValue();
    if (escolhida.isNull() || escolhida.toFloat() == vSequencialTabelaPreco) return;
    // validaTabelaPrecoItem reads the table number from the query's current row, so the cursor has
    // to be moved to the chosen table before that call.
    Q_TabelaPreco.Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), escolhida);
    vSequencialTabelaPreco = escolhida.toFloat();
    // The product was checked against the previous table and may not be in the new one, so it has
    // to be entered again.
    SetCampoItem("CODIGO_PRODUTO", base::Variant());
    SetCampoItem("NOME", base::Variant());
    // After the list closes, the product exit runs on the cleared code so that what hangs on the
    // product, such as the campaign panel, follows. Leaving the combo skips this.
    if (fechando) Codigo_ProdutoExit(Codigo_Produto);
    validaTabelaPrecoItem(cmbTabelaPreco);
}

// The answer is true or an EAbort, so callers get no false to test for. The table must accept the
// payment condition, must not be blocked, and must belong to the customer or representative,
// checked in that order; the first failure shows its message and ends the check.
bool TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem(ui::TObject*) {
    // The combo's row; without the combo (one table per order), the item's own table.
    base::Variant numero;
    if (Q_TabelaPreco.Active() && !Q_TabelaPreco.IsEmpty()) {
        numero = Q_TabelaPreco.FieldByName("NUMERO_TABELA")->Value();
    } else {
        const base::Variant tabela = CampoItem("SEQUENCIAL_TABELA_PRECO");
        if (!tabela.isNull())
            numero = RetornaCampo(QStringLiteral("TORQA_VEN.TABELA_PRECO"), QStringLiteral("NUMERO_TABELA"),
                                  QStringLiteral("SEQUENCIAL_TABELA_PRECO"), QString(), tabela);
        // This last resort covers an item without a table as well as one whose table gives no
        // number.
        if (numero.isNull()) numero = CampoCabecalho("NUMERO_TABELA");
    }
    auto recusa = [](const TMensagem& m) {
        Mostra(m);
        throw base::EAbort();
    };
    if (Abre(kSqlTabelaCondicao, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", CampoCabecalho("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                  {"NUMERO_TABELA", numero}})
            ->IsEmpty())
        recusa(kMsgCondicaoForaDaTabela);
    {
        auto q = Abre(kSqlTabelaBloqueada, {{"NUMERO_TABELA", numero}});
        // Only situation "B" refuses the table; if the query has no row, this check lets it pass.
        if (!q->IsEmpty() && q->FieldByName("SITUACAO")->AsString() == QStringLiteral("B")) recusa(kMsgTabelaBloqueada);
    }
    const TF_DigitacaoPedido* lista = Lista();
    // The parameter stays null when the list, its open parameter row or the column is not there,
    // and goes to the query as null. The FindField result is tested because it is null for an
    // unknown column.
    base::Variant descentralizada;
    if (lista && lista->Q_Parametros.Active() && !lista->Q_Parametros.IsEmpty())
        if (db::TField* f = lista->Q_Parametros.FindField("TABELA_PRECO_DESCENTRALIZADA")) descentralizada = f->Value();
    if (Abre(kSqlTabelaDoClienteOuRepresentante, {{"NUMERO_TABELA", numero},
                                                  {"CODIGO_REPRESENTANTE", CampoCabecalho("CODIGO_REPRESENTANTE")},
                                                  {"DESCENTRALIZADA", descentralizada},
                                                  {"CODIGO_EMPRESA", CampoCabecalho("CODIGO_EMPRESA")},
                                                  {"CODIGO_CLIENTE", CampoCabecalho("CODIGO_CLIENTE")}})
            ->IsEmpty())
        recusa(kMsgTabelaNaoPertence);
    return true;
}

// ------------------------------------------------------------------ unit price and total

double TF_DigitacaoPedidoDetalheProduto::ArredondaCasas(int Casas, double Valor) {
    // The namespace is needed here: inside the class the bare name means this method, which would
    // call itself without end.
    return produto::ArredondaCasas(Casas, Valor);
}

// The caller stores the returned price; this method does not write VALOR_UNITARIO. It does change
// shared state, namely the price label, v_preco_tabela and the order detail's line, so a call made
// only to look at a price still alters what is shown.
double TF_DigitacaoPedidoDetalheProduto::CalculaPrecoUnitario(const QString& CodigoProduto) {
    lb_descricao_preco->SetCaption(QString());
    // The negated test catches zero and negative averages and also a value that is not a number,
    // which a plain <= 0 would let through.
    if (!(vMedia > 0)) CalculaMedia();
    const double fator = FatorMedia(vMedia);
    // The item's own product line, never a line left over from another product.
    const double linha = RetornaCampo(QStringLiteral("TORQA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_LINHA"),
                                      QStringLiteral("CODIGO_PRODUTO"), QString(), Texto(CodigoProduto))
                             .toFloat();
    if (detalhe_) detalhe_->sequencial_linha = linha;
    const TF_DigitacaoPedido* lista = Lista();
    double peso = 0, prevista = 0;
    // The price query gets either a planned quantity or a weight, and the other stays 0. With the
    // product mix option on, the larger of item total and header counts: 120 in the items against
    // 100 planned gives a quantity of 120 and a weight of 0.
    if (lista && lista->vExibirQtdeNegociadaMixProduto) {
        const double itens = CampoItem("TOTAL_QUANTIDADE_ITEM").toFloat();
        const double cabecalho = CampoCabecalho("QUANTIDADE_PREVISTA").toFloat();
        prevista = itens > cabecalho ? itens : cabecalho;
    } else {
        const double quantidade = CampoItem("QUANTIDADE").toFloat();
        peso = CampoItem("TIPO_UNIDADE_MEDIDA").toString() == QStringLiteral("P") ? quantidade
                                                                                   : ProdutoExato(quantidade, fator);
    }
    // Without the order detail form the editor uses its own query. Both must offer the parameter
    // names bound below.
    db::TQuery& ppl = detalhe_ ? detalhe_->Q_PPL_TABELA_PRECO : Q_PrecoItem;
    ppl.Close();
    auto p = [&ppl](const char* nome, const base::Variant& v) {
        ppl.ParamByName(QString::fromLatin1(nome))->SetValue(v);
    };
    p("SEQ_TABELA_PRECO", Numero(vSequencialTabelaPreco));
    p("SEQ_PRODUTO", Numero(sequencial_produto));
    // The company chosen in the order list goes before the one in the header, which serves only
    // when there is no list.
    p("CODIGO_EMPRESA", lista ? Numero(lista->EmpresaEscolhida()) : CampoCabecalho("CODIGO_EMPRESA"));
    p("CODIGO_CLIENTE", CampoCabecalho("CODIGO_CLIENTE"));
    p("SEQ_CONDICAO_PAGAMENTO", CampoCabecalho("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    p("DATA", CampoCabecalho("DATA_EMISSAO"));
    p("SEQUENCIAL_LINHA", Numero(linha));
    p("SEQUENCIAL_REGIAO_VENDA", CampoCabecalho("SEQUENCIAL_REGIAO_VENDA"));
    p("CODIGO_REPRESENTANTE", CampoCabecalho("CODIGO_REPRESENTANTE"));
    p("SEQ_ESPECIE_COBRANCA", CampoCabecalho("ID_ESPECIE_COBRANCA"));
    p("ID_SECAO_COMERCIAL", CampoCabecalho("ID_SECAO_COMERCIAL"));
    p("PESO", Numero(peso));
    p("QUANTIDADE_PREVISTA", Numero(prevista));
    p("SEQUENCIAL_ITEM_PEDIDO", CampoItem("SEQUENCIAL_ITEM_PEDIDO"));
    p("ID_CAMPANHA_FIFO", CampoItem("ID_CAMPANHA_FIFO"));
    ppl.Open();
    // Each price is rounded to four decimals before the rule compares them. No row, or a column
    // the query does not return, counts as 0.
    auto preco = [this, &ppl](const char* nome) {
        db::TField* f = ppl.IsEmpty() ? nullptr : ppl.FindField(nome);
        return f ? ArredondaCasas(4, f->AsFloat()) : 0.0;
    };
    // The values are passed by position, so their order must match the fields of the structure
    // that PrecoUnitario takes.
    const TPrecoUnitario r =
        PrecoUnitario({preco("PRECO_MINIMO"), preco("PRECO_TABELA"), preco("PRECO_LIBERADO"), preco("PRECO_PROMOCAO"),
                       preco("PRECO_ACORDO")});
    v_preco_tabela = r.precoTabela;
    lb_descricao_preco->SetCaption(r.rotulo);
    return r.preco;
}

// A null setting, or no order detail form, gives false. detalhe_ is tested before vIndiceDolar is
// read from it, so that order must stay. Valor_Total and Truncar both hand the answer on to their
// rounding rules.
bool TF_DigitacaoPedidoDetalheProduto::MoedaEstrangeira() const {
    const base::Variant pais = RetornaConfigTorqa(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    const base::Variant moeda = RetornaConfigTorqa(QStringLiteral("MOEDA_ESTRANGEIRA1"));
    return !pais.isNull() && pais.toFloat() == 5860 && !moeda.isNull() && detalhe_ &&
           moeda.toFloat() == detalhe_->vIndiceDolar;
}

void TF_DigitacaoPedidoDetalheProduto::Valor_Total() {
    // The average is worked out before xPeso and the item's fields are collected, so whatever it
    // updates goes into this total.
    CalculaMedia();
    TEntradaTotal e;
    e.unitario = CampoItem("VALOR_UNITARIO").toFloat();
    e.quantidade = CampoItem("QUANTIDADE").toFloat();
    e.xPeso = xPeso;
    // porQuilos follows the type of unit and unidadeKg the unit code. They come from different
    // fields and can disagree, so both go to the rule.
    e.porQuilos = CampoItem("TIPO_UNIDADE_MEDIDA").toString() == QStringLiteral("P");
    e.unidadeKg = CampoItem("CODIGO_UNIDADE_MEDIDA").toString() == QStringLiteral("KG");
    e.desconto = CampoItem("DESCONTO").toFloat();
    e.semArredondar = MoedaEstrangeira();
    PoeItemEmEdicao();
    SetCampoItem("VALOR_TOTAL", ValorTotalItem(e));
}

double TF_DigitacaoPedidoDetalheProduto::Truncar(double Valor) { return produto::Truncar(Valor, MoedaEstrangeira()); }

double TF_DigitacaoPedidoDetalheProduto::Trunca(double vr) { return produto::Trunca(vr); }

// The number is formatted without decimals before the lookup, so 123.0 searches for "123". A code
// that is not found gives 0.
double TF_DigitacaoPedidoDetalheProduto::RetornaSequencialProduto(double ACod) {
    auto q = Abre(kSqlSequencialProduto, {{"CODIGO_PRODUTO", Texto(base::FormatFloat(QStringLiteral("0"), ACod))}});
    return q->IsEmpty() ? 0 : q->Fields(0)->AsFloat();
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit(ui::TObject*) {
    Valor_Total();
    // The item is finished from here only when no later field is shown. If the discount or the
    // commission is visible, their own exits carry on, and origin "BO" stops after the total.
    if (Origem() == QStringLiteral("BO") || DBEdit5->Visible() || DBEdit1->Visible()) return;
    // Price and quantity must both be positive. With the export tab visible the item is not
    // finished here either, so its data can still be entered.
    if (!(CampoItem("VALOR_UNITARIO").toFloat() > 0 && CampoItem("QUANTIDADE").toFloat() > 0) ||
        tabExportacao->TabVisible())
        return;
    if (!Codigo_Produto->Enabled()) Codigo_Produto->SetEnabled(B_Produto->Enabled());
    // An existing item is saved, while a new one goes on to the next item.
    if (Alterando())
        B_GravaClick(B_Grava);
    else
        AvancaNovoItem(true);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit5Exit(ui::TObject*) {
    Valor_Total();
    // The commission field, when shown, comes after the discount and takes over the step to the
    // next item.
    if (!DBEdit1->Visible() && CampoItem("VALOR_UNITARIO").toFloat() > 0) {
        if (!Codigo_Produto->Enabled()) Codigo_Produto->SetEnabled(true);
        AvancaNovoItem(true);
    }
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit5KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key == ui::VK_RETURN) AvancaNovoItem(true);
}

// The commission is the last field in the chain, so there is no later one to test for before
// moving on.
void TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit(ui::TObject*) {
    Valor_Total();
    if (!Codigo_Produto->Enabled()) Codigo_Produto->SetEnabled(true);
    AvancaNovoItem(true);
}

// ------------------------------------------------------------------ commission

void TF_DigitacaoPedidoDetalheProduto::AbreComissao() {
    Q_Comissao.Close();
    Q_Comissao.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(CampoCabecalho("SEQUENCIAL_PEDIDO"));
    Q_Comissao.Open();
}

void TF_DigitacaoPedidoDetalheProduto::MostraComissao() {
    const bool desconto = DBEdit5->Visible();
    // With the discount field shown, the commission sits one row of 25 pixels lower, at 199
    // instead of 174. The labels keep 4 pixels below the edit's top in both cases.
    DBEdit1->SetTop(desconto ? 199 : 174);
    Label9->SetTop(desconto ? 203 : 178);
    Label12->SetTop(desconto ? 203 : 178);
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, DBEdit1, Label12}) w->show();
}

// The commission is proposed and shown only if the order's row allows changing it per item and the
// user may see it; otherwise the method ends without touching the item. It can also end in EAbort,
// which stops the product exit that called it.
void TF_DigitacaoPedidoDetalheProduto::Comissao() {
    AbreComissao();
    if (Q_Comissao.IsEmpty() || Q_Comissao.FieldByName("ALTERA_COMISSAO_ITEM_PEDIDO")->AsInteger() != 1 ||
        permiteVisualizarComissao_ != 1)
        return;
    auto q = Abre(kSqlComissaoProduto, {{"SEQUENCIAL_PEDIDO", CampoCabecalho("SEQUENCIAL_PEDIDO")},
                                        {"SEQUENCIAL_TABELA_PRECO", CampoItem("SEQUENCIAL_TABELA_PRECO")},
                                        {"CODIGO_PRODUTO", Texto(CampoItem("CODIGO_PRODUTO").toString())}});
    base::Variant valor = q->IsEmpty() ? base::Variant() : q->Fields(0)->Value();
    // An absent commission is refused only when the order does not use its own commission, has a
    // commission type, and that type's composition is not "R". In the other cases it counts as 0.
    if (valor.isNull() && Q_Comissao.FieldByName("UTILIZA_COMISSAO_PEDIDO")->AsInteger() == 0 &&
        !Q_Comissao.FieldByName("ID_TIPO_COMISSAO")->IsNull() &&
        Q_Comissao.FieldByName("COMPOSICAO")->AsString() != QStringLiteral("R")) {
        Mostra(kMsgTipoComissao);
        throw base::EAbort();
    }
    const double v = valor.isNull() ? 0 : valor.toFloat();
    PoeItemEmEdicao();
    // An item being changed keeps the commission it already has; only a new item or a null value
    // receives the product's.
    if (Inserindo() || CampoItem("COMISSAO").isNull()) SetCampoItem("COMISSAO", v);
    // The reference is the product's commission, not the value kept in the item.
    // ValidaPermissaoUsuario measures the user's change against it.
    OldComissao = v;
    MostraComissao();
}

// A refused change shows its message and returns false without throwing, so the caller has to stop
// by itself. The direction allowed depends on the user's two commission settings and on
// OldComissao.
bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double Value) {
    switch (PermissaoComissao(permiteVisualizarComissao_, modoAlteracaoComissao_, Value, OldComissao)) {
        case TPermissaoComissao::NaoReduz:
            Mostra(kMsgNaoReduzComissao);
            return false;
        case TPermissaoComissao::NaoAumenta:
            Mostra(kMsgNaoAumentaComissao);
            return false;
        case TPermissaoComissao::Permitida:
            break;
    }
    return true;
}
