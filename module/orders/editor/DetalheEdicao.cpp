// Which controls the order's state allows, its situation and colour, the transfer lock, the
// store-chain predicates, and the rights re-applied after the whole screen was unlocked.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DBGrid.h"

using namespace detalhe;

namespace {
// A null field reads as empty text, so comparing it with a literal such as "FATURADO" is simply
// false and needs no separate null test.
QString Texto(const base::Variant& v) { return v.isNull() ? QString() : v.toString(); }
void Cor(ui::TControl* c, bool habilitado) { c->SetColor(habilitado ? ui::clWindow : ui::clMenu); }
// Runs a statement with a single bound parameter and only asks whether a row came back. The
// predicates below share it, and each passes the parameter name exactly as its own statement
// spells it.
bool Existe(const QString& sql, const char* parametro, const base::Variant& valor) {
    auto q = NovaQuery();
    q->SQL.SetText(sql);
    q->ParamByName(QString::fromLatin1(parametro))->SetValue(valor);
    q->Open();
    return !q->IsEmpty();
}
}  // namespace

// Rereads the order's situation from the database and copies it into the header only while
// CabecalhoEmEdicao() holds. Colour and controls are refreshed last because both decide on the
// fields written here.
void TF_DigitacaoPedidoDetalhe::atualizaSituacao() {
    Q_BuscaSituacao.Close();
    Q_BuscaSituacao.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(Campo("SEQUENCIAL_PEDIDO"));
    Q_BuscaSituacao.Open();
    if (CabecalhoEmEdicao()) {
        const bool tem = !Q_BuscaSituacao.IsEmpty();
        // Without a row both fields become null, so a situation left over from an earlier read
        // does not survive.
        MainTable->FieldByName("SITUACAO_PED")->SetValue(tem ? Q_BuscaSituacao.FieldByName("SITUACAO_PED")->Value() : base::Variant());
        MainTable->FieldByName("CONDICAO_PEDIDO")
            ->SetValue(tem ? Q_BuscaSituacao.FieldByName("CONDICAO_PEDIDO")->Value() : base::Variant());
    }
    atualizaCorSituacaoPedido();
    HabilitaCamposPedido();
}

void TF_DigitacaoPedidoDetalhe::atualizaCorSituacaoPedido() {
    // CorSituacao may give no colour for a situation; the box then keeps the one it has.
    if (const std::optional<ui::TColor> cor = CorSituacao(Texto(Campo("SITUACAO_PED")))) txtSituacaoPedido->SetColor(*cor);
}

void TF_DigitacaoPedidoDetalhe::TravaTela() {
    // This covers the whole form, the exit button included, so BloqueiaPedidoTransferencia and the
    // failure path of HabilitaCamposPedido enable B_Sair again right afterwards.
    HabilitaControles(this, false);
}

// Runs straight after HabilitaControles(this, true), which opens controls without regard to
// rights. The order of the blocks matters: a supervisor gets b_representante enabled by the first
// one, yet on a saved order the second disables it again.
void TF_DigitacaoPedidoDetalhe::ReaplicaDireitos() {
    const QString condicao = Texto(Campo("CONDICAO_PEDIDO"));
    // A null condition becomes empty text and so counts as open, unless PEDIDO_REFATURADO is 1.
    const bool aberto = condicao != QStringLiteral("FATURADO") && condicao != QStringLiteral("CANCELADO") &&
                        Campo("PEDIDO_REFATURADO").toFloat() != 1;
    // A representative who types his own orders changes the agent only as supervisor or manager.
    if (vRepresentanteDigitando && vFiltro_digitacao_pedido == QStringLiteral("E") && aberto) {
        const bool sg = vTipoRepresentante == QStringLiteral("S") || vTipoRepresentante == QStringLiteral("G");
        DBEdit1->SetReadOnly(!sg);
        Cor(DBEdit1, sg);
        b_representante->SetEnabled(sg);
    }
    // The representative and the client of a saved order stay as they are.
    if (modoAlteracao_) {
        for (ui::TControl* c : {static_cast<ui::TControl*>(DBEdit1), static_cast<ui::TControl*>(b_representante),
                                static_cast<ui::TControl*>(DBEdit4), static_cast<ui::TControl*>(B_Cliente)})
            c->SetEnabled(false);
        // Disabling does not go through Cor here, so the grey background is set by hand to match
        // the locked state.
        DBEdit1->SetColor(ui::clMenu);
        DBEdit4->SetColor(ui::clMenu);
    }
    B_SolicitaCredito->SetEnabled(solicitarCredito_);
    // Only the exact value "N" enables the button; a null field becomes empty text and disables
    // it.
    btnHabilitaPedido->SetEnabled(Texto(Campo("SITUACAO_SINTEGRA")) == QStringLiteral("N"));
    // A user without update rights keeps the read-only tool bar.
    if (NO_Update) {
        for (ui::TControl* c : {static_cast<ui::TControl*>(B_Novo), static_cast<ui::TControl*>(B_Grava),
                                static_cast<ui::TControl*>(B_FecharPedido)})
            c->SetEnabled(false);
        Novo1->SetEnabled(false);
        Grava1->SetEnabled(false);
    }
}

// Collects the order's facts in a TEstadoPedido, lets DecideEditabilidade decide and then applies
// the answer. The lock or unlock of the whole form comes first, because it would overwrite the
// single controls set after it. An empty optional in the answer leaves its control as it stands.
void TF_DigitacaoPedidoDetalhe::HabilitaCamposPedido() {
    try {
        const QString origem = Origem();
        TEstadoPedido e;
        e.origem = origem;
        e.fechado = Campo("FECHADO").toFloat() == 1;
        e.condicao = Texto(Campo("CONDICAO_PEDIDO"));
        e.refaturado = Campo("PEDIDO_REFATURADO").toFloat() == 1;
        e.derivado = !Campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull();
        e.distribuicaoRede = Campo("DISTRIBUICAO_REDE").toFloat() == 1;
        e.transferencia = v_gerado_automatico_ordem_transferencia;
        e.inserindo = MainTable && MainTable->State() == db::TDataSetState::dsInsert;
        // A closed item query counts as an order without items, and testing Active first keeps
        // IsEmpty off a closed query.
        e.semItens = !Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty();
        e.clienteAberto = Q_Cliente.Active();
        // The client belongs to a chain when its row carries a CGC_MATRIZ. The tests run left to
        // right, so the field is read only from an open query with a row.
        e.clienteRede = Q_Cliente.Active() && !Q_Cliente.IsEmpty() && !Q_Cliente.FieldByName("CGC_MATRIZ")->AsString().isEmpty();
        // The denied invoice costs a query, so it is looked up only when the other facts already
        // make the order not editable. It has to be filled in before the decision below.
        if (!PedidoEditavel(e)) e.notaDenegada = Existe(kSqlNotaDenegada, "sequencial_pedido", Campo("SEQUENCIAL_PEDIDO"));
        const TEditabilidade r = DecideEditabilidade(e);

        if (r.tela == TTrava::Trava) TravaTela();
        if (r.tela == TTrava::Destrava) {
            HabilitaControles(this, true);
            ReaplicaDireitos();
        }
        if (r.captionFechar) B_FecharPedido->SetCaption(*r.captionFechar);
        if (r.sairHabilitado) B_Sair->SetEnabled(true);
        if (r.situacaoPagamentoHabilitado) btnSituacaoPagamento->SetEnabled(true);
        if (r.gradeItensHabilitada) cxGridItens->SetEnabled(true);
        // Orders of other origins get only the lock, the caption and the exit, payment and grid
        // buttons above; the finer rules below are for CA and BO.
        if (origem != QStringLiteral("CA") && origem != QStringLiteral("BO")) return;

        // Three outcomes are possible: true enables, false disables, and empty keeps what the lock
        // step left.
        if (r.fecharHabilitado) B_FecharPedido->SetEnabled(*r.fecharHabilitado);
        if (r.exibeMensagem) exibeMensagem = *r.exibeMensagem;
        // The memo and the save button are opened together, so that a remark typed on an otherwise
        // locked order can be stored.
        if (r.observacaoPedidoEGrava) {
            DBMemo5->SetEnabled(true);
            DBMemo5->SetReadOnly(false);
            B_Grava->SetEnabled(true);
        }
        if (r.distribuicaoHabilitada) ckbDistribuicaoRede->SetEnabled(*r.distribuicaoHabilitada);
        if (r.colunasDistribuicaoEditaveis) ColunasLojaEditaveis(*r.colunasDistribuicaoEditaveis);
        if (r.secaoHabilitada) {
            DBEdit9->SetEnabled(*r.secaoHabilitada);
            b_secao->SetEnabled(*r.secaoHabilitada);
            Cor(DBEdit9, *r.secaoHabilitada);
        }
        if (r.habilitaCondicaoPagamento) HabilitaCondicaoPagamento();
        if (r.tabelaPrecoHabilitada) {
            DBEdit5->SetEnabled(*r.tabelaPrecoHabilitada);
            B_TabelaPreco->SetEnabled(*r.tabelaPrecoHabilitada);
            Cor(DBEdit5, *r.tabelaPrecoHabilitada);
        }
        // The scroll handler is called by hand, as no record change happens here that would raise
        // it.
        if (r.executaAfterScroll) Q_Item_PedidoAfterScroll(&Q_Item_Pedido);

        EspeciePagamentoDoPedido();
        if (e.derivado && r.dataEntregaDerivado) {
            pnlDataEntrega->SetEnabled(true);
            CheckBox1->SetEnabled(true);
            // The box must mirror the date before the user reaches the edit:
            // AdrockDBDateTimeEdit1Enter clears DATA_ENTREGA when the box is unchecked.
            CheckBox1->SetChecked(!Campo("DATA_ENTREGA").isNull());
            AdrockDBDateTimeEdit1->SetEnabled(true);
        }
        // Comes last so that the remarks of a distributed order open even when the screen was
        // locked above.
        HabilitaObservacoesDistribuicao();
    } catch (...) {
        // A failure leaves the screen locked, never half unlocked; leaving stays possible.
        TravaTela();
        B_Sair->SetEnabled(true);
        throw;
    }
}

void TF_DigitacaoPedidoDetalhe::EspeciePagamentoDoPedido() {
    // With no payment kind on the order, or once it is closed, the controls and
    // especie_pagamento_cliente keep their present state.
    if (Campo("ID_ESPECIE_COBRANCA").isNull() || Campo("FECHADO").toFloat() != 0) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlEspeciesPermitidasCliente);
    q->ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->SetValue(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    q->ParamByName(QStringLiteral("CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
    q->Open();
    // Zero stands for a client and payment condition without a permitted kind, and goes into the
    // decision as such.
    especie_pagamento_cliente = q->IsEmpty() ? 0 : int(q->FieldByName("ESPECIE_COBRANCA")->AsInteger());
    const bool habilitada = EspecieHabilitada(especie_pagamento_cliente, !Campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull(),
                                              int(Parametro("busca_especie_cobranca_venda").toFloat()));
    DBEdit11->SetEnabled(habilitada);
    B_EspeciePagamento->SetEnabled(habilitada);
    Cor(DBEdit11, habilitada);
}

void TF_DigitacaoPedidoDetalhe::AtualizaQtdeNegociadaMix() {
    const TF_DigitacaoPedido* lista = Lista();
    const bool mostra = Campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull() && lista && lista->vExibirQtdeNegociadaMixProduto;
    gbQtdeNegociadaMixProduto->SetVisible(mostra);
    const bool fechado = Campo("FECHADO").toFloat() == 1;
    if (mostra) {
        // A planned quantity of 12 satisfies the check and 0 does not.
        QuantidadePrevista_OK = Campo("QUANTIDADE_PREVISTA").toFloat() > 0;
        btnCalcular->SetEnabled(!fechado && Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty());
        edtQuantidadePrevista->SetReadOnly(fechado);
        edtQuantidadePrevista->SetColor(fechado ? ui::clBtnFace : ui::clWindow);
    } else {
        // With the group hidden the user cannot enter a quantity, so the check counts as met.
        QuantidadePrevista_OK = true;
    }
    B_FecharPedido->SetCaption(fechado ? kTxtReabrir : kTxtFechar);
}

void TF_DigitacaoPedidoDetalhe::VerificaOrdemTransferencia(double SequencialPedido) {
    // The answer is kept in a member that BloqueiaPedidoTransferencia and HabilitaCamposPedido
    // read later, so this must run for the current order before either of them.
    v_gerado_automatico_ordem_transferencia =
        Existe(kSqlOrdemTransferencia, "sequencial_pedido", base::Variant::FromFloat(SequencialPedido));
}

void TF_DigitacaoPedidoDetalhe::BloqueiaPedidoTransferencia() {
    if (!v_gerado_automatico_ordem_transferencia) return;
    // The screen is locked before the message appears, and leaving is opened again at once.
    TravaTela();
    B_Sair->SetEnabled(true);
    Mostra(kMsgSomenteVisualizar);
}

bool TF_DigitacaoPedidoDetalhe::PossuiPedidosDistribuicao() {
    // Only an order without an origin of its own can be the head of a distribution; the others are
    // answered without a query.
    if (!Campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull() || Campo("DISTRIBUICAO_REDE").toFloat() != 1) return false;
    return Existe(kSqlPedidosDistribuicao, "SEQUENCIAL_PEDIDO", Campo("SEQUENCIAL_PEDIDO"));
}

bool TF_DigitacaoPedidoDetalhe::PedidoOriundoDistribuicao() {
    const base::Variant origem = Campo("SEQUENCIAL_PEDIDO_ORIGEM");
    if (origem.isNull()) return false;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlDistribuicaoOrigem);
    // The origin's key is bound, not this order's: with SEQUENCIAL_PEDIDO_ORIGEM 500, the result
    // is true when order 500 has DISTRIBUICAO_REDE equal to 1.
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(origem);
    q->Open();
    return !q->IsEmpty() && q->FieldByName("DISTRIBUICAO_REDE")->AsFloat() == 1;
}

void TF_DigitacaoPedidoDetalhe::HabilitaObservacoesDistribuicao() {
    if (!PedidoOriundoDistribuicao()) return;
    for (ui::TDBMemo* m : {DBMemo1, DBMemo2, DBMemo3, DBMemo5}) {
        // Both switches are needed, since an enabled memo that is still read-only takes no text.
        m->SetEnabled(true);
        m->SetReadOnly(false);
    }
}

bool TF_DigitacaoPedidoDetalhe::PermiteAlterarPedidoCliente() {
    // Applies to orders derived from another one; they stay changeable as long as
    // kSqlNotaAutorizada finds no row for their NOTA_SAIDA.
    if (Campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull()) return false;
    return !Existe(kSqlNotaAutorizada, "sequencial_nota", Campo("NOTA_SAIDA"));
}
