#pragma once
// The order detail's credit, limit, discount and freight rules over plain values: whether a
// value exceeds the client's credit, its limit per order or its limit per day, which discount
// controls the agreements show and what they write, and what a freight modality allows. No
// widgets and no database: the form reads its rows, asks these and applies the answer.
#include "platform/base/DateTime.h"

#include <QString>

#include <optional>

namespace detalhe {

// Money is compared in cents (two decimals, half away from zero).
long long CentavosCredito(double valor);

// ------------------------------------------------------------------ limits
// The order limit that applies: the client's own when positive; when it is exactly 0, the head
// office's when positive; otherwise 0 (no limit). A negative own limit means no limit.
double LimitePedidoAplicavel(double limitePedido, double limitePedidoRede);

// Credit: only a category that blocks by limit and a client held to its limits can exceed it,
// and a card payment ("CT") never does. Exceeded when the pending value is above the available
// credit: equal passes, one cent above does not.
struct TEntradaCredito {
    bool cartao = false;            // species of type "CT"
    bool categoriaBloqueia = false; // BLOQUEIO_POR_LIMITE = 1 of the order's category
    bool clienteBloqueado = false;  // bloqueio_limite_cliente = 1
    double disponivel = 0;          // valor_disponivel
    double valorPendente = 0;
};
bool UltrapassaCredito(const TEntradaCredito& e);

// Per order: exceeded when the applicable limit is positive and below the order's total plus
// the pending value. A card payment never exceeds it.
bool UltrapassaLimitePedido(bool cartao, double limitePedido, double limitePedidoRede, double totalPedido,
                            double valorPendente);

// Per day: exceeded when the applicable limit minus the day's other orders is below this
// order's total plus the pending value; the day's other orders already above the limit exceed
// it whatever this order adds.
bool UltrapassaLimiteDia(double limitePedido, double limitePedidoRede, double totalDia, double totalPedido,
                         double valorPendente);

// ------------------------------------------------------------------ discounts
// What the discount agreements and the client say for one order.
struct TEntradaDescontos {
    bool vazio = false;                  // the discount query returned no row
    int repPromocional = 0;              // the representative's desconto_promocional flag
    int repConcedido = 0;                // ... desconto_concedido (financial)
    int repEspecial = 0;                 // ... desconto_especial
    int clientePermiteEspecial = 0;      // the client's permitir_desconto_especial
    double valorPromocional = 0;         // the agreement's promotional discount
    double valorEspecial = 0;            // ... special
    double valorFinanceiro = 0;          // ... financial
    bool temSuframa = false;             // the client's SUFRAMA registration is filled
    std::optional<base::TDateTime> validadeSuframa;
    base::TDateTime emissao = 0;         // the order's DATA_EMISSAO
    double aliquotaSuframa = 0;
    bool faturado = false;               // SITUACAO 'F': no discount is written
};

// A control's state after the decision: std::nullopt leaves it as it is.
struct TEstadoControle {
    std::optional<bool> visivel;
    std::optional<bool> habilitado;
};

// One discount: its caption, edit and "%" label, the value written (none: nothing written).
struct TDesconto {
    TEstadoControle rotulo, edit, porcento;
    std::optional<double> valor;
};

struct TDescontos {
    bool abaVisivel = false;  // the "&Descontos" tab; false: nothing else is applied
    bool suframaValida = false;
    bool especialPermitido = false;
    TDesconto promocional, financeiro, especial;
    std::optional<bool> notaSuframa;  // Label34
};

// SUFRAMA is valid while the emission date is not after its expiry day; the special discount
// needs both the client's and the representative's permission.
TDescontos DecideDescontos(const TEntradaDescontos& e);

// ------------------------------------------------------------------ freight
// What choosing a freight modality does to "Cobrar Frete do Cliente": modalities 0 and 3 keep
// the box (enabled while the order is not closed); any other clears it and disables it.
struct TModalidadeFrete {
    bool limpaCobranca = false;        // uncheck, COBRAR_FRETE_VENDA := 0
    std::optional<bool> caixaHabilitada;
};
TModalidadeFrete DecideModalidadeFrete(int modalidade, bool fechado);

// The freight value edit for the box's value: charged and the order open, editable; not
// charged, read-only and a positive value goes back to 0 while the header is being edited.
struct TValorFrete {
    std::optional<bool> somenteLeitura;
    bool zeraValor = false;
};
TValorFrete DecideValorFrete(bool cobrarFrete, bool fechado, bool emEdicao, double valorFrete);

}  // namespace detalhe
