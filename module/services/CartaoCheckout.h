#pragma once
// The card checkout client as the order screens see it: the operations they call, one client
// per call. A screen asks NovoCartaoCheckout() for a client; until the module installs the
// real one (UsaCieloCheckout, when it loads) every operation fails closed with
// kCartaoIndisponivel, so no order is ever taken for paid, voided or linked by a missing
// client. Failures come back as the result text, never as exceptions. Tests of the screens
// install their own fakes with DefineFabricaCartaoCheckout.
#include <QString>

#include <functional>
#include <memory>

namespace services {

inline constexpr const char* kCartaoIndisponivel = "Serviço de pagamento com cartão não disponível.";

class ICartaoCheckout {
public:
    virtual ~ICartaoCheckout() = default;
    virtual QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) = 0;
    virtual QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) = 0;
    virtual QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno) = 0;
    virtual QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno) = 0;
    virtual QString getCamposJsonString(const QString& json, const QString& value) = 0;
};

using FabricaCartaoCheckout = std::function<std::unique_ptr<ICartaoCheckout>()>;

// A new client from the installed factory (never null); the fail-closed one without a factory.
std::unique_ptr<ICartaoCheckout> NovoCartaoCheckout();
// Installs a factory; an empty one restores the fail-closed default.
void DefineFabricaCartaoCheckout(FabricaCartaoCheckout fabrica);
// Installs the real client (TCieloCheckout).
void UsaCieloCheckout();

}  // namespace services
