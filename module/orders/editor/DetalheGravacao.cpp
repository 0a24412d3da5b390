// Saving the order detail: the save button, "new", the minimum order value of the payment
// species, the customer's purchase-order number and the header-complete step.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

using namespace detalhe;

void TF_DigitacaoPedidoDetalhe::GravaCabecalho() {
    Grava();
    PoeEmEdicao();
    if (Q_Observacoes && Q_Observacoes->State() == db::TDataSetState::dsBrowse && !Q_Observacoes->IsEmpty())
        Q_Observacoes->Edit();
}

void TF_DigitacaoPedidoDetalhe::B_GravaClick(ui::TObject*) {
    if (Q_ItemDistribuicaoRede.State() == db::TDataSetState::dsEdit) Q_ItemDistribuicaoRede.Post();
    GravandoPedido = true;
    try {
        ValidaPedidoMinimo();
        ValidaPedidoCliente();
        ValidaFecharAutomatico();
        if (Campo("FECHADO").toFloat() != 1 && Campo("SEQUENCIAL_ROMANEIO").isNull() &&
            Mostra(kMsgFecharPedido) == ui::mrYes)
            ExecutaFechamento();
        ExecutaOnExit();
        if (CabecalhoEmEdicao()) Grava();
        Close();
    } catch (...) {
        GravandoPedido = false;
        throw;
    }
    GravandoPedido = false;
}

void TF_DigitacaoPedidoDetalhe::B_NovoClick(ui::TObject* Sender) {
    for (ui::TControl* c : {static_cast<ui::TControl*>(DBEdit1), static_cast<ui::TControl*>(b_representante),
                            static_cast<ui::TControl*>(DBEdit4), static_cast<ui::TControl*>(B_Cliente)})
        c->SetEnabled(true);
    GravandoPedido = true;
    try {
        ValidaPedidoMinimo();
        ValidaPedidoCliente();
        if (TF_DigitacaoPedido* l = Lista()) l->altera = false;
        ui::TControl* foco = vFiltro_digitacao_pedido == QStringLiteral("R") ? static_cast<ui::TControl*>(DBEdit1)
                                                                              : static_cast<ui::TControl*>(dbEquipeVenda);
        if (foco->CanFocus()) foco->SetFocus();
        realiza_consulta = Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty() ? 0 : 1;
        AtualizaQtdeNegociadaMix();
        ValidaFecharAutomatico();
        if (Campo("FECHADO").toFloat() != 1 && Campo("SEQUENCIAL_ROMANEIO").isNull() &&
            Mostra(kMsgFecharPedido) == ui::mrYes)
            ExecutaFechamento();
        ExecutaOnExit();
        if (CabecalhoEmEdicao()) Grava();
        Novo();
        if (OnShow) OnShow(Sender);
    } catch (...) {
        GravandoPedido = false;
        throw;
    }
    realiza_consulta = 1;
    GravandoPedido = false;
    if (TF_DigitacaoPedido* l = Lista()) {
        l->novo = true;
        l->altera = false;
    }
    vExecutouAtualizacaoLimiteCredCliente = false;
}

void TF_DigitacaoPedidoDetalhe::ValidaPedidoMinimo() {
    qtd_item_expedido = 0;
    exibeMensagem = true;
    if (especie_pagamento_cliente != 0) return;
    const base::Variant pedido = Campo("SEQUENCIAL_PEDIDO");
    {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlItensExpedidosSemQuantidade);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(pedido);
        q->Open();
        qtd_item_expedido = int(q->FieldByName("QTD_ITEM_EXPEDIDO")->AsInteger());
    }
    auto especie = NovaQuery();
    especie->SQL.SetText(kSqlEspecieRepresentante);
    especie->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetValue(Campo("ID_ESPECIE_COBRANCA"));
    especie->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE"))->SetValue(Campo("CODIGO_REPRESENTANTE"));
    especie->Open();

    TEntradaMinimo e;
    e.especiePagamentoCliente = especie_pagamento_cliente;
    e.qtdItemExpedido = qtd_item_expedido;
    e.temLinhaEspecie = !especie->IsEmpty();
    e.temItens = Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty();
    e.total = e.temItens ? Q_Item_Pedido.FieldByName("VALOR_TOTAL_GERAL_PEDIDO")->AsFloat() : 0;
    e.minimo = e.temLinhaEspecie ? especie->FieldByName("PEDIDO_MINIMO")->AsFloat() : 0;
    e.gravandoOuFechando = GravandoPedido || FechandoPedido;
    const TResultadoMinimo r = AvaliaPedidoMinimo(e);
    if (r == TResultadoMinimo::NaoAvaliado) return;
    if (r == TResultadoMinimo::Abaixo) {
        const QString minimo = base::FormatFloat(QStringLiteral("##,###,##0.00"), e.minimo);
        const QString especieTxt = Campo("ID_ESPECIE_COBRANCA").isNull() ? QString() : Campo("ID_ESPECIE_COBRANCA").toString();
        if (!sair) {
            Mostra(kMsgMinimoAbaixo, minimo, especieTxt);
            GravandoPedido = permiteFechar = FechandoPedido = false;
            throw base::EAbort();
        }
        if (Mostra(kMsgMinimoAbaixoSaindo, minimo, especieTxt) == ui::mrOk) {
            GravandoPedido = sair = permiteFechar = FechandoPedido = false;
            throw base::EAbort();
        }
        Q_ExcluirPedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(pedido);
        Q_ExcluirPedido.ExecSQL();
        permiteFechar = true;
        FechandoPedido = false;
        // The items are gone; the close does not ask to save what was typed around them.
        exibeMensagem = false;
        return;
    }
    if (CabecalhoEmEdicao() && !sair) {
        GravaCabecalho();
        exibeMensagem = false;  // saved: nothing left for the save question
    }
    permiteFechar = true;
}

bool TF_DigitacaoPedidoDetalhe::ValidaPedidoCliente() {
    TF_DigitacaoPedidoDetalhe* d = F_DigitacaoPedidoDetalhe ? F_DigitacaoPedidoDetalhe : this;
    if (d->vExigeInfPedidoCompraXML != 1 || !d->Q_Item_Pedido.Active() || d->Q_Item_Pedido.IsEmpty()) return true;
    if (d->DBEdit12->Focused()) d->SelectNext(d->DBEdit12);
    const QString pedidoCliente = Campo("PEDIDO_CLIENTE").isNull() ? QString() : Campo("PEDIDO_CLIENTE").toString().trimmed();
    if (!pedidoCliente.isEmpty() && pedidoCliente != QStringLiteral("S/N")) {
        sair = true;
        permiteFechar = true;
        return true;
    }
    Mostra(kMsgPedidoClienteObrigatorio);
    GravandoPedido = sair = permiteFechar = false;
    throw base::EAbort();
}

void TF_DigitacaoPedidoDetalhe::CabecalhoCompleto() {
    TFlagsCabecalho f;
    f.Agente_OK = Agente_OK;
    f.Cliente_OK = Cliente_OK;
    f.Categoria_OK = Categoria_OK;
    f.DataEntrega_OK = DataEntrega_OK;
    f.TabelaPreco_OK = TabelaPreco_OK;
    f.CondicaoPagamento_OK = CondicaoPagamento_OK;
    f.EspeciePagamento_OK = EspeciePagamento_OK;
    f.NotaDevolucao_Ok = NotaDevolucao_Ok;
    f.QuantidadePrevista_OK = QuantidadePrevista_OK;
    if (!detalhe::CabecalhoCompleto(MainTable && MainTable->State() == db::TDataSetState::dsInsert, f)) return;
    B_Adiciona->Click();
    if (Origem() == QStringLiteral("BO")) {
        gbAdicionaItensBO->Show();
        PopupMenu5->Items(7)->SetVisible(true);
        PopupMenu5->Items(8)->SetVisible(true);
        HabilitaControles(gbAdicionaItensBO, Campo("SITUACAO_PED").toString() != QStringLiteral("Faturado"));
    }
}
