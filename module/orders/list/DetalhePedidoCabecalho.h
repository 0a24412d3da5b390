#pragma once
// What the order list's header validation (MainTableBeforePost) and the registry check of the
// remittance customer read from and do to the open order detail, and nothing more. The order
// detail implements it; tests use a stand-in. The list finds the open detail through
// TF_DigitacaoPedido::DetalheCabecalho (by default the global F_DigitacaoPedidoDetalhe, when
// it implements this interface); without one the validation stops with a clear error.
#include "platform/base/Variant.h"

#include <QString>

class IDetalhePedidoCabecalho {
public:
    virtual ~IDetalhePedidoCabecalho() = default;

    // --- values of the detail
    // Maximum promotional, special and financial discount of the order; 0: no maximum.
    virtual double promocional_ate() const = 0;
    virtual double especial_ate() const = 0;
    virtual double financeiro_ate() const = 0;
    // Non-zero when the payment species come from the customer's list.
    virtual int especie_pagamento_cliente() const = 0;
    virtual bool modifica_item() const = 0;
    virtual void SetCategoria_OK(bool ok) = 0;

    // --- states of its controls
    virtual bool NumeroReservadoVisivel() const = 0;  // pnlNumeroReservado visible
    virtual bool TabelaPrecoHabilitada() const = 0;   // B_TabelaPreco enabled
    // SEQUENCIAL_LOCAL_ENTREGA of Q_LocalEntrega when DBLookupComboBox2 has a key value, else
    // Null.
    virtual base::Variant LocalEntregaEscolhido() const = 0;
    virtual bool ExportacaoVisivel() const = 0;     // Tab_Exp visible
    virtual bool TemItens() const = 0;              // Q_Item_Pedido holds items
    virtual bool NotaDevolucaoVisivel() const = 0;  // pnlNotaDevolucao visible

    // --- focus moves after a refusal (each ignores a control that cannot take the focus)
    enum class TFoco {
        Categoria,         // DBEdit3
        EquipeVenda,       // dbEquipeVenda
        Representante,     // DBEdit1, else PageControl1
        EspeciePagamento,  // DBEdit11 enabled, coloured clWindow and focused
        PortoOrigem,       // PageControl1 on its sixth page (index 5), then DBEdit14
        NotaDevolucao,     // DBNotaDevolucao
        DataEntrega,       // CheckBox1 checked, then AdrockDBDateTimeEdit1
    };
    virtual void Foca(TFoco foco) = 0;

    // --- the registry situation
    // txtSituacaoConsultaSefaz shows `texto`; btnHabilitaPedido is enabled exactly when
    // `habilitaPedido`.
    virtual void MostraSituacaoSefaz(const QString& texto, bool habilitaPedido) = 0;
    // tabRemessaContaOrdemPanelSituacaoSEFAZ ("NEGATIVADO - INATIVO NA SEFAZ") shown or hidden.
    virtual void MostraRemessaNegativada(bool visivel) = 0;

    // --- the detail's rules
    virtual bool UltrapassouLimiteCredito(double valorPendente, bool atualizaItem) = 0;
    virtual bool UltrapassouLimitePedido(double valorPendente) = 0;
    virtual bool ativaConsultaSEFAZ(double categoriaPedido) = 0;
};
