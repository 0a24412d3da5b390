// The order detail's re-invoicing of a returned-goods report (origin "BO"): including the
// report's products still to re-invoice to the order's client, and replacing a composed product
// by its components. The report comes from the holders in Refaturamento.h.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/CortesMensagens.h"
#include "module/orders/editor/ItensRegras.h"
#include "module/orders/editor/Refaturamento.h"
#include "module/orders/editor/RefaturamentoSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/Application.h"

using namespace cortes;
using namespace refaturamento;

namespace {

// Uses Message() when the exception is one of the platform's own, and otherwise reads what() as
// UTF-8 so that accented text survives.
QString Mensagem(const std::exception& e) {
    if (auto* b = dynamic_cast<const base::Exception*>(&e)) return b->Message();
    return QString::fromUtf8(e.what());
}

// Runs a one-parameter lookup for a product and returns its PERMITE_CARREGAR_PRODUCAO_DIA. The
// statement passed in must take SEQUENCIAL_PRODUTO and return that column; a product without a row
// gives 0. Report products and components each pass a statement of their own.
double Flag(const QString& sql, double produto) {
    auto q = NovaQuery();
    q->SQL.SetText(sql);
    q->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(produto);
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName("PERMITE_CARREGAR_PRODUCAO_DIA")->AsFloat();
}

}  // namespace

// Must run before either click handler, since those only bind values and open: the SQL texts, the
// procedure's parameters and the post events are all set up here.
void TF_DigitacaoPedidoDetalhe::CriaControlesRefaturamento() {
    B_AdicionaItens = new ui::TButton(gbAdicionaItensBO, QStringLiteral("B_AdicionaItens"),
                                      QStringLiteral("Inclui Produto do Boletim de Ocorrência"));
    B_AdicionaItens->SetBounds(8, 4, 260, 22);
    b_Composicao = new ui::TButton(gbAdicionaItensBO, QStringLiteral("b_Composicao"), QStringLiteral("Inclui Produto Composição"));
    b_Composicao->SetBounds(274, 4, 200, 22);
    // the same action under the names the re-invoicing uses
    btnAdicionaItensBO->Hide();
    // Menu entries are reached by position, so the popup needs at least nine of them. An entry
    // inserted before these two would shift the captions and handlers onto other commands.
    PopupMenu5->Items(7)->SetCaption(QStringLiteral("Incluir Produto do Boletim Ocorrência"));
    PopupMenu5->Items(8)->SetCaption(QStringLiteral("Incluir Produto Composição"));
    B_AdicionaItens->OnClick = [this](ui::TObject* s) { B_AdicionaItensClick(s); };
    b_Composicao->OnClick = [this](ui::TObject* s) { b_ComposicaoClick(s); };
    PopupMenu5->Items(7)->OnClick = [this](ui::TObject* s) { B_AdicionaItensClick(s); };
    PopupMenu5->Items(8)->OnClick = [this](ui::TObject* s) { b_ComposicaoClick(s); };

    Q_boletim_ocorrencia_dev_item.DatabaseName = kDataBase;
    Q_boletim_ocorrencia_dev_item.SQL.SetText(kSqlBoletimItens);
    Q_boletim_ocorrencia_dev_item.CachedUpdates = true;
    spQuantidadeRefaturar.StoredProcName = kProcQuantidadeRefaturar;
    db::TParams& p = spQuantidadeRefaturar.Params();
    // The names must match the ones B_AdicionaItensClick uses, letter for letter: it fills these
    // four before each call and reads the three outputs below afterwards.
    for (const char* n : {"p_id_boletim_ocorrencia", "p_sequencial_produto", "p_sequencial_pedido_refatura", "p_cliente_destino"})
        p.CreateParam(db::TFieldType::ftFloat, QString::fromLatin1(n), db::TParamType::ptInput);
    for (const char* n : {"p_quantidade_refaturar", "p_peso_refaturar", "p_qtde_peso_bruto_refatura"})
        p.CreateParam(db::TFieldType::ftFloat, QString::fromLatin1(n), db::TParamType::ptOutput);
    Q_IncluirItemRefaturamento.DatabaseName = kDataBase;
    Q_IncluirItemRefaturamento.SQL.SetText(kSqlItensRefaturamento);
    // A posted row stays in the cache until the AfterPost handler applies it through
    // UpdQ_Item_Refaturado. Only an insert statement is supplied here, as the include only appends
    // rows.
    Q_IncluirItemRefaturamento.CachedUpdates = true;
    UpdQ_Item_Refaturado.InsertSQL.SetText(kSqlInsereItemRefaturado);
    Q_IncluirItemRefaturamento.UpdateObject = &UpdQ_Item_Refaturado;
    Q_IncluirItemRefaturamento.BeforePost = [this](db::TDataSet* d) { Q_IncluirItemRefaturamentoBeforePost(d); };
    Q_IncluirItemRefaturamento.AfterPost = [this](db::TDataSet* d) { Q_IncluirItemRefaturamentoAfterPost(d); };
    Q_Composicao.DatabaseName = kDataBase;
    Q_Composicao.SQL.SetText(kSqlComposicao);
}

// Tests a pending value against the client's limits and returns true once one is exceeded, having
// already told the user. The credit limit is tested first for every type; then type "D" is held to
// the day limit and any other type to the order limit. The first hit ends the test, so at most one
// of these warnings appears.
bool TF_DigitacaoPedidoDetalhe::LimiteExcedido(double ValorPendente) {
    Q_Credito_Cliente.Close();
    const QString tipo = ReabreClienteCortes();
    // Returns true in every case, so that a single return statement both warns and reports the
    // excess.
    auto avisa = [](const QString& texto) {
        ui::Application()->MessageBox(texto, kCaptionAdvertencia, ui::MB_OK | ui::MB_ICONWARNING);
        return true;
    };
    if (UltrapassouLimiteCredito(ValorPendente, true)) return avisa(kTxtLimiteCredito);
    if (tipo != QStringLiteral("D")) {
        if (UltrapassouLimitePedido(ValorPendente)) return avisa(kTxtLimitePedido);
    } else if (UltrapassouLimiteDia(ValorPendente)) {
        return avisa(kTxtLimiteDia);
    }
    return false;
}

// ------------------------------------------------------------------ including the report's products

void TF_DigitacaoPedidoDetalhe::B_AdicionaItensClick(ui::TObject*) {
    // The popup entry calls this same handler, so the button's enabled state guards both ways in.
    if (!B_AdicionaItens->isEnabled()) return;
    if (!F_BoletimOcorrencia || !F_BoletimOcorrenciaDetalhe) {
        Mostra(kMsgSemBoletim);
        return;
    }
    const double boletim = F_BoletimOcorrencia->IdBoletim();
    // The items need a stored order to belong to, so a header still being edited is saved and
    // linked to the report first. With no edit pending, the save and the linking are both skipped.
    if (CabecalhoEmEdicao()) {
        const double pedidoAntes = Campo("SEQUENCIAL_PEDIDO").toFloat();
        // an order that already had stored items is never removed by an undo
        const bool tinhaItens = QuantidadeItensPedido(pedidoAntes) > 0;
        // a save refused by the database goes to the error dialog
        GravaCabecalho();
        // Read again after the save: the linking, the undo and the placement query must use the
        // key the header holds now, not the one from before.
        const double pedido = Campo("SEQUENCIAL_PEDIDO").toFloat();
        F_BoletimOcorrenciaDetalhe->Pedido = &Cabecalho();
        try {
            VinculaPedidoRomaneioBoletim(*F_BoletimOcorrenciaDetalhe, pedido, boletim);
        } catch (const base::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // Only an order that had no items before this click is undone. The message appears in
            // both cases, and no product is included.
            if (!tinhaItens) DesfazPedidoRefaturado(*F_BoletimOcorrenciaDetalhe, pedido);
            Mostra(kMsgNaoIncluiuPedido, Mensagem(e));
            return;
        }
        // the header in memory takes the placement, so that a later save of it keeps it
        auto q = NovaQuery();
        q->SQL.SetText(kSqlPedidoColocado);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
        q->Open();
        PoeEmEdicao();
        // A column the header lacks is skipped, and an empty result leaves the header's values as
        // they were.
        for (const char* c : {"ORDEM_CARREGAMENTO", "SEQUENCIAL_ROMANEIO"})
            if (db::TField* f = Cabecalho().FindField(c); f && !q->IsEmpty()) f->SetValue(q->FieldByName(c)->Value());
    }
    // "B" stops the inclusion, "N" needs the user's consent, and any other value passes straight
    // through.
    const QString sintegra = Campo("SITUACAO_SINTEGRA").toString();
    if (sintegra == QStringLiteral("B")) {
        Mostra(kMsgSintegraBloqueado);
        throw base::EAbort();
    }
    if (sintegra == QStringLiteral("N")) {
        if (ui::Application()->MessageBox(kTxtSintegraNaoConsultado, QString(), ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
            throw base::EAbort();
        // The consent is recorded as "F" in the header in memory, so another click does not ask
        // again while the header keeps it. It reaches the database only with a later save of the
        // header.
        PoeEmEdicao();
        Cabecalho().FieldByName("SITUACAO_SINTEGRA")->SetAsString(QStringLiteral("F"));
    }
    const double pedido = Campo("SEQUENCIAL_PEDIDO").toFloat();
    bool recusado = false;
    // Tested a second time because the save and the linking above may have changed the button's
    // state. If it is now disabled, only the item list is reloaded.
    if (B_AdicionaItens->isEnabled()) {
        db::TQuery& b = Q_boletim_ocorrencia_dev_item;
        b.Close();
        b.ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->SetAsFloat(boletim);
        b.ParamByName(QStringLiteral("CLIENTE_REFATURAMENTO"))->SetValue(Campo("CODIGO_CLIENTE"));
        b.Open();
        for (b.First(); !b.Eof(); b.Next()) {
            const double produto = b.FieldByName("SEQUENCIAL_PRODUTO")->AsFloat();
            const double flag = Flag(kSqlPermiteCarregarProducaoDia, produto);
            {
                // A product the lookup already finds in this order is passed over, so a repeated
                // click adds only what is still absent. The parameter named "1" takes the product.
                auto q = NovaQuery();
                q->SQL.SetText(kSqlItemDoProduto);
                q->ParamByName(QStringLiteral("1"))->SetAsFloat(produto);
                q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
                q->Open();
                if (!q->IsEmpty()) continue;
            }
            spQuantidadeRefaturar.ParamByName(QStringLiteral("p_id_boletim_ocorrencia"))->SetAsFloat(boletim);
            spQuantidadeRefaturar.ParamByName(QStringLiteral("p_sequencial_produto"))->SetAsFloat(produto);
            spQuantidadeRefaturar.ParamByName(QStringLiteral("p_sequencial_pedido_refatura"))->SetAsFloat(0);
            spQuantidadeRefaturar.ParamByName(QStringLiteral("p_cliente_destino"))
                ->SetValue(b.FieldByName("CLIENTE_DESTINO_REFATURAMENTO")->Value());
            spQuantidadeRefaturar.ExecProc();
            TRestante r;
            r.quantidade = spQuantidadeRefaturar.ParamByName(QStringLiteral("p_quantidade_refaturar"))->Value().toFloat();
            r.peso = spQuantidadeRefaturar.ParamByName(QStringLiteral("p_peso_refaturar"))->Value().toFloat();
            r.pesoBruto = spQuantidadeRefaturar.ParamByName(QStringLiteral("p_qtde_peso_bruto_refatura"))->Value().toFloat();
            // Nothing left to re-invoice means no row. The test stands before the sequence call,
            // so skipped products use up no item key.
            if (!HaRestante(r)) continue;
            const double chave = ProximoSequencial(QStringLiteral("TORQA_VEN.SQ_ITEM_PEDIDO"));
            db::TQuery& n = Q_IncluirItemRefaturamento;
            if (!n.Active()) {
                n.ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
                n.Open();
            }
            try {
                // A row still in insert state is reused instead of appending a second one.
                if (n.State() != db::TDataSetState::dsInsert) n.Append();
                TLinhaBoletim l;
                l.tipoUnidade = b.FieldByName("TIPO_UNIDADE_MEDIDA")->AsString();
                l.modoEmbarque = b.FieldByName("MODO_EMBARQUE")->AsString();
                l.rastreabilidade = int(b.FieldByName("RASTREABILIDADE_REFATURAMENTO")->AsInteger());
                l.quantidadeFaturamento = b.FieldByName("QUANTIDADE_FATURAMENTO")->Value();
                l.unidadeBO = b.FieldByName("CODIGO_UNIDADE_MEDIDA_BO")->AsString();
                l.quantidadeBO = b.FieldByName("QUANTIDADE_BO")->AsFloat();
                l.pesoBO = b.FieldByName("PESO_BO")->AsFloat();
                const TNovoItemRefaturado novo = NovoItemRefaturado(l, r);
                auto campo = [&n](const char* c) { return n.FieldByName(c); };
                campo("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(chave);
                campo("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
                campo("SEQUENCIAL_PRODUTO")->SetAsFloat(produto);
                // QUANTIDADE and VALOR_UNITARIO must be set before Post, because the BeforePost
                // handler multiplies them to get the value it tests against the limits.
                campo("QUANTIDADE")->SetAsFloat(novo.quantidade);
                campo("QUANTIDADE_PESO_BRUTO")->SetAsFloat(novo.pesoBruto);
                campo("VALOR_UNITARIO")->SetValue(b.FieldByName("VALOR_UNITARIO")->Value());
                campo("VALOR_UNITARIO_TABELA")->SetValue(b.FieldByName("VALOR_UNITARIO_TABELA")->Value());
                campo("TIPO_UNIDADE_MEDIDA")->SetAsString(l.tipoUnidade);
                campo("PERMITE_CARREGAR_PRODUCAO_DIA")->SetAsFloat(flag);
                campo("MODO_EMBARQUE")->SetAsString(novo.modoEmbarque);
                campo("TRAVA_QTDE_ITEM_REFATURADO")->SetAsInteger(novo.trava);
                campo("QUANTIDADE_EXPEDIDO")->SetAsFloat(novo.quantidadeExpedido);
                campo("QUANTIDADE_PESO")->SetAsFloat(novo.quantidadePeso);
                campo("UNIDADE_MEDIDA_FATURAMENTO")->SetValue(b.FieldByName("UNIDADE_MEDIDA_FATURAMENTO")->Value());
                campo("VALOR_UNITARIO_FATURAMENTO")->SetValue(b.FieldByName("VALOR_UNITARIO_FATURAMENTO")->Value());
                campo("SEQUENCIAL_PRODUTO_FATURAMENTO")->SetValue(b.FieldByName("SEQUENCIAL_PRODUTO_FATURAMENTO")->Value());
                campo("QUANTIDADE_FATURAMENTO")->SetValue(novo.quantidadeFaturamento);
                // Post runs the whole chain: BeforePost tests the limits, AfterPost writes the row
                // and raises the total. An exception from either one lands in the handlers below.
                n.Post();
            } catch (const base::EAbort&) {
                // a limit stopped the row: its message was shown
                if (n.State() == db::TDataSetState::dsInsert) n.Cancel();
                AbreItens();
                // Ends the loop at the first row over a limit. Rows included earlier stay, since
                // each was committed on its own. recusado remains false here, unlike in the branch
                // below.
                break;
            } catch (const std::exception& e) {
                if (n.State() == db::TDataSetState::dsInsert) n.Cancel();
                recusado = true;
                Mostra(kMsgItemRefaturadoRecusado, Mensagem(e));
                AbreItens();
                break;
            }
        }
        // without traceability the re-invoiced order counts as shipped
        b.First();
        if (!recusado && !b.IsEmpty() && b.FieldByName("RASTREABILIDADE_REFATURAMENTO")->AsFloat() == 0) {
            auto q = NovaQuery();
            q->SQL.SetText(kSqlPedidoExpedido);
            q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
            q->ExecSQL();
        }
    }
    AbreItens();
}

// Works out the row's value, for example 10 units at 3.50 give 35, and refuses the post with
// EAbort when that would exceed a limit. Rows worth zero or less skip the limit test.
void TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoBeforePost(db::TDataSet* DataSet) {
    const double pendente = detalhe::ArredondaValor(2, DataSet->FieldByName("QUANTIDADE")->AsFloat() *
                                                           DataSet->FieldByName("VALOR_UNITARIO")->AsFloat());
    // Cleared before the test, so that a refused row leaves no amount behind for the total.
    valorPendenteRefaturamento_ = 0;
    if (DataSet->State() == db::TDataSetState::dsInsert && pendente > 0 && LimiteExcedido(pendente)) throw base::EAbort();
    // The AfterPost handler changes VALOR_TOTAL, so the header has to be in edit state by then.
    if (Cabecalho().State() == db::TDataSetState::dsBrowse) PoeEmEdicao();
    valorPendenteRefaturamento_ = pendente;
}

// Each included item is written at once, outside the save of the order; the header's total
// goes up only once the row is written.
void TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoAfterPost(db::TDataSet*) {
    db::TQuery& n = Q_IncluirItemRefaturamento;
    if (!n.UpdatesPending()) return;
    try {
        // The cache is marked as applied only after the database commit. If the write fails, the
        // scope is left without Commit.
        db::TransactionScope escopo(*NovaQuery()->Database());
        n.ApplyUpdates();
        escopo.Commit();
        n.CommitUpdates();
    } catch (...) {
        // Drops the failed row from the cache so that the next post does not send it again; the
        // rethrow lets the click handler show the reason and stop.
        n.CancelUpdates();
        throw;
    }
    // Changes the header in memory only: a total of 100 and a row worth 35 give 135, stored when
    // the header is next saved.
    db::TField* total = Cabecalho().FieldByName("VALOR_TOTAL");
    total->SetAsFloat(total->AsFloat() + valorPendenteRefaturamento_);
}

// ------------------------------------------------------------------ composed products

void TF_DigitacaoPedidoDetalhe::b_ComposicaoClick(ui::TObject*) {
    // Needs a current item that is already posted, because the delete below goes by its key.
    if (!b_Composicao->isEnabled() || !Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty() ||
        Q_Item_Pedido.State() == db::TDataSetState::dsInsert)
        return;
    if (CabecalhoEmEdicao()) {
        GravaCabecalho();
        // The report's holder is optional here, unlike in B_AdicionaItensClick: an order can be
        // broken into components without one.
        if (F_BoletimOcorrenciaDetalhe) F_BoletimOcorrenciaDetalhe->Pedido = &Cabecalho();
    }
    const double item = Q_Item_Pedido.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
    Q_Composicao.Close();
    Q_Composicao.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetValue(Q_Item_Pedido.FieldByName("SEQUENCIAL_PRODUTO")->Value());
    Q_Composicao.Open();
    // Leaves before anything is deleted, so a product without components stays in the order.
    if (Q_Composicao.IsEmpty()) {
        Mostra(kMsgSemComposicao);
        throw base::EAbort();
    }
    // the unit type of the report's current row; without the report's list, the composed item's
    QString tipo;
    if (Q_boletim_ocorrencia_dev_item.Active() && !Q_boletim_ocorrencia_dev_item.IsEmpty()) {
        tipo = Q_boletim_ocorrencia_dev_item.FieldByName("TIPO_UNIDADE_MEDIDA")->AsString();
    } else {
        auto q = NovaQuery();
        // Has to be read before the transaction below deletes the item it comes from. If no row is
        // found, the type stays empty.
        q->SQL.SetText(kSqlTipoUnidadeItem);
        q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetAsFloat(item);
        q->Open();
        if (!q->IsEmpty()) tipo = q->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString();
    }
    const double pedido = Campo("SEQUENCIAL_PEDIDO").toFloat();
    {
        auto q = NovaQuery();
        // The delete and all the inserts share one transaction, so a failure halfway does not
        // commit an order with the composed item gone and only some of its components in place.
        db::TransactionScope escopo(*q->Database());
        q->SQL.SetText(kSqlExcluiItemComposto);
        q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetAsFloat(item);
        q->ExecSQL();
        for (Q_Composicao.First(); !Q_Composicao.Eof(); Q_Composicao.Next()) {
            const double componente = Q_Composicao.FieldByName("SEQUENCIAL_PRODUTO_FILHO")->AsFloat();
            const double flag = Flag(kSqlPermiteCarregarComponente, componente);
            // The same query object ran the delete, so its text is replaced before the parameters
            // are bound. Order, product, unit type and flag are bound here; no quantity or price
            // is.
            q->SQL.SetText(kSqlInsereComponente);
            q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
            q->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(componente);
            q->ParamByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->SetAsString(tipo);
            q->ParamByName(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"))->SetAsFloat(flag);
            q->ExecSQL();
        }
        escopo.Commit();
    }
    // Reloads the list once the transaction is over, so that it shows the components in place of
    // the deleted item.
    AbreItens();
}
