/*
 * Answers credit, discount and freight questions from its arguments alone, keeping no state
 * between calls. The credit and limit checks turn each amount into whole cents before comparing,
 * and both limit checks first pick the limit through LimitePedidoAplicavel. DecideDescontos sets
 * each discount from the permissions and then lets a positive agreement value override it.
 * Discount and freight answers use unset optionals for whatever the caller must leave alone.
 */
#include "module/orders/editor/CreditoRegras.h"

#include "platform/base/Rounding.h"

#include <cmath>

namespace detalhe {

// The final llround matters because 0.29 * 100 is slightly below 29 in binary, and truncation
// would lose a cent.
long long CentavosCredito(double valor) { return std::llround(base::RoundHalfAwayFromZero(valor, 2) * 100.0); }

double LimitePedidoAplicavel(double limitePedido, double limitePedidoRede) {
    if (limitePedido > 0) return limitePedido;
    // An own limit of 0 with 500 for the head office gives 500; an own limit of -1 gives 0,
    // whatever the head office has.
    if (limitePedido == 0 && limitePedidoRede > 0) return limitePedidoRede;
    return 0;
}

bool UltrapassaCredito(const TEntradaCredito& e) {
    if (e.cartao || !e.categoriaBloqueia || !e.clienteBloqueado) return false;
    return CentavosCredito(e.valorPendente) > CentavosCredito(e.disponivel);
}

bool UltrapassaLimitePedido(bool cartao, double limitePedido, double limitePedidoRede, double totalPedido,
                            double valorPendente) {
    if (cartao) return false;
    const double limite = LimitePedidoAplicavel(limitePedido, limitePedidoRede);
    // Tested in cents, so a limit of 0.004 counts as none.
    if (CentavosCredito(limite) <= 0) return false;
    return CentavosCredito(limite) < CentavosCredito(totalPedido) + CentavosCredito(valorPendente);
}

bool UltrapassaLimiteDia(double limitePedido, double limitePedidoRede, double totalDia, double totalPedido,
                         double valorPendente) {
    const double limite = LimitePedidoAplicavel(limitePedido, limitePedidoRede);
    if (CentavosCredito(limite) <= 0) return false;
    // The left side may go negative: a limit of 1000 with 1050 already ordered gives -50, which is
    // below even an order of 0.
    return CentavosCredito(limite) - CentavosCredito(totalDia) <
           CentavosCredito(totalPedido) + CentavosCredito(valorPendente);
}

TDescontos DecideDescontos(const TEntradaDescontos& e) {
    TDescontos d;
    // an empty query reads every number as 0 and every text as null
    const TEntradaDescontos z = e.vazio ? TEntradaDescontos{true, 0, 0, 0, 0, 0, 0, 0, false, std::nullopt,
                                                            e.emissao, 0, e.faturado}
                                        : e;
    d.suframaValida = z.temSuframa && z.validadeSuframa &&
                      std::floor(z.emissao) <= std::floor(*z.validadeSuframa);
    d.especialPermitido = z.clientePermiteEspecial == 1 && z.repEspecial == 1;
    d.abaVisivel = !(z.repPromocional != 1 && z.valorPromocional <= 0 && z.repConcedido != 1 &&
                     z.valorFinanceiro <= 0 && !d.suframaValida && !d.especialPermitido);
    if (!d.abaVisivel) return d;
    const auto grava = [&](TDesconto& desconto, double valor) {
        // For an invoiced order the value stays unset, while the control states are still decided.
        if (!z.faturado) desconto.valor = valor;
    };
    const auto mostra = [](TDesconto& desconto, bool visivel) {
        desconto.rotulo.visivel = visivel;
        desconto.edit.visivel = visivel;
        desconto.porcento.visivel = visivel;
    };
    const auto trava = [](TDesconto& desconto) {
        desconto.edit.visivel = true;
        desconto.edit.habilitado = false;
    };
    // promotional
    TDesconto& p = d.promocional;
    if (d.suframaValida) {
        p.rotulo.visivel = true;
        trava(p);
        d.notaSuframa = true;
        grava(p, z.aliquotaSuframa);
    } else if (z.repPromocional != 1) {
        mostra(p, false);
        grava(p, 0);
    } else {
        mostra(p, true);
        p.edit.habilitado = true;
    }
    // Runs after the SUFRAMA branch so that the agreement wins: a SUFRAMA rate of 7 and an
    // agreement of 5 write 5, with the note still on.
    if (z.valorPromocional > 0) {
        grava(p, z.valorPromocional);
        p.rotulo.visivel = true;
        p.porcento.visivel = true;
        trava(p);
    }
    // financial
    TDesconto& f = d.financeiro;
    if (z.repConcedido != 1) {
        mostra(f, false);
        grava(f, 0);
    } else {
        mostra(f, true);
    }
    // A positive agreement shows the discount, locked, even without the representative's
    // permission, replacing the 0 set above.
    if (z.valorFinanceiro > 0) {
        grava(f, z.valorFinanceiro);
        mostra(f, true);
        trava(f);
    }
    // special
    TDesconto& s = d.especial;
    if (!d.especialPermitido) {
        mostra(s, false);
        grava(s, 0);
    } else {
        mostra(s, true);
    }
    if (z.valorEspecial > 0) {
        grava(s, z.valorEspecial);
        mostra(s, true);
        trava(s);
    }
    return d;
}

TModalidadeFrete DecideModalidadeFrete(int modalidade, bool fechado) {
    TModalidadeFrete m;
    if (modalidade != 0 && modalidade != 3) {
        m.limpaCobranca = true;
        m.caixaHabilitada = false;
    } else if (!fechado) {
        // On a closed order the box state stays unset, but the branch above clears and disables it
        // even then.
        m.caixaHabilitada = true;
    }
    return m;
}

TValorFrete DecideValorFrete(bool cobrarFrete, bool fechado, bool emEdicao, double valorFrete) {
    TValorFrete v;
    if (!cobrarFrete) {
        v.somenteLeitura = true;
        // Outside editing the stored value is kept, though the edit still becomes read-only.
        v.zeraValor = emEdicao && valorFrete > 0;
    } else if (!fechado) {
        v.somenteLeitura = false;
    }
    return v;
}

}  // namespace detalhe
